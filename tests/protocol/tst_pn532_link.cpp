#include <QtTest>
#include <QSerialPort>

#include "SimReaderFixture.h"

#include <cstring>

// The PN532 reader link against the simulated reader and tag over a pty.
class tst_Pn532Link : public QObject, private SimReaderFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void simulatorChecksumsMatchReference();
    void activationFollowsReplies_data();
    void activationFollowsReplies();
    void noReaderFailsActivation();
    void noTagFailsDetectionAndReleases();
    void staleReplyIsFlushed();
    void blockWritePadsAndWaitsForTheTag();
    void refusedBlockWriteFails();
    void tagNeverReadyGivesUp();
    void blockReadCopiesOnlyTheLength();
};

using R = SimNfcReader::Reply;

static QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

void tst_Pn532Link::init()
{
    QVERIFY(openReaderLink());
}

void tst_Pn532Link::cleanup()
{
    closeReaderLink();
}

void tst_Pn532Link::simulatorChecksumsMatchReference()
{
    // Written by hand from the frame rules: LEN + LCS = 0, TFI + data + DCS = 0.
    QCOMPARE(SimNfcReader::responseFrame(hex("4b00")), hex("0000ff03fdd54b00e000"));
    QCOMPARE(SimNfcReader::responseFrame(hex("15")), hex("0000ff02fed5151600"));
    QVERIFY(SimNfcReader::hostFrameValid(hex("0000ff04fcd44a0100e100")));
    QVERIFY(!SimNfcReader::hostFrameValid(hex("0000ff04fcd44a0100e200")));
    QVERIFY(!SimNfcReader::hostFrameValid(hex("0000ff04fdd44a0100e100")));

    // The link's fixed sequences, as the reader received them.
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);
    uint8_t block[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QCOMPARE(link->pn532_send_data(block, sizeof block), 0);
    QCOMPARE(link->pn532_deinit(), 0);
    const QList<QByteArray> frames = reader->frames();
    QVERIFY(reader->allChecksumsValid());
    QCOMPARE(frames.value(0), hex("55550000000000000000000000000000ff03fdd4140117" "00"));
    QCOMPARE(frames.value(1), hex("0000ff04fcd44a0100e100"));
    QCOMPARE(frames.value(2), hex("0000ff05fbd4423aededd600"));
    // DCS over D4 42 A6 F0 FF and the data 1..10: 0x3AB + 55 = 0x3E2, so 0x1E.
    QCOMPARE(frames.value(3), hex("0000ff45bbd442a6f0ff0102030405060708090a") + QByteArray(54, '\0') + hex("1e00"));
    QCOMPARE(frames.last(), hex("0000ff03fdd45200da00"));
}

void tst_Pn532Link::activationFollowsReplies_data()
{
    QTest::addColumn<int>("step"); // the command whose reply is shaped: 0 init, 1 list, 2 release
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QList<int>>("results");
    QTest::newRow("plain") << 0 << int(R::Normal) << 1 << QList<int>{0, 0, 0};
    QTest::newRow("init split in two") << 0 << int(R::Split) << 2 << QList<int>{0, 0, 0};
    QTest::newRow("init split in five") << 0 << int(R::Split) << 5 << QList<int>{0, 0, 0};
    QTest::newRow("init without ACK") << 0 << int(R::NoAck) << 1 << QList<int>{0, 0, 0};
    QTest::newRow("init silent") << 0 << int(R::Silent) << 1 << QList<int>{1, 0, 0};
    QTest::newRow("init bad checksum") << 0 << int(R::BadChecksum) << 1 << QList<int>{1, 0, 0};
    QTest::newRow("list split in two") << 1 << int(R::Split) << 2 << QList<int>{0, 0, 0};
    QTest::newRow("list without ACK") << 1 << int(R::NoAck) << 1 << QList<int>{0, 0, 0};
    // The list failure releases the reader itself; the second release finds it inactive.
    QTest::newRow("list silent") << 1 << int(R::Silent) << 1 << QList<int>{0, 1, 0};
    QTest::newRow("list bad checksum") << 1 << int(R::BadChecksum) << 1 << QList<int>{0, 1, 0};
    QTest::newRow("release split in two") << 2 << int(R::Split) << 2 << QList<int>{0, 0, 0};
    QTest::newRow("release without ACK") << 2 << int(R::NoAck) << 1 << QList<int>{0, 0, 0};
    QTest::newRow("release silent") << 2 << int(R::Silent) << 1 << QList<int>{0, 0, 1};
    QTest::newRow("release bad checksum") << 2 << int(R::BadChecksum) << 1 << QList<int>{0, 0, 1};
}

