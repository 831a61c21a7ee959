/*
 * Drives the NFC message exchange of the link against a simulated PN532 reader and tag. Before
 * each test, init opens the link, activates the reader, detects the tag and turns on pause
 * recording, so every test starts with the reader ready. Request header blocks are built with
 * nfcBuildRequest and passed to send_write_param_request_nfc or nfc_read_request. The simulator's
 * message log, SRAM writes and frames then show what reached the tag. Pause checks keep only the
 * message-level pauses, so the expected lists do not depend on command retries.
 */
#include <QtTest>

#include "SimReaderFixture.h"

#include <QSettings>
#include <cstring>

// The NFC message protocol: header blocks, the read and the write exchange.
class tst_NfcProtocol : public QObject, private SimReaderFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestHeaderLayout();
    void writeSendsBlocksWithPauses_data();
    void writeSendsBlocksWithPauses();
    void lastAckPauseFromConfig_data();
    void lastAckPauseFromConfig();
    void writeRefusals_data();
    void writeRefusals();
    void readKeepsAnnouncedBytes();
    void readRefusals_data();
    void readRefusals();
    void readLongerThanBufferIsRefused();

private:
    QVector<int> protocolPauses();
};

// Six bytes, the password length every request here passes to nfcBuildRequest; the wrong-password
// row of writeRefusals swaps in another six.
static const QByteArray PASSWORD = "123456";

// Fills size bytes with (i*7+3) mod 256: 0 gives 3, 1 gives 10, 2 gives 17. Since 7 is odd, the
// values repeat only every 256 bytes, so a block sent shifted or out of order differs from the
// expected data.
static QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

void tst_NfcProtocol::init()
{
    QVERIFY(openReaderLink());
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);
    // Turned on only after activation and tag detection have returned 0, so the pauses each test
    // reads follow its own calls.
    link->setNfcPauseRecording(true);
}

void tst_NfcProtocol::cleanup()
{
    closeReaderLink();
}

// The message-level pauses; the 5 ms command and 1 ms retry pauses are left out.
QVector<int> tst_NfcProtocol::protocolPauses()
{
    QVector<int> pauses;
    // takeNfcPauses hands over the recorded pauses; anything under 10 ms is dropped.
    for (int ms : link->takeNfcPauses()) {
        if (ms >= 10)
            pauses.append(ms);
    }
    return pauses;
}

void tst_NfcProtocol::requestHeaderLayout()
{
    uint8_t block[64];
    std::memset(block, 0xEE, sizeof block);
    // Eight password bytes are offered but only six land in the header. The id 12 shows up as 0c
    // and the length 0x01020304 as 04030201 (little-endian), and the rest of the 64-byte block is
    // zeroed over the 0xEE fill.
    qwvp::nfcBuildRequest(block, NFC_KIND_WRITE, 12, 0x01020304, reinterpret_cast<const uint8_t *>("abcdefgh"), 8);
    QByteArray expected = QByteArray::fromHex("4d3c2b1a78563412" "01" "02" "0c" "04030201") + "abcdef";
    expected += QByteArray(64 - expected.size(), '\0');
    QCOMPARE(QByteArray(reinterpret_cast<char *>(block), 64), expected);

    // nfc_check_reply gives the announced length for status 0, -2 for status 3 and -1 for status
    // 4; a changed byte 8 also makes it -1, even with status 0.
    QByteArray reply = SimNfcReader::replyHeader(0, 130);
    QCOMPARE(qwvp::nfc_check_reply(reinterpret_cast<const uint8_t *>(reply.constData())), 130);
    reply = SimNfcReader::replyHeader(3, 130);
    QCOMPARE(qwvp::nfc_check_reply(reinterpret_cast<const uint8_t *>(reply.constData())), -2);
    reply = SimNfcReader::replyHeader(4, 130);
    QCOMPARE(qwvp::nfc_check_reply(reinterpret_cast<const uint8_t *>(reply.constData())), -1);
    reply = SimNfcReader::replyHeader(0, 130);
    reply[8] = 2;
    QCOMPARE(qwvp::nfc_check_reply(reinterpret_cast<const uint8_t *>(reply.constData())), -1);
}

