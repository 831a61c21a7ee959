#ifndef CONVERSIONS_H
#define CONVERSIONS_H

#include <QString>
#include <cstdint>

// Conversions between the texts of requests and records and the bytes of sub-commands.
// None keeps state; all run in the worker thread.

// At most this many bytes come out of one hexadecimal text (512 digits).
constexpr int HEX_TEXT_MAX_BYTES = 256;

// One character per byte, Latin-1; a zero byte becomes NUL and does not end the text.
QString bytesToString(const uint8_t *bytes, int count);
// "%02x" per byte, no separator; empty for a count of 0 or less.
QString bytesToHex(const uint8_t *bytes, int count);
// Hexadecimal text to bytes in the order written: pairs from the left, an odd last digit
// alone ("123" gives 12 03), a pair that is not hexadecimal gives 0. Writes ceil(n/2)
// bytes, but never more than outSize or HEX_TEXT_MAX_BYTES.
void stringToHex(const QString &hex, uint8_t *out, int outSize);
// The hexadecimal text of a number (most significant digit first) to its bytes, low byte
// first: "33be27a0" gives a0 27 be 33, "007" gives 07 00, "fff" gives ff 0f. Returns the
// number of bytes written: ceil(n/2), bounded by outSize and HEX_TEXT_MAX_BYTES (the
// low-order bytes are kept). An empty text writes nothing and returns 0.
int hexToBytesReversed(const QString &hex, uint8_t *out, int outSize);
// Four dot-separated decimal numbers of 0 to 255, each written with digits only.
bool isValidIpv4(const QString &text);
// True when version a ("major.minor", further parts ignored) is newer than b.
bool compareVersion(const QString &a, const QString &b);

#endif // CONVERSIONS_H
