/*
 * Tests the command editor's rules as plain functions, each against a data table. initTestCase
 * fixes the time zone before any case runs, because the time hint depends on it. Slots are
 * modelled as QVariantMaps, with the trigger under "if_cbx", the three actions under "then1_cbx"
 * to "then3_cbx" and the output units under "outputmap". storedMaps follows the save path, from a
 * CommandEditorState through CommandEditorMapBuilder::build to the per-part maps and then command
 * to one slot map. loaderValues follows the reverse path: CommandEditorLoader::load reads such a
 * slot back into numbers and unit indexes, whether its values are texts or numbers.
 */
#include "commands/CommandCodes.h"
#include "commands/CommandEditorLoad.h"
#include "commands/CommandEditorMaps.h"
#include "commands/CommandEditorRules.h"

#include <QtTest>

#include <ctime>

using Map = QVariantMap;
using namespace CommandEditorRules;

// Registers the editor state and the channel row list so that they can be QTest data columns.
Q_DECLARE_METATYPE(CommandEditorState)
Q_DECLARE_METATYPE(QList<CommandEditorRules::ChannelRow>)

namespace {

// The trigger map of a slot with no trigger, index 0, the same map slotsWith pads with.
Map none()
{
    return Map{{"index", 0}};
}

// A shown time field made of its text, the factor that turns that text into milliseconds, and its
// unit's combo index; for example, "5" with 60000 is stored as 300000.
CommandEditorState::Time shownTime(const QString &text, int factor, int unitIndex)
{
    return {true, text, factor, unitIndex};
}

// Builds a full list of COMMAND_SLOT_COUNT slots, with the given triggers first, each under
// "if_cbx", and the remaining slots padded with trigger 0; a longer list is not cut.
QVariantList slotsWith(const QList<Map> &triggers)
{
    QVariantList list;
    for (const Map &trigger : triggers)
        list << Map{{"if_cbx", trigger}};
    while (list.size() < COMMAND_SLOT_COUNT)
        list << Map{{"if_cbx", Map{{"index", 0}}}};
    return list;
}

}

// The editor's rules without a window: the message filter, the checks of a save, the maps
// it stores, the loader's value mapping, the time hint and the channel conditions.
class tst_CommandEditorRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filterMessage_data();
    void filterMessage();
    void unitBounds_data();
    void unitBounds();
    void analogChecks_data();
    void analogChecks();
    void duplicateTrigger_data();
    void duplicateTrigger();
    void repeatedActions_data();
    void repeatedActions();
    void timeHint_data();
    void timeHint();
    void channelConditions_data();
    void channelConditions();
    void storedMaps_data();
    void storedMaps();
    void restartOnRestart();
    void loaderValues_data();
    void loaderValues();
};

void tst_CommandEditorRules::initTestCase()
{
    // The time hint converts to the computer's zone: fix it at UTC+8.
    qputenv("TZ", "CST-8");
    // tzset makes the C library reread TZ, which it may already have read; the POSIX zone "CST-8"
    // is 8 hours ahead of UTC.
    tzset();
}

