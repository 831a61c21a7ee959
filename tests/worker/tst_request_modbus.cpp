/*
 * Checks the worker's Modbus-family general page requests on a simulated device by comparing the
 * exact SET payloads it sends and the records it emits. connectWorker logs in under one product
 * name, then sets the configuration version, series and SMS flags; the version picks between the
 * 18 and 19 record layouts. Write tests hand tab maps to ACCESS_WRITE_MODBUS_GENERAL and build the
 * expected bytes with LeBytes. Read tests preload GET answers and decode the
 * GET_MUDBUS_GENGERAL_INFO records. Refusals are staged with setSetStatus and observed through
 * commandError and waitingVisible.
 */
#include <QSignalSpy>
#include <QtTest>

#include "AccessType.h"
#include "LeBytes.h"
#include "SimDeviceWorkerTest.h"
#include "wvpThread.h"

// Modbus-family general page requests against the simulated device.
class tst_RequestModbus : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void basicTabIntervals();
    void refusedPasswordStopsTheTab();
    void cloudSectionOfEachMode_data();
    void cloudSectionOfEachMode();
    void rs232Record_data();
    void rs232Record();
    void rs485Record_data();
    void rs485Record();
    void refusedPortIsReported();
    void linkStates_data();
    void linkStates();
    void readRs232Tab();

private:
    void connectWorker(int version);
};

// Shorthand for the expected payloads below, which are written as hex text.
static QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

void tst_RequestModbus::init()
{
    startWorker();
}

void tst_RequestModbus::cleanup()
{
    stopWorker();
}

void tst_RequestModbus::connectWorker(int version)
{
    connectAs("KQ2382");
    wvpThread *w = fixture->worker();
    // Set after connectAs, so each test fixes the version and series itself whatever the product
    // name implies.
    fixture->run([w, version] {
        w->configVersion = version;
        w->isDu4Series = false;
        w->isLoraDevice = false;
        w->supportSms = true;
    });
}

// readIndex 0 selects the Basic tab; the other values are what the expected payloads in
// basicTabIntervals encode.
static QVariantMap basicTab()
{
    QVariantMap m;
    m.insert("readIndex", 0);
    m.insert("reportingInterval", 300);
    m.insert("dataCollectInterval", 60);
    m.insert("pinCode", "1234");
    m.insert("networkType", 1);
    m.insert("apn", "internet");
    m.insert("gpioCounter1Enable", 1);
    return m;
}

void tst_RequestModbus::basicTabIntervals()
{
    connectWorker(18);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    request(ACCESS_WRITE_MODBUS_GENERAL, basicTab());
    QCOMPARE(errors.count(), 0);
    QCOMPARE(waiting.count(), 1);
    // The whole list is compared, order included: the collect interval (0x29, 60 = 0x3c) comes
    // first and the reporting interval (0x28, 300) near the end. The APN is a 31-byte text field
    // followed by 62 zero bytes.
    QList<QByteArray> expected = {
        hex("29" "3c000000"),
        hex("17" "2c000000"),  // report time: the low byte of 300
        hex("14") + "1234",
        hex("1201"),
        hex("33") + LeBytes().text("internet", 31).zeros(62).data(),
        hex("28" "2c010000"),  // reporting interval: 300
        hex("6001" "01000000"),
    };
    QCOMPARE(device->setPayloads(), expected);
}

void tst_RequestModbus::refusedPasswordStopsTheTab()
{
    connectWorker(18);
    // Status 1 for SET 0x11 makes the device refuse the password change.
    device->setSetStatus(0x11, 1);
    QVariantMap m = basicTab();
    m.insert("oldPwd", "123456");
    m.insert("newPwd", "abcdef");
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    request(ACCESS_WRITE_MODBUS_GENERAL, m);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(CMD_ERROR_PASSWORD));
    QCOMPARE(waiting.count(), 0);
    // The refused change is the last payload, so no Basic-tab value is sent after it; it carries
    // the old password and then the new one as plain text.
    QCOMPARE(device->setPayloads().last().toHex(), (hex("11") + "123456abcdef").toHex());
    // The worker keeps the old password because the change was refused.
    QCOMPARE(fixture->worker()->password, QString("123456"));
}

