/*
 * Runs the whole application against simulated hardware and checks that saved settings reach the
 * device byte for byte. For serial, connectSerial starts a SimDevice whose handler serves reads
 * and writes from a shared SettingsStore and passes every other command to a StatusProfile. For
 * NFC, loadNfc builds a tag image with NfcImageFixture, hands it to a SimNfcReader and connects
 * through the NFC dialog. Each round trip compares the device's bytes before and after an
 * unchanged Save (and over NFC the write), then changes one value and checks its scaled form.
 * keepLog captures every Qt message from init to cleanup for verifyNoPasswordLogged, and the
 * closer member answers each Message box and records its text.
 */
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

// Appended to from whichever thread logs, hence logMutex around every access.
QStringList logLines;
std::mutex logMutex;
// Installed in init and removed in cleanup; it keeps messages of every type.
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
    // Taken by the device handler around keyOf and the write, and by snapshot.
    std::mutex mutex;
    QMap<QString, QByteArray> values;

    // Returns the longest stored key that prefixes the payload's hex, or an empty string when none
    // does; the caller must hold mutex. For example, a payload whose hex starts with 5201 matches
    // key 5201 but not 5202.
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
        // Copied under the lock, so comparisons stay stable while the device may still write.
        return values;
    }
};

// The part-number area (image 64-127) of a JH832 air sensor.
QByteArray jh832PnArea()
{
    QByteArray pn(64, '\0');
    pn.replace(0, 5, "JH832");
    // Offsets are relative to image 64, where the area starts, so image 77 is index 13.
    pn.replace(77 - 64, 2, "E0");
    return pn;
}

// A JH832's sensor block: CO2 alarm at 1500 on, TVOC alarm at 600 off; the activity group's
// calibration is always on in an air sensor.
QByteArray jh832Block()
{
    QByteArray block(112, '\0');
    block.replace(74, 3, LeBytes().u16(1500).u8(1).data());
    block.replace(106, 3, LeBytes().u16(600).u8(0).data());
    block[34] = 1;
    return block;
}

// The part-number area of a ZV610 whose first piece (image 92) names its sensor.
QByteArray zvPnArea(const QByteArray &sensor)
{
    QByteArray pn(64, '\0');
    // Image 92 is index 28 of this 64-byte area.
    pn.replace(92 - 64, sensor.size(), sensor);
    return pn;
}

// A sensor as its tag describes it.
struct SensorModel
{
    QByteArray product;
    QByteArray pnArea;
    QByteArray block;               // the data-collection and calibration block, image 512 on
    int reportingSeconds = 90;
    QByteArray swver;               // empty: the fixture's
    // loadNfc writes this as rule 1's enable byte.
    bool thresholdRuleOn = true;
};

// At least two minutes on a JH832: 150 s shows as 2; a firmware with display modes.
SensorModel jh832() { return {"JH832", jh832PnArea(), jh832Block(), 150, "0120", true}; }
// The block is all zero; the sensor name in the part-number area is what pt100LimitsFromTheTag
// sees as the subtype.
SensorModel zv610(const QByteArray &sensor) { return {"ZV610", zvPnArea(sensor), QByteArray(112, '\0'), 90, {}, true}; }

// The model ready for a calibration alone: every quantity collected (a calibration needs its
// quantity collected), its threshold rule off.
SensorModel calibratable(SensorModel model)
{
    // Seven 16-byte groups fill the 112-byte block, and the first byte of each is set.
    for (int group = 0; group < 7; ++group)
        model.block[16 * group] = 1;
    model.thresholdRuleOn = false;
    return model;
}

} // namespace

// Lets SensorModel serve as a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(SensorModel)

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
    void calibrationScaling_data();
    void calibrationScaling();
    void pt100LimitsFromTheTag();
    void nfcWithoutTagWritesNothing();

private:
    void connectSerial(const QString &model);
    void connectNfc(SimNfcReader &reader);
    void loadNfc(SimNfcReader &reader, const SensorModel &model);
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
    // Lives as long as the test object, so every Message box is answered; both OK buttons are
    // listed, so every question is confirmed.
    DialogAutoAnswer<Message> closer{[this](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    }};
};

void tst_DeviceSettingWriteDevice::init()
{
    messages.clear();
    logLines.clear();
    // Kept until cleanup, so messages logged by the worker during the test are captured too.
    previousHandler = qInstallMessageHandler(keepLog);
}

