/*
 * Checks the request frames and answer decoding of the link's get and set sub-commands for I/O,
 * serial ports, Modbus, thresholds and sensors. Set requests are type 05 frames and get requests
 * are type 04 frames, and each payload starts with the sub-command code. dryRun records the frames
 * a call builds as newline-prefixed hex, which the tests compare with hand-written frames. For
 * reads, setGetAnswer registers the payload the simulated device returns for a given request
 * payload; the tests then check the decoded fields, the fields a layout leaves untouched, and how
 * failures, timeouts and oversized answers end. The product name set on the link selects the
 * layout of several commands.
 */
#include <QtTest>

#include "SimLinkFixture.h"
#include "wvpio.h"

#include <QSerialPort>
#include <atomic>
#include <cstring>
#include <functional>

// I/O, serial, Modbus and sensor sub-commands: request frames from the catalogue tables
// (dry run + recording), answers decoded from records built here byte by byte.
using B = SimDevice::Behaviour;

class tst_IoCommands : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setFrames_data();
    void setFrames();
    void modbusConfigLengthByModel_data();
    void modbusConfigLengthByModel();
    void modbusValueRequests();
    void modbusValuesRefusesTooManyChannels();
    void uartSetLayouts_data();
    void uartSetLayouts();
    void thresholdBlockSet();
    void uartDecoding_data();
    void uartDecoding();
    void simpleValues();
    void counterDecoders();
    void calibrationAndAbnormal();
    void thresholdAlarmDecoding_data();
    void thresholdAlarmDecoding();
    void thresholdBlockDecoding();
    void modbusConfigDecoding_data();
    void modbusConfigDecoding();
    void modbusChannelDecoding_data();
    void modbusChannelDecoding();
    void modbusValuesTimeoutAndCut();
    void modbusValuesFailureRestoresTimeout();
    void failedReadsLeaveOutputs();
    void powerOffDoesNotWait();
    void oversizedAnswersStayInBounds_data();
    void oversizedAnswersStayInBounds();
};

// Hex text to bytes. Adjacent string literals merge, so fields can be written apart in the source.
static QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Hex of a full frame as SimDevice builds it, for comparing with dryRun output.
static QString frameHex(uint8_t type, const QByteArray &payload)
{
    return QString::fromLatin1(SimDevice::frame(type, payload).toHex());
}

void tst_IoCommands::init()
{
    QVERIFY(openSimLink());
}

void tst_IoCommands::cleanup()
{
    closeSimLink();
}

