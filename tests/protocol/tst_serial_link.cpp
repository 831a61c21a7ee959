#include <QtTest>

#include "SimLinkFixture.h"

#include <QSerialPort>
#include <QThread>
#include <chrono>
#include <cstring>
#include <thread>
#include <sys/resource.h>

// Transactions of the link object against the simulated device over a pty.
class tst_SerialLink : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void login_data();
    void login();
    void getAndSet_data();
    void getAndSet();
    void answerInPieces();
    void lateAnswerIgnored();
    void doubledAnswer_data();
    void doubledAnswer();
    void recordingAndDryRun();
    void getCopiesOnlyDestinationSize();
    void closedPortFailsAtOnce();
    void killedPeerLeavesProgramIdle();
    void failureOfTheLastPortKeepsTheNext();
};

using B = SimDevice::Behaviour;

void tst_SerialLink::init()
{
    QVERIFY(openSimLink());
}

void tst_SerialLink::cleanup()
{
    closeSimLink();
}

void tst_SerialLink::login_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::newRow("accepted") << QByteArray("123456") << int(B::Answer) << 0;
    QTest::newRow("wrong password") << QByteArray("654321") << int(B::Answer) << 1;
    QTest::newRow("silent") << QByteArray("123456") << int(B::Silent) << 6;
}

void tst_SerialLink::login()
{
    QFETCH(QByteArray, password);
    QFETCH(int, kind);
    B behaviour;
    behaviour.kind = B::Kind(kind);
    device->setDefaultBehaviour(behaviour);
    QElapsedTimer clock;
    clock.start();
    const int result = link->wvpLogin(reinterpret_cast<const uint8_t *>(password.constData()), uint16_t(password.size()));
    QTEST(result, "result");
    QCOMPARE(device->frames().value(0), QString("7e010b00") + password.toHex() + "7e");
    if (kind == B::Silent)
        QVERIFY(clock.elapsed() >= 450);
    else
        QVERIFY(clock.elapsed() < 400);
}

void tst_SerialLink::getAndSet_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("setStatus");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("data");
    const QByteArray code = QByteArray::fromHex("01");
    QTest::newRow("GET answered") << QByteArray::fromHex("0401") << int(B::Answer) << 0 << 0 << QByteArray("KQ2381");
    QTest::newRow("GET silent") << QByteArray::fromHex("0401") << int(B::Silent) << 0 << 1 << QByteArray();
    QTest::newRow("GET unknown code") << QByteArray::fromHex("0499") << int(B::Answer) << 0 << 1 << QByteArray();
    QTest::newRow("SET done") << QByteArray::fromHex("050b01") << int(B::Answer) << 0 << 0 << QByteArray();
    QTest::newRow("SET refused by status") << QByteArray::fromHex("050b01") << int(B::Answer) << 2 << 1 << QByteArray();
    QTest::newRow("SET refused") << QByteArray::fromHex("050b01") << int(B::Refuse) << 0 << 1 << QByteArray();
    QTest::newRow("SET silent") << QByteArray::fromHex("050b01") << int(B::Silent) << 0 << 1 << QByteArray();
}

void tst_SerialLink::getAndSet()
{
    QFETCH(QByteArray, request);
    QFETCH(int, kind);
    QFETCH(int, setStatus);
    device->setGetAnswer(QByteArray::fromHex("01"), "KQ2381");
    device->setSetStatus(0x0b, uint8_t(setStatus));
    B behaviour;
    behaviour.kind = B::Kind(kind);
    device->setDefaultBehaviour(behaviour);

    const uint8_t type = uint8_t(request[0]);
    const QByteArray payload = request.mid(1);
    const auto *p = reinterpret_cast<const uint8_t *>(payload.constData());
    uint8_t dest[WVP_PAYLOAD_MAX] = {};
    const int result = type == 0x04 ? link->wvpGet(dest, sizeof dest, p, uint16_t(payload.size()))
                                    : link->wvpSet(p, uint16_t(payload.size()));
    QTEST(result, "result");
    QFETCH(QByteArray, data);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest), data.size()), data);
    if (result != 0)
        QCOMPARE(dest[0], uint8_t(0));  // a failed GET leaves the destination untouched
}

void tst_SerialLink::answerInPieces()
{
    device->setGetAnswer(QByteArray::fromHex("41"), QByteArray(300, 'x'));
    B split;
    split.kind = B::Split;
    split.pieces = 3;
    split.gapMs = 5;
    device->pushBehaviour(split);
    const uint8_t request[] = {0x41};
    uint8_t dest[WVP_PAYLOAD_MAX] = {};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(link->wvpGet(dest, sizeof dest, request, 1), 0);
    QVERIFY2(clock.elapsed() < 250, "taken as soon as the end byte arrives");
    QCOMPARE(link->answerLength, uint16_t(300));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest), 300), QByteArray(300, 'x'));
}

void tst_SerialLink::lateAnswerIgnored()
{
    // The SET answer comes after its transaction gave up and after the next GET went out:
    // the GET must take its own answer, not the stray 0x85.
    device->setGetAnswer(QByteArray::fromHex("01"), "KQ2381");
    B late;
    late.delayMs = 700;
    device->pushBehaviour(late);
    const uint8_t set[] = {0x0b, 0x01};
    QCOMPARE(link->wvpSet(set, sizeof set), 1);
    const uint8_t get[] = {0x01};
    uint8_t dest[WVP_PAYLOAD_MAX] = {};
    QCOMPARE(link->wvpGet(dest, sizeof dest, get, 1), 0);
    QCOMPARE(link->answerType, 0x84);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest)), QByteArray("KQ2381"));
}

