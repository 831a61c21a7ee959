/*
 * Carries the general page's settings as one record: mostly text, with seven int members and two
 * bool flags. Both settings reads and counter replies use the same type and are told apart by
 * replyMarker. Its members are named once in the list macro, which both RECORD_DECLARE_MEMBER and
 * RECORD_OPERATIONS consume in the same order.
 */
#ifndef GET_GENGERAL_INFO_H
#define GET_GENGERAL_INFO_H

#include <QMetaType>
#include <QString>

#include "RecordMembers.h"

// Cellular and cloud settings of the general page; replyMarker 9999 marks a counter reply,
// counterFailed one whose exchange with the device failed.
// Members in their fixed order: kind, name.
#define GET_GENGERAL_INFO_MEMBERS(X) \
    X(QString, description) \
    X(QString, spare1) \
    X(int, networkType) \
    X(QString, msgCenterNum) \
    X(int, smsCodeType) \
    X(QString, pinCode) \
    X(int, applicationMode) \
    X(QString, keepAliveInterval) \
    X(QString, reportingInterval) \
    X(QString, apn) \
    X(QString, apnUser) \
    X(QString, apnPwd) \
    X(QString, awsServerAddr) \
    X(int, dataCollectInterval) \
    X(QString, osh1) \
    X(QString, osl1) \
    X(QString, osh2) \
    X(QString, osl2) \
    X(QString, spare2) \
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
    X(QString, serverStatus1) \
    X(QString, serverAddr2) \
    X(QString, serverPort2) \
    X(QString, serverStatus2) \
    X(QString, mqttUsername) \
    X(QString, mqttPwd) \
    X(QString, mqttUserCre) \
    X(QString, mqttTlsEnable) \
    X(bool, serverStatusOnly) \
    X(QString, caFilePath) \
    X(QString, cliCerFilePath) \
    X(QString, cliKeyFilePath) \
    X(QString, aliyunClientID) \
    X(QString, aliyunProductKey) \
    X(QString, aliyunDeviceSecret) \
    X(QString, aliyunKeepAliveInterval) \
    X(QString, aliyunQoS) \
    X(QString, spare3) \
    X(int, counterNum) \
    X(int, replyMarker) \
    X(int, readType) \
    X(QString, spare4) \
    X(QString, gpioCounter) \
    X(QString, gpioCounterStart) \
    X(QString, gpioCounter1Enable) \
    X(QString, gpioCounter2Enable) \
    X(QString, spare5) \
    X(QString, gpioCounter2) \
    X(QString, gpioCounterStart2) \
    X(QString, oneNetKeepAlive) \
    X(QString, oneNetProductID) \
    X(QString, oneNetKey) \
    X(bool, counterFailed)

struct GET_GENGERAL_INFO
{
    // Numeric-looking settings such as ports and intervals are text here, while networkType,
    // smsCodeType, applicationMode and dataCollectInterval are int. Code filling the record must
    // match each member's kind.
    GET_GENGERAL_INFO_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_GENGERAL_INFO, GET_GENGERAL_INFO_MEMBERS)
};

// Lets the record be held in a QVariant. Each member kind (QString, int, bool) is
// default-constructible and copyable, as that requires.
Q_DECLARE_METATYPE(GET_GENGERAL_INFO)

#endif // GET_GENGERAL_INFO_H
