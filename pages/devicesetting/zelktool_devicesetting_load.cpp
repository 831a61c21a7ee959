// The Device Settings page: a settings record of the device written into the form, along
// the branch of the connected model.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "DeviceSettingForm.h"
#include "configfiles/ConfigExportPages.h"
#include "MyCombobox.h"
#include "devicesetting/DeviceSettingRules.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

using namespace DeviceSettingRules;

namespace {

// Any text whose integer value is nonzero counts as on: "1" and "2" are on, while "0", an empty
// string or text that does not parse as an integer give 0 and count as off.
bool isOn(const QString &flag)
{
    return flag.toInt() != 0;
}

// A box set from code runs neither its frame link nor its slot: the frame follows here.
void follow(QCheckBox *box, QWidget *frame, bool on)
{
    box->setChecked(on);
    frame->setVisible(on);
}

} // namespace

// Fills the page from one settings record in a fixed order. The reporting interval and threshold
// rule come first, then the part for the model's branch, then a common tail for the temperature
// threshold and cellular fields. Last come the loaded-seconds record, the page marked read and the
// waiting state cleared. The record arrives by value, so replacing its threshold below leaves the
// sender's copy as it was.
void zelkTool::onRecvDeviceSettingStatus(GET_DEVICE_SETTING_INFO get_device_info)
{
    GET_DEVICE_SETTING_INFO &r = get_device_info;
    DeviceSettingForm *ds = deviceSettingUi;
    qDebug() << "onRecvDeviceSettingStatus" << deviceInfo.productName << r.threshold.greater << r.threshold.less;
    // The device sends seconds and the edit shows minutes by integer division: 300 gives "5", and
    // 90 gives "1" with the 30 s dropped, which is why the seconds are kept again at the end.
    ds->loraReportingInterval_lineedit->setText(QString::number(r.reportingInterval.toInt() / 60));
    // The rule reference and mode are taken after this replacement, so every later read of them,
    // in the branches and in the common tail, sees what displayedRule returns rather than the rule
    // received.
    r.threshold = displayedRule(r.threshold);
    const THRESHOLD_SETTING &rule = r.threshold;
    const int mode = rule.mode.toInt();

    // Only the case for the model's branch runs; every model then goes through the common tail
    // after the switch.
    switch (branchFor(deviceInfo.productName)) {
    case Branch::Y6: {
        ds->intelligentReport_cb->setChecked(isOn(r.autoReport));
        ds->loraAllowCalibration_cb->setChecked(isOn(r.allowCalibration));
        // setChecked from code emits no clicked signal, so the slot is called by hand to show or
        // hide the temperature and humidity calibration frames to match the box.
        onLoraAllowCalibration_cb_clicked(isOn(r.allowCalibration));
        // The temperature offset arrives in tenths: "25" becomes 2.5 before g6 formats it, while
        // the humidity offset is shown as sent.
        ds->loraTempCaliVal_lineedit->setText(g6(r.tempCalibration.toDouble() / 10));
        ds->loraHumiCaliVal_lineedit->setText(r.humiCalibration);
        break;
    }
    case Branch::Valve: {
        ds->solenoidWiringSwitch_cb->setChecked(isOn(r.solenoidWiringSwitch));
        // findData gives -1 when no item carries the sent value, and index -1 leaves the combo box
        // with nothing selected.
        ds->dataReporting_cbx->setCurrentIndex(ds->dataReporting_cbx->findData(r.dataReporting.toInt()));
        ds->devicePowerSupply_cbx->setCurrentIndex(ds->devicePowerSupply_cbx->findData(r.devicePowerSupply.toInt()));
        // By position, not by the item text, which the language toggle translates.
        ds->classType_cbx->setCurrentIndex(r.workingMode.toInt() == 0 ? 0 : 1);
        ds->responseTime_frame->setVisible(ds->classType_cbx->currentIndex() == 0);
        ds->responseTime_lineedit->setText(r.responseTime);
        break;
    }
    case Branch::Sensor: {
        // Data collection
        ds->dataCollectionTemp_cb->setChecked(isOn(r.dataCollectionTemp));
        ds->dataCollectionHumi_cb->setChecked(isOn(r.dataCollectionHumi));
        ds->dataCollectionActivity_cb->setChecked(isOn(r.dataCollectionActivity));
        ds->dataCollectionIllumi_cb->setChecked(isOn(r.dataCollectionIllumi));
        ds->dataCollectionCo2_cb->setChecked(isOn(r.dataCollectionCo2));
        ds->dataCollectionConductivity_cb->setChecked(isOn(r.dataCollectionConductivity));
        ds->dataCollectionTVOC_cb->setChecked(isOn(r.dataCollectionTVOC));
        ds->dataCollectionBarometric_cb->setChecked(isOn(r.dataCollectionBarometric));
        ds->dataCollectionTempHumi_cb->setChecked(isOn(r.dataCollectionTemp) && isOn(r.dataCollectionHumi));

        // Display and status group
        if (loadsDisplayGroup(deviceInfo.subType)) {
            ds->screenAutoSleep_cb->setChecked(isOn(r.screenAutoSleep));
            ds->screenDisplayMode_cbx->setCurrentIndex(ds->screenDisplayMode_cbx->findData(r.screenDisplayMode.toInt()));
            // A reading counts as collected here only when its flag is exactly 1: a flag of "2"
            // counts as on for isOn, but it still gets Disabled here.
            if (deviceInfo.powerState.toInt() == 1) {
                for (const CollectionReading &reading : collectionReadings()) {
                    if ((r.*reading.member).toInt() != 1)
                        mainWidget<QLabel>(QLatin1String(reading.statusLabel))->setText(tr("Disabled"));
                }
            }
            // Each main-page status label is enabled or greyed by its flag whatever the power
            // state; the Disabled text above is written only when powerState is 1.
            for (const CollectionReading &reading : collectionReadings())
                mainWidget<QLabel>(QLatin1String(reading.statusLabel))->setEnabled((r.*reading.member).toInt() == 1);
            qDebug() << "onRecvDeviceSettingStatus" << r.dataCollectionCo2.toInt()
                     << (ui->co2_label->isEnabled() ? "true" : "false");
        }

        // Calibration rows: boxes, then frames, then the offsets, then the raw values
        const QVector<CalibrationRow> &rows = calibrationRows();
        const QVector<int> &order = calibrationLoadOrder();
        // The rows are walked four times in the same order, one kind of widget per pass, so every
        // offset edit holds its loaded value before the last pass works out the raw values from
        // them.
        for (int i : order)
            calibrationCheckBoxes.at(i)->setChecked(isOn((r.*rows.at(i).member).enable));
        for (int i : order)
            dsWidget<QWidget>(QLatin1String(rows.at(i).dataFrame))->setVisible(isOn((r.*rows.at(i).member).enable));
        // For every row but Temp, the plain setText fires textChanged and
        // onCalibrationSettingLineeditChanged recomputes the final label, if the raw label has
        // text. The temperature offset is written with that slot detached.
        for (int i : order)
            writeCalibrationEdit(calibrationEdits.at(i), (r.*rows.at(i).member).value, i != Temp);
        for (int i : order) {
            // The raw value is worked back from the final label's text and the new offset, so this
            // pass must come after the offset writes.
            calibrationRawLabels.at(i)->setText(
                rawValue(calibrationFinalLabels.at(i)->text().toDouble(), calibrationEdits.at(i)->text().toDouble()));
        }

        // Abnormal-value prevention: one record for every row
        const QVector<AbnormalRow> &abnormal = abnormalRows();
        // Every row reads the same r.abnormal record, so all boxes, spin boxes and maximum labels
        // show one enable flag, one range and one value.
        for (int i = 0; i < abnormal.size(); ++i) {
            const AbnormalRow &row = abnormal.at(i);
            follow(dsWidget<QCheckBox>(QLatin1String(row.checkBox)), dsWidget<QWidget>(QLatin1String(row.dataFrame)),
                   isOn(r.abnormal.enable));
            dsWidget<QLabel>(QLatin1String(row.maxLabel))->setText(abnormalMaximum(row, r.abnormal.value.toDouble()));
            dsWidget<QSpinBox>(QLatin1String(row.spinBox))->setValue(r.abnormal.range.toInt());
            if (i == 0) {
                abnormalRetryCount = r.abnormal.retryCount;
                abnormalRetryInterval = r.abnormal.retryInterval;
            } else if (i == 3) {
                // The fourth row also fills the distance rate edit, in tenths: a range of 55 shows
                // 5.5.
                ds->calibrationSettingDistanceAbnormalSetValue_lineedit->setText(g6(r.abnormal.range.toDouble() / 10));
            }
        }

        // Threshold rows: the device's one rule, each row in its own unit
        const bool jh832 = deviceInfo.productName.contains(QLatin1String("JH832"));
        // Each row gets the one rule, with thresholdLevel turning its levels into the row's form
        // for the mode; true asks for the upper level, false for the lower.
        for (const ThresholdRow &row : thresholdRows()) {
            if (row.isCo2 && jh832) {
                // The CO2 alarm level stands in for the threshold on these models.
                follow(ds->thresholdSettingCo2_cb, ds->thresholdSettingCo2Data_frame,
                       isOn(r.calibrationCo2.alarmValue));
                ds->thresholdCo2Grater_lineedit->setText(r.calibrationCo2.alarmEnable);
                continue;
            }
            follow(dsWidget<QCheckBox>(thresholdCheckBox(row)), dsWidget<QWidget>(thresholdDataFrame(row)),
                   isOn(rule.enable));
            dsWidget<QLineEdit>(thresholdEdit(row, "Grater"))->setText(thresholdLevel(row, rule.greater, mode, true));
            dsWidget<QLineEdit>(thresholdEdit(row, "Less"))->setText(thresholdLevel(row, rule.less, mode, false));
            // Rows marked intervalInSeconds show the collect interval as seconds. The others show
            // minutes, and only those minute rows are recorded in loadedSeconds at the end.
            dsWidget<QLineEdit>(thresholdEdit(row, "CollectInterval"))
                ->setText(row.intervalInSeconds ? g6(r.thresholdDataCollectInterval.toDouble())
                                                : minutes(r.thresholdDataCollectInterval));
            if (row.hasTimes) {
                dsWidget<QLineEdit>(thresholdEdit(row, "ContinueTime"))->setText(rule.continueTime);
                dsWidget<QLineEdit>(thresholdEdit(row, "LockTime"))->setText(rule.lockTime);
            }
            if (QLatin1String(row.quantity) == QLatin1String("Pressure")) {
                // The texts just written become the kept pressure values, under the keys
                // showPressureFields reads, so the unit change below redraws the fields from them.
                pressureValues.insert(QStringLiteral("thresholdGrater"), ds->thresholdPressureGrater_lineedit->text());
                pressureValues.insert(QStringLiteral("thresholdLess"), ds->thresholdPressureLess_lineedit->text());
                pressureValues.insert(QStringLiteral("calibration"), ds->calibrationSettingPressure_lineedit->text());
                const int unit = r.pressureUint.toInt();
                ds->pressureUnit_cbx->setCurrentIndex(unit);
                // setCurrentIndex emits currentIndexChanged only when the index changes, so the
                // slot is called directly to relabel and redraw the fields even when the loaded
                // unit is already selected.
                onPressureUnit_cbx_currentIndexChanged(unit);
                if (jh832) {
                    follow(ds->thresholdSettingTVOC_cb, ds->thresholdSettingTVOCData_frame,
                           isOn(r.calibrationTVOC.alarmValue));
                    ds->thresholdTVOCGrater_lineedit->setText(r.calibrationTVOC.alarmEnable);
                }
            }
        }

        // Leakage and invasion alarms
        follow(ds->alarmSettingLeakage_cb, ds->alarmSettingLeakageData_frame, isOn(r.alarm.enable));
        // Both alarm rows read the same r.alarm record: lockTime goes to each report edit and
        // continueTime to each times edit.
        ds->alarmSettingLeakageReport_lineedit->setText(r.alarm.lockTime);
        ds->alarmSettingLeakageTimes_lineedit->setText(r.alarm.continueTime);
        follow(ds->alarmSettingInvasion_cb, ds->alarmSettingInvasionData_frame, isOn(r.alarm.enable));
        ds->alarmSettingInvasionReport_lineedit->setText(r.alarm.lockTime);
        ds->alarmSettingInvasionTimes_lineedit->setText(r.alarm.continueTime);

        // The offset is kept in both units before any unit change, because
        // onLoraTempUnit_cbx_activated writes the offset edit from these entries rather than
        // converting it.
        temperatureValues.insert(QStringLiteral("calibrationC"), r.calibrationTemp.value.toDouble());
        temperatureValues.insert(QStringLiteral("calibrationF"), r.calibrationTemp.value2.toDouble());

        // Temperature unit: the loaded unit is shown without converting twice.
        disconnect(ds->loraTempUnit_cbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &zelkTool::onLoraTempUnit_cbx_activated);
        // With the signal detached, setting the index converts nothing. The slot converts whatever
        // label text it finds each time it runs, so for °F it runs exactly once by hand; any other
        // index only sets the unit labels to °C.
        ds->loraTempUnit_cbx->setCurrentIndex(r.tempUint.toInt());
        if (r.tempUint.toInt() == 1) {
            onLoraTempUnit_cbx_activated(1);
        } else {
            for (QLabel *label : {ds->calibrationSettingTempUnit_label_1, ds->calibrationSettingTempUnit_label2,
                                  ds->calibrationSettingTempUnit_label_3, ds->calibrationSettingTempUnit_label_4,
                                  ds->thresholdTemGraterUnit_label, ds->thresholdTemLessUnit_label})
                label->setText(QString::fromUtf8("\u00b0C"));
        }
        qDebug() << "onRecvDeviceSettingStatus" << "^^^^^^^^^^^^^^^^^^^^^^" << ds->calibrationSettingTempCRV_label->text()
                 << ds->calibrationSettingTempFV_label->text().toDouble()
                 << ds->calibrationSettingTemp_lineedit->text().toDouble();
        if (deviceInfo.powerState.toInt() == 1 && r.dataCollectionTemp.toInt() != 1)
            ui->temperature_label->setText(tr("Disabled"));
        // Reattaching after the load lets a unit chosen by the engineer convert the fields again.
        connect(ds->loraTempUnit_cbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &zelkTool::onLoraTempUnit_cbx_activated);

        // The page the engineer was on stays current.
        if (deviceInfo.linkFlag) {
            const int page = ui->stackedWidget->currentIndex();
            // For page 3 the LoRaWAN button is clicked and index 3 set again, so page 3 is current
            // whatever the click does. Page 4 is kept, and any other page gives way to page 1.
            if (page == 3) {
                ui->lorawan_btn->click();
                ui->stackedWidget->setCurrentIndex(3);
            } else if (page == 4) {
                ui->stackedWidget->setCurrentIndex(4);
            } else {
                ui->stackedWidget->setCurrentIndex(1);
            }
        }
        break;
    }
    }

    // Common tail: the temperature threshold row follows the rule's mode.
    follow(ds->thresholdSettingTemp_cb, ds->thresholdSettingTempData_frame, mode != 0);
    // The Sensor branch set the unit combo from the record; other branches use whatever it already
    // shows. The Celsius index picks greater and less, any other index greater2 and less2.
    const bool celsius = ds->loraTempUnit_cbx->currentIndex() == 0;
    ds->thresholdTempGrater_lineedit->setText(temperatureLevel(celsius ? rule.greater : rule.greater2, mode, true));
    ds->thresholdTempLess_lineedit->setText(temperatureLevel(celsius ? rule.less : rule.less2, mode, false));
    ds->thresholdTempCollectInterval_lineedit->setText(minutes(r.thresholdDataCollectInterval));
    ds->thresholdTempContinueTime_lineedit->setText(rule.continueTime);
    ds->thresholdTempLockTime_lineedit->setText(rule.lockTime);
    if (hidesTempSoilAbnormal(deviceInfo.productName, deviceInfo.subType)) {
        ds->calibrationSettingTempAbnormal_frame->hide();
        ds->calibrationSettingSoilAbnormal_frame->hide();
    }
    ds->registerTime_lineedit->setText(r.registerTime);
    ds->cellularApnUser_lineedit->setText(r.apnUser);
    ds->cellularApnPwd_lineedit->setText(r.apnPwd);
    ds->cellularApnValue_lineedit->setText(r.apn);
    // This runs once all boxes are set, so the threshold rows' visibility follows the loaded
    // ticks. It may also untick a threshold whose quantity is not collected and show a notice.
    onThresholdSettingCbClicked();

    // The minutes shown may be rounded (90 s shows "1" or "1.5"): an edit the engineer leaves
    // as loaded is saved with the device's seconds.
    loadedSeconds.clear();
    loadedSeconds.insert(ds->loraReportingInterval_lineedit->objectName(),
                         {ds->loraReportingInterval_lineedit->text(), r.reportingInterval.toInt()});
    for (const ThresholdRow &row : thresholdRows()) {
        if (QLineEdit *edit = dsWidget<QLineEdit>(thresholdEdit(row, "CollectInterval"))) {
            if (!row.intervalInSeconds)
                loadedSeconds.insert(edit->objectName(), {edit->text(), r.thresholdDataCollectInterval.toInt()});
        }
    }
    loadedSeconds.insert(ds->thresholdTempCollectInterval_lineedit->objectName(),
                         {ds->thresholdTempCollectInterval_lineedit->text(), r.thresholdDataCollectInterval.toInt()});
    // Only after every field is written is the page marked read for configuration export and the
    // waiting state ended.
    notePagesRead(ConfigExportPages::DeviceSetting);
    onWaitingVisible(false);
}

// Sets a calibration offset; withFinalValue false keeps the final value as it is.
void zelkTool::writeCalibrationEdit(QLineEdit *edit, const QString &text, bool withFinalValue)
{
    // With withFinalValue true, the plain setText fires textChanged, and
    // onCalibrationSettingLineeditChanged recomputes the final label from the raw label and this
    // offset. Otherwise the slot is detached around the write, so only the offset changes.
    if (withFinalValue) {
        edit->setText(text);
        return;
    }
    disconnect(edit, &QLineEdit::textChanged, this, &zelkTool::onCalibrationSettingLineeditChanged);
    edit->setText(text);
    connect(edit, &QLineEdit::textChanged, this, &zelkTool::onCalibrationSettingLineeditChanged);
}
