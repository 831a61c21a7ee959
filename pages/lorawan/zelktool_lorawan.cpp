// The LoRaWAN page: its reads, the render of the device's LoRaWAN settings into the Basic and
// Advanced tabs (the Channel tab is zelktool_lorawan_channels.cpp) and the Basic tab controls.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "configfiles/ConfigExportPages.h"
#include "lorawan/LoraChannelMask.h"
#include "lorawan/LoraFieldStyle.h"
#include "lorawan/LoraModelRules.h"

#include <QDebug>
#include <QRegExpValidator>
#include <QTimer>

namespace {

// Non-numeric or empty device texts read as 0, so the renders below treat a missing field as value
// 0.
int numberOf(const QString &text)
{
    return text.toInt();
}

}

void zelkTool::setupLoraPage()
{
    // Puts the count row in step with the box before the connection below takes over.
    ui->loraRejoinModeCount_frame->setVisible(ui->loraRejoinMode_cb->isChecked());
    // The count row follows a click on the rejoin box unless the device's rule keeps it.
    connect(ui->loraRejoinMode_cb, &QCheckBox::clicked, this, [this] { showRejoinCount(); });
    // The character class admits digits, the letters a, l, A and L, commas and hyphens, so all and
    // ALL can be typed; parseFixedChannelIndex still checks the full text.
    ui->fixedLoraChannelEnableIndex_lineedit->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[0-9allALL,-]+$")), ui->fixedLoraChannelEnableIndex_lineedit));
    ui->frame_96->hide();
    // Stays hidden until renderLoraChannel sees a support value of 85.
    ui->channelPlan_frame->hide();

    // Rows 0 to 7 of the eight-channel page in index order, so that position n pairs check box n
    // with frequency edit n.
    loraChannelChecks = {ui->channel0_cb, ui->channel1_cb, ui->channel2_cb, ui->channel3_cb,
                         ui->channel4_cb, ui->channel5_cb, ui->channel6_cb, ui->channel7_cb};
    loraChannelFrequencyEdits = {ui->frequency0_lineedit, ui->frequency1_lineedit, ui->frequency2_lineedit,
                                 ui->frequency3_lineedit, ui->frequency4_lineedit, ui->frequency5_lineedit,
                                 ui->frequency6_lineedit, ui->frequency7_lineedit};
    registerPageReset([this] { forgetLoraDevice(); });
    setupLoraSaves();
}

// What one device left on the page: its keys and settings, the tabs saved but not written,
// the plan limits and the rules its model chose.
void zelkTool::forgetLoraDevice()
{
    // Clearing the modify flags lets the next read render every tab again, since
    // onRecvLoraGengeralStatus skips a tab that has unsaved changes.
    basicModify = channelModify = advancedModify = false;
    loraJoinType = 0;
    channelPlanSupportValue = 0;
    channelFreMin = channelFreMax = 0;
    defaultChannelFrequencies.clear();
    // Back to the default, where the count row follows the rejoin box until applyLoraBasicRule
    // decides otherwise.
    rejoinCountFollowsBox = true;
    for (QLineEdit *edit : {ui->deviceEUI_lineedit, ui->appEUI_lineedit, ui->ApplicationPort_lineedit,
                            ui->loraRs232Port_lineedit, ui->appKey_lineEdit, ui->networkID_lineEdit,
                            ui->devAddr_lineEdit, ui->networkSessionKey_lineEdit, ui->appSessionKey_lineEdit,
                            ui->loraRejoinModeCount_lineedt, ui->txPower_lineedit, ui->joinDelay_lineedit,
                            ui->receDelay1_lineedit, ui->receDelay2_lineedit, ui->joinTrials_lineedit,
                            ui->retx_lineedit, ui->rx2ChannelFreq_lineedit, ui->ackTimeout_lineedit,
                            ui->dutyCycle_lineedit, ui->uplinkFrameCounter_lineEdit,
                            ui->downlinkFrameCounter_lineEdit, ui->fixedLoraChannelEnableIndex_lineedit})
        edit->clear();
    // Hidden, as onRecvLoraGengeralStatus also does after each read.
    ui->loraApply_btn->hide();
}

