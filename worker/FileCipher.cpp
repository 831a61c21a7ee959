/*
 * Makes enciphered or deciphered copies of whole files, written either to another file or into a
 * caller's buffer. The key comes as hex key text from the caller, or from builtInKeyText, which
 * turns the config setting into such text. keyFromText then makes the 16 key bytes. readPadded
 * loads and zero-pads the file, and cryptBuffer runs the cipher over it in place. Each step
 * returns a Result, and the first failure stops the chain; once parsed, the key bytes are wiped on
 * every path.
 */
#include "FileCipher.h"

#include "AppDirectory.h"
#include "wvpframe.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <openssl/evp.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// BLOCK is both the AES block size and the key length in bytes. Seventeen characters are needed
// because the 16 overlapping pairs n, n + 1 reach index 16.
enum { BLOCK = 16, KEY_TEXT_CHARACTERS = 17 };

// Byte 4i + j of the result is byte 4j + i of the input.
void transpose(const uint8_t *in, uint8_t *out)
{
    // Treats the 16 bytes as a 4 x 4 matrix. For example, in[1] lands in out[4] and in[4] lands in
    // out[1], while bytes 0, 5, 10 and 15 stay where they are. in and out must not overlap.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            out[4 * i + j] = in[4 * j + i];
    }
}

// Works from a copy, because transpose would otherwise overwrite bytes it has not read yet.
void transposeInPlace(uint8_t *block)
{
    uint8_t copy[BLOCK];
    std::memcpy(copy, block, BLOCK);
    transpose(copy, block);
}

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

FileCipher::FileCipher() = default;

// All 17 characters are checked before any key byte is written, so refused text leaves key
// untouched, and characters after the 17th are ignored. With digit values 0, 1, 2 at the start,
// key[0] is 16 * 0 + 1 = 1 and key[1] is 16 * 1 + 2 = 18.
int FileCipher::keyFromText(const char *keyText, uint8_t key[16])
{
    if (!keyText)
        return BadKeyText;
    int values[KEY_TEXT_CHARACTERS];
    for (int n = 0; n < KEY_TEXT_CHARACTERS; ++n) {
        // A terminator ends the text early and is no digit either.
        values[n] = wvpHexDigit(keyText[n]);
        if (values[n] < 0) {
            qDebug() << "FileCipher" << "key text refused";
            return BadKeyText;
        }
    }
    for (int n = 0; n < BLOCK; ++n)
        key[n] = uint8_t(16 * values[n] + values[n + 1]);
    return Ok;
}

// Rounds up to whole blocks: 0 stays 0, 1 and 16 give 16, and 17 gives 32.
size_t FileCipher::paddedSize(size_t length)
{
    return (length + BLOCK - 1) / BLOCK * BLOCK;
}

int FileCipher::builtInKeyText(QByteArray &keyText)
{
    keyText.clear();
    QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("Upgrade/cipherKey"));
    if (!value.isValid() || (value.type() == QVariant::String && value.toString().isEmpty())) {
        qDebug() << "FileCipher" << "no cipher key: config.ini [Upgrade] cipherKey is not set";
        return NoBuiltInKey;
    }
    // An unquoted comma makes the INI reader return a list: the value must be quoted then.
    const QString characters = value.type() == QVariant::String ? value.toString() : QString();
    // A value that is not a string, such as that list, becomes an empty string here and so fails
    // the length test with BadKeyText.
    bool ascii = characters.size() == BLOCK;
    for (const QChar c : characters)
        ascii = ascii && c.unicode() > 0 && c.unicode() < 0x80;
    if (!ascii) {
        qDebug() << "FileCipher" << "config.ini [Upgrade] cipherKey is not 16 ASCII characters, length"
                 << characters.size();
        return BadKeyText;
    }
    // Appends each character's code as hex digits, so the character A (0x41) adds "41".
    // keyFromText later reads only the first 17 digits of the result.
    for (const QChar c : characters)
        keyText += QByteArray::number(c.unicode(), 16);
    return Ok;
}

// size must be a multiple of BLOCK, as readPadded and cryptBlock provide: the transposes step
// through whole blocks, and padding is switched off. On failure, data may be left half
// transformed, and the callers then discard it.
int FileCipher::cryptBuffer(const uint8_t key[16], uint8_t *data, size_t size, int direction)
{
    if (size == 0)
        return Ok;
    uint8_t aesKey[BLOCK];
    transpose(key, aesKey);
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    const bool ready = context
        && EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, aesKey, nullptr, direction ? 1 : 0) == 1
        && EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1;
    OPENSSL_cleanse(aesKey, sizeof aesKey);
    if (!ready)
        return CipherFailed;

    for (size_t at = 0; at < size; at += BLOCK)
        transposeInPlace(data + at);
    // ECB: each block stands alone, so the library may run over the whole buffer in place.
    const size_t slice = size_t(1) << 30;
    // EVP_CipherUpdate takes an int length, so the buffer goes in slices of 2^30 bytes. That size
    // fits an int and is a multiple of 16, so no slice splits a block. With padding off nothing is
    // held back, hence written must equal length.
    for (size_t at = 0; at < size; at += slice) {
        const int length = int(size - at < slice ? size - at : slice);
        int written = 0;
        if (EVP_CipherUpdate(context.get(), data + at, &written, data + at, length) != 1 || written != length)
            return CipherFailed;
    }
    int tail = 0;
    uint8_t rest[BLOCK];
    // With padding off and whole blocks, the final call must add no bytes.
    if (EVP_CipherFinal_ex(context.get(), rest, &tail) != 1 || tail != 0)
        return CipherFailed;
    for (size_t at = 0; at < size; at += BLOCK)
        transposeInPlace(data + at);
    return Ok;
}

