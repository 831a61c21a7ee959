#ifndef Z9SIMRECORDS_H
#define Z9SIMRECORDS_H

#include "LeBytes.h"
#include "SimDevice.h"

#include <QByteArray>

// Records a simulated Z9 controller answers with, built byte by byte apart from the code under test.
namespace Z9SimRecords {

inline QByteArray le16(int v)
{
    return LeBytes().u16(uint16_t(v)).data();
}

inline QByteArray le32(quint32 v)
{
    return LeBytes().u32(v).data();
}

// The serial port's block: baud rate, data bits, stop bits, parity, a reserved byte, the mode
// (1 RS232), the enable, then the rest of the 65 bytes.
inline QByteArray uartBlock(quint32 baud, int mode)
{
    QByteArray b = le32(baud);
    b += char(8);
    b += char(1);
    b += char(2);
    b += char(0);
    b += char(mode);
    b += char(1);
    return b.leftJustified(65, '\0');
}

// One channel: enable, slave id, quantity, type, sign, decimal places, address, 16-byte name.
inline QByteArray channelRecord(int enable, int slave, int type, int addr, const QByteArray &name)
{
    QByteArray r;
    r += char(enable);
    r += char(slave);
    r += char(1);
    r += char(type);
    r += char(0);
    r += char(0);
    r += le16(addr);
    return r + name.leftJustified(16, '\0');
}

// The page's settings as a Z9 keeps them: reporting 600 s, GPIO 1 an output and GPIO 2 a counter,
// analog polling 60 s with 1000 ms power time, RS485 at 9600, the Modbus master, channel 1 "Flow".
inline void answerPageSettings(SimDevice &sim)
{
    sim.setGetAnswer(QByteArray::fromHex("28"), le32(600));
    sim.setGetAnswer(QByteArray::fromHex("58"), QByteArray::fromHex("0100"));
    sim.setGetAnswer(QByteArray::fromHex("5a"), QByteArray::fromHex("02"));
    // GPIO: enable, type, pull, keep-last, filter.
    sim.setGetAnswer(QByteArray::fromHex("5301"), QByteArray::fromHex("0101000000"));
    sim.setGetAnswer(QByteArray::fromHex("5302"), QByteArray::fromHex("0102010101"));
    // Analog: polling interval, power time, power enable; each input's enable and type.
    sim.setGetAnswer(QByteArray::fromHex("55"), le16(60) + le16(1000) + QByteArray::fromHex("01"));
    sim.setGetAnswer(QByteArray::fromHex("5401"), QByteArray::fromHex("0101"));
    sim.setGetAnswer(QByteArray::fromHex("5402"), QByteArray::fromHex("0000"));
    sim.setGetAnswer(QByteArray::fromHex("0301"), uartBlock(9600, 0));
    sim.setGetAnswer(QByteArray::fromHex("50d601"), QByteArray::fromHex("05"));
    // Modbus master: execution, response, retries, polling, power time, bridge, port, power.
    sim.setGetAnswer(QByteArray::fromHex("30"),
                     le16(100) + le16(200) + le16(3) + le16(30) + le16(500) + QByteArray::fromHex("000001"));
    sim.setGetAnswer(QByteArray::fromHex("2f01"), channelRecord(1, 7, 2, 40, "Flow"));
    for (int n = 2; n <= 16; ++n)
        sim.setGetAnswer(QByteArray(1, char(0x2f)) + char(n), channelRecord(0, 0, 0, 0, ""));
}

} // namespace Z9SimRecords

#endif // Z9SIMRECORDS_H