void zelkTool::on_lorawan_btn_clicked()
{
    // The refresh and DTU exit timers stop while this page is shown.
    refreshTimer->stop();
    dtuExitTimer->stop();
    ui->stackedWidget->setCurrentIndex(3);
    markSideMenuEntry(ui->lorawan_frame);
    qDebug() << "on_lorawan_btn_clicked" << (deviceInfo.linkFlag ? "true" : "false");
    // Without a link the page opens with no read and no wait indicator.
    if (!deviceInfo.linkFlag)
        return;
    onWaitingVisible(true);
    QVariantMap values;
    // readIndex -1 asks for all tabs; loraReadIndex keeps the same value so the reply can choose
    // what to render.
    values.insert(QStringLiteral("readIndex"), -1);
    loraReadIndex = -1;
    emit accessDevice(ACCESS_READ_LORAWAN, QVariantList{values});
}

void zelkTool::on_tabWidget_2_tabBarClicked(int index)
{
    QVariantMap values;
    // Tab indices 0 to 2 read that tab alone. Any other index sends an empty map and leaves
    // loraReadIndex at its previous value.
    if (index >= 0 && index <= 2) {
        values.insert(QStringLiteral("readIndex"), index);
        loraReadIndex = index;
    }
    if (!deviceInfo.linkFlag)
        return;
    onWaitingVisible(true);
    emit accessDevice(ACCESS_READ_LORAWAN, QVariantList{values});
}

void zelkTool::onRecvLoraGengeralStatus(GET_LORA_GENGERAL_INFO get_device_info)
{
    const GET_LORA_GENGERAL_INFO &record = get_device_info;
    // With no link the reply only resets the join type to index 0 and the plan boxes to EU868;
    // nothing from the record is shown.
    if (!deviceInfo.linkFlag) {
        ui->joinType_cbx->setCurrentIndex(0);
        on_joinType_cbx_currentIndexChanged(0);
        loraJoinType = 0;
        on_supportFre_cbx_currentIndexChanged(QStringLiteral("EU868"));
        return;
    }
    ui->loraApply_btn->hide();
    ui->nfcWriteDevSetting_btn->hide();
    qDebug() << "onRecvLoraGengeralStatus" << "readIndex" << loraReadIndex << basicModify << channelModify
             << advancedModify;

    const int i = loraReadIndex;
    // Notes the pages this read covered, by the same read index.
    notePagesRead(ConfigExportPages::loraPagesOfRead(i));
    // A tab renders only when the read covered it and it has no unsaved change, so a re-read never
    // overwrites values the user typed.
    const bool basic = (i == -1 || i == 0) && !basicModify;
    if (basic)
        renderLoraBasic(record);
    if ((i == -1 || i == 2) && !advancedModify)
        renderLoraAdvanced(record);
    if ((i == -1 || i == 1) && !channelModify) {
        // Refilling the plan boxes rebuilds the TX power list: the power shown before (or the
        // device's, when the Basic tab was rendered too) is selected again afterwards.
        const int txPowerShown = ui->txPower_cbx->currentIndex();
        renderLoraChannel(record);
        ui->txPower_cbx->setCurrentIndex(basic ? numberOf(record.txPower) : txPowerShown);
    }

    // Both data rate combos are set again by item data after all renders. findData gives -1 for a
    // rate with no item, which clears the selection.
    const int datarate = numberOf(record.datarate);
    ui->adrSpr_cbx->setCurrentIndex(ui->adrSpr_cbx->findData(datarate));
    ui->datarate_cbx->setCurrentIndex(ui->datarate_cbx->findData(datarate));
}

