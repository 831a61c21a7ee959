/*
 * Runs the host-side setter and getter functions of qwvp against the loopback device and checks
 * that each value comes back intact through the NFC image. Each row carries a product name and two
 * callables. roundTrip attaches a fresh copy of the fixture, runs the setter, and requires a zero
 * return, a zero answer status and a changed buffer; it then compares the getter's text with the
 * expected column. identityAndCellular walks one image through product name, layout mapping, part
 * number, cellular status and password, in that order, since the later checks rely on the mapping
 * done earlier.
 */
#include <QtTest>

#include "NfcImageFixture.h"
#include "TempAppDir.h"
#include "qwvp.h"
#include "wvpidentity.h"
#include "wvpio.h"

#include <cstring>
#include <functional>
#include <type_traits>

// The host-side sub-command functions, unchanged, against the loopback device: what one
// writes into the NFC image, the matching read gives back.
using SetStep = std::function<int(qwvp &)>;
using GetStep = std::function<QString(qwvp &)>;
// These declarations let QTest data columns hold the std::function steps.
Q_DECLARE_METATYPE(SetStep)
Q_DECLARE_METATYPE(GetStep)

class tst_LoopbackSubcommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void identityAndCellular();

private:
    void attach(const QString &productName);

    QScopedPointer<TempAppDir> appDir;
    QScopedPointer<qwvp> link;
    NfcImageFixture fixture;
    // The buffer the link reads and writes; cleanup drops the link while this member still exists.
    NFC_DEVICE_IMAGE deviceImage;
};

namespace {

QString bytesText(const void *data, int size)
{
    // The hex text lets the LoRa row compare raw bytes as a string.
    return QString::fromLatin1(QByteArray(static_cast<const char *>(data), size).toHex());
}

WvpUartConfig uartConfig()
{
    // Sets every compared field except the server addresses, which the rows set themselves.
    WvpUartConfig c;
    c.baudrate = 9600;
    c.databits = 8;
    c.stopbits = 1;
    c.parity = 2;
    c.serialMode = 1;
    c.serialEnable = 1;
    c.protocol = 3;
    c.keepAliveInterval = 60;
    c.reconnectInterval = 30;
    c.keppAliveRetryTimes = 5;
    c.packetLength = 512;
    c.frameInterval = 50;
    std::strcpy(c.registerString, "REG-01");
    c.serverPort1 = 502;
    c.serverPort2 = 1883;
    return c;
}

QString uartText(const WvpUartConfig &c)
{
    // Puts every compared field on one line, with the IPv4 bytes as dotted numbers, so a mismatch
    // shows the whole configuration. Text addresses and bridge settings are not part of the text.
    return QString("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14.%15.%16.%17:%18 %19.%20.%21.%22:%23")
        .arg(c.baudrate).arg(c.databits).arg(c.stopbits).arg(c.parity).arg(c.serialMode).arg(c.serialEnable)
        .arg(c.protocol).arg(c.keepAliveInterval).arg(c.reconnectInterval).arg(c.keppAliveRetryTimes)
        .arg(c.packetLength).arg(c.frameInterval).arg(QString::fromLatin1(c.registerString))
        .arg(c.serverIp1[0]).arg(c.serverIp1[1]).arg(c.serverIp1[2]).arg(c.serverIp1[3]).arg(c.serverPort1)
        .arg(c.serverIp2[0]).arg(c.serverIp2[1]).arg(c.serverIp2[2]).arg(c.serverIp2[3]).arg(c.serverPort2);
}

// A JH830 row that sets one number and reads it back; the accessors alone give the type.
template <typename T>
void numberRow(const char *name, int (qwvp::*setter)(T), int (qwvp::*getter)(T &), std::common_type_t<T> value)
{
    // std::common_type_t<T> makes value a non-deduced parameter, so T comes from the member
    // pointers and a literal such as 900 converts to T. Both lambdas capture by value, so they
    // stay valid after this call returns.
    QTest::newRow(name) << "JH830" << SetStep([=](qwvp &l) { return (l.*setter)(value); })
                        << GetStep([=](qwvp &l) {
                               T v = 0;
                               // A nonzero return gives "failed", which never equals a number.
                               return (l.*getter)(v) == 0 ? QString::number(v) : QString("failed");
                           })
                        << QString::number(value);
}

} // namespace