// A DU4 controller writes the section of its application mode before the polling interval
// (0x29); a refused record of the section ends the write there.
void tst_RequestModbus::cloudSectionOfEachMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("refusedCode");
    QTest::addColumn<QString>("refusedItem");
    // SMS has no section, so 0x29 is the first SET and there is nothing to refuse. UDP writes the
    // same section as TCP and reports a refusal under the TCP name.
    QTest::newRow("SMS") << 0 << QByteArray() << 0 << QString();
    QTest::newRow("TCP") << 2 << hex("3637") << 0x37 << "TCP";
    QTest::newRow("UDP") << 3 << hex("3637") << 0x37 << "TCP";
    QTest::newRow("AWS") << 4 << hex("2e2824") << 0x24 << "Server Address";
    QTest::newRow("cloud") << 5 << hex("2e") << 0x2e << "Keep Alive Interval";
    QTest::newRow("MQTT") << 6 << hex("3536") << 0x35 << "MQTT";
    QTest::newRow("Aliyun") << 7 << hex("46") << 0x46 << "Aliyun";
    QTest::newRow("OneNET") << 8 << hex("7a") << 0x7a << "OneNET";
}

void tst_RequestModbus::cloudSectionOfEachMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, section);
    QFETCH(int, refusedCode);
    QFETCH(QString, refusedItem);
    connectWorker(19);
    wvpThread *w = fixture->worker();
    fixture->run([w] { w->isDu4Series = true; });
    QVariantMap m = basicTab();
    m.insert("applicationMode", mode);
    m.insert("awsServerAddr", "aws.example.com");
    // Collects the first byte of each SET payload in order, so the section's codes can be compared
    // as a single string.
    auto codes = [this] {
        QByteArray c;
        for (const QByteArray &payload : device->setPayloads())
            c.append(payload.left(1));
        return c;
    };

    QSignalSpy errors(w, &wvpThread::commandError);
    request(ACCESS_WRITE_MODBUS_GENERAL, m);
    QCOMPARE(errors.count(), 0);
    // Only the leading codes are compared: the section's codes, with 0x29 directly after them.
    QCOMPARE(codes().left(section.size() + 1).toHex(), (section + hex("29")).toHex());

    if (refusedItem.isEmpty())
        return;
    device->clearLog();
    // Each row refuses the last code of its section, for example 0x24 for AWS, the third of 2e 28
    // 24.
    device->setSetStatus(uint8_t(refusedCode), 1);
    request(ACCESS_WRITE_MODBUS_GENERAL, m);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(CMD_ERROR_SET_ITEM));
    QCOMPARE(errors.first().at(2).toString(), refusedItem);
    // 0x29 never goes out once a record of the section has been refused.
    QVERIFY(!codes().contains(char(0x29)));
}

// Shared by the write check and the read test; protocol is the only field that varies, and the
// 31-character register string fills a 32-byte field.
static QByteArray portHead(unsigned protocol)
{
    // baud, data bits, stop bits, parity, unused, serial type, enable, protocol,
    // keep-alive, reconnect, retries, packet length, frame interval, register string
    return LeBytes().u32(115200).u8(8).u8(1).u8(2).u8(0).u8(0).u8(1).u8(protocol)
        .u16(60).u16(30).u16(5).u16(512).u16(100).text(QByteArray("R").repeated(31), 32).data();
}

void tst_RequestModbus::rs232Record_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("addr1");
    QTest::addColumn<QByteArray>("destinations");
    // A 70-character host is longer than the 64-byte text field of version 19 and is cut to 63
    // characters.
    const QByteArray host = QByteArray("h").repeated(70);
    // For a UDP server (protocol 3), the first destination carries the listen port 502, not
    // serverPort1. Version 19 writes both addresses as 64-byte text and ends with two zero bytes;
    // version 18 writes each as four address bytes.
    QTest::newRow("UDP server, text form") << 19 << 3 << QString(host)
        << LeBytes().text(host.left(63), 64).u16(502).text("10.0.0.2", 64).u16(9001).u8(0).u8(0).data();
    QTest::newRow("UDP server, four bytes") << 18 << 3 << QString("10.0.0.1")
        << LeBytes().raw(hex("0a000001")).u16(502).raw(hex("0a000002")).u16(9001).data();
    QTest::newRow("TCP client, host name at 18") << 18 << 0 << QString("example.net")
        << LeBytes().zeros(4).u16(0).raw(hex("0a000002")).u16(9001).data();
    QTest::newRow("TCP client, 0.0.0.0") << 18 << 0 << QString("0.0.0.0")
        << LeBytes().zeros(4).u16(9000).raw(hex("0a000002")).u16(9001).data();
}

