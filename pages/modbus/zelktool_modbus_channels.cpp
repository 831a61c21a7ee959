// The Modbus channel page: its rows bound to the channel row model, the table read, the fetch
// of one value, the render of both answers and the save of the whole table.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "Message.h"
#include "ChannelRowBinding.h"
#include "NamedWidgets.h"
#include "StyleSheet.h"
#include "channels/ChannelFaults.h"
#include "DeviceLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTimer>
#include <QToolButton>

namespace {

using RowWiring::relink;
using RowWiring::rowOf;

// Restored on every row field before each Save's checks, so marks from an earlier Save go away.
// Disabled fields keep the grey background.
const char rowFieldStyle[] = "QLineEdit\n{\n    border: 1px solid #a1a1a1;font-size:13px;font-family:'Arial'\n}\n"
                             "QLineEdit:!enabled {\n\tbackground: rgb(240, 240, 240);\n}\n"
                             "QLineEdit:hover\n{\n        border: 1px solid rgb(58, 65, 70);\n}\n"
                             "QLineEdit:focus\n{\n        border: 1px solid rgb(94, 154, 234);\n}";
const char pageFieldStyle[] = "background-color: rgb(255, 255, 255);font-size:13px;font-family:'Arial'";
}

// Most of the table's fields are empty already: clearing one anyway still costs its line
// control a round of edits, and a connect clears 160 of them.
static void clearIfFilled(QLineEdit *edit)
{
    // Skips clear() when the field is already empty, so nothing is edited for it.
    if (!edit->text().isEmpty())
        edit->clear();
}

// A page field's value: a decimal integer, anything else counts as 0.
static int numberOf(const QString &text)
{
    // A field that does not convert to an integer counts as 0, so the Save tests for empty text
    // separately.
    return text.toInt();
}

void zelkTool::setupChannelTables()
{
    // Created once and parented to the window, then shared by every row. The number validator
    // accepts only digits and '+'.
    channelNameValidator = new QRegExpValidator(QRegExp(QStringLiteral("^[0-9a-zA-Z一-龥-_, ]+$")), this);
    channelNumberValidator = new QRegExpValidator(QRegExp(QStringLiteral("^[0-9+]+$")), this);
    // Rows are released before their lists are cleared, so no signal still points at a stale row.
    registerPageReset([this] {
        releaseModbusChannelRows();
        modbusChannelList.clear();
        releaseZ9ChannelRows();
        z9ChannelData.clear();
        // Nothing of the last device's table stays on screen or in the command editor.
        ui->mudbusChannelStatus_cbx->clear();
        for (QLineEdit *edit : {ui->executionInterval_lineedit, ui->maxRespTime_lineedit, ui->maxRetryTimes_lineedit})
            edit->clear();
        const NamedWidgets form(ui->centralWidget);
        // Modbus row 1 carries no number in any of these five names.
        for (int n = 1; n <= 16; ++n) {
            const QString s = n == 1 ? QString() : QString::number(n);
            for (const QString &name : {QStringLiteral("modbusChannelName%1_lineedit"), QStringLiteral("modbusChannelSlaveID%1_lineedit"),
                                        QStringLiteral("modbusChannelAddr%1_lineedt"), QStringLiteral("modbusChannelDp%1_lineedit"),
                                        QStringLiteral("modbusChannelCurVal%1_lineedit")})
                clearIfFilled(form.find<QLineEdit>(name.arg(s)));
        }
        for (int n = 1; n <= 20; ++n) {
            const QString s = QString::number(n);
            const QString value = n == 1 ? QString() : s;
            // For the z9 rows, the name, slave and address edits carry the number even for row 1.
            // Only the current-value edit of row 1 has no number.
            for (const QString &name : {QStringLiteral("z9ChannelName%1_lineedit").arg(s),
                                        QStringLiteral("z9ChannelSlaveID%1_lineedit").arg(s),
                                        QStringLiteral("z9ChannelAddr%1_lineedt").arg(s),
                                        QStringLiteral("z9ChannelCurVal%1_lineedit").arg(value)})
                clearIfFilled(form.find<QLineEdit>(name));
        }
    });
}

