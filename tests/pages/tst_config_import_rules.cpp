/*
 * Unit tests for the ConfigImportRules helpers, which turn an exported configuration file back
 * into device write requests. init creates a fresh TempAppDir before each test and cleanup deletes
 * it afterwards, and write places byte fixtures inside it. The namespace helpers build the section
 * maps an export holds: lorawan_apply, deviceSetting and the 23Z9 sections. sameTyped compares
 * results by exact variant type, so a value that changes its number type fails a test. readFile,
 * importerFor, the name and part-number matchers, masked-key handling, requestsOf and
 * addNfcPassword are each driven by a data table, and requestsFromFile also runs a full round trip
 * through ConfigFileFormat's writer.
 */
#include "configfiles/ConfigFileFormat.h"
#include "configfiles/ConfigImportRules.h"
#include "AccessType.h"
#include "TempAppDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace ConfigImportRules;

// Registering both enums as metatypes lets them serve as QTest data columns and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(ConfigImportRules::FileResult)
Q_DECLARE_METATYPE(ConfigImportRules::Importer)

namespace {

// The value the import is expected to put in place of each starred key in loraBasic; withSentinels
// and the masked-key rows compare against it.
const char sentinel[] = "WDM TKNKZAT JLZCNVTPKJTEAXQ";
// The loraBasic keys that arrive starred out: loraBasic fills them with ten stars and
// withSentinels overwrites them with the sentinel.
const char *const maskedKeys[] = {"devEui", "appKey", "devAddr", "networkSessionkey", "appSessionKey"};

// Produces Qt's binary JSON encoding for the .dat rows; the warning push and pop keep the
// deprecation warning for toBinaryData switched off around this call only.
QByteArray binaryOf(const QJsonDocument &doc)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return doc.toBinaryData();
    QT_WARNING_POP
}

// Wraps the given values in a top-level JSON array, the shape readFile requires; each QVariantMap
// element becomes a JSON object.
QJsonDocument arrayOf(std::initializer_list<QVariant> elements)
{
    return QJsonDocument(QJsonArray::fromVariantList(QVariantList(elements)));
}

// A loraBasic section that mixes string and integer values, with each key in maskedKeys set to ten
// stars, the form withMaskedKeysKept is expected to rewrite.
QVariantMap loraBasic()
{
    QVariantMap map{{"deviceName", "JH832"}, {"appEui", "70B3D57ED0001234"}, {"appPort", "10"},
                    {"rs232Port", ""}, {"workingMode", "0"}, {"joinType", "0"}, {"loraVersion", 2},
                    {"networkId", "000013"}, {"datarate", 5}, {"comfirmMode", "2"}, {"rejoinMode", "0"},
                    {"rejoinModeCount", "3"}, {"adrMode", "01"}, {"linkwanFreMode", 1}, {"txPower", 0}};
    for (const char *key : maskedKeys)
        map.insert(QLatin1String(key), QStringLiteral("**********"));
    return map;
}

QVariantMap lorawanApply()
{
    QVariantMap channel{{"channemMask", "00ff"}, {"frequenceName", "EU868"}, {"frequenceIndex", 1}, {"fixedFre", false}};
    // Eight channel frequencies spaced 200000 apart: fre0 is 868100000 and fre7 is 868100000 + 7 *
    // 200000 = 869500000, each stored as a string.
    for (int i = 0; i < 8; ++i)
        channel.insert(QStringLiteral("fre%1").arg(i), QString::number(868100000 + 200000 * i));
    return {{"basicModify", true}, {"loraBasic", loraBasic()}, {"channelModify", true}, {"loraChannel", channel},
            {"advancedModify", false}, {"loraAdvanced", QVariantMap()}, {"deviceName", "JH832"},
            {"frequenceName", "EU868"}, {"frequenceIndex", 1}, {"isBackup", "toRecoveryBackup"}};
}

// The map is taken by value, so the caller's copy is unchanged; only the masked keys of loraBasic
// are replaced, and every other key and section stays as given.
QVariantMap withSentinels(QVariantMap apply)
{
    QVariantMap basic = apply.value("loraBasic").toMap();
    for (const char *key : maskedKeys)
        basic.insert(QLatin1String(key), QString::fromLatin1(sentinel));
    apply.insert("loraBasic", basic);
    return apply;
}

