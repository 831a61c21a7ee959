// The GPIO rows of the General page and the counter of the Modbus-family page: the type
// question, the counter requests and the counter replies. A counter's running state is kept
// here, so that the start/stop request and the button's text never depend on a translation.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "Message.h"
#include "general/GpioCounterRules.h"

#include <QDebug>

// Each row maps to its count edit and three buttons. Any row other than GeneralCounter2 or
// ModbusCounter1 gets the first General counter's widgets.
zelkTool::GpioCounterWidgets zelkTool::gpioCounterWidgets(GpioCounterRow row) const
{
    switch (row) {
    case GeneralCounter2:
        return {ui->gpioCounter2_lineedit, ui->gpioCounterStart2_btn, ui->gpioCounterRefresh2_btn,
                ui->gpioCounterClear2_btn};
    case ModbusCounter1:
        return {ui->mudbusGpioCounter_lineedit, ui->mudbusGpioCounterStart_btn, ui->mudbusGpioCounterRefresh_btn,
                ui->mudbusGpioCounterClear_btn};
    default:
        return {ui->gpioCounter_lineedit, ui->gpioCounterStart_btn, ui->gpioCounterRefresh_btn,
                ui->gpioCounterClear_btn};
    }
}

void zelkTool::showGpioCounterRunning(GpioCounterRow row, bool running)
{
    // The state is stored before the text is set, so the button text always reflects the state
    // kept here.
    gpioCounterRunning[row] = running;
    gpioCounterWidgets(row).start->setText(running ? tr("Stop") : tr("Start"));
}

void zelkTool::retranslateGpioCounters()
{
    // The form's pass gives every start button "Start" again; the state decides.
    for (int row = 0; row < GpioCounterRowCount; ++row)
        showGpioCounterRunning(GpioCounterRow(row), gpioCounterRunning[row]);
}

// The click handlers pass readType 5 for refresh, 6 for start/stop and 7 for clear. Only 6 carries
// "start", derived from the row's current running state. counterNum is 2 only for GeneralCounter2,
// and 1 for both GeneralCounter1 and ModbusCounter1.
void zelkTool::sendGpioCounter(GpioCounterRow row, int readType)
{
    QVariantMap map;
    map.insert(QStringLiteral("readType"), readType);
    if (readType == 6)
        map.insert(QStringLiteral("start"), counterStartValue(gpioCounterRunning[row]));
    map.insert(QStringLiteral("counterNum"), row == GeneralCounter2 ? 2 : 1);
    const GpioCounterWidgets w = gpioCounterWidgets(row);
    // The row's buttons stay disabled and the row pending until renderGpioCounterReply handles it
    // or releaseDroppedGpioCounters frees it.
    for (QPushButton *button : {w.start, w.refresh, w.clear})
        button->setEnabled(false);
    gpioCounterPending[row] = true;
    emit accessDevice(ACCESS_GPIO_COUNTER, QVariantList{map});
}

void zelkTool::on_gpioCounterRefresh_btn_clicked()
{
    sendGpioCounter(GeneralCounter1, 5);
}

void zelkTool::on_gpioCounterStart_btn_clicked()
{
    sendGpioCounter(GeneralCounter1, 6);
}

void zelkTool::on_gpioCounterClear_btn_clicked()
{
    sendGpioCounter(GeneralCounter1, 7);
}

void zelkTool::on_gpioCounterRefresh2_btn_clicked()
{
    sendGpioCounter(GeneralCounter2, 5);
}

void zelkTool::on_gpioCounterStart2_btn_clicked()
{
    sendGpioCounter(GeneralCounter2, 6);
}

void zelkTool::on_gpioCounterClear2_btn_clicked()
{
    sendGpioCounter(GeneralCounter2, 7);
}

