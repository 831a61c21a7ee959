/*
 * Checks CommandText, which words a command in two ways: from the stored QVariantMap of a table
 * row, where numeric codes are looked up in the combo lists and millisecond values are shown in a
 * chosen unit, and from the editor's current texts in CommandEditorValues, which mostly go in as
 * typed. formLists supplies the combo lists; output, field, actionRow and digitalInput build the
 * test values. Spacing, wording and trailing spaces are all part of what each comparison checks. A
 * last test loads the zh_CN catalogue to see translated phrases flow into the sentence while
 * choices such as the remaining word and the And prefix still follow codes.
 */
#include "commands/CommandCodes.h"
#include "commands/CommandText.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

using Map = QVariantMap;

// Lets CommandEditorValues be a QTest data column for the editor tests.
Q_DECLARE_METATYPE(CommandEditorValues)

namespace {

// Gives each text its position as its code, so in formLists Digital Input1 has code 3 and Output1
// has code 4; the index values in the table tests are these positions.
CommandComboItems coded(const QStringList &texts)
{
    CommandComboItems items;
    for (int i = 0; i < texts.size(); ++i)
        items.append({texts.at(i), i});
    return items;
}

// The editor's lists as the form builds them.
CommandComboLists formLists()
{
    CommandComboLists lists;
    // Trigger positions: 1 time, 2 weak signal, 3 and 4 the two inputs, 5 and 6 their or and and
    // forms, 7 message, 8 restart, 9 and 10 analog, 11 channel, 12 and 13 counters; code 14 is
    // past the end. The restart text ends in a space, which gives one of the two trailing spaces
    // of the table's restart phrase.
    lists.triggers = coded({"", "Time(0 time zone)", "The signal is weak", "Digital Input1", "Digital Input2",
                            "Digital Input1 or Digital Input2", "Digital Input1 and Digital Input2",
                            "Received an message", "The device restarts ", "Analog1", "Analog2", "Channel",
                            "Counter1", "Counter2"});
    lists.days = QStringList{"Every Day", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                             "Sunday", "Weekday", "Weekend"};
    lists.analogStatus = QStringList{"above", "below", "within"};
    // Every unit list is s, ms, min, so a unit index of 0, 1 or 2 picks seconds, milliseconds or
    // minutes, and 3 picks nothing.
    const QStringList units{"s", "ms", "min"};
    lists.continueUnits = lists.continueAnalogUnits = lists.continueModbusUnits = units;
    lists.lockUnits = lists.lockAnalogUnits = units;
    // Each channel pairs its shown text with the code a stored mudbusChannelStatus is matched
    // against, whether that is a number or a text.
    lists.channels = {{"temp(3)", "3"}, {"flow(12)", "12"}};
    // All three action rows share the same lists: 0 empty, 1 status message, 2 custom message, 3
    // alarm, 4 Output1, 5 Output2, 6 restart. Level phrases 0 and 1 end in a space, which is where
    // the double space before in comes from in the output phrases.
    for (CommandComboLists::Row &row : lists.rows) {
        row.actions = coded({"", "Send a status message", "Send a custom message", "Send an alarm", "Output1",
                             "Output2", "Restart the device"});
        row.levelPhrases = QStringList{"will be activate ", "will be de-activate ", "will change state",
                                       "will follow the input to change"};
        row.delayUnits = row.durationUnits = units;
    }
    return lists;
}

// An action map of the given values with index set to the code, replacing any index already in
// values.
Map output(int code, const Map &values)
{
    Map action = values;
    action.insert("index", code);
    return action;
}

// An editor field, visible by default, with seconds as its unit.
CommandEditorValues::Field field(const QString &text, const QString &unit = "s", bool visible = true)
{
    CommandEditorValues::Field f;
    f.visible = visible;
    f.text = text;
    f.unit = unit;
    return f;
}

CommandEditorValues::Action actionRow(int code, const QString &name, const QString &level = QString())
{
    CommandEditorValues::Action a;
    a.code = code;
    a.name = name;
    a.levelPhrase = level;
    return a;
}

// Editor values for Digital Input1 at the given level with its level text, plus an alarm in action
// index 0, so editorCommand has a trigger and a first action to build from.
CommandEditorValues digitalInput(int level, const QString &levelText)
{
    CommandEditorValues v;
    v.triggerCode = TRIGGER_DI1;
    v.triggerText = "Digital Input1";
    v.inputLevel = level;
    v.inputLevelText = levelText;
    v.actions[0] = actionRow(ACTION_ALARM, "Send an alarm");
    return v;
}

}