// Each case is the text and the cursor after an edit, and the text and cursor expected after
// filtering. Letters, digits, the space and , - ! . # * are kept, while @, line breaks, tabs and
// accented letters are dropped. In the shown cases the cursor ends where the first dropped
// character stood, so "abx@y" with the cursor at 5 gives "abxy" with the cursor at 3. Text over 60
// characters loses the part that was just added; with the cursor at 0 the text is cut at its end.
void tst_CommandEditorRules::filterMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");

    const QString fiftyFive(55, QLatin1Char('a'));
    const QString sixty(60, QLatin1Char('b'));
    QTest::newRow("allowed set kept") << "Az09 ,-!.#*" << 11 << "Az09 ,-!.#*" << 11;
    QTest::newRow("at sign typed in the middle") << "ab@cd" << 3 << "abcd" << 2;
    QTest::newRow("enter") << "ab\ncd" << 3 << "abcd" << 2;
    QTest::newRow("tab") << "ab\t" << 3 << "ab" << 2;
    QTest::newRow("accented letter") << QString::fromUtf8("caf\xc3\xa9") << 4 << "caf" << 3;
    QTest::newRow("pasted letter, at sign, letter") << "abx@y" << 5 << "abxy" << 3;
    QTest::newRow("only before the cursor") << "a@b@" << 2 << "ab@" << 1;
    QTest::newRow("61st character typed in the middle")
        << sixty.left(10) + "Z" + sixty.mid(10) << 11 << sixty << 10;
    QTest::newRow("10 pasted at 20 into 55")
        << fiftyFive.left(20) + "0123456789" + fiftyFive.mid(20) << 30
        << fiftyFive.left(20) + "01234" + fiftyFive.mid(20) << 25;
    QTest::newRow("put in by code, too long") << QString(70, QLatin1Char('c')) << 0 << QString(60, QLatin1Char('c')) << 0;
}

void tst_CommandEditorRules::filterMessage()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    const FilteredMessage filtered = CommandEditorRules::filterMessage(text, cursor);
    QCOMPARE(filtered.text, expected);
    QCOMPARE(filtered.cursor, expectedCursor);
    // changed must be true exactly when characters were dropped.
    QCOMPARE(filtered.changed, text != expected);
}

// The bound is one day in each unit: 86400 s, 1440 min or 86400000 ms. An empty text counts as 0,
// and any other unit, or none, has no bound.
void tst_CommandEditorRules::unitBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("exceeds");
    QTest::newRow("86400 s") << "86400" << "s" << false;
    QTest::newRow("86401 s") << "86401" << "s" << true;
    QTest::newRow("1440 min") << "1440" << "min" << false;
    QTest::newRow("1441 min") << "1441" << "min" << true;
    QTest::newRow("86400000 ms") << "86400000" << "ms" << false;
    QTest::newRow("86400001 ms") << "86400001" << "ms" << true;
    QTest::newRow("empty reads 0") << "" << "s" << false;
    QTest::newRow("unknown unit") << "99999999" << "h" << false;
    QTest::newRow("no unit") << "99999999" << "" << false;
}

void tst_CommandEditorRules::unitBounds()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(bool, exceeds);
    QCOMPARE(exceedsUnitBound(text, unit), exceeds);
}

// With both limits empty, 4 and 20 pass and 3.9 and 20.1 are refused. With osh 0 and osl 5,
// neither 0 nor 5 passes. A within pair must rise strictly and must not start below the lower
// limit, so 10 10, 12 10 and 3 10 are all refused. Analog 2 with limits 100 and 50 takes 60 and
// refuses 40.
void tst_CommandEditorRules::analogChecks_data()
{
    QTest::addColumn<int>("trigger");
    QTest::addColumn<QString>("osh");
    QTest::addColumn<QString>("osl");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("within1");
    QTest::addColumn<QString>("within2");
    QTest::addColumn<int>("fault");
    const int none = int(AnalogFault::None), above = int(AnalogFault::Above), within = int(AnalogFault::Within);
    QTest::newRow("empty limits: 4 passes") << int(TRIGGER_ANALOG1) << "" << "" << 0 << "4" << "" << "" << none;
    QTest::newRow("empty limits: 20 passes") << int(TRIGGER_ANALOG1) << "" << "" << 1 << "20" << "" << "" << none;
    QTest::newRow("empty limits: 3.9 refused") << int(TRIGGER_ANALOG1) << "" << "" << 0 << "3.9" << "" << "" << above;
    QTest::newRow("empty limits: 20.1 refused") << int(TRIGGER_ANALOG1) << "" << "" << 1 << "20.1" << "" << "" << above;
    QTest::newRow("0 and 5: nothing passes, 0") << int(TRIGGER_ANALOG1) << "0" << "5" << 0 << "0" << "" << "" << above;
    QTest::newRow("0 and 5: nothing passes, 5") << int(TRIGGER_ANALOG1) << "0" << "5" << 1 << "5" << "" << "" << above;
    QTest::newRow("within 10 10 refused") << int(TRIGGER_ANALOG1) << "" << "" << 2 << "" << "10" << "10" << within;
    QTest::newRow("within 10 12 passes") << int(TRIGGER_ANALOG1) << "" << "" << 2 << "" << "10" << "12" << none;
    QTest::newRow("within falling refused") << int(TRIGGER_ANALOG1) << "" << "" << 2 << "" << "12" << "10" << within;
    QTest::newRow("within below the limit") << int(TRIGGER_ANALOG1) << "" << "" << 2 << "" << "3" << "10" << within;
    QTest::newRow("analog 2 uses its own limits") << int(TRIGGER_ANALOG2) << "100" << "50" << 0 << "60" << "" << "" << none;
    QTest::newRow("analog 2 limits refuse 40") << int(TRIGGER_ANALOG2) << "100" << "50" << 0 << "40" << "" << "" << above;
}

