/*
 * Composes the English sentence of one if-then command in two independent ways. The table path
 * starts from a stored command map: tableCommandText joins tableTriggerPhrase with up to three
 * tableActionPhrase results. It looks words up in the CommandComboLists item lists by stored code
 * or index and formats stored millisecond values through Formatters::formatMsValue in the unit
 * that the trigger or outputmap holds. The editor path, editorCommandText with editorTriggerPhrase
 * and editorActionPhrase, uses the texts and unit words exactly as the editor shows them. Both
 * paths end with the same lock-out sentence built from lockOutLead and lockOutEnd.
 */
#include "CommandText.h"

#include "CommandCodes.h"
#include "Formatters.h"

#include <QCoreApplication>
#include <QDebug>
#include <cmath>

namespace {

QString tr(const char *text)
{
    // The "zelkTool" context matches the QT_TRANSLATE_NOOP entries below, so
    // tr(inputLevelTexts[level]) finds their translations.
    return QCoreApplication::translate("zelkTool", text);
}

QString itemTextByData(const CommandComboItems &items, int code)
{
    // Items are matched by their user-role data converted to int, so channel IDs held as text
    // compare as numbers. The first match wins, and when no item matches, the empty text leaves
    // the caller's lead as a single space.
    for (const CommandComboItem &item : items) {
        if (item.data.toInt() == code)
            return item.text;
    }
    return QString();
}

QString itemAt(const QStringList &items, int index)
{
    // QStringList::value gives the empty string for an index outside the list, so a bad stored
    // index yields no word instead of an out-of-range access.
    return items.value(index);
}

// A stored value's zero test: whole milliseconds, counts or codes.
qlonglong wholeValue(const QVariant &value)
{
    // A text that is not a whole number, such as "1.5" or "", converts to 0 and so counts as
    // unset.
    return CommandText::wholeNumberText(value).toLongLong();
}

// The stored duration in the unit of its unit key, followed by the unit word.
QString durationWithUnit(const QVariant &value, int unit, const QStringList &unitItems)
{
    // The unit word is appended with no space in between, and a unit index outside the list adds
    // no word.
    return Formatters::formatMsValue(CommandText::wholeNumberText(value), unit) + itemAt(unitItems, unit);
}

// The five digital-input conditions, whatever the editor's level list offers at the time.
const char *const inputLevelTexts[] = {
    QT_TRANSLATE_NOOP("zelkTool", "goes active (rising edge-triggered)"),
    QT_TRANSLATE_NOOP("zelkTool", "goes inactive (falling edge-triggered)"),
    QT_TRANSLATE_NOOP("zelkTool", "changes state(trigger on rising or falling edge)"),
    QT_TRANSLATE_NOOP("zelkTool", "is active (high level triggered)"),
    QT_TRANSLATE_NOOP("zelkTool", "is inactive (low level triggered)")};

// Both composers share these two pieces, so the lock-out sentence reads the same on both paths.
const char lockOutLead[] = "And it will not allowed to trigger again until ";
const char lockOutEnd[] = " has elapsed.";

// A field of the editor counts as set when it is shown and holds a number other than 0.
bool isSet(const CommandEditorValues::Field &field)
{
    return field.visible && field.text.toDouble() != 0;
}

// The typed text as a decimal whole number, 0 when it is none.
int typedWholeNumber(const QString &text)
{
    bool ok = false;
    // Parsing is in base 10 and must succeed for the whole text. "12a" or "1.5" gives 0, and that
    // 0 is then shown in the sentence.
    const int number = text.toInt(&ok, 10);
    return ok ? number : 0;
}

}

namespace CommandText {

QString remainingStateWord(int inputLevel)
{
    // Only the rising and high conditions give "active". Every other code, including ones out of
    // range, gives "inactive".
    switch (inputLevel) {
    case INPUT_LEVEL_RISING:
    case INPUT_LEVEL_HIGH:
        return QStringLiteral("active");
    default:
        return QStringLiteral("inactive");
    }
}

QString wholeNumberText(const QVariant &value)
{
    // Floating-point values are rounded half away from zero by llround, so 2.5 gives "3" and 3e6
    // gives "3000000". NaN or infinity gives the empty text, which wholeValue treats as 0. Integer
    // types use their own text.
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return QString();
        return QString::number(qlonglong(std::llround(number)));
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value.toString().trimmed();
    default:
        return value.toString();
    }
}

