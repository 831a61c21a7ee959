#ifndef COMMANDTEXT_H
#define COMMANDTEXT_H

// The English sentence of one if-then command, as the command table shows it. Two composers
// make it: the table's, from a stored command map and the item lists of the editor's combos,
// and the editor's, from what the editor shows when it saves. Their small differences in
// spaces and joining words are what the table has always shown, so they are kept apart.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

struct CommandComboItem
{
    QString text;
    QVariant data;   // the user-role data: a code, or a channel ID as text
};
using CommandComboItems = QVector<CommandComboItem>;

// The item lists of the editor's combos that the table composer reads (never their
// current selection).
struct CommandComboLists
{
    CommandComboItems triggers;       // if_cbx
    QStringList days;                 // timeisDay_cbx
    QStringList analogStatus;         // analogStatus_cbx
    QStringList continueUnits;        // continueTime_cbx
    QStringList continueAnalogUnits;  // continueTimeAnalog_cbx
    QStringList continueModbusUnits;  // continueTimeMudbus_cbx
    QStringList lockUnits;            // setLockoutTime_cbx
    QStringList lockAnalogUnits;      // setLockoutTimeAnalog_cbx
    CommandComboItems channels;       // mudbusChannelStatus_cbx
    struct Row
    {
        CommandComboItems actions;    // thenN_cbx
        QStringList levelPhrases;     // levelN_cbx item data: the level as the sentence words it
        QStringList delayUnits;       // delayTimeSecN_cbx
        QStringList durationUnits;    // durationSecN_cbx
    };
    Row rows[3];
};

// What the editor shows at its save, for the editor composer.
struct CommandEditorValues
{
    struct Field
    {
        bool visible = false;
        QString text;
        QString unit;   // the current text of the field's unit combo
    };
    struct Action
    {
        int code = 0;          // current item data of thenN_cbx
        QString name;          // current text of thenN_cbx
        QString levelPhrase;   // current item data of levelN_cbx
        Field counter, delay, duration, high, low;
    };
    struct LockOut
    {
        bool shown = false;    // check box ticked and visible
        QString value;
        QString unit;
    };

    int triggerCode = 0;       // current item data of if_cbx
    QString triggerText;       // current text of if_cbx
    QString dayText;           // timeisDay_cbx
    QString timeText;          // timeisTime_tde
    int analogStatus = 0;      // current index of analogStatus_cbx
    QString analogStatusText;  // its item at that index
    QString analogAbove, analogWithin1, analogWithin2, analogDuration, analogUnit;
    QString channelText;       // current text of mudbusChannelStatus_cbx
    int modbusStatus = 0;      // current item data of mudbusStatus_cbx
    QString modbusAbove, modbusWithin1, modbusWithin2, modbusDuration, modbusUnit;
    QString counterText;       // counterNum_lineedit, as typed
    int inputLevel = 0;        // current item data of inputLevel_cbx
    QString inputLevelText;
    Field inputDuration;       // continuedSec_lineedit and continueTime_cbx
    Action actions[3];
    LockOut lockOuts[3];       // digital input, analog, Modbus
};

namespace CommandText {

// "active" or "inactive": the state a digital input must stay in, by its condition code.
QString remainingStateWord(int inputLevel);
// A stored time or count as a whole number: numbers of any type as their integer text (a
// float 3e6 gives "3000000"), texts trimmed.
QString wholeNumberText(const QVariant &value);
// The table's cell text: lower case, then every "if" as "If".
QString tableCellText(const QString &text);

QString tableTriggerPhrase(const QVariantMap &trigger, const CommandComboLists &lists);
QString tableActionPhrase(const QVariantMap &action, const QVariantMap &outputUnits,
                          const CommandComboLists::Row &row);
// The text of a command whose trigger code is not 0.
QString tableCommandText(const QVariantMap &command, const CommandComboLists &lists);

QString editorTriggerPhrase(const CommandEditorValues &values);
QString editorActionPhrase(const CommandEditorValues &values, int row);
// The text of the edited command; empty when no trigger or no first action is chosen.
QString editorCommandText(const CommandEditorValues &values);

}

#endif // COMMANDTEXT_H
