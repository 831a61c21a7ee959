/*
 * Exercises the Modbus-family page's save rules and save maps as plain functions, without widgets,
 * through QtTest data-driven slots. Each case is a QVariantMap: its plain keys become line-edit
 * texts, and its "_"-prefixed keys set visibility, enablement, validator acceptance and input
 * flags. basicInput and rs232Input start from a tab where every checked field is valid, so a case
 * overrides only what it breaks. Check slots compare the returned fault's rule number, message,
 * marked field and focus. Map slots compare the save maps key by key and type by type through
 * compareMaps, and the remaining slots pin the mode and protocol row lists, the GPIO type
 * question, counter reply handling and the certificate helpers.
 */
#include <QtTest>

#include "ApplicationMode.h"
#include "general/CertificateFiles.h"
#include "general/GpioCounterRules.h"
#include "modbus/ModbusPageRows.h"
#include "modbus/ModbusSave.h"

namespace {

// A case: field texts by object name, and keys of its own starting with "_": "_hide" (names
// hidden), "_disable", "_invalid" (the validator does not take the text), and the flags.
using Case = QVariantMap;

// Plain keys set texts first, then the three "_" lists clear flags. A "_" key never becomes an
// edit, so "_mode" or "_name" reach the input only through basicInput or rs232Input. Names in the
// lists need not also be text keys: {"_hide": [poll]} hides the default polling field and keeps
// its default text.
void applyFields(PageFields &fields, const Case &c)
{
    for (auto it = c.begin(); it != c.end(); ++it) {
        // Keys starting with '_' are instructions for the builders, not field names, so they are
        // skipped here.
        if (!it.key().startsWith('_'))
            fields.edits[it.key()].text = it.value().toString();
    }
    // toStringList on an absent key yields an empty list, so a case without "_hide", "_disable" or
    // "_invalid" changes no flag.
    for (const QString &name : c.value("_hide").toStringList())
        fields.edits[name].visible = false;
    for (const QString &name : c.value("_disable").toStringList())
        fields.edits[name].enabled = false;
    for (const QString &name : c.value("_invalid").toStringList())
        fields.edits[name].acceptable = false;
}

// A Basic tab whose every checked field is shown and valid.
ModbusBasicInput basicInput(const Case &c)
{
    ModbusBasicInput in;
    // Every text here is inside the ranges probed in basicChecks_data. Reporting 300 over polling
    // 60 sits exactly at the rule 11 limit, and TCP keep-alive 30 passes both the 1-30 and the
    // 1-120 range, so one base serves any product name. The second server address stays empty and
    // still passes.
    const QVariantMap valid{{"modbusConnectStr_lineEdit", "HostName=hub"},
                            {"mudbusAwsServerAddr_lineEdit", "a1.iot.example"},
                            {"mudbusKeepAliveInterval_lineedit", "60"},
                            {"mudbusOneNetKeepAlive_lineEdit", "60"},
                            {"mudbusReportInterval_lineedit", "300"},
                            {"mudbusDataPollingInterval_lineedit", "60"},
                            {"mudbusTcpkeepAlive_lineedit", "30"},
                            {"mudbusHeartbeatInterval_lineEdit", "60"},
                            {"mudbusMqttUserCreUsername_linEdit", "bob"},
                            {"mudbusMqttUserCrePwdlinEdit", "pw"},
                            {"modbusAliyunClientID_lineEdit", "c1"},
                            {"modbusAliyunProductKey_lineEdit", "k1"},
                            {"modbusAliyunDeviceSecret_lineEdit", "s1"},
                            {"modbusAliyunKeepAliveInterval_lineEdit", "60"},
                            {"mudbusServerAddr1_lineedit", "10.0.0.1"},
                            {"mudbusServerAddr2_lineedit", ""}};
    // Each default field is marked visible so the checks look at it; a case can hide one again
    // through "_hide".
    for (auto it = valid.begin(); it != valid.end(); ++it) {
        in.fields.edits[it.key()].text = it.value().toString();
        in.fields.edits[it.key()].visible = true;
    }
    // The three password fields are shown but get no text. They are looked at only when
    // "_changePwd" is true, as the "passwords unticked" row confirms.
    for (const char *pwd : {"mudbusOldPwd_lineedit", "mudbusNewPwd_lineedit", "mudbusReNewPwd_lineedit"})
        in.fields.edits[pwd].visible = true;
    // Applied after the defaults, so a case's texts and flags override them.
    applyFields(in.fields, c);
    // Defaults are TCP mode, no password change, status byte 19 and no v38 edition, so rules 17 to
    // 20 are skipped. The product name is "KQ4683", whose fourth character is not '4', so TCP
    // keep-alive uses the 1-120 range.
    in.mode = c.value("_mode", APP_MODE_TCP).toInt();
    in.changePwdChecked = c.value("_changePwd", false).toBool();
    in.productName = c.value("_name", "KQ4683").toString();
    in.statusByte = c.value("_statusByte", 19).toInt();
    in.v38vhEdition = c.value("_v38", false).toBool();
    return in;
}

// Equal keys, equal kinds and equal values: QVariant's own == would take "0" for 0.
void compareMaps(const QVariantMap &actual, const QVariantMap &expected)
{
    // keys() of a QVariantMap come sorted, so both lists match when the maps hold the same key
    // set, whatever order the literals use. An absent or extra key fails here before any value is
    // looked at.
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QVariant a = actual.value(it.key());
        // The type is checked first: for example, rs232Map needs "keepAliveInterval" as int 60,
        // and a QString "60" would pass == alone.
        QVERIFY2(a.userType() == it.value().userType(),
                 qPrintable(it.key() + ": " + a.typeName() + " instead of " + it.value().typeName()));
        QVERIFY2(a == it.value(), qPrintable(it.key() + ": " + a.toString() + " instead of " + it.value().toString()));
    }
}