void tst_Pn532Link::activationFollowsReplies()
{
    QFETCH(int, step);
    QFETCH(int, kind);
    QFETCH(int, pieces);
    QFETCH(QList<int>, results);
    R shaped;
    shaped.kind = R::Kind(kind);
    shaped.pieces = pieces;
    for (int i = 0; i < 3; ++i) {
        if (i == step)
            reader->pushReply(shaped);
        // Only the first command of the step is shaped; push nothing for the others.
        const int result = i == 0 ? link->pn532_init() : i == 1 ? link->pn532_list_target() : link->pn532_deinit();
        QCOMPARE(result, results.at(i));
    }
    QCOMPARE(link->nfcReaderActive, results.at(2) != 0);
}

void tst_Pn532Link::noReaderFailsActivation()
{
    reader->setReaderPresent(false);
    QCOMPARE(link->pn532_init(), 1);
    QVERIFY(!link->nfcReaderActive);
    QCOMPARE(reader->events(), QStringList{"reader 14"});
}

void tst_Pn532Link::noTagFailsDetectionAndReleases()
{
    reader->setTagPresent(false);
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 1);
    QVERIFY(!link->nfcTagPresent);
    QCOMPARE(reader->events(), (QStringList{"reader 14", "reader 4a", "reader 52"}));
    QVERIFY(!link->nfcReaderActive);
}

void tst_Pn532Link::staleReplyIsFlushed()
{
    // The SAMConfiguration reply comes twice; the copy must not pass for the next reply.
    R twice;
    twice.kind = R::Twice;
    twice.gapMs = 20;
    reader->pushReply(twice);
    QCOMPARE(link->pn532_init(), 0);
    // The copy has reached the program before the next command goes out.
    QTRY_VERIFY(link->port()->bytesAvailable() > 0);
    QCOMPARE(link->pn532_list_target(), 0);
    QVERIFY(link->nfcTagPresent);
}

void tst_Pn532Link::blockWritePadsAndWaitsForTheTag()
{
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);
    reader->setBusyPolls(3);
    const QByteArray first = QByteArray("0123456789");
    QCOMPARE(link->pn532_send_data(reinterpret_cast<const uint8_t *>(first.constData()), 10), 0);
    // The second block must wait until the tag shows the SRAM writable again.
    QByteArray second(80, 'x');
    QCOMPARE(link->pn532_send_data(reinterpret_cast<const uint8_t *>(second.constData()), 80), 0);
    const QList<QByteArray> writes = reader->sramWrites();
    QCOMPARE(writes.size(), 2);
    QCOMPARE(writes.at(0), first + QByteArray(54, '\0'));
    QCOMPARE(writes.at(1), QByteArray(64, 'x'));
    QVERIFY(reader->allChecksumsValid());
    QCOMPARE(link->pn532_send_data(nullptr, 10), 1);
}

void tst_Pn532Link::refusedBlockWriteFails()
{
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);
    reader->refuseSramWrites(1);
    uint8_t block[64] = {};
    QCOMPARE(link->pn532_send_data(block, sizeof block), 1);
    QCOMPARE(link->pn532_send_data(block, sizeof block), 0);
    QCOMPARE(reader->sramWrites().size(), 1);
}

void tst_Pn532Link::tagNeverReadyGivesUp()
{
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);
    uint8_t block[64] = {};
    reader->setBusyPolls(1000);
    QCOMPARE(link->pn532_send_data(block, sizeof block), 0); // the write itself starts the busy time
    QCOMPARE(link->pn532_send_data(block, sizeof block), 1);
    uint8_t dest[64];
    QCOMPARE(link->pn532_recv_data(dest, sizeof dest), 1); // no data from the sensor
    QCOMPARE(link->pn532_recv_data(nullptr, 16), 1);
}

void tst_Pn532Link::blockReadCopiesOnlyTheLength()
{
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);
    // A read request header makes the sensor put its reply header into the SRAM.
    uint8_t request[64];
    qwvp::nfcBuildRequest(request, NFC_KIND_READ, 6, 0, nullptr, 0);
    reader->setReadData(6, QByteArray(10, 'd'));
    QCOMPARE(link->pn532_send_data(request, sizeof request), 0);
    uint8_t dest[64];
    std::memset(dest, 0xAA, sizeof dest);
    QCOMPARE(link->pn532_recv_data(dest, 16), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest), 16), SimNfcReader::replyHeader(0, 10).left(16));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest) + 16, 48), QByteArray(48, char(0xAA)));
}

QTEST_GUILESS_MAIN(tst_Pn532Link)
#include "tst_pn532_link.moc"
