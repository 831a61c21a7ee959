// The Z9 page's four saves: each checks its tab, sends it as one write request and keeps it
// as a section of the configuration export.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "Message.h"
#include "StyleSheet.h"
#include "channels/ChannelFaults.h"
#include "general/EditStyles.h"
#include "z9/Z9SaveChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The channel row edits at rest: the look of the form's table.
const char z9RowStyle[] = "QLineEdit{border:1px solid #a1a1a1;font-size:13px;font-family:'Arial';}"
                          "QLineEdit:disabled{background-color: rgb(240, 240, 240);}"
                          "QLineEdit:hover{border:1px solid rgb(58, 65, 70);}"
                          "QLineEdit:focus{border:1px solid rgb(94, 154, 234);}";

// Snapshots one edit as the checks see it: its current text, and whether it is visible and enabled
// at this moment.
PageField fieldOf(const QLineEdit *edit)
{
    PageField f;
    f.text = edit->text();
    f.visible = edit->isVisible();
    f.enabled = edit->isEnabled();
    return f;
}

// Keys each snapshot by the edit's objectName. A fault names the edit to mark by that same name,
// and refuseZ9Save looks it up under page_12, so renaming an edit in the form changes what the
// checks and the marking refer to.
PageFields fieldsOf(std::initializer_list<const QLineEdit *> edits)
{
    PageFields fields;
    for (const QLineEdit *edit : edits)
        fields.edits.insert(edit->objectName(), fieldOf(edit));
    return fields;
}

// The enable boxes go out as 1 or 0. The GPIO filter and keep-last boxes are inserted as bool
// instead, so the two kinds differ in the request.
int flag(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

// toInt gives 0 for empty or non-numeric text, so such a field would be sent as 0. Every caller
// reads these edits only after its checks have passed.
int number(const QLineEdit *edit)
{
    return edit->text().toInt();
}

}

