/*
 * Exercises the worker's NFC operations against a simulated reader and tag. It checks the signals
 * the worker emits (through RequestSignalLog), the requests the reader logs and the bytes that
 * reach the tag. prepare loads the fixture image into the worker as if a checked read had produced
 * it. serveImage instead puts the image on the simulated sensor, so the worker has to read it.
 * Worker members are touched only inside fixture->run. The short image is 1024 bytes with its LoRa
 * section at 768; the long one is 1280 bytes with it at 1024.
 */
#include <QtTest>

#include "NfcImageFixture.h"
#include "RequestSignalLog.h"
#include "SimNfcReader.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "qwvp.h"
#include "wvpThread.h"
#include "RefereeTimeout.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <cstring>

// The worker's NFC operations against the simulated reader and tag: the reader and tag
// check, the power switch, the write of the configuration image with its layouts, plan
// check and write counters, and the check of the tag's model and frequency plan.
class tst_NfcOperations : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Tears down in reverse order of init: the worker is released before the reader it talks to
    // and the directory that holds config.ini.
    void cleanup();
    void readerAndTagCheck_data();
    void readerAndTagCheck();
    void clock_data();
    void clock();
    void power_data();
    void power();
    void writeFlashLayouts_data();
    void writeFlashLayouts();
    void writeCounters();
    void loraPlanCheck_data();
    void loraPlanCheck();
    void matchDevice_data();
    void matchDevice();
    void matchDeviceWithoutTag_data();
    void matchDeviceWithoutTag();
    void matchDeviceSleepsBlocking();

private:
    // The sensor behind the tag serves the fixture image; the worker's buffer starts empty.
    void serveImage(const QString &product, bool corrupt = false);

    // A worker connected to the reader with the fixture image in its buffer, mapped for product.
    void prepare(const QString &product);

    // Holds config.ini, which writeCounters seeds and reads back.
    QScopedPointer<TempAppDir> appDir;
    QScopedPointer<SimNfcReader> reader;
    QScopedPointer<WorkerFixture> fixture;
    NfcImageFixture image;
};

namespace {

// Keeps only the reader's "request ..." log lines, e.g. "request w1 1030", dropping reader status
// events.
QStringList requestsOf(const SimNfcReader &reader)
{
    QStringList seen;
    for (const QString &e : reader.events())
        if (e.startsWith("request"))
            seen << e;
    return seen;
}

// Little-endian encoding used for the CRC the tag expects: 0x12345678 becomes 78 56 34 12.
QByteArray le32(uint32_t v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(uint8_t(v >> (8 * i)));
    return out;
}

// Every request carries password "123456", the value the tests reset the reader to after a
// wrong-password case. Extra keys are merged in, and an extra "password" key would replace it.
QVariantList request(const QVariantMap &extra = QVariantMap())
{
    QVariantMap map{{"password", "123456"}};
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        map.insert(it.key(), it.value());
    return QVariantList{map};
}

// The two events a present reader and a present tag produce before any operation proceeds.
const QStringList FOUND{"stage 2 0", "stage 3 0"};
// The exact error text expected whenever nfcMatchDevice refuses a model or plan.
const QString UNMATCHED = QStringLiteral("error 9 14 Failed.Unmatched device model or LoRa frequency.");

} // namespace

void tst_NfcOperations::init()
{
    appDir.reset(new TempAppDir);
    reader.reset(new SimNfcReader);
    fixture.reset(new WorkerFixture);
}

void tst_NfcOperations::cleanup()
{
    fixture.reset();
    reader.reset();
    appDir.reset();
}

// Connects first, so the session exists before the image is attached and mapped for the product.
// The log is cleared last, so each test sees only its own reader traffic.
void tst_NfcOperations::prepare(const QString &product)
{
    fixture->connectNfc(reader->portPath());
    wvpThread *w = fixture->worker();
    fixture->run([&] {
        w->productName = product;
        // Copies the whole buffer, so the fixture image must be at least that long.
        std::memcpy(w->nfcDeviceImage.bytes, image.bytes.constData(), sizeof w->nfcDeviceImage.bytes);
        w->session->nfcAttachImageBuffer(&w->nfcDeviceImage);
        // Mapping follows the product name: the long layout for names such as KQ23Z9 and RI731,
        // the short one for ZV610.
        w->session->nfc_map_device_image(w->nfcDeviceImage.image(), product);
        w->nfcImageFromTag = true; // as a checked read of this tag leaves it
    });
    reader->clearLog();
}

