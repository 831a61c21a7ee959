/*
 * Checks the LoRaWAN plan tables in LoraPlans and the model rules in LoraModelRules without a
 * window. Each _data slot adds named columns and one row per case, and its partner slot fetches
 * that row and compares one library result with it. Two local helpers turn whole results into
 * comparable values: rate lists become "text=value" strings, and inclusive integer ranges become
 * channel lists. Plan indexes with no table entry (8, 9, -1, and 11 where used) expect empty or
 * zero results.
 */
#include <QtTest>

#include "lorawan/LoraModelRules.h"
#include "lorawan/LoraPlans.h"

namespace {

// Renders each rate as "text=value", so a rate with text SF7-DR3 and value 3 becomes "SF7-DR3=3";
// a failing compare then prints both the label and the number, and the list order is checked too.
QStringList rateTexts(const LoraPlans::DataRates &rates)
{
    QStringList out;
    for (const LoraPlans::DataRate &r : rates)
        out << QStringLiteral("%1=%2").arg(r.text).arg(r.value);
    return out;
}

// Both ends are included, so range(64, 71) gives the eight channels 64 to 71; when from is greater
// than to the list is empty.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

}

// QtTest calls each private slot in turn; a slot with a matching _data slot runs once per row, and
// QFETCH or QTEST there read that row's columns by name.
class tst_LoraPlans : public QObject
{
    Q_OBJECT
private slots:
    void txPowerTexts_data();
    void txPowerTexts();
    void planTable_data();
    void planTable();
    void defaultsRecord_data();
    void defaultsRecord();
    void fixedDataRates_data();
    void fixedDataRates();
    void fixedGroups();
    void versionItems_data();
    void versionItems();
    void spreadingFactor_data();
    void spreadingFactor();
};

void tst_LoraPlans::txPowerTexts_data()
{
    QTest::addColumn<int>("plan");
    QTest::addColumn<QStringList>("texts");
    // Eight texts stepping down 2 dBm from 16; the AS923, EU868 and RU864 rows share it.
    const QStringList sixteen{"TXPower0-16 dBm", "TXPower1-14 dBm", "TXPower2-12 dBm", "TXPower3-10 dBm",
                              "TXPower4-8 dBm",  "TXPower5-6 dBm",  "TXPower6-4 dBm",  "TXPower7-2 dBm"};
    // Fifteen texts, the first five at 22 dBm and then 2 dBm steps down to 2. IN865 expects only
    // the first eleven (mid(0, 11) ends at TXPower10-10 dBm).
    const QStringList au915{"TXPower0-22 dBm",  "TXPower1-22 dBm",  "TXPower2-22 dBm", "TXPower3-22 dBm",
                            "TXPower4-22 dBm",  "TXPower5-20 dBm",  "TXPower6-18 dBm", "TXPower7-16 dBm",
                            "TXPower8-14 dBm",  "TXPower9-12 dBm",  "TXPower10-10 dBm", "TXPower11-8 dBm",
                            "TXPower12-6 dBm",  "TXPower13-4 dBm",  "TXPower14-2 dBm"};
    QStringList us915 = au915;
    // US915 expects the AU915 list with only the text at index 4 replaced; that text is written
    // without a space before dBm and is compared literally.
    us915[4] = "TXPower4-22dBm";
    // Row names start with the plan index that goes into the int column, so a failure message
    // shows which index was asked for.
    QTest::newRow("0 CN470") << 0
                             << QStringList{"TXPower0-19.15 dBm", "TXPower1-17.15 dBm", "TXPower2-15.15 dBm",
                                            "TXPower3-13.15 dBm", "TXPower4-11.15 dBm", "TXPower5-9.15 dBm",
                                            "TXPower6-7.15 dBm",  "TXPower7-5.15 dBm"};
    QTest::newRow("1 EU433") << 1
                             << QStringList{"TXPower0-12.15 dBm", "TXPower1-10.15 dBm", "TXPower2-8.15 dBm",
                                            "TXPower3-6.15 dBm",  "TXPower4-4.15 dBm",  "TXPower5-2.15 dBm"};
    QTest::newRow("2 AS923") << 2 << sixteen;
    QTest::newRow("3 AU915") << 3 << au915;
    QTest::newRow("4 EU868") << 4 << sixteen;
    QTest::newRow("5 KR920") << 5
                             << QStringList{"TXPower0-14 dBm", "TXPower1-12 dBm", "TXPower2-10 dBm", "TXPower3-8 dBm",
                                            "TXPower4-6 dBm",  "TXPower5-4 dBm",  "TXPower6-2 dBm",  "TXPower7-0 dBm"};
    QTest::newRow("6 IN865") << 6 << QStringList(au915.mid(0, 11));
    QTest::newRow("7 US915") << 7 << us915;
    QTest::newRow("10 RU864") << 10 << sixteen;
    // An index with no plan, including 11 just above RU864's index 10, must give an empty list.
    QTest::newRow("8") << 8 << QStringList();
    QTest::newRow("9") << 9 << QStringList();
    QTest::newRow("11") << 11 << QStringList();
    QTest::newRow("-1") << -1 << QStringList();
}

