/*
 * Tests the firmware upgrade of wvpThread over a serial link and over NFC, against a simulated
 * device and a simulated reader. Each test builds a plain image with plainImage in one of three
 * header layouts and enciphers it with firmware(). It then runs upgradeDevice on the worker
 * through WorkerFixture. Results are read from three places: the upgradeProgress values, the
 * frames the device logged (turned into words by wireOf), and worker fields read back through
 * fixture.run. answerImageFrames installs the device's replies, and a shared ImageScript decides
 * whether the begin, header and end frames are accepted.
 */
#include <QtTest>

#include "AccessType.h"
#include "FileCipher.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <memory>
#include <mutex>
#include <zlib.h>

// The firmware upgrade over the serial link and over NFC, against the simulated device and
// the simulated reader: header layouts, progress and result codes, the port released while
// the device restarts, and requests that arrive in the upgrade's pauses.
class tst_FirmwareUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void serialUpgrade();
    void serialLayouts_data();
    void serialLayouts();
    void serialFailures_data();
    void serialFailures();
    void refusedBeforeAnyFrame_data();
    void refusedBeforeAnyFrame();
    void nfcUpgrade_data();
    void nfcUpgrade();
    void requestDuringWaitDoesNotDisturb();

private:
    // Writes plain to a "plain-" prefixed file in the app dir, enciphers it with FileCipher into
    // name, and returns the enciphered path. It returns an empty string if writing or enciphering
    // fails, so callers check isEmpty before using the path.
    QString firmware(const QByteArray &plain, const QString &name = QStringLiteral("fw.bin"));
    QScopedPointer<TempAppDir> appDir;
};

namespace {

// init stores this under Upgrade/cipherKey in config.ini. The "otherkey" case swaps that entry
// around a firmware() call to produce an image the worker cannot decipher.
const char TEST_KEY[] = "RendivoTestKey16";
// A four-character ASCII text, not hex, so it fills four header bytes; SW below does the same.
const QByteArray HW("0300");
const QByteArray SW("0102");
// Eight bytes that open only the Header64 layout, before the CRC field.
const QByteArray MARKER = QByteArray::fromHex("2143658778563412");
// This is 25 chunks of 128 bytes on the serial link. That is why the expected wire lists have 25
// "C" words.
const int DATA_SIZE = 3200;

// Little-endian byte order, low byte first: 0x01020304 becomes 04 03 02 01.
QByteArray le32(uint32_t v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(uint8_t(v >> (8 * i)));
    return out;
}

// Values run from 1 to 251 and are never zero. For example, i = 0 with seed 3 gives 3 % 251 + 1 =
// 4.
QByteArray pattern(int size, int seed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char(((i * 7) + seed) % 251 + 1);
    return out;
}

// Thirty-two bytes that only the Header64 layout carries, between SW and four zero bytes.
const QByteArray PN = pattern(32, 40);

QByteArray imageData() { return pattern(DATA_SIZE, 3); }

// The zlib CRC-32 covers the data alone, never the header. It is written little-endian as the
// first field after any marker.
QByteArray crcField(const QByteArray &data)
{
    return le32(uint32_t(crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))));
}

// The three file layouts, from the header table.
enum Layout { Header16, Header32, Header64 };

// Header sizes are 16 (4 CRC + 4 id + 4 HW + 4 SW), 32 (the same 20 with an 8-byte id, plus 12
// zeros) and 64 (8 marker + 52 + 4 zeros). The data follows right after.
QByteArray plainImage(Layout layout, const QByteArray &id, const QByteArray &data)
{
    // Pads with zero bytes or cuts to exactly eight: "ZV610" becomes "ZV610" plus three zeros.
    // Header16 instead takes id.left(4), so "KQ7301" gives "KQ73".
    const QByteArray id8 = id.leftJustified(8, '\0', true);
    switch (layout) {
    case Header16:
        return crcField(data) + id.left(4) + HW + SW + data;
    case Header32:
        return crcField(data) + id8 + HW + SW + QByteArray(12, '\0') + data;
    case Header64:
        return MARKER + crcField(data) + id8 + HW + SW + PN + QByteArray(4, '\0') + data;
    }
    return QByteArray();
}

