// The LoRaWAN page of the main form as the page code, the status set-up and the
// translation rely on it: defaults once the form is built, where the widgets
// stand, length limits and masking, texts that must match to the character,
// the tabs the status set-up takes out before the pass runs again, the slots
// the form connects by name, and the Chinese catalogue of the page.
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

#include "FormTexts.h"
#include "ui_zelktool.h"
#include "MainFormFixture.h"
#include "MainFormSetup.h"
#include "MyCombobox.h"

namespace {

// Main window whose slots carry the names that connect-by-name looks for (on_, object name,
// signal). Each slot appends a marker to calls, so a test can see which slots ran and in what
// order. The bool-returning slots still connect, because a connection ignores the slot's return
// value.
class SpyWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Filled in the order the slots run. slotsConnectedByName compares it whole after the clicks,
    // and sorted after a second pass.
    QStringList calls;

public slots:
    void on_loraApply_btn_clicked() { calls << "apply"; }
    bool on_generalBasicSave_btn_clicked() { calls << "basicSave"; return true; }
    bool on_generalChannelSave_btn_clicked() { calls << "channelSave"; return true; }
    bool on_fixedFreSave_btn_clicked() { calls << "fixedSave"; return true; }
    bool on_generalJTNSave_btn_clicked() { calls << "advancedSave"; return true; }
    // Carries the clicked index, so the test can tell the Advanced tab (2) from the others.
    void on_tabWidget_2_tabBarClicked(int index) { calls << QString("tab %1").arg(index); }
    void on_joinType_cbx_currentIndexChanged(int index) { calls << QString("join %1").arg(index); }
    // The bool is formatted through the int overload, so a checked box gives "adr 1".
    void on_adrMode_cb_clicked(bool on) { calls << QString("adr %1").arg(on); }
    void on_channelAll_cb_clicked(bool on) { calls << QString("all %1").arg(on); }
    // Uses the text overload of the signal. When the list is emptied the text is empty, which
    // gives the entry "plan " with nothing after the space.
    void on_supportFre_cbx_currentIndexChanged(const QString &plan) { calls << "plan " + plan; }
    void on_supportFre2_cbx_currentIndexChanged(const QString &plan) { calls << "plan2 " + plan; }
    void on_channelPlan_cbx_currentIndexChanged(int index) { calls << QString("channelPlan %1").arg(index); }
    void on_nfcReadStatus_btn_clicked() { calls << "read"; }
};

using Form = MainFormFixture;

// Gathers the tab titles in tab order, so one QCOMPARE catches a removed tab, a renamed tab and a
// wrong order alike.
QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Plan names in the order both frequency lists must hold them, untranslated. Index 3 is US915 and
// index 8 is CN470, the two picks made in slotsConnectedByName.
const QStringList kPlans = {"EU868", "IN865", "RU864", "US915", "AU915", "AS923", "KR920", "EU433", "CN470"};

} // namespace

// QtTest runs each private slot as a test. Each *_data slot feeds its matching test one row at a
// time. Every test builds its own Form, so changes made in one test never reach the next.
class tst_MainFormLorawan : public QObject
{
    Q_OBJECT
private slots:
    void defaultsOnceBuilt();
    void basicRows_data();
    void basicRows();
    void nestedWidgets_data();
    void nestedWidgets();
    void channelRows_data();
    void channelRows();
    void lengthLimits_data();
    void lengthLimits();
    void texts_data();
    void texts();
    void fixedTextsAreNotNamedByThePass();
    void passAfterRemovingTabs_data();
    void passAfterRemovingTabs();
    void comparedTextsSurviveTheCatalogue();
    void catalogueBothWays();
    void catalogueCoversThePage();
    void slotsConnectedByName();
};