// Messages are compared after QString::fromUtf8, so the full-width colon after "Valid Range" must
// stay exactly as written.
const char R10_64800[] = "Valid Range：10-64800.";
const char R1_3600[] = "Valid Range：1-3600.";
const char REQUIRED[] = "This field is required.";
const char SIX[] = "Please enter a 6-character password.";

} // namespace

// The Modbus-family page's rules without a window: the Basic, RS485 and RS232 checks and
// maps, the rows of modes and protocols, the GPIO counter and type rules, the certificate maps.
class tst_ModbusRules : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs each slot that has a _data partner once per row added there, fetching the
    // columns with QFETCH.
    void normalStyleText();
    void basicChecks_data();
    void basicChecks();
    void basicMap_data();
    void basicMap();
    void rs485Port_data();
    void rs485Port();
    void rs485Map();
    void rs232Checks_data();
    void rs232Checks();
    void rs232Map_data();
    void rs232Map();
    void modeRows_data();
    void modeRows();
    void protocolRows_data();
    void protocolRows();
    void gpioTypeQuestions_data();
    void gpioTypeQuestions();
    void counterReplies_data();
    void counterReplies();
    void certificateMaps();
};

void tst_ModbusRules::normalStyleText()
{
    // The style is read as UTF-8. The length 218 pins the whole text, and the suffix check pins
    // the focus border block at its end.
    const QString style = QString::fromUtf8(modbusNormalEditStyle);
    QCOMPARE(style.size(), 218);
    QVERIFY(style.endsWith("QLineEdit:focus\n{\n\t border: 1px solid rgb(94, 154, 234);\n}"));
}

