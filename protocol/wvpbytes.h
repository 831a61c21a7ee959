#ifndef WVPBYTES_H
#define WVPBYTES_H

#include <cstdint>
#include <cstring>

// Little-endian field access for sub-command payloads and answers. Fields sit packed on
// the wire, so they are read and written byte by byte, never through a cast.
inline uint16_t wvpGetU16(const uint8_t *p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

inline int16_t wvpGetI16(const uint8_t *p)
{
    return int16_t(wvpGetU16(p));
}

inline uint32_t wvpGetU32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline float wvpGetFloat(const uint8_t *p)
{
    const uint32_t bits = wvpGetU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void wvpPutU16(uint8_t *p, uint16_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

inline void wvpPutU32(uint8_t *p, uint32_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
    p[2] = uint8_t(value >> 16);
    p[3] = uint8_t(value >> 24);
}

inline void wvpPutFloat(uint8_t *p, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    wvpPutU32(p, bits);
}

#endif // WVPBYTES_H
