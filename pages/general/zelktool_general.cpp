// The General page of the cellular controllers: opening it sends the read of the device's
// family, the reply fills page_5, and the mode combo and the check boxes show their rows.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "general/GeneralModeFrames.h"
#include "general/GeneralSave.h"

#include <QDebug>
#include <QTimer>

namespace {

int asInt(const QString &text)
{
    // Text that does not convert to an integer reads as 0.
    return text.toInt();
}

} // namespace

// The mode codes of the Application page's combo. Set on the combo itself: the device-setting
// form has a combo of the same name.
void zelkTool::attachApplicationModeData()
{
    // The codes are set by position, so the combo must hold the USSD item first and the SMS item
    // second.
    ui->applicationMode_cbx->setItemData(0, APP_MODE_USSD);
    ui->applicationMode_cbx->setItemData(1, APP_MODE_SMS);
}

void zelkTool::setupGeneralPages()
{
    // What one device leaves in the pages must never reach the next one: every field goes
    // back to the text the form starts with.
    for (QWidget *page : {static_cast<QWidget *>(ui->page_5), static_cast<QWidget *>(ui->page_3)}) {
        // This snapshots the form as built: the explicit hidden flag, the explicit disable
        // (WA_ForceDisabled, which setEnabled(false) sets on the widget itself and a parent does
        // not) and the geometry. It must run once, before any device fills the pages.
        for (QWidget *w : page->findChildren<QWidget *>())
            generalWidgetDefaults.append({w, w->isHidden(), w->testAttribute(Qt::WA_ForceDisabled), w->geometry()});
        for (QLineEdit *edit : page->findChildren<QLineEdit *>())
            generalFieldDefaults.append({edit, edit->text()});
        // Only checkable buttons are recorded. Push buttons keep whatever state they have.
        for (QAbstractButton *box : page->findChildren<QAbstractButton *>()) {
            if (box->isCheckable())
                generalCheckDefaults.append({box, box->isChecked()});
        }
    }
    // The style and indent are kept so the reset and the mode slot can restore them; the reset
    // runs through the registered callback.
    cloudModeComboStyle = ui->cloudApplicationMode_cbx->styleSheet();
    reportingLabelIndent = ui->reportingIntercal_label->indent();
    registerPageReset([this] { resetGeneralPages(); });
}

void zelkTool::resetGeneralPages()
{
    // The mode slot also runs while the set-ups' layout is taken back: the rows it and the
    // toggles showed, enabled and moved return to the form as built.
    for (const PageWidgetState &state : qAsConst(generalWidgetDefaults)) {
        // Only widgets that differ from the snapshot are touched. isHidden is compared rather than
        // isVisible, so a widget hidden only through its parent is not shown by mistake.
        if (state.widget->isHidden() != state.hidden)
            state.widget->setHidden(state.hidden);
        if (state.widget->testAttribute(Qt::WA_ForceDisabled) != state.disabled)
            state.widget->setEnabled(!state.disabled);
    }
    // The Application page's groups are placed by hand; their layout goes back too.
    for (QWidget *placed : {static_cast<QWidget *>(ui->basicSettingApp_gb), static_cast<QWidget *>(ui->controlDevice_gb),
                            static_cast<QWidget *>(ui->reportStatus_gb), ui->scrollAreaWidgetContents}) {
        // Geometry is restored only for the four hand-placed widgets. All other widgets keep their
        // current geometry.
        for (const PageWidgetState &state : qAsConst(generalWidgetDefaults)) {
            if (state.widget == placed && placed->geometry() != state.geometry)
                placed->setGeometry(state.geometry);
        }
    }
    ui->reportingIntercal_label->setIndent(reportingLabelIndent);
    for (const auto &field : qAsConst(generalFieldDefaults))
        field.first->setText(field.second);
    // setChecked does not emit clicked, so the toggle slots do not run here. Their rows were
    // already set back by the visibility pass above.
    for (const auto &box : qAsConst(generalCheckDefaults))
        box.first->setChecked(box.second);
    ui->serverStatus1_label->clear();
    ui->serverStatus2_label->clear();
    applicationMode = 0;
    // The stored indexes go to -1, meaning nothing has been read from a device yet.
    networkTypeIndex = -1;
    gpioTypeIndex = -1;
    gpioType2Index = -1;
    passwordChangePending = false;
    passwordBeforeChange.clear();
}

