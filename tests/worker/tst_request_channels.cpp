/*
 * Drives Modbus channel-table requests through the worker against a simulated device: reading the
 * polling settings and channel records, writing them back, and fetching one live value.
 * channelRecord builds the device's 24-byte record with the little-endian helpers. Each test then
 * compares either the worker's getMudbusChannelStatus record or the exact SET payloads the device
 * logged.
 */
#include <QtTest>

#include "AccessType.h"
#include "SimDeviceWorkerTest.h"
#include "wvpThread.h"

#include <QSignalSpy>
#include <cstring>

// Modbus channel table requests against the simulated device.
class tst_RequestChannels : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readTable();
    void readFailure();
    void writeTable_data();
    void writeTable();
    void fetch_data();
    void fetch();
};

namespace {

// Low byte first. Only the low 16 bits of v survive, so 0x10203 becomes 03 02.
QByteArray le16(int v)
{
    QByteArray out(2, '\0');
    out[0] = char(v & 0xff);
    out[1] = char((v >> 8) & 0xff);
    return out;
}

// Least significant byte first; for example 1500 (0x5dc) becomes dc 05 00 00.
QByteArray le32(uint32_t v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(uint8_t(v >> (8 * i)));
    return out;
}

// enable, slave, quantity, type, sign, dp, address, 16-byte name.
QByteArray channelRecord(int enable, int slave, int quantity, int type, int sign, int dp, int addr,
                         const QByteArray &name)
{
    // Six single bytes, the 16-bit address, then the name cut or NUL-padded to 16 bytes, 24 bytes
    // in all.
    QByteArray r;
    r += char(enable);
    r += char(slave);
    r += char(quantity);
    r += char(type);
    r += char(sign);
    r += char(dp);
    r += le16(addr);
    r += name.left(16).leftJustified(16, '\0');
    return r;
}

} // namespace

void tst_RequestChannels::init()
{
    startWorker();
    connectWorker();
}

void tst_RequestChannels::cleanup()
{
    stopWorker();
}

void tst_RequestChannels::readTable()
{
    // GET 0x30 carries the execution interval, the response time and the retry count as three
    // 16-bit values.
    device->setGetAnswer(QByteArray::fromHex("30"), le16(1000) + le16(300) + le16(3));
    // Channels 1 and 3 have enable byte 0 and are left out. The two enabled channels fill slots 0
    // and 1 of channelData, and each keeps its own channel number in "num" (2 and 4).
    device->setGetAnswer(QByteArray::fromHex("2f01"), channelRecord(0, 9, 9, 9, 9, 9, 9, "off"));
    device->setGetAnswer(QByteArray::fromHex("2f02"), channelRecord(1, 7, 2, 5, 1, 1, 0x1234, "Flow"));
    device->setGetAnswer(QByteArray::fromHex("2f03"), channelRecord(0, 1, 1, 1, 1, 1, 1, "off"));
    device->setGetAnswer(QByteArray::fromHex("2f04"), channelRecord(1, 3, 1, 0, 0, 0, 40001, "Level"));
    wvpThread *w = fixture->worker();
    QSignalSpy records(w, &wvpThread::getMudbusChannelStatus);
    QCOMPARE(request(ACCESS_READ_MODBUS_CHANNELS, {{"channelMudbusNum", 4}, {"closeWaitPage", true}}),
             QStringList{"waiting 0"});
    QCOMPARE(records.count(), 1);
    GET_CHANNEL_MUDBUS expected;
    expected.executionInterval = 1000;
    expected.maxRespTime = 300;
    expected.maxRetryTime = 3;
    expected.channelData = {
        QVariantMap{{"name0", "Flow"}, {"slaveid0", 7}, {"addr0", 0x1234}, {"quantity0", 2}, {"type0", 5},
                    {"sign0", 1}, {"dp0", 1}, {"value0", QString()}, {"num", 2}},
        QVariantMap{{"name1", "Level"}, {"slaveid1", 3}, {"addr1", 40001}, {"quantity1", 1}, {"type1", 0},
                    {"sign1", 0}, {"dp1", 0}, {"value1", QString()}, {"num", 4}}};
    const GET_CHANNEL_MUDBUS got = records.at(0).at(0).value<GET_CHANNEL_MUDBUS>();
    // The channel maps are compared on their own first, so a failure shows which map differs
    // before the whole-record check.
    QCOMPARE(got.channelData, expected.channelData);
    QVERIFY(got == expected);
}

void tst_RequestChannels::readFailure()
{
    // Channel 1 answers but channel 2 does not. The request reports error 10 and emits no record
    // at all, not even channel 1's.
    device->setGetAnswer(QByteArray::fromHex("2f01"), channelRecord(1, 1, 1, 1, 1, 1, 1, "one"));
    // Channel 2 has no answer.
    wvpThread *w = fixture->worker();
    QSignalSpy records(w, &wvpThread::getMudbusChannelStatus);
    QCOMPARE(request(ACCESS_READ_MODBUS_CHANNELS, {{"channelMudbusNum", 3}, {"closeWaitPage", true}}),
             QStringList{"error -1 10 Read Channel"});
    QCOMPARE(records.count(), 0);
}

