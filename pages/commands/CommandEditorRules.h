#ifndef COMMANDEDITORRULES_H
#define COMMANDEDITORRULES_H

// The rules of the command editor that need no widget: the message filter, the checks of a
// save, the time hint's conversion and the conditions a Modbus channel offers.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>

// What the status read makes of a controller's outputs: the editor offers "Output2" only
// for the two-output value.
enum OutputVariant { OUTPUT_VARIANT_NONE = 0, OUTPUT_VARIANT_ONE = 1, OUTPUT_VARIANT_TWO = 2 };

namespace CommandEditorRules {

// Messages hold digits, letters, blank, comma, hyphen, "!", ".", "#" and "*", at most 60.
constexpr int MESSAGE_MAX_LENGTH = 60;
bool isMessageCharacter(QChar c);

struct FilteredMessage
{
    QString text;
    int cursor = 0;
    bool changed = false;
};
// Drops the characters before the cursor that are not allowed (the cursor ends at the
// leftmost one dropped), then the stretch before the cursor that makes the text too long.
FilteredMessage filterMessage(const QString &text, int cursor);

// A time field above the 24 hours of its unit ("ms", "s" or "min"; other units impose none).
// The text reads as a signed 32-bit number, 0 when it does not convert.
bool exceedsUnitBound(const QString &text, const QString &unitText);

struct AnalogLimits
{
    float upper = 0;
    float lower = 0;
};
// The limits of an analog trigger from the general page's texts: 4 to 20 when both read 0;
// 0 and 0 for any other trigger.
AnalogLimits analogLimits(int trigger, const QString &osh1, const QString &osl1, const QString &osh2,
                          const QString &osl2);

enum class AnalogFault { None, Above, Within };
// status is the analog condition's index; above the single value, within1 and within2 the range.
AnalogFault analogFault(int status, const QString &above, const QString &within1, const QString &within2,
                        const AnalogLimits &limits);

// Another slot than the edited one holds the same trigger (and, for the digital inputs, the
// same input condition); time, message, analog, channel and counter triggers never clash.
bool isDuplicateTrigger(const QVariantList &slotMaps, int editedSlot, int trigger, int inputLevel);
// The same action code twice among the three rows; no action never repeats.
bool actionsRepeat(int first, int second, int third);

struct LocalTime
{
    QTime time;
    int dayShift = 0;   // the local date minus the UTC date: -1, 0 or 1
};
// A UTC time of day on the given date as the computer's local time.
LocalTime localTimeOf(const QTime &utc, const QDate &date);
// The day the hint names: the item at dayIndex of the day list, a weekday (items 1 to 7,
// Monday first) moved by dayShift; other items as they are.
QString hintDayText(const QStringList &dayItems, int dayIndex, int dayShift);

// One row of the Channel page as the channel conditions see it.
struct ChannelRow
{
    QString name;
    QString idText;
    int type = -1;   // the row's register type code
};
// The register type of the chosen channel: the type of the last row whose "name(id)" is the
// chosen item's text, else the item's own channel number (0 when it is none).
int channelTypeCode(const QString &channelText, const QVariant &channelData, const QList<ChannelRow> &rows);

struct ConditionItem
{
    QString text;
    int code;
};
// "false" and "true" for one-bit channels, "above", "below" and "within" for registers,
// nothing for an unknown type.
QList<ConditionItem> modbusConditionItems(int typeCode);

}

#endif // COMMANDEDITORRULES_H
