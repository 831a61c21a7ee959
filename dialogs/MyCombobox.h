#ifndef MYCOMBOBOX_H
#define MYCOMBOBOX_H

#include <QComboBox>

// A combo box that ignores the mouse wheel, so scrolling a page never changes a setting.
class MyCombobox : public QComboBox
{
public:
    explicit MyCombobox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

#endif // MYCOMBOBOX_H