// The type codes belong to the form: every device starts from them.
void zelkTool::attachChannelTypeData()
{
    // Sets type codes on every matching combo in the form, including rows beyond the current
    // device's count.
    for (QComboBox *type : ui->centralWidget->findChildren<QComboBox *>()) {
        const QString name = type->objectName();
        if (name.startsWith(QLatin1String("modbusChannelType")) || name.startsWith(QLatin1String("z9ChannelType")))
            ChannelRowBinding::setTypeCodes(type);
    }
}

// Undoes the rows' wiring and forgets the row lists, the model and the animations.
void zelkTool::releaseModbusChannelRows()
{
    // Disconnects first, because wireModbusChannelRow looks up its widgets by index in the lists
    // cleared below. The animation groups are deleted here.
    for (int i = 0; i < modbusChannelFrames.size(); ++i)
        wireModbusChannelRow(i, false);
    qDeleteAll(modbusChannelFetchAnimations);
    modbusChannelFetchAnimations.clear();
    modbusChannelFrames.clear();
    modbusChannelAddBtns.clear();
    modbusChannelDelBtns.clear();
    modbusChannelIdCbxs.clear();
    modbusChannelNameEdits.clear();
    modbusChannelSlaveIdEdits.clear();
    modbusChannelAddrEdits.clear();
    modbusChannelQuantityEdits.clear();
    modbusChannelTypeCbxs.clear();
    modbusChannelSignCbs.clear();
    modbusChannelDpEdits.clear();
    modbusChannelValueEdits.clear();
    modbusChannelFetchFlagBtns.clear();
    modbusChannelFetchBtns.clear();
    modbusChannelRows.clear();
}

// With make true the handlers are connected, with false disconnected. The type combo feeds both
// the type-rule handler and the collection.
void zelkTool::wireModbusChannelRow(int i, bool make)
{
    using Combo = QComboBox;
    relink(make, modbusChannelTypeCbxs.at(i), QOverload<int>::of(&Combo::currentIndexChanged), this,
           &zelkTool::onModbusChannelTypeCbxChange);
    relink(make, modbusChannelAddBtns.at(i), &QToolButton::clicked, this, &zelkTool::onModbusChannelAddBtnClicked);
    relink(make, modbusChannelDelBtns.at(i), &QToolButton::clicked, this, &zelkTool::onModBusChannelDelBtnClicked);
    relink(make, modbusChannelFetchBtns.at(i), &QPushButton::clicked, this, &zelkTool::onModbusChannelFetchClicked);
    // The collection triggers.
    relink(make, modbusChannelIdCbxs.at(i), QOverload<int>::of(&Combo::currentIndexChanged), this,
           &zelkTool::modbusChannelGetData);
    for (QLineEdit *edit : {modbusChannelNameEdits.at(i), modbusChannelSlaveIdEdits.at(i),
                            modbusChannelAddrEdits.at(i), modbusChannelQuantityEdits.at(i)})
        relink(make, edit, &QLineEdit::textChanged, this, &zelkTool::modbusChannelGetData);
    relink(make, modbusChannelTypeCbxs.at(i), QOverload<int>::of(&Combo::currentIndexChanged), this,
           &zelkTool::modbusChannelGetData);
    relink(make, modbusChannelSignCbs.at(i), &QCheckBox::clicked, this, &zelkTool::modbusChannelGetData);
    relink(make, modbusChannelDpEdits.at(i), &QLineEdit::textChanged, this, &zelkTool::modbusChannelGetData);
}