void tst_LoraPlans::txPowerTexts()
{
    QFETCH(int, plan);
    QFETCH(QStringList, texts);
    QCOMPARE(LoraPlans::txPowerTexts(plan), texts);
}

void tst_LoraPlans::planTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("as923Plan");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("family");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<QStringList>("defaults");
    // The as923Plan column only changes the outcome for index 2: AS923-2 adds 921.4 and 921.6 to
    // the two AS923-1 defaults. The EU868 row passes 1 and still expects only its own three
    // defaults. The page 1 rows (CN470, AU915, US915) list no default frequencies.
    QTest::newRow("0 CN470") << 0 << 0 << true << 1 << QStringList{"CN470"} << 470.3f << 489.3f << QStringList();
    QTest::newRow("1 EU433") << 1 << 0 << true << 0 << QStringList{"EU433"} << 433.175f << 434.665f
                             << QStringList{"433.175", "433.375", "433.575"};
    QTest::newRow("2 AS923-1") << 2 << 0 << true << 0 << QStringList{"AS923", "AU915", "US915", "KR920"} << 915.0f
                               << 928.0f << QStringList{"923.2", "923.4"};
    QTest::newRow("2 AS923-2") << 2 << 1 << true << 0 << QStringList{"AS923", "AU915", "US915", "KR920"} << 915.0f
                               << 928.0f << QStringList{"923.2", "923.4", "921.4", "921.6"};
    QTest::newRow("3 AU915") << 3 << 0 << true << 1 << QStringList{"AU915", "US915", "AS923", "KR920"} << 915.2f
                             << 927.1f << QStringList();
    QTest::newRow("4 EU868") << 4 << 1 << true << 0 << QStringList{"EU868", "IN865", "RU864"} << 863.0f << 870.0f
                             << QStringList{"868.1", "868.3", "868.5"};
    QTest::newRow("5 KR920") << 5 << 0 << true << 0 << QStringList{"KR920", "AU915", "US915", "AS923"} << 920.9f
                             << 923.3f << QStringList{"922.1", "922.3", "922.5"};
    QTest::newRow("6 IN865") << 6 << 0 << true << 0 << QStringList{"IN865", "RU864", "EU868"} << 865.0f << 867.0f
                             << QStringList{"865.0625", "865.4025", "865.985"};
    QTest::newRow("7 US915") << 7 << 0 << true << 1 << QStringList{"US915", "AU915", "AS923", "KR920"} << 902.3f
                             << 914.2f << QStringList();
    QTest::newRow("10 RU864") << 10 << 0 << true << 0 << QStringList{"RU864", "EU868", "IN865"} << 864.0f << 870.0f
                              << QStringList{"868.9", "869.1"};
    // An unknown index must report known as false, with page, both limits and every list zero or
    // empty.
    QTest::newRow("8") << 8 << 0 << false << 0 << QStringList() << 0.0f << 0.0f << QStringList();
    QTest::newRow("9") << 9 << 0 << false << 0 << QStringList() << 0.0f << 0.0f << QStringList();
    QTest::newRow("-1") << -1 << 0 << false << 0 << QStringList() << 0.0f << 0.0f << QStringList();
}

void tst_LoraPlans::planTable()
{
    QFETCH(int, index);
    QFETCH(int, as923Plan);
    // The plan is looked up once, and each QTEST then compares one field with the column named in
    // quotes.
    const LoraPlans::Plan p = LoraPlans::plan(index, as923Plan);
    QTEST(p.known, "known");
    QTEST(p.page, "page");
    QTEST(p.family, "family");
    QTEST(p.minMhz, "min");
    QTEST(p.maxMhz, "max");
    QTEST(p.defaultFrequencies, "defaults");
}

