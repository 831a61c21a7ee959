// The Channel tab of the LoRaWAN page: the render of a plan and its channels, the plan change
// with its defaults, the TX power list of a plan and the eight channel boxes.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "lorawan/LoraChannelMask.h"
#include "lorawan/LoraPlans.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Clears the combo and adds each rate's text with its value as item data, so findData and
// currentData work on rate values rather than positions; the caller must reselect afterwards.
void fillDataRates(QComboBox *combo, const LoraPlans::DataRates &rates)
{
    combo->clear();
    for (const LoraPlans::DataRate &rate : rates)
        combo->addItem(rate.text, rate.value);
}

// The item with that data, or the first item when none carries it.
void selectDataOrFirst(QComboBox *combo, int data)
{
    // For example, a value of 5 that the refilled list no longer holds selects item 0.
    const int found = combo->findData(data);
    combo->setCurrentIndex(found >= 0 ? found : 0);
}

}

// The saved "txPower" of the Basic tab is the current index in this list, so that index depends on
// the plan whose texts were loaded here.
void zelkTool::fillTxPowerList(int planIndex)
{
    ui->txPower_cbx->clear();
    ui->txPower_cbx->addItems(LoraPlans::txPowerTexts(planIndex));
}

// The record is taken by value because plan 2 overwrites its first two frequencies locally.
void zelkTool::setLoraChannelData(GET_LORA_GENGERAL_INFO record)
{
    // Every row starts unchecked, enabled, showing "0", with its edit disabled, so a row the
    // record does not set reads as off.
    for (int row = 0; row < loraChannelChecks.size(); ++row) {
        loraChannelChecks.at(row)->setChecked(false);
        loraChannelChecks.at(row)->setEnabled(true);
        loraChannelFrequencyEdits.at(row)->setText(QStringLiteral("0"));
        loraChannelFrequencyEdits.at(row)->setEnabled(false);
    }
    const int planIndex = record.frequenceIndex.toInt();
    qDebug() << "setLoraChannelData" << "plan" << planIndex << record.defaultsMarker;

    // Cleared before the lookup, so an unknown plan leaves no defaults and no row is locked below;
    // channelFreMin and channelFreMax then keep the previous plan's range.
    defaultChannelFrequencies.clear();
    // The sub-plan is the box's position; it picks the plan and, for plan 2, the frequency pair.
    const int as923ChannelPlan = ui->channelPlan_cbx->currentIndex();
    const LoraPlans::Plan plan = LoraPlans::plan(planIndex, as923ChannelPlan);
    if (plan.known) {
        channelFreMin = plan.minMhz;
        channelFreMax = plan.maxMhz;
        defaultChannelFrequencies = plan.defaultFrequencies;
        ui->loraChannel_stackedWidget->setCurrentIndex(plan.page);
        // A pair of any size other than two leaves the record's own first two frequencies.
        if (planIndex == 2) {
            const QStringList pair = LoraPlans::as923ChannelFrequencies(as923ChannelPlan);
            if (pair.size() == 2) {
                record.fre0 = pair.at(0);
                record.fre1 = pair.at(1);
            }
        }
        if (LoraPlans::isFixedFrequencyPlan(planIndex)) {
            ui->loraFixedChannelNote_label->setText(
                QCoreApplication::translate("zelkTool", LoraPlans::fixedNote(planIndex)));
            fillFixedFrequencyGroups(LoraPlans::fixedGroups(planIndex), LoraPlans::fixedHasSixthGroup(planIndex));
        }
    }

    // Refilling the plan boxes runs the plan change for the device's plan (its defaults and
    // TX power list); the record's own channels replace those defaults below.
    if (deviceInfo.linkFlag && record.defaultsMarker != QLatin1String(LoraPlans::defaultsMarker)) {
        // Clearing and refilling can fire both boxes' index-change slots, each running
        // applyLoraPlan; each box ends on the first item of plan.family.
        ui->supportFre_cbx->clear();
        ui->supportFre2_cbx->clear();
        ui->supportFre_cbx->addItems(plan.family);
        ui->supportFre2_cbx->addItems(plan.family);
    }

    // Read before the rate boxes are refilled below, so the chosen rate survives a refill whenever
    // the new list still carries its value.
    const int adrSprChoice = ui->adrSpr_cbx->currentData().toInt();
    const int datarateChoice = ui->datarate_cbx->currentData().toInt();

    // The page comes from plan.page above; an unknown plan leaves the page as it was.
    if (ui->loraChannel_stackedWidget->currentIndex() == 1) {
        renderFixedChannels(record);
    } else {
        // One flag per row from the parameter word; the loop indexes it for every check box, so it
        // must hold at least that many entries.
        const QVector<bool> enabled = LoraChannelMask::eightChannelRows(record.paramWord);
        const QString frequencies[] = {record.fre0, record.fre1, record.fre2, record.fre3,
                                       record.fre4, record.fre5, record.fre6, record.fre7};
        for (int row = 0; row < loraChannelChecks.size(); ++row) {
            QCheckBox *check = loraChannelChecks.at(row);
            QLineEdit *edit = loraChannelFrequencyEdits.at(row);
            // Set both ways: the plan defaults rendered while the plan boxes were refilled
            // must not leave a channel checked that the device has off.
            check->setChecked(enabled.at(row));
            edit->setText(LoraChannelMask::frequencyText(frequencies[row]));
            // A row showing one of the plan's default frequencies is locked: its check cannot be
            // toggled and its edit stays disabled; an unlocked row's edit follows its check.
            const bool locked = defaultChannelFrequencies.contains(edit->text());
            check->setEnabled(!locked);
            edit->setEnabled(!locked && check->isChecked());
        }
        // Plan 2 gets the short rate list; the fixed page takes its rates from renderFixedChannels
        // instead.
        fillDataRates(ui->adrSpr_cbx, planIndex == 2 ? LoraPlans::shortDataRates() : LoraPlans::fullDataRates());
    }

    // The second rate box copies the first item by item, texts and values, so both offer the same
    // rates; the Basic save reads whichever one is visible.
    ui->datarate_cbx->clear();
    for (int i = 0; i < ui->adrSpr_cbx->count(); ++i)
        ui->datarate_cbx->addItem(ui->adrSpr_cbx->itemText(i), ui->adrSpr_cbx->itemData(i));
    selectDataOrFirst(ui->datarate_cbx, datarateChoice);
    selectDataOrFirst(ui->adrSpr_cbx, adrSprChoice);
}

