// The side-menu entry of the command page: refused in cloud mode on a DU4-series device,
// and the first opening for a device reads its commands.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "ApplicationMode.h"

#include <QPushButton>
#include <QTimer>

void zelkTool::on_setting_btn_clicked()
{
    if (device.statusAppMode == APP_MODE_CLOUD && device.isDu4Series) {
        showAttention(QT_TRANSLATE_NOOP("zelkTool",
                                        "You have enabled Cloud Mode, now you can only configure your device on IoT Cloud."));
        return;
    }
    refreshTimer->stop();
    dtuExitTimer->stop();
    ui->stackedWidget->setCurrentIndex(6);
    markSideMenuEntry(ui->setting_frame);
    if (firstCommandPageOpen) {
        firstCommandPageOpen = false;
        ui->readFromDevice_btn->click();
    }
}
