// The Z9 General page (Basic, Serial, GPIO and AI tabs) as page code, the
// devices and the translation rely on it: the twenty channel rows and their
// starting state, length limits and masking, what starts disabled or
// read-only, texts that must match to the character, sizes where a minimum
// beats a maximum, the scroll areas, the slots the form connects by name, and
// the Chinese catalogue of the page.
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
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

#include "FormTexts.h"
#include "ui_zelktool.h"
#include "MainFormFixture.h"
#include "MainFormSetup.h"
#include "MyCombobox.h"

namespace {

// Main window whose slots follow Qt's by-name pattern on_<object>_<signal>. Each slot only appends
// a tag to calls, so the form's wiring shows up as a list. The order of that list is the order the
// signals arrived, and its arguments are the values they carried.
class SpyWindow : public QMainWindow
{
    Q_OBJECT
public:
    // One entry per slot run, in the order run. It starts empty and stays empty until the test
    // drives the page.
    QStringList calls;

public slots:
    // The index goes into the tag, so "tab 2" proves the click reached the third tab and not only
    // the tab bar.
    void on_tabWidget_4_tabBarClicked(int index) { calls << QString("tab %1").arg(index); }
    // Qt drops a slot's return value when a signal calls it, so the bool here only keeps the
    // signature; the recorded tag is what the test reads.
    bool on_z9BasicSave_btn_clicked() { calls << "basicSave"; return true; }
    // The bool promotes to int in arg, so a checked box records "changePwd 1" and an unchecked one
    // "changePwd 0".
    void on_z9ChangePwd_cb_clicked(bool on) { calls << QString("changePwd %1").arg(on); }
    // The recorded index must match the one the test selects, which is 2 in the expected list.
    void on_z9GPIOType2_cbx_currentIndexChanged(int index) { calls << QString("type2 %1").arg(index); }
    void on_z9GPIOSwitch1_btn_clicked() { calls << "switch1"; }
    void on_z9GPIOCounterStart2_btn_clicked() { calls << "start2"; }
    bool on_z9GPIOSave_btn_clicked() { calls << "gpioSave"; return true; }
    void on_z9AIPower_cb_clicked() { calls << "aiPower"; }
    void on_z9AIFetch2_btn_clicked() { calls << "aiFetch2"; }
    // Like the password box, the serial enable box records its new checked state as 1 or 0.
    void on_z9SerialEnable_cb_clicked(bool on) { calls << QString("serial %1").arg(on); }
    void on_z9SerialType_cbx_currentIndexChanged(int index) { calls << QString("serialType %1").arg(index); }
    void on_z9ChannelFetchAll_btn_clicked() { calls << "fetchAll"; }
    // The expected list has this save after "fetchAll", in the same order the two buttons are
    // clicked.
    bool on_modbusChannelSave_btn_2_clicked() { calls << "channelSave"; return true; }
};

// Fixture for the Z9 page. show selects the page and a tab, then asks the base fixture to show
// page_2. A QVERIFY failure inside show returns only from show, so the calling test records the
// failure and runs on.
struct Form : MainFormFixture {
    // Shows the Z9 page with the given tab current, laid out as on screen.
    void show(int tab)
    {
        // page_12 must be the current general page before page_2 is shown; otherwise the tab
        // widget on it would not be laid out or visible.
        ui.general_stackedWidget->setCurrentWidget(ui.page_12);
        // The tab is chosen before showing, so the first layout already sizes the wanted tab.
        ui.tabWidget_4->setCurrentIndex(tab);
        QVERIFY(showPage(ui.page_2));
    }
};

// Row 1 keeps two names without its number.
QString rowName(const char *pattern, int row)
{
    // The pattern carries %1 for the row number, for example "z9ChannelType%1_cbx" with row 3
    // gives "z9ChannelType3_cbx".
    const QString name = QString::fromLatin1(pattern).arg(row);
    // Only row 1 of these two patterns is renamed: "z9ChannelSign1_cb" becomes "z9ChannelSign_cb"
    // after every '1' is removed. Rows 10 to 19 also hold a '1' but are never touched, because the
    // test is on row == 1.
    if (row == 1 && (name == "z9ChannelSign1_cb" || name == "z9ChannelCurVal1_lineedit"))
        return QString(name).remove('1');
    return name;
}

} // namespace

// Each private slot is one test that QtTest runs in declaration order. A slot ending in _data
// fills the rows that the slot of the same name without the suffix runs once per row.
class tst_MainFormZ9 : public QObject
{
    Q_OBJECT
private slots:
    void tabs();
    void startingStates();
    void channelRows_data();
    void channelRows();
    void channelGroupCells();
    void lengthLimits_data();
    void lengthLimits();
    void texts_data();
    void texts();
    void minimumBeatsMaximum();
    void scrollAreas();
    void basicGrid();
    void gpioBlocksInOrder();
    void slotsConnectedByName();
    void chinese_data();
    void chinese();
    void fixedTextsSurviveTheLanguage();
};

