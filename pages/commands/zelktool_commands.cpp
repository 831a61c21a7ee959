// The command page: the eight command slots, their table with one sentence per command, and
// the read and write of the list through the worker.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "EmptyDelegate.h"
#include "PictureDelegate.h"
#include "commands/CommandCodes.h"
#include "commands/CommandSlotList.h"
#include "commands/CommandText.h"

#include <QComboBox>
#include <QDebug>
#include <QHeaderView>
#include <QStackedWidget>
#include <QStandardItemModel>

namespace {

// Pairs each item's text with its UserRole data, in list order, so positions match the combo's.
CommandComboItems itemsWithData(const QComboBox *combo)
{
    CommandComboItems items;
    for (int i = 0; i < combo->count(); ++i)
        items.append({combo->itemText(i), combo->itemData(i, Qt::UserRole)});
    return items;
}

// The display texts alone, in list order.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The UserRole data of every item read as text, in list order.
QStringList itemDataTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemData(i, Qt::UserRole).toString();
    return texts;
}

// The editor's lists as they are now; the table's sentences take their words from them.
CommandComboLists commandComboLists(const Ui_zelkTool *ui)
{
    // Read afresh on every call, so a table rebuilt after a language change uses the current
    // words.
    CommandComboLists lists;
    lists.triggers = itemsWithData(ui->if_cbx);
    lists.days = itemTexts(ui->timeisDay_cbx);
    lists.analogStatus = itemTexts(ui->analogStatus_cbx);
    lists.continueUnits = itemTexts(ui->continueTime_cbx);
    lists.continueAnalogUnits = itemTexts(ui->continueTimeAnalog_cbx);
    lists.continueModbusUnits = itemTexts(ui->continueTimeMudbus_cbx);
    lists.lockUnits = itemTexts(ui->setLockoutTime_cbx);
    lists.lockAnalogUnits = itemTexts(ui->setLockoutTimeAnalog_cbx);
    lists.channels = itemsWithData(ui->mudbusChannelStatus_cbx);
    // The per-row widgets are put in arrays indexed by row, so that the loop below gives row 0 the
    // first action's lists.
    const QComboBox *const actions[] = {ui->then1_cbx, ui->then2_cbx, ui->then3_cbx};
    const QComboBox *const levels[] = {ui->level1_cbx, ui->level2_cbx, ui->level3_cbx};
    const QComboBox *const delays[] = {ui->delayTimeSec1_cbx, ui->delayTimeSec2_cbx, ui->delayTimeSec3_cbx};
    const QComboBox *const durations[] = {ui->durationSec1_cbx, ui->durationSec2_cbx, ui->durationSec3_cbx};
    for (int row = 0; row < 3; ++row) {
        lists.rows[row].actions = itemsWithData(actions[row]);
        lists.rows[row].levelPhrases = itemDataTexts(levels[row]);
        lists.rows[row].delayUnits = itemTexts(delays[row]);
        lists.rows[row].durationUnits = itemTexts(durations[row]);
    }
    return lists;
}

}

void zelkTool::setupCommandPage()
{
    // Commands of one device are never shown for, or written to, another.
    registerPageReset([this] {
        // The slots are emptied and the sentence column is cleared in every row. The ID column
        // keeps its numbers.
        commandList = CommandSlotList::emptySlots();
        if (commandModel) {
            for (int row = 0; row < commandModel->rowCount(); ++row)
                commandModel->setData(commandModel->index(row, 1), QString(), Qt::EditRole);
        }
    });
}

