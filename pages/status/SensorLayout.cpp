/*
 * Turns a sensor's model text into plain data without touching a widget: an ordered list of show
 * and hide steps, caption and tooltip texts, screen-mode combo items and a status line.
 * sensorLayoutFor picks the first tag from sensorModelTags() that occurs in the model text. It
 * then drives a Builder whose helpers append Visibility and Text entries to the SensorLayout being
 * filled. The window applies those steps in order, so a later step on the same object overrides an
 * earlier one. shows() and touches() answer questions about the finished step list.
 */
#include "SensorLayout.h"

#include <QDebug>
#include <QStringList>

#include "Formatters.h"

// Replays the steps so that the last step naming the object decides, and an object that no step
// names counts as hidden. Example: a hide and then a show of datarate_frame gives true. The form
// is not compared, so for a name used on both forms the step that came last decides.
bool SensorLayout::shows(const QString &object) const
{
    bool visible = false;
    for (const Visibility &v : steps)
        if (v.object == object)
            visible = v.visible;
    return visible;
}

// True as soon as any step names the object, on either form and whether the step shows or hides
// it. This lets a caller tell a row hidden by a step from a row left as it was.
bool SensorLayout::touches(const QString &object) const
{
    for (const Visibility &v : steps)
        if (v.object == object)
            return true;
    return false;
}

// Tags match by substring in list order, so when two tags occur in one model text the earlier one
// wins. The list is built once and then shared.
const QStringList &sensorModelTags()
{
    // CO2 before CO: a CO2 sensor's text also holds "CO".
    static const QStringList tags{"JV8", "RQ27", "KHR", "DMQ", "PAR", "CO2", "CO", "H2S", "NH3", "BNV31", "WKPD",
                                  "PM25", "PT100", "WZN", "XB", "JH830", "JH832", "Y6", "GX", "PNR", "VKE", "HQB",
                                  "FJT", "YT"};
    return tags;
}

namespace {

const char *const INVASION_TIP =
    "If someone invades, the alarm reporting interval and the alarm reporting times can be set as follows.";
const char *const LEAK_TIP =
    "If water leakage occurs, the alarm reporting interval and the alarm reporting times can be set as follows.";

// Holds references to the input and to the SensorLayout it fills, so both must outlive it; inside
// sensorLayoutFor they do.
class Builder
{
public:
    Builder(const SensorLayoutInput &in, SensorLayout &out) : in(in), out(out) {}

    void show(std::initializer_list<const char *> names) { set(SensorLayout::MainForm, names, true); }
    void hide(std::initializer_list<const char *> names) { set(SensorLayout::MainForm, names, false); }
    void showDs(std::initializer_list<const char *> names) { set(SensorLayout::DeviceSettingForm, names, true); }
    void hideDs(std::initializer_list<const char *> names) { set(SensorLayout::DeviceSettingForm, names, false); }
    void text(SensorLayout::Form form, const char *object, SensorLayout::Text::Kind kind, const QString &t)
    {
        out.texts.append({form, QLatin1String(object), kind, t});
    }

