// The Modbus-family page (Basic, RS485 and RS232 tabs): the tab reads, the RS232 link-state
// poll and the render of every reply for the tab the last request named.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "modbus/ModbusPageRows.h"
#include "StyleSheet.h"

#include <QDebug>
#include <QTimer>

namespace {

// The RS232 link-state poll period in milliseconds (30 s). It is used both as the timer interval
// and as the start argument.
constexpr int rs232PollMs = 30000;

// QString::toInt yields 0 for empty or non-numeric text, so a bad field from the device is shown
// as "0".
int asInt(const QString &text)
{
    return text.toInt();
}

// Only the exact text "Connected" is shown green. Any other text, including an empty one, is shown
// red.
void styleLinkState(QLabel *label, const QString &state)
{
    label->setText(state);
    label->setStyleSheet(state == QLatin1String("Connected")
                             ? QStringLiteral("color: green;font-size:13px;font-family:'Arial'")
                             : QStringLiteral("color: red;font-size:13px;font-family:'Arial'"));
}

// When no entry has this data, findData gives -1 and the combo is left with no selection rather
// than keeping the old one.
void selectByData(QComboBox *combo, const QVariant &data)
{
    combo->setCurrentIndex(combo->findData(data));
}

} // namespace

// Snapshots page_7 as the baseline that resetModbusPage restores: each widget's hidden flag and
// explicit disable, each line edit's text, each checkable button's state and the reporting label
// indent. It must run before any handler changes the page, or the changed state becomes the
// default.
void zelkTool::setupModbusPage()
{
    dtuExitTimer->setInterval(rs232PollMs);
    for (QWidget *w : ui->page_7->findChildren<QWidget *>())
        modbusWidgetDefaults.append({w, w->isHidden(), w->testAttribute(Qt::WA_ForceDisabled), w->geometry()});
    for (QLineEdit *edit : ui->page_7->findChildren<QLineEdit *>())
        modbusFieldDefaults.append({edit, edit->text()});
    for (QAbstractButton *box : ui->page_7->findChildren<QAbstractButton *>()) {
        if (box->isCheckable())
            modbusCheckDefaults.append({box, box->isChecked()});
    }
    modbusReportingLabelIndent = ui->reportingIntercal_label_2->indent();
    registerPageReset([this] { resetModbusPage(); });
}

// Restores the snapshot taken by setupModbusPage and clears the live state: the poll timer, status
// labels, field styles, the tab index, the GPIO counter flags and the certificate selections.
void zelkTool::resetModbusPage()
{
    dtuExitTimer->stop();
    // Only widgets whose state differs are touched. WA_ForceDisabled records an explicit
    // setEnabled(false), not a disable inherited from a parent.
    for (const PageWidgetState &state : qAsConst(modbusWidgetDefaults)) {
        if (state.widget->isHidden() != state.hidden)
            state.widget->setHidden(state.hidden);
        if (state.widget->testAttribute(Qt::WA_ForceDisabled) != state.disabled)
            state.widget->setEnabled(!state.disabled);
    }
    ui->reportingIntercal_label_2->setIndent(modbusReportingLabelIndent);
    for (const auto &field : qAsConst(modbusFieldDefaults))
        field.first->setText(field.second);
    // setChecked does not emit clicked, so the enable and visibility handlers do not run here; the
    // snapshot's hidden and disabled flags already cover them.
    for (const auto &box : qAsConst(modbusCheckDefaults))
        box.first->setChecked(box.second);
    for (QLabel *label : {ui->mudbusServerStatus1_label, ui->mudbusServerStatus2_label, ui->rs232ServerStatus1_label,
                          ui->rs232ServerStatus2_label}) {
        label->clear();
        setStyleSheetIfChanged(label, QString());
    }
    for (QLineEdit *edit : ui->page_7->findChildren<QLineEdit *>())
        setStyleSheetIfChanged(edit, QString());
    // Tab 0 (Basic) is the tab a fresh page reads first.
    mudbusReadIndex = 0;
    for (int row = 0; row < GpioCounterRowCount; ++row) {
        gpioCounterPending[row] = false;
        showGpioCounterRunning(GpioCounterRow(row), false);
    }
    for (bool &selected : certificateSelected)
        selected = false;
}

