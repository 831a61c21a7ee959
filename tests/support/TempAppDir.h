#ifndef TEMPAPPDIR_H
#define TEMPAPPDIR_H

#include <QString>
#include <QTemporaryDir>

// A fresh application directory (config.ini, log/) for the lifetime of the object.
class TempAppDir
{
public:
    TempAppDir();
    ~TempAppDir();
    QString path() const { return dir.path(); }
    QString configFile() const;

private:
    QTemporaryDir dir;
};

#endif // TEMPAPPDIR_H