void tst_MainFormZ9::tabs()
{
    // A fresh form per test, so no state carries over from an earlier test.
    Form f;
    QTabWidget *tabs = f.ui.tabWidget_4;
    // The tab widget must sit directly on page_12, not in a nested container.
    QCOMPARE(tabs->parentWidget(), f.ui.page_12);
    // The Z9 page is the third page of the general stack; page code that switches to it by index
    // depends on this.
    QCOMPARE(f.ui.general_stackedWidget->indexOf(f.ui.page_12), 2);
    // The exact geometry, so any change to the designer layout shows up here.
    QCOMPARE(tabs->geometry(), QRect(10, 30, 941, 511));
    QCOMPARE(tabs->count(), 4);
    // Tab pages in visual order. The AI page keeps the plain name "tab", which is why the list is
    // not uniform.
    const QList<QWidget *> pages = {f.ui.tab_10, f.ui.tab_11, f.ui.tab_12, f.ui.tab};
    const QStringList titles = {"Basic", "Serial", "GPIO", "AI"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->widget(i), pages[i]);
        QCOMPARE(tabs->tabText(i), titles[i]);
    }
    // Basic is the tab shown first on a freshly built form.
    QCOMPARE(tabs->currentIndex(), 0);
}

void tst_MainFormZ9::startingStates()
{
    // The checks below read the state the form has right after it is built.
    Form f;
    // isHidden reports only an explicit hide, so widgets on the Serial, GPIO and AI tabs pass the
    // following loop although they are not visible. Unnamed widgets, Qt's internal "qt_" children,
    // the tab pages and the tab bar's children are skipped.
    f.show(0);
    // No frame is hidden; page code decides what to hide per model.
    // (The tab widget itself hides the pages that are not current.)
    for (QWidget *w : f.ui.page_12->findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") && f.ui.tabWidget_4->indexOf(w) < 0
            && !f.ui.tabWidget_4->tabBar()->isAncestorOf(w))
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    // Every line edit starts empty but the channel quantities.
    for (QLineEdit *e : f.ui.page_12->findChildren<QLineEdit *>()) {
        // Channel quantity fields start at "1"; every other line edit of the page, found
        // recursively, must start empty.
        if (e->objectName().startsWith("z9ChannelNum"))
            QCOMPARE(e->text(), QString("1"));
        else
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
    }
    // The device name is shown but not editable.
    QVERIFY(f.ui.z9DeviceName_lineEdit->isReadOnly());
    for (QLineEdit *value : {f.ui.z9GPIOStatus1_lineedit, f.ui.z9GPIOStatus2_lineedit,
                             f.ui.z9GPIOCounterKeepLast1_lineedit, f.ui.z9GPIOCounterKeepLast2_lineedit,
                             f.ui.z9AIStatus1_lineedit, f.ui.z9AIStatus2_lineedit})
        QVERIFY2(!value->isEnabled(), qPrintable(value->objectName()));
    // The analog type combos are plain combo boxes; the others ignore the wheel.
    QVERIFY(!dynamic_cast<MyCombobox *>(f.ui.z9AIInput1Type_cbx));
    // The two analog input type combos must not be MyCombobox, while the four below must be.
    QVERIFY(!dynamic_cast<MyCombobox *>(f.ui.z9AIInput2Type_cbx));
    // The first analog type item is current at start.
    QCOMPARE(f.ui.z9AIInput1Type_cbx->currentText(), QString("4-20 mA"));
    // The casts give the initializer list one element type, because the ui members are declared
    // with different combo classes. dynamic_cast then checks the runtime class.
    for (QComboBox *c : {static_cast<QComboBox *>(f.ui.z9keepPower_cbx), static_cast<QComboBox *>(f.ui.z9GPIOType1_cbx),
                         static_cast<QComboBox *>(f.ui.z9GPIOPower2_cbx), static_cast<QComboBox *>(f.ui.z9SerialParity_cbx)})
        QVERIFY2(dynamic_cast<MyCombobox *>(c) && c->currentIndex() == 0, qPrintable(c->objectName()));
    // Help buttons explain on hover; check marks only show a picture.
    for (QToolButton *help : {f.ui.toolButton_5, f.ui.toolButton_6, f.ui.toolButton_7, f.ui.toolButton_8,
                              f.ui.toolButton_9, f.ui.toolButton_10}) {
        // The tipType property is the key the style sheet uses for the question mark picture.
        QCOMPARE(help->property("tipType").toString(), QString("questionMark"));
        // The What's This cursor shows on hover that the button explains something.
        QCOMPARE(help->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(help->toolTipDuration(), 0);
        // The button shows a picture only, so any text would draw over it.
        QVERIFY(help->text().isEmpty());
    }
    for (QToolButton *mark : {f.ui.z9GPIOFetchCheck_btn, f.ui.z9GPIOFetchCheck2_btn, f.ui.z9GPIOCounterCheck1_btn,
                              f.ui.z9GPIOCounterCheck_btn, f.ui.z9AiFetchCheck1_btn, f.ui.z9AiFetchCheck2_btn}) {
        // These marks carry the success and failure picture and must have no text or status tip.
        QCOMPARE(mark->property("tipType").toString(), QString("SuccFail"));
        QVERIFY(mark->text().isEmpty() && mark->statusTip().isEmpty());
    }
    // The style sheet styles every push button of the page by this property.
    for (QPushButton *b : f.ui.page_12->findChildren<QPushButton *>())
        QVERIFY2(b->property("ul_pushbutton").toBool(), qPrintable(b->objectName()));
}

void tst_MainFormZ9::channelRows_data()
{
    // One column holds the channel number from 1 to 20.
    QTest::addColumn<int>("row");
    // Data rows are named "row 1" to "row 20", so a failure names the channel.
    for (int row = 1; row <= 20; ++row)
        QTest::newRow(qPrintable(QString("row %1").arg(row))) << row;
}

void tst_MainFormZ9::channelRows()
{
    // Each data row builds its own form, so one row's state cannot leak into the next.
    QFETCH(int, row);
    Form f;
    // The channel rows live on the Serial tab, which must be current for isVisible below to hold.
    f.show(1);
    // rowName gives the odd names of row 1, such as "z9ChannelSign_cb".
    auto *frame = f.get<QFrame>(rowName("z9Channel%1_frame", row));
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    // Every row frame hangs directly on the channel group box, which is what channelGroupCells
    // checks in the grid.
    QCOMPARE(frame->parentWidget(), f.ui.z9ChannelSet_gb);

    // The row's fields, each inside the row's frame.
    auto *id = f.get<MyCombobox>(rowName("z9ChannelId%1_cbx", row));
    auto *type = f.get<MyCombobox>(rowName("z9ChannelType%1_cbx", row));
    auto *name = f.get<QLineEdit>(rowName("z9ChannelName%1_lineedit", row));
    auto *slave = f.get<QLineEdit>(rowName("z9ChannelSlaveID%1_lineedit", row));
    // The address field name ends in "_lineedt", unlike its neighbours, and is looked up as it
    // stands.
    auto *addr = f.get<QLineEdit>(rowName("z9ChannelAddr%1_lineedt", row));
    auto *quantity = f.get<QLineEdit>(rowName("z9ChannelNum%1_lineedit", row));
    auto *value = f.get<QLineEdit>(rowName("z9ChannelCurVal%1_lineedit", row));
    auto *sign = f.get<QCheckBox>(rowName("z9ChannelSign%1_cb", row));
    auto *flag = f.get<QToolButton>(rowName("z9ChannelFetchFlag%1_btn", row));
    auto *fetch = f.get<QPushButton>(rowName("z9ChannelFetch%1_btn", row));
    auto *add = f.get<QToolButton>(rowName("z9ChannelAdd%1_btn", row));
    auto *del = f.get<QToolButton>(rowName("z9ChannelDel%1_btn", row));
    QVERIFY(id && type && name && slave && addr && quantity && value && sign && flag && fetch && add && del);
    // Every field must sit inside the row frame, so hiding or moving the frame carries the whole
    // row with it.
    for (QWidget *w : QList<QWidget *>{id, type, name, slave, addr, quantity, value, sign, flag, fetch, add, del})
        QVERIFY2(frame->isAncestorOf(w), qPrintable(w->objectName()));

    // No channel ID shown though the list holds 1 to 8; the type shows "Coil".
    QCOMPARE(id->currentIndex(), -1);
    QCOMPARE(id->count(), 8);
    QCOMPARE(type->currentIndex(), 0);
    // The type list has 12 entries, and entry 0 is current.
    QCOMPARE(type->count(), 12);
    QCOMPARE(type->currentText(), QString("Coil"));
    QCOMPARE(quantity->text(), QString("1"));
    // The quantity is fixed at one digit, "1", and cannot be typed over.
    QVERIFY(quantity->isReadOnly());
    // The current value is filled in by code only and starts blank.
    QVERIFY(value->isReadOnly());
    QVERIFY(value->text().isEmpty());
    QVERIFY(!sign->isChecked());
    // Name 16, slave ID 3, address 5, quantity 1 and value 12 characters are the row's input
    // limits.
    QCOMPARE(name->maxLength(), 16);
    QCOMPARE(slave->maxLength(), 3);
    QCOMPARE(addr->maxLength(), 5);
    QCOMPARE(quantity->maxLength(), 1);
    QCOMPARE(value->maxLength(), 12);
    QCOMPARE(fetch->text(), QString("Fetch"));
    QCOMPARE(flag->property("tipType").toString(), QString("SuccFail"));
    QCOMPARE(add->property("tipType").toString(), QString("Add"));
    QCOMPARE(del->property("tipType").toString(), QString("Delete"));
    for (QToolButton *b : {flag, add, del})
        QVERIFY(b->text().isEmpty());
    // Delete has neither status tip nor tool tip; its tipType picture alone marks it.
    QVERIFY(del->statusTip().isEmpty() && del->toolTip().isEmpty());
    // Delete stands left of Add at the right end of the row.
    QCOMPARE(del->geometry(), QRect(780, row == 1 ? 10 : 6, 31, 31));
    QCOMPARE(add->geometry(), QRect(810, row == 1 ? 10 : 6, 31, 31));
    // Every row's name field is 87 pixels wide.
    QCOMPARE(name->width(), 87);
}

void tst_MainFormZ9::channelGroupCells()
{
    // Page code lays the group out anew from these cells.
    Form f;
    // qobject_cast yields null if the group's layout is not a grid, and the QVERIFY then stops the
    // test.
    auto *grid = qobject_cast<QGridLayout *>(f.ui.z9ChannelSet_gb->layout());
    QVERIFY(grid);
    QCOMPARE(grid, f.ui.gridLayout_29);
    // Returns {row, column, rowSpan, columnSpan} of a widget that is a direct item of the grid.
    auto cellOf = [&](QWidget *w) {
        int r, c, rs, cs;
        grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        return QVector<int>{r, c, rs, cs};
    };
    for (int row = 1; row <= 20; ++row) {
        auto *frame = f.get<QFrame>(QString("z9Channel%1_frame").arg(row));
        QVERIFY(frame);
        // Rows 1–8 take grid row row+1 across both columns; rows 9–20 take row+2 in column 0 only.
        // Row 8 gives {9,0,1,2} and row 9 gives {11,0,1,1}, so grid row 10 holds no channel frame.
        // Row 20 lands on 22.
        const QVector<int> expected = row <= 8 ? QVector<int>{row + 1, 0, 1, 2} : QVector<int>{row + 2, 0, 1, 1};
        QCOMPARE(cellOf(frame), expected);
    }
    // The header frame takes grid row 1 above channel 1, with Fetch All in row 0, column 1.
    QCOMPARE(cellOf(f.ui.frame_81), QVector<int>({1, 0, 1, 2}));
    // The footer with the save button and the channel count takes row 23, just below channel 20.
    QCOMPARE(cellOf(f.ui.frame_49), QVector<int>({23, 0, 1, 2}));
    QCOMPARE(cellOf(f.ui.z9ChannelFetchAll_btn), QVector<int>({0, 1, 1, 1}));
    QVERIFY(f.ui.frame_81->isAncestorOf(f.ui.label_375));
    QVERIFY(f.ui.frame_49->isAncestorOf(f.ui.modbusChannelSave_btn_2));
    QVERIFY(f.ui.frame_49->isAncestorOf(f.ui.z9ChannelChannels_label));
}

void tst_MainFormZ9::lengthLimits_data()
{
    // Columns: object name, expected maxLength, and whether the field is expected to be masked.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("masked");
    // Each entry becomes one data row named after its field.
    const struct { const char *name; int limit; bool masked; } rows[] = {
        {"z9OldPwd_lineedit", 6, true}, {"z9NewPwd_lineedit", 6, true}, {"z9ReNewPwd_lineedit", 6, true},
        {"z9Description_lineEdit", 32, false}, {"z9ReportInterval_lineedit", 5, false},
        {"z9SerialPowerTime_lineedit", 5, false}, {"z9RS232Port_lineedit", 3, false},
        {"z9SerialDataPollInterval_lineedit", 5, false}, {"z9SerialFrameInterval_lineedit", 4, false},
        {"z9MaxRespTime_lineedit", 4, false}, {"z9MaxRetryTimes_lineedit", 1, false},
        {"z9Rs485BridgePort_lineedit", 3, false},
        // The AI times have no limit of their own.
        {"z9AIPowerTime_lineedit", 32767, false}, {"z9AIDataPolInterval_lineedit", 32767, false},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.limit << r.masked;
}

void tst_MainFormZ9::lengthLimits()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(bool, masked);
    // A temporary form per row; the fixture's checkLineEdit does the checks for that one field.
    Form().checkLineEdit(name, limit, masked);
}

void tst_MainFormZ9::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");
    // true means the translation pass writes the property again; false means only construction
    // sets it, and a later pass leaves it alone.
    QTest::addColumn<bool>("byPass");   // set again by every translation pass
    auto row = [](const char *name, const char *property, const QString &expected, bool byPass = true) {
        // Data rows are named "object.property", for example "label_317.text".
        QTest::newRow(qPrintable(QString("%1.%2").arg(name, property))) << name << property << expected << byPass;
    };
    // Blanks and line feeds are part of these texts.
    row("label_317", "text", "New Password               ");
    row("label_319", "text", "Confirm Password     ");
    row("z9ChangePwd_label", "text", "Change Password       ");
    row("z9ChangePwd_label_2", "text", "Interface 1 (Pin2)\n   3V3 Output");
    row("z9ChangePwd_label_4", "text", "Interface 2 (Pin2)\n   3V3 Output");
    row("label_306", "text", "The device returns to \nthe power supply state");
    row("z9Description_lineEdit", "placeholderText", "This is a device for ... ");
    row("label_412", "text", "Interface 1 (Pin1)\n5/9/12V Output");
    row("label_327", "text", "Interface 2 (Pin1)\n 5/9/12V Output");
    // The four leading blanks are part of the group title.
    row("z9ChannelSet_gb", "title", "    Channel Settings");
    row("label_433", "text", "keep last value when power off");
    // Page code rewrites and compares these.
    row("z9ChannelChannels_label", "text", "Up to 8 channels");
    row("z9ChannelFetchAll_btn", "text", "Fetch All");
    row("z9GPIOFetch1_btn", "text", "Fetch");
    row("z9AIFetch2_btn", "text", "Fetch");
    row("z9GPIOCounterStart1_btn", "text", "Start");
    row("z9GPIOCounterStart2_btn", "text", "Start");
    // Units and fixed values, set by the construction.
    row("label_304", "text", "s", false);
    row("label_416", "text", "s", false);
    row("label_373", "text", "s", false);
    row("label_361", "text", "ms", false);
    row("label_418", "text", "ms", false);
    row("label_378", "text", "ms", false);
    row("label_380", "text", "ms", false);
    // Empty texts count too: a pass sets these two labels back to empty.
    row("label_379", "text", "");
    row("label_321", "text", "");
    // Tool tips, paragraph by paragraph.
    row("toolButton_6", "toolTip", html({"Enable this mode to collect data from slave devices and then send it to "
                                         "Network Server via LoRaWAN. ",
                                         "This mode also has the capability to change the behaviour of the ModBus "
                                         "device by writing into its registres."}));
    row("toolButton_5", "toolTip", html({"Eenter the LoRaWAN frame port for transparent transmission between RU23-D9 "
                                         "and Network Server."}));
    // Two help buttons share each tool tip, so the text is built once and used for both rows.
    const QString pull = html({"It is related to the access device, for example, if the access device is powered by "
                               "itself, no input is required.  ",
                               "If the access device is at low level, it needs to be pulled high, and if the access "
                               "device is at high level, it needs to be pulled low."});
    row("toolButton_9", "toolTip", pull);
    row("toolButton_7", "toolTip", pull);
    const QString filter = html({"When the filter function is enabled, the minimum pulse rate of 250us can be counted."});
    row("toolButton_10", "toolTip", filter);
    row("toolButton_8", "toolTip", filter);
    // Style sheets the header and the channel count carry.
    row("frame_81", "styleSheet", "background-color: rgb(94, 154, 234);\nborder-radius:5px 5px 1px 1px", false);
    row("label_371", "styleSheet", "font-size:14px;font-family:\"Arial\"", false);
    row("z9ChannelChannels_label", "styleSheet", "color: rgb(0, 0, 255);", false);
    row("label_355", "styleSheet", "font-size:13px;font-family:\"Arial\"", false);
}

