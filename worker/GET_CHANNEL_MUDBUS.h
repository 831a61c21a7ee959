#ifndef GET_CHANNEL_MUDBUS_H
#define GET_CHANNEL_MUDBUS_H

#include <QMetaType>
#include <QString>
#include <QVariantList>

#include "RecordMembers.h"

// One read of the Modbus channel table, or one fetched channel value (replyMarker 9999).
// Members in their fixed order: kind, name.
#define GET_CHANNEL_MUDBUS_MEMBERS(X) \
    X(int, replyMarker) \
    X(int, readType) \
    X(QString, type) \
    X(QString, sign) \
    X(QString, value) \
    X(QString, quantity) \
    X(QString, decimalPlace) \
    X(int, index) \
    X(int, fetchOk) \
    X(int, executionInterval) \
    X(int, maxRespTime) \
    X(int, maxRetryTime) \
    X(QVariantList, channelData) \
    X(QString, spare1) \
    X(int, spare2) \
    X(int, spare3) \
    X(int, spare4) \
    X(int, spare5) \
    X(int, spare6) \
    X(int, spare7) \
    X(int, spare8)

struct GET_CHANNEL_MUDBUS
{
    GET_CHANNEL_MUDBUS_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_CHANNEL_MUDBUS, GET_CHANNEL_MUDBUS_MEMBERS)
};

Q_DECLARE_METATYPE(GET_CHANNEL_MUDBUS)

#endif // GET_CHANNEL_MUDBUS_H