void tst_IoCommands::setFrames_data()
{
    // Each row holds a product name, a set call and the exact type 05 frame it must build: 7E, 05,
    // a length LE16 that counts the five framing bytes, the code and arguments, then 7E.
    QTest::addColumn<QString>("product");
    QTest::addColumn<LinkCall>("call");
    QTest::addColumn<QString>("frame");
    const QString none;
    QTest::newRow("output 2 on") << none << LinkCall([](qwvp &l) { return l.wvp_set_output(2, 1, 0); })
                                 << "7e050c00100201000000007e";
    // 3600 goes out as a 4-byte little-endian value, 10 0e 00 00, after code 28. The 5 payload
    // bytes give length 0x0a.
    QTest::newRow("reporting interval 3600") << none << LinkCall([](qwvp &l) { return l.wvp_set_reporting_interval(3600); })
                                             << "7e050a0028100e00007e";
    QTest::newRow("collect interval 60") << none << LinkCall([](qwvp &l) { return l.wvp_set_collect_interval(60); })
                                         << "7e050a00293c0000007e";
    // Floats travel as little-endian IEEE 754 single precision: 20.0f is 0x41A00000, sent as 00 00
    // a0 41.
    QTest::newRow("ai 1 upper 20.0") << none << LinkCall([](qwvp &l) { return l.wvp_set_ai_upper_limit(1, 20.0f); })
                                     << "7e050b002a010000a0417e";
    QTest::newRow("ai 2 lower -1.5") << none << LinkCall([](qwvp &l) { return l.wvp_set_ai_lower_limit(2, -1.5f); })
                                     << "7e050b002b020000c0bf7e";
    QTest::newRow("auto report on") << none << LinkCall([](qwvp &l) { return l.wvp_set_auto_report(1); })
                                    << "7e0508005602007e";
    // Any non-zero argument is sent as the same 02 00 pair, and 0 as 00 00.
    QTest::newRow("auto report 5 is on") << none << LinkCall([](qwvp &l) { return l.wvp_set_auto_report(5); })
                                         << "7e0508005602007e";
    QTest::newRow("auto report off") << none << LinkCall([](qwvp &l) { return l.wvp_set_auto_report(0); })
                                     << "7e0508005600007e";
    QTest::newRow("output enable") << none << LinkCall([](qwvp &l) { return l.wvp_set_output_enable(1, 0); })
                                   << "7e0508005801007e";
    QTest::newRow("power on") << none << LinkCall([](qwvp &l) { return l.wvp_set_power_state(1); }) << "7e05070059017e";
    QTest::newRow("power off") << none << LinkCall([](qwvp &l) { return l.wvp_set_power_state(0); }) << "7e05070059007e";
    QTest::newRow("power mode") << none << LinkCall([](qwvp &l) { return l.wvp_set_power_mode(2); }) << "7e0507005a027e";
    QTest::newRow("solenoid wiring") << none << LinkCall([](qwvp &l) { return l.wvp_set_solenoid_wiring(1); })
                                     << "7e0507005b017e";
    QTest::newRow("response time 500") << none << LinkCall([](qwvp &l) { return l.wvp_set_response_time(500); })
                                       << "7e050a005cf40100007e";
    QTest::newRow("data reporting") << none << LinkCall([](qwvp &l) { return l.wvp_set_data_reporting(1); })
                                    << "7e0507005d017e";
    QTest::newRow("screen auto sleep") << none << LinkCall([](qwvp &l) { return l.wvp_set_screen_auto_sleep(30); })
                                       << "7e050700621e7e";
    QTest::newRow("screen display mode") << none << LinkCall([](qwvp &l) { return l.wvp_set_screen_display_mode(1); })
                                         << "7e05070063017e";
    QTest::newRow("calibration mode") << none << LinkCall([](qwvp &l) { return l.wvp_set_calibration_mode(1); })
                                      << "7e05070065017e";
    QTest::newRow("ai type") << none << LinkCall([](qwvp &l) { return l.wvp_set_ai_type(1, 1, 3); })
                             << "7e050900540101037e";
    // Fields go in the order collectInterval LE16 (600 is 58 02), aiPowerTime LE16, then the
    // enable byte.
    QTest::newRow("ai power") << none << LinkCall([](qwvp &l) {
        WvpAiPower p;
        p.collectInterval = 600;
        p.aiPowerTime = 30;
        p.aiPowerEnable = 1;
        return l.wvp_set_ai_power(p);
    }) << "7e050b005558021e00017e";
    // Index 2 comes first, then enable, type, pull, keep-last and filter, one byte each.
    QTest::newRow("gpio 2 config") << none << LinkCall([](qwvp &l) {
        WvpGpioConfig g;
        g.gpioEnable = 1;
        g.gpioType = 2;
        g.gpioPull = 0;
        g.gpioKeepLastValue = 1;
        g.gpioFilter = 5;
        return l.wvp_set_gpio_config(2, g);
    }) << "7e050c00530201020001057e";
    // The value 2 is followed by three zero bytes.
    QTest::newRow("counter 1 start") << none << LinkCall([](qwvp &l) { return l.wvp_set_counter(1, 2); })
                                     << "7e050b006001020000007e";
    // Signed values go as two's complement LE16: -25 is e7 ff.
    QTest::newRow("calibration") << none << LinkCall([](qwvp &l) { return l.wvp_set_calibration(1, -25, 1, 30); })
                                 << "7e050c006101e7ff011e007e";
    // Value 300 = 2c 01 at wire offsets 3 and 4, split over the two records.
    QTest::newRow("abnormal value 300") << none << LinkCall([](qwvp &l) {
        WvpAbnormalHead head;
        head.abnormalEnable = 1;
        head.abnormalRange = -5;
        head.abnormalValueLow = 0x2c;
        WvpAbnormalTail tail;
        tail.abnormalValueHigh = 0x01;
        tail.abnormalRetryCount = 3;
        tail.abnormalRetryInterval = 10;
        return l.wvp_set_abnormal_set(head, tail);
    }) << "7e050d006401fbff2c01030a7e";
    // One alarm record, sent in the two layouts that the product names below select.
    const LinkCall alarm = [](qwvp &l) {
        WvpThresholdAlarm a;
        a.thresholdMode = 1;
        a.thresholdGreater = 300;
        a.thresholdLess = -50;
        a.thresholdContinue = 10;
        a.thresholdLock = 20;
        a.thresholdEnable = 1;
        a.thresholdGreater2 = 100;
        a.thresholdLess2 = -10;
        return l.wvp_set_threshold_alarm(1, a);
    };
    // KQ23Y6 gives 11 payload bytes: index and mode, then less before greater and lock before
    // continue, with no enable and no second thresholds. Other names give 16 bytes in field order.
    QTest::newRow("threshold Y6") << "KQ23Y6" << alarm << "7e051000520101ceff2c0114000a007e";
    QTest::newRow("threshold other") << "KQ2381" << alarm << "7e0515005201012c01ceff0a001400016400f6ff7e";
    // Only the upper-case tag selects the short layout.
    QTest::newRow("threshold lower-case y6 is other") << "KQ23y6" << alarm
                                                      << "7e0515005201012c01ceff0a001400016400f6ff7e";
    const LinkCall channel = [](qwvp &l) {
        WvpModbusChannel c;
        c.enable = 1;
        c.slaveid = 1;
        c.quantity = 2;
        c.type = 3;
        c.sign = 1;
        c.dp = 1;
        c.addr = 0x0100;
        std::strcpy(c.name, "Temp");
        return l.wvp_set_modbus_channel(c, 3);
    };
    // The payload holds channel 3, then enable, slave id, quantity, type, sign and dp, then the
    // address LE16 (0x0100 as 00 01), then the name in 16 bytes. That is 26 payload bytes, length
    // 0x1f.
    QTest::newRow("modbus channel") << none << channel
                                    << "7e051f002f03010102030101000154656d700000000000000000000000007e";
    // A 16-character name keeps 15 characters and a terminating zero in the 16-byte field. The
    // fields not set here go out as zero.
    QTest::newRow("modbus channel name cut to 15") << none << LinkCall([](qwvp &l) {
        WvpModbusChannel c;
        std::strcpy(c.name, "ABCDEFGHIJKLMNOP"); // 16 characters fill the field
        return l.wvp_set_modbus_channel(c, 1);
    }) << "7e051f002f0100000000000000004142434445464748494a4b4c4d4e4f007e";
}

void tst_IoCommands::setFrames()
{
    QFETCH(QString, product);
    QFETCH(LinkCall, call);
    link->productNameRaw = product;
    QFETCH(QString, frame);
    // The set call runs in dry run, so the recorded text holds only this frame.
    QCOMPARE(dryRun(call), "\n" + frame);
}

void tst_IoCommands::modbusConfigLengthByModel_data()
{
    // The modbus config set frame carries every field for the listed upper-case tags: 14 payload
    // bytes, length 0x13. Any other name, lower-case or empty, sends only the first three LE16
    // fields: 7 bytes, length 0x0c.
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("frame");
    const QString longFrame = "7e051300300a00e80303003c0005000102017e";
    const QString shortFrame = "7e050c00300a00e80303007e";
    QTest::newRow("KQ23Z9") << "KQ23Z9" << longFrame;
    QTest::newRow("RI731") << "RI731" << longFrame;
    QTest::newRow("ZA732") << "ZA732" << longFrame;
    QTest::newRow("VO741") << "VO741" << longFrame;
    QTest::newRow("VU742") << "VU742" << longFrame;
    QTest::newRow("KQ2381") << "KQ2381" << shortFrame;
    QTest::newRow("case-sensitive kq23z9") << "kq23z9" << shortFrame;
    QTest::newRow("no name") << "" << shortFrame;
}

