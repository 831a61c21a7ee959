/*
 * Tests the frame layer of qwvp directly on byte arrays, with no port open. A frame starts and
 * ends with 0x7E and carries a type byte and a two-byte little-endian length. That length counts
 * the whole frame, delimiters included, so an empty frame is 5 bytes (7e 84 05 00 7e).
 * wvpHandleFrame is checked for its result code and for the answer slot it fills; wvpBuildFrame
 * for the exact bytes it writes; wvpSplitFrames for how it cuts a received block into frames. The
 * answer setters are run against the frame path, built with wvpBuildFrame and fed to
 * wvpHandleFrame, and both routes must leave identical slots.
 */
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "qwvp.h"

// The receive dispatcher and the frame builder, without a port.
class tst_Frame : public QObject
{
    Q_OBJECT
private slots:
    void handleFrame_data();
    void handleFrame();
    void buildFrame_data();
    void buildFrame();
    void hexConversions();
    void splitFrames_data();
    void splitFrames();
    void answerSetters_data();
    void answerSetters();
    void getAnswerSetterStaysInTheSlot();
};

// QByteArray::fromHex skips characters that are not hex digits, so a typo in a table shortens the
// row's bytes instead of failing the row.
static QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

void tst_Frame::handleFrame_data()
{
    // Each row gives the block handed to wvpHandleFrame, the expected return code, and the slot
    // expected afterwards. Rows that must leave the slot alone expect a fresh qwvp's state: not
    // ready, type and status 0, no data.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("empty GET answer") << hex("7e8405007e") << 0 << true << 0x84 << 0 << QByteArray();
    // Type 0x04 is what wvpBuildFrame writes for an empty GET. Here the call returns 0 but sets
    // nothing in the slot.
    QTest::newRow("request type is routed, slot untouched") << hex("7e0405007e") << 0 << false << 0 << 0 << QByteArray();
    // The length field says 8 and the block is 8 bytes, so the payload is bytes 4 to 6 (7e 01 7e)
    // rather than ending at the first inner 0x7E.
    QTest::newRow("7E inside payload") << hex("7e8408007e017e7e") << 0 << true << 0x84 << 0 << hex("7e017e");
    // Length 0x7E: a 126-byte frame whose length field itself holds the delimiter.
    QByteArray inLength = hex("7e847e00") + QByteArray(121, 'a') + hex("7e");
    QTest::newRow("7E inside length field") << inLength << 0 << true << 0x84 << 0 << QByteArray(121, 'a');
    // 0x013F = 319 = 4 header bytes + 314 payload bytes + the end byte. One byte more (0x0140 =
    // 320) returns 3.
    QByteArray max = hex("7e843f01") + QByteArray(314, char(0x11)) + hex("7e");
    QTest::newRow("319 bytes accepted") << max << 0 << true << 0x84 << 0 << QByteArray(314, char(0x11));
    QByteArray over = hex("7e844001") + QByteArray(315, char(0x11)) + hex("7e");
    QTest::newRow("320 bytes rejected") << over << 3 << false << 0 << 0 << QByteArray();
    // The header says 6 and 6 bytes are given, but the last one is 00 instead of 0x7E. The result
    // is 2, the same as for a bad first byte.
    QTest::newRow("wrong end byte") << hex("7e8506000000") << 2 << false << 0 << 0 << QByteArray();
    QTest::newRow("wrong start byte") << hex("008506000000") << 2 << false << 0 << 0 << QByteArray();
    // Three bytes are fewer than the five of an empty frame, so the result is 3.
    QTest::newRow("too short") << hex("7e857e") << 3 << false << 0 << 0 << QByteArray();
    // A length field of 7 against an 8-byte block returns 3, even though both delimiters are
    // right.
    QTest::newRow("length field disagrees") << hex("7e8507000000007e") << 3 << false << 0 << 0 << QByteArray();
    // 0xF6 returns 0 yet leaves the slot empty, unlike the unknown 0x99 below, which returns 4.
    QTest::newRow("F6 dropped") << hex("7ef605007e") << 0 << false << 0 << 0 << QByteArray();
    QTest::newRow("unknown type") << hex("7e9905007e") << 4 << false << 0 << 0 << QByteArray();
    // For a SET answer the status is the byte after the four header bytes, here 01.
    QTest::newRow("SET refused") << hex("7e850600017e") << 0 << true << 0x85 << 1 << QByteArray();
    // With no payload, byte 4 is the closing 0x7E, and that value ends up in answerStatus.
    QTest::newRow("SET answer without status reads the delimiter") << hex("7e8505007e") << 0 << true << 0x85 << 0x7e << QByteArray();
    QTest::newRow("ping answer") << hex("7e8605007e") << 0 << true << 0x86 << 0 << QByteArray();
    QTest::newRow("reload answer") << hex("7e9005007e") << 0 << true << 0x90 << 0 << QByteArray();
}