void tst_ModbusRules::basicChecks_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("newLogin");   // the connection's password once the change passed
    // Short names for the fields that many rows below override.
    const QString report = "mudbusReportInterval_lineedit", poll = "mudbusDataPollingInterval_lineedit";
    const QString keepAlive = "mudbusKeepAliveInterval_lineedit", tcp = "mudbusTcpkeepAlive_lineedit";
    // A passing password change: a six-character old password, and a six-character new password
    // equal to its confirmation. Rows below alter one part of it to hit rules 1 to 3.
    const Case pwd{{"_changePwd", true}, {"mudbusOldPwd_lineedit", "123456"}, {"mudbusNewPwd_lineedit", "654321"},
                   {"mudbusReNewPwd_lineedit", "654321"}};
    // Returns a copy of c with more's entries inserted over it; insert replaces an existing key.
    // The base is taken by value, so pwd and aliyun stay unchanged for later rows.
    auto with = [](Case c, const Case &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            c.insert(it.key(), it.value());
        return c;
    };
    // Columns after the case are the expected rule (0 means passed), message, single marked field,
    // focused field and new login password; an empty string stands for none.
    QTest::newRow("all valid") << Case() << 0 << "" << "" << "" << "";
    QTest::newRow("passwords unticked are not looked at")
        << Case{{"mudbusOldPwd_lineedit", "1"}} << 0 << "" << "" << "" << "";
    // An old password of five characters fails the six-character rule, and no field is marked or
    // focused.
    QTest::newRow("1 old password of 5") << with(pwd, {{"mudbusOldPwd_lineedit", "12345"}}) << 1 << SIX << "" << ""
                                         << "";
    QTest::newRow("2 confirmation differs") << with(pwd, {{"mudbusReNewPwd_lineedit", "654322"}}) << 2
                                            << "New Password and Confirm Password do not match." << "" << "" << "";
    QTest::newRow("3 new password of 7")
        << with(pwd, {{"mudbusNewPwd_lineedit", "6543210"}, {"mudbusReNewPwd_lineedit", "6543210"}}) << 3 << SIX << ""
        << "" << "";
    // The password change passes and then reporting 5 fails rule 9, yet newLoginPassword is still
    // "654321": the password result is recorded even when a later rule fails.
    QTest::newRow("valid passwords, then reporting 5")
        << with(pwd, {{report, "5"}}) << 9 << R10_64800 << report << report << "654321";
    QTest::newRow("valid passwords") << pwd << 0 << "" << "" << "" << "654321";
    QTest::newRow("4 connection string empty") << Case{{"modbusConnectStr_lineEdit", ""}} << 4 << REQUIRED
                                               << "modbusConnectStr_lineEdit" << "modbusConnectStr_lineEdit" << "";
    // The same empty connection string passes when hidden, because rule 4 looks only at shown
    // fields.
    QTest::newRow("4 hidden connection string")
        << Case{{"modbusConnectStr_lineEdit", ""}, {"_hide", QStringList{"modbusConnectStr_lineEdit"}}} << 0 << ""
        << "" << "" << "";
    // A single blank passes rule 4, so the required check does not trim, unlike the range check in
    // "8 keep-alive with blanks".
    QTest::newRow("4 blanks are not empty") << Case{{"modbusConnectStr_lineEdit", " "}} << 0 << "" << "" << "" << "";
    QTest::newRow("5 server address empty") << Case{{"mudbusAwsServerAddr_lineEdit", ""}} << 5 << REQUIRED
                                            << "mudbusAwsServerAddr_lineEdit" << "mudbusAwsServerAddr_lineEdit" << "";
    // Aliyun mode with the OneNET keep-alive at 0. The passing 30 and 1200 rows show that rule 7
    // does not fire in this mode, so rule 6's 30-1200 bounds are probed alone.
    const Case aliyun{{"_mode", APP_MODE_ALIYUN}, {"mudbusOneNetKeepAlive_lineEdit", "0"}};
    QTest::newRow("6 Aliyun keep-alive 29") << with(aliyun, {{keepAlive, "29"}}) << 6 << "Valid Range：30-1200."
                                            << keepAlive << keepAlive << "";
    QTest::newRow("6 Aliyun keep-alive 30") << with(aliyun, {{keepAlive, "30"}}) << 0 << "" << "" << "" << "";
    QTest::newRow("6 Aliyun keep-alive 1200") << with(aliyun, {{keepAlive, "1200"}}) << 0 << "" << "" << "" << "";
    QTest::newRow("6 Aliyun keep-alive 1201") << with(aliyun, {{keepAlive, "1201"}}) << 6 << "Valid Range：30-1200."
                                              << keepAlive << keepAlive << "";
    QTest::newRow("7 OneNET keep-alive 0") << Case{{"mudbusOneNetKeepAlive_lineEdit", "0"}} << 7 << R1_3600
                                           << "mudbusOneNetKeepAlive_lineEdit" << "mudbusOneNetKeepAlive_lineEdit" << "";
    QTest::newRow("8 keep-alive 3601") << Case{{keepAlive, "3601"}} << 8 << R1_3600 << keepAlive << keepAlive << "";
    // " 3600 " passes the 1-3600 range, so the range check trims before parsing.
    QTest::newRow("8 keep-alive with blanks") << Case{{keepAlive, " 3600 "}} << 0 << "" << "" << "" << "";
    // An empty reporting interval gives rule 9's range message, the same as an out-of-range value;
    // "abc" for polling fails rule 10 the same way.
    QTest::newRow("9 reporting empty") << Case{{report, ""}} << 9 << R10_64800 << report << report << "";
    QTest::newRow("9 reporting 64801") << Case{{report, "64801"}} << 9 << R10_64800 << report << report << "";
    QTest::newRow("10 polling abc") << Case{{poll, "abc"}} << 10 << R1_3600 << poll << poll << "";
    // Rule 11 ties reporting to polling: with polling 60, reporting 300 passes and 301 fails. The
    // fault marks and focuses polling, not reporting.
    QTest::newRow("11 reporting 300, polling 60") << Case{{report, "300"}, {poll, "60"}} << 0 << "" << "" << "" << "";
    QTest::newRow("11 reporting 301, polling 60")
        << Case{{report, "301"}, {poll, "60"}} << 11
        << "The interval between Reporting Interval and Data Polling Interval should be small." << poll << poll << "";
    // With polling hidden the relation is not checked.
    QTest::newRow("11 polling hidden")
        << Case{{report, "301"}, {poll, "60"}, {"_hide", QStringList{poll}}} << 0 << "" << "" << "" << "";
    // Rule 12 applies when the product name's fourth character is '4', as in "KQ4481" and
    // "KQ2481", and its range is 1-30; other names fall to rule 13's 1-120. From rule 12 on,
    // faults mark the field but set no focus.
    QTest::newRow("12 TCP keep-alive 31, fourth character 4")
        << Case{{tcp, "31"}, {"_name", "KQ4481"}} << 12 << "Valid Range：1-30." << tcp << "" << "";
    QTest::newRow("13 TCP keep-alive 31 elsewhere") << Case{{tcp, "31"}} << 0 << "" << "" << "" << "";
    QTest::newRow("13 TCP keep-alive 121") << Case{{tcp, "121"}} << 13 << "Valid Range：1-120." << tcp << "" << "";
    QTest::newRow("12 TCP keep-alive 0") << Case{{tcp, "0"}, {"_name", "KQ2481"}} << 12 << "Valid Range：1-30." << tcp
                                         << "" << "";
    // An empty TCP keep-alive fails rule 13 for the default product.
    QTest::newRow("13 TCP keep-alive empty") << Case{{tcp, ""}} << 13 << "Valid Range：1-120." << tcp << "" << "";
    QTest::newRow("14 heartbeat 0") << Case{{"mudbusHeartbeatInterval_lineEdit", "0"}} << 14 << R1_3600
                                    << "mudbusHeartbeatInterval_lineEdit" << "" << "";
    QTest::newRow("15 user empty") << Case{{"mudbusMqttUserCreUsername_linEdit", ""}} << 15 << REQUIRED
                                   << "mudbusMqttUserCreUsername_linEdit" << "" << "";
    // A disabled field is skipped like a hidden one, so the empty user passes.
    QTest::newRow("15 user empty, disabled")
        << Case{{"mudbusMqttUserCreUsername_linEdit", ""},
                {"_disable", QStringList{"mudbusMqttUserCreUsername_linEdit"}}}
        << 0 << "" << "" << "" << "";
    QTest::newRow("16 password empty") << Case{{"mudbusMqttUserCrePwdlinEdit", ""}} << 16 << REQUIRED
                                       << "mudbusMqttUserCrePwdlinEdit" << "" << "";
    // Rules 17 to 20 (client ID, product key, device secret, Aliyun keep-alive) are checked only
    // when v38vhEdition is set. Rules 17 to 19 carry a message but mark no field; rule 20 marks
    // its field.
    QTest::newRow("17 client ID without the edition") << Case{{"modbusAliyunClientID_lineEdit", ""}} << 0 << "" << ""
                                                     << "" << "";
    QTest::newRow("17 client ID") << Case{{"modbusAliyunClientID_lineEdit", ""}, {"_v38", true}} << 17
                                  << "Please enter Client ID." << "" << "" << "";
    QTest::newRow("18 product key") << Case{{"modbusAliyunProductKey_lineEdit", ""}, {"_v38", true}} << 18
                                    << "Please enter Product Key." << "" << "" << "";
    QTest::newRow("19 device secret") << Case{{"modbusAliyunDeviceSecret_lineEdit", ""}, {"_v38", true}} << 19
                                      << "Please enter Device Secret." << "" << "" << "";
    QTest::newRow("20 Aliyun keep-alive 3601")
        << Case{{"modbusAliyunKeepAliveInterval_lineEdit", "3601"}, {"_v38", true}} << 20 << R1_3600
        << "modbusAliyunKeepAliveInterval_lineEdit" << "" << "";
    // A field the validator does not accept gives rule -2, "Invalid value.", under status byte 18.
    // Under status byte 19 the same unaccepted field passes.
    QTest::newRow("unfinished address, version 18")
        << Case{{"mudbusServerAddr1_lineedit", "10.0.0"}, {"_invalid", QStringList{"mudbusServerAddr1_lineedit"}},
                {"_statusByte", 18}}
        << -2 << "Invalid value." << "mudbusServerAddr1_lineedit" << "" << "";
    QTest::newRow("unfinished address, version 19")
        << Case{{"mudbusServerAddr1_lineedit", "host"}, {"_invalid", QStringList{"mudbusServerAddr1_lineedit"}}}
        << 0 << "" << "" << "" << "";
}

