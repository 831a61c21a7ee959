/*
 * Table-driven Qt tests for the save checks of the General and Application settings pages, the
 * maps those pages write, a per-serial store of analog units, and the frames each General mode
 * shows. A case is a QVariantMap of field texts plus "_" keys. generalInput and applicationInput
 * build a page that passes and let the case override it. checkGeneralSave or checkApplicationSave
 * then report one fault as a rule number, message, marked fields and focus. The save maps are
 * checked key by key with their types, and analog units are cross-read with Python's configparser
 * through runPython, so those two tests need python3 on the path.
 */
#include <QtTest>

#include "TempAppDir.h"
#include "general/ApplicationSave.h"
#include "general/GeneralModeFrames.h"
#include "general/GeneralSave.h"
#include "RefereeTimeout.h"

#include <QProcess>
#include <QSettings>

namespace {

// A case of a page: field texts by object name, and a few keys of its own starting with "_":
// "_show"/"_hide" (names made visible or hidden), "_disable", "_invalid" (the validator does
// not take the text), and the page flags.
using Case = QVariantMap;

// Every key without a leading '_' becomes that edit's text, and the flag lists are applied
// afterwards. Since _hide runs after _show, a name listed in both ends hidden.
void applyFields(PageFields &fields, const Case &c)
{
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (it.key().startsWith('_'))
            continue;
        fields.edits[it.key()].text = it.value().toString();
    }
    for (const QString &name : c.value("_show").toStringList())
        fields.edits[name].visible = true;
    for (const QString &name : c.value("_hide").toStringList())
        fields.edits[name].visible = false;
    for (const QString &name : c.value("_disable").toStringList())
        fields.edits[name].enabled = false;
    for (const QString &name : c.value("_invalid").toStringList())
        fields.edits[name].acceptable = false;
}

// A cellular controller in TCP mode whose page passes every rule.
GeneralSaveInput generalInput(const Case &c)
{
    // Starts from eight shown fields holding texts that pass their ranges, such as reporting 300
    // against polling 60. applyFields runs after these defaults, so any case key overrides a text
    // or visibility set here.
    GeneralSaveInput in;
    PageFields &f = in.fields;
    const QStringList shown{"cloudReportInterval_lineedit", "dataPollInterval_lineEdit", "tcpkeepAlive_lineedit",
                            "serverAddr1_lineedit", "serverPort1_lineedit", "serverAddr2_lineedit",
                            "serverPort2_lineedit", "heartbeatInterval_lineEdit"};
    for (const QString &name : shown)
        f.edits[name].visible = true;
    f.edits["cloudReportInterval_lineedit"].text = "300";
    f.edits["dataPollInterval_lineEdit"].text = "60";
    f.edits["tcpkeepAlive_lineedit"].text = "30";
    f.edits["serverAddr1_lineedit"].text = "10.0.0.1";
    f.edits["serverPort1_lineedit"].text = "5000";
    f.edits["heartbeatInterval_lineEdit"].text = "60";
    applyFields(f, c);
    // Each remaining input comes from an optional '_' key with a passing default. The defaults are
    // mode 2, mode chosen, keep-alive row hidden, no password change, product KQ4681 and status
    // byte 19, with neither the edition flag nor the variant flag set.
    in.mode = c.value("_mode", 2).toInt();
    in.modeRowVisible = true;
    in.modeChosen = c.value("_modeChosen", true).toBool();
    in.keepAliveRowVisible = c.value("_keepAliveRow", false).toBool();
    in.changePwdChecked = c.value("_changePwd", false).toBool();
    in.productName = c.value("_name", "KQ4681").toString();
    in.statusByte = c.value("_statusByte", 19).toInt();
    in.isV38vhEdition = c.value("_v38", false).toBool();
    in.modelVariantFlag = c.value("_variant", false).toBool();
    return in;
}

// The message shared by the rules that reject an empty required field, and by the unchosen-mode
// fault.
const QString required = "This field is required.";

} // namespace

Q_DECLARE_METATYPE(Case)

class tst_GeneralRules : public QObject
{
    Q_OBJECT
private slots:
    void generalRules_data();
    void generalRules();
    void loginPasswordOnlyAfterPasswordRules();
    void generalMap_data();
    void generalMap();
    void analogUnits();
    void analogUnitsReadByConfigParser();
    void analogUnitsWrittenByConfigParser();
    void applicationRules_data();
    void applicationRules();
    void applicationMap_data();
    void applicationMap();
    void modeFrames_data();
    void modeFrames();
};

