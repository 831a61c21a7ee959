/*
 * Builds the individual NFC commands on top of nfcBuildRequest, nfc_read_request and
 * send_write_param_request_nfc. Writes carry the password in the header and either put a few
 * arguments inline or stream a data block. Reads take the reply into the caller's buffer. Reading
 * the device image also maps it into the loopback device state and records productNameRaw.
 * nfc_set_upgrade_request later uses productNameRaw to decide whether the reader must be
 * reconnected, so the device read is expected to come first.
 */
#include "qwvp.h"

#include "Crc32.h"

#include <QDebug>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

uint32_t getU32(const uint8_t *at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void putU32(uint8_t *at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(value >> (8 * i));
}

// A write command with nothing but the password and a few argument bytes inline.
int writeInline(qwvp &link, uint8_t command, const uint8_t *password, uint16_t passwordLength,
                std::initializer_list<uint8_t> arguments = {})
{
    // Arguments are placed from NFC_HEADER_ARGUMENTS on, and the announced length stays 0. The tag
    // therefore answers after the echo alone, with no data phase.
    uint8_t request[NFC_BLOCK_SIZE];
    qwvp::nfcBuildRequest(request, NFC_KIND_WRITE, command, 0, password, passwordLength);
    int at = NFC_HEADER_ARGUMENTS;
    for (uint8_t value : arguments)
        request[at++] = value;
    return link.send_write_param_request_nfc(request, nullptr);
}

// A read command into the caller's buffer. A refusal is reported, not hidden: 3 for the
// password, 1 for any other refusal; the buffer then stays as it was. received, when
// given, is the number of bytes written to the buffer (0 unless the read succeeded).
int readInto(qwvp &link, uint8_t command, uint8_t *buffer, uint16_t bufferSize,
             std::initializer_list<uint8_t> arguments, bool *completed = nullptr, uint16_t *received = nullptr)
{
    if (received)
        *received = 0;
    uint8_t request[NFC_BLOCK_SIZE];
    qwvp::nfcBuildRequest(request, NFC_KIND_READ, command, 0, nullptr, 0);
    int at = NFC_HEADER_ARGUMENTS;
    for (uint8_t value : arguments)
        request[at++] = value;
    uint16_t length = 0;
    if (link.nfc_read_request(request, buffer, bufferSize, length) != 0)
        return NFC_RESULT_FAILED;
    // Set once the transfer itself succeeded, even if the tag then refused the request.
    if (completed)
        *completed = true;
    if (length == NFC_LENGTH_BAD_PASSWORD)
        return NFC_RESULT_BAD_PASSWORD;
    if (length == NFC_LENGTH_BAD_REPLY)
        return NFC_RESULT_FAILED;
    if (received)
        *received = length;
    return NFC_RESULT_OK;
}

// Reads the live block and an image into buffer, at most one image buffer's worth. True when
// the exchange ran to its end and the reply holds at least the live block and a trailer;
// length is what the reply gave.
bool readImageReply(qwvp &link, uint8_t command, uint8_t *buffer, uint16_t bufferSize, uint16_t &length)
{
    length = 0;
    if (!buffer)
        return false;
    // Caps the read at one image buffer even when the caller's buffer is larger.
    const uint16_t room = qMin<uint16_t>(bufferSize, NFC_IMAGE_BUFFER_SIZE);
    uint8_t request[NFC_BLOCK_SIZE];
    qwvp::nfcBuildRequest(request, NFC_KIND_READ, command, 0, nullptr, 0);
    if (link.nfc_read_request(request, buffer, room, length) != 0)
        return false;
    if (length < NFC_LIVE_BLOCK_SIZE + NFC_IMAGE_TRAILER_SIZE || length > room) {
        qDebug() << "nfc image read" << command << "image refused or short" << length;
        return false;
    }
    return true;
}

} // namespace