void tst_ModbusRules::basicChecks()
{
    QFETCH(Case, c);
    QFETCH(int, rule);
    QFETCH(QString, message);
    QFETCH(QString, marked);
    QFETCH(QString, focus);
    QFETCH(QString, newLogin);
    // basicInput builds the valid tab with the row's overrides. The fault holds the reported rule,
    // and newLoginPassword is compared on every row.
    const ModbusBasicCheck check = checkModbusBasicSave(basicInput(c));
    QCOMPARE(check.fault.rule, rule);
    QCOMPARE(QString::fromUtf8(check.fault.message), message);
    // An empty marked column stands for an empty list; each fault in these rows marks at most one
    // field.
    QCOMPARE(check.fault.marked, marked.isEmpty() ? QStringList() : QStringList{marked});
    QCOMPARE(check.fault.focus, focus);
    QCOMPARE(check.newLoginPassword, newLogin);
}

void tst_ModbusRules::basicMap_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("statusByte");
    QTest::addColumn<int>("gpioIndex");
    // Each column drives one choice in the map: mode picks the source of awsServerAddr, status
    // byte picks how a blank second address is sent, and the GPIO type index picks
    // gpioCounter1Enable.
    QTest::newRow("AWS, version 18, counter") << int(APP_MODE_AWS) << 18 << 1;
    QTest::newRow("Azure, version 19, digital input") << int(APP_MODE_AZURE) << 19 << 0;
}

void tst_ModbusRules::basicMap()
{
    QFETCH(int, mode);
    QFETCH(int, statusByte);
    QFETCH(int, gpioIndex);
    // Only texts and flags are set, and the map is built straight from this input without running
    // the checks.
    ModbusBasicInput in;
    const QStringList names{"mudbusOldPwd_lineedit", "mudbusNewPwd_lineedit", "mudbusReNewPwd_lineedit",
                            "mudbusPinNum_lineEdit", "mudbusApn_lineEdit", "mudbusAPNUser_lineEdit",
                            "mudbusAPNPwd_lineEdit", "modbusConnectStr_lineEdit", "mudbusAwsServerAddr_lineEdit",
                            "mudbusDescription_lineEdit", "mudbusKeepAliveInterval_lineedit",
                            "mudbusReportInterval_lineedit", "mudbusDataPollingInterval_lineedit",
                            "mudbusTcpkeepAlive_lineedit", "mudbusBrokerAddr_lineEdit", "mudbusBrokerPort_lineEdit",
                            "mudbusClientID_lineEdit", "mudbusConnectTimeout_lineEdit",
                            "mudbusMqttKeepAliveInterval_lineEdit", "mudbusCustomContent_lineEdit",
                            "mudbusHeartbeatInterval_lineEdit", "mudbusResponseContent_lineEdit",
                            "mudbusMqttUserCreUsername_linEdit", "mudbusMqttUserCrePwdlinEdit",
                            "modbusAliyunClientID_lineEdit", "modbusAliyunProductKey_lineEdit",
                            "modbusAliyunDeviceSecret_lineEdit", "modbusAliyunKeepAliveInterval_lineEdit",
                            "mudbusProductID_lineedit", "mudbusOneNetKey_lineEdit", "mudbusOneNetKeepAlive_lineEdit",
                            "mudbusServerAddr1_lineedit", "mudbusServerPort1_lineedit"};
    // Each field holds " <n> " (blanks on both sides), so trimming shows.
    for (int i = 0; i < names.size(); ++i)
        in.fields.edits[names.at(i)].text = QString(" t%1 ").arg(i);
    // A second address of only blanks and an empty second port exercise the substitute values in
    // the expected map.
    in.fields.edits["mudbusServerAddr2_lineedit"].text = "  ";
    in.fields.edits["mudbusServerPort2_lineedit"].text = "";
    in.mode = mode;
    in.networkType = 7;
    in.aliyunQoS = "2";
    in.gpioTypeIndex = gpioIndex;
    in.customHeartbeatShownChecked = true;
    in.requireResponseShownChecked = false;
    in.mqttTlsChecked = true;
    in.mqttUserCreChecked = false;
    in.statusByte = statusByte;
    // t is the trimmed text and raw the text as entered. The expected map shows which keys go out
    // raw: the three passwords, the description, the four interval fields and the non-Azure server
    // address; the rest are trimmed.
    auto t = [](int i) { return QString("t%1").arg(i); };
    auto raw = [](int i) { return QString(" t%1 ").arg(i); };
    const QVariantMap expected{
        {"readIndex", 0}, {"applicationMode", mode}, {"oldPwd", raw(0)}, {"newPwd", raw(1)}, {"reNewPwd", raw(2)},
        {"networkType", 7}, {"pinCode", t(3)}, {"apn", t(4)}, {"apnUser", t(5)}, {"apnPwd", t(6)},
        {"awsServerAddr", mode == APP_MODE_AZURE ? t(7) : raw(8)}, {"description", raw(9)},
        {"keepAliveInterval", raw(10)}, {"reportingInterval", raw(11)}, {"dataCollectInterval", raw(12)},
        {"tcpKeepAlive", raw(13)}, {"customHeartbeatMode", true}, {"brokerAddr", t(14)}, {"brokerPort", t(15)},
        {"clientID", t(16)}, {"connectTimeout", t(17)}, {"mqttKeepAliveInterval", t(18)}, {"customContent", t(19)},
        {"heartbeatInterval", t(20)}, {"requireResponse", false}, {"responseContent", t(21)},
        {"mqttTlsEnable", true}, {"mqttUserCre", false}, {"mqttUsername", t(22)}, {"mqttPwd", t(23)},
        {"aliyunClientID", t(24)}, {"aliyunProductKey", t(25)}, {"aliyunDeviceSecret", t(26)},
        {"aliyunKeepAliveInterval", t(27)}, {"aliyunQoS", "2"}, {"gpioCounter1Enable", gpioIndex == 0 ? 4 : 3},
        {"oneNetProductID", t(28)}, {"oneNetKey", t(29)}, {"oneNetKeepAlive", t(30)}, {"serverAddr1", t(31)},
        {"serverAddr2", statusByte <= 18 ? QString("0.0.0.0") : QString()}, {"serverPort1", t(32)},
        {"serverPort2", "0"}};
    // Catches a dropped or doubled key in the literal, since a repeated key in an initializer list
    // collapses into one entry.
    QCOMPARE(expected.size(), 43);
    // Both the key sets and the value types must match, for example networkType as int 7 and
    // readIndex as int 0.
    compareMaps(modbusBasicSaveMap(in), expected);
}

