#ifndef APPDIRECTORY_H
#define APPDIRECTORY_H

#include <QString>

// The directory beside the executable that holds config.ini, log/ and downloads.
namespace AppDirectory {
QString path();
QString configFile();   // path()/config.ini
QString logDirectory(); // path()/log
// Test seam: every test runs in a temporary directory of its own.
void setPath(const QString &directory);
}

#endif // APPDIRECTORY_H
