#ifndef NFCIMAGEFIXTURE_H
#define NFCIMAGEFIXTURE_H

#include <QByteArray>
#include <QVariantMap>

// A sensor's NFC configuration buffer built from the layout tables by hand: 128 live bytes,
// then the image. Every byte carries a known pattern, the part-number area (image 64-127)
// is zero, and the fields the tests rely on hold fixed values.
class NfcImageFixture
{
public:
    enum { LiveSize = 128, BufferSize = 1415 };

    NfcImageFixture();

    // Image byte n and live byte n inside bytes.
    static int image(int n) { return LiveSize + n; }
    static uint8_t pattern(int imageByte) { return uint8_t(imageByte * 7 + 3); }

    void putImage(int at, const QByteArray &value);
    void putLive(int at, const QByteArray &value);
    QByteArray imageBytes(int at, int count) const { return bytes.mid(image(at), count); }
    // Keys are image offsets in decimal, or "L" and a live-block offset.
    void apply(const QVariantMap &patches);

    static QByteArray u32(uint32_t value);
    static QByteArray padded(const QByteArray &text, int size);

    QByteArray bytes;
};

#endif // NFCIMAGEFIXTURE_H
