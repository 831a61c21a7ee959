// The Z9 page's reads: the tab click asks for one tab, and every Z9 record the worker sends,
// page read or action reply, is shown here.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "configfiles/ConfigExportPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QToolButton>

namespace {

// The replyMarker value that tells an action reply from a page read.
const int actionReplyMarker = 9999;

// Any nonzero flag counts as on.
bool on(int flag)
{
    return flag != 0;
}

}

// Shows the waiting state until the reply arrives. readIndex is recorded so onRecvZ9GengeralStatus
// knows which renderers to run.
void zelkTool::on_tabWidget_4_tabBarClicked(int index)
{
    onWaitingVisible(true);
    ui->z9ChannelChannels_label->setText(tr("Up to %1 channels").arg(device.channelMudbusNum));
    // Tab 1 is the Serial tab; rows 2 onward are hidden first, and renderZ9Serial shows the rows
    // in use again.
    if (index == 1) {
        // The reply shows the rows in use again.
        for (int i = 1; i < z9ChannelFrames.size(); ++i) {
            z9ChannelFrames.at(i)->hide();
            z9ChannelFrames.at(i)->setEnabled(false);
        }
    }
    readIndex = index;
    QVariantMap values;
    values.insert(QStringLiteral("readIndex"), index);
    values.insert(QStringLiteral("channelMudbusNum"), device.channelMudbusNum);
    emit accessDevice(ACCESS_READ_Z9, QVariantList{values});
}

void zelkTool::onRecvZ9GengeralStatus(GET_Z9_GENGERAL_INFO get_device_info)
{
    const GET_Z9_GENGERAL_INFO &info = get_device_info;
    qDebug() << "onRecvZ9GengeralStatus" << readIndex << info.readType;
    // Action replies skip the page renderers and the read-page notes.
    if (info.replyMarker == actionReplyMarker) {
        renderZ9Action(info);
        onWaitingVisible(false);
        return;
    }
    ui->nfcGeneralWrite_btn->hide();
    notePagesRead(ConfigExportPages::z9PagesOfRead(readIndex));
    // A read is shown for the tab asked for last, whatever tab it answers.
    if (readIndex == 0 || readIndex == -1)
        renderZ9Basic(info);
    if (readIndex == 2 || readIndex == -1)
        renderZ9Gpio(info);
    if (readIndex == 3 || readIndex == -1)
        renderZ9Ai(info);
    if (readIndex == 1 || readIndex == -1)
        renderZ9Serial(info);
    onWaitingVisible(false);
}

bool zelkTool::z9Collects(const QPushButton *fetch) const
{
    // The channel table's set-up starts every cycle; before it no button collects.
    return z9CollectSteps.value(fetch, false);
}

// Keeps the collect map and the button text in step; the channel fetches read the step back from
// that text.
void zelkTool::setZ9Collects(QPushButton *fetch, bool collect)
{
    z9CollectSteps.insert(fetch, collect);
    fetch->setText(collect ? tr("Collect") : tr("Fetch"));
}

// Called when a reply arrives, so the next click sends the other step: an NFC button in Collect
// shows Fetch after its reply. Off NFC the step never changes.
void zelkTool::toggleZ9FetchStep(QPushButton *fetch)
{
    if (isNfcLink)
        setZ9Collects(fetch, !z9Collects(fetch));
}

// The stored level is what the next switch request sends and what the switch reply flips.
void zelkTool::showZ9Level(int output, Z9ReplyText::Level level)
{
    z9OutputLevel[output] = level;
    (output == 0 ? ui->z9GPIOStatus1_lineedit : ui->z9GPIOStatus2_lineedit)->setText(Z9ReplyText::levelWord(level));
}

void zelkTool::showZ9Counter(int counter, bool running)
{
    // sendZ9CounterAction reads this state to pick the start or stop value.
    z9CounterRunning[counter] = running;
    (counter == 0 ? ui->z9GPIOCounterStart1_btn : ui->z9GPIOCounterStart2_btn)->setText(running ? tr("Stop") : tr("Start"));
}

