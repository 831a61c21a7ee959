/*
 * Checks the pure byte builders of the LoRaWAN channel write against hand-made payloads, with no
 * device involved. usesWideMask and channelEnableWords pick the layout from the product name: the
 * eight exact names listed below take the wide layout and parameter index 96, the other names
 * tested (empty included) take the short one and 205. channelMaskPayload turns a request's
 * "loraChannel" map into a two-byte mask field and an 80-byte channel table, with 10 extra zero
 * bytes in the wide layout. channelEnableWords turns the cm1 to cm6 texts into a first word and
 * five more, each stored low byte first.
 */
#include <QtTest>

#include "LoraChannelEncoder.h"

using namespace LoraChannelEncoder;

// Channel mask and channel table bytes of a LoRaWAN write; expected bytes by hand.
class tst_LoraChannelEncoder : public QObject
{
    Q_OBJECT
private slots:
    void layoutByName_data();
    void layoutByName();
    void eightChannelPlan_data();
    void eightChannelPlan();
    void fixedFrequencyPlan_data();
    void fixedFrequencyPlan();
};

// Wraps the channel texts under the "loraChannel" key in a one-element list, the request shape
// both encoder functions read.
static QVariantList request(const QVariantMap &channels)
{
    QVariantMap m;
    m.insert("loraChannel", channels);
    return {m};
}

// Mask "007" enables channels 0 to 2. fre3 to fre7 are "0", which the expected payloads show as
// empty five-byte records. The key spelling "channemMask" is the one the encoder reads, since its
// value appears in the payload.
static QVariantMap threeChannels()
{
    QVariantMap c;
    c.insert("channemMask", "007");
    c.insert("fre0", "868100000");
    c.insert("fre1", "868300000");
    c.insert("fre2", "868500000");
    for (int n = 3; n < 8; ++n)
        c.insert(QString("fre%1").arg(n), "0");
    return c;
}

// Each record is the frequency in four bytes, low byte first, followed by 0x50. For example,
// 868100000 is 0x33BE27A0 and is stored as a0 27 be 33.
static const QByteArray rec0 = QByteArray::fromHex("a027be3350"); // 868.1 MHz, DR0-5
static const QByteArray rec1 = QByteArray::fromHex("e034c13350"); // 868.3 MHz
static const QByteArray rec2 = QByteArray::fromHex("2042c43350"); // 868.5 MHz
static QByteArray zeros(int n) { return QByteArray(n, '\0'); }

void tst_LoraChannelEncoder::layoutByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wide");
    for (const char *n : {"KQ23Y6", "KQ23Z9", "ZV610", "JH830", "RI731", "ZA732", "VO741", "VU742"})
        QTest::newRow(n) << QString(n) << true;
    QTest::newRow("controller") << "KQ2381" << false;
    QTest::newRow("not read yet") << "" << false;
    QTest::newRow("case matters") << "zv610" << false;
}

void tst_LoraChannelEncoder::layoutByName()
{
    QFETCH(QString, name);
    QFETCH(bool, wide);
    QCOMPARE(usesWideMask(name), wide);
    const EnableWords w = channelEnableWords({}, name);
    // An empty request still yields the parameter index, so the name alone fixes it.
    QCOMPARE(w.wordsIndex, wide ? 96 : 205);
}

