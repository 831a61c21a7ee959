/*
 * Runs the channel writes through the worker against a simulated device and checks the SET
 * payloads the device records. Each test starts a fresh worker in init and connects under a
 * product name. It then calls buildChannelMask or buildChannelEnableList inside fixture->run and
 * reads device->setPayloads(). Each payload starts with 0x50, a parameter index and a length. The
 * mask write is one SET at index 94. The enable list is two SETs: word 1 at index 94, then words 2
 * to 6 at 96 or 205 as the name selects.
 */
#include <QtTest>

#include "SimDeviceWorkerTest.h"
#include "wvpThread.h"

// The LoRaWAN Channel tab written to the simulated device: the SET frames on the wire.
class tst_LoraChannelWrite : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eightChannelPlan_data();
    void eightChannelPlan();
    void fixedFrequencyPlan_data();
    void fixedFrequencyPlan();
    void secondSetAfterATimeOut();
};

// Same request shape as the encoder test: the map under "loraChannel" in a one-element list.
static QVariantList channelRequest(const QVariantMap &channels)
{
    QVariantMap m;
    m.insert("loraChannel", channels);
    return {m};
}

void tst_LoraChannelWrite::init()
{
    startWorker();
}

void tst_LoraChannelWrite::cleanup()
{
    stopWorker();
}

void tst_LoraChannelWrite::eightChannelPlan_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("set");
    // Three 868 MHz records, then zeros filling the 80-byte table.
    const QByteArray records = QByteArray::fromHex("a027be3350" "e034c13350" "2042c43350") + QByteArray(65, '\0');
    // Sub-command 0x50, index 94 (0x5e), length, then the mask field and the 80 table bytes.
    QTest::newRow("short layout, 82 bytes") << "KQ2381" << QByteArray::fromHex("505e52" "0700") + records;
    // 0x5c is 92, the wide payload length: mask, 10 zero bytes, then the table.
    QTest::newRow("wide layout, 92 bytes") << "KQ23Y6"
                                           << QByteArray::fromHex("505e5c" "0700") + QByteArray(10, '\0') + records;
}

void tst_LoraChannelWrite::eightChannelPlan()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, set);
    connectAs(name);
    QVariantMap c;
    c.insert("channemMask", "007");
    c.insert("fre0", "868100000");
    c.insert("fre1", "868300000");
    c.insert("fre2", "868500000");
    // Starts at -1 so a call that never runs fails the comparison with 0.
    int result = -1;
    wvpThread *w = fixture->worker();
    fixture->run([&] { result = w->buildChannelMask(channelRequest(c)); });
    QCOMPARE(result, 0);
    const QList<QByteArray> sets = device->setPayloads();
    // Mask and table travel together in a single SET frame.
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.first().toHex(), set.toHex());
}

void tst_LoraChannelWrite::fixedFrequencyPlan_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("words");
    // cm4 and cm5 are absent and come out as zero words; cm6 "0001" ends up as 01 00.
    const QByteArray rest = QByteArray::fromHex("ff00" "0300" "0000" "0000" "0100");
    QTest::newRow("VO741") << "VO741" << QByteArray::fromHex("50600a") + rest;
    // 0xcd is 205, the short index, used for a name outside the wide list and for an empty name.
    QTest::newRow("no tag") << "KQ2381" << QByteArray::fromHex("50cd0a") + rest;
    QTest::newRow("not read yet") << "" << QByteArray::fromHex("50cd0a") + rest;
}

void tst_LoraChannelWrite::fixedFrequencyPlan()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, words);
    connectAs(name);
    QVariantMap c;
    c.insert("cm1", "ffff");
    c.insert("cm2", "00ff");
    c.insert("cm3", "0003");
    c.insert("cm6", "0001");
    bool result = false;
    wvpThread *w = fixture->worker();
    fixture->run([&] { result = w->buildChannelEnableList(channelRequest(c)); });
    QVERIFY(result);
    const QList<QByteArray> sets = device->setPayloads();
    QCOMPARE(sets.size(), 2);
    // Word 1 goes out first at index 94 with length 2, ahead of the other five words.
    QCOMPARE(sets.at(0).toHex(), QByteArray("505e02ffff"));
    QCOMPARE(sets.at(1).toHex(), words.toHex());
}

void tst_LoraChannelWrite::secondSetAfterATimeOut()
{
    connectAs("ZV610");
    SimDevice::Behaviour silent;
    silent.kind = SimDevice::Behaviour::Silent;
    // A silent behaviour is pushed onto the simulated device before the write. The call still
    // returns true and both SETs reach the wire.
    device->pushBehaviour(silent);
    bool result = false;
    wvpThread *w = fixture->worker();
    // A request map without "loraChannel" gives all-zero words. ZV610 is in the wide list, so the
    // second SET goes to index 0x60.
    fixture->run([&] { result = w->buildChannelEnableList(QVariantList{QVariantMap()}); });
    QVERIFY(result);
    const QList<QByteArray> sets = device->setPayloads();
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets.at(0).toHex(), QByteArray("505e020000"));
    QCOMPARE(sets.at(1).toHex(), QByteArray("50600a00000000000000000000"));
}

QTEST_GUILESS_MAIN(tst_LoraChannelWrite)
#include "tst_lora_channel_write.moc"
