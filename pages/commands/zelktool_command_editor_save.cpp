// The command editor's two exits and its clean state: the checks of Save, the command it
// stores in the slot with the row's sentence, Cancel, and the reset before each opening.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "commands/CommandCodes.h"
#include "commands/CommandEditorMaps.h"
#include "commands/CommandEditorRules.h"
#include "commands/CommandText.h"

#include <QDateTimeEdit>
#include <QDebug>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QToolButton>

#include <initializer_list>

using namespace CommandEditorRules;

namespace {

// Style put on a field that fails a save check. It replaces the field's whole style sheet, so the
// red border stays until resetCommandEditStyles puts the normal style back.
const char redMark[] = "border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'";
// The normal line-edit style that resetCommandEditStyles restores, with its own hover and focus
// borders, after a red mark has replaced it.
const char normalLineEdit[] =
    "QLineEdit\n{\n\tbackground-color:#ffffff;\n\tborder: 1px solid #a1a1a1;font-size:13px;font-family:'Arial'\n}\n\n"
    "QLineEdit:hover\n{\n\tborder: 1px solid rgb(58, 65, 70);\n}\nQLineEdit:focus\n{\n\t border: 1px solid rgb(94, "
    "154, 234);\n}";
// The normal text-edit style, restored the same way, which also greys the background of a disabled
// text edit.
const char normalTextEdit[] =
    "QTextEdit\n{\n    border: 1px solid #a1a1a1;font-size:13px;font-family:'Arial'\n}\nQTextEdit:!enabled {\n\t"
    "background: rgb(240, 240, 240);\n}\nQTextEdit:hover\n{\n        border: 1px solid rgb(58, 65, 70);\n}\n"
    "QTextEdit:focus\n{\n        border: 1px solid rgb(94, 154, 234);\n}";

// Returns the code stored under Qt::UserRole for the current item, not its position in the list. A
// combo with no current item or no data gives 0.
int currentCode(const QComboBox *combo)
{
    return combo->currentData(Qt::UserRole).toInt();
}

// Packs four things for the editor state: whether the field is on screen, its raw untrimmed text,
// the unit's UserRole code and the unit's list position.
CommandEditorState::Time timeOf(const QLineEdit *edit, const QComboBox *unit)
{
    return {edit->isVisible(), edit->text(), unit->currentData(Qt::UserRole).toInt(), unit->currentIndex()};
}

// Keeps the unit's display text, since the sentence shows words and not codes. A null unit, as for
// the counter field, gives an empty unit text.
CommandEditorValues::Field fieldOf(const QLineEdit *edit, const QComboBox *unit)
{
    return {edit->isVisible(), edit->text(), unit ? unit->currentText() : QString()};
}

}

