// The Status page's actions on the device: read, periodic refresh, time sync, power, valves.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "PasswordVerify.h"

#include <QTimer>

void zelkTool::setRefreshIntervalMs(int ms)
{
    refreshIntervalMs = ms;
}

// The device password of an NFC action; false when the dialog was closed.
bool zelkTool::askNfcPassword(QPushButton *asking)
{
    passwordVerify->setTargetName(asking->objectName());
    return passwordVerify->exec() != 0;
}

void zelkTool::on_status_btn_clicked()
{
    if (!isNfcLink) {
        emit accessDevice(ACCESS_READ_STATUS, QVariantList());
        dtuExitTimer->stop();
    }
    ui->stackedWidget->setCurrentIndex(1);
    markSideMenuEntry(ui->status_frame);
}

void zelkTool::onRefreshStatusPage()
{
    emit accessDevice(ACCESS_READ_STATUS, QVariantList());
}

void zelkTool::on_nfcReadStatus_btn_clicked()
{
    basicModify = false;
    channelModify = false;
    advancedModify = false;
    onWaitingVisible(true);
    emit accessDevice(ACCESS_READ_STATUS, QVariantList());
}

void zelkTool::on_nfcDeviceTimeSync_btn_clicked()
{
    QVariantMap values;
    if (isNfcLink) {
        if (!askNfcPassword(ui->nfcDeviceTimeSync_btn))
            return;
        values.insert(QStringLiteral("password"), passwordVerify->password);
    } else {
        values.insert(QStringLiteral("productName"), deviceInfo.productName);
    }
    onWaitingVisible(true);
    emit accessDevice(ACCESS_SYNC_TIME, QVariantList{values});
}

void zelkTool::on_nfcStatusPower_btn_clicked()
{
    // What the button offers, kept beside its text: the text may be a translation.
    QVariantMap values;
    values.insert(QStringLiteral("powerOn"), powerButtonTurnsOn);
    refreshTimer->stop();
    if (isNfcLink) {
        if (!askNfcPassword(ui->nfcStatusPower_btn))
            return;
        values.insert(QStringLiteral("password"), passwordVerify->password);
    }
    emit accessDevice(ACCESS_POWER, QVariantList{values});
    onWaitingVisible(true);
}

void zelkTool::on_value1Status_btn_clicked()
{
    switchValve(0);
}

void zelkTool::on_value2Status_btn_clicked()
{
    switchValve(1);
}

// The row changes when the device reports the switch taken (onOutputSwitched), not before:
// a refused or unsent switch leaves it showing the valve as it is.
void zelkTool::switchValve(int row)
{
    QVariantMap values;
    if (isNfcLink) {
        if (!askNfcPassword(row == 0 ? ui->value1Status_btn : ui->value2Status_btn))
            return;
        values.insert(QStringLiteral("password"), passwordVerify->password);
    } else {
        values.insert(QStringLiteral("productName"), deviceInfo.productName);
    }
    values.insert(QStringLiteral("num"), row + 1);
    values.insert(QStringLiteral("value"), valveOpen[row] ? 0 : 1);
    onWaitingVisible(true);
    emit accessDevice(ACCESS_SWITCH_OUTPUT, QVariantList{values});
}

void zelkTool::onOutputSwitched(int num, int value)
{
    if (num == 1 || num == 2)
        showValve(num - 1, value != 0, true);
}
