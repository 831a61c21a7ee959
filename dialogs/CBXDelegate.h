/*
 * Declares the combo-box delegate, whose list is taken at construction and used unchanged for
 * every editor it makes.
 */
#ifndef CBXDELEGATE_H
#define CBXDELEGATE_H

#include <QStringList>
#include <QStyledItemDelegate>

// Edits a cell by choosing one of a fixed list of texts.
class CBXDelegate : public QStyledItemDelegate
{
public:
    explicit CBXDelegate(const QStringList &items, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    // Held by value from the constructor argument; each editor lists these texts in this order.
    QStringList items;
};

#endif // CBXDELEGATE_H
