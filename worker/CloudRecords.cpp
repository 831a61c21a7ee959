/*
 * Turns the device's cloud and serial-port records into display texts, and builds those records
 * from request maps. The reading helpers cut text fields at their first zero and turn status bytes
 * into "Connected" or "Disconnected". Each map reader fills one record, and a missing key reads as
 * 0 through QVariant. The configuration version picks how destinations are stored: above 18 as
 * copied texts, otherwise as four bytes parsed by ipv4ToBytes, with putServerDestinations making
 * that choice for both the TCP and the RS232 record.
 */
#include "CloudRecords.h"

#include "Conversions.h"

#include <QStringList>
#include <cstring>

QString deviceFieldText(const char *field, int width)
{
    // qstrnlen stops at the first zero or after width bytes, so a field filled to its end with no
    // terminator is still read only within its width.
    return QString::fromUtf8(field, int(qstrnlen(field, uint(width))));
}

void serverStatusTexts(uint8_t status, QString &server1, QString &server2)
{
    // Bit 0 is server 1 and bit 1 is server 2, so status 2 gives "Disconnected" and "Connected".
    // Above 3, both outputs keep whatever they held.
    if (status > 3)
        return;
    const QString on = QStringLiteral("Connected"), off = QStringLiteral("Disconnected");
    server1 = (status & 1) ? on : off;
    server2 = (status & 2) ? on : off;
}

void runStatusLinkTexts(const uint8_t *block, int configVersion, QString &link1, QString &link2)
{
    // The link states sit after each destination entry: 7 bytes apart with four-byte
    // addresses, 67 apart with text addresses.
    const int first = configVersion > 18 ? 71 : 10;
    const int second = configVersion > 18 ? 138 : 17;
    const QString on = QStringLiteral("Connected"), off = QStringLiteral("Disconnected");
    // Only a byte of exactly 1 counts as connected; every other value reads as disconnected.
    link1 = block[first] == 1 ? on : off;
    link2 = block[second] == 1 ? on : off;
}

bool ipv4ToBytes(const QString &text, uint8_t *bytes)
{
    if (!isValidIpv4(text))
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(parts.at(i).toInt());
    return true;
}

void putLocalText(char *field, const QString &text, int maxBytes)
{
    const QByteArray bytes = text.toLocal8Bit();
    // Copies min(maxBytes, length) bytes and writes no terminator, so any zero after the text is
    // whatever the field already held.
    std::memcpy(field, bytes.constData(), size_t(qMin(maxBytes, int(bytes.size()))));
}

static void putLatin1Text(char *field, const QString &text, int maxBytes)
{
    // The same copy as putLocalText, except that characters Latin-1 cannot hold become '?'.
    const QByteArray bytes = text.toLatin1();
    std::memcpy(field, bytes.constData(), size_t(qMin(maxBytes, int(bytes.size()))));
}

// The two destinations of a TCP or RS232 record: texts above configuration version 18, else
// four bytes whose port is kept only for a valid address.
template <class Config>
static void putServerDestinations(Config &c, const QVariantMap &map, int configVersion)
{
    const QString addr1 = map.value("serverAddr1").toString();
    const QString addr2 = map.value("serverAddr2").toString();
    const uint16_t port1 = uint16_t(map.value("serverPort1").toInt());
    const uint16_t port2 = uint16_t(map.value("serverPort2").toInt());
    // Text addresses are copied unchecked and both ports are always set. The older layout sets a
    // port only after its address parses, so an invalid address leaves that port as the record had
    // it.
    if (configVersion > 18) {
        putLocalText(c.serverAddr1, addr1, 63);
        putLocalText(c.serverAddr2, addr2, 63);
        c.serverPort1 = port1;
        c.serverPort2 = port2;
    } else {
        if (ipv4ToBytes(addr1, c.serverIp1))
            c.serverPort1 = port1;
        if (ipv4ToBytes(addr2, c.serverIp2))
            c.serverPort2 = port2;
    }
}

// Numbers are cast down without a range check and wrap: a heartbeatInterval of 70000 is stored as
// 4464.
WvpTcpConfig tcpConfigFromMap(const QVariantMap &map, int configVersion)
{
    WvpTcpConfig c;
    c.tcpKeepAlive = uint8_t(map.value("tcpKeepAlive").toInt());
    c.customHeartbeatMode = uint8_t(map.value("customHeartbeatMode").toInt());
    c.requireResponse = uint8_t(map.value("requireResponse").toInt());
    putLocalText(c.customContent, map.value("customContent").toString(), 63);
    putLocalText(c.responseContent, map.value("responseContent").toString(), 63);
    c.heartbeatInterval = uint16_t(map.value("heartbeatInterval").toInt());
    putServerDestinations(c, map, configVersion);
    return c;
}