void tst_LoraPlans::defaultsRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("as923Plan");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("frequencies");
    // Used for the three frequency fields of records that carry no frequencies.
    const QStringList none{"", "", ""};
    // The words column lists paramWord and then channelMask1 to channelMask5 in that order.
    // Frequencies are written at ten times their hertz value: 868.1 MHz becomes 8681000000, and
    // 865.0625 becomes 8650625000.
    QTest::newRow("EU868") << "EU868" << 0 << "4" << QStringList{"0007", "", "", "", "", ""}
                           << QStringList{"8681000000", "8683000000", "8685000000"};
    QTest::newRow("IN865") << "IN865" << 0 << "6" << QStringList{"0007", "", "", "", "", ""}
                           << QStringList{"8650625000", "8654025000", "8659850000"};
    // RU864 and both AS923 rows have only two defaults, so fre2 stays empty.
    QTest::newRow("RU864") << "RU864" << 0 << "10" << QStringList{"0003", "", "", "", "", ""}
                           << QStringList{"8689000000", "8691000000", ""};
    // The fixed-channel plans carry masks instead of frequencies. US915 and AU915 have four full
    // words, then 00FF and 0000, while CN470 has all six words at FFFF.
    QTest::newRow("US915") << "US915" << 0 << "7" << QStringList{"FFFF", "FFFF", "FFFF", "FFFF", "00FF", "0000"}
                           << none;
    QTest::newRow("AU915") << "AU915" << 0 << "3" << QStringList{"FFFF", "FFFF", "FFFF", "FFFF", "00FF", "0000"}
                           << none;
    QTest::newRow("AS923-1") << "AS923" << 0 << "2" << QStringList{"0003", "", "", "", "", ""}
                             << QStringList{"9232000000", "9234000000", ""};
    QTest::newRow("AS923-2") << "AS923" << 1 << "2" << QStringList{"0003", "", "", "", "", ""}
                             << QStringList{"9214000000", "9216000000", ""};
    QTest::newRow("KR920") << "KR920" << 0 << "5" << QStringList{"0007", "", "", "", "", ""}
                           << QStringList{"9221000000", "9223000000", "9225000000"};
    QTest::newRow("EU433") << "EU433" << 0 << "1" << QStringList{"0007", "", "", "", "", ""}
                           << QStringList{"4331750000", "4333750000", "4335750000"};
    QTest::newRow("CN470") << "CN470" << 0 << "0" << QStringList{"FFFF", "FFFF", "FFFF", "FFFF", "FFFF", "FFFF"}
                           << none;
    // An empty name, or a lower-case "eu868", fills nothing but the marker, so the name lookup is
    // case-sensitive.
    QTest::newRow("empty name") << "" << 0 << "" << QStringList{"", "", "", "", "", ""} << none;
    QTest::newRow("case matters") << "eu868" << 0 << "" << QStringList{"", "", "", "", "", ""} << none;
}

void tst_LoraPlans::defaultsRecord()
{
    QFETCH(QString, name);
    QFETCH(int, as923Plan);
    QFETCH(QString, index);
    QFETCH(QStringList, words);
    QFETCH(QStringList, frequencies);
    const GET_LORA_GENGERAL_INFO r = LoraPlans::defaultsRecord(name, as923Plan);
    // The marker is expected on every row, including the rows with unknown names.
    QCOMPARE(r.defaultsMarker, QString("ZZZZZZ"));
    QCOMPARE(r.frequenceIndex, index);
    QCOMPARE((QStringList{r.paramWord, r.channelMask1, r.channelMask2, r.channelMask3, r.channelMask4,
                          r.channelMask5}),
             words);
    QCOMPARE((QStringList{r.fre0, r.fre1, r.fre2}), frequencies);
    // Nothing else is filled.
    GET_LORA_GENGERAL_INFO rest = r;
    // The checked fields are blanked on a copy, and the copy must then equal a default-constructed
    // record. Any extra field that defaultsRecord sets makes the QVERIFY fail.
    rest.defaultsMarker = rest.frequenceIndex = rest.paramWord = rest.fre0 = rest.fre1 = rest.fre2 = QString();
    rest.channelMask1 = rest.channelMask2 = rest.channelMask3 = rest.channelMask4 = rest.channelMask5 = QString();
    QVERIFY(rest == GET_LORA_GENGERAL_INFO());
}

