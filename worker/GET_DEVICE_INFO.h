/*
 * Holds one flat record of device identity and readings, nearly all text, with an int application
 * mode, an int status byte and a bool link flag. Its members are named only in the list macro,
 * which is expanded through RECORD_DECLARE_MEMBER for the declarations and handed whole to
 * RECORD_OPERATIONS. Because of this, a member added or moved in the list reaches both in the same
 * place.
 */
#ifndef GET_DEVICE_INFO_H
#define GET_DEVICE_INFO_H

#include <QMetaType>
#include <QString>

#include "RecordMembers.h"

// A connected device's identity and live status, filled by the status read.
// Members in their fixed order: kind, name.
#define GET_DEVICE_INFO_MEMBERS(X) \
    X(QString, spare1) \
    X(QString, spare2) \
    X(QString, spare3) \
    X(QString, deviceTime) \
    X(QString, spare4) \
    X(QString, spare5) \
    X(QString, spare6) \
    X(QString, subType) \
    X(QString, productName) \
    X(QString, pn2) \
    X(QString, spare7) \
    X(QString, serialNumber) \
    X(QString, spare8) \
    X(QString, spare9) \
    X(QString, pn) \
    X(QString, oemCode) \
    X(QString, swver) \
    X(QString, hwver) \
    X(QString, signalValue) \
    X(QString, signalValue2) \
    X(QString, inputStatus) \
    X(QString, outputStatus) \
    X(QString, analog1Status) \
    X(QString, analog2Status) \
    X(QString, analogReading1) \
    X(QString, analogReading2) \
    X(QString, analogReading3) \
    X(QString, analogReading4) \
    X(QString, spare10) \
    X(int, applicationMode) \
    X(int, statusByte) \
    X(QString, runStatus01) \
    X(QString, runStatus02) \
    X(QString, runStatus03) \
    X(QString, runStatus04) \
    X(QString, runStatus05) \
    X(QString, runStatus06) \
    X(QString, runStatus07) \
    X(QString, runStatus08) \
    X(QString, runStatus09) \
    X(QString, runStatus10) \
    X(QString, runStatus11) \
    X(QString, runStatus12) \
    X(QString, runStatus13) \
    X(QString, runStatus14) \
    X(QString, spare11) \
    X(QString, spare12) \
    X(QString, runStatusText) \
    X(QString, sensorValue1) \
    X(QString, sensorValue2) \
    X(QString, sensorValue3) \
    X(QString, sensorValue4) \
    X(QString, devEui) \
    X(QString, gpioCounter1) \
    X(QString, spare13) \
    X(QString, gpioCounter2) \
    X(QString, spare14) \
    X(bool, linkFlag) \
    X(QString, powerState) \
    X(QString, runStatusY6) \
    X(QString, deviceTime2) \
    X(QString, sensorValue5) \
    X(QString, sensorValue6) \
    X(QString, sensorValue7) \
    X(QString, sensorValue8) \
    X(QString, sensorValue9) \
    X(QString, sensorValue10) \
    X(QString, sensorValue11) \
    X(QString, sensorValue12) \
    X(QString, sensorValue13) \
    X(QString, sensorValue14) \
    X(QString, sensorValue15) \
    X(QString, sensorValue16) \
    X(QString, sensorValue17) \
    X(QString, sensorValue18) \
    X(QString, spare15) \
    X(QString, sensorValue19) \
    X(QString, sensorValue20) \
    X(QString, sensorValue21) \
    X(QString, sensorValue22) \
    X(QString, cellularState) \
    X(QString, cellularValue) \
    X(QString, spare16) \
    X(QString, cellularText1) \
    X(QString, cellularText2) \
    X(QString, cellularText3) \
    X(QString, imei) \
    X(QString, imsi) \
    X(QString, iccid)

struct GET_DEVICE_INFO
{
    // The many spareN members stand in the list like any other member. Removing one shifts the
    // position of every member after it.
    GET_DEVICE_INFO_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_DEVICE_INFO, GET_DEVICE_INFO_MEMBERS)
};

// Q_DECLARE_METATYPE makes the record known to QMetaType so it can be held in a QVariant. That
// needs the record to stay default-constructible and copyable, which holds as long as every member
// kind does: here QString, int and bool.
Q_DECLARE_METATYPE(GET_DEVICE_INFO)

#endif // GET_DEVICE_INFO_H