// What the device answers to image frames: begin, header and end marker by status or silence.
struct ImageScript
{
    // Guards the three fields below, which the handler reads under this lock on each image frame.
    std::mutex mutex;
    // Status byte returned for the begin frame; 0 accepts it and the failure rows use 1 to refuse.
    // headerStatus works the same for the first payload after begin.
    int beginStatus = 0;
    int headerStatus = 0;
    // When set, the end frame gets an empty reply. The "end marker unanswered" row expects this to
    // end in -3.
    bool endSilent = false;
};

// Image frames of type 0x03 carrying exactly this payload, or END, are told apart from header and
// chunks by whole-payload comparison.
const QByteArray BEGIN("corvanet image begin@");
const QByteArray END("corvanet image end@");

void answerImageFrames(SimDevice &device, std::shared_ptr<ImageScript> script)
{
    // headerSeen lives in a shared_ptr so every copy of the handler shares one flag. It is reset
    // at each begin, so the first other payload after a begin counts as the header.
    device.setHandler([script, headerSeen = std::make_shared<bool>(false)](
                          uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        // For any other frame type, this handler returns std::nullopt and gives no reply of its
        // own.
        if (type != 0x03)
            return std::nullopt;
        std::lock_guard<std::mutex> lock(script->mutex);
        int status = 0;
        if (payload == BEGIN) {
            *headerSeen = false;
            status = script->beginStatus;
        } else if (payload == END) {
            // An empty reply, not a status frame: the worker hears nothing for the end marker.
            if (script->endSilent)
                return QByteArray();
            status = 0;
        } else if (!*headerSeen) {
            *headerSeen = true;
            status = script->headerStatus;
        } else {
            return QByteArray(); // chunks are not answered
        }
        // Reply of type 0x83 with one status byte. The chunks get none, so only begin, header and
        // end are acknowledged.
        return SimDevice::frame(0x83, QByteArray(1, char(status)));
    });
}

// Drops the first four bytes and the last byte of the logged hex frame. This keeps the payload
// that the handler compared against BEGIN and END.
QByteArray payloadOf(const QString &hexFrame)
{
    return QByteArray::fromHex(hexFrame.toLatin1()).mid(4).chopped(1);
}

// One word per thing on the line: B begin, H header, C chunk, E end, P ping, L login,
// S set, R reset, and the port's close and open.
QStringList wireOf(const SimDevice &device, QByteArray *header = nullptr, QByteArray *chunks = nullptr)
{
    QStringList words;
    // Mirrors the handler's headerSeen: the first payload after each "B" is taken as the header
    // and the rest as chunks.
    bool headerTaken = false;
    for (const QString &f : device.frames()) {
        if (f == QLatin1String("close") || f == QLatin1String("open")) {
            words << f;
            continue;
        }
        const QByteArray payload = payloadOf(f);
        // Hex characters 2 and 3 are the frame's second byte, the type that the handler also
        // tests.
        const QString type = f.mid(2, 2);
        if (type == QLatin1String("03")) {
            if (payload == BEGIN) {
                words << "B";
                headerTaken = false;
            } else if (payload == END) {
                words << "E";
            } else if (!headerTaken) {
                headerTaken = true;
                words << "H";
                if (header)
                    *header = payload;
            } else {
                words << "C";
                if (chunks)
                    *chunks += payload;
            }
        } else {
            // Any type outside the five listed shows as "?", so an unexpected frame makes the
            // comparisons fail.
            words << (type == "06" ? "P" : type == "01" ? "L" : type == "05" ? "S" : type == "07" ? "R" : "?");
        }
    }
    return words;
}