// Mixes ints, a bool, a double and strings, so type preservation across export and import is
// exercised.
QVariantMap deviceSetting()
{
    return {{"productpn", "JH832-EU-01"}, {"oldPwd", ""}, {"newPwd", ""}, {"reNewPwd", ""},
            {"reportingInterval", 600}, {"screenAutoSleep", true}, {"calibrationTempValue", 1.5},
            {"thresholdContinue", "120"}, {"thresholdGreater", 35}, {"thresholdDataCollectInterval", 30},
            {"deviceName", "JH832"}, {"frequenceIndex", 1}, {"special", 0}};
}

// The four 23Z9 sections, each with its setType; the serial section's channelData is a list
// holding one row map, so nested lists go through the comparison too.
QVariantMap z9Sections()
{
    const QVariantMap row{{"num", 1}, {"frameid", "channelDelete_btn_0"}, {"name0", "flow"}, {"slaveid0", "1"},
                          {"addr0", "40001"}, {"quantity0", "2"}, {"value0", ""}, {"type0", 3}, {"sign0", "1"}};
    return {{"23Z9_basic", QVariantMap{{"setType", "basic"}, {"oldPwd", ""}, {"newPwd", ""}, {"reNewPwd", ""},
                                       {"reportingInterval", "600"}, {"outEn1", 1}, {"outEn2", 0}, {"keepPower", 2}}},
            {"23Z9_ai", QVariantMap{{"setType", "ai"}, {"ai1Enable", 1}, {"dataCollectInterval", 60}, {"aiPowerTime", 500}}},
            {"23Z9_gpio", QVariantMap{{"setType", "gpio"}, {"gpio1Filter", true}, {"gpio2KeepLastValue", false}}},
            {"23Z9_serial", QVariantMap{{"setType", "serial"}, {"serialType", "RS485"}, {"baudrate", "9600"},
                                        {"channelMudbusNum", 8}, {"channelData", QVariantList{row}}}}};
}

// Exact types, also inside maps and lists: an integer must not come back as a double.
bool sameTyped(const QVariant &a, const QVariant &b)
{
    // The types are compared first, so an int and a double holding the same number count as
    // different here.
    if (a.userType() != b.userType())
        return false;
    if (a.userType() == QMetaType::QVariantMap) {
        const QVariantMap ma = a.toMap(), mb = b.toMap();
        // QMap keys come back sorted, so this checks for the same key set; the values are then
        // compared recursively.
        if (ma.keys() != mb.keys())
            return false;
        for (auto it = ma.begin(); it != ma.end(); ++it)
            if (!sameTyped(it.value(), mb.value(it.key())))
                return false;
        return true;
    }
    if (a.userType() == QMetaType::QVariantList) {
        const QVariantList la = a.toList(), lb = b.toList();
        if (la.size() != lb.size())
            return false;
        for (int i = 0; i < la.size(); ++i)
            if (!sameTyped(la.at(i), lb.at(i)))
                return false;
        return true;
    }
    // Leaves of the same type are decided by plain equality.
    return a == b;
}

// Renders each request as its type followed by its map in compact JSON, one request per line, for
// use in failure messages.
QString describe(const QList<Request> &requests)
{
    QStringList out;
    for (const Request &r : requests)
        out << QStringLiteral("%1 %2").arg(r.type).arg(QString::fromUtf8(
                   QJsonDocument(QJsonObject::fromVariantMap(r.map)).toJson(QJsonDocument::Compact)));
    return out.join('\n');
}

}

// Each private slot that has a _data partner runs once per row of that table.
class tst_ConfigImportRules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readFile_data();
    void readFile();
    void importerFor_data();
    void importerFor();
    void deviceName_data();
    void deviceName();
    void partNumber_data();
    void partNumber();
    void maskedKeys_data();
    void maskedKeys();
    void requestsFromFile_data();
    void requestsFromFile();
    void nfcPassword_data();
    void nfcPassword();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // Owned here so that cleanup can delete the directory and its files after each test.
    std::unique_ptr<TempAppDir> dir;
};

void tst_ConfigImportRules::init()
{
    dir = std::make_unique<TempAppDir>();
}

void tst_ConfigImportRules::cleanup()
{
    dir.reset();
}