void tst_LoopbackSubcommands::init()
{
    appDir.reset(new TempAppDir);
    link.reset(new qwvp);
    // The link is rebuilt for each row, in loopback mode.
    link->setMode(WVP_MODE_LOOPBACK);
    fixture = NfcImageFixture();
}

void tst_LoopbackSubcommands::cleanup()
{
    link.reset();
    appDir.reset();
}

void tst_LoopbackSubcommands::attach(const QString &productName)
{
    // The buffer is copied so that the fixture keeps its starting bytes.
    std::memcpy(deviceImage.bytes, fixture.bytes.constData(), sizeof deviceImage.bytes);
    link->nfcAttachImageBuffer(&deviceImage);
    link->productNameRaw = productName;
    // Every row names a product, so the layout is always mapped here.
    link->nfc_map_device_image(deviceImage.image(), productName);
}

void tst_LoopbackSubcommands::roundTrip_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<SetStep>("set");
    QTest::addColumn<GetStep>("get");
    QTest::addColumn<QString>("expected");

    numberRow("reporting interval", &qwvp::wvp_set_reporting_interval, &qwvp::wvp_get_reporting_interval, 900);
    numberRow("collect interval", &qwvp::wvp_set_collect_interval, &qwvp::wvp_get_collect_interval, 120);
    numberRow("response time", &qwvp::wvp_set_response_time, &qwvp::wvp_get_response_time, 300);
    numberRow("power mode", &qwvp::wvp_set_power_mode, &qwvp::wvp_get_power_mode, 2);
    numberRow("solenoid wiring", &qwvp::wvp_set_solenoid_wiring, &qwvp::wvp_get_solenoid_wiring, 1);
    numberRow("data reporting", &qwvp::wvp_set_data_reporting, &qwvp::wvp_get_data_reporting, 1);
    numberRow("screen auto sleep", &qwvp::wvp_set_screen_auto_sleep, &qwvp::wvp_get_screen_auto_sleep, 30);
    numberRow("screen display mode", &qwvp::wvp_set_screen_display_mode, &qwvp::wvp_get_screen_display_mode, 3);

    QTest::newRow("output enable") << "JH830" << SetStep([](qwvp &l) { return l.wvp_set_output_enable(1, 0); })
                                   << GetStep([](qwvp &l) {
                                          // Both outputs are seeded with 9, so an output the
                                          // getter leaves unwritten shows up as 9.
                                          uint8_t a = 9, b = 9;
                                          l.wvp_get_output_enable(a, b);
                                          return QString("%1 %2").arg(a).arg(b);
                                      })
                                   << "1 0";
    QTest::newRow("AI type 2") << "KQ23Z9" << SetStep([](qwvp &l) { return l.wvp_set_ai_type(2, 1, 3); })
                               << GetStep([](qwvp &l) {
                                      uint8_t e = 0, t = 0;
                                      l.wvp_get_ai_type(2, e, t);
                                      return QString("%1 %2").arg(e).arg(t);
                                  })
                               << "1 3";
    QTest::newRow("AI power") << "KQ23Z9" << SetStep([](qwvp &l) {
        WvpAiPower p;
        p.collectInterval = 600;
        p.aiPowerTime = 15;
        p.aiPowerEnable = 1;
        return l.wvp_set_ai_power(p);
    }) << GetStep([](qwvp &l) {
        WvpAiPower p;
        l.wvp_get_ai_power(p);
        return QString("%1 %2 %3").arg(p.collectInterval).arg(p.aiPowerTime).arg(p.aiPowerEnable);
    }) << "600 15 1";
    QTest::newRow("GPIO 2") << "KQ23Z9" << SetStep([](qwvp &l) {
        const WvpGpioConfig g{1, 2, 3, 4, 5};
        return l.wvp_set_gpio_config(2, g);
    }) << GetStep([](qwvp &l) {
        WvpGpioConfig g;
        l.wvp_get_gpio_config(2, g);
        return QString("%1 %2 %3 %4 %5").arg(g.gpioEnable).arg(g.gpioType).arg(g.gpioPull).arg(g.gpioKeepLastValue)
            .arg(g.gpioFilter);
    }) << "1 2 3 4 5";
    QTest::newRow("abnormal settings") << "JH830" << SetStep([](qwvp &l) {
        // 0x34 prints as 52 and 0x12 as 18 in the expected text.
        const WvpAbnormalHead head{1, -20, 0x34};
        const WvpAbnormalTail tail{0x12, 3, 10};
        return l.wvp_set_abnormal_set(head, tail);
    }) << GetStep([](qwvp &l) {
        WvpAbnormalHead head;
        WvpAbnormalTail tail;
        l.wvp_get_abnormal_set(head, tail);
        return QString("%1 %2 %3 %4 %5 %6").arg(head.abnormalEnable).arg(head.abnormalRange)
            .arg(head.abnormalValueLow).arg(tail.abnormalValueHigh).arg(tail.abnormalRetryCount)
            .arg(tail.abnormalRetryInterval);
    }) << "1 -20 52 18 3 10";
    QTest::newRow("threshold alarm 2") << "JH830" << SetStep([](qwvp &l) {
        WvpThresholdAlarm a;
        a.thresholdMode = 2;
        a.thresholdGreater = 350;
        a.thresholdLess = -50;
        a.thresholdContinue = 3;
        a.thresholdLock = 60;
        a.thresholdEnable = 1;
        a.thresholdGreater2 = 800;
        a.thresholdLess2 = 100;
        return l.wvp_set_threshold_alarm(2, a);
    }) << GetStep([](qwvp &l) {
        WvpThresholdAlarm a;
        l.wvp_get_threshold_alarm(2, a);
        return QString("%1 %2 %3 %4 %5 %6 %7 %8").arg(a.thresholdMode).arg(a.thresholdGreater).arg(a.thresholdLess)
            .arg(a.thresholdContinue).arg(a.thresholdLock).arg(a.thresholdEnable).arg(a.thresholdGreater2)
            .arg(a.thresholdLess2);
    }) << "2 350 -50 3 60 1 800 100";
    QTest::newRow("threshold block") << "JH830" << SetStep([](qwvp &l) {
        WvpSensorCalibrationBlock b;
        // Only the temperature and CO2 groups are given values; the comparison reads back just
        // those.
        b.groups[WVP_SENSOR_TEMPERATURE].dataCollection = 1;
        b.groups[WVP_SENSOR_TEMPERATURE].tempUnit = 1;
        b.groups[WVP_SENSOR_TEMPERATURE].calibrationValue = -15;
        b.groups[WVP_SENSOR_CO2].alarmValue = 1500;
        b.groups[WVP_SENSOR_CO2].alarmEnable = 1;
        return l.wvp_set_threshold_block(b);
    }) << GetStep([](qwvp &l) {
        WvpSensorCalibrationBlock b;
        l.wvp_get_threshold_block(b);
        const WvpSensorGroup &t = b.groups[WVP_SENSOR_TEMPERATURE];
        const WvpSensorGroup &c = b.groups[WVP_SENSOR_CO2];
        return QString("%1 %2 %3 %4 %5").arg(t.dataCollection).arg(t.tempUnit).arg(t.calibrationValue)
            .arg(c.alarmValue).arg(c.alarmEnable);
    }) << "1 1 -15 1500 1";
    QTest::newRow("Modbus config, long models") << "KQ23Z9" << SetStep([](qwvp &l) {
        const WvpModbusConfig c{10, 200, 3, 60, 5, 1, 2, 1};
        return l.wvp_set_modbus_config(c);
    }) << GetStep([](qwvp &l) {
        WvpModbusConfig c;
        l.wvp_get_modbus_config(c);
        return QString("%1 %2 %3 %4 %5 %6 %7 %8").arg(c.executionInterval).arg(c.maxRespTime).arg(c.maxRetryTime)
            .arg(c.dataCollectInterval).arg(c.serialPowerTime).arg(c.serialRs485BridgeEnable)
            .arg(c.serialRs485BridgePort).arg(c.serialPower);
    }) << "10 200 3 60 5 1 2 1";
    // The smaller models store 6 bytes of this configuration, so only the first three fields are
    // compared.
    QTest::newRow("Modbus config, short models") << "JH830" << SetStep([](qwvp &l) {
        const WvpModbusConfig c{10, 200, 3, 60, 5, 1, 2, 1};
        return l.wvp_set_modbus_config(c);
    }) << GetStep([](qwvp &l) {
        WvpModbusConfig c;
        l.wvp_get_modbus_config(c);
        return QString("%1 %2 %3").arg(c.executionInterval).arg(c.maxRespTime).arg(c.maxRetryTime);
    }) << "10 200 3";
    QTest::newRow("Modbus channel 16") << "KQ23Z9" << SetStep([](qwvp &l) {
        WvpModbusChannel c;
        c.enable = 1;
        c.slaveid = 7;
        c.quantity = 2;
        c.type = 3;
        c.sign = 1;
        c.dp = 2;
        c.addr = 40001;
        std::strcpy(c.name, "Tank level");
        return l.wvp_set_modbus_channel(c, 16);
    }) << GetStep([](qwvp &l) {
        WvpModbusChannel c;
        l.wvp_get_modbus_channel(c, 16);
        return QString("%1 %2 %3 %4 %5 %6 %7 %8").arg(c.enable).arg(c.slaveid).arg(c.quantity).arg(c.type)
            .arg(c.sign).arg(c.dp).arg(c.addr).arg(QString::fromLatin1(c.name));
    }) << "1 7 2 3 1 2 40001 Tank level";
    // Both serial rows expect these addresses: the short-layout row gives them as bytes, and the
    // long-layout row gives them as text that is read back as four bytes each.
    const WvpUartConfig expectedUart = [] {
        WvpUartConfig c = uartConfig();
        const uint8_t ip1[4] = {192, 168, 1, 20};
        const uint8_t ip2[4] = {10, 0, 0, 9};
        std::memcpy(c.serverIp1, ip1, 4);
        std::memcpy(c.serverIp2, ip2, 4);
        return c;
    }();
    QTest::newRow("serial port, short layout, port 2 read on port 1") << "KQ23Z9" << SetStep([](qwvp &l) {
        WvpUartConfig c = uartConfig();
        const uint8_t ip1[4] = {192, 168, 1, 20};
        const uint8_t ip2[4] = {10, 0, 0, 9};
        std::memcpy(c.serverIp1, ip1, 4);
        std::memcpy(c.serverIp2, ip2, 4);
        // Port 2 writes the block that port 1 reads.
        return l.wvp_set_uartcfg(c, 2, false);
    }) << GetStep([](qwvp &l) {
        WvpUartConfig c;
        l.wvp_get_uartcfg(c, 1);
        return uartText(c);
    }) << uartText(expectedUart);
    QTest::newRow("serial port, long layout (version 19) read as IPv4") << "KQ731" << SetStep([](qwvp &l) {
        uint8_t version = 0;
        // Returns 1 when the version cannot be read or is 18 or lower, so the row fails instead of
        // writing the short layout.
        if (l.wvp_get_config_version(&version) != 0 || version <= 18)
            return 1;
        WvpUartConfig c = uartConfig();
        std::strcpy(c.serverAddr1, "192.168.1.20");
        std::strcpy(c.serverAddr2, "10.0.0.9");
        c.bridgeLoraWanEnable = 1;
        c.bridgeLoraWanPort = 4;
        return l.wvp_set_uartcfg(c, 1, version > 18);
    }) << GetStep([](qwvp &l) {
        WvpUartConfig c;
        l.wvp_get_uartcfg(c, 1);
        return uartText(c);
    }) << uartText(expectedUart);
    QTest::newRow("LoRa parameter on a Z9") << "KQ23Z9" << SetStep([](qwvp &l) {
        const uint8_t key[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                 0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
        // Offset 40, 16 bytes.
        return l.wvp_set_lora_param(key, 40, sizeof key);
    }) << GetStep([](qwvp &l) {
        uint8_t key[16] = {};
        l.wvp_get_lora_param(40, sizeof key, key, sizeof key);
        return bytesText(key, sizeof key);
    }) << "2b7e151628aed2a6abf7158809cf4f3c";
}