void tst_IoCommands::modbusConfigLengthByModel()
{
    QFETCH(QString, product);
    QFETCH(QString, frame);
    link->productNameRaw = product;
    QCOMPARE(dryRun([](qwvp &l) {
              WvpModbusConfig c;
              c.executionInterval = 10;
              c.maxRespTime = 1000;
              c.maxRetryTime = 3;
              c.dataCollectInterval = 60;
              c.serialPowerTime = 5;
              c.serialRs485BridgeEnable = 1;
              c.serialRs485BridgePort = 2;
              c.serialPower = 1;
              return l.wvp_set_modbus_config(c);
          }),
          "\n" + frame);
}

// Builds a request item. enable and dp get marker values that must never appear in the item bytes,
// so a leak into the frame would show.
static WvpModbusChannel channelItem(uint8_t type, uint8_t slave, uint16_t addr, uint8_t quantity, uint8_t sign)
{
    WvpModbusChannel c;
    c.type = type;
    c.slaveid = slave;
    c.addr = addr;
    c.quantity = quantity;
    c.sign = sign;
    c.enable = 0xEE; // not part of an item
    c.dp = 0xDD;
    return c;
}

void tst_IoCommands::modbusValueRequests()
{
    // Items are [type, slave id, address LE16, quantity, sign].
    const WvpModbusChannel three[] = {channelItem(3, 1, 0x0010, 2, 0), channelItem(4, 2, 0x1234, 1, 1),
                                      channelItem(1, 7, 0x0000, 4, 0)};
    uint8_t buffer[128];
    uint16_t length = 0;
    // Code 57, count 3 and three 6-byte items make 20 payload bytes, length 0x19.
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_modbus_values(3, three, buffer, sizeof buffer, length); }),
             QString("\n7e04190057030301100002000402341201010107000004007e"));
    // Zero channels with a null array give just the code and the count.
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_modbus_values(0, nullptr, buffer, sizeof buffer, length); }),
             QString("\n7e0407005700" "7e"));
    // The single-value form sends only the index after the code.
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_modbus_value(5, buffer, sizeof buffer, length); }),
             QString("\n7e04070057057e"));
    // The one-item form sends count 1 and the item.
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_get_modbus_item(1, three[1], buffer, sizeof buffer, length); }),
             QString("\n7e040d00570104023412" "01017e"));

    // 22 channels fill the request area: 2 + 6 * 22 = 134 payload bytes.
    QVector<WvpModbusChannel> many(22, channelItem(3, 1, 0x0102, 1, 0));
    const QString frames = dryRun([&](qwvp &l) {
        return l.wvp_get_modbus_values(22, many.constData(), buffer, sizeof buffer, length);
    });
    // Length 0x8b (139 = 134 + 5) and count 0x16 (22).
    QCOMPARE(frames.left(13), QString("\n7e048b005716"));
    // A newline, then the 139-byte frame as hex.
    QCOMPARE(frames.size(), 1 + 2 * 139);
    // The first item is type 3, slave 1, address 0x0102 as 02 01, quantity 1, sign 0.
    QCOMPARE(frames.mid(13, 12), QString("030102010100"));
}

void tst_IoCommands::modbusValuesRefusesTooManyChannels()
{
    // 23 channels would need 2 + 138 = 140 bytes, more than the 134 that fit.
    QVector<WvpModbusChannel> many(23, channelItem(3, 1, 0x0102, 1, 0));
    uint8_t buffer[128];
    uint16_t length = 77;
    // An empty recording: no frame was built for the refused request.
    QCOMPARE(dryRun([&](qwvp &l) {
                 return l.wvp_get_modbus_values(23, many.constData(), buffer, sizeof buffer, length);
             }, 1),
             QString());
    // The output length keeps its sentinel.
    QCOMPARE(length, uint16_t(77));
}

// The fixed part of a port record: 115200 8 1 even, mode 1, enabled, protocol 2, keep-alive
// 60, reconnect 30, retries 3, packet 1024, frame interval 50, register "REG1".
static QByteArray uartFixedPart()
{
    // Baud rate 115200 as LE32 00 c2 01 00, then seven single bytes, then five LE16 values. That
    // makes 21 bytes before the 32-byte register text.
    QByteArray fixed = hex("00c20100" "08" "01" "02" "00" "01" "01" "02" "3c00" "1e00" "0300" "0004" "3200");
    fixed += QByteArray("REG1").leftJustified(32, '\0');
    return fixed; // 53 bytes
}

static WvpUartConfig uartRecord()
{
    // A set record that matches uartFixedPart and also fills both server forms, IP and text, plus
    // the bridge bytes, so each layout's choice of fields shows in the frame.
    WvpUartConfig c;
    c.baudrate = 115200;
    c.databits = 8;
    c.stopbits = 1;
    c.parity = 2;
    c.serialMode = 1;
    c.serialEnable = 1;
    c.protocol = 0x102; // only the low byte travels
    c.keepAliveInterval = 60;
    c.reconnectInterval = 30;
    c.keppAliveRetryTimes = 3;
    c.packetLength = 1024;
    c.frameInterval = 50;
    std::strcpy(c.registerString, "REG1");
    const uint8_t ip1[] = {192, 168, 1, 10};
    const uint8_t ip2[] = {10, 0, 0, 1};
    std::memcpy(c.serverIp1, ip1, 4);
    std::memcpy(c.serverIp2, ip2, 4);
    c.serverPort1 = 502;
    c.serverPort2 = 8080;
    std::strcpy(c.serverAddr1, "iot.example.com");
    std::strcpy(c.serverAddr2, "10.0.0.2");
    c.bridgeLoraWanEnable = 1;
    c.bridgeLoraWanPort = 5;
    return c;
}

void tst_IoCommands::uartSetLayouts_data()
{
    // The payload is code 03, port 2 and the fixed 53 bytes, then one of two tails. The short tail
    // holds the IPs with their ports (502 is f6 01, 8080 is 90 1f): 12 bytes, 67 in all. The long
    // tail holds the two 64-byte texts with ports and the two bridge bytes: 134 bytes, 189 in all.
    QTest::addColumn<bool>("longLayout");
    QTest::addColumn<QByteArray>("payload");
    const QByteArray head = hex("0302") + uartFixedPart();
    QTest::newRow("short") << false << head + hex("c0a8010a" "f601" "0a000001" "901f");
    QTest::newRow("long") << true
                          << head + QByteArray("iot.example.com").leftJustified(64, '\0') + hex("f601")
                                 + QByteArray("10.0.0.2").leftJustified(64, '\0') + hex("901f" "01" "05");
}