// Returns the first argument of each upgradeProgress emission, in emission order.
QList<int> progressOf(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}

QStringList repeated(const QString &word, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << word;
    return out;
}

// 3200 bytes in 128-byte chunks: each chunk is 4 % of the data.
QList<int> serialPercents()
{
    // Gives 24 values, 4 to 96, one for each chunk but the last. The expected lists follow them
    // with 99.
    QList<int> values;
    for (int p = 4; p <= 96; p += 4)
        values << p;
    return values;
}

QVariantList upgradeRequest(const QString &imageName, const QString &password = QString())
{
    QVariantMap map;
    map.insert(QStringLiteral("imageName"), imageName);
    // Only a null password is left out. An empty but non-null string still adds the key.
    if (!password.isNull())
        map.insert(QStringLiteral("password"), password);
    return QVariantList{map};
}

// Connects the worker to the device, which must return 0, and fills the session fields that pick
// the header layout. Then it clears the device log, so wireOf sees only frames sent after this
// call.
void prepareSerial(WorkerFixture &fixture, SimDevice &device, const QString &product, const QString &hw)
{
    QCOMPARE(fixture.connectSerial(device.portPath()), 0);
    fixture.shortenWaits();
    wvpThread *w = fixture.worker();
    fixture.run([&] {
        w->productName = product;
        w->hwVersionText = hw;
        w->session->productNameRaw = product;
        w->session->hardwareVersion = hw;
        w->session->softwareVersion = QStringLiteral("01.02");
        // A zero pause between chunks keeps the 25-chunk upgrade fast.
        w->session->setImageChunkPauseMs(0);
    });
    // Has the device record port close and open as the "close" and "open" words that wireOf keeps.
    device.watchLine();
    device.clearLog();
}

} // namespace

void tst_FirmwareUpgrade::init()
{
    appDir.reset(new TempAppDir);
    // Each test starts with a fresh app dir whose config.ini holds the key. The "nokey" and
    // "otherkey" cases change it afterwards.
    QSettings settings(appDir->configFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Upgrade/cipherKey"), QString::fromLatin1(TEST_KEY));
}

void tst_FirmwareUpgrade::cleanup()
{
    appDir.reset();
}

QString tst_FirmwareUpgrade::firmware(const QByteArray &plain, const QString &name)
{
    const QString plainPath = appDir->path() + QStringLiteral("/plain-") + name;
    const QString path = appDir->path() + QLatin1Char('/') + name;
    QFile file(plainPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(plain) != plain.size())
        return QString();
    file.close();
    FileCipher cipher;
    return cipher.cryptFile(1, plainPath, path) == FileCipher::Ok ? path : QString();
}

void tst_FirmwareUpgrade::serialUpgrade()
{
    SimDevice device;
    auto script = std::make_shared<ImageScript>();
    answerImageFrames(device, script);
    WorkerFixture fixture;
    prepareSerial(fixture, device, QStringLiteral("KQ7301"), QStringLiteral("3.0"));
    wvpThread *w = fixture.worker();
    const QString path = firmware(plainImage(Header16, "KQ73", imageData()));
    QVERIFY(!path.isEmpty());

    // The spy is created before upgradeDevice runs, so it records the opening 0 as well.
    QSignalSpy progress(w, &wvpThread::upgradeProgress);
    fixture.run([&] { w->upgradeDevice(upgradeRequest(path)); });

    // The expected sequence is 0, 2 and 3, then the 24 chunk percents, then 99, then the result
    // -2. serialLayouts checks -2 as UPGRADE_RESULT_ACCEPTED.
    QCOMPARE(progressOf(progress), QList<int>() << 0 << 2 << 3 << serialPercents() << 99 << -2);
    QByteArray header, chunks;
    // The port closes and reopens between begin and header, so the device's restart happens with
    // the line released.
    QCOMPARE(wireOf(device, &header, &chunks),
             QStringList({"B", "close", "open", "H"}) + repeated("C", 25) + QStringList{"E"});
    // The Header16 header is 16 bytes: CRC, the first four id characters, HW and SW.
    QCOMPARE(header, crcField(imageData()) + QByteArray("KQ73") + HW + SW);
    QCOMPARE(chunks, imageData());
    // After the upgrade, autoReopen must be set again, and imageSize must count only the data and
    // not the header.
    bool reopen = false;
    uint32_t size = 0;
    fixture.run([&] {
        reopen = w->session->autoReopen;
        size = w->imageSize;
    });
    QVERIFY(reopen);
    QCOMPARE(size, uint32_t(DATA_SIZE));
}

void tst_FirmwareUpgrade::serialLayouts_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("hw");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("header");
    const QByteArray crc = crcField(imageData());
    // An explicit length of 8 keeps the three trailing zero bytes that the padded id has in the
    // header.
    const QByteArray zv8("ZV610\0\0\0", 8);
    const QByteArray z98("KQ23Z9\0\0", 8);
    QTest::newRow("listed, marker: 52-byte header with pn, data from 64")
        << "ZV610" << "1.0" << int(Header64) << crc + zv8 + HW + SW + PN;
    QTest::newRow("listed, no marker: 20-byte header, data from 32")
        << "ZV610" << "1.0" << int(Header32) << crc + zv8 + HW + SW;
    // The rows differ only in hardware text: "2.1" expects the 20-byte header and "2.09" the
    // 16-byte one.
    QTest::newRow("23Z9 at hardware 2.1 is listed") << "KQ23Z9" << "2.1" << int(Header32) << crc + z98 + HW + SW;
    QTest::newRow("23Z9 at hardware 2.09 is not")
        << "KQ23Z9" << "2.09" << int(Header16) << crc + QByteArray("KQ23") + HW + SW;
    QTest::newRow("other model: 16-byte header") << "KQ7301" << "3.0" << int(Header16)
                                                  << crc + QByteArray("KQ73") + HW + SW;
}

