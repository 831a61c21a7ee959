#ifndef SERIALPORTLISTER_H
#define SERIALPORTLISTER_H

#include <QList>
#include <QString>
#include <functional>

// One entry of the system's list of serial ports.
struct SerialPortEntry
{
    QString name;          // as the system lists it ("ttyUSB0", "COM3")
    QString location;      // device path ("/dev/ttyUSB0"); may equal name
    QString manufacturer;  // empty for ports that report none
    QString description{}; // the driver's description (one holding "USB-SERIAL" marks an NFC reader)

    bool matches(const QString &portName) const
    {
        return !portName.isEmpty() && (portName == name || portName == location);
    }
};

using SerialPortListerFunction = std::function<QList<SerialPortEntry>()>;

// The available serial ports. Tests replace the lister to fake presence and absence.
QList<SerialPortEntry> listSerialPorts();
void setSerialPortLister(SerialPortListerFunction lister);

#endif // SERIALPORTLISTER_H
