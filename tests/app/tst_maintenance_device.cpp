#include "zelktool.h"

#include "DialogAutoAnswer.h"
#include "FileCipher.h"
#include "Message.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "StatusProfile.h"
#include "UpgradeWnd.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <zlib.h>

namespace {

const char cipherKey[] = "RendivoTestKey16";
const int dataSize = 3200;

QStringList wiringGaps;
QtMessageHandler testLogger = nullptr;

void noteWiringGaps(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg && text.startsWith(QLatin1String("not wired yet:")))
        wiringGaps << text;
    testLogger(type, context, text);
}

QByteArray le32(uint32_t v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(uint8_t(v >> (8 * i)));
    return out;
}

// A 16-byte header image: CRC-32 of the data, model, hardware and software version, data.
QByteArray plainImage()
{
    QByteArray data(dataSize, '\0');
    for (int i = 0; i < dataSize; ++i)
        data[i] = char((i * 7 + 3) % 251 + 1);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    return le32(uint32_t(crc)) + QByteArray("KQ23") + QByteArray("0100") + QByteArray("0104") + data;
}

// The device takes the transfer's begin, header and end marker; chunks go unanswered.
void answerImageFrames(SimDevice &device)
{
    device.setHandler([headerSeen = std::make_shared<bool>(false)](uint8_t type, const QByteArray &payload)
                          -> std::optional<QByteArray> {
        if (type != 0x03)
            return std::nullopt;
        if (payload == "corvanet image begin@") {
            *headerSeen = false;
        } else if (payload != "corvanet image end@") {
            if (*headerSeen)
                return QByteArray();
            *headerSeen = true;
        }
        return SimDevice::frame(0x83, QByteArray(1, '\0'));
    });
}

} // namespace

// The maintenance page against the simulated device on a pseudo-terminal: a firmware upgrade
// from a file and a factory reset over the serial link, seen in the window.
class tst_MaintenanceDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void serialUpgrade();
    void serialReset();
    void progressSlotsAreWired();

private:
    void connectWindow(SimDevice &device, const StatusProfile &profile);
    QString encipheredImage(const QString &name);
};

void tst_MaintenanceDevice::initTestCase()
{
    testLogger = qInstallMessageHandler(noteWiringGaps);
}

void tst_MaintenanceDevice::cleanup()
{
    closeWindow();
}