void tst_RequestChannels::writeTable_data()
{
    QTest::addColumn<QVariantList>("channels");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<QByteArray>>("channelSets");
    const QByteArray name20 = "ABCDEFGHIJKLMNOPQRST";
    // The 20-character name goes out as its first 15 characters followed by a NUL in the 16th
    // byte.
    const QByteArray written = channelRecord(1, 7, 2, 5, 1, 1, 0x1234, "ABCDEFGHIJKLMNO");
    // Each channel without a map repeats the mapped channel's fields, with only the enable byte
    // cleared.
    QByteArray disabled = written;
    disabled[0] = 0;
    // The mapped channel is sent first (2f02); the others follow in ascending order.
    QTest::newRow("one map for channel 2 of 3")
        << QVariantList{QVariantMap{{"name0", QString::fromLatin1(name20)}, {"slaveid0", 7}, {"addr0", 0x1234},
                                    {"quantity0", 2}, {"type0", 5}, {"sign0", 1}, {"dp0", 1}, {"num", 2}}}
        << 3
        << QList<QByteArray>{QByteArray::fromHex("2f02") + written, QByteArray::fromHex("2f01") + disabled,
                             QByteArray::fromHex("2f03") + disabled};
    // With no maps, every channel is sent as 24 zero bytes.
    QTest::newRow("no maps") << QVariantList() << 2
                             << QList<QByteArray>{QByteArray::fromHex("2f01") + QByteArray(24, '\0'),
                                                  QByteArray::fromHex("2f02") + QByteArray(24, '\0')};
}

void tst_RequestChannels::writeTable()
{
    QFETCH(QVariantList, channels);
    QFETCH(int, n);
    QFETCH(QList<QByteArray>, channelSets);
    QCOMPARE(request(ACCESS_WRITE_MODBUS_CHANNELS, {{"executionInterval", 0x10203}, {"maxRespTime", 500},
                                                    {"maxRetryTime", 2}, {"channelMudbusNum", n},
                                                    {"channelData", channels}}),
             QStringList{"waiting 0"});
    const QList<QByteArray> sets = device->setPayloads();
    // The polling settings first, 16 bits each.
    QCOMPARE(sets.value(0), QByteArray::fromHex("300302f4010200"));
    QCOMPARE(sets.mid(1), channelSets);
}

void tst_RequestChannels::fetch_data()
{
    QTest::addColumn<int>("readType");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("fetchOk");
    float f = 12.345f;
    uint32_t word;
    // The float's bit pattern is sent as the 32-bit value word.
    std::memcpy(&word, &f, 4);
    // An answer holds sign, type, decimal places and value count, then one 32-bit word per value.
    // In these rows fetchOk is 4 plus 4 per value read: 8 for one value, 12 for two.
    QTest::newRow("signed float, 1 dp") << 2 << QByteArray::fromHex("01050101") + le32(word) << "1.235" << 8;
    // 1500 and 7 with 2 decimal places become 15 and 0.07, joined by a comma.
    QTest::newRow("unsigned, 2 values, 2 dp")
        << 2 << QByteArray::fromHex("00000202") + le32(1500) + le32(7) << "15,0.07" << 12;
    // Type 2, signed, with the word 0xffff reads as -1.
    QTest::newRow("signed 16-bit") << 2 << QByteArray::fromHex("01020001") + le32(0xffff) << "-1" << 8;
    // The count says 3, the answer holds 1: only what is there is read.
    QTest::newRow("short answer") << 2 << QByteArray::fromHex("00000003") + le32(42) << "42" << 8;
    // With no answer the worker still emits one record, with an empty value and fetchOk 0.
    QTest::newRow("no answer") << 2 << QByteArray() << "" << 0;
    // readType 1 sends no GET and emits a record with index 0 and no value.
    QTest::newRow("not a value fetch") << 1 << QByteArray::fromHex("00000001") + le32(1) << "" << 0;
}

void tst_RequestChannels::fetch()
{
    QFETCH(int, readType);
    QFETCH(QByteArray, answer);
    QFETCH(QString, value);
    QFETCH(int, fetchOk);
    // Without an answer, no GET 5703 reply is set on the device at all.
    if (!answer.isEmpty())
        device->setGetAnswer(QByteArray::fromHex("5703"), answer);
    wvpThread *w = fixture->worker();
    QSignalSpy records(w, &wvpThread::getMudbusChannelStatus);
    // A fetch adds no waiting or error entry in any row.
    QCOMPARE(request(ACCESS_FETCH_MODBUS_CHANNEL, {{"readType", readType}, {"name", 0x103}, {"index", 4}}),
             QStringList());
    QCOMPARE(records.count(), 1);
    const GET_CHANNEL_MUDBUS got = records.at(0).at(0).value<GET_CHANNEL_MUDBUS>();
    // Every fetch record carries the marker 9999.
    QCOMPARE(got.replyMarker, 9999);
    QCOMPARE(got.readType, readType);
    QCOMPARE(got.value, value);
    QCOMPARE(got.fetchOk, fetchOk);
    QCOMPARE(got.index, readType == 2 ? 4 : 0);
    if (fetchOk) {
        QCOMPARE(got.sign, QString::number(uint8_t(answer[0])));
        QCOMPARE(got.type, QString::number(uint8_t(answer[1])));
        QCOMPARE(got.decimalPlace, QString::number(uint8_t(answer[2])));
        QCOMPARE(got.quantity, QString::number(uint8_t(answer[3])));
    }
    // Login, and the GET only for a value fetch.
    QCOMPARE(device->frameCount(), readType == 2 ? 2 : 1);
}

QTEST_GUILESS_MAIN(tst_RequestChannels)
#include "tst_request_channels.moc"
