// The controls of the Modbus-family page: the rows each mode and protocol shows, the
// enable toggles, the GPIO 1 type question and the counter buttons.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "ApplicationMode.h"
#include "modbus/ModbusPageRows.h"

#include <QDebug>

namespace {

// Returns the item data of the selected entry, not its index; an entry with no data, or an empty
// combo, gives 0.
int currentMode(const QComboBox *combo)
{
    return combo->currentData().toInt();
}

} // namespace

// Enables or disables the three MQTT TLS file rows together; both the TLS checkbox handler and
// renderModbusBasic call it only when the stored applicationMode is MQTT.
void zelkTool::setMudbusMqttTlsFilesEnabled(bool on)
{
    ui->mudbusMqttTlsCAFile_frame->setEnabled(on);
    ui->mudbusMqttTlsCliCerFile_frame->setEnabled(on);
    ui->mudbusMqttTlsCliKeyFile_frame->setEnabled(on);
}

// Only enables or disables the RS485 settings. Whether the bridge rows are visible is decided in
// renderModbusRs485, so a disabled bridge row can still be shown.
void zelkTool::on_rs485Enabel_cb_clicked(bool checked)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->rs485BaudRate_cbx), static_cast<QWidget *>(ui->rs485Databit_cbx),
                       static_cast<QWidget *>(ui->rs485Stopbit_cbx), static_cast<QWidget *>(ui->rs485Parity_cbx),
                       static_cast<QWidget *>(ui->rs485Bridge_cb), static_cast<QWidget *>(ui->rs485BridgePort_lineedit)})
        w->setEnabled(checked);
}

// Same as the RS485 toggle, but for every RS232 field, including the protocol combo and the two
// unnamed frames. Visibility is left to the protocol handler.
void zelkTool::on_rs232Enable_cb_clicked(bool checked)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->rs232BaudRate_cbx), static_cast<QWidget *>(ui->rs232Databit_cbx),
                       static_cast<QWidget *>(ui->rs232Stopbit_cbx), static_cast<QWidget *>(ui->rs232Parity_cbx),
                       static_cast<QWidget *>(ui->rs232ListenPort_lineeedit),
                       static_cast<QWidget *>(ui->rs232Protocol_cbx),
                       static_cast<QWidget *>(ui->rs232KeepAliveInterval_lineeedit),
                       static_cast<QWidget *>(ui->rs232KeppAliveRetryTimes_lineedit),
                       static_cast<QWidget *>(ui->rs232PacketLength_lineedit),
                       static_cast<QWidget *>(ui->rs232SerialFrameInterval_lineedit),
                       static_cast<QWidget *>(ui->rs232ReconnectInterval_lineedit),
                       static_cast<QWidget *>(ui->rs232RegisterString_lineedit), static_cast<QWidget *>(ui->frame_25),
                       static_cast<QWidget *>(ui->frame_30)})
        w->setEnabled(checked);
}

// Each call clears the three password fields, even when checked is unchanged. The heartbeat and
// mode handlers re-run this with the current check state, so any of them wipes passwords the user
// has typed.
void zelkTool::on_mudbusChangePwd_cb_clicked(bool checked)
{
    ui->mudbusOldPwd_lineedit->clear();
    ui->mudbusNewPwd_lineedit->clear();
    ui->mudbusReNewPwd_lineedit->clear();
    ui->mudbusChannelChangePwd_frame->setVisible(checked);
}

// Heartbeat rows exist only in TCP and UDP modes. In any other mode all six rows are hidden and
// the checkbox is left untouched. In TCP the status labels are always shown; in UDP they show only
// when a response is required (UDP with checked false hides them).
void zelkTool::on_mudbusRequireResponse_cb_clicked(bool checked)
{
    const int mode = currentMode(ui->mudbusApplicationMode_cbx);
    const QList<QWidget *> heartbeatRows{ui->mudbusCustomHeartbeat_frame,   ui->mudbusRequireResponseCb_frame,
                                         ui->mudbusResponseContent_frame,   ui->mudbusServerStatusTitle_label,
                                         ui->mudbusServerStatus1_label,     ui->mudbusServerStatus2_label};
    if (mode != APP_MODE_TCP && mode != APP_MODE_UDP) {
        for (QWidget *w : heartbeatRows)
            w->hide();
        return;
    }
    // Sets the box itself because the heartbeat handler and renderModbusBasic also call this
    // directly with a value that did not come from a click.
    ui->mudbusRequireResponse_cb->setChecked(checked);
    ui->mudbusResponseContent_frame->setVisible(checked);
    const bool statusShown = checked || mode == APP_MODE_TCP;
    for (QWidget *w : {static_cast<QWidget *>(ui->mudbusServerStatusTitle_label),
                       static_cast<QWidget *>(ui->mudbusServerStatus1_label),
                       static_cast<QWidget *>(ui->mudbusServerStatus2_label)})
        w->setVisible(statusShown);
    on_mudbusChangePwd_cb_clicked(ui->mudbusChangePwd_cb->isChecked());
}

