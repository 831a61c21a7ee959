#ifndef FORMATTERS_H
#define FORMATTERS_H

#include <QString>

// Small formatting rules shared by several pages.
namespace Formatters {

// Compares two dotted versions by their first two numbers: ">" when a is newer, "=" when
// equal, "<" when older, "false" when either has fewer than two parts. Parts that are not
// numbers read as 0 ("V2.1" is 0.1).
QString swVerJudge(const QString &a, const QString &b);

// A millisecond count shown in the unit of a time-unit combo box (0 s, 1 ms, 2 min): counts
// below 1 and texts that are no whole number come back unchanged, an unknown unit gives "".
QString formatMsValue(const QString &value, int unit);

}

#endif // FORMATTERS_H
