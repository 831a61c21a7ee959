// The Status page's rendering of a status record: controllers and sensors.

#include "zelktool.h"

#include "ui_zelktool.h"
#include "MissingName.h"

#include "AccessType.h"
#include "DeviceSettingForm.h"
#include "status/ControllerStatusText.h"
#include "status/FamilyPrefix.h"
#include "DeviceLayout.h"
#include "status/SensorStatusText.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Translates under the "zelkTool" context, so texts built by the status helpers use the same
// catalog entries as the form's own tr() calls. A text with no catalog entry comes back unchanged.
QString trText(const QString &source)
{
    return QCoreApplication::translate("zelkTool", source.toUtf8().constData());
}

// Sets a status text and its style sheet together. Only texts flagged for translation go through
// the catalog, so raw device values are shown exactly as received.
void setStyled(QLabel *label, const ControllerStatusText::StyledText &styled)
{
    label->setText(styled.translate ? trText(styled.text) : styled.text);
    label->setStyleSheet(styled.styleSheet);
}

} // namespace

// Looks up a widget by object name in one of the two forms. The device-setting form is searched
// only below its stacked page. The main form is any child of this window that is not under that
// page. When nothing matches, the name is reported and null is returned, so every caller here
// checks the result before using it.
QWidget *zelkTool::formWidget(SensorLayout::Form form, const QString &name) const
{
    QWidget *settingsPage = ui->deviceSetting_stackedWidgetPage;
    if (form == SensorLayout::DeviceSettingForm) {
        if (QWidget *w = settingsPage->findChild<QWidget *>(name))
            return w;
        reportMissingName("formWidget", name);
        return nullptr;
    }
    // Both forms know some names (cellularSetting_gb): the main form's is the one outside.
    const QList<QWidget *> found = findChildren<QWidget *>(name);
    for (QWidget *w : found) {
        if (!settingsPage->isAncestorOf(w))
            return w;
    }
    reportMissingName("formWidget", name);
    return nullptr;
}

// Stores what the power button will do in powerButtonTurnsOn. The power click sends that flag
// instead of reading the button text, which may be translated, and retranslation rebuilds the text
// from the same flag.
void zelkTool::showPowerAction(bool turnsOn)
{
    powerButtonTurnsOn = turnsOn;
    ui->nfcStatusPower_btn->setText(turnsOn ? tr("Power On") : tr("Power Off"));
}

// The row is 0 or 1. valveOpen and valveShown keep the state that switchValve reads to request the
// opposite value, and that retranslation replays. With known false the status label is blanked,
// but the button still names an action derived from open.
void zelkTool::showValve(int row, bool open, bool known)
{
    valveOpen[row] = open;
    valveShown[row] = known;
    QLabel *label = row == 0 ? ui->value1Status_label : ui->value2Status_label;
    QPushButton *button = row == 0 ? ui->value1Status_btn : ui->value2Status_btn;
    label->setText(known ? (open ? tr("Open") : tr("Close")) : QString());
    // The button names what it will do.
    button->setText(open ? tr("Close") : tr("Open"));
}

// The form's translation pass puts the built texts back; these follow the device instead.
void zelkTool::retranslateStatusActions()
{
    // The texts are rebuilt from the stored device state rather than from the label texts, so a
    // language switch keeps the reported power and valve state.
    showPowerAction(powerButtonTurnsOn);
    showValve(0, valveOpen[0], valveShown[0]);
    showValve(1, valveOpen[1], valveShown[1]);
}

