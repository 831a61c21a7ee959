/*
 * Checks the layout that sensorLayoutFor builds from a SensorLayoutInput: the model tag it
 * matches, which named form objects it shows or hides, caption texts, screen modes, alarm status
 * text and colour, and the split between cellular and LoRaWAN rows. Each data-driven slot builds
 * its input with the helper below, overrides single fields for the case at hand, and calls
 * sensorLayoutFor once per row or per edition. shows(o) tests that an object ends up visible,
 * while touches(o) is used for objects the layout hides as well as shows. A model text that
 * matches no tag must yield an empty layout whatever flags are set.
 */
#include <QtTest>

#include "status/SensorLayout.h"

namespace {

// Builds a baseline input. The same version goes into both swver and cachedSwver, OEM "0000" and
// power "1" are the defaults, and later tests override oemVersion, powerState, the sensor values
// and the edition flags.
SensorLayoutInput input(const QString &model, const QString &sw = QString())
{
    SensorLayoutInput in;
    in.modelText = model;
    in.swver = sw;
    in.cachedSwver = sw;
    in.oemVersion = "0000";
    in.powerState = "1";
    return in;
}

} // namespace

class tst_SensorLayout : public QObject
{
    Q_OBJECT
private slots:
    void tagOrder_data();
    void tagOrder();
    void visibleRows_data();
    void visibleRows();
    void distanceAbnormalFrame_data();
    void distanceAbnormalFrame();
    void gasCaption_data();
    void gasCaption();
    void ambienceRules_data();
    void ambienceRules();
    void alarmStatus_data();
    void alarmStatus();
    void cellularEdition_data();
    void cellularEdition();
    void nfcLinkPassword_data();
    void nfcLinkPassword();
    void unknownModel();
};

// When a model text holds several tags, the tag that wins comes from a fixed priority, not from
// its position in the text. "ZV-CO2-PAR" gives PAR although CO2 comes first, and "JH832-JV8-YT"
// gives JV8. Matching is case-sensitive, so "zv-co2" matches nothing and yields an empty tag.
void tst_SensorLayout::tagOrder_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("tag");
    QTest::newRow("CO2 and H2S") << "ZV-CO2-H2S" << "CO2";
    QTest::newRow("PAR and CO2") << "ZV-CO2-PAR" << "PAR";
    QTest::newRow("JV8 first") << "JH832-JV8-YT" << "JV8";
    QTest::newRow("CO alone") << "ZV-CO" << "CO";
    QTest::newRow("JH832") << "JH832" << "JH832";
    QTest::newRow("Y6") << "KQ23Y6" << "Y6";
    QTest::newRow("case-sensitive") << "zv-co2" << "";
    // Listed in the order the rows above imply: JV8 ahead of JH832 and YT, PAR ahead of CO2, CO2
    // ahead of CO and H2S. Each tag alone inside "ZV-<tag>-1" must match itself, so "ZV-CO2-1"
    // gives CO2 rather than CO.
    const QStringList tags{"JV8", "RQ27", "KHR", "DMQ", "PAR", "CO2", "CO", "H2S", "NH3", "BNV31", "WKPD",
                           "PM25", "PT100", "WZN", "XB", "JH830", "JH832", "Y6", "GX", "PNR", "VKE", "HQB",
                           "FJT", "YT"};
    for (const QString &t : tags)
        QTest::newRow(qPrintable("tag " + t)) << "ZV-" + t + "-1" << t;
}

void tst_SensorLayout::tagOrder()
{
    QFETCH(QString, model);
    QFETCH(QString, tag);
    QCOMPARE(sensorLayoutFor(input(model)).tag, tag);
}