void tst_IoCommands::uartSetLayouts()
{
    QFETCH(bool, longLayout);
    QFETCH(QByteArray, payload);
    // Checks the row itself, so an error in the test data fails here and not as a frame mismatch.
    QCOMPARE(payload.size(), longLayout ? 189 : 67);
    const WvpUartConfig record = uartRecord();
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_set_uartcfg(record, 2, longLayout); }),
             "\n" + frameHex(0x05, payload));
    // In the long layout the first text starts right after the 55-byte head.
    if (longLayout)
        QCOMPARE(payload.mid(55, 64), QByteArray("iot.example.com").leftJustified(64, '\0'));
}

void tst_IoCommands::thresholdBlockSet()
{
    // Sets a few fields in four groups and builds the expected 113-byte payload by hand: code 06,
    // then 16 bytes per group. Within a group, collection is byte 0, unit 1, calibration enable 2
    // and reserved3 3; calibrationValue is 4-5, calibrationValue2 8-9, alarm value 10-11 and alarm
    // enable 12.
    WvpSensorCalibrationBlock block;
    WvpSensorGroup &temp = block.groups[WVP_SENSOR_TEMPERATURE];
    temp.dataCollection = 1;
    temp.tempUnit = 1;
    temp.calibrationEnable = 1;
    temp.calibrationValue = -12;
    temp.calibrationValue2 = 300;
    block.groups[WVP_SENSOR_ACTIVITY].reserved3 = 0xAA;
    WvpSensorGroup &co2 = block.groups[WVP_SENSOR_CO2];
    co2.dataCollection = 1;
    co2.alarmValue = 1000;
    co2.alarmEnable = 1;
    WvpSensorGroup &tvoc = block.groups[WVP_SENSOR_TVOC];
    tvoc.alarmValue = 500;
    tvoc.alarmEnable = 1;

    // Payload offsets: code at 0, group g at 1 + 16 g.
    QByteArray payload(113, '\0');
    payload[0] = 0x06;
    payload[1] = 1;              // temperature collection
    payload[2] = 1;              // unit
    payload[3] = 1;              // calibration on
    // -12 as LE16.
    payload.replace(5, 2, hex("f4ff"));
    payload.replace(9, 2, hex("2c01"));
    payload[1 + 32 + 3] = char(0xAA);
    payload[1 + 64] = 1;         // CO2 collection
    payload.replace(1 + 64 + 10, 2, hex("e803"));
    payload[1 + 64 + 12] = 1;
    payload.replace(1 + 96 + 10, 2, hex("f401"));
    payload[1 + 96 + 12] = 1;
    QCOMPARE(dryRun([&](qwvp &l) { return l.wvp_set_threshold_block(block); }), "\n" + frameHex(0x05, payload));
}

void tst_IoCommands::uartDecoding_data()
{
    // Answers carry no code or port, only the record: 65 bytes in the short layout and 187 in the
    // long one.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("longLayout");
    QTest::newRow("short 65") << uartFixedPart() + hex("c0a8010a" "f601" "0a000001" "901f") << false;
    QTest::newRow("long 187") << uartFixedPart() + QByteArray("iot.example.com").leftJustified(64, '\0')
                                     + hex("f601") + QByteArray("10.0.0.2").leftJustified(64, '\0')
                                     + hex("901f" "01" "05")
                              << true;
    // Text fields filled to the last byte still read as terminated texts.
    QTest::newRow("long, full texts") << uartFixedPart().left(21) + QByteArray(32, 'r') + QByteArray(64, 'a')
                                             + hex("f601") + QByteArray(64, 'b') + hex("901f" "01" "05")
                                      << true;
}

void tst_IoCommands::uartDecoding()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, longLayout);
    QCOMPARE(answer.size(), longLayout ? 187 : 65);
    // The answer served for request payload 03 01, that is port 1.
    device->setGetAnswer(hex("0301"), answer);
    // Sentinels go in the fields each layout must leave alone.
    WvpUartConfig c;
    std::strcpy(c.serverAddr1, "keep1");
    std::strcpy(c.serverAddr2, "keep2");
    const uint8_t nines[] = {9, 9, 9, 9};
    std::memcpy(c.serverIp1, nines, 4);
    std::memcpy(c.serverIp2, nines, 4);
    c.bridgeLoraWanEnable = 7;
    c.bridgeLoraWanPort = 7;
    QCOMPARE(link->wvp_get_uartcfg(c, 1), 0);
    QCOMPARE(device->frames().value(0), QString("7e04070003017e"));
    QCOMPARE(c.baudrate, 115200u);
    QCOMPARE(c.databits, uint8_t(8));
    QCOMPARE(c.stopbits, uint8_t(1));
    QCOMPARE(c.parity, uint8_t(2));
    QCOMPARE(c.serialMode, uint8_t(1));
    QCOMPARE(c.serialEnable, uint8_t(1));
    // Only the low protocol byte is on the wire, so 2 comes back.
    QCOMPARE(c.protocol, 2u);
    QCOMPARE(c.keepAliveInterval, uint16_t(60));
    QCOMPARE(c.reconnectInterval, uint16_t(30));
    QCOMPARE(c.keppAliveRetryTimes, uint16_t(3));
    QCOMPARE(c.packetLength, uint16_t(1024));
    QCOMPARE(c.frameInterval, uint16_t(50));
    QCOMPARE(c.serverPort1, uint16_t(502));
    QCOMPARE(c.serverPort2, uint16_t(8080));
    const QByteArray nineIp("\x09\x09\x09\x09", 4);
    // Short layout: the IPs are read, while the text addresses and bridge bytes keep their
    // sentinels.
    if (!longLayout) {
        QCOMPARE(QByteArray(c.registerString), QByteArray("REG1"));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(c.serverIp1), 4), hex("c0a8010a"));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(c.serverIp2), 4), hex("0a000001"));
        QCOMPARE(QByteArray(c.serverAddr1), QByteArray("keep1"));
        QCOMPARE(QByteArray(c.serverAddr2), QByteArray("keep2"));
        QCOMPARE(c.bridgeLoraWanEnable, uint8_t(7));
        return;
    }
    // Long layout: the IPs keep their sentinels, while the texts and bridge bytes are read.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(c.serverIp1), 4), nineIp);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(c.serverIp2), 4), nineIp);
    QCOMPARE(c.bridgeLoraWanEnable, uint8_t(1));
    QCOMPARE(c.bridgeLoraWanPort, uint8_t(5));
    // Byte 53 is the first address byte. 'a' there marks the full-texts row, whose register and
    // addresses read back at the full 32 and 64 characters.
    if (answer.mid(53, 1) == "a") {
        QCOMPARE(QByteArray(c.registerString), QByteArray(32, 'r'));
        QCOMPARE(QByteArray(c.serverAddr1), QByteArray(64, 'a'));
        QCOMPARE(QByteArray(c.serverAddr2), QByteArray(64, 'b'));
    } else {
        QCOMPARE(QByteArray(c.serverAddr1), QByteArray("iot.example.com"));
        QCOMPARE(QByteArray(c.serverAddr2), QByteArray("10.0.0.2"));
    }
}