// The two composers of a command's sentence, each expected text written out by hand.
class tst_CommandText : public QObject
{
    Q_OBJECT

private slots:
    void tableTrigger_data();
    void tableTrigger();
    void tableAction_data();
    void tableAction();
    void tableCommand_data();
    void tableCommand();
    void cellText_data();
    void cellText();
    void editorTrigger_data();
    void editorTrigger();
    void editorAction_data();
    void editorAction();
    void editorCommand_data();
    void editorCommand();
    void chineseCatalogueKeepsCodeWords();
};

// continueForSec is in milliseconds; the unit index divides it by 1000 for s, keeps it for ms and
// divides it by 60000 for min, using seconds when the unit key is missing. So 5000 gives 5s, and
// 90000 gives 90s, 90000ms or 1.5min. A zero duration drops the remaining clause.
void tst_CommandText::tableTrigger_data()
{
    QTest::addColumn<Map>("trigger");
    QTest::addColumn<QString>("phrase");
    // The remaining word follows the level code, not its phrase: falling (1) and change (2) say
    // inactive, rising (0) and high (3) say active.
    QTest::newRow("falling with 5000 ms in s")
        << Map{{"index", 3}, {"inputLevel", 1}, {"continueForSec", 5000}, {"inputContinueUnit", 0}}
        << "Digital Input1 goes inactive (falling edge-triggered) and remaining inactive for longer than 5s";
    QTest::newRow("high level, no duration")
        << Map{{"index", 3}, {"inputLevel", 3}, {"continueForSec", 0}} << "Digital Input1 is active (high level triggered)";
    QTest::newRow("high level with a duration: word active")
        << Map{{"index", 4}, {"inputLevel", 3}, {"continueForSec", 2000}}
        << "Digital Input2 is active (high level triggered) and remaining active for longer than 2s";
    // Numbers stored as texts, here "500" with unit "1", are read like numbers.
    QTest::newRow("change: word inactive, text units")
        << Map{{"index", 5}, {"inputLevel", 2}, {"continueForSec", "500"}, {"inputContinueUnit", "1"}}
        << "Digital Input1 or Digital Input2 changes state(trigger on rising or falling edge) and remaining inactive "
           "for longer than 500ms";
    QTest::newRow("90000 in min") << Map{{"index", 3}, {"inputLevel", 0}, {"continueForSec", 90000}, {"inputContinueUnit", 2}}
        << "Digital Input1 goes active (rising edge-triggered) and remaining active for longer than 1.5min";
    QTest::newRow("90000 in ms") << Map{{"index", 3}, {"inputLevel", 0}, {"continueForSec", 90000}, {"inputContinueUnit", 1}}
        << "Digital Input1 goes active (rising edge-triggered) and remaining active for longer than 90000ms";
    QTest::newRow("90000 in s") << Map{{"index", 3}, {"inputLevel", 0}, {"continueForSec", 90000}, {"inputContinueUnit", 0}}
        << "Digital Input1 goes active (rising edge-triggered) and remaining active for longer than 90s";
    // Unit index 3 is past the unit list, so the value and the unit are both left out while the
    // clause stays.
    QTest::newRow("unit index 3: no value, no unit")
        << Map{{"index", 3}, {"inputLevel", 0}, {"continueForSec", 90000}, {"inputContinueUnit", 3}}
        << "Digital Input1 goes active (rising edge-triggered) and remaining active for longer than ";
    // An unsigned 20000001 ms is written out in full, and a float 3000000 in min gives 50 rather
    // than an exponent form.
    QTest::newRow("20000001 ms stays exact")
        << Map{{"index", 3}, {"inputLevel", 1}, {"continueForSec", 20000001u}, {"inputContinueUnit", 1}}
        << "Digital Input1 goes inactive (falling edge-triggered) and remaining inactive for longer than 20000001ms";
    QTest::newRow("a float 3e6 never shows as 3e+06")
        << Map{{"index", 3}, {"inputLevel", 1}, {"continueForSec", 3000000.0f}, {"inputContinueUnit", 2}}
        << "Digital Input1 goes inactive (falling edge-triggered) and remaining inactive for longer than 50min";
    // A level beyond the four level phrases gives only the trigger text, with no space after it.
    QTest::newRow("level outside the list") << Map{{"index", 6}, {"inputLevel", 7}} << "Digital Input1 and Digital Input2";
    // Code 14 has no trigger text, so the phrase starts at the level words with no leading space.
    QTest::newRow("code 14: the input form without a lead")
        << Map{{"index", 14}, {"inputLevel", 0}} << "goes active (rising edge-triggered)";
    // timeisDay picks from the days list, 1 giving Monday, and timeisTime is shown as given.
    QTest::newRow("time") << Map{{"index", 1}, {"timeisDay", 1}, {"timeisTime", "07:30"}}
                          << "Time(0 time zone) is Monday at 07:30";
    // Weak signal, message and restart are their trigger text plus one space; the message's ussd
    // text is not shown.
    QTest::newRow("weak signal") << Map{{"index", 2}} << "The signal is weak ";
    QTest::newRow("message text not shown") << Map{{"index", 7}, {"ussd", "open"}} << "Received an message ";
    QTest::newRow("restart: two trailing spaces") << Map{{"index", 8}} << "The device restarts  ";
    // Analog phrases name the trigger after "the value of the", then the status word: above shows
    // aboveValue, below shows belowValue, and within shows belowValue to aboveValue.
    // continueForSecAnalog in inputContinueAnalogUnit adds "for longer than", with 60000 in min
    // giving 1min.
    QTest::newRow("analog above") << Map{{"index", 9}, {"analogStatus", 0}, {"aboveValue", "12.00"}}
                                  << "the value of the Analog1 above 12.00";
    QTest::newRow("analog below with 1 min")
        << Map{{"index", 10}, {"analogStatus", 1}, {"belowValue", "4"}, {"continueForSecAnalog", 60000},
               {"inputContinueAnalogUnit", 2}}
        << "the value of the Analog2 below 4 for longer than 1min";
    QTest::newRow("analog within: lower bound first")
        << Map{{"index", 9}, {"analogStatus", 2}, {"belowValue", "4"}, {"aboveValue", "20"}, {"continueForSecAnalog", 3000}}
        << "the value of the Analog1 within 4 to 20 for longer than 3s";
    // A status past the three analog words gives the trigger text and a space only.
    QTest::newRow("analog, unknown condition") << Map{{"index", 9}, {"analogStatus", 5}} << "Analog1 ";
    // Channel phrases look the channel up by code, 12 giving flow(12). mudbusStatus 0 and 1 say
    // false and true with a trailing space, 2 shows aboveValue, 3 shows belowValue, and 4 shows
    // both as between below and above; continueForSecMudbus in inputContinueMudbusUnit adds
    // "continuing for", with 120000 in min giving 2min.
    QTest::newRow("channel within")
        << Map{{"index", 11}, {"mudbusChannelStatus", 12}, {"mudbusStatus", 4}, {"belowValue", "1.00"},
               {"aboveValue", "2.00"}, {"continueForSecMudbus", 120000}, {"inputContinueMudbusUnit", 2}}
        << "the value of flow(12) is between 1.00 and 2.00 continuing for 2min";
    QTest::newRow("channel false") << Map{{"index", 11}, {"mudbusChannelStatus", 3}, {"mudbusStatus", 0}}
                                   << "the value of temp(3) is false ";
    // A channel code not in the list leaves its name empty.
    QTest::newRow("channel missing from the list")
        << Map{{"index", 11}, {"mudbusChannelStatus", 5}, {"mudbusStatus", 1}} << "the value of  is true ";
    QTest::newRow("channel above") << Map{{"index", 11}, {"mudbusChannelStatus", "3"}, {"mudbusStatus", 2},
                                          {"aboveValue", "7.50"}, {"belowValue", "1.00"}}
                                   << "the value of temp(3) is above 7.50";
    QTest::newRow("channel below") << Map{{"index", 11}, {"mudbusChannelStatus", 3}, {"mudbusStatus", 3},
                                          {"aboveValue", "7.50"}, {"belowValue", "1.00"}}
                                   << "the value of temp(3) is below 1.00";
    // Counter phrases are the trigger text, >= and counterNum.
    QTest::newRow("counter 2") << Map{{"index", 13}, {"counterNum", 100}} << "Counter2 >= 100";
}