// Returns the full path. A failed open or a short write aborts the whole run through qFatal
// instead of failing only one row.
QString tst_ConfigImportRules::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->path() + '/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Only a .json file holding JSON text or a .dat file holding binary JSON is Read, and only when it
// is a non-empty array whose first element is an object. A path that cannot be opened gives
// OpenFailed before its ending is checked, and everything else is Unreadable.
void tst_ConfigImportRules::readFile_data()
{
    QTest::addColumn<QString>("fileName");   // empty: no file is written
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");      // "%1" stands for the written file's path
    QTest::addColumn<FileResult>("result");
    QTest::addColumn<QString>("deviceName");

    const QByteArray text = arrayOf({QVariantMap{{"deviceName", "JH832"}}}).toJson();
    const QByteArray binary = binaryOf(arrayOf({QVariantMap{{"deviceName", "JH832"}}}));
    QTest::newRow("json text") << "a.json" << text << "%1" << FileResult::Read << "JH832";
    QTest::newRow("binary dat") << "a.dat" << binary << "%1" << FileResult::Read << "JH832";
    // The ending is matched without its dot, so a name that ends in json is read as JSON text.
    QTest::newRow("json without a dot") << "ajson" << text << "%1" << FileResult::Read << "JH832";
    // The open uses the trimmed path and succeeds, but the untrimmed field ends in blanks rather
    // than json, so the result is Unreadable.
    QTest::newRow("blanks around, trimmed to open, ending tested untrimmed")
        << "a.json" << text << "  %1  " << FileResult::Unreadable << "";
    QTest::newRow("leading blanks only") << "a.json" << text << "  %1" << FileResult::Read << "JH832";
    // With an empty fileName nothing is written and %1 becomes the temp directory itself, so these
    // fields name absent files or the folder that readFile makes.
    QTest::newRow("missing file named json") << "" << QByteArray() << "%1/none.json" << FileResult::OpenFailed << "";
    QTest::newRow("missing file of another ending: open failure first")
        << "" << QByteArray() << "%1/none.txt" << FileResult::OpenFailed << "";
    QTest::newRow("empty path") << "" << QByteArray() << "" << FileResult::OpenFailed << "";
    // Opening a directory fails, so a folder whose name ends in .json gives OpenFailed rather than
    // Unreadable.
    QTest::newRow("folder named json") << "" << QByteArray() << "%1/folder.json" << FileResult::OpenFailed << "";
    QTest::newRow("upper-case ending") << "a.JSON" << text << "%1" << FileResult::Unreadable << "";
    QTest::newRow("other ending") << "a.txt" << text << "%1" << FileResult::Unreadable << "";
    // The encoding has to match the ending: binary bytes in a .json file and text in a .dat file
    // are both refused.
    QTest::newRow("binary named json") << "a.json" << binary << "%1" << FileResult::Unreadable << "";
    QTest::newRow("text named dat") << "a.dat" << text << "%1" << FileResult::Unreadable << "";
    QTest::newRow("object at the top") << "a.json"
                                       << QJsonDocument(QJsonObject{{"deviceName", "JH832"}}).toJson() << "%1"
                                       << FileResult::Unreadable << "";
    QTest::newRow("empty array") << "a.json" << QByteArray("[]") << "%1" << FileResult::Unreadable << "";
    QTest::newRow("first element not an object")
        << "a.json" << arrayOf({"JH832", QVariantMap{{"deviceName", "JH832"}}}).toJson() << "%1"
        << FileResult::Unreadable << "";
    // Only the first array element is kept, so the second device name never reaches the output
    // object.
    QTest::newRow("only the first element")
        << "a.json" << arrayOf({QVariantMap{{"deviceName", "JH832"}}, QVariantMap{{"deviceName", "KQ23Z9"}}}).toJson()
        << "%1" << FileResult::Read << "JH832";
    // Half of the JSON text leaves the document unterminated, which fails to parse.
    QTest::newRow("parse error") << "a.json" << text.left(text.size() / 2) << "%1" << FileResult::Unreadable << "";
}

// object starts with a marker key, so the test can tell that a Read replaces it wholesale and that
// any failure leaves it untouched.
void tst_ConfigImportRules::readFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(FileResult, result);
    QFETCH(QString, deviceName);

    // Created on every row so that the folder row has a directory to point at.
    QVERIFY(QDir(dir->path()).mkdir("folder.json"));
    const QString path = fileName.isEmpty() ? dir->path() : write(fileName, bytes);
    QVariantMap object{{"untouched", true}};
    QCOMPARE(ConfigImportRules::readFile(field.arg(path), &object), result);
    if (result == FileResult::Read)
        QCOMPARE(object, (QVariantMap{{"deviceName", deviceName}}));
    else
        QCOMPARE(object, (QVariantMap{{"untouched", true}}));
}

