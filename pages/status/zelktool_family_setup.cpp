// The page set-ups of the device families. Each is the list of its effects in order; all of
// them go through pageLayout(), so the next device can take them back.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "DeviceSettingForm.h"
#include "Formatters.h"
#include "DeviceLayout.h"
#include "commands/CommandEditorRules.h"
#include "status/ModelDetection.h"


namespace {

// Condition codes of the command editor's if_cbx.
enum Condition {
    // Values are the item data of if_cbx entries, which removeConditionItems and ensureItem look
    // up; this file names no code 3 or 8.
    COND_TIME = 1,
    COND_CODE_2 = 2,
    COND_INPUT2 = 4,
    COND_INPUT1_OR_2 = 5,
    COND_INPUT1_AND_2 = 6,
    COND_CODE_7 = 7,
    COND_ANALOG1 = 9,
    COND_ANALOG2 = 10,
    COND_CODE_11 = 11,
    COND_COUNTER1 = 12,
    COND_COUNTER2 = 13,
};

// Action codes of then1_cbx .. then3_cbx.
enum Action {
    // Values are the item data of the entries in then1_cbx to then3_cbx.
    ACTION_STATUS_MESSAGE = 1,
    ACTION_CUSTOM_MESSAGE = 2,
    ACTION_OUTPUT2 = 5,
};

// Each of the four parts accepts 0 to 255 with no leading zero: 250 to 255, 200 to 249, 100 to
// 199, or one or two digits. The DU4 set-up hands it to setValidator for older firmware.
const char ipv4Pattern[] = "((25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))\\.){3}(25[0-5]|2[0-4]\\d|((1\\d{2})|([1-9]?\\d)))";

// Position is 1-based, so charAt("AB2C", 3, '2') is true. A name shorter than the position gives
// false instead of reading past the end.
bool charAt(const QString &name, int position, char c)
{
    return name.size() >= position && name.at(position - 1) == QLatin1Char(c);
}

// True only when swVerJudge reports "<". Equal versions give false, so !swverBelow(v, "3.0")
// admits 3.0 itself.
bool swverBelow(const QString &swver, const char *reference)
{
    return Formatters::swVerJudge(swver, QLatin1String(reference)) == QLatin1String("<");
}

// True only for ">"; equal versions give false, so swverAbove(v, "2.99") rejects 2.99.
bool swverAbove(const QString &swver, const char *reference)
{
    return Formatters::swVerJudge(swver, QLatin1String(reference)) == QLatin1String(">");
}

int swverMajor(const QString &swver)
{
    // "3.05" gives 3; an empty or non-numeric major part gives 0, which the callers count as old
    // firmware.
    return swver.section(QLatin1Char('.'), 0, 0).toInt();
}

} // namespace

void zelkTool::setupControllerBase()
{
    // Every controller set-up starts from this base: device-setting page 0, with every sensor
    // reading row, cellular identity row, OneNET row and per-family device-setting row hidden. The
    // family set-ups then show what they need.
    DeviceLayout &l = pageLayout();
    l.setCurrentIndex(ui->deviceSetting_stackedWidget, 0);
    l.hide(ui->nfcStatus_frame);
    l.hide(ui->devEui_frame);
    l.hide(ui->nfcDevStatus_frame);
    l.hide(deviceSettingUi->loraDeviceType_frame);
    l.hide(deviceSettingUi->alarmSetting_gb);
    l.hide(deviceSettingUi->pressureUnit_frame);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->checkForUpdate_frame, ui->nfcLora_frame, ui->nfcLora_frame_3, ui->activity_frame,
             ui->soilMoisture_frame, ui->luminance_frame, ui->h2s_frame, ui->co2_frame, ui->conductivity_frame,
             ui->pressure_frame, ui->tvoc_frame, ui->barometric_frame, ui->waterLevel_frame,
             ui->distanceLevel_frame, ui->par_frame, ui->nfcDeviceTime_frame, ui->loraVersion_frame,
             ui->sensorStatus_frame, ui->loraRejoinModeCount_frame, ui->adrSpr_frame, ui->gpioSetting_gb,
             ui->mudbusGpioSetting_gb, ui->txPower_frame , ui->z9GPIOSwitch1_btn, ui->z9GPIOSwitch2_btn})
        l.hide(w);
    for (QWidget *w : std::initializer_list<QWidget *>{
             deviceSettingUi->solenoidWiringSwitch_frame, deviceSettingUi->dataReporting_frame,
             deviceSettingUi->devicePowerSupply_frame, deviceSettingUi->classType_frame,
             deviceSettingUi->responseTime_frame})
        l.hide(w);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->imei_frame, ui->imsi_frame, ui->iccid_frame,
                                                         ui->devEui_frame, ui->networkStatus_frame,
                                                         ui->signalStrength_frame})
        l.hide(w);
    for (QWidget *w : std::initializer_list<QWidget *>{deviceSettingUi->registerTime_frame, deviceSettingUi->adcTip_16,
                                                         deviceSettingUi->cellularSetting_gb,
                                                         deviceSettingUi->applicationMode_frame})
        l.hide(w);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->oneNetKey_frame, ui->oneNetKeepAlive_frame,
                                                         ui->oneNetProductID_frame, ui->mudbusOneNetKeepAlive_frame,
                                                         ui->mudbusOneNetProductID_frame, ui->mudbusOneNetKey_frame})
        l.hide(w);
}

