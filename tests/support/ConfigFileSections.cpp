/*
 * Builds by hand the QVariantMap sections that the configuration export writes, so tests can write
 * configuration files of their own and compare what is read back. Each function returns a new map.
 * lorawanApply nests loraBasic and, on request, eightChannels. deviceSetting starts from a literal
 * map and then adds keys it generates in loops. The kind of each value is part of the content:
 * some numbers are stored as strings and others as ints, doubles or bools. Key spellings are kept
 * exactly as they stand, because map lookups match them literally.
 */
#include "ConfigFileSections.h"

#include <QVariantList>

namespace ConfigFileSections {

QVariantMap loraBasic(const QString &deviceName)
{
    // One masked text fills devEui, appKey, devAddr, networkSessionkey and appSessionKey, the five
    // masked keys the header names.
    const QString masked = QStringLiteral("**********");
    // The kinds are mixed: appPort is the string "10", while loraVersion is the int 2 and datarate
    // the int 5. Swapping a string for an int changes the QVariant that a test compares.
    return {{"deviceName", deviceName}, {"devEui", masked}, {"appEui", "70B3D57ED0001234"}, {"appPort", "10"},
            {"rs232Port", "5"}, {"workingMode", "0"}, {"joinType", "0"}, {"loraVersion", 2}, {"appKey", masked},
            {"networkId", "000013"}, {"devAddr", masked}, {"networkSessionkey", masked}, {"appSessionKey", masked},
            {"datarate", 5}, {"comfirmMode", "2"}, {"rejoinMode", "0"}, {"rejoinModeCount", "4"},
            {"adrMode", "01"}, {"linkwanFreMode", 1}, {"txPower", 0}};
}

QVariantMap eightChannels()
{
    // Eight frequency keys, fre0 to fre7, are stored as strings, and fixedFre is false.
    return {{"fre0", "868100000"}, {"fre1", "868300000"}, {"fre2", "868500000"}, {"fre3", "867100000"},
            {"fre4", "867300000"}, {"fre5", "867500000"}, {"fre6", "867700000"}, {"fre7", "867900000"},
            {"channemMask", "00ff"}, {"frequenceName", "EU868"}, {"frequenceIndex", 1}, {"as923ChannelPlan", -1},
            {"fixedFre", false}};
}

QVariantMap fixedChannels()
{
    // Six mask keys, cm1 to cm6, take the place of the fre keys here, and fixedFre is true.
    return {{"cm1", "00ff"}, {"cm2", "0000"}, {"cm3", "0000"}, {"cm4", "0000"}, {"cm5", "0000"}, {"cm6", "0000"},
            {"frequenceName", "US915"}, {"frequenceIndex", 0}, {"fixedFre", true}};
}

QVariantMap lorawanApply(const QString &deviceName, bool withChannel)
{
    // Without withChannel, the loraChannel key is still present, holding an empty map, and
    // channelModify is false. loraAdvanced is always an empty map. deviceName appears both at this
    // level and inside the Basic map.
    return {{"basicModify", true},
            {"loraBasic", loraBasic(deviceName)},
            {"channelModify", withChannel},
            {"loraChannel", withChannel ? eightChannels() : QVariantMap()},
            {"advancedModify", false},
            {"loraAdvanced", QVariantMap()},
            {"deviceName", deviceName},
            {"frequenceName", "EU868"},
            {"frequenceIndex", 1},
            {"isBackup", "toRecoveryBackup"}};
}

QVariantMap z9Sections()
{
    // This is the only channel row. Its keys carry the suffix 0 for the first entry, and
    // channelData below wraps the row in a one-item list.
    const QVariantMap row{{"num", 1},        {"frameid", "z9ChannelDel1_btn"}, {"name0", "Flow"}, {"slaveid0", "1"},
                          {"addr0", "100"},  {"quantity0", "2"},               {"type0", 2},      {"sign0", "0"},
                          {"value0", ""}};
    // Four sections, each keyed with the 23Z9_ prefix and each holding a setType that matches its
    // own section name.
    return {{"23Z9_basic",
             QVariantMap{{"setType", "basic"}, {"oldPwd", ""}, {"newPwd", ""}, {"reNewPwd", ""}, {"deviecId", "P7"},
                         {"description", "well"}, {"reportingInterval", "900"}, {"outEn1", 1}, {"outEn2", 0},
                         {"keepPower", 2}}},
            {"23Z9_ai",
             QVariantMap{{"setType", "ai"}, {"ai1Enable", 1}, {"ai2Enable", 0}, {"ai1type", 1}, {"ai2type", 0},
                         {"dataCollectInterval", 60}, {"aiPowerTime", 2000}, {"aiPowerEnable", 1}}},
            {"23Z9_gpio",
             QVariantMap{{"setType", "gpio"}, {"gpio1Enable", 1}, {"gpio2Enable", 1}, {"gpio1Type", 1},
                         {"gpio2Type", 2}, {"gpio1Pull", 0}, {"gpio2Pull", 1}, {"gpio1Filter", false},
                         {"gpio2Filter", true}, {"gpio1KeepLastValue", false}, {"gpio2KeepLastValue", true}}},
            {"23Z9_serial",
             QVariantMap{{"setType", "serial"}, {"serialEnable", 1}, {"serialType", "RS485"}, {"baudrate", "9600"},
                         {"databits", "8"}, {"stopbits", "1"}, {"parity", "0"}, {"dataCollectInterval", 30},
                         {"executionInterval", 100}, {"maxRespTime", 1000}, {"maxRetryTime", 3},
                         {"serialPower", false}, {"serialPowerTime", 500}, {"serialRs485BridgeEnable", 0},
                         {"serialRs485BridgePort", "0"}, {"rs232Port", "5"}, {"channelMudbusNum", 8},
                         {"channelData", QVariantList{row}}}}};
}

QVariantMap deviceSetting(const QString &productPn)
{
    // This is the literal part of the section. The loops below add the dataCollection and
    // calibration Enable keys, none of which appear here, so each insert adds a key rather than
    // replacing one.
    QVariantMap map{{"productpn", productPn}, {"oldPwd", ""}, {"newPwd", ""}, {"reNewPwd", ""},
                    {"autoReport", "1"}, {"allowCalibration", "0"}, {"workingMode", "0"},
                    {"reportingInterval", 600}, {"tempUint", 0}, {"pressureUint", 0}, {"screenAutoSleep", false},
                    {"screenDisplayMode", 1}, {"dataReporting", 0}, {"devicePowerSupply", 0},
                    {"calibrationTempValue", 1.5}, {"calibrationTempValue2", 2.7}, {"calibrationHumiValue", 4},
                    {"calibrationH2SValue", 15}, {"calibrationBarometricValue", 20}, {"calibrationZVValue", 3},
                    {"calibrationZVValue2", 0}, {"calibrationIllumiValue", "0"}, {"calibrationCo2Value", "0"},
                    {"calibrationConductivityValue", "0"}, {"calibrationTVOCValue", "0"},
                    {"calibrationCo2AlarmValue", "1000"}, {"calibrationTVOCAlarmValue", "500"},
                    {"calibrationPressureValue", "0"}, {"tempCalibration", 0}, {"humiCalibration", "0"},
                    {"abnormalEnable", true}, {"abnormalRange", 50}, {"abnormalValue", 3},
                    {"abnormalRetryCount", "3"}, {"abnormalRetryInterval", "5"}, {"thresholdEnable", true},
                    {"thresholdMode", 4}, {"thresholdDataCollectInterval", 300}, {"thresholdContinue", "120"},
                    {"thresholdLock", "10"}, {"thresholdGreater", 350}, {"thresholdLess", 100},
                    {"thresholdGreater2", 950}, {"thresholdLess2", 500}, {"alarmEnable", false}, {"alarmMode", 0},
                    {"alarmGreater", 0}, {"alarmLess", 0}, {"alarmDataCollectInterval", 0}, {"alarmContinue", "3"},
                    {"alarmLock", "10"}, {"solenoidWiringSwitch", false}, {"responseTime", "5"},
                    {"registerTime", "30"}, {"deviceName", "Class A"}, {"frequenceName", "EU868"},
                    {"frequenceIndex", 1}, {"special", 0}};
    // Adds eight keys, all true; for example, "Temp" gives dataCollectionTemp.
    for (const char *q : {"Temp", "Humi", "Activity", "Illumi", "Co2", "Conductivity", "TVOC", "Barometric"})
        map.insert(QStringLiteral("dataCollection%1").arg(QLatin1String(q)), true);
    // Adds thirteen keys, all false; for example, "Co2Alarm" gives calibrationCo2AlarmEnable.
    for (const char *q : {"Temp", "Humi", "Illumi", "Co2", "Conductivity", "H2S", "Pressure", "TVOC", "Barometric",
                          "EM", "Co2Alarm", "TVOCAlarm", "ZV"})
        map.insert(QStringLiteral("calibration%1Enable").arg(QLatin1String(q)), false);
    // The two EM calibration values are added as ints after the loops, alongside
    // calibrationEMEnable.
    map.insert("calibrationEMValue", 0);
    map.insert("calibrationEMValue2", 0);
    return map;
}

}
