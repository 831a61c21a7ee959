// The Device Settings page: its set-up (validators, the connections of the sensor settings
// form, the calibration row lists), the side-menu entry, and the small slots of the form.

#include "zelktool.h"

#include "DeviceLayout.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DeviceSettingForm.h"
#include "MyCombobox.h"
#include "devicesetting/DeviceSettingRules.h"
#include "status/ControllerStatusText.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

using namespace DeviceSettingRules;

namespace {

// The edit becomes the validator's parent, so the validator is deleted together with the edit.
void setPattern(QLineEdit *edit, const QString &pattern)
{
    // Each edit owns its own validator for as long as it lives.
    edit->setValidator(new QRegExpValidator(QRegExp(pattern), edit));
}

} // namespace

// What the load and the editing rules change on the form, as the form was built: the next
// device starts from it.
struct zelkTool::DeviceSettingFormState
{
    // Each pair is a guarded pointer and the widget's value when the form was built; a deleted
    // widget turns its pointer null, and the reset skips such entries.
    QList<QPair<QPointer<QLineEdit>, QString>> edits;
    QList<QPair<QPointer<QCheckBox>, bool>> boxes;
    QList<QPair<QPointer<QSpinBox>, int>> spins;
    QList<QPair<QPointer<QComboBox>, int>> combos;
    QList<QPair<QPointer<QLabel>, QString>> labels;
    QList<QPair<QPointer<QWidget>, bool>> hidden;
};

// The data reporting choice and the power supply codes.
void zelkTool::attachDeviceSettingData()
{
    // The save reads an item's data, not its text: data-reporting items carry their own index (0,
    // 1, 2, …), while power-supply items carry index plus two, so the first entry sends 2 and the
    // second 3.
    DeviceSettingForm *ds = deviceSettingUi;
    for (int i = 0; i < ds->dataReporting_cbx->count(); ++i)
        ds->dataReporting_cbx->setItemData(i, i, Qt::UserRole);
    for (int i = 0; i < ds->devicePowerSupply_cbx->count(); ++i)
        ds->devicePowerSupply_cbx->setItemData(i, i + 2, Qt::UserRole);
}

