/*
 * Checks the pure functions of DeviceSettingRules, which turn stored device values into what the
 * Device Settings page shows and back, and which decide the rows, check boxes and branches that
 * apply. Most tests are table-driven: a _data slot adds named rows of typed columns, and QtTest
 * runs the slot of the same name once per row, whose QFETCH calls must name the same columns with
 * the same types. The functions take plain values, so no widgets are built and the program runs as
 * a core application. Expected strings are compared exactly, so their number format (digits,
 * exponent style, blanks) is part of each rule.
 */
#include "devicesetting/DeviceSettingRules.h"

#include <QHash>
#include <QtTest>

using namespace DeviceSettingRules;

// QTest::addColumn needs a registered metatype for every column type, and refusal_data uses this
// vector as one.
Q_DECLARE_METATYPE(QVector<DeviceSettingRules::DependencyState>)

// The Device Settings page's rules without a window: units, final values, row tables and the
// check-box rules.
class tst_DeviceSettingRules : public QObject
{
    Q_OBJECT

private slots:
    void pressureUnits_data();
    void pressureUnits();
    void pressureBackToKpa_data();
    void pressureBackToKpa();
    void temperatureUnits_data();
    void temperatureUnits();
    void finalValues_data();
    void finalValues();
    void loraFinals_data();
    void loraFinals();
    void outlierPair_data();
    void outlierPair();
    void abnormalMaxima();
    void thresholdLevels_data();
    void thresholdLevels();
    void modeThreeExchanged();
    void branches_data();
    void branches();
    void refusal_data();
    void refusal();
    void calibrationDependenciesFollowCombinedRow();
    void collectionRulesKeepTvocFrame();
    void subRows_data();
    void subRows();
};

// Columns are the unit enum as int, the kPa reading and the kPa calibration offset, then the
// expected raw value, offset field and status reading. The rows show that Bar keeps two
// significant digits and MPa three, and that an upper-case exponent is used when needed: 12345 kPa
// is 123.45 Bar, shown as 1.2E+02.
void tst_DeviceSettingRules::pressureUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("calibration");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reading");
    QTest::newRow("kPa keeps the texts") << int(Kpa) << "101.3" << "0" << "101.3" << "0" << "101.3 kPa";
    QTest::newRow("Bar") << int(Bar) << "101.3" << "0" << "1" << "0" << "1 Bar";
    QTest::newRow("MPa") << int(Mpa) << "101.3" << "0" << "0.101" << "0" << "0.101 MPa";
    // Raw is the reading less the offset in the chosen unit: (101.3 - 5) kPa = 0.963 Bar, shown as
    // 0.96, while the 5 kPa offset itself shows as 0.05 Bar.
    QTest::newRow("Bar with offset 5") << int(Bar) << "101.3" << "5" << "0.96" << "0.05" << "1 Bar";
    // With a zero reading the raw value is just the negated offset, so 500 kPa gives -5 Bar and a
    // field of 5.
    QTest::newRow("threshold 500 Bar") << int(Bar) << "0" << "500" << "-5" << "5" << "0 Bar";
    QTest::newRow("threshold 50 MPa") << int(Mpa) << "0" << "50" << "-0.05" << "0.05" << "0 MPa";
    QTest::newRow("1234 in Bar: two digits") << int(Bar) << "0" << "1234" << "-12" << "12" << "0 Bar";
    QTest::newRow("1234 in MPa: three digits") << int(Mpa) << "0" << "1234" << "-1.23" << "1.23" << "0 MPa";
    QTest::newRow("12345 in Bar") << int(Bar) << "0" << "12345" << "-1.2E+02" << "1.2E+02" << "0 Bar";
    // An empty kPa entry gives a raw 0 and an empty field, yet the reading still keeps the blank
    // before the unit.
    QTest::newRow("kPa empty stays empty") << int(Kpa) << "" << "" << "0" << "" << " kPa";
}

// One row drives three functions, so a single offset and reading are checked through the raw
// value, the field and the reading together.
void tst_DeviceSettingRules::pressureUnits()
{
    QFETCH(int, unit);
    QFETCH(QString, value);
    QFETCH(QString, calibration);
    QFETCH(QString, raw);
    QFETCH(QString, field);
    QFETCH(QString, reading);
    QCOMPARE(pressureRaw(value, calibration, unit), raw);
    QCOMPARE(pressureField(calibration, unit), field);
    QCOMPARE(pressureReading(value, unit), reading);
}

