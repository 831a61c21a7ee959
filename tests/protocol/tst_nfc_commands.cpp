#include <QtTest>

#include "SimReaderFixture.h"

#include <cstring>
#include <zlib.h>

// The NFC commands against the simulated sensor behind the tag.
class tst_NfcCommands : public QObject, private SimReaderFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void referenceCrcMatchesCheckValue();
    void getDevice_data();
    void getDevice();
    void setDevice_data();
    void setDevice();
    void writeCommands_data();
    void writeCommands();
    void powerRefusedLeavesImage();
    void readCommands_data();
    void readCommands();
    void upgrade_data();
    void upgrade();
    void upgradeHeaderRefused();
    void upgradeTagLostAtReconnect();
};

static const QByteArray PASSWORD = "123456";

static const uint8_t *bytes(const QByteArray &array)
{
    return reinterpret_cast<const uint8_t *>(array.constData());
}

static QByteArray pattern(int size, int seed = 3)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 13 + seed) & 0xFF);
    return data;
}

static uint32_t u32At(const QByteArray &data, int at)
{
    return uint32_t(uint8_t(data[at])) | uint32_t(uint8_t(data[at + 1])) << 8
           | uint32_t(uint8_t(data[at + 2])) << 16 | uint32_t(uint8_t(data[at + 3])) << 24;
}

// An image of size bytes whose name is either the 4 characters at 0 or, after "0000", the 8 at 46.
static QByteArray imageNamed(const QByteArray &name, int size)
{
    QByteArray image = pattern(size, 11);
    if (name.size() == 4) {
        image.replace(0, 4, name);
    } else {
        image.replace(0, 4, "0000");
        image.replace(46, 8, name.leftJustified(8, '\0'));
    }
    return image;
}

void tst_NfcCommands::init()
{
    QVERIFY(openReaderLink());
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);
    reader->clearLog();
}

void tst_NfcCommands::cleanup()
{
    closeReaderLink();
}

void tst_NfcCommands::referenceCrcMatchesCheckValue()
{
    // The image check is CRC-32 from 0 without inversion: "abc" gives 0xCA6598D0.
    QCOMPARE(SimNfcReader::imageCrc("abc"), 0xCA6598D0u);
    // zlib inverts on entry and exit: seeded with all ones and inverted it is the same check.
    const QByteArray image = pattern(1280);
    QCOMPARE(SimNfcReader::imageCrc(image), uint32_t(crc32(0xFFFFFFFFUL, bytes(image), 1280)) ^ 0xFFFFFFFFu);
}

void tst_NfcCommands::getDevice_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<bool>("corrupt");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::newRow("short image") << QByteArray("2381") << 1024 << false << 0 << 0;
    QTest::newRow("23Z9 long image") << QByteArray("KQ23Z9") << 1280 << false << 0 << 0;
    // Every Z9 model has the long image, and its CRC after 1280 bytes.
    QTest::newRow("Z9 long image") << QByteArray("KQ61Z9") << 1280 << false << 0 << 0;
    QTest::newRow("RI731 long image") << QByteArray("RI731") << 1280 << false << 0 << 0;
    QTest::newRow("short image, bad CRC") << QByteArray("2381") << 1024 << true << 0 << 1;
    QTest::newRow("long image, bad CRC") << QByteArray("KQ23Z9") << 1280 << true << 0 << 1;
    QTest::newRow("password refused") << QByteArray("2381") << 1024 << false << 3 << 1;
    QTest::newRow("long model, short reply") << QByteArray("KQ23Z9") << 1024 << false << 0 << 1;
}