void zelkTool::renderLoraBasic(const GET_LORA_GENGERAL_INFO &record)
{
    ui->appKey_lineEdit->setStyleSheet(LoraFieldStyle::normalEdit());
    ui->deviceEUI_lineedit->setText(record.devEui.toUpper());
    ui->appEUI_lineedit->setText(record.appEui.toUpper());
    ui->ApplicationPort_lineedit->setText(record.appPort);
    const int datarate = numberOf(record.datarate);
    ui->datarate_cbx->setCurrentIndex(ui->datarate_cbx->findData(datarate));
    ui->loraRs232Port_lineedit->setText(record.rs232Port);
    ui->adrMode_cb->setChecked(numberOf(record.adrMode) == 1);
    // The combo position is the step number itself, index 0 being the highest power.
    ui->txPower_cbx->setCurrentIndex(numberOf(record.txPower));
    // setChecked does not emit clicked, so the handler is called by hand to update the spreading
    // factor row.
    on_adrMode_cb_clicked(ui->adrMode_cb->isChecked());
    ui->adrSpr_cbx->setCurrentIndex(ui->adrSpr_cbx->findData(datarate));
    ui->appKey_lineEdit->setText(record.appKey);
    ui->networkID_lineEdit->setText(record.networkId);
    ui->devAddr_lineEdit->setText(record.devAddr);
    ui->networkSessionKey_lineEdit->setText(record.networkSessionkey);
    ui->appSessionKey_lineEdit->setText(record.appSessionKey);
    const int confirm = numberOf(record.comfirmMode);
    // The confirm mode packs two flags: 2 is regular, 1 is alarm and 3 is both. 0 or any other
    // value clears both boxes.
    ui->loraRegularConfirmed_cb->setChecked(confirm == 3 || confirm == 2);
    ui->loraAlarmConfirm_cb->setChecked(confirm == 3 || confirm == 1);
    ui->loraRejoinMode_cb->setChecked(numberOf(record.rejoinMode) != 0);
    const int joinType = numberOf(record.joinType);
    // Other join type values leave the combo and loraJoinType as they were.
    if (joinType == 0 || joinType == 1) {
        ui->joinType_cbx->setCurrentIndex(joinType);
        // Called by hand because setCurrentIndex signals only on a change. The handler refills
        // loraVersion_cbx, so the device's version is selected only afterwards.
        on_joinType_cbx_currentIndexChanged(joinType);
        loraJoinType = joinType;
    }
    qDebug() << "renderLoraBasic" << record.workingMode << device.oemVersion << record.loraVersion
             << record.as923ChannelPlan;
    // By the translated form text, which a language switch changes alike; the model set-ups
    // remove "Class A" for some devices, so a plain position would name the wrong class.
    ui->loraWorkingMode_cbx->setCurrentIndex(
        ui->loraWorkingMode_cbx->findText(numberOf(record.workingMode) == 0 ? tr("Class A") : tr("Class C")));
    ui->loraVersion_cbx->setCurrentIndex(ui->loraVersion_cbx->findData(numberOf(record.loraVersion)));
    // linkwanFreMode 1 selects item 0 of the CN470 combo; every other value selects item 1.
    ui->freCN470_cbx->setCurrentIndex(numberOf(record.linkwanFreMode) == 1 ? 0 : 1);
    // Runs last, since the model rule may hide rejoin frames shown above and overwrite the key
    // fields with the mask.
    applyLoraBasicRule(record);
}

void zelkTool::applyLoraBasicRule(const GET_LORA_GENGERAL_INFO &record)
{
    using LoraModelRules::Effect;
    // The rule is chosen from product name, software version, sub type and OEM version; swVerJudge
    // is passed in for its version comparisons.
    const LoraModelRules::Device model{deviceInfo.productName, deviceInfo.swver, deviceInfo.subType, device.oemVersion};
    if (device.oemVersion != QLatin1String("0001"))
        qDebug() << "applyLoraBasicRule" << record.loraVersion << deviceInfo.productName;
    const Effect effect = LoraModelRules::basicTabRule(
        model, [this](const QString &a, const QString &b) { return swVerJudge(a, b); });
    qDebug() << "applyLoraBasicRule" << "rule" << int(effect.rule);

    // Kept for showRejoinCount, which consults it on every click of the rejoin box.
    rejoinCountFollowsBox = effect.countFollowsBox;
    const bool otaa = numberOf(record.joinType) == 0;
    switch (effect.rejoin) {
    // The same visibility that on_joinType_cbx_currentIndexChanged sets, here taken from the
    // record's join type.
    case Effect::FollowJoinType:
        ui->loraRejoinMode_frame->setVisible(otaa);
        ui->loraRejoinModeCount_frame->setVisible(otaa && ui->loraRejoinMode_cb->isChecked());
        break;
    case Effect::HideBoth:
        ui->loraRejoinMode_frame->hide();
        ui->loraRejoinModeCount_frame->hide();
        break;
    // Only the mode row hides; the count row keeps its current visibility.
    case Effect::HideModeOnly:
        ui->loraRejoinMode_frame->hide();
        break;
    }
    if (effect.fillsRejoinCount)
        ui->loraRejoinModeCount_lineedt->setText(record.rejoinModeCount);
    // Any other value of dataRateRow leaves the row as it was.
    if (effect.dataRateRow == Effect::Show)
        ui->datarate_frame->show();
    else if (effect.dataRateRow == Effect::Hide)
        ui->datarate_frame->hide();
    // The mask replaces the key texts just rendered, so the device's keys are not shown.
    if (effect.masksKeys) {
        const QString mask = LoraModelRules::keyMask();
        for (QLineEdit *edit : {ui->appKey_lineEdit, ui->devAddr_lineEdit, ui->networkSessionKey_lineEdit,
                                ui->appSessionKey_lineEdit})
            edit->setText(mask);
    }
}

