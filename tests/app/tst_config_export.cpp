/*
 * Checks the bit set pagesReadForExport, which the window fills from its page-read replies,
 * without any device attached. Each test calls a reply slot directly with an empty record and
 * compares the resulting marks with ConfigExportPages flags. init opens the window and cleanup
 * closes it around every row.
 */
#include "zelktool.h"

#include "ShownWindowTest.h"
#include "configfiles/ConfigExportPages.h"

#include <QtTest>

namespace {

// Builds a linked device record whose part number, versions, serial number and power state are
// fixed, so only the product name differs. anotherDeviceForgetsTheMarks relies on this: two
// records with the same name count as the same device.
GET_DEVICE_INFO record(const QString &name)
{
    GET_DEVICE_INFO r;
    r.linkFlag = true;
    r.productName = name;
    r.pn = QStringLiteral("A02-0C00");
    r.swver = QStringLiteral("03.00");
    r.hwver = QStringLiteral("3.0");
    r.serialNumber = QStringLiteral("SN0001");
    r.powerState = QStringLiteral("1");
    return r;
}

}

// The marks of what this connection read, which the export checks first: set by the page
// reads as they arrive, forgotten when another device is named or a connection starts.
class tst_ConfigExport : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }
    void readsMarkTheirPages_data();
    void readsMarkTheirPages();
    void anotherDeviceForgetsTheMarks();
};

void tst_ConfigExport::readsMarkTheirPages_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<unsigned>("marks");
    using namespace ConfigExportPages;
    // A readIndex of -1 reads the whole page, so all four Z9 tabs are marked, while 3 marks the AI
    // tab alone.
    QTest::newRow("Z9 whole page") << "z9" << -1 << unsigned(Z9Basic | Z9Ai | Z9Gpio | Z9Serial);
    QTest::newRow("Z9 AI tab") << "z9" << 3 << unsigned(Z9Ai);
    QTest::newRow("LoRaWAN whole page") << "lora" << -1 << unsigned(LoraBasic | LoraChannel);
    QTest::newRow("LoRaWAN Channel tab") << "lora" << 1 << unsigned(LoraChannel);
    // The LoRaWAN Advanced tab is not one of the marked pages, so reading it leaves the marks at
    // 0.
    QTest::newRow("LoRaWAN Advanced tab") << "lora" << 2 << 0u;
    QTest::newRow("device settings") << "setting" << -1 << unsigned(DeviceSetting);
}

void tst_ConfigExport::readsMarkTheirPages()
{
    QFETCH(QString, reply);
    QFETCH(int, readIndex);
    QFETCH(unsigned, marks);
    window->deviceInfo = record(QStringLiteral("KQ23Y6"));
    if (reply == "z9") {
        // The reply slot takes the tab from readIndex, which is set here the way a read request
        // would leave it.
        window->readIndex = readIndex;
        window->onRecvZ9GengeralStatus(GET_Z9_GENGERAL_INFO());
    } else if (reply == "lora") {
        window->loraReadIndex = readIndex;
        window->onRecvLoraGengeralStatus(GET_LORA_GENGERAL_INFO());
    } else {
        window->onRecvDeviceSettingStatus(GET_DEVICE_SETTING_INFO());
    }
    QCOMPARE(window->pagesReadForExport, marks);
}

void tst_ConfigExport::anotherDeviceForgetsTheMarks()
{
    // The first status names KQ23Y6, and the settings reply that follows marks DeviceSetting.
    window->onRecvDeviceStatus(record(QStringLiteral("KQ23Y6")));
    window->onRecvDeviceSettingStatus(GET_DEVICE_SETTING_INFO());
    QCOMPARE(window->pagesReadForExport, unsigned(ConfigExportPages::DeviceSetting));
    // The same device again keeps them.
    window->onRecvDeviceStatus(record(QStringLiteral("KQ23Y6")));
    QCOMPARE(window->pagesReadForExport, unsigned(ConfigExportPages::DeviceSetting));
    // A different product name drops every mark, back to 0.
    window->onRecvDeviceStatus(record(QStringLiteral("KQ23Z9")));
    QCOMPARE(window->pagesReadForExport, 0u);
}

QTEST_MAIN(tst_ConfigExport)
#include "tst_config_export.moc"
