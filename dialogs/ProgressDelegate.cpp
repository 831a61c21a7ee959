/*
 * Fills a progress-bar style option from each cell's rect and value and has the application style,
 * not the view's, draw it.
 */
#include "ProgressDelegate.h"

#include <QApplication>
#include <QStyleOptionProgressBar>

ProgressDelegate::ProgressDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void ProgressDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionProgressBar bar;
    bar.rect = option.rect;
    bar.state = QStyle::State_Enabled;
    // Copying the direction lets right-to-left layouts fill from the right.
    bar.direction = option.direction;
    bar.minimum = 0;
    bar.maximum = 100;
    // A value that is not a number reads as 0, an empty bar.
    bar.progress = index.data(Qt::DisplayRole).toInt();
    bar.textVisible = false;
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
}

QWidget *ProgressDelegate::createEditor(QWidget *, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    return nullptr;
}
