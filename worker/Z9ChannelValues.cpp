/*
 * Builds one result map per request row, either from a serial value answer or from an NFC fetch
 * buffer, and formats each value with modbusValueText. The answer decoder reads a fixed 6-byte
 * item per row. The fetch decoder walks a variable-length tagged stream with a cursor that moves
 * one entry per row, so entries and rows pair up by position.
 */
#include "Z9ChannelValues.h"

#include "ModbusValueText.h"

#include <QVariantMap>

namespace {

enum {
    ITEM_SIZE = 6,
    // Tags are read little-endian, so a value entry starts with the bytes 0xFF, 0x0E and an empty
    // entry with 0xFF, 0x15.
    TAG_VALUE = 0x0EFF,
    TAG_EMPTY = 0x15FF,
    VALUE_HEAD = 4,   // tag, index, length and type
    EMPTY_SIZE = 3,   // tag, index
    OTHER_SIZE = 2,   // tag alone
    INDEX_BIAS = 7,
    VALUE_BYTES_MAX = 4
};

// The least significant byte comes first, so bytes 0x34, 0x12 give 0x1234. The callers pass a
// count of at most 4.
uint32_t littleEndian(const uint8_t *bytes, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= uint32_t(bytes[i]) << (8 * i);
    return value;
}

bool allFf(const uint8_t *item)
{
    for (int i = 0; i < ITEM_SIZE; ++i) {
        if (item[i] != 0xff)
            return false;
    }
    return true;
}

} // namespace

QVariantList z9ChannelValuesFromAnswer(const QVariantList &rows, const uint8_t *answer, int length)
{
    QVariantList values;
    for (int k = 0; k < rows.size(); ++k) {
        // The result map starts empty, and only index and num are copied from the row.
        const QVariantMap row = rows.at(k).toMap();
        QVariantMap value;
        value.insert(QStringLiteral("index"), row.value(QStringLiteral("index")).toInt());
        value.insert(QStringLiteral("num"), row.value(QStringLiteral("num")).toInt());
        const int at = ITEM_SIZE * k;
        const uint8_t *item = answer + at;
        // A null or short answer marks the row as having no value before allFf reads the item.
        if (!answer || at + ITEM_SIZE > length || allFf(item)) {
            value.insert(QStringLiteral("fetchPktLen"), 0);
        } else {
            const int sign = item[0];
            const int type = item[1];
            value.insert(QStringLiteral("fetchPktLen"), 1);
            value.insert(QStringLiteral("type"), type);
            value.insert(QStringLiteral("sign"), sign);
            value.insert(QStringLiteral("value"), modbusValueText(littleEndian(item + 2, 4), sign, type));
        }
        values.append(value);
    }
    return values;
}

QVariantList z9ChannelValuesFromFetch(const QVariantList &rows, int num, const uint8_t *data, int length)
{
    QVariantList values;
    int at = 0;
    // With no data, every row is returned exactly as the page sent it.
    bool walking = data && length > 0;
    for (const QVariant &element : rows) {
        QVariantMap row = element.toMap();
        if (walking && at + OTHER_SIZE > length)
            walking = false;
        if (walking) {
            const int tag = int(littleEndian(data + at, 2));
            if (tag == TAG_VALUE && at + VALUE_HEAD <= length) {
                // A type byte of 0x25 gives length 4 and type 5.
                const int valueLength = data[at + 3] >> 3;
                // Only the first four value bytes are read, but the cursor still skips the full
                // stated length.
                const int taken = qMin(valueLength, int(VALUE_BYTES_MAX));
                if (at + VALUE_HEAD + taken <= length) {
                    const int type = data[at + 3] & 0x07;
                    row.insert(QStringLiteral("num"), num);
                    row.insert(QStringLiteral("index"), data[at + 2] - INDEX_BIAS);
                    row.insert(QStringLiteral("type"), type);
                    row.insert(QStringLiteral("fetchPktLen"), 1);
                    const uint32_t raw = littleEndian(data + at + VALUE_HEAD, taken);
                    // The sign comes from the page's row, not from the fetched entry.
                    row.insert(QStringLiteral("value"),
                               modbusValueText(raw, row.value(QStringLiteral("sign")).toInt(), type));
                    at += VALUE_HEAD + valueLength;
                } else {
                    walking = false;
                }
            } else if (tag == TAG_EMPTY && at + EMPTY_SIZE <= length) {
                row.insert(QStringLiteral("index"), data[at + 2] - INDEX_BIAS);
                row.insert(QStringLiteral("num"), num);
                row.insert(QStringLiteral("fetchPktLen"), 0);
                at += EMPTY_SIZE;
            } else if (tag == TAG_VALUE || tag == TAG_EMPTY) {
                walking = false;
            } else {
                // Any other tag still uses up this row, which is appended unchanged.
                at += OTHER_SIZE;
            }
        }
        values.append(row);
    }
    return values;
}
