/*
 * Tests the qwvp calls that read and write device identity, clock, run-status, sensor and cellular
 * data. Request encoding is checked offline: a dry-run qwvp with frame recording on returns the
 * exact frames it would send, compared against hex written from the sub-command layouts. Answer
 * decoding runs against the simulated device of SimLinkFixture. Each test registers an answer
 * payload for a GET sub-command with device->setGetAnswer, calls the link, then checks both the
 * caller's output and the text the link keeps, such as productNameRaw, hardwareVersion and
 * partNumber. Outputs are mostly GuardedBuffer objects whose intact() must still hold after the
 * read, and init opens a fresh simulated link before every test function.
 */
#include <QtTest>

#include "GuardedBuffer.h"
#include "LeBytes.h"
#include "NfcImageFixture.h"
#include "SimLinkFixture.h"

#include <cstring>
#include <functional>

// Identity, clock and status sub-commands: request frames written by hand from the
// sub-command tables, and answers decoded from records the test builds itself.

static QByteArray cText(const char *field, int width)
{
    // Reads a fixed-width char field as text. It stops at the first NUL or after width bytes, so a
    // full field with no terminator never reads past its end.
    return QByteArray(field, int(strnlen(field, size_t(width))));
}

class tst_IdentityCommands : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestFrames_data();
    void requestFrames();
    void deviceTimeNow();
    void productName_data();
    void productName();
    void versions_data();
    void versions();
    void partNumbers_data();
    void partNumbers();
    void serialNumber();
    void deviceClock();
    void singleBytes_data();
    void singleBytes();
    void runStatus_data();
    void runStatus();
    void runStatusHead();
    void runStatusPart();
    void sensorData();
    void cellularStatus();
    void failedReadsLeaveOutputs();
    void passwordNeverLogged();
    void oversizedAnswers_data();
    void oversizedAnswers();
    void loopbackReadsTheImage();
};

void tst_IdentityCommands::init()
{
    // A failure in init skips the test function, so no test runs without an open simulated link.
    QVERIFY(openSimLink());
}

void tst_IdentityCommands::cleanup()
{
    closeSimLink();
}

