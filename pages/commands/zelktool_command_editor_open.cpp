// The command table's Edit and Delete columns: Edit opens the editor on the row's slot and
// fills it, trigger before its conditions and channel before its condition, because each
// choice rebuilds what follows it; Delete empties the slot after the question.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "Message.h"
#include "commands/CommandCodes.h"
#include "commands/CommandEditorLoad.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Opens or empties a command slot from the command table. A click in column 2 switches to the
// editor page and fills it from the slot through CommandEditorLoader::load. loadCommandIntoEditor
// selects the trigger first, then writes that trigger's values, then loads rows 0, 1 and 2 in
// order, where loadActionRow clicks the add buttons to reveal rows. A click in column 3 runs
// deleteCommand, which may ask first, then blanks column 1 of the model and marks the slot to be
// written.
int currentCode(const QComboBox *combo)
{
    const QVariant data = combo->currentData(Qt::UserRole);
    return data.isValid() ? data.toInt() : -1;
}

// A unit key is the unit combo's position; one it lacks leaves no current item.
void selectPosition(QComboBox *combo, int position)
{
    // Unit 2 on a three-item combo selects position 2; unit 5 selects nothing.
    combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
}

void selectData(QComboBox *combo, int code)
{
    // A missing code gives findData -1, which clears the selection.
    combo->setCurrentIndex(combo->findData(code));
}

}

void zelkTool::on_tableView_clicked(const QModelIndex &index)
{
    const int row = index.row();
    if (row < 0 || row >= COMMAND_SLOT_COUNT)
        return;
    // Column 2 is Edit and column 3 Delete; other columns do nothing.
    if (index.column() == 2) {
        editCommandIndex = row;
        ui->stackedWidget->setCurrentIndex(7);
        // Slot numbers are shown 1-based.
        ui->settingEditTitle_label->setText(tr("Configuration for command NO.%1").arg(row + 1));
        resetCommandEditStyles();
        // QList::value gives an empty QVariant for a row past the list's end, so that row loads as
        // an empty map.
        loadCommandIntoEditor(commandList.value(row).toMap());
    } else if (index.column() == 3) {
        deleteCommand(row);
    }
}

