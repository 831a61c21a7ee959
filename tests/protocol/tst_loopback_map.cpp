/*
 * Drives the loopback device's sub-command handlers through the link's frame-level GET, SET and
 * login calls, using a device image copied from a per-test fixture. Each data row patches the
 * fixture, attach copies it into deviceImage and hands that buffer to the link, and the test then
 * checks the answer or the whole buffer. GET rows also require the buffer to stay unchanged. SET
 * rows apply their expected changes to a copy of the fixture and compare every byte, so a stray
 * write shows up as a hex difference. init rebuilds the link and the fixture before each row, so
 * patches never carry over between rows.
 */
#include <QtTest>

#include "NfcImageFixture.h"
#include "TempAppDir.h"
#include "qwvp.h"

#include <cstring>

// The loopback device's sub-command map against a hand-built NFC image: GET answers, SET
// effects (and that nothing else changes), and SET-then-GET round trips, all through the
// frame layer in loopback mode.
class tst_LoopbackMap : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void getCases_data();
    void getCases();
    void setCases_data();
    void setCases();
    void roundTrip_data();
    void roundTrip();
    void nothingServedBeforeAnImage();
    void newImageForgetsLogin();

private:
    void attach(const QString &productName, const QString &partNumber);
    QByteArray get(const QByteArray &request);
    QByteArray buffer() const;

    QScopedPointer<TempAppDir> appDir;
    QScopedPointer<qwvp> link;
    // Holds the starting bytes for each row. attach copies them out instead of sharing them, so
    // the fixture still holds the unmodified image when setCases builds its expectation from it.
    NfcImageFixture fixture;
    // The buffer the link serves from and writes into. cleanup destroys the link before this
    // member goes away with the test object.
    NFC_DEVICE_IMAGE deviceImage;
};

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Consecutive byte values from first on.
QByteArray seq(int first, int count)
{
    // char() keeps the low 8 bits, so runs above 0x7f still come out as expected; for example,
    // seq(0x80, 65) gives bytes 0x80 through 0xc0.
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(first + i));
    return out;
}

// The 65 value bytes of a serial-port block, by the layout table.
QByteArray uartValue(const NfcImageFixture &f, int block)
{
    // The pieces add up to 10 + 1 + 10 + 32 + 4 + 2 + 4 + 2 = 65 bytes, and they come out of image
    // order: the 32 bytes at block + 168 come fourth. For block 228 this reads 228-237, 240,
    // 244-253, 396-427, 254-257, 264-265, 259-262 and 266-267.
    return f.imageBytes(block + 0, 10) + f.imageBytes(block + 12, 1) + f.imageBytes(block + 16, 10)
        + f.imageBytes(block + 168, 32) + f.imageBytes(block + 26, 4) + f.imageBytes(block + 36, 2)
        + f.imageBytes(block + 31, 4) + f.imageBytes(block + 38, 2);
}

} // namespace

void tst_LoopbackMap::init()
{
    // A fresh fixture is needed for each row because apply mutates it.
    appDir.reset(new TempAppDir);
    link.reset(new qwvp);
    link->setMode(WVP_MODE_LOOPBACK);
    fixture = NfcImageFixture();
}

void tst_LoopbackMap::cleanup()
{
    // Teardown runs in the reverse order of init, so the link goes before its app directory.
    link.reset();
    appDir.reset();
}

// The NFC read's order: default layout, head, then the layout of the product's name.
void tst_LoopbackMap::attach(const QString &productName, const QString &partNumber)
{
    // Writes made through the link land only in deviceImage; the fixture keeps the bytes the row
    // started from.
    std::memcpy(deviceImage.bytes, fixture.bytes.constData(), sizeof deviceImage.bytes);
    link->nfcAttachImageBuffer(&deviceImage);
    // These fields are set directly so that handlers branching on them see the row's values; the
    // OEM-code rows, for example, differ only by the part number "V38VH".
    link->productNameRaw = productName;
    link->partNumber = partNumber;
    // An empty name skips the product mapping and leaves the default layout; rows such as "part
    // number, default layout" depend on the name given here.
    if (!productName.isEmpty())
        link->nfc_map_device_image(deviceImage.image(), productName);
}

