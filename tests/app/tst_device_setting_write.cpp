/*
 * Drives the Save of the device-settings form, the NFC write button and the two CO2 calibration
 * buttons in a shown main window, and checks what each one emits through the window's accessDevice
 * signal, caught with QSignalSpy. init opens a fresh window and cleanup closes it. sensor()
 * prepares a minimal device, so a save builds a small map from the reporting interval and any
 * password fields. Dialogs are answered by DialogAutoAnswer helpers: answerQuestions records every
 * message text and picks OK or Cancel, and answerPassword types a password or closes the dialog.
 * Over serial a request goes out at once; over NFC a save only keeps its map in nfcSettingMap, and
 * the write button sends it.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DeviceSettingForm.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Filled only while collectDebug is the installed handler in everyButtonIsWired, which clears it
// before each capture.
QStringList debugLines;
void collectDebug(QtMsgType, const QMessageLogContext &, const QString &text)
{
    debugLines << text;
}

} // namespace

// The Save of the Device Settings page, the NFC write of what it keeps and the CO2 buttons,
// in the shown window; the requests are taken from the window's request signal.
class tst_DeviceSettingWrite : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyButtonIsWired();
    void serialSave();
    void faultMarksAndStops();
    void passwordChangeOnSerial();
    void nfcSequences_data();
    void nfcSequences();
    void co2ModeOnSerial_data();
    void co2ModeOnSerial();
    void co2Cancelled();
    void closedPasswordDialogSendsNothing();
    void wrongPasswordSendsTheSameMapAgain();
    void nfcPasswordChange_data();
    void nfcPasswordChange();
    void loadedValuesGoBackAsTheDeviceHoldsThem();
    void nextDeviceForgetsTheKeptWrite();
    void humidityThresholdTakesNoInput();

private:
    DeviceSettingForm *ds() { return window->deviceSettingUi; }
    void showPage()
    {
        // Both stacks are switched so the form's widgets become visible; several checks use
        // isVisible, which is false on a hidden page.
        window->ui->stackedWidget->setCurrentIndex(4);
        window->ui->deviceSetting_stackedWidget->setCurrentIndex(0);
    }
    // A sensor with a reporting interval of 60 minutes and nothing else shown.
    void sensor(bool nfc)
    {
        window->deviceInfo.productName = "ZV610";
        window->deviceInfo.subType = "ZV610-PT100";
        // isNfcLink decides every later save: true keeps the map for the write button, false sends
        // at once.
        window->isNfcLink = nfc;
        showPage();
        // 60 minutes here is why the serial checks expect reportingInterval 3600 seconds in the
        // sent map.
        ds()->loraReportingInterval_lineedit->setText("60");
        ds()->responseTime_frame->hide();
        for (QWidget *group : {ds()->thresholdSetting_gb, ds()->calibrationSetting_gb, ds()->alarmSetting_gb,
                               ds()->dataCollectionSetting_gb, ds()->cellularSetting_gb})
            group->hide();
    }
    void save() { ds()->deviceSettingSave_btn->click(); }
    void write() { window->ui->nfcWriteDevSetting_btn->click(); }
    // The manual button expects calibration mode 3 and the other button mode 0, as the data tables
    // below list.
    void co2(bool manual) { (manual ? ds()->calibrationSettingCo2MC_btn : ds()->calibrationSettingCo2FCR_btn)->click(); }
    // The signal's second argument is a list whose first element is the settings map; an empty
    // list gives an empty map through value(0).
    static QVariantMap mapOf(const QList<QVariant> &request) { return request.at(1).toList().value(0).toMap(); }
    // The returned helper answers every PasswordVerify dialog while it lives; an empty password
    // closes the dialog instead of entering, which closedPasswordDialogSendsNothing expects to
    // send nothing.
    std::unique_ptr<DialogAutoAnswer<PasswordVerify>> answerPassword(const QString &password)
    {
        return std::make_unique<DialogAutoAnswer<PasswordVerify>>([password](PasswordVerify *d) {
            if (password.isEmpty()) {
                DialogAnswer::clickVisible(d, {"close_btn"});
                d->setProperty("autoAnswered", false);
                return;
            }
            DialogAnswer::typeInto(d, "pwd_lineedit", password);
            DialogAnswer::clickVisible(d, {"enter_btn"});
            // The window keeps one dialog: answered again when it comes back.
            d->setProperty("autoAnswered", false);
        });
    }
    std::unique_ptr<DialogAutoAnswer<Message>> answerQuestions(bool confirm)
    {
        // The lambda captures only confirm, so the texts go to the static questions list rather
        // than to a member.
        return std::make_unique<DialogAutoAnswer<Message>>([confirm](Message *m) {
            questions << DialogAnswer::labelText(m, "messageTips");
            // Whichever of the listed buttons is visible is clicked, so both questions and plain
            // tips are closed.
            DialogAnswer::clickVisible(m, {confirm ? "question_okBtn" : "question_cancelBtn", "tip_okBtn"});
        });
    }
    static QStringList questions;
};

QStringList tst_DeviceSettingWrite::questions;

void tst_DeviceSettingWrite::init()
{
    // questions is static, so texts from an earlier test would otherwise leak into this test's
    // comparisons.
    questions.clear();
    openWindow();
}

void tst_DeviceSettingWrite::cleanup()
{
    // Message boxes left open by a test are top-level widgets of their own; deleting them keeps
    // them from being answered or counted in the next test.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Message *>(w))
            delete w;
    }
    closeWindow();
}

void tst_DeviceSettingWrite::everyButtonIsWired()
{
    // The window is reopened so that its construction, where an unwired slot would log, happens
    // under collectDebug.
    closeWindow();
    debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
    openWindow();
    // The previous handler is restored before any QVERIFY can return early.
    qInstallMessageHandler(previous);
    for (const QString &line : qAsConst(debugLines)) {
        for (const char *slot : {"onDeviceSettingSave_btn_clicked", "on_nfcWriteDevSetting_btn_clicked",
                                 "onCalibrationSettingCo2MC_btn_clicked", "onCalibrationSettingCo2FCR_btn_clicked"})
            QVERIFY2(!(line.contains("not wired yet") && line.contains(QLatin1String(slot))), qPrintable(line));
    }
    // Each button reaches its slot: the NFC write asks for the password, a CO2 button asks
    // its question, the Save sends.
    sensor(false);
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    save();
    // On serial the Save emits exactly one request.
    QCOMPARE(requests.count(), 1);
    // The questions are cancelled: both CO2 buttons must ask, but neither sends.
    auto questionAnswer = answerQuestions(false);
    co2(true);
    co2(false);
    QCOMPARE(questions.size(), 2);
    auto passwordAnswer = answerPassword(QString());
    // Nothing has been kept, so the write button is shown by hand; a closed password dialog
    // counted once proves its slot ran.
    window->ui->nfcWriteDevSetting_btn->show();
    write();
    QCOMPARE(passwordAnswer->answered(), 1);
}

void tst_DeviceSettingWrite::serialSave()
{
    sensor(false);
    ds()->channelChangePwd_cb->click();
    ds()->channelOldPwd_lineedit->setText("123456");
    ds()->channelNewPwd_lineedit->setText("abcdef");
    ds()->channelReNewPwd_lineedit->setText("abcdef");
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    // Called directly for its bool result: true when the map passed validation and was sent or
    // kept.
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toInt(), int(ACCESS_WRITE_DEVICE_SETTING));
    const QVariantMap sent = mapOf(requests.at(0));
    // 60 minutes entered, 60 × 60 = 3600 seconds sent.
    QCOMPARE(sent.value("reportingInterval").toInt(), 3600);
    // special 0 marks a settings write; the CO2 requests carry 1.
    QCOMPARE(sent.value("special").toInt(), 0);
    QCOMPARE(sent.value("oldPwd").toString(), QString("123456"));
    QCOMPARE(sent.value("newPwd").toString(), QString("abcdef"));
    // On serial the save shows the waiting window and keeps nothing for an NFC write.
    QVERIFY(window->waitingWnd->isVisible());
    QVERIFY(!window->ui->nfcWriteDevSetting_btn->isVisible());
    QVERIFY(window->nfcSettingMap.isEmpty());
    // The export copy carries no password; otherwise it is the request's map.
    QVariantMap exported = window->exportConfigMap.value("deviceSetting").toMap();
    // take yields an empty string both for a missing key and for an empty value, so either form
    // passes.
    for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
        QCOMPARE(exported.take(key).toString(), QString());
    QVariantMap withoutPasswords = sent;
    for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
        withoutPasswords.remove(key);
    QCOMPARE(exported, withoutPasswords);
}

void tst_DeviceSettingWrite::faultMarksAndStops()
{
    sensor(false);
    auto closer = answerQuestions(true);
    // An existing export entry that a failed save must leave as it was.
    window->exportConfigMap.insert("deviceSetting", QVariantMap{{"kept", 1}});
    // 0 is below the range 1–1080, so validation fails before any request is made.
    ds()->loraReportingInterval_lineedit->setText("0");
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    QVERIFY(!window->onDeviceSettingSave_btn_clicked());
    QCOMPARE(requests.count(), 0);
    QCOMPARE(ds()->loraReportingInterval_lineedit->styleSheet(),
             QString("border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'"));
    // QTRY polls until the message box has been shown and answered, which records its text.
    QTRY_COMPARE(questions, QStringList{"Valid Range: 1-1080."});
    QCOMPARE(window->exportConfigMap.value("deviceSetting").toMap(), (QVariantMap{{"kept", 1}}));
    // Corrected, the field gets its normal style back and the save goes out.
    ds()->loraReportingInterval_lineedit->setText("10");
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    QCOMPARE(ds()->loraReportingInterval_lineedit->styleSheet(), QString::fromLatin1(DeviceSettingSave::normalEditStyle));
    QCOMPARE(requests.count(), 1);
}

void tst_DeviceSettingWrite::passwordChangeOnSerial()
{
    sensor(false);
    // loginPassword is the connection's password; a save that goes out with a password change
    // replaces it.
    window->loginPassword = "123456";
    ds()->channelChangePwd_cb->click();
    ds()->channelOldPwd_lineedit->setText("123456");
    ds()->channelNewPwd_lineedit->setText("abcdef");
    ds()->channelReNewPwd_lineedit->setText("abcdef");
    // A later fault leaves the connection's password alone.
    ds()->loraReportingInterval_lineedit->setText("0");
    auto closer = answerQuestions(true);
    QVERIFY(!window->onDeviceSettingSave_btn_clicked());
    QCOMPARE(window->loginPassword, QString("123456"));
    ds()->loraReportingInterval_lineedit->setText("10");
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    // Only the save that passed validation and sent adopts the new password.
    QCOMPARE(window->loginPassword, QString("abcdef"));
    // The device refuses the change: the old password again.
    window->onCommandError(-1, CMD_ERROR_PASSWORD, QString());
    QCOMPARE(window->loginPassword, QString("123456"));
}

void tst_DeviceSettingWrite::nfcSequences_data()
{
    QTest::addColumn<QString>("steps");   // s: Save, m: Manual, f: Factory, then Write
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");        // -1: a settings write
    QTest::newRow("Save, Write") << "s" << int(ACCESS_WRITE_DEVICE_SETTING) << -1;
    // The last CO2 press before the write wins: the kept settings map is replaced by the
    // calibration request, mode 3 for manual.
    QTest::newRow("Save, Manual, Write") << "sm" << int(ACCESS_CALIBRATION_MODE) << 3;
    QTest::newRow("Save, Factory, Write") << "sf" << int(ACCESS_CALIBRATION_MODE) << 0;
    // A Save after Manual replaces the kept calibration with the settings map.
    QTest::newRow("Manual, Save, Write") << "ms" << int(ACCESS_WRITE_DEVICE_SETTING) << -1;
}

void tst_DeviceSettingWrite::nfcSequences()
{
    QFETCH(QString, steps);
    QFETCH(int, type);
    QFETCH(int, mode);
    sensor(true);
    auto confirm = answerQuestions(true);
    // Over NFC the password typed at write time travels inside the request map.
    auto password = answerPassword("654321");
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    for (const QChar step : steps) {
        if (step == 's')
            QVERIFY(window->onDeviceSettingSave_btn_clicked());
        else
            co2(step == 'm');
        // Over NFC nothing goes out before the write.
        QCOMPARE(requests.count(), 0);
        QVERIFY(window->ui->nfcWriteDevSetting_btn->isVisible());
    }
    write();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toInt(), type);
    const QVariantMap sent = mapOf(requests.at(0));
    QCOMPARE(sent.value("password").toString(), QString("654321"));
    // writeToFlash must be a real bool in the map, not a number or a string.
    QCOMPARE(sent.value("writeToFlash").userType(), int(QMetaType::Bool));
    QVERIFY(sent.value("writeToFlash").toBool());
    if (mode < 0) {
        QCOMPARE(sent.value("special").toInt(), 0);
        QCOMPARE(sent.value("reportingInterval").toInt(), 3600);
        QVERIFY(!sent.contains("calibrationMode"));
    } else {
        // A calibration request carries exactly these four keys; QVariantMap keys come back
        // sorted, which fixes the order compared.
        QCOMPARE(sent.keys(), (QStringList{"calibrationMode", "password", "special", "writeToFlash"}));
        QCOMPARE(sent.value("calibrationMode").toInt(), mode);
        QCOMPARE(sent.value("special").toInt(), 1);
    }
    // After sending, the write button hides and the waiting window shows.
    QVERIFY(!window->ui->nfcWriteDevSetting_btn->isVisible());
    // The kept write holds no secret.
    QVERIFY(!window->nfcSettingMap.contains("password"));
    QVERIFY(window->waitingWnd->isVisible());
}

void tst_DeviceSettingWrite::co2ModeOnSerial_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("mode");
    QTest::newRow("Manual Calibration") << true << 3;
    QTest::newRow("Factory Calibration Restored") << false << 0;
}

void tst_DeviceSettingWrite::co2ModeOnSerial()
{
    QFETCH(bool, manual);
    QFETCH(int, mode);
    sensor(false);
    // A kept NFC map is set beforehand, and a serial CO2 request must leave it untouched.
    window->nfcSettingMap = QVariantMap{{"special", 0}};
    auto confirm = answerQuestions(true);
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    co2(manual);
    // The confirmation question comes first; only after OK does the request go out.
    QCOMPARE(questions, QStringList{"The device will start calibration, please confirm."});
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toInt(), int(ACCESS_CALIBRATION_MODE));
    QCOMPARE(mapOf(requests.at(0)), (QVariantMap{{"calibrationMode", mode}, {"special", 1}}));
    QVERIFY(window->waitingWnd->isVisible());
    QCOMPARE(window->nfcSettingMap, (QVariantMap{{"special", 0}}));
    QVERIFY(!window->ui->nfcWriteDevSetting_btn->isVisible());
}

void tst_DeviceSettingWrite::co2Cancelled()
{
    sensor(true);
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    // A copy of the map the save kept, to show that the cancelled question leaves it alone.
    const QVariantMap kept = window->nfcSettingMap;
    auto cancel = answerQuestions(false);
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    co2(true);
    QCOMPARE(questions.size(), 1);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(window->nfcSettingMap, kept);
    QVERIFY(window->ui->nfcWriteDevSetting_btn->isVisible());
}

void tst_DeviceSettingWrite::closedPasswordDialogSendsNothing()
{
    sensor(true);
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    auto close = answerPassword(QString());
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    write();
    // The dialog was shown once and closed; nothing is sent and the kept write stays available.
    QCOMPARE(close->answered(), 1);
    QCOMPARE(requests.count(), 0);
    QVERIFY(window->ui->nfcWriteDevSetting_btn->isVisible());
}

void tst_DeviceSettingWrite::wrongPasswordSendsTheSameMapAgain()
{
    sensor(true);
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    {
        auto password = answerPassword("111111");
        write();
    }
    QCOMPARE(requests.count(), 1);
    auto password = answerPassword("222222");
    // An NFC result error makes the window ask for the password again and resend the kept map.
    window->onCommandError(3, CMD_ERROR_NFC_RESULT, QString());
    // QTRY because the resend passes through the dialog again.
    QTRY_COMPARE(requests.count(), 2);
    QVariantMap first = mapOf(requests.at(0));
    QVariantMap second = mapOf(requests.at(1));
    QCOMPARE(first.take("password").toString(), QString("111111"));
    QCOMPARE(second.take("password").toString(), QString("222222"));
    // Apart from the password, the two maps are equal: the retry resends the same kept write.
    QCOMPARE(second, first);
    QCOMPARE(requests.at(1).at(0).toInt(), int(ACCESS_WRITE_DEVICE_SETTING));
    QVERIFY(!window->ui->nfcWriteDevSetting_btn->isVisible());
}

void tst_DeviceSettingWrite::nfcPasswordChange_data()
{
    QTest::addColumn<int>("result");   // the worker's NFC result, -1: none yet
    QTest::addColumn<QString>("dialogAfter");
    // 0 keeps the new password, 1 puts both back to the old one, and -1 (no result yet) leaves the
    // new one in place.
    QTest::newRow("written") << 0 << "abcdef";
    QTest::newRow("write failed") << 1 << "654321";
    QTest::newRow("on its way") << -1 << "abcdef";
}

void tst_DeviceSettingWrite::nfcPasswordChange()
{
    QFETCH(int, result);
    QFETCH(QString, dialogAfter);
    sensor(true);
    window->loginPassword = "654321";
    ds()->channelChangePwd_cb->click();
    ds()->channelNewPwd_lineedit->setText("abcdef");
    ds()->channelReNewPwd_lineedit->setText("abcdef");
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    // Not before the write goes out.
    QCOMPARE(window->loginPassword, QString("654321"));
    auto password = answerPassword("654321");
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    write();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(mapOf(requests.at(0)).value("newPwd").toString(), QString("abcdef"));
    // Sending the change moves the dialog's stored password to the new value at once.
    QCOMPARE(window->passwordVerify->password, QString("abcdef"));
    if (result >= 0) {
        // A result may show a message box, so questions are answered.
        auto closer = answerQuestions(true);
        window->onCommandError(result, CMD_ERROR_NFC_RESULT, QString());
    }
    QCOMPARE(window->passwordVerify->password, dialogAfter);
    QCOMPARE(window->loginPassword, dialogAfter);
}

void tst_DeviceSettingWrite::loadedValuesGoBackAsTheDeviceHoldsThem()
{
    sensor(false);
    // A pressure subtype, so the loaded threshold is shown through the pressure unit.
    window->deviceInfo.productName = "ZV640";
    window->deviceInfo.subType = "ZV640-P16";
    for (QWidget *w : {static_cast<QWidget *>(ds()->thresholdSetting_gb), static_cast<QWidget *>(ds()->thresholdSettingPressure_frame),
                       static_cast<QWidget *>(ds()->thresholdPressureCollectInterval_frame)})
        w->show();
    GET_DEVICE_SETTING_INFO record;
    record.reportingInterval = "90";
    record.thresholdDataCollectInterval = "90";
    record.pressureUint = "1";
    record.threshold.mode = "2";
    record.threshold.enable = "1";
    record.threshold.greater = "1234";
    record.threshold.less = "0";
    record.threshold.continueTime = "0";
    record.threshold.lockTime = "0";
    // Fills the form as a read from the device would.
    window->onRecvDeviceSettingStatus(record);
    // A pressure sensor has no other threshold row.
    for (QFrame *frame : ds()->thresholdSetting_gb->findChildren<QFrame *>(QRegularExpression("^thresholdSetting[A-Za-z0-9]+_frame$"))) {
        if (frame != ds()->thresholdSettingPressure_frame && !frame->objectName().endsWith("Data_frame"))
            frame->hide();
    }
    QVERIFY(ds()->thresholdSettingPressureData_frame->isVisible());
    // 90 seconds shows as 1 minute with the fraction dropped; the same 90 as the collect interval
    // shows as 1.5.
    QCOMPARE(ds()->loraReportingInterval_lineedit->text(), QString("1"));
    QCOMPARE(ds()->thresholdPressureCollectInterval_lineedit->text(), QString("1.5"));
    // The stored 1234 with pressure unit 1 shows as 12.
    QCOMPARE(ds()->thresholdPressureGrater_lineedit->text(), QString("12"));
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    QVariantMap sent = mapOf(requests.at(0));
    // Unchanged fields go back as loaded: 90 rather than 1 × 60, and 1234 rather than 12 × 100.
    QCOMPARE(sent.value("reportingInterval").toInt(), 90);
    QCOMPARE(sent.value("thresholdDataCollectInterval").toInt(), 90);
    QCOMPARE(sent.value("thresholdGreater").toString(), QString("1234"));
    QCOMPARE(sent.value("thresholdMode").toInt(), 2);
    // What the engineer types is converted exactly.
    ds()->loraReportingInterval_lineedit->setText("2");
    ds()->thresholdPressureGrater_lineedit->clear();
    QTest::keyClicks(ds()->thresholdPressureGrater_lineedit, "13");
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    sent = mapOf(requests.at(1));
    // Typed values are converted: 2 minutes = 120 s and 13 × 100 = 1300.
    QCOMPARE(sent.value("reportingInterval").toInt(), 120);
    QCOMPARE(sent.value("thresholdGreater").toString(), QString("1300"));
}

void tst_DeviceSettingWrite::nextDeviceForgetsTheKeptWrite()
{
    sensor(true);
    QVERIFY(window->onDeviceSettingSave_btn_clicked());
    QVERIFY(window->ui->nfcWriteDevSetting_btn->isVisible());
    // resetDeviceLayout drops the kept NFC write and hides its button.
    window->resetDeviceLayout();
    QVERIFY(window->nfcSettingMap.isEmpty());
    QVERIFY(!window->ui->nfcWriteDevSetting_btn->isVisible());
}

void tst_DeviceSettingWrite::humidityThresholdTakesNoInput()
{
    // Checked on the freshly opened window without sensor(): the humidity threshold box and its
    // four fields are disabled.
    QVERIFY(!ds()->thresholdSettingHumi_cb->isEnabled());
    for (QLineEdit *edit : {ds()->thresholdHumiGrater_lineedit, ds()->thresholdHumiLess_lineedit,
                            ds()->thresholdHumiContinueTime_lineedit, ds()->thresholdHumiLockTime_lineedit})
        QVERIFY(!edit->isEnabled());
}

QTEST_MAIN(tst_DeviceSettingWrite)
#include "tst_device_setting_write.moc"
