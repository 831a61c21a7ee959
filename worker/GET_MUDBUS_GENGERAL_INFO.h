/*
 * Holds the settings of the basic, RS485 and RS232 tabs in one record. Serial line parameters are
 * int, addresses, ports and cloud credentials are text, and rs232StatusOnly is its single bool.
 * One list macro names every member, and both the declarations and RECORD_OPERATIONS are generated
 * from it.
 */
#ifndef GET_MUDBUS_GENGERAL_INFO_H
#define GET_MUDBUS_GENGERAL_INFO_H

#include <QMetaType>
#include <QString>

#include "RecordMembers.h"

// Settings of the Modbus-family controllers: basic, RS485 and RS232 tabs.
// Members in their fixed order: kind, name.
#define GET_MUDBUS_GENGERAL_INFO_MEMBERS(X) \
    X(int, networkType) \
    X(QString, spare1) \
    X(int, spare2) \
    X(QString, pinCode) \
    X(int, applicationMode) \
    X(QString, keepAliveInterval) \
    X(int, dataCollectInterval) \
    X(QString, reportingInterval) \
    X(QString, apn) \
    X(QString, apnUser) \
    X(QString, apnPwd) \
    X(QString, awsServerAddr) \
    X(int, rs485Enable) \
    X(int, rs485Baudrate) \
    X(int, rs485Databits) \
    X(int, rs485Stopbits) \
    X(int, rs485Parity) \
    X(int, rs485BridgeLoraWanEnable) \
    X(QString, rs485BridgeLoraWanPort) \
    X(int, rs232Enable) \
    X(int, rs232Baudrate) \
    X(int, rs232Databits) \
    X(int, rs232Stopbits) \
    X(int, rs232Parity) \
    X(int, rs232Protocol) \
    X(int, rs232KeepAliveInterval) \
    X(int, rs232KeppAliveRetryTimes) \
    X(int, rs232PacketLength) \
    X(int, rs232FrameInterval) \
    X(int, rs232ReconnectInterval) \
    X(QString, rs232RegisterString) \
    X(QString, rs232ServerAddr1) \
    X(QString, rs232ServerPort1) \
    X(QString, serverStatus1) \
    X(QString, rs232ServerAddr2) \
    X(QString, rs232ServerPort2) \
    X(QString, serverStatus2) \
    X(QString, rs232ServerStatus1) \
    X(QString, rs232ServerStatus2) \
    X(bool, rs232StatusOnly) \
    X(QString, description) \
    X(QString, tcpKeepAlive) \
    X(QString, brokerAddr) \
    X(QString, brokerPort) \
    X(QString, clientID) \
    X(QString, connectTimeout) \
    X(QString, mqttKeepAliveInterval) \
    X(QString, customHeartbeatMode) \
    X(QString, customContent) \
    X(QString, heartbeatInterval) \
    X(QString, requireResponse) \
    X(QString, responseContent) \
    X(QString, serverAddr1) \
    X(QString, serverPort1) \
    X(QString, spare3) \
    X(QString, serverAddr2) \
    X(QString, serverPort2) \
    X(QString, spare4) \
    X(QString, mqttUsername) \
    X(QString, mqttPwd) \
    X(QString, mqttUserCre) \
    X(QString, mqttTlsEnable) \
    X(QString, caFilePath) \
    X(QString, cliCerFilePath) \
    X(QString, cliKeyFilePath) \
    X(QString, aliyunClientID) \
    X(QString, aliyunProductKey) \
    X(QString, aliyunDeviceSecret) \
    X(QString, aliyunKeepAliveInterval) \
    X(QString, aliyunQoS) \
    X(QString, spare5) \
    X(int, spare6) \
    X(int, spare7) \
    X(int, spare8) \
    X(QString, spare9) \
    X(QString, gpioCounter) \
    X(QString, gpioCounterStart) \
    X(QString, gpioCounter1Enable) \
    X(QString, oneNetKeepAlive) \
    X(QString, oneNetProductID) \
    X(QString, oneNetKey)

struct GET_MUDBUS_GENGERAL_INFO
{
    // A member's kind decides how it is filled. For example, rs485Baudrate is int while
    // rs485BridgeLoraWanPort is text, so changing a kind in the list means changing every place
    // that fills or reads it.
    GET_MUDBUS_GENGERAL_INFO_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_MUDBUS_GENGERAL_INFO, GET_MUDBUS_GENGERAL_INFO_MEMBERS)
};

// Makes the record storable in a QVariant. Its member kinds (int, QString, bool) keep it
// default-constructible and copyable.
Q_DECLARE_METATYPE(GET_MUDBUS_GENGERAL_INFO)

#endif // GET_MUDBUS_GENGERAL_INFO_H
