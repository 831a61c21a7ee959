/*
 * Tests, run without a GUI, for the config file format: default file names, product-name families
 * and their sections, and path-based encoding. They also cover saving and reading the
 * single-object array and the number normalising done by readValue. The central exportedFile case
 * builds the maps each save leaves and folds the LoRaWAN sections into lorawan_apply with
 * storeLorawanApply. It then writes the document into a temporary app directory and reads it back,
 * through a python3 process for text or through Qt's deprecated binary JSON reader for .dat. init
 * gives each test function a fresh TempAppDir and cleanup drops it, so functions share no files.
 */
#include "configfiles/ConfigFileFormat.h"
#include "TempAppDir.h"
#include "RefereeTimeout.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace ConfigFileFormat;

// The enums are registered so they can be QTest data columns and appear in comparison failures.
Q_DECLARE_METATYPE(ConfigFileFormat::Family)
Q_DECLARE_METATYPE(ConfigFileFormat::Encoding)
Q_DECLARE_METATYPE(ConfigFileFormat::WriteResult)

namespace {

// exportedFile requires every key in maskedKeys to come out of the written loraBasic still holding
// exactly this value.
const QString masked = QStringLiteral("**********");
const char *const maskedKeys[] = {"devEui", "appKey", "devAddr", "networkSessionkey", "appSessionKey"};
// These keys must be present but empty in the written 23Z9_basic and deviceSetting sections, and
// are removed on both sides before the rest of those sections is compared.
const char *const passwordKeys[] = {"oldPwd", "newPwd", "reNewPwd"};

// Python's json as the referee for the text form: the document, and the paths of every
// number it read as a float (a whole number written with a fraction shows up here).
struct PythonJson
{
    QVariant document;
    QStringList floatPaths;
    QString error;
};

// Runs the script in a python3 child process with the file path as argv[1], then parses its stdout
// back with Qt. If the process fails to start, exceeds refereeTimeoutMs or exits non-zero, only
// error is filled, from stderr, and document and floatPaths stay empty.
PythonJson pythonJson(const QString &path)
{
    // A path joins keys and list indices from the root with '/', so a value inside the file's
    // single array element reads like /0/deviceSetting/calibrationTempValue; sorting makes the
    // list comparable to a fixed one.
    const QString script = QStringLiteral(
        "import json, sys\n"
        "data = json.load(open(sys.argv[1], encoding='utf-8'))\n"
        "floats = []\n"
        "def walk(v, p):\n"
        "    if isinstance(v, float): floats.append(p)\n"
        "    elif isinstance(v, dict): [walk(x, p + '/' + k) for k, x in v.items()]\n"
        "    elif isinstance(v, list): [walk(x, p + '/' + str(i)) for i, x in enumerate(v)]\n"
        "walk(data, '')\n"
        "print(json.dumps({'document': data, 'floats': sorted(floats)}))\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path});
    PythonJson result;
    if (!python.waitForFinished(refereeTimeoutMs) || python.exitCode() != 0) {
        result.error = QString::fromLocal8Bit(python.readAllStandardError());
        return result;
    }
    // Python's output is parsed back with Qt so the document can be compared as QVariant values.
    const QVariantMap out = QJsonDocument::fromJson(python.readAllStandardOutput()).toVariant().toMap();
    result.document = out.value(QStringLiteral("document"));
    result.floatPaths = out.value(QStringLiteral("floats")).toStringList();
    return result;
}

QVariantMap z9Basic()
{
    // As the Basic save stores it: without the password keys.
    return {{"setType", "basic"}, {"deviecId", "Pump 7"}, {"description", "north well"},
            {"reportingInterval", "600"}, {"outEn1", 1}, {"outEn2", 0}, {"keepPower", 2}};
}

// deviceName comes from the product name, and the masked keys are overwritten with the mask.
// exportedFile expects readValue of the written loraBasic to equal this map exactly.
QVariantMap loraBasic(const QString &deviceName)
{
    QVariantMap map{{"deviceName", deviceName}, {"appEui", "70B3D57ED0001234"}, {"appPort", "10"},
                    {"rs232Port", ""}, {"workingMode", "0"}, {"joinType", "0"}, {"loraVersion", 2},
                    {"networkId", "000013"}, {"datarate", 5}, {"comfirmMode", "2"}, {"rejoinMode", "0"},
                    {"rejoinModeCount", "3"}, {"adrMode", "01"}, {"linkwanFreMode", 1}, {"txPower", 0}};
    for (const char *key : maskedKeys)
        map.insert(QLatin1String(key), masked);
    return map;
}

// Eight channel frequencies as decimal strings, 200000 apart from 868100000, so fre7 holds
// 869500000; the strings must come back as strings, not numbers.
QVariantMap eightChannels()
{
    QVariantMap map{{"channemMask", "00ff"}, {"frequenceName", "EU868"}, {"frequenceIndex", 1}, {"fixedFre", false}};
    for (int i = 0; i < 8; ++i)
        map.insert(QStringLiteral("fre%1").arg(i), QString::number(868100000 + 200000 * i));
    return map;
}

// Fixed-frequency plan with masks cm1 to cm6; only cm1 differs from the others, so a swapped or
// dropped key would show in the comparison.
QVariantMap fixedChannels()
{
    QVariantMap map{{"frequenceName", "US915"}, {"frequenceIndex", 3}, {"fixedFre", true}};
    for (int i = 1; i <= 6; ++i)
        map.insert(QStringLiteral("cm%1").arg(i), i == 1 ? QStringLiteral("00ff") : QStringLiteral("0000"));
    return map;
}

// The Python check in exportedFile expects calibrationTempValue as the only float path, so
// thresholdDataCollectInterval must be written without a fraction.
QVariantMap deviceSetting(const QString &pn)
{
    // Passwords typed before the export; a calibration value with a fraction; an interval
    // that arrives as floating point but holds a whole number.
    return {{"productpn", pn}, {"oldPwd", "123456"}, {"newPwd", "654321"}, {"reNewPwd", "654321"},
            {"autoReport", "1"}, {"workingMode", "0"}, {"reportingInterval", 600}, {"screenAutoSleep", true},
            {"dataCollectionTemp", true}, {"calibrationTempEnable", true}, {"calibrationTempValue", 1.5},
            {"thresholdDataCollectInterval", 30.0}, {"frequenceIndex", 1}, {"special", 0}};
}

// What the family's saves leave in the export map, plus sections of other families that a
// file must never carry.
QVariantMap savedSections(const QString &productName, const QString &pn, const QString &channelForm)
{
    // Sections of every family go in, so buildDocument has to keep only those sectionsOf gives;
    // the lorawan_* entries are consumed by storeLorawanApply.
    QVariantMap map;
    map.insert("23Z9_basic", z9Basic());
    map.insert("23Z9_ai", QVariantMap{{"setType", "ai"}, {"ai1Enable", 1}, {"ai2Enable", 0}, {"ai1type", 1},
                                      {"ai2type", 0}, {"dataCollectInterval", 60}, {"aiPowerTime", 500},
                                      {"aiPowerEnable", 1}});
    map.insert("23Z9_gpio", QVariantMap{{"setType", "gpio"}, {"gpio1Enable", 1}, {"gpio2Enable", 0},
                                        {"gpio1Type", 1}, {"gpio2Type", 0}, {"gpio1Pull", 2}, {"gpio2Pull", 0},
                                        {"gpio1Filter", true}, {"gpio2Filter", false},
                                        {"gpio1KeepLastValue", false}, {"gpio2KeepLastValue", true}});
    // One serial channel row nested in a list, so the list-of-maps path through the writer and
    // readValue is exercised by a real section.
    const QVariantMap row{{"num", 1}, {"frameid", "channelDelete_btn_0"}, {"name0", "flow"}, {"slaveid0", "1"},
                          {"addr0", "40001"}, {"quantity0", "2"}, {"value0", ""}, {"type0", 3}, {"sign0", "1"}};
    map.insert("23Z9_serial", QVariantMap{{"setType", "serial"}, {"serialEnable", 1}, {"serialType", "RS485"},
                                          {"baudrate", "9600"}, {"databits", "8"}, {"stopbits", "1"},
                                          {"parity", "0"}, {"dataCollectInterval", 30}, {"serialPower", true},
                                          {"serialPowerTime", 1000}, {"channelMudbusNum", 8},
                                          {"channelData", QVariantList{row}}});
    map.insert("deviceSetting", deviceSetting(pn));
    map.insert("lorawan_basic", loraBasic(productName));
    if (channelForm == QLatin1String("fixed"))
        map.insert("lorawan_channel", fixedChannels());
    else
        map.insert("lorawan_channel", eightChannels());   // stale when the channel save does not run
    // The written lorawan_apply must hold advancedModify false and an empty loraAdvanced, so this
    // entry must not reach the file.
    map.insert("lorawan_advance", QVariantMap{{"adr", 1}});
    return map;
}

// The fragment is wrapped in brackets so Qt's reader accepts bare scalars, and the first element
// is returned as the text reader would hand it on; a fragment that fails to parse gives an invalid
// QVariant.
QVariant jsonElement(const QByteArray &json)
{
    return QJsonDocument::fromJson("[" + json + "]").toVariant().toList().value(0);
}

// Round-trips the object inside an array through Qt's deprecated binary JSON form and returns it
// as a .dat file would give it.
QVariant binaryElement(const QJsonObject &object)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QJsonDocument doc = QJsonDocument::fromBinaryData(QJsonDocument(QJsonArray{object}).toBinaryData());
    QT_WARNING_POP
    return doc.toVariant().toList().value(0);
}

// The map is taken by value, so the caller's map keeps its password keys.
QVariantMap withoutPasswords(QVariantMap map)
{
    for (const char *key : passwordKeys)
        map.remove(QLatin1String(key));
    return map;
}

}

