/*
 * Compares dotted version texts by their first two numbers and shows millisecond counts in another
 * time unit. Both parse base-10 numbers and fall back to a fixed result rather than fail.
 */
#include "Formatters.h"

#include <QStringList>

namespace {
int leadingNumber(const QString &part)
{
    bool ok = false;
    const int number = part.toInt(&ok, 10);
    // A part that is not a whole base-10 number, such as "V2" or "3a", counts as 0.
    return ok ? number : 0;
}

QString compare(int a, int b, const char *equal)
{
    if (a > b)
        return QStringLiteral(">");
    if (a < b)
        return QStringLiteral("<");
    return QString::fromLatin1(equal);
}
}

QString Formatters::swVerJudge(const QString &a, const QString &b)
{
    const QStringList partsA = a.split(QLatin1Char('.'));
    if (partsA.size() < 2)
        return QStringLiteral("false");
    const QStringList partsB = b.split(QLatin1Char('.'));
    if (partsB.size() < 2)
        return QStringLiteral("false");
    const int majorA = leadingNumber(partsA.at(0));
    const int majorB = leadingNumber(partsB.at(0));
    // Differing majors settle the result here, so the empty equal text is never returned. Equal
    // majors go on to the minors: "1.10" against "1.9" gives ">", because 10 > 9.
    if (majorA != majorB)
        return compare(majorA, majorB, "");
    return compare(leadingNumber(partsA.at(1)), leadingNumber(partsB.at(1)), "=");
}

QString Formatters::formatMsValue(const QString &value, int unit)
{
    // Read as a 64-bit count so that long durations are converted too.
    bool ok = false;
    const qlonglong count = value.toLongLong(&ok, 10);
    if (!ok || count < 1)
        return value;
    switch (unit) {
    case 0:
        // %g drops trailing zeros. For example, "1500" in unit 0 gives "1.5", and "90000" in unit
        // 2 also gives "1.5".
        return QString::asprintf("%g", value.toDouble() / 1000.0);
    case 1:
        return value;
    case 2:
        return QString::asprintf("%g", value.toDouble() / 60000.0);
    default:
        return QString();
    }
}
