/*
 * Holds the command editor's checks and conversions on plain values: the message filter and length
 * cap, the one-day bound of time fields, and the analog range check. It also checks for duplicate
 * triggers and repeated actions, shifts the time hint from UTC to local time, and finds the
 * conditions a Modbus channel offers. Each function stands alone and keeps no state.
 */
#include "CommandEditorRules.h"

#include "commands/CommandCodes.h"

#include <QDateTime>
#include <QVariantMap>

namespace CommandEditorRules {

bool isMessageCharacter(QChar c)
{
    const ushort u = c.unicode();
    // Only ASCII letters and digits pass; accented and other Unicode letters are rejected.
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
        return true;
    switch (u) {
    case ' ':
    case ',':
    case '-':
    case '!':
    case '.':
    case '#':
    case '*':
        return true;
    default:
        return false;
    }
}

FilteredMessage filterMessage(const QString &text, int cursor)
{
    // The cursor is clamped into 0 to size, so a negative or too-large cursor still gives a valid
    // position.
    FilteredMessage result{text, qBound(0, cursor, text.size()), false};
    // Walking right to left keeps the indexes left of i valid after each removal; text after the
    // cursor is never checked. Example: "a$b" with the cursor at 3 loses "$" and leaves "ab" with
    // the cursor at 1.
    for (int i = result.cursor - 1; i >= 0; --i) {
        if (!isMessageCharacter(result.text.at(i))) {
            result.text.remove(i, 1);
            result.cursor = i;
            result.changed = true;
        }
    }
    // Example: a 63-character text with the cursor at 40 has excess 3, so start is 37, characters
    // 37 to 39 go, and 60 remain with the cursor at 37.
    const int excess = result.text.size() - MESSAGE_MAX_LENGTH;
    if (excess > 0) {
        // What was just typed or pasted ends at the cursor: that goes.
        const int start = qMax(0, result.cursor - excess);
        result.text.remove(start, result.cursor - start);
        // Text put in by code may have too little before the cursor; it is cut to the limit.
        result.text.truncate(MESSAGE_MAX_LENGTH);
        result.cursor = qMin(start, result.text.size());
        result.changed = true;
    }
    return result;
}

bool exceedsUnitBound(const QString &text, const QString &unitText)
{
    bool ok = false;
    int value = text.trimmed().toInt(&ok);
    if (!ok)
        value = 0;
    // The bounds are one day in each unit. The unit text is compared exactly, so any other label
    // imposes no bound.
    if (unitText == QLatin1String("ms"))
        return value > 86400000;
    if (unitText == QLatin1String("s"))
        return value > 86400;
    if (unitText == QLatin1String("min"))
        return value > 1440;
    return false;
}

AnalogLimits analogLimits(int trigger, const QString &osh1, const QString &osl1, const QString &osh2,
                          const QString &osl2)
{
    AnalogLimits limits;
    if (trigger != TRIGGER_ANALOG1 && trigger != TRIGGER_ANALOG2)
        return limits;
    const bool first = trigger == TRIGGER_ANALOG1;
    limits.upper = (first ? osh1 : osh2).toFloat();
    limits.lower = (first ? osl1 : osl2).toFloat();
    // The 4 to 20 default applies only when both limits read 0, and empty texts read as 0.
    if (limits.upper == 0 && limits.lower == 0) {
        limits.upper = 20;
        limits.lower = 4;
    }
    return limits;
}

AnalogFault analogFault(int status, const QString &above, const QString &within1, const QString &within2,
                        const AnalogLimits &limits)
{
    // Above and below both test the single value and both report Above. Example with limits 4 to
    // 20: 3.5 faults.
    if (status == ANALOG_STATUS_ABOVE || status == ANALOG_STATUS_BELOW) {
        const float value = above.toFloat();
        return value < limits.lower || value > limits.upper ? AnalogFault::Above : AnalogFault::None;
    }
    if (status == ANALOG_STATUS_WITHIN) {
        const float a = within1.toFloat();
        const float b = within2.toFloat();
        // The range must rise strictly and stay within the limits. Example: 8 and 8 fault, 10 and
        // 6 fault; only the lower end is tested against the lower limit and only the upper end
        // against the upper limit.
        if (a - b >= 0 || a < limits.lower || b > limits.upper)
            return AnalogFault::Within;
    }
    return AnalogFault::None;
}

bool isDuplicateTrigger(const QVariantList &slotMaps, int editedSlot, int trigger, int inputLevel)
{
    // Weak-signal and restart triggers clash on the code alone. The range test needs the
    // digital-input codes to run contiguously from TRIGGER_DI1 to TRIGGER_DI1_AND_DI2.
    const bool byTrigger = trigger == TRIGGER_WEAK_SIGNAL || trigger == TRIGGER_RESTART;
    const bool byLevel = trigger >= TRIGGER_DI1 && trigger <= TRIGGER_DI1_AND_DI2;
    if (!byTrigger && !byLevel)
        return false;
    for (int slot = 0; slot < slotMaps.size(); ++slot) {
        // Skipping the edited slot lets a command be saved again unchanged.
        if (slot == editedSlot)
            continue;
        const QVariantMap other = slotMaps.at(slot).toMap().value(QStringLiteral("if_cbx")).toMap();
        if (other.value(QStringLiteral("index")).toInt() != trigger)
            continue;
        if (byTrigger || other.value(QStringLiteral("inputLevel")).toInt() == inputLevel)
            return true;
    }
    return false;
}

bool actionsRepeat(int first, int second, int third)
{
    return (first == second && first != ACTION_NONE) || (first == third && first != ACTION_NONE)
           || (second == third && second != ACTION_NONE);
}

LocalTime localTimeOf(const QTime &utc, const QDate &date)
{
    // Date and time are joined before conversion, so a move across midnight shows in the day
    // count. Example: 23:30 UTC in a zone two hours ahead gives 01:30 and dayShift 1.
    const QDateTime local = QDateTime(date, utc, Qt::UTC).toLocalTime();
    return {local.time(), int(date.daysTo(local.date()))};
}

QString hintDayText(const QStringList &dayItems, int dayIndex, int dayShift)
{
    // The double modulo keeps a negative shift in range. Example: index 1 with shift -1 gives (-1
    // % 7 + 7) % 7 = 6, which is item 7; index 7 with shift 1 gives 0, which is item 1.
    if (dayIndex >= 1 && dayIndex <= 7)
        return dayItems.value(1 + ((dayIndex - 1 + dayShift) % 7 + 7) % 7);
    return dayItems.value(dayIndex);
}

int channelTypeCode(const QString &channelText, const QVariant &channelData, const QList<ChannelRow> &rows)
{
    bool ok = false;
    // Item data that is no integer gives type 0.
    int type = channelData.toString().toInt(&ok);
    if (!ok)
        type = 0;
    // There is no break, so the last matching row wins.
    for (const ChannelRow &row : rows) {
        if (QStringLiteral("%1(%2)").arg(row.name, row.idText) == channelText)
            type = row.type;
    }
    return type;
}

QList<ConditionItem> modbusConditionItems(int typeCode)
{
    // Any code outside 0 to 11, such as a row's default -1, offers no condition.
    if (typeCode == 0 || typeCode == 1)
        return {{QStringLiteral("false"), MODBUS_STATUS_FALSE}, {QStringLiteral("true"), MODBUS_STATUS_TRUE}};
    if (typeCode >= 2 && typeCode <= 11)
        return {{QStringLiteral("above"), MODBUS_STATUS_ABOVE},
                {QStringLiteral("below"), MODBUS_STATUS_BELOW},
                {QStringLiteral("within"), MODBUS_STATUS_WITHIN}};
    return {};
}

}