class tst_ConfigFileFormat : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultFileName_data();
    void defaultFileName();
    void familyOf_data();
    void familyOf();
    void exportedFile_data();
    void exportedFile();
    void encodingForPath_data();
    void encodingForPath();
    void writeFile_data();
    void writeFile();
    void readConfigObject_data();
    void readConfigObject();
    void readValue_data();
    void readValue();

private:
    // Recreated for each test function by init and destroyed by cleanup, so every write lands in
    // an empty directory.
    std::unique_ptr<TempAppDir> dir;
};

void tst_ConfigFileFormat::init()
{
    dir = std::make_unique<TempAppDir>();
}

void tst_ConfigFileFormat::cleanup()
{
    dir.reset();
}

void tst_ConfigFileFormat::defaultFileName_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("expected");
    // The name joins product name and pn with '-' and appends the given date after '_'.
    QTest::newRow("plain") << "KQ23Z9" << "KQ23Z9-EU-0002" << "KQ23Z9-KQ23Z9-EU-0002_2026-03-07";
    // Both '/' and '\' are removed from both parts before joining.
    QTest::newRow("slashes removed") << "KQ/23\\Y6" << "A/B\\C" << "KQ23Y6-ABC_2026-03-07";
    // A pn that already starts with '-' gets no second separator.
    QTest::newRow("pn starting with -") << "ZV610" << "-EU868" << "ZV610-EU868_2026-03-07";
    // Empty inputs still give the separator and the date suffix.
    QTest::newRow("empty") << "" << "" << "-_2026-03-07";
    // Here the leading '-' appears only once the slash is gone, yet the separator is still added.
    // The leading-dash test therefore sees the pn before slashes are removed.
    QTest::newRow("slash before a leading -") << "JH832" << "/-X" << "JH832--X_2026-03-07";
}