// The product names each importer is expected for; matching is case-sensitive, and an empty or
// unlisted name gives None.
void tst_ConfigImportRules::importerFor_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<Importer>("importer");
    QTest::newRow("KQ23Z9") << "KQ23Z9" << Importer::Z9;
    QTest::newRow("RI731") << "RI731" << Importer::Z9;
    QTest::newRow("ZA732") << "ZA732" << Importer::Z9;
    QTest::newRow("KQ23Y6") << "KQ23Y6" << Importer::Y6;
    QTest::newRow("VO741") << "VO741" << Importer::Y6;
    QTest::newRow("VU742") << "VU742" << Importer::Y6;
    QTest::newRow("JH832") << "JH832" << Importer::JhZv;
    QTest::newRow("ZV610") << "ZV610" << Importer::JhZv;
    // A name holding both Z9 and ZV has to give Z9, so the Z9 match takes precedence over the ZV
    // one.
    QTest::newRow("Z9 before a sensor tag") << "ZV-Z9" << Importer::Z9;
    QTest::newRow("lower case") << "jh832" << Importer::None;
    QTest::newRow("no status read yet") << "" << Importer::None;
    QTest::newRow("cellular controller") << "KQ2381" << Importer::None;
}

void tst_ConfigImportRules::importerFor()
{
    QFETCH(QString, productName);
    QFETCH(Importer, importer);
    QCOMPARE(ConfigImportRules::importerFor(productName), importer);
}

// The file's deviceName has to contain the product name, with case counting. A shorter name that
// is contained in the product name does not match, and neither does a missing deviceName.
void tst_ConfigImportRules::deviceName_data()
{
    QTest::addColumn<QVariantMap>("object");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<bool>("matches");
    QTest::newRow("equal") << QVariantMap{{"deviceName", "KQ23Z9"}} << "KQ23Z9" << true;
    QTest::newRow("longer file name holding the product name") << QVariantMap{{"deviceName", "KQ23Z9-EU"}} << "KQ23Z9" << true;
    QTest::newRow("shorter file name") << QVariantMap{{"deviceName", "Z9"}} << "KQ23Z9" << false;
    QTest::newRow("ZV file on a Z9 controller") << QVariantMap{{"deviceName", "ZV610"}} << "KQ23Z9" << false;
    QTest::newRow("other case") << QVariantMap{{"deviceName", "kq23z9"}} << "KQ23Z9" << false;
    QTest::newRow("no deviceName") << QVariantMap{{"pn", "KQ23Z9"}} << "KQ23Z9" << false;
}

void tst_ConfigImportRules::deviceName()
{
    QFETCH(QVariantMap, object);
    QFETCH(QString, productName);
    QFETCH(bool, matches);
    QCOMPARE(deviceNameMatches(object, productName), matches);
}

// Part numbers split on dashes, with empty pieces kept. They match when the piece counts agree and
// all pieces but the last are equal: A-B-D against A-B-C gives three pieces each with A and B
// equal. An empty file pn gives one empty piece, so it matches JH832, which is also one piece, but
// not JH832-EU, which is two.
void tst_ConfigImportRules::partNumber_data()
{
    QTest::addColumn<QString>("filePn");
    QTest::addColumn<QString>("devicePn");
    QTest::addColumn<bool>("matches");
    QTest::newRow("A-B-C and A-B-D") << "A-B-D" << "A-B-C" << true;
    QTest::newRow("equal") << "JH832-EU-01" << "JH832-EU-01" << true;
    QTest::newRow("A-B and A-B-C") << "A-B" << "A-B-C" << false;
    QTest::newRow("A-B-C and A-B") << "A-B-C" << "A-B" << false;
    QTest::newRow("middle piece differs") << "A-X-C" << "A-B-C" << false;
    QTest::newRow("case of a piece") << "a-B-C" << "A-B-C" << false;
    QTest::newRow("empty pieces kept") << "A--C" << "A--D" << true;
    QTest::newRow("empty pieces count") << "A--C" << "A-C" << false;
    QTest::newRow("no pn, device pn without a dash") << "" << "JH832" << true;
    QTest::newRow("no pn, device pn with a dash") << "" << "JH832-EU" << false;
}

