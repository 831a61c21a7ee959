// The Z9 channel table of the Serial tab: its rows bound to the channel row model, the check
// marks of the page, and the fetch of one row's or every row's current value.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "ChannelRowBinding.h"
#include "NamedWidgets.h"
#include "channels/ChannelFaults.h"
#include "DeviceLayout.h"
#include "StyleSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMutexLocker>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QRegExpValidator>
#include <QToolButton>

namespace {

using RowWiring::relink;
using RowWiring::rowOf;

// The normal edit style, put back on a row's edits before a single-row fetch is checked, which
// removes the fault style a previous notice set.
const char z9NormalStyle[] = "QLineEdit\n{\n    background-color: rgb(255, 255, 255);border: 1px solid #a1a1a1;"
                             "font-size:13px;font-family:'Arial'\n}\n"
                             "QLineEdit:hover\n{\n        border: 1px solid rgb(58, 65, 70);\n}\n"
                             "QLineEdit:focus\n{\n        border: 1px solid rgb(94, 154, 234);\n}";
}

// make true connects the row's signals, false disconnects them. releaseZ9ChannelRows undoes
// exactly the set made here because both directions use this one list. The type combo is linked
// twice: once to its type rule, once to the data collection.
void zelkTool::wireZ9ChannelRow(int i, bool make)
{
    using Combo = QComboBox;
    relink(make, z9ChannelTypeCbxs.at(i), QOverload<int>::of(&Combo::currentIndexChanged), this,
           &zelkTool::onZ9ChannelTypeCbxChange);
    // The serial-enable box drives each row frame's enabled state directly, with no slot of this
    // class in between.
    relink(make, ui->z9SerialEnable_cb, &QCheckBox::clicked, static_cast<QWidget *>(z9ChannelFrames.at(i)),
           &QWidget::setEnabled);
    relink(make, z9ChannelAddBtns.at(i), &QToolButton::clicked, this, &zelkTool::onZ9ChannelAddBtnClicked);
    relink(make, z9ChannelDelBtns.at(i), &QToolButton::clicked, this, &zelkTool::onZ9ChannelDelBtnClicked);
    relink(make, z9ChannelFetchButtons.at(i), &QPushButton::clicked, this, &zelkTool::onZ9ChannelFetchClicked);
    relink(make, z9ChannelIdCbxs.at(i), QOverload<int>::of(&Combo::currentIndexChanged), this,
           &zelkTool::onZ9ChannelGetData);
    for (QLineEdit *edit : {z9ChannelNameEdits.at(i), z9ChannelSlaveIdEdits.at(i), z9ChannelAddrEdits.at(i),
                            z9ChannelQuantityEdits.at(i)})
        relink(make, edit, &QLineEdit::textChanged, this, &zelkTool::onZ9ChannelGetData);
    relink(make, z9ChannelTypeCbxs.at(i), QOverload<int>::of(&Combo::currentIndexChanged), this,
           &zelkTool::onZ9ChannelGetData);
    relink(make, z9ChannelSignCbs.at(i), &QCheckBox::clicked, this, &zelkTool::onZ9ChannelGetData);
}

// Undoes the rows' wiring and forgets the row lists, the model and the check marks.
void zelkTool::releaseZ9ChannelRows()
{
    // The wiring is undone while the lists still hold the widgets, since wireZ9ChannelRow reads
    // them by index.
    for (int i = 0; i < z9ChannelFrames.size(); ++i)
        wireZ9ChannelRow(i, false);
    // Only the animation groups are deleted; the widgets belong to the form and are merely
    // forgotten.
    qDeleteAll(z9ChannelCheckAnimations);
    z9ChannelCheckAnimations.clear();
    z9ChannelFrames.clear();
    z9ChannelIdCbxs.clear();
    z9ChannelNameEdits.clear();
    z9ChannelSlaveIdEdits.clear();
    z9ChannelAddrEdits.clear();
    z9ChannelQuantityEdits.clear();
    z9ChannelTypeCbxs.clear();
    z9ChannelSignCbs.clear();
    z9ChannelValueEdits.clear();
    z9ChannelCheckBtns.clear();
    z9ChannelFetchButtons.clear();
    z9ChannelDelBtns.clear();
    z9ChannelAddBtns.clear();
    z9ChannelRows.clear();
}

