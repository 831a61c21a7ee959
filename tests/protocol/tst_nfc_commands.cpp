/*
 * Drives the NFC commands of the qwvp link through a simulated PN532 reader and the sensor behind
 * its tag, both taken from SimReaderFixture. Each test first programs the sensor: read data per
 * command, header and final status, tag presence and the device image. It then calls one link
 * method and checks the result, the contents of the caller's buffer, and the messages the sensor
 * logged. Those messages are checked for kind (1 for the read commands, 2 for the write ones),
 * command, length, header and data. init brings the reader up and selects the tag before clearing
 * the log, so every logged message belongs to the running test. Caller buffers are pre-filled with
 * a marker byte and often carry guard bytes past their stated size, to catch writes that go too
 * far.
 */
#include <QtTest>

#include "SimReaderFixture.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>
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
    void headerOnlyCommands_data();
    void headerOnlyCommands();
    void imageDumpHidesPassword_data();
    void imageDumpHidesPassword();
};

// The simulated sensor accepts this password; the tests use 000000 to get a password refusal,
// status 3.
static const QByteArray PASSWORD = "123456";

static const uint8_t *bytes(const QByteArray &array)
{
    return reinterpret_cast<const uint8_t *>(array.constData());
}

static QByteArray pattern(int size, int seed = 3)
{
    QByteArray data(size, '\0');
    // The multiplier 13 is odd, so any 256 consecutive bytes take every value once, and the seed
    // shifts the start so that patterns differ.
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 13 + seed) & 0xFF);
    return data;
}

static uint32_t u32At(const QByteArray &data, int at)
{
    // Reads four bytes at the offset as a little-endian value.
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
        // A name shorter than 8 characters is padded with NUL bytes to fill the field.
        image.replace(46, 8, name.leftJustified(8, '\0'));
    }
    return image;
}

void tst_NfcCommands::init()
{
    QVERIFY(openReaderLink());
    QCOMPARE(link->pn532_init(), 0);
    QCOMPARE(link->pn532_list_target(), 0);
    // Clearing the log after the reader and tag setup keeps those exchanges out of each test's
    // message and event checks.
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

// Read 5 finds the image's size and CRC by the name in it; read 2 always takes the CRC after
// the long image and reads no name.
void tst_NfcCommands::getDevice_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<bool>("corrupt");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::newRow("short image") << 5 << QByteArray("2381") << 1024 << false << 0 << 0;
    QTest::newRow("23Z9 long image") << 5 << QByteArray("KQ23Z9") << 1280 << false << 0 << 0;
    // Every Z9 model has the long image, and its CRC after 1280 bytes.
    QTest::newRow("Z9 long image") << 5 << QByteArray("KQ61Z9") << 1280 << false << 0 << 0;
    QTest::newRow("RI731 long image") << 5 << QByteArray("RI731") << 1280 << false << 0 << 0;
    QTest::newRow("short image, bad CRC") << 5 << QByteArray("2381") << 1024 << true << 0 << 1;
    QTest::newRow("long image, bad CRC") << 5 << QByteArray("KQ23Z9") << 1280 << true << 0 << 1;
    QTest::newRow("password refused") << 5 << QByteArray("2381") << 1024 << false << 3 << 1;
    // The name asks for the long image, but the sensor holds only 1024 bytes, so no CRC arrives
    // after 1280 and the call fails.
    QTest::newRow("long model, short reply") << 5 << QByteArray("KQ23Z9") << 1024 << false << 0 << 1;
    QTest::newRow("read 2: long image") << 2 << QByteArray("KQ23Z9") << 1280 << false << 0 << 0;
    QTest::newRow("read 2: ZV name, CRC still at 1280") << 2 << QByteArray("ZV61") << 1280 << false << 0 << 0;
    QTest::newRow("read 2: bad CRC at 1280") << 2 << QByteArray("KQ23Z9") << 1280 << true << 0 << 1;
    // Its CRC at 1024 is right, but the one at 1280 never arrived.
    QTest::newRow("read 2: 1024-byte image") << 2 << QByteArray("ZV61") << 1024 << false << 0 << 1;
    QTest::newRow("read 2: password refused") << 2 << QByteArray("KQ23Z9") << 1280 << false << 3 << 1;
    QTest::newRow("read 2: refused") << 2 << QByteArray("KQ23Z9") << 1280 << false << 6 << 1;
}