void tst_CommandText::tableTrigger()
{
    QFETCH(Map, trigger);
    QFETCH(QString, phrase);
    QCOMPARE(CommandText::tableTriggerPhrase(trigger, formLists()), phrase);
}

// Output phrases are the action name and level phrase, then the delay after "in" and the duration
// after "and it will last for", each only when nonzero, and a final space. Output1 reads
// outputDelayUnit1 and durationUnit1, Output2 reads the keys ending in 2, which may be texts; a
// missing unit means seconds.
void tst_CommandText::tableAction_data()
{
    QTest::addColumn<Map>("action");
    QTest::addColumn<Map>("units");
    QTest::addColumn<QString>("phrase");
    const Map seconds{{"outputDelayUnit1", 0}, {"durationUnit1", 0}, {"outputDelayUnit2", 0}, {"durationUnit2", 0}};
    QTest::newRow("output 1, delay and duration")
        << output(4, {{"level", 0}, {"delay", 5000}, {"duration", 10000}}) << seconds
        << "Output1 will be activate  in 5s and it will last for 10s ";
    QTest::newRow("output 2 takes the output 2 units")
        << output(5, {{"level", 1}, {"delay", 120000}, {"duration", 1500}})
        << Map{{"outputDelayUnit1", 1}, {"durationUnit1", 2}, {"outputDelayUnit2", "2"}, {"durationUnit2", "1"}}
        << "Output2 will be de-activate  in 2min and it will last for 1500ms ";
    QTest::newRow("duration 90000 in min") << output(4, {{"duration", 90000}}) << Map{{"durationUnit1", 2}}
                                           << "Output1 will be activate and it will last for 1.5min ";
    QTest::newRow("duration 90000 in ms") << output(4, {{"duration", 90000}}) << Map{{"durationUnit1", 1}}
                                          << "Output1 will be activate and it will last for 90000ms ";
    QTest::newRow("duration 90000 in s") << output(4, {{"duration", 90000}}) << Map{}
                                         << "Output1 will be activate and it will last for 90s ";
    // high and low are shown in seconds even with durationUnit1 set to min: high 1500 gives 1.5s,
    // and low 500 gives 0.5s.
    QTest::newRow("high 1500 in seconds") << output(4, {{"high", 1500}}) << Map{{"durationUnit1", 2}}
                                          << "Output1 will be activate with activate 1.5s ";
    QTest::newRow("high 60000, low 500") << output(5, {{"high", 60000}, {"low", 500}}) << Map{}
                                         << "Output2 will be activate with activate 60s and de-activate 0.5s ";
    // durationWF is a count written after the level phrase; 0 leaves it out.
    QTest::newRow("counter 3") << output(4, {{"durationWF", 3}, {"high", 1000}}) << Map{}
                               << "Output1 will be activate 3 with activate 1s ";
    QTest::newRow("counter 0") << output(4, {{"durationWF", 0}}) << Map{} << "Output1 will be activate ";
    // Level 3 is the follow-input phrase alone, with no trailing space.
    QTest::newRow("follow input") << output(4, {{"level", 3}}) << Map{} << "Output1 will follow the input to change";
    QTest::newRow("3e6 delay as a float") << output(4, {{"level", 2}, {"delay", 3000000.0}}) << Map{{"outputDelayUnit1", 2}}
                                          << "Output1 will change state in 50min ";
    // Non-output actions are their name and a space; a custom message's ussd is not shown, and
    // code 0 or a code past the list gives a lone space.
    QTest::newRow("custom message never shows the text") << output(2, {{"ussd", "hello"}}) << Map{}
                                                         << "Send a custom message ";
    QTest::newRow("no action") << output(0, {}) << Map{} << " ";
    QTest::newRow("code the list lacks") << output(9, {}) << Map{} << " ";
}

