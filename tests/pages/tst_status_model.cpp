/*
 * Tests the status page's model logic without a window, through data-driven Qt Test slots: each
 * `_data` slot fills a table, and its partner fetches the row and compares results. A part
 * number's second dash-separated field becomes a 16-character bit text through
 * `DeviceCapabilities::textFromPartNumber`. `fromText` then turns that text into capability flags
 * and into combo mode lists, which `appendMissing` merges. `detectModel` takes a record built by
 * `record()`, a mutable `ModelState` and a page index, and returns a `StatusDecision`. The same
 * `ModelState` carries edition, series flags and channel counts from one call to the next, so the
 * order of calls matters. The remaining slots cover pure text helpers: region names, hardware
 * versions, family prefixes and the `ControllerStatusText` labels.
 */
#include <QtTest>

#include "AccessType.h"
#include "status/ControllerStatusText.h"
#include "status/DeviceCapabilities.h"
#include "status/FamilyPrefix.h"
#include "status/ModelDetection.h"

// These declarations let `QTest::addColumn` and `QFETCH` carry the three enum types in data
// tables; without them those columns would not compile.
Q_DECLARE_METATYPE(StatusDecision::Path)
Q_DECLARE_METATYPE(StatusDecision::NamedModel)
Q_DECLARE_METATYPE(StatusDecision::BareCodes)

namespace {

// Builds a device info record from the fields the rules read, leaving any other member at its
// default. Optional arguments default to null strings, so rows that pass nothing test the
// empty-input paths.
GET_DEVICE_INFO record(const QString &name, const QString &pn, const QString &oem = QString(),
                       const QString &hw = QString(), const QString &sw = QString())
{
    GET_DEVICE_INFO r;
    r.productName = name;
    r.pn = pn;
    r.oemCode = oem;
    r.hwver = hw;
    r.swver = sw;
    // The fixed mode 5 is what `modelRules` expects to find in `statusAppMode` for DU4-series
    // models.
    r.applicationMode = 5;
    return r;
}

// Flattens items to "text=data", so a failed `QCOMPARE` shows both order and codes; for example
// `{"TCP", 2}` becomes "TCP=2".
QStringList modeTexts(const QList<ApplicationModeItem> &items)
{
    QStringList out;
    for (const ApplicationModeItem &i : items)
        out << QStringLiteral("%1=%2").arg(i.text).arg(i.data);
    return out;
}

} // namespace

// Each `X_data` slot is run by Qt Test before its slot `X`, once per row, and `QFETCH` reads that
// row's columns by name.
class tst_StatusModel : public QObject
{
    Q_OBJECT
private slots:
    void capabilityText_data();
    void capabilityText();
    void capabilityFlags_data();
    void capabilityFlags();
    void applicationModes_data();
    void applicationModes();
    void modesAccumulate();
    void partNumber_data();
    void partNumber();
    void emptyPartNumberKeepsEdition();
    void modelRules_data();
    void modelRules();
    void sensorPartNumber();
    void regionNames_data();
    void regionNames();
    void hardwareVersion_data();
    void hardwareVersion();
    void channelCount_data();
    void channelCount();
    void chainedReads_data();
    void chainedReads();
    void repeatable_data();
    void repeatable();
    void loraModelLabel_data();
    void loraModelLabel();
    void powerTexts_data();
    void powerTexts();
    void registration_data();
    void registration();
    void valveRows_data();
    void valveRows();
    void familyPrefix_data();
    void familyPrefix();
};

void tst_StatusModel::capabilityText_data()
{
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("text");
    // Only the second dash-separated field is read, as hex, then written as binary left-padded to
    // 16. For example "1F" is 31, which gives "0000000000011111". A field that is not hex, or is
    // empty, gives all zeros. With fewer than two fields the result is a null string.
    QTest::newRow("1F") << "AB-1F-0000-X-0001-0080" << "0000000000011111";
    QTest::newRow("FFFF") << "A-FFFF" << "1111111111111111";
    QTest::newRow("E000") << "A01-E000-0001" << "1110000000000000";
    QTest::newRow("not hex") << "A-XYZ" << "0000000000000000";
    QTest::newRow("empty field") << "A--B" << "0000000000000000";
    QTest::newRow("one field") << "A01" << QString();
    QTest::newRow("empty") << "" << QString();
    // A mask past 16 bits gives a longer text; only its first 16 characters are read.
    QTest::newRow("wide") << "A-1FFFF" << "11111111111111111";
}

void tst_StatusModel::capabilityText()
{
    QFETCH(QString, pn);
    QFETCH(QString, text);
    const QString got = DeviceCapabilities::textFromPartNumber(pn);
    QCOMPARE(got, text);
    // `QCOMPARE` treats null and empty `QString`s as equal, so this second check is what makes the
    // "one field" and "empty" rows require a null result.
    QCOMPARE(got.isNull(), text.isNull());
}

