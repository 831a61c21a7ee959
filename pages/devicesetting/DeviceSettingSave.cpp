/*
 * Checks the Device Settings form and turns it into the QVariantMap sent to the device, working
 * only from an Input snapshot that answers text, visibility, ticks and combo data by object name.
 * checkSettings runs the report, password, calibration and threshold checks in that order and
 * returns the first Fault, which carries the edit names to mark and the message. settingsMap then
 * writes the plain keys before the rule entries, because conditionMode reads the threshold keys
 * that thresholdRow has just written. Loaded values kept in Input (seconds per edit, kilopascals
 * per pressure key) win over re-parsing an unchanged field. exportSection and styleResetList serve
 * the export and the clearing of marks.
 */
#include "DeviceSettingSave.h"

#include <QCoreApplication>
#include <QtMath>

namespace DeviceSettingSave {

// Style sheet for a line edit in its normal state: white background, grey 1px frame, darker frame
// on hover and blue frame on focus, all with the same 13px Arial font.
const char normalEditStyle[] =
    "QLineEdit\n{\n\tbackground-color:#ffffff;\n\tborder: 1px solid #a1a1a1;font-size:13px;font-family:'Arial'\n}\n\n"
    "QLineEdit:hover\n{\n\tborder: 1px solid rgb(58, 65, 70);\n}\nQLineEdit:focus\n{\n\t border: 1px solid rgb(94, "
    "154, 234);\n}";
// Replaces the whole normal sheet with a 2px red border and keeps the same font, so a marked edit
// loses its hover and focus frames until it is reset.
const char faultEditStyle[] = "border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'";

namespace {

// Every message is translated under one fixed context, so all texts of this file share one
// translation context whatever class calls them.
QString tr(const char *text)
{
    return QCoreApplication::translate("zelkTool", text);
}

// Same number form as DeviceSettingRules::g6: up to six significant digits, e.g. 150.0 gives "150"
// and 0.1234567 gives "0.123457".
QString g6(double value)
{
    return QString::number(value, 'g', 6);
}

// Plain substring test against each tag in turn, so "Y6" also matches any longer sub-type that
// contains it; an empty list gives false.
bool containsAny(const QString &text, std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        if (text.contains(QLatin1String(tag)))
            return true;
    }
    return false;
}

// Builds a threshold edit name, e.g. ("Co2", "Grater") gives "thresholdCo2Grater_lineedit".
QString edit(const char *quantity, const char *part)
{
    return QStringLiteral("threshold%1%2_lineedit").arg(QLatin1String(quantity), QLatin1String(part));
}

// Texts shared by the threshold checks.
struct Texts
{
    // The texts are translated once per Texts object; checkSettings builds one and hands it down
    // to every threshold check.
    QString prefix = tr("Valid Range: ");
    QString pair = tr("And the first input value could not be equal to the second input value.");
    QString multiple = tr("Invalid value! Valid: 0 or integer multiple of collecting interval.");
};

// Takes the name list by value and moves it into the Fault, so callers can pass braced lists
// directly.
Fault fault(QStringList marked, const QString &message)
{
    return Fault{std::move(marked), message};
}

// A continue time must be 0 or a whole multiple of the interval; an interval that reads as
// 0 (a loaded "1.5", a typed "2.5") is no divisor and fails.
bool isMultiple(const QString &continueText, const QString &intervalText)
{
    const int continueTime = continueText.toInt(nullptr, 10);
    const int interval = intervalText.toInt(nullptr, 10);
    if (continueTime == 0)
        return true;
    // Example: continue 10 with interval 5 passes, continue 7 with interval 5 fails, continue 0
    // passes with any interval, including an empty one.
    return interval != 0 && continueTime % interval == 0;
}

// The common threshold row: value pair, interval range, interval multiple and, where the
// row has it, the order interval <= continue time <= lock time.
struct TimedRow
{
    // Object-name fragment of the row, e.g. "Humi", used to build the frame and edit names.
    const char *quantity;
    // Range limits as text, handed straight to checkValuePair; an empty text reads as 0 there.
    QString max;
    QString min;
    // Range part of the message, placed between the "Valid Range: " prefix and the pair text.
    QString rangeText;
    bool overFirst = false;   // the pair marks over, then below
    double intervalMin = 1;
    double intervalMax = 30;
    QString intervalText = QStringLiteral("1-30.");
    bool multiple = true;
    bool order = true;
};

// Checks run in a fixed order and stop at the first failure: value pair, interval range, interval
// multiple, then the time order; a hidden data frame skips the whole row.
Fault checkTimedRow(const Input &in, const TimedRow &row, const Texts &t)
{
    const QString q = QLatin1String(row.quantity);
    if (!in.visible(QStringLiteral("thresholdSetting%1Data_frame").arg(q)))
        return {};
    const QString over = edit(row.quantity, "Grater");
    const QString below = edit(row.quantity, "Less");
    const QString interval = edit(row.quantity, "CollectInterval");
    const QString continueTime = edit(row.quantity, "ContinueTime");
    const QString lockTime = edit(row.quantity, "LockTime");
    const QString intervalFrame = QStringLiteral("threshold%1CollectInterval_frame").arg(q);
    // Both values are checked together, so one empty side is allowed but two empty sides fail; the
    // marked list decides which edit the message points at first.
    if (!checkValuePair(in.text(over), in.text(below), row.max, row.min)) {
        return fault(row.overFirst ? QStringList{over, below} : QStringList{below, over},
                     t.prefix + row.rangeText + t.pair);
    }
    // The interval range is tested only while its frame is shown; e.g. with the default 1-30, an
    // interval of 45 fails.
    if (in.visible(intervalFrame)) {
        const double value = in.text(interval).toDouble();
        if (value < row.intervalMin || value > row.intervalMax)
            return fault({interval}, t.prefix + row.intervalText);
    }
    // The multiple test looks at the visibility of the interval edit itself, not its frame, and
    // reads both values as whole numbers.
    if (row.multiple && in.visible(interval) && !isMultiple(in.text(continueTime), in.text(interval)))
        return fault({continueTime, interval}, t.multiple);
    if (!row.order)
        return {};
    const double c = in.text(continueTime).toDouble();
    const double l = in.text(lockTime).toDouble();
    // A continue or lock time of 0 switches the order rule off for the row.
    if (c == 0 || l == 0)
        return {};
    const bool withInterval = in.visible(intervalFrame);
    const double i = in.text(interval).toDouble();
    // Example with the interval shown: interval 5, continue 10, lock 8 fails because continue
    // exceeds lock; interval 12, continue 10, lock 20 fails because the interval exceeds continue.
    if ((withInterval && i > c) || (withInterval && i > l) || c > l) {
        return fault({interval, continueTime, lockTime},
                     withInterval ? tr("Invalid value! Valid value: data collecting interval <= continue time <= lock time")
                                  : tr("Invalid value! Valid value: continue time <= lock time"));
    }
    return {};
}

// The Celsius value of a Fahrenheit entry as the map stores it: hundredths of a degree
// rounded to four significant digits, in tenths.
double fahrenheitToTenthsCelsius(double fahrenheit)
{
    // Example: 100 °F gives 37.777… °C, 3777.77 hundredths, "3778" at four significant digits, and
    // 377.8 tenths; 100.01 °F lands on the same 377.8.
    const double celsius = (fahrenheit - 32) / 1.8;
    return QString::number(celsius * 100, 'G', 4).toDouble() / 100 * 10;
}

// Picks the temperature limits from the sub-type and the unit combo, then guards the Fahrenheit
// pair that would collapse to one Celsius value before the common row check.
Fault checkTemperatureRow(const Input &in, const Texts &t)
{
    if (!in.visible(QStringLiteral("thresholdSettingTempData_frame")))
        return {};
    const Field unit = in.field(QStringLiteral("loraTempUnit_cbx"));
    // Index 0 of the unit combo is Celsius; every other index is treated as Fahrenheit.
    const bool celsius = unit.index == 0;
    QString lower, upper;
    // PT100 is tested first, so a sub-type that also contains one of the later tags still gets the
    // PT100 limits; a sub-type matching none leaves both limits empty, which checkValuePair reads
    // as 0.
    if (in.subType.contains(QLatin1String("PT100"))) {
        lower = celsius ? QStringLiteral("-200") : QStringLiteral("-328");
        upper = celsius ? QStringLiteral("800") : QStringLiteral("1472");
    } else if (containsAny(in.subType, {"Y6", "GX", "PNR", "VKE", "HQB", "FJT"})) {
        lower = QStringLiteral("-40");
        upper = celsius ? QStringLiteral("70") : QStringLiteral("158");
    } else if (in.subType.contains(QLatin1String("JH"))) {
        lower = celsius ? QStringLiteral("-20") : QStringLiteral("-4");
        upper = celsius ? QStringLiteral("70") : QStringLiteral("158");
    }
    // Example message part for a PT100 in Celsius with unit text "℃": "-200-800 ℃. ".
    TimedRow row{"Temp", upper, lower, tr("%1-%2 %3. ").arg(lower, upper, unit.text.trimmed())};
    const QString over = in.text(edit("Temp", "Grater"));
    const QString below = in.text(edit("Temp", "Less"));
    // Two Fahrenheit limits that reach the device as one Celsius value would switch the
    // rule off: refused as an equal pair.
    if (checkValuePair(over, below, upper, lower) && !celsius && !over.isEmpty() && !below.isEmpty()
        && fahrenheitToTenthsCelsius(over.toDouble()) == fahrenheitToTenthsCelsius(below.toDouble()))
        return fault({edit("Temp", "Less"), edit("Temp", "Grater")}, t.prefix + row.rangeText + t.pair);
    // The common check still runs afterwards, so the Fahrenheit guard only adds a refusal and
    // never lets a pair through.
    return checkTimedRow(in, row, t);
}

// Reporting interval and response time are checked only while their edits are shown; both are read
// as whole numbers, so a text such as "1.5" reads as 0 and fails.
Fault checkReportingAndResponse(const Input &in, const QString &prefix)
{
    const QString reporting = QStringLiteral("loraReportingInterval_lineedit");
    if (in.visible(reporting)) {
        // Default range 1-1080; a CO2 or JH832 sub-type raises the floor to 2, otherwise a Y6
        // product name lowers the ceiling to 30, and the two changes never apply together.
        int lower = 1, upper = 1080;
        if (in.subType.contains(QLatin1String("CO2")) || in.subType.contains(QLatin1String("JH832")))
            lower = 2;
        else if (in.productName.contains(QLatin1String("Y6")))
            upper = 30;
        const int value = in.text(reporting).toInt(nullptr, 10);
        if (value < lower || value > upper)
            return fault({reporting}, prefix + tr("%1-%2.").arg(lower).arg(upper));
    }
    const QString response = QStringLiteral("responseTime_lineedit");
    if (in.visible(response)) {
        const int value = in.text(response).toInt(nullptr, 10);
        if (value < 10 || value > 6000)
            return fault({response}, prefix + tr("%1-%2.").arg(10).arg(6000));
    }
    return {};
}

// Only runs while the change-password box is ticked; all password faults mark no edit, so only the
// message is shown.
Fault checkPasswords(const Input &in)
{
    if (!in.checked(QStringLiteral("channelChangePwd_cb")))
        return {};
    const QString newPwd = in.text(QStringLiteral("channelNewPwd_lineedit"));
    // The old password must be six characters except on an NFC link, where it is not asked for;
    // the match test comes before the length test of the new password.
    if (!in.nfcLink && in.text(QStringLiteral("channelOldPwd_lineedit")).size() != 6)
        return fault({}, tr("Please enter a 6-character password."));
    if (newPwd != in.text(QStringLiteral("channelReNewPwd_lineedit")))
        return fault({}, tr("New Password and Confirm Password do not match."));
    if (newPwd.size() != 6)
        return fault({}, tr("Please enter a 6-character password."));
    return {};
}

// Offsets are checked in a fixed order and the first one out of range is returned; each range test
// applies only while its edit is shown.
Fault checkCalibration(const Input &in, const QString &prefix)
{
    struct Range
    {
        const char *edit;
        double min;
        double max;
        const char *message;
    };
    // The short temperature range -100..100 applies to the same model tags as the short threshold
    // range; other models take -3276..3276.
    const bool shortRange = containsAny(in.subType, {"Y6", "GX", "PNR", "VKE", "HQB", "FJT"});
    const Range first[] = {
        shortRange ? Range{"calibrationSettingTemp_lineedit", -100, 100, "Temperature Valid Range：-100-100."}
                   : Range{"calibrationSettingTemp_lineedit", -3276, 3276, "Temperature Valid Range：-3276-3276."},
        {"calibrationSettingHumi_lineedit", -100, 100, "Humidity Valid Range：-100-100."},
        {"calibrationSettingIllumi_lineedit", -30000, 30000, "Illumination Valid Range：-30000-30000."},
        {"calibrationSettingCo2_lineedit", -5000, 5000, "CO2 Valid Range：-5000-5000."},
    };
    for (const Range &r : first) {
        const QString name = QLatin1String(r.edit);
        const double value = in.text(name).toDouble();
        // The value is parsed before the visibility test, but a hidden edit never fails, whatever
        // its text.
        if (in.visible(name) && (value < r.min || value > r.max))
            return fault({name}, tr(r.message));
    }
    const QString conductivity = QStringLiteral("calibrationSettingConductivity_lineedit");
    if (in.visible(conductivity)) {
        const int value = in.text(conductivity).toInt(nullptr, 10);
        if (value < -20000 || value > 20000)
            return fault({conductivity}, tr("Conductivity Valid Range：-20000-20000."));
    }
    const QString pressure = QStringLiteral("calibrationSettingPressure_lineedit");
    const int pressureUnit = in.field(QStringLiteral("pressureUnit_cbx")).index;
    // The bound follows the shown unit: 1600 kPa, 16 bar or 1 MPa, all the same pressure; a unit
    // index outside 0-2 skips the pressure check.
    if (in.visible(pressure) && pressureUnit >= 0 && pressureUnit <= 2) {
        const int bound = pressureUnit == 0 ? 1600 : pressureUnit == 1 ? 16 : 1;
        const double value = in.text(pressure).toDouble();
        if (value < -bound || value > bound)
            return fault({pressure}, tr("Pressure Valid Range：%1-%2.").arg(-bound).arg(bound));
    }
    const Range second[] = {
        {"calibrationSettingTVOC_lineedit", -32768, 32767, "TVOC Valid Range：-32768-32767."},
        {"calibrationSettingBarometric_lineedit", -1000, 1000, "Barometric Pressure Valid Range：-1000-1000."},
        {"calibrationSettingSoil_lineedit", -16000, 16000, "Soil Valid Range：-16000-16000."},
        {"calibrationSettingLiquid_lineedit", -327, 327, "Liquid Level Valid Range：-327-327."},
        {"calibrationSettingDistance_lineedit", -327, 327, "Distance/Level Valid Range：-327-327."},
    };
    for (const Range &r : second) {
        const QString name = QLatin1String(r.edit);
        const double value = in.text(name).toDouble();
        if (in.visible(name) && (value < r.min || value > r.max))
            return fault({name}, tr(r.message));
    }
    const QString setValue = QStringLiteral("calibrationSettingDistanceAbnormalSetValue_lineedit");
    // The set value is a percentage from 0.1 to 100, and the message also gives the final-value
    // range in millimetres for the model found in the part number.
    if (in.visible(QStringLiteral("calibrationSettingDistanceAbnormalSetValue2_frame"))) {
        const double value = in.text(setValue).toDouble();
        if (value < 0.1 || value > 100) {
            QString low, high;
            // A part number with neither tag leaves low and high empty, so the message shows the
            // percentages with blank millimetre bounds.
            if (in.pn.contains(QLatin1String("N2P7"))) {
                low = QStringLiteral("5");
                high = QStringLiteral("5000");
            } else if (in.pn.contains(QLatin1String("N6P1"))) {
                low = QStringLiteral("10");
                high = QStringLiteral("10000");
            }
            return fault({setValue, QStringLiteral("calibrationSettingDistanceAbnormalFinnalValue_lineedit")},
                         tr("Set value range：0.1%~100%, Final value range: %1mm~%2mm").arg(low, high));
        }
    }
    const QString h2s = QStringLiteral("calibrationSettingH2S_lineedit");
    if (in.visible(h2s)) {
        // "CO" is tested first, so a sub-type containing "CO2" also gets 2000; the NH3 branch
        // keeps the default 200.
        int bound = 200;
        if (in.subType.contains(QLatin1String("CO")))
            bound = 2000;
        else if (in.subType.contains(QLatin1String("NH3")))
            bound = 200;
        else if (in.subType.contains(QLatin1String("H2S")))
            bound = 500;
        const double value = in.text(h2s).toDouble();
        if (value < -bound || value > bound)
            return fault({h2s}, tr("Valid Range：%1-%2.").arg(-bound).arg(bound));
    }
    const QString par = QStringLiteral("calibrationSettingPAR_lineedit");
    if (in.visible(par)) {
        const double value = in.text(par).toDouble();
        if (value < -3276 || value > 3276)
            return fault({par}, tr("PAR Valid Range：-3276-3276."));
    }
    const QString allow = QStringLiteral("loraAllowCalibration_cb");
    // The LoRaWAN offsets are checked only while the allow box is both shown and ticked:
    // temperature within ±70, humidity within ±90.
    if (in.visible(allow) && in.checked(allow)) {
        const double temperature = in.text(QStringLiteral("loraTempCaliVal_lineedit")).toDouble();
        if (temperature < -70 || temperature > 70)
            return fault({QStringLiteral("loraTempCaliVal_lineedit")}, prefix + tr("-70-70."));
        const double humidity = in.text(QStringLiteral("loraHumiCaliVal_lineedit")).toDouble();
        if (humidity < -90 || humidity > 90)
            return fault({QStringLiteral("loraHumiCaliVal_lineedit")}, prefix + tr("-90-90."));
    }
    return {};
}

// Rows are checked in a fixed order (temperature, humidity, soil, liquid, distance, PAR, CO2, H2S,
// conductivity, pressure, illumination, TVOC), then the continue and lock times and the alarm
// rows; the first fault wins.
Fault checkThresholds(const Input &in, const Texts &t)
{
    Fault f = checkTemperatureRow(in, t);
    if (f.failed())
        return f;
    if ((f = checkTimedRow(in, {"Humi", "100", "0", tr("0-100%. ")}, t)).failed())
        return f;
    if ((f = checkTimedRow(in, {"Soil", "100", "0", tr("0-100%. ")}, t)).failed())
        return f;

    // The liquid range comes from the first tag found in the part number, e.g. "Q4E2" gives 0-10
    // m; with no tag the max text stays empty and reads as 0.
    QString liquidMax;
    const QPair<const char *, const char *> levels[] = {{"Q1E6", "3"}, {"Q1E8", "5"}, {"Q4E2", "10"}, {"Q9E4", "50"}};
    for (const auto &level : levels) {
        if (in.pn.contains(QLatin1String(level.first))) {
            liquidMax = QLatin1String(level.second);
            break;
        }
    }
    // The min is empty here, which checkValuePair reads as 0, the same floor the message shows.
    if ((f = checkTimedRow(in, {"Liquid", liquidMax, QString(), tr("0-%1 m. ").arg(liquidMax)}, t)).failed())
        return f;
    QString distanceMin, distanceMax;
    if (in.pn.contains(QLatin1String("N2P7"))) {
        distanceMin = QStringLiteral("0.3");
        distanceMax = QStringLiteral("5");
    } else if (in.pn.contains(QLatin1String("N6P1"))) {
        distanceMin = QStringLiteral("0.5");
        distanceMax = QStringLiteral("10");
    }
    TimedRow distance{"Distance", distanceMax, distanceMin, tr("%1-%2 m. ").arg(distanceMin, distanceMax)};
    // Distance is the only timed row whose faults mark the over edit first.
    distance.overFirst = true;
    if ((f = checkTimedRow(in, distance, t)).failed())
        return f;
    if ((f = checkTimedRow(in, {"PAR", "4000", "0", tr("0-4000. ")}, t)).failed())
        return f;

    // CO2: the pair when both values are shown, the over value alone when the below is not.
    if (in.visible(QStringLiteral("thresholdSettingCo2Data_frame"))) {
        const QString over = edit("Co2", "Grater");
        const QString below = edit("Co2", "Less");
        // The pair rule applies only when both CO2 edits are shown; with the below edit hidden the
        // over value alone must lie in 401-5000, and both hidden skips the value checks.
        if (in.visible(over) && in.visible(below)) {
            if (!checkValuePair(in.text(over), in.text(below), QStringLiteral("5000"), QStringLiteral("401")))
                return fault({below, over}, t.prefix + tr("401-5000. ") + t.pair);
        } else if (in.visible(over)) {
            const double value = in.text(over).toDouble();
            if (value < 401 || value > 5000)
                return fault({over}, t.prefix + tr("401-5000. "));
        }
        const QString interval = edit("Co2", "CollectInterval");
        // CO2 keeps a 2-30 interval and the multiple rule but has no continue-to-lock order check.
        if (in.visible(QStringLiteral("thresholdCo2CollectInterval_frame"))) {
            const double value = in.text(interval).toDouble();
            if (value < 2 || value > 30)
                return fault({interval}, t.prefix + tr("2-30."));
        }
        if (in.visible(interval) && !isMultiple(in.text(edit("Co2", "ContinueTime")), in.text(interval)))
            return fault({edit("Co2", "ContinueTime"), interval}, t.multiple);
    }

    QString h2sMax;
    if (in.subType.contains(QLatin1String("CO")))
        h2sMax = QStringLiteral("2000");
    else if (in.subType.contains(QLatin1String("NH3")))
        h2sMax = QStringLiteral("200");
    else if (in.subType.contains(QLatin1String("H2S")))
        h2sMax = QStringLiteral("500");
    // H2S intervals are in seconds, 30-1800, and the row skips both the multiple and the order
    // rules.
    TimedRow h2s{"H2S", h2sMax, QStringLiteral("0"), tr("0-%1. ").arg(h2sMax)};
    h2s.intervalMin = 30;
    h2s.intervalMax = 1800;
    h2s.intervalText = QStringLiteral("30-1800.");
    h2s.multiple = false;
    h2s.order = false;
    if ((f = checkTimedRow(in, h2s, t)).failed())
        return f;

    TimedRow conductivity{"Conductivity", "20000", "0", tr("0-20000. ")};
    conductivity.order = false;
    if ((f = checkTimedRow(in, conductivity, t)).failed())
        return f;
    const int pressureUnit = in.field(QStringLiteral("pressureUnit_cbx")).index;
    // The pressure range follows the unit combo like the calibration bound; an index outside 0-2
    // leaves the max empty, so only 0 passes.
    const QString pressureMax = pressureUnit == 0   ? QStringLiteral("1600")
                                : pressureUnit == 1 ? QStringLiteral("16")
                                : pressureUnit == 2 ? QStringLiteral("1")
                                                    : QString();
    TimedRow pressure{"Pressure", pressureMax, "0", tr("0-%1 ").arg(pressureMax)};
    pressure.order = false;
    if ((f = checkTimedRow(in, pressure, t)).failed())
        return f;
    TimedRow illumination{"Illumination", "32767", "0", tr("0-32767. ")};
    illumination.order = false;
    if ((f = checkTimedRow(in, illumination, t)).failed())
        return f;

    // TVOC has a single over value, checked as a whole number in 0-1000.
    if (in.visible(QStringLiteral("thresholdSettingTVOCData_frame"))) {
        const int value = in.text(edit("TVOC", "Grater")).toInt(nullptr, 10);
        if (value < 0 || value > 1000)
            return fault({edit("TVOC", "Grater")}, t.prefix + tr("0-1000. "));
    }

    // After the row checks, the continue and lock times of these five rows are each held to 0-30
    // as whole numbers; a non-integer text reads as 0 and passes.
    const char *const timed[] = {"Temp", "Soil", "Liquid", "Distance", "PAR"};
    for (const char *q : timed) {
        const QString name = edit(q, "ContinueTime");
        const int value = in.text(name).toInt(nullptr, 10);
        if (in.visible(name) && (value < 0 || value > 30))
            return fault({name}, tr("Continue Time: Valid Range：0-30."));
    }
    for (const char *q : timed) {
        const QString name = edit(q, "LockTime");
        const int value = in.text(name).toInt(nullptr, 10);
        if (in.visible(name) && (value < 0 || value > 30))
            return fault({name}, tr("Lock Time: Valid Range：0-30."));
    }

    // Each shown alarm row needs a report value of 1-60 and a times value of 2-1000, both read as
    // whole numbers.
    for (const char *alarm : {"Leakage", "Invasion"}) {
        const QString a = QLatin1String(alarm);
        if (!in.visible(QStringLiteral("alarmSetting%1Data_frame").arg(a)))
            continue;
        const QString report = QStringLiteral("alarmSetting%1Report_lineedit").arg(a);
        const QString times = QStringLiteral("alarmSetting%1Times_lineedit").arg(a);
        const int reportValue = in.text(report).toInt(nullptr, 10);
        if (in.visible(report) && (reportValue < 1 || reportValue > 60))
            return fault({report}, t.prefix + tr("%1-%2.").arg(1).arg(60));
        const int timesValue = in.text(times).toInt(nullptr, 10);
        if (in.visible(times) && (timesValue < 2 || timesValue > 1000))
            return fault({times}, t.prefix + tr("%1-%2.").arg(2).arg(1000));
    }
    return {};
}

// ---- The map ----

// The temperature offset in tenths of °C and of °F.
QPair<double, double> temperatureOffset(const Input &in)
{
    // Example in Celsius: an offset of 1.5 gives {15, 27}, tenths of °C and the same difference in
    // tenths of °F.
    const double x = in.text(QStringLiteral("calibrationSettingTemp_lineedit")).toDouble();
    if (in.field(QStringLiteral("loraTempUnit_cbx")).index == 0)
        return {x * 10, x * 10 * 1.8};
    // Example in Fahrenheit: 2.7 gives 150 hundredths of °C, rounded to four significant digits,
    // i.e. 15 tenths, and 27 tenths of °F.
    return {QString::number(x / 1.8 * 100, 'G', 4).toDouble() / 100 * 10, x * 10};
}

// A pressure field in kPa: the kept device value, or the shown text converted.
bool pressureValue(const Input &in, const QString &editName, const char *kept, bool asReal, QVariant &out)
{
    // Returns false and leaves out untouched for a unit index outside 0-2, so the caller writes no
    // key.
    const int unit = in.field(QStringLiteral("pressureUnit_cbx")).index;
    if (unit < 0 || unit > 2)
        return false;
    const QString text = in.text(editName);
    const QString key = QLatin1String(kept);
    // A kilopascal value kept under this key takes precedence over the edit text; it is passed as
    // a number only when a real is asked for and the unit is not kPa.
    if (in.pressureKpa.contains(key)) {
        const QString kpa = in.pressureKpa.value(key).toString();
        out = (asReal && unit != 0) ? QVariant(kpa.toDouble()) : QVariant(kpa);
        return true;
    }
    // Otherwise the text is converted to kPa: e.g. "1.5" bar gives 150 as a real or "150" as text;
    // kPa text passes unchanged, and empty text stays empty in the text form.
    if (unit == 0)
        out = text;
    else if (asReal)
        out = text.toDouble() * (unit == 1 ? 100 : 1000);
    else
        out = text.isEmpty() ? QString() : g6(text.toDouble() * (unit == 1 ? 100 : 1000));
    return true;
}

// Writes every key that does not depend on the threshold and alarm rows; a box counts as ticked
// for collection and calibration only while it is also shown.
void plainKeys(const Input &in, QVariantMap &map)
{
    auto shownTicked = [&in](const char *box) {
        const Field f = in.field(QLatin1String(box));
        return f.visible && f.checked;
    };
    auto number = [&in](const char *name) { return in.text(QLatin1String(name)).toDouble(); };
    map.insert(QStringLiteral("productpn"), in.subType);
    map.insert(QStringLiteral("oldPwd"), in.text(QStringLiteral("channelOldPwd_lineedit")));
    map.insert(QStringLiteral("newPwd"), in.text(QStringLiteral("channelNewPwd_lineedit")));
    map.insert(QStringLiteral("reNewPwd"), in.text(QStringLiteral("channelNewPwd_lineedit")));
    map.insert(QStringLiteral("autoReport"),
               in.checked(QStringLiteral("intelligentReport_cb")) ? QStringLiteral("1") : QStringLiteral("0"));
    map.insert(QStringLiteral("reportingInterval"), secondsOf(in, QStringLiteral("loraReportingInterval_lineedit"), 60));
    map.insert(QStringLiteral("tempUint"), in.field(QStringLiteral("loraTempUnit_cbx")).index);
    map.insert(QStringLiteral("pressureUint"), in.field(QStringLiteral("pressureUnit_cbx")).index);
    map.insert(QStringLiteral("screenAutoSleep"), in.checked(QStringLiteral("screenAutoSleep_cb")));
    const Field display = in.field(QStringLiteral("screenDisplayMode_cbx"));
    // An unselected display combo (index below 0) sends 0 instead of its item data.
    map.insert(QStringLiteral("screenDisplayMode"), display.index < 0 ? 0 : display.data);
    // A shown, ticked combined temperature-and-humidity box switches both single collection flags
    // on.
    const bool tempHumi = shownTicked("dataCollectionTempHumi_cb");
    map.insert(QStringLiteral("dataCollectionTemp"), shownTicked("dataCollectionTemp_cb") || tempHumi);
    map.insert(QStringLiteral("dataCollectionHumi"), shownTicked("dataCollectionHumi_cb") || tempHumi);
    map.insert(QStringLiteral("dataCollectionActivity"), shownTicked("dataCollectionActivity_cb"));
    map.insert(QStringLiteral("dataCollectionIllumi"), shownTicked("dataCollectionIllumi_cb"));
    map.insert(QStringLiteral("dataCollectionCo2"), shownTicked("dataCollectionCo2_cb"));
    map.insert(QStringLiteral("dataCollectionConductivity"), shownTicked("dataCollectionConductivity_cb"));
    map.insert(QStringLiteral("dataCollectionTVOC"), shownTicked("dataCollectionTVOC_cb"));
    map.insert(QStringLiteral("dataCollectionBarometric"), shownTicked("dataCollectionBarometric_cb"));
    const QPair<double, double> offset = temperatureOffset(in);
    // The temperature offset goes in both units, each in tenths, from temperatureOffset.
    map.insert(QStringLiteral("calibrationTempEnable"), shownTicked("calibrationSettingTemp_cb"));
    map.insert(QStringLiteral("calibrationTempValue"), offset.first);
    map.insert(QStringLiteral("calibrationTempValue2"), offset.second);
    map.insert(QStringLiteral("calibrationHumiEnable"), shownTicked("calibrationSettingHumi_cb"));
    // Humidity offsets are sent doubled, e.g. 2.5 gives 5; H2S and barometric offsets are sent
    // times ten below.
    map.insert(QStringLiteral("calibrationHumiValue"), number("calibrationSettingHumi_lineedit") * 2);
    map.insert(QStringLiteral("calibrationIllumiEnable"), shownTicked("calibrationSettingIllumi_cb"));
    map.insert(QStringLiteral("calibrationIllumiValue"), in.text(QStringLiteral("calibrationSettingIllumi_lineedit")));
    map.insert(QStringLiteral("calibrationCo2Enable"), shownTicked("calibrationSettingCo2_cb"));
    map.insert(QStringLiteral("calibrationCo2Value"), in.text(QStringLiteral("calibrationSettingCo2_lineedit")));
    map.insert(QStringLiteral("calibrationConductivityEnable"), shownTicked("calibrationSettingConductivity_cb"));
    map.insert(QStringLiteral("calibrationConductivityValue"),
               in.text(QStringLiteral("calibrationSettingConductivity_lineedit")));
    map.insert(QStringLiteral("calibrationH2SEnable"), shownTicked("calibrationSettingH2S_cb"));
    map.insert(QStringLiteral("calibrationH2SValue"), number("calibrationSettingH2S_lineedit") * 10);
    map.insert(QStringLiteral("calibrationPressureEnable"), shownTicked("calibrationSettingPressure_cb"));
    // No pressure key is written when the unit combo is outside 0-2.
    QVariant pressure;
    if (pressureValue(in, QStringLiteral("calibrationSettingPressure_lineedit"), "calibration", true, pressure))
        map.insert(QStringLiteral("calibrationPressureValue"), pressure);
    map.insert(QStringLiteral("calibrationTVOCEnable"), shownTicked("calibrationSettingTvoc_cb"));
    map.insert(QStringLiteral("calibrationTVOCValue"), in.text(QStringLiteral("calibrationSettingTVOC_lineedit")));
    map.insert(QStringLiteral("calibrationBarometricEnable"), shownTicked("calibrationSettingBarometric_cb"));
    map.insert(QStringLiteral("calibrationBarometricValue"), number("calibrationSettingBarometric_lineedit") * 10);

    struct Abnormal
    {
        const char *quantity;
        double multiply;
        double divide;
    };
    // Per row, the device maximum is the max label times multiply divided by divide, e.g. a
    // distance label of 5 gives 5 × 100 / 10 = 50.
    const Abnormal abnormal[] = {{"Temp", 10, 100}, {"Soil", 2, 100}, {"Liquid", 100, 100}, {"Distance", 100, 10},
                                 {"PAR", 10, 100}};
    // The abnormal keys are shared, so only the first row whose frame is shown writes them; the
    // break stops the loop there.
    for (const Abnormal &a : abnormal) {
        const QString q = QLatin1String(a.quantity);
        if (!in.visible(QStringLiteral("calibrationSetting%1Abnormal_frame").arg(q)))
            continue;
        map.insert(QStringLiteral("abnormalEnable"), in.checked(QStringLiteral("calibrationSetting%1Abnormal_cb").arg(q)));
        map.insert(QStringLiteral("abnormalRange"),
                   in.text(QStringLiteral("calibrationSetting%1AbnormalMax_label").arg(q)).toDouble() * a.multiply
                       / a.divide);
        // The spin box's data value is the default abnormal value; the distance row uses its
        // set-value edit instead while that edit is shown.
        const int spin = in.field(QStringLiteral("calibrationSetting%1AbnormalValue_sb").arg(q)).data;
        if (q == QLatin1String("Distance")) {
            const QString setValue = QStringLiteral("calibrationSettingDistanceAbnormalSetValue_lineedit");
            // The set value in percent is sent in tenths, e.g. 12.5 gives 125.
            map.insert(QStringLiteral("abnormalValue"),
                       in.visible(setValue) ? in.text(setValue).toDouble() * 10 : double(spin));
        } else {
            map.insert(QStringLiteral("abnormalValue"), spin);
        }
        break;
    }
    map.insert(QStringLiteral("abnormalRetryCount"), in.abnormalRetryCount);
    map.insert(QStringLiteral("abnormalRetryInterval"), in.abnormalRetryInterval);
    map.insert(QStringLiteral("allowCalibration"),
               in.checked(QStringLiteral("loraAllowCalibration_cb")) ? QStringLiteral("1") : QStringLiteral("0"));
    map.insert(QStringLiteral("tempCalibration"), number("loraTempCaliVal_lineedit") * 10);
    map.insert(QStringLiteral("humiCalibration"), in.text(QStringLiteral("loraHumiCaliVal_lineedit")));
    map.insert(QStringLiteral("solenoidWiringSwitch"), in.checked(QStringLiteral("solenoidWiringSwitch_cb")));
    map.insert(QStringLiteral("dataReporting"), in.field(QStringLiteral("dataReporting_cbx")).data);
    map.insert(QStringLiteral("devicePowerSupply"), in.field(QStringLiteral("devicePowerSupply_cbx")).data);
    // By position: the item text follows the language.
    map.insert(QStringLiteral("workingMode"),
               in.field(QStringLiteral("classType_cbx")).index == 0 ? QStringLiteral("0") : QStringLiteral("2"));
    map.insert(QStringLiteral("responseTime"), in.text(QStringLiteral("responseTime_lineedit")));
    // The ZV keys take the temperature offset while its frame is shown; the loop below can replace
    // the enable and value keys, leaving the second temperature value in place.
    if (in.visible(QStringLiteral("calibrationSettingTemp_frame"))) {
        map.insert(QStringLiteral("calibrationZVEnable"), in.checked(QStringLiteral("calibrationSettingTemp_cb")));
        map.insert(QStringLiteral("calibrationZVValue"), offset.first);
        map.insert(QStringLiteral("calibrationZVValue2"), offset.second);
    }
    // Only the first shown frame of these rows writes the ZV keys, its offset scaled by the
    // factor, e.g. a distance offset of 0.12 gives 120.
    const QPair<const char *, double> second[] = {{"Soil", 2}, {"Liquid", 100}, {"Distance", 1000}, {"PAR", 10}};
    for (const auto &row : second) {
        const QString q = QLatin1String(row.first);
        if (!in.visible(QStringLiteral("calibrationSetting%1_frame").arg(q)))
            continue;
        map.insert(QStringLiteral("calibrationZVEnable"), in.checked(QStringLiteral("calibrationSetting%1_cb").arg(q)));
        map.insert(QStringLiteral("calibrationZVValue"),
                   in.text(QStringLiteral("calibrationSetting%1_lineedit").arg(q)).toDouble() * row.second);
        break;
    }
}

// Writes the shared threshold keys for one quantity when its frame is shown; since every row
// writes the same keys, the last shown row in the caller's list wins.
void thresholdRow(const Input &in, const char *quantity, QVariantMap &map)
{
    const QString q = QLatin1String(quantity);
    if (!in.visible(QStringLiteral("thresholdSetting%1_frame").arg(q)))
        return;
    const bool enabled = in.checked(QStringLiteral("thresholdSetting%1_cb").arg(q));
    const QString over = in.text(edit(quantity, "Grater"));
    const QString below = in.text(edit(quantity, "Less"));
    // On JH832 products CO2 is sent as an alarm value and enable instead, and the shared threshold
    // keys are left to the other rows; TVOC always goes this way.
    if (q == QLatin1String("Co2") && in.productName.contains(QLatin1String("JH832"))) {
        map.insert(QStringLiteral("calibrationCo2AlarmEnable"), enabled);
        map.insert(QStringLiteral("calibrationCo2AlarmValue"), over);
        return;
    }
    if (q == QLatin1String("TVOC")) {
        map.insert(QStringLiteral("calibrationTVOCAlarmEnable"), enabled);
        map.insert(QStringLiteral("calibrationTVOCAlarmValue"), over);
        return;
    }
    map.insert(QStringLiteral("thresholdEnable"), enabled);
    // Scales a text by a factor, keeping an empty text empty so conditionMode can still see a
    // missing side.
    auto scaled = [](const QString &text, double factor) {
        return text.isEmpty() ? QString() : g6(text.toDouble() * factor);
    };
    bool limits = true;
    if (q == QLatin1String("Temp")) {
        const bool celsius = in.field(QStringLiteral("loraTempUnit_cbx")).index == 0;
        // Each temperature limit goes in both units in tenths; an empty limit gives two empty
        // texts.
        auto pairOf = [celsius](const QString &text) -> QPair<QVariant, QVariant> {
            if (text.isEmpty())
                return {QString(), QString()};
            const double v = text.toDouble();
            // Example in Celsius: 30 gives 300 and (30 × 1.8 + 32) × 10 = 860.
            if (celsius)
                return {v * 10, (v * 1.8 + 32) * 10};
            return {fahrenheitToTenthsCelsius(v), v * 10};
        };
        const auto greater = pairOf(over);
        const auto less = pairOf(below);
        map.insert(QStringLiteral("thresholdGreater"), greater.first);
        map.insert(QStringLiteral("thresholdGreater2"), greater.second);
        map.insert(QStringLiteral("thresholdLess"), less.first);
        map.insert(QStringLiteral("thresholdLess2"), less.second);
        limits = false;
    } else if (q == QLatin1String("Pressure")) {
        // Both pressure limits must convert before either key is written; an invalid unit writes
        // neither.
        QVariant greater, less;
        if (pressureValue(in, edit(quantity, "Grater"), "thresholdGrater", false, greater)
            && pressureValue(in, edit(quantity, "Less"), "thresholdLess", false, less)) {
            map.insert(QStringLiteral("thresholdGreater"), greater);
            map.insert(QStringLiteral("thresholdLess"), less);
        }
        limits = false;
    }
    if (limits) {
        // Rows in this table are scaled, e.g. a liquid limit of 1.25 m gives "125"; CO2,
        // conductivity and illumination limits are sent as typed.
        const QHash<QString, double> factors{{"Soil", 2}, {"Liquid", 100}, {"Distance", 1000}, {"PAR", 10}, {"H2S", 10}};
        const bool asTyped = !factors.contains(q);
        map.insert(QStringLiteral("thresholdGreater"), asTyped ? over : scaled(over, factors.value(q)));
        map.insert(QStringLiteral("thresholdLess"), asTyped ? below : scaled(below, factors.value(q)));
        // Soil and liquid also set the second limits to 0, so no earlier row's values remain under
        // those keys.
        if (q == QLatin1String("Soil") || q == QLatin1String("Liquid")) {
            map.insert(QStringLiteral("thresholdGreater2"), 0);
            map.insert(QStringLiteral("thresholdLess2"), 0);
        }
    }
    const bool h2s = q == QLatin1String("H2S");
    const QString interval = edit(quantity, "CollectInterval");
    // A hidden interval edit takes the reporting interval, in seconds on every row.
    map.insert(QStringLiteral("thresholdDataCollectInterval"),
               in.visible(interval) ? secondsOf(in, interval, h2s ? 1 : 60)
                                    : secondsOf(in, QStringLiteral("loraReportingInterval_lineedit"), 60));
    // H2S has no continue or lock time on the form, so both are sent as 0.
    if (h2s) {
        map.insert(QStringLiteral("thresholdContinue"), 0);
        map.insert(QStringLiteral("thresholdLock"), 0);
    } else {
        map.insert(QStringLiteral("thresholdContinue"), in.text(edit(quantity, "ContinueTime")));
        map.insert(QStringLiteral("thresholdLock"), in.text(edit(quantity, "LockTime")));
    }
}

// Derives thresholdMode from the threshold keys of the last written row: 0 when disabled, 1 when
// only the below value is set, 2 when only the over value is set, 4 when over exceeds below and 3
// when it is lower.
void conditionMode(QVariantMap &map)
{
    const QString greaterKey = QStringLiteral("thresholdGreater");
    const QString lessKey = QStringLiteral("thresholdLess");
    // A missing thresholdEnable key reads as false, so no shown threshold row gives mode 0.
    if (!map.value(QStringLiteral("thresholdEnable")).toBool()) {
        map.insert(QStringLiteral("thresholdMode"), 0);
        return;
    }
    const QString greater = map.value(greaterKey).toString();
    const QString less = map.value(lessKey).toString();
    if (greater.isEmpty()) {
        map.insert(QStringLiteral("thresholdMode"), 1);
        return;
    }
    if (less.isEmpty()) {
        map.insert(QStringLiteral("thresholdMode"), 2);
        return;
    }
    const double g = greater.toDouble();
    const double l = less.toDouble();
    if (g > l) {
        map.insert(QStringLiteral("thresholdMode"), 4);
    } else if (g < l) {
        // The device keeps this pair in reverse order.
        map.insert(QStringLiteral("thresholdMode"), 3);
        // A second limit that was never written reads as 0, so after the swap both second keys
        // exist. Example: over 10 and below 30 are stored as greater 30 and less 10, now as
        // numbers.
        const double greater2 = map.value(QStringLiteral("thresholdGreater2")).toString().toDouble();
        const double less2 = map.value(QStringLiteral("thresholdLess2")).toString().toDouble();
        map.insert(greaterKey, l);
        map.insert(lessKey, g);
        map.insert(QStringLiteral("thresholdGreater2"), less2);
        map.insert(QStringLiteral("thresholdLess2"), greater2);
    }
}

// Must run after plainKeys; it writes the threshold rows, their mode, the alarm rows and the
// device name and frequency-plan keys.
void ruleEntries(const Input &in, QVariantMap &map)
{
    // The list order decides which shown threshold row fills the shared keys, since each later row
    // overwrites the earlier ones.
    for (const char *q : {"Temp", "Soil", "Liquid", "Distance", "PAR", "Co2", "H2S", "Conductivity", "Pressure",
                          "Illumination", "TVOC"})
        thresholdRow(in, q, map);
    conditionMode(map);
    // Alarm rows share one set of keys too; a shown Invasion row overwrites a shown Leakage row.
    // The times edit goes to the continue key and the report edit to the lock key.
    for (const char *alarm : {"Leakage", "Invasion"}) {
        const QString a = QLatin1String(alarm);
        if (!in.visible(QStringLiteral("alarmSetting%1_frame").arg(a)))
            continue;
        map.insert(QStringLiteral("alarmMode"), 0);
        map.insert(QStringLiteral("alarmEnable"), in.checked(QStringLiteral("alarmSetting%1_cb").arg(a)));
        map.insert(QStringLiteral("alarmGreater"), 0);
        map.insert(QStringLiteral("alarmLess"), 0);
        map.insert(QStringLiteral("alarmDataCollectInterval"), 0);
        map.insert(QStringLiteral("alarmContinue"), in.text(QStringLiteral("alarmSetting%1Times_lineedit").arg(a)));
        map.insert(QStringLiteral("alarmLock"), in.text(QStringLiteral("alarmSetting%1Report_lineedit").arg(a)));
    }
    // The register time is written only for the V38VH edition, trimmed.
    if (in.v38vhEdition)
        map.insert(QStringLiteral("registerTime"), in.text(QStringLiteral("registerTime_lineedit")).trimmed());
    map.insert(QStringLiteral("deviceName"), in.text(QStringLiteral("loraDeviceType_cbx")).trimmed());
    // Both the frequency plan's trimmed text and its index are sent.
    const Field plan = in.field(QStringLiteral("supportFre_cbx"));
    map.insert(QStringLiteral("frequenceName"), plan.text.trimmed());
    map.insert(QStringLiteral("frequenceIndex"), plan.index);
    map.insert(QStringLiteral("special"), 0);
}

} // namespace