QByteArray tst_LoopbackMap::get(const QByteArray &request)
{
    uint8_t dest[WVP_PAYLOAD_MAX] = {};
    // A nonzero return, or a missing answer of type 0x84, becomes a marker string that no expected
    // answer equals. QTEST then shows which stage failed, instead of an empty mismatch.
    if (link->wvpGet(dest, sizeof dest, reinterpret_cast<const uint8_t *>(request.constData()),
                     uint16_t(request.size())) != 0)
        return "GET failed";
    if (!link->answerReady || link->answerType != 0x84)
        return "no answer";
    // Only answerLength bytes of dest belong to the answer, so an empty answer gives an empty
    // array; the "nothing" rows expect exactly that.
    return QByteArray(reinterpret_cast<char *>(dest), link->answerLength);
}

QByteArray tst_LoopbackMap::buffer() const
{
    // Covers the whole device buffer, so the comparisons catch a write anywhere in it, not only in
    // the mapped image.
    return QByteArray(reinterpret_cast<const char *>(deviceImage.bytes), sizeof deviceImage.bytes);
}

void tst_LoopbackMap::getCases_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("partNumber");
    // Keys are offsets and values are the bytes written there before attaching; keys such as "L32"
    // go with the rows about the live bytes.
    QTest::addColumn<QVariantMap>("patches");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    using F = NfcImageFixture;
    const NfcImageFixture f;

    QTest::newRow("product name, 4 characters") << "" << "" << QVariantMap() << hex("71") << QByteArray("ZV61");
    // With "0000" at offset 0, the product name answer switches from the 4-character name to the 8
    // bytes at 46.
    QTest::newRow("product name 0000: the long name")
        << "" << "" << QVariantMap{{"0", "0000"}, {"46", "KQ23Z9AB"}} << hex("71") << QByteArray("KQ23Z9AB");
    // With byte 55 set to 01, the four 8-byte pieces at 77, 86, 95 and 104 are joined by hyphens.
    QTest::newRow("part number, long layout")
        << "KQ23Z9" << ""
        << QVariantMap{{"55", hex("01")}, {"77", "AAAAAAAA"}, {"86", "BBBBBBBB"}, {"95", "CCCCCCCC"}, {"104", "DDDDDDDD"}}
        << hex("75") << QByteArray("AAAAAAAA-BBBBBBBB-CCCCCCCC-DDDDDDDD");
    // The ZV layout takes pieces from 92, 101, 119 and 72, and "M" follows the last piece.
    QTest::newRow("part number, ZV layout")
        << "ZV610" << "" << QVariantMap{{"92", "ZV610"}, {"101", "EU868"}, {"119", "X1"}, {"72", "868"}}
        << hex("75") << QByteArray("ZV610-EU868-X1-868M");
    // An empty first piece still leaves its hyphen, so the answer starts with "-".
    QTest::newRow("part number, KQ7 layout without a first piece")
        << "KQ731" << "" << QVariantMap{{"101", "EU868"}} << hex("75") << QByteArray("-EU868");
    QTest::newRow("part number, default layout")
        << "JH830" << "" << QVariantMap{{"69", "EU"}, {"72", "868"}, {"64", "RS485"}, {"77", "A1"}, {"87", "C3"}}
        << hex("75") << QByteArray("EU868M-RS485-A1-C3");
    // The answer is cut at 25 characters: "ABC12345M" is 9, "-DEFGH" brings it to 15, "-IJKLM" to
    // 21, and "-NOP" to 25.
    QTest::newRow("part number, default layout capped at 25, pieces bounded")
        << "JH830" << ""
        << QVariantMap{{"69", "ABC"}, {"72", "12345"}, {"64", "DEFGH"}, {"77", "IJKLM"}, {"82", "NOPQR"}, {"87", "STUVW"}}
        << hex("75") << QByteArray("ABC12345M-DEFGH-IJKLM-NOP");
    QTest::newRow("second part number, long layout")
        << "" << ""
        << QVariantMap{{"55", hex("01")}, {"113", "P1"}, {"131", F::padded("P3", 9)}, {"140", hex("00")}}
        << hex("77") << QByteArray("P1-P3");
    QTest::newRow("second part number, short layout")
        << "" << "" << QVariantMap{{"110", "Q2"}, {"119", "Q3"}} << hex("77") << QByteArray("-Q2-Q3");
    // With the part number "V38VH" the OEM code comes from the bytes at 72; with any other part
    // number, as in the next row, it comes from those at 87.
    QTest::newRow("OEM code of a V38VH part") << "" << "V38VH" << QVariantMap{{"72", "OEMA"}, {"87", "OEMB"}}
                                              << hex("78") << QByteArray("OEMA");
    QTest::newRow("OEM code of other parts") << "" << "X1" << QVariantMap{{"72", "OEMA"}, {"87", "OEMB"}}
                                             << hex("78") << QByteArray("OEMB");
    // 0x13 is 19, answered without any patch.
    QTest::newRow("config version always 19") << "" << "" << QVariantMap() << hex("70") << hex("13");
    QTest::newRow("UART port 1") << "" << "" << QVariantMap() << hex("0301") << uartValue(f, 228);
    // Ports 1 and 2 both read the block at 228, port 0 reads the one at 158, and port 3 gets an
    // empty answer.
    QTest::newRow("UART port 2 answers port 1's block") << "" << "" << QVariantMap() << hex("0302") << uartValue(f, 228);
    QTest::newRow("UART port 0") << "" << "" << QVariantMap() << hex("0300") << uartValue(f, 158);
    QTest::newRow("UART port 3: nothing") << "" << "" << QVariantMap() << hex("0303") << QByteArray();
    // Channel n lies at 522 + 24n, with 8 fixed bytes and then a 16-byte name: channel 3 is at 594
    // and channel 16 at 906. The answer stops where the name ends, so "Pump1" gives 8 + 5 = 13
    // bytes.
    QTest::newRow("channel with a 5-character name: 13 bytes")
        << "" << "" << QVariantMap{{"594", seq(1, 8) + F::padded("Pump1", 16)}} << hex("2f03")
        << seq(1, 8) + "Pump1";
    QTest::newRow("channel 16, full 16-character name")
        << "" << "" << QVariantMap{{"906", seq(9, 8) + "ABCDEFGHIJKLMNOP"}} << hex("2f10")
        << seq(9, 8) + "ABCDEFGHIJKLMNOP";
    // Only channels 1 to 16 are answered.
    QTest::newRow("channel 0: nothing") << "" << "" << QVariantMap() << hex("2f00") << QByteArray();
    QTest::newRow("channel 17: nothing") << "" << "" << QVariantMap() << hex("2f11") << QByteArray();
    // The layout of the sensor answer depends on the part number or product name: a CO2 part gives
    // the stored order, JH830 and Y6 parts swap the last two values, and the rest give four 32-bit
    // values.
    QTest::newRow("sensor data, CO2 part: seven 16-bit values in order")
        << "" << "CO2-1" << QVariantMap() << hex("51") << hex("0101020203030404050506060707");
    QTest::newRow("sensor data, JH830: last two exchanged")
        << "JH830" << "" << QVariantMap() << hex("51") << hex("0101020203030404050507070606");
    QTest::newRow("sensor data, Y6 part: last two exchanged")
        << "" << "KQ23Y6" << QVariantMap() << hex("51") << hex("0101020203030404050507070606");
    QTest::newRow("sensor data, others: four u32")
        << "" << "" << QVariantMap() << hex("51") << hex("01011111020211110303111104041111");
    QTest::newRow("run status: live 0-31") << "" << "" << QVariantMap() << hex("2103")
                                           << NfcImageFixture().bytes.left(32);
    QTest::newRow("device time: live 32-35") << "" << "" << QVariantMap{{"L32", hex("78563412")}} << hex("0b")
                                             << hex("78563412");
    QTest::newRow("power state: live 2") << "" << "" << QVariantMap{{"L2", hex("01")}} << hex("59") << hex("01");
    // The stored level 2 is passed through; any other value, such as 5 in the next row, reads back
    // as 1.
    QTest::newRow("signal level 2") << "" << "" << QVariantMap{{"1000", hex("02")}} << hex("0d") << hex("02");
    QTest::newRow("signal level otherwise 1") << "" << "" << QVariantMap{{"1000", hex("05")}} << hex("0d") << hex("01");
    // The 7 bytes gather 454, then 456-458, then 461-463.
    QTest::newRow("abnormal settings: seven scattered bytes")
        << "" << "" << QVariantMap{{"454", hex("a1")}, {"456", hex("a2a3a4")}, {"461", hex("a5a6a7")}} << hex("64")
        << hex("a1a2a3a4a5a6a7");
    // For the request 50 0a 03, offset 0x0a = 10 and length 3 from L = 768 give 778-780. On a Z9,
    // L is 1024, so 50 0a 02 reads 1034-1035.
    QTest::newRow("LoRa parameter at L = 768")
        << "" << "" << QVariantMap{{"778", hex("c0c1c2")}} << hex("500a03") << hex("c0c1c2");
    QTest::newRow("LoRa parameter at L = 1024 on a Z9")
        << "KQ23Z9" << "" << QVariantMap{{"1034", hex("d0d1")}} << hex("500a02") << hex("d0d1");
    // Offset 0xfa = 250 from 768 is 1018, and length 0x10 = 16 would run to 1034, past the end at
    // 1024.
    QTest::newRow("LoRa parameter past the section: nothing")
        << "" << "" << QVariantMap() << hex("50fa10") << QByteArray();
    // The cellular answer is the 233 bytes from 768, the same start as the LoRa section on this
    // layout.
    QTest::newRow("cellular status: 233 bytes") << "" << "" << QVariantMap() << hex("79") << f.imageBytes(768, 233);
    QTest::newRow("unserved GET answers nothing") << "" << "" << QVariantMap() << hex("99") << QByteArray();
    // 0x11 is accepted by SET, as the password rows below show, yet GET always answers it empty.
    QTest::newRow("password is never served") << "" << "" << QVariantMap() << hex("11") << QByteArray();
    QTest::newRow("empty GET answers nothing") << "" << "" << QVariantMap() << QByteArray() << QByteArray();
}