void tst_ConfigImportRules::partNumber()
{
    QFETCH(QString, filePn);
    QFETCH(QString, devicePn);
    QFETCH(bool, matches);
    QCOMPARE(partNumberMatches(filePn, devicePn), matches);
}

// A value counts as masked only when it is a non-empty string made of stars alone. Empty strings,
// keys with stars inside, numbers and the sentinel itself are kept as they are.
void tst_ConfigImportRules::maskedKeys_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("ten stars") << QVariant("**********") << true;
    QTest::newRow("three stars") << QVariant("***") << true;
    QTest::newRow("one star") << QVariant("*") << true;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("star inside a key") << QVariant("70B3***1234") << false;
    QTest::newRow("hexadecimal key") << QVariant("70B3D57ED0001234") << false;
    QTest::newRow("number") << QVariant(5) << false;
    QTest::newRow("sentinel already") << QVariant(sentinel) << false;
}

// The other masked keys in loraBasic already hold ten stars, so the expected map is withSentinels
// applied to the same input, with only appEui varying per row.
void tst_ConfigImportRules::maskedKeys()
{
    QFETCH(QVariant, value);
    QFETCH(bool, replaced);
    QVariantMap apply = lorawanApply();
    QVariantMap basic = apply.value("loraBasic").toMap();
    basic.insert("appEui", value);
    apply.insert("loraBasic", basic);
    // Stars outside loraBasic are not keys: left alone.
    apply.insert("frequenceName", "****");

    const QVariantMap kept = withMaskedKeysKept(apply);
    QVariantMap expected = withSentinels(apply);
    QVariantMap expectedBasic = expected.value("loraBasic").toMap();
    expectedBasic.insert("appEui", replaced ? QVariant(sentinel) : value);
    expected.insert("loraBasic", expectedBasic);
    // sameTyped is used instead of QCOMPARE so that a value changing type fails. The {0, map}
    // requests exist only so describe can print both maps.
    QVERIFY2(sameTyped(kept, expected), qPrintable(describe({{0, kept}}) + "\n" + describe({{0, expected}})));
}

// The requests of a file as the export writes it (both encodings), read back as the slot
// reads it: every section unchanged and typed as the saves built it, the masked keys kept.
void tst_ConfigImportRules::requestsFromFile_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QVariantMap>("sections");   // as the export map holds them
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QStringList>("sent");       // the section each request carries

    QVariantMap z9 = z9Sections();
    z9.insert("lorawan_apply", lorawanApply());
    const QVariantMap sensor{{"deviceSetting", deviceSetting()}, {"lorawan_apply", lorawanApply()}};
    // types and sent pair up by index: the four 23Z9 sections are expected as Z9 writes, followed
    // by lorawan_apply as a LoRaWAN write.
    const QList<int> z9Types{ACCESS_WRITE_Z9, ACCESS_WRITE_Z9, ACCESS_WRITE_Z9, ACCESS_WRITE_Z9, ACCESS_WRITE_LORAWAN};
    const QStringList z9Sent{"23Z9_basic", "23Z9_ai", "23Z9_gpio", "23Z9_serial", "lorawan_apply"};
    const QList<int> sensorTypes{ACCESS_WRITE_DEVICE_SETTING, ACCESS_WRITE_LORAWAN};
    const QStringList sensorSent{"deviceSetting", "lorawan_apply"};
    // Each product runs once for each ending, so both the text encoding and the binary encoding go
    // through the round trip.
    for (const char *suffix : {"json", "dat"}) {
        const QString file = QStringLiteral("cfg.") + suffix;
        QTest::addRow("Z9 %s", suffix) << "KQ23Z9" << file << z9 << z9Types << z9Sent;
        QTest::addRow("Y6 %s", suffix) << "KQ23Y6" << file << sensor << sensorTypes << sensorSent;
        QTest::addRow("JH %s", suffix) << "JH832" << file << sensor << sensorTypes << sensorSent;
    }
    // Even without 23Z9_gpio the same five requests are expected. That request is expected to
    // carry an empty map, because value on an absent key returns one.
    QVariantMap partial = z9;
    partial.remove("23Z9_gpio");
    QTest::newRow("Z9 section missing: sent empty") << "KQ23Z9" << "cfg.json" << partial << z9Types << z9Sent;
}