// This is the inverse direction: Bar text is multiplied by 100 and MPa by 1000 to reach kPa,
// exponent text included, so 1.2E+02 Bar becomes 12000. kPa text and empty text pass through
// unchanged.
void tst_DeviceSettingRules::pressureBackToKpa_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kpa");
    QTest::newRow("kPa as typed") << int(Kpa) << "7" << "7";
    QTest::newRow("Bar") << int(Bar) << "12" << "1200";
    QTest::newRow("Bar exponent") << int(Bar) << "1.2E+02" << "12000";
    QTest::newRow("MPa") << int(Mpa) << "0.05" << "50";
    QTest::newRow("empty") << int(Bar) << "" << "";
}

void tst_DeviceSettingRules::pressureBackToKpa()
{
    QFETCH(int, unit);
    QFETCH(QString, shown);
    QFETCH(QString, kpa);
    QCOMPARE(pressureToKpa(shown, unit), kpa);
}

void tst_DeviceSettingRules::temperatureUnits_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<bool>("toF");
    QTest::addColumn<QString>("to");
    QTest::newRow("25 C") << 25.0 << true << "77";
    QTest::newRow("23.5 C") << 23.5 << true << "74.3";
    QTest::newRow("30 C") << 30.0 << true << "86";
    QTest::newRow("77 F") << 77.0 << false << "25";
    QTest::newRow("74.3 F") << 74.3 << false << "23.5";
    QTest::newRow("86 F") << 86.0 << false << "30";
    QTest::newRow("70.5 F, four digits") << 70.5 << false << "21.39";
    QTest::newRow("212 F") << 212.0 << false << "100";
}

void tst_DeviceSettingRules::temperatureUnits()
{
    QFETCH(double, from);
    QFETCH(bool, toF);
    QFETCH(QString, to);
    QCOMPARE(toF ? toFahrenheit(from) : toCelsius(from), to);
}

// finalValue adds the calibration to the raw value, and statusReading appends the unit each row
// kind uses. Temperature takes the given unit with its blanks removed and no space. Pressure joins
// kPa with no space, humidity adds %, illumination and conductivity add a blank and their unit,
// and H2S gives no reading at all.
void tst_DeviceSettingRules::finalValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("calibration");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("status");
    QTest::newRow("temperature") << int(Temp) << 23.5 << -1.2 << "22.3" << QString::fromUtf8("22.3\u00b0C");
    // With six significant digits, 9876543 becomes the lower-case exponent form 9.87654e+06 rather
    // than the full integer.
    QTest::newRow("six digits") << int(Illumi) << 9876543.0 << 0.0 << "9.87654e+06" << "9.87654e+06 lux";
    QTest::newRow("pressure without blank") << int(Pressure) << 100.0 << 1.5 << "101.5" << "101.5kPa";
    QTest::newRow("humidity") << int(Humi) << 45.0 << 3.0 << "48" << "48%";
    QTest::newRow("conductivity") << int(Conductivity) << 10.0 << 0.0 << "10" << "10 us/cm";
    QTest::newRow("H2S has no reading") << int(H2S) << 1.0 << 1.0 << "2" << "";
}

void tst_DeviceSettingRules::finalValues()
{
    QFETCH(int, row);
    QFETCH(double, raw);
    QFETCH(double, calibration);
    QFETCH(QString, final);
    QFETCH(QString, status);
    QCOMPARE(finalValue(raw, calibration), final);
    // The temperature unit is passed with surrounding blanks, and the expected 22.3°C shows they
    // are stripped. After this, rawValue must undo finalValue; the two are compared as numbers
    // because the six-digit text of 9876543 differs from its raw input.
    QCOMPARE(statusReading(row, final, QString::fromUtf8(" \u00b0C "), QStringLiteral("kPa")), status);
    // The raw value gives the final value back.
    QCOMPARE(rawValue(final.toDouble(), calibration).toDouble(), QString::number(raw, 'g', 6).toDouble());
}

// The number after the colon of the LoRa text has the offset added to it. For temperature, 25.5 +
// 1.5 = 27 °C, and 27 × 9 / 5 + 32 = 80.6 °F is recomputed for the part in parentheses.
void tst_DeviceSettingRules::loraFinals_data()
{
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("final");
    QTest::newRow("temperature") << true << QString::fromUtf8("Current raw value:25.5\u00b0C(77.9\u00b0F)") << "1.5"
                                 << QString::fromUtf8("Final value:27\u00b0C(80.6\u00b0F)");
    QTest::newRow("humidity") << false << "Current raw value:45%" << "3" << "Final value:48%";
    // A lone minus sign as the offset adds nothing and leaves 45%.
    QTest::newRow("lone minus") << false << "Current raw value:45%" << "-" << "Final value:45%";
    // Without a colon, or with nothing after it, there is no number to add to and the result is
    // empty.
    QTest::newRow("no colon") << true << "Current raw value" << "3" << "";
    QTest::newRow("nothing after the colon") << false << "Current raw value:" << "3" << "";
}