void tst_NfcCommands::getDevice()
{
    QFETCH(int, command);
    QFETCH(QByteArray, name);
    QFETCH(int, imageSize);
    QFETCH(bool, corrupt);
    QFETCH(int, status);
    QFETCH(int, result);
    // These 128 bytes come before the image in the caller's buffer, as the check of live + image
    // below shows.
    const QByteArray live = pattern(128, 5);
    const QByteArray image = imageNamed(name, imageSize);
    reader->setDeviceImage(live, image, corrupt);
    // Read 2 answers with the same bytes the device image produces, so both commands see one
    // image.
    reader->setReadData(2, reader->deviceImageBytes());
    if (status)
        reader->setHeaderStatus(uint8_t(command), uint8_t(status));
    // A marker value that changes only if the call parses a name.
    link->productNameRaw = QStringLiteral("before");
    QByteArray buffer(NFC_IMAGE_BUFFER_SIZE + 16, char(0xAA));
    // Left over where the long image's CRC goes: the CRC of what arrives, so only a check
    // of bytes that did arrive can tell.
    const uint32_t leftOver = SimNfcReader::imageCrc(image);
    for (int i = 0; i < 4; ++i)
        buffer[128 + 1280 + i] = char(uint8_t(leftOver >> (8 * i)));
    auto *out = reinterpret_cast<uint8_t *>(buffer.data());
    QCOMPARE(command == 5 ? link->nfc_get_device(out, NFC_IMAGE_BUFFER_SIZE)
                          : link->nfc_get_image(out, NFC_IMAGE_BUFFER_SIZE),
             result);
    // The 16 guard bytes past NFC_IMAGE_BUFFER_SIZE must keep 0xAA.
    QCOMPARE(buffer.right(16), QByteArray(16, char(0xAA)));
    if (status == 0) {
        // Read 2 takes no name and does not point the loopback device at the image.
        QCOMPARE(link->productNameRaw, command == 5 ? QString::fromLatin1(name) : QStringLiteral("before"));
        QCOMPARE(link->nfcImage != nullptr, command == 5);
        // A bad CRC still leaves the received bytes in the buffer; only the result reports the
        // mismatch.
        QCOMPARE(buffer.left(128 + imageSize), live + image);
    } else {
        // A refused header leaves even the first 128 bytes untouched.
        QCOMPARE(buffer.left(128), QByteArray(128, char(0xAA)));
    }
    const SimNfcReader::Message sent = reader->messages().value(0);
    // The request is a read that carries no data.
    QCOMPARE(int(sent.kind), 1);
    QCOMPARE(int(sent.command), command);
    QCOMPARE(sent.length, 0);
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
    // 1286 bytes leave room for the long image, its 4-byte CRC and two trailer bytes.
    buffer.replace(128, 1286, pattern(1286, 17));
    buffer[128 + 1028] = char(0x77); // the first trailer byte of the short image
    buffer[128 + 1284] = char(0x5A); // the first trailer byte of the long image
    buffer[128 + 1285] = char(0x02); // the device command byte, where the caller puts it
    // The crcOffset and shortening pairs pick the layout: 256 and 0 for 1280 bytes, 0 and 256 for
    // 1024.
    QCOMPARE(link->nfc_set_device(reinterpret_cast<uint8_t *>(buffer.data()), NFC_IMAGE_BUFFER_SIZE, 1286,
                                  bytes(PASSWORD), 6, uint16_t(crcOffset), uint16_t(shortening)),
             0);
    const QList<SimNfcReader::Message> messages = reader->messages();
    QCOMPARE(messages.size(), 1);
    const SimNfcReader::Message &sent = messages.at(0);
    QCOMPARE(sent.command, uint8_t(1));
    // The length is imageSize plus 6: the image, a 4-byte CRC, the trailer byte and the command
    // byte.
    QCOMPARE(sent.length, imageSize + 6);
    QCOMPARE(sent.header.mid(15, 6), PASSWORD);
    QCOMPARE(sent.data.size(), imageSize + 6);
    // This matches the data cut into 64-byte blocks and rounded up: 1286 bytes give 21 blocks and
    // 1030 give 17.
    QCOMPARE(sent.blocks, imageSize == 1280 ? 21 : 17);
    const QByteArray body = buffer.mid(128, imageSize);
    QCOMPARE(sent.data.left(imageSize), body);
    // The CRC sent is computed by the call from the body; the pattern bytes stored at that spot in
    // the buffer are not sent.
    QCOMPARE(u32At(sent.data, imageSize), SimNfcReader::imageCrc(body));
    QCOMPARE(uint8_t(sent.data[imageSize + 4]), uint8_t(imageSize == 1280 ? 0x5A : 0x77));
    // The command byte always comes from offset 1285 past the live area, even for the short image,
    // whose trailer byte sits at 1028.
    QCOMPARE(uint8_t(sent.data[imageSize + 5]), uint8_t(0x02));
    // An unknown layout is refused before anything is sent.
    QCOMPARE(link->nfc_set_device(reinterpret_cast<uint8_t *>(buffer.data()), NFC_IMAGE_BUFFER_SIZE, 1286,
                                  bytes(PASSWORD), 6, 300, 0),
             1);
    QCOMPARE(reader->messages().size(), 1);
}

