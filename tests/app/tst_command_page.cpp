/*
 * Tests the command page of the zelkTool window by calling its table builder, read handler and
 * save path directly, then checking the model, the slot list commandList and the requests the
 * window emits. Every test starts from openWindow followed by initCommandTable, so the table has
 * eight rows and eight empty slot maps, and cleanup closes the window. Reads enter through
 * receive, which runs onRecvDeviceCommand synchronously. Writes are captured by sentList, which
 * clicks the save button and spies on accessDevice. Unit choices live in the INI config under
 * groups named TimeCbx plus the slot number, written by setUnits or saveCommandUnits and used when
 * a read arrives.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ConfigParserRead.h"
#include "EmptyDelegate.h"
#include "PictureDelegate.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "commands/CommandCodes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

using Map = QVariantMap;

namespace {

// An empty map, used as the expected value of a then entry that holds no action.
const Map none;

// Builds one rule map with the trigger under "if_cbx" and up to three actions under the then keys;
// actions not given default to empty maps.
Map rule(const Map &trigger, const Map &first = Map(), const Map &second = Map(), const Map &third = Map())
{
    return Map{{"if_cbx", trigger}, {"then1_cbx", first}, {"then2_cbx", second}, {"then3_cbx", third}};
}

// Eight rules whose trigger index is 0, which the page treats as empty slots; tests overwrite a
// single entry to exercise one slot.
QVariantList emptyRules()
{
    QVariantList rules;
    for (int n = 0; n < 8; ++n)
        rules << rule(Map{{"index", 0}});
    return rules;
}

}

// The command page of the window: the table and its sentences, the slots behind it, the
// unit memory the editor's save writes, and the two requests.
class tst_CommandPage : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tableAsBuilt();
    void anotherConnectionReplacesTheModel();
    void tableTexts_data();
    void tableTexts();
    void unitsOfTheEditorsSave();
    void modbusUnitsShowAgainAfterARead();
    void readMergesTheRememberedUnits();
    void durationsStayWholeMilliseconds();
    void readRequest();
    void writeAfterConnectionStart();
    void sideMenuOpensThePage();
    void anotherDeviceForgetsTheCommands();

private:
    // Fetched from the window on every call because initCommandTable replaces the model.
    QStandardItemModel *model() const { return window->commandModel; }
    // The sentence column is column 1; a row with no sentence yields an empty string.
    QString rowText(int row) const { return model()->index(row, 1).data(Qt::EditRole).toString(); }
    void receive(const QVariantList &read)
    {
        // DirectConnection runs the slot before invokeMethod returns, so checks can follow without
        // processing events; the QVERIFY fails if the slot name or argument type does not match.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "onRecvDeviceCommand", Qt::DirectConnection,
                                          Q_ARG(QVariantList, read)));
    }
    // The list that "Save the command to Device" sends.
    QVariantList sentList()
    {
        // Returns an empty list unless exactly one request was emitted and it was a command write;
        // the rules are the signal's second argument.
        QSignalSpy requests(window.get(), &zelkTool::accessDevice);
        widget<QPushButton>(window.get(), "saveToDevice_btn")->click();
        if (requests.size() != 1 || requests.first().at(0).toInt() != ACCESS_WRITE_COMMANDS)
            return {};
        return requests.first().at(1).toList();
    }
    void setUnits(int slot, const Map &units)
    {
        // Each key lands as "TimeCbxN/key", for example slot 0 with inputContinueUnit writes
        // TimeCbx0/inputContinueUnit.
        QSettings settings(dir->configFile(), QSettings::IniFormat);
        for (auto it = units.begin(); it != units.end(); ++it)
            settings.setValue(QStringLiteral("TimeCbx%1/").arg(slot) + it.key(), it.value());
    }
};

void tst_CommandPage::init()
{
    openWindow();
    // What each connection start does.
    window->initCommandTable();
}

void tst_CommandPage::cleanup()
{
    closeWindow();
}

// Checks the layout initCommandTable builds: four columns with fixed widths, rows 100 pixels high
// with the vertical header hidden, and IDs 1 to 8 centred.
void tst_CommandPage::tableAsBuilt()
{
    QTableView *view = widget<QTableView>(window.get(), "tableView");
    QCOMPARE(view->model(), model());
    QCOMPARE(model()->rowCount(), 8);
    QCOMPARE(model()->columnCount(), 4);
    // Header texts are compared exactly, spelling included.
    const QStringList headers{"ID", "Configuaration", "Edit", "Delete"};
    const int widths[] = {90, 640, 66, 66};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(model()->headerData(column, Qt::Horizontal).toString(), headers.at(column));
        QCOMPARE(view->columnWidth(column), widths[column]);
    }
    QCOMPARE(view->verticalHeader()->defaultSectionSize(), 100);
    QVERIFY(view->verticalHeader()->isHidden());
    for (int row = 0; row < 8; ++row) {
        const QModelIndex id = model()->index(row, 0);
        QCOMPARE(id.data(Qt::EditRole), QVariant(row + 1));
        QCOMPARE(id.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(rowText(row), QString());
    }
    // Both text columns use EmptyDelegate, and the edit and delete columns each get their own
    // PictureDelegate instance.
    QVERIFY(dynamic_cast<EmptyDelegate *>(view->itemDelegateForColumn(0)));
    QVERIFY(dynamic_cast<EmptyDelegate *>(view->itemDelegateForColumn(1)));
    QVERIFY(dynamic_cast<PictureDelegate *>(view->itemDelegateForColumn(2)));
    QVERIFY(dynamic_cast<PictureDelegate *>(view->itemDelegateForColumn(3)));
    QVERIFY(view->itemDelegateForColumn(2) != view->itemDelegateForColumn(3));
    // After the build, commandList holds eight empty maps, one per row.
    QCOMPARE(window->commandList, (QVariantList{Map(), Map(), Map(), Map(), Map(), Map(), Map(), Map()}));
}

// A second initCommandTable destroys the old model and both picture delegates; a QPointer turns
// null once its object is deleted, which is how the test proves the deletion.
void tst_CommandPage::anotherConnectionReplacesTheModel()
{
    QTableView *view = widget<QTableView>(window.get(), "tableView");
    QPointer<QStandardItemModel> oldModel = model();
    QPointer<QAbstractItemDelegate> oldEdit = view->itemDelegateForColumn(2);
    QPointer<QAbstractItemDelegate> oldDelete = view->itemDelegateForColumn(3);
    // One rule is read so that row 0 has text before the rebuild and the rebuild is seen to clear
    // it.
    receive(QVariantList{rule(Map{{"index", 2}}, Map{{"index", 3}})});
    QVERIFY(!rowText(0).isEmpty());
    window->initCommandTable();
    QVERIFY(oldModel.isNull());
    QVERIFY(oldEdit.isNull());
    QVERIFY(oldDelete.isNull());
    QCOMPARE(view->model(), model());
    QVERIFY(dynamic_cast<PictureDelegate *>(view->itemDelegateForColumn(2)));
    QCOMPARE(rowText(0), QString());
    QCOMPARE(window->commandList.size(), 8);
}

void tst_CommandPage::tableTexts_data()
{
    // Each row gives a list for configCommandTableview and the eight sentence texts expected
    // afterwards; rows start as "old N" so any row left alone can be recognised.
    QTest::addColumn<QVariantList>("list");
    QTest::addColumn<QStringList>("texts");
    const QStringList old{"old 0", "old 1", "old 2", "old 3", "old 4", "old 5", "old 6", "old 7"};
    const QString alarmOnInput = "If digital input1 goes active (rising edge-triggered),\nthen send an alarm ";
    const Map alarm{{"index", 3}};
    const Map rising{{"index", 3}, {"inputLevel", 0}};
    QTest::newRow("eight empty maps") << QVariantList{Map(), Map(), Map(), Map(), Map(), Map(), Map(), Map()}
                                      << QStringList{"", "", "", "", "", "", "", ""};
    // An empty list leaves every row unchanged.
    QTest::newRow("empty list") << QVariantList() << old;
    QVariantList five;
    for (int i = 0; i < 5; ++i)
        five << rule(rising, alarm);
    // Only as many rows as the list has entries are rewritten; here rows 5 to 7 keep their old
    // text.
    QTest::newRow("five entries change rows 0 to 4")
        << five << QStringList{alarmOnInput, alarmOnInput, alarmOnInput, alarmOnInput, alarmOnInput, "old 5", "old 6", "old 7"};
    QVariantList ten = five + five;
    QStringList eight;
    for (int row = 0; row < 8; ++row)
        eight << alarmOnInput;
    // Entries beyond the eighth are ignored.
    QTest::newRow("ten entries: eight rows") << ten << eight;
    // Entry 0 has no trigger and entry 1 has trigger code 0, and both blank their rows; code "3"
    // given as text is read as 3, while an empty-text code blanks its row; rows 4 to 7 have no
    // entry and keep their text.
    QTest::newRow("no if_cbx, code 0, code as text")
        << QVariantList{Map{{"then1_cbx", alarm}}, rule(Map{{"index", 0}}, alarm), rule(Map{{"index", "3"}}, alarm),
                        rule(Map{{"index", ""}}, alarm)}
        << QStringList{"", "", "If digital input1 goes active (rising edge-triggered),\nthen send an alarm ", "", "old 4",
                       "old 5", "old 6", "old 7"};
    // Times are given in milliseconds and shown in a unit: 5000 as 5s, 10000 as 10s, 90000 with
    // inputContinueAnalogUnit "2" as 1.5min, 30000 as 30s; the second rule has no action, so its
    // then part is blank.
    QTest::newRow("if inside a word, time and restart")
        << QVariantList{rule(Map{{"index", 8}}, Map{{"index", 4}, {"level", 1}, {"delay", 5000}, {"duration", 10000}},
                             Map{{"index", 1}}),
                        rule(Map{{"index", 9}, {"analogStatus", 2}, {"belowValue", "4"}, {"aboveValue", "20"},
                                 {"continueForSecAnalog", 90000}, {"inputContinueAnalogUnit", "2"},
                                 {"setLockTime", 30000}})}
        << QStringList{"If the device restarts  ,\nthen output1 will be de-activate  in 5s and it will last for 10s.\nand "
                       "send a status message",
                       "If the value of the analog1 within 4 to 20 for longer than 1.5min,\nthen  \nand it will not "
                       "allowed to trigger again until 30s has elapsed.",
                       "old 2", "old 3", "old 4", "old 5", "old 6", "old 7"};
}

// Rows are preset to "old N" first; configCommandTableview must change only the sentence texts,
// leave the IDs and commandList as they were, and report Success.
void tst_CommandPage::tableTexts()
{
    QFETCH(QVariantList, list);
    QFETCH(QStringList, texts);
    for (int row = 0; row < 8; ++row)
        model()->setData(model()->index(row, 1), QStringLiteral("old %1").arg(row), Qt::EditRole);
    const QVariantList slotsBefore = window->commandList;
    window->configCommandTableview(list);
    for (int row = 0; row < 8; ++row) {
        QCOMPARE(rowText(row), texts.at(row));
        QCOMPARE(model()->index(row, 0).data(Qt::EditRole), QVariant(row + 1));
    }
    QCOMPARE(widget<QLabel>(window.get(), "actionStatus")->text(), QStringLiteral("Success"));
    QCOMPARE(window->commandList, slotsBefore);
}

// saveCommandUnits stores the current index of each unit combo box, as text, in group
// TimeCbx<slot>, overwriting matching keys and keeping unrelated ones.
void tst_CommandPage::unitsOfTheEditorsSave()
{
    Ui_zelkTool *ui = window->ui;
    {
        QSettings settings(dir->configFile(), QSettings::IniFormat);
        settings.setValue("TimeCbx3/outputDelayUnit1", 2);
        settings.setValue("TimeCbx3/unrelated", "kept");
    }
    // With then1 an alarm and then3 output2, the expected group shows delayTimeSec3 and
    // durationSec3 as the output-2 units, while the output-1 units read 0 even though
    // delayTimeSec1 is at index 1.
    ui->then1_cbx->setCurrentIndex(ui->then1_cbx->findData(ACTION_ALARM));
    ui->then3_cbx->setCurrentIndex(ui->then3_cbx->findData(ACTION_OUTPUT2));
    ui->delayTimeSec1_cbx->setCurrentIndex(1);
    ui->delayTimeSec3_cbx->setCurrentIndex(2);
    ui->durationSec3_cbx->setCurrentIndex(1);
    ui->continueTime_cbx->setCurrentIndex(1);
    ui->setLockoutTimeAnalog_cbx->setCurrentIndex(2);
    ui->continueTimeMudbus_cbx->setCurrentIndex(2);
    ui->setLockoutTimeMudbus_cbx->setCurrentIndex(1);
    window->saveCommandUnits(3);
    QCOMPARE(configParserGroup(dir->configFile(), "TimeCbx3"),
             (Map{{"inputContinueUnit", "1"}, {"locktimeUnit", "0"}, {"inputContinueAnalogUnit", "0"},
                  {"locktimeAnalogUnit", "2"}, {"inputContinueMudbusUnit", "2"}, {"locktimeMudbusUnit", "1"},
                  {"outputDelayUnit1", "0"}, {"durationUnit1", "0"}, {"outputDelayUnit2", "2"}, {"durationUnit2", "1"},
                  {"unrelated", "kept"}}));
    // Nothing is written for any other slot.
    QCOMPARE(configParserGroup(dir->configFile(), "TimeCbx2"), Map());
}

// The channel text "level(4)" comes from the item whose data "4" matches mudbusChannelStatus 4;
// the saved modbus unit index 2 shows 180000 ms as 3min.
void tst_CommandPage::modbusUnitsShowAgainAfterARead()
{
    Ui_zelkTool *ui = window->ui;
    ui->mudbusChannelStatus_cbx->addItem("level(4)", "4");
    ui->continueTimeMudbus_cbx->setCurrentIndex(2);
    ui->setLockoutTimeMudbus_cbx->setCurrentIndex(2);
    window->saveCommandUnits(5);
    QVariantList read = emptyRules();
    read[5] = rule(Map{{"index", 11}, {"mudbusChannelStatus", 4}, {"mudbusStatus", 3}, {"belowValue", "1.50"},
                       {"continueForSecMudbus", 180000u}, {"setLockTime", 0}},
                   Map{{"index", 3}});
    receive(read);
    QCOMPARE(rowText(5), QStringLiteral("If the value of level(4) is below 1.50 continuing for 3min,\nthen send an alarm "));
}

// Slot 0 remembers only two units, slots 1 and 6 remember a full set, and the other slots have no
// group; the same times then read differently per slot.
void tst_CommandPage::readMergesTheRememberedUnits()
{
    setUnits(0, Map{{"inputContinueUnit", 2}, {"durationUnit1", 1}});
    for (int slot : {1, 6})
        setUnits(slot, Map{{"inputContinueUnit", 0}, {"locktimeUnit", 1}, {"inputContinueAnalogUnit", 2},
                           {"locktimeAnalogUnit", 0}, {"inputContinueMudbusUnit", 1}, {"locktimeMudbusUnit", 2},
                           {"outputDelayUnit1", 0}, {"durationUnit1", 1}, {"outputDelayUnit2", 2}, {"durationUnit2", 0}});
    QVariantList read;
    for (int n = 1; n <= 8; ++n)
        read << (n == 2 || n == 7
                     ? rule(Map{{"index", 0}})
                     : rule(Map{{"index", 3}, {"inputLevel", 1}, {"continueForSec", 120000u}, {"setLockTime", 0}},
                            Map{{"index", 4}, {"level", 0}, {"delay", 0u}, {"duration", 2500u}, {"high", 0u}, {"low", 0},
                                {"durationWF", 0}}));
    // The waiting window is shown first so the test can check that the read hides it.
    window->onWaitingVisible(true);
    receive(read);
    QVERIFY(!window->waitingWnd->isVisible());
    QCOMPARE(widget<QLabel>(window.get(), "actionStatus")->text(), QStringLiteral("Success"));
    // Slot 0 uses inputContinueUnit 2, so 120000 ms reads 2min, and durationUnit1 1, so 2500 reads
    // 2500ms; row 2 has no group and shows 120s and 2.5s.
    QCOMPARE(rowText(0), QStringLiteral("If digital input1 goes inactive (falling edge-triggered) and remaining inactive "
                                        "for longer than 2min,\nthen output1 will be activate and it will last for 2500ms "));
    QCOMPARE(rowText(2), QStringLiteral("If digital input1 goes inactive (falling edge-triggered) and remaining inactive "
                                        "for longer than 120s,\nthen output1 will be activate and it will last for 2.5s "));
    QCOMPARE(rowText(1), QString());
    QCOMPARE(rowText(6), QString());

    // Slots read with trigger code 0 still get the remembered units as text on the trigger map and
    // the output units under "outputmap", while their then maps stay empty.
    const Map units{{"inputContinueUnit", "0"}, {"locktimeUnit", "1"}, {"inputContinueAnalogUnit", "2"},
                    {"locktimeAnalogUnit", "0"}, {"inputContinueMudbusUnit", "1"}, {"locktimeMudbusUnit", "2"}};
    Map emptyTrigger = units;
    emptyTrigger.insert("index", 0);
    const Map expectedEmpty{{"if_cbx", emptyTrigger}, {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none},
                            {"outputmap", Map{{"outputDelayUnit1", "0"}, {"durationUnit1", "1"},
                                              {"outputDelayUnit2", "2"}, {"durationUnit2", "0"}}}};
    QCOMPARE(window->commandList.at(1).toMap(), expectedEmpty);
    QCOMPARE(window->commandList.at(6).toMap(), expectedEmpty);
    // Group "TimeCbx3" is missing: every unit is the empty text.
    const Map slot3 = window->commandList.at(3).toMap();
    for (const char *key : {"inputContinueUnit", "locktimeUnit", "inputContinueAnalogUnit", "locktimeAnalogUnit",
                            "inputContinueMudbusUnit", "locktimeMudbusUnit"})
        QCOMPARE(slot3.value("if_cbx").toMap().value(key), QVariant(QString()));
    // The output units of a slot without a group are empty texts too.
    QCOMPARE(slot3.value("outputmap").toMap(), (Map{{"outputDelayUnit1", ""}, {"durationUnit1", ""},
                                                    {"outputDelayUnit2", ""}, {"durationUnit2", ""}}));
    // No slot carries a saveToDev mark after a read.
    for (const QVariant &slot : window->commandList)
        QVERIFY(!slot.toMap().contains("saveToDev"));

    // A write right after the read marks nothing.
    const QVariantList sent = sentList();
    // The write still sends all eight slots, each with saveToDev false.
    QCOMPARE(sent.size(), 8);
    for (const QVariant &slot : sent)
        QCOMPARE(slot.toMap().value("saveToDev"), QVariant(false));
}

// 20000001 ms is not a whole number of seconds, so with unit 1 it stays in ms; 3000000 with
// durationUnit1 2 reads 50min, and the lock time, with no unit stored, reads 3000s.
void tst_CommandPage::durationsStayWholeMilliseconds()
{
    setUnits(4, Map{{"outputDelayUnit1", 1}, {"durationUnit1", 2}, {"inputContinueUnit", 1}});
    QVariantList read = emptyRules();
    read[4] = rule(Map{{"index", 3}, {"inputLevel", 0}, {"continueForSec", 20000001u}, {"setLockTime", 3000000u}},
                   Map{{"index", 4}, {"level", 0}, {"delay", 20000001u}, {"duration", 3000000u}});
    receive(read);
    QCOMPARE(rowText(4), QStringLiteral("If digital input1 goes active (rising edge-triggered) and remaining active for "
                                        "longer than 20000001ms,\nthen output1 will be activate  in 20000001ms and it "
                                        "will last for 50min \nand it will not allowed to trigger again until 3000s has "
                                        "elapsed."));
    const QVariantList sent = sentList();
    QCOMPARE(sent.size(), 8);
    const Map command = sent.at(4).toMap();
    // The values sent back must not have become float or double on the way through the units, so
    // they still equal the read milliseconds.
    for (const QVariant &value : {command.value("if_cbx").toMap().value("continueForSec"),
                                  command.value("then1_cbx").toMap().value("delay")}) {
        QVERIFY(value.userType() != QMetaType::Float && value.userType() != QMetaType::Double);
        QCOMPARE(value.toLongLong(), 20000001);
    }
    const QVariant duration = command.value("then1_cbx").toMap().value("duration");
    QVERIFY(duration.userType() != QMetaType::Float && duration.userType() != QMetaType::Double);
    QCOMPARE(duration.toString(), QStringLiteral("3000000"));
}

// The read button emits one ACCESS_READ_COMMANDS request with an empty list and shows the waiting
// window.
void tst_CommandPage::readRequest()
{
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    widget<QPushButton>(window.get(), "readFromDevice_btn")->click();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().at(0).toInt(), int(ACCESS_READ_COMMANDS));
    QCOMPARE(requests.first().at(1).toList(), QVariantList());
    QVERIFY(window->waitingWnd->isVisible());
}

// Before sending, every slot is completed to the same seven keys: five maps, saveToDev as a bool
// and isOnlyKqp false.
void tst_CommandPage::writeAfterConnectionStart()
{
    window->commandList[2] = Map{{"saveToDev", true}};
    // A "1" text counts as a true mark, an isOnlyKqp of true is reset to false, and the then1
    // content is kept as given.
    window->commandList[5] = Map{{"saveToDev", "1"}, {"isOnlyKqp", true},
                                 {"if_cbx", Map{{"index", 2}}}, {"then1_cbx", Map{{"index", 3}}}};
    const QVariantList sent = sentList();
    QVERIFY(window->waitingWnd->isVisible());
    QCOMPARE(sent.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Map slot = sent.at(i).toMap();
        QCOMPARE(slot.keys(), (QStringList{"if_cbx", "isOnlyKqp", "outputmap", "saveToDev", "then1_cbx", "then2_cbx",
                                           "then3_cbx"}));
        for (const char *key : {"if_cbx", "then1_cbx", "then2_cbx", "then3_cbx", "outputmap"})
            QCOMPARE(slot.value(key).userType(), int(QMetaType::QVariantMap));
        QCOMPARE(slot.value("saveToDev").userType(), int(QMetaType::Bool));
        QCOMPARE(slot.value("saveToDev").toBool(), i == 2 || i == 5);
        QCOMPARE(slot.value("isOnlyKqp"), QVariant(false));
    }
    QCOMPARE(sent.at(5).toMap().value("then1_cbx").toMap(), (Map{{"index", 3}}));
    // The completion stays in the slots.
    QCOMPARE(window->commandList, sent);
}

// setting_btn selects stacked page 6 and gives setting_frame the highlight background, while
// status_frame keeps only the plain style.
void tst_CommandPage::sideMenuOpensThePage()
{
    widget<QPushButton>(window.get(), "setting_btn")->click();
    QCOMPARE(widget<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 6);
    QCOMPARE(window->ui->setting_frame->styleSheet(),
             QStringLiteral("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
    QCOMPARE(window->ui->status_frame->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);border:0px;"));
}

// resetDeviceLayout clears the sentences and the slot maps but keeps the row IDs.
void tst_CommandPage::anotherDeviceForgetsTheCommands()
{
    QVariantList read = emptyRules();
    read[0] = rule(Map{{"index", 2}}, Map{{"index", 3}});
    receive(read);
    QVERIFY(!rowText(0).isEmpty());
    window->resetDeviceLayout();
    QCOMPARE(rowText(0), QString());
    QCOMPARE(model()->index(0, 0).data(Qt::EditRole), QVariant(1));
    QCOMPARE(window->commandList, (QVariantList{Map(), Map(), Map(), Map(), Map(), Map(), Map(), Map()}));
}

QTEST_MAIN(tst_CommandPage)
#include "tst_command_page.moc"
