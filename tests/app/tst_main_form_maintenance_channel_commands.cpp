// The Maintenance, Channel, command table and command editor pages and the
// window's keyboard focus chain, as page code, the style sheet and the user
// rely on them: the chain's order and where Tab goes, what takes clicks where
// widgets overlap, length limits and starting values, texts that must match to
// the character, the slots the form connects by name, and the Chinese
// catalogue reached through the window's language toggle.
#include <QtTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "FormTexts.h"
#include "ui_zelktool.h"
#include "MainFormFixture.h"
#include "MainFormSetup.h"
#include "Message.h"
#include "MyCombobox.h"
#include "PasswordVerify.h"
#include "SerialPortSetting.h"
#include "UnansweredDialogWatchdog.h"
#include "UpgradeWnd.h"
#include "choseProduct.h"
#include "TempAppDir.h"
#include "zelktool.h"

namespace {

// Records, in arrival order, which of the form's signals reach slots that are found only by name.
// Each slot follows the on_<objectName>_<signal> pattern that QMetaObject::connectSlotsByName
// matches, and each appends a short tag to calls. The spy has no other connections, so a tag
// appears only if connection by name wired that slot when the form was set up on this window.
class SpyWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Tags in the order the slots ran. The list is empty after construction, and
    // slotsConnectedByName checks that before clicking anything.
    QStringList calls;

public slots:
    // One slot serves the Reset click. The test expects a "reset" tag for the click on reset_btn_2
    // and another for the click on reset_btn.
    void on_reset_btn_clicked() { calls << "reset"; }
    void on_checkForUpdate_btn_clicked() { calls << "checkForUpdate"; }
    void on_importConfig_btn_clicked() { calls << "importConfig"; }
    void on_modbusChannelSave_btn_clicked() { calls << "channelSave"; }
    void on_tableView_clicked(const QModelIndex &) { calls << "table"; }
    void on_saveToFile_btn_clicked() { calls << "saveToFile"; }
    // Takes the int form of currentIndexChanged, so setting index 3 records "if 3".
    void on_if_cbx_currentIndexChanged(int index) { calls << QString("if %1").arg(index); }
    // Takes the text form of currentIndexChanged, so the tag holds the item's text rather than its
    // index. Index 2 is expected to give "day Tuesday".
    void on_timeisDay_cbx_currentIndexChanged(const QString &day) { calls << "day " + day; }
    // QString::arg has no bool overload, so the bool is formatted as an integer. A click that
    // checks the box records "lockMudbus 1".
    void on_setLockouTimeMudbus_cb_clicked(bool on) { calls << QString("lockMudbus %1").arg(on); }
    void on_thenDel3_btn_clicked() { calls << "thenDel3"; }
    void on_settingEditCancel_btn_clicked() { calls << "cancel"; }
};

using Form = MainFormFixture;

// The window's focus chain in sections, as the chain runs through the pages.
struct ChainSection {
    // Used as the data row's name, so it must be unique among the sections.
    const char *name;
    // Object names in the order Tab is expected to visit them. Compound widgets count once, under
    // their own name.
    QStringList widgets;
};