void zelkTool::on_general_btn_clicked()
{
    refreshTimer->stop();
    dtuExitTimer->stop();
    ui->stackedWidget->setCurrentIndex(2);
    markSideMenuEntry(ui->general_frame);
    // Devices outside the Du4 series hide the Modbus and cloud interval rows. LoRaWAN devices then
    // get the reporting rows back.
    if (!device.isDu4Series) {
        ui->mudbusBasic1_frame->hide();
        ui->generalKeepAliveInterval_frame->hide();
        ui->generalReportingIntl_frame->hide();
        if (device.caps.hasLoraWan) {
            ui->generalReportingIntl_frame->show();
            ui->mudbusReporting_frame->show();
        }
    }

    const QString &name = deviceInfo.productName;
    // Products whose name contains any of these read the Z9 page instead. All channel frames but
    // the first are hidden and disabled, the password change is cleared, and the general read is
    // never sent.
    if (name.contains(QLatin1String("Z9")) || name.contains(QLatin1String("RI731"))
        || name.contains(QLatin1String("ZA732"))) {
        for (int i = 1; i < z9ChannelFrames.size(); ++i) {
            z9ChannelFrames.at(i)->hide();
            z9ChannelFrames.at(i)->setEnabled(false);
        }
        on_z9ChangePwd_cb_clicked(false);
        readIndex = -1;
        QVariantMap values;
        values.insert(QStringLiteral("readIndex"), -1);
        // readIndex -1 is recorded in the member as well as in the request.
        values.insert(QStringLiteral("channelMudbusNum"), device.channelMudbusNum);
        emit accessDevice(ACCESS_READ_Z9, QVariantList{values});
        onWaitingVisible(true);
        return;
    }

    ui->scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is switched off and then back to showing only when needed.
    ui->scrollArea_2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    if (device.modbusFamilyFlag1 || device.modbusFamilyFlag2) {
        onWaitingVisible(true);
        // Modbus-family devices read their own general page. The current tab index is kept in
        // mudbusReadIndex for the reply.
        mudbusReadIndex = ui->tabWidget_3->currentIndex();
        QVariantMap values;
        values.insert(QStringLiteral("readIndex"), ui->tabWidget_3->currentIndex());
        emit accessDevice(ACCESS_READ_MODBUS_GENERAL, QVariantList{values});
        return;
    }

    if (ui->unit_lineEdit->isVisible()) {
        // The analog units are stored per serial number in the config file, and are loaded only
        // when the unit edit is visible.
        const AnalogUnits units = loadAnalogUnits(configPath, deviceInfo.serialNumber);
        ui->unit_lineEdit->setText(units.unit1);
        ui->unit2_lineEdit->setText(units.unit2);
    }
    ui->changePwd_cb->setChecked(false);
    ui->changePwd_frame->hide();
    // The password change is closed and its three edits are emptied before the read.
    on_changePwd_cb_clicked(false);
    onWaitingVisible(true);
    emit accessDevice(ACCESS_READ_GENERAL, QVariantList());
}

void zelkTool::onRecvGengeralStatus(GET_GENGERAL_INFO get_device_info)
{
    const GET_GENGERAL_INFO &info = get_device_info;
    // A reply marked 9999 is a counter reply.
    if (info.replyMarker == 9999) {
        // The GPIO counter reply: rendered by the counter rows, never by the fields below.
        renderGpioCounterReply(info);
        return;
    }
    // The server address is cleared first because renderCloudSettings fills it only in AWS mode.
    // Without this, another mode would keep the previous value.
    ui->awsServerAddr_lineEdit->clear();
    if (device.isDu4Series)
        renderCloudSettings(info);
    else {
        for (QWidget *frame : {ui->awsServerAddr_frame, ui->awsCAFile_frame, ui->awsCliCerFile_frame,
                               ui->awsCliKeyFile_frame, ui->cloudMode_frame})
            frame->hide();
    }
    if (device.caps.hasLoraWan)
        renderLoraWanGpio(info);
    if (!device.isDu4Series)
        on_cloudApplicationMode_cbx_currentIndexChanged(-1);

    ui->changePwd_cb->setChecked(false);
    ui->changePwd_frame->hide();
    // A code the combo lacks gives index -1 and no item selected. networkTypeIndex records what
    // was loaded.
    ui->networkType_cbx->setCurrentIndex(ui->networkType_cbx->findData(info.networkType));
    ui->smsCodeType_cbx->setCurrentIndex(ui->smsCodeType_cbx->findData(info.smsCodeType));
    ui->msgCenterNum_lineEdit->setText(info.msgCenterNum);
    ui->pinNum_lineEdit->setText(info.pinCode);
    networkTypeIndex = ui->networkType_cbx->currentIndex();
    ui->dataPollInterval_lineEdit->setText(QString::number(info.dataCollectInterval));
    // The scale values are also kept in members, so the loaded values stay available after the
    // edits change.
    if (device.modelVariantFlag) {
        ui->osh_lineEdit->setText(info.osh1);
        ui->osl_lineEdit->setText(info.osl1);
        ui->osh2_lineEdit->setText(info.osh2);
        ui->osl2_lineEdit->setText(info.osl2);
        osh1 = info.osh1;
        osl1 = info.osl1;
        osh2 = info.osh2;
        osl2 = info.osl2;
    }
    onWaitingVisible(false);
}