// Brings the editor back to its opening state. Styles go back to normal, every lockout is
// unchecked and folded away, the action buttons return to fixed places, the listed combos go to
// their first item, the listed durations become "0" and the four text edits are emptied.
void zelkTool::resetCommandEditStyles()
{
    const QString lineStyle = QLatin1String(normalLineEdit);
    // Undoes every red mark checkCommandFields may have left, including the analog and channel
    // fields, which are not reset to "0" further down.
    for (QLineEdit *edit :
         {ui->durationSec1_lineedit, ui->delayTimeSec1_lineedit, ui->durationWaveform1_lineedit,
          ui->lowLevelSec1_lineedit, ui->highLevelSec1_lineedit, ui->durationSec2_lineedit,
          ui->delayTimeSec2_lineedit, ui->durationWaveform2_lineedit, ui->lowLevelSec2_lineedit,
          ui->highLevelSec2_lineedit, ui->durationSec3_lineedit, ui->delayTimeSec3_lineedit,
          ui->durationWaveform3_lineedit, ui->lowLevelSec3_lineedit, ui->highLevelSec3_lineedit,
          ui->lockouttime_lineedit, ui->continuedSec_lineedit, ui->lockouttimeAnalog_lineedit,
          ui->continuedSecAnalog_lineedit, ui->lockouttimeMudbus_lineedit, ui->continuedSecMudbus_lineedit,
          ui->aboveMa_lineedit, ui->withMa1_lineedit, ui->withMa2_lineedit, ui->mudbusAboveMa_lineedit,
          ui->mudbusWithMa1_lineedit, ui->mudbusWithMa2_lineedit})
        edit->setStyleSheet(lineStyle);

    // Each lockout box is unchecked together with hiding its frame, so the box and the frame agree
    // when the editor opens.
    ui->setLockouTime_cb->setChecked(false);
    ui->locktime_frame->hide();
    ui->setLockouTimeAnalog_cb->setChecked(false);
    ui->locktimeAnalog_frame->hide();
    ui->setLockouTimeMudbus_cb->setChecked(false);
    ui->locktimeMudbus_frame->hide();

    // The four row buttons are shown again and moved back to fixed spots: x 285 for the add
    // buttons, x 320 for the delete buttons, at y 130, 220 or 310. This undoes any hiding or
    // moving done during an earlier edit.
    ui->thenAdd1_btn->show();
    ui->thenAdd2_btn->show();
    ui->thenDel2_btn->show();
    ui->thenDel3_btn->show();
    ui->thenAdd1_btn->setGeometry(285, 130, 31, 21);
    ui->thenAdd2_btn->setGeometry(285, 220, 31, 21);
    ui->thenDel2_btn->setGeometry(320, 220, 31, 21);
    ui->thenDel3_btn->setGeometry(320, 310, 31, 21);

    // Only these combos go back to their first item. The analog and channel unit combos, the level
    // combos and the status combos keep their last choice.
    for (QComboBox *combo : std::initializer_list<QComboBox *>{
             ui->continueTime_cbx, ui->setLockoutTime_cbx, ui->delayTimeSec1_cbx, ui->durationSec1_cbx,
          ui->highLevelSec1_cbx, ui->lowLevelSec1_cbx, ui->delayTimeSec2_cbx, ui->durationSec2_cbx,
          ui->highLevelSec2_cbx, ui->lowLevelSec2_cbx, ui->delayTimeSec3_cbx, ui->durationSec3_cbx,
          ui->highLevelSec3_cbx, ui->lowLevelSec3_cbx, ui->if_cbx, ui->then1_cbx, ui->then2_cbx, ui->then3_cbx})
        combo->setCurrentIndex(0);

    // Only the main and action-row durations are set to "0". The analog, channel and mA fields
    // keep the text they had.
    for (QLineEdit *edit :
         {ui->continuedSec_lineedit, ui->lockouttime_lineedit, ui->delayTimeSec1_lineedit, ui->highLevelSec1_lineedit,
          ui->durationSec1_lineedit, ui->lowLevelSec1_lineedit, ui->durationWaveform1_lineedit,
          ui->delayTimeSec2_lineedit, ui->highLevelSec2_lineedit, ui->durationSec2_lineedit, ui->lowLevelSec2_lineedit,
          ui->durationWaveform2_lineedit, ui->delayTimeSec3_lineedit, ui->highLevelSec3_lineedit,
          ui->durationSec3_lineedit, ui->lowLevelSec3_lineedit, ui->durationWaveform3_lineedit})
        edit->setText(QStringLiteral("0"));

    // The text edits get both their content and their style reset, because a refused save may have
    // marked them red.
    const QString textStyle = QLatin1String(normalTextEdit);
    for (QTextEdit *edit : {ui->ifContain_textedit, ui->thenContent1_textedit, ui->thenContent2_textedit,
                            ui->thenContent3_textedit}) {
        edit->clear();
        edit->setStyleSheet(textStyle);
    }
}