void tst_CommandText::tableAction()
{
    QFETCH(Map, action);
    QFETCH(Map, units);
    QFETCH(QString, phrase);
    CommandComboLists lists = formLists();
    QCOMPARE(CommandText::tableActionPhrase(action, units, lists.rows[0]), phrase);
    // The follow-input level is worded even when the row's level list lacks it.
    lists.rows[0].levelPhrases.removeLast();
    QCOMPARE(CommandText::tableActionPhrase(action, units, lists.rows[0]), phrase);
}

// Table commands are "If ", the trigger phrase, ",\nthen " and the first action phrase. A second
// action follows after ".\nand ", and a third after ".\n" with no and, after which the text ends
// in a full stop. With one action the phrase keeps its trailing space; with only two, the text
// ends on the second's name with no stop or space.
void tst_CommandText::tableCommand_data()
{
    QTest::addColumn<Map>("command");
    QTest::addColumn<QString>("text");
    const Map rising{{"index", 3}, {"inputLevel", 0}};
    const Map out1 = output(4, {{"level", 0}, {"delay", 5000}, {"duration", 10000}});
    QTest::newRow("one output action")
        << Map{{"if_cbx", rising}, {"then1_cbx", out1}}
        << "If Digital Input1 goes active (rising edge-triggered),\nthen Output1 will be activate  in 5s and it will last "
           "for 10s ";
    QTest::newRow("second action joined by and")
        << Map{{"if_cbx", rising}, {"then1_cbx", out1}, {"then2_cbx", output(3, {})}}
        << "If Digital Input1 goes active (rising edge-triggered),\nthen Output1 will be activate  in 5s and it will last "
           "for 10s.\nand Send an alarm";
    QTest::newRow("three actions end with a full stop")
        << Map{{"if_cbx", rising}, {"then1_cbx", output(1, {})}, {"then2_cbx", output(3, {})},
               {"then3_cbx", output(6, {})}}
        << "If Digital Input1 goes active (rising edge-triggered),\nthen Send a status message.\nand Send an alarm.\n"
           "Restart the device.";
    // An empty then2 drops the and; then3 still follows after a full stop.
    QTest::newRow("second empty, third set: no and")
        << Map{{"if_cbx", Map{{"index", 2}}}, {"then1_cbx", output(3, {})}, {"then3_cbx", output(6, {})}}
        << "If The signal is weak ,\nthen Send an alarm.\nRestart the device.";
    // No action at all leaves "then " plus the empty action's single space.
    QTest::newRow("first action empty") << Map{{"if_cbx", Map{{"index", 2}}}} << "If The signal is weak ,\nthen  ";
    // A nonzero setLockTime appends " \nAnd it will not allowed to trigger again until ... has
    // elapsed." in locktimeUnit, with 30000 in s giving 30s; a zero adds nothing.
    QTest::newRow("lock-out 30000 in s")
        << Map{{"if_cbx", Map{{"index", 3}, {"inputLevel", 0}, {"setLockTime", 30000}, {"locktimeUnit", 0}}},
               {"then1_cbx", output(3, {})}}
        << "If Digital Input1 goes active (rising edge-triggered),\nthen Send an alarm \nAnd it will not allowed to "
           "trigger again until 30s has elapsed.";
    QTest::newRow("lock-out 0: no sentence")
        << Map{{"if_cbx", Map{{"index", 3}, {"inputLevel", 0}, {"setLockTime", 0}}}, {"then1_cbx", output(3, {})}}
        << "If Digital Input1 goes active (rising edge-triggered),\nthen Send an alarm ";
    // Analog and channel triggers switch to their own lock-out unit only when their duration is
    // set: with no continueForSecAnalog, 120000 in locktimeUnit min shows as 2min; with one,
    // locktimeAnalogUnit ms gives 120000ms. The channel without continueForSecMudbus uses
    // locktimeUnit s, giving 60s.
    QTest::newRow("analog without duration: the input's lock-out unit")
        << Map{{"if_cbx", Map{{"index", 9}, {"analogStatus", 0}, {"aboveValue", "5"}, {"setLockTime", 120000},
                              {"locktimeUnit", 2}, {"locktimeAnalogUnit", 1}}},
               {"then1_cbx", output(3, {})}}
        << "If the value of the Analog1 above 5,\nthen Send an alarm \nAnd it will not allowed to trigger again until "
           "2min has elapsed.";
    QTest::newRow("analog with duration: the analog lock-out unit")
        << Map{{"if_cbx", Map{{"index", 9}, {"analogStatus", 0}, {"aboveValue", "5"}, {"continueForSecAnalog", 1000},
                              {"setLockTime", 120000}, {"locktimeUnit", 2}, {"locktimeAnalogUnit", 1}}},
               {"then1_cbx", output(3, {})}}
        << "If the value of the Analog1 above 5 for longer than 1s,\nthen Send an alarm \nAnd it will not allowed to "
           "trigger again until 120000ms has elapsed.";
    QTest::newRow("channel: the input's lock-out unit")
        << Map{{"if_cbx", Map{{"index", 11}, {"mudbusChannelStatus", 3}, {"mudbusStatus", 1}, {"setLockTime", 60000},
                              {"locktimeUnit", 0}, {"locktimeMudbusUnit", 2}}},
               {"then1_cbx", output(6, {})}}
        << "If the value of temp(3) is true ,\nthen Restart the device \nAnd it will not allowed to trigger again "
           "until 60s has elapsed.";
}