// Selects which write call a row of writeCommands makes.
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
    // The password write sends the old and new password as 12 data bytes and leaves header bytes
    // 15-20 zero.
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
    // Image byte 151 is the one power on and power off change; 7 is a marker the other commands
    // must leave alone.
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
    // The header is 64 bytes long: arguments start at byte 21 and every byte after them is zero.
    QCOMPARE(sent.header.mid(21), arguments + QByteArray(43 - arguments.size(), '\0'));
    QCOMPARE(int(buffer[128 + 151]), powerByte);
}

void tst_NfcCommands::powerRefusedLeavesImage()
{
    QByteArray buffer(NFC_IMAGE_BUFFER_SIZE, '\0');
    buffer[128 + 151] = 7;
    // With a wrong password the sensor's status 3 comes back as the result, and the power byte
    // keeps its marker.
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
    // Status 3 is passed through as the result, while status 6 becomes 1.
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
    // Any refusal leaves the buffer as filled.
    QCOMPARE(buffer, status ? QByteArray(256, char(0xAA)) : data);
    const SimNfcReader::Message sent = reader->messages().value(0);
    QCOMPARE(int(sent.kind), 1);
    QCOMPARE(sent.command, command);
    QCOMPARE(sent.header.mid(15, 6), QByteArray(6, '\0'));
    // The counter index 4, or the fetch arguments 2 and 9, land in header bytes 21 onward,
    // followed by zero.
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
    // ZV610 sends the file header, then reconnects the tag through three reader exchanges, sends
    // the header again and then the 1024-byte body. 2381 sends header and body once each.
    QTest::newRow("ZV610 reconnects") << "ZV610" << false << 0 << 1056
                                      << QStringList{"request w4 32", "reader 52", "reader 14", "reader 4a",
                                                     "request w4 32", "request w4 1024"};
    QTest::newRow("2381 does not") << "2381" << false << 0 << 1056 << plain;
    // With a 64-byte header and 8 bytes skipped, the first request carries the remaining 56.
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
    // Records the pauses the upgrade makes so that takeNfcPauses can return them below.
    link->setNfcPauseRecording(true);
    // The pointer handed over already starts past the skipped bytes.
    QCOMPARE(link->nfc_set_upgrade_request(bytes(file) + skip, uint32_t(fileSize), bytes(PASSWORD), 6, longHeader,
                                           uint16_t(skip)),
             0);
    QCOMPARE(reader->events(), events);
    const QList<SimNfcReader::Message> messages = reader->messages();
    QCOMPARE(messages.size(), events.filter("request").size());
    // Every request before the last repeats the header part of the file.
    for (int i = 0; i + 1 < messages.size(); ++i)
        QCOMPARE(messages.at(i).data, file.mid(skip, fileHeader - skip));
    QCOMPARE(messages.last().data, file.mid(fileHeader));
    QCOMPARE(messages.last().header.mid(15, 6), PASSWORD);
    // The 1024-byte body reports progress 16 times in 64-byte steps: 64, 128, and so on up to
    // 1024.
    QCOMPARE(progress.size(), 16);
    for (int i = 0; i < progress.size(); ++i)
        QCOMPARE(progress.at(i), uint32_t(64 * (i + 1)));
    // Progress reporting is switched off again once the upgrade ends.
    QVERIFY(!link->nfcReportProgress);
    const QVector<int> pauses = link->takeNfcPauses();
    // The 8000 pause appears only where the tag is reconnected, and the 1500 pause in every
    // upgrade.
    QCOMPARE(pauses.contains(8000), product == "ZV610");
    QVERIFY(pauses.contains(1500));
}