void tst_LoopbackMap::getCases()
{
    QFETCH(QString, productName);
    QFETCH(QString, partNumber);
    QFETCH(QVariantMap, patches);
    QFETCH(QByteArray, request);
    fixture.apply(patches);
    attach(productName, partNumber);
    const QByteArray before = buffer();
    // QTEST compares with the row's answer column, and the marker strings from get make failures
    // readable.
    QTEST(get(request), "answer");
    // A GET must leave every byte of the buffer as it was.
    QCOMPARE(buffer(), before);
}

void tst_LoopbackMap::setCases_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QByteArray>("request");
    // 0 means the device accepted the request and 1 means it refused it; the value is read from
    // answerStatus, not from wvpSet's return.
    QTest::addColumn<int>("status");
    QTest::addColumn<QVariantMap>("changes");
    using F = NfcImageFixture;

    // The interval is little-endian: 3b00 is 59 and is refused, while 3c00 is 60 and is stored
    // unchanged at 448.
    QTest::newRow("collect interval 59 refused") << "" << hex("293b00") << 1 << QVariantMap();
    QTest::newRow("collect interval 60 stored") << "" << hex("293c00") << 0 << QVariantMap{{"448", hex("3c00")}};
    // The region byte lives at L + 205, which is 768 + 205 = 973 here and 1024 + 205 = 1229 on a
    // Z9. The text's first two characters go to 69 and the next three to 72.
    QTest::newRow("part number EU868: region 4 at L + 205")
        << "" << QByteArray("\x75" "EU868", 6) << 0
        << QVariantMap{{"973", hex("04")}, {"69", "EU"}, {"72", "868"}};
    QTest::newRow("part number EU868 on a Z9: L = 1024")
        << "KQ23Z9" << QByteArray("\x75" "EU868", 6) << 0
        << QVariantMap{{"1229", hex("04")}, {"69", "EU"}, {"72", "868"}};
    // Only the first five characters are stored ("US" at 69 and "915" at 72), and the region index
    // comes out as 7.
    QTest::newRow("part number US915_HYBRID matches US915 first")
        << "" << QByteArray("\x75" "US915_HYBRID", 13) << 0
        << QVariantMap{{"973", hex("07")}, {"69", "US"}, {"72", "915"}};
    QTest::newRow("part number without a region") << "" << QByteArray("\x75" "AB123", 6) << 0
                                                 << QVariantMap{{"69", "AB"}, {"72", "123"}};
    // This 3-character part number is refused, while the 5-character ones above are stored.
    QTest::newRow("part number too short refused") << "" << QByteArray("\x75" "EU8", 4) << 1 << QVariantMap();
    QTest::newRow("unserved SET refused") << "" << hex("9901") << 1 << QVariantMap();
    QTest::newRow("empty SET refused") << "" << QByteArray() << 1 << QVariantMap();
    // In 5c 2c01 0000, only 2c01 (300) is written at 460; the trailing two bytes never reach the
    // image.
    QTest::newRow("response time keeps the abnormal bytes")
        << "" << hex("5c2c010000") << 0 << QVariantMap{{"460", hex("2c01")}};
    // Five data bytes fill 454 and 456-458. A sixth byte alone cannot complete 461-463, so those
    // bytes stay; with seven bytes, all three pieces are written.
    QTest::newRow("abnormal settings, 5 data bytes keep 461-463")
        << "" << hex("64b1b2b3b4b5") << 0 << QVariantMap{{"454", hex("b1")}, {"456", hex("b2b3b4")}};
    QTest::newRow("abnormal settings, 6 data bytes: incomplete tail kept")
        << "" << hex("64b1b2b3b4b5b6") << 0 << QVariantMap{{"454", hex("b1")}, {"456", hex("b2b3b4")}};
    QTest::newRow("abnormal settings, 7 data bytes")
        << "" << hex("64b1b2b3b4b5b6b7") << 0
        << QVariantMap{{"454", hex("b1")}, {"456", hex("b2b3b4")}, {"461", hex("b5b6b7")}};
    // Offset 0xfc = 252 from 768 gives 1020-1023, the last four bytes. Length 5 in the next row
    // would reach 1024, so it is refused.
    QTest::newRow("LoRa SET inside the section")
        << "" << hex("50fc04e0e1e2e3") << 0 << QVariantMap{{"1020", hex("e0e1e2e3")}};
    QTest::newRow("LoRa SET past the image end refused") << "" << hex("50fc05e0e1e2e3e4") << 1 << QVariantMap();
    // The request claims length 4 but carries only two data bytes.
    QTest::newRow("LoRa SET with less data than its length refused") << "" << hex("500004e0e1") << 1 << QVariantMap();
    // Channel 3 is given 4 data bytes, short of the 8 fixed ones.
    QTest::newRow("channel SET without its fixed fields refused") << "" << hex("2f0301020304") << 1 << QVariantMap();
    // Channel 17 is accepted with status 0, yet nothing is written.
    QTest::newRow("channel SET of channel 17 changes nothing") << "" << hex("2f11") + seq(1, 8) << 0 << QVariantMap();
    // Channel 1 sits at 522 + 24 = 546: the 8 fixed bytes, then the name cut to its first 16
    // characters.
    QTest::newRow("channel name longer than 16 is cut")
        << "" << hex("2f01") + seq(1, 8) + "ABCDEFGHIJKLMNOPQR" << 0
        << QVariantMap{{"546", seq(1, 8) + "ABCDEFGHIJKLMNOP"}};
    // 111 bytes are one short of the 112 required.
    QTest::newRow("threshold block needs 112 bytes") << "" << hex("06") + seq(0, 111) << 1 << QVariantMap();
    // Alarm index 3 is accepted but writes nothing.
    QTest::newRow("threshold alarm n = 3 changes nothing") << "" << hex("5203") + seq(1, 14) << 0 << QVariantMap();
    QTest::newRow("GPIO n = 2") << "" << hex("5302") + seq(0x21, 5) << 0 << QVariantMap{{"517", seq(0x21, 5)}};
    QTest::newRow("Modbus config, 6 bytes of the smaller models")
        << "" << hex("30") + seq(0x31, 6) << 0 << QVariantMap{{"532", seq(0x31, 6)}};
    // Of the 233 data bytes, only bytes 1 and 2 land, at 769-770; with 232 bytes the SET is still
    // accepted and writes nothing.
    QTest::newRow("cellular status, 233 bytes: only 769-770")
        << "" << hex("79") + QByteArray(1, 'x') + hex("5152") + QByteArray(230, 'y') << 0
        << QVariantMap{{"769", hex("5152")}};
    QTest::newRow("cellular status, 232 bytes: nothing") << "" << hex("79") + QByteArray(232, 'x') << 0 << QVariantMap();
    // The 12 characters are the old password, then the new one; only the new "654321" is written
    // at 141.
    QTest::newRow("password") << "" << QByteArray("\x11" "123456654321", 13) << 0 << QVariantMap{{"141", "654321"}};
    QTest::newRow("UART port 3 changes nothing") << "" << hex("0303") + seq(0x40, 65) << 0 << QVariantMap();
    // Port 2 writes block 228 in uartValue's order, and the three bytes at 241-243 between the
    // 1-byte and 10-byte pieces come out zero.
    QTest::newRow("UART short layout, port 2 writes the shared block")
        << "" << hex("0302") + seq(0x80, 65) << 0
        << QVariantMap{{"228", seq(0x80, 10)},  {"240", seq(0x8a, 1) + hex("000000") + seq(0x8b, 10)},
                       {"396", seq(0x95, 32)},  {"254", seq(0xb5, 4)}, {"264", seq(0xb9, 2)},
                       {"259", seq(0xbb, 4)},   {"266", seq(0xbf, 2)}};
    QTest::newRow("UART short layout, port 0")
        << "" << hex("0300") + seq(0x80, 65) << 0
        << QVariantMap{{"158", seq(0x80, 10)},  {"170", seq(0x8a, 1) + hex("000000") + seq(0x8b, 10)},
                       {"326", seq(0x95, 32)},  {"184", seq(0xb5, 4)}, {"194", seq(0xb9, 2)},
                       {"189", seq(0xbb, 4)},   {"196", seq(0xbf, 2)}};
    // 53 bytes cover only the fixed pieces (10 + 1 + 10 + 32), so the server bytes at 254-267 keep
    // their values.
    QTest::newRow("UART fixed part only: servers kept")
        << "" << hex("0301") + seq(0x80, 53) << 0
        << QVariantMap{{"228", seq(0x80, 10)}, {"240", seq(0x8a, 1) + hex("000000") + seq(0x8b, 10)},
                       {"396", seq(0x95, 32)}};
    QTest::newRow("UART shorter than its fixed part refused") << "" << hex("0301") + seq(0x80, 52) << 1 << QVariantMap();
    // The long layout (config version 19): the block keeps IPv4 numbers and ports only.
    const QByteArray longValue = seq(0x40, 53) + F::padded("10.1.2.3", 64) + hex("f601")
        + F::padded("host.example", 64) + hex("e803") + hex("0105");
    QTest::newRow("UART long layout, 189 bytes")
        << "" << hex("0301") + longValue << 0
        << QVariantMap{{"228", seq(0x40, 10)}, {"240", seq(0x4a, 1) + hex("000000") + seq(0x4b, 10)},
                       {"396", seq(0x55, 32)}, {"254", hex("0a010203")}, {"264", hex("f601e803")}};
}