void tst_GeneralRules::generalRules_data()
{
    // The rule column holds 0 when the page passes, -1 for an unchosen mode and -2 for an address
    // the validator rejects at status byte 18. The message, marked edits and focused edit follow;
    // focus stays empty when no edit gets it.
    QTest::addColumn<Case>("input");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("focus");

    const QString report = "cloudReportInterval_lineedit";
    const QString keepAlive = "cloudKeepAliveInterval_lineedit";
    const QString tcp = "tcpkeepAlive_lineedit";
    const QString poll = "dataPollInterval_lineEdit";
    const QStringList noPoll{"dataPollInterval_lineEdit"};
    const QString scaleRange = "Valid Range：-65535-65535.";
    // Adds a row expecting no fault: rule 0 with an empty message, no marks and no focus.
    auto pass = [](const char *name, const Case &c) {
        QTest::newRow(name) << c << 0 << QString() << QStringList() << QString();
    };

    pass("page as loaded", {});
    QTest::newRow("1 empty AWS address") << Case{{"_show", QStringList{"awsServerAddr_lineEdit"}}} << 1 << required
                                         << QStringList{"awsServerAddr_lineEdit"} << QString();
    // Uses the same empty case as the page as loaded: the AWS address is not among the shown
    // fields, so rule 1 leaves it alone.
    pass("1 hidden AWS address skipped", {});
    QTest::newRow("2 Aliyun keep-alive 29") << Case{{"_mode", 7}, {"_keepAliveRow", true}, {keepAlive, "29"}} << 2
                                            << "Keep Alive Interval Range：30-1200." << QStringList{keepAlive}
                                            << keepAlive;
    // In mode 4 with the keep-alive row visible, an empty text reads as 0, which falls below
    // 1-3600. Mode 7 holds the same field to 30-1200 instead.
    QTest::newRow("3 empty keep-alive reads 0") << Case{{"_mode", 4}, {"_keepAliveRow", true}, {keepAlive, ""}} << 3
                                                << "Keep Alive Interval Range：1-3600." << QStringList{keepAlive}
                                                << keepAlive;
    // With _keepAliveRow left false, rule 3 does not look at the field, so even a non-number
    // passes.
    pass("3 hidden keep-alive row", {{"_mode", 4}, {keepAlive, "abc"}});
    pass("4 polling 60 reporting 300", {{report, "300"}, {poll, "60"}});
    // Against polling 60, reporting 300 passes and 301 fails rule 4, which marks and focuses the
    // reporting field.
    QTest::newRow("4 polling 60 reporting 301") << Case{{report, "301"}, {poll, "60"}} << 4
                                                << "The interval between Reporting Interval and Data Polling Interval "
                                                   "should be small."
                                                << QStringList{report} << report;
    // Rule 4 needs the polling field shown; with polling hidden, the same 301 passes. The rule 5
    // rows below also hide polling, so only the reporting range is judged.
    pass("4 skipped with polling hidden", {{report, "301"}, {poll, "60"}, {"_hide", noPoll}});
    pass("5 reporting 10", {{report, "10"}, {"_hide", noPoll}});
    pass("5 reporting 64800", {{report, "64800"}, {"_hide", noPoll}});
    // The range 10-64800 holds at both ends, and a text of blanks fails just like the out-of-range
    // numbers.
    for (const char *value : {"9", "64801", "   "})
        QTest::addRow("5 reporting '%s'", value) << Case{{report, value}, {"_hide", noPoll}} << 5
                                                 << "Report Interval Range：10-64800." << QStringList{report} << report;
    // On KQ2481 and KQ4481 the TCP keep-alive limit is 30, and the field is marked but not
    // focused.
    for (const char *name : {"KQ2481", "KQ4481"})
        QTest::addRow("6 TCP keep-alive 31 on %s", name) << Case{{tcp, "31"}, {"_name", name}} << 6
                                                          << "Valid Range：1-30." << QStringList{tcp} << QString();
    // KQ2381 is not held to 30, and an empty TCP keep-alive passes. VO741 fails rule 7 only above
    // 120.
    pass("7 TCP keep-alive 31 on KQ2381", {{tcp, "31"}, {"_name", "KQ2381"}});
    pass("7 empty TCP keep-alive", {{tcp, ""}});
    QTest::newRow("7 TCP keep-alive 121 on VO741") << Case{{tcp, "121"}, {"_name", "VO741"}} << 7
                                                   << "Valid Range：1-120." << QStringList{tcp} << QString();
    // Rules 8 and 9 check the first and second port against 1-65535. The row after them shows that
    // an empty first port and a second port of 0 both pass.
    QTest::newRow("8 port 65536") << Case{{"serverPort1_lineedit", "65536"}} << 8 << "Valid Range：1-65535."
                                  << QStringList{"serverPort1_lineedit"} << QString();
    QTest::newRow("9 port 65536") << Case{{"serverPort2_lineedit", "65536"}} << 9 << "Valid Range：1-65535."
                                  << QStringList{"serverPort2_lineedit"} << QString();
    pass("8 empty port and port 0", {{"serverPort1_lineedit", ""}, {"serverPort2_lineedit", "0"}});
    // At status byte 18, an address the validator rejects gives rule -2, but an empty one passes.
    // At 19, a host name passes.
    QTest::newRow("unfinished address at version 18")
        << Case{{"serverAddr1_lineedit", "10.0.0"}, {"_invalid", QStringList{"serverAddr1_lineedit"}},
                {"_statusByte", 18}}
        << -2 << "Invalid value." << QStringList{"serverAddr1_lineedit"} << QString();
    pass("empty address at version 18", {{"serverAddr1_lineedit", ""}, {"_statusByte", 18},
                                         {"_invalid", QStringList{"serverAddr1_lineedit"}}});
    pass("host name at version 19", {{"serverAddr2_lineedit", "host.example"}, {"_statusByte", 19}});
    // Heartbeat values that are empty or 3601 fail rule 10, yet 0 passes.
    QTest::newRow("10 empty heartbeat") << Case{{"heartbeatInterval_lineEdit", ""}} << 10 << "Valid Range：1-3600."
                                        << QStringList{"heartbeatInterval_lineEdit"} << QString();
    QTest::newRow("10 heartbeat 3601") << Case{{"heartbeatInterval_lineEdit", "3601"}} << 10 << "Valid Range：1-3600."
                                       << QStringList{"heartbeatInterval_lineEdit"} << QString();
    pass("10 heartbeat 0", {{"heartbeatInterval_lineEdit", "0"}});
    // Rules 11 and 12 fire only for MQTT credential fields that are shown, enabled and empty.
    // Disabling the user name skips its check.
    QTest::newRow("11 empty user name") << Case{{"_show", QStringList{"mattUserCreUsername_linEdit"}}} << 11
                                        << required << QStringList{"mattUserCreUsername_linEdit"} << QString();
    pass("11 disabled user name", {{"_show", QStringList{"mattUserCreUsername_linEdit"}},
                                   {"_disable", QStringList{"mattUserCreUsername_linEdit"}}});
    QTest::newRow("12 empty MQTT password") << Case{{"_show", QStringList{"mattUserCrePwdlinEdit"}}} << 12
                                            << required << QStringList{"mattUserCrePwdlinEdit"} << QString();
    // A password change that passes rules 13-15: the box is checked, the old password has six
    // characters, and the new password and confirmation are equal six-character texts.
    const Case pwd{{"_changePwd", true}, {"oldPwd_lineEdit", "123456"}, {"newPwd_lineEdit", "abcdef"},
                   {"reNewPwd_lineEdit", "abcdef"}};
    // Takes the case by value, so each call returns a changed copy and base cases such as pwd stay
    // intact for later rows.
    auto with = [](Case c, const QString &key, const QVariant &value) {
        c.insert(key, value);
        return c;
    };
    pass("13-15 password change", pwd);
    // With the box unchecked, a five-character old password is not checked.
    pass("13 unchecked box", with(with(pwd, "_changePwd", false), "oldPwd_lineEdit", "12345"));
    QTest::newRow("13 old password of five") << with(pwd, "oldPwd_lineEdit", "12345") << 13
                                             << "Please enter a 6-character password." << QStringList() << QString();
    // New "abc" against confirmation "ABC" differ only in case and are both too short, yet rule 14
    // fires. So the comparison is case-sensitive, and the match is checked before the new
    // password's length.
    QTest::newRow("14 case differs, mismatch first")
        << with(with(pwd, "newPwd_lineEdit", "abc"), "reNewPwd_lineEdit", "ABC") << 14
        << "New Password and Confirm Password do not match." << QStringList() << QString();
    QTest::newRow("15 new password of five")
        << with(with(pwd, "newPwd_lineEdit", "abcde"), "reNewPwd_lineEdit", "abcde") << 15
        << "Please enter a 6-character password." << QStringList() << QString();
    // Empty and all-blank PINs pass, while a PIN with an inner blank fails rule 16 with no field
    // marked.
    pass("16 PIN empty", {{"pinNum_lineEdit", ""}});
    pass("16 PIN of blanks", {{"pinNum_lineEdit", "   "}});
    QTest::newRow("16 PIN '1 2'") << Case{{"pinNum_lineEdit", "1 2"}} << 16 << "Please enter a valid PIN code."
                                  << QStringList() << QString();
    pass("16 PIN 1234", {{"pinNum_lineEdit", "1234"}});
    const QStringList aliyun{"aliyunClientID_lineEdit", "aliyunProductKey_lineEdit", "aliyunDeviceSecret_lineEdit",
                             "aliyunKeepAliveInterval_lineEdit"};
    // Without the edition flag, the Aliyun text fields may stay empty. Keep-alive is given as 60
    // so that rule 20 passes.
    pass("17 empty client ID without the edition", {{"_show", aliyun}, {"aliyunKeepAliveInterval_lineEdit", "60"}});
    // With the edition flag, client ID is checked first. Device secret is checked once client ID
    // and product key are filled, then keep-alive, whose empty text reads as 0 against 1-3600.
    QTest::newRow("17 empty client ID") << Case{{"_show", aliyun}, {"_v38", true}} << 17 << "Please enter Client ID."
                                        << QStringList() << QString();
    QTest::newRow("19 empty device secret")
        << Case{{"_show", aliyun}, {"_v38", true}, {"aliyunClientID_lineEdit", "c"}, {"aliyunProductKey_lineEdit", "p"}}
        << 19 << "Please enter Device Secret." << QStringList() << QString();
    QTest::newRow("20 Aliyun keep-alive 0")
        << Case{{"_show", aliyun}, {"_v38", true}, {"aliyunClientID_lineEdit", "c"}, {"aliyunProductKey_lineEdit", "p"},
                {"aliyunDeviceSecret_lineEdit", "s"}}
        << 20 << "Valid Range：1-3600." << QStringList{"aliyunKeepAliveInterval_lineEdit"} << QString();

    // Analog scales: a model with scales, polling shown.
    auto scales = [](const char *high, const char *low, const char *unit) {
        return Case{{"_variant", true}, {"osh_lineEdit", high}, {"osl_lineEdit", low}, {"unit_lineEdit", unit}};
    };
    // Polling made of blanks fails rule 21, which marks and focuses polling. Reporting is hidden
    // in this row.
    QTest::newRow("21 polling of blanks") << with(with(scales("", "", ""), poll, "  "), "_hide", QStringList{report}) << 21 << "Valid Range：1-3600."
                                          << QStringList{poll} << poll;
    pass("scales 20 4 with unit", scales("20", "4", "mA"));
    // A unit is required for 20 and 4. Yet 20 and 0, 0 and 0, or empty scales pass without one.
    QTest::newRow("36 scales 20 4 without unit") << scales("20", "4", "") << 36 << required
                                                 << QStringList{"unit_lineEdit"} << QString();
    pass("scales 20 0 without unit", scales("20", "0", ""));
    pass("scales 0 0", scales("0", "0", ""));
    pass("scales empty", scales("", "", ""));
    // Negative scales pass when high exceeds low. Equal values fail rule 28, which marks low
    // before high.
    pass("scales -5 -10", scales("-5", "-10", "V"));
    QTest::newRow("28 scales 10 10") << scales("10", "10", "V") << 28
                                     << "The value of Osh must be bigger than the value of Osl."
                                     << QStringList{"osl_lineEdit", "osh_lineEdit"} << QString();
    // 65535 is within the scale range and 65535.5 is not. "2-0" fails rule 24 with the same range
    // message, while a comma or a letter fails the character rules 22 (high) and 23 (low).
    pass("26 high 65535", scales("65535", "4", "V"));
    QTest::newRow("26 high 65535.5") << scales("65535.5", "4", "V") << 26 << scaleRange << QStringList{"osh_lineEdit"}
                                     << QString();
    QTest::newRow("24 minus after a digit") << scales("2-0", "4", "V") << 24 << scaleRange
                                            << QStringList{"osh_lineEdit"} << QString();
    QTest::newRow("22 comma") << scales("20,5", "4", "V") << 22 << "Only numbers and decimal point are allowed."
                              << QStringList{"osh_lineEdit"} << QString();
    QTest::newRow("23 low with a letter") << scales("20", "4a", "V") << 23
                                          << "Only numbers and decimal point are allowed."
                                          << QStringList{"osl_lineEdit"} << QString();
    // With the first pair passing, the second pair fails its own rules: 35 when high is not above
    // low, and 37 when the second unit is missing.
    QTest::newRow("35 pair 2 after pair 1")
        << with(with(scales("20", "4", "V"), "osh2_lineEdit", "5"), "osl2_lineEdit", "5") << 35
        << "The value of Osh must be bigger than the value of Osl." << QStringList{"osl2_lineEdit", "osh2_lineEdit"}
        << QString();
    QTest::newRow("37 pair 2 unit")
        << with(with(scales("20", "4", "V"), "osh2_lineEdit", "10"), "osl2_lineEdit", "2") << 37 << required
        << QStringList{"unit2_lineEdit"} << QString();
    // An unchosen mode gives rule -1 and marks the mode combo box.
    QTest::newRow("mode nobody chose") << Case{{"_modeChosen", false}} << -1 << required
                                       << QStringList{"cloudApplicationMode_cbx"} << QString();
}

