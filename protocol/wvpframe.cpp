/*
 * Builds and splits link frames, converts between bytes and hex, and formats frames for logs with
 * secrets hidden. A frame is the delimiter, the type, a 16-bit little-endian total length, the
 * payload and a closing delimiter. wvpFrameIsSensitive reads the type at byte 1 and the
 * sub-command at byte 4, and wvpFrameDump uses that choice to redact.
 */
#include "wvpframe.h"

#include "wvpcellular.h"
#include "wvpidentity.h"
#include "wvplora.h"

#include <cstdio>
#include <cstring>

// out must hold payloadLength + 5 bytes. A 3-byte payload gives total 8 with length bytes 08 00,
// and no payload gives a bare 5-byte frame.
uint16_t wvpBuildFrame(const uint8_t *payload, uint16_t payloadLength, uint8_t *out, uint8_t type)
{
    out[0] = WVP_FRAME_DELIMITER;
    out[1] = type;
    if (payload && payloadLength) {
        std::memcpy(out + 4, payload, payloadLength);
        out[4 + payloadLength] = WVP_FRAME_DELIMITER;
        const uint16_t total = uint16_t(payloadLength + 5);
        out[2] = uint8_t(total & 0xFF);
        out[3] = uint8_t(total >> 8);
        return total;
    }
    out[4] = WVP_FRAME_DELIMITER;
    out[2] = 5;
    out[3] = 0;
    return 5;
}

// Pairs delimiters, the first opening and the next closing, and drops an unpaired last one,
// reporting at most WVP_SPLIT_MAX frames. Delimiters at 0, 7, 8 and 12 give frames at offset 0 of
// length 8 and at offset 8 of length 5.
int wvpSplitFrames(const uint8_t *block, uint16_t count, uint16_t offsets[WVP_SPLIT_MAX],
                   uint16_t lengths[WVP_SPLIT_MAX])
{
    int frames = 0;
    int start = -1;
    for (uint16_t i = 0; i < count && frames < WVP_SPLIT_MAX; ++i) {
        if (block[i] != WVP_FRAME_DELIMITER)
            continue;
        if (start < 0) {
            start = i;
            continue;
        }
        offsets[frames] = uint16_t(start);
        lengths[frames] = uint16_t(i - start + 1);
        ++frames;
        start = -1;
    }
    return frames;
}

int wvpHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads 2 * byteCount characters and returns 1 at the first non-hex one, with earlier bytes
// already written.
int wvpHexToBytes(const char *hex, uint8_t *out, uint16_t byteCount)
{
    for (uint16_t i = 0; i < byteCount; ++i) {
        const int high = wvpHexDigit(hex[2 * i]);
        if (high < 0)
            return 1;
        const int low = wvpHexDigit(hex[2 * i + 1]);
        if (low < 0)
            return 1;
        out[i] = uint8_t(high << 4 | low);
    }
    return 0;
}

// out needs 2 * count + 1 characters for the lowercase digits and the NUL.
int wvpBytesToHex(const uint8_t *bytes, uint16_t count, char *out)
{
    static const char digits[] = "0123456789abcdef";
    for (uint16_t i = 0; i < count; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    out[2 * count] = '\0';
    return 0;
}

QString wvpBytesToHexString(const uint8_t *bytes, uint16_t count)
{
    QByteArray text(2 * count + 1, '\0');
    wvpBytesToHex(bytes, count, text.data());
    // Drops the NUL that wvpBytesToHex wrote into the extra byte.
    text.chop(1);
    return QString::fromLatin1(text);
}

// Sub-commands whose SET data or GET answer holds a secret (keys, certificates, passwords).
static bool isSensitiveSubCommand(uint8_t code)
{
    switch (code) {
    case WVP_CMD_PASSWORD:
    case WVP_CMD_PIN_CODE:
    case WVP_CMD_CA_CERT:
    case WVP_CMD_CLIENT_CERT:
    case WVP_CMD_CLIENT_KEY:
    case WVP_CMD_APN:            // APN password
    case WVP_CMD_MQTT_CONFIG:    // MQTT password
    case WVP_CMD_ALIYUN_CONFIG:  // device secret
    case WVP_CMD_ONENET_CONFIG:  // OneNET key
    case WVP_CMD_LORA_PARAM:     // the LoRaWAN area holds the session and application keys
        return true;
    default:
        return false;
    }
}

bool wvpFrameIsSensitive(const uint8_t *frame, uint16_t length)
{
    if (length < 5)
        return false;
    const uint8_t type = frame[1];
    // Login frames always count as sensitive; GET and SET frames count only when they carry a
    // payload whose first byte is a secret-bearing sub-command.
    if (type == WVP_FRAME_LOGIN)
        return true;
    if ((type == WVP_FRAME_GET || type == WVP_FRAME_SET) && length > 5)
        return isSensitiveSubCommand(frame[4]);
    return false;
}

QString wvpFrameDump(const uint8_t *frame, uint16_t length, bool redact)
{
    if (!redact)
        return wvpBytesToHexString(frame, length) + QString("   len=%1").arg(length);
    // Keep the frame header (start byte, type, length), hide the rest: the secret may
    // start right after it.
    const uint16_t shown = length < 4 ? length : 4;
    return wvpBytesToHexString(frame, shown) + QString("***   len=%1").arg(length);
}