// Builds the expected focus chain as 13 consecutive sections. The names total 540, which
// focusChain_data checks. Most sections are literal lists; the LoRaWAN Channel and Channel page
// sections are generated from numbered row patterns. Concatenating every section in this order
// gives the whole chain that focusChain walks.
QList<ChainSection> chainSections()
{
    // Splits a space-separated list. SkipEmptyParts drops the empty pieces that doubled or
    // trailing blanks at the joins of the adjacent string literals would otherwise produce.
    auto split = [](const char *names) { return QString::fromLatin1(names).split(' ', Qt::SkipEmptyParts); };
    // 2 leading names, 4 per channel for channels 0 to 7, and the save button make 35 names. For
    // example, i = 0 gives channel0_cb, frequency0_lineedit, maxDatarate0_cbx and
    // minDatarate0_cbx.
    QStringList lora = {"supportFre_cbx", "channelAll_cb"};
    for (int i = 0; i < 8; ++i)
        lora << QString("channel%1_cb").arg(i) << QString("frequency%1_lineedit").arg(i)
             << QString("maxDatarate%1_cbx").arg(i) << QString("minDatarate%1_cbx").arg(i);
    lora << "generalChannelSave_btn";
    // Starts with the three shared settings, followed by 16 rows of 12 widgets each. Two odd
    // entries follow the row pattern, then the save button, giving 197 names in all.
    QStringList channel = {"executionInterval_lineedit", "maxRespTime_lineedit", "maxRetryTimes_lineedit"};
    for (int r = 1; r <= 16; ++r) {
        // Row 1's data widgets carry no number, while its buttons do. r = 1 gives
        // modbusChannelAddr_lineedt and modbusChannelFetch1_btn; r = 2 gives
        // modbusChannelAddr2_lineedt and modbusChannelFetch2_btn.
        const QString n = r == 1 ? QString() : QString::number(r);
        // The row's widgets in chain order. Row 4 takes modbusChannelFetchFlag4_btn where the
        // other rows have their Fetch button; the name modbusChannelFetch4_btn appears in the Z9
        // Basic tab instead.
        channel << "modbusChannelId" + n + "_cbx" << "modbusChannelName" + n + "_lineedit"
                << "modbusChannelSlaveID" + n + "_lineedit" << "modbusChannelAddr" + n + "_lineedt"
                << "modbusChannelNum" + n + "_lineedit" << "modbusChannelType" + n + "_cbx"
                << "modbusChannelSign" + n + "_cb" << "modbusChannelDp" + n + "_lineedit"
                << "modbusChannelCurVal" + n + "_lineedit"
                << (r == 4 ? QString("modbusChannelFetchFlag4_btn") : QString("modbusChannelFetch%1_btn").arg(r))
                << QString("modbusChannelDel%1_btn").arg(r);
        // serialInfobtn2 sits in the chain between row 15's Delete and Add buttons. tabMoves shows
        // that Tab passes over it on the Channel page.
        if (r == 15)
            channel << "serialInfobtn2";
        channel << QString("modbusChannelAdd%1_btn").arg(r);
    }
    channel << "modbusChannelSave_btn";
    // Sections in chain order. Each one must follow the previous one directly, and the "end of the
    // chain" list holds what comes after the Application page.
    return {
        {"cellular General page", split(
            "deviceName_lineEdit description_lineEdit cloudApplicationMode_cbx azureMode_cbx awsServerAddr_lineEdit "
            "cloudKeepAliveInterval_lineedit cloudReportInterval_lineedit dataPollInterval_lineEdit awsCAFile_lineEdit "
            "awsCASelectFile_btn awsCAImportFile_btn awsCADelFile_btn awsCliCerFile_lineEdit awsCliCerSelectFile_btn "
            "awsCliCerImportFile_btn awsCliCerDelFile_btn awsCliKeyFile_lineEdit awsCliKeySelectFile_btn "
            "awsCliKeyImportFile_btn awsCliKeyDelFile_btn tcpkeepAlive_lineedit brokerAddr_lineEdit brokerPort_lineEdit "
            "clientID_lineEdit connectTimeout_lineEdit mqttKeepAliveInterval_lineEdit customHeartbeat_cb "
            "customContent_lineEdit heartbeatInterval_lineEdit requireResponse_cb responseContent_lineEdit "
            "aliyunClientID_lineEdit aliyunProductKey_lineEdit aliyunDeviceSecret_lineEdit "
            "aliyunKeepAliveInterval_lineEdit aliyunQoS_cbx serverAddr1_lineedit serverPort1_lineedit "
            "serverAddr2_lineedit serverPort2_lineedit changePwd_cb oldPwd_lineEdit newPwd_lineEdit reNewPwd_lineEdit "
            "mqttUserCreEnable_cb mattUserCreUsername_linEdit mattUserCrePwdlinEdit mqttTlsEnable_cb "
            "deviceName_lineEdit_2 mqttTlsCAFile_lineEdit mqttTlsCASelectFile_btn mqttTlsCAImportFile_btn "
            "mqttTlsCADelFile_btn mqttTlsCliCerFile_lineEdit mqttTlsCliCerSelectFile_btn mqttTlsCliCerImportFile_btn "
            "mqttTlsCliCerDelFile_btn mqttTlsCliKeyFile_lineEdit mqttTlsCliKeySelectFile_btn "
            "mqttTlsCliKeyImportFile_btn mqttTlsCliKeyDelFile_btn networkType_cbx msgCenterNum_lineEdit "
            "smsCodeType_cbx pinNum_lineEdit apnUser_lineEdit apnPwd_lineEdit apn_lineEdit osh_lineEdit osl_lineEdit "
            "unit_lineEdit osh2_lineEdit osl2_lineEdit unit2_lineEdit generalSave_btn")},
        {"Modbus Basic tab", split(
            "mudbusMqttUserCreEnable_cb mudbusMqttUserCreUsername_linEdit mudbusMqttUserCrePwdlinEdit "
            "mudbusMqttTlsEnable_cb deviceName_lineEdit_3 mudbusMqttTlsCAFile_lineEdit mudbusMqttTlsCASelectFile_btn "
            "mudbusMqttTlsCAImportFile_btn mudbusMqttTlsCADelFile_btn mudbusMqttTlsCliCerFile_lineEdit "
            "mudbusMqttTlsCliCerSelectFile_btn mudbusMqttTlsCliCerImportFile_btn mudbusMqttTlsCliCerDelFile_btn "
            "mudbusMqttTlsCliKeyFile_lineEdit mudbusMqttTlsCliKeySelectFile_btn mudbusMqttTlsCliKeyImportFile_btn "
            "mudbusMqttTlsCliKeyDelFile_btn mudbusBasicSave_btn")},
        {"RS485 tab", split("rs485Enabel_cb rs485BaudRate_cbx rs485Databit_cbx rs485Stopbit_cbx rs485Parity_cbx "
                            "rs485Bridge_cb rs485BridgePort_lineedit")},
        {"RS232 tab", split(
            "rs232Enable_cb rs232BaudRate_cbx rs232Databit_cbx rs232Stopbit_cbx rs232Parity_cbx rs232Protocol_cbx "
            "rs232KeepAliveInterval_lineeedit rs232KeppAliveRetryTimes_lineedit rs232PacketLength_lineedit "
            "rs232SerialFrameInterval_lineedit rs232ReconnectInterval_lineedit rs232RegisterString_lineedit "
            "rs232ServerAddr1_lineedit rs232ServerPort1_lineedit rs232ServerAddr2_lineedit rs232ServerPort2_lineedit")},
        {"Z9 Basic tab", split("z9DeviceName_lineEdit z9Description_lineEdit z9ReportInterval_lineedit outEn1_cb "
                               "outEn2_cb z9ChangePwd_cb z9OldPwd_lineedit z9NewPwd_lineedit z9ReNewPwd_lineedit "
                               "modbusChannelFetch4_btn")},
        {"Z9 AI tab", split("z9AIPower_cb z9AIPowerTime_lineedit z9AIDataPolInterval_lineedit z9AIInput1Enable_cb "
                            "z9AIInput1Type_cbx z9AIStatus1_lineedit z9AIFetch1_btn z9AIInput2Enable_cb "
                            "z9AIInput2Type_cbx z9AIStatus2_lineedit z9AIFetch2_btn")},
        {"LoRaWAN Channel tab", lora},
        {"LoRaWAN Advanced tab", split(
            "txPower_lineedit joinDelay_lineedit receDelay1_lineedit receDelay2_lineedit joinTrials_lineedit "
            "retx_lineedit rx2Datarate_cbx rx2ChannelFreq_lineedit ackTimeout_lineedit dutyCycleSwitch_cb "
            "dutyCycle_lineedit uplinkFrameCounter_lineEdit downlinkFrameCounter_lineEdit generalJTNSave_btn")},
        {"Channel page", channel},
        {"command table", split("readFromDevice_btn openFromFile_btn saveToDevice_btn saveToFile_btn "
                                "loraAdvanced_scrollArea")},
        {"command editor", split(
            "if_cbx timeisDay_cbx timeisTime_tde inputLevel_cbx continuedSec_lineedit continueTime_cbx "
            "setLockouTime_cb lockouttime_lineedit setLockoutTime_cbx ifContain_textedit analogStatus_cbx "
            "aboveMa_lineedit withMa2_lineedit continuedSecAnalog_lineedit continueTimeAnalog_cbx "
            "setLockouTimeAnalog_cb lockouttimeAnalog_lineedit setLockoutTimeAnalog_cbx mudbusChannelStatus_cbx "
            "mudbusStatus_cbx mudbusAboveMa_lineedit mudbusWithMa2_lineedit continuedSecMudbus_lineedit "
            "continueTimeMudbus_cbx setLockouTimeMudbus_cb lockouttimeMudbus_lineedit setLockoutTimeMudbus_cbx "
            "then1_cbx thenAdd1_btn thenContent1_textedit level1_cbx delayTimeSec1_lineedit delayTimeSec1_cbx "
            "highLevelSec1_lineedit highLevelSec1_cbx durationSec1_lineedit durationSec1_cbx lowLevelSec1_lineedit "
            "lowLevelSec1_cbx durationWaveform1_lineedit then2_cbx thenAdd2_btn thenDel2_btn thenContent2_textedit "
            "delayTimeSec2_lineedit scrollArea_3 delayTimeSec2_cbx level2_cbx durationSec2_lineedit "
            "highLevelSec2_lineedit durationSec2_cbx highLevelSec2_cbx lowLevelSec2_lineedit lowLevelSec2_cbx "
            "durationWaveform2_lineedit then3_cbx cellularTip_15 thenDel3_btn level3_cbx delayTimeSec3_lineedit "
            "delayTimeSec3_cbx durationSec3_lineedit highLevelSec3_lineedit durationSec3_cbx highLevelSec3_cbx "
            "lowLevelSec3_lineedit lowLevelSec3_cbx durationWaveform3_lineedit thenContent3_textedit "
            "settingEditSave_btn settingEditCancel_btn")},
        {"Application page", split(
            "applicationMode_cbx keepAliveInterval_lineedit ussdPrefix_lineedit ackRequest_cb ackTimeout_lineEdit "
            "maxRetries_lineEdit controllBySms_cb controlCenterNum1 controlCenterNum2 replyControlSucc_cb "
            "replyControlFail_cb ReportBySMS_cb anyChangeReport_cb regularlyReport_cb regularlyReport_lineedit "
            "contentFormat_cbx reportNumber1 modbusChannelFetchFlag5_btn reportNumber2 reportNumber3 reportNumber4 "
            "reportNumber5 reportNumber6 applicationSave_btn")},
        {"end of the chain", split(
            "min_btn_2 min_btn close_btn z9AiFetchCheck2_btn cellularTip_12 modbusChannelFetchFlag13_btn "
            "modbusChannelFetchFlag11_btn withMa1_lineedit adcTip modbusChannelFetchFlag2_btn z9Basic_scrollArea "
            "cellularTip_5 reconnectSerial_btn mudbusWithMa1_lineedit modbusChannelFetchFlag14_btn scrollArea_4 "
            "cellularTip_4 scrollArea_2 cellularTip cellularTip_10 adcTip_2 toolButton_2 serialBasic_scrollArea "
            "modbusChannelFetchFlag15_btn toolButton serialRs485_scrollArea tabWidget_3 modbusChannelFetchFlag3_btn "
            "fixedLoraChannelDatarate_cbx modbusChannelFetchFlag16_btn supportFre2_cbx scrollArea cellularTip_11 "
            "modbusChannelFetchFlag8_btn fixedFreSave_btn cellularTip_2 modbusChannelFetchFlag7_btn "
            "modbusChannelFetchFlag1_btn serialInfobtn modbusChannelFetchFlag6_btn z9AiFetchCheck1_btn "
            "modbusChannelFetchFlag12_btn modbusChannelFetchFlag9_btn logo_btn modbusChannelFetchFlag10_btn "
            "tabWidget_4 serialRs232_scrollArea cellularTip_3 fixedLoraChannelEnableIndex_lineedit tableView "
            "mudbusChannel_scrollArea tabWidget_2 channel_scrollArea ziAI_scrollArea loraApply_btn nfcReadStatus_btn "
            "nfcStatusPower_btn")},
    };
}