void tst_GeneralRules::generalRules()
{
    QFETCH(Case, input);
    QFETCH(int, rule);
    QFETCH(QString, message);
    QFETCH(QStringList, marked);
    QFETCH(QString, focus);
    const GeneralSaveCheck check = checkGeneralSave(generalInput(input));
    QCOMPARE(check.fault.rule, rule);
    // The fault message is held as UTF-8 bytes. Decoding it keeps the full-width colon in messages
    // such as "Valid Range：1-3600." comparable.
    QCOMPARE(QString::fromUtf8(check.fault.message), message);
    QCOMPARE(check.fault.marked, marked);
    QCOMPARE(check.fault.focus, focus);
}

void tst_GeneralRules::loginPasswordOnlyAfterPasswordRules()
{
    // newLoginPassword carries the new password only when the box is checked and the password
    // rules pass. A confirmation differing in one letter's case, or an unchecked box, leaves it
    // empty.
    Case c{{"_changePwd", true}, {"oldPwd_lineEdit", "123456"}, {"newPwd_lineEdit", "abcdef"},
           {"reNewPwd_lineEdit", "abcdef"}};
    QCOMPARE(checkGeneralSave(generalInput(c)).newLoginPassword, QString("abcdef"));
    c.insert("reNewPwd_lineEdit", "abcdeF");
    QCOMPARE(checkGeneralSave(generalInput(c)).newLoginPassword, QString());
    c.insert("_changePwd", false);
    QCOMPARE(checkGeneralSave(generalInput(c)).newLoginPassword, QString());
}