// Checks the state the form has right after it is built, before any page code or translation pass
// has run.
void tst_MainFormLorawan::defaultsOnceBuilt()
{
    Form f;
    // The LoRaWAN page must sit at index 3 of the main stack, where the page code expects it.
    QCOMPARE(f.ui.stackedWidget->widget(3), f.ui.page_10);
    QCOMPARE(f.ui.tabWidget_2->count(), 3);
    QCOMPARE(f.ui.tabWidget_2->widget(0), f.ui.tab_4);
    QCOMPARE(f.ui.tabWidget_2->widget(1), f.ui.tab_5);
    QCOMPARE(f.ui.tabWidget_2->widget(2), f.ui.lorawanAdvanced_tab);
    QCOMPARE(tabTexts(f.ui.tabWidget_2), QStringList({"Basic", "Channel", "Advanced"}));
    QCOMPARE(f.ui.tabWidget_2->currentIndex(), 0);

    // The Channel tab shows the fixed-plan page first.
    QCOMPARE(f.ui.loraChannel_stackedWidget->count(), 2);
    QCOMPARE(f.ui.loraChannel_stackedWidget->widget(0), f.ui.page_6);
    // page_11 holds the second frequency list, while index 0 is page_6 with the channel-plan list.
    // The widget shown at start is therefore not the one at index 0.
    QCOMPARE(f.ui.loraChannel_stackedWidget->currentWidget(), f.ui.page_11);

    // "2-SF10" is item 2 of the list (see comparedTextsSurviveTheCatalogue), so this default is
    // not the first entry.
    QCOMPARE(f.ui.datarate_cbx->currentText(), QString("2-SF10"));
    // All eight channel rows start at the widest span, from 0-SF12BW125 up to 5-SF7BW125.
    for (int n = 0; n < 8; ++n) {
        QCOMPARE(f.get<QComboBox>(QString("maxDatarate%1_cbx").arg(n))->currentText(), QString("5-SF7BW125"));
        QCOMPARE(f.get<QComboBox>(QString("minDatarate%1_cbx").arg(n))->currentText(), QString("0-SF12BW125"));
    }
    // The initializer list needs one element type. The casts lift the members whose declared type
    // derives from QComboBox, namely those listed as MyCombobox below.
    for (QComboBox *first : {static_cast<QComboBox *>(f.ui.adrSpr_cbx), static_cast<QComboBox *>(f.ui.freCN470_cbx),
                             static_cast<QComboBox *>(f.ui.txPower_cbx), f.ui.supportFre_cbx, f.ui.supportFre2_cbx,
                             f.ui.channelPlan_cbx, f.ui.fixedLoraChannelDatarate_cbx,
                             static_cast<QComboBox *>(f.ui.joinType_cbx), static_cast<QComboBox *>(f.ui.loraWorkingMode_cbx),
                             static_cast<QComboBox *>(f.ui.rx2Datarate_cbx)})
        QVERIFY2(first->currentIndex() == 0, qPrintable(first->objectName()));
    // Index 0 of the plan list is EU868, the same as kPlans[0]. The channel plan starts at
    // AS923-1, with AS923-2 at index 1.
    QCOMPARE(f.ui.supportFre_cbx->currentText(), QString("EU868"));
    QCOMPARE(f.ui.channelPlan_cbx->currentText(), QString("AS923-1"));

    // The page code fills the version list; the wheel-proof combos are MyCombobox.
    QCOMPARE(f.ui.loraVersion_cbx->count(), 0);
    // dynamic_cast gives null unless the widget is the subclass, and the failure message is the
    // widget's name.
    for (const char *name : {"loraWorkingMode_cbx", "joinType_cbx", "loraVersion_cbx", "freCN470_cbx", "datarate_cbx",
                             "adrSpr_cbx", "txPower_cbx", "rx2Datarate_cbx"})
        QVERIFY2(dynamic_cast<MyCombobox *>(f.get<QComboBox>(name)), name);
    // The non-null check comes first, because a name that no longer exists would otherwise pass
    // the negative cast test.
    for (const char *name : {"supportFre_cbx", "supportFre2_cbx", "channelPlan_cbx", "fixedLoraChannelDatarate_cbx",
                             "maxDatarate0_cbx", "minDatarate7_cbx"})
        QVERIFY2(f.get<QComboBox>(name) && !dynamic_cast<MyCombobox *>(f.get<QComboBox>(name)), name);

    // Every check box starts off and carries no text of its own.
    for (QCheckBox *box : f.ui.page_10->findChildren<QCheckBox *>()) {
        QVERIFY2(!box->isChecked() && box->text().isEmpty(), qPrintable(box->objectName()));
        // Check boxes start enabled, unlike the channel editors they control (see channelRows).
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
    }
    // The help buttons take their picture from the style sheet.
    const QList<QToolButton *> helps = f.ui.page_10->findChildren<QToolButton *>(QRegularExpression("^cellularTip_"));
    QCOMPARE(helps.size(), 6);
    for (QToolButton *b : helps) {
        // tipType is a dynamic property. If it were unset, toString would give an empty string and
        // the compare would fail.
        QCOMPARE(b->property("tipType").toString(), QString("questionMark"));
        QVERIFY(b->text().isEmpty());
        QVERIFY(!b->toolTip().isEmpty());
    }
    // All seven tool tips of the page are rich text of the form's one shape.
    int tips = 0;
    // Counts every widget that has a tool tip, not just the help buttons. Seven is the six buttons
    // plus the tool tip on adrSpr_cbx.
    for (QWidget *w : f.ui.page_10->findChildren<QWidget *>()) {
        if (w->toolTip().isEmpty())
            continue;
        ++tips;
        QVERIFY2(w->toolTip().startsWith("<html><head/><body><p>") && w->toolTip().endsWith("</p></body></html>"),
                 qPrintable(w->objectName()));
    }
    QCOMPARE(tips, 7);
    // The rejoin count caption keeps both limits as set, the minimum first.
    QCOMPARE(f.ui.label_308->minimumWidth(), 210);
    QCOMPARE(f.ui.label_308->maximumWidth(), 190);
    // The Read and Write buttons lie inside the visible part of their frame.
    const QRect bar = f.ui.lorawanTitleBar_frame->rect();
    for (QPushButton *b : {f.ui.loraApply_btn, f.ui.nfcReadLora_btn})
        QVERIFY(bar.contains(b->geometry().translated(f.ui.nfcLora_frame->pos())));
}

