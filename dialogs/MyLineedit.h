#ifndef MYLINEEDIT_H
#define MYLINEEDIT_H

#include <QLineEdit>

// A line edit that selects its whole text on focus and on a left click, so that what is
// typed next replaces it.
class MyLineedit : public QLineEdit
{
public:
    explicit MyLineedit(QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

#endif // MYLINEEDIT_H
