#include "zelktool.h"

#include "ui_zelktool.h"

#include "DeviceSettingForm.h"
#include "DialogAutoAnswer.h"
#include "LeBytes.h"
#include "Message.h"
#include "NfcImageFixture.h"
#include "PasswordVerify.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "StatusProfile.h"
#include "TempAppDir.h"
#include "UnansweredDialogWatchdog.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>
#include <mutex>

namespace {

QStringList logLines;
std::mutex logMutex;
void keepLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    std::lock_guard<std::mutex> lock(logMutex);
    logLines << text;
}

// The settings a KQ23Y6 holds, as its GET answers: reporting interval 90 s, collecting
// interval 90 s, rule 1 with both limits (over 35.0 °C, below 10.0 °C, continue 60 s,
// lock 120 s) in the Y6 layout (below, over, lock, continue), auto report on, calibration
// allowed with -0.5 °C and 7 %.
QMap<QString, QByteArray> y6Settings()
{
    return {
        {"28", QByteArray::fromHex("5a000000")},
        {"29", QByteArray::fromHex("5a000000")},
        {"5201", LeBytes().u8(4).i16(100).i16(350).u16(120).u16(60).u8(1).i16(950).i16(500).data()},
        {"5202", QByteArray::fromHex("00000000005a0096000100000000")},
        {"56", QByteArray::fromHex("0200")},
        {"61", QByteArray::fromHex("01fbff010700")},
        {"62", QByteArray::fromHex("01")},
        {"63", QByteArray::fromHex("02")},
        {"06", QByteArray(112, '\0')},
        {"64", QByteArray::fromHex("01c8ff2c010309")},
    };
}

// A device that keeps its settings: a GET reads them, a SET overwrites the bytes it carries.
struct SettingsStore
{
    std::mutex mutex;
    QMap<QString, QByteArray> values;

    QString keyOf(const QByteArray &payload)
    {
        const QString hex = QString::fromLatin1(payload.toHex());
        QString best;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (hex.startsWith(it.key()) && it.key().size() > best.size())
                best = it.key();
        }
        return best;
    }
    QMap<QString, QByteArray> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return values;
    }
};

} // namespace

// Save, and over NFC the write, against a simulated device or tag: what was loaded goes
// back unchanged, a change arrives in the device's units, and no password reaches the log.
class tst_DeviceSettingWriteDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serialRoundTrip();
    void nfcRoundTrip_data();
    void nfcRoundTrip();
    void pt100LimitsFromTheTag();
    void nfcWithoutTagWritesNothing();

private:
    void connectSerial(const QString &model);
    void connectNfc(SimNfcReader &reader);
    void loadNfc(SimNfcReader &reader, const QByteArray &product, const QByteArray &pnArea, const QByteArray &block,
                 int reportingSeconds = 90, const QByteArray &swver = QByteArray());
    DeviceSettingForm *ds() { return window->deviceSettingUi; }
    void verifyNoPasswordLogged(const QStringList &passwords);

    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<StatusProfile> profile;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<zelkTool> window;
    QtMessageHandler previousHandler = nullptr;
    QStringList messages;
    DialogAutoAnswer<Message> closer{[this](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    }};
};

void tst_DeviceSettingWriteDevice::init()
{
    messages.clear();
    logLines.clear();
    previousHandler = qInstallMessageHandler(keepLog);
}

void tst_DeviceSettingWriteDevice::cleanup()
{
    qInstallMessageHandler(previousHandler);
    if (!messages.isEmpty())
        qDebug() << "messages shown:" << messages;
    window.reset();
    setSerialPortLister(nullptr);
    profile.reset();
    device.reset();
    dir.reset();
}

void tst_DeviceSettingWriteDevice::verifyNoPasswordLogged(const QStringList &passwords)
{
    std::lock_guard<std::mutex> lock(logMutex);
    QVERIFY(!logLines.isEmpty());
    for (const QString &line : qAsConst(logLines)) {
        for (const QString &password : passwords)
            QVERIFY2(!line.contains(password), qPrintable(line));
    }
}

