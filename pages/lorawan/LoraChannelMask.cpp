/*
 * Converts LoRaWAN channel-mask words, given as hexadecimal text, into binary strings, channel
 * lists and compact range text, and turns frequency texts into megahertz. Every word conversion
 * goes through binaryOf. enabledChannels runs hexWordToBinary and binaryToChannelList on each word
 * in turn, and channelIndexText folds that ascending list into ranges. None of the functions keeps
 * state between calls.
 */
#include "lorawan/LoraChannelMask.h"

namespace LoraChannelMask {

namespace {

// Text that does not parse as hexadecimal becomes 0. rightJustified only pads and never cuts, so a
// value wider than width keeps all its digits. For example, "A" at width 4 gives "1010", and "1F"
// at width 16 gives "0000000000011111".
QString binaryOf(const QString &hex, int width)
{
    bool ok = false;
    const qulonglong value = hex.toULongLong(&ok, 16);
    return QString::number(ok ? value : 0, 2).rightJustified(width, QLatin1Char('0'));
}

}

QString hexDigitToBinary(const QString &digit)
{
    return binaryOf(digit, 4);
}

QString hexWordToBinary(const QString &word)
{
    return binaryOf(word, 16);
}

QStringList binaryToChannelList(const QString &binary, int lowest)
{
    QStringList channels;
    // Only the first sixteen characters count, and character p stands for bit 15 - p. Walking p
    // downwards therefore yields ascending channels. For example, "0000000000000101" with lowest
    // 16 gives 16 (p 15), then 18 (p 13).
    const QString bits = binary.left(16);
    for (int p = bits.size() - 1; p >= 0; --p) {
        if (bits.at(p) == QLatin1Char('1'))
            channels << QString::number(lowest + 15 - p);
    }
    return channels;
}

QVector<bool> eightChannelRows(const QString &paramWord)
{
    QVector<bool> rows(8, false);
    // Characters 3 and 2 (zero-based) are read, and rows[i] takes bit i of its digit. For example,
    // "0005" gives a low digit of "0101", which enables rows 0 and 2.
    const QString low = hexDigitToBinary(paramWord.mid(3, 1));
    const QString high = hexDigitToBinary(paramWord.mid(2, 1));
    for (int i = 0; i < 4; ++i) {
        rows[i] = low.at(low.size() - 1 - i) == QLatin1Char('1');
        rows[4 + i] = high.at(high.size() - 1 - i) == QLatin1Char('1');
    }
    return rows;
}

QList<int> enabledChannels(const QStringList &words)
{
    QList<int> channels;
    // Word k covers channels 16k to 16k + 15, so "0001" as word 1 gives channel 16. Any number of
    // words is accepted, not only six.
    for (int k = 0; k < words.size(); ++k) {
        for (const QString &channel : binaryToChannelList(hexWordToBinary(words.at(k)), 16 * k))
            channels << channel.toInt();
    }
    return channels;
}

QString channelIndexText(const QList<int> &channels)
{
    QStringList items;
    int i = 0;
    // Consecutive numbers are grouped, so {0,1,2,5,7,8} gives "0-2,5,7-8". An empty list gives an
    // empty string. Duplicates are not merged: {3,3} gives "3,3".
    while (i < channels.size()) {
        int j = i;
        while (j + 1 < channels.size() && channels.at(j + 1) == channels.at(j) + 1)
            ++j;
        items << (j > i ? QStringLiteral("%1-%2").arg(channels.at(i)).arg(channels.at(j))
                        : QString::number(channels.at(i)));
        i = j + 1;
    }
    return items.join(QLatin1Char(','));
}

QString frequencyText(const QString &recordDigits)
{
    // Seven significant digits with 'g' leave four decimals after three whole digits and drop
    // trailing zeros. A record that does not parse shows as "0".
    const QString megahertz = recordDigits.left(3) + QLatin1Char('.') + recordDigits.mid(3, 4);
    bool ok = false;
    const double value = megahertz.toDouble(&ok);
    return QString::number(ok ? value : 0.0, 'g', 7);
}

QString hertzToMegahertzText(const QString &hertz)
{
    bool ok = false;
    const double value = hertz.toDouble(&ok);
    // Text that is not a number shows as "0". With six significant digits, "868100000" shows as
    // "868.1".
    return QString::number((ok ? value : 0.0) / 1000000.0, 'g', 6);
}

}