void tst_ConfigFileFormat::defaultFileName()
{
    QFETCH(QString, productName);
    QFETCH(QString, pn);
    QFETCH(QString, expected);
    QCOMPARE(ConfigFileFormat::defaultFileName(productName, pn, QDate(2026, 3, 7)), expected);
}

void tst_ConfigFileFormat::familyOf_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<Family>("family");
    QTest::addColumn<QStringList>("sections");
    // Z9 exports carry the four Z9 sections and then lorawan_apply; Y6 and sensor exports carry
    // lorawan_apply and deviceSetting, in that order.
    const QStringList z9{"23Z9_basic", "23Z9_ai", "23Z9_gpio", "23Z9_serial", "lorawan_apply"};
    const QStringList lora{"lorawan_apply", "deviceSetting"};
    QTest::newRow("KQ23Z9") << "KQ23Z9" << Family::Z9 << z9;
    QTest::newRow("RI731") << "KQ-RI731" << Family::Z9 << z9;
    QTest::newRow("ZA732") << "ZA732" << Family::Z9 << z9;
    QTest::newRow("KQ23Y6") << "KQ23Y6" << Family::Y6 << lora;
    QTest::newRow("VO741") << "VO741" << Family::Y6 << lora;
    QTest::newRow("VU742") << "VU742" << Family::Y6 << lora;
    QTest::newRow("ZV610") << "ZV610" << Family::Sensor << lora;
    QTest::newRow("JH832") << "JH832" << Family::Sensor << lora;
    // A name that also fits a sensor pattern still counts as Z9 or Y6, because those families are
    // tested first.
    QTest::newRow("Z9 before sensor") << "ZV-Z9" << Family::Z9 << z9;
    QTest::newRow("Y6 before sensor") << "JH-Y6" << Family::Y6 << lora;
    // Matching is case-sensitive: a lower-case name gives no family and therefore no sections.
    QTest::newRow("case-sensitive") << "kq23z9" << Family::None << QStringList();
    QTest::newRow("controller of no family") << "KQ2381" << Family::None << QStringList();
    QTest::newRow("empty") << "" << Family::None << QStringList();
}

