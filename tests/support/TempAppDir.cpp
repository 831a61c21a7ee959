/*
 * Points the application directory at a temporary directory for the object's lifetime, and clears
 * it on destruction.
 */
#include "TempAppDir.h"

#include "AppDirectory.h"

TempAppDir::TempAppDir()
{
    AppDirectory::setPath(dir.path());
}

TempAppDir::~TempAppDir()
{
    AppDirectory::setPath(QString());
}

QString TempAppDir::configFile() const
{
    return dir.path() + QStringLiteral("/config.ini");
}