void tst_StatusModel::capabilityFlags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("log");   // ussd sms data aws cloudUssd cloud lorawan
    QTest::addColumn<bool>("azure");
    // Bit n is the character at index 15 − n, counted from the left. So "bit 8 alone" sets index
    // 7, which turns on none of the seven logged flags, and the rightmost seven bits (6–0) turn on
    // none either.
    QTest::newRow("zeros") << "0000000000000000" << "false false false false false false false" << false;
    QTest::newRow("all") << "1111111111111111" << "true true true true true true true" << true;
    QTest::newRow("bit 8 alone") << "0000000100000000" << "false false false false false false false" << false;
    QTest::newRow("bits 6-0") << "0000000001111111" << "false false false false false false false" << false;
    // Bit 7, index 8, is the LoRaWAN flag; Azure is bit 9, index 6, and is checked on its own
    // because it is not in the log line.
    QTest::newRow("lorawan bit 7") << "0000000010000000" << "false false false false false false true" << false;
    QTest::newRow("sms data") << "0110000000000000" << "false true true false false false false" << false;
    QTest::newRow("azure only") << "0000001000000000" << "false false false false false false false" << true;
    QTest::newRow("cloud ussd") << "0000100000000000" << "false false false false true false false" << false;
    // Only the character '1' counts as set: in "2x1a…" just index 2 is '1', so only the data flag
    // (bit 13) comes on.
    QTest::newRow("other chars") << "2x1a000000000000" << "false false true false false false false" << false;
}

void tst_StatusModel::capabilityFlags()
{
    QFETCH(QString, text);
    QFETCH(QString, log);
    QFETCH(bool, azure);
    const DeviceCapabilities c = DeviceCapabilities::fromText(text);
    QCOMPARE(c.logLine(), log);
    QCOMPARE(c.hasAzure, azure);
    // The derived predicates must follow the raw flags in every row: SMS rows show exactly when
    // `hasSms` is set, and the alarm action is removed exactly when `hasData` is false.
    QCOMPARE(c.showsSmsRows(), c.hasSms);
    QCOMPARE(c.removesAlarmAction(), !c.hasData);
}

void tst_StatusModel::applicationModes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("cloud");
    QTest::addColumn<QStringList>("modbus");
    // The model name changes the lists as well as the bits. With all zeros, KQ4782 still gets
    // Aliyun=7; KQ4781 with the data bit appends Aliyun after TCP, UDP and MQTT. Under all ones,
    // Azure (9) appears only in the modbus list.
    QTest::newRow("zeros") << "0000000000000000" << "KQ2381" << QStringList() << QStringList();
    QTest::newRow("FFFF") << "1111111111111111" << "KQ2381"
                          << QStringList{"Corvanet Cloud=5", "AWS=4", "TCP=2", "UDP=3", "MQTT=6"}
                          << QStringList{"Corvanet Cloud=5", "AWS=4", "Azure IoT Hub=9", "TCP=2", "UDP=3", "MQTT=6"};
    QTest::newRow("aliyun only") << "0000000000000000" << "KQ4782" << QStringList{"Aliyun=7"}
                                 << QStringList{"Aliyun=7"};
    QTest::newRow("data and 47") << "0010000000000000" << "KQ4781"
                                 << QStringList{"TCP=2", "UDP=3", "MQTT=6", "Aliyun=7"}
                                 << QStringList{"TCP=2", "UDP=3", "MQTT=6", "Aliyun=7"};
    QTest::newRow("short name") << "0000000000000000" << "KQ7" << QStringList() << QStringList();
}

void tst_StatusModel::applicationModes()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QStringList, cloud);
    QFETCH(QStringList, modbus);
    const DeviceCapabilities c = DeviceCapabilities::fromText(text);
    QList<ApplicationModeItem> cloudCombo, modbusCombo;
    // Appending the same modes twice must leave both lists unchanged, so `appendMissing` has to
    // skip items that are already present.
    for (int call = 0; call < 2; ++call) {   // a second call adds nothing
        DeviceCapabilities::appendMissing(cloudCombo, c.cloudComboModes(name));
        DeviceCapabilities::appendMissing(modbusCombo, c.modbusComboModes(name));
        QCOMPARE(modeTexts(cloudCombo), cloud);
        QCOMPARE(modeTexts(modbusCombo), modbus);
    }
}

void tst_StatusModel::modesAccumulate()
{
    QList<ApplicationModeItem> combo;
    const DeviceCapabilities aws = DeviceCapabilities::fromText("0001000000000000");
    const DeviceCapabilities data = DeviceCapabilities::fromText("0010000000000000");
    // Modes from two capability sets accumulate in call order: the AWS set contributes AWS=4
    // first, then the data set adds TCP, UDP and MQTT after it.
    DeviceCapabilities::appendMissing(combo, aws.cloudComboModes("KQ2381"));
    DeviceCapabilities::appendMissing(combo, data.cloudComboModes("KQ2381"));
    QCOMPARE(modeTexts(combo), (QStringList{"AWS=4", "TCP=2", "UDP=3", "MQTT=6"}));
    // An item present under another code is left with its own data.
    QList<ApplicationModeItem> odd{{"TCP", 99}};
    // Matching is by text only: the existing TCP keeps 99 and no second TCP=2 is added, while UDP
    // and MQTT are appended.
    DeviceCapabilities::appendMissing(odd, data.cloudComboModes("KQ2381"));
    QCOMPARE(modeTexts(odd), (QStringList{"TCP=99", "UDP=3", "MQTT=6"}));
}