// The chain's widgets in the order a walk along nextInFocusChain() meets them,
// starting at the first one; widgets outside the chain (and the inner parts of
// compound widgets) are passed over.
QStringList walkChain(QWidget *window, const QStringList &chain)
{
    // A set gives quick membership tests. Widgets that are not named in the chain, including the
    // inner parts of compound widgets, are passed over.
    const QSet<QString> members(chain.begin(), chain.end());
    // If the first name of the chain is absent, the walk returns nothing, and focusChain's
    // comparison with the present widgets then fails.
    QWidget *first = window->findChild<QWidget *>(chain.first());
    QStringList met;
    if (!first)
        return met;
    QWidget *w = first;
    // The focus chain is a ring, so the walk stops when it comes back to the starting widget or
    // reaches null. It also stops once it has met more names than the chain holds; with 540 names,
    // that is the 541st. This ends a walk that cycles without returning to its start.
    do {
        if (members.contains(w->objectName()))
            met << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first && met.size() <= chain.size());
    return met;
}

// Counts only characters in the CJK Unified Ideographs block U+4E00 to U+9FFF. A text made only of
// full-width punctuation, such as a lone "：", therefore does not count as Chinese.
bool hasChinese(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

} // namespace

// The private slots run in declaration order. The checks on the English form come first, and the
// language tests that click the shared window's toggle come last.
class tst_MainFormMaintenanceChannelCommands : public QObject
{
    Q_OBJECT
private:
    // Built once: the form for the checks that only read it, and the window
    // whose language toggle loads the catalogue from translations/ beside it.
    UnansweredDialogWatchdog dialogWatchdog;
    // The shared form is read but never changed. Every test that shows, focuses, clicks or edits
    // builds its own Form, so no test sees another's changes.
    std::unique_ptr<Form> form;
    // Holds the translations/ folder that the catalogue is copied into. It is released only after
    // the window in cleanupTestCase.
    std::unique_ptr<TempAppDir> appDir;
    // The real application window, whose min_btn_2 switches the language. The language tests share
    // it, so its language state carries from one test to the next.
    std::unique_ptr<zelkTool> window;
    // Mirrors the window's language, because each click of the toggle flips it. The flag starts
    // false on the assumption that the window opens in English; everyPageIsChinese leaves it true
    // and dialogsAreChinese sets it back.
    bool chinese = false;
    // Clicks the toggle only when the wanted language differs from the mirrored one.
    void setChinese(bool on);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void focusChain_data();
    void focusChain();
    void tabMoves_data();
    void tabMoves();
    void lengthLimits_data();
    void lengthLimits();
    void texts_data();
    void texts();
    void actionButtonTips();
    void commandTable();
    void editorStartsOnTimeAndOutputs();
    void overlappingWidgetsTakeTheirClicks();
    void channelRows();
    void maintenancePage();
    void slotsConnectedByName();
    void passResetsWhatPageCodeWrites();
    void languageToggle_data();
    void languageToggle();
    void everyPageIsChinese_data();
    void everyPageIsChinese();
    void dialogsAreChinese();
};

// Creates the translations folder and copies the built catalogue into it as zh_CN.qm before the
// window is constructed. A failed mkpath or copy aborts the whole test case. QFile::copy does not
// overwrite an existing file, so the copy relies on the new TempAppDir having no catalogue yet.
void tst_MainFormMaintenanceChannelCommands::initTestCase()
{
    form = std::make_unique<Form>();
    appDir = std::make_unique<TempAppDir>();
    QVERIFY(QDir(appDir->path()).mkpath("translations"));
    QVERIFY(QFile::copy(builtCatalogue(),
                        appDir->path() + "/translations/zh_CN.qm"));
    window = std::make_unique<zelkTool>();
}

// Releases in reverse order of creation, so the window is gone before its application folder is
// removed.
void tst_MainFormMaintenanceChannelCommands::cleanupTestCase()
{
    window.reset();
    appDir.reset();
    form.reset();
}

// The flag changes only after the click. Repeated calls with the same value click nothing, which
// keeps the flag and the window's language in step.
void tst_MainFormMaintenanceChannelCommands::setChinese(bool on)
{
    if (chinese == on)
        return;
    window->findChild<QPushButton *>("min_btn_2")->click();   // hidden, but still the toggle
    chinese = on;
}

// Adds one row per section, identified by its index, plus a "whole chain" row with -1. The
// QCOMPARE on the 540 total fails at data setup if any section list grows or shrinks.
void tst_MainFormMaintenanceChannelCommands::focusChain_data()
{
    QTest::addColumn<int>("section");
    const QList<ChainSection> sections = chainSections();
    int total = 0;
    for (int i = 0; i < sections.size(); ++i) {
        QTest::newRow(sections[i].name) << i;
        total += sections[i].widgets.size();
    }
    QCOMPARE(total, 540);
    QTest::newRow("whole chain") << -1;
}

// Every row rebuilds the full chain and first checks that the widgets the form really has are met
// in chain order. The row's own section must then exist in full, appear as a contiguous run in the
// walk, and start right after the previous section's last widget. For the RS485 row, the walk from
// rs485Enabel_cb must give the 7 listed names, preceded directly by mudbusBasicSave_btn.
void tst_MainFormMaintenanceChannelCommands::focusChain()
{
    QFETCH(int, section);
    Form &f = *form;
    const QList<ChainSection> sections = chainSections();
    QStringList chain;
    for (const ChainSection &s : sections)
        chain += s.widgets;
    QStringList missing, present;
    for (const QString &name : chain)
        (f.window.findChild<QWidget *>(name) ? present : missing) << name;
    // The widgets the form has are met in the order of the chain, whatever is missing.
    const QStringList met = walkChain(&f.window, chain);
    QCOMPARE(met, present);

    // The whole-chain row checks all 540 names; any other row checks only its own section.
    const QStringList wanted = section < 0 ? chain : sections[section].widgets;
    QStringList absent;
    for (const QString &name : wanted)
        if (missing.contains(name))
            absent << name;
    // The failure message gives how many names are absent and the first six of them.
    QVERIFY2(absent.isEmpty(), qPrintable(QString("%1 of these widgets are not in the form: %2")
                                              .arg(absent.size()).arg(absent.mid(0, 6).join(", "))));
    // indexOf returns -1 when the walk stopped before the section's first name, and the next check
    // catches that.
    const int at = met.indexOf(wanted.first());
    QVERIFY(at >= 0);
    QCOMPARE(met.mid(at, wanted.size()), wanted);
    // Each section follows the one before it directly.
    if (section > 0 && !sections[section - 1].widgets.isEmpty()
        && !missing.contains(sections[section - 1].widgets.last()))
        QCOMPARE(met.value(at - 1), sections[section - 1].widgets.last());
    // Only the whole-chain row checks the count, which reaches 540 only when no name is missing.
    if (section < 0)
        QCOMPARE(met.size(), 540);
}