// Twenty frames fill rows 0 to 19 in order, and the save frame sits at row 21. Row 20 is not
// checked.
void tst_MainFormLorawan::basicRows_data()
{
    // The status set-up hides Basic rows by their frames: each frame stands in
    // its own row of the tab's grid.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("row");
    const char *frames[] = {"frame_32", "loraAppEui_frame", "frame_56", "loraRs232Port_frame", "loraWorkingMode_frame",
                            "frame_67", "loraVersion_frame", "appKey_frame", "networkId_frame", "devAddr_frame",
                            "networkSessionKey_frame", "appSessionKey_frame", "freCN470_frame", "datarate_frame",
                            "loraRegularConfirm_frame", "loraRejoinMode_frame", "loraRejoinModeCount_frame",
                            "loraAlarmConfirm_frame", "loraTempAlarm_frame_2", "txPower_frame"};
    // The array index is the expected grid row, so frames[4], loraWorkingMode_frame, must be in
    // row 4.
    for (int row = 0; row < 20; ++row)
        QTest::newRow(frames[row]) << frames[row] << row;
    // frame_107 holds the Basic Save button (see nestedWidgets_data).
    QTest::newRow("frame_107") << "frame_107" << 21;
}

void tst_MainFormLorawan::basicRows()
{
    QFETCH(QString, frame);
    QFETCH(int, row);
    Form f;
    auto *w = f.get<QFrame>(frame);
    // A missing frame stops the row here, before the layout lookup below uses the pointer.
    QVERIFY(w);
    // The frame must be a direct child of the scroll area's content widget, the widget the grid
    // lays out.
    QCOMPARE(w->parentWidget(), f.ui.loraBasic_scrollAreaWidget);
    // indexOf returns -1 when the frame is not managed by this grid.
    const int index = f.ui.gridLayout_2->indexOf(w);
    QVERIFY(index >= 0);
    int r, c, rs, cs;
    f.ui.gridLayout_2->getItemPosition(index, &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, 0);
    // One line each; only the alarm row may grow.
    QCOMPARE(w->minimumHeight(), 30);
    // QWIDGETSIZE_MAX means the alarm frame has no height cap. Every other frame is fixed at 30.
    QCOMPARE(w->maximumHeight(), frame == "loraAlarmConfirm_frame" ? QWIDGETSIZE_MAX : 30);
}

void tst_MainFormLorawan::nestedWidgets_data()
{
    // Widgets the page and status code reach, and the container each must stand
    // in, since hiding or removing the container is how rows and tabs disappear.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    const char *rows[][2] = {
        {"adrSpr_cbx", "adrSpr_frame"}, {"adrSpr_frame", "loraTempAlarm_frame_2"}, {"adrMode_cb", "loraTempAlarm_frame_2"},
        {"loraRejoinModeCount_lineedt", "frame_2"}, {"frame_2", "loraRejoinModeCount_frame"},
        {"label_156", "frame_2"}, {"freCN470_cbx", "freCN470_frame"}, {"datarate_cbx", "datarate_frame"},
        {"txPower_cbx", "txPower_frame"}, {"loraWorkingMode_cbx", "loraWorkingMode_frame"},
        {"loraRs232Port_lineedit", "loraRs232Port_frame"}, {"generalBasicSave_btn", "frame_107"},
        {"loraBasic_scrollArea", "tab_4"}, {"loraChannel_stackedWidget", "tab_5"},
        {"loraAdvanced_scrollArea", "lorawanAdvanced_tab"}, {"channelPlan_cbx", "channelPlan_frame"},
        {"channelPlan_frame", "page_6"}, {"supportFre_cbx", "page_6"}, {"supportFre2_cbx", "page_11"},
        {"fixedLoraChannelEnableIndex_lineedit", "splitter"}, {"fixedLoraChannelDatarate_cbx", "frame_96"},
        {"loraFixedChannelNote_label", "frame_15"}, {"fixedFreSave_btn", "frame_7"},
        {"fixedFrequency_lineedit_5", "freFre_gb_5"}, {"label_299", "freFre_gb_5"}, {"fixedBW_lineedit_6", "freFre_gb_6"},
        {"txPower_lineedit", "advanceSetting2_frame"}, {"rx2Datarate_cbx", "advanceSetting2_frame"},
        {"generalJTNSave_btn", "advanceSetting2_frame"}, {"loraApply_btn", "nfcLora_frame"},
        {"nfcReadLora_btn", "nfcLora_frame"}, {"nfcLora_frame", "lorawanTitleBar_frame"},
        {"label_66", "lorawanTitleBar_frame"}, {"tabWidget_2", "page_10"},
    };
    // Each row is named after the widget, so a failure report says which widget left its
    // container.
    for (const auto &r : rows)
        QTest::newRow(r[0]) << r[0] << r[1];
}