void tst_Frame::handleFrame()
{
    QFETCH(QByteArray, block);
    qwvp link;
    // Every block here is far below 65536 bytes, so the uint16_t size cast keeps the full length.
    const int result = link.wvpHandleFrame(reinterpret_cast<const uint8_t *>(block.constData()),
                                           uint16_t(block.size()));
    QTEST(result, "result");
    QTEST(link.answerReady, "ready");
    QTEST(link.answerType, "type");
    QTEST(link.answerStatus, "status");
    QFETCH(QByteArray, data);
    // Only answerLength bytes of answerData are compared, so leftovers behind the payload don't
    // count in this test.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(link.answerData), link.answerLength), data);
}

void tst_Frame::buildFrame_data()
{
    // Each row gives the payload, the type byte, and the exact frame expected back.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("empty GET") << QByteArray() << 0x04 << hex("7e0405007e");
    QTest::newRow("ping") << QByteArray() << 0x06 << hex("7e0605007e");
    // Six ASCII digits plus five framing bytes give 11, which is 0x0B in the length field.
    QTest::newRow("login") << QByteArray("123456") << 0x01 << hex("7e010b003132333435367e");
    // There is no byte stuffing: the payload's 0x7E is written raw, so the frame holds three 0x7E
    // bytes.
    QTest::newRow("SET with 7E") << hex("0b7e") << 0x05 << hex("7e0507000b7e7e");
}

void tst_Frame::buildFrame()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, type);
    // The buffer is zero-filled and sized like request buffers; only the first length bytes
    // returned are compared.
    uint8_t out[WVP_REQUEST_BUFFER] = {};
    // An empty payload is passed as nullptr with size 0. The expected frames show that only the
    // header and end byte are written then.
    const uint16_t length = wvpBuildFrame(payload.isEmpty() ? nullptr : reinterpret_cast<const uint8_t *>(payload.constData()),
                                          uint16_t(payload.size()), out, uint8_t(type));
    QTEST(QByteArray(reinterpret_cast<const char *>(out), length), "frame");
}

void tst_Frame::hexConversions()
{
    uint8_t bytes[3] = {};
    // Mixed-case digits are accepted; a return of 0 means every pair converted.
    QCOMPARE(wvpHexToBytes("0aFf7E", bytes, 3), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(bytes), 3), hex("0aff7e"));
    // 'g' is no hex digit, so the call returns 1. The next line still reads 0aff7e, and it reads
    // it in lower case.
    QCOMPARE(wvpHexToBytes("0g", bytes, 1), 1);
    QCOMPARE(wvpBytesToHexString(bytes, 3), QString("0aff7e"));
    // A login request (type 0x01) carrying the digits 1 to 6 as its payload.
    const uint8_t login[] = {0x7e, 0x01, 0x0b, 0x00, '1', '2', '3', '4', '5', '6', 0x7e};
    QVERIFY(wvpFrameIsSensitive(login, sizeof login));
    // With the third argument true, the dump of a sensitive frame must not show the hex of the
    // payload digits.
    QVERIFY(!wvpFrameDump(login, sizeof login, true).contains("313233"));
}