void tst_IdentityCommands::requestFrames_data()
{
    // Each row is a call made on a dry-run link, plus the one frame, as hex, that it must record.
    QTest::addColumn<LinkCall>("call");
    QTest::addColumn<QString>("frame");

    // The payload is sub-command 0B, then 258 as four little-endian bytes (02 01 00 00), then -35
    // as two little-endian bytes (dd ff). 5 framing bytes + 7 give a length of 0x0C.
    QTest::newRow("device time as seconds and zone")
        << LinkCall([](qwvp &l) { return l.wvp_set_device_time(258, -35); }) << "7e050c000b02010000ddff7e";
    // The fields go out as second, minute, hour, day, month, year as two little-endian bytes (2024
    // = e8 07), then day of week. That is eight bytes after 0B, so the length is 0x0E.
    QTest::newRow("device time as fields") << LinkCall([](qwvp &l) {
        WvpDateTime t;
        t.second = 30;
        t.minute = 15;
        t.hour = 9;
        t.day = 20;
        t.month = 6;
        t.year = 2024;
        t.dayOfWeek = 4;
        return l.wvp_set_device_time_fields(t);
    }) << "7e050e000b1e0f091406e807047e";
    // Sub-command 0x11, then the old and new password at six bytes each: 5 + 1 + 12 = 18 = 0x12.
    QTest::newRow("password change")
        << LinkCall([](qwvp &l) { return l.wvp_set_password("123456", "654321"); })
        << "7e05120011313233343536363534333231" "7e";
    // "12" is padded with four zero bytes, and "abcdefgh" loses its last two characters.
    QTest::newRow("password change, short and long texts take six bytes")
        << LinkCall([](qwvp &l) { return l.wvp_set_password("12", "abcdefgh"); })
        << "7e051200113132000000006162636465667e";
    // Sub-command 0x75 is followed by the text with no terminator: 5 + 1 + 4 = 10.
    QTest::newRow("part-number write") << LinkCall([](qwvp &l) { return l.wvp_set_pn("KQ-1"); })
                                       << "7e050a00754b512d317e";
    // Forty characters go in and thirty go out: 5 + 1 + 30 = 36 = 0x24.
    QTest::newRow("part-number write cut to 30 characters")
        << LinkCall([](qwvp &l) { return l.wvp_set_pn("0123456789012345678901234567890123456789"); })
        << "7e05240075303132333435363738393031323334353637383930313233343536373839" "7e";
    // Offset 5 and count 30 (0x1E) follow 0x21, one byte each, inside a GET (type 0x04) frame.
    QTest::newRow("run-status part") << LinkCall([](qwvp &l) {
        uint8_t out[320] = {};
        return l.wvp_get_run_status_part(5, 30, out, sizeof out);
    }) << "7e04080021051e7e";
    // 0xEF = 239 = five framing bytes + 0x79 + a 233-byte record. The record holds state, a 16-bit
    // value, 64 bytes, texts of 32, 32 and 44 bytes, signal strength, two 16-byte texts, a 24-byte
    // ICCID, then signal level. Unset fields go out as zeros.
    QTest::newRow("cellular status write") << LinkCall([](qwvp &l) {
        WvpCellularStatus s;
        s.state = 2;
        s.value = 0x0304;
        std::memcpy(s.text1, "ab", 2);
        s.signalStrength = 0x19;
        std::memcpy(s.iccid, "89", 2);
        s.signalLevel = 7;
        return l.wvp_set_cellular_status(s);
    }) << QString("7e05ef0079") + LeBytes()
                                        .u8(2)
                                        .u16(0x0304)
                                        .zeros(64)
                                        .text("ab", 32)
                                        .zeros(32 + 44)
                                        .u8(0x19)
                                        .zeros(32)
                                        .text("89", 24)
                                        .u8(7)
                                        .data()
                                        .toHex()
           + "7e";
    // The write form of 0x01 carries nothing beyond the code.
    QTest::newRow("x01 write") << LinkCall([](qwvp &l) { return l.wvp_set_x01(); }) << "7e050600017e";

    // The plain reads send their code alone.
    const struct
    {
        // Several reads share a code: 0x0B serves all three clock reads, and 0x21 serves the
        // run-status reads.
        const char *name;
        const char *code;
        LinkCall call;
    } reads[] = {
        {"config version", "70", [](qwvp &l) { uint8_t v; return l.wvp_get_config_version(&v); }},
        {"product name", "71", [](qwvp &l) { char n[8] = {}; return l.wvp_get_product_name(n); }},
        {"serial number", "72", [](qwvp &l) { char n[320] = {}; return l.wvp_get_serial_number(n, sizeof n); }},
        {"hardware version", "73", [](qwvp &l) { uint8_t v[4]; return l.wvp_get_product_hwver(v); }},
        {"software version", "74", [](qwvp &l) { uint8_t v[4]; return l.wvp_get_product_swver(v); }},
        {"part number", "75", [](qwvp &l) { char p[26] = {}; return l.wvp_get_pn(p); }},
        {"second part number", "77", [](qwvp &l) { char p[26] = {}; return l.wvp_get_pn3(p); }},
        {"OEM code", "78", [](qwvp &l) { char p[5] = {}; return l.wvp_get_oem_code(p); }},
        {"device time", "0b", [](qwvp &l) { WvpDateTime t; return l.wvp_get_device_time(&t); }},
        {"device timestamp", "0b", [](qwvp &l) { uint32_t s; int16_t z; return l.wvp_get_device_timestamp(&s, &z); }},
        {"device seconds", "0b", [](qwvp &l) { uint32_t s; return l.wvp_get_device_seconds(&s); }},
        {"signal level", "0d", [](qwvp &l) { int v; return l.wvp_get_signal_level(&v); }},
        {"signal strength", "0e", [](qwvp &l) { uint8_t v; return l.wvp_get_signal_strength(&v); }},
        {"run status", "21", [](qwvp &l) { uint8_t b[256]; uint8_t n; return l.wvp_get_run_status(b, sizeof b, &n); }},
        {"run-status block", "21", [](qwvp &l) { uint8_t b[32]; return l.wvp_get_run_status_block(b); }},
        {"server status", "38", [](qwvp &l) { uint8_t v; return l.wvp_get_server_status(&v); }},
        {"sensor data", "51", [](qwvp &l) { WvpSensorData d; return l.wvp_get_sensor_data(&d); }},
        {"cellular status", "79", [](qwvp &l) { WvpCellularStatus s; return l.wvp_get_cellular_status(&s); }},
        {"x01", "01", [](qwvp &l) { return l.wvp_get_x01(); }},
    };
    // Every plain read is a GET of length 6: delimiter, type, 06 00, the code, and the end byte.
    for (const auto &read : reads)
        QTest::newRow(read.name) << read.call << QString("7e040600") + read.code + "7e";
}

void tst_IdentityCommands::requestFrames()
{
    QFETCH(LinkCall, call);
    QFETCH(QString, frame);
    // In dry-run mode the call returns 0 without any device, and recording keeps each frame it
    // would send, as hex.
    qwvp offline;
    offline.setDryRun(true);
    offline.setFrameRecording(true);
    QCOMPARE(call(offline), 0);
    // Each recorded frame is preceded by a newline, so one request yields "\n" plus its hex.
    QCOMPARE(offline.takeRecordedFrames(), "\n" + frame);
}

