/*
 * Checks the LoraChannelMask helpers with Qt data-driven tests: each _data slot fills a table, and
 * its matching slot fetches one row at a time and compares the helper's output with the expected
 * column. Channel lists are also checked against a local reference that parses the word with
 * std::stoul, so the expected channels don't come from the code under test. Word k of a mask
 * covers channels 16*k to 16*k+15.
 */
#include <QtTest>

#include "lorawan/LoraChannelMask.h"

#include <string>

using namespace LoraChannelMask;

namespace {

// The reference: the word read as a base-16 number by the C library, then each bit tested,
// as Python's int(w, 16) >> i & 1 would.
QList<int> referenceChannels(const QString &word, int lowest)
{
    QList<int> channels;
    // An empty word is mapped to 0 before parsing because std::stoul throws std::invalid_argument
    // on empty text. Bit i becomes channel lowest+i, so "0100" at 0 gives channel 8, and "8001" at
    // 48 gives 48 and 63.
    const unsigned long value = word.isEmpty() ? 0 : std::stoul(word.toStdString(), nullptr, 16);
    for (int i = 0; i < 16; ++i) {
        if (value >> i & 1)
            channels << lowest + i;
    }
    return channels;
}

// QString::toInt yields 0 for text it cannot parse, so a malformed channel string would show up as
// channel 0 in the comparison.
QList<int> numbers(const QStringList &texts)
{
    QList<int> out;
    for (const QString &t : texts)
        out << t.toInt();
    return out;
}

}

class tst_LoraChannelMask : public QObject
{
    Q_OBJECT
private slots:
    void digitToBinary_data();
    void digitToBinary();
    void wordChannels_data();
    void wordChannels();
    void eightChannelRows_data();
    void eightChannelRows();
    void indexText_data();
    void indexText();
    void frequencies_data();
    void frequencies();
};

void tst_LoraChannelMask::digitToBinary_data()
{
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("binary");
    QTest::newRow("7") << "7" << "0111";
    QTest::newRow("a") << "a" << "1010";
    QTest::newRow("A") << "A" << "1010";
    QTest::newRow("0") << "0" << "0000";
    QTest::newRow("empty") << "" << "0000";
    QTest::newRow("not hexadecimal") << "g" << "0000";
    // A value wider than one digit is expected to keep all its bits, giving five characters,
    // rather than being cut to four.
    QTest::newRow("two digits stay long") << "1f" << "11111";
}

void tst_LoraChannelMask::digitToBinary()
{
    QFETCH(QString, digit);
    QFETCH(QString, binary);
    QCOMPARE(hexDigitToBinary(digit), binary);
}

void tst_LoraChannelMask::wordChannels_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<QString>("binary");
    QTest::newRow("0007 at 0") << "0007" << 0 << "0000000000000111";
    QTest::newRow("0007 at 16") << "0007" << 16 << "0000000000000111";
    QTest::newRow("ffff from 80") << "ffff" << 80 << "1111111111111111";
    QTest::newRow("FFFF upper case") << "FFFF" << 80 << "1111111111111111";
    QTest::newRow("0100 from 0") << "0100" << 0 << "0000000100000000";
    QTest::newRow("0000") << "0000" << 32 << "0000000000000000";
    QTest::newRow("00ff lower") << "00ff" << 64 << "0000000011111111";
    QTest::newRow("00FF upper") << "00FF" << 64 << "0000000011111111";
    QTest::newRow("8001 both ends") << "8001" << 48 << "1000000000000001";
    QTest::newRow("ff00") << "ff00" << 0 << "1111111100000000";
}

void tst_LoraChannelMask::wordChannels()
{
    QFETCH(QString, word);
    QFETCH(int, lowest);
    QFETCH(QString, binary);
    QCOMPARE(hexWordToBinary(word), binary);
    // The binary string from the helper is turned back into channel numbers and must match the
    // reference's bit-by-bit reading.
    QCOMPARE(numbers(binaryToChannelList(hexWordToBinary(word), lowest)), referenceChannels(word, lowest));
    // Upper- and lower-case spellings of the same word must give the same channels.
    QCOMPARE(numbers(binaryToChannelList(hexWordToBinary(word.toUpper()), lowest)),
             numbers(binaryToChannelList(hexWordToBinary(word.toLower()), lowest)));
}