// The checks of a save, in order; false after the first refusal, with the fields marked.
bool zelkTool::checkCommandFields()
{
    // Refusals are collected in flags rather than returned at once, so every bad field in the loop
    // is marked before the save is refused.
    const QString red = QLatin1String(redMark);
    bool empty = false;
    bool beyondBound = false;
    // Each duration is paired with its unit combo, because the bound check reads the unit's
    // display text.
    const QPair<QLineEdit *, QComboBox *> times[] = {
        {ui->continuedSec_lineedit, ui->continueTime_cbx},
        {ui->lockouttime_lineedit, ui->setLockoutTime_cbx},
        {ui->continuedSecAnalog_lineedit, ui->continueTimeAnalog_cbx},
        {ui->lockouttimeAnalog_lineedit, ui->setLockoutTimeAnalog_cbx},
        {ui->continuedSecMudbus_lineedit, ui->continueTimeMudbus_cbx},
        {ui->lockouttimeMudbus_lineedit, ui->setLockoutTimeMudbus_cbx},
        {ui->delayTimeSec1_lineedit, ui->delayTimeSec1_cbx},
        {ui->highLevelSec1_lineedit, ui->highLevelSec1_cbx},
        {ui->durationSec1_lineedit, ui->durationSec1_cbx},
        {ui->lowLevelSec1_lineedit, ui->lowLevelSec1_cbx},
        {ui->delayTimeSec2_lineedit, ui->delayTimeSec2_cbx},
        {ui->highLevelSec2_lineedit, ui->highLevelSec2_cbx},
        {ui->durationSec2_lineedit, ui->durationSec2_cbx},
        {ui->lowLevelSec2_lineedit, ui->lowLevelSec2_cbx},
        {ui->delayTimeSec3_lineedit, ui->delayTimeSec3_cbx},
        {ui->highLevelSec3_lineedit, ui->highLevelSec3_cbx},
        {ui->durationSec3_lineedit, ui->durationSec3_cbx},
        {ui->lowLevelSec3_lineedit, ui->lowLevelSec3_cbx}};
    for (const auto &time : times) {
        // Fields that are not on screen are neither checked nor marked, whatever text they still
        // hold.
        if (!time.first->isVisible())
            continue;
        // Whitespace alone counts as empty here. The bound check below gets the untrimmed text.
        if (time.first->text().trimmed().isEmpty()) {
            time.first->setStyleSheet(red);
            empty = true;
        }
        // One field can be both empty and beyond its bound. Either case marks it red and sets its
        // own flag.
        if (exceedsUnitBound(time.first->text(), time.second->currentText())) {
            time.first->setStyleSheet(red);
            beyondBound = true;
        }
    }

    // The limits come from the trigger code and the four osh/osl values. They are worked out even
    // when the analog row is hidden, where only the debug line uses them.
    const int trigger = currentCode(ui->if_cbx);
    const AnalogLimits limits = analogLimits(trigger, osh1, osl1, osh2, osl2);
    qDebug() << __LINE__ << "on_settingEditSave_btn_clicked" << "AI osh" << limits.upper << "Ai osl" << limits.lower;
    // The analog check runs only while its status combo is shown. Above marks the single "above"
    // field; Within marks both bounds of the range.
    if (ui->analogStatus_cbx->isVisible()) {
        const AnalogFault fault = analogFault(ui->analogStatus_cbx->currentIndex(), ui->aboveMa_lineedit->text(),
                                              ui->withMa1_lineedit->text(), ui->withMa2_lineedit->text(), limits);
        if (fault == AnalogFault::Above)
            ui->aboveMa_lineedit->setStyleSheet(red);
        if (fault == AnalogFault::Within) {
            ui->withMa1_lineedit->setStyleSheet(red);
            ui->withMa2_lineedit->setStyleSheet(red);
        }
        // The analog refusal comes first. Durations already marked red stay red, but only this
        // message is shown.
        if (fault != AnalogFault::None) {
            showAttention(QT_TRANSLATE_NOOP("zelkTool", "Invalid value."));
            return false;
        }
    }
    // Empty durations marked red in the loop share this message when a bound is also exceeded.
    if (beyondBound) {
        showAttention(QT_TRANSLATE_NOOP("zelkTool", "Invalid value. Please try again."));
        return false;
    }
    // No trimming here: unlike the durations, a text of spaces counts as content.
    for (QTextEdit *edit : {ui->ifContain_textedit, ui->thenContent1_textedit, ui->thenContent2_textedit,
                            ui->thenContent3_textedit}) {
        if (edit->isVisible() && edit->toPlainText().isEmpty()) {
            edit->setStyleSheet(red);
            empty = true;
        }
    }
    // An empty field refuses the save without a message; the red borders are the only sign.
    if (empty)
        return false;
    // A shown channel combo with no text means no channel exists to pick.
    if (ui->mudbusChannelStatus_cbx->isVisible() && ui->mudbusChannelStatus_cbx->currentText().isEmpty()) {
        showAttention(QT_TRANSLATE_NOOP("zelkTool", "Please add channels."));
        return false;
    }
    return true;
}