void tst_CommandEditorRules::analogChecks()
{
    QFETCH(int, trigger);
    QFETCH(QString, osh);
    QFETCH(QString, osl);
    QFETCH(int, status);
    QFETCH(QString, above);
    QFETCH(QString, within1);
    QFETCH(QString, within2);
    QFETCH(int, fault);
    // Analog 1 reads the first pair, analog 2 the second; the other pair is a decoy.
    const AnalogLimits limits = trigger == TRIGGER_ANALOG1 ? analogLimits(trigger, osh, osl, "1", "1")
                                                           : analogLimits(trigger, "1", "1", osh, osl);
    QCOMPARE(int(analogFault(status, above, within1, within2, limits)), fault);
}

// slotMaps is the whole slot list, and edited is the slot being saved, which the search skips;
// trigger and level are what that slot would store. Weak signal and restart may appear in one slot
// only. Digital inputs clash only on the same level, and a missing level counts as rising.
// Different triggers never clash, and codes given as texts compare as numbers.
void tst_CommandEditorRules::duplicateTrigger_data()
{
    QTest::addColumn<QVariantList>("slotMaps");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("duplicate");
    const Map weak{{"index", TRIGGER_WEAK_SIGNAL}};
    const Map di1Rising{{"index", TRIGGER_DI1}, {"inputLevel", INPUT_LEVEL_RISING}};
    QTest::newRow("weak signal elsewhere") << slotsWith({none(), weak}) << 0 << int(TRIGGER_WEAK_SIGNAL) << 0 << true;
    QTest::newRow("own slot skipped") << slotsWith({none(), weak}) << 1 << int(TRIGGER_WEAK_SIGNAL) << 0 << false;
    QTest::newRow("restart elsewhere")
        << slotsWith({Map{{"index", TRIGGER_RESTART}}}) << 4 << int(TRIGGER_RESTART) << 0 << true;
    QTest::newRow("DI1 other level") << slotsWith({di1Rising}) << 2 << int(TRIGGER_DI1) << int(INPUT_LEVEL_FALLING)
                                     << false;
    QTest::newRow("DI1 same level") << slotsWith({di1Rising}) << 2 << int(TRIGGER_DI1) << int(INPUT_LEVEL_RISING)
                                    << true;
    QTest::newRow("no inputLevel counts as rising")
        << slotsWith({Map{{"index", TRIGGER_DI2}}}) << 2 << int(TRIGGER_DI2) << int(INPUT_LEVEL_RISING) << true;
    QTest::newRow("DI1 against DI1 or DI2") << slotsWith({di1Rising}) << 2 << int(TRIGGER_DI1_OR_DI2) << 0 << false;
    QTest::newRow("codes as texts from a file")
        << slotsWith({Map{{"index", "6"}, {"inputLevel", "3"}}}) << 2 << int(TRIGGER_DI1_AND_DI2) << 3 << true;
    // Two slots already hold each of these triggers, yet slot 5 may still take it; addRow puts the
    // code into the row name.
    for (int trigger : {TRIGGER_TIME, TRIGGER_MESSAGE, TRIGGER_ANALOG1, TRIGGER_CHANNEL, TRIGGER_COUNTER1})
        QTest::addRow("trigger %d never clashes", trigger)
            << slotsWith({Map{{"index", trigger}}, Map{{"index", trigger}}}) << 5 << trigger << 0 << false;
    QTest::newRow("a slot without a trigger map") << QVariantList{Map{{"saveToDev", true}}} << 3 << int(TRIGGER_DI1) << 0
                                                  << false;
}

