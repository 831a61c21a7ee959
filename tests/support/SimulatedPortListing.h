#ifndef SIMULATEDPORTLISTING_H
#define SIMULATEDPORTLISTING_H

#include "SerialPortLister.h"

#include <QString>

// Lists a simulated device's or reader's pty as a plugged-in adapter until the caller clears
// the lister (setSerialPortLister(nullptr)) once the window or worker on it is gone. A pty is
// in no system list: unlisted, the port monitor that the status read starts for some models
// counts it as unplugged within a second and closes it under the test.
inline void listSimulatedPort(const QString &path, const QString &description = QString())
{
    setSerialPortLister([path, description] {
        return QList<SerialPortEntry>{{path, path, QStringLiteral("sim"), description}};
    });
}

#endif // SIMULATEDPORTLISTING_H
