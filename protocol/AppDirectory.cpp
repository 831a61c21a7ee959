/*
 * Resolves the directory for config.ini and log/. An override set with setPath wins while it is
 * non-empty; otherwise the executable's directory is used. The mutex guards the override, and
 * configFile and logDirectory build on path().
 */
#include "AppDirectory.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex overrideMutex;
QString &overridePath()
{
    static QString path;
    return path;
}
}

QString AppDirectory::path()
{
    {
        QMutexLocker lock(&overrideMutex);
        if (!overridePath().isEmpty())
            return overridePath();
    }
    return QCoreApplication::applicationDirPath();
}

QString AppDirectory::configFile()
{
    return path() + QStringLiteral("/config.ini");
}

QString AppDirectory::logDirectory()
{
    return path() + QStringLiteral("/log");
}

void AppDirectory::setPath(const QString &directory)
{
    QMutexLocker lock(&overrideMutex);
    overridePath() = directory;
}