// isAncestorOf holds at any depth, so only containment is checked, not direct parenthood. Both
// names are looked up so that a renamed widget or container fails clearly.
void tst_MainFormLorawan::nestedWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    Form f;
    QWidget *w = f.get<QWidget>(name);
    QWidget *c = f.get<QWidget>(container);
    QVERIFY(w && c);
    QVERIFY2(c->isAncestorOf(w), qPrintable(name + " not in " + container));
}

// Row 0 uses channel_gb, and row n above 0 uses channel(n+1)_gb, so row 3 gives channel4_gb. Even
// rows (0, 2, 4, 6) are shaded.
void tst_MainFormLorawan::channelRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("groupBox");
    QTest::addColumn<bool>("shaded");
    for (int n = 0; n < 8; ++n)
        QTest::newRow(qPrintable(QString("channel %1").arg(n)))
            << n << (n == 0 ? QString("channel_gb") : QString("channel%1_gb").arg(n + 1)) << (n % 2 == 0);
}

void tst_MainFormLorawan::channelRows()
{
    QFETCH(int, row);
    QFETCH(QString, groupBox);
    QFETCH(bool, shaded);
    Form f;
    auto *gb = f.get<QGroupBox>(groupBox);
    QVERIFY(gb);
    // Every group box is a direct child of layoutWidget1.
    QCOMPARE(gb->parentWidget(), f.ui.layoutWidget1);
    // Rows follow one another, the Save button after the last.
    QCOMPARE(f.ui.verticalLayout_36->indexOf(gb), row);
    QCOMPARE(f.ui.verticalLayout_36->indexOf(f.ui.generalChannelSave_btn), 8);
    // Shading is detected by the colour text in the group box's style sheet. A style sheet without
    // that colour counts as unshaded.
    QCOMPARE(gb->styleSheet().contains("rgb(173, 216, 230)"), shaded);
    QVERIFY(gb->title().isEmpty());

    // The child names use the row number, not the group box number. Row 3 gives channel3_cb,
    // channelIndex3 and frequency3_lineedit, all inside channel4_gb.
    const QString n = QString::number(row);
    auto *check = f.get<QCheckBox>("channel" + n + "_cb");
    auto *index = f.get<QLabel>("channelIndex" + n);
    auto *frequency = f.get<QLineEdit>("frequency" + n + "_lineedit");
    auto *maxRate = f.get<QComboBox>("maxDatarate" + n + "_cbx");
    auto *minRate = f.get<QComboBox>("minDatarate" + n + "_cbx");
    QVERIFY(check && index && frequency && maxRate && minRate);
    for (QWidget *w : {static_cast<QWidget *>(check), static_cast<QWidget *>(index), static_cast<QWidget *>(frequency),
                       static_cast<QWidget *>(maxRate), static_cast<QWidget *>(minRate)})
        QVERIFY2(gb->isAncestorOf(w), qPrintable(w->objectName()));
    // The index label carries a trailing blank, so row 3 must read "3 ".
    QCOMPARE(index->text(), n + " ");
    // The editors wait for their check box.
    QVERIFY(check->isEnabled());
    QVERIFY(!frequency->isEnabled() && !maxRate->isEnabled() && !minRate->isEnabled());
    // The frequency editors accept at most 8 characters and start empty.
    QCOMPARE(frequency->maxLength(), 8);
    QVERIFY(frequency->text().isEmpty());
}