void tst_ModbusRules::rs485Port_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("sent");
    // The accepted ports sit at the ends of the two ranges, 2-84 and 86-223.
    for (const char *p : {"2", "84", "86", "223"})
        QTest::newRow(p) << p << true << true;
    // Refused: 85 between the ranges, 1 and 224 outside them, 0, empty, non-numeric, and " 85"
    // with a leading blank.
    for (const char *p : {"85", "1", "224", "0", "", "abc", " 85"})
        QTest::newRow(qPrintable(QString("refused '%1'").arg(p))) << p << true << false;
    // A hidden port field is not checked, so even "abc" passes.
    QTest::newRow("hidden: not checked") << "abc" << false << true;
}

void tst_ModbusRules::rs485Port()
{
    QFETCH(QString, port);
    QFETCH(bool, visible);
    QFETCH(bool, sent);
    Rs485Input in;
    in.bridgePort.text = port;
    in.bridgePort.visible = visible;
    const RuleFault f = checkRs485Save(in);
    // passed() must match the sent column. The message, the marked field and the empty focus are
    // checked only for refused rows.
    QCOMPARE(f.passed(), sent);
    if (!sent) {
        QCOMPARE(QString::fromUtf8(f.message), QString("Port Range: 2-84,86-223."));
        QCOMPARE(f.marked, QStringList{"rs485BridgePort_lineedit"});
        QCOMPARE(f.focus, QString());
    }
}

void tst_ModbusRules::rs485Map()
{
    Rs485Input in;
    // The map keeps the bridge port's leading blank, sends the bools as "1" and "0" strings, and
    // uses readIndex 1 for RS485.
    in.bridgePort.text = " 86";
    in.enabled = true;
    in.baudrate = "9600";
    in.databits = "8";
    in.stopbits = "2";
    in.parity = "1";
    in.bridgeEnabled = false;
    compareMaps(rs485SaveMap(in), QVariantMap{{"readIndex", 1}, {"enable", "1"}, {"baudrate", "9600"},
                                             {"databits", "8"}, {"stopbits", "2"}, {"parity", "1"},
                                             {"bridgeLoraWanEnable", "0"}, {"bridgeLoraWanPort", " 86"}});
}

namespace {

// An enabled RS232 tab in TCP whose every shown field is valid.
Rs232Input rs232Input(const Case &c)
{
    Rs232Input in;
    // Valid values for protocol 0: keep-alive 60, retries 5, packet length 512, frame interval 100
    // and reconnect 30, all inside the ranges probed in rs232Checks_data. The second destination
    // stays empty.
    const QVariantMap valid{{"rs232ListenPort_lineeedit", "502"},          {"rs232KeepAliveInterval_lineeedit", "60"},
                            {"rs232KeppAliveRetryTimes_lineedit", "5"},     {"rs232PacketLength_lineedit", "512"},
                            {"rs232SerialFrameInterval_lineedit", "100"},   {"rs232ReconnectInterval_lineedit", "30"},
                            {"rs232ServerAddr1_lineedit", "10.0.0.1"},      {"rs232ServerPort1_lineedit", "5000"},
                            {"rs232ServerAddr2_lineedit", ""},              {"rs232ServerPort2_lineedit", ""},
                            {"rs232RegisterString_lineedit", "reg"}};
    for (auto it = valid.begin(); it != valid.end(); ++it) {
        in.fields.edits[it.key()].text = it.value().toString();
        in.fields.edits[it.key()].visible = true;
    }
    applyFields(in.fields, c);
    // Defaults are enabled, protocol index 0 and status byte 19.
    in.enabled = c.value("_enabled", true).toBool();
    in.protocolIndex = c.value("_protocol", 0).toInt();
    // protocol copies the index here; rs232Map then expects it back unchanged in the map.
    in.protocol = in.protocolIndex;
    // Destinations count as shown unless the case hides the first address, so one "_hide" entry
    // both hides that field and clears destinationsShown.
    in.destinationsShown = !c.value("_hide").toStringList().contains("rs232ServerAddr1_lineedit");
    in.statusByte = c.value("_statusByte", 19).toInt();
    return in;
}

} // namespace

