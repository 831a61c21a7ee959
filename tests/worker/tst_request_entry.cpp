/*
 * Drives the request dispatcher through the fixture against a simulated device, then checks the
 * events the fixture reports and the frames the device received. Each test starts and connects a
 * fresh worker in init and stops it in cleanup, so behaviours queued with pushBehaviour apply only
 * to that test. Behaviours are pushed in the order their frames should arrive: a default B
 * accepts, Silent gives no answer and Refuse refuses. The last test swaps Qt's message handler to
 * check everything logged during a connect and login.
 */
#include <QtTest>

#include "AccessType.h"
#include "SimDeviceWorkerTest.h"
#include "wvpThread.h"

#include <mutex>

// The dispatcher's entry against the simulated device: the re-login before every request,
// the range check, the login and reboot requests, requests without their map, and the log.
class tst_RequestEntry : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void silentReloginEndsRequest();
    void reloginOnly_data();
    void reloginOnly();
    void loginRequestLogsInTwice();
    void reboot_data();
    void reboot();
    void missingMap_data();
    void missingMap();
    void passwordNeverLogged();
};

using B = SimDevice::Behaviour;

namespace {

// The frame the device should receive for a login with the fixture's starting password. Every test
// here expects it at least once, because each request begins with a re-login.
const QString LOGIN_123456 = QStringLiteral("7e010b003132333435367e");

// Guards captured: the handler appends under it, and passwordNeverLogged clears and reads under
// it.
std::mutex logMutex;
QStringList captured;

// Installed as the Qt message handler. It ignores type and context and keeps only the text, so the
// checks cover the message body alone.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::lock_guard<std::mutex> lock(logMutex);
    captured << message;
}

// Behaviour of kind Silent with every other field left at its default, for frames the device must
// not answer.
B silent()
{
    B b;
    b.kind = B::Silent;
    return b;
}

} // namespace

void tst_RequestEntry::init()
{
    // Both steps run before every test; passwordNeverLogged connects again itself so that connect
    // messages are captured.
    startWorker();
    connectWorker();
}

void tst_RequestEntry::cleanup()
{
    stopWorker();
}

void tst_RequestEntry::silentReloginEndsRequest()
{
    // The only queued behaviour is Silent, and the re-login frame takes it. With no answer the
    // request reports waiting and then an error, and the switch frame is never sent, so the log
    // holds a single frame.
    device->pushBehaviour(silent());
    const QVariantMap map{{"num", 2}, {"value", 1}};
    QCOMPARE(request(ACCESS_SWITCH_OUTPUT, map), (QStringList{"waiting 0", "error -1 3 "}));
    device->drain();
    QCOMPARE(device->frames(), QStringList{LOGIN_123456});
}

void tst_RequestEntry::reloginOnly_data()
{
    QTest::addColumn<int>("type");
    // 33 lies past the known types and -1 before them; like ACCESS_NONE, each must do nothing
    // beyond the re-login.
    QTest::newRow("type 33") << 33;
    QTest::newRow("type -1") << -1;
    QTest::newRow("none") << int(ACCESS_NONE);
}

void tst_RequestEntry::reloginOnly()
{
    QFETCH(int, type);
    // No events at all: a type out of range is dropped without an error event.
    QCOMPARE(request(type, QVariantMap{{"num", 1}}), QStringList());
    device->drain();
    QCOMPARE(device->frames(), QStringList{LOGIN_123456});
}

void tst_RequestEntry::loginRequestLogsInTwice()
{
    // The first login is accepted, the second refused: the second one's result is reported.
    B refuse;
    refuse.kind = B::Refuse;
    device->pushBehaviour(B());
    device->pushBehaviour(refuse);
    // The trailing 1 follows the refused second login; passwordNeverLogged gets 0 when the login
    // is accepted.
    QCOMPARE(fixture->request(ACCESS_LOGIN, {}), QStringList{"stage 1 1"});
    QCOMPARE(device->frames(), (QStringList{LOGIN_123456, LOGIN_123456}));
}

void tst_RequestEntry::reboot_data()
{
    QTest::addColumn<bool>("pingAnswered");
    QTest::addColumn<QStringList>("events");
    // An unanswered ping turns a silent success into an error event.
    QTest::newRow("device back") << true << QStringList();
    QTest::newRow("device gone") << false << QStringList{"error 0 2 "};
}

void tst_RequestEntry::reboot()
{
    QFETCH(bool, pingAnswered);
    QFETCH(QStringList, events);
    device->pushBehaviour(B());        // login
    device->pushBehaviour(B());        // reboot
    // The third behaviour answers the frame sent after the reboot; Silent makes the device look
    // gone.
    device->pushBehaviour(pingAnswered ? B() : silent());
    QCOMPARE(fixture->request(ACCESS_REBOOT, {}), events);
    // Both rows send the same three frames and differ only in their events.
    QCOMPARE(device->frames(), (QStringList{LOGIN_123456, "7e0205007e", "7e0605007e"}));
}

void tst_RequestEntry::missingMap_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("frames");
    const QString login = LOGIN_123456;
    // Every key reads as 0, false or empty.
    QTest::newRow("output switch") << int(ACCESS_SWITCH_OUTPUT) << QStringList{"waiting 0"}
                                   << QStringList{login, "7e050c00100000000000007e"};
    // The certificate request shows waiting and fails on a file open before it sends anything, so
    // only the re-login reaches the device.
    QTest::newRow("certificate") << int(ACCESS_CERTIFICATE) << QStringList{"waiting 1", "error -1 12  File Open"}
                                 << QStringList{login};
    QTest::newRow("channel write") << int(ACCESS_WRITE_MODBUS_CHANNELS) << QStringList{"waiting 0"}
                                   << QStringList{login, "7e050c00300000000000007e"};
    // Fetching a channel with no map sends nothing and reports nothing.
    QTest::newRow("channel fetch") << int(ACCESS_FETCH_MODBUS_CHANNEL) << QStringList() << QStringList{login};
}

void tst_RequestEntry::missingMap()
{
    QFETCH(int, type);
    QFETCH(QStringList, events);
    QFETCH(QStringList, frames);
    QCOMPARE(fixture->request(type, {}), events);
    QCOMPARE(device->frames(), frames);
}

void tst_RequestEntry::passwordNeverLogged()
{
    {
        std::lock_guard<std::mutex> lock(logMutex);
        captured.clear();
    }
    // The old handler is restored right after the login, so only this connect and login are
    // captured.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    QCOMPARE(fixture->connectSerial(device->portPath()), 0);
    const QStringList events = fixture->request(ACCESS_LOGIN, {});
    qInstallMessageHandler(previous);
    QCOMPARE(events, QStringList{"stage 1 0"});
    QVERIFY(device->frames().contains(LOGIN_123456));

    std::lock_guard<std::mutex> lock(logMutex);
    // A non-empty capture makes sure the checks below saw real output.
    QVERIFY(!captured.isEmpty());
    // No line may hold the password as text or as hex bytes, packed or spaced.
    for (const QString &line : qAsConst(captured)) {
        QVERIFY2(!line.contains("123456"), qPrintable(line));
        QVERIFY2(!line.contains("313233343536", Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.contains("31 32 33 34 35 36", Qt::CaseInsensitive), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(tst_RequestEntry)
#include "tst_request_entry.moc"
