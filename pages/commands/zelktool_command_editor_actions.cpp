// The command editor's action rows: the page of each action, the output level's timing
// frames, the add and delete buttons, the message actions that only one row may hold, the
// message filter and the rebuild of the action lists by the device's capabilities.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "commands/CommandCodes.h"
#include "commands/CommandEditorRules.h"

#include <QDebug>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Drives the three action rows. A change in any action combo goes through actionRowChanged. It
// disconnects all three handlers, strips the message actions from the other rows, turns the row's
// page, moves its buttons and, for most actions, gives the message items back, so that at most one
// row holds a message action. Level combos show their timing frames through showLevelFrames. The
// add and delete buttons reveal or hide rows 2 and 3 in order. initThenCbx rebuilds the lists from
// device.caps and outputVariant, and onTextEditTextChanged rewrites the message edits through
// CommandEditorRules::filterMessage.
QComboBox *actionCombo(Ui_zelkTool *ui, int row)
{
    // row is 0-based and not range-checked; the same holds for levelCombo and actionStack.
    QComboBox *const combos[] = {ui->then1_cbx, ui->then2_cbx, ui->then3_cbx};
    return combos[row];
}

QComboBox *levelCombo(Ui_zelkTool *ui, int row)
{
    QComboBox *const combos[] = {ui->level1_cbx, ui->level2_cbx, ui->level3_cbx};
    return combos[row];
}

QStackedWidget *actionStack(Ui_zelkTool *ui, int row)
{
    QStackedWidget *const stacks[] = {ui->then1_stackedWidget, ui->then2_stackedWidget, ui->then3_stackedWidget};
    return stacks[row];
}

int currentCode(const QComboBox *combo)
{
    // Returns -1 for an empty combo or index -1, where toInt of the invalid data would give 0.
    const QVariant data = combo->currentData(Qt::UserRole);
    return data.isValid() ? data.toInt() : -1;
}

bool holdsMessage(const QComboBox *combo)
{
    const int code = currentCode(combo);
    // Only status and custom messages count here; an alarm does not.
    return code == ACTION_STATUS_MESSAGE || code == ACTION_CUSTOM_MESSAGE;
}

// Marked only; tr() translates them at each use, so items added later follow the current language.
const char statusMessageText[] = QT_TRANSLATE_NOOP("zelkTool", "Send a status message");
const char customMessageText[] = QT_TRANSLATE_NOOP("zelkTool", "Send a custom message");

}

// The form joins the action handlers by name, and only a disconnect by name undoes such a
// connection; reconnecting as unique never doubles one.
void zelkTool::setActionHandlersConnected(bool connected)
{
    // String-based SLOT and SIGNAL are required because the form's connections by name can be
    // undone only in the same form.
    const char *const handlers[] = {SLOT(on_then1_cbx_currentIndexChanged(int)),
                                    SLOT(on_then2_cbx_currentIndexChanged(int)),
                                    SLOT(on_then3_cbx_currentIndexChanged(int))};
    for (int row = 0; row < 3; ++row) {
        QComboBox *combo = actionCombo(ui, row);
        // UniqueConnection makes a second connect without a disconnect a no-op.
        if (connected)
            connect(combo, SIGNAL(currentIndexChanged(int)), this, handlers[row], Qt::UniqueConnection);
        else
            disconnect(combo, SIGNAL(currentIndexChanged(int)), this, handlers[row]);
    }
}

void zelkTool::on_then1_cbx_currentIndexChanged(int)
{
    actionRowChanged(0);
}

void zelkTool::on_then2_cbx_currentIndexChanged(int)
{
    actionRowChanged(1);
}

void zelkTool::on_then3_cbx_currentIndexChanged(int)
{
    actionRowChanged(2);
}

