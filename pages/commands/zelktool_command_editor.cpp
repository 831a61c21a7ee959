// The command editor's trigger half: the trigger's condition page, the input conditions, the
// analog and channel conditions, the lock-out boxes and the time hint. The editor's widgets
// are the working copy of the command; these slots keep them consistent with each other.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "commands/CommandCodes.h"
#include "commands/CommandEditorRules.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QIcon>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>

using namespace CommandEditorRules;

namespace {

// Keeps the trigger side of the command editor in step with the chosen trigger.
// on_if_cbx_currentIndexChanged is the hub: it restores the restart action, rebuilds the
// input-level list, reads an analog unit from the settings file, turns if_stackedWidget to the
// trigger's page and calls the slot that shows or hides that page's frames. resetCommandEditor is
// handed to registerPageReset and puts the widgets and per-device fields back to their starting
// values. The level combos' "follow the input" item is also removed and re-added by
// applyFollowInput, so both places use the position OUTPUT_LEVEL_FOLLOW_INPUT for it.
const char restartText[] = QT_TRANSLATE_NOOP("zelkTool", "Restart the device");

// The page of if_stackedWidget for each trigger code.
int conditionPage(int trigger)
{
    // Any code not listed here, such as TRIGGER_NONE or TRIGGER_RESTART, gets page 0. The four
    // digital-input triggers share page 2, so TRIGGER_DI1_OR_DI2 gives 2.
    switch (trigger) {
    case TRIGGER_TIME: return 1;
    case TRIGGER_DI1:
    case TRIGGER_DI2:
    case TRIGGER_DI1_OR_DI2:
    case TRIGGER_DI1_AND_DI2: return 2;
    case TRIGGER_MESSAGE: return 3;
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2: return 4;
    case TRIGGER_CHANNEL: return 5;
    case TRIGGER_COUNTER1:
    case TRIGGER_COUNTER2: return 6;
    default: return 0;
    }
}

// No current item stands for no code at all.
int currentCode(const QComboBox *combo)
{
    const QVariant data = combo->currentData(Qt::UserRole);
    // An empty combo or index -1 makes currentData invalid. Its toInt would give 0 and could match
    // a real code, so -1 is returned instead.
    return data.isValid() ? data.toInt() : -1;
}

}

zelkTool::ActionRowWidgets zelkTool::actionRowWidgets(int row) const
{
    // Aggregate initialisation by position, so each row's order must match the member order of
    // ActionRowWidgets. The row number is not range-checked, and callers pass 0 to 2.
    const ActionRowWidgets rows[] = {
        {ui->then1_cbx, ui->level1_cbx, ui->delayTimeSec1_lineedit, ui->delayTimeSec1_cbx, ui->durationSec1_lineedit,
         ui->durationSec1_cbx, ui->highLevelSec1_lineedit, ui->highLevelSec1_cbx, ui->lowLevelSec1_lineedit,
         ui->lowLevelSec1_cbx, ui->durationWaveform1_lineedit, ui->thenContent1_textedit},
        {ui->then2_cbx, ui->level2_cbx, ui->delayTimeSec2_lineedit, ui->delayTimeSec2_cbx, ui->durationSec2_lineedit,
         ui->durationSec2_cbx, ui->highLevelSec2_lineedit, ui->highLevelSec2_cbx, ui->lowLevelSec2_lineedit,
         ui->lowLevelSec2_cbx, ui->durationWaveform2_lineedit, ui->thenContent2_textedit},
        {ui->then3_cbx, ui->level3_cbx, ui->delayTimeSec3_lineedit, ui->delayTimeSec3_cbx, ui->durationSec3_lineedit,
         ui->durationSec3_cbx, ui->highLevelSec3_lineedit, ui->highLevelSec3_cbx, ui->lowLevelSec3_lineedit,
         ui->lowLevelSec3_cbx, ui->durationWaveform3_lineedit, ui->thenContent3_textedit},
    };
    return rows[row];
}