void tst_ModbusRules::rs232Checks_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");
    // Columns are the rule number, the message and the single marked field. Focus is never set for
    // this tab, as the slot checks on every row.
    QTest::newRow("valid") << Case() << 0 << "" << "";
    QTest::newRow("1 keep-alive 121") << Case{{"rs232KeepAliveInterval_lineeedit", "121"}} << 1 << "Valid Range：1-120."
                                      << "rs232KeepAliveInterval_lineeedit";
    // In protocol 2 the keep-alive range is not checked, so 121 passes.
    QTest::newRow("1 keep-alive 121 in TCP Server")
        << Case{{"rs232KeepAliveInterval_lineeedit", "121"}, {"_protocol", 2}} << 0 << "" << "";
    QTest::newRow("2 retries 2") << Case{{"rs232KeppAliveRetryTimes_lineedit", "2"}} << 2 << "Valid Range：3-10."
                                 << "rs232KeppAliveRetryTimes_lineedit";
    // 65536 is one past the 1-65535 range.
    QTest::newRow("3 listening port 65536") << Case{{"rs232ListenPort_lineeedit", "65536"}, {"_protocol", 2}} << 3
                                            << "Valid Range：1-65535." << "rs232ListenPort_lineeedit";
    // A hidden listening port is skipped even when empty.
    QTest::newRow("3 listening port hidden")
        << Case{{"rs232ListenPort_lineeedit", ""}, {"_hide", QStringList{"rs232ListenPort_lineeedit"}}} << 0 << "" << "";
    QTest::newRow("4 packet length 5000") << Case{{"rs232PacketLength_lineedit", "5000"}} << 4 << "Valid Range：1-1024."
                                          << "rs232PacketLength_lineedit";
    QTest::newRow("5 frame interval 9") << Case{{"rs232SerialFrameInterval_lineedit", "9"}} << 5
                                        << "Valid Range：10-65535." << "rs232SerialFrameInterval_lineedit";
    QTest::newRow("6 reconnect 61") << Case{{"rs232ReconnectInterval_lineedit", "61"}} << 6 << "Valid Range：10-60."
                                    << "rs232ReconnectInterval_lineedit";
    // Rule 7 fires when the first address is empty even though the second is filled, and it marks
    // the first address.
    QTest::newRow("7 first address empty, second filled")
        << Case{{"rs232ServerAddr1_lineedit", ""}, {"rs232ServerAddr2_lineedit", "10.0.0.2"}} << 7
        << "Please add at least one destination IP addresses." << "rs232ServerAddr1_lineedit";
    // Rule 8 marks the empty first port but carries no message text.
    QTest::newRow("8 first port empty: marked, no notice") << Case{{"rs232ServerPort1_lineedit", ""}} << 8 << ""
                                                           << "rs232ServerPort1_lineedit";
    // When the tab is disabled, none of its fields are checked, including out-of-range and empty
    // ones.
    QTest::newRow("unticked: nothing checked")
        << Case{{"_enabled", false}, {"rs232PacketLength_lineedit", "5000"}, {"rs232ServerAddr1_lineedit", ""}} << 0
        << "" << "";
    // This is the same validator rule as on the Basic tab: status byte 18 turns an unaccepted
    // field into rule -2, and 19 lets it pass.
    QTest::newRow("unfinished address, version 18")
        << Case{{"rs232ServerAddr2_lineedit", "10.1"}, {"_invalid", QStringList{"rs232ServerAddr2_lineedit"}},
                {"_statusByte", 18}}
        << -2 << "Invalid value." << "rs232ServerAddr2_lineedit";
    QTest::newRow("unfinished address, version 19")
        << Case{{"rs232ServerAddr2_lineedit", "host"}, {"_invalid", QStringList{"rs232ServerAddr2_lineedit"}}} << 0
        << "" << "";
}

void tst_ModbusRules::rs232Checks()
{
    QFETCH(Case, c);
    QFETCH(int, rule);
    QFETCH(QString, message);
    QFETCH(QString, marked);
    // rs232Input applies the row's overrides over the valid TCP tab before the check runs.
    const RuleFault f = checkRs232Save(rs232Input(c));
    QCOMPARE(f.rule, rule);
    QCOMPARE(QString::fromUtf8(f.message), message);
    QCOMPARE(f.marked, marked.isEmpty() ? QStringList() : QStringList{marked});
    QCOMPARE(f.focus, QString());
}

void tst_ModbusRules::rs232Map_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<QVariantMap>("destinations");
    // destinations holds only the four address and port keys; rs232Map merges them into the
    // expected map it shares across rows.
    QTest::newRow("TCP, version 19")
        << Case() << QVariantMap{{"serverAddr1", "10.0.0.1"}, {"serverAddr2", ""}, {"serverPort1", "5000"},
                                 {"serverPort2", "0"}};
    QTest::newRow("TCP, version 18")
        << Case{{"_statusByte", 18}} << QVariantMap{{"serverAddr1", "10.0.0.1"}, {"serverAddr2", "0.0.0.0"},
                                                    {"serverPort1", "5000"}, {"serverPort2", "0"}};
    QTest::newRow("TCP Server: destinations hidden")
        << Case{{"_protocol", 2}, {"_hide", QStringList{"rs232ServerAddr1_lineedit", "rs232ServerPort1_lineedit"}},
                {"_statusByte", 18}}
        << QVariantMap{{"serverAddr1", "0.0.0.0"}, {"serverAddr2", "0.0.0.0"}, {"serverPort1", "0"},
                       {"serverPort2", "0"}};
}

