// The Z9 page's set-up and field logic: which rows and combo items the connected model
// and the page's own boxes call for, and what one device leaves on the page.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "Message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Removes only the first item with this text. When the text is absent, nothing changes.
void removeText(QComboBox *combo, const QString &text)
{
    const int at = combo->findText(text);
    if (at >= 0)
        combo->removeItem(at);
}

// Appends at the end, and only when the text is missing, so repeated handler runs never add a
// duplicate.
void appendMissing(QComboBox *combo, const QString &text)
{
    if (combo->findText(text) < 0)
        combo->addItem(text);
}

// The export sections written by the four saves; resetZ9Page drops them so one device's settings
// do not travel into another's export.
const char *const z9Sections[] = {"23Z9_basic", "23Z9_ai", "23Z9_gpio", "23Z9_serial"};

// Anchored, so only the per-row fetch buttons match, and not the fetch-all button.
const QRegularExpression channelFetchName(QStringLiteral("^z9ChannelFetch\\d+_btn$"));

}

// Rebuilt from deviceInfo on each call, so it always follows the device currently connected.
Z9Model zelkTool::z9Model() const
{
    return Z9Model{deviceInfo.productName, deviceInfo.hwver};
}

QString zelkTool::z9SerialTypeName() const
{
    return Z9Rules::serialTypeName(ui->z9SerialType_cbx->currentIndex());
}

// Attaches the values the serial save reads with currentData: "8" to the one data-bits item, "1"
// and "2" to the two stop-bits items, and "0" to "2" to the three parity items.
void zelkTool::attachZ9SerialData()
{
    ui->z9SerialDatabit_cbx->setItemData(0, QStringLiteral("8"), Qt::UserRole);
    ui->z9SerialStopbit_cbx->setItemData(0, QStringLiteral("1"), Qt::UserRole);
    ui->z9SerialStopbit_cbx->setItemData(1, QStringLiteral("2"), Qt::UserRole);
    for (int i = 0; i < 3; ++i)
        ui->z9SerialParity_cbx->setItemData(i, QString::number(i), Qt::UserRole);
}

// Wires the page's boxes to their rows and records the page as the form left it, so resetZ9Page
// can restore it. Anything changed before this call would be recorded as a default.
void zelkTool::setupZ9Page()
{
    // One box can drive several frames. Only user clicks reach these connections, because
    // setChecked does not emit clicked.
    const std::pair<QCheckBox *, QWidget *> enables[] = {
        {ui->z9AIInput1Enable_cb, ui->z9AIStatus1_frame}, {ui->z9AIInput1Enable_cb, ui->z9AIInput1Type_frame},
        {ui->z9AIInput2Enable_cb, ui->z9AIStatus2_frame}, {ui->z9AIInput2Enable_cb, ui->z9AIInput2Type_frame},
        {ui->z9GPIO1Enable_cb, ui->z9GPIOStatus1_frame},  {ui->z9GPIO2Enable_cb, ui->z9GPIOStatus2_frame},
        {ui->z9GPIO1Enable_cb, ui->z9GPIO1_frame},        {ui->z9GPIO2Enable_cb, ui->z9GPIO2_frame},
        {ui->z9GPIO1Enable_cb, ui->z9GPIOPower1_frame},   {ui->z9GPIO2Enable_cb, ui->z9GPIOPower2_frame}};
    for (const auto &e : enables)
        connect(e.first, &QCheckBox::clicked, e.second, &QWidget::setEnabled);
    connect(ui->z9AIPower_cb, &QCheckBox::clicked, ui->z9AIPowerTime_frame, &QWidget::setVisible);
    connect(ui->z9Rs485Bridge_cb, &QCheckBox::clicked, ui->z9Rs485BridgePort_frame, &QWidget::setVisible);

    // The page as the form builds it; the channel table keeps its own rows.
    QWidget *table = ui->z9ChannelSet_gb;
    // The channel table's rows are built for each device, so none of its widgets are recorded.
    auto inTable = [table](QWidget *w) { return table->isAncestorOf(w); };
    for (QWidget *w : ui->page_12->findChildren<QWidget *>()) {
        if (inTable(w))
            continue;
        // WA_ForceDisabled records only an explicit disable, not one inherited from a disabled
        // parent. Restoring it then cannot pin a child that should simply follow its parent.
        z9WidgetDefaults.append({w, w->isHidden(), w->testAttribute(Qt::WA_ForceDisabled), w->geometry()});
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // An edit that belongs to a combo is left to the combo's own index record.
            if (!qobject_cast<QComboBox *>(edit->parentWidget()))
                z9FieldDefaults.append({edit, edit->text()});
        } else if (auto *box = qobject_cast<QAbstractButton *>(w)) {
            // Only checkable buttons have a state worth restoring.
            if (box->isCheckable())
                z9CheckDefaults.append({box, box->isChecked()});
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            z9ComboDefaults.append({combo, combo->currentIndex()});
        }
    }
    registerPageReset([this] { resetZ9Page(); });
}

