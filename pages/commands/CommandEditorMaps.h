#ifndef COMMANDEDITORMAPS_H
#define COMMANDEDITORMAPS_H

// What the command editor stores for one command: its widgets read into a plain state, and
// the trigger, action and output unit maps built from it. Durations are whole milliseconds:
// the typed number times its unit's factor.

#include <QString>
#include <QVariant>
#include <QVariantMap>

struct CommandEditorState
{
    struct Time
    {
        bool shown = false;
        QString text;
        int factor = 1000;   // the unit combo's item data: milliseconds per unit
        int unitIndex = 0;   // its current index
    };
    struct LockOut
    {
        bool ticked = false;
        bool shown = false;
        Time time;
    };
    struct Action
    {
        int code = 0;
        int level = 0;       // current index of the level combo
        Time delay, duration, high, low;
        bool counterShown = false;
        QString counterText;
        QString message;
    };

    int trigger = 0;
    int day = 0;             // current index of timeisDay_cbx
    QString timeText;        // timeisTime_tde as shown
    int inputLevel = 0;
    Time inputContinue;      // continuedSec_lineedit
    int lockUnitIndex = 0;   // setLockoutTime_cbx
    QString message;         // ifContain_textedit
    Time analogContinue;     // continuedSecAnalog_lineedit
    int analogStatus = 0;
    QString analogAbove, analogWithin1, analogWithin2;
    int analogLockUnitIndex = 0;
    int channel = 0;         // current item data of mudbusChannelStatus_cbx
    Time modbusContinue;
    int modbusStatus = 0;
    QString modbusAbove, modbusWithin1, modbusWithin2;
    int modbusLockUnitIndex = 0;
    QString counterText;
    LockOut lockOuts[3];     // digital input, analog, Modbus, in the order they are tried
    Action actions[3];
};

struct CommandEditorMaps
{
    QVariantMap trigger;
    QVariantMap actions[3];
    QVariantMap outputUnits;
};

namespace CommandEditorMapBuilder {

// A duration as stored: an int of milliseconds (a longer integer only past its range).
QVariant milliseconds(qint64 ms);
// The typed number times its factor; text that is no whole number gives 0.
qint64 typedMilliseconds(const CommandEditorState::Time &time);

CommandEditorMaps build(const CommandEditorState &state);
// The slot's map: the five sub-maps, saveToDev true and isOnlyKqp false.
QVariantMap command(const CommandEditorMaps &maps);
// A restart trigger together with a restart action.
bool restartsOnRestart(const CommandEditorMaps &maps);

}

#endif // COMMANDEDITORMAPS_H
