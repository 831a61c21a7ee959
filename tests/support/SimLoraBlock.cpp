/*
 * Builds a LoRa settings image in one of two layouts and lets a SimDevice serve any slice of it as
 * GET answers. eu868 fills every field. us915 starts from it and overwrites a few. serve registers
 * one answer per start offset and read length.
 */
#include "SimLoraBlock.h"

#include "SimDevice.h"

// Little-endian, truncated to size bytes: le(0x001213, 4) gives 13 12 00 00.
QByteArray SimLoraBlock::le(quint32 value, int size)
{
    QByteArray out;
    for (int i = 0; i < size; ++i)
        out.append(char(value >> (8 * i) & 0xff));
    return out;
}

// Fields that move between the layouts are placed by longLayout directly or from second()'s offset
// s.
SimLoraBlock SimLoraBlock::eu868(bool longLayout)
{
    SimLoraBlock b;
    b.longLayout = longLayout;
    b.put(0, QByteArray::fromHex("00"));                      // class A
    b.put(1, QByteArray::fromHex(longLayout ? "01" : "00"));  // OTAA as each layout stores it
    b.put(2, QByteArray::fromHex("00"));                      // ADR off
    b.put(3, le(0x001213, 4));
    b.put(7, le(0x26011bda, 4));
    b.put(11, QByteArray::fromHex("70b3d57ed00001a2"));
    b.put(19, QByteArray::fromHex("8899aabbccddeeff"));
    b.put(27, QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
    b.put(43, QByteArray::fromHex("101112131415161718191a1b1c1d1e1f"));
    b.put(59, QByteArray::fromHex("202122232425262728292a2b2c2d2e2f"));
    b.put(75, le(1000, 4));
    b.put(79, le(2000, 4));
    b.put(83, le(5000, 4));
    b.put(87, le(6000, 4));
    b.put(91, QByteArray(1, char(3)));    // TX power index
    b.put(92, QByteArray(1, char(85)));   // application port
    b.put(93, QByteArray(1, char(2)));    // regular uplinks confirmed
    b.put(94, le(0x001f, 2));             // channels 0 to 4
    b.put(longLayout ? 96 : 205, QByteArray(10, '\0'));
    const quint32 frequencies[] = {868100000, 868300000, 868500000, 867100000, 867300000, 0, 0, 0};
    const int s = b.second();
    // Eight five-byte channel entries from s: a four-byte frequency then one byte, with unused
    // entries at frequency 0.
    for (int k = 0; k < 8; ++k) {
        b.put(s + 5 * k, le(frequencies[k], 4));
        b.put(s + 5 * k + 4, QByteArray(1, char(0x50)));
    }
    b.put(s + 80, QByteArray(1, char(3)));       // data rate
    b.put(s + 81, le(869525000, 4));             // RX2 frequency
    b.put(s + 85, QByteArray(1, char(2)));       // RX2 data rate
    b.put(s + 86, le(16, 4));
    b.put(s + 90, QByteArray(1, char(1)));
    b.put(s + 91, QByteArray(1, char(8)));
    b.put(s + 92, QByteArray(1, char(3)));
    b.put(s + 93, le(2000, 4));
    b.put(s + 99, QByteArray(1, char(4)));       // EU868
    b.put(longLayout ? 214 : 204, QByteArray(1, char(33)));
    b.put(215, QByteArray(1, char(1)));
    b.put(216, QByteArray(1, char(3)));          // V1.1.0
    b.put(217, QByteArray(1, char(9)));          // rejoin count
    b.put(218, QByteArray(1, char(1)));          // rejoin on
    b.put(248, le(1234, 4));
    b.put(252, le(42, 4));
    return b;
}

SimLoraBlock SimLoraBlock::us915(bool longLayout)
{
    // Keeps every eu868 field except those at 94, the ten bytes at 96 or 205, s + 81 and s + 99.
    SimLoraBlock b = eu868(longLayout);
    b.put(94, le(0xffff, 2));
    b.put(longLayout ? 96 : 205, QByteArray::fromHex("ffffffffffffff000000"));
    b.put(b.second() + 81, le(923300000, 4));
    b.put(b.second() + 99, QByteArray(1, char(7)));
    return b;
}

void SimLoraBlock::serve(SimDevice &device) const
{
    // Registers an answer for each start offset 0 to 255 and each listed length, keyed on the
    // payload 50, offset, length. A slice running past the end of bytes is padded with NUL to the
    // asked length.
    for (int index = 0; index < 256; ++index) {
        for (int length : {1, 2, 8, 10, 96, 100, 106}) {
            QByteArray request = QByteArray::fromHex("50");
            request.append(char(index));
            request.append(char(length));
            device.setGetAnswer(request, bytes.mid(index, length).leftJustified(length, '\0'));
        }
    }
}
