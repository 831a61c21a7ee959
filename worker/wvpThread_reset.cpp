// The factory reset and the device clock setting. A serial reset waits for the device's
// restart, logs in again and sets the clock; an NFC reset is one NFC command.

#include "wvpThread.h"

#include "qwvp.h"
#include "wvpThreadBusyGuard.h"

#include <QDateTime>
#include <QDebug>
#include <QVariantMap>
#include <initializer_list>

namespace {

bool containsAny(const QString &text, std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        if (text.contains(QLatin1String(tag)))
            return true;
    }
    return false;
}

// These models keep their port through the restart; the port monitor looks after it.
bool keepsPortThroughReset(const QString &productName)
{
    return containsAny(productName, {"23Z9", "23Y6", "RI731", "ZA732", "VO741", "VU742"});
}

// The sensor and LoRaWAN families take their clock as seconds and zone (nfcSetDevTime).
bool takesSecondsAndZone(const QString &productName)
{
    return containsAny(productName, {"JH", "ZV", "VO741", "VU742"})
           || productName.mid(2, 2) == QLatin1String("23");
}

} // namespace

void wvpThread::factoryReset(QVariantList list, bool report)
{
    if (deferWhileBusy([this, list, report] { factoryReset(list, report); }))
        return;
    BusyGuard busy(*this);

    if (isNfcLink) {
        if (checkDevBeforeOpt() != 0)
            return;
        const QByteArray nfcPassword = list.value(0).toMap().value(QStringLiteral("password")).toString().toLatin1();
        const int result = session->nfc_set_factory_reset(reinterpret_cast<const uint8_t *>(nfcPassword.constData()),
                                                          uint16_t(nfcPassword.size()));
        qDebug() << "factoryReset" << "nfc result" << result;
        if (result == NFC_RESULT_OK) {
            waitMs(8000);
            emit waitingVisible(false);
        } else if (result == NFC_RESULT_BAD_PASSWORD) {
            emit commandError(NFC_RESULT_BAD_PASSWORD, CMD_ERROR_NFC_RESULT, QString());
        } else {
            // 1 and any other failure: the window must not wait for a reset that did not happen.
            emit upgradeProgress(RESET_RESULT_FAILED);
        }
        session->pn532_deinit();
        return;
    }

    if (session->wvpFactoryReset() != WVP_RESULT_OK) {
        emit upgradeProgress(RESET_RESULT_FAILED);
        return;
    }
    emit waitingVisible(true);
    const bool keepPort = keepsPortThroughReset(productName);
    if (!keepPort)
        session->setAutoReopen(false);
    waitMs(2000);
    if (isDu4Series || isLoraDevice) {
        session->auto_close_serialport();
        waitMs(8000);
        session->auto_reopen_serialport();
    } else {
        waitMs(10000);
    }
    if (!keepPort)
        session->setAutoReopen(true);

    const QByteArray latin1 = password.toLatin1();
    qDebug() << "factoryReset" << "login, password length" << latin1.size();
    const int login = session->wvpLogin(reinterpret_cast<const uint8_t *>(latin1.constData()),
                                        uint16_t(latin1.size()));
    if (login != WVP_RESULT_OK) {
        emit waitingVisible(false);
        emit commandError(-1, CMD_ERROR_DEVICE_CONNECT, QString());
        return;
    }
    const int clock = setDeviceTime(list, productName);
    emit retConnect(CONNECT_STAGE_LOGIN, WVP_RESULT_OK);
    if (clock != 0) {
        // The device is back, but its clock is not set: that is no successful reset.
        qDebug() << "factoryReset" << "clock not set" << clock;
        emit waitingVisible(false);
        emit commandError(clock, CMD_ERROR_TIME_SYNC, QString());
        return;
    }
    if (report)
        emit upgradeProgress(RESET_RESULT_OK);
}

int wvpThread::setDeviceTime(QVariantList list, QString productName)
{
    if (takesSecondsAndZone(productName))
        return nfcSetDevTime(list);
    const QDateTime local = QDateTime::currentDateTime();
    if (productName.size() >= 3 && productName.at(2) == QLatin1Char('4')) {
        qDebug() << "setDeviceTime";
        return 0;
    }
    const QDateTime utc = local.toUTC();
    qDebug() << "setDeviceTime" << utc.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << productName;
    WvpDateTime fields;
    fields.second = uint8_t(utc.time().second());
    fields.minute = uint8_t(utc.time().minute());
    fields.hour = uint8_t(utc.time().hour());
    fields.day = uint8_t(utc.date().day());
    fields.month = uint8_t(utc.date().month());
    fields.year = uint16_t(utc.date().year());
    fields.dayOfWeek = uint8_t(utc.date().dayOfWeek());
    return session->wvp_set_device_time_fields(fields);
}
