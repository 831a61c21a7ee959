/*
 * Lets a view edit a cell through a combo box filled with the fixed list: the editor opens on the
 * cell's edit-role text, its current text is written back under the same role, and the box covers
 * the cell exactly.
 */
#include "CBXDelegate.h"

#include <QComboBox>
#include <QDebug>

CBXDelegate::CBXDelegate(const QStringList &items, QObject *parent)
    : QStyledItemDelegate(parent)
    , items(items)
{
}

QWidget *CBXDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                   const QModelIndex &index) const
{
    qDebug() << "CBXDelegate::createEditor" << index.row();
    auto *box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

void CBXDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    qDebug() << "setEditorData";
    auto *box = static_cast<QComboBox *>(editor);
    // A text missing from the list makes findText return -1, so the box opens with nothing
    // selected.
    box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
}

void CBXDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                               const QModelIndex &index) const
{
    qDebug() << "setModelData";
    model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
}

void CBXDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                       const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
