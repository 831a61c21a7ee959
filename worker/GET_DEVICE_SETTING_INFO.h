/*
 * Builds the device-setting record from three sub-records plus plain text members, each type
 * declared from its own member list. The sub-records are held by value, so each must be fully
 * defined above the parent's struct; their order here is required. The parent holds fourteen
 * CALIBRATION_SETTING members, one ABNORMAL_SETTING and three THRESHOLD_SETTING members.
 */
#ifndef GET_DEVICE_SETTING_INFO_H
#define GET_DEVICE_SETTING_INFO_H

#include <QMetaType>
#include <QString>

#include "RecordMembers.h"

// Members of each record in their fixed order: kind, name. Only the record itself travels
// by signal; the sub-records travel inside it.

// Calibration of one measured quantity.
#define CALIBRATION_SETTING_MEMBERS(X) \
    X(QString, enable) \
    X(QString, value) \
    X(QString, value2) \
    X(QString, alarmEnable) \
    X(QString, alarmValue)

// Every calibration field is text, including the enable flags, so whatever reads it has to parse
// the values itself.
struct CALIBRATION_SETTING
{
    CALIBRATION_SETTING_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(CALIBRATION_SETTING, CALIBRATION_SETTING_MEMBERS)
};

// Abnormal-value prevention: a reading whose change exceeds value percent of range is measured again.
#define ABNORMAL_SETTING_MEMBERS(X) \
    X(QString, enable) \
    X(QString, range) \
    X(QString, value) \
    X(QString, retryCount) \
    X(QString, retryInterval)

// Its five members are all text, like the calibration record's.
struct ABNORMAL_SETTING
{
    ABNORMAL_SETTING_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(ABNORMAL_SETTING, ABNORMAL_SETTING_MEMBERS)
};

// One threshold or alarm rule.
#define THRESHOLD_SETTING_MEMBERS(X) \
    X(QString, mode) \
    X(QString, enable) \
    X(QString, greater) \
    X(QString, less) \
    X(QString, greater2) \
    X(QString, less2) \
    X(QString, continueTime) \
    X(QString, lockTime)

// Used three times in the parent: threshold, thresholdSpare and alarm, each with the same eight
// text fields.
struct THRESHOLD_SETTING
{
    THRESHOLD_SETTING_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(THRESHOLD_SETTING, THRESHOLD_SETTING_MEMBERS)
};

// Sensor settings of the device-setting page.
#define GET_DEVICE_SETTING_INFO_MEMBERS(X) \
    X(QString, reportingInterval) \
    X(QString, tempUint) \
    X(QString, pressureUint) \
    X(QString, screenAutoSleep) \
    X(QString, screenDisplayMode) \
    X(QString, dataCollectionTemp) \
    X(QString, dataCollectionHumi) \
    X(QString, dataCollectionActivity) \
    X(QString, dataCollectionIllumi) \
    X(QString, dataCollectionCo2) \
    X(QString, dataCollectionConductivity) \
    X(QString, dataCollectionTVOC) \
    X(QString, dataCollectionBarometric) \
    X(CALIBRATION_SETTING, calibrationSpare) \
    X(CALIBRATION_SETTING, calibrationTemp) \
    X(CALIBRATION_SETTING, calibrationHumi) \
    X(CALIBRATION_SETTING, calibrationIllumi) \
    X(CALIBRATION_SETTING, calibrationCo2) \
    X(CALIBRATION_SETTING, calibrationConductivity) \
    X(CALIBRATION_SETTING, calibrationTVOC) \
    X(CALIBRATION_SETTING, calibrationBarometric) \
    X(CALIBRATION_SETTING, calibrationSoil) \
    X(CALIBRATION_SETTING, calibrationPressure) \
    X(CALIBRATION_SETTING, calibrationLiquid) \
    X(CALIBRATION_SETTING, calibrationDistance) \
    X(CALIBRATION_SETTING, calibrationH2S) \
    X(CALIBRATION_SETTING, calibrationPAR) \
    X(ABNORMAL_SETTING, abnormal) \
    X(QString, thresholdDataCollectInterval) \
    X(THRESHOLD_SETTING, threshold) \
    X(THRESHOLD_SETTING, thresholdSpare) \
    X(THRESHOLD_SETTING, alarm) \
    X(QString, autoReport) \
    X(QString, allowCalibration) \
    X(QString, tempCalibration) \
    X(QString, humiCalibration) \
    X(QString, spare1) \
    X(QString, solenoidWiringSwitch) \
    X(QString, dataReporting) \
    X(QString, devicePowerSupply) \
    X(QString, workingMode) \
    X(QString, responseTime) \
    X(QString, spare2) \
    X(QString, registerTime) \
    X(QString, spare3) \
    X(QString, apn) \
    X(QString, apnUser) \
    X(QString, apnPwd)

// Its list mixes QString members with the three sub-record kinds. A new sub-record kind must be
// defined above this point before it can appear in the list.
struct GET_DEVICE_SETTING_INFO
{
    GET_DEVICE_SETTING_INFO_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_DEVICE_SETTING_INFO, GET_DEVICE_SETTING_INFO_MEMBERS)
};

// Only the parent goes through QVariant. Each sub-record stays copyable as long as its own members
// are.
Q_DECLARE_METATYPE(GET_DEVICE_SETTING_INFO)

#endif // GET_DEVICE_SETTING_INFO_H
