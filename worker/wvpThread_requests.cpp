/*
 * Dispatches an interactive request code to its handler once the link is usable, and handles the
 * login and reboot requests. getInfo defers itself while a long operation runs. On the serial link
 * it logs in again before each request, then passes either the first map or the whole list on.
 */
#include "wvpThread.h"

#include "AccessType.h"
#include "qwvp.h"

#include <QDebug>

void wvpThread::getInfo(int type, QVariantList commamdList)
{
    qDebug() << __LINE__ << "getInfo" << "cmd interactive" << type;
    // Taken in the pause of an upgrade, reset, power switch or image write: it runs after it.
    if (deferWhileBusy([this, type, commamdList] { getInfo(type, commamdList); }))
        return;
    // The NFC link has no login step. On the serial link a failed login hides the waiting
    // indicator and reports a disconnect.
    if (!isNfcLink && reloginBeforeRequest() != WVP_RESULT_OK) {
        emit waitingVisible(false);
        emit commandError(-1, CMD_ERROR_DISCONNECTED, QString());
        return;
    }
    // Codes outside this range are dropped without any signal.
    if (type < ACCESS_READ_STATUS || type > ACCESS_SWITCH_OUTPUT)
        return;
    // A request without its map reads every key as 0, false or empty.
    const QVariantMap map = commamdList.isEmpty() ? QVariantMap() : commamdList.first().toMap();
    switch (type) {
    case ACCESS_READ_STATUS: requestReadStatus(map); break;
    // Time sync, command writes and the Z9 action take the whole list; every other handler gets
    // only the first map.
    case ACCESS_SYNC_TIME: requestSyncTime(commamdList); break;
    case ACCESS_UPGRADE: requestUpgrade(map); break;
    case ACCESS_WRITE_COMMANDS: requestWriteCommands(commamdList); break;
    case ACCESS_READ_COMMANDS: requestReadCommands(map); break;
    case ACCESS_LOGIN: requestLogin(); break;
    case ACCESS_NONE: break;
    case ACCESS_REBOOT: requestReboot(); break;
    case ACCESS_FACTORY_RESET: requestFactoryReset(map); break;
    case ACCESS_WRITE_GENERAL: requestWriteGeneral(map); break;
    case ACCESS_READ_GENERAL: requestReadGeneral(map); break;
    case ACCESS_GPIO_COUNTER: requestGpioCounter(map); break;
    case ACCESS_Z9_ACTION: requestZ9Action(commamdList); break;
    case ACCESS_READ_Z9: requestReadZ9(map); break;
    case ACCESS_WRITE_Z9: requestWriteZ9(map); break;
    case ACCESS_WRITE_LORAWAN: requestWriteLorawan(map); break;
    case ACCESS_READ_LORAWAN: requestReadLorawan(map); break;
    case ACCESS_READ_SERVER_STATUS: requestReadServerStatus(map); break;
    case ACCESS_WRITE_MODBUS_GENERAL: requestWriteModbusGeneral(map); break;
    case ACCESS_READ_MODBUS_GENERAL: requestReadModbusGeneral(map); break;
    case ACCESS_READ_RS232_STATUS: requestReadRs232Status(map); break;
    case ACCESS_WRITE_MODBUS_CHANNELS: requestWriteModbusChannels(map); break;
    case ACCESS_READ_MODBUS_CHANNELS: requestReadModbusChannels(map); break;
    case ACCESS_FETCH_MODBUS_CHANNEL: requestFetchModbusChannel(map); break;
    case ACCESS_WRITE_APPLICATION: requestWriteApplication(map); break;
    case ACCESS_READ_APPLICATION: requestReadApplication(map); break;
    case ACCESS_CERTIFICATE: requestCertificate(map); break;
    case ACCESS_POWER: requestPower(map); break;
    case ACCESS_READ_DEVICE_SETTING: requestReadDeviceSetting(map); break;
    case ACCESS_WRITE_DEVICE_SETTING: requestWriteDeviceSetting(map); break;
    case ACCESS_CALIBRATION_MODE: requestCalibrationMode(map); break;
    case ACCESS_NFC_WRITE_IMAGE: requestNfcWriteImage(map); break;
    case ACCESS_SWITCH_OUTPUT: requestSwitchOutput(map); break;
    }
}

int wvpThread::reloginBeforeRequest()
{
    const QByteArray latin1 = password.toLatin1();
    // Logs in with the stored password sent as Latin-1 bytes. getInfo compares this result with
    // WVP_RESULT_OK.
    return session->wvpLogin(reinterpret_cast<const uint8_t *>(latin1.constData()), uint16_t(latin1.size()));
}

void wvpThread::requestLogin()
{
    // On NFC the login stage is reported as successful without sending anything.
    const int result = isNfcLink ? int(WVP_RESULT_OK) : reloginBeforeRequest();
    emit retConnect(CONNECT_STAGE_LOGIN, result);
}

void wvpThread::requestReboot()
{
    const int sent = session->wvp_send_reboot_request();
    waitMs(5000);
    // Success is judged by a ping 5 s later. If the device answers, no error is sent, whatever the
    // reboot request returned. If it does not, the error carries that request's result.
    if (session->wvpPing() != WVP_RESULT_OK)
        emit commandError(sent, CMD_ERROR_DEVICE_CONNECT, QString());
}
