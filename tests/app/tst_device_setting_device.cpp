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

namespace {

// The settings the simulated device holds, as the GET answers of the settings read:
// reporting interval 3600 s, collecting interval 600 s, threshold rule 1 with mode 2
// (over 35.0 °C only), 90 s and 150 s, and the controller rows of each model.
const QMap<QString, QString> settingsAnswers{
    {"28", "100e0000"},
    {"62", "01"},
    {"63", "02"},
    {"06", QString(224, QLatin1Char('0'))},
    {"64", "01c8ff2c010309"},
    {"29", "58020000"},
    {"5201", "025e01ecff5a009600019001e2ff"},
    {"5202", "00000000005a0096000100000000"},
    // Y6: auto report, calibration allowed with -0.5 °C and 7 %
    {"56", "0200"},
    {"61", "01fbff000700"},
    // valves: wiring switch on, reporting of valve 2, power "Device On,Valve Off", class C, 30 s
    {"5b", "01"},
    {"5d", "02"},
    {"5a", "03"},
    {"500001", "02"},
    {"5c", "1e000000"},
};

} // namespace

// Entering the Device Settings page over a real worker against the simulated device on a pty:
// the settings the device holds arrive in the form.
class tst_DeviceSettingDevice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void entryLoadsTheDevice_data();
    void entryLoadsTheDevice();
    void nfcStatusFillsTheForm_data();
    void nfcStatusFillsTheForm();
    void powerOnThroughTheTag();

private:
    void connectWindow(const QString &model);
    void connectNfc(SimNfcReader &reader);
    QString state(const QString &name);
    QWidget *form() { return window->ui->deviceSetting_stackedWidgetPage; }

    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<StatusProfile> profile;
    std::unique_ptr<zelkTool> window;
    // A read the simulated device does not serve may end in a message: it is closed and noted.
    QStringList messages;
    DialogAutoAnswer<Message> closer{[this](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    }};
};

QString tst_DeviceSettingDevice::state(const QString &name)
{
    QWidget *w = widget(form(), name);
    if (auto *box = qobject_cast<QCheckBox *>(w))
        return name + "=" + (box->isChecked() ? "ticked" : "unticked");
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return name + "=" + QString::number(combo->currentIndex());
    return name + "=" + qobject_cast<QLineEdit *>(w)->text();
}

void tst_DeviceSettingDevice::cleanup()
{
    if (!messages.isEmpty())
        qDebug() << "messages shown:" << messages;
    messages.clear();
    window.reset();
    setSerialPortLister(nullptr);
    profile.reset();
    device.reset();
    dir.reset();
}

void tst_DeviceSettingDevice::connectWindow(const QString &model)
{
    dir = std::make_unique<TempAppDir>();
    device = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(model);
    QVERIFY(profile->isValid());
    for (auto it = settingsAnswers.cbegin(); it != settingsAnswers.cend(); ++it)
        profile->setAnswer(it.key(), it.value());
    // The Y6 controllers answer the same rule with the limits and the two times exchanged.
    if (model.contains(QLatin1String("Y6")))
        profile->setAnswer(QStringLiteral("5201"), QStringLiteral("02ecff5e0196005a00019001e2ff"));
    profile->install(*device);
    profile->writeConfig();
    const QString path = device->portPath();
    setSerialPortLister([path] { return QList<SerialPortEntry>{{path, path, QStringLiteral("sim")}}; });
    window = std::make_unique<zelkTool>();
    window->show();
    QSignalSpy settingsRead(window->worker, &wvpThread::getDeviceSettingStatus);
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
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window.get(), "serialStatus_label")->text(),
                              QString(" Serial port is connected."), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, model, 10000);
    // A valve controller's status record makes the window read its settings: that read is
    // part of the connection, and over before the test goes on.
    if (model.contains(QLatin1String("VO741")))
        QTRY_VERIFY_WITH_TIMEOUT(settingsRead.count() > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
}

using Texts = QMap<QString, QString>;

