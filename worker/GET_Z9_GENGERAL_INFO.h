/*
 * Holds the Z9 pages' settings and action replies in one record of int selectors, text values and
 * two QVariantList members, channelData and channelValues. The list macro drives both the
 * declarations and RECORD_OPERATIONS.
 */
#ifndef GET_Z9_GENGERAL_INFO_H
#define GET_Z9_GENGERAL_INFO_H

#include <QMetaType>
#include <QString>
#include <QVariantList>

#include "RecordMembers.h"

// Settings of the Z9 model pages; replyMarker 9999 marks an action reply.
// Members in their fixed order: kind, name.
#define GET_Z9_GENGERAL_INFO_MEMBERS(X) \
    X(int, counterNum) \
    X(int, replyMarker) \
    X(int, readType) \
    X(QString, spare1) \
    X(QString, description) \
    X(QString, reportingInterval) \
    X(QString, outEn1) \
    X(QString, outEn2) \
    X(QString, keepPower) \
    X(QString, executionInterval) \
    X(QString, maxRespTime) \
    X(QString, maxRetryTime) \
    X(QString, serialDataCollectInterval) \
    X(QString, serialPowerTime) \
    X(QString, rs232Port) \
    X(int, serialPower) \
    X(int, serialRs485BridgeEnable) \
    X(QString, serialRs485BridgePort) \
    X(int, serialEnable) \
    X(int, baudrate) \
    X(int, databits) \
    X(int, stopbits) \
    X(int, parity) \
    X(int, serialType) \
    X(QVariantList, channelData) \
    X(QString, spare2) \
    X(int, spare3) \
    X(int, spare4) \
    X(int, spare5) \
    X(int, spare6) \
    X(int, spare7) \
    X(int, gpio1Enable) \
    X(int, gpio1Type) \
    X(int, gpio1Pull) \
    X(int, gpio1Filter) \
    X(int, gpio1KeepLastValue) \
    X(QString, gpio1Status) \
    X(QString, gpio1Counter) \
    X(QString, gpio1CounterStart) \
    X(int, gpio2Enable) \
    X(int, gpio2Type) \
    X(int, gpio2Pull) \
    X(int, gpio2Filter) \
    X(int, gpio2KeepLastValue) \
    X(QString, gpio2Status) \
    X(QString, gpio2Counter) \
    X(QString, gpio2CounterStart) \
    X(int, ai1Enable) \
    X(int, ai1type) \
    X(QString, ai1Value) \
    X(int, ai2Enable) \
    X(int, ai2type) \
    X(QString, ai2Value) \
    X(QString, aiDataCollectInterval) \
    X(QString, aiPowerTime) \
    X(int, aiPowerEnable) \
    X(QString, spare8) \
    X(QString, spare9) \
    X(QString, spare10) \
    X(int, spare11) \
    X(int, spare12) \
    X(QVariantList, channelValues)

struct GET_Z9_GENGERAL_INFO
{
    // The two QVariantList members are implicitly shared, so copies of the record share list data
    // until one of them is modified.
    GET_Z9_GENGERAL_INFO_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_Z9_GENGERAL_INFO, GET_Z9_GENGERAL_INFO_MEMBERS)
};

// Makes the record storable in a QVariant. Every member kind, including QVariantList, is
// default-constructible and copyable.
Q_DECLARE_METATYPE(GET_Z9_GENGERAL_INFO)

#endif // GET_Z9_GENGERAL_INFO_H
