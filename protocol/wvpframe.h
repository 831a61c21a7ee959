#ifndef WVPFRAME_H
#define WVPFRAME_H

#include <QString>
#include <cstdint>

// wvp frame: 7E, type, total length (payload + 5, LE16), payload, 7E. No escaping, no checksum.
enum {
    WVP_FRAME_DELIMITER = 0x7E,
    WVP_FRAME_MAX = 319,        // largest frame the receiver accepts
    WVP_PAYLOAD_MAX = WVP_FRAME_MAX - 5,
    WVP_REQUEST_BUFFER = 320,
    WVP_LOGIN_BUFFER = 64,
    WVP_FRAME_ANSWER = 0x80
};

enum WvpFrameType {
    WVP_FRAME_LOGIN = 0x01,
    WVP_FRAME_REBOOT = 0x02,
    WVP_FRAME_IMAGE = 0x03,
    WVP_FRAME_GET = 0x04,
    WVP_FRAME_SET = 0x05,
    WVP_FRAME_PING = 0x06,
    WVP_FRAME_FACTORY_RESET = 0x07,
    WVP_FRAME_LORA_RELOAD = 0x10,
    WVP_FRAME_DROPPED = 0xF6
};

enum WvpResult {
    WVP_RESULT_OK = 0,
    WVP_RESULT_FAILED = 1,
    WVP_RESULT_BAD_FRAME = 2,
    WVP_RESULT_BAD_LENGTH = 3,
    WVP_RESULT_BAD_TYPE = 4,
    WVP_RESULT_TIMEOUT = 6
};

enum WvpLinkMode {
    WVP_MODE_SERIAL = 0,
    WVP_MODE_LOOPBACK = 7
};

// Builds a frame into out (at least payloadLength + 5 bytes); returns its total length.
uint16_t wvpBuildFrame(const uint8_t *payload, uint16_t payloadLength, uint8_t *out, uint8_t type);

enum { WVP_SPLIT_MAX = 255 };
// Splits a block at its 0x7E bytes (odd ones open a frame, even ones close it) into
// offsets and lengths of WVP_SPLIT_MAX entries each; returns the closed frames, stopping
// at WVP_SPLIT_MAX. A frame left open is neither counted nor written.
int wvpSplitFrames(const uint8_t *block, uint16_t count, uint16_t offsets[WVP_SPLIT_MAX],
                   uint16_t lengths[WVP_SPLIT_MAX]);

// Hex text, two digits per byte, either case. Returns 0, or 1 at the first non-hex character.
int wvpHexToBytes(const char *hex, uint8_t *out, uint16_t byteCount);
// The value of one hexadecimal digit (either case), -1 for any other character.
int wvpHexDigit(char c);
// Lower-case "%02x" per byte into out (2 * count characters plus a terminating zero).
int wvpBytesToHex(const uint8_t *bytes, uint16_t count, char *out);
QString wvpBytesToHexString(const uint8_t *bytes, uint16_t count);

// Frames whose payload holds a secret (password, key, certificate) are never dumped in full.
bool wvpFrameIsSensitive(const uint8_t *frame, uint16_t length);
// One line for the debug log: the frame in hex, its secret payload replaced by "***".
QString wvpFrameDump(const uint8_t *frame, uint16_t length, bool redact);

#endif // WVPFRAME_H