void tst_ConfigImportRules::requestsFromFile()
{
    QFETCH(QString, productName);
    QFETCH(QString, fileName);
    QFETCH(QVariantMap, sections);
    QFETCH(QList<int>, types);
    QFETCH(QStringList, sent);

    const QString path = dir->path() + '/' + fileName;
    // Exports through ConfigFileFormat with a fixed part number, then reads the file back with
    // readFile the way the import does before building the requests.
    QCOMPARE(ConfigFileFormat::writeFile(path, ConfigFileFormat::buildDocument(sections, productName, "JH832-EU-01")),
             ConfigFileFormat::WriteResult::Written);
    QVariantMap object;
    QCOMPARE(ConfigImportRules::readFile(path, &object), FileResult::Read);
    const QList<Request> requests = requestsOf(ConfigImportRules::importerFor(productName), object);

    QList<Request> expected;
    for (int i = 0; i < types.size(); ++i) {
        QVariantMap map = sections.value(sent.at(i)).toMap();
        // Only lorawan_apply holds masked keys, and the import is expected to hand them on as the
        // sentinel.
        if (sent.at(i) == QLatin1String("lorawan_apply"))
            map = withSentinels(map);
        expected.append({types.at(i), map});
    }
    // Compares request by request, so a type or map mismatch at any index fails with both lists
    // printed.
    bool same = requests.size() == expected.size();
    for (int i = 0; same && i < requests.size(); ++i)
        same = requests.at(i).type == expected.at(i).type && sameTyped(requests.at(i).map, expected.at(i).map);
    QVERIFY2(same, qPrintable("sent:\n" + describe(requests) + "\nexpected:\n" + describe(expected)));
}

// withPassword lists the request indices expected to gain a password and writeToFlash. For Z9 only
// index 4, the lorawan_apply request, changes, and the four 23Z9 requests stay as built.
void tst_ConfigImportRules::nfcPassword_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QVariantMap>("sections");
    QTest::addColumn<QList<int>>("withPassword");   // indices of the requests that carry it

    QVariantMap sensorFile{{"deviceSetting", deviceSetting()}, {"lorawan_apply", lorawanApply()}};
    QVariantMap typedBefore = sensorFile;
    // Values a file may hold for these keys are replaced.
    QVariantMap setting = deviceSetting();
    // Giving the sections their own password and writeToFlash values checks that addNfcPassword
    // overwrites them instead of keeping the file's values.
    setting.insert("password", "000000");
    setting.insert("writeToFlash", true);
    typedBefore.insert("deviceSetting", setting);
    QVariantMap apply = lorawanApply();
    apply.insert("writeToFlash", false);
    typedBefore.insert("lorawan_apply", apply);
    QVariantMap z9 = z9Sections();
    z9.insert("lorawan_apply", lorawanApply());

    QTest::newRow("JH") << "JH832" << sensorFile << QList<int>{0, 1};
    QTest::newRow("JH, file holding the keys") << "JH832" << typedBefore << QList<int>{0, 1};
    QTest::newRow("Y6") << "KQ23Y6" << sensorFile << QList<int>{0, 1};
    QTest::newRow("Z9: the Z9 sections unchanged") << "KQ23Z9" << z9 << QList<int>{4};
}

// addNfcPassword has to keep the request count and types unchanged while setting the password on
// the selected requests.
void tst_ConfigImportRules::nfcPassword()
{
    QFETCH(QString, productName);
    QFETCH(QVariantMap, sections);
    QFETCH(QList<int>, withPassword);

    const QList<Request> plain = requestsOf(ConfigImportRules::importerFor(productName), sections);
    QList<Request> requests = plain;
    addNfcPassword(requests, "246810");
    QCOMPARE(requests.size(), plain.size());
    for (int i = 0; i < requests.size(); ++i) {
        QVariantMap expected = plain.at(i).map;
        if (withPassword.contains(i)) {
            expected.insert("password", "246810");
            // Only the last request gets writeToFlash true: with two requests, index 0 gets false
            // and index 1 gets true.
            expected.insert("writeToFlash", i == requests.size() - 1);
        }
        QCOMPARE(requests.at(i).type, plain.at(i).type);
        QVERIFY2(sameTyped(requests.at(i).map, expected), qPrintable(describe({requests.at(i)})));
    }
    // Whatever the product, the final request is the one that carries writeToFlash true.
    QCOMPARE(requests.last().map.value("writeToFlash"), QVariant(true));
}

// Creates a QCoreApplication instead of a GUI application, since nothing here needs a display.
QTEST_GUILESS_MAIN(tst_ConfigImportRules)
#include "tst_config_import_rules.moc"
