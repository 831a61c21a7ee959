// The Device Settings page while the engineer edits: the check-box rules, the final values
// of the calibration rows, the LoRaWAN calibration rows, the outlier pair and the units.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "DeviceSettingForm.h"
#include "Message.h"
#include "MyCombobox.h"
#include "devicesetting/DeviceSettingRules.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace DeviceSettingRules;

// For each rule whose collect box is unticked, the rule's calibration boxes are unticked and their
// frames hidden, and so are its threshold box and frame when the rule names them. A ticked collect
// box leaves everything as it is, so ticking it again restores nothing.
void zelkTool::onDataCollectionSettingCbClicekd()
{
    for (const CollectionRule &rule : collectionRules()) {
        if (dsWidget<QCheckBox>(QLatin1String(rule.collectBox))->isChecked())
            continue;
        for (int row : rule.calibrationRows) {
            calibrationCheckBoxes.at(row)->setChecked(false);
            // setChecked from code emits no clicked signal, so the frame is hidden here by hand.
            dsWidget<QWidget>(QLatin1String(calibrationRows().at(row).dataFrame))->hide();
        }
        if (rule.thresholdBox)
            dsWidget<QCheckBox>(QLatin1String(rule.thresholdBox))->setChecked(false);
        if (rule.thresholdFrame)
            dsWidget<QWidget>(QLatin1String(rule.thresholdFrame))->hide();
    }
}