void tst_CommandText::tableCommand()
{
    QFETCH(Map, command);
    QFETCH(QString, text);
    QCOMPARE(CommandText::tableCommandText(command, formLists()), text);
}

// tableCellText lower-cases the text and then turns every if into If, inside words too, so
// Modifier becomes modIfier and IF LIFT becomes If lIft.
void tst_CommandText::cellText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("If stays at the start")
        << "If Digital Input1 goes active (rising edge-triggered),\nthen Send an alarm "
        << "If digital input1 goes active (rising edge-triggered),\nthen send an alarm ";
    QTest::newRow("if inside a word") << "If the value of Modifier(2) is true ,\nthen  "
                                      << "If the value of modIfier(2) is true ,\nthen  ";
    QTest::newRow("upper-case IF") << "IF LIFT" << "If lIft";
}

void tst_CommandText::cellText()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(CommandText::tableCellText(text), cell);
}

void tst_CommandText::editorTrigger_data()
{
    QTest::addColumn<CommandEditorValues>("values");
    QTest::addColumn<QString>("phrase");
    // The time phrase is the trigger text, two spaces, is, the day text, at, and the time text
    // without its trailing space.
    CommandEditorValues v;
    v.triggerCode = TRIGGER_TIME;
    v.triggerText = "Time(0 time zone)";
    v.dayText = "Monday";
    v.timeText = "07:30 ";
    QTest::newRow("time: two spaces before is") << v << "Time(0 time zone)  is Monday at 07:30";
    // Weak signal and message use fixed wording in place of their trigger text; restart uses its
    // trigger text as typed, trailing space included.
    v = CommandEditorValues();
    v.triggerCode = TRIGGER_WEAK_SIGNAL;
    v.triggerText = "The signal is weak";
    QTest::newRow("weak signal") << v << "the signal is weak";
    v.triggerCode = TRIGGER_MESSAGE;
    v.triggerText = "Received an message";
    QTest::newRow("message") << v << "a message is received";
    v.triggerCode = TRIGGER_RESTART;
    v.triggerText = "The device restarts ";
    QTest::newRow("restart: one trailing space") << v << "The device restarts ";
    // The counter word comes from the trigger code, lower-cased: after the switch to
    // TRIGGER_COUNTER1 the text still says Counter2 but the phrase says counter1. counterText goes
    // in as typed, leading space included.
    v = CommandEditorValues();
    v.triggerCode = TRIGGER_COUNTER2;
    v.triggerText = "Counter2";
    v.counterText = " 100";
    QTest::newRow("counter as typed") << v << "counter2 >=  100";
    v.triggerCode = TRIGGER_COUNTER1;
    v.counterText = "7";
    QTest::newRow("counter 1") << v << "counter1 >= 7";
    // Analog values are trimmed (" 12 " shows as 12), and an empty duration counts as 0 in
    // analogUnit.
    v = CommandEditorValues();
    v.triggerCode = TRIGGER_ANALOG1;
    v.triggerText = "Analog1";
    v.analogStatus = ANALOG_STATUS_ABOVE;
    v.analogStatusText = "above";
    v.analogAbove = " 12 ";
    v.analogUnit = "s";
    QTest::newRow("analog above, empty duration") << v << "the value of the Analog1 above 12 for longer than 0s";
    // Within shows both bounds and leaves two spaces before for; analogUnit stays s from the row
    // before.
    v.triggerCode = TRIGGER_ANALOG2;
    v.triggerText = "Analog2";
    v.analogStatus = ANALOG_STATUS_WITHIN;
    v.analogStatusText = "within";
    v.analogWithin1 = "4";
    v.analogWithin2 = "20";
    v.analogDuration = "5";
    QTest::newRow("analog within ends with a space") << v << "the value of the Analog2 within 4 to 20  for longer than 5s";
    // Channel phrases use the channel text as shown; within prints between, and, and "continuing
    // for" with modbusDuration in modbusUnit.
    v = CommandEditorValues();
    v.triggerCode = TRIGGER_CHANNEL;
    v.triggerText = "Channel";
    v.channelText = "temp(3)";
    v.modbusStatus = MODBUS_STATUS_WITHIN;
    v.modbusWithin1 = "1";
    v.modbusWithin2 = "2";
    v.modbusUnit = "min";
    v.modbusDuration = "3";
    QTest::newRow("channel within") << v << "the value of temp(3) is between 1 and 2  continuing for 3min";
    // Below shows modbusAbove, and a duration that is not a number, x, counts as 0. The true row
    // keeps that unit and duration.
    v.modbusStatus = MODBUS_STATUS_BELOW;
    v.modbusAbove = "9";
    v.modbusDuration = "x";
    QTest::newRow("channel below reads the above field") << v << "the value of temp(3) is below 9 continuing for 0min";
    v.modbusStatus = MODBUS_STATUS_TRUE;
    QTest::newRow("channel true") << v << "the value of temp(3) is true  continuing for 0min";
    // A visible whole-number duration adds the remaining clause, trimmed; the editor says "then"
    // here where the table says "than".
    v = digitalInput(INPUT_LEVEL_RISING, "goes active (rising edge-triggered)");
    v.inputDuration = field(" 5 ", "s");
    QTest::newRow("input rising with 5 s")
        << v << "Digital Input1 goes active (rising edge-triggered) and remaining active for longer then 5s";
    // A hidden duration field is left out even when it holds a number.
    v = digitalInput(INPUT_LEVEL_HIGH, "is active (high level triggered)");
    v.inputDuration = field("5", "s", false);
    QTest::newRow("input high: hidden duration") << v << "Digital Input1 is active (high level triggered)";
    // A duration of 1.5 is not a whole number, so the clause is dropped.
    v = digitalInput(INPUT_LEVEL_FALLING, "goes inactive (falling edge-triggered)");
    v.inputDuration = field("1.5", "s");
    QTest::newRow("input: a duration that is no whole number")
        << v << "Digital Input1 goes inactive (falling edge-triggered)";
}