void tst_ConfigFileFormat::familyOf()
{
    QFETCH(QString, productName);
    QFETCH(Family, family);
    QFETCH(QStringList, sections);
    QCOMPARE(ConfigFileFormat::familyOf(productName), family);
    QCOMPARE(sectionsOf(family), sections);
}

void tst_ConfigFileFormat::exportedFile_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<bool>("withChannel");
    QTest::addColumn<QString>("channelForm");   // what the channel save stored
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("floatPaths");  // numbers Python reads as float
    const QStringList sensorFloat{"/0/deviceSetting/calibrationTempValue"};
    // Each case runs once per suffix, so text and binary files are held to the same expectations.
    for (const char *suffix : {"json", "dat"}) {
        const QString s = QLatin1String(suffix);
        // Z9 and no-family rows expect no float paths because deviceSetting, the only section with
        // a fractional value, is not written for them.
        QTest::addRow("Z9 %s", suffix) << "KQ23Z9" << "KQ23Z9-EU-0002" << true << "eight" << s << QStringList();
        // withChannel false models the edition whose channel save does not run, so the stale
        // eight-channel entry must not reach the file.
        QTest::addRow("Y6 edition 0001 %s", suffix) << "KQ23Y6" << "KQ23Y6-EU-0001" << false << "eight" << s
                                                    << sensorFloat;
        QTest::addRow("ZV610 fixed plan %s", suffix) << "ZV610" << "ZV610-US-0003" << true << "fixed" << s
                                                     << sensorFloat;
        QTest::addRow("JH832 %s", suffix) << "JH832" << "JH832-EU-0002" << true << "eight" << s << sensorFloat;
        QTest::addRow("no family %s", suffix) << "KQ2381" << "KQ2381-0002" << true << "eight" << s
                                              << QStringList();
    }
}

