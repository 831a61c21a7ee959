#ifndef WVPIDENTITY_H
#define WVPIDENTITY_H

#include <QtGlobal>
#include <cstdint>

// Sub-commands that identify the device and report its clock and state.
enum WvpIdentityCommand : uint8_t {
    WVP_CMD_X01 = 0x01,
    WVP_CMD_DEVICE_TIME = 0x0b,
    WVP_CMD_SIGNAL_LEVEL = 0x0d,
    WVP_CMD_SIGNAL_STRENGTH = 0x0e,
    WVP_CMD_PASSWORD = 0x11,
    WVP_CMD_RUN_STATUS = 0x21,
    WVP_CMD_SERVER_STATUS = 0x38,
    WVP_CMD_SENSOR_DATA = 0x51,
    WVP_CMD_CONFIG_VERSION = 0x70,
    WVP_CMD_PRODUCT_NAME = 0x71,
    WVP_CMD_SERIAL_NUMBER = 0x72,
    WVP_CMD_PRODUCT_HWVER = 0x73,
    WVP_CMD_PRODUCT_SWVER = 0x74,
    WVP_CMD_PN = 0x75,
    WVP_CMD_PN3 = 0x77,
    WVP_CMD_OEM_CODE = 0x78,
    WVP_CMD_CELLULAR_STATUS = 0x79
};

// Widths of the callers' fields.
enum {
    WVP_PRODUCT_NAME_FIELD = 8,   // 7 characters and a NUL
    WVP_VERSION_FIELD = 4,        // four version characters, no NUL
    WVP_PN_FIELD = 26,            // 25 characters and a NUL
    WVP_OEM_CODE_FIELD = 5,       // 4 characters and a NUL
    WVP_PASSWORD_LENGTH = 6,
    WVP_PN_WRITE_MAX = 30,        // characters of a part-number write
    WVP_RUN_STATUS_BLOCK = 32     // the head of the run-status block the status read decodes
};

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "wire records are little-endian and copied as they are");

#pragma pack(push, 1)

// The device clock, 8 bytes on the wire.
struct WvpDateTime
{
    uint8_t second = 0;     // 0-59
    uint8_t minute = 0;
    uint8_t hour = 0;       // 0-23
    uint8_t day = 0;        // day of month
    uint8_t month = 0;      // 1-12
    uint16_t year = 0;      // full year
    uint8_t dayOfWeek = 0;  // 1 = Monday to 7 = Sunday
};
static_assert(sizeof(WvpDateTime) == 8, "date-time record is 8 bytes on the wire");

// The cellular status block of WVP_CMD_CELLULAR_STATUS, 233 bytes.
struct WvpCellularStatus
{
    uint8_t state = 0;
    uint16_t value = 0;
    uint8_t reserved[64] = {};
    char text1[32] = {};
    char text2[32] = {};
    char text3[44] = {};
    uint8_t signalStrength = 0;  // asu, as WVP_CMD_SIGNAL_STRENGTH
    char imei[16] = {};
    char imsi[16] = {};
    char iccid[24] = {};
    uint8_t signalLevel = 0;     // as WVP_CMD_SIGNAL_LEVEL
};
static_assert(sizeof(WvpCellularStatus) == 233, "cellular status block is 233 bytes");

// The sensor-data words of WVP_CMD_SENSOR_DATA in its three read forms; their meaning
// depends on the model and is the status read's business.
struct WvpSensorData
{
    uint32_t word[3] = {};
    uint16_t tail = 0;
};
static_assert(sizeof(WvpSensorData) == 14, "sensor data, first form");

struct WvpSensorData4
{
    uint32_t word[4] = {};
};
static_assert(sizeof(WvpSensorData4) == 16, "sensor data, four words");

struct WvpSensorData2
{
    uint32_t word[2] = {};
};
static_assert(sizeof(WvpSensorData2) == 8, "sensor data, two words");

#pragma pack(pop)

#endif // WVPIDENTITY_H
