/*
 * Reads and writes the General page of the Modbus-family controllers one tab at a time: Basic
 * (index 0), RS485 (1) and RS232 (2), with -1 on reads meaning all three. A read fills one
 * GET_MUDBUS_GENGERAL_INFO from many session getters and emits it through getMudbusGengeralStatus.
 * A write takes the window's QVariantMap, pushes each value through a session setter and returns
 * at the first failure that reportSetFailure flags. The Basic read stores the device's application
 * mode in the applicationMode member, and the Basic write compares against it, so a read should
 * come before a write. Which items are touched depends on the model flags isDu4Series, supportAws,
 * supportData, supportSms, isLoraDevice and on configVersion.
 */
#include "wvpThread.h"

#include "ApplicationMode.h"
#include "CloudRecords.h"
#include "qwvp.h"

#include <QDebug>

// General page of the Modbus-family controllers: Basic, RS485 and RS232 tabs.

namespace {

// Bytes asked for in each certificate read. The buffers hold one byte more, filled with zero, so
// each text ends in a zero byte even when the device fills all 2048.
constexpr int MODBUS_CERT_READ = 2048;
// Port numbers passed to wvp_get_uartcfg and wvp_set_uartcfg to pick the RS485 or the RS232 port.
constexpr int PORT_RS485 = 1;
constexpr int PORT_RS232 = 2;

} // namespace

// Reads the Basic tab into r. Items whose getter result is checked stop the whole read with a
// CMD_ERROR_READ_ITEM error naming the item, or naming nothing, and return false. The
// certificates, cloud configs, PIN, APN and counter are taken without checking the result.
bool wvpThread::readModbusBasicTab(GET_MUDBUS_GENGERAL_INFO &r)
{
    auto stop = [this](const QString &item) {
        emit commandError(-1, CMD_ERROR_READ_ITEM, item);
        return false;
    };
    // Only DU4-series devices carry the cloud block: application mode, keep-alive, reporting
    // interval and the server settings.
    if (isDu4Series) {
        int mode = 0;
        if (session->wvp_get_application_mode(&mode) != WVP_RESULT_OK)
            return stop(QString());
        r.applicationMode = mode;
        // Kept on the thread so writeModbusBasicTab sends a new application mode only when the
        // window's choice differs from this one.
        applicationMode = mode;
        uint32_t keepAlive = 0;
        if (session->wvp_get_keepalive_interval(&keepAlive) != WVP_RESULT_OK)
            return stop(QString());
        // Shown as a signed number, so a value above 2147483647 appears negative; for example,
        // 4294967295 is shown as "-1".
        r.keepAliveInterval = QString::number(int32_t(keepAlive));
        uint32_t reporting = 0;
        if (session->wvp_get_reporting_interval(reporting) != WVP_RESULT_OK)
            return stop(QString());
        r.reportingInterval = QString::number(int32_t(reporting));
        if (supportAws || supportData) {
            // Heap buffers: three certificate areas would crowd the worker thread's stack.
            QByteArray ca(MODBUS_CERT_READ + 1, '\0'), client(MODBUS_CERT_READ + 1, '\0'),
                key(MODBUS_CERT_READ + 1, '\0');
            session->wvp_get_ca_cert(reinterpret_cast<uint8_t *>(ca.data()), MODBUS_CERT_READ);
            session->wvp_get_client_cert(reinterpret_cast<uint8_t *>(client.data()), MODBUS_CERT_READ);
            session->wvp_get_client_key(reinterpret_cast<uint8_t *>(key.data()), MODBUS_CERT_READ);
            fillCertificateMarkers(r, reinterpret_cast<const uint8_t *>(ca.constData()),
                                   reinterpret_cast<const uint8_t *>(client.constData()),
                                   reinterpret_cast<const uint8_t *>(key.constData()));
        }
        if (supportAws) {
            char addr[256] = {};
            if (session->wvp_get_server_addr(addr, sizeof addr) != WVP_RESULT_OK)
                return stop(tr("Server Address"));
            r.awsServerAddr = deviceFieldText(addr, sizeof addr);
        }
        if (supportData) {
            readDataServerMembers(*session, r, configVersion);
        }
        if (editionFlag) {
            WvpAliyunConfig aliyun;
            session->wvp_get_aliyun_config(&aliyun);
            fillAliyunMembers(r, aliyun);
        }
        // OneNet settings are read for every DU4 device, whatever the edition or server flags say.
        WvpOneNetConfig oneNet;
        session->wvp_get_onenet_config(&oneNet);
        fillOneNetMembers(r, oneNet);
    }

    // The network type is read for every model, and failing to read it ends the read.
    int network = 0;
    if (session->wvp_get_network_type(&network) != WVP_RESULT_OK)
        return stop(tr("network type"));
    r.networkType = network;

    // LoRa devices read their reporting interval here and have no PIN. Other devices read a PIN
    // code instead.
    if (isLoraDevice) {
        uint32_t reporting = 0;
        if (session->wvp_get_reporting_interval(reporting) != WVP_RESULT_OK)
            return stop(QString());
        r.reportingInterval = QString::number(int32_t(reporting));
    } else {
        char pin[WVP_PIN_CODE_FIELD] = {};
        session->wvp_get_pin_code(pin);
        r.pinCode = deviceFieldText(pin, WVP_PIN_CODE_FIELD);
    }

    // Each of the three APN fields is WVP_APN_FIELD bytes, and deviceFieldText is given that same
    // size for each buffer.
    char apn[WVP_APN_FIELD] = {}, user[WVP_APN_FIELD] = {}, pwd[WVP_APN_FIELD] = {};
    session->wvp_get_apn(apn, user, pwd);
    r.apn = deviceFieldText(apn, WVP_APN_FIELD);
    r.apnUser = deviceFieldText(user, WVP_APN_FIELD);
    r.apnPwd = deviceFieldText(pwd, WVP_APN_FIELD);

    uint32_t collect = 0;
    if (session->wvp_get_collect_interval(collect) != WVP_RESULT_OK)
        return stop(tr("Data Polling Interval"));
    r.dataCollectInterval = int32_t(collect);

    // Only products whose name contains 2383 read counter 1; its mode, start state and count go
    // into the three GPIO counter fields.
    if (productName.contains(QLatin1String("2383"))) {
        uint8_t mode = 0, state = 0;
        uint32_t count = 0;
        session->wvp_get_counter(1, mode, state, count);
        r.gpioCounter1Enable = QString::number(mode);
        r.gpioCounterStart = QString::number(state);
        r.gpioCounter = QString::number(int32_t(count));
    }
    return true;
}