void zelkTool::modbusChannelInit()
{
    qDebug() << "modbusChannelInit" << modbusChannelFrames.size() << device.channelMudbusNum;
    releaseModbusChannelRows();
    // How many rows this device uses. Rows above that are hidden and disabled in the loop below.
    const int rows = ChannelRowModel::rowCountFor(ChannelRowModel::Modbus, device.channelMudbusNum);
    // Row 1 keeps whether it holds a channel; the rows behind it are freed below.
    const bool firstInUse = !ui->mudbusbusChannelData1_widget->isHidden();
    modbusChannelRows.reset(device.channelMudbusNum);
    modbusChannelRows.setInUse(firstInUse ? 1 : 0);
    const NamedWidgets form(ui->centralWidget);
    for (int n = 1; n <= 16; ++n) {
        // Row 1 carries no number in the names of most of its widgets.
        const QString s = n == 1 ? QString() : QString::number(n);
        QFrame *frame = form.find<QFrame>(QStringLiteral("modbusChannel%1_frame").arg(n));
        // Through pageLayout, so the hidden and disabled state is recorded, not only applied.
        if (n > rows) {
            // Rows beyond the device's count take part in nothing (until another device).
            pageLayout().hide(frame);
            pageLayout().setEnabled(frame, false);
            continue;
        }
        modbusChannelFrames.append(frame);
        modbusChannelAddBtns.append(form.find<QToolButton>(QStringLiteral("modbusChannelAdd%1_btn").arg(n)));
        modbusChannelDelBtns.append(form.find<QToolButton>(QStringLiteral("modbusChannelDel%1_btn").arg(n)));
        modbusChannelIdCbxs.append(form.find<QComboBox>(QStringLiteral("modbusChannelId%1_cbx").arg(s)));
        modbusChannelNameEdits.append(form.find<QLineEdit>(QStringLiteral("modbusChannelName%1_lineedit").arg(s)));
        modbusChannelSlaveIdEdits.append(
            form.find<QLineEdit>(QStringLiteral("modbusChannelSlaveID%1_lineedit").arg(s)));
        modbusChannelAddrEdits.append(form.find<QLineEdit>(QStringLiteral("modbusChannelAddr%1_lineedt").arg(s)));
        modbusChannelQuantityEdits.append(
            form.find<QLineEdit>(QStringLiteral("modbusChannelNum%1_lineedit").arg(s)));
        modbusChannelTypeCbxs.append(form.find<QComboBox>(QStringLiteral("modbusChannelType%1_cbx").arg(s)));
        modbusChannelSignCbs.append(form.find<QCheckBox>(QStringLiteral("modbusChannelSign%1_cb").arg(s)));
        modbusChannelDpEdits.append(form.find<QLineEdit>(QStringLiteral("modbusChannelDp%1_lineedit").arg(s)));
        modbusChannelValueEdits.append(
            form.find<QLineEdit>(QStringLiteral("modbusChannelCurVal%1_lineedit").arg(s)));
        modbusChannelFetchFlagBtns.append(
            form.find<QToolButton>(QStringLiteral("modbusChannelFetchFlag%1_btn").arg(n)));
        modbusChannelFetchBtns.append(form.find<QPushButton>(QStringLiteral("modbusChannelFetch%1_btn").arg(n)));
        // The Del button's object name identifies the row; onModBusChannelDelBtnClicked passes the
        // same name to remove().
        modbusChannelRows.row(n - 1).frameId = modbusChannelDelBtns.last()->objectName();
    }
    qDebug() << "modbusChannelInit" << device.channelMudbusNum;
    // The rows' lists and states as the form builds them come back with the next device.
    for (int i = 0; i < modbusChannelFrames.size(); ++i) {
        pageLayout().noteCombo(modbusChannelIdCbxs.at(i));
        pageLayout().noteCombo(modbusChannelTypeCbxs.at(i));
        // Records each field's own enabled state, read from WA_ForceDisabled, so the next device
        // starts from the same state.
        for (QWidget *field : std::initializer_list<QWidget *>{modbusChannelSignCbs.at(i), modbusChannelDpEdits.at(i),
                                                                modbusChannelQuantityEdits.at(i)})
            pageLayout().setEnabled(field, !field->testAttribute(Qt::WA_ForceDisabled));
    }
    // Noted, so that the next device starts from the form's rows again.
    for (int i = 1; i < modbusChannelFrames.size(); ++i) {
        pageLayout().hide(modbusChannelFrames.at(i));
        pageLayout().setEnabled(modbusChannelFrames.at(i), false);
    }
    QWidget *firstFields = ui->mudbusbusChannelData1_widget;
    pageLayout().setVisible(firstFields, !firstFields->isHidden());
    pageLayout().setEnabled(firstFields, !firstFields->testAttribute(Qt::WA_ForceDisabled));

    for (int i = 0; i < modbusChannelFrames.size(); ++i) {
        ChannelRowBinding::prepareTypeCombo(modbusChannelTypeCbxs.at(i));

        // Parented to the window, but also deleted by releaseModbusChannelRows on the next init.
        auto *group = new QParallelAnimationGroup(this);
        ChannelRowBinding::buildFetchMark(modbusChannelFetchFlagBtns.at(i), group);
        modbusChannelFetchAnimations.append(group);

        wireModbusChannelRow(i, true);
        modbusChannelNameEdits.at(i)->setValidator(channelNameValidator);
        for (QLineEdit *edit : {modbusChannelSlaveIdEdits.at(i), modbusChannelAddrEdits.at(i),
                                modbusChannelQuantityEdits.at(i), modbusChannelDpEdits.at(i)})
            edit->setValidator(channelNumberValidator);
    }
}

