/*
 * Tests the Modbus-family page, and the GPIO type, counter and certificate rows it shares with the
 * General page, by calling the window's slots directly and watching the accessDevice signal, with
 * no device behind it. onRecvDeviceStatus with a built record selects the product, openModbus
 * opens the page on a tab, and replies are fed back through onRecvMudbusGengeralStatus or
 * onRecvGengeralStatus. Many tests set mudbusReadIndex by hand before a reply, because it decides
 * which tabs the reply fills, and they compare what a request leaves in it. Notices are drained
 * with takeOpenMessages or answered by DialogAutoAnswer.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "ConfigParserRead.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "OpenFileChooser.h"
#include "OpenMessages.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "wvpThread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {

// The styles are compared verbatim. errorStyle marks a refused field, while green and red are the
// two looks of a server status label.
const QString errorStyle = "border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'";
const QString green = "color: green;font-size:13px;font-family:'Arial'";
const QString red = "color: red;font-size:13px;font-family:'Arial'";

// A status record for onRecvDeviceStatus. The name picks the product, and statusByte is 19 unless
// a test passes another value.
GET_DEVICE_INFO record(const QString &name, int statusByte = 19)
{
    GET_DEVICE_INFO r;
    r.productName = name;
    r.pn = "A01-F400-0001";
    r.serialNumber = "SN9";
    r.statusByte = statusByte;
    r.swver = "04.05";
    r.hwver = "1.1";
    r.applicationMode = 2;
    r.linkFlag = true;
    return r;
}

// A reply for onRecvGengeralStatus. counterNum picks the counter and readType the action, with 5
// for refresh, 6 for start or stop, and 7 for clear in these tests. Empty count and counting
// strings carry no values.
GET_GENGERAL_INFO counterReply(int counterNum, int readType, const QString &count, const QString &counting,
                               bool failed = false)
{
    GET_GENGERAL_INFO r;
    r.replyMarker = 9999;
    r.counterNum = counterNum;
    r.readType = readType;
    r.gpioCounter = count;
    r.gpioCounterStart = counting;
    r.counterFailed = failed;
    return r;
}

// A DU4-series Basic reply in TCP mode with every field of its own.
GET_MUDBUS_GENGERAL_INFO basicReply(int mode = APP_MODE_TCP)
{
    GET_MUDBUS_GENGERAL_INFO r;
    r.applicationMode = mode;
    r.keepAliveInterval = "120";
    r.reportingInterval = "600";
    r.dataCollectInterval = 60;
    r.pinCode = "1234";
    r.apn = "internet";
    r.description = "pump";
    r.tcpKeepAlive = "30";
    r.serverAddr1 = "10.0.0.1";
    r.serverPort1 = "5000";
    r.serverStatus1 = "Connected";
    r.serverStatus2 = "connected";
    r.customHeartbeatMode = "1";
    r.heartbeatInterval = "60";
    return r;
}

} // namespace

// The Modbus-family page in the window, with the GPIO types, counters and certificate rows
// that it shares with the General page: requests, rendering, questions and saves.
class tst_ModbusPage : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entrySendsRead();
    void gpioTypeQuestion_data();
    void gpioTypeQuestion();
    void readMovesTypeWithoutQuestion();
    void counterReplies_data();
    void counterReplies();
    void counterButtons_data();
    void counterButtons();
    void droppedCounterRequest();
    void counterStateSurvivesLanguage();
    void certificateRows();
    void render_data();
    void render();
    void tabRequests_data();
    void tabRequests();
    void basicSave();
    void rs485Save_data();
    void rs485Save();
    void rs232Save_data();
    void rs232Save();
    void deviceChangeForgetsPage();

private:
    // Searches page_7 (Modbus family), then page_5, and only then the whole window, so the names
    // of both pages' shared rows resolve.
    template <typename T = QWidget> T *w(const QString &name) const
    {
        for (QWidget *page : {static_cast<QWidget *>(window->ui->page_7), static_cast<QWidget *>(window->ui->page_5)})
            if (T *found = page->findChild<T *>(name))
                return found;
        return widget<T>(window.get(), name);
    }
    // A KQ4683 (DU4 series, Modbus family) with the page open on tab.
    void openModbus(int tab, const QString &name = "KQ4683", int statusByte = 19);
    bool waiting() const { return window->waitingWnd->isVisible(); }
    // The first signal argument is the access type. The second is a list whose first element holds
    // the request's map.
    static QVariantMap mapOf(const QList<QVariant> &call) { return call.at(1).toList().value(0).toMap(); }
};

void tst_ModbusPage::init()
{
    openWindow();
}

void tst_ModbusPage::cleanup()
{
    setOpenFileChooser(nullptr);
    takeOpenMessages(window.get());
    closeWindow();
}

void tst_ModbusPage::openModbus(int tab, const QString &name, int statusByte)
{
    // The status record alone selects the page. The tab is set before the entry click so the entry
    // read targets it.
    window->onRecvDeviceStatus(record(name, statusByte));
    w<QTabWidget>("tabWidget_3")->setCurrentIndex(tab);
    w<QPushButton>("general_btn")->click();
    // Hides the overlay that the entry read raised, so each test starts with no request pending.
    window->onWaitingVisible(false);
}

void tst_ModbusPage::entrySendsRead()
{
    window->onRecvDeviceStatus(record("KQ4683"));
    // For KQ4683, index 1 of the stacked widget is the Modbus-family page.
    QCOMPARE(window->ui->general_stackedWidget->currentIndex(), 1);
    w<QTabWidget>("tabWidget_3")->setCurrentIndex(2);
    // Starts from 0, so the later check proves that the click wrote 2.
    window->mudbusReadIndex = 0;
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("general_btn")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_READ_MODBUS_GENERAL));
    QCOMPARE(mapOf(spy.at(0)), (QVariantMap{{"readIndex", 2}}));
    QCOMPARE(window->mudbusReadIndex, 2);
    QVERIFY(waiting());
    QVERIFY(window->ui->page_7->isVisible());
    // The link-state timer starts only from the RS232 tab's own click (see tabRequests), not from
    // opening the page on that tab.
    QVERIFY(!window->dtuExitTimer->isActive());   // opening does not start the poll
}

void tst_ModbusPage::gpioTypeQuestion_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("finalIndex");
    // Worked row "stored 1, DI, cancel": the combo sits at 1 and picking 0 differs from the stored
    // 1, so the DI question is asked. Cancel returns the combo to 1 and the counter frame stays
    // visible.
    const QString di = "If the DI is selected, the related commands for setting the counter will be invalid and "
                       "cleared, please confirm.";
    const QString counter = "If the counter is selected, the related commands for setting DI will be invalid and "
                            "cleared, please confirm.";
    // The same six rows run for the Modbus-family combo and the General page's first GPIO combo.
    for (const char *page : {"mudbus", "general"}) {
        const QString combo = QString(page) == "mudbus" ? "mudbusGpioType_cbx" : "gpioType_cbx";
        const QString frame = QString(page) == "mudbus" ? "mudbusGpioCounter_frame" : "gpioCounter_frame";
        QTest::addRow("%s: stored 1, DI, cancel", page) << combo << frame << 1 << 1 << 0 << false << di << 1;
        QTest::addRow("%s: stored 1, DI, confirm", page) << combo << frame << 1 << 1 << 0 << true << di << 0;
        QTest::addRow("%s: stored 0, counter, confirm", page) << combo << frame << 0 << 0 << 1 << true << counter << 1;
        QTest::addRow("%s: stored 0, counter, cancel", page) << combo << frame << 0 << 0 << 1 << false << counter << 0;
        // A stored value of -1 means no type is stored, so any pick is taken without a question.
        QTest::addRow("%s: stored -1, no question", page) << combo << frame << -1 << 0 << 1 << false << "" << 1;
        // Moving back to the stored type asks nothing, even though the combo's index changes.
        QTest::addRow("%s: back to the stored type", page) << combo << frame << 1 << 0 << 1 << false << "" << 1;
    }
    // The second GPIO combo keeps its type in gpioType2Index rather than gpioTypeIndex.
    QTest::newRow("GPIO 2: stored 1, DI, cancel") << "gpioType2_cbx" << "gpioCounter2_frame" << 1 << 1 << 0 << false
                                                  << "If the DI is selected, the related commands for setting the "
                                                     "counter will be invalid and cleared, please confirm."
                                                  << 1;
}

void tst_ModbusPage::gpioTypeQuestion()
{
    QFETCH(QString, combo);
    QFETCH(QString, frame);
    QFETCH(int, stored);
    QFETCH(int, start);
    QFETCH(int, pick);
    QFETCH(bool, confirm);
    QFETCH(QString, question);
    QFETCH(int, finalIndex);
    QComboBox *box = w<QComboBox>(combo);
    int *member = combo == "gpioType2_cbx" ? &window->gpioType2Index : &window->gpioTypeIndex;
    *member = -1;
    box->setCurrentIndex(start);
    *member = stored;
    QStringList asked;
    // Records each question and answers it with OK or Cancel according to the row.
    DialogAutoAnswer<Message> answer([&](Message *m) {
        asked << DialogAnswer::labelText(m, "messageTips");
        QVERIFY(DialogAnswer::clickVisible(m, {confirm ? "question_okBtn" : "question_cancelBtn"}));
    });
    QSignalSpy sent(window.get(), &zelkTool::accessDevice);
    box->setCurrentIndex(pick);
    QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(box->currentIndex(), finalIndex);
    // Visibility is taken relative to the parent, so the result does not depend on whether the
    // page is on screen.
    QCOMPARE(w(frame)->isVisibleTo(w(frame)->parentWidget()), finalIndex == 1);
    QCOMPARE(*member, stored);   // a change of type only asks; a read or a save stores it
    QCOMPARE(sent.count(), 0);
    // The revert was made without the slot; the slot is connected again and asks next time.
    if (!confirm && !question.isEmpty()) {
        box->setCurrentIndex(pick);
        QCOMPARE(asked.size(), 2);
    }
}

// A read that reports counter mode moves the type combo and stores the index without asking the
// user.
void tst_ModbusPage::readMovesTypeWithoutQuestion()
{
    openModbus(0);
    window->device.caps.hasLoraWan = true;
    window->gpioTypeIndex = 0;
    w<QComboBox>("mudbusGpioType_cbx")->setCurrentIndex(0);
    DialogAutoAnswer<Message> answer([](Message *m) { m->close(); });
    GET_MUDBUS_GENGERAL_INFO r = basicReply();
    r.gpioCounter1Enable = "1";
    r.gpioCounter = "77";
    r.gpioCounterStart = "1";
    window->mudbusReadIndex = 0;
    window->onRecvMudbusGengeralStatus(r);
    // No dialog may appear during the read, even though it changes the combo away from the stored
    // 0.
    QCOMPARE(answer.answered(), 0);
    QCOMPARE(w<QComboBox>("mudbusGpioType_cbx")->currentIndex(), 1);
    QCOMPARE(window->gpioTypeIndex, 1);
    QCOMPARE(w<QLineEdit>("mudbusGpioCounter_lineedit")->text(), QString("77"));
    // A counting value of "1" in the reply shows the running state, so the start button offers
    // Stop.
    QCOMPARE(w<QPushButton>("mudbusGpioCounterStart_btn")->text(), QString("Stop"));
    QVERIFY(w("mudbusGpioCounter_frame")->isVisibleTo(w("mudbusGpioSetting_gb")));
}

void tst_ModbusPage::counterReplies_data()
{
    QTest::addColumn<GET_GENGERAL_INFO>("reply");
    QTest::addColumn<QStringList>("general1");   // count, start text, buttons enabled
    QTest::addColumn<QStringList>("general2");
    QTest::addColumn<QStringList>("modbus");
    QTest::addColumn<QString>("status");         // the status line
    // The untouched lists are the preset texts and running states from the rows table in
    // counterReplies, with buttons still disabled.
    const QStringList untouched1{"3", "Stop", "false"}, untouched2{"4", "Start", "false"},
        untouchedM{"5", "Stop", "false"};
    QTest::newRow("counter 1 refresh updates both pages")
        << counterReply(1, 5, "42", "0") << QStringList{"42", "Start", "true"} << untouched2
        << QStringList{"42", "Start", "true"} << "";
    QTest::newRow("counter 1 clear, counting") << counterReply(1, 7, "0", "1") << QStringList{"0", "Stop", "true"}
                                               << untouched2 << QStringList{"0", "Stop", "true"} << "";
    // Worked row: readType 6 with empty strings toggles the running state. General 1 and Modbus
    // were running and now show Start with their counts 3 and 5 kept, while General 2 is
    // untouched.
    QTest::newRow("counter 1 stop done") << counterReply(1, 6, "", "") << QStringList{"3", "Start", "true"}
                                         << untouched2 << QStringList{"5", "Start", "true"} << "";
    // Counter 3 is routed to the General page's second row only.
    QTest::newRow("counter 3 renders on GPIO 2") << counterReply(3, 5, "9", "1") << untouched1
                                                 << QStringList{"9", "Stop", "true"} << untouchedM << "";
    QTest::newRow("read type 4 only hides the overlay") << counterReply(1, 4, "9", "0") << untouched1 << untouched2
                                                        << untouchedM << "";
    // A failed reply keeps the count and the running state but still re-enables the buttons and
    // shows Failed in the status line.
    QTest::newRow("failed refresh keeps count and state")
        << counterReply(1, 5, "0", "0", true) << QStringList{"3", "Stop", "true"} << untouched2
        << QStringList{"5", "Stop", "true"} << "Failed";
    QTest::newRow("failed start keeps the state")
        << counterReply(2, 6, "", "", true) << untouched1 << QStringList{"4", "Start", "true"} << untouchedM
        << "Failed";
}

void tst_ModbusPage::counterReplies()
{
    QFETCH(GET_GENGERAL_INFO, reply);
    QFETCH(QStringList, general1);
    QFETCH(QStringList, general2);
    QFETCH(QStringList, modbus);
    QFETCH(QString, status);
    // Each row has its widgets, its GpioCounterRow, a preset count and a running state, so a
    // reply's changes can be told apart from the preset.
    const struct
    {
        const char *count, *start, *refresh, *clear;
        zelkTool::GpioCounterRow row;
        const char *value;
        bool running;
    } rows[] = {{"gpioCounter_lineedit", "gpioCounterStart_btn", "gpioCounterRefresh_btn", "gpioCounterClear_btn",
                 zelkTool::GeneralCounter1, "3", true},
                {"gpioCounter2_lineedit", "gpioCounterStart2_btn", "gpioCounterRefresh2_btn", "gpioCounterClear2_btn",
                 zelkTool::GeneralCounter2, "4", false},
                {"mudbusGpioCounter_lineedit", "mudbusGpioCounterStart_btn", "mudbusGpioCounterRefresh_btn",
                 "mudbusGpioCounterClear_btn", zelkTool::ModbusCounter1, "5", true}};
    for (const auto &row : rows) {
        w<QLineEdit>(row.count)->setText(row.value);
        window->showGpioCounterRunning(row.row, row.running);
        for (const char *b : {row.start, row.refresh, row.clear})
            w<QPushButton>(b)->setEnabled(false);
    }
    // Raises the overlay so the checks can show that every reply hides it.
    window->onWaitingVisible(true);
    window->onRecvGengeralStatus(reply);
    const QList<QStringList> expected{general1, general2, modbus};
    for (int i = 0; i < 3; ++i) {
        const auto &row = rows[i];
        const bool enabled = w<QPushButton>(row.start)->isEnabled() && w<QPushButton>(row.refresh)->isEnabled()
                             && w<QPushButton>(row.clear)->isEnabled();
        QCOMPARE((QStringList{w<QLineEdit>(row.count)->text(), w<QPushButton>(row.start)->text(),
                              enabled ? "true" : "false"}),
                 expected.at(i));
    }
    QVERIFY(!waiting());
    QCOMPARE(w<QLabel>("actionStatus")->text(), status);
}

void tst_ModbusPage::counterButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QStringList>("disabled");
    const QStringList modbus{"mudbusGpioCounterStart_btn", "mudbusGpioCounterRefresh_btn", "mudbusGpioCounterClear_btn"};
    const QStringList general2{"gpioCounterStart2_btn", "gpioCounterRefresh2_btn", "gpioCounterClear2_btn"};
    QTest::newRow("Modbus refresh") << "mudbusGpioCounterRefresh_btn" << false
                                    << QVariantMap{{"readType", 5}, {"counterNum", 1}} << modbus;
    QTest::newRow("Modbus start") << "mudbusGpioCounterStart_btn" << false
                                  << QVariantMap{{"readType", 6}, {"start", 2}, {"counterNum", 1}} << modbus;
    QTest::newRow("Modbus stop") << "mudbusGpioCounterStart_btn" << true
                                 << QVariantMap{{"readType", 6}, {"start", 1}, {"counterNum", 1}} << modbus;
    QTest::newRow("Modbus clear") << "mudbusGpioCounterClear_btn" << false
                                  << QVariantMap{{"readType", 7}, {"counterNum", 1}} << modbus;
    QTest::newRow("General 2 start") << "gpioCounterStart2_btn" << false
                                     << QVariantMap{{"readType", 6}, {"start", 2}, {"counterNum", 2}} << general2;
    QTest::newRow("General 1 stop") << "gpioCounterStart_btn" << true
                                    << QVariantMap{{"readType", 6}, {"start", 1}, {"counterNum", 1}}
                                    << QStringList{"gpioCounterStart_btn", "gpioCounterRefresh_btn",
                                                   "gpioCounterClear_btn"};
}

void tst_ModbusPage::counterButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, running);
    QFETCH(QVariantMap, map);
    QFETCH(QStringList, disabled);
    // Gives every row the same running state, so the clicked button sees its row as running or
    // stopped.
    for (int row = 0; row < zelkTool::GpioCounterRowCount; ++row)
        window->showGpioCounterRunning(zelkTool::GpioCounterRow(row), running);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>(button)->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_GPIO_COUNTER));
    const QVariantMap sent = mapOf(spy.at(0));
    // The keys must match exactly and each value must be an int. A string "2" would fail the type
    // check even though toInt() returns the same number.
    QCOMPARE(sent.keys(), map.keys());
    for (auto it = map.begin(); it != map.end(); ++it) {
        QCOMPARE(sent.value(it.key()).userType(), int(QMetaType::Int));
        QCOMPARE(sent.value(it.key()).toInt(), it.value().toInt());
    }
    for (const QString &name : disabled)
        QVERIFY2(!w<QPushButton>(name)->isEnabled(), qPrintable(name));
    QVERIFY(!waiting());   // no overlay for the counter
    // The click itself leaves the start text unchanged: it stays Stop while running and Start
    // while stopped until a reply arrives.
    QCOMPARE(w<QPushButton>(button)->text(), running && button.contains("Start") ? QString("Stop")
                                             : button.contains("Start")          ? QString("Start")
                                                                                 : w<QPushButton>(button)->text());
}

void tst_ModbusPage::droppedCounterRequest()
{
    // Refresh disables only its own row's buttons, as the General 2 check shows.
    w<QPushButton>("mudbusGpioCounterRefresh_btn")->click();
    QVERIFY(!w<QPushButton>("mudbusGpioCounterStart_btn")->isEnabled());
    QVERIFY(w<QPushButton>("gpioCounterStart2_btn")->isEnabled());
    DialogAutoAnswer<Message> answer([](Message *m) { m->close(); });
    // A disconnect error for request id -1 must re-enable the Modbus-family row's buttons that are
    // waiting for a lost reply. The error's notice is closed by the answerer.
    window->onCommandError(-1, CMD_ERROR_DISCONNECTED, QString());
    for (const char *name : {"mudbusGpioCounterStart_btn", "mudbusGpioCounterRefresh_btn", "mudbusGpioCounterClear_btn"})
        QVERIFY2(w<QPushButton>(name)->isEnabled(), name);
}

void tst_ModbusPage::counterStateSurvivesLanguage()
{
    // The Chinese catalogue is copied from the build tree into the test's directory so the
    // language toggle can load it.
    QVERIFY(QDir(dir->path()).mkpath("translations"));
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/../app/translations/zh_CN.qm",
                        dir->path() + "/translations/zh_CN.qm"));
    QPushButton *start = w<QPushButton>("mudbusGpioCounterStart_btn");
    // Each click of min_btn_2 switches between English and Chinese.
    QPushButton *toggle = widget<QPushButton>(window.get(), "min_btn_2");
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    toggle->click();   // Chinese
    const QString chineseStart = start->text();
    QVERIFY(chineseStart != "Start");
    start->click();
    // The first click, made while stopped, asks to start (2).
    QCOMPARE(mapOf(spy.at(0)).value("start").toInt(), 2);
    window->onRecvGengeralStatus(counterReply(1, 6, "", ""));   // started
    const QString chineseStop = start->text();
    QVERIFY(chineseStop != chineseStart);
    toggle->click();   // English: the form's pass gives the button "Start" again
    QCOMPARE(start->text(), QString("Stop"));
    start->click();
    // After the language change, the button still acts as Stop and sends 1.
    QCOMPARE(mapOf(spy.at(1)).value("start").toInt(), 1);
    window->onRecvGengeralStatus(counterReply(1, 6, "", ""));   // stopped
    toggle->click();   // Chinese again
    QCOMPARE(start->text(), chineseStart);
    start->click();
    QCOMPARE(mapOf(spy.at(2)).value("start").toInt(), 2);
    // The counter 1 reply also updates the General page's first row, so it shows the stopped text
    // in Chinese as well.
    QCOMPARE(w<QPushButton>("gpioCounterStart_btn")->text(), chineseStart);   // the General page's stopped too
    // The fourth toggle returns the window to English.
    toggle->click();
}

void tst_ModbusPage::certificateRows()
{
    // These are the folders the choosers are expected to open in.
    window->caFilePath = "/start/ca";
    window->cliKeyFilePath = "/start/keys";
    QStringList dialogs;
    QString answer = "C:/certs/dev/ca.pem";
    bool parentIsWindow = true;
    // parentIsWindow stays true only if every dialog was opened with the main window as its
    // parent.
    setOpenFileChooser([&](QWidget *parent, const QString &caption, const QString &folder, const QString &filter) {
        parentIsWindow = parentIsWindow && parent == window.get();
        dialogs << caption + "|" + folder + "|" + filter;
        return answer;
    });
    const QStringList groups{"aws", "mqttTls", "mudbusAws", "mudbusMqttTls"};
    // The kind's line edit in each of the four groups, always in the order aws, mqttTls,
    // mudbusAws, mudbusMqttTls.
    auto edits = [&](const QString &kind) {
        QStringList texts;
        for (const QString &g : groups)
            texts << w<QLineEdit>(g + kind + "File_lineEdit")->text();
        return texts;
    };
    auto enabled = [&](const QString &kind, const char *button) {
        QStringList states;
        for (const QString &g : groups)
            states << (w<QPushButton>(g + kind + button)->isEnabled() ? "on" : "off");
        return states;
    };
    const QStringList on{"on", "on", "on", "on"}, off{"off", "off", "off", "off"};
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);

    // A client key through the Modbus-family page's TLS row.
    w<QPushButton>("mudbusMqttTlsCliKeySelectFile_btn")->click();
    // The caption, the start folder taken from cliKeyFilePath, and the filter, compared exactly.
    QCOMPARE(dialogs, QStringList{"Choise Key File|/start/keys|File (*.key);; File(*.*)"});
    const QString chosen = answer;
    QCOMPARE(edits("CliKey"), (QStringList{chosen, chosen, chosen, chosen}));
    QCOMPARE(enabled("CliKey", "ImportFile_btn"), on);
    QCOMPARE(enabled("CliKey", "DelFile_btn"), off);
    QCOMPARE(enabled("CA", "ImportFile_btn"), off);
    // After the choice, the configuration file keeps the chosen file's folder as the next start
    // folder.
    QCOMPARE(configParserGroup(dir->configFile(), "ImageFilePath").value("cliKeyFilePath").toString(),
             QString("C:/certs/dev"));
    QCOMPARE(spy.count(), 0);

    // Import in the General page's TLS group sends the trimmed text of the AWS edit.
    w<QLineEdit>("awsCliKeyFile_lineEdit")->setText("  /keys/dev.key ");
    w<QLineEdit>("mqttTlsCliKeyFile_lineEdit")->setText("/other.key");
    w<QPushButton>("mqttTlsCliKeyImportFile_btn")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_CERTIFICATE));
    QCOMPARE(mapOf(spy.at(0)), (QVariantMap{{"fileType", "Client Key"}, {"delete", false},
                                            {"cliKeyFilePath", "/keys/dev.key"}}));
    QCOMPARE(enabled("CliKey", "ImportFile_btn"), off);
    QCOMPARE(enabled("CliKey", "DelFile_btn"), on);

    // Select, a cancelled Select, Import: nothing sent, Delete enabled.
    spy.clear();
    dialogs.clear();
    w<QPushButton>("mudbusAwsCASelectFile_btn")->click();
    // An empty answer behaves like a cancelled dialog.
    answer.clear();
    w<QPushButton>("awsCASelectFile_btn")->click();
    // Both Select clicks opened a dialog, including the cancelled one.
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(dialogs.at(0), QString("choise CA file|/start/ca|File (*.pem *.crt);; File(*.*)"));
    w<QPushButton>("mudbusAwsCAImportFile_btn")->click();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(enabled("CA", "DelFile_btn"), on);

    // Delete sends only the type and the delete mark, and clears the kind's four edits.
    w<QPushButton>("mudbusMqttTlsCADelFile_btn")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(mapOf(spy.at(0)), (QVariantMap{{"fileType", "CA"}, {"delete", true}}));
    QCOMPARE(edits("CA"), (QStringList{"", "", "", ""}));
    QCOMPARE(enabled("CA", "DelFile_btn"), off);
    QCOMPARE(enabled("CA", "ImportFile_btn"), off);
    // The CA delete leaves the client key edits alone, and each group keeps its own text.
    QCOMPARE(edits("CliKey"), (QStringList{"  /keys/dev.key ", "/other.key", chosen, chosen}));
    QVERIFY(parentIsWindow);
}

void tst_ModbusPage::render_data()
{
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<GET_MUDBUS_GENGERAL_INFO>("reply");
    QTest::addColumn<QVariantMap>("expected");   // widget -> text (labels, edits), "style:<label>" -> style
    // The link reply also carries a report interval and a bridge port, to show that a status-only
    // reply ignores them and the edits keep "old".
    GET_MUDBUS_GENGERAL_INFO link;
    link.rs232StatusOnly = true;
    link.rs232ServerStatus1 = "Connected";
    link.rs232ServerStatus2 = "connected";
    link.reportingInterval = "999";
    link.rs485BridgeLoraWanPort = "99";
    QTest::newRow("link-state reply: only the two RS232 labels")
        << 0 << link
        << QVariantMap{{"rs232ServerStatus1_label", "Connected"}, {"style:rs232ServerStatus1_label", green},
                       {"rs232ServerStatus2_label", "connected"}, {"style:rs232ServerStatus2_label", red},
                       {"mudbusReportInterval_lineedit", "old"}, {"rs485BridgePort_lineedit", "old"},
                       {"mudbusTcpkeepAlive_lineedit", "old"}};
    GET_MUDBUS_GENGERAL_INFO all = basicReply();
    all.rs485Enable = 1;
    all.rs485Baudrate = 19200;
    all.rs485Databits = 8;
    all.rs485Stopbits = 2;
    all.rs485Parity = 2;
    all.rs485BridgeLoraWanEnable = 1;
    all.rs485BridgeLoraWanPort = "86";
    all.rs232Enable = 1;
    all.rs232Baudrate = 115200;
    all.rs232Databits = 8;
    all.rs232Stopbits = 1;
    // Protocol 2 selects TCP Server, so port 502 lands in the listen-port edit. Status
    // "Disconnected" gives the red style.
    all.rs232Protocol = 2;
    all.rs232PacketLength = 512;
    all.rs232ServerPort1 = "502";
    all.rs232ServerStatus1 = "Disconnected";
    QTest::newRow("readIndex -1 fills all three tabs")
        << -1 << all
        << QVariantMap{{"mudbusTcpkeepAlive_lineedit", "30"},       {"mudbusServerStatus1_label", "Connected"},
                       {"style:mudbusServerStatus1_label", green},  {"style:mudbusServerStatus2_label", red},
                       {"mudbusDataPollingInterval_lineedit", "60"}, {"rs485BridgePort_lineedit", "86"},
                       {"rs485BaudRate_cbx", "19200"},              {"rs485Stopbit_cbx", "2 bits"},
                       {"rs485Parity_cbx", "Even"},                 {"rs232BaudRate_cbx", "115200"},
                       {"rs232Protocol_cbx", "TCP Server"},         {"rs232ListenPort_lineeedit", "502"},
                       {"rs232PacketLength_lineedit", "512"},       {"style:rs232ServerStatus1_label", red},
                       {"mudbusApplicationMode_cbx", "TCP"}};
    // A copy of the full reply, read with index 1, so only the RS485 tab takes its values.
    GET_MUDBUS_GENGERAL_INFO rs485 = all;
    rs485.reportingInterval.clear();
    QTest::newRow("RS485 reply fills only its tab")
        << 1 << rs485
        << QVariantMap{{"rs485BridgePort_lineedit", "86"}, {"mudbusTcpkeepAlive_lineedit", "old"},
                       {"rs232ListenPort_lineeedit", "old"}};
    // Mode 0 matches no item, so the combo's text becomes empty while the other fields still
    // render.
    QTest::newRow("mode 0 leaves no selection")
        << 0 << basicReply(0) << QVariantMap{{"mudbusApplicationMode_cbx", ""}, {"mudbusTcpkeepAlive_lineedit", "30"}};
    // The combo is preset to MQTT, and an Azure reply leaves that item selected.
    QTest::newRow("Azure keeps the item")
        << 0 << basicReply(APP_MODE_AZURE) << QVariantMap{{"mudbusApplicationMode_cbx", "MQTT"}};
}

void tst_ModbusPage::render()
{
    QFETCH(int, readIndex);
    QFETCH(GET_MUDBUS_GENGERAL_INFO, reply);
    QFETCH(QVariantMap, expected);
    openModbus(0);
    QComboBox *modes = w<QComboBox>("mudbusApplicationMode_cbx");
    QVERIFY(modes->count() > 0);
    // The MQTT preset lets rows tell a cleared selection from a kept one.
    modes->setCurrentIndex(modes->findData(APP_MODE_MQTT));
    // "old" marks the edits that a reply must not touch.
    for (const char *name : {"mudbusReportInterval_lineedit", "rs485BridgePort_lineedit", "mudbusTcpkeepAlive_lineedit",
                             "rs232ListenPort_lineeedit"})
        w<QLineEdit>(name)->setText("old");
    window->mudbusReadIndex = readIndex;
    window->onRecvMudbusGengeralStatus(reply);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QString actual;
        // A key with the "style:" prefix is checked against the label's stylesheet. Other keys are
        // read as combo, label or line-edit text, depending on the widget's type.
        if (it.key().startsWith("style:"))
            actual = w(it.key().mid(6))->styleSheet();
        else if (QComboBox *c = qobject_cast<QComboBox *>(w(it.key())))
            actual = c->currentText();
        else if (QLabel *l = qobject_cast<QLabel *>(w(it.key())))
            actual = l->text();
        else
            actual = w<QLineEdit>(it.key())->text();
        QVERIFY2(actual == it.value().toString(),
                 qPrintable(it.key() + ": " + actual + " instead of " + it.value().toString()));
    }
    // Rendering a reply never changes mudbusReadIndex.
    QCOMPARE(window->mudbusReadIndex, readIndex);
}

void tst_ModbusPage::tabRequests_data()
{
    QTest::addColumn<QString>("action");   // "click N" or "poll"
    QTest::addColumn<int>("currentTab");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("readIndex");     // mudbusReadIndex after it, from 1
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<bool>("polling");
    // Worked case: "click 2".mid(6) gives "2", so tab 2 is clicked. "click -1" gives -1, a click
    // beside the tabs, which sends an empty map and leaves the index at 1.
    QTest::newRow("click Basic") << "click 0" << 1 << int(ACCESS_READ_MODBUS_GENERAL)
                                 << QVariantMap{{"readIndex", 0}} << 0 << true << false;
    QTest::newRow("click RS232 starts the poll") << "click 2" << 1 << int(ACCESS_READ_MODBUS_GENERAL)
                                                 << QVariantMap{{"readIndex", 2}} << 2 << true << true;
    QTest::newRow("click beside the tabs") << "click -1" << 1 << int(ACCESS_READ_MODBUS_GENERAL) << QVariantMap()
                                           << 1 << true << false;
    // A poll never raises the overlay. It adds readIndex 2 only when the RS232 tab is current.
    QTest::newRow("poll while Basic is current") << "poll" << 0 << int(ACCESS_READ_RS232_STATUS) << QVariantMap()
                                                 << 1 << false << true;
    QTest::newRow("poll while RS232 is current") << "poll" << 2 << int(ACCESS_READ_RS232_STATUS)
                                                 << QVariantMap{{"readIndex", 2}} << 2 << false << true;
}

void tst_ModbusPage::tabRequests()
{
    QFETCH(QString, action);
    QFETCH(int, currentTab);
    QFETCH(int, type);
    QFETCH(QVariantMap, map);
    QFETCH(int, readIndex);
    QFETCH(bool, overlay);
    QFETCH(bool, polling);
    openModbus(currentTab);
    window->mudbusReadIndex = 1;
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    if (action == "poll") {
        // A 1 ms interval makes the timer fire the poll the way it does at runtime, and the spy
        // waits for that one request.
        window->dtuExitTimer->setInterval(1);   // the poll as the timer runs it
        window->dtuExitTimer->start();
        QVERIFY(spy.wait(5000));
        window->dtuExitTimer->stop();
    } else {
        // The tab bar's click signal is emitted directly, so no tab geometry or mouse event is
        // needed.
        QMetaObject::invokeMethod(w<QTabWidget>("tabWidget_3")->tabBar(), "tabBarClicked",
                                  Q_ARG(int, action.mid(6).toInt()));
        QCOMPARE(window->dtuExitTimer->isActive(), polling);
        if (polling)
            QCOMPARE(window->dtuExitTimer->interval(), 30000);
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), type);
    // A request carries exactly one map in its list.
    QCOMPARE(spy.at(0).at(1).toList().size(), 1);
    QCOMPARE(mapOf(spy.at(0)), map);
    QCOMPARE(window->mudbusReadIndex, readIndex);
    QCOMPARE(waiting(), overlay);
}

void tst_ModbusPage::basicSave()
{
    openModbus(0);
    // The reply is rendered as a Basic read with index 0. The index is then set to 2 so the checks
    // can show that a refused save leaves it alone and an accepted one sets it back to 0.
    window->mudbusReadIndex = 0;
    window->loginPassword = "123456";
    window->onRecvMudbusGengeralStatus(basicReply());   // TCP: description, keep-alive, heartbeat, destinations
    window->mudbusReadIndex = 2;
    QVERIFY(w("mudbusReportInterval_lineedit")->isVisible());
    QCheckBox *changePwd = w<QCheckBox>("mudbusChangePwd_cb");
    // Ticking the box makes the save include the password fields.
    changePwd->click();
    w<QLineEdit>("mudbusOldPwd_lineedit")->setText("123456");
    w<QLineEdit>("mudbusNewPwd_lineedit")->setText("654321");
    w<QLineEdit>("mudbusReNewPwd_lineedit")->setText("654321");
    QLineEdit *report = w<QLineEdit>("mudbusReportInterval_lineedit");
    report->setText("5");
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("mudbusBasicSave_btn")->click();
    // The range notice, the error style and the focus all point at the report edit, and nothing
    // else changes.
    QCOMPARE(takeOpenMessages(window.get()), QStringList{"Valid Range：10-64800."});
    QCOMPARE(report->styleSheet(), errorStyle);
    QCOMPARE(window->focusWidget(), static_cast<QWidget *>(report));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(window->loginPassword, QString("123456"));
    QCOMPARE(window->mudbusReadIndex, 2);

    report->setText("300");
    w<QComboBox>("mudbusGpioType_cbx")->setCurrentIndex(0);
    w<QPushButton>("mudbusBasicSave_btn")->click();
    QCOMPARE(takeOpenMessages(window.get()), QStringList());
    // The error style is gone; the length of the stylesheet is compared against that of the
    // field's normal style.
    QCOMPARE(report->styleSheet().size(), 218);   // the normal style is back
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_WRITE_MODBUS_GENERAL));
    const QVariantMap map = mapOf(spy.at(0));
    // A TCP Basic save sends 43 entries. readIndex is 0 even though mudbusReadIndex was 2 before
    // the save.
    QCOMPARE(map.size(), 43);
    QCOMPARE(map.value("readIndex"), QVariant(0));
    QCOMPARE(map.value("applicationMode"), QVariant(int(APP_MODE_TCP)));
    QCOMPARE(map.value("newPwd").toString(), QString("654321"));
    QCOMPARE(map.value("reportingInterval").toString(), QString("300"));
    QCOMPARE(map.value("customHeartbeatMode"), QVariant(true));
    // With the DI type (index 0) chosen, the map carries 4 for gpioCounter1Enable.
    QCOMPARE(map.value("gpioCounter1Enable"), QVariant(4));
    QCOMPARE(map.value("serverAddr1").toString(), QString("10.0.0.1"));
    QCOMPARE(map.value("serverPort2").toString(), QString("0"));
    // The connection's password and the stored modes are taken over as soon as the request is
    // sent.
    QCOMPARE(window->loginPassword, QString("654321"));
    QCOMPARE(window->mudbusReadIndex, 0);
    QCOMPARE(window->device.statusAppMode, int(APP_MODE_TCP));
    QCOMPARE(window->applicationMode, int(APP_MODE_TCP));
    QCOMPARE(window->gpioTypeIndex, 0);
    QVERIFY(waiting());
    // The device refuses the change: the connection keeps its old password.
    DialogAutoAnswer<Message> answer([](Message *m) { QTimer::singleShot(0, m, [m] { m->close(); }); });
    window->onCommandError(-1, CMD_ERROR_PASSWORD, QString());
    // A password error restores the password the connection had before the save.
    QCOMPARE(window->loginPassword, QString("123456"));
}

void tst_ModbusPage::rs485Save_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("bridge");
    QTest::addColumn<bool>("sent");
    // The accepted bridge ports are 2-84 and 86-223. The refused list covers the edges 1, 85 and
    // 224, plus zero, empty text, non-digits and a leading space.
    for (const char *p : {"2", "84", "86", "223"})
        QTest::newRow(p) << p << true << true;
    for (const char *p : {"85", "1", "224", "0", "", "abc", " 85"})
        QTest::newRow(qPrintable(QString("'%1' refused").arg(p))) << p << true << false;
    // With the bridge unticked, the port is not validated and the text "abc" is sent as is.
    QTest::newRow("bridge unticked: port hidden, sent unchecked") << "abc" << false << true;
}

void tst_ModbusPage::rs485Save()
{
    QFETCH(QString, port);
    QFETCH(bool, bridge);
    QFETCH(bool, sent);
    openModbus(1);
    window->mudbusReadIndex = 0;
    GET_MUDBUS_GENGERAL_INFO r;
    r.rs485Enable = 1;
    r.rs485Baudrate = 9600;
    r.rs485Databits = 8;
    r.rs485Stopbits = 1;
    r.rs485Parity = 0;
    // The reply is read with index 1 so it fills the RS485 tab. The index is then set to 0 so the
    // checks can show that an accepted save sets it to 1 and a refused save leaves it at 0.
    r.rs485BridgeLoraWanEnable = bridge ? 1 : 0;
    window->mudbusReadIndex = 1;
    window->onRecvMudbusGengeralStatus(r);
    window->mudbusReadIndex = 0;
    QCOMPARE(w("rs485BridgePort_lineedit")->isVisible(), bridge);
    w<QLineEdit>("rs485BridgePort_lineedit")->setText(port);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("rs485Save_btn")->click();
    QCOMPARE(spy.count(), sent ? 1 : 0);
    if (!sent) {
        QCOMPARE(takeOpenMessages(window.get()), QStringList{"Port Range: 2-84,86-223."});
        QCOMPARE(w("rs485BridgePort_lineedit")->styleSheet(), errorStyle);
        QCOMPARE(window->mudbusReadIndex, 0);
        return;
    }
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_WRITE_MODBUS_GENERAL));
    // Every value in the RS485 save is sent as a string, including the port as typed.
    QCOMPARE(mapOf(spy.at(0)), (QVariantMap{{"readIndex", 1}, {"enable", "1"}, {"baudrate", "9600"},
                                            {"databits", "8"}, {"stopbits", "1"}, {"parity", "0"},
                                            {"bridgeLoraWanEnable", bridge ? "1" : "0"},
                                            {"bridgeLoraWanPort", port}}));
    QCOMPARE(window->mudbusReadIndex, 1);
    QVERIFY(waiting());
}

void tst_ModbusPage::rs232Save_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QVariantMap>("texts");
    QTest::addColumn<QString>("notice");     // empty: none
    QTest::addColumn<QString>("marked");     // empty: sent
    QTest::addColumn<QVariantMap>("sentPart");
    QTest::newRow("unticked: nothing checked")
        << false << 0 << QVariantMap{{"rs232PacketLength_lineedit", "5000"}, {"rs232ServerAddr1_lineedit", ""}} << ""
        << "" << QVariantMap{{"packetLength", "5000"}, {"serverAddr1", ""}, {"enable", "0"}};
    QTest::newRow("TCP Server: listening port checked")
        << true << 2 << QVariantMap{{"rs232ListenPort_lineeedit", "70000"}} << "Valid Range：1-65535."
        << "rs232ListenPort_lineeedit" << QVariantMap();
    QTest::newRow("TCP Server: destination defaults")
        << true << 2 << QVariantMap{{"rs232KeepAliveInterval_lineeedit", "500"}} << "" << ""
        << QVariantMap{{"serverAddr1", ""}, {"serverPort1", "0"}, {"linstenPort", "502"}, {"protocol", 2},
                       {"keepAliveInterval", 500}};
    QTest::newRow("TCP: empty first port marked, no notice")
        << true << 0 << QVariantMap{{"rs232ServerPort1_lineedit", ""}} << "" << "rs232ServerPort1_lineedit"
        << QVariantMap();
    QTest::newRow("TCP: sent") << true << 0 << QVariantMap() << "" << ""
                               << QVariantMap{{"serverAddr1", "10.0.0.1"}, {"serverPort1", "5000"},
                                              {"serverAddr2", ""}, {"serverPort2", "0"}, {"reconnectInterval", 30}};
}

void tst_ModbusPage::rs232Save()
{
    QFETCH(bool, enabled);
    QFETCH(int, protocol);
    QFETCH(QVariantMap, texts);
    QFETCH(QString, notice);
    QFETCH(QString, marked);
    QFETCH(QVariantMap, sentPart);
    openModbus(2);
    GET_MUDBUS_GENGERAL_INFO r;
    r.rs232Enable = enabled ? 1 : 0;
    r.rs232Baudrate = 9600;
    r.rs232Databits = 8;
    r.rs232Stopbits = 1;
    r.rs232Protocol = protocol;
    r.rs232KeepAliveInterval = 60;
    r.rs232KeppAliveRetryTimes = 5;
    r.rs232PacketLength = 512;
    r.rs232FrameInterval = 100;
    r.rs232ReconnectInterval = 30;
    r.rs232ServerAddr1 = "10.0.0.1";
    // Protocols 2 and above render this port in the listen-port edit, which is why those rows
    // expect 502.
    r.rs232ServerPort1 = protocol >= 2 ? "502" : "5000";
    // The reply is rendered as an RS232 read, then the index is set to 0 so the checks can show
    // what the save leaves in it.
    window->mudbusReadIndex = 2;
    window->onRecvMudbusGengeralStatus(r);
    window->mudbusReadIndex = 0;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        w<QLineEdit>(it.key())->setText(it.value().toString());
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("rs232Save_btn")->click();
    QCOMPARE(takeOpenMessages(window.get()), notice.isEmpty() ? QStringList() : QStringList{notice});
    if (!marked.isEmpty()) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(w(marked)->styleSheet(), errorStyle);
        QCOMPARE(window->mudbusReadIndex, 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    const QVariantMap map = mapOf(spy.at(0));
    // An accepted RS232 save always sends 18 entries. Each expected entry must match both its
    // value and its type, so the int and string fields are told apart.
    QCOMPARE(map.size(), 18);
    for (auto it = sentPart.begin(); it != sentPart.end(); ++it) {
        QCOMPARE(map.value(it.key()).userType(), it.value().userType());
        QCOMPARE(map.value(it.key()), it.value());
    }
    QCOMPARE(window->mudbusReadIndex, 2);
}

void tst_ModbusPage::deviceChangeForgetsPage()
{
    openModbus(2);
    window->mudbusReadIndex = 1;
    // Page state that a change of device must clear: edits, an error style, the counter state, the
    // stored GPIO type and the running poll.
    w<QLineEdit>("rs232RegisterString_lineedit")->setText("secret-ish");
    w<QLineEdit>("mudbusApn_lineEdit")->setText("apn");
    w<QLineEdit>("rs485BridgePort_lineedit")->setStyleSheet(errorStyle);
    window->showGpioCounterRunning(zelkTool::ModbusCounter1, true);
    window->gpioTypeIndex = 1;
    window->dtuExitTimer->start(30000);
    // A status record for another product, KQ4481, resets the Modbus-family page.
    window->onRecvDeviceStatus(record("KQ4481"));
    QCOMPARE(w<QLineEdit>("rs232RegisterString_lineedit")->text(), QString());
    QCOMPARE(w<QLineEdit>("mudbusApn_lineEdit")->text(), QString());
    QCOMPARE(w("rs485BridgePort_lineedit")->styleSheet(), QString());
    QCOMPARE(window->mudbusReadIndex, 0);
    QCOMPARE(window->gpioTypeIndex, -1);
    QVERIFY(!window->gpioCounterRunning[zelkTool::ModbusCounter1]);
    QCOMPARE(w<QPushButton>("mudbusGpioCounterStart_btn")->text(), QString("Start"));
    QVERIFY(!window->dtuExitTimer->isActive());
}

QTEST_MAIN(tst_ModbusPage)
#include "tst_modbus_page.moc"
