#include <QtTest>

#include "GuardedBuffer.h"
#include "LeBytes.h"
#include "SimLinkFixture.h"

#include <cstring>
#include <functional>

// Cellular, SMS and cloud sub-commands: request frames written by hand from the sub-command
// tables, records decoded from bytes the test builds itself, certificates in pieces.
// Runs a read and returns what it wrote, or "failed" when it reported a failure.
using ReadCall = std::function<QByteArray(qwvp &)>;
Q_DECLARE_METATYPE(ReadCall)

static QByteArray cText(const char *field, int width)
{
    return QByteArray(field, int(strnlen(field, size_t(width))));
}

static QByteArray hexFrame(const char *typeAndLength, const QByteArray &payload)
{
    return QByteArray("7e") + typeAndLength + payload.toHex() + "7e";
}

// Certificate-like content without NUL bytes.
static QByteArray certificate(int size)
{
    QByteArray content;
    for (int i = 0; i < size; ++i)
        content.append(char('A' + i % 26));
    return content;
}

static QByteArray bytesOf(const void *data, int size)
{
    return QByteArray(static_cast<const char *>(data), size);
}

class tst_CellularCommands : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void requestFrames_data();
    void requestFrames();
    void recordWrites();
    void textTooLongRefused_data();
    void textTooLongRefused();
    void certificateWrite_data();
    void certificateWrite();
    void certificateWriteStopsAtRefusal();
    void settingReads_data();
    void settingReads();
    void mqttRecord();
    void tcpRecord();
    void aliyunRecord();
    void oneNetRecord();
    void apnRead();
    void certificateRead_data();
    void certificateRead();
    void partialCertificateIsFailure_data();
    void partialCertificateIsFailure();
    void secretsNeverLogged();
    void secretDumpsKeepOnlyTheHeader();
    void oversizedAnswers_data();
    void oversizedAnswers();

private:
    void servePieces(uint8_t code, const QByteArray &content, int silentPiece = -1, int pieceSize = 128);
};

void tst_CellularCommands::init()
{
    QVERIFY(openSimLink());
}

void tst_CellularCommands::cleanup()
{
    closeSimLink();
}

// The device answers GET [code, piece] with that piece of the content; one piece may stay silent.
void tst_CellularCommands::servePieces(uint8_t code, const QByteArray &content, int silentPiece, int pieceSize)
{
    device->setHandler([=](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type != 0x04 || payload.size() != 2 || uint8_t(payload[0]) != code)
            return std::nullopt;
        const int piece = uint8_t(payload[1]);
        if (piece == silentPiece)
            return QByteArray();  // nothing at all reaches the line
        return SimDevice::frame(0x84, content.mid(piece * 128, pieceSize));
    });
}