// A ticked threshold or calibration of a quantity that is not collected is taken back.
bool zelkTool::refuseUncollected(bool forCalibration)
{
    // The calibration list depends on whether the combined temperature-humidity frame is visible;
    // the threshold list takes no input.
    const QVector<Dependency> dependencies =
        forCalibration ? calibrationDependencies(deviceSettingUi->dataCollectionTempHumi_frame->isVisible())
                       : thresholdDependencies();
    // There is one state per dependency, in the list's order: whether the collect frame shows,
    // whether its box is ticked and whether the dependent box is ticked. refusedQuantity returns
    // an index into that order, or a negative number when nothing is refused.
    QVector<DependencyState> states;
    for (const Dependency &d : dependencies) {
        states.append({dsWidget<QWidget>(QLatin1String(d.collectFrame))->isVisible(),
                       dsWidget<QCheckBox>(QLatin1String(d.collectBox))->isChecked(),
                       dsWidget<QCheckBox>(QLatin1String(d.dependentBox))->isChecked()});
    }
    const int refused = refusedQuantity(states);
    if (refused < 0)
        return false;
    // The notice is parented to the window and shown without blocking, so the untick below runs at
    // once; only one refused dependency is undone per call.
    Message *message = new Message(this, tr("Attention"), tr("Please enable the collection of this data first."),
                                   MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
    message->show();
    dsWidget<QCheckBox>(QLatin1String(dependencies.at(refused).dependentBox))->setChecked(false);
    dsWidget<QWidget>(QLatin1String(dependencies.at(refused).dependentFrame))->hide();
    return true;
}

void zelkTool::onThresholdSettingCbClicked()
{
    // The collect-interval frames are set before the check, so they follow the model even when a
    // refusal returns early and leaves the sub-rows as they were.
    for (const auto &frame : collectIntervalRows(deviceInfo.productName))
        dsWidget<QWidget>(frame.first)->setVisible(frame.second);
    if (refuseUncollected(false))
        return;
    // Each pair names a frame and whether it shows for this product, subtype, software version and
    // edition.
    for (const auto &frame : thresholdSubRows(deviceInfo.productName, deviceInfo.subType, deviceInfo.swver,
                                              device.isV38vhEdition))
        dsWidget<QWidget>(frame.first)->setVisible(frame.second);
}

void zelkTool::onCalibrationSettingCbClicked()
{
    DeviceSettingForm *ds = deviceSettingUi;
    QWidget *tempFrame = ds->dataCollectionTempHumi_frame->isVisible() ? ds->dataCollectionTempHumi_frame
                                                                        : ds->dataCollectionTemp_frame;
    qDebug() << "onCalibrationSettingCbClicked" << tempFrame->objectName() << (tempFrame->isVisible() ? "true" : "false");
    if (refuseUncollected(true))
        return;
    const QObject *box = sender();
    // sender() is null when the slot is called directly, and then no offset is reset. Otherwise
    // the clicked box is matched to its row by object name.
    for (int i = 0; box && i < calibrationCheckBoxes.size(); ++i) {
        if (calibrationCheckBoxes.at(i)->objectName() == box->objectName()) {
            // Both ticking and unticking set the offset to "0". setText fires textChanged, so the
            // final value is recomputed from the raw value and zero.
            calibrationEdits.at(i)->setText(QStringLiteral("0"));
            keepTypedValue(calibrationEdits.at(i));   // the engineer's zero, as if typed
            break;
        }
    }
    ds->calibrationSettingDistance_btn->hide();
    ds->calibrationSettingPAR_btn->hide();
    ds->calibrationSettingSoil_btn->hide();
    if (hidesTempSoilAbnormal(deviceInfo.productName, deviceInfo.subType)) {
        ds->calibrationSettingTempAbnormal_frame->hide();
        ds->calibrationSettingSoilAbnormal_frame->hide();
    }
    // Threshold visibility and the refusal check run again after every calibration click that is
    // not refused.
    onThresholdSettingCbClicked();
}

void zelkTool::onCalibrationSettingLineeditChanged()
{
    const QObject *edit = sender();
    // A row is found only when the edit matches and its raw label has text; with an empty raw
    // label the final label is left untouched.
    int row = -1;
    for (int i = 0; edit && i < calibrationEdits.size(); ++i) {
        if (calibrationEdits.at(i)->objectName() == edit->objectName() && !calibrationRawLabels.at(i)->text().isEmpty()) {
            row = i;
            break;
        }
    }
    if (row < 0)
        return;
    const QString final = finalValue(calibrationRawLabels.at(row)->text().toDouble(),
                                     calibrationEdits.at(row)->text().toDouble());
    calibrationFinalLabels.at(row)->setText(final);
    // The main-page label follows only while sensorIsOn is true and the row names a status label.
    // statusReading gets the temperature unit label and pressure unit text, so the reading carries
    // the unit shown.
    if (!sensorIsOn())
        return;
    const char *status = calibrationRows().at(row).statusLabel;
    if (!status)
        return;
    mainWidget<QLabel>(QLatin1String(status))
        ->setText(statusReading(row, final, deviceSettingUi->calibrationSettingTempUnit_label2->text(),
                                deviceSettingUi->pressureUnit_cbx->currentText()));
}

void zelkTool::onCalibrationSettingBtnClicked()
{
    const QObject *button = sender();
    for (int i = 0; button && i < calibrationButtons.size(); ++i) {
        if (calibrationButtons.at(i)->objectName() == button->objectName()) {
            // The offset is derived from the raw reading alone. setText drives
            // onCalibrationSettingLineeditChanged, and keepTypedValue stores the value as if
            // typed.
            calibrationEdits.at(i)->setText(zeroingOffset(calibrationRawLabels.at(i)->text().toDouble()));
            keepTypedValue(calibrationEdits.at(i));
            return;
        }
    }
}

void zelkTool::onLoraAllowCalibration_cb_clicked(bool checked)
{
    // For Z9 models the calibration frames keep their visibility whatever the box.
    if (deviceInfo.productName.contains(QLatin1String("Z9")))
        return;
    deviceSettingUi->loraTempCalibration_frame->setVisible(checked);
    deviceSettingUi->loraHumiCalibration_frame->setVisible(checked);
}

void zelkTool::onLoraTempCaliVal_lineedit_textChanged(QString text)
{
    // When loraTemperatureFinal returns empty text, the final label is cleared.
    const QString final = loraTemperatureFinal(deviceSettingUi->loraTempCaliCurrent_label->text(), text);
    if (final.isEmpty())
        deviceSettingUi->loraTempCaliFinal_label->clear();
    else
        deviceSettingUi->loraTempCaliFinal_label->setText(final);
}

void zelkTool::onLoraHumiCaliVal_lineedit_textChanged(QString text)
{
    const QString final = loraHumidityFinal(deviceSettingUi->loraHumiCaliCurrent_label->text(), text);
    if (final.isEmpty())
        deviceSettingUi->loraHumiCaliFinal_label->clear();
    else
        deviceSettingUi->loraHumiCaliFinal_label->setText(final);
}

namespace {
// Writing one edit of the outlier pair must not write the other back.
template<typename Write>
void writeOutlierPair(zelkTool *window, QLineEdit *rate, QLineEdit *value, void (zelkTool::*rateSlot)(QString),
                      void (zelkTool::*valueSlot)(QString), Write write)
{
    // All four pairings are detached so that no slot of either edit runs during the write;
    // otherwise the other edit's slot would write the first edit back.
    QObject::disconnect(rate, &QLineEdit::textChanged, window, rateSlot);
    QObject::disconnect(rate, &QLineEdit::textChanged, window, valueSlot);
    QObject::disconnect(value, &QLineEdit::textChanged, window, rateSlot);
    QObject::disconnect(value, &QLineEdit::textChanged, window, valueSlot);
    write();
    // Reattaching pairs each edit with its own slot only: rate with rateSlot, value with
    // valueSlot.
    QObject::connect(rate, &QLineEdit::textChanged, window, rateSlot);
    QObject::connect(value, &QLineEdit::textChanged, window, valueSlot);
}
}

void zelkTool::onCalibrationSettingDistanceAbnormalSetValue_lineedit_textChanged(QString text)
{
    DeviceSettingForm *ds = deviceSettingUi;
    QLineEdit *value = ds->calibrationSettingDistanceAbnormalFinnalValue_lineedit;
    // The maximum comes from the label written at load by abnormalMaximum. The rate typed here
    // gives the value edit through outlierValue.
    const double maximum = ds->calibrationSettingDistanceAbnormalMax_label->text().toDouble();
    writeOutlierPair(this, ds->calibrationSettingDistanceAbnormalSetValue_lineedit, value,
                     &zelkTool::onCalibrationSettingDistanceAbnormalSetValue_lineedit_textChanged,
                     &zelkTool::onCalibrationSettingDistanceAbnormalFinnalValue_lineedit_textChanged,
                     [&] { value->setText(outlierValue(text.toDouble(), maximum)); });
}

void zelkTool::onCalibrationSettingDistanceAbnormalFinnalValue_lineedit_textChanged(QString text)
{
    DeviceSettingForm *ds = deviceSettingUi;
    QLineEdit *rate = ds->calibrationSettingDistanceAbnormalSetValue_lineedit;
    // In the reverse direction, the value typed here gives the rate through outlierRate, which
    // takes the maximum as label text.
    const QString maximum = ds->calibrationSettingDistanceAbnormalMax_label->text();
    writeOutlierPair(this, rate, ds->calibrationSettingDistanceAbnormalFinnalValue_lineedit,
                     &zelkTool::onCalibrationSettingDistanceAbnormalSetValue_lineedit_textChanged,
                     &zelkTool::onCalibrationSettingDistanceAbnormalFinnalValue_lineedit_textChanged,
                     [&] { rate->setText(outlierRate(text.toDouble(), maximum)); });
}

void zelkTool::onPressureUnit_cbx_currentIndexChanged(int index)
{
    DeviceSettingForm *ds = deviceSettingUi;
    const QString unit = ds->pressureUnit_cbx->currentText();
    for (QLabel *label : {ds->label_624, ds->label_622, ds->label_625, ds->label_323, ds->label_321})
        label->setText(unit);
    // Only indices from Kpa to Mpa redraw the fields; any other index changes the five unit labels
    // alone.
    if (index >= Kpa && index <= Mpa)
        showPressureFields(index);
    qDebug() << "onPressureUnit_cbx_currentIndexChanged" << pressureValues.value(QStringLiteral("value")).toDouble()
             << pressureValues.value(QStringLiteral("calibration")).toDouble();
}

// The pressure fields from the kept kilopascal values, in the unit shown.
void zelkTool::showPressureFields(int unit)
{
    DeviceSettingForm *ds = deviceSettingUi;
    // Each field is drawn from the kept values rather than from its own text, so switching units
    // back and forth does not compound rounding.
    const QString v = pressureValues.value(QStringLiteral("value")).toString();
    const QString c = pressureValues.value(QStringLiteral("calibration")).toString();
    const QString g = pressureValues.value(QStringLiteral("thresholdGrater")).toString();
    const QString l = pressureValues.value(QStringLiteral("thresholdLess")).toString();
    ui->pressure_label->setText(sensorIsOn() ? pressureReading(v, unit) : QStringLiteral("-"));
    ds->calibrationSettingPressureCRV_label->setText(pressureRaw(v, c, unit));
    ds->calibrationSettingPressure_lineedit->setText(pressureField(c, unit));
    ds->thresholdPressureGrater_lineedit->setText(pressureField(g, unit));
    ds->thresholdPressureLess_lineedit->setText(pressureField(l, unit));
}

void zelkTool::onLoraTempUnit_cbx_activated(int index)
{
    DeviceSettingForm *ds = deviceSettingUi;
    qDebug() << "onLoraTempUnit_cbx_activated" << ds->calibrationSettingTempFV_label->text()
             << ds->calibrationSettingTempCRV_label->text() << ds->loraTempUnit_cbx->currentIndex() << index;
    QLineEdit *offset = ds->calibrationSettingTemp_lineedit;
    // The offset slot is detached so that writing the offset below does not recompute the final
    // label; the final label is converted directly instead.
    disconnect(offset, &QLineEdit::textChanged, this, &zelkTool::onCalibrationSettingLineeditChanged);
    // The unit by its position in the list, which the language toggle does not change.
    const int unit = ds->loraTempUnit_cbx->currentIndex();
    // Any index other than 0 or 1 converts nothing and only rewrites the main label.
    if (unit == 0 || unit == 1) {
        const bool toF = unit == 1;
        auto convert = [toF](const QString &text) {
            return toF ? toFahrenheit(text.toDouble()) : toCelsius(text.toDouble());
        };
        const QString unitText = QString::fromUtf8(toF ? "\u00b0F" : "\u00b0C");
        for (QLabel *label : {ds->calibrationSettingTempUnit_label_1, ds->calibrationSettingTempUnit_label2,
                              ds->calibrationSettingTempUnit_label_3, ds->calibrationSettingTempUnit_label_4,
                              ds->thresholdTemGraterUnit_label, ds->thresholdTemLessUnit_label})
            label->setText(unitText);
        // Each call converts the labels' current text, so running it twice for the same index
        // converts twice; the load detaches the signal for that reason.
        ds->calibrationSettingTempFV_label->setText(convert(ds->calibrationSettingTempFV_label->text()));
        // The offset is not converted like a reading. It is taken from the pair that
        // keepTypedValue or the load stored in both units.
        offset->setText(temperatureValues.value(QLatin1String(toF ? "calibrationF" : "calibrationC")).toString());
        ds->calibrationSettingTempCRV_label->setText(convert(ds->calibrationSettingTempCRV_label->text()));
        // Empty threshold edits stay empty rather than becoming a converted zero.
        for (QLineEdit *level : {ds->thresholdTempGrater_lineedit, ds->thresholdTempLess_lineedit}) {
            if (!level->text().isEmpty())
                level->setText(convert(level->text()));
        }
    }
    qDebug() << "onLoraTempUnit_cbx_activated" << "^^^^^^^^^^^^^^^" << ds->calibrationSettingTempCRV_label->text();
    ui->temperature_label->setText(sensorIsOn() ? ds->calibrationSettingTempFV_label->text()
                                                      + ds->loraTempUnit_cbx->currentText().trimmed()
                                                : QStringLiteral("-"));
    // Reattached at the end so the engineer's offset edits update the final value again.
    connect(offset, &QLineEdit::textChanged, this, &zelkTool::onCalibrationSettingLineeditChanged);
}

void zelkTool::onKeptFieldEdited()
{
    // The cast gives null when the signal did not come from a line edit, and then nothing is kept.
    if (QLineEdit *edit = qobject_cast<QLineEdit *>(sender()))
        keepTypedValue(edit);
}

// A pressure field or the temperature offset set by the engineer, kept in device units.
void zelkTool::keepTypedValue(QLineEdit *edit)
{
    DeviceSettingForm *ds = deviceSettingUi;
    // The unit index tells pressureToKpa what unit the typed text is in. The result lands under
    // the key showPressureFields reads, so a later unit change redraws this field from it.
    const int pressureUnit = ds->pressureUnit_cbx->currentIndex();
    if (edit == ds->calibrationSettingPressure_lineedit) {
        pressureValues.insert(QStringLiteral("calibration"), pressureToKpa(edit->text(), pressureUnit));
    } else if (edit == ds->thresholdPressureGrater_lineedit) {
        pressureValues.insert(QStringLiteral("thresholdGrater"), pressureToKpa(edit->text(), pressureUnit));
    } else if (edit == ds->thresholdPressureLess_lineedit) {
        pressureValues.insert(QStringLiteral("thresholdLess"), pressureToKpa(edit->text(), pressureUnit));
    } else if (edit == ds->calibrationSettingTemp_lineedit) {
        // Clearing the offset clears both kept units, so a unit change then shows an empty offset.
        if (edit->text().isEmpty()) {
            temperatureValues.insert(QStringLiteral("calibrationC"), QString());
            temperatureValues.insert(QStringLiteral("calibrationF"), QString());
            return;
        }
        const double typed = edit->text().toDouble();
        const bool inF = ds->loraTempUnit_cbx->currentIndex() == 1;
        // The typed number is taken in the unit shown, and the other unit is derived with the
        // offset conversions, so either unit can be restored without converting the shown text;
        // edits not listed are ignored.
        temperatureValues.insert(QStringLiteral("calibrationC"), inF ? offsetToCelsius(typed) : typed);
        temperatureValues.insert(QStringLiteral("calibrationF"), inF ? typed : offsetToFahrenheit(typed));
    }
}