int qwvp::nfc_get_fetch(uint8_t *buffer, uint16_t bufferSize, uint8_t first, uint8_t second, uint16_t *received)
{
    bool completed = false;
    // The fetch is logged only when the tag actually answered, whether it accepted or refused.
    const int result = readInto(*this, NFC_READ_FETCH, buffer, bufferSize, {first, second}, &completed, received);
    if (completed)
        qDebug() << "nfc_get_fetch" << first << second << result;
    return result;
}

int qwvp::nfc_get_counter(uint8_t counter, uint8_t *buffer, uint16_t bufferSize, uint16_t *received)
{
    return readInto(*this, NFC_READ_COUNTER, buffer, bufferSize, {counter}, nullptr, received);
}

int qwvp::nfc_get_device(uint8_t *buffer, uint16_t bufferSize)
{
    uint16_t length = 0;
    if (!readImageReply(*this, NFC_READ_DEVICE, buffer, bufferSize, length))
        return NFC_RESULT_FAILED;

    // The product name comes from the image just read, through the loopback device.
    uint8_t *image = buffer + NFC_IMAGE_OFFSET;
    // Points the loopback device at the buffer just read: the live block at its head, the image
    // after it. This also clears any earlier loopback login.
    nfc_set_image_head(buffer);
    nfc_map_device_image(image, QString());
    const uint8_t productNameCode = 0x71; // WVP_CMD_PRODUCT_NAME
    char name[WVP_REQUEST_BUFFER] = {};
    // Reads the product name the same way a GET over the line would, with at most 32 bytes of
    // answer. The stored name stops at the first NUL.
    const int nameLength = read_device_params(&productNameCode, 1, reinterpret_cast<uint8_t *>(name), 32);
    productNameRaw = QString::fromLatin1(name, int(strnlen(name, size_t(nameLength))));
    // The image size and the CRC position follow the same model rule.
    const int imageSize = nfcImageSizeFor(productNameRaw);
    // Only used in the log line below.
    const int offset = imageSize - NFC_IMAGE_SIZE_SHORT;
    const int match = productNameRaw.indexOf(QLatin1String("Z9"));
    qDebug() << "nfc_get_device" << productNameRaw << (match < 0 ? QString() : productNameRaw.mid(match))
             << offset;
    qDebug() << QString::asprintf("## imagesize: %d", length);
    if (length < NFC_LIVE_BLOCK_SIZE + imageSize + NFC_IMAGE_TRAILER_SIZE) {
        qDebug() << "nfc_get_device" << "reply shorter than the image" << length << imageSize;
        return NFC_RESULT_FAILED;
    }
    const uint32_t computed = crc32Raw(image, imageSize);
    // The stored CRC follows the image directly. Its position therefore depends on the size chosen
    // from the product name.
    const uint32_t stored = getU32(image + imageSize);
    qDebug() << QString::asprintf("############# %08x", computed);
    qDebug() << QString::asprintf("############# %08x", stored);
    return computed == stored ? NFC_RESULT_OK : NFC_RESULT_FAILED;
}

// Rewrites the CRC and one trailer byte in the caller's buffer before sending. The buffer must
// hold the live block plus total bytes.
int qwvp::nfc_set_device(uint8_t *buffer, uint16_t bufferSize, uint16_t total, const uint8_t *password,
                         uint16_t passwordLength, uint16_t crcOffset, uint16_t shortening)
{
    // Only the two layouts exist: 1280 bytes with the CRC at 1280, 1024 with it at 1024.
    const bool longLayout = crcOffset == NFC_IMAGE_SIZE_LONG - NFC_IMAGE_SIZE_SHORT && shortening == 0;
    const bool shortLayout = crcOffset == 0 && shortening == NFC_IMAGE_SIZE_LONG - NFC_IMAGE_SIZE_SHORT;
    if (!buffer || (!longLayout && !shortLayout) || total != NFC_IMAGE_SIZE_LONG + NFC_IMAGE_TRAILER_SIZE
        || bufferSize < NFC_LIVE_BLOCK_SIZE + total) {
        qDebug() << "nfc_set_device" << "layout refused" << total << crcOffset << shortening;
        return NFC_RESULT_FAILED;
    }
    uint8_t *image = buffer + NFC_IMAGE_OFFSET;
    // Short layout, using the sizes from the comment above: shortening 256 announces total minus
    // 256 bytes, covering the 1024-byte image with its CRC at 1024. Long layout sends all of
    // total.
    const int sent = total - shortening;
    uint8_t request[NFC_BLOCK_SIZE];
    nfcBuildRequest(request, NFC_KIND_WRITE, NFC_WRITE_DEVICE, sent, password, passwordLength);

    const int imageSize = NFC_IMAGE_SIZE_LONG - shortening;
    const uint32_t crc = crc32Raw(image, imageSize);
    putU32(image + NFC_IMAGE_SIZE_SHORT + crcOffset, crc);
    // Copies the image's command byte into the trailer, five bytes past the start of the CRC.
    image[NFC_IMAGE_SIZE_SHORT + 5 + crcOffset] = image[NFC_IMAGE_COMMAND_BYTE];
    std::printf("######calulate_crc = %08x\n", crc);
    std::fflush(stdout);
    return send_write_param_request_nfc(request, image);
}