void tst_CellularCommands::requestFrames_data()
{
    QTest::addColumn<LinkCall>("call");
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("report number 3 with 12 characters")
        << LinkCall([](qwvp &l) { return l.wvp_set_report_number(3, "+86138001380"); })
        << QByteArray("7e0513001f032b38363133383030313338307e");
    QTest::newRow("control-centre number 2")
        << LinkCall([](qwvp &l) { return l.wvp_set_control_center_number(2, "10086"); })
        << QByteArray("7e050c0020023130303836" "7e");
    QTest::newRow("description of 40 characters cut to 32")
        << LinkCall([](qwvp &l) { return l.wvp_set_description("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"); })
        << QByteArray("7e05260036" "4142434445464748494a4b4c4d4e4f505152535455565758595a303132333435" "7e");
    QTest::newRow("empty description") << LinkCall([](qwvp &l) { return l.wvp_set_description(""); })
                                       << QByteArray("7e050600367e");
    QTest::newRow("network type, low byte") << LinkCall([](qwvp &l) { return l.wvp_set_network_type(0x102); })
                                            << QByteArray("7e05070012027e");
    QTest::newRow("report time") << LinkCall([](qwvp &l) { return l.wvp_set_report_time(1000); })
                                 << QByteArray("7e050a0017e80300007e");
    QTest::newRow("keep-alive interval") << LinkCall([](qwvp &l) { return l.wvp_set_keepalive_interval(0x12345678); })
                                         << QByteArray("7e050a002e785634127e");
    QTest::newRow("PIN code") << LinkCall([](qwvp &l) { return l.wvp_set_pin_code("1234"); })
                              << QByteArray("7e050a001431323334" "7e");
    QTest::newRow("USSD prefix") << LinkCall([](qwvp &l) { return l.wvp_set_ussd_prefix("*100#"); })
                                 << QByteArray("7e050b00162a31303023" "7e");
    QTest::newRow("SMS centre") << LinkCall([](qwvp &l) { return l.wvp_set_sms_center("+8613"); })
                                << QByteArray("7e050b00132b38363133" "7e");
    QTest::newRow("server address") << LinkCall([](qwvp &l) { return l.wvp_set_server_addr("a.b"); })
                                    << QByteArray("7e050900" "24612e62" "7e");
    QTest::newRow("APN with long name cut to 31")
        << LinkCall([](qwvp &l) { return l.wvp_set_apn("0123456789012345678901234567890123456789", "user", "pw"); })
        << hexFrame("056300", LeBytes().u8(0x33).text("0123456789012345678901234567890", 31).text("user", 31).text("pw", 31).data());
    QTest::newRow("APN text alone") << LinkCall([](qwvp &l) { return l.wvp_set_apn_text("cmnet"); })
                                    << hexFrame("052500", LeBytes().u8(0x33).text("cmnet", 31).data());
    QTest::newRow("x23 text") << LinkCall([](qwvp &l) { return l.wvp_set_x23("abc"); })
                              << QByteArray("7e050900" "23616263" "7e");
    QTest::newRow("x34") << LinkCall([](qwvp &l) { return l.wvp_set_x34(1, 2, 0x01020304); })
                         << QByteArray("7e050c00340102040302017e");
    QTest::newRow("x40 cut to 32")
        << LinkCall([](qwvp &l) { return l.wvp_set_x40("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"); })
        << QByteArray("7e05260040" "4142434445464748494a4b4c4d4e4f505152535455565758595a303132333435" "7e");
    QTest::newRow("x41 cut to 64") << LinkCall([](qwvp &l) { return l.wvp_set_x41(QByteArray(70, 'q').constData()); })
                                   << hexFrame("054600", QByteArray("\x41") + QByteArray(64, 'q'));
    QTest::newRow("x42 short") << LinkCall([](qwvp &l) { return l.wvp_set_x42("hi"); })
                               << QByteArray("7e050800426869" "7e");
    QTest::newRow("x43") << LinkCall([](qwvp &l) { return l.wvp_set_x43(5); }) << QByteArray("7e05070043057e");
    QTest::newRow("x44") << LinkCall([](qwvp &l) { return l.wvp_set_x44(0xff); }) << QByteArray("7e05070044ff7e");
    QTest::newRow("x45 record") << LinkCall([](qwvp &l) {
        uint8_t record[136];
        for (int i = 0; i < 136; ++i)
            record[i] = uint8_t(i);
        return l.wvp_set_x45(record);
    }) << hexFrame("058e00", [] {
        QByteArray p("\x45");
        for (int i = 0; i < 136; ++i)
            p.append(char(i));
        return p;
    }());

    // One-byte settings: the low byte of the caller's value.
    const struct
    {
        const char *name;
        const char *frame;
        LinkCall call;
    } bytes[] = {
        {"application mode", "7e05070015037e", [](qwvp &l) { return l.wvp_set_application_mode(0x303); }},
        {"reply on control success", "7e05070018017e", [](qwvp &l) { return l.wvp_set_reply_control_succ(1); }},
        {"reply on control failure", "7e05070019007e", [](qwvp &l) { return l.wvp_set_reply_control_fail(0); }},
        {"any-change report", "7e050700" "1a01" "7e", [](qwvp &l) { return l.wvp_set_any_change_report(1); }},
        {"SMS code type", "7e050700" "1b02" "7e", [](qwvp &l) { return l.wvp_set_sms_code_type(2); }},
        {"report by SMS", "7e050700" "1c01" "7e", [](qwvp &l) { return l.wvp_set_report_by_sms(1); }},
        {"controlled by SMS", "7e050700" "1d01" "7e", [](qwvp &l) { return l.wvp_set_controlled_by_sms(257); }},
        {"content format", "7e050700" "1e04" "7e", [](qwvp &l) { return l.wvp_set_content_format(4); }},
    };
    for (const auto &row : bytes)
        QTest::newRow(row.name) << row.call << QByteArray(row.frame);

    // Reads: the code alone, or with its index.
    const struct
    {
        const char *name;
        const char *payload;
        LinkCall call;
    } reads[] = {
        {"read network type", "12", [](qwvp &l) { int v; return l.wvp_get_network_type(&v); }},
        {"read SMS centre", "13", [](qwvp &l) { char t[32]; return l.wvp_get_sms_center(t); }},
        {"read PIN code", "14", [](qwvp &l) { char t[8]; return l.wvp_get_pin_code(t); }},
        {"read application mode", "15", [](qwvp &l) { int v; return l.wvp_get_application_mode(&v); }},
        {"read USSD prefix", "16", [](qwvp &l) { char t[16]; return l.wvp_get_ussd_prefix(t); }},
        {"read report time", "17", [](qwvp &l) { uint32_t v; return l.wvp_get_report_time(&v); }},
        {"read content format", "1e", [](qwvp &l) { int v; return l.wvp_get_content_format(&v); }},
        {"read report number 4", "1f04", [](qwvp &l) { char t[16]; return l.wvp_get_report_number(4, t); }},
        {"read control-centre number 1", "2001", [](qwvp &l) { char t[16]; return l.wvp_get_control_center_number(1, t); }},
        {"read server address", "24", [](qwvp &l) { char t[256]; return l.wvp_get_server_addr(t, sizeof t); }},
        {"read CA certificate piece 0", "2500", [](qwvp &l) { uint8_t b[128]; return l.wvp_get_ca_cert(b, sizeof b); }},
        {"read client key piece 0", "2700", [](qwvp &l) { uint8_t b[128]; return l.wvp_get_client_key(b, sizeof b); }},
        {"read keep-alive interval", "2e", [](qwvp &l) { uint32_t v; return l.wvp_get_keepalive_interval(&v); }},
        {"read APN", "33", [](qwvp &l) { char a[31], u[31], p[31]; return l.wvp_get_apn(a, u, p); }},
        {"read MQTT", "35", [](qwvp &l) { WvpMqttConfig c; return l.wvp_get_mqtt_config(&c); }},
        {"read description", "36", [](qwvp &l) { char t[32]; return l.wvp_get_description(t); }},
        {"read TCP client", "37", [](qwvp &l) { WvpTcpConfig c; return l.wvp_get_tcp_config(&c); }},
        {"read Aliyun", "46", [](qwvp &l) { WvpAliyunConfig c; return l.wvp_get_aliyun_config(&c); }},
        {"read OneNET", "7a", [](qwvp &l) { WvpOneNetConfig c; return l.wvp_get_onenet_config(&c); }},
    };
    for (const auto &row : reads) {
        const QByteArray payload = QByteArray::fromHex(row.payload);
        const QByteArray frame = hexFrame(QByteArray("04") + QByteArray(1, char(payload.size() + 5)).toHex() + "00",
                                          payload);
        QTest::newRow(row.name) << row.call << frame;
    }
}

void tst_CellularCommands::requestFrames()
{
    QFETCH(LinkCall, call);
    QFETCH(QByteArray, frame);
    qwvp offline;
    offline.setDryRun(true);
    offline.setFrameRecording(true);
    QCOMPARE(call(offline), 0);
    QCOMPARE(offline.takeRecordedFrames(), QString("\n") + frame);
}