void tst_NfcOperations::readerAndTagCheck_data()
{
    QTest::addColumn<bool>("readerPresent");
    QTest::addColumn<bool>("tagPresent");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("reader absent: one stage only") << false << true << 1 << QStringList{"stage 2 1"};
    QTest::newRow("no tag") << true << false << 1 << QStringList{"stage 2 0", "stage 3 1"};
    QTest::newRow("tag found") << true << true << 0 << FOUND;
}

void tst_NfcOperations::readerAndTagCheck()
{
    QFETCH(bool, readerPresent);
    QFETCH(bool, tagPresent);
    QFETCH(int, result);
    QFETCH(QStringList, events);
    // The long layout's values (LoRa at 1024, image size 1280) are what a check that keeps the
    // mapping leaves behind.
    prepare(QStringLiteral("KQ23Z9")); // a long layout to start from
    reader->setReaderPresent(readerPresent);
    reader->setTagPresent(tagPresent);
    wvpThread *w = fixture->worker();
    RequestSignalLog log(w);
    // Starting values that no expected result uses, so a call that never ran shows up.
    int got = -1, loraOffset = 0, imageSize = 0;
    fixture->run([&] {
        got = w->checkDevBeforeOpt();
        loraOffset = w->session->nfcLoraOffset;
        imageSize = w->session->nfcImageSize;
    });
    QCOMPARE(got, result);
    QCOMPARE(log.take(), events);
    // Without a tag the loopback device is back on the default layout, whatever the model.
    const bool fallsBack = readerPresent && !tagPresent;
    // Only a present reader without a tag resets the mapping. An absent reader stops before the
    // tag check and keeps the long layout.
    QCOMPARE(loraOffset, fallsBack ? 768 : 1024);
    QCOMPARE(imageSize, fallsBack ? 1024 : 1280);
}

void tst_NfcOperations::clock_data()
{
    QTest::addColumn<QByteArray>("readerPassword");
    QTest::addColumn<bool>("tag");
    QTest::addColumn<QStringList>("events");
    // The result travels as the count, 0 included; the overlay is hidden after a write.
    QTest::newRow("set") << QByteArray("123456") << true << FOUND + QStringList{"error 0 15 ", "waiting 0"};
    QTest::newRow("wrong password") << QByteArray("654321") << true << FOUND + QStringList{"error 3 15 ", "waiting 0"};
    QTest::newRow("no tag: nothing more") << QByteArray("123456") << false << QStringList{"stage 2 0", "stage 3 1"};
}

void tst_NfcOperations::clock()
{
    QFETCH(QByteArray, readerPassword);
    QFETCH(bool, tag);
    QFETCH(QStringList, events);
    prepare(QStringLiteral("ZV610"));
    reader->setPassword(readerPassword);
    reader->setTagPresent(tag);
    wvpThread *w = fixture->worker();
    RequestSignalLog log(w);
    // Setting the clock sends reader request w12 only when a tag is present.
    fixture->run([&] { w->nfcSetDevTime(request()); });
    QCOMPARE(log.take(), events);
    QCOMPARE(requestsOf(*reader), tag ? QStringList{"request w12 0"} : QStringList());
}

void tst_NfcOperations::power_data()
{
    QTest::addColumn<bool>("powerOn");
    QTest::addColumn<QByteArray>("readerPassword");
    QTest::addColumn<bool>("tag");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("powerByte");
    QTest::newRow("on") << true << QByteArray("123456") << true << FOUND + QStringList{"stage 5 0"}
                        << QStringList{"request w2 0"} << 1;
    QTest::newRow("off") << false << QByteArray("123456") << true << FOUND + QStringList{"stage 5 0"}
                         << QStringList{"request w3 0"} << 0;
    QTest::newRow("wrong password") << true << QByteArray("654321") << true
                                    << FOUND + QStringList{"stage 5 3", "error 3 14 "} << QStringList{"request w2 0"}
                                    << 0x55;
    QTest::newRow("no tag") << true << QByteArray("123456") << false << QStringList{"stage 2 0", "stage 3 1"}
                            << QStringList() << 0x55;
}