void tst_RequestModbus::rs232Record()
{
    QFETCH(int, version);
    QFETCH(int, protocol);
    QFETCH(QString, addr1);
    QFETCH(QByteArray, destinations);
    connectWorker(version);
    QVariantMap m;
    m.insert("readIndex", 2);
    m.insert("enable", 1);
    m.insert("baudrate", 115200);
    m.insert("databits", 8);
    m.insert("stopbits", 1);
    m.insert("parity", 2);
    m.insert("protocol", protocol);
    m.insert("keepAliveInterval", 60);
    m.insert("reconnectInterval", 30);
    m.insert("keppAliveRetryTimes", 5);
    m.insert("packetLength", 512);
    m.insert("frameInterval", 100);
    // Forty characters are given, but only the 31 that portHead builds appear in the payload.
    m.insert("registerString", QString("R").repeated(40));
    m.insert("serverAddr1", addr1);
    m.insert("serverPort1", 9000);
    m.insert("serverAddr2", "10.0.0.2");
    m.insert("serverPort2", 9001);
    m.insert("linstenPort", 502);
    m.insert("bridgeLoraWanEnable", 1);
    m.insert("bridgeLoraWanPort", 10);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    request(ACCESS_WRITE_MODBUS_GENERAL, m);
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(device->setPayloads().size(), 1);
    // readIndex 2 becomes the payload prefix 03 02, and exactly one SET is sent for the RS232 tab.
    QCOMPARE(device->setPayloads().first().toHex(), (hex("0302") + portHead(protocol) + destinations).toHex());
}

void tst_RequestModbus::rs485Record_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("tail");
    // The tail sizes match the address forms: 12 is two 4-byte addresses plus two ports, and 132
    // is two 64-byte text addresses plus two ports. Only version 19 appends the bridge enable and
    // port bytes.
    QTest::newRow("18: no bridge bytes") << 18 << QByteArray(12, '\0');
    QTest::newRow("19: bridge bytes") << 19 << QByteArray(132, '\0') + hex("010a");
}

void tst_RequestModbus::rs485Record()
{
    QFETCH(int, version);
    QFETCH(QByteArray, tail);
    connectWorker(version);
    QVariantMap m;
    m.insert("readIndex", 1);
    m.insert("enable", 1);
    m.insert("baudrate", 9600);
    m.insert("databits", 8);
    m.insert("stopbits", 1);
    m.insert("parity", 0);
    m.insert("bridgeLoraWanEnable", 1);
    m.insert("bridgeLoraWanPort", 266); // low 8 bits: 10
    m.insert("protocol", 2);
    m.insert("serverPort1", 9000);
    request(ACCESS_WRITE_MODBUS_GENERAL, m);
    // The numeric fields and the register string that the map leaves out are expected as zeros.
    const QByteArray head = LeBytes().u32(9600).u8(8).u8(1).u8(0).u8(0).u8(0).u8(1).u8(0).zeros(10).zeros(32).data();
    QCOMPARE(device->setPayloads().first().toHex(), (hex("0301") + head + tail).toHex());
}

void tst_RequestModbus::refusedPortIsReported()
{
    connectWorker(19);
    // Refusing SET 0x03 refuses the port record, which is reported under the name RS232 for
    // readIndex 2.
    device->setSetStatus(0x03, 1);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    QVariantMap m;
    m.insert("readIndex", 2);
    request(ACCESS_WRITE_MODBUS_GENERAL, m);
    QCOMPARE(waiting.count(), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toInt(), int(CMD_ERROR_SET_ITEM));
    QCOMPARE(errors.first().at(2).toString(), QString("RS232"));
}