void tst_CellularCommands::recordWrites()
{
    qwvp offline;
    offline.setDryRun(true);

    WvpMqttConfig mqtt;
    mqtt.mqttTlsEnable = 1;
    mqtt.mqttUserCre = 1;
    std::strcpy(mqtt.brokerAddr, "broker.example.com");
    std::strcpy(mqtt.clientID, "client-42");
    std::strcpy(mqtt.mqttUsername, "user");
    std::strcpy(mqtt.mqttPwd, "secret");
    mqtt.brokerPort = 8883;
    mqtt.connectTimeout = 30;
    mqtt.mqttKeepAliveInterval = 60;
    offline.setFrameRecording(true);
    QCOMPARE(offline.wvp_set_mqtt_config(mqtt), 0);
    QCOMPARE(offline.takeRecordedFrames(),
             QString("\n") + hexFrame("05b600", LeBytes()
                                                    .u8(0x35)
                                                    .u8(1)
                                                    .u8(1)
                                                    .text("broker.example.com", 64)
                                                    .text("client-42", 33)
                                                    .text("user", 33)
                                                    .text("secret", 33)
                                                    .u8(0)
                                                    .u16(8883)
                                                    .u32(30)
                                                    .u32(60)
                                                    .data()));

    WvpTcpConfig tcp;
    tcp.tcpKeepAlive = 1;
    tcp.requireResponse = 1;
    std::strcpy(tcp.customContent, "ping");
    tcp.heartbeatInterval = 120;
    tcp.serverPort1 = 5000;
    tcp.serverPort2 = 5001;
    const uint8_t ip[4] = {10, 0, 0, 5};
    std::memcpy(tcp.serverIp1, ip, 4);
    std::strcpy(tcp.serverAddr2, "srv2");
    offline.setFrameRecording(true);
    QCOMPARE(offline.wvp_set_tcp_config(tcp), 0);
    const QByteArray tcpPayload = LeBytes()
                                      .u8(0x37)
                                      .u8(1)
                                      .u8(0)
                                      .u8(1)
                                      .text("ping", 64)
                                      .zeros(64 + 1)
                                      .u16(120)
                                      .u16(5000)
                                      .u16(5001)
                                      .u8(10)
                                      .u8(0)
                                      .u8(0)
                                      .u8(5)
                                      .zeros(4 + 64)
                                      .text("srv2", 64)
                                      .data();
    QCOMPARE(offline.takeRecordedFrames(), QString("\n") + hexFrame("051801", tcpPayload));
    QCOMPARE(tcpPayload.mid(1 + 138, 4), QByteArray::fromHex("0a000005"));

    WvpAliyunConfig aliyun;
    aliyun.aliyunQoS = 1;
    aliyun.aliyunKeepAliveInterval = 300;
    std::strcpy(aliyun.aliyunClientID, "cid");
    std::strcpy(aliyun.aliyunProductKey, "a1B2c3D4e5F6g7H8");
    std::strcpy(aliyun.aliyunDeviceSecret, "s3cr3t");
    offline.setFrameRecording(true);
    QCOMPARE(offline.wvp_set_aliyun_config(aliyun), 0);
    QCOMPARE(offline.takeRecordedFrames(),
             QString("\n") + hexFrame("058c00", LeBytes()
                                                    .u8(0x46)
                                                    .u32(1)
                                                    .u16(300)
                                                    .text("cid", 32)
                                                    .text("a1B2c3D4e5F6g7H8", 32)
                                                    .text("s3cr3t", 64)
                                                    .data()));

    WvpOneNetConfig oneNet;
    oneNet.oneNetKeepAlive = 120;
    std::strcpy(oneNet.oneNetProductID, "123456");
    std::strcpy(oneNet.oneNetKey, "k3y");
    offline.setFrameRecording(true);
    QCOMPARE(offline.wvp_set_onenet_config(oneNet), 0);
    QCOMPARE(offline.takeRecordedFrames(),
             QString("\n") + hexFrame("056900", LeBytes().u8(0x7a).u8(0).u16(120).text("123456", 32).text("k3y", 64).data()));
}

void tst_CellularCommands::textTooLongRefused_data()
{
    QTest::addColumn<LinkCall>("call");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("payloadSize");  // -1: nothing sent
    static const QByteArray t253(253, 'n'), t254(254, 'n'), t255(255, 'n');
    QTest::newRow("254 characters fit") << LinkCall([](qwvp &l) { return l.wvp_set_sms_center(t254.constData()); }) << 0 << 255;
    QTest::newRow("255 characters refused") << LinkCall([](qwvp &l) { return l.wvp_set_sms_center(t255.constData()); }) << 1 << -1;
    QTest::newRow("server address of 255 refused") << LinkCall([](qwvp &l) { return l.wvp_set_server_addr(t255.constData()); }) << 1 << -1;
    QTest::newRow("253 with an index fit") << LinkCall([](qwvp &l) { return l.wvp_set_report_number(1, t253.constData()); }) << 0 << 255;
    QTest::newRow("254 with an index refused") << LinkCall([](qwvp &l) { return l.wvp_set_control_center_number(1, t254.constData()); }) << 1 << -1;
    QTest::newRow("cut texts are never refused") << LinkCall([](qwvp &l) { return l.wvp_set_description(t255.constData()); }) << 0 << 33;
}

void tst_CellularCommands::textTooLongRefused()
{
    QFETCH(LinkCall, call);
    QFETCH(int, payloadSize);
    QTEST(call(*link), "result");
    if (payloadSize < 0) {
        QVERIFY(!device->waitForFrames(1, 100));
        return;
    }
    QCOMPARE(device->setPayloads().value(0).size(), payloadSize);
}