void tst_DeviceSettingWriteDevice::cleanup()
{
    qInstallMessageHandler(previousHandler);
    // Printed so that a failure can be explained from the log afterwards.
    if (!messages.isEmpty())
        qDebug() << "messages shown:" << messages;
    // The window goes first, before the port lister and the simulated device it talks to are torn
    // down.
    window.reset();
    setSerialPortLister(nullptr);
    profile.reset();
    device.reset();
    dir.reset();
}

void tst_DeviceSettingWriteDevice::verifyNoPasswordLogged(const QStringList &passwords)
{
    std::lock_guard<std::mutex> lock(logMutex);
    // A non-empty log shows that logging ran, so the search below has something to search.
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
    // The handler holds its own reference, so the store lives as long as the device can call it.
    std::shared_ptr<SettingsStore> kept = store;
    device->setHandler([kept, status](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        // Type 0x04 answers with a stored key's bytes and 0x05 overwrites them; unknown keys and
        // other types go to the profile.
        if (type == 0x04 || type == 0x05) {
            std::lock_guard<std::mutex> lock(kept->mutex);
            const QString key = kept->keyOf(payload);
            if (!key.isEmpty()) {
                if (type == 0x04)
                    return SimDevice::frame(0x84, kept->values.value(key));
                QByteArray &value = kept->values[key];
                // The key is hex with two characters per byte, so key.size() / 2 bytes are
                // skipped. For key 5201 that is 2 bytes. The rest overwrites from offset 0 up to
                // the stored length, so a short write leaves the tail and a long one is cut.
                const QByteArray data = payload.mid(key.size() / 2);
                value.replace(0, qMin(data.size(), value.size()), data.left(value.size()));
                return SimDevice::frame(0x85, QByteArray(1, '\0'));
            }
        }
        return status(type, payload);
    });
    const QString path = device->portPath();
    // The port list the app offers holds only the simulated port.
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
    // Run on the worker's thread and waited for, so the short timeouts are in place before the
    // next command.
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->readTimeout = 300;
        worker->session->setAnswerGraceMs(200);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
    // The connection is done once the product name read from the device matches the model.
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, model, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
}

void tst_DeviceSettingWriteDevice::serialRoundTrip()
{
    connectSerial("KQ23Y6");
    // A failed QVERIFY inside connectSerial returns only from that helper, so the test stops here.
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = store->snapshot();
    window->ui->deviceSetting_btn->click();
    // The click reads the settings; 35 appears once rule 1's 350 has arrived.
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
    // No message box appeared, so the unchanged save passed validation.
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
    // Only the over limit changes, from 350 to 400; the rest of the first nine bytes stay as
    // loaded.
    QCOMPARE(rule.left(9).toHex(), LeBytes().u8(4).i16(100).i16(400).u16(120).u16(60).data().toHex());
    // The login password typed into the serial dialog must not appear in any logged line.
    verifyNoPasswordLogged({"123456"});
}

void tst_DeviceSettingWriteDevice::connectNfc(SimNfcReader &reader)
{
    dir = std::make_unique<TempAppDir>();
    window = std::make_unique<zelkTool>();
    window->show();
    ShownWindowTest::connectThroughNfcDialog(window.get(), reader.portPath());
}

