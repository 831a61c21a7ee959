/*
 * Drives the worker's request entry for clock sync, firmware upgrade, factory reset, GPIO counter
 * and NFC image write against a simulated device or NFC reader. Each test checks the frames the
 * device receives and the events, signals and replies the worker gives back. Each row starts a
 * fresh worker in init and stops it in cleanup. A test sets the device's answers or queued
 * behaviours before connecting, then sends one request through the fixture. Captured frames are
 * hex strings: wordsOf reduces each to a short word, and payloadOf, u16At and u32At pick out
 * fields so the values sent can be checked.
 */
#include <QtTest>

#include "AccessType.h"
#include "AppDirectory.h"
#include "FileCipher.h"
#include "GET_GENGERAL_INFO.h"
#include "LeBytes.h"
#include "NfcImageFixture.h"
#include "RequestSignalLog.h"
#include "SimDeviceWorkerTest.h"
#include "SimNfcReader.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QSettings>
#include <QSignalSpy>
#include <zlib.h>

// The clock, upgrade, factory reset, GPIO counter and NFC image write requests, each through
// the worker's entry point (getInfo) against the simulated device or reader: what goes on the
// line and what the worker answers.
class tst_RequestActionEntries : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    // Every data row gets its own worker, so no session, clock or queued behaviour carries over
    // between rows.
    void init() { startWorker(); }
    void cleanup() { stopWorker(); }
    void syncTime_data();
    void syncTime();
    void upgrade_data();
    void upgrade();
    void factoryReset_data();
    void factoryReset();
    void gpioCounter_data();
    void gpioCounter();
    void gpioCounterFailureMarked_data();
    void gpioCounterFailureMarked();
    void nfcWriteImage_data();
    void nfcWriteImage();
};

namespace {

using B = SimDevice::Behaviour;

// The login frame the worker sends on connect, compared whole once "7e" is appended.
const QString LOGIN = QStringLiteral("7e010b00313233343536");

// One word per frame: L login, G<code> GET, S<code> SET, R factory reset, I image frame.
QStringList wordsOf(const QStringList &frames)
{
    // The type is the second hex byte and, for GET and SET, the code is the fifth; a frame whose
    // characters 2-3 are "05" and 8-9 are "0b" becomes "S0b". Unknown types are kept whole, so an
    // unexpected frame shows in full.
    QStringList words;
    for (const QString &f : frames) {
        const QString type = f.mid(2, 2);
        if (type == QLatin1String("01"))
            words << "L";
        else if (type == QLatin1String("04"))
            words << "G" + f.mid(8, 2);
        else if (type == QLatin1String("05"))
            words << "S" + f.mid(8, 2);
        else if (type == QLatin1String("07"))
            words << "R";
        else if (type == QLatin1String("03"))
            words << "I";
        else
            words << f;
    }
    return words;
}

QByteArray payloadOf(const QString &frame)
{
    // Decodes the hex and drops the first four bytes and the last byte; a 12-byte frame leaves 7
    // payload bytes.
    return QByteArray::fromHex(frame.toLatin1()).mid(4).chopped(1);
}

QByteArray le32(uint32_t v)
{
    return LeBytes().u32(v).data();
}

uint32_t u32At(const QByteArray &b, int at)
{
    // Little-endian: bytes 01 02 03 04 starting at at give 0x04030201. The caller must make sure
    // four bytes exist from at.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
           | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t u16At(const QByteArray &b, int at)
{
    // Little-endian: bytes 34 12 give 0x1234.
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// The payload of the image begin frame; the upgrade handler answers only a frame carrying exactly
// these bytes.
const QByteArray IMAGE_BEGIN("corvanet image begin@");

} // namespace

void tst_RequestActionEntries::syncTime_data()
{
    QTest::addColumn<QString>("name");      // the product name; the KQ controllers answer without "KQ"
    QTest::addColumn<QVariantList>("list");
    QTest::addColumn<QString>("clock");     // "seconds" (and zone), "fields" (date and time), "" none
    QTest::addColumn<QStringList>("events");
    // All rows that send a map send the same one, so the clock form depends only on the name the
    // device reports.
    const QVariantList map{QVariantMap{{"productName", "ignored"}}};
    const QVariantList empty;
    QTest::newRow("sensor family: seconds and zone") << "KQ23Y6" << map << "seconds" << QStringList{"waiting 0"};
    // The window's connect sends the empty list: the list is passed on as given.
    QTest::newRow("sensor family, empty list: no clock") << "KQ2381" << empty << "" << QStringList();
    QTest::newRow("ZV sensor: seconds and zone") << "ZV610" << map << "seconds" << QStringList{"waiting 0"};
    QTest::newRow("third character 4: no clock") << "KQ4481" << map << "" << QStringList();
    QTest::newRow("other models: date and time fields") << "KQ7301" << map << "fields" << QStringList();
}

void tst_RequestActionEntries::syncTime()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, list);
    QFETCH(QString, clock);
    QFETCH(QStringList, events);
    // GET 71 answers with the name, minus a leading "KQ" for those names; the worker's productName
    // is then checked against the full name.
    device->setGetAnswer(QByteArray::fromHex("71"), name.startsWith("KQ") ? name.mid(2).toLatin1() : name.toLatin1());
    device->setGetAnswer(QByteArray::fromHex("75"), "A01-E000-0001");
    connectWorker();
    QCOMPARE(fixture->request(ACCESS_SYNC_TIME, list), events);
    QString productName;
    wvpThread *w = fixture->worker();
    // Worker state is read through fixture->run, like every other access to the worker in these
    // tests.
    fixture->run([&] { productName = w->productName; });
    QCOMPARE(productName, name);

