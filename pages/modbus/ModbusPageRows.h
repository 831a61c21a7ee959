#ifndef MODBUSPAGEROWS_H
#define MODBUSPAGEROWS_H

#include <QString>
#include <QStringList>

// Which rows of the Modbus-family page the application mode and the RS232 protocol show,
// by object name.

// The 27 rows that every run of the mode handler hides first.
const QStringList &modbusModeRows();

struct ModbusModeRows
{
    QStringList shown;            // in this order
    QStringList hiddenAfter;      // hidden again after the heartbeat handlers ran
    bool resetsHeartbeat = false; // TCP and UDP start with the heartbeat boxes cleared
};

// productName: its fourth character 7 (codes 4781 to 4783) has no TCP keep-alive row.
ModbusModeRows modbusModeRowsFor(int mode, const QString &productName);

// The Basic-tab rows a LoRaWAN device never shows, and its RS232 tab's network rows.
const QStringList &modbusLoraHiddenBasicRows();
const QStringList &modbusLoraHiddenRs232Rows();

struct Rs232ProtocolRows
{
    QStringList shown;
    QStringList hidden;
};

// protocol: 0 TCP, 1 UDP, 2 TCP Server, 3 UDP Server; productName's fourth character 4
// (codes 2481, 4481 to 4483) has no keep-alive retry row in TCP Server mode.
Rs232ProtocolRows rs232ProtocolRows(int protocol, const QString &productName);

#endif // MODBUSPAGEROWS_H