void tst_CellularCommands::certificateWrite_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("payloadSizes");
    QTest::newRow("300-byte CA certificate") << 0x25 << 300 << 0 << QList<int>{130, 130, 46};
    QTest::newRow("256-byte client certificate") << 0x26 << 256 << 0 << QList<int>{130, 130};
    QTest::newRow("127-byte key") << 0x27 << 127 << 0 << QList<int>{129};
    QTest::newRow("nothing to send") << 0x25 << 0 << 0 << QList<int>{};
    QList<int> full;
    for (int i = 0; i < 256; ++i)
        full << 130;
    QTest::newRow("256 pieces, the last numbered 255") << 0x27 << 32768 << 0 << full;
    QTest::newRow("a 257th piece cannot be numbered") << 0x26 << 32769 << 1 << QList<int>{};
    QTest::newRow("largest size refused") << 0x25 << 65535 << 1 << QList<int>{};
}

void tst_CellularCommands::certificateWrite()
{
    QFETCH(int, code);
    QFETCH(int, size);
    QFETCH(QList<int>, payloadSizes);
    const QByteArray content = certificate(size);
    const auto *data = reinterpret_cast<const uint8_t *>(content.constData());
    qwvp offline;
    offline.setDryRun(true);
    offline.setFrameRecording(true);
    const int result = code == 0x25   ? offline.wvp_set_ca_cert(data, uint16_t(size))
                       : code == 0x26 ? offline.wvp_set_client_cert(data, uint16_t(size))
                                      : offline.wvp_set_client_key(data, uint16_t(size));
    QTEST(result, "result");
    const QStringList frames = offline.takeRecordedFrames().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(frames.size(), payloadSizes.size());
    int offset = 0;
    for (int piece = 0; piece < frames.size(); ++piece) {
        const QByteArray frame = QByteArray::fromHex(frames[piece].toLatin1());
        const int payloadSize = payloadSizes[piece];
        QCOMPARE(frame.size(), payloadSize + 5);
        QCOMPARE(frame.left(4), QByteArray::fromHex("7e05") + LeBytes().u16(unsigned(payloadSize + 5)).data());
        QCOMPARE(int(uint8_t(frame[4])), code);
        QCOMPARE(int(uint8_t(frame[5])), piece);
        QCOMPARE(frame.mid(6, payloadSize - 2), content.mid(offset, payloadSize - 2));
        offset += payloadSize - 2;
    }
    if (result == 0)
        QCOMPARE(offset, size);
}

void tst_CellularCommands::certificateWriteStopsAtRefusal()
{
    SimDevice::Behaviour accept, refuse;
    refuse.kind = SimDevice::Behaviour::Refuse;
    device->pushBehaviour(accept);
    device->pushBehaviour(refuse);
    const QByteArray content = certificate(300);
    QCOMPARE(link->wvp_set_client_key(reinterpret_cast<const uint8_t *>(content.constData()), 300), 1);
    device->drain();
    QCOMPARE(device->setPayloads().size(), 2);
}

