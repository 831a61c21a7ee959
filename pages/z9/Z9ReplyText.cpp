/*
 * Turns Z9 device replies into page texts and back again. Missing values show the empty mark, GPIO
 * digits become High or Low, analog values get a unit, and levelOf reads a shown word back as a
 * level.
 */
#include "Z9ReplyText.h"

namespace Z9ReplyText {

QString emptyMark()
{
    return QStringLiteral("\u2014\u2014");
}

QString levelText(const QString &status)
{
    if (status.isEmpty())
        return emptyMark();
    QString text = status;
    // Every digit is replaced, so "10" shows "HighLow".
    text.replace(QLatin1String("0"), QLatin1String("Low"));
    text.replace(QLatin1String("1"), QLatin1String("High"));
    return text;
}

QString analogText(const QString &value, int typeIndex)
{
    if (value.isEmpty())
        return emptyMark();
    return value + (typeIndex != 0 ? QLatin1String(" V") : QLatin1String(" mA"));
}

Level levelOf(const QString &shown)
{
    if (shown.contains(QLatin1String("High")))
        return Level::High;
    if (shown.contains(QLatin1String("Low")))
        return Level::Low;
    return Level::Unknown;
}

QString levelWord(Level level)
{
    switch (level) {
    case Level::High: return QStringLiteral("High");
    case Level::Low: return QStringLiteral("Low");
    case Level::Unknown: break;
    }
    return emptyMark();
}

}
