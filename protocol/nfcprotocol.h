#ifndef NFCPROTOCOL_H
#define NFCPROTOCOL_H

#include <cstdint>

// PN532 reader frames: 00 00 FF LEN LCS D4 cmd params DCS 00. These are the only
// commands the link ever writes.
extern const uint8_t PN532_WAKEUP_SAM_CONFIG[24];
extern const uint8_t PN532_IN_LIST_PASSIVE_TARGET[11];
extern const uint8_t PN532_IN_RELEASE[10];
extern const uint8_t PN532_READ_NS_REG[12];
extern const uint8_t PN532_READ_SRAM[12];
// The SRAM write without its data, DCS and postamble.
extern const uint8_t PN532_WRITE_SRAM_HEAD[10];

// Total sizes (ACK and response) of the replies the link expects.
extern const uint8_t PN532_REPLY_SIZES[6];

enum {
    PN532_REPLY_BUFFER = 128,
    PN532_WRITE_SRAM_FRAME = 76,
    PN532_READ_TRIES = 5,
    PN532_WAIT_MS = 3000,
    PN532_BLOCK_TRIES = 100,
    PN532_RESULT_INCOMPLETE = 2,
    PN532_TFI_READER = 0xD5,
    PN532_RSP_SAM_CONFIG = 0x15,
    PN532_RSP_IN_LIST_PASSIVE_TARGET = 0x4B,
    PN532_RSP_IN_COMMUNICATE_THRU = 0x43,
    PN532_RSP_IN_RELEASE = 0x53,
    NTAG_ACK = 0x0A,
    NTAG_NS_REG_WRITABLE = 0x21,
    NTAG_NS_REG_DATA_READY = 0x29
};

// The message protocol over the tag's 64-byte SRAM.
enum {
    NFC_BLOCK_SIZE = 64,
    NFC_MSG_VERSION = 1,
    NFC_KIND_READ = 1,
    NFC_KIND_WRITE = 2,
    NFC_STATUS_OK = 0,
    NFC_STATUS_BAD_PASSWORD = 3,
    NFC_LENGTH_BAD_PASSWORD = 0xFFFE,
    NFC_LENGTH_BAD_REPLY = 0xFFFF,
    NFC_PASSWORD_SIZE = 6,
    NFC_HEADER_COMMAND = 10,
    NFC_HEADER_LENGTH = 11,
    NFC_HEADER_PASSWORD = 15,
    NFC_HEADER_ARGUMENTS = 21,
    NFC_REPLY_STATUS = 9,
    NFC_REPLY_LENGTH = 10,
    NFC_LAST_ACK_DEFAULT_MS = 1500
};

static const uint32_t NFC_MSG_MAGIC1 = 0x1a2b3c4d;
static const uint32_t NFC_MSG_MAGIC2 = 0x12345678;

// Results of the NFC operations.
enum NfcResult {
    NFC_RESULT_OK = 0,
    NFC_RESULT_FAILED = 1,
    NFC_RESULT_BAD_PASSWORD = 3,
    // The sensor echoed a data length other than the one announced.
    NFC_RESULT_LENGTH_MISMATCH = 4
};

enum NfcReadCommand {
    NFC_READ_1 = 1,
    NFC_READ_IMAGE = 2,
    NFC_READ_3 = 3,
    NFC_READ_DEVICE = 5,
    NFC_READ_FETCH = 6,
    NFC_READ_COUNTER = 8
};

enum NfcWriteCommand {
    NFC_WRITE_DEVICE = 1,
    NFC_WRITE_POWER_ON = 2,
    NFC_WRITE_POWER_OFF = 3,
    NFC_WRITE_UPGRADE = 4,
    NFC_WRITE_6 = 6,
    NFC_WRITE_FACTORY_RESET = 7,
    NFC_WRITE_PASSWORD = 8,
    NFC_WRITE_9 = 9,
    NFC_WRITE_10 = 10,
    NFC_WRITE_11 = 11,
    NFC_WRITE_TIME = 12,
    NFC_WRITE_CALIBRATION_MODE = 13,
    NFC_WRITE_COLLECT = 14,
    NFC_WRITE_GPIO_SWITCH = 15,
    NFC_WRITE_COUNTER = 17,
    NFC_WRITE_OUTPUT_SWITCH = 18
};

// Write 9 carries this many data bytes after its header.
enum { NFC_WRITE_9_DATA_SIZE = 16 };

#endif // NFCPROTOCOL_H