void tst_CellularCommands::settingReads_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<ReadCall>("call");
    QTest::addColumn<QByteArray>("expected");

    auto number = [](qint64 value) { return QByteArray::number(value); };
    const QByteArray sixteen("+861380013800012");  // full width, no NUL
    QTest::newRow("network type, byte into an int")
        << QByteArray("\x12") << QByteArray::fromHex("fe01") << ReadCall([=](qwvp &l) {
               int v = -1;
               return l.wvp_get_network_type(&v) ? QByteArray("failed") : number(v);
           }) << QByteArray("254");
    QTest::newRow("application mode") << QByteArray("\x15") << QByteArray::fromHex("02") << ReadCall([=](qwvp &l) {
        int v = -1;
        return l.wvp_get_application_mode(&v) ? QByteArray("failed") : number(v);
    }) << QByteArray("2");
    QTest::newRow("SMS code type") << QByteArray("\x1b") << QByteArray::fromHex("01") << ReadCall([=](qwvp &l) {
        int v = -1;
        return l.wvp_get_sms_code_type(&v) ? QByteArray("failed") : number(v);
    }) << QByteArray("1");
    QTest::newRow("content format") << QByteArray("\x1e") << QByteArray::fromHex("0300") << ReadCall([=](qwvp &l) {
        int v = -1;
        return l.wvp_get_content_format(&v) ? QByteArray("failed") : number(v);
    }) << QByteArray("3");
    QTest::newRow("report time") << QByteArray("\x17") << LeBytes().u32(86400).data() << ReadCall([=](qwvp &l) {
        uint32_t v = 0;
        return l.wvp_get_report_time(&v) ? QByteArray("failed") : number(v);
    }) << QByteArray("86400");
    QTest::newRow("keep-alive interval") << QByteArray("\x2e") << LeBytes().u32(0xFFFFFFF0).data() << ReadCall([=](qwvp &l) {
        uint32_t v = 0;
        return l.wvp_get_keepalive_interval(&v) ? QByteArray("failed") : number(v);
    }) << QByteArray("4294967280");
    const struct
    {
        const char *name;
        char code;
        std::function<int(qwvp &, uint8_t *)> read;
    } flags[] = {
        {"reply on control success", 0x18, [](qwvp &l, uint8_t *v) { return l.wvp_get_reply_control_succ(v); }},
        {"reply on control failure", 0x19, [](qwvp &l, uint8_t *v) { return l.wvp_get_reply_control_fail(v); }},
        {"any-change report", 0x1a, [](qwvp &l, uint8_t *v) { return l.wvp_get_any_change_report(v); }},
        {"report by SMS", 0x1c, [](qwvp &l, uint8_t *v) { return l.wvp_get_report_by_sms(v); }},
        {"controlled by SMS", 0x1d, [](qwvp &l, uint8_t *v) { return l.wvp_get_controlled_by_sms(v); }},
        {"x43", 0x43, [](qwvp &l, uint8_t *v) { return l.wvp_get_x43(v); }},
        {"x44", 0x44, [](qwvp &l, uint8_t *v) { return l.wvp_get_x44(v); }},
    };
    for (const auto &flag : flags) {
        auto read = flag.read;
        QTest::newRow(flag.name) << QByteArray(1, flag.code) << QByteArray::fromHex("01ff") << ReadCall([=](qwvp &l) {
            uint8_t v = 9;
            return read(l, &v) ? QByteArray("failed") : number(v);
        }) << QByteArray("1");
    }
    QTest::newRow("SMS centre, 32-byte field") << QByteArray("\x13") << QByteArray("+8613800200500") << ReadCall([](qwvp &l) {
        char t[32];
        std::memset(t, 'x', sizeof t);
        return l.wvp_get_sms_center(t) ? QByteArray("failed") : bytesOf(t, 32);
    }) << LeBytes().text("+8613800200500", 32).data();
    QTest::newRow("PIN code, 8-byte field") << QByteArray("\x14") << QByteArray("1234") << ReadCall([](qwvp &l) {
        char t[8];
        std::memset(t, 'x', sizeof t);
        return l.wvp_get_pin_code(t) ? QByteArray("failed") : bytesOf(t, 8);
    }) << LeBytes().text("1234", 8).data();
    QTest::newRow("USSD prefix, full width") << QByteArray("\x16") << sixteen + "tail" << ReadCall([](qwvp &l) {
        char t[16];
        return l.wvp_get_ussd_prefix(t) ? QByteArray("failed") : bytesOf(t, 16);
    }) << sixteen;
    QTest::newRow("report number 6") << QByteArray("\x1f\x06") << QByteArray("13800138000") << ReadCall([](qwvp &l) {
        char t[16];
        return l.wvp_get_report_number(6, t) ? QByteArray("failed") : cText(t, 16);
    }) << QByteArray("13800138000");
    QTest::newRow("control-centre number 2") << QByteArray("\x20\x02") << QByteArray("10086") << ReadCall([](qwvp &l) {
        char t[16];
        return l.wvp_get_control_center_number(2, t) ? QByteArray("failed") : cText(t, 16);
    }) << QByteArray("10086");
    QTest::newRow("description") << QByteArray("\x36") << QByteArray("Pump house 3") << ReadCall([](qwvp &l) {
        char t[32];
        return l.wvp_get_description(t) ? QByteArray("failed") : cText(t, 32);
    }) << QByteArray("Pump house 3");
    QTest::newRow("server address, whole answer") << QByteArray("\x24") << QByteArray("mqtts://iot.example.com:8883")
                                                  << ReadCall([](qwvp &l) {
                                                         char t[256];
                                                         std::memset(t, 'x', sizeof t);
                                                         return l.wvp_get_server_addr(t, sizeof t) ? QByteArray("failed")
                                                                                                   : QByteArray(t);
                                                     })
                                                  << QByteArray("mqtts://iot.example.com:8883");
    QTest::newRow("APN text alone") << QByteArray("\x33") << LeBytes().text("cmnet", 31).text("user", 31).data()
                                    << ReadCall([](qwvp &l) {
                                           char t[31];
                                           return l.wvp_get_apn_text(t) ? QByteArray("failed") : bytesOf(t, 31);
                                       })
                                    << LeBytes().text("cmnet", 31).data();
    QTest::newRow("x22 whole answer") << QByteArray("\x22") << QByteArray::fromHex("00010203") << ReadCall([](qwvp &l) {
        uint8_t b[8] = {9, 9, 9, 9, 9, 9, 9, 9};
        return l.wvp_get_x22(b, sizeof b) ? QByteArray("failed") : bytesOf(b, 8);
    }) << QByteArray::fromHex("0001020309090909");
    QTest::newRow("x23 whole answer") << QByteArray("\x23") << QByteArray("abc") << ReadCall([](qwvp &l) {
        uint8_t b[4] = {};
        return l.wvp_get_x23(b, sizeof b) ? QByteArray("failed") : bytesOf(b, 4);
    }) << QByteArray("abc\0", 4);
    QTest::newRow("x34 three values") << QByteArray("\x34") << LeBytes().u8(7).u8(8).u32(123456).data()
                                      << ReadCall([=](qwvp &l) {
                                             uint8_t a = 0, b = 0;
                                             uint32_t c = 0;
                                             return l.wvp_get_x34(&a, &b, &c) ? QByteArray("failed")
                                                                              : number(a) + "," + number(b) + "," + number(c);
                                         })
                                      << QByteArray("7,8,123456");
    QTest::newRow("x40, 32 bytes") << QByteArray("\x40") << QByteArray(40, 'w') << ReadCall([](qwvp &l) {
        char t[32];
        return l.wvp_get_x40(t) ? QByteArray("failed") : bytesOf(t, 32);
    }) << QByteArray(32, 'w');
    QTest::newRow("x41, 64 bytes") << QByteArray("\x41") << QByteArray("short") << ReadCall([](qwvp &l) {
        char t[64];
        return l.wvp_get_x41(t) ? QByteArray("failed") : bytesOf(t, 64);
    }) << LeBytes().text("short", 64).data();
    QTest::newRow("x42, 64 bytes") << QByteArray("\x42") << QByteArray(70, 'k') << ReadCall([](qwvp &l) {
        char t[64];
        return l.wvp_get_x42(t) ? QByteArray("failed") : bytesOf(t, 64);
    }) << QByteArray(64, 'k');
    QTest::newRow("x45 record, short answer zero-filled") << QByteArray("\x45") << QByteArray(100, 'r') << ReadCall([](qwvp &l) {
        uint8_t r[136];
        std::memset(r, 0x55, sizeof r);
        return l.wvp_get_x45(r) ? QByteArray("failed") : bytesOf(r, 136);
    }) << QByteArray(100, 'r') + QByteArray(36, '\0');
    QTest::newRow("silent device: nothing written") << QByteArray("\x99") << QByteArray() << ReadCall([](qwvp &l) {
        char t[32] = "unchanged";
        return l.wvp_get_description(t) ? QByteArray("failed ") + QByteArray(t) : QByteArray("read");
    }) << QByteArray("failed unchanged");
}