    const QStringList frames = device->frames();
    // Login, then the two GETs; SET 0b follows only when a clock is sent.
    QStringList expected{"L", "G71", "G75"};
    if (!clock.isEmpty())
        expected << "S0b";
    QCOMPARE(wordsOf(frames), expected);
    QCOMPARE(frames.first(), LOGIN + "7e");
    if (clock.isEmpty())
        return;
    const QByteArray set = payloadOf(frames.last());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (clock == QLatin1String("seconds")) {
        // Seconds form: seven bytes, with bytes 1-4 the Unix seconds within 2 of the test's clock
        // and bytes 5-6 a signed zone value equal to zoneTenths of the local UTC offset.
        QCOMPARE(set.size(), 7);
        QVERIFY(qAbs(qint64(u32At(set, 1)) - now) <= 2);
        QCOMPARE(int16_t(u16At(set, 5)), wvpThread::zoneTenths(QDateTime::currentDateTime().offsetFromUtc()));
    } else {
        // Fields form: nine bytes, with the year as 16 bits at byte 6 and the month at byte 5,
        // both compared with the current UTC date.
        QCOMPARE(set.size(), 9);
        const QDateTime utc = QDateTime::currentDateTimeUtc();
        QCOMPARE(int(u16At(set, 6)), utc.date().year());
        QCOMPARE(int(uint8_t(set.at(5))), utc.date().month());
    }
}

void tst_RequestActionEntries::upgrade_data()
{
    QTest::addColumn<QString>("image");     // "" none, "missing", "good"
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("no image name") << "" << QList<int>{UPGRADE_RESULT_IMAGE_REJECTED} << QStringList{"L"};
    QTest::newRow("missing file") << "missing" << QList<int>{UPGRADE_RESULT_IMAGE_REJECTED} << QStringList{"L"};
    // The image named is read and deciphered; its begin frame goes out, the device refuses it.
    QTest::newRow("image of the model, begin refused") << "good" << QList<int>{0, UPGRADE_RESULT_UNKNOWN_ERROR}
                                                        << QStringList{"L", "I"};
}

