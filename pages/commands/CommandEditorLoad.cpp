/*
 * Turns one stored command slot map into the plain values the editor shows when it opens. load
 * reads the trigger map under if_cbx and takes only the keys its trigger code uses. It then reads
 * each of the three action maps and pairs each delay and duration with a unit from the slot's
 * outputmap. intOf and msTextOf make a slot whose values are all texts, as a command file gives,
 * load the same as one holding numbers.
 */
#include "CommandEditorLoad.h"

#include "commands/CommandCodes.h"
#include "commands/CommandText.h"

#include <QStringList>

bool CommandEditorLoad::Duration::isZero() const
{
    // A text duration counts by its decimal digits, so "0", an empty text and a non-numeric text
    // all count as zero.
    return CommandEditorLoader::intOf(ms) == 0;
}

namespace CommandEditorLoader {

int intOf(const QVariant &value)
{
    // Only strings and numeric or bool types convert; an invalid variant or any other type gives
    // 0. Example: " 42 " trims to 42, while "4.5" fails toInt and gives 0.
    switch (value.userType()) {
    case QMetaType::QString: {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok ? number : 0;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return int(value.toLongLong());
    default:
        return 0;
    }
}

QString msTextOf(const QVariant &value)
{
    // A text is kept exactly, untrimmed, and an absent key gives an empty text rather than "0".
    if (value.userType() == QMetaType::QString)
        return value.toString();
    if (!value.isValid())
        return QString();
    return CommandText::wholeNumberText(value);
}

namespace {

CommandEditorLoad::Duration duration(const QVariantMap &map, const char *key, const QVariantMap &units,
                                     const char *unitKey)
{
    // The amount comes from map and the unit from units: the trigger map serves as both, or an
    // action map is paired with the outputmap.
    return {msTextOf(map.value(QLatin1String(key))), intOf(units.value(QLatin1String(unitKey)))};
}

}

CommandEditorLoad load(const QVariantMap &slot)
{
    CommandEditorLoad l;
    // A slot without if_cbx or outputmap gives empty maps, so every value below falls back to 0 or
    // an empty text.
    const QVariantMap t = slot.value(QStringLiteral("if_cbx")).toMap();
    const QVariantMap outputs = slot.value(QStringLiteral("outputmap")).toMap();
    l.trigger = intOf(t.value(QStringLiteral("index")));
    switch (l.trigger) {
    case TRIGGER_TIME: {
        l.day = intOf(t.value(QStringLiteral("timeisDay")));
        // Example: "07:30" gives hour 7 and minute 30; a part that is no number reads as 0.
        const QStringList parts = t.value(QStringLiteral("timeisTime")).toString().split(QLatin1Char(':'));
        // Without its ":" the value has no minutes to take; the time edit is left alone.
        l.hasTime = parts.size() >= 2;
        if (l.hasTime) {
            l.hour = parts.at(0).trimmed().toInt();
            l.minute = parts.at(1).trimmed().toInt();
        }
        break;
    }
    case TRIGGER_DI1:
    case TRIGGER_DI2:
    case TRIGGER_DI1_OR_DI2:
    case TRIGGER_DI1_AND_DI2:
        l.inputLevel = intOf(t.value(QStringLiteral("inputLevel")));
        l.continueFor = duration(t, "continueForSec", t, "inputContinueUnit");
        // setLockTime is one key shared by every trigger family; only its unit key differs per
        // family.
        l.lockTime = duration(t, "setLockTime", t, "locktimeUnit");
        break;
    case TRIGGER_MESSAGE:
        l.message = t.value(QStringLiteral("ussd")).toString();
        break;
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2:
        l.analogStatus = intOf(t.value(QStringLiteral("analogStatus")));
        l.continueFor = duration(t, "continueForSecAnalog", t, "inputContinueAnalogUnit");
        l.lockTime = duration(t, "setLockTime", t, "locktimeAnalogUnit");
        break;
    case TRIGGER_CHANNEL:
        l.channel = intOf(t.value(QStringLiteral("mudbusChannelStatus")));
        l.modbusStatus = intOf(t.value(QStringLiteral("mudbusStatus")));
        l.continueFor = duration(t, "continueForSecMudbus", t, "inputContinueMudbusUnit");
        l.lockTime = duration(t, "setLockTime", t, "locktimeMudbusUnit");
        break;
    case TRIGGER_COUNTER1:
    case TRIGGER_COUNTER2:
        l.counterText = t.value(QStringLiteral("counterNum")).toString();
        break;
    default:
        break;
    }
    // The bound values are read for every trigger, not only for analog and channel ones.
    l.aboveValue = t.value(QStringLiteral("aboveValue")).toString();
    l.belowValue = t.value(QStringLiteral("belowValue")).toString();

    const char *const keys[] = {"then1_cbx", "then2_cbx", "then3_cbx"};
    for (int row = 0; row < 3; ++row) {
        const QVariantMap a = slot.value(QLatin1String(keys[row])).toMap();
        CommandEditorLoad::Action &action = l.actions[row];
        action.code = intOf(a.value(QStringLiteral("index")));
        action.level = intOf(a.value(QStringLiteral("level")));
        // The units of the output the row drives, whichever row it is.
        const bool second = action.code == ACTION_OUTPUT2;
        // Any code other than ACTION_OUTPUT2, including no action, takes output 1's units.
        action.delay = duration(a, "delay", outputs, second ? "outputDelayUnit2" : "outputDelayUnit1");
        action.duration = duration(a, "duration", outputs, second ? "durationUnit2" : "durationUnit1");
        // high and low have no stored unit and always open in seconds.
        action.high = {msTextOf(a.value(QStringLiteral("high"))), TIME_UNIT_S};
        action.low = {msTextOf(a.value(QStringLiteral("low"))), TIME_UNIT_S};
        action.counterText = msTextOf(a.value(QStringLiteral("durationWF")));
        action.message = a.value(QStringLiteral("ussd")).toString();
    }
    return l;
}

}