void zelkTool::actionRowChanged(int row)
{
    // Removing or inserting items in the other combos can change their current index. Connected
    // handlers would then re-enter this method for those rows.
    setActionHandlersConnected(false);
    for (int other = 0; other < 3; ++other) {
        // removeThenCbxMsg takes 1-based rows and skips a row that currently holds a message.
        if (other != row)
            removeThenCbxMsg(other + 1);
    }
    const int code = currentCode(actionCombo(ui, row));
    if (row == 0)
        qDebug() << "on_then1_cbx_currentIndexChanged" << code;
    // insertThenCbxMsg refuses while any row holds a message, so this restores the items only once
    // no row holds one.
    auto giveBackMessages = [this, row] {
        for (int other = 0; other < 3; ++other) {
            if (other != row)
                insertThenCbxMsg(other + 1);
        }
    };
    switch (code) {
    case ACTION_NONE:
    case ACTION_RESTART:
        actionStack(ui, row)->setCurrentIndex(0);
        placeRowButtons(row, 0);
        giveBackMessages();
        break;
    case ACTION_STATUS_MESSAGE:
    case ACTION_ALARM:
        actionStack(ui, row)->setCurrentIndex(0);
        placeRowButtons(row, 0);
        break;
    case ACTION_CUSTOM_MESSAGE:
        // Page 1 carries the custom message edit.
        actionStack(ui, row)->setCurrentIndex(1);
        placeRowButtons(row, 1);
        break;
    case ACTION_OUTPUT1:
    case ACTION_OUTPUT2: {
        // Page 2 carries the output level and its timing frames.
        actionStack(ui, row)->setCurrentIndex(2);
        // Through no item, so that the level's frames follow position 0 even when it stood there.
        QComboBox *level = levelCombo(ui, row);
        level->setCurrentIndex(-1);
        level->setCurrentIndex(0);
        placeRowButtons(row, 2);
        giveBackMessages();
        // Runs after the level reset, so the follow item depends on the current trigger and input
        // level.
        applyFollowInput(row);
        break;
    }
    default:
        break;
    }
    setActionHandlersConnected(true);
}

// An output may follow the input only when the same-numbered digital input changing state
// is the trigger.
void zelkTool::applyFollowInput(int row)
{
    QComboBox *level = levelCombo(ui, row);
    // Removed first, so that a repeated call never adds a second follow item.
    if (level->count() > OUTPUT_LEVEL_FOLLOW_INPUT)
        level->removeItem(OUTPUT_LEVEL_FOLLOW_INPUT);
    const int code = currentCode(actionCombo(ui, row));
    const int trigger = ui->if_cbx->currentData(Qt::UserRole).toInt();
    // Action Output2 under trigger DI2 with input level "changes state" gets the item; Output2
    // under DI1 does not.
    const bool paired = (code == ACTION_OUTPUT1 && trigger == TRIGGER_DI1)
                        || (code == ACTION_OUTPUT2 && trigger == TRIGGER_DI2);
    if (paired && currentCode(ui->inputLevel_cbx) == INPUT_LEVEL_CHANGE) {
        const QString follow = tr("will follow the input to change");
        level->addItem(follow, follow);
    }
}

void zelkTool::placeRowButtons(int row, int page)
{
    // Indexed by page: 0 for no action, status message, alarm or restart, 1 for custom message and
    // 2 for output. Row 1 on page 2 puts add at (610, 220) and delete at (645, 220).
    const int addX[] = {285, 790, 610};
    const int deleteX[] = {320, 825, 645};
    const int y[] = {130, 220, 310};
    if (page < 0 || page > 2)
        return;
    // Row 0 has only an add button and row 2 only a delete button.
    if (row == 0) {
        ui->thenAdd1_btn->move(addX[page], y[0]);
    } else if (row == 1) {
        ui->thenAdd2_btn->move(addX[page], y[1]);
        ui->thenDel2_btn->move(deleteX[page], y[1]);
    } else if (row == 2) {
        ui->thenDel3_btn->move(deleteX[page], y[2]);
    }
}

void zelkTool::removeThenCbxMsg(int row)
{
    // row is 1-based here.
    if (row < 1 || row > 3)
        return;
    QComboBox *combo = actionCombo(ui, row - 1);
    // A row holding a message keeps both items, so its own selection is not removed.
    if (holdsMessage(combo))
        return;
    for (int code : {ACTION_STATUS_MESSAGE, ACTION_CUSTOM_MESSAGE}) {
        const int at = combo->findData(code);
        if (at >= 0)
            combo->removeItem(at);
    }
}

