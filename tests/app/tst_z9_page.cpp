/*
 * Drives the Z9 page of the shown main window directly and records every device request through a
 * signal spy on accessDevice. Each test first calls z9Device, which sets the device identity and
 * channel count, rebuilds the channel rows, switches the stacks to the Z9 page and a tab, and then
 * empties the spy. Replies go straight into onRecvZ9GengeralStatus and errors into onCommandError.
 * Saves are called as handlers or clicked, and lastRequest returns the single map of the newest
 * request for an exact comparison. Notices are read and closed through takeNotices, and cleanup
 * sets the window back to English before closing it.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "RecordTypes.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "channels/ChannelFaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// The texts of the notices on screen, closed after reading.
QStringList takeNotices()
{
    QStringList texts;
    // Every visible Message among the top-level windows counts, in the order topLevelWidgets
    // gives. Each one is closed as it is read, so a second call returns an empty list; the tests
    // rely on this to prove a step raised no notice.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        Message *m = qobject_cast<Message *>(w);
        if (!m || !m->isVisible())
            continue;
        texts << DialogAnswer::labelText(m, "messageTips");
        m->close();
    }
    return texts;
}

// Returns the item texts in order, so a comparison also catches an item added twice or in the
// wrong place.
QStringList items(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The text a status field shows when a reply carries no value, as the rows without a value in
// actionReplies_data and nfcFetchCollectToggle expect.
const QString dashes = QString::fromUtf8("\xe2\x80\x94\xe2\x80\x94");
// The style sheet a line edit gets when a save rejects its value; the refusal tests compare it
// exactly.
const QString errorStyle = QStringLiteral("border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'");

// Builds a reply that carries only the marker, a read type and a counter number, the shape the
// action tests feed back to the page; every other field keeps its default.
GET_Z9_GENGERAL_INFO actionReply(int readType, int counterNum = 0)
{
    GET_Z9_GENGERAL_INFO r;
    r.replyMarker = 9999;
    r.readType = readType;
    r.counterNum = counterNum;
    return r;
}

}

// The Z9 page in the shown window: field logic, rendering of every reply, the four saves and
// the twelve actions, each request checked against its exact map.
class tst_Z9Page : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gpioTypeRules_data();
    void gpioTypeRules();
    void noneNeverDoubled();
    void serialTypeRows_data();
    void serialTypeRows();
    void serialEnableRows();
    void aiPowerNotice();
    void changePasswordBox();

    void tabClickReads();
    void actionReplies_data();
    void actionReplies();
    void switchFailureKeepsLevel();
    void channelFetchReply();
    void channelFetchReplyOutOfTable();
    void wholePageRead();
    void singleTabRead();
    void emptyChannelList();
    void nfcFetchCollectToggle();

    void basicSave();
    void basicSaveRefused_data();
    void basicSaveRefused();
    void aiSave_data();
    void aiSave();
    void gpioSave();
    void serialSave_data();
    void serialSave();
    void serialSaveChannelRows();
    void serialSaveRs232Button();

    void actionRequests_data();
    void actionRequests();
    void nfcPasswordStep();
    void nfcRefusedPasswordReentry();
    void unansweredActionEnablesButtons();
    void chineseCatalogueKeepsMaps();
    void deviceChangeResetsPage();
    void resetGivesFetchButtonsFormTexts_data();
    void resetGivesFetchButtonsFormTexts();

private:
    // A Z9-family device as the status page leaves it, the Z9 page and tab on screen.
    void z9Device(const QString &name, const QString &hwver = "3.0", const QString &swver = "02.00", int tab = 0,
                  int channels = 8);
    QVariantMap lastRequest(int type) const;
    void fillSerialTab();
    void fillTable(int count);
    // The window under test, taken from window in init; this class does not own it.
    zelkTool *w = nullptr;
    // Records each accessDevice emission, with the request type as argument 0 and the list of
    // request maps as argument 1. It is created in init and deleted in cleanup, so each test
    // starts with an empty record.
    QSignalSpy *requests = nullptr;
};

void tst_Z9Page::init()
{
    openWindow();
    w = window.get();
    // The spy is created after the window opens, so requests sent while opening are not recorded.
    requests = new QSignalSpy(w, &zelkTool::accessDevice);
}

void tst_Z9Page::cleanup()
{
    // Closes any notice a test left on screen, whether or not the test read it.
    takeNotices();
    // The translator outlives the window: the next test starts in English.
    if (!w->isEnglish)
        widget<QPushButton>(w, "min_btn_2")->click();
    delete requests;
    requests = nullptr;
    closeWindow();
}

// Sets the fields the page bases its rules on and rebuilds the channel rows for the given count
// through z9modbusChannelInit. It then shows main stack page 2, General page 2 and the given tab
// of tabWidget_4. The spy is cleared last, so no request made during setup counts against the
// test.
void tst_Z9Page::z9Device(const QString &name, const QString &hwver, const QString &swver, int tab, int channels)
{
    w->deviceInfo.productName = name;
    w->deviceInfo.hwver = hwver;
    w->deviceInfo.swver = swver;
    w->device.channelMudbusNum = channels;
    w->z9modbusChannelInit();
    widget<QStackedWidget>(w, "stackedWidget")->setCurrentIndex(2);
    widget<QStackedWidget>(w, "general_stackedWidget")->setCurrentIndex(2);
    widget<QTabWidget>(w, "tabWidget_4")->setCurrentIndex(tab);
    requests->clear();
}

// Only the newest request is examined. The result is {none: true} when nothing was sent or the
// newest request has another type, the map itself when the list holds exactly one map, and {size:
// n} otherwise. A list of two maps, for example, gives {size: 2}, so a failed QCOMPARE shows which
// case happened.
QVariantMap tst_Z9Page::lastRequest(int type) const
{
    if (requests->isEmpty() || requests->last().at(0).toInt() != type)
        return QVariantMap{{"none", true}};
    const QVariantList list = requests->last().at(1).toList();
    return list.size() == 1 ? list.first().toMap() : QVariantMap{{"size", list.size()}};
}

// Writes values that every check of the Serial tab accepts: a polling interval of 60 is below the
// report interval of 600. The bridge port carries spaces the save must trim, since serialSave
// expects 12.
void tst_Z9Page::fillSerialTab()
{
    widget<QLineEdit>(w, "z9ReportInterval_lineedit")->setText("600");
    widget<QLineEdit>(w, "z9SerialDataPollInterval_lineedit")->setText("60");
    widget<QLineEdit>(w, "z9SerialFrameInterval_lineedit")->setText("100");
    widget<QLineEdit>(w, "z9MaxRespTime_lineedit")->setText("200");
    widget<QLineEdit>(w, "z9MaxRetryTimes_lineedit")->setText("3");
    widget<QLineEdit>(w, "z9SerialPowerTime_lineedit")->setText("1000");
    widget<QLineEdit>(w, "z9Rs485BridgePort_lineedit")->setText(" 12 ");
    widget<QLineEdit>(w, "z9RS232Port_lineedit")->setText("7");
}

// Makes count rows visible and fills them. When the first data frame is hidden, one click of the
// first add button is spent on it, and count − 1 more clicks follow. For count 3 the rows get
// channel ids 1, 2 and 3, names ch1 to ch3, slave ids 2, 3 and 4, address 100 and quantity 1.
void tst_Z9Page::fillTable(int count)
{
    if (widget(w, "z9ChannelData1_frame")->isHidden())
        w->z9ChannelAddBtns.at(0)->click();
    for (int i = 1; i < count; ++i)
        w->z9ChannelAddBtns.at(0)->click();
    for (int i = 0; i < count; ++i) {
        // findText selects the id by its text, so a box without that number is left at -1.
        w->z9ChannelIdCbxs.at(i)->setCurrentIndex(w->z9ChannelIdCbxs.at(i)->findText(QString::number(i + 1)));
        w->z9ChannelNameEdits.at(i)->setText(QStringLiteral("ch%1").arg(i + 1));
        w->z9ChannelSlaveIdEdits.at(i)->setText(QStringLiteral("%1").arg(i + 2));
        w->z9ChannelAddrEdits.at(i)->setText(QStringLiteral("100"));
        w->z9ChannelQuantityEdits.at(i)->setText(QStringLiteral("1"));
    }
}

// ---- Field logic ----

void tst_Z9Page::gpioTypeRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<int>("gpio");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("typeItems");
    QTest::addColumn<QStringList>("pullItems");
    QTest::addColumn<QString>("rows");   // power status filter keepLast counterValue switch, 1 shown

    const QStringList pull{"Pull Down", "Pull Up"};
    // None appears in the pull list only in the counter rows for Z9 hardware 3.0 and for names
    // containing KQ7; RI731 on its own keeps two items.
    const QStringList pullNone{"Pull Down", "Pull Up", "None"};
    // Hardware 2.5 and 1.0 drop the Counter item from GPIO 1's type box, while GPIO 2 keeps it.
    const QStringList type1{"Digital Input1", "Digital Output1", "Counter"};
    const QStringList type1Less{"Digital Input1", "Digital Output1"};
    const QStringList type2{"Digital Input2", "Digital Output2", "Counter"};
    // An input shows the power and status rows, an output shows status and the switch, and a
    // counter shows power, filter and both counter rows.
    QTest::newRow("Z9 2.5 GPIO 1 input") << "KQ23Z9" << "2.5" << 1 << 0 << type1Less << pull << "110000";
    QTest::newRow("Z9 2.5 GPIO 1 output") << "KQ23Z9" << "2.5" << 1 << 1 << type1Less << pull << "010001";
    QTest::newRow("Z9 2.5 GPIO 2 counter") << "KQ23Z9" << "2.5" << 2 << 2 << type2 << pull << "101110";
    // The counter item is gone: nothing is selected.
    QTest::newRow("Z9 1.0 GPIO 1 counter") << "KQ23Z9" << "1.0" << 1 << 2 << type1Less << pull << "010000";
    // On hardware 1.0 a GPIO 2 counter shows only the power and counter value rows.
    QTest::newRow("Z9 1.0 GPIO 2 counter") << "KQ23Z9" << "1.0" << 2 << 2 << type2 << pull << "100010";
    QTest::newRow("Z9 3.0 GPIO 1 counter") << "KQ23Z9" << "3.0" << 1 << 2 << type1 << pullNone << "101110";
    QTest::newRow("Z9 3.0 GPIO 1 input") << "KQ23Z9" << "3.0" << 1 << 0 << type1 << pull << "110000";
    QTest::newRow("KQ7 GPIO 1 counter") << "KQ731" << "1.0" << 1 << 2 << type1 << pullNone << "101110";
    QTest::newRow("KQ7 GPIO 2 counter") << "KQ731" << "1.0" << 2 << 2 << type2 << pullNone << "101110";
    QTest::newRow("RI731 GPIO 1 counter") << "RI731" << "1.0" << 1 << 2 << type1 << pull << "101110";
    QTest::newRow("RI731 and KQ7 GPIO 2 counter") << "KQ7RI731" << "1.0" << 2 << 2 << type2 << pullNone << "101110";
}

void tst_Z9Page::gpioTypeRules()
{
    QFETCH(QString, name);
    QFETCH(QString, hwver);
    QFETCH(int, gpio);
    QFETCH(int, type);
    QFETCH(QString, rows);
    // The GPIO boxes are tested with tab 2 on screen.
    z9Device(name, hwver, "02.00", 2);
    const QString n = QString::number(gpio);
    QComboBox *types = widget<QComboBox>(w, "z9GPIOType" + n + "_cbx");
    // From another type, so that the change runs the rules.
    types->setCurrentIndex(type == 1 ? 0 : 1);
    types->setCurrentIndex(type);
    QTEST(items(types), "typeItems");
    QTEST(items(widget<QComboBox>(w, "z9GPIOPower" + n + "_cbx")), "pullItems");
    const QStringList frames{"z9GPIOPower%1_frame", "z9GPIOStatus%1_frame", "z9GPIOFilter%1_frame",
                             "z9GPIOCounterKeepLast%1_frame", "z9GPIOCounterValue%1_frame", "z9GPIOSwitch%1_btn"};
    QString got;
    for (const QString &f : frames)
        got += widget(w, f.arg(gpio))->isHidden() ? "0" : "1";
    QCOMPARE(got, rows);
}

void tst_Z9Page::noneNeverDoubled()
{
    z9Device("KQ23Z9", "3.0", "02.00", 2);
    QComboBox *types = widget<QComboBox>(w, "z9GPIOType1_cbx");
    types->setCurrentIndex(2);
    // setCurrentIndex(2) has already run the handler; running it again with the same index must
    // not add a second None, and leaving the counter type removes None.
    w->on_z9GPIOType1_cbx_currentIndexChanged(2);
    QCOMPARE(items(widget<QComboBox>(w, "z9GPIOPower1_cbx")), QStringList({"Pull Down", "Pull Up", "None"}));
    types->setCurrentIndex(0);
    QCOMPARE(items(widget<QComboBox>(w, "z9GPIOPower1_cbx")), QStringList({"Pull Down", "Pull Up"}));
}

void tst_Z9Page::serialTypeRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("powerAvailable");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("rows");   // group power exec resp retry bridge port232 save232 save485

    // RS232 shows only the port row and its save frame, plus the power row when
    // rs232PowerAvailable is set. RS485 shows the group, the power, timing and bridge rows and the
    // other save button, whatever that flag says.
    QTest::newRow("ZA732 RS232") << "ZA732" << false << 1 << "000000110";
    QTest::newRow("RI731 RS232") << "RI731" << true << 1 << "010000110";
    QTest::newRow("RI731 RS485") << "RI731" << true << 0 << "111111001";
    QTest::newRow("ZA732 RS485") << "ZA732" << false << 0 << "111111001";
}

void tst_Z9Page::serialTypeRows()
{
    QFETCH(QString, name);
    QFETCH(bool, powerAvailable);
    QFETCH(int, type);
    QFETCH(QString, rows);
    // These tests use tab 1 for the Serial tab and give the device 16 channels.
    z9Device(name, "1.0", "02.00", 1, 16);
    w->rs232PowerAvailable = powerAvailable;
    QComboBox *serial = widget<QComboBox>(w, "z9SerialType_cbx");
    // Starts from the other type so that the change handler runs.
    serial->setCurrentIndex(type == 0 ? 1 : 0);
    serial->setCurrentIndex(type);
    QString got;
    for (const char *name : {"z9ChannelSet_gb", "z9SerialPower_frame", "z9SerialExecutionInterval_frame",
                             "z9MaxRespTime_frame", "z9MaxRetryTimes_frame", "z9Rs485Bridge_frame", "z9RS232Port_frame",
                             "z9Rs232Save_frame", "modbusChannelSave_btn_2"})
        got += widget(w, name)->isHidden() ? "0" : "1";
    QCOMPARE(got, rows);
    // The bridge port row follows its box, in RS485 mode only.
    QVERIFY(widget(w, "z9Rs485BridgePort_frame")->isHidden());
    // setChecked emits no click, so the type is cleared and set again to rerun the type rules with
    // the box ticked.
    widget<QCheckBox>(w, "z9Rs485Bridge_cb")->setChecked(true);
    serial->setCurrentIndex(-1);
    serial->setCurrentIndex(type);
    QCOMPARE(widget(w, "z9Rs485BridgePort_frame")->isHidden(), type == 1);

    // The power output ticked: its time row shows in RS485 mode only.
    QCheckBox *power = widget<QCheckBox>(w, "z9SerialPower_cb");
    // The box is unticked first so the click always ticks it and runs the click handler.
    power->setChecked(false);
    power->click();
    QCOMPARE(widget(w, "z9SerialPowerTime_frame")->isHidden(), type == 1);
}

void tst_Z9Page::serialEnableRows()
{
    z9Device("RI731", "1.0", "02.00", 1, 16);
    fillTable(2);
    // The handler is called directly with the unticked state: every listed row and the Fetch All
    // button must be disabled, while the channel rows themselves stay enabled.
    w->on_z9SerialEnable_cb_clicked(false);
    for (const char *name : {"frame_80", "z9SerialPower_frame", "z9SerialPowerTime_frame", "frame_79", "frame_78",
                             "frame_82", "frame_77", "z9SerialDataPollInterval_frame", "z9SerialExecutionInterval_frame",
                             "z9MaxRespTime_frame", "z9MaxRetryTimes_frame", "z9Rs485Bridge_frame",
                             "z9Rs485BridgePort_frame", "z9RS232Port_frame", "z9ChannelFetchAll_btn"})
        QVERIFY2(!widget(w, name)->isEnabled(), name);
    QVERIFY(w->z9ChannelFrames.at(0)->isEnabled());
    QVERIFY(w->z9ChannelFrames.at(1)->isEnabled());
    w->on_z9SerialEnable_cb_clicked(true);
    QVERIFY(widget(w, "frame_80")->isEnabled());
    QVERIFY(widget(w, "z9ChannelFetchAll_btn")->isEnabled());
}

void tst_Z9Page::aiPowerNotice()
{
    z9Device("KQ23Z9", "3.0", "02.00", 3);
    QCheckBox *power = widget<QCheckBox>(w, "z9AIPower_cb");
    power->setChecked(false);
    // Ticking the box raises the power notice and shows the time row.
    power->click();
    QCOMPARE(takeNotices(),
             QStringList{"Note: With this feature being enabled, the power consumption will increase."});
    QVERIFY(!widget(w, "z9AIPowerTime_frame")->isHidden());
    power->click();
    QCOMPARE(takeNotices(), QStringList());
    QVERIFY(widget(w, "z9AIPowerTime_frame")->isHidden());
    power->click();
    // Ticking again raises the notice again; it is not shown only once.
    QCOMPARE(takeNotices().size(), 1);
}

void tst_Z9Page::changePasswordBox()
{
    z9Device("KQ23Z9");
    for (const char *name : {"z9OldPwd_lineedit", "z9NewPwd_lineedit", "z9ReNewPwd_lineedit"})
        widget<QLineEdit>(w, name)->setText("abc");
    QCheckBox *box = widget<QCheckBox>(w, "z9ChangePwd_cb");
    box->setChecked(false);
    // Ticking the box shows the password frame and empties all three fields, clearing the text set
    // above.
    box->click();
    QVERIFY(!widget(w, "z9ChannelChangePwd_frame")->isHidden());
    for (const char *name : {"z9OldPwd_lineedit", "z9NewPwd_lineedit", "z9ReNewPwd_lineedit"})
        QCOMPARE(widget<QLineEdit>(w, name)->text(), QString());
    box->click();
    QVERIFY(widget(w, "z9ChannelChangePwd_frame")->isHidden());
}

// ---- Reads and rendering ----

void tst_Z9Page::tabClickReads()
{
    z9Device("RI731", "1.0", "02.00", 0, 16);
    fillTable(3);
    QTabWidget *tabs = widget<QTabWidget>(w, "tabWidget_4");
    // Tab 3 is clicked twice, so a second click on the same tab must still send a read.
    for (int tab : {1, 3, 3}) {
        requests->clear();
        // Emitting the bar's signal acts as a click without switching the tab. Each click must
        // send exactly one read carrying the tab as readIndex and the channel count, store
        // readIndex and show the waiting overlay.
        emit tabs->tabBarClicked(tab);
        QCOMPARE(requests->count(), 1);
        QCOMPARE(requests->at(0).at(0).toInt(), int(ACCESS_READ_Z9));
        QCOMPARE(lastRequest(ACCESS_READ_Z9), (QVariantMap{{"readIndex", tab}, {"channelMudbusNum", 16}}));
        QCOMPARE(w->readIndex, tab);
        QVERIFY(w->waitingWnd->isVisible());
    }
    QCOMPARE(widget<QLabel>(w, "z9ChannelChannels_label")->text(), QString("Up to 16 channels"));
    // The Serial click hides the rows but the first until the reply.
    QVERIFY(w->z9ChannelFrames.at(1)->isHidden());
    QVERIFY(!w->z9ChannelFrames.at(1)->isEnabled());
}

void tst_Z9Page::actionReplies_data()
{
    QTest::addColumn<int>("readType");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("aiType");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");

    // Read types 0 and 1 are the GPIO fetches and 2 and 3 the AI fetches. An AI value gets V when
    // aiType is 1 and mA when it is 0, and an empty value shows the dashes.
    QTest::newRow("GPIO 1 high") << 0 << "1" << 0 << "z9GPIOStatus1_lineedit" << "High";
    QTest::newRow("GPIO 1 low") << 0 << "0" << 0 << "z9GPIOStatus1_lineedit" << "Low";
    QTest::newRow("GPIO 1 none") << 0 << "" << 0 << "z9GPIOStatus1_lineedit" << dashes;
    QTest::newRow("GPIO 2 high") << 1 << "1" << 0 << "z9GPIOStatus2_lineedit" << "High";
    QTest::newRow("AI 1 volts") << 2 << "4.20" << 1 << "z9AIStatus1_lineedit" << "4.20 V";
    QTest::newRow("AI 1 milliamperes") << 2 << "12.00" << 0 << "z9AIStatus1_lineedit" << "12.00 mA";
    QTest::newRow("AI 2 none") << 3 << "" << 1 << "z9AIStatus2_lineedit" << dashes;
    QTest::newRow("AI 2 volts") << 3 << "1.50" << 1 << "z9AIStatus2_lineedit" << "1.50 V";
}

void tst_Z9Page::actionReplies()
{
    QFETCH(int, readType);
    QFETCH(QString, value);
    QFETCH(int, aiType);
    QFETCH(QString, field);
    z9Device("KQ23Z9");
    widget<QComboBox>(w, "z9AIInput1Type_cbx")->setCurrentIndex(aiType);
    widget<QComboBox>(w, "z9AIInput2Type_cbx")->setCurrentIndex(aiType);
    GET_Z9_GENGERAL_INFO r = actionReply(readType);
    r.gpio1Status = r.gpio2Status = r.ai1Value = r.ai2Value = value;
    // The overlay is shown first, so the check after the reply proves that the reply hides it.
    w->onWaitingVisible(true);
    w->onRecvZ9GengeralStatus(r);
    QTEST(widget<QLineEdit>(w, field)->text(), "shown");
    QVERIFY(!w->waitingWnd->isVisible());
    // The array is indexed by readType, so rows 0 to 3 each check the animation of the field they
    // read.
    QParallelAnimationGroup *groups[] = {w->z9Gpio1CheckGroup, w->z9Gpio2CheckGroup, w->z9Ai1CheckGroup, w->z9Ai2CheckGroup};
    QCOMPARE(groups[readType]->state(), QAbstractAnimation::Running);

    // readType 8 only hides the overlay.
    widget<QLineEdit>(w, field)->setText("kept");
    w->onWaitingVisible(true);
    w->onRecvZ9GengeralStatus(actionReply(8));
    QVERIFY(!w->waitingWnd->isVisible());
    QCOMPARE(widget<QLineEdit>(w, field)->text(), QString("kept"));

    // A switch reply flips High to Low and anything else to High.
    if (readType <= 1) {
        QLineEdit *status = widget<QLineEdit>(w, field);
        // Renders the read value again over "kept" before switching. readType + 9 is GPIO 1's
        // switch reply for readType 0 and GPIO 2's for readType 1. With value 1 the text goes
        // High, Low, High; with no value the dashes become High, then Low.
        w->onRecvZ9GengeralStatus(r);
        w->onRecvZ9GengeralStatus(actionReply(readType + 9));
        QCOMPARE(status->text(), QString(value == "1" ? "Low" : "High"));
        w->onRecvZ9GengeralStatus(actionReply(readType + 9));
        QCOMPARE(status->text(), QString(value == "1" ? "High" : "Low"));
    }
}

void tst_Z9Page::switchFailureKeepsLevel()
{
    z9Device("KQ23Z9");
    GET_Z9_GENGERAL_INFO read = actionReply(0);
    read.gpio1Status = "1";
    w->onRecvZ9GengeralStatus(read);
    QPushButton *sw = widget<QPushButton>(w, "z9GPIOSwitch1_btn");
    sw->click();
    // The switch button stays locked after the click until a reply or an error comes.
    QVERIFY(!sw->isEnabled());
    QCOMPARE(lastRequest(ACCESS_Z9_ACTION), (QVariantMap{{"readType", 9}, {"gpio1Switch", 0}}));
    // The worker reports the refused write, then replies.
    {
        DialogAutoAnswer<Message> ok([](Message *m) { DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"}); });
        // The error must unlock the button, and the readType 9 reply that follows leaves High in
        // place instead of flipping it.
        w->onCommandError(-1, CMD_ERROR_SET_ITEM, QString());
    }
    QVERIFY(sw->isEnabled());
    w->onRecvZ9GengeralStatus(actionReply(9));
    QCOMPARE(widget<QLineEdit>(w, "z9GPIOStatus1_lineedit")->text(), QString("High"));
    // The next switch goes through.
    sw->click();
    // The level still reads High, so the request again asks for 0; this time the reply flips the
    // text to Low and unlocks the button.
    QCOMPARE(lastRequest(ACCESS_Z9_ACTION).value("gpio1Switch").toInt(), 0);
    w->onRecvZ9GengeralStatus(actionReply(9));
    QCOMPARE(widget<QLineEdit>(w, "z9GPIOStatus1_lineedit")->text(), QString("Low"));
    QVERIFY(sw->isEnabled());
}

void tst_Z9Page::channelFetchReply()
{
    z9Device("RI731", "1.0", "02.00", 1, 16);
    fillTable(3);
    w->z9ChannelValueEdits.at(2)->setText("old");
    GET_Z9_GENGERAL_INFO r = actionReply(4);
    // With fetchPktLen 0, row 2's value is emptied, its check button locked and its animation
    // started; num and index both point at that row here.
    r.channelValues = {QVariantMap{{"num", 3}, {"index", 2}, {"fetchPktLen", 0}, {"value", "5"}}};
    w->onRecvZ9GengeralStatus(r);
    QCOMPARE(w->z9ChannelValueEdits.at(2)->text(), QString());
    QVERIFY(!w->z9ChannelCheckBtns.at(2)->isEnabled());
    QCOMPARE(w->z9ChannelCheckAnimations.at(2)->state(), QAbstractAnimation::Running);

    // With fetchPktLen -1, the value is written, the button unlocked and the animation stopped.
    r.channelValues = {QVariantMap{{"num", 2}, {"index", 1}, {"fetchPktLen", -1}, {"value", "42"}}};
    w->onRecvZ9GengeralStatus(r);
    QCOMPARE(w->z9ChannelValueEdits.at(1)->text(), QString("42"));
    QVERIFY(w->z9ChannelCheckBtns.at(1)->isEnabled());
    QCOMPARE(w->z9ChannelCheckAnimations.at(1)->state(), QAbstractAnimation::Stopped);
    // On the serial link the buttons keep reading "Fetch".
    QCOMPARE(w->z9ChannelFetchButtons.at(1)->text(), QString("Fetch"));
}

void tst_Z9Page::channelFetchReplyOutOfTable()
{
    z9Device("KQ23Z9", "3.0", "02.00", 1, 8);
    fillTable(2);
    w->z9ChannelValueEdits.at(0)->setText("kept");
    // Nothing at all, and maps for rows the table does not have.
    GET_Z9_GENGERAL_INFO r = actionReply(4);
    // A reply without channelValues changes no row.
    w->onRecvZ9GengeralStatus(r);
    QVariantList many;
    // Map i carries index i + 1 and value i, so row k gets k − 1: row 1 shows 0 and row 7 shows 6,
    // and row 0 is never named and keeps its text. Only two rows are filled, yet hidden row 7
    // still takes its value, and indexes beyond the table's rows are sent as well.
    for (int i = 0; i < 30; ++i)
        many << QVariantMap{{"num", 0}, {"index", i + 1}, {"fetchPktLen", 2}, {"value", QString::number(i)}};
    r.channelValues = many;
    w->onRecvZ9GengeralStatus(r);
    QCOMPARE(w->z9ChannelValueEdits.at(0)->text(), QString("kept"));
    QCOMPARE(w->z9ChannelValueEdits.at(1)->text(), QString("0"));
    QCOMPARE(w->z9ChannelValueEdits.at(7)->text(), QString("6"));
}

void tst_Z9Page::wholePageRead()
{
    z9Device("RI731", "1.0", "02.00", 0, 16);
    QCheckBox *bridge = widget<QCheckBox>(w, "z9Rs485Bridge_cb");
    // State the read must override or keep: the bridge box ticked and the NFC Write button shown.
    bridge->setChecked(true);
    widget(w, "nfcGeneralWrite_btn")->show();
    GET_Z9_GENGERAL_INFO r;
    r.description = "pump";
    r.reportingInterval = "600";
    r.outEn1 = "1";
    r.outEn2 = "0";
    r.keepPower = "2";
    r.gpio1Enable = 1;
    r.gpio1Type = 1;
    r.gpio1Status = "0";
    r.gpio2Enable = 0;
    r.gpio2Type = 2;
    r.gpio2Pull = 1;
    r.gpio2Counter = "77";
    r.gpio2CounterStart = "1";
    r.ai1Enable = 1;
    r.ai1type = 1;
    r.ai1Value = "3.30";
    r.aiDataCollectInterval = "60";
    r.aiPowerEnable = 1;
    r.aiPowerTime = "0";
    r.serialEnable = 1;
    r.serialType = 1;
    r.serialPower = 1;
    r.serialPowerTime = "500";
    r.baudrate = 9600;
    r.databits = 8;
    r.stopbits = 2;
    r.parity = 1;
    r.rs232Port = "7";
    // readIndex -1 renders every tab from a single reply.
    w->readIndex = -1;
    w->onRecvZ9GengeralStatus(r);
    QVERIFY(widget(w, "nfcGeneralWrite_btn")->isHidden());
    QCOMPARE(widget<QLineEdit>(w, "z9Description_lineEdit")->text(), QString("pump"));
    QCOMPARE(widget<QLineEdit>(w, "z9ReportInterval_lineedit")->text(), QString("600"));
    QVERIFY(widget<QCheckBox>(w, "outEn1_cb")->isChecked());
    QVERIFY(!widget<QCheckBox>(w, "outEn2_cb")->isChecked());
    QCOMPARE(widget<QComboBox>(w, "z9keepPower_cbx")->currentIndex(), 2);
    QCOMPARE(widget<QLineEdit>(w, "z9GPIOStatus1_lineedit")->text(), QString("Low"));
    QVERIFY(!widget(w, "z9GPIOSwitch1_btn")->isHidden());
    // gpio2Enable 0 leaves GPIO 2's frame disabled.
    QVERIFY(!widget(w, "z9GPIO2_frame")->isEnabled());
    QCOMPARE(widget<QComboBox>(w, "z9GPIOPower2_cbx")->currentIndex(), 1);
    // A started counter turns the Start button into Stop, and the counter value goes into the
    // keep-last field.
    QCOMPARE(widget<QPushButton>(w, "z9GPIOCounterStart2_btn")->text(), QString("Stop"));
    QCOMPARE(widget<QLineEdit>(w, "z9GPIOCounterKeepLast2_lineedit")->text(), QString("77"));
    QCOMPARE(widget<QLineEdit>(w, "z9AIStatus1_lineedit")->text(), QString("3.30 V"));
    QVERIFY(widget<QCheckBox>(w, "z9AIPower_cb")->isChecked());
    QCOMPARE(widget<QComboBox>(w, "z9SerialType_cbx")->currentIndex(), 1);
    QCOMPARE(widget<QComboBox>(w, "z9SerialBaudRate_cbx")->currentText(), QString("9600"));
    // stopbits 2 selects index 1 of the stop-bit box.
    QCOMPARE(widget<QComboBox>(w, "z9SerialStopbit_cbx")->currentIndex(), 1);
    QCOMPARE(widget<QComboBox>(w, "z9SerialParity_cbx")->currentIndex(), 1);
    QCOMPARE(widget<QLineEdit>(w, "z9RS232Port_lineedit")->text(), QString("7"));
    // RS232: the power box follows the record, its time row stays hidden, the bridge untouched.
    QVERIFY(widget<QCheckBox>(w, "z9SerialPower_cb")->isChecked());
    QVERIFY(widget(w, "z9SerialPowerTime_frame")->isHidden());
    QVERIFY(bridge->isChecked());
    QVERIFY(!w->waitingWnd->isVisible());

    // A baud rate the list does not have selects nothing.
    r.baudrate = 1234;
    w->onRecvZ9GengeralStatus(r);
    QCOMPARE(widget<QComboBox>(w, "z9SerialBaudRate_cbx")->currentIndex(), -1);
}

void tst_Z9Page::singleTabRead()
{
    z9Device("KQ23Z9");
    widget<QLineEdit>(w, "z9Description_lineEdit")->setText("before");
    GET_Z9_GENGERAL_INFO r;
    r.description = "after";
    r.aiDataCollectInterval = "77";
    // readIndex 3 renders only the AI tab's fields: the description keeps its text while the AI
    // polling interval takes the reply's 77.
    w->readIndex = 3;
    w->onRecvZ9GengeralStatus(r);
    QCOMPARE(widget<QLineEdit>(w, "z9Description_lineEdit")->text(), QString("before"));
    QCOMPARE(widget<QLineEdit>(w, "z9AIDataPolInterval_lineedit")->text(), QString("77"));
}

void tst_Z9Page::emptyChannelList()
{
    z9Device("RI731", "1.0", "02.00", 1, 16);
    fillTable(3);
    GET_Z9_GENGERAL_INFO r;
    r.serialEnable = 1;
    // A Serial read with serialEnable set and an empty channel list leaves one blank row. Its add
    // and delete buttons are shown and its data frame is hidden, ids 1 to 16 are offered with none
    // chosen, and the type data is 2.
    w->readIndex = 1;
    w->onRecvZ9GengeralStatus(r);
    QVERIFY(!w->z9ChannelAddBtns.at(0)->isHidden());
    QVERIFY(!w->z9ChannelDelBtns.at(0)->isHidden());
    QVERIFY(widget(w, "z9ChannelData1_frame")->isHidden());
    QStringList ids;
    for (int n = 1; n <= 16; ++n)
        ids << QString::number(n);
    QCOMPARE(items(w->z9ChannelIdCbxs.at(0)), ids);
    QCOMPARE(w->z9ChannelIdCbxs.at(0)->currentIndex(), -1);
    QCOMPARE(w->z9ChannelNameEdits.at(0)->text(), QString());
    QCOMPARE(w->z9ChannelTypeCbxs.at(0)->currentData().toInt(), 2);
    QVERIFY(w->z9ChannelData.isEmpty());

    // A list with more channels than rows fills the rows there are.
    QVariantList channels;
    // Each key carries the channel's position k as a suffix; 20 channels fill all 16 rows, and the
    // last row is named c15.
    for (int k = 0; k < 20; ++k) {
        const QString s = QString::number(k);
        channels << QVariantMap{{"num", k + 1},   {"name" + s, "c" + s}, {"slaveid" + s, 1}, {"addr" + s, k},
                                {"quantity" + s, 1}, {"type" + s, 2},      {"sign" + s, 0},   {"value" + s, ""}};
    }
    r.channelData = channels;
    w->onRecvZ9GengeralStatus(r);
    QCOMPARE(w->z9ChannelNameEdits.at(15)->text(), QString("c15"));
    QVERIFY(!w->z9ChannelFrames.at(15)->isHidden());
}

void tst_Z9Page::nfcFetchCollectToggle()
{
    // The link is set before z9Device, and the fetch button then reads Collect.
    w->isNfcLink = true;
    z9Device("KQ23Z9");
    QPushButton *fetch = widget<QPushButton>(w, "z9GPIOFetch1_btn");
    QCOMPARE(fetch->text(), QString("Collect"));
    // Each readType 0 reply swaps the button between Collect and Fetch. This reply has no status,
    // so the field shows the dashes.
    w->onRecvZ9GengeralStatus(actionReply(0));
    QCOMPARE(fetch->text(), QString("Fetch"));
    QCOMPARE(widget<QLineEdit>(w, "z9GPIOStatus1_lineedit")->text(), dashes);
    w->onRecvZ9GengeralStatus(actionReply(0));
    QCOMPARE(fetch->text(), QString("Collect"));
}

// ---- Saves ----

void tst_Z9Page::basicSave()
{
    z9Device("KQ23Z9", "3.0", "02.00", 0);
    w->loginPassword = "123456";
    // Padded texts test trimming: the interval, name and description are sent trimmed, while the
    // new password goes out with its leading space and only the stored login password is trimmed.
    widget<QLineEdit>(w, "z9ReportInterval_lineedit")->setText(" 600 ");
    widget<QLineEdit>(w, "z9DeviceName_lineEdit")->setText(" SN1 ");
    widget<QLineEdit>(w, "z9Description_lineEdit")->setText(" pump ");
    widget<QCheckBox>(w, "outEn2_cb")->setChecked(true);
    widget<QComboBox>(w, "z9keepPower_cbx")->setCurrentIndex(1);
    widget<QCheckBox>(w, "z9ChangePwd_cb")->click();
    widget<QLineEdit>(w, "z9OldPwd_lineedit")->setText("123456");
    widget<QLineEdit>(w, "z9NewPwd_lineedit")->setText(" 65432");
    widget<QLineEdit>(w, "z9ReNewPwd_lineedit")->setText(" 65432");
    // The handler returns whether the request was sent.
    QVERIFY(w->on_z9BasicSave_btn_clicked());
    const QVariantMap expected{{"oldPwd", "123456"},      {"newPwd", " 65432"},  {"reNewPwd", " 65432"},
                               {"deviecId", "SN1"},       {"description", "pump"}, {"reportingInterval", "600"},
                               {"outEn1", 0},             {"outEn2", 1},         {"keepPower", 1},
                               {"setType", "basic"}};
    QCOMPARE(lastRequest(ACCESS_WRITE_Z9), expected);
    // The export copy is the request without its three password fields.
    QVariantMap stored = expected;
    stored.remove("oldPwd");
    stored.remove("newPwd");
    stored.remove("reNewPwd");
    QCOMPARE(w->exportConfigMap.value("23Z9_basic").toMap(), stored);
    QCOMPARE(w->loginPassword, QString("65432"));
    QVERIFY(w->waitingWnd->isVisible());
    // The device refuses the change: the connection's password goes back.
    QStringList shown;
    {
        // The answerer records each notice's text before clicking OK, so the error must show
        // exactly one notice, Password Error.
        DialogAutoAnswer<Message> ok([&shown](Message *m) {
            shown << DialogAnswer::labelText(m, "messageTips");
            DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
        });
        w->onCommandError(-1, CMD_ERROR_PASSWORD, QString());
    }
    QCOMPARE(shown, QStringList{"Password Error"});
    QCOMPARE(w->loginPassword, QString("123456"));
}

void tst_Z9Page::basicSaveRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("aiPoll");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("marked");

    // Report interval 29 is one below the range, and an empty field is refused with the same
    // notice.
    QTest::newRow("29") << "KQ23Z9" << "02.00" << "3.0" << "29" << "0" << "Report Interval Range：30-64800."
                        << "z9ReportInterval_lineedit";
    QTest::newRow("empty") << "KQ23Z9" << "02.00" << "3.0" << "" << "0" << "Report Interval Range：30-64800."
                           << "z9ReportInterval_lineedit";
    // On Z9 hardware 1.0 with software 01.44 the AI polling interval must be below the report
    // interval, so 60 against 60 fails. Hardware 2.0 and RI731 skip that check and send.
    QTest::newRow("early Z9") << "KQ23Z9" << "01.44" << "1.0" << "60" << "60"
                              << "The AI data polling interval should be less than the reporting interval."
                              << "z9AIDataPolInterval_lineedit";
    QTest::newRow("Z9 hardware 2.0") << "KQ23Z9" << "01.44" << "2.0" << "60" << "60" << "" << "";
    QTest::newRow("RI731 early versions") << "RI731" << "01.44" << "1.0" << "60" << "60" << "" << "";
}

void tst_Z9Page::basicSaveRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, swver);
    QFETCH(QString, hwver);
    QFETCH(QString, report);
    QFETCH(QString, aiPoll);
    QFETCH(QString, notice);
    QFETCH(QString, marked);
    z9Device(name, hwver, swver, 0);
    // A stored AI export must come through a basic save, sent or refused, unchanged.
    w->exportConfigMap.insert("23Z9_ai", QVariantMap{{"kept", 1}});
    widget<QLineEdit>(w, "z9ReportInterval_lineedit")->setText(report);
    widget<QLineEdit>(w, "z9AIDataPolInterval_lineedit")->setText(aiPoll);
    const bool sent = w->on_z9BasicSave_btn_clicked();
    // A save counts as sent exactly when no notice is expected; it then adds the basic export and
    // exactly one request.
    QCOMPARE(sent, notice.isEmpty());
    QCOMPARE(takeNotices(), notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(w->exportConfigMap.contains("23Z9_basic"), sent);
    QCOMPARE(w->exportConfigMap.value("23Z9_ai").toMap(), (QVariantMap{{"kept", 1}}));
    QCOMPARE(requests->count(), sent ? 1 : 0);
    if (!marked.isEmpty())
        QCOMPARE(widget<QLineEdit>(w, marked)->styleSheet(), errorStyle);
    // A refused save must not leave the waiting overlay up.
    if (!sent)
        QVERIFY(!w->waitingWnd->isVisible());
}

void tst_Z9Page::aiSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<bool>("powerBox");
    QTest::addColumn<QString>("powerTime");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("sentTime");

    // sentTime is the power time in the request. RI731 accepts up to 10000 even with the box off,
    // and Z9 2.0 with the box on stops at 5000. Z9 2.1 with the box off accepts 5001 but sends 0,
    // and Z9 3.0 with the box off sends 700. Other devices send 0 with the box off or an empty
    // time.
    QTest::newRow("RI731 10000") << "RI731" << "1.0" << false << "10000" << "" << 10000;
    QTest::newRow("RI731 10001") << "RI731" << "1.0" << false << "10001"
                                 << "Power Output Time Before Collect Range：0-10000." << 0;
    QTest::newRow("Z9 2.0 5001") << "KQ23Z9" << "2.0" << true << "5001"
                                 << "Power Output Time Before Collect Range：0-5000." << 0;
    QTest::newRow("Z9 2.1 5001, box off") << "KQ23Z9" << "2.1" << false << "5001" << "" << 0;
    QTest::newRow("Z9 3.0 box off keeps") << "KQ23Z9" << "3.0" << false << "700" << "" << 700;
    QTest::newRow("other 5001") << "KQ2381" << "3.0" << true << "5001" << "Power Output Time Before Collect Range：0-5000."
                                << 0;
    QTest::newRow("other box off") << "KQ2381" << "3.0" << false << "700" << "" << 0;
    QTest::newRow("empty passes") << "KQ2381" << "3.0" << true << "" << "" << 0;
}

void tst_Z9Page::aiSave()
{
    QFETCH(QString, name);
    QFETCH(QString, hwver);
    QFETCH(bool, powerBox);
    QFETCH(QString, powerTime);
    QFETCH(QString, notice);
    z9Device(name, hwver, "02.00", 3);
    widget<QLineEdit>(w, "z9ReportInterval_lineedit")->setText("600");
    // Both optional frames are shown so their fields are checked; in each row only the power time
    // decides whether the save passes.
    widget(w, "z9DataPollingInterval_frame")->show();
    widget<QLineEdit>(w, "z9AIDataPolInterval_lineedit")->setText("60");
    widget<QCheckBox>(w, "z9AIInput1Enable_cb")->setChecked(true);
    widget<QComboBox>(w, "z9AIInput2Type_cbx")->setCurrentIndex(1);
    widget<QCheckBox>(w, "z9AIPower_cb")->setChecked(powerBox);
    widget<QLineEdit>(w, "z9AIPowerTime_lineedit")->setText(powerTime);
    widget(w, "z9AIPowerTime_frame")->show();
    const bool sent = w->on_z9AISave_btn_clicked();
    QCOMPARE(takeNotices(), notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(sent, notice.isEmpty());
    // A refusal marks the power time field and sends nothing.
    if (!sent) {
        QCOMPARE(widget<QLineEdit>(w, "z9AIPowerTime_lineedit")->styleSheet(), errorStyle);
        QCOMPARE(requests->count(), 0);
        return;
    }
    QFETCH(int, sentTime);
    // AI 1 goes out enabled with type 0 and AI 2 disabled with type 1, as set above.
    const QVariantMap expected{{"ai1Enable", 1},  {"ai2Enable", 0},           {"ai1type", 0},
                               {"ai2type", 1},    {"dataCollectInterval", 60}, {"aiPowerTime", sentTime},
                               {"aiPowerEnable", powerBox ? 1 : 0}, {"setType", "ai"}};
    QCOMPARE(lastRequest(ACCESS_WRITE_Z9), expected);
    QCOMPARE(w->exportConfigMap.value("23Z9_ai").toMap(), expected);

    // The polling interval is checked while it is on screen.
    widget<QLineEdit>(w, "z9AIDataPolInterval_lineedit")->setText("4");
    QVERIFY(!w->on_z9AISave_btn_clicked());
    QCOMPARE(takeNotices(), QStringList{"Data Polling Interval Range：5-3600."});
    widget(w, "z9DataPollingInterval_frame")->hide();
    // With the frame hidden, the same 4 passes without a check and is sent as it is.
    QVERIFY(w->on_z9AISave_btn_clicked());
    QCOMPARE(lastRequest(ACCESS_WRITE_Z9).value("dataCollectInterval").toInt(), 4);
}

void tst_Z9Page::gpioSave()
{
    z9Device("KQ23Z9", "3.0", "02.00", 2);
    widget<QCheckBox>(w, "z9GPIO2Enable_cb")->setChecked(true);
    widget<QComboBox>(w, "z9GPIOType2_cbx")->setCurrentIndex(2);
    // Pull index 2 exists because GPIO 2 is a counter on hardware 3.0, which adds None.
    widget<QComboBox>(w, "z9GPIOPower2_cbx")->setCurrentIndex(2);
    widget<QCheckBox>(w, "z9GPIOFilter2_cb")->setChecked(true);
    widget<QCheckBox>(w, "z9GPIOCounterKeepLast1_cb")->setChecked(true);
    w->isNfcLink = true;
    QVERIFY(w->on_z9GPIOSave_btn_clicked());
    // Filters and keep-last flags go out as booleans, the other fields as indexes.
    const QVariantMap expected{{"gpio1Enable", 0},          {"gpio2Enable", 1},         {"gpio1Type", 0},
                               {"gpio2Type", 2},            {"gpio1Pull", 0},           {"gpio2Pull", 2},
                               {"gpio1Filter", false},      {"gpio2Filter", true},      {"gpio1KeepLastValue", true},
                               {"gpio2KeepLastValue", false}, {"setType", "gpio"}};
    QCOMPARE(lastRequest(ACCESS_WRITE_Z9), expected);
    QCOMPARE(w->exportConfigMap.value("23Z9_gpio").toMap(), expected);
    // On the NFC link: no overlay, the Write button shows.
    QVERIFY(!w->waitingWnd->isVisible());
    QVERIFY(!widget(w, "nfcGeneralWrite_btn")->isHidden());
    // The first save does not block a second one on this link, so two requests are recorded.
    QVERIFY(w->on_z9GPIOSave_btn_clicked());
    QCOMPARE(requests->count(), 2);
}

void tst_Z9Page::serialSave_data()
{
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice");

    // Each row spoils one field of an otherwise valid tab. Hardware 2.0 caps the power time at
    // 5000 and 2.1 at 10000, so 5001 passes only on 2.1.
    QTest::newRow("all good") << "2.0" << "" << "" << "";
    QTest::newRow("poll 86401") << "2.0" << "z9SerialDataPollInterval_lineedit" << "86401"
                                << "Data Polling Interval Range：0-86400.";
    QTest::newRow("poll not below report") << "2.0" << "z9SerialDataPollInterval_lineedit" << "600"
                                           << "The data polling interval should be less than the reporting interval.";
    QTest::newRow("execution 9") << "2.0" << "z9SerialFrameInterval_lineedit" << "9" << "Execution Interva Range：10-1000.";
    QTest::newRow("response 1001") << "2.0" << "z9MaxRespTime_lineedit" << "1001" << "Max Resp Time Range：10-1000.";
    QTest::newRow("retries 6") << "2.0" << "z9MaxRetryTimes_lineedit" << "6" << "Max Retry Times Range：0-5.";
    QTest::newRow("power 5001 on 2.0") << "2.0" << "z9SerialPowerTime_lineedit" << "5001" << "Power Output Time Range：0-5000.";
    QTest::newRow("power 10001 on 2.1") << "2.1" << "z9SerialPowerTime_lineedit" << "10001"
                                        << "Power Output Time Range：0-10000.";
    QTest::newRow("power 5001 on 2.1") << "2.1" << "z9SerialPowerTime_lineedit" << "5001" << "";
    // Ports 85, 1 and 224 each fall outside 2-84 and 86-223.
    for (const char *port : {"85", "1", "224"})
        QTest::newRow(qPrintable(QString("port %1").arg(port))) << "2.0" << "z9Rs485BridgePort_lineedit" << port
                                                                << "Port Range: 2-84,86-223.";
}

void tst_Z9Page::serialSave()
{
    QFETCH(QString, hwver);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    z9Device("KQ23Z9", hwver, "02.00", 1);
    // With readIndex 1 the reply fills the Serial tab: enabled, RS485, power on for 1000, bridge
    // on, 19200 baud, 8 data bits, stop bits 1 and parity 2.
    w->readIndex = 1;
    GET_Z9_GENGERAL_INFO r;
    r.serialEnable = 1;
    r.serialType = 0;
    r.serialPower = 1;
    r.serialPowerTime = "1000";
    r.serialRs485BridgeEnable = 1;
    r.baudrate = 19200;
    r.databits = 8;
    r.stopbits = 1;
    r.parity = 2;
    w->onRecvZ9GengeralStatus(r);
    fillSerialTab();
    // The polling and power time rows are shown so their checks run.
    widget(w, "z9SerialDataPollInterval_frame")->show();
    widget(w, "z9SerialPowerTime_frame")->show();
    fillTable(1);
    if (!field.isEmpty())
        widget<QLineEdit>(w, field)->setText(text);
    const bool sent = w->on_modbusChannelSave_btn_2_clicked();
    QCOMPARE(takeNotices(), notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(sent, notice.isEmpty());
    if (!sent) {
        QCOMPARE(widget<QLineEdit>(w, field)->styleSheet(), errorStyle);
        QVERIFY(!w->exportConfigMap.contains("23Z9_serial"));
        QCOMPARE(requests->count(), 0);
        return;
    }
    const QVariantList channels{QVariantMap{{"num", 1},        {"name0", "ch1"}, {"slaveid0", "2"}, {"addr0", "100"},
                                            {"quantity0", "1"}, {"type0", 2},    {"sign0", "0"},    {"value0", ""}}};
    // Baud rate and frame settings go out as texts and intervals as numbers. The bridge port
    // arrives trimmed, and the channel count is z9Device's default of 8. serialPowerTime is 5001
    // only in the row that changes it and still passes. channelData is compared with the page's
    // own list, and that list's content is then checked separately.
    QVariantMap expected{{"serialEnable", 1},
                         {"serialType", "RS485 (Modbus Master)"},
                         {"baudrate", "19200"},
                         {"databits", "8"},
                         {"stopbits", "1"},
                         {"parity", "2"},
                         {"dataCollectInterval", 60},
                         {"executionInterval", 100},
                         {"maxRespTime", 200},
                         {"maxRetryTime", 3},
                         {"serialPower", true},
                         {"serialPowerTime", field.isEmpty() ? 1000 : 5001},
                         {"serialRs485BridgeEnable", 1},
                         {"serialRs485BridgePort", "12"},
                         {"rs232Port", "7"},
                         {"channelMudbusNum", 8},
                         {"channelData", w->z9ChannelData},
                         {"setType", "serial"}};
    QCOMPARE(lastRequest(ACCESS_WRITE_Z9), expected);
    QCOMPARE(w->z9ChannelData.size(), 1);
    QCOMPARE(w->z9ChannelData.first().toMap().value("name0").toString(), QString("ch1"));
    QCOMPARE(w->exportConfigMap.value("23Z9_serial").toMap(), expected);
    Q_UNUSED(channels);
}

void tst_Z9Page::serialSaveChannelRows()
{
    z9Device("RI731", "1.0", "02.00", 1, 16);
    fillSerialTab();
    widget<QComboBox>(w, "z9SerialType_cbx")->setCurrentIndex(0);
    widget<QCheckBox>(w, "z9Rs485Bridge_cb")->setChecked(false);
    widget(w, "z9Rs485BridgePort_frame")->hide();
    fillTable(3);
    // Row 0 loses its slave id, and row 2's quantity field is made writable and long enough to
    // hold 10.
    w->z9ChannelSlaveIdEdits.at(0)->setText("");
    w->z9ChannelQuantityEdits.at(2)->setReadOnly(false);
    w->z9ChannelQuantityEdits.at(2)->setMaxLength(2);
    w->z9ChannelQuantityEdits.at(2)->setText("10");
    QVERIFY(!w->on_modbusChannelSave_btn_2_clicked());
    // Both faults give a single notice; each faulty field gets the channel fault style, and a
    // valid field does not.
    QCOMPARE(takeNotices(), QStringList{"Valid Range：1-9."});
    const QString fault = QLatin1String(ChannelFaults::faultStyle);
    QCOMPARE(w->z9ChannelSlaveIdEdits.at(0)->styleSheet(), fault);
    QCOMPARE(w->z9ChannelQuantityEdits.at(2)->styleSheet(), fault);
    QVERIFY(w->z9ChannelNameEdits.at(1)->styleSheet() != fault);
    QCOMPARE(requests->count(), 0);

    // Mended, the rows on screen are what is sent: three channels.
    w->z9ChannelSlaveIdEdits.at(0)->setText("5");
    w->z9ChannelQuantityEdits.at(2)->setText("1");
    // Once mended, the save clears the marks and sends the three visible rows with the device's 16
    // channels.
    QVERIFY(w->on_modbusChannelSave_btn_2_clicked());
    QVERIFY(w->z9ChannelSlaveIdEdits.at(0)->styleSheet() != fault);
    const QVariantList sent = lastRequest(ACCESS_WRITE_Z9).value("channelData").toList();
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(0).toMap().value("slaveid0").toString(), QString("5"));
    QCOMPARE(lastRequest(ACCESS_WRITE_Z9).value("channelMudbusNum").toInt(), 16);

    // A row without a channel id: the channel count in the notice, nothing marked.
    w->z9ChannelIdCbxs.at(1)->setCurrentIndex(-1);
    QVERIFY(!w->on_modbusChannelSave_btn_2_clicked());
    QCOMPARE(takeNotices(), QStringList{"Valid Range：1-16."});
}

void tst_Z9Page::serialSaveRs232Button()
{
    z9Device("ZA732", "1.0", "02.00", 1, 16);
    fillSerialTab();
    widget<QComboBox>(w, "z9SerialType_cbx")->setCurrentIndex(1);
    // RS485 rows hidden: their faults are not reported and are sent as they are.
    widget<QLineEdit>(w, "z9SerialFrameInterval_lineedit")->setText("0");
    QPushButton *save = widget<QPushButton>(w, "z9Rs232Save_btn");
    // In RS232 mode the RS232 save button is on screen, and the test clicks it instead of calling
    // a handler.
    QVERIFY(save->isVisible());
    save->click();
    QCOMPARE(takeNotices(), QStringList());
    const QVariantMap sent = lastRequest(ACCESS_WRITE_Z9);
    // The request carries the hidden invalid interval unchanged, the type text RS232 and the port.
    QCOMPARE(sent.value("serialType").toString(), QString("RS232"));
    QCOMPARE(sent.value("executionInterval").toInt(), 0);
    QCOMPARE(sent.value("rs232Port").toString(), QString("7"));
    QVERIFY(w->exportConfigMap.contains("23Z9_serial"));
}

// ---- Actions ----

void tst_Z9Page::actionRequests_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");   // what the page shows: "running", a level, or nothing
    QTest::addColumn<QVariantMap>("sent");
    QTest::addColumn<QStringList>("locked");

    const QStringList counter1{"z9GPIOCounterRefresh1_btn", "z9GPIOCounterStart1_btn", "z9GPIOCounterClear1_btn"};
    const QStringList counter2{"z9GPIOCounterRefresh2_btn", "z9GPIOCounterStart2_btn", "z9GPIOCounterClear2_btn"};
    // Fetches lock nothing, each counter action locks its GPIO's three counter buttons, and a
    // switch locks only its own button.
    QTest::newRow("GPIO 1 fetch") << "z9GPIOFetch1_btn" << "" << QVariantMap{{"readType", 0}, {"collect", false}}
                                  << QStringList();
    QTest::newRow("GPIO 2 fetch") << "z9GPIOFetch2_btn" << "" << QVariantMap{{"readType", 1}, {"collect", false}}
                                  << QStringList();
    QTest::newRow("AI 1 fetch") << "z9AIFetch1_btn" << "" << QVariantMap{{"readType", 2}, {"collect", false}}
                                << QStringList();
    QTest::newRow("AI 2 fetch") << "z9AIFetch2_btn" << "" << QVariantMap{{"readType", 3}, {"collect", false}}
                                << QStringList();
    QTest::newRow("refresh 1") << "z9GPIOCounterRefresh1_btn" << "" << QVariantMap{{"readType", 5}, {"counterNum", 1}}
                               << counter1;
    QTest::newRow("refresh 2") << "z9GPIOCounterRefresh2_btn" << "" << QVariantMap{{"readType", 5}, {"counterNum", 2}}
                               << counter2;
    // Start sends start 2 while the counter is stopped, and 1 when the read says it is running.
    QTest::newRow("start 1") << "z9GPIOCounterStart1_btn" << ""
                             << QVariantMap{{"readType", 6}, {"counterNum", 1}, {"start", 2}} << counter1;
    QTest::newRow("stop 1") << "z9GPIOCounterStart1_btn" << "running"
                            << QVariantMap{{"readType", 6}, {"counterNum", 1}, {"start", 1}} << counter1;
    QTest::newRow("start 2") << "z9GPIOCounterStart2_btn" << ""
                             << QVariantMap{{"readType", 6}, {"counterNum", 2}, {"start", 2}} << counter2;
    QTest::newRow("clear 1") << "z9GPIOCounterClear1_btn" << "" << QVariantMap{{"readType", 7}, {"counterNum", 1}}
                             << counter1;
    QTest::newRow("clear 2") << "z9GPIOCounterClear2_btn" << "" << QVariantMap{{"readType", 7}, {"counterNum", 2}}
                             << counter2;
    // A switch asks for the opposite of the shown level: 0 from High, and 1 from Low or from no
    // level.
    QTest::newRow("switch 1 from high") << "z9GPIOSwitch1_btn" << "1" << QVariantMap{{"readType", 9}, {"gpio1Switch", 0}}
                                        << QStringList{"z9GPIOSwitch1_btn"};
    QTest::newRow("switch 1 from low") << "z9GPIOSwitch1_btn" << "0" << QVariantMap{{"readType", 9}, {"gpio1Switch", 1}}
                                       << QStringList{"z9GPIOSwitch1_btn"};
    QTest::newRow("switch 1 from nothing") << "z9GPIOSwitch1_btn" << ""
                                           << QVariantMap{{"readType", 9}, {"gpio1Switch", 1}}
                                           << QStringList{"z9GPIOSwitch1_btn"};
    QTest::newRow("switch 2 from high") << "z9GPIOSwitch2_btn" << "1" << QVariantMap{{"readType", 10}, {"gpio2Switch", 0}}
                                        << QStringList{"z9GPIOSwitch2_btn"};
}

void tst_Z9Page::actionRequests()
{
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QStringList, locked);
    // AI buttons get tab 3 on screen and the others tab 2.
    z9Device("KQ23Z9", "3.0", "02.00", button.contains("AI") ? 3 : 2);
    // Switch rows use type 1 so the switch applies; all other rows use type 2, the counter.
    widget<QComboBox>(w, "z9GPIOType1_cbx")->setCurrentIndex(button.contains("Switch") ? 1 : 2);
    widget<QComboBox>(w, "z9GPIOType2_cbx")->setCurrentIndex(button.contains("Switch") ? 1 : 2);
    GET_Z9_GENGERAL_INFO read;
    read.gpio1Enable = read.gpio2Enable = 1;
    read.gpio1Type = read.gpio2Type = button.contains("Switch") ? 1 : 2;
    // "running" becomes an empty status with the counter started; any other value is the level,
    // with the counter stopped.
    read.gpio1Status = read.gpio2Status = before == "running" ? QString() : before;
    read.gpio1CounterStart = read.gpio2CounterStart = before == "running" ? "1" : "0";
    // readIndex 2 renders the GPIO tab from this read.
    w->readIndex = 2;
    w->onRecvZ9GengeralStatus(read);
    QPushButton *b = widget<QPushButton>(w, button);
    b->click();
    QCOMPARE(requests->count(), 1);
    QTEST(lastRequest(ACCESS_Z9_ACTION), "sent");
    // All eight action buttons are checked, so a lock on the wrong GPIO also fails.
    for (const char *name : {"z9GPIOCounterRefresh1_btn", "z9GPIOCounterStart1_btn", "z9GPIOCounterClear1_btn",
                             "z9GPIOCounterRefresh2_btn", "z9GPIOCounterStart2_btn", "z9GPIOCounterClear2_btn",
                             "z9GPIOSwitch1_btn", "z9GPIOSwitch2_btn"})
        QCOMPARE(widget(w, name)->isEnabled(), !locked.contains(name));
}

void tst_Z9Page::nfcPasswordStep()
{
    w->isNfcLink = true;
    z9Device("KQ23Z9", "3.0", "02.00", 2);
    widget<QComboBox>(w, "z9GPIOType1_cbx")->setCurrentIndex(2);
    QPushButton *fetch = widget<QPushButton>(w, "z9GPIOFetch1_btn");
    QCOMPARE(fetch->text(), QString("Collect"));
    {
        // On the NFC link a Collect click asks for the password first; the answer types it and
        // confirms, and the password travels in the request with collect true.
        DialogAutoAnswer<PasswordVerify> accept([](PasswordVerify *d) {
            DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
            DialogAnswer::clickVisible(d, {"enter_btn"});
        });
        fetch->click();
        QCOMPARE(accept.answered(), 1);
    }
    QCOMPARE(lastRequest(ACCESS_Z9_ACTION),
             (QVariantMap{{"readType", 0}, {"collect", true}, {"password", "654321"}}));
    // The dialog records the name of the button that opened it.
    QCOMPARE(w->passwordVerify->targetName, QString("z9GPIOFetch1_btn"));
    // The collect reply turns the button; the next click only reads, without the dialog.
    w->onRecvZ9GengeralStatus(actionReply(0));
    fetch->click();
    QCOMPARE(lastRequest(ACCESS_Z9_ACTION), (QVariantMap{{"readType", 0}, {"collect", false}}));

    // The dialog closed: nothing sent, nothing locked.
    requests->clear();
    // The same dialog object is shown again, so its autoAnswered property is reset before the next
    // answerer.
    w->passwordVerify->setProperty("autoAnswered", false);
    {
        DialogAutoAnswer<PasswordVerify> close([](PasswordVerify *d) { DialogAnswer::clickVisible(d, {"close_btn"}); });
        widget<QPushButton>(w, "z9GPIOCounterStart1_btn")->click();
        QCOMPARE(close.answered(), 1);
    }
    // Closing the dialog sends nothing and leaves the counter buttons enabled.
    QCOMPARE(requests->count(), 0);
    QVERIFY(widget(w, "z9GPIOCounterStart1_btn")->isEnabled());
    QVERIFY(widget(w, "z9GPIOCounterRefresh1_btn")->isEnabled());
}

void tst_Z9Page::nfcRefusedPasswordReentry()
{
    w->isNfcLink = true;
    z9Device("KQ23Z9", "3.0", "02.00", 2);
    widget<QComboBox>(w, "z9GPIOType1_cbx")->setCurrentIndex(2);
    // This answerer stays in scope for the whole test and types 111111 into each password dialog
    // it answers.
    DialogAutoAnswer<PasswordVerify> accept([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "111111");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    widget<QPushButton>(w, "z9GPIOFetch1_btn")->click();
    QCOMPARE(requests->count(), 1);
    // The device refuses: the dialog comes back and the collect goes again.
    w->passwordVerify->setProperty("autoAnswered", false);
    // An NFC result error after the collect brings the dialog back and repeats the request, and
    // QTRY waits for the repeat.
    w->onCommandError(3, CMD_ERROR_NFC_RESULT, QString());
    QTRY_COMPARE(requests->count(), 2);
    QCOMPARE(lastRequest(ACCESS_Z9_ACTION),
             (QVariantMap{{"readType", 0}, {"collect", true}, {"password", "111111"}}));

    // A Clear refused: no repeat, its buttons come back.
    requests->clear();
    w->passwordVerify->setProperty("autoAnswered", false);
    widget<QPushButton>(w, "z9GPIOCounterClear1_btn")->click();
    QCOMPARE(requests->count(), 1);
    QVERIFY(!widget(w, "z9GPIOCounterClear1_btn")->isEnabled());
    w->passwordVerify->setProperty("autoAnswered", false);
    // The answer count is kept so the check below can show that no dialog was answered for the
    // Clear.
    const int answeredBefore = accept.answered();
    w->onCommandError(3, CMD_ERROR_NFC_RESULT, QString());
    QCoreApplication::processEvents();
    // A repeat would need the password again: no dialog came, so none can follow.
    QVERIFY(!w->passwordVerify->isVisible());
    QCOMPARE(accept.answered(), answeredBefore);
    QCOMPARE(requests->count(), 1);
    for (const char *name : {"z9GPIOCounterRefresh1_btn", "z9GPIOCounterStart1_btn", "z9GPIOCounterClear1_btn"})
        QVERIFY2(widget(w, name)->isEnabled(), name);
}

void tst_Z9Page::unansweredActionEnablesButtons()
{
    w->isNfcLink = true;
    z9Device("KQ23Z9", "3.0", "02.00", 2);
    widget<QComboBox>(w, "z9GPIOType2_cbx")->setCurrentIndex(1);
    DialogAutoAnswer<PasswordVerify> accept([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "111111");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    // Two actions now wait at once on GPIO 2: a switch and a counter start.
    widget<QPushButton>(w, "z9GPIOSwitch2_btn")->click();
    w->passwordVerify->setProperty("autoAnswered", false);
    widget<QPushButton>(w, "z9GPIOCounterStart2_btn")->click();
    QVERIFY(!widget(w, "z9GPIOSwitch2_btn")->isEnabled());
    QVERIFY(!widget(w, "z9GPIOCounterStart2_btn")->isEnabled());
    // The tag is not found: no reply comes.
    {
        DialogAutoAnswer<Message> ok([](Message *m) { DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"}); });
        // A tag-not-found stage result must unlock every waiting button and set the start button
        // back to Start.
        w->onRecvConnectRet(CONNECT_STAGE_NFC_TAG, 1);
    }
    takeNotices();
    QVERIFY(widget(w, "z9GPIOSwitch2_btn")->isEnabled());
    for (const char *name : {"z9GPIOCounterRefresh2_btn", "z9GPIOCounterStart2_btn", "z9GPIOCounterClear2_btn"})
        QVERIFY2(widget(w, name)->isEnabled(), name);
    QCOMPARE(widget<QPushButton>(w, "z9GPIOCounterStart2_btn")->text(), QString("Start"));
}

void tst_Z9Page::chineseCatalogueKeepsMaps()
{
    // Without the catalogue the test stops here, already marked as failed.
    installCatalogue();
    if (QTest::currentTestFailed())
        return;
    z9Device("RI731", "1.0", "02.00", 2, 16);
    GET_Z9_GENGERAL_INFO read;
    read.gpio1Enable = read.gpio2Enable = 1;
    // GPIO 1 reads High as an output, and GPIO 2's counter is running.
    read.gpio1Type = 1;
    read.gpio1Status = "1";
    read.gpio2Type = 2;
    read.gpio2CounterStart = "1";
    w->readIndex = 2;
    w->onRecvZ9GengeralStatus(read);
    // min_btn_2 switches the language.
    widget<QPushButton>(w, "min_btn_2")->click();
    QVERIFY(!w->isEnglish);
    QPushButton *start = widget<QPushButton>(w, "z9GPIOCounterStart2_btn");
    // The form's pass put "Start" back; the running counter still reads Stop, in Chinese.
    QCOMPARE(start->text(), zelkTool::tr("Stop"));
    QVERIFY(start->text() != QString("Stop"));
    // The translated texts must still lead to the same requests: stop for a running counter, 0 for
    // a switch from High, and a plain read for a fetch.
    start->click();
    QCOMPARE(lastRequest(ACCESS_Z9_ACTION), (QVariantMap{{"readType", 6}, {"counterNum", 2}, {"start", 1}}));
    widget<QPushButton>(w, "z9GPIOSwitch1_btn")->click();
    QCOMPARE(lastRequest(ACCESS_Z9_ACTION), (QVariantMap{{"readType", 9}, {"gpio1Switch", 0}}));
    widget<QPushButton>(w, "z9GPIOFetch1_btn")->click();
    QCOMPARE(lastRequest(ACCESS_Z9_ACTION), (QVariantMap{{"readType", 0}, {"collect", false}}));

    // The Serial save sends the untranslated type name.
    widget<QTabWidget>(w, "tabWidget_4")->setCurrentIndex(1);
    fillSerialTab();
    widget<QComboBox>(w, "z9SerialType_cbx")->setCurrentIndex(1);
    QVERIFY(w->on_modbusChannelSave_btn_2_clicked());
    QCOMPARE(lastRequest(ACCESS_WRITE_Z9).value("serialType").toString(), QString("RS232"));
    // Switched back here as well as in cleanup.
    widget<QPushButton>(w, "min_btn_2")->click();
    QVERIFY(w->isEnglish);
}

void tst_Z9Page::deviceChangeResetsPage()
{
    z9Device("KQ23Z9", "3.0", "02.00", 2);
    // Leaves traces for the reset to wipe: a counter type, a description, a running counter, a
    // GPIO export and a locked Clear button.
    widget<QComboBox>(w, "z9GPIOType1_cbx")->setCurrentIndex(2);
    widget<QLineEdit>(w, "z9Description_lineEdit")->setText("old device");
    GET_Z9_GENGERAL_INFO read;
    read.gpio1CounterStart = "1";
    w->readIndex = 2;
    w->onRecvZ9GengeralStatus(read);
    QVERIFY(w->on_z9GPIOSave_btn_clicked());
    widget<QPushButton>(w, "z9GPIOCounterClear1_btn")->click();
    // The reset must restore the form's defaults, drop the export, set readIndex back to -1 and
    // clear rs232PowerAvailable.
    w->resetDeviceLayout();
    QCOMPARE(widget<QLineEdit>(w, "z9Description_lineEdit")->text(), QString());
    QCOMPARE(items(widget<QComboBox>(w, "z9GPIOPower1_cbx")), QStringList({"Pull Down", "Pull Up"}));
    QCOMPARE(widget<QComboBox>(w, "z9GPIOType1_cbx")->currentIndex(), 0);
    QCOMPARE(widget<QPushButton>(w, "z9GPIOCounterStart1_btn")->text(), QString("Start"));
    QVERIFY(widget(w, "z9GPIOCounterClear1_btn")->isEnabled());
    QVERIFY(!w->exportConfigMap.contains("23Z9_gpio"));
    QCOMPARE(w->readIndex, -1);
    QVERIFY(!w->rs232PowerAvailable);
}

void tst_Z9Page::resetGivesFetchButtonsFormTexts_data()
{
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("serial link") << false << false;
    QTest::newRow("NFC link") << true << false;
    QTest::newRow("NFC link, Chinese") << true << true;
}

void tst_Z9Page::resetGivesFetchButtonsFormTexts()
{
    QFETCH(bool, nfc);
    QFETCH(bool, chinese);
    // The Chinese row installs the catalogue and switches the language first; tr then gives the
    // expected texts in either language.
    if (chinese) {
        installCatalogue();
        if (QTest::currentTestFailed())
            return;
        widget<QPushButton>(w, "min_btn_2")->click();
        QVERIFY(!w->isEnglish);
    }
    // The last device had 16 rows, and a reply moved GPIO 1 on a step.
    w->isNfcLink = nfc;
    z9Device("RI731", "1.0", "02.00", 2, 16);
    w->onRecvZ9GengeralStatus(actionReply(0));
    QPushButton *fetchAll = widget<QPushButton>(w, "z9ChannelFetchAll_btn");
    // Before the reset Fetch All reads Collect on the NFC link and Fetch otherwise.
    QCOMPARE(fetchAll->text(), nfc ? zelkTool::tr("Collect") : zelkTool::tr("Fetch"));

    w->resetDeviceLayout();
    // After the reset the button reads Fetch All, and every fetch button, including all 20 channel
    // rows, reads Fetch in the current language.
    QCOMPARE(fetchAll->text(), zelkTool::tr("Fetch All"));
    if (chinese)
        QVERIFY(fetchAll->text() != QString("Fetch All"));
    QStringList names{"z9GPIOFetch1_btn", "z9GPIOFetch2_btn", "z9AIFetch1_btn", "z9AIFetch2_btn"};
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("z9ChannelFetch%1_btn").arg(n);
    for (const QString &name : qAsConst(names))
        QVERIFY2(widget<QPushButton>(w, name)->text() == zelkTool::tr("Fetch"), qPrintable(name));
}

QTEST_MAIN(tst_Z9Page)
#include "tst_z9_page.moc"
