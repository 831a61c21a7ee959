#ifndef SMSTEXTPACKER_H
#define SMSTEXTPACKER_H

// The SMS text of a command list: the frames the worker recorded while it wrote the list
// (one lower-case hex line per frame) packed into Base64 chunks that fit one SMS each.

#include <QByteArray>
#include <QString>

namespace SmsTextPacker {

// Longest chunk that still fits an SMS line, unless one frame alone needs more.
constexpr int MAX_CHUNK_LENGTH = 126;

// Standard Base64 (RFC 4648, "=" padding) of the first length bytes; zero bytes give "".
QString base64Encode(const QByteArray &bytes, int length);

// Byte k from characters 2k and 2k + 1; a last single character is read alone; a pair
// that is no hexadecimal number gives the byte 0.
QByteArray hexBytes(const QString &hex);

// The chunks of whole consecutive frames, each followed by "\n", in frame order. The
// recorded text may put its line feeds before or after each frame: empty lines add nothing.
QString pack(const QString &recordedFrames);

}

#endif // SMSTEXTPACKER_H