void tst_FirmwareUpgrade::serialLayouts()
{
    QFETCH(QString, product);
    QFETCH(QString, hw);
    QFETCH(int, layout);
    QFETCH(QByteArray, header);
    SimDevice device;
    answerImageFrames(device, std::make_shared<ImageScript>());
    WorkerFixture fixture;
    prepareSerial(fixture, device, product, hw);
    wvpThread *w = fixture.worker();
    // The product name is also the image id. Header16 images carry only its first four characters.
    const QString path = firmware(plainImage(Layout(layout), product.toLatin1(), imageData()));
    QVERIFY(!path.isEmpty());

    QSignalSpy progress(w, &wvpThread::upgradeProgress);
    fixture.run([&] { w->upgradeDevice(upgradeRequest(path)); });
    QCOMPARE(progress.last().at(0).toInt(), int(UPGRADE_RESULT_ACCEPTED));
    QByteArray sentHeader, chunks;
    wireOf(device, &sentHeader, &chunks);
    QCOMPARE(sentHeader.toHex(), header.toHex());
    QCOMPARE(chunks, imageData());
    uint32_t size = 0;
    fixture.run([&] { size = w->imageSize; });
    QCOMPARE(size, uint32_t(DATA_SIZE)); // the file size less the data start
}

void tst_FirmwareUpgrade::serialFailures_data()
{
    QTest::addColumn<int>("beginStatus");
    QTest::addColumn<int>("headerStatus");
    QTest::addColumn<bool>("endSilent");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QStringList>("wire");
    const QStringList upToHeader{"B", "close", "open", "H"};
    // The refused begin ends in -1 with no close or open on the line. The port stays open, and the
    // checks below confirm this.
    QTest::newRow("begin refused, port kept") << 1 << 0 << false << QList<int>{0, -1} << QStringList{"B"};
    // The header is refused after the port's close and open, so the result is -3 and no chunk is
    // sent.
    QTest::newRow("header refused") << 0 << 1 << false << QList<int>{0, 2, -3} << upToHeader;
    QTest::newRow("end marker unanswered") << 0 << 0 << true
                                           << (QList<int>() << 0 << 2 << 3 << serialPercents() << 99 << -3)
                                           << upToHeader + repeated("C", 25) + QStringList{"E"};
}