// Rebuilds the channel table for the current device. Every other channel function works on the
// lists filled here, and each one that needs rows returns early or does nothing while they are
// empty.
void zelkTool::z9modbusChannelInit()
{
    qDebug() << "z9modbusChannelInit" << z9ChannelFrames.size();
    releaseZ9ChannelRows();
    const int rows = ChannelRowModel::rowCountFor(ChannelRowModel::Z9, device.channelMudbusNum);
    // Read before any frame is hidden below, so the model starts from what the form showed.
    const bool firstInUse = !ui->z9ChannelData1_frame->isHidden();
    z9ChannelRows.reset(device.channelMudbusNum);
    z9ChannelRows.setInUse(firstInUse ? 1 : 0);

    const NamedWidgets form(ui->centralWidget);
    // The form holds 20 rows, found by name: n = 3 gives "z9ChannelName3_lineedit" and
    // "z9ChannelSign3_cb", while n = 1 gives "z9ChannelSign_cb" for the sign box.
    for (int n = 1; n <= 20; ++n) {
        const QString s = QString::number(n);
        // Row 1's sign box and value edit carry no number.
        const QString s1 = n == 1 ? QString() : s;
        QFrame *frame = form.find<QFrame>(QStringLiteral("z9Channel%1_frame").arg(n));
        if (n > rows) {
            // Rows beyond the device's count take part in nothing (until another device).
            pageLayout().hide(frame);
            pageLayout().setEnabled(frame, false);
            continue;
        }
        z9ChannelFrames.append(frame);
        z9ChannelIdCbxs.append(form.find<QComboBox>(QStringLiteral("z9ChannelId%1_cbx").arg(s)));
        z9ChannelNameEdits.append(form.find<QLineEdit>(QStringLiteral("z9ChannelName%1_lineedit").arg(s)));
        z9ChannelSlaveIdEdits.append(form.find<QLineEdit>(QStringLiteral("z9ChannelSlaveID%1_lineedit").arg(s)));
        z9ChannelAddrEdits.append(form.find<QLineEdit>(QStringLiteral("z9ChannelAddr%1_lineedt").arg(s)));
        z9ChannelQuantityEdits.append(form.find<QLineEdit>(QStringLiteral("z9ChannelNum%1_lineedit").arg(s)));
        z9ChannelTypeCbxs.append(form.find<QComboBox>(QStringLiteral("z9ChannelType%1_cbx").arg(s)));
        z9ChannelSignCbs.append(form.find<QCheckBox>(QStringLiteral("z9ChannelSign%1_cb").arg(s1)));
        z9ChannelValueEdits.append(form.find<QLineEdit>(QStringLiteral("z9ChannelCurVal%1_lineedit").arg(s1)));
        z9ChannelCheckBtns.append(form.find<QToolButton>(QStringLiteral("z9ChannelFetchFlag%1_btn").arg(s)));
        z9ChannelFetchButtons.append(form.find<QPushButton>(QStringLiteral("z9ChannelFetch%1_btn").arg(s)));
        z9ChannelDelBtns.append(form.find<QToolButton>(QStringLiteral("z9ChannelDel%1_btn").arg(s)));
        z9ChannelAddBtns.append(form.find<QToolButton>(QStringLiteral("z9ChannelAdd%1_btn").arg(s)));
        // The row's frame id is its delete button's object name. onZ9ChannelDelBtnClicked removes
        // rows by this name, and z9ChannelFetchMap sends it as "frameid".
        z9ChannelRows.row(n - 1).frameId = z9ChannelDelBtns.last()->objectName();
    }

    // NFC links start every fetch button in the Collect step, other links in Fetch. The channel
    // fetches later read the step back from this text.
    const QString step = isNfcLink ? tr("Collect") : tr("Fetch");
    for (QPushButton *button : {ui->z9ChannelFetchAll_btn, ui->z9AIFetch1_btn, ui->z9AIFetch2_btn,
                                ui->z9GPIOFetch1_btn, ui->z9GPIOFetch2_btn})
        button->setText(step);
    // Every fetch button starts its cycle again from here.
    z9CollectSteps.clear();
    // The collect map is refilled here for the five fixed buttons; the row fetch buttons are added
    // in the last loop.
    for (QPushButton *button : {ui->z9ChannelFetchAll_btn, ui->z9AIFetch1_btn, ui->z9AIFetch2_btn,
                                ui->z9GPIOFetch1_btn, ui->z9GPIOFetch2_btn})
        z9CollectSteps.insert(button, isNfcLink);

    // The groups of the last set-up go with it, their animations inside them.
    for (QParallelAnimationGroup **group : {&z9Gpio1CheckGroup, &z9Gpio2CheckGroup, &z9Counter1CheckGroup,
                                            &z9Counter2CheckGroup, &z9Ai1CheckGroup, &z9Ai2CheckGroup}) {
        // The previous group is deleted together with its animations and replaced by an empty one.
        // setupCheckMarkAnimations then fills the new groups, which renderZ9Action starts on
        // replies.
        delete *group;
        *group = new QParallelAnimationGroup(this);
    }
    setupCheckMarkAnimations();

    qDebug() << "z9modbusChannelInit" << z9ChannelFrames.size();
    for (int i = 0; i < z9ChannelFrames.size(); ++i) {
        pageLayout().noteCombo(z9ChannelIdCbxs.at(i));
        pageLayout().noteCombo(z9ChannelTypeCbxs.at(i));
        // A sign box is noted as enabled unless it was explicitly disabled (WA_ForceDisabled).
        pageLayout().setEnabled(z9ChannelSignCbs.at(i), !z9ChannelSignCbs.at(i)->testAttribute(Qt::WA_ForceDisabled));
    }
    // Noted, so that the next device starts from the form's rows again.
    for (int i = 1; i < z9ChannelFrames.size(); ++i) {
        pageLayout().hide(z9ChannelFrames.at(i));
        pageLayout().setEnabled(z9ChannelFrames.at(i), false);
    }
    QWidget *firstFields = ui->z9ChannelData1_frame;
    pageLayout().setVisible(firstFields, !firstFields->isHidden());
    pageLayout().setEnabled(firstFields, !firstFields->testAttribute(Qt::WA_ForceDisabled));

    // Each row's type combo is prepared before that row's wiring is made, so changes made while
    // preparing reach none of this row's slots.
    for (int i = 0; i < z9ChannelFrames.size(); ++i) {
        ChannelRowBinding::prepareTypeCombo(z9ChannelTypeCbxs.at(i));

        auto *group = new QParallelAnimationGroup(this);
        ChannelRowBinding::buildFetchMark(z9ChannelCheckBtns.at(i), group);
        z9ChannelCheckAnimations.append(group);

        z9ChannelFetchButtons.at(i)->setText(step);
        z9CollectSteps.insert(z9ChannelFetchButtons.at(i), isNfcLink);
        wireZ9ChannelRow(i, true);
        z9ChannelNameEdits.at(i)->setValidator(channelNameValidator);
        for (QLineEdit *edit : {z9ChannelSlaveIdEdits.at(i), z9ChannelAddrEdits.at(i), z9ChannelQuantityEdits.at(i)})
            edit->setValidator(channelNumberValidator);
    }
}