namespace {

// Updates the power byte of the cached image only after the tag accepted the command, and only if
// the buffer reaches that byte.
int setPower(qwvp &link, uint8_t command, uint8_t value, const uint8_t *password, uint16_t passwordLength,
             uint8_t *buffer, uint16_t bufferSize)
{
    const int result = writeInline(link, command, password, passwordLength);
    if (result == NFC_RESULT_OK && buffer && bufferSize > NFC_IMAGE_OFFSET + NFC_IMG_POWER)
        buffer[NFC_IMAGE_OFFSET + NFC_IMG_POWER] = value;
    return result;
}

} // namespace

int qwvp::nfc_set_power_on(const uint8_t *password, uint16_t passwordLength, uint8_t *buffer, uint16_t bufferSize)
{
    return setPower(*this, NFC_WRITE_POWER_ON, 1, password, passwordLength, buffer, bufferSize);
}

int qwvp::nfc_set_power_off(const uint8_t *password, uint16_t passwordLength, uint8_t *buffer, uint16_t bufferSize)
{
    return setPower(*this, NFC_WRITE_POWER_OFF, 0, password, passwordLength, buffer, bufferSize);
}

// Sends the upgrade in two writes: first the file header, then the body. image begins at file byte
// skip.
int qwvp::nfc_set_upgrade_request(const uint8_t *image, uint32_t size, const uint8_t *password,
                                  uint16_t passwordLength, bool longHeader, uint16_t skip)
{
    const uint32_t fileHeader = longHeader ? 64 : 32;
    // image starts at file byte skip; everything up to the end of the file must be there.
    if (!image || (!longHeader && skip != 0) || skip >= fileHeader || size < fileHeader) {
        qDebug() << "nfc_set_upgrade_request" << "image refused" << size << skip;
        return NFC_RESULT_FAILED;
    }
    // Long header with skip 16: the first write sends 48 bytes. The body write then announces size
    // minus 64 and starts at image plus 48, which is file byte 64.
    const int headLength = int(fileHeader - skip);
    for (uint32_t i = 0; i < qMin<uint32_t>(72, size - skip); ++i)
        std::printf("%x", image[i]);
    std::printf("\n");
    std::fflush(stdout);
    qDebug() << QString::asprintf("headLen = %d", headLength);

    uint8_t request[NFC_BLOCK_SIZE];
    nfcBuildRequest(request, NFC_KIND_WRITE, NFC_WRITE_UPGRADE, headLength, password, passwordLength);
    int result = send_write_param_request_nfc(request, image);
    if (result != NFC_RESULT_OK)
        return result;

    // Matched against productNameRaw as last set by nfc_get_device. For these products the reader
    // is released and re-initialised, and the header is sent once more before the body.
    static const char *const reconnecting[] = {"ZV610", "Z9", "RI731", "ZA732", "VO741", "VU742"};
    bool reconnect = false;
    for (const char *tag : reconnecting)
        reconnect = reconnect || productNameRaw.contains(QLatin1String(tag));
    if (reconnect) {
        const int released = pn532_deinit();
        nfcPause(8000);
        qDebug() << "nfc_set_upgrade_request" << released;
        if (pn532_init() != 0)
            return NFC_RESULT_FAILED;
        qDebug() << "nfc_set_upgrade_request" << released;
        if (pn532_list_target() != 0)
            return NFC_RESULT_FAILED;
        qDebug() << "nfc_set_upgrade_request" << released;
        result = send_write_param_request_nfc(request, image);
        if (result != NFC_RESULT_OK)
            return result;
    }

    nfcPause(1500);
    nfcBuildRequest(request, NFC_KIND_WRITE, NFC_WRITE_UPGRADE, int32_t(size - fileHeader), password,
                    passwordLength);
    // Turns on getImageSize progress reporting for the body only. It is turned off again whether
    // the write succeeded or not.
    nfcReportProgress = true;
    qDebug() << "nfc_set_upgrade_request" << "NFC UPDATE NOW:";
    result = send_write_param_request_nfc(request, image + headLength);
    nfcReportProgress = false;
    return result;
}

