#ifndef CRC32_H
#define CRC32_H

#include <cstdint>

// CRC-32 over the reflected polynomial 0xEDB88320 (the zlib / IEEE 802.3 table).

// The register step alone: no start inversion, no final inversion. Continuing from the
// value one part gave equals one call over both parts joined. Null data or length 0
// gives 0; a negative length gives crc unchanged.
uint32_t crc32Update(uint32_t crc, const uint8_t *data, int length);
// crc32Update started from 0. Null data or a length below 1 gives 0.
uint32_t crc32Raw(const uint8_t *data, int length);
// The standard CRC-32 (ISO-HDLC, IEEE 802.3, zlib). Null data or a length below 1 gives 0.
uint32_t crc32Ieee(const uint8_t *data, int length);

#endif // CRC32_H