// Each row names objects that must be visible and objects that must be hidden for one sensor
// family.
void tst_SensorLayout::visibleRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // LoRa setting rows that most single-sensor families hide. Conductivity and the alarm sensors
    // use their own hidden lists instead.
    const QStringList endingL{"loraChannel_frame", "loraDatarate_frame", "loraRx2dr_frame", "loraRs232Port_frame",
                              "networkId_frame", "loraAlarmConfirm_frame", "loraWorkingMode_frame",
                              "loraTimeValue_frame"};
    QTest::newRow("soil") << "ZV-JV8" << QStringList{"channelMask_frame", "soilMoisture_frame",
                                                     "calibrationSettingSoil_frame", "thresholdSettingSoil_frame",
                                                     "loraReportingInterval_frame", "datarate_frame"}
                          << endingL;
    QTest::newRow("liquid") << "ZV-DMQ" << QStringList{"waterLevel_frame", "calibrationSettingLiquid_frame",
                                                       "thresholdSettingLiquid_frame", "loraReportingInterval_frame"}
                            << endingL;
    QTest::newRow("PM25") << "ZV-PM25" << QStringList{"channelMask_frame", "loraReportingInterval_frame",
                                                      "datarate_frame"}
                          << endingL;
    QTest::newRow("CO2") << "ZV-CO2" << QStringList{"co2_frame", "temperature_frame", "humidity_frame",
                                                    "barometric_frame", "dataCollectionCo2_frame",
                                                    "calibrationSettingBarometric_frame", "thresholdSettingCo2_frame"}
                         << (QStringList{"calibrationSettingTempAbnormal_frame"} + endingL);
    QTest::newRow("conductivity") << "ZV-WKPD" << QStringList{"conductivity_frame", "dataCollectionConductivity_frame",
                                                              "thresholdSettingConductivity_frame"}
                                  << QStringList{"calibrationSettingTempAbnormal_frame"};
    QTest::newRow("PT100") << "ZV-PT100" << QStringList{"temperature_frame", "loraTempUnit_frame",
                                                        "thresholdSettingTemp_frame", "loraReportingInterval_frame"}
                           << endingL;
    QTest::newRow("light") << "ZV-WZN" << QStringList{"luminance_frame", "thresholdSettingIllumination_frame"}
                           << endingL;
    QTest::newRow("pressure") << "ZV-XB" << QStringList{"pressure_frame", "pressureUnit_frame"} << endingL;
    // Y6 and the alarm sensors hide the whole LoRaWAN set H, datarate included.
    QTest::newRow("Y6") << "ZV-Y6" << QStringList{"temperature_frame", "humidity_frame", "txPower_frame",
                                                  "devEui_frame", "lorawan_frame", "channelMask_frame"}
                        << (QStringList{"datarate_frame", "calibrationSettingTempAbnormal_frame", "imei_frame"} + endingL);
    // The drop sensor swaps the calibration and threshold group boxes for alarm settings.
    QTest::newRow("drop") << "ZV-YT" << QStringList{"sensorStatus_frame", "alarmSetting_gb",
                                                    "alarmSettingInvasion_frame", "txPower_frame"}
                          << QStringList{"calibrationSetting_gb", "thresholdSetting_gb", "datarate_frame"};
    QTest::newRow("leak") << "ZV-PNR" << QStringList{"alarmSettingLeakage_frame", "sensorStatus_frame"}
                          << QStringList{"datarate_frame", "alarmSettingInvasion_frame"};
}

// Every row runs with version "2.30", so version-dependent rows are settled before the lists are
// checked.
void tst_SensorLayout::visibleRows()
{
    QFETCH(QString, model);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    const SensorLayout l = sensorLayoutFor(input(model, "2.30"));
    for (const QString &o : shown)
        QVERIFY2(l.shows(o), qPrintable(o));
    for (const QString &o : hidden) {
        QVERIFY2(!l.shows(o), qPrintable(o));
        // A hidden object must also be touched, meaning the layout hides it explicitly rather than
        // leaving it alone. alarmSettingInvasion_frame is exempt, because the leak row only needs
        // it not to be shown.
        if (o != "alarmSettingInvasion_frame")
            QVERIFY2(l.touches(o), qPrintable(o));
    }
}

// The KHR distance frame switches at version 02.21. "2.3" also counts as newer, so the version is
// compared as a decimal number (2.30 > 2.21), not field by field. An empty or non-numeric version
// falls back to the older frame.
void tst_SensorLayout::distanceAbnormalFrame_data()
{
    QTest::addColumn<QString>("sw");
    QTest::addColumn<bool>("second");
    QTest::newRow("02.21") << "02.21" << true;
    QTest::newRow("2.3") << "2.3" << true;
    QTest::newRow("02.20") << "02.20" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("text") << "abc" << false;
}

void tst_SensorLayout::distanceAbnormalFrame()
{
    QFETCH(QString, sw);
    QFETCH(bool, second);
    // Exactly one of the two abnormal-value frames is visible, and KHR always shows the distance
    // level but never the working mode row.
    const SensorLayout l = sensorLayoutFor(input("ZV-KHR", sw));
    QCOMPARE(l.shows("calibrationSettingDistanceAbnormalSetValue2_frame"), second);
    QCOMPARE(l.shows("calibrationSettingDistanceAbnormalSetValue_frame"), !second);
    QVERIFY(l.shows("distanceLevel_frame"));
    QVERIFY(!l.shows("loraWorkingMode_frame"));
}