void tst_NfcProtocol::writeSendsBlocksWithPauses_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QVector<int>>("pauses");
    // Blocks are ceil(length/64): 1286 = 20*64 + 6 gives 21, and 2049 = 32*64 + 1 gives 33. An
    // empty message sends no data block and ends after the 10 and 200 ms pauses, without the final
    // 1500 ms one; the 2049-byte row has one more 50 ms pause than the 1286-byte row.
    QTest::newRow("nothing") << 0 << 0 << QVector<int>{10, 200};
    QTest::newRow("image 1286") << 1286 << 21 << QVector<int>{10, 200, 10, 50, 1500};
    QTest::newRow("2049 bytes") << 2049 << 33 << QVector<int>{10, 200, 10, 50, 50, 1500};
}

void tst_NfcProtocol::writeSendsBlocksWithPauses()
{
    QFETCH(int, length);
    QFETCH(int, blocks);
    QFETCH(QVector<int>, pauses);
    const QByteArray data = pattern(length);
    uint8_t request[64];
    qwvp::nfcBuildRequest(request, NFC_KIND_WRITE, 1, length, reinterpret_cast<const uint8_t *>(PASSWORD.constData()), 6);
    // Empties the log so that sramWrites holds only the header and data writes of this exchange.
    reader->clearLog();
    QCOMPARE(link->send_write_param_request_nfc(request, reinterpret_cast<const uint8_t *>(data.constData())), 0);

    const QList<SimNfcReader::Message> messages = reader->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).blocks, blocks);
    QCOMPARE(messages.at(0).data, data);
    const QList<QByteArray> writes = reader->sramWrites();
    // One SRAM write for the request header, then one per data block.
    QCOMPARE(writes.size(), 1 + blocks);
    if (blocks > 0) {
        // The last block holds the tail and is zero-padded: for 1286 bytes, 1286 - 20*64 = 6 data
        // bytes and 58 zeros.
        const int tail = length - (blocks - 1) * 64;
        QCOMPARE(writes.last(), data.right(tail) + QByteArray(64 - tail, '\0'));
    }
    QCOMPARE(protocolPauses(), pauses);
}

void tst_NfcProtocol::lastAckPauseFromConfig_data()
{
    QTest::addColumn<QString>("value"); // empty: no key
    QTest::addColumn<int>("pause");
    // Absent, zero and non-numeric values all fall back to 1500 ms; only a positive number such as
    // 300 replaces it.
    QTest::newRow("absent") << QString() << 1500;
    QTest::newRow("zero") << "0" << 1500;
    QTest::newRow("300") << "300" << 300;
    QTest::newRow("not a number") << "soon" << 1500;
}

void tst_NfcProtocol::lastAckPauseFromConfig()
{
    QFETCH(QString, value);
    QFETCH(int, pause);
    // Only a non-empty value writes the key into the config file of the fixture's app dir, so the
    // absent row tests the default.
    if (!value.isEmpty()) {
        QSettings settings(appDir->configFile(), QSettings::IniFormat);
        settings.setValue("NFCDelay/recvLastAck", value);
    }
    QCOMPARE(qwvp::nfcLastAckPauseMs(), pause);
    // The write exchange reads it anew and pauses that long before its final reply.
    uint8_t request[64];
    qwvp::nfcBuildRequest(request, NFC_KIND_WRITE, 1, 64, reinterpret_cast<const uint8_t *>(PASSWORD.constData()), 6);
    const QByteArray data = pattern(64);
    QCOMPARE(link->send_write_param_request_nfc(request, reinterpret_cast<const uint8_t *>(data.constData())), 0);
    // The final reply's pause is the last message-level pause of the exchange.
    QCOMPARE(protocolPauses().last(), pause);
}

void tst_NfcProtocol::writeRefusals_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("echoOffset");
    QTest::addColumn<int>("headerStatus"); // -1: the sensor's own rule
    QTest::addColumn<int>("finalStatus");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("blocksSent");
    // 150 bytes make 3 blocks (2*64 + 22). A refusal in the header reply stops before any data
    // block, so only the request header is written, while a final refusal comes after all 3
    // blocks. A wrong password returns 3, and any final refusal returns 1.
    QTest::newRow("accepted") << PASSWORD << 0 << -1 << 0 << 0 << 3;
    QTest::newRow("wrong password") << QByteArray("654321") << 0 << -1 << 0 << 3 << 0;
    QTest::newRow("length not echoed") << PASSWORD << 1 << -1 << 0 << int(NFC_RESULT_LENGTH_MISMATCH) << 0;
    QTest::newRow("other header status") << PASSWORD << 0 << 7 << 0 << 1 << 0;
    QTest::newRow("final password refusal") << PASSWORD << 0 << -1 << 3 << 1 << 3;
    QTest::newRow("final other refusal") << PASSWORD << 0 << -1 << 9 << 1 << 3;
}

