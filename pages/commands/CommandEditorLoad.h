#ifndef COMMANDEDITORLOAD_H
#define COMMANDEDITORLOAD_H

// One stored command slot as the editor shows it when it opens: codes as integers, texts as
// texts, durations as their millisecond text with the unit to show them in. A slot from a
// command file holds texts only; it reads the same as one with numbers.

#include <QString>
#include <QVariant>
#include <QVariantMap>

struct CommandEditorLoad
{
    struct Duration
    {
        QString ms;     // the stored milliseconds as text, for formatMsValue
        int unit = 0;   // the unit key: the unit combo's position
        bool isZero() const;
    };
    struct Action
    {
        int code = 0;
        int level = 0;
        Duration delay, duration, high, low;   // high and low are shown in seconds
        QString counterText;
        QString message;
    };

    int trigger = 0;
    int day = 0;
    bool hasTime = false;   // timeisTime is "hh:mm"
    int hour = 0;
    int minute = 0;
    int inputLevel = 0;
    Duration continueFor;   // continueForSec, continueForSecAnalog or continueForSecMudbus
    Duration lockTime;      // setLockTime with the family's lock-out unit
    QString message;
    int analogStatus = 0;
    int channel = 0;
    int modbusStatus = 0;
    QString aboveValue, belowValue;
    QString counterText;
    Action actions[3];
};

namespace CommandEditorLoader {

// A number, or a text of decimal digits, as its value; anything else 0.
int intOf(const QVariant &value);
// A duration's text: numbers as whole numbers, texts as they are.
QString msTextOf(const QVariant &value);

CommandEditorLoad load(const QVariantMap &slot);

}

#endif // COMMANDEDITORLOAD_H
