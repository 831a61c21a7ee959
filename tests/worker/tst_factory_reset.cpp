/*
 * Drives factoryReset, setDeviceTime and nfcSetDevTime through WorkerFixture against a simulated
 * serial device and a simulated NFC reader. Each result is compared in two forms: the worker's
 * signals in RequestSignalLog's codes-only text, and the device's frame log reduced by wireOf to
 * one word per frame. Every test builds its own device and fixture, so the worker is gone before
 * the next row starts. init and cleanup give each row a fresh app directory and put back the TZ
 * variable if setTimeZone changed it.
 */
#include <QtTest>

#include "RequestSignalLog.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QSerialPort>
#include <ctime>

using B = SimDevice::Behaviour;

// The factory reset on both links and the device clock setting, against the simulated
// device and the simulated reader: restart waits, the port released for the DU4 and LoRa
// models, the re-login, the clock fields in UTC, the zone in tenths of an hour.
class tst_FactoryReset : public QObject
{
    Q_OBJECT
private slots:
    void init() { appDir.reset(new TempAppDir); }
    void cleanup();
    void serialReset_data();
    void serialReset();
    void serialResetFailures_data();
    void serialResetFailures();
    void connectionDuringResetWaits();
    void nfcReset_data();
    void nfcReset();
    void deviceTimeRoutes_data();
    void deviceTimeRoutes();
    void zones_data();
    void zones();

private:
    // A new directory for each test, so settings written by one row cannot reach the next.
    QScopedPointer<TempAppDir> appDir;
    // Holds TZ as it was before the first change in a test; a null array means it was unset.
    QByteArray savedTz;
    bool tzChanged = false;
    void setTimeZone(const QByteArray &tz);
};

namespace {

QByteArray payloadOf(const QString &hexFrame)
{
    // Strips the first four bytes and the last byte of a hex frame, leaving the payload, whose
    // first byte is the SET key (0x0b for the clock).
    return QByteArray::fromHex(hexFrame.toLatin1()).mid(4).chopped(1);
}

// R reset, L login, S set, and the port's close and open; the SET payloads are kept.
QStringList wireOf(const SimDevice &device, QList<QByteArray> *sets = nullptr)
{
    QStringList words;
    for (const QString &f : device.frames()) {
        if (f == QLatin1String("close") || f == QLatin1String("open")) {
            words << f;
            continue;
        }
        // The frame type is the second byte, hex characters 2 and 3: a frame starting 7e01 gives
        // 01, a login.
        const QString type = f.mid(2, 2);
        // Any other type becomes ?, so an unexpected frame makes the word list differ from the
        // expected one.
        words << (type == "07" ? "R" : type == "01" ? "L" : type == "05" ? "S" : "?");
        if (type == "05" && sets)
            *sets << payloadOf(f);
    }
    return words;
}

uint32_t u32(const QByteArray &b, int at)
{
    // Little-endian: the byte at at is the lowest, so 58 02 00 00 reads as 600.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
           | uint32_t(uint8_t(b[at + 3])) << 24;
}

int16_t i16(const QByteArray &b, int at)
{
    // The two bytes are joined as unsigned and then cast to signed, so dd ff reads as -35.
    return int16_t(uint16_t(uint8_t(b[at])) | uint16_t(uint8_t(b[at + 1])) << 8);
}

// SET 0x0b with the eight fields: second, minute, hour, day, month, year (LE16), day of week.
void checkClockFields(const QByteArray &set)
{
    QCOMPARE(set.size(), 9);
    QCOMPARE(uint8_t(set[0]), uint8_t(0x0b));
    // Year from bytes 6 and 7, low byte first, month from byte 5 and day from byte 4. The time
    // takes hour, minute and second from bytes 3, 2 and 1, and is read as UTC, so a device time
    // sent in local time would miss the two-second window.
    const QDate date(int(uint8_t(set[6])) | int(uint8_t(set[7])) << 8, uint8_t(set[5]), uint8_t(set[4]));
    const QDateTime sent(date, QTime(uint8_t(set[3]), uint8_t(set[2]), uint8_t(set[1])), Qt::UTC);
    QVERIFY(sent.isValid());
    // Allows two seconds between building the frame and this check; the failure message shows the
    // time that was sent.
    QVERIFY2(qAbs(sent.secsTo(QDateTime::currentDateTimeUtc())) <= 2, qPrintable(sent.toString(Qt::ISODate)));
    // The day of week must follow QDate's numbering, Monday 1 to Sunday 7.
    QCOMPARE(int(uint8_t(set[8])), date.dayOfWeek());
}

// SET 0x0b with seconds (LE32) and zone (LE16).
void checkClockSeconds(const QByteArray &set)
{
    QCOMPARE(set.size(), 7);
    QCOMPARE(uint8_t(set[0]), uint8_t(0x0b));
    // The zone at bytes 5 and 6 is checked by the callers that know the expected value.
    QVERIFY(qAbs(qint64(u32(set, 1)) - QDateTime::currentSecsSinceEpoch()) <= 2);
}

void prepareSerial(WorkerFixture &fixture, SimDevice &device, const QString &product, bool du4, bool lora)
{
    // Login with the default password must succeed before any reset or clock call can be tested.
    QCOMPARE(fixture.connectSerial(device.portPath()), 0);
    fixture.shortenWaits();
    wvpThread *w = fixture.worker();
    // Set inside the worker thread, and the blocking run makes them visible to the worker before
    // the test goes on.
    fixture.run([&] {
        w->productName = product;
        w->isDu4Series = du4;
        w->isLoraDevice = lora;
    });
    device.watchLine();
    // Empties the frames of the connect, so word lists begin with the call under test.
    device.clearLog();
}

// The request carries the same password connectSerial logs in with by default.
const QVariantList REQUEST{QVariantMap{{"password", "123456"}}};

} // namespace

