/*
 * Serves the General page of the controllers. requestReadGeneral gathers the device's settings
 * into one GET_GENGERAL_INFO and emits it. requestReadServerStatus and requestGpioCounter emit
 * partial records of the same type, and requestWriteGeneral writes the page back item by item. The
 * model flags held by the thread (isDu4Series, isLoraDevice, supportAws, supportData, supportSms,
 * hasAnalogInputs, editionFlag) and substrings of productName decide which items are touched.
 * Checked reads and writes stop at the first refused item and report it through commandError;
 * reportSetFailure is the shared write check. A changed application mode ends with a pause and a
 * new login using the password that changePassword stored.
 */
#include "wvpThread.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "CloudRecords.h"
#include "qwvp.h"

#include <QDebug>
#include <cstring>

// General page of the cellular controllers: read, server status, GPIO counters, write.
// Model flags: isLoraDevice is the "no SIM settings" rule of the status read, editionFlag
// (the V38VH part number) the Aliyun edition.

namespace {

// The certificate and key read back: only whether anything is stored is reported.
constexpr int GENERAL_CERT_READ = 256;

} // namespace

// The stop lambda emits a read error naming the item. Callers return its void result, so the read
// ends there and no record is emitted.
void wvpThread::requestReadGeneral(const QVariantMap &)
{
    GET_GENGERAL_INFO r;
    auto stop = [this](const QString &item) {
        emit commandError(-1, CMD_ERROR_READ_ITEM, item);
    };

    if (isDu4Series) {
        int mode = 0;
        if (session->wvp_get_application_mode(&mode) != WVP_RESULT_OK)
            return stop(tr("Application Mode"));
        r.applicationMode = mode;
        // Kept so that requestWriteGeneral can tell whether the mode changed.
        applicationMode = mode;
        uint32_t keepAlive = 0;
        if (session->wvp_get_keepalive_interval(&keepAlive) != WVP_RESULT_OK)
            return stop(tr("Keep Alive Interval"));
        r.keepAliveInterval = QString::number(int32_t(keepAlive));
        uint32_t reporting = 0;
        if (session->wvp_get_reporting_interval(reporting) != WVP_RESULT_OK)
            return stop(tr("Reporting Interval"));
        r.reportingInterval = QString::number(int32_t(reporting));
        // The zeroed buffers leave empty text when the read fails or returns nothing.
        char apn[WVP_APN_FIELD] = {}, user[WVP_APN_FIELD] = {}, pwd[WVP_APN_FIELD] = {};
        session->wvp_get_apn(apn, user, pwd);
        r.apn = deviceFieldText(apn, WVP_APN_FIELD);
        r.apnUser = deviceFieldText(user, WVP_APN_FIELD);
        r.apnPwd = deviceFieldText(pwd, WVP_APN_FIELD);
        if (supportAws || supportData) {
            // Each buffer is one byte longer than the read, so it still ends in a zero when the
            // device fills all 256 bytes.
            uint8_t ca[GENERAL_CERT_READ + 1] = {}, client[GENERAL_CERT_READ + 1] = {}, key[GENERAL_CERT_READ + 1] = {};
            session->wvp_get_ca_cert(ca, GENERAL_CERT_READ);
            session->wvp_get_client_cert(client, GENERAL_CERT_READ);
            session->wvp_get_client_key(key, GENERAL_CERT_READ);
            fillCertificateMarkers(r, ca, client, key);
            if (supportAws) {
                char addr[256] = {};
                if (session->wvp_get_server_addr(addr, sizeof addr) != WVP_RESULT_OK)
                    return stop(tr("Server Address"));
                r.awsServerAddr = deviceFieldText(addr, sizeof addr);
            }
        }
        if (supportData) {
            readDataServerMembers(*session, r, configVersion);
            WvpOneNetConfig oneNet;
            session->wvp_get_onenet_config(&oneNet);
            fillOneNetMembers(r, oneNet);
        }
        if (editionFlag) {
            WvpAliyunConfig aliyun;
            session->wvp_get_aliyun_config(&aliyun);
            fillAliyunMembers(r, aliyun);
        }
        WvpOneNetConfig oneNet;
        session->wvp_get_onenet_config(&oneNet);
        fillOneNetMembers(r, oneNet);
    }

    // LoRa devices read only the reporting interval here. Other devices read the PIN code and
    // network type instead.
    if (isLoraDevice) {
        uint32_t reporting = 0;
        if (session->wvp_get_reporting_interval(reporting) != WVP_RESULT_OK)
            return stop(tr("Reporting Interval"));
        r.reportingInterval = QString::number(int32_t(reporting));
    } else {
        char pin[WVP_PIN_CODE_FIELD] = {};
        session->wvp_get_pin_code(pin);
        r.pinCode = deviceFieldText(pin, WVP_PIN_CODE_FIELD);
        int network = 0;
        if (session->wvp_get_network_type(&network) != WVP_RESULT_OK)
            return stop(tr("Network Type"));
        r.networkType = network;
    }

    uint32_t collect = 0;
    if (session->wvp_get_collect_interval(collect) != WVP_RESULT_OK)
        return stop(tr("Data Polling Interval"));
    r.dataCollectInterval = int32_t(collect);

    // The SMS items are read only on non-LoRa devices that support SMS.
    if (supportSms && !isLoraDevice) {
        char center[WVP_SMS_CENTER_FIELD] = {};
        if (session->wvp_get_sms_center(center) != WVP_RESULT_OK)
            return stop(tr("SMS center number"));
        r.msgCenterNum = deviceFieldText(center, WVP_SMS_CENTER_FIELD);
        int code = 0;
        if (session->wvp_get_sms_code_type(&code) != WVP_RESULT_OK)
            return stop(tr("SMS encoding method"));
        r.smsCodeType = code;
    }

    if (hasAnalogInputs) {
        float value = 0;
        // Each limit is shown with two decimals, so 4.5 becomes "4.50".
        auto limit = [&value](float v) { return QString::asprintf("%.2f", double(v)); };
        if (session->wvp_get_ai_lower_limit(1, value) != WVP_RESULT_OK)
            return stop(tr("Analog Input1 osl1"));
        r.osl1 = limit(value);
        if (session->wvp_get_ai_lower_limit(2, value) != WVP_RESULT_OK)
            return stop(tr("Analog Input1 osl2"));
        r.osl2 = limit(value);
        if (session->wvp_get_ai_upper_limit(1, value) != WVP_RESULT_OK)
            return stop(tr("Analog Input1 osh1"));
        r.osh1 = limit(value);
        if (session->wvp_get_ai_upper_limit(2, value) != WVP_RESULT_OK)
            return stop(tr("Analog Input1 osh2"));
        r.osh2 = limit(value);
    }

    // A "2381" has two counters, while "2382" and "2383" have one.
    const bool twoCounters = productName.contains(QLatin1String("2381"));
    if (twoCounters || productName.contains(QLatin1String("2383")) || productName.contains(QLatin1String("2382"))) {
        uint8_t mode = 0, state = 0;
        uint32_t count = 0;
        session->wvp_get_counter(1, mode, state, count);
        r.gpioCounter1Enable = QString::number(mode);
        r.gpioCounterStart = QString::number(state);
        r.gpioCounter = QString::number(int32_t(count));
        if (twoCounters) {
            // Reset so that a failed read of counter 2 shows zeros instead of counter 1's values.
            mode = state = 0;
            count = 0;
            session->wvp_get_counter(2, mode, state, count);
            r.gpioCounter2Enable = QString::number(mode);
            r.gpioCounterStart2 = QString::number(state);
            r.gpioCounter2 = QString::number(int32_t(count));
        }
    }
    emit getGengeralStatus(r);
}

