#ifndef BUTTONPAIRDELEGATE_H
#define BUTTONPAIRDELEGATE_H

#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

// Draws a push button in each cell it serves, kept per model index together with a second
// button that is never drawn. Every event in a served cell counts as handled, so the view
// neither selects nor edits it. Subclasses say what a release on the drawn button does.
class ButtonPairDelegate : public QStyledItemDelegate
{
public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    ButtonPairDelegate(const QString &firstText, QObject *parent);

    // A release inside the drawn button, after its sunken state is cleared.
    virtual void firstButtonReleased(QStyleOptionButton &button, const QModelIndex &index) = 0;

private:
    using ButtonPair = QPair<QStyleOptionButton, QStyleOptionButton>;

    static QRect firstButtonRect(const QRect &cell);

    QString firstText;
    mutable QMap<QModelIndex, ButtonPair> buttons;   // made on a cell's first paint
};

#endif // BUTTONPAIRDELEGATE_H