void tst_NfcOperations::power()
{
    QFETCH(bool, powerOn);
    QFETCH(QByteArray, readerPassword);
    QFETCH(bool, tag);
    QFETCH(QStringList, events);
    QFETCH(QStringList, requests);
    QFETCH(int, powerByte);
    // Byte 151 starts at 0x55 so an untouched byte is visible. The test expects 1 after power on,
    // 0 after power off, and 0x55 when the write is refused or no tag answers.
    image.putImage(151, QByteArray(1, char(0x55)));
    prepare(QStringLiteral("ZV610"));
    reader->setPassword(readerPassword);
    reader->setTagPresent(tag);
    wvpThread *w = fixture->worker();
    RequestSignalLog log(w);
    int after = -1;
    fixture->run([&] {
        // "powerOn" selects request w2 or w3.
        w->nfcOnOffDevice(request({{"powerOn", powerOn}}));
        after = w->nfcDeviceImage.image()[151];
    });
    QCOMPARE(log.take(), events);
    QCOMPARE(requestsOf(*reader), requests);
    QCOMPARE(after, powerByte);
    // Once the tag was reached, the reader's last event is "reader 52".
    if (tag)
        QCOMPARE(reader->events().last(), QStringLiteral("reader 52"));
}

void tst_NfcOperations::writeFlashLayouts_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QVariant>("deviceCmd");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("command");
    QTest::newRow("VU742: long layout") << "VU742" << QVariant(2) << 1280 << 2;
    QTest::newRow("ZV610: short layout") << "ZV610" << QVariant(2) << 1024 << 2;
    QTest::newRow("no deviceCmd: 0") << "ZV610" << QVariant() << 1024 << 0;
    // 0x102 keeps only its low 8 bits, so the command byte is 2.
    QTest::newRow("only the low 8 bits") << "RI731" << QVariant(0x102) << 1280 << 2;
}

void tst_NfcOperations::writeFlashLayouts()
{
    QFETCH(QString, product);
    QFETCH(QVariant, deviceCmd);
    QFETCH(int, body);
    QFETCH(int, command);
    image.putImage(1028, QByteArray(1, char(0x77))); // first trailer byte of the short image
    image.putImage(1284, QByteArray(1, char(0x5A))); // and of the long one
    // Markers that place the trailer. For the short body: bytes 0 to 1023, the CRC, byte 1028
    // (0x77), then the command. For the long body: 1280 bytes, the CRC, byte 1284 (0x5A), then the
    // command.
    image.putImage(1285, QByteArray(1, char(0xEE))); // the command byte before the write
    prepare(product);
    wvpThread *w = fixture->worker();
    QVariantMap extra;
    if (deviceCmd.isValid())
        extra.insert("deviceCmd", deviceCmd);
    RequestSignalLog log(w);
    int kept = -1;
    fixture->run([&] {
        if (w->checkDevBeforeOpt() == 0)
            w->nfcWriteFlash(request(extra), false);
        // For both layouts the test expects byte 1285 of the worker's image to hold the command
        // after the write, replacing the 0xEE put there.
        kept = w->nfcDeviceImage.image()[1285];
    });
    QCOMPARE(log.take(), FOUND + QStringList{"waiting 0"});
    // The write length is the body plus 6: four CRC bytes, the trailer byte and the command byte,
    // e.g. 1024 + 6 = 1030.
    QCOMPARE(requestsOf(*reader), QStringList{QString("request w1 %1").arg(body + 6)});
    const SimNfcReader::Message sent = reader->messages().at(0);
    // The request password travels in bytes 15 to 20 of the message header.
    QCOMPARE(sent.header.mid(15, 6), QByteArray("123456"));
    const QByteArray bodyBytes = image.imageBytes(0, body);
    // The CRC is computed over the body only and appended low byte first.
    const QByteArray expected = bodyBytes + le32(SimNfcReader::imageCrc(bodyBytes))
                                + char(body == 1280 ? 0x5A : 0x77) + char(command);
    QCOMPARE(sent.data.toHex(), expected.toHex());
    QCOMPARE(kept, command); // the image keeps the command byte
    QCOMPARE(reader->events().last(), QStringLiteral("reader 52"));
}

