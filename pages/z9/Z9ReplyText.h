#ifndef Z9REPLYTEXT_H
#define Z9REPLYTEXT_H

#include <QString>

// How the Z9 page shows what the device reported, and the level state of an output.
namespace Z9ReplyText {

// The empty mark: two em dashes.
QString emptyMark();
// A GPIO level: "1" shows "High", "0" "Low", nothing the empty mark.
QString levelText(const QString &status);
// An analog value with the unit of its input type (index 0 is 4-20 mA).
QString analogText(const QString &value, int typeIndex);

enum class Level { Unknown, Low, High };
// The level a shown text stands for; the words are never translated.
Level levelOf(const QString &shown);
QString levelWord(Level level);
// What a switch drives the output to: low from high, high from anything else.
inline int switchValue(Level shown) { return shown == Level::High ? 0 : 1; }
inline Level switched(Level shown) { return shown == Level::High ? Level::Low : Level::High; }

}

#endif // Z9REPLYTEXT_H