void tst_GeneralRules::generalMap_data()
{
    QTest::addColumn<Case>("input");
    QTest::addColumn<QVariantMap>("expected");   // keys checked, with their values and types
    QTest::addColumn<QStringList>("absent");

    // Without the variant flag no scale keys are written, and the unit text is trimmed.
    QTest::newRow("no scales without the flag")
        << Case{{"unit_lineEdit", " V "}} << QVariantMap{{"unit", "V"}} << QStringList{"osl", "osh", "osl2", "osh2"};
    // With the flag, first-pair scales of 0 and empty are written as 4 and 20. The second pair's
    // trimmed 0 and 30 are written as they are.
    QTest::newRow("scales 0 0 send 4 and 20")
        << Case{{"_variant", true}, {"osh_lineEdit", "0"}, {"osl_lineEdit", ""}, {"osh2_lineEdit", " 30 "},
                {"osl2_lineEdit", " 0 "}}
        << QVariantMap{{"osl", "4"}, {"osh", "20"}, {"osl2", "0"}, {"osh2", "30"}} << QStringList();
    QTest::newRow("empty addresses at version 18")
        << Case{{"_statusByte", 18}, {"serverAddr1_lineedit", ""}, {"serverAddr2_lineedit", "  "},
                {"serverPort1_lineedit", ""}, {"serverPort2_lineedit", " 6000 "}}
        << QVariantMap{{"serverAddr1", "0.0.0.0"}, {"serverAddr2", "0.0.0.0"}, {"serverPort1", "0"},
                       {"serverPort2", "6000"}}
        << QStringList();
    QTest::newRow("empty addresses at version 19")
        << Case{{"_statusByte", 19}, {"serverAddr1_lineedit", ""}}
        << QVariantMap{{"serverAddr1", ""}, {"serverAddr2", ""}} << QStringList();
    // Passwords, description and reporting interval are written as typed, spaces included, and
    // reNewPwd takes the new password's text rather than the confirmation's. Broker address, APN
    // and MQTT passwords, the Aliyun secret and the PIN are trimmed, and applicationMode is the
    // int 2 from the default mode.
    QTest::newRow("texts as typed and trimmed")
        << Case{{"oldPwd_lineEdit", " 123456"}, {"newPwd_lineEdit", "abcdef "}, {"reNewPwd_lineEdit", "other"},
                {"description_lineEdit", " pump "}, {"cloudReportInterval_lineedit", " 300"},
                {"brokerAddr_lineEdit", " broker "}, {"apnPwd_lineEdit", " s3cret "},
                {"mattUserCrePwdlinEdit", " mq "}, {"aliyunDeviceSecret_lineEdit", " sec "}, {"pinNum_lineEdit", " 1234 "}}
        << QVariantMap{{"oldPwd", " 123456"}, {"newPwd", "abcdef "}, {"reNewPwd", "abcdef "},
                       {"description", " pump "}, {"reportingInterval", " 300"}, {"brokerAddr", "broker"},
                       {"apnPwd", "s3cret"}, {"mqttPwd", "mq"}, {"aliyunDeviceSecret", "sec"}, {"pinCode", "1234"},
                       {"applicationMode", 2}}
        << QStringList();
}