void zelkTool::renderCloudSettings(const GET_GENGERAL_INFO &info)
{
    ui->cloudMode_frame->show();
    ui->generalKeepAliveInterval_frame->show();
    ui->generalReportingIntl_frame->show();
    // The received mode is kept in applicationMode, which the TLS box consults instead of the
    // combo.
    applicationMode = info.applicationMode;

    QList<QWidget *> awsRows{ui->awsCAFile_frame, ui->awsCliCerFile_frame, ui->awsCliKeyFile_frame};
    QList<QWidget *> tlsRows{ui->mqttTlsCAFile_frame, ui->mqttTlsCliCerFile_frame, ui->mqttTlsCliKeyFile_frame};
    auto enable = [](const QList<QWidget *> &rows, bool on) {
        for (QWidget *row : rows)
            row->setEnabled(on);
    };
    const int mode = info.applicationMode;
    // Mode 0 or any code from TCP to OneNet counts as known. An unknown code leaves the combo and
    // the certificate rows as they were.
    const bool known = mode == 0 || (mode >= APP_MODE_TCP && mode <= APP_MODE_ONENET);
    if (known) {
        ui->cloudApplicationMode_cbx->setCurrentIndex(ui->cloudApplicationMode_cbx->findData(mode));
        // The mode is passed as the index, but the slot ignores its argument and reads the combo's
        // current data.
        on_cloudApplicationMode_cbx_currentIndexChanged(mode);
        if (mode == APP_MODE_AWS) {
            ui->awsServerAddr_lineEdit->setText(info.awsServerAddr);
            enable(awsRows, true);
            enable(tlsRows, false);
        } else if (mode == APP_MODE_MQTT) {
            enable(awsRows, false);
            enable(tlsRows, true);
        } else if (mode != 0) {
            enable(awsRows, false);
            enable(tlsRows, false);
        }
    }

    // The same three paths fill both the AWS rows and the MQTT TLS rows.
    if (device.caps.hasAws || device.caps.hasData) {
        qDebug() << "onRecvGengeralStatus" << info.caFilePath;
        ui->awsCAFile_lineEdit->setText(info.caFilePath);
        ui->awsCliCerFile_lineEdit->setText(info.cliCerFilePath);
        ui->awsCliKeyFile_lineEdit->setText(info.cliKeyFilePath);
        ui->mqttTlsCAFile_lineEdit->setText(info.caFilePath);
        ui->mqttTlsCliCerFile_lineEdit->setText(info.cliCerFilePath);
        ui->mqttTlsCliKeyFile_lineEdit->setText(info.cliKeyFilePath);
    }

    // The intervals go through asInt, so "60" shows as 60 and non-numeric text shows as 0.
    ui->cloudKeepAliveInterval_lineedit->setText(QString::number(asInt(info.keepAliveInterval)));
    ui->cloudReportInterval_lineedit->setText(QString::number(asInt(info.reportingInterval)));
    ui->apn_lineEdit->setText(info.apn);
    ui->apnUser_lineEdit->setText(info.apnUser);
    ui->apnPwd_lineEdit->setText(info.apnPwd);
    ui->description_lineEdit->setText(info.description);
    ui->tcpkeepAlive_lineedit->setText(info.tcpKeepAlive);
    ui->brokerAddr_lineEdit->setText(info.brokerAddr);
    ui->brokerPort_lineEdit->setText(info.brokerPort);
    ui->clientID_lineEdit->setText(info.clientID);
    ui->connectTimeout_lineEdit->setText(info.connectTimeout);
    ui->mqttKeepAliveInterval_lineEdit->setText(info.mqttKeepAliveInterval);
    // Only a nonzero value acts here. Zero leaves the heartbeat and response boxes as the mode
    // slot or the reset left them.
    if (asInt(info.customHeartbeatMode) != 0)
        on_customHeartbeat_cb_clicked(true);
    ui->customContent_lineEdit->setText(info.customContent);
    ui->heartbeatInterval_lineEdit->setText(info.heartbeatInterval);
    if (asInt(info.requireResponse) != 0)
        on_requireResponse_cb_clicked(true);
    ui->responseContent_lineEdit->setText(info.responseContent);
    ui->serverAddr1_lineedit->setText(info.serverAddr1);
    ui->serverPort1_lineedit->setText(info.serverPort1);
    ui->serverAddr2_lineedit->setText(info.serverAddr2);
    ui->serverPort2_lineedit->setText(info.serverPort2);
    const bool userCre = asInt(info.mqttUserCre) != 0;
    ui->mqttUserCreEnable_cb->setChecked(userCre);
    on_mqttUserCreEnable_cb_clicked(userCre);
    ui->mattUserCreUsername_linEdit->setText(info.mqttUsername);
    ui->mattUserCrePwdlinEdit->setText(info.mqttPwd);
    const bool tls = asInt(info.mqttTlsEnable) != 0;
    ui->mqttTlsEnable_cb->setChecked(tls);
    // The TLS file rows follow the TLS box only for a stored MQTT mode.
    if (applicationMode == APP_MODE_MQTT)
        setMqttTlsFilesEnabled(tls);
    ui->serverStatus1_label->setText(info.serverStatus1);
    ui->serverStatus2_label->setText(info.serverStatus2);
    ui->oneNetKeepAlive_lineEdit->setText(info.oneNetKeepAlive);
    ui->oneNetKey_lineEdit->setText(info.oneNetKey);
    ui->oneNetProductID_lineedit->setText(info.oneNetProductID);

    for (QLabel *label : {ui->serverStatus1_label, ui->serverStatus2_label}) {
        // Only the exact text "Connected" is green. Anything else, including empty, is red.
        label->setStyleSheet(label->text() == QLatin1String("Connected")
                                 ? QStringLiteral("color: green;font-size:13px;font-family:'Arial'")
                                 : QStringLiteral("color: red;font-size:13px;font-family:'Arial'"));
    }

    ui->aliyunClientID_lineEdit->setText(info.aliyunClientID);
    ui->aliyunProductKey_lineEdit->setText(info.aliyunProductKey);
    ui->aliyunDeviceSecret_lineEdit->setText(info.aliyunDeviceSecret);
    ui->aliyunKeepAliveInterval_lineEdit->setText(info.aliyunKeepAliveInterval);
    // The QoS text is used as the combo index, so non-numeric text selects item 0.
    ui->aliyunQoS_cbx->setCurrentIndex(asInt(info.aliyunQoS));
}