// Needs the six groups to exist, so it runs only after z9modbusChannelInit has created them.
void zelkTool::setupCheckMarkAnimations()
{
    const std::pair<QWidget *, QParallelAnimationGroup *> marks[] = {
        {ui->z9GPIOFetchCheck_btn, z9Gpio1CheckGroup},   {ui->z9GPIOFetchCheck2_btn, z9Gpio2CheckGroup},
        {ui->z9AiFetchCheck1_btn, z9Ai1CheckGroup},      {ui->z9AiFetchCheck2_btn, z9Ai2CheckGroup},
        {ui->z9GPIOCounterCheck_btn, z9Counter2CheckGroup}, {ui->z9GPIOCounterCheck1_btn, z9Counter1CheckGroup}};
    for (const auto &mark : marks)
        ChannelRowBinding::buildFetchMark(mark.first, mark.second);
}

// The Z9 rows carry no decimal places; row 1's frame follows the serial-enable box alone.
ChannelRowBinding zelkTool::z9ChannelBinding() const
{
    // The binding is built anew on every call from the current lists; nullptr fills the
    // decimal-place slot.
    return ChannelRowBinding({z9ChannelFrames, z9ChannelIdCbxs, z9ChannelNameEdits, z9ChannelSlaveIdEdits,
                              z9ChannelAddrEdits, z9ChannelQuantityEdits, z9ChannelTypeCbxs, z9ChannelSignCbs,
                              nullptr, z9ChannelValueEdits},
                             ui->z9ChannelData1_frame, ChannelRowBinding::FirstFrameAsIs);
}