void tst_MainFormZ9::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, expected);
    QFETCH(bool, byPass);
    Form f;
    // The texts object is tied to this form's ui; the property is already read after construction,
    // before any pass runs.
    FormTexts texts(&f.ui);
    // Lookup by object name over the whole window, so the same rows serve labels, buttons and
    // group boxes.
    QObject *o = f.window.findChild<QObject *>(name);
    QVERIFY(o);
    QCOMPARE(o->property(property.toLatin1()).toString(), expected);
    // A second pass puts back what it sets and leaves what page code wrote elsewhere.
    o->setProperty(property.toLatin1(), QString("changed"));
    texts.retranslate(&f.window);
    QCOMPARE(o->property(property.toLatin1()).toString(), byPass ? expected : QString("changed"));
}

void tst_MainFormZ9::minimumBeatsMaximum()
{
    Form f;
    // The Basic tab is shown so its labels are laid out before widths are read.
    f.show(0);
    QCOMPARE(f.ui.label_302->width(), 190);
    QCOMPARE(f.ui.label_306->width(), 190);
    f.ui.tabWidget_4->setCurrentIndex(1);
    // A newly current tab is laid out only when events run, so widths are read after
    // processEvents.
    QCoreApplication::processEvents();
    for (QLabel *caption : {f.ui.label_345, f.ui.label_382, f.ui.label_357, f.ui.label_419})
        QCOMPARE(caption->width(), 239);
    // This caption differs from its neighbours, at 210 pixels.
    QCOMPARE(f.ui.label_420->width(), 210);
    f.ui.tabWidget_4->setCurrentIndex(2);
    QCoreApplication::processEvents();
    // GPIO captions come out at 200 pixels.
    QCOMPARE(f.ui.label_336->width(), 200);
    QCOMPARE(f.ui.label_338->width(), 200);
}