void tst_NfcCommands::getDevice()
{
    QFETCH(QByteArray, name);
    QFETCH(int, imageSize);
    QFETCH(bool, corrupt);
    QFETCH(int, status);
    QFETCH(int, result);
    const QByteArray live = pattern(128, 5);
    const QByteArray image = imageNamed(name, imageSize);
    reader->setDeviceImage(live, image, corrupt);
    if (status)
        reader->setHeaderStatus(5, uint8_t(status));
    QByteArray buffer(NFC_IMAGE_BUFFER_SIZE + 16, char(0xAA));
    QCOMPARE(link->nfc_get_device(reinterpret_cast<uint8_t *>(buffer.data()), NFC_IMAGE_BUFFER_SIZE), result);
    QCOMPARE(buffer.right(16), QByteArray(16, char(0xAA)));
    if (status == 0) {
        QCOMPARE(link->productNameRaw, QString::fromLatin1(name));
        QCOMPARE(buffer.left(128 + imageSize), live + image);
    } else {
        QCOMPARE(buffer.left(128), QByteArray(128, char(0xAA)));
    }
    QCOMPARE(reader->messages().value(0).command, uint8_t(5));
}

void tst_NfcCommands::setDevice_data()
{
    QTest::addColumn<int>("crcOffset");
    QTest::addColumn<int>("shortening");
    QTest::addColumn<int>("imageSize");
    QTest::newRow("1280-byte image") << 256 << 0 << 1280;
    QTest::newRow("1024-byte image") << 0 << 256 << 1024;
}

void tst_NfcCommands::setDevice()
{
    QFETCH(int, crcOffset);
    QFETCH(int, shortening);
    QFETCH(int, imageSize);
    QByteArray buffer(NFC_IMAGE_BUFFER_SIZE, '\0');
    buffer.replace(128, 1286, pattern(1286, 17));
    buffer[128 + 1028] = char(0x77); // the first trailer byte of the short image
    buffer[128 + 1284] = char(0x5A); // the first trailer byte of the long image
    buffer[128 + 1285] = char(0x02); // the device command byte, where the caller puts it
    QCOMPARE(link->nfc_set_device(reinterpret_cast<uint8_t *>(buffer.data()), NFC_IMAGE_BUFFER_SIZE, 1286,
                                  bytes(PASSWORD), 6, uint16_t(crcOffset), uint16_t(shortening)),
             0);
    const QList<SimNfcReader::Message> messages = reader->messages();
    QCOMPARE(messages.size(), 1);
    const SimNfcReader::Message &sent = messages.at(0);
    QCOMPARE(sent.command, uint8_t(1));
    QCOMPARE(sent.length, imageSize + 6);
    QCOMPARE(sent.header.mid(15, 6), PASSWORD);
    QCOMPARE(sent.data.size(), imageSize + 6);
    QCOMPARE(sent.blocks, imageSize == 1280 ? 21 : 17);
    const QByteArray body = buffer.mid(128, imageSize);
    QCOMPARE(sent.data.left(imageSize), body);
    QCOMPARE(u32At(sent.data, imageSize), SimNfcReader::imageCrc(body));
    QCOMPARE(uint8_t(sent.data[imageSize + 4]), uint8_t(imageSize == 1280 ? 0x5A : 0x77));
    QCOMPARE(uint8_t(sent.data[imageSize + 5]), uint8_t(0x02));
    // An unknown layout is refused before anything is sent.
    QCOMPARE(link->nfc_set_device(reinterpret_cast<uint8_t *>(buffer.data()), NFC_IMAGE_BUFFER_SIZE, 1286,
                                  bytes(PASSWORD), 6, 300, 0),
             1);
    QCOMPARE(reader->messages().size(), 1);
}

enum WriteOp { PowerOn, PowerOff, FactoryReset, Time, Calibration, Collect, Gpio, Counter, Output, Password };

void tst_NfcCommands::writeCommands_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("arguments"); // header bytes from 21 on
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("powerByte");        // image byte 151 afterwards
    QTest::newRow("power on") << int(PowerOn) << 2 << QByteArray() << QByteArray() << 1;
    QTest::newRow("power off") << int(PowerOff) << 3 << QByteArray() << QByteArray() << 0;
    QTest::newRow("factory reset") << int(FactoryReset) << 7 << QByteArray() << QByteArray() << 7;
    // 1600000000 s = 0x5F5E1000, zone -30 = 0xFFE2.
    QTest::newRow("time") << int(Time) << 12 << QByteArray::fromHex("00105e5fe2ff") << QByteArray() << 7;
    QTest::newRow("calibration") << int(Calibration) << 13 << QByteArray::fromHex("04") << QByteArray() << 7;
    QTest::newRow("collect") << int(Collect) << 14 << QByteArray::fromHex("0102") << QByteArray() << 7;
    QTest::newRow("gpio switch") << int(Gpio) << 15 << QByteArray::fromHex("0301") << QByteArray() << 7;
    QTest::newRow("counter") << int(Counter) << 17 << QByteArray::fromHex("0200") << QByteArray() << 7;
    QTest::newRow("output switch") << int(Output) << 18 << QByteArray::fromHex("0101") << QByteArray() << 7;
    QTest::newRow("password") << int(Password) << 8 << QByteArray() << QByteArray("123456abcdef") << 7;
}

