/*
 * Checks the rule sub-commands of the link against a simulated device. SET calls go through
 * dryRun, which returns each frame they would send as hex after a newline. GET answers are
 * registered with setGetAnswer, keyed by the sub-command and index bytes of the request, and then
 * decoded into the rule records. Every frame here is 7e, the command byte (05 for SET, 04 for
 * GET), a little-endian 16-bit length of the whole frame including both 7e bytes, the sub-command,
 * its indices and fields, and a closing 7e.
 */
#include <QtTest>

#include "SimLinkFixture.h"
#include "wvprules.h"

#include <cstring>
#include <functional>

// Rule sub-commands: SET frames from the rule layouts (dry run + recording), GET answers
// built here byte by byte and decoded through the simulated device.
using B = SimDevice::Behaviour;

class tst_RuleCommands : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setFrames_data();
    void setFrames();
    void textLengthLimit_data();
    void textLengthLimit();
    void getRequests();
    void headerAndConditionDecoding();
    void actionDecoding_data();
    void actionDecoding();
    void analogAndModbusDecoding();
    void timeDecoding();
    void textDecoding_data();
    void textDecoding();
    void failedReadsLeaveRecords();
    void oversizedAnswersStayInBounds_data();
    void oversizedAnswersStayInBounds();
};

static QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

void tst_RuleCommands::init()
{
    QVERIFY(openSimLink());
}

void tst_RuleCommands::cleanup()
{
    closeSimLink();
}

// Builds an action whose duration (10) and durationWF (30) differ, so a frame or a decode shows
// which of the two the level selected; delay 5, low 1 and high 2 are fixed.
static WvpRuleAction action(uint32_t level)
{
    WvpRuleAction a;
    a.level = level;
    a.delay = 5;
    a.duration = 10;
    a.durationWF = 30;
    a.low = 1;
    a.high = 2;
    return a;
}

void tst_RuleCommands::setFrames_data()
{
    QTest::addColumn<LinkCall>("call");
    QTest::addColumn<QString>("frame");
    // The frame is 21 bytes, hence the length 1500. Index 8 follows sub-command 05, and ruleNumber
    // 99 is left out. The masks go out little-endian: 0x800 as 00080000, 0x4010000 as 00000104 and
    // 0x3 as 03000000.
    QTest::newRow("header rule 8 in use") << LinkCall([](qwvp &l) {
        WvpRuleHeader h;
        h.ruleNumber = 99; // not sent
        h.enable = 1;
        h.ifMask = 0x800;
        h.ifMask2 = 0x4010000;
        h.thenMask = 0x3;
        return l.wvp_set_rule_header(8, h);
    }) << "7e051500050801000008000000000104030000007e";
    QTest::newRow("header empty row") << LinkCall([](qwvp &l) {
        WvpRuleHeader h;
        h.reserved = 0x5a; // carried unchanged
        return l.wvp_set_rule_header(1, h);
    }) << "7e0515000501005a" "000000000000000000000000" "7e";
    // Rule 2 and condition 1 come first, then a single byte of inputLevel, so 0x101 sends 01.
    // Continue time 60 (3c) precedes lock time 5.
    QTest::newRow("input condition") << LinkCall([](qwvp &l) {
        WvpRuleCondition c;
        c.inputLevel = 0x101; // low byte only
        c.continueForSec = 60;
        c.setLockTime = 5;
        return l.wvp_set_rule_condition(2, 1, c);
    }) << "7e05110007020101" "3c000000" "05000000" "7e";
    // The level picks the time field: level 2 sends durationWF 30 (1e), and level 1 sends duration
    // 10 (0a), in the slot after delay 5.
    QTest::newRow("action level 2 sends durationWF")
        << LinkCall([](qwvp &l) { return l.wvp_set_rule_action(3, 2, action(2)); })
        << "7e05190008030202" "05000000" "1e000000" "01000000" "02000000" "7e";
    QTest::newRow("action level 1 sends duration")
        << LinkCall([](qwvp &l) { return l.wvp_set_rule_action(3, 1, action(1)); })
        << "7e05190008030101" "05000000" "0a000000" "01000000" "02000000" "7e";
    // Lock time first for the analog condition, continue time first for Modbus.
    QTest::newRow("analog condition") << LinkCall([](qwvp &l) {
        // In IEEE 754, 12.5f is 0x41480000 and -3.0f is 0xC0400000, sent little-endian as 00004841
        // and 000040c0.
        WvpRuleAnalogCondition c;
        c.analogStatus = 1;
        c.setLockTime = 5;
        c.continueForSec = 60;
        c.aboveValue = 12.5f;
        c.belowValue = -3.0f;
        return l.wvp_set_rule_analog_condition(1, 1, c);
    }) << "7e0519002c010101" "05000000" "3c000000" "00004841" "000040c0" "7e";
    QTest::newRow("modbus condition channel 16") << LinkCall([](qwvp &l) {
        // Rule 1, channel 16 as 10, status 02; belowValue is not set and goes out as four zero
        // bytes.
        WvpRuleModbusCondition c;
        c.mudbusStatus = 2;
        c.setLockTime = 5;
        c.continueForSec = 60;
        c.aboveValue = 100.0f;
        return l.wvp_set_rule_modbus_condition(c, 1, 16);
    }) << "7e05190031011002" "3c000000" "05000000" "0000c842" "00000000" "7e";
    QTest::newRow("time 07:30, always enabled") << LinkCall([](qwvp &l) {
        // Rule 5 is followed by 01 although enable is 0. Then come second 00, minute 30 (1e), hour
        // 07, day and month 00, year 0000 and day of week 03.
        WvpRuleTime t;
        t.enable = 0;
        t.time.hour = 7;
        t.time.minute = 30;
        t.time.dayOfWeek = 3;
        return l.wvp_set_rule_time(5, t);
    }) << "7e0510000c0501" "00" "1e" "07" "00" "00" "0000" "03" "7e";
    // Texts follow the rule index without a terminator: ALARM makes a 12-byte frame, and the empty
    // text a 7-byte one.
    QTest::newRow("sms text") << LinkCall([](qwvp &l) { return l.wvp_set_rule_sms_text(4, "ALARM"); })
                              << "7e050c000904414c41524d7e";
    QTest::newRow("status text") << LinkCall([](qwvp &l) { return l.wvp_set_rule_status_text(8, "#S"); })
                                 << "7e0509000a0823537e";
    QTest::newRow("empty text") << LinkCall([](qwvp &l) { return l.wvp_set_rule_sms_text(1, ""); })
                                << "7e05070009017e";
}