// Set-up runs once per form: validators and connections first, the calibration lists next, and the
// snapshot last, so the recorded "as built" state already has the calibration buttons hidden.
void zelkTool::setupDeviceSettingPage()
{
    DeviceSettingForm *ds = deviceSettingUi;

    // Password edits: no CJK ideographs, hyphens or blanks, and no context menu to paste them.
    for (QLineEdit *edit : {ds->channelOldPwd_lineedit, ds->channelNewPwd_lineedit, ds->channelReNewPwd_lineedit})
        setPattern(edit, QString::fromUtf8("^[^\u4e00-\u9fa5\\- ]*$"));
    // Without a context menu there is no Paste entry to bring in text the validator would
    // otherwise have to judge as a whole.
    for (QLineEdit *edit : {ds->channelOldPwd_lineedit, ds->channelNewPwd_lineedit, ds->channelReNewPwd_lineedit})
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    // This button stays hidden until a write is kept for the NFC tag; the reset hides it again.
    ui->nfcWriteDevSetting_btn->hide();

    connect(ds->channelChangePwd_cb, &QCheckBox::clicked, this, &zelkTool::onChannelChangePwd_cb_clicked);
    connect(ds->deviceSettingSave_btn, &QPushButton::clicked, this, &zelkTool::onDeviceSettingSave_btn_clicked);
    connect(ds->loraAllowCalibration_cb, &QCheckBox::clicked, this, &zelkTool::onLoraAllowCalibration_cb_clicked);
    connect(ds->loraTempCaliVal_lineedit, &QLineEdit::textChanged, this,
            &zelkTool::onLoraTempCaliVal_lineedit_textChanged);
    connect(ds->loraHumiCaliVal_lineedit, &QLineEdit::textChanged, this,
            &zelkTool::onLoraHumiCaliVal_lineedit_textChanged);
    connect(ds->calibrationSettingDistanceAbnormalSetValue_lineedit, &QLineEdit::textChanged, this,
            &zelkTool::onCalibrationSettingDistanceAbnormalSetValue_lineedit_textChanged);
    connect(ds->calibrationSettingDistanceAbnormalFinnalValue_lineedit, &QLineEdit::textChanged, this,
            &zelkTool::onCalibrationSettingDistanceAbnormalFinnalValue_lineedit_textChanged);
    // Named for "activated", yet it also follows index changes made by code.
    connect(ds->loraTempUnit_cbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &zelkTool::onLoraTempUnit_cbx_activated);
    connect(ds->pressureUnit_cbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &zelkTool::onPressureUnit_cbx_currentIndexChanged);
    // The slot takes the item's text, so the lambda looks up the text at the new index before
    // calling it.
    connect(ds->loraDeviceType_cbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onLoraDeviceType_cbx_currentIndexChanged(deviceSettingUi->loraDeviceType_cbx->itemText(index)); });
    connect(ds->calibrationSettingCo2MC_btn, &QPushButton::clicked, this,
            &zelkTool::onCalibrationSettingCo2MC_btn_clicked);
    connect(ds->calibrationSettingCo2FCR_btn, &QPushButton::clicked, this,
            &zelkTool::onCalibrationSettingCo2FCR_btn_clicked);
    connect(ds->classType_cbx, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &zelkTool::onClassType_cbx_currentIndexChanged);

    // Each pattern takes an optional leading minus, digits, and an optional fraction of the stated
    // length: with oneDecimal, "-12.5" is accepted and "12.55" is refused.
    const QString oneDecimal = QStringLiteral("^(-)?[0-9]+(.[0-9]{1})?$");
    const QString twoDecimals = QStringLiteral("^(-)?[0-9]+(.[0-9]{2})?$");
    const QString threeDecimals = QStringLiteral("^(-)?[0-9]+(.[0-9]{3})?$");
    const QString whole = QStringLiteral("^(-)?[0-9]+$");
    // The temperature offset must end in a point and exactly one digit, with digits or hyphens
    // before it, as in "-1.5"; the validator still lets the engineer type the intermediate "-1".
    setPattern(ds->loraTempCaliVal_lineedit, QStringLiteral("^[0-9\\-]+([.]{1}[0-9]{1})$"));
    // The humidity offset takes only digits and hyphens, so it has no fraction.
    setPattern(ds->loraHumiCaliVal_lineedit, QStringLiteral("^[0-9\\-]+$"));
    setPattern(ds->calibrationSettingTemp_lineedit, oneDecimal);
    setPattern(ds->calibrationSettingHumi_lineedit, oneDecimal);
    setPattern(ds->calibrationSettingIllumi_lineedit, whole);
    setPattern(ds->calibrationSettingCo2_lineedit, whole);
    setPattern(ds->calibrationSettingConductivity_lineedit, whole);
    setPattern(ds->calibrationSettingPressure_lineedit, whole);
    setPattern(ds->calibrationSettingTVOC_lineedit, whole);
    setPattern(ds->calibrationSettingBarometric_lineedit, oneDecimal);
    setPattern(ds->calibrationSettingSoil_lineedit, twoDecimals);
    setPattern(ds->calibrationSettingLiquid_lineedit, twoDecimals);
    setPattern(ds->calibrationSettingDistance_lineedit, threeDecimals);
    setPattern(ds->calibrationSettingPAR_lineedit, twoDecimals);

    // Five quantities times three parts give fifteen interval edits, for example
    // thresholdTempCollectInterval_lineedit, and each takes only unsigned whole numbers.
    for (const char *quantity : {"Temp", "Soil", "Liquid", "Distance", "PAR"}) {
        for (const char *part : {"CollectInterval", "ContinueTime", "LockTime"}) {
            setPattern(dsWidget<QLineEdit>(QStringLiteral("threshold%1%2_lineedit")
                                               .arg(QLatin1String(quantity), QLatin1String(part))),
                       QStringLiteral("^[0-9]+$"));
        }
    }
    // Each quantity's over and below edits take the same precision as its calibration edit:
    // Distance gets three decimals, Soil two, Temp and H2S one, twelve edits in all.
    const QPair<const char *, QString> levels[] = {{"Temp", oneDecimal},    {"Soil", twoDecimals},
                                                   {"Liquid", twoDecimals}, {"Distance", threeDecimals},
                                                   {"PAR", twoDecimals},    {"H2S", oneDecimal}};
    for (const auto &level : levels) {
        for (const char *part : {"Grater", "Less"})
            setPattern(dsWidget<QLineEdit>(QStringLiteral("threshold%1%2_lineedit")
                                               .arg(QLatin1String(level.first), QLatin1String(part))),
                       level.second);
    }

    // These spin boxes take no keyboard focus, so their value changes only through their arrows or
    // from code, never by typing.
    for (QSpinBox *spin : {ds->calibrationSettingTempAbnormalValue_sb, ds->calibrationSettingSoilAbnormalValue_sb,
                           ds->calibrationSettingLiquidAbnormalValue_sb, ds->calibrationSettingDistanceAbnormalValue_sb,
                           ds->calibrationSettingPARAbnormalValue_sb})
        spin->setFocusPolicy(Qt::NoFocus);

    // A box opens its frame before any slot on the box runs, so a slot can take both back.
    const QPair<QCheckBox *, QWidget *> opens[] = {
        {ds->calibrationSettingTemp_cb, ds->calibrationSettingTempData_frame},
        {ds->calibrationSettingHumi_cb, ds->calibrationSettingHumiData_frame},
        {ds->calibrationSettingIllumi_cb, ds->calibrationSettingIllumiData_frame},
        {ds->calibrationSettingCo2_cb, ds->calibrationSettingCo2Data_frame},
        {ds->calibrationSettingConductivity_cb, ds->calibrationSettingConductivityData_frame},
        {ds->calibrationSettingPressure_cb, ds->calibrationSettingPressureData_frame},
        {ds->calibrationSettingTvoc_cb, ds->calibrationSettingTVOCData_frame},
        {ds->calibrationSettingBarometric_cb, ds->calibrationSettingBarometricData_frame},
        {ds->calibrationSettingSoil_cb, ds->calibrationSettingSoilData_frame},
        {ds->calibrationSettingLiquid_cb, ds->calibrationSettingLiquidData_frame},
        {ds->calibrationSettingDistance_cb, ds->calibrationSettingDistanceData_frame},
        {ds->calibrationSettingH2S_cb, ds->calibrationSettingH2SData_frame},
        {ds->calibrationSettingPAR_cb, ds->calibrationSettingPARData_frame},
        {ds->calibrationSettingTempAbnormal_cb, ds->calibrationSettingTempAbnormalData_frame},
        {ds->calibrationSettingSoilAbnormal_cb, ds->calibrationSettingSoilAbnormalData_frame},
        {ds->calibrationSettingLiquidAbnormal_cb, ds->calibrationSettingLiquidAbnormalData_frame},
        {ds->calibrationSettingDistanceAbnormal_cb, ds->calibrationSettingDistanceAbnormalData_frame},
        {ds->calibrationSettingPARAbnormal_cb, ds->calibrationSettingPARAbnormalData_frame},
        {ds->thresholdSettingTemp_cb, ds->thresholdSettingTempData_frame},
        {ds->thresholdSettingSoil_cb, ds->thresholdSettingSoilData_frame},
        {ds->thresholdSettingLiquid_cb, ds->thresholdSettingLiquidData_frame},
        {ds->thresholdSettingDistance_cb, ds->thresholdSettingDistanceData_frame},
        {ds->thresholdSettingH2S_cb, ds->thresholdSettingH2SData_frame},
        {ds->thresholdSettingPAR_cb, ds->thresholdSettingPARData_frame},
        {ds->thresholdSettingCo2_cb, ds->thresholdSettingCo2Data_frame},
        {ds->thresholdSettingConductivity_cb, ds->thresholdSettingConductivityData_frame},
        {ds->thresholdSettingIllumination_cb, ds->thresholdSettingIlluminationData_frame},
        {ds->thresholdSettingPressure_cb, ds->thresholdSettingPressureData_frame},
        {ds->thresholdSettingTVOC_cb, ds->thresholdSettingTVOCData_frame},
        {ds->alarmSettingInvasion_cb, ds->alarmSettingInvasionData_frame},
        {ds->alarmSettingLeakage_cb, ds->alarmSettingLeakageData_frame},
    };
    // clicked carries the box's new checked state, so the frame is shown exactly when the box is
    // checked. Code that calls setChecked emits no clicked signal, which is why the reset restores
    // frames on their own.
    for (const auto &open : opens)
        connect(open.first, &QCheckBox::clicked, open.second, &QWidget::setVisible);

    // These threshold boxes share one slot and also appear in the frame list above, so that slot
    // runs after their frame has been shown or hidden.
    for (QCheckBox *box : {ds->thresholdSettingTemp_cb, ds->thresholdSettingSoil_cb, ds->thresholdSettingLiquid_cb,
                           ds->thresholdSettingDistance_cb, ds->thresholdSettingPAR_cb, ds->thresholdSettingCo2_cb,
                           ds->thresholdSettingTVOC_cb})
        connect(box, &QCheckBox::clicked, this, &zelkTool::onThresholdSettingCbClicked);
    // The data-collection boxes share one slot, which runs on user clicks only.
    for (QCheckBox *box : {ds->dataCollectionTemp_cb, ds->dataCollectionHumi_cb, ds->dataCollectionIllumi_cb,
                           ds->dataCollectionCo2_cb, ds->dataCollectionConductivity_cb, ds->dataCollectionTVOC_cb,
                           ds->dataCollectionBarometric_cb, ds->dataCollectionTempHumi_cb})
        connect(box, &QCheckBox::clicked, this, &zelkTool::onDataCollectionSettingCbClicekd);

    // Clearing the lists first keeps a repeated set-up from adding each row twice.
    calibrationCheckBoxes.clear();
    calibrationEdits.clear();
    calibrationButtons.clear();
    calibrationRawLabels.clear();
    calibrationFinalLabels.clear();
    // All five lists are filled from calibrationRows() in the same order, so index i in each list
    // refers to the same calibration row.
    for (const CalibrationRow &row : calibrationRows())
        calibrationCheckBoxes.append(dsWidget<QCheckBox>(QLatin1String(row.checkBox)));
    for (const CalibrationRow &row : calibrationRows())
        calibrationEdits.append(dsWidget<QLineEdit>(QLatin1String(row.edit)));
    for (const CalibrationRow &row : calibrationRows())
        calibrationButtons.append(dsWidget<QPushButton>(QLatin1String(row.button)));
    for (const CalibrationRow &row : calibrationRows())
        calibrationRawLabels.append(dsWidget<QLabel>(QLatin1String(row.rawLabel)));
    for (const CalibrationRow &row : calibrationRows())
        calibrationFinalLabels.append(dsWidget<QLabel>(QLatin1String(row.finalLabel)));
    // The loop is bounded by the edit count; it holds for every list because each gained exactly
    // one widget per row.
    for (int i = 0; i < calibrationEdits.size(); ++i) {
        connect(calibrationCheckBoxes.at(i), &QCheckBox::clicked, this, &zelkTool::onCalibrationSettingCbClicked);
        connect(calibrationEdits.at(i), &QLineEdit::textChanged, this, &zelkTool::onCalibrationSettingLineeditChanged);
        connect(calibrationButtons.at(i), &QPushButton::clicked, this, &zelkTool::onCalibrationSettingBtnClicked);
        // The buttons start hidden, and the snapshot below records them that way, so each reset
        // hides them again.
        calibrationButtons.at(i)->hide();
    }

    // What the engineer types into a pressure field or the temperature offset is kept in
    // device units, so that a unit change shows it again instead of the loaded value.
    for (QLineEdit *edit : {ds->calibrationSettingPressure_lineedit, ds->thresholdPressureGrater_lineedit,
                            ds->thresholdPressureLess_lineedit, ds->calibrationSettingTemp_lineedit})
        connect(edit, &QLineEdit::textEdited, this, &zelkTool::onKeptFieldEdited);

    // No key of the settings write carries the humidity threshold: the row shows what was
    // loaded and takes no input that a save would drop.
    ds->thresholdSettingHumi_cb->setEnabled(false);
    // The frame is disabled as well as the box, so values the load puts there cannot be edited.
    ds->thresholdSettingHumiData_frame->setEnabled(false);

    // The snapshot must follow the set-up above; taken earlier, it would record the calibration
    // buttons as shown.
    snapshotDeviceSettingForm();
    // From now on, each page reset brings this form back to the snapshot.
    registerPageReset([this] { resetDeviceSettingForm(); });
}