int qwvp::nfc_set_factory_reset(const uint8_t *password, uint16_t passwordLength)
{
    return writeInline(*this, NFC_WRITE_FACTORY_RESET, password, passwordLength);
}

// Each password is zero-padded or cut to NFC_PASSWORD_SIZE. Both travel as data, old first, and
// the header carries no password.
int qwvp::nfc_set_password(const uint8_t *oldPassword, uint16_t oldLength, const uint8_t *newPassword,
                           uint16_t newLength)
{
    uint8_t data[2 * NFC_PASSWORD_SIZE] = {};
    if (oldPassword)
        std::memcpy(data, oldPassword, qMin<uint16_t>(oldLength, NFC_PASSWORD_SIZE));
    if (newPassword)
        std::memcpy(data + NFC_PASSWORD_SIZE, newPassword, qMin<uint16_t>(newLength, NFC_PASSWORD_SIZE));
    uint8_t request[NFC_BLOCK_SIZE];
    nfcBuildRequest(request, NFC_KIND_WRITE, NFC_WRITE_PASSWORD, sizeof data, nullptr, 0);
    return send_write_param_request_nfc(request, data);
}

int qwvp::nfc_set_device_time(const uint8_t *password, uint16_t passwordLength, uint32_t seconds, int16_t zone)
{
    // Sent little-endian. Seconds come first, then the zone as two's complement, so a zone of -60
    // goes out as C4 FF.
    const uint16_t z = uint16_t(zone);
    return writeInline(*this, NFC_WRITE_TIME, password, passwordLength,
                       {uint8_t(seconds), uint8_t(seconds >> 8), uint8_t(seconds >> 16), uint8_t(seconds >> 24),
                        uint8_t(z), uint8_t(z >> 8)});
}

int qwvp::nfc_set_calibration_mode(const uint8_t *password, uint16_t passwordLength, uint8_t mode)
{
    uint8_t request[NFC_BLOCK_SIZE];
    nfcBuildRequest(request, NFC_KIND_WRITE, NFC_WRITE_CALIBRATION_MODE, 0, password, passwordLength);
    request[NFC_HEADER_ARGUMENTS] = mode;
    qDebug() << "nfc_set_calibration_mode" << mode;
    // The password bytes are not shown.
    for (int i = 0; i < 25; ++i) {
        if (i >= NFC_HEADER_PASSWORD && i < NFC_HEADER_PASSWORD + NFC_PASSWORD_SIZE)
            std::printf("** ");
        else
            std::printf("%02x ", request[i]);
    }
    std::printf("\n");
    std::fflush(stdout);
    qDebug() << "nfc_set_calibration_mode";
    return send_write_param_request_nfc(request, nullptr);
}

