/*
 * Tests the window's connection stage: which objects it parents, the data and validators of its
 * form widgets, how it reacts to each connect result and command error the worker reports, that
 * each signal is wired exactly once, the password retry after a refused NFC result, the status
 * line timer and translated result texts. Most tests call connectOnce, which makes a real first
 * Save on an empty port list and then parks the worker thread in a WorkerHold, so afterwards only
 * the test speaks for the worker. The test emits the worker's signals itself, and since the
 * emitting thread is the window's own, the window's slots run before emit returns and the results
 * can be checked right after. Requests the window sends to the worker are caught with a QSignalSpy
 * on accessDevice. cleanup releases the hold before destroying the window.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "BuiltCatalogue.h"
#include "DialogAutoAnswer.h"
#include "EmptyDelegate.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "ReceiverCount.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "TempAppDir.h"
#include "UnansweredDialogWatchdog.h"
#include "UpgradeWnd.h"
#include "WaitingWnd.h"
#include "wvpThread.h"
#include "WidgetByName.h"

#include <QComboBox>
#include <QDateTime>
#include <QSettings>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QValidator>
#include <QtTest>

#include <memory>

namespace {

// Holds the window's worker thread inside one event, so that the test alone speaks for the
// worker: queued requests wait, and nothing the real worker would report interferes.
class WorkerHold
{
public:
    // The worker thread must already be running its event loop, or the queued call never runs and
    // the constructor waits forever; connectOnce ensures this by waiting for the worker's first
    // report.
    explicit WorkerHold(QObject *worker)
    {
        // The functor captures copies of the shared pointers, so the semaphores outlive this
        // object until the worker thread has left the functor.
        auto in = entered;
        auto out = leave;
        QMetaObject::invokeMethod(worker, [in, out] {
            in->release();
            out->acquire();
        }, Qt::QueuedConnection);
        // Returns only once the worker thread is inside the functor, so from here on nothing else
        // queued to the worker runs.
        entered->acquire();
    }
    // Lets the functor finish; the worker then goes on with whatever was queued meanwhile.
    ~WorkerHold() { leave->release(); }

private:
    std::shared_ptr<QSemaphore> entered = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> leave = std::make_shared<QSemaphore>();
};

// Label styles the window uses: black for a successful connection, red for failures and a lost
// link.
const char black[] = "color: rgb(0, 0, 0);font-size:16px;font-family:'Arial'";
const char red[] = "color: rgb(255, 0, 0);font-size:16px;font-family:'Arial'";
const char lostLinkText[] = "The device is disconnected from the computer. Please reconnect.";

// Records the text of every message dialog, and the page shown at that moment, and closes it.
struct MessageLog
{
    // The page is recorded at the moment each dialog is up, so tests can check a message appears
    // before the window switches pages.
    explicit MessageLog(QStackedWidget *stack)
        : answer([this, stack](Message *m) {
              texts << DialogAnswer::labelText(m, "messageTips");
              pages << stack->currentIndex();
              // Presses whichever OK button is visible, the one of a tip or of a question.
              DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
          })
    {
    }
    QStringList texts;
    QList<int> pages;
    DialogAutoAnswer<Message> answer;
};

}

// A window whose NFC retry can re-run the slot of a button that asked for the password.
class RetryProbeWindow : public zelkTool
{
    Q_OBJECT
public:
    // Counts the slot's runs, which take the place of the real write action.
    int generalWrites = 0;
public slots:
    void on_nfcGeneralWrite_btn_clicked() { ++generalWrites; }
};

// Test suite for the connection stage; each test gets a fresh directory and, where it uses the
// member window, a held worker.
class tst_ZelkToolConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStageShape();
    void itemData_data();
    void itemData();
    void validators();
    void dialogShownOnLaterStarts();
    void connectResults_data();
    void connectResults();
    void wiredOnceAfterTwoSaves();
    void commandErrors_data();
    void commandErrors();
    void retryResetAsksAndSends_data();
    void retryResetAsksAndSends();
    void retryRerunsNamedButton();
    void retryClicksChannelFetch();
    void retryWithoutButtonClosesDialog();
    void newerStatusTextKeepsItsTime();
    void overlayFollowsWindow();
    void serialInfoButtonOpensDialog();
    void resultsInChinese();
    void defaultPasswordFromSettings();

private:
    // The window as after a first Save (the real worker reports the empty port as not
    // opened), with the worker held from then on.
    void connectOnce(zelkTool &window);
    void save(zelkTool &window, int type, const QString &password = QString());

    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<zelkTool> window;
    std::unique_ptr<WorkerHold> hold;
};

void tst_ZelkToolConnection::init()
{
    dir = std::make_unique<TempAppDir>();
    // No serial ports are listed, so the real worker finds no port to open on the first Save.
    setSerialPortLister([] { return QList<SerialPortEntry>(); });
}

void tst_ZelkToolConnection::cleanup()
{
    // The hold goes first: the window's teardown waits for the worker thread to finish, and a held
    // thread finishes only after the hold is released.
    hold.reset();
    window.reset();
    // Restores the normal lister so the stub does not leak into other tests.
    setSerialPortLister(nullptr);
    dir.reset();
}

// Type 0 is a serial connection and 1 an NFC one, as the linkType check in connectResults shows;
// the password defaults to empty.
void tst_ZelkToolConnection::save(zelkTool &w, int type, const QString &password)
{
    widget<QComboBox>(w.serialPortSetting, "type_cbx")->setCurrentIndex(type);
    widget<QLineEdit>(w.serialPortSetting, "loginPwd_lineedit")->setText(password);
    widget<QPushButton>(w.serialPortSetting, "save_btn")->click();
}

void tst_ZelkToolConnection::connectOnce(zelkTool &w)
{
    save(w, 0);
    // Waits for the real worker's answer on the empty port list, so that result has already
    // arrived and cannot reach the window after the hold starts.
    QTRY_COMPARE(widget<QLabel>(&w, "serialStatus_label")->text(), QStringLiteral("This serial port failed to open!"));
    hold = std::make_unique<WorkerHold>(w.worker);
}

void tst_ZelkToolConnection::secondStageShape()
{
    zelkTool w;
    // The serial-port dialog is the window's child, so that it stays over it.
    QCOMPARE(w.serialPortSetting->parent(), &w);
    // No parent: the three windows are top-level windows of their own (the destructor deletes
    // them), the worker and its thread live until the program ends.
    for (QObject *dialog : {static_cast<QObject *>(w.upgradeWnd),
                            static_cast<QObject *>(w.waitingWnd), static_cast<QObject *>(w.passwordVerify),
                            static_cast<QObject *>(w.workerThread), static_cast<QObject *>(w.worker)})
        QVERIFY(dialog && !dialog->parent());
    // These objects are the window's children and go with it.
    for (QObject *owned : {static_cast<QObject *>(w.networkManager), static_cast<QObject *>(w.emptyDelegate),
                           static_cast<QObject *>(w.refreshTimer), static_cast<QObject *>(w.dtuExitTimer)})
        QCOMPARE(owned->parent(), &w);
    // The worker has been moved to its thread already, although the thread is not started.
    QCOMPARE(w.worker->thread(), w.workerThread);
    QVERIFY(!w.workerThread->isRunning());
    QVERIFY(!w.refreshTimer->isActive());
    QVERIFY(!w.dtuExitTimer->isActive());
    QVERIFY(!widget(&w, "serialInfobtn")->isHidden());
    for (const char *name : {"reconnect_frame", "loraApply_btn", "azureMode_frame", "mudbusAzureMode_frame"})
        QVERIFY2(widget(&w, name)->isHidden(), name);
    for (const char *name : {"pinNum_lineEdit", "oldPwd_lineEdit", "mudbusReNewPwd_lineedit"})
        QCOMPARE(widget(&w, name)->contextMenuPolicy(), Qt::NoContextMenu);
    // The bridge box shows and hides its port row.
    QWidget *bridgeFrame = widget(&w, "rs485BridgePort_frame");
    QAbstractButton *bridge = widget<QAbstractButton>(&w, "rs485Bridge_cb");
    // Unchecking first makes the next click check the box, which must show the port row because
    // clicked(bool) drives setVisible.
    bridge->setChecked(false);
    bridge->click();
    QVERIFY(!bridgeFrame->isHidden());
    bridge->click();
    QVERIFY(bridgeFrame->isHidden());
    // The records cross threads by their own names.
    for (const char *type : {"uint16_t", "GET_DEVICE_INFO", "GET_LORA_STATUS_INFO", "GET_DEVICE_SETTING_INFO", "SerialInfo"})
        QVERIFY2(QMetaType::type(type) != QMetaType::UnknownType, type);
}

void tst_ZelkToolConnection::itemData_data()
{
    // Each row gives the data of every item in order, and the item count must match exactly.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariantList>("data");
    QTest::newRow("sms coding") << QByteArray("smsCodeType_cbx") << QVariantList{0, 4, 8};
    QTest::newRow("application mode") << QByteArray("applicationMode_cbx") << QVariantList{1, 0};
    QTest::newRow("content format") << QByteArray("contentFormat_cbx") << QVariantList{0, 1};
    QTest::newRow("command time unit") << QByteArray("continueTime_cbx") << QVariantList{1000, 1, 60000};
    QTest::newRow("action time unit") << QByteArray("lowLevelSec3_cbx") << QVariantList{1000, 1, 60000};
    QTest::newRow("trigger") << QByteArray("if_cbx") << QVariantList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    QTest::newRow("action") << QByteArray("then3_cbx") << QVariantList{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("output level") << QByteArray("level2_cbx")
                                  << QVariantList{"will be activate ", "will be de-activate ", "will change state",
                                                  "will follow the input to change"};
    QTest::newRow("rs485 stop bits") << QByteArray("rs485Stopbit_cbx") << QVariantList{"1", "2"};
    QTest::newRow("rs232 parity") << QByteArray("rs232Parity_cbx") << QVariantList{"0", "1", "2"};
    QTest::newRow("rs232 protocol") << QByteArray("rs232Protocol_cbx") << QVariantList{0, 1, 2, 3};
    QTest::newRow("modbus trigger") << QByteArray("mudbusStatus_cbx") << QVariantList{0, 1, 2, 3, 4};
}

void tst_ZelkToolConnection::itemData()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariantList, data);
    zelkTool w;
    QComboBox *combo = widget<QComboBox>(&w, name.constData());
    QCOMPARE(combo->count(), data.size());
    for (int i = 0; i < data.size(); ++i)
        QCOMPARE(combo->itemData(i, Qt::UserRole), data.at(i));
}

void tst_ZelkToolConnection::validators()
{
    zelkTool w;
    // What a validator lets through: digits, free text without the breaking characters,
    // APN names, passwords, phone numbers.
    struct Case { const char *edit; const char *text; bool accepted; };
    // Each case states whether the full text must be Acceptable; an Intermediate result counts as
    // not accepted.
    const Case cases[] = {{"brokerPort_lineEdit", "1883", true},    {"brokerPort_lineEdit", "18a3", false},
                          {"brokerAddr_lineEdit", "a.b-c:1", true}, {"brokerAddr_lineEdit", "a{b", false},
                          {"description_lineEdit", "say \"hi\"", false},
                          {"apn_lineEdit", "internet.t-mobile", true}, {"apn_lineEdit", "net_1", false},
                          {"oldPwd_lineEdit", "Ab12!x", true},      {"oldPwd_lineEdit", "ab 12", false},
                          {"newPwd_lineEdit", "ab-12", false},      {"reNewPwd_lineEdit", "ab\u4e2d", false},
                          {"deviceName_lineEdit", "Tank 4", true},  {"deviceName_lineEdit", "Tank-4", false},
                          {"pinNum_lineEdit", "1234", true},        {"pinNum_lineEdit", "12.4", false},
                          {"controlCenterNum1", "+8613800", true},  {"reportNumber6", "138-00", false},
                          {"cloudReportInterval_lineedit", "60", true}};
    for (const Case &c : cases) {
        QLineEdit *edit = widget<QLineEdit>(&w, c.edit);
        QVERIFY2(edit->validator(), c.edit);
        QString text = QString::fromUtf8(c.text);
        int pos = 0;
        // pos is required by validate but not checked here.
        const bool accepted = edit->validator()->validate(text, pos) == QValidator::Acceptable;
        QVERIFY2(accepted == c.accepted, qPrintable(QStringLiteral("%1: %2").arg(c.edit, text)));
    }
}

void tst_ZelkToolConnection::dialogShownOnLaterStarts()
{
    {
        // A first start, with no config file, does not open the dialog.
        zelkTool first;
        QVERIFY(!first.serialPortSetting->isVisible());
    }
    setSerialPortLister([] {
        return QList<SerialPortEntry>{{"ttyS4", "/dev/ttyS4", "maker"}, {"ttyS1", "/dev/ttyS1", "maker"}};
    });
    // The temporary QSettings is destroyed at the end of this statement, which writes the file
    // before the window reads it.
    QSettings(dir->configFile(), QSettings::IniFormat).setValue("SerialPortInfo/portName", "ttyS4");
    zelkTool later;
    // Not before the window: shown first, it would end up under it.
    SerialPortSetting *dialog = later.serialPortSetting;
    QVERIFY(!dialog->isVisible());
    later.show();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), &later);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog));
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    // Both listed ports appear, and the stored one is preselected.
    QCOMPARE(ports->count(), 2);
    QCOMPARE(ports->currentText(), QStringLiteral("ttyS4"));
    // Escape closes it and the window is usable: its button opens the dialog again.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QTest::mouseClick(widget<QPushButton>(&later, "serialInfobtn"), Qt::LeftButton);
    QTRY_VERIFY(dialog->isVisible());
    dialog->hide();
}

void tst_ZelkToolConnection::connectResults_data()
{
    // ret is the connect stage and ok its result code; page is the stack index before the report;
    // label is the expected serial label and labelStyle its style; messages are the dialogs shown;
    // overlay, status, dtuExit and requests describe the window after the report; pendingBefore
    // and pending are closeWaitPending before and after.
    QTest::addColumn<int>("ret");
    QTest::addColumn<int>("ok");
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("powerState");
    QTest::addColumn<QString>("label");       // "-" unchanged
    QTest::addColumn<QString>("labelStyle");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("refresh");         // interval of the running refresh timer, 0 stopped
    QTest::addColumn<bool>("dtuExit");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<bool>("pendingBefore");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("extra");          // stage 3: hint cleared; stage 5: device shown as on

    const QString none;
    const QStringList noMessage;
    const QString fail = QStringLiteral("Fail");
    const QString nfcHint = QStringLiteral("Please put the NFC antenna close to the NFC reader.");
    const QString reader = QStringLiteral("Unable to activate NFC card reader");
    // A port opened over serial shows Success and keeps the 60 second refresh, without sending
    // requests.
    QTest::newRow("port open, serial") << 0 << 0 << false << 0 << none << none << "-" << none << noMessage
                                       << true << "Success" << 60000 << true << QList<int>{} << false << false << false;
    QTest::newRow("port open, nfc") << 0 << 0 << true << 0 << none << none << "-" << none << noMessage
                                    << true << none << 60000 << true << QList<int>{} << false << false << false;
    QTest::newRow("port not opened") << 0 << 6 << false << 0 << none << none << "This serial port failed to open!" << red
                                     << noMessage << false << fail << 0 << false << QList<int>{} << false << false << false;
    // A serial login sends a time sync and then a status read, and leaves a close wait pending.
    QTest::newRow("login, serial") << 1 << 0 << false << 0 << none << none << " Serial port is connected." << black
                                   << noMessage << true << none << 60000 << true
                                   << QList<int>{ACCESS_SYNC_TIME, ACCESS_READ_STATUS} << false << true << false;
    QTest::newRow("login, nfc") << 1 << 0 << true << 0 << none << none << "-" << none << noMessage << true << none
                                << 60000 << true << QList<int>{ACCESS_READ_STATUS} << false << false << false;
    QTest::newRow("wrong password") << 1 << 1 << false << 0 << none << none
                                    << "The password is wrong. Please enter it again." << red << noMessage << false
                                    << fail << 0 << false << QList<int>{} << false << false << false;
    QTest::newRow("login failed") << 1 << 6 << false << 0 << none << none
                                  << "Device failed to connected.Please ensure that the device is on." << red
                                  << noMessage << false << fail << 0 << false << QList<int>{} << false << false << false;
    QTest::newRow("login failed, nfc") << 1 << 1 << true << 0 << none << none
                                       << "Please Approach an Corvanet Sensor With NFC Tag" << red << noMessage
                                       << false << fail << 0 << false << QList<int>{} << false << false << false;
    QTest::newRow("reader on") << 2 << 0 << true << 0 << none << none << "-" << none << noMessage << true << none
                               << 60000 << true << QList<int>{} << false << false << false;
    QTest::newRow("reader off, serial page") << 2 << 1 << true << 0 << none << none << reader << red << noMessage
                                             << false << fail << 0 << false << QList<int>{} << false << false << false;
    // Off the serial page the same failure text appears as a dialog instead of in the label.
    QTest::newRow("reader off, other page") << 2 << 1 << true << 1 << none << none << "-" << none
                                            << QStringList{reader} << false << fail << 0 << false << QList<int>{}
                                            << false << false << false;
    QTest::newRow("tag found") << 3 << 0 << true << 0 << none << none << "-" << none << noMessage << true << none
                               << 60000 << true << QList<int>{} << false << false << true;
    QTest::newRow("no tag, serial page") << 3 << 1 << true << 0 << none << none << nfcHint << red << noMessage
                                         << false << fail << 0 << false << QList<int>{} << false << false << false;
    QTest::newRow("no tag, other page") << 3 << 1 << true << 1 << none << none << "-" << none << QStringList{nfcHint}
                                        << false << fail << 0 << false << QList<int>{} << false << false << false;
    QTest::newRow("image read") << 4 << 0 << true << 0 << none << none << " NFC is connected." << black << noMessage
                                << true << "Success" << 60000 << true << QList<int>{} << false << true << false;
    QTest::newRow("image failed, serial page")
        << 4 << 1 << true << 0 << none << none << " Failed to acquire device information, please try again." << red
        << noMessage << false << fail << 0 << false << QList<int>{} << true << false << false;
    QTest::newRow("image failed, other page")
        << 4 << 1 << true << 1 << none << none << "-" << none
        << QStringList{"Failed to acquire device information, please try again."} << false << fail << 0 << false
        << QList<int>{} << true << false << false;
    // A powered-on device keeps the overlay and sends two status reads; the off row below hides
    // the overlay, sends one read and shortens the refresh to 15 seconds.
    QTest::newRow("power done, Z9 on") << 5 << 0 << true << 0 << "KQ23Z9" << "1" << "-" << none << noMessage << true
                                       << none << 60000 << true << QList<int>{ACCESS_READ_STATUS, ACCESS_READ_STATUS}
                                       << false << true << false;
    QTest::newRow("power done, Y6 off") << 5 << 0 << true << 0 << "KQ23Y6" << "0" << "-" << none << noMessage << false
                                        << none << 15000 << true << QList<int>{ACCESS_READ_STATUS} << false << true
                                        << true;
    QTest::newRow("power done, other on") << 5 << 0 << true << 0 << "JH830" << "1" << "-" << none << noMessage
                                          << true << none << 60000 << true << QList<int>{ACCESS_READ_STATUS} << false
                                          << true << false;
    // With the device off and a product name outside the special cases, no request is sent and the
    // 60 second interval stays.
    QTest::newRow("power done, other off") << 5 << 0 << true << 0 << "JH830" << "0" << "-" << none << noMessage
                                           << false << none << 60000 << true << QList<int>{} << false << true << true;
    QTest::newRow("power failed") << 5 << 2 << true << 0 << none << none << "-" << none << noMessage << false << fail
                                  << 0 << false << QList<int>{} << true << false << false;
    // Stages past the power stage only update the pending flag and the overlay.
    QTest::newRow("later stage done") << 6 << 0 << false << 0 << none << none << "-" << none << noMessage << true
                                      << none << 60000 << true << QList<int>{} << true << true << false;
    QTest::newRow("later stage failed") << 9 << 1 << false << 0 << none << none << "-" << none << noMessage << false
                                        << fail << 0 << false << QList<int>{} << true << true << false;
}

void tst_ZelkToolConnection::connectResults()
{
    QFETCH(int, ret);
    QFETCH(int, ok);
    QFETCH(bool, nfc);
    QFETCH(int, page);
    QFETCH(QString, productName);
    QFETCH(QString, powerState);
    QFETCH(QString, label);
    QFETCH(QString, labelStyle);
    QFETCH(QStringList, messages);
    QFETCH(bool, overlay);
    QFETCH(QString, status);
    QFETCH(int, refresh);
    QFETCH(bool, dtuExit);
    QFETCH(QList<int>, requests);
    QFETCH(bool, pendingBefore);
    QFETCH(bool, pending);
    QFETCH(bool, extra);

    window = std::make_unique<zelkTool>();
    zelkTool &w = *window;
    connectOnce(w);
    // The second Save starts a new connection with a password, and the window shows the overlay
    // while it waits.
    save(w, nfc ? 1 : 0, QStringLiteral("123456"));
    QCOMPARE(w.linkType, nfc ? 1 : 0);
    QCOMPARE(w.waitingWnd->isVisible(), true);

    QStackedWidget *stack = widget<QStackedWidget>(&w, "stackedWidget");
    stack->setCurrentIndex(page);
    QLabel *status_ = widget<QLabel>(&w, "actionStatus");
    // The fields are set to marker values, so a check of each can tell whether the report changed
    // it.
    status_->clear();
    QLabel *serialLabel = widget<QLabel>(&w, "serialStatus_label");
    serialLabel->setText("-");
    serialLabel->setStyleSheet(QString());
    widget<QLabel>(&w, "templateModelHint_label")->setText("hint");
    widget<QPushButton>(&w, "nfcStatusPower_btn")->setText("x");
    widget<QLabel>(&w, "nfcDevStatus_label")->setText("x");
    widget(&w, "serialInfobtn")->setEnabled(false);
    // Both timers are started beforehand, so afterwards an active timer means it was kept or
    // restarted and an inactive one means the report stopped it.
    w.refreshTimer->start(60000);
    w.dtuExitTimer->start(60000);
    w.closeWaitPending = pendingBefore;
    w.deviceInfo.productName = productName;
    w.deviceInfo.powerState = powerState;

    MessageLog log(stack);
    QSignalSpy sent(&w, &zelkTool::accessDevice);
    // Emitted from the window's own thread, an auto connection calls the window's slot at once, so
    // the checks below see its full effect.
    emit w.worker->retConnect(ret, ok);

    QCOMPARE(serialLabel->text(), label);
    if (label != QLatin1String("-"))
        QCOMPARE(serialLabel->styleSheet(), labelStyle);
    QCOMPARE(log.texts, messages);
    QCOMPARE(w.waitingWnd->isVisible(), overlay);
    QCOMPARE(status_->text(), status);
    QCOMPARE(w.refreshTimer->isActive(), refresh != 0);
    if (refresh)
        QCOMPARE(w.refreshTimer->interval(), refresh);
    QCOMPARE(w.dtuExitTimer->isActive(), dtuExit);
    QList<int> types;
    for (const QList<QVariant> &request : sent) {
        types << request.at(0).toInt();
        // Every request in these rows carries an empty argument list.
        QCOMPARE(request.at(1).toList(), QVariantList());
    }
    QCOMPARE(types, requests);
    QCOMPARE(w.closeWaitPending, pending);
    // The serial information button is enabled again whatever the result.
    QVERIFY(widget(&w, "serialInfobtn")->isEnabled());
    if (ret == 3)
        QCOMPARE(widget<QLabel>(&w, "templateModelHint_label")->text().isEmpty(), extra);
    if (ret == 5) {
        QCOMPARE(widget<QPushButton>(&w, "nfcStatusPower_btn")->text() == QLatin1String("Power Off"), extra);
        QCOMPARE(widget<QLabel>(&w, "nfcDevStatus_label")->text() == QLatin1String("On"), extra);
    }
    // A failed login ends the connection: its answers no longer reach the window.
    const bool ended = ret == 1 && ok != 0;
    // A count of zero means the window disconnected from retConnect; one means the single
    // connection is still there.
    QCOMPARE(ReceiverCount::of(w.worker, SIGNAL(retConnect(int,int))), ended ? 0 : 1);
}

namespace {

// The window's connections by name: those of construction, then those of one connection.
struct Wire
{
    const char *sender;
    const char *signal;
    const char *receiver;
    const char *slot;
};

// Lists every connection the window is expected to have once a connection has been made, each to
// be found exactly once.
QList<Wire> specifiedWiring()
{
    QList<Wire> wires = {
        {"networkManager", SIGNAL(finished(QNetworkReply*)), "window", SLOT(onProcessFinished(QNetworkReply*))},
        {"serialPortSetting", SIGNAL(sendSerialInfo(SerialInfo)), "window", SLOT(onSerialInfoSaveClicked(SerialInfo))},
        {"waitingWnd", SIGNAL(mouseClickChanged(QPoint)), "window", SLOT(onWaitingPosChanged(QPoint))},
        {"ifContain_textedit", SIGNAL(textChanged()), "window", SLOT(onTextEditTextChanged())},
        {"thenContent1_textedit", SIGNAL(textChanged()), "window", SLOT(onTextEditTextChanged())},
        {"thenContent2_textedit", SIGNAL(textChanged()), "window", SLOT(onTextEditTextChanged())},
        {"thenContent3_textedit", SIGNAL(textChanged()), "window", SLOT(onTextEditTextChanged())},
        {"refreshTimer", SIGNAL(timeout()), "window", SLOT(onRefreshStatusPage())},
        {"dtuExitTimer", SIGNAL(timeout()), "window", SLOT(onRs232DTUExitSlot())},
        {"rs485Bridge_cb", SIGNAL(clicked(bool)), "rs485BridgePort_frame", SLOT(setVisible(bool))},
    };
    static const char *const certificateButtons[] = {"CASelectFile_btn",     "CAImportFile_btn",     "CADelFile_btn",
                                                     "CliCerSelectFile_btn", "CliCerImportFile_btn", "CliCerDelFile_btn",
                                                     "CliKeySelectFile_btn", "CliKeyImportFile_btn", "CliKeyDelFile_btn"};
    static const char *const certificateSlots[] = {
        SLOT(on_awsCASelectFile_btn_clicked()),     SLOT(on_awsCAImportFile_btn_clicked()),
        SLOT(on_awsCADelFile_btn_clicked()),        SLOT(on_awsCliCerSelectFile_btn_clicked()),
        SLOT(on_awsCliCerImportFile_btn_clicked()), SLOT(on_awsCliCerDelFile_btn_clicked()),
        SLOT(on_awsCliKeySelectFile_btn_clicked()), SLOT(on_awsCliKeyImportFile_btn_clicked()),
        SLOT(on_awsCliKeyDelFile_btn_clicked())};
    // Wire keeps raw pointers, so the composed names live in a static list that outlasts the
    // returned wires.
    static QList<QByteArray> names;   // the senders' names outlive the list
    // Three rows of nine certificate buttons give 27 wires, each button name prefixed by its row
    // and all rows sharing the same nine slots.
    for (const char *row : {"mudbusAws", "mqttTls", "mudbusMqttTls"})
        for (int i = 0; i < 9; ++i) {
            names << QByteArray(row) + certificateButtons[i];
            wires.append({names.last().constData(), SIGNAL(clicked(bool)), "window", certificateSlots[i]});
        }
    // The boxes channel0_cb to channel7_cb all go to one slot.
    for (int i = 0; i < 8; ++i) {
        names << QByteArray("channel") + QByteArray::number(i) + "_cb";
        wires.append({names.last().constData(), SIGNAL(clicked(bool)), "window", SLOT(onCheckChannelAllClicked())});
    }
    wires += QList<Wire>{
        {"window", SIGNAL(accessDevice(int,QVariantList)), "worker", SLOT(getInfo(int,QVariantList))},
        {"worker", SIGNAL(getDevCommand(QVariantList)), "window", SLOT(onRecvDeviceCommand(QVariantList))},
        {"worker", SIGNAL(getDevStatus(GET_DEVICE_INFO)), "window", SLOT(onRecvDeviceStatus(GET_DEVICE_INFO))},
        {"worker", SIGNAL(getApplicationStatus(GET_APPLICATION_INFO)), "window",
         SLOT(onRecvApplicatonStatus(GET_APPLICATION_INFO))},
        {"worker", SIGNAL(getGengeralStatus(GET_GENGERAL_INFO)), "window", SLOT(onRecvGengeralStatus(GET_GENGERAL_INFO))},
        {"worker", SIGNAL(getLoraGengeralStatus(GET_LORA_GENGERAL_INFO)), "window",
         SLOT(onRecvLoraGengeralStatus(GET_LORA_GENGERAL_INFO))},
        {"worker", SIGNAL(getMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO)), "window",
         SLOT(onRecvMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO))},
        {"worker", SIGNAL(getMudbusChannelStatus(GET_CHANNEL_MUDBUS)), "window",
         SLOT(onRecvMudbusChannelStatus(GET_CHANNEL_MUDBUS))},
        {"worker", SIGNAL(getZ9GengeralStatus(GET_Z9_GENGERAL_INFO)), "window",
         SLOT(onRecvZ9GengeralStatus(GET_Z9_GENGERAL_INFO))},
        {"worker", SIGNAL(getDeviceSettingStatus(GET_DEVICE_SETTING_INFO)), "window",
         SLOT(onRecvDeviceSettingStatus(GET_DEVICE_SETTING_INFO))},
        {"worker", SIGNAL(commandError(int,int,QString)), "window", SLOT(onCommandError(int,int,QString))},
        {"worker", SIGNAL(upgradeProgress(int)), "window", SLOT(onUpgradePregressChanged(int))},
        {"worker", SIGNAL(retConnect(int,int)), "window", SLOT(onRecvConnectRet(int,int))},
        {"worker", SIGNAL(waitingVisible(bool)), "window", SLOT(onWaitingVisible(bool))},
        {"worker", SIGNAL(sendSmsTxt(QString)), "window", SLOT(onGetSmsTxt(QString))},
        {"worker", SIGNAL(outputSwitched(int,int)), "window", SLOT(onOutputSwitched(int,int))},
        {"workerThread", SIGNAL(finished()), "worker", SLOT(deleteLater())},
        {"window", SIGNAL(deviceType(SerialInfo)), "worker", SLOT(connectToDevice(SerialInfo))},
        {"workerThread", SIGNAL(started()), "worker", SLOT(threadStart())},
    };
    return wires;
}

QByteArray normalized(const char *method)
{
    // Skips the code character that the SIGNAL and SLOT macros put in front, so SIGNAL(timeout()),
    // stored as 2timeout(), becomes timeout().
    return QMetaObject::normalizedSignature(method + 1);
}

} // namespace

void tst_ZelkToolConnection::wiredOnceAfterTwoSaves()
{
    // Two Saves on one window must not double any connection.
    window = std::make_unique<zelkTool>();
    zelkTool &w = *window;
    connectOnce(w);
    save(w, 0, QStringLiteral("123456"));

    // One report, one dialog.
    MessageLog log(widget<QStackedWidget>(&w, "stackedWidget"));
    // A doubled connection would run the slot twice and log two dialogs.
    emit w.worker->commandError(1, CMD_ERROR_PASSWORD, QString());
    QCOMPARE(log.texts, QStringList{"Password Error"});
    // One request from the window arrives once at the worker.
    QSignalSpy sent(&w, &zelkTool::accessDevice);
    QCOMPARE(ReceiverCount::of(&w, SIGNAL(accessDevice(int,QVariantList))), 2);   // the worker and the spy

    // Each connection, by name: the window has the slot, and it is connected exactly once.
    const QHash<QByteArray, QObject *> objects = {
        {"window", &w},           {"worker", w.worker},         {"workerThread", w.workerThread},
        {"networkManager", w.networkManager}, {"serialPortSetting", w.serialPortSetting},
        {"waitingWnd", w.waitingWnd}, {"refreshTimer", w.refreshTimer}, {"dtuExitTimer", w.dtuExitTimer}};
    // Names in the table map to members; any other name is looked up as a child by object name.
    const auto object = [&](const char *name) {
        QObject *o = objects.value(name);
        return o ? o : w.findChild<QObject *>(QLatin1String(name));
    };
    for (const Wire &wire : specifiedWiring()) {
        const QString row = QString("%1 %2 -> %3").arg(wire.sender, wire.signal + 1, wire.slot + 1);
        QObject *sender = object(wire.sender);
        QObject *receiver = object(wire.receiver);
        QVERIFY2(sender && receiver, qPrintable(row));
        QVERIFY2(sender->metaObject()->indexOfSignal(normalized(wire.signal)) >= 0, qPrintable(row));
        QVERIFY2(receiver->metaObject()->indexOfMethod(normalized(wire.slot)) >= 0, qPrintable(row));
        const int before = ReceiverCount::of(sender, wire.signal);
        // Disconnecting without a slot removes every connection from this signal to this receiver,
        // so a drop of exactly one proves there was exactly one.
        QVERIFY2(QObject::disconnect(sender, wire.signal, receiver, nullptr), qPrintable(row));
        QCOMPARE(ReceiverCount::of(sender, wire.signal), before - 1);
    }
}

void tst_ZelkToolConnection::commandErrors_data()
{
    // ret is the result code, type the command that failed and desc its description; lostLink says
    // whether the window treats the link as gone, upgradeOpen whether the upgrade window stays up,
    // status the text of the status line.
    QTest::addColumn<int>("ret");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("lostLink");
    QTest::addColumn<bool>("upgradeOpen");
    QTest::addColumn<QString>("status");

    const QStringList none;
    // A write with a negative code shows the message but leaves the status line empty; the same
    // write with a positive code also shows Failed.
    QTest::newRow("command write") << -1 << 0 << "3" << QStringList{"ID 3 fail to set command."} << false << true << "";
    QTest::newRow("command write, positive") << 2 << 0 << "3" << QStringList{"ID 3 fail to set command."} << false
                                             << true << "Failed";
    QTest::newRow("commands read") << 1 << 1 << "" << QStringList{"Read command failed."} << true << false << "Failed";
    QTest::newRow("device gone") << 6 << 2 << "" << QStringList{"Device failed to connected."} << true << false
                                 << "Failed";
    QTest::newRow("disconnected") << -1 << 3 << "" << none << true << false << "";
    QTest::newRow("set item") << 1 << 4 << "APN" << QStringList{"Set APN failed."} << false << true << "Failed";
    QTest::newRow("password") << 1 << 5 << "" << QStringList{"Password Error"} << false << true << "Failed";
    QTest::newRow("read item") << 1 << 6 << "APN" << QStringList{"Read APN failed."} << false << true << "Failed";
    QTest::newRow("set application") << 1 << 7 << "" << QStringList{"Set Application failed."} << false << true
                                     << "Failed";
    QTest::newRow("read application") << 1 << 8 << "" << QStringList{"Failed to read."} << false << true << "Failed";
    QTest::newRow("set channel") << 1 << 9 << "Write channel" << QStringList{"Write channel failed."} << false << true
                                 << "Failed";
    QTest::newRow("read channel") << 1 << 10 << "Fetch" << QStringList{"Fetch failed."} << false << true << "Failed";
    QTest::newRow("status read") << -1 << 11 << "" << none << true << false << "";
    QTest::newRow("certificate") << 1 << 12 << "Import CA" << QStringList{"Import CA failed."} << false << true
                                 << "Failed";
    QTest::newRow("read") << 1 << 13 << "" << QStringList{"Failed to read."} << false << true << "Failed";
    QTest::newRow("nfc write done") << 0 << 14 << "" << none << false << true << "";
    QTest::newRow("nfc write failed") << 1 << 14 << "" << QStringList{"Failed to write."} << false << true << "Failed";
    // A refused NFC password gives no message, closes the upgrade window and starts the password
    // retry tested further down.
    QTest::newRow("nfc password refused") << 3 << 14 << "" << none << false << false << "Failed";
    QTest::newRow("nfc write, described") << 9 << 14 << "Tag moved away" << QStringList{"Tag moved away"} << false
                                          << true << "Failed";
    QTest::newRow("nfc write, other") << 5 << 14 << "x" << none << false << true << "Failed";
    QTest::newRow("time sync done") << 0 << 15 << "" << none << false << true << "";
    QTest::newRow("time sync refused") << 3 << 15 << "" << none << false << false << "Failed";
    QTest::newRow("time sync failed") << 2 << 15 << ""
                                      << QStringList{"Time sync failed. Please put the NFC antenna close to the NFC reader."}
                                      << false << true << "Failed";
    // Types outside the handled range show no message; only a non-zero code shows Failed.
    QTest::newRow("type above range") << 1 << 16 << "x" << none << false << true << "Failed";
    QTest::newRow("type below range") << 0 << -1 << "x" << none << false << true << "";
}

void tst_ZelkToolConnection::commandErrors()
{
    QFETCH(int, ret);
    QFETCH(int, type);
    QFETCH(QString, desc);
    QFETCH(QStringList, messages);
    QFETCH(bool, lostLink);
    QFETCH(bool, upgradeOpen);
    QFETCH(QString, status);

    window = std::make_unique<zelkTool>();
    zelkTool &w = *window;
    connectOnce(w);
    // This password becomes the connection's, which a successful NFC write hands to the password
    // dialog.
    save(w, 0, QStringLiteral("246801"));
    QStackedWidget *stack = widget<QStackedWidget>(&w, "stackedWidget");
    stack->setCurrentIndex(1);
    QLabel *serialLabel = widget<QLabel>(&w, "serialStatus_label");
    serialLabel->setText("-");
    widget<QLabel>(&w, "actionStatus")->clear();
    widget<QLabel>(&w, "nfcDeviceTime_label")->clear();
    // Shown beforehand, so the test can see which errors close it.
    w.upgradeWnd->show();
    w.refreshTimer->start(60000);
    // A different value, so the check at the end tells whether the dialog received the
    // connection's password.
    w.passwordVerify->setPassword(QStringLiteral("000000"));
    QVERIFY(w.waitingWnd->isVisible());

    MessageLog log(stack);
    // One second earlier, so a time shown with seconds precision is not judged too early.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    emit w.worker->commandError(ret, type, desc);

    QCOMPARE(log.texts, messages);
    // A message comes before the window leaves the page it is on.
    for (int page : qAsConst(log.pages))
        QCOMPARE(page, 1);
    // Every error hides the overlay.
    QVERIFY(!w.waitingWnd->isVisible());
    QCOMPARE(widget<QLabel>(&w, "actionStatus")->text(), status);
    QCOMPARE(w.upgradeWnd->isVisible(), upgradeOpen);
    QCOMPARE(widget(&w, "serialInfobtn")->isHidden(), lostLink);
    QCOMPARE(widget(&w, "reconnect_frame")->isHidden(), !lostLink);
    // A lost link disconnects the window from further errors.
    QCOMPARE(ReceiverCount::of(w.worker, SIGNAL(commandError(int,int,QString))), lostLink ? 0 : 1);
    if (lostLink) {
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(serialLabel->text(), QString::fromLatin1(lostLinkText));
        QCOMPARE(serialLabel->styleSheet(), QString::fromLatin1(red));
        for (const char *entry : {"status_frame", "general_frame", "deviceSettings_frame"})
            QVERIFY2(widget(&w, entry)->isHidden(), entry);
        // A lost link keeps the refresh timer running, except when the failed command was the
        // status read itself.
        QCOMPARE(w.refreshTimer->isActive(), type != CMD_ERROR_READ_STATUS);
    } else {
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(serialLabel->text(), QStringLiteral("-"));
    }
    const QString sideStyle = QStringLiteral("color: rgb(255, 255, 255);border:0px;");
    // The sidebar entries take the white-text style only for a failed device connect.
    for (const char *entry : {"application_frame", "setting_frame", "status_frame", "upgrade_frame", "general_frame",
                              "channel_frame"})
        QCOMPARE(widget(&w, entry)->styleSheet() == sideStyle, type == CMD_ERROR_DEVICE_CONNECT);
    // An NFC write that went through gives the password dialog the connection's password.
    QCOMPARE(w.passwordVerify->password,
             QString::fromLatin1(type == CMD_ERROR_NFC_RESULT && ret == 0 ? "246801" : "000000"));
    const QString shown = widget<QLabel>(&w, "nfcDeviceTime_label")->text();
    // Only a successful time sync writes the current time in this format; every other row leaves
    // the label empty.
    if (type == CMD_ERROR_TIME_SYNC && ret == 0) {
        const QDateTime time = QDateTime::fromString(shown, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY2(time.isValid(), qPrintable(shown));
        QVERIFY(time >= before && time <= QDateTime::currentDateTime().addSecs(1));
    } else {
        QVERIFY(shown.isEmpty());
    }
}

void tst_ZelkToolConnection::retryResetAsksAndSends_data()
{
    // type selects which refused result starts the retry; enter says whether a password is typed
    // or the dialog is closed.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enter");
    QTest::newRow("nfc write, entered") << int(CMD_ERROR_NFC_RESULT) << true;
    QTest::newRow("time sync, entered") << int(CMD_ERROR_TIME_SYNC) << true;
    QTest::newRow("nfc write, closed") << int(CMD_ERROR_NFC_RESULT) << false;
}

void tst_ZelkToolConnection::retryResetAsksAndSends()
{
    QFETCH(int, type);
    QFETCH(bool, enter);
    window = std::make_unique<zelkTool>();
    zelkTool &w = *window;
    connectOnce(w);
    // An NFC connection without a password, so only the retry can supply one.
    save(w, 1);
    // The maintenance page named its button when it asked for the reset password.
    w.passwordVerify->setTargetName(QStringLiteral("reset_btn"));
    // Hidden first, so showing it again can be credited to the reset request.
    w.onWaitingVisible(false);

    bool shaken = false;
    DialogAutoAnswer<PasswordVerify> answer([&](PasswordVerify *dialog) {
        // On opening, the dialog must show the wrong-password line with an empty field.
        shaken = dialog->findChild<QLabel *>("wrongPwd_label")->isVisible()
                 && dialog->findChild<QLineEdit *>("pwd_lineedit")->text().isEmpty();
        if (enter) {
            DialogAnswer::typeInto(dialog, "pwd_lineedit", QStringLiteral("135790"));
            DialogAnswer::clickVisible(dialog, {"enter_btn"});
        } else {
            DialogAnswer::clickVisible(dialog, {"close_btn"});
        }
    });
    QSignalSpy sent(&w, &zelkTool::accessDevice);
    emit w.worker->commandError(3, type, QString());

    QCOMPARE(answer.answered(), 1);
    QVERIFY(shaken);
    QCOMPARE(w.passwordVerify->targetName, QStringLiteral("reset_btn"));
    if (!enter) {
        QCOMPARE(sent.count(), 0);
        QVERIFY(!w.waitingWnd->isVisible());
        return;
    }
    QCOMPARE(sent.count(), 1);
    // The typed 135790 goes out as one factory reset request whose argument list holds a single
    // map with that password.
    QCOMPARE(sent.at(0).at(0).toInt(), int(ACCESS_FACTORY_RESET));
    const QVariantList list = sent.at(0).at(1).toList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).toMap(), (QVariantMap{{"password", "135790"}}));
    QVERIFY(w.waitingWnd->isVisible());
}

void tst_ZelkToolConnection::retryRerunsNamedButton()
{
    window = std::make_unique<RetryProbeWindow>();
    RetryProbeWindow *probe = static_cast<RetryProbeWindow *>(window.get());
    connectOnce(*probe);
    save(*probe, 1);
    // The button name stored with the dialog decides what the retry reruns.
    probe->passwordVerify->setTargetName(QStringLiteral("nfcGeneralWrite_btn"));
    emit probe->worker->commandError(3, CMD_ERROR_NFC_RESULT, QString());
    QCOMPARE(probe->generalWrites, 1);
    // The dialog stays up, shaken, for the slot that asks again.
    QVERIFY(probe->passwordVerify->isVisible());
    QVERIFY(probe->passwordVerify->findChild<QLabel *>("wrongPwd_label")->isVisible());
    // Hidden so the dialog is not left open after the test.
    probe->passwordVerify->hide();
}

void tst_ZelkToolConnection::retryClicksChannelFetch()
{
    window = std::make_unique<zelkTool>();
    zelkTool &w = *window;
    connectOnce(w);
    save(w, 1);
    QPushButton first(QStringLiteral("Fetch"));
    first.setObjectName(QStringLiteral("z9ChannelFetch1_btn"));
    QPushButton second(QStringLiteral("Fetch"));
    second.setObjectName(QStringLiteral("z9ChannelFetch2_btn"));
    // The fetch buttons are matched by object name, so only the named one is clicked.
    w.z9ChannelFetchButtons = {&first, &second};
    QSignalSpy firstClicks(&first, &QPushButton::clicked);
    QSignalSpy secondClicks(&second, &QPushButton::clicked);
    w.passwordVerify->setTargetName(QStringLiteral("z9ChannelFetch2_btn"));
    emit w.worker->commandError(3, CMD_ERROR_TIME_SYNC, QString());
    QCOMPARE(firstClicks.count(), 0);
    QCOMPARE(secondClicks.count(), 1);
    w.passwordVerify->hide();
}

void tst_ZelkToolConnection::retryWithoutButtonClosesDialog()
{
    window = std::make_unique<zelkTool>();
    zelkTool &w = *window;
    connectOnce(w);
    save(w, 1);
    // A name matching no button the retry knows.
    w.passwordVerify->setTargetName(QStringLiteral("someOther_btn"));
    w.passwordVerify->show();
    QSignalSpy sent(&w, &zelkTool::accessDevice);
    emit w.worker->commandError(3, CMD_ERROR_NFC_RESULT, QString());
    // Nothing would use a new password: no dialog is left open swallowing what is typed.
    QVERIFY(!w.passwordVerify->isVisible());
    QCOMPARE(sent.count(), 0);
}

void tst_ZelkToolConnection::newerStatusTextKeepsItsTime()
{
    zelkTool w;
    // A 1 second display time keeps the test short.
    w.setActionStatusMs(1000);
    QLabel *line = widget<QLabel>(&w, "actionStatus");
    QSignalSpy cleared(w.actionStatusTimer, &QTimer::timeout);
    w.showActionStatus(QStringLiteral("Success"));
    // Success is shown in blue; Failed below is shown in red.
    QCOMPARE(line->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);font-size:12px;font-family:'Arial'"));
    // Half of the first text's time has gone.
    QTRY_VERIFY(w.actionStatusTimer->remainingTime() < 500);
    w.showActionStatus(QStringLiteral("Failed"));
    QCOMPARE(line->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);font-size:12px;font-family:'Arial'"));
    // The newer text gets its full time, and nothing of the older one is left to clear it.
    QVERIFY(w.actionStatusTimer->remainingTime() > 500);
    QVERIFY(cleared.wait(5000));
    QCOMPARE(line->text(), QString());
    // Exactly one timeout: the first text's timer did not fire on its own.
    QCOMPARE(cleared.count(), 1);
}

void tst_ZelkToolConnection::overlayFollowsWindow()
{
    zelkTool w;
    const QPoint start = w.waitingWnd->pos();
    // The window is not dragged, so the overlay keeps its position and windowPos its initial
    // value.
    w.onWaitingVisible(true);
    // Never dragged: the overlay stays where it is.
    QCOMPARE(w.waitingWnd->pos(), start);
    QVERIFY(w.isVisible());
    w.onWaitingVisible(false);
    // The overlay reports a drag, which moves the window and records windowPos; the next show then
    // puts the overlay at the window's position.
    emit w.waitingWnd->mouseClickChanged(QPoint(40, 50));
    w.onWaitingVisible(true);
    QCOMPARE(w.waitingWnd->pos(), w.pos());
    QCOMPARE(w.windowPos, w.pos());
    w.onWaitingVisible(false);
    QVERIFY(!w.waitingWnd->isVisible());
}


void tst_ZelkToolConnection::serialInfoButtonOpensDialog()
{
    zelkTool w;
    // The buttons are those of the window on screen.
    w.show();
    // Set after the window was built, so the single port proves the list is read each time the
    // dialog is opened.
    setSerialPortLister([] { return QList<SerialPortEntry>{{"ttyS2", "/dev/ttyS2", "maker"}}; });
    for (const char *button : {"serialInfobtn", "relogin_btn"}) {
        w.serialPortSetting->hide();
        widget<QPushButton>(&w, button)->click();
        QVERIFY2(w.serialPortSetting->isVisible(), button);
        QCOMPARE(w.serialPortSetting->windowTitle(), QStringLiteral("SerialPort Information"));
        QCOMPARE(widget<QComboBox>(w.serialPortSetting, "serialPort_cbx")->count(), 1);
    }
    // The reconnect panel gives way to the serial information button.
    widget(&w, "serialInfobtn")->hide();
    widget(&w, "reconnect_frame")->show();
    w.serialPortSetting->hide();
    // The reconnect button hides the reconnect panel, shows the information button and opens the
    // dialog.
    widget<QPushButton>(&w, "reconnectSerial_btn")->click();
    QVERIFY(!widget(&w, "serialInfobtn")->isHidden());
    QVERIFY(widget(&w, "reconnect_frame")->isHidden());
    QVERIFY(w.serialPortSetting->isVisible());
    w.serialPortSetting->hide();
}

void tst_ZelkToolConnection::resultsInChinese()
{
    window = std::make_unique<zelkTool>();
    zelkTool &w = *window;
    connectOnce(w);
    QTranslator chinese;
    QVERIFY(chinese.load(builtCatalogue()));
    // Installed after connectOnce, so only the results that follow are translated.
    QCoreApplication::installTranslator(&chinese);
    save(w, 0, QStringLiteral("123456"));
    // The login stage with result 1 is the wrong-password case of connectResults.
    emit w.worker->retConnect(CONNECT_STAGE_LOGIN, 1);
    QCOMPARE(widget<QLabel>(&w, "serialStatus_label")->text(), QStringLiteral("密码错误，请重新输入。"));
    // The status line keeps the untranslated result texts.
    QCOMPARE(widget<QLabel>(&w, "actionStatus")->text(), QStringLiteral("Fail"));
    // The failed login disconnected retConnect and commandError, so a new Save is needed for the
    // next report to be received.
    save(w, 0, QStringLiteral("123456"));
    emit w.worker->commandError(-1, CMD_ERROR_DISCONNECTED, QString());
    QCOMPARE(widget<QLabel>(&w, "serialStatus_label")->text(), QStringLiteral("设备已与电脑断开连接，请重新连接。"));
    // Removed so later tests see English texts.
    QCoreApplication::removeTranslator(&chinese);
}

void tst_ZelkToolConnection::defaultPasswordFromSettings()
{
    QSettings(dir->configFile(), QSettings::IniFormat).setValue("Device/defaultPassword", "Zq93rk");
    window = std::make_unique<zelkTool>();
    zelkTool &w = *window;
    // Hidden so it does not stay open over the test.
    w.serialPortSetting->hide();
    // The stored default password fills the dialog before any connection.
    QCOMPARE(w.passwordVerify->password, QStringLiteral("Zq93rk"));
    QCOMPARE(widget<QLineEdit>(w.passwordVerify, "pwd_lineedit")->text(), QStringLiteral("Zq93rk"));
    connectOnce(w);
    // An NFC connection logs in with the setting; a finished NFC write hands it to the dialog.
    save(w, 1);
    // An NFC Save without a typed password logs in with the stored one.
    QCOMPARE(w.loginPassword, QStringLiteral("Zq93rk"));
    w.passwordVerify->setPassword(QStringLiteral("111111"));
    // A successful NFC write hands the login password to the dialog, replacing the value set just
    // before.
    emit w.worker->commandError(0, CMD_ERROR_NFC_RESULT, QString());
    QCOMPARE(w.passwordVerify->password, QStringLiteral("Zq93rk"));
}

// A main of its own, so these tests run as an executable separate from the first-stage tests.
QTEST_MAIN(tst_ZelkToolConnection)
#include "tst_zelktool_connection.moc"