// CO, H2S and NH3 share the h2s frame, and only the gas name in its captions changes.
void tst_SensorLayout::gasCaption_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("gas");
    QTest::newRow("CO") << "ZV-CO" << "CO";
    QTest::newRow("H2S") << "ZV-H2S" << "H2S";
    QTest::newRow("NH3") << "ZV-NH3" << "NH3";
}

void tst_SensorLayout::gasCaption()
{
    QFETCH(QString, model);
    QFETCH(QString, gas);
    const SensorLayout l = sensorLayoutFor(input(model));
    QVERIFY(l.shows("h2s_frame"));
    // Exactly three caption texts, in order: the main-form label with a trailing colon, the
    // calibration caption, and the threshold caption on the device setting form.
    QCOMPARE(l.texts.size(), 3);
    QCOMPARE(l.texts.at(0).object, QString("h2sName_label"));
    QCOMPARE(l.texts.at(0).text, gas + ":");
    QCOMPARE(l.texts.at(0).form, SensorLayout::MainForm);
    QCOMPARE(l.texts.at(1).object, QString("calibrationSettingH2SName_lable"));
    QCOMPARE(l.texts.at(1).text, gas);
    QCOMPARE(l.texts.at(2).object, QString("thresholdSettingH2SName_lable"));
    QCOMPARE(l.texts.at(2).form, SensorLayout::DeviceSettingForm);
}

// JH830 rows straddle the version limits. Screen modes appear from 01.15 (not at 01.14). The
// device status rows are off at both 01.14 and 01.15 unless the OEM version is "0001", and on at
// 02.05. An empty mode2 means the screen modes are not set.
void tst_SensorLayout::ambienceRules_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("sw");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<bool>("devStatus");
    QTest::addColumn<QString>("mode2");   // empty: the screen modes stay as they are
    QTest::newRow("JH830 02.05") << "JH830" << "02.05" << "0000" << true << "Mode2(display Temp,RH,Lum)";
    QTest::newRow("JH830 01.14") << "JH830" << "01.14" << "0000" << false << "";
    QTest::newRow("JH830 01.14 edition 1") << "JH830" << "01.14" << "0001" << true << "";
    QTest::newRow("JH830 01.15") << "JH830" << "01.15" << "0000" << false << "Mode2(display Temp,RH,Lum)";
    QTest::newRow("JH832 2.0") << "JH832" << "2.0" << "0000" << true << "Mode2(display CO2,Temp,RH,TVOC,Lum)";
}

// The read-status button is hidden whenever the device status rows appear and is never shown.
void tst_SensorLayout::ambienceRules()
{
    QFETCH(QString, model);
    QFETCH(QString, sw);
    QFETCH(QString, oem);
    QFETCH(bool, devStatus);
    QFETCH(QString, mode2);
    SensorLayoutInput in = input(model, sw);
    in.oemVersion = oem;
    const SensorLayout l = sensorLayoutFor(in);
    QCOMPARE(l.shows("nfcDevStatus_frame"), devStatus);
    QCOMPARE(l.shows("nfcStatus_frame"), devStatus);
    QCOMPARE(l.touches("nfcReadStatus_btn"), devStatus);
    QVERIFY(!l.shows("nfcReadStatus_btn"));
    QCOMPARE(l.setsScreenModes, !mode2.isEmpty());
    QCOMPARE(l.shows("screenDisplayMode_frame"), !mode2.isEmpty());
    // Three screen modes whose data runs 1 to 3. Only the middle entry's text depends on the
    // model.
    if (!mode2.isEmpty()) {
        QCOMPARE(l.screenModes.size(), 3);
        QCOMPARE(l.screenModes.at(1).text, mode2);
        QCOMPARE(l.screenModes.at(0).data, 1);
        QCOMPARE(l.screenModes.at(2).data, 3);
    }
    // JH832 always shows the auto-sleep row; JH830 only with the screen modes.
    QCOMPARE(l.shows("screenAutoSleep_frame"), model == "JH832" || !mode2.isEmpty());
}

// Power "0" replaces the text with "-" while the red flag still follows the state. A leak state of
// "error" counts as an alarm. Power "01" counts as on, and contact state "2" reads as open.
void tst_SensorLayout::alarmStatus_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    QTest::newRow("leak quiet") << "ZV-PNR" << "1" << "0" << "No leak" << false;
    QTest::newRow("leak") << "ZV-VKE" << "1" << "1" << "Leaking detected" << true;
    QTest::newRow("leak invalid") << "ZV-HQB" << "1" << "error" << "Leaking detected" << true;
    QTest::newRow("leak off") << "ZV-PNR" << "0" << "1" << "-" << true;
    QTest::newRow("leak off quiet") << "ZV-PNR" << "0" << "0" << "-" << false;
    QTest::newRow("contact closed") << "ZV-FJT" << "1" << "0" << "Close" << false;
    QTest::newRow("contact open") << "ZV-FJT" << "01" << "2" << "Open" << true;
    QTest::newRow("drop normal") << "ZV-YT" << "1" << "0" << "Normal" << false;
    QTest::newRow("drop") << "ZV-YT" << "1" << "1" << "Drop" << true;
}