// Answers a read for the tab in readIndex. An index other than -1, 0, 1 or 2 reads nothing and
// emits a default record. If the Basic read fails, only the error from readModbusBasicTab goes
// out, and no record or waitingVisible follows.
void wvpThread::requestReadModbusGeneral(const QVariantMap &map)
{
    const int readIndex = map.value("readIndex").toInt();
    GET_MUDBUS_GENGERAL_INFO r;
    if ((readIndex == -1 || readIndex == 0) && !readModbusBasicTab(r))
        return;
    if (readIndex == -1 || readIndex == 1) {
        WvpUartConfig port;
        session->wvp_get_uartcfg(port, PORT_RS485);
        r.rs485Baudrate = int(port.baudrate);
        r.rs485Databits = port.databits;
        r.rs485Stopbits = port.stopbits;
        r.rs485Parity = port.parity;
        r.rs485Enable = port.serialEnable;
        // Config versions above 18 add the LoRaWAN bridge fields to the port record.
        if (configVersion > 18) {
            r.rs485BridgeLoraWanEnable = port.bridgeLoraWanEnable;
            r.rs485BridgeLoraWanPort = QString::number(port.bridgeLoraWanPort);
        }
    }
    if (readIndex == -1 || readIndex == 2) {
        WvpUartConfig port;
        session->wvp_get_uartcfg(port, PORT_RS232);
        r.rs232Baudrate = int(port.baudrate);
        r.rs232Databits = port.databits;
        r.rs232Stopbits = port.stopbits;
        r.rs232Parity = port.parity;
        r.rs232Enable = port.serialEnable;
        r.rs232Protocol = int(port.protocol);
        r.rs232KeepAliveInterval = port.keepAliveInterval;
        r.rs232KeppAliveRetryTimes = port.keppAliveRetryTimes;
        r.rs232PacketLength = port.packetLength;
        r.rs232FrameInterval = port.frameInterval;
        r.rs232ReconnectInterval = port.reconnectInterval;
        r.rs232RegisterString = deviceFieldText(port.registerString, 32);
        if (configVersion > 18) {
            r.rs232ServerAddr1 = deviceFieldText(port.serverAddr1, 64);
            r.rs232ServerAddr2 = deviceFieldText(port.serverAddr2, 64);
        } else {
            const uint8_t *a = port.serverIp1, *b = port.serverIp2;
            r.rs232ServerAddr1 = QString::asprintf("%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
            r.rs232ServerAddr2 = QString::asprintf("%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
        }
        r.rs232ServerPort1 = QString::number(port.serverPort1);
        r.rs232ServerPort2 = QString::number(port.serverPort2);
        // The run status block carries the state of both RS232 server links, and
        // runStatusLinkTexts turns it into the two status texts for this config version.
        uint8_t block[RUN_STATUS_LINK_BLOCK] = {};
        uint8_t length = 0;
        session->wvp_get_run_status(block, sizeof block, &length);
        runStatusLinkTexts(block, configVersion, r.rs232ServerStatus1, r.rs232ServerStatus2);
    }
    emit getMudbusGengeralStatus(r);
    emit waitingVisible(false);
}

// Refreshes only the two RS232 server link texts, with rs232StatusOnly marking the record as
// carrying nothing else. No waitingVisible is emitted here.
void wvpThread::requestReadRs232Status(const QVariantMap &)
{
    GET_MUDBUS_GENGERAL_INFO r;
    uint8_t block[RUN_STATUS_LINK_BLOCK] = {};
    uint8_t length = 0;
    session->wvp_get_run_status(block, sizeof block, &length);
    runStatusLinkTexts(block, configVersion, r.rs232ServerStatus1, r.rs232ServerStatus2);
    r.rs232StatusOnly = true;
    emit getMudbusGengeralStatus(r);
}

// Index 0 goes to the Basic tab and 1 or 2 to the matching port. -1 or any other index writes
// nothing and only hides the waiting indicator.
void wvpThread::requestWriteModbusGeneral(const QVariantMap &map)
{
    const int readIndex = map.value("readIndex").toInt();
    if (readIndex == 0)
        writeModbusBasicTab(map);
    else if (readIndex == 1 || readIndex == 2)
        writeModbusPort(readIndex, map);
    else
        emit waitingVisible(false);
}

// Writes the DU4 cloud settings for the application mode the window chose. AWS mode sets
// keep-alive, reporting interval and server address in that order, stopping at the first failed
// set. Every other mode is handled by writeServerSection. Returns false when any part failed.
bool wvpThread::writeModbusCloudBlock(const QVariantMap &map)
{
    const int mode = map.value("applicationMode").toInt();
    if (mode == APP_MODE_AWS) {
        if (reportSetFailure(session->wvp_set_keepalive_interval(uint32_t(map.value("keepAliveInterval").toInt())),
                             tr("Keep Alive Interval")))
            return false;
        if (reportSetFailure(session->wvp_set_reporting_interval(uint32_t(map.value("reportingInterval").toInt())),
                             tr("Reporting Interval")))
            return false;
        // toLatin1 yields a zero-ended QByteArray, so constData can go to the setter as a C
        // string.
        const QByteArray addr = map.value("awsServerAddr").toString().toLatin1();
        if (reportSetFailure(session->wvp_set_server_addr(addr.constData()), tr("Server Address")))
            return false;
    } else if (!writeServerSection(mode, map)) {
        return false;
    }
    return true;
}

// Writes the Basic tab in a fixed order: cloud block (DU4 only), polling interval, SMS settings,
// password, PIN, network and APN, reporting interval, application mode, then counter 1. Any failed
// step returns at once, so later items are not sent and the waiting indicator is not hidden here.
void wvpThread::writeModbusBasicTab(const QVariantMap &map)
{
    if (isDu4Series && !writeModbusCloudBlock(map))
        return;

    // Models whose code ends in 81 have no data polling interval.
    if (productName.mid(4, 2) != QLatin1String("81")
        && reportSetFailure(session->wvp_set_collect_interval(uint32_t(map.value("dataCollectInterval").toInt())),
                            tr("Data Polling Interval")))
        return;

    // Read once and used twice. The SMS report time takes only its low byte, while the
    // reporting-interval set further down takes the whole value.
    const int reporting = map.value("reportingInterval").toInt();
    if (supportSms) {
        const QByteArray center = map.value("msgCenterNum").toString().toLatin1();
        if (!center.isEmpty() && reportSetFailure(session->wvp_set_sms_center(center.constData()),
                                                  tr("SMS center number")))
            return;
        // The mask keeps the low 8 bits; for example, 300 becomes 44.
        if (reportSetFailure(session->wvp_set_report_time(uint32_t(reporting & 0xFF)), tr("Reporting Interval")))
            return;
    }

    // A false return from changePassword ends the write before the PIN, APN and later items.
    if (!changePassword(map))
        return;

    if (!isLoraDevice) {
        const QByteArray pin = map.value("pinCode").toString().toLatin1();
        if (reportSetFailure(session->wvp_set_pin_code(pin.constData()), tr("PIN code")))
            return;
        if (reportSetFailure(session->wvp_set_network_type(map.value("networkType").toInt()), tr("network type")))
            return;
        // Each APN field is cut to WVP_APN_FIELD bytes, the same size the read side uses.
        const QByteArray apn = map.value("apn").toString().toLatin1().left(WVP_APN_FIELD);
        const QByteArray user = map.value("apnUser").toString().toLatin1().left(WVP_APN_FIELD);
        const QByteArray pwd = map.value("apnPwd").toString().toLatin1().left(WVP_APN_FIELD);
        if (reportSetFailure(session->wvp_set_apn(apn.constData(), user.constData(), pwd.constData()), tr("APN")))
            return;
    }

    if (reportSetFailure(session->wvp_set_reporting_interval(uint32_t(reporting)), tr("Reporting Interval")))
        return;

    const int mode = map.value("applicationMode").toInt();
    // Compared with the mode seen at the last Basic read, so an unchanged mode is not sent again.
    // The mask sends only the low byte of the mode.
    if (isDu4Series && mode != applicationMode
        && reportSetFailure(session->wvp_set_application_mode(mode & 0xFF), tr("Application Mode")))
        return;

    // Counter 1 is set without checking the result, and the tab then counts as written.
    session->wvp_set_counter(1, uint32_t(map.value("gpioCounter1Enable").toInt()));
    emit waitingVisible(false);
}

// Writes one port: readIndex 1 picks RS485 and 2 picks RS232. The record is built from the map for
// the current configVersion and sent with longLayout, which is true above version 18, the same
// split the read side uses for the bridge fields and the address text.
void wvpThread::writeModbusPort(int readIndex, const QVariantMap &map)
{
    const bool longLayout = configVersion > 18;
    const bool rs485 = readIndex == 1;
    const WvpUartConfig record = rs485 ? rs485ConfigFromMap(map, configVersion) : rs232ConfigFromMap(map, configVersion);
    const int result = session->wvp_set_uartcfg(record, uint8_t(rs485 ? PORT_RS485 : PORT_RS232), longLayout);
    qDebug() << __LINE__ << "getInfo" << "uartcfg" << readIndex << result;
    // On a failed set the function returns before hiding the waiting indicator.
    if (reportSetFailure(result, rs485 ? tr("RS485") : tr("RS232")))
        return;
    emit waitingVisible(false);
}