void tst_FactoryReset::cleanup()
{
    if (tzChanged) {
        // A null savedTz means TZ was unset before the test, so it is removed rather than set to
        // empty.
        if (savedTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", savedTz);
        // tzset makes the C library read TZ again; without it, local-time conversions would keep
        // the old zone.
        tzset();
        tzChanged = false;
    }
    appDir.reset();
}

void tst_FactoryReset::setTimeZone(const QByteArray &tz)
{
    if (!tzChanged) {
        // Saved only on the first change, so a second call in the same test cannot overwrite the
        // original value.
        savedTz = qEnvironmentVariableIsSet("TZ") ? qgetenv("TZ") : QByteArray();
        tzChanged = true;
    }
    qputenv("TZ", tz);
    tzset();
}

void tst_FactoryReset::serialReset_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("du4");
    QTest::addColumn<bool>("lora");
    QTest::addColumn<bool>("report");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<bool>("fields"); // the clock as date-time fields, else as seconds and zone
    QTest::addColumn<QStringList>("events");
    // Codes expected when the report flag is on; with it off, the final progress -6 is left out,
    // as the row without a report shows.
    const QStringList withReport{"waiting 1", "stage 1 0", "progress -6"};
    QTest::newRow("DU4: port closed through the restart")
        << "KQ7301" << true << false << true << QStringList{"R", "close", "open", "L", "S"} << true << withReport;
    QTest::newRow("LoRa model, no report") << "KQ7301" << false << true << false
                                           << QStringList{"R", "close", "open", "L", "S"} << true
                                           << QStringList{"waiting 1", "stage 1 0"};
    QTest::newRow("neither flag: port left open")
        << "KQ7301" << false << false << true << QStringList{"R", "L", "S"} << true << withReport;
    // A tagged model keeps auto-reopen on, so the link object's own close does nothing.
    QTest::newRow("VO741 with a model flag: port kept, clock by seconds")
        << "VO741" << true << false << true << QStringList{"R", "L", "S"} << false
        << QStringList{"waiting 1", "waiting 0", "stage 1 0", "progress -6"};
}