void wvpThread::requestReadServerStatus(const QVariantMap &)
{
    // Models without data-server support get no reply at all.
    if (!supportData)
        return;
    GET_GENGERAL_INFO r;
    r.serverStatusOnly = true;
    uint8_t status = 0;
    session->wvp_get_server_status(&status);
    serverStatusTexts(status, r.serverStatus1, r.serverStatus2);
    emit getGengeralStatus(r);
}

// readType 5 reads the counter, 6 sets it to the request's start value, and 7 zeroes it and reads
// it back. Any other value talks to no device but still emits a record. counterNum is cut to one
// byte, so 257 addresses counter 1.
void wvpThread::requestGpioCounter(const QVariantMap &map)
{
    const int readType = map.value("readType").toInt();
    const int counterNum = map.value("counterNum").toInt();
    const uint8_t n = uint8_t(counterNum);
    GET_GENGERAL_INFO r;
    auto readCounter = [&] {
        uint8_t mode = 0, state = 0;
        uint32_t count = 0;
        if (session->wvp_get_counter(n, mode, state, count) != WVP_RESULT_OK)
            r.counterFailed = true;
        r.gpioCounter1Enable = QString::number(mode);
        r.gpioCounterStart = QString::number(state);
        r.gpioCounter = QString::number(int32_t(count));
    };
    // A failed exchange is marked, so that the page keeps what it showed instead of a 0.
    if (readType == 5) {
        readCounter();
    } else if (readType == 6) {
        if (session->wvp_set_counter(n, uint32_t(map.value("start").toInt())) != WVP_RESULT_OK)
            r.counterFailed = true;
    } else if (readType == 7) {
        if (session->wvp_set_counter(n, 0) != WVP_RESULT_OK)
            r.counterFailed = true;
        readCounter();
    }
    // These fields are set on every reply, including the one for an unknown readType.
    r.counterNum = counterNum;
    r.replyMarker = 9999;
    r.readType = readType;
    emit getGengeralStatus(r);
}

// Returns true on failure, so callers stop with a single if. The error carries the item's name.
bool wvpThread::reportSetFailure(int result, const QString &item)
{
    if (result == WVP_RESULT_OK)
        return false;
    emit commandError(-1, CMD_ERROR_SET_ITEM, item);
    return true;
}

