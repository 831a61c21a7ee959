/*
 * Tests for the worker object wvpThread, mostly driven through a WorkerFixture and a simulated
 * device that records the frames it receives. They check several things: that the signal list
 * matches what the window connects to; the retConnect stage and result pairs for an NFC link, a
 * login, a wrong password, a silent line and a port that does not open; upgrade percentages
 * derived from the link object's getImageSize; that waitMs lets queued requests run during a
 * pause; how received byte blocks become one answer; and how a capability mask text sets the six
 * support flags. Each test builds its own fixture and reads worker state through fixture.run.
 */
#include <QtTest>

#include "SimDevice.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QSignalSpy>

using B = SimDevice::Behaviour;
using Stage = QPair<int, int>;

// The worker object: its signals, connection stages, progress, nested pause and capability mask.
class tst_Worker : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a fresh temporary application directory, and cleanup drops it.
    void init() { appDir.reset(new TempAppDir); }
    void cleanup() { appDir.reset(); }
    void signalsInTheirOrder();
    void connectStages_data();
    void connectStages();
    void portThatDoesNotOpen();
    void progress_data();
    void progress();
    void requestRunsInsideAPause();
    void waitLastsItsTime_data();
    void waitLastsItsTime();
    void feedReceivedBytes_data();
    void feedReceivedBytes();
    void supportModel_data();
    void supportModel();

private:
    QScopedPointer<TempAppDir> appDir;
};

// The window connects to these by signature; the order is the worker's interface.
void tst_Worker::signalsInTheirOrder()
{
    const QStringList expected = {
        "retConnect(int,int)", "getDevStatus(GET_DEVICE_INFO)", "getLoraStatus(GET_LORA_STATUS_INFO)",
        "getGengeralStatus(GET_GENGERAL_INFO)", "getLoraGengeralStatus(GET_LORA_GENGERAL_INFO)",
        "getMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO)", "getMudbusChannelStatus(GET_CHANNEL_MUDBUS)",
        "getApplicationStatus(GET_APPLICATION_INFO)", "getZ9GengeralStatus(GET_Z9_GENGERAL_INFO)",
        "getDeviceSettingStatus(GET_DEVICE_SETTING_INFO)", "enablePollingSerial(bool)", "closeSerial()",
        "reopenSerial()", "getDevCommand(QVariantList)", "upgradeProgress(int)", "waitingVisible(bool)",
        "commandError(int,int,QString)", "commandError(int,int)", "sendSmsTxt(QString)",
        "outputSwitched(int,int)"};
    const QMetaObject &mo = wvpThread::staticMetaObject;
    QStringList actual;
    // methodOffset skips every method inherited from base classes, so only signals declared by
    // wvpThread itself are listed, in declaration order.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (mo.method(i).methodType() == QMetaMethod::Signal)
            actual << QString::fromLatin1(mo.method(i).methodSignature());
    QCOMPARE(actual, expected);
    // The first own method, of any kind, must be retConnect, so nothing may be declared ahead of
    // that signal.
    QCOMPARE(mo.method(mo.methodOffset()).name(), QByteArray("retConnect"));
}

void tst_Worker::connectStages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<Stage>>("stages");
    QTest::addColumn<bool>("sendsNothing");
    // Each stage is a (stage, result) pair from retConnect. Type 1 is the NFC reader, which
    // expects two stages and no frame on the line. The silent row ends with result 6 at stage 1.
    QTest::newRow("nfc reader") << 1 << QByteArray("000000") << int(B::Answer)
                                << QList<Stage>{{0, 0}, {1, 0}} << true;
    QTest::newRow("login accepted") << 0 << QByteArray("123456") << int(B::Answer)
                                    << QList<Stage>{{0, 0}, {1, 0}} << false;
    QTest::newRow("wrong password") << 0 << QByteArray("654321") << int(B::Answer)
                                    << QList<Stage>{{0, 0}, {1, 1}} << false;
    QTest::newRow("silent line") << 0 << QByteArray("123456") << int(B::Silent)
                                 << QList<Stage>{{0, 0}, {1, 6}} << false;
}