// Copies the editor's widgets into a CommandEditorState of codes, indexes and raw texts.
// CommandEditorMapBuilder turns this into the stored command.
CommandEditorState zelkTool::readCommandEditor() const
{
    CommandEditorState s;
    s.trigger = currentCode(ui->if_cbx);
    s.day = ui->timeisDay_cbx->currentIndex();
    s.timeText = ui->timeisTime_tde->text();
    s.inputLevel = currentCode(ui->inputLevel_cbx);
    s.inputContinue = timeOf(ui->continuedSec_lineedit, ui->continueTime_cbx);
    s.lockUnitIndex = ui->setLockoutTime_cbx->currentIndex();
    s.message = ui->ifContain_textedit->toPlainText();
    s.analogContinue = timeOf(ui->continuedSecAnalog_lineedit, ui->continueTimeAnalog_cbx);
    s.analogStatus = ui->analogStatus_cbx->currentIndex();
    s.analogAbove = ui->aboveMa_lineedit->text();
    s.analogWithin1 = ui->withMa1_lineedit->text();
    s.analogWithin2 = ui->withMa2_lineedit->text();
    s.analogLockUnitIndex = ui->setLockoutTimeAnalog_cbx->currentIndex();
    // The channel's UserRole data is read as text and then parsed. Data that is not a number gives
    // channel 0.
    s.channel = ui->mudbusChannelStatus_cbx->currentData(Qt::UserRole).toString().toInt();
    s.modbusContinue = timeOf(ui->continuedSecMudbus_lineedit, ui->continueTimeMudbus_cbx);
    s.modbusStatus = currentCode(ui->mudbusStatus_cbx);
    s.modbusAbove = ui->mudbusAboveMa_lineedit->text();
    s.modbusWithin1 = ui->mudbusWithMa1_lineedit->text();
    s.modbusWithin2 = ui->mudbusWithMa2_lineedit->text();
    s.modbusLockUnitIndex = ui->setLockoutTimeMudbus_cbx->currentIndex();
    s.counterText = ui->counterNum_lineedit->text();
    // Each lockout keeps its checked and visible flags apart. Its time is then marked shown
    // regardless, even when its frame is folded away.
    for (int i = 0; i < 3; ++i) {
        const LockOutWidgets lock = lockOutWidgets(i);
        s.lockOuts[i] = {lock.box->isChecked(), lock.box->isVisible(), timeOf(lock.time, lock.unit)};
        s.lockOuts[i].time.shown = true;
    }
    // The three action rows read the same widget set through actionRowWidgets, indexed 0 to 2.
    for (int row = 0; row < 3; ++row) {
        const ActionRowWidgets w = actionRowWidgets(row);
        CommandEditorState::Action &a = s.actions[row];
        a.code = currentCode(w.action);
        a.level = w.level->currentIndex();
        a.delay = timeOf(w.delay, w.delayUnit);
        a.duration = timeOf(w.duration, w.durationUnit);
        a.high = timeOf(w.high, w.highUnit);
        a.low = timeOf(w.low, w.lowUnit);
        a.counterShown = w.counter->isVisible();
        a.counterText = w.counter->text();
        a.message = w.message->toPlainText();
    }
    return s;
}

