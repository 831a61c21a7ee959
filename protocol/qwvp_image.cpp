/*
 * Checks a firmware image's CRC and sends the image to the device as WVP_FRAME_IMAGE frames. The
 * sending methods cover the begin marker text, a header built by wvp_upgrade_check, the chunked
 * data and the end marker. The header's product id length and the chunk size depend on
 * productNameRaw, hardwareVersion and softwareVersion, so the identity reads must have filled
 * those members first. Data chunks get no per-chunk answer. Instead, progress is emitted through
 * getImageSize, and the device has to answer a ping after each run of chunks.
 */
#include "qwvp.h"

#include "AppDirectory.h"
#include "Crc32.h"

#include <QDebug>
#include <QSettings>
#include <cstring>
#include <vector>

namespace {

// Both markers are sent without their trailing NUL, as sizeof - 1 bytes.
const char kImageBegin[] = "corvanet image begin@";
const char kImageEnd[] = "corvanet image end@";

enum {
    IMAGE_CHUNK_SMALL = 128,
    IMAGE_CHUNK_LARGE = 1000,
    IMAGE_DEFAULT_WAIT_MS = 400,
    IMAGE_CHUNKS_PER_CHECK = 30,
    IMAGE_LIVENESS_TRIES = 3,
    // Largest header: CRC, long product id, hardware version, software version and the 32-byte
    // part number, 52 bytes in all.
    IMAGE_HEADER_MAX = 4 + 8 + 4 + 4 + 32
};

// Models that take the long product id and the large chunks.
bool hasLongIdTag(const QString &name)
{
    static const char *const tags[] = {"JH", "ZV", "RI731", "ZA732", "VO741", "VU742"};
    for (const char *tag : tags) {
        if (name.contains(QLatin1String(tag)))
            return true;
    }
    return false;
}

void putLe32(uint8_t *out, uint32_t value)
{
    // Least significant byte first, whatever the host's byte order.
    out[0] = uint8_t(value);
    out[1] = uint8_t(value >> 8);
    out[2] = uint8_t(value >> 16);
    out[3] = uint8_t(value >> 24);
}

// crc32Update over any size: the CRC functions take an int length.
uint32_t crcOfImage(uint32_t crc, const uint8_t *data, uint32_t size)
{
    // Slices of 2^30 bytes keep each length within int, so a 3 GiB image takes three calls.
    const uint32_t slice = 1u << 30;
    while (size > 0) {
        const uint32_t n = size < slice ? size : slice;
        crc = crc32Update(crc, data, int(n));
        data += n;
        size -= n;
    }
    return crc;
}

} // namespace

int qwvp::wvpImageProductIdLength(const QString &productName, const QString &hardwareVersion)
{
    // Text that does not parse as a number gives 0 here and so the short id.
    if (hasLongIdTag(productName))
        return 8;
    // Z9 controllers switched to the long id with hardware 2.1.
    if (productName.contains(QLatin1String("Z9")) && hardwareVersion.toDouble() >= 2.1)
        return 8;
    return 4;
}

int qwvp::wvpImageChunkSize(const QString &productName, const QString &softwareVersion)
{
    // A name whose second character is '3', or one carrying a long-id tag, takes 1000-byte chunks.
    // The size checks keep at() within the string.
    if ((productName.size() >= 2 && productName.at(1) == QLatin1Char('3')) || hasLongIdTag(productName))
        return IMAGE_CHUNK_LARGE;
    // A name starting with '4' also needs a software version that is not blank after trimming.
    // Anything else gets 128-byte chunks.
    if (!productName.isEmpty() && productName.at(0) == QLatin1Char('4') && !softwareVersion.trimmed().isEmpty())
        return IMAGE_CHUNK_LARGE;
    return IMAGE_CHUNK_SMALL;
}

int qwvp::wvpUpgradeWaitMs()
{
    // The settings file is read again at each call.
    QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
    bool ok = false;
    const int wait = settings.value(QStringLiteral("SerialPortInfo/upgradeWait")).toInt(&ok);
    // A negative pause has no meaning: it counts as unset.
    return ok && wait > 0 ? wait : IMAGE_DEFAULT_WAIT_MS;
}

int qwvp::wvpCheckImage(const uint8_t *image, uint32_t imageSize, uint32_t headerOffset, uint32_t dataStart)
{
    // The four stored CRC bytes must end no later than dataStart, and at least one data byte must
    // follow. Testing dataStart < 4 first keeps dataStart - 4 from wrapping.
    if (!image || dataStart < 4 || headerOffset > dataStart - 4 || imageSize <= dataStart) {
        qDebug() << "wvpCheckImage" << "image too short" << imageSize << dataStart;
        return WVP_IMAGE_TOO_SHORT;
    }
    const uint8_t *h = image + headerOffset;
    // The stored CRC is little-endian at headerOffset.
    const uint32_t stored = uint32_t(h[0]) | uint32_t(h[1]) << 8 | uint32_t(h[2]) << 16 | uint32_t(h[3]) << 24;
    const uint8_t *data = image + dataStart;
    const uint32_t size = imageSize - dataStart;

    // The file cipher pads to 16 bytes with zeros, so the CRC may leave out up to 15 zero
    // bytes at the end. Both CRC forms in use are accepted: the device's register form
    // (crc32Update from 0) and the standard one.
    uint32_t unpadded = size;
    while (unpadded > 0 && data[unpadded - 1] == 0)
        --unpadded;
    // With 100 data bytes whose last three are zero, unpadded is 97 and size - 15 is 85. The
    // search therefore starts at 97 bytes and then tries 98, 99 and 100. Ten all-zero bytes start
    // the search at one byte.
    uint32_t covered = qMax(unpadded, size > 15 ? size - 15 : 0u);
    if (covered == 0)
        covered = 1;
    uint32_t raw = crcOfImage(0, data, covered);
    // raw is seeded with zero and compared as is; reg is seeded with all ones and compared
    // inverted.
    uint32_t reg = crcOfImage(0xFFFFFFFFu, data, covered);
    for (;;) {
        if (stored == raw || stored == ~reg)
            return WVP_IMAGE_OK;
        if (covered == size)
            break;
        // Both CRCs are extended by one byte rather than recomputed, so each longer length costs a
        // single step.
        raw = crc32Update(raw, data + covered, 1);
        reg = crc32Update(reg, data + covered, 1);
        ++covered;
    }
    qDebug() << "wvpCheckImage" << "crc mismatch" << QString::number(stored, 16)
             << QString::number(crcOfImage(0, data, size), 16);
    return WVP_IMAGE_CRC_MISMATCH;
}