void tst_NfcCommands::writeCommands()
{
    QFETCH(int, op);
    QFETCH(int, command);
    QFETCH(QByteArray, arguments);
    QFETCH(QByteArray, data);
    QFETCH(int, powerByte);
    QByteArray buffer(NFC_IMAGE_BUFFER_SIZE, '\0');
    buffer[128 + 151] = 7;
    auto *image = reinterpret_cast<uint8_t *>(buffer.data());
    const uint8_t *pw = bytes(PASSWORD);
    int result = -1;
    switch (op) {
    case PowerOn: result = link->nfc_set_power_on(pw, 6, image, NFC_IMAGE_BUFFER_SIZE); break;
    case PowerOff: result = link->nfc_set_power_off(pw, 6, image, NFC_IMAGE_BUFFER_SIZE); break;
    case FactoryReset: result = link->nfc_set_factory_reset(pw, 6); break;
    case Time: result = link->nfc_set_device_time(pw, 6, 1600000000u, -30); break;
    case Calibration: result = link->nfc_set_calibration_mode(pw, 6, 4); break;
    case Collect: result = link->nfc_get_collect_request(pw, 6, 1, 2); break;
    case Gpio: result = link->nfc_set_gpio_switch(pw, 6, 3, 1); break;
    case Counter: result = link->nfc_set_counter(pw, 6, 2, 0); break;
    case Output: result = link->nfc_set_output_switch(pw, 6, 1, 1); break;
    case Password: result = link->nfc_set_password(pw, 6, bytes("abcdef"), 6); break;
    }
    QCOMPARE(result, 0);
    const QList<SimNfcReader::Message> messages = reader->messages();
    QCOMPARE(messages.size(), 1);
    const SimNfcReader::Message &sent = messages.at(0);
    QCOMPARE(int(sent.kind), 2);
    QCOMPARE(int(sent.command), command);
    QCOMPARE(sent.length, data.size());
    QCOMPARE(sent.data, data);
    QCOMPARE(sent.header.mid(15, 6), op == Password ? QByteArray(6, '\0') : PASSWORD);
    QCOMPARE(sent.header.mid(21), arguments + QByteArray(43 - arguments.size(), '\0'));
    QCOMPARE(int(buffer[128 + 151]), powerByte);
}

void tst_NfcCommands::powerRefusedLeavesImage()
{
    QByteArray buffer(NFC_IMAGE_BUFFER_SIZE, '\0');
    buffer[128 + 151] = 7;
    QCOMPARE(link->nfc_set_power_on(bytes("000000"), 6, reinterpret_cast<uint8_t *>(buffer.data()),
                                    NFC_IMAGE_BUFFER_SIZE),
             3);
    QCOMPARE(int(buffer[128 + 151]), 7);
}

void tst_NfcCommands::readCommands_data()
{
    QTest::addColumn<bool>("counter");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::newRow("fetch") << false << 0 << 0;
    QTest::newRow("fetch, password refused") << false << 3 << 3;
    QTest::newRow("fetch, refused") << false << 6 << 1;
    QTest::newRow("counter") << true << 0 << 0;
    QTest::newRow("counter, refused") << true << 6 << 1;
}