void tst_ModbusRules::rs232Map()
{
    QFETCH(Case, c);
    QFETCH(QVariantMap, destinations);
    Rs232Input in = rs232Input(c);
    // The blanks and the empty reconnect interval probe the conversions: keep-alive goes out as
    // int 60, packet length as the trimmed string "512", and the empty reconnect interval as int
    // 0.
    in.fields.edits["rs232KeepAliveInterval_lineeedit"].text = " 60 ";
    in.fields.edits["rs232PacketLength_lineedit"].text = " 512 ";
    in.fields.edits["rs232ReconnectInterval_lineedit"].text = "";
    in.baudrate = "115200";
    in.databits = "8";
    in.stopbits = "1";
    in.parity = "0";
    // Key names such as "keppAliveRetryTimes" and "linstenPort" must match the map exactly as
    // written.
    QVariantMap expected{{"readIndex", 2},
                         {"enable", "1"},
                         {"baudrate", "115200"},
                         {"databits", "8"},
                         {"stopbits", "1"},
                         {"parity", "0"},
                         {"protocol", in.protocol},
                         {"keepAliveInterval", 60},
                         {"keppAliveRetryTimes", "5"},
                         {"packetLength", "512"},
                         {"frameInterval", "100"},
                         {"reconnectInterval", 0},
                         {"registerString", "reg"},
                         {"linstenPort", "502"}};
    // insert adds the row's destination keys, none of which overlap the keys above.
    for (auto it = destinations.begin(); it != destinations.end(); ++it)
        expected.insert(it.key(), it.value());
    compareMaps(rs232SaveMap(in), expected);
}

void tst_ModbusRules::modeRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hiddenAfter");
    QTest::addColumn<bool>("resetsHeartbeat");
    // Rows shown in TCP mode for both product names below.
    const QStringList tcp{"mudbusDescription_lineEdit_frame", "mudbusTcpkeepAlive_frame",
                          "mudbusCustomHeartbeatCb_frame", "mudbusTcpDestIpAddr_frame", "mudbusReporting_frame",
                          "frame_34"};
    QTest::newRow("TCP") << int(APP_MODE_TCP) << "KQ4683" << tcp << QStringList() << true;
    // On "KQ4781", shown stays the same as for "KQ4683", and hiddenAfter names the TCP keep-alive
    // row.
    QTest::newRow("TCP on KQ4781") << int(APP_MODE_TCP) << "KQ4781" << tcp
                                   << QStringList{"mudbusTcpkeepAlive_frame"} << true;
    // Among these rows only TCP sets resetsHeartbeat.
    QTest::newRow("cloud") << int(APP_MODE_CLOUD) << "KQ4683" << QStringList{"mudbusBasic1_frame"} << QStringList()
                           << false;
    QTest::newRow("Azure shows nothing") << int(APP_MODE_AZURE) << "KQ4683" << QStringList() << QStringList()
                                         << false;
    QTest::newRow("OneNET")
        << int(APP_MODE_ONENET) << "KQ4683"
        << QStringList{"mudbusOneNetKeepAlive_frame", "mudbusOneNetProductID_frame", "mudbusOneNetKey_frame",
                       "mudbusReporting_frame", "frame_34"}
        << QStringList{"mudbusCustomHeartbeat_frame", "mudbusRequireResponseCb_frame", "mudbusResponseContent_frame",
                       "mudbusServerStatusTitle_label", "mudbusServerStatus1_label", "mudbusServerStatus2_label"}
        << false;
}

void tst_ModbusRules::modeRows()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hiddenAfter);
    QFETCH(bool, resetsHeartbeat);
    // The full row list holds 27 names, and the loop below checks that every shown row is one of
    // them.
    QCOMPARE(modbusModeRows().size(), 27);
    const ModbusModeRows rows = modbusModeRowsFor(mode, name);
    QCOMPARE(rows.shown, shown);
    QCOMPARE(rows.hiddenAfter, hiddenAfter);
    QCOMPARE(rows.resetsHeartbeat, resetsHeartbeat);
    for (const QString &row : rows.shown)
        QVERIFY2(modbusModeRows().contains(row), qPrintable(row));
}

void tst_ModbusRules::protocolRows_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("hidden");
    // Each protocol hides its own set: the listening port for TCP, and the destinations for both
    // server protocols.
    QTest::newRow("TCP") << 0 << "KQ4683" << QStringList{"rs232ListenPort_frame"};
    QTest::newRow("UDP") << 1 << "KQ4683"
                         << QStringList{"rs232ListenPort_frame", "rs232KeepAliveInterval_frame",
                                        "rs232KeepAliveRetryTimes_frame", "reconnectionInterval_frame"};
    QTest::newRow("TCP Server") << 2 << "KQ4683"
                                << QStringList{"reconnectionInterval_frame", "rs232RegisterString_frame",
                                               "destIpAddr_frame"};
    // On "KQ4481", TCP Server also hides the retry-times row.
    QTest::newRow("TCP Server on KQ4481") << 2 << "KQ4481"
                                          << QStringList{"reconnectionInterval_frame", "rs232RegisterString_frame",
                                                         "destIpAddr_frame", "rs232KeepAliveRetryTimes_frame"};
    QTest::newRow("UDP Server") << 3 << "KQ4683"
                                << QStringList{"rs232KeepAliveInterval_frame", "rs232KeepAliveRetryTimes_frame",
                                               "reconnectionInterval_frame", "rs232RegisterString_frame",
                                               "destIpAddr_frame"};
    // An unknown protocol hides nothing.
    QTest::newRow("unknown") << 7 << "KQ4683" << QStringList();
}