void tst_GeneralRules::generalMap()
{
    QFETCH(Case, input);
    QFETCH(QVariantMap, expected);
    QFETCH(QStringList, absent);
    GeneralSaveInput in = generalInput(input);
    // Sets the inputs generalInput leaves alone, so the fixed keys below have known values. For
    // example, GPIO indexes 0 and 1 come out as counter values 4 and 3.
    in.networkType = 6;
    in.smsCodeType = 8;
    in.aliyunQoS = "1";
    in.gpioTypeIndex = 0;
    in.gpioType2Index = 1;
    in.customHeartbeatShownChecked = false;
    in.requireResponseShownChecked = true;
    in.mqttTlsChecked = true;
    const QVariantMap map = generalSaveMap(in);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QVERIFY2(map.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(map.value(it.key()), it.value());
        // Comparing userType holds each key to its type as well as its value. For example,
        // aliyunQoS must stay the text "1".
        QCOMPARE(map.value(it.key()).userType(), it.value().userType());
    }
    for (const QString &key : absent)
        QVERIFY2(!map.contains(key), qPrintable(key));
    // Every key of the write, on every save, with its type.
    const QStringList texts{"oldPwd", "newPwd", "reNewPwd", "msgCenterNum", "pinCode", "unit", "apnUser", "apnPwd",
                            "apn", "description", "awsServerAddr", "keepAliveInterval", "reportingInterval",
                            "dataCollectInterval", "tcpKeepAlive", "brokerAddr", "brokerPort", "clientID",
                            "connectTimeout", "mqttKeepAliveInterval", "customContent", "heartbeatInterval",
                            "responseContent", "mqttUsername", "mqttPwd", "aliyunClientID", "aliyunProductKey",
                            "aliyunDeviceSecret", "aliyunKeepAliveInterval", "aliyunQoS", "oneNetProductID",
                            "oneNetKey", "oneNetKeepAlive", "serverAddr1", "serverAddr2", "serverPort1",
                            "serverPort2"};
    for (const QString &key : texts)
        QCOMPARE(map.value(key).userType(), int(QMetaType::QString));
    const QVariantMap typed{{"networkType", 6}, {"smsCodeType", 8}, {"gpioCounter1Enable", 4},
                            {"gpioCounter2Enable", 3}, {"customHeartbeatMode", false}, {"requireResponse", true},
                            {"mqttTlsEnable", true}, {"mqttUserCre", false}, {"aliyunQoS", "1"}};
    for (auto it = typed.begin(); it != typed.end(); ++it) {
        QCOMPARE(map.value(it.key()), it.value());
        QCOMPARE(map.value(it.key()).userType(), it.value().userType());
    }
    // The map holds the 37 text keys plus 9 more: the eight typed keys other than aliyunQoS
    // (already a text key) and applicationMode. That makes 46 keys, or 50 with the variant model's
    // four scale keys.
    QCOMPARE(map.size(), texts.size() + 9 + (in.modelVariantFlag ? 4 : 0));
}

