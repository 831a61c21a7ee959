#ifndef WVPCELLULAR_H
#define WVPCELLULAR_H

#include <QtGlobal>
#include <cstdint>

// Sub-commands of the cellular, SMS and cloud settings.
enum WvpCellularCommand : uint8_t {
    WVP_CMD_NETWORK_TYPE = 0x12,
    WVP_CMD_SMS_CENTER = 0x13,
    WVP_CMD_PIN_CODE = 0x14,
    WVP_CMD_APPLICATION_MODE = 0x15,
    WVP_CMD_USSD_PREFIX = 0x16,
    WVP_CMD_REPORT_TIME = 0x17,
    WVP_CMD_REPLY_CONTROL_SUCC = 0x18,
    WVP_CMD_REPLY_CONTROL_FAIL = 0x19,
    WVP_CMD_ANY_CHANGE_REPORT = 0x1a,
    WVP_CMD_SMS_CODE_TYPE = 0x1b,
    WVP_CMD_REPORT_BY_SMS = 0x1c,
    WVP_CMD_CONTROLLED_BY_SMS = 0x1d,
    WVP_CMD_CONTENT_FORMAT = 0x1e,
    WVP_CMD_REPORT_NUMBER = 0x1f,
    WVP_CMD_CONTROL_CENTER_NUMBER = 0x20,
    WVP_CMD_X22 = 0x22,
    WVP_CMD_X23 = 0x23,
    WVP_CMD_SERVER_ADDR = 0x24,
    WVP_CMD_CA_CERT = 0x25,
    WVP_CMD_CLIENT_CERT = 0x26,
    WVP_CMD_CLIENT_KEY = 0x27,
    WVP_CMD_KEEPALIVE_INTERVAL = 0x2e,
    WVP_CMD_APN = 0x33,
    WVP_CMD_X34 = 0x34,
    WVP_CMD_MQTT_CONFIG = 0x35,
    WVP_CMD_DESCRIPTION = 0x36,
    WVP_CMD_TCP_CONFIG = 0x37,
    WVP_CMD_X40 = 0x40,
    WVP_CMD_X41 = 0x41,
    WVP_CMD_X42 = 0x42,
    WVP_CMD_X43 = 0x43,
    WVP_CMD_X44 = 0x44,
    WVP_CMD_X45 = 0x45,
    WVP_CMD_ALIYUN_CONFIG = 0x46,
    WVP_CMD_ONENET_CONFIG = 0x7a
};

// Widths of the callers' fields and limits of the text writes.
enum {
    WVP_SMS_CENTER_FIELD = 32,
    WVP_PIN_CODE_FIELD = 8,
    WVP_USSD_PREFIX_FIELD = 16,
    WVP_PHONE_NUMBER_FIELD = 16,   // report and control-centre numbers
    WVP_DESCRIPTION_FIELD = 32,
    WVP_APN_FIELD = 31,            // each of APN, user name, password
    WVP_X40_FIELD = 32,
    WVP_X41_FIELD = 64,            // also 0x42
    WVP_X45_RECORD = 136,
    WVP_CERT_PIECE = 128,          // certificates travel in numbered pieces of this size
    WVP_CERT_MAX = 256 * WVP_CERT_PIECE  // piece numbers are one byte
};

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "wire records are little-endian and copied as they are");

#pragma pack(push, 1)

// In these records a text shorter than its field ends with a NUL; a full-width text has none.

// MQTT settings, WVP_CMD_MQTT_CONFIG, 176 bytes.
struct WvpMqttConfig
{
    uint8_t mqttTlsEnable = 0;
    uint8_t mqttUserCre = 0;
    char brokerAddr[64] = {};
    char clientID[33] = {};
    char mqttUsername[33] = {};
    char mqttPwd[33] = {};
    uint8_t reserved = 0;
    uint16_t brokerPort = 0;
    uint32_t connectTimeout = 0;
    uint32_t mqttKeepAliveInterval = 0;
};
static_assert(sizeof(WvpMqttConfig) == 176, "MQTT record is 176 bytes");

// TCP client settings, WVP_CMD_TCP_CONFIG, 274 bytes.
struct WvpTcpConfig
{
    uint8_t tcpKeepAlive = 0;
    uint8_t customHeartbeatMode = 0;
    uint8_t requireResponse = 0;
    char customContent[64] = {};
    char responseContent[64] = {};
    uint8_t reserved = 0;
    uint16_t heartbeatInterval = 0;
    uint16_t serverPort1 = 0;
    uint16_t serverPort2 = 0;
    uint8_t serverIp1[4] = {};   // IPv4 numbers, first number first
    uint8_t serverIp2[4] = {};
    char serverAddr1[64] = {};
    char serverAddr2[64] = {};
};
static_assert(sizeof(WvpTcpConfig) == 274, "TCP client record is 274 bytes");

// Aliyun settings, WVP_CMD_ALIYUN_CONFIG, 134 bytes.
struct WvpAliyunConfig
{
    uint32_t aliyunQoS = 0;
    uint16_t aliyunKeepAliveInterval = 0;
    char aliyunClientID[32] = {};
    char aliyunProductKey[32] = {};
    char aliyunDeviceSecret[64] = {};
};
static_assert(sizeof(WvpAliyunConfig) == 134, "Aliyun record is 134 bytes");

// OneNET settings, WVP_CMD_ONENET_CONFIG, 99 bytes.
struct WvpOneNetConfig
{
    uint8_t reserved = 0;
    uint16_t oneNetKeepAlive = 0;
    char oneNetProductID[32] = {};
    char oneNetKey[64] = {};
};
static_assert(sizeof(WvpOneNetConfig) == 99, "OneNET record is 99 bytes");

#pragma pack(pop)

#endif // WVPCELLULAR_H
