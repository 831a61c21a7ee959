#ifndef FILECIPHER_H
#define FILECIPHER_H

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// The cipher of firmware image files: AES-128 in ECB mode over the whole file, zero padding
// to 16 bytes, and the files' own byte order: each block and the key are transposed as a
// 4 x 4 matrix on the way in and the block again on the way out. Direction 1 enciphers,
// 0 deciphers. The results tell the caller why nothing usable came out.
class FileCipher
{
public:
    enum Result {
        Ok = 0,
        InputUnreadable,
        OutputUnwritable,
        BadKeyText,       // fewer than 17 characters, or not hexadecimal digits
        NoBuiltInKey,     // config.ini Upgrade/cipherKey is not set
        BufferTooSmall,
        CipherFailed      // the AES library refused
    };

    FileCipher();

    int cryptFileWithKey(const char *inputPath, const char *outputPath, const char *keyText, int direction);
    int cryptFile(int direction, const QString &inputPath, const QString &outputPath);
    // out must hold paddedSize(file length) bytes; outSize says how many it holds.
    int cryptFileToBufferWithKey(const char *inputPath, const char *keyText, int direction, uint8_t *out,
                                 size_t outSize);
    int cryptFileToBuffer(int direction, const QString &inputPath, uint8_t *out, size_t outSize);

    // One block in place with the 16 key bytes, in the files' byte order.
    static int cryptBlock(const uint8_t key[16], uint8_t block[16], int direction);
    // Key byte n is built from the overlapping digit pair n, n + 1 of the first 17 characters.
    static int keyFromText(const char *keyText, uint8_t key[16]);
    static size_t paddedSize(size_t length);
    // The key text of the key the image files are enciphered with, built from the 16 ASCII
    // characters in config.ini Upgrade/cipherKey: NoBuiltInKey when the setting is missing,
    // BadKeyText when it is not 16 ASCII characters.
    static int builtInKeyText(QByteArray &keyText);

private:
    static int cryptBuffer(const uint8_t key[16], uint8_t *data, size_t size, int direction);
    static int readPadded(const char *inputPath, QByteArray &data, size_t &length);
};

#endif // FILECIPHER_H