// Three failed writes and one that succeeds, counted in config.ini and read back by
// Python's own INI parser.
void tst_NfcOperations::writeCounters()
{
    {
        // The settings object lives in its own scope, so it is destroyed and its values are
        // written to the file before the worker reads them.
        QSettings settings(appDir->configFile(), QSettings::IniFormat);
        settings.setValue("WriteReadCount/WriteCount", 10);
        settings.setValue("WriteReadCount/WriteFail", 2);
        settings.setValue("WriteReadCount/ReadCount", 7);
    }
    prepare(QStringLiteral("ZV610"));
    wvpThread *w = fixture->worker();
    RequestSignalLog log(w);
    auto write = [&] {
        fixture->run([&] {
            if (w->checkDevBeforeOpt() == 0)
                w->nfcWriteFlash(request(), false);
        });
    };
    // Wrong password: error 3.
    reader->setPassword("654321");
    write();
    reader->setPassword("123456");
    // A final status of (1, 1) fails the write with error 1.
    reader->setFinalStatus(1, 1);
    write();
    reader->setFinalStatus(1, 0);
    // An echo offset of 1 gives error 4, and the write still counts as failed.
    reader->setEchoOffset(1); // a result the table does not name: still a failed write
    write();
    reader->setEchoOffset(0);
    // The fourth write succeeds and ends with "waiting 0".
    write();
    QCOMPARE(log.take(), QStringList({"stage 2 0", "stage 3 0", "error 3 14 ", "stage 2 0", "stage 3 0", "error 1 14 ",
                                      "stage 2 0", "stage 3 0", "error 4 14 ", "stage 2 0", "stage 3 0", "waiting 0"}));

    // The Python cross-check is optional and is skipped when python3 is not on the path.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QProcess parser;
    parser.start(python, {"-c",
                          "import configparser, sys\n"
                          "c = configparser.ConfigParser()\n"
                          "c.read(sys.argv[1])\n"
                          "g = c['WriteReadCount']\n"
                          "print(g['WriteCount'], g['WriteFail'], g['ReadCount'])\n",
                          appDir->configFile()});
    // Bounded wait so a hung interpreter fails the test instead of blocking it.
    QVERIFY(parser.waitForFinished(refereeTimeoutMs));
    QCOMPARE(parser.exitCode(), 0);
    // 10 + 4 writes gives 14 and 2 + 3 failures gives 5. ReadCount stays 7 because only writes
    // happened.
    QCOMPARE(QString::fromLatin1(parser.readAllStandardOutput()).trimmed(), QStringLiteral("14 5 7"));
}

void tst_NfcOperations::loraPlanCheck_data()
{
    QTest::addColumn<int>("planCode");
    QTest::addColumn<QString>("frequenceName");
    QTest::addColumn<QVariant>("joinType");
    QTest::addColumn<QString>("lastJoinType"); // "X" before the write
    // Join type 0 leaves "1" and join type 1 leaves "0". A plan name that does not fit the code
    // leaves the preset "X". A join type text that is not a number leaves an empty string.
    QTest::newRow("EU868 matches code 4, OTAA") << 4 << "EU868" << QVariant(0) << "1";
    QTest::newRow("EU868 matches code 4, ABP") << 4 << "EU868" << QVariant(1) << "0";
    QTest::newRow("eu868 does not match: join type left") << 4 << "eu868" << QVariant(0) << "X";
    QTest::newRow("US915 does not match code 0") << 0 << "US915" << QVariant(1) << "X";
    // The rows expect code 8 to accept any plan name, and code 200 with no joinType to accept
    // US915 and leave "1".
    QTest::newRow("code 8 matches every name") << 8 << "whatever" << QVariant(1) << "0";
    QTest::newRow("code 200, no joinType") << 200 << "US915" << QVariant() << "1";
    QTest::newRow("masked value") << 7 << "US915" << QVariant("WDM TKNKZAT JLZCNVTPKJTEAXQ") << "";
}

void tst_NfcOperations::loraPlanCheck()
{
    QFETCH(int, planCode);
    QFETCH(QString, frequenceName);
    QFETCH(QVariant, joinType);
    QFETCH(QString, lastJoinType);
    // ZV610 maps the short layout, so the plan code sits at LoRa parameter 205 of the section at
    // 768.
    image.putImage(768 + 205, QByteArray(1, char(planCode))); // short layout: LoRa section at 768
    prepare(QStringLiteral("ZV610"));
    wvpThread *w = fixture->worker();
    QVariantMap loraBasic;
    if (joinType.isValid())
        loraBasic.insert("joinType", joinType);
    QString kept;
    fixture->run([&] {
        // Preset so that a join type left untouched by the write shows as "X".
        w->lastJoinType = QStringLiteral("X");
        if (w->checkDevBeforeOpt() == 0)
            w->nfcWriteFlash(request({{"loraBasic", loraBasic}, {"frequenceName", frequenceName}}), true);
        kept = w->lastJoinType;
    });
    QCOMPARE(kept, lastJoinType);
    // A mismatch only delays the write.
    QCOMPARE(requestsOf(*reader), QStringList{"request w1 1030"});
}

