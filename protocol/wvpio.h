#ifndef WVPIO_H
#define WVPIO_H

#include <cstdint>

// Sub-commands of the inputs, outputs, serial ports, Modbus master and sensor settings.
enum WvpIoCommand : uint8_t {
    WVP_CMD_UARTCFG = 0x03,
    WVP_CMD_THRESHOLD_BLOCK = 0x06,
    WVP_CMD_INPUT_STATE = 0x0f,
    WVP_CMD_OUTPUT_STATE = 0x10,
    WVP_CMD_REPORTING_INTERVAL = 0x28,
    WVP_CMD_COLLECT_INTERVAL = 0x29,
    WVP_CMD_AI_UPPER_LIMIT = 0x2a,
    WVP_CMD_AI_LOWER_LIMIT = 0x2b,
    WVP_CMD_AI_VALUE = 0x2d,
    WVP_CMD_MODBUS_CHANNEL = 0x2f,
    WVP_CMD_MODBUS_CONFIG = 0x30,
    WVP_CMD_THRESHOLD_ALARM = 0x52,
    WVP_CMD_GPIO_CONFIG = 0x53,
    WVP_CMD_AI_TYPE = 0x54,
    WVP_CMD_AI_POWER = 0x55,
    WVP_CMD_AUTO_REPORT = 0x56,
    WVP_CMD_MODBUS_VALUE = 0x57,
    WVP_CMD_OUTPUT_ENABLE = 0x58,
    WVP_CMD_POWER_STATE = 0x59,
    WVP_CMD_POWER_MODE = 0x5a,
    WVP_CMD_SOLENOID_WIRING = 0x5b,
    WVP_CMD_RESPONSE_TIME = 0x5c,
    WVP_CMD_DATA_REPORTING = 0x5d,
    WVP_CMD_COUNTER = 0x60,
    WVP_CMD_CALIBRATION = 0x61,
    WVP_CMD_SCREEN_AUTO_SLEEP = 0x62,
    WVP_CMD_SCREEN_DISPLAY_MODE = 0x63,
    WVP_CMD_ABNORMAL_SET = 0x64,
    WVP_CMD_CALIBRATION_MODE = 0x65
};

enum {
    WVP_UARTCFG_SHORT = 65,      // IPv4 servers
    WVP_UARTCFG_LONG = 187,      // servers as texts, bridge settings
    WVP_MODBUS_CONFIG_SHORT = 6, // three timing fields
    WVP_MODBUS_CONFIG_LONG = 13, // all fields, on the models with serial power and bridge
    WVP_MODBUS_ITEM_SIZE = 6,
    WVP_MODBUS_VALUES_MAX = 22,  // channels one value request carries
    WVP_SENSOR_GROUPS = 7,
    WVP_SENSOR_GROUP_SIZE = 16,
    WVP_SENSOR_BLOCK_SIZE = WVP_SENSOR_GROUPS * WVP_SENSOR_GROUP_SIZE
};

struct WvpGpioConfig
{
    uint8_t gpioEnable = 0;
    uint8_t gpioType = 0;
    uint8_t gpioPull = 0;
    uint8_t gpioKeepLastValue = 0;
    uint8_t gpioFilter = 0;
};

struct WvpAiPower
{
    uint16_t collectInterval = 0;
    uint16_t aiPowerTime = 0;
    uint8_t aiPowerEnable = 0;
};

// The abnormal-value record travels as one 7-byte block but is handed over in two parts;
// the value's two bytes are split between them (value = high * 256 + low).
struct WvpAbnormalHead
{
    uint8_t abnormalEnable = 0;
    int16_t abnormalRange = 0;
    uint8_t abnormalValueLow = 0;
};

struct WvpAbnormalTail
{
    uint8_t abnormalValueHigh = 0;
    uint8_t abnormalRetryCount = 0;
    uint8_t abnormalRetryInterval = 0;
};

// Texts hold one byte more than their wire field, so a field filled to the last byte
// still ends with a NUL.
struct WvpUartConfig
{
    uint32_t baudrate = 0;
    uint8_t databits = 0;
    uint8_t stopbits = 0;
    uint8_t parity = 0;
    uint8_t reserved = 0;
    uint8_t serialMode = 0;
    uint8_t serialEnable = 0;
    uint32_t protocol = 0; // one byte on the wire
    uint16_t keepAliveInterval = 0;
    uint16_t reconnectInterval = 0;
    uint16_t keppAliveRetryTimes = 0;
    uint16_t packetLength = 0;
    uint16_t frameInterval = 0;
    uint8_t serverIp1[4] = {};
    uint8_t reserved1 = 0;
    uint8_t serverIp2[4] = {};
    uint8_t reserved2 = 0;
    uint16_t serverPort1 = 0;
    uint16_t serverPort2 = 0;
    char serverAddr1[64 + 1] = {};
    char serverAddr2[64 + 1] = {};
    char registerString[32 + 1] = {};
    uint8_t bridgeLoraWanEnable = 0;
    uint8_t bridgeLoraWanPort = 0;
};

struct WvpModbusConfig
{
    uint16_t executionInterval = 0;
    uint16_t maxRespTime = 0;
    uint16_t maxRetryTime = 0;
    uint16_t dataCollectInterval = 0;
    uint16_t serialPowerTime = 0;
    uint8_t serialRs485BridgeEnable = 0;
    uint8_t serialRs485BridgePort = 0;
    uint8_t serialPower = 0;
};

struct WvpModbusChannel
{
    uint8_t enable = 0; // 1: channel in use
    uint8_t slaveid = 0;
    uint8_t quantity = 0;
    uint8_t type = 0;
    uint8_t sign = 0;
    uint8_t dp = 0;
    uint16_t addr = 0;
    char name[16 + 1] = {}; // 16 bytes on the wire
};

// One quantity of the sensor data-collection and calibration block. Fields that only some
// groups use are zero in the others; reserved bytes are carried unchanged.
struct WvpSensorGroup
{
    uint8_t dataCollection = 0;
    uint8_t tempUnit = 0;          // temperature group only
    uint8_t calibrationEnable = 0;
    uint8_t reserved3 = 0;
    int16_t calibrationValue = 0;
    uint8_t reserved6[2] = {};
    int16_t calibrationValue2 = 0; // temperature group only
    uint16_t alarmValue = 0;       // CO2 and TVOC groups only
    uint8_t alarmEnable = 0;       // CO2 and TVOC groups only
    uint8_t reserved13[3] = {};
};

enum WvpSensorQuantity {
    WVP_SENSOR_TEMPERATURE,
    WVP_SENSOR_HUMIDITY,
    WVP_SENSOR_ACTIVITY,
    WVP_SENSOR_ILLUMINANCE,
    WVP_SENSOR_CO2,
    WVP_SENSOR_BAROMETRIC,
    WVP_SENSOR_TVOC
};

struct WvpSensorCalibrationBlock
{
    WvpSensorGroup groups[WVP_SENSOR_GROUPS];
};

struct WvpThresholdAlarm
{
    uint32_t thresholdMode = 0; // one byte on the wire
    int16_t thresholdGreater = 0;
    int16_t thresholdLess = 0;
    uint16_t thresholdContinue = 0;
    uint16_t thresholdLock = 0;
    uint8_t thresholdEnable = 0;
    int16_t thresholdGreater2 = 0;
    int16_t thresholdLess2 = 0;
};

#endif // WVPIO_H
