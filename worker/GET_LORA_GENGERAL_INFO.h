/*
 * Carries the LoRaWAN settings as one record whose members are all text, even frequencies, delays,
 * counters and masks. Any numeric use therefore has to parse them. The list macro feeds both the
 * declarations and RECORD_OPERATIONS.
 */
#ifndef GET_LORA_GENGERAL_INFO_H
#define GET_LORA_GENGERAL_INFO_H

#include <QMetaType>
#include <QString>

#include "RecordMembers.h"

// LoRaWAN settings; defaultsMarker "ZZZZZZ" marks a record the page built from plan defaults.
// Members in their fixed order: kind, name.
#define GET_LORA_GENGERAL_INFO_MEMBERS(X) \
    X(QString, reportingInterval) \
    X(QString, workingMode) \
    X(QString, joinType) \
    X(QString, adrMode) \
    X(QString, spare1) \
    X(QString, networkId) \
    X(QString, devAddr) \
    X(QString, devEui) \
    X(QString, appEui) \
    X(QString, networkSessionkey) \
    X(QString, appSessionKey) \
    X(QString, appKey) \
    X(QString, receiveDelay1) \
    X(QString, receiveDelay2) \
    X(QString, joinDelay1) \
    X(QString, joinDelay2) \
    X(QString, txPower) \
    X(QString, appPort) \
    X(QString, rs232Port) \
    X(QString, comfirmMode) \
    X(QString, rejoinMode) \
    X(QString, rejoinModeCount) \
    X(QString, as923ChannelPlan) \
    X(QString, channelPlanSupport) \
    X(QString, paramWord) \
    X(QString, loraVersion) \
    X(QString, fre0) \
    X(QString, fre1) \
    X(QString, fre2) \
    X(QString, fre3) \
    X(QString, fre4) \
    X(QString, fre5) \
    X(QString, fre6) \
    X(QString, fre7) \
    X(QString, datarate) \
    X(QString, rx2Fre) \
    X(QString, rx2Datarate) \
    X(QString, dutyCycle) \
    X(QString, dutyCycleSwitch) \
    X(QString, joinTrials) \
    X(QString, retx) \
    X(QString, actTimeout) \
    X(QString, reserved1) \
    X(QString, reserved2) \
    X(QString, frequenceIndex) \
    X(QString, uplinkFrameCounter) \
    X(QString, downlinkFrameCounter) \
    X(QString, channelMask1) \
    X(QString, channelMask2) \
    X(QString, channelMask3) \
    X(QString, channelMask4) \
    X(QString, channelMask5) \
    X(QString, spare2) \
    X(QString, spare3) \
    X(QString, spare4) \
    X(QString, spare5) \
    X(QString, spare6) \
    X(QString, spare7) \
    X(QString, spare8) \
    X(QString, spare9) \
    X(QString, spare10) \
    X(QString, spare11) \
    X(QString, linkwanFreMode) \
    X(QString, defaultsMarker)

struct GET_LORA_GENGERAL_INFO
{
    // Holds eight frequency members, fre0 to fre7, and five channel masks, channelMask1 to
    // channelMask5, each as separate text fields.
    GET_LORA_GENGERAL_INFO_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_LORA_GENGERAL_INFO, GET_LORA_GENGERAL_INFO_MEMBERS)
};

// Makes the record storable in a QVariant. Because every member is a QString, it is
// default-constructible and copyable.
Q_DECLARE_METATYPE(GET_LORA_GENGERAL_INFO)

#endif // GET_LORA_GENGERAL_INFO_H
