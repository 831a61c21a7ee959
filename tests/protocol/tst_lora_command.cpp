/*
 * Checks the LoRaWAN parameter calls of the qwvp link against the simulated device from
 * SimLinkFixture. Write calls run through dryRun, whose text is the sent frame in hex after a
 * newline. The tests therefore compare whole frames: start byte 7e, command 05 to set or 04 to
 * get, a little-endian total frame length, sub-command 50, parameter address, length byte, data,
 * and end byte 7e. Read calls run against answers registered with setGetAnswer; the tests then
 * check how many bytes reach the caller's buffer and that guard bytes past it keep their fill
 * value. init opens a fresh link for every test and cleanup closes it.
 */
#include <QtTest>

#include "SimLinkFixture.h"
#include "wvplora.h"

#include <functional>

// The LoRaWAN parameter sub-command: request frames by hand from its layout, answers
// through the simulated device.
using B = SimDevice::Behaviour;

// Inheriting the fixture privately gives every slot direct use of link, device and dryRun.
class tst_LoraCommand : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setFrames_data();
    void setFrames();
    void overlongBlockRefused();
    void readEui();
    void readBlockAndCut_data();
    void readBlockAndCut();
    void exactCopy_data();
    void exactCopy();
    void failedReadLeavesBuffer();
    void keysStayOutOfTheLog();
};

static QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Holds the bytes first, first+1, and so on, wrapping past 255 through the char conversion, so
// sequence(256) holds every byte value once.
static QByteArray sequence(int size, int first = 0)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(first + i));
    return bytes;
}

void tst_LoraCommand::init()
{
    QVERIFY(openSimLink());
}

void tst_LoraCommand::cleanup()
{
    closeSimLink();
}

void tst_LoraCommand::setFrames_data()
{
    QTest::addColumn<LinkCall>("call");
    QTest::addColumn<QString>("frame");
    // The frame is 12 bytes long, so its length field is 0c00; 1000 is 0x3e8 and goes out
    // little-endian as e8030000 after the length byte 04.
    QTest::newRow("u32 1000 at 0x4b") << LinkCall([](qwvp &l) { return l.wvp_set_lora_param_u32(1000, 0x4b, 4); })
                                      << "7e050c00504b04e80300007e";
    // The length byte goes out as given (02), yet all four value bytes follow it little-endian, so
    // the frame length stays 0c.
    QTest::newRow("u32 sends four bytes whatever the length byte")
        << LinkCall([](qwvp &l) { return l.wvp_set_lora_param_u32(0x01020304, 0xf8, 2); })
        << "7e050c0050f802040302017e";
    // A nine-byte frame: header, address 02, length 01 and the value 01.
    QTest::newRow("byte 1 at 0x02") << LinkCall([](qwvp &l) { return l.wvp_set_lora_param_byte(1, 0x02); })
                                    << "7e050900500201017e";
    QTest::newRow("device EUI") << LinkCall([](qwvp &l) {
        const uint8_t eui[] = {0x70, 0xb3, 0xd5, 0x7e, 0xd0, 0x00, 0x12, 0x34};
        return l.wvp_set_lora_param(eui, 0x0b, sizeof eui);
    }) << "7e051000500b0870b3d57ed00012347e";
    // The length byte 02 comes from sizeof mask, and the frame totals 0a = 10 bytes.
    QTest::newRow("bytes, 8-bit length") << LinkCall([](qwvp &l) {
        const uint8_t mask[] = {0xff, 0x00};
        return l.wvp_set_lora_param_bytes(mask, 0x5e, sizeof mask);
    }) << "7e050a00505e02ff007e";
    // A get request carries no data, only the address 6a and the wanted length 100 = 0x64; the
    // buffer size 320 never appears in the frame.
    QTest::newRow("read request") << LinkCall([](qwvp &l) {
        uint8_t buffer[320];
        return l.wvp_get_lora_param(0x6a, 100, buffer, sizeof buffer);
    }) << "7e040800506a647e";
}

void tst_LoraCommand::setFrames()
{
    QFETCH(LinkCall, call);
    QFETCH(QString, frame);
    QCOMPARE(dryRun(call), "\n" + frame);
}

void tst_LoraCommand::overlongBlockRefused()
{
    // 92 bytes of channel block give a 95-byte payload; 255 is the most a length byte holds.
    const QByteArray block = sequence(92);
    QCOMPARE(dryRun([&](qwvp &l) {
                 return l.wvp_set_lora_param(reinterpret_cast<const uint8_t *>(block.constData()), 0x5e, 92);
             }),
             "\n" + QString::fromLatin1(SimDevice::frame(0x05, hex("505e5c") + block).toHex()));
    // 255 data bytes still fit one length byte, but the frame length now needs both of its
    // little-endian bytes.
    const QByteArray full = sequence(255);
    QCOMPARE(dryRun([&](qwvp &l) {
                 return l.wvp_set_lora_param(reinterpret_cast<const uint8_t *>(full.constData()), 0x00, 255);
             }).mid(1, 8),
             QString("7e050701")); // 258-byte payload, frame 263 = 0x0107
    // This is one byte more than a length byte can count, so the call is refused and the dry run
    // yields an empty string with no newline.
    const QByteArray tooLong = sequence(256);
    QCOMPARE(dryRun([&](qwvp &l) {
                 return l.wvp_set_lora_param(reinterpret_cast<const uint8_t *>(tooLong.constData()), 0x00, 256);
             }, 1),
             QString());
}