void tst_FactoryReset::serialReset()
{
    QFETCH(QString, product);
    QFETCH(bool, du4);
    QFETCH(bool, lora);
    QFETCH(bool, report);
    QFETCH(QStringList, wire);
    QFETCH(bool, fields);
    QFETCH(QStringList, events);
    SimDevice device;
    WorkerFixture fixture;
    prepareSerial(fixture, device, product, du4, lora);
    wvpThread *w = fixture.worker();
    RequestSignalLog log(w, RequestSignalLog::CodesOnly);

    fixture.run([&] { w->factoryReset(REQUEST, report); });
    QCOMPARE(log.take(), events);
    QList<QByteArray> sets;
    QCOMPARE(wireOf(device, &sets), wire);
    // Every frame gives exactly one word, so the index of L in the word list is also the login's
    // index in the frame log; that frame must carry the password as hex after its header.
    QVERIFY(device.frames().at(wire.indexOf("L")).startsWith("7e010b00" + QByteArray("123456").toHex()));
    // sets.value(0) gives an empty array when no SET was sent, so the size check fails instead of
    // an out-of-range access.
    if (fields)
        checkClockFields(sets.value(0));
    else
        checkClockSeconds(sets.value(0));
    bool reopen = false, open = false;
    // Session state is read in the worker thread; on every path that ends in success, the link
    // must be open and auto-reopen back on.
    fixture.run([&] {
        reopen = w->session->autoReopen;
        open = w->session->port()->isOpen();
    });
    QVERIFY(reopen);
    QVERIFY(open);
}

enum SerialFailure { ResetUnanswered, LoginRefused, ClockRefused };

void tst_FactoryReset::serialResetFailures_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<QStringList>("events");
    // When the reset frame goes unanswered, the worker reports progress -7 and sends nothing more,
    // not even the login.
    QTest::newRow("reset frame unanswered") << int(ResetUnanswered) << QStringList{"R"}
                                            << QStringList{"progress -7"};
    QTest::newRow("re-login refused: overlay hidden, error reported")
        << int(LoginRefused) << QStringList{"R", "L"} << QStringList{"waiting 1", "waiting 0", "error -1 2"};
    QTest::newRow("clock SET refused: no success reported")
        << int(ClockRefused) << QStringList{"R", "L", "S"}
        << QStringList{"waiting 1", "stage 1 0", "waiting 0", "error 1 15"};
}

void tst_FactoryReset::serialResetFailures()
{
    QFETCH(int, failure);
    QFETCH(QStringList, wire);
    QFETCH(QStringList, events);
    SimDevice device;
    WorkerFixture fixture;
    prepareSerial(fixture, device, QStringLiteral("KQ7301"), false, false);
    wvpThread *w = fixture.worker();
    // A default Behaviour answers normally. In the login case, answer is pushed before refuse,
    // matching the reset frame and then the login in the expected wire.
    B answer;
    B refuse;
    refuse.kind = B::Refuse;
    B silent;
    silent.kind = B::Silent;
    if (failure == ResetUnanswered) {
        device.pushBehaviour(silent);
    } else if (failure == LoginRefused) {
        device.pushBehaviour(answer);
        device.pushBehaviour(refuse);
    } else {
        // Only key 0x0b gets status 1, so the reset and the login succeed and just the clock SET
        // is refused.
        device.setSetStatus(0x0b, 1);
    }
    RequestSignalLog log(w, RequestSignalLog::CodesOnly);
    fixture.run([&] { w->factoryReset(REQUEST, true); });
    QCOMPARE(log.take(), events);
    QCOMPARE(wireOf(device), wire);
}

// A new connection asked for while the reset waits for the restart must not take the port
// from under the reset's re-login and clock setting: it runs when the reset is done.
void tst_FactoryReset::connectionDuringResetWaits()
{
    SimDevice first, second;
    // The second device expects 654321, the password given in info, so its login can only come
    // from the queued connect.
    second.setPassword("654321");
    WorkerFixture fixture;
    prepareSerial(fixture, first, QStringLiteral("KQ7301"), true, false);
    wvpThread *w = fixture.worker();
    // A wait scale of 0.05, five times what shortenWaits sets, gives the restart wait a span in
    // which the test can queue the second connect.
    fixture.run([&] { w->setWaitScale(0.05); });
    RequestSignalLog log(w, RequestSignalLog::CodesOnly);

    // Queued rather than blocking, so the test thread can watch the frames while the reset runs.
    QMetaObject::invokeMethod(w, [w] { w->factoryReset(REQUEST, true); }, Qt::QueuedConnection);
    // The close frame marks the start of the restart wait on the first device.
    QTRY_VERIFY_WITH_TIMEOUT(first.frames().contains("close"), 5000);
    SerialInfo info;
    info.portName = second.portPath();
    info.password = QStringLiteral("654321");
    QVERIFY(QMetaObject::invokeMethod(w, "connectToDevice", Qt::QueuedConnection, Q_ARG(SerialInfo, info)));
    // The second device's first frame is its login; the expected logs show that it comes only
    // after the reset's login and clock SET.
    QTRY_VERIFY_WITH_TIMEOUT(second.frameCount() == 1, 10000);
    // An empty blocking call lets everything already queued in the worker finish before the logs
    // are read.
    fixture.run([] {});
    // stage 0 0, the second stage 1 0 and the final close on the first device belong to the second
    // connect.
    QCOMPARE(log.take(), QStringList({"waiting 1", "stage 1 0", "progress -6", "stage 0 0", "stage 1 0"}));
    QCOMPARE(wireOf(first), QStringList({"R", "close", "open", "L", "S", "close"}));
    QCOMPARE(wireOf(second), QStringList{"L"});
}