void tst_RuleCommands::setFrames()
{
    QFETCH(LinkCall, call);
    QFETCH(QString, frame);
    QCOMPARE(dryRun(call), "\n" + frame);
}

void tst_RuleCommands::textLengthLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    // The payload is sub-command, index and text, so 253 characters make 255 bytes, the most a
    // byte can count. 254 would make 256, which is refused with 1 and no frame.
    QTest::newRow("63, the status text field") << 63 << 0;
    QTest::newRow("253 fills the length byte") << 253 << 0;
    QTest::newRow("254 would wrap the length byte") << 254 << 1;
    QTest::newRow("400") << 400 << 1;
}

void tst_RuleCommands::textLengthLimit()
{
    QFETCH(int, length);
    QFETCH(int, result);
    const QByteArray text(length, 't');
    const QString frames = dryRun([&](qwvp &l) { return l.wvp_set_rule_status_text(2, text.constData()); }, result);
    if (result != 0) {
        QCOMPARE(frames, QString()); // nothing sent
        // The SMS text is held to the same limit.
        QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_set_rule_sms_text(2, text.constData()); }, 1), QString());
        return;
    }
    const QByteArray payload = hex("0a02") + text;
    // SimDevice::frame builds the expected SET frame from command 05 and the payload built here.
    QCOMPARE(frames, "\n" + QString::fromLatin1(SimDevice::frame(0x05, payload).toHex()));
    QCOMPARE(payload.size(), length + 2);
}

void tst_RuleCommands::getRequests()
{
    WvpRuleHeader h;
    WvpRuleCondition c;
    WvpRuleAction a;
    WvpRuleAnalogCondition an;
    WvpRuleModbusCondition m;
    char text[64];
    // GET frames carry only the sub-command and indices, 7 bytes with one index and 8 with two;
    // the text buffer size is not sent.
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_rule_header(8, h); }), QString("\n7e04070005087e"));
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_rule_condition(2, 1, c); }), QString("\n7e0408000702017e"));
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_rule_action(3, 2, a); }), QString("\n7e0408000803027e"));
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_rule_analog_condition(1, 2, an); }),
             QString("\n7e0408002c01027e"));
    // The Modbus call takes the record first, yet rule 5 and channel 16 (10) still follow the
    // sub-command in that order.
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_rule_modbus_condition(m, 5, 16); }),
             QString("\n7e0408003105107e"));
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_rule_sms_text(6, text, sizeof text); }),
             QString("\n7e04070009067e"));
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_rule_status_text(7, text, sizeof text); }),
             QString("\n7e0407000a077e"));
}

