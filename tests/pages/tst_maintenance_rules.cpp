/*
 * Checks the maintenance page's rules with no window. FirmwareImageCheck splits an image path into
 * dot fields and decides whether a device must refuse it. UpgradeResultText picks the accepted
 * text for each product. OnlineUpdate builds the query URL, reads the reply, compares versions,
 * classifies error bodies and derives a safe local file name. It also checks a file's MD5 and
 * moves a verified download into place. The MD5 and storage slots work on real files inside a
 * QTemporaryDir, which is removed when the slot returns.
 */
#include <QtTest>

#include "maintenance/FirmwareImageCheck.h"
#include "maintenance/OnlineUpdate.h"
#include "maintenance/UpgradeResultText.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

// The maintenance page's rules without a window: which image a device takes, which accepted
// text a device gets, and the online update's query, reply, versions, names and MD5 check.
class tst_MaintenanceRules : public QObject
{
    Q_OBJECT
private slots:
    void imageFields_data();
    void imageFields();
    void imageRefusal_data();
    void imageRefusal();
    void acceptedText_data();
    void acceptedText();
    void queryUrl_data();
    void queryUrl();
    void parseReply_data();
    void parseReply();
    void compareVersions_data();
    void compareVersions();
    void errorBody_data();
    void errorBody();
    void localImageName_data();
    void localImageName();
    void md5_data();
    void md5();
    void storeImage_data();
    void storeImage();
};

using FirmwareImageCheck::Device;

// imageFileName cuts only at the last '/'; imageField counts dot-separated fields from 1, so
// "A.0001.C.300.bin" has "0001" as field 2 and "300" as field 4. A backslash path is kept whole
// and split on its dots alone, and a missing field is empty.
void tst_MaintenanceRules::imageFields_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field2");
    QTest::addColumn<QString>("field4");
    QTest::newRow("folders cut at the last slash") << "/home/x.y/A.0001.C.300.bin" << "A.0001.C.300.bin" << "0001" << "300";
    QTest::newRow("no slash: taken whole") << "A.B.C.D.bin" << "A.B.C.D.bin" << "B" << "D";
    QTest::newRow("backslashes separate nothing") << "C:\\fw.1\\A.B.C.D.bin" << "C:\\fw.1\\A.B.C.D.bin" << "1\\A" << "C";
    QTest::newRow("empty fields count") << "/f/A..C.7.bin" << "A..C.7.bin" << "" << "7";
    QTest::newRow("missing fields are empty") << "/f/A" << "A" << "" << "";
}

void tst_MaintenanceRules::imageFields()
{
    QFETCH(QString, path);
    const QString name = FirmwareImageCheck::imageFileName(path);
    QTEST(name, "name");
    QTEST(FirmwareImageCheck::imageField(name, 2), "field2");
    QTEST(FirmwareImageCheck::imageField(name, 4), "field4");
}

