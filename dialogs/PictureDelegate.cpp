/*
 * Loads the pixmap once and scales a copy on every paint. editorEvent returning false passes every
 * event on to the view.
 */
#include "PictureDelegate.h"

#include <QPainter>

namespace {
const int pictureWidth = 23;
const int pictureHeight = 30;
}

PictureDelegate::PictureDelegate(const QString &picturePath)
    : picturePath(picturePath)
    , picture(picturePath)
{
}

void PictureDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &) const
{
    if (picture.isNull())
        return; // a missing picture draws nothing, and does not warn on every paint
    const QRect &cell = option.rect;
    // Integer halves are used. For a cell at left 100, width 60, top 0, height 40: (100+30-11,
    // 0+20-15) = (119, 5).
    const int x = cell.left() + cell.width() / 2 - pictureWidth / 2;
    const int y = cell.top() + cell.height() / 2 - pictureHeight / 2;
    painter->drawPixmap(x, y, picture.scaled(pictureWidth, pictureHeight, Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation));
}

bool PictureDelegate::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                                  const QModelIndex &)
{
    return false;
}