void tst_DeviceSettingDevice::entryLoadsTheDevice_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<Texts>("expected");
    const Texts rule{{"loraReportingInterval_lineedit", "60"}, {"thresholdTempGrater_lineedit", "35"},
                     {"thresholdTempLess_lineedit", ""}, {"thresholdTempCollectInterval_lineedit", "10"},
                     {"thresholdSettingTemp_cb", "ticked"}};
    Texts y6 = rule;
    y6.insert({{"thresholdTempContinueTime_lineedit", "1"}, {"thresholdTempLockTime_lineedit", "2"}});
    y6.insert({{"intelligentReport_cb", "ticked"}, {"loraAllowCalibration_cb", "ticked"},
               {"loraTempCaliVal_lineedit", "-0.5"}, {"loraHumiCaliVal_lineedit", "7"}});
    Texts valve = rule;
    valve.insert({{"solenoidWiringSwitch_cb", "ticked"}, {"dataReporting_cbx", "2"}, {"devicePowerSupply_cbx", "1"},
                  {"classType_cbx", "1"}, {"responseTime_lineedit", "30"}});
    QTest::newRow("KQ23Y6") << "KQ23Y6" << y6;
    QTest::newRow("VO741") << "VO741" << valve;
}

void tst_DeviceSettingDevice::entryLoadsTheDevice()
{
    QFETCH(QString, model);
    QFETCH(Texts, expected);
    connectWindow(model);
    if (QTest::currentTestFailed())
        return;
    // Whatever the connection loaded is gone: what follows comes from the entry.
    for (QLineEdit *edit : form()->findChildren<QLineEdit *>())
        edit->setText(QStringLiteral("stale"));
    for (QCheckBox *box : form()->findChildren<QCheckBox *>())
        box->setChecked(false);
    device->clearLog();
    window->ui->deviceSetting_btn->click();
    QCOMPARE(window->ui->stackedWidget->currentIndex(), 4);
    const QString readSettings = QStringLiteral("7e040600287e");
    QTRY_VERIFY_WITH_TIMEOUT(device->frames().contains(readSettings), 10000);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QTRY_COMPARE_WITH_TIMEOUT(state(it.key()), it.key() + "=" + it.value(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    // The status read of the entry came first.
    const QStringList frames = device->frames();
    QVERIFY2(frames.indexOf(QStringLiteral("7e040600717e")) < frames.indexOf(readSettings),
             qPrintable(frames.join(' ')));
    QCOMPARE(window->ui->stackedWidget->currentIndex(), 4);
}

void tst_DeviceSettingDevice::connectNfc(SimNfcReader &reader)
{
    dir = std::make_unique<TempAppDir>();
    window = std::make_unique<zelkTool>();
    window->show();
    ShownWindowTest::connectThroughNfcDialog(window.get(), reader.portPath());
}

void tst_DeviceSettingDevice::nfcStatusFillsTheForm_data()
{
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("pnArea");   // image bytes 64-127: the part-number pieces
    QTest::addColumn<QString>("subType");
    QTest::addColumn<QByteArray>("block");   // the threshold block of the image
    QTest::addColumn<Texts>("expected");
    const Texts rule{{"loraReportingInterval_lineedit", "60"}, {"thresholdTempGrater_lineedit", "30"},
                     {"thresholdTempLess_lineedit", "10"}, {"thresholdSettingTemp_cb", "ticked"}};
    // Temperature: collected, unit 0, calibrated by -0.5 (25 tenths of a degree Fahrenheit).
    QByteArray zv(112, '\0');
    zv.replace(0, 3, QByteArray::fromHex("010001"));
    zv.replace(4, 2, LeBytes().i16(-5).data());
    zv.replace(8, 2, LeBytes().i16(250).data());
    Texts zvTexts = rule;
    zvTexts.insert({{"dataCollectionTemp_cb", "ticked"}, {"calibrationSettingTemp_cb", "ticked"},
                    {"calibrationSettingTemp_lineedit", "-0.5"}, {"thresholdTempCollectInterval_lineedit", "10"},
                    {"thresholdTempContinueTime_lineedit", "5"}, {"thresholdTempLockTime_lineedit", "10"}});
    // A ZV sensor's part number starts with the 9-byte piece at image 92, then 101, 110, 119.
    QByteArray zvPn(64, '\0');
    zvPn.replace(92 - 64, 5, "PT100");
    zvPn.replace(101 - 64, 2, "E0");
    QTest::newRow("ZV610 with a PT100 probe") << QByteArray("ZV610") << zvPn << QString("ZV610-PT100-E0") << zv
                                              << zvTexts;
    // The CO2 alarm at 1500 ppm (on) and the TVOC alarm at 600 ppb (off).
    QByteArray jh(112, '\0');
    jh.replace(74, 3, LeBytes().u16(1500).u8(1).data());
    jh.replace(106, 3, LeBytes().u16(600).u8(0).data());
    Texts jhTexts = rule;
    jhTexts.insert({{"thresholdCo2Grater_lineedit", "1500"}, {"thresholdSettingCo2_cb", "ticked"},
                    {"thresholdTVOCGrater_lineedit", "600"}, {"thresholdSettingTVOC_cb", "unticked"}});
    // Other sensors: the 5-byte pieces at image 64, then 77, 82, 87.
    QByteArray jhPn(64, '\0');
    jhPn.replace(0, 5, "JH832");
    jhPn.replace(77 - 64, 2, "E0");
    QTest::newRow("JH832") << QByteArray("JH832") << jhPn << QString("JH832-JH832-E0") << jh << jhTexts;
}

void tst_DeviceSettingDevice::nfcStatusFillsTheForm()
{
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, pnArea);
    QFETCH(QString, subType);
    QFETCH(QByteArray, block);
    QFETCH(Texts, expected);
    SimNfcReader reader;
    NfcImageFixture image;
    // A name longer than four characters lives in the long-name field.
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded(product, 8));
    image.putImage(64, pnArea);
    image.putImage(450, LeBytes().u16(3600).data());
    image.putImage(448, LeBytes().u16(600).data());
    image.putImage(512, block);
    // Rule 1: both limits, 30.0 and 10.0 degrees, 5 and 10 minutes; rule 2 off.
    image.putImage(384, LeBytes().u8(4).i16(300).i16(100).u16(300).u16(600).u8(1).i16(860).i16(500).data());
    image.putImage(398, QByteArray(14, '\0'));
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    connectNfc(reader);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QString::fromLatin1(product), 15000);
    QCOMPARE(window->deviceInfo.subType, subType);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QTRY_COMPARE_WITH_TIMEOUT(state(it.key()), it.key() + "=" + it.value(), 15000);
    // Entering the page over NFC reads nothing more and keeps the form.
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    window->ui->deviceSetting_btn->click();
    QCOMPARE(window->ui->stackedWidget->currentIndex(), 4);
    QCOMPARE(requests.count(), 0);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(state(it.key()), it.key() + "=" + it.value());
}