void tst_IdentityCommands::deviceTimeNow()
{
    // The two clock reads bracket the call, so the seconds sent only have to fall between them,
    // even if a second boundary passes.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QCOMPARE(link->wvp_set_device_time_now(), 0);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    // This is the first SET payload the simulated device received: 0x0B and four bytes of seconds,
    // with no zone.
    const QByteArray payload = device->setPayloads().value(0);
    QCOMPARE(payload.size(), 5);
    QCOMPARE(uint8_t(payload[0]), uint8_t(0x0b));
    uint32_t seconds = 0;
    std::memcpy(&seconds, payload.constData() + 1, 4);
    QVERIFY(seconds >= before && seconds <= after);
}

void tst_IdentityCommands::productName_data()
{
    // answer is served for sub-command 0x71, name is what the caller's field must hold, and raw is
    // what productNameRaw must hold.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("raw");
    // A name without a recognised tag gets KQ in front, so "2381" becomes "KQ2381".
    QTest::newRow("bare controller code gets the family prefix") << QByteArray("2381") << QByteArray("KQ2381") << "2381";
    // The ZV tag keeps the name unprefixed, and the caller's copy is cut to seven characters.
    QTest::newRow("sensor name cut to seven") << QByteArray("ZV610-ABCD") << QByteArray("ZV610-A") << "ZV610-ABCD";
    QTest::newRow("Z9 tag kept as it is") << QByteArray("KQ23Z9") << QByteArray("KQ23Z9") << "KQ23Z9";
    QTest::newRow("JH tag") << QByteArray("JH830") << QByteArray("JH830") << "JH830";
    QTest::newRow("RI731 tag") << QByteArray("RI731") << QByteArray("RI731") << "RI731";
    QTest::newRow("VU742 tag") << QByteArray("VU742") << QByteArray("VU742") << "VU742";
    QTest::newRow("Y6 is no tag") << QByteArray("23Y6") << QByteArray("KQ23Y6") << "23Y6";
    // The prefix counts toward the seven: KQ plus the first five letters of ABCDEFGH.
    QTest::newRow("prefixed name cut to seven") << QByteArray("ABCDEFGH") << QByteArray("KQABCDE") << "ABCDEFGH";
    QTest::newRow("tags are case-sensitive") << QByteArray("zv6") << QByteArray("KQzv6") << "zv6";
    // Bytes after the NUL are dropped from both the caller's copy and productNameRaw.
    QTest::newRow("text ends at its NUL") << QByteArray("2382\0ZV", 7) << QByteArray("KQ2382") << "2382";
}

void tst_IdentityCommands::productName()
{
    QFETCH(QByteArray, answer);
    // setGetAnswer ties the answer to the request payload, here the single code byte 0x71.
    device->setGetAnswer(QByteArray::fromHex("71"), answer);
    GuardedBuffer name(WVP_PRODUCT_NAME_FIELD);
    QCOMPARE(link->wvp_get_product_name(name.text()), 0);
    QTEST(cText(name.text(), WVP_PRODUCT_NAME_FIELD), "name");
    QTEST(link->productNameRaw, "raw");
    QVERIFY(name.intact());
}

void tst_IdentityCommands::versions_data()
{
    // bytes is what the caller's four bytes must hold, and text is the held version string: the
    // first two bytes, a dot, then the next two.
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("hardware 0203") << true << QByteArray("0203") << QByteArray("0203") << "02.03";
    QTest::newRow("software 0104") << false << QByteArray("0104") << QByteArray("0104") << "01.04";
    // Only four bytes are taken, so "1234" gives 12.34.
    QTest::newRow("long answer cut to four") << true << QByteArray("123456789") << QByteArray("1234") << "12.34";
    // Two bytes arrive and two zero bytes follow; the text stops at the first zero, giving "01.".
    QTest::newRow("short answer, rest zero") << false << QByteArray("01") << QByteArray("01\0\0", 4) << "01.";
}

void tst_IdentityCommands::versions()
{
    QFETCH(bool, hardware);
    QFETCH(QByteArray, answer);
    device->setGetAnswer(QByteArray::fromHex(hardware ? "73" : "74"), answer);
    // The buffer is pre-filled with 0x39, so zero bytes written for a short answer stand out from
    // the fill.
    GuardedBuffer version(WVP_VERSION_FIELD, 0x39);
    const int result = hardware ? link->wvp_get_product_hwver(version.data()) : link->wvp_get_product_swver(version.data());
    QCOMPARE(result, 0);
    QTEST(version.field(), "bytes");
    QTEST(hardware ? link->hardwareVersion : link->softwareVersion, "text");
    // Only the version that was read gets its text; the other stays empty.
    QVERIFY((hardware ? link->softwareVersion : link->hardwareVersion).isEmpty());
    QVERIFY(version.intact());
}