void tst_CommandEditorRules::duplicateTrigger()
{
    QFETCH(QVariantList, slotMaps);
    QFETCH(int, edited);
    QFETCH(int, trigger);
    QFETCH(int, level);
    QFETCH(bool, duplicate);
    QCOMPARE(isDuplicateTrigger(slotMaps, edited, trigger, level), duplicate);
}

// Three action codes, one per row. Code 0 marks an empty row and never counts as a repeat, while
// any other code in two rows does.
void tst_CommandEditorRules::repeatedActions_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<bool>("repeats");
    QTest::newRow("output 1 in rows 1 and 3") << 4 << 0 << 4 << true;
    QTest::newRow("rows 2 and 3") << 1 << 5 << 5 << true;
    QTest::newRow("rows 1 and 2") << 3 << 3 << 0 << true;
    QTest::newRow("two empty rows") << 4 << 0 << 0 << false;
    QTest::newRow("all different") << 1 << 4 << 5 << false;
}

void tst_CommandEditorRules::repeatedActions()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, third);
    QFETCH(bool, repeats);
    QCOMPARE(actionsRepeat(first, second, third), repeats);
}

// utc is the stored time and day its combo index: 0 is Every Day, 1 to 7 are Monday to Sunday and
// 8 is Weekday. At UTC+8, times from 16:00 UTC land on the next day, so Monday 20:00 shows as
// Tuesday 04:00 and Sunday wraps round to Monday. Every Day and Weekday keep their text.
void tst_CommandEditorRules::timeHint_data()
{
    QTest::addColumn<QTime>("utc");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("localTime");
    QTest::addColumn<QString>("dayText");
    QTest::newRow("08:00 every day") << QTime(8, 0) << 0 << "16:00" << "Every Day";
    QTest::newRow("20:00 Monday is Tuesday") << QTime(20, 0) << 1 << "04:00" << "Tuesday";
    QTest::newRow("20:00 Sunday is Monday") << QTime(20, 0) << 7 << "04:00" << "Monday";
    QTest::newRow("15:59 Sunday stays") << QTime(15, 59) << 7 << "23:59" << "Sunday";
    QTest::newRow("Weekday stays") << QTime(20, 0) << 8 << "04:00" << "Weekday";
}

void tst_CommandEditorRules::timeHint()
{
    QFETCH(QTime, utc);
    QFETCH(int, day);
    QFETCH(QString, localTime);
    QFETCH(QString, dayText);
    const QStringList days{"Every Day", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
                           "Weekday", "Weekend"};
    // dayShift counts the days the conversion crossed: 1 for the 20:00 cases and 0 for 15:59.
    const LocalTime local = localTimeOf(utc, QDate(2026, 12, 14));
    QCOMPARE(local.time.toString("hh:mm"), localTime);
    QCOMPARE(hintDayText(days, day, local.dayShift), dayText);
    // A zone behind UTC moves the day back.
    QCOMPARE(hintDayText(days, 1, -1), QString("Sunday"));
}

