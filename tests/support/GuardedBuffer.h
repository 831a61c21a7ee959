/*
 * A test hands data() or text() to the code under test as a field of width bytes, then reads the
 * result back with field() and checks with intact() that none of the GUARD trailing bytes changed.
 */
#ifndef GUARDEDBUFFER_H
#define GUARDEDBUFFER_H

#include <QByteArray>
#include <cstdint>
#include <cstring>

enum { GUARD = 16, GUARD_BYTE = 0xAA };

// A caller's output area followed by bytes that no operation may touch.
struct GuardedBuffer
{
    explicit GuardedBuffer(int width, uint8_t fill = 0) : width(width), bytes(width + GUARD, char(GUARD_BYTE))
    {
        std::memset(bytes.data(), fill, size_t(width));
    }
    uint8_t *data() { return reinterpret_cast<uint8_t *>(bytes.data()); }
    char *text() { return bytes.data(); }
    QByteArray field() const { return bytes.left(width); }
    bool intact() const { return bytes.mid(width) == QByteArray(GUARD, char(GUARD_BYTE)); }
    int width;
    QByteArray bytes;
};

#endif // GUARDEDBUFFER_H
