/*
 * Converts between device bytes and texts: Latin-1 and hexadecimal renderings, hexadecimal text to
 * bytes in written or reversed order, an IPv4 check and a major.minor version comparison. Both
 * hexadecimal readers go through hexGroup, which turns a group holding any non-hexadecimal digit
 * into 0 instead of failing.
 */
#include "Conversions.h"

#include "wvpframe.h"

#include <QDebug>
#include <QStringList>

namespace {

int hexDigit(QChar c)
{
    // Characters from 0x80 up are refused before the narrowing to char, which would otherwise turn
    // U+0141 into 0x41, 'A'.
    return c.unicode() < 0x80 ? wvpHexDigit(char(c.unicode())) : -1;
}

// A group of one or two digits; anything that is not hexadecimal gives 0.
uint8_t hexGroup(const QString &text, int from, int length)
{
    int value = 0;
    for (int i = from; i < from + length; ++i) {
        const int d = hexDigit(text.at(i));
        if (d < 0)
            return 0;
        value = value * 16 + d;
    }
    return uint8_t(value);
}

int decimalPart(const QString &part, bool *ok)
{
    *ok = false;
    // At most nine digits keeps toInt from overflowing. The ASCII check refuses other scripts'
    // digits that QChar::isDigit accepts, and signs fail too, while "010" passes as 10.
    if (part.isEmpty() || part.size() > 9)
        return 0;
    for (QChar c : part)
        if (!c.isDigit() || c.unicode() > 127)
            return 0;
    *ok = true;
    return part.toInt();
}

} // namespace

QString bytesToString(const uint8_t *bytes, int count)
{
    if (!bytes || count <= 0)
        return QString();
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes), count);
}

QString bytesToHex(const uint8_t *bytes, int count)
{
    if (!bytes || count <= 0)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), count).toHex());
}

void stringToHex(const QString &hex, uint8_t *out, int outSize)
{
    // The text may be a key: only its length goes to the log.
    qDebug() << "stringToHex" << "length" << hex.size();
    const int groups = qMin((hex.size() + 1) / 2, qMin(outSize, HEX_TEXT_MAX_BYTES));
    for (int g = 0; g < groups; ++g) {
        const int from = 2 * g;
        out[g] = hexGroup(hex, from, qMin(2, hex.size() - from));
    }
}

int hexToBytesReversed(const QString &hex, uint8_t *out, int outSize)
{
    // Read as a number: an odd digit count gets its missing leading zero, so that the
    // last two digits always form the low byte.
    const QString digits = (hex.size() % 2) ? QLatin1Char('0') + hex : hex;
    // Taking pairs from the right keeps the low-order bytes when capped: "abcde" becomes "0abcde"
    // and gives de bc 0a.
    const int groups = qMin(digits.size() / 2, qMin(outSize, HEX_TEXT_MAX_BYTES));
    for (int i = 0; i < groups; ++i)
        out[i] = hexGroup(digits, digits.size() - 2 * (i + 1), 2);
    return qMax(groups, 0);
}

bool isValidIpv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // split keeps empty parts, so "1..2.3" fails on its empty part and "1.2.3.4." has five parts.
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = decimalPart(part, &ok);
        if (!ok || value > 255)
            return false;
    }
    return true;
}

bool compareVersion(const QString &a, const QString &b)
{
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    if (pa.size() < 2 || pb.size() < 2)
        return false;
    // Parts compare as numbers, so "2.10" is newer than "2.9". A part that is not a number reads
    // as 0, and equal versions give false.
    const int a0 = pa.at(0).toInt(), a1 = pa.at(1).toInt();
    const int b0 = pb.at(0).toInt(), b1 = pb.at(1).toInt();
    if (a0 != b0)
        return a0 > b0;
    return a1 > b1;
}