void tst_DeviceSettingWriteDevice::loadNfc(SimNfcReader &reader, const SensorModel &model)
{
    NfcImageFixture image;
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded(model.product, 8));
    image.putImage(64, model.pnArea);
    // Reporting interval in whole seconds (shown in minutes), collecting interval 90 s.
    image.putImage(450, LeBytes().u16(uint16_t(model.reportingSeconds)).data());
    image.putImage(448, LeBytes().u16(90).data());
    image.putImage(512, model.block);
    if (!model.swver.isEmpty())
        image.putImage(32, model.swver);
    // Screen: auto sleep on, display mode 2.
    image.putImage(452, LeBytes().u8(1).data());
    image.putImage(460, LeBytes().u8(2).data());
    // Abnormal values: on, maximum 12, set value 55, three retries 5 apart.
    image.putImage(454, LeBytes().u8(1).data());
    image.putImage(456, LeBytes().i16(12).u8(55).data());
    image.putImage(461, LeBytes().u8(0).u8(3).u8(5).data());
    // Rule 1: over 30.0 and below 10.0 degrees (86.0 and 50.0 °F), continue 0, lock 10 min.
    image.putImage(384, LeBytes().u8(4).i16(300).i16(100).u16(0).u16(600).u8(model.thresholdRuleOn ? 1 : 0)
                            .i16(860).i16(500).data());
    image.putImage(398, QByteArray(14, '\0'));
    // The reader receives the first 128 bytes and the following 1024 as separate parts of its
    // image.
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    connectNfc(reader);
    if (QTest::currentTestFailed())
        return;
    // The over limit of 300 tenths shows as 30 once the tag has been read.
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QString::fromLatin1(model.product), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(ds()->thresholdTempGrater_lineedit->text(), QString("30"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    // The settings page is then opened for the test's own edits.
    window->ui->deviceSetting_btn->click();
}

void tst_DeviceSettingWriteDevice::nfcRoundTrip_data()
{
    QTest::addColumn<SensorModel>("model");
    SensorModel zv = zv610("PT100");
    // Image 101 is index 37 of the part-number area.
    zv.pnArea.replace(101 - 64, 2, "E0");
    // Temperature collected, calibrated by -0.5 °C (-0.9 °F).
    zv.block.replace(0, 3, QByteArray::fromHex("010001"));
    zv.block.replace(4, 2, LeBytes().i16(-5).data());
    zv.block.replace(8, 2, LeBytes().i16(-9).data());
    QTest::newRow("ZV610 PT100") << zv;
    QTest::newRow("JH832") << jh832();
}

void tst_DeviceSettingWriteDevice::nfcRoundTrip()
{
    QFETCH(SensorModel, model);
    SimNfcReader reader;
    reader.setPassword("135790");
    loadNfc(reader, model);
    if (QTest::currentTestFailed())
        return;
    const QByteArray before = reader.deviceImageBytes();
    // autoAnswered is reset so that the same dialog is answered again at the second write.
    DialogAutoAnswer<PasswordVerify> password([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "135790");
        DialogAnswer::clickVisible(d, {"enter_btn"});
        d->setProperty("autoAnswered", false);
    });
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    QVERIFY(window->ui->nfcWriteDevSetting_btn->isVisible());
    reader.clearLog();
    window->ui->nfcWriteDevSetting_btn->click();
    // An SRAM write shows the write went out; the image is compared once the waiting window
    // closes.
    QTRY_VERIFY_WITH_TIMEOUT(!reader.sramWrites().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QCOMPARE(messages, QStringList());
    const QByteArray after = reader.deviceImageBytes();
    QCOMPARE(after.size(), before.size());
    QStringList changed;
    // Each differing byte is listed as offset:old>new, so a failure shows exactly which bytes
    // moved.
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
    // 384 + 1 skips the rule's first byte to reach the over value, now 31.0 stored as 310 tenths.
    QTRY_COMPARE_WITH_TIMEOUT(reader.deviceImageBytes().mid(NfcImageFixture::image(384 + 1), 2), LeBytes().i16(310).data(), 15000);
    verifyNoPasswordLogged({"135790"});
}

// Every calibration value of the save in the device's unit: the field's number times its
// factor (or its text as typed) in the settings map, and the same whole number in the
// model's group of the sensor block (image 512 on) after the NFC write.
void tst_DeviceSettingWriteDevice::calibrationScaling_data()
{
    QTest::addColumn<SensorModel>("model");
    QTest::addColumn<QString>("box");        // ticked to show the field
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pressureUnit");   // chosen before typing: 0 kPa, 1 Bar, 2 MPa; -1 as loaded
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("mapValue");
    QTest::addColumn<int>("blockAt");        // the int16 in the sensor block
    QTest::addColumn<int>("blockValue");
    // Groups of the block: temperature at 0, humidity 16, activity 32, illuminance 48, CO2 64,
    // barometric pressure 80, TVOC 96; the value at 4 in a group, the second (°F) value at 8.
    const SensorModel air = calibratable(jh832());
    const SensorModel pressure = calibratable(zv610("XB"));
    QTest::newRow("temperature, tenths of °C") << air << "calibrationSettingTemp_cb"
        << "calibrationSettingTemp_lineedit" << "1.5" << -1
        << "calibrationTempValue" << QVariant(15.0) << 4 << 15;
    QTest::newRow("temperature, tenths of °F") << air << "calibrationSettingTemp_cb"
        << "calibrationSettingTemp_lineedit" << "1.5" << -1
        << "calibrationTempValue2" << QVariant(27.0) << 8 << 27;
    QTest::newRow("humidity x 2") << air << "calibrationSettingHumi_cb"
        << "calibrationSettingHumi_lineedit" << "1.5" << -1
        << "calibrationHumiValue" << QVariant(3.0) << 16 + 4 << 3;
    // As-typed fields stay a QString in the map, while scaled ones become double; userType tells
    // them apart.
    QTest::newRow("illuminance as typed") << air << "calibrationSettingIllumi_cb"
        << "calibrationSettingIllumi_lineedit" << "120" << -1
        << "calibrationIllumiValue" << QVariant("120") << 48 + 4 << 120;
    QTest::newRow("CO2 as typed") << air << "calibrationSettingCo2_cb"
        << "calibrationSettingCo2_lineedit" << "-40" << -1
        << "calibrationCo2Value" << QVariant("-40") << 64 + 4 << -40;
    QTest::newRow("barometric x 10") << air << "calibrationSettingBarometric_cb"
        << "calibrationSettingBarometric_lineedit" << "1.5" << -1
        << "calibrationBarometricValue" << QVariant(15.0) << 80 + 4 << 15;
    QTest::newRow("TVOC as typed") << air << "calibrationSettingTvoc_cb"
        << "calibrationSettingTVOC_lineedit" << "25" << -1
        << "calibrationTVOCValue" << QVariant("25") << 96 + 4 << 25;
    QTest::newRow("H2S x 10") << calibratable(zv610("H2S")) << "calibrationSettingH2S_cb"
        << "calibrationSettingH2S_lineedit" << "1.5" << -1
        << "calibrationH2SValue" << QVariant(15.0) << 16 + 4 << 15;
    QTest::newRow("conductivity as typed") << calibratable(zv610("BNV31")) << "calibrationSettingConductivity_cb"
        << "calibrationSettingConductivity_lineedit" << "30" << -1
        << "calibrationConductivityValue" << QVariant("30") << 32 + 4 << 30;
    QTest::newRow("pressure in kPa as typed") << pressure << "calibrationSettingPressure_cb"
        << "calibrationSettingPressure_lineedit" << "12" << 0
        << "calibrationPressureValue" << QVariant("12") << 4 << 12;
    // With Bar chosen, 2 × 100 = 200; with MPa, 1 × 1000 = 1000.
    QTest::newRow("pressure in Bar x 100") << pressure << "calibrationSettingPressure_cb"
        << "calibrationSettingPressure_lineedit" << "2" << 1
        << "calibrationPressureValue" << QVariant(200.0) << 4 << 200;
    QTest::newRow("pressure in MPa x 1000") << pressure << "calibrationSettingPressure_cb"
        << "calibrationSettingPressure_lineedit" << "1" << 2
        << "calibrationPressureValue" << QVariant(1000.0) << 4 << 1000;
    QTest::newRow("ZV temperature, tenths of °C") << calibratable(zv610("PT100")) << "calibrationSettingTemp_cb"
        << "calibrationSettingTemp_lineedit" << "1.5" << -1
        << "calibrationZVValue" << QVariant(15.0) << 4 << 15;
    QTest::newRow("ZV temperature, tenths of °F") << calibratable(zv610("PT100")) << "calibrationSettingTemp_cb"
        << "calibrationSettingTemp_lineedit" << "1.5" << -1
        << "calibrationZVValue2" << QVariant(27.0) << 8 << 27;
    // 2.50 × 2 = 5; every ZV row uses calibrationZVValue and offset 4, or 8 for °F.
    QTest::newRow("ZV soil x 2") << calibratable(zv610("JV8")) << "calibrationSettingSoil_cb"
        << "calibrationSettingSoil_lineedit" << "2.50" << -1
        << "calibrationZVValue" << QVariant(5.0) << 4 << 5;
    QTest::newRow("ZV liquid level x 100") << calibratable(zv610("DMQ")) << "calibrationSettingLiquid_cb"
        << "calibrationSettingLiquid_lineedit" << "0.25" << -1
        << "calibrationZVValue" << QVariant(25.0) << 4 << 25;
    QTest::newRow("ZV distance x 1000") << calibratable(zv610("KHR")) << "calibrationSettingDistance_cb"
        << "calibrationSettingDistance_lineedit" << "0.125" << -1
        << "calibrationZVValue" << QVariant(125.0) << 4 << 125;
    QTest::newRow("ZV PAR x 10") << calibratable(zv610("PAR")) << "calibrationSettingPAR_cb"
        << "calibrationSettingPAR_lineedit" << "1.50" << -1
        << "calibrationZVValue" << QVariant(15.0) << 4 << 15;
}

void tst_DeviceSettingWriteDevice::calibrationScaling()
{
    QFETCH(SensorModel, model);
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, pressureUnit);
    QFETCH(QString, key);
    QFETCH(QVariant, mapValue);
    QFETCH(int, blockAt);
    QFETCH(int, blockValue);
    SimNfcReader reader;
    reader.setPassword("135790");
    loadNfc(reader, model);
    if (QTest::currentTestFailed())
        return;
    // The unit is chosen before typing because the factor depends on it.
    if (pressureUnit >= 0)
        ds()->pressureUnit_cbx->setCurrentIndex(pressureUnit);
    QCheckBox *ticked = widget<QCheckBox>(window.get(), box);
    QVERIFY2(ticked->isVisible(), qPrintable(box));
    // Clicked 5 pixels from the left edge at half the box's height.
    QTest::mouseClick(ticked, Qt::LeftButton, Qt::NoModifier, QPoint(5, ticked->height() / 2));
    QVERIFY2(ticked->isChecked(), qPrintable(box));
    QLineEdit *edit = widget<QLineEdit>(window.get(), field);
    QVERIFY2(edit->isVisible(), qPrintable(field));
    edit->clear();
    QTest::keyClicks(edit, typed);
    QTest::mouseClick(ds()->deviceSettingSave_btn, Qt::LeftButton);
    QCOMPARE(messages, QStringList());
    QTRY_VERIFY(window->ui->nfcWriteDevSetting_btn->isVisible());
    const QVariant saved = window->nfcSettingMap.value(key);
    // The type is compared first, so a double and a string of the same number are told apart.
    QCOMPARE(saved.userType(), mapValue.userType());
    QCOMPARE(saved, mapValue);

    // There is only one write here, so autoAnswered is not reset.
    DialogAutoAnswer<PasswordVerify> password([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "135790");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    reader.clearLog();
    window->ui->nfcWriteDevSetting_btn->click();
    QTRY_VERIFY_WITH_TIMEOUT(!reader.sramWrites().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QCOMPARE(messages, QStringList());
    // The two bytes at image 512 + blockAt hold the int16, little-endian as LeBytes builds it.
    QTRY_COMPARE_WITH_TIMEOUT(reader.deviceImageBytes().mid(NfcImageFixture::image(512 + blockAt), 2).toHex(),
                              LeBytes().i16(blockValue).data().toHex(), 15000);
}

void tst_DeviceSettingWriteDevice::pt100LimitsFromTheTag()
{
    SimNfcReader reader;
    loadNfc(reader, zv610("PT100"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->deviceInfo.subType, QString("ZV610-PT100"));
    QVERIFY(ds()->thresholdSettingTempData_frame->isVisible());
    // 801 lies above the PT100 limit of 800 that the message names.
    ds()->thresholdTempGrater_lineedit->setText("801");
    QVERIFY(!window->onDeviceSettingSave_btn_clicked());
    QTRY_COMPARE(messages, QStringList{QString::fromUtf8("Valid Range: -200-800 \u00b0C. And the first input value "
                                                         "could not be equal to the second input value.")});
    ds()->thresholdTempGrater_lineedit->setText("800");
    // 800, the upper bound itself, is accepted.
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
}

void tst_DeviceSettingWriteDevice::nfcWithoutTagWritesNothing()
{
    SimNfcReader reader;
    loadNfc(reader, zv610("PT100"));
    if (QTest::currentTestFailed())
        return;
    DialogAutoAnswer<PasswordVerify> password([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "123456");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    // The tag disappears after the save and before the write.
    reader.setTagPresent(false);
    reader.clearLog();
    window->ui->nfcWriteDevSetting_btn->click();
    // Either the waiting window closes or a message reports the failure; in both cases nothing may
    // reach SRAM.
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible() || !messages.isEmpty(), 15000);
    QCOMPARE(reader.sramWrites(), QList<QByteArray>());
}

QTEST_MAIN(tst_DeviceSettingWriteDevice)
#include "tst_device_setting_write_device.moc"
