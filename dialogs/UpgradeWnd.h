#ifndef UPGRADEWND_H
#define UPGRADEWND_H

#include "DragDialog.h"

namespace Ui {
class UpgradeWnd;
}

// The frameless window with a warning text and a progress bar shown while an image is
// written to the device.
class UpgradeWnd : public DragDialog
{
    Q_OBJECT

public:
    explicit UpgradeWnd(QWidget *parent = nullptr);
    ~UpgradeWnd() override;

    void setText(const QString &text);

public slots:
    // -1 ends the upgrade (done or failed) and closes the window; other values go to the bar.
    void onProgressChanged(int progress);
    void changeEvent(QEvent *e) override;

private:
    Ui::UpgradeWnd *ui;
};

#endif // UPGRADEWND_H
