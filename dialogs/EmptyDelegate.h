#ifndef EMPTYDELEGATE_H
#define EMPTYDELEGATE_H

#include <QStyledItemDelegate>

// Makes the cells it serves read-only: no editor, and a click does not take the focus.
class EmptyDelegate : public QStyledItemDelegate
{
public:
    explicit EmptyDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

#endif // EMPTYDELEGATE_H
