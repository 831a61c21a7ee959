/*
 * Runs the worker against a simulated serial device or NFC reader to check the status read, the
 * power request and the output-switch request. init builds a fresh TempAppDir and WorkerFixture
 * for every test, and cleanup releases them in reverse order, so config counters and worker state
 * never carry over between tests. The request helper sends one map and returns the worker's event
 * strings, such as "stage 5 0", "waiting 0" or "error -1 4 Output2". Tests compare these events
 * together with the hex frames the device logged. Serial tests queue a default behaviour for the
 * re-login before the behaviour under test.
 */
#include <QtTest>

#include "AccessType.h"
#include "NfcImageFixture.h"
#include "RequestSignalLog.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "AppDirectory.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QSettings>
#include <QSignalSpy>

// Status read over NFC with its counters, and the power and output switch requests on
// both links, against the simulated device and reader.
class tst_RequestStatus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nfcStatusRead_data();
    void nfcStatusRead();
    void serialOutputSwitch_data();
    void serialOutputSwitch();
    void serialPower_data();
    void serialPower();
    void serialPowerOffCyclesThePort();
    void requestDuringPowerOffFailsAtOnce();
    void nfcOutputSwitchLongPassword();
    void nfcOutputSwitchResult_data();
    void nfcOutputSwitchResult();

private:
    QStringList request(int type, const QVariantMap &map);

    QScopedPointer<TempAppDir> appDir;
    QScopedPointer<WorkerFixture> fixture;
};

using B = SimDevice::Behaviour;

void tst_RequestStatus::init()
{
    appDir.reset(new TempAppDir);
    fixture.reset(new WorkerFixture);
    // Shortened waits keep each request's pauses brief; requestDuringPowerOffFailsAtOnce sets its
    // own scale and then calls this again.
    fixture->shortenWaits();
}

void tst_RequestStatus::cleanup()
{
    // Released in reverse order of creation, so the worker is gone before its application
    // directory.
    fixture.reset();
    appDir.reset();
}

QStringList tst_RequestStatus::request(int type, const QVariantMap &map)
{
    // The single map is wrapped in a one-element list, the form the fixture's request takes.
    return fixture->request(type, {map});
}

void tst_RequestStatus::nfcStatusRead_data()
{
    QTest::addColumn<bool>("corrupt");
    QTest::addColumn<int>("readFail");
    QTest::addColumn<int>("records");
    // A good image adds one read and no failure, so ReadFail stays 2. A bad CRC raises ReadFail to
    // 3 and emits no status record. ReadCount goes from 7 to 8 in both rows.
    QTest::newRow("good image") << false << 2 << 1;
    QTest::newRow("bad CRC") << true << 3 << 0;
}

void tst_RequestStatus::nfcStatusRead()
{
    QFETCH(bool, corrupt);
    QFETCH(int, readFail);
    QFETCH(int, records);
    {
        QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
        // The enclosing block destroys this QSettings, which writes the seeded counters out before
        // the worker reads the file.
        settings.setValue("WriteReadCount/ReadCount", 7);
        settings.setValue("WriteReadCount/ReadFail", 2);
    }
    SimNfcReader reader;
    NfcImageFixture image;
    // The image is split into its first 128 bytes and the 1024 after them; corrupt makes the
    // reader serve it with a bad CRC.
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024), corrupt);
    fixture->connectNfc(reader.portPath());
    wvpThread *w = fixture->worker();
    // A preset name lets the test see the read replace it: a corrupt image clears it, and a good
    // one sets the sensor's name.
    fixture->run([w] { w->productName = QStringLiteral("KQ23Z9"); });

    QSignalSpy status(w, &wvpThread::getDevStatus);
    const QStringList events = request(ACCESS_READ_STATUS, QVariantMap());
    // stage 4 reports 1 only for the corrupt image.
    QCOMPARE(events.mid(0, 3), (QStringList{"stage 2 0", "stage 3 0", QString("stage 4 %1").arg(corrupt ? 1 : 0)}));
    QCOMPARE(status.count(), records);
    if (records)
        QVERIFY(status.at(0).at(0).value<GET_DEVICE_INFO>().linkFlag);

    QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("WriteReadCount/ReadCount").toInt(), 8);
    QCOMPARE(settings.value("WriteReadCount/ReadFail").toInt(), readFail);
    QString name;
    fixture->run([&] { name = w->productName; });
    // A corrupt image names no device; a good one names the sensor it holds.
    if (corrupt)
        QCOMPARE(name, QString());
    else
        QVERIFY2(name.startsWith("ZV61"), qPrintable(name));
}