// While z9ChannelTriggersHeld is set, a fill or clear is in progress, and the per-widget signals
// it raises are ignored. Otherwise half-filled rows would be collected. The flag is also held
// during collect, so signals it causes do not re-enter, and z9ChannelData is replaced under the
// mutex.
void zelkTool::onZ9ChannelGetData()
{
    if (z9ChannelTriggersHeld)
        return;
    QMutexLocker locker(&z9ChannelDataMutex);
    z9ChannelTriggersHeld = true;
    z9ChannelData = z9ChannelBinding().collect(z9ChannelRows);
    z9ChannelTriggersHeld = false;
    qDebug() << "onZ9ChannelGetData" << z9ChannelData.size();
}

void zelkTool::fillZ9ChannelRows()
{
    // With no rows there is nothing to fill, so only the collect runs.
    if (z9ChannelFrames.isEmpty()) {
        onZ9ChannelGetData();
        return;
    }
    z9ChannelTriggersHeld = true;
    // A page read puts its entries into the list and shows the rows that hold them; the
    // serial-enable box only enables frames, so a free row never counts here.
    int shown = ui->z9ChannelData1_frame->isHidden() ? 0 : 1;
    while (shown > 0 && shown < z9ChannelFrames.size() && !z9ChannelFrames.at(shown)->isHidden())
        ++shown;
    z9ChannelRows.setInUse(shown);
    // The entries go into the model and then into the widgets with triggers held; a single collect
    // afterwards rebuilds z9ChannelData from the filled rows.
    z9ChannelRows.setEntries(z9ChannelData);
    z9ChannelBinding().fillRows(z9ChannelRows);
    z9ChannelTriggersHeld = false;
    onZ9ChannelGetData();
}

// Every visible row gets only its delete button, and the last visible row also shows add. The
// scroll content height is the group box's offset plus 51 px per row plus 136. For example, y = 20
// with 3 rows gives 20 + 153 + 136 = 309.
void zelkTool::z9ChannelAddDelChange()
{
    if (z9ChannelFrames.isEmpty())
        return;
    // What the toolkit shows: nothing while the Serial tab is not on screen.
    int shown = 0;
    for (int i = 0; i < z9ChannelFrames.size(); ++i) {
        if (!z9ChannelFrames.at(i)->isVisible())
            continue;
        ++shown;
        z9ChannelAddBtns.at(i)->hide();
        z9ChannelDelBtns.at(i)->show();
    }
    // With no row visible, row 0 takes the add and delete buttons and the height becomes y + 136.
    const int last = shown == 0 ? 0 : shown - 1;
    z9ChannelAddBtns.at(last)->show();
    z9ChannelDelBtns.at(last)->show();
    QWidget *content = ui->z9Serial_scrollAreaWidget;
    const int y = ui->z9ChannelSet_gb->mapTo(content, QPoint(0, 0)).y();
    content->setGeometry(content->x(), content->y(), content->width(), y + 51 * shown + 136);
    qDebug() << "z9ChannelAddDelChange" << y << content->y() << shown;
}

void zelkTool::onZ9ChannelTypeCbxChange()
{
    // rowOf gives -1 when the sender is none of the type combos, and the call then does nothing.
    const int i = rowOf(z9ChannelTypeCbxs, sender());
    if (i < 0)
        return;
    const ChannelRowModel::TypeRule rule =
        ChannelRowModel::typeRule(ChannelRowModel::Z9, z9ChannelTypeCbxs.at(i)->currentData().toInt());
    // On the Z9 the type rule reaches only the sign box; there is no decimal box to pass.
    ChannelRowBinding::applyTypeRule(rule, z9ChannelSignCbs.at(i), nullptr);
}

// The add goes into the model first, and the row states are applied from it. The buttons and the
// height follow, then a collect and a refill from the collected data.
void zelkTool::onZ9ChannelAddBtnClicked()
{
    if (!z9ChannelFrames.isEmpty()) {
        z9ChannelRows.add();
        z9ChannelBinding().applyRowStates(z9ChannelRows);
    }
    z9ChannelAddDelChange();
    onZ9ChannelGetData();
    fillZ9ChannelRows();
}

