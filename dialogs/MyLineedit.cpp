#include "MyLineedit.h"

#include <QMouseEvent>
#include <QTimer>

MyLineedit::MyLineedit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MyLineedit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        selectAll();
}

void MyLineedit::focusInEvent(QFocusEvent *event)
{
    // After the current event: the click that gave the focus would clear the selection.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
    QLineEdit::focusInEvent(event);
}