enum NfcCase { NfcDone, NfcWrongPassword, NfcFails, NfcLengthNotEchoed, NfcNoTag };

void tst_FactoryReset::nfcReset_data()
{
    QTest::addColumn<int>("nfcCase");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("requests");
    // Codes the worker emits once a tag is found; every row with a tag starts with them.
    const QStringList found{"stage 2 0", "stage 3 0"};
    QTest::newRow("done: overlay hidden, no result code")
        << int(NfcDone) << found + QStringList{"waiting 0"} << QStringList{"request w7 0"};
    QTest::newRow("wrong password") << int(NfcWrongPassword) << found + QStringList{"error 3 14"}
                                    << QStringList{"request w7 0"};
    QTest::newRow("command failed") << int(NfcFails) << found + QStringList{"progress -7"}
                                    << QStringList{"request w7 0"};
    // A result the command table does not name is a failed reset too.
    QTest::newRow("length not echoed") << int(NfcLengthNotEchoed) << found + QStringList{"progress -7"}
                                       << QStringList{"request w7 0"};
    QTest::newRow("no tag") << int(NfcNoTag) << QStringList{"stage 2 0", "stage 3 1"} << QStringList();
}

void tst_FactoryReset::nfcReset()
{
    QFETCH(int, nfcCase);
    QFETCH(QStringList, events);
    QFETCH(QStringList, requests);
    SimNfcReader reader;
    // Each case changes one reader setting: a password other than the one sent, status 1 for
    // command 7, an echo offset of 1, or no tag.
    if (nfcCase == NfcWrongPassword)
        reader.setPassword("654321");
    else if (nfcCase == NfcFails)
        reader.setHeaderStatus(7, 1);
    else if (nfcCase == NfcLengthNotEchoed)
        reader.setEchoOffset(1);
    else if (nfcCase == NfcNoTag)
        reader.setTagPresent(false);
    WorkerFixture fixture;
    fixture.connectNfc(reader.portPath());
    wvpThread *w = fixture.worker();
    // The connect's reader traffic is cleared, so the events begin with the reset.
    reader.clearLog();
    RequestSignalLog log(w, RequestSignalLog::CodesOnly);

    fixture.run([&] { w->factoryReset(REQUEST, true); });
    QCOMPARE(log.take(), events);
    QStringList seen;
    for (const QString &e : reader.events())
        if (e.startsWith("request"))
            seen << e;
    QCOMPARE(seen, requests);
    if (!requests.isEmpty()) {
        // The password the worker sent sits as six characters at offset 15 of the first message
        // header.
        QCOMPARE(reader.messages().at(0).header.mid(15, 6), QByteArray("123456"));
        QCOMPARE(reader.events().last(), QStringLiteral("reader 52"));
    }
}

void tst_FactoryReset::deviceTimeRoutes_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<int>("sent"); // 0 nothing, 8 the date-time fields, 6 seconds and zone
    QTest::newRow("third character 4: nothing") << "KQ4681" << QByteArray("UTC0") << 0;
    QTest::newRow("23 at the third: seconds") << "KQ2381" << QByteArray("UTC0") << 6;
    QTest::newRow("other model: UTC fields") << "KQ0000" << QByteArray("UTC0") << 8;
    // Two hours ahead of UTC the fields still carry UTC.
    QTest::newRow("other model, zone +2: UTC fields") << "KQ0000" << QByteArray("EET-2") << 8;
    QTest::newRow("JH: seconds") << "JH830" << QByteArray("UTC0") << 6;
    QTest::newRow("ZV: seconds") << "ZV610" << QByteArray("UTC0") << 6;
    QTest::newRow("VU742: seconds") << "VU742" << QByteArray("UTC0") << 6;
}

