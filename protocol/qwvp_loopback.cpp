#include "qwvp.h"
#include "wvpio.h"

#include <cstring>

// Device-side handlers of request frames: in loopback mode they serve the NFC device image
// as the sensor's firmware would; in serial mode they answer requests from the line.

namespace {

const char imageBeginMarker[] = "corvanet image begin@"; // 21 characters
const char imageEndMarker[] = "corvanet image end@";     // 19 characters
const int imageBeginLength = int(sizeof imageBeginMarker) - 1;
const int imageEndLength = int(sizeof imageEndMarker) - 1;
const int upgradeHeaderLength = 16;
const int refusedHeaderPauseMs = 1000;

void sendAnswer(qwvp &link, uint8_t type, const uint8_t *payload, uint16_t length)
{
    uint8_t frame[WVP_REQUEST_BUFFER] = {};
    link.wvp_send_pkt(frame, wvpBuildFrame(payload, length, frame, type));
}

void sendStatus(qwvp &link, uint8_t type, uint8_t status)
{
    sendAnswer(link, type, &status, 1);
}

} // namespace

void qwvp::wvpHandleDeviceRequest(uint8_t type, const uint8_t *payload, uint16_t length)
{
    switch (type) {
    case WVP_FRAME_LOGIN:
        device_login_handler(payload, length);
        break;
    case WVP_FRAME_REBOOT:
        device_reboot_handler(payload, length);
        break;
    case WVP_FRAME_IMAGE:
        device_image_handler(payload, length);
        break;
    case WVP_FRAME_GET:
        device_get_handler(payload, length);
        break;
    case WVP_FRAME_SET:
        device_set_handler(payload, length);
        break;
    case WVP_FRAME_PING:
        device_ping_handler(payload, length);
        break;
    case WVP_FRAME_FACTORY_RESET:
        device_reset_handler(payload, length);
        break;
    default:
        break;
    }
}

void qwvp::nfcAttachImageBuffer(NFC_DEVICE_IMAGE *buffer)
{
    nfc_set_image_head(buffer ? buffer->liveBlock() : nullptr);
    nfc_map_device_image(buffer ? buffer->image() : nullptr, QString());
}

void qwvp::nfc_set_image_head(uint8_t *buffer)
{
    nfcLiveBlock = buffer;
    // A login proved the password of the image it was checked against, not of this one.
    deviceLoggedIn = false;
}

void qwvp::nfc_map_device_image(uint8_t *image, const QString &productName)
{
    nfcImage = image;
    nfcLoraOffset = nfcLoraOffsetFor(productName);
    nfcImageSize = nfcImageSizeFor(productName);
    deviceLoggedIn = false;
}

void qwvp::device_login_handler(const uint8_t *payload, uint16_t length)
{
    // No image, no password to compare with: refused.
    uint8_t status = WVP_RESULT_FAILED;
    if (nfcImage && length >= NFC_IMG_PASSWORD_SIZE
        && std::memcmp(payload, nfcImage + NFC_IMG_PASSWORD, NFC_IMG_PASSWORD_SIZE) == 0) {
        deviceLoggedIn = true;
        status = WVP_RESULT_OK;
    }
    sendStatus(*this, WVP_FRAME_LOGIN | WVP_FRAME_ANSWER, status);
}

void qwvp::device_reboot_handler(const uint8_t *, uint16_t)
{
    if (wvpDeviceSideActive())
        sendAnswer(*this, WVP_FRAME_REBOOT | WVP_FRAME_ANSWER, nullptr, 0);
}

void qwvp::device_image_handler(const uint8_t *payload, uint16_t length)
{
    // On the line only a logged-in peer may start an upgrade.
    if (!wvpDeviceSideActive())
        return;
    const uint8_t answerType = WVP_FRAME_IMAGE | WVP_FRAME_ANSWER;
    if (deviceImageState == 1) {
        if (length >= imageBeginLength && std::memcmp(payload, imageBeginMarker, imageBeginLength) == 0)
            return;
        if (!nfcImage) {
            sendStatus(*this, answerType, WVP_RESULT_FAILED);
            return;
        }
        // The header names the product and the hardware it was built for.
        if (length >= upgradeHeaderLength
            && std::memcmp(payload + 4, nfcImage + NFC_IMG_PRODUCT_NAME, 4) == 0
            && std::memcmp(payload + 8, nfcImage + NFC_IMG_HW_VERSION, 4) == 0) {
            deviceImageCrc = uint32_t(payload[0]) | uint32_t(payload[1]) << 8 | uint32_t(payload[2]) << 16
                | uint32_t(payload[3]) << 24;
            std::memcpy(deviceImageVersion, payload + 12, sizeof deviceImageVersion);
            deviceImageState = 2;
            sendStatus(*this, answerType, WVP_RESULT_OK);
            return;
        }
        sendStatus(*this, answerType, WVP_RESULT_FAILED);
        wvpSleep(refusedHeaderPauseMs);
        return;
    }
    // State 2: data frames are taken silently; only the end marker is answered.
    if (length != imageEndLength || std::memcmp(payload, imageEndMarker, imageEndLength) != 0)
        return;
    if (deviceImageCrc != 0 || !nfcImage) {
        sendStatus(*this, answerType, WVP_RESULT_FAILED);
        return;
    }
    const size_t versionLength = strnlen(reinterpret_cast<const char *>(deviceImageVersion),
                                         sizeof deviceImageVersion);
    std::memset(nfcImage + NFC_IMG_SW_VERSION, 0, NFC_IMG_SW_VERSION_SIZE);
    std::memcpy(nfcImage + NFC_IMG_SW_VERSION, deviceImageVersion, versionLength);
    sendStatus(*this, answerType, WVP_RESULT_OK);
}

void qwvp::device_get_handler(const uint8_t *payload, uint16_t length)
{
    if (!wvpDeviceSideActive())
        return;
    uint8_t answer[WVP_REQUEST_BUFFER] = {};
    const int answerLength = read_device_params(payload, length, answer, WVP_PAYLOAD_MAX);
    sendAnswer(*this, WVP_FRAME_GET | WVP_FRAME_ANSWER, answer, uint16_t(answerLength));
}

void qwvp::device_set_handler(const uint8_t *payload, uint16_t length)
{
    if (!wvpDeviceSideActive())
        return;
    const int status = write_device_params(payload, length);
    // The output-state SET is never answered by the device.
    if (length >= 1 && payload[0] == WVP_CMD_OUTPUT_STATE)
        return;
    sendStatus(*this, WVP_FRAME_SET | WVP_FRAME_ANSWER, uint8_t(status));
}

void qwvp::device_ping_handler(const uint8_t *, uint16_t)
{
    sendAnswer(*this, WVP_FRAME_PING | WVP_FRAME_ANSWER, nullptr, 0);
}

void qwvp::device_reset_handler(const uint8_t *, uint16_t)
{
    // A factory reset over NFC leaves the image as it is.
    if (wvpDeviceSideActive())
        sendAnswer(*this, WVP_FRAME_FACTORY_RESET | WVP_FRAME_ANSWER, nullptr, 0);
}