void tst_MaintenanceRules::imageRefusal_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<bool>("du4");
    QTest::addColumn<QString>("refusal");
    // Refusal texts are compared byte for byte, and an empty refusal means the image is accepted.
    const QString v3 = "This firmware can only be burned to the hardware V3.0 version.";
    const QString below = "This firmware can only be burned to hardware versions below V3.0.";
    const QString sw = "This firmware can only be burned to software version above v3.0";
    const QString linkwan = "The device only supports Linkwan version upgrade.";
    // An empty hwver stands for no status record, and every check is skipped.
    QTest::newRow("no status record: anything passes") << "/f/A.0000.C.999.bin" << "KQ2381" << "" << "" << "0001" << false << "";
    // For the KQ238x models, hardware below 3.0 refuses field 4 at 300 and accepts 299, and
    // hardware 3.0 or above does the reverse. Field 4 that is missing or not a number ("bin" in
    // A.B.C.bin) reads as 0, and an hwver of "n/a" reads as 0, which is below 3.0.
    QTest::newRow("2381 hw 2.00, 300 refused") << "/f/A.B.C.300.bin" << "KQ2381" << "02.00" << "01.00" << "" << false << v3;
    QTest::newRow("2381 hw 2.00, 299 passes") << "/f/A.B.C.299.bin" << "KQ2381" << "02.00" << "01.00" << "" << false << "";
    QTest::newRow("2381 hw 3.00, 300 passes") << "/f/A.B.C.300.bin" << "KQ2381" << "03.00" << "01.00" << "" << false << "";
    QTest::newRow("2381 hw 3.00, 299 refused") << "/f/A.B.C.299.bin" << "KQ2381" << "03.00" << "01.00" << "" << false << below;
    QTest::newRow("2382 too") << "/f/A.B.C.300.bin" << "KQ2382" << "1.0" << "" << "" << false << v3;
    QTest::newRow("2383 too") << "/f/A.B.C.100.bin" << "KQ2383-B" << "3.1" << "" << "" << false << below;
    QTest::newRow("A.B.C.bin is version 0 on hw 3") << "/f/A.B.C.bin" << "KQ2381" << "03.00" << "" << "" << false << below;
    QTest::newRow("A.B.C.bin is version 0 on hw 2") << "/f/A.B.C.bin" << "KQ2381" << "02.00" << "" << "" << false << "";
    QTest::newRow("name too short: missing field is 0") << "/f/A" << "KQ2381" << "03.00" << "" << "" << false << below;
    QTest::newRow("hwver not a number reads 0") << "/f/A.B.C.300.bin" << "KQ2381" << "n/a" << "" << "" << false << v3;
    // With the DU4 flag, software 2.50 refuses 402 and accepts 401, and software 3.00 accepts
    // both. A KQ2381 row with the flag set still gets only the hardware check.
    QTest::newRow("DU4 sw 2.50, 402 refused") << "/f/A.B.C.402.bin" << "KQ4681" << "1.0" << "02.50" << "" << true << sw;
    QTest::newRow("DU4 sw 2.50, 401 passes") << "/f/A.B.C.401.bin" << "KQ4681" << "1.0" << "02.50" << "" << true << "";
    QTest::newRow("DU4 sw 3.00, 402 passes") << "/f/A.B.C.402.bin" << "KQ4683" << "1.0" << "03.00" << "" << true << "";
    QTest::newRow("DU4 sw 3.00, 401 passes") << "/f/A.B.C.401.bin" << "KQ4683" << "1.0" << "03.00" << "" << true << "";
    QTest::newRow("2381 gets the hardware check only") << "/f/A.B.C.402.bin" << "KQ2381" << "03.00" << "02.50" << "" << true << "";
    QTest::newRow("not DU4: no software check") << "/f/A.B.C.402.bin" << "KQ7301" << "1.0" << "02.50" << "" << false << "";
    // Edition 0001 needs field 2 to be "0001", and this check comes after a passed hardware check.
    // Editions 0000 and 0002 never read field 2.
    QTest::newRow("edition 0001, 0001 image") << "/f/A.0001.C.D.bin" << "KQ7301" << "1.0" << "" << "0001" << false << "";
    QTest::newRow("edition 0001, 0000 image") << "/f/A.0000.C.D.bin" << "KQ7301" << "1.0" << "" << "0001" << false << linkwan;
    QTest::newRow("edition 0001 after the hardware check") << "/f/A.0000.C.300.bin" << "KQ2381" << "3.0" << "" << "0001" << false << linkwan;
    QTest::newRow("edition 0000: field 2 not read") << "/f/A.0000.C.D.bin" << "KQ7301" << "1.0" << "" << "0000" << false << "";
    QTest::newRow("edition 0002: field 2 not read") << "/f/A.0000.C.D.bin" << "KQ7301" << "1.0" << "" << "0002" << false << "";
}

void tst_MaintenanceRules::imageRefusal()
{
    QFETCH(QString, path);
    QFETCH(QString, refusal);
    // Fields not set here keep their default values from Device.
    Device device;
    QFETCH(QString, product);
    QFETCH(QString, hwver);
    QFETCH(QString, swver);
    QFETCH(QString, oem);
    QFETCH(bool, du4);
    device.productName = product;
    device.hwver = hwver;
    device.swver = swver;
    device.oemVersion = oem;
    device.du4Series = du4;
    QCOMPARE(QString::fromLatin1(FirmwareImageCheck::refusal(path, device)), refusal);
}

void tst_MaintenanceRules::acceptedText_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("isShort");
    // Products containing RI731, ZA732, VO741, VU742, Y6 or Z9 anywhere, or starting with ZV or
    // JH, take the short text. The match is case-sensitive, and an empty name takes the long text.
    QTest::newRow("RI731") << "RI731" << true;
    QTest::newRow("ZA732 inside") << "X-ZA732" << true;
    QTest::newRow("VO741") << "VO741" << true;
    QTest::newRow("VU742") << "VU742" << true;
    QTest::newRow("Y6") << "KQ23Y6" << true;
    QTest::newRow("Z9") << "KQ23Z9" << true;
    QTest::newRow("ZV start") << "ZV610" << true;
    QTest::newRow("JH start") << "JH830" << true;
    QTest::newRow("ZV not at the start") << "KQZV1" << false;
    QTest::newRow("case counts") << "zv610" << false;
    QTest::newRow("KQ2381") << "KQ2381" << false;
    QTest::newRow("empty name") << "" << false;
}