int qwvp::nfc_get_collect_request(const uint8_t *password, uint16_t passwordLength, uint8_t first, uint8_t second)
{
    qDebug() << "nfc_get_collect_request" << first << second;
    return writeInline(*this, NFC_WRITE_COLLECT, password, passwordLength, {first, second});
}

int qwvp::nfc_set_gpio_switch(const uint8_t *password, uint16_t passwordLength, uint8_t first, uint8_t second)
{
    return writeInline(*this, NFC_WRITE_GPIO_SWITCH, password, passwordLength, {first, second});
}

int qwvp::nfc_set_counter(const uint8_t *password, uint16_t passwordLength, uint8_t first, uint8_t second)
{
    return writeInline(*this, NFC_WRITE_COUNTER, password, passwordLength, {first, second});
}

int qwvp::nfc_set_output_switch(const uint8_t *password, uint16_t passwordLength, uint8_t first, uint8_t second)
{
    return writeInline(*this, NFC_WRITE_OUTPUT_SWITCH, password, passwordLength, {first, second});
}

int qwvp::nfc_get_read_1(uint8_t *buffer, uint16_t bufferSize, uint16_t *received)
{
    return readInto(*this, NFC_READ_1, buffer, bufferSize, {}, nullptr, received);
}

int qwvp::nfc_get_read_3(uint8_t *buffer, uint16_t bufferSize, uint16_t *received)
{
    return readInto(*this, NFC_READ_3, buffer, bufferSize, {}, nullptr, received);
}

int qwvp::nfc_get_image(uint8_t *buffer, uint16_t bufferSize)
{
    uint16_t length = 0;
    if (!readImageReply(*this, NFC_READ_IMAGE, buffer, bufferSize, length))
        return NFC_RESULT_FAILED;
    // The stored CRC is always the one after the long image: a reply that ends before it
    // would be checked against bytes the tag never sent.
    const int crcAt = NFC_IMAGE_OFFSET + NFC_IMAGE_SIZE_LONG;
    qDebug() << QString::asprintf("## imagesize: %d", length);
    if (length < crcAt + NFC_TRAILER_CRC_SIZE) {
        qDebug() << "nfc_get_image" << "reply ends before the stored CRC" << length;
        return NFC_RESULT_FAILED;
    }
    // The CRC covers everything between the live block and the trailer. A reply of the live block,
    // 1280 image bytes and the trailer checks 1280 bytes.
    const uint32_t computed = crc32Raw(buffer + NFC_IMAGE_OFFSET, length - NFC_LIVE_BLOCK_SIZE - NFC_IMAGE_TRAILER_SIZE);
    const uint32_t stored = getU32(buffer + crcAt);
    qDebug() << QString::asprintf("############# %08x", computed);
    qDebug() << QString::asprintf("############# %08x", stored);
    return computed == stored ? NFC_RESULT_OK : NFC_RESULT_FAILED;
}

// Sent with no password and no arguments.
int qwvp::nfc_set_upgrade_bare()
{
    return writeInline(*this, NFC_WRITE_UPGRADE, nullptr, 0);
}

int qwvp::nfc_set_write_6()
{
    return writeInline(*this, NFC_WRITE_6, nullptr, 0);
}

// data must hold NFC_WRITE_9_DATA_SIZE bytes. A null data is refused by
// send_write_param_request_nfc with 1.
int qwvp::nfc_set_write_9(const uint8_t *password, uint16_t passwordLength, const uint8_t *data)
{
    uint8_t request[NFC_BLOCK_SIZE];
    nfcBuildRequest(request, NFC_KIND_WRITE, NFC_WRITE_9, NFC_WRITE_9_DATA_SIZE, password, passwordLength);
    return send_write_param_request_nfc(request, data);
}

int qwvp::nfc_set_write_10(const uint8_t *password, uint16_t passwordLength)
{
    return writeInline(*this, NFC_WRITE_10, password, passwordLength);
}

int qwvp::nfc_set_write_11(const uint8_t *password, uint16_t passwordLength)
{
    return writeInline(*this, NFC_WRITE_11, password, passwordLength);
}