void tst_LoopbackMap::setCases()
{
    QFETCH(QString, productName);
    QFETCH(QByteArray, request);
    QFETCH(QVariantMap, changes);
    // No SET row depends on a part number.
    attach(productName, QString());
    // attach left the fixture untouched, so this copy starts from the same bytes as deviceImage.
    NfcImageFixture expected = fixture;
    expected.apply(changes);
    // wvpSet returns 0 for refused requests too; the verdict is in answerStatus.
    QCOMPARE(link->wvpSet(reinterpret_cast<const uint8_t *>(request.constData()), uint16_t(request.size())), 0);
    QVERIFY(link->answerReady);
    QCOMPARE(link->answerType, 0x85);
    QTEST(link->answerStatus, "status");
    // Comparing hex makes a failure show the differing bytes.
    QCOMPARE(buffer().toHex(), expected.bytes.toHex());
}

void tst_LoopbackMap::roundTrip_data()
{
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("get");
    QTest::addColumn<QByteArray>("answer");
    using F = NfcImageFixture;
    const QByteArray uart = seq(0x60, 65);
    const QByteArray threshold = seq(0x10, 112);
    struct Simple
    {
        const char *name;
        const char *set;
        const char *get;
    };
    // SET [code, data] then GET [code, arguments] answers the data.
    const Simple simple[] = {
        {"0x02", "02", "02"},           {"0x28 reporting interval", "28", "28"},
        {"0x29 collect interval", "29", "29"}, {"0x55 AI power", "55", "55"},
        {"0x58 output enable", "58", "58"}, {"0x5a power mode", "5a", "5a"},
        {"0x5b solenoid wiring", "5b", "5b"}, {"0x5d data reporting", "5d", "5d"},
        {"0x62 screen auto sleep", "62", "62"}, {"0x63 screen display mode", "63", "63"},
    };
    const QByteArray simpleData[] = {hex("07"),       hex("2c01"), hex("5802"),  hex("3c0078000a"), hex("0100"),
                                     hex("02"),       hex("01"),   hex("01"),    hex("1e"),         hex("03")};
    for (int i = 0; i < int(sizeof simple / sizeof simple[0]); ++i)
        QTest::newRow(simple[i].name) << hex(simple[i].set) + simpleData[i] << hex(simple[i].get) << simpleData[i];
    QTest::newRow("0x03 serial port 1") << hex("0301") + uart << hex("0301") << uart;
    QTest::newRow("0x03 serial port 2 reads back on port 1") << hex("0302") + uart << hex("0301") << uart;
    // The short-layout answer is 53 + 4 + 2 + 4 + 2 = 65 bytes: each address comes back as four
    // bytes (c0a80007 and 0a000009), and the trailing 0000 is gone.
    QTest::newRow("0x03 long layout reads back as the short one")
        << hex("0302") + seq(0x40, 53) + F::padded("192.168.0.7", 64) + hex("f601") + F::padded("10.0.0.9", 64)
            + hex("e803") + hex("0000")
        << hex("0302") << seq(0x40, 53) + hex("c0a80007") + hex("f601") + hex("0a000009") + hex("e803");
    QTest::newRow("0x06 threshold block") << hex("06") + threshold << hex("06") << threshold;
    QTest::newRow("0x2f channel 7") << hex("2f07") + seq(1, 8) + "Flow" << hex("2f07") << seq(1, 8) + "Flow";
    QTest::newRow("0x30 Modbus config") << hex("30") + seq(0x30, 13) << hex("30") << seq(0x30, 13);
    // Offset 0x10 and length 4 are used for both the SET and the GET.
    QTest::newRow("0x50 LoRa parameter") << hex("501004a1b2c3d4") << hex("501004") << hex("a1b2c3d4");
    QTest::newRow("0x52 threshold alarm 2") << hex("5202") + seq(0x70, 14) << hex("5202") << seq(0x70, 14);
    QTest::newRow("0x53 GPIO 1") << hex("5301") + seq(0x20, 5) << hex("5301") << seq(0x20, 5);
    QTest::newRow("0x54 AI type 2") << hex("54020102") << hex("5402") << hex("0102");
    // The GET answers only the 2-byte value, not the trailing zeros.
    QTest::newRow("0x5c response time") << hex("5c2c010000") << hex("5c") << hex("2c01");
    QTest::newRow("0x64 abnormal settings") << hex("64b1b2b3b4b5b6b7") << hex("64") << hex("b1b2b3b4b5b6b7");
    // The part-number SET writes the band bytes; its GET builds the text around them.
    QTest::newRow("0x75 part number") << QByteArray("\x75" "EU868", 6) << hex("75") << QByteArray("EU868M-");
    // KR920 stores region 5, which is read with 50 cd 01: offset 0xcd = 205 and length 1, which is
    // L + 205.
    QTest::newRow("0x75 region index") << QByteArray("\x75" "KR920", 6) << hex("50cd01") << hex("05");
    // Byte 768 keeps the fixture's value, 51 52 land at 769-770, and 771-1000 keep the fixture's
    // bytes.
    QTest::newRow("0x79 cellular status")
        << hex("79") + QByteArray(1, 'x') + hex("5152") + QByteArray(230, 'y') << hex("79")
        << NfcImageFixture().imageBytes(768, 1) + hex("5152") + NfcImageFixture().imageBytes(771, 230);
    // The empty get column sends roundTrip down its login branch.
    QTest::newRow("0x11 password: a login with the new one") << QByteArray("\x11" "123456abcdef", 13) << QByteArray()
                                                              << QByteArray("abcdef");
}