// Names with no matching child under page_7 are skipped, so a list can name rows that some builds
// lack.
void zelkTool::hideModbusRows(const QStringList &names)
{
    for (const QString &name : names) {
        if (QWidget *w = ui->page_7->findChild<QWidget *>(name))
            w->hide();
    }
}

// Each tab click stops the RS232 poll; only the RS232 tab restarts it, and only on non-LoRaWAN
// devices. readIndex goes into both the request and mudbusReadIndex, so the reply is rendered into
// the tab that asked. Any other index sends an empty map and leaves mudbusReadIndex unchanged.
void zelkTool::on_tabWidget_3_tabBarClicked(int index)
{
    qDebug() << "on_tabWidget_3_tabBarClicked" << index;
    dtuExitTimer->stop();
    QVariantMap map;
    switch (index) {
    case 0:
        map.insert(QStringLiteral("readIndex"), 0);
        mudbusReadIndex = 0;
        if (device.caps.hasLoraWan)
            hideModbusRows(modbusLoraHiddenBasicRows());
        break;
    case 1:
        map.insert(QStringLiteral("readIndex"), 1);
        mudbusReadIndex = 1;
        break;
    case 2:
        if (!device.caps.hasLoraWan)
            dtuExitTimer->start(rs232PollMs);
        map.insert(QStringLiteral("readIndex"), 2);
        mudbusReadIndex = 2;
        if (device.caps.hasLoraWan)
            hideModbusRows(modbusLoraHiddenRs232Rows());
        break;
    default:
        break;
    }
    onWaitingVisible(true);
    emit accessDevice(ACCESS_READ_MODBUS_GENERAL, QVariantList{map});
}

// Runs on each poll tick. If the RS232 tab is still current it asks with readIndex 2; otherwise it
// sends an empty map. The status request is emitted in both cases.
void zelkTool::onRs232DTUExitSlot()
{
    QVariantMap map;
    if (ui->tabWidget_3->currentIndex() == 2) {
        map.insert(QStringLiteral("readIndex"), 2);
        mudbusReadIndex = 2;
        if (device.caps.hasLoraWan)
            hideModbusRows(modbusLoraHiddenRs232Rows());
    }
    emit accessDevice(ACCESS_READ_RS232_STATUS, QVariantList{map});
}

// A status-only reply updates just the two RS232 link labels. Any other reply is rendered into the
// tab named by mudbusReadIndex, and -1 renders all three tabs.
void zelkTool::onRecvMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO info)
{
    if (info.rs232StatusOnly) {
        qDebug() << "onRecvMudbusGengeralStatus" << info.rs232ServerStatus1 << info.rs232ServerStatus2;
        styleLinkState(ui->rs232ServerStatus1_label, info.rs232ServerStatus1);
        styleLinkState(ui->rs232ServerStatus2_label, info.rs232ServerStatus2);
        return;
    }
    qDebug() << "onRecvMudbusGengeralStatus" << mudbusReadIndex << (device.isDu4Series ? "true" : "false");
    const int i = mudbusReadIndex;
    if (i == -1 || i == 0)
        renderModbusBasic(info);
    if (i == -1 || i == 1)
        renderModbusRs485(info);
    if (i == -1 || i == 2)
        renderModbusRs232(info);
    if (device.caps.hasLoraWan) {
        // Rendering can show rows, so on LoRaWAN devices the mode rows are reapplied afterwards to
        // restore their overrides.
        on_mudbusApplicationMode_cbx_currentIndexChanged(-1);
        // Only a reply that read the Basic tab carries the reporting interval.
        if (i == -1 || i == 0)
            ui->mudbusReportInterval_lineedit->setText(QString::number(asInt(info.reportingInterval)));
    }
}

