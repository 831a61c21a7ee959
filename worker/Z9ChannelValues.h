#ifndef Z9CHANNELVALUES_H
#define Z9CHANNELVALUES_H

#include <QVariantList>
#include <cstdint>

// The Modbus channel values of the Z9 page: the rows of the request (one map per channel
// row: slaveid, addr, quantity, type, sign, index, num) and the device's answers turned
// into the result maps of the action reply ("fetchPktLen", "index", "num", "type",
// "sign", "value"). Both read only the length bytes they are given.

// Serial value answer: one 6-byte item per row in row order (sign, type, raw value,
// little-endian). A row whose item is all 0xFF, or lies beyond the answer, has no value.
QVariantList z9ChannelValuesFromAnswer(const QVariantList &rows, const uint8_t *answer, int length);

// NFC fetch of channel num: a walk over tagged entries, one taken per row. A value entry
// (tag 0x0EFF) names the row index + 7, then the value length in the upper five bits and
// the type in the lower three, then the value; an empty entry (0x15FF) only the index;
// any other tag is skipped by two bytes. The walk ends where the data ends: an entry cut
// short by the end of the data is not taken, and later rows stay as the page sent them.
QVariantList z9ChannelValuesFromFetch(const QVariantList &rows, int num, const uint8_t *data, int length);

#endif // Z9CHANNELVALUES_H