void tst_LoopbackSubcommands::roundTrip()
{
    QFETCH(QString, productName);
    QFETCH(SetStep, set);
    QFETCH(GetStep, get);
    attach(productName);
    const QByteArray before(reinterpret_cast<const char *>(deviceImage.bytes), sizeof deviceImage.bytes);
    QCOMPARE(set(*link), 0);
    QCOMPARE(link->answerStatus, 0); // the loopback device's own verdict
    // The image must change, so a setter that writes nothing fails even when the fixture's bytes
    // happen to match the expected text.
    QVERIFY(QByteArray(reinterpret_cast<const char *>(deviceImage.bytes), sizeof deviceImage.bytes) != before);
    QTEST(get(*link), "expected");
}

void tst_LoopbackSubcommands::identityAndCellular()
{
    // With "0000" at 0, the product name comes from the 8 bytes at 46.
    fixture.putImage(0, "0000");
    fixture.putImage(46, NfcImageFixture::padded("JH830AB", 8));
    std::memcpy(deviceImage.bytes, fixture.bytes.constData(), sizeof deviceImage.bytes);
    link->nfcAttachImageBuffer(&deviceImage);
    char name[WVP_PRODUCT_NAME_FIELD] = {};
    // The name is read before any mapping, and the mapping then uses what it left in
    // productNameRaw.
    QCOMPARE(link->wvp_get_product_name(name), 0);
    QCOMPARE(QByteArray(name), QByteArray("JH830AB"));
    link->nfc_map_device_image(deviceImage.image(), link->productNameRaw);
    uint8_t version = 0;
    QCOMPARE(link->wvp_get_config_version(&version), 0);
    QCOMPARE(version, uint8_t(19));

    // The SET stores "EU" and "868", and the GET builds "EU868M-" around them; region 4 goes to
    // 768 + 205 = 973.
    QCOMPARE(link->wvp_set_pn("EU868"), 0);
    char pn[WVP_PN_FIELD] = {};
    QCOMPARE(link->wvp_get_pn(pn), 0);
    QCOMPARE(QByteArray(pn), QByteArray("EU868M-"));
    QCOMPARE(uint8_t(deviceImage.image()[768 + 205]), uint8_t(4));

    // On the 1024-byte image the LoRa section lies over the cellular status block.
    fixture.putImage(973, QByteArray(1, '\x04'));
    // The fixture now mirrors the region byte written at 973, which lies inside the 233-byte block
    // from 768 that is compared with fixture bytes.
    WvpCellularStatus status;
    QCOMPARE(link->wvp_get_cellular_status(&status), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&status), 233), fixture.imageBytes(768, 233));
    status.state = 0x5a;
    status.value = 0x1234;
    std::memcpy(status.imei, "861234567890123", 15);
    // state and imei are changed too, but only value reaches the image.
    QCOMPARE(link->wvp_set_cellular_status(status), 0);
    WvpCellularStatus readBack;
    // 0x1234 is stored little-endian, so bytes 769-770 read back as 34 12.
    QCOMPARE(link->wvp_get_cellular_status(&readBack), 0);
    // Only the value is written into the block.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&readBack), 233),
             fixture.imageBytes(768, 1) + QByteArray::fromHex("3412") + fixture.imageBytes(771, 230));

    // The new password "abcdef" replaces the old one at 141, and the next login uses it.
    QCOMPARE(link->wvp_set_password("123456", "abcdef"), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(deviceImage.image() + 141), 6), QByteArray("abcdef"));
    link->wvpLogin(reinterpret_cast<const uint8_t *>("abcdef"), 6);
    QVERIFY(link->deviceLoggedIn);
}

QTEST_GUILESS_MAIN(tst_LoopbackSubcommands)
#include "tst_loopback_subcommands.moc"
