/*
 * Exercises the worker's general-page read and write against a simulated device. Reads get canned
 * answers per get code from setGetAnswer; writes are checked through the payloads and frames the
 * device logged. Each test starts a worker in init, stops it in cleanup, connects it itself and
 * pins capability flags through setFlags before it requests anything. Records are built with
 * LeBytes, so field order and widths here must match the worker's record layout. Results come from
 * QSignalSpy on getGengeralStatus, commandError and waitingVisible, while setHandler and
 * setSetStatus make the device change its password or refuse a set code.
 */
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

#include "AccessType.h"
#include "LeBytes.h"
#include "SimDeviceWorkerTest.h"
#include "wvpThread.h"

// General page requests against the simulated device: records built here from the
// record tables, the bytes on the wire read back from the device's frame log.
class tst_RequestGeneral : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readGeneral_data();
    void readGeneral();
    void serverStatusWithoutDataCapability();
    void tcpRecordWithInvalidAddress();
    void passwordAndModeChange();
    void reloginRefusedAfterModeChange();
    void refusedPin();
    void emptyNewPassword();
    void refusedRecordIsReported();
    void secretsStayOutOfTheLog();

private:
    void setFlags(const std::function<void(wvpThread *)> &f);
};

// Turns a hex literal into raw bytes, which keeps the answer tables short.
static QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// TCP client record: keep-alive, heartbeat flags and texts, ports, four-byte and text addresses.
static QByteArray tcpRecord(const QByteArray &ip1, const QByteArray &ip2, const QByteArray &text1,
                            const QByteArray &text2, unsigned port1, unsigned port2)
{
    // Widths: three flag bytes, two 64-byte heartbeat texts, a byte and a 16-bit interval of 60,
    // two 16-bit ports, two raw four-byte addresses, then two 64-byte texts. readGeneral expects
    // the first text and the interval back as customContent and heartbeatInterval.
    return LeBytes().u8(1).u8(1).u8(0).text("ping", 64).text("pong", 64).u8(0).u16(60)
        .u16(port1).u16(port2).raw(ip1).raw(ip2).text(text1, 64).text(text2, 64).data();
}

void tst_RequestGeneral::init()
{
    // Connecting is left to each test; every test here calls connectWorker first.
    startWorker();
}

void tst_RequestGeneral::cleanup()
{
    stopWorker();
}

void tst_RequestGeneral::setFlags(const std::function<void(wvpThread *)> &f)
{
    // The worker pointer is fetched here and captured by value along with f, and fixture->run then
    // invokes the pair.
    wvpThread *w = fixture->worker();
    fixture->run([w, f] { f(w); });
}

void tst_RequestGeneral::readGeneral_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("name");
    // 2 versions, 6 status values and 4 names make 48 rows; status 4 and 5 lie past the four
    // defined states.
    for (int version : {18, 19})
        for (int status = 0; status <= 5; ++status)
            for (const char *name : {"KQ2381", "KQ2382", "KQ2383", "KQ4481"})
                QTest::addRow("v%d status %d %s", version, status, name) << version << status << QString(name);
}

