#ifndef CONFIGPARSERREAD_H
#define CONFIGPARSERREAD_H

#include <QString>
#include <QVariantMap>

// One group of an INI file as Python's configparser reads it (key -> text, keys kept in
// their case): the referee for what the program writes with QSettings. An empty map when
// the group is missing; the key "error" with Python's message when Python failed.
QVariantMap configParserGroup(const QString &path, const QString &group);

#endif // CONFIGPARSERREAD_H