// A ChannelRow holds a name, the channel number as text and a type code, and the combo offers
// "<name>(<number>)" with the number as data. A matching row decides the conditions: code 0 gives
// false and true, while codes 5 and 9 give above, below and within; when two rows match, the later
// row (code 7) decides. Renamed channels give the bit pair for 1, the register set for 7 and
// nothing for 12, and no channel at all gives the bit pair.
void tst_CommandEditorRules::channelConditions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QList<ChannelRow>>("rows");
    QTest::addColumn<QStringList>("conditions");
    const QList<ChannelRow> rows{{"flow", "1", 0}, {"level", "2", 5}, {"temp", "3", 9}, {"twin", "4", 0},
                                {"twin", "4", 7}};
    const QStringList bits{"false", "true"};
    const QStringList registers{"above", "below", "within"};
    QTest::newRow("Coil") << "flow(1)" << QVariant("1") << rows << bits;
    QTest::newRow("Holding Register(Float)") << "level(2)" << QVariant("2") << rows << registers;
    QTest::newRow("code 9") << "temp(3)" << QVariant("3") << rows << registers;
    QTest::newRow("two equal rows, the later decides") << "twin(4)" << QVariant("4") << rows << registers;
    QTest::newRow("unmatched channel 1") << "renamed(1)" << QVariant("1") << rows << bits;
    QTest::newRow("unmatched channel 7") << "renamed(7)" << QVariant("7") << rows << registers;
    QTest::newRow("unmatched channel 12") << "renamed(12)" << QVariant("12") << rows << QStringList();
    QTest::newRow("no channel") << "" << QVariant() << rows << bits;
}

void tst_CommandEditorRules::channelConditions()
{
    QFETCH(QString, text);
    QFETCH(QVariant, data);
    QFETCH(QList<ChannelRow>, rows);
    QFETCH(QStringList, conditions);
    QStringList texts;
    QList<int> codes;
    // The items carry their MODBUS_STATUS codes in display order, and the checks below tie each
    // set of texts to its codes.
    for (const ConditionItem &item : modbusConditionItems(channelTypeCode(text, data, rows))) {
        texts << item.text;
        codes << item.code;
    }
    QCOMPARE(texts, conditions);
    if (conditions.size() == 2)
        QCOMPARE(codes, (QList<int>{MODBUS_STATUS_FALSE, MODBUS_STATUS_TRUE}));
    if (conditions.size() == 3)
        QCOMPARE(codes, (QList<int>{MODBUS_STATUS_ABOVE, MODBUS_STATUS_BELOW, MODBUS_STATUS_WITHIN}));
}

