/*
 * Serves the port list from a lister set by setSerialPortLister, or from QSerialPortInfo when none
 * is set or the stored function is empty.
 */
#include "SerialPortLister.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSerialPortInfo>

namespace {
QMutex listerMutex;
SerialPortListerFunction &currentLister()
{
    static SerialPortListerFunction lister;
    return lister;
}
}

QList<SerialPortEntry> listSerialPorts()
{
    SerialPortListerFunction lister;
    {
        QMutexLocker lock(&listerMutex);
        // The lister is copied under the lock and called outside it, so a concurrent replacement
        // cannot destroy it mid-call.
        lister = currentLister();
    }
    if (lister)
        return lister();
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.systemLocation(), info.manufacturer(), info.description()});
    return ports;
}

void setSerialPortLister(SerialPortListerFunction lister)
{
    QMutexLocker lock(&listerMutex);
    currentLister() = std::move(lister);
}
