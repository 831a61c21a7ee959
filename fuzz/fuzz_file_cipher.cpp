// A firmware image file and a key text as the upgrade reads them: the key text parser,
// the file cipher into a buffer and into a file, and a round trip that must give the file
// back, zero-padded to whole blocks.
#include "FuzzSupport.h"
#include "FileCipher.h"

#include <QFile>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The key text: the first 17 bytes, NUL-terminated (a shorter input ends it early).
    const size_t keyLength = qMin<size_t>(size, 17);
    char keyText[18] = {};
    std::memcpy(keyText, data, keyLength);
    const uint8_t *body = data + keyLength;
    const size_t bodySize = size - keyLength;

    uint8_t key[16];
    const bool keyOk = FileCipher::keyFromText(keyText, key) == FileCipher::Ok;

    static const QByteArray inputPath = QFile::encodeName(FuzzSupport::appDirectory() + "/image.bin");
    static const QByteArray outputPath = QFile::encodeName(FuzzSupport::appDirectory() + "/image.out");
    FuzzSupport::writeFile(QString::fromLocal8Bit(inputPath), QByteArray(reinterpret_cast<const char *>(body), int(bodySize)));

    const size_t padded = FileCipher::paddedSize(bodySize);
    std::vector<uint8_t> enciphered(padded + 1);
    FileCipher cipher;
    // One byte too few must be refused, not overrun.
    if (padded > 0
        && cipher.cryptFileToBufferWithKey(inputPath.constData(), keyText, 1, enciphered.data(), padded - 1)
               == FileCipher::Ok)
        std::abort();
    const int toBuffer = cipher.cryptFileToBufferWithKey(inputPath.constData(), keyText, 1, enciphered.data(), padded);
    if ((toBuffer == FileCipher::Ok) != keyOk)
        std::abort();
    const int toFile = cipher.cryptFileWithKey(inputPath.constData(), outputPath.constData(), keyText, 1);
    if (!keyOk)
        return 0;
    if (toBuffer != FileCipher::Ok || toFile != FileCipher::Ok)
        std::abort();

    // The file written holds what the buffer holds; deciphering it gives the input back.
    std::vector<uint8_t> deciphered(padded + 1);
    if (cipher.cryptFileToBufferWithKey(outputPath.constData(), keyText, 0, deciphered.data(), padded)
        != FileCipher::Ok)
        std::abort();
    if (bodySize && std::memcmp(deciphered.data(), body, bodySize) != 0)
        std::abort();
    for (size_t i = bodySize; i < padded; ++i) {
        if (deciphered[i] != 0)
            std::abort();
    }

    uint8_t block[16] = {};
    std::memcpy(block, body, qMin<size_t>(bodySize, sizeof block));
    uint8_t copy[16];
    std::memcpy(copy, block, sizeof copy);
    FileCipher::cryptBlock(key, block, 1);
    FileCipher::cryptBlock(key, block, 0);
    if (std::memcmp(copy, block, sizeof copy) != 0)
        std::abort();
    return 0;
}
