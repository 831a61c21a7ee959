/*
 * Holds the device-setting page's lookup tables and conversions as plain functions that neither
 * touch the form nor talk to the device. Static tables pair form object names with quantities. The
 * calibration table's row order must match the row constants, because statusReading indexes it
 * with them. The conversion helpers move values between device units and shown text, and most of
 * them format through g6. The dependency helpers name which collection box must stay checked while
 * a calibration or threshold box depends on it, and refusedQuantity finds the first broken pair
 * from states the caller gathers.
 */
#include "devicesetting/DeviceSettingRules.h"

#include <cmath>

namespace DeviceSettingRules {

// Six significant digits in the shortest form: 12.3456789 gives "12.3457", 20.0 gives "20", and
// 1234567 gives "1.23457e+06".
QString g6(double value)
{
    return QString::number(value, 'g', 6);
}

Branch branchFor(const QString &productName)
{
    // Tested in order, so a name containing both "Y6" and "VO741" is Y6. Any name matching neither
    // test falls to Sensor.
    if (productName.contains(QLatin1String("Y6")))
        return Branch::Y6;
    if (productName.contains(QLatin1String("VO741")) || productName.contains(QLatin1String("VU742")))
        return Branch::Valve;
    return Branch::Sensor;
}

bool loadsDisplayGroup(const QString &subType)
{
    // Matches by substring, so any subtype containing one of these tags qualifies.
    for (const char *tag : {"JH830", "JH832", "CO2", "BNV31", "WKPD"}) {
        if (subType.contains(QLatin1String(tag)))
            return true;
    }
    return false;
}

bool hidesTempSoilAbnormal(const QString &productName, const QString &subType)
{
    // True when either test holds: "JH" anywhere in the product name, or "RQ27" anywhere in the
    // subtype.
    return productName.contains(QLatin1String("JH")) || subType.contains(QLatin1String("RQ27"));
}

const QVector<CollectionReading> &collectionReadings()
{
    using R = GET_DEVICE_SETTING_INFO;
    // Each row pairs a member of GET_DEVICE_SETTING_INFO with the object name of the label that
    // shows that reading.
    static const QVector<CollectionReading> rows = {
        {&R::dataCollectionTemp, "temperature_label"},   {&R::dataCollectionHumi, "humidity_label"},
        {&R::dataCollectionActivity, "activity_label"},  {&R::dataCollectionIllumi, "luminance_label"},
        {&R::dataCollectionCo2, "co2_label"},            {&R::dataCollectionConductivity, "conductivity_label"},
        {&R::dataCollectionTVOC, "tvoc_label"},          {&R::dataCollectionBarometric, "barometric_label"},
    };
    return rows;
}

const QVector<CalibrationRow> &calibrationRows()
{
    using R = GET_DEVICE_SETTING_INFO;
    // The status suffix "" of temperature and pressure is the unit the form shows.
    static const QVector<CalibrationRow> rows = {
        {"calibrationSettingTemp_cb", "calibrationSettingTempData_frame", "calibrationSettingTemp_lineedit",
         "calibrationSettingTemp_btn", "calibrationSettingTempCRV_label", "calibrationSettingTempFV_label",
         "temperature_label", "", &R::calibrationTemp},
        {"calibrationSettingHumi_cb", "calibrationSettingHumiData_frame", "calibrationSettingHumi_lineedit",
         "calibrationSettingHumi_btn", "calibrationSettingHumiCRV_label", "calibrationSettingHumiFV_label",
         "humidity_label", "%", &R::calibrationHumi},
        {"calibrationSettingIllumi_cb", "calibrationSettingIllumiData_frame", "calibrationSettingIllumi_lineedit",
         "calibrationSettingIllumi_btn", "calibrationSettingIllumiCRV_label", "calibrationSettingIllumiFV_label",
         "luminance_label", " lux", &R::calibrationIllumi},
        {"calibrationSettingCo2_cb", "calibrationSettingCo2Data_frame", "calibrationSettingCo2_lineedit",
         "calibrationSettingCo2_btn", "calibrationSettingCo2CRV_label", "calibrationSettingCo2FV_label", "co2_label",
         " ppm", &R::calibrationCo2},
        {"calibrationSettingConductivity_cb", "calibrationSettingConductivityData_frame",
         "calibrationSettingConductivity_lineedit", "calibrationSettingConductivity_btn",
         "calibrationSettingConductivityCRV_label", "calibrationSettingConductivityFV_label", "conductivity_label",
         " us/cm", &R::calibrationConductivity},
        {"calibrationSettingTvoc_cb", "calibrationSettingTVOCData_frame", "calibrationSettingTVOC_lineedit",
         "calibrationSettingTVOC_btn", "calibrationSettingTVOCCRV_label", "calibrationSettingTVOCFV_label",
         "tvoc_label", " ppb", &R::calibrationTVOC},
        {"calibrationSettingBarometric_cb", "calibrationSettingBarometricData_frame",
         "calibrationSettingBarometric_lineedit", "calibrationSettingBarometric_btn",
         "calibrationSettingBarometricCRV_label", "calibrationSettingBarometricFV_label", "barometric_label", " hPa",
         &R::calibrationBarometric},
        {"calibrationSettingSoil_cb", "calibrationSettingSoilData_frame", "calibrationSettingSoil_lineedit",
         "calibrationSettingSoil_btn", "calibrationSettingSoilCRV_label", "calibrationSettingSoilFV_label",
         "soilMoisture_label", "%", &R::calibrationSoil},
        {"calibrationSettingLiquid_cb", "calibrationSettingLiquidData_frame", "calibrationSettingLiquid_lineedit",
         "calibrationSettingLiquid_btn", "calibrationSettingLiquidCRV_label", "calibrationSettingLiquidFV_label",
         "waterLevel_label", " m", &R::calibrationLiquid},
        {"calibrationSettingDistance_cb", "calibrationSettingDistanceData_frame",
         "calibrationSettingDistance_lineedit", "calibrationSettingDistance_btn",
         "calibrationSettingDistanceCRV_label", "calibrationSettingDistanceFV_label", "distanceLevel_label", " m",
         &R::calibrationDistance},
        {"calibrationSettingPAR_cb", "calibrationSettingPARData_frame", "calibrationSettingPAR_lineedit",
         "calibrationSettingPAR_btn", "calibrationSettingPARCRV_label", "calibrationSettingPARFV_label", "par_label",
         " \u03bcmol\u00b7m\u207b\u00b2\u00b7s\u207b\u00b9", &R::calibrationPAR},
        {"calibrationSettingPressure_cb", "calibrationSettingPressureData_frame",
         "calibrationSettingPressure_lineedit", "calibrationSettingPressure_btn",
         "calibrationSettingPressureCRV_label", "calibrationSettingPressureFV_label", "pressure_label", "",
         &R::calibrationPressure},
        {"calibrationSettingH2S_cb", "calibrationSettingH2SData_frame", "calibrationSettingH2S_lineedit",
         "calibrationSettingH2S_btn", "calibrationSettingH2SCRV_label", "calibrationSettingH2SFV_label", nullptr, "",
         &R::calibrationH2S},
    };
    return rows;
}

const QVector<int> &calibrationLoadOrder()
{
    // Holds the same 13 constants as the table, in a different order: Pressure comes before TVOC,
    // and PAR comes last.
    static const QVector<int> order = {Temp, Humi, Illumi, Co2, Conductivity, Pressure, TVOC,
                                       Barometric, Soil, Liquid, Distance, H2S, PAR};
    return order;
}

QString statusReading(int row, const QString &finalValue, const QString &temperatureUnit,
                      const QString &pressureUnit)
{
    // Temperature and pressure take their unit from the caller, since the form can switch them.
    // Only the temperature unit is trimmed.
    if (row == Temp)
        return finalValue + temperatureUnit.trimmed();
    if (row == Pressure)
        return finalValue + pressureUnit;
    const CalibrationRow &r = calibrationRows().at(row);
    // A row without a status label gives an empty string instead of a value with a unit.
    if (!r.statusLabel)
        return QString();
    return finalValue + QString::fromUtf8(r.statusSuffix);
}

QString finalValue(double raw, double calibration)
{
    // Offsets add: raw 20.1 with calibration -0.3 gives "19.8". rawValue undoes it, so 19.8 less
    // -0.3 gives "20.1".
    return g6(raw + calibration);
}

QString rawValue(double finalValue, double calibration)
{
    return g6(finalValue - calibration);
}

QString zeroingOffset(double raw)
{
    // The offset that brings the current reading to zero: raw 3.2 gives "-3.2", and
    // finalValue(3.2, -3.2) gives "0".
    return g6(0 - raw);
}

const QVector<AbnormalRow> &abnormalRows()
{
    // The last two numbers are multiply and divide for abnormalMaximum: a device value of 5 shows
    // as "50" for temperature (×100/10) and "250" for soil (×100/2).
    static const QVector<AbnormalRow> rows = {
        {"calibrationSettingTempAbnormal_cb", "calibrationSettingTempAbnormalData_frame",
         "calibrationSettingTempAbnormalMax_label", "calibrationSettingTempAbnormalValue_sb", 100, 10},
        {"calibrationSettingSoilAbnormal_cb", "calibrationSettingSoilAbnormalData_frame",
         "calibrationSettingSoilAbnormalMax_label", "calibrationSettingSoilAbnormalValue_sb", 100, 2},
        {"calibrationSettingLiquidAbnormal_cb", "calibrationSettingLiquidAbnormalData_frame",
         "calibrationSettingLiquidAbnormalMax_label", "calibrationSettingLiquidAbnormalValue_sb", 100, 100},
        {"calibrationSettingDistanceAbnormal_cb", "calibrationSettingDistanceAbnormalData_frame",
         "calibrationSettingDistanceAbnormalMax_label", "calibrationSettingDistanceAbnormalValue_sb", 10, 100},
        {"calibrationSettingPARAbnormal_cb", "calibrationSettingPARAbnormalData_frame",
         "calibrationSettingPARAbnormalMax_label", "calibrationSettingPARAbnormalValue_sb", 100, 10},
    };
    return rows;
}

QString abnormalMaximum(const AbnormalRow &row, double deviceValue)
{
    return g6(deviceValue * row.multiply / row.divide);
}

QString outlierValue(double rate, double maximum)
{
    // outlierRate is the inverse: rate 0.2 with maximum 50 gives "100", and outlierRate(100, "50")
    // gives "0.2".
    return g6(rate * maximum * 10);
}

QString outlierRate(double value, const QString &maximumText)
{
    const double maximum = maximumText.toDouble();
    if (maximum == 0)
        return QString();
    return g6((value / 10) / maximum);
}

const QVector<ThresholdRow> &thresholdRows()
{
    // The second and third fields scale device values in thresholdLevel: humidity 120 × 0.5 / 1
    // gives "60", and distance 2500 × 1 / 1000 gives "2.5".
    static const QVector<ThresholdRow> rows = {
        {"Humi", 0.5, 1, false, true, false},     {"Soil", 0.5, 1, false, true, false},
        {"Liquid", 1, 100, false, true, false},   {"Distance", 1, 1000, false, true, false},
        {"PAR", 1, 10, false, true, false},       {"H2S", 1, 10, true, false, false},
        {"Co2", 1, 1, false, true, true},         {"Conductivity", 1, 1, false, true, false},
        {"Pressure", 1, 1, false, true, false},   {"Illumination", 1, 1, false, true, false},
    };
    return rows;
}

QString thresholdCheckBox(const ThresholdRow &row)
{
    // With quantity "Humi" this gives "thresholdSettingHumi_cb". The next two helpers build the
    // matching frame and edit names the same way.
    return QStringLiteral("thresholdSetting%1_cb").arg(QLatin1String(row.quantity));
}

QString thresholdDataFrame(const ThresholdRow &row)
{
    return QStringLiteral("thresholdSetting%1Data_frame").arg(QLatin1String(row.quantity));
}

QString thresholdEdit(const ThresholdRow &row, const char *part)
{
    // The quantity comes first and the part second: quantity "Co2" with part "Less" gives
    // "thresholdCo2Less_lineedit".
    return QStringLiteral("threshold%1%2_lineedit").arg(QLatin1String(row.quantity), QLatin1String(part));
}

QString thresholdLevel(const ThresholdRow &row, const QString &deviceValue, int mode, bool over)
{
    // Mode 1 empties the over level and mode 2 the under level. Any other mode shows both.
    if ((over && mode == 1) || (!over && mode == 2))
        return QString();
    return g6(deviceValue.toDouble() * row.multiply / row.divide);
}

QString temperatureLevel(const QString &deviceValue, int mode, bool over)
{
    if ((over && mode == 1) || (!over && mode == 2))
        return QString();
    // The device value is in tenths: 235 gives "23.5". 9999 gives "999.9", which is shown as an
    // empty field.
    const QString text = g6(deviceValue.toDouble() / 10);
    return text == QLatin1String("999.9") ? QString() : text;
}

QString minutes(const QString &seconds)
{
    // Seconds become minutes, so "90" gives "1.5", and text that does not parse gives "0".
    return g6(seconds.toDouble() / 60);
}

THRESHOLD_SETTING displayedRule(THRESHOLD_SETTING rule)
{
    // The rule is a copy, so the swap for mode 3 changes only what is displayed, never the
    // caller's rule.
    if (rule.mode.toInt() == 3) {
        std::swap(rule.greater, rule.less);
        std::swap(rule.greater2, rule.less2);
    }
    return rule;
}

QString pressureField(const QString &kpaText, int unit)
{
    switch (unit) {
    case Bar:
        // Two significant digits for Bar and three for MPa: 250 kPa shows as "2.5" Bar or "0.25"
        // MPa, while 1234 kPa shows as "12" Bar, with the rest rounded away.
        return QString::number(kpaText.toDouble() / 100, 'G', 2);
    case Mpa:
        return QString::number(kpaText.toDouble() / 1000, 'G', 3);
    default:
        return kpaText;
    }
}

QString pressureRaw(const QString &valueKpa, const QString &calibrationKpa, int unit)
{
    const double v = valueKpa.toDouble();
    const double c = calibrationKpa.toDouble();
    switch (unit) {
    case Bar:
        // The value and the calibration are each scaled, then subtracted, with the same precision
        // as pressureField. kPa takes g6 of the plain difference.
        return QString::number(v / 100 - c / 100, 'G', 2);
    case Mpa:
        return QString::number(v / 1000 - c / 1000, 'G', 3);
    default:
        return g6(v - c);
    }
}

QString pressureReading(const QString &valueKpa, int unit)
{
    switch (unit) {
    case Bar:
        return QString::number(valueKpa.toDouble() / 100, 'G', 2) + QLatin1String(" Bar");
    case Mpa:
        return QString::number(valueKpa.toDouble() / 1000, 'G', 3) + QLatin1String(" MPa");
    default:
        // The kPa text is appended to as given, without being reformatted.
        return valueKpa + QLatin1String(" kPa");
    }
}

QString pressureToKpa(const QString &shown, int unit)
{
    // Blank input gives an empty string, so an empty field is never sent as 0.
    if (shown.trimmed().isEmpty())
        return QString();
    switch (unit) {
    case Bar:
        return g6(shown.toDouble() * 100);
    case Mpa:
        return g6(shown.toDouble() * 1000);
    default:
        // kPa text is returned untrimmed and unformatted. Only Bar and MPa go through g6: "2.5"
        // Bar gives "250".
        return shown;
    }
}

QString toFahrenheit(double celsius)
{
    // 25 °C gives "77".
    return g6(celsius * 1.8 + 32);
}

QString toCelsius(double fahrenheit)
{
    // The result is rounded to four significant digits of hundredths: 100 °F gives 3777.7...,
    // which becomes "3778" and then "37.78".
    const double hundredths = QString::number((fahrenheit - 32) / 1.8 * 100, 'G', 4).toDouble();
    return g6(hundredths / 100);
}

double offsetToFahrenheit(double celsius)
{
    // An offset scales without the 32 shift: 1 °C of offset is 1.8 °F, and offsetToCelsius(1.8)
    // gives 1.
    return g6(celsius * 1.8).toDouble();
}

double offsetToCelsius(double fahrenheit)
{
    return g6(fahrenheit / 1.8).toDouble();
}

namespace {
// The reading after the label's first colon, up to the next one.
QString readingOf(const QString &currentLabel)
{
    // A label without any colon gives an empty reading, which the two callers turn into an empty
    // result.
    return currentLabel.split(QLatin1Char(':')).value(1);
}
}

QString loraTemperatureFinal(const QString &currentLabel, const QString &offset)
{
    QString reading = readingOf(currentLabel);
    if (reading.isEmpty())
        return QString();
    // A label such as "Now:23.5°C(74.3°F)" gives the reading "23.5°C(74.3°F)", and the text before
    // '(' minus "°C" is "23.5". With offset "-0.5" the result is "Final value:23°C(73.4°F)".
    reading = reading.section(QLatin1Char('('), 0, 0);
    reading.remove(QString::fromUtf8("\u00b0C"));
    const QString celsius = g6(offset.toDouble() + reading.toDouble());
    const QString fahrenheit = g6(celsius.toDouble() * 9 / 5 + 32);
    return QString::fromUtf8("Final value:%1\u00b0C(%2\u00b0F)").arg(celsius, fahrenheit);
}

QString loraHumidityFinal(const QString &currentLabel, const QString &offset)
{
    QString reading = readingOf(currentLabel);
    if (reading.isEmpty())
        return QString();
    reading.remove(QLatin1Char('%'));
    // A label such as "H:40%" with offset "2" gives "Final value:42%".
    return QStringLiteral("Final value:%1").arg(g6(offset.toDouble() + reading.toDouble())) + QLatin1Char('%');
}

const QVector<Dependency> &thresholdDependencies()
{
    // Each row lists a collection frame and box, then the threshold box and frame that depend on
    // them.
    static const QVector<Dependency> rows = {
        {"dataCollectionTemp_frame", "dataCollectionTemp_cb", "thresholdSettingTemp_cb",
         "thresholdSettingTempData_frame"},
        {"dataCollectionCo2_frame", "dataCollectionCo2_cb", "thresholdSettingCo2_cb", "thresholdSettingCo2Data_frame"},
        {"dataCollectionConductivity_frame", "dataCollectionConductivity_cb", "thresholdSettingConductivity_cb",
         "thresholdSettingConductivityData_frame"},
        {"dataCollectionTVOC_frame", "dataCollectionTVOC_cb", "thresholdSettingTVOC_cb",
         "thresholdSettingTVOCData_frame"},
    };
    return rows;
}

QVector<Dependency> calibrationDependencies(bool combinedTempHumi)
{
    // In combined mode the temperature and humidity rows share the TempHumi frame and box, so
    // unchecking that one box affects both rows.
    const char *tempFrame = combinedTempHumi ? "dataCollectionTempHumi_frame" : "dataCollectionTemp_frame";
    const char *tempBox = combinedTempHumi ? "dataCollectionTempHumi_cb" : "dataCollectionTemp_cb";
    const char *humiFrame = combinedTempHumi ? "dataCollectionTempHumi_frame" : "dataCollectionHumi_frame";
    const char *humiBox = combinedTempHumi ? "dataCollectionTempHumi_cb" : "dataCollectionHumi_cb";
    return {
        {tempFrame, tempBox, "calibrationSettingTemp_cb", "calibrationSettingTempData_frame"},
        {humiFrame, humiBox, "calibrationSettingHumi_cb", "calibrationSettingHumiData_frame"},
        {"dataCollectionIllumi_frame", "dataCollectionIllumi_cb", "calibrationSettingIllumi_cb",
         "calibrationSettingIllumiData_frame"},
        {"dataCollectionCo2_frame", "dataCollectionCo2_cb", "calibrationSettingCo2_cb",
         "calibrationSettingCo2Data_frame"},
        {"dataCollectionConductivity_frame", "dataCollectionConductivity_cb", "calibrationSettingConductivity_cb",
         "calibrationSettingConductivityData_frame"},
        {"dataCollectionTVOC_frame", "dataCollectionTVOC_cb", "calibrationSettingTvoc_cb",
         "calibrationSettingTVOCData_frame"},
        {"dataCollectionBarometric_frame", "dataCollectionBarometric_cb", "calibrationSettingBarometric_cb",
         "calibrationSettingBarometricData_frame"},
    };
}

int refusedQuantity(const QVector<DependencyState> &states)
{
    // Returns the first index whose collection box is visible and unchecked while its dependent
    // box is checked, or -1 when none is. A hidden collection box never blocks.
    for (int i = 0; i < states.size(); ++i) {
        const DependencyState &s = states.at(i);
        if (s.collectVisible && !s.collectChecked && s.dependentChecked)
            return i;
    }
    return -1;
}

const QVector<CollectionRule> &collectionRules()
{
    // Null entries mean no threshold box or frame goes with that box. TVOC names a box but no
    // frame, and the combined box covers both Temp and Humi.
    static const QVector<CollectionRule> rules = {
        {"dataCollectionTemp_cb", {Temp}, "thresholdSettingTemp_cb", "thresholdSettingTempData_frame"},
        {"dataCollectionHumi_cb", {Humi}, nullptr, nullptr},
        {"dataCollectionTempHumi_cb", {Temp, Humi}, nullptr, nullptr},
        {"dataCollectionIllumi_cb", {Illumi}, "thresholdSettingIllumination_cb",
         "thresholdSettingIlluminationData_frame"},
        {"dataCollectionCo2_cb", {Co2}, "thresholdSettingCo2_cb", "thresholdSettingCo2Data_frame"},
        {"dataCollectionConductivity_cb", {Conductivity}, "thresholdSettingConductivity_cb",
         "thresholdSettingConductivityData_frame"},
        {"dataCollectionTVOC_cb", {TVOC}, "thresholdSettingTVOC_cb", nullptr},
        {"dataCollectionBarometric_cb", {Barometric}, nullptr, nullptr},
    };
    return rules;
}

QVector<QPair<QString, bool>> collectIntervalRows(const QString &productName)
{
    // All seven interval frames share one flag, shown only when the product name contains ZV620 or
    // ZV610.
    const bool shown = productName.contains(QLatin1String("ZV620")) || productName.contains(QLatin1String("ZV610"));
    QVector<QPair<QString, bool>> out;
    for (const char *frame : {"thresholdTempCollectInterval_frame", "thresholdSoilCollectInterval_frame",
                              "thresholdDistanceCollectInterval_frame", "thresholdLiquidCollectInterval_frame",
                              "thresholdPARCollectInterval_frame", "thresholdCo2CollectInterval_frame",
                              "thresholdConductivityCollectInterval_frame"})
        out.append({QLatin1String(frame), shown});
    return out;
}

QVector<QPair<QString, bool>> thresholdSubRows(const QString &productName, const QString &subType,
                                               const QString &swver, bool v38vhEdition)
{
    QVector<QPair<QString, bool>> out;
    // A frame can be named more than once, as a later pair after an earlier one, so applying the
    // list in order leaves the last setting.
    auto set = [&out](std::initializer_list<const char *> frames, bool shown) {
        for (const char *frame : frames)
            out.append({QLatin1String(frame), shown});
    };
    set({"thresholdCo2Duration_frame", "thresholdCo2LockTime_frame", "thresholdConductivityDuration_frame",
         "thresholdConductivityLockTime_frame", "thresholdPressureDuration_frame", "thresholdPressureLockTime_frame",
         "thresholdIlluminationDuration_frame", "thresholdIlluminationLockTime_frame"},
        false);
    set({"thresholdTempDuration_frame", "thresholdTempLockTime_frame", "thresholdHumiDuration_frame",
         "thresholdHumiLockTime_frame", "thresholdSoilLockTime_frame", "thresholdSoilDuration_frame",
         "thresholdDistanceLockTime_frame", "thresholdDistanceDuration_frame", "thresholdLiquidLockTime_frame",
         "thresholdLiquidDuration_frame", "thresholdPARLockTime_frame", "thresholdPARDuration_frame"},
        swver.toDouble() < 2.0);
    // Only the first of these three product tests applies. The v38vhEdition override below applies
    // in addition to any of them.
    if (productName.contains(QLatin1String("ZV610")))
        set({"thresholdTempDuration_frame", "thresholdTempLockTime_frame"}, false);
    else if (subType.contains(QLatin1String("RQ27")))
        set({"thresholdSoilDuration_frame", "thresholdSoilLockTime_frame"}, false);
    else if (productName.contains(QLatin1String("JH832")) || productName.contains(QLatin1String("JH830")))
        set({"thresholdTempDuration_frame", "thresholdTempLockTime_frame", "thresholdTempCollectInterval_frame",
             "thresholdCo2Less_frame", "thresholdCo2CollectInterval_frame"},
            false);
    if (v38vhEdition)
        set({"thresholdTempCollectInterval_frame"}, false);
    return out;
}

} // namespace DeviceSettingRules