void tst_Frame::splitFrames_data()
{
    // For each frame, the row gives where it starts in the block and its length, both delimiters
    // included.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("one frame") << hex("7e850600007e") << QList<int>{0} << QList<int>{6};
    // The frames start at 1 (7e 86 05 00 7e) and at 8. The bytes 11 22 between them are skipped,
    // and a closing 0x7E never opens the next frame.
    QTest::newRow("several, bytes between") << hex("007e8605007e11227e0405007e") << QList<int>{1, 8}
                                            << QList<int>{5, 5};
    // The 0x7E at offset 5 opens a frame that never closes, so only the first frame is reported.
    QTest::newRow("delimiter left open") << hex("7e8605007e7e0102") << QList<int>{0} << QList<int>{5};
    QTest::newRow("no delimiter") << hex("010203") << QList<int>{} << QList<int>{};
    QTest::newRow("empty block") << QByteArray() << QList<int>{} << QList<int>{};
    // No escaping: a 0x7E in the payload ends the frame there, and the real end opens the next.
    QTest::newRow("7E inside payload") << hex("7e8506007e7e") << QList<int>{0} << QList<int>{5};
    // The four delimiters pair up as 0-1 and 2-3; the gap between the pairs is not a frame.
    QTest::newRow("adjacent delimiters") << hex("7e7e7e7e") << QList<int>{0, 2} << QList<int>{2, 2};
    QByteArray many;
    QList<int> offsets, lengths;
    // The block holds 256 two-byte frames, but only the first 255 enter the expected lists:
    // offsets 0, 2, …, 508.
    for (int i = 0; i < 256; ++i) {
        many += hex("7e7e");
        if (i < 255) {
            offsets << 2 * i;
            lengths << 2;
        }
    }
    QTest::newRow("more than 255 frames stop at 255") << many << offsets << lengths;
}

void tst_Frame::splitFrames()
{
    QFETCH(QByteArray, block);
    QFETCH(QList<int>, offsets);
    QFETCH(QList<int>, lengths);
    // One entry past the arrays' end shows a write past them; entries past the count stay as filled.
    enum { FILL = 0xAAAA };
    uint16_t gotOffsets[WVP_SPLIT_MAX + 1];
    uint16_t gotLengths[WVP_SPLIT_MAX + 1];
    std::fill(std::begin(gotOffsets), std::end(gotOffsets), uint16_t(FILL));
    std::fill(std::begin(gotLengths), std::end(gotLengths), uint16_t(FILL));
    // Returns the frame count and fills both arrays up to that count.
    const int count = wvpSplitFrames(reinterpret_cast<const uint8_t *>(block.constData()), uint16_t(block.size()),
                                     gotOffsets, gotLengths);
    QCOMPARE(count, offsets.size());
    QList<int> o, l;
    for (int i = 0; i < count; ++i) {
        o << gotOffsets[i];
        l << gotLengths[i];
    }
    QCOMPARE(o, offsets);
    QCOMPARE(l, lengths);
    // Index count is the first entry not reported, so it must still hold FILL.
    QCOMPARE(gotOffsets[count], uint16_t(FILL));
    QCOMPARE(gotLengths[count], uint16_t(FILL));
}

// Calls the setter of one answer type.
static void setAnswer(qwvp &link, int type, const QByteArray &payload)
{
    const auto *p = reinterpret_cast<const uint8_t *>(payload.constData());
    const auto n = uint16_t(payload.size());
    // The 0x82, 0x86, 0x87 and 0x90 setters take no payload, so any payload in their rows reaches
    // only the frame path.
    switch (type) {
    case 0x81: link.wvpSetLoginAnswer(p, n); break;
    case 0x82: link.wvpSetRebootAnswer(); break;
    case 0x83: link.wvpSetImageAnswer(p, n); break;
    case 0x84: link.wvpSetGetAnswer(p, n); break;
    case 0x85: link.wvpSetSetAnswer(p, n); break;
    case 0x86: link.wvpSetPingAnswer(); break;
    case 0x87: link.wvpSetFactoryResetAnswer(); break;
    case 0x90: link.wvpSetLoraReloadAnswer(); break;
    default: QFAIL("no setter for this type");
    }
}

// A slot that holds something already, so that a setter touching more than its frame shows.
static void fillSlot(qwvp &link)
{
    // These values are not produced by any frame in these tables. Rows whose setter leaves status
    // or length alone expect 0x55 and 3 back.
    link.answerType = 0x11;
    link.answerStatus = 0x55;
    link.answerReady = false;
    std::memset(link.answerData, 0xcc, sizeof link.answerData);
    link.answerLength = 3;
}