// Most fields are filled only for DU4-series devices. Network type, polling interval, PIN,
// certificate paths and the LoRaWAN GPIO settings are applied for every device.
void zelkTool::renderModbusBasic(const GET_MUDBUS_GENGERAL_INFO &info)
{
    ui->mudbusAwsServerAddr_lineEdit->clear();
    if (device.isDu4Series) {
        // Stored so the TLS checkbox handler follows the mode the device reported, not whatever
        // the combo shows later.
        applicationMode = info.applicationMode;
        const int mode = info.applicationMode;
        // Modes outside 0 and the APP_MODE_TCP..APP_MODE_ONENET range leave the combo's selection
        // unchanged.
        if (mode == 0 || (mode >= APP_MODE_TCP && mode <= APP_MODE_ONENET))
            selectByData(ui->mudbusApplicationMode_cbx, mode);
        const QList<QWidget *> awsRows{ui->mudbusAwsCAFile_frame, ui->mudbusAwsCliCerFile_frame,
                                       ui->mudbusAwsCliKeyFile_frame};
        const QList<QWidget *> tlsRows{ui->mudbusMqttTlsCAFile_frame, ui->mudbusMqttTlsCliCerFile_frame,
                                       ui->mudbusMqttTlsCliKeyFile_frame};
        auto enable = [](const QList<QWidget *> &rows, bool on) {
            for (QWidget *row : rows)
                row->setEnabled(on);
        };
        // AWS and MQTT TLS file rows are mutually exclusive. Mode 0 and unlisted modes leave both
        // groups as they were.
        if (mode == APP_MODE_AWS) {
            ui->mudbusAwsServerAddr_lineEdit->setText(info.awsServerAddr);
            enable(awsRows, true);
            enable(tlsRows, false);
        } else if (mode == APP_MODE_MQTT) {
            enable(tlsRows, true);
            enable(awsRows, false);
        } else if (mode == APP_MODE_TCP || mode == APP_MODE_UDP || mode == APP_MODE_CLOUD || mode == APP_MODE_ALIYUN
                   || mode == APP_MODE_ONENET) {
            enable(awsRows, false);
            enable(tlsRows, false);
        }

        ui->mudbusKeepAliveInterval_lineedit->setText(QString::number(asInt(info.keepAliveInterval)));
        ui->mudbusReportInterval_lineedit->setText(QString::number(asInt(info.reportingInterval)));
        ui->mudbusApn_lineEdit->setText(info.apn);
        ui->mudbusAPNUser_lineEdit->setText(info.apnUser);
        ui->mudbusAPNPwd_lineEdit->setText(info.apnPwd);
        ui->mudbusDescription_lineEdit->setText(info.description);
        ui->mudbusTcpkeepAlive_lineedit->setText(info.tcpKeepAlive);
        ui->mudbusBrokerAddr_lineEdit->setText(info.brokerAddr);
        ui->mudbusBrokerPort_lineEdit->setText(info.brokerPort);
        ui->mudbusClientID_lineEdit->setText(info.clientID);
        ui->mudbusConnectTimeout_lineEdit->setText(info.connectTimeout);
        ui->mudbusMqttKeepAliveInterval_lineEdit->setText(info.mqttKeepAliveInterval);

        qDebug() << "onRecvMudbusGengeralStatus customHeartbeatMode" << asInt(info.customHeartbeatMode);
        // The handler reads the mode from the combo selected above. In non-TCP/UDP modes it
        // returns without setting the box, so the next line reads the earlier check state.
        on_mudbusCustomHeartbeat_cb_clicked(asInt(info.customHeartbeatMode) != 0);
        const bool heartbeat = ui->mudbusCustomHeartbeat_cb->isChecked();
        ui->mudbusCustomHeartbeat_frame->setVisible(heartbeat);
        ui->mudbusRequireResponseCb_frame->setVisible(heartbeat);
        ui->mudbusCustomContent_lineEdit->setText(info.customContent);
        ui->mudbusHeartbeatInterval_lineEdit->setText(info.heartbeatInterval);

        // Applied after the heartbeat handler, whose unchecked path forces this box off, so the
        // device's value is what stays.
        ui->mudbusRequireResponse_cb->setChecked(asInt(info.requireResponse) != 0);
        on_mudbusRequireResponse_cb_clicked(ui->mudbusRequireResponse_cb->isChecked());
        ui->mudbusResponseContent_lineEdit->setText(info.responseContent);

        ui->mudbusServerAddr1_lineedit->setText(info.serverAddr1);
        ui->mudbusServerPort1_lineedit->setText(info.serverPort1);
        ui->mudbusServerAddr2_lineedit->setText(info.serverAddr2);
        ui->mudbusServerPort2_lineedit->setText(info.serverPort2);
        styleLinkState(ui->mudbusServerStatus1_label, info.serverStatus1);
        styleLinkState(ui->mudbusServerStatus2_label, info.serverStatus2);

        const bool userCre = asInt(info.mqttUserCre) != 0;
        ui->mudbusMqttUserCreEnable_cb->setChecked(userCre);
        on_mudbusMqttUserCreEnable_cb_clicked(userCre);
        ui->mudbusMqttUserCreUsername_linEdit->setText(info.mqttUsername);
        ui->mudbusMqttUserCrePwdlinEdit->setText(info.mqttPwd);

        const bool tls = asInt(info.mqttTlsEnable) != 0;
        ui->mudbusMqttTlsEnable_cb->setChecked(tls);
        // Same rule as the TLS checkbox handler: the file rows follow the TLS flag only in MQTT
        // mode.
        if (applicationMode == APP_MODE_MQTT)
            setMudbusMqttTlsFilesEnabled(tls);

        ui->modbusAliyunClientID_lineEdit->setText(info.aliyunClientID);
        ui->modbusAliyunProductKey_lineEdit->setText(info.aliyunProductKey);
        ui->modbusAliyunDeviceSecret_lineEdit->setText(info.aliyunDeviceSecret);
        ui->modbusAliyunKeepAliveInterval_lineEdit->setText(info.aliyunKeepAliveInterval);
        // The QoS value is used directly as the combo index; text that is not a number selects
        // index 0.
        ui->modbusAliyunQoS_cbx->setCurrentIndex(asInt(info.aliyunQoS));

        ui->mudbusOneNetKeepAlive_lineEdit->setText(info.oneNetKeepAlive);
        ui->mudbusOneNetKey_lineEdit->setText(info.oneNetKey);
        ui->mudbusProductID_lineedit->setText(info.oneNetProductID);
    }

    selectByData(ui->mudbusNetworkType_cbx, info.networkType);
    ui->mudbusDataPollingInterval_lineedit->setText(QString::number(info.dataCollectInterval));
    ui->mudbusPinNum_lineEdit->setText(info.pinCode);
    // Recorded after the selection, so it is -1 when the device's network type matched no entry.
    networkTypeIndex = ui->mudbusNetworkType_cbx->currentIndex();
    // The device sends one set of three certificate paths. The same paths fill both the AWS fields
    // and the MQTT TLS fields.
    if (device.caps.hasAws || device.caps.hasData) {
        ui->mudbusAwsCAFile_lineEdit->setText(info.caFilePath);
        ui->mudbusAwsCliCerFile_lineEdit->setText(info.cliCerFilePath);
        ui->mudbusAwsCliKeyFile_lineEdit->setText(info.cliKeyFilePath);
        ui->mudbusMqttTlsCAFile_lineEdit->setText(info.caFilePath);
        ui->mudbusMqttTlsCliCerFile_lineEdit->setText(info.cliCerFilePath);
        ui->mudbusMqttTlsCliKeyFile_lineEdit->setText(info.cliKeyFilePath);
    }

    if (device.caps.hasLoraWan) {
        on_mudbusApplicationMode_cbx_currentIndexChanged(-1);
        ui->mudbusReportInterval_lineedit->setText(QString::number(asInt(info.reportingInterval)));
        const int type = asInt(info.gpioCounter1Enable);
        // The member first: the type combo then sees no change to ask about.
        gpioTypeIndex = type;
        ui->mudbusGpioType_cbx->setCurrentIndex(type);
        // A type of 0 shows the counter as "0" whatever count the device sent. The counter row is
        // visible only for type 1, and the running state only when gpioCounterStart is exactly 1.
        ui->mudbusGpioCounter_lineedit->setText(type != 0 ? info.gpioCounter : QStringLiteral("0"));
        showGpioCounterRunning(ModbusCounter1, asInt(info.gpioCounterStart) == 1);
        ui->mudbusGpioCounter_frame->setVisible(type == 1);
    }
}