void tst_RequestGeneral::readGeneral()
{
    QFETCH(int, version);
    QFETCH(int, status);
    QFETCH(QString, name);
    connectWorker();
    // [=] copies name and version into the closure that setFlags hands to fixture->run.
    setFlags([=](wvpThread *w) {
        w->productName = name;
        w->configVersion = version;
        w->isDu4Series = true;
        w->supportData = true;
        w->supportAws = false;
        w->isLoraDevice = false;
        w->supportSms = false;
        w->hasAnalogInputs = false;
        w->editionFlag = false;
        w->applicationMode = 0;
    });
    // Get code 15 answers mode 2, which both the record and the worker itself must then report.
    device->setGetAnswer(hex("15"), hex("02"));
    device->setGetAnswer(hex("2e"), LeBytes().u32(120).data());
    device->setGetAnswer(hex("28"), LeBytes().u32(3600).data());
    device->setGetAnswer(hex("33"), LeBytes().text("internet", 31).text("user", 31).text("secret", 31).data());
    // The three certificate answers differ: text gives the ca path, while an empty answer and a
    // single zero byte both give an empty path.
    device->setGetAnswer(hex("25"), "-----BEGIN CERTIFICATE-----");
    device->setGetAnswer(hex("26"), QByteArray());
    device->setGetAnswer(hex("27"), QByteArray(1, '\0'));
    device->setGetAnswer(hex("36"), LeBytes().text("pump house", 32).data());
    // One record carries both raw addresses and a text address. Version 18 expects the raw bytes
    // in dotted form for both servers; later versions expect the first text and an empty second
    // address.
    device->setGetAnswer(hex("37"), tcpRecord(hex("c0a8010a"), hex("0a000005"), "tcp.example.net", "", 5000, 6000));
    // The row's status byte comes back as the two server states.
    device->setGetAnswer(hex("38"), QByteArray(1, char(status)));
    device->setGetAnswer(hex("35"), LeBytes().u8(1).u8(0).text("broker.example.net", 64).text("client-7", 33)
                                        .text("bob", 33).text("mqttpass", 33).u8(0).u16(1883).u32(30).u32(60).data());
    device->setGetAnswer(hex("7a"), LeBytes().u8(0).u16(90).text("P123", 32).text("K456", 64).data());
    device->setGetAnswer(hex("14"), LeBytes().text("1234", 8).data());
    device->setGetAnswer(hex("12"), hex("03"));
    device->setGetAnswer(hex("29"), LeBytes().u32(600).data());
    // Two counter answers, each two bytes and then a 32-bit count; which ones reach the record
    // depends on the product name.
    device->setGetAnswer(hex("6001"), LeBytes().u8(1).u8(1).u32(4242).data());
    device->setGetAnswer(hex("6002"), LeBytes().u8(0).u8(1).u32(77).data());

    QSignalSpy spy(fixture->worker(), &wvpThread::getGengeralStatus);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    request(ACCESS_READ_GENERAL, {});
    QCOMPARE(errors.count(), 0);
    QCOMPARE(spy.count(), 1);
    // first() twice picks the first emission and its only argument.
    const GET_GENGERAL_INFO r = spy.first().first().value<GET_GENGERAL_INFO>();
    QCOMPARE(r.applicationMode, 2);
    QCOMPARE(r.keepAliveInterval, QString("120"));
    QCOMPARE(r.reportingInterval, QString("3600"));
    QCOMPARE(r.apn, QString("internet"));
    QCOMPARE(r.caFilePath, QString("ca"));
    QCOMPARE(r.cliCerFilePath, QString());
    QCOMPARE(r.cliKeyFilePath, QString());
    QCOMPARE(r.description, QString("pump house"));
    QCOMPARE(r.customContent, QString("ping"));
    QCOMPARE(r.heartbeatInterval, QString("60"));
    QCOMPARE(r.serverPort1, QString("5000"));
    QCOMPARE(r.serverAddr1, version > 18 ? QString("tcp.example.net") : QString("192.168.1.10"));
    QCOMPARE(r.serverAddr2, version > 18 ? QString() : QString("10.0.0.5"));
    const QString on("Connected"), off("Disconnected");
    // Indexed by the status byte: 0 both down, 1 first up, 2 second up, 3 both up, 4 and 5 both
    // empty. For status 2, serverStatus1 is Disconnected and serverStatus2 is Connected.
    const QString s1[] = {off, on, off, on, QString(), QString()};
    const QString s2[] = {off, off, on, on, QString(), QString()};
    QCOMPARE(r.serverStatus1, s1[status]);
    QCOMPARE(r.serverStatus2, s2[status]);
    QCOMPARE(r.brokerAddr, QString("broker.example.net"));
    QCOMPARE(r.brokerPort, QString("1883"));
    QCOMPARE(r.mqttPwd, QString("mqttpass"));
    QCOMPARE(r.oneNetKeepAlive, QString("90"));
    QCOMPARE(r.oneNetKey, QString("K456"));
    QCOMPARE(r.aliyunClientID, QString());
    QCOMPARE(r.pinCode, QString("1234"));
    QCOMPARE(r.networkType, 3);
    QCOMPARE(r.dataCollectInterval, 600);
    // Every name but the last in the data table expects the first counter; only the first name
    // expects the second.
    const bool counter1 = name != "KQ4481";
    const bool counter2 = name == "KQ2381";
    QCOMPARE(r.gpioCounter1Enable, counter1 ? QString("1") : QString());
    QCOMPARE(r.gpioCounter, counter1 ? QString("4242") : QString());
    QCOMPARE(r.gpioCounter2, counter2 ? QString("77") : QString());
    QCOMPARE(r.gpioCounterStart2, counter2 ? QString("1") : QString());
    QVERIFY(r.replyMarker != 9999);
    // The read also stores the mode in the worker, not only in the record.
    QCOMPARE(fixture->worker()->applicationMode, 2);
}

