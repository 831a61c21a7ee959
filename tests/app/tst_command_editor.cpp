/*
 * Drives the command editor of the shown main window through its trigger and action combo boxes,
 * the checks that Save runs, and what Save writes to the command slots, the table rows and the
 * settings file, plus the table's Edit and Delete clicks. init gives the device SMS and data
 * capabilities and two outputs, rebuilds the table and the action lists, and opens slot 0 from the
 * command table page (6) into the editor page (7). Items are picked by the code kept as their item
 * data, so renamed items are still found. A message handler collects the "not wired yet" lines,
 * and notices are read and closed after each test.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "commands/CommandCodes.h"
#include "commands/CommandEditorRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <ctime>
#include <functional>

using Map = QVariantMap;
using EditorSetup = std::function<void(Ui_zelkTool *)>;
// Lets a std::function be a column of data-driven tests, as saveChecks_data needs.
Q_DECLARE_METATYPE(EditorSetup)

namespace {

// The "not wired yet" lines of the run; the first window writes them.
QStringList unwired;
QtMessageHandler previousHandler = nullptr;

// Keeps only messages that begin with "not wired yet" and passes every message on to the handler
// installed before.
void noteUnwired(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("not wired yet")))
        unwired << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The style sheet the editor gives a faulty field; markedFields compares against it exactly, so
// any other style counts as unmarked.
const QString redMark = QStringLiteral("border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'");

// The codes in item order, read from Qt::UserRole, so lists compare the same whatever the items'
// texts.
QList<int> codes(const QComboBox *combo)
{
    QList<int> list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemData(i, Qt::UserRole).toInt();
    return list;
}

// Picks the item by its code; a missing code fails the test with the combo's name followed by the
// code.
void select(QComboBox *combo, int code)
{
    const int at = combo->findData(code);
    QVERIFY2(at >= 0, qPrintable(combo->objectName() + QString::number(code)));
    combo->setCurrentIndex(at);
}

QStringList texts(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// A stored slot as the editor keeps it: trigger map, up to three action maps (code 0 for unused
// rows), the outputs' units and two flags.
Map slotWith(const Map &trigger, const Map &first, const Map &second = Map{{"index", 0}},
             const Map &third = Map{{"index", 0}}, const Map &outputs = Map())
{
    return Map{{"if_cbx", trigger}, {"then1_cbx", first}, {"then2_cbx", second}, {"then3_cbx", third},
               {"outputmap", outputs}, {"saveToDev", true}, {"isOnlyKqp", false}};
}

}

// The command editor in the shown window: the trigger's cascades, the action rows, the checks
// and what Save stores, the channel conditions, and the table's Edit and Delete.
class tst_CommandEditor : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void messageFilterIsWired();
    void triggerRebuildsTheLists();
    void followInput_data();
    void followInput();
    void analogUnitsAndConditionFrames();
    void timeHint_data();
    void timeHint();
    void commandPageOpening();
    void messageItemsMoveBetweenRows();
    void actionListsByCapability_data();
    void actionListsByCapability();
    void levelFramesRowsAndButtons();
    void messageFilter_data();
    void messageFilter();
    void saveChecks_data();
    void saveChecks();
    void savedCommand();
    void cancelChangesNothing();
    void channelConditions();
    void editShowsDurations_data();
    void editShowsDurations();
    void editLoadsTheSlot();
    void deleteAsksAndClears();
    void deviceChangeResetsTheEditor();

private:
    Ui_zelkTool *ui() const { return window->ui; }
    // Column 2 of the table is Edit and column 3 Delete; clicks on columns 0 and 1 are expected to
    // do nothing.
    void openEditor(int row) { emit ui()->tableView->clicked(window->commandModel->index(row, 2)); }
    void clickDelete(int row) { emit ui()->tableView->clicked(window->commandModel->index(row, 3)); }
    // Column 1 holds the command's description text.
    QString rowText(int row) const { return window->commandModel->index(row, 1).data().toString(); }
    int page() const { return ui()->stackedWidget->currentIndex(); }
    // The notices on screen, closed once read.
    QStringList takeNotices()
    {
        // Only visible notices are read, and each is closed so the next check starts with none on
        // screen.
        QStringList shown;
        for (Message *m : window->findChildren<Message *>()) {
            if (m->isVisible()) {
                shown << DialogAnswer::labelText(m, "messageTips");
                m->close();
            }
        }
        return shown;
    }
    QStringList markedFields() const
    {
        // Looks at every widget of the editor page and sorts the names, so the order of marking
        // does not matter.
        QStringList names;
        for (QWidget *w : ui()->page->findChildren<QWidget *>()) {
            if (w->styleSheet() == redMark)
                names << w->objectName();
        }
        names.sort();
        return names;
    }
    void setChannelRows(const QList<QPair<QString, int>> &rows)
    {
        // Resets the channel table first, so rows beyond the given ones are not in use.
        window->modbusChannelInit();
        ui()->mudbusChannelStatus_cbx->clear();
        for (int i = 0; i < rows.size(); ++i) {
            window->modbusChannelNameEdits.at(i)->setText(rows.at(i).first);
            QComboBox *type = window->modbusChannelTypeCbxs.at(i);
            // The type is chosen by its data; type 0 gives a true/false channel, the others tested
            // give above/below/within.
            type->setCurrentIndex(type->findData(rows.at(i).second));
            // The item's text is what the row shows (rows not in use show no ID); its data the
            // channel number.
            const QString id = window->modbusChannelIdCbxs.at(i)->currentText();
            ui()->mudbusChannelStatus_cbx->addItem(QStringLiteral("%1(%2)").arg(rows.at(i).first, id),
                                                   QString::number(i + 1));
        }
    }
};

void tst_CommandEditor::initTestCase()
{
    // Installed before any window opens so the first window's connection warnings are caught.
    previousHandler = qInstallMessageHandler(noteUnwired);
    // The time hint reads the computer's zone: UTC+8 here.
    qputenv("TZ", "CST-8");
    tzset();
}

void tst_CommandEditor::init()
{
    openWindow();
    // Both capabilities and two outputs make every action code from 0 to 6 available in the lists.
    window->device.caps.hasSms = true;
    window->device.caps.hasData = true;
    window->outputVariant = OUTPUT_VARIANT_TWO;
    // Builds the table before opening the editor, since openEditor clicks a model index.
    window->initCommandTable();
    window->initThenCbx();
    // Page 6 is the command table; a click on slot 0's Edit opens the editor on page 7.
    ui()->stackedWidget->setCurrentIndex(6);
    openEditor(0);
    QCOMPARE(page(), 7);
}

void tst_CommandEditor::cleanup()
{
    // No notice left open by one test can be read by the next.
    takeNotices();
    closeWindow();
}

void tst_CommandEditor::messageFilterIsWired()
{
    // Any warning naming the text filter's slot means the filter was never connected.
    for (const QString &line : qAsConst(unwired))
        QVERIFY2(!line.contains(QLatin1String("onTextEditTextChanged")), qPrintable(line));
}

void tst_CommandEditor::triggerRebuildsTheLists()
{
    QComboBox *const actions[] = {ui()->then1_cbx, ui()->then2_cbx, ui()->then3_cbx};
    // A language switch renames the item; it is found by its code all the same.
    for (QComboBox *combo : actions)
        combo->setItemText(combo->findData(ACTION_RESTART), QStringLiteral("Neu starten"));
    // Under the restart trigger no row may offer the restart action.
    select(ui()->if_cbx, TRIGGER_RESTART);
    QCOMPARE(ui()->if_stackedWidget->currentIndex(), 0);
    for (QComboBox *combo : actions)
        QVERIFY(!codes(combo).contains(ACTION_RESTART));
    // Every other trigger brings the item back exactly once, last and with its English text, so it
    // is rebuilt rather than the renamed one kept.
    for (int trigger : {TRIGGER_DI1, TRIGGER_TIME, TRIGGER_ANALOG1}) {
        select(ui()->if_cbx, trigger);
        for (QComboBox *combo : actions) {
            QCOMPARE(codes(combo).count(ACTION_RESTART), 1);
            QCOMPARE(codes(combo).last(), int(ACTION_RESTART));
            QCOMPARE(combo->itemText(combo->count() - 1), QString("Restart the device"));
        }
        // The input level list is rebuilt to its five codes with the rising edge current.
        QCOMPARE(ui()->inputLevel_cbx->currentText(), QString("goes active (rising edge-triggered)"));
        QCOMPARE(codes(ui()->inputLevel_cbx), (QList<int>{0, 1, 2, 3, 4}));
    }
    // The two-input trigger shows page 2 with only the two level items, and no duration frame.
    select(ui()->if_cbx, TRIGGER_DI1_AND_DI2);
    QCOMPARE(ui()->if_stackedWidget->currentIndex(), 2);
    QCOMPARE(texts(ui()->inputLevel_cbx),
             (QStringList{"is active (high level triggered)", "is inactive (low level triggered)"}));
    QCOMPARE(ui()->inputLevel_cbx->currentIndex(), 0);
    QVERIFY(!ui()->continuedSec_frame->isVisible());
    // Indexed by the trigger code itself, so each entry must match the page of that code; codes
    // absent from the list are skipped.
    const int pages[] = {0, 1, 0, 2, 2, 2, 2, 3, 0, 4, 4, 5, 6, 6};
    for (int trigger = TRIGGER_TIME; trigger <= TRIGGER_COUNTER2; ++trigger) {
        const int at = ui()->if_cbx->findData(trigger);
        if (at < 0)
            continue;
        ui()->if_cbx->setCurrentIndex(at);
        QCOMPARE(ui()->if_stackedWidget->currentIndex(), pages[trigger]);
    }
}

void tst_CommandEditor::followInput_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("inputLevel");
    QTest::addColumn<bool>("follows");
    // Outputs 4 and 5 are the codes of output 1 and output 2, as the text slot in editLoadsTheSlot
    // also shows; a row follows only when its output matches the trigger's input and the level is
    // the one for "changes".
    QTest::newRow("input 1 changes, output 1 in row 2") << int(TRIGGER_DI1) << 4 << 1 << 2 << true;
    QTest::newRow("input 2 changes, output 2 in row 3") << int(TRIGGER_DI2) << 5 << 2 << 2 << true;
    QTest::newRow("input 1 with output 2") << int(TRIGGER_DI1) << 5 << 1 << 2 << false;
    QTest::newRow("input 1 rising") << int(TRIGGER_DI1) << 4 << 0 << 0 << false;
    QTest::newRow("either input") << int(TRIGGER_DI1_OR_DI2) << 4 << 0 << 2 << false;
}

void tst_CommandEditor::followInput()
{
    QFETCH(int, trigger);
    QFETCH(int, output);
    QFETCH(int, row);
    QFETCH(int, inputLevel);
    QFETCH(bool, follows);
    QComboBox *const actions[] = {ui()->then1_cbx, ui()->then2_cbx, ui()->then3_cbx};
    QComboBox *const levels[] = {ui()->level1_cbx, ui()->level2_cbx, ui()->level3_cbx};
    select(ui()->if_cbx, trigger);
    ui()->thenAdd1_btn->click();
    ui()->thenAdd2_btn->click();
    select(actions[row], output);
    select(ui()->inputLevel_cbx, inputLevel);
    for (int r = 0; r < 3; ++r) {
        const bool expected = follows && r == row;
        // The follow item is a fourth level item, added only to the row holding the matching
        // output.
        QCOMPARE(levels[r]->count(), expected ? 4 : 3);
        if (expected)
            QCOMPARE(levels[r]->itemText(3), QString("will follow the input to change"));
    }
    if (!follows)
        return;
    // Choosing the follow level, then a rising edge: the item goes, every row back at "activate".
    levels[row]->setCurrentIndex(3);
    select(ui()->inputLevel_cbx, INPUT_LEVEL_RISING);
    for (QComboBox *level : levels) {
        QCOMPARE(level->count(), 3);
        QCOMPARE(level->currentIndex(), 0);
    }
    // Choosing the output again under "changes state" offers it once, not twice.
    select(ui()->inputLevel_cbx, INPUT_LEVEL_CHANGE);
    select(actions[row], ACTION_NONE);
    select(actions[row], output);
    // Four items again: choosing "none" and the output once more adds the follow item only once.
    QCOMPARE(levels[row]->count(), 4);
}

void tst_CommandEditor::analogUnitsAndConditionFrames()
{
    // The unit is read from the settings key "A" plus the serial number under AiUnit; only analog
    // 1 shows it.
    window->deviceInfo.serialNumber = QStringLiteral("SN7");
    {
        QSettings settings(window->configPath, QSettings::IniFormat);
        settings.setValue("AiUnit/ASN7", "bar");
    }
    select(ui()->if_cbx, TRIGGER_ANALOG1);
    for (QLabel *label : {ui()->aboveUint_label, ui()->withUint1_label, ui()->withUint2_label})
        QCOMPARE(label->text(), QString("bar"));
    select(ui()->if_cbx, TRIGGER_ANALOG2);
    for (QLabel *label : {ui()->aboveUint_label, ui()->withUint1_label, ui()->withUint2_label})
        QCOMPARE(label->text(), QString());

    // Status index 2 shows the two "within" fields; index 0 shows the single value.
    ui()->analogStatus_cbx->setCurrentIndex(2);
    QVERIFY(ui()->with_frame->isVisible());
    QVERIFY(!ui()->above_frame->isVisible());
    ui()->analogStatus_cbx->setCurrentIndex(0);
    QVERIFY(ui()->above_frame->isVisible());
    QVERIFY(!ui()->with_frame->isVisible());

    select(ui()->if_cbx, TRIGGER_CHANNEL);
    QCOMPARE(ui()->if_stackedWidget->currentIndex(), 5);
    // Above and below share one value frame, within has its own, and true/false show neither.
    const QPair<int, QPair<bool, bool>> frames[] = {
        {MODBUS_STATUS_FALSE, {false, false}}, {MODBUS_STATUS_ABOVE, {true, false}},
        {MODBUS_STATUS_TRUE, {false, false}}, {MODBUS_STATUS_WITHIN, {false, true}},
        {MODBUS_STATUS_BELOW, {true, false}}};
    for (const auto &f : frames) {
        select(ui()->mudbusStatus_cbx, f.first);
        QCOMPARE(ui()->mudbusAbove_frame->isVisible(), f.second.first);
        QCOMPARE(ui()->mudbusWith_frame->isVisible(), f.second.second);
    }
    // The digital and analog boxes follow every change; the channel box only its click.
    select(ui()->if_cbx, TRIGGER_DI1);
    ui()->setLockouTime_cb->setChecked(true);
    QVERIFY(ui()->locktime_frame->isVisible());
    ui()->setLockouTime_cb->setChecked(false);
    QVERIFY(!ui()->locktime_frame->isVisible());
    select(ui()->if_cbx, TRIGGER_CHANNEL);
    // setChecked alone leaves the channel's lock-out frame hidden; two clicks uncheck and check it
    // again, and the frame then follows.
    ui()->setLockouTimeMudbus_cb->setChecked(true);
    QVERIFY(!ui()->locktimeMudbus_frame->isVisible());
    ui()->setLockouTimeMudbus_cb->click();
    ui()->setLockouTimeMudbus_cb->click();
    QVERIFY(ui()->locktimeMudbus_frame->isVisible());
}

void tst_CommandEditor::timeHint_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("hint");
    const QString text = "The acition you have set will be triggered at %1 (based on your computer clock)";
    // The time entered is read as UTC and shown eight hours ahead in the computer's zone: 08:00
    // becomes 16:00, and 20:00 Monday crosses midnight into Tuesday.
    QTest::newRow("08:00 every day") << QTime(8, 0) << 0 << text.arg("16:00 Every day");
    QTest::newRow("20:00 Monday is Tuesday here") << QTime(20, 0) << 1 << text.arg("04:00 Tuesday");
    // Day 7 is Sunday, so crossing midnight wraps to Monday; day 0 is every day and day 9 the
    // weekend, whose name does not shift.
    QTest::newRow("20:00 Sunday is Monday here") << QTime(20, 0) << 7 << text.arg("04:00 Monday");
    QTest::newRow("10:30 Weekend") << QTime(10, 30) << 9 << text.arg("18:30 Weekend");
}

void tst_CommandEditor::timeHint()
{
    QFETCH(QTime, time);
    QFETCH(int, day);
    QFETCH(QString, hint);
    select(ui()->if_cbx, TRIGGER_TIME);
    ui()->timeisDay_cbx->setCurrentIndex(day);
    ui()->timeisTime_tde->setTime(time);
    QCOMPARE(ui()->timeToLocalTip_label->text(), hint);
    // Choosing the trigger again shows the same hint.
    select(ui()->if_cbx, TRIGGER_NONE);
    // Clearing the label first proves the hint is worked out again when the trigger is chosen.
    ui()->timeToLocalTip_label->clear();
    select(ui()->if_cbx, TRIGGER_TIME);
    QCOMPARE(ui()->timeToLocalTip_label->text(), hint);
}

void tst_CommandEditor::commandPageOpening()
{
    // Each device read the page starts is an accessDevice emission.
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    QPushButton *entry = widget<QPushButton>(window.get(), "setting_btn");
    ui()->stackedWidget->setCurrentIndex(1);
    window->refreshTimer->start(100000);
    // Cloud mode on a DU4-series device: the entry refuses with a notice, stays on page 1 and
    // keeps the refresh timer running.
    window->device.statusAppMode = 5;
    window->device.isDu4Series = true;
    entry->click();
    QCOMPARE(takeNotices(),
             QStringList{"You have enabled Cloud Mode, now you can only configure your device on IoT Cloud."});
    QCOMPARE(page(), 1);
    QVERIFY(window->refreshTimer->isActive());
    QCOMPARE(requests.size(), 0);

    // Another series in cloud mode opens, and this first opening reads.
    window->device.isDu4Series = false;
    entry->click();
    // The page opens, stops the refresh timer and asks for the commands once.
    QCOMPARE(page(), 6);
    QVERIFY(!window->refreshTimer->isActive());
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).toInt(), int(ACCESS_READ_COMMANDS));
    // Ends the wait, so the next click on the entry counts as a later opening.
    window->onWaitingVisible(false);
    entry->click();
    // Later openings of the same connection do not read again.
    QCOMPARE(requests.size(), 1);

    // A new connection reads again at its first opening.
    window->resetDeviceLayout();
    entry->click();
    QCOMPARE(requests.size(), 2);
    window->onWaitingVisible(false);
}

void tst_CommandEditor::messageItemsMoveBetweenRows()
{
    QComboBox *const actions[] = {ui()->then1_cbx, ui()->then2_cbx, ui()->then3_cbx};
    auto hasMessages = [&](int row) {
        return codes(actions[row]).contains(ACTION_STATUS_MESSAGE) || codes(actions[row]).contains(ACTION_CUSTOM_MESSAGE);
    };
    ui()->thenAdd1_btn->click();
    ui()->thenAdd2_btn->click();
    // A message action in one row takes both message items away from the other rows.
    select(actions[0], ACTION_STATUS_MESSAGE);
    QVERIFY(!hasMessages(1));
    QVERIFY(!hasMessages(2));
    // A non-message choice hands both items back, at positions 1 and 2 and once each.
    select(actions[0], ACTION_OUTPUT1);
    for (int row : {1, 2}) {
        QCOMPARE(actions[row]->itemData(1).toInt(), int(ACTION_STATUS_MESSAGE));
        QCOMPARE(actions[row]->itemText(1), QString("Send a status message"));
        QCOMPARE(actions[row]->itemData(2).toInt(), int(ACTION_CUSTOM_MESSAGE));
        QCOMPARE(actions[row]->itemText(2), QString("Send a custom message"));
        QCOMPARE(codes(actions[row]).count(ACTION_CUSTOM_MESSAGE), 1);
    }
    select(actions[1], ACTION_CUSTOM_MESSAGE);
    QVERIFY(!hasMessages(0));
    QVERIFY(!hasMessages(2));
    // Row 2 going back to "none" returns the items to rows 1 and 3 without changing row 1's
    // current output.
    select(actions[1], ACTION_NONE);
    QVERIFY(hasMessages(0));
    QVERIFY(hasMessages(2));
    QCOMPARE(actions[0]->currentData().toInt(), int(ACTION_OUTPUT1));

    select(actions[0], ACTION_STATUS_MESSAGE);
    // Going straight from a message action to the alarm keeps the message items away from rows 2
    // and 3.
    select(actions[0], ACTION_ALARM);
    QVERIFY(!hasMessages(1));
    QVERIFY(!hasMessages(2));
    select(actions[2], ACTION_RESTART);
    QVERIFY(hasMessages(0));
    QVERIFY(hasMessages(1));
}

void tst_CommandEditor::actionListsByCapability_data()
{
    QTest::addColumn<bool>("sms");
    QTest::addColumn<bool>("ussd");
    QTest::addColumn<bool>("lora");
    QTest::addColumn<bool>("data");
    QTest::addColumn<int>("outputs");
    QTest::addColumn<QList<int>>("expected");
    // Code 5 (output 2) is listed only with two outputs; 1 and 2 (status and custom message) go
    // without SMS and USSD; LoRaWAN keeps only 2; 3 appears only when data is true.
    QTest::newRow("everything") << true << false << false << true << int(OUTPUT_VARIANT_TWO)
                                << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("USSD, one output") << false << true << false << false << int(OUTPUT_VARIANT_ONE)
                                      << QList<int>{0, 1, 2, 4, 6};
    QTest::newRow("LoRaWAN: the custom message alone") << true << true << true << false << int(OUTPUT_VARIANT_ONE)
                                                       << QList<int>{0, 2, 4, 6};
    QTest::newRow("no message capability") << false << false << false << true << int(OUTPUT_VARIANT_NONE)
                                           << QList<int>{0, 3, 4, 6};
}

void tst_CommandEditor::actionListsByCapability()
{
    QFETCH(bool, sms);
    QFETCH(bool, ussd);
    QFETCH(bool, lora);
    QFETCH(bool, data);
    QFETCH(int, outputs);
    QFETCH(QList<int>, expected);
    window->device.caps.hasSms = sms;
    window->device.caps.hasUssd = ussd;
    window->device.caps.hasLoraWan = lora;
    window->device.caps.hasData = data;
    window->outputVariant = outputs;
    ui()->aboveMa_lineedit->setText("7");
    window->initThenCbx();
    // The analog values go unless the device has two outputs.
    QCOMPARE(ui()->aboveMa_lineedit->text(), outputs == OUTPUT_VARIANT_TWO ? QString("7") : QString());
    for (QComboBox *combo : {ui()->then1_cbx, ui()->then2_cbx, ui()->then3_cbx}) {
        QCOMPARE(codes(combo), expected);
        // Each rebuilt list starts at its first item.
        QCOMPARE(combo->currentIndex(), 0);
    }
    // Handing the message items back never adds what the device cannot send.
    ui()->thenAdd1_btn->click();
    select(ui()->then1_cbx, ACTION_OUTPUT1);
    select(ui()->then1_cbx, ACTION_NONE);
    QCOMPARE(codes(ui()->then2_cbx), expected);
}

void tst_CommandEditor::levelFramesRowsAndButtons()
{
    select(ui()->then1_cbx, ACTION_OUTPUT1);
    QCOMPARE(ui()->then1_stackedWidget->currentIndex(), 2);
    QCOMPARE(ui()->level1_cbx->currentIndex(), 0);
    QVERIFY(ui()->delayTime1_frame->isVisible());
    QVERIFY(ui()->duration1_frame->isVisible());
    for (QWidget *w : {static_cast<QWidget *>(ui()->highLevel1_frame), ui()->lowLevel1_frame,
                       static_cast<QWidget *>(ui()->durationWaveform1_frame)})
        QVERIFY(!w->isVisible());
    // The add button moves with the width of the action's page: 610 for an output, 790 for a
    // custom message, 285 for none.
    QCOMPARE(ui()->thenAdd1_btn->pos(), QPoint(610, 130));
    // Level index 2 needs neither delay nor duration, so both frames hide.
    ui()->level1_cbx->setCurrentIndex(2);
    QVERIFY(!ui()->delayTime1_frame->isVisible());
    QVERIFY(!ui()->duration1_frame->isVisible());
    select(ui()->then1_cbx, ACTION_CUSTOM_MESSAGE);
    QCOMPARE(ui()->then1_stackedWidget->currentIndex(), 1);
    QCOMPARE(ui()->thenAdd1_btn->pos(), QPoint(790, 130));
    select(ui()->then1_cbx, ACTION_NONE);
    QCOMPARE(ui()->thenAdd1_btn->pos(), QPoint(285, 130));

    // Row 2 added and deleted again: empty action, empty page, row 1's add button back.
    ui()->thenAdd1_btn->click();
    QVERIFY(ui()->then2_cbx->isVisible());
    QVERIFY(!ui()->thenAdd1_btn->isVisible());
    select(ui()->then2_cbx, ACTION_OUTPUT2);
    QCOMPARE(ui()->thenDel2_btn->pos(), QPoint(645, 220));
    // Deleting row 2 clears its action and page and gives row 1 its add button back.
    ui()->thenDel2_btn->click();
    QVERIFY(!ui()->then2_cbx->isVisible());
    QCOMPARE(ui()->then2_cbx->currentIndex(), 0);
    QCOMPARE(ui()->then2_stackedWidget->currentIndex(), 0);
    QVERIFY(ui()->thenAdd1_btn->isVisible());

    ui()->thenAdd1_btn->click();
    ui()->thenAdd2_btn->click();
    // With three rows shown, row 2's own add and delete buttons hide, and deleting row 3 brings
    // them back.
    QVERIFY(ui()->then3_cbx->isVisible());
    QVERIFY(!ui()->thenAdd2_btn->isVisible());
    QVERIFY(!ui()->thenDel2_btn->isVisible());
    ui()->thenDel3_btn->click();
    QVERIFY(!ui()->then3_cbx->isVisible());
    QVERIFY(ui()->thenAdd2_btn->isVisible());
    QVERIFY(ui()->thenDel2_btn->isVisible());
    QVERIFY(!ui()->thenAdd1_btn->isVisible());
}

void tst_CommandEditor::messageFilter_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<int>("trigger");
    QTest::newRow("trigger's message") << "ifContain_textedit" << int(TRIGGER_MESSAGE);
    QTest::newRow("row 1") << "thenContent1_textedit" << int(TRIGGER_DI1);
    QTest::newRow("row 2") << "thenContent2_textedit" << int(TRIGGER_DI1);
    QTest::newRow("row 3") << "thenContent3_textedit" << int(TRIGGER_DI1);
}

void tst_CommandEditor::messageFilter()
{
    QFETCH(QString, editName);
    QFETCH(int, trigger);
    select(ui()->if_cbx, trigger);
    QTextEdit *edit = widget<QTextEdit>(window.get(), editName);
    auto cursorAt = [edit] { return edit->textCursor().position(); };

    // The at sign is dropped and the cursor stays after the text kept.
    QTest::keyClicks(edit, "ab@");
    QCOMPARE(edit->toPlainText(), QString("ab"));
    QCOMPARE(cursorAt(), 2);
    // Return and Tab add nothing.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::keyClicks(edit, "c");
    QCOMPARE(edit->toPlainText(), QString("abc"));

    // A 61st character goes wherever it is typed.
    const QString sixty(60, QLatin1Char('x'));
    // 60 characters is the limit: a character typed at position 10 is refused and the cursor does
    // not move.
    edit->setPlainText(sixty);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(10);
    edit->setTextCursor(cursor);
    QTest::keyClicks(edit, "Z");
    QCOMPARE(edit->toPlainText(), sixty);
    QCOMPARE(cursorAt(), 10);

    // Ten pasted at 20 into 55: the first five stay, the cursor after them.
    const QString fiftyFive(55, QLatin1Char('y'));
    edit->setPlainText(fiftyFive);
    cursor.setPosition(20);
    edit->setTextCursor(cursor);
    edit->insertPlainText("0123456789");
    QCOMPARE(edit->toPlainText(), fiftyFive.left(20) + "01234" + fiftyFive.mid(20));
    QCOMPARE(cursorAt(), 25);

    // A letter, an at sign and a letter pasted at the end.
    edit->setPlainText("ab");
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText("x@y");
    QCOMPARE(edit->toPlainText(), QString("abxy"));
    QCOMPARE(cursorAt(), 3);
}

void tst_CommandEditor::saveChecks_data()
{
    QTest::addColumn<EditorSetup>("setup");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("stored");

    // One day is the limit for every duration field, in its own unit: 86400 s, 1440 min or
    // 86400000 ms; unit index 0 is seconds, 1 milliseconds, 2 minutes.
    const QString bound = "Invalid value. Please try again.";
    const QString invalid = "Invalid value.";
    auto input = [](const QString &continued, int unit) {
        return EditorSetup([=](Ui_zelkTool *ui) {
            select(ui->if_cbx, TRIGGER_DI2);
            ui->continuedSec_lineedit->setText(continued);
            ui->continueTime_cbx->setCurrentIndex(unit);
            select(ui->then1_cbx, ACTION_OUTPUT1);
        });
    };
    QTest::newRow("86400 s passes") << input("86400", 0) << QStringList() << QStringList() << true;
    QTest::newRow("86401 s refused") << input("86401", 0) << QStringList{bound}
                                     << QStringList{"continuedSec_lineedit"} << false;
    QTest::newRow("1440 min passes") << input("1440", 2) << QStringList() << QStringList() << true;
    QTest::newRow("1441 min refused") << input("1441", 2) << QStringList{bound}
                                      << QStringList{"continuedSec_lineedit"} << false;
    QTest::newRow("86400000 ms passes") << input("86400000", 1) << QStringList() << QStringList() << true;
    QTest::newRow("86400001 ms refused") << input("86400001", 1) << QStringList{bound}
                                         << QStringList{"continuedSec_lineedit"} << false;
    // An empty field that is shown is marked but adds no notice.
    QTest::newRow("empty shown field: marked, no message")
        << input("", 0) << QStringList() << QStringList{"continuedSec_lineedit"} << false;
    // Delay 1441 min is over a day, while duration 2000 s and 1000 min of continuity are within
    // it, so only the delay is marked.
    QTest::newRow("each field in its own unit") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_DI1);
        select(ui->then1_cbx, ACTION_OUTPUT1);
        ui->delayTimeSec1_lineedit->setText("1441");
        ui->delayTimeSec1_cbx->setCurrentIndex(2);
        ui->durationSec1_lineedit->setText("2000");
        ui->durationSec1_cbx->setCurrentIndex(0);
        ui->continueTime_cbx->setCurrentIndex(2);
        ui->continuedSec_lineedit->setText("1000");
    }) << QStringList{bound} << QStringList{"delayTimeSec1_lineedit"} << false;
    // Both faulty fields are marked, with a single notice for the press.
    QTest::newRow("two faulty fields, one press") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_DI1);
        select(ui->then1_cbx, ACTION_OUTPUT1);
        ui->continuedSec_lineedit->clear();
        ui->durationSec1_lineedit->setText("86401");
    }) << QStringList{bound} << QStringList{"continuedSec_lineedit", "durationSec1_lineedit"} << false;
    // With its check box off the lock-out field is never looked at, so clearing it still saves.
    QTest::newRow("hidden lock-out never examined") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_DI2);
        select(ui->then1_cbx, ACTION_OUTPUT1);
        ui->lockouttime_lineedit->clear();
    }) << QStringList() << QStringList() << true;
    // The bound fault stops Save before the empty message text is marked.
    QTest::newRow("bound fault and empty message: only the time marked") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_MESSAGE);
        select(ui->then1_cbx, ACTION_OUTPUT1);
        ui->delayTimeSec1_lineedit->setText("86401");
    }) << QStringList{bound} << QStringList{"delayTimeSec1_lineedit"} << false;
    // An empty custom message is marked without any notice.
    QTest::newRow("empty custom message marked") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_WEAK_SIGNAL);
        select(ui->then1_cbx, ACTION_CUSTOM_MESSAGE);
    }) << QStringList() << QStringList{"thenContent1_textedit"} << false;
    auto analog = [](int status, const QString &a, const QString &b) {
        return EditorSetup([=](Ui_zelkTool *ui) {
            select(ui->if_cbx, TRIGGER_ANALOG1);
            ui->analogStatus_cbx->setCurrentIndex(status);
            (status == 2 ? ui->withMa1_lineedit : ui->aboveMa_lineedit)->setText(a);
            ui->withMa2_lineedit->setText(b);
            select(ui->then1_cbx, ACTION_ALARM);
        });
    };
    // The analog range is 4 to 20; 3.9 falls below it.
    QTest::newRow("analog 4 passes") << analog(0, "4", "") << QStringList() << QStringList() << true;
    QTest::newRow("analog 20 passes") << analog(1, "20", "") << QStringList() << QStringList() << true;
    QTest::newRow("analog 3.9 refused") << analog(0, "3.9", "") << QStringList{invalid}
                                        << QStringList{"aboveMa_lineedit"} << false;
    // "Within" needs the first value below the second, so 10 and 10 are refused.
    QTest::newRow("within 10 10 refused") << analog(2, "10", "10") << QStringList{invalid}
                                          << QStringList{"withMa1_lineedit", "withMa2_lineedit"} << false;
    QTest::newRow("within 10 12 passes") << analog(2, "10", "12") << QStringList() << QStringList() << true;
    // The out-of-range 21 and the 86401 s duration are both marked, while only the analog notice
    // shows.
    QTest::newRow("bound fault and analog fault: both marked") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_ANALOG1);
        ui->analogStatus_cbx->setCurrentIndex(0);
        ui->aboveMa_lineedit->setText("21");
        ui->continuedSecAnalog_lineedit->setText("86401");
        ui->continueTimeAnalog_cbx->setCurrentIndex(0);
        select(ui->then1_cbx, ACTION_ALARM);
    }) << QStringList{invalid} << QStringList{"aboveMa_lineedit", "continuedSecAnalog_lineedit"} << false;
    // Slot 2 already holds the weak signal trigger, so a second one is refused.
    QTest::newRow("same trigger in another slot") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_WEAK_SIGNAL);
        select(ui->then1_cbx, ACTION_ALARM);
    }) << QStringList{"You have already created a command with the same trigger condition."} << QStringList() << false;
    // Slot 3 holds input 1 at level 0; another level of the same input is a different trigger and
    // saves.
    QTest::newRow("same input, other level") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_DI1);
        select(ui->inputLevel_cbx, INPUT_LEVEL_FALLING);
        select(ui->then1_cbx, ACTION_ALARM);
    }) << QStringList() << QStringList() << true;
    QTest::newRow("same input, same level") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_DI1);
        select(ui->then1_cbx, ACTION_ALARM);
    }) << QStringList{"You have already created a command with the same trigger condition."} << QStringList() << false;
    // Slot 4 holds a time trigger, and time triggers are allowed to repeat.
    QTest::newRow("time triggers may repeat") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_TIME);
        select(ui->then1_cbx, ACTION_ALARM);
    }) << QStringList() << QStringList() << true;
    // Output 1 in rows 1 and 3 is refused even with different levels.
    QTest::newRow("output 1 in rows 1 and 3") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_WEAK_SIGNAL);
        ui->if_cbx->setCurrentIndex(0);
        select(ui->if_cbx, TRIGGER_COUNTER1);
        ui->counterNum_lineedit->setText("5");
        select(ui->then1_cbx, ACTION_OUTPUT1);
        ui->thenAdd1_btn->click();
        ui->thenAdd2_btn->click();
        ui->level3_cbx->setCurrentIndex(1);
        select(ui->then3_cbx, ACTION_OUTPUT1);
    }) << QStringList{"Action can not be repeated."} << QStringList() << false;
    QTest::newRow("channel trigger without channels") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_CHANNEL);
        select(ui->then1_cbx, ACTION_ALARM);
    }) << QStringList{"Please add channels."} << QStringList() << false;
    QTest::newRow("restart on restart") << EditorSetup([](Ui_zelkTool *ui) {
        select(ui->if_cbx, TRIGGER_RESTART);
        select(ui->then1_cbx, ACTION_ALARM);
        ui->thenAdd1_btn->click();
        ui->thenAdd2_btn->click();
        // The restart item is added by hand, since the lists leave it out under the restart
        // trigger.
        ui->then3_cbx->addItem("Restart the device", ACTION_RESTART);
        select(ui->then3_cbx, ACTION_RESTART);
    }) << QStringList{"Failed to save,Improper operation."} << QStringList() << false;
}

void tst_CommandEditor::saveChecks()
{
    QFETCH(EditorSetup, setup);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, marked);
    QFETCH(bool, stored);
    // Slot 2 holds the weak signal and input 1 rising.
    window->commandList[2] = slotWith(Map{{"index", TRIGGER_WEAK_SIGNAL}}, Map{{"index", ACTION_ALARM}});
    // Slot 4 holds a time trigger, which time triggers may repeat.
    window->commandList[3] = slotWith(Map{{"index", TRIGGER_DI1}, {"inputLevel", 0}}, Map{{"index", ACTION_ALARM}});
    window->commandList[4] = slotWith(Map{{"index", TRIGGER_TIME}}, Map{{"index", ACTION_ALARM}});
    const QVariant before = window->commandList.at(0);
    // Only slot 0 is open in the editor, so any saved change shows in commandList[0].
    setup(ui());
    QTest::mouseClick(ui()->settingEditSave_btn, Qt::LeftButton);
    QCOMPARE(takeNotices(), notices);
    marked.sort();
    QCOMPARE(markedFields(), marked);
    // A save changes slot 0, fills its row text, returns to page 6 and writes its units to the
    // TimeCbx0 group.
    QCOMPARE(window->commandList.at(0) != before, stored);
    QCOMPARE(!rowText(0).isEmpty(), stored);
    QCOMPARE(page(), stored ? 6 : 7);
    QCOMPARE(QSettings(window->configPath, QSettings::IniFormat).childGroups().contains("TimeCbx0"), stored);

    // The next opening shows a clean editor.
    openEditor(5);
    QCOMPARE(markedFields(), QStringList());
    for (QLineEdit *edit : {ui()->continuedSec_lineedit, ui()->lockouttime_lineedit, ui()->delayTimeSec1_lineedit,
                            ui()->durationSec3_lineedit, ui()->durationWaveform2_lineedit})
        QCOMPARE(edit->text(), QString("0"));
    QVERIFY(!ui()->setLockouTimeAnalog_cb->isChecked());
    QVERIFY(ui()->thenContent1_textedit->toPlainText().isEmpty());
    QCOMPARE(ui()->settingEditTitle_label->text(), QString("Configuration for command NO.6"));
}

void tst_CommandEditor::savedCommand()
{
    // Analog "below" 4 with a 2-minute lock-out, output 2 in row 1.
    select(ui()->if_cbx, TRIGGER_DI1);
    // The input lock-out box is checked under a digital trigger; the analog trigger then stores
    // only its own lock-out.
    ui()->setLockouTime_cb->setChecked(true);
    select(ui()->if_cbx, TRIGGER_ANALOG1);
    ui()->analogStatus_cbx->setCurrentIndex(1);
    ui()->aboveMa_lineedit->setText("4");
    ui()->setLockouTimeAnalog_cb->setChecked(true);
    ui()->lockouttimeAnalog_lineedit->setText("2");
    // Unit 2 is minutes, so the 2 entered is stored as 120000 ms and the 50-minute delay as
    // 3000000 ms.
    ui()->setLockoutTimeAnalog_cbx->setCurrentIndex(2);
    select(ui()->then1_cbx, ACTION_OUTPUT2);
    ui()->delayTimeSec1_lineedit->setText("50");
    ui()->delayTimeSec1_cbx->setCurrentIndex(2);
    ui()->durationSec1_cbx->setCurrentIndex(1);
    QTest::mouseClick(ui()->settingEditSave_btn, Qt::LeftButton);
    QCOMPARE(takeNotices(), QStringList());
    QCOMPARE(page(), 6);
    const Map command = window->commandList.at(0).toMap();
    const Map trigger = command.value("if_cbx").toMap();
    // Status 1 is "below", so the value goes under belowValue and no aboveValue is written.
    QCOMPARE(trigger.value("analogStatus"), QVariant(1));
    QCOMPARE(trigger.value("belowValue"), QVariant("4"));
    QVERIFY(!trigger.contains("aboveValue"));
    QCOMPARE(trigger.value("setLockTime"), QVariant(120000));
    QCOMPARE(trigger.value("locktimeAnalogUnit"), QVariant(2));
    QVERIFY(!trigger.contains("inputLevel"));
    const Map first = command.value("then1_cbx").toMap();
    QCOMPARE(first.value("index"), QVariant(5));
    QCOMPARE(first.value("delay"), QVariant(3000000));
    // The outputs' units are keyed by output number: output 2 gives keys ending in 2.
    QCOMPARE(command.value("outputmap").toMap(), (Map{{"outputDelayUnit2", 2}, {"durationUnit2", 1}}));
    QCOMPARE(command.value("then2_cbx").toMap(), (Map{{"index", 0}}));
    QCOMPARE(command.value("saveToDev"), QVariant(true));
    QVERIFY(rowText(0).startsWith("If the value of the analog1 below 4"));
    // The row text has no lower-case "if" after its leading "If".
    QVERIFY(!rowText(0).contains("if"));
    QSettings settings(window->configPath, QSettings::IniFormat);
    QCOMPARE(settings.value("TimeCbx0/locktimeAnalogUnit").toInt(), 2);
    QCOMPARE(settings.value("TimeCbx0/outputDelayUnit2").toInt(), 2);
    // Leaving rebuilt the lists.
    QCOMPARE(ui()->then1_cbx->currentIndex(), 0);
    QCOMPARE(ui()->inputLevel_cbx->count(), 5);

    // An empty first action stores nothing, writes the units and leaves.
    openEditor(0);
    select(ui()->if_cbx, TRIGGER_WEAK_SIGNAL);
    // Action index 0 is "none": the slot keeps its command, but the unit choices are still
    // written.
    ui()->then1_cbx->setCurrentIndex(0);
    ui()->setLockoutTime_cbx->setCurrentIndex(1);
    QTest::mouseClick(ui()->settingEditSave_btn, Qt::LeftButton);
    QCOMPARE(page(), 6);
    QCOMPARE(window->commandList.at(0).toMap(), command);
    // Reloads the file, which the save wrote after this QSettings was opened.
    settings.sync();
    QCOMPARE(settings.value("TimeCbx0/locktimeUnit").toInt(), 1);

    // Reopened from the table and saved as a time trigger: nothing of the analog one stays.
    openEditor(0);
    // Reopening shows the stored analog lock-out, 120000 ms in minutes.
    QCOMPARE(ui()->setLockoutTimeAnalog_cbx->currentIndex(), 2);
    QCOMPARE(ui()->lockouttimeAnalog_lineedit->text(), QString("2"));
    select(ui()->if_cbx, TRIGGER_TIME);
    ui()->timeisTime_tde->setTime(QTime(7, 45));
    select(ui()->then1_cbx, ACTION_ALARM);
    QTest::mouseClick(ui()->settingEditSave_btn, Qt::LeftButton);
    // A time trigger stores only its day, its time as "hh:mm" and a zero lock-out; no analog key
    // survives.
    QCOMPARE(window->commandList.at(0).toMap().value("if_cbx").toMap(),
             (Map{{"index", 1}, {"timeisDay", 0}, {"timeisTime", "07:45"}, {"setLockTime", 0}}));
}

void tst_CommandEditor::cancelChangesNothing()
{
    // Slot 1's row text is set by hand so that any rewrite of it on Cancel would show.
    window->commandList[1] = slotWith(Map{{"index", TRIGGER_WEAK_SIGNAL}}, Map{{"index", ACTION_ALARM}});
    window->commandModel->setData(window->commandModel->index(1, 1), "kept");
    openEditor(1);
    select(ui()->if_cbx, TRIGGER_DI2);
    select(ui()->then1_cbx, ACTION_OUTPUT1);
    QTest::mouseClick(ui()->settingEditCancel_btn, Qt::LeftButton);
    QCOMPARE(page(), 6);
    QCOMPARE(window->commandList.at(1).toMap().value("if_cbx").toMap().value("index").toInt(),
             int(TRIGGER_WEAK_SIGNAL));
    QCOMPARE(rowText(1), QString("kept"));
    QVERIFY(!QSettings(window->configPath, QSettings::IniFormat).childGroups().contains("TimeCbx1"));
    // Cancel also rebuilt the lists, leaving the first action current.
    QCOMPARE(ui()->then1_cbx->currentIndex(), 0);
}

void tst_CommandEditor::channelConditions()
{
    // Types 5 and 9 give value conditions, type 0 a true/false one.
    setChannelRows({{"flow", 0}, {"level", 5}, {"temp", 9}});
    select(ui()->if_cbx, TRIGGER_CHANNEL);
    // The item shows the name and, in brackets, the channel number its row shows.
    QCOMPARE(ui()->mudbusChannelStatus_cbx->currentText(), QString("flow(1)"));
    QCOMPARE(texts(ui()->mudbusStatus_cbx), (QStringList{"false", "true"}));
    QCOMPARE(ui()->mudbusStatus_cbx->currentIndex(), 0);
    QVERIFY(!ui()->mudbusAbove_frame->isVisible());
    QVERIFY(!ui()->mudbusWith_frame->isVisible());
    // A value entered for channel 1 must survive the switch to channel 2.
    ui()->mudbusAboveMa_lineedit->setText("12");
    ui()->mudbusChannelStatus_cbx->setCurrentIndex(1);
    QCOMPARE(texts(ui()->mudbusStatus_cbx), (QStringList{"above", "below", "within"}));
    // The value conditions carry codes 2 to 4, after the codes 0 and 1 of false and true.
    QCOMPARE(codes(ui()->mudbusStatus_cbx), (QList<int>{2, 3, 4}));
    QVERIFY(ui()->mudbusAbove_frame->isVisible());
    QCOMPARE(ui()->mudbusAboveMa_lineedit->text(), QString("12"));
    ui()->mudbusChannelStatus_cbx->setCurrentIndex(2);
    QCOMPARE(texts(ui()->mudbusStatus_cbx), (QStringList{"above", "below", "within"}));

    // A stored channel 3 "within" loaded while channel 1 is current.
    ui()->mudbusChannelStatus_cbx->setCurrentIndex(0);
    window->commandList[6] = slotWith(Map{{"index", TRIGGER_CHANNEL}, {"mudbusChannelStatus", 3}, {"mudbusStatus", 4},
                                          {"belowValue", "1"}, {"aboveValue", "9"}},
                                      Map{{"index", ACTION_ALARM}});
    openEditor(6);
    // The stored channel is found by item data "3", not by its position in the list.
    QCOMPARE(ui()->mudbusChannelStatus_cbx->currentData().toString(), QString("3"));
    QCOMPARE(ui()->mudbusStatus_cbx->currentText(), QString("within"));
    QCOMPARE(ui()->mudbusWithMa1_lineedit->text(), QString("1"));
    QCOMPARE(ui()->mudbusWithMa2_lineedit->text(), QString("9"));
    QVERIFY(ui()->mudbusWith_frame->isVisible());

    // A stored channel that no item has: none current, "false"/"true", no condition current.
    window->commandList[6] = slotWith(Map{{"index", TRIGGER_CHANNEL}, {"mudbusChannelStatus", 8}, {"mudbusStatus", 3},
                                          {"continueForSecMudbus", 0}},
                                      Map{{"index", ACTION_ALARM}});
    // Channel 8 has no item, so no channel is current and Save refuses as if no channels existed.
    openEditor(6);
    QCOMPARE(ui()->mudbusChannelStatus_cbx->currentIndex(), -1);
    QCOMPARE(texts(ui()->mudbusStatus_cbx), (QStringList{"false", "true"}));
    QCOMPARE(ui()->mudbusStatus_cbx->currentIndex(), -1);
    QTest::mouseClick(ui()->settingEditSave_btn, Qt::LeftButton);
    QCOMPARE(takeNotices(), QStringList{"Please add channels."});
}

void tst_CommandEditor::editShowsDurations_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unitText");
    // The stored milliseconds are shown in the stored unit: 2000 as 2 s or as 2000 ms, 60000 as 1
    // min.
    QTest::newRow("2000, unit 0") << QVariant(2000) << 0 << "2" << "s";
    QTest::newRow("2000, unit 1") << QVariant(2000) << 1 << "2000" << "ms";
    QTest::newRow("60000, unit 2") << QVariant(60000) << 2 << "1" << "min";
    // 3e6 ms is 50 min; a float value reads the same as an integer.
    QTest::newRow("a float from the device") << QVariant(3e6f) << 2 << "50" << "min";
    QTest::newRow("a text from a file") << QVariant("60000") << 2 << "1" << "min";
    // Unit 7 has no item, so neither value nor unit text is shown.
    QTest::newRow("unknown unit") << QVariant(2000) << 7 << "" << "";
}

void tst_CommandEditor::editShowsDurations()
{
    QFETCH(QVariant, stored);
    QFETCH(int, unit);
    QFETCH(QString, shown);
    QFETCH(QString, unitText);
    window->commandList[2] =
        slotWith(Map{{"index", TRIGGER_DI1}, {"continueForSec", stored}, {"inputContinueUnit", unit}},
                 Map{{"index", ACTION_OUTPUT1}, {"delay", stored}}, Map{{"index", 0}}, Map{{"index", 0}},
                 Map{{"outputDelayUnit1", unit}});
    openEditor(2);
    QCOMPARE(ui()->continuedSec_lineedit->text(), shown);
    QCOMPARE(ui()->continueTime_cbx->currentText(), unitText);
    QCOMPARE(ui()->delayTimeSec1_lineedit->text(), shown);
    QCOMPARE(ui()->delayTimeSec1_cbx->currentText(), unitText);
}

void tst_CommandEditor::editLoadsTheSlot()
{
    // Row 4: its title and index.
    openEditor(3);
    QCOMPARE(ui()->settingEditTitle_label->text(), QString("Configuration for command NO.4"));
    // editCommandIndex is the slot index, one less than the number in the title.
    QCOMPARE(window->editCommandIndex, 3);
    // A free slot: first items, one row, empty pages.
    QCOMPARE(ui()->if_cbx->currentIndex(), 0);
    QVERIFY(!ui()->then2_cbx->isVisible());
    QVERIFY(!ui()->thenDel3_btn->isVisible());
    QVERIFY(ui()->thenAdd1_btn->isVisible());
    for (QStackedWidget *stack : {ui()->if_stackedWidget, ui()->then1_stackedWidget, ui()->then2_stackedWidget,
                                  ui()->then3_stackedWidget})
        QCOMPARE(stack->currentIndex(), 0);

    // A lock-out of 30000, a high-level input without duration, three actions.
    const Map input{{"index", TRIGGER_DI1}, {"inputLevel", 3}, {"continueForSec", 0}, {"setLockTime", 30000},
                    {"locktimeUnit", 0}};
    // Delay 5000 ms in unit 0 shows as 5; duration 120000 ms in unit 2 shows as 2 min.
    window->commandList[1] =
        slotWith(input, Map{{"index", ACTION_OUTPUT2}, {"level", 1}, {"delay", 5000}, {"duration", 120000}},
                 Map{{"index", ACTION_OUTPUT1}, {"level", 2}}, Map{{"index", ACTION_CUSTOM_MESSAGE}, {"ussd", "Hi 1"}},
                 Map{{"outputDelayUnit2", 0}, {"durationUnit2", 2}});
    openEditor(1);
    QCOMPARE(ui()->if_cbx->currentData().toInt(), int(TRIGGER_DI1));
    QCOMPARE(ui()->inputLevel_cbx->currentData().toInt(), 3);
    QVERIFY(!ui()->continuedSec_frame->isVisible());
    QVERIFY(ui()->setLockouTime_cb->isChecked());
    QVERIFY(ui()->locktime_frame->isVisible());
    QCOMPARE(ui()->lockouttime_lineedit->text(), QString("30"));
    QCOMPARE(ui()->then1_cbx->currentData().toInt(), int(ACTION_OUTPUT2));
    QCOMPARE(ui()->level1_cbx->currentIndex(), 1);
    QCOMPARE(ui()->delayTimeSec1_lineedit->text(), QString("5"));
    QCOMPARE(ui()->durationSec1_lineedit->text(), QString("2"));
    QCOMPARE(ui()->durationSec1_cbx->currentText(), QString("min"));
    QVERIFY(ui()->then2_cbx->isVisible());
    QCOMPARE(ui()->level2_cbx->currentIndex(), 2);
    QVERIFY(ui()->then3_cbx->isVisible());
    QCOMPARE(ui()->thenContent3_textedit->toPlainText(), QString("Hi 1"));
    const QString firstText = rowText(1);

    // The same slot from a command file (every value a text) opens the same way.
    const auto snapshot = [this] {
        return QStringList{ui()->inputLevel_cbx->currentText(), ui()->lockouttime_lineedit->text(),
                           ui()->then1_cbx->currentText(), ui()->level1_cbx->currentText(),
                           ui()->delayTimeSec1_lineedit->text(), ui()->durationSec1_lineedit->text(),
                           ui()->durationSec1_cbx->currentText(), ui()->then2_cbx->currentText(),
                           ui()->then3_cbx->currentText(), ui()->thenContent3_textedit->toPlainText()};
    };
    const QStringList numbers = snapshot();
    // The same slot with every value a string: the codes 3, 5, 4 and 2 stand for input 1, output
    // 2, output 1 and the custom message.
    window->commandList[1] = slotWith(
        Map{{"index", "3"}, {"inputLevel", "3"}, {"continueForSec", "0"}, {"setLockTime", "30000"}, {"locktimeUnit", "0"}},
        Map{{"index", "5"}, {"level", "1"}, {"delay", "5000"}, {"duration", "120000"}},
        Map{{"index", "4"}, {"level", "2"}}, Map{{"index", "2"}, {"ussd", "Hi 1"}},
        Map{{"outputDelayUnit2", "0"}, {"durationUnit2", "2"}});
    openEditor(1);
    QCOMPARE(snapshot(), numbers);
    QCOMPARE(rowText(1), firstText);

    // A time trigger: "07:45" is 07:45:00; a value without ":" leaves the time alone.
    window->commandList[4] = slotWith(Map{{"index", TRIGGER_TIME}, {"timeisDay", 2}, {"timeisTime", "07:45"}},
                                      Map{{"index", ACTION_ALARM}});
    openEditor(4);
    QCOMPARE(ui()->timeisTime_tde->time(), QTime(7, 45, 0));
    QCOMPARE(ui()->timeisDay_cbx->currentIndex(), 2);
    // "0930" has no colon, so the time keeps 07:45 from the previous opening.
    window->commandList[4] = slotWith(Map{{"index", TRIGGER_TIME}, {"timeisTime", "0930"}},
                                      Map{{"index", ACTION_ALARM}});
    openEditor(4);
    QCOMPARE(ui()->timeisTime_tde->time(), QTime(7, 45, 0));

    // An action the list lacks leaves no current action and the row's fields alone.
    window->outputVariant = OUTPUT_VARIANT_ONE;
    window->initThenCbx();
    window->commandList[5] = slotWith(Map{{"index", TRIGGER_WEAK_SIGNAL}},
                                      Map{{"index", ACTION_OUTPUT2}, {"delay", 9000}});
    openEditor(5);
    QCOMPARE(ui()->then1_cbx->currentIndex(), -1);
    // The stored 9000 ms delay is not loaded; the field keeps the reset value "0".
    QCOMPARE(ui()->delayTimeSec1_lineedit->text(), QString("0"));
}

void tst_CommandEditor::deleteAsksAndClears()
{
    auto fill = [this](int row) {
        window->commandList[row] = slotWith(Map{{"index", TRIGGER_WEAK_SIGNAL}}, Map{{"index", ACTION_ALARM}});
        window->commandModel->setData(window->commandModel->index(row, 1), "If the signal is weak");
    };
    fill(4);
    fill(5);
    {
        QSettings settings(window->configPath, QSettings::IniFormat);
        // Turns the confirmation on for deletions, so the first delete asks.
        settings.setValue("CloseTipAgain/deleteCommand", true);
    }
    QStringList asked;
    bool confirm = false;
    // Answers each question, cancelling until confirm is set, and then also ticks the box that
    // stops further questions.
    DialogAutoAnswer<Message> answer([&](Message *m) {
        asked << DialogAnswer::labelText(m, "messageTips");
        if (confirm)
            widget<QCheckBox>(m, "displayAgain_cb")->setChecked(true);
        DialogAnswer::clickVisible(m, {confirm ? "question_okBtn" : "question_cancelBtn"});
    });
    const Map before = window->commandList.at(4).toMap();
    clickDelete(4);
    QCOMPARE(asked, QStringList{"Do you really want to delete this command?"});
    // Cancel leaves the slot and its row untouched.
    QCOMPARE(window->commandList.at(4).toMap(), before);
    QCOMPARE(rowText(4), QString("If the signal is weak"));

    confirm = true;
    clickDelete(4);
    QCOMPARE(asked.size(), 2);
    // A deleted slot keeps only saveToDev, its text is cleared and its ID column keeps 5, the row
    // plus one.
    QCOMPARE(window->commandList.at(4).toMap(), (Map{{"saveToDev", true}}));
    QCOMPARE(rowText(4), QString());
    QCOMPARE(window->commandModel->index(4, 0).data().toInt(), 5);

    // Not asked again; an empty row does nothing; clicks on ID and text neither.
    clickDelete(5);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(window->commandList.at(5).toMap(), (Map{{"saveToDev", true}}));
    const QVariantList slotsBefore = window->commandList;
    // Slot 6 is empty, so its Delete changes nothing and asks nothing.
    clickDelete(6);
    emit ui()->tableView->clicked(window->commandModel->index(1, 0));
    emit ui()->tableView->clicked(window->commandModel->index(1, 1));
    QCOMPARE(window->commandList, slotsBefore);
    QCOMPARE(asked.size(), 2);
    // The deleted slot opens as an empty editor.
    openEditor(4);
    QCOMPARE(ui()->if_cbx->currentIndex(), 0);
    QVERIFY(!ui()->then2_cbx->isVisible());
}

void tst_CommandEditor::deviceChangeResetsTheEditor()
{
    // Values the device change must clear, set before the reset.
    window->osh1 = "30";
    window->outputVariant = OUTPUT_VARIANT_TWO;
    ui()->aboveMa_lineedit->setText("5");
    ui()->continuedSecMudbus_lineedit->setText("9");
    ui()->continueTimeAnalog_cbx->setCurrentIndex(2);
    openEditor(6);
    // A removed item shows the action list is rebuilt in full by the reset.
    window->ui->then1_cbx->removeItem(1);
    window->resetDeviceLayout();
    // The reset returns the editor to slot 0, clears the device values and sets the fields to
    // their defaults.
    QCOMPARE(window->editCommandIndex, 0);
    QVERIFY(window->osh1.isEmpty());
    QCOMPARE(window->outputVariant, int(OUTPUT_VARIANT_NONE));
    QCOMPARE(ui()->aboveMa_lineedit->text(), QString());
    QCOMPARE(ui()->continuedSecMudbus_lineedit->text(), QString("0"));
    QCOMPARE(ui()->continueTimeAnalog_cbx->currentIndex(), 0);
    QCOMPARE(codes(ui()->then1_cbx), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(codes(ui()->mudbusStatus_cbx), (QList<int>{0, 1, 2, 3, 4}));
    // Two outputs were set before the reset, yet row 2 offers four level items after it.
    QCOMPARE(ui()->level2_cbx->count(), 4);
}

QTEST_MAIN(tst_CommandEditor)
#include "tst_command_editor.moc"
