// The Save of the cellular General page: the fields are read into a plain record, checked by
// the page's rules, and written as one general write.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "Message.h"
#include "general/EditStyles.h"
#include "general/GeneralSave.h"
#include "PageEditFields.h"
#include "wvpThread.h"

#include <QDebug>

#include <iterator>

namespace {

// The edits the rules and the write read, by object name.
const char *const generalEdits[] = {
    "awsServerAddr_lineEdit", "osh_lineEdit", "osl_lineEdit", "dataPollInterval_lineEdit",
    "cloudKeepAliveInterval_lineedit", "cloudReportInterval_lineedit", "deviceName_lineEdit", "osh2_lineEdit",
    "osl2_lineEdit", "unit_lineEdit", "unit2_lineEdit", "tcpkeepAlive_lineedit", "serverAddr1_lineedit",
    "serverPort1_lineedit", "serverAddr2_lineedit", "serverPort2_lineedit", "heartbeatInterval_lineEdit",
    "mattUserCreUsername_linEdit", "mattUserCrePwdlinEdit", "aliyunKeepAliveInterval_lineEdit",
    // not marked by any rule
    "oldPwd_lineEdit", "newPwd_lineEdit", "reNewPwd_lineEdit", "pinNum_lineEdit", "msgCenterNum_lineEdit",
    "apn_lineEdit", "apnUser_lineEdit", "apnPwd_lineEdit", "description_lineEdit", "brokerAddr_lineEdit",
    "brokerPort_lineEdit", "clientID_lineEdit", "connectTimeout_lineEdit", "mqttKeepAliveInterval_lineEdit",
    "customContent_lineEdit", "responseContent_lineEdit", "aliyunClientID_lineEdit", "aliyunProductKey_lineEdit",
    "aliyunDeviceSecret_lineEdit", "oneNetProductID_lineedit", "oneNetKey_lineEdit", "oneNetKeepAlive_lineEdit"};
// The first twenty carry the error style of a rule and get the normal style back on each Save.
constexpr int markableEdits = 20;

} // namespace

// Gathers everything the rules and the write need into one record, without changing any widget.
// Edits are read by object name, and the combos and check boxes are read directly. Whether the
// mode and keep-alive rows are visible is recorded, and device facts come from what was last read
// from the device, not from the page.
GeneralSaveInput zelkTool::readGeneralPage() const
{
    GeneralSaveInput in;
    // Every name in generalEdits is read from page_5, including those no rule marks; the last
    // argument is a label for the page.
    in.fields = PageEditFields::read(ui->page_5, generalEdits, int(std::size(generalEdits)), "General page");
    // currentIndex is -1 when nothing is chosen, and currentData is then an invalid QVariant, so
    // mode reads as 0.
    in.modeChosen = ui->cloudApplicationMode_cbx->currentIndex() >= 0;
    in.modeRowVisible = ui->cloudMode_frame->isVisible();
    in.mode = ui->cloudApplicationMode_cbx->currentData().toInt();
    in.keepAliveRowVisible = ui->generalKeepAliveInterval_frame->isVisible();
    // The cloud check boxes and combos are bundled and copied into the same record by readInto.
    const PageEditFields::CloudWidgets cloud{ui->changePwd_cb,      ui->networkType_cbx,    ui->aliyunQoS_cbx,
                                             ui->gpioType_cbx,      ui->customHeartbeat_cb, ui->requireResponse_cb,
                                             ui->mqttTlsEnable_cb,  ui->mqttUserCreEnable_cb};
    cloud.readInto(in);
    in.smsCodeType = ui->smsCodeType_cbx->currentData().toInt();
    in.gpioType2Index = ui->gpioType2_cbx->currentIndex();
    in.productName = deviceInfo.productName;
    in.statusByte = deviceInfo.statusByte;
    in.isV38vhEdition = device.isV38vhEdition;
    in.modelVariantFlag = device.modelVariantFlag;
    return in;
}