void tst_ModbusRules::protocolRows()
{
    QFETCH(int, protocol);
    QFETCH(QString, name);
    QFETCH(QStringList, hidden);
    const Rs232ProtocolRows rows = rs232ProtocolRows(protocol, name);
    // shown holds 8 names for every protocol, known or not; only hidden varies.
    QCOMPARE(rows.shown.size(), 8);
    QCOMPARE(rows.hidden, hidden);
}

void tst_ModbusRules::gpioTypeQuestions_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("question");
    const QString di = "If the DI is selected, the related commands for setting the counter will be invalid and "
                       "cleared, please confirm.";
    const QString counter = "If the counter is selected, the related commands for setting DI will be invalid and "
                            "cleared, please confirm.";
    // Stored 1 is the counter and 0 the DI, as the row names give. A question appears only when
    // the chosen index differs from a stored 0 or 1.
    QTest::newRow("counter to DI") << 1 << 0 << di;
    QTest::newRow("DI to counter") << 0 << 1 << counter;
    QTest::newRow("back to the stored counter") << 1 << 1 << "";
    QTest::newRow("back to the stored DI") << 0 << 0 << "";
    // A stored -1 or 4 gives no question, so only 0 and 1 count as a known stored type.
    QTest::newRow("nothing known yet") << -1 << 1 << "";
    QTest::newRow("read 4 from a device") << 4 << 0 << "";
}

void tst_ModbusRules::gpioTypeQuestions()
{
    QFETCH(int, stored);
    QFETCH(int, index);
    QFETCH(QString, question);
    QCOMPARE(QString::fromUtf8(gpioTypeQuestionText(gpioTypeQuestion(stored, index))), question);
}

void tst_ModbusRules::counterReplies_data()
{
    QTest::addColumn<int>("readType");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("counting");
    QTest::addColumn<bool>("wasRunning");
    QTest::addColumn<bool>("touches");
    QTest::addColumn<bool>("setsCount");
    QTest::addColumn<bool>("running");
    // readType 5 refreshes, 6 starts or stops and 7 clears; 4 is a type the outcome ignores. The
    // count text passed in is always "42".
    QTest::newRow("refresh, counting") << 5 << false << "1" << false << true << true << true;
    // After a successful refresh or clear, running follows the counting text: "1" means running,
    // and "0" or empty means stopped, whatever wasRunning was.
    QTest::newRow("refresh, stopped") << 5 << false << "0" << true << true << true << false;
    QTest::newRow("refresh, empty state") << 5 << false << "" << true << true << true << false;
    QTest::newRow("clear, counting") << 7 << false << "1" << false << true << true << true;
    // A successful type 6 sets no count and flips wasRunning: false becomes true and true becomes
    // false.
    QTest::newRow("start done") << 6 << false << "" << false << true << false << true;
    QTest::newRow("stop done") << 6 << false << "" << true << true << false << false;
    // On failure, running keeps wasRunning and no count is set, for refresh and start alike.
    QTest::newRow("refresh failed keeps the state") << 5 << true << "0" << true << true << false << true;
    QTest::newRow("start failed keeps the state") << 6 << true << "" << false << true << false << false;
    // An ignored type does not touch the row, sets no count and reports running as false.
    QTest::newRow("other read type") << 4 << false << "1" << false << false << false << false;
}

void tst_ModbusRules::counterReplies()
{
    QFETCH(int, readType);
    QFETCH(bool, failed);
    QFETCH(QString, counting);
    QFETCH(bool, wasRunning);
    QFETCH(bool, touches);
    QFETCH(bool, setsCount);
    QFETCH(bool, running);
    const CounterReplyOutcome out = counterReplyOutcome(readType, failed, "42", counting, wasRunning);
    QCOMPARE(out.touchesRow, touches);
    // failed is reported only for replies that touch the row.
    QCOMPARE(out.failed, failed && touches);
    QCOMPARE(out.setsCount, setsCount);
    // count carries the reply's "42" only when setsCount is true.
    QCOMPARE(out.count, setsCount ? QString("42") : QString());
    QCOMPARE(out.running, running);
    // The start value is 2 for false and 1 for true; it does not depend on the reply, so every row
    // checks it.
    QCOMPARE(counterStartValue(false), 2);
    QCOMPARE(counterStartValue(true), 1);
}

void tst_ModbusRules::certificateMaps()
{
    // The folder is the path up to its last '/', without that slash.
    QCOMPARE(certificateFolder("C:/certs/dev/ca.pem"), QString("C:/certs/dev"));
    // The import path is trimmed on both sides, and a client key goes under "cliKeyFilePath".
    compareMaps(certificateImportMap(CertificateKind::ClientKey, "  /keys/dev.key "),
                QVariantMap{{"fileType", "Client Key"}, {"delete", false}, {"cliKeyFilePath", "/keys/dev.key"}});
    // A delete map carries only the type and "delete" true, with no path key.
    compareMaps(certificateDeleteMap(CertificateKind::Ca), QVariantMap{{"fileType", "CA"}, {"delete", true}});
    // The caption is compared exactly as it stands.
    QCOMPARE(QString(certificateKind(CertificateKind::ClientCertificate).caption), QString("Choise CA File"));
    QCOMPARE(QString(certificateKind(CertificateKind::Ca).filter), QString("File (*.pem *.crt);; File(*.*)"));
    QCOMPARE(QString(certificateKind(CertificateKind::ClientKey).filter), QString("File (*.key);; File(*.*)"));
}

// QTEST_APPLESS_MAIN builds main without a QApplication, so nothing tested here may need widgets.
// The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(tst_ModbusRules)
#include "tst_modbus_rules.moc"