// Each row gives the page to show and a Tab path: the widget that starts with focus and the
// widgets that each following Tab must reach. page_8 is checked elsewhere as stack index 5, which
// holds the channel rows.
void tst_MainFormMaintenanceChannelCommands::tabMoves_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("path");
    // Row 4 has its result mark in the place of its Fetch button; the serial
    // page's button between Delete and Add of row 15 lies on a hidden page, as
    // does the Channel page's mark amid the Application page's report numbers.
    QTest::newRow("row 1") << "page_8"
        << QStringList{"modbusChannelDp_lineedit", "modbusChannelCurVal_lineedit", "modbusChannelFetch1_btn",
                       "modbusChannelDel1_btn", "modbusChannelAdd1_btn", "modbusChannelId2_cbx"};
    // Row 4's result mark takes Fetch's place, so Tab goes from the current value to
    // modbusChannelFetchFlag4_btn and then to Delete.
    QTest::newRow("row 4") << "page_8"
        << QStringList{"modbusChannelCurVal4_lineedit", "modbusChannelFetchFlag4_btn", "modbusChannelDel4_btn"};
    // Row 7 continues into row 8, which checks that Tab crosses from one row's Add button to the
    // next row's ID box.
    QTest::newRow("row 7") << "page_8"
        << QStringList{"modbusChannelCurVal7_lineedit", "modbusChannelFetch7_btn", "modbusChannelDel7_btn",
                       "modbusChannelAdd7_btn", "modbusChannelId8_cbx"};
    // Row 15 skips serialInfobtn2, which lies between Delete and Add in the chain but on a hidden
    // page.
    QTest::newRow("row 15") << "page_8"
        << QStringList{"modbusChannelDel15_btn", "modbusChannelAdd15_btn", "modbusChannelId16_cbx"};
    QTest::newRow("settings to row 1") << "page_8"
        << QStringList{"executionInterval_lineedit", "maxRespTime_lineedit", "maxRetryTimes_lineedit",
                       "modbusChannelId_cbx"};
    QTest::newRow("last row to Save") << "page_8" << QStringList{"modbusChannelAdd16_btn", "modbusChannelSave_btn"};
    // In the chain, modbusChannelFetchFlag5_btn lies between reportNumber1 and reportNumber2.
    // Because it is on a hidden page, Tab goes straight from one report number to the next.
    QTest::newRow("report numbers") << "page_3"
        << QStringList{"reportNumber1", "reportNumber2", "reportNumber3"};
}

// Uses a fresh form because showing it and moving focus change its state. Only the chosen stack
// page is visible, and Tab skips widgets that are not visible, which is what the skips described
// in tabMoves_data depend on.
void tst_MainFormMaintenanceChannelCommands::tabMoves()
{
    QFETCH(QString, page);
    QFETCH(QStringList, path);
    Form f;
    f.ui.stackedWidget->setCurrentWidget(f.window.findChild<QWidget *>(page));
    f.window.show();
    // Keyboard focus and key events reach a widget only once its window is active, so the test
    // waits for that before setting focus.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QWidget *start = f.window.findChild<QWidget *>(path.first());
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    // QTRY_COMPARE polls, because the focus change may be applied only after the window manager
    // has finished activating the window.
    QTRY_COMPARE(QApplication::focusWidget(), start);
    for (int i = 1; i < path.size(); ++i) {
        // Each Tab goes to whichever widget holds focus now, so every step starts from where the
        // previous Tab landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), path[i]);
    }
}

// Each row gives a line edit's maxLength and its starting text. 32767 is QLineEdit's default
// maxLength, so those rows check that no limit was set. A start of "0" means the field opens
// showing 0, while "" means it opens empty.
void tst_MainFormMaintenanceChannelCommands::lengthLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    const struct { const char *name; int limit; const char *start; } rows[] = {
        // Channel page
        {"executionInterval_lineedit", 3, ""}, {"maxRespTime_lineedit", 4, ""}, {"maxRetryTimes_lineedit", 1, ""},
        {"modbusChannelName_lineedit", 12, ""}, {"modbusChannelSlaveID_lineedit", 5, ""},
        {"modbusChannelAddr_lineedt", 5, ""}, {"modbusChannelNum_lineedit", 1, ""}, {"modbusChannelDp_lineedit", 5, ""},
        {"modbusChannelName16_lineedit", 12, ""}, {"modbusChannelAddr9_lineedt", 5, ""},
        {"modbusChannelNum12_lineedit", 1, ""}, {"modbusChannelCurVal_lineedit", 32767, ""},
        {"modbusChannelCurVal16_lineedit", 32767, ""},
        // command editor: action rows
        {"delayTimeSec1_lineedit", 8, "0"}, {"durationSec2_lineedit", 8, "0"}, {"lowLevelSec3_lineedit", 8, "0"},
        {"highLevelSec1_lineedit", 8, "0"}, {"highLevelSec3_lineedit", 8, "0"},
        {"durationWaveform1_lineedit", 32767, "0"}, {"durationWaveform3_lineedit", 32767, "0"},
        // command editor: triggers
        {"continuedSec_lineedit", 8, "0"}, {"lockouttime_lineedit", 8, "0"}, {"continuedSecAnalog_lineedit", 8, "0"},
        {"lockouttimeAnalog_lineedit", 8, "0"}, {"continuedSecMudbus_lineedit", 8, "0"},
        {"lockouttimeMudbus_lineedit", 8, "0"}, {"aboveMa_lineedit", 7, ""}, {"withMa1_lineedit", 5, "0"},
        {"withMa2_lineedit", 5, "0"}, {"mudbusWithMa1_lineedit", 5, "0"}, {"mudbusWithMa2_lineedit", 5, "0"},
        {"mudbusAboveMa_lineedit", 5, "0"}, {"counterNum_lineedit", 10, ""},
        // Maintenance page
        {"browse_lineedit", 32767, ""}, {"browseUboot_lineedit", 32767, ""}, {"importConfigFile_lineEdit", 32767, ""},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.limit << r.start;
}

// Reads from the shared form without changing it. Only the current-value fields are expected to be
// read-only: modbusChannelCurVal16_lineedit must be read-only, while modbusChannelName16_lineedit
// must be editable. The typing check in the fixture then receives the same limit.
void tst_MainFormMaintenanceChannelCommands::lengthLimits()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(QString, start);
    auto *edit = form->window.findChild<QLineEdit *>(name);
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), limit);
    QCOMPARE(edit->text(), start);
    QCOMPARE(edit->isReadOnly(), name.startsWith("modbusChannelCurVal"));
    Form::checkTypingStopsAtLimit(edit, limit);
}

// Each row names a widget, a property and the exact text expected. Blanks and line breaks count,
// as in "is continued  for     " and "Decimal\nPlace". tipType is read like any other property, so
// the pictures chosen for the row buttons are checked the same way as their captions.
void tst_MainFormMaintenanceChannelCommands::texts_data()
{
    // Texts that page code compares, that carry blanks or line breaks, and the
    // fixed texts of the construction.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    // Plain char rows, decoded as UTF-8 when they are added. The row name joins object and
    // property, for example "label_144.text".
    const char *rows[][3] = {
        {"label_144", "text", "Channel >"}, {"label_30", "text", "Maintenance >"}, {"label_32", "text", "Settings >"},
        {"label_46", "text", "Setting > Setting-Edit"},
        {"modbuschannelDpTitle_label", "text", "Decimal\nPlace"},
        {"upTo8Channels_label_3", "text", "Up to 8 channels"},
        {"label_148", "text", "ms"}, {"label_149", "text", "ms"},
        {"modbusChannelFetch1_btn", "text", "Fetch"}, {"modbusChannelFetch16_btn", "text", "Fetch"},
        {"settingEditTitle_label", "text", "Configuration for command NO."},
        {"label_19", "text", "is continued  for     "}, {"label_25", "text", "is continued  for     "},
        {"label_164", "text", "is continued  for     "},
        {"setLockouTime_cb", "text", "Set lockout time"},
        {"setLockouTimeMudbus_cb", "toolTip", "It will not be allowed to trigger again until the locktime has elapsed."},
        {"thenContent2_textedit", "placeholderText", "Only letter, number, comma, period, separator,blank and  "
                                                     "exclamation mark are allowed, and the maximum character length is 60."},
        {"ifContain_textedit", "placeholderText", "Only letter, number, comma, period, separator and  exclamation mark "
                                                  "are allowed, and the maximum character length is 60."},
        {"aboveUint_label", "text", "Ma"}, {"withUint2_label", "text", "Ma"}, {"label_104", "text", ">="},
        {"timeisTime_tde", "displayFormat", "hh:mm"}, {"timeToLocalTip_label", "text", ""},
        {"highLevelSec3_lineedit", "styleSheet", "background-color:#edf2f6;border: 1px solid #e9e9e9;"},
        {"continueTimeAnalog_cbx", "styleSheet", "font-size:15px;font-family:\"Arial\""},
        {"setLockoutTimeAnalog_cbx", "styleSheet", "font-size:15px;font-family:\"Arial\""},
        {"continueTime_cbx", "styleSheet", ""},
        {"checkForUpdate_btn", "text", "Up to date"}, {"label_221", "text", "FOTA:"}, {"label_310", "text", "Domain:"},
        {"label_102", "text", "Restore Factory Defaults"}, {"label_22", "text", "Restore Factory Defaults"},
        {"label_84", "text", "Reboot"}, {"reboot_btn", "text", "Reboot"},
        {"modelNameNow_label", "text", ""}, {"checkUpdateTip_label", "text", ""}, {"updateStatusUboot_label", "text", ""},
        {"modbusChannelAdd1_btn", "tipType", "Add"}, {"modbusChannelDel9_btn", "tipType", "Delete"},
        {"modbusChannelFetchFlag12_btn", "tipType", "SuccFail"}, {"thenAdd2_btn", "tipType", "Add"},
        {"thenDel3_btn", "tipType", "Delete"},
    };
    for (const auto &r : rows)
        QTest::newRow(QByteArray(r[0]) + "." + r[1]) << r[0] << r[1] << QString::fromUtf8(r[2]);
}