void tst_GeneralRules::analogUnits()
{
    // A fresh config file yields mA for a unit never stored.
    TempAppDir dir;
    const QString path = dir.configFile();
    QCOMPARE(loadAnalogUnits(path, "SN1").unit1, QString("mA"));
    // Storing trims " V " to V and does not store an empty unit, so SN1's second unit still reads
    // mA.
    storeAnalogUnits(path, "SN1", {" V ", ""});
    storeAnalogUnits(path, "SN2", {"", "bar"});
    AnalogUnits one = loadAnalogUnits(path, "SN1");
    QCOMPARE(one.unit1, QString("V"));
    QCOMPARE(one.unit2, QString("mA"));
    // An empty unit leaves the stored one.
    storeAnalogUnits(path, "SN1", {"", ""});
    QCOMPARE(loadAnalogUnits(path, "SN1").unit1, QString("V"));
    // Units are kept per serial: SN1's writes leave SN2's bar in place.
    QCOMPARE(loadAnalogUnits(path, "SN2").unit2, QString("bar"));
}

static QString runPython(const QString &script, const QStringList &args)
{
    // Runs python3 -c with the script and its arguments, waiting up to refereeTimeoutMs. A start
    // failure, time-out or nonzero exit returns "python failed:" with stderr, which then shows in
    // the failing QCOMPARE. Success returns the trimmed stdout.
    QProcess python;
    python.start("python3", QStringList{"-c", script} + args);
    if (!python.waitForFinished(refereeTimeoutMs) || python.exitCode() != 0)
        return "python failed: " + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

void tst_GeneralRules::analogUnitsReadByConfigParser()
{
    TempAppDir dir;
    const QString path = dir.configFile();
    // The store writes key A plus the serial, with the trimmed unit, into section AiUnit, and
    // writes no B key for the empty second unit. optionxform=str keeps configparser from
    // lowercasing the keys.
    storeAnalogUnits(path, "2207001", {"  kPa ", ""});
    const QString got = runPython("import configparser,sys\n"
                                  "c=configparser.ConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                                  "print(repr(c['AiUnit'].get('A2207001')), 'B2207001' in c['AiUnit'])",
                                  {path});
    QCOMPARE(got, QString("'kPa' False"));
}

void tst_GeneralRules::analogUnitsWrittenByConfigParser()
{
    TempAppDir dir;
    const QString path = dir.configFile();
    // Python writes only the A key. loadAnalogUnits reads V from it and falls back to mA for the
    // absent B key.
    const QString got = runPython("import configparser,sys\n"
                                  "c=configparser.ConfigParser(); c.optionxform=str\n"
                                  "c['AiUnit']={'A2207001':'V'}\n"
                                  "c.write(open(sys.argv[1],'w'))\nprint('ok')",
                                  {path});
    QCOMPARE(got, QString("ok"));
    const AnalogUnits units = loadAnalogUnits(path, "2207001");
    QCOMPARE(units.unit1, QString("V"));
    QCOMPARE(units.unit2, QString("mA"));
}

namespace {

// An SMS-mode Application page that passes.
ApplicationSaveInput applicationInput(const Case &c)
{
    // No edit is made visible here, so the ACK and interval rows count as hidden unless a case
    // lists them in _show. Every SMS flag defaults to false and the mode to 0.
    ApplicationSaveInput in;
    applyFields(in.fields, c);
    in.modeChosen = c.value("_modeChosen", true).toBool();
    in.mode = c.value("_mode", 0).toInt();
    in.modelVariantFlag = c.value("_variant", false).toBool();
    in.controlBySms = c.value("_control", false).toBool();
    in.reportBySms = c.value("_report", false).toBool();
    in.ackRequest = c.value("_ack", false).toBool();
    in.replyControlSucc = c.value("_succ", false).toBool();
    in.replyControlFail = c.value("_fail", false).toBool();
    in.regularlyReport = c.value("_regular", false).toBool();
    in.anyChangeReport = c.value("_any", false).toBool();
    in.contentFormat = c.value("_format", 0).toInt();
    return in;
}

} // namespace

void tst_GeneralRules::applicationRules_data()
{
    QTest::addColumn<Case>("input");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("focus");

    // The base SMS case passes because control by SMS is ticked with one control number.
    const Case sms{{"_mode", 0}, {"_control", true}, {"controlCenterNum1", "+4912345"}};
    auto with = [](Case c, const QString &key, const QVariant &value) {
        c.insert(key, value);
        return c;
    };
    QTest::newRow("pass") << sms << 0 << QString() << QStringList() << QString();
    // Rule 1 fires in SMS mode when neither control nor report by SMS is ticked. Models with the
    // variant flag are exempt, and an unchosen mode skips rules 1-4.
    QTest::newRow("1 SMS mode without control or report") << with(sms, "_control", false) << 1
                                                          << "Failed to save. This configuration carries the risk of "
                                                             "leaving the device out of control."
                                                          << QStringList() << QString();
    QTest::newRow("1 not for the models with scales") << with(with(sms, "_control", false), "_variant", true) << 0
                                                      << QString() << QStringList() << QString();
    QTest::newRow("1-4 skipped with no mode") << Case{{"_modeChosen", false}, {"_mode", 0}} << 0 << QString()
                                              << QStringList() << QString();
    const Case ussd{{"_mode", 1}, {"ussdPrefix_lineedit", "#469*"}};
    // Rule 2 gives no message, only the mark and focus on the blank prefix.
    QTest::newRow("2 USSD with a prefix of blanks") << with(ussd, "ussdPrefix_lineedit", "  ") << 2 << QString()
                                                    << QStringList{"ussdPrefix_lineedit"} << "ussdPrefix_lineedit";
    // USSD mode with the ACK rows shown, a time-out of 10 and 3 retries, both in range.
    const Case ack = with(with(with(ussd, "_show", QStringList{"ackTimeout_lineEdit", "maxRetries_lineEdit"}),
                               "ackTimeout_lineEdit", "10"),
                          "maxRetries_lineEdit", "3");
    QTest::newRow("3-4 ACK rows pass") << ack << 0 << QString() << QStringList() << QString();
    // The time-out must be 5-30 and retries 1-5. A non-number fails like an out-of-range value,
    // and the field is both marked and focused.
    for (const char *v : {"4", "31", "x"})
        QTest::addRow("3 ACK time-out '%s'", v) << with(ack, "ackTimeout_lineEdit", v) << 3 << "Range：5-30."
                                                << QStringList{"ackTimeout_lineEdit"} << "ackTimeout_lineEdit";
    for (const char *v : {"0", "6"})
        QTest::addRow("4 retries '%s'", v) << with(ack, "maxRetries_lineEdit", v) << 4 << "Range：1-5."
                                           << QStringList{"maxRetries_lineEdit"} << "maxRetries_lineEdit";
    // Without _show the ACK row stays hidden, so even 99 passes.
    QTest::newRow("3 hidden ACK row") << with(ussd, "ackTimeout_lineEdit", "99") << 0 << QString() << QStringList()
                                      << QString();
    // Control numbers made only of blanks count as empty for rule 5.
    QTest::newRow("5 control numbers of blanks") << with(with(sms, "controlCenterNum1", " "), "controlCenterNum2", "  ")
                                                 << 5 << "Please enter a control center number at least."
                                                 << QStringList() << QString();
    // With report by SMS ticked, rule 6 needs at least one report number. Only reportNumber6 is
    // set here: a blank one fails while "+49" passes.
    QTest::newRow("6 no report number") << with(with(sms, "_report", true), "reportNumber6", " ") << 6
                                        << "Failed to save, please enter at least one phone number for SMS receives."
                                        << QStringList() << QString();
    QTest::newRow("6 sixth number is enough") << with(with(sms, "_report", true), "reportNumber6", "+49") << 0
                                              << QString() << QStringList() << QString();
    const Case regular = with(with(sms, "_show", QStringList{"regularlyReport_lineedit"}), "_regular", true);
    // The interval range is 1-1400. 0, text, 1401 and 1440 fail, marked but not focused, and a
    // hidden interval row is skipped.
    for (const char *v : {"1", "1400"})
        QTest::addRow("7 interval %s", v) << with(regular, "regularlyReport_lineedit", v) << 0 << QString()
                                          << QStringList() << QString();
    for (const char *v : {"0", "abc", "1401", "1440"})
        QTest::addRow("7 interval '%s'", v) << with(regular, "regularlyReport_lineedit", v) << 7
                                            << "Failed to save. Valid value: 1 - 1400."
                                            << QStringList{"regularlyReport_lineedit"} << QString();
    QTest::newRow("7 hidden interval") << with(sms, "regularlyReport_lineedit", "0") << 0 << QString()
                                       << QStringList() << QString();
}

void tst_GeneralRules::applicationRules()
{
    QFETCH(Case, input);
    QFETCH(int, rule);
    QFETCH(QString, message);
    QFETCH(QStringList, marked);
    QFETCH(QString, focus);
    const RuleFault fault = checkApplicationSave(applicationInput(input));
    QCOMPARE(fault.rule, rule);
    QCOMPARE(QString::fromUtf8(fault.message), message);
    QCOMPARE(fault.marked, marked);
    QCOMPARE(fault.focus, focus);
    // A fault that focuses a field also asks to scroll to the top, and a fault without focus does
    // not.
    QCOMPARE(fault.scrollToTop, !focus.isEmpty());
}

void tst_GeneralRules::applicationMap_data()
{
    QTest::addColumn<Case>("input");
    QTest::addColumn<QVariantMap>("expected");

    // These are the values for the USSD page below. Texts are trimmed, the ACK time-out of 10 is
    // written as the int 10000, and ackEnable and ackRetry are text. The SMS flags are ints, and
    // the unset second control number is an empty text.
    const QVariantMap common{{"applicationMode", 1},      {"ussdPrefix", "#469*"},   {"keepAliveInterval", "60"},
                             {"ackEnable", "1"},          {"ackTimeout", 10000},     {"ackRetry", "3"},
                             {"ControlledBySMS", 1},      {"ControlCenterNum1", "+491"}, {"ControlCenterNum2", ""},
                             {"replyControlSucc", 1},     {"replyControlFail", 0},   {"regularlyReport", 1},
                             {"regularlyReportTime", 30}, {"anyChangeReport", 1},    {"reportBySMS", 0}};
    const Case page{{"_mode", 1},
                    {"ussdPrefix_lineedit", " #469* "},
                    {"keepAliveInterval_lineedit", " 60 "},
                    {"_ack", true},
                    {"ackTimeout_lineEdit", "10"},
                    {"maxRetries_lineEdit", " 3"},
                    {"_control", true},
                    {"controlCenterNum1", " +491 "},
                    {"_succ", true},
                    {"_regular", true},
                    {"regularlyReport_lineedit", "30"},
                    {"_any", true},
                    {"reportNumber1", "+492"},
                    {"_format", 1}};
    // With report by SMS unticked, neither the report numbers nor the content format are written,
    // even though reportNumber1 holds a number.
    QTest::newRow("reports by SMS unticked: no numbers, no format") << page << common;
    Case reports = page;
    reports.insert("_report", true);
    QVariantMap withNumbers = common;
    withNumbers.insert("reportBySMS", 1);
    withNumbers.insert("contentFormat", 1);
    withNumbers.insert("reportNum1", "+492");
    // When ticked, all six reportNum keys are written, with the unset ones empty.
    for (int i = 2; i <= 6; ++i)
        withNumbers.insert(QString("reportNum%1").arg(i), "");
    QTest::newRow("reports by SMS ticked") << reports << withNumbers;
    // An unchosen mode writes applicationMode 0 instead of 1. An unticked regular report writes 0
    // for both its flag and its time, though 30 is typed, and the unreadable time-out "x" becomes
    // 0. The other keys keep their values.
    Case noMode = page;
    noMode.insert("_modeChosen", false);
    noMode.insert("_regular", false);
    noMode.insert("ackTimeout_lineEdit", "x");
    QVariantMap zero = common;
    zero.insert("applicationMode", 0);
    zero.insert("regularlyReport", 0);
    zero.insert("regularlyReportTime", 0);
    zero.insert("ackTimeout", 0);
    QTest::newRow("no mode, no regular report") << noMode << zero;
}

void tst_GeneralRules::applicationMap()
{
    QFETCH(Case, input);
    QFETCH(QVariantMap, expected);
    const QVariantMap map = applicationSaveMap(applicationInput(input));
    // The key lists are compared whole, so any extra or missing key fails before the values are
    // checked.
    QCOMPARE(map.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QCOMPARE(map.value(it.key()), it.value());
        QCOMPARE(map.value(it.key()).userType(), it.value().userType());
    }
}

void tst_GeneralRules::modeFrames_data()
{
    // The last two columns say whether the heartbeat is reset and whether no step touches
    // deviceName_frame.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("variant");
    QTest::addColumn<bool>("lora");
    QTest::addColumn<bool>("du4");
    QTest::addColumn<QStringList>("shown");    // the frames that end visible
    QTest::addColumn<bool>("heartbeatReset");
    QTest::addColumn<bool>("keepsDeviceName");

    const QStringList tcp{"description_lineEdit_frame", "tcpkeepAlive_frame", "customHeartbeatCb_frame",
                          "tcpDestIpAddr_frame", "generalReportingIntl_frame"};
    QTest::newRow("TCP on KQ4681") << 2 << "KQ4681" << false << false << true << tcp << true << true;
    // KQ4781 in TCP mode gets the same frames as KQ4681, minus the TCP keep-alive frame.
    QTest::newRow("TCP on KQ4781") << 2 << "KQ4781" << false << false << true
                                   << QStringList{"description_lineEdit_frame", "customHeartbeatCb_frame",
                                                  "tcpDestIpAddr_frame", "generalReportingIntl_frame"}
                                   << true << true;
    QTest::newRow("MQTT") << 6 << "KQ4681" << false << false << true
                          << QStringList{"description_lineEdit_frame", "mqtt_frame", "mqttUserCre_gb", "mqttTls_gb",
                                         "generalReportingIntl_frame"}
                          << false << true;
    QTest::newRow("Aliyun with scales") << 7 << "KQ4682" << true << false << true
                                        << QStringList{"description_lineEdit_frame", "generalReportingIntl_frame",
                                                       "aliyun_frame"}
                                        << false << true;
    // On LoRaWAN, the cloud mode shows only keep-alive and reporting interval, and it ends with
    // the device name frame and the cellular settings group hidden.
    QTest::newRow("cloud on LoRaWAN") << 5 << "KQ2381" << false << true << true
                                      << QStringList{"generalKeepAliveInterval_frame", "generalReportingIntl_frame"}
                                      << false << false;
    // No mode shows nothing and hides the device name frame. Azure also shows nothing but leaves
    // the device name frame untouched.
    QTest::newRow("no mode") << 0 << "KQ4681" << false << false << false << QStringList() << false << false;
    QTest::newRow("Azure") << 9 << "KQ4681" << false << false << true << QStringList() << false << true;
}

void tst_GeneralRules::modeFrames()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(bool, variant);
    QFETCH(bool, lora);
    QFETCH(bool, du4);
    QFETCH(QStringList, shown);
    QFETCH(bool, heartbeatReset);
    QFETCH(bool, keepsDeviceName);
    const GeneralModeFrames frames = generalModeFrames(mode, name, variant, lora, du4);
    QHash<QString, bool> last;
    // steps is an ordered list of frame and visibility pairs. A frame may be set more than once,
    // so only its last setting counts.
    for (const auto &step : frames.steps)
        last[step.first] = step.second;
    QStringList visible;
    for (auto it = last.begin(); it != last.end(); ++it) {
        if (it.value())
            visible << it.key();
    }
    // Both lists are sorted because QHash iteration order is unspecified.
    visible.sort();
    shown.sort();
    QCOMPARE(visible, shown);
    QCOMPARE(frames.resetsHeartbeat, heartbeatReset);
    // A frame absent from the steps is left as it was. cellularSetting_gb counts as shown when
    // untouched, so it must end hidden exactly on LoRaWAN.
    QCOMPARE(!last.contains("deviceName_frame"), keepsDeviceName);
    QCOMPARE(last.value("cellularSetting_gb", true), !lora);
}

QTEST_GUILESS_MAIN(tst_GeneralRules)
#include "tst_general_rules.moc"