void tst_MainFormLorawan::lengthLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("readOnly");
    // 32767 is QLineEdit's default maximum length, so those rows check that no limit was set. The
    // three 32-character keys are the only masked editors.
    const struct { const char *name; int limit; bool masked; bool readOnly; } rows[] = {
        {"deviceEUI_lineedit", 16, false, true}, {"appEUI_lineedit", 16, false, false},
        {"ApplicationPort_lineedit", 3, false, false}, {"loraRs232Port_lineedit", 3, false, false},
        {"appKey_lineEdit", 32, true, false}, {"networkID_lineEdit", 6, false, false},
        {"devAddr_lineEdit", 8, false, false}, {"networkSessionKey_lineEdit", 32, true, false},
        {"appSessionKey_lineEdit", 32, true, false}, {"loraRejoinModeCount_lineedt", 2, false, false},
        {"joinDelay_lineedit", 7, false, false}, {"receDelay1_lineedit", 7, false, false},
        {"receDelay2_lineedit", 7, false, false}, {"txPower_lineedit", 32767, false, false},
        {"joinTrials_lineedit", 32767, false, false}, {"retx_lineedit", 32767, false, false},
        {"rx2ChannelFreq_lineedit", 32767, false, false}, {"ackTimeout_lineedit", 32767, false, false},
        {"dutyCycle_lineedit", 32767, false, false}, {"uplinkFrameCounter_lineEdit", 32767, false, false},
        {"downlinkFrameCounter_lineEdit", 32767, false, false},
        {"fixedLoraChannelEnableIndex_lineedit", 32767, false, false},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.limit << r.masked << r.readOnly;
}

// The device EUI editor is read-only yet must stay enabled.
void tst_MainFormLorawan::lengthLimits()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(bool, masked);
    QFETCH(bool, readOnly);
    Form f;
    auto *edit = f.get<QLineEdit>(name);
    QVERIFY(edit);
    QCOMPARE(edit->isReadOnly(), readOnly);
    QVERIFY(edit->isEnabled());
    // The limit and the masking are checked by the fixture's helper.
    f.checkLineEdit(name, limit, masked);
}

void tst_MainFormLorawan::texts_data()
{
    // Texts as the page shows them, blanks included, and the tool tips whose
    // wording the page keeps to the letter.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const char *labels[][2] = {
        {"label_95", "Application Port             "}, {"label_152", "RS232 Port             "},
        {"label_308", "   Set the number of packets sent"}, {"label_103", "Support Frequency : "},
        {"loraFixedChannelTitle_label", "Support Frequency : "}, {"loraFixedChannelTitle_label_2", "Support Frequency : "},
        {"label_247", "Working Mode:"}, {"label_301", "Comfirmed Mode"}, {"label_153", "TXPower"}, {"label_106", "TXPower"},
        {"label_105", "Spread Factor"}, {"label_156", "packets"}, {"label_66", "LoRaWAN >"},
        {"maxDatarate_label_2", "Datarate:"}, {"maxDatarate_label_3", "Channel Plan"}, {"label_285", "Enabled Channel Index:"},
        {"label_126", "Join Delay1"}, {"label_113", "ReTx"}, {"label_115", "RX2 Channel Frequency"},
    };
    // Each row is named after its label. The expected texts keep their leading and trailing
    // blanks, so a trimmed caption fails.
    for (const auto &l : labels)
        QTest::newRow(l[0]) << l[0] << l[1];
    QTest::newRow("note") << "loraFixedChannelNote_label"
        << "Note: \n64 channels numbered 0 to 63 utilizing LoRa 125 kHz BW starting at 902.3 MHz and incrementing "
           "linearly by 0.2 MHz to 914.9\n8 channels numbered 64 to 71 utilizing LoRa 500 kHz BW starting at 903.0 MHz "
           "and incrementing linearly by 1.6 MHz to 914.2";
    QTest::newRow("confirmed tip") << "cellularTip_18" << html({"If the device does not receive ACK bit from NS after "
        "sending packet to the NS,the device will resend the packet."});
    QTest::newRow("ADR tip") << "cellularTip_20" << html({"Enable this mode to optimize the Data Rate,Airtime and Energy "
        "Consumption of uplink data, it's recommended to enable in stable RF conditions."});
    QTest::newRow("alarm tip") << "cellularTip_16" << html({"After sending the attribute package or alarm packet or "
        "battery packet to the network server.", "if the device does not receive ACK bit from the Network Server, then "
        "the device will resend the packet."});
    // The index tip is written out in full, with its line breaks as <br/> inside one paragraph,
    // rather than built with html().
    QTest::newRow("index tip") << "cellularTip_11"
        << "<html><head/><body><p>Please enter the index of the channel to be enabled in the input box, separated by "
           "commas.<br/>For example:<br/>1, 40: Enabling Channel1  and Channel40<br/>1-40: Enabling Channel1 to "
           "Channel40<br/>1-40, 60: Enabling Channel1 to Channel40 and Channel60<br/>All: Enabling all channels."
           "</p></body></html>";
    QTest::newRow("spreading factor tip") << "adrSpr_cbx" << html({"Choose which spreading factor is the default"});
}

// A QLabel is compared by its text; any other widget, such as a help button or the
// spreading-factor list, by its tool tip.
void tst_MainFormLorawan::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Form f;
    QWidget *w = f.get<QWidget>(name);
    QVERIFY(w);
    // qobject_cast returns null for a widget that is not a label, which sends it to the tool-tip
    // branch.
    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), expected);
    else
        QCOMPARE(w->toolTip(), expected);
}