void tst_IdentityCommands::partNumbers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("text");
    // Thirty characters, of which both part-number reads keep 25.
    const QByteArray thirty("KQ730-V38VH-0001-ABCDEFGHIJKLM");
    QTest::newRow("part number") << 0x75 << QByteArray("KQ730-V38VH-0001") << QByteArray("KQ730-V38VH-0001");
    QTest::newRow("30 characters give 25") << 0x75 << thirty << thirty.left(25);
    QTest::newRow("second part number cut") << 0x77 << thirty << thirty.left(25);
    QTest::newRow("OEM code cut to four") << 0x78 << QByteArray("ABCDEFG") << QByteArray("ABCD");
    QTest::newRow("short OEM code") << 0x78 << QByteArray("Q1") << QByteArray("Q1");
}

void tst_IdentityCommands::partNumbers()
{
    QFETCH(int, code);
    QFETCH(QByteArray, answer);
    device->setGetAnswer(QByteArray(1, char(code)), answer);
    // The OEM code has its own width and keeps four characters; both part numbers use
    // WVP_PN_FIELD.
    const int width = code == 0x78 ? WVP_OEM_CODE_FIELD : WVP_PN_FIELD;
    GuardedBuffer field(width);
    const int result = code == 0x75   ? link->wvp_get_pn(field.text())
                       : code == 0x77 ? link->wvp_get_pn3(field.text())
                                      : link->wvp_get_oem_code(field.text());
    QCOMPARE(result, 0);
    QFETCH(QByteArray, text);
    QCOMPARE(cText(field.text(), width), text);
    QVERIFY(field.intact());
    // Only the 0x75 read updates partNumber; 0x77 and 0x78 leave it empty.
    QCOMPARE(link->partNumber, code == 0x75 ? QString::fromLatin1(text) : QString());
}

void tst_IdentityCommands::serialNumber()
{
    device->setGetAnswer(QByteArray::fromHex("72"), "SN20240601-0042");
    char text[320];
    // The buffer is filled with 'x', so the NUL after the 15 characters must come from the call.
    std::memset(text, 'x', sizeof text);
    QCOMPARE(link->wvp_get_serial_number(text, sizeof text), 0);
    QCOMPARE(QByteArray(text), QByteArray("SN20240601-0042"));

    // A buffer smaller than the answer gets the start of it, still terminated.
    GuardedBuffer small(8);
    // Eight bytes hold seven characters and the terminator.
    QCOMPARE(link->wvp_get_serial_number(small.text(), 8), 0);
    QCOMPARE(QByteArray(small.text()), QByteArray("SN20240"));
    QVERIFY(small.intact());
}

void tst_IdentityCommands::deviceClock()
{
    // An eight-byte record: second 59, minute 7, hour 23, day 31, month 12, year 2024 as two
    // little-endian bytes, and day of week 2.
    device->setGetAnswer(QByteArray::fromHex("0b"), LeBytes().u8(59).u8(7).u8(23).u8(31).u8(12).u16(2024).u8(2).data());
    WvpDateTime time;
    QCOMPARE(link->wvp_get_device_time(&time), 0);
    QCOMPARE(int(time.second), 59);
    QCOMPARE(int(time.minute), 7);
    QCOMPARE(int(time.hour), 23);
    QCOMPARE(int(time.day), 31);
    QCOMPARE(int(time.month), 12);
    QCOMPARE(int(time.year), 2024);
    QCOMPARE(int(time.dayOfWeek), 2);

    // The timestamp form reads four-byte seconds and a signed two-byte zone; the seconds form
    // reads just the first four bytes.
    device->setGetAnswer(QByteArray::fromHex("0b"), LeBytes().u32(1718870400).i16(-35).data());
    uint32_t seconds = 0;
    int16_t zone = 0;
    QCOMPARE(link->wvp_get_device_timestamp(&seconds, &zone), 0);
    QCOMPARE(seconds, uint32_t(1718870400));
    QCOMPARE(zone, int16_t(-35));
    uint32_t only = 0;
    QCOMPARE(link->wvp_get_device_seconds(&only), 0);
    QCOMPARE(only, uint32_t(1718870400));

    // A four-byte answer carries no zone: it reads as 0.
    device->setGetAnswer(QByteArray::fromHex("0b"), LeBytes().u32(258).data());
    // Preset to non-zero, so the 0 must be written by the call.
    zone = 99;
    QCOMPARE(link->wvp_get_device_timestamp(&seconds, &zone), 0);
    QCOMPARE(seconds, uint32_t(258));
    QCOMPARE(zone, int16_t(0));
}