void tst_RequestStatus::serialOutputSwitch_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QVariantList>("switched");
    const QStringList done{"waiting 0"};
    // A refused switch and an unanswered one end the same way: waiting off, then error -1 4 with
    // the item Output2.
    const QStringList failed{"waiting 0", "error -1 4 Output2"};
    // Only a switch the device took is reported as switched, with what the device got.
    const QVariantList output2On{2, 1};
    QTest::newRow("num 2 value 1") << 2 << 1 << int(B::Answer) << "7e050c00100201000000007e" << done << output2On;
    QTest::newRow("num 1 value 0") << 1 << 0 << int(B::Answer) << "7e050c00100100000000007e" << done
                                   << QVariantList{1, 0};
    // Only the low byte of num and value goes into the frame, so 0x102 becomes 02 and 0x301
    // becomes 01, giving the same frame and result as num 2, value 1.
    QTest::newRow("low bytes only") << 0x102 << 0x301 << int(B::Answer) << "7e050c00100201000000007e" << done
                                    << output2On;
    QTest::newRow("refused") << 2 << 1 << int(B::Refuse) << "7e050c00100201000000007e" << failed << QVariantList();
    QTest::newRow("silent") << 2 << 1 << int(B::Silent) << "7e050c00100201000000007e" << failed << QVariantList();
}

void tst_RequestStatus::serialOutputSwitch()
{
    QFETCH(int, num);
    QFETCH(int, value);
    QFETCH(int, behaviour);
    QFETCH(QString, frame);
    QFETCH(QStringList, events);
    QFETCH(QVariantList, switched);
    SimDevice device;
    QCOMPARE(fixture->connectSerial(device.portPath()), 0);
    // The request logs in again first; this default behaviour answers the login, and the next one
    // applies to the switch frame.
    device.pushBehaviour(B()); // re-login
    B b;
    b.kind = B::Kind(behaviour);
    device.pushBehaviour(b);
    // Drops the connect-time traffic, so frames() starts with the re-login.
    device.clearLog();
    QSignalSpy accepted(fixture->worker(), &wvpThread::outputSwitched);
    QCOMPARE(request(ACCESS_SWITCH_OUTPUT, {{"num", num}, {"value", value}}), events);
    // In the switch frame, num and value are the two bytes right after 0x10.
    QCOMPARE(device.frames(), (QStringList{"7e010b003132333435367e", frame}));
    QCOMPARE(accepted.count(), switched.isEmpty() ? 0 : 1);
    if (!switched.isEmpty())
        QCOMPARE(accepted.at(0), switched);
}

void tst_RequestStatus::serialPower_data()
{
    QTest::addColumn<int>("powerOn");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("events");
    // The byte before the closing 7e is the power state: 01 for on and 00 for off.
    QTest::newRow("on") << 1 << int(B::Answer) << "7e05070059017e" << QStringList{"stage 5 0"};
    // The answer to power on is not looked at: the connection goes on whatever it says.
    QTest::newRow("on refused") << 1 << int(B::Refuse) << "7e05070059017e" << QStringList{"stage 5 0"};
    QTest::newRow("on, no answer") << 1 << int(B::Silent) << "7e05070059017e" << QStringList{"stage 5 0"};
    // The device powers down at once: nothing to wait for.
    QTest::newRow("off") << 0 << int(B::Silent) << "7e05070059007e" << QStringList{"stage 5 0"};
}

void tst_RequestStatus::serialPower()
{
    QFETCH(int, powerOn);
    QFETCH(int, behaviour);
    QFETCH(QString, frame);
    QFETCH(QStringList, events);
    SimDevice device;
    QCOMPARE(fixture->connectSerial(device.portPath()), 0);
    device.pushBehaviour(B());
    B b;
    b.kind = B::Kind(behaviour);
    device.pushBehaviour(b);
    device.clearLog();
    QCOMPARE(request(ACCESS_POWER, {{"powerOn", powerOn}}), events);
    QCOMPARE(device.frames().mid(0, 2), (QStringList{"7e010b003132333435367e", frame}));
}

namespace {
// Hex of the frames as the device logs them, shared by the two power-off tests.
const char loginFrame[] = "7e010b003132333435367e";
const char powerOffFrame[] = "7e05070059007e";
const char output2OnFrame[] = "7e050c00100201000000007e";
}

void tst_RequestStatus::serialPowerOffCyclesThePort()
{
    SimDevice device;
    QCOMPARE(fixture->connectSerial(device.portPath()), 0);
    // watchLine adds open and close entries to the frame log, so the port cycle shows up among the
    // frames.
    device.watchLine();
    device.clearLog();
    // The power-off goes out, then the port is closed; it is open again when the request ends.
    QCOMPARE(request(ACCESS_POWER, {{"powerOn", 0}}), QStringList{"stage 5 0"});
    QCOMPARE(device.frames(), (QStringList{loginFrame, powerOffFrame, "close"}));
    device.clearLog();
    // The next request comes over the reopened port and logs in again.
    QCOMPARE(request(ACCESS_SWITCH_OUTPUT, {{"num", 2}, {"value", 1}}), QStringList{"waiting 0"});
    QCOMPARE(device.frames(), (QStringList{"open", loginFrame, output2OnFrame}));
}

