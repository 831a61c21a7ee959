/*
 * Shows a settable text and drives bar1 from onProgressChanged, where -1 closes the window;
 * dragging comes from DragDialog.
 */
#include "UpgradeWnd.h"
#include "ui_UpgradeWnd.h"

#include <QEvent>

UpgradeWnd::UpgradeWnd(QWidget *parent)
    : DragDialog(parent)
    , ui(new Ui::UpgradeWnd)
{
    ui->setupUi(this);
    // This repeats DragDialog's flags after setupUi has run.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

UpgradeWnd::~UpgradeWnd()
{
    delete ui;
}

void UpgradeWnd::setText(const QString &text)
{
    ui->label->setText(text);
}

void UpgradeWnd::onProgressChanged(int progress)
{
    if (progress == -1)
        close();
    else
        ui->bar1->setValue(progress);
}

void UpgradeWnd::changeEvent(QEvent *e)
{
    DragDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