void tst_ConfigFileFormat::exportedFile()
{
    QFETCH(QString, productName);
    QFETCH(QString, pn);
    QFETCH(bool, withChannel);
    QFETCH(QString, channelForm);
    QFETCH(QString, suffix);
    QFETCH(QStringList, floatPaths);

    const Family family = ConfigFileFormat::familyOf(productName);
    const QStringList sections = sectionsOf(family);
    QVariantMap exportMap = savedSections(productName, pn, channelForm);
    // storeLorawanApply folds lorawan_basic, lorawan_channel and lorawan_advance into
    // lorawan_apply with the given plan name and index, and must remove the three originals.
    storeLorawanApply(exportMap, withChannel, productName, QStringLiteral("EU868"), 1);
    for (const char *gone : {"lorawan_basic", "lorawan_channel", "lorawan_advance"})
        QVERIFY(!exportMap.contains(QLatin1String(gone)));

    const QString path = dir->path() + QLatin1Char('/')
                         + ConfigFileFormat::defaultFileName(productName, pn, QDate(2026, 3, 7))
                         + QLatin1Char('.') + suffix;
    // buildDocument gets every saved section, so the key check below proves it drops those outside
    // sectionsOf(family).
    QCOMPARE(ConfigFileFormat::writeFile(path, buildDocument(exportMap, productName, pn)), WriteResult::Written);

    QVariant top;
    if (suffix == QLatin1String("json")) {
        const PythonJson read = pythonJson(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // Any path beyond the expected list means a whole number was written with a fraction.
        QCOMPARE(read.floatPaths, floatPaths);
        top = read.document;
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QJsonDocument doc = QJsonDocument::fromBinaryData(file.readAll());
        QT_WARNING_POP
        QVERIFY(doc.isArray());
        top = doc.toVariant();
    }

    // The top level must be an array holding exactly one object: the family's sections plus
    // deviceName and pn, compared sorted because QVariantMap keys come back in key order.
    QCOMPARE(top.userType(), int(QMetaType::QVariantList));
    QCOMPARE(top.toList().size(), 1);
    const QVariantMap object = top.toList().first().toMap();
    QStringList expectedKeys = sections + QStringList{"deviceName", "pn"};
    expectedKeys.sort();
    QCOMPARE(object.keys(), expectedKeys);
    QCOMPARE(object.value("deviceName").toString(), productName);
    QCOMPARE(object.value("pn").toString(), pn);

    for (const QString &section : sections) {
        const QVariantMap written = object.value(section).toMap();
        if (section == QLatin1String("lorawan_apply")) {
            // The apply section always marks basic as modified and advanced as unmodified, while
            // its channel flag follows withChannel.
            QCOMPARE(written.value("basicModify"), QVariant(true));
            QCOMPARE(written.value("advancedModify"), QVariant(false));
            QCOMPARE(written.value("loraAdvanced").toMap(), QVariantMap());
            QCOMPARE(written.value("channelModify"), QVariant(withChannel));
            QCOMPARE(written.value("isBackup").toString(), QStringLiteral("toRecoveryBackup"));
            QCOMPARE(written.value("frequenceName").toString(), QStringLiteral("EU868"));
            QCOMPARE(written.value("frequenceIndex").toInt(), 1);
            const QVariantMap basic = written.value("loraBasic").toMap();
            for (const char *key : maskedKeys)
                QCOMPARE(basic.value(QLatin1String(key)).toString(), masked);
            QCOMPARE(basic.value("appEui").toString(), QStringLiteral("70B3D57ED0001234"));
            QCOMPARE(basic.value("networkId").toString(), QStringLiteral("000013"));
            // readValue turns file numbers back into the saved types, so the written basic must
            // equal the saved map key for key.
            QCOMPARE(ConfigFileFormat::readValue(basic).toMap(), loraBasic(productName));
            // Without the channel save, loraChannel is an empty map instead of the stale
            // eight-channel entry.
            const QVariantMap expectedChannel = !withChannel ? QVariantMap()
                                                : channelForm == QLatin1String("fixed") ? fixedChannels()
                                                                                       : eightChannels();
            QCOMPARE(ConfigFileFormat::readValue(written.value("loraChannel")).toMap(), expectedChannel);
            continue;
        }
        // z9Basic never held the password keys and deviceSetting held typed values. Both must come
        // out with the keys present and empty, so the writer adds or blanks them.
        if (section == QLatin1String("23Z9_basic") || section == QLatin1String("deviceSetting")) {
            for (const char *key : passwordKeys) {
                QVERIFY2(written.contains(QLatin1String(key)), key);
                QCOMPARE(written.value(QLatin1String(key)).toString(), QString());
            }
        }
        // Everything else must round-trip. Both sides pass through readValue so a saved 30.0 and a
        // written 30 compare as the same int.
        QCOMPARE(withoutPasswords(ConfigFileFormat::readValue(written).toMap()),
                 withoutPasswords(ConfigFileFormat::readValue(exportMap.value(section)).toMap()));
    }
}

void tst_ConfigFileFormat::encodingForPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Encoding>("encoding");
    QTest::newRow("json") << "/tmp/a.json" << Encoding::JsonText;
    QTest::newRow("dat") << "/tmp/a.dat" << Encoding::Binary;
    // Only lower-case suffixes count.
    QTest::newRow("upper-case JSON") << "/tmp/a.JSON" << Encoding::Unsupported;
    // A path ending in "json" with no dot still counts as JSON, so the match is on how the whole
    // path ends.
    QTest::newRow("json without a dot") << "/tmp/ajson" << Encoding::JsonText;
    QTest::newRow("last suffix decides") << "/tmp/a.json.dat" << Encoding::Binary;
    // A trailing blank defeats the match because no trimming is done.
    QTest::newRow("trailing blank") << "/tmp/a.json " << Encoding::Unsupported;
    QTest::newRow("txt") << "/tmp/a.txt" << Encoding::Unsupported;
    // A directory named json earlier in the path has no effect; only the end of the path decides.
    QTest::newRow("directory named json") << "/tmp/json/a" << Encoding::Unsupported;
}