void tst_RequestStatus::requestDuringPowerOffFailsAtOnce()
{
    SimDevice device;
    QCOMPARE(fixture->connectSerial(device.portPath()), 0);
    wvpThread *w = fixture->worker();
    // The port stays closed for 2 s; a request that waited for its answer would wait 60 s.
    fixture->run([w] {
        // The QTRY limits below (10 s and 20 s) are far shorter than this timeout, so the test
        // passes only if the switch fails without reading.
        w->session->readTimeout = 60000;
        w->setWaitScale(0.25);
    });
    device.watchLine();
    device.clearLog();
    RequestSignalLog log(w);
    // Queued so the power request runs on the worker while the test keeps polling the device log.
    QMetaObject::invokeMethod(w, [w] { w->getInfo(ACCESS_POWER, {QVariantMap{{"powerOn", 0}}}); },
                              Qt::QueuedConnection);
    // Waits until the port is closed, so the second request arrives inside the power-off pause.
    QTRY_VERIFY_WITH_TIMEOUT(device.frames().contains("close"), 10000);
    // Taken inside the power request's pause, while the port is closed.
    QMetaObject::invokeMethod(w, [w] { w->getInfo(ACCESS_SWITCH_OUTPUT, {QVariantMap{{"num", 2}, {"value", 1}}}); },
                              Qt::QueuedConnection);
    QStringList events;
    // take() returns the events logged since the last call, so each poll appends them until the
    // power request's stage event arrives.
    QTRY_VERIFY_WITH_TIMEOUT((events += log.take()).contains("stage 5 0"), 20000);
    // It failed as a lost link, before the power request ended, and put nothing on the wire.
    QCOMPARE(events, (QStringList{"waiting 0", "error -1 3 ", "stage 5 0"}));
    QCOMPARE(device.frames(), (QStringList{loginFrame, powerOffFrame, "close"}));

    device.clearLog();
    // Restores short waits for the follow-up request, which reopens the port and logs in again.
    fixture->shortenWaits();
    QCOMPARE(request(ACCESS_SWITCH_OUTPUT, {{"num", 2}, {"value", 1}}), QStringList{"waiting 0"});
    QCOMPARE(device.frames(), (QStringList{"open", loginFrame, output2OnFrame}));
}

void tst_RequestStatus::nfcOutputSwitchLongPassword()
{
    SimNfcReader reader;
    fixture->connectNfc(reader.portPath());
    // Nine digits are given; only the first six fit the password bytes of the header.
    const QStringList events = request(ACCESS_SWITCH_OUTPUT, {{"num", 3}, {"value", 1}, {"password", "123456789"}});
    // Cut to the block's six bytes, the password is the device's and the arguments stay put.
    QCOMPARE(events, (QStringList{"stage 2 0", "stage 3 0", "waiting 0"}));
    const QList<SimNfcReader::Message> messages = reader.messages();
    QCOMPARE(messages.size(), 1);
    const QByteArray header = messages.at(0).header;
    // Header bytes 15 to 20 hold the password, byte 21 the output number and byte 22 the value.
    QCOMPARE(header.mid(15, 6), QByteArray("123456"));
    QCOMPARE(uint8_t(header.at(21)), uint8_t(3));
    QCOMPARE(uint8_t(header.at(22)), uint8_t(1));
}

void tst_RequestStatus::nfcOutputSwitchResult_data()
{
    QTest::addColumn<QByteArray>("devicePassword");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("switched");
    QTest::newRow("taken") << QByteArray("123456") << QStringList{"stage 2 0", "stage 3 0", "waiting 0"} << 1;
    // 3 makes the window ask for the password again; nothing was switched.
    QTest::newRow("wrong password") << QByteArray("654321")
                                    << QStringList{"stage 2 0", "stage 3 0", "waiting 0", "error 3 14 "} << 0;
}

void tst_RequestStatus::nfcOutputSwitchResult()
{
    QFETCH(QByteArray, devicePassword);
    QFETCH(QStringList, events);
    QFETCH(int, switched);
    SimNfcReader reader;
    // The reader's own password decides whether the switch is taken.
    reader.setPassword(devicePassword);
    fixture->connectNfc(reader.portPath());
    QSignalSpy accepted(fixture->worker(), &wvpThread::outputSwitched);
    QCOMPARE(request(ACCESS_SWITCH_OUTPUT, {{"num", 1}, {"value", 0}, {"password", "123456"}}), events);
    // outputSwitched is emitted only when the switch was taken, and it carries the number and
    // value that were sent.
    QCOMPARE(accepted.count(), switched);
    if (switched)
        QCOMPARE(accepted.at(0), (QVariantList{1, 0}));
}

QTEST_GUILESS_MAIN(tst_RequestStatus)
#include "tst_request_status.moc"
