/*
 * A left press arms the drag; each move then places the dialog at the pointer minus the offset
 * taken at the press, and any release disarms it.
 */
#include "DragDialog.h"

#include <QMouseEvent>

DragDialog::DragDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

void DragDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragging = true;
    dragOffset = event->globalPos() - pos();
}

void DragDialog::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void DragDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging)
        move(event->globalPos() - dragOffset);
}