void tst_RequestActionEntries::upgrade()
{
    QFETCH(QString, image);
    QFETCH(QList<int>, progress);
    QFETCH(QStringList, words);
    // The worker reads the upgrade cipher key from the config file, so it is written before the
    // request.
    QSettings(AppDirectory::configFile(), QSettings::IniFormat)
        .setValue(QStringLiteral("Upgrade/cipherKey"), QStringLiteral("RendivoTestKey16"));
    QString path;
    if (image == QLatin1String("missing")) {
        path = AppDirectory::path() + "/no-such-image.bin";
    } else if (image == QLatin1String("good")) {
        // 3200 bytes of i * 7 mod 251 plus 1, so every byte lies from 1 to 251; at i = 36, 252 mod
        // 251 = 1, giving 2.
        QByteArray data(3200, '\0');
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 % 251 + 1);
        // The CRC covers the data bytes only, not the fields written before them.
        const uint32_t crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
        const QString plainPath = AppDirectory::path() + "/plain.bin";
        QFile plain(plainPath);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // The plain file is the CRC in little-endian, three text fields, then the data; it is
        // ciphered into fw.bin, and FileCipher must report Ok.
        plain.write(le32(crc) + "KQ73" + "0300" + "0102" + data);
        plain.close();
        path = AppDirectory::path() + "/fw.bin";
        FileCipher cipher;
        QCOMPARE(cipher.cryptFile(1, plainPath, path), int(FileCipher::Ok));
    }
    // Only the exact begin frame gets an answer: a type 0x83 frame with one byte, which the data
    // row counts as a refusal. Every other frame returns nullopt to the simulated device.
    device->setHandler([](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type == 0x03 && payload == IMAGE_BEGIN)
            return SimDevice::frame(0x83, QByteArray(1, '\1'));
        return std::nullopt;
    });
    connectWorker();
    wvpThread *w = fixture->worker();
    // The worker's product name and versions are set before the request, so the image's own fields
    // are checked against them.
    fixture->run([&] {
        w->productName = QStringLiteral("KQ7301");
        w->hwVersionText = QStringLiteral("3.0");
        w->session->productNameRaw = QStringLiteral("KQ7301");
        w->session->hardwareVersion = QStringLiteral("3.0");
        w->session->softwareVersion = QStringLiteral("01.02");
    });
    // Created before the request so every progress value is caught; only the first argument is
    // kept.
    QSignalSpy spy(w, &wvpThread::upgradeProgress);
    QVariantMap map{{"password", "123456"}};
    if (!path.isEmpty())
        map.insert("imageName", path);
    fixture->request(ACCESS_UPGRADE, {map});
    QList<int> seen;
    for (const QList<QVariant> &args : qAsConst(spy))
        seen << args.at(0).toInt();
    QCOMPARE(seen, progress);
    QCOMPARE(wordsOf(device->frames()), words);
    // The second frame, the one after login, must carry exactly the begin payload.
    if (words.contains("I"))
        QCOMPARE(payloadOf(device->frames().at(1)), IMAGE_BEGIN);
}

void tst_RequestActionEntries::factoryReset_data()
{
    QTest::addColumn<int>("resetAnswer");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("events");
    // The reset, the login after the restart with the request's password, the clock.
    QTest::newRow("reset done") << int(B::Answer) << QStringList{"L", "R", "L", "S0b"}
                                << QStringList{"waiting 1", "stage 1 0", "progress -6", "waiting 0"};
    QTest::newRow("reset unanswered") << int(B::Silent) << QStringList{"L", "R"}
                                      << QStringList{"progress -7", "waiting 0"};
}

void tst_RequestActionEntries::factoryReset()
{
    QFETCH(int, resetAnswer);
    QFETCH(QStringList, words);
    QFETCH(QStringList, events);
    connectAs(QStringLiteral("KQ7301"));
    // Two behaviours are queued for the frames after connecting: a default one for the re-login
    // and the row's kind for the reset. With Silent, no re-login or clock follows.
    device->pushBehaviour(B()); // re-login
    B reset;
    reset.kind = B::Kind(resetAnswer);
    device->pushBehaviour(reset);
    // Records only the event codes the worker emits while the request runs.
    RequestSignalLog log(fixture->worker(), RequestSignalLog::CodesOnly);
    // Called directly through fixture->run; the events are taken from the log rather than from
    // fixture->request.
    fixture->run([w = fixture->worker()] { w->getInfo(ACCESS_FACTORY_RESET, {QVariantMap{{"password", "123456"}}}); });
    QCOMPARE(log.take(), events);
    QCOMPARE(wordsOf(device->frames()), words);
    // After the restart, the re-login is byte for byte the first login frame.
    if (words.size() > 2)
        QCOMPARE(device->frames().at(2), LOGIN + "7e");
}

