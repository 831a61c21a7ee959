#ifndef SIMREADERFIXTURE_H
#define SIMREADERFIXTURE_H

#include <QScopedPointer>

#include "SimNfcReader.h"
#include "TempAppDir.h"
#include "qwvp.h"

// A link on a simulated PN532 reader's pty in a temporary application directory, with
// short waits: a silent reader is given up after five waits of 150 ms, and the NFC pauses
// take no time. A test class derives from it and calls openReaderLink() from init() and
// closeReaderLink() from cleanup().
class SimReaderFixture
{
protected:
    // A fresh application directory, reader and link, the link opened on the reader's
    // pty; returns whether the port opened.
    bool openReaderLink();
    void closeReaderLink();

    QScopedPointer<TempAppDir> appDir;
    QScopedPointer<SimNfcReader> reader;
    QScopedPointer<qwvp> link;
};

#endif // SIMREADERFIXTURE_H