// Fills the controller part of the Status page from one status record. LoRaWAN devices fill the
// "_2" label set, and their link values go through linkValue with the power state. Other devices
// fill the plain labels. Both kinds then update the power button, the name fields and the version
// labels below.
void zelkTool::renderControllerStatus(const GET_DEVICE_INFO &r)
{
    using namespace ControllerStatusText;
    const QString registration = registrationText(r.signalValue);
    // A null result from registrationText leaves the GSM label showing its previous text.
    if (!registration.isNull())
        ui->gsmStatus_label->setText(trText(registration));

    if (device.caps.hasLoraWan) {
        // loraModelLabel gets a pointer to device.isTkVariant, so building the label can also
        // change that flag.
        const QString model = loraModelLabel(r.productName, r.pn, isNfcLink, &device.isTkVariant);
        ui->modelValue_label_2->setText(model);
        if (QLabel *now = qobject_cast<QLabel *>(formWidget(SensorLayout::MainForm, "modelNameNow_label")))
            now->setText(model);
        ui->serialNumberValue_label_2->setText(r.serialNumber);
        ui->localTimeValue_label_2->setText(r.deviceTime);
        ui->firmwareVer_label_2->setText(r.swver);
        ui->hardVer_label_2->setText(r.hwver);
        ui->inputStatusValue_label_2->setText(r.inputStatus);
        ui->outputStatus_label_2->setText(r.outputStatus);

        setStyled(ui->joinStatus_label, joinStatus(r.powerState, r.runStatus03));
        setStyled(ui->nfcDevStatus_label, deviceStatus(r.powerState));
        // The data-rate combos are filled by the family set-up before this.
        auto itemText = [this](const char *combo, const QString &index) {
            // The combo item at the index the device reported is shown instead of the raw number.
            // For example, runStatus05 "3" shows the fourth item of datarate_cbx. A text that
            // toInt cannot read becomes index 0. A missing combo or an index past the end gives an
            // empty text.
            const QComboBox *box = qobject_cast<QComboBox *>(formWidget(SensorLayout::MainForm, combo));
            return box ? box->itemText(index.toInt()) : QString();
        };
        // RSSI and SNR share one label as "runStatus02/runStatus01", passed through linkValue like
        // the other link readings.
        ui->rssiSnr_label->setText(linkValue(r.powerState, r.runStatus02 + QLatin1Char('/') + r.runStatus01));
        ui->channel_label->setText(linkValue(r.powerState, r.runStatus04));
        ui->datarate_label->setText(linkValue(r.powerState, itemText("datarate_cbx", r.runStatus05)));
        ui->rx2dr_label->setText(linkValue(r.powerState, itemText("rx2Datarate_cbx", r.runStatus06)));
        ui->uplinkCounter_label->setText(linkValue(r.powerState, r.runStatus13));
        ui->downlinkCounter_label->setText(linkValue(r.powerState, r.runStatus14));
        ui->temperature_label->setText(linkValue(r.powerState, r.sensorValue1));
        ui->humidity_label->setText(linkValue(r.powerState, r.sensorValue2));
        ui->battery_label->setText(linkValue(r.powerState, r.runStatusText));
        ui->channelMask_label->setText(linkValue(r.powerState, r.runStatusY6));

        // The calibration labels on the device-setting form pair the raw readings (sensorValue3,
        // sensorValue4) with the final values, which are also the shown temperature and humidity.
        deviceSettingUi->loraTempCaliCurrent_label->setText(tr("Current raw value:") + r.sensorValue3);
        deviceSettingUi->loraHumiCaliCurrent_label->setText(tr("Current raw value:") + r.sensorValue4);
        deviceSettingUi->loraTempCaliFinal_label->setText(tr("Final value:") + r.sensorValue1);
        deviceSettingUi->loraHumiCaliFinal_label->setText(tr("Final value:") + r.sensorValue2);
    } else {
        ui->modelValue_label->setText(r.productName);
        ui->serialNumberValue_label->setText(r.serialNumber);
        ui->localTimeValue_label->setText(r.deviceTime);
        ui->pnValue_label->setText(r.pn);
        ui->signalLevelValue_label->setText(r.signalValue2.trimmed());
        ui->inputStatusValue_label->setText(r.inputStatus);
        ui->outputStatus_label->setText(r.outputStatus);
        ui->firmwareVer_label->setText(r.swver);
        ui->hardVer_label->setText(r.hwver);
        if (QLabel *now = qobject_cast<QLabel *>(formWidget(SensorLayout::MainForm, "modelNameNow_label")))
            now->setText(r.productName);
    }

    // Power state 0 makes the button offer power on. Any text that toInt reads as 0, an empty one
    // included, does the same. Any other number offers power off.
    showPowerAction(r.powerState.toInt() == 0);
    ui->mudbusDeviceName_lineEdit->setText(r.serialNumber);
    ui->deviceName_lineEdit->setText(r.serialNumber);
    ui->swver->setText(r.swver);
    ui->hwver->setText(r.hwver);
    if (QLabel *label = qobject_cast<QLabel *>(formWidget(SensorLayout::MainForm, "firmwareVerNow_label")))
        label->setText(r.swver);
    if (QLabel *label = qobject_cast<QLabel *>(formWidget(SensorLayout::MainForm, "hardwareVerNow_label")))
        label->setText(r.hwver);
}

