/*
 * Checks LoraSaveRules, the functions that turn texts typed on the LoRaWAN page into device
 * values. Typed frequencies become whole hertz and hundred-hertz numbers, and eight row checkboxes
 * become a mask text. A fixed-channel index text is parsed into six 16-bit mask words plus a fault
 * code. The file also checks when a plan change warns, and how masked key texts are recognised.
 * Each _data slot feeds rows to its partner slot, and the Fault enum is registered so it can be a
 * column type.
 */
#include <QtTest>

#include "lorawan/LoraSaveRules.h"

using namespace LoraSaveRules;
using Fault = FixedIndexResult::Fault;

// Needed so QTest::addColumn<Fault> and QFETCH(Fault, ...) can store the enum in a row.
Q_DECLARE_METATYPE(Fault)

namespace {

// Renders each word with maskWordText; the expected rows use four lower-case hex digits per word,
// 16 channels each, so channels 8 to 15 give "ff00" in the first word.
QStringList wordTexts(const FixedIndexResult &r)
{
    QStringList out;
    for (quint16 w : r.words)
        out << maskWordText(w);
    return out;
}

// Six words cover channels 0 to 95. allOff is only compared on NoChannel rows, because
// fixedIndexText skips the words for the other faults.
const QStringList allOn{"ffff", "ffff", "ffff", "ffff", "ffff", "ffff"};
const QStringList allOff{"0000", "0000", "0000", "0000", "0000", "0000"};

}

// The texts the LoRaWAN saves turn into device values, without a window.
class tst_LoraSaveRules : public QObject
{
    Q_OBJECT
private slots:
    void frequencies_data();
    void frequencies();
    void eightChannelMasks_data();
    void eightChannelMasks();
    void fixedIndexText_data();
    void fixedIndexText();
    void planChangeWarning_data();
    void planChangeWarning();
    void maskedKeys();
};

void tst_LoraSaveRules::frequencies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hertz");
    QTest::addColumn<int>("hundredHertz");
    // 868.1 gives "868100000" hertz and 8681000 in hundreds of hertz. Extra trailing zeros
    // ("868.10") and four decimals ("865.0625" to 8650625) convert exactly.
    QTest::newRow("868.1") << "868.1" << "868100000" << 8681000;
    QTest::newRow("868.10") << "868.10" << "868100000" << 8681000;
    QTest::newRow("433.175") << "433.175" << "433175000" << 4331750;
    QTest::newRow("865.0625") << "865.0625" << "865062500" << 8650625;
    QTest::newRow("869.525") << "869.525" << "869525000" << 8695250;
    QTest::newRow("923.3") << "923.3" << "923300000" << 9233000;
    QTest::newRow("870") << "870" << "870000000" << 8700000;
    // An empty or non-numeric text gives the text "000" and the number 0.
    QTest::newRow("empty") << "" << "000" << 0;
    QTest::newRow("not a number") << "abc" << "000" << 0;
}

// Whole numbers from the decimal text: single precision would give 868099968 for 868.1, and
// a number written with an exponent would read as 0 on the device side.
void tst_LoraSaveRules::frequencies()
{
    QFETCH(QString, typed);
    QFETCH(QString, hertz);
    QFETCH(int, hundredHertz);
    QCOMPARE(frequencyHertz(typed), hertz);
    QCOMPARE(frequencyHundredHertz(typed), hundredHertz);
    QVERIFY(!frequencyHertz(typed).contains('e'));
}

void tst_LoraSaveRules::eightChannelMasks_data()
{
    // Row n sets bit n. Rows 0 to 2 give "007" and row 4 alone gives "0010"; each expected text is
    // compared literally, with the width it has.
    QTest::addColumn<QVector<bool>>("rows");
    QTest::addColumn<QString>("mask");
    QTest::newRow("rows 0 to 2") << QVector<bool>{true, true, true, false, false, false, false, false} << "007";
    QTest::newRow("row 4") << QVector<bool>{false, false, false, false, true, false, false, false} << "0010";
    QTest::newRow("all") << QVector<bool>(8, true) << "00ff";
    QTest::newRow("rows 0 to 3") << QVector<bool>{true, true, true, true, false, false, false, false} << "00f";
    QTest::newRow("row 7") << QVector<bool>{false, false, false, false, false, false, false, true} << "0080";
}

void tst_LoraSaveRules::eightChannelMasks()
{
    QFETCH(QVector<bool>, rows);
    QFETCH(QString, mask);
    QCOMPARE(eightChannelMask(rows), mask);
}