void tst_StatusModel::partNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("calls");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>("cn470");
    QTest::addColumn<int>("z9Counter");
    // `capabilityCalls` equals the field count when there are at least two fields: 6 for
    // "AB-1F-0000-X-0001-0080", 3 for "A01-E000-0001", and 0 for the single field "0080". The
    // edition follows the OEM code, with an empty code becoming "0000", rather than the part
    // number's own "0001". Only the KQ2381 rows show CN470.
    QTest::newRow("KQ2381 full") << "KQ2381" << "AB-1F-0000-X-0001-0080" << "" << "AB-1F-X-0001" << 6 << "0000"
                                 << true << int(StatusDecision::Z9Counter::Untouched);
    QTest::newRow("oem 0002 over 0001") << "KQ2381" << "AB-1F-0000-X-0001-0080" << "0002" << "AB-1F-X-0001" << 6
                                        << "0002" << true << int(StatusDecision::Z9Counter::Untouched);
    QTest::newRow("oem 0001") << "KQ2381" << "A01-E000-0001" << "0001" << "A01-E000-0001" << 3 << "0001" << true
                              << int(StatusDecision::Z9Counter::Untouched);
    QTest::newRow("pn 0002") << "KQ4683" << "A-E0-1-2-0002" << "0000" << "A-E0-1-2-0002" << 5 << "0000" << false
                             << int(StatusDecision::Z9Counter::Untouched);
    QTest::newRow("single field") << "KQ4683" << "0080" << "" << "" << 0 << "0000" << false
                                  << int(StatusDecision::Z9Counter::Untouched);
    // For KQ23Z9, a third field of "0000" asks for the counter to be removed and is dropped from
    // the display, while "0001" asks for it to be ensured and is kept. With only two fields the
    // counter is left untouched.
    QTest::newRow("z9 no counter") << "KQ23Z9" << "A-E0-0000" << "" << "A-E0" << 3 << "0000" << false
                                   << int(StatusDecision::Z9Counter::Remove);
    QTest::newRow("z9 counter") << "KQ23Z9" << "A-E0-0001" << "" << "A-E0-0001" << 3 << "0000" << false
                                << int(StatusDecision::Z9Counter::Ensure);
    QTest::newRow("z9 two fields") << "KQ23Z9" << "A-E0" << "" << "A-E0" << 2 << "0000" << false
                                   << int(StatusDecision::Z9Counter::Untouched);
}

void tst_StatusModel::partNumber()
{
    QFETCH(QString, name);
    QFETCH(QString, pn);
    QFETCH(QString, oem);
    QFETCH(QString, display);
    QFETCH(int, calls);
    QFETCH(QString, edition);
    QFETCH(bool, cn470);
    QFETCH(int, z9Counter);
    ModelState state;
    // The state starts at "0002" so every row proves the edition is overwritten, even when the OEM
    // code is empty.
    state.oemVersion = "0002";
    // Page 0 is passed here, so only model and part-number decisions are under test, not
    // page-specific reads.
    const StatusDecision d = detectModel(record(name, pn, oem), state, 0);
    QCOMPARE(d.pnEmpty, false);
    QCOMPARE(d.pnDisplay, display);
    QCOMPARE(d.capabilityCalls, calls);
    QCOMPARE(state.oemVersion, edition);
    QCOMPARE(d.showFreCN470, cn470);
    QCOMPARE(int(d.z9Counter), z9Counter);
}

void tst_StatusModel::emptyPartNumberKeepsEdition()
{
    ModelState state;
    state.oemVersion = "0001";
    state.caps.hasAws = true;
    // An empty part number skips the whole capability step. The model name text ends with a bare
    // dash, the stored edition "0001" survives the record's "0002", and the earlier `hasAws` flag
    // is not reset.
    const StatusDecision d = detectModel(record("KQ2381", "", "0002"), state, 0);
    QVERIFY(d.pnEmpty);
    QCOMPARE(d.modelNameText, QString("KQ2381-"));
    QCOMPARE(state.oemVersion, QString("0001"));
    QVERIFY(d.capabilityText.isNull());
    QCOMPARE(d.capabilityCalls, 0);
    QVERIFY(state.caps.hasAws);   // no capability text: flags stay
}