// state is what the editor shows, and the three maps are what build must store. A duration is its
// text times its factor, and hidden output fields store 0, except that the analog duration is
// stored even when hidden. outputUnits holds the unit indexes under keys that name the output the
// action drives.
void tst_CommandEditorRules::storedMaps_data()
{
    QTest::addColumn<CommandEditorState>("state");
    QTest::addColumn<Map>("trigger");
    QTest::addColumn<Map>("firstAction");
    QTest::addColumn<Map>("outputUnits");

    CommandEditorState analogBelow;
    analogBelow.trigger = TRIGGER_ANALOG1;
    analogBelow.analogStatus = ANALOG_STATUS_BELOW;
    // The padded text is trimmed and stored as belowValue, "4".
    analogBelow.analogAbove = " 4 ";
    analogBelow.analogContinue = shownTime("5", 1000, 0);
    analogBelow.analogLockUnitIndex = 2;
    analogBelow.actions[0].code = ACTION_ALARM;
    QTest::newRow("analog below 4")
        << analogBelow
        << Map{{"index", 9}, {"continueForSecAnalog", 5000}, {"analogStatus", 1}, {"belowValue", "4"},
               {"inputContinueAnalogUnit", 0}, {"locktimeAnalogUnit", 2}, {"setLockTime", 0}}
        << Map{{"index", 3}, {"level", 0}, {"delay", 0}, {"durationWF", 0}, {"duration", 0}, {"high", 0}, {"low", 0}}
        << Map();

    CommandEditorState within = analogBelow;
    within.trigger = TRIGGER_ANALOG2;
    within.analogStatus = ANALOG_STATUS_WITHIN;
    // For within, the first value goes to belowValue and the second to aboveValue, and analog 2
    // stores trigger index 10.
    within.analogWithin1 = "4";
    within.analogWithin2 = "20";
    // Hidden, yet stored: the analog duration counts whether shown or not.
    within.analogContinue = {false, "2", 60000, 2};
    QTest::newRow("analog within 4 and 20")
        << within
        << Map{{"index", 10}, {"continueForSecAnalog", 120000}, {"analogStatus", 2}, {"belowValue", "4"},
               {"aboveValue", "20"}, {"inputContinueAnalogUnit", 2}, {"locktimeAnalogUnit", 2}, {"setLockTime", 0}}
        << Map{{"index", 3}, {"level", 0}, {"delay", 0}, {"durationWF", 0}, {"duration", 0}, {"high", 0}, {"low", 0}}
        << Map();

    CommandEditorState input;
    input.trigger = TRIGGER_DI1;
    input.inputLevel = INPUT_LEVEL_FALLING;
    input.inputContinue = shownTime("0", 1000, 0);
    input.lockUnitIndex = 1;
    // The digital box is ticked but left on another page; the analog one counts.
    input.lockOuts[0] = {true, false, shownTime("9", 1000, 0)};
    input.lockOuts[1] = {true, true, shownTime("30", 1000, 0)};
    // Delay "20000001" with factor 1 stays 20000001, and duration "50" with 60000 gives 3000000.
    // The hidden high and low texts "7" and "8" store 0, and since the counter is hidden,
    // durationWF stores 0 rather than "3".
    input.actions[0] = {ACTION_OUTPUT2, 1, shownTime("20000001", 1, 1), shownTime("50", 60000, 2),
                        {false, "7", 1000, 0}, {false, "8", 1000, 0}, false, "3", QString()};
    QTest::newRow("digital input 0, lock-out from the shown box, output 2 in row 1")
        << input
        << Map{{"index", 3}, {"inputLevel", 1}, {"continueForSec", 0}, {"inputContinueUnit", 0}, {"locktimeUnit", 1},
               {"setLockTime", 30000}}
        << Map{{"index", 5}, {"level", 1}, {"delay", 20000001}, {"durationWF", 0}, {"duration", 3000000},
               {"high", 0}, {"low", 0}}
        << Map{{"outputDelayUnit2", 1}, {"durationUnit2", 2}};

    CommandEditorState minutes = input;
    // Showing the counter makes durationWF take its text "3", output 1 moves the units to the
    // Unit1 keys, and with the lock-out box hidden setLockTime stores 0.
    minutes.inputContinue = shownTime("5", 60000, 2);
    minutes.lockOuts[1].shown = false;
    minutes.actions[0].code = ACTION_OUTPUT1;
    minutes.actions[0].counterShown = true;
    QTest::newRow("5 in min, no lock-out, output 1")
        << minutes
        << Map{{"index", 3}, {"inputLevel", 1}, {"continueForSec", 300000}, {"inputContinueUnit", 2},
               {"locktimeUnit", 1}, {"setLockTime", 0}}
        << Map{{"index", 4}, {"level", 1}, {"delay", 20000001}, {"durationWF", 3}, {"duration", 3000000},
               {"high", 0}, {"low", 0}}
        << Map{{"outputDelayUnit1", 1}, {"durationUnit1", 2}};

    // What was set for the digital input before does not travel to a time trigger.
    CommandEditorState time = input;
    time.trigger = TRIGGER_TIME;
    time.day = 3;
    time.timeText = "07:45";
    time.lockOuts[1].shown = false;
    // The action is reset so that the output fields of the copied input case do not carry over;
    // the message is stored under "ussd" with its spaces kept.
    time.actions[0] = CommandEditorState::Action();
    time.actions[0].code = ACTION_CUSTOM_MESSAGE;
    time.actions[0].message = " hi ";
    QTest::newRow("time trigger keeps no input keys")
        << time << Map{{"index", 1}, {"timeisDay", 3}, {"timeisTime", "07:45"}, {"setLockTime", 0}}
        << Map{{"index", 2}, {"level", 0}, {"delay", 0}, {"durationWF", 0}, {"duration", 0}, {"high", 0}, {"low", 0},
               {"ussd", " hi "}}
        << Map();

    CommandEditorState channel;
    channel.trigger = TRIGGER_CHANNEL;
    channel.channel = 3;
    channel.modbusStatus = MODBUS_STATUS_TRUE;
    channel.modbusAbove = "5";
    // Channel 3 is stored as mudbusChannelStatus, and the shown lock-out in lockOuts[2], "1" at
    // 60000, stores 60000.
    channel.modbusContinue = shownTime("2", 1000, 0);
    channel.lockOuts[2] = {true, true, shownTime("1", 60000, 2)};
    channel.modbusLockUnitIndex = 2;
    channel.actions[0].code = ACTION_RESTART;
    QTest::newRow("channel true stores no value")
        << channel
        << Map{{"index", 11}, {"mudbusChannelStatus", 3}, {"continueForSecMudbus", 2000}, {"mudbusStatus", 1},
               {"inputContinueMudbusUnit", 0}, {"locktimeMudbusUnit", 2}, {"setLockTime", 60000}}
        << Map{{"index", 6}, {"level", 0}, {"delay", 0}, {"durationWF", 0}, {"duration", 0}, {"high", 0}, {"low", 0}}
        << Map();
}

