/*
 * Reports a form widget that a lookup did not find: fatal in debug builds, critical in release
 * builds.
 */
#include "MissingName.h"

#include <QDebug>
#include <QString>

void reportMissingName(const char *lookup, const QString &name)
{
#ifdef QT_DEBUG
    qFatal("%s: no widget named %s in the form", lookup, qPrintable(name));
#else
    qCritical() << lookup << "no widget named" << name << "in the form";
#endif
}