void tst_MainFormMaintenanceChannelCommands::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, text);
    QObject *o = form->window.findChild<QObject *>(name);
    QVERIFY(o);
    // Property names are ASCII, so toLatin1 gives the name that QObject::property looks up.
    QCOMPARE(o->property(property.toLatin1()).toString(), text);
}

// Uses a fresh form. Only thenDel3_btn has a plain-text tip, which mightBeRichText rejects; the
// other Add and Delete buttons wrap the same wording in an html body. All four tool buttons carry
// no text.
void tst_MainFormMaintenanceChannelCommands::actionButtonTips()
{
    Form f;
    // Only the delete button of the third action row has a plain-text tool tip.
    QCOMPARE(f.ui.thenDel3_btn->toolTip(), QString("Click to delete action setup"));
    QVERIFY(!Qt::mightBeRichText(f.ui.thenDel3_btn->toolTip()));
    QCOMPARE(f.ui.thenDel2_btn->toolTip(),
             QString("<html><head/><body><p>Click to delete action setup</p></body></html>"));
    for (QToolButton *add : {f.ui.thenAdd1_btn, f.ui.thenAdd2_btn})
        QCOMPARE(add->toolTip(), QString("<html><head/><body><p>Click to add action setup</p></body></html>"));
    for (QToolButton *b : {f.ui.thenDel3_btn, f.ui.thenAdd1_btn, f.ui.thenDel2_btn, f.ui.thenAdd2_btn})
        QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
    // The lock-out frames flash their rich tip for two milliseconds.
    for (QFrame *lock : {f.ui.locktime_frame, f.ui.locktimeAnalog_frame, f.ui.locktimeMudbus_frame}) {
        // The tip duration is in milliseconds, so 2 means the tip disappears almost as soon as it
        // is shown.
        QCOMPARE(lock->toolTipDuration(), 2);
        QVERIFY(Qt::mightBeRichText(lock->toolTip()));
        QVERIFY(lock->toolTip().contains("It will not be allowed to trigger again until the locktime has elapsed."));
    }
}

// The table's horizontal header is hidden, and the ID, Command and Operation labels stand in for
// it. Each of the four buttons is the first item of its own sub-layout, and those sub-layouts sit
// at positions 0 to 3 of horizontalLayout, in the order read, open, save to device, save to file.
void tst_MainFormMaintenanceChannelCommands::commandTable()
{
    Form f;
    QTableView *table = f.ui.tableView;
    QCOMPARE(table->parentWidget(), f.ui.frame_10);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(table->showGrid());
    QCOMPARE(f.ui.label_2->text(), QString("ID"));
    QCOMPARE(f.ui.label_3->text(), QString("Command"));
    QCOMPARE(f.ui.label_15->text(), QString("Operation"));
    // The four buttons stand in one row: read, open, save to device, save as file.
    const QList<QPushButton *> buttons = {f.ui.readFromDevice_btn, f.ui.openFromFile_btn, f.ui.saveToDevice_btn,
                                          f.ui.saveToFile_btn};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(f.ui.horizontalLayout->itemAt(i)->layout()->itemAt(0)->widget(), buttons[i]);
        QVERIFY(buttons[i]->property("ul_pushbutton").toBool());
    }
    // SetFixedSize makes the layout keep its parent at the layout's size hint.
    QCOMPARE(f.ui.verticalLayout->sizeConstraint(), QLayout::SetFixedSize);
    // The title bar and the button bar lie above the table's frame.
    const QObjectList stack = f.ui.setting_page->children();
    QCOMPARE(stack.indexOf(f.ui.frame_10), 0);
    QCOMPARE(stack.indexOf(f.ui.frame_9), stack.size() - 1);
}

// The trigger stack holds 7 pages and opens on timeis_page, at index 1. At the same time, if_cbx
// sits at index 0 with an empty current text, so the visible page does not follow the combo box's
// index. Each of the three action stacks holds 3 pages and opens on its output page, whose level
// box starts at index 0.
void tst_MainFormMaintenanceChannelCommands::editorStartsOnTimeAndOutputs()
{
    Form f;
    QCOMPARE(f.ui.if_stackedWidget->count(), 7);
    QCOMPARE(f.ui.if_stackedWidget->currentWidget(), f.ui.timeis_page);
    const QList<QWidget *> triggers = {f.ui.empty_page, f.ui.timeis_page, f.ui.in_output_page, f.ui.message_page,
                                       f.ui.page_4, f.ui.page_9, f.ui.page_14};
    for (int i = 0; i < triggers.size(); ++i)
        QCOMPARE(f.ui.if_stackedWidget->widget(i), triggers[i]);
    const QList<QStackedWidget *> actions = {f.ui.then1_stackedWidget, f.ui.then2_stackedWidget,
                                             f.ui.then3_stackedWidget};
    const QList<QWidget *> outputs = {f.ui.output1_page, f.ui.output2_page, f.ui.output3_page};
    const QList<QComboBox *> levels = {f.ui.level1_cbx, f.ui.level2_cbx, f.ui.level3_cbx};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(actions[k]->count(), 3);
        QCOMPARE(actions[k]->currentWidget(), outputs[k]);
        QCOMPARE(levels[k]->currentIndex(), 0);
        QCOMPARE(levels[k]->parentWidget(), outputs[k]);
    }
    // The time edit starts with the hour section selected.
    QCOMPARE(f.ui.timeisTime_tde->currentSection(), QDateTimeEdit::HourSection);
    QCOMPARE(f.ui.if_cbx->currentIndex(), 0);
    QCOMPARE(f.ui.if_cbx->currentText(), QString());
    // The Modbus channel list starts empty.
    QCOMPARE(f.ui.mudbusChannelStatus_cbx->count(), 0);
    // The high-level unit lists are plain combo boxes; the other unit lists ignore the wheel.
    for (QComboBox *c : {f.ui.highLevelSec1_cbx, f.ui.highLevelSec2_cbx, f.ui.highLevelSec3_cbx})
        QVERIFY2(!dynamic_cast<MyCombobox *>(c), qPrintable(c->objectName()));
    for (QComboBox *c : {static_cast<QComboBox *>(f.ui.delayTimeSec2_cbx), static_cast<QComboBox *>(f.ui.lowLevelSec3_cbx),
                         static_cast<QComboBox *>(f.ui.continueTimeMudbus_cbx), static_cast<QComboBox *>(f.ui.if_cbx),
                         static_cast<QComboBox *>(f.ui.modbusChannelType7_cbx),
                         static_cast<QComboBox *>(f.ui.checkForUpdate_cbx)})
        QVERIFY2(dynamic_cast<MyCombobox *>(c), qPrintable(c->objectName()));
    // Comparing metaObjects exactly checks that this frame is a plain QWidget and not any
    // subclass, QFrame included.
    QVERIFY(f.ui.lowLevel1_frame->metaObject() == &QWidget::staticMetaObject);
}