// True when the pair may be saved: at least one value given, each given value within min..max, and
// two given values not equal as numbers. Example with 0-100: "" and "50" passes, "50" and "50.0"
// fails, "" and "" fails.
bool checkValuePair(QString first, QString second, QString max, QString min)
{
    const double lower = min.toDouble();
    const double upper = max.toDouble();
    auto inRange = [lower, upper](const QString &text) {
        const double v = text.toDouble();
        return v >= lower && v <= upper;
    };
    if (first.isEmpty() && second.isEmpty())
        return false;
    if (first.isEmpty())
        return inRange(second);
    if (second.isEmpty())
        return inRange(first);
    return inRange(first) && inRange(second) && first.toDouble() != second.toDouble();
}

// Uses the seconds kept from the load while the edit still shows the text it was loaded with, so
// no rounding is added; otherwise the text times the factor, rounded. Example: "2.5" with factor
// 60 gives 150.
int secondsOf(const Input &in, const QString &edit, int factor)
{
    const QString text = in.text(edit);
    const auto kept = in.loadedSeconds.constFind(edit);
    if (kept != in.loadedSeconds.constEnd() && kept->first == text)
        return kept->second;
    return int(qRound64(text.toDouble() * factor));
}

// Runs the groups in a fixed order and returns the first fault; the Texts object is shared by all
// of them.
Fault checkSettings(const Input &in)
{
    const Texts t;
    Fault f = checkReportingAndResponse(in, t.prefix);
    if (f.failed())
        return f;
    if ((f = checkPasswords(in)).failed())
        return f;
    if ((f = checkCalibration(in, t.prefix)).failed())
        return f;
    return checkThresholds(in, t);
}

