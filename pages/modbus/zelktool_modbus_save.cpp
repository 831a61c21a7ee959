// The saves of the Modbus-family page's three tabs: the fields are read into plain records,
// checked by the page's rules and written as one request for the tab.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "general/EditStyles.h"
#include "modbus/ModbusSave.h"
#include "PageEditFields.h"

#include <QDebug>

// Each tab's save sends a failed check here: the fault's marked edits get the error style, its
// message is shown only when one is set, and focus moves to the fault's focus field; the caller
// then returns without writing.
void zelkTool::markModbusFault(const RuleFault &fault)
{
    PageEditFields::restyle(ui->page_7, fault.marked, errorEditStyle);
    if (fault.message)
        showAttention(fault.message);
    PageEditFields::focus(ui->page_7, fault.focus);
}

void zelkTool::on_mudbusBasicSave_btn_clicked()
{
    // Every styled edit goes back to the normal style first, so error marks from an earlier failed
    // save are cleared and only this check's fault ends up marked.
    PageEditFields::restyle(ui->page_7, modbusBasicEdits, modbusBasicStyledEdits, modbusNormalEditStyle);

    ModbusBasicInput in;
    in.fields = PageEditFields::read(ui->page_7, modbusBasicEdits, modbusBasicEditCount, "Modbus-family page");
    const PageEditFields::CloudWidgets cloud{ui->mudbusChangePwd_cb,        ui->mudbusNetworkType_cbx,
                                             ui->modbusAliyunQoS_cbx,       ui->mudbusGpioType_cbx,
                                             ui->mudbusCustomHeartbeat_cb,  ui->mudbusRequireResponse_cb,
                                             ui->mudbusMqttTlsEnable_cb,    ui->mudbusMqttUserCreEnable_cb};
    cloud.readInto(in);
    in.mode = ui->mudbusApplicationMode_cbx->currentData().toInt();
    // Device facts are copied into the record, so the check and the map are decided from plain
    // values rather than widgets.
    in.productName = deviceInfo.productName;
    in.statusByte = deviceInfo.statusByte;
    in.v38vhEdition = device.isV38vhEdition;

    // Besides the fault, the check returns the new login password, which is used below when the
    // password change box is ticked.
    const ModbusBasicCheck check = checkModbusBasicSave(in);
    if (!check.fault.passed()) {
        markModbusFault(check.fault);
        return;
    }
    // Page state changes only after the check has passed; each tab's save sets its own read index:
    // 0 here, 1 for RS-485 and 2 for RS-232.
    device.statusAppMode = in.mode;
    mudbusReadIndex = 0;
    gpioTypeIndex = in.gpioTypeIndex;
    qDebug() << "on_mudbusBasicSave_btn_clicked" << in.mode;
    const QVariantMap map = modbusBasicSaveMap(in);
    // The password change is begun before the write is emitted, and the wait view is shown before
    // the request goes out.
    if (in.changePwdChecked)
        beginLoginPasswordChange(check.newLoginPassword);
    onWaitingVisible(true);
    emit accessDevice(ACCESS_WRITE_MODBUS_GENERAL, QVariantList{map});

    // After the write, the certificate rows follow the saved mode: the three AWS rows serve both
    // AWS and Azure, and the three MQTT TLS rows serve only MQTT, where the TLS box then decides
    // their files.
    applicationMode = in.mode;
    const bool awsRows = in.mode == APP_MODE_AWS || in.mode == APP_MODE_AZURE;
    for (QWidget *row : {ui->mudbusAwsCAFile_frame, ui->mudbusAwsCliCerFile_frame, ui->mudbusAwsCliKeyFile_frame})
        row->setEnabled(awsRows);
    for (QWidget *row : {ui->mudbusMqttTlsCAFile_frame, ui->mudbusMqttTlsCliCerFile_frame,
                         ui->mudbusMqttTlsCliKeyFile_frame})
        row->setEnabled(in.mode == APP_MODE_MQTT);
    if (in.mode == APP_MODE_MQTT)
        setMudbusMqttTlsFilesEnabled(ui->mudbusMqttTlsEnable_cb->isChecked());

    using PageEditFields::enableDeletesIfNamed;
    enableDeletesIfNamed(ui->mudbusAwsCAFile_lineEdit, ui->mudbusMqttTlsCAFile_lineEdit,
                         ui->mudbusAwsCADelFile_btn, ui->mudbusMqttTlsCADelFile_btn);
    enableDeletesIfNamed(ui->mudbusAwsCliCerFile_lineEdit, ui->mudbusMqttTlsCliCerFile_lineEdit,
                         ui->mudbusAwsCliCerDelFile_btn, ui->mudbusMqttTlsCliCerDelFile_btn);
    enableDeletesIfNamed(ui->mudbusAwsCliKeyFile_lineEdit, ui->mudbusMqttTlsCliKeyFile_lineEdit,
                         ui->mudbusAwsCliKeyDelFile_btn, ui->mudbusMqttTlsCliKeyDelFile_btn);

    // Channel quantity edits are disabled in cloud mode and enabled in every other mode.
    for (QLineEdit *quantity : qAsConst(modbusChannelQuantityEdits))
        quantity->setEnabled(in.mode != APP_MODE_CLOUD);
}