// Uses a fresh form. childAt returns the topmost, deepest visible widget at a point, so a hit that
// is the widget itself, or one of its own children such as a combo box's inner parts, shows that
// nothing is drawn over it there.
void tst_MainFormMaintenanceChannelCommands::overlappingWidgetsTakeTheirClicks()
{
    Form f;
    // Every combo, label and button of the editor lies above the stack that covers its row.
    for (QWidget *w : QList<QWidget *>{f.ui.if_cbx, f.ui.label_17, f.ui.then1_cbx, f.ui.then2_cbx, f.ui.then3_cbx,
                                       f.ui.label_18, f.ui.then2_label, f.ui.then3_label, f.ui.thenAdd1_btn,
                                       f.ui.thenAdd2_btn, f.ui.thenDel2_btn, f.ui.thenDel3_btn,
                                       f.ui.settingEditSave_btn, f.ui.settingEditCancel_btn}) {
        // The centre of the widget's geometry is tested against frame_12.
        QWidget *hit = f.ui.frame_12->childAt(w->geometry().center());
        QVERIFY2(hit == w || w->isAncestorOf(hit), qPrintable(w->objectName()));
    }
    // Duration lies above high level on every output page; the analog threshold above its range.
    for (QWidget *duration : {static_cast<QWidget *>(f.ui.duration1_frame), static_cast<QWidget *>(f.ui.duration2_frame),
                              static_cast<QWidget *>(f.ui.duration3_frame)}) {
        QWidget *page = duration->parentWidget();
        // Tests one pixel inside the frame's top-left corner, where the frame and the high-level
        // frame overlap.
        QWidget *hit = page->childAt(duration->geometry().topLeft() + QPoint(1, 1));
        QVERIFY2(hit == duration || duration->isAncestorOf(hit), qPrintable(duration->objectName()));
    }
    QWidget *hit = f.ui.page_4->childAt(f.ui.above_frame->geometry().topLeft() + QPoint(1, 1));
    QVERIFY(hit == f.ui.above_frame || f.ui.above_frame->isAncestorOf(hit));
    hit = f.ui.page_9->childAt(f.ui.mudbusAbove_frame->geometry().topLeft() + QPoint(1, 1));
    QVERIFY(hit == f.ui.mudbusAbove_frame || f.ui.mudbusAbove_frame->isAncestorOf(hit));
    // The lock-out check boxes lie above their lock-out frames.
    for (QCheckBox *box : {f.ui.setLockouTime_cb, f.ui.setLockouTimeAnalog_cb})
        QCOMPARE(box->parentWidget()->childAt(box->geometry().center()), box);
    // Row 1 of the channel table raises its delete button over the data strip; later rows do not.
    QCOMPARE(f.ui.modbusChannel1_frame->childAt(866, 20), f.ui.modbusChannelDel1_btn);
    QCOMPARE(f.ui.modbusChannel2_frame->childAt(866, 20), f.ui.widget_4);
    // The title and button bars of the editor lie above the editor frame's neighbours.
    const QObjectList stack = f.ui.page->children();
    QCOMPARE(stack.indexOf(f.ui.frame_12), stack.size() - 1);
}