void tst_CellularCommands::settingReads()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(ReadCall, call);
    device->setGetAnswer(request, answer);
    QTEST(call(*link), "expected");
}

void tst_CellularCommands::mqttRecord()
{
    const QByteArray password(33, 'p');  // full width: runs straight into the reserved byte
    device->setGetAnswer(QByteArray("\x35"), LeBytes()
                                                 .u8(1)
                                                 .u8(1)
                                                 .text("broker.example.com", 64)
                                                 .text("client-42", 33)
                                                 .text("user", 33)
                                                 .text(password, 33)
                                                 .u8(0)
                                                 .u16(8883)
                                                 .u32(30)
                                                 .u32(0x00012345)
                                                 .data());
    WvpMqttConfig mqtt;
    QCOMPARE(link->wvp_get_mqtt_config(&mqtt), 0);
    QCOMPARE(int(mqtt.mqttTlsEnable), 1);
    QCOMPARE(int(mqtt.mqttUserCre), 1);
    QCOMPARE(cText(mqtt.brokerAddr, 64), QByteArray("broker.example.com"));
    QCOMPARE(cText(mqtt.clientID, 33), QByteArray("client-42"));
    QCOMPARE(cText(mqtt.mqttUsername, 33), QByteArray("user"));
    QCOMPARE(cText(mqtt.mqttPwd, 33), password);
    QCOMPARE(int(mqtt.brokerPort), 8883);
    QCOMPARE(uint32_t(mqtt.connectTimeout), uint32_t(30));
    QCOMPARE(uint32_t(mqtt.mqttKeepAliveInterval), uint32_t(0x00012345));
}

void tst_CellularCommands::tcpRecord()
{
    device->setGetAnswer(QByteArray("\x37"), LeBytes()
                                                 .u8(1)
                                                 .u8(1)
                                                 .u8(0)
                                                 .text("heartbeat", 64)
                                                 .text("ack", 64)
                                                 .u8(0)
                                                 .u16(120)
                                                 .u16(5000)
                                                 .u16(65535)
                                                 .u8(192)
                                                 .u8(168)
                                                 .u8(1)
                                                 .u8(10)
                                                 .u8(10)
                                                 .u8(0)
                                                 .u8(0)
                                                 .u8(5)
                                                 .text("srv1.example.com", 64)
                                                 .text(QByteArray(64, 's'), 64)
                                                 .data());
    WvpTcpConfig tcp;
    QCOMPARE(link->wvp_get_tcp_config(&tcp), 0);
    QCOMPARE(int(tcp.tcpKeepAlive), 1);
    QCOMPARE(int(tcp.customHeartbeatMode), 1);
    QCOMPARE(int(tcp.requireResponse), 0);
    QCOMPARE(cText(tcp.customContent, 64), QByteArray("heartbeat"));
    QCOMPARE(cText(tcp.responseContent, 64), QByteArray("ack"));
    QCOMPARE(int(tcp.heartbeatInterval), 120);
    QCOMPARE(int(tcp.serverPort1), 5000);
    QCOMPARE(int(tcp.serverPort2), 65535);
    QCOMPARE(bytesOf(tcp.serverIp1, 4), QByteArray::fromHex("c0a8010a"));
    QCOMPARE(bytesOf(tcp.serverIp2, 4), QByteArray::fromHex("0a000005"));
    QCOMPARE(cText(tcp.serverAddr1, 64), QByteArray("srv1.example.com"));
    QCOMPARE(bytesOf(tcp.serverAddr2, 64), QByteArray(64, 's'));
}

void tst_CellularCommands::aliyunRecord()
{
    const QByteArray secret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    device->setGetAnswer(QByteArray("\x46"), LeBytes()
                                                 .u32(1)
                                                 .u16(300)
                                                 .text("a1B2c3.dev-7|securemode=3|", 32)
                                                 .text("a1B2c3D4e5F6g7H8", 32)
                                                 .text(secret, 64)
                                                 .data());
    WvpAliyunConfig aliyun;
    QCOMPARE(link->wvp_get_aliyun_config(&aliyun), 0);
    QCOMPARE(uint32_t(aliyun.aliyunQoS), uint32_t(1));
    QCOMPARE(int(aliyun.aliyunKeepAliveInterval), 300);
    QCOMPARE(cText(aliyun.aliyunClientID, 32), QByteArray("a1B2c3.dev-7|securemode=3|"));
    QCOMPARE(cText(aliyun.aliyunProductKey, 32), QByteArray("a1B2c3D4e5F6g7H8"));
    QCOMPARE(bytesOf(aliyun.aliyunDeviceSecret, 64), secret);
}

void tst_CellularCommands::oneNetRecord()
{
    device->setGetAnswer(QByteArray("\x7a"),
                         LeBytes().u8(0).u16(0xBEEF).text("385721", 32).text("Zm9vYmFyYmF6", 64).data());
    WvpOneNetConfig oneNet;
    oneNet.reserved = 0x55;
    QCOMPARE(link->wvp_get_onenet_config(&oneNet), 0);
    QCOMPARE(int(oneNet.reserved), 0);
    QCOMPARE(int(oneNet.oneNetKeepAlive), 0xBEEF);
    QCOMPARE(cText(oneNet.oneNetProductID, 32), QByteArray("385721"));
    QCOMPARE(cText(oneNet.oneNetKey, 64), QByteArray("Zm9vYmFyYmF6"));

    // A short answer leaves the later fields zero.
    device->setGetAnswer(QByteArray("\x7a"), LeBytes().u8(0).u16(60).text("38", 4).data());
    QCOMPARE(link->wvp_get_onenet_config(&oneNet), 0);
    QCOMPARE(int(oneNet.oneNetKeepAlive), 60);
    QCOMPARE(cText(oneNet.oneNetProductID, 32), QByteArray("38"));
    QCOMPARE(cText(oneNet.oneNetKey, 64), QByteArray());
}