    // The endings chain downward. endingR adds the reporting-interval row and then does all of
    // endingW, endingW adds the working-mode hide to endingT, and so on down to endingN. A model
    // therefore calls only the highest ending it needs.
    void endingR()
    {
        showDs({"loraReportingInterval_frame"});
        endingW();
    }
    void endingW()
    {
        hide({"loraWorkingMode_frame"});
        endingT();
    }
    void endingT()
    {
        hide({"loraTimeValue_frame"});
        endingL();
    }
    // Shows the single datarate row and hides the detailed LoRa rows, the loraDatarate, Rx2
    // datarate and RS232 port rows among them.
    void endingL()
    {
        show({"datarate_frame"});
        hide({"loraChannel_frame", "loraDatarate_frame", "loraRx2dr_frame", "loraRs232Port_frame", "networkId_frame",
              "loraAlarmConfirm_frame"});
        endingN();
    }
    // Only on an NFC link does this hide the second change-password row; on any other link it
    // appends nothing.
    void endingN()
    {
        if (in.isNfcLink)
            hideDs({"channelChangePwd_frame_2"});
    }
    // Hides every row endingL hides, plus working mode, time value and datarate_frame itself.
    // After setH no LoRa parameter row that these helpers handle is left shown.
    void setH()
    {
        hide({"loraWorkingMode_frame", "loraTimeValue_frame", "datarate_frame", "loraChannel_frame",
              "loraDatarate_frame", "loraRx2dr_frame", "loraRs232Port_frame", "networkId_frame",
              "loraAlarmConfirm_frame"});
    }
    // One flag picks between two row sets. When isV38vhEdition is set, the cellular identity,
    // network, registration and cellular-setting rows show and the DevEUI, channel-mask and
    // LoRaWAN rows hide; otherwise it is the reverse. Both sets always get a step.
    void setE()
    {
        const bool v = in.isV38vhEdition;
        set(SensorLayout::MainForm, {"imei_frame", "imsi_frame", "iccid_frame"}, v);
        set(SensorLayout::MainForm, {"devEui_frame", "frame_47", "frame_48"}, !v);
        set(SensorLayout::MainForm, {"networkStatus_frame", "signalStrength_frame"}, v);
        set(SensorLayout::DeviceSettingForm, {"registerTime_frame", "applicationMode_frame", "adcTip_16", "cellularSetting_gb"},
            v);
        set(SensorLayout::MainForm, {"channelMask_frame", "frame_54", "frame_55", "lorawan_frame"}, !v);
    }
    void deviceStatusRule()
    {
        // The major version is the text before the first dot: "2.05" gives 2, "1.9" gives 1, and
        // text toInt cannot read gives 0.
        const int major = in.swver.section(QLatin1Char('.'), 0, 0).toInt();
        // OEM edition "0001" gets the device-status rows on any firmware; every other edition
        // needs a major version of 2 or higher.
        if (in.oemVersion == QLatin1String("0001") || major > 1) {
            show({"nfcDevStatus_frame", "nfcStatus_frame"});
            hide({"nfcReadStatus_btn"});
        }
    }
    void screenModeRule(bool jh832)
    {
        // Compares the cached record's firmware, not the received one. Only a ">" result against
        // 1.14 adds the rows, so 1.14 itself, and anything swVerJudge reports otherwise, leaves
        // the screen modes untouched.
        if (Formatters::swVerJudge(in.cachedSwver, QStringLiteral("1.14")) != QLatin1String(">"))
            return;
        showDs({"screenDisplayMode_frame", "screenAutoSleep_frame"});
        // Tells the window to clear screenDisplayMode_cbx and refill it from screenModes; each
        // item's data is its mode number, 1 to 3.
        out.setsScreenModes = true;
        if (jh832)
            out.screenModes = {{"Mode1(display time,Temp,RH)", 1},
                               {"Mode2(display CO2,Temp,RH,TVOC,Lum)", 2},
                               {"Mode3(display time,CO2,Temp,RH,TVOC,Lum)", 3}};
        else
            out.screenModes = {{"Mode1(display time,Temp and RH)", 1},
                               {"Mode2(display Temp,RH,Lum)", 2},
                               {"Mode3(display time,Temp,RH,Lum)", 3}};
    }
    void status(const QString &state, const char *quiet, const char *alarm)
    {
        out.hasStatusText = true;
        // The state text shows only when powerState reads as the integer 1; any other power state,
        // empty included, gives "-". A state of exactly "0" is the quiet case, and anything else,
        // even an empty state, is the alarm case.
        out.statusText = in.powerState.toInt() == 1 ? QLatin1String(state == QLatin1String("0") ? quiet : alarm)
                                                    : QStringLiteral("-");
        // Red depends on the state alone, so an unpowered device with state "1" shows "-" in red.
        out.statusRed = state != QLatin1String("0");
    }
    void alarmCommon(const char *tip)
    {
        // The tip is stored untranslated; the window translates Text entries before setting them.
        text(SensorLayout::DeviceSettingForm, "alarmSetting_tip", SensorLayout::Text::ToolTip, QLatin1String(tip));
    }

private:
    void set(SensorLayout::Form form, std::initializer_list<const char *> names, bool visible)
    {
        // Appends one step per name in the order given, and that order is the order in which the
        // window applies the steps.
        for (const char *n : names)
            out.steps.append({form, QLatin1String(n), visible});
    }
    const SensorLayoutInput &in;
    SensorLayout &out;
};

} // namespace

