#ifndef FAMILYPREFIX_H
#define FAMILYPREFIX_H

#include <QString>

// A model text with the family prefixes swapped: KQ -> NC, then JH -> NB, then ZV -> NB,
// every occurrence, case-sensitive.
QString replaceFamilyPrefixesIn(const QString &text);

#endif // FAMILYPREFIX_H