void tst_MaintenanceRules::acceptedText()
{
    QFETCH(QString, product);
    QFETCH(bool, isShort);
    const QString shortText = "Validation successful! The file starts to programm into the device.";
    QCOMPARE(UpgradeResultText::takesShortAcceptedText(product), isShort);
    // The long text is the short one followed by the lights sentence, with its two trailing
    // spaces.
    QCOMPARE(QString::fromLatin1(UpgradeResultText::acceptedText(product)),
             isShort ? shortText
                     : shortText + "When the ACT and System lights flicker out, the device upgrade is complete.  ");
}

void tst_MaintenanceRules::queryUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain") << "fota.example.net" << "SN0001" << "KQ2381"
                           << "https://fota.example.net/v1/things/SN0001/firmware?firmware=01.04&hardware=1.1&deviceType=KQ2381";
    QTest::newRow("host with port") << "127.0.0.1:8443" << "SN1" << "KQ2381"
                                    << "https://127.0.0.1:8443/v1/things/SN1/firmware?firmware=01.04&hardware=1.1&deviceType=KQ2381";
    // The serial number is one path segment, so '/', '#' and '?' must be percent-encoded rather
    // than end it.
    QTest::newRow("slash, hash and question mark stay in the segment")
        << "h" << "A/B#1?x" << "KQ2381"
        << "https://h/v1/things/A%2FB%231%3Fx/firmware?firmware=01.04&hardware=1.1&deviceType=KQ2381";
    // The product is a single query value: '&', '=', '+', '#' and '%' are encoded, so "%41"
    // arrives as "%2541" and is not read as an already-encoded byte.
    QTest::newRow("ampersand, equals, plus and percent stay in the value")
        << "h" << "S" << "K&x=1+2%41#"
        << "https://h/v1/things/S/firmware?firmware=01.04&hardware=1.1&deviceType=K%26x%3D1%2B2%2541%23";
    // Empty serial and product still give a valid URL, with an empty segment between the two
    // slashes.
    QTest::newRow("before any status read") << "h" << "" << "" << "https://h/v1/things//firmware?firmware=01.04&hardware=1.1&deviceType=";
}

void tst_MaintenanceRules::queryUrl()
{
    QFETCH(QString, host);
    QFETCH(QString, sn);
    QFETCH(QString, product);
    QFETCH(QString, url);
    const QUrl built = OnlineUpdate::queryUrl(host, sn, "01.04", "1.1", product);
    QCOMPARE(QString::fromLatin1(built.toEncoded()), url);
    QVERIFY(built.isValid());
}

void tst_MaintenanceRules::parseReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QVariantMap>("info");
    // The five known keys are read by type: a string, or a number for size. A value of any other
    // type reads as "" or 0, and unknown keys are dropped.
    const QVariantMap empty{{"url", ""}, {"size", 0}, {"md5", ""}, {"version", ""}, {"filename", ""}};
    QTest::newRow("all five") << QByteArray(R"({"url":"https://h/fw.bin","size":12,"md5":"AB","version":"v1.10","filename":"fw","x":1})")
                              << true
                              << QVariantMap{{"url", "https://h/fw.bin"}, {"size", 12}, {"md5", "AB"}, {"version", "v1.10"}, {"filename", "fw"}};
    QTest::newRow("other types read empty") << QByteArray(R"({"url":5,"size":"12","md5":null,"version":1.2,"filename":[]})")
                                            << true << empty;
    QTest::newRow("empty object") << QByteArray("{}") << true << empty;
    // A body that isn't JSON, or an empty body, returns false and leaves the map empty.
    QTest::newRow("not JSON") << QByteArray("<html>") << false << QVariantMap();
    QTest::newRow("empty body") << QByteArray() << false << QVariantMap();
}

void tst_MaintenanceRules::parseReply()
{
    QFETCH(QByteArray, body);
    QVariantMap info;
    QTEST(OnlineUpdate::parseReply(body, &info), "parsed");
    QTEST(info, "info");
}