// Each call replaces the previous snapshot with a new one, so a later reset restores the form as
// it stands at this call.
void zelkTool::snapshotDeviceSettingForm()
{
    deviceSettingBuilt = std::make_shared<DeviceSettingFormState>();
    DeviceSettingFormState &built = *deviceSettingBuilt;
    QWidget *page = ui->deviceSetting_stackedWidgetPage;
    // findChildren searches the whole page depth, so edits inside nested frames are recorded too.
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        // The combo boxes' own edits follow their lists.
        if (!qobject_cast<QComboBox *>(edit->parentWidget()) && !qobject_cast<QSpinBox *>(edit->parentWidget()))
            built.edits.append({edit, edit->text()});
    }
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        built.boxes.append({box, box->isChecked()});
    for (QSpinBox *spin : page->findChildren<QSpinBox *>())
        built.spins.append({spin, spin->value()});
    DeviceSettingForm *ds = deviceSettingUi;
    // Only these six combo boxes have their index recorded; any other combo box keeps its current
    // index across a reset.
    for (QComboBox *combo : {static_cast<QComboBox *>(ds->classType_cbx), static_cast<QComboBox *>(ds->dataReporting_cbx),
                             static_cast<QComboBox *>(ds->devicePowerSupply_cbx),
                             static_cast<QComboBox *>(ds->pressureUnit_cbx),
                             static_cast<QComboBox *>(ds->loraTempUnit_cbx),
                             static_cast<QComboBox *>(ds->screenDisplayMode_cbx)})
        built.combos.append({combo, combo->currentIndex()});
    // The labels that carry values and units; the form's captions follow the language.
    QList<QLabel *> valueLabels = calibrationRawLabels + calibrationFinalLabels;
    // The max-value label of each abnormal row shows a loaded bound, so it is restored along with
    // the other value labels.
    for (const AbnormalRow &row : abnormalRows())
        valueLabels.append(dsWidget<QLabel>(QLatin1String(row.maxLabel)));
    valueLabels << ds->loraTempCaliFinal_label << ds->loraHumiCaliFinal_label << ds->calibrationSettingTempUnit_label_1
                << ds->calibrationSettingTempUnit_label2 << ds->calibrationSettingTempUnit_label_3
                << ds->calibrationSettingTempUnit_label_4 << ds->thresholdTemGraterUnit_label
                << ds->thresholdTemLessUnit_label << ds->label_624 << ds->label_622 << ds->label_625
                << ds->label_323 << ds->label_321;
    for (QLabel *label : qAsConst(valueLabels))
        built.labels.append({label, label->text()});
    // QLabel derives from QFrame, so labels are excluded here. isHidden records an explicit hide
    // even while the page itself is not on screen.
    for (QFrame *frame : page->findChildren<QFrame *>()) {
        if (!qobject_cast<QLabel *>(frame))
            built.hidden.append({frame, frame->isHidden()});
    }
    // QPushButton is not a QFrame, so the calibration buttons are added to the list on their own.
    for (QPushButton *button : qAsConst(calibrationButtons))
        built.hidden.append({button, button->isHidden()});
}