void tst_SensorLayout::alarmStatus()
{
    QFETCH(QString, model);
    QFETCH(QString, power);
    QFETCH(QString, state);
    QFETCH(QString, text);
    QFETCH(bool, red);
    SensorLayoutInput in = input(model);
    in.powerState = power;
    // The leak state is read from one member, contact and drop from the other.
    const bool leak = model.contains("PNR") || model.contains("VKE") || model.contains("HQB");
    (leak ? in.sensorValue9 : in.sensorValue10) = state;
    (leak ? in.sensorValue10 : in.sensorValue9) = "7";
    const SensorLayout l = sensorLayoutFor(in);
    // Every alarm model must set a status text, including when powered off.
    QVERIFY(l.hasStatusText);
    QCOMPARE(l.statusText, text);
    QCOMPARE(l.statusRed, red);
}

// Models that come in both a cellular and a LoRaWAN edition.
void tst_SensorLayout::cellularEdition_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("Y6") << "ZV-Y6";
    QTest::newRow("GX") << "ZV-GX";
    QTest::newRow("leak") << "ZV-PNR";
    QTest::newRow("contact") << "ZV-FJT";
    QTest::newRow("drop") << "ZV-YT";
}

void tst_SensorLayout::cellularEdition()
{
    QFETCH(QString, model);
    const QStringList cellular{"imei_frame", "imsi_frame", "iccid_frame", "networkStatus_frame",
                               "signalStrength_frame", "registerTime_frame", "applicationMode_frame", "adcTip_16",
                               "cellularSetting_gb"};
    const QStringList lora{"devEui_frame", "frame_47", "frame_48", "channelMask_frame", "frame_54", "frame_55",
                           "lorawan_frame"};
    // Both editions are built for each model. With isV38vhEdition every cellular row shows and
    // every LoRa row is hidden, and without it the reverse holds.
    for (bool v : {false, true}) {
        SensorLayoutInput in = input(model);
        in.isV38vhEdition = v;
        const SensorLayout l = sensorLayoutFor(in);
        for (const QString &o : cellular)
            QVERIFY2(l.shows(o) == v, qPrintable(o));
        for (const QString &o : lora)
            QVERIFY2(l.shows(o) == !v, qPrintable(o));
    }
}

// One model from each family, including the JH830 and JH832 texts that carry no "ZV-" prefix.
void tst_SensorLayout::nfcLinkPassword_data()
{
    QTest::addColumn<QString>("model");
    for (const char *m : {"ZV-JV8", "ZV-KHR", "ZV-CO2", "ZV-CO", "ZV-PM25", "ZV-XB", "JH830", "JH832", "ZV-Y6",
                          "ZV-PNR", "ZV-FJT", "ZV-YT"})
        QTest::newRow(m) << QString(m);
}

// The password frame is left alone without an NFC link. With isNfcLink set it is hidden, never
// shown, and every step that names it targets the device setting form.
void tst_SensorLayout::nfcLinkPassword()
{
    QFETCH(QString, model);
    SensorLayoutInput in = input(model);
    QVERIFY(!sensorLayoutFor(in).touches("channelChangePwd_frame_2"));
    in.isNfcLink = true;
    const SensorLayout l = sensorLayoutFor(in);
    QVERIFY(l.touches("channelChangePwd_frame_2"));
    QVERIFY(!l.shows("channelChangePwd_frame_2"));
    for (const SensorLayout::Visibility &v : l.steps)
        if (v.object == "channelChangePwd_frame_2")
            QCOMPARE(v.form, SensorLayout::DeviceSettingForm);
}

// "ZV610" matches no tag, so even with both flags set that add steps for known models, the layout
// has no tag, steps, texts, status text or screen modes.
void tst_SensorLayout::unknownModel()
{
    SensorLayoutInput in = input("ZV610");
    in.isNfcLink = true;
    in.isV38vhEdition = true;
    const SensorLayout l = sensorLayoutFor(in);
    QVERIFY(l.tag.isEmpty());
    QVERIFY(l.steps.isEmpty());
    QVERIFY(l.texts.isEmpty());
    QVERIFY(!l.hasStatusText);
    QVERIFY(!l.setsScreenModes);
}

QTEST_GUILESS_MAIN(tst_SensorLayout)
#include "tst_sensor_layout.moc"