void zelkTool::showRejoinCount()
{
    // Under a rule that fixes the count row, clicks leave it alone.
    if (rejoinCountFollowsBox)
        ui->loraRejoinModeCount_frame->setVisible(ui->loraRejoinMode_cb->isChecked());
}

void zelkTool::renderLoraAdvanced(const GET_LORA_GENGERAL_INFO &record)
{
    ui->txPower_lineedit->setText(record.txPower);
    ui->receDelay1_lineedit->setText(record.receiveDelay1);
    ui->receDelay2_lineedit->setText(record.receiveDelay2);
    ui->joinDelay_lineedit->setText(record.joinDelay1);
    ui->joinTrials_lineedit->setText(record.joinTrials);
    ui->retx_lineedit->setText(record.retx);
    // The record holds the RX2 frequency in hertz; the edit shows MHz.
    ui->rx2ChannelFreq_lineedit->setText(LoraChannelMask::hertzToMegahertzText(record.rx2Fre));
    const int rx2Datarate = numberOf(record.rx2Datarate);
    // Values above 5 leave the combo at its previous item; 0 to 5 are its positions.
    if (rx2Datarate <= 5)
        ui->rx2Datarate_cbx->setCurrentIndex(rx2Datarate);
    ui->ackTimeout_lineedit->setText(record.actTimeout);
    // Cleared as well as set: a re-read must not keep a switch the device no longer has on.
    ui->dutyCycleSwitch_cb->setChecked(numberOf(record.dutyCycleSwitch) != 0);
    ui->dutyCycle_lineedit->setText(record.dutyCycle);
    ui->uplinkFrameCounter_lineEdit->setText(record.uplinkFrameCounter);
    ui->downlinkFrameCounter_lineEdit->setText(record.downlinkFrameCounter);
}

void zelkTool::renderLoraChannel(const GET_LORA_GENGERAL_INFO &record)
{
    // Kept in channelPlanSupportValue; only 85 shows the AS923 channel plan row.
    const int support = numberOf(record.channelPlanSupport);
    ui->channelPlan_frame->setVisible(support == 85);
    channelPlanSupportValue = support;
    // Set before setLoraChannelData fills the channel page.
    ui->channelPlan_cbx->setCurrentIndex(numberOf(record.as923ChannelPlan));
    setLoraChannelData(record);
}

void zelkTool::on_joinType_cbx_currentIndexChanged(int index)
{
    // The version list depends on join type and model, so it is rebuilt on every join type change
    // and its default item picked.
    ui->loraVersion_cbx->clear();
    for (const LoraModelRules::VersionItem &item :
         LoraModelRules::versionItems(index, deviceInfo.productName, deviceInfo.swver))
        ui->loraVersion_cbx->addItem(item.text, item.value);
    ui->loraVersion_cbx->setCurrentIndex(LoraModelRules::versionSelected(index));
    // Index 0 shows only the app key row. The network ID, address and session key rows, and their
    // edits, are for the other join type.
    const bool otaa = index == 0;
    ui->appKey_frame->setVisible(otaa);
    for (QWidget *frame : {static_cast<QWidget *>(ui->networkId_frame), static_cast<QWidget *>(ui->devAddr_frame),
                           static_cast<QWidget *>(ui->networkSessionKey_frame),
                           static_cast<QWidget *>(ui->appSessionKey_frame)})
        frame->setVisible(!otaa);
    for (QWidget *edit : {ui->devAddr_lineEdit, ui->appSessionKey_lineEdit, ui->networkSessionKey_lineEdit})
        edit->setEnabled(!otaa);
    // The rejoin rows show for index 0 only, and the count row also needs the box checked.
    ui->loraRejoinMode_frame->setVisible(otaa);
    ui->loraRejoinModeCount_frame->setVisible(otaa && ui->loraRejoinMode_cb->isChecked());
}

void zelkTool::on_adrMode_cb_clicked(bool checked)
{
    // Whether the spreading factor row shows depends on model, hardware, OEM version and the ADR
    // box.
    ui->adrSpr_frame->setVisible(
        LoraModelRules::showsSpreadingFactor(deviceInfo.productName, deviceInfo.hwver, device.oemVersion, checked));
}
