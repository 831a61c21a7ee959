// The Z9 page's single actions: read an input, switch an output, refresh, start, stop or
// clear a counter. Each click sends one request; the buttons it locks wait for the reply.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "PasswordVerify.h"

#include <QPushButton>

namespace {

// The readType codes of the Z9 action requests; renderZ9Action switches on the same numbers. Code
// 4 is the channel row read that z9ChannelFetchMap sends.
enum Z9Action {
    ReadGpio1 = 0,
    ReadGpio2 = 1,
    ReadAi1 = 2,
    ReadAi2 = 3,
    CounterRefresh = 5,
    CounterStartStop = 6,
    CounterClear = 7,
    SwitchOutput1 = 9,
    SwitchOutput2 = 10
};

// The counter control values of a start and a stop.
const int counterStart = 2;
// The value of the "start" key is chosen from the state last shown: a running counter is sent 1
// (stop), a stopped one 2 (start).
const int counterStop = 1;

}

// Builds one fetch request for a GPIO or AI input. collect is the button's current step. On an NFC
// link, a collect step first asks for the password, and a refused prompt sends nothing. The step
// itself changes only when the reply arrives, through toggleZ9FetchStep in the reply renderer.
void zelkTool::sendZ9Fetch(QPushButton *fetch, int readType)
{
    QVariantMap values;
    values.insert(QStringLiteral("readType"), readType);
    const bool collect = z9Collects(fetch);
    values.insert(QStringLiteral("collect"), collect);
    if (isNfcLink && collect) {
        if (!askNfcPassword(fetch))
            return;
        values.insert(QStringLiteral("password"), passwordVerify->password);
    }
    emit accessDevice(ACCESS_Z9_ACTION, QVariantList{values});
}

// counter is 0-based while the device's counterNum is 1-based, so counter 1 is sent as counterNum
// 2.
void zelkTool::sendZ9CounterAction(int counter, int readType, QPushButton *asking)
{
    QVariantMap values;
    values.insert(QStringLiteral("readType"), readType);
    values.insert(QStringLiteral("counterNum"), counter + 1);
    // Only a start/stop request carries "start"; refresh and clear send just the counter number.
    if (readType == CounterStartStop)
        values.insert(QStringLiteral("start"), z9CounterRunning[counter] ? counterStop : counterStart);
    if (isNfcLink) {
        if (!askNfcPassword(asking))
            return;
        values.insert(QStringLiteral("password"), passwordVerify->password);
    }
    // The buttons are locked only after the password step has passed, so a cancelled prompt leaves
    // them usable. Clearing Failed lets the coming reply apply its change; z9ActionEnded sets it
    // when the exchange breaks off.
    setZ9CounterButtonsEnabled(counter, false);
    z9CounterPending[counter] = true;
    z9CounterFailed[counter] = false;
    emit accessDevice(ACCESS_Z9_ACTION, QVariantList{values});
}

// output is 0 or 1. The value sent is derived from the level shown now, and reply codes 9 and 10
// flip that level with Z9ReplyText::switched.
void zelkTool::sendZ9Switch(int output)
{
    const bool first = output == 0;
    QPushButton *button = first ? ui->z9GPIOSwitch1_btn : ui->z9GPIOSwitch2_btn;
    QVariantMap values;
    values.insert(QStringLiteral("readType"), first ? SwitchOutput1 : SwitchOutput2);
    values.insert(first ? QStringLiteral("gpio1Switch") : QStringLiteral("gpio2Switch"),
                  Z9ReplyText::switchValue(z9OutputLevel[output]));
    if (isNfcLink) {
        if (!askNfcPassword(button))
            return;
        values.insert(QStringLiteral("password"), passwordVerify->password);
    }
    // As with the counters, the button stays locked until renderZ9Action or z9ActionEnded enables
    // it again.
    button->setEnabled(false);
    z9SwitchPending[output] = true;
    z9SwitchFailed[output] = false;
    emit accessDevice(ACCESS_Z9_ACTION, QVariantList{values});
}

// An error or a failed connection stage ends what is waiting for a reply: its buttons come
// back, and a reply that still follows changes no state.
void zelkTool::z9ActionEnded()
{
    // Both counters and both outputs are walked; only those still pending are touched. Pending
    // itself stays set until the late reply's renderer clears it.
    for (int i = 0; i < 2; ++i) {
        if (z9CounterPending[i]) {
            z9CounterFailed[i] = true;
            setZ9CounterButtonsEnabled(i, true);
        }
        if (z9SwitchPending[i]) {
            z9SwitchFailed[i] = true;
            (i == 0 ? ui->z9GPIOSwitch1_btn : ui->z9GPIOSwitch2_btn)->setEnabled(true);
        }
    }
}

void zelkTool::on_z9GPIOFetch1_btn_clicked()
{
    sendZ9Fetch(ui->z9GPIOFetch1_btn, ReadGpio1);
}

void zelkTool::on_z9GPIOFetch2_btn_clicked()
{
    sendZ9Fetch(ui->z9GPIOFetch2_btn, ReadGpio2);
}

void zelkTool::on_z9AIFetch1_btn_clicked()
{
    sendZ9Fetch(ui->z9AIFetch1_btn, ReadAi1);
}

void zelkTool::on_z9AIFetch2_btn_clicked()
{
    sendZ9Fetch(ui->z9AIFetch2_btn, ReadAi2);
}

// Each counter button passes itself as the widget the NFC password prompt is asked for.
void zelkTool::on_z9GPIOCounterRefresh1_btn_clicked()
{
    sendZ9CounterAction(0, CounterRefresh, ui->z9GPIOCounterRefresh1_btn);
}

void zelkTool::on_z9GPIOCounterRefresh2_btn_clicked()
{
    sendZ9CounterAction(1, CounterRefresh, ui->z9GPIOCounterRefresh2_btn);
}

void zelkTool::on_z9GPIOCounterStart1_btn_clicked()
{
    sendZ9CounterAction(0, CounterStartStop, ui->z9GPIOCounterStart1_btn);
}

void zelkTool::on_z9GPIOCounterStart2_btn_clicked()
{
    sendZ9CounterAction(1, CounterStartStop, ui->z9GPIOCounterStart2_btn);
}

void zelkTool::on_z9GPIOCounterClear1_btn_clicked()
{
    sendZ9CounterAction(0, CounterClear, ui->z9GPIOCounterClear1_btn);
}

void zelkTool::on_z9GPIOCounterClear2_btn_clicked()
{
    sendZ9CounterAction(1, CounterClear, ui->z9GPIOCounterClear2_btn);
}

void zelkTool::on_z9GPIOSwitch1_btn_clicked()
{
    sendZ9Switch(0);
}

void zelkTool::on_z9GPIOSwitch2_btn_clicked()
{
    sendZ9Switch(1);
}
