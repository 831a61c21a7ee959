/*
 * Turns the Device Settings page's request map into a sensor's binary calibration block,
 * abnormal-value record and two threshold rules, and turns those records back into the page's text
 * rows. sensorFamilyOf reads the product code first, and sensorBlockFromRequest uses the family it
 * returns to decide which group each request key lands in. The decode functions take no family, so
 * one group fills several page rows at different scales and the window picks its row. Every
 * request value passes through requestInteger and is cut to its field's width, so out-of-range
 * input wraps instead of failing.
 */
#include "SensorSettingsCodec.h"

#include <QStringList>

namespace {

// This is the largest count a 16-bit seconds field holds, and minutesToSeconds clamps to it.
const uint16_t FIELD_MAX = 0xFFFF;

WvpSensorGroup &group(WvpSensorCalibrationBlock &block, WvpSensorQuantity q)
{
    // It returns a reference, so the caller edits the group inside block and not a copy.
    return block.groups[q];
}

// One group's collection flag, calibration flag and value from the request keys.
void putGroup(WvpSensorGroup &g, uint8_t collection, const QVariantMap &map, const char *enableKey,
              const char *valueKey)
{
    // collection comes from the caller, so families whose quantity is always collected can pass 1
    // instead of reading a key.
    g.dataCollection = collection;
    g.calibrationEnable = requestByte(map, enableKey);
    g.calibrationValue = requestWord(map, valueKey);
}

void putGroup(WvpSensorGroup &g, const QVariantMap &map, const char *collectionKey, const char *enableKey,
              const char *valueKey)
{
    // It reads the collection flag from collectionKey and otherwise works as the overload above.
    putGroup(g, requestByte(map, collectionKey), map, enableKey, valueKey);
}

void decodeGroup(const WvpSensorGroup &g, CALIBRATION_SETTING &row, double multiplier, double divisor)
{
    // Only enable and value are filled; the caller sets other row members such as value2 or the
    // alarm pair.
    row.enable = QString::number(g.calibrationEnable);
    row.value = scaledText(g.calibrationValue, multiplier, divisor);
}

} // namespace

bool hasSegment(const QString &text, const char *tag)
{
    // Only whole pieces match: "JH830-CO2" splits into "JH830" and "CO2", so tag "CO" does not
    // match it while "X-CO" does. "A--B" keeps an empty piece between the dashes.
    return text.split(QLatin1Char('-'), Qt::KeepEmptyParts).contains(QLatin1String(tag));
}

bool containsAny(const QString &text, std::initializer_list<const char *> tags)
{
    // This is a plain substring test, unlike hasSegment, so "CO2" contains the tag "CO".
    for (const char *tag : tags) {
        if (text.contains(QLatin1String(tag)))
            return true;
    }
    return false;
}

SensorFamily sensorFamilyOf(const QString &pn)
{
    auto anySegment = [&pn](std::initializer_list<const char *> tags) {
        for (const char *tag : tags) {
            if (hasSegment(pn, tag))
                return true;
        }
        return false;
    };
    // The tests run in order and the first hit wins, so "JH830-CO" is AIR, not GAS. A code with no
    // listed piece, the empty text included, is OTHER.
    if (anySegment({"JH830", "JH832", "CO2"}))
        return SENSOR_FAMILY_AIR;
    if (anySegment({"CO", "H2S", "NH3"}))
        return SENSOR_FAMILY_GAS;
    if (anySegment({"BNV31", "WKPD"}))
        return SENSOR_FAMILY_SOIL;
    if (anySegment({"WZN"}))
        return SENSOR_FAMILY_LIGHT;
    if (anySegment({"XB"}))
        return SENSOR_FAMILY_PRESSURE;
    if (anySegment({"Y6", "GX", "FJT", "PNR", "VKE", "HQB"}))
        return SENSOR_FAMILY_TEMP_HUMI;
    return SENSOR_FAMILY_OTHER;
}

