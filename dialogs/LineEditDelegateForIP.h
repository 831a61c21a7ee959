#ifndef LINEEDITDELEGATEFORIP_H
#define LINEEDITDELEGATEFORIP_H

#include <QStyledItemDelegate>

// Edits a dotted IPv4 address and reports the row whose address is being edited.
class LineEditDelegateForIP : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LineEditDelegateForIP(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    void SolelyModifyIp(int index);
};

#endif // LINEEDITDELEGATEFORIP_H