void tst_RequestActionEntries::gpioCounter_data()
{
    QTest::addColumn<int>("readType");
    QTest::addColumn<int>("counterNum");
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QStringList>("frames");   // after the re-login
    QTest::addColumn<QStringList>("counter");  // mode, state, count; empty: not filled
    // Mode, state and count as text, built from the GET 60 answer set in the test.
    const QStringList read{"1", "2", "70000"};
    QTest::newRow("refresh counter 1") << 5 << 1 << QVariant() << QStringList{"7e04070060017e"} << read;
    QTest::newRow("refresh counter 2") << 5 << 2 << QVariant() << QStringList{"7e04070060027e"} << read;
    QTest::newRow("start counter 2") << 6 << 2 << QVariant(2) << QStringList{"7e050b006002020000007e"}
                                     << QStringList();
    QTest::newRow("clear counter 1") << 7 << 1 << QVariant()
                                     << QStringList{"7e050b006001000000007e", "7e04070060017e"} << read;
    // 0x101 goes out as its low byte 1, the same frame as counter 1, yet the reply still echoes
    // 0x101.
    QTest::newRow("counter number's low byte") << 5 << 0x101 << QVariant() << QStringList{"7e04070060017e"} << read;
    // readType 4 sends nothing, but the worker still replies once with empty counter fields.
    QTest::newRow("no action") << 4 << 1 << QVariant() << QStringList() << QStringList();
}

void tst_RequestActionEntries::gpioCounter()
{
    QFETCH(int, readType);
    QFETCH(int, counterNum);
    QFETCH(QVariant, start);
    QFETCH(QStringList, frames);
    QFETCH(QStringList, counter);
    // Mode 1, state 2 and the count 70000.
    device->setGetAnswer(QByteArray::fromHex("60"), QByteArray::fromHex("0102") + le32(70000));
    connectWorker();
    QVariantMap map{{"readType", readType}, {"counterNum", counterNum}};
    if (start.isValid())
        map.insert("start", start);
    QSignalSpy replies(fixture->worker(), &wvpThread::getGengeralStatus);
    QCOMPARE(fixture->request(ACCESS_GPIO_COUNTER, {map}), QStringList());
    // mid(1) skips the first login, so only the counter frames are compared.
    QCOMPARE(device->frames().mid(1), frames);
    QCOMPARE(replies.count(), 1);
    const GET_GENGERAL_INFO r = replies.at(0).at(0).value<GET_GENGERAL_INFO>();
    // Each reply to this request carries marker 9999 and echoes readType and counterNum, whichever
    // action ran.
    QCOMPARE(r.replyMarker, 9999);
    QCOMPARE(r.readType, readType);
    QCOMPARE(r.counterNum, counterNum);
    const QStringList filled{r.gpioCounter1Enable, r.gpioCounterStart, r.gpioCounter};
    const QStringList none{QString(), QString(), QString()};
    // A row with no counter expects all three fields left as null strings.
    QCOMPARE(filled, counter.isEmpty() ? none : counter);
}

void tst_RequestActionEntries::gpioCounterFailureMarked_data()
{
    QTest::addColumn<int>("readType");
    QTest::addColumn<QList<int>>("answers");   // behaviour of each counter frame after the re-login
    QTest::addColumn<bool>("failed");
    const int ok = int(B::Answer), refused = int(B::Refuse), silent = int(B::Silent);
    QTest::newRow("refresh answered") << 5 << QList<int>{ok} << false;
    QTest::newRow("refresh unanswered") << 5 << QList<int>{silent} << true;
    QTest::newRow("refresh refused") << 5 << QList<int>{refused} << true;
    QTest::newRow("start answered") << 6 << QList<int>{ok} << false;
    QTest::newRow("start refused") << 6 << QList<int>{refused} << true;
    QTest::newRow("clear answered") << 7 << QList<int>{ok, ok} << false;
    QTest::newRow("clear refused, read answered") << 7 << QList<int>{refused, ok} << true;
    QTest::newRow("clear done, read unanswered") << 7 << QList<int>{ok, silent} << true;
    QTest::newRow("no action") << 4 << QList<int>() << false;
}