void tst_CommandText::editorTrigger()
{
    QFETCH(CommandEditorValues, values);
    QFETCH(QString, phrase);
    QCOMPARE(CommandText::editorTriggerPhrase(values), phrase);
}

// Action phrases by row index: index 0 never starts with And, index 1 does for both the alarm and
// the output shown, and index 2 does only for a status or custom message, not a restart.
void tst_CommandText::editorAction_data()
{
    QTest::addColumn<CommandEditorValues>("values");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("phrase");
    CommandEditorValues v;
    v.actions[1] = actionRow(ACTION_ALARM, "Send an alarm");
    v.actions[2] = actionRow(ACTION_STATUS_MESSAGE, "Send a status message");
    QTest::newRow("second row: And") << v << 1 << "And Send an alarm ";
    QTest::newRow("third row, status message: And") << v << 2 << "And Send a status message ";
    v.actions[2] = actionRow(ACTION_CUSTOM_MESSAGE, "Send a custom message");
    QTest::newRow("third row, custom message: And") << v << 2 << "And Send a custom message ";
    v.actions[2] = actionRow(ACTION_RESTART, "Restart the device");
    QTest::newRow("third row, restart: no And") << v << 2 << "Restart the device ";
    // Typed timings are kept as typed (05 stays 05), a duration of 0 is left out, and the phrase
    // ends in trailing spaces.
    v.actions[0] = actionRow(ACTION_OUTPUT1, "Output1", "will be activate ");
    v.actions[0].delay = field("05");
    v.actions[0].duration = field("0");
    QTest::newRow("delay typed 05 kept") << v << 0 << "Output1 will be activate  in 05s    ";
    // With a duration but no delay, row index 1 gets two spaces before and, while row index 0 gets
    // one.
    v.actions[1] = actionRow(ACTION_OUTPUT2, "Output2", "will be activate ");
    v.actions[1].delay = field("");
    v.actions[1].duration = field("10");
    QTest::newRow("row 2 duration without delay: two spaces")
        << v << 1 << "And Output2 will be activate  and it will last for 10s   ";
    v.actions[0] = v.actions[1];
    QTest::newRow("row 1 duration without delay: one space") << v << 0 << "Output2 will be activate and it will last for 10s   ";
    // Hidden delay and duration fields are left out although they hold 5.
    v.actions[0] = actionRow(ACTION_OUTPUT1, "Output1", "will change state");
    v.actions[0].delay = field("5", "s", false);
    v.actions[0].duration = field("5", "s", false);
    QTest::newRow("level 2: hidden timings") << v << 0 << "Output1 will change state   ";
    // In the editor, high and low show in their own units, 2min and 300ms, while the table shows
    // them in seconds; the counter 4 comes after the level phrase.
    v.actions[0] = actionRow(ACTION_OUTPUT2, "Output2", "will be de-activate ");
    v.actions[0].counter = field(" 4 ");
    v.actions[0].high = field("2", "min");
    v.actions[0].low = field("300", "ms");
    QTest::newRow("counter, high and low in their units")
        << v << 0 << "Output2 will be de-activate 4  with activate 2min and de-activate 300ms ";
}