void tst_IdentityCommands::singleBytes_data()
{
    QTest::addColumn<LinkCall>("call");  // returns the value read, or -1 on failure
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("value");
    // Only the first byte counts: 0x13 of 13 ff gives 19.
    QTest::newRow("config version") << LinkCall([](qwvp &l) { uint8_t v = 0; return l.wvp_get_config_version(&v) ? -1 : v; })
                                    << 0x70 << QByteArray::fromHex("13ff") << 19;
    // 0xC8 comes back as 200, not -56, because the byte is widened as unsigned. v starts at -7, so
    // an untouched output would show.
    QTest::newRow("signal level zero-extended") << LinkCall([](qwvp &l) { int v = -7; return l.wvp_get_signal_level(&v) ? -1 : v; })
                                                << 0x0d << QByteArray::fromHex("c8") << 200;
    QTest::newRow("signal strength") << LinkCall([](qwvp &l) { uint8_t v = 0; return l.wvp_get_signal_strength(&v) ? -1 : v; })
                                     << 0x0e << QByteArray::fromHex("14") << 20;
    QTest::newRow("server status") << LinkCall([](qwvp &l) { uint8_t v = 9; return l.wvp_get_server_status(&v) ? -1 : v; })
                                   << 0x38 << QByteArray::fromHex("03") << 3;
    // An empty answer still succeeds and writes 0 over the preset 9.
    QTest::newRow("empty answer reads zero") << LinkCall([](qwvp &l) { uint8_t v = 9; return l.wvp_get_server_status(&v) ? -1 : v; })
                                             << 0x38 << QByteArray() << 0;
}

void tst_IdentityCommands::singleBytes()
{
    QFETCH(LinkCall, call);
    QFETCH(int, code);
    QFETCH(QByteArray, answer);
    device->setGetAnswer(QByteArray(1, char(code)), answer);
    QTEST(call(*link), "value");
}

void tst_IdentityCommands::runStatus_data()
{
    // answerSize bytes are served into a caller buffer of bufferSize bytes. length is the count
    // expected in told, or -1 when nothing may be written.
    QTest::addColumn<int>("answerSize");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("length");
    QTest::newRow("40 bytes") << 40 << 256 << 0 << 40;
    // The length comes back through a uint8_t, so 255 is the largest answer accepted.
    QTest::newRow("255 bytes, the longest length one byte tells") << 255 << 256 << 0 << 255;
    // An answer of 256 bytes or more returns 1 and leaves told and the buffer as they were.
    QTest::newRow("256 bytes refused") << 256 << 256 << 1 << -1;
    QTest::newRow("314 bytes refused") << 314 << 320 << 1 << -1;
    // A 200-byte answer into a 100-byte buffer copies 100 bytes and reports 100.
    QTest::newRow("cut to the caller's buffer") << 200 << 100 << 0 << 100;
}

void tst_IdentityCommands::runStatus()
{
    QFETCH(int, answerSize);
    QFETCH(int, bufferSize);
    QByteArray answer;
    // i*7+1 gives each position its own value, so a copy taken from the wrong offset won't match.
    for (int i = 0; i < answerSize; ++i)
        answer.append(char(i * 7 + 1));
    device->setGetAnswer(QByteArray::fromHex("21"), answer);
    // The 0x55 fill tells a refused read apart from one that wrote anything.
    GuardedBuffer block(bufferSize, 0x55);
    uint8_t told = 0xEE;
    QTEST(link->wvp_get_run_status(block.data(), uint16_t(bufferSize), &told), "result");
    QFETCH(int, length);
    QVERIFY(block.intact());
    if (length < 0) {
        // told started at 0xEE and must still hold it.
        QCOMPARE(int(told), 0xEE);
        QCOMPARE(block.field(), QByteArray(bufferSize, char(0x55)));
        return;
    }
    QCOMPARE(int(told), length);
    QCOMPARE(block.field().left(length), answer.left(length));
}

void tst_IdentityCommands::runStatusHead()
{
    QByteArray answer;
    for (int i = 0; i < 40; ++i)
        answer.append(char(0x80 + i));
    device->setGetAnswer(QByteArray::fromHex("21"), answer);
    GuardedBuffer head(WVP_RUN_STATUS_BLOCK);
    // The block read copies the first 32 bytes of a 40-byte answer.
    QCOMPARE(link->wvp_get_run_status_block(head.data()), 0);
    QCOMPARE(head.field(), answer.left(32));
    QVERIFY(head.intact());

    device->setGetAnswer(QByteArray::fromHex("21"), answer.left(10));
    GuardedBuffer words(WVP_RUN_STATUS_BLOCK, 0x55);
    // The words read of a 10-byte answer copies those ten bytes and zero-fills the rest up to 32.
    QCOMPARE(link->wvp_get_run_status_words(words.data()), 0);
    QCOMPARE(words.field(), answer.left(10) + QByteArray(22, '\0'));
    QVERIFY(words.intact());
}