void tst_RuleCommands::headerAndConditionDecoding()
{
    // Answers leave out the sub-command and index. The header answer starts with enable 01 and
    // reserved 5a, followed by the three masks.
    device->setGetAnswer(hex("0503"), hex("01" "5a" "00080000" "00000104" "03000000"));
    device->setGetAnswer(hex("070302"), hex("01" "3c000000" "05000000"));
    WvpRuleHeader h;
    h.ruleNumber = 3;
    QCOMPARE(link->wvp_get_rule_header(3, h), 0);
    // ruleNumber is not in the answer, so it keeps the 3 set beforehand.
    QCOMPARE(h.ruleNumber, uint8_t(3));
    QCOMPARE(h.enable, uint8_t(1));
    QCOMPARE(h.reserved, uint8_t(0x5a));
    QCOMPARE(h.ifMask, 0x800u);
    QCOMPARE(h.ifMask2, 0x4010000u);
    QCOMPARE(h.thenMask, 0x3u);
    WvpRuleCondition c;
    QCOMPARE(link->wvp_get_rule_condition(3, 2, c), 0);
    QCOMPARE(c.inputLevel, 1u);
    QCOMPARE(c.continueForSec, 60u);
    QCOMPARE(c.setLockTime, 5u);
}

void tst_RuleCommands::actionDecoding_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<uint>("level");
    QTest::addColumn<uint>("duration");
    QTest::addColumn<uint>("durationWF");
    // The record held duration 10 and durationWF 30 before; only the named field changes.
    QTest::newRow("level 2 fills durationWF") << hex("02" "05000000" "2c010000" "01000000" "02000000") << 2u << 10u
                                              << 300u;
    QTest::newRow("level 1 fills duration") << hex("01" "05000000" "2c010000" "01000000" "02000000") << 1u << 300u
                                            << 30u;
}

void tst_RuleCommands::actionDecoding()
{
    QFETCH(QByteArray, answer);
    // The answer's first byte is the level, and it decides whether 300 (2c010000) lands in
    // duration or durationWF; the other field keeps its value from action(0).
    device->setGetAnswer(hex("080201"), answer);
    WvpRuleAction a = action(0);
    QCOMPARE(link->wvp_get_rule_action(2, 1, a), 0);
    QTEST(uint(a.level), "level");
    QTEST(uint(a.duration), "duration");
    QTEST(uint(a.durationWF), "durationWF");
    QCOMPARE(a.delay, 5u);
    QCOMPARE(a.low, 1u);
    QCOMPARE(a.high, 2u);
}

void tst_RuleCommands::analogAndModbusDecoding()
{
    // The same bytes: the analog record reads lock time first, the Modbus record continue time.
    const QByteArray answer = hex("01" "05000000" "3c000000" "00004841" "000040c0");
    device->setGetAnswer(hex("2c0101"), answer);
    // The Modbus key is rule 1, channel 12 (0c).
    device->setGetAnswer(hex("31010c"), answer);
    WvpRuleAnalogCondition an;
    QCOMPARE(link->wvp_get_rule_analog_condition(1, 1, an), 0);
    QCOMPARE(an.analogStatus, 1u);
    QCOMPARE(an.setLockTime, 5u);
    QCOMPARE(an.continueForSec, 60u);
    QCOMPARE(an.aboveValue, 12.5f);
    QCOMPARE(an.belowValue, -3.0f);
    WvpRuleModbusCondition m;
    QCOMPARE(link->wvp_get_rule_modbus_condition(m, 1, 12), 0);
    QCOMPARE(m.mudbusStatus, 1u);
    QCOMPARE(m.continueForSec, 5u);
    QCOMPARE(m.setLockTime, 60u);
    QCOMPARE(m.aboveValue, 12.5f);
    QCOMPARE(m.belowValue, -3.0f);
}

void tst_RuleCommands::timeDecoding()
{
    // enable, second, minute, hour, day, month, year LE16, day of week.
    device->setGetAnswer(hex("0c02"), hex("01" "00" "1e" "07" "0f" "06" "e807" "03"));
    // The year bytes e8 07 read little-endian as 0x07E8.
    WvpRuleTime t;
    QCOMPARE(link->wvp_get_rule_time(2, t), 0);
    // The request frame is checked as well: rule 2 after sub-command 0c.
    QCOMPARE(device->frames().value(0), QString("7e0407000c027e"));
    QCOMPARE(t.enable, uint8_t(1));
    QCOMPARE(t.time.second, uint8_t(0));
    QCOMPARE(t.time.minute, uint8_t(30));
    QCOMPARE(t.time.hour, uint8_t(7));
    QCOMPARE(t.time.day, uint8_t(15));
    QCOMPARE(t.time.month, uint8_t(6));
    QCOMPARE(uint(t.time.year), 2024u);
    QCOMPARE(t.time.dayOfWeek, uint8_t(3));
}