void tst_ConfigFileFormat::encodingForPath()
{
    QFETCH(QString, path);
    QFETCH(Encoding, encoding);
    QCOMPARE(ConfigFileFormat::encodingForPath(path), encoding);
}

void tst_ConfigFileFormat::writeFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("preExisting");
    QTest::addColumn<WriteResult>("result");
    // A refused write must leave an earlier file as it was, and must not create one where none
    // existed.
    QTest::newRow("json replaces an earlier file") << "c.json" << true << WriteResult::Written;
    QTest::newRow("dat into a new file") << "c.dat" << false << WriteResult::Written;
    QTest::newRow("other suffix leaves the file") << "c.txt" << true << WriteResult::UnsupportedSuffix;
    QTest::newRow("other suffix creates nothing") << "c.JSON" << false << WriteResult::UnsupportedSuffix;
    QTest::newRow("missing directory") << "no/such/dir/c.json" << false << WriteResult::CannotWrite;
}

void tst_ConfigFileFormat::writeFile()
{
    QFETCH(QString, name);
    QFETCH(bool, preExisting);
    QFETCH(WriteResult, result);
    const QString path = dir->path() + QLatin1Char('/') + name;
    const QByteArray earlier("earlier content\n");
    if (preExisting) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    // An empty export map leaves only deviceName and pn, which keeps the expected bytes short.
    const QJsonDocument doc = buildDocument(QVariantMap(), QStringLiteral("KQ2381"), QStringLiteral("P-1"));
    QCOMPARE(ConfigFileFormat::writeFile(path, doc), result);

    // The file, as the format lays it out: one object in an array, its members in key order,
    // indented by the framework's writer; the binary form reads back as the same document.
    const QByteArray text = "[\n"
                            "    {\n"
                            "        \"deviceName\": \"KQ2381\",\n"
                            "        \"pn\": \"P-1\"\n"
                            "    }\n"
                            "]\n";
    QFile file(path);
    // Written text is checked byte for byte and binary by its parsed document. After a refused
    // write, an earlier file must keep its bytes, and otherwise no file may exist.
    if (result == WriteResult::Written) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (path.endsWith(QLatin1String(".json"))) {
            QCOMPARE(bytes, text);
        } else {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QCOMPARE(QJsonDocument::fromBinaryData(bytes), QJsonDocument::fromJson(text));
            QT_WARNING_POP
        }
    } else if (preExisting) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    } else {
        QVERIFY(!file.exists());
    }
    // QSaveFile leaves no temporary file behind.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).filter(QStringLiteral("c.")).size(),
             (preExisting || result == WriteResult::Written) ? 1 : 0);
}