void zelkTool::setupCloudFrameReset()
{
    // Hides the cloud-server and certificate rows, the input-setting group and intelligent
    // reporting. A family that uses any of them must show it again after this call.
    DeviceLayout &l = pageLayout();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->awsServerAddr_frame, ui->awsCAFile_frame,
                                                         ui->awsCliCerFile_frame, ui->awsCliKeyFile_frame,
                                                         ui->cloudMode_frame, ui->inputSetting_gb})
        l.hide(w);
    l.hide(deviceSettingUi->intelligentReport_frame);
}

void zelkTool::setupKq23Series()
{
    DeviceLayout &l = pageLayout();
    // KQ23 shows the application row and the any-change report checkbox and hides cloud mode,
    // keep-alive and reporting interval, the exact reverse of setupDu4Series. It also hides the
    // Modbus and APN entries.
    l.show(ui->application_frame);
    l.hide(ui->cloudMode_frame);
    l.hide(ui->generalKeepAliveInterval_frame);
    l.hide(ui->generalReportingIntl_frame);
    l.show(ui->anyChangeReportCb_frame);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->mudbusAppModel_frame, ui->mudbusBasic1_frame, ui->mudbusReporting_frame, ui->mudbusApn_frame,
             ui->mudbusAPNPwd_frame, ui->mudbusAPNUser_frame, ui->apn_label, ui->apn_lineEdit, ui->pinPwd_label,
             ui->apnPwd_lineEdit, ui->pinUser_label, ui->apnUser_lineEdit})
        l.hide(w);
}

void zelkTool::setupDu4Series(const GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    l.hide(ui->application_frame);
    l.show(ui->cloudMode_frame);
    l.show(ui->generalKeepAliveInterval_frame);
    l.show(ui->generalReportingIntl_frame);
    l.hide(ui->anyChangeReportCb_frame);

    // DU4 loses condition 7 and both message actions, and baud rates 1200 and 2400 are dropped
    // from the RS-232 list.
    removeConditionItems({COND_CODE_7});
    removeActionItems(ACTION_CUSTOM_MESSAGE);
    removeActionItems(ACTION_STATUS_MESSAGE);

    l.removeItemByText(ui->rs232BaudRate_cbx, QStringLiteral("1200"));
    l.removeItemByText(ui->rs232BaudRate_cbx, QStringLiteral("2400"));

    // Newer firmware resolves host names; older takes dotted IPv4 addresses only.
    const QString pattern = record.statusByte > 18 ? QString() : QString::fromLatin1(ipv4Pattern);
    // Example: statusByte 18 puts the IPv4 pattern on all six server-address edits, while 19 or
    // more gives them an empty pattern.
    for (QLineEdit *edit : {ui->rs232ServerAddr1_lineedit, ui->rs232ServerAddr2_lineedit,
                            ui->mudbusServerAddr1_lineedit, ui->mudbusServerAddr2_lineedit, ui->serverAddr1_lineedit,
                            ui->serverAddr2_lineedit})
        l.setValidator(edit, pattern);
}

void zelkTool::setupLoraWanController(const GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    // The flag is set on the device state, not as a pageLayout step, so taking the layout back
    // does not reset it.
    device.caps.hasLoraWan = true;
    l.show(ui->loraVersion_frame);
    // Firmware above 2.99, such as "3.0", shows the time row and labels the time condition as zone
    // 0. Firmware 2.99 and below hides alarm confirm and time value, shows device time and both
    // GPIO groups, and labels the condition as local time.
    if (swverAbove(record.swver, "2.99")) {
        l.setItemTextByData(ui->if_cbx, COND_TIME, tr("Time(0 time zone)"));
        l.show(ui->loraTimeValue_frame);
    } else {
        l.hide(ui->loraAlarmConfirm_frame);
        l.hide(ui->loraTimeValue_frame);
        l.show(ui->nfcDeviceTime_frame);
        l.show(ui->gpioSetting_gb);
        l.show(ui->mudbusGpioSetting_gb);
        l.setItemTextByData(ui->if_cbx, COND_TIME, tr("Time(local time)"));
    }
    // Written straight to the label, outside pageLayout.
    ui->nfcDeviceTime_label->setText(record.deviceTime2);
    // Condition 2 and the status-message action are removed, and the temperature, humidity,
    // battery and voltage rows are hidden.
    removeConditionItems({COND_CODE_2});
    removeActionItems(ACTION_STATUS_MESSAGE);
    l.hide(ui->temperature_frame);
    l.hide(ui->humidity_frame);
    l.hide(ui->battery_frame);
    l.hide(ui->voltage_frame);
}