void tst_FirmwareUpgrade::serialFailures()
{
    QFETCH(int, beginStatus);
    QFETCH(int, headerStatus);
    QFETCH(bool, endSilent);
    QFETCH(QList<int>, progress);
    QFETCH(QStringList, wire);
    SimDevice device;
    auto script = std::make_shared<ImageScript>();
    script->beginStatus = beginStatus;
    script->headerStatus = headerStatus;
    script->endSilent = endSilent;
    answerImageFrames(device, script);
    WorkerFixture fixture;
    prepareSerial(fixture, device, QStringLiteral("KQ7301"), QStringLiteral("3.0"));
    wvpThread *w = fixture.worker();
    const QString path = firmware(plainImage(Header16, "KQ73", imageData()));

    QSignalSpy spy(w, &wvpThread::upgradeProgress);
    fixture.run([&] { w->upgradeDevice(upgradeRequest(path)); });
    QCOMPARE(progressOf(spy), progress);
    QCOMPARE(wireOf(device), wire);
    bool open = false, reopen = false;
    fixture.run([&] {
        open = w->session->port()->isOpen();
        reopen = w->session->autoReopen;
    });
    // Every failure row still leaves the port open and autoReopen set.
    QVERIFY(open);
    QVERIFY(reopen);
}

void tst_FirmwareUpgrade::refusedBeforeAnyFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty imageName") << "empty";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("no cipher key in config.ini") << "nokey";
    QTest::newRow("enciphered with another key") << "otherkey";
    QTest::newRow("shorter than its header") << "short";
    QTest::newRow("data damaged after the CRC") << "damaged";
}

void tst_FirmwareUpgrade::refusedBeforeAnyFrame()
{
    QFETCH(QString, kind);
    SimDevice device;
    answerImageFrames(device, std::make_shared<ImageScript>());
    WorkerFixture fixture;
    // Per the layout rows, ZV610 at hardware 1.0 takes the 32-byte header, which matches the good
    // image built below.
    prepareSerial(fixture, device, QStringLiteral("ZV610"), QStringLiteral("1.0"));
    wvpThread *w = fixture.worker();

    const QByteArray good = plainImage(Header32, "ZV610", imageData());
    QString path;
    if (kind == "missing") {
        // The path is set but no file exists. For "empty", path stays a null QString.
        path = appDir->path() + "/no-such-image.bin";
    } else if (kind == "nokey") {
        path = firmware(good);
        QSettings(appDir->configFile(), QSettings::IniFormat).remove(QStringLiteral("Upgrade/cipherKey"));
    } else if (kind == "otherkey") {
        QSettings(appDir->configFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("Upgrade/cipherKey"), QStringLiteral("AnotherKey-16chr"));
        path = firmware(good);
        QSettings(appDir->configFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("Upgrade/cipherKey"), QString::fromLatin1(TEST_KEY));
    } else if (kind == "short") {
        // Keeps only 16 of the 32 header bytes, with no data at all.
        path = firmware(good.left(16));
    } else if (kind == "damaged") {
        QByteArray damaged = good;
        // Byte 100 lies in the data, which starts at byte 32. Flipping one bit makes the stored
        // CRC no longer match.
        damaged[100] = char(damaged[100] ^ 0x40);
        path = firmware(damaged);
    }
    // The "empty" and "missing" cases need no enciphered file, so firmware() is not called for
    // them.
    if (kind != "empty" && kind != "missing")
        QVERIFY(!path.isEmpty());

    QSignalSpy spy(w, &wvpThread::upgradeProgress);
    fixture.run([&] { w->upgradeDevice(upgradeRequest(path)); });
    QCOMPARE(progressOf(spy), QList<int>{int(UPGRADE_RESULT_IMAGE_REJECTED)});
    // After draining, the device must have logged nothing: every refusal happens before any frame
    // or port change.
    device.drain();
    QCOMPARE(device.frames(), QStringList());
}

