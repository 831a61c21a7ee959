#ifndef DEVICESETTINGRULES_H
#define DEVICESETTINGRULES_H

#include "GET_DEVICE_SETTING_INFO.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The widget-free rules of the Device Settings page: number forms, unit conversions, the
// final values of the calibration rows, and the tables of rows and check-box rules that the
// window's slots walk. Widgets are named here by their object names; the slots resolve them.
namespace DeviceSettingRules {

// At most six significant digits, no trailing zeros (12.5, 30, 9.87654e+06).
QString g6(double value);

// ---- Load branches ----

enum class Branch { Y6, Valve, Sensor };
Branch branchFor(const QString &productName);
// The display and status group is loaded only for these sub-types.
bool loadsDisplayGroup(const QString &subType);
// The temperature and soil abnormal-value rows do not exist on these models.
bool hidesTempSoilAbnormal(const QString &productName, const QString &subType);

// The data-collection flags and the status-page readings they switch on and off.
struct CollectionReading
{
    QString GET_DEVICE_SETTING_INFO::*member;
    const char *statusLabel;
};
const QVector<CollectionReading> &collectionReadings();

// ---- Calibration rows, in the order every calibration list is kept ----

struct CalibrationRow
{
    const char *checkBox;
    const char *dataFrame;
    const char *edit;
    const char *button;
    const char *rawLabel;
    const char *finalLabel;
    const char *statusLabel;   // on the status page; nullptr: none
    const char *statusSuffix;  // what follows the final value there
    CALIBRATION_SETTING GET_DEVICE_SETTING_INFO::*member;
};
enum CalibrationIndex { Temp, Humi, Illumi, Co2, Conductivity, TVOC, Barometric, Soil, Liquid, Distance, PAR,
                        Pressure, H2S, CalibrationRowCount };
const QVector<CalibrationRow> &calibrationRows();
// The order in which the load fills the calibration rows (indexes into calibrationRows()).
const QVector<int> &calibrationLoadOrder();
// The status-page text of a row's final value; temperatureUnit and pressureUnit are the unit
// texts the form shows.
QString statusReading(int row, const QString &finalValue, const QString &temperatureUnit,
                      const QString &pressureUnit);

// Raw plus offset, and the raw value that gives a final value back.
QString finalValue(double raw, double calibration);
QString rawValue(double finalValue, double calibration);
// The offset that brings the final value to zero.
QString zeroingOffset(double raw);

// ---- Abnormal-value rows ----

struct AbnormalRow
{
    const char *checkBox;
    const char *dataFrame;
    const char *maxLabel;
    const char *spinBox;
    double multiply;   // applied in this order to the device's maximum
    double divide;
};
const QVector<AbnormalRow> &abnormalRows();
QString abnormalMaximum(const AbnormalRow &row, double deviceValue);

// The distance sensor's outlier pair: value (mm) = rate (%) x maximum (m) x 10. A maximum
// that is zero or no number gives no rate: the empty text.
QString outlierValue(double rate, double maximum);
QString outlierRate(double value, const QString &maximumText);

// ---- Threshold rows ----

struct ThresholdRow
{
    const char *quantity;     // threshold<Q>Grater_lineedit and so on
    double multiply;          // the device value times multiply, divided by divide
    double divide;
    bool intervalInSeconds;   // H2S shows its collecting interval in seconds
    bool hasTimes;            // continue and lock time edits
    bool isCo2;               // taken from the alarm level on "JH832" models
};
const QVector<ThresholdRow> &thresholdRows();
QString thresholdCheckBox(const ThresholdRow &row);
QString thresholdDataFrame(const ThresholdRow &row);
QString thresholdEdit(const ThresholdRow &row, const char *part);
// A threshold level for display; mode 1 has no over value and mode 2 no below value.
QString thresholdLevel(const ThresholdRow &row, const QString &deviceValue, int mode, bool over);
// The temperature row: tenths of a degree; "999.9" is a rule without that limit.
QString temperatureLevel(const QString &deviceValue, int mode, bool over);
// Seconds shown as minutes.
QString minutes(const QString &seconds);
// The device keeps the pair of mode 3 in reverse order.
THRESHOLD_SETTING displayedRule(THRESHOLD_SETTING rule);

// ---- Units ----

enum PressureUnit { Kpa = 0, Bar = 1, Mpa = 2 };
// A kilopascal text in the unit shown: kPa keeps the text, Bar two and MPa three
// significant digits. Other units give the text unchanged.
QString pressureField(const QString &kpaText, int unit);
QString pressureRaw(const QString &valueKpa, const QString &calibrationKpa, int unit);
QString pressureReading(const QString &valueKpa, int unit);
// What the engineer typed in the unit shown, back in kilopascals.
QString pressureToKpa(const QString &shown, int unit);

QString toFahrenheit(double celsius);
// Rounded to four significant digits on the way, as the device's display does.
QString toCelsius(double fahrenheit);
// An offset (a difference of temperatures) in the other unit.
double offsetToFahrenheit(double celsius);
double offsetToCelsius(double fahrenheit);

// ---- LoRaWAN calibration rows ----

// The text of the final label from the current-value label and the typed offset; empty
// when the current-value label carries no reading.
QString loraTemperatureFinal(const QString &currentLabel, const QString &offset);
QString loraHumidityFinal(const QString &currentLabel, const QString &offset);

// ---- Check-box rules ----

// One quantity of the refusal rule: its collection row and box, and the dependent box
// (threshold or calibration) with the data frame that box opens.
struct Dependency
{
    const char *collectFrame;
    const char *collectBox;
    const char *dependentBox;
    const char *dependentFrame;
};
const QVector<Dependency> &thresholdDependencies();
// With the combined temperature-and-humidity row in use, temperature and humidity depend on it.
QVector<Dependency> calibrationDependencies(bool combinedTempHumi);

struct DependencyState
{
    bool collectVisible;
    bool collectChecked;
    bool dependentChecked;
};
// The first quantity refused (a shown, unticked collection row under a ticked dependent box),
// or -1.
int refusedQuantity(const QVector<DependencyState> &states);

// Unticking a collection box closes the rows that depend on it.
struct CollectionRule
{
    const char *collectBox;
    QVector<int> calibrationRows;
    const char *thresholdBox;     // nullptr: none
    const char *thresholdFrame;   // nullptr: the frame keeps its visibility
};
const QVector<CollectionRule> &collectionRules();

// The collecting-interval sub-rows, shown only on the models that take the interval.
QVector<QPair<QString, bool>> collectIntervalRows(const QString &productName);
// The other threshold sub-rows ("Duration", lock time, collecting interval) for the connected
// model, in the order they are shown (true) or hidden.
QVector<QPair<QString, bool>> thresholdSubRows(const QString &productName, const QString &subType,
                                               const QString &swver, bool v38vhEdition);

} // namespace DeviceSettingRules

#endif // DEVICESETTINGRULES_H
