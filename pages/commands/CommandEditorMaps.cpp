/*
 * Builds what the command editor saves from its widget state. build makes a trigger map holding
 * only the keys the chosen trigger family uses, one map per action row, and an output units map
 * keyed by output. command wraps these into the slot map, and restartsOnRestart tests the built
 * maps. Durations are stored as whole milliseconds, the typed number times its unit's factor, as
 * an int when it fits.
 */
#include "CommandEditorMaps.h"

#include "commands/CommandCodes.h"

#include <limits>

namespace CommandEditorMapBuilder {

QVariant milliseconds(qint64 ms)
{
    // Example: 86400000 fits and is stored as an int; 3000000000 is past 2147483647 and stays a
    // qlonglong.
    if (ms >= std::numeric_limits<int>::min() && ms <= std::numeric_limits<int>::max())
        return int(ms);
    return qlonglong(ms);
}

qint64 typedMilliseconds(const CommandEditorState::Time &time)
{
    bool ok = false;
    // Example: " 5 " with factor 60000 gives 300000; "1.5" or an empty text fails to convert and
    // gives 0.
    const qlonglong typed = time.text.trimmed().toLongLong(&ok);
    return ok ? typed * time.factor : 0;
}

namespace {

QVariant shownMilliseconds(const CommandEditorState::Time &time)
{
    // A hidden field stores 0 whatever its text, so a value typed for another trigger or action is
    // not saved.
    return milliseconds(time.shown ? typedMilliseconds(time) : 0);
}

// Above and below each store the single value under their own key; within stores the upper text as
// aboveValue and the lower as belowValue. Each call site sets at most one flag, since all three
// come from one status.
void putValues(QVariantMap &trigger, bool above, bool below, const QString &single, bool within,
               const QString &lower, const QString &upper)
{
    if (above)
        trigger.insert(QStringLiteral("aboveValue"), single.trimmed());
    if (below)
        trigger.insert(QStringLiteral("belowValue"), single.trimmed());
    if (within) {
        trigger.insert(QStringLiteral("aboveValue"), upper.trimmed());
        trigger.insert(QStringLiteral("belowValue"), lower.trimmed());
    }
}

QVariantMap triggerMap(const CommandEditorState &s)
{
    QVariantMap t;
    // The index is stored for every trigger; the keys of other families are left out, so loading
    // reads them as 0 or empty.
    t.insert(QStringLiteral("index"), s.trigger);
    switch (s.trigger) {
    case TRIGGER_TIME:
        t.insert(QStringLiteral("timeisDay"), s.day);
        t.insert(QStringLiteral("timeisTime"), s.timeText);
        break;
    case TRIGGER_DI1:
    case TRIGGER_DI2:
    case TRIGGER_DI1_OR_DI2:
    case TRIGGER_DI1_AND_DI2:
        t.insert(QStringLiteral("inputLevel"), s.inputLevel);
        // Only the digital-input continue time checks its shown flag; the analog and Modbus ones
        // below are stored from their text either way.
        t.insert(QStringLiteral("continueForSec"), shownMilliseconds(s.inputContinue));
        t.insert(QStringLiteral("inputContinueUnit"), s.inputContinue.unitIndex);
        t.insert(QStringLiteral("locktimeUnit"), s.lockUnitIndex);
        break;
    case TRIGGER_MESSAGE:
        t.insert(QStringLiteral("ussd"), s.message);
        break;
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2:
        t.insert(QStringLiteral("continueForSecAnalog"), milliseconds(typedMilliseconds(s.analogContinue)));
        t.insert(QStringLiteral("analogStatus"), s.analogStatus);
        // Example: status WITHIN with analogWithin1 "6" and analogWithin2 "10" stores aboveValue
        // "10" and belowValue "6".
        putValues(t, s.analogStatus == ANALOG_STATUS_ABOVE, s.analogStatus == ANALOG_STATUS_BELOW, s.analogAbove,
                  s.analogStatus == ANALOG_STATUS_WITHIN, s.analogWithin1, s.analogWithin2);
        t.insert(QStringLiteral("inputContinueAnalogUnit"), s.analogContinue.unitIndex);
        t.insert(QStringLiteral("locktimeAnalogUnit"), s.analogLockUnitIndex);
        break;
    case TRIGGER_CHANNEL:
        t.insert(QStringLiteral("mudbusChannelStatus"), s.channel);
        t.insert(QStringLiteral("continueForSecMudbus"), milliseconds(typedMilliseconds(s.modbusContinue)));
        t.insert(QStringLiteral("mudbusStatus"), s.modbusStatus);
        putValues(t, s.modbusStatus == MODBUS_STATUS_ABOVE, s.modbusStatus == MODBUS_STATUS_BELOW, s.modbusAbove,
                  s.modbusStatus == MODBUS_STATUS_WITHIN, s.modbusWithin1, s.modbusWithin2);
        t.insert(QStringLiteral("inputContinueMudbusUnit"), s.modbusContinue.unitIndex);
        t.insert(QStringLiteral("locktimeMudbusUnit"), s.modbusLockUnitIndex);
        break;
    case TRIGGER_COUNTER1:
    case TRIGGER_COUNTER2:
        t.insert(QStringLiteral("counterNum"), s.counterText);
        break;
    default:
        break;
    }
    // setLockTime is written for every trigger: the first box in lockOuts order that is both
    // ticked and shown decides, else 0.
    QVariant lockTime = 0;
    for (const CommandEditorState::LockOut &lockOut : s.lockOuts) {
        // A box left ticked on another trigger's page does not count.
        if (lockOut.ticked && lockOut.shown) {
            lockTime = milliseconds(typedMilliseconds(lockOut.time));
            break;
        }
    }
    t.insert(QStringLiteral("setLockTime"), lockTime);
    return t;
}

QVariantMap actionMap(const CommandEditorState::Action &a)
{
    QVariantMap m;
    m.insert(QStringLiteral("index"), a.code);
    // No action stores only its index, so its other keys load as 0 or empty.
    if (a.code == ACTION_NONE)
        return m;
    m.insert(QStringLiteral("level"), a.level);
    m.insert(QStringLiteral("delay"), shownMilliseconds(a.delay));
    bool ok = false;
    const int count = a.counterText.trimmed().toInt(&ok);
    // The counter is stored as a number, 0 when it is hidden or is no whole number.
    m.insert(QStringLiteral("durationWF"), a.counterShown && ok ? count : 0);
    m.insert(QStringLiteral("duration"), shownMilliseconds(a.duration));
    m.insert(QStringLiteral("high"), shownMilliseconds(a.high));
    m.insert(QStringLiteral("low"), shownMilliseconds(a.low));
    if (a.code == ACTION_CUSTOM_MESSAGE)
        m.insert(QStringLiteral("ussd"), a.message);
    return m;
}

}

CommandEditorMaps build(const CommandEditorState &state)
{
    CommandEditorMaps maps;
    maps.trigger = triggerMap(state);
    // If two rows drive the same output, the later row's units overwrite the earlier row's.
    for (int row = 0; row < 3; ++row) {
        const CommandEditorState::Action &a = state.actions[row];
        maps.actions[row] = actionMap(a);
        // Keyed by the output, not by the row; rows are taken in order.
        if (a.code == ACTION_OUTPUT1) {
            maps.outputUnits.insert(QStringLiteral("outputDelayUnit1"), a.delay.unitIndex);
            maps.outputUnits.insert(QStringLiteral("durationUnit1"), a.duration.unitIndex);
        } else if (a.code == ACTION_OUTPUT2) {
            maps.outputUnits.insert(QStringLiteral("outputDelayUnit2"), a.delay.unitIndex);
            maps.outputUnits.insert(QStringLiteral("durationUnit2"), a.duration.unitIndex);
        }
    }
    return maps;
}

QVariantMap command(const CommandEditorMaps &maps)
{
    // outputmap holds only the units of outputs that some row drives; an absent unit key loads as
    // 0.
    return QVariantMap{{QStringLiteral("if_cbx"), maps.trigger},
                       {QStringLiteral("then1_cbx"), maps.actions[0]},
                       {QStringLiteral("then2_cbx"), maps.actions[1]},
                       {QStringLiteral("then3_cbx"), maps.actions[2]},
                       {QStringLiteral("outputmap"), maps.outputUnits},
                       {QStringLiteral("saveToDev"), true},
                       {QStringLiteral("isOnlyKqp"), false}};
}

bool restartsOnRestart(const CommandEditorMaps &maps)
{
    if (maps.trigger.value(QStringLiteral("index")).toInt() != TRIGGER_RESTART)
        return false;
    for (const QVariantMap &action : maps.actions) {
        if (action.value(QStringLiteral("index")).toInt() == ACTION_RESTART)
            return true;
    }
    return false;
}

}