void tst_NfcCommands::readCommands()
{
    QFETCH(bool, counter);
    QFETCH(int, status);
    QFETCH(int, result);
    const uint8_t command = counter ? 8 : 6;
    const QByteArray data = pattern(256, 9);
    reader->setReadData(command, data);
    if (status)
        reader->setHeaderStatus(command, uint8_t(status));
    QByteArray buffer(256, char(0xAA));
    auto *out = reinterpret_cast<uint8_t *>(buffer.data());
    QCOMPARE(counter ? link->nfc_get_counter(4, out, 256) : link->nfc_get_fetch(out, 256, 2, 9), result);
    QCOMPARE(buffer, status ? QByteArray(256, char(0xAA)) : data);
    const SimNfcReader::Message sent = reader->messages().value(0);
    QCOMPARE(int(sent.kind), 1);
    QCOMPARE(sent.command, command);
    QCOMPARE(sent.header.mid(15, 6), QByteArray(6, '\0'));
    QCOMPARE(sent.header.mid(21, 3), counter ? QByteArray::fromHex("040000") : QByteArray::fromHex("020900"));
}

void tst_NfcCommands::upgrade_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("longHeader");
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<QStringList>("events");
    const QStringList plain{"request w4 32", "request w4 1024"};
    QTest::newRow("ZV610 reconnects") << "ZV610" << false << 0 << 1056
                                      << QStringList{"request w4 32", "reader 52", "reader 14", "reader 4a",
                                                     "request w4 32", "request w4 1024"};
    QTest::newRow("2381 does not") << "2381" << false << 0 << 1056 << plain;
    QTest::newRow("long header, 8 skipped") << "2381" << true << 8 << 1088
                                            << QStringList{"request w4 56", "request w4 1024"};
}

void tst_NfcCommands::upgrade()
{
    QFETCH(QString, product);
    QFETCH(bool, longHeader);
    QFETCH(int, skip);
    QFETCH(int, fileSize);
    QFETCH(QStringList, events);
    const int fileHeader = longHeader ? 64 : 32;
    const QByteArray file = pattern(fileSize, 21);
    link->productNameRaw = product;
    QList<uint32_t> progress;
    connect(link.data(), &qwvp::getImageSize, this, [&progress](uint32_t size) { progress.append(size); });
    link->setNfcPauseRecording(true);
    QCOMPARE(link->nfc_set_upgrade_request(bytes(file) + skip, uint32_t(fileSize), bytes(PASSWORD), 6, longHeader,
                                           uint16_t(skip)),
             0);
    QCOMPARE(reader->events(), events);
    const QList<SimNfcReader::Message> messages = reader->messages();
    QCOMPARE(messages.size(), events.filter("request").size());
    for (int i = 0; i + 1 < messages.size(); ++i)
        QCOMPARE(messages.at(i).data, file.mid(skip, fileHeader - skip));
    QCOMPARE(messages.last().data, file.mid(fileHeader));
    QCOMPARE(messages.last().header.mid(15, 6), PASSWORD);
    QCOMPARE(progress.size(), 16);
    for (int i = 0; i < progress.size(); ++i)
        QCOMPARE(progress.at(i), uint32_t(64 * (i + 1)));
    QVERIFY(!link->nfcReportProgress);
    const QVector<int> pauses = link->takeNfcPauses();
    QCOMPARE(pauses.contains(8000), product == "ZV610");
    QVERIFY(pauses.contains(1500));
}

void tst_NfcCommands::upgradeHeaderRefused()
{
    const QByteArray file = pattern(1056, 21);
    link->productNameRaw = "ZV610";
    QCOMPARE(link->nfc_set_upgrade_request(bytes(file), 1056, bytes("000000"), 6, false, 0), 3);
    QCOMPARE(reader->events(), QStringList{"request w4 32"});
}

void tst_NfcCommands::upgradeTagLostAtReconnect()
{
    const QByteArray file = pattern(1056, 21);
    link->productNameRaw = "ZV610";
    reader->setTagPresentAfterRelease(false);
    QCOMPARE(link->nfc_set_upgrade_request(bytes(file), 1056, bytes(PASSWORD), 6, false, 0), 1);
    QCOMPARE(reader->events(), (QStringList{"request w4 32", "reader 52", "reader 14", "reader 4a", "reader 52"}));
    QVERIFY(!link->nfcReportProgress);
}

QTEST_GUILESS_MAIN(tst_NfcCommands)
#include "tst_nfc_commands.moc"