enum NfcCase { NfcAccepted, PasswordStepFails, PasswordStepRefused, UpgradePasswordRefused, UpgradeFails,
               LengthNotEchoed, NoTag };

void tst_FirmwareUpgrade::nfcUpgrade_data()
{
    QTest::addColumn<int>("nfcCase");
    QTest::addColumn<QList<int>>("head");   // progress before the percent values
    QTest::addColumn<QList<int>>("tail");   // after them; empty with head: no percent values
    QTest::addColumn<int>("errorCount");    // commandError(count, CMD_ERROR_NFC_RESULT), -1 none
    QTest::addColumn<QStringList>("requests");
    // The header request is 56 bytes: the 52 header bytes after the marker plus the 4 zero bytes.
    // The data request is the 3200 data bytes.
    const QString header = "request w4 56", data = QString("request w4 %1").arg(DATA_SIZE);
    QTest::newRow("accepted") << int(NfcAccepted) << QList<int>{0, 1} << QList<int>{99, -2} << -1
                              << QStringList{"request w8 12", header, data};
    QTest::newRow("password step fails, upgrade goes on")
        << int(PasswordStepFails) << QList<int>{0, -8, 1} << QList<int>{99, -2} << -1
        << QStringList{"request w8 12", header, data};
    // A refused password step gives -8 and one commandError, and stops before the header request.
    QTest::newRow("password step refused: nothing sent")
        << int(PasswordStepRefused) << QList<int>{0, -8} << QList<int>() << 3 << QStringList{"request w8 12"};
    QTest::newRow("upgrade refuses the password") << int(UpgradePasswordRefused) << QList<int>{0, 1}
                                                  << QList<int>() << 3 << QStringList{"request w8 12", header};
    QTest::newRow("upgrade command fails") << int(UpgradeFails) << QList<int>{0, 1, -3} << QList<int>() << -1
                                           << QStringList{"request w8 12", header};
    // A result the command table does not name still ends the upgrade with a failure.
    QTest::newRow("length not echoed") << int(LengthNotEchoed) << QList<int>{0, -8, 1, -3} << QList<int>() << -1
                                       << QStringList{"request w8 12", header};
    // Without a tag there are no requests and only the opening 0; the stage check below covers the
    // failure.
    QTest::newRow("no tag") << int(NoTag) << QList<int>{0} << QList<int>() << -1 << QStringList();
}

