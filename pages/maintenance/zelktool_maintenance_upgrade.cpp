// The maintenance page: opening it, the firmware upgrade from an image file, and the page's
// set-up (the update hosts, what the page forgets when another device is connected).

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "UpgradeWnd.h"
#include "maintenance/FirmwareImageCheck.h"

#include <QDebug>
#include <QFileDialog>
#include <QSettings>
#include <QTimer>

namespace {
const char complaintStyle[] = "color: rgb(255, 0, 0);font-size:13px;font-family:'Arial'";
const char normalStyle[] = "font-size:13px;font-family:'Arial'";
}

void zelkTool::setupMaintenancePage()
{
    registerPageReset([this] { resetMaintenancePage(); });
    showUpdateRow();
}

// The form's text pass resets the row's texts.
void zelkTool::retranslateMaintenancePage()
{
    showUpdateRow();
}

void zelkTool::setUpdateTimeoutMs(int ms)
{
    updateTimeoutMs = ms;
}

void zelkTool::showMaintenanceResult(const QString &text)
{
    Message *message = new Message(this, tr("Attention"), text, MESSAGE_TYPE_RESULT, MESSAGE_BUTTONS_OK, false);
    message->exec();
}

void zelkTool::on_upgrade_btn_clicked()
{
    refreshTimer->stop();
    dtuExitTimer->stop();
    ui->stackedWidget->setCurrentIndex(9);
    markSideMenuEntry(ui->upgrade_frame);
}

void zelkTool::on_brows_btn_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("choise Image file"), imageFilePath, tr("File (*.bin);"));
    if (path.isEmpty())
        return;
    {
        QSettings settings(configPath, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("ImageFilePath"));
        settings.setValue(QStringLiteral("imageFilePath"), path.left(path.lastIndexOf(QLatin1Char('/'))));
        settings.endGroup();
    }
    ui->browse_lineedit->setText(path);
    ui->updateStatus_label->clear();
}

// On an NFC link the device password goes with the upgrade. The progress window takes the
// NFC text whether or not a password was given. False: the user closed the dialog.
bool zelkTool::askNfcUpgradePassword(QVariantMap *request)
{
    passwordVerify->setTargetName(ui->upgradeFirmware_btn->objectName());
    const int accepted = passwordVerify->exec();
    upgradeWnd->setText(tr("Upgrading. Please keep the device close to the NFC reader during the upgrade, the device "
                           "will restart automatically when the upgrade is complete."));
    if (accepted != 1)
        return false;
    request->insert(QStringLiteral("password"), passwordVerify->password);
    return true;
}

void zelkTool::on_upgradeFirmware_btn_clicked()
{
    const QString path = ui->browse_lineedit->text().trimmed();
    if (path.isEmpty()) {
        ui->updateStatus_label->setText(tr("Please choose image"));
        ui->updateStatus_label->setStyleSheet(QLatin1String(complaintStyle));
        return;
    }
    QString shownName = deviceInfo.productName;
    if (!device.caps.hasLoraWan && shownName.size() >= 4)
        shownName[3] = QLatin1Char('X');
    qDebug() << "on_upgradeFirmware_btn_clicked" << shownName;

    FirmwareImageCheck::Device target;
    target.productName = deviceInfo.productName;
    target.hwver = ui->hwver->text();
    target.swver = ui->swver->text();
    target.oemVersion = device.oemVersion;
    target.du4Series = device.isDu4Series;
    if (target.du4Series && !target.hwver.isEmpty())
        qDebug() << "on_upgradeFirmware_btn_clicked"
                 << FirmwareImageCheck::imageField(FirmwareImageCheck::imageFileName(path), 4)
                 << FirmwareImageCheck::numberOf(target.swver);
    if (const char *refusal = FirmwareImageCheck::refusal(path, target)) {
        showMaintenanceResult(tr(refusal));
        return;
    }
    ui->updateStatus_label->setStyleSheet(QLatin1String(normalStyle));

    QVariantMap request;
    if (isNfcLink) {
        if (!askNfcUpgradePassword(&request))
            return;
    } else {
        upgradeWnd->setText(tr("Upgrading, please do not power off the device, after the upgrading has completed, "
                               "the device will automactically restart."));
    }
    request.insert(QStringLiteral("imageName"), path);
    emit accessDevice(ACCESS_UPGRADE, QVariantList{request});
    upgradeWnd->show();
}

// The bootloader and reboot rows are hidden when the window is built and nothing shows
// them: their buttons carry no action.
void zelkTool::on_browsUboot_btn_clicked()
{
}

void zelkTool::on_upgradeUboot_btn_clicked()
{
}

void zelkTool::on_reboot_btn_clicked()
{
}