void tst_IdentityCommands::runStatusPart()
{
    // A 30-byte part: two single bytes, a 16-bit 500, and 26 filler bytes.
    const QByteArray part = LeBytes().u8(1).u8(0).u16(500).raw(QByteArray(26, 'p')).data();
    device->setGetAnswer(QByteArray::fromHex("21051e"), part);
    // A whole-block answer is registered too, so the call only gets the part if its request
    // carried the offset and count.
    device->setGetAnswer(QByteArray::fromHex("21"), "whole block");
    uint8_t out[320] = {};
    QCOMPARE(link->wvp_get_run_status_part(5, 30, out, sizeof out), 0);
    // The first frame on the line is the GET of 21 05 1E.
    QCOMPARE(device->frames().value(0), QString("7e04080021051e7e"));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 30), part);
    // out was zeroed and byte 30 is still 0, so the call wrote no more than 30 bytes.
    QCOMPARE(out[30], uint8_t(0));
}

void tst_IdentityCommands::sensorData()
{
    // Sixteen bytes: three 32-bit words and two 16-bit values, all little-endian.
    device->setGetAnswer(QByteArray::fromHex("51"),
                         LeBytes().u32(1).u32(0xFFFFFFFE).u32(0x01020304).u16(0xABCD).u16(0x0009).data());
    WvpSensorData first;
    QCOMPARE(link->wvp_get_sensor_data(&first), 0);
    QCOMPARE(uint32_t(first.word[0]), uint32_t(1));
    QCOMPARE(uint32_t(first.word[1]), uint32_t(0xFFFFFFFE));
    QCOMPARE(uint32_t(first.word[2]), uint32_t(0x01020304));
    // The plain form keeps three words and takes the first 16-bit value as its tail.
    QCOMPARE(uint16_t(first.tail), uint16_t(0xABCD));
    WvpSensorData4 four;
    QCOMPARE(link->wvp_get_sensor_data4(&four), 0);
    QCOMPARE(uint32_t(four.word[2]), uint32_t(0x01020304));
    // The four-word form reads the last four bytes as one word: CD AB 09 00 gives 0x0009ABCD.
    QCOMPARE(uint32_t(four.word[3]), uint32_t(0x0009ABCD));
    WvpSensorData2 two;
    QCOMPARE(link->wvp_get_sensor_data2(&two), 0);
    // The two-word form takes only the first eight bytes.
    QCOMPARE(uint32_t(two.word[0]), uint32_t(1));
    QCOMPARE(uint32_t(two.word[1]), uint32_t(0xFFFFFFFE));
}

void tst_IdentityCommands::cellularStatus()
{
    // Exactly 44 characters, which fill text3 with no NUL.
    const QByteArray text3 = "0123456789012345678901234567890123456789ABCD";  // full width, no NUL
    const QByteArray block = LeBytes()
                                 .u8(3)
                                 .u16(0x1234)
                                 .raw(QByteArray(64, char(0xEE)))
                                 .text("CHINA MOBILE", 32)
                                 .text("LTE", 32)
                                 .text(text3, 44)
                                 .u8(25)
                                 .text("861234567890123", 16)
                                 .text("460001234567890", 16)
                                 .text("89860012345678901234", 24)
                                 .u8(4)
                                 .data();
    // 1 + 2 + 64 + 32 + 32 + 44 + 1 + 16 + 16 + 24 + 1 = 233, the whole record.
    QCOMPARE(block.size(), 233);
    // The device may send more than the block: the rest is not kept.
    device->setGetAnswer(QByteArray::fromHex("79"), block + QByteArray(81, char(0x77)));
    // The guard array placed after status must keep GUARD_BYTE, so none of the 81 extra bytes may
    // be copied past the record.
    struct
    {
        WvpCellularStatus status;
        uint8_t guard[GUARD];
    } out;
    std::memset(out.guard, GUARD_BYTE, sizeof out.guard);
    QCOMPARE(link->wvp_get_cellular_status(&out.status), 0);
    QCOMPARE(int(out.status.state), 3);
    QCOMPARE(int(out.status.value), 0x1234);
    QCOMPARE(cText(out.status.text1, 32), QByteArray("CHINA MOBILE"));
    QCOMPARE(cText(out.status.text2, 32), QByteArray("LTE"));
    // text3 is compared at full width, since it has no terminator.
    QCOMPARE(QByteArray(out.status.text3, 44), text3);
    QCOMPARE(int(out.status.signalStrength), 25);
    QCOMPARE(cText(out.status.imei, 16), QByteArray("861234567890123"));
    QCOMPARE(cText(out.status.imsi, 16), QByteArray("460001234567890"));
    QCOMPARE(cText(out.status.iccid, 24), QByteArray("89860012345678901234"));
    QCOMPARE(int(out.status.signalLevel), 4);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out.guard), GUARD), QByteArray(GUARD, char(GUARD_BYTE)));

    // A short answer leaves the later fields zero.
    device->setGetAnswer(QByteArray::fromHex("79"), block.left(70));
    WvpCellularStatus partial;
    // Every byte is set to 0x11, so the zeros in signalLevel and imei must be written by the call.
    std::memset(static_cast<void *>(&partial), 0x11, sizeof partial);
    QCOMPARE(link->wvp_get_cellular_status(&partial), 0);
    QCOMPARE(int(partial.value), 0x1234);
    QCOMPARE(cText(partial.text1, 32), QByteArray("CHI"));
    QCOMPARE(int(partial.signalLevel), 0);
    QCOMPARE(cText(partial.imei, 16), QByteArray());
}