// Uses a fresh form showing page_8. The scroll content has a fixed 930 by 900 size and no
// horizontal bar, and a vertical maximum above zero shows that the content is taller than its
// view. Rows 1 to 16 are layout items 0 to 15 and stand in increasing y. Row 1's ID box starts at
// index 0, while the others start at -1, with nothing selected.
void tst_MainFormMaintenanceChannelCommands::channelRows()
{
    Form f;
    QVERIFY(f.showPage(f.ui.page_8));
    QCOMPARE(f.ui.stackedWidget->indexOf(f.ui.page_8), 5);
    QCOMPARE(f.ui.mudbusChannel_scrollArea->widget(), f.ui.mudbusChannel_scrollAreaWidget);
    QCOMPARE(f.ui.mudbusChannel_scrollAreaWidget->size(), QSize(930, 900));
    QCOMPARE(f.ui.mudbusChannel_scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(f.ui.mudbusChannel_scrollArea->verticalScrollBar()->maximum() > 0);
    int lastY = -1;
    for (int r = 1; r <= 16; ++r) {
        auto *row = f.window.findChild<QFrame *>(QString("modbusChannel%1_frame").arg(r));
        QVERIFY(row);
        QCOMPARE(f.ui.verticalLayout_5->itemAt(r - 1)->widget(), row);
        QVERIFY2(row->isVisible(), qPrintable(row->objectName()));
        QVERIFY(row->y() > lastY);
        lastY = row->y();
        const QString n = r == 1 ? QString() : QString::number(r);
        auto *id = f.window.findChild<QComboBox *>("modbusChannelId" + n + "_cbx");
        auto *type = f.window.findChild<QComboBox *>("modbusChannelType" + n + "_cbx");
        // Rows 2 to 16 start with no ID selected, so page code that reads these boxes finds index
        // -1 until an ID is chosen.
        QCOMPARE(id->currentIndex(), r == 1 ? 0 : -1);
        QCOMPARE(type->currentText(), QString("Input Register(INT16)"));
        QVERIFY(!f.window.findChild<QCheckBox *>("modbusChannelSign" + n + "_cb")->isChecked());
        // The decimal places edit keeps its minimum width over its smaller maximum.
        QCOMPARE(f.window.findChild<QLineEdit *>("modbusChannelDp" + n + "_lineedit")->width(), 47);
    }
    // frame_20 follows the 16 rows as layout item 16 and lies below the last of them.
    QCOMPARE(f.ui.verticalLayout_5->itemAt(16)->widget(), f.ui.frame_20);
    QVERIFY(f.ui.frame_20->y() > lastY);
    QCOMPARE(f.ui.modbusChannelFetchFlag5_btn->iconSize(), QSize(23, 23));
}

// Uses a fresh form. The upgrade page is stack index 9, and its tab widget opens on the Upgrade
// tab. verticalLayout_37 holds eight row frames at items 0 to 7, followed by a spacer at item 8.
// Every push button on the page carries a true ul_pushbutton property; the page has 11 of them and
// 19 labels, counted through all descendants.
void tst_MainFormMaintenanceChannelCommands::maintenancePage()
{
    Form f;
    QCOMPARE(f.ui.stackedWidget->indexOf(f.ui.upgrade_page), 9);
    QCOMPARE(f.ui.tabWidget_5->currentWidget(), f.ui.tab_2);
    QCOMPARE(f.ui.tabWidget_5->widget(1), f.ui.templateReset_tab);
    QCOMPARE(f.ui.tabWidget_5->tabText(0), QString("Upgrade"));
    QCOMPARE(f.ui.tabWidget_5->tabText(1), QString("Backup and Reset"));
    const QList<QWidget *> rows = {f.ui.frame_101, f.ui.frame_100, f.ui.frame_99, f.ui.checkForUpdate_frame,
                                   f.ui.frame_97, f.ui.upgradeBootloader_frame, f.ui.updateReset_frame,
                                   f.ui.frame_103};
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(f.ui.verticalLayout_37->itemAt(i)->widget(), rows[i]);
    QVERIFY(f.ui.verticalLayout_37->itemAt(8)->spacerItem());
    QCOMPARE(f.ui.checkForUpdate_cbx->currentText(), QString("Beijing Server"));
    // The property is compared to QVariant(false), so it must exist and hold false; a missing
    // property would give an invalid QVariant and fail.
    QCOMPARE(f.ui.checkForUpdate_btn->property("TabEnable"), QVariant(false));
    // The path field lies on top of its row, over the caption's reach.
    QCOMPARE(f.ui.frame_97->children().last(), f.ui.browse_lineedit);
    QCOMPARE(f.ui.upgradeBootloader_frame->children().last(), f.ui.browseUboot_lineedit);
    for (QPushButton *b : f.ui.upgrade_page->findChildren<QPushButton *>())
        QVERIFY2(b->property("ul_pushbutton").toBool(), qPrintable(b->objectName()));
    QCOMPARE(f.ui.upgrade_page->findChildren<QLabel *>().size(), 19);
    QCOMPARE(f.ui.upgrade_page->findChildren<QPushButton *>().size(), 11);
}

// Each action matches one slot named on_<objectName>_<signal>. The expected list is the order of
// the actions, with one tag per action. setCurrentIndex emits only when the index changes, and
// both boxes are moved away from their starting index. The Fetch click on row 3 must add nothing,
// because no slot of the spy matches modbusChannelFetch3_btn.
void tst_MainFormMaintenanceChannelCommands::slotsConnectedByName()
{
    MainFormOn<SpyWindow> f;
    QVERIFY(f.window.calls.isEmpty());
    f.ui.reset_btn_2->click();   // one click of the other tab's Reset
    f.ui.reset_btn->click();
    f.ui.checkForUpdate_btn->click();
    f.ui.importConfig_btn->click();
    f.ui.modbusChannelSave_btn->click();
    f.ui.saveToFile_btn->click();
    f.ui.if_cbx->setCurrentIndex(3);
    f.ui.timeisDay_cbx->setCurrentIndex(2);
    f.ui.setLockouTimeMudbus_cb->click();
    f.ui.thenDel3_btn->click();
    f.ui.settingEditCancel_btn->click();
    // The row buttons of the channel table are wired by the page, not by name.
    f.ui.modbusChannelFetch3_btn->click();
    // "day Tuesday" shows that index 2 of timeisDay_cbx holds that text, and "lockMudbus 1" shows
    // that the click checked the box.
    QCOMPARE(f.window.calls, QStringList({"reset", "reset", "checkForUpdate", "importConfig", "channelSave",
                                        "saveToFile", "if 3", "day Tuesday", "lockMudbus 1", "thenDel3", "cancel"}));
}

// Uses a fresh form. FormTexts is built on the untouched form, before page code changes it. The
// test then sets typical page-code values and runs retranslate. Texts the form owns must come back
// to their designer values, while readings, paths, typed values and the fixed unit labels keep
// what was written.
void tst_MainFormMaintenanceChannelCommands::passResetsWhatPageCodeWrites()
{
    // A later pass puts the form's own texts back (so "Upgrade Now" cannot
    // flash a stale image) and leaves values, fixed texts and device readings.
    Form f;
    FormTexts texts(&f.ui);
    f.ui.checkForUpdate_btn->setText("Upgrade Now");
    f.ui.checkUpdateTip_label->setText("New Version Available: 2.10");
    f.ui.updateStatus_label->setText("Please choose image");
    f.ui.updateStatusUboot_label->setText("Please choose bootloader");
    f.ui.upTo8Channels_label_3->setText("Up to 16 channels");
    f.ui.settingEditTitle_label->setText("Configuration for command NO.3");
    f.ui.timeToLocalTip_label->setText("08:00 local time");
    f.ui.highLevelSec3_lineedit->setStyleSheet("QLineEdit{background-color:#ffffff;}");
    f.ui.aboveUint_label->setText("V");
    f.ui.modelNameNow_label->setText("KQ2381");
    f.ui.firmwareVerNow_label->setText("2.9.1");
    f.ui.browse_lineedit->setText("/tmp/image.bin");
    f.ui.executionInterval_lineedit->setText("500");
    f.ui.delayTimeSec2_lineedit->setText("15");
    f.ui.label_148->setText("s");
    // Index 7 of the fifth row's type box must return to 0 after the pass, as checked below.
    f.ui.modbusChannelType5_cbx->setCurrentIndex(7);

    // The pass runs over the whole window, not just one page.
    texts.retranslate(&f.window);

    QCOMPARE(f.ui.checkForUpdate_btn->text(), QString("Up to date"));
    QVERIFY(f.ui.checkUpdateTip_label->text().isEmpty());
    QVERIFY(f.ui.updateStatus_label->text().isEmpty());
    QVERIFY(f.ui.updateStatusUboot_label->text().isEmpty());
    QCOMPARE(f.ui.upTo8Channels_label_3->text(), QString("Up to 8 channels"));
    QCOMPARE(f.ui.settingEditTitle_label->text(), QString("Configuration for command NO."));
    QVERIFY(f.ui.timeToLocalTip_label->text().isEmpty());
    QCOMPARE(f.ui.highLevelSec3_lineedit->styleSheet(), QString("background-color:#edf2f6;border: 1px solid #e9e9e9;"));
    QCOMPARE(f.ui.aboveUint_label->text(), QString("Ma"));
    QCOMPARE(f.ui.modbusChannelType5_cbx->currentIndex(), 0);
    // Not the pass's: readings, paths, typed values and the fixed unit texts.
    QCOMPARE(f.ui.modelNameNow_label->text(), QString("KQ2381"));
    QCOMPARE(f.ui.firmwareVerNow_label->text(), QString("2.9.1"));
    QCOMPARE(f.ui.browse_lineedit->text(), QString("/tmp/image.bin"));
    QCOMPARE(f.ui.executionInterval_lineedit->text(), QString("500"));
    QCOMPARE(f.ui.delayTimeSec2_lineedit->text(), QString("15"));
    QCOMPARE(f.ui.label_148->text(), QString("s"));
}

// Each row gives a property's English text and the catalogue's text for it. The last four rows
// expect the same text in both languages, which checks that units, the time format and tipType are
// not translated.
void tst_MainFormMaintenanceChannelCommands::languageToggle_data()
{
    // A sample of each page, in English and as the catalogue has it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // Four columns per row, stored as UTF-8 and decoded with fromUtf8 when added.
    const char *rows[][4] = {
        {"label_30", "text", "Maintenance >", "维护 >"},
        {"label_102", "text", "Restore Factory Defaults", "恢复出厂设置"},
        {"checkForUpdate_btn", "text", "Up to date", "检查更新"},
        {"exportConfig_btn", "text", "Export", "导出"},
        {"label_144", "text", "Channel >", "通道 >"},
        {"modbuschannelDpTitle_label", "text", "Decimal\nPlace", "小数\n位数"},
        {"modbusChannelFetch9_btn", "text", "Fetch", "读取"},
        {"label_145", "text", "Execution Interval", "执行间隔"},
        {"readFromDevice_btn", "text", "Read command From Device", "从设备读取指令"},
        {"label_15", "text", "Operation", "操作"},
        {"label_46", "text", "Setting > Setting-Edit", "设置 > 设置编辑"},
        {"setLockouTimeAnalog_cb", "text", "Set lockout time", "设置锁定时间"},
        {"label_19", "text", "is continued  for     ", "持续     "},
        {"thenDel3_btn", "toolTip", "Click to delete action setup", "点击删除动作设置"},
        {"ifContain_textedit", "placeholderText", "Only letter, number, comma, period, separator and  exclamation "
                                                  "mark are allowed, and the maximum character length is 60.",
                                                  "只允许输入字母、数字、逗号、句号、分隔符和感叹号，最大字符长度为 60。"},
        {"label_55", "text", "Application >", "应用 >"},
        {"label_31", "text", "Status >", "状态 >"},
        {"label_34", "text", "General >", "常规设置 >"},
        {"nfcGeneralWrite_btn", "text", "Write", "写入"},
        {"nfcReadGeneral_btn", "text", "Read", "读取"},
        // Kept as they stand: units, the time format, the pictures' property.
        {"label_148", "text", "ms", "ms"},
        {"timeisTime_tde", "displayFormat", "hh:mm", "hh:mm"},
        {"modbusChannelDel3_btn", "tipType", "Delete", "Delete"},
        {"aboveUint_label", "text", "Ma", "Ma"},
    };
    for (const auto &r : rows)
        QTest::newRow(QByteArray(r[0]) + "." + r[1]) << r[0] << r[1] << QString::fromUtf8(r[2])
                                                     << QString::fromUtf8(r[3]);
}

// Uses the shared window. It checks English first, then toggles to Chinese, then toggles back, so
// a toggle that does not restore English also fails. The row ends in English, which leaves the
// next row and test starting from the same state.
void tst_MainFormMaintenanceChannelCommands::languageToggle()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QObject *o = window->findChild<QObject *>(name);
    QVERIFY(o);
    setChinese(false);
    QCOMPARE(o->property(property.toLatin1()).toString(), english);
    setChinese(true);
    QCOMPARE(o->property(property.toLatin1()).toString(), chinese);
    setChinese(false);
    QCOMPARE(o->property(property.toLatin1()).toString(), english);
}

