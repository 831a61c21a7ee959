/*
 * Builds the bytes of a LoRa channel-plan command from a request whose first entry holds a
 * loraChannel map of text values. usesWideMask picks the layout from tags in the product name.
 * channelEnableWords turns cm1 to cm6 into 2-byte words, and channelMaskPayload puts the mask
 * ahead of fixed-size frequency records.
 */
#include "LoraChannelEncoder.h"

#include "Conversions.h"

#include <QVariantMap>
#include <QtEndian>

namespace LoraChannelEncoder {

namespace {

// An empty request, or an entry that is not a map, yields an empty map, so every later lookup
// returns an empty string.
QVariantMap channelMap(const QVariantList &request)
{
    return request.value(0).toMap().value(QStringLiteral("loraChannel")).toMap();
}

} // namespace

// The tags match case-sensitively anywhere in the name: a name containing ZA732 takes the 12-byte
// mask.
bool usesWideMask(const QString &productName)
{
    static const char *const tags[] = {"23Y6", "23Z9", "ZV", "JH", "RI731", "ZA732", "VO741", "VU742"};
    for (const char *tag : tags)
        if (productName.contains(QLatin1String(tag)))
            return true;
    return false;
}

EnableWords channelEnableWords(const QVariantList &request, const QString &productName)
{
    const QVariantMap channels = channelMap(request);
    uint8_t word1[2] = {};
    hexToBytesReversed(channels.value(QStringLiteral("cm1")).toString(), word1, 2);
    uint8_t words[10] = {};
    for (int k = 0; k < 5; ++k)
        hexToBytesReversed(channels.value(QStringLiteral("cm%1").arg(k + 2)).toString(), words + 2 * k, 2);

    EnableWords result;
    result.word1 = QByteArray(reinterpret_cast<const char *>(word1), 2);
    result.words2to6 = QByteArray(reinterpret_cast<const char *>(words), 10);
    result.wordsIndex = usesWideMask(productName) ? WIDE_MASK_WORDS_INDEX : SHORT_MASK_WORDS_INDEX;
    return result;
}

QByteArray channelMaskPayload(const QVariantList &request, const QString &productName)
{
    const QVariantMap channels = channelMap(request);
    const int maskLength = usesWideMask(productName) ? 12 : 2;
    // The payload starts zero-filled, so skipped records stay zero. With the wide mask, record n
    // starts at byte 12 + CHANNEL_RECORD_SIZE * n.
    QByteArray payload(maskLength + CHANNEL_RECORDS * CHANNEL_RECORD_SIZE, '\0');
    // The mask fills its field at most (a longer text keeps its low bytes).
    uint8_t *bytes = reinterpret_cast<uint8_t *>(payload.data());
    hexToBytesReversed(channels.value(QStringLiteral("channemMask")).toString(), bytes, maskLength);

    // Every record has its own place, whatever the records before it hold.
    for (int n = 0; n < CONFIGURABLE_CHANNELS; ++n) {
        bool ok = false;
        // Frequencies are decimal text. Text that does not parse, or a value of 0, leaves the
        // record zero; otherwise the frequency fills 4 little-endian bytes.
        const uint frequency = channels.value(QStringLiteral("fre%1").arg(n)).toString().toUInt(&ok, 10);
        if (!ok || frequency == 0)
            continue;
        uint8_t *record = bytes + maskLength + CHANNEL_RECORD_SIZE * n;
        qToLittleEndian<quint32>(frequency, record);
        record[4] = CHANNEL_DATA_RATE;
    }
    return payload;
}

} // namespace LoraChannelEncoder