void tst_Worker::connectStages()
{
    QFETCH(int, type);
    QFETCH(QByteArray, password);
    QFETCH(int, kind);
    QFETCH(QList<Stage>, stages);
    QFETCH(bool, sendsNothing);

    SimDevice device;
    B behaviour;
    behaviour.kind = B::Kind(kind);
    device.setDefaultBehaviour(behaviour);
    WorkerFixture fixture;
    fixture.shortenWaits();
    wvpThread *w = fixture.worker();
    QSignalSpy spy(w, &wvpThread::retConnect);

    SerialInfo info;
    info.portName = device.portPath();
    info.password = QString::fromLatin1(password);
    info.type = type;
    // Queued, as the window's deviceType(SerialInfo) reaches the worker.
    QVERIFY(QMetaObject::invokeMethod(w, "connectToDevice", Qt::QueuedConnection, Q_ARG(SerialInfo, info)));
    // Waits until as many retConnect emissions as expected stages have arrived. shortenWaits keeps
    // the silent-line timeout inside the 5000 ms bound.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), stages.size(), 5000);
    // Running an empty task flushes the worker's queue, so an extra late retConnect would still
    // appear in the comparison below.
    fixture.run([] {}); // nothing more is pending in the worker
    QList<Stage> got;
    for (const QList<QVariant> &args : spy)
        got << Stage(args.at(0).toInt(), args.at(1).toInt());
    QCOMPARE(got, stages);

    bool nfc = false;
    QString stored;
    int mode = -1;
    fixture.run([&] {
        nfc = w->isNfcLink;
        stored = w->password;
        mode = w->session->linkMode;
    });
    QCOMPARE(nfc, type == 1);
    QCOMPARE(mode, type == 1 ? int(WVP_MODE_LOOPBACK) : int(WVP_MODE_SERIAL));
    // An NFC connection never takes the password; a failed login keeps the one that failed.
    QCOMPARE(stored, type == 1 ? QString() : QString::fromLatin1(password));
    if (sendsNothing) {
        // Draining first makes sure a frame still in transit would be counted.
        device.drain();
        QCOMPARE(device.frameCount(), 0);
    } else {
        QCOMPARE(device.frameCount(), 1);
        // After the fixed header the password follows as ASCII in hex, so "123456" appears as
        // 313233343536.
        QVERIFY(device.frames().first().startsWith("7e010b00" + password.toHex()));
    }
}

void tst_Worker::portThatDoesNotOpen()
{
    WorkerFixture fixture;
    QSignalSpy spy(fixture.worker(), &wvpThread::retConnect);
    SerialInfo info;
    info.portName = appDir->path() + "/no-such-port";
    // A direct call inside the worker's context. The unopenable path must give exactly one
    // retConnect, at the port-open stage.
    fixture.run([&] { fixture.worker()->connectToDevice(info); });
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(CONNECT_STAGE_PORT_OPEN));
    QCOMPARE(spy.at(0).at(1).toInt(), 6);
}

void tst_Worker::progress_data()
{
    QTest::addColumn<uint>("imageSize");
    QTest::addColumn<uint>("sent");
    QTest::addColumn<int>("percent"); // -1: nothing emitted
    // Percent is sent×100/imageSize with integer division: 2000 gives 4 and is reported, while
    // 1999 gives 3 and is not. Likewise 49000 gives 98 and is reported, while 49500 gives 99 and
    // is not.
    QTest::newRow("4 %") << 50000u << 2000u << 4;
    QTest::newRow("3 %") << 50000u << 1999u << -1;
    QTest::newRow("98 %") << 50000u << 49000u << 98;
    QTest::newRow("99 %") << 50000u << 49500u << -1;
    // A zero image size must emit nothing rather than divide by zero.
    QTest::newRow("no image size") << 0u << 2000u << -1;
    // 3,000,000,000 x 100 does not fit in 32 bits.
    QTest::newRow("large image") << 4000000000u << 3000000000u << 75;
}

void tst_Worker::progress()
{
    QFETCH(uint, imageSize);
    QFETCH(uint, sent);
    QFETCH(int, percent);
    WorkerFixture fixture;
    wvpThread *w = fixture.worker();
    QSignalSpy spy(w, &wvpThread::upgradeProgress);
    // Reported by the link object, as the image transfer does.
    fixture.run([&] {
        // imageSize is set before the emit because the percentage is computed against it.
        w->imageSize = imageSize;
        emit w->session->getImageSize(sent);
    });
    if (percent < 0) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), percent);
    }
}

// A request queued while another one pauses starts and finishes inside that pause.
void tst_Worker::requestRunsInsideAPause()
{
    WorkerFixture fixture;
    wvpThread *w = fixture.worker();
    QStringList order;
    QMutex orderMutex;
    // The mutex is needed because the lambdas append on the worker's thread while the test thread
    // polls the list.
    auto note = [&](const QString &s) {
        QMutexLocker lock(&orderMutex);
        order << s;
    };
    QElapsedTimer timer;
    timer.start();
    // The first request pauses for 300 ms. The second is queued during that pause and must run
    // before the pause ends, so waitMs has to keep serving the worker's events.
    QMetaObject::invokeMethod(w, [&] {
        note("first begins");
        w->waitMs(300);
        note("first continues");
    }, Qt::QueuedConnection);
    auto noted = [&] {
        QMutexLocker lock(&orderMutex);
        return order.size();
    };
    // The second request is queued only once the first has begun; otherwise it could simply run
    // first and prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(noted(), 1, 3000);
    QMetaObject::invokeMethod(w, [&] { note("second"); }, Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(noted(), 3, 3000);
    QCOMPARE(order, QStringList({"first begins", "second", "first continues"}));
    // 290 rather than 300 allows the timer to end slightly early.
    QVERIFY(timer.elapsed() >= 290);

    // The test seam scales every pause.
    fixture.run([&] { w->setWaitScale(0.01); });
    timer.restart();
    fixture.run([&] { w->waitMs(5000); });
    QVERIFY(timer.elapsed() < 2000);
}

void tst_Worker::waitLastsItsTime_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("2000 ms") << 2000;
    QTest::newRow("3000 ms") << 3000;
    QTest::newRow("5000 ms") << 5000;
}