zelkTool::LockOutWidgets zelkTool::lockOutWidgets(int index) const
{
    // Index 0 is the digital-input lock-out, 1 the analog one and 2 the channel one. Each entry
    // holds the check box, the value edit and the unit combo. The index is not range-checked.
    const LockOutWidgets rows[] = {
        {ui->setLockouTime_cb, ui->lockouttime_lineedit, ui->setLockoutTime_cbx},
        {ui->setLockouTimeAnalog_cb, ui->lockouttimeAnalog_lineedit, ui->setLockoutTimeAnalog_cbx},
        {ui->setLockouTimeMudbus_cb, ui->lockouttimeMudbus_lineedit, ui->setLockoutTimeMudbus_cbx},
    };
    return rows[index];
}

void zelkTool::setupCommandEditor()
{
    // Only registers the callback; the reset runs whenever registerPageReset's owner calls it.
    registerPageReset([this] { resetCommandEditor(); });
}

// What the editor keeps of one device: its limits, outputs, analog and channel fields, the
// lists the editor fills and the slot it had open.
void zelkTool::resetCommandEditor()
{
    editCommandIndex = 0;
    firstCommandPageOpen = true;
    outputVariant = OUTPUT_VARIANT_NONE;
    osh1.clear();
    osl1.clear();
    osh2.clear();
    osl2.clear();
    ui->aboveMa_lineedit->clear();
    // The analog and channel value edits restart at "0", while aboveMa_lineedit and
    // counterNum_lineedit are left empty.
    for (QLineEdit *edit : {ui->withMa1_lineedit, ui->withMa2_lineedit, ui->mudbusAboveMa_lineedit,
                            ui->mudbusWithMa1_lineedit, ui->mudbusWithMa2_lineedit, ui->continuedSecAnalog_lineedit,
                            ui->lockouttimeAnalog_lineedit, ui->continuedSecMudbus_lineedit,
                            ui->lockouttimeMudbus_lineedit})
        edit->setText(QStringLiteral("0"));
    ui->counterNum_lineedit->clear();
    for (QComboBox *unit : {ui->continueTimeAnalog_cbx, ui->setLockoutTimeAnalog_cbx, ui->continueTimeMudbus_cbx,
                            ui->setLockoutTimeMudbus_cbx})
        unit->setCurrentIndex(0);
    // "Ma" is the default; on_if_cbx_currentIndexChanged replaces it with the stored unit when an
    // analog trigger is chosen.
    for (QLabel *label : {ui->aboveUint_label, ui->withUint1_label, ui->withUint2_label})
        label->setText(tr("Ma"));

    // The lists as the form gives them, without running the editor's cascades: the next
    // device starts from the form as built.
    const QSignalBlocker blockers[] = {QSignalBlocker(ui->then1_cbx),   QSignalBlocker(ui->then2_cbx),
                                       QSignalBlocker(ui->then3_cbx),   QSignalBlocker(ui->level1_cbx),
                                       QSignalBlocker(ui->level2_cbx),  QSignalBlocker(ui->level3_cbx),
                                       QSignalBlocker(ui->inputLevel_cbx), QSignalBlocker(ui->mudbusStatus_cbx)};
    setActionHandlersConnected(false);
    // Indexed directly by action code in the loop below, so the texts must stay in code order.
    // Entry 0 is never shown, because ACTION_NONE gets a null QString. This list offers every
    // action whatever the device can do; initThenCbx builds the capability-based list.
    const char *const actions[] = {"", QT_TRANSLATE_NOOP("zelkTool", "Send a status message"),
                                   QT_TRANSLATE_NOOP("zelkTool", "Send a custom message"),
                                   QT_TRANSLATE_NOOP("zelkTool", "Send an alarm"), QT_TRANSLATE_NOOP("zelkTool", "Output1"),
                                   QT_TRANSLATE_NOOP("zelkTool", "Output2"), restartText};
    for (QComboBox *combo : {ui->then1_cbx, ui->then2_cbx, ui->then3_cbx}) {
        combo->clear();
        for (int code = ACTION_NONE; code <= ACTION_RESTART; ++code)
            combo->addItem(code == ACTION_NONE ? QString() : tr(actions[code]), code);
    }
    setActionHandlersConnected(true);
    refillInputLevels();
    // A list position is the output level code that showLevelFrames compares against. The item
    // data is a second translated phrase, not a code.
    const char *const levels[] = {QT_TRANSLATE_NOOP("zelkTool", "will be activate"),
                                  QT_TRANSLATE_NOOP("zelkTool", "will be de-activate"),
                                  QT_TRANSLATE_NOOP("zelkTool", "will change state"),
                                  QT_TRANSLATE_NOOP("zelkTool", "will follow the input to change")};
    const QStringList phrases{tr("will be activate "), tr("will be de-activate "), tr("will change state"),
                              tr("will follow the input to change")};
    for (QComboBox *combo : {ui->level1_cbx, ui->level2_cbx, ui->level3_cbx}) {
        combo->clear();
        // All four levels are added, including the follow-input item at position 3. The
        // input-level slot and applyFollowInput remove it unless an output is paired with its
        // changing input.
        for (int level = 0; level < 4; ++level)
            combo->addItem(tr(levels[level]), phrases.at(level));
    }
    // Indexed by MODBUS_STATUS code from FALSE to WITHIN.
    // on_mudbusChannelStatus_cbx_currentIndexChanged later replaces this list with the channel
    // type's own conditions.
    const char *const conditions[] = {QT_TRANSLATE_NOOP("zelkTool", "false"), QT_TRANSLATE_NOOP("zelkTool", "true"),
                                      QT_TRANSLATE_NOOP("zelkTool", "above"), QT_TRANSLATE_NOOP("zelkTool", "below"),
                                      QT_TRANSLATE_NOOP("zelkTool", "within")};
    ui->mudbusStatus_cbx->clear();
    for (int code = MODBUS_STATUS_FALSE; code <= MODBUS_STATUS_WITHIN; ++code)
        ui->mudbusStatus_cbx->addItem(tr(conditions[code]), code);
}