void tst_DeviceSettingRules::loraFinals()
{
    QFETCH(bool, temperature);
    QFETCH(QString, current);
    QFETCH(QString, offset);
    QFETCH(QString, final);
    QCOMPARE(temperature ? loraTemperatureFinal(current, offset) : loraHumidityFinal(current, offset), final);
}

// outlierValue and outlierRate go in opposite directions over the same maximum. Rate 50 with
// maximum 5 gives 2500, and a typed value of 1250, half of that, gives the rate 25 back.
void tst_DeviceSettingRules::outlierPair_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("typedValue");
    QTest::addColumn<QString>("rateBack");
    QTest::newRow("5 m") << 50.0 << "5" << "2500" << 1250.0 << "25";
    // A zero or empty maximum gives an empty rate rather than a division by zero, and the value
    // column is 0 here.
    QTest::newRow("zero maximum gives no rate") << 50.0 << "0" << "0" << 1250.0 << "";
    QTest::newRow("empty maximum gives no rate") << 50.0 << "" << "0" << 1250.0 << "";
}

void tst_DeviceSettingRules::outlierPair()
{
    QFETCH(double, rate);
    QFETCH(QString, maximum);
    QFETCH(QString, value);
    QFETCH(double, typedValue);
    QFETCH(QString, rateBack);
    QCOMPARE(outlierValue(rate, maximum.toDouble()), value);
    QCOMPARE(outlierRate(typedValue, maximum), rateBack);
}

void tst_DeviceSettingRules::abnormalMaxima()
{
    QStringList maxima;
    for (const AbnormalRow &row : abnormalRows())
        maxima << abnormalMaximum(row, 12);
    // abnormalMaximum scales the same input differently per abnormal row: with 12, the five rows
    // in table order give factors of 10, 50, 1, 0.1 and 10.
    QCOMPARE(maxima, QStringList({"120", "600", "12", "1.2", "120"}));
}

// thresholdLevel turns the stored device value into the shown threshold for each quantity.
// Humidity and soil halve it (150 to 75), distance divides it by 1000, liquid by 100, and PAR and
// H2S by 10, while CO2 shows it unchanged. Mode 4 gives both levels, mode 1 only the below level
// and mode 2 only the over level.
void tst_DeviceSettingRules::thresholdLevels_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("below");
    QTest::newRow("humidity") << "Humi" << "150" << 4 << "75" << "75";
    QTest::newRow("soil") << "Soil" << "150" << 4 << "75" << "75";
    QTest::newRow("distance") << "Distance" << "1500" << 4 << "1.5" << "1.5";
    QTest::newRow("liquid") << "Liquid" << "250" << 4 << "2.5" << "2.5";
    QTest::newRow("PAR") << "PAR" << "25" << 4 << "2.5" << "2.5";
    QTest::newRow("H2S") << "H2S" << "25" << 4 << "2.5" << "2.5";
    QTest::newRow("CO2 as read") << "Co2" << "1200" << 4 << "1200" << "1200";
    QTest::newRow("mode 1: below only") << "Humi" << "150" << 1 << "" << "75";
    QTest::newRow("mode 2: over only") << "Humi" << "150" << 2 << "75" << "";
}

void tst_DeviceSettingRules::thresholdLevels()
{
    QFETCH(QString, quantity);
    QFETCH(QString, device);
    QFETCH(int, mode);
    QFETCH(QString, over);
    QFETCH(QString, below);
    // The row is looked up by its quantity text; the loop keeps the last match, and QVERIFY ends
    // the row if none is found.
    const ThresholdRow *found = nullptr;
    for (const ThresholdRow &row : thresholdRows()) {
        if (QLatin1String(row.quantity) == quantity)
            found = &row;
    }
    QVERIFY(found);
    // The last argument picks the over level (true) or the below level (false) from the same
    // device value.
    QCOMPARE(thresholdLevel(*found, device, mode, true), over);
    QCOMPARE(thresholdLevel(*found, device, mode, false), below);
}