void tst_IoCommands::simpleValues()
{
    // One answer per request payload, the code plus the index where the call takes one. Each read
    // must return 0 and take its value from the start of the answer.
    device->setGetAnswer(hex("0f02"), hex("01"));
    // Only the first answer byte is the state.
    device->setGetAnswer(hex("1001"), hex("01ff"));
    device->setGetAnswer(hex("28"), hex("100e0000"));
    device->setGetAnswer(hex("29"), hex("3c000000"));
    device->setGetAnswer(hex("2a01"), hex("0000a041"));
    device->setGetAnswer(hex("2b01"), hex("0000c0bf"));
    device->setGetAnswer(hex("2d02"), hex("0000c841" "00008041")); // 25.0, 16.0 mA
    device->setGetAnswer(hex("5401"), hex("0103"));
    device->setGetAnswer(hex("55"), hex("5802" "1e00" "01"));
    device->setGetAnswer(hex("5302"), hex("0102000105"));
    device->setGetAnswer(hex("58"), hex("0100"));
    device->setGetAnswer(hex("59"), hex("01"));
    device->setGetAnswer(hex("5a"), hex("02"));
    device->setGetAnswer(hex("5c"), hex("f4010000"));
    device->setGetAnswer(hex("5d"), hex("01"));
    device->setGetAnswer(hex("62"), hex("1e"));
    device->setGetAnswer(hex("63"), hex("03"));
    device->setGetAnswer(hex("65"), hex("01"));
    device->setGetAnswer(hex("56"), hex("0002"));

    uint8_t byte = 0xEE;
    QCOMPARE(link->wvp_get_input_state(2, byte), 0);
    QCOMPARE(byte, uint8_t(1));
    QCOMPARE(link->wvp_get_output_state(1, byte), 0);
    QCOMPARE(byte, uint8_t(1));
    uint32_t u32 = 0;
    QCOMPARE(link->wvp_get_reporting_interval(u32), 0);
    QCOMPARE(u32, 3600u);
    QCOMPARE(link->wvp_get_collect_interval(u32), 0);
    QCOMPARE(u32, 60u);
    QCOMPARE(link->wvp_get_response_time(u32), 0);
    QCOMPARE(u32, 500u);
    float f = 0, mA = 0;
    QCOMPARE(link->wvp_get_ai_upper_limit(1, f), 0);
    QCOMPARE(f, 20.0f);
    QCOMPARE(link->wvp_get_ai_lower_limit(1, f), 0);
    QCOMPARE(f, -1.5f);
    // ai_value sends the same request as ai_reading and keeps only the first float.
    QCOMPARE(link->wvp_get_ai_value(2, f), 0);
    QCOMPARE(f, 25.0f);
    f = 0;
    QCOMPARE(link->wvp_get_ai_reading(2, f, mA), 0);
    QCOMPARE(f, 25.0f);
    QCOMPARE(mA, 16.0f);
    uint8_t a = 0, b = 0;
    QCOMPARE(link->wvp_get_ai_type(1, a, b), 0);
    QCOMPARE(a, uint8_t(1));
    QCOMPARE(b, uint8_t(3));
    WvpAiPower power;
    QCOMPARE(link->wvp_get_ai_power(power), 0);
    QCOMPARE(power.collectInterval, uint16_t(600));
    QCOMPARE(power.aiPowerTime, uint16_t(30));
    QCOMPARE(power.aiPowerEnable, uint8_t(1));
    WvpGpioConfig gpio;
    QCOMPARE(link->wvp_get_gpio_config(2, gpio), 0);
    QCOMPARE(gpio.gpioEnable, uint8_t(1));
    QCOMPARE(gpio.gpioType, uint8_t(2));
    QCOMPARE(gpio.gpioPull, uint8_t(0));
    QCOMPARE(gpio.gpioKeepLastValue, uint8_t(1));
    QCOMPARE(gpio.gpioFilter, uint8_t(5));
    a = b = 9;
    QCOMPARE(link->wvp_get_output_enable(a, b), 0);
    QCOMPARE(a, uint8_t(1));
    QCOMPARE(b, uint8_t(0));
    QCOMPARE(link->wvp_get_power_state(byte), 0);
    QCOMPARE(byte, uint8_t(1));
    QCOMPARE(link->wvp_get_power_mode(byte), 0);
    QCOMPARE(byte, uint8_t(2));
    QCOMPARE(link->wvp_get_data_reporting(byte), 0);
    QCOMPARE(byte, uint8_t(1));
    QCOMPARE(link->wvp_get_screen_auto_sleep(byte), 0);
    QCOMPARE(byte, uint8_t(30));
    QCOMPARE(link->wvp_get_screen_display_mode(byte), 0);
    QCOMPARE(byte, uint8_t(3));
    QCOMPARE(link->wvp_get_calibration_mode(byte), 0);
    QCOMPARE(byte, uint8_t(1));
    // Auto report is on when either of the first two bytes is set.
    QCOMPARE(link->wvp_get_auto_report(byte), 0);
    QCOMPARE(byte, uint8_t(1));
    // A set third byte does not count.
    device->setGetAnswer(hex("56"), hex("0000ff"));
    QCOMPARE(link->wvp_get_auto_report(byte), 0);
    QCOMPARE(byte, uint8_t(0));
    // The input state request carries its index: code 0f, channel 2.
    QCOMPARE(device->frames().value(0), QString("7e0407000f027e"));
}