// Restores the recorded page, then clears the state one device leaves behind: the counter, output
// and pending flags of both GPIO channels, the collect steps and the exported sections.
void zelkTool::resetZ9Page()
{
    for (const PageWidgetState &state : qAsConst(z9WidgetDefaults)) {
        // Only differences are applied, so widgets that already match are left untouched.
        if (state.widget->isHidden() != state.hidden)
            state.widget->setHidden(state.hidden);
        if (state.widget->testAttribute(Qt::WA_ForceDisabled) != state.disabled)
            state.widget->setEnabled(!state.disabled);
    }
    for (const auto &field : qAsConst(z9FieldDefaults))
        field.first->setText(field.second);
    // setChecked emits no clicked, so the enable connections stay quiet. The frames get their
    // state from the widget records above instead.
    for (const auto &box : qAsConst(z9CheckDefaults))
        box.first->setChecked(box.second);
    // The items the field logic added or took away, then the choices, without running it.
    for (QComboBox *pull : {ui->z9GPIOPower1_cbx, ui->z9GPIOPower2_cbx})
        removeText(pull, tr("None"));
    appendMissing(ui->z9GPIOType1_cbx, tr("Counter"));
    for (const auto &combo : qAsConst(z9ComboDefaults)) {
        // The blocker lasts for one combo. It keeps the type handlers from redoing rows and items
        // on top of the restored state.
        const QSignalBlocker quiet(combo.first);
        combo.first->setCurrentIndex(combo.second);
    }
    readIndex = -1;
    rs232PowerAvailable = false;
    z9CollectSteps.clear();
    for (int i = 0; i < 2; ++i) {
        z9CounterRunning[i] = false;
        z9OutputLevel[i] = Z9ReplyText::Level::Unknown;
        z9CounterPending[i] = z9CounterFailed[i] = false;
        z9SwitchPending[i] = z9SwitchFailed[i] = false;
    }
    for (const char *section : z9Sections)
        exportConfigMap.remove(QLatin1String(section));
    // No fetch button has a step now: each reads its form text until the next channel set-up,
    // every row's too, also those the last device left hidden.
    ui->z9ChannelFetchAll_btn->setText(tr("Fetch All"));
    // findChildren also finds the rows the last device left hidden.
    QList<QPushButton *> fetches = ui->z9ChannelSet_gb->findChildren<QPushButton *>(channelFetchName);
    fetches << ui->z9GPIOFetch1_btn << ui->z9GPIOFetch2_btn << ui->z9AIFetch1_btn << ui->z9AIFetch2_btn;
    for (QPushButton *fetch : qAsConst(fetches))
        fetch->setText(tr("Fetch"));
    retranslateZ9Page();
}

// The texts that follow the page's state; the form's translation pass puts its own back.
void zelkTool::retranslateZ9Page()
{
    QList<QPushButton *> fetches{ui->z9GPIOFetch1_btn, ui->z9GPIOFetch2_btn, ui->z9AIFetch1_btn, ui->z9AIFetch2_btn,
                                 ui->z9ChannelFetchAll_btn};
    // The per-row fetch buttons of the current table join the fixed ones.
    fetches += z9ChannelFetchButtons;
    for (QPushButton *fetch : qAsConst(fetches)) {
        // A button without a step keeps its form text: the form's pass gave it on a toggle,
        // the page's reset on a device change.
        if (z9CollectSteps.contains(fetch))
            fetch->setText(z9Collects(fetch) ? tr("Collect") : tr("Fetch"));
    }
    // Redraws both counters from their running flags. After a reset both flags are false.
    showZ9Counter(0, z9CounterRunning[0]);
    showZ9Counter(1, z9CounterRunning[1]);
}

// The password fields are emptied on each toggle. Unticking therefore leaves empty strings for the
// basic save to send.
void zelkTool::on_z9ChangePwd_cb_clicked(bool checked)
{
    ui->z9OldPwd_lineedit->clear();
    ui->z9NewPwd_lineedit->clear();
    ui->z9ReNewPwd_lineedit->clear();
    ui->z9ChannelChangePwd_frame->setVisible(checked);
}