void tst_CommandText::editorAction()
{
    QFETCH(CommandEditorValues, values);
    QFETCH(int, row);
    QFETCH(QString, phrase);
    QCOMPARE(CommandText::editorActionPhrase(values, row), phrase);
}

// Editor commands join like the table's but with a capital And: "If ", the trigger, ",\nthen ",
// then each action ending in a full stop. The lock-out sentence comes from whichever lockOuts
// group is shown, with its value trimmed, so " 30" gives 30s.
void tst_CommandText::editorCommand_data()
{
    QTest::addColumn<CommandEditorValues>("values");
    QTest::addColumn<QString>("text");
    CommandEditorValues v = digitalInput(INPUT_LEVEL_RISING, "goes active (rising edge-triggered)");
    v.actions[0] = actionRow(ACTION_OUTPUT1, "Output1", "will be activate ");
    v.actions[0].delay = field("5");
    v.actions[0].duration = field("10");
    v.actions[1] = actionRow(ACTION_ALARM, "Send an alarm");
    v.actions[2] = actionRow(ACTION_STATUS_MESSAGE, "Send a status message");
    v.lockOuts[0].shown = true;
    v.lockOuts[0].value = " 30";
    v.lockOuts[0].unit = "s";
    QTest::newRow("three actions and a lock-out")
        << v << "If Digital Input1 goes active (rising edge-triggered),\nthen Output1 will be activate  in 5s and it will "
                "last for 10s.\nAnd Send an alarm.\nAnd Send a status message.\nAnd it will not allowed to trigger again "
                "until 30s has elapsed.";
    // Clearing row index 1 and setting a restart in index 2 puts the restart straight after the
    // first action; hiding group 0 and showing group 1 takes the lock-out from group 1, giving
    // 2min.
    v.actions[1] = CommandEditorValues::Action();
    v.actions[2] = actionRow(ACTION_RESTART, "Restart the device");
    v.lockOuts[0].shown = false;
    v.lockOuts[1].shown = true;
    v.lockOuts[1].value = "2";
    v.lockOuts[1].unit = "min";
    QTest::newRow("third without second, analog lock-out group")
        << v << "If Digital Input1 goes active (rising edge-triggered),\nthen Output1 will be activate  in 5s and it will "
                "last for 10s.\nRestart the device.\nAnd it will not allowed to trigger again until 2min has elapsed.";
    // Without a first action, or with TRIGGER_NONE, the whole text is empty.
    v.actions[0] = CommandEditorValues::Action();
    QTest::newRow("no first action: no text") << v << "";
    v = digitalInput(INPUT_LEVEL_RISING, "goes active (rising edge-triggered)");
    v.triggerCode = TRIGGER_NONE;
    QTest::newRow("no trigger: no text") << v << "";
}