void tst_FirmwareUpgrade::nfcUpgrade()
{
    QFETCH(int, nfcCase);
    QFETCH(QList<int>, head);
    QFETCH(QList<int>, tail);
    QFETCH(int, errorCount);
    QFETCH(QStringList, requests);

    SimNfcReader reader;
    // Each case changes the simulated reader once. NfcAccepted leaves it at its defaults.
    switch (NfcCase(nfcCase)) {
    case PasswordStepFails:
        reader.setHeaderStatus(8, 1);
        break;
    case PasswordStepRefused:
        reader.setHeaderStatus(8, 3);
        break;
    case UpgradePasswordRefused:
        reader.setPassword("654321");
        break;
    case UpgradeFails:
        reader.setHeaderStatus(4, 1);
        break;
    case LengthNotEchoed:
        reader.setEchoOffset(1);
        break;
    case NoTag:
        reader.setTagPresent(false);
        break;
    case NfcAccepted:
        break;
    }
    WorkerFixture fixture;
    fixture.connectNfc(reader.portPath());
    wvpThread *w = fixture.worker();
    fixture.run([&] {
        w->productName = QStringLiteral("JH830");
        w->hwVersionText = QStringLiteral("1.0");
        w->session->productNameRaw = QStringLiteral("JH830");
    });
    const QByteArray plain = plainImage(Header64, "JH830", imageData());
    const QString path = firmware(plain);
    QVERIFY(!path.isEmpty());
    reader.clearLog();

    QSignalSpy progress(w, &wvpThread::upgradeProgress);
    QSignalSpy errors(w, &wvpThread::commandError);
    QSignalSpy stages(w, &wvpThread::retConnect);
    // The password "123456" is sent doubled in the first message, as the accepted case checks.
    fixture.run([&] { w->upgradeDevice(upgradeRequest(path, QStringLiteral("123456"))); });

    const QList<int> values = progressOf(progress);
    QCOMPARE(values.mid(0, head.size()), head);
    if (!tail.isEmpty()) {
        QCOMPARE(values.mid(values.size() - tail.size()), tail);
        // The percent values sit between head and tail. Their exact number is not fixed here, so
        // they are checked only for range and order.
        const QList<int> percents = values.mid(head.size(), values.size() - head.size() - tail.size());
        QVERIFY(!percents.isEmpty());
        for (int i = 0; i < percents.size(); ++i) {
            QVERIFY2(percents.at(i) >= 4 && percents.at(i) <= 98, qPrintable(QString::number(percents.at(i))));
            // Each value must be strictly greater than the previous one.
            QVERIFY(i == 0 || percents.at(i) > percents.at(i - 1));
        }
    } else {
        QCOMPARE(values, head);
    }
    if (errorCount < 0) {
        QCOMPARE(errors.count(), 0);
    } else {
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), errorCount);
        QCOMPARE(errors.at(0).at(1).toInt(), int(CMD_ERROR_NFC_RESULT));
        QCOMPARE(errors.at(0).at(2).toString(), QString());
    }

    QStringList seen;
    for (const QString &e : reader.events())
        if (e.startsWith("request"))
            seen << e;
    QCOMPARE(seen, requests);
    const QList<SimNfcReader::Message> messages = reader.messages();
    if (nfcCase == NfcAccepted) {
        // The three messages match the three requests: 12 password bytes, 56 header bytes and 3200
        // data bytes.
        QCOMPARE(messages.at(0).data, QByteArray("123456123456"));
        QCOMPARE(messages.at(1).data, plain.mid(8, 56)); // the header after the marker
        QCOMPARE(messages.at(2).data, imageData());
    }
    if (nfcCase == NoTag) {
        // The second retConnect emission reports CONNECT_STAGE_NFC_TAG with 1.
        QCOMPARE(stages.count(), 2);
        QCOMPARE(stages.at(1).at(0).toInt(), int(CONNECT_STAGE_NFC_TAG));
        QCOMPARE(stages.at(1).at(1).toInt(), 1);
    } else {
        QCOMPARE(reader.events().last(), QStringLiteral("reader 52")); // the tag is released
    }
    uint32_t size = 0;
    bool reopen = false;
    fixture.run([&] {
        size = w->imageSize;
        reopen = w->session->autoReopen;
    });
    // On NFC, imageSize counts the whole plain file, here 64 + 3200 = 3264, unlike the data-only
    // size on serial.
    QCOMPARE(size, uint32_t(plain.size())); // the whole file on the NFC link
    QVERIFY(reopen);
}

