/*
 * Table-driven checks of the conversion helpers: bytes to text and to hex, hex text to bytes in
 * order and reversed, IPv4 validation and version comparison. Output buffers are pre-filled with
 * 0xEE, so each row shows both what was written and where the writing stopped.
 */
#include <QtTest>

#include "Conversions.h"

// Text and byte conversions; expected bytes written by hand.
class tst_Conversions : public QObject
{
    Q_OBJECT
private slots:
    void bytesToText();
    void stringToHexInOrder_data();
    void stringToHexInOrder();
    void hexToBytesReversed_data();
    void hexToBytesReversed();
    void hexReadersStayInsideTheirBuffers();
    void ipv4_data();
    void ipv4();
    void version_data();
    void version();
};

// Short form for writing the expected bytes as hex text in the data tables.
static QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

void tst_Conversions::bytesToText()
{
    // A NUL in the middle must not end the string: all three bytes become characters, each with
    // the same code as its byte, just as 0xE9 becomes U+00E9 below.
    const uint8_t withNul[] = {0x41, 0x00, 0x42};
    const QString s = bytesToString(withNul, 3);
    QCOMPARE(s.size(), 3);
    QCOMPARE(s.at(1), QChar(0));
    QCOMPARE(s.at(2), QChar('B'));
    const uint8_t high[] = {0xe9, 0xff};
    QCOMPARE(bytesToString(high, 2), QString::fromUtf8("\u00e9\u00ff"));
    // A zero or negative length gives an empty result without reading the buffer.
    QCOMPARE(bytesToString(withNul, 0), QString());

    const uint8_t two[] = {0x0a, 0xff};
    QCOMPARE(bytesToHex(two, 2), QString("0aff"));
    QCOMPARE(bytesToHex(two, 0), QString());
    QCOMPARE(bytesToHex(two, -1), QString());
    const uint8_t eui[] = {0x70, 0xb3, 0xd5, 0x7e, 0xd0, 0x00, 0x01, 0xa2};
    QCOMPARE(bytesToHex(eui, 8), QString("70b3d57ed00001a2"));
}

void tst_Conversions::stringToHexInOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // what lands in a buffer of 0xEE bytes
    QTest::newRow("pairs") << "12ab3c" << hex("12ab3ceeee");
    QTest::newRow("upper case") << "12AB3C" << hex("12ab3ceeee");
    // A pair that is not hex still writes one byte, zero, and nothing is written after it.
    QTest::newRow("not hex") << "1G" << hex("00eeeeeeee");
    QTest::newRow("one digit") << "2" << hex("02eeeeeeee");
    // With an odd length the pairs are taken from the left: 123 gives 12, and then the lone 3 as
    // 03. hexToBytesReversed below right-aligns the text instead.
    QTest::newRow("odd, last alone") << "123" << hex("1203eeeeee");
    QTest::newRow("empty") << "" << hex("eeeeeeeeee");
    QTest::newRow("sign is not a digit") << "+1" << hex("00eeeeeeee");
}

void tst_Conversions::stringToHexInOrder()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Five bytes hold the longest row of three bytes, plus 0xEE bytes that prove nothing was
    // written past the text.
    uint8_t out[5];
    memset(out, 0xee, sizeof out);
    stringToHex(text, out, sizeof out);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 5), bytes);
}

void tst_Conversions::hexToBytesReversed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("bytes"); // buffer of 6 bytes, 0xEE before
    QTest::newRow("word") << "00ff" << 2 << hex("ff00eeeeeeee");
    QTest::newRow("frequency") << "33be27a0" << 4 << hex("a027be33eeee");
    // 007 is right-aligned as 0x0007 and stored low byte first as 07 00; the return is the number
    // of bytes written.
    QTest::newRow("mask 007") << "007" << 2 << hex("0700eeeeeeee");
    QTest::newRow("mask 000") << "000" << 2 << hex("0000eeeeeeee");
    QTest::newRow("ffff") << "ffff" << 2 << hex("ffffeeeeeeee");
    QTest::newRow("0003") << "0003" << 2 << hex("0300eeeeeeee");
    // An odd digit count is a number, not pairs from the left: fff is 0x0fff.
    QTest::newRow("fff") << "fff" << 2 << hex("ff0feeeeeeee");
    // 00107 is read as 0x000107 and stored as three bytes, low first: 07 01 00.
    QTest::newRow("mask 00107") << "00107" << 3 << hex("070100eeeeee");
    QTest::newRow("single digit") << "7" << 1 << hex("07eeeeeeeeee");
    QTest::newRow("empty") << "" << 0 << hex("eeeeeeeeeeee");
    // The pair zz becomes 00 but is still counted: the low pair 01 comes first, so the bytes are
    // 01 00 and the count is 2.
    QTest::newRow("bad pair") << "zz01" << 2 << hex("0100eeeeeeee");
}