void tst_StatusModel::modelRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("hw");
    QTest::addColumn<StatusDecision::Path>("path");
    QTest::addColumn<StatusDecision::BareCodes>("bare");
    QTest::addColumn<StatusDecision::NamedModel>("named");
    // kq23 du4 lora reduced variant modbus v38vh
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("profile");
    using P = StatusDecision::Path;
    using B = StatusDecision::BareCodes;
    using N = StatusDecision::NamedModel;
    // The mask 0 leaves LoRaWAN to the model rules.
    QTest::newRow("KQ2381") << "KQ2381" << "A-0-1" << "" << P::Controller << B::Ending81 << N::None << "1010000" << 4;
    QTest::newRow("KQ4683") << "KQ4683" << "A-0-1" << "" << P::Controller << B::Ending83 << N::None << "0100010" << 2;
    QTest::newRow("KQ4782") << "KQ4782" << "A-0" << "" << P::Controller << B::Ending82 << N::None << "0101101" << 2;
    // The "V38VH" field in the part number turns on the V38VH edition flag and the variant flag
    // for KQ2282, which has no bare code.
    QTest::newRow("KQ2282 V38VH") << "KQ2282" << "A-0-V38VH" << "" << P::Controller << B::None << N::None
                                  << "1001100" << 2;
    // The KQ23Z9 named model depends on the hardware version: "2.05" parses to 205 hundredths,
    // below 2.1's 210, so it stays Z9. "2.1" switches to the Kq73x rules.
    QTest::newRow("23Z9 hw 2.0") << "KQ23Z9" << "A-0" << "2.0" << P::Controller << B::None << N::Z9 << "1010000" << 0;
    QTest::newRow("23Z9 hw 2.1") << "KQ23Z9" << "A-0" << "2.1" << P::Controller << B::None << N::Kq73x << "1010000"
                                 << 0;
    QTest::newRow("23Z9 hw 2.05") << "KQ23Z9" << "A-0" << "2.05" << P::Controller << B::None << N::Z9 << "1010000"
                                  << 0;
    QTest::newRow("KQ23Y6") << "KQ23Y6" << "A-0" << "" << P::Controller << B::None << N::Y6 << "1010000" << 0;
    QTest::newRow("VO741") << "VO741" << "A-0" << "" << P::Controller << B::None << N::Kq74x << "0010000" << 0;
    QTest::newRow("RI731") << "RI731" << "A-0" << "" << P::Controller << B::None << N::Kq73x << "0010000" << 0;
    QTest::newRow("ZA732") << "ZA732" << "A-0" << "" << P::Controller << B::None << N::Kq73x << "0010100" << 0;
    // A three-character name is still a controller with only the KQ23 flag. A two-character name,
    // or the name KQ0000X, takes the upgrade-only path and sets no flags.
    QTest::newRow("three chars") << "KQ2" << "" << "" << P::Controller << B::None << N::None << "1000000" << 0;
    QTest::newRow("two chars") << "KQ" << "A-0" << "" << P::UpgradeOnly << B::None << N::None << "0000000" << 0;
    QTest::newRow("KQ0000") << "KQ0000X" << "A-0" << "" << P::UpgradeOnly << B::None << N::None << "0000000" << 0;
    // ZV610 and JH830 take the sensor path, which sets only the LoRaWAN flag here.
    QTest::newRow("ZV610") << "ZV610" << "A-0" << "" << P::Sensor << B::None << N::None << "0010000" << 0;
    QTest::newRow("JH830") << "JH830" << "A-0" << "" << P::Sensor << B::None << N::None << "0010000" << 0;
}

void tst_StatusModel::modelRules()
{
    QFETCH(QString, name);
    QFETCH(QString, pn);
    QFETCH(QString, hw);
    QFETCH(StatusDecision::Path, path);
    QFETCH(StatusDecision::BareCodes, bare);
    QFETCH(StatusDecision::NamedModel, named);
    QFETCH(QString, flags);
    QFETCH(int, profile);
    ModelState state;
    const StatusDecision d = detectModel(record(name, pn, QString(), hw), state, 0);
    QCOMPARE(d.path, path);
    QCOMPARE(d.bareCodes, bare);
    QCOMPARE(d.named, named);
    const auto b = [](bool v) { return QChar(v ? '1' : '0'); };
    // The characters are, in order: KQ23 series, DU4 series, LoRaWAN, V38VH edition, variant, both
    // modbus family flags together, and reduced cellular setup.
    const QString got = QString() + b(state.isKq23Series) + b(state.isDu4Series) + b(state.caps.hasLoraWan)
        + b(state.isV38vhEdition) + b(state.modelVariantFlag) + b(state.modbusFamilyFlag1 && state.modbusFamilyFlag2)
        + b(d.reducedCellularSetup);
    QCOMPARE(got, flags);
    QCOMPARE(state.actionProfile, profile);
    // The KQ23 setup must appear only when the series flag is set and the controller path was
    // taken, never on the sensor or upgrade-only paths.
    QCOMPARE(d.kq23Setup, state.isKq23Series && path == StatusDecision::Path::Controller);
    // For DU4-series models, `statusAppMode` is expected to equal the application mode 5 that
    // `record()` sets.
    if (state.isDu4Series)
        QCOMPARE(state.statusAppMode, 5);
}