void zelkTool::refillInputLevels()
{
    const char *const levels[] = {QT_TRANSLATE_NOOP("zelkTool", "goes active (rising edge-triggered)"),
                                  QT_TRANSLATE_NOOP("zelkTool", "goes inactive (falling edge-triggered)"),
                                  QT_TRANSLATE_NOOP("zelkTool", "changes state(trigger on rising or falling edge)"),
                                  QT_TRANSLATE_NOOP("zelkTool", "is active (high level triggered)"),
                                  QT_TRANSLATE_NOOP("zelkTool", "is inactive (low level triggered)")};
    ui->inputLevel_cbx->clear();
    // All five levels come back on every call, which undoes the removal made for
    // TRIGGER_DI1_AND_DI2. Each item's data is its level code, and the text is looked up by that
    // code.
    for (int level = INPUT_LEVEL_RISING; level <= INPUT_LEVEL_LOW; ++level)
        ui->inputLevel_cbx->addItem(QIcon(), tr(levels[level]), level);
    ui->inputLevel_cbx->setCurrentIndex(0);
}

void zelkTool::on_if_cbx_currentIndexChanged(int)
{
    const int trigger = ui->if_cbx->currentData(Qt::UserRole).toInt();
    QComboBox *const actions[] = {ui->then1_cbx, ui->then2_cbx, ui->then3_cbx};
    // Restart is re-added to every action list unless the trigger is restart itself. findData
    // keeps it from doubling, and the item goes to the end of the list.
    if (trigger != TRIGGER_RESTART) {
        for (QComboBox *combo : actions) {
            if (combo->findData(ACTION_RESTART) < 0)
                combo->addItem(tr(restartText), ACTION_RESTART);
        }
    }
    // Runs before the range check, so even an unknown trigger gets the full input-level list back.
    refillInputLevels();
    // An out-of-range code leaves the page and its frames unchanged.
    if (trigger < TRIGGER_NONE || trigger > TRIGGER_COUNTER2)
        return;

    if (trigger == TRIGGER_ANALOG1 || trigger == TRIGGER_ANALOG2) {
        // The unit is kept per analog input and per device: analog 2 on serial 1234 reads key
        // "B1234" in group AiUnit. A missing key gives an empty string, so the three labels go
        // blank.
        QSettings settings(configPath, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("AiUnit"));
        const QString key = QLatin1String(trigger == TRIGGER_ANALOG1 ? "A" : "B") + deviceInfo.serialNumber;
        const QString unit = settings.value(key).toString();
        for (QLabel *label : {ui->withUint1_label, ui->withUint2_label, ui->aboveUint_label})
            label->setText(unit);
    }
    // The page is switched before the slots below adjust frames that sit on it.
    ui->if_stackedWidget->setCurrentIndex(conditionPage(trigger));
    switch (trigger) {
    case TRIGGER_TIME:
        on_timeisDay_cbx_currentIndexChanged(ui->timeisDay_cbx->currentText());
        break;
    case TRIGGER_DI1_AND_DI2:
        // Only the two level conditions make sense for both inputs together.
        for (int level : {INPUT_LEVEL_RISING, INPUT_LEVEL_FALLING, INPUT_LEVEL_CHANGE}) {
            // The three edge levels are removed by their codes, not by their positions, so only
            // the high and low levels remain.
            const int at = ui->inputLevel_cbx->findData(level);
            if (at >= 0)
                ui->inputLevel_cbx->removeItem(at);
        }
        break;
    case TRIGGER_RESTART:
        // A rule that fires on a restart cannot offer restart as its action, so the item leaves
        // all three rows.
        for (QComboBox *combo : actions) {
            const int at = combo->findData(ACTION_RESTART);
            if (at >= 0)
                combo->removeItem(at);
        }
        break;
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2:
        // Re-applies the current status so the above or within frame matches it. The channel case
        // does the same.
        on_analogStatus_cbx_currentIndexChanged(ui->analogStatus_cbx->currentIndex());
        break;
    case TRIGGER_CHANNEL:
        on_mudbusStatus_cbx_currentIndexChanged(ui->mudbusStatus_cbx->currentIndex());
        break;
    default:
        break;
    }
}