void tst_Conversions::hexToBytesReversed()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QByteArray, bytes);
    uint8_t out[6];
    memset(out, 0xee, sizeof out);
    // The global qualifier picks the free function, because the test slot has the same name.
    QCOMPARE(::hexToBytesReversed(text, out, sizeof out), count);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 6), bytes);
}

// A text longer than the caller's buffer, or than 512 digits, writes no byte beyond it.
void tst_Conversions::hexReadersStayInsideTheirBuffers()
{
    uint8_t out[4 + 2];
    memset(out, 0xee, sizeof out);
    // The size passed is 4 while the array holds 6, so bytes 4 and 5 must stay 0xEE.
    QCOMPARE(::hexToBytesReversed("0102030405060708", out, 4), 4);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 6), hex("08070605eeee")); // low bytes kept
    memset(out, 0xee, sizeof out);
    // stringToHex keeps the leading pairs instead, 01 to 04.
    stringToHex("0102030405060708", out, 4);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 6), hex("01020304eeee"));

    // 1200 digits would make 600 bytes, but only HEX_TEXT_MAX_BYTES are written. The last written
    // byte is 0xAA, and the first of the eight spare bytes stays 0xEE.
    QVector<uint8_t> big(HEX_TEXT_MAX_BYTES + 8, 0xee);
    const QString longText(600 * 2, QLatin1Char('a'));
    QCOMPARE(::hexToBytesReversed(longText, big.data(), big.size()), HEX_TEXT_MAX_BYTES);
    QCOMPARE(big.at(HEX_TEXT_MAX_BYTES - 1), uint8_t(0xaa));
    QCOMPARE(big.at(HEX_TEXT_MAX_BYTES), uint8_t(0xee));
    std::fill(big.begin(), big.end(), 0xee);
    stringToHex(longText, big.data(), big.size());
    QCOMPARE(big.at(HEX_TEXT_MAX_BYTES - 1), uint8_t(0xaa));
    QCOMPARE(big.at(HEX_TEXT_MAX_BYTES), uint8_t(0xee));
}

void tst_Conversions::ipv4_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "192.168.1.1" << true;
    QTest::newRow("zeros") << "0.0.0.0" << true;
    // A leading zero is read as decimal, so 010 is ten and the address is valid.
    QTest::newRow("leading zero is decimal") << "010.1.1.1" << true;
    QTest::newRow("three parts") << "1.2.3" << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false;
    QTest::newRow("256") << "1.2.3.256" << false;
    QTest::newRow("negative") << "1.2.3.-1" << false;
    QTest::newRow("letters") << "a.b.c.d" << false;
    QTest::newRow("three dots") << "..." << false;
    QTest::newRow("empty part") << "1..3.4" << false;
    QTest::newRow("empty") << "" << false;
    // A blank inside a part is not trimmed away, so the address is refused.
    QTest::newRow("blank") << "1.2.3. 4" << false;
    QTest::newRow("host name") << "broker.example.com.x" << false;
}

void tst_Conversions::ipv4()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidIpv4(text), valid);
}

void tst_Conversions::version_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("newer");
    // compareVersion is true only when a is strictly newer than b, so equal versions give false.
    QTest::newRow("minor up") << "2.1" << "2.0" << true;
    QTest::newRow("equal") << "2.0" << "2.0" << false;
    QTest::newRow("older") << "1.9" << "2.0" << false;
    QTest::newRow("major up") << "3.0" << "2.9" << true;
    // Parts are compared as numbers: 10 is newer than 9, where a text comparison would rank it
    // older.
    QTest::newRow("numeric parts") << "2.10" << "2.9" << true;
    // A single-part version against two parts gives false, even though its major number is higher.
    QTest::newRow("one part") << "2" << "1.0" << false;
    // Only the first two parts count, so 2.0.5 and 2.0.1 compare as equal.
    QTest::newRow("third part ignored") << "2.0.5" << "2.0.1" << false;
}

void tst_Conversions::version()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, newer);
    QCOMPARE(compareVersion(a, b), newer);
}

QTEST_GUILESS_MAIN(tst_Conversions)
#include "tst_conversions.moc"