// The Modbus rows carry decimal places; row 1's frame holds the Add button and stays shown.
ChannelRowBinding zelkTool::modbusChannelBinding() const
{
    return ChannelRowBinding({modbusChannelFrames, modbusChannelIdCbxs, modbusChannelNameEdits,
                              modbusChannelSlaveIdEdits, modbusChannelAddrEdits, modbusChannelQuantityEdits,
                              modbusChannelTypeCbxs, modbusChannelSignCbs, &modbusChannelDpEdits,
                              modbusChannelValueEdits},
                             ui->mudbusbusChannelData1_widget, ChannelRowBinding::FirstFrameShown);
}

// Every row edit lands here. The held flag stops re-entry through the quantity setText below and
// through the fill's own writes.
void zelkTool::modbusChannelGetData()
{
    // Never inside itself, nor while the fill writes the rows.
    if (modbusChannelTriggersHeld)
        return;
    QMutexLocker locker(&modbusChannelListMutex);
    modbusChannelTriggersHeld = true;
    const int typeRow = rowOf(modbusChannelTypeCbxs, sender());
    // Only for product names containing "2383": a type with a fixed quantity forces the quantity
    // to 1 and disables it; any other type enables it again.
    if (typeRow >= 0 && deviceInfo.productName.contains(QLatin1String("2383"))) {
        QLineEdit *quantity = modbusChannelQuantityEdits.at(typeRow);
        if (ChannelRowModel::quantityFixed(modbusChannelTypeCbxs.at(typeRow)->currentData().toInt())) {
            quantity->setEnabled(false);
            quantity->setText(QStringLiteral("1"));
        } else {
            quantity->setEnabled(true);
        }
    }
    // The rows' current contents replace the channel list.
    modbusChannelList = modbusChannelBinding().collect(modbusChannelRows);
    modbusChannelTriggersHeld = false;
    qDebug() << "modbusChannelGetData" << modbusChannelList.size();
}

void zelkTool::fillModbusChannelRows()
{
    // Triggers are held during the fill, so the list is collected once afterwards rather than once
    // per written field.
    modbusChannelTriggersHeld = true;
    // Free rows keep their quantity and value texts.
    modbusChannelBinding().fillRows(modbusChannelRows);
    modbusChannelTriggersHeld = false;
    modbusChannelGetData();
}

void zelkTool::modbusChannelAddDelChange()
{
    if (modbusChannelFrames.isEmpty())
        return;
    // At least one row shows buttons. With 0 in use, row 1 still shows Add and Del. With 3 in use,
    // Add appears on index 2 and Del on indexes 0 to 2.
    const int shown = qMax(1, modbusChannelRows.inUse());
    for (int i = 0; i < modbusChannelFrames.size(); ++i) {
        modbusChannelAddBtns.at(i)->setVisible(i == shown - 1);
        modbusChannelDelBtns.at(i)->setVisible(i < shown);
    }
    // The frame with the Save button follows the last row.
    ui->verticalLayout_5->activate();
    QWidget *content = ui->mudbusChannel_scrollAreaWidget;
    const int bottom = ui->frame_20->mapTo(content, QPoint(0, ui->frame_20->height())).y();
    content->setGeometry(content->x(), content->y(), content->width(), bottom);
}