void zelkTool::setupReducedCellular()
{
    DeviceLayout &l = pageLayout();
    // The edition flag goes on the device state. The network-type, SMS-centre, SMS-coding and PIN
    // entries of the general and Modbus pages are then hidden.
    device.isV38vhEdition = true;
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->networkType_cbx, ui->label_184, ui->smsCenterNum_label, ui->msgCenterNum_lineEdit,
             ui->smsCodeType_label, ui->smsCodeType_cbx, ui->pinNum_label, ui->pinNum_lineEdit,
             ui->mudbusNetType_frame, ui->MudbusPinCode_frame})
        l.hide(w);
}

void zelkTool::setupCommonController()
{
    DeviceLayout &l = pageLayout();
    l.hide(ui->counterValue_frame);
    l.show(ui->mudbusCellularSetting_gb);
    l.show(ui->cellularSetting_gb);
    l.hide(ui->value1Status_frame);
    l.hide(ui->value1Counter_frame);
    l.hide(ui->value2Status_frame);
    l.hide(ui->value2Counter_frame);
}

void zelkTool::setupEnding82(const GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    // Single-output variant. The analog rows and ADC groups are shown first, and a branch below
    // may hide some of them again; the later step decides.
    outputVariant = OUTPUT_VARIANT_ONE;
    const QString &name = record.productName;
    l.setCurrentIndex(ui->general_stackedWidget, 0);
    l.setCurrentIndex(ui->status_stackedWidget, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->analog1Status_label, ui->analog1_label,
                                                         ui->analog2Status_label, ui->analog2_label, ui->adcSetting_gb,
                                                         ui->adcSetting_gb_2, ui->dataPollInterval_frame, ui->adcTip})
        l.show(w);
    l.hide(ui->application_frame);
    renderAnalogInputs(record);
    l.removeTab(ui->tabWidget_5, 1);

    // A '2' as the third character of the product name brings back the application row and SMS
    // reporting. A '3' as the fourth character selects LoRaWAN and hides the application row
    // again. So a name with "23" in those places ends with application_frame hidden and
    // lorawan_frame shown.
    if (charAt(name, 3, '2')) {
        l.show(ui->application_frame);
        l.show(ui->reportBySmsCb_frame);
    } else {
        l.hide(ui->reportBySmsCb_frame);
    }

    if (charAt(name, 4, '3')) {
        l.show(ui->lorawan_frame);
        l.hide(ui->application_frame);
        l.setCurrentIndex(ui->general_stackedWidget, 0);
        l.setCurrentIndex(ui->status_stackedWidget, 1);
        l.show(ui->generalReportingIntl_frame);
        l.removeItemByText(ui->loraWorkingMode_cbx, QStringLiteral("Class A"));
        l.hide(ui->channelMask_frame);
        l.hide(ui->channelName_frame);
        l.show(ui->loraAnalog1_frame);
        l.show(ui->loraAnalog2_frame);
        for (QWidget *w : std::initializer_list<QWidget *>{ui->gpioType2_frame, ui->gpioCounter2_frame,
                                                             ui->dataPollInterval_frame, ui->frame_34})
            l.hide(w);
        // Counter1 is offered only on the LoRaWAN variant with firmware 3.0 or later; every other
        // case removes it.
        if (!swverBelow(record.swver, "3.0"))
            l.ensureItem(ui->if_cbx, COND_COUNTER1, tr("Counter1"), COND_COUNTER1);
        else
            removeConditionItems({COND_COUNTER1});
    } else {
        l.hide(ui->lorawan_frame);
        removeConditionItems({COND_COUNTER1});
    }

    // Both analog conditions are ensured. The second-input, combined-input, code 11 and Counter2
    // conditions and the Output2 action are removed.
    l.ensureItem(ui->if_cbx, COND_ANALOG1, tr("Analog1"), COND_ANALOG1);
    l.ensureItem(ui->if_cbx, COND_ANALOG2, tr("Analog2"), COND_ANALOG2);
    removeConditionItems({COND_INPUT2, COND_INPUT1_AND_2, COND_INPUT1_OR_2, COND_CODE_11, COND_COUNTER2});
    removeActionItems(ACTION_OUTPUT2);

    l.hide(ui->channelName_label);
    l.hide(ui->channelNameStatus_label);
    // The save button is placed 30 pixels below the bottom edge of reportStatus_gb, using that
    // group's geometry at the time of the call.
    l.move(ui->applicationSave_btn,
           QPoint(ui->applicationSave_btn->x(), ui->reportStatus_gb->y() + ui->reportStatus_gb->height() + 30));
    l.hide(ui->ussdPrefix_frame);

    // The four navigation frames are shown at the end, whichever branch ran.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->status_frame, ui->general_frame, ui->setting_frame,
                                                         ui->upgrade_frame})
        l.show(w);
}