void tst_ConfigFileFormat::readConfigObject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("deviceName");
    // Both encodings of the same document are built so each can also be fed under the wrong
    // encoding.
    const QJsonDocument doc = buildDocument(QVariantMap(), QStringLiteral("ZV610"), QStringLiteral("ZV610-A-B"));
    const QByteArray text = encode(doc, Encoding::JsonText);
    const QByteArray binary = encode(doc, Encoding::Binary);
    QTest::newRow("text") << text << Encoding::JsonText << true << "ZV610";
    QTest::newRow("binary") << binary << Encoding::Binary << true << "ZV610";
    // The encoding passed in is used rather than guessed from the bytes: binary named json fails,
    // and so does text named dat.
    QTest::newRow("binary named json") << binary << Encoding::JsonText << false << "";
    QTest::newRow("text named dat") << text << Encoding::Binary << false << "";
    QTest::newRow("other suffix") << text << Encoding::Unsupported << false << "";
    // The top level must be an array; an object alone is refused in either encoding.
    QTest::newRow("object at the top") << QByteArray(R"({"deviceName": "ZV610"})") << Encoding::JsonText << false
                                       << "";
    const QJsonDocument objectDoc(QJsonObject{{"deviceName", "ZV610"}});
    QTest::newRow("binary object at the top") << encode(objectDoc, Encoding::Binary) << Encoding::Binary << false
                                              << "";
    // The first element must exist and be an object; later elements are ignored, as the two-object
    // row shows.
    QTest::newRow("empty array") << QByteArray("[]") << Encoding::JsonText << false << "";
    QTest::newRow("first element not an object") << QByteArray(R"([1, {"deviceName": "ZV610"}])")
                                                 << Encoding::JsonText << false << "";
    QTest::newRow("only the first element") << QByteArray(R"([{"deviceName": "JH832"}, {"deviceName": "ZV610"}])")
                                            << Encoding::JsonText << true << "JH832";
    // Half of the text is not valid JSON, and an empty binary file is refused as well.
    QTest::newRow("truncated text") << text.left(text.size() / 2) << Encoding::JsonText << false << "";
    QTest::newRow("empty file") << QByteArray() << Encoding::Binary << false << "";
}

void tst_ConfigFileFormat::readConfigObject()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(bool, ok);
    QFETCH(QString, deviceName);
    // The sentinel entry shows that a failed read leaves the caller's map untouched.
    QVariantMap object{{"untouched", true}};
    QCOMPARE(ConfigFileFormat::readConfigObject(bytes, encoding, &object), ok);
    if (ok)
        QCOMPARE(object.value("deviceName").toString(), deviceName);
    else
        QCOMPARE(object, QVariantMap({{"untouched", true}}));
}