void tst_MaintenanceRules::compareVersions_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("result");
    using V = OnlineUpdate::Version;
    // Each lower-case 'v' is removed from the server text, then the first two dot parts compare as
    // numbers, so 1.10 is newer than 1.9 and a third part is ignored. The rows expect "V1.3" not
    // to be newer than 1.2, and "1.3" against the device's "v1.2" to be newer. A server text with
    // one part, or an empty device version, is Incomparable.
    QTest::newRow("v1.10 against 1.9: numbers") << "v1.10" << "1.9" << int(V::Newer);
    QTest::newRow("2.0 against 1.99") << "2.0" << "1.99" << int(V::Newer);
    QTest::newRow("equal") << "1.2" << "1.2" << int(V::NotNewer);
    QTest::newRow("third part ignored") << "1.2.5" << "1.2.4" << int(V::NotNewer);
    QTest::newRow("older") << "1.1" << "1.2" << int(V::NotNewer);
    QTest::newRow("upper-case V reads 0") << "V1.3" << "1.2" << int(V::NotNewer);
    QTest::newRow("every v removed") << "1.v3" << "1.2" << int(V::Newer);
    QTest::newRow("device v kept") << "1.3" << "v1.2" << int(V::Newer);
    QTest::newRow("one server part") << "12" << "1.2" << int(V::Incomparable);
    QTest::newRow("empty device version") << "1.3" << "" << int(V::Incomparable);
    QTest::newRow("leading zeros") << "01.05" << "01.04" << int(V::Newer);
}

void tst_MaintenanceRules::compareVersions()
{
    QFETCH(QString, server);
    QFETCH(QString, device);
    QTEST(int(OnlineUpdate::compareVersions(server, device)), "result");
}

void tst_MaintenanceRules::errorBody_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("kind");
    using E = OnlineUpdate::ErrorReply;
    // VERSION_ILLEGAL anywhere in the body wins over "Error downloading". The match is
    // case-sensitive, and any other body, empty included, is a network error.
    QTest::newRow("version illegal") << QByteArray(R"({"code":"VERSION_ILLEGAL"})") << int(E::UpToDate);
    QTest::newRow("both markers: version illegal wins") << QByteArray("Error downloading VERSION_ILLEGAL") << int(E::UpToDate);
    QTest::newRow("download error") << QByteArray("x Error downloading y") << int(E::DownloadFailed);
    QTest::newRow("case counts") << QByteArray("version_illegal") << int(E::NetworkError);
    QTest::newRow("nothing") << QByteArray() << int(E::NetworkError);
}

void tst_MaintenanceRules::errorBody()
{
    QFETCH(QByteArray, body);
    QTEST(int(OnlineUpdate::classifyErrorBody(body)), "kind");
}

void tst_MaintenanceRules::localImageName_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    // The name is the last path segment, percent-decoded, with the query dropped. It becomes empty
    // when the decoded name holds a slash, a backslash or a control character, is empty, or is "."
    // or "..".
    QTest::newRow("last segment") << "https://h/a/b/KQ2381.1.bin" << "KQ2381.1.bin";
    QTest::newRow("query ignored") << "https://h/a/fw.bin?sig=1/2" << "fw.bin";
    QTest::newRow("decoded blank") << "https://h/a/fw%201.bin" << "fw 1.bin";
    QTest::newRow("encoded slashes climbing out") << "https://h/a/..%2F..%2Fevil.bin" << "";
    QTest::newRow("encoded backslashes") << "https://h/a/%5C..%5Cevil.bin" << "";
    QTest::newRow("plain backslash") << "https://h/a/..\\evil.bin" << "";
    QTest::newRow("ends in slash") << "https://h/a/" << "";
    QTest::newRow("dot dot") << "https://h/a/.." << "";
    QTest::newRow("encoded dot dot") << "https://h/a/%2E%2E" << "";
    QTest::newRow("dot") << "https://h/a/%2E" << "";
    QTest::newRow("control character") << "https://h/a/fw%0A.bin" << "";
    QTest::newRow("empty url") << "" << "";
}

void tst_MaintenanceRules::localImageName()
{
    QFETCH(QString, url);
    QTEST(OnlineUpdate::localImageName(url), "name");
}