void tst_NfcCommands::upgradeHeaderRefused()
{
    const QByteArray file = pattern(1056, 21);
    link->productNameRaw = "ZV610";
    // The header is refused with status 3, so even ZV610 makes no reconnect and sends no body.
    QCOMPARE(link->nfc_set_upgrade_request(bytes(file), 1056, bytes("000000"), 6, false, 0), 3);
    QCOMPARE(reader->events(), QStringList{"request w4 32"});
}

void tst_NfcCommands::upgradeTagLostAtReconnect()
{
    const QByteArray file = pattern(1056, 21);
    link->productNameRaw = "ZV610";
    reader->setTagPresentAfterRelease(false);
    QCOMPARE(link->nfc_set_upgrade_request(bytes(file), 1056, bytes(PASSWORD), 6, false, 0), 1);
    // The tag is gone after release, so reselecting fails after the three reconnect exchanges; one
    // more release follows before the result 1.
    QCOMPARE(reader->events(), (QStringList{"request w4 32", "reader 52", "reader 14", "reader 4a", "reader 52"}));
    // Progress reporting is off even after this failure.
    QVERIFY(!link->nfcReportProgress);
}

// Selects which call a row of headerOnlyCommands makes.
enum HeaderOnlyOp { Read1, Read3, UpgradeBare, Write6, Write9, Write10, Write11 };