void tst_MainFormZ9::scrollAreas()
{
    Form f;
    // Shown on the Serial tab so the scroll area has its real viewport size.
    f.show(1);
    // The serial content keeps its size whatever the tab's size.
    QCOMPARE(f.ui.z9Serial_scrollArea->widget(), f.ui.z9Serial_scrollAreaWidget);
    // The content keeps its own fixed size of 929 by 1680, taller than the viewport, which is why
    // the vertical bar shows.
    QCOMPARE(f.ui.z9Serial_scrollAreaWidget->size(), QSize(929, 1680));
    QVERIFY(f.ui.z9Serial_scrollArea->verticalScrollBar()->isVisible());
    // The content width fits the viewport, so no horizontal bar appears.
    QVERIFY(!f.ui.z9Serial_scrollArea->horizontalScrollBar()->isVisible());
    // Page code can scroll to the channel group.
    f.ui.z9Serial_scrollArea->ensureWidgetVisible(f.ui.z9Channel20_frame);
    QVERIFY(f.ui.z9Serial_scrollArea->verticalScrollBar()->value() > 0);

    f.ui.tabWidget_4->setCurrentIndex(2);
    QCoreApplication::processEvents();
    // The GPIO content has its own fixed size of 929 by 560.
    QCOMPARE(f.ui.z9GPIO_scrollAreaWidget->size(), QSize(929, 560));
    QVERIFY(f.ui.z9GPIO_scrollArea->verticalScrollBar()->isVisible());
    QVERIFY(!f.ui.z9GPIO_scrollArea->horizontalScrollBar()->isVisible());
    // The content sits at minus the scroll value, and both start at 0, so the GPIO page opens at
    // its top.
    QCOMPARE(f.ui.z9GPIO_scrollAreaWidget->y(), -f.ui.z9GPIO_scrollArea->verticalScrollBar()->value());
    QCOMPARE(f.ui.z9GPIO_scrollArea->verticalScrollBar()->value(), 0);

    f.ui.tabWidget_4->setCurrentIndex(3);
    QCoreApplication::processEvents();
    // The AI content is resized to the viewport, so it never needs a horizontal bar.
    QVERIFY(!f.ui.ziAI_scrollArea->horizontalScrollBar()->isVisible());
    QVERIFY(f.ui.ziAI_scrollArea->widgetResizable());
    // The Basic content is resized to the viewport too, unlike the Serial and GPIO contents.
    QVERIFY(f.ui.z9Basic_scrollArea->widgetResizable());
}