void tst_CommandText::editorCommand()
{
    QFETCH(CommandEditorValues, values);
    QFETCH(QString, text);
    QCOMPARE(CommandText::editorCommandText(values), text);
}

// Loads zh_CN.qm from applicationDirPath()/../app/translations and fails if it will not load. The
// translated falling-edge phrase must differ from the English one, and the table phrase must carry
// it while the remaining words and 5s stay English. In row index 2, a status message keeps its And
// under a translated name, while an alarm whose name contains message gets none, so the And
// follows the action code. The translator is removed at the end.
void tst_CommandText::chineseCatalogueKeepsCodeWords()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QCoreApplication::applicationDirPath() + "/../app/translations/zh_CN.qm"));
    QCoreApplication::installTranslator(&chinese);
    const QString level = QCoreApplication::translate("zelkTool", "goes inactive (falling edge-triggered)");
    QVERIFY(level != QLatin1String("goes inactive (falling edge-triggered)"));
    const QString phrase = CommandText::tableTriggerPhrase(
        Map{{"index", 3}, {"inputLevel", 1}, {"continueForSec", 5000}}, formLists());
    QCOMPARE(phrase, "Digital Input1 " + level + " and remaining inactive for longer than 5s");
    QCOMPARE(CommandText::remainingStateWord(INPUT_LEVEL_RISING), QStringLiteral("active"));

    CommandEditorValues v;
    v.actions[2] = actionRow(ACTION_STATUS_MESSAGE, QString::fromUtf8("发送状态短信"));
    QCOMPARE(CommandText::editorActionPhrase(v, 2), QString::fromUtf8("And 发送状态短信 "));
    v.actions[2] = actionRow(ACTION_ALARM, QString::fromUtf8("发送告警 message"));
    QCOMPARE(CommandText::editorActionPhrase(v, 2), QString::fromUtf8("发送告警 message "));
    QCoreApplication::removeTranslator(&chinese);
}

// Runs the suite under a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(tst_CommandText)
#include "tst_command_text.moc"
