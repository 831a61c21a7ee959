/*
 * Moves a channel table's row contents between its per-row widget lists and a ChannelRowModel, and
 * shows or hides rows by how many rows the model has in use. readRows and writeRows copy row i in
 * each direction for every index of the frames list, so each column list must hold at least as
 * many widgets as there are frames. collect and fillRows wrap one model step between a read of the
 * widgets and a write back to them. The static helpers set up a single row's type combo, sign box,
 * decimal places edit and fetch mark, and need no binding object.
 */
#include "ChannelRowBinding.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

ChannelRowBinding::ChannelRowBinding(const Columns &columns, QWidget *firstRowFields, FirstFrame firstFrame)
    : cols(columns), firstFields(firstRowFields), first(firstFrame)
{
}

void ChannelRowBinding::readRows(ChannelRowModel &model) const
{
    for (int i = 0; i < cols.frames.size(); ++i) {
        ChannelRowModel::Row &r = model.row(i);
        r.id = cols.ids.at(i)->currentText();
        r.name = cols.names.at(i)->text();
        r.slaveId = cols.slaveIds.at(i)->text();
        r.addr = cols.addrs.at(i)->text();
        r.quantity = cols.quantities.at(i)->text();
        r.typeCode = cols.types.at(i)->currentData().toInt();
        r.sign = cols.signs.at(i)->isChecked();
        if (cols.places)
            r.dp = cols.places->at(i)->text();
        r.value = cols.values.at(i)->text();
    }
}

void ChannelRowBinding::writeRows(const ChannelRowModel &model) const
{
    for (int i = 0; i < cols.frames.size(); ++i) {
        const ChannelRowModel::Row &r = model.row(i);
        cols.names.at(i)->setText(r.name);
        cols.slaveIds.at(i)->setText(r.slaveId);
        cols.addrs.at(i)->setText(r.addr);
        cols.quantities.at(i)->setText(r.quantity);
        QComboBox *type = cols.types.at(i);
        // findData gives -1 for a code that no item carries, and index -1 leaves the combo with
        // nothing selected.
        type->setCurrentIndex(type->findData(r.typeCode));
        cols.signs.at(i)->setChecked(r.sign);
        if (cols.places)
            cols.places->at(i)->setText(r.dp);
        cols.values.at(i)->setText(r.value);
    }
    writeIds(model);
}

void ChannelRowBinding::writeIds(const ChannelRowModel &model) const
{
    for (int i = 0; i < cols.frames.size(); ++i) {
        QComboBox *ids = cols.ids.at(i);
        ids->clear();
        ids->addItems(model.idChoices(i));
        // A free row shows no id. A row in use whose id is not among its choices also gets -1 from
        // findText, so it shows none either.
        ids->setCurrentIndex(model.isInUse(i) ? ids->findText(model.row(i).id) : -1);
    }
}

const QVariantList &ChannelRowBinding::collect(ChannelRowModel &model) const
{
    readRows(model);
    // The id combos are rebuilt from the model after its collect, so they show the choices and
    // in-use state the model holds once it has stored the list.
    const QVariantList &list = model.collect();
    writeIds(model);
    return list;
}

void ChannelRowBinding::fillRows(ChannelRowModel &model) const
{
    readRows(model);
    model.fill();
    writeRows(model);
}

void ChannelRowBinding::applyRowStates(const ChannelRowModel &model) const
{
    const int used = model.inUse();
    // Starts at 1 because row 0's frame is changed only below, by the FirstFrame setting. With
    // inUse 3, rows 1 and 2 are shown and enabled, and rows 3 onward are hidden and disabled.
    for (int i = 1; i < cols.frames.size(); ++i) {
        cols.frames.at(i)->setVisible(i < used);
        cols.frames.at(i)->setEnabled(i < used);
    }
    if (first == FirstFrameShown && !cols.frames.isEmpty()) {
        cols.frames.first()->show();
        cols.frames.first()->setEnabled(true);
    }
    firstFields->setVisible(used > 0);
    firstFields->setEnabled(used > 0);
}

void ChannelRowBinding::buildFetchMark(QWidget *mark, QParallelAnimationGroup *group)
{
    auto *effect = new QGraphicsOpacityEffect;
    effect->setOpacity(0.0);
    mark->setGraphicsEffect(effect);
    auto *fadeIn = new QPropertyAnimation(effect, "opacity");
    fadeIn->setDuration(100);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    auto *fadeOut = new QPropertyAnimation(effect, "opacity");
    fadeOut->setDuration(100);
    fadeOut->setStartValue(1.0);
    fadeOut->setEndValue(0.0);
    // The sequence is a child of the group, so the group deletes it. The whole fade lasts 100 +
    // 3000 + 100 = 3200 ms and runs once for each start.
    auto *sequence = new QSequentialAnimationGroup(group);
    sequence->addAnimation(fadeIn);
    sequence->addPause(3000);
    sequence->addAnimation(fadeOut);
    group->addAnimation(sequence);
    group->setLoopCount(1);
}

void ChannelRowBinding::prepareTypeCombo(QComboBox *type)
{
    setTypeCodes(type);
    type->view()->setFixedWidth(280);
}

void ChannelRowBinding::setTypeCodes(QComboBox *type)
{
    const QVector<int> &codes = ChannelRowModel::typeCodes();
    // Codes are matched to items by position, and the loop stops at the shorter of the two. With
    // five codes and four items, items 0 to 3 get the first four codes and the fifth code is left
    // unused.
    for (int item = 0; item < codes.size() && item < type->count(); ++item)
        type->setItemData(item, codes.at(item), Qt::UserRole);
}

void ChannelRowBinding::applyTypeRule(const ChannelRowModel::TypeRule &rule, QCheckBox *sign, QLineEdit *places)
{
    sign->setEnabled(rule.signEnabled);
    // Keep leaves the tick as it stands; any other value sets it to whether the rule says Checked.
    if (rule.signTick != ChannelRowModel::TypeRule::Keep)
        sign->setChecked(rule.signTick == ChannelRowModel::TypeRule::Checked);
    if (!places)
        return;
    // Any other places value leaves the edit's enabled state and text as they are.
    if (rule.places == ChannelRowModel::TypeRule::PlacesCleared) {
        places->setEnabled(false);
        places->clear();
    } else if (rule.places == ChannelRowModel::TypeRule::PlacesEnabled) {
        places->setEnabled(true);
    }
}