void tst_IdentityCommands::failedReadsLeaveOutputs()
{
    // The device stays silent: nothing is written, the held texts follow their own rules.
    char name[8] = "keep";
    // No answer is registered in this test, so each read gets none and returns 1.
    QCOMPARE(link->wvp_get_product_name(name), 1);
    QCOMPARE(QByteArray(name), QByteArray("keep"));
    QCOMPARE(link->productNameRaw, QString());

    char pn[26] = "OLDPN";
    QCOMPARE(link->wvp_get_pn(pn), 1);
    QCOMPARE(QByteArray(pn), QByteArray("OLDPN"));
    // The caller's buffer is left as it was, yet partNumber is taken from what that buffer holds.
    QCOMPARE(link->partNumber, QString("OLDPN"));

    uint8_t version[4] = {'9', '8', '7', '6'};
    QCOMPARE(link->wvp_get_product_hwver(version), 1);
    // Likewise, the hardware version text is built from the four bytes already in the caller's
    // buffer: 98.76.
    QCOMPARE(link->hardwareVersion, QString("98.76"));

    WvpDateTime time;
    time.year = 1999;
    QCOMPARE(link->wvp_get_device_time(&time), 1);
    QCOMPARE(int(time.year), 1999);

    uint8_t block[256];
    std::memset(block, 0x55, sizeof block);
    uint8_t length = 0xEE;
    // length and the buffer keep their presets of 0xEE and 0x55.
    QCOMPARE(link->wvp_get_run_status(block, sizeof block, &length), 1);
    QCOMPARE(int(length), 0xEE);
    QCOMPARE(block[0], uint8_t(0x55));
}

// Set only while passwordNeverLogged runs; when it is null, captureMessage drops the message.
static QStringList *capturedLog = nullptr;

static void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedLog)
        capturedLog->append(message);
}

void tst_IdentityCommands::passwordNeverLogged()
{
    QStringList log;
    capturedLog = &log;
    // Every Qt message during the call goes to log. The previous handler is restored before any
    // check, so failure output prints normally.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const int result = link->wvp_set_password("135790", "246802");
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    QCOMPARE(result, 0);
    // The passwords do reach the device as 0x11, then old, then new.
    QCOMPARE(device->setPayloads().value(0), QByteArray::fromHex("11") + "135790" + "246802");
    const QString all = log.join('\n');
    // The call must log something, or the absence checks below would pass with nothing to search.
    QVERIFY(!log.isEmpty());
    // The old password is searched for as text and as hex; the new one as hex.
    QVERIFY2(!all.contains("135790") && !all.contains(QByteArray("135790").toHex())
                 && !all.contains(QByteArray("246802").toHex()),
             qPrintable(all));
}

