/*
 * Builds the Status page's sensor texts from a device record as plain data: the model key, the
 * model row, and pairs of object name and text for the reading and calibration labels, which the
 * window then writes to the widgets with those names. ControllerStatusText::isPowered judges the
 * power state, which decides whether each reading shows or is replaced.
 */
#include "SensorStatusText.h"

#include "ControllerStatusText.h"

#include <QStringList>

namespace SensorStatusText {

QString sensorModelText(const QString &productName, const QString &pn)
{
    QString suffix;
    // Example: product "AB" with part number "X1-0000-Y2" gives "AB-X1-Y2". An empty part number
    // keeps one empty field, and a part number whose fields are all "0000" leaves the suffix
    // empty; either way the result is the product name with a trailing "-".
    for (const QString &part : pn.split(QLatin1Char('-'))) {
        if (part != QLatin1String("0000"))
            suffix += part + QLatin1Char('-');
    }
    suffix.chop(1);
    return productName + QLatin1Char('-') + suffix;
}

QString modelLabelWithoutPn(const QString &modelText, const QString &pn2)
{
    // pn2 only has to occur somewhere, but only occurrences preceded by "-" are removed. A pn2
    // that appears without a leading dash returns the model text unchanged, not null.
    if (pn2.isEmpty() || !modelText.contains(pn2))
        return QString();
    QString text = modelText;
    return text.remove(QLatin1Char('-') + pn2);
}

QList<LabelText> readingTexts(const GET_DEVICE_INFO &r)
{
    const bool on = ControllerStatusText::isPowered(r.powerState);
    auto reading = [on](const char *object, const QString &text) {
        return LabelText{object, on ? text : QStringLiteral("-")};
    };
    QList<LabelText> rows;
    // The signal row joins runStatus02 and runStatus01 with "/", in that order.
    rows << reading("rssiSnr_label", r.runStatus02 + QLatin1Char('/') + r.runStatus01)
         << reading("temperature_label", r.sensorValue1 + QStringLiteral("°C"))
         << reading("humidity_label", r.sensorValue2 + QLatin1Char('%'))
         << LabelText{"imei_label", r.imei} << LabelText{"imsi_label", r.imsi} << LabelText{"iccid_label", r.iccid}
         << reading("signalStrength_label", r.signalValue2.trimmed());
    if (!on) {
        rows << LabelText{"networkStatus_label", QStringLiteral("-")};
    } else {
        // When powered, the registration text is marked for translation. When registrationText
        // gives a null string, the label is told to keep what it already shows instead of going
        // blank.
        const QString registration = ControllerStatusText::registrationText(r.signalValue);
        rows << LabelText{"networkStatus_label", registration, true, registration.isNull()};
    }
    rows << reading("soilMoisture_label", r.sensorValue18 + QLatin1Char('%'))
         << reading("distanceLevel_label", r.sensorValue15 + QStringLiteral(" m"))
         << reading("par_label", r.sensorValue17 + QStringLiteral(" μmol·m⁻²·s⁻¹"))
         << reading("waterLevel_label", r.sensorValue14 + QStringLiteral(" m"))
         << reading("h2s_label", r.sensorValue16 + QStringLiteral(" ppm"))
         << reading("activity_label", r.sensorValue5)
         << reading("luminance_label", r.sensorValue6 + QStringLiteral(" lux"))
         << reading("co2_label", r.sensorValue7 + QStringLiteral(" ppm"))
         << reading("conductivity_label", r.sensorValue8 + QStringLiteral(" us/cm"))
         << reading("pressure_label", r.sensorValue11 + QStringLiteral(" kPa"))
         << reading("tvoc_label", r.sensorValue12 + QStringLiteral(" ppb"))
         << reading("barometric_label", r.sensorValue13 + QStringLiteral(" hPa"))
         << reading("battery_label", r.runStatusText)
         << reading("channelMask_label", r.runStatusY6)
         << reading("uplinkCounter_label", r.runStatus13)
         << reading("downlinkCounter_label", r.runStatus14)
         << reading("nfcDeviceTime_label", r.deviceTime2);
    return rows;
}

QList<LabelText> calibrationTexts(const GET_DEVICE_INFO &r)
{
    const bool on = ControllerStatusText::isPowered(r.powerState);
    auto value = [on](const char *object, const QString &reading) {
        // Only an exact "error" is blanked; any other text, empty included, passes through while
        // the device is powered.
        return LabelText{object, on && reading != QLatin1String("error") ? reading : QString()};
    };
    return {value("calibrationSettingTempFV_label", r.sensorValue1),
            value("calibrationSettingHumiFV_label", r.sensorValue2),
            value("calibrationSettingIllumiFV_label", r.sensorValue6),
            value("calibrationSettingCo2FV_label", r.sensorValue7),
            value("calibrationSettingConductivityFV_label", r.sensorValue8),
            value("calibrationSettingPressureFV_label", r.sensorValue11),
            value("calibrationSettingTVOCFV_label", r.sensorValue12),
            value("calibrationSettingBarometricFV_label", r.sensorValue13),
            value("calibrationSettingSoilFV_label", r.sensorValue18),
            value("calibrationSettingLiquidFV_label", r.sensorValue14),
            value("calibrationSettingDistanceFV_label", r.sensorValue15),
            value("calibrationSettingH2SFV_label", r.sensorValue16),
            value("calibrationSettingPARFV_label", r.sensorValue17)};
}

} // namespace SensorStatusText