// The plain analog labels are always filled. The LoRaWAN copies are filled only when the device
// has that capability.
void zelkTool::renderAnalogInputs(const GET_DEVICE_INFO &r)
{
    ui->analog1Status_label->setText(r.analog1Status);
    ui->analog2Status_label->setText(r.analog2Status);
    if (device.caps.hasLoraWan) {
        ui->analog1Status_label_2->setText(r.analog1Status);
        ui->analog2Status_label_2->setText(r.analog2Status);
    }
}

// The open state is taken from the button text that valveButtonText returns. "Close" means the
// valve is open, because the button names the next action. The rows count as known, and both
// buttons are enabled, only while isPowered holds. An unpowered device therefore shows blank
// states and offers no switch.
void zelkTool::renderValveRows(const GET_DEVICE_INFO &r)
{
    using namespace ControllerStatusText;
    const bool on = isPowered(r.powerState);
    showValve(0, valveButtonText(r.sensorValue19) == QLatin1String("Close"), on);
    showValve(1, valveButtonText(r.sensorValue20) == QLatin1String("Close"), on);
    ui->value1Counter_label->setText(valveCounterText(r.sensorValue21));
    ui->value2Counter_label->setText(valveCounterText(r.sensorValue22));
    ui->value1Status_btn->setEnabled(on);
    ui->value2Status_btn->setEnabled(on);
    ui->nfcDeviceTime_label->setText(linkValue(r.powerState, r.deviceTime2));
    ui->devEUI_label->setText(r.devEui);
}

void zelkTool::renderZ9Counter(const GET_DEVICE_INFO &r)
{
    ui->counterValue_label->setText(ControllerStatusText::linkValue(r.powerState, r.gpioCounter2));
}

// Applies a computed layout in a fixed order: visibility steps first, then texts, then screen
// modes, then the status text. Names formWidget cannot find are skipped. A text entry sets a
// tooltip on any widget kind, but label text only on a QLabel; other widgets are left alone.
void zelkTool::applySensorLayout(const SensorLayout &layout)
{
    for (const SensorLayout::Visibility &step : layout.steps) {
        if (QWidget *w = formWidget(step.form, step.object))
            w->setVisible(step.visible);
    }
    for (const SensorLayout::Text &text : layout.texts) {
        QWidget *w = formWidget(text.form, text.object);
        if (!w)
            continue;
        if (text.kind == SensorLayout::Text::ToolTip)
            w->setToolTip(trText(text.text));
        else if (QLabel *label = qobject_cast<QLabel *>(w))
            label->setText(trText(text.text));
    }
    if (layout.setsScreenModes) {
        // Rebuilt only when it differs, so a refresh does not disturb the choice.
        QList<DeviceLayout::Item> modes;
        for (const SensorLayout::ComboItem &item : layout.screenModes)
            modes.append({trText(item.text), item.data});
        pageLayout().setItems(deviceSettingUi->screenDisplayMode_cbx, modes);
    }
    // The status label takes the layout's text, shown red when statusRed is set and green
    // otherwise.
    if (layout.hasStatusText) {
        ui->sensorStatus_label->setText(layout.statusText);
        ui->sensorStatus_label->setStyleSheet(QLatin1String(layout.statusRed ? ControllerStatusText::RED_STYLE
                                                                            : ControllerStatusText::GREEN_STYLE));
    }
}