// Six words (the parameter word and five masks) give the enabled channel list; the rates depend on
// the second plan box's name and those channels, and the index text shown here is what the fixed
// save parses back.
void zelkTool::renderFixedChannels(const GET_LORA_GENGERAL_INFO &record)
{
    const QStringList words{record.paramWord,    record.channelMask1, record.channelMask2,
                            record.channelMask3, record.channelMask4, record.channelMask5};
    const QList<int> channels = LoraChannelMask::enabledChannels(words);
    qDebug() << "setLoraChannelData" << words << channels;
    fillDataRates(ui->adrSpr_cbx, LoraPlans::fixedDataRates(ui->supportFre2_cbx->currentText(), channels));
    ui->fixedLoraChannelEnableIndex_lineedit->setText(LoraChannelMask::channelIndexText(channels));
}

// Group n reads keys fixFreN, fixIntN and fixBWN; a missing key shows empty text, and group 5 also
// fills label_299 from fixIndex5.
void zelkTool::fillFixedFrequencyGroups(const QVariantMap &groups, bool showSixth)
{
    ui->freFre_gb_6->setVisible(showSixth);
    const QList<QLabel *> rows[] = {
        {ui->fixedFrequency_lineedit, ui->fixedInterval_lineedit, ui->fixedBW_lineedit},
        {ui->fixedFrequency_lineedit_2, ui->fixedInterval_lineedit_2, ui->fixedBW_lineedit_2},
        {ui->fixedFrequency_lineedit_3, ui->fixedInterval_lineedit_3, ui->fixedBW_lineedit_3},
        {ui->fixedFrequency_lineedit_4, ui->fixedInterval_lineedit_4, ui->fixedBW_lineedit_4},
        {ui->fixedFrequency_lineedit_5, ui->fixedInterval_lineedit_5, ui->fixedBW_lineedit_5},
        {ui->fixedFrequency_lineedit_6, ui->fixedInterval_lineedit_6, ui->fixedBW_lineedit_6},
    };
    for (int n = 0; n < 6; ++n) {
        const QString digit = QString::number(n + 1);
        rows[n].at(0)->setText(groups.value(QStringLiteral("fixFre") + digit).toString());
        rows[n].at(1)->setText(groups.value(QStringLiteral("fixInt") + digit).toString());
        rows[n].at(2)->setText(groups.value(QStringLiteral("fixBW") + digit).toString());
        if (n == 4)
            ui->label_299->setText(groups.value(QStringLiteral("fixIndex5")).toString());
    }
}