void tst_MainFormLorawan::fixedTextsAreNotNamedByThePass()
{
    // Units and the sub-band figures are the form's own; the page code rewrites
    // the figures per plan and a language switch must not put them back.
    Form f;
    // Seven unit labels. The last one, label_127, is empty in the form.
    const QStringList units = {f.ui.label_107->text(), f.ui.label_109->text(), f.ui.label_111->text(),
                               f.ui.label_116->text(), f.ui.label_118->text(), f.ui.label_121->text(),
                               f.ui.label_127->text()};
    QCOMPARE(units, QStringList({"ms", "ms", "ms", "MHz", "ms", "%", ""}));
    QCOMPARE(f.ui.label_294->text(), QString("0 - 15"));
    QCOMPARE(f.ui.label_299->text(), QString("64 - 79"));
    QCOMPARE(f.ui.fixedFrequency_lineedit_5->text(), QString("903.0 - 914.2"));
    QCOMPARE(f.ui.fixedInterval_lineedit_5->text(), QString("1.6"));
    QCOMPARE(f.ui.fixedBW_lineedit_5->text(), QString("500"));
    QCOMPARE(f.ui.fixedFrequency_lineedit_6->text(), QString("902.3 - 905.3"));

    // The pass is built after the form, as the application does, and later runs against the
    // window.
    FormTexts texts(&f.ui);
    // These set-ups change texts the way the page code does for another plan, and fill the version
    // list as the page code would.
    f.ui.label_299->setText("64 - 71");
    f.ui.fixedFrequency_lineedit_2->setText("470.3 - 473.3");
    f.ui.channelIndex3->setText("x");
    f.ui.loraFixedChannelNote_label->setText("CN470 note");
    f.ui.loraVersion_cbx->addItems({"V1.0.2", "V1.0.3"});
    // The pass must leave the sub-band figures, the channel index and the version list untouched.
    texts.retranslate(&f.window);
    QCOMPARE(f.ui.label_299->text(), QString("64 - 71"));
    QCOMPARE(f.ui.fixedFrequency_lineedit_2->text(), QString("470.3 - 473.3"));
    QCOMPARE(f.ui.channelIndex3->text(), QString("x"));
    // Still 2 items: the pass does not empty the version list, unlike the lists it refills in
    // slotsConnectedByName.
    QCOMPARE(f.ui.loraVersion_cbx->count(), 2);
    // The note is the pass's text, so it comes back.
    QVERIFY(f.ui.loraFixedChannelNote_label->text().startsWith("Note: \n64 channels"));
}

void tst_MainFormLorawan::passAfterRemovingTabs_data()
{
    // Indexes are removed in the listed order. For {2, 1}, Advanced goes first and leaves [Basic,
    // Channel], so index 1 is still Channel and removing it leaves [Basic].
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("Advanced") << QList<int>{2} << QStringList({"Basic", "Channel"});
    QTest::newRow("Channel") << QList<int>{1} << QStringList({"Basic", "Advanced"});
    QTest::newRow("Advanced, then Channel") << QList<int>{2, 1} << QStringList({"Basic"});
}

void tst_MainFormLorawan::passAfterRemovingTabs()
{
    // The status set-up takes tabs out by comparing their texts with the
    // translations the pass uses; a later pass must skip the missing pages and
    // rename no other tab, in either language.
    QFETCH(QList<int>, removed);
    QFETCH(QStringList, left);
    Form f;
    FormTexts texts(&f.ui);
    const QStringList all = {"Basic", "Channel", "Advanced"};
    for (int index : removed) {
        // A tab is removed only after its title matches the current translation, just as the
        // status set-up finds it. With no translator installed, translate returns the source text.
        QCOMPARE(f.ui.tabWidget_2->tabText(index), QCoreApplication::translate("zelkTool", qPrintable(all[index])));
        f.ui.tabWidget_2->removeTab(index);
    }
    texts.retranslate(&f.window);
    QCOMPARE(tabTexts(f.ui.tabWidget_2), left);

    QTranslator chinese;
    // builtCatalogue comes from the fixture. Installing the translator makes
    // QCoreApplication::translate, which the pass uses, return Chinese.
    QVERIFY(chinese.load(builtCatalogue()));
    QVERIFY(qApp->installTranslator(&chinese));
    texts.retranslate(&f.window);
    QStringList translated;
    for (const QString &t : left)
        translated << chinese.translate("zelkTool", qPrintable(t));
    QCOMPARE(tabTexts(f.ui.tabWidget_2), translated);
    // QTranslator::translate returns an empty string for a missing entry, so this catches an
    // untranslated tab.
    QVERIFY(!translated.contains(QString()));
    // Removing the translator and passing again must bring back the English titles for the
    // remaining tabs only.
    qApp->removeTranslator(&chinese);
    texts.retranslate(&f.window);
    QCOMPARE(tabTexts(f.ui.tabWidget_2), left);
}