void zelkTool::insertThenCbxMsg(int row)
{
    if (row < 1 || row > 3)
        return;
    // A device with no SMS, USSD or LoRaWAN is never offered message actions.
    if (!device.caps.hasSms && !device.caps.hasUssd && !device.caps.hasLoraWan)
        return;
    // Any row holding a message blocks the insert, keeping message actions to one row.
    for (int other = 0; other < 3; ++other) {
        if (holdsMessage(actionCombo(ui, other)))
            return;
    }
    QComboBox *combo = actionCombo(ui, row - 1);
    qDebug() << "insertThenCbxMsg" << row << device.caps.hasSms << device.caps.hasUssd << device.caps.hasLoraWan;
    // Found by their codes, so that a language switch never doubles them.
    if (device.caps.hasLoraWan) {
        // LoRaWAN takes precedence: only the custom message is offered, at position 1, right after
        // the empty item.
        if (combo->findData(ACTION_CUSTOM_MESSAGE) < 0)
            combo->insertItem(1, tr(customMessageText), ACTION_CUSTOM_MESSAGE);
        return;
    }
    // Positions 1 and 2 put them right after the empty item, the same order initThenCbx uses.
    if (combo->findData(ACTION_STATUS_MESSAGE) < 0)
        combo->insertItem(1, tr(statusMessageText), ACTION_STATUS_MESSAGE);
    if (combo->findData(ACTION_CUSTOM_MESSAGE) < 0)
        combo->insertItem(2, tr(customMessageText), ACTION_CUSTOM_MESSAGE);
}

void zelkTool::initThenCbx()
{
    // clear and addItem emit currentIndexChanged, which would otherwise run actionRowChanged
    // halfway through the rebuild.
    setActionHandlersConnected(false);
    for (int row = 0; row < 3; ++row)
        actionCombo(ui, row)->clear();
    if (outputVariant != OUTPUT_VARIANT_TWO) {
        ui->withMa1_lineedit->clear();
        ui->withMa2_lineedit->clear();
        ui->aboveMa_lineedit->clear();
    }
    // The order is empty, messages by capability, alarm if the device has data, Output1, Output2
    // on the two-output variant, then restart. An SMS device with data and one output gets six
    // items.
    QList<QPair<QString, int>> items{{QString(), ACTION_NONE}};
    if (device.caps.hasLoraWan) {
        items.append({tr(customMessageText), ACTION_CUSTOM_MESSAGE});
    } else if (device.caps.hasSms || device.caps.hasUssd) {
        items.append({tr(statusMessageText), ACTION_STATUS_MESSAGE});
        items.append({tr(customMessageText), ACTION_CUSTOM_MESSAGE});
    }
    if (device.caps.hasData) {
        qDebug() << "initThenCbx" << "Send an alarm" << items.size();
        items.append({tr("Send an alarm"), ACTION_ALARM});
    }
    items.append({tr("Output1"), ACTION_OUTPUT1});
    if (outputVariant == OUTPUT_VARIANT_TWO)
        items.append({tr("Output2"), ACTION_OUTPUT2});
    items.append({tr("Restart the device"), ACTION_RESTART});
    for (int row = 0; row < 3; ++row) {
        // All rows get the same list; none is stripped of messages until an action changes.
        for (const auto &item : qAsConst(items))
            actionCombo(ui, row)->addItem(item.first, item.second);
    }
    setActionHandlersConnected(true);
}

void zelkTool::on_level1_cbx_currentIndexChanged(int index)
{
    // The position is passed as a level code, so the level list's order must match the
    // OUTPUT_LEVEL codes.
    showLevelFrames(0, index);
}

void zelkTool::on_level2_cbx_currentIndexChanged(int index)
{
    showLevelFrames(1, index);
}

void zelkTool::on_level3_cbx_currentIndexChanged(int index)
{
    showLevelFrames(2, index);
}