void tst_LoraPlans::fixedDataRates_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QStringList>("rates");
    // us125 holds SF7 to SF10 as DR3 to DR0; shortList holds the same factors as DR5 to DR2; full
    // adds SF11-DR1 and SF12-DR0.
    const QStringList us125{"SF7-DR3=3", "SF8-DR2=2", "SF9-DR1=1", "SF10-DR0=0"};
    const QStringList shortList{"SF7-DR5=5", "SF8-DR4=4", "SF9-DR3=3", "SF10-DR2=2"};
    const QStringList full = shortList + QStringList{"SF11-DR1=1", "SF12-DR0=0"};
    // For US915, any channel below 64, or no channel at all, gives the four us125 rates. Channels
    // only from 64 to 71 give the single SF8-DR4 rate.
    QTest::newRow("US915 0-71") << "US915" << range(0, 71) << us125;
    QTest::newRow("US915 only 64") << "US915" << QList<int>{64} << QStringList{"SF8-DR4=4"};
    QTest::newRow("US915 64-71") << "US915" << range(64, 71) << QStringList{"SF8-DR4=4"};
    QTest::newRow("US915 0,64") << "US915" << QList<int>{0, 64} << us125;
    QTest::newRow("US915 63-64") << "US915" << QList<int>{63, 64} << us125;
    QTest::newRow("US915 none") << "US915" << QList<int>() << us125;
    // AU915 gives shortList over all channels, and only SF8-DR6 when the channels are 64 to 71
    // alone.
    QTest::newRow("AU915 0-71") << "AU915" << range(0, 71) << shortList;
    QTest::newRow("AU915 64-71") << "AU915" << range(64, 71) << QStringList{"SF8-DR6=6"};
    // CN470 gives all six rates whatever channels are passed, and so does an empty plan name, even
    // with channel 64.
    QTest::newRow("CN470 0-95") << "CN470" << range(0, 95) << full;
    QTest::newRow("CN470 80-95") << "CN470" << range(80, 95) << full;
    QTest::newRow("empty name") << "" << QList<int>{64} << full;
}

void tst_LoraPlans::fixedDataRates()
{
    QFETCH(QString, plan);
    QFETCH(QList<int>, channels);
    QFETCH(QStringList, rates);
    // The compare goes through rateTexts, so both the order and the text/value pairing must match.
    QCOMPARE(rateTexts(LoraPlans::fixedDataRates(plan, channels)), rates);
}

void tst_LoraPlans::fixedGroups()
{
    // Keys are built as fixFre<n>, fixInt<n>, fixBW<n> and fixIndex<n> per group; index 7 is the
    // US915 table, whose fifth group covers channels 64 to 71.
    const QVariantMap us = LoraPlans::fixedGroups(7);
    QCOMPARE(us.value("fixFre1").toString(), QString("902.3 - 905.3"));
    QCOMPARE(us.value("fixFre5").toString(), QString("903.0 - 914.2"));
    QCOMPARE(us.value("fixInt5").toString(), QString("1.6"));
    QCOMPARE(us.value("fixBW5").toString(), QString("500"));
    QCOMPARE(us.value("fixIndex5").toString(), QString("64 - 71"));
    // US915 and AU915 have no sixth group, and fixedHasSixthGroup must agree with that key being
    // absent.
    QVERIFY(!us.contains("fixFre6") && !LoraPlans::fixedHasSixthGroup(7));
    const QVariantMap au = LoraPlans::fixedGroups(3);
    QCOMPARE(au.value("fixFre4").toString(), QString("924.8 - 927.8"));
    QCOMPARE(au.value("fixFre5").toString(), QString("915.9 - 927.1"));
    QVERIFY(!au.contains("fixBW6") && !LoraPlans::fixedHasSixthGroup(3));
    const QVariantMap cn = LoraPlans::fixedGroups(0);
    // CN470's fourth range text begins with a space, and the compare keeps it.
    QCOMPARE(cn.value("fixFre4").toString(), QString(" 479.9 - 482.9"));
    QCOMPARE(cn.value("fixFre6").toString(), QString("486.3 - 489.3"));
    QCOMPARE(cn.value("fixBW5").toString(), QString("125"));
    QCOMPARE(cn.value("fixIndex5").toString(), QString("64 - 79"));
    QVERIFY(LoraPlans::fixedHasSixthGroup(0));
    // The whole CN470 map is expected to hold exactly 19 entries.
    QCOMPARE(cn.size(), 19);
    // Index 4 (EU868) has no fixed-channel groups, so the map is empty.
    QVERIFY(LoraPlans::fixedGroups(4).isEmpty());
    // The CN470 note has the two-line form of the others.
    QCOMPARE(QString(LoraPlans::fixedNote(0)).split('\n').size(), 3);
    QVERIFY(QString(LoraPlans::fixedNote(0)).startsWith("Note: \n80 channels numbered 0 to 79"));
}