void tst_LoraChannelMask::eightChannelRows_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("rows");   // row 0 first
    QTest::newRow("0007") << "0007" << "11100000";
    QTest::newRow("00ff") << "00ff" << "11111111";
    QTest::newRow("00FF") << "00FF" << "11111111";
    // Rows are read from the low byte's least significant bit upward, so 0x80 lights only the last
    // row and 0x07 lights the first three.
    QTest::newRow("0080 row 7") << "0080" << "00000001";
    QTest::newRow("00a5") << "00a5" << "10100101";
    // Only the low byte feeds the eight rows, so "ff00" is expected to show nothing.
    QTest::newRow("high byte ignored") << "ff00" << "00000000";
    QTest::newRow("empty") << "" << "00000000";
    QTest::newRow("not hexadecimal") << "00zz" << "00000000";
}

void tst_LoraChannelMask::eightChannelRows()
{
    QFETCH(QString, word);
    QFETCH(QString, rows);
    QString got;
    for (bool on : LoraChannelMask::eightChannelRows(word))
        got += on ? '1' : '0';
    QCOMPARE(got, rows);
}

void tst_LoraChannelMask::indexText_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("text");
    QTest::newRow("US915 defaults") << QStringList{"FFFF", "FFFF", "FFFF", "FFFF", "00FF", "0000"} << "0-71";
    QTest::newRow("CN470 defaults") << QStringList{"FFFF", "FFFF", "FFFF", "FFFF", "FFFF", "FFFF"} << "0-95";
    QTest::newRow("64-71") << QStringList{"0000", "0000", "0000", "0000", "00ff", "0000"} << "64-71";
    QTest::newRow("64") << QStringList{"0000", "0000", "0000", "0000", "0001", "0000"} << "64";
    QTest::newRow("0,64") << QStringList{"0001", "0000", "0000", "0000", "0001", "0000"} << "0,64";
    QTest::newRow("63-64") << QStringList{"0000", "0000", "0000", "8000", "0001", "0000"} << "63-64";
    QTest::newRow("0,2,4") << QStringList{"0015", "0000", "0000", "0000", "0000", "0000"} << "0,2,4";
    QTest::newRow("8-15,17") << QStringList{"ff00", "0002", "0000", "0000", "0000", "0000"} << "8-15,17";
    QTest::newRow("none") << QStringList{"0000", "0000", "0000", "0000", "0000", "0000"} << "";
    QTest::newRow("empty words") << QStringList{"", "", "", "", "", ""} << "";
}

void tst_LoraChannelMask::indexText()
{
    QFETCH(QStringList, words);
    QFETCH(QString, text);
    QList<int> reference;
    // Each word's reference channels are offset by 16 per position, so "0001" in word 4
    // contributes channel 64.
    for (int k = 0; k < words.size(); ++k)
        reference += referenceChannels(words.at(k), 16 * k);
    QCOMPARE(enabledChannels(words), reference);
    // Consecutive channels are expected to collapse into a range, and separate ones are expected
    // to be joined by commas: "ff00","0002" gives "8-15,17". No enabled channels gives an empty
    // string.
    QCOMPARE(channelIndexText(enabledChannels(words)), text);
}

void tst_LoraChannelMask::frequencies_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("mhz");
    QTest::addColumn<QString>("hertz");   // the same digits read as hertz; empty: not checked
    // frequencyText is expected to give 868.1 for both the ten-digit and nine-digit forms.
    // hertzToMegahertzText is expected to divide by one million and trim trailing zeros, so
    // 8681000000 gives 8681.
    QTest::newRow("plan default") << "8681000000" << "868.1" << "8681";
    QTest::newRow("device record") << "868100000" << "868.1" << "868.1";
    QTest::newRow("four decimals") << "8650625000" << "865.0625" << "";
    QTest::newRow("three decimals") << "8659850000" << "865.985" << "8659.85";
    QTest::newRow("rx2") << "869525000" << "869.525" << "869.525";
    QTest::newRow("empty") << "" << "0" << "0";
    QTest::newRow("not digits") << "abcdefg" << "0" << "0";
}

void tst_LoraChannelMask::frequencies()
{
    QFETCH(QString, digits);
    QFETCH(QString, mhz);
    QFETCH(QString, hertz);
    QCOMPARE(frequencyText(digits), mhz);
    // The "four decimals" row leaves hertz empty, so only its megahertz text is checked.
    if (!hertz.isEmpty())
        QCOMPARE(hertzToMegahertzText(digits), hertz);
}

// QTEST_APPLESS_MAIN builds main without creating any QApplication, which suits these pure string
// tests.
QTEST_APPLESS_MAIN(tst_LoraChannelMask)
#include "tst_lora_channel_mask.moc"