void tst_StatusModel::sensorPartNumber()
{
    ModelState state;
    // With edition "0001", the sensor part number is rebuilt: the four-digit "1234" field is
    // dropped and "EU868" becomes "868", giving "868-ABCD".
    GET_DEVICE_INFO r = record("ZV610", "1234-EU868-ABCD", "0001");
    const StatusDecision d = detectModel(r, state, 0);
    QCOMPARE(d.path, StatusDecision::Path::Sensor);
    QCOMPARE(d.record.pn, QString("868-ABCD"));
    // `detectModel` returns its own altered copy in `d.record`; the record passed in must keep the
    // raw part number.
    QCOMPARE(r.pn, QString("1234-EU868-ABCD"));   // the caller's copy, which it caches
    QVERIFY(state.caps.hasLoraWan);
    QVERIFY(d.reads.isEmpty());

    // Edition "0000": no rebuild, only the region.
    ModelState plain;
    // Edition "0000" keeps every field and only rewrites the region: "1234-US915-ABCD" becomes
    // "1234-915-ABCD".
    QCOMPARE(detectModel(record("JH830", "1234-US915-ABCD", "0000"), plain, 0).record.pn, QString("1234-915-ABCD"));
    // Every field four digits: the part number becomes empty.
    ModelState all;
    // With edition "0001", both "1234" and "5678" are four-digit fields and are dropped, which
    // leaves nothing.
    QCOMPARE(detectModel(record("ZV610", "1234-5678", "0001"), all, 0).record.pn, QString());
}

void tst_StatusModel::regionNames_data()
{
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("shown");
    // Region names are cut to their band digits, and some bands are folded: AS923 and KR920 become
    // 915, while IN865 and RU864 become 868. Bare digits are folded the same way wherever they
    // occur, and every occurrence is rewritten.
    QTest::newRow("EU868") << "1234-EU868-ABCD" << "1234-868-ABCD";
    QTest::newRow("US915") << "US915" << "915";
    QTest::newRow("AU915") << "AU915" << "915";
    QTest::newRow("CN470") << "CN470" << "470";
    QTest::newRow("AS923") << "AS923" << "915";
    QTest::newRow("KR920") << "KR920" << "915";
    QTest::newRow("EU433") << "EU433" << "433";
    QTest::newRow("IN865") << "IN865" << "868";
    QTest::newRow("RU864") << "RU864" << "868";
    QTest::newRow("bare 864") << "A-864" << "A-868";
    QTest::newRow("bare 865") << "865-B" << "868-B";
    QTest::newRow("bare 923") << "X923" << "X915";
    QTest::newRow("bare 920") << "920" << "915";
    QTest::newRow("every occurrence") << "AS923-KR920-AS923" << "915-915-915";
    QTest::newRow("inside a field") << "A1-US915_HYBRID" << "A1-915_HYBRID";
    // Band digits anywhere are rewritten too, after the names.
    QTest::newRow("digits in fields") << "864-1920-9230" << "868-1915-9150";
    // Name matching is case-sensitive, so "eu868" keeps its letters. "as923" still becomes "as915"
    // because the digit rule applies after the names.
    QTest::newRow("lower case") << "eu868-as923" << "eu868-as915";
    QTest::newRow("empty") << "" << "";
}

void tst_StatusModel::regionNames()
{
    QFETCH(QString, pn);
    QFETCH(QString, shown);
    QCOMPARE(normaliseRegion(pn), shown);
}

void tst_StatusModel::hardwareVersion_data()
{
    // The result is major × 100 plus the minor part. A one-digit minor counts as tens ("2.1" gives
    // 210); a two-digit minor is taken as is ("1.05" gives 105); a bare major gives ×100 ("3"
    // gives 300). Anything unparsable, a third part, or a missing minor gives −1.
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<int>("hundredths");
    QTest::newRow("2.1") << "2.1" << 210;
    QTest::newRow("2.0") << "2.0" << 200;
    QTest::newRow("1.36") << "1.36" << 136;
    QTest::newRow("1.05") << "1.05" << 105;
    QTest::newRow("12.34") << "12.34" << 1234;
    QTest::newRow("3") << "3" << 300;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("text") << "v2.1" << -1;
    QTest::newRow("three parts") << "2.1.3" << -1;
    QTest::newRow("no minor") << "2." << -1;
}

void tst_StatusModel::hardwareVersion()
{
    QFETCH(QString, hwver);
    QFETCH(int, hundredths);
    QCOMPARE(hardwareHundredths(hwver), hundredths);
}

void tst_StatusModel::channelCount_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<QString>("sw");
    QTest::addColumn<int>("rows");
    // Channel rows depend on model and software version: KQ2381 gets 8 from 3.0 and 16 below it,
    // while KQ4683 gets 16 from 4.3 and 8 below it. KQ23Z9 gets 8, or 20 with edition 0002. RI731
    // sets nothing, so the preset 12 stays.
    QTest::newRow("KQ2381 sw 3.0") << "KQ2381" << "" << "3.0" << 8;
    QTest::newRow("KQ2381 sw 2.99") << "KQ2381" << "" << "2.99" << 16;
    QTest::newRow("KQ4683 sw 4.3") << "KQ4683" << "" << "4.3" << 16;
    QTest::newRow("KQ4683 sw 4.2") << "KQ4683" << "" << "4.2" << 8;
    QTest::newRow("KQ23Z9 hw 2.0") << "KQ23Z9" << "" << "1.0" << 8;
    QTest::newRow("KQ23Z9 edition 0002") << "KQ23Z9" << "0002" << "1.0" << 20;
    QTest::newRow("RI731 keeps") << "RI731" << "" << "1.0" << 12;
}