// The timeouts go from int to uint32_t, so -1 is stored as 4294967295; fillMqttMembers reads them
// back through int32_t and gets -1 again.
WvpMqttConfig mqttConfigFromMap(const QVariantMap &map)
{
    WvpMqttConfig c;
    c.mqttTlsEnable = uint8_t(map.value("mqttTlsEnable").toInt());
    c.mqttUserCre = uint8_t(map.value("mqttUserCre").toInt());
    putLocalText(c.brokerAddr, map.value("brokerAddr").toString(), 63);
    putLocalText(c.clientID, map.value("clientID").toString(), 32);
    putLocalText(c.mqttUsername, map.value("mqttUsername").toString(), 32);
    putLocalText(c.mqttPwd, map.value("mqttPwd").toString(), 32);
    c.brokerPort = uint16_t(map.value("brokerPort").toInt());
    c.connectTimeout = uint32_t(map.value("connectTimeout").toInt());
    c.mqttKeepAliveInterval = uint32_t(map.value("mqttKeepAliveInterval").toInt());
    return c;
}

WvpAliyunConfig aliyunConfigFromMap(const QVariantMap &map)
{
    WvpAliyunConfig c;
    c.aliyunQoS = uint32_t(map.value("aliyunQoS").toInt());
    c.aliyunKeepAliveInterval = uint16_t(map.value("aliyunKeepAliveInterval").toInt());
    putLocalText(c.aliyunClientID, map.value("aliyunClientID").toString(), 32);
    putLocalText(c.aliyunProductKey, map.value("aliyunProductKey").toString(), 16);
    putLocalText(c.aliyunDeviceSecret, map.value("aliyunDeviceSecret").toString(), 64);
    return c;
}

WvpOneNetConfig oneNetConfigFromMap(const QVariantMap &map)
{
    WvpOneNetConfig c;
    c.oneNetKeepAlive = uint16_t(map.value("oneNetKeepAlive").toInt());
    putLocalText(c.oneNetProductID, map.value("oneNetProductID").toString(), 32);
    putLocalText(c.oneNetKey, map.value("oneNetKey").toString(), 64);
    return c;
}

// The map keys carry no port prefix, so each tab passes its own map.
static void fillPortFields(WvpUartConfig &c, const QVariantMap &map)
{
    c.serialEnable = uint8_t(map.value("enable").toInt());
    c.baudrate = uint32_t(map.value("baudrate").toInt());
    c.databits = uint8_t(map.value("databits").toInt());
    c.stopbits = uint8_t(map.value("stopbits").toInt());
    c.parity = uint8_t(map.value("parity").toInt());
}

WvpUartConfig rs485ConfigFromMap(const QVariantMap &map, int configVersion)
{
    WvpUartConfig c;
    fillPortFields(c, map);
    // The bridge fields are written only for the newer layout; for version 18 or lower they stay
    // as the record started.
    if (configVersion > 18) {
        c.bridgeLoraWanEnable = uint8_t(map.value("bridgeLoraWanEnable").toInt());
        c.bridgeLoraWanPort = uint8_t(map.value("bridgeLoraWanPort").toInt());
    }
    return c;
}

WvpUartConfig rs232ConfigFromMap(const QVariantMap &map, int configVersion)
{
    WvpUartConfig c;
    fillPortFields(c, map);
    const int protocol = map.value("protocol").toInt();
    c.protocol = uint32_t(protocol);
    c.keepAliveInterval = uint16_t(map.value("keepAliveInterval").toInt());
    c.keppAliveRetryTimes = uint16_t(map.value("keppAliveRetryTimes").toInt());
    c.packetLength = uint16_t(map.value("packetLength").toInt());
    c.frameInterval = uint16_t(map.value("frameInterval").toInt());
    c.reconnectInterval = uint16_t(map.value("reconnectInterval").toInt());
    putLatin1Text(c.registerString, map.value("registerString").toString(), 31);
    // This must run before the listen-port step below, so that for protocols 2 and 3 the listen
    // port overwrites serverPort1, even when the older layout rejected the first address.
    putServerDestinations(c, map, configVersion);
    // A server listens on the port carried in the first destination's field.
    if (protocol == 2 || protocol == 3)
        c.serverPort1 = uint16_t(map.value("linstenPort").toInt());
    return c;
}