void tst_IdentityCommands::oversizedAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("width");
    // Each row pairs a sub-command code with the number of bytes the call writes to b; x01 has no
    // output, so its width is 0.
    QTest::addColumn<BufferCall>("call");
    const struct
    {
        const char *name;
        int code;
        int width;
        BufferCall call;
    } reads[] = {
        {"product name", 0x71, 8, [](qwvp &l, uint8_t *b) { return l.wvp_get_product_name(reinterpret_cast<char *>(b)); }},
        {"serial number", 0x72, 64, [](qwvp &l, uint8_t *b) { return l.wvp_get_serial_number(reinterpret_cast<char *>(b), 64); }},
        {"hardware version", 0x73, 4, [](qwvp &l, uint8_t *b) { return l.wvp_get_product_hwver(b); }},
        {"software version", 0x74, 4, [](qwvp &l, uint8_t *b) { return l.wvp_get_product_swver(b); }},
        {"part number", 0x75, 26, [](qwvp &l, uint8_t *b) { return l.wvp_get_pn(reinterpret_cast<char *>(b)); }},
        {"second part number", 0x77, 26, [](qwvp &l, uint8_t *b) { return l.wvp_get_pn3(reinterpret_cast<char *>(b)); }},
        {"OEM code", 0x78, 5, [](qwvp &l, uint8_t *b) { return l.wvp_get_oem_code(reinterpret_cast<char *>(b)); }},
        {"config version", 0x70, 1, [](qwvp &l, uint8_t *b) { return l.wvp_get_config_version(b); }},
        {"device time", 0x0b, 8, [](qwvp &l, uint8_t *b) { return l.wvp_get_device_time(reinterpret_cast<WvpDateTime *>(b)); }},
        {"device timestamp", 0x0b, 6, [](qwvp &l, uint8_t *b) {
             // The timestamp call writes to locals, so the lambda copies seconds and zone into b
             // in that order.
             uint32_t s;
             int16_t z;
             const int r = l.wvp_get_device_timestamp(&s, &z);
             std::memcpy(b, &s, 4);
             std::memcpy(b + 4, &z, 2);
             return r;
         }},
        {"device seconds", 0x0b, 4, [](qwvp &l, uint8_t *b) {
             uint32_t s;
             const int r = l.wvp_get_device_seconds(&s);
             std::memcpy(b, &s, 4);
             return r;
         }},
        {"signal strength", 0x0e, 1, [](qwvp &l, uint8_t *b) { return l.wvp_get_signal_strength(b); }},
        {"server status", 0x38, 1, [](qwvp &l, uint8_t *b) { return l.wvp_get_server_status(b); }},
        {"run-status block", 0x21, 32, [](qwvp &l, uint8_t *b) { return l.wvp_get_run_status_block(b); }},
        {"run-status words", 0x21, 32, [](qwvp &l, uint8_t *b) { return l.wvp_get_run_status_words(b); }},
        {"run-status part", 0x21, 64, [](qwvp &l, uint8_t *b) { return l.wvp_get_run_status_part(5, 30, b, 64); }},
        {"sensor data", 0x51, 14, [](qwvp &l, uint8_t *b) { return l.wvp_get_sensor_data(reinterpret_cast<WvpSensorData *>(b)); }},
        {"sensor data, four words", 0x51, 16, [](qwvp &l, uint8_t *b) { return l.wvp_get_sensor_data4(reinterpret_cast<WvpSensorData4 *>(b)); }},
        {"sensor data, two words", 0x51, 8, [](qwvp &l, uint8_t *b) { return l.wvp_get_sensor_data2(reinterpret_cast<WvpSensorData2 *>(b)); }},
        {"cellular status", 0x79, 233, [](qwvp &l, uint8_t *b) { return l.wvp_get_cellular_status(reinterpret_cast<WvpCellularStatus *>(b)); }},
        {"x01", 0x01, 0, [](qwvp &l, uint8_t *) { return l.wvp_get_x01(); }},
    };
    for (const auto &read : reads)
        QTest::newRow(read.name) << read.code << read.width << read.call;
}

void tst_IdentityCommands::oversizedAnswers()
{
    QFETCH(int, code);
    QFETCH(int, width);
    QFETCH(BufferCall, call);
    checkOversizedAnswer(code, width, call);
}

void tst_IdentityCommands::loopbackReadsTheImage()
{
    // On an NFC link the same operations are answered from the sensor's image, nothing on the line.
    NfcImageFixture fixture;
    // The product name goes at image offset 0 and the seconds at live offset 32.
    fixture.putImage(0, "ZV61");
    fixture.putLive(32, LeBytes().u32(1718870400).data());
    NFC_DEVICE_IMAGE image;
    // Only the address of image is handed to nfcLink. image is declared first, so it outlives
    // every read made through the link.
    std::memcpy(image.bytes, fixture.bytes.constData(), sizeof image.bytes);
    qwvp nfcLink;
    // In loopback mode reads are answered from the attached image.
    nfcLink.setMode(WVP_MODE_LOOPBACK);
    nfcLink.nfcAttachImageBuffer(&image);
    char name[WVP_PRODUCT_NAME_FIELD] = {};
    QCOMPARE(nfcLink.wvp_get_product_name(name), 0);
    // As with the serial answer, the ZV tag keeps the name unprefixed.
    QCOMPARE(QByteArray(name), QByteArray("ZV61"));
    QCOMPARE(nfcLink.productNameRaw, QString("ZV61"));
    uint32_t seconds = 0;
    QCOMPARE(nfcLink.wvp_get_device_seconds(&seconds), 0);
    QCOMPARE(seconds, uint32_t(1718870400));
    // The simulated serial device received no frame at all.
    QCOMPARE(device->frameCount(), 0);
}

// Runs every private slot, with init before and cleanup after each one.
QTEST_GUILESS_MAIN(tst_IdentityCommands)
#include "tst_identity_commands.moc"