QString tableCellText(const QString &text)
{
    // "If" is restored after lowering, so a sentence starting "If Input1" comes out as "If
    // input1".
    return text.toLower().replace(QLatin1String("if"), QLatin1String("If"));
}

QString tableTriggerPhrase(const QVariantMap &trigger, const CommandComboLists &lists)
{
    // The stored "index" is the trigger's item data, not its combo position. It picks both the
    // lead word and the branch below.
    const int code = trigger.value(QStringLiteral("index")).toInt();
    const QString lead = itemTextByData(lists.triggers, code) + QLatin1Char(' ');
    const QString above = trigger.value(QStringLiteral("aboveValue")).toString();
    const QString below = trigger.value(QStringLiteral("belowValue")).toString();
    switch (code) {
    case TRIGGER_TIME:
        // timeisDay is a position in the day list, and the time text is used as stored.
        return lead + QStringLiteral("is ") + itemAt(lists.days, trigger.value(QStringLiteral("timeisDay")).toInt())
               + QStringLiteral(" at ") + trigger.value(QStringLiteral("timeisTime")).toString();
    case TRIGGER_WEAK_SIGNAL:
    case TRIGGER_MESSAGE:
    case TRIGGER_RESTART:
        return lead;
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2: {
        const int status = trigger.value(QStringLiteral("analogStatus")).toInt();
        QString phrase;
        // Above, below and within use analogStatus items 0, 1 and 2. A range is written as below
        // value, then " to ", then above value. An unknown status leaves only the lead.
        if (status == ANALOG_STATUS_ABOVE)
            phrase = tr("the value of the ") + lead + itemAt(lists.analogStatus, 0) + QLatin1Char(' ') + above;
        else if (status == ANALOG_STATUS_BELOW)
            phrase = tr("the value of the ") + lead + itemAt(lists.analogStatus, 1) + QLatin1Char(' ') + below;
        else if (status == ANALOG_STATUS_WITHIN)
            phrase = tr("the value of the ") + lead + itemAt(lists.analogStatus, 2) + QLatin1Char(' ') + below
                     + QStringLiteral(" to ") + above;
        else
            phrase = lead;
        const QVariant duration = trigger.value(QStringLiteral("continueForSecAnalog"));
        // The "for longer than" part is added only when the duration is non-zero. Its unit index
        // comes from the trigger map, where withRememberedUnits put it.
        if (wholeValue(duration) != 0)
            phrase += QStringLiteral(" for longer than ")
                      + durationWithUnit(duration, trigger.value(QStringLiteral("inputContinueAnalogUnit")).toInt(),
                                         lists.continueAnalogUnits);
        return phrase;
    }
    case TRIGGER_CHANNEL: {
        const int status = trigger.value(QStringLiteral("mudbusStatus")).toInt();
        const int channel = trigger.value(QStringLiteral("mudbusChannelStatus")).toInt();
        qDebug() << __LINE__ << "configCommandTableview" << status << channel;
        const QString lead2 = tr("the value of ") + itemTextByData(lists.channels, channel);
        QString phrase;
        // Only the above and below states use a single bound; true and false show no value. Any
        // other status falls back to the plain trigger lead.
        if (status == MODBUS_STATUS_WITHIN)
            phrase = lead2 + QStringLiteral(" is between ") + below + QStringLiteral(" and ") + above;
        else if (status == MODBUS_STATUS_FALSE)
            phrase = lead2 + QStringLiteral(" is false ");
        else if (status == MODBUS_STATUS_TRUE)
            phrase = lead2 + QStringLiteral(" is true ");
        else if (status == MODBUS_STATUS_ABOVE)
            phrase = lead2 + QStringLiteral(" is above ") + above;
        else if (status == MODBUS_STATUS_BELOW)
            phrase = lead2 + QStringLiteral(" is below ") + below;
        else
            phrase = lead;
        const QVariant duration = trigger.value(QStringLiteral("continueForSecMudbus"));
        // Unlike the analog branch, a Modbus duration is joined with "continuing for".
        if (wholeValue(duration) != 0)
            phrase += QStringLiteral(" continuing for ")
                      + durationWithUnit(duration, trigger.value(QStringLiteral("inputContinueMudbusUnit")).toInt(),
                                         lists.continueModbusUnits);
        return phrase;
    }
    case TRIGGER_COUNTER1:
    case TRIGGER_COUNTER2:
        return lead + QStringLiteral(">= ") + trigger.value(QStringLiteral("counterNum")).toString();
    default: {
        const int level = trigger.value(QStringLiteral("inputLevel")).toInt();
        // A level outside 0 to INPUT_LEVEL_LOW gives no condition text. The trimmed call then also
        // removes the lead's trailing space.
        const QString levelText = level >= 0 && level <= INPUT_LEVEL_LOW ? tr(inputLevelTexts[level]) : QString();
        QString phrase = (lead + levelText).trimmed();
        const QVariant duration = trigger.value(QStringLiteral("continueForSec"));
        // The state word follows the same level code, so a falling-edge trigger with a duration
        // reads "remaining inactive".
        if (wholeValue(duration) != 0)
            phrase += QStringLiteral(" and remaining ") + remainingStateWord(level) + QStringLiteral(" for longer than ")
                      + durationWithUnit(duration, trigger.value(QStringLiteral("inputContinueUnit")).toInt(),
                                         lists.continueUnits);
        return phrase;
    }
    }
}

