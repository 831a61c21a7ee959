/*
 * Packs recorded hex frames, one per line, into Base64 chunks of at most MAX_CHUNK_LENGTH
 * characters. pack appends each frame's hex to the current chunk, turns it into bytes with
 * hexBytes and encodes them with base64Encode. When the newest frame makes the chunk too long,
 * pack writes out the previous encoding.
 */
#include "SmsTextPacker.h"

#include <QStringList>

namespace SmsTextPacker {

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

}

QString base64Encode(const QByteArray &bytes, int length)
{
    if (length <= 0)
        return QString();
    // A length larger than the byte array takes the whole array.
    return QString::fromLatin1(bytes.left(length).toBase64());
}

QByteArray hexBytes(const QString &hex)
{
    QByteArray bytes;
    bytes.reserve((hex.size() + 1) / 2);
    // Digits are read in pairs. A pair with a non-hex digit gives the byte 0, and an odd final
    // digit becomes a byte of its own, so "ABC" gives 0xAB and 0x0C.
    for (int i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex.at(i));
        if (i + 1 == hex.size()) {
            bytes.append(char(high < 0 ? 0 : high));
            break;
        }
        const int low = hexDigit(hex.at(i + 1));
        bytes.append(char(high < 0 || low < 0 ? 0 : high * 16 + low));
    }
    return bytes;
}

QString pack(const QString &recordedFrames)
{
    QString chunks;
    const QStringList parts = recordedFrames.split(QLatin1Char('\n'));
    QString chunkHex;
    QString previous;
    QString current;
    // Say F1 and F2 fit together and F3 does not: at F3 the encoding of F1 and F2 is written, and
    // F3 is read again as the start of the next chunk. Empty input writes nothing.
    for (int i = 0; i < parts.size(); ++i) {
        const bool startsChunk = chunkHex.isEmpty();
        chunkHex += parts.at(i);
        previous = current;
        const QByteArray bytes = hexBytes(chunkHex);
        current = base64Encode(bytes, bytes.size());
        if (current.size() <= MAX_CHUNK_LENGTH)
            continue;
        if (!startsChunk) {
            // This frame does not fit any more: the chunk ends before it, and it starts the next.
            chunks += previous + QLatin1Char('\n');
            // This cannot repeat forever: the next pass starts a fresh chunk, so an oversized
            // frame goes through the other branch.
            --i;
        } else {
            // A frame too long for one SMS line stands alone on its own.
            chunks += current + QLatin1Char('\n');
        }
        chunkHex.clear();
        previous.clear();
        current.clear();
    }
    if (!chunkHex.isEmpty())
        chunks += current + QLatin1Char('\n');
    return chunks;
}

}