void tst_IoCommands::counterDecoders()
{
    // One answer, two readings: [mode, state, count LE32] and [state, count LE32].
    device->setGetAnswer(hex("6002"), hex("02" "01" "78563412"));
    uint8_t enable = 0, start = 0;
    uint32_t count = 0;
    // wvp_get_counter reads mode 2, state 1 and the count 78 56 34 12 = 0x12345678.
    QCOMPARE(link->wvp_get_counter(2, enable, start, count), 0);
    QCOMPARE(enable, uint8_t(2));
    QCOMPARE(start, uint8_t(1));
    QCOMPARE(count, 0x12345678u);
    uint8_t state = 0;
    count = 0;
    // wvp_get_counter_value reads the state from byte 0 and the count from bytes 1 to 4: 01 78 56
    // 34 = 0x34567801.
    QCOMPARE(link->wvp_get_counter_value(2, count, state), 0);
    QCOMPARE(state, uint8_t(2));
    QCOMPARE(count, 0x34567801u);
    // The second request is also 60 02.
    QCOMPARE(device->frames().value(1), QString("7e04070060027e"));
}

void tst_IoCommands::calibrationAndAbnormal()
{
    // The answer holds enable, LE16 -25, a second enable of 0, then LE16 30.
    device->setGetAnswer(hex("61"), hex("01" "e7ff" "00" "1e00"));
    device->setGetAnswer(hex("64"), hex("01" "fbff" "2c01" "03" "0a"));
    uint8_t e1 = 9, e2 = 9;
    int16_t t = 0, h = 0;
    QCOMPARE(link->wvp_get_calibration(e1, t, e2, h), 0);
    QCOMPARE(e1, uint8_t(1));
    QCOMPARE(t, int16_t(-25));
    QCOMPARE(e2, uint8_t(0));
    QCOMPARE(h, int16_t(30));
    WvpAbnormalHead head;
    WvpAbnormalTail tail;
    QCOMPARE(link->wvp_get_abnormal_set(head, tail), 0);
    QCOMPARE(head.abnormalEnable, uint8_t(1));
    QCOMPARE(head.abnormalRange, int16_t(-5));
    QCOMPARE(head.abnormalValueLow, uint8_t(0x2c));
    QCOMPARE(tail.abnormalValueHigh, uint8_t(0x01));
    QCOMPARE(tail.abnormalRetryCount, uint8_t(3));
    QCOMPARE(tail.abnormalRetryInterval, uint8_t(10));
    // The two split bytes rebuild 300 = 1 * 256 + 0x2c.
    QCOMPARE(tail.abnormalValueHigh * 256 + head.abnormalValueLow, 300);
}

void tst_IoCommands::thresholdAlarmDecoding_data()
{
    // A KQ23Y6 answer puts less before greater and lock before continue; other names use field
    // order. Unlike the set frame, the Y6 answer still carries enable and the second pair.
    QTest::addColumn<QString>("product");
    QTest::addColumn<QByteArray>("answer");
    // Both answers mean greater 300, less -50, continue 10, lock 20, enable 1, 100, -10.
    QTest::newRow("Y6") << "KQ23Y6" << hex("01" "ceff" "2c01" "1400" "0a00" "01" "6400" "f6ff");
    QTest::newRow("other") << "ZV610" << hex("01" "2c01" "ceff" "0a00" "1400" "01" "6400" "f6ff");
}

void tst_IoCommands::thresholdAlarmDecoding()
{
    QFETCH(QString, product);
    QFETCH(QByteArray, answer);
    link->productNameRaw = product;
    device->setGetAnswer(hex("5202"), answer);
    WvpThresholdAlarm a;
    QCOMPARE(link->wvp_get_threshold_alarm(2, a), 0);
    QCOMPARE(a.thresholdMode, 1u);
    QCOMPARE(a.thresholdGreater, int16_t(300));
    QCOMPARE(a.thresholdLess, int16_t(-50));
    QCOMPARE(a.thresholdContinue, uint16_t(10));
    QCOMPARE(a.thresholdLock, uint16_t(20));
    QCOMPARE(a.thresholdEnable, uint8_t(1));
    QCOMPARE(a.thresholdGreater2, int16_t(100));
    QCOMPARE(a.thresholdLess2, int16_t(-10));
}

void tst_IoCommands::thresholdBlockDecoding()
{
    // The answer is the 112 bytes of groups with no code byte, group g at 16 g. Humidity is at 16,
    // activity at 32, CO2 at 64 and TVOC at 96.
    QByteArray answer(112, '\0');
    answer[0] = 1;
    answer[1] = 1;
    answer[2] = 1;
    answer.replace(4, 2, hex("f4ff"));
    answer.replace(8, 2, hex("2c01"));
    answer[16 + 0] = 1;              // humidity collection
    answer.replace(16 + 4, 2, hex("0500"));
    answer[32 + 13] = char(0x5A);    // activity reserved byte
    answer.replace(64 + 10, 2, hex("e803"));
    answer[64 + 12] = 1;
    answer.replace(96 + 10, 2, hex("f401"));
    answer[96 + 12] = 1;
    device->setGetAnswer(hex("06"), answer);
    WvpSensorCalibrationBlock block;
    QCOMPARE(link->wvp_get_threshold_block(block), 0);
    const WvpSensorGroup &temp = block.groups[WVP_SENSOR_TEMPERATURE];
    QCOMPARE(temp.dataCollection, uint8_t(1));
    QCOMPARE(temp.tempUnit, uint8_t(1));
    QCOMPARE(temp.calibrationEnable, uint8_t(1));
    QCOMPARE(temp.calibrationValue, int16_t(-12));
    QCOMPARE(temp.calibrationValue2, int16_t(300));
    QCOMPARE(block.groups[WVP_SENSOR_HUMIDITY].dataCollection, uint8_t(1));
    QCOMPARE(block.groups[WVP_SENSOR_HUMIDITY].calibrationValue, int16_t(5));
    QCOMPARE(block.groups[WVP_SENSOR_ACTIVITY].reserved13[0], uint8_t(0x5A));
    QCOMPARE(block.groups[WVP_SENSOR_CO2].alarmValue, uint16_t(1000));
    QCOMPARE(block.groups[WVP_SENSOR_CO2].alarmEnable, uint8_t(1));
    QCOMPARE(block.groups[WVP_SENSOR_TVOC].alarmValue, uint16_t(500));
    QCOMPARE(block.groups[WVP_SENSOR_TVOC].alarmEnable, uint8_t(1));
    // A group with nothing set decodes as zeros.
    QCOMPARE(block.groups[WVP_SENSOR_BAROMETRIC].dataCollection, uint8_t(0));
}

