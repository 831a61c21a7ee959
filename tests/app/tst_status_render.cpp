/*
 * Checks how the zelkTool window turns one device status record into the texts, style sheets,
 * visibility and flags of its Status page and device-setting page. Each slot builds a
 * GET_DEVICE_INFO with sensorRecord or controllerRecord and hands it to receiveNFCStatus,
 * renderControllerStatus or renderValveRows. It then reads the results back by object name through
 * the helpers below. Data-driven slots pair a _data function, which defines named rows, with a
 * slot that fetches those columns. A QSignalSpy on accessDevice records which device requests a
 * rendering emits, and replaceFamilyPrefixes is driven directly by preloading the model labels and
 * the device-type combo.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "ShownWindowTest.h"
#include "WidgetByName.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Style sheets are compared as whole strings, so GREEN and RED must match the window's style text
// character for character, spacing and quotes included.
const QString GREEN = "font-size:13px;font-family:\"Arial\";color: rgb(0, 100, 0);";
const QString RED = "font-size:13px;font-family:\"Arial\";color: rgb(255, 0, 0);";

// A widget of the device-setting form, inside the Device Settings page.
template <typename T = QWidget>
T *settingsWidget(QWidget *window, const QString &name)
{
    // The lookup starts at the deviceSetting_stackedWidgetPage widget rather than at the window,
    // and the name is then looked up under that page.
    return widget<T>(widget(window, "deviceSetting_stackedWidgetPage"), name);
}

QString labelText(QWidget *root, const QString &name)
{
    // Shorthand used by most checks: the label is found by name from the given root and only its
    // text is compared.
    return widget<QLabel>(root, name)->text();
}

// A sensor record with every reading set to a value of its own.
GET_DEVICE_INFO sensorRecord(const QString &productName, const QString &pn, const QString &powerState = "1")
{
    // The distinct values let a trace show which field feeds which label. For example, runStatus02
    // "-91" and runStatus01 "-7" appear as "-91/-7" in rssiSnr_label, so the order of the two is
    // checked too.
    GET_DEVICE_INFO r;
    r.linkFlag = true;
    r.productName = productName;
    r.pn = pn;
    r.serialNumber = "SN42";
    r.devEui = "70b3d57ed00001a2";
    r.swver = "02.05";
    r.hwver = "1.0";
    // Defaults to "1" so that readings render; powerStates and sensorHeaderAndIdentities pass
    // other states.
    r.powerState = powerState;
    r.runStatus01 = "-7";
    r.runStatus02 = "-91";
    r.runStatus03 = "1";
    r.runStatus13 = "15";
    r.runStatus14 = "3";
    r.runStatusText = "87%";
    r.runStatusY6 = "00FF 0000";
    r.deviceTime2 = "2024-05-06 07:08:09";
    r.sensorValue1 = "21.5";
    r.sensorValue2 = "40.2";
    r.sensorValue5 = "3";
    r.sensorValue6 = "120";
    r.sensorValue7 = "415";
    r.sensorValue8 = "230";
    r.sensorValue9 = "0";
    r.sensorValue10 = "1";
    r.sensorValue11 = "101.3";
    r.sensorValue12 = "12";
    r.sensorValue13 = "1013.2";
    r.sensorValue14 = "1.25";
    r.sensorValue15 = "3.50";
    r.sensorValue16 = "4";
    r.sensorValue17 = "800";
    r.sensorValue18 = "33.3";
    return r;
}

GET_DEVICE_INFO controllerRecord(const QString &productName, const QString &pn)
{
    // A record for the controller paths; its fields feed the cellular grid, the LoRaWAN list and
    // the calibration labels of the device-setting page.
    GET_DEVICE_INFO r;
    r.linkFlag = true;
    r.productName = productName;
    r.pn = pn;
    r.serialNumber = "SN0001";
    r.swver = "01.04";
    r.hwver = "1.1";
    // deviceTime feeds the localTimeValue labels, while deviceTime2 feeds nfcDeviceTime_label in
    // valveRows.
    r.deviceTime = "2024-01-01 00:00:05 Monday";
    r.deviceTime2 = "2024-01-02 00:00:00";
    r.signalValue = "2";
    // The surrounding spaces are deliberate: cellularController expects signalLevelValue_label to
    // show "20asu(-73dbm)" without them.
    r.signalValue2 = "  20asu(-73dbm) ";
    r.inputStatus = "Low/High";
    r.outputStatus = "High/Low";
    r.powerState = "1";
    r.runStatus01 = "-10";
    r.runStatus02 = "-85";
    r.runStatus03 = "1";
    r.runStatus04 = "3";
    // uplinkCounter_label shows this string unchanged in powerStates, so the counter is passed
    // through as text.
    r.runStatus13 = "4294967295";
    r.runStatus14 = "1234";
    r.sensorValue1 = "22.0";
    r.sensorValue2 = "45.0";
    // The raw value "2210" appears as "Current raw value:2210" in loraTempCaliCurrent_label.
    r.sensorValue3 = "2210";
    r.sensorValue4 = "4500";
    return r;
}

} // namespace

// The Status page as the status reception leaves it: controllers, sensors of every model tag,
// the power state's texts and styles.
class tst_StatusRender : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void powerStates_data();
    void powerStates();
    void sensorModels_data();
    void sensorModels();
    void sensorChangesModel();
    void sensorInvalidReading();
    void sensorHeaderAndIdentities();
    void sensorControllerGuard();
    void cellularController_data();
    void cellularController();
    void loraController_data();
    void loraController();
    void valveRows_data();
    void valveRows();
    void familyPrefixes_data();
    void familyPrefixes();
};

// QtTest calls init before each test function and each of its data rows, and calls cleanup after
// it, so every row works on the window openWindow provides.
void tst_StatusRender::init()
{
    openWindow();
}

void tst_StatusRender::cleanup()
{
    closeWindow();
}

void tst_StatusRender::powerStates_data()
{
    QTest::addColumn<bool>("sensor");
    QTest::addColumn<QString>("powerState");
    QTest::addColumn<bool>("powered");
    QTest::addColumn<QString>("powerButton");
    // Every power-state row is generated twice, once per kind, giving tags such as "controller 0"
    // and "sensor 2".
    for (bool sensor : {false, true}) {
        const char *kind = sensor ? "sensor" : "controller";
        // "0" and an empty state both count as unpowered and offer "Power On".
        QTest::newRow(qPrintable(QString("%1 0").arg(kind))) << sensor << "0" << false << "Power On";
        QTest::newRow(qPrintable(QString("%1 empty").arg(kind))) << sensor << "" << false << "Power On";
        QTest::newRow(qPrintable(QString("%1 1").arg(kind))) << sensor << "1" << true << "Power Off";
        // Only 1 counts as powered, yet anything but 0 offers to power off.
        QTest::newRow(qPrintable(QString("%1 2").arg(kind))) << sensor << "2" << false << "Power Off";
    }
}

void tst_StatusRender::powerStates()
{
    QFETCH(bool, sensor);
    QFETCH(QString, powerState);
    QFETCH(bool, powered);
    QFETCH(QString, powerButton);
    zelkTool *w = window.get();
    if (sensor) {
        // The controller branch sets hasLoraWan as well, so both kinds render onto the LoRaWAN
        // labels checked below.
        w->device.caps.hasLoraWan = true;
        w->receiveNFCStatus(sensorRecord("ZV610", "CO2-0001", powerState));
    } else {
        w->device.caps.hasLoraWan = true;
        GET_DEVICE_INFO r = controllerRecord("KQ2381", "A01-E000-0001");
        r.powerState = powerState;
        w->renderControllerStatus(r);
    }
    // When unpowered, the join status gets an empty style sheet while the device status turns RED;
    // the two labels are therefore checked separately.
    QCOMPARE(labelText(w, "joinStatus_label"), powered ? QString("Activate") : QString("-"));
    QCOMPARE(widget(w, "joinStatus_label")->styleSheet(), powered ? GREEN : QString());
    QCOMPARE(labelText(w, "nfcDevStatus_label"), powered ? QString("On") : QString("Off"));
    QCOMPARE(widget(w, "nfcDevStatus_label")->styleSheet(), powered ? GREEN : RED);
    QCOMPARE(widget<QPushButton>(w, "nfcStatusPower_btn")->text(), powerButton);
    // The flag must agree with the button text. In the "2" row, for example, the button reads
    // "Power Off", so the flag is false even though the device does not count as powered.
    QCOMPARE(w->powerButtonTurnsOn, powerButton == "Power On");
    QCOMPARE(labelText(w, "rssiSnr_label"), powered ? QString(sensor ? "-91/-7" : "-85/-10") : QString("-"));
    QCOMPARE(labelText(w, "uplinkCounter_label"), powered ? QString(sensor ? "15" : "4294967295") : QString("-"));
    // Only the sensor path appends "°C"; the controller shows sensorValue1 "22.0" as given.
    QCOMPARE(labelText(w, "temperature_label"), powered ? QString(sensor ? "21.5°C" : "22.0") : QString("-"));
    if (sensor) {
        QCOMPARE(widget(w, "nfcDeviceTimeSync_btn")->isEnabled(), powered);
        QCOMPARE(labelText(w, "nfcDeviceTime_label"), powered ? QString("2024-05-06 07:08:09") : QString("-"));
        // Written whatever the power state: the device-setting page converts them.
        QCOMPARE(w->temperatureValues.value("valueC").toString(), QString("21.5"));
        QCOMPARE(w->pressureValues.value("value").toString(), QString("101.3"));
        // Unpowered, this calibration label is left empty rather than set to "-", so the expected
        // value is a null QString.
        QCOMPARE(settingsWidget<QLabel>(w, "calibrationSettingCo2FV_label")->text(),
                 powered ? QString("415") : QString());
    }
}

void tst_StatusRender::sensorModels_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    // style defaults to a null QString, which the slot treats as "don't check"; an empty literal
    // would instead be compared.
    auto row = [](const char *tag, const char *product, const char *pn, const char *frame, const char *label,
                  const QString &text, const QString &style = QString()) {
        QTest::newRow(tag) << product << pn << frame << label << text << style;
    };
    // productName and pn join into the model shown; for JH830, JH832 and ZV23Y6 the product name
    // selects the layout and pn is just "A1".
    row("JV8", "ZV610", "JV8-0001", "soilMoisture_frame", "soilMoisture_label", "33.3%");
    row("RQ27", "ZV610", "RQ27", "soilMoisture_frame", "soilMoisture_label", "33.3%");
    row("KHR", "ZV610", "KHR", "distanceLevel_frame", "distanceLevel_label", "3.50 m");
    row("DMQ", "ZV610", "DMQ", "waterLevel_frame", "waterLevel_label", "1.25 m");
    // Expected texts carry Unicode unit symbols, so this file must stay saved as UTF-8 for the
    // comparisons to hold.
    row("PAR", "ZV610", "PAR", "par_frame", "par_label", "800 μmol·m⁻²·s⁻¹");
    row("CO2", "ZV610", "CO2", "co2_frame", "co2_label", "415 ppm");
    row("CO", "ZV610", "CO", "h2s_frame", "h2s_label", "4 ppm");
    row("H2S", "ZV610", "H2S", "h2s_frame", "h2s_label", "4 ppm");
    row("NH3", "ZV610", "NH3", "h2s_frame", "h2s_label", "4 ppm");
    row("BNV31", "ZV610", "BNV31", "conductivity_frame", "conductivity_label", "230 us/cm");
    row("WKPD", "ZV610", "WKPD", "conductivity_frame", "conductivity_label", "230 us/cm");
    // The channel mask shows runStatusY6 verbatim, space included.
    row("PM25", "ZV610", "PM25", "channelMask_frame", "channelMask_label", "00FF 0000");
    row("PT100", "ZV610", "PT100", "temperature_frame", "temperature_label", "21.5°C");
    row("WZN", "ZV610", "WZN", "luminance_frame", "luminance_label", "120 lux");
    row("XB", "ZV610", "XB", "pressure_frame", "pressure_label", "101.3 kPa");
    row("JH830", "JH830", "A1", "activity_frame", "activity_label", "3");
    row("JH832", "JH832", "A1", "tvoc_frame", "tvoc_label", "12 ppb");
    // The same JH832 record is listed twice, under different tags, to check two of its frames.
    row("JH832 barometric", "JH832", "A1", "barometric_frame", "barometric_label", "1013.2 hPa");
    row("Y6", "ZV23Y6", "A1", "humidity_frame", "humidity_label", "40.2%");
    row("GX", "ZV610", "GX", "humidity_frame", "humidity_label", "40.2%");
    // The same readings give "No leak" in GREEN for PNR, VKE and HQB, but "Open" or "Drop" in RED
    // for FJT and YT, so wording and colour depend on the tag and not only on the values.
    row("PNR", "ZV610", "PNR", "sensorStatus_frame", "sensorStatus_label", "No leak", GREEN);
    row("VKE", "ZV610", "VKE", "sensorStatus_frame", "sensorStatus_label", "No leak", GREEN);
    row("HQB", "ZV610", "HQB", "sensorStatus_frame", "sensorStatus_label", "No leak", GREEN);
    row("FJT", "ZV610", "FJT", "sensorStatus_frame", "sensorStatus_label", "Open", RED);
    row("YT", "ZV610", "YT", "sensorStatus_frame", "sensorStatus_label", "Drop", RED);
}

void tst_StatusRender::sensorModels()
{
    QFETCH(QString, productName);
    QFETCH(QString, pn);
    QFETCH(QString, frame);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, style);
    zelkTool *w = window.get();
    // The spy is created before the record arrives so that the request emitted during rendering is
    // counted.
    QSignalSpy requests(w, &zelkTool::accessDevice);
    const GET_DEVICE_INFO record = sensorRecord(productName, pn);
    w->receiveNFCStatus(record);

    QCOMPARE(w->deviceInfo.subType, productName + "-" + pn);
    QCOMPARE(labelText(w, "modelValue_label_2"), productName + "-" + pn);
    // The frame name is the failure message, so a failing row names the frame that stayed hidden.
    QVERIFY2(!widget(w, frame)->isHidden(), qPrintable(frame));
    QCOMPARE(labelText(w, label), text);
    if (!style.isNull())
        QCOMPARE(widget(w, label)->styleSheet(), style);
    // Rows no sensor layout shows stay hidden.
    for (const char *other : {"frame_52", "frame_53", "loraAnalog1_frame", "value1Status_frame", "imei_frame"})
        QVERIFY2(widget(w, other)->isHidden(), other);
    // After rendering, the combo holds exactly one entry, the same productName-pn text as the
    // model label.
    QComboBox *deviceType = settingsWidget<QComboBox>(w, "loraDeviceType_cbx");
    QCOMPARE(deviceType->count(), 1);
    QCOMPARE(deviceType->itemText(0), productName + "-" + pn);
    QCOMPARE(requests.count(), 1);
    // The single request's arguments are the access type ACCESS_READ_DEVICE_SETTING and an empty
    // list.
    QCOMPARE(requests.at(0).at(0).toInt(), int(ACCESS_READ_DEVICE_SETTING));
    QCOMPARE(requests.at(0).at(1).toList(), QVariantList());
    // The sensor navigation shows these four entries and hides the four below.
    for (const char *entry : {"status_frame", "lorawan_frame", "deviceSettings_frame", "upgrade_frame"})
        QVERIFY2(!widget(w, entry)->isHidden(), entry);
    for (const char *entry : {"general_frame", "channel_frame", "setting_frame", "application_frame"})
        QVERIFY2(widget(w, entry)->isHidden(), entry);
}

void tst_StatusRender::sensorChangesModel()
{
    zelkTool *w = window.get();
    // Two records go to the same window in turn, to show that a new model hides the previous
    // model's frames instead of only showing its own.
    w->receiveNFCStatus(sensorRecord("ZV610", "CO2"));
    QVERIFY(!widget(w, "co2_frame")->isHidden());
    QVERIFY(!settingsWidget(w, "calibrationSettingCo2_frame")->isHidden());
    w->receiveNFCStatus(sensorRecord("ZV610", "WZN"));
    QVERIFY(widget(w, "co2_frame")->isHidden());
    // barometric_frame belongs to none of the models used here and must stay hidden across the
    // switch.
    QVERIFY(widget(w, "barometric_frame")->isHidden());
    QVERIFY(settingsWidget(w, "calibrationSettingCo2_frame")->isHidden());
    QVERIFY(!widget(w, "luminance_frame")->isHidden());
    QVERIFY(!settingsWidget(w, "calibrationSettingIllumi_frame")->isHidden());
    QCOMPARE(settingsWidget<QComboBox>(w, "loraDeviceType_cbx")->count(), 1);
    QCOMPARE(settingsWidget<QComboBox>(w, "loraDeviceType_cbx")->itemText(0), QString("ZV610-WZN"));
}

void tst_StatusRender::sensorInvalidReading()
{
    zelkTool *w = window.get();
    GET_DEVICE_INFO r = sensorRecord("ZV610", "H2S");
    // A non-numeric reading is still displayed with its unit appended, as "error ppm".
    r.sensorValue16 = "error";
    w->receiveNFCStatus(r);
    QCOMPARE(labelText(w, "h2s_label"), QString("error ppm"));
    QCOMPARE(labelText(w, "h2sName_label"), QString("H2S:"));
    // Only the calibration value fed by the bad reading is left empty; the temperature one still
    // shows "21.5".
    QCOMPARE(settingsWidget<QLabel>(w, "calibrationSettingH2SFV_label")->text(), QString());
    QCOMPARE(settingsWidget<QLabel>(w, "calibrationSettingTempFV_label")->text(), QString("21.5"));
}

void tst_StatusRender::sensorHeaderAndIdentities()
{
    zelkTool *w = window.get();
    // Traced: pn "0000-PT100-X7" yields subType "ZV610-PT100-X7" without the leading "0000-". The
    // model label then also drops pn2 "X7", which shows separately in pnValue_label_2.
    GET_DEVICE_INFO r = sensorRecord("ZV610", "0000-PT100-X7", "0");
    r.pn2 = "X7";
    r.imei = "861234567890123";
    r.signalValue = "2";
    w->device.oemVersion = "0001";
    w->receiveNFCStatus(r);
    QCOMPARE(w->deviceInfo.subType, QString("ZV610-PT100-X7"));
    QCOMPARE(labelText(w, "modelValue_label_2"), QString("ZV610-PT100"));
    QCOMPARE(labelText(w, "pnValue_label_2"), QString("X7"));
    QVERIFY(!widget(w, "pnStatus_frame")->isHidden());
    QCOMPARE(labelText(w, "serialNumberValue_label_2"), QString("SN42"));
    QCOMPARE(labelText(w, "devEUI_label"), QString("70b3d57ed00001a2"));
    QCOMPARE(labelText(w, "firmwareVer_label_2"), QString("02.05"));
    QCOMPARE(labelText(w, "hardVer_label_2"), QString("1.0"));
    QCOMPARE(labelText(w, "swver"), QString("02.05"));
    // Not powered: the cellular identities still show, readings do not.
    QCOMPARE(labelText(w, "imei_label"), QString("861234567890123"));
    // Readings show "-" while powerState is "0", unlike the identities above.
    QCOMPARE(labelText(w, "networkStatus_label"), QString("-"));
    QCOMPARE(labelText(w, "battery_label"), QString("-"));
    // The edition 0001 never shows the channel mask.
    QVERIFY(widget(w, "channelMask_frame")->isHidden());

    // A registration state out of range leaves the network status as it was.
    r.powerState = "1";
    // The same record is sent again, now powered, so signalValue "2" sets "Registered"; the later
    // "5" then shows the label left as it was.
    w->receiveNFCStatus(r);
    QCOMPARE(labelText(w, "networkStatus_label"), QString("Registered"));
    r.signalValue = "5";
    w->receiveNFCStatus(r);
    QCOMPARE(labelText(w, "networkStatus_label"), QString("Registered"));
}

void tst_StatusRender::sensorControllerGuard()
{
    zelkTool *w = window.get();
    QSignalSpy requests(w, &zelkTool::accessDevice);
    // The flag is set beforehand to show that even a rejected record clears it.
    w->closeWaitPending = true;
    const QString before = labelText(w, "modelValue_label_2");
    // A controller product name on the sensor path stops rendering: the upgrade entry shows and
    // the flag clears, but the model label, subType and requests stay untouched.
    w->receiveNFCStatus(sensorRecord("KQ2381", "CO2"));
    QVERIFY(!widget(w, "upgrade_frame")->isHidden());
    QVERIFY(!w->closeWaitPending);
    QCOMPARE(labelText(w, "modelValue_label_2"), before);
    QCOMPARE(w->deviceInfo.subType, QString());
    QCOMPARE(requests.count(), 0);
}

void tst_StatusRender::cellularController_data()
{
    QTest::addColumn<QString>("signalValue");
    QTest::addColumn<QString>("registration");
    QTest::newRow("off") << "0" << "OFF";
    QTest::newRow("not registered") << "1" << "Not registered on network";
    QTest::newRow("registered") << "2" << "Registered";
    // "before" is the text seeded into the label by the slot; the last two rows expect it to
    // survive.
    QTest::newRow("out of range keeps") << "3" << "before";
    QTest::newRow("not a number keeps") << "x" << "before";
}

void tst_StatusRender::cellularController()
{
    QFETCH(QString, signalValue);
    QFETCH(QString, registration);
    zelkTool *w = window.get();
    widget<QLabel>(w, "gsmStatus_label")->setText("before");
    GET_DEVICE_INFO r = controllerRecord("KQ2282", "A01-E000-0000");
    r.signalValue = signalValue;
    // Unpowered on purpose: the identity fields below are still written, and the power button
    // offers "Power On".
    r.powerState = "0";
    w->renderControllerStatus(r);
    QCOMPARE(labelText(w, "gsmStatus_label"), registration);
    QCOMPARE(labelText(w, "modelValue_label"), QString("KQ2282"));
    QCOMPARE(labelText(w, "serialNumberValue_label"), QString("SN0001"));
    QCOMPARE(labelText(w, "localTimeValue_label"), QString("2024-01-01 00:00:05 Monday"));
    QCOMPARE(labelText(w, "pnValue_label"), QString("A01-E000-0000"));
    QCOMPARE(labelText(w, "signalLevelValue_label"), QString("20asu(-73dbm)"));
    QCOMPARE(labelText(w, "inputStatusValue_label"), QString("Low/High"));
    QCOMPARE(labelText(w, "outputStatus_label"), QString("High/Low"));
    QCOMPARE(labelText(w, "firmwareVer_label"), QString("01.04"));
    QCOMPARE(labelText(w, "hardVer_label"), QString("1.1"));
    QCOMPARE(labelText(w, "swver"), QString("01.04"));
    QCOMPARE(labelText(w, "hwver"), QString("1.1"));
    // The serial number also becomes the default text of both device-name edits.
    QCOMPARE(widget<QLineEdit>(w, "deviceName_lineEdit")->text(), QString("SN0001"));
    QCOMPARE(widget<QLineEdit>(w, "mudbusDeviceName_lineEdit")->text(), QString("SN0001"));
    QCOMPARE(widget<QPushButton>(w, "nfcStatusPower_btn")->text(), QString("Power On"));
    // The LoRaWAN list is left alone for a cellular controller.
    QVERIFY(labelText(w, "serialNumberValue_label_2") != "SN0001");
}

void tst_StatusRender::loraController_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<bool>("nfcLink");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("tkBefore");
    QTest::addColumn<bool>("tk");
    // Only a Z9 part number with a third field decides the TK variant.
    QTest::newRow("KQ2381 serial") << "KQ2381" << "A01-E000-0001" << false << "KQ2381-A01" << true << true;
    QTest::newRow("KQ2381 NFC") << "KQ2381" << "A01-E000-0001" << true << "KQ2381-A01-E000-0001" << false << false;
    QTest::newRow("KQ74 full") << "KQ7481" << "B2-E000" << false << "KQ7481-B2-E000" << true << true;
    // tkBefore is false, so a true result proves the flag was set; in "Z9 plain" it starts true
    // and is cleared, and in "Z9 two fields" and the other rows it is left as it was.
    QTest::newRow("Z9 TK QF") << "KQ23Z9" << "C3-00FF-0001-0001" << false << "RU23-D9-C3-TK-QF" << false << true;
    QTest::newRow("Z9 plain") << "KQ23Z9" << "C3-00FF-0000" << false << "RU23-D9-C3" << true << false;
    QTest::newRow("Z9 two fields") << "KQ23Z9" << "C3-00FF" << false << "RU23-D9-C3" << true << true;
    QTest::newRow("Y6") << "KQ23Y6" << "D4-00FF" << false << "DI23-R6-D4" << true << true;
}

void tst_StatusRender::loraController()
{
    QFETCH(QString, productName);
    QFETCH(QString, pn);
    QFETCH(bool, nfcLink);
    QFETCH(QString, model);
    QFETCH(bool, tkBefore);
    QFETCH(bool, tk);
    zelkTool *w = window.get();
    w->device.caps.hasLoraWan = true;
    w->isNfcLink = nfcLink;
    // The flag is preset per row so that a result equal to tkBefore means renderControllerStatus
    // left it alone.
    w->device.isTkVariant = tkBefore;
    w->renderControllerStatus(controllerRecord(productName, pn));
    QCOMPARE(labelText(w, "modelValue_label_2"), model);
    QCOMPARE(w->device.isTkVariant, tk);
    QCOMPARE(labelText(w, "serialNumberValue_label_2"), QString("SN0001"));
    QCOMPARE(labelText(w, "localTimeValue_label_2"), QString("2024-01-01 00:00:05 Monday"));
    QCOMPARE(labelText(w, "firmwareVer_label_2"), QString("01.04"));
    QCOMPARE(labelText(w, "hardVer_label_2"), QString("1.1"));
    QCOMPARE(labelText(w, "inputStatusValue_label_2"), QString("Low/High"));
    QCOMPARE(labelText(w, "outputStatus_label_2"), QString("High/Low"));
    QCOMPARE(labelText(w, "channel_label"), QString("3"));
    QCOMPARE(labelText(w, "downlinkCounter_label"), QString("1234"));
    QCOMPARE(labelText(w, "humidity_label"), QString("45.0"));
    QCOMPARE(labelText(w, "gsmStatus_label"), QString("Registered"));
    QCOMPARE(settingsWidget<QLabel>(w, "loraTempCaliCurrent_label")->text(), QString("Current raw value:2210"));
    QCOMPARE(settingsWidget<QLabel>(w, "loraHumiCaliFinal_label")->text(), QString("Final value:45.0"));
    // controllerRecord's powerState "1" makes the button offer "Power Off".
    QCOMPARE(widget<QPushButton>(w, "nfcStatusPower_btn")->text(), QString("Power Off"));
    QVERIFY(!w->powerButtonTurnsOn);
    // The cellular grid is not written for a LoRaWAN controller.
    QVERIFY(labelText(w, "modelValue_label") != productName);
}

void tst_StatusRender::valveRows_data()
{
    QTest::addColumn<QString>("powerState");
    QTest::addColumn<QString>("valve1");
    QTest::addColumn<QString>("counter1");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("button1");
    QTest::addColumn<QString>("shownCounter1");
    QTest::addColumn<bool>("open1");
    // A counter of "0" shows as "-", while "00" in the next row is shown as given.
    QTest::newRow("open") << "1" << "1" << "0" << "Open" << "Close" << "-" << true;
    QTest::newRow("closed") << "1" << "0" << "00" << "Close" << "Open" << "00" << false;
    QTest::newRow("any non-zero opens") << "1" << "7" << "12" << "Open" << "Close" << "12" << true;
    // Unpowered, the status label is empty, yet the button text, the valveOpen flag and the
    // counter still follow the record.
    QTest::newRow("not powered") << "0" << "1" << "5" << "" << "Close" << "5" << true;
}

void tst_StatusRender::valveRows()
{
    QFETCH(QString, powerState);
    QFETCH(QString, valve1);
    QFETCH(QString, counter1);
    QFETCH(QString, label1);
    QFETCH(QString, button1);
    QFETCH(QString, shownCounter1);
    QFETCH(bool, open1);
    zelkTool *w = window.get();
    GET_DEVICE_INFO r = controllerRecord("VO741", "E5");
    r.powerState = powerState;
    r.sensorValue19 = valve1;
    // Valve 2 stays closed with counter "9" in every row, to show the second row is rendered
    // independently of the first.
    r.sensorValue20 = "0";
    r.sensorValue21 = counter1;
    r.sensorValue22 = "9";
    r.devEui = "0011223344556677";
    // Only the valve rows are rendered here; the time and devEUI checks below show this call
    // writes them too.
    w->renderValveRows(r);
    QCOMPARE(labelText(w, "value1Status_label"), label1);
    QCOMPARE(widget<QPushButton>(w, "value1Status_btn")->text(), button1);
    QCOMPARE(labelText(w, "value1Counter_label"), shownCounter1);
    QCOMPARE(w->valveOpen[0], open1);
    QCOMPARE(w->valveOpen[1], false);
    QCOMPARE(labelText(w, "value2Status_label"), powerState == "1" ? QString("Close") : QString());
    QCOMPARE(widget<QPushButton>(w, "value2Status_btn")->text(), QString("Open"));
    QCOMPARE(labelText(w, "value2Counter_label"), QString("9"));
    // Both valve buttons are enabled only when powerState is "1".
    QCOMPARE(widget(w, "value1Status_btn")->isEnabled(), powerState == "1");
    QCOMPARE(widget(w, "value2Status_btn")->isEnabled(), powerState == "1");
    QCOMPARE(labelText(w, "nfcDeviceTime_label"), powerState == "1" ? QString("2024-01-02 00:00:00") : QString("-"));
    QCOMPARE(labelText(w, "devEUI_label"), QString("0011223344556677"));
}

void tst_StatusRender::familyPrefixes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("items");   // of the device-type combo, the current one first
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("type");
    // Traced: the KQ prefix becomes NC and JH and ZV become NB, in the three labels and in the
    // combo's current item, e.g. "KQ2381-868" becomes "NC2381-868".
    QTest::newRow("KQ2381") << "KQ2381" << QStringList{"KQ2381-868", "ZV610"} << "NC2381" << "NC2381-868";
    QTest::newRow("ZV610") << "ZV610-868" << QStringList{"ZV610"} << "NB610-868" << "NB610";
    QTest::newRow("JH832") << "JH832" << QStringList{"JH832", "JH830", "ZV610"} << "NB832" << "NB832";
    // Every occurrence is replaced, not just the leading one: "KQ23-KQ" becomes "NC23-NC".
    QTest::newRow("prefix twice") << "KQ23-KQ" << QStringList{"JH-ZV"} << "NC23-NC" << "NB-NB";
    QTest::newRow("no prefix") << "RI731" << QStringList{"Class A"} << "RI731" << "Class A";
    // Lower-case prefixes are not matched and pass through unchanged.
    QTest::newRow("lower case kept") << "kq2381" << QStringList{"zv610"} << "kq2381" << "zv610";
    // With an empty combo the result still has one item, with empty text.
    QTest::newRow("empty combo") << "" << QStringList() << "" << "";
}

// The operation nothing of the window calls: the three model labels and the device-type
// combo, which keeps the replaced current text as its only item.
void tst_StatusRender::familyPrefixes()
{
    QFETCH(QString, model);
    QFETCH(QStringList, items);
    QFETCH(QString, shown);
    QFETCH(QString, type);
    const QStringList labels{"modelValue_label_2", "modelValue_label", "modelNameNow_label"};
    for (const QString &name : labels)
        widget<QLabel>(window.get(), name)->setText(model);
    QComboBox *combo = settingsWidget<QComboBox>(window.get(), "loraDeviceType_cbx");
    // Cleared first so that only the row's items are in the combo.
    combo->clear();
    for (const QString &item : items)
        combo->addItem(item, 7);
    // The spy verifies the replacement sends no request to the device.
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    window->replaceFamilyPrefixes();
    for (const QString &name : labels)
        QCOMPARE(labelText(window.get(), name), shown);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), type);
    QCOMPARE(combo->itemData(0), QVariant());
    QCOMPARE(requests.count(), 0);
}

// QTEST_MAIN supplies main() and the application object; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_StatusRender)
#include "tst_status_render.moc"
