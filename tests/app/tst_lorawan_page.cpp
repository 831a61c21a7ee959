/*
 * Exercises the LoRaWAN page of the main tool window with no real device attached. Tests write the
 * identity fields that the page rules read, feed records straight into the status handler, and
 * then read named widgets and window fields. Qt runs init before each test function and cleanup
 * after it, so each test opens its own window and closes it at the end. Within a test, render sets
 * loraReadIndex before calling onRecvLoraGengeralStatus, because the handler picks its sections
 * from that index. Records start from eu868LoraRecord and are changed field by field, and the
 * helpers turn the eight channel rows and combo items into short strings for comparison.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "LoraRecords.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// The texts the page shows in place of hidden keys: 32 stars for each key field and 8 for the
// device address. modelRules compares against these on rows marked masked.
const QString stars32(32, '*');
const QString stars8(8, '*');


// Returns the item texts in combo order. An empty combo gives an empty list, which is what the
// plan 8 row expects from both plan boxes.
QStringList itemTexts(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Formats each item as "text=data", with the data read through toInt, so one compare checks both
// the labels and the values behind them. An item with no data shows as 0, because toInt of an
// invalid QVariant is 0.
QStringList itemsWithData(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << QStringLiteral("%1=%2").arg(combo->itemText(i)).arg(combo->itemData(i).toInt());
    return out;
}

// How modelRules expects the data-rate frame to end up after a render: Shown visible, Hidden
// hidden, Left as it was before the render.
enum class DataRateRow { Shown, Hidden, Left };

} // namespace

// Registers the enum with Qt's meta-type system so that QTest::addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(DataRateRow)

// The LoRaWAN page without a device: its requests, the render of a record per model rule,
// the Basic tab controls, the plan changes, the channel rows and the channel boxes.
class tst_LorawanPage : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requests_data();
    void requests();
    void neutralStateBeforeStatus();
    void modelRules_data();
    void modelRules();
    void rejoinRuleDoesNotOutliveDevice();
    void sectionsFollowReadIndexAndFlags_data();
    void sectionsFollowReadIndexAndFlags();
    void basicAndAdvancedFields();
    void joinTypeControls();
    void txPowerList_data();
    void txPowerList();
    void wholePageKeepsTxPower_data();
    void wholePageKeepsTxPower();
    void channelRender_data();
    void channelRender();
    void planChoiceReachesSlot();
    void as923ChannelPlan();
    void dataRateChoice_data();
    void dataRateChoice();
    void fixedFrequencyPage();
    void checkBoxes();
    void deviceChangeForgetsPage();

private:
    // Looks up a child of the open window by object name through the base class's widget lookup,
    // cast to T (QWidget by default).
    template <typename T = QWidget> T *w(const QString &name) { return widget<T>(window.get(), name); }
    // Sets the identity fields the page rules read and raises linkFlag without any connection. The
    // defaults give a plain model with OEM version "0000".
    void linkDevice(const QString &name, const QString &swver = "1.00", const QString &sub = QString(),
                    const QString &oem = "0000");
    // A readIndex of -1 renders the whole page; 0, 1 and 2 render the Basic, Channel and Advanced
    // tabs, as sectionsFollowReadIndexAndFlags checks.
    void render(const GET_LORA_GENGERAL_INFO &record, int readIndex = -1);
    // Returns the frequency texts of the eight channel rows, in row order.
    QStringList rowTexts();
    QString rowStates();   // per row: c/u checked or not, L locked box, e enabled edit
};

void tst_LorawanPage::init()
{
    // Runs before every test function, so each test starts from a newly opened window.
    openWindow();
}

void tst_LorawanPage::cleanup()
{
    // Runs after every test function and closes the window that init opened.
    closeWindow();
}

void tst_LorawanPage::linkDevice(const QString &name, const QString &swver, const QString &sub, const QString &oem)
{
    // These fields must be written before a render, because the render chooses its rule from them.
    window->deviceInfo.productName = name;
    window->deviceInfo.swver = swver;
    window->deviceInfo.subType = sub;
    window->deviceInfo.hwver = "1.0";
    // The requests rows without a linked device check that no request goes out while this flag is
    // unset.
    window->deviceInfo.linkFlag = true;
    // The OEM version lives on device, not deviceInfo. Rows with "0001" fall under rule E in
    // modelRules.
    window->device.oemVersion = oem;
}

void tst_LorawanPage::render(const GET_LORA_GENGERAL_INFO &record, int readIndex)
{
    // Must be set before the handler runs, because the handler chooses which sections to draw from
    // it.
    window->loraReadIndex = readIndex;
    window->onRecvLoraGengeralStatus(record);
}

QStringList tst_LorawanPage::rowTexts()
{
    QStringList out;
    // Always reads rows 0 to 7, building names such as frequency0_lineedit.
    for (int i = 0; i < 8; ++i)
        out << w<QLineEdit>(QString("frequency%1_lineedit").arg(i))->text();
    return out;
}

QString tst_LorawanPage::rowStates()
{
    QStringList out;
    for (int i = 0; i < 8; ++i) {
        QCheckBox *box = w<QCheckBox>(QString("channel%1_cb").arg(i));
        QLineEdit *edit = w<QLineEdit>(QString("frequency%1_lineedit").arg(i));
        // Example codes: a checked, locked box with a disabled edit gives "cL"; an unchecked,
        // enabled box with a disabled edit gives "u"; a checked box with an enabled edit gives
        // "ce".
        out << QString(box->isChecked() ? "c" : "u") + (box->isEnabled() ? "" : "L") + (edit->isEnabled() ? "e" : "");
    }
    return out.join(' ');
}

void tst_LorawanPage::requests_data()
{
    // linked chooses whether linkDevice runs; indexBefore and indexAfter are loraReadIndex before
    // and after the action; requestCount and map describe the accessDevice emissions.
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("tab");          // -2: the side-menu entry; -1: a click beside the tabs
    QTest::addColumn<int>("indexBefore");
    QTest::addColumn<int>("requestCount");
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("indexAfter");
    // Without a linked device nothing is sent and the entry keeps index 2. The linked entry asks
    // for the whole page (-1) and stores -1.
    QTest::newRow("entry before status") << false << -2 << 2 << 0 << QVariantMap() << 2;
    QTest::newRow("entry") << true << -2 << 2 << 1 << QVariantMap{{"readIndex", -1}} << -1;
    // Each tab sends its own index as readIndex and stores it, so Basic turns -1 into 0.
    QTest::newRow("Basic tab") << true << 0 << -1 << 1 << QVariantMap{{"readIndex", 0}} << 0;
    QTest::newRow("Channel tab") << true << 1 << -1 << 1 << QVariantMap{{"readIndex", 1}} << 1;
    QTest::newRow("Advanced tab") << true << 2 << -1 << 1 << QVariantMap{{"readIndex", 2}} << 2;
    // A click on no tab still sends one request, with an empty map, and loraReadIndex keeps its 2.
    QTest::newRow("beside the tabs") << true << -1 << 2 << 1 << QVariantMap() << 2;
    // Unlinked, a tab click sends nothing and opens no waiting window, yet loraReadIndex still
    // changes from 0 to 1.
    QTest::newRow("tab before status") << false << 1 << 0 << 0 << QVariantMap() << 1;
}

void tst_LorawanPage::requests()
{
    QFETCH(bool, linked);
    QFETCH(int, tab);
    QFETCH(int, indexBefore);
    QFETCH(int, requestCount);
    QFETCH(QVariantMap, map);
    QFETCH(int, indexAfter);
    if (linked)
        linkDevice("ZV610");
    // Preset to a value different from the expected result, so the test can see whether the action
    // rewrites it.
    window->loraReadIndex = indexBefore;
    // Counts the requests and keeps their arguments for the checks below.
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    if (tab == -2) {
        // The side-menu entry must land on stack page 3, highlight the LoRaWAN frame and reset the
        // status frame's style.
        w<QPushButton>("lorawan_btn")->click();
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), 3);
        QCOMPARE(w("lorawan_frame")->styleSheet(),
                 QString("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
        QCOMPARE(w("status_frame")->styleSheet(), QString("color: rgb(255, 255, 255);border:0px;"));
    } else {
        // The other rows move to page 3 directly, so only the tab action differs between them.
        w<QStackedWidget>("stackedWidget")->setCurrentIndex(3);
        QTabWidget *tabs = w<QTabWidget>("tabWidget_2");
        if (tab >= 0) {
            // Clicks the centre of the tab's rectangle with a real mouse event, so the signal
            // comes from the QTabBar itself. The clicks spy confirms exactly one click on the
            // intended tab.
            QTabBar *bar = tabs->findChild<QTabBar *>();
            QSignalSpy clicks(tabs, &QTabWidget::tabBarClicked);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
            QCOMPARE(clicks.count(), 1);
            QCOMPARE(clicks.first().first().toInt(), tab);
        } else {
            // What the tab bar reports for a click on its free part.
            emit tabs->tabBarClicked(-1);
        }
    }
    QCOMPARE(spy.count(), requestCount);
    if (requestCount) {
        // The first argument is the access type. The second is a list holding the single map.
        QCOMPARE(spy.first().at(0).toInt(), int(ACCESS_READ_LORAWAN));
        QCOMPARE(spy.first().at(1).toList(), QVariantList{map});
        // The waiting window appears exactly when a request goes out.
        QVERIFY(window->waitingWnd->isVisible());
    } else {
        QVERIFY(!window->waitingWnd->isVisible());
    }
    QCOMPARE(window->loraReadIndex, indexAfter);
}

void tst_LorawanPage::neutralStateBeforeStatus()
{
    // The starting values of a window that has never received a status.
    QCOMPARE(window->loraReadIndex, -1);
    QCOMPARE(window->channelFreMin, 0.0f);
    QCOMPARE(window->channelPlanSupportValue, 0);
    // Selects index 1 before the render, so the test can see the render put it back to 0.
    w<QComboBox>("joinType_cbx")->setCurrentIndex(1);
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    // Even with frequenceIndex "7", an unlinked render shows the EU868 defaults and page 0 and
    // leaves the device EUI empty.
    record.frequenceIndex = "7";
    window->onRecvLoraGengeralStatus(record);
    QCOMPARE(w<QComboBox>("joinType_cbx")->currentIndex(), 0);
    // Three versions, with data 1, 2 and 3.
    QCOMPARE(itemsWithData(w<QComboBox>("loraVersion_cbx")), (QStringList{"V1.0.2=1", "V1.0.3=2", "V1.1.0=3"}));
    QCOMPARE(window->loraJoinType, 0);
    // The EU868 defaults, not the record.
    QCOMPARE(rowTexts(), (QStringList{"868.1", "868.3", "868.5", "0", "0", "0", "0", "0"}));
    QCOMPARE(w<QStackedWidget>("loraChannel_stackedWidget")->currentIndex(), 0);
    QVERIFY(w<QLineEdit>("deviceEUI_lineedit")->text().isEmpty());
    QCOMPARE(w<QComboBox>("txPower_cbx")->itemText(0), QString("TXPower0-16 dBm"));
    // The tx power list has eight items after the render.
    QCOMPARE(w<QComboBox>("txPower_cbx")->count(), 8);
}

void tst_LorawanPage::modelRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<QString>("joinType");
    QTest::addColumn<bool>("rejoinShown");
    QTest::addColumn<bool>("countShown");
    QTest::addColumn<DataRateRow>("dataRate");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("countFilled");
    // Short aliases that keep each row on one or two lines.
    const DataRateRow S = DataRateRow::Shown, H = DataRateRow::Hidden, L = DataRateRow::Left;
    QTest::newRow("B1 ZV620 1.16") << "ZV620" << "1.16" << "" << "0000" << "0" << true << true << L << true << true;
    QTest::newRow("B1 ZV620 2.21") << "ZV620" << "2.21" << "" << "0000" << "0" << true << true << L << true << true;
    QTest::newRow("B3 ZV620 2.10 CO2") << "ZV620" << "2.10" << "CO2" << "0000" << "0" << true << true << L << true
                                       << true;
    QTest::newRow("B4 ZV620 2.10") << "ZV620" << "2.10" << "" << "0000" << "0" << false << false << L << true << false;
    QTest::newRow("B4 ZV620 1.15") << "ZV620" << "1.15" << "" << "0000" << "0" << false << false << L << true << false;
    QTest::newRow("B2 JH830 1.24") << "JH830" << "1.24" << "" << "0000" << "0" << true << true << S << true << true;
    QTest::newRow("B4 JH830 1.23") << "JH830" << "1.23" << "" << "0000" << "0" << false << false << L << true << false;
    QTest::newRow("B3 JH830 1.23 H2S") << "JH830" << "1.23" << "H2S" << "0000" << "0" << true << true << L << true
                                       << true;
    QTest::newRow("B2 ZV610") << "ZV610" << "1.00" << "" << "0000" << "0" << true << true << S << true << true;
    // A join type of "1" hides both rejoin frames but still fills the count from the record.
    QTest::newRow("B2 ZV610 ABP") << "ZV610" << "1.00" << "" << "0000" << "1" << false << false << S << true << true;
    QTest::newRow("B2 KQ23Z9") << "KQ23Z9" << "1.00" << "" << "0000" << "0" << true << true << S << true << true;
    // OEM version "0001" gives rule E: both rejoin frames and the data-rate frame hidden, keys
    // shown in clear, and the count left alone.
    QTest::newRow("E ZV610 0001") << "ZV610" << "1.00" << "" << "0001" << "0" << false << false << H << false << false;
    QTest::newRow("E KQ2381 0001") << "KQ2381" << "3.00" << "" << "0001" << "0" << false << false << H << false
                                   << false;
    QTest::newRow("A1 KQ2381 3.00") << "KQ2381" << "3.00" << "" << "0000" << "0" << true << true << L << false << true;
    QTest::newRow("A1 KQ2381 3.00 ABP") << "KQ2381" << "3.00" << "" << "0000" << "1" << false << false << L << false
                                        << true;
    QTest::newRow("A2 KQ2381 2.99") << "KQ2381" << "2.99" << "" << "0000" << "0" << false << true << L << false
                                    << false;
    QTest::newRow("A2 KQ2281 3.10") << "KQ2281" << "3.10" << "" << "0000" << "0" << false << true << L << false
                                    << false;
    // Versions with a single part, such as "3" and "2", still resolve to a rule: A2 for KQ2381 and
    // B4 for ZV620 and JH830.
    QTest::newRow("A2 one-part KQ2381 3") << "KQ2381" << "3" << "" << "0000" << "0" << false << true << L << false
                                          << false;
    QTest::newRow("B4 one-part ZV620 2") << "ZV620" << "2" << "" << "0000" << "0" << false << false << L << true
                                         << false;
    QTest::newRow("B4 one-part JH830 2") << "JH830" << "2" << "" << "0000" << "0" << false << false << L << true
                                         << false;
    QTest::newRow("B4 KQ7 model") << "KQ7481" << "1.00" << "" << "0000" << "0" << false << false << L << true
                                  << false;
    // A record with join type "2" shows neither rejoin frame and must leave the earlier ABP choice
    // in place.
    QTest::newRow("join type 2") << "ZV610" << "1.00" << "" << "0000" << "2" << false << false << S << true << true;
}

void tst_LorawanPage::modelRules()
{
    QFETCH(QString, name);
    QFETCH(QString, swver);
    QFETCH(QString, sub);
    QFETCH(QString, oem);
    QFETCH(QString, joinType);
    QFETCH(DataRateRow, dataRate);
    linkDevice(name, swver, sub, oem);
    w<QStackedWidget>("stackedWidget")->setCurrentIndex(3);
    // The state a join-type 2 record must leave alone: ABP from an earlier device.
    w<QComboBox>("joinType_cbx")->setCurrentIndex(1);
    // Both the combo and the field are set, because the join type 2 rows check that both stay at
    // 1.
    window->loraJoinType = 1;
    // Makes the frame visible only on Hidden rows. Each Shown row therefore has to show a hidden
    // frame, each Hidden row has to hide a visible one, and each Left row has to keep it hidden.
    w("datarate_frame")->setVisible(dataRate == DataRateRow::Hidden);
    // "77" marks the count as untouched. Rows with countFilled expect "5" from the record instead.
    w<QLineEdit>("loraRejoinModeCount_lineedt")->setText("77");
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    record.joinType = joinType;
    // Rendered as a Basic tab read (index 0).
    render(record, 0);

    // isHidden tests the widget's own hidden flag, so the result does not depend on whether its
    // parents are on screen.
    QTEST(!w("loraRejoinMode_frame")->isHidden(), "rejoinShown");
    QTEST(!w("loraRejoinModeCount_frame")->isHidden(), "countShown");
    QCOMPARE(!w("datarate_frame")->isHidden(), dataRate == DataRateRow::Shown);
    QFETCH(bool, masked);
    // Masked rows expect the stars. The network ID is never masked.
    QCOMPARE(w<QLineEdit>("appKey_lineEdit")->text(), masked ? stars32 : record.appKey);
    QCOMPARE(w<QLineEdit>("devAddr_lineEdit")->text(), masked ? stars8 : record.devAddr);
    QCOMPARE(w<QLineEdit>("networkSessionKey_lineEdit")->text(), masked ? stars32 : record.networkSessionkey);
    QCOMPARE(w<QLineEdit>("appSessionKey_lineEdit")->text(), masked ? stars32 : record.appSessionKey);
    QCOMPARE(w<QLineEdit>("networkID_lineEdit")->text(), record.networkId);
    QFETCH(bool, countFilled);
    QCOMPARE(w<QLineEdit>("loraRejoinModeCount_lineedt")->text(), countFilled ? QString("5") : QString("77"));
    // With join type 2 the join state stays at 1, and the version list becomes the two-item ABP
    // list (V1.0.3 with data 3), the same list joinTypeControls sees.
    if (joinType == "2") {
        QCOMPARE(w<QComboBox>("joinType_cbx")->currentIndex(), 1);
        QCOMPARE(window->loraJoinType, 1);
        QCOMPARE(itemsWithData(w<QComboBox>("loraVersion_cbx")), (QStringList{"V1.0.2=1", "V1.0.3=3"}));
    } else {
        QCOMPARE(window->loraJoinType, joinType.toInt());
        QCOMPARE(w<QComboBox>("joinType_cbx")->currentIndex(), joinType.toInt());
    }
}

// The rule about whether the count row follows the rejoin box is set by each render, not carried
// over from an earlier device. No layout reset runs between the two devices.
void tst_LorawanPage::rejoinRuleDoesNotOutliveDevice()
{
    w<QStackedWidget>("stackedWidget")->setCurrentIndex(3);
    QCheckBox *rejoin = w<QCheckBox>("loraRejoinMode_cb");
    QWidget *count = w("loraRejoinModeCount_frame");
    // Rule A2: a click on the box leaves the count row alone.
    linkDevice("KQ2381", "2.99");
    render(eu868LoraRecord(), 0);
    // The EU868 record arrives with rejoin checked and the count row visible.
    QVERIFY(rejoin->isChecked());
    QVERIFY(!count->isHidden());
    rejoin->click();
    QVERIFY(!count->isHidden());
    // The next device, under rule A1, gets its count row back on a click.
    linkDevice("KQ2381", "3.00");
    render(eu868LoraRecord(), 0);
    QVERIFY(!w("loraRejoinMode_frame")->isHidden());
    QVERIFY(!count->isHidden());
    // Under A1 the click hides the count row, and a second click shows it again.
    rejoin->click();
    QVERIFY(!rejoin->isChecked());
    QVERIFY(count->isHidden());
    rejoin->click();
    QVERIFY(!count->isHidden());
}

void tst_LorawanPage::sectionsFollowReadIndexAndFlags_data()
{
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<bool>("basicModify");
    QTest::addColumn<bool>("channelModify");
    QTest::addColumn<bool>("advancedModify");
    QTest::addColumn<QString>("sections");   // b, a, c rendered
    QTest::newRow("whole page") << -1 << false << false << false << "bac";
    QTest::newRow("Basic") << 0 << false << false << false << "b";
    QTest::newRow("Channel") << 1 << false << false << false << "c";
    QTest::newRow("Advanced") << 2 << false << false << false << "a";
    QTest::newRow("whole page, Basic saved") << -1 << true << false << false << "ac";
    QTest::newRow("whole page, Channel saved") << -1 << false << true << false << "ba";
    QTest::newRow("whole page, Advanced saved") << -1 << false << false << true << "bc";
    QTest::newRow("Basic saved, Basic read") << 0 << true << false << false << "";
}

void tst_LorawanPage::sectionsFollowReadIndexAndFlags()
{
    QFETCH(int, readIndex);
    QFETCH(bool, basicModify);
    QFETCH(bool, channelModify);
    QFETCH(bool, advancedModify);
    QFETCH(QString, sections);
    // A rule A1 device.
    linkDevice("KQ2381", "3.00");
    // A first Channel read puts the data-rate lists in place and leaves row 7 unchecked.
    render(eu868LoraRecord(), 1);
    // Row 7 starts unchecked, so a later check on it shows that the channel section was drawn.
    QVERIFY(!w<QCheckBox>("channel7_cb")->isChecked());
    window->basicModify = basicModify;
    window->channelModify = channelModify;
    window->advancedModify = advancedModify;
    // Both buttons are shown first, because every row, including the one that draws nothing,
    // expects the render to hide them.
    w("loraApply_btn")->show();
    w("nfcWriteDevSetting_btn")->show();
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    // "00ff" checks rows 0 to 7, which makes row 7 the marker of a channel render.
    record.paramWord = "00ff";
    render(record, readIndex);
    // Each section is probed through one widget: the device EUI for Basic, the rx2 frequency for
    // Advanced, and row 7's box for Channel.
    QCOMPARE(!w<QLineEdit>("deviceEUI_lineedit")->text().isEmpty(), sections.contains('b'));
    QCOMPARE(!w<QLineEdit>("rx2ChannelFreq_lineedit")->text().isEmpty(), sections.contains('a'));
    QCOMPARE(w<QCheckBox>("channel7_cb")->isChecked(), sections.contains('c'));
    QVERIFY(w("loraApply_btn")->isHidden());
    QVERIFY(w("nfcWriteDevSetting_btn")->isHidden());
    // The modify flags stay as they were.
    QCOMPARE(window->basicModify, basicModify);
    QCOMPARE(window->channelModify, channelModify);
    // The final data-rate step runs whatever was rendered.
    QCOMPARE(w<QComboBox>("datarate_cbx")->currentData().toInt(), 3);
    QCOMPARE(w<QComboBox>("adrSpr_cbx")->currentData().toInt(), 3);
}

void tst_LorawanPage::basicAndAdvancedFields()
{
    linkDevice("KQ2381", "3.00");
    // A red border is set first, so the check below shows that the render replaces it with the
    // grey style.
    w<QLineEdit>("appKey_lineEdit")->setStyleSheet("border:2px solid rgb(225,0,0);");
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    // Working mode "2" shows as combo index 1, confirm mode "3" checks both confirm boxes, and
    // link mode "0" shows as CN470 index 1.
    record.workingMode = "2";
    record.comfirmMode = "3";
    record.adrMode = "1";
    record.linkwanFreMode = "0";
    // Whole-page render (readIndex -1).
    render(record);
    QCOMPARE(w<QLineEdit>("deviceEUI_lineedit")->text(), QString("70B3D57ED00001A2"));
    QCOMPARE(w<QLineEdit>("appEUI_lineedit")->text(), QString("8899AABBCCDDEEFF"));
    QVERIFY(!w<QLineEdit>("appKey_lineEdit")->styleSheet().contains("225,0,0"));
    QVERIFY(w<QLineEdit>("appKey_lineEdit")->styleSheet().contains("#a1a1a1"));
    QCOMPARE(w<QLineEdit>("ApplicationPort_lineedit")->text(), QString("85"));
    QCOMPARE(w<QLineEdit>("loraRs232Port_lineedit")->text(), QString("33"));
    QVERIFY(w<QCheckBox>("adrMode_cb")->isChecked());
    QVERIFY(w<QCheckBox>("loraRegularConfirmed_cb")->isChecked());
    QVERIFY(w<QCheckBox>("loraAlarmConfirm_cb")->isChecked());
    QCOMPARE(w<QComboBox>("loraWorkingMode_cbx")->currentIndex(), 1);
    QCOMPARE(w<QComboBox>("loraVersion_cbx")->currentData().toInt(), 2);
    QCOMPARE(w<QComboBox>("freCN470_cbx")->currentIndex(), 1);
    QCOMPARE(w<QLineEdit>("txPower_lineedit")->text(), QString("3"));
    QCOMPARE(w<QLineEdit>("receDelay1_lineedit")->text(), QString("1000"));
    QCOMPARE(w<QLineEdit>("receDelay2_lineedit")->text(), QString("2000"));
    QCOMPARE(w<QLineEdit>("joinDelay_lineedit")->text(), QString("5000"));
    QCOMPARE(w<QLineEdit>("joinTrials_lineedit")->text(), QString("8"));
    QCOMPARE(w<QLineEdit>("retx_lineedit")->text(), QString("3"));
    QCOMPARE(w<QLineEdit>("rx2ChannelFreq_lineedit")->text(), QString("869.525"));
    QCOMPARE(w<QComboBox>("rx2Datarate_cbx")->currentIndex(), 3);
    QCOMPARE(w<QLineEdit>("ackTimeout_lineedit")->text(), QString("2000"));
    QVERIFY(w<QCheckBox>("dutyCycleSwitch_cb")->isChecked());
    QCOMPARE(w<QLineEdit>("dutyCycle_lineedit")->text(), QString("16"));
    // 2147483648, one past the largest signed 32-bit value, is shown unchanged.
    QCOMPARE(w<QLineEdit>("uplinkFrameCounter_lineEdit")->text(), QString("2147483648"));
    QCOMPARE(w<QLineEdit>("downlinkFrameCounter_lineEdit")->text(), QString("42"));

    // Second read: class A, regular only, rx2 data rate 6 keeps the combo, the switch off,
    // an empty rx2 frequency shows 0, a version the ABP list lacks leaves none.
    record.workingMode = "0";
    record.comfirmMode = "2";
    // An rx2 data rate of "6" leaves the combo on its earlier index 3, while "-1" below clears the
    // selection.
    record.rx2Datarate = "6";
    record.rx2Fre = "";
    record.dutyCycleSwitch = "0";
    record.joinType = "1";
    // Join type "1" switches to the ABP version list, which has data 1 and 3 only, so version 2
    // selects nothing.
    record.loraVersion = "2";
    render(record);
    QCOMPARE(w<QComboBox>("loraWorkingMode_cbx")->currentIndex(), 0);
    QVERIFY(w<QCheckBox>("loraRegularConfirmed_cb")->isChecked());
    QVERIFY(!w<QCheckBox>("loraAlarmConfirm_cb")->isChecked());
    QCOMPARE(w<QComboBox>("rx2Datarate_cbx")->currentIndex(), 3);
    QCOMPARE(w<QLineEdit>("rx2ChannelFreq_lineedit")->text(), QString("0"));
    QVERIFY(!w<QCheckBox>("dutyCycleSwitch_cb")->isChecked());
    QCOMPARE(w<QComboBox>("loraVersion_cbx")->currentIndex(), -1);
    record.rx2Datarate = "-1";
    render(record);
    QCOMPARE(w<QComboBox>("rx2Datarate_cbx")->currentIndex(), -1);

    // A model whose set-up removed "Class A": class C stays named, class A names none.
    w<QComboBox>("loraWorkingMode_cbx")->removeItem(0);
    record.workingMode = "2";
    render(record);
    // After the removal, index 1 no longer holds the old entry, so the check is made on the text.
    QCOMPARE(w<QComboBox>("loraWorkingMode_cbx")->currentText(), QString("Class C"));
    record.workingMode = "0";
    render(record);
    QCOMPARE(w<QComboBox>("loraWorkingMode_cbx")->currentIndex(), -1);
}

void tst_LorawanPage::joinTypeControls()
{
    // KQ2382 2.99 is linked before the join-type changes so that the handlers run with a device.
    linkDevice("KQ2382", "2.99");
    w<QStackedWidget>("stackedWidget")->setCurrentIndex(3);
    QComboBox *join = w<QComboBox>("joinType_cbx");
    QCheckBox *rejoin = w<QCheckBox>("loraRejoinMode_cb");
    // Rejoin is checked first, so index 1 must hide the rejoin frames even while the box is on.
    rejoin->setChecked(true);
    // Index 1 shows the network ID, address and session-key frames with editable fields, hides the
    // app key and rejoin frames, and selects V1.0.3 with data 3.
    join->setCurrentIndex(1);
    QCOMPARE(w<QComboBox>("loraVersion_cbx")->currentText(), QString("V1.0.3"));
    QCOMPARE(w<QComboBox>("loraVersion_cbx")->currentData().toInt(), 3);
    for (const char *frame : {"networkId_frame", "devAddr_frame", "networkSessionKey_frame", "appSessionKey_frame"})
        QVERIFY2(!w(frame)->isHidden(), frame);
    for (const char *frame : {"appKey_frame", "loraRejoinMode_frame", "loraRejoinModeCount_frame"})
        QVERIFY2(w(frame)->isHidden(), frame);
    for (const char *edit : {"devAddr_lineEdit", "appSessionKey_lineEdit", "networkSessionKey_lineEdit"})
        QVERIFY2(w(edit)->isEnabled(), edit);

    // Index 0 reverses every frame and edit state and selects the first item of the list with data
    // 1 and 2.
    join->setCurrentIndex(0);
    QCOMPARE(itemsWithData(w<QComboBox>("loraVersion_cbx")), (QStringList{"V1.0.2=1", "V1.0.3=2"}));
    QCOMPARE(w<QComboBox>("loraVersion_cbx")->currentIndex(), 0);
    for (const char *frame : {"appKey_frame", "loraRejoinMode_frame", "loraRejoinModeCount_frame"})
        QVERIFY2(!w(frame)->isHidden(), frame);
    for (const char *frame : {"networkId_frame", "devAddr_frame", "networkSessionKey_frame", "appSessionKey_frame"})
        QVERIFY2(w(frame)->isHidden(), frame);
    for (const char *edit : {"devAddr_lineEdit", "appSessionKey_lineEdit", "networkSessionKey_lineEdit"})
        QVERIFY2(!w(edit)->isEnabled(), edit);

    // Emptied (as by a new translation): the ABP list.
    join->clear();
    // Clearing the combo leaves no current item, and the page then lays out the ABP list and
    // address frame as it does for index 1.
    QCOMPARE(itemsWithData(w<QComboBox>("loraVersion_cbx")), (QStringList{"V1.0.2=1", "V1.0.3=3"}));
    QVERIFY(!w("devAddr_frame")->isHidden());

    // ADR: the spreading-factor row of a ZV610 follows the box; other models never show it.
    linkDevice("ZV610");
    QCheckBox *adr = w<QCheckBox>("adrMode_cb");
    // setChecked emits no clicked signal, so only the clicks reach the slot. After the first click
    // ADR is off and the row shows; after the second ADR is on and the row hides.
    adr->setChecked(true);
    adr->click();
    QVERIFY(!w("adrSpr_frame")->isHidden());
    adr->click();
    QVERIFY(w("adrSpr_frame")->isHidden());
    // With OEM version "0001" the row stays hidden even though this click turns ADR off again.
    window->device.oemVersion = "0001";
    adr->click();
    QVERIFY(!adr->isChecked());
    QVERIFY(w("adrSpr_frame")->isHidden());

    // The enabled-index validator.
    QLineEdit *index = w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit");
    const QValidator *validator = index->validator();
    QVERIFY(validator);
    // validate takes its text and position by reference, so both are non-const locals. Any case of
    // "all", ranges and comma lists are accepted.
    for (QString text : QStringList{"ALL", "all", "aLl", "l-3", "0-71,80"}) {
        int pos = 0;
        QCOMPARE(int(validator->validate(text, pos)), int(QValidator::Acceptable));
    }
    // A space, a fullwidth comma and a letter are each rejected outright.
    for (QString text : QStringList{"1 2", QString::fromUtf8("1，2"), "x"}) {
        int pos = 0;
        QCOMPARE(int(validator->validate(text, pos)), int(QValidator::Invalid));
    }
    QVERIFY(w("frame_96")->isHidden());
}

void tst_LorawanPage::txPowerList_data()
{
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("item4");
    QTest::newRow("0") << 0 << 8 << "TXPower4-11.15 dBm";
    QTest::newRow("1") << 1 << 6 << "TXPower4-4.15 dBm";
    QTest::newRow("2") << 2 << 8 << "TXPower4-8 dBm";
    QTest::newRow("3") << 3 << 15 << "TXPower4-22 dBm";
    QTest::newRow("4") << 4 << 8 << "TXPower4-8 dBm";
    QTest::newRow("5") << 5 << 8 << "TXPower4-6 dBm";
    QTest::newRow("6") << 6 << 11 << "TXPower4-22 dBm";
    QTest::newRow("7") << 7 << 15 << "TXPower4-22dBm";
    QTest::newRow("10") << 10 << 8 << "TXPower4-8 dBm";
    QTest::newRow("8") << 8 << 0 << "";
    QTest::newRow("9") << 9 << 0 << "";
    QTest::newRow("11") << 11 << 0 << "";
    QTest::newRow("-1") << -1 << 0 << "";
}

void tst_LorawanPage::txPowerList()
{
    QFETCH(int, plan);
    QFETCH(int, count);
    QComboBox *tx = w<QComboBox>("txPower_cbx");
    // Before any fill, the combo holds the 15 items it was built with, the last being
    // "TX_Power_14".
    QCOMPARE(tx->count(), 15);
    QCOMPARE(tx->itemText(14), QString("TX_Power_14"));
    // Index 5 is set first, so the test sees the fill move the selection to 0, or to -1 when the
    // list is empty.
    tx->setCurrentIndex(5);
    window->fillTxPowerList(plan);
    QCOMPARE(tx->count(), count);
    QTEST(tx->itemText(4), "item4");
    QCOMPARE(tx->currentIndex(), count ? 0 : -1);
    // The fill adds item texts only, with no item data.
    for (int i = 0; i < tx->count(); ++i)
        QVERIFY(!tx->itemData(i).isValid());
}

void tst_LorawanPage::wholePageKeepsTxPower_data()
{
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<QString>("txPower");
    QTest::addColumn<int>("selected");
    QTest::newRow("whole page, 3") << -1 << "3" << 3;
    QTest::newRow("whole page, beyond the list") << -1 << "10" << -1;
    QTest::newRow("Basic only, 3") << 0 << "3" << 3;
}

void tst_LorawanPage::wholePageKeepsTxPower()
{
    QFETCH(int, readIndex);
    QFETCH(QString, txPower);
    linkDevice("KQ2381", "3.00");
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    // A first read puts the EU868 list in place.
    render(record, -1);
    record.txPower = txPower;
    render(record, readIndex);
    QTEST(w<QComboBox>("txPower_cbx")->currentIndex(), "selected");
    // The list keeps its eight EU868 items after the second render.
    QCOMPARE(w<QComboBox>("txPower_cbx")->count(), 8);
    // A Channel tab read afterwards keeps what the Basic tab shows.
    render(record, 1);
    QTEST(w<QComboBox>("txPower_cbx")->currentIndex(), "selected");
}

void tst_LorawanPage::channelRender_data()
{
    QTest::addColumn<QString>("plan");           // a plan chosen in supportFre_cbx, or empty: the record
    // The device frequencies are Hz strings, shown in MHz: "868100000" becomes "868.1". page is
    // the index of the channel stack.
    QTest::addColumn<QString>("frequenceIndex");
    QTest::addColumn<QString>("paramWord");
    QTest::addColumn<QStringList>("frequencies");
    QTest::addColumn<int>("as923Plan");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QStringList>("planItems");
    const QStringList eu{"EU868", "IN865", "RU864"};
    const QStringList as{"AS923", "AU915", "US915", "KR920"};
    // The items keep the order set by the base render, which used plan index 6. Choosing EU868
    // does not reorder them.
    QTest::newRow("EU868 chosen") << "EU868" << "" << "" << QStringList() << 0 << 0
                                  << QStringList{"868.1", "868.3", "868.5", "0", "0", "0", "0", "0"}
                                  << "cL cL cL u u u u u" << QStringList{"IN865", "RU864", "EU868"};
    // "00ff" checks all eight rows. The three EU868 defaults stay locked and the other five rows
    // are editable.
    QTest::newRow("EU868 device 00ff")
        << "" << "4" << "00ff"
        << QStringList{"868100000", "868300000", "868500000", "867100000", "867300000", "867500000", "867700000",
                       "867900000"}
        << 0 << 0 << QStringList{"868.1", "868.3", "868.5", "867.1", "867.3", "867.5", "867.7", "867.9"}
        << "cL cL cL ce ce ce ce ce" << eu;
    // "0007" checks rows 0 to 2. The defaults stay locked wherever they land, so row 3 (868.5) is
    // locked but unchecked, and row 0 (867.1) is free and editable.
    QTest::newRow("EU868 device 0007, default rows moved")
        << "" << "4" << "0007"
        << QStringList{"867100000", "868100000", "868300000", "868500000", "0", "0", "0", "0"} << 0 << 0
        << QStringList{"867.1", "868.1", "868.3", "868.5", "0", "0", "0", "0"} << "ce cL cL uL u u u u" << eu;
    // AS923 plan 1 replaces the first two channels with 921.4 and 921.6 despite the record, while
    // rows 2 and 3 keep the record's values.
    QTest::newRow("AS923-2 device")
        << "" << "2" << "000f"
        << QStringList{"923200000", "923400000", "923600000", "923800000", "0", "0", "0", "0"} << 1 << 0
        << QStringList{"921.4", "921.6", "923.6", "923.8", "0", "0", "0", "0"} << "cL cL ce ce u u u u" << as;
    // AS923 plan 0 keeps the record's order and locks the rows holding 923.2 and 923.4, here rows
    // 1 and 2.
    QTest::newRow("AS923-1 device")
        << "" << "2" << "000f"
        << QStringList{"923600000", "923200000", "923400000", "923800000", "0", "0", "0", "0"} << 0 << 0
        << QStringList{"923.6", "923.2", "923.4", "923.8", "0", "0", "0", "0"} << "ce cL cL ce u u u u" << as;
    QTest::newRow("IN865 chosen") << "IN865" << "" << "" << QStringList() << 0 << 0
                                  << QStringList{"865.0625", "865.4025", "865.985", "0", "0", "0", "0", "0"}
                                  << "cL cL cL u u u u u" << eu;
    QTest::newRow("RU864 chosen") << "RU864" << "" << "" << QStringList() << 0 << 0
                                  << QStringList{"868.9", "869.1", "0", "0", "0", "0", "0", "0"}
                                  << "cL cL u u u u u u" << eu;
    // Plan index 8 opens the fixed page (index 1), leaves the eight rows at "0" and unchecked, and
    // empties both plan boxes.
    QTest::newRow("plan 8 device") << "" << "8" << "0003" << QStringList() << 0 << 1
                                   << QStringList{"0", "0", "0", "0", "0", "0", "0", "0"} << "u u u u u u u u"
                                   << QStringList();
}

void tst_LorawanPage::channelRender()
{
    QFETCH(QString, plan);
    QFETCH(QString, frequenceIndex);
    QFETCH(QString, paramWord);
    QFETCH(QStringList, frequencies);
    QFETCH(int, as923Plan);
    linkDevice("KQ2381", "3.00");
    QComboBox *plans = w<QComboBox>("supportFre_cbx");
    QComboBox *plans2 = w<QComboBox>("supportFre2_cbx");
    if (plan.isEmpty()) {
        GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
        record.frequenceIndex = frequenceIndex;
        record.paramWord = paramWord;
        record.as923ChannelPlan = QString::number(as923Plan);
        // Pointers let the loop write fre0 to fre7. A frequency missing from the list becomes an
        // empty string through QStringList::value.
        QString *fields[] = {&record.fre0, &record.fre1, &record.fre2, &record.fre3,
                             &record.fre4, &record.fre5, &record.fre6, &record.fre7};
        for (int i = 0; i < 8; ++i)
            *fields[i] = frequencies.value(i);
        // Rendered as a Channel tab read.
        render(record, 1);
    } else {
        // A plan other than the one chosen, whose family holds it.
        GET_LORA_GENGERAL_INFO base = eu868LoraRecord();
        // The base render must offer the chosen plan without selecting it. The EU868 row starts
        // from index 6, and the other rows keep EU868 so that IN865 or RU864 is a change.
        if (plan == "EU868")
            base.frequenceIndex = "6";
        render(base, 1);
        // The choice must change the current item, or the slot would not run.
        QVERIFY(plans->currentText() != plan);
        plans->setCurrentIndex(plans->findText(plan));
        QCOMPARE(plans->currentText(), plan);
        QCOMPARE(plans2->currentText(), plan);
    }
    QTEST(w<QStackedWidget>("loraChannel_stackedWidget")->currentIndex(), "page");
    QTEST(rowTexts(), "texts");
    QTEST(rowStates(), "states");
    QTEST(itemTexts(plans), "planItems");
    QTEST(itemTexts(plans2), "planItems");
    // "0003" enables channels 0 and 1, hence "0-1", and the range runs from 470.3 to 489.3.
    if (frequenceIndex == "8") {
        QVERIFY(w<QLabel>("loraFixedChannelNote_label")->text().contains("470.3"));
        QCOMPARE(window->channelFreMin, 470.3f);
        QCOMPARE(window->channelFreMax, 489.3f);
        QCOMPARE(w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit")->text(), QString("0-1"));
        QVERIFY(!w("freFre_gb_6")->isHidden());
    }
    // EU868, whether chosen or read, sets the 863 to 870 range and the eight-item tx list.
    if (plan == "EU868" || frequenceIndex == "4") {
        QCOMPARE(window->channelFreMin, 863.0f);
        QCOMPARE(window->channelFreMax, 870.0f);
        QCOMPARE(w<QComboBox>("txPower_cbx")->count(), 8);
    }
}

void tst_LorawanPage::planChoiceReachesSlot()
{
    linkDevice("KQ2381", "3.00");
    GET_LORA_GENGERAL_INFO us = eu868LoraRecord();
    us.frequenceIndex = "7";
    // Four all-ones masks plus "00ff" enable channels 0 to 71 and open the fixed page, with ADR
    // items DR3 down to DR0.
    us.paramWord = us.channelMask1 = us.channelMask2 = us.channelMask3 = "ffff";
    us.channelMask4 = "00ff";
    render(us, 1);
    QComboBox *plans = w<QComboBox>("supportFre_cbx");
    QComboBox *plans2 = w<QComboBox>("supportFre2_cbx");
    QCOMPARE(itemTexts(plans), (QStringList{"US915", "AU915", "AS923", "KR920"}));
    QCOMPARE(w<QStackedWidget>("loraChannel_stackedWidget")->currentIndex(), 1);
    QCOMPARE(itemsWithData(w<QComboBox>("adrSpr_cbx")),
             (QStringList{"SF7-DR3=3", "SF8-DR2=2", "SF9-DR1=1", "SF10-DR0=0"}));
    // A user's choice of AU915 in the eight-channel page's box: both boxes follow, and the
    // second run of the change leaves the AU915 list.
    QSignalSpy textChanges(plans, QOverload<const QString &>::of(&QComboBox::currentIndexChanged));
    plans->setCurrentIndex(1);
    QCOMPARE(textChanges.count(), 1);
    QCOMPARE(plans2->currentText(), QString("AU915"));
    // After AU915: 15 tx items, ADR items DR5 down to DR2 matched by the data-rate list, channels
    // "0-71", and 915.2 as the lowest frequency.
    QCOMPARE(w<QComboBox>("txPower_cbx")->count(), 15);
    QCOMPARE(w<QComboBox>("txPower_cbx")->itemText(4), QString("TXPower4-22 dBm"));
    QCOMPARE(itemsWithData(w<QComboBox>("adrSpr_cbx")),
             (QStringList{"SF7-DR5=5", "SF8-DR4=4", "SF9-DR3=3", "SF10-DR2=2"}));
    QCOMPARE(itemsWithData(w<QComboBox>("datarate_cbx")), itemsWithData(w<QComboBox>("adrSpr_cbx")));
    QCOMPARE(w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit")->text(), QString("0-71"));
    QCOMPARE(window->channelFreMin, 915.2f);
    // The plan defaults never change the plan boxes' items.
    QCOMPARE(itemTexts(plans), (QStringList{"US915", "AU915", "AS923", "KR920"}));
    // A choice in the fixed page's box: EU868 is not in the family, KR920 is.
    plans2->setCurrentIndex(3);
    QCOMPARE(plans->currentText(), QString("KR920"));
    QCOMPARE(w<QStackedWidget>("loraChannel_stackedWidget")->currentIndex(), 0);
    QCOMPARE(rowTexts().mid(0, 3), (QStringList{"922.1", "922.3", "922.5"}));
    QCOMPARE(itemTexts(plans2), (QStringList{"US915", "AU915", "AS923", "KR920"}));
}

void tst_LorawanPage::as923ChannelPlan()
{
    linkDevice("ZV610");
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    record.frequenceIndex = "2";
    // Support code "85" is stored in channelPlanSupportValue and shows the channel-plan frame for
    // an AS923 record.
    record.channelPlanSupport = "85";
    record.paramWord = "0003";
    record.fre0 = "923200000";
    record.fre1 = "923400000";
    render(record, 1);
    QCOMPARE(window->channelPlanSupportValue, 85);
    QVERIFY(!w("channelPlan_frame")->isHidden());
    QCOMPARE(rowTexts().mid(0, 2), (QStringList{"923.2", "923.4"}));
    // AS923-2 re-renders the AS923 defaults with its own first channels.
    w<QComboBox>("channelPlan_cbx")->setCurrentIndex(1);
    // Row 2 reads "0" after the switch, and rows 0 and 1 are checked and locked.
    QCOMPARE(rowTexts().mid(0, 3), (QStringList{"921.4", "921.6", "0"}));
    QCOMPARE(rowStates().left(5), QString("cL cL"));
    QVERIFY(!w("channelPlan_frame")->isHidden());
    // Another plan hides the choice.
    w<QComboBox>("supportFre_cbx")->setCurrentIndex(w<QComboBox>("supportFre_cbx")->findText("KR920"));
    QVERIFY(w("channelPlan_frame")->isHidden());
    // Without the support code the AS923 plan does not show it.
    window->channelPlanSupportValue = 0;
    w<QComboBox>("supportFre_cbx")->setCurrentIndex(0);
    QCOMPARE(w<QComboBox>("supportFre_cbx")->currentText(), QString("AS923"));
    QVERIFY(w("channelPlan_frame")->isHidden());
}

void tst_LorawanPage::dataRateChoice_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("datarate");
    QTest::addColumn<QString>("selected");
    QTest::newRow("3 on EU868") << "4" << "3" << "SF9-DR3";
    QTest::newRow("0 on EU868") << "4" << "0" << "SF12-DR0";
    QTest::newRow("0 on AS923") << "2" << "0" << "";
    QTest::newRow("3 on AS923") << "2" << "3" << "SF9-DR3";
}

void tst_LorawanPage::dataRateChoice()
{
    QFETCH(QString, plan);
    QFETCH(QString, datarate);
    QFETCH(QString, selected);
    linkDevice("ZV610");
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    record.datarate = datarate;
    // A whole-page render first shows the record's data rate.
    render(record, -1);
    QComboBox *dr = w<QComboBox>("datarate_cbx");
    // The choice shown survives a render of a plan that has it, else the first item.
    record.frequenceIndex = plan;
    // Calling setLoraChannelData directly skips the render's final step. The shown text is kept
    // when the new list has it; otherwise the first item, SF7-DR5, is selected in both combos.
    window->setLoraChannelData(record);
    const QString expected = selected.isEmpty() ? QString("SF7-DR5") : selected;
    QCOMPARE(dr->currentText(), expected);
    QCOMPARE(w<QComboBox>("adrSpr_cbx")->currentText(), expected);
    QCOMPARE(itemsWithData(dr), itemsWithData(w<QComboBox>("adrSpr_cbx")));
    // The render's final step: the record's data rate, or none.
    render(record, 1);
    QCOMPARE(dr->currentText(), selected);
    QCOMPARE(dr->currentIndex() >= 0, !selected.isEmpty());
}

void tst_LorawanPage::fixedFrequencyPage()
{
    linkDevice("KQ2381", "3.00");
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    record.frequenceIndex = "7";
    // The first 64 channels lie in paramWord and masks 1 to 3, so bit 0 of mask 4 is channel 64,
    // giving "64" and a single ADR item.
    record.paramWord = record.channelMask1 = record.channelMask2 = record.channelMask3 = "0000";
    record.channelMask4 = "0001";
    render(record, 1);
    QCOMPARE(w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit")->text(), QString("64"));
    QCOMPARE(itemsWithData(w<QComboBox>("adrSpr_cbx")), QStringList{"SF8-DR4=4"});
    QCOMPARE(w<QLabel>("loraFixedChannelNote_label")->text(),
             QString("Note: \n64 channels numbered 0 to 63 utilizing LoRa 125 kHz BW starting at 902.3 MHz and "
                     "incrementing linearly by 0.2 MHz to 914.9\n8 channels numbered 64 to 71 utilizing LoRa 500 kHz "
                     "BW starting at 903.0 MHz and incrementing linearly by 1.6 MHz to 914.2"));
    // With only the 500 kHz group enabled, the sixth group box is hidden and the labels show 64 -
    // 71 at 500 kHz, with 914.2 as the upper limit.
    QVERIFY(w("freFre_gb_6")->isHidden());
    QCOMPARE(w<QLabel>("label_299")->text(), QString("64 - 71"));
    QCOMPARE(w<QLabel>("fixedFrequency_lineedit_5")->text(), QString("903.0 - 914.2"));
    QCOMPARE(w<QLabel>("fixedBW_lineedit_5")->text(), QString("500"));
    QVERIFY(w<QLabel>("fixedFrequency_lineedit_6")->text().isEmpty());
    QCOMPARE(window->channelFreMax, 914.2f);

    record.frequenceIndex = "3";
    // "00ff" in mask 4 enables channels 64 to 71. Plan 3 gives "64-71", SF8-DR6 and 915.2 - 918.2.
    record.channelMask4 = "00ff";
    render(record, 1);
    QCOMPARE(w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit")->text(), QString("64-71"));
    QCOMPARE(itemsWithData(w<QComboBox>("adrSpr_cbx")), QStringList{"SF8-DR6=6"});
    QCOMPARE(w<QLabel>("fixedFrequency_lineedit")->text(), QString("915.2 - 918.2"));

    record.frequenceIndex = "0";
    // Upper-case "FFFF" and lower-case "ffff" are both read. Six full masks enable 96 channels,
    // "0-95".
    record.paramWord = record.channelMask1 = record.channelMask2 = record.channelMask3 = "FFFF";
    record.channelMask4 = record.channelMask5 = "ffff";
    render(record, 1);
    QCOMPARE(w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit")->text(), QString("0-95"));
    QCOMPARE(itemTexts(w<QComboBox>("adrSpr_cbx")).size(), 6);
    QVERIFY(!w("freFre_gb_6")->isHidden());
    QCOMPARE(w<QLabel>("fixedFrequency_lineedit_6")->text(), QString("486.3 - 489.3"));
    // The leading space in this label is part of the exact text compared.
    QCOMPARE(w<QLabel>("fixedFrequency_lineedit_4")->text(), QString(" 479.9 - 482.9"));
    QCOMPARE(w<QLabel>("label_299")->text(), QString("64 - 79"));
    QVERIFY(w<QLabel>("loraFixedChannelNote_label")->text().contains("80 channels numbered 0 to 79"));
    // For plan 0 the fixed page's box offers CN470 alone.
    QCOMPARE(itemTexts(w<QComboBox>("supportFre2_cbx")), QStringList{"CN470"});
}

void tst_LorawanPage::checkBoxes()
{
    linkDevice("KQ2381", "3.00");
    w<QStackedWidget>("stackedWidget")->setCurrentIndex(3);
    w<QTabWidget>("tabWidget_2")->setCurrentIndex(1);
    GET_LORA_GENGERAL_INFO record = eu868LoraRecord();
    record.paramWord = "00ff";
    record.fre3 = "867100000";
    // "00ff" with 867.1 in row 3 checks and enables rows 3 to 7, while rows 0 to 2 hold the locked
    // defaults.
    render(record, 1);
    QCOMPARE(rowStates(), QString("cL cL cL ce ce ce ce ce"));
    QCheckBox *all = w<QCheckBox>("channelAll_cb");
    QVERIFY(!all->isChecked());
    // The render leaves the all-channels box as it was.
    all->setChecked(true);
    all->click();
    QVERIFY(!all->isChecked());
    QCOMPARE(rowStates(), QString("cL cL cL u u u u u"));
    QCOMPARE(rowTexts().at(3), QString("867.1"));
    // Checking row 5 enables its edit but leaves the all-channels box off.
    w<QCheckBox>("channel5_cb")->click();
    QVERIFY(!all->isChecked());
    QCOMPARE(rowStates(), QString("cL cL cL u u ce u u"));
    for (int row : {3, 4, 6})
        w<QCheckBox>(QString("channel%1_cb").arg(row))->click();
    QVERIFY(!all->isChecked());
    // The last box checks the all-channels box without running its slot (row 7's edit would
    // be enabled by it, rows stay as they are).
    QSignalSpy allClicks(all, &QCheckBox::clicked);
    w<QCheckBox>("channel7_cb")->click();
    QVERIFY(all->isChecked());
    QCOMPARE(allClicks.count(), 0);
    QCOMPARE(rowStates(), QString("cL cL cL ce ce ce ce ce"));
    // Unchecking any free row clears the all-channels box again.
    w<QCheckBox>("channel4_cb")->click();
    QVERIFY(!all->isChecked());
    QCOMPARE(rowStates(), QString("cL cL cL ce u ce ce ce"));

    // A locked box left unchecked: checking all checks the free rows only.
    record.paramWord = "0003";
    // "0003" with 868.5 in row 2 leaves that locked default unchecked, and a click on the
    // all-channels box then checks rows 3 to 7 but not row 2.
    record.fre2 = "868500000";
    render(record, 1);
    QCOMPARE(rowStates().left(8), QString("cL cL uL"));
    all->click();
    QVERIFY(all->isChecked());
    QCOMPARE(rowStates(), QString("cL cL uL ce ce ce ce ce"));
}

void tst_LorawanPage::deviceChangeForgetsPage()
{
    linkDevice("KQ2381", "2.99");
    // Rule A2 clears rejoinCountFollowsBox and fills the key and frequency fields.
    render(eu868LoraRecord(), -1);   // rule A2
    QVERIFY(!window->rejoinCountFollowsBox);
    window->basicModify = window->channelModify = window->advancedModify = true;
    QVERIFY(window->channelFreMin > 0);
    QVERIFY(!w<QLineEdit>("appKey_lineEdit")->text().isEmpty());
    // resetDeviceLayout must clear the modify flags, the join type, the range, the support value
    // and the stored defaults, restore the rejoin rule, and empty the page's edits.
    window->resetDeviceLayout();
    QVERIFY(!window->basicModify && !window->channelModify && !window->advancedModify);
    QCOMPARE(window->loraJoinType, 0);
    QCOMPARE(window->channelFreMin, 0.0f);
    QCOMPARE(window->channelFreMax, 0.0f);
    QCOMPARE(window->channelPlanSupportValue, 0);
    QVERIFY(window->defaultChannelFrequencies.isEmpty());
    QVERIFY(window->rejoinCountFollowsBox);
    for (const char *edit : {"appKey_lineEdit", "devAddr_lineEdit", "deviceEUI_lineedit", "rx2ChannelFreq_lineedit"})
        QVERIFY2(w<QLineEdit>(edit)->text().isEmpty(), edit);
}

QTEST_MAIN(tst_LorawanPage)
#include "tst_lorawan_page.moc"