QString tableActionPhrase(const QVariantMap &action, const QVariantMap &outputUnits, const CommandComboLists::Row &row)
{
    // Only the two output actions get more than their name. Every other code returns the name
    // followed by a space.
    const int code = action.value(QStringLiteral("index")).toInt();
    QString phrase = itemTextByData(row.actions, code) + QLatin1Char(' ');
    if (code != ACTION_OUTPUT1 && code != ACTION_OUTPUT2)
        return phrase;
    const bool first = code == ACTION_OUTPUT1;
    // The units are chosen by output number, not by row. Two rows that drive the same output
    // therefore show the same units.
    const int delayUnit = outputUnits.value(first ? QStringLiteral("outputDelayUnit1") : QStringLiteral("outputDelayUnit2")).toInt();
    const int durationUnit = outputUnits.value(first ? QStringLiteral("durationUnit1") : QStringLiteral("durationUnit2")).toInt();

    const int level = action.value(QStringLiteral("level")).toInt();
    // The follow-input level has fixed words. Any other level indexes the row's level phrases, and
    // an out-of-range level adds nothing.
    phrase += level == OUTPUT_LEVEL_FOLLOW_INPUT ? tr("will follow the input to change") : row.levelPhrases.value(level);
    const QVariant count = action.value(QStringLiteral("durationWF"));
    if (wholeValue(count) != 0)
        phrase += wholeNumberText(count) + QLatin1Char(' ');
    const QVariant delay = action.value(QStringLiteral("delay"));
    if (wholeValue(delay) != 0)
        phrase += QStringLiteral(" in ") + durationWithUnit(delay, delayUnit, row.delayUnits) + QLatin1Char(' ');
    const QVariant duration = action.value(QStringLiteral("duration"));
    if (wholeValue(duration) != 0)
        phrase += QStringLiteral("and it will last for ") + durationWithUnit(duration, durationUnit, row.durationUnits)
                  + QLatin1Char(' ');
    // High and low times are always shown in seconds.
    const QVariant high = action.value(QStringLiteral("high"));
    // The high and low values still pass through the millisecond formatter with TIME_UNIT_S, then
    // get a literal "s".
    if (wholeValue(high) != 0)
        phrase += QStringLiteral("with activate ") + Formatters::formatMsValue(wholeNumberText(high), TIME_UNIT_S)
                  + QStringLiteral("s ");
    const QVariant low = action.value(QStringLiteral("low"));
    if (wholeValue(low) != 0)
        phrase += QStringLiteral("and de-activate ") + Formatters::formatMsValue(wholeNumberText(low), TIME_UNIT_S)
                  + QStringLiteral("s ");
    return phrase;
}