void tst_RequestGeneral::serverStatusWithoutDataCapability()
{
    connectWorker();
    // Without data support the status read must do nothing but the re-login: no record, no error
    // and no waiting signal.
    setFlags([](wvpThread *w) { w->supportData = false; });
    device->setGetAnswer(hex("38"), hex("03"));
    QSignalSpy records(fixture->worker(), &wvpThread::getGengeralStatus);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    request(ACCESS_READ_SERVER_STATUS, {});
    QCOMPARE(records.count() + errors.count() + waiting.count(), 0);
    QCOMPARE(device->frameCount(), 1); // the re-login only

    // The spies stay in place; with support restored, answer 03 gives both servers Connected, as
    // in readGeneral's status table.
    setFlags([](wvpThread *w) { w->supportData = true; });
    request(ACCESS_READ_SERVER_STATUS, {});
    QCOMPARE(records.count(), 1);
    const GET_GENGERAL_INFO r = records.first().first().value<GET_GENGERAL_INFO>();
    QVERIFY(r.serverStatusOnly);
    QCOMPARE(r.serverStatus1, QString("Connected"));
    QCOMPARE(r.serverStatus2, QString("Connected"));
}

// A general write map for the given mode. The first server address has an octet above 255, while
// every other field is valid.
static QVariantMap cloudWrite(int mode)
{
    QVariantMap m;
    m.insert("applicationMode", mode);
    m.insert("reportingInterval", 300);
    m.insert("pinCode", "1234");
    m.insert("networkType", 2);
    m.insert("tcpKeepAlive", 1);
    m.insert("customHeartbeatMode", 1);
    m.insert("customContent", "ping");
    m.insert("responseContent", "pong");
    m.insert("heartbeatInterval", 60);
    m.insert("serverAddr1", "10.0.0.300");
    m.insert("serverPort1", 5000);
    m.insert("serverAddr2", "10.0.0.5");
    m.insert("serverPort2", 6000);
    m.insert("apn", "internet");
    return m;
}

static QByteArray setWithCode(const QList<QByteArray> &sets, uint8_t code)
{
    // Empty payloads are skipped before s[0] is read. The first payload whose leading byte equals
    // code wins, and an empty result means none was sent.
    for (const QByteArray &s : sets)
        if (!s.isEmpty() && uint8_t(s[0]) == code)
            return s;
    return QByteArray();
}

void tst_RequestGeneral::tcpRecordWithInvalidAddress()
{
    connectWorker();
    setFlags([](wvpThread *w) {
        w->productName = "KQ4481";
        w->configVersion = 18;
        w->isDu4Series = true;
        // Version 18 is the layout whose addresses go out as four raw bytes.
        w->applicationMode = 2;
    });
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    request(ACCESS_WRITE_GENERAL, cloudWrite(2));
    QCOMPARE(errors.count(), 0);
    // One waiting signal and no error: an invalid address does not fail the write.
    QCOMPARE(waiting.count(), 1);
    const QByteArray tcp = setWithCode(device->setPayloads(), 0x37);
    // The invalid first address goes out as four zero bytes, with an empty text and port 0, while
    // the second address and its port pass unchanged.
    const QByteArray expected = hex("37") + tcpRecord(hex("00000000"), hex("0a000005"), "", "", 0, 6000);
    QCOMPARE(tcp.toHex(), expected.toHex());
}