// Builds a new model and new edit/delete delegates, points the view at them, and only then deletes
// the ones they replace. The command list is also emptied, so the table and the list start out
// agreeing.
void zelkTool::initCommandTable()
{
    QStandardItemModel *oldModel = commandModel;
    PictureDelegate *oldEdit = editPictureDelegate;
    PictureDelegate *oldDelete = deletePictureDelegate;

    // Owned by the window, so the last ones go with it.
    commandModel = new QStandardItemModel(this);
    commandModel->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Configuaration"),
                                             QStringLiteral("Edit"), QStringLiteral("Delete")});
    ui->tableView->setModel(commandModel);
    // The four column widths add up to 90 + 640 + 66 + 66 = 862 pixels.
    const int widths[] = {90, 640, 66, 66};
    for (int column = 0; column < 4; ++column)
        ui->tableView->setColumnWidth(column, widths[column]);
    ui->tableView->verticalHeader()->setDefaultSectionSize(100);
    ui->tableView->verticalHeader()->hide();
    // One row per slot. Row 0 shows ID 1, so slot i is always labelled i + 1.
    commandModel->setRowCount(COMMAND_SLOT_COUNT);
    editPictureDelegate = new PictureDelegate(QStringLiteral(":/new/image/edit.png"));
    deletePictureDelegate = new PictureDelegate(QStringLiteral(":/new/image/delete.png"));
    // Given the window as parent, so the last pair is deleted along with it.
    editPictureDelegate->setParent(this);
    deletePictureDelegate->setParent(this);
    ui->tableView->setItemDelegateForColumn(2, editPictureDelegate);
    ui->tableView->setItemDelegateForColumn(3, deletePictureDelegate);
    ui->tableView->setItemDelegateForColumn(0, emptyDelegate);
    ui->tableView->setItemDelegateForColumn(1, emptyDelegate);
    for (int row = 0; row < COMMAND_SLOT_COUNT; ++row) {
        const QModelIndex id = commandModel->index(row, 0);
        commandModel->setData(id, row + 1, Qt::EditRole);
        commandModel->setData(id, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
    commandList = CommandSlotList::emptySlots();

    // The view holds the new ones now: what they replace is no longer used.
    delete oldModel;
    delete oldEdit;
    delete oldDelete;
}

// Fills the sentence column for as many slots as both the list and the model hold. A slot whose
// trigger code is TRIGGER_NONE gets an empty cell. The status reads "Success" even for an empty
// list.
void zelkTool::configCommandTableview(const QVariantList &list)
{
    const CommandComboLists lists = commandComboLists(ui);
    for (int i = 0; i < list.size() && commandModel && i < commandModel->rowCount(); ++i) {
        const QVariantMap command = list.at(i).toMap();
        const QVariantMap trigger = command.value(QStringLiteral("if_cbx")).toMap();
        const int code = trigger.value(QStringLiteral("index")).toInt();
        const QModelIndex cell = commandModel->index(i, 1);
        if (code == TRIGGER_NONE) {
            commandModel->setData(cell, QString(), Qt::EditRole);
            continue;
        }
        qDebug() << "configCommandTableview" << code << trigger.value(QStringLiteral("inputContinueUnit")).toString()
                 << CommandText::wholeNumberText(trigger.value(QStringLiteral("continueForSec")));
        const QString text = CommandText::tableCommandText(command, lists);
        // This switches the editor's second and third action pages for every command whose action
        // there is at index 0. It is not limited to the slot shown in the current row.
        if (command.value(QStringLiteral("then2_cbx")).toMap().value(QStringLiteral("index")).toInt() == 0)
            ui->then2_stackedWidget->setCurrentIndex(0);
        if (command.value(QStringLiteral("then3_cbx")).toMap().value(QStringLiteral("index")).toInt() == 0)
            ui->then3_stackedWidget->setCurrentIndex(0);
        commandModel->setData(cell, CommandText::tableCellText(text), Qt::EditRole);
    }
    showActionStatus(QStringLiteral("Success"));
}

// Stores, under the slot, each unit combo's list position and each row's action code, in the file
// at configPath.
void zelkTool::saveCommandUnits(int slot)
{
    CommandSlotList::UnitChoice choice;
    choice.inputContinue = ui->continueTime_cbx->currentIndex();
    choice.locktime = ui->setLockoutTime_cbx->currentIndex();
    choice.inputContinueAnalog = ui->continueTimeAnalog_cbx->currentIndex();
    choice.locktimeAnalog = ui->setLockoutTimeAnalog_cbx->currentIndex();
    // The channel trigger's units too, so that a read shows its durations in them again.
    choice.inputContinueModbus = ui->continueTimeMudbus_cbx->currentIndex();
    choice.locktimeModbus = ui->setLockoutTimeMudbus_cbx->currentIndex();
    const QComboBox *const actions[] = {ui->then1_cbx, ui->then2_cbx, ui->then3_cbx};
    const QComboBox *const delays[] = {ui->delayTimeSec1_cbx, ui->delayTimeSec2_cbx, ui->delayTimeSec3_cbx};
    const QComboBox *const durations[] = {ui->durationSec1_cbx, ui->durationSec2_cbx, ui->durationSec3_cbx};
    for (int row = 0; row < 3; ++row) {
        choice.actionCodes[row] = actions[row]->currentData(Qt::UserRole).toInt();
        choice.delayUnits[row] = delays[row]->currentIndex();
        choice.durationUnits[row] = durations[row]->currentIndex();
    }
    CommandSlotList::writeUnits(configPath, slot, CommandSlotList::unitKeys(choice));
}

void zelkTool::on_readFromDevice_btn_clicked()
{
    onWaitingVisible(true);
    // The read carries an empty list. onRecvDeviceCommand hides the overlay once the commands come
    // back.
    emit accessDevice(ACCESS_READ_COMMANDS, QVariantList());
}

void zelkTool::onRecvDeviceCommand(QVariantList dev_device_info)
{
    // Units remembered in configPath are merged into the read commands first, so that the table
    // shows the durations in the units chosen at save time.
    const QVariantList read = CommandSlotList::withRememberedUnits(dev_device_info, configPath);
    configCommandTableview(read);
    // The table is filled from the read before commandList takes over the slots it covers.
    CommandSlotList::replaceCovered(commandList, read);
    onWaitingVisible(false);
}

void zelkTool::on_saveToDevice_btn_clicked()
{
    onWaitingVisible(true);
    // The list is completed in place, so commandList itself keeps the additions made for the
    // write.
    CommandSlotList::completeForDeviceWrite(commandList);
    emit accessDevice(ACCESS_WRITE_COMMANDS, commandList);
}
