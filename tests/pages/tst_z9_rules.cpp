/*
 * Tests the Z9 page rules as plain functions. `Z9Model`, built from the name and hardware version,
 * gives feature switches and power-time bounds, and `Z9Rules` decides RS232 power. `Z9ReplyText`
 * maps reply values to texts and levels. The `Z9SaveChecks` functions read a `PageFields` map
 * keyed by widget object name and return a `Z9Fault` holding a message, the marked field and the
 * bound. Fields that are not visible are skipped. Channel rows report a code plus every marked row
 * and field.
 */
#include "z9/Z9ReplyText.h"
#include "z9/Z9Rules.h"
#include "z9/Z9SaveChecks.h"

#include <QtTest>

// The Z9 page's rules without a window: model tests and bounds, the texts of replies, and the
// field checks of the saves in their order.
class tst_Z9Rules : public QObject
{
    Q_OBJECT

private slots:
    void modelRules_data();
    void modelRules();
    void rs232Power_data();
    void rs232Power();
    void replyTexts();
    void basicChecks_data();
    void basicChecks();
    void aiChecks_data();
    void aiChecks();
    void serialChecks_data();
    void serialChecks();
    void channelRows();
};

namespace {

// `shown` gives a visible field. `hidden` leaves visibility at its default, which the checks treat
// as off screen, as the hidden-poll and hidden-row cases show.
PageField shown(const QString &text)
{
    PageField f;
    f.text = text;
    f.visible = true;
    return f;
}

PageField hidden(const QString &text)
{
    PageField f;
    f.text = text;
    return f;
}

}

void tst_Z9Rules::modelRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<bool>("gpio1WithoutCounter");
    QTest::addColumn<bool>("nonePull");
    QTest::addColumn<bool>("gpio2Options");
    QTest::addColumn<bool>("timeKept");
    QTest::addColumn<int>("aiBound");
    QTest::addColumn<int>("serialBound");

    // KQ23Z9 below 3.0, including an unparsable version, runs GPIO1 without a counter. From 3.0 it
    // offers none-pull and keeps the power time. Its AI and serial bounds rise from 5000 to 10000
    // at 2.1, and GPIO2 counter options appear from 2.0.
    QTest::newRow("Z9 1.0") << "KQ23Z9" << "1.0" << true << false << false << false << 5000 << 5000;
    QTest::newRow("Z9 2.0") << "KQ23Z9" << "2.0" << true << false << true << false << 5000 << 5000;
    QTest::newRow("Z9 2.1") << "KQ23Z9" << "2.1" << true << false << true << false << 10000 << 10000;
    QTest::newRow("Z9 2.5") << "KQ23Z9" << "2.5" << true << false << true << false << 10000 << 10000;
    QTest::newRow("Z9 3.0") << "KQ23Z9" << "3.0" << false << true << true << true << 10000 << 10000;
    QTest::newRow("Z9 no number") << "KQ23Z9" << "x" << true << false << false << false << 5000 << 5000;
    // A "KQ7" prefix enables none-pull and RI731 keeps the power time; the "RI731 and KQ7" row
    // shows both rules apply together. Other names, including the lower-case Z9, get the defaults:
    // AI bound 5000, serial bound 10000.
    QTest::newRow("KQ7 prefix") << "KQ731" << "1.0" << false << true << true << false << 5000 << 10000;
    QTest::newRow("RI731") << "RI731" << "1.0" << false << false << true << true << 10000 << 10000;
    QTest::newRow("RI731 and KQ7") << "KQ7RI731" << "1.0" << false << true << true << true << 10000 << 10000;
    QTest::newRow("ZA732") << "ZA732" << "1.0" << false << false << true << true << 10000 << 10000;
    QTest::newRow("none") << "KQ2381" << "1.0" << false << false << true << false << 5000 << 10000;
    QTest::newRow("case matters") << "kq23z9" << "1.0" << false << false << true << false << 5000 << 10000;
}