// Password change and mode change in one write; a request queued meanwhile runs in the pause.
void tst_RequestGeneral::passwordAndModeChange()
{
    connectWorker();
    setFlags([](wvpThread *w) {
        w->productName = "KQ2381";
        w->configVersion = 19;
        w->isDu4Series = true;
        w->applicationMode = 2;
    });
    SimDevice *d = device.data();
    // A set payload starting with 0x11 makes the device take six bytes from offset 7 as its
    // password, so later logins with the new one are accepted.
    device->setHandler([d](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type == 0x05 && payload.startsWith('\x11'))
            d->setPassword(payload.mid(7, 6));
        return std::nullopt;
    });
    QVariantMap m = cloudWrite(6);
    m.insert("oldPwd", "123456");
    m.insert("newPwd", "abcdef");
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    wvpThread *w = fixture->worker();
    // The queued ACCESS_NONE call can run only once the write returns to the event loop; the frame
    // order below puts it in the pause after the mode set.
    fixture->run([w, m] {
        QMetaObject::invokeMethod(w, "getInfo", Qt::QueuedConnection, Q_ARG(int, ACCESS_NONE),
                                  Q_ARG(QVariantList, QVariantList()));
        w->getInfo(ACCESS_WRITE_GENERAL, QVariantList{m});
    });
    QCOMPARE(errors.count(), 0);
    const QStringList f = device->frames();
    const QString modeSet = QString::fromLatin1(SimDevice::frame(0x05, hex("1506")).toHex());
    const QString newLogin = QString::fromLatin1(SimDevice::frame(0x01, "abcdef").toHex());
    // The mode set must not be the first frame, since the re-login comes before it.
    const int at = f.indexOf(modeSet);
    QVERIFY(at > 0);
    // Exactly four frames follow the mode set: if it sits at index 10, the log holds 15 frames.
    QCOMPARE(f.size(), at + 5);
    QCOMPARE(f.at(at + 1), newLogin); // the queued request, run inside the pause
    QCOMPARE(f.at(at + 2), newLogin); // the login after the pause
    // After the second login the write goes on with the set starting 0x60; one more frame follows
    // it unchecked.
    QCOMPARE(f.at(at + 3), QString::fromLatin1(SimDevice::frame(0x05, hex("600100000000")).toHex()));
    // Once the change has gone through, the worker keeps the new password.
    QCOMPARE(fixture->worker()->password, QString("abcdef"));
}

void tst_RequestGeneral::reloginRefusedAfterModeChange()
{
    connectWorker();
    setFlags([](wvpThread *w) {
        w->productName = "KQ2381";
        w->isDu4Series = true;
        w->applicationMode = 2;
    });
    // The device drops its old password when it changes mode.
    SimDevice *d = device.data();
    // Any set payload starting with 0x15 switches the device to another password, so the worker's
    // re-login with the old one is refused.
    device->setHandler([d](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type == 0x05 && payload.startsWith('\x15'))
            d->setPassword("zzzzzz");
        return std::nullopt;
    });
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    request(ACCESS_WRITE_GENERAL, cloudWrite(5));
    // The refused re-login ends the write with one disconnect error and a single
    // waitingVisible(false), and the set starting with 0x60 never goes out.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), -1);
    QCOMPARE(errors.first().at(1).toInt(), int(CMD_ERROR_DISCONNECTED));
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(waiting.first().first().toBool(), false);
    QVERIFY(setWithCode(device->setPayloads(), 0x60).isEmpty());
}