void zelkTool::showAttention(const char *message)
{
    // The box is parented to this window and shown without blocking, so the Save returns at once.
    // The text is looked up in the translations when shown, so message must have a translation
    // entry to appear translated.
    Message *box = new Message(this, tr("Attention"), tr(message), MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
    box->show();
}

// Gives every named edit the error style and moves focus to the one the rule chose.
void zelkTool::markFaultFields(const QStringList &names, const QString &focus)
{
    PageEditFields::restyle(ui->page_5, names, errorEditStyle);
    PageEditFields::focus(ui->page_5, focus);
}

void zelkTool::on_generalSave_btn_clicked()
{
    // Marks from an earlier refused Save are cleared first, on the first markableEdits names only,
    // and the mode combo gets its own style back.
    PageEditFields::restyle(ui->page_5, generalEdits, markableEdits, normalEditStyle);
    ui->cloudApplicationMode_cbx->setStyleSheet(cloudModeComboStyle);

    const GeneralSaveInput in = readGeneralPage();
    const GeneralSaveCheck check = checkGeneralSave(in);
    // On a fault nothing is written and no state of the tool changes; only the styles, focus and
    // attention box do.
    if (!check.fault.passed()) {
        markFaultFields(check.fault.marked, check.fault.focus);
        showAttention(check.fault.message);
        return;
    }

    QVariantMap map = generalSaveMap(in);
    // For models with modelVariantFlag, the two analog units are stored locally under the
    // configuration path, keyed by serial number, before the write is sent.
    if (device.modelVariantFlag)
        storeAnalogUnits(configPath, deviceInfo.serialNumber, {in.fields.text("unit_lineEdit"),
                                                               in.fields.text("unit2_lineEdit")});
    // These copies change before any reply arrives. gpioTypeIndex and gpioType2Index are what
    // askGpioType later compares a type change against.
    device.statusAppMode = in.mode;
    gpioTypeIndex = in.gpioTypeIndex;
    gpioType2Index = in.gpioType2Index;
    // The login password switches to the new one at once. settlePasswordChange puts it back if the
    // reply is a password error.
    if (in.changePwdChecked)
        beginLoginPasswordChange(check.newLoginPassword);
    onWaitingVisible(true);
    emit accessDevice(ACCESS_WRITE_GENERAL, QVariantList{map});
    applicationMode = in.mode;

    // AWS certificate rows are enabled only in AWS mode and TLS rows only in MQTT mode. In MQTT
    // mode, setMqttTlsFilesEnabled then decides the TLS rows by the TLS box.
    const QList<QWidget *> awsRows{ui->awsCAFile_frame, ui->awsCliCerFile_frame, ui->awsCliKeyFile_frame};
    const QList<QWidget *> tlsRows{ui->mqttTlsCAFile_frame, ui->mqttTlsCliCerFile_frame, ui->mqttTlsCliKeyFile_frame};
    for (QWidget *row : awsRows)
        row->setEnabled(in.mode == APP_MODE_AWS);
    for (QWidget *row : tlsRows)
        row->setEnabled(in.mode == APP_MODE_MQTT);
    if (in.mode == APP_MODE_MQTT)
        setMqttTlsFilesEnabled(ui->mqttTlsEnable_cb->isChecked());

    using PageEditFields::enableDeletesIfNamed;
    // There is one call per certificate (CA, client certificate, client key), each pairing the AWS
    // and MQTT TLS file edits with their delete buttons.
    enableDeletesIfNamed(ui->awsCAFile_lineEdit, ui->mqttTlsCAFile_lineEdit, ui->awsCADelFile_btn,
                         ui->mqttTlsCADelFile_btn);
    enableDeletesIfNamed(ui->awsCliCerFile_lineEdit, ui->mqttTlsCliCerFile_lineEdit, ui->awsCliCerDelFile_btn,
                         ui->mqttTlsCliCerDelFile_btn);
    enableDeletesIfNamed(ui->awsCliKeyFile_lineEdit, ui->mqttTlsCliKeyFile_lineEdit, ui->awsCliKeyDelFile_btn,
                         ui->mqttTlsCliKeyDelFile_btn);
}

// The connection's password follows a change only once the change is on its way, and goes
// back if the device refuses it.
void zelkTool::beginLoginPasswordChange(const QString &newPassword)
{
    // The current password is kept first so that settlePasswordChange can restore it.
    passwordBeforeChange = loginPassword;
    passwordChangePending = true;
    loginPassword = newPassword;
}

// Takes a reply's error type. Only CMD_ERROR_PASSWORD while a change is pending restores the old
// password, and every call clears the pending flag. For example, pending plus a password error
// restores the old password; any later password error leaves the password alone.
void zelkTool::settlePasswordChange(int errorType)
{
    if (passwordChangePending && errorType == CMD_ERROR_PASSWORD)
        loginPassword = passwordBeforeChange;
    passwordChangePending = false;
}