// Gathers the display texts, next to the few codes needed, from which CommandText builds the
// slot's sentence.
CommandEditorValues zelkTool::readCommandText() const
{
    CommandEditorValues v;
    v.triggerCode = currentCode(ui->if_cbx);
    v.triggerText = ui->if_cbx->currentText();
    v.dayText = ui->timeisDay_cbx->currentText();
    v.timeText = ui->timeisTime_tde->text();
    v.analogStatus = ui->analogStatus_cbx->currentIndex();
    v.analogStatusText = ui->analogStatus_cbx->currentText();
    v.analogAbove = ui->aboveMa_lineedit->text();
    v.analogWithin1 = ui->withMa1_lineedit->text();
    v.analogWithin2 = ui->withMa2_lineedit->text();
    v.analogDuration = ui->continuedSecAnalog_lineedit->text();
    v.analogUnit = ui->continueTimeAnalog_cbx->currentText();
    v.channelText = ui->mudbusChannelStatus_cbx->currentText();
    v.modbusStatus = currentCode(ui->mudbusStatus_cbx);
    v.modbusAbove = ui->mudbusAboveMa_lineedit->text();
    v.modbusWithin1 = ui->mudbusWithMa1_lineedit->text();
    v.modbusWithin2 = ui->mudbusWithMa2_lineedit->text();
    v.modbusDuration = ui->continuedSecMudbus_lineedit->text();
    v.modbusUnit = ui->continueTimeMudbus_cbx->currentText();
    v.counterText = ui->counterNum_lineedit->text();
    v.inputLevel = currentCode(ui->inputLevel_cbx);
    v.inputLevelText = ui->inputLevel_cbx->currentText();
    v.inputDuration = fieldOf(ui->continuedSec_lineedit, ui->continueTime_cbx);
    for (int row = 0; row < 3; ++row) {
        const ActionRowWidgets w = actionRowWidgets(row);
        CommandEditorValues::Action &a = v.actions[row];
        a.code = currentCode(w.action);
        a.name = w.action->currentText();
        // The level is given as the phrase stored in the level combo's UserRole data, not as its
        // shown text.
        a.levelPhrase = w.level->currentData(Qt::UserRole).toString();
        // The counter has no unit combo, so its unit text stays empty.
        a.counter = fieldOf(w.counter, nullptr);
        a.delay = fieldOf(w.delay, w.delayUnit);
        a.duration = fieldOf(w.duration, w.durationUnit);
        a.high = fieldOf(w.high, w.highUnit);
        a.low = fieldOf(w.low, w.lowUnit);
    }
    for (int i = 0; i < 3; ++i) {
        const LockOutWidgets lock = lockOutWidgets(i);
        // Here a lockout counts only if it is both checked and shown, whereas readCommandEditor
        // keeps the two flags apart.
        v.lockOuts[i] = {lock.box->isChecked() && lock.box->isVisible(), lock.time->text(), lock.unit->currentText()};
    }
    return v;
}

// Refused checks leave the editor open. A trigger of TRIGGER_NONE, or the first action at index 0,
// stores nothing but still saves the units and returns to the command page (stack index 6).
void zelkTool::on_settingEditSave_btn_clicked()
{
    if (!checkCommandFields())
        return;
    if (currentCode(ui->if_cbx) != TRIGGER_NONE && ui->then1_cbx->currentIndex() != 0) {
        // The map and the sentence are built before the refusals below, which may then discard
        // them.
        const CommandEditorMaps maps = CommandEditorMapBuilder::build(readCommandEditor());
        const QString text = CommandText::editorCommandText(readCommandText());
        // Each refusal below returns with the editor still open and nothing stored.
        if (isDuplicateTrigger(commandList, editCommandIndex, currentCode(ui->if_cbx),
                               currentCode(ui->inputLevel_cbx))) {
            showAttention(QT_TRANSLATE_NOOP("zelkTool",
                                            "You have already created a command with the same trigger condition."));
            return;
        }
        if (actionsRepeat(currentCode(ui->then1_cbx), currentCode(ui->then2_cbx), currentCode(ui->then3_cbx))) {
            showAttention(QT_TRANSLATE_NOOP("zelkTool", "Action can not be repeated."));
            return;
        }
        if (CommandEditorMapBuilder::restartsOnRestart(maps)) {
            showAttention(QT_TRANSLATE_NOOP("zelkTool", "Failed to save,Improper operation."));
            return;
        }
        qDebug() << __LINE__ << "on_settingEditSave_btn_clicked" << editCommandIndex << text;
        // A slot outside the model gives an invalid index, which QStandardItemModel's setData
        // ignores. The list is written only for a slot in range.
        if (commandModel)
            commandModel->setData(commandModel->index(editCommandIndex, 1), CommandText::tableCellText(text),
                                  Qt::EditRole);
        if (editCommandIndex >= 0 && editCommandIndex < commandList.size())
            commandList[editCommandIndex] = CommandEditorMapBuilder::command(maps);
    }
    // The unit choices of the slot are written even when no command was stored, so the next read
    // shows durations in these units.
    saveCommandUnits(editCommandIndex);
    initThenCbx();
    refillInputLevels();
    ui->stackedWidget->setCurrentIndex(6);
}

// Cancel stores nothing and writes no units. It only refills the action lists and goes back to the
// command page.
void zelkTool::on_settingEditCancel_btn_clicked()
{
    initThenCbx();
    ui->stackedWidget->setCurrentIndex(6);
}