// The enable flag counts only when it is exactly 1. Baud rate is matched by item text, while data
// bits, stop bits and parity are matched by item data stored as strings.
void zelkTool::renderModbusRs485(const GET_MUDBUS_GENGERAL_INFO &info)
{
    ui->rs485Enabel_cb->setChecked(info.rs485Enable == 1);
    ui->rs485BaudRate_cbx->setCurrentIndex(ui->rs485BaudRate_cbx->findText(QString::number(info.rs485Baudrate)));
    selectByData(ui->rs485Databit_cbx, QString::number(info.rs485Databits));
    selectByData(ui->rs485Stopbit_cbx, QString::number(info.rs485Stopbits));
    selectByData(ui->rs485Parity_cbx, QString::number(info.rs485Parity));
    ui->rs485Bridge_cb->setChecked(info.rs485BridgeLoraWanEnable != 0);
    ui->rs485BridgePort_lineedit->setText(info.rs485BridgeLoraWanPort);
    // The bridge checkbox row shows on LoRaWAN devices, or when the bridge is already on. The port
    // row shows only when the bridge is on.
    ui->rs485BridgeEnable_frame->setVisible(device.caps.hasLoraWan || ui->rs485Bridge_cb->isChecked());
    ui->rs485BridgePort_frame->setVisible(ui->rs485Bridge_cb->isChecked());
    // setChecked does not emit clicked, so the handler is called directly to make field enablement
    // match the box.
    on_rs485Enabel_cb_clicked(ui->rs485Enabel_cb->isChecked());
}