void tst_MainFormZ9::basicGrid()
{
    // The keep-power frame fills one column, the others both.
    Form f;
    // The Basic grid is the layout of the Basic scroll area's content.
    QGridLayout *grid = f.ui.gridLayout_14;
    QCOMPARE(f.ui.z9Basic_scrollAreaWidget->layout(), grid);
    // Frames in the grid row order they must have: frame i sits in row i, column 0.
    const QList<QWidget *> frames = {f.ui.z9DeviceName_frame, f.ui.z9Description_lineEdit_frame,
                                     f.ui.z9Reporting_frame, f.ui.z9KeepPower_frame, f.ui.outEn1_frame,
                                     f.ui.outEn2_frame, f.ui.z9ChangePwd_frame, f.ui.z9ChannelChangePwd_frame,
                                     f.ui.z9Reporting_frame_2};
    for (int i = 0; i < frames.size(); ++i) {
        int r, c, rs, cs;
        grid->getItemPosition(grid->indexOf(frames[i]), &r, &c, &rs, &cs);
        QCOMPARE(r, i);
        QCOMPARE(c, 0);
        // Only the keep-power frame spans one column; every other frame spans both.
        QCOMPARE(cs, frames[i] == f.ui.z9KeepPower_frame ? 1 : 2);
    }
    // The password fields stand inside the frame page code shows with the check box.
    for (QWidget *w : {static_cast<QWidget *>(f.ui.z9OldPwd_lineedit), static_cast<QWidget *>(f.ui.z9NewPwd_lineedit),
                       static_cast<QWidget *>(f.ui.z9ReNewPwd_lineedit)})
        QVERIFY(f.ui.z9ChannelChangePwd_frame->isAncestorOf(w));
}

