#include "Crc32.h"

#include <zlib.h>

// zlib inverts the register on entry and on exit; undoing both leaves the bare register step.
uint32_t crc32Update(uint32_t crc, const uint8_t *data, int length)
{
    if (length < 0)
        return crc;
    if (!data || length == 0)
        return 0;
    return uint32_t(crc32(uLong(crc ^ 0xFFFFFFFFu), data, uInt(length))) ^ 0xFFFFFFFFu;
}

uint32_t crc32Raw(const uint8_t *data, int length)
{
    if (!data || length < 1)
        return 0;
    return crc32Update(0, data, length);
}

uint32_t crc32Ieee(const uint8_t *data, int length)
{
    if (!data || length < 1)
        return 0;
    return uint32_t(crc32(0L, data, uInt(length)));
}
