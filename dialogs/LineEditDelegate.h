#ifndef LINEEDITDELEGATE_H
#define LINEEDITDELEGATE_H

#include <QStyledItemDelegate>

// Edits a serial number of up to twelve characters and reports it once it is complete.
class LineEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LineEditDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    void SnTextChange(int index, QString snText);
    void SnCurrentRow(int row);

public slots:
    void lineEditChanged(QString sn);

private:
    mutable int editedRow = -1;   // the row last loaded into an editor
};

#endif // LINEEDITDELEGATE_H