// Mode 3 stores the two limits exchanged, so displayedRule swaps greater with less and greater2
// with less2 before they are shown.
void tst_DeviceSettingRules::modeThreeExchanged()
{
    THRESHOLD_SETTING rule;
    rule.mode = "3";
    rule.greater = "300";
    rule.less = "100";
    rule.greater2 = "860";
    rule.less2 = "500";
    const THRESHOLD_SETTING shown = displayedRule(rule);
    // After the swap, shown.greater holds 100 tenths, shown as 10, and shown.less holds 300
    // tenths, shown as 30.
    QCOMPARE(temperatureLevel(shown.greater, 3, true), QStringLiteral("10"));
    QCOMPARE(temperatureLevel(shown.less, 3, false), QStringLiteral("30"));
    QCOMPARE(shown.greater2, QStringLiteral("500"));
    QCOMPARE(shown.less2, QStringLiteral("860"));
    // Any other mode, here 4, leaves greater as stored.
    rule.mode = "4";
    QCOMPARE(displayedRule(rule).greater, QStringLiteral("300"));
    // 9999 tenths is a rule without that limit.
    QCOMPARE(temperatureLevel(QStringLiteral("9999"), 4, true), QString());
    QCOMPARE(temperatureLevel(QStringLiteral("9999"), 4, false), QString());
    // minutes divides seconds by 60, so 90 gives 1.5.
    QCOMPARE(minutes(QStringLiteral("90")), QStringLiteral("1.5"));
}

// branchFor picks the page branch from the product text. The first row shows that Y6 is tested
// before the valve codes, because KQ23Y6-VO741 contains both. VU742-A shows that a code anywhere
// in the text counts. Anything else is a sensor, and the match is case-sensitive.
void tst_DeviceSettingRules::branches_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("branch");
    QTest::newRow("Y6 before VO741") << "KQ23Y6-VO741" << int(Branch::Y6);
    QTest::newRow("VO741") << "VO741" << int(Branch::Valve);
    QTest::newRow("VU742") << "VU742-A" << int(Branch::Valve);
    QTest::newRow("ZV610 sensor") << "ZV610" << int(Branch::Sensor);
    QTest::newRow("case-sensitive") << "kq23y6" << int(Branch::Sensor);
}

void tst_DeviceSettingRules::branches()
{
    QFETCH(QString, product);
    QFETCH(int, branch);
    QCOMPARE(int(branchFor(product)), branch);
}

// Each DependencyState holds three flags, named here by the local values: a shown collection row,
// a ticked collection box and a ticked dependent box. refusedQuantity returns the index of the
// first state whose row is shown and unticked while its dependent box is ticked, or -1 when there
// is none.
void tst_DeviceSettingRules::refusal_data()
{
    QTest::addColumn<QVector<DependencyState>>("states");
    QTest::addColumn<int>("refused");
    const DependencyState fine{true, true, true};
    const DependencyState refused{true, false, true};
    const DependencyState hiddenRow{false, false, true};
    const DependencyState unticked{true, false, false};
    QTest::newRow("all collected") << QVector<DependencyState>{fine, fine} << -1;
    QTest::newRow("second refused") << QVector<DependencyState>{fine, refused, refused} << 1;
    QTest::newRow("hidden collection row never refuses") << QVector<DependencyState>{hiddenRow} << -1;
    QTest::newRow("dependent unticked") << QVector<DependencyState>{unticked} << -1;
}

void tst_DeviceSettingRules::refusal()
{
    QFETCH(QVector<DependencyState>, states);
    QFETCH(int, refused);
    QCOMPARE(refusedQuantity(states), refused);
}

// With the combined row (true), the first two calibration dependencies both ask the TempHumi
// collection box, and the second of them guards the humidity calibration box. With separate rows,
// the second asks the humidity frame instead.
void tst_DeviceSettingRules::calibrationDependenciesFollowCombinedRow()
{
    const QVector<Dependency> combined = calibrationDependencies(true);
    QCOMPARE(QLatin1String(combined.at(0).collectBox), QLatin1String("dataCollectionTempHumi_cb"));
    QCOMPARE(QLatin1String(combined.at(1).collectBox), QLatin1String("dataCollectionTempHumi_cb"));
    QCOMPARE(QLatin1String(combined.at(1).dependentBox), QLatin1String("calibrationSettingHumi_cb"));
    const QVector<Dependency> separate = calibrationDependencies(false);
    QCOMPARE(QLatin1String(separate.at(1).collectFrame), QLatin1String("dataCollectionHumi_frame"));
    // The threshold rule always asks the separate temperature row.
    QCOMPARE(QLatin1String(thresholdDependencies().at(0).collectFrame), QLatin1String("dataCollectionTemp_frame"));
}

