#ifndef NFCDEVICEIMAGE_H
#define NFCDEVICEIMAGE_H

#include <QString>
#include <cstdint>

// The configuration a sensor hands over by NFC, as the worker keeps it: a 128-byte live
// block (the device's state when it was read) followed by the image proper and its trailer.
// Image byte n is buffer byte NFC_IMAGE_OFFSET + n. All numbers are little-endian.
enum NfcImageLayout : int {
    NFC_IMAGE_BUFFER_SIZE = 1415,
    NFC_LIVE_BLOCK_SIZE = 128,
    NFC_IMAGE_OFFSET = NFC_LIVE_BLOCK_SIZE,
    NFC_IMAGE_ROOM = NFC_IMAGE_BUFFER_SIZE - NFC_IMAGE_OFFSET, // 1287 bytes for image and trailer

    // Image sizes N: the long one on the models of nfcImageIsLong().
    NFC_IMAGE_SIZE_SHORT = 1024,
    NFC_IMAGE_SIZE_LONG = 1280,

    // Trailer at image bytes N to N + 5: CRC-32 of bytes 0 to N - 1 (initial value 0),
    // one byte sent back as read, the device command byte. A sent image is N + 6 bytes.
    NFC_IMAGE_TRAILER_SIZE = 6,
    NFC_TRAILER_CRC = 0,
    NFC_TRAILER_CRC_SIZE = 4,
    NFC_TRAILER_KEPT_BYTE = 4,
    NFC_TRAILER_COMMAND_BYTE = 5,
    // The configuration write stores the command byte here (trailer of the long image);
    // the NFC write copies it to N + 5 of a short image.
    NFC_IMAGE_COMMAND_BYTE = NFC_IMAGE_SIZE_LONG + NFC_TRAILER_COMMAND_BYTE, // 1285
    NFC_IMAGE_SEND_SIZE_SHORT = NFC_IMAGE_SIZE_SHORT + NFC_IMAGE_TRAILER_SIZE, // 1030
    NFC_IMAGE_SEND_SIZE_LONG = NFC_IMAGE_SIZE_LONG + NFC_IMAGE_TRAILER_SIZE,   // 1286

    // Live block (buffer bytes 0-127).
    NFC_LIVE_RUN_STATUS = 0,
    NFC_LIVE_RUN_STATUS_SIZE = 32,
    NFC_LIVE_POWER_STATE = 2,
    NFC_LIVE_DEVICE_TIME = 32,        // u32 seconds
    NFC_LIVE_SENSOR_VALUES = 36,      // seven u32 at 36, 40, ... 60
    NFC_LIVE_SENSOR_VALUE_COUNT = 7,

    // Fixed fields of the image proper (image byte offsets).
    NFC_IMG_PRODUCT_NAME = 0,         // 4 characters; "0000": the long name below holds it
    NFC_IMG_PRODUCT_NAME_SIZE = 4,
    NFC_IMG_SERIAL_NUMBER = 10,
    NFC_IMG_SERIAL_NUMBER_SIZE = 16,
    NFC_IMG_HW_VERSION = 27,
    NFC_IMG_HW_VERSION_SIZE = 4,
    NFC_IMG_SW_VERSION = 32,
    NFC_IMG_SW_VERSION_SIZE = 4,
    NFC_IMG_LONG_PRODUCT_NAME = 46,
    NFC_IMG_LONG_PRODUCT_NAME_SIZE = 8,
    NFC_IMG_PN_LAYOUT = 55,           // 1: the long part-number layout
    NFC_IMG_PN_PIECES = 64,           // part-number pieces and OEM code, to byte 127
    NFC_IMG_PASSWORD = 141,
    NFC_IMG_PASSWORD_SIZE = 6,
    NFC_IMG_POWER = 151,              // set by the NFC power commands
    NFC_IMG_THRESHOLD_BLOCK = 512,    // shared with the controllers' GPIO, AI and Modbus settings
    NFC_IMG_THRESHOLD_BLOCK_SIZE = 112,
    NFC_IMG_CELLULAR_STATUS = 768,
    NFC_IMG_CELLULAR_STATUS_SIZE = 233,

    // LoRa parameter section at image byte L: L = 1024 with the long image, 768 otherwise
    // (where it shares its bytes with the cellular status block).
    NFC_LORA_OFFSET_SHORT = 768,
    NFC_LORA_OFFSET_LONG = 1024,
    NFC_LORA_SECTION_SIZE = 256,
    NFC_LORA_REGION_INDEX = 205       // relative to L
};

// The worker's image buffer.
struct NFC_DEVICE_IMAGE
{
    uint8_t bytes[NFC_IMAGE_BUFFER_SIZE] = {};

    uint8_t *liveBlock() { return bytes; }
    uint8_t *image() { return bytes + NFC_IMAGE_OFFSET; }
    const uint8_t *liveBlock() const { return bytes; }
    const uint8_t *image() const { return bytes + NFC_IMAGE_OFFSET; }
};

// The models with the 1280-byte image: product name contains "Z9", "RI731", "ZA732",
// "VO741" or "VU742" (case-sensitive).
bool nfcImageIsLong(const QString &productName);
int nfcImageSizeFor(const QString &productName);     // N: 1280 or 1024
int nfcLoraOffsetFor(const QString &productName);    // L: 1024 or 768

#endif // NFCDEVICEIMAGE_H