void tst_NfcProtocol::writeRefusals()
{
    QFETCH(QByteArray, password);
    QFETCH(int, echoOffset);
    QFETCH(int, headerStatus);
    QFETCH(int, finalStatus);
    QFETCH(int, result);
    QFETCH(int, blocksSent);
    // Request id 9 ties the shaped header and final statuses to this exchange.
    reader->setEchoOffset(echoOffset);
    if (headerStatus >= 0)
        reader->setHeaderStatus(9, uint8_t(headerStatus));
    reader->setFinalStatus(9, uint8_t(finalStatus));
    uint8_t request[64];
    qwvp::nfcBuildRequest(request, NFC_KIND_WRITE, 9, 150, reinterpret_cast<const uint8_t *>(password.constData()), 6);
    const QByteArray data = pattern(150);
    reader->clearLog();
    QCOMPARE(link->send_write_param_request_nfc(request, reinterpret_cast<const uint8_t *>(data.constData())), result);
    QCOMPARE(reader->sramWrites().size(), 1 + blocksSent);
}

void tst_NfcProtocol::readKeepsAnnouncedBytes()
{
    const QByteArray data = pattern(130);
    // 130 bytes need three 64-byte blocks, the last carrying only 2.
    reader->setReadData(6, data);
    uint8_t request[64];
    qwvp::nfcBuildRequest(request, NFC_KIND_READ, 6, 0, nullptr, 0);
    uint8_t output[200];
    std::memset(output, 0xAA, sizeof output);
    uint16_t length = 0;
    reader->clearLog();
    // The buffer offers 200 bytes but only the announced 130 are copied; the 70 bytes behind them
    // keep their 0xAA fill.
    QCOMPARE(link->nfc_read_request(request, output, sizeof output, length), 0);
    QCOMPARE(int(length), 130);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(output), 130), data);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(output) + 130, 70), QByteArray(70, char(0xAA)));
    // The reply header and three data blocks left the SRAM.
    const QByteArray sramRead = QByteArray::fromHex("0000ff05fbd4423af0ffc100");
    QCOMPARE(reader->frames().count(sramRead), 4);
    // A read has a single message-level pause, of 300 ms.
    QCOMPARE(protocolPauses(), QVector<int>{300});
}

void tst_NfcProtocol::readRefusals_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("length");
    // The call itself still returns 0; the refusal comes back through the length, as the password
    // or the bad-reply marker, and the zeroed buffer stays zero.
    QTest::newRow("password") << 3 << int(NFC_LENGTH_BAD_PASSWORD);
    QTest::newRow("other") << 5 << int(NFC_LENGTH_BAD_REPLY);
}

void tst_NfcProtocol::readRefusals()
{
    QFETCH(int, status);
    QFETCH(int, length);
    reader->setHeaderStatus(6, uint8_t(status));
    reader->setReadData(6, pattern(64));
    uint8_t request[64];
    qwvp::nfcBuildRequest(request, NFC_KIND_READ, 6, 0, nullptr, 0);
    uint8_t output[64] = {};
    uint16_t reported = 0;
    QCOMPARE(link->nfc_read_request(request, output, sizeof output, reported), 0);
    QCOMPARE(int(reported), length);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(output), 64), QByteArray(64, '\0'));
}

void tst_NfcProtocol::readLongerThanBufferIsRefused()
{
    reader->setReadData(6, pattern(130));
    uint8_t request[64];
    qwvp::nfcBuildRequest(request, NFC_KIND_READ, 6, 0, nullptr, 0);
    uint8_t output[96];
    std::memset(output, 0xAA, sizeof output);
    uint16_t length = 0;
    // Capacity 64 is passed although the array has 96 bytes. The 130 announced bytes exceed it, so
    // the length reports a bad reply and no byte of the array is written, not even the first 64.
    QCOMPARE(link->nfc_read_request(request, output, 64, length), 0);
    QCOMPARE(int(length), int(NFC_LENGTH_BAD_REPLY));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(output), 96), QByteArray(96, char(0xAA)));
    // The next exchange starts cleanly.
    reader->setReadData(6, pattern(20));
    QCOMPARE(link->nfc_read_request(request, output, 64, length), 0);
    QCOMPARE(int(length), 20);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(output), 20), pattern(20));
}

QTEST_GUILESS_MAIN(tst_NfcProtocol)
#include "tst_nfc_protocol.moc"