void tst_DeviceSettingWriteDevice::connectSerial(const QString &model)
{
    dir = std::make_unique<TempAppDir>();
    device = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(model);
    QVERIFY(profile->isValid());
    profile->writeConfig();
    store = std::make_shared<SettingsStore>();
    store->values = y6Settings();
    const SimDevice::Handler status = profile->handler();
    std::shared_ptr<SettingsStore> kept = store;
    device->setHandler([kept, status](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type == 0x04 || type == 0x05) {
            std::lock_guard<std::mutex> lock(kept->mutex);
            const QString key = kept->keyOf(payload);
            if (!key.isEmpty()) {
                if (type == 0x04)
                    return SimDevice::frame(0x84, kept->values.value(key));
                QByteArray &value = kept->values[key];
                const QByteArray data = payload.mid(key.size() / 2);
                value.replace(0, qMin(data.size(), value.size()), data.left(value.size()));
                return SimDevice::frame(0x85, QByteArray(1, '\0'));
            }
        }
        return status(type, payload);
    });
    const QString path = device->portPath();
    setSerialPortLister([path] { return QList<SerialPortEntry>{{path, path, QStringLiteral("sim")}}; });
    window = std::make_unique<zelkTool>();
    window->show();
    widget<QPushButton>(window.get(), "serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(path));
    widget<QLineEdit>(dialog, "loginPwd_lineedit")->setText("123456");
    widget<QPushButton>(dialog, "save_btn")->click();
    wvpThread *worker = window->worker;
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->readTimeout = 300;
        worker->session->setAnswerGraceMs(200);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, model, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
}

