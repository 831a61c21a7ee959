// The maintenance page: what the worker reports of an upgrade or a reset, and the factory reset.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "wvpThread.h"
#include "UpgradeWnd.h"
#include "maintenance/UpgradeResultText.h"

#include <QDebug>
#include <QSettings>

// Shown on the serial page that ending the connection has just brought up.
void zelkTool::showDisconnectedDisplay()
{
    ui->serialInfobtn->hide();
    ui->reconnect_frame->show();
    ui->serialStatus_label->setText(tr("The device is disconnected from the computer. Please reconnect."));
    ui->serialStatus_label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);font-size:13px;font-family:'Arial'"));
}

// progress carries both bar positions and result codes: each named UPGRADE_ or RESET_ result gets
// its own handling, and any other value reaches the default branch as a position for the progress
// window.
void zelkTool::onUpgradePregressChanged(int progress)
{
    qDebug() << "onUpgradePregressChanged" << progress;
    switch (progress) {
    case UPGRADE_RESULT_UNKNOWN_ERROR:
        upgradeWnd->close();
        showMaintenanceResult(tr("Sorry,update failure:unknow error!"));
        break;
    case UPGRADE_RESULT_ACCEPTED:
        closeSerialPort();
        // The bar is shown full before the window closes, then set back to 0 so the window opens
        // empty for the next upgrade.
        upgradeWnd->onProgressChanged(100);
        upgradeWnd->close();
        upgradeWnd->onProgressChanged(0);
        showMaintenanceResult(tr(UpgradeResultText::acceptedText(deviceInfo.productName)));
        showDisconnectedDisplay();
        // Back to ReadyToQuery with no tip, so the next press of the update button queries again
        // instead of offering the downloaded image.
        setUpdateRow(OnlineUpdate::RowState::ReadyToQuery, OnlineUpdate::Tip::Empty);
        break;
    case UPGRADE_RESULT_IMAGE_UNAVAILABLE:
        // The message comes first, in front of the still open progress window: ending the
        // connection closes that window.
        showMaintenanceResult(tr("Sorry,update failure:the image file is not available!"));
        closeSerialPort();
        showDisconnectedDisplay();
        upgradeWnd->close();
        break;
    case UPGRADE_RESULT_NO_SPACE:
        upgradeWnd->close();
        showMaintenanceResult(tr("Sorry,update failure:Insufficient space,please clear the data."));
        break;
    case UPGRADE_RESULT_IMAGE_REJECTED:
        upgradeWnd->close();
        // Same message as an unavailable image, but here the serial connection stays open.
        showMaintenanceResult(tr("Sorry,update failure:the image file is not available!"));
        break;
    case RESET_RESULT_OK: {
        showMaintenanceResult(tr("Reset successfully!"));
        QSettings settings(configPath, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("AiUnit"));
        // Both per-serial entries under AiUnit, "A" plus serial and "B" plus serial, are set to
        // empty strings rather than removed; QSettings writes them when it leaves scope.
        settings.setValue(QStringLiteral("A") + deviceInfo.serialNumber, QString());
        settings.setValue(QStringLiteral("B") + deviceInfo.serialNumber, QString());
        settings.endGroup();
        setUpdateRow(OnlineUpdate::RowState::ReadyToQuery, OnlineUpdate::Tip::Empty);
        break;
    }
    case RESET_RESULT_FAILED:
        // A failed reset closes the serial connection, while a successful one keeps it.
        closeSerialPort();
        showMaintenanceResult(tr("Fail to reset!"));
        setUpdateRow(OnlineUpdate::RowState::ReadyToQuery, OnlineUpdate::Tip::Empty);
        break;
    case UPGRADE_RESULT_NFC_PASSWORD_FAILED:
        // Unlike the other failures, this one leaves the progress window open, set back to 0, and
        // only hides the waiting overlay.
        upgradeWnd->show();
        upgradeWnd->onProgressChanged(0);
        onWaitingVisible(false);
        break;
    default:
        upgradeWnd->onProgressChanged(progress);
        break;
    }
}

void zelkTool::on_reset_btn_clicked()
{
    bool ask = false;
    {
        const QSettings settings(configPath, QSettings::IniFormat);
        // The confirmation appears only when CloseTipAgain/reset holds true; when the key is
        // absent it reads false and the reset goes ahead unasked.
        ask = settings.value(QStringLiteral("CloseTipAgain/reset"), false).toBool();
    }
    if (ask) {
        Message *question = new Message(this, tr("Attention"),
                                        tr("This operation will reset the device to the factory default, please backup "
                                           "and save the configuration before running the reset."),
                                        MESSAGE_TYPE_RESET_CONFIRM, MESSAGE_BUTTONS_OK_CANCEL, false);
        // Any result but 1 cancels the reset before anything is sent.
        if (question->exec() != 1)
            return;
    }
    if (isNfcLink) {
        passwordVerify->setTargetName(ui->reset_btn->objectName());
        if (passwordVerify->exec() != 1)
            return;
        // On an NFC link this code shows the waiting overlay itself, right after the password is
        // accepted.
        onWaitingVisible(true);
        QVariantMap values;
        values.insert(QStringLiteral("password"), passwordVerify->password);
        // The password travels as the only element of the argument list, under the key "password".
        emit accessDevice(ACCESS_FACTORY_RESET, QVariantList{values});
        return;
    }
    // The worker shows the overlay itself once the device has taken the reset.
    emit accessDevice(ACCESS_FACTORY_RESET, QVariantList());
}