void tst_RequestGeneral::refusedPin()
{
    connectWorker();
    setFlags([](wvpThread *w) {
        w->isLoraDevice = false;
        w->isDu4Series = true;
    });
    // The device refuses set code 14, the PIN.
    device->setSetStatus(0x14, 1);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    request(ACCESS_WRITE_GENERAL, cloudWrite(2));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), -1);
    // Code 4 carries the item name; there is no waiting signal, and the PIN set is the last frame,
    // so nothing follows the refusal.
    QCOMPARE(errors.first().at(1).toInt(), 4);
    QCOMPARE(errors.first().at(2).toString(), QString("PIN code"));
    QCOMPARE(waiting.count(), 0);
    const QStringList f = device->frames();
    QCOMPARE(f.last(), QString::fromLatin1(SimDevice::frame(0x05, hex("14") + "1234").toHex()));
}

void tst_RequestGeneral::emptyNewPassword()
{
    connectWorker();
    QVariantMap m = cloudWrite(2);
    m.insert("oldPwd", "123456");
    // An empty new password is rejected before anything is sent: no set payloads, an error with
    // empty text, and the worker's password unchanged.
    m.insert("newPwd", "");
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    request(ACCESS_WRITE_GENERAL, m);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(CMD_ERROR_PASSWORD));
    QCOMPARE(errors.first().at(2).toString(), QString());
    QVERIFY(device->setPayloads().isEmpty());
    QCOMPARE(fixture->worker()->password, QString("123456"));
}

void tst_RequestGeneral::refusedRecordIsReported()
{
    connectWorker();
    setFlags([](wvpThread *w) {
        w->isDu4Series = true;
        w->applicationMode = 2;
    });
    // Refusing set code 37, the TCP record, reports the item TCP and stops the write.
    device->setSetStatus(0x37, 1);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    request(ACCESS_WRITE_GENERAL, cloudWrite(2));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(CMD_ERROR_SET_ITEM));
    QCOMPARE(errors.first().at(2).toString(), QString("TCP"));
    QCOMPARE(waiting.count(), 0);
    QVERIFY(setWithCode(device->setPayloads(), 0x33).isEmpty()); // no APN after the refusal
}

// Kept apart from the entry tests' capture. The handler holds the QMutex while appending and the
// test holds it while reading.
static QMutex logMutex;
static QStringList logLines;
static void captureMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&logMutex);
    logLines.append(text);
}

void tst_RequestGeneral::secretsStayOutOfTheLog()
{
    connectWorker();
    setFlags([](wvpThread *w) {
        w->isDu4Series = true;
        w->applicationMode = 2;
    });
    // Mode 6 plus a password change and the broker, APN and PIN secrets, so every field that
    // carries a secret is written.
    QVariantMap m = cloudWrite(6);
    m.insert("oldPwd", "123456");
    m.insert("newPwd", "s3cr3t");
    m.insert("mqttPwd", "brokerpass");
    m.insert("apnPwd", "apnpass");
    m.insert("pinCode", "9876");
    SimDevice *d = device.data();
    // The same password handler as passwordAndModeChange, so the device accepts the change.
    device->setHandler([d](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type == 0x05 && payload.startsWith('\x11'))
            d->setPassword(payload.mid(7, 6));
        return std::nullopt;
    });
    // Cleared without the lock, because the handler is not installed until the next line.
    logLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    request(ACCESS_WRITE_GENERAL, m);
    qInstallMessageHandler(previous);
    QMutexLocker lock(&logMutex);
    QVERIFY(!logLines.isEmpty());
    // Joined with newlines, so one search covers every line.
    const QString all = logLines.join('\n');
    for (const QByteArray &secret : {QByteArray("123456"), QByteArray("s3cr3t"), QByteArray("brokerpass"),
                                     QByteArray("apnpass"), QByteArray("9876")}) {
        // Each secret must appear neither as text nor in its toHex spelling.
        QVERIFY2(!all.contains(QString::fromLatin1(secret)), secret.constData());
        QVERIFY2(!all.contains(QString::fromLatin1(secret.toHex())), secret.constData());
    }
}

QTEST_GUILESS_MAIN(tst_RequestGeneral)
#include "tst_request_general.moc"