void zelkTool::renderLoraWanGpio(const GET_GENGERAL_INFO &info)
{
    // The mode slot runs first so the rows match the device before the counters are filled.
    on_cloudApplicationMode_cbx_currentIndexChanged(-1);
    ui->cloudReportInterval_lineedit->setText(info.reportingInterval);

    struct Row
    {
        const QString *enable, *count, *start;
        int *typeIndex;
        QComboBox *type;
        QLineEdit *counter;
        GpioCounterRow counterRow;
        QFrame *frame;
    };
    // Each row ties one counter's reply strings and its stored type member to its widgets. The
    // second counter exists only for product names containing "2381".
    QList<Row> rows{{&info.gpioCounter1Enable, &info.gpioCounter, &info.gpioCounterStart, &gpioTypeIndex,
                     ui->gpioType_cbx, ui->gpioCounter_lineedit, GeneralCounter1, ui->gpioCounter_frame}};
    if (deviceInfo.productName.contains(QLatin1String("2381")))
        rows.append({&info.gpioCounter2Enable, &info.gpioCounter2, &info.gpioCounterStart2, &gpioType2Index,
                     ui->gpioType2_cbx, ui->gpioCounter2_lineedit, GeneralCounter2, ui->gpioCounter2_frame});
    for (const Row &row : rows) {
        const int e = asInt(*row.enable);
        // The member first: the type combo then sees no change to ask about.
        *row.typeIndex = e;
        row.type->setCurrentIndex(e);
        // For example, enable "1" with count "42" selects index 1, shows 42 and shows the frame.
        // Enable "0" selects index 0, shows "0" and hides the frame. Enable "2" selects index 2
        // and shows the count, but the frame stays hidden.
        row.counter->setText(e != 0 ? *row.count : QStringLiteral("0"));
        // The row shows as running only when the start value is exactly 1.
        showGpioCounterRunning(row.counterRow, asInt(*row.start) == 1);
        row.frame->setVisible(e == 1);
    }
}