void tst_Z9Rules::modelRules()
{
    QFETCH(QString, name);
    QFETCH(QString, hwver);
    const Z9Model m{name, hwver};
    QTEST(m.gpio1WithoutCounter(), "gpio1WithoutCounter");
    QTEST(m.offersNonePull(), "nonePull");
    QTEST(m.gpio2CounterOptionsShown(), "gpio2Options");
    QTEST(m.powerTimeAlwaysKept(), "timeKept");
    QTEST(m.aiPowerTimeBound(), "aiBound");
    QTEST(m.serialPowerTimeBound(), "serialBound");
    QFETCH(bool, timeKept);
    // When the power time is not always kept, an unchecked power option zeroes it (700 becomes 0);
    // a checked option always passes 700 through.
    QCOMPARE(m.powerTimeValue(700, false), timeKept ? 700 : 0);
    QCOMPARE(m.powerTimeValue(700, true), 700);
}

void tst_Z9Rules::rs232Power_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("available");

    // RI731 is always available and ZA732 never is. KQ23Z9 depends on the third part-number field:
    // "0001" makes it available and any other value does not, while with fewer fields the current
    // value is returned. Other models also return the current value.
    QTest::newRow("RI731") << "RI731" << "A" << false << true;
    QTest::newRow("ZA732") << "ZA732" << "A-B-0001" << true << false;
    QTest::newRow("Z9 edition 0001") << "KQ23Z9" << "A03-1000-0001" << false << true;
    QTest::newRow("Z9 other edition") << "KQ23Z9" << "A03-1000-0002" << true << false;
    QTest::newRow("Z9 short number keeps") << "KQ23Z9" << "A03-1000" << true << true;
    QTest::newRow("other model keeps") << "KQ2381" << "A-B-0001" << false << false;
}

void tst_Z9Rules::rs232Power()
{
    QFETCH(QString, name);
    QFETCH(QString, pn);
    QFETCH(bool, current);
    QTEST(Z9Rules::rs232PowerAvailable(name, pn, current), "available");
}

void tst_Z9Rules::replyTexts()
{
    using namespace Z9ReplyText;
    // The placeholder shown for an empty reply value.
    const QString dashes = QString::fromUtf8("\xe2\x80\x94\xe2\x80\x94");
    QCOMPARE(levelText("1"), QString("High"));
    QCOMPARE(levelText("0"), QString("Low"));
    QCOMPARE(levelText(""), dashes);
    // The second argument picks the unit: 1 gives volts and 0 milliamps, and the value text is
    // kept as given, such as "4.20".
    QCOMPARE(analogText("4.20", 1), QString("4.20 V"));
    QCOMPARE(analogText("12.00", 0), QString("12.00 mA"));
    QCOMPARE(analogText("", 1), dashes);
    QCOMPARE(levelOf("High"), Level::High);
    QCOMPARE(levelOf("Low"), Level::Low);
    QCOMPARE(levelOf(dashes), Level::Unknown);
    // High maps to switch value 0 and everything else to 1. Toggling turns an Unknown level into
    // High.
    QCOMPARE(switchValue(Level::High), 0);
    QCOMPARE(switchValue(Level::Low), 1);
    QCOMPARE(switchValue(Level::Unknown), 1);
    QCOMPARE(switched(Level::High), Level::Low);
    QCOMPARE(switched(Level::Unknown), Level::High);
}