QString tableCommandText(const QVariantMap &command, const CommandComboLists &lists)
{
    const QVariantMap trigger = command.value(QStringLiteral("if_cbx")).toMap();
    const QVariantMap outputUnits = command.value(QStringLiteral("outputmap")).toMap();
    const QVariantMap second = command.value(QStringLiteral("then2_cbx")).toMap();
    const QVariantMap third = command.value(QStringLiteral("then3_cbx")).toMap();

    // The first action is always joined, even when its code is 0. The output unit map is shared by
    // all three rows.
    QString text = QStringLiteral("If ") + tableTriggerPhrase(trigger, lists) + QStringLiteral(",\nthen ")
                   + tableActionPhrase(command.value(QStringLiteral("then1_cbx")).toMap(), outputUnits, lists.rows[0]);
    // An action index of 0 means the row is empty. Trimming before each join removes the trailing
    // spaces the phrases leave, so a full command reads "If …,\nthen ….\nand ….\n….".
    if (second.value(QStringLiteral("index")).toInt() != 0)
        text = text.trimmed() + QStringLiteral(".\nand ") + tableActionPhrase(second, outputUnits, lists.rows[1]).trimmed();
    if (third.value(QStringLiteral("index")).toInt() != 0)
        text = text.trimmed() + QStringLiteral(".\n") + tableActionPhrase(third, outputUnits, lists.rows[2]).trimmed()
               + QLatin1Char('.');

    // A Modbus trigger's lock-out is shown in the digital input's unit, as it always was.
    const bool analog = wholeValue(trigger.value(QStringLiteral("continueForSecAnalog"))) != 0;
    // The unit list follows whether continueForSecAnalog is non-zero, not the trigger code. An
    // analog trigger with a zero duration therefore uses the digital input's lock-out unit.
    const int unit = trigger.value(analog ? QStringLiteral("locktimeAnalogUnit") : QStringLiteral("locktimeUnit")).toInt();
    const QVariant lockTime = trigger.value(QStringLiteral("setLockTime"));
    // The lock-out line is added only for a non-zero setLockTime, after all the actions.
    if (wholeValue(lockTime) != 0)
        text += QLatin1Char('\n') + QLatin1String(lockOutLead)
                + durationWithUnit(lockTime, unit, analog ? lists.lockAnalogUnits : lists.lockUnits)
                + QLatin1String(lockOutEnd);
    return text;
}

QString editorTriggerPhrase(const CommandEditorValues &v)
{
    // The editor texts are used as shown, so these phrases can differ from the table's in spacing
    // and wording.
    const QString lead = v.triggerText.trimmed() + QLatin1Char(' ');
    switch (v.triggerCode) {
    case TRIGGER_TIME:
        return lead + QStringLiteral(" is ") + v.dayText + QStringLiteral(" at ") + v.timeText.trimmed();
    case TRIGGER_WEAK_SIGNAL:
        return tr("the signal is weak");
    case TRIGGER_MESSAGE:
        return tr("a message is received");
    case TRIGGER_RESTART:
        return lead;
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2: {
        QString phrase = tr("the value of the ") + lead + v.analogStatusText + QLatin1Char(' ');
        // Every status other than within shows analogAbove, including below.
        if (v.analogStatus == ANALOG_STATUS_WITHIN)
            phrase += v.analogWithin1.trimmed() + QStringLiteral(" to ") + v.analogWithin2.trimmed() + QLatin1Char(' ');
        else
            phrase += v.analogAbove.trimmed();
        // The duration part is always appended here, even when it is 0, unlike the table path. A
        // typed value that is not an integer shows as "0".
        return phrase + QStringLiteral(" for longer than ") + QString::number(typedWholeNumber(v.analogDuration))
               + v.analogUnit;
    }
    case TRIGGER_CHANNEL: {
        qDebug() << __LINE__ << "on_settingEditSave_btn_clicked" << v.modbusStatus << v.channelText;
        const QString lead2 = tr("the value of ") + v.channelText;
        QString phrase;
        if (v.modbusStatus == MODBUS_STATUS_WITHIN)
            phrase = lead2 + QStringLiteral(" is between ") + v.modbusWithin1.trimmed() + QStringLiteral(" and ")
                     + v.modbusWithin2.trimmed() + QLatin1Char(' ');
        else if (v.modbusStatus == MODBUS_STATUS_FALSE)
            phrase = lead2 + QStringLiteral(" is false ");
        else if (v.modbusStatus == MODBUS_STATUS_TRUE)
            phrase = lead2 + QStringLiteral(" is true ");
        else if (v.modbusStatus == MODBUS_STATUS_ABOVE)
            phrase = lead2 + QStringLiteral(" is above ") + v.modbusAbove.trimmed();
        else if (v.modbusStatus == MODBUS_STATUS_BELOW)
            phrase = lead2 + QStringLiteral(" is below ") + v.modbusAbove.trimmed();
        else
            phrase = lead;
        return phrase + QStringLiteral(" continuing for ") + QString::number(typedWholeNumber(v.modbusDuration))
               + v.modbusUnit;
    }
    case TRIGGER_COUNTER1:
    case TRIGGER_COUNTER2:
        // The counter number comes from the trigger code, and the count is shown exactly as typed,
        // without trimming.
        return tr("counter%1 >= %2")
            .arg(v.triggerCode == TRIGGER_COUNTER1 ? QStringLiteral("1") : QStringLiteral("2"), v.counterText);
    default: {
        QString phrase = lead + v.inputLevelText.trimmed();
        // The duration part needs the field to be visible and to hold a non-zero decimal integer.
        if (v.inputDuration.visible && typedWholeNumber(v.inputDuration.text) != 0)
            phrase += QStringLiteral(" and remaining ") + remainingStateWord(v.inputLevel)
                      + QStringLiteral(" for longer then ") + v.inputDuration.text.trimmed() + v.inputDuration.unit;
        return phrase;
    }
    }
}

