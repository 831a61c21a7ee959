#include "WaitingWnd.h"
#include "ui_WaitingWnd.h"

#include <QMouseEvent>
#include <QMovie>

WaitingWnd::WaitingWnd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WaitingWnd)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    movie = new QMovie(QStringLiteral(":/new/image/waiting.gif"), QByteArray(), this);
    // Kept decoded: each show starts the animation again, which would read the file anew.
    movie->setCacheMode(QMovie::CacheAll);
    ui->label->setMovie(movie);
}

// The animation's frame timer would wake the program all the time: it runs only while the
// overlay can be seen.
void WaitingWnd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    movie->start();
}

void WaitingWnd::hideEvent(QHideEvent *event)
{
    movie->stop();
    QWidget::hideEvent(event);
}

WaitingWnd::~WaitingWnd()
{
    delete ui;
}

void WaitingWnd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragging = true;
    dragOffset = event->globalPos() - pos();
}

void WaitingWnd::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    move(event->globalPos() - dragOffset);
    emit mouseClickChanged(pos());
}

void WaitingWnd::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}
