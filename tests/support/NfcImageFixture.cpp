/*
 * Fills the buffer in a fixed order: live bytes with 0xA0 xor their index, image bytes with
 * pattern(n), then a zeroed part-number area and the named fields written over the pattern.
 * putImage and putLive overwrite in place at image or live offsets, and apply() sends each patch
 * key to one of them.
 */
#include "NfcImageFixture.h"

NfcImageFixture::NfcImageFixture()
    : bytes(BufferSize, '\0')
{
    // Live byte 5 is 0xA5 and byte 16 is 0xB0.
    for (int i = 0; i < LiveSize; ++i)
        bytes[i] = char(0xA0 ^ i);
    for (int n = 0; image(n) < BufferSize; ++n)
        bytes[image(n)] = char(pattern(n));
    putImage(64, QByteArray(64, '\0'));
    putImage(0, "ZV61");                  // product name
    putImage(27, "H1.0");                 // hardware version
    putImage(32, "V1.2");                 // software version
    putImage(141, "123456");              // device password
    // Seven live sensor values at 36 to 60: value k is 0x1111kkkk in 16-bit pairs.
    for (int k = 1; k <= 7; ++k)
        putLive(36 + 4 * (k - 1), u32(0x11110000u | uint32_t(k * 0x0101)));
}

void NfcImageFixture::putImage(int at, const QByteArray &value)
{
    bytes.replace(image(at), value.size(), value);
}

void NfcImageFixture::putLive(int at, const QByteArray &value)
{
    bytes.replace(at, value.size(), value);
}

void NfcImageFixture::apply(const QVariantMap &patches)
{
    for (auto it = patches.constBegin(); it != patches.constEnd(); ++it) {
        const QString key = it.key();
        if (key.startsWith('L'))
            putLive(key.mid(1).toInt(), it.value().toByteArray());
        else
            putImage(key.toInt(), it.value().toByteArray());
    }
}

QByteArray NfcImageFixture::u32(uint32_t value)
{
    QByteArray out(4, '\0');
    // Least significant byte first: 0x11110203 gives 03 02 11 11.
    for (int i = 0; i < 4; ++i)
        out[i] = char(value >> (8 * i));
    return out;
}

QByteArray NfcImageFixture::padded(const QByteArray &text, int size)
{
    QByteArray out = text.left(size);
    out.append(QByteArray(size - out.size(), '\0'));
    return out;
}