void tst_CellularCommands::apnRead()
{
    const QByteArray fullUser(31, 'u');
    device->setGetAnswer(QByteArray("\x33"), LeBytes().text("cmnet", 31).text(fullUser, 31).text("pw", 31).data());
    char apn[31], user[31], password[31];
    QCOMPARE(link->wvp_get_apn(apn, user, password), 0);
    QCOMPARE(cText(apn, 31), QByteArray("cmnet"));
    QCOMPARE(bytesOf(user, 31), fullUser);
    QCOMPARE(cText(password, 31), QByteArray("pw"));
}

void tst_CellularCommands::certificateRead_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("requests");
    const QByteArray c300 = certificate(300);
    QTest::newRow("300-byte CA certificate") << 0x25 << c300 << 128 << 2048 << c300 << 3;
    QTest::newRow("256 bytes: the empty third piece ends it") << 0x26 << certificate(256) << 128 << 2048 << certificate(256) << 3;
    QTest::newRow("maximum size reached after two pieces") << 0x27 << c300 << 128 << 200 << c300.left(200) << 2;
    QTest::newRow("one piece fills the maximum") << 0x25 << c300 << 128 << 128 << c300.left(128) << 1;
    QByteArray withNul = c300;
    withNul[50] = '\0';
    QTest::newRow("a NUL ends the read") << 0x26 << withNul << 128 << 2048 << withNul.left(128) << 1;
    QTest::newRow("nothing stored") << 0x27 << QByteArray() << 128 << 256 << QByteArray() << 2;
    // Pieces longer than the frame's piece size are cut to the receive area and the maximum.
    QTest::newRow("oversized pieces") << 0x25 << QByteArray(40000, 'Q') << int(WVP_PAYLOAD_MAX) << 1000
                                      << QByteArray(1000, 'Q') << 8;
    // Piece 255 is the last one a request can name; the read never wraps back to piece 0.
    QTest::newRow("stops after piece 255") << 0x26 << QByteArray(40000, 'Q') << 128 << 65535
                                           << QByteArray(32768, 'Q') << 256;
}

void tst_CellularCommands::certificateRead()
{
    QFETCH(int, code);
    QFETCH(QByteArray, content);
    QFETCH(int, pieceSize);
    QFETCH(int, maxSize);
    QFETCH(QByteArray, expected);
    servePieces(uint8_t(code), content, -1, pieceSize);
    GuardedBuffer out(maxSize);
    const int result = code == 0x25   ? link->wvp_get_ca_cert(out.data(), uint16_t(maxSize))
                       : code == 0x26 ? link->wvp_get_client_cert(out.data(), uint16_t(maxSize))
                                      : link->wvp_get_client_key(out.data(), uint16_t(maxSize));
    QCOMPARE(result, 0);
    QCOMPARE(out.field(), expected + QByteArray(maxSize - expected.size(), '\0'));
    QVERIFY(out.intact());
    QTEST(device->frameCount(), "requests");
    for (int piece = 0; piece < device->frameCount(); ++piece)
        QCOMPARE(device->frames()[piece], QString::fromLatin1(hexFrame("040700", QByteArray(1, char(code)) + char(piece))));
}

void tst_CellularCommands::partialCertificateIsFailure_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("silentPiece");
    QTest::newRow("CA certificate, piece 1 lost") << 0x25 << 1;
    QTest::newRow("client certificate, piece 1 lost") << 0x26 << 1;
    QTest::newRow("client key, piece 0 lost") << 0x27 << 0;
}

void tst_CellularCommands::partialCertificateIsFailure()
{
    QFETCH(int, code);
    QFETCH(int, silentPiece);
    servePieces(uint8_t(code), certificate(300), silentPiece);
    GuardedBuffer out(2048, 0x55);
    const int result = code == 0x25   ? link->wvp_get_ca_cert(out.data(), 2048)
                       : code == 0x26 ? link->wvp_get_client_cert(out.data(), 2048)
                                      : link->wvp_get_client_key(out.data(), 2048);
    QCOMPARE(result, 1);
    QCOMPARE(out.field(), QByteArray(2048, char(0x55)));
    QCOMPARE(device->frameCount(), silentPiece + 1);
}

static QStringList *capturedLog = nullptr;

static void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedLog)
        capturedLog->append(message);
}

void tst_CellularCommands::secretsNeverLogged()
{
    const QByteArray key = "-----BEGIN PRIVATE KEY-----MIIEvQIBADANBgkqhkiG9w0BAQEFAASC" + certificate(200);
    servePieces(0x27, key);
    WvpMqttConfig mqtt;
    std::strcpy(mqtt.mqttPwd, "Hunter2Hunter2");
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const int written = link->wvp_set_client_key(reinterpret_cast<const uint8_t *>(key.constData()), uint16_t(key.size()));
    uint8_t back[512] = {};
    const int read = link->wvp_get_client_key(back, sizeof back);
    const int mqttWritten = link->wvp_set_mqtt_config(mqtt);
    const int pin = link->wvp_set_pin_code("8642");
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    QCOMPARE(written, 0);
    QCOMPARE(read, 0);
    QCOMPARE(mqttWritten, 0);
    QCOMPARE(pin, 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(back)), key);
    const QString all = log.join('\n');
    QVERIFY(all.contains("wvp_set_mqtt_config 177 176"));
    for (const QByteArray &secret : {key.mid(30, 12), key.right(12), QByteArray("Hunter2"), QByteArray("8642")}) {
        QVERIFY2(!all.contains(QString::fromLatin1(secret)), secret.constData());
        QVERIFY2(!all.contains(QString::fromLatin1(secret.toHex())), secret.constData());
    }
}