void tst_Z9Rules::basicChecks_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("aiPoll");
    QTest::addColumn<bool>("aiBelowReport");
    QTest::addColumn<bool>("change");
    QTest::addColumn<QStringList>("passwords");   // old, new, confirmation
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");

    // The report interval is accepted inclusively from 30 to 64800, and an empty field fails as
    // out of range. The AI poll comparison applies only when `aiBelowReport` is set, and then the
    // poll must be strictly less than the report.
    const QStringList good{"123456", "654321", "654321"};
    const QString report = "z9ReportInterval_lineedit";
    const QString poll = "z9AIDataPolInterval_lineedit";
    const QString range = "Report Interval Range：30-64800.";
    QTest::newRow("29") << "29" << "0" << false << false << good << range << report;
    QTest::newRow("30") << "30" << "0" << false << false << good << "" << "";
    QTest::newRow("64800") << "64800" << "0" << false << false << good << "" << "";
    QTest::newRow("64801") << "64801" << "0" << false << false << good << range << report;
    QTest::newRow("empty") << "" << "0" << false << false << good << range << report;
    QTest::newRow("early Z9: poll equal") << "60" << "60" << true << false << good
                                          << "The AI data polling interval should be less than the reporting interval." << poll;
    QTest::newRow("early Z9: poll below") << "60" << "59" << true << false << good << "" << "";
    QTest::newRow("later Z9: not compared") << "60" << "60" << false << false << good << "" << "";
    // Password checks run only when the change box is set, in this order: old length, then
    // new/confirm mismatch, then new length. A blank counts as a character, and password faults
    // mark no field.
    QTest::newRow("old of 5 before the mismatch") << "60" << "0" << false << true << QStringList{"12345", "a", "b"}
                                                  << "Please enter a 6-character password." << "";
    QTest::newRow("mismatch before new length") << "60" << "0" << false << true << QStringList{"123456", "1", "2"}
                                                << "New Password and Confirm Password do not match." << "";
    QTest::newRow("new of 7") << "60" << "0" << false << true << QStringList{"123456", "1234567", "1234567"}
                              << "Please enter a 6-character password." << "";
    QTest::newRow("blank counts") << "60" << "0" << false << true << QStringList{"123456", " 23456", " 23456"} << ""
                                  << "";
    QTest::newRow("unchecked box not checked") << "60" << "0" << false << false << QStringList{"1", "2", "3"} << ""
                                               << "";
}

void tst_Z9Rules::basicChecks()
{
    QFETCH(QString, report);
    QFETCH(QString, aiPoll);
    QFETCH(bool, aiBelowReport);
    QFETCH(bool, change);
    QFETCH(QStringList, passwords);
    PageFields f;
    f.edits.insert("z9ReportInterval_lineedit", shown(report));
    // Check 2 reads the AI tab's field, which is not on screen.
    f.edits.insert("z9AIDataPolInterval_lineedit", hidden(aiPoll));
    f.edits.insert("z9OldPwd_lineedit", shown(passwords.at(0)));
    f.edits.insert("z9NewPwd_lineedit", shown(passwords.at(1)));
    f.edits.insert("z9ReNewPwd_lineedit", shown(passwords.at(2)));
    const Z9Fault fault = Z9SaveChecks::basic(f, aiBelowReport, change);
    // The fault message is byte text, so it is decoded as UTF-8 before comparing with the expected
    // `QString`.
    QTEST(QString::fromUtf8(fault.message), "message");
    QTEST(fault.marked, "marked");
}

void tst_Z9Rules::aiChecks_data()
{
    QTest::addColumn<QString>("poll");
    QTest::addColumn<bool>("pollShown");
    QTest::addColumn<QString>("power");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");

    const QString poll = "z9AIDataPolInterval_lineedit";
    const QString power = "z9AIPowerTime_lineedit";
    const QString pollRange = "Data Polling Interval Range：5-3600.";
    const QString below = "The data polling interval should be less than the reporting interval.";
    const QString powerRange = "Power Output Time Before Collect Range：%1-%2.";
    // The poll interval is accepted inclusively from 5 to 3600, and it must be below the report
    // interval. A hidden report field is still read for that comparison, while a hidden poll field
    // is skipped entirely.
    QTest::newRow("poll 4") << "4" << true << "0" << 5000 << pollRange << poll;
    QTest::newRow("poll 5") << "5" << true << "0" << 5000 << "" << "";
    QTest::newRow("poll 3601") << "3601" << true << "0" << 5000 << pollRange << poll;
    QTest::newRow("poll equal to report") << "100" << true << "0" << 5000 << below << poll;
    QTest::newRow("hidden poll not checked") << "0" << false << "0" << 5000 << "" << "";
    // An empty power time passes. Values outside 0 to the bound fail with a message that keeps its
    // %1–%2 placeholders, and the bound travels in the fault.
    QTest::newRow("power empty") << "5" << true << "" << 5000 << "" << "";
    QTest::newRow("power 5001 of 5000") << "5" << true << "5001" << 5000 << powerRange << power;
    QTest::newRow("power 10000 of 10000") << "5" << true << "10000" << 10000 << "" << "";
    QTest::newRow("power 10001 of 10000") << "5" << true << "10001" << 10000 << powerRange << power;
    QTest::newRow("power below 0") << "5" << true << "-1" << 5000 << powerRange << power;
}

