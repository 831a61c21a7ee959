#ifndef DRAGDIALOG_H
#define DRAGDIALOG_H

#include <QDialog>
#include <QPoint>

// A frameless tool dialog that the left mouse button drags from any point of it.
class DragDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DragDialog(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint dragOffset;   // pointer's global position minus the dialog's position at the last press
    bool dragging = false;
};

#endif // DRAGDIALOG_H
