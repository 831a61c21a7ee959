/*
 * Drives the main window's handler for a received device-setting record and checks the widgets it
 * leaves behind. Each test starts from a fresh window and sets the device identity through
 * deviceInfo. It may seed widget texts, then fills a GET_DEVICE_SETTING_INFO by dotted member
 * paths with setField and hands it to onRecvDeviceSettingStatus. Widgets are then read back by
 * object name through state(). Table rows cover threshold modes and scale factors, intervals,
 * abnormal and calibration rows, units, model branches and power state; the other tests check the
 * values the window keeps, which stacked page ends up current, and that resetDeviceLayout restores
 * the form for the next device.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "DeviceSettingForm.h"
#include "WaitingWnd.h"
#include "ShownWindowTest.h"
#include "WidgetByName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <type_traits>

namespace {

// Sets the member at a dotted path ("threshold.greater") of a record.
template<typename Record>
bool setField(Record &record, const QString &path, const QString &value)
{
    // Walks the members through forEachMember, so any record or nested member type must provide
    // it. A QString member matches only the whole remaining path; any other member is entered when
    // the path starts with its name and a dot. For "threshold.greater" the member "threshold"
    // matches the prefix "threshold." and the call recurses with mid(10), i.e. "greater". Returns
    // false when nothing matched, which load() turns into a failure naming the path.
    bool found = false;
    record.forEachMember([&](const char *name, auto &member) {
        using Member = std::decay_t<decltype(member)>;
        const QString own = QLatin1String(name);
        if constexpr (std::is_same_v<Member, QString>) {
            if (path == own) {
                member = value;
                found = true;
            }
        } else {
            // The trailing dot keeps a member named "threshold" from matching a path such as
            // "thresholdX.y". The nested call is the left operand of ||, so it runs even after an
            // earlier match, and found stays true once set.
            if (path.startsWith(own + QLatin1Char('.')))
                found = setField(member, path.mid(own.size() + 1), value) || found;
        }
    });
    return found;
}

} // namespace

// Settings records of the forms the worker writes, loaded into the shown window's form, one
// model branch and several sensor sub-types; and what the next device finds of them.
class tst_DeviceSettingLoad : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void load_data();
    void load();
    void keepsRetryValues();
    void page_data();
    void page();
    void nextDeviceStartsFromTheFormAsBuilt();

private:
    DeviceSettingForm *ds() { return window->deviceSettingUi; }
    // Sets only the identity fields the handler reads here; swver is fixed, and power defaults to
    // "1" so only the powered-off row passes "0".
    void device(const QString &product, const QString &subType, const QString &power = "1")
    {
        window->deviceInfo.productName = product;
        window->deviceInfo.subType = subType;
        window->deviceInfo.powerState = power;
        window->deviceInfo.swver = "01.00";
    }
    // "main:" names a widget of the main form, anything else one of the device-setting form.
    QWidget *named(const QString &name)
    {
        // mid(5) strips the five characters of "main:"; formWidget may return null for an unknown
        // name, which load() checks only for expected entries.
        if (name.startsWith("main:"))
            return window->formWidget(SensorLayout::MainForm, name.mid(5));
        return window->formWidget(SensorLayout::DeviceSettingForm, name);
    }
    // Maps a widget to the text the expected columns use, and the first matching class wins. Any
    // other widget, such as a frame, is reported by its own hidden flag, so a frame on a page that
    // is not current can still read "shown".
    static QString state(QWidget *w)
    {
        if (auto *box = qobject_cast<QCheckBox *>(w))
            return box->isChecked() ? "ticked" : "unticked";
        // Returns the index, so a combo with no current item reads "-1", as the VU742 row expects.
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return QString::number(combo->currentIndex());
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            return QString::number(spin->value());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        // Appends " (disabled)" so a single string checks both the text and the enabled state,
        // e.g. "- (disabled)".
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text() + (label->isEnabled() ? "" : " (disabled)");
        return w->isHidden() ? "hidden" : "shown";
    }
};

// Runs before each test function and each data row, so every row starts from a newly built window.
void tst_DeviceSettingLoad::init()
{
    openWindow();
}

void tst_DeviceSettingLoad::cleanup()
{
    closeWindow();
}

using Fields = QMap<QString, QString>;

void tst_DeviceSettingLoad::load_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("subType");
    QTest::addColumn<QString>("power");
    QTest::addColumn<Fields>("preset");     // widget texts before the record arrives
    QTest::addColumn<Fields>("record");     // record members by path
    QTest::addColumn<Fields>("expected");   // widget states after it (see state())
    // The degree sign for the Fahrenheit unit label expected in the temperature-unit row.
    const QString deg = QString::fromUtf8("\u00b0");

    // 300 and 100 tenths land swapped: greater shows 100 / 10 = 10 and less shows 300 / 10 = 30.
    QTest::newRow("mode 3: the pair exchanged, then tenths")
        << "ZV610" << "PT100" << "1" << Fields()
        << Fields{{"threshold.mode", "3"}, {"threshold.greater", "300"}, {"threshold.less", "100"}}
        << Fields{{"thresholdTempGrater_lineedit", "10"}, {"thresholdTempLess_lineedit", "30"},
                  {"thresholdSettingTemp_cb", "ticked"}, {"thresholdSettingTempData_frame", "shown"}};
    // Mode 1 leaves the over fields empty. Less 100 shows as 10 for temperature and 50 for
    // humidity, and enable "1" ticks the soil row.
    QTest::newRow("mode 1: no over values")
        << "ZV620" << "" << "1" << Fields()
        << Fields{{"threshold.mode", "1"}, {"threshold.enable", "1"}, {"threshold.greater", "300"},
                  {"threshold.less", "100"}}
        << Fields{{"thresholdTempGrater_lineedit", ""}, {"thresholdTempLess_lineedit", "10"},
                  {"thresholdHumiGrater_lineedit", ""}, {"thresholdHumiLess_lineedit", "50"},
                  {"thresholdSoilGrater_lineedit", ""}, {"thresholdSettingSoil_cb", "ticked"},
                  {"thresholdSettingSoilData_frame", "shown"}};
    // Mode 2 empties the below fields; with enable unset, the PAR row is unticked and its frame
    // hidden.
    QTest::newRow("mode 2: no below values")
        << "ZV620" << "" << "1" << Fields()
        << Fields{{"threshold.mode", "2"}, {"threshold.greater", "300"}, {"threshold.less", "100"}}
        << Fields{{"thresholdTempGrater_lineedit", "30"}, {"thresholdTempLess_lineedit", ""},
                  {"thresholdPARLess_lineedit", ""}, {"thresholdPARGrater_lineedit", "30"},
                  {"thresholdSettingPAR_cb", "unticked"}, {"thresholdSettingPARData_frame", "hidden"}};
    // Humidity stays ticked with the same enable, so only the temperature row is expected to
    // follow mode 0.
    QTest::newRow("mode 0 closes the temperature row whatever enable says")
        << "ZV620" << "" << "1" << Fields() << Fields{{"threshold.mode", "0"}, {"threshold.enable", "1"}}
        << Fields{{"thresholdSettingTemp_cb", "unticked"}, {"thresholdSettingTempData_frame", "hidden"},
                  {"thresholdSettingHumi_cb", "ticked"}};
    // 90 seconds shows as 1 in the reporting field but as 1.5 in the temperature and soil collect
    // fields, while H2S keeps 90. Continue and lock times are copied unchanged to each row, the
    // distance row included.
    QTest::newRow("intervals: minutes, H2S in seconds")
        << "ZV620" << "H2S" << "1" << Fields()
        << Fields{{"reportingInterval", "90"}, {"thresholdDataCollectInterval", "90"},
                  {"threshold.continueTime", "5"}, {"threshold.lockTime", "10"}}
        << Fields{{"loraReportingInterval_lineedit", "1"}, {"thresholdTempCollectInterval_lineedit", "1.5"},
                  {"thresholdH2SCollectInterval_lineedit", "90"}, {"thresholdSoilCollectInterval_lineedit", "1.5"},
                  {"thresholdTempContinueTime_lineedit", "5"}, {"thresholdTempLockTime_lineedit", "10"},
                  {"thresholdDistanceLockTime_lineedit", "10"}};
    // 9999 in either field blanks it rather than showing 999.9.
    QTest::newRow("9999 tenths: no limit")
        << "ZV610" << "PT100" << "1" << Fields()
        << Fields{{"threshold.mode", "4"}, {"threshold.greater", "9999"}, {"threshold.less", "9999"}}
        << Fields{{"thresholdTempGrater_lineedit", ""}, {"thresholdTempLess_lineedit", ""}};
    // One greater value of 150 and one less value of 1500 are read through each row's divisor: 2
    // for humidity and soil (75), 10 for PAR and H2S (15), 1000 for distance (1.5), 100 for liquid
    // (1.5) and 1 for CO2, conductivity and illumination.
    QTest::newRow("factors of the rows")
        << "ZV620" << "" << "1" << Fields()
        << Fields{{"threshold.mode", "4"}, {"threshold.greater", "150"}, {"threshold.less", "1500"}}
        << Fields{{"thresholdHumiGrater_lineedit", "75"}, {"thresholdSoilGrater_lineedit", "75"},
                  {"thresholdDistanceLess_lineedit", "1.5"}, {"thresholdLiquidGrater_lineedit", "1.5"},
                  {"thresholdPARGrater_lineedit", "15"}, {"thresholdH2SGrater_lineedit", "15"},
                  {"thresholdCo2Grater_lineedit", "150"}, {"thresholdConductivityLess_lineedit", "1500"},
                  {"thresholdIlluminationGrater_lineedit", "150"}};
    // 250 / 100 = 2.5.
    QTest::newRow("liquid level in hundredths")
        << "ZV620" << "" << "1" << Fields() << Fields{{"threshold.mode", "4"}, {"threshold.greater", "250"}}
        << Fields{{"thresholdLiquidGrater_lineedit", "2.5"}};
    // The single abnormal value 12 becomes 120, 600, 12, 1.2 and 120 in the per-row maximum
    // labels. Range 55 fills the spin boxes as 55 and the distance set value as 5.5.
    QTest::newRow("abnormal-value rows")
        << "ZV620" << "" << "1" << Fields()
        << Fields{{"abnormal.enable", "1"}, {"abnormal.value", "12"}, {"abnormal.range", "55"}}
        << Fields{{"calibrationSettingTempAbnormalMax_label", "120"}, {"calibrationSettingSoilAbnormalMax_label", "600"},
                  {"calibrationSettingLiquidAbnormalMax_label", "12"},
                  {"calibrationSettingDistanceAbnormalMax_label", "1.2"},
                  {"calibrationSettingPARAbnormalMax_label", "120"}, {"calibrationSettingTempAbnormalValue_sb", "55"},
                  {"calibrationSettingDistanceAbnormalValue_sb", "55"},
                  {"calibrationSettingDistanceAbnormalSetValue_lineedit", "5.5"},
                  {"calibrationSettingDistanceAbnormalFinnalValue_lineedit", "66"},
                  {"calibrationSettingPARAbnormal_cb", "ticked"},
                  {"calibrationSettingPARAbnormalData_frame", "shown"}};
    // Here calibrationCo2.alarmEnable and calibrationTVOC.alarmEnable carry the levels (1500,
    // 600), and alarmValue carries the tick state. Humidity greater 77 halves to 38.5, and both
    // abnormal frames are hidden for this model.
    QTest::newRow("JH832: CO2 and TVOC from the alarm levels")
        << "JH832" << "JH832" << "1" << Fields()
        << Fields{{"threshold.mode", "4"}, {"threshold.enable", "1"}, {"threshold.greater", "77"},
                  {"calibrationCo2.alarmEnable", "1500"}, {"calibrationCo2.alarmValue", "1"},
                  {"calibrationTVOC.alarmEnable", "600"}, {"calibrationTVOC.alarmValue", "0"},
                  {"dataCollectionTemp", "1"}, {"dataCollectionCo2", "1"}}
        << Fields{{"thresholdCo2Grater_lineedit", "1500"}, {"thresholdSettingCo2_cb", "ticked"},
                  {"thresholdSettingCo2Data_frame", "shown"}, {"thresholdTVOCGrater_lineedit", "600"},
                  {"thresholdSettingTVOC_cb", "unticked"}, {"thresholdSettingTVOCData_frame", "hidden"},
                  {"thresholdHumiGrater_lineedit", "38.5"},
                  {"calibrationSettingTempAbnormal_frame", "hidden"},
                  {"calibrationSettingSoilAbnormal_frame", "hidden"}};
    // The preset "keep" must survive, showing the TVOC field is not written outside JH832, and CO2
    // shows the threshold 77 instead of 1500.
    QTest::newRow("other models: CO2 from the threshold, TVOC untouched")
        << "ZV620" << "CO2" << "1" << Fields{{"thresholdTVOCGrater_lineedit", "keep"}}
        << Fields{{"threshold.mode", "4"}, {"threshold.greater", "77"}, {"calibrationCo2.alarmEnable", "1500"}}
        << Fields{{"thresholdCo2Grater_lineedit", "77"}, {"thresholdTVOCGrater_lineedit", "keep"}};
    // An empty record is enough: the sub-type alone hides the two frames.
    QTest::newRow("RQ27 probe hides temperature and soil abnormal rows")
        << "ZV620" << "RQ27" << "1" << Fields() << Fields()
        << Fields{{"calibrationSettingTempAbnormal_frame", "hidden"},
                  {"calibrationSettingSoilAbnormal_frame", "hidden"}};
    // Seeds readings on the main form. The not-collected temperature label becomes "Disabled" and
    // disabled, while the collected CO2 label keeps its text.
    QTest::newRow("power on, temperature not collected")
        << "JH832" << "JH832" << "1" << Fields{{"main:temperature_label", "22.5"}, {"main:co2_label", "400 ppm"}}
        << Fields{{"dataCollectionTemp", "0"}, {"dataCollectionCo2", "1"}}
        << Fields{{"main:temperature_label", "Disabled (disabled)"}, {"main:co2_label", "400 ppm"},
                  {"dataCollectionTemp_cb", "unticked"}, {"dataCollectionCo2_cb", "ticked"}};
    // With power "0" the text "-" is kept, but the label is still disabled.
    QTest::newRow("power off keeps the readings")
        << "JH832" << "JH832" << "0" << Fields{{"main:temperature_label", "-"}}
        << Fields{{"dataCollectionTemp", "0"}} << Fields{{"main:temperature_label", "- (disabled)"}};
    // 25 - 1.5 = 23.5 and 48 - 3 = 45. value2 is not shown in Celsius, and the illumination row,
    // absent from the record, stays unticked.
    QTest::newRow("calibration rows: raw is final minus offset")
        << "ZV620" << "" << "1"
        << Fields{{"calibrationSettingTempFV_label", "25"}, {"calibrationSettingHumiFV_label", "48"}}
        << Fields{{"calibrationTemp.enable", "1"}, {"calibrationTemp.value", "1.5"},
                  {"calibrationTemp.value2", "2.7"}, {"calibrationHumi.enable", "1"},
                  {"calibrationHumi.value", "3"}}
        << Fields{{"calibrationSettingTemp_cb", "ticked"}, {"calibrationSettingTempData_frame", "shown"},
                  {"calibrationSettingTemp_lineedit", "1.5"}, {"calibrationSettingTempCRV_label", "23.5"},
                  {"calibrationSettingTempFV_label", "25"}, {"calibrationSettingHumiCRV_label", "45"},
                  {"calibrationSettingHumiFV_label", "48"}, {"calibrationSettingIllumi_cb", "unticked"},
                  {"calibrationSettingIllumiData_frame", "hidden"}};
    // pressureUint 1 selects index 1 and divides by 100: 500 becomes 5 and 50 becomes 0.5, with
    // the unit label "Bar".
    QTest::newRow("pressure loaded in Bar")
        << "ZV620" << "" << "1" << Fields()
        << Fields{{"pressureUint", "1"}, {"threshold.mode", "4"}, {"threshold.greater", "500"},
                  {"threshold.less", "50"}, {"calibrationPressure.value", "0"}}
        << Fields{{"pressureUnit_cbx", "1"}, {"thresholdPressureGrater_lineedit", "5"},
                  {"thresholdPressureLess_lineedit", "0.5"}, {"label_321", "Bar"}};
    // With tempUint 1, greater2 and less2 are used instead of greater (860 becomes 86, 500 becomes
    // 50). The seeded 25 becomes 25 × 9/5 + 32 = 77, the raw value is 77 - 2.7 = 74.3, and the
    // offset field shows value2.
    QTest::newRow("temperature loaded in Fahrenheit")
        << "ZV610" << "PT100" << "1" << Fields{{"calibrationSettingTempFV_label", "25"}}
        << Fields{{"tempUint", "1"}, {"threshold.mode", "4"}, {"threshold.greater", "300"},
                  {"threshold.greater2", "860"}, {"threshold.less2", "500"}, {"calibrationTemp.value", "1.5"},
                  {"calibrationTemp.value2", "2.7"}}
        << Fields{{"loraTempUnit_cbx", "1"}, {"thresholdTempGrater_lineedit", "86"},
                  {"thresholdTempLess_lineedit", "50"}, {"thresholdTemGraterUnit_label", deg + "F"},
                  {"calibrationSettingTempFV_label", "77"}, {"calibrationSettingTempCRV_label", "74.3"},
                  {"calibrationSettingTemp_lineedit", "2.7"}};
    // tempCalibration -15 shows as -1.5 while humiCalibration 3 stays 3; threshold greater 250
    // gives 25.
    QTest::newRow("Y6 branch")
        << "KQ23Y6" << "KQ23Y6-A02" << "1" << Fields()
        << Fields{{"autoReport", "1"}, {"allowCalibration", "1"}, {"tempCalibration", "-15"},
                  {"humiCalibration", "3"}, {"threshold.mode", "4"}, {"threshold.greater", "250"},
                  {"dataCollectionHumi", "1"}}
        << Fields{{"intelligentReport_cb", "ticked"}, {"loraAllowCalibration_cb", "ticked"},
                  {"loraTempCalibration_frame", "shown"}, {"loraHumiCalibration_frame", "shown"},
                  {"loraTempCaliVal_lineedit", "-1.5"}, {"loraHumiCaliVal_lineedit", "3"},
                  {"thresholdTempGrater_lineedit", "25"}};
    // The product contains both model strings, and the row expects the Y6 handling to apply, so
    // solenoidWiringSwitch "1" leaves its box unticked.
    QTest::newRow("Y6 before VO741")
        << "KQ23Y6-VO741" << "" << "1" << Fields() << Fields{{"autoReport", "1"}, {"solenoidWiringSwitch", "1"}}
        << Fields{{"intelligentReport_cb", "ticked"}, {"solenoidWiringSwitch_cb", "unticked"}};
    // devicePowerSupply 3 selects index 1, and workingMode 0 selects class index 0, which shows
    // the response-time row.
    QTest::newRow("VO741 class A")
        << "VO741" << "" << "1" << Fields()
        << Fields{{"solenoidWiringSwitch", "1"}, {"dataReporting", "2"}, {"devicePowerSupply", "3"},
                  {"workingMode", "0"}, {"responseTime", "5"}}
        << Fields{{"solenoidWiringSwitch_cb", "ticked"}, {"dataReporting_cbx", "2"}, {"devicePowerSupply_cbx", "1"},
                  {"classType_cbx", "0"}, {"responseTime_frame", "shown"}, {"responseTime_lineedit", "5"}};
    // Supply 9 matches no entry, leaving no current index (-1); workingMode 2 selects class index
    // 1 and hides the response-time row.
    QTest::newRow("VU742 class C, unknown supply")
        << "VU742" << "" << "1" << Fields()
        << Fields{{"dataReporting", "0"}, {"devicePowerSupply", "9"}, {"workingMode", "2"}}
        << Fields{{"dataReporting_cbx", "0"}, {"devicePowerSupply_cbx", "-1"}, {"classType_cbx", "1"},
                  {"responseTime_frame", "hidden"}};
}

// Device identity is set before the record so the handler takes the right branch. Presets are
// written before it so rows can check values derived from earlier readings.
void tst_DeviceSettingLoad::load()
{
    QFETCH(QString, product);
    QFETCH(QString, subType);
    QFETCH(QString, power);
    QFETCH(Fields, preset);
    QFETCH(Fields, record);
    QFETCH(Fields, expected);
    device(product, subType, power);
    // Only labels and line edits can be seeded; any other name falls through both casts and is
    // skipped.
    for (auto it = preset.cbegin(); it != preset.cend(); ++it) {
        if (auto *label = qobject_cast<QLabel *>(named(it.key())))
            label->setText(it.value());
        else if (auto *edit = qobject_cast<QLineEdit *>(named(it.key())))
            edit->setText(it.value());
    }
    GET_DEVICE_SETTING_INFO settings;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        QVERIFY2(setField(settings, it.key(), it.value()), qPrintable(it.key()));
    // Every expectation is read after this single call, so each row checks what one record leaves
    // on a fresh form.
    window->onRecvDeviceSettingStatus(settings);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QWidget *w = named(it.key());
        QVERIFY2(w, qPrintable(it.key()));
        // Prefixing the name on both sides makes a failure report which widget differed.
        QCOMPARE(it.key() + "=" + state(w), it.key() + "=" + it.value());
    }
}

// After a load, the window holds the retry pair and the record's calibration and threshold strings
// as received in its value maps, e.g. "-4" and "500" rather than scaled values.
void tst_DeviceSettingLoad::keepsRetryValues()
{
    device("ZV620", "");
    GET_DEVICE_SETTING_INFO settings;
    settings.abnormal.retryCount = "3";
    settings.abnormal.retryInterval = "9";
    settings.calibrationTemp.value = "1.5";
    settings.calibrationTemp.value2 = "2.7";
    settings.calibrationPressure.value = "-4";
    settings.threshold.mode = "4";
    settings.threshold.greater = "500";
    window->onRecvDeviceSettingStatus(settings);
    QCOMPARE(window->abnormalRetryCount, QStringLiteral("3"));
    QCOMPARE(window->abnormalRetryInterval, QStringLiteral("9"));
    QCOMPARE(window->temperatureValues.value("calibrationC").toDouble(), 1.5);
    QCOMPARE(window->temperatureValues.value("calibrationF").toDouble(), 2.7);
    QCOMPARE(window->pressureValues.value("calibration").toString(), QStringLiteral("-4"));
    QCOMPARE(window->pressureValues.value("thresholdGrater").toString(), QStringLiteral("500"));
}

// Pairs the link flag with the stacked page current before and after the record; the row names
// call page 1 the status page and page 4 the settings page.
void tst_DeviceSettingLoad::page_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("before the first status record") << false << 2 << 2;
    QTest::newRow("another page: the status page") << true << 2 << 1;
    QTest::newRow("the settings page stays") << true << 4 << 4;
}

void tst_DeviceSettingLoad::page()
{
    QFETCH(bool, linked);
    QFETCH(int, before);
    QFETCH(int, after);
    device("ZV620", "");
    window->deviceInfo.linkFlag = linked;
    window->ui->stackedWidget->setCurrentIndex(before);
    // The waiting window is made visible first, so the last check shows the handler hides it in
    // every row, the unlinked one included.
    window->onWaitingVisible(true);
    // A default record suffices, since only the page switch and the waiting window are checked.
    window->onRecvDeviceSettingStatus(GET_DEVICE_SETTING_INFO());
    QCOMPARE(window->ui->stackedWidget->currentIndex(), after);
    QVERIFY(!window->waitingWnd->isVisible());
}

void tst_DeviceSettingLoad::nextDeviceStartsFromTheFormAsBuilt()
{
    // Captured from the freshly built form before any record, as the reference resetDeviceLayout
    // must return to.
    const QString builtOver = ds()->thresholdHumiGrater_lineedit->text();
    const bool builtTicked = ds()->thresholdSettingHumi_cb->isChecked();
    const bool builtFrameHidden = ds()->thresholdSettingHumiData_frame->isHidden();
    const int builtUnit = ds()->pressureUnit_cbx->currentIndex();
    device("ZV620", "");
    GET_DEVICE_SETTING_INFO settings;
    settings.threshold.mode = "4";
    settings.threshold.enable = "1";
    settings.threshold.greater = "150";
    settings.pressureUint = "2";
    settings.abnormal.retryCount = "3";
    settings.calibrationTemp.value = "1.5";
    window->onRecvDeviceSettingStatus(settings);
    // Confirms the record was applied (150 / 2 = 75), so the later equalities show a real restore
    // and not an untouched form.
    QCOMPARE(ds()->thresholdHumiGrater_lineedit->text(), QStringLiteral("75"));

    // The next device is a valve controller: its branch does not touch the threshold rows.
    window->resetDeviceLayout();
    QCOMPARE(ds()->thresholdHumiGrater_lineedit->text(), builtOver);
    QCOMPARE(ds()->thresholdSettingHumi_cb->isChecked(), builtTicked);
    QCOMPARE(ds()->thresholdSettingHumiData_frame->isHidden(), builtFrameHidden);
    QCOMPARE(ds()->pressureUnit_cbx->currentIndex(), builtUnit);
    // The value maps and retry strings filled by the load must be emptied as well.
    QVERIFY(window->temperatureValues.isEmpty());
    QVERIFY(window->pressureValues.isEmpty());
    QVERIFY(window->abnormalRetryCount.isEmpty());
    QVERIFY(window->abnormalRetryInterval.isEmpty());
}

// QTEST_MAIN supplies main(); the moc output included below is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(tst_DeviceSettingLoad)
#include "tst_device_setting_load.moc"