void tst_CommandEditorRules::storedMaps()
{
    QFETCH(CommandEditorState, state);
    QFETCH(Map, trigger);
    QFETCH(Map, firstAction);
    QFETCH(Map, outputUnits);
    const CommandEditorMaps maps = CommandEditorMapBuilder::build(state);
    QCOMPARE(maps.trigger, trigger);
    QCOMPARE(maps.actions[0], firstAction);
    // Durations are whole milliseconds, held as ints.
    for (const char *key : {"delay", "duration", "high", "low"})
        QCOMPARE(maps.actions[0].value(key).userType(), int(QMetaType::Int));
    // The unset second and third actions store only index 0.
    QCOMPARE(maps.actions[1], (Map{{"index", 0}}));
    QCOMPARE(maps.actions[2], (Map{{"index", 0}}));
    QCOMPARE(maps.outputUnits, outputUnits);
    // command wraps the maps into one slot, and in every case here it sets saveToDev true and
    // isOnlyKqp false. QVariantMap::keys returns its keys sorted, so the list is in alphabetical
    // order.
    const Map command = CommandEditorMapBuilder::command(maps);
    QCOMPARE(command.value("saveToDev"), QVariant(true));
    QCOMPARE(command.value("isOnlyKqp"), QVariant(false));
    QCOMPARE(command.keys(), (QStringList{"if_cbx", "isOnlyKqp", "outputmap", "saveToDev", "then1_cbx", "then2_cbx",
                                          "then3_cbx"}));
}

void tst_CommandEditorRules::restartOnRestart()
{
    CommandEditorState state;
    state.trigger = TRIGGER_RESTART;
    state.actions[0].code = ACTION_OUTPUT1;
    // A restart trigger with output 1 alone gives false, adding a restart action in the third row
    // gives true, and the same actions under weak signal give false.
    QVERIFY(!CommandEditorMapBuilder::restartsOnRestart(CommandEditorMapBuilder::build(state)));
    state.actions[2].code = ACTION_RESTART;
    QVERIFY(CommandEditorMapBuilder::restartsOnRestart(CommandEditorMapBuilder::build(state)));
    state.trigger = TRIGGER_WEAK_SIGNAL;
    QVERIFY(!CommandEditorMapBuilder::restartsOnRestart(CommandEditorMapBuilder::build(state)));
}