void tst_StatusModel::channelCount()
{
    QFETCH(QString, name);
    QFETCH(QString, oem);
    QFETCH(QString, sw);
    QFETCH(int, rows);
    ModelState state;
    state.channelMudbusNum = 12;   // a value no rule gives
    const StatusDecision d = detectModel(record(name, "A-0", oem, "2.0", sw), state, 0);
    QCOMPARE(state.channelMudbusNum, rows);
    // Every chained read must carry the same count in the map at the head of its list as the state
    // holds.
    for (const ChainedRead &r : d.reads)
        QCOMPARE(r.list.value(0).toMap().value("channelMudbusNum").toInt(), rows);
}

void tst_StatusModel::chainedReads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hw");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("closesWait");
    // Page 0 for KQ4683 queues a modbus channel read and keeps the pending wait open. The other
    // rows show that LoRaWAN reads come on page 3 and Z9 reads on page 2 only for the listed
    // models.
    QTest::newRow("KQ4683 modbus") << "KQ4683" << "" << 0 << QList<int>{ACCESS_READ_MODBUS_CHANNELS} << false;
    QTest::newRow("KQ2381 status page") << "KQ2381" << "" << 0 << QList<int>{} << true;
    QTest::newRow("KQ2381 lorawan page") << "KQ2381" << "" << 3 << QList<int>{ACCESS_READ_LORAWAN} << true;
    // KQ4681 gets no LoRaWAN read on page 3, unlike KQ2381, so the rule depends on more than the
    // KQ prefix.
    QTest::newRow("KQ4681 lorawan page") << "KQ4681" << "" << 3 << QList<int>{} << true;
    QTest::newRow("RI731 general") << "RI731" << "" << 2 << QList<int>{ACCESS_READ_Z9} << true;
    // The worker reports the hardware version as "N.N"; newer than 1.36 reads the Z9 block.
    QTest::newRow("Z9 hw 1.37 general") << "KQ23Z9" << "1.37" << 2 << QList<int>{ACCESS_READ_Z9} << true;
    QTest::newRow("Z9 hw 1.36 general") << "KQ23Z9" << "1.36" << 2 << QList<int>{} << true;
    QTest::newRow("Z9 hw 2.1 general") << "KQ23Z9" << "2.1" << 2 << QList<int>{ACCESS_READ_Z9} << true;
    QTest::newRow("Z9 hw 2.1 status page") << "KQ23Z9" << "2.1" << 1 << QList<int>{} << true;
    // An unparsable hardware version gives −1 hundredths, which is never above the 1.36 threshold,
    // so no Z9 read is queued.
    QTest::newRow("Z9 hw unreadable") << "KQ23Z9" << "x" << 2 << QList<int>{} << true;
    QTest::newRow("ZA732 lorawan") << "ZA732" << "" << 3 << QList<int>{ACCESS_READ_LORAWAN} << true;
    QTest::newRow("VO741 lorawan page") << "VO741" << "" << 3 << QList<int>{ACCESS_READ_LORAWAN} << true;
    QTest::newRow("two chars") << "KQ" << "" << 3 << QList<int>{} << true;
}

void tst_StatusModel::chainedReads()
{
    QFETCH(QString, name);
    QFETCH(QString, hw);
    QFETCH(int, page);
    QFETCH(QList<int>, types);
    QFETCH(bool, closesWait);
    ModelState state;
    state.channelMudbusNum = 16;
    const StatusDecision d = detectModel(record(name, "A-0", QString(), hw), state, page);
    QList<int> got;
    for (const ChainedRead &r : d.reads) {
        got << r.type;
        // The modbus read must run without a waiting screen and carry exactly the two keys
        // `closeWaitPage` (false) and the channel count.
        if (r.type == ACCESS_READ_MODBUS_CHANNELS) {
            QVERIFY(!r.showsWaiting);
            const QVariantMap m = r.list.value(0).toMap();
            QCOMPARE(m.value("closeWaitPage"), QVariant(false));
            QCOMPARE(m.value("channelMudbusNum"), QVariant(state.channelMudbusNum));
            QCOMPARE(m.size(), 2);
        } else if (r.type == ACCESS_READ_Z9) {
            QVERIFY(r.showsWaiting);
            const QVariantMap m = r.list.value(0).toMap();
            QCOMPARE(m.value("readIndex"), QVariant(-1));
            QCOMPARE(m.value("channelMudbusNum"), QVariant(state.channelMudbusNum));
        } else {
            QVERIFY(r.showsWaiting);
            QVERIFY(r.list.isEmpty());
        }
    }
    QCOMPARE(got, types);
    QCOMPARE(d.closesPendingWait, closesWait);
    // In every row, channel rows are built exactly when the pending wait is not closed.
    QCOMPARE(d.modbusChannelRows, !closesWait);
}

