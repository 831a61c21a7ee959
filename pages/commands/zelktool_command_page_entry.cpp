// The side-menu entry of the command page. The editor's opening rules (the cloud-mode
// refusal, the first read of a connection) belong with the editor; this opens the page.

#include "zelktool.h"

#include "ui_zelktool.h"

#include <QTimer>

void zelkTool::on_setting_btn_clicked()
{
    refreshTimer->stop();
    dtuExitTimer->stop();
    ui->stackedWidget->setCurrentIndex(6);
    ui->setting_frame->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
    for (QWidget *entry : {ui->status_frame, ui->upgrade_frame, ui->application_frame, ui->general_frame,
                           ui->channel_frame, ui->lorawan_frame, ui->deviceSettings_frame})
        entry->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);border:0px;"));
}