int FileCipher::cryptBlock(const uint8_t key[16], uint8_t block[16], int direction)
{
    return cryptBuffer(key, block, BLOCK, direction);
}

// A null path becomes an empty name, which fails to open. Sequential devices are refused because
// the size must be known before reading.
int FileCipher::readPadded(const char *inputPath, QByteArray &data, size_t &length)
{
    QFile input(QFile::decodeName(inputPath ? inputPath : ""));
    if (!input.open(QIODevice::ReadOnly) || input.isSequential()) {
        qDebug() << "FileCipher" << "cannot open" << input.fileName() << input.errorString();
        return InputUnreadable;
    }
    const qint64 size = input.size();
    // The limit leaves room for up to 15 padding bytes within QByteArray's int size: the largest
    // accepted file, 0x7FFFFFEF bytes, pads to 0x7FFFFFF0.
    if (size < 0 || size > qint64(0x7FFFFFFF - BLOCK)) {
        qDebug() << "FileCipher" << "file too large" << input.fileName() << size;
        return InputUnreadable;
    }
    data = input.readAll();
    if (data.size() != size || input.error() != QFileDevice::NoError) {
        qDebug() << "FileCipher" << "cannot read" << input.fileName() << input.errorString();
        return InputUnreadable;
    }
    length = size_t(size);
    data.append(QByteArray(int(paddedSize(length) - length), '\0'));
    return Ok;
}

int FileCipher::cryptFileWithKey(const char *inputPath, const char *outputPath, const char *keyText, int direction)
{
    uint8_t key[BLOCK];
    int result = keyFromText(keyText, key);
    if (result != Ok)
        return result;
    QByteArray data;
    size_t length = 0;
    result = readPadded(inputPath, data, length);
    if (result == Ok) {
        std::printf("file len=%d size=%d\n", int(length), data.size());
        std::fflush(stdout);
        result = cryptBuffer(key, reinterpret_cast<uint8_t *>(data.data()), size_t(data.size()), direction);
    }
    OPENSSL_cleanse(key, sizeof key);
    if (result != Ok)
        return result;
    // The file that is there (possibly the input itself) is replaced only by a complete output.
    // The explicit flush catches a short write that commit() alone lets pass.
    QSaveFile output(QFile::decodeName(outputPath ? outputPath : ""));
    // Where no temporary file can be made beside the target, QSaveFile writes straight into the
    // target instead of failing. The padded data is written whole, so a 20-byte input gives a
    // 32-byte output.
    output.setDirectWriteFallback(true);
    if (!output.open(QIODevice::WriteOnly) || output.write(data) != data.size() || !output.flush()
        || !output.commit()) {
        qDebug() << "FileCipher" << "cannot write" << output.fileName() << output.errorString();
        return OutputUnwritable;
    }
    return Ok;
}

int FileCipher::cryptFile(int direction, const QString &inputPath, const QString &outputPath)
{
    QByteArray keyText;
    const int result = builtInKeyText(keyText);
    if (result != Ok)
        return result;
    // The encodeName temporaries live until the call returns, so the constData pointers stay valid
    // for the whole call.
    return cryptFileWithKey(QFile::encodeName(inputPath).constData(), QFile::encodeName(outputPath).constData(),
                            keyText.constData(), direction);
}

int FileCipher::cryptFileToBufferWithKey(const char *inputPath, const char *keyText, int direction, uint8_t *out,
                                         size_t outSize)
{
    uint8_t key[BLOCK];
    int result = keyFromText(keyText, key);
    if (result != Ok)
        return result;
    QByteArray data;
    size_t length = 0;
    result = readPadded(inputPath, data, length);
    // out is checked against the padded size, so a 20-byte file needs an outSize of at least 32. A
    // null out passes only for an empty file, where nothing is copied.
    if (result == Ok && (size_t(data.size()) > outSize || (!out && !data.isEmpty())))
        result = BufferTooSmall;
    if (result == Ok)
        result = cryptBuffer(key, reinterpret_cast<uint8_t *>(data.data()), size_t(data.size()), direction);
    OPENSSL_cleanse(key, sizeof key);
    if (result != Ok)
        return result;
    if (!data.isEmpty())
        std::memcpy(out, data.constData(), size_t(data.size()));
    return Ok;
}

int FileCipher::cryptFileToBuffer(int direction, const QString &inputPath, uint8_t *out, size_t outSize)
{
    QByteArray keyText;
    const int result = builtInKeyText(keyText);
    if (result != Ok)
        return result;
    return cryptFileToBufferWithKey(QFile::encodeName(inputPath).constData(), keyText.constData(), direction, out,
                                    outSize);
}