void zelkTool::setZ9CounterButtonsEnabled(int counter, bool enabled)
{
    const bool first = counter == 0;
    for (QPushButton *button : {first ? ui->z9GPIOCounterRefresh1_btn : ui->z9GPIOCounterRefresh2_btn,
                                first ? ui->z9GPIOCounterStart1_btn : ui->z9GPIOCounterStart2_btn,
                                first ? ui->z9GPIOCounterClear1_btn : ui->z9GPIOCounterClear2_btn})
        button->setEnabled(enabled);
}

void zelkTool::renderZ9Action(const GET_Z9_GENGERAL_INFO &info)
{
    // The level is derived from the text shown, so z9OutputLevel matches the status edit.
    auto showLevel = [this](int output, const QString &status) {
        const QString text = Z9ReplyText::levelText(status);
        z9OutputLevel[output] = Z9ReplyText::levelOf(text);
        (output == 0 ? ui->z9GPIOStatus1_lineedit : ui->z9GPIOStatus2_lineedit)->setText(text);
    };
    // The counter a counter reply concerns, and its value and state in the GPIO 2 fields.
    const int counter = info.counterNum == 1 ? 0 : 1;
    auto showCount = [&](bool flash) {
        showZ9Counter(counter, info.gpio2CounterStart.toInt() == 1);
        (counter == 0 ? ui->z9GPIOCounterKeepLast1_lineedit : ui->z9GPIOCounterKeepLast2_lineedit)->setText(info.gpio2Counter);
        if (flash)
            (counter == 0 ? z9Counter1CheckGroup : z9Counter2CheckGroup)->start();
    };
    // Gives the counter its buttons back and clears both pending and failed, ready for the next
    // request.
    auto settleCounter = [&] {
        setZ9CounterButtonsEnabled(counter, true);
        z9CounterPending[counter] = z9CounterFailed[counter] = false;
    };
    switch (info.readType) {
    case 0:
    case 1: {
        // For codes 0 and 1 the code itself is the output index.
        const int output = info.readType;
        toggleZ9FetchStep(output == 0 ? ui->z9GPIOFetch1_btn : ui->z9GPIOFetch2_btn);
        showLevel(output, output == 0 ? info.gpio1Status : info.gpio2Status);
        (output == 0 ? z9Gpio1CheckGroup : z9Gpio2CheckGroup)->start();
        break;
    }
    case 2:
        toggleZ9FetchStep(ui->z9AIFetch1_btn);
        // The analog text depends on the input type chosen in the combo at the time of the reply.
        ui->z9AIStatus1_lineedit->setText(Z9ReplyText::analogText(info.ai1Value, ui->z9AIInput1Type_cbx->currentIndex()));
        z9Ai1CheckGroup->start();
        break;
    case 3:
        toggleZ9FetchStep(ui->z9AIFetch2_btn);
        ui->z9AIStatus2_lineedit->setText(Z9ReplyText::analogText(info.ai2Value, ui->z9AIInput2Type_cbx->currentIndex()));
        z9Ai2CheckGroup->start();
        break;
    case 4:
        renderZ9ChannelValues(info.channelValues);
        break;
    // Refresh (5) flashes the check mark; clear (7) shows the value without a flash.
    case 5:
        showCount(true);
        settleCounter();
        break;
    // The shown state is flipped from the one last shown; the reply's counter fields are not read
    // for this code.
    case 6:
        // A start or stop the worker reported as failed leaves the counter as it was.
        if (!z9CounterFailed[counter])
            showZ9Counter(counter, !z9CounterRunning[counter]);
        settleCounter();
        break;
    case 7:
        showCount(false);
        settleCounter();
        break;
    // Switch replies: the button comes back in every case, and the level flips unless the exchange
    // was marked failed.
    case 9:
    case 10: {
        const int output = info.readType == 9 ? 0 : 1;
        (output == 0 ? ui->z9GPIOSwitch1_btn : ui->z9GPIOSwitch2_btn)->setEnabled(true);
        if (!z9SwitchFailed[output])
            showZ9Level(output, Z9ReplyText::switched(z9OutputLevel[output]));
        z9SwitchPending[output] = z9SwitchFailed[output] = false;
        break;
    }
    default:
        break;
    }
}