void zelkTool::onZ9ChannelDelBtnClicked()
{
    const int i = rowOf(z9ChannelDelBtns, sender());
    if (i < 0)
        return;
    // The model is first given the last collected entries, so the removal works on what the rows
    // held. The row is removed by its delete button's name, and the list is rewritten from the
    // model.
    z9ChannelRows.setEntries(z9ChannelData);
    z9ChannelRows.remove(z9ChannelDelBtns.at(i)->objectName());
    z9ChannelData = z9ChannelRows.entries();
    z9ChannelBinding().applyRowStates(z9ChannelRows);
    z9ChannelAddDelChange();
    fillZ9ChannelRows();
}

// One row's fetch request as the table shows it.
QVariantMap zelkTool::z9ChannelFetchMap(int i) const
{
    // The request for one channel row. "index" is the table row that renderZ9ChannelValues matches
    // the reply back to, the fields are sent as the widgets' texts, and sign is sent as "1" or
    // "0".
    QVariantMap values;
    values.insert(QStringLiteral("readType"), 4);
    values.insert(QStringLiteral("index"), i);
    values.insert(QStringLiteral("num"), z9ChannelIdCbxs.at(i)->currentText());
    values.insert(QStringLiteral("slaveid"), z9ChannelSlaveIdEdits.at(i)->text());
    values.insert(QStringLiteral("addr"), z9ChannelAddrEdits.at(i)->text());
    values.insert(QStringLiteral("quantity"), z9ChannelQuantityEdits.at(i)->text());
    values.insert(QStringLiteral("type"), z9ChannelTypeCbxs.at(i)->currentData().toInt());
    values.insert(QStringLiteral("sign"), z9ChannelSignCbs.at(i)->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    values.insert(QStringLiteral("value"), z9ChannelValueEdits.at(i)->text());
    values.insert(QStringLiteral("frameid"), z9ChannelDelBtns.at(i)->objectName());
    return values;
}

void zelkTool::onZ9ChannelFetchClicked()
{
    // The row is found by the pressed button's object name; a missing sender matches no row and
    // the click does nothing.
    const QString pressed = sender() ? sender()->objectName() : QString();
    int i = -1;
    // The normal style goes back on the edits of each row walked, and the walk ends at the pressed
    // row.
    for (int r = 0; r < z9ChannelFrames.size(); ++r) {
        for (QLineEdit *edit : {z9ChannelNameEdits.at(r), z9ChannelSlaveIdEdits.at(r), z9ChannelAddrEdits.at(r),
                                z9ChannelQuantityEdits.at(r)})
            setStyleSheetIfChanged(edit, QLatin1String(z9NormalStyle));
        if (z9ChannelFetchButtons.at(r)->objectName() == pressed) {
            i = r;
            break;
        }
    }
    if (i < 0)
        return;
    // Marks the field, when one is given, and shows a notice that does not block; the ID check
    // passes nullptr and marks nothing.
    auto notice = [this](QWidget *marked, const QString &text) {
        if (marked)
            marked->setStyleSheet(QLatin1String(ChannelFaults::faultStyle));
        Message *message = new Message(this, tr("Attention"), text, MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
        message->show();
    };
    // Each check applies while its field is on the table.
    QWidget *table = ui->z9ChannelSet_gb;
    // isVisibleTo tests against the channel group box, so a field counts as shown even while the
    // Serial tab itself is off screen.
    auto shown = [table](QWidget *w) { return w->isVisibleTo(table); };
    QComboBox *id = z9ChannelIdCbxs.at(i);
    // The checks run in table order, and the first failing one ends the click without a request.
    if (shown(id) && id->currentText().isEmpty()) {
        notice(nullptr, tr("Channel ID Valid Range：1-8."));
        return;
    }
    QLineEdit *name = z9ChannelNameEdits.at(i);
    if (shown(name) && (name->text().isEmpty() || !ChannelRowModel::nameFitsDevice(ChannelRowModel::Z9, name->text()))) {
        notice(name, tr(ChannelFaults::nameMessage));
        return;
    }
    QLineEdit *slave = z9ChannelSlaveIdEdits.at(i);
    if (shown(slave) && (slave->text().isEmpty() || slave->text().toInt() > 255)) {
        notice(slave, tr("Valid Range：0-255."));
        return;
    }
    QLineEdit *addr = z9ChannelAddrEdits.at(i);
    // 65534 passes, 65535 and above fail.
    if (shown(addr) && (addr->text().isEmpty() || addr->text().toInt() >= 65535)) {
        notice(addr, tr("Valid Range：0-65534."));
        return;
    }
    QLineEdit *quantity = z9ChannelQuantityEdits.at(i);
    const int q = quantity->text().toInt();
    // The quantity must be 1 to 9: 0 and 10 both fail.
    if (shown(quantity) && (quantity->text().isEmpty() || q < 1 || q >= 10)) {
        notice(quantity, tr("Valid Range：1-9."));
        return;
    }

    QVariantMap values = z9ChannelFetchMap(i);
    // The step is read from the button's text, set by z9modbusChannelInit or by toggleZ9FetchStep.
    const bool collect = z9ChannelFetchButtons.at(i)->text().contains(tr("Collect"));
    values.insert(QStringLiteral("collect"), collect);
    if (isNfcLink && collect) {
        passwordVerify->setTargetName(pressed);
        // Only an accepted dialog (result 1) goes on to the request.
        if (passwordVerify->exec() != 1)
            return;
        values.insert(QStringLiteral("password"), passwordVerify->password);
    }
    emit accessDevice(ACCESS_Z9_ACTION, QVariantList{values});
}

// Checks every row visible to the table and sends them all as one request. The first failing row
// stops everything with a notice. There is no name check here, and a field hidden inside a shown
// row counts as failing.
void zelkTool::on_z9ChannelFetchAll_btn_clicked()
{
    QWidget *table = ui->z9ChannelSet_gb;
    const bool collect = ui->z9ChannelFetchAll_btn->text().contains(tr("Collect"));
    auto fails = [table](QWidget *w, bool wrong) { return !w->isVisibleTo(table) || wrong; };
    QVariantList list;
    for (int i = 0; i < z9ChannelFrames.size(); ++i) {
        if (!z9ChannelFrames.at(i)->isVisibleTo(table))
            continue;
        QWidget *marked = nullptr;
        QString text;
        QComboBox *id = z9ChannelIdCbxs.at(i);
        QLineEdit *slave = z9ChannelSlaveIdEdits.at(i);
        QLineEdit *addr = z9ChannelAddrEdits.at(i);
        QLineEdit *quantity = z9ChannelQuantityEdits.at(i);
        const int q = quantity->text().toInt();
        if (fails(id, id->currentText().isEmpty())) {
            marked = id;
            text = tr("Channel ID Valid Range：1-8.");
        } else if (fails(slave, slave->text().isEmpty() || slave->text().toInt() > 255)) {
            marked = slave;
            text = tr("Valid Range：0-255.");
        } else if (fails(addr, addr->text().isEmpty() || addr->text().toInt() >= 65535)) {
            marked = addr;
            text = tr("Valid Range：0-65534.");
        } else if (fails(quantity, quantity->text().isEmpty() || q > 9 || q < 1)) {
            marked = quantity;
            text = tr("Valid Range：1-9.");
        }
        if (marked) {
            marked->setStyleSheet(QLatin1String(ChannelFaults::faultStyle));
            Message *message = new Message(this, tr("Attention"), text, MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
            message->show();
            return;
        }
        QVariantMap values = z9ChannelFetchMap(i);
        // num 0 marks the whole-table fetch; renderZ9ChannelValues then toggles the Fetch All
        // button instead of each row's button.
        values.insert(QStringLiteral("num"), 0);
        values.insert(QStringLiteral("collect"), collect);
        list.append(values);
    }
    // With no shown row there is no request.
    if (list.isEmpty())
        return;
    if (isNfcLink && collect) {
        passwordVerify->setTargetName(ui->z9ChannelFetchAll_btn->objectName());
        if (passwordVerify->exec() != 1)
            return;
        // Only the first map carries the password.
        QVariantMap first = list.first().toMap();
        first.insert(QStringLiteral("password"), passwordVerify->password);
        list[0] = first;
    }
    emit accessDevice(ACCESS_Z9_ACTION, QVariantList(list));
}