void tst_FactoryReset::deviceTimeRoutes()
{
    QFETCH(QString, product);
    QFETCH(QByteArray, tz);
    QFETCH(int, sent);
    setTimeZone(tz);
    SimDevice device;
    WorkerFixture fixture;
    prepareSerial(fixture, device, product, false, false);
    wvpThread *w = fixture.worker();
    int result = -1;
    // setDeviceTime returns 0 in every row, even the one that sends nothing.
    fixture.run([&] { result = w->setDeviceTime(REQUEST, product); });
    QCOMPARE(result, 0);
    device.drain();
    QList<QByteArray> sets;
    // Called only to collect the SET payloads; its word list is not compared here.
    wireOf(device, &sets);
    if (sent == 0) {
        // With nothing sent, the frame log must be wholly empty, not merely free of SETs.
        QCOMPARE(device.frames(), QStringList());
    } else {
        QCOMPARE(sets.size(), 1);
        if (sent == 8)
            checkClockFields(sets.at(0));
        else
            checkClockSeconds(sets.at(0));
    }
}

void tst_FactoryReset::zones_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("nfc");
    // zone is the UTC offset in tenths of an hour: +5:45 is 5.75 hours, 57.5 tenths, expected as
    // 57, and -3:30 is -35. POSIX TZ strings reverse the sign, so IST-5:30 is five and a half
    // hours ahead of UTC.
    const struct { const char *name; const char *tz; int zone; } rows[] = {
        {"UTC+5:30", "IST-5:30", 55}, {"UTC-3:30", "NST+3:30", -35}, {"UTC+5:45", "NPT-5:45", 57},
        {"UTC+8", "CST-8", 80},       {"UTC-5", "EST+5", -50}};
    for (const auto &row : rows) {
        // Each zone runs once over serial and once over NFC, with the same expected value.
        QTest::addRow("%s serial", row.name) << QByteArray(row.tz) << row.zone << false;
        QTest::addRow("%s nfc", row.name) << QByteArray(row.tz) << row.zone << true;
    }
}

void tst_FactoryReset::zones()
{
    QFETCH(QByteArray, tz);
    QFETCH(int, zone);
    QFETCH(bool, nfc);
    setTimeZone(tz);
    WorkerFixture fixture;
    wvpThread *w = fixture.worker();
    // QSignalSpy records in the emitting thread, so after a blocking run every signal is already
    // counted.
    QSignalSpy errors(w, &wvpThread::commandError);
    QSignalSpy waiting(w, &wvpThread::waitingVisible);
    if (nfc) {
        SimNfcReader reader;
        fixture.connectNfc(reader.portPath());
        reader.clearLog();
        fixture.run([&] { w->nfcSetDevTime(REQUEST); });
        const QList<SimNfcReader::Message> messages = reader.messages();
        QCOMPARE(messages.size(), 1);
        // A single message with command 12 carries the clock: little-endian seconds since the
        // epoch at offset 21 and the zone at offset 25.
        QCOMPARE(messages.at(0).command, uint8_t(12));
        QCOMPARE(messages.at(0).header.mid(15, 6), QByteArray("123456"));
        QVERIFY(qAbs(qint64(u32(messages.at(0).header, 21)) - QDateTime::currentSecsSinceEpoch()) <= 2);
        QCOMPARE(int(i16(messages.at(0).header, 25)), zone);
        // Success is reported too, as count 0.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), 0);
        QCOMPARE(errors.at(0).at(1).toInt(), int(CMD_ERROR_TIME_SYNC));
    } else {
        SimDevice device;
        // A product name that takes the clock as seconds and zone, as deviceTimeRoutes shows, so
        // the zone can be read at byte 5.
        prepareSerial(fixture, device, QStringLiteral("KQ2381"), false, false);
        fixture.run([&] { w->nfcSetDevTime(REQUEST); });
        QList<QByteArray> sets;
        wireOf(device, &sets);
        QCOMPARE(sets.size(), 1);
        checkClockSeconds(sets.at(0));
        QCOMPARE(int(i16(sets.at(0), 5)), zone);
        // Over serial, success emits no commandError at all, unlike NFC.
        QCOMPARE(errors.count(), 0);
    }
    // Both links hide the waiting overlay exactly once.
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(waiting.at(0).at(0).toBool(), false);
}

QTEST_GUILESS_MAIN(tst_FactoryReset)
#include "tst_factory_reset.moc"