void tst_RuleCommands::textDecoding_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("text");
    // The copy stops at size-1 and adds a terminator, so 300 or 64 characters in a 64-byte buffer
    // keep 63; the 8 bytes of 0xCC past size stay untouched.
    QTest::newRow("fits") << QByteArray("Door open") << 320 << QByteArray("Door open");
    QTest::newRow("empty") << QByteArray() << 320 << QByteArray();
    QTest::newRow("cut to the buffer") << QByteArray(300, 'z') << 64 << QByteArray(63, 'z');
    QTest::newRow("exactly the buffer") << QByteArray(64, 'y') << 64 << QByteArray(63, 'y');
}

void tst_RuleCommands::textDecoding()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, size);
    QFETCH(QByteArray, text);
    // Both text sub-commands get the same answer for rule 5.
    device->setGetAnswer(hex("0905"), answer);
    device->setGetAnswer(hex("0a05"), answer);
    QByteArray area(size + 8, char(0xCC));
    QCOMPARE(link->wvp_get_rule_sms_text(5, area.data(), uint16_t(size)), 0);
    QCOMPARE(QByteArray(area.constData()), text);
    QCOMPARE(area.mid(size), QByteArray(8, char(0xCC)));
    area.fill(char(0xCC));
    QCOMPARE(link->wvp_get_rule_status_text(5, area.data(), uint16_t(size)), 0);
    QCOMPARE(QByteArray(area.constData()), text);
    QCOMPARE(area.mid(size), QByteArray(8, char(0xCC)));
}

void tst_RuleCommands::failedReadsLeaveRecords()
{
    B silent;
    silent.kind = B::Silent;
    // With no answer, both reads return 1 and leave the record and the text buffer as they were.
    device->setDefaultBehaviour(silent);
    WvpRuleHeader h;
    h.enable = 7;
    h.ifMask = 7;
    QCOMPARE(link->wvp_get_rule_header(1, h), 1);
    QCOMPARE(h.enable, uint8_t(7));
    QCOMPARE(h.ifMask, 7u);
    char text[16];
    std::strcpy(text, "keep");
    QCOMPARE(link->wvp_get_rule_sms_text(1, text, sizeof text), 1);
    QCOMPARE(QByteArray(text), QByteArray("keep"));
    // A refused SET is reported.
    device->setDefaultBehaviour(B());
    // A status of 1 registered for 0x05 makes the header SET return 1.
    device->setSetStatus(0x05, 1);
    QCOMPARE(link->wvp_set_rule_header(1, h), 1);
}

void tst_RuleCommands::oversizedAnswersStayInBounds_data()
{
    QTest::addColumn<LinkCall>("call");
    QTest::newRow("header") << LinkCall([](qwvp &l) { WvpRuleHeader h; return l.wvp_get_rule_header(1, h); });
    QTest::newRow("condition") << LinkCall([](qwvp &l) { WvpRuleCondition c; return l.wvp_get_rule_condition(1, 1, c); });
    QTest::newRow("action") << LinkCall([](qwvp &l) { WvpRuleAction a; return l.wvp_get_rule_action(1, 1, a); });
    QTest::newRow("analog") << LinkCall([](qwvp &l) {
        WvpRuleAnalogCondition c;
        return l.wvp_get_rule_analog_condition(1, 1, c);
    });
    QTest::newRow("modbus") << LinkCall([](qwvp &l) {
        WvpRuleModbusCondition c;
        return l.wvp_get_rule_modbus_condition(c, 1, 1);
    });
    QTest::newRow("time") << LinkCall([](qwvp &l) { WvpRuleTime t; return l.wvp_get_rule_time(1, t); });
    QTest::newRow("text in 8 bytes") << LinkCall([](qwvp &l) {
        char area[8 + 1];
        area[8] = char(0xCC);
        const int r = l.wvp_get_rule_sms_text(1, area, 8);
        // 99 flags a changed guard byte past the 8 bytes, or a text not cut to 7 characters plus
        // its terminator.
        return (area[8] == char(0xCC) && qstrlen(area) == 7) ? r : 99;
    });
}

void tst_RuleCommands::oversizedAnswersStayInBounds()
{
    QFETCH(LinkCall, call);
    // The answer under an empty key is WVP_PAYLOAD_MAX bytes of 0xAB; each GET must still decode
    // it with result 0.
    device->setGetAnswer(QByteArray(), QByteArray(WVP_PAYLOAD_MAX, char(0xAB)));
    QCOMPARE(call(*link), 0);
}

QTEST_GUILESS_MAIN(tst_RuleCommands)
#include "tst_rule_commands.moc"