// The commands that are one request header and one exchange, nothing more.
void tst_NfcCommands::headerOnlyCommands_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("password"); // header bytes 15-20
    QTest::addColumn<QByteArray>("data");     // write data the sensor received
    QTest::addColumn<int>("replySize");       // read data the sensor has ready
    QTest::addColumn<int>("headerStatus");    // -1: the sensor's own rule
    QTest::addColumn<int>("finalStatus");
    QTest::addColumn<bool>("tag");
    QTest::addColumn<int>("result");
    const QByteArray none(6, '\0');
    const QByteArray sixteen = pattern(16, 41);
    // Reads into a buffer of 100 bytes.
    QTest::newRow("read 1") << int(Read1) << 1 << 1 << none << QByteArray() << 100 << -1 << 0 << true << 0;
    QTest::newRow("read 3, two blocks") << int(Read3) << 1 << 3 << none << QByteArray() << 70 << -1 << 0 << true << 0;
    QTest::newRow("read 1, nothing to read") << int(Read1) << 1 << 1 << none << QByteArray() << 0 << -1 << 0 << true
                                             << 0;
    // 101 bytes do not fit the 100-byte buffer, so the result is 1, nothing is copied and received
    // is set to 0.
    QTest::newRow("read 3, more than the buffer") << int(Read3) << 1 << 3 << none << QByteArray() << 101 << -1 << 0
                                                  << true << 1;
    QTest::newRow("read 1, refused") << int(Read1) << 1 << 1 << none << QByteArray() << 100 << 6 << 0 << true << 1;
    QTest::newRow("read 3, password refused") << int(Read3) << 1 << 3 << none << QByteArray() << 100 << 3 << 0
                                              << true << 3;
    // Without a tag nothing reaches the sensor and the result is 1.
    QTest::newRow("read 1, silent tag") << int(Read1) << 1 << 1 << none << QByteArray() << 100 << -1 << 0 << false
                                        << 1;
    // The bare write 4 carries no password: a sensor that asks for one refuses it.
    QTest::newRow("write 4 bare") << int(UpgradeBare) << 2 << 4 << none << QByteArray() << 0 << 0 << 0 << true << 0;
    QTest::newRow("write 4 bare, password wanted") << int(UpgradeBare) << 2 << 4 << none << QByteArray() << 0 << -1
                                                   << 0 << true << 3;
    QTest::newRow("write 6") << int(Write6) << 2 << 6 << none << QByteArray() << 0 << -1 << 0 << true << 0;
    QTest::newRow("write 9") << int(Write9) << 2 << 9 << PASSWORD << sixteen << 0 << -1 << 0 << true << 0;
    QTest::newRow("write 9, password refused") << int(Write9) << 2 << 9 << PASSWORD << QByteArray() << 0 << 3 << 0
                                               << true << 3;
    // The sensor took the header and the 16 bytes, but its final status 3 comes back as 1, unlike
    // a refused header, which gives 3.
    QTest::newRow("write 9, final reply refused") << int(Write9) << 2 << 9 << PASSWORD << sixteen << 0 << -1 << 3
                                                  << true << 1;
    QTest::newRow("write 9, silent tag") << int(Write9) << 2 << 9 << PASSWORD << QByteArray() << 0 << -1 << 0 << false
                                         << 1;
    QTest::newRow("write 10") << int(Write10) << 2 << 10 << PASSWORD << QByteArray() << 0 << -1 << 0 << true << 0;
    QTest::newRow("write 10, refused") << int(Write10) << 2 << 10 << PASSWORD << QByteArray() << 0 << 6 << 0 << true
                                       << 1;
    QTest::newRow("write 11") << int(Write11) << 2 << 11 << PASSWORD << QByteArray() << 0 << -1 << 0 << true << 0;
    QTest::newRow("write 11, silent tag") << int(Write11) << 2 << 11 << PASSWORD << QByteArray() << 0 << -1 << 0
                                          << false << 1;
}