void zelkTool::setupEnding81(const GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    // Two-output variant: the second-input and Output2 items are ensured on the condition and
    // action combos, and the analog conditions are removed.
    outputVariant = OUTPUT_VARIANT_TWO;
    const QString &name = record.productName;
    l.ensureItem(ui->if_cbx, COND_INPUT2, tr("Digit Input2"), COND_INPUT2);
    l.ensureItem(ui->if_cbx, COND_INPUT1_OR_2, tr("Digit Input1 or Digit Input2"), COND_INPUT1_OR_2);
    l.ensureItem(ui->if_cbx, COND_INPUT1_AND_2, tr("Digit Input1 and Digit Input2"), COND_INPUT1_AND_2);
    for (QComboBox *then : {ui->then1_cbx, ui->then2_cbx, ui->then3_cbx})
        l.ensureItem(then, ACTION_OUTPUT2, QStringLiteral("Output2"), ACTION_OUTPUT2);
    removeConditionItems({COND_ANALOG1, COND_ANALOG2, COND_CODE_11});

    l.setCurrentIndex(ui->status_stackedWidget, 0);
    l.setCurrentIndex(ui->general_stackedWidget, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->analog1Status_label, ui->analog1_label, ui->analog2Status_label, ui->analog2_label,
             ui->channelName_label, ui->channelNameStatus_label, ui->adcSetting_gb, ui->adcSetting_gb_2,
             ui->dataPollInterval_frame, ui->adcTip})
        l.hide(w);
    l.removeTab(ui->tabWidget_5, 1);

    // A product name containing "2381" is the LoRaWAN variant. It sets the LoRaWAN capability,
    // offers Counter1 and Counter2 from firmware 3.0, and moves the status stack to page 1.
    // Without "2381", both counter conditions are removed.
    if (name.contains(QLatin1String("2381"))) {
        device.caps.hasLoraWan = true;
        removeConditionItems({COND_CODE_2, COND_ANALOG1, COND_ANALOG2, COND_CODE_11});
        if (!swverBelow(record.swver, "3.0")) {
            l.ensureItem(ui->if_cbx, COND_COUNTER1, tr("Counter1"), COND_COUNTER1);
            l.ensureItem(ui->if_cbx, COND_COUNTER2, tr("Counter2"), COND_COUNTER2);
        } else {
            removeConditionItems({COND_COUNTER1, COND_COUNTER2});
        }
        l.setCurrentIndex(ui->status_stackedWidget, 1);
        l.hide(ui->channelMask_frame);
        l.hide(ui->loraChannel_frame);
        l.removeItemByText(ui->loraWorkingMode_cbx, QStringLiteral("Class A"));
        for (QWidget *w : std::initializer_list<QWidget *>{ui->application_frame, ui->channelName_frame,
                                                             ui->loraAnalog1_frame, ui->loraAnalog2_frame})
            l.hide(w);
        // These shows come after the hides above, and dataPollInterval_frame and frame_34 are
        // hidden after them, so the later step decides each row.
        for (QWidget *w : std::initializer_list<QWidget *>{ui->status_frame, ui->setting_frame, ui->upgrade_frame,
                                                             ui->lorawan_frame, ui->gpioType2_frame,
                                                             ui->gpioCounter2_frame})
            l.show(w);
        l.hide(ui->dataPollInterval_frame);
        l.hide(ui->frame_34);
    } else {
        removeConditionItems({COND_COUNTER1, COND_COUNTER2});
    }

    for (QWidget *w : std::initializer_list<QWidget *>{ui->status_frame, ui->general_frame, ui->setting_frame,
                                                         ui->upgrade_frame})
        l.show(w);
}