void tst_LoraChannelEncoder::eightChannelPlan_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantMap>("channels");
    QTest::addColumn<QByteArray>("payload");

    // The worked example: short mask 07 00, three channels, 65 zero bytes.
    QTest::newRow("short layout") << "KQ2381" << threeChannels()
                                  << QByteArray::fromHex("0700") + rec0 + rec1 + rec2 + zeros(65);
    // The wide layout puts 10 zero bytes between the mask and the table, so the payload is 2 + 10
    // + 80 = 92 bytes instead of 82.
    QTest::newRow("wide layout") << "VO741" << threeChannels()
                                 << QByteArray::fromHex("0700") + zeros(10) + rec0 + rec1 + rec2 + zeros(65);

    // A hole at fre3 keeps record 4 at its own place.
    QVariantMap hole = threeChannels();
    // The mask text is read as hex and stored low byte first, so "00ff" becomes ff 00.
    hole.insert("channemMask", "00ff");
    for (int n = 0; n < 8; ++n)
        hole.insert(QString("fre%1").arg(n), "868100000");
    // fre3 is the only empty slot. Its record stays as five zero bytes and records 4 to 7 keep
    // their own positions: 3 records, 5 zeros, 4 records, then 40 zeros fill the 80 bytes.
    hole.insert("fre3", "0");
    QTest::newRow("empty slot") << "KQ2381" << hole
                                << QByteArray::fromHex("ff00") + rec0 + rec0 + rec0 + zeros(5) + rec0 + rec0
                                       + rec0 + rec0 + zeros(40);

    // A low frequency has fewer hexadecimal digits; it still fills four bytes of its record.
    QVariantMap low;
    low.insert("channemMask", "003");
    low.insert("fre0", "1000000"); // 0x0f4240
    low.insert("fre1", "868100000");
    QTest::newRow("short hex does not shift") << "KQ2381" << low
                                              << QByteArray::fromHex("0300") + QByteArray::fromHex("40420f0050")
                                                     + rec0 + zeros(70);

    // Texts that are no whole number mean an empty slot; an over-long mask keeps its low bytes.
    QVariantMap odd;
    // Only the low 16 bits of the mask reach the payload, low byte first: 0x00abcd12 gives 12 cd.
    // "868.1" and "-5" each leave a zero record, so fre2 still lands third.
    odd.insert("channemMask", "00abcd12");
    odd.insert("fre0", "868.1");
    odd.insert("fre1", "-5");
    odd.insert("fre2", "868500000");
    QTest::newRow("bad texts") << "KQ2381" << odd << QByteArray::fromHex("12cd") + zeros(10) + rec2 + zeros(65);

    // With no "loraChannel" key the payload is all zeros but keeps the layout's length.
    QTest::newRow("no map, short") << "" << QVariantMap() << zeros(82);
    QTest::newRow("no map, wide") << "JH830" << QVariantMap() << zeros(92);
}

void tst_LoraChannelEncoder::eightChannelPlan()
{
    QFETCH(QString, name);
    QFETCH(QVariantMap, channels);
    QFETCH(QByteArray, payload);
    // An empty map stands for a request whose map has no "loraChannel" key at all.
    const QVariantList r = channels.isEmpty() ? QVariantList{QVariantMap()} : request(channels);
    const QByteArray got = channelMaskPayload(r, name);
    QCOMPARE(got.toHex(), payload.toHex());
}

void tst_LoraChannelEncoder::fixedFrequencyPlan_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantMap>("channels");
    QTest::addColumn<QByteArray>("word1");
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<int>("index");

    QVariantMap c;
    c.insert("cm1", "ffff");
    c.insert("cm2", "00ff");
    c.insert("cm3", "0003");
    // cm4 is absent and cm6 is empty, and both come out as 0000. Each other word is stored low
    // byte first, so "8001" becomes 01 80.
    c.insert("cm5", "8001");
    c.insert("cm6", "");
    QTest::newRow("VO741") << "VO741" << c << QByteArray::fromHex("ffff")
                           << QByteArray::fromHex("ff00" "0300" "0000" "0180" "0000") << 96;
    // Both names give the same words; only the parameter index differs.
    QTest::newRow("controller") << "KQ2381" << c << QByteArray::fromHex("ffff")
                                << QByteArray::fromHex("ff00" "0300" "0000" "0180" "0000") << 205;
    // A word of more than four digits keeps its low 16 bits and leaves its neighbour alone.
    QVariantMap wide;
    wide.insert("cm2", "123456");
    wide.insert("cm3", "0001");
    QTest::newRow("long word") << "ZV610" << wide << zeros(2)
                               << QByteArray::fromHex("5634" "0100" "0000" "0000" "0000") << 96;
    // An empty channel map gives zero words, and an empty name gets the short layout's index 205.
    QTest::newRow("no map") << "" << QVariantMap() << zeros(2) << zeros(10) << 205;
}

void tst_LoraChannelEncoder::fixedFrequencyPlan()
{
    QFETCH(QString, name);
    QFETCH(QVariantMap, channels);
    QFETCH(QByteArray, word1);
    QFETCH(QByteArray, words);
    QFETCH(int, index);
    const EnableWords w = channelEnableWords(request(channels), name);
    QCOMPARE(w.word1.toHex(), word1.toHex());
    QCOMPARE(w.words2to6.toHex(), words.toHex());
    QCOMPARE(w.wordsIndex, index);
}

QTEST_GUILESS_MAIN(tst_LoraChannelEncoder)
#include "tst_lora_channel_encoder.moc"