// The values cached from the last read are cleared even when no snapshot exists yet, so a device's
// data never carries over to the next one.
void zelkTool::resetDeviceSettingForm()
{
    temperatureValues.clear();
    pressureValues.clear();
    abnormalRetryCount.clear();
    abnormalRetryInterval.clear();
    loadedSeconds.clear();
    // A kept write belongs to the device it was saved for.
    nfcSettingMap.clear();
    ui->nfcWriteDevSetting_btn->hide();
    // Without a snapshot, set-up has not run, and there is no form state to return to.
    if (!deviceSettingBuilt)
        return;
    const DeviceSettingFormState &built = *deviceSettingBuilt;
    // Taking the form back is no engineer's edit: no slot runs.
    for (const auto &e : built.edits) {
        if (e.first) {
            const QSignalBlocker quiet(e.first.data());
            e.first->setText(e.second);
        }
    }
    for (const auto &b : built.boxes) {
        if (b.first) {
            const QSignalBlocker quiet(b.first.data());
            b.first->setChecked(b.second);
        }
    }
    for (const auto &s : built.spins) {
        if (s.first) {
            const QSignalBlocker quiet(s.first.data());
            s.first->setValue(s.second);
        }
    }
    // An index is restored only while it still lies within the list, so a combo box whose list
    // shrank keeps its current index.
    for (const auto &c : built.combos) {
        if (c.first && c.second < c.first->count()) {
            const QSignalBlocker quiet(c.first.data());
            c.first->setCurrentIndex(c.second);
        }
    }
    // Labels are set directly, without blocking signals.
    for (const auto &l : built.labels) {
        if (l.first)
            l.first->setText(l.second);
    }
    // Visibility goes through DeviceLayout::setShown with the recorded hidden flag inverted, so a
    // frame hidden at build time is hidden again.
    for (const auto &h : built.hidden) {
        if (h.first)
            DeviceLayout::setShown(h.first, !h.second);
    }
}

