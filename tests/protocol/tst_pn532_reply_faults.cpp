#include <QtTest>

#include "SimReaderFixture.h"

#include <cstring>

// Replies of the reader that are garbled, or that answer another command, must never count
// as the answer to the command just sent.
class tst_Pn532ReplyFaults : public QObject, private SimReaderFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void garbledActivationFails_data();
    void garbledActivationFails();
    void brokenSramReadIsNoBlock();
};

using R = SimNfcReader::Reply;

void tst_Pn532ReplyFaults::init()
{
    QVERIFY(openReaderLink());
}

void tst_Pn532ReplyFaults::cleanup()
{
    closeReaderLink();
}

void tst_Pn532ReplyFaults::garbledActivationFails_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::newRow("plain") << int(R::Normal) << 0;
    QTest::newRow("bad checksum") << int(R::BadChecksum) << 1;
    QTest::newRow("silent") << int(R::Silent) << 1;
}

// The reader was activated by an earlier operation and never released (its release went
// unanswered); the next activation stands or falls by its own reply.
void tst_Pn532ReplyFaults::garbledActivationFails()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    QCOMPARE(link->pn532_init(), 0);
    reader->pushReply(R{R::Silent});
    QCOMPARE(link->pn532_deinit(), 1);
    R shaped;
    shaped.kind = R::Kind(kind);
    reader->pushReply(shaped);
    QCOMPARE(link->pn532_init(), result);
}

void tst_Pn532ReplyFaults::brokenSramReadIsNoBlock()
{
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);

    // A status poll answered with 64 bytes instead of the status page: the reply parses as
    // an SRAM block, but no read asked for it. Written by hand:
    // 00 00 FF 43 BD, D5 43 00, 64 x 0x5A, DCS, 00 (DCS = -(D5 + 43 + 64 * 5A) = 68).
    QByteArray stray = QByteArray::fromHex("0000ff43bdd54300");
    stray += QByteArray(64, char(0x5A));
    stray += QByteArray::fromHex("6800");
    link->pn532_parse_frame(reinterpret_cast<const uint8_t *>(stray.constData()), uint16_t(stray.size()));

    // The sensor puts its reply header (no data follows) into the SRAM; the reader's answer
    // to the SRAM read is broken (bad DCS), which takes that one block out of the mailbox.
    uint8_t request[NFC_BLOCK_SIZE];
    qwvp::nfcBuildRequest(request, NFC_KIND_READ, 6, 0, nullptr, 0);
    reader->setReadData(6, QByteArray());
    QCOMPARE(link->pn532_send_data(request, sizeof request), 0);
    reader->pushReply(R{});                  // status poll: data ready
    reader->pushReply(R{R::BadChecksum});    // SRAM read
    uint8_t dest[NFC_BLOCK_SIZE];
    std::memset(dest, 0, sizeof dest);
    const int result = link->pn532_recv_data(dest, sizeof dest);
    QVERIFY2(QByteArray(reinterpret_cast<char *>(dest), 64) != QByteArray(64, char(0x5A)),
             "the stray block was delivered as the SRAM contents");
    QCOMPARE(result, 1);
}

QTEST_GUILESS_MAIN(tst_Pn532ReplyFaults)
#include "tst_pn532_reply_faults.moc"