WvpSensorCalibrationBlock sensorBlockFromRequest(const QVariantMap &map, SensorFamily family, bool withAirAlarms)
{
    WvpSensorCalibrationBlock block;
    WvpSensorGroup &main = group(block, WVP_SENSOR_TEMPERATURE);
    WvpSensorGroup &humi = group(block, WVP_SENSOR_HUMIDITY);
    WvpSensorGroup &third = group(block, WVP_SENSOR_ACTIVITY);
    // The unit is written before the switch for every family; the pressure case overwrites it with
    // pressureUint.
    main.tempUnit = requestByte(map, "tempUint");
    // Fills the temperature calibration and its second value. The caller passes the collection
    // flag because some families read it from the request and others fix it at 1.
    auto temperature = [&](uint8_t collection) {
        putGroup(main, collection, map, "calibrationTempEnable", "calibrationTempValue");
        main.calibrationValue2 = requestWord(map, "calibrationTempValue2");
    };

    switch (family) {
    case SENSOR_FAMILY_AIR: {
        temperature(requestByte(map, "dataCollectionTemp"));
        putGroup(humi, map, "dataCollectionHumi", "calibrationHumiEnable", "calibrationHumiValue");
        // The activity group has no calibration of its own: always on, value 0.
        third.dataCollection = requestByte(map, "dataCollectionActivity");
        third.calibrationEnable = 1;
        third.calibrationValue = 0;
        putGroup(group(block, WVP_SENSOR_ILLUMINANCE), map, "dataCollectionIllumi", "calibrationIllumiEnable",
                 "calibrationIllumiValue");
        // co2 and tvoc are held as references so that the alarm fields below land in the same
        // groups just filled.
        WvpSensorGroup &co2 = group(block, WVP_SENSOR_CO2);
        WvpSensorGroup &tvoc = group(block, WVP_SENSOR_TVOC);
        putGroup(co2, map, "dataCollectionCo2", "calibrationCo2Enable", "calibrationCo2Value");
        putGroup(group(block, WVP_SENSOR_BAROMETRIC), map, "dataCollectionBarometric",
                 "calibrationBarometricEnable", "calibrationBarometricValue");
        putGroup(tvoc, map, "dataCollectionTVOC", "calibrationTVOCEnable", "calibrationTVOCValue");
        if (withAirAlarms) {
            co2.alarmEnable = requestByte(map, "calibrationCo2AlarmEnable");
            // requestWord yields int16_t, and the cast back to uint16_t restores values above
            // 32767: 40000 becomes -25536 and then 40000 again.
            co2.alarmValue = uint16_t(requestWord(map, "calibrationCo2AlarmValue"));
            tvoc.alarmEnable = requestByte(map, "calibrationTVOCAlarmEnable");
            tvoc.alarmValue = uint16_t(requestWord(map, "calibrationTVOCAlarmValue"));
        }
        break;
    }
    case SENSOR_FAMILY_GAS:
        // The gas is stored in the humidity group with collection forced to 1; decodeSensorBlock
        // shows this group as the H2S row.
        temperature(1);
        putGroup(humi, 1, map, "calibrationH2SEnable", "calibrationH2SValue");
        break;
    case SENSOR_FAMILY_SOIL:
        temperature(requestByte(map, "dataCollectionTemp"));
        putGroup(humi, map, "dataCollectionHumi", "calibrationHumiEnable", "calibrationHumiValue");
        // Conductivity uses the third group, which decodeSensorBlock reads back for both the
        // activity and the conductivity collection flags.
        putGroup(third, map, "dataCollectionConductivity", "calibrationConductivityEnable",
                 "calibrationConductivityValue");
        break;
    case SENSOR_FAMILY_LIGHT:
        // Illumination goes into group 0 with collection 1, and the unit byte still comes from
        // tempUint.
        putGroup(main, 1, map, "calibrationIllumiEnable", "calibrationIllumiValue");
        break;
    case SENSOR_FAMILY_PRESSURE:
        main.tempUnit = requestByte(map, "pressureUint");
        putGroup(main, 1, map, "calibrationPressureEnable", "calibrationPressureValue");
        break;
    case SENSOR_FAMILY_TEMP_HUMI:
        temperature(1);
        putGroup(humi, 1, map, "calibrationHumiEnable", "calibrationHumiValue");
        break;
    case SENSOR_FAMILY_OTHER:
        // All remaining sensors calibrate through the ZV keys in group 0, with a second value as
        // in the temperature case.
        putGroup(main, 1, map, "calibrationZVEnable", "calibrationZVValue");
        main.calibrationValue2 = requestWord(map, "calibrationZVValue2");
        break;
    }
    return block;
}

void abnormalFromRequest(const QVariantMap &map, WvpAbnormalHead &head, WvpAbnormalTail &tail)
{
    head.abnormalEnable = requestByte(map, "abnormalEnable");
    // Both fields are 16 bits wide on the device and are sent whole.
    head.abnormalRange = requestWord(map, "abnormalRange");
    // The 16-bit value is split across the two records: 0x1234 puts 0x34 in the head and 0x12 in
    // the tail.
    const uint16_t value = uint16_t(requestWord(map, "abnormalValue"));
    head.abnormalValueLow = uint8_t(value & 0xFF);
    tail.abnormalValueHigh = uint8_t(value >> 8);
    tail.abnormalRetryCount = requestByte(map, "abnormalRetryCount");
    tail.abnormalRetryInterval = requestByte(map, "abnormalRetryInterval");
}