// A failed exchange is marked in the reply, so that the page can keep what it showed.
void tst_RequestActionEntries::gpioCounterFailureMarked()
{
    QFETCH(int, readType);
    QFETCH(QList<int>, answers);
    QFETCH(bool, failed);
    device->setGetAnswer(QByteArray::fromHex("60"), QByteArray::fromHex("0102") + le32(70000));
    connectWorker();
    // A shortened timeout so the rows with an unanswered frame end quickly.
    fixture->run([w = fixture->worker()] { w->session->readTimeout = 200; });
    device->pushBehaviour(B()); // re-login
    // One behaviour per counter frame, in order. Clear rows need two, for the clear and the read
    // after it, and a failure in either marks the reply.
    for (int kind : answers) {
        B b;
        b.kind = B::Kind(kind);
        device->pushBehaviour(b);
    }
    QVariantMap map{{"readType", readType}, {"counterNum", 1}, {"start", 2}};
    QSignalSpy replies(fixture->worker(), &wvpThread::getGengeralStatus);
    QCOMPARE(fixture->request(ACCESS_GPIO_COUNTER, {map}), QStringList());
    QCOMPARE(replies.count(), 1);
    const GET_GENGERAL_INFO r = replies.at(0).at(0).value<GET_GENGERAL_INFO>();
    QCOMPARE(r.replyMarker, 9999);
    QCOMPARE(r.counterFailed, failed);
}

void tst_RequestActionEntries::nfcWriteImage_data()
{
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<bool>("tag");
    QTest::addColumn<bool>("serialTypeChanged");
    QTest::addColumn<QVariant>("sentCmd");      // deviceCmd as the window sent it
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("command");           // command byte written, -1 no write
    const QStringList written{"stage 2 0", "stage 3 0", "waiting 0"};
    // The window's deviceCmd is not used: the byte written is 0, or 2 once serialTypeChanged is
    // set.
    QTest::newRow("command 0 whatever the window sent") << true << true << false << QVariant(2) << written << 0;
    QTest::newRow("after a Z9 serial-type change: 2") << true << true << true << QVariant(0) << written << 2;
    QTest::newRow("no deviceCmd sent, type changed") << true << true << true << QVariant() << written << 2;
    QTest::newRow("antenna away") << true << false << false << QVariant() << QStringList{"stage 2 0", "stage 3 1", "waiting 0"}
                                  << -1;
    QTest::newRow("serial link: nothing written") << false << true << false << QVariant() << QStringList{"stage 2 1", "waiting 0"}
                                                  << -1;
}

void tst_RequestActionEntries::nfcWriteImage()
{
    QFETCH(bool, nfc);
    QFETCH(bool, tag);
    QFETCH(bool, serialTypeChanged);
    QFETCH(QVariant, sentCmd);
    QFETCH(QStringList, events);
    QFETCH(int, command);
    QVariantMap map{{"password", "123456"}};
    if (sentCmd.isValid())
        map.insert("deviceCmd", sentCmd);
    wvpThread *w = fixture->worker();
    if (!nfc) {
        connectWorker();
        // No reader on a serial line: the check finds none and the request only hides the overlay.
        fixture->run([&] { w->session->setPn532WaitMs(50); });
        QCOMPARE(fixture->request(ACCESS_NFC_WRITE_IMAGE, {map}), events);
        return;
    }
    SimNfcReader reader;
    NfcImageFixture image;
    // The reader holds the image's first 128 bytes and the 1024 after them; the write must send
    // those 1024.
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    fixture->connectNfc(reader.portPath());
    // The status read must report "stage 4 0" before the write is tried.
    QVERIFY(fixture->request(ACCESS_READ_STATUS, {QVariantMap()}).contains("stage 4 0"));
    fixture->run([&] { w->serialTypeChanged = serialTypeChanged; });
    reader.setTagPresent(tag);
    // Cleared so that only messages from the write request are counted below.
    reader.clearLog();
    QCOMPARE(fixture->request(ACCESS_NFC_WRITE_IMAGE, {map}), events);
    QList<SimNfcReader::Message> writes;
    // Only messages with kind 2 and command 1 count as writes.
    for (const SimNfcReader::Message &m : reader.messages())
        if (m.kind == 2 && m.command == 1)
            writes << m;
    if (command < 0) {
        QCOMPARE(writes.size(), 0);
        return;
    }
    QCOMPARE(writes.size(), 1);
    // Header bytes 15 to 20 carry the request's password.
    QCOMPARE(writes.at(0).header.mid(15, 6), QByteArray("123456"));
    // Data is 1030 bytes: the 1024 image bytes first, then the command byte last at index 1029.
    QCOMPARE(writes.at(0).data.size(), 1030);
    QCOMPARE(int(uint8_t(writes.at(0).data.at(1029))), command);
    QCOMPARE(writes.at(0).data.left(1024).toHex(), image.bytes.mid(128, 1024).toHex());
}

QTEST_GUILESS_MAIN(tst_RequestActionEntries)
#include "tst_request_action_entries.moc"