void tst_MaintenanceRules::md5_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("match");
    // 300000 identical bytes are used, and the expected digest matches in either letter case.
    const QByteArray image(300000, '\x5a');
    const QString digest = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
    QTest::newRow("lower case") << image << true << digest << true;
    QTest::newRow("upper case matches") << image << true << digest.toUpper() << true;
    QTest::newRow("mismatch") << image << true << QString(32, '0') << false;
    // No file is written, so match must be false, and the returned digest must equal the hash of
    // an empty byte array.
    QTest::newRow("missing file matches nothing") << QByteArray() << false << "d41d8cd98f00b204e9800998ecf8427e" << false;
}

void tst_MaintenanceRules::md5()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.path() + "/image.bin";
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const OnlineUpdate::Md5Result result = OnlineUpdate::checkMd5(path, expected);
    QTEST(result.match, "match");
    // The digest is returned even on a mismatch, as lower-case hex.
    QCOMPARE(result.digest, QString(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
}

void tst_MaintenanceRules::storeImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("partThere");   // the verified download still on disk
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("stored");
    // A name not yet present may be stored, whatever its extension. An existing regular file may
    // be replaced only when its name ends in .bin, in any case. The settings file is refused even
    // when absent under other letters, and directories are refused.
    QTest::newRow("new image") << "KQ2381.1.10.bin" << true << true << true;
    QTest::newRow("new name of another kind") << "KQ2381.1.10.img" << true << true << true;
    QTest::newRow("earlier image of that name") << "old.bin" << true << true << true;
    QTest::newRow("earlier image, upper-case extension") << "OLD.BIN" << true << true << true;
    QTest::newRow("the settings file") << "config.ini" << true << false << false;
    QTest::newRow("the settings file in other letters, absent") << "Config.INI" << true << false << false;
    QTest::newRow("the program") << "zelkTool" << true << false << false;
    QTest::newRow("a file of the user") << "notes.txt" << true << false << false;
    QTest::newRow("the log directory") << "log" << true << false << false;
    QTest::newRow("a directory named like an image") << "dir.bin" << true << false << false;
    // With the verified part file gone, storing is allowed but fails, and old.bin keeps its
    // content.
    QTest::newRow("download gone: the earlier image stays") << "old.bin" << false << true << false;
}

void tst_MaintenanceRules::storeImage()
{
    QFETCH(QString, name);
    QFETCH(bool, partThere);
    QTemporaryDir temp;
    const QDir dir(temp.path());
    // What the application directory already holds, with its contents.
    const QMap<QString, QByteArray> standing{{"config.ini", "[SerialPortInfo]\nport=ttyS0\n"},
                                             {"zelkTool", "\x7f" "ELF"},
                                             {"notes.txt", "field notes"},
                                             {"old.bin", "earlier image"},
                                             {"OLD.BIN", "earlier image too"}};
    for (auto it = standing.cbegin(); it != standing.cend(); ++it) {
        QFile file(dir.filePath(it.key()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
    QVERIFY(dir.mkdir("log") && dir.mkdir("dir.bin"));
    // The part file is a hidden dot file in the same directory, next to the target.
    const QString part = dir.filePath(".image-download-abc123");
    if (partThere) {
        QFile file(part);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("verified image");
    }

    // mayStoreImageAs and storeImage are checked separately, and both must match the row.
    QTEST(OnlineUpdate::mayStoreImageAs(dir.path(), name), "allowed");
    const bool stored = OnlineUpdate::storeImage(part, dir.path(), name);
    QTEST(stored, "stored");
    // The part file must be gone afterwards, whether it was stored or refused.
    QVERIFY(!QFileInfo::exists(part));
    for (auto it = standing.cbegin(); it != standing.cend(); ++it) {
        QFile file(dir.filePath(it.key()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every standing file keeps its content, except a file that is the stored target.
        QCOMPARE(file.readAll(), stored && it.key() == name ? QByteArray("verified image") : it.value());
    }
    // Both directories survive, including one named like an image.
    QVERIFY(QFileInfo(dir.filePath("log")).isDir() && QFileInfo(dir.filePath("dir.bin")).isDir());
    QFile target(dir.filePath(name));
    if (stored) {
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("verified image"));
    }
    // Nothing else was left behind.
    QStringList expected = standing.keys() + QStringList{"log", "dir.bin"};
    // Storing under a new name adds exactly one entry; listing with QDir::Hidden also catches a
    // leftover dot file.
    if (stored && !standing.contains(name))
        expected << name;
    expected.sort();
    QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    QCOMPARE(entries, expected);
}

// Creates a QCoreApplication before running the slots, unlike the other two test files.
QTEST_GUILESS_MAIN(tst_MaintenanceRules)
#include "tst_maintenance_rules.moc"