void zelkTool::setupEnding83(const GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    // Modbus variant: general stack page 1, with the channel frame among the frames shown at the
    // end.
    outputVariant = OUTPUT_VARIANT_ONE;
    const QString &name = record.productName;
    l.setCurrentIndex(ui->status_stackedWidget, 0);
    l.setCurrentIndex(ui->general_stackedWidget, 1);
    l.hide(ui->application_frame);
    l.removeTab(ui->tabWidget_5, 1);

    // A '2' as the third character hides the Modbus basic, reporting and app-model rows and moves
    // the status stack to page 1; otherwise the Modbus basic and reporting rows show.
    if (charAt(name, 3, '2')) {
        l.show(ui->application_frame);
        l.hide(ui->mudbusBasic1_frame);
        l.hide(ui->mudbusReporting_frame);
        l.hide(ui->mudbusAppModel_frame);
        l.setCurrentIndex(ui->status_stackedWidget, 1);
        l.setCurrentIndex(ui->general_stackedWidget, 1);
    } else {
        l.show(ui->mudbusBasic1_frame);
        l.show(ui->mudbusReporting_frame);
    }

    // The quantity edits below are those of this device's channel rows, gathered afresh:
    // the first record of a device comes before any read of its channel table.
    modbusChannelInit();
    // LoRaWAN variant: each Modbus channel's quantity is fixed to "1" and disabled, and Counter1
    // is offered from firmware 3.0.
    if (charAt(name, 4, '3')) {
        l.show(ui->lorawan_frame);
        l.hide(ui->application_frame);
        l.show(ui->mudbusReporting_frame);
        l.hide(ui->channelMask_frame);
        l.show(ui->channelName_frame);
        for (QWidget *w : std::initializer_list<QWidget *>{ui->loraAnalog1_frame, ui->loraAnalog2_frame,
                                                             ui->dataPollInterval_frame, ui->frame_34})
            l.hide(w);
        l.removeItemByText(ui->loraWorkingMode_cbx, QStringLiteral("Class A"));
        for (QLineEdit *edit : modbusChannelQuantityEdits) {
            l.setEnabled(edit, false);
            l.setText(edit, QStringLiteral("1"));
        }
        if (swverBelow(record.swver, "3.0"))
            removeConditionItems({COND_COUNTER1});
        else
            l.ensureItem(ui->if_cbx, COND_COUNTER1, tr("Counter1"), COND_COUNTER1);
    } else {
        // Cellular variant: quantities become editable again, the Modbus AWS, basic and APN rows
        // show, and Counter1 is offered from firmware 4.3.
        l.hide(ui->lorawan_frame);
        for (QWidget *w : std::initializer_list<QWidget *>{
                 ui->mudbusAwsServerAddr_frame, ui->mudbusBasic1_frame, ui->mudbusAwsCAFile_frame,
                 ui->mudbusAwsCliCerFile_frame, ui->mudbusAwsCliKeyFile_frame, ui->mudbusApn_frame,
                 ui->mudbusAPNPwd_frame, ui->mudbusAPNUser_frame})
            l.show(w);
        for (QLineEdit *edit : modbusChannelQuantityEdits)
            l.setEnabled(edit, true);
        if (!swverBelow(record.swver, "4.3"))
            l.ensureItem(ui->if_cbx, COND_COUNTER1, tr("Counter1"), COND_COUNTER1);
        else
            removeConditionItems({COND_COUNTER1});
        // Compared as a plain number, not with swVerJudge: "4.1" gives 4.1 and adds OneNET, "4.04"
        // does not, and non-numeric text gives 0. The entry goes at the end of each combo with
        // APP_MODE_ONENET as its data.
        if (record.swver.toDouble() >= 4.05) {
            l.insertMissingText(ui->cloudApplicationMode_cbx, ui->cloudApplicationMode_cbx->count(),
                                QStringLiteral("OneNET"), APP_MODE_ONENET);
            l.insertMissingText(ui->mudbusApplicationMode_cbx, ui->mudbusApplicationMode_cbx->count(),
                                QStringLiteral("OneNET"), APP_MODE_ONENET);
        }
    }

    // Removed whichever branch ran: the second and combined inputs, both analog conditions and
    // Counter2, plus the Output2 action.
    removeConditionItems({COND_INPUT2, COND_INPUT1_AND_2, COND_INPUT1_OR_2, COND_ANALOG1, COND_ANALOG2, COND_COUNTER2});
    removeActionItems(ACTION_OUTPUT2);

    l.show(ui->channelNameStatus_label);
    l.show(ui->channelName_label);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->analog1Status_label, ui->analog1_label,
                                                         ui->analog2Status_label, ui->analog2_label, ui->adcSetting_gb,
                                                         ui->adcSetting_gb_2, ui->dataPollInterval_frame, ui->adcTip})
        l.hide(w);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->status_frame, ui->general_frame, ui->channel_frame,
                                                         ui->setting_frame, ui->upgrade_frame})
        l.show(w);
}