void tst_LoraCommand::readEui()
{
    // The answer is keyed by the same three bytes the request carries: sub-command, address and
    // length.
    device->setGetAnswer(hex("500b08"), hex("70b3d57ed0001234"));
    uint8_t buffer[320] = {};
    QCOMPARE(link->wvp_get_lora_param(0x0b, 8, buffer, sizeof buffer), 0);
    QCOMPARE(device->frames().value(0), QString("7e040800500b087e"));
    // Nine bytes are compared so that the zero after the eight EUI bytes shows nothing past the
    // answer was written.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 9), hex("70b3d57ed000123400"));
}

void tst_LoraCommand::readBlockAndCut_data()
{
    QTest::addColumn<int>("answerSize");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<int>("copied");
    QTest::newRow("block 0x00-0x69 whole") << 106 << 320 << 106;
    // The answer is longer than the 106 bytes asked for and is still copied in full, so the copy
    // is bounded by the buffer and not by the request.
    QTest::newRow("longer than asked, all of it") << 120 << 320 << 120;
    QTest::newRow("oversized, cut to the buffer") << int(WVP_PAYLOAD_MAX) << 106 << 106;
}

void tst_LoraCommand::readBlockAndCut()
{
    QFETCH(int, answerSize);
    QFETCH(int, bufferSize);
    QFETCH(int, copied);
    const QByteArray answer = sequence(answerSize, 1);
    device->setGetAnswer(hex("5000"), answer);
    // Eight 0xCC guard bytes past bufferSize reveal any write beyond the size handed to the call.
    QByteArray area(bufferSize + 8, char(0xCC));
    QCOMPARE(link->wvp_get_lora_param(0x00, 106, reinterpret_cast<uint8_t *>(area.data()), uint16_t(bufferSize)), 0);
    QCOMPARE(area.left(copied), answer.left(copied));
    // Everything after the copied bytes, inside and beyond the buffer, must still be 0xCC, so this
    // call writes no padding.
    QCOMPARE(area.mid(copied), QByteArray(area.size() - copied, char(0xCC)));
}

void tst_LoraCommand::exactCopy_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("copied");
    // The _copy call always writes exactly the length asked: a short answer is zero-padded to 8
    // bytes and a long one is cut to 8.
    QTest::newRow("short answer, zeros after") << hex("01020304") << hex("0102030400000000");
    QTest::newRow("long answer, length bytes") << sequence(300, 1) << sequence(8, 1);
}

void tst_LoraCommand::exactCopy()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, copied);
    device->setGetAnswer(hex("50f808"), answer);
    // Four 0xCC guard bytes follow the eight requested ones.
    QByteArray area(8 + 4, char(0xCC));
    QCOMPARE(link->wvp_get_lora_param_copy(reinterpret_cast<uint8_t *>(area.data()), 0xf8, 8), 0);
    QCOMPARE(area, copied + QByteArray(4, char(0xCC)));
}

void tst_LoraCommand::failedReadLeavesBuffer()
{
    // A silent device never answers, so both read calls must fail with 1 and leave all 16 bytes as
    // filled.
    B silent;
    silent.kind = B::Silent;
    device->setDefaultBehaviour(silent);
    QByteArray area(16, char(0xCC));
    QCOMPARE(link->wvp_get_lora_param(0x0b, 8, reinterpret_cast<uint8_t *>(area.data()), 16), 1);
    QCOMPARE(link->wvp_get_lora_param_copy(reinterpret_cast<uint8_t *>(area.data()), 0x0b, 8), 1);
    QCOMPARE(area, QByteArray(16, char(0xCC)));
}

// This points at a list only while keysStayOutOfTheLog runs; while it is null the handler drops
// messages.
static QStringList *capturedLog = nullptr;

static void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedLog)
        capturedLog->append(message);
}

void tst_LoraCommand::keysStayOutOfTheLog()
{
    // The parameter area holds the session and application keys, in both directions.
    const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    device->setGetAnswer(hex("503b10"), key);
    QStringList log;
    capturedLog = &log;
    // The old handler is restored before any QCOMPARE. A failing check returns early and would
    // otherwise leave the handler writing into the local list after it is destroyed.
    QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const int setResult = link->wvp_set_lora_param(reinterpret_cast<const uint8_t *>(key.constData()), 0x3b, 16);
    uint8_t buffer[320] = {};
    const int getResult = link->wvp_get_lora_param(0x3b, 16, buffer, sizeof buffer);
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    QCOMPARE(setResult, 0);
    QCOMPARE(getResult, 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 16), key);
    const QString joined = log.join('\n');
    QVERIFY(!log.isEmpty());
    // a6abf715 comes from the middle of the key's hex, so even a partly masked dump fails this
    // check; the log must carry the *** mask instead.
    QVERIFY2(!joined.contains("a6abf715"), qPrintable(joined));
    QVERIFY(joined.contains("***"));
}

QTEST_GUILESS_MAIN(tst_LoraCommand)
#include "tst_lora_command.moc"
