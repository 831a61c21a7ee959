/*
 * The top half shows the track picture with the fill picture cropped to the value's share. The
 * bottom half shows the value as text. filledWidth gives that share.
 */
#include "RadiusProgressBar.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

RadiusProgressBar::RadiusProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
}

int RadiusProgressBar::filledWidth(int width, int value, int minimum, int maximum)
{
    if (maximum <= minimum)
        return 0;
    // The double keeps the product from overflowing int. Width 200, value 30 and range 0..100 give
    // 60. An empty range gives 0 instead of a division by zero.
    return static_cast<int>(double(width) * (value - minimum) / (maximum - minimum));
}

void RadiusProgressBar::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int half = height() / 2;
    const QPixmap track(QStringLiteral(":/new/image/1.png"));
    const QPixmap fill(QStringLiteral(":/new/image/2.png"));

    QPainter painter(this);
    if (!track.isNull())
        painter.drawPixmap(QRect(0, 0, w, half), track);

    // The fill is stretched like the track, so 100 % covers the whole bar and not only the
    // picture's own width.
    const int filled = filledWidth(w, value(), minimum(), maximum());
    if (!fill.isNull() && filled > 0 && w > 0) {
        // The source crop keeps the fill's scale equal to the track's. A 400 px picture on a 200
        // px bar filled 60 px takes 120 source px; qMax keeps the crop non-empty.
        const int sourceWidth = qMax(1, fill.width() * filled / w);
        painter.drawPixmap(QRect(0, 0, filled, half), fill, QRect(0, 0, sourceWidth, fill.height()));
    }

    QFont font(QStringLiteral("Microsoft YaHei"), 15);
    font.setWeight(75);
    font.setItalic(false);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#555555")));
    painter.drawText(QRect(QPoint(0, half), QPoint(w - 1, 2 * half - 1)), Qt::AlignCenter,
                     QStringLiteral("%1%").arg(value()));
}
