#ifndef SIMLORABLOCK_H
#define SIMLORABLOCK_H

#include <QByteArray>

class SimDevice;

// A device's 256-byte LoRa parameter block, written by hand from its layout table, and served
// to the reads of sub-command 0x50 (index, length). The second part of the block starts at
// 106 in the long layout (ZV, JH, 23Y6, 23Z9 ...) and at 96 in the short one.
struct SimLoraBlock
{
    QByteArray bytes = QByteArray(256, '\0');
    bool longLayout = false;

    void put(int at, const QByteArray &value) { bytes.replace(at, value.size(), value); }
    int second() const { return longLayout ? 106 : 96; }
    static QByteArray le(quint32 value, int size);

    // An OTAA class A device on EU868: channels 0 to 4 at 868.1, 868.3, 868.5, 867.1 and
    // 867.3 MHz, data rate 3, TX power index 3, RX2 at 869.525 MHz, version V1.1.0.
    static SimLoraBlock eu868(bool longLayout);
    // The same device on US915 with channels 0 to 71 enabled.
    static SimLoraBlock us915(bool longLayout);

    // Answers every read of the block on device (GET answers by request prefix).
    void serve(SimDevice &device) const;
};

#endif // SIMLORABLOCK_H
