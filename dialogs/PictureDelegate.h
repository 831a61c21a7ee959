#ifndef PICTUREDELEGATE_H
#define PICTUREDELEGATE_H

#include <QItemDelegate>
#include <QPixmap>
#include <QString>

// Draws one picture, 23x30, centred in every cell it serves, and nothing else; clicks are left
// to the view.
class PictureDelegate : public QItemDelegate
{
public:
    explicit PictureDelegate(const QString &picturePath);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QString picturePath;
    QPixmap picture;
};

#endif // PICTUREDELEGATE_H