void tst_StatusModel::repeatable_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("KQ2381 / KQ4683") << "KQ2381" << "KQ4683";
    QTest::newRow("KQ4782 / VO741") << "KQ4782" << "VO741";
    QTest::newRow("ZV610 / KQ23Z9") << "ZV610" << "KQ23Z9";
    QTest::newRow("KQ4683 / KQ2382") << "KQ4683" << "KQ2382";
    QTest::newRow("KQ2382 / KQ4683") << "KQ2382" << "KQ4683";
}

void tst_StatusModel::repeatable()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    // The A record uses a controller-style part number with mask "1F"; the B record uses a
    // sensor-style one with a region and edition "0000", so B alters different parts of the state.
    const GET_DEVICE_INFO ra = record(a, "AB-1F-0000-X-0001-0080", "0001", "2.1");
    const GET_DEVICE_INFO rb = record(b, "1234-EU868-ABCD", "0000", "2.0");
    ModelState once;
    const StatusDecision first = detectModel(ra, once, 3);
    // Copying the state after one call and calling again must change nothing, so `detectModel` has
    // to be idempotent on its own output.
    ModelState twice = once;
    const StatusDecision second = detectModel(ra, twice, 3);
    QVERIFY(twice == once);
    QCOMPARE(second.record, first.record);
    QCOMPARE(second.pnDisplay, first.pnDisplay);
    QCOMPARE(second.named, first.named);
    QCOMPARE(second.reads.size(), first.reads.size());

    // A, B, A: the flags A sets come back; those only B sets true stay (never cleared by A).
    ModelState aba = once;
    // B's decision is discarded; only the state it leaves behind matters for the next call with A.
    detectModel(rb, aba, 3);
    const StatusDecision again = detectModel(ra, aba, 3);
    QCOMPARE(again.record, first.record);
    QCOMPARE(again.pnDisplay, first.pnDisplay);
    QCOMPARE(aba.oemVersion, once.oemVersion);
    QCOMPARE(aba.caps.logLine(), once.caps.logLine());
    QCOMPARE(again.reads.size(), first.reads.size());
    if (first.path == StatusDecision::Path::Controller) {   // a sensor leaves the series flags alone
        QCOMPARE(aba.isKq23Series, once.isKq23Series);
        QCOMPARE(aba.isDu4Series, once.isDu4Series);
        QCOMPARE(aba.channelMudbusNum, once.channelMudbusNum);
        QCOMPARE(aba.modelVariantFlag, once.modelVariantFlag);
        QCOMPARE(aba.modbusFamilyFlag1, once.modbusFamilyFlag1);
        QCOMPARE(aba.actionProfile, once.actionProfile);
    }
}

void tst_StatusModel::familyPrefix_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // KQ becomes NC, and ZV and JH both become NB. Each occurrence anywhere in the string is
    // replaced, only in upper case, and names with no such prefix pass through unchanged.
    QTest::newRow("KQ") << "KQ2381" << "NC2381";
    QTest::newRow("ZV") << "ZV610" << "NB610";
    QTest::newRow("JH") << "JH832" << "NB832";
    QTest::newRow("inside") << "RI731-KQ" << "RI731-NC";
    QTest::newRow("twice") << "KQ23-KQ" << "NC23-NC";
    QTest::newRow("none") << "VO741" << "VO741";
    QTest::newRow("case") << "kq23" << "kq23";
    QTest::newRow("empty") << "" << "";
}

void tst_StatusModel::familyPrefix()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(replaceFamilyPrefixesIn(in), out);
}

void tst_StatusModel::loraModelLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("tk");   // -1: left alone
    // KQ2381 shows only the first part-number field unless NFC is set, in which case it shows all
    // fields; KQ7481 keeps two fields. KQ23Z9 and KQ23Y6 get a renamed prefix plus the region
    // digits.
    QTest::newRow("KQ2381 serial") << "KQ2381" << "A01-E000-0001" << false << "KQ2381-A01" << -1;
    QTest::newRow("KQ2381 nfc") << "KQ2381" << "A01-E000-0001" << true << "KQ2381-A01-E000-0001" << -1;
    QTest::newRow("KQ74 serial") << "KQ7481" << "A01-E000" << false << "KQ7481-A01-E000" << -1;
    QTest::newRow("Z9 two fields") << "KQ23Z9" << "868-E0" << false << "RU23-D9-868" << -1;
    // For KQ23Z9, a third field of "0001" adds "-TK" and sets the out flag; any other third field
    // clears it. A fourth field of "0001" adds "-QF". With fewer than three fields the flag is not
    // written.
    QTest::newRow("Z9 TK") << "KQ23Z9" << "868-E0-0001" << false << "RU23-D9-868-TK" << 1;
    QTest::newRow("Z9 other") << "KQ23Z9" << "868-E0-0000" << false << "RU23-D9-868" << 0;
    QTest::newRow("Z9 TK QF") << "KQ23Z9" << "868-E0-0001-0001" << false << "RU23-D9-868-TK-QF" << 1;
    QTest::newRow("Z9 QF") << "KQ23Z9" << "868-E0-0000-0001" << true << "RU23-D9-868-QF" << 0;
    QTest::newRow("Y6") << "KQ23Y6" << "915-E0" << true << "DI23-R6-915" << -1;
}