void zelkTool::renderModbusRs232(const GET_MUDBUS_GENGERAL_INFO &info)
{
    if (device.caps.hasLoraWan)
        ui->rs232Protocol_frame->hide();
    ui->rs232Enable_cb->setChecked(info.rs232Enable == 1);
    ui->rs232BaudRate_cbx->setCurrentIndex(ui->rs232BaudRate_cbx->findText(QString::number(info.rs232Baudrate)));
    selectByData(ui->rs232Databit_cbx, QString::number(info.rs232Databits));
    selectByData(ui->rs232Stopbit_cbx, QString::number(info.rs232Stopbits));
    selectByData(ui->rs232Parity_cbx, QString::number(info.rs232Parity));
    selectByData(ui->rs232Protocol_cbx, info.rs232Protocol);
    ui->rs232KeepAliveInterval_lineeedit->setText(QString::number(info.rs232KeepAliveInterval));
    ui->rs232KeppAliveRetryTimes_lineedit->setText(QString::number(info.rs232KeppAliveRetryTimes));
    ui->rs232PacketLength_lineedit->setText(QString::number(info.rs232PacketLength));
    ui->rs232SerialFrameInterval_lineedit->setText(QString::number(info.rs232FrameInterval));
    ui->rs232ReconnectInterval_lineedit->setText(QString::number(info.rs232ReconnectInterval));
    ui->rs232RegisterString_lineedit->setText(info.rs232RegisterString);
    styleLinkState(ui->rs232ServerStatus1_label, info.rs232ServerStatus1);
    styleLinkState(ui->rs232ServerStatus2_label, info.rs232ServerStatus2);
    ui->rs232ServerAddr1_lineedit->setText(info.rs232ServerAddr1);
    ui->rs232ServerPort1_lineedit->setText(info.rs232ServerPort1);
    ui->rs232ServerAddr2_lineedit->setText(info.rs232ServerAddr2);
    ui->rs232ServerPort2_lineedit->setText(info.rs232ServerPort2);
    // The listen port is filled from server port 1; the device reply has no separate field for it.
    ui->rs232ListenPort_lineeedit->setText(info.rs232ServerPort1);
    on_rs232Enable_cb_clicked(ui->rs232Enable_cb->isChecked());
    // Passing -1 makes the handler recompute rows from the protocol just selected from the device.
    on_rs232Protocol_cbx_currentIndexChanged(-1);
    // Applied last on LoRaWAN devices, so these rows stay hidden even if the protocol handler just
    // showed them.
    if (device.caps.hasLoraWan) {
        hideModbusRows(modbusLoraHiddenRs232Rows());
        hideModbusRows(modbusLoraHiddenBasicRows());
    }
}