void tst_IoCommands::modbusConfigDecoding_data()
{
    // The same 14-byte answer fills every field for KQ23Z9 and VU742. For JH830 only the first
    // three are read, and the rest keep their 9s.
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("longRecord");
    QTest::newRow("KQ23Z9") << "KQ23Z9" << true;
    QTest::newRow("VU742") << "VU742" << true;
    QTest::newRow("JH830") << "JH830" << false;
}

void tst_IoCommands::modbusConfigDecoding()
{
    QFETCH(QString, product);
    QFETCH(bool, longRecord);
    link->productNameRaw = product;
    device->setGetAnswer(hex("30"), hex("0a00" "e803" "0300" "3c00" "0500" "01" "02" "01"));
    WvpModbusConfig c;
    c.dataCollectInterval = 9;
    c.serialPowerTime = 9;
    c.serialRs485BridgeEnable = 9;
    c.serialRs485BridgePort = 9;
    c.serialPower = 9;
    QCOMPARE(link->wvp_get_modbus_config(c), 0);
    QCOMPARE(c.executionInterval, uint16_t(10));
    QCOMPARE(c.maxRespTime, uint16_t(1000));
    QCOMPARE(c.maxRetryTime, uint16_t(3));
    QCOMPARE(c.dataCollectInterval, uint16_t(longRecord ? 60 : 9));
    QCOMPARE(c.serialPowerTime, uint16_t(longRecord ? 5 : 9));
    QCOMPARE(c.serialRs485BridgeEnable, uint8_t(longRecord ? 1 : 9));
    QCOMPARE(c.serialRs485BridgePort, uint8_t(longRecord ? 2 : 9));
    QCOMPARE(c.serialPower, uint8_t(longRecord ? 1 : 9));
}

void tst_IoCommands::modbusChannelDecoding_data()
{
    // The head holds enable, slave id, quantity, type, sign, dp and the address LE16 (0x1234). The
    // name follows, up to 16 bytes.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("name");
    const QByteArray head = hex("01" "07" "02" "03" "01" "02" "3412");
    QTest::newRow("full") << head + QByteArray("Flow").leftJustified(16, '\0') << 0 << QByteArray("Flow");
    QTest::newRow("short name") << head + "ab" << 0 << QByteArray("ab");
    QTest::newRow("no name") << head << 0 << QByteArray();
    // Bytes past the 16th are ignored.
    QTest::newRow("oversized") << head + QByteArray(200, 'n') << 0 << QByteArray(16, 'n');
    // Five bytes end inside the head, so the read fails and nothing from the answer is stored.
    QTest::newRow("stops before the name") << head.left(5) << 1 << QByteArray("old");
}

void tst_IoCommands::modbusChannelDecoding()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, result);
    QFETCH(QByteArray, name);
    device->setGetAnswer(hex("2f04"), answer);
    WvpModbusChannel c;
    std::strcpy(c.name, "old");
    QCOMPARE(link->wvp_get_modbus_channel(c, 4), result);
    QCOMPARE(QByteArray(c.name), name);
    if (result != 0) {
        // Still the default 0, though the answer's second byte was 7.
        QCOMPARE(c.slaveid, uint8_t(0));
        return;
    }
    QCOMPARE(c.enable, uint8_t(1));
    QCOMPARE(c.slaveid, uint8_t(7));
    QCOMPARE(c.quantity, uint8_t(2));
    QCOMPARE(c.type, uint8_t(3));
    QCOMPARE(c.sign, uint8_t(1));
    QCOMPARE(c.dp, uint8_t(2));
    QCOMPARE(c.addr, uint16_t(0x1234));
}

void tst_IoCommands::modbusValuesTimeoutAndCut()
{
    // Written from the device thread, hence atomic. It is captured by reference, which holds
    // because the test waits for the call to finish.
    std::atomic<int> seenTimeout{0};
    qwvp *l = link.data();
    device->setHandler([&seenTimeout, l](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        // Records the link's read timeout while a modbus value request (code 57) is in flight.
        if (type == 0x04 && payload.startsWith(char(0x57)))
            seenTimeout = l->readTimeout;
        return std::nullopt;
    });
    QByteArray values;
    for (int i = 0; i < 200; ++i)
        values.append(char(i));
    device->setGetAnswer(hex("57"), values);
    const WvpModbusChannel two[] = {channelItem(3, 1, 0x10, 2, 0), channelItem(3, 2, 0x20, 2, 0)};
    // Eight bytes beyond the 128 given to the call, filled with 0xCC to catch any write past them.
    uint8_t buffer[128 + 8];
    std::memset(buffer, 0xCC, sizeof buffer);
    uint16_t length = 0;
    QCOMPARE(link->wvp_get_modbus_values(2, two, buffer, 128, length), 0);
    // The timeout is 25000 during the request and 12000 again afterwards.
    QCOMPARE(seenTimeout.load(), 25000);
    QCOMPARE(link->readTimeout, 12000);
    // A 200-byte answer is cut to the 128-byte capacity.
    QCOMPARE(length, uint16_t(128));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 128), values.left(128));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer) + 128, 8), QByteArray(8, char(0xCC)));
    QCOMPARE(device->frames().value(0), QString("7e04130057020301100002000302200002007e"));

    // A short answer: the whole answer and its own length.
    device->setGetAnswer(hex("5703"), hex("0102030405"));
    link->readTimeout = 300;
    QCOMPARE(link->wvp_get_modbus_value(3, buffer, 128, length), 0);
    QCOMPARE(length, uint16_t(5));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 5), hex("0102030405"));
}