// No old password means no change was requested, and true lets the write go on. Unlike
// changeDevicePassword, both passwords are cut to six bytes before they are sent.
bool wvpThread::changePassword(const QVariantMap &map)
{
    const QString oldPwd = map.value("oldPwd").toString();
    if (oldPwd.isEmpty())
        return true;
    const QString newPwd = map.value("newPwd").toString();
    // An empty new password would leave six zero bytes that no login can send.
    if (newPwd.isEmpty()) {
        qDebug() << __LINE__ << "getInfo" << "password change refused: empty new password";
        emit commandError(-1, CMD_ERROR_PASSWORD, QString());
        return false;
    }
    // Cut to six bytes, so "abcdefgh" sends "abcdef".
    const QByteArray oldBytes = oldPwd.toLatin1().left(6);
    const QByteArray newBytes = newPwd.toLatin1().left(6);
    if (session->wvp_set_password(oldBytes.constData(), newBytes.constData()) != WVP_RESULT_OK) {
        emit commandError(-1, CMD_ERROR_PASSWORD, QString());
        return false;
    }
    // The device holds the six bytes it was sent; every later login sends those.
    password = QString::fromLatin1(newBytes);
    qDebug() << __LINE__ << "getInfo" << "password changed, length" << password.size();
    return true;
}

// Logs in again with the stored password. On failure it hides the indicator, reports a disconnect
// and returns false, so the caller stops.
bool wvpThread::reloginAfterModeChange()
{
    const QByteArray latin1 = password.toLatin1();
    const int result =
        session->wvpLogin(reinterpret_cast<const uint8_t *>(latin1.constData()), uint16_t(latin1.size()));
    if (result == WVP_RESULT_OK)
        return true;
    qDebug() << __LINE__ << "getInfo" << "login after the mode change failed" << result;
    emit waitingVisible(false);
    emit commandError(-1, CMD_ERROR_DISCONNECTED, QString());
    return false;
}

// The order is: password, polling interval, link items, DU4 cloud block, SMS, analog limits,
// application mode, counters. The first refused item ends the write without hiding the indicator
// here.
void wvpThread::requestWriteGeneral(const QVariantMap &map)
{
    if (!changePassword(map))
        return;

    const int collect = map.value("dataCollectInterval").toInt();
    // An interval of 0 leaves the device's value unchanged.
    if (collect != 0 && reportSetFailure(session->wvp_set_collect_interval(uint32_t(collect)),
                                         tr("Data Polling Interval")))
        return;

    if (isLoraDevice) {
        if (reportSetFailure(session->wvp_set_reporting_interval(uint32_t(map.value("reportingInterval").toInt())),
                             tr("Reporting Interval")))
            return;
    } else {
        const QByteArray pin = map.value("pinCode").toString().toLatin1();
        if (reportSetFailure(session->wvp_set_pin_code(pin.constData()), tr("PIN code")))
            return;
        if (reportSetFailure(session->wvp_set_network_type(map.value("networkType").toInt()), tr("network type")))
            return;
    }

    if (isDu4Series && !writeGeneralCloudBlock(map))
        return;

    if (supportSms) {
        const QByteArray center = map.value("msgCenterNum").toString().toLatin1();
        // An empty center number is not written.
        if (!center.isEmpty() && reportSetFailure(session->wvp_set_sms_center(center.constData()),
                                                  tr("SMS center number")))
            return;
        if (reportSetFailure(session->wvp_set_sms_code_type(map.value("smsCodeType").toInt()),
                             tr("SMS encoding method")))
            return;
    }

    if (hasAnalogInputs) {
        if (reportSetFailure(session->wvp_set_ai_upper_limit(1, map.value("osh").toFloat()), tr("osh1")))
            return;
        if (reportSetFailure(session->wvp_set_ai_lower_limit(1, map.value("osl").toFloat()), tr("osl1")))
            return;
        if (reportSetFailure(session->wvp_set_ai_upper_limit(2, map.value("osh2").toFloat()), tr("osh2")))
            return;
        if (reportSetFailure(session->wvp_set_ai_lower_limit(2, map.value("osl2").toFloat()), tr("osl2")))
            return;
    }

    const int mode = map.value("applicationMode").toInt();
    // The mode is written only on DU4 devices and only when it differs from the last value read.
    // Only the low byte is sent.
    if (isDu4Series && mode != applicationMode) {
        if (reportSetFailure(session->wvp_set_application_mode(mode & 0xFF), tr("Application Mode")))
            return;
        // The device restarts its connection in the new mode and drops the login.
        waitMs(8000);
        if (!reloginAfterModeChange())
            return;
    }

    // The counter writes are unchecked, so a refusal here still reaches the hide below.
    if (productName.contains(QLatin1String("2381"))) {
        session->wvp_set_counter(1, uint32_t(map.value("gpioCounter1Enable").toInt()));
        session->wvp_set_counter(2, uint32_t(map.value("gpioCounter2Enable").toInt()));
    } else if (productName.contains(QLatin1String("2383")) || productName.contains(QLatin1String("2382"))) {
        session->wvp_set_counter(1, uint32_t(map.value("gpioCounter1Enable").toInt()));
    }
    // Reached only when every checked step succeeded.
    emit waitingVisible(false);
}