// Pauses around restarts must last their whole time; a coarse timer fires up to 5 % early.
void tst_Worker::waitLastsItsTime()
{
    QFETCH(int, ms);
    // A bare worker on the test thread, with no fixture. Here the elapsed time must reach the full
    // requested value with no slack.
    wvpThread w;
    QElapsedTimer timer;
    timer.start();
    w.waitMs(ms);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= ms, qPrintable(QString("%1 ms").arg(elapsed)));
}

void tst_Worker::feedReceivedBytes_data()
{
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("data");
    // The third byte equals the frame's total length: 06 for the six-byte SET answer and 08 for
    // the eight-byte GET answer. The 7e inside the GET data is therefore kept as data and does not
    // end the frame.
    QTest::newRow("whole SET answer") << QList<QByteArray>{QByteArray::fromHex("7e850600027e")} << true << 0x85
                                      << 2 << QByteArray();
    QTest::newRow("whole GET answer") << QList<QByteArray>{QByteArray::fromHex("7e840800117e227e")} << true
                                      << 0x84 << 0 << QByteArray::fromHex("117e22");
    // Each block is taken as one frame: neither half is one, and nothing joins them.
    QTest::newRow("GET answer split in two")
        << QList<QByteArray>{QByteArray::fromHex("7e840800117e"), QByteArray::fromHex("227e")} << false << 0 << 0
        << QByteArray();
    // Ten bytes against an announced length of 5, so the block is not taken as an answer.
    QTest::newRow("two answers in one block") << QList<QByteArray>{QByteArray::fromHex("7e8605007e7e8605007e")}
                                              << false << 0 << 0 << QByteArray();
}

void tst_Worker::feedReceivedBytes()
{
    QFETCH(QList<QByteArray>, blocks);
    WorkerFixture fixture;
    wvpThread *w = fixture.worker();
    bool ready = false;
    int type = -1;
    int status = -1;
    QByteArray data;
    fixture.run([&] {
        for (const QByteArray &block : blocks)
            w->feedReceivedBytes(block);
        const qwvp *link = w->session;
        ready = link->answerReady;
        type = link->answerType;
        status = link->answerStatus;
        // Copies answerLength bytes from answerData, which gives an empty array when the length is
        // 0.
        data = QByteArray(reinterpret_cast<const char *>(link->answerData), link->answerLength);
    });
    QTEST(ready, "ready");
    QTEST(type, "type");
    QTEST(status, "status");
    QTEST(data, "data");
}

void tst_Worker::supportModel_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("flags"); // ussd sms data aws cvussd cvaws
    // The mask is read as hex and written back into the argument as binary text. The six flags
    // follow the leftmost six digits in the order ussd, sms, data, aws, cvussd, cvaws. For
    // example, E000 becomes 1110000000000000, which sets ussd, sms and data.
    QTest::newRow("E000") << "E000" << "1110000000000000" << "111000";
    QTest::newRow("e000") << "e000" << "1110000000000000" << "111000";
    QTest::newRow("0C00") << "0C00" << "0000110000000000" << "000011";
    QTest::newRow("1000 is aws") << "1000" << "0001000000000000" << "000100";
    QTest::newRow("FFFF") << "FFFF" << "1111111111111111" << "111111";
    QTest::newRow("03FF") << "03FF" << "0000001111111111" << "000000";
    // Text that is not hex, or empty text, yields all zeros and clears every flag.
    QTest::newRow("XYZ") << "XYZ" << "0000000000000000" << "000000";
    QTest::newRow("empty") << "" << "0000000000000000" << "000000";
    // Five hex digits give 17 binary digits. Only the leftmost digit is 1, so only ussd stays set.
    QTest::newRow("10000") << "10000" << "10000000000000000" << "100000";
    QTest::newRow("-1") << "-1" << "00000000000000-1" << "000000";
}

void tst_Worker::supportModel()
{
    QFETCH(QString, mask);
    QFETCH(QString, bits);
    QFETCH(QString, flags);
    wvpThread w;
    // Every flag starts set, so that each one the mask clears shows.
    w.supportUssd = w.supportSms = w.supportData = w.supportAws = w.supportCvussd = w.supportCvaws = true;
    QString text = mask;
    // The text is passed by reference because setSupportModel rewrites it with the binary form
    // checked on the next line.
    w.setSupportModel(text);
    QCOMPARE(text, bits);
    const QString got = QString("%1%2%3%4%5%6")
                            .arg(int(w.supportUssd)).arg(int(w.supportSms)).arg(int(w.supportData))
                            .arg(int(w.supportAws)).arg(int(w.supportCvussd)).arg(int(w.supportCvaws));
    QCOMPARE(got, flags);
}

QTEST_GUILESS_MAIN(tst_Worker)
#include "tst_worker.moc"