void tst_SerialLink::doubledAnswer_data()
{
    QTest::addColumn<int>("gapMs");  // between answer and copy
    QTest::addColumn<bool>("eventLoop");
    QTest::newRow("copy in the same read") << 0 << true;
    QTest::newRow("copy still in the driver") << 30 << false;
}

void tst_SerialLink::doubledAnswer()
{
    // Two answers in one read: the first is taken, the second is stale for the next request,
    // wherever it waits when that request goes out.
    QFETCH(int, gapMs);
    QFETCH(bool, eventLoop);
    device->setGetAnswer(QByteArray::fromHex("01"), "KQ2381");
    device->setGetAnswer(QByteArray::fromHex("02"), "0123");
    B twice;
    twice.kind = B::Twice;
    twice.gapMs = gapMs;
    device->pushBehaviour(twice);
    uint8_t dest[WVP_PAYLOAD_MAX] = {};
    const uint8_t first[] = {0x01};
    const int written = device->writeCount();
    QCOMPARE(link->wvpGet(dest, sizeof dest, first, 1), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest)), QByteArray("KQ2381"));
    if (eventLoop) {
        QTRY_COMPARE(device->writeCount(), written + 2);
    } else {
        // No event loop meanwhile: the port does not read the copy in before the request.
        QElapsedTimer clock;
        clock.start();
        while (device->writeCount() < written + 2 && clock.elapsed() < 5000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCOMPARE(device->writeCount(), written + 2);
    }
    std::memset(dest, 0, sizeof dest);
    const uint8_t second[] = {0x02};
    QCOMPARE(link->wvpGet(dest, sizeof dest, second, 1), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest)), QByteArray("0123"));
}

void tst_SerialLink::recordingAndDryRun()
{
    link->setFrameRecording(true);
    QCOMPARE(link->wvpPing(), 0);
    QCOMPARE(link->wvpPing(), 0);
    QCOMPARE(link->takeRecordedFrames(), QString("\n7e0605007e\n7e0605007e"));
    QVERIFY(!link->frameRecording);

    // Dry run: built and recorded, never written, never awaited.
    link->setFrameRecording(true);
    link->setDryRun(true);
    const uint8_t set[] = {0x0b, 0x02, 0x01, 0x00, 0x00, 0xdd, 0xff};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(link->wvpSet(set, sizeof set), 0);
    QVERIFY(clock.elapsed() < 100);
    QCOMPARE(link->takeRecordedFrames(), QString("\n7e050c000b02010000ddff7e"));
    QVERIFY(!device->waitForFrames(3, 200));
    // A ping ends the dry run and goes out.
    QCOMPARE(link->wvpPing(), 0);
    QVERIFY(!link->dryRun);
    QCOMPARE(device->frameCount(), 3);
}

void tst_SerialLink::getCopiesOnlyDestinationSize()
{
    device->setGetAnswer(QByteArray::fromHex("02"), QByteArray(64, 'v'));
    uint8_t dest[8 + 4] = {};
    const uint8_t request[] = {0x02};
    QCOMPARE(link->wvpGet(dest, 8, request, 1), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dest), 12), QByteArray(8, 'v') + QByteArray(4, '\0'));
}

void tst_SerialLink::closedPortFailsAtOnce()
{
    link->readTimeout = 12000;
    link->setAnswerGraceMs(12000);
    link->port()->close();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("SerialPort CLOSED"));
    QElapsedTimer clock;
    clock.start();
    uint8_t dest[WVP_PAYLOAD_MAX] = {};
    const uint8_t request[] = {0x01};
    QCOMPARE(link->wvpGet(dest, sizeof dest, request, 1), 1);
    QCOMPARE(link->wvpLogin(reinterpret_cast<const uint8_t *>("123456"), 6), 6);
    QVERIFY(clock.elapsed() < 1000);
}

static double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void tst_SerialLink::killedPeerLeavesProgramIdle()
{
    QCOMPARE(link->wvpPing(), 0);
    device->kill();
    QTRY_VERIFY(!link->port()->isOpen());
    const double before = cpuSeconds();
    // Idleness is CPU time over a stretch of wall time: this one needs the clock. A loop
    // spinning on the hang-up would use most of it.
    QTest::qWait(500);
    const double used = cpuSeconds() - before;
    QVERIFY2(used < 0.15, qPrintable(QString("CPU time after the peer vanished: %1 s").arg(used)));
    QVERIFY(!link->port()->isOpen());
    const uint8_t request[] = {0x01};
    uint8_t dest[WVP_PAYLOAD_MAX] = {};
    QCOMPARE(link->wvpGet(dest, sizeof dest, request, 1), 1);
}

// A peer that vanishes just before the next connection opens: the close its failure asks for
// is for the port that failed, not for the one opened after it.
void tst_SerialLink::failureOfTheLastPortKeepsTheNext()
{
    QCOMPARE(link->wvpPing(), 0);
    bool failed = false;
    connect(link->port(), &QSerialPort::errorOccurred, this, [&failed](QSerialPort::SerialPortError error) {
        failed = failed || error == QSerialPort::ReadError || error == QSerialPort::ResourceError;
    });
    device->kill();
    // One turn of the event loop at a time: the port reports the hang-up in one, the close it
    // asks for would run in the next.
    QElapsedTimer clock;
    clock.start();
    while (!failed && clock.elapsed() < 5000) {
        QThread::msleep(5);
        QCoreApplication::processEvents();
    }
    QVERIFY(failed);
    QVERIFY(openOnDevice());
    QCoreApplication::processEvents();
    QVERIFY(link->port()->isOpen());
    QCOMPARE(link->wvpPing(), 0);
}

QTEST_GUILESS_MAIN(tst_SerialLink)
#include "tst_serial_link.moc"