void zelkTool::loadCommandIntoEditor(const QVariantMap &slot)
{
    const CommandEditorLoad load = CommandEditorLoader::load(slot);
    if (load.trigger == TRIGGER_NONE) {
        // A slot without a trigger puts every combo on its first item and hides rows 2 and 3 with
        // their buttons.
        for (QComboBox *combo : {ui->if_cbx, ui->then1_cbx, ui->then2_cbx, ui->then3_cbx})
            combo->setCurrentIndex(0);
        for (QWidget *w : {static_cast<QWidget *>(ui->then2_cbx), static_cast<QWidget *>(ui->then3_cbx),
                           static_cast<QWidget *>(ui->thenAdd2_btn), static_cast<QWidget *>(ui->then2_label),
                           static_cast<QWidget *>(ui->then3_label), static_cast<QWidget *>(ui->thenDel2_btn),
                           static_cast<QWidget *>(ui->thenDel3_btn)})
            w->hide();
        for (QStackedWidget *stack : {ui->if_stackedWidget, ui->then1_stackedWidget, ui->then2_stackedWidget,
                                      ui->then3_stackedWidget})
            stack->setCurrentIndex(0);
        return;
    }

    // The trigger first: its slot shows the page and rebuilds the lists the values go into.
    selectData(ui->if_cbx, load.trigger);
    // A zero lock time leaves the box unchecked, hides the frame and shows "0". The frame is set
    // directly because the channel box reacts only to clicks.
    auto applyLockOut = [this, &load](QCheckBox *box, QWidget *frame, QLineEdit *edit) {
        const bool locked = !load.lockTime.isZero();
        box->setChecked(locked);
        frame->setVisible(locked);
        edit->setText(locked ? formatMsValue(load.lockTime.ms, load.lockTime.unit) : QStringLiteral("0"));
    };
    switch (load.trigger) {
    case TRIGGER_TIME:
        // The stored day is the combo's position; an out-of-range day selects nothing.
        selectPosition(ui->timeisDay_cbx, load.day);
        if (load.hasTime)
            ui->timeisTime_tde->setTime(QTime(load.hour, load.minute, 0));
        break;
    case TRIGGER_DI1:
    case TRIGGER_DI2:
    case TRIGGER_DI1_OR_DI2:
    case TRIGGER_DI1_AND_DI2:
        // Selecting the level runs the input-level slot, which shows or hides the duration frame.
        // The else branch below sets that frame again explicitly.
        selectData(ui->inputLevel_cbx, load.inputLevel);
        if (!load.continueFor.isZero()) {
            ui->continuedSec_lineedit->setText(formatMsValue(load.continueFor.ms, load.continueFor.unit));
        } else {
            ui->continuedSec_frame->setVisible(load.inputLevel != INPUT_LEVEL_HIGH
                                               && load.inputLevel != INPUT_LEVEL_LOW);
            ui->continuedSec_lineedit->setText(load.continueFor.ms);
        }
        applyLockOut(ui->setLockouTime_cb, ui->locktime_frame, ui->lockouttime_lineedit);
        selectPosition(ui->continueTime_cbx, load.continueFor.unit);
        selectPosition(ui->setLockoutTime_cbx, load.lockTime.unit);
        break;
    case TRIGGER_MESSAGE:
        ui->ifContain_textedit->setPlainText(load.message);
        break;
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2:
        // Chosen by position, matching how on_analogStatus_cbx_currentIndexChanged reads it.
        ui->analogStatus_cbx->setCurrentIndex(load.analogStatus);
        ui->continuedSecAnalog_lineedit->setText(formatMsValue(load.continueFor.ms, load.continueFor.unit));
        // Above and below share one edit. Within puts the lower bound in withMa1 and the upper in
        // withMa2.
        if (load.analogStatus == ANALOG_STATUS_ABOVE) {
            ui->aboveMa_lineedit->setText(load.aboveValue);
        } else if (load.analogStatus == ANALOG_STATUS_BELOW) {
            ui->aboveMa_lineedit->setText(load.belowValue);
        } else if (load.analogStatus == ANALOG_STATUS_WITHIN) {
            ui->withMa1_lineedit->setText(load.belowValue);
            ui->withMa2_lineedit->setText(load.aboveValue);
        }
        applyLockOut(ui->setLockouTimeAnalog_cb, ui->locktimeAnalog_frame, ui->lockouttimeAnalog_lineedit);
        selectPosition(ui->continueTimeAnalog_cbx, load.continueFor.unit);
        selectPosition(ui->setLockoutTimeAnalog_cbx, load.lockTime.unit);
        break;
    case TRIGGER_CHANNEL: {
        // The channel before its condition: choosing it rebuilds the condition list.
        int channelAt = -1;
        for (int i = 0; i < ui->mudbusChannelStatus_cbx->count() && channelAt < 0; ++i) {
            bool ok = false;
            // The item data is held as text. An entry that is not a number is skipped, and no
            // match leaves no channel selected.
            const int id = ui->mudbusChannelStatus_cbx->itemData(i, Qt::UserRole).toString().toInt(&ok);
            if (ok && id == load.channel)
                channelAt = i;
        }
        ui->mudbusChannelStatus_cbx->setCurrentIndex(channelAt);
        // Selected only after the channel choice has rebuilt this list.
        selectData(ui->mudbusStatus_cbx, load.modbusStatus);
        ui->continuedSecMudbus_lineedit->setText(formatMsValue(load.continueFor.ms, load.continueFor.unit));
        if (load.modbusStatus == MODBUS_STATUS_ABOVE) {
            ui->mudbusAboveMa_lineedit->setText(load.aboveValue);
        } else if (load.modbusStatus == MODBUS_STATUS_BELOW) {
            ui->mudbusAboveMa_lineedit->setText(load.belowValue);
        } else if (load.modbusStatus == MODBUS_STATUS_WITHIN) {
            ui->mudbusWithMa1_lineedit->setText(load.belowValue);
            ui->mudbusWithMa2_lineedit->setText(load.aboveValue);
        }
        applyLockOut(ui->setLockouTimeMudbus_cb, ui->locktimeMudbus_frame, ui->lockouttimeMudbus_lineedit);
        selectPosition(ui->continueTimeMudbus_cbx, load.continueFor.unit);
        selectPosition(ui->setLockoutTimeMudbus_cbx, load.lockTime.unit);
        break;
    }
    case TRIGGER_COUNTER1:
    case TRIGGER_COUNTER2:
        ui->counterNum_lineedit->setText(load.counterText);
        break;
    default:
        break;
    }

    // Rows load in order because row 2 is revealed by thenAdd2_btn, which row 1's loading shows.
    for (int row = 0; row < 3; ++row)
        loadActionRow(row, load);
}

