#ifndef SERIALPORTORDER_H
#define SERIALPORTORDER_H

#include "SerialPortLister.h"

#include <QList>
#include <QString>

// The number at the end of a port name (COM12 -> 12, ttyUSB10 -> 10); 0 when there is none.
int portNumber(const QString &portName);

// The ports offered in the serial-port dialog: those that report a manufacturer, ascending by
// port number; ports with equal numbers keep the order in which the system listed them.
QList<SerialPortEntry> offeredSerialPorts(const QList<SerialPortEntry> &available);

#endif // SERIALPORTORDER_H