// A new Message parented to this window is built for each notice. Several refusals in a row
// therefore show several notices.
void zelkTool::showZ9Notice(const QString &text)
{
    // Not waited for: a caller running several saves sees the result at once.
    Message *message = new Message(this, tr("Attention"), text, MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
    message->show();
}

// Shared refusal path: it marks the offending edit, shows the message and returns false, so each
// save can end with return refuseZ9Save(fault). Nothing is marked if marked is empty or no edit
// under page_12 has that name.
bool zelkTool::refuseZ9Save(const Z9Fault &fault)
{
    if (!fault.marked.isEmpty()) {
        if (QLineEdit *edit = ui->page_12->findChild<QLineEdit *>(fault.marked))
            edit->setStyleSheet(QLatin1String(errorEditStyle));
    }
    QString text = tr(fault.message);
    // A bound of 0 or more fills the message's %1 with 0 and %2 with the bound. For a bound of 600
    // the text reads with 0 and 600 in place. A negative bound leaves the text as translated.
    if (fault.bound >= 0)
        text = text.arg(0).arg(fault.bound);
    showZ9Notice(text);
    return false;
}

// Each save calls this before its checks. A mark left by an earlier refusal then clears once the
// field passes.
void zelkTool::resetZ9EditStyles(std::initializer_list<QLineEdit *> edits)
{
    for (QLineEdit *edit : edits)
        setStyleSheetIfChanged(edit, QLatin1String(normalEditStyle));
}

// Common tail of all four saves. The request goes out as a one-element list, and the waiting
// indicator is left to the non-NFC links. The section is stored in the export right away, before
// any reply from the device, and true tells the caller the request was sent.
bool zelkTool::finishZ9Save(const QString &section, const QVariantMap &map, const QVariantMap &stored)
{
    // Seen on the NFC link only, where it writes the changed image to the tag.
    ui->nfcGeneralWrite_btn->setVisible(true);
    emit accessDevice(ACCESS_WRITE_Z9, QVariantList{map});
    if (!isNfcLink)
        onWaitingVisible(true);
    exportConfigMap.insert(section, stored);
    return true;
}

// Sends the basic tab: device name, description, reporting interval, outputs, keep-power choice
// and the password fields.
bool zelkTool::on_z9BasicSave_btn_clicked()
{
    QLineEdit *report = ui->z9ReportInterval_lineedit;
    resetZ9EditStyles({report, ui->z9AIDataPolInterval_lineedit});
    // The password edits are handed to the checks whether or not the change box is ticked. The
    // changePassword flag tells the checks which case applies.
    const PageFields fields = fieldsOf({report, ui->z9AIDataPolInterval_lineedit, ui->z9OldPwd_lineedit,
                                        ui->z9NewPwd_lineedit, ui->z9ReNewPwd_lineedit});
    // Both the software and hardware versions must compare below 2.0. For example, sw 1.5 with hw
    // 1.0 gives true, while sw 2.1 with hw 1.0 gives false.
    const bool earlyZ9 = deviceInfo.productName.contains(QLatin1String("Z9"))
                         && swVerJudge(deviceInfo.swver, QStringLiteral("2.0")) == QLatin1String("<")
                         && swVerJudge(deviceInfo.hwver, QStringLiteral("2.0")) == QLatin1String("<");
    const bool changePassword = ui->z9ChangePwd_cb->isChecked();
    const Z9Fault fault = Z9SaveChecks::basic(fields, earlyZ9, changePassword);
    if (!fault.passed())
        return refuseZ9Save(fault);

    // The connection's password follows the change once it is on its way, and goes back
    // if the device refuses it.
    if (changePassword) {
        // The old password is kept and the pending flag set before the new one replaces
        // loginPassword. loginPassword takes the trimmed new text.
        passwordBeforeChange = loginPassword;
        passwordChangePending = true;
        loginPassword = ui->z9NewPwd_lineedit->text().trimmed();
    }
    QVariantMap map;
    map.insert(QStringLiteral("oldPwd"), ui->z9OldPwd_lineedit->text());
    map.insert(QStringLiteral("newPwd"), ui->z9NewPwd_lineedit->text());
    map.insert(QStringLiteral("reNewPwd"), ui->z9ReNewPwd_lineedit->text());
    map.insert(QStringLiteral("deviecId"), ui->z9DeviceName_lineEdit->text().trimmed());
    map.insert(QStringLiteral("description"), ui->z9Description_lineEdit->text().trimmed());
    map.insert(QStringLiteral("reportingInterval"), report->text().trimmed());
    map.insert(QStringLiteral("outEn1"), flag(ui->outEn1_cb));
    map.insert(QStringLiteral("outEn2"), flag(ui->outEn2_cb));
    map.insert(QStringLiteral("keepPower"), ui->z9keepPower_cbx->currentIndex());
    map.insert(QStringLiteral("setType"), QStringLiteral("basic"));
    // The export carries no password.
    QVariantMap stored = map;
    for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
        stored.remove(QLatin1String(key));
    return finishZ9Save(QStringLiteral("23Z9_basic"), map, stored);
}

// Sends the analog-input tab. The power-time bound and the sent power-time value both come from
// the connected model.
bool zelkTool::on_z9AISave_btn_clicked()
{
    QLineEdit *power = ui->z9AIPowerTime_lineedit;
    resetZ9EditStyles({ui->z9AIDataPolInterval_lineedit, power});
    const Z9Model model = z9Model();
    // The reporting interval is handed to the checks as well, though this save does not send it.
    const PageFields fields = fieldsOf({ui->z9AIDataPolInterval_lineedit, ui->z9ReportInterval_lineedit, power});
    const Z9Fault fault = Z9SaveChecks::ai(fields, model.aiPowerTimeBound());
    if (!fault.passed())
        return refuseZ9Save(fault);

    QVariantMap map;
    map.insert(QStringLiteral("ai1Enable"), flag(ui->z9AIInput1Enable_cb));
    map.insert(QStringLiteral("ai2Enable"), flag(ui->z9AIInput2Enable_cb));
    map.insert(QStringLiteral("ai1type"), ui->z9AIInput1Type_cbx->currentIndex());
    map.insert(QStringLiteral("ai2type"), ui->z9AIInput2Type_cbx->currentIndex());
    map.insert(QStringLiteral("dataCollectInterval"), number(ui->z9AIDataPolInterval_lineedit));
    // The model turns the entered number and the power box's state into the value sent. The raw
    // text is not sent.
    map.insert(QStringLiteral("aiPowerTime"), model.powerTimeValue(number(power), ui->z9AIPower_cb->isChecked()));
    map.insert(QStringLiteral("aiPowerEnable"), flag(ui->z9AIPower_cb));
    map.insert(QStringLiteral("setType"), QStringLiteral("ai"));
    // The AI, GPIO and serial saves send and export the same map.
    return finishZ9Save(QStringLiteral("23Z9_ai"), map, map);
}

// The GPIO tab has no field checks and no style reset; every click sends at once.
bool zelkTool::on_z9GPIOSave_btn_clicked()
{
    QVariantMap map;
    map.insert(QStringLiteral("gpio1Enable"), flag(ui->z9GPIO1Enable_cb));
    map.insert(QStringLiteral("gpio2Enable"), flag(ui->z9GPIO2Enable_cb));
    map.insert(QStringLiteral("gpio1Type"), ui->z9GPIOType1_cbx->currentIndex());
    map.insert(QStringLiteral("gpio2Type"), ui->z9GPIOType2_cbx->currentIndex());
    map.insert(QStringLiteral("gpio1Pull"), ui->z9GPIOPower1_cbx->currentIndex());
    map.insert(QStringLiteral("gpio2Pull"), ui->z9GPIOPower2_cbx->currentIndex());
    map.insert(QStringLiteral("gpio1Filter"), ui->z9GPIOFilter1_cb->isChecked());
    map.insert(QStringLiteral("gpio2Filter"), ui->z9GPIOFilter2_cb->isChecked());
    map.insert(QStringLiteral("gpio1KeepLastValue"), ui->z9GPIOCounterKeepLast1_cb->isChecked());
    map.insert(QStringLiteral("gpio2KeepLastValue"), ui->z9GPIOCounterKeepLast2_cb->isChecked());
    map.insert(QStringLiteral("setType"), QStringLiteral("gpio"));
    return finishZ9Save(QStringLiteral("23Z9_gpio"), map, map);
}

// Sends the serial tab together with the channel table. The field checks run first, then the row
// checks, and only then are the rows collected and sent.
bool zelkTool::on_modbusChannelSave_btn_2_clicked()
{
    QLineEdit *poll = ui->z9SerialDataPollInterval_lineedit;
    QLineEdit *frameInterval = ui->z9SerialFrameInterval_lineedit;
    QLineEdit *respTime = ui->z9MaxRespTime_lineedit;
    QLineEdit *retries = ui->z9MaxRetryTimes_lineedit;
    QLineEdit *powerTime = ui->z9SerialPowerTime_lineedit;
    QLineEdit *bridgePort = ui->z9Rs485BridgePort_lineedit;
    resetZ9EditStyles({ui->z9AIDataPolInterval_lineedit, frameInterval, respTime, retries, powerTime, poll, bridgePort});
    const Z9Model model = z9Model();
    // Bounded by the shortest of the six per-row lists, so every index below is valid in each.
    // With 8 frames but 7 name edits, 7 rows are handled.
    const int rows = std::min({z9ChannelFrames.size(), z9ChannelIdCbxs.size(), z9ChannelNameEdits.size(),
                               z9ChannelSlaveIdEdits.size(), z9ChannelAddrEdits.size(), z9ChannelQuantityEdits.size()});
    // Row edits go back to the table's own look, not to the normal edit style the page's other
    // fields use.
    for (int i = 0; i < rows; ++i) {
        for (QLineEdit *edit : {z9ChannelNameEdits.at(i), z9ChannelSlaveIdEdits.at(i), z9ChannelAddrEdits.at(i),
                                z9ChannelQuantityEdits.at(i)})
            setStyleSheetIfChanged(edit, QLatin1String(z9RowStyle));
    }

    const PageFields fields =
        fieldsOf({poll, ui->z9ReportInterval_lineedit, frameInterval, respTime, retries, powerTime, bridgePort});
    // A field fault returns here, before any row is examined or marked.
    const Z9Fault fault = Z9SaveChecks::serial(fields, model.serialPowerTimeBound());
    if (!fault.passed())
        return refuseZ9Save(fault);

    QList<Z9SaveChecks::ChannelRow> table;
    for (int i = 0; i < rows; ++i) {
        Z9SaveChecks::ChannelRow row;
        // Whether the id combo is visible goes with each row, so the row checks can tell shown ids
        // from hidden ones.
        row.idShown = z9ChannelIdCbxs.at(i)->isVisible();
        row.id = z9ChannelIdCbxs.at(i)->currentText();
        row.name = fieldOf(z9ChannelNameEdits.at(i));
        row.slaveId = fieldOf(z9ChannelSlaveIdEdits.at(i));
        row.addr = fieldOf(z9ChannelAddrEdits.at(i));
        row.quantity = fieldOf(z9ChannelQuantityEdits.at(i));
        table.append(row);
    }
    // Every marked row field gets the fault style, but one message covers them all, chosen by the
    // code.
    const Z9SaveChecks::ChannelRowFaults faults = Z9SaveChecks::channelRows(table);
    if (!faults.passed()) {
        using F = Z9SaveChecks::RowField;
        for (const Z9SaveChecks::RowMark &mark : faults.marked) {
            // Any field that is not Name, SlaveId or Addr maps to the quantity edit.
            QLineEdit *edit = mark.field == F::Name      ? z9ChannelNameEdits.at(mark.row)
                              : mark.field == F::SlaveId ? z9ChannelSlaveIdEdits.at(mark.row)
                              : mark.field == F::Addr    ? z9ChannelAddrEdits.at(mark.row)
                                                         : z9ChannelQuantityEdits.at(mark.row);
            edit->setStyleSheet(QLatin1String(ChannelFaults::faultStyle));
        }
        QString text = tr(Z9SaveChecks::channelRowMessage(faults.code));
        // Only code 6 fills %1, with the device's channel count.
        if (faults.code == 6)
            text = text.arg(device.channelMudbusNum);
        showZ9Notice(text);
        return false;
    }

    // The list sent is the rows on screen, collected now.
    onZ9ChannelGetData();
    // Built after the collection above, so channelData carries the rows as they now stand.
    QVariantMap map;
    map.insert(QStringLiteral("serialEnable"), flag(ui->z9SerialEnable_cb));
    map.insert(QStringLiteral("serialType"), z9SerialTypeName());
    map.insert(QStringLiteral("baudrate"), ui->z9SerialBaudRate_cbx->currentText());
    // Data bits, stop bits and parity send the UserRole value that attachZ9SerialData attached to
    // each item, not the shown text. The baud rate sends its text.
    map.insert(QStringLiteral("databits"), ui->z9SerialDatabit_cbx->currentData().toString());
    map.insert(QStringLiteral("stopbits"), ui->z9SerialStopbit_cbx->currentData().toString());
    map.insert(QStringLiteral("parity"), ui->z9SerialParity_cbx->currentData().toString());
    map.insert(QStringLiteral("dataCollectInterval"), number(poll));
    map.insert(QStringLiteral("executionInterval"), number(frameInterval));
    map.insert(QStringLiteral("maxRespTime"), number(respTime));
    map.insert(QStringLiteral("maxRetryTime"), number(retries));
    map.insert(QStringLiteral("serialPower"), ui->z9SerialPower_cb->isChecked());
    map.insert(QStringLiteral("serialPowerTime"), model.powerTimeValue(number(powerTime), ui->z9SerialPower_cb->isChecked()));
    map.insert(QStringLiteral("serialRs485BridgeEnable"), flag(ui->z9Rs485Bridge_cb));
    map.insert(QStringLiteral("serialRs485BridgePort"), bridgePort->text().trimmed());
    map.insert(QStringLiteral("rs232Port"), ui->z9RS232Port_lineedit->text());
    map.insert(QStringLiteral("channelMudbusNum"), device.channelMudbusNum);
    map.insert(QStringLiteral("channelData"), z9ChannelData);
    map.insert(QStringLiteral("setType"), QStringLiteral("serial"));
    return finishZ9Save(QStringLiteral("23Z9_serial"), map, map);
}

// The RS-232 save button runs the same serial save; its bool result is dropped.
void zelkTool::on_z9Rs232Save_btn_clicked()
{
    on_modbusChannelSave_btn_2_clicked();
}