void tst_MainFormZ9::gpioBlocksInOrder()
{
    // GPIO 1 has its keep-last row before the status row, GPIO 2 after it.
    Form f;
    // The single column holding both GPIO blocks, in display order.
    QLayout *column = f.ui.verticalLayout_33;
    QStringList order;
    for (int i = 0; i < column->count(); ++i)
        if (QWidget *w = column->itemAt(i)->widget())
            order << w->objectName();
    // In GPIO 1 the keep-last frame comes before the status frame; in GPIO 2 it comes after. The
    // save button closes the column.
    QCOMPARE(order, QStringList({"frame_84", "z9AIInput1Enable_frame_2", "z9GPIO1_frame", "z9GPIOPower1_frame",
                                 "z9GPIOFilter1_frame", "z9GPIOCounterKeepLast1_frame", "z9GPIOStatus1_frame",
                                 "z9GPIOCounterValue1_frame", "frame_98", "frame_85", "z9DeviceName_frame_5",
                                 "z9GPIO2_frame", "z9GPIOPower2_frame", "z9GPIOFilter2_frame", "z9GPIOStatus2_frame",
                                 "z9GPIOCounterKeepLast2_frame", "z9GPIOCounterValue2_frame", "z9GPIOSave_btn"}));
    // The counter check mark of GPIO 2 sits in its counter value frame, while GPIO 1's fetch mark
    // sits in its status frame.
    QVERIFY(f.ui.z9GPIOCounterValue2_frame->isAncestorOf(f.ui.z9GPIOCounterCheck_btn));
    QVERIFY(f.ui.z9GPIOStatus1_frame->isAncestorOf(f.ui.z9GPIOFetchCheck_btn));
    QVERIFY(f.ui.z9GPIOCounterKeepLast2_frame->isAncestorOf(f.ui.z9GPIOCounterKeepLast2_cb));
}