void zelkTool::setupY6(GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    // Y6 shows device settings instead of the general frame, on the LoRaWAN status page (status
    // stack 1, general stack 0), with intelligent reporting and the reporting interval.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->status_frame, ui->lorawan_frame, ui->deviceSettings_frame,
                                                         ui->upgrade_frame})
        l.show(w);
    l.hide(ui->nfcDeviceTime_frame);
    l.show(deviceSettingUi->intelligentReport_frame);
    l.show(deviceSettingUi->loraReportingInterval_frame);
    l.hide(ui->application_frame);
    l.setCurrentIndex(ui->general_stackedWidget, 0);
    l.setCurrentIndex(ui->status_stackedWidget, 1);

    // Old firmware reports no power state: its readings count as valid.
    if (device.oemVersion != QLatin1String("0001") && swverMajor(record.swver) < 2) {
        record.powerState = QStringLiteral("1");
    } else {
        l.show(ui->nfcDevStatus_frame);
        l.show(ui->nfcStatus_frame);
        l.hide(ui->nfcReadStatus_btn);
    }

    l.show(ui->temperature_frame);
    l.show(ui->humidity_frame);
    l.show(ui->battery_frame);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->loraWorkingMode_frame, ui->loraTimeValue_frame, ui->loraChannel_frame, ui->loraDatarate_frame,
             ui->loraRx2dr_frame, ui->channelName_frame, ui->loraAnalog1_frame, ui->loraAnalog2_frame, ui->frame_52,
             ui->frame_53, ui->frame_56, ui->loraRs232Port_frame, ui->networkId_frame, ui->datarate_frame,
             ui->txPower_frame, ui->nfcDevStatus_frame, ui->devEui_frame})
        l.hide(w);

    // Every per-sensor unit, screen, data-collection, calibration and threshold row listed here is
    // hidden on the device-setting form.
    for (QWidget *w : std::initializer_list<QWidget *>{
             deviceSettingUi->loraTempUnit_frame, deviceSettingUi->pressureUnit_frame,
             deviceSettingUi->screenAutoSleep_frame, deviceSettingUi->screenDisplayMode_frame,
             deviceSettingUi->dataCollectionSetting_gb, deviceSettingUi->calibrationSetting_gb,
             deviceSettingUi->thresholdSettingHumi_frame, deviceSettingUi->thresholdSettingSoil_frame,
             deviceSettingUi->thresholdSettingLiquid_frame, deviceSettingUi->thresholdSettingDistance_frame,
             deviceSettingUi->thresholdSettingPAR_frame, deviceSettingUi->thresholdSettingCo2_frame,
             deviceSettingUi->thresholdSettingH2S_frame, deviceSettingUi->thresholdSettingIllumination_frame,
             deviceSettingUi->thresholdSettingConductivity_frame, deviceSettingUi->thresholdSettingPressure_frame,
             deviceSettingUi->thresholdSettingTVOC_frame})
        l.hide(w);

    // The update-reset row is hidden, and the Advanced tab goes from the LoRaWAN tab widget.
    l.hide(ui->updateReset_frame);
    removeLoraTabIfText(2, "Advanced");
}

void zelkTool::setupZ9(GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->status_frame, ui->lorawan_frame, ui->upgrade_frame,
                                                         ui->general_frame})
        l.show(w);
    l.hide(ui->application_frame);
    l.hide(ui->nfcDeviceTime_frame);
    // The NFC status and LoRa frames follow the link type: shown on an NFC link, hidden on any
    // other.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->nfcStatus_frame, ui->nfcLora_frame_3, ui->nfcLora_frame,
                                                         ui->nfcLora_frame_2})
        l.setVisible(w, isNfcLink);
    l.hide(ui->z9DataPollingInterval_frame);
    l.hide(ui->loraRs232Port_frame);
    l.hide(ui->z9ChannelFetchAll_btn);

    // Old firmware reports no power state: its readings count as valid.
    if (swverMajor(record.swver) < 2) {
        record.powerState = QStringLiteral("1");
    } else {
        l.show(ui->nfcDevStatus_frame);
        l.show(ui->nfcStatus_frame);
        l.hide(ui->nfcReadStatus_btn);
    }
    // Overrides the hide above: the polling-interval row shows for firmware 1.44 and below and
    // hides above it.
    l.setVisible(ui->z9DataPollingInterval_frame, !swverAbove(record.swver, "1.44"));

    // device.channelMudbusNum (8, or 20 for edition "0002") was set by the model detection.
    z9modbusChannelInit();

    l.hide(ui->z9SerialDataPollInterval_frame);
    l.setCurrentIndex(ui->general_stackedWidget, 2);
    l.setCurrentIndex(ui->status_stackedWidget, 1);
    l.show(ui->counterValue_frame);
    l.show(ui->battery_frame);
    l.hide(ui->pnStatus_frame);
    // finishZ9FamilySetup runs last, so its hides of the LoRaWAN, temperature and humidity rows
    // win over anything shown earlier.
    finishZ9FamilySetup(record);
}