void tst_Z9Rules::aiChecks()
{
    QFETCH(QString, poll);
    QFETCH(bool, pollShown);
    QFETCH(QString, power);
    QFETCH(int, bound);
    PageFields f;
    f.edits.insert("z9AIDataPolInterval_lineedit", pollShown ? shown(poll) : hidden(poll));
    f.edits.insert("z9ReportInterval_lineedit", hidden("100"));
    f.edits.insert("z9AIPowerTime_lineedit", shown(power));
    const Z9Fault fault = Z9SaveChecks::ai(f, bound);
    QTEST(QString::fromUtf8(fault.message), "message");
    QTEST(fault.marked, "marked");
    // The bound is compared only for power-time faults, the only ones whose message takes it.
    if (!fault.marked.endsWith("PowerTime_lineedit"))
        return;
    QCOMPARE(fault.bound, bound);
}

void tst_Z9Rules::serialChecks_data()
{
    QTest::addColumn<QString>("field");   // the one field set off its passing value
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("message");

    const QString poll = "z9SerialDataPollInterval_lineedit";
    // The default row values all pass, and each row alters one field. The poll must fall within
    // 0–86400 and stay below the hidden report of 86400, so 86400 itself fails the comparison.
    QTest::newRow("poll -1") << poll << "-1" << 5000 << "Data Polling Interval Range：0-86400.";
    QTest::newRow("poll 0") << poll << "0" << 5000 << "";
    QTest::newRow("poll 86400 above report") << poll << "86400" << 5000
                                             << "The data polling interval should be less than the reporting interval.";
    QTest::newRow("poll 86401") << poll << "86401" << 5000 << "Data Polling Interval Range：0-86400.";
    const QString exec = "z9SerialFrameInterval_lineedit";
    QTest::newRow("execution 9") << exec << "9" << 5000 << "Execution Interva Range：10-1000.";
    QTest::newRow("execution 1000") << exec << "1000" << 5000 << "";
    QTest::newRow("execution 1001") << exec << "1001" << 5000 << "Execution Interva Range：10-1000.";
    const QString resp = "z9MaxRespTime_lineedit";
    QTest::newRow("response 9") << resp << "9" << 5000 << "Max Resp Time Range：10-1000.";
    QTest::newRow("response 1001") << resp << "1001" << 5000 << "Max Resp Time Range：10-1000.";
    const QString retry = "z9MaxRetryTimes_lineedit";
    QTest::newRow("retries 5") << retry << "5" << 5000 << "";
    QTest::newRow("retries 6") << retry << "6" << 5000 << "Max Retry Times Range：0-5.";
    const QString power = "z9SerialPowerTime_lineedit";
    // The serial power bound comes from the caller: 5001 fails against 5000 (hardware 2.0) but
    // passes against 10000 (2.1).
    QTest::newRow("power 5001 on 2.0") << power << "5001" << 5000 << "Power Output Time Range：%1-%2.";
    QTest::newRow("power 5001 on 2.1") << power << "5001" << 10000 << "";
    QTest::newRow("power 10001 on 2.1") << power << "10001" << 10000 << "Power Output Time Range：%1-%2.";
    const QString port = "z9Rs485BridgePort_lineedit";
    // The bridge port accepts 2–84 and 86–223: 85 is excluded, as are 1, 224 and an empty field,
    // while the edges 2, 84, 86 and 223 pass.
    for (const char *p : {"85", "1", "224", ""})
        QTest::newRow(qPrintable(QString("port %1").arg(p))) << port << p << 5000 << "Port Range: 2-84,86-223.";
    for (const char *p : {"84", "86", "2", "223"})
        QTest::newRow(qPrintable(QString("port %1").arg(p))) << port << p << 5000 << "";
}