void zelkTool::renderZ9ChannelValues(const QVariantList &values)
{
    if (values.isEmpty())
        return;
    // A first map with num 0 answers Fetch All, whose button is toggled once for the whole reply.
    if (values.first().toMap().value(QStringLiteral("num")).toInt() == 0)
        toggleZ9FetchStep(ui->z9ChannelFetchAll_btn);
    // The smallest of the list sizes keeps every index valid in all five lists.
    const int rows = std::min({z9ChannelFrames.size(), z9ChannelFetchButtons.size(), z9ChannelValueEdits.size(),
                               z9ChannelCheckBtns.size(), z9ChannelCheckAnimations.size()});
    // Maps naming no row of the table are left aside.
    for (int p = 0; p < rows; ++p) {
        for (const QVariant &element : values) {
            const QVariantMap map = element.toMap();
            if (map.value(QStringLiteral("index")).toInt() != p)
                continue;
            if (map.value(QStringLiteral("num")).toInt() != 0)
                toggleZ9FetchStep(z9ChannelFetchButtons.at(p));
            // A fetchPktLen of 0 clears the value and disables the check mark but still animates
            // it; -1 leaves the animation off; any other length shows the value and animates.
            const int length = map.value(QStringLiteral("fetchPktLen")).toInt();
            z9ChannelValueEdits.at(p)->setText(length != 0 ? map.value(QStringLiteral("value")).toString() : QString());
            z9ChannelCheckBtns.at(p)->setEnabled(length != 0);
            if (length != -1) {
                qDebug() << "renderZ9ChannelValues" << "row" << p << length;
                z9ChannelCheckAnimations.at(p)->start();
            }
        }
    }
}

void zelkTool::renderZ9Basic(const GET_Z9_GENGERAL_INFO &info)
{
    ui->z9Description_lineEdit->setText(info.description);
    ui->z9ReportInterval_lineedit->setText(info.reportingInterval);
    ui->outEn1_cb->setChecked(info.outEn1.toInt() != 0);
    ui->outEn2_cb->setChecked(info.outEn2.toInt() != 0);
    // keepPower is used directly as the combo index.
    ui->z9keepPower_cbx->setCurrentIndex(info.keepPower.toInt());
}

void zelkTool::renderZ9Gpio(const GET_Z9_GENGERAL_INFO &info)
{
    const bool gpio1 = on(info.gpio1Enable);
    ui->z9GPIO1Enable_cb->setChecked(gpio1);
    for (QWidget *row : {ui->z9GPIOStatus1_frame, ui->z9GPIO1_frame, ui->z9GPIOPower1_frame})
        row->setEnabled(gpio1);
    const QString level1 = Z9ReplyText::levelText(info.gpio1Status);
    z9OutputLevel[0] = Z9ReplyText::levelOf(level1);
    ui->z9GPIOStatus1_lineedit->setText(level1);

    const bool gpio2 = on(info.gpio2Enable);
    ui->z9GPIO2Enable_cb->setChecked(gpio2);
    for (QWidget *row : {ui->z9GPIOStatus2_frame, ui->z9GPIO2_frame, ui->z9GPIOPower2_frame})
        row->setEnabled(gpio2);
    const QString level2 = Z9ReplyText::levelText(info.gpio2Status);
    z9OutputLevel[1] = Z9ReplyText::levelOf(level2);
    ui->z9GPIOStatus2_lineedit->setText(level2);

    // The type rules run also when an index stays as it was.
    ui->z9GPIOType1_cbx->setCurrentIndex(info.gpio1Type);
    ui->z9GPIOType2_cbx->setCurrentIndex(info.gpio2Type);
    // Called directly because setCurrentIndex emits no change when the index is unchanged.
    on_z9GPIOType1_cbx_currentIndexChanged(info.gpio1Type);
    on_z9GPIOType2_cbx_currentIndexChanged(info.gpio2Type);
    ui->z9GPIOPower1_cbx->setCurrentIndex(info.gpio1Pull);
    ui->z9GPIOPower2_cbx->setCurrentIndex(info.gpio2Pull);

    ui->z9GPIOFilter1_cb->setChecked(on(info.gpio1Filter));
    ui->z9GPIOFilter2_cb->setChecked(on(info.gpio2Filter));
    ui->z9GPIOCounterKeepLast1_cb->setChecked(on(info.gpio1KeepLastValue));
    ui->z9GPIOCounterKeepLast2_cb->setChecked(on(info.gpio2KeepLastValue));

    showZ9Counter(0, info.gpio1CounterStart.toInt() == 1);
    ui->z9GPIOCounterKeepLast1_lineedit->setText(info.gpio1Counter);
    showZ9Counter(1, info.gpio2CounterStart.toInt() == 1);
    ui->z9GPIOCounterKeepLast2_lineedit->setText(info.gpio2Counter);
}