void zelkTool::showLevelFrames(int row, int level)
{
    QWidget *const delays[] = {ui->delayTime1_frame, ui->delayTime2_frame, ui->delayTime3_frame};
    QWidget *const durations[] = {ui->duration1_frame, ui->duration2_frame, ui->duration3_frame};
    QWidget *const highs[] = {ui->highLevel1_frame, ui->highLevel2_frame, ui->highLevel3_frame};
    QWidget *const lows[] = {ui->lowLevel1_frame, ui->lowLevel2_frame, ui->lowLevel3_frame};
    QWidget *const counters[] = {ui->durationWaveform1_frame, ui->durationWaveform2_frame,
                                 ui->durationWaveform3_frame};
    // Index -1, set in actionRowChanged, returns here, so the following setCurrentIndex(0) always
    // re-applies the frames.
    if (level < OUTPUT_LEVEL_ACTIVATE || level > OUTPUT_LEVEL_FOLLOW_INPUT)
        return;
    // Activate and de-activate show the delay and duration frames. Change state and follow hide
    // them, and the high, low and counter frames are always hidden here.
    const bool timed = level == OUTPUT_LEVEL_ACTIVATE || level == OUTPUT_LEVEL_DEACTIVATE;
    delays[row]->setVisible(timed);
    durations[row]->setVisible(timed);
    highs[row]->hide();
    lows[row]->hide();
    counters[row]->hide();
}

void zelkTool::on_thenAdd1_btn_clicked()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->then2_stackedWidget), static_cast<QWidget *>(ui->then2_cbx),
                       static_cast<QWidget *>(ui->thenAdd2_btn), static_cast<QWidget *>(ui->then2_label),
                       static_cast<QWidget *>(ui->thenDel2_btn)})
        w->show();
    // Setting the empty action runs actionRowChanged for row 2 if its index changes, which sets
    // its page and buttons.
    ui->then2_cbx->setCurrentIndex(0);
    ui->thenAdd1_btn->hide();
}

void zelkTool::on_thenAdd2_btn_clicked()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->then3_stackedWidget), static_cast<QWidget *>(ui->then3_cbx),
                       static_cast<QWidget *>(ui->then3_label), static_cast<QWidget *>(ui->thenDel3_btn)})
        w->show();
    ui->then3_cbx->setCurrentIndex(0);
    ui->thenAdd2_btn->hide();
    // Row 2 loses its own buttons while row 3 is shown, so rows are removed last-first.
    ui->thenDel2_btn->hide();
}

void zelkTool::on_thenDel2_btn_clicked()
{
    // Set to the empty action before hiding, so the handler gives message items back and resets
    // the row's page.
    ui->then2_cbx->setCurrentIndex(0);
    for (QWidget *w : {static_cast<QWidget *>(ui->then2_cbx), static_cast<QWidget *>(ui->then2_label),
                       static_cast<QWidget *>(ui->thenAdd2_btn), static_cast<QWidget *>(ui->thenDel2_btn)})
        w->hide();
    ui->thenAdd1_btn->show();
}

void zelkTool::on_thenDel3_btn_clicked()
{
    ui->then3_cbx->setCurrentIndex(0);
    for (QWidget *w : {static_cast<QWidget *>(ui->then3_cbx), static_cast<QWidget *>(ui->then3_label),
                       static_cast<QWidget *>(ui->thenDel3_btn)})
        w->hide();
    // The buttons of whichever row is now last come back.
    if (!ui->then2_cbx->isHidden()) {
        ui->thenAdd2_btn->show();
        ui->thenDel2_btn->show();
    } else {
        ui->thenAdd1_btn->show();
    }
}

void zelkTool::onTextEditTextChanged()
{
    // The filter's own rewrite raises textChanged again; the outer run decides.
    if (filteringMessage)
        return;
    // Any sender not matched below, including none, falls back to thenContent3_textedit.
    const QString name = sender() ? sender()->objectName() : QString();
    QTextEdit *edit = ui->thenContent3_textedit;
    if (name == ui->ifContain_textedit->objectName())
        edit = ui->ifContain_textedit;
    else if (name == ui->thenContent1_textedit->objectName())
        edit = ui->thenContent1_textedit;
    else if (name == ui->thenContent2_textedit->objectName())
        edit = ui->thenContent2_textedit;
    // The filter gets the cursor position and returns the text plus the cursor's new place.
    const CommandEditorRules::FilteredMessage filtered =
        CommandEditorRules::filterMessage(edit->toPlainText(), edit->textCursor().position());
    if (!filtered.changed)
        return;
    filteringMessage = true;
    edit->setPlainText(filtered.text);
    // setPlainText moves the cursor to the start, so it is put back at the position the filter
    // returned.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(filtered.cursor);
    edit->setTextCursor(cursor);
    filteringMessage = false;
}