// The order matters: ruleEntries reads nothing from plainKeys, but conditionMode needs the
// threshold keys written just before it.
QVariantMap settingsMap(const Input &in)
{
    QVariantMap map;
    plainKeys(in, map);
    ruleEntries(in, map);
    return map;
}

// The map is taken by value, so the caller's map keeps its passwords; only the copy has the three
// password keys blanked.
QVariantMap exportSection(QVariantMap map)
{
    for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
        map.insert(QLatin1String(key), QString());
    return map;
}

// Every edit that a check can mark, so all of them can get the normal style back before a new
// check; built once on the first call.
const QStringList &styleResetList()
{
    static const QStringList list = [] {
        QStringList names{QStringLiteral("loraReportingInterval_lineedit"), QStringLiteral("responseTime_lineedit")};
        for (const char *q : {"Temp", "Humi", "Illumi", "Co2", "Conductivity", "TVOC", "Barometric", "Soil", "Liquid",
                              "Distance", "PAR", "Pressure", "H2S"})
            names << QStringLiteral("calibrationSetting%1_lineedit").arg(QLatin1String(q));
        auto five = [&names](const char *q) {
            for (const char *part : {"Grater", "Less", "ContinueTime", "LockTime", "CollectInterval"})
                names << edit(q, part);
        };
        // Each of these rows contributes over, below, continue, lock and interval edits, five
        // names per row.
        for (const char *q : {"Temp", "Humi", "Soil", "Liquid", "Distance"})
            five(q);
        names << QStringLiteral("calibrationSettingDistanceAbnormalSetValue_lineedit")
              << QStringLiteral("calibrationSettingDistanceAbnormalFinnalValue_lineedit");
        five("PAR");
        five("Co2");
        // H2S has no continue or lock edits and TVOC only its over edit, matching the edits their
        // checks can mark.
        names << edit("H2S", "Grater") << edit("H2S", "Less") << edit("H2S", "CollectInterval");
        for (const char *q : {"Conductivity", "Pressure", "Illumination"})
            five(q);
        names << edit("TVOC", "Grater") << QStringLiteral("loraTempCaliVal_lineedit")
              << QStringLiteral("loraHumiCaliVal_lineedit") << QStringLiteral("alarmSettingLeakageReport_lineedit")
              << QStringLiteral("alarmSettingLeakageTimes_lineedit") << QStringLiteral("alarmSettingInvasionReport_lineedit")
              << QStringLiteral("alarmSettingInvasionTimes_lineedit");
        return names;
    }();
    return list;
}

} // namespace DeviceSettingSave
