#ifndef LEBYTES_H
#define LEBYTES_H

#include <QByteArray>
#include <cstdint>

// Builds expected wire bytes field by field, little-endian, like Python's struct.pack('<...').
// Tests write device records with it independently of the code under test.
class LeBytes
{
public:
    LeBytes &u8(unsigned value) { bytes.append(char(value & 0xFF)); return *this; }
    LeBytes &u16(unsigned value) { return u8(value).u8(value >> 8); }
    LeBytes &u32(uint32_t value) { return u16(value & 0xFFFF).u16(value >> 16); }
    LeBytes &i16(int value) { return u16(unsigned(uint16_t(int16_t(value)))); }
    // A text in a fixed-width field, cut to the width and padded with NUL bytes.
    LeBytes &text(const QByteArray &value, int width)
    {
        bytes.append(value.left(width));
        return zeros(width - qMin(width, int(value.size())));
    }
    LeBytes &zeros(int count) { bytes.append(QByteArray(count, '\0')); return *this; }
    LeBytes &raw(const QByteArray &value) { bytes.append(value); return *this; }
    QByteArray data() const { return bytes; }
    int size() const { return bytes.size(); }

private:
    QByteArray bytes;
};

#endif // LEBYTES_H