void zelkTool::on_inputLevel_cbx_currentIndexChanged(int)
{
    // While refillInputLevels clears the list, this gives -1 and falls to the default case, so the
    // frame stays as it was.
    const int level = currentCode(ui->inputLevel_cbx);
    const int trigger = ui->if_cbx->currentData(Qt::UserRole).toInt();
    QComboBox *const levels[] = {ui->level1_cbx, ui->level2_cbx, ui->level3_cbx};
    // A single-input trigger sets every row's output level back to the first item.
    if (trigger == TRIGGER_DI1 || trigger == TRIGGER_DI2) {
        for (QComboBox *combo : levels)
            combo->setCurrentIndex(0);
    }
    // Under any trigger: only a paired input and output offer it, and they add it below.
    for (QComboBox *combo : levels) {
        // A count above OUTPUT_LEVEL_FOLLOW_INPUT means the follow item is present at that
        // position.
        if (combo->count() > OUTPUT_LEVEL_FOLLOW_INPUT)
            combo->removeItem(OUTPUT_LEVEL_FOLLOW_INPUT);
    }
    switch (level) {
    case INPUT_LEVEL_RISING:
    case INPUT_LEVEL_FALLING:
        ui->continuedSec_frame->show();
        break;
    case INPUT_LEVEL_HIGH:
    case INPUT_LEVEL_LOW:
        ui->continuedSec_frame->hide();
        break;
    case INPUT_LEVEL_CHANGE: {
        ui->continuedSec_frame->show();
        // DI1 pairs with Output1 and DI2 with Output2; any other trigger offers no follow item.
        const int output = trigger == TRIGGER_DI1 ? ACTION_OUTPUT1 : trigger == TRIGGER_DI2 ? ACTION_OUTPUT2 : -1;
        if (output < 0)
            break;
        QComboBox *const actions[] = {ui->then1_cbx, ui->then2_cbx, ui->then3_cbx};
        for (int row = 0; row < 3; ++row) {
            // The item is added only to a row whose action is the paired output and whose list
            // lacks it, that is, when exactly OUTPUT_LEVEL_FOLLOW_INPUT items remain.
            if (currentCode(actions[row]) == output && levels[row]->count() == OUTPUT_LEVEL_FOLLOW_INPUT) {
                const QString follow = tr("will follow the input to change");
                levels[row]->addItem(follow, follow);
            }
        }
        break;
    }
    default:
        break;
    }
}

void zelkTool::on_analogStatus_cbx_currentIndexChanged(int index)
{
    // Reads the list position, not item data. Any other position leaves both frames as they were.
    if (index == ANALOG_STATUS_ABOVE || index == ANALOG_STATUS_BELOW) {
        ui->above_frame->show();
        ui->with_frame->hide();
    } else if (index == ANALOG_STATUS_WITHIN) {
        ui->above_frame->hide();
        ui->with_frame->show();
    }
}

