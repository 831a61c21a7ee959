#include "MyCombobox.h"

#include <QWheelEvent>

MyCombobox::MyCombobox(QWidget *parent)
    : QComboBox(parent)
{
}

void MyCombobox::wheelEvent(QWheelEvent *event)
{
    // Taken as handled: a surrounding scroll area does not scroll either.
    event->accept();
}