void tst_ConfigFileFormat::readValue_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("type");
    // As the text reader hands them on.
    QTest::newRow("whole number") << jsonElement("4") << QVariant(4) << int(QMetaType::Int);
    QTest::newRow("whole number with a fraction") << jsonElement("4.0") << QVariant(4) << int(QMetaType::Int);
    QTest::newRow("negative") << jsonElement("-20") << QVariant(-20) << int(QMetaType::Int);
    QTest::newRow("fraction kept") << jsonElement("1.5") << QVariant(1.5) << int(QMetaType::Double);
    // A whole number too large for int comes back as qint64, not int or double.
    QTest::newRow("beyond int") << jsonElement("868100000000") << QVariant(qint64(868100000000))
                                << int(QMetaType::LongLong);
    // 1e300 is whole as a double but far beyond int64, so it stays double.
    QTest::newRow("beyond exact doubles") << jsonElement("1e300") << QVariant(1e300) << int(QMetaType::Double);
    QTest::newRow("frequency text stays text") << jsonElement(R"("868100000")")
                                               << QVariant(QStringLiteral("868100000")) << int(QMetaType::QString);
    QTest::newRow("boolean") << jsonElement("true") << QVariant(true) << int(QMetaType::Bool);
    QTest::newRow("nested map") << jsonElement(R"({"a": {"b": 30.0}})")
                                << QVariant(QVariantMap{{"a", QVariantMap{{"b", 30}}}}) << int(QMetaType::QVariantMap);
    QTest::newRow("list of maps") << jsonElement(R"([{"num": 2.0, "type0": 3}])")
                                  << QVariant(QVariantList{QVariantMap{{"num", 2}, {"type0", 3}}})
                                  << int(QMetaType::QVariantList);
    // Floating point as such, whatever the reader's own storage.
    QTest::newRow("double 4.0") << QVariant(4.0) << QVariant(4) << int(QMetaType::Int);
    // -0.0 is whole and becomes int 0.
    QTest::newRow("double -0.0") << QVariant(-0.0) << QVariant(0) << int(QMetaType::Int);
    QTest::newRow("double in a map") << QVariant(QVariantMap{{"x", 600.0}, {"y", 0.25}})
                                     << QVariant(QVariantMap{{"x", 600}, {"y", 0.25}}) << int(QMetaType::QVariantMap);
    // The binary reader's values must normalise to the same types as the text reader's.
    QTest::newRow("binary read back") << binaryElement(QJsonObject{{"n", 7}, {"f", 2.5}})
                                      << QVariant(QVariantMap{{"n", 7}, {"f", 2.5}}) << int(QMetaType::QVariantMap);
}

void tst_ConfigFileFormat::readValue()
{
    QFETCH(QVariant, input);
    QFETCH(QVariant, expected);
    QFETCH(int, type);
    const QVariant value = ConfigFileFormat::readValue(input);
    // The type is compared first because QVariant equality alone would let 4 and 4.0 match.
    QCOMPARE(value.userType(), type);
    QCOMPARE(value, expected);
    // Inside containers too, whole numbers are ints, not wider values that compare equal.
    std::function<void(const QVariant &)> check = [&](const QVariant &v) {
        if (v.userType() == QMetaType::QVariantMap) {
            for (const QVariant &x : v.toMap())
                check(x);
        } else if (v.userType() == QMetaType::QVariantList) {
            for (const QVariant &x : v.toList())
                check(x);
        } else if (v.userType() == QMetaType::Double) {
            QVERIFY2(std::trunc(v.toDouble()) != v.toDouble() || type == int(QMetaType::Double),
                     "a whole number came back as floating point");
        } else if (v.userType() == QMetaType::LongLong) {
            QVERIFY2(type == int(QMetaType::LongLong), "a small whole number came back as a 64-bit integer");
        }
    };
    check(value);
}

QTEST_GUILESS_MAIN(tst_ConfigFileFormat)
#include "tst_config_file_format.moc"
