/*
 * Pins the CRC-32 functions from Crc32.h to fixed values, to zlib and to each other. crc32Ieee
 * must match zlib's standard crc32. crc32Raw is the same register started at zero with no final
 * inversion. crc32Update continues that raw register from a given start value. Each one-shot
 * result must equal an update that is split and then resumed.
 */
#include <QtTest>

#include "Crc32.h"

#include <QRandomGenerator>
#include <zlib.h>

// The three CRC-32 forms, checked against their published values and against zlib.
class tst_Crc32 : public QObject
{
    Q_OBJECT
private slots:
    void checkValues_data();
    void checkValues();
    void noData_data();
    void noData();
    void agreesWithZlib();
    void updateContinues();
};

static const uint8_t *bytes(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

void tst_Crc32::checkValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("ieee");
    QTest::addColumn<uint>("raw");
    QTest::newRow("abc") << QByteArray("abc") << 0x352441C2u << 0xCA6598D0u;
    QTest::newRow("123456789") << QByteArray("123456789") << 0xCBF43926u << 0x2DFD2D88u;
    // A single byte selects one table entry: entry 1 and entry 128 of the reflected table.
    QTest::newRow("entry 1") << QByteArray::fromHex("01") << 0xA505DF1Bu << 0x77073096u;
    QTest::newRow("entry 128") << QByteArray::fromHex("80") << 0x3FBA6CADu << 0xEDB88320u;
}

void tst_Crc32::checkValues()
{
    QFETCH(QByteArray, data);
    QFETCH(uint, ieee);
    QFETCH(uint, raw);
    QCOMPARE(uint(crc32Ieee(bytes(data), data.size())), ieee);
    QCOMPARE(uint(crc32Raw(bytes(data), data.size())), raw);
    // crc32Update started from 0 must equal crc32Raw, so the raw form is simply crc32Update seeded
    // with zero.
    QCOMPARE(uint(crc32Update(0, bytes(data), data.size())), raw);
}

void tst_Crc32::noData_data()
{
    QTest::addColumn<bool>("null");
    QTest::addColumn<int>("length");
    QTest::addColumn<uint>("update"); // crc32Update started from 0x1234abcd
    // A null pointer and a zero length both give 0 even from a nonzero start, while a negative
    // length hands the start value back unchanged.
    QTest::newRow("null pointer") << true << 3 << 0u;
    QTest::newRow("length 0") << false << 0 << 0u;
    QTest::newRow("negative length") << false << -1 << 0x1234abcdu;
}

void tst_Crc32::noData()
{
    QFETCH(bool, null);
    QFETCH(int, length);
    const QByteArray data("abc");
    const uint8_t *p = null ? nullptr : bytes(data);
    QTEST(uint(crc32Update(0x1234abcdu, p, length)), "update");
    QCOMPARE(crc32Raw(p, length), 0u);
    QCOMPARE(crc32Ieee(p, length), 0u);
}

void tst_Crc32::agreesWithZlib()
{
    QRandomGenerator random(20261215);
    for (int round = 0; round < 200; ++round) {
        QByteArray data(int(random.bounded(1, 5000)), '\0');
        for (char &c : data)
            c = char(random.bounded(256));
        const auto n = uInt(data.size());
        QCOMPARE(crc32Ieee(bytes(data), data.size()), uint32_t(crc32(0L, bytes(data), n)));
        // Seeding zlib with 0xFFFFFFFF cancels its opening inversion. XOR-ing its result with
        // 0xFFFFFFFF undoes the closing one, leaving the zero-started, uninverted register.
        QCOMPARE(crc32Raw(bytes(data), data.size()), uint32_t(crc32(0xFFFFFFFFuL, bytes(data), n)) ^ 0xFFFFFFFFu);
    }
}

void tst_Crc32::updateContinues()
{
    QRandomGenerator random(7);
    QByteArray data(3000, '\0');
    for (char &c : data)
        c = char(random.bounded(256));
    for (int cut : {1, 17, 1000, 2999}) {
        const uint32_t first = crc32Update(0, bytes(data), cut);
        // The first part's result, fed back as the start value for the rest, must give the
        // one-pass result for the whole buffer.
        QCOMPARE(crc32Update(first, bytes(data) + cut, data.size() - cut), crc32Raw(bytes(data), data.size()));
    }
}

QTEST_GUILESS_MAIN(tst_Crc32)
#include "tst_crc32.moc"