void tst_LoraPlans::versionItems_data()
{
    QTest::addColumn<int>("joinIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    const QStringList otaa{"V1.0.2=1", "V1.0.3=2", "V1.1.0=3"};
    const QStringList otaaShort{"V1.0.2=1", "V1.0.3=2"};
    const QStringList abp{"V1.0.2=1", "V1.0.3=3"};
    // Join index 0 selects item 0 with the OTAA list; index 1, and also -1, give the ABP list with
    // item 1 selected. KQ2382 gets only two OTAA items when its firmware reads below 3.0, is empty
    // or is not a number, while other models get all three even at firmware 1.0.
    QTest::newRow("OTAA") << 0 << "KQ23Y6" << "1.00" << otaa << 0;
    QTest::newRow("ABP") << 1 << "KQ23Y6" << "1.00" << abp << 1;
    QTest::newRow("index -1 is ABP") << -1 << "KQ2381" << "3.00" << abp << 1;
    QTest::newRow("2382 at 2.99") << 0 << "KQ2382" << "2.99" << otaaShort << 0;
    QTest::newRow("2381 at 3.0") << 0 << "KQ2381" << "3.0" << otaa << 0;
    QTest::newRow("2383 at 3.10") << 0 << "KQ2383" << "3.10" << otaa << 0;
    QTest::newRow("2382 empty firmware") << 0 << "KQ2382" << "" << otaaShort << 0;
    QTest::newRow("2382 not a number") << 0 << "KQ2382" << "V3.1" << otaaShort << 0;
    QTest::newRow("other model low firmware") << 0 << "KQ2281" << "1.0" << otaa << 0;
}

void tst_LoraPlans::versionItems()
{
    QFETCH(int, joinIndex);
    QFETCH(QString, name);
    QFETCH(QString, swver);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QStringList got;
    // Items are flattened to "text=value", because the ABP list reuses a text with a different
    // value (V1.0.3 is 3 under ABP but 2 under OTAA).
    for (const LoraModelRules::VersionItem &i : LoraModelRules::versionItems(joinIndex, name, swver))
        got << QStringLiteral("%1=%2").arg(i.text).arg(i.value);
    QCOMPARE(got, items);
    QCOMPARE(LoraModelRules::versionSelected(joinIndex), selected);
}

void tst_LoraPlans::spreadingFactor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<bool>("adrOn");
    QTest::addColumn<bool>("shows");
    // The factor shows only for ZV610, KQ23Y6 and KQ23Z9 rows with ADR off and edition 0000.
    // KQ23Z9 hardware 1.9 shows it and 2.0 does not.
    QTest::newRow("ZV610 ADR off") << "ZV610" << "1.0" << "0000" << false << true;
    QTest::newRow("ZV610 ADR on") << "ZV610" << "1.0" << "0000" << true << false;
    QTest::newRow("Y6 ADR off") << "KQ23Y6" << "3.0" << "0000" << false << true;
    QTest::newRow("Z9 hardware 1.9") << "KQ23Z9" << "1.9" << "0000" << false << true;
    QTest::newRow("Z9 hardware 2.0") << "KQ23Z9" << "2.0" << "0000" << false << false;
    QTest::newRow("edition 0001") << "ZV610" << "1.0" << "0001" << false << false;
    QTest::newRow("other model") << "KQ2381" << "1.0" << "0000" << false << false;
}

void tst_LoraPlans::spreadingFactor()
{
    QFETCH(QString, name);
    QFETCH(QString, hwver);
    QFETCH(QString, oem);
    QFETCH(bool, adrOn);
    QFETCH(bool, shows);
    QCOMPARE(LoraModelRules::showsSpreadingFactor(name, hwver, oem, adrOn), shows);
}

// Runs the slots without creating any application object; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(tst_LoraPlans)
#include "tst_lora_plans.moc"
