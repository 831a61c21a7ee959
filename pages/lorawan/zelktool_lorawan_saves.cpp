// The saves of the LoRaWAN page's tabs: each checks its fields, keeps its map for the NFC write
// and its export section, and on a serial link writes at once (request 15 with its own flag).

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DeviceSettingForm.h"
#include "Message.h"
#include "StyleSheet.h"
#include "lorawan/LoraFieldStyle.h"
#include "lorawan/LoraSaveRules.h"

#include <QDebug>

namespace {

// The key under which both channel saves, plain and fixed, hand their map over.
const char channelKey[] = "loraChannel";

}

void zelkTool::showLoraNotice(const QString &text)
{
    // Non-modal: show returns at once, so a save reports failure before the notice is dismissed.
    Message *message = new Message(this, tr("Attention"), text, MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
    message->show();
}

void zelkTool::refuseLoraField(QWidget *field, const QString &text)
{
    field->setStyleSheet(LoraFieldStyle::errorEdit());
    showLoraNotice(text);
}

// A plan other than the device's: models that reset to change it ask first; declined, the
// box goes back to the device's plan and its defaults.
bool zelkTool::confirmLoraPlanChange(QComboBox *planBox)
{
    // Index 0 passes without asking, as does any model for which planChangeWarns is false.
    if (planBox->currentIndex() == 0
        || !LoraSaveRules::planChangeWarns(deviceInfo.productName, deviceInfo.swver, deviceInfo.hwver))
        return true;
    Message *question = new Message(this, tr("Attention"),
                                    tr("To make changes of frequency take effect，the module will automatically reset."),
                                    MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK_CANCEL, false);
    // An exec result of 1 is the OK button.
    if (question->exec() == 1)
        return true;
    // Going back to index 0 fires the box's index-change slot, which re-renders that plan's
    // defaults.
    planBox->setCurrentIndex(0);
    return false;
}

// Serial link: written now with only this tab's flag. NFC link: kept for the Write button.
void zelkTool::handOverLoraTab(const QString &flag, const QString &mapKey, const QVariantMap &map)
{
    // On NFC the caller has already stored the tab's map; this only raises the flag and shows the
    // Write button. Any flag other than the basic or channel one raises the advanced flag.
    if (isNfcLink) {
        if (flag == QLatin1String("basicModify"))
            basicModify = true;
        else if (flag == QLatin1String("channelModify"))
            channelModify = true;
        else
            advancedModify = true;
        ui->loraApply_btn->show();
        return;
    }
    // All three flags go out with only the matching one true, plus the one map; a channel save
    // sends {basicModify:false, channelModify:true, advancedModify:false, loraChannel:{…}}, with
    // no password, unlike the Write.
    QVariantMap request;
    for (const char *name : {"basicModify", "channelModify", "advancedModify"})
        request.insert(QLatin1String(name), flag == QLatin1String(name));
    request.insert(mapKey, map);
    onWaitingVisible(true);
    emit accessDevice(ACCESS_WRITE_LORAWAN, QVariantList{request});
}

// Checks run in order (one channel on, range, duplicates, plan question), and the first failure
// returns false with nothing stored or sent.
bool zelkTool::on_generalChannelSave_btn_clicked()
{
    QVector<bool> rows;
    for (QCheckBox *check : qAsConst(loraChannelChecks))
        rows << check->isChecked();
    if (!rows.contains(true)) {
        showLoraNotice(tr("Please enable at least one channel."));
        return false;
    }
    for (int row = 0; row < rows.size(); ++row) {
        if (!rows.at(row))
            continue;
        // toFloat reads a non-number as 0, which then fails unless channelFreMin is at most 0.
        const float megahertz = loraChannelFrequencyEdits.at(row)->text().toFloat();
        // Both ends of the range are allowed.
        if (megahertz > channelFreMax || megahertz < channelFreMin) {
            showLoraNotice(tr("The value you entered is out of the valid range.Valid Range: %1 - %2")
                               .arg(QString::number(double(channelFreMin), 'g', 6),
                                    QString::number(double(channelFreMax), 'g', 6)));
            return false;
        }
    }
    // Checked rows are compared pairwise by their texts as written.
    for (int a = 0; a < rows.size(); ++a) {
        for (int b = a + 1; b < rows.size(); ++b) {
            if (rows.at(a) && rows.at(b)
                && loraChannelFrequencyEdits.at(a)->text() == loraChannelFrequencyEdits.at(b)->text()) {
                showLoraNotice(tr("The values you entered cannot be repeated."));
                return false;
            }
        }
    }
    // The plan question comes only after the fields pass, so it is asked only for a tab that would
    // be saved.
    if (!confirmLoraPlanChange(ui->supportFre_cbx))
        return false;

    QVariantMap channel;
    // All eight rows' frequencies go out, unchecked ones too; the mask says which ones are on.
    for (int row = 0; row < loraChannelFrequencyEdits.size(); ++row)
        channel.insert(QStringLiteral("fre%1").arg(row),
                       LoraSaveRules::frequencyHertz(loraChannelFrequencyEdits.at(row)->text()));
    channel.insert(QStringLiteral("channemMask"), LoraSaveRules::eightChannelMask(rows));
    channel.insert(QStringLiteral("frequenceName"), ui->supportFre_cbx->currentText().trimmed());
    channel.insert(QStringLiteral("frequenceIndex"), ui->supportFre_cbx->currentIndex());
    channel.insert(QStringLiteral("as923ChannelPlan"),
                   ui->channelPlan_frame->isVisible() ? ui->channelPlan_cbx->currentIndex() : -1);
    channel.insert(QStringLiteral("fixedFre"), false);
    qDebug() << "on_generalChannelSave_btn_clicked" << channel;

    // Stored before the hand-over so that a later NFC Write sends this map.
    loraChannelMap = channel;
    handOverLoraTab(QStringLiteral("channelModify"), QLatin1String(channelKey), channel);
    exportConfigMap.insert(QStringLiteral("lorawan_channel"), channel);
    return true;
}

bool zelkTool::on_fixedFreSave_btn_clicked()
{
    const QString text = ui->fixedLoraChannelEnableIndex_lineedit->text();
    qDebug() << "on_fixedFreSave_btn_clicked" << text;
    // An empty index text is refused before the plan question is asked.
    if (text.isEmpty()) {
        showLoraNotice(tr("Please enable at least one channel."));
        return false;
    }
    if (!confirmLoraPlanChange(ui->supportFre2_cbx))
        return false;

    const LoraSaveRules::FixedIndexResult parsed =
        LoraSaveRules::parseFixedChannelIndex(text, ui->supportFre2_cbx->currentText());
    qDebug() << "on_fixedFreSave_btn_clicked" << "items" << parsed.itemCount;
    if (parsed.fault != LoraSaveRules::FixedIndexResult::None) {
        showLoraNotice(tr(LoraSaveRules::fixedIndexMessage(parsed.fault)));
        return false;
    }
    QStringList hexWords;
    QStringList decimalWords;
    // Hex text goes into the request; the decimal form is only logged.
    for (quint16 word : parsed.words) {
        hexWords << LoraSaveRules::maskWordText(word);
        decimalWords << QString::number(word);
    }
    qDebug() << "on_fixedFreSave_btn_clicked" << decimalWords << hexWords;

    QVariantMap channel;
    // One key per parsed word, cm1 to cmN, so their count follows the parse rather than being
    // fixed.
    for (int k = 0; k < hexWords.size(); ++k)
        channel.insert(QStringLiteral("cm%1").arg(k + 1), hexWords.at(k));
    channel.insert(QStringLiteral("frequenceName"), ui->supportFre2_cbx->currentText().trimmed());
    channel.insert(QStringLiteral("frequenceIndex"), ui->supportFre2_cbx->currentIndex());
    channel.insert(QStringLiteral("fixedFre"), true);

    loraChannelMap = channel;
    handOverLoraTab(QStringLiteral("channelModify"), QLatin1String(channelKey), channel);
    exportConfigMap.insert(QStringLiteral("lorawan_channel"), channel);
    return true;
}

bool zelkTool::on_generalBasicSave_btn_clicked()
{
    QLineEdit *const devEui = ui->deviceEUI_lineedit;
    QLineEdit *const appEui = ui->appEUI_lineedit;
    QLineEdit *const appPort = ui->ApplicationPort_lineedit;
    QLineEdit *const rs232Port = ui->loraRs232Port_lineedit;
    QLineEdit *const appKey = ui->appKey_lineEdit;
    QLineEdit *const devAddr = ui->devAddr_lineEdit;
    QLineEdit *const networkSessionKey = ui->networkSessionKey_lineEdit;
    QLineEdit *const appSessionKey = ui->appSessionKey_lineEdit;
    QLineEdit *const rejoinCount = ui->loraRejoinModeCount_lineedt;
    // Every field's style is reset first, so a field refused on the last save is no longer marked.
    for (QLineEdit *edit : {devEui, appEui, appPort, rs232Port, appKey, devAddr, ui->networkID_lineEdit,
                            networkSessionKey, appSessionKey, rejoinCount})
        setStyleSheetIfChanged(edit, LoraFieldStyle::normalEdit());

    // Hidden fields skip their checks; an EUI with fewer than 16 characters is refused.
    if (devEui->isVisible() && devEui->text().size() < 16) {
        refuseLoraField(devEui, tr("Please enter a 16 character device EUI."));
        return false;
    }
    if (appEui->isVisible() && appEui->text().size() < 16) {
        refuseLoraField(appEui, tr("Please enter a 16 character App EUI."));
        return false;
    }
    for (QLineEdit *port : {appPort, rs232Port}) {
        if (!port->isVisible())
            continue;
        if (port->text().isEmpty()) {
            refuseLoraField(port, tr("Invalid value."));
            return false;
        }
        // Accepted ports run from 1 to 223 inclusive; a non-number reads as 0 and is refused.
        const int number = port->text().toInt();
        if (number < 1 || number > 223) {
            refuseLoraField(port, tr("The value you entered is out of the valid range.Valid Range: 1 - 223."));
            return false;
        }
    }
    if (rejoinCount->isVisible()) {
        // An empty or non-numeric count reads as 0, outside 4 to 32.
        const int count = rejoinCount->text().toInt();
        if (count < 4 || count > 32) {
            refuseLoraField(rejoinCount, tr("Valid Range: 4 - 32."));
            return false;
        }
    }
    // The checks of the join type that goes out, whatever the last render showed.
    const int joinIndex = ui->joinType_cbx->currentIndex();
    // Join index 1 checks the address and session keys; every empty visible one is marked before
    // the single notice.
    if (joinIndex == 1) {
        bool anyEmpty = false;
        for (QLineEdit *edit : {devAddr, networkSessionKey, appSessionKey}) {
            if (edit->isVisible() && edit->text().isEmpty()) {
                edit->setStyleSheet(LoraFieldStyle::errorEdit());
                anyEmpty = true;
            }
        }
        if (anyEmpty) {
            showLoraNotice(tr("Invalid value."));
            return false;
        }
        auto wrongLength = [](QLineEdit *edit, int length) {
            // A field showing the key mask passes the length check whatever its length.
            return edit->isVisible() && edit->text().size() != length
                   && !LoraSaveRules::isMaskedKeyText(edit->text());
        };
        if (wrongLength(devAddr, 8)) {
            refuseLoraField(devAddr, tr("Please enter a 8 character device address."));
            return false;
        }
        if (wrongLength(networkSessionKey, 32)) {
            refuseLoraField(networkSessionKey, tr("Please enter a 32 character netnwork session key."));
            return false;
        }
        if (wrongLength(appSessionKey, 32)) {
            refuseLoraField(appSessionKey, tr("Please enter a 32 character application session key."));
            return false;
        }
    } else if (appKey->isVisible()) {
        // An empty key gets the notice without the error style.
        if (appKey->text().isEmpty()) {
            showLoraNotice(tr("Invalid value."));
            return false;
        }
        if (appKey->text().size() != 32) {
            refuseLoraField(appKey, tr("Please enter a 32 character application key."));
            return false;
        }
    }

    // A field showing the key mask must not overwrite the device's key: the worker skips the
    // sentinel, so the device keeps its own value.
    auto keyValue = [](const QString &text) {
        return LoraSaveRules::isMaskedKeyText(text) ? LoraSaveRules::maskedValueSentinel() : text;
    };
    // Regular confirm adds 2 and alarm confirm adds 1: both checked give "3", neither gives "0".
    const int confirm = (ui->loraRegularConfirmed_cb->isChecked() ? 2 : 0) + (ui->loraAlarmConfirm_cb->isChecked() ? 1 : 0);
    QComboBox *const datarateBox = ui->datarate_cbx->isVisible() ? ui->datarate_cbx : ui->adrSpr_cbx;
    // The class by the same item the render selects, whichever items the model left.
    const bool classA = ui->loraWorkingMode_cbx->currentIndex() == ui->loraWorkingMode_cbx->findText(tr("Class A"));

    QVariantMap basic;
    basic.insert(QStringLiteral("deviceName"), deviceSettingUi->loraDeviceType_cbx->currentText().trimmed());
    basic.insert(QStringLiteral("devEui"), devEui->text().trimmed());
    basic.insert(QStringLiteral("appEui"), appEui->text().trimmed());
    basic.insert(QStringLiteral("appPort"), appPort->text().trimmed());
    basic.insert(QStringLiteral("rs232Port"), rs232Port->text().trimmed());
    basic.insert(QStringLiteral("workingMode"), classA ? QStringLiteral("0") : QStringLiteral("2"));
    basic.insert(QStringLiteral("joinType"), QString::number(joinIndex));
    basic.insert(QStringLiteral("loraVersion"), ui->loraVersion_cbx->currentData().toInt());
    // The app key is taken untrimmed, unlike the other three key fields.
    basic.insert(QStringLiteral("appKey"), keyValue(appKey->text()));
    basic.insert(QStringLiteral("networkId"), ui->networkID_lineEdit->text().trimmed());
    basic.insert(QStringLiteral("devAddr"), keyValue(devAddr->text().trimmed()));
    basic.insert(QStringLiteral("networkSessionkey"), keyValue(networkSessionKey->text().trimmed()));
    basic.insert(QStringLiteral("appSessionKey"), keyValue(appSessionKey->text().trimmed()));
    basic.insert(QStringLiteral("datarate"), datarateBox->currentData().toInt());
    basic.insert(QStringLiteral("comfirmMode"), QString::number(confirm));
    basic.insert(QStringLiteral("rejoinMode"), ui->loraRejoinMode_cb->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    basic.insert(QStringLiteral("rejoinModeCount"), rejoinCount->text());
    basic.insert(QStringLiteral("adrMode"), ui->adrMode_cb->isChecked() ? QStringLiteral("01") : QStringLiteral("00"));
    // The first CN470 item sends 1; any other sends 2.
    basic.insert(QStringLiteral("linkwanFreMode"), ui->freCN470_cbx->currentIndex() == 0 ? 1 : 2);
    basic.insert(QStringLiteral("txPower"), ui->txPower_cbx->currentIndex());
    qDebug() << "on_generalBasicSave_btn_clicked" << "joinType" << joinIndex << "datarate"
             << basic.value(QStringLiteral("datarate")).toInt();

    loraBasicMap = basic;
    handOverLoraTab(QStringLiteral("basicModify"), QStringLiteral("loraBasic"), basic);
    // The export copy replaces the five key fields with exportKeyMask, while the request and
    // loraBasicMap keep the real values.
    QVariantMap exported = basic;
    for (const char *key : {"devEui", "appKey", "devAddr", "networkSessionkey", "appSessionKey"})
        exported.insert(QLatin1String(key), LoraSaveRules::exportKeyMask());
    exportConfigMap.insert(QStringLiteral("lorawan_basic"), exported);
    return true;
}

bool zelkTool::on_generalJTNSave_btn_clicked()
{
    const QList<QLineEdit *> checked{ui->txPower_lineedit,        ui->joinDelay_lineedit,  ui->receDelay1_lineedit,
                                     ui->receDelay2_lineedit,     ui->joinTrials_lineedit, ui->retx_lineedit,
                                     ui->rx2ChannelFreq_lineedit, ui->ackTimeout_lineedit, ui->dutyCycle_lineedit};
    for (QLineEdit *edit : checked)
        setStyleSheetIfChanged(edit, LoraFieldStyle::normalEdit());
    // Every empty field is marked before the save returns, not just the first one.
    bool anyEmpty = false;
    for (QLineEdit *edit : checked) {
        if (edit->text().isEmpty()) {
            refuseLoraField(edit, tr("Invalid value."));
            anyEmpty = true;
        }
    }
    if (anyEmpty)
        return false;

    // Only an upper bound per field; the message is marked with QT_TR_NOOP and translated when it
    // is shown.
    struct Limit
    {
        QLineEdit *edit;
        int highest;
        const char *message;
    };
    const Limit limits[] = {
        {ui->txPower_lineedit, 15, QT_TR_NOOP("The value you entered is out of the valid range.Valid Range: 0 - 15.")},
        {ui->receDelay1_lineedit, 3600000,
         QT_TR_NOOP("The value you entered is out of the valid range.Valid Range: 0 - 3600000.")},
        {ui->receDelay2_lineedit, 3600000,
         QT_TR_NOOP("The value you entered is out of the valid range.Valid Range: 0 - 3600000.")},
        {ui->joinTrials_lineedit, 255,
         QT_TR_NOOP("The value you entered is out of the valid range.Valid Range: 0 - 255.")},
    };
    for (const Limit &limit : limits) {
        // A non-numeric text reads as 0 and passes; the other five fields are only checked for
        // being empty.
        if (limit.edit->text().toInt() > limit.highest) {
            refuseLoraField(limit.edit, tr(limit.message));
            return false;
        }
    }

    auto frameCounter = [](QLineEdit *edit) -> QVariant {
        // An empty counter goes out as the integer 0; otherwise it goes out as trimmed text.
        return edit->text().isEmpty() ? QVariant(0) : QVariant(edit->text().trimmed());
    };
    QVariantMap advanced;
    advanced.insert(QStringLiteral("uplinkFrameCounter"), frameCounter(ui->uplinkFrameCounter_lineEdit));
    advanced.insert(QStringLiteral("downlinkFrameCounter"), frameCounter(ui->downlinkFrameCounter_lineEdit));
    advanced.insert(QStringLiteral("txPower"), ui->txPower_lineedit->text());
    advanced.insert(QStringLiteral("joinDelay1"), ui->joinDelay_lineedit->text());
    advanced.insert(QStringLiteral("receiveDelay1"), ui->receDelay1_lineedit->text());
    advanced.insert(QStringLiteral("receiveDelay2"), ui->receDelay2_lineedit->text());
    advanced.insert(QStringLiteral("joinTrials"), ui->joinTrials_lineedit->text());
    advanced.insert(QStringLiteral("retx"), ui->retx_lineedit->text());
    advanced.insert(QStringLiteral("rx2Datarate"), ui->rx2Datarate_cbx->currentIndex());
    advanced.insert(QStringLiteral("rx2Fre"), LoraSaveRules::frequencyHundredHertz(ui->rx2ChannelFreq_lineedit->text()));
    advanced.insert(QStringLiteral("actTimeout"), ui->ackTimeout_lineedit->text());
    advanced.insert(QStringLiteral("dutyCycleSwitch"),
                    ui->dutyCycleSwitch_cb->isChecked() ? QStringLiteral("01") : QStringLiteral("00"));
    advanced.insert(QStringLiteral("dutyCycle"), ui->dutyCycle_lineedit->text());

    loraAdvancedMap = advanced;
    handOverLoraTab(QStringLiteral("advancedModify"), QStringLiteral("loraAdvanced"), advanced);
    exportConfigMap.insert(QStringLiteral("lorawan_advance"), advanced);
    return true;
}
