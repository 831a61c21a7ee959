#ifndef WAITINGWND_H
#define WAITINGWND_H

#include <QPoint>
#include <QWidget>

class QMovie;

namespace Ui {
class WaitingWnd;
}

// The half-transparent busy overlay over the main window while a request runs. Dragging it
// reports its new place so that the main window follows.
class WaitingWnd : public QWidget
{
    Q_OBJECT

public:
    explicit WaitingWnd(QWidget *parent = nullptr);
    ~WaitingWnd() override;

signals:
    void mouseClickChanged(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Ui::WaitingWnd *ui;
    QMovie *movie = nullptr;   // the busy animation, playing only while the overlay is shown
    bool dragging = false;
    QPoint dragOffset;   // pointer's global position minus the overlay's position at the last press
};

#endif // WAITINGWND_H