SensorLayout sensorLayoutFor(const SensorLayoutInput &in)
{
    SensorLayout out;
    // When no tag is found the tag stays empty and falls through to the final else branch.
    for (const QString &tag : sensorModelTags())
        if (in.modelText.contains(tag)) {
            out.tag = tag;
            break;
        }
    const QString &t = out.tag;
    Builder b(in, out);
    using L = SensorLayout;
    if (t == "JV8" || t == "RQ27") {
        b.show({"channelMask_frame", "soilMoisture_frame"});
        b.showDs({"calibrationSettingSoil_frame", "thresholdSettingSoil_frame"});
        b.endingR();
    } else if (t == "KHR") {
        b.show({"distanceLevel_frame", "channelMask_frame"});
        b.showDs({"calibrationSettingDistance_frame", "thresholdSettingDistance_frame", "loraReportingInterval_frame"});
        // KHR firmware is read as a plain number: "2.3" gives 2.3 and passes, while "2.100" gives
        // 2.1 and fails. Text that is not a number fails too and gets the older abnormal-value
        // row.
        bool ok = false;
        const double sw = in.swver.toDouble(&ok);
        if (ok && sw >= 2.21) {
            b.showDs({"calibrationSettingDistanceAbnormalSetValue2_frame"});
            b.hideDs({"calibrationSettingDistanceAbnormalSetValue_frame"});
        } else {
            b.showDs({"calibrationSettingDistanceAbnormalSetValue_frame"});
            b.hideDs({"calibrationSettingDistanceAbnormalSetValue2_frame"});
        }
        b.endingW();
    } else if (t == "DMQ") {
        b.show({"waterLevel_frame", "channelMask_frame"});
        b.showDs({"calibrationSettingLiquid_frame", "thresholdSettingLiquid_frame"});
        b.endingR();
    } else if (t == "PAR") {
        b.show({"par_frame", "channelMask_frame"});
        b.showDs({"calibrationSettingPAR_frame", "thresholdSettingPAR_frame"});
        b.endingR();
    } else if (t == "CO2") {
        b.show({"co2_frame", "temperature_frame", "humidity_frame", "barometric_frame", "channelMask_frame"});
        b.showDs({"loraReportingInterval_frame", "loraTempUnit_frame", "dataCollectionSetting_gb",
                  "dataCollectionCo2_frame", "dataCollectionBarometric_frame", "dataCollectionTempHumi_frame",
                  "calibrationSettingTemp_frame"});
        b.hideDs({"calibrationSettingTempAbnormal_frame"});
        b.showDs({"calibrationSettingHumi_frame", "calibrationSettingCo2_frame", "calibrationSettingBarometric_frame",
                  "thresholdSettingCo2_frame"});
        b.endingW();
    } else if (t == "CO" || t == "H2S" || t == "NH3") {
        b.show({"h2s_frame"});
        // The caption is the matched tag itself, for example "H2S:", so one set of rows serves CO,
        // H2S and NH3.
        b.text(L::MainForm, "h2sName_label", L::Text::Caption, t + QLatin1Char(':'));
        b.show({"temperature_frame", "channelMask_frame"});
        b.showDs({"loraReportingInterval_frame", "loraTempUnit_frame", "calibrationSettingTemp_frame"});
        b.hideDs({"calibrationSettingTempAbnormal_frame"});
        b.showDs({"calibrationSettingH2S_frame"});
        b.text(L::DeviceSettingForm, "calibrationSettingH2SName_lable", L::Text::Caption, t);
        b.showDs({"thresholdSettingH2S_frame"});
        b.text(L::DeviceSettingForm, "thresholdSettingH2SName_lable", L::Text::Caption, t);
        b.endingW();
    } else if (t == "BNV31" || t == "WKPD") {
        b.show({"conductivity_frame", "temperature_frame", "humidity_frame", "channelMask_frame"});
        b.showDs({"loraReportingInterval_frame", "loraTempUnit_frame", "dataCollectionSetting_gb",
                  "dataCollectionConductivity_frame", "dataCollectionTempHumi_frame", "calibrationSettingTemp_frame"});
        b.hideDs({"calibrationSettingTempAbnormal_frame"});
        b.showDs({"calibrationSettingHumi_frame", "calibrationSettingConductivity_frame",
                  "thresholdSettingConductivity_frame"});
        b.endingW();
    } else if (t == "PM25") {
        b.show({"channelMask_frame"});
        b.endingR();
    } else if (t == "PT100") {
        b.show({"temperature_frame", "channelMask_frame"});
        b.showDs({"loraTempUnit_frame", "calibrationSettingTemp_frame", "thresholdSettingTemp_frame"});
        b.endingR();
    } else if (t == "WZN") {
        b.show({"luminance_frame", "channelMask_frame"});
        b.showDs({"loraReportingInterval_frame", "calibrationSettingIllumi_frame", "thresholdSettingIllumination_frame"});
        b.endingW();
    } else if (t == "XB") {
        b.show({"pressure_frame", "channelMask_frame"});
        b.showDs({"loraReportingInterval_frame", "calibrationSettingPressure_frame", "thresholdSettingPressure_frame",
                  "pressureUnit_frame"});
        b.endingW();
    } else if (t == "JH830") {
        b.show({"temperature_frame", "loraVersion_frame", "humidity_frame", "activity_frame", "luminance_frame",
                "channelMask_frame", "nfcDeviceTime_frame"});
        b.deviceStatusRule();
        b.screenModeRule(false);
        b.showDs({"loraReportingInterval_frame", "loraTempUnit_frame", "dataCollectionSetting_gb",
                  "dataCollectionTemp_frame", "dataCollectionHumi_frame", "dataCollectionActivity_frame",
                  "dataCollectionIllumi_frame", "calibrationSettingTemp_frame", "calibrationSettingHumi_frame",
                  "calibrationSettingIllumi_frame", "thresholdSettingTemp_frame"});
        b.endingW();
    } else if (t == "JH832") {
        b.show({"temperature_frame", "loraVersion_frame", "humidity_frame", "activity_frame", "luminance_frame",
                "co2_frame", "tvoc_frame", "barometric_frame", "channelMask_frame", "nfcDeviceTime_frame"});
        b.deviceStatusRule();
        // The auto-sleep row is shown before the screen-mode rule runs, so JH832 keeps it even on
        // firmware where the rule returns early.
        b.showDs({"screenAutoSleep_frame"});
        b.screenModeRule(true);
        b.showDs({"loraReportingInterval_frame", "loraTempUnit_frame", "dataCollectionSetting_gb",
                  "dataCollectionTemp_frame", "dataCollectionHumi_frame", "dataCollectionActivity_frame",
                  "dataCollectionIllumi_frame", "dataCollectionCo2_frame", "dataCollectionTVOC_frame",
                  "dataCollectionBarometric_frame", "calibrationSettingTemp_frame", "calibrationSettingHumi_frame",
                  "calibrationSettingIllumi_frame", "calibrationSettingCo2_frame", "calibrationSettingTVOC_frame",
                  "calibrationSettingBarometric_frame", "thresholdSettingTemp_frame", "thresholdSettingCo2_frame",
                  "thresholdSettingTVOC_frame"});
        b.endingW();
    } else if (t == "Y6" || t == "GX") {
        b.show({"temperature_frame", "humidity_frame", "channelMask_frame"});
        b.showDs({"loraReportingInterval_frame", "loraTempUnit_frame", "calibrationSettingTemp_frame"});
        b.hideDs({"calibrationSettingTempAbnormal_frame"});
        b.showDs({"calibrationSettingHumi_frame", "thresholdSettingTemp_frame"});
        // Y6 and GX use setH instead of an ending, so every LoRa parameter row stays hidden. TX
        // power and the edition-dependent rows come next, and endingN still applies the NFC rule.
        b.setH();
        b.show({"txPower_frame"});
        b.setE();
        b.endingN();
    } else if (t == "PNR" || t == "VKE" || t == "HQB") {
        b.show({"temperature_frame", "humidity_frame", "channelMask_frame"});
        b.showDs({"loraReportingInterval_frame", "loraTempUnit_frame"});
        b.show({"sensorStatus_frame"});
        b.showDs({"calibrationSettingTemp_frame"});
        b.hideDs({"calibrationSettingTempAbnormal_frame"});
        b.showDs({"calibrationSettingHumi_frame"});
        b.alarmCommon(LEAK_TIP);
        b.showDs({"alarmSetting_gb", "alarmSettingLeakage_frame"});
        b.show({"txPower_frame"});
        b.showDs({"thresholdSettingTemp_frame"});
        b.setH();
        b.endingN();
        // The leak state comes from sensorValue9; the contact and drop types below read
        // sensorValue10.
        b.status(in.sensorValue9, "No leak", "Leaking detected");
        b.setE();
    } else if (t == "FJT") {
        b.show({"temperature_frame", "humidity_frame", "channelMask_frame"});
        b.showDs({"loraReportingInterval_frame", "loraTempUnit_frame"});
        b.show({"sensorStatus_frame"});
        b.showDs({"calibrationSettingTemp_frame"});
        b.hideDs({"calibrationSettingTempAbnormal_frame"});
        b.showDs({"calibrationSettingHumi_frame"});
        b.show({"txPower_frame"});
        b.alarmCommon(INVASION_TIP);
        b.showDs({"alarmSetting_gb", "alarmSettingInvasion_frame", "thresholdSettingTemp_frame"});
        b.setH();
        b.endingN();
        b.status(in.sensorValue10, "Close", "Open");
        b.setE();
    } else if (t == "YT") {
        b.show({"channelMask_frame"});
        b.showDs({"loraReportingInterval_frame"});
        b.show({"sensorStatus_frame"});
        b.hideDs({"calibrationSetting_gb"});
        b.alarmCommon(INVASION_TIP);
        b.showDs({"alarmSetting_gb", "alarmSettingInvasion_frame"});
        b.show({"txPower_frame"});
        b.hideDs({"thresholdSetting_gb"});
        b.setH();
        b.endingN();
        b.status(in.sensorValue10, "Normal", "Drop");
        b.setE();
    } else {
        // Nothing is decided here: the layout comes back with an empty tag, no steps and no status
        // text.
        qDebug() << "receiveNFCStatus" << "No model to match :" << in.modelText;
    }
    return out;
}