// A new connection, a second upgrade and a window request sent while the first upgrade
// waits for the device's restart wait for it to end, then run in their order.
void tst_FirmwareUpgrade::requestDuringWaitDoesNotDisturb()
{
    // The second device is the one the queued connectToDevice switches to; its password matches
    // the one in the SerialInfo.
    SimDevice first, second;
    answerImageFrames(first, std::make_shared<ImageScript>());
    answerImageFrames(second, std::make_shared<ImageScript>());
    second.setPassword("654321");
    WorkerFixture fixture;
    prepareSerial(fixture, first, QStringLiteral("KQ7301"), QStringLiteral("3.0"));
    wvpThread *w = fixture.worker();
    // Scales the worker's waits down, so the restart pause is short but still long enough to queue
    // requests into.
    fixture.run([&] { w->setWaitScale(0.05); });
    const QString path = firmware(plainImage(Header16, "KQ73", imageData()));

    QStringList events;
    std::mutex eventsMutex;
    QObject context;
    // Direct connections run these lambdas on the emitting thread, so every access to events goes
    // through eventsMutex.
    connect(w, &wvpThread::upgradeProgress, &context, [&](int p) {
        if (p < 0) {
            std::lock_guard<std::mutex> lock(eventsMutex);
            events << QString("result %1").arg(p);
        }
    }, Qt::DirectConnection);
    connect(w, &wvpThread::retConnect, &context, [&](int ret, int ok) {
        std::lock_guard<std::mutex> lock(eventsMutex);
        events << QString("stage %1 %2").arg(ret).arg(ok);
    }, Qt::DirectConnection);

    // Queued, so the test thread can watch the device while the worker runs the upgrade.
    QMetaObject::invokeMethod(w, [w, path] { w->upgradeDevice(upgradeRequest(path)); }, Qt::QueuedConnection);
    // The first "close" marks the pause in which the next three requests are queued.
    QTRY_VERIFY_WITH_TIMEOUT(first.frames().contains("close"), 5000);
    // The worker now sits in the pause with its port closed.
    SerialInfo info;
    info.portName = second.portPath();
    info.password = QStringLiteral("654321");
    // The three requests are queued in this order, and the expected events and wire lists show
    // them handled in the same order once the first upgrade ends.
    QVERIFY(QMetaObject::invokeMethod(w, "connectToDevice", Qt::QueuedConnection, Q_ARG(SerialInfo, info)));
    QMetaObject::invokeMethod(w, [w, path] { w->upgradeDevice(upgradeRequest(path)); }, Qt::QueuedConnection);
    QVERIFY(QMetaObject::invokeMethod(w, "getInfo", Qt::QueuedConnection, Q_ARG(int, ACCESS_LOGIN),
                                      Q_ARG(QVariantList, QVariantList())));
    // deviceBusy must report true during the pause.
    bool busyInPause = false;
    fixture.run([&] { busyInPause = w->deviceBusy(); });
    QVERIFY(busyInPause);

    auto finished = [&] {
        std::lock_guard<std::mutex> lock(eventsMutex);
        // Done once two accepted results are seen and the last event is "stage 1 0", which comes
        // after the final login request.
        return events.count("result -2") == 2 && events.last() == "stage 1 0";
    };
    QTRY_VERIFY_WITH_TIMEOUT(finished(), 20000);
    fixture.run([] {});
    {
        std::lock_guard<std::mutex> lock(eventsMutex);
        // The first upgrade's result comes first, then the connection's stages, then the second
        // upgrade's result, then the login request's stage.
        QCOMPARE(events, QStringList({"result -2", "stage 0 0", "stage 1 0", "result -2", "stage 1 0"}));
    }
    // The first device lost its line only when the new connection took the port.
    QCOMPARE(wireOf(first),
             QStringList({"B", "close", "open", "H"}) + repeated("C", 25) + QStringList({"E", "close"}));
    // The login request's re-login and its own login went to the new device, last.
    QCOMPARE(wireOf(second), QStringList({"L", "B", "H"}) + repeated("C", 25) + QStringList({"E", "L", "L"}));
    // The worker keeps the password from the connection it switched to.
    QString password;
    fixture.run([&] { password = w->password; });
    QCOMPARE(password, QStringLiteral("654321"));
}

QTEST_GUILESS_MAIN(tst_FirmwareUpgrade)
#include "tst_firmware_upgrade.moc"
