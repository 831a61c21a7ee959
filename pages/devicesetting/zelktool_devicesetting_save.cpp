// The Device Settings page: the Save (field checks, the settings write), the NFC write of a
// kept write and the CO2 calibration buttons.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DeviceSettingForm.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "wvpThread.h"
#include "StyleSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace DeviceSettingSave;

// Collects every named child of the device-setting page into in.fields, keyed by object name and
// carrying its visibility, then copies device, link and retry state from members. With
// asOnItsPage, visibility is isVisibleTo(page), so a field counts as shown whenever its page would
// show it, even while that page is hidden; otherwise isVisible() is used.
DeviceSettingSave::Input zelkTool::readDeviceSettingForm(bool asOnItsPage) const
{
    Input in;
    QWidget *page = ui->deviceSetting_stackedWidgetPage;
    // The map subscript creates the entry on first use. add sets only visible; each branch fills
    // the member that fits its widget kind, and the others keep their defaults.
    auto add = [&in, page, asOnItsPage](QWidget *w) -> Field & {
        Field &f = in.fields[w->objectName()];
        f.visible = asOnItsPage ? w->isVisibleTo(page) : w->isVisible();
        return f;
    };
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // A combo box's or spin box's own edit is read through its owner.
            if (!qobject_cast<QComboBox *>(w->parentWidget()) && !qobject_cast<QSpinBox *>(w->parentWidget()))
                add(w).text = edit->text();
        } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
            add(w).checked = box->isChecked();
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            Field &f = add(w);
            f.text = combo->currentText();
            f.index = combo->currentIndex();
            // toInt() gives 0 both for an item without data and for one whose data is 0, so the
            // two cannot be told apart here.
            f.data = combo->currentData().toInt();
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            add(w).data = spin->value();
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            add(w).text = label->text();
        } else if (qobject_cast<QFrame *>(w)) {
            add(w);
        }
    }
    // supportFre_cbx is read again with plain isVisible(), whatever asOnItsPage says, and this
    // overwrites the text, index and visibility the loop may have stored.
    Field &plan = in.fields[ui->supportFre_cbx->objectName()];
    plan.text = ui->supportFre_cbx->currentText();
    plan.index = ui->supportFre_cbx->currentIndex();
    plan.visible = ui->supportFre_cbx->isVisible();
    in.productName = deviceInfo.productName;
    in.subType = deviceInfo.subType;
    in.pn = deviceInfo.pn;
    in.nfcLink = isNfcLink;
    in.v38vhEdition = device.isV38vhEdition;
    in.abnormalRetryCount = abnormalRetryCount;
    in.abnormalRetryInterval = abnormalRetryInterval;
    // Only the pressure keys that exist are copied, so a missing key stays absent instead of
    // arriving as a zero.
    for (const char *key : {"calibration", "thresholdGrater", "thresholdLess"}) {
        if (pressureValues.contains(QLatin1String(key)))
            in.pressureKpa.insert(QLatin1String(key), pressureValues.value(QLatin1String(key)));
    }
    in.loadedSeconds = loadedSeconds;
    return in;
}