void tst_NfcOperations::serveImage(const QString &product, bool corrupt)
{
    // Only RI731 is served as a long image here; every other product gets the short one.
    const bool longImage = product == QLatin1String("RI731");
    if (longImage) {
        // Named by the long name; part number "B3-A12" from the pieces at 69 and 64.
        image.putImage(0, "0000");
        image.putImage(46, NfcImageFixture::padded("RI731", 8));
        image.putImage(64, "A12");
        image.putImage(69, "B3");
    } else {
        // Part number "Y6V1-0001" from the pieces at 92 and 101.
        image.putImage(0, product.toLatin1());
        image.putImage(92, "Y6V1");
        image.putImage(101, "0001");
    }
    const int size = longImage ? 1280 : 1024;
    // The first LiveSize bytes are the sensor's live header and the rest its image body. corrupt
    // makes the served image fail its check.
    reader->setDeviceImage(image.bytes.left(NfcImageFixture::LiveSize), image.imageBytes(0, size), corrupt);
    fixture->connectNfc(reader->portPath());
    // Connection traffic is cleared so only the match's own requests are compared.
    reader->clearLog();
}

void tst_NfcOperations::matchDevice_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("planCode");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("frequenceName");
    QTest::addColumn<bool>("corrupt");
    QTest::addColumn<bool>("matched");
    // The expected device name is the product followed by the part number the short image carries.
    const QString zv = QStringLiteral("ZV61Y6V1-0001");
    QTest::newRow("code 6 takes EU868") << "ZV61" << 6 << zv << "EU868" << false << true;
    QTest::newRow("code 10 takes IN865") << "ZV61" << 10 << zv << "IN865" << false << true;
    QTest::newRow("code 6 refuses US915") << "ZV61" << 6 << zv << "US915" << false << false;
    QTest::newRow("code 3 takes KR920") << "ZV61" << 3 << zv << "KR920" << false << true;
    QTest::newRow("code 7 refuses EU868") << "ZV61" << 7 << zv << "EU868" << false << false;
    QTest::newRow("code 1 takes EU433") << "ZV61" << 1 << zv << "EU433" << false << true;
    QTest::newRow("code 1 refuses CN470") << "ZV61" << 1 << zv << "CN470" << false << false;
    QTest::newRow("code 0 takes CN470") << "ZV61" << 0 << zv << "CN470" << false << true;
    QTest::newRow("code 0 refuses AS923") << "ZV61" << 0 << zv << "AS923" << false << false;
    QTest::newRow("names are case-sensitive") << "ZV61" << 4 << zv << "eu868" << false << false;
    QTest::newRow("code 8: any plan name") << "ZV61" << 8 << zv << "whatever" << false << true;
    // The plan is accepted, but the name lacks "-0001", so the model does not match.
    QTest::newRow("code 8: the model still counts") << "ZV61" << 8 << "ZV61Y6V1" << "whatever" << false << false;
    QTest::newRow("model differs in case only") << "ZV61" << 4 << zv.toLower() << "EU868" << false << false;
    QTest::newRow("other model, plan matches") << "ZV61" << 4 << "ZV62Y6V1-0001" << "EU868" << false << false;
    QTest::newRow("long image: plan from its own section") << "RI731" << 2 << "RI731B3-A12" << "US915" << false
                                                           << true;
    QTest::newRow("long image, other plan") << "RI731" << 2 << "RI731B3-A12" << "EU868" << false << false;
    QTest::newRow("image fails its check: still compared") << "ZV61" << 4 << zv << "EU868" << true << true;
}