void zelkTool::renderZ9Ai(const GET_Z9_GENGERAL_INFO &info)
{
    ui->z9AIDataPolInterval_lineedit->setText(info.aiDataCollectInterval);
    qDebug() << "renderZ9Ai" << "data polling interval" << info.aiDataCollectInterval;

    const bool ai1 = on(info.ai1Enable);
    ui->z9AIInput1Enable_cb->setChecked(ai1);
    ui->z9AIStatus1_frame->setEnabled(ai1);
    ui->z9AIInput1Type_frame->setEnabled(ai1);
    ui->z9AIInput1Type_cbx->setCurrentIndex(info.ai1type);
    ui->z9AIStatus1_lineedit->setText(Z9ReplyText::analogText(info.ai1Value, ui->z9AIInput1Type_cbx->currentIndex()));

    const bool ai2 = on(info.ai2Enable);
    ui->z9AIInput2Enable_cb->setChecked(ai2);
    ui->z9AIStatus2_frame->setEnabled(ai2);
    ui->z9AIInput2Type_frame->setEnabled(ai2);
    ui->z9AIInput2Type_cbx->setCurrentIndex(info.ai2type);
    ui->z9AIStatus2_lineedit->setText(Z9ReplyText::analogText(info.ai2Value, ui->z9AIInput2Type_cbx->currentIndex()));

    // When the model keeps the power time always, the enable flag decides. Otherwise a nonzero
    // power time does, so a time of "0" leaves the box off and the frame hidden.
    const bool power = z9Model().powerTimeAlwaysKept() ? on(info.aiPowerEnable) : info.aiPowerTime.toInt() != 0;
    ui->z9AIPower_cb->setChecked(power);
    ui->z9AIPowerTime_frame->setVisible(power);
    ui->z9AIPowerTime_lineedit->setText(info.aiPowerTime);
}