void zelkTool::on_rs485Save_btn_clicked()
{
    // The bridge port is this tab's only edit, so it is restyled directly rather than through an
    // edit table.
    ui->rs485BridgePort_lineedit->setStyleSheet(QLatin1String(modbusNormalEditStyle));
    Rs485Input in;
    in.databits = ui->rs485Databit_cbx->currentData().toString();
    in.stopbits = ui->rs485Stopbit_cbx->currentData().toString();
    qDebug() << "on_rs485Save_btn_clicked" << in.databits << in.stopbits;
    in.bridgePort.text = ui->rs485BridgePort_lineedit->text();
    // Its visibility goes with the text, so the rule can tell a hidden bridge port from a shown
    // one.
    in.bridgePort.visible = ui->rs485BridgePort_lineedit->isVisible();
    in.enabled = ui->rs485Enabel_cb->isChecked();
    // The baud rate is taken as the shown text, while data bits, stop bits and parity come from
    // the item data.
    in.baudrate = ui->rs485BaudRate_cbx->currentText();
    in.parity = ui->rs485Parity_cbx->currentData().toString();
    in.bridgeEnabled = ui->rs485Bridge_cb->isChecked();
    const RuleFault fault = checkRs485Save(in);
    if (!fault.passed()) {
        markModbusFault(fault);
        return;
    }
    mudbusReadIndex = 1;
    onWaitingVisible(true);
    emit accessDevice(ACCESS_WRITE_MODBUS_GENERAL, QVariantList{rs485SaveMap(in)});
}

void zelkTool::on_rs232Save_btn_clicked()
{
    PageEditFields::restyle(ui->page_7, rs232Edits, rs232StyledEdits, modbusNormalEditStyle);
    Rs232Input in;
    in.fields = PageEditFields::read(ui->page_7, rs232Edits, rs232EditCount, "Modbus-family page");
    in.enabled = ui->rs232Enable_cb->isChecked();
    // The record takes both the protocol's combo index and its item data.
    in.protocolIndex = ui->rs232Protocol_cbx->currentIndex();
    in.protocol = ui->rs232Protocol_cbx->currentData().toInt();
    in.baudrate = ui->rs232BaudRate_cbx->currentText();
    in.databits = ui->rs232Databit_cbx->currentData().toString();
    in.stopbits = ui->rs232Stopbit_cbx->currentData().toString();
    in.parity = ui->rs232Parity_cbx->currentData().toString();
    // Whether the destination frame is visible goes into the record for the check.
    in.destinationsShown = ui->destIpAddr_frame->isVisible();
    in.statusByte = deviceInfo.statusByte;
    const RuleFault fault = checkRs232Save(in);
    if (!fault.passed()) {
        markModbusFault(fault);
        return;
    }
    mudbusReadIndex = 2;
    onWaitingVisible(true);
    emit accessDevice(ACCESS_WRITE_MODBUS_GENERAL, QVariantList{rs232SaveMap(in)});
}