void zelkTool::loadActionRow(int row, const CommandEditorLoad &load)
{
    const CommandEditorLoad::Action &a = load.actions[row];
    const ActionRowWidgets w = actionRowWidgets(row);

    auto fillTimes = [&] {
        w.delay->setText(formatMsValue(a.delay.ms, a.delay.unit));
        selectPosition(w.delayUnit, a.delay.unit);
        w.duration->setText(formatMsValue(a.duration.ms, a.duration.unit));
        selectPosition(w.durationUnit, a.duration.unit);
    };
    // Writes only the edits that are visible, which depends on the level chosen before.
    auto fillShownFields = [&] {
        if (w.counter->isVisible())
            w.counter->setText(a.counterText);
        if (w.high->isVisible())
            w.high->setText(formatMsValue(a.high.ms, a.high.unit));
        if (w.low->isVisible())
            w.low->setText(formatMsValue(a.low.ms, a.low.unit));
    };

    int code = a.code;
    // Row 0 is always shown, so it is filled without the add button.
    if (row == 0) {
        selectData(w.action, a.code);
        // A code the list lacks leaves the row without an action and its fields alone.
        code = currentCode(w.action);
        if (code == ACTION_OUTPUT1 || code == ACTION_OUTPUT2) {
            fillTimes();
            w.level->setCurrentIndex(a.level);
            fillShownFields();
        } else if (code == ACTION_CUSTOM_MESSAGE) {
            w.message->setPlainText(a.message);
        }
        return;
    }

    if (a.code == ACTION_NONE) {
        // A row without an action is hidden with its buttons, and its page goes back to 0.
        if (row == 1) {
            for (QWidget *part : {static_cast<QWidget *>(ui->then2_cbx), static_cast<QWidget *>(ui->thenAdd2_btn),
                                  static_cast<QWidget *>(ui->thenDel2_btn), static_cast<QWidget *>(ui->then2_label)})
                part->hide();
            ui->then2_stackedWidget->setCurrentIndex(0);
        } else {
            for (QWidget *part : {static_cast<QWidget *>(ui->then3_cbx), static_cast<QWidget *>(ui->thenDel3_btn),
                                  static_cast<QWidget *>(ui->then3_label)})
                part->hide();
            ui->then3_stackedWidget->setCurrentIndex(0);
        }
        return;
    }
    (row == 1 ? ui->thenAdd1_btn : ui->thenAdd2_btn)->click();
    selectData(w.action, a.code);
    if (code == ACTION_OUTPUT1 || code == ACTION_OUTPUT2) {
        w.level->setCurrentIndex(a.level);
        fillTimes();
        fillShownFields();
    } else if (code == ACTION_CUSTOM_MESSAGE) {
        w.message->setPlainText(a.message);
    }
}

void zelkTool::deleteCommand(int row)
{
    // A slot whose command text in column 1 is empty counts as empty already, and so does the case
    // with no model.
    if (!commandModel || commandModel->index(row, 1).data(Qt::DisplayRole).toString().isEmpty())
        return;
    bool ask = false;
    {
        // The block closes QSettings before the dialog opens. Only a stored true for
        // CloseTipAgain/deleteCommand asks, so a missing key deletes without asking.
        QSettings settings(configPath, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("CloseTipAgain"));
        ask = settings.value(QStringLiteral("deleteCommand")).toBool();
        settings.endGroup();
    }
    if (ask) {
        Message *question = new Message(this, tr("Attention"), tr("Do you really want to delete this command?"),
                                        MESSAGE_TYPE_DELETE_CONFIRM, MESSAGE_BUTTONS_OK_CANCEL, false);
        // A result of 1 is OK; anything else keeps the slot.
        if (question->exec() != 1)
            return;
    }
    // Blanks the command text in the table. A row past commandList's end changes only the table.
    commandModel->setData(commandModel->index(row, 1), QString(), Qt::EditRole);
    // The slot is written empty at the next device write.
    if (row < commandList.size())
        commandList[row] = QVariantMap{{QStringLiteral("saveToDev"), true}};
}