// The common end of the Z9 and KQ73x set-ups: the sensor-only rows and the
// LoRaWAN rows these controllers do not have, then the device name and counter.
void zelkTool::finishZ9FamilySetup(const GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    for (QWidget *w : std::initializer_list<QWidget *>{
             deviceSettingUi->channelChangePwd_frame, deviceSettingUi->channelChangePwd_frame_2,
             deviceSettingUi->channelChangePwd_frame_3, deviceSettingUi->loraReportingInterval_frame})
        l.hide(w);

    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->loraTimeValue_frame, ui->loraChannel_frame, ui->loraDatarate_frame, ui->loraRx2dr_frame,
             ui->channelName_frame, ui->loraAnalog1_frame, ui->loraAnalog2_frame, ui->frame_52, ui->frame_53,
             ui->networkId_frame, ui->datarate_frame})
        l.hide(w);
    removeLoraTabIfText(2, "Advanced");
    l.hide(ui->temperature_frame);
    l.hide(ui->humidity_frame);
    l.hide(ui->devEui_frame);

    // The device name and counter are written straight to the widgets, outside pageLayout; the
    // name is the record's serial number.
    ui->z9DeviceName_lineEdit->setText(record.serialNumber);
    renderZ9Counter(record);
    l.hide(ui->updateReset_frame);
}

void zelkTool::setupKq74x(const GET_DEVICE_INFO &record)
{
    DeviceLayout &l = pageLayout();
    const QString &name = record.productName;
    // The LoRaWAN capability goes on the device state directly, as in setupLoraWanController.
    device.caps.hasLoraWan = true;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->status_frame, ui->lorawan_frame, ui->deviceSettings_frame,
                                                         ui->upgrade_frame})
        l.show(w);
    l.hide(ui->application_frame);
    l.show(deviceSettingUi->intelligentReport_frame);
    l.show(deviceSettingUi->loraReportingInterval_frame);
    l.setCurrentIndex(ui->general_stackedWidget, 0);
    l.setCurrentIndex(ui->status_stackedWidget, 1);

    // Class A is always listed, and Class C too unless the product name contains "VU742"; setItems
    // replaces the whole list.
    QList<DeviceLayout::Item> classes{{QStringLiteral("Class A"), QVariant()}};
    if (!name.contains(QLatin1String("VU742")))
        classes.append({QStringLiteral("Class C"), QVariant()});
    l.setItems(deviceSettingUi->classType_cbx, classes);

    if (device.oemVersion == QLatin1String("0001")) {
        l.show(ui->nfcDevStatus_frame);
        l.show(ui->nfcStatus_frame);
        l.hide(ui->nfcReadStatus_btn);
    }

    l.show(ui->nfcDevStatus_frame);
    l.hide(ui->pnStatus_frame);
    l.show(ui->devEui_frame);
    l.hide(ui->temperature_frame);
    l.hide(ui->humidity_frame);
    l.show(ui->battery_frame);
    // The counter rows show only when the part number contains "DI"; both digital status rows
    // always show.
    const bool counters = record.pn.contains(QLatin1String("DI"));
    l.setVisible(ui->value1Counter_frame, counters);
    l.setVisible(ui->value2Counter_frame, counters);
    l.show(ui->value1Status_frame);
    l.show(ui->value2Status_frame);
    l.show(ui->nfcDeviceTime_frame);

    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->loraAlarmConfirm_frame, ui->loraWorkingMode_frame, ui->loraTimeValue_frame, ui->loraChannel_frame,
             ui->loraDatarate_frame, ui->loraRx2dr_frame, ui->channelName_frame, ui->loraAnalog1_frame,
             ui->loraAnalog2_frame, ui->frame_52, ui->frame_53})
        l.hide(w);
    l.show(ui->frame_56);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->loraRs232Port_frame, ui->networkId_frame,
                                                         ui->datarate_frame, ui->txPower_frame, ui->nfcDevStatus_frame})
        l.hide(w);

    for (QWidget *w : std::initializer_list<QWidget *>{
             deviceSettingUi->loraDeviceType_frame, deviceSettingUi->solenoidWiringSwitch_frame,
             deviceSettingUi->dataReporting_frame, deviceSettingUi->devicePowerSupply_frame,
             deviceSettingUi->classType_frame, deviceSettingUi->responseTime_frame})
        l.show(w);
    for (QWidget *w : std::initializer_list<QWidget *>{
             deviceSettingUi->calibrationY6_frame, deviceSettingUi->intelligentReport_frame,
             deviceSettingUi->screenDisplayMode_frame, deviceSettingUi->screenAutoSleep_frame,
             deviceSettingUi->pressureUnit_frame, deviceSettingUi->loraTempUnit_frame,
             deviceSettingUi->thresholdSetting_gb, deviceSettingUi->dataCollectionSetting_gb,
             deviceSettingUi->calibrationSetting_gb})
        l.hide(w);

    l.hide(ui->updateReset_frame);
    // These frames and the read-status button follow the link type: shown on an NFC link, hidden
    // on any other.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->nfcStatus_frame, ui->nfcLora_frame_3, ui->nfcLora_frame,
                                                         ui->nfcLora_frame_2, ui->nfcReadStatus_btn})
        l.setVisible(w, isNfcLink);
    // Applied after the hides and the link-dependent step above, so TX power, nfcDevStatus_frame
    // and nfcStatus_frame end up shown.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->txPower_frame, ui->z9ChannelFetchAll_btn, 
                                                         ui->nfcDevStatus_frame, ui->nfcStatus_frame,
                                                         ui->checkForUpdate_frame})
        l.show(w);
    removeLoraTabIfText(2, "Advanced");

    renderValveRows(record);

    // The device-type combo gets a single entry, taken from the window's stored deviceInfo product
    // name rather than from the record argument.
    QList<DeviceLayout::Item> type{{deviceInfo.productName, QVariant()}};
    l.setItems(deviceSettingUi->loraDeviceType_cbx, type);

    // The device-setting read is requested only after the whole layout is built.
    emit accessDevice(ACCESS_READ_DEVICE_SETTING, QVariantList());
}