void tst_NfcOperations::matchDevice()
{
    QFETCH(QString, product);
    QFETCH(int, planCode);
    QFETCH(QString, deviceName);
    QFETCH(QString, frequenceName);
    QFETCH(bool, corrupt);
    QFETCH(bool, matched);
    // The plan code is LoRa parameter 205 of the model's section; the other layout's byte
    // holds a code of another group.
    const bool longImage = product == QLatin1String("RI731");
    // The long image also gets code 4 in the short section. If the plan were read from the wrong
    // section, "long image, other plan" would accept EU868.
    image.putImage((longImage ? 1024 : 768) + 205, QByteArray(1, char(planCode)));
    if (longImage)
        image.putImage(768 + 205, QByteArray(1, char(4)));
    serveImage(product, corrupt);
    wvpThread *w = fixture->worker();
    RequestSignalLog log(w);
    bool got = !matched;
    // Start opposite to the expected outcome so an unchanged value fails.
    bool writable = !corrupt;
    fixture->run([&] {
        // The flag starts equal to corrupt, so nfcMatchDevice must change it: true to false for a
        // failed check, false to true for a good read.
        w->nfcImageFromTag = corrupt; // what an earlier read left
        got = w->nfcMatchDevice(request({{"deviceName", deviceName}, {"frequenceName", frequenceName}}));
        writable = w->nfcImageFromTag;
    });
    QCOMPARE(got, matched);
    QCOMPARE(log.take(), matched ? FOUND : FOUND + QStringList{UNMATCHED});
    // A match reads the tag once (request r5) and never writes to it.
    QCOMPARE(requestsOf(*reader), QStringList{"request r5 0"});
    // Only an image that passed its check may be written back.
    QCOMPARE(writable, !corrupt);
}

void tst_NfcOperations::matchDeviceWithoutTag_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("readerPresent");
    QTest::addColumn<bool>("tagPresent");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QStringList>("events");
    // Over a serial link the match returns true with no events and no reader traffic, even for a
    // model and plan that would not match.
    QTest::newRow("serial link: nothing to check") << true << true << true << true << QStringList();
    QTest::newRow("reader absent") << false << false << true << false << QStringList{"stage 2 1"};
    QTest::newRow("no tag") << false << true << false << false << QStringList{"stage 2 0", "stage 3 1"};
}

void tst_NfcOperations::matchDeviceWithoutTag()
{
    QFETCH(bool, serial);
    QFETCH(bool, readerPresent);
    QFETCH(bool, tagPresent);
    QFETCH(bool, matched);
    QFETCH(QStringList, events);
    image.putImage(768 + 205, QByteArray(1, char(4)));
    serveImage(QStringLiteral("ZV61"));
    if (serial) {
        // The serial login goes to the reader's line, and no one answers it.
        fixture->shortenWaits();
        // The test expects 6 from connectSerial, with the login left unanswered.
        QCOMPARE(fixture->connectSerial(reader->portPath()), 6);
        reader->clearLog();
    }
    reader->setReaderPresent(readerPresent);
    reader->setTagPresent(tagPresent);
    wvpThread *w = fixture->worker();
    RequestSignalLog log(w);
    bool got = !matched;
    // A model and plan that would not match: only the link decides.
    fixture->run([&] { got = w->nfcMatchDevice(request({{"deviceName", "KQ7"}, {"frequenceName", "US915"}})); });
    QCOMPARE(got, matched);
    QCOMPARE(log.take(), events);
    // No row reaches the tag, so the reader logs no request.
    QCOMPARE(requestsOf(*reader), QStringList());
    if (serial) // not even a reader command
        QCOMPARE(reader->frames(), QList<QByteArray>());
}

// The pause after a match blocks the worker thread: a request queued meanwhile waits for it.
void tst_NfcOperations::matchDeviceSleepsBlocking()
{
    image.putImage(768 + 205, QByteArray(1, char(4)));
    serveImage(QStringLiteral("ZV61"));
    wvpThread *w = fixture->worker();
    bool ranInside = true;
    bool got = false;
    qint64 elapsed = 0;
    fixture->run([&] {
        // Scale 1.0 makes the pause after a match run at full length, so it takes at least 1500
        // ms.
        w->setWaitScale(1.0);
        bool queuedRan = false;
        // Posted to the worker before the match. It would run during the call only if the pause
        // processed events.
        QMetaObject::invokeMethod(w, [&queuedRan] { queuedRan = true; }, Qt::QueuedConnection);
        QElapsedTimer timer;
        timer.start();
        got = w->nfcMatchDevice(request({{"deviceName", "ZV61Y6V1-0001"}, {"frequenceName", "EU868"}}));
        elapsed = timer.elapsed();
        // Read before run returns, when the worker's event loop gets control back.
        ranInside = queuedRan;
    });
    QVERIFY(got);
    QVERIFY(!ranInside);
    QVERIFY2(elapsed >= 1500, qPrintable(QString::number(elapsed)));
}

QTEST_GUILESS_MAIN(tst_NfcOperations)
#include "tst_nfc_operations.moc"