void zelkTool::renderZ9Serial(const GET_Z9_GENGERAL_INFO &info)
{
    ui->z9SerialDataPollInterval_lineedit->setText(info.serialDataCollectInterval);
    ui->z9SerialFrameInterval_lineedit->setText(info.executionInterval);
    ui->z9MaxRespTime_lineedit->setText(info.maxRespTime);
    ui->z9MaxRetryTimes_lineedit->setText(info.maxRetryTime);

    const bool enabled = on(info.serialEnable);
    ui->z9SerialEnable_cb->setChecked(enabled);
    // setChecked does not emit clicked, so the handler is called directly.
    on_z9SerialEnable_cb_clicked(enabled);
    // Through no selection, so that the type rules always run.
    ui->z9SerialType_cbx->setCurrentIndex(-1);
    ui->z9SerialType_cbx->setCurrentIndex(info.serialType);
    ui->z9RS232Port_lineedit->setText(info.rs232Port);

    // A serial type without "485" in its name takes the power box from the flag, hides the power
    // time, and leaves the bridge fields as they were.
    if (!z9SerialTypeName().contains(QLatin1String("485"))) {
        ui->z9SerialPower_cb->setChecked(on(info.serialPower));
        ui->z9SerialPowerTime_frame->hide();
    } else {
        const bool power = z9Model().powerTimeAlwaysKept() ? on(info.serialPower) : info.serialPowerTime.toInt() != 0;
        ui->z9SerialPowerTime_frame->setVisible(power);
        ui->z9SerialPower_cb->setChecked(power);
        const bool bridge = on(info.serialRs485BridgeEnable);
        ui->z9Rs485Bridge_cb->setChecked(bridge);
        ui->z9Rs485BridgePort_frame->setVisible(bridge);
        ui->z9Rs485BridgePort_lineedit->setText(info.serialRs485BridgePort);
    }
    ui->z9SerialPowerTime_lineedit->setText(info.serialPowerTime);

    // Baud rate is matched by text, the other three by item data as a string; a value not found
    // clears the selection (-1).
    ui->z9SerialBaudRate_cbx->setCurrentIndex(ui->z9SerialBaudRate_cbx->findText(QString::number(info.baudrate)));
    const std::pair<QComboBox *, int> byData[] = {{ui->z9SerialDatabit_cbx, info.databits},
                                                  {ui->z9SerialStopbit_cbx, info.stopbits},
                                                  {ui->z9SerialParity_cbx, info.parity}};
    for (const auto &combo : byData)
        combo.first->setCurrentIndex(combo.first->findData(QString::number(combo.second)));

    {
        QMutexLocker locker(&z9ChannelDataMutex);
        // The channel list is replaced under the same mutex that onZ9ChannelGetData holds.
        z9ChannelData = info.channelData;
    }
    qDebug() << "renderZ9Serial" << "channels" << info.channelData.size();
    const int rows = z9ChannelFrames.size();
    // With channel data, the first min(count, rows) frames are shown. The layout and the rows are
    // then filled, and finally every frame's enabled state follows the serial-enable flag.
    if (!info.channelData.isEmpty()) {
        // More channels than rows: the rows there are take the first ones.
        const int shown = std::min(int(info.channelData.size()), rows);
        for (int i = 0; i < shown; ++i) {
            z9ChannelFrames.at(i)->show();
            z9ChannelFrames.at(i)->setEnabled(true);
        }
        ui->z9ChannelData1_frame->show();
        ui->z9ChannelData1_frame->setEnabled(true);
        z9ChannelAddDelChange();
        fillZ9ChannelRows();
        for (QFrame *frame : qAsConst(z9ChannelFrames))
            frame->setEnabled(enabled);
        return;
    }
    // A table with no rows has nothing to clear.
    if (rows == 0)
        return;
    // With no channel data, row 0 keeps its add and delete buttons. Each ID combo is refilled with
    // 1 up to the device's channel count and left without a selection, and each type is set to the
    // item whose data is 2.
    z9ChannelAddBtns.at(0)->show();
    z9ChannelDelBtns.at(0)->show();
    ui->z9ChannelData1_frame->hide();
    ui->z9ChannelData1_frame->setEnabled(false);
    QStringList ids;
    for (int n = 1; n <= device.channelMudbusNum; ++n)
        ids << QString::number(n);
    // The rows are cleared as one change; the channel list follows once they are.
    z9ChannelTriggersHeld = true;
    for (int i = 0; i < rows; ++i) {
        QComboBox *id = z9ChannelIdCbxs.at(i);
        id->clear();
        id->addItems(ids);
        id->setCurrentIndex(-1);
        z9ChannelNameEdits.at(i)->clear();
        z9ChannelSlaveIdEdits.at(i)->clear();
        z9ChannelAddrEdits.at(i)->clear();
        QComboBox *type = z9ChannelTypeCbxs.at(i);
        type->setCurrentIndex(type->findData(2));
        z9ChannelSignCbs.at(i)->setChecked(false);
    }
    z9ChannelTriggersHeld = false;
    QMutexLocker locker(&z9ChannelDataMutex);
    // The locker is held to the end of the function, so the model's reset to no rows and no
    // entries happens under the mutex.
    z9ChannelRows.setInUse(0);
    z9ChannelRows.setEntries(QVariantList());
}