void zelkTool::setupKq73xUi(GET_DEVICE_INFO record)
{
    DeviceLayout &l = pageLayout();
    const QString &name = record.productName;
    // RI731 sets the TK flag and shows working mode, and ZA732 clears the flag and hides the row.
    // Any other name leaves the flag as the previous record set it and the row as the layout has
    // it.
    if (name.contains(QLatin1String("RI731"))) {
        device.isTkVariant = true;
        l.show(ui->loraWorkingMode_frame);
    } else if (name.contains(QLatin1String("ZA732"))) {
        device.isTkVariant = false;
        l.hide(ui->loraWorkingMode_frame);
    }

    for (QWidget *w : std::initializer_list<QWidget *>{ui->status_frame, ui->lorawan_frame, ui->upgrade_frame,
                                                         ui->general_frame})
        l.show(w);
    l.hide(ui->application_frame);
    // Sixteen channels, set before z9modbusChannelInit is called, the same order setupZ9 keeps
    // with the count from model detection.
    device.channelMudbusNum = 16;

    for (QWidget *w : std::initializer_list<QWidget *>{ui->nfcLora_frame_3, ui->nfcLora_frame, ui->nfcLora_frame_2,
                                                         ui->nfcReadStatus_btn})
        l.setVisible(w, isNfcLink);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->txPower_frame, ui->z9ChannelFetchAll_btn, 
                                                         ui->nfcDevStatus_frame, ui->nfcStatus_frame,
                                                         ui->checkForUpdate_frame})
        l.show(w);

    // Inserting at index 0 puts 300 at the top of the serial baud list; Counter goes at the end of
    // the second GPIO type list.
    l.insertMissingText(ui->z9SerialBaudRate_cbx, 0, QStringLiteral("300"));
    z9modbusChannelInit();
    l.insertMissingText(ui->z9GPIOType2_cbx, ui->z9GPIOType2_cbx->count(), QStringLiteral("Counter"));

    for (QWidget *w : std::initializer_list<QWidget *>{ui->loraAlarmConfirm_frame, ui->loraVersion_frame,
                                                         ui->loraRs232Port_frame, ui->z9DataPollingInterval_frame, 
                                                         ui->nfcDeviceTime_frame ,ui->z9SerialDataPollInterval_frame})
        l.hide(w);
    l.setCurrentIndex(ui->general_stackedWidget, 2);
    l.setCurrentIndex(ui->status_stackedWidget, 1);

    // Unlike Z9, the counter row is hidden and both GPIO switch buttons are shown.
    l.hide(ui->counterValue_frame);
    l.show(ui->z9GPIOSwitch1_btn);
    l.show(ui->z9GPIOSwitch2_btn);
    l.show(ui->battery_frame);
    l.hide(ui->voltage_frame);
    l.hide(ui->pnStatus_frame);

    // As in setupZ9, finishZ9FamilySetup comes last, so its hides decide the LoRaWAN, temperature
    // and humidity rows.
    finishZ9FamilySetup(record);
}