void tst_Frame::answerSetters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("length");
    // status and length are the answerStatus and answerLength expected after both routes.
    QTest::newRow("login accepted") << 0x81 << hex("00") << 0 << 3;
    QTest::newRow("login refused") << 0x81 << hex("01") << 1 << 3;
    // Without a payload, the frame path reads the closing 0x7E as the status, and the setter must
    // give the same value.
    QTest::newRow("login without payload") << 0x81 << QByteArray() << 0x7e << 3;
    QTest::newRow("reboot") << 0x82 << QByteArray() << 0 << 3;
    QTest::newRow("image status") << 0x83 << hex("02ff") << 2 << 3;
    QTest::newRow("image without payload") << 0x83 << QByteArray() << 0x7e << 3;
    // GET copies the payload, leading 0x7E included, and sets answerLength to its size. It leaves
    // the status as it found it.
    QTest::newRow("GET data") << 0x84 << hex("7e010203") << 0x55 << 4;
    QTest::newRow("GET empty") << 0x84 << QByteArray() << 0x55 << 0;
    QTest::newRow("SET done") << 0x85 << hex("00") << 0 << 3;
    QTest::newRow("SET without payload") << 0x85 << QByteArray() << 0x7e << 3;
    QTest::newRow("ping") << 0x86 << QByteArray() << 0 << 3;
    // Ping ignores its payload and gives status 0 either way.
    QTest::newRow("ping with a payload") << 0x86 << hex("05") << 0 << 3;
    QTest::newRow("factory reset") << 0x87 << QByteArray() << 0 << 3;
    QTest::newRow("lora reload") << 0x90 << hex("09") << 0 << 3;
}

void tst_Frame::answerSetters()
{
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    qwvp bySetter;
    qwvp byFrame;
    fillSlot(bySetter);
    fillSlot(byFrame);
    setAnswer(bySetter, type, payload);
    uint8_t frame[WVP_REQUEST_BUFFER] = {};
    const uint16_t length = wvpBuildFrame(reinterpret_cast<const uint8_t *>(payload.constData()),
                                          uint16_t(payload.size()), frame, uint8_t(type));
    // The frame path must accept every frame built here, including the GET frame whose payload
    // begins with 0x7E.
    QCOMPARE(byFrame.wvpHandleFrame(frame, length), int(WVP_RESULT_OK));

    for (qwvp *link : {&bySetter, &byFrame}) {
        QCOMPARE(link->answerType, type);
        QTEST(link->answerStatus, "status");
        QVERIFY(link->answerReady);
        QTEST(int(link->answerLength), "length");
    }
    // All of answerData is compared, not just answerLength bytes, so any extra byte one route
    // writes and the other doesn't will show.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bySetter.answerData), sizeof bySetter.answerData),
             QByteArray(reinterpret_cast<const char *>(byFrame.answerData), sizeof byFrame.answerData));
    // For GET, the copied bytes must also equal the payload itself.
    if (type == 0x84)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bySetter.answerData), bySetter.answerLength), payload);
}

// A payload longer than any frame can carry fills the slot and nothing behind it.
void tst_Frame::getAnswerSetterStaysInTheSlot()
{
    qwvp link;
    // 400 bytes is more than the 314 payload bytes carried by the largest frame wvpHandleFrame
    // accepts.
    const QByteArray payload(400, char(0xff));
    link.wvpSetGetAnswer(reinterpret_cast<const uint8_t *>(payload.constData()), uint16_t(payload.size()));
    // The copy is clamped to WVP_PAYLOAD_MAX bytes, and the length reports that clamp.
    QCOMPARE(int(link.answerLength), int(WVP_PAYLOAD_MAX));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(link.answerData), link.answerLength),
             payload.left(WVP_PAYLOAD_MAX));
    // The members behind the slot keep their values.
    QCOMPARE(link.linkMode, int(WVP_MODE_SERIAL));
    QVERIFY(!link.frameRecording);
    QVERIFY(!link.dryRun);
}

// QTEST_GUILESS_MAIN runs the private slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Frame)
#include "tst_frame.moc"