uint16_t minutesToSeconds(qint64 minutes)
{
    if (minutes <= 0)
        return 0;
    // FIELD_MAX / 60 + 1 is 1093 in integer division. 1092 minutes give 65520 seconds, but 1093
    // would give 65580 and overflow, so from 1093 on the result is 65535.
    if (minutes >= FIELD_MAX / 60 + 1)
        return FIELD_MAX;
    return uint16_t(minutes * 60);
}

namespace {

void putLimits(const QVariantMap &map, WvpThresholdAlarm &rule)
{
    // Both rule builders read these same four keys, so the alarm rule carries the threshold rule's
    // limits.
    rule.thresholdGreater = requestWord(map, "thresholdGreater");
    rule.thresholdLess = requestWord(map, "thresholdLess");
    rule.thresholdGreater2 = requestWord(map, "thresholdGreater2");
    rule.thresholdLess2 = requestWord(map, "thresholdLess2");
}

} // namespace

WvpThresholdAlarm thresholdRuleFromRequest(const QVariantMap &map)
{
    WvpThresholdAlarm rule;
    // The 64-bit request value is cut to its low 32 bits.
    rule.thresholdMode = uint32_t(requestInteger(map, "thresholdMode"));
    rule.thresholdEnable = requestByte(map, "thresholdEnable");
    rule.thresholdContinue = minutesToSeconds(requestInteger(map, "thresholdContinue"));
    rule.thresholdLock = minutesToSeconds(requestInteger(map, "thresholdLock"));
    putLimits(map, rule);
    return rule;
}

WvpThresholdAlarm alarmRuleFromRequest(const QVariantMap &map)
{
    WvpThresholdAlarm rule;
    rule.thresholdMode = uint32_t(requestInteger(map, "alarmMode"));
    rule.thresholdEnable = requestByte(map, "alarmEnable");
    // The alarm's duration is a count of seconds already; only its lock time is in minutes.
    rule.thresholdContinue = uint16_t(requestWord(map, "alarmContinue"));
    rule.thresholdLock = minutesToSeconds(requestInteger(map, "alarmLock"));
    putLimits(map, rule);
    return rule;
}

void decodeSensorBlock(const WvpSensorCalibrationBlock &block, bool jhModel, GET_DEVICE_SETTING_INFO &info)
{
    const WvpSensorGroup &main = block.groups[WVP_SENSOR_TEMPERATURE];
    const WvpSensorGroup &humi = block.groups[WVP_SENSOR_HUMIDITY];
    const WvpSensorGroup &third = block.groups[WVP_SENSOR_ACTIVITY];
    const WvpSensorGroup &light = block.groups[jhModel ? WVP_SENSOR_ILLUMINANCE : WVP_SENSOR_TEMPERATURE];
    const WvpSensorGroup &co2 = block.groups[WVP_SENSOR_CO2];
    const WvpSensorGroup &baro = block.groups[WVP_SENSOR_BAROMETRIC];
    const WvpSensorGroup &tvoc = block.groups[WVP_SENSOR_TVOC];

    // Group 0 is shown in every single-quantity row; the window picks the one it needs.
    info.dataCollectionTemp = QString::number(main.dataCollection);
    info.tempUint = QString::number(main.tempUnit);
    // sensorBlockFromRequest writes the pressure unit into the same byte as the temperature unit,
    // so both rows show it.
    info.pressureUint = info.tempUint;
    // Each group-0 row scales the same raw value differently. A raw 25 shows as 2.5 for
    // temperature, 25 for pressure, 12.5 for soil, 0.25 for liquid, 0.025 for distance and 2.5 for
    // PAR.
    decodeGroup(main, info.calibrationTemp, 1, 10);
    info.calibrationTemp.value2 = scaledText(main.calibrationValue2, 1, 10);
    decodeGroup(main, info.calibrationPressure, 1, 1);
    decodeGroup(main, info.calibrationSoil, 0.5, 1);
    decodeGroup(main, info.calibrationLiquid, 1, 100);
    decodeGroup(main, info.calibrationDistance, 1, 1000);
    decodeGroup(main, info.calibrationPAR, 1, 10);

    info.dataCollectionHumi = QString::number(humi.dataCollection);
    // From the one group, a raw 25 shows as 12.5 for humidity and as 2.5 for H2S.
    decodeGroup(humi, info.calibrationHumi, 0.5, 1);
    decodeGroup(humi, info.calibrationH2S, 1, 10);

    info.dataCollectionActivity = QString::number(third.dataCollection);
    // Soil sensors write conductivity into this third group, so its collection flag is the
    // activity flag.
    info.dataCollectionConductivity = info.dataCollectionActivity;
    decodeGroup(third, info.calibrationConductivity, 1, 1);

    info.dataCollectionIllumi = QString::number(light.dataCollection);
    decodeGroup(light, info.calibrationIllumi, 1, 1);

    // Of the alarm members, alarmEnable carries the level and alarmValue the on flag.
    info.dataCollectionCo2 = QString::number(co2.dataCollection);
    decodeGroup(co2, info.calibrationCo2, 1, 1);
    info.calibrationCo2.alarmEnable = QString::number(co2.alarmValue);
    info.calibrationCo2.alarmValue = QString::number(co2.alarmEnable);

    info.dataCollectionBarometric = QString::number(baro.dataCollection);
    decodeGroup(baro, info.calibrationBarometric, 1, 10);

    info.dataCollectionTVOC = QString::number(tvoc.dataCollection);
    decodeGroup(tvoc, info.calibrationTVOC, 1, 1);
    info.calibrationTVOC.alarmEnable = QString::number(tvoc.alarmValue);
    info.calibrationTVOC.alarmValue = QString::number(tvoc.alarmEnable);
}