void tst_CommandEditorRules::loaderValues_data()
{
    QTest::addColumn<Map>("slot");
    QTest::addColumn<Map>("asNumbers");

    // Floats such as 2000.0f and 3e6f must load as the whole-number texts "2000" and "3000000",
    // just as the texts do in the other row.
    const Map input{{"if_cbx", Map{{"index", 4}, {"inputLevel", 3}, {"continueForSec", 2000.0f}, {"inputContinueUnit", 1},
                                   {"setLockTime", 30000}, {"locktimeUnit", 0}}},
                    {"then1_cbx", Map{{"index", 5}, {"level", 1}, {"delay", 3e6f}, {"duration", 60000}}},
                    {"then2_cbx", Map{{"index", 4}, {"delay", 1500}}},
                    {"outputmap", Map{{"outputDelayUnit2", 2}, {"durationUnit2", 2}, {"outputDelayUnit1", 1}}}};
    const Map texts{{"if_cbx", Map{{"index", "4"}, {"inputLevel", "3"}, {"continueForSec", "2000"},
                                   {"inputContinueUnit", "1"}, {"setLockTime", "30000"}, {"locktimeUnit", "0"}}},
                    {"then1_cbx", Map{{"index", "5"}, {"level", "1"}, {"delay", "3000000"}, {"duration", "60000"}}},
                    {"then2_cbx", Map{{"index", "4"}, {"delay", "1500"}}},
                    {"outputmap", Map{{"outputDelayUnit2", "2"}, {"durationUnit2", "2"}, {"outputDelayUnit1", "1"}}}};
    QTest::newRow("a slot from a command file") << texts << input;
    QTest::newRow("the same slot with numbers") << input << input;
}

void tst_CommandEditorRules::loaderValues()
{
    QFETCH(Map, slot);
    const CommandEditorLoad l = CommandEditorLoader::load(slot);
    QCOMPARE(l.trigger, 4);
    QCOMPARE(l.inputLevel, 3);
    QCOMPARE(l.continueFor.ms, QString("2000"));
    QCOMPARE(l.continueFor.unit, 1);
    QCOMPARE(l.lockTime.ms, QString("30000"));
    QVERIFY(!l.lockTime.isZero());
    // Output 2 in row 1 takes output 2's units; output 1 in row 2 takes output 1's.
    QCOMPARE(l.actions[0].code, 5);
    QCOMPARE(l.actions[0].level, 1);
    QCOMPARE(l.actions[0].delay.ms, QString("3000000"));
    // The row 1 units come from outputDelayUnit2 and durationUnit2, both 2. Row 2 finds
    // outputDelayUnit1 = 1 but no durationUnit1, so its duration unit is 0.
    QCOMPARE(l.actions[0].delay.unit, 2);
    QCOMPARE(l.actions[0].duration.unit, 2);
    QCOMPARE(l.actions[1].code, 4);
    QCOMPARE(l.actions[1].delay.unit, 1);
    QCOMPARE(l.actions[1].duration.unit, 0);
    // A missing then3_cbx loads as action code 0.
    QCOMPARE(l.actions[2].code, 0);

    // Times: "hh:mm" only; without its ":" nothing is taken.
    QVERIFY(CommandEditorLoader::load(Map{{"if_cbx", Map{{"index", 1}, {"timeisTime", "07:45"}}}}).hasTime);
    const CommandEditorLoad time = CommandEditorLoader::load(Map{{"if_cbx", Map{{"index", 1}, {"timeisTime", "07:45"}}}});
    QCOMPARE(QTime(time.hour, time.minute), QTime(7, 45));
    QVERIFY(!CommandEditorLoader::load(Map{{"if_cbx", Map{{"index", 1}, {"timeisTime", "0745"}}}}).hasTime);
    // Anything that is not a number reads 0; a missing sub-map is empty.
    QCOMPARE(CommandEditorLoader::intOf(QVariant("x4")), 0);
    QCOMPARE(CommandEditorLoader::intOf(QVariant()), 0);
    // An empty slot loads as trigger 0.
    QCOMPARE(CommandEditorLoader::load(Map()).trigger, 0);
}

// Runs with only a QCoreApplication, since no widget is built.
QTEST_GUILESS_MAIN(tst_CommandEditorRules)
#include "tst_command_editor_rules.moc"
