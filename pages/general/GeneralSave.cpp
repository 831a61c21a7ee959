/*
 * Validates the General page's Save input, builds the settings map for the device, and keeps
 * per-device analog unit names in config.ini. checkGeneralSave runs checkRules, which walks the
 * rules in a fixed order and stops at the first failure, reporting its number, message, marked
 * fields and focus. When the password rules pass, it also hands back the new login password.
 * generalSaveMap turns the same PageFields into request keys, filling defaults for empty server
 * addresses and ports and for unset analog scales.
 */
#include "general/GeneralSave.h"

#include "ApplicationMode.h"

#include <QRegExp>
#include <QSettings>

namespace {

const char required[] = QT_TRANSLATE_NOOP("zelkTool", "This field is required.");
const char range1to3600[] = QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-3600.");
const char range65535[] = QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-65535.");
const char sixCharacters[] = QT_TRANSLATE_NOOP("zelkTool", "Please enter a 6-character password.");
const char numbersOnly[] = QT_TRANSLATE_NOOP("zelkTool", "Only numbers and decimal point are allowed.");
const char scaleRange[] = QT_TRANSLATE_NOOP("zelkTool", "Valid Range：-65535-65535.");

// Unlike the Application page's helper, this one sets the marked list and the focus independently,
// and a fault can mark two fields.
RuleFault fault(int rule, const char *message, const QStringList &marked = {}, const QString &focus = {})
{
    RuleFault f;
    f.rule = rule;
    f.message = message;
    f.marked = marked;
    f.focus = focus;
    return f;
}

float number(const QString &text)
{
    // toFloat returns 0 for text it cannot parse, so empty text, "abc" and "0" all give 0.0. The
    // scale rules below rely on this.
    return text.toFloat();
}

// Rule 6's codes KQ2481 and KQ4481 to KQ4483: third character 2 or 4, fourth 4.
bool shortTcpKeepAlive(const QString &name)
{
    return name.size() >= 4 && (name.at(2) == QLatin1Char('2') || name.at(2) == QLatin1Char('4'))
           && name.at(3) == QLatin1Char('4');
}

// Rules 22 to 28 for one pair (first is the rule number of its first check).
RuleFault checkScalePair(const PageFields &f, int first, const QString &high, const QString &low)
{
    // Digits, dots and minus signs are stripped, and anything left over is foreign. For example,
    // "12a" leaves "a" and fails. Empty text never fails this check.
    auto foreign = [&f](const QString &name) {
        QString rest = f.text(name);
        rest.remove(QRegExp(QStringLiteral("[0-9.\\-]")));
        return !f.text(name).isEmpty() && !rest.isEmpty();
    };
    // A minus sign must come first: "5-3" fails, while "-5" passes.
    auto misplacedMinus = [&f](const QString &name) {
        const QString t = f.text(name);
        return t.contains(QLatin1Char('-')) && !t.startsWith(QLatin1Char('-'));
    };
    auto outOfRange = [&f](const QString &name) {
        const float v = number(f.trimmed(name));
        // The bounds are inclusive: 65535 passes and 65536 fails.
        return v > 65535.0f || v < -65535.0f;
    };
    if (foreign(high))
        return fault(first, numbersOnly, {high});
    if (foreign(low))
        return fault(first + 1, numbersOnly, {low});
    if (misplacedMinus(high))
        return fault(first + 2, scaleRange, {high});
    if (misplacedMinus(low))
        return fault(first + 3, scaleRange, {low});
    if (outOfRange(high))
        return fault(first + 4, scaleRange, {high});
    if (outOfRange(low))
        return fault(first + 5, scaleRange, {low});
    const float h = number(f.text(high));
    const float l = number(f.text(low));
    // Osl must be below Osh, except that both at 0 means unset. For example, h=20 and l=4 pass,
    // h=4 and l=4 mark both fields, and h=0 with l=5 fails.
    if (l >= h && !(h == 0.0f && l == 0.0f))
        return fault(first + 6, QT_TRANSLATE_NOOP("zelkTool", "The value of Osh must be bigger than the value of Osl."),
                     {low, high});
    return {};
}

bool unitMissing(const PageFields &f, const QString &high, const QString &low, const QString &unit)
{
    // A unit is required once the high value has text and both values parse as non-zero. For
    // example, osh "20" with osl "4" and no unit fails, but osl "0" needs no unit.
    return !f.text(high).isEmpty() && number(f.text(high)) != 0.0f && number(f.text(low)) != 0.0f
           && f.text(unit).isEmpty();
}

// Rules are tested in the order written, and the first failure wins. newLoginPassword is set only
// when the change-password box is ticked and the three password rules pass.
RuleFault checkRules(const GeneralSaveInput &in, QString &newLoginPassword)
{
    const PageFields &f = in.fields;
    const QString aws = QStringLiteral("awsServerAddr_lineEdit");
    const QString keepAlive = QStringLiteral("cloudKeepAliveInterval_lineedit");
    const QString report = QStringLiteral("cloudReportInterval_lineedit");
    const QString poll = QStringLiteral("dataPollInterval_lineEdit");
    const QString tcp = QStringLiteral("tcpkeepAlive_lineedit");
    const QString heartbeat = QStringLiteral("heartbeatInterval_lineEdit");

    // A mode nobody chose (a status record clears the combo) is never written to the device.
    if (in.modeRowVisible && !in.modeChosen)
        return fault(-1, required, {QStringLiteral("cloudApplicationMode_cbx")});

    if (f.visible(aws) && f.text(aws).isEmpty())
        return fault(1, required, {aws});
    // The row's visibility comes from the input, not from PageFields. Aliyun mode has its own
    // keep-alive range of 30-1200.
    if (in.keepAliveRowVisible) {
        const int v = f.value(keepAlive);
        if (in.mode == APP_MODE_ALIYUN) {
            if (v > 1200 || v < 30)
                return fault(2, QT_TRANSLATE_NOOP("zelkTool", "Keep Alive Interval Range：30-1200."), {keepAlive},
                             keepAlive);
        } else if (v > 3600 || v < 1) {
            return fault(3, QT_TRANSLATE_NOOP("zelkTool", "Keep Alive Interval Range：1-3600."), {keepAlive}, keepAlive);
        }
    }
    // Rule 4 comes before the range check. For example, report 60 with poll 10 gives 60 - 50 = 10
    // > 0 and fails, while report 50 passes.
    if (f.visible(report) && f.visible(poll) && f.value(report) - 5 * f.value(poll) > 0)
        return fault(4,
                     QT_TRANSLATE_NOOP("zelkTool",
                                       "The interval between Reporting Interval and Data Polling Interval should be small."),
                     {report}, report);
    if (f.visible(report) && (f.trimmed(report).isEmpty() || f.value(report) > 64800 || f.value(report) < 10))
        return fault(5, QT_TRANSLATE_NOOP("zelkTool", "Report Interval Range：10-64800."), {report}, report);
    if (f.visible(tcp)) {
        if (shortTcpKeepAlive(in.productName)) {
            if (f.value(tcp) > 30)
                return fault(6, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-30."), {tcp});
        } else if (f.value(tcp) > 120) {
            return fault(7, QT_TRANSLATE_NOOP("zelkTool", "Valid Range：1-120."), {tcp});
        }
    }
    // Rules 8 and 9 belong to the two ports in order. The number still advances when a port is
    // hidden, so each port keeps its own rule number.
    int rule = 8;
    for (const char *port : {"serverPort1_lineedit", "serverPort2_lineedit"}) {
        const QString name = QLatin1String(port);
        if (f.visible(name) && f.value(name) > 65535)
            return fault(rule, range65535, {name});
        ++rule;
    }
    // Up to configuration version 18 the worker writes a dotted address as four bytes and a
    // zero address for anything else, so an unfinished address is refused here.
    if (in.statusByte <= 18) {
        for (const char *addr : {"serverAddr1_lineedit", "serverAddr2_lineedit"}) {
            const PageField field = f.field(QLatin1String(addr));
            if (field.visible && !field.text.trimmed().isEmpty() && !field.acceptable)
                return fault(-2, QT_TRANSLATE_NOOP("zelkTool", "Invalid value."), {QLatin1String(addr)});
        }
    }
    if (f.visible(heartbeat) && (f.text(heartbeat).isEmpty() || f.value(heartbeat) > 3600))
        return fault(10, range1to3600, {heartbeat});
    rule = 11;
    // Rules 11 and 12 apply to the MQTT username and password, and only while the field is both
    // visible and enabled.
    for (const char *credential : {"mattUserCreUsername_linEdit", "mattUserCrePwdlinEdit"}) {
        const PageField field = f.field(QLatin1String(credential));
        if (field.visible && field.enabled && field.text.isEmpty())
            return fault(rule, required, {QLatin1String(credential)});
        ++rule;
    }
    if (in.changePwdChecked) {
        // The password rules run in this order: old password length, then the confirm match, then
        // new password length. So "abc123" against "abc124" fails rule 14 even though both have
        // six characters.
        if (f.text(QStringLiteral("oldPwd_lineEdit")).size() != 6)
            return fault(13, sixCharacters);
        const QString newPwd = f.text(QStringLiteral("newPwd_lineEdit"));
        if (newPwd != f.text(QStringLiteral("reNewPwd_lineEdit")))
            return fault(14, QT_TRANSLATE_NOOP("zelkTool", "New Password and Confirm Password do not match."));
        if (newPwd.size() != 6)
            return fault(15, sixCharacters);
        newLoginPassword = newPwd.trimmed();
    }
    const QString pin = f.text(QStringLiteral("pinNum_lineEdit"));
    // A PIN of one to three characters fails. An empty PIN or one made of spaces passes, and so
    // does any PIN of four or more characters.
    if (pin.size() <= 3 && !pin.trimmed().isEmpty())
        return fault(16, QT_TRANSLATE_NOOP("zelkTool", "Please enter a valid PIN code."));
    if (in.isV38vhEdition) {
        const char *const aliyunMessages[] = {QT_TRANSLATE_NOOP("zelkTool", "Please enter Client ID."),
                                              QT_TRANSLATE_NOOP("zelkTool", "Please enter Product Key."),
                                              QT_TRANSLATE_NOOP("zelkTool", "Please enter Device Secret.")};
        const char *const aliyunFields[] = {"aliyunClientID_lineEdit", "aliyunProductKey_lineEdit",
                                            "aliyunDeviceSecret_lineEdit"};
        // Rules 17 to 19 follow the order of the two arrays, so the arrays must stay
        // index-aligned.
        for (int i = 0; i < 3; ++i) {
            const QString name = QLatin1String(aliyunFields[i]);
            if (f.visible(name) && f.text(name).isEmpty())
                return fault(17 + i, aliyunMessages[i]);
        }
        const QString aliyunKeepAlive = QStringLiteral("aliyunKeepAliveInterval_lineEdit");
        if (f.visible(aliyunKeepAlive) && (f.value(aliyunKeepAlive) > 3600 || f.value(aliyunKeepAlive) < 1))
            return fault(20, range1to3600, {aliyunKeepAlive});
    }
    // Without the model variant flag the checks end here. Rules 21 to 37 apply only when it is
    // set.
    if (!in.modelVariantFlag)
        return {};
    const QString pollText = f.trimmed(poll);
    if (f.visible(poll) && (pollText.isEmpty() || pollText.toInt() > 3600 || pollText.toInt() < 1))
        return fault(21, range1to3600, {poll}, poll);
    // The first pair uses rules 22 to 28 and the second pair rules 29 to 35. The pair rules come
    // before the unit rules.
    RuleFault scales = checkScalePair(f, 22, QStringLiteral("osh_lineEdit"), QStringLiteral("osl_lineEdit"));
    if (!scales.passed())
        return scales;
    scales = checkScalePair(f, 29, QStringLiteral("osh2_lineEdit"), QStringLiteral("osl2_lineEdit"));
    if (!scales.passed())
        return scales;
    if (unitMissing(f, QStringLiteral("osh_lineEdit"), QStringLiteral("osl_lineEdit"), QStringLiteral("unit_lineEdit")))
        return fault(36, required, {QStringLiteral("unit_lineEdit")});
    if (unitMissing(f, QStringLiteral("osh2_lineEdit"), QStringLiteral("osl2_lineEdit"),
                    QStringLiteral("unit2_lineEdit")))
        return fault(37, required, {QStringLiteral("unit2_lineEdit")});
    return {};
}

} // namespace

GeneralSaveCheck checkGeneralSave(const GeneralSaveInput &in)
{
    GeneralSaveCheck check;
    check.fault = checkRules(in, check.newLoginPassword);
    return check;
}

void addAnalogScales(QVariantMap &map, const PageFields &f)
{
    // A pair where both values parse to 0 is sent as "4" and "20". Otherwise the trimmed texts are
    // sent, so "0" and "10" go out as they are.
    auto pair = [&](const char *lowKey, const char *highKey, const QString &low, const QString &high) {
        const bool unset = number(f.text(low)) == 0.0f && number(f.text(high)) == 0.0f;
        map.insert(QLatin1String(lowKey), unset ? QStringLiteral("4") : f.trimmed(low));
        map.insert(QLatin1String(highKey), unset ? QStringLiteral("20") : f.trimmed(high));
    };
    pair("osl", "osh", QStringLiteral("osl_lineEdit"), QStringLiteral("osh_lineEdit"));
    pair("osl2", "osh2", QStringLiteral("osl2_lineEdit"), QStringLiteral("osh2_lineEdit"));
}

QVariantMap generalSaveMap(const GeneralSaveInput &in)
{
    const PageFields &f = in.fields;
    QVariantMap map;
    if (in.modelVariantFlag)
        addAnalogScales(map, f);
    // asTyped keeps the text exactly as typed, spaces included, while trimmed strips spaces at
    // both ends.
    auto asTyped = [&](const char *key, const char *edit) { map.insert(QLatin1String(key), f.text(QLatin1String(edit))); };
    auto trimmed = [&](const char *key, const char *edit) {
        map.insert(QLatin1String(key), f.trimmed(QLatin1String(edit)));
    };
    map.insert(QStringLiteral("applicationMode"), in.mode);
    asTyped("oldPwd", "oldPwd_lineEdit");
    asTyped("newPwd", "newPwd_lineEdit");
    asTyped("reNewPwd", "newPwd_lineEdit");
    map.insert(QStringLiteral("networkType"), in.networkType);
    trimmed("msgCenterNum", "msgCenterNum_lineEdit");
    trimmed("pinCode", "pinNum_lineEdit");
    map.insert(QStringLiteral("smsCodeType"), in.smsCodeType);
    trimmed("unit", "unit_lineEdit");
    trimmed("apnUser", "apnUser_lineEdit");
    trimmed("apnPwd", "apnPwd_lineEdit");
    trimmed("apn", "apn_lineEdit");
    asTyped("description", "description_lineEdit");
    asTyped("awsServerAddr", "awsServerAddr_lineEdit");
    asTyped("keepAliveInterval", "cloudKeepAliveInterval_lineedit");
    asTyped("reportingInterval", "cloudReportInterval_lineedit");
    asTyped("dataCollectInterval", "dataPollInterval_lineEdit");
    asTyped("tcpKeepAlive", "tcpkeepAlive_lineedit");
    map.insert(QStringLiteral("customHeartbeatMode"), in.customHeartbeatShownChecked);
    trimmed("brokerAddr", "brokerAddr_lineEdit");
    trimmed("brokerPort", "brokerPort_lineEdit");
    trimmed("clientID", "clientID_lineEdit");
    trimmed("connectTimeout", "connectTimeout_lineEdit");
    trimmed("mqttKeepAliveInterval", "mqttKeepAliveInterval_lineEdit");
    trimmed("customContent", "customContent_lineEdit");
    trimmed("heartbeatInterval", "heartbeatInterval_lineEdit");
    map.insert(QStringLiteral("requireResponse"), in.requireResponseShownChecked);
    trimmed("responseContent", "responseContent_lineEdit");
    map.insert(QStringLiteral("mqttTlsEnable"), in.mqttTlsChecked);
    map.insert(QStringLiteral("mqttUserCre"), in.mqttUserCreChecked);
    trimmed("mqttUsername", "mattUserCreUsername_linEdit");
    trimmed("mqttPwd", "mattUserCrePwdlinEdit");
    trimmed("aliyunClientID", "aliyunClientID_lineEdit");
    trimmed("aliyunProductKey", "aliyunProductKey_lineEdit");
    trimmed("aliyunDeviceSecret", "aliyunDeviceSecret_lineEdit");
    trimmed("aliyunKeepAliveInterval", "aliyunKeepAliveInterval_lineEdit");
    map.insert(QStringLiteral("aliyunQoS"), in.aliyunQoS);
    map.insert(QStringLiteral("gpioCounter1Enable"), in.gpioTypeIndex == 0 ? 4 : 3);
    map.insert(QStringLiteral("gpioCounter2Enable"), in.gpioType2Index == 0 ? 4 : 3);
    trimmed("oneNetProductID", "oneNetProductID_lineedit");
    trimmed("oneNetKey", "oneNetKey_lineEdit");
    trimmed("oneNetKeepAlive", "oneNetKeepAlive_lineEdit");
    const QString noAddress = in.statusByte <= 18 ? QStringLiteral("0.0.0.0") : QString();
    for (const char *n : {"1", "2"}) {
        const QString addr = f.trimmed(QStringLiteral("serverAddr%1_lineedit").arg(QLatin1String(n)));
        const QString port = f.trimmed(QStringLiteral("serverPort%1_lineedit").arg(QLatin1String(n)));
        map.insert(QStringLiteral("serverAddr") + QLatin1String(n), addr.isEmpty() ? noAddress : addr);
        map.insert(QStringLiteral("serverPort") + QLatin1String(n), port.isEmpty() ? QStringLiteral("0") : port);
    }
    return map;
}

AnalogUnits loadAnalogUnits(const QString &configPath, const QString &serialNumber)
{
    QSettings settings(configPath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("AiUnit"));
    AnalogUnits units;
    // Units are keyed by "A" or "B" followed by the serial number in group "AiUnit". A missing or
    // empty value falls back to "mA".
    units.unit1 = settings.value(QStringLiteral("A") + serialNumber).toString();
    units.unit2 = settings.value(QStringLiteral("B") + serialNumber).toString();
    settings.endGroup();
    if (units.unit1.isEmpty())
        units.unit1 = QStringLiteral("mA");
    if (units.unit2.isEmpty())
        units.unit2 = QStringLiteral("mA");
    return units;
}

void storeAnalogUnits(const QString &configPath, const QString &serialNumber, const AnalogUnits &units)
{
    QSettings settings(configPath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("AiUnit"));
    // An empty unit is not written, so any unit stored earlier stays. The emptiness test comes
    // before trimming, so a unit of spaces is stored as empty and loads back as "mA".
    if (!units.unit1.isEmpty())
        settings.setValue(QStringLiteral("A") + serialNumber, units.unit1.trimmed());
    if (!units.unit2.isEmpty())
        settings.setValue(QStringLiteral("B") + serialNumber, units.unit2.trimmed());
    settings.endGroup();
}