void tst_LoraSaveRules::fixedIndexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("words");
    const Fault ok = FixedIndexResult::None;
    // ALL is accepted in any letter case and switches on all six words, whatever the plan.
    QTest::newRow("ALL") << "ALL" << "US915" << ok << allOn;
    QTest::newRow("all") << "all" << "AU915" << ok << allOn;
    QTest::newRow("All") << "All" << "CN470" << ok << allOn;
    // Channels 0 to 71 fill words 0 to 3 and the low byte of word 4. In "8-15,65", channel 65 is
    // bit 1 of word 4, so that word is 0002.
    QTest::newRow("US915 0-71") << "0-71" << "US915" << ok
                                << QStringList{"ffff", "ffff", "ffff", "ffff", "00ff", "0000"};
    QTest::newRow("US915 64-71") << "64-71" << "US915" << ok
                                 << QStringList{"0000", "0000", "0000", "0000", "00ff", "0000"};
    QTest::newRow("8-15,65") << "8-15,65" << "US915" << ok
                             << QStringList{"ff00", "0000", "0000", "0000", "0002", "0000"};
    // US915 and AU915 stop at 71, so 72 is Limit71. CN470 accepts 72 (word 4, bit 8, giving 0100)
    // and stops at 95.
    QTest::newRow("US915 72") << "72" << "US915" << FixedIndexResult::Limit71 << allOff;
    QTest::newRow("AU915 72") << "72" << "AU915" << FixedIndexResult::Limit71 << allOff;
    QTest::newRow("CN470 72") << "72" << "CN470" << ok << QStringList{"0000", "0000", "0000", "0000", "0100", "0000"};
    QTest::newRow("CN470 96") << "96" << "CN470" << FixedIndexResult::Limit95 << allOff;
    QTest::newRow("CN470 0-95") << "0-95" << "CN470" << ok << allOn;
    QTest::newRow("US915 0-100") << "0-100" << "US915" << FixedIndexResult::Limit71 << allOff;
    // A range with two dashes is Hints.
    QTest::newRow("1-2-3") << "1-2-3" << "US915" << FixedIndexResult::Hints << allOff;
    // The full-width comma separates like a plain comma: channels 3 and 5 give 0x28.
    QTest::newRow("full-width comma") << QString::fromUtf8("3，5") << "US915" << ok
                                      << QStringList{"0028", "0000", "0000", "0000", "0000", "0000"};
    // Order decides: ALL ahead of a malformed range yields every channel, while a malformed range
    // ahead of ALL yields Hints.
    QTest::newRow("ALL,1-2-3") << "ALL,1-2-3" << "US915" << ok << allOn;
    QTest::newRow("1-2-3,ALL") << "1-2-3,ALL" << "US915" << FixedIndexResult::Hints << allOff;
    // Repeated and overlapping entries merge, so "3,3,1-3" gives bits 1 to 3, which is 000e.
    QTest::newRow("repeated index") << "3,3,1-3" << "US915" << ok
                                    << QStringList{"000e", "0000", "0000", "0000", "0000", "0000"};
    // No channel enabled, and never channel 0 unasked.
    QTest::newRow("5-3") << "5-3" << "US915" << FixedIndexResult::NoChannel << allOff;
    // Empty pieces between or after commas are skipped, while a text of commas alone enables
    // nothing and is NoChannel.
    QTest::newRow("1,,2") << "1,,2" << "US915" << ok << QStringList{"0006", "0000", "0000", "0000", "0000", "0000"};
    QTest::newRow("trailing comma") << "4," << "US915" << ok
                                    << QStringList{"0010", "0000", "0000", "0000", "0000", "0000"};
    QTest::newRow("commas only") << ",," << "US915" << FixedIndexResult::NoChannel << allOff;
    // A dash with a missing end, or letters where a number belongs (a lower-case l in "l-3"), is
    // Hints.
    QTest::newRow("-5") << "-5" << "US915" << FixedIndexResult::Hints << allOff;
    QTest::newRow("5-") << "5-" << "US915" << FixedIndexResult::Hints << allOff;
    QTest::newRow("letters") << "l-3" << "US915" << FixedIndexResult::Hints << allOff;
    QTest::newRow("a") << "a" << "US915" << FixedIndexResult::Hints << allOff;
    QTest::newRow("la") << "1,la" << "US915" << FixedIndexResult::Hints << allOff;
    // "ALL" anywhere in the text enables every channel, as an end of a range too.
    QTest::newRow("1-ALL") << "1-ALL" << "US915" << ok << allOn;
    QTest::newRow("ALL-3") << "ALL-3" << "AU915" << ok << allOn;
    QTest::newRow("2,1all") << "2,1all" << "CN470" << ok << allOn;
    // The plan limit still applies to a number next to ALL, so "ALL-100" is Limit71.
    QTest::newRow("ALL-100") << "ALL-100" << "US915" << FixedIndexResult::Limit71 << allOff;
    QTest::newRow("channel 0 asked") << "0" << "US915" << ok
                                     << QStringList{"0001", "0000", "0000", "0000", "0000", "0000"};
    // No plan named: no limit, and nothing above 95 sets a bit.
    QTest::newRow("no plan, 90-200") << "90-200" << "" << ok
                                     << QStringList{"0000", "0000", "0000", "0000", "0000", "fc00"};
    // With no plan, 100 alone sets no bit and therefore reports NoChannel.
    QTest::newRow("no plan, 100") << "100" << "" << FixedIndexResult::NoChannel << allOff;
}