void zelkTool::onModbusChannelTypeCbxChange()
{
    // Only a row's own type combo is handled; any other sender gives -1 and is ignored.
    const int i = rowOf(modbusChannelTypeCbxs, sender());
    if (i < 0)
        return;
    const ChannelRowModel::TypeRule rule = ChannelRowModel::typeRule(
        ChannelRowModel::Modbus, modbusChannelTypeCbxs.at(i)->currentData().toInt());
    ChannelRowBinding::applyTypeRule(rule, modbusChannelSignCbs.at(i), modbusChannelDpEdits.at(i));
}

void zelkTool::onModbusChannelAddBtnClicked()
{
    // The model grows first, then visibility, buttons, collection and fill follow it in that
    // order.
    modbusChannelRows.add();
    modbusChannelBinding().applyRowStates(modbusChannelRows);
    modbusChannelAddDelChange();
    modbusChannelGetData();
    fillModbusChannelRows();
}

void zelkTool::onModBusChannelDelBtnClicked()
{
    // The sender's name is taken before the modal dialog runs; only an exec() result of 1 goes on
    // to delete.
    const QString pressed = sender() ? sender()->objectName() : QString();
    Message *ask = new Message(this, tr("Attention"), tr("Do you want to delete this channel?"), MESSAGE_TYPE_NOTICE,
                               MESSAGE_BUTTONS_OK_CANCEL, false);
    if (ask->exec() != 1)
        return;
    modbusChannelRows.remove(pressed);
    // Taken from the model rather than collected, because the widgets still show the old rows
    // until the fill below.
    modbusChannelList = modbusChannelRows.entries();
    modbusChannelBinding().applyRowStates(modbusChannelRows);
    modbusChannelAddDelChange();
    fillModbusChannelRows();
}

void zelkTool::onModbusChannelFetchClicked()
{
    const int i = rowOf(modbusChannelFetchBtns, sender());
    if (i < 0)
        return;
    QVariantMap values;
    // readType 2 with a 1-based index; onRecvMudbusChannelStatus checks both when the reply comes
    // back.
    values.insert(QStringLiteral("readType"), 2);
    values.insert(QStringLiteral("index"), i + 1);
    values.insert(QStringLiteral("name"), modbusChannelIdCbxs.at(i)->currentText());
    emit accessDevice(ACCESS_FETCH_MODBUS_CHANNEL, QVariantList{values});
}