// Both the RS232 status read and the tab read take the link states from the same bytes.
void tst_RequestModbus::linkStates_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("at1");
    QTest::addColumn<int>("at2");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("state1");
    QTest::addColumn<QString>("state2");
    // Only a byte equal to 1 reads as Connected, so 0x11 and a byte one past the offset both leave
    // the state Disconnected.
    const QString on("Connected"), off("Disconnected");
    QTest::newRow("18: bytes 10 and 17") << 18 << 10 << 17 << 1 << on << on;
    QTest::newRow("18: byte 11 is no link state") << 18 << 11 << 18 << 1 << off << off;
    QTest::newRow("19: bytes 71 and 138") << 19 << 71 << 138 << 1 << on << on;
    QTest::newRow("19: 0x11 is not 01") << 19 << 71 << 138 << 0x11 << off << off;
    QTest::newRow("19: only the first") << 19 << 71 << 139 << 1 << on << off;
}

void tst_RequestModbus::linkStates()
{
    QFETCH(int, version);
    QFETCH(int, at1);
    QFETCH(int, at2);
    QFETCH(int, value);
    QFETCH(QString, state1);
    QFETCH(QString, state2);
    connectWorker(version);
    QByteArray block(200, '\0');
    block[at1] = char(value);
    block[at2] = char(value);
    // GET 0x21 supplies the link-state bytes, and the RS232 port GET is answered with zeros.
    device->setGetAnswer(hex("21"), block);
    device->setGetAnswer(hex("0302"), QByteArray(65, '\0'));

    QSignalSpy records(fixture->worker(), &wvpThread::getMudbusGengeralStatus);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    QVariantMap m;
    m.insert("readIndex", 2);
    request(ACCESS_READ_RS232_STATUS, m);
    // The status-only read never signals the waiting indicator; the tab read signals it once.
    QCOMPARE(waiting.count(), 0);
    request(ACCESS_READ_MODBUS_GENERAL, m);
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(records.count(), 2);
    const auto status = records.at(0).first().value<GET_MUDBUS_GENGERAL_INFO>();
    const auto tab = records.at(1).first().value<GET_MUDBUS_GENGERAL_INFO>();
    // rs232StatusOnly is what tells the two records apart.
    QVERIFY(status.rs232StatusOnly);
    QVERIFY(!tab.rs232StatusOnly);
    QCOMPARE(status.rs232ServerStatus1, state1);
    QCOMPARE(status.rs232ServerStatus2, state2);
    QCOMPARE(tab.rs232ServerStatus1, state1);
    QCOMPARE(tab.rs232ServerStatus2, state2);
    QCOMPARE(status.rs232Baudrate, 0);
}

void tst_RequestModbus::readRs232Tab()
{
    connectWorker(18);
    device->setGetAnswer(hex("0302"), portHead(3) + LeBytes().raw(hex("0a000001")).u16(502).raw(hex("c0a80002")).u16(9001).data());
    device->setGetAnswer(hex("21"), QByteArray(40, '\0'));
    QSignalSpy records(fixture->worker(), &wvpThread::getMudbusGengeralStatus);
    QVariantMap m;
    m.insert("readIndex", 2);
    request(ACCESS_READ_MODBUS_GENERAL, m);
    QCOMPARE(records.count(), 1);
    const auto r = records.first().first().value<GET_MUDBUS_GENGERAL_INFO>();
    QCOMPARE(r.rs232Baudrate, 115200);
    QCOMPARE(r.rs232Parity, 2);
    QCOMPARE(r.rs232Enable, 1);
    QCOMPARE(r.rs232Protocol, 3);
    QCOMPARE(r.rs232PacketLength, 512);
    QCOMPARE(r.rs232ReconnectInterval, 30);
    // The 32-byte text field decodes to its 31 characters.
    QCOMPARE(r.rs232RegisterString, QString("R").repeated(31));
    QCOMPARE(r.rs232ServerAddr1, QString("10.0.0.1"));
    QCOMPARE(r.rs232ServerPort1, QString("502"));
    QCOMPARE(r.rs232ServerAddr2, QString("192.168.0.2"));
    QCOMPARE(r.rs232ServerStatus1, QString("Disconnected"));
    QCOMPARE(r.networkType, 0);
    QCOMPARE(r.rs485Baudrate, 0);
}

QTEST_GUILESS_MAIN(tst_RequestModbus)
#include "tst_request_modbus.moc"
