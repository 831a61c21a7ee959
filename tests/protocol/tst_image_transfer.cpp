/*
 * Drives the link's firmware image calls against a simulated device and checks the exact frames
 * the device receives. init opens the simulated link, sets the chunk pause to zero and installs a
 * handler that reads a fresh shared Script. Each test steers the answers to type 03 image frames
 * and type 06 pings by setting Script fields before it calls the link. Helpers turn the device's
 * log of hex frames back into payloads, a letter sequence or chunk sizes, and the _data functions
 * supply rows of inputs and expected results. The last tests need no device: they cover the
 * upgrade pause read from the config file and the local image CRC check.
 */
#include <QtTest>

#include "SimLinkFixture.h"

#include <QRandomGenerator>
#include <QSettings>
#include <cstring>
#include <mutex>
#include <zlib.h>

// The serial firmware image frames against the simulated device over a pty: markers,
// header layouts, chunking with its model rules, pacing and liveness checks; and the
// local check of an image before anything is sent.
class tst_ImageTransfer : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void markers_data();
    void markers();
    void header_data();
    void header();
    void offlineModesAnswerAtOnce();
    void chunks_data();
    void chunks();
    void modelRules_data();
    void modelRules();
    void liveness_data();
    void liveness();
    void upgradeWaitSetting_data();
    void upgradeWaitSetting();
    void pauseFromSettingIsKept();
    void imageCheck_data();
    void imageCheck();

private:
    // Fills size bytes from a generator seeded with the size itself, so a given size gives the
    // same bytes on every run.
    QByteArray randomImage(int size) const;
    // One letter per frame the device received: B begin, H header, E end, C chunk, P ping.
    QString wireSequence() const;
    // Payload lengths of every type 03 frame in the device log, in order. Markers and headers
    // would be counted too, so the tests that use this send only data chunks.
    QList<int> chunkSizes() const;

    // What the device answers; read by its thread.
    struct Script
    {
        // Guards the three fields below, which the handler reads on the device thread while the
        // test thread sets them.
        std::mutex mutex;
        // When false, every type 03 frame gets an empty reply, that is none. When true, each gets
        // a 0x83 answer carrying imageStatus.
        bool answerImageFrames = true;
        // The single status byte of that answer. markers() shows the link returning it as its
        // result, for example 0, 1 or 2.
        uint8_t imageStatus = 0;
        // Number of upcoming pings to leave unanswered; the handler counts it down to zero.
        int pingsToFail = 0;
    };
    // The handler's lambda holds its own copy of this pointer, so the Script lives as long as the
    // device can call the handler. init replaces it for each test.
    std::shared_ptr<Script> script;
};

