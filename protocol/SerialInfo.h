#ifndef SERIALINFO_H
#define SERIALINFO_H

#include <QMetaType>
#include <QString>

// Connection parameters from the serial-port dialog to the worker.
struct SerialInfo
{
    QString portName;
    int spare = 0;
    int baudRate = 115200;
    int dataBits = 8;   // QSerialPort::DataBits
    int parity = 0;     // QSerialPort::Parity: 0 none, 2 even, 3 odd
    int stopBits = 1;   // QSerialPort::StopBits
    QString password;
    int type = 0;       // 0 device configuration port, 1 NFC reader
};

Q_DECLARE_METATYPE(SerialInfo)

#endif // SERIALINFO_H