// A product name starting with "KQ" takes a short path: only the upgrade frame is shown and a
// pending wait is closed. Any other record shows the NFC and LoRa frames, hides every optional row
// and setting, and lets sensorLayoutFor show again the ones the model has. It then fills the
// labels and requests the device settings.
void zelkTool::receiveNFCStatus(GET_DEVICE_INFO gdi)
{
    using namespace SensorStatusText;
    if (gdi.productName.startsWith(QLatin1String("KQ"))) {
        ui->upgrade_frame->show();
        // The wait is closed only when closeWaitPending is set. The flag is cleared first, so a
        // later KQ record does not close the wait again.
        if (closeWaitPending) {
            closeWaitPending = false;
            onWaitingVisible(false);
        }
        return;
    }

    const QString modelText = sensorModelText(gdi.productName, gdi.pn);
    deviceInfo.subType = modelText;
    qDebug() << "receiveNFCStatus" << modelText;

    ui->nfcStatus_frame->show();
    for (const char *name : {"nfcLora_frame", "nfcLora_frame_2", "nfcLora_frame_3"}) {
        if (QWidget *w = formWidget(SensorLayout::MainForm, name))
            w->show();
    }
    // The device-type combo is reduced to a single item, the model text, with no item data.
    pageLayout().setItems(deviceSettingUi->loraDeviceType_cbx, {{modelText, QVariant()}});

    ui->updateReset_frame->hide();
    for (QWidget *w : {ui->general_frame, ui->channel_frame, ui->setting_frame, ui->application_frame})
        w->hide();
    for (QWidget *w : {ui->status_frame, ui->lorawan_frame, ui->deviceSettings_frame, ui->upgrade_frame})
        w->show();

    // Every read starts the layout from nothing shown, so a changed sub-model shows only its rows.
    for (QWidget *w : {ui->pnStatus_frame, ui->loraTimeValue_frame, ui->temperature_frame, ui->humidity_frame,
                       ui->activity_frame, ui->luminance_frame, ui->co2_frame, ui->conductivity_frame,
                       ui->pressure_frame, ui->h2s_frame, ui->tvoc_frame, ui->soilMoisture_frame, ui->par_frame,
                       ui->distanceLevel_frame, ui->barometric_frame, ui->waterLevel_frame, ui->voltage_frame,
                       ui->channelMask_frame, ui->counterValue_frame, ui->loraChannel_frame, ui->loraDatarate_frame,
                       ui->loraRx2dr_frame, ui->channelName_frame, ui->loraAnalog1_frame, ui->loraAnalog2_frame,
                       ui->frame_52, ui->frame_53, ui->nfcDeviceTime_frame, ui->sensorStatus_frame})
        w->hide();
    if (QWidget *w = formWidget(SensorLayout::MainForm, "txPower_frame"))
        w->hide();
    for (QWidget *w : {ui->value1Status_frame, ui->value1Counter_frame, ui->value2Status_frame,
                       ui->value2Counter_frame, ui->networkStatus_frame, ui->signalStrength_frame, ui->imei_frame,
                       ui->imsi_frame, ui->iccid_frame})
        w->hide();

    DeviceSettingForm *ds = deviceSettingUi;
    for (QWidget *w : {static_cast<QWidget *>(ds->loraTempUnit_frame), static_cast<QWidget *>(ds->pressureUnit_frame),
                       static_cast<QWidget *>(ds->screenAutoSleep_frame),
                       static_cast<QWidget *>(ds->screenDisplayMode_frame),
                       static_cast<QWidget *>(ds->intelligentReport_frame),
                       static_cast<QWidget *>(ds->solenoidWiringSwitch_frame),
                       static_cast<QWidget *>(ds->dataReporting_frame),
                       static_cast<QWidget *>(ds->devicePowerSupply_frame), static_cast<QWidget *>(ds->classType_frame),
                       static_cast<QWidget *>(ds->responseTime_frame), static_cast<QWidget *>(ds->registerTime_frame),
                       static_cast<QWidget *>(ds->applicationMode_frame), static_cast<QWidget *>(ds->adcTip_16),
                       static_cast<QWidget *>(ds->cellularSetting_gb),
                       static_cast<QWidget *>(ds->dataCollectionSetting_gb)})
        w->hide();
    for (QWidget *w : {ds->dataCollectionTemp_frame, ds->dataCollectionHumi_frame, ds->dataCollectionActivity_frame,
                       ds->dataCollectionIllumi_frame, ds->dataCollectionCo2_frame,
                       ds->dataCollectionConductivity_frame, ds->dataCollectionTVOC_frame,
                       ds->dataCollectionBarometric_frame, ds->dataCollectionTempHumi_frame,
                       ds->calibrationSettingTemp_frame, ds->calibrationSettingHumi_frame,
                       ds->calibrationSettingIllumi_frame, ds->calibrationSettingCo2_frame,
                       ds->calibrationSettingConductivity_frame, ds->calibrationSettingPressure_frame,
                       ds->calibrationSettingTVOC_frame, ds->calibrationSettingBarometric_frame,
                       ds->calibrationSettingSoil_frame, ds->calibrationSettingLiquid_frame,
                       ds->calibrationSettingDistance_frame, ds->calibrationSettingPAR_frame,
                       ds->calibrationSettingH2S_frame, ds->calibrationY6_frame, ds->thresholdSettingTemp_frame,
                       ds->thresholdSettingHumi_frame, ds->thresholdSettingSoil_frame,
                       ds->thresholdSettingLiquid_frame, ds->thresholdSettingDistance_frame,
                       ds->thresholdSettingPAR_frame, ds->thresholdSettingCo2_frame, ds->thresholdSettingH2S_frame,
                       ds->thresholdSettingIllumination_frame, ds->thresholdSettingConductivity_frame,
                       ds->thresholdSettingPressure_frame, ds->thresholdSettingTVOC_frame})
        w->hide();
    ds->alarmSetting_gb->hide();
    ds->alarmSettingInvasion_frame->hide();
    ds->alarmSettingLeakage_frame->hide();

    // This visibility can still be changed by the layout applied below, since applySensorLayout
    // runs afterwards.
    ui->pnStatus_frame->setVisible(!gdi.pn2.isEmpty());
    if (QWidget *w = formWidget(SensorLayout::MainForm, "loraVersion_frame"))
        w->hide();
    // The tab is removed only while index 2 is titled tr("Advanced"). On a repeated read, the tab
    // that moved into that place is kept as long as its title differs.
    if (QTabWidget *tabs = qobject_cast<QTabWidget *>(formWidget(SensorLayout::MainForm, "tabWidget_2"))) {
        if (tabs->tabText(2) == tr("Advanced"))
            tabs->removeTab(2);
    }

    // The input carries both the record's swver and the earlier deviceInfo.swver, together with
    // the power state and sensorValue9/10, so the layout can depend on all of them.
    SensorLayoutInput in;
    in.modelText = modelText;
    in.swver = gdi.swver;
    in.cachedSwver = deviceInfo.swver;
    in.oemVersion = device.oemVersion;
    in.isV38vhEdition = device.isV38vhEdition;
    in.isNfcLink = isNfcLink;
    in.powerState = gdi.powerState;
    in.sensorValue9 = gdi.sensorValue9;
    in.sensorValue10 = gdi.sensorValue10;
    applySensorLayout(sensorLayoutFor(in));

    const QString unitTipFirst = modelText.startsWith(QLatin1String("ZV"))
                                     ? tr("Set the temperature unit displayed on the status page. ")
                                     : tr("Set the temperature unit displayed on the screen and status page. ");
    ds->adcTip_7->setToolTip(
        unitTipFirst + QLatin1Char('\n') + tr("Note: ") + QLatin1Char('\n')
        + tr("1. The temperature reported by the device is mainly the value of °C. ") + QLatin1Char('\n')
        + tr("2. After changing the temperature unit, it is necessary to modify the value of relevant threshold "
             "setting."));
    // This runs after applySensorLayout, so OEM "0001" hides the channel mask even when the layout
    // showed it.
    if (device.oemVersion == QLatin1String("0001"))
        ui->channelMask_frame->hide();
    qDebug() << "receiveNFCStatus" << modelText << gdi.pn << gdi.powerState;

    ui->modelValue_label_2->setText(modelText);
    ui->pnValue_label_2->setText(gdi.pn2);
    // A null result keeps the full model text. Otherwise the shorter label replaces it both here
    // and in modelNameNow_label.
    const QString withoutPn = modelLabelWithoutPn(modelText, gdi.pn2);
    if (!withoutPn.isNull()) {
        ui->modelValue_label_2->setText(withoutPn);
        if (QLabel *now = qobject_cast<QLabel *>(formWidget(SensorLayout::MainForm, "modelNameNow_label")))
            now->setText(withoutPn);
    }
    ui->serialNumberValue_label_2->setText(gdi.serialNumber);
    ui->devEUI_label->setText(gdi.devEui);
    ui->firmwareVer_label_2->setText(gdi.swver);
    ui->hardVer_label_2->setText(gdi.hwver);
    setStyled(ui->nfcDevStatus_label, ControllerStatusText::deviceStatus(gdi.powerState));
    showPowerAction(gdi.powerState.toInt() == 0);
    setStyled(ui->joinStatus_label, ControllerStatusText::joinStatus(gdi.powerState, gdi.runStatus03));

    qDebug() << "receiveNFCStatus" << gdi.imei;
    // Rows marked keep leave their label untouched. The other rows set their label, translated
    // only when flagged.
    for (const LabelText &row : readingTexts(gdi)) {
        if (row.keep)
            continue;
        if (QLabel *label = qobject_cast<QLabel *>(formWidget(SensorLayout::MainForm, row.object)))
            label->setText(row.translate ? trText(row.text) : row.text);
    }
    temperatureValues.insert(QStringLiteral("valueC"), gdi.sensorValue1);
    // Time sync is offered only while isPowered holds for the record's power state.
    ui->nfcDeviceTimeSync_btn->setEnabled(ControllerStatusText::isPowered(gdi.powerState));
    pressureValues.insert(QStringLiteral("value"), gdi.sensorValue11);
    for (const LabelText &row : calibrationTexts(gdi)) {
        if (QLabel *label = qobject_cast<QLabel *>(formWidget(SensorLayout::DeviceSettingForm, row.object)))
            label->setText(row.text);
    }

    ui->swver->setText(gdi.swver);
    ui->hwver->setText(gdi.hwver);
    if (QLabel *label = qobject_cast<QLabel *>(formWidget(SensorLayout::MainForm, "firmwareVerNow_label")))
        label->setText(gdi.swver);
    if (QLabel *label = qobject_cast<QLabel *>(formWidget(SensorLayout::MainForm, "hardwareVerNow_label")))
        label->setText(gdi.hwver);

    // The settings read is requested only after this page is filled. The wait is hidden here, so
    // both this path and the KQ path end the wait.
    emit accessDevice(ACCESS_READ_DEVICE_SETTING, QVariantList());
    onWaitingVisible(false);
}

// Rewrites the family prefixes in the three model labels. The type combo is then cleared and
// refilled with its rewritten current text only, so any other items are dropped.
void zelkTool::replaceFamilyPrefixes()
{
    for (QLabel *label : {ui->modelValue_label_2, ui->modelValue_label, ui->modelNameNow_label})
        label->setText(replaceFamilyPrefixesIn(label->text()));
    QComboBox *type = deviceSettingUi->loraDeviceType_cbx;
    const QString shown = replaceFamilyPrefixesIn(type->currentText());
    type->clear();
    type->addItem(shown);
}
