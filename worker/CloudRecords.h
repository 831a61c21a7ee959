#ifndef CLOUDRECORDS_H
#define CLOUDRECORDS_H

#include <QString>
#include <QVariantMap>
#include <cstdint>

#include "qwvp.h"
#include "wvpcellular.h"
#include "wvpio.h"

// The cloud and serial-port records of the general pages: device bytes to the texts of the
// reply records and request maps to device bytes. The general page and the Modbus-family
// page share them; their reply records use the same member names.

// A device text field: the bytes up to the first zero or the field's end, as UTF-8.
QString deviceFieldText(const char *field, int width);
// "Connected" / "Disconnected" of the two TCP servers from the server status byte; any
// value above 3 leaves both texts empty.
void serverStatusTexts(uint8_t status, QString &server1, QString &server2);
// The state of the two transparent-mode links in the run-status block (at least
// RUN_STATUS_LINK_BLOCK bytes): "Connected" when the link's byte is 1.
constexpr int RUN_STATUS_LINK_BLOCK = 320;
void runStatusLinkTexts(const uint8_t *block, int configVersion, QString &link1, QString &link2);
// A dotted IPv4 text into four bytes, first number first; false (bytes untouched) when
// the text is not a valid address.
bool ipv4ToBytes(const QString &text, uint8_t *bytes);
// Local 8-bit bytes of a text into a zeroed field, at most maxBytes of them.
void putLocalText(char *field, const QString &text, int maxBytes);

// Request maps to records; each record starts all zero. Addresses go as texts above
// configuration version 18, else as four bytes (an invalid address leaves its bytes and
// its port zero).
WvpTcpConfig tcpConfigFromMap(const QVariantMap &map, int configVersion);
WvpMqttConfig mqttConfigFromMap(const QVariantMap &map);
WvpAliyunConfig aliyunConfigFromMap(const QVariantMap &map);
WvpOneNetConfig oneNetConfigFromMap(const QVariantMap &map);
// The RS485 (port 1) and RS232 (port 2) tabs of the Modbus-family page.
WvpUartConfig rs485ConfigFromMap(const QVariantMap &map, int configVersion);
WvpUartConfig rs232ConfigFromMap(const QVariantMap &map, int configVersion);

// Device records to the like-named text members of a reply record.
template <class Record>
void fillTcpMembers(Record &r, const WvpTcpConfig &c, int configVersion)
{
    r.tcpKeepAlive = QString::number(c.tcpKeepAlive);
    r.customHeartbeatMode = QString::number(c.customHeartbeatMode);
    r.requireResponse = QString::number(c.requireResponse);
    r.customContent = deviceFieldText(c.customContent, sizeof c.customContent);
    r.responseContent = deviceFieldText(c.responseContent, sizeof c.responseContent);
    r.heartbeatInterval = QString::number(c.heartbeatInterval);
    r.serverPort1 = QString::number(c.serverPort1);
    r.serverPort2 = QString::number(c.serverPort2);
    if (configVersion > 18) {
        r.serverAddr1 = deviceFieldText(c.serverAddr1, sizeof c.serverAddr1);
        r.serverAddr2 = deviceFieldText(c.serverAddr2, sizeof c.serverAddr2);
    } else {
        r.serverAddr1 = QString::asprintf("%d.%d.%d.%d", c.serverIp1[0], c.serverIp1[1], c.serverIp1[2], c.serverIp1[3]);
        r.serverAddr2 = QString::asprintf("%d.%d.%d.%d", c.serverIp2[0], c.serverIp2[1], c.serverIp2[2], c.serverIp2[3]);
    }
}

template <class Record>
void fillMqttMembers(Record &r, const WvpMqttConfig &c)
{
    r.mqttTlsEnable = QString::number(c.mqttTlsEnable);
    r.mqttUserCre = QString::number(c.mqttUserCre);
    r.brokerAddr = deviceFieldText(c.brokerAddr, sizeof c.brokerAddr);
    r.clientID = deviceFieldText(c.clientID, sizeof c.clientID);
    r.mqttUsername = deviceFieldText(c.mqttUsername, sizeof c.mqttUsername);
    r.mqttPwd = deviceFieldText(c.mqttPwd, sizeof c.mqttPwd);
    r.brokerPort = QString::number(c.brokerPort);
    r.connectTimeout = QString::number(int32_t(c.connectTimeout));
    r.mqttKeepAliveInterval = QString::number(int32_t(c.mqttKeepAliveInterval));
}

template <class Record>
void fillAliyunMembers(Record &r, const WvpAliyunConfig &c)
{
    r.aliyunQoS = QString::number(int32_t(c.aliyunQoS));
    r.aliyunKeepAliveInterval = QString::number(c.aliyunKeepAliveInterval);
    r.aliyunClientID = deviceFieldText(c.aliyunClientID, sizeof c.aliyunClientID);
    r.aliyunProductKey = deviceFieldText(c.aliyunProductKey, sizeof c.aliyunProductKey);
    r.aliyunDeviceSecret = deviceFieldText(c.aliyunDeviceSecret, sizeof c.aliyunDeviceSecret);
}

template <class Record>
void fillOneNetMembers(Record &r, const WvpOneNetConfig &c)
{
    r.oneNetKeepAlive = QString::number(c.oneNetKeepAlive);
    r.oneNetProductID = deviceFieldText(c.oneNetProductID, sizeof c.oneNetProductID);
    r.oneNetKey = deviceFieldText(c.oneNetKey, sizeof c.oneNetKey);
}

// "ca", "client", "key" when the item read back holds any text, else empty.
template <class Record>
void fillCertificateMarkers(Record &r, const uint8_t *ca, const uint8_t *client, const uint8_t *key)
{
    r.caFilePath = ca[0] ? QStringLiteral("ca") : QString();
    r.cliCerFilePath = client[0] ? QStringLiteral("client") : QString();
    r.cliKeyFilePath = key[0] ? QStringLiteral("key") : QString();
}

// The data-server records both general reads fetch, in the device's order: description, TCP,
// server link state, MQTT.
template <class Record>
void readDataServerMembers(qwvp &session, Record &r, int configVersion)
{
    char description[WVP_DESCRIPTION_FIELD] = {};
    session.wvp_get_description(description);
    r.description = deviceFieldText(description, WVP_DESCRIPTION_FIELD);
    WvpTcpConfig tcp;
    session.wvp_get_tcp_config(&tcp);
    fillTcpMembers(r, tcp, configVersion);
    uint8_t status = 0;
    session.wvp_get_server_status(&status);
    serverStatusTexts(status, r.serverStatus1, r.serverStatus2);
    WvpMqttConfig mqtt;
    session.wvp_get_mqtt_config(&mqtt);
    fillMqttMembers(r, mqtt);
}

#endif // CLOUDRECORDS_H