void tst_MainFormLorawan::comparedTextsSurviveTheCatalogue()
{
    // The page compares plan names and classes untranslated, and tells the CN470
    // modes apart by the (translated) characters of the shared-channel mode.
    Form f;
    FormTexts texts(&f.ui);
    QTranslator chinese;
    QVERIFY(chinese.load(builtCatalogue()));
    QVERIFY(qApp->installTranslator(&chinese));
    texts.retranslate(&f.window);
    // Both plan lists must still match kPlans exactly after the Chinese pass, because the page
    // compares these names as text.
    for (QComboBox *plans : {f.ui.supportFre_cbx, f.ui.supportFre2_cbx}) {
        QStringList items;
        for (int i = 0; i < plans->count(); ++i)
            items << plans->itemText(i);
        QCOMPARE(items, kPlans);
    }
    // Exact, case-sensitive matching means "Class A" and "Class C" must be the whole texts at
    // indexes 0 and 1.
    QCOMPARE(f.ui.loraWorkingMode_cbx->findText("Class A", Qt::MatchExactly | Qt::MatchCaseSensitive), 0);
    QCOMPARE(f.ui.loraWorkingMode_cbx->findText("Class C", Qt::MatchExactly | Qt::MatchCaseSensitive), 1);
    // Looked up through the installed translator, as the page does. Only the first CN470 mode may
    // contain that text.
    const QString shared = QCoreApplication::translate("zelkTool", "同频");
    QVERIFY(f.ui.freCN470_cbx->itemText(0).contains(shared));
    QVERIFY(!f.ui.freCN470_cbx->itemText(1).contains(shared));
    QCOMPARE(f.ui.channelPlan_cbx->itemText(1), QString("AS923-2"));
    QCOMPARE(f.ui.datarate_cbx->itemText(2), QString("2-SF10"));
    // The power list is named by position, so item 14 is TX_Power_14.
    QCOMPARE(f.ui.txPower_cbx->itemText(14), QString("TX_Power_14"));
    QCOMPARE(f.ui.maxDatarate3_cbx->itemText(5), QString("5-SF7BW125"));
    QCOMPARE(f.ui.joinType_cbx->itemText(1), QString("ABP"));
    // The pass must not drop the dynamic property the style sheet depends on.
    QCOMPARE(f.ui.cellularTip_18->property("tipType").toString(), QString("questionMark"));
    // The translator is removed before it goes out of scope, so the application is back in English
    // for the tests that follow.
    qApp->removeTranslator(&chinese);
}

void tst_MainFormLorawan::catalogueBothWays()
{
    Form f;
    FormTexts texts(&f.ui);
    struct Sample { QLabel *label; const char *english; const char *chinese; };
    // Each sample pairs a label with its English and Chinese text. The leading and trailing blanks
    // must survive in both languages.
    const Sample samples[] = {
        {f.ui.label_301, "Comfirmed Mode", "确认模式"},
        {f.ui.label_95, "Application Port             ", "应用端口             "},
        {f.ui.label_308, "   Set the number of packets sent", "   设置发送的数据包数量"},
        {f.ui.label_96, "Join Type", "入网方式"},
        {f.ui.label_292, "Channel Spacing/MHz", "信道间隔/MHz"},
        {f.ui.label_119, "Duty Cycle Switch", "占空比开关"},
        {f.ui.maxDatarate_label, "Max Datarate", "最大数据速率"},
    };
    QTranslator chinese;
    QVERIFY(chinese.load(builtCatalogue()));
    QVERIFY(qApp->installTranslator(&chinese));
    texts.retranslate(&f.window);
    for (const Sample &s : samples)
        QCOMPARE(s.label->text(), QString::fromUtf8(s.chinese));
    QCOMPARE(tabTexts(f.ui.tabWidget_2), QStringList({QString::fromUtf8("基本"), QString::fromUtf8("通道"),
                                                      QString::fromUtf8("高级")}));
    QVERIFY(f.ui.cellularTip_17->toolTip().startsWith("<html><head/><body><p>"));
    // The translated tip keeps the rich-text wrapper, and its Chinese wording is found by a phrase
    // inside it.
    QVERIFY(f.ui.cellularTip_17->toolTip().contains(QString::fromUtf8("30 分钟")));
    QCOMPARE(f.ui.loraApply_btn->text(), QString::fromUtf8("写入"));
    // Units stay as the form wrote them.
    QCOMPARE(f.ui.label_116->text(), QString("MHz"));

    qApp->removeTranslator(&chinese);
    // After the translator is removed, one more pass must restore every sample and every tab title
    // in English.
    texts.retranslate(&f.window);
    for (const Sample &s : samples)
        QCOMPARE(s.label->text(), QString::fromUtf8(s.english));
    QCOMPARE(tabTexts(f.ui.tabWidget_2), QStringList({"Basic", "Channel", "Advanced"}));
}