void decodeAbnormal(const WvpAbnormalHead &head, const WvpAbnormalTail &tail, ABNORMAL_SETTING &out)
{
    // The record's value member shows the device's range field and its range member the
    // device's value field, whole.
    out.enable = QString::number(head.abnormalEnable);
    out.value = QString::number(head.abnormalRange);
    // Rebuilds the value that abnormalFromRequest split: low 0x34 and high 0x12 give 4660.
    out.range = QString::number(unsigned(head.abnormalValueLow) | unsigned(tail.abnormalValueHigh) << 8);
    out.retryCount = QString::number(tail.abnormalRetryCount);
    out.retryInterval = QString::number(tail.abnormalRetryInterval);
}

void decodeThresholdRule(const WvpThresholdAlarm &rule, THRESHOLD_SETTING &out)
{
    // The signed cast shows a stored 0xFFFFFFFF as -1.
    out.mode = QString::number(int32_t(rule.thresholdMode));
    out.enable = QString::number(rule.thresholdEnable);
    out.greater = QString::number(rule.thresholdGreater);
    out.less = QString::number(rule.thresholdLess);
    out.greater2 = QString::number(rule.thresholdGreater2);
    out.less2 = QString::number(rule.thresholdLess2);
    // Seconds go back to minutes with truncation, so 90 seconds show as 1 and only whole minutes
    // survive the round trip.
    out.continueTime = QString::number(rule.thresholdContinue / 60);
    out.lockTime = QString::number(rule.thresholdLock / 60);
}

void decodeAlarmRule(const WvpThresholdAlarm &rule, THRESHOLD_SETTING &out)
{
    // Mode and limits are left as they were. continueTime stays in seconds, matching
    // alarmRuleFromRequest, while lockTime is converted like the threshold rule's.
    out.enable = QString::number(rule.thresholdEnable);
    out.continueTime = QString::number(rule.thresholdContinue);
    out.lockTime = QString::number(rule.thresholdLock / 60);
}

QString scaledText(int16_t value, double multiplier, double divisor)
{
    // value is signed, so a stored 0xFFF6 is -10 and shows as "-1" with divisor 10. 'g' drops
    // trailing zeros, so 2.50 shows as "2.5".
    return QString::number(double(value) * multiplier / divisor, 'g', 6);
}

qint64 requestInteger(const QVariantMap &map, const char *key)
{
    // QVariant::toLongLong gives 0 for a missing key or unconvertible text and converts numeric
    // text, so "12" reads as 12.
    return map.value(QLatin1String(key)).toLongLong();
}

uint8_t requestByte(const QVariantMap &map, const char *key)
{
    // Only the low 8 bits are kept: 300 becomes 44, and -1 becomes 255.
    return uint8_t(requestInteger(map, key) & 0xFF);
}

int16_t requestWord(const QVariantMap &map, const char *key)
{
    // The low 16 bits are kept and read as signed: 70000 becomes 4464, and 65535 becomes -1.
    return int16_t(uint16_t(requestInteger(map, key) & 0xFFFF));
}

uint32_t requestU32(const QVariantMap &map, const char *key)
{
    // Only the low 32 bits are kept, so -1 becomes 4294967295.
    return uint32_t(requestInteger(map, key) & 0xFFFFFFFF);
}
