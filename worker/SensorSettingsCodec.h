#ifndef SENSORSETTINGSCODEC_H
#define SENSORSETTINGSCODEC_H

#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <initializer_list>

#include "GET_DEVICE_SETTING_INFO.h"
#include "wvpio.h"

// Conversions between the Device Settings page's values and the records of a LoRaWAN
// sensor: the data-collection and calibration block, the abnormal-value record and the two
// threshold rules. None keeps state.

// The layout of the block a sensor family is written with, chosen from the device's
// sub-type text (productpn).
enum SensorFamily {
    SENSOR_FAMILY_AIR,        // JH830, JH832 and the CO2 sensors: all seven groups
    SENSOR_FAMILY_GAS,        // CO, H2S, NH3: temperature and the gas
    SENSOR_FAMILY_SOIL,       // BNV31, WKPD: temperature, humidity, conductivity
    SENSOR_FAMILY_LIGHT,      // WZN: illumination in group 0
    SENSOR_FAMILY_PRESSURE,   // XB: pressure in group 0, its unit in byte 1
    SENSOR_FAMILY_TEMP_HUMI,  // Y6, GX, FJT, PNR, VKE, HQB
    SENSOR_FAMILY_OTHER       // the remaining ZV sensors, with the abnormal-value record
};

// True when one "-"-separated piece of text (empty pieces kept) equals tag exactly.
bool hasSegment(const QString &text, const char *tag);
// True when text contains any of the tags (case-sensitive).
bool containsAny(const QString &text, std::initializer_list<const char *> tags);

SensorFamily sensorFamilyOf(const QString &productpn);
// The block to write: group 0's unit byte from tempUint (pressureUint for the pressure
// family), then the family's groups; every other byte 0.
WvpSensorCalibrationBlock sensorBlockFromRequest(const QVariantMap &map, SensorFamily family,
                                                 bool withAirAlarms);
void abnormalFromRequest(const QVariantMap &map, WvpAbnormalHead &head, WvpAbnormalTail &tail);
// Rule 1 from the threshold keys; rule 2 from the alarm keys and the threshold limits.
WvpThresholdAlarm thresholdRuleFromRequest(const QVariantMap &map);
WvpThresholdAlarm alarmRuleFromRequest(const QVariantMap &map);
// Minutes to the 16-bit seconds a rule holds: below 0 gives 0, beyond the field 65535.
uint16_t minutesToSeconds(qint64 minutes);

// Fills the record's data-collection, unit and calibration members from the block; the
// illumination row comes from group 3 on the JH models and from group 0 otherwise.
void decodeSensorBlock(const WvpSensorCalibrationBlock &block, bool jhModel, GET_DEVICE_SETTING_INFO &info);
void decodeAbnormal(const WvpAbnormalHead &head, const WvpAbnormalTail &tail, ABNORMAL_SETTING &out);
void decodeThresholdRule(const WvpThresholdAlarm &rule, THRESHOLD_SETTING &out);
void decodeAlarmRule(const WvpThresholdAlarm &rule, THRESHOLD_SETTING &out);
// A signed device value times factor, in at most six significant digits: -5 x 0.1 is "-0.5".
QString scaledText(int16_t value, double multiplier, double divisor = 1.0);

// Low bits of an integer request value; a missing or non-numeric value is 0.
qint64 requestInteger(const QVariantMap &map, const char *key);
uint8_t requestByte(const QVariantMap &map, const char *key);
int16_t requestWord(const QVariantMap &map, const char *key);
uint32_t requestU32(const QVariantMap &map, const char *key);

#endif // SENSORSETTINGSCODEC_H