// The TX power list is filled first, then the defaults render, then the second box follows the
// name; a name missing from that box gives findText -1 and clears its selection.
void zelkTool::applyLoraPlan(const QString &planName)
{
    // The sub-plan frame shows only for the name "AS923" when channelPlanSupportValue equals 85.
    ui->channelPlan_frame->setVisible(channelPlanSupportValue == 85 && planName == QLatin1String("AS923"));
    const GET_LORA_GENGERAL_INFO defaults =
        LoraPlans::defaultsRecord(planName, ui->channelPlan_cbx->currentIndex());
    fillTxPowerList(defaults.frequenceIndex.toInt());
    setLoraChannelData(defaults);
    // A real index change here fires on_supportFre2_cbx_currentIndexChanged, which runs the plan
    // again and syncs the first box; combos emit only on an actual change, so the ping-pong stops
    // once both boxes agree.
    ui->supportFre2_cbx->setCurrentIndex(ui->supportFre2_cbx->findText(planName));
}

void zelkTool::on_supportFre_cbx_currentIndexChanged(const QString &planName)
{
    applyLoraPlan(planName);
}

void zelkTool::on_supportFre2_cbx_currentIndexChanged(const QString &planName)
{
    applyLoraPlan(planName);
    ui->supportFre_cbx->setCurrentIndex(ui->supportFre_cbx->findText(planName));
}

// A sub-plan change re-renders the plan named in the second box, with the new sub-plan's defaults.
void zelkTool::on_channelPlan_cbx_currentIndexChanged(int)
{
    applyLoraPlan(ui->supportFre2_cbx->currentText().trimmed());
}

void zelkTool::on_channelAll_cb_clicked(bool checked)
{
    for (int row = 0; row < loraChannelChecks.size(); ++row) {
        // Locked default rows keep their state, so "all" never unchecks a plan default.
        if (!loraChannelChecks.at(row)->isEnabled())
            continue;
        loraChannelChecks.at(row)->setChecked(checked);
        loraChannelFrequencyEdits.at(row)->setEnabled(checked);
    }
}

void zelkTool::onCheckChannelAllClicked()
{
    int checkedCount = 0;
    for (QCheckBox *check : qAsConst(loraChannelChecks))
        checkedCount += check->isChecked() ? 1 : 0;
    // The all box is checked only when the count is exactly 8.
    ui->channelAll_cb->setChecked(checkedCount == 8);
    // Called without a signal, sender() is null and the loop is skipped.
    const QObject *clicked = sender();
    for (int row = 0; clicked && row < loraChannelChecks.size(); ++row) {
        if (loraChannelChecks.at(row)->objectName() == clicked->objectName()) {
            loraChannelFrequencyEdits.at(row)->setEnabled(loraChannelChecks.at(row)->isChecked());
            break;
        }
    }
}