void tst_DeviceSettingWriteDevice::serialRoundTrip()
{
    connectSerial("KQ23Y6");
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = store->snapshot();
    window->ui->deviceSetting_btn->click();
    QTRY_COMPARE_WITH_TIMEOUT(ds()->thresholdTempGrater_lineedit->text(), QString("35"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    // 90 s shows as one minute.
    QCOMPARE(ds()->loraReportingInterval_lineedit->text(), QString("1"));
    QCOMPARE(ds()->thresholdTempLess_lineedit->text(), QString("10"));
    QCOMPARE(ds()->loraTempCaliVal_lineedit->text(), QString("-0.5"));

    device->clearLog();
    QTest::mouseClick(ds()->deviceSettingSave_btn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(device->setPayloads().size() >= 4, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    QCOMPARE(messages, QStringList());
    const QMap<QString, QByteArray> after = store->snapshot();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(it.key() + "=" + after.value(it.key()).toHex(), it.key() + "=" + it.value().toHex());

    // A changed limit reaches the device in tenths of a degree, in the Y6 order.
    ds()->thresholdTempGrater_lineedit->setText("40");
    device->clearLog();
    QTest::mouseClick(ds()->deviceSettingSave_btn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(device->setPayloads().size() >= 4, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    const QByteArray rule = store->snapshot().value("5201");
    QCOMPARE(rule.left(9).toHex(), LeBytes().u8(4).i16(100).i16(400).u16(120).u16(60).data().toHex());
    verifyNoPasswordLogged({"123456"});
}

void tst_DeviceSettingWriteDevice::connectNfc(SimNfcReader &reader)
{
    dir = std::make_unique<TempAppDir>();
    window = std::make_unique<zelkTool>();
    window->show();
    ShownWindowTest::connectThroughNfcDialog(window.get(), reader.portPath());
}

void tst_DeviceSettingWriteDevice::loadNfc(SimNfcReader &reader, const QByteArray &product, const QByteArray &pnArea,
                                           const QByteArray &block, int reportingSeconds, const QByteArray &swver)
{
    NfcImageFixture image;
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded(product, 8));
    image.putImage(64, pnArea);
    // Reporting interval in whole seconds (shown in minutes), collecting interval 90 s.
    image.putImage(450, LeBytes().u16(uint16_t(reportingSeconds)).data());
    image.putImage(448, LeBytes().u16(90).data());
    image.putImage(512, block);
    if (!swver.isEmpty())
        image.putImage(32, swver);
    // Screen: auto sleep on, display mode 2.
    image.putImage(452, LeBytes().u8(1).data());
    image.putImage(460, LeBytes().u8(2).data());
    // Abnormal values: on, maximum 12, set value 55, three retries 5 apart.
    image.putImage(454, LeBytes().u8(1).data());
    image.putImage(456, LeBytes().i16(12).u8(55).data());
    image.putImage(461, LeBytes().u8(0).u8(3).u8(5).data());
    // Rule 1: over 30.0 and below 10.0 degrees (86.0 and 50.0 °F), continue 0, lock 10 min.
    image.putImage(384, LeBytes().u8(4).i16(300).i16(100).u16(0).u16(600).u8(1).i16(860).i16(500).data());
    image.putImage(398, QByteArray(14, '\0'));
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    connectNfc(reader);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QString::fromLatin1(product), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(ds()->thresholdTempGrater_lineedit->text(), QString("30"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    window->ui->deviceSetting_btn->click();
}

void tst_DeviceSettingWriteDevice::nfcRoundTrip_data()
{
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("pnArea");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("reporting");
    QTest::addColumn<QByteArray>("swver");   // empty: the fixture's
    QByteArray zvPn(64, '\0');
    zvPn.replace(92 - 64, 5, "PT100");
    zvPn.replace(101 - 64, 2, "E0");
    // Temperature collected, calibrated by -0.5 °C (-0.9 °F).
    QByteArray zv(112, '\0');
    zv.replace(0, 3, QByteArray::fromHex("010001"));
    zv.replace(4, 2, LeBytes().i16(-5).data());
    zv.replace(8, 2, LeBytes().i16(-9).data());
    QTest::newRow("ZV610 PT100") << QByteArray("ZV610") << zvPn << zv << 90 << QByteArray();
    QByteArray jhPn(64, '\0');
    jhPn.replace(0, 5, "JH832");
    jhPn.replace(77 - 64, 2, "E0");
    QByteArray jh(112, '\0');
    jh.replace(74, 3, LeBytes().u16(1500).u8(1).data());
    jh.replace(106, 3, LeBytes().u16(600).u8(0).data());
    // The activity group's calibration is always on in an air sensor.
    jh[34] = 1;
    // At least two minutes on this model: 150 s shows as 2; a firmware with display modes.
    QTest::newRow("JH832") << QByteArray("JH832") << jhPn << jh << 150 << QByteArray("0120");
}

void tst_DeviceSettingWriteDevice::nfcRoundTrip()
{
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, pnArea);
    QFETCH(QByteArray, block);
    QFETCH(int, reporting);
    QFETCH(QByteArray, swver);
    SimNfcReader reader;
    reader.setPassword("135790");
    loadNfc(reader, product, pnArea, block, reporting, swver);
    if (QTest::currentTestFailed())
        return;
    const QByteArray before = reader.deviceImageBytes();
    DialogAutoAnswer<PasswordVerify> password([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "135790");
        DialogAnswer::clickVisible(d, {"enter_btn"});
        d->setProperty("autoAnswered", false);
    });
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    QVERIFY(window->ui->nfcWriteDevSetting_btn->isVisible());
    reader.clearLog();
    window->ui->nfcWriteDevSetting_btn->click();
    QTRY_VERIFY_WITH_TIMEOUT(!reader.sramWrites().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QCOMPARE(messages, QStringList());
    const QByteArray after = reader.deviceImageBytes();
    QCOMPARE(after.size(), before.size());
    QStringList changed;
    for (int i = 0; i < before.size(); ++i) {
        if (before.at(i) != after.at(i))
            changed << QStringLiteral("%1:%2>%3").arg(i).arg(uint8_t(before.at(i))).arg(uint8_t(after.at(i)));
    }
    QCOMPARE(changed.join(QLatin1Char(' ')), QString());

    // A changed over value reaches the tag in tenths of a degree.
    ds()->thresholdTempGrater_lineedit->setText("31");
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    reader.clearLog();
    window->ui->nfcWriteDevSetting_btn->click();
    QTRY_VERIFY_WITH_TIMEOUT(!reader.sramWrites().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(reader.deviceImageBytes().mid(NfcImageFixture::image(384 + 1), 2), LeBytes().i16(310).data(), 15000);
    verifyNoPasswordLogged({"135790"});
}

void tst_DeviceSettingWriteDevice::pt100LimitsFromTheTag()
{
    SimNfcReader reader;
    QByteArray zvPn(64, '\0');
    zvPn.replace(92 - 64, 5, "PT100");
    loadNfc(reader, "ZV610", zvPn, QByteArray(112, '\0'));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->deviceInfo.subType, QString("ZV610-PT100"));
    QVERIFY(ds()->thresholdSettingTempData_frame->isVisible());
    ds()->thresholdTempGrater_lineedit->setText("801");
    QVERIFY(!window->onDeviceSettingSave_btn_clicked());
    QTRY_COMPARE(messages, QStringList{QString::fromUtf8("Valid Range: -200-800 \u00b0C. And the first input value "
                                                         "could not be equal to the second input value.")});
    ds()->thresholdTempGrater_lineedit->setText("800");
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
}

void tst_DeviceSettingWriteDevice::nfcWithoutTagWritesNothing()
{
    SimNfcReader reader;
    QByteArray zvPn(64, '\0');
    zvPn.replace(92 - 64, 5, "PT100");
    loadNfc(reader, "ZV610", zvPn, QByteArray(112, '\0'));
    if (QTest::currentTestFailed())
        return;
    DialogAutoAnswer<PasswordVerify> password([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "123456");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    reader.setTagPresent(false);
    reader.clearLog();
    window->ui->nfcWriteDevSetting_btn->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible() || !messages.isEmpty(), 15000);
    QCOMPARE(reader.sramWrites(), QList<QByteArray>());
}

QTEST_MAIN(tst_DeviceSettingWriteDevice)
#include "tst_device_setting_write_device.moc"