void tst_Z9Rules::serialChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, bound);
    PageFields f;
    f.edits.insert("z9ReportInterval_lineedit", hidden("86400"));
    f.edits.insert("z9SerialDataPollInterval_lineedit", shown("60"));
    f.edits.insert("z9SerialFrameInterval_lineedit", shown("10"));
    f.edits.insert("z9MaxRespTime_lineedit", shown("10"));
    f.edits.insert("z9MaxRetryTimes_lineedit", shown("0"));
    f.edits.insert("z9SerialPowerTime_lineedit", shown("0"));
    f.edits.insert("z9Rs485BridgePort_lineedit", shown("2"));
    // Overwrites only the row's named field; every other field keeps its passing default, so any
    // fault must come from that field.
    f.edits[field].text = text;
    const Z9Fault fault = Z9SaveChecks::serial(f, bound);
    QTEST(QString::fromUtf8(fault.message), "message");
    QFETCH(QString, message);
    // A failing row must mark exactly its altered field; a passing row must mark nothing.
    QCOMPARE(fault.marked, message.isEmpty() ? QString() : field);
    if (message.contains("%2"))
        QCOMPARE(fault.bound, bound);

    // The same faulty field passes while it is not on screen.
    f.edits[field].visible = false;
    // Hiding the altered field must make the whole check pass, which shows visibility is tested
    // before each value.
    QVERIFY(Z9SaveChecks::serial(f, bound).passed());
}

void tst_Z9Rules::channelRows()
{
    using namespace Z9SaveChecks;
    // Builds a fully visible row with its id shown, so every field is subject to the checks.
    auto row = [](const QString &id, const QString &name, const QString &slave, const QString &addr,
                  const QString &quantity) {
        ChannelRow r;
        r.idShown = true;
        r.id = id;
        r.name = shown(name);
        r.slaveId = shown(slave);
        r.addr = shown(addr);
        r.quantity = shown(quantity);
        return r;
    };
    // Two faulty rows: both marked, the last fault names the notice.
    ChannelRowFaults faults = Z9SaveChecks::channelRows({row("1", "a", "", "1", "1"), row("2", "b", "1", "1", "10")});
    QCOMPARE(faults.code, 4);
    QCOMPARE(faults.marked.size(), 2);
    QCOMPARE(faults.marked.at(0).row, 0);
    QVERIFY(faults.marked.at(0).field == RowField::SlaveId);
    QCOMPARE(faults.marked.at(1).row, 1);
    QVERIFY(faults.marked.at(1).field == RowField::Quantity);
    QCOMPARE(QString::fromUtf8(channelRowMessage(faults.code)), QString("Valid Range：1-9."));

    // Bounds: 255 and 65534 pass, 256 and 65535 fail; an empty name fails.
    QVERIFY(Z9SaveChecks::channelRows({row("1", "a", "255", "65534", "9")}).passed());
    QCOMPARE(Z9SaveChecks::channelRows({row("1", "a", "256", "1", "1")}).code, 2);
    QCOMPARE(Z9SaveChecks::channelRows({row("1", "a", "1", "65535", "1")}).code, 3);
    QCOMPARE(Z9SaveChecks::channelRows({row("1", "", "1", "1", "1")}).code, 1);
    QCOMPARE(QString::fromUtf8(channelRowMessage(3)), QString("Valid Range：0-65534."));

    // No id chosen: code 6 and nothing marked.
    faults = Z9SaveChecks::channelRows({row("", "a", "1", "1", "1")});
    QCOMPARE(faults.code, 6);
    QVERIFY(faults.marked.isEmpty());
    QCOMPARE(QString::fromUtf8(channelRowMessage(6)), QString("Valid Range：1-%1."));

    // Hidden rows are never checked.
    ChannelRow free;
    free.name = hidden("");
    free.slaveId = hidden("");
    free.addr = hidden("");
    free.quantity = hidden("");
    QVERIFY(Z9SaveChecks::channelRows({row("1", "a", "1", "1", "1"), free}).passed());
}

// `QTEST_MAIN` picks the application type from the Qt modules linked, unlike the GUI-less main in
// the status-model tests.
QTEST_MAIN(tst_Z9Rules)
#include "tst_z9_rules.moc"