void tst_MaintenanceDevice::connectWindow(SimDevice &device, const StatusProfile &profile)
{
    dir = std::make_unique<TempAppDir>();
    profile.writeConfig();
    QSettings(dir->configFile(), QSettings::IniFormat).setValue("Upgrade/cipherKey", QString::fromLatin1(cipherKey));
    window = std::make_unique<zelkTool>();
    window->show();
    connectThroughSerialDialog(device.portPath());
    QLabel *serialStatus = widget<QLabel>(window.get(), "serialStatus_label");
    QTRY_COMPARE_WITH_TIMEOUT(serialStatus->text(), QString(" Serial port is connected."), 10000);
    QVERIFY(device.waitForFrames(5 + profile.frames(), 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!widget(window.get(), "upgrade_frame")->isHidden(), 5000);
}

QString tst_MaintenanceDevice::encipheredImage(const QString &name)
{
    const QString plainPath = dir->path() + "/plain.bin";
    const QString path = dir->path() + "/" + name;
    QFile file(plainPath);
    const QByteArray plain = plainImage();
    if (!file.open(QIODevice::WriteOnly) || file.write(plain) != plain.size())
        return QString();
    file.close();
    FileCipher cipher;
    return cipher.cryptFile(1, plainPath, path) == FileCipher::Ok ? path : QString();
}

void tst_MaintenanceDevice::serialUpgrade()
{
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    QVERIFY(profile.isValid());
    profile.install(device);
    connectWindow(device, profile);
    if (QTest::currentTestFailed())
        return;
    const QString image = encipheredImage("KQ2381.0001.C.200.bin");
    QVERIFY(!image.isEmpty());
    answerImageFrames(device);
    device.clearLog();

    QTest::mouseClick(widget<QPushButton>(window.get(), "upgrade_btn"), Qt::LeftButton);
    widget<QLineEdit>(window.get(), "browse_lineedit")->setText(" " + image + " ");
    QProgressBar *bar = widget<QProgressBar>(window->upgradeWnd, "bar1");
    const int start = bar->value();
    QSignalSpy shownValues(bar, &QProgressBar::valueChanged);
    QStringList shown;
    QList<bool> openWhileShown;
    UpgradeWnd *upgrade = window->upgradeWnd;
    DialogAutoAnswer<Message> answer([&](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        openWhileShown << upgrade->isVisible();
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    widget<QPushButton>(window.get(), "upgradeFirmware_btn")->click();
    QVERIFY(upgrade->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);

    QCOMPARE(shown, QStringList{"Validation successful! The file starts to programm into the device.When the ACT and "
                                "System lights flicker out, the device upgrade is complete.  "});
    QCOMPARE(openWhileShown, QList<bool>{false});
    QList<int> values;
    for (const QList<QVariant> &args : shownValues)
        values << args.at(0).toInt();
    if (start != 0)
        QCOMPARE(values.value(0), 0);
    if (start != 0)
        values.removeFirst();
    // 2 and 3 before the transfer, its percents, 99 when handed over, then 100 and back to 0.
    QCOMPARE(values.mid(0, 2), (QList<int>{2, 3}));
    QCOMPARE(values.mid(values.size() - 3), (QList<int>{99, 100, 0}));
    const QList<int> percents = values.mid(2, values.size() - 5);
    QVERIFY(!percents.isEmpty());
    for (int i = 0; i < percents.size(); ++i) {
        QVERIFY2(percents.at(i) >= 4 && percents.at(i) <= 98, qPrintable(QString::number(percents.at(i))));
        QVERIFY(i == 0 || percents.at(i) > percents.at(i - 1));
    }
    QVERIFY(!upgrade->isVisible());
    // The connection is over: the serial page shows the device as gone.
    QCOMPARE(widget<QLabel>(window.get(), "serialStatus_label")->text(),
             QString("The device is disconnected from the computer. Please reconnect."));
    QVERIFY(!widget(window.get(), "reconnect_frame")->isHidden());
    QVERIFY(widget(window.get(), "serialInfobtn")->isHidden());
    QVERIFY(widget(window.get(), "upgrade_frame")->isHidden());
    QStringList payloads;
    for (const QString &f : device.frames()) {
        if (f.startsWith("7e03"))
            payloads << QString::fromLatin1(QByteArray::fromHex(f.toLatin1()).mid(4).chopped(1));
    }
    // Begin, header, the chunks (the last one reports no percent of its own), end.
    QCOMPARE(payloads.size(), 4 + percents.size());
    QCOMPARE(payloads.first(), QString("corvanet image begin@"));
    QCOMPARE(payloads.last(), QString("corvanet image end@"));
}

void tst_MaintenanceDevice::serialReset()
{
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    profile.install(device);
    connectWindow(device, profile);
    if (QTest::currentTestFailed())
        return;
    QStringList shown;
    DialogAutoAnswer<Message> answer([&](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    QSettings(dir->configFile(), QSettings::IniFormat).setValue("AiUnit/ASN0001", "mA");
    device.clearLog();
    profile.rewind();
    QTest::mouseClick(widget<QPushButton>(window.get(), "upgrade_btn"), Qt::LeftButton);
    widget<QPushButton>(window.get(), "reset_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(shown.filter("Reset").size(), 1, 30000);
    QCOMPARE(shown.filter("Reset"), QStringList{"Reset successfully!"});
    // The reset frame went out and the device was logged in to again after it.
    const QStringList frames = device.frames();
    const int reset = frames.indexOf(QRegularExpression("^7e07.*"));
    QVERIFY(reset >= 0);
    QVERIFY(QStringList(frames.mid(reset + 1)).indexOf(QRegularExpression("^7e01.*")) >= 0);
    QCOMPARE(QSettings(dir->configFile(), QSettings::IniFormat).value("AiUnit/ASN0001").toString(), QString());
    QCOMPARE(widget<QLabel>(window.get(), "serialStatus_label")->text(), QString(" Serial port is connected."));
}

void tst_MaintenanceDevice::progressSlotsAreWired()
{
    // Run last: every window of this program has made its connections by now.
    for (const char *slot : {"onUpgradePregressChanged", "onProcessFinished"})
        QCOMPARE(wiringGaps.filter(QLatin1String(slot)), QStringList());
}

QTEST_MAIN(tst_MaintenanceDevice)
#include "tst_maintenance_device.moc"