void zelkTool::on_cloudApplicationMode_cbx_currentIndexChanged(int)
{
    const int mode = ui->cloudApplicationMode_cbx->currentData().toInt();
    qDebug() << "on_cloudApplicationMode_cbx_currentIndexChanged" << mode;
    // The shown and hidden steps are computed from the mode and the device. They are applied by
    // object name on page_5, and a name not found there is skipped.
    const GeneralModeFrames frames =
        generalModeFrames(mode, deviceInfo.productName, device.modelVariantFlag, device.caps.hasLoraWan, device.isDu4Series);
    for (const auto &step : frames.steps) {
        if (QWidget *w = ui->page_5->findChild<QWidget *>(step.first))
            w->setVisible(step.second);
    }
    if (frames.resetsHeartbeat) {
        on_customHeartbeat_cb_clicked(false);
        on_requireResponse_cb_clicked(false);
    }
    // isVisible also counts ancestors, so the indent is 30 only while the cloud mode row is
    // actually on screen and 9 otherwise.
    ui->reportingIntercal_label->setIndent(ui->cloudMode_frame->isVisible() ? 30 : 9);
    // Each toggle ends here. This means any mode or heartbeat change also empties the three
    // password edits.
    on_changePwd_cb_clicked(ui->changePwd_cb->isChecked());
}

void zelkTool::on_changePwd_cb_clicked(bool checked)
{
    // The password edits are emptied on every call, whether the box is being checked or unchecked.
    ui->oldPwd_lineEdit->clear();
    ui->newPwd_lineEdit->clear();
    ui->reNewPwd_lineEdit->clear();
    ui->changePwd_frame->setVisible(checked);
}

void zelkTool::on_requireResponse_cb_clicked(bool checked)
{
    ui->requireResponse_cb->setChecked(checked);
    ui->responseContent_frame->setVisible(checked);
    const bool statusShown =
        checked || ui->cloudApplicationMode_cbx->currentData().toInt() != APP_MODE_UDP;
    for (QWidget *w : {ui->serverStatusTitle_label, ui->serverStatus1_label, ui->serverStatus2_label})
        w->setVisible(statusShown);
    on_changePwd_cb_clicked(ui->changePwd_cb->isChecked());
}

void zelkTool::on_customHeartbeat_cb_clicked(bool checked)
{
    ui->customHeartbeat_cb->setChecked(checked);
    ui->customHeartbeat_frame->setVisible(checked);
    ui->requireResponseCb_frame->setVisible(checked);
    // The response row shows only when both custom heartbeat and require response are checked.
    ui->responseContent_frame->setVisible(ui->requireResponse_cb->isChecked() && ui->customHeartbeat_cb->isChecked());
    if (!checked)
        on_requireResponse_cb_clicked(false);
    on_changePwd_cb_clicked(ui->changePwd_cb->isChecked());
}

void zelkTool::on_mqttUserCreEnable_cb_clicked(bool checked)
{
    // The username and password rows stay visible and are only enabled or disabled.
    ui->mattUserCreUsername_frame->setEnabled(checked);
    ui->mattUserCrePwd_frame->setEnabled(checked);
}

void zelkTool::on_mqttTlsEnable_cb_clicked(bool checked)
{
    // The stored mode decides, not the combo: the TLS rows belong to a saved MQTT connection.
    if (applicationMode == APP_MODE_MQTT)
        setMqttTlsFilesEnabled(checked);
}

void zelkTool::on_azureMode_cbx_currentIndexChanged(int)
{
}

void zelkTool::setMqttTlsFilesEnabled(bool enabled)
{
    // This is used by both the TLS box and the reply, and only enables or disables the three rows.
    ui->mqttTlsCAFile_frame->setEnabled(enabled);
    ui->mqttTlsCliCerFile_frame->setEnabled(enabled);
    ui->mqttTlsCliKeyFile_frame->setEnabled(enabled);
}
