/*
 * Tests the Status page's actions in the main window: the requests each action emits, the password
 * step on the NFC link, the timed refresh, and a valve switch against a simulated device. Each
 * test row gets a freshly shown window from ShownWindowTest through init and cleanup. A QSignalSpy
 * on accessDevice records what an action emits, and requests() turns those arguments into type and
 * list pairs that checkSent compares with the row's expected map. When a row expects the password
 * dialog, answerPassword arms a guard before the click so the modal dialog is answered during it.
 * The device tests replace the window through connectWindow with one connected to a SimDevice that
 * a StatusProfile has loaded, then check the frames the device logged and the texts the page
 * renders.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "SimDevice.h"
#include "StatusProfile.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "qwvp.h"
#include "wvpThread.h"
#include "WidgetByName.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Fails the test if the button is disabled, with the button's name as the message. Because
// QVERIFY2 returns only from this helper, the calling test keeps running after a failure here, but
// the failure is still recorded.
void click(QWidget *window, const QString &name)
{
    QPushButton *button = widget<QPushButton>(window, name);
    QVERIFY2(button->isEnabled(), qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The requests a spy on accessDevice saw, as (type, first map) pairs.
struct Request
{
    int type;
    QVariantList list;
};
// Argument 0 of each accessDevice emission is read as the access type and argument 1 as the list
// of maps, so each emission becomes one Request in the order the spy saw them.
QList<Request> requests(const QSignalSpy &spy)
{
    QList<Request> out;
    for (const QList<QVariant> &args : spy)
        out.append({args.at(0).toInt(), args.at(1).toList()});
    return out;
}

// A translator that turns the power and valve texts into Chinese, as the catalogue does.
class ChineseTexts : public QTranslator
{
public:
    // Any other context, or any text missing from the table, yields a null QString. Qt takes a
    // null result as "no translation" and moves on to the next translator or the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "zelkTool") != 0)
            return QString();
        static const QHash<QString, QString> texts{{"Power On", "开机"}, {"Power Off", "关机"},
                                                   {"Open", "打开"}, {"Close", "关闭"}};
        return texts.value(QString::fromUtf8(source));
    }
    // The base QTranslator reports itself empty when no catalogue is loaded, so this override
    // makes the table translator count as non-empty.
    bool isEmpty() const override { return false; }
};

// None means the row expects no password dialog. Accept types the password and presses Enter, and
// Close presses the dialog's close button. The data tables carry these values as int and the tests
// cast them back with Dialog(...).
enum class Dialog { None, Accept, Close };

} // namespace

// The Status page's actions: the requests they send on both links, the password step, the
// refresh, and the valve switch against a simulated device.
class tst_StatusActions : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void statusEntry_data();
    void statusEntry();
    void readButtons_data();
    void readButtons();
    void refreshAfterPowerOn();
    void timeSync_data();
    void timeSync();
    void power_data();
    void power();
    void valves_data();
    void valves();
    void languageToggleKeepsActions();
    void valveSwitchOnDevice_data();
    void valveSwitchOnDevice();
    void powerOnAnswerIgnored_data();
    void powerOnAnswerIgnored();
    void mainRoad();

private:
    // A new window connected through the serial-port dialog to the device, its first reads done.
    void connectWindow(SimDevice &device, const StatusProfile &profile);
    // Answers the password dialog while the guard lives: Enter with a password, or its close.
    std::unique_ptr<DialogAutoAnswer<PasswordVerify>> answerPassword(Dialog dialog);
    // The tests treat the shown overlay as the sign that an action sent its request and is waiting
    // for an answer.
    bool waiting() const { return window->waitingWnd->isVisible(); }
    // The one request of type an action sent with the map sent, the overlay showing; or, for
    // an empty sent, no request and no overlay.
    void checkSent(const QSignalSpy &spy, int type, const QVariantMap &sent);
    // The texts of both valve rows: label and button of valve 1, then of valve 2.
    QStringList valveTexts() const;
};

// Every test row starts from a new shown window; the device tests swap it out through
// connectWindow.
void tst_StatusActions::init()
{
    openWindow();
}

void tst_StatusActions::cleanup()
{
    closeWindow();
}

// An empty expected map stands for an abandoned action, such as a closed password dialog: nothing
// is emitted and no overlay appears. Otherwise there must be exactly one request, whose list holds
// only that map. For example, the "NFC, device off" power row expects ACCESS_POWER with a one-map
// list holding powerOn true and the typed password.
void tst_StatusActions::checkSent(const QSignalSpy &spy, int type, const QVariantMap &sent)
{
    if (sent.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(!waiting());
        return;
    }
    const QList<Request> got = requests(spy);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.at(0).type, type);
    QCOMPARE(got.at(0).list, QVariantList{sent});
    QVERIFY(waiting());
}

// The fixed order lets a test compare one snapshot taken before a click with one taken after it.
QStringList tst_StatusActions::valveTexts() const
{
    return {widget<QLabel>(window.get(), "value1Status_label")->text(),
            widget<QPushButton>(window.get(), "value1Status_btn")->text(),
            widget<QLabel>(window.get(), "value2Status_label")->text(),
            widget<QPushButton>(window.get(), "value2Status_btn")->text()};
}

// Returns null for None, so serial rows arm no guard. The caller has to keep the returned guard
// alive across the click, because the dialog is answered only while the guard exists. The lambda
// captures the choice by value, so the guard does not depend on this call's frame.
std::unique_ptr<DialogAutoAnswer<PasswordVerify>> tst_StatusActions::answerPassword(Dialog dialog)
{
    if (dialog == Dialog::None)
        return nullptr;
    return std::make_unique<DialogAutoAnswer<PasswordVerify>>([dialog](PasswordVerify *d) {
        if (dialog == Dialog::Accept) {
            DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
            DialogAnswer::clickVisible(d, {"enter_btn"});
        } else {
            DialogAnswer::clickVisible(d, {"close_btn"});
        }
    });
}

void tst_StatusActions::statusEntry_data()
{
    QTest::addColumn<bool>("nfc");
    QTest::newRow("serial") << false;
    QTest::newRow("NFC") << true;
}

// On NFC, pressing the status entry sends nothing and leaves the exit timer running. On serial it
// sends one read-status request with an empty list and stops that timer. On both links the refresh
// timer stays on, no overlay shows, page 1 is current, and only the status menu frame gets the
// highlighted style.
void tst_StatusActions::statusEntry()
{
    QFETCH(bool, nfc);
    window->isNfcLink = nfc;
    // Both timers get long intervals so neither fires during the test; only whether the click
    // stops them is checked.
    window->dtuExitTimer->start(30000);
    window->refreshTimer->start(15000);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    click(window.get(), "status_btn");
    const QList<Request> sent = requests(spy);
    if (nfc) {
        QVERIFY(sent.isEmpty());
        QVERIFY(window->dtuExitTimer->isActive());
    } else {
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).type, int(ACCESS_READ_STATUS));
        QCOMPARE(sent.at(0).list, QVariantList());
        QVERIFY(!window->dtuExitTimer->isActive());
    }
    QVERIFY(window->refreshTimer->isActive());
    QVERIFY(!waiting());
    QCOMPARE(widget<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 1);
    QCOMPARE(widget(window.get(), "status_frame")->styleSheet(),
             QString("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
    // The other seven menu frames must keep the plain style, which has no background colour.
    for (const char *entry : {"setting_frame", "upgrade_frame", "application_frame", "general_frame",
                              "channel_frame", "lorawan_frame", "deviceSettings_frame"})
        QCOMPARE(widget(window.get(), entry)->styleSheet(), QString("color: rgb(255, 255, 255);border:0px;"));
}

void tst_StatusActions::readButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("status page") << "nfcReadStatus_btn";
    QTest::newRow("LoRaWAN page") << "nfcReadLora_btn";
    QTest::newRow("device-setting page") << "nfcReadDevSetting_btn";
    QTest::newRow("general page") << "nfcReadGeneral_btn";
}

// Every page's read button sends the same empty read-status request, shows the overlay and clears
// the three modify flags, and the stack stays on the page it was on.
void tst_StatusActions::readButtons()
{
    QFETCH(QString, button);
    window->isNfcLink = true;
    // The flags are set beforehand so that clearing them can be seen.
    window->basicModify = window->channelModify = window->advancedModify = true;
    QStackedWidget *pages = widget<QStackedWidget>(window.get(), "stackedWidget");
    // Page 3 is chosen so that any jump to the status page would show up in the last check.
    pages->setCurrentIndex(3);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    widget<QPushButton>(window.get(), button)->click();
    const QList<Request> sent = requests(spy);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).type, int(ACCESS_READ_STATUS));
    QCOMPARE(sent.at(0).list, QVariantList());
    QVERIFY(waiting());
    QVERIFY(!window->basicModify && !window->channelModify && !window->advancedModify);
    QCOMPARE(pages->currentIndex(), 3);
}

void tst_StatusActions::refreshAfterPowerOn()
{
    // A Z9 powered on through the tag reads at once and then every refresh period.
    window->setRefreshIntervalMs(100);
    window->deviceInfo.productName = "KQ23Z9";
    window->deviceInfo.powerState = "0";
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    // Feeds in the result of the NFC power stage with code 0, which is what the window receives
    // once the power-on has gone through.
    window->onRecvConnectRet(CONNECT_STAGE_NFC_POWER, 0);
    // Exactly one read must go out at once, before the timer has had time to fire.
    QCOMPARE(spy.count(), 1);
    QVERIFY(window->refreshTimer->isActive());
    QCOMPARE(window->refreshTimer->interval(), 100);
    // At least two more reads come from the timer; every read is checked to be the same empty
    // read-status request.
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 3, 5000);
    for (const Request &r : requests(spy)) {
        QCOMPARE(r.type, int(ACCESS_READ_STATUS));
        QCOMPARE(r.list, QVariantList());
    }
    // The button now offers to power off, and does so.
    QCOMPARE(widget<QPushButton>(window.get(), "nfcStatusPower_btn")->text(), QString("Power Off"));
    spy.clear();
    click(window.get(), "nfcStatusPower_btn");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toList().value(0).toMap().value("powerOn"), QVariant(false));
    // Powering off also stops the timed refresh.
    QVERIFY(!window->refreshTimer->isActive());
}

void tst_StatusActions::timeSync_data()
{
    // Serial rows send the cached product name, empty or not. An accepted NFC dialog sends only
    // the password, and a closed dialog sends nothing.
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QVariantMap>("sent");
    QTest::newRow("serial before any record") << false << int(Dialog::None) << "" << QVariantMap{{"productName", ""}};
    QTest::newRow("serial") << false << int(Dialog::None) << "KQ2381" << QVariantMap{{"productName", "KQ2381"}};
    QTest::newRow("NFC accepted") << true << int(Dialog::Accept) << "ZV610" << QVariantMap{{"password", "654321"}};
    QTest::newRow("NFC closed") << true << int(Dialog::Close) << "ZV610" << QVariantMap();
}

void tst_StatusActions::timeSync()
{
    QFETCH(bool, nfc);
    QFETCH(int, dialog);
    QFETCH(QString, productName);
    QFETCH(QVariantMap, sent);
    window->isNfcLink = nfc;
    window->deviceInfo.productName = productName;
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    const auto answer = answerPassword(Dialog(dialog));
    click(window.get(), "nfcDeviceTimeSync_btn");
    // On NFC the password dialog records which button asked for it.
    if (nfc)
        QCOMPARE(window->passwordVerify->targetName, QString("nfcDeviceTimeSync_btn"));
    checkSent(spy, ACCESS_SYNC_TIME, sent);
}

void tst_StatusActions::power_data()
{
    // A power state of "0" means the device is off, so the button offers power-on and the request
    // carries powerOn true; "1" gives powerOn false.
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<QString>("powerState");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QVariantMap>("sent");
    QTest::newRow("serial, device off") << false << "0" << false << int(Dialog::None) << QVariantMap{{"powerOn", true}};
    QTest::newRow("serial, device on") << false << "1" << false << int(Dialog::None) << QVariantMap{{"powerOn", false}};
    // The translated texts hold no "On": the action still follows what the button offers.
    QTest::newRow("serial, Chinese, off") << false << "0" << true << int(Dialog::None)
                                          << QVariantMap{{"powerOn", true}};
    QTest::newRow("serial, Chinese, on") << false << "1" << true << int(Dialog::None)
                                         << QVariantMap{{"powerOn", false}};
    QTest::newRow("NFC, device off") << true << "0" << false << int(Dialog::Accept)
                                     << QVariantMap{{"powerOn", true}, {"password", "654321"}};
    QTest::newRow("NFC, Chinese, on") << true << "1" << true << int(Dialog::Accept)
                                      << QVariantMap{{"powerOn", false}, {"password", "654321"}};
    QTest::newRow("NFC, dialog closed") << true << "1" << false << int(Dialog::Close) << QVariantMap();
}

void tst_StatusActions::power()
{
    QFETCH(bool, nfc);
    QFETCH(QString, powerState);
    QFETCH(bool, chinese);
    QFETCH(int, dialog);
    QFETCH(QVariantMap, sent);
    // The translator lives on this stack frame, so it is removed straight after the click and
    // before any check can return. When it was never installed, removeTranslator only returns
    // false.
    ChineseTexts translator;
    if (chinese)
        QCoreApplication::installTranslator(&translator);
    window->isNfcLink = nfc;
    GET_DEVICE_INFO record;
    record.productName = "ZV610";
    record.pn = "CO2";
    record.powerState = powerState;
    // Renders the status record, and with it the power button's text in whichever language is
    // installed.
    window->receiveNFCStatus(record);
    QPushButton *button = widget<QPushButton>(window.get(), "nfcStatusPower_btn");
    if (chinese)
        QCOMPARE(button->text(), QString(powerState == "0" ? "开机" : "关机"));
    // The refresh is started here so the test can see the power click stop it.
    window->refreshTimer->start(15000);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    const auto answer = answerPassword(Dialog(dialog));
    click(window.get(), "nfcStatusPower_btn");
    QCoreApplication::removeTranslator(&translator);
    // Stopped before the password is asked, whatever the dialog's answer.
    QVERIFY(!window->refreshTimer->isActive());
    checkSent(spy, ACCESS_POWER, sent);
}

void tst_StatusActions::valves_data()
{
    // The valve values are the record's sensorValue19 and sensorValue20, "0" for closed and "1"
    // for open. The expected map adds num for the valve and value 1 to open or 0 to close.
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<QString>("valve1");
    QTest::addColumn<QString>("valve2");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QVariantMap>("sent");
    const QVariantMap name{{"productName", "VO741"}};
    // Takes the map by value and adds the valve fields. For example, with(name, 1, 1) gives the
    // product name plus num 1 and value 1, which opens valve 1.
    auto with = [](QVariantMap map, int num, int value) {
        map.insert("num", num);
        map.insert("value", value);
        return map;
    };
    QTest::newRow("serial, valve 1 closed opens") << false << "0" << "0" << false << "value1Status_btn"
                                                  << int(Dialog::None) << with(name, 1, 1);
    QTest::newRow("serial, valve 1 open closes") << false << "1" << "0" << false << "value1Status_btn"
                                                 << int(Dialog::None) << with(name, 1, 0);
    QTest::newRow("serial, valve 2") << false << "1" << "1" << false << "value2Status_btn" << int(Dialog::None)
                                     << with(name, 2, 0);
    // In Chinese the label never holds "Open": the valve's state still decides.
    QTest::newRow("serial, Chinese, open closes") << false << "1" << "0" << true << "value1Status_btn"
                                                  << int(Dialog::None) << with(name, 1, 0);
    QTest::newRow("NFC, valve 2 closed opens") << true << "0" << "0" << false << "value2Status_btn"
                                               << int(Dialog::Accept)
                                               << with(QVariantMap{{"password", "654321"}}, 2, 1);
    QTest::newRow("NFC, dialog closed") << true << "1" << "0" << false << "value1Status_btn" << int(Dialog::Close)
                                        << QVariantMap();
}

void tst_StatusActions::valves()
{
    QFETCH(bool, nfc);
    QFETCH(QString, valve1);
    QFETCH(QString, valve2);
    QFETCH(bool, chinese);
    QFETCH(QString, button);
    QFETCH(int, dialog);
    QFETCH(QVariantMap, sent);
    ChineseTexts translator;
    if (chinese)
        QCoreApplication::installTranslator(&translator);
    window->isNfcLink = nfc;
    window->deviceInfo.productName = "VO741";
    GET_DEVICE_INFO record;
    record.productName = "VO741";
    record.powerState = "1";
    record.sensorValue19 = valve1;
    record.sensorValue20 = valve2;
    // Draws both valve rows from the record alone, without the rest of the status rendering.
    window->renderValveRows(record);
    const QStringList before = valveTexts();
    // Valve 1 is open in the Chinese row, so its label must be the translated "Open".
    if (chinese)
        QCOMPARE(before.at(0), QString("打开"));
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    const auto answer = answerPassword(Dialog(dialog));
    click(window.get(), button);
    QCoreApplication::removeTranslator(&translator);
    if (nfc)
        QCOMPARE(window->passwordVerify->targetName, button);
    checkSent(spy, ACCESS_SWITCH_OUTPUT, sent);
    // Nothing changes before the device has taken the switch.
    QCOMPARE(valveTexts(), before);
}

// Replaces the window that init opened, connects it through the serial-port dialog, and waits for
// the connected text, for the frames of the first reads and for the overlay to close. A timed-out
// wait returns only from this helper, so callers have to check currentTestFailed afterwards.
void tst_StatusActions::connectWindow(SimDevice &device, const StatusProfile &profile)
{
    window = std::make_unique<zelkTool>();
    window->show();
    connectThroughSerialDialog(device.portPath());
    QLabel *serialStatus = widget<QLabel>(window.get(), "serialStatus_label");
    QTRY_COMPARE_WITH_TIMEOUT(serialStatus->text(), QString(" Serial port is connected."), 10000);
    // The login, the clock request's reads and the status read of the connection are through.
    QTRY_VERIFY_WITH_TIMEOUT(device.frameCount() >= 5 + profile.frames(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
}

// The record shows power on and valve 1 open; valve 2 has no value, so its row reads closed.
void tst_StatusActions::languageToggleKeepsActions()
{
    GET_DEVICE_INFO record;
    record.productName = "VO741";
    record.powerState = "1";
    record.sensorValue19 = "1";
    window->renderControllerStatus(record);
    window->renderValveRows(record);
    // The form's pass alone would put back "Power On", "Open" and an empty valve label.
    widget<QPushButton>(window.get(), "min_btn_2")->click();
    QCOMPARE(widget<QPushButton>(window.get(), "nfcStatusPower_btn")->text(), QString("Power Off"));
    QCOMPARE(widget<QLabel>(window.get(), "value1Status_label")->text(), QString("Open"));
    QCOMPARE(widget<QPushButton>(window.get(), "value1Status_btn")->text(), QString("Close"));
    QCOMPARE(widget<QLabel>(window.get(), "value2Status_label")->text(), QString("Close"));
    QCOMPARE(widget<QPushButton>(window.get(), "value2Status_btn")->text(), QString("Open"));
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    // The power button still acts on the device's state after the toggle and sends powerOn false.
    click(window.get(), "nfcStatusPower_btn");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toList().value(0).toMap().value("powerOn"), QVariant(false));
}

void tst_StatusActions::valveSwitchOnDevice_data()
{
    // A set status of 0 means the device takes the switch and the row shows the valve open. A
    // non-zero status means it refuses: the label stays empty, the button still offers Open, and a
    // failure message appears.
    QTest::addColumn<int>("setStatus");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("taken") << 0 << "Open" << "Close" << QString();
    QTest::newRow("refused") << 1 << "" << "Open" << "Set Output1 failed.";
}

void tst_StatusActions::valveSwitchOnDevice()
{
    QFETCH(int, setStatus);
    QFETCH(QString, label);
    QFETCH(QString, button);
    QFETCH(QString, message);
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    profile.install(device);
    // Makes the simulated device answer the switch request with the row's status.
    device.setSetStatus(0x10, uint8_t(setStatus));
    connectWindow(device, profile);
    // A failed connection ends the row here, since the checks below would only add noise.
    if (QTest::currentTestFailed())
        return;

    QStringList shown;
    // Collects the text of every message box and presses whichever OK button it shows, so an
    // unexpected message cannot block the test.
    DialogAutoAnswer<Message> answer([&shown](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    // The valve row is shown explicitly so the button is in a visible frame when it is clicked.
    widget(window.get(), "value1Status_frame")->show();
    // Clearing the log leaves only the frames that this click causes.
    device.clearLog();
    click(window.get(), "value1Status_btn");
    // Re-login, then the switch of output 1 to on.
    const QString switchOn = "7e050c00100101000000007e";
    QTRY_VERIFY_WITH_TIMEOUT(device.frames().contains(switchOn), 5000);
    // Only one frame may contain the switch frame's opening, so the switch must have gone out
    // exactly once.
    QCOMPARE(device.frames().filter("7e050c0010").size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    if (!message.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringList{message}, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window.get(), "value1Status_label")->text(), label, 5000);
    QCOMPARE(widget<QPushButton>(window.get(), "value1Status_btn")->text(), button);
    // The stored valve state follows the device's answer, not the click.
    QCOMPARE(window->valveOpen[0], setStatus == 0);
    if (message.isEmpty())
        QCOMPARE(shown, QStringList());
}

void tst_StatusActions::powerOnAnswerIgnored_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("refused") << int(SimDevice::Behaviour::Refuse);
    QTest::newRow("ignored") << int(SimDevice::Behaviour::Silent);
}

// Power on over serial: whatever the device answers, the connection goes on and the status
// page is read again, without a message.
void tst_StatusActions::powerOnAnswerIgnored()
{
    QFETCH(int, answer);
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    profile.install(device);
    connectWindow(device, profile);
    if (QTest::currentTestFailed())
        return;
    device.clearLog();
    // Emptied first, so that the wait below is for the record of the page's own read and not
    // the connection's.
    QLabel *model = widget<QLabel>(window.get(), "modelValue_label_2");
    model->clear();
    click(window.get(), "status_btn");
    // The page's own read is through before the device is told how to answer.
    QTRY_VERIFY_WITH_TIMEOUT(device.frameCount() >= 1 + profile.frames(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(model->text(), QString("KQ2381-A01"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 10000);
    // Emptied again so the final wait observes the re-read that follows the power step.
    model->clear();
    QStringList shown;
    // Any message that appears is recorded; the test requires that none does.
    DialogAutoAnswer<Message> messages([&shown](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    // Watches the worker's connect-stage results to see which stage the power step reports.
    QSignalSpy stages(window->worker, &wvpThread::retConnect);
    // Rewinding and reinstalling the profile lets the re-read after power-on get the profile's
    // answers from the start.
    profile.rewind();
    profile.install(device);
    // The queue is consumed in order: a default behaviour for the re-login first, then the row's
    // answer to the power frame.
    device.pushBehaviour(SimDevice::Behaviour()); // re-login
    SimDevice::Behaviour power;
    power.kind = SimDevice::Behaviour::Kind(answer);
    device.pushBehaviour(power);
    device.clearLog();
    // Sends the power-on request the way the button would, and shows the overlay by hand as the
    // button path does.
    emit window->accessDevice(ACCESS_POWER, QVariantList{QVariantMap{{"powerOn", true}}});
    window->onWaitingVisible(true);

    QTRY_VERIFY_WITH_TIMEOUT(!stages.isEmpty(), 10000);
    // The stage reports NFC power with code 0 whether the device refused or stayed silent.
    QCOMPARE(stages.first(), (QList<QVariant>{CONNECT_STAGE_NFC_POWER, 0}));
    // The frame after the re-login's must be the fixed power-on frame.
    QCOMPARE(device.frames().value(1), QStringLiteral("7e05070059017e"));
    // The device was on (power state 1): the page reads it again.
    QTRY_VERIFY_WITH_TIMEOUT(device.frameCount() >= 3 + profile.frames(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 10000);
    QCOMPARE(shown, QStringList());
    QCOMPARE(widget<QLabel>(window.get(), "serialStatus_label")->text(), QString(" Serial port is connected."));
    QVERIFY(widget<QLabel>(window.get(), "actionStatus")->text() != QLatin1String("Fail"));
    QVERIFY(!widget(window.get(), "status_frame")->isHidden());
    QCOMPARE(widget<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(model->text(), QString("KQ2381-A01"), 10000);
}

void tst_StatusActions::mainRoad()
{
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    // The rest of the test depends on the profile having loaded.
    QVERIFY(profile.isValid());
    profile.install(device);
    profile.writeConfig();
    connectWindow(device, profile);
    if (QTest::currentTestFailed())
        return;
    // The status reception has set the side menu up for the device.
    QTRY_VERIFY_WITH_TIMEOUT(!widget(window.get(), "status_frame")->isHidden(), 5000);

    // The page's own read gets the profile's answers from the start, and the page is checked
    // once its record is in (emptied first, as the connection's record filled it already).
    profile.rewind();
    profile.install(device);
    device.clearLog();
    widget<QLabel>(window.get(), "modelValue_label_2")->clear();
    click(window.get(), "status_btn");
    // The stack switches at once, before any answer comes back.
    QCOMPARE(widget<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(device.frameCount() >= 1 + profile.frames(), 10000);
    // Reads a label's text by object name.
    auto text = [this](const char *name) { return widget<QLabel>(window.get(), name)->text(); };
    QTRY_COMPARE_WITH_TIMEOUT(text("modelValue_label_2"), QString("KQ2381-A01"), 5000);
    QCOMPARE(widget<QStackedWidget>(window.get(), "status_stackedWidget")->currentIndex(), 1);
    QCOMPARE(text("pnValue_label_2"), QString("A01-E000-0001"));
    QCOMPARE(text("serialNumberValue_label_2"), QString("SN0001"));
    QCOMPARE(text("firmwareVer_label_2"), QString("01.04"));
    QCOMPARE(text("hardVer_label_2"), QString("1.1"));
    QCOMPARE(text("swver"), QString("01.04"));
    QCOMPARE(text("localTimeValue_label_2"), QString("2024-01-01 00:00:05 Monday"));
    QCOMPARE(text("nfcDeviceTime_label"), QString("2024-01-02 00:00:00"));
    QCOMPARE(text("rssiSnr_label"), QString("-85/-10"));
    QCOMPARE(text("joinStatus_label"), QString("Activate"));
    QCOMPARE(text("uplinkCounter_label"), QString("4294967295"));
    QCOMPARE(widget<QPushButton>(window.get(), "nfcStatusPower_btn")->text(), QString("Power Off"));

    // The refresh reads the device again and the page follows what it answers now. Nothing
    // starts the refresh for this model on a serial link; it is started as the power step does.
    profile.setAnswer("72", QJsonValue("t:SN0002"));
    profile.rewind();
    profile.install(device);
    window->setRefreshIntervalMs(200);
    device.clearLog();
    QTimer *refresh = window->refreshTimer;
    refresh->start(window->refreshIntervalMs);
    QTRY_COMPARE_WITH_TIMEOUT(text("serialNumberValue_label_2"), QString("SN0002"), 10000);
    // Stopped so the timer does not keep reading into cleanup.
    refresh->stop();
    QVERIFY(device.frames().contains("7e040600727e"));
    // Fields whose answers did not change keep their values through the refresh.
    QCOMPARE(text("modelValue_label_2"), QString("KQ2381-A01"));
}

QTEST_MAIN(tst_StatusActions)
#include "tst_status_actions.moc"