void zelkTool::on_channel_btn_clicked()
{
    ui->upTo8Channels_label_3->setText(tr("Up to %1 channels").arg(device.channelMudbusNum));
    // A Du4-series device in cloud mode gets only a notice; the page is neither built nor shown.
    if (device.statusAppMode == APP_MODE_CLOUD && device.isDu4Series) {
        Message *notice = new Message(this, tr("Attention"),
                                      tr("You have enabled Cloud Mode, now you can only configure your device on IoT Cloud."),
                                      MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
        notice->show();
        return;
    }
    // Timers stop before the rows are rebuilt. The read request asks for the wait page to close
    // once the table arrives.
    refreshTimer->stop();
    dtuExitTimer->stop();
    modbusChannelInit();
    ui->stackedWidget->setCurrentIndex(5);
    markSideMenuEntry(ui->channel_frame);
    onWaitingVisible(true);
    modbusChannelGetData();
    QVariantMap values;
    values.insert(QStringLiteral("closeWaitPage"), true);
    values.insert(QStringLiteral("channelMudbusNum"), device.channelMudbusNum);
    emit accessDevice(ACCESS_READ_MODBUS_CHANNELS, QVariantList{values});
}

// The command editor's channel triggers, one per row in use: "name(id)" with the id as data.
void zelkTool::rebuildMudbusChannelTriggers(bool noteNames)
{
    ui->mudbusChannelStatus_cbx->clear();
    QString names;
    // Bounded by both the in-use count and the row count, so a model count above the built rows
    // reads no widget outside the lists.
    for (int i = 0; i < modbusChannelRows.inUse() && i < modbusChannelFrames.size(); ++i) {
        const QString id = modbusChannelIdCbxs.at(i)->currentText();
        const QString name = modbusChannelNameEdits.at(i)->text();
        const QString entry = QStringLiteral("%1(%2)").arg(name, id);
        if (noteNames)
            qDebug() << "onRecvMudbusChannelStatus" << entry;
        ui->mudbusChannelStatus_cbx->addItem(entry, id);
        names += name + QLatin1Char(',');
    }
    // Drops the trailing comma. The labels change only for a device read, and never to an empty
    // text.
    names.chop(1);
    if (noteNames && !names.isEmpty()) {
        ui->channelNameStatus_label->setText(names);
        ui->channelNameStatus_label_2->setText(names);
    }
}

void zelkTool::onRecvMudbusChannelStatus(GET_CHANNEL_MUDBUS gdi)
{
    // A reply marked 9999 answers one fetch. A wrong readType or an index outside the built rows
    // is ignored.
    if (gdi.replyMarker == 9999) {
        const int i = gdi.index - 1;
        if (gdi.readType != 2 || i < 0 || i >= modbusChannelFrames.size())
            return;
        if (gdi.fetchOk) {
            QComboBox *type = modbusChannelTypeCbxs.at(i);
            // findData gives -1 for an unknown type code, which leaves the combo with no
            // selection.
            type->setCurrentIndex(type->findData(gdi.type.toInt()));
            modbusChannelSignCbs.at(i)->setChecked(gdi.sign.toInt() != 0);
            modbusChannelValueEdits.at(i)->setText(gdi.value);
            modbusChannelQuantityEdits.at(i)->setText(gdi.quantity);
            modbusChannelDpEdits.at(i)->setText(gdi.decimalPlace);
        } else {
            modbusChannelValueEdits.at(i)->clear();
        }
        // The flag's enabled state shows whether the fetch succeeded. The animation restarts
        // unless it is already running.
        modbusChannelFetchFlagBtns.at(i)->setEnabled(gdi.fetchOk != 0);
        QParallelAnimationGroup *mark = modbusChannelFetchAnimations.at(i);
        if (mark->state() != QAbstractAnimation::Running)
            mark->start();
        return;
    }

    // A full table read: the page fields, the model and the list are all replaced.
    ui->executionInterval_lineedit->setText(QString::number(gdi.executionInterval));
    ui->maxRespTime_lineedit->setText(QString::number(gdi.maxRespTime));
    ui->maxRetryTimes_lineedit->setText(QString::number(gdi.maxRetryTime));
    modbusChannelList = gdi.channelData;
    modbusChannelRows.setEntries(gdi.channelData);
    // With no channels the rows are filled with triggers held and nothing is collected again; the
    // list is already the empty reply.
    if (gdi.channelData.isEmpty()) {
        modbusChannelRows.setInUse(0);
        modbusChannelBinding().applyRowStates(modbusChannelRows);
        modbusChannelAddDelChange();
        modbusChannelTriggersHeld = true;
        modbusChannelBinding().fillRows(modbusChannelRows);
        modbusChannelTriggersHeld = false;
        // A device without channels offers no other device's channels as triggers.
        ui->mudbusChannelStatus_cbx->clear();
        ui->channelNameStatus_label->clear();
        ui->channelNameStatus_label_2->clear();
        closePendingWait();
        return;
    }
    // Every read channel is in use, so the row count follows the reply's length.
    modbusChannelRows.setInUse(gdi.channelData.size());
    modbusChannelBinding().applyRowStates(modbusChannelRows);
    modbusChannelAddDelChange();
    fillModbusChannelRows();
    rebuildMudbusChannelTriggers(true);
    showActionStatus(QStringLiteral("Success"));
    closePendingWait();
}

void zelkTool::on_modbusChannelSave_btn_clicked()
{
    // Styles are reset first, so only this Save's faults stay marked.
    for (int i = 0; i < modbusChannelFrames.size(); ++i) {
        setStyleSheetIfChanged(modbusChannelIdCbxs.at(i), QLatin1String(rowFieldStyle));
        for (QLineEdit *edit : {modbusChannelNameEdits.at(i), modbusChannelSlaveIdEdits.at(i),
                                modbusChannelAddrEdits.at(i), modbusChannelQuantityEdits.at(i),
                                modbusChannelDpEdits.at(i)})
            setStyleSheetIfChanged(edit, QLatin1String(rowFieldStyle));
    }
    for (QLineEdit *edit : {ui->executionInterval_lineedit, ui->maxRespTime_lineedit, ui->maxRetryTimes_lineedit})
        setStyleSheetIfChanged(edit, QLatin1String(pageFieldStyle));

    auto notice = [this](const QString &text) {
        Message *message = new Message(this, tr("Attention"), text, MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
        message->show();
    };
    struct Bound
    {
        QLineEdit *edit;
        int low;
        int high;
        const char *message;
    };
    const Bound page[] = {{ui->executionInterval_lineedit, 0, 600, QT_TR_NOOP("Valid Range：0-600.")},
                          {ui->maxRespTime_lineedit, 10, 1000, QT_TR_NOOP("Valid Range：10-1000.")},
                          {ui->maxRetryTimes_lineedit, 0, 5, QT_TR_NOOP("Valid Range：0-5.")}};
    // Page fields stop at the first failure. A blank field counts as 0, which passes the execution
    // interval and retry bounds but fails the response time's 10-1000.
    for (const Bound &b : page) {
        const int v = numberOf(b.edit->text());
        if (v < b.low || v > b.high) {
            b.edit->setStyleSheet(QLatin1String(ChannelFaults::faultStyle));
            notice(tr(b.message));
            return;
        }
    }

    // Row checks go on past a failure: each faulty field is marked, and only the last message is
    // shown.
    QString lastFault;
    auto fault = [&lastFault](QWidget *field, const QString &message) {
        field->setStyleSheet(QLatin1String(ChannelFaults::faultStyle));
        lastFault = message;
    };
    for (int i = 0; i < modbusChannelRows.inUse() && i < modbusChannelFrames.size(); ++i) {
        QComboBox *id = modbusChannelIdCbxs.at(i);
        if (!id->isHidden() && id->currentText().isEmpty())
            fault(id, tr("Valid Range：1-%1.").arg(device.channelMudbusNum));
        QLineEdit *name = modbusChannelNameEdits.at(i);
        // Empty names are reported as well as names that ChannelRowModel::nameFitsDevice rejects.
        if (!name->isHidden() && (name->text().isEmpty() || !ChannelRowModel::nameFitsDevice(ChannelRowModel::Modbus, name->text())))
            fault(name, tr(ChannelFaults::nameMessage));
        QLineEdit *slave = modbusChannelSlaveIdEdits.at(i);
        if (!slave->isHidden() && (slave->text().isEmpty() || numberOf(slave->text()) > 255))
            fault(slave, tr("Valid Range：0-255."));
        QLineEdit *addr = modbusChannelAddrEdits.at(i);
        if (!addr->isHidden() && (addr->text().isEmpty() || numberOf(addr->text()) > 65534))
            fault(addr, tr("Valid Range：0-65534."));
        QLineEdit *quantity = modbusChannelQuantityEdits.at(i);
        const int q = numberOf(quantity->text());
        // Quantity must be 1 to 9, so blank and 0 both fail.
        if (!quantity->isHidden() && (quantity->text().isEmpty() || q < 1 || q > 9))
            fault(quantity, tr("Valid Range：1-9."));
        QLineEdit *places = modbusChannelDpEdits.at(i);
        // Decimal places are checked only while enabled, since the type rule can disable them.
        if (!places->isHidden() && places->isEnabled() && (places->text().isEmpty() || numberOf(places->text()) > 5))
            fault(places, tr("Valid Range：0-5."));
    }
    if (!lastFault.isEmpty()) {
        notice(lastFault);
        return;
    }

    // Collected again before sending, so the data written is what the rows show now. The triggers
    // are rebuilt without touching the labels.
    modbusChannelGetData();
    QVariantMap values;
    values.insert(QStringLiteral("channelMudbusNum"), device.channelMudbusNum);
    values.insert(QStringLiteral("executionInterval"), ui->executionInterval_lineedit->text().trimmed());
    values.insert(QStringLiteral("maxRespTime"), ui->maxRespTime_lineedit->text().trimmed());
    values.insert(QStringLiteral("maxRetryTime"), ui->maxRetryTimes_lineedit->text().trimmed());
    values.insert(QStringLiteral("channelData"), modbusChannelList);
    rebuildMudbusChannelTriggers(false);
    onWaitingVisible(true);
    emit accessDevice(ACCESS_WRITE_MODBUS_CHANNELS, QVariantList{values});
}