// Follows the same TCP/UDP guard as the require-response handler and hides the same six rows in
// other modes.
void zelkTool::on_mudbusCustomHeartbeat_cb_clicked(bool checked)
{
    const int mode = currentMode(ui->mudbusApplicationMode_cbx);
    if (mode != APP_MODE_TCP && mode != APP_MODE_UDP) {
        for (QWidget *w : {static_cast<QWidget *>(ui->mudbusCustomHeartbeat_frame),
                           static_cast<QWidget *>(ui->mudbusRequireResponseCb_frame),
                           static_cast<QWidget *>(ui->mudbusResponseContent_frame),
                           static_cast<QWidget *>(ui->mudbusServerStatusTitle_label),
                           static_cast<QWidget *>(ui->mudbusServerStatus1_label),
                           static_cast<QWidget *>(ui->mudbusServerStatus2_label)})
            w->hide();
        return;
    }
    ui->mudbusCustomHeartbeat_cb->setChecked(checked);
    ui->mudbusCustomHeartbeat_frame->setVisible(checked);
    ui->mudbusRequireResponseCb_frame->setVisible(checked);
    // The response content row needs both boxes checked. For example, heartbeat on with
    // require-response off keeps it hidden.
    ui->mudbusResponseContent_frame->setVisible(ui->mudbusRequireResponse_cb->isChecked()
                                                && ui->mudbusCustomHeartbeat_cb->isChecked());
    // Turning the heartbeat off also forces require-response off. That in turn hides the response
    // content and, in UDP mode, the status labels.
    if (!checked)
        on_mudbusRequireResponse_cb_clicked(false);
    on_mudbusChangePwd_cb_clicked(ui->mudbusChangePwd_cb->isChecked());
}

// The argument is ignored and the mode is read from the combo, which is why render code calls this
// with -1. It first hides every mode-dependent row, then shows the rows for this mode and product.
// Names not found under page_7 are skipped.
void zelkTool::on_mudbusApplicationMode_cbx_currentIndexChanged(int)
{
    const int mode = currentMode(ui->mudbusApplicationMode_cbx);
    qDebug() << "on_mudbusApplicationMode_cbx_currentIndexChanged" << mode;
    hideModbusRows(modbusModeRows());
    const ModbusModeRows rows = modbusModeRowsFor(mode, deviceInfo.productName);
    for (const QString &name : rows.shown) {
        if (QWidget *w = ui->page_7->findChild<QWidget *>(name))
            w->show();
    }
    // The heartbeat reset runs before hiddenAfter is applied. Any row the heartbeat handlers just
    // showed is hidden again if it is in that list.
    if (rows.resetsHeartbeat) {
        on_mudbusCustomHeartbeat_cb_clicked(false);
        on_mudbusRequireResponse_cb_clicked(false);
    }
    hideModbusRows(rows.hiddenAfter);
    // LoRaWAN devices override the mode's row choice for these four rows, whatever the mode is.
    if (device.caps.hasLoraWan) {
        ui->mudbusCellularSetting_gb->hide();
        ui->mudbusDeviceName_frame->hide();
        ui->mudbusReporting_frame->show();
        ui->frame_34->hide();
    }
    // The reporting label is indented 30 when the application-mode row is visible and 9 otherwise.
    ui->reportingIntercal_label_2->setIndent(ui->mudbusAppModel_frame->isVisible() ? 30 : 9);
    on_mudbusChangePwd_cb_clicked(ui->mudbusChangePwd_cb->isChecked());
}

// Unlike the mode handler, this does not hide a base set first. A row in neither list keeps
// whatever visibility it already had.
void zelkTool::on_rs232Protocol_cbx_currentIndexChanged(int)
{
    const Rs232ProtocolRows rows =
        rs232ProtocolRows(ui->rs232Protocol_cbx->currentData().toInt(), deviceInfo.productName);
    for (const QString &name : rows.shown) {
        if (QWidget *w = ui->page_7->findChild<QWidget *>(name))
            w->show();
    }
    hideModbusRows(rows.hidden);
}

void zelkTool::on_mudbusMqttUserCreEnable_cb_clicked(bool checked)
{
    ui->mudbusMqttUserCreUsername_frame->setEnabled(checked);
    ui->mudbusMqttUserCrePwd_frame->setEnabled(checked);
}

void zelkTool::on_mudbusMqttTlsEnable_cb_clicked(bool checked)
{
    // The mode read from the device decides: the files belong to a saved MQTT connection.
    if (applicationMode == APP_MODE_MQTT)
        setMudbusMqttTlsFilesEnabled(checked);
}

// Every change clears the connection string. Index 0 shows only the connection string, index 1
// also shows the certificate rows, and any other index, including -1, leaves visibility as it was.
void zelkTool::on_mudbusAzureMode_cbx_currentIndexChanged(int index)
{
    ui->modbusConnectStr_lineEdit->clear();
    const QList<QWidget *> certificateRows{ui->mudbusAwsCAFile_frame, ui->mudbusAwsCliCerFile_frame,
                                           ui->mudbusAwsCliKeyFile_frame, ui->connectStrTip};
    if (index == 0) {
        ui->modbusConnectStr_frame->show();
        for (QWidget *w : certificateRows)
            w->hide();
    } else if (index == 1) {
        ui->modbusConnectStr_frame->show();
        for (QWidget *w : certificateRows)
            w->show();
    }
}

// Hands askGpioType the combo, the counter frame, the stored previous index, the new index and
// this slot's own signature.
void zelkTool::on_mudbusGpioType_cbx_currentIndexChanged(int index)
{
    qDebug() << "on_mudbusGpioType_cbx_currentIndexChanged" << gpioTypeIndex << index;
    askGpioType(ui->mudbusGpioType_cbx, ui->mudbusGpioCounter_frame, gpioTypeIndex, index,
                SLOT(on_mudbusGpioType_cbx_currentIndexChanged(int)));
}

void zelkTool::on_mudbusGpioCounterRefresh_btn_clicked()
{
    // Each counter button sends its own code to counter row ModbusCounter1; only the code differs
    // among the three.
    sendGpioCounter(ModbusCounter1, 5);
}

void zelkTool::on_mudbusGpioCounterStart_btn_clicked()
{
    sendGpioCounter(ModbusCounter1, 6);
}

void zelkTool::on_mudbusGpioCounterClear_btn_clicked()
{
    sendGpioCounter(ModbusCounter1, 7);
}