// Returns true once the write is emitted or kept for the NFC button, not once the device has
// accepted it. On a failed check it returns false after marking the fields.
bool zelkTool::onDeviceSettingSave_btn_clicked()
{
    // Clears the red marks left by the previous failed Save, so only the fields of the current
    // fault end up marked.
    for (const QString &name : styleResetList()) {
        if (QLineEdit *edit = dsWidget<QLineEdit>(name))
            setStyleSheetIfChanged(edit, QLatin1String(normalEditStyle));
    }
    const Input in = readDeviceSettingForm();
    const Fault fault = checkSettings(in);
    if (fault.failed()) {
        qDebug() << __LINE__ << "onDeviceSettingSave_btn_clicked" << fault.marked << fault.message;
        for (const QString &name : fault.marked) {
            if (QLineEdit *edit = dsWidget<QLineEdit>(name))
                edit->setStyleSheet(QLatin1String(faultEditStyle));
        }
        // The box is shown with show(), not exec(), so Save returns false without waiting for it
        // to close.
        Message *box = new Message(this, tr("Attention"), fault.message, MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
        box->show();
        return false;
    }

    const QVariantMap map = settingsMap(in);
    // On an NFC link nothing is sent yet. The map waits in nfcSettingMap until
    // nfcWriteDevSetting_btn adds the password and writeToFlash.
    if (isNfcLink) {
        nfcSettingMap = map;
        ui->nfcWriteDevSetting_btn->show();
    } else {
        // The connection takes the new password once the write goes out, and gives it back
        // if the device refuses the change.
        if (!map.value(QStringLiteral("newPwd")).toString().isEmpty()) {
            passwordBeforeChange = loginPassword;
            passwordChangePending = true;
            loginPassword = map.value(QStringLiteral("newPwd")).toString().trimmed();
        }
        onWaitingVisible(true);
        emit accessDevice(ACCESS_WRITE_DEVICE_SETTING, QVariantList{map});
    }
    // The export section is updated on both paths before any answer arrives, so it holds the last
    // saved map even if the write later fails.
    exportConfigMap.insert(QStringLiteral("deviceSetting"), exportSection(map));
    return true;
}

void zelkTool::on_nfcWriteDevSetting_btn_clicked()
{
    passwordVerify->setTargetName(ui->nfcWriteDevSetting_btn->objectName());
    if (passwordVerify->exec() != QDialog::Accepted)
        return;
    nfcSettingMap.insert(QStringLiteral("password"), passwordVerify->password);
    nfcSettingMap.insert(QStringLiteral("writeToFlash"), true);
    // The list takes a copy of the map while it still holds the password, so the request carries
    // the password even after the key is removed.
    const QVariantList list{nfcSettingMap};
    // Kept for a retry, but without the secret.
    nfcSettingMap.remove(QStringLiteral("password"));
    onWaitingVisible(true);
    // startCo2Calibration sets "special" to 1, so a kept calibration goes out as
    // ACCESS_CALIBRATION_MODE and a kept settings map as ACCESS_WRITE_DEVICE_SETTING.
    const bool calibration = nfcSettingMap.value(QStringLiteral("special")).toInt() == 1;
    qDebug() << "on_nfcWriteDevSetting_btn_clicked" << (calibration ? "calibration" : "settings");
    emit accessDevice(calibration ? ACCESS_CALIBRATION_MODE : ACCESS_WRITE_DEVICE_SETTING, list);
    ui->nfcWriteDevSetting_btn->hide();

    // A password change in the write: the dialog and the connection take the new password
    // now and give it back when the write fails.
    const QString newPwd = nfcSettingMap.value(QStringLiteral("newPwd")).toString().trimmed();
    if (!calibration && !newPwd.isEmpty() && deviceSettingUi->channelNewPwd_lineedit->isVisible()) {
        // While a change is already pending from an earlier attempt, the saved old passwords are
        // kept. A second retry can then still restore the passwords from before the first change.
        if (!passwordChangePending) {
            passwordBeforeChange = loginPassword;
            dialogPasswordBeforeChange = passwordVerify->password;
        }
        passwordChangePending = true;
        loginPassword = newPwd;
        passwordVerify->setPassword(newPwd);
    }
}

void zelkTool::settleNfcPasswordChange(int ret, int type)
{
    // The rollback runs only for a pending change on an NFC link. A password error, or an NFC
    // result with a non-zero ret, restores both saved passwords. passwordChangePending stays set,
    // so the saved values remain for a later retry.
    if (!passwordChangePending || !isNfcLink)
        return;
    if (type == CMD_ERROR_PASSWORD || (type == CMD_ERROR_NFC_RESULT && ret != 0)) {
        loginPassword = passwordBeforeChange;
        passwordVerify->setPassword(dialogPasswordBeforeChange);
    }
}

void zelkTool::startCo2Calibration(int mode)
{
    Message *question = new Message(this, tr("Attention"), tr("The device will start calibration, please confirm."),
                                    MESSAGE_TYPE_CONFIRM, MESSAGE_BUTTONS_OK_CANCEL, false);
    // The confirmation is modal, and any result other than 1 cancels. On NFC, the two-key map is
    // then kept for the NFC button, just like a settings Save.
    if (question->exec() != 1)
        return;
    const QVariantMap map{{QStringLiteral("calibrationMode"), mode}, {QStringLiteral("special"), 1}};
    if (isNfcLink) {
        nfcSettingMap = map;
        ui->nfcWriteDevSetting_btn->show();
        return;
    }
    onWaitingVisible(true);
    emit accessDevice(ACCESS_CALIBRATION_MODE, QVariantList{map});
}

void zelkTool::onCalibrationSettingCo2MC_btn_clicked()
{
    startCo2Calibration(3);
}

void zelkTool::onCalibrationSettingCo2FCR_btn_clicked()
{
    startCo2Calibration(0);
}
