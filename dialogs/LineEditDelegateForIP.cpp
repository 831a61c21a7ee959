/*
 * Gives address cells a validated line edit that fills the cell. Each time an editor is loaded
 * with a cell's text, it emits SolelyModifyIp with that row, so listeners learn which row is being
 * changed.
 */
#include "LineEditDelegateForIP.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

LineEditDelegateForIP::LineEditDelegateForIP(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *LineEditDelegateForIP::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    // The pattern is four dot-separated groups of one to three digits. The validator lets partial
    // input such as "192.16" through while typing, but refuses letters or a fifth group.
    const QRegularExpression address(QStringLiteral("(\\d{1,3}\\.){3}\\d{1,3}"));
    edit->setValidator(new QRegularExpressionValidator(address, edit));
    return edit;
}

void LineEditDelegateForIP::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
    emit const_cast<LineEditDelegateForIP *>(this)->SolelyModifyIp(index.row());
}

void LineEditDelegateForIP::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