void tst_MainFormZ9::slotsConnectedByName()
{
    // The form is built on a SpyWindow, so any by-name connection made for the window lands in the
    // spy's slots.
    MainFormOn<SpyWindow> f;
    // Building the form must not fire any of the slots.
    QVERIFY(f.window.calls.isEmpty());
    f.ui.stackedWidget->setCurrentWidget(f.ui.page_2);
    f.ui.general_stackedWidget->setCurrentWidget(f.ui.page_12);
    // The main stack must show page_2 and the general stack page_12 before the page is shown, so
    // the clicks below reach visible widgets.
    QVERIFY(f.showPage());

    // A check box without text takes a click on its indicator only.
    auto indicator = [](QCheckBox *box) { return QPoint(6, box->height() / 2); };
    QTabBar *bar = f.ui.tabWidget_4->tabBar();
    // A click on the centre of tab 2's rectangle emits tabBarClicked(2), which is recorded as "tab
    // 2".
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QTest::mouseClick(f.ui.z9GPIOSwitch1_btn, Qt::LeftButton);
    QTest::mouseClick(f.ui.z9GPIOCounterStart2_btn, Qt::LeftButton);
    // A programmatic index change emits currentIndexChanged too. Setting the index the combo
    // already holds emits nothing, so this entry relies on GPIO type 2 not starting at index 2.
    f.ui.z9GPIOType2_cbx->setCurrentIndex(2);
    // click() emits clicked without a mouse event, so this button does not need to be visible.
    f.ui.z9GPIOSave_btn->click();
    f.ui.tabWidget_4->setCurrentIndex(0);
    QCoreApplication::processEvents();   // lay the tab out before clicking into it
    // The box starts unchecked, so the click checks it and the slot records "changePwd 1".
    QTest::mouseClick(f.ui.z9ChangePwd_cb, Qt::LeftButton, {}, indicator(f.ui.z9ChangePwd_cb));
    f.ui.z9BasicSave_btn->click();
    f.ui.tabWidget_4->setCurrentIndex(1);
    QCoreApplication::processEvents();   // lay the tab out before clicking into it
    QTest::mouseClick(f.ui.z9SerialEnable_cb, Qt::LeftButton, {}, indicator(f.ui.z9SerialEnable_cb));
    // Like the GPIO type combo, this entry relies on the serial type combo not already being at
    // index 1.
    f.ui.z9SerialType_cbx->setCurrentIndex(1);
    f.ui.z9ChannelFetchAll_btn->click();
    f.ui.modbusChannelSave_btn_2->click();
    f.ui.tabWidget_4->setCurrentIndex(3);
    QCoreApplication::processEvents();   // lay the tab out before clicking into it
    QTest::mouseClick(f.ui.z9AIPower_cb, Qt::LeftButton, {}, indicator(f.ui.z9AIPower_cb));
    f.ui.z9AIFetch2_btn->click();
    // The list must equal the sequence of actions above, one entry each, with no slot fired twice.
    QCOMPARE(f.window.calls, QStringList({"tab 2", "switch1", "start2", "type2 2", "gpioSave", "changePwd 1",
                                        "basicSave", "serial 1", "serialType 1", "fetchAll", "channelSave",
                                        "aiPower", "aiFetch2"}));
}

void tst_MainFormZ9::chinese_data()
{
    // Columns: object name, property, English text and Chinese text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // Both texts are read as UTF-8 so the Chinese rows compare as written.
    auto row = [](const char *name, const char *property, const char *english, const char *chinese) {
        QTest::newRow(qPrintable(QString("%1.%2").arg(name, property)))
            << name << property << QString::fromUtf8(english) << QString::fromUtf8(chinese);
    };
    row("label_334", "text", "Interface Name", "接口名称");
    // The catalogue keeps the trailing blanks of the padded caption, with fewer of them after the
    // Chinese.
    row("label_317", "text", "New Password               ", "新密码               ");
    row("z9ChangePwd_label_2", "text", "Interface 1 (Pin2)\n   3V3 Output", "接口 1 (Pin2)\n   3V3 输出");
    row("z9ChannelSet_gb", "title", "    Channel Settings", "    通道设置");
    row("z9ChannelFetchAll_btn", "text", "Fetch All", "全部读取");
    row("z9GPIOSwitch2_btn", "text", "Switch", "切换");
    row("label_431", "text", "Digital Filter", "数字滤波");
    row("deviceName_label_15", "text", "Analog Input Signal Type", "模拟量输入信号类型");
    row("z9ChannelChannels_label", "text", "Up to 8 channels", "最多 8 个通道");
    // The tool tip's HTML markup is carried through into the translated text.
    row("toolButton_10", "toolTip",
        "<html><head/><body><p>When the filter function is enabled, the minimum pulse rate of 250us can be "
        "counted.</p></body></html>",
        "<html><head/><body><p>启用滤波功能后，最短可计数 250us 的脉冲。</p></body></html>");
}