// One row per root widget: the pages of the stack and three frames outside it. Each root is
// searched through all its descendants.
void tst_MainFormMaintenanceChannelCommands::everyPageIsChinese_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : {"serial_page", "status_page", "page_2", "page_10", "page_13", "page_8", "setting_page",
                             "page", "page_3", "upgrade_page", "frame", "meun_frame", "frame_6"})
        QTest::newRow(page) << page;
}

// Switches to Chinese and collects every visible kind of text on the root's widgets that still
// reads English. needsChinese decides which texts count as English. The failure message lists each
// one as object.what=text.
void tst_MainFormMaintenanceChannelCommands::everyPageIsChinese()
{
    // After the toggle every caption, title, tab, tool tip, placeholder and
    // list item of the page reads Chinese, except what stays as it stands: units,
    // numbers, names of standards and products, values code compares or sends.
    QFETCH(QString, page);
    // The window stays in Chinese after this test; dialogsAreChinese switches it back to English.
    setChinese(true);
    QWidget *root = window->findChild<QWidget *>(page);
    QVERIFY(root);
    // Whole texts that stay as they stand. They are matched against the raw text and against the
    // trimmed text with its colon removed, so entries with leading blanks still match.
    static const QSet<QString> kept = {
        "s", "ms", "min", "byte", "MHz", "%", "Ma", ">=", "hh:mm", "TLS", "TLSv1.2", "QoS", "SAS", "USSD", "KQP",
        "7 BIT", "8 BIT", "UCS2", "TCP", "UDP", "RS485", "RS232", "APN", "#469*", "Osh", "Osl", "GPIO", "kPa", "Bar", "MPa",
        "°C", "°F", "ppm", "ppb", "lux", "us/cm", "mm", "hPa", "μmol·m⁻²·s⁻¹", "Rx2DR",
        "CO2", "TVOC", "PAR", "H2S", "CTWing", "Class A", "Class C", "OTAA", "ABP", "LoRaWAN >",
        "EU868", "IN865", "RU864", "US915", "AU915", "AS923", "KR920", "EU433", "CN470", "AS923-1", "AS923-2",
        "   Rendivo V6.35", "Certificates(X.509)", "RS485 (Modbus Master)"};
    // Returns true only for text with a run of at least two Latin letters that no exception
    // covers. A single unit letter such as "5 s" passes, while "Save" is flagged.
    auto needsChinese = [](const QString &text) {
        static const QRegularExpression letters("[A-Za-z]{2,}");
        // A caption keeps its colon, half or full width, around a kept name ("PN：").
        QString t = text.trimmed();
        // Strips one trailing colon, half width or full width (U+FF1A). "PN：" becomes "PN", which
        // the code pattern then keeps.
        if (t.endsWith(QChar(':')) || t.endsWith(QChar(0xFF1A)))
            t.chop(1);
        if (t.isEmpty() || kept.contains(text) || kept.contains(t) || hasChinese(t))
            return false;
        // Numbers, codes and names such as "SF7", "TX_Power_3" or "0-SF12BW125" stay.
        static const QRegularExpression code("^[A-Z0-9_ .:/()+-]+$");
        // Letters joined by underscores, such as "TX_Power_3", count as identifiers.
        static const QRegularExpression identifier("^[A-Za-z]+(_[A-Za-z0-9]+)+$");
        if (code.match(t).hasMatch() || identifier.match(t).hasMatch())
            return false;
        return letters.match(t).hasMatch();
    };
    QStringList english;
    auto check = [&](QObject *o, const QString &what, const QString &text) {
        if (needsChinese(text))
            english << o->objectName() + "." + what + "=" + text;
    };
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Every widget's tool tip is checked, as well as the single text that suits its type.
        check(w, "toolTip", w->toolTip());
        // The else-if chain takes the first type that matches, so each widget has one kind of text
        // checked besides its tip. A combo box's items and a tab widget's tab titles are checked
        // one by one, each with its own index in the report.
        if (auto *l = qobject_cast<QLabel *>(w))
            check(l, "text", l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(b, "text", b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            check(g, "title", g->title());
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            check(e, "placeholder", e->placeholderText());
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            check(t, "placeholder", t->placeholderText());
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                check(c, QString("item%1").arg(i), c->itemText(i));
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, QString("tab%1").arg(i), tabs->tabText(i));
        }
    }
    // A failure reports the count and every offending text, joined by " | ".
    QVERIFY2(english.isEmpty(), qPrintable(QString::number(english.size()) + " English texts: " + english.join(" | ")));
}

// Switches the window back to English and installs a separate translator loaded from the built
// catalogue, so the dialogs built afterwards find their texts under their class names in that
// catalogue. Each dialog's title must contain Chinese. Every label and button text must be Chinese
// or match the kept pattern, and so must every combo box item, except in serialPort_cbx.
void tst_MainFormMaintenanceChannelCommands::dialogsAreChinese()
{
    // Each dialog is translated under its class name: its captions and buttons
    // read Chinese, while product names, port values and the "NFC" that the
    // serial dialog looks for stay as they stand.
    setChinese(false);
    QTranslator catalogue;
    // Loads the catalogue straight from the build, not from the temporary folder.
    QVERIFY(catalogue.load(builtCatalogue()));
    QVERIFY(qApp->installTranslator(&catalogue));
    // Message is built with Chinese title and content strings and the confirm type with OK and
    // Cancel buttons; the other four dialogs use their default constructors.
    std::unique_ptr<QDialog> dialogs[] = {
        std::make_unique<Message>(nullptr, QString::fromUtf8("标题"), QString::fromUtf8("内容"),
                                  MESSAGE_TYPE_CONFIRM, MESSAGE_BUTTONS_OK_CANCEL, true),
        std::make_unique<PasswordVerify>(), std::make_unique<SerialPortSetting>(), std::make_unique<UpgradeWnd>(),
        std::make_unique<choseProduct>()};
    // Kept texts are "...", "OK", "NFC", "KQ" followed by digits, a plain number, or nothing. For
    // example "KQ12" and "9600" pass, while "Port" is reported.
    const QRegularExpression kept("^(\\.\\.\\.|OK|NFC|KQ\\d+|\\d+|)$");
    QStringList english;
    for (const auto &dialog : dialogs) {
        // The class name from the meta-object labels a failing title.
        QVERIFY2(hasChinese(dialog->windowTitle()), dialog->metaObject()->className());
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                text = b->text();
            // The kept pattern is tried on the trimmed text, and empty texts are skipped.
            if (!text.isEmpty() && !hasChinese(text) && !kept.match(text.trimmed()).hasMatch())
                english << QString(dialog->metaObject()->className()) + "." + w->objectName() + "=" + text;
            if (auto *c = qobject_cast<QComboBox *>(w))
                for (int i = 0; i < c->count(); ++i)
                    if (!hasChinese(c->itemText(i)) && !kept.match(c->itemText(i)).hasMatch()
                        && c->objectName() != "serialPort_cbx")
                        english << c->objectName() + "=" + c->itemText(i);
        }
    }
    // Removes the translator once all dialogs have been read, before the final verdict, so later
    // code does not look texts up in it.
    qApp->removeTranslator(&catalogue);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(" | ")));
}

// QTEST_MAIN creates the application object and runs the private slots in order, with initTestCase
// first and cleanupTestCase last. The moc include is needed because both Q_OBJECT classes are
// declared in this .cpp file.
QTEST_MAIN(tst_MainFormMaintenanceChannelCommands)
#include "tst_main_form_maintenance_channel_commands.moc"
