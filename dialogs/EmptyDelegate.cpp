/*
 * Returning no editor keeps the cells read-only; the editor's parent widget also loses its focus
 * policy the first time editing is attempted.
 */
#include "EmptyDelegate.h"

EmptyDelegate::EmptyDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *EmptyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &) const
{
    parent->setFocusPolicy(Qt::NoFocus);
    return nullptr;
}