void tst_DeviceSettingRules::collectionRulesKeepTvocFrame()
{
    // Only the TVOC rule is inspected: it names a threshold box, but its threshold frame is null.
    // The return stops at the first match, and QFAIL runs only when no rule names that box.
    for (const CollectionRule &rule : collectionRules()) {
        if (QLatin1String(rule.collectBox) == QLatin1String("dataCollectionTVOC_cb")) {
            QCOMPARE(QLatin1String(rule.thresholdBox), QLatin1String("thresholdSettingTVOC_cb"));
            QVERIFY(!rule.thresholdFrame);
            return;
        }
    }
    QFAIL("no TVOC rule");
}

// Each row gives a device identity, the frames that must end shown and the frames that must end
// hidden. The ZV610 rows show that the version text matters: 01.30 shows duration and lock-time
// frames that 02.00 hides. A version with no number still shows the temperature duration, and the
// v38vh flag shows the soil collect interval while hiding the temperature one.
void tst_DeviceSettingRules::subRows_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("subType");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<bool>("v38vh");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("ZV610 at 1.3") << "ZV610" << "PT100" << "01.30" << false
                                  << QStringList{"thresholdHumiDuration_frame", "thresholdSoilLockTime_frame",
                                                 "thresholdDistanceDuration_frame", "thresholdLiquidLockTime_frame",
                                                 "thresholdPARDuration_frame", "thresholdTempCollectInterval_frame"}
                                  << QStringList{"thresholdTempDuration_frame", "thresholdTempLockTime_frame",
                                                 "thresholdCo2Duration_frame", "thresholdPressureLockTime_frame"};
    QTest::newRow("ZV610 at 2.0") << "ZV610" << "PT100" << "02.00" << false
                                  << QStringList{"thresholdTempCollectInterval_frame"}
                                  << QStringList{"thresholdHumiDuration_frame", "thresholdSoilLockTime_frame",
                                                 "thresholdPARDuration_frame", "thresholdTempDuration_frame"};
    QTest::newRow("RQ27 probe") << "ZV620" << "RQ27" << "01.00" << false
                                << QStringList{"thresholdTempDuration_frame", "thresholdHumiLockTime_frame"}
                                << QStringList{"thresholdSoilDuration_frame", "thresholdSoilLockTime_frame"};
    QTest::newRow("JH832") << "JH832" << "JH832" << "01.00" << false
                           << QStringList{"thresholdHumiDuration_frame"}
                           << QStringList{"thresholdTempDuration_frame", "thresholdTempLockTime_frame",
                                          "thresholdTempCollectInterval_frame", "thresholdCo2Less_frame",
                                          "thresholdCo2CollectInterval_frame"};
    QTest::newRow("V38VH edition") << "ZV620" << "" << "01.00" << true << QStringList{"thresholdSoilCollectInterval_frame"}
                                   << QStringList{"thresholdTempCollectInterval_frame"};
    QTest::newRow("version no number") << "ZV620" << "" << "x" << false << QStringList{"thresholdTempDuration_frame"}
                                       << QStringList();
}

void tst_DeviceSettingRules::subRows()
{
    QFETCH(QString, product);
    QFETCH(QString, subType);
    QFETCH(QString, swver);
    QFETCH(bool, v38vh);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // What the frames show after every step, the last step deciding.
    QHash<QString, bool> state;
    // Interval rows are applied first so that thresholdSubRows can overrule them, because
    // QHash::insert replaces an earlier value for the same frame.
    for (const auto &step : collectIntervalRows(product))
        state.insert(step.first, step.second);
    for (const auto &step : thresholdSubRows(product, subType, swver, v38vh))
        state.insert(step.first, step.second);
    // A shown frame must be true, and since value defaults to false a missing frame fails. A
    // hidden frame must be present and false, so a frame that no step mentions fails either list.
    for (const QString &frame : shown)
        QVERIFY2(state.value(frame, false), qPrintable(frame));
    for (const QString &frame : hidden)
        QVERIFY2(state.contains(frame) && !state.value(frame), qPrintable(frame));
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, and the moc include is needed because the Q_OBJECT
// class lives in this .cpp file.
QTEST_GUILESS_MAIN(tst_DeviceSettingRules)
#include "tst_device_setting_rules.moc"