void zelkTool::renderGpioCounterReply(const GET_GENGERAL_INFO &info)
{
    qDebug() << "onRecvGengeralStatus counter" << info.counterNum << info.readType
             << (info.counterFailed ? "failed" : "ok");
    QList<GpioCounterRow> rows;
    // Both counter-1 rows share counterNum 1, so a reply for counter 1 updates the General and the
    // Modbus row together. Any other counterNum goes to General counter 2.
    if (info.counterNum == 1)
        rows << GeneralCounter1 << ModbusCounter1;
    else
        rows << GeneralCounter2;
    // When both rows of counter 1 fail, "Failed" is shown only once.
    bool failureShown = false;
    for (GpioCounterRow row : qAsConst(rows)) {
        // The outcome is decided from the reply and the row's own running state: whether the row
        // is concerned, whether it failed, the new running state and the count to show.
        const CounterReplyOutcome out =
            counterReplyOutcome(info.readType, info.counterFailed, info.gpioCounter, info.gpioCounterStart,
                                gpioCounterRunning[row]);
        // A row the outcome skips keeps its buttons disabled and stays pending.
        if (!out.touchesRow)
            continue;
        const GpioCounterWidgets w = gpioCounterWidgets(row);
        if (out.failed && !failureShown) {
            showActionStatus(tr("Failed"));
            failureShown = true;
        }
        // On failure the running state and the start text keep their old values, but the buttons
        // are enabled again.
        if (!out.failed)
            showGpioCounterRunning(row, out.running);
        if (out.setsCount)
            w.count->setText(out.count);
        for (QPushButton *button : {w.start, w.refresh, w.clear})
            button->setEnabled(true);
        gpioCounterPending[row] = false;
    }
    // The waiting view is hidden for every reply, even one that touched no row.
    onWaitingVisible(false);
}

void zelkTool::releaseDroppedGpioCounters()
{
    // The worker dropped the request before it reached the device: no reply will come.
    for (int row = 0; row < GpioCounterRowCount; ++row) {
        // Rows with no request in flight keep their buttons as they are.
        if (!gpioCounterPending[row])
            continue;
        const GpioCounterWidgets w = gpioCounterWidgets(GpioCounterRow(row));
        for (QPushButton *button : {w.start, w.refresh, w.clear})
            button->setEnabled(true);
        gpioCounterPending[row] = false;
    }
}

void zelkTool::askGpioType(QComboBox *combo, QFrame *counterFrame, int stored, int index, const char *slot)
{
    // The counter frame follows the new index at once: index 1 shows it, any other index hides it.
    counterFrame->setVisible(index == 1);
    const GpioTypeQuestion question = gpioTypeQuestion(stored, index);
    // gpioTypeQuestion compares the stored type with the new index. None lets the change stand
    // without asking.
    if (question == GpioTypeQuestion::None)
        return;
    Message *box = new Message(this, tr("Attention"), tr(gpioTypeQuestionText(question)), MESSAGE_TYPE_CONFIRM,
                               MESSAGE_BUTTONS_OK_CANCEL, false);
    // An exec result of 1 keeps the new choice, and any other result restores the stored type.
    if (box->exec() == 1)
        return;
    // Back to the stored type without asking again. The form made the connection by name, so
    // it is taken apart and made again the same way.
    disconnect(combo, SIGNAL(currentIndexChanged(int)), this, slot);
    // The stored value itself is not changed here; only a General Save updates it.
    combo->setCurrentIndex(stored);
    counterFrame->setVisible(stored == 1);
    connect(combo, SIGNAL(currentIndexChanged(int)), this, slot);
}

void zelkTool::on_gpioType_cbx_currentIndexChanged(int index)
{
    // The SLOT text must match this slot's signature exactly, or disconnect in askGpioType finds
    // no connection and the restore asks again.
    qDebug() << "on_gpioType_cbx_currentIndexChanged" << gpioTypeIndex << index;
    askGpioType(ui->gpioType_cbx, ui->gpioCounter_frame, gpioTypeIndex, index,
                SLOT(on_gpioType_cbx_currentIndexChanged(int)));
}

void zelkTool::on_gpioType2_cbx_currentIndexChanged(int index)
{
    qDebug() << "on_gpioType2_cbx_currentIndexChanged" << gpioType2Index << index;
    askGpioType(ui->gpioType2_cbx, ui->gpioCounter2_frame, gpioType2Index, index,
                SLOT(on_gpioType2_cbx_currentIndexChanged(int)));
}
