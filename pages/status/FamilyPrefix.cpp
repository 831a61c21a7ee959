/*
 * Returns a copy of the text with three family prefixes rewritten in turn.
 */
#include "FamilyPrefix.h"

QString replaceFamilyPrefixesIn(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("KQ"), QStringLiteral("NC"));
    out.replace(QStringLiteral("JH"), QStringLiteral("NB"));
    out.replace(QStringLiteral("ZV"), QStringLiteral("NB"));
    return out;
}
