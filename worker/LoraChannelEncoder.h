#ifndef LORACHANNELENCODER_H
#define LORACHANNELENCODER_H

#include <QByteArray>
#include <QString>
#include <QVariantList>

// The bytes that a LoRaWAN write sends for its Channel tab, taken from the request's
// "loraChannel" map. Missing keys and texts that do not convert count as zeros.
namespace LoraChannelEncoder {

// Offsets in the device's LoRaWAN parameter block (the index of sub-command 0x50).
enum {
    MASK_WORD1_INDEX = 94,
    WIDE_MASK_WORDS_INDEX = 96,   // words 2 to 6 right after word 1
    SHORT_MASK_WORDS_INDEX = 205, // words 2 to 6 of the short-mask layout
    CHANNEL_RECORD_SIZE = 5,
    CHANNEL_RECORDS = 16,
    CONFIGURABLE_CHANNELS = 8,
    CHANNEL_DATA_RATE = 0x50      // DR0 to DR5
};

// The sensors and newer controllers keep a 96-bit mask with the channel table behind it;
// every other device (also one not read yet) keeps one mask word there.
bool usesWideMask(const QString &productName);

// Fixed-frequency plans (US915, AU915, CN470): six mask words cm1 to cm6.
struct EnableWords
{
    QByteArray word1;     // 2 bytes for index 94
    QByteArray words2to6; // 10 bytes for wordsIndex
    int wordsIndex = SHORT_MASK_WORDS_INDEX;
};
EnableWords channelEnableWords(const QVariantList &request, const QString &productName);

// Eight-channel plans: the mask channemMask and the frequencies fre0 to fre7 as one SET at
// index 94: a 2-byte (short) or 12-byte (wide) mask field, then 16 five-byte channel records.
QByteArray channelMaskPayload(const QVariantList &request, const QString &productName);

} // namespace LoraChannelEncoder

#endif // LORACHANNELENCODER_H
