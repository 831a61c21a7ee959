#ifndef LORACHANNELMASK_H
#define LORACHANNELMASK_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// Channel masks of the LoRaWAN page: 16-bit words as hexadecimal text, bit i of word k
// standing for channel 16k + i, and the texts the Channel tab shows for them.
namespace LoraChannelMask {

// One hexadecimal digit (either case; not hexadecimal reads as 0) in base 2, at least four
// characters, most significant first.
QString hexDigitToBinary(const QString &digit);
// One mask word in base 2, at least sixteen characters, most significant first.
QString hexWordToBinary(const QString &word);
// The enabled channels of one word's binary text, ascending; lowest is the channel of bit 0.
QStringList binaryToChannelList(const QString &binary, int lowest);

// Rows 0 to 7 of the eight-channel page from word 0: its fourth digit gives rows 0 to 3,
// its third rows 4 to 7; a missing or non-hexadecimal digit enables none of its rows.
QVector<bool> eightChannelRows(const QString &paramWord);
// The enabled channels of the six words (channels 0 to 95), ascending.
QList<int> enabledChannels(const QStringList &words);
// Comma-separated channel numbers without blanks, runs of two or more as "first-last".
QString channelIndexText(const QList<int> &channels);

// A frequency as the device record carries it (three digits of whole megahertz, four of
// the fraction, the rest ignored) in MHz, without trailing zeros: "8650625000" -> "865.0625".
QString frequencyText(const QString &recordDigits);
// A frequency in hertz shown in MHz with six significant digits: "869525000" -> "869.525".
QString hertzToMegahertzText(const QString &hertz);

}

#endif // LORACHANNELMASK_H