int qwvp::wvp_send_image_begin()
{
    return runTransaction(WVP_FRAME_IMAGE, reinterpret_cast<const uint8_t *>(kImageBegin),
                          uint16_t(sizeof kImageBegin - 1));
}

int qwvp::wvp_send_image_end()
{
    return runTransaction(WVP_FRAME_IMAGE, reinterpret_cast<const uint8_t *>(kImageEnd),
                          uint16_t(sizeof kImageEnd - 1));
}

int qwvp::wvp_upgrade_check(uint32_t crc32, const uint8_t *productid, const uint8_t *hwver,
                            const uint8_t *swver, const uint8_t *pn, int imagever)
{
    // The part number is only required when imagever is non-zero.
    if (!productid || !hwver || !swver || (imagever != 0 && !pn))
        return WVP_RESULT_FAILED;
    // Uses productNameRaw and hardwareVersion from the earlier identity reads.
    const int idLength = wvpImageProductIdLength(productNameRaw, hardwareVersion);
    uint8_t header[IMAGE_HEADER_MAX] = {};
    int at = 0;
    putLe32(header, crc32);
    at += 4;
    std::memcpy(header + at, productid, size_t(idLength));
    at += idLength;
    std::memcpy(header + at, hwver, 4);
    at += 4;
    std::memcpy(header + at, swver, 4);
    at += 4;
    // The header is 16 bytes with a short id and no part number, and 52 with a long id and a part
    // number.
    if (imagever != 0) {
        std::memcpy(header + at, pn, 32);
        at += 32;
    }
    return runTransaction(WVP_FRAME_IMAGE, header, uint16_t(at));
}

int qwvp::wvp_send_upgrade_image(const uint8_t *data, uint32_t datasize)
{
    if (!data && datasize > 0)
        return WVP_RESULT_FAILED;
    qDebug().noquote() << QString::asprintf("crc32=%x  datasize=%d", crcOfImage(0, data, datasize), int(datasize));
    // A non-negative imageChunkPauseMs, zero included, overrides the settings file. A negative one
    // falls back to wvpUpgradeWaitMs.
    const int pause = imageChunkPauseMs >= 0 ? imageChunkPauseMs : wvpUpgradeWaitMs();
    const uint32_t chunkSize = uint32_t(wvpImageChunkSize(productNameRaw, softwareVersion));
    qDebug() << "upgrade chunksize:" << chunkSize << pause << "swver:" << softwareVersion << "product:"
             << productNameRaw;
    // An empty image sends nothing, but the log lines still appear.
    if (datasize == 0)
        return WVP_RESULT_OK;

    // One buffer, sized for a full chunk plus five bytes, is reused for every frame.
    std::vector<uint8_t> frame(chunkSize + 5);
    uint32_t remaining = datasize;
    uint32_t sent = 0;
    uint32_t offset = 0;
    uint8_t chunksSinceCheck = 0;
    while (remaining > 0) {
        // 2500 bytes with 1000-byte chunks go out as 1000, 1000 and 500, and getImageSize is
        // emitted with 1000, 2000 and 2500.
        const uint32_t length = remaining < chunkSize ? remaining : chunkSize;
        const uint16_t frameLength = wvpBuildFrame(data + offset, uint16_t(length), frame.data(), WVP_FRAME_IMAGE);
        wvp_send_pkt(frame.data(), frameLength);
        // A chunk that never left the PC would leave a hole in the image: nothing may follow it.
        if (sendFailed && linkMode != WVP_MODE_LOOPBACK && !dryRun) {
            qDebug() << "wvp_send_upgrade_image" << "chunk not written after" << sent << "bytes";
            return WVP_RESULT_FAILED;
        }
        sent += length;
        offset += length;
        remaining -= length;
        emit getImageSize(sent);
        // The pause also follows the last chunk.
        if (pause > 0)
            wvpSleep(pause);
        // Chunks are never acknowledged: every 30 chunks the device must answer a ping.
        if (++chunksSinceCheck >= IMAGE_CHUNKS_PER_CHECK) {
            int alive = WVP_RESULT_FAILED;
            // Up to three pings are tried; the first success ends the loop.
            for (int attempt = 0; attempt < IMAGE_LIVENESS_TRIES && alive != WVP_RESULT_OK; ++attempt)
                alive = wvpPing();
            if (alive != WVP_RESULT_OK) {
                qDebug() << "wvp_send_upgrade_image" << "device lost after" << sent << "bytes";
                // The last ping's result is returned, and the rest of the image is not sent.
                return alive;
            }
            // Resetting at 30 keeps the 8-bit counter from wrapping.
            chunksSinceCheck = 0;
        }
    }
    return WVP_RESULT_OK;
}