void tst_StatusModel::loraModelLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, pn);
    QFETCH(bool, nfc);
    QFETCH(QString, label);
    QFETCH(int, tk);
    // The two calls start from opposite flag values, so a call that leaves the flag alone can be
    // told apart from one that writes false or true.
    bool isTk = false;
    bool wasTk = true;
    QCOMPARE(ControllerStatusText::loraModelLabel(name, pn, nfc, &isTk), label);
    ControllerStatusText::loraModelLabel(name, pn, nfc, &wasTk);
    if (tk < 0) {
        QVERIFY(!isTk);
        QVERIFY(wasTk);
    } else {
        QCOMPARE(isTk, tk == 1);
        QCOMPARE(wasTk, tk == 1);
    }
}

void tst_StatusModel::powerTexts_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("green");
    // Only "1" means on. "2" still shows "Power Off" on the button, which says "Power On" only for
    // "0" or empty, yet the device status is Off. The link value passes its second argument
    // through only while on, and "-" otherwise.
    QTest::newRow("on") << "1" << "Power Off" << "7" << "On" << true;
    QTest::newRow("off") << "0" << "Power On" << "-" << "Off" << false;
    QTest::newRow("empty") << "" << "Power On" << "-" << "Off" << false;
    QTest::newRow("two") << "2" << "Power Off" << "-" << "Off" << false;
}

void tst_StatusModel::powerTexts()
{
    QFETCH(QString, power);
    QFETCH(QString, button);
    QFETCH(QString, link);
    QFETCH(QString, device);
    QFETCH(bool, green);
    using namespace ControllerStatusText;
    const QString greenStyle = "font-size:13px;font-family:\"Arial\";color: rgb(0, 100, 0);";
    const QString redStyle = "font-size:13px;font-family:\"Arial\";color: rgb(255, 0, 0);";
    QCOMPARE(powerButtonText(power), button);
    QCOMPARE(linkValue(power, "7"), link);
    QCOMPARE(deviceStatus(power).text, device);
    // Device status uses the green style only while on, and the red style for anything else.
    QCOMPARE(deviceStatus(power).styleSheet, green ? greenStyle : redStyle);
    const StyledText joined = joinStatus(power, "1");
    const StyledText notJoined = joinStatus(power, "0");
    // The join status is meaningful only while on: "1" shows Activate in green and anything else
    // De-Activate in red. While off it is an unstyled, untranslated "-", whatever the join value.
    if (green) {
        QCOMPARE(joined.text, QString("Activate"));
        QCOMPARE(joined.styleSheet, greenStyle);
        QCOMPARE(notJoined.text, QString("De-Activate"));
        QCOMPARE(notJoined.styleSheet, redStyle);
    } else {
        QCOMPARE(joined.text, QString("-"));
        QVERIFY(joined.styleSheet.isEmpty());
        QVERIFY(!joined.translate);
    }
}

void tst_StatusModel::registration_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // Only "0", "1" and "2" have texts; any other value must give a null string, which is checked
    // with `isNull` for the same reason as in `capabilityText`.
    QTest::newRow("0") << "0" << "OFF";
    QTest::newRow("1") << "1" << "Not registered on network";
    QTest::newRow("2") << "2" << "Registered";
    QTest::newRow("3 leaves") << "3" << QString();
    QTest::newRow("empty leaves") << "" << QString();
}

void tst_StatusModel::registration()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    const QString got = ControllerStatusText::registrationText(value);
    QCOMPARE(got, text);
    QCOMPARE(got.isNull(), text.isNull());
}

void tst_StatusModel::valveRows_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shownCounter");
    // The valve label is empty while power is off. The button offers the opposite of the state:
    // "1" gives Close, otherwise Open. A counter of exactly "0" shows "-", while "00" and other
    // values are shown as given.
    QTest::newRow("open") << "1" << "1" << "0" << "Open" << "Close" << "-";
    QTest::newRow("closed") << "1" << "0" << "00" << "Close" << "Open" << "00";
    QTest::newRow("off") << "0" << "1" << "12" << "" << "Close" << "12";
}

void tst_StatusModel::valveRows()
{
    QFETCH(QString, power);
    QFETCH(QString, state);
    QFETCH(QString, counter);
    QFETCH(QString, label);
    QFETCH(QString, button);
    QFETCH(QString, shownCounter);
    QCOMPARE(ControllerStatusText::valveStatusText(power, state), label);
    QCOMPARE(ControllerStatusText::valveButtonText(state), button);
    QCOMPARE(ControllerStatusText::valveCounterText(counter), shownCounter);
}

// `QTEST_GUILESS_MAIN` runs the tests with a `QCoreApplication`. The moc include is needed because
// this Q_OBJECT class is declared in the .cpp.
QTEST_GUILESS_MAIN(tst_StatusModel)
#include "tst_status_model.moc"