void tst_LoraSaveRules::fixedIndexText()
{
    QFETCH(QString, text);
    QFETCH(QString, plan);
    QFETCH(Fault, fault);
    QFETCH(QStringList, words);
    const FixedIndexResult r = parseFixedChannelIndex(text, plan);
    QCOMPARE(r.fault, fault);
    // Words are only checked for None and NoChannel rows; the rows with Limit or Hints faults
    // leave their words unchecked.
    if (fault == FixedIndexResult::None || fault == FixedIndexResult::NoChannel)
        QCOMPARE(wordTexts(r), words);
    // fixedIndexMessage must return nullptr exactly for None, and a message for every fault.
    QCOMPARE(fault == FixedIndexResult::None, fixedIndexMessage(fault) == nullptr);
}

void tst_LoraSaveRules::planChangeWarning_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<bool>("warns");
    // ZV610, JH830 and RI731 2.1 don't warn. KQ23Y6 warns at 01.10 but not at 02.00, and KQ23Z9
    // warns on hardware 1.9 but not 2.0. A lower-case "zv610" warns, so the model match is
    // case-sensitive.
    QTest::newRow("ZV610") << "ZV610" << "01.00" << "1.0" << false;
    QTest::newRow("JH830") << "JH830" << "01.00" << "1.0" << false;
    QTest::newRow("Y6 01.10 hw 1.0") << "KQ23Y6" << "01.10" << "1.0" << true;
    QTest::newRow("Y6 02.00") << "KQ23Y6" << "02.00" << "1.0" << false;
    QTest::newRow("Z9 hw 2.0") << "KQ23Z9" << "01.10" << "2.0" << false;
    QTest::newRow("Z9 hw 1.9") << "KQ23Z9" << "01.10" << "1.9" << true;
    QTest::newRow("RI731 2.1") << "RI731" << "2.1" << "1.0" << false;
    QTest::newRow("ZA732 1.9") << "ZA732" << "1.9" << "" << true;
    QTest::newRow("KQ2381") << "KQ2381" << "03.00" << "3.0" << true;
    QTest::newRow("lower-case zv") << "zv610" << "01.00" << "1.0" << true;
}

void tst_LoraSaveRules::planChangeWarning()
{
    QFETCH(QString, name);
    QFETCH(QString, swver);
    QFETCH(QString, hwver);
    QFETCH(bool, warns);
    QCOMPARE(planChangeWarns(name, swver, hwver), warns);
}

void tst_LoraSaveRules::maskedKeys()
{
    // Thirty-two stars, or digits followed only by stars, count as masked; a star between digits,
    // or a plain hex key, does not.
    QVERIFY(isMaskedKeyText(QString(32, '*')));
    QVERIFY(isMaskedKeyText("12***"));
    QVERIFY(!isMaskedKeyText("12**3456"));
    QVERIFY(!isMaskedKeyText("202122232425262728292a2b2c2d2e2f"));
    // Both texts are fixed and are compared literally.
    QCOMPARE(maskedValueSentinel(), QString("WDM TKNKZAT JLZCNVTPKJTEAXQ"));
    QCOMPARE(exportKeyMask(), QString("**********"));
}

// Runs the slots without creating any application object.
QTEST_APPLESS_MAIN(tst_LoraSaveRules)
#include "tst_lora_save_rules.moc"