void tst_MainFormZ9::chinese()
{
    // The language pass through the built catalogue, there and back.
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    Form f;
    FormTexts texts(&f.ui);
    QObject *o = f.window.findChild<QObject *>(name);
    QVERIFY(o);
    // Before any translator is installed, the property holds the English text.
    QCOMPARE(o->property(property.toLatin1()).toString(), english);
    QTranslator catalogueFile;
    // load fails if the catalogue file cannot be read, and the test then stops.
    QVERIFY(catalogueFile.load(builtCatalogue()));
    // The translator must stay alive while it is installed; it is local and is removed before the
    // function ends.
    QVERIFY(qApp->installTranslator(&catalogueFile));
    // The pass rereads every text through the installed catalogue.
    texts.retranslate(&f.window);
    QCOMPARE(o->property(property.toLatin1()).toString(), chinese);
    qApp->removeTranslator(&catalogueFile);
    // With the translator removed, the same pass must restore the English exactly, padding
    // included.
    texts.retranslate(&f.window);
    QCOMPARE(o->property(property.toLatin1()).toString(), english);
}

void tst_MainFormZ9::fixedTextsSurviveTheLanguage()
{
    // Under the catalogue, lists and tabs read Chinese but what code sends or
    // compares, units, typed values and the pictures stay.
    Form f;
    FormTexts texts(&f.ui);
    // Values typed before the pass must survive it; a pass that resets every line edit would wipe
    // them.
    f.ui.z9ReportInterval_lineedit->setText("600");
    f.ui.z9ChannelName3_lineedit->setText("12");
    QTranslator chinese;
    QVERIFY(chinese.load(builtCatalogue()));
    QVERIFY(qApp->installTranslator(&chinese));
    texts.retranslate(&f.window);
    // Tab titles are translated.
    QCOMPARE(f.ui.tabWidget_4->tabText(1), QString::fromUtf8("串口"));
    // Combo items are translated in place, by index.
    QCOMPARE(f.ui.z9ChannelType5_cbx->itemText(0), QString::fromUtf8("线圈"));
    QCOMPARE(f.ui.z9keepPower_cbx->itemText(2), QString::fromUtf8("保持断电前状态"));
    // The pass must not add or drop items: the analog type combo still holds exactly 2.
    QCOMPARE(f.ui.z9AIInput1Type_cbx->count(), 2);
    // The interface is told by "485" and "232" in the item, which is sent as it stands.
    QCOMPARE(f.ui.z9SerialType_cbx->itemText(0), QString("RS485 (Modbus Master)"));
    QCOMPARE(f.ui.z9SerialType_cbx->itemText(1), QString("RS232"));
    // Baud rates, channel IDs and quantities are values, not words, and stay unchanged.
    QCOMPARE(f.ui.z9SerialBaudRate_cbx->itemText(7), QString("115200"));
    QCOMPARE(f.ui.z9ChannelId20_cbx->itemText(7), QString("8"));
    QCOMPARE(f.ui.z9ChannelNum20_lineedit->text(), QString("1"));
    // Units and the "GPIO 1" caption are fixed texts that the pass leaves alone.
    QCOMPARE(f.ui.label_304->text(), QString("s"));
    QCOMPARE(f.ui.label_378->text(), QString("ms"));
    QCOMPARE(f.ui.label_335->text(), QString("GPIO 1"));
    QCOMPARE(f.ui.z9ReportInterval_lineedit->text(), QString("600"));
    QCOMPARE(f.ui.z9ChannelName3_lineedit->text(), QString("12"));
    // tipType values are keys for the style sheet's pictures, so they must not be translated.
    QCOMPARE(f.ui.z9ChannelAdd7_btn->property("tipType").toString(), QString("Add"));
    QCOMPARE(f.ui.z9ChannelDel7_btn->property("tipType").toString(), QString("Delete"));
    QCOMPARE(f.ui.z9ChannelFetchFlag7_btn->property("tipType").toString(), QString("SuccFail"));
    QCOMPARE(f.ui.toolButton_6->property("tipType").toString(), QString("questionMark"));
    // Page code's own captions of this page read Chinese too.
    QCOMPARE(QCoreApplication::translate("zelkTool", "Collect"), QString::fromUtf8("采集"));
    QCOMPARE(QCoreApplication::translate("zelkTool", "Stop"), QString::fromUtf8("停止"));
    // The translation keeps the %1 placeholder, so arg(20) fills in the count after translating.
    QCOMPARE(QCoreApplication::translate("zelkTool", "Up to %1 channels").arg(20), QString::fromUtf8("最多 20 个通道"));
    qApp->removeTranslator(&chinese);
    texts.retranslate(&f.window);
    // Removing the translator and running the pass again brings the English tab title back.
    QCOMPARE(f.ui.tabWidget_4->tabText(1), QString("Serial"));
}

// QTEST_MAIN creates the application object that the widgets need and runs every test slot of
// tst_MainFormZ9.
QTEST_MAIN(tst_MainFormZ9)
#include "tst_main_form_z9.moc"
