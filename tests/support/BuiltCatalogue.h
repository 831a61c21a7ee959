#ifndef BUILTCATALOGUE_H
#define BUILTCATALOGUE_H

#include <QCoreApplication>
#include <QString>

// The Chinese catalogue as the build leaves it beside the program.
inline QString builtCatalogue()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../app/translations/zh_CN.qm");
}

#endif // BUILTCATALOGUE_H
