/*
 * Gives serial-number cells a validated line edit and reports through two signals. setEditorData
 * stores the row in editedRow and emits it. lineEditChanged emits that row with the text whenever
 * the text reaches exactly serialNumberLength characters. The row sent is therefore the row last
 * loaded, not a value carried by the editor.
 */
#include "LineEditDelegate.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
const int serialNumberLength = 12;
}

LineEditDelegate::LineEditDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *LineEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    // The validator takes up to 12 characters from the range '0' to 'Z'. Its upper bound must stay
    // equal to serialNumberLength, or a complete number is never reported.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-Z]{0,12}")), edit));
    connect(edit, &QLineEdit::textChanged, this, &LineEditDelegate::lineEditChanged);
    return edit;
}

void LineEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The row first: putting a complete number in reports it at once, with this row.
    editedRow = index.row();
    emit const_cast<LineEditDelegate *>(this)->SnCurrentRow(index.row());
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
}

void LineEditDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void LineEditDelegate::lineEditChanged(QString sn)
{
    // This fires on every change that leaves 12 characters, so replacing one character of a full
    // number reports it again.
    if (sn.length() == serialNumberLength)
        emit SnTextChange(editedRow, sn);
}