void tst_NfcCommands::headerOnlyCommands()
{
    QFETCH(int, op);
    QFETCH(int, kind);
    QFETCH(int, command);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, data);
    QFETCH(int, replySize);
    QFETCH(int, headerStatus);
    QFETCH(int, finalStatus);
    QFETCH(bool, tag);
    QFETCH(int, result);
    const QByteArray reply = pattern(replySize, 29);
    reader->setReadData(uint8_t(command), reply);
    if (headerStatus >= 0)
        reader->setHeaderStatus(uint8_t(command), uint8_t(headerStatus));
    reader->setFinalStatus(uint8_t(command), uint8_t(finalStatus));
    reader->setTagPresent(tag);
    const int bufferSize = 100;
    QByteArray buffer(bufferSize + 16, char(0xAA)); // 16 guard bytes after the buffer
    auto *out = reinterpret_cast<uint8_t *>(buffer.data());
    // A sentinel the read calls must overwrite, with the reply size on success and 0 on failure.
    uint16_t received = 0xBEEF;
    const QByteArray sixteen = pattern(16, 41);
    int got = -1;
    switch (op) {
    case Read1: got = link->nfc_get_read_1(out, bufferSize, &received); break;
    case Read3: got = link->nfc_get_read_3(out, bufferSize, &received); break;
    case UpgradeBare: got = link->nfc_set_upgrade_bare(); break;
    case Write6: got = link->nfc_set_write_6(); break;
    case Write9: got = link->nfc_set_write_9(bytes(PASSWORD), 6, bytes(sixteen)); break;
    case Write10: got = link->nfc_set_write_10(bytes(PASSWORD), 6); break;
    case Write11: got = link->nfc_set_write_11(bytes(PASSWORD), 6); break;
    }
    QCOMPARE(got, result);
    QCOMPARE(buffer.right(16), QByteArray(16, char(0xAA)));

    const QList<SimNfcReader::Message> messages = reader->messages();
    QCOMPARE(messages.size(), tag ? 1 : 0);
    if (tag) {
        const SimNfcReader::Message &sent = messages.at(0);
        // Every header starts with the same nine bytes, whatever the command.
        QCOMPARE(sent.header.left(9).toHex(), QByteArray("4d3c2b1a7856341201"));
        QCOMPARE(int(sent.kind), kind);
        QCOMPARE(int(sent.command), command);
        // Only write 9 carries data, the 16 bytes passed to it.
        QCOMPARE(sent.length, command == 9 ? 16 : 0);
        QCOMPARE(sent.header.mid(15, 6), password);
        QCOMPARE(sent.header.mid(21), QByteArray(43, '\0'));
        QCOMPARE(sent.data, data);
    }
    if (op == Read1 || op == Read3) {
        const bool delivered = result == 0;
        QCOMPARE(int(received), delivered ? replySize : 0);
        // On success the reply fills the start of the buffer and the rest keeps 0xAA, so the call
        // writes no padding.
        QCOMPARE(buffer.left(bufferSize),
                 delivered ? reply + QByteArray(bufferSize - replySize, char(0xAA)) : QByteArray(bufferSize, char(0xAA)));
    }
}

namespace {

// What the call printed to the process's standard output.
template <typename Call>
QByteArray standardOutputOf(Call call)
{
    // Flushing before the redirect keeps earlier buffered output out of the capture.
    std::fflush(stdout);
    char path[] = "/tmp/nfcdumpXXXXXX";
    const int file = mkstemp(path);
    // The saved descriptor lets standard output go back to where it pointed before the call.
    const int saved = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    call();
    // The second flush pushes everything the call printed through stdio into the file before it is
    // detached.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // The file is reopened by path, so reading starts at its beginning regardless of the write
    // position on file.
    QFile printed(QString::fromLatin1(path));
    printed.open(QIODevice::ReadOnly);
    const QByteArray text = printed.readAll();
    close(file);
    // The temporary file is removed once its text has been read.
    unlink(path);
    return text;
}

} // namespace

void tst_NfcCommands::imageDumpHidesPassword_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("read 5") << 5;
    QTest::newRow("read 2") << 2;
}

void tst_NfcCommands::imageDumpHidesPassword()
{
    QFETCH(int, command);
    const QByteArray secret = "Qv7#pZ";
    QByteArray image = imageNamed("ZV61", 1280);
    // The 6-byte secret goes to image offset 141.
    image.replace(141, 6, secret);
    reader->setDeviceImage(QByteArray(), image);
    reader->setReadData(2, reader->deviceImageBytes());
    QByteArray buffer(NFC_IMAGE_BUFFER_SIZE, '\0');
    auto *out = reinterpret_cast<uint8_t *>(buffer.data());
    const QByteArray printed = standardOutputOf([&] {
        if (command == 5)
            link->nfc_get_device(out, NFC_IMAGE_BUFFER_SIZE);
        else
            link->nfc_get_image(out, NFC_IMAGE_BUFFER_SIZE);
    });
    // The secret did reach the buffer, so only the printed dump can hide it.
    QCOMPARE(buffer.mid(128 + 141, 6), secret); // it was read
    // Twelve asterisks, one per hex digit of the 6-byte secret, must appear, and the secret's hex
    // must not.
    QVERIFY(printed.contains(QByteArray(12, '*')));
    QVERIFY(!printed.contains(secret.toHex()));
}

QTEST_GUILESS_MAIN(tst_NfcCommands)
#include "tst_nfc_commands.moc"