QString editorActionPhrase(const CommandEditorValues &v, int row)
{
    // row must be 0, 1 or 2, because actions has three entries and the index is not checked.
    const CommandEditorValues::Action &a = v.actions[row];
    const QString name = a.name.trimmed() + QLatin1Char(' ');
    // The third row joins with "And " only after a message action, told by its code.
    const bool leadAnd = row == 1 || (row == 2 && (a.code == ACTION_STATUS_MESSAGE || a.code == ACTION_CUSTOM_MESSAGE));
    QString phrase = leadAnd ? QStringLiteral("And ") + name : name;
    if (a.code != ACTION_OUTPUT1 && a.code != ACTION_OUTPUT2)
        return phrase;
    if (a.code == ACTION_OUTPUT1 && row == 0)
        qDebug() << __LINE__ << "on_settingEditSave_btn_clicked" << a.delay.text.toInt() << a.delay.text.toFloat()
                 << a.delay.text.toFloat() * 1000;
    const QString blank = QStringLiteral(" ");
    // levelPhrase is the level combo's item data, which already holds the sentence words for that
    // level.
    phrase += a.levelPhrase;
    if (isSet(a.counter))
        phrase += a.counter.text.trimmed() + blank;
    if (isSet(a.delay))
        phrase += QStringLiteral(" in ") + a.delay.text.trimmed() + a.delay.unit + blank;
    else if (row == 1)
        phrase += blank;
    // Unset parts still add one blank each. This matches the spacing of the table path, and the
    // caller's trim removes the trailing blanks.
    phrase += isSet(a.duration)
                  ? QStringLiteral("and it will last for ") + a.duration.text.trimmed() + a.duration.unit + blank
                  : blank;
    phrase += isSet(a.high) ? QStringLiteral("with activate ") + a.high.text.trimmed() + a.high.unit + blank : blank;
    phrase += isSet(a.low) ? QStringLiteral("and de-activate ") + a.low.text.trimmed() + a.low.unit + blank : blank;
    return phrase;
}

QString editorCommandText(const CommandEditorValues &v)
{
    // A command without a trigger or without a first action has no sentence, and the table keeps
    // the empty text.
    if (v.triggerCode == 0 || v.actions[0].code == 0)
        return QString();
    QString text = QStringLiteral("If ") + editorTriggerPhrase(v).trimmed() + QStringLiteral(",\nthen ")
                   + editorActionPhrase(v, 0).trimmed();
    // Unlike the table path, the second row is joined with only ".\n", because editorActionPhrase
    // already starts it with "And ".
    if (v.actions[1].code != 0)
        text = text.trimmed() + QStringLiteral(".\n") + editorActionPhrase(v, 1).trimmed();
    if (v.actions[2].code != 0)
        text = text.trimmed() + QStringLiteral(".\n") + editorActionPhrase(v, 2).trimmed() + QLatin1Char('.');
    for (const CommandEditorValues::LockOut &lockOut : v.lockOuts) {
        // The first shown lock-out wins, in the order digital input, analog, Modbus, and break
        // keeps the sentence to one lock-out line.
        if (lockOut.shown) {
            text += QLatin1Char('\n') + QLatin1String(lockOutLead) + lockOut.value.trimmed() + lockOut.unit
                    + QLatin1String(lockOutEnd);
            break;
        }
    }
    return text;
}

}