// The notice appears only when power is switched on, not when it is switched off.
void zelkTool::on_z9AIPower_cb_clicked()
{
    if (!ui->z9AIPower_cb->isChecked())
        return;
    Message *message = new Message(this, tr("Attention"),
                                   tr("Note: With this feature being enabled, the power consumption will increase."),
                                   MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
    message->show();
}

void zelkTool::on_z9GPIOType1_cbx_currentIndexChanged(int index)
{
    // These two lines apply for any index. An index outside 0 to 2 reaches only these two lines
    // and the model step below.
    ui->z9GPIOPower1_frame->setVisible(index == 0);
    ui->z9GPIOSwitch1_btn->setVisible(index == 1);
    qDebug() << "on_z9GPIOType1_cbx_currentIndexChanged" << deviceInfo.productName << deviceInfo.hwver;
    const Z9Model model = z9Model();
    const QString none = tr("None");
    QComboBox *pull = ui->z9GPIOPower1_cbx;
    QWidget *const counterRows[] = {ui->z9GPIOFilter1_frame, ui->z9GPIOCounterKeepLast1_frame,
                                    ui->z9GPIOCounterValue1_frame};
    // Indexes 0 and 1 show the status row and hide the counter rows; index 2 is the counter case.
    switch (index) {
    case 0:
    case 1:
        ui->z9GPIOPower1_frame->setVisible(index == 0);
        ui->z9GPIOStatus1_frame->show();
        for (QWidget *row : counterRows)
            row->hide();
        removeText(pull, none);
        break;
    case 2:
        ui->z9GPIOPower1_frame->show();
        ui->z9GPIOStatus1_frame->hide();
        for (QWidget *row : counterRows)
            row->show();
        // The None pull choice is offered only for the counter type, and only on models that allow
        // it.
        if (model.offersNonePull())
            appendMissing(pull, none);
        break;
    default:
        break;
    }
    // Runs on every index change, so the Counter item follows the connected model. Removing the
    // current item makes the combo pick another and emit this signal again, so the handler can run
    // nested.
    if (model.gpio1WithoutCounter()) {
        removeText(ui->z9GPIOType1_cbx, tr("Counter"));
        removeText(pull, none);
        ui->z9GPIOFilter1_frame->hide();
        ui->z9GPIOCounterValue1_frame->hide();
    } else {
        appendMissing(ui->z9GPIOType1_cbx, tr("Counter"));
    }
}

// Unlike GPIO 1, this handler never removes Counter. The model decides only whether the filter and
// keep-last rows are shown.
void zelkTool::on_z9GPIOType2_cbx_currentIndexChanged(int index)
{
    ui->z9GPIOPower2_frame->setVisible(index == 0);
    ui->z9GPIOSwitch2_btn->setVisible(index == 1);
    const Z9Model model = z9Model();
    const QString none = tr("None");
    QComboBox *pull = ui->z9GPIOPower2_cbx;
    switch (index) {
    case 0:
    case 1:
        ui->z9GPIOPower2_frame->setVisible(index == 0);
        ui->z9GPIOStatus2_frame->show();
        ui->z9GPIOFilter2_frame->hide();
        ui->z9GPIOCounterKeepLast2_frame->hide();
        ui->z9GPIOCounterValue2_frame->hide();
        removeText(pull, none);
        break;
    case 2: {
        ui->z9GPIOPower2_frame->show();
        ui->z9GPIOStatus2_frame->hide();
        const bool options = model.gpio2CounterOptionsShown();
        ui->z9GPIOFilter2_frame->setVisible(options);
        ui->z9GPIOCounterKeepLast2_frame->setVisible(options);
        ui->z9GPIOCounterValue2_frame->show();
        if (model.offersNonePull())
            appendMissing(pull, none);
        break;
    }
    default:
        break;
    }
}

// Index 0 shows the RS-485 rows and index 1 the RS-232 ones. The channel add/delete update runs
// for every index.
void zelkTool::on_z9SerialType_cbx_currentIndexChanged(int index)
{
    qDebug() << "on_z9SerialType_cbx_currentIndexChanged" << index;
    if (index == 0 || index == 1) {
        const bool rs485 = index == 0;
        ui->z9ChannelSet_gb->setVisible(rs485);
        // RS-232 shows power only where the device allows it. For example, index 1 with
        // rs232PowerAvailable false hides the power row.
        ui->z9SerialPower_frame->setVisible(rs485 || rs232PowerAvailable);
        for (QWidget *row : {ui->z9SerialExecutionInterval_frame, ui->z9MaxRespTime_frame, ui->z9MaxRetryTimes_frame,
                             ui->z9Rs485Bridge_frame})
            row->setVisible(rs485);
        ui->z9Rs485BridgePort_frame->setVisible(rs485 && ui->z9Rs485Bridge_cb->isChecked());
        ui->z9RS232Port_frame->setVisible(!rs485);
        ui->z9Rs232Save_frame->setVisible(!rs485);
        ui->modbusChannelSave_btn_2->setVisible(rs485);
    }
    z9ChannelAddDelChange();
}

void zelkTool::on_z9SerialPower_cb_clicked(bool checked)
{
    // The power-time row needs the box ticked and a serial type whose name lacks "232".
    ui->z9SerialPowerTime_frame->setVisible(checked && !z9SerialTypeName().contains(QLatin1String("232")));
}

void zelkTool::on_z9SerialEnable_cb_clicked(bool checked)
{
    // These rows are enabled or disabled, never shown or hidden, so a row hidden by the type stays
    // hidden.
    for (QWidget *row : {ui->frame_80, ui->z9SerialPower_frame, ui->z9SerialPowerTime_frame, ui->frame_79, ui->frame_78,
                         ui->frame_82, ui->frame_77, ui->z9SerialDataPollInterval_frame,
                         ui->z9SerialExecutionInterval_frame, ui->z9MaxRespTime_frame, ui->z9MaxRetryTimes_frame,
                         ui->z9Rs485Bridge_frame, ui->z9Rs485BridgePort_frame, ui->z9RS232Port_frame})
        row->setEnabled(checked);
    ui->z9ChannelFetchAll_btn->setEnabled(checked);
}