void zelkTool::on_mudbusStatus_cbx_currentIndexChanged(int)
{
    // An empty list gives -1 and changes no frame. When a new list is filled, adding its first
    // item makes it current and runs this slot again.
    switch (currentCode(ui->mudbusStatus_cbx)) {
    case MODBUS_STATUS_FALSE:
    case MODBUS_STATUS_TRUE:
        ui->mudbusAbove_frame->hide();
        ui->mudbusWith_frame->hide();
        break;
    case MODBUS_STATUS_ABOVE:
    case MODBUS_STATUS_BELOW:
        ui->mudbusAbove_frame->show();
        ui->mudbusWith_frame->hide();
        break;
    case MODBUS_STATUS_WITHIN:
        ui->mudbusAbove_frame->hide();
        ui->mudbusWith_frame->show();
        break;
    default:
        break;
    }
}

void zelkTool::on_mudbusChannelStatus_cbx_currentIndexChanged(int)
{
    QList<ChannelRow> rows;
    // There is one row per channel type combo. QList::value gives a null pointer when the name or
    // id list is shorter, and that row then gets empty texts.
    for (int row = 0; row < modbusChannelTypeCbxs.size(); ++row) {
        const QLineEdit *name = modbusChannelNameEdits.value(row);
        const QComboBox *id = modbusChannelIdCbxs.value(row);
        rows.append({name ? name->text() : QString(), id ? id->currentText() : QString(),
                     modbusChannelTypeCbxs.at(row)->currentData(Qt::UserRole).toInt()});
    }
    const int type = channelTypeCode(ui->mudbusChannelStatus_cbx->currentText(),
                                     ui->mudbusChannelStatus_cbx->currentData(Qt::UserRole), rows);
    // The condition list is rebuilt from the channel's type code, and clearing it runs the
    // condition slot with no current item.
    ui->mudbusStatus_cbx->clear();
    for (const ConditionItem &item : modbusConditionItems(type))
        ui->mudbusStatus_cbx->addItem(item.text, item.code);
}

void zelkTool::on_setLockouTime_cb_stateChanged(int state)
{
    // stateChanged also fires on setChecked, so loading a command drives this frame as well. A
    // partially checked state leaves the frame alone.
    if (state == Qt::Unchecked)
        ui->locktime_frame->hide();
    else if (state == Qt::Checked)
        ui->locktime_frame->show();
}

void zelkTool::on_setLockouTimeAnalog_cb_stateChanged(int state)
{
    if (state == Qt::Unchecked)
        ui->locktimeAnalog_frame->hide();
    else if (state == Qt::Checked)
        ui->locktimeAnalog_frame->show();
}

void zelkTool::on_setLockouTimeMudbus_cb_clicked(bool checked)
{
    // clicked comes only from user clicks and click(), not from setChecked, so
    // loadCommandIntoEditor sets this frame itself.
    ui->locktimeMudbus_frame->setVisible(checked);
}

void zelkTool::on_timeisDay_cbx_currentIndexChanged(const QString &)
{
    // The day text is ignored; the hint reads both widgets again.
    refreshTimeHint();
}

void zelkTool::on_timeisTime_tde_timeChanged(const QTime &)
{
    refreshTimeHint();
}

// The rule's time is UTC; the hint says when that is on this computer's clock, on the local
// weekday of that moment.
void zelkTool::refreshTimeHint()
{
    // The conversion is done against today's date. dayShift is the number of days the local moment
    // lies from the UTC day.
    const LocalTime local = localTimeOf(ui->timeisTime_tde->time(), QDate::currentDate());
    const int day = ui->timeisDay_cbx->currentIndex();
    QString dayText;
    // Position 0 means every day, so no day shift needs to be shown.
    if (day == 0) {
        dayText = tr("Every day");
    } else {
        // The combo's own, translated day texts go to hintDayText together with the chosen
        // position and the shift.
        QStringList days;
        for (int i = 0; i < ui->timeisDay_cbx->count(); ++i)
            days << ui->timeisDay_cbx->itemText(i);
        dayText = hintDayText(days, day, local.dayShift);
    }
    ui->timeToLocalTip_label->setText(
        tr("The acition you have set will be triggered at %1 %2 (based on your computer clock)")
            .arg(local.time.toString(QStringLiteral("hh:mm")), dayText));
}