// A dump of a frame or answer that carries a secret shows its header (start byte, type and
// length) and not one byte more, in both directions.
void tst_CellularCommands::secretDumpsKeepOnlyTheHeader()
{
    device->setGetAnswer(QByteArray::fromHex("14"), "8642");
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    const int login = link->wvpLogin(reinterpret_cast<const uint8_t *>("123456"), 6);
    char pin[WVP_PIN_CODE_FIELD + 1] = {};
    const int read = link->wvp_get_pin_code(pin);
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    QCOMPARE(login, 0);
    QCOMPARE(read, 0);
    QCOMPARE(QByteArray(pin), QByteArray("8642"));
    QStringList dumps;
    for (const QString &line : qAsConst(log))
        if (line.startsWith("Write ") || line.startsWith("Read "))
            dumps << line;
    QCOMPARE(dumps.size(), 4);
    const QRegularExpression headerOnly(QStringLiteral("^(Write|Read) 7e[0-9a-f]{6}\\*\\*\\*   len=\\d+$"));
    for (const QString &dump : qAsConst(dumps))
        QVERIFY2(headerOnly.match(dump).hasMatch(), qPrintable(dump));
    QVERIFY2(dumps.at(0).startsWith("Write 7e010b00***"), qPrintable(dumps.at(0)));
}

void tst_CellularCommands::oversizedAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("width");
    QTest::addColumn<BufferCall>("call");
    auto asText = [](uint8_t *b) { return reinterpret_cast<char *>(b); };
    const struct
    {
        const char *name;
        int code;
        int width;
        BufferCall call;
    } reads[] = {
        {"network type", 0x12, 4, [](qwvp &l, uint8_t *b) { return l.wvp_get_network_type(reinterpret_cast<int *>(b)); }},
        {"SMS centre", 0x13, 32, [=](qwvp &l, uint8_t *b) { return l.wvp_get_sms_center(asText(b)); }},
        {"PIN code", 0x14, 8, [=](qwvp &l, uint8_t *b) { return l.wvp_get_pin_code(asText(b)); }},
        {"USSD prefix", 0x16, 16, [=](qwvp &l, uint8_t *b) { return l.wvp_get_ussd_prefix(asText(b)); }},
        {"report time", 0x17, 4, [](qwvp &l, uint8_t *b) { return l.wvp_get_report_time(reinterpret_cast<uint32_t *>(b)); }},
        {"reply on control success", 0x18, 1, [](qwvp &l, uint8_t *b) { return l.wvp_get_reply_control_succ(b); }},
        {"report number", 0x1f, 16, [=](qwvp &l, uint8_t *b) { return l.wvp_get_report_number(1, asText(b)); }},
        {"control-centre number", 0x20, 16, [=](qwvp &l, uint8_t *b) { return l.wvp_get_control_center_number(2, asText(b)); }},
        {"x22", 0x22, 40, [](qwvp &l, uint8_t *b) { return l.wvp_get_x22(b, 40); }},
        {"x23", 0x23, 40, [](qwvp &l, uint8_t *b) { return l.wvp_get_x23(b, 40); }},
        {"server address", 0x24, 64, [=](qwvp &l, uint8_t *b) { return l.wvp_get_server_addr(asText(b), 64); }},
        {"CA certificate", 0x25, 300, [](qwvp &l, uint8_t *b) { return l.wvp_get_ca_cert(b, 300); }},
        {"client certificate", 0x26, 100, [](qwvp &l, uint8_t *b) { return l.wvp_get_client_cert(b, 100); }},
        {"client key", 0x27, 513, [](qwvp &l, uint8_t *b) { return l.wvp_get_client_key(b, 513); }},
        {"keep-alive interval", 0x2e, 4, [](qwvp &l, uint8_t *b) { return l.wvp_get_keepalive_interval(reinterpret_cast<uint32_t *>(b)); }},
        {"APN", 0x33, 93, [=](qwvp &l, uint8_t *b) { return l.wvp_get_apn(asText(b), asText(b + 31), asText(b + 62)); }},
        {"APN text", 0x33, 31, [=](qwvp &l, uint8_t *b) { return l.wvp_get_apn_text(asText(b)); }},
        {"x34", 0x34, 6, [](qwvp &l, uint8_t *b) {
             uint32_t v;
             const int r = l.wvp_get_x34(b, b + 1, &v);
             std::memcpy(b + 2, &v, 4);
             return r;
         }},
        {"MQTT", 0x35, 176, [](qwvp &l, uint8_t *b) { return l.wvp_get_mqtt_config(reinterpret_cast<WvpMqttConfig *>(b)); }},
        {"description", 0x36, 32, [=](qwvp &l, uint8_t *b) { return l.wvp_get_description(asText(b)); }},
        {"TCP client", 0x37, 274, [](qwvp &l, uint8_t *b) { return l.wvp_get_tcp_config(reinterpret_cast<WvpTcpConfig *>(b)); }},
        {"x40", 0x40, 32, [=](qwvp &l, uint8_t *b) { return l.wvp_get_x40(asText(b)); }},
        {"x41", 0x41, 64, [=](qwvp &l, uint8_t *b) { return l.wvp_get_x41(asText(b)); }},
        {"x42", 0x42, 64, [=](qwvp &l, uint8_t *b) { return l.wvp_get_x42(asText(b)); }},
        {"x43", 0x43, 1, [](qwvp &l, uint8_t *b) { return l.wvp_get_x43(b); }},
        {"x45", 0x45, 136, [](qwvp &l, uint8_t *b) { return l.wvp_get_x45(b); }},
        {"Aliyun", 0x46, 134, [](qwvp &l, uint8_t *b) { return l.wvp_get_aliyun_config(reinterpret_cast<WvpAliyunConfig *>(b)); }},
        {"OneNET", 0x7a, 99, [](qwvp &l, uint8_t *b) { return l.wvp_get_onenet_config(reinterpret_cast<WvpOneNetConfig *>(b)); }},
    };
    for (const auto &read : reads)
        QTest::newRow(read.name) << read.code << read.width << read.call;
}

void tst_CellularCommands::oversizedAnswers()
{
    QFETCH(int, code);
    QFETCH(int, width);
    QFETCH(BufferCall, call);
    checkOversizedAnswer(code, width, call);
}

QTEST_GUILESS_MAIN(tst_CellularCommands)
#include "tst_cellular_commands.moc"