void tst_MainFormLorawan::catalogueCoversThePage()
{
    // Every caption, tab title and tool tip of the page has a Chinese text; the
    // list items are plan names, rates and powers that stay as they stand.
    QTranslator chinese;
    QVERIFY(chinese.load(builtCatalogue()));
    Form f;
    QStringList missing;
    // Skips empty texts and the title "LoRaWAN >". A source is missing when translate returns an
    // empty string.
    auto check = [&](const QString &source) {
        if (source.isEmpty() || source == "LoRaWAN >")
            return;
        if (chinese.translate("zelkTool", source.toUtf8().constData()).isEmpty())
            missing << source;
    };
    const QSet<QString> fixed = {"ms", "MHz", "%"};
    for (QLabel *l : f.ui.page_10->findChildren<QLabel *>()) {
        // Labels holding figures are skipped: the channel indexes, names starting with fixed, and
        // texts shaped like "64 - 79". The units in fixed are skipped as well.
        const bool figure = l->objectName().startsWith("channelIndex") || l->objectName().startsWith("fixed")
                            || QRegularExpression("^\\d+ - \\d+$").match(l->text()).hasMatch();
        if (!figure && !fixed.contains(l->text()))
            check(l->text());
    }
    // Every widget's tool tip and every button's text is checked. The check boxes have empty
    // texts, so they are skipped.
    for (QWidget *w : f.ui.page_10->findChildren<QWidget *>()) {
        check(w->toolTip());
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(b->text());
    }
    for (int i = 0; i < 3; ++i)
        check(f.ui.tabWidget_2->tabText(i));
    // Captions that repeat, such as "Support Frequency : ", are listed once in the failure
    // message.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(" | ")));

    // The reverse rule: no list item may have a catalogue entry, because the page compares the
    // items untranslated.
    QStringList translatedItems;
    for (QComboBox *c : f.ui.page_10->findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            if (!chinese.translate("zelkTool", c->itemText(i).toUtf8().constData()).isEmpty())
                translatedItems << c->objectName() + ":" + c->itemText(i);
    QVERIFY2(translatedItems.isEmpty(), qPrintable(translatedItems.join(" | ")));
}

void tst_MainFormLorawan::slotsConnectedByName()
{
    // The form is built on SpyWindow, so its slots are what connect-by-name finds.
    MainFormOn<SpyWindow> f;
    FormTexts texts(&f.ui);
    // Building the form must fire no slot.
    QVERIFY2(f.window.calls.isEmpty(), qPrintable(f.window.calls.join(',')));
    QVERIFY(f.showPage(f.ui.page_10));

    f.ui.loraApply_btn->click();
    f.ui.nfcReadLora_btn->click();
    f.ui.generalBasicSave_btn->click();
    f.ui.generalChannelSave_btn->click();
    f.ui.fixedFreSave_btn->click();
    f.ui.generalJTNSave_btn->click();
    QTabBar *bar = f.ui.tabWidget_2->tabBar();
    // A real mouse click on the centre of tab 2, because tabBarClicked is emitted for a user click
    // and not for setCurrentIndex.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    f.ui.joinType_cbx->setCurrentIndex(1);
    // Both boxes start unchecked, so one click checks them and reports 1.
    f.ui.adrMode_cb->click();
    f.ui.channelAll_cb->click();
    // Index 3 of the first list is US915 and index 8 of the second is CN470, as in kPlans.
    f.ui.supportFre_cbx->setCurrentIndex(3);
    f.ui.supportFre2_cbx->setCurrentIndex(8);
    f.ui.channelPlan_cbx->setCurrentIndex(1);
    QCOMPARE(f.window.calls, QStringList({"apply", "read", "basicSave", "channelSave", "fixedSave", "advancedSave",
                                        "tab 2", "join 1", "adr 1", "all 1", "plan US915", "plan2 CN470",
                                        "channelPlan 1"}));

    // A second pass empties and refills the lists: each handler hears of no
    // item, then of the first one.
    f.window.calls.clear();
    // Sorted because the order in which the pass refills the lists is not fixed. No click or tab
    // slot fires during the pass. Both plan lists end on EU868, so the earlier choices are lost.
    texts.retranslate(&f.window);
    f.window.calls.sort();
    QCOMPARE(f.window.calls, QStringList({"channelPlan -1", "channelPlan 0", "join -1", "join 0", "plan ", "plan EU868",
                                        "plan2 ", "plan2 EU868"}));
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot. The moc
// include is required because the Q_OBJECT classes live in this .cpp file.
QTEST_MAIN(tst_MainFormLorawan)
#include "tst_main_form_lorawan.moc"