// A pressure sensor read while off, then powered on through the tag: the window holds it as
// on, so a unit change shows the reading in the new unit rather than "-".
void tst_DeviceSettingDevice::powerOnThroughTheTag()
{
    SimNfcReader reader;
    reader.setPassword("135790");
    NfcImageFixture image;
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded("ZV610", 8));
    QByteArray pn(64, '\0');
    pn.replace(92 - 64, 2, "XB");
    pn.replace(101 - 64, 2, "E0");
    image.putImage(64, pn);
    image.putImage(450, LeBytes().u16(3600).data());
    image.putImage(448, LeBytes().u16(600).data());
    image.putImage(512, QByteArray(112, '\0'));       // no calibration offset
    image.putLive(2, QByteArray(1, '\0'));            // switched off
    image.putLive(36, LeBytes().u32(950).data());      // 950 kPa
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    connectNfc(reader);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.subType, QString("ZV610-XB-E0"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QLabel *pressure = window->ui->pressure_label;
    QCOMPARE(pressure->text(), QString("-"));
    QPushButton *power = window->ui->nfcStatusPower_btn;
    QCOMPARE(power->text(), QString("Power On"));

    DialogAutoAnswer<PasswordVerify> password([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "135790");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    reader.clearLog();
    power->click();
    QTRY_COMPARE_WITH_TIMEOUT(window->ui->nfcDevStatus_label->text(), QString("On"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QCOMPARE(password.answered(), 1);
    QVERIFY(!reader.sramWrites().isEmpty());
    QCOMPARE(power->text(), QString("Power Off"));

    QComboBox *unit = window->deviceSettingUi->pressureUnit_cbx;
    unit->setCurrentIndex(1);
    QCOMPARE(pressure->text(), QString("9.5 Bar"));
    unit->setCurrentIndex(2);
    QCOMPARE(pressure->text(), QString("0.95 MPa"));
    unit->setCurrentIndex(0);
    QCOMPARE(pressure->text(), QString("950 kPa"));
    // A calibration edit shows its final value on the status page too.
    window->deviceSettingUi->calibrationSettingPressure_lineedit->setText("5");
    QCOMPARE(pressure->text(), QString("955kPa"));
    window.reset();   // before the reader goes
}

QTEST_MAIN(tst_DeviceSettingDevice)
#include "tst_device_setting_device.moc"