// Entering the page stops both timers and shows stack page 4. It also closes the password change,
// which clears the three password edits, before any read starts.
void zelkTool::on_deviceSetting_btn_clicked()
{
    refreshTimer->stop();
    dtuExitTimer->stop();
    ui->stackedWidget->setCurrentIndex(4);
    markSideMenuEntry(ui->deviceSettings_frame);
    onChannelChangePwd_cb_clicked(false);
    // Over NFC the form keeps what the last read of the tag put into it.
    if (isNfcLink)
        return;
    // Clicking the status read button runs its slot at once, so the status request is sent before
    // the Y6 settings request below.
    ui->nfcReadStatus_btn->click();
    // The status read asks for the settings of the sensors; the Y6 controllers are asked here.
    if (deviceInfo.productName.contains(QLatin1String("Y6")))
        emit accessDevice(ACCESS_READ_DEVICE_SETTING, QVariantList());
}

// All three password edits are cleared whether the box is being checked or unchecked, so typed
// passwords never outlive a toggle. setChecked keeps the box in step when code calls this slot.
void zelkTool::onChannelChangePwd_cb_clicked(bool checked)
{
    DeviceSettingForm *ds = deviceSettingUi;
    ds->channelOldPwd_lineedit->clear();
    ds->channelNewPwd_lineedit->clear();
    ds->channelReNewPwd_lineedit->clear();
    ds->channelChangePwd_cb->setChecked(checked);
    // With checked true over NFC, frames 1 and 3 are shown, and frame 2 is hidden by the lines
    // below.
    ds->channelChangePwd_frame->setVisible(checked);
    ds->channelChangePwd_frame_2->setVisible(checked);
    ds->channelChangePwd_frame_3->setVisible(checked);
    // The tag takes a new password without the old one.
    if (isNfcLink)
        ds->channelChangePwd_frame_2->hide();
}

// The response-time row is shown only for the class type at index 0.
void zelkTool::onClassType_cbx_currentIndexChanged(int index)
{
    deviceSettingUi->responseTime_frame->setVisible(index == 0);
}

void zelkTool::onLoraDeviceType_cbx_currentIndexChanged(QString)
{
}

// The answer comes from deviceInfo as cached by the last status read; no new request is made to
// the device.
bool zelkTool::sensorIsOn() const
{
    // The cached power state, not the (translated) state label of the status page.
    return ControllerStatusText::isPowered(deviceInfo.powerState);
}
