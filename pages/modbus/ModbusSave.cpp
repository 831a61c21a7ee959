/*
 * Checks and packs the Save of the Modbus-family page's Basic, RS485 and RS232 tabs. For each tab,
 * a check function tests its rules in a fixed order and returns the first failing RuleFault, which
 * holds a rule number, an untranslated message and the field to mark and possibly focus; an empty
 * RuleFault means every rule passed. A map function turns the same input into the QVariantMap
 * passed on, tagged with readIndex 0, 1 or 2. Most rules look only at visible fields, while the
 * maps read every field whether shown or not. The edit-name arrays list which line edits get the
 * normal style back before a check: the first entries, as many as the matching Styled count.
 */
#include "modbus/ModbusSave.h"

#include "ApplicationMode.h"

namespace {

// Marked with QT_TRANSLATE_NOOP in the "zelkTool" context, so the translation tools collect these
// texts while the code here keeps the untranslated source text.
const char required[] = QT_TRANSLATE_NOOP("zelkTool", "This field is required.");
const char sixCharacters[] = QT_TRANSLATE_NOOP("zelkTool", "Please enter a 6-character password.");
const char range1to3600[] = QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-3600.");
const char invalidValue[] = QT_TRANSLATE_NOOP("zelkTool", "Invalid value.");

// With an empty marked name, the mark list stays empty. Focus only copies the marked name, so
// asking for focus without a name focuses nothing.
RuleFault fault(int rule, const char *message, const QString &marked = {}, bool focus = false)
{
    RuleFault f;
    f.rule = rule;
    f.message = message;
    if (!marked.isEmpty())
        f.marked << marked;
    if (focus)
        f.focus = marked;
    return f;
}

// A numeric field's value: blanks around it do not count, what does not convert is 0.
int value(const PageFields &f, const QString &name)
{
    // QString::toInt on the trimmed text: " 30 " gives 30, while "", "abc" or a value too large
    // for int give 0. A 0 then fails every range whose low bound is 1 or more.
    return f.trimmed(name).toInt();
}

bool outside(int v, int low, int high)
{
    // Both bounds are inclusive: outside(30, 30, 1200) is false, outside(1201, 30, 1200) is true.
    return v < low || v > high;
}

// Up to configuration version 18 the worker writes a destination as four address bytes, so
// an address the field's IPv4 validator does not accept would reach the device as another one.
RuleFault checkDottedAddresses(const PageFields &f, int statusByte, std::initializer_list<const char *> names)
{
    // From configuration version 19 on, this check is skipped entirely and never reports a fault.
    if (statusByte > 18)
        return {};
    for (const char *name : names) {
        const PageField field = f.field(QLatin1String(name));
        // A blank field passes, because the map sends noAddress() for it. Only visible text that
        // the validator rejects is reported, as rule -2, with the field marked but not focused.
        if (field.visible && !field.text.trimmed().isEmpty() && !field.acceptable)
            return fault(-2, invalidValue, QLatin1String(name));
    }
    return {};
}

// Rules are numbered 1 to 20 in the order they are tested, and the first one that fails is
// returned. newLoginPassword is written only once rules 1 to 3 have passed.
RuleFault checkBasicRules(const ModbusBasicInput &in, QString &newLoginPassword)
{
    const PageFields &f = in.fields;
    if (in.changePwdChecked) {
        // The old password is compared by its untrimmed length, so it must be exactly 6
        // characters. No field is marked for this rule.
        if (f.text(QStringLiteral("mudbusOldPwd_lineedit")).size() != 6)
            return fault(1, sixCharacters);
        const QString newPwd = f.text(QStringLiteral("mudbusNewPwd_lineedit"));
        // Matching is tested before length, so "abc" against "abd" reports rule 2, not rule 3.
        if (newPwd != f.text(QStringLiteral("mudbusReNewPwd_lineedit")))
            return fault(2, QT_TRANSLATE_NOOP("zelkTool", "New Password and Confirm Password do not match."));
        if (newPwd.size() != 6)
            return fault(3, sixCharacters);
        newLoginPassword = newPwd.trimmed();
    }
    // Rule 4 belongs to the connection string and rule 5 to the AWS server address. The counter
    // advances even for a hidden field, so each field keeps its number.
    int rule = 4;
    for (const char *name : {"modbusConnectStr_lineEdit", "mudbusAwsServerAddr_lineEdit"}) {
        const QString edit = QLatin1String(name);
        if (f.visible(edit) && f.text(edit).isEmpty())
            return fault(rule, required, edit, true);
        ++rule;
    }
    const QString keepAlive = QStringLiteral("mudbusKeepAliveInterval_lineedit");
    const QString oneNet = QStringLiteral("mudbusOneNetKeepAlive_lineEdit");
    // Aliyun mode checks the keep-alive interval against 30-1200. Every other mode checks the
    // OneNet keep-alive (rule 7) and then the keep-alive interval (rule 8), both against 1-3600.
    if (in.mode == APP_MODE_ALIYUN) {
        if (f.visible(keepAlive) && outside(value(f, keepAlive), 30, 1200))
            return fault(6, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：30-1200."), keepAlive, true);
    } else {
        if (f.visible(oneNet) && outside(value(f, oneNet), 1, 3600))
            return fault(7, range1to3600, oneNet, true);
        if (f.visible(keepAlive) && outside(value(f, keepAlive), 1, 3600))
            return fault(8, range1to3600, keepAlive, true);
    }
    const QString report = QStringLiteral("mudbusReportInterval_lineedit");
    const QString poll = QStringLiteral("mudbusDataPollingInterval_lineedit");
    if (f.visible(report) && outside(value(f, report), 10, 64800))
        return fault(9, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：10-64800."), report, true);
    if (f.visible(poll) && outside(value(f, poll), 1, 3600))
        return fault(10, range1to3600, poll, true);
    // Runs only after both fields have passed their own ranges. With polling 10, reporting 60
    // fails as rule 11 because 60 > 50, while reporting 50 passes.
    if (f.visible(poll) && f.visible(report) && value(f, report) > 5 * value(f, poll))
        return fault(11,
                     QT_TRANSLATE_NOOP("zelkTool",
                                       "The interval between Reporting Interval and Data Polling Interval should be small."),
                     poll, true);
    const QString tcp = QStringLiteral("mudbusTcpkeepAlive_lineedit");
    if (f.visible(tcp)) {
        // A fourth character '4' in the product name narrows the range to 1-30. A name shorter
        // than four characters gets 1-120. Rules 12 to 14 mark their field without focusing it.
        const bool shortRange = in.productName.size() >= 4 && in.productName.at(3) == QLatin1Char('4');
        if (shortRange && outside(value(f, tcp), 1, 30))
            return fault(12, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-30."), tcp);
        if (!shortRange && outside(value(f, tcp), 1, 120))
            return fault(13, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-120."), tcp);
    }
    const QString heartbeat = QStringLiteral("mudbusHeartbeatInterval_lineEdit");
    if (f.visible(heartbeat) && outside(value(f, heartbeat), 1, 3600))
        return fault(14, range1to3600, heartbeat);
    rule = 15;
    // Rules 15 and 16 apply only while the field is both visible and enabled.
    for (const char *name : {"mudbusMqttUserCreUsername_linEdit", "mudbusMqttUserCrePwdlinEdit"}) {
        const PageField field = f.field(QLatin1String(name));
        if (field.visible && field.enabled && field.text.isEmpty())
            return fault(rule, required, QLatin1String(name));
        ++rule;
    }
    // The Aliyun fields are checked only for the V38VH edition. Rules 17 to 19 give a message but
    // mark no field; rule 20 marks the keep-alive field.
    if (in.v38vhEdition) {
        const char *const messages[] = {QT_TRANSLATE_NOOP("zelkTool", "Please enter Client ID."),
                                        QT_TRANSLATE_NOOP("zelkTool", "Please enter Product Key."),
                                        QT_TRANSLATE_NOOP("zelkTool", "Please enter Device Secret.")};
        const char *const names[] = {"modbusAliyunClientID_lineEdit", "modbusAliyunProductKey_lineEdit",
                                     "modbusAliyunDeviceSecret_lineEdit"};
        for (int i = 0; i < 3; ++i) {
            const QString name = QLatin1String(names[i]);
            if (f.visible(name) && f.text(name).isEmpty())
                return fault(17 + i, messages[i]);
        }
        const QString aliyunKeepAlive = QStringLiteral("modbusAliyunKeepAliveInterval_lineEdit");
        if (f.visible(aliyunKeepAlive) && outside(value(f, aliyunKeepAlive), 1, 3600))
            return fault(20, range1to3600, aliyunKeepAlive);
    }
    // The address check comes last, so its rule -2 appears only once every numbered rule has
    // passed.
    return checkDottedAddresses(f, in.statusByte, {"mudbusServerAddr1_lineedit", "mudbusServerAddr2_lineedit"});
}

QString noAddress(int statusByte)
{
    return statusByte <= 18 ? QStringLiteral("0.0.0.0") : QString();
}

} // namespace

// Order matters: the first modbusBasicStyledEdits entries, 11 plus 2, are the ones restyled. A
// newly checked edit has to go into those groups, and the count has to grow with it.
const char *const modbusBasicEdits[] = {
    // given the normal style before each check
    "modbusConnectStr_lineEdit", "mudbusAwsServerAddr_lineEdit", "mudbusDataPollingInterval_lineedit",
    "mudbusReportInterval_lineedit", "mudbusKeepAliveInterval_lineedit", "mudbusOneNetKeepAlive_lineEdit",
    "mudbusMqttUserCreUsername_linEdit", "mudbusMqttUserCrePwdlinEdit", "mudbusHeartbeatInterval_lineEdit",
    "mudbusTcpkeepAlive_lineedit", "modbusAliyunKeepAliveInterval_lineEdit",
    // marked only by the address check, which the first save after it restyles
    "mudbusServerAddr1_lineedit", "mudbusServerAddr2_lineedit",
    // read only
    "mudbusOldPwd_lineedit", "mudbusNewPwd_lineedit", "mudbusReNewPwd_lineedit", "mudbusPinNum_lineEdit",
    "mudbusApn_lineEdit", "mudbusAPNUser_lineEdit", "mudbusAPNPwd_lineEdit", "mudbusDescription_lineEdit",
    "mudbusBrokerAddr_lineEdit", "mudbusBrokerPort_lineEdit", "mudbusClientID_lineEdit",
    "mudbusConnectTimeout_lineEdit", "mudbusMqttKeepAliveInterval_lineEdit", "mudbusCustomContent_lineEdit",
    "mudbusResponseContent_lineEdit", "modbusAliyunClientID_lineEdit", "modbusAliyunProductKey_lineEdit",
    "modbusAliyunDeviceSecret_lineEdit", "mudbusProductID_lineedit", "mudbusOneNetKey_lineEdit",
    "mudbusServerPort1_lineedit", "mudbusServerPort2_lineedit"};
// Taken from the array's size, so adding a name needs no change here.
const int modbusBasicEditCount = int(sizeof modbusBasicEdits / sizeof *modbusBasicEdits);
const int modbusBasicStyledEdits = 13;

// newLoginPassword is set as soon as the password rules pass, even when a later rule then fails.
// Only check.fault tells whether the whole check passed.
ModbusBasicCheck checkModbusBasicSave(const ModbusBasicInput &in)
{
    ModbusBasicCheck check;
    check.fault = checkBasicRules(in, check.newLoginPassword);
    return check;
}

QVariantMap modbusBasicSaveMap(const ModbusBasicInput &in)
{
    const PageFields &f = in.fields;
    QVariantMap map;
    // asTyped keeps the text exactly as typed, spaces included. trimmed strips the blanks around
    // it first.
    auto asTyped = [&](const char *key, const char *edit) { map.insert(QLatin1String(key), f.text(QLatin1String(edit))); };
    auto trimmed = [&](const char *key, const char *edit) {
        map.insert(QLatin1String(key), f.trimmed(QLatin1String(edit)));
    };
    map.insert(QStringLiteral("readIndex"), 0);
    map.insert(QStringLiteral("applicationMode"), in.mode);
    asTyped("oldPwd", "mudbusOldPwd_lineedit");
    asTyped("newPwd", "mudbusNewPwd_lineedit");
    asTyped("reNewPwd", "mudbusReNewPwd_lineedit");
    map.insert(QStringLiteral("networkType"), in.networkType);
    trimmed("pinCode", "mudbusPinNum_lineEdit");
    trimmed("apn", "mudbusApn_lineEdit");
    trimmed("apnUser", "mudbusAPNUser_lineEdit");
    trimmed("apnPwd", "mudbusAPNPwd_lineEdit");
    // In Azure mode the connection-string field goes under the awsServerAddr key. In every other
    // mode, the AWS server address field does.
    if (in.mode == APP_MODE_AZURE)
        trimmed("awsServerAddr", "modbusConnectStr_lineEdit");
    else
        asTyped("awsServerAddr", "mudbusAwsServerAddr_lineEdit");
    asTyped("description", "mudbusDescription_lineEdit");
    asTyped("keepAliveInterval", "mudbusKeepAliveInterval_lineedit");
    asTyped("reportingInterval", "mudbusReportInterval_lineedit");
    asTyped("dataCollectInterval", "mudbusDataPollingInterval_lineedit");
    asTyped("tcpKeepAlive", "mudbusTcpkeepAlive_lineedit");
    map.insert(QStringLiteral("customHeartbeatMode"), in.customHeartbeatShownChecked);
    trimmed("brokerAddr", "mudbusBrokerAddr_lineEdit");
    trimmed("brokerPort", "mudbusBrokerPort_lineEdit");
    trimmed("clientID", "mudbusClientID_lineEdit");
    trimmed("connectTimeout", "mudbusConnectTimeout_lineEdit");
    trimmed("mqttKeepAliveInterval", "mudbusMqttKeepAliveInterval_lineEdit");
    trimmed("customContent", "mudbusCustomContent_lineEdit");
    trimmed("heartbeatInterval", "mudbusHeartbeatInterval_lineEdit");
    map.insert(QStringLiteral("requireResponse"), in.requireResponseShownChecked);
    trimmed("responseContent", "mudbusResponseContent_lineEdit");
    map.insert(QStringLiteral("mqttTlsEnable"), in.mqttTlsChecked);
    map.insert(QStringLiteral("mqttUserCre"), in.mqttUserCreChecked);
    trimmed("mqttUsername", "mudbusMqttUserCreUsername_linEdit");
    trimmed("mqttPwd", "mudbusMqttUserCrePwdlinEdit");
    trimmed("aliyunClientID", "modbusAliyunClientID_lineEdit");
    trimmed("aliyunProductKey", "modbusAliyunProductKey_lineEdit");
    trimmed("aliyunDeviceSecret", "modbusAliyunDeviceSecret_lineEdit");
    trimmed("aliyunKeepAliveInterval", "modbusAliyunKeepAliveInterval_lineEdit");
    map.insert(QStringLiteral("aliyunQoS"), in.aliyunQoS);
    // GPIO type index 0 sends 4; any other index sends 3.
    map.insert(QStringLiteral("gpioCounter1Enable"), in.gpioTypeIndex == 0 ? 4 : 3);
    trimmed("oneNetProductID", "mudbusProductID_lineedit");
    trimmed("oneNetKey", "mudbusOneNetKey_lineEdit");
    trimmed("oneNetKeepAlive", "mudbusOneNetKeepAlive_lineEdit");
    // A blank address becomes noAddress() and a blank port becomes "0". Nothing checks visibility
    // here, so hidden fields still send their text.
    for (const char *n : {"1", "2"}) {
        const QString addr = f.trimmed(QStringLiteral("mudbusServerAddr%1_lineedit").arg(QLatin1String(n)));
        map.insert(QStringLiteral("serverAddr") + QLatin1String(n), addr.isEmpty() ? noAddress(in.statusByte) : addr);
    }
    for (const char *n : {"1", "2"}) {
        const QString port = f.trimmed(QStringLiteral("mudbusServerPort%1_lineedit").arg(QLatin1String(n)));
        map.insert(QStringLiteral("serverPort") + QLatin1String(n), port.isEmpty() ? QStringLiteral("0") : port);
    }
    return map;
}

RuleFault checkRs485Save(const Rs485Input &in)
{
    // A hidden bridge port is never checked. When it is visible, blank text gives 0 and fails, 85
    // fails, and 84 and 86 pass.
    const int port = in.bridgePort.text.trimmed().toInt();
    if (in.bridgePort.visible && (port < 2 || port > 223 || port == 85)) {
        return fault(1, QT_TRANSLATE_NOOP("zelkTool", "Port Range: 2-84,86-223."),
                     QStringLiteral("rs485BridgePort_lineedit"));
    }
    return {};
}

QVariantMap rs485SaveMap(const Rs485Input &in)
{
    QVariantMap map;
    map.insert(QStringLiteral("readIndex"), 1);
    // Flags are sent as the strings "1" and "0". The bridge port is sent as raw text, without
    // trimming.
    map.insert(QStringLiteral("enable"), in.enabled ? QStringLiteral("1") : QStringLiteral("0"));
    map.insert(QStringLiteral("baudrate"), in.baudrate);
    map.insert(QStringLiteral("databits"), in.databits);
    map.insert(QStringLiteral("stopbits"), in.stopbits);
    map.insert(QStringLiteral("parity"), in.parity);
    map.insert(QStringLiteral("bridgeLoraWanEnable"), in.bridgeEnabled ? QStringLiteral("1") : QStringLiteral("0"));
    map.insert(QStringLiteral("bridgeLoraWanPort"), in.bridgePort.text);
    return map;
}

// The first rs232StyledEdits entries, 8 plus 1, are the ones restyled before a check.
const char *const rs232Edits[] = {
    // given the normal style before each check
    "rs232ListenPort_lineeedit", "rs232KeepAliveInterval_lineeedit", "rs232KeppAliveRetryTimes_lineedit",
    "rs232PacketLength_lineedit", "rs232SerialFrameInterval_lineedit", "rs232ReconnectInterval_lineedit",
    "rs232ServerAddr1_lineedit", "rs232ServerPort1_lineedit",
    // marked only by the address check, which the first save after it restyles
    "rs232ServerAddr2_lineedit",
    // read only
    "rs232RegisterString_lineedit", "rs232ServerPort2_lineedit"};
const int rs232EditCount = int(sizeof rs232Edits / sizeof *rs232Edits);
const int rs232StyledEdits = 9;

RuleFault checkRs232Save(const Rs232Input &in)
{
    // A disabled RS232 tab passes without any of its fields being read.
    if (!in.enabled)
        return {};
    const PageFields &f = in.fields;
    struct Range
    {
        const char *edit;
        int low, high;
        const char *message;
        bool tcpOnly;
    };
    // Rules 1 to 6 follow this array's order. The two tcpOnly rows apply only while the protocol
    // combo is at index 0.
    const Range ranges[] = {
        {"rs232KeepAliveInterval_lineeedit", 1, 120, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-120."), true},
        {"rs232KeppAliveRetryTimes_lineedit", 3, 10, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：3-10."), true},
        {"rs232ListenPort_lineeedit", 1, 65535, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-65535."), false},
        {"rs232PacketLength_lineedit", 1, 1024, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-1024."), false},
        {"rs232SerialFrameInterval_lineedit", 10, 65535, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：10-65535."), false},
        {"rs232ReconnectInterval_lineedit", 10, 60, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：10-60."), false},
    };
    int rule = 1;
    for (const Range &r : ranges) {
        const QString name = QLatin1String(r.edit);
        if ((!r.tcpOnly || in.protocolIndex == 0) && f.visible(name) && outside(value(f, name), r.low, r.high))
            return fault(rule, r.message, name);
        ++rule;
    }
    const QString addr1 = QStringLiteral("rs232ServerAddr1_lineedit");
    // Rule 7: a visible, empty first destination. Only the untrimmed text is tested, so an address
    // made only of spaces passes here.
    if (f.visible(addr1) && f.text(addr1).isEmpty())
        return fault(7, QT_TRANSLATE_NOOP("zelkTool", "Please add at least one destination IP addresses."), addr1);
    const QString port1 = QStringLiteral("rs232ServerPort1_lineedit");
    if (f.visible(port1) && f.text(port1).isEmpty())
        return fault(8, nullptr, port1);
    // Both destinations go through the IPv4 validator check for configuration version 18 or below.
    return checkDottedAddresses(f, in.statusByte, {"rs232ServerAddr1_lineedit", "rs232ServerAddr2_lineedit"});
}

QVariantMap rs232SaveMap(const Rs232Input &in)
{
    const PageFields &f = in.fields;
    QVariantMap map;
    map.insert(QStringLiteral("readIndex"), 2);
    map.insert(QStringLiteral("enable"), in.enabled ? QStringLiteral("1") : QStringLiteral("0"));
    map.insert(QStringLiteral("baudrate"), in.baudrate);
    map.insert(QStringLiteral("databits"), in.databits);
    map.insert(QStringLiteral("stopbits"), in.stopbits);
    map.insert(QStringLiteral("parity"), in.parity);
    map.insert(QStringLiteral("protocol"), in.protocol);
    // Keep-alive and reconnect intervals are sent as integers through value(), so blank text sends
    // 0. The other fields are sent as trimmed text.
    map.insert(QStringLiteral("keepAliveInterval"), value(f, QStringLiteral("rs232KeepAliveInterval_lineeedit")));
    map.insert(QStringLiteral("keppAliveRetryTimes"), f.trimmed(QStringLiteral("rs232KeppAliveRetryTimes_lineedit")));
    map.insert(QStringLiteral("packetLength"), f.trimmed(QStringLiteral("rs232PacketLength_lineedit")));
    map.insert(QStringLiteral("frameInterval"), f.trimmed(QStringLiteral("rs232SerialFrameInterval_lineedit")));
    map.insert(QStringLiteral("reconnectInterval"), value(f, QStringLiteral("rs232ReconnectInterval_lineedit")));
    map.insert(QStringLiteral("registerString"), f.trimmed(QStringLiteral("rs232RegisterString_lineedit")));
    map.insert(QStringLiteral("linstenPort"), f.trimmed(QStringLiteral("rs232ListenPort_lineeedit")));
    // Destinations are sent only while their frame is shown and the field is not blank. Otherwise
    // the placeholder is sent, even if a hidden field still holds text.
    for (const char *n : {"1", "2"}) {
        const QString addr = f.trimmed(QStringLiteral("rs232ServerAddr%1_lineedit").arg(QLatin1String(n)));
        map.insert(QStringLiteral("serverAddr") + QLatin1String(n),
                   !addr.isEmpty() && in.destinationsShown ? addr : noAddress(in.statusByte));
    }
    for (const char *n : {"1", "2"}) {
        const QString port = f.trimmed(QStringLiteral("rs232ServerPort%1_lineedit").arg(QLatin1String(n)));
        map.insert(QStringLiteral("serverPort") + QLatin1String(n),
                   !port.isEmpty() && in.destinationsShown ? port : QStringLiteral("0"));
    }
    return map;
}