void tst_LoopbackMap::roundTrip()
{
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, get);
    QFETCH(QByteArray, answer);
    // Every row runs on a JH830 with part number "X1".
    attach("JH830", "X1");
    QCOMPARE(link->wvpSet(reinterpret_cast<const uint8_t *>(set.constData()), uint16_t(set.size())), 0);
    // Refusals also return 0, so the status is checked separately.
    QCOMPARE(link->answerStatus, 0);
    if (get.isEmpty()) {
        // The password has no GET: the login handler checks it.
        link->wvpLogin(reinterpret_cast<const uint8_t *>(answer.constData()), uint16_t(answer.size()));
        QCOMPARE(link->answerType, 0x81);
        QCOMPARE(link->answerStatus, 0);
        QVERIFY(link->deviceLoggedIn);
        return;
    }
    QCOMPARE(this->get(get).toHex(), answer.toHex());
}

void tst_LoopbackMap::nothingServedBeforeAnImage()
{
    // Loopback mode, no image read yet: GETs answer empty, SETs and logins are refused.
    for (const QByteArray &request : {hex("71"), hex("70"), hex("51"), hex("21"), hex("0301")})
        QCOMPARE(get(request), QByteArray());
    // Each SET still returns 0 but carries status 1.
    for (const QByteArray &request : {hex("293c00"), hex("501004a1b2c3d4"), hex("0302") + seq(0, 65)}) {
        QCOMPARE(link->wvpSet(reinterpret_cast<const uint8_t *>(request.constData()), uint16_t(request.size())), 0);
        QCOMPARE(link->answerStatus, 1);
    }
    // Without an image, even this password is refused, and the flag stays false.
    QCOMPARE(link->wvpLogin(reinterpret_cast<const uint8_t *>("123456"), 6), 0);
    QCOMPARE(link->answerStatus, 1);
    QVERIFY(!link->deviceLoggedIn);
    // Ping is answered with no image at all.
    QCOMPARE(link->wvpPing(), 0);
    QCOMPARE(link->answerType, 0x86);
    // Detaching again leaves nothing to serve either.
    attach("", "");
    // Passing nullptr detaches the buffer that attach has just given.
    link->nfcAttachImageBuffer(nullptr);
    QCOMPARE(get(hex("71")), QByteArray());
}

void tst_LoopbackMap::newImageForgetsLogin()
{
    attach("", "");
    link->wvpLogin(reinterpret_cast<const uint8_t *>("123456"), 6);
    QVERIFY(link->deviceLoggedIn);
    // Mapping a new image clears the login.
    link->nfc_map_device_image(deviceImage.image(), "KQ23Z9");
    QVERIFY(!link->deviceLoggedIn);
    link->wvpLogin(reinterpret_cast<const uint8_t *>("123456"), 6);
    // Setting a new image head clears a fresh login too.
    link->nfc_set_image_head(deviceImage.liveBlock());
    QVERIFY(!link->deviceLoggedIn);
    // A wrong password leaves the flag as it was.
    link->wvpLogin(reinterpret_cast<const uint8_t *>("123456"), 6);
    link->wvpLogin(reinterpret_cast<const uint8_t *>("000000"), 6);
    QCOMPARE(link->answerStatus, 1);
    QVERIFY(link->deviceLoggedIn);
}

QTEST_GUILESS_MAIN(tst_LoopbackMap)
#include "tst_loopback_map.moc"