namespace {

// Exact payloads of the begin and end marker frames. wireSequence tells them apart from chunks by
// comparing whole payloads.
const QByteArray kBegin("corvanet image begin@");
const QByteArray kEnd("corvanet image end@");

// Views a byte array's data as the unsigned bytes the link's calls take. The pointer is valid only
// while the array lives.
const uint8_t *bytes(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

// A frame as the device log shows it, built by hand: 7E, type, total length LE16, payload, 7E.
QString wire(uint8_t type, const QByteArray &payload)
{
    // Five framing bytes surround the payload. A 1000-byte chunk gives 1005 = 0x3ED, written low
    // byte first as ed 03.
    const int total = payload.size() + 5;
    QByteArray f;
    f.append(char(0x7E)).append(char(type)).append(char(total & 0xFF)).append(char(total >> 8));
    // Lower-case hex of the whole frame, the same form the tests' expected log strings use, so
    // results compare as strings.
    return QString::fromLatin1((f + payload + char(0x7E)).toHex());
}

QByteArray payloadOf(const QString &hexFrame)
{
    // Reverses wire for a logged frame: it drops the start byte, the type and the two length
    // bytes, then the closing 7E. The length field is not checked.
    return QByteArray::fromHex(hexFrame.toLatin1()).mid(4).chopped(1);
}

} // namespace

void tst_ImageTransfer::init()
{
    QVERIFY(openSimLink());
    // No pause between chunks, so multi-chunk transfers finish quickly. pauseFromSettingIsKept
    // overrides this with -1.
    link->setImageChunkPauseMs(0);
    script = std::make_shared<Script>();
    // The lambda captures only this copy and not this, so the device thread never goes through the
    // test object to reach the Script.
    std::shared_ptr<Script> s = script;
    device->setHandler([s](uint8_t type, const QByteArray &) -> std::optional<QByteArray> {
        std::lock_guard<std::mutex> lock(s->mutex);
        // Markers, header and data chunks all use type 03. When such a frame is answered, the
        // reply is a type 0x83 frame with one status byte.
        if (type == 0x03) {
            if (!s->answerImageFrames)
                return QByteArray(); // data chunks are never answered
            return SimDevice::frame(0x83, QByteArray(1, char(s->imageStatus)));
        }
        // Type 06 is the liveness ping. While failures remain, each ping is dropped and the count
        // is decremented.
        if (type == 0x06 && s->pingsToFail > 0) {
            --s->pingsToFail;
            return QByteArray(); // silent
        }
        // Any other frame is left to the device's configured behaviour.
        return std::nullopt;
    });
}

void tst_ImageTransfer::cleanup()
{
    closeSimLink();
}

QByteArray tst_ImageTransfer::randomImage(int size) const
{
    QByteArray data(size, '\0');
    QRandomGenerator random{quint32(size)};
    for (char &c : data)
        c = char(random.bounded(256));
    return data;
}

// Header frames are type 03 with neither marker payload, so they show as C. Any type other than 03
// or 06 shows as ?.
QString tst_ImageTransfer::wireSequence() const
{
    QString sequence;
    for (const QString &f : device->frames()) {
        const QByteArray payload = payloadOf(f);
        // Characters 2 and 3 of the hex string are the type byte.
        if (f.mid(2, 2) == "06")
            sequence += 'P';
        else if (f.mid(2, 2) != "03")
            sequence += '?';
        else if (payload == kBegin)
            sequence += 'B';
        else if (payload == kEnd)
            sequence += 'E';
        else
            sequence += 'C';
    }
    return sequence;
}

QList<int> tst_ImageTransfer::chunkSizes() const
{
    QList<int> sizes;
    for (const QString &f : device->frames()) {
        if (f.mid(2, 2) == "03")
            sizes << payloadOf(f).size();
    }
    return sizes;
}

void tst_ImageTransfer::markers_data()
{
    // status is what the device answers. result is the link's return value: it equals the status
    // when the device answers and is 6 when the device stays silent.
    QTest::addColumn<bool>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("result");
    QTest::newRow("begin accepted") << false << 0 << false << 0;
    QTest::newRow("begin refused") << false << 2 << false << 2;
    QTest::newRow("begin unanswered") << false << 0 << true << 6;
    QTest::newRow("end accepted") << true << 0 << false << 0;
    QTest::newRow("end refused") << true << 1 << false << 1;
    QTest::newRow("end unanswered") << true << 0 << true << 6;
}

void tst_ImageTransfer::markers()
{
    QFETCH(bool, end);
    QFETCH(int, status);
    QFETCH(bool, silent);
    script->imageStatus = uint8_t(status);
    if (silent) {
        // A pushed Silent behaviour keeps the device from answering the marker even though the
        // handler would have answered it, as the expected 6 shows.
        SimDevice::Behaviour quiet;
        quiet.kind = SimDevice::Behaviour::Silent;
        device->pushBehaviour(quiet);
    }
    const int result = end ? link->wvp_send_image_end() : link->wvp_send_image_begin();
    QTEST(result, "result");
    // 7E 03 1A 00 "corvanet image begin@" 7E and 7E 03 18 00 "corvanet image end@" 7E.
    const QString expected = end ? "7e031800" + QString(kEnd.toHex()) + "7e"
                                 : "7e031a00" + QString(kBegin.toHex()) + "7e";
    // The log must hold only this one frame, so neither a refusal nor a silence makes the link
    // resend the marker.
    QCOMPARE(device->frames(), QStringList{expected});
}

void tst_ImageTransfer::header_data()
{
    // Expected header payloads hold the CRC low byte first, then the id cut to 4 or 8 bytes by
    // product, then the hardware and software bytes as passed. The 32-byte pn follows only when
    // imagever is non-zero.
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("imagever");
    QTest::addColumn<QByteArray>("payload");
    // 0x11223344, as passed to the call, low byte first.
    const QByteArray crc = QByteArray::fromHex("44332211");
    const QByteArray id4 = QByteArray::fromHex("01020304");
    const QByteArray id8 = QByteArray::fromHex("0102030405060708");
    const QByteArray hw = QByteArray::fromHex("30323130");
    const QByteArray sw = QByteArray::fromHex("31303035");
    const QByteArray pn = QByteArray::fromHex("202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f");
    // Sizes are 4 + id + 4 + 4, plus 32 with pn: 16 or 20 bytes without it, 48 or 52 with it. 2381
    // takes a 4-byte id; ZV610 and JH830 take 8 bytes. imagever 1 and 7 both add pn.
    QTest::newRow("4-byte id, 16 bytes") << "2381" << 0 << crc + id4 + hw + sw;
    QTest::newRow("8-byte id, 20 bytes") << "ZV610" << 0 << crc + id8 + hw + sw;
    QTest::newRow("4-byte id with pn, 48 bytes") << "2381" << 1 << crc + id4 + hw + sw + pn;
    QTest::newRow("8-byte id with pn, 52 bytes") << "JH830" << 7 << crc + id8 + hw + sw + pn;
}

void tst_ImageTransfer::header()
{
    QFETCH(QString, product);
    QFETCH(int, imagever);
    QFETCH(QByteArray, payload);
    link->productNameRaw = product;
    link->hardwareVersion = "02.10";
    // The same 32 bytes as pn in the data rows, so the expected payload matches when the link
    // copies them.
    QByteArray pn(32, '\0');
    for (int i = 0; i < 32; ++i)
        pn[i] = char(0x20 + i);
    const QByteArray id = QByteArray::fromHex("0102030405060708");
    // The handler answers the header with status 0, so the call returns 0.
    QCOMPARE(link->wvp_upgrade_check(0x11223344u, bytes(id), bytes(QByteArray("0210")), bytes(QByteArray("1005")),
                                     bytes(pn), imagever),
             0);
    QCOMPARE(device->frames(), QStringList{wire(0x03, payload)});
}

void tst_ImageTransfer::offlineModesAnswerAtOnce()
{
    // The device stays silent by default, so any wait for an answer would break the 300 ms bound.
    // Dry run and loopback must each return 0 at once.
    SimDevice::Behaviour quiet;
    quiet.kind = SimDevice::Behaviour::Silent;
    device->setDefaultBehaviour(quiet);
    const QByteArray zeros(32, '\0');
    // Pass 0 turns on dry run and pass 1 switches to loopback. Both are reset at the end of each
    // pass, so each pass tests one setting alone.
    for (int mode : {0, 1}) {
        if (mode == 0)
            link->setDryRun(true);
        else
            link->setMode(WVP_MODE_LOOPBACK);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(link->wvp_send_image_begin(), 0);
        QCOMPARE(link->wvp_upgrade_check(1, bytes(zeros), bytes(zeros), bytes(zeros), bytes(zeros), 1), 0);
        QCOMPARE(link->wvp_send_image_end(), 0);
        QVERIFY(clock.elapsed() < 300);
        link->setDryRun(false);
        link->setMode(WVP_MODE_SERIAL);
    }
    // Neither pass put a frame on the wire.
    QVERIFY(!device->waitForFrames(1, 200));
}

void tst_ImageTransfer::chunks_data()
{
    // Product 2381 gives 1000-byte chunks, so 2500 bytes go out as 1000 + 1000 + 500 and an empty
    // image sends nothing.
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("2500 bytes") << 2500 << QList<int>{1000, 1000, 500};
    QTest::newRow("multiple of the chunk") << 2000 << QList<int>{1000, 1000};
    QTest::newRow("one byte") << 1 << QList<int>{1};
    QTest::newRow("empty") << 0 << QList<int>{};
}

void tst_ImageTransfer::chunks()
{
    QFETCH(int, size);
    QFETCH(QList<int>, expected);
    // The link needs no reply to a chunk, so the transfer still returns 0 with the chunks
    // unanswered.
    script->answerImageFrames = false;
    link->productNameRaw = "2381";
    const QByteArray image = randomImage(size);
    QList<uint> reported;
    // getImageSize is emitted with the running byte total after each chunk. The totals are
    // collected here and compared with sums below.
    connect(link.data(), &qwvp::getImageSize, this, [&](uint32_t sent) { reported << sent; });
    // An empty image passes a null pointer with size 0, and that must also return 0.
    QCOMPARE(link->wvp_send_upgrade_image(size ? bytes(image) : nullptr, uint32_t(size)), 0);
    // The device thread may log the last frames after the call returns, hence the wait. The
    // second, short wait shows no extra frame follows.
    QVERIFY(device->waitForFrames(expected.size(), 3000));
    QVERIFY(!device->waitForFrames(expected.size() + 1, 100));

    QStringList wanted;
    QList<uint> sums;
    // Rebuilds each expected frame from the same image bytes, along with the running total the
    // signal should report: 1000, 2000, 2500 for the first row.
    int at = 0;
    for (int length : expected) {
        wanted << wire(0x03, image.mid(at, length));
        at += length;
        sums << uint(at);
    }
    QCOMPARE(device->frames(), wanted);
    QCOMPARE(reported, sums);
    if (size == 2500) {
        // Full chunks are 1005-byte frames, the 500-byte rest a 505-byte one.
        QVERIFY(device->frames().at(0).startsWith("7e03ed03"));
        QVERIFY(device->frames().at(2).startsWith("7e03f901"));
    }
}

void tst_ImageTransfer::modelRules_data()
{
    // A name whose second character is 3 gives 1000-byte chunks, as do 4681 with a non-blank
    // software version and the listed upper-case tags; all others give 128. The tags and KQ23Z9
    // with a numeric hardware version of 02.10 or more send an 8-byte id; all others send 4.
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("software");
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("idLength");
    QTest::newRow("2381: second character 3") << "2381" << "" << "01.00" << 1000 << 4;
    QTest::newRow("5300: second character 3") << "5300" << "" << "01.00" << 1000 << 4;
    QTest::newRow("4681 with software version") << "4681" << "1.0.5" << "01.00" << 1000 << 4;
    QTest::newRow("4681 blank software version") << "4681" << "  " << "01.00" << 128 << 4;
    QTest::newRow("4681 no software version") << "4681" << "" << "01.00" << 128 << 4;
    QTest::newRow("one character 3") << "3" << "1.0" << "01.00" << 128 << 4;
    QTest::newRow("empty name") << "" << "1.0" << "02.10" << 128 << 4;
    QTest::newRow("KQ23Z9 hardware 02.10") << "KQ23Z9" << "1.0" << "02.10" << 128 << 8;
    QTest::newRow("KQ23Z9 hardware 02.09") << "KQ23Z9" << "1.0" << "02.09" << 128 << 4;
    QTest::newRow("KQ23Z9 hardware 03.00") << "KQ23Z9" << "1.0" << "03.00" << 128 << 8;
    QTest::newRow("KQ23Z9 hardware not a number") << "KQ23Z9" << "1.0" << "x2.10" << 128 << 4;
    QTest::newRow("KQ23Y6") << "KQ23Y6" << "1.0" << "02.10" << 128 << 4;
    QTest::newRow("ZV610") << "ZV610" << "" << "01.00" << 1000 << 8;
    QTest::newRow("JH830") << "JH830" << "" << "01.00" << 1000 << 8;
    QTest::newRow("RI731") << "RI731" << "" << "01.00" << 1000 << 8;
    QTest::newRow("ZA732") << "ZA732" << "" << "01.00" << 1000 << 8;
    QTest::newRow("VO741") << "VO741" << "" << "01.00" << 1000 << 8;
    QTest::newRow("VU742") << "VU742" << "" << "01.00" << 1000 << 8;
    QTest::newRow("zv610: tags are case-sensitive") << "zv610" << "" << "01.00" << 128 << 4;
}

void tst_ImageTransfer::modelRules()
{
    QFETCH(QString, product);
    QFETCH(QString, software);
    QFETCH(QString, hardware);
    QFETCH(int, chunk);
    QFETCH(int, idLength);
    link->productNameRaw = product;
    link->softwareVersion = software;
    link->hardwareVersion = hardware;
    const QByteArray id = QByteArray::fromHex("a1a2a3a4a5a6a7a8");
    const QByteArray four("VVVV");
    // Header with imagever 0 and no pn. The four V bytes mark where the id ends.
    QCOMPARE(link->wvp_upgrade_check(0, bytes(id), bytes(four), bytes(four), nullptr, 0), 0);
    // After the 4 CRC bytes, idLength id bytes must be followed by the first V. This shows that no
    // further id byte was sent.
    QCOMPARE(payloadOf(device->frames().value(0)).mid(4, idLength + 1), id.left(idLength) + 'V');

    // Clears the header frame so chunkSizes sees only data chunks.
    device->clearLog();
    {
        std::lock_guard<std::mutex> lock(script->mutex);
        script->answerImageFrames = false;
    }
    const QByteArray image = randomImage(1001);
    QCOMPARE(link->wvp_send_upgrade_image(bytes(image), 1001), 0);
    // 1001 bytes go out as 1000 + 1, or as seven 128-byte chunks (896 bytes) plus 105.
    const QList<int> expected = chunk == 1000 ? QList<int>{1000, 1} : QList<int>{128, 128, 128, 128, 128, 128, 128, 105};
    QVERIFY(device->waitForFrames(expected.size(), 3000));
    QCOMPARE(chunkSizes(), expected);
}

void tst_ImageTransfer::liveness_data()
{
    // With 1000-byte chunks, a ping follows every 30th chunk, including the last one. An
    // unanswered ping is repeated, up to three in a row. After an answer the transfer goes on and
    // the next check comes 30 chunks later; three silences end it with result 1 and no further
    // chunk.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pingsToFail");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("sequence");
    const QString c30(30, 'C');
    QTest::newRow("29 chunks: no check") << 29000 << 0 << 0 << QString(29, 'C');
    QTest::newRow("30 chunks: check after the last") << 30000 << 0 << 0 << c30 + "P";
    // 29001 bytes are 29 full chunks and a 1-byte one, still 30 chunks.
    QTest::newRow("30 chunks, last one partial") << 29001 << 0 << 0 << c30 + "P";
    QTest::newRow("31 chunks") << 31000 << 0 << 0 << c30 + "PC";
    QTest::newRow("first check fails, second answers") << 31000 << 1 << 0 << c30 + "PPC";
    // 61000 bytes are 61 chunks. The third ping of the first check is answered, the check after
    // chunk 60 is answered at once, then the last chunk follows.
    QTest::newRow("counter restarts after a late answer") << 61000 << 2 << 0 << c30 + "PPP" + c30 + "PC";
    QTest::newRow("three checks fail") << 31000 << 3 << 1 << c30 + "PPP";
}

void tst_ImageTransfer::liveness()
{
    QFETCH(int, size);
    QFETCH(int, pingsToFail);
    QFETCH(QString, sequence);
    script->answerImageFrames = false;
    script->pingsToFail = pingsToFail;
    link->productNameRaw = "2381";
    const QByteArray image = randomImage(size);
    QTEST(link->wvp_send_upgrade_image(bytes(image), uint32_t(size)), "result");
    QVERIFY(device->waitForFrames(sequence.size(), 3000));
    // No frame follows the expected sequence; for example, no chunk comes after the third failed
    // ping.
    QVERIFY(!device->waitForFrames(sequence.size() + 1, 100));
    QCOMPARE(wireSequence(), sequence);
}

void tst_ImageTransfer::upgradeWaitSetting_data()
{
    // The value of SerialPortInfo/upgradeWait in the config file. Only a positive number is used;
    // an absent, zero, negative or non-numeric value gives 400 ms.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("pause");
    QTest::newRow("absent") << QVariant() << 400;
    QTest::newRow("zero") << QVariant("0") << 400;
    QTest::newRow("not a number") << QVariant("fast") << 400;
    QTest::newRow("negative") << QVariant("-20") << 400;
    QTest::newRow("25 ms") << QVariant("25") << 25;
    QTest::newRow("2000 ms") << QVariant("2000") << 2000;
}

void tst_ImageTransfer::upgradeWaitSetting()
{
    QFETCH(QVariant, value);
    // An invalid QVariant is the absent row, so nothing is written.
    if (value.isValid()) {
        // The settings object is destroyed at the end of this block, which writes the value to the
        // file before wvpUpgradeWaitMs reads it.
        QSettings settings(appDir->configFile(), QSettings::IniFormat);
        settings.setValue("SerialPortInfo/upgradeWait", value);
    }
    QTEST(qwvp::wvpUpgradeWaitMs(), "pause");
}

void tst_ImageTransfer::pauseFromSettingIsKept()
{
    {
        // Scoped so that its destruction writes the value to the file before the transfer reads
        // it.
        QSettings settings(appDir->configFile(), QSettings::IniFormat);
        settings.setValue("SerialPortInfo/upgradeWait", 150);
    }
    // -1 makes the link take the pause from the setting instead of the 0 set in init.
    link->setImageChunkPauseMs(-1);
    script->answerImageFrames = false;
    link->productNameRaw = "2381";
    const QByteArray image = randomImage(2500);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(link->wvp_send_upgrade_image(bytes(image), 2500), 0);
    // One pause after each of the three chunks.
    QVERIFY2(clock.elapsed() >= 3 * 150, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(device->waitForFrames(3, 3000));
}

void tst_ImageTransfer::imageCheck_data()
{
    // Each row holds a whole image, the offset where the CRC header starts, the offset where data
    // starts, and the expected check result.
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("headerOffset");
    QTest::addColumn<int>("dataStart");
    QTest::addColumn<int>("result");

    QRandomGenerator random(99);
    QByteArray data(1000, '\0');
    // Bytes run only from 1 to 255, so the data holds no zero byte. The check accepts trailing
    // zeros after the data as padding.
    for (char &c : data)
        c = char(random.bounded(1, 256));
    const auto *d = bytes(data);
    // The CRC forms as zlib gives them: the device's register form and the standard one.
    const uint32_t raw = uint32_t(crc32(0xFFFFFFFFuL, d, 1000)) ^ 0xFFFFFFFFu;
    const uint32_t ieee = uint32_t(crc32(0L, d, 1000));
    // Builds a header of size bytes filled with 0x11, with the CRC low byte first in its first
    // four bytes.
    auto header = [](uint32_t crc, int size) {
        QByteArray h(size, '\x11');
        for (int i = 0; i < 4; ++i)
            h[i] = char(crc >> (8 * i));
        return h;
    };
    // Eight bytes placed before the header in the 64-byte layout, so the CRC sits at offset 8 and
    // the data starts at 64.
    const QByteArray marker = QByteArray::fromHex("2143658778563412");
    const QByteArray pad(8, '\0');
    const int ok = qwvp::WVP_IMAGE_OK, shortImage = qwvp::WVP_IMAGE_TOO_SHORT, bad = qwvp::WVP_IMAGE_CRC_MISMATCH;

    QTest::newRow("16-byte header, device CRC") << header(raw, 16) + data << 0 << 16 << ok;
    QTest::newRow("16-byte header, standard CRC") << header(ieee, 16) + data << 0 << 16 << ok;
    QTest::newRow("32-byte header") << header(raw, 32) + data << 0 << 32 << ok;
    QTest::newRow("64-byte header after the marker") << marker + header(raw, 56) + data << 8 << 64 << ok;
    QTest::newRow("cipher padding after the data") << header(raw, 16) + data + pad << 0 << 16 << ok;
    // Flipping the lowest CRC bit is enough for a mismatch.
    QTest::newRow("wrong CRC") << header(raw ^ 1, 16) + data << 0 << 16 << bad;
    QTest::newRow("one data byte changed") << header(raw, 16) + data.left(999) + 'x' << 0 << 16 << bad;
    // A single 0x01 after the data is not zero padding, so the check fails.
    QTest::newRow("non-zero bytes after the data") << header(raw, 16) + data + "\1" << 0 << 16 << bad;
    // 12 bytes cannot hold a 16-byte header.
    QTest::newRow("shorter than its header") << header(raw, 16).left(12) << 0 << 16 << shortImage;
    // Exactly dataStart bytes leave no data, which also counts as too short.
    QTest::newRow("header without data") << header(raw, 32) << 0 << 32 << shortImage;
    // 40 bytes end inside the 64-byte layout.
    QTest::newRow("64-byte layout, 40 bytes") << (marker + header(raw, 56)).left(40) << 8 << 64 << shortImage;
}

void tst_ImageTransfer::imageCheck()
{
    QFETCH(QByteArray, image);
    QFETCH(int, headerOffset);
    QFETCH(int, dataStart);
    // Copied to a buffer of exactly its size, so a read past the end shows under the sanitizer.
    QScopedArrayPointer<uint8_t> exact(new uint8_t[size_t(image.size())]);
    std::memcpy(exact.data(), image.constData(), size_t(image.size()));
    QTEST(qwvp::wvpCheckImage(exact.data(), uint32_t(image.size()), uint32_t(headerOffset), uint32_t(dataStart)),
          "result");
    // A null pointer is reported as too short, even with a size of 100.
    QCOMPARE(qwvp::wvpCheckImage(nullptr, 100, 0, 16), int(qwvp::WVP_IMAGE_TOO_SHORT));
}

QTEST_GUILESS_MAIN(tst_ImageTransfer)
#include "tst_image_transfer.moc"