void tst_IoCommands::modbusValuesFailureRestoresTimeout()
{
    // With the port closed the call fails with 1, but it still ends with the timeout at 12000 and
    // leaves length untouched.
    link->port()->close();
    const WvpModbusChannel one[] = {channelItem(3, 1, 0x10, 2, 0)};
    uint8_t buffer[128] = {};
    uint16_t length = 77;
    QCOMPARE(link->wvp_get_modbus_values(1, one, buffer, sizeof buffer, length), 1);
    QCOMPARE(link->readTimeout, 12000);
    QCOMPARE(length, uint16_t(77));
}

void tst_IoCommands::failedReadsLeaveOutputs()
{
    // A silent device makes each read fail with 1. The outputs keep their earlier values, except
    // auto report, which is set to 0.
    B silent;
    silent.kind = B::Silent;
    device->setDefaultBehaviour(silent);
    WvpUartConfig uart;
    uart.baudrate = 9600;
    QCOMPARE(link->wvp_get_uartcfg(uart, 1), 1);
    QCOMPARE(uart.baudrate, 9600u);
    uint8_t enable = 5, start = 5;
    uint32_t count = 5;
    QCOMPARE(link->wvp_get_counter(1, enable, start, count), 1);
    // 5 + 5 + 5: none of the three outputs changed.
    QCOMPARE(enable + start + count, 15u);
    uint8_t on = 1;
    QCOMPARE(link->wvp_get_auto_report(on), 1);
    QCOMPARE(on, uint8_t(0)); // the one read that reports "off" on failure
}

void tst_IoCommands::powerOffDoesNotWait()
{
    // Power off returns 0 without waiting for an answer, and its frame still reaches the device.
    // Power on waits and fails with 1 after at least 450 ms.
    B silent;
    silent.kind = B::Silent;
    device->setDefaultBehaviour(silent);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(link->wvp_set_power_state(0), 0);
    QVERIFY(clock.elapsed() < 200);
    QVERIFY(device->waitForFrames(1, 1000));
    QCOMPARE(device->frames().value(0), QString("7e05070059007e"));
    clock.restart();
    QCOMPARE(link->wvp_set_power_state(1), 1); // power on waits for its answer
    QVERIFY(clock.elapsed() >= 450);
}

// Every bounded read takes an answer of the largest frame and writes nothing past its
// outputs (the sanitizer build catches any overrun).
void tst_IoCommands::oversizedAnswersStayInBounds_data()
{
    QTest::addColumn<LinkCall>("call");
    QTest::newRow("uartcfg") << LinkCall([](qwvp &l) { WvpUartConfig c; return l.wvp_get_uartcfg(c, 1); });
    QTest::newRow("threshold block") << LinkCall([](qwvp &l) { WvpSensorCalibrationBlock b; return l.wvp_get_threshold_block(b); });
    QTest::newRow("threshold alarm") << LinkCall([](qwvp &l) { WvpThresholdAlarm a; return l.wvp_get_threshold_alarm(1, a); });
    QTest::newRow("abnormal") << LinkCall([](qwvp &l) { WvpAbnormalHead h; WvpAbnormalTail t; return l.wvp_get_abnormal_set(h, t); });
    QTest::newRow("calibration") << LinkCall([](qwvp &l) { uint8_t a, b; int16_t c, d; return l.wvp_get_calibration(a, c, b, d); });
    QTest::newRow("modbus config") << LinkCall([](qwvp &l) { WvpModbusConfig c; return l.wvp_get_modbus_config(c); });
    QTest::newRow("modbus channel") << LinkCall([](qwvp &l) { WvpModbusChannel c; return l.wvp_get_modbus_channel(c, 1); });
    QTest::newRow("gpio config") << LinkCall([](qwvp &l) { WvpGpioConfig g; return l.wvp_get_gpio_config(1, g); });
    QTest::newRow("ai power") << LinkCall([](qwvp &l) { WvpAiPower p; return l.wvp_get_ai_power(p); });
    QTest::newRow("counter") << LinkCall([](qwvp &l) { uint8_t a, b; uint32_t c; return l.wvp_get_counter(1, a, b, c); });
    QTest::newRow("input state") << LinkCall([](qwvp &l) { uint8_t s; return l.wvp_get_input_state(1, s); });
    QTest::newRow("ai reading") << LinkCall([](qwvp &l) { float v, m; return l.wvp_get_ai_reading(1, v, m); });
    QTest::newRow("solenoid one byte") << LinkCall([](qwvp &l) {
        // Guard bytes surround the one-byte output. The call returns 99, which fails the
        // comparison with 0, unless only the middle byte changed and it received 0xAB.
        uint8_t area[3] = {0xCC, 0xCC, 0xCC};
        const int r = l.wvp_get_solenoid_wiring(area[1]);
        return (area[0] == 0xCC && area[1] == 0xAB && area[2] == 0xCC) ? r : 99;
    });
    QTest::newRow("data reporting one byte") << LinkCall([](qwvp &l) {
        uint8_t area[3] = {0xCC, 0xCC, 0xCC};
        const int r = l.wvp_get_data_reporting(area[1]);
        return (area[0] == 0xCC && area[1] == 0xAB && area[2] == 0xCC) ? r : 99;
    });
    QTest::newRow("modbus value cut") << LinkCall([](qwvp &l) {
        // A 128-byte capacity with one guard byte: length must be 128 and the guard must be
        // untouched.
        uint8_t area[128 + 1];
        area[128] = 0xCC;
        uint16_t length = 0;
        const int r = l.wvp_get_modbus_value(1, area, 128, length);
        return (length == 128 && area[128] == 0xCC) ? r : 99;
    });
}

void tst_IoCommands::oversizedAnswersStayInBounds()
{
    QFETCH(LinkCall, call);
    // An empty request key, so every request in these rows gets a WVP_PAYLOAD_MAX-byte answer of
    // 0xAB.
    device->setGetAnswer(QByteArray(), QByteArray(WVP_PAYLOAD_MAX, char(0xAB)));
    QCOMPARE(call(*link), 0);
}

QTEST_GUILESS_MAIN(tst_IoCommands)
#include "tst_io_commands.moc"
