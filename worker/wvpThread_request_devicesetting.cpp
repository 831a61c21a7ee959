// Device Settings page requests of the LoRaWAN sensors and valve controllers: the read,
// the write (password, reporting interval and the controller branches; the sensor branch
// is in wvpThread_request_devicesetting_sensor.cpp) and the calibration mode.

#include "wvpThread.h"

#include "Conversions.h"
#include "SensorSettingsCodec.h"
#include "nfcprotocol.h"
#include "qwvp.h"
#include "wvpThreadBusyGuard.h"

#include <QDebug>

namespace {

// After a calibration mode is accepted over NFC the sensor needs this long before the
// page may go on.
const int CALIBRATION_PAUSE_MS = 3000;
// After a class change the device reloads its LoRaWAN settings.
const int CLASS_RELOAD_PAUSE_MS = 4000;
// Size of the zeroed buffer that stringToHex fills from the working-mode text. Only its first byte
// is sent as the class, because writeValveSettings writes length 1 at parameter offset 0.
const int CLASS_BUFFER = 256;

// Gives the array's bytes as unsigned for the NFC calls. The pointer stays valid only while the
// array lives and is not modified.
const uint8_t *bytesOf(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

} // namespace

// Reads every Device Settings item without checking the results, then emits the filled record once
// through getDeviceSettingStatus. The common items come first. Extras are then chosen by
// substrings of productName: "23Y6" adds auto report and calibration, and "VO741" or "VU742" adds
// the valve items. Other products get only the common part.
void wvpThread::requestReadDeviceSetting(const QVariantMap &)
{
    // Every value starts at zero: a read that fails shows "0".
    GET_DEVICE_SETTING_INFO info;
    uint32_t interval = 0;
    session->wvp_get_reporting_interval(interval);
    // The 32-bit value is shown signed, so 0xFFFFFFFF appears as "-1".
    info.reportingInterval = QString::number(int32_t(interval));
    uint8_t screenSleep = 0;
    session->wvp_get_screen_auto_sleep(screenSleep);
    info.screenAutoSleep = QString::number(screenSleep);
    uint8_t screenMode = 0;
    session->wvp_get_screen_display_mode(screenMode);
    info.screenDisplayMode = QString::number(screenMode);

    WvpSensorCalibrationBlock block;
    session->wvp_get_threshold_block(block);
    // A "JH" in the product name selects the block layout that decodeSensorBlock uses.
    decodeSensorBlock(block, productName.contains(QLatin1String("JH")), info);

    WvpAbnormalHead head;
    WvpAbnormalTail tail;
    session->wvp_get_abnormal_set(head, tail);
    decodeAbnormal(head, tail, info.abnormal);
    qDebug().noquote() << __LINE__ << "getInfo" << QString::asprintf("abnormal range==== %d\n", head.abnormalRange);

    uint32_t collect = 0;
    session->wvp_get_collect_interval(collect);
    info.thresholdDataCollectInterval = QString::number(int32_t(collect));

    WvpThresholdAlarm threshold;
    // Index 1 is the threshold rule and index 2 the alarm rule. writeThresholdRules writes the
    // same indices.
    session->wvp_get_threshold_alarm(1, threshold);
    decodeThresholdRule(threshold, info.threshold);
    WvpThresholdAlarm alarm;
    session->wvp_get_threshold_alarm(2, alarm);
    decodeAlarmRule(alarm, info.alarm);

    if (productName.contains(QLatin1String("23Y6"))) {
        uint8_t autoReport = 0;
        session->wvp_get_auto_report(autoReport);
        info.autoReport = autoReport ? QStringLiteral("1") : QStringLiteral("0");
        uint8_t allow = 0;
        uint8_t secondFlag = 0;
        int16_t temperature = 0;
        int16_t humidity = 0;
        // The second flag is read but not shown. The write sends the allow byte for both flags.
        session->wvp_get_calibration(allow, temperature, secondFlag, humidity);
        info.allowCalibration = QString::number(allow);
        info.tempCalibration = QString::number(temperature);
        info.humiCalibration = QString::number(humidity);
    } else if (productName.contains(QLatin1String("VO741")) || productName.contains(QLatin1String("VU742"))) {
        uint8_t wiring = 0;
        session->wvp_get_solenoid_wiring(wiring);
        info.solenoidWiringSwitch = QString::number(wiring);
        uint8_t reporting = 0;
        session->wvp_get_data_reporting(reporting);
        info.dataReporting = QString::number(reporting);
        uint8_t power = 0;
        session->wvp_get_power_mode(power);
        info.devicePowerSupply = QString::number(power);
        uint8_t loraClassByte = 0;
        // Reads a single byte at LoRa parameter offset 0. requestReadLorawan decodes the same byte
        // as workingMode.
        session->wvp_get_lora_param(0, 1, &loraClassByte, 1);
        info.workingMode = QString::number(loraClassByte);
        // Kept so that writeValveSettings can tell whether the class changed and a reload is
        // needed.
        loraClass = info.workingMode;
        uint32_t response = 0;
        session->wvp_get_response_time(response);
        info.responseTime = QString::number(int32_t(response));
    }
    emit getDeviceSettingStatus(info);
}

// On an NFC link with writeToFlash set, the tag is checked first and the settings are then
// committed through nfcWriteFlash. On any other link writeToFlash is ignored and the indicator is
// hidden here after a full write. A failed write returns without hiding it here.
void wvpThread::requestWriteDeviceSetting(const QVariantMap &map)
{
    emit waitingVisible(true);
    const bool toTag = isNfcLink && map.value(QStringLiteral("writeToFlash")).toBool();
    if (toTag && checkDevBeforeOpt() != 0) {
        // The reader is released on each early stop of the flash path.
        session->pn532_deinit();
        return;
    }
    if (!writeDeviceSettings(map)) {
        if (toTag)
            session->pn532_deinit();
        return;
    }
    if (toTag)
        nfcWriteFlash(QVariantList{map}, false);
    else
        emit waitingVisible(false);
}

// The order is fixed: password, reporting interval, then exactly one product branch. The first
// refused item ends the chain, so later items keep their old values. "23Y6" is tested before the
// valve names, and every other product takes the sensor branch.
bool wvpThread::writeDeviceSettings(const QVariantMap &map)
{
    if (!changeDevicePassword(map))
        return false;
    if (reportSetFailure(session->wvp_set_reporting_interval(requestU32(map, "reportingInterval")),
                         tr("Reporting Interval")))
        return false;
    if (productName.contains(QLatin1String("23Y6")))
        return writeDi23Settings(map);
    if (productName.contains(QLatin1String("VO741")) || productName.contains(QLatin1String("VU742")))
        return writeValveSettings(map);
    return writeSensorSettings(map);
}

// An empty new password means no change, and true lets the write go on.
bool wvpThread::changeDevicePassword(const QVariantMap &map)
{
    const QString newPwd = map.value(QStringLiteral("newPwd")).toString();
    if (newPwd.isEmpty())
        return true;
    const QByteArray oldBytes = map.value(QStringLiteral("oldPwd")).toString().toLatin1();
    const QByteArray newBytes = newPwd.toLatin1();
    // The full new password is sent, but only its first six bytes are kept for later logins.
    if (session->wvp_set_password(oldBytes.constData(), newBytes.constData()) != WVP_RESULT_OK) {
        emit commandError(-1, CMD_ERROR_PASSWORD, QString());
        return false;
    }
    // The device keeps the six bytes it was sent; every later login sends those.
    password = QString::fromLatin1(newBytes.left(6));
    qDebug() << __LINE__ << "getInfo" << "password changed, length" << password.size();
    return true;
}

// Rule 1 is always written and rule 2 only when withAlarmRule is set. The method returns false
// after the first refused rule, which reportSetFailure has already reported.
bool wvpThread::writeThresholdRules(const QVariantMap &map, bool withAlarmRule)
{
    const WvpThresholdAlarm rule = thresholdRuleFromRequest(map);
    qDebug().noquote() << __LINE__ << "getInfo"
                       << QString::asprintf("alarm_rules_t value ==%d %d %d %d %d %d \n", int(rule.thresholdMode),
                                            rule.thresholdEnable, rule.thresholdContinue, rule.thresholdLock,
                                            rule.thresholdGreater, rule.thresholdLess);
    qDebug() << __LINE__ << "getInfo" << "mode:" << rule.thresholdMode << "max_value:" << rule.thresholdGreater
             << "min_value:" << rule.thresholdLess;
    if (reportSetFailure(session->wvp_set_threshold_alarm(1, rule), tr("Threshold Settings")))
        return false;
    return !withAlarmRule
        || !reportSetFailure(session->wvp_set_threshold_alarm(2, alarmRuleFromRequest(map)), tr("Alarm Settings"));
}

bool wvpThread::writeDi23Settings(const QVariantMap &map)
{
    if (reportSetFailure(session->wvp_set_auto_report(requestByte(map, "autoReport")), tr("Auto Report")))
        return false;
    const uint8_t allow = requestByte(map, "allowCalibration");
    // The same allow byte is passed as both the temperature flag and the humidity flag.
    if (reportSetFailure(session->wvp_set_calibration(allow, requestWord(map, "tempCalibration"), allow,
                                                      requestWord(map, "humiCalibration")),
                         tr("Calibration Settings")))
        return false;
    return writeThresholdRules(map, false);
}

bool wvpThread::writeValveSettings(const QVariantMap &map)
{
    if (reportSetFailure(session->wvp_set_solenoid_wiring(requestByte(map, "solenoidWiringSwitch")),
                         tr("Solenoid Valve Wiring")))
        return false;
    if (reportSetFailure(session->wvp_set_data_reporting(requestByte(map, "dataReporting")), tr("Data Reporting")))
        return false;
    if (reportSetFailure(session->wvp_set_power_mode(requestByte(map, "devicePowerSupply")),
                         tr("Power Supply Mode")))
        return false;
    // The class travels as hexadecimal text: "10" is the byte 16.
    const QString workingMode = map.value(QStringLiteral("workingMode")).toString();
    // Zeroed, so an empty text sends the byte 0.
    uint8_t classBytes[CLASS_BUFFER] = {};
    stringToHex(workingMode, classBytes, sizeof classBytes);
    if (reportSetFailure(session->wvp_set_lora_param(classBytes, 0, 1), tr("Class Type")))
        return false;
    if (reportSetFailure(session->wvp_set_response_time(requestU32(map, "responseTime")), tr("Response Time")))
        return false;
    // The text is compared with the class last read or written. If they are equal, the reload and
    // its pause are skipped.
    if (workingMode == loraClass)
        return true;
    // The next request (the LoRaWAN write of an import) waits for the reload.
    BusyGuard busy(*this);
    session->wvp_set_lora_reload_config();
    // Updated right after the reload request, so writing the same class again skips the pause.
    loraClass = workingMode;
    waitMs(CLASS_RELOAD_PAUSE_MS);
    return true;
}

// Without NFC, the mode goes through the WVP session and a refusal is reported by
// reportSetFailure. Over NFC, the tag is checked, then the request's password is sent with the
// mode. Every outcome after the tag check releases the reader at the end.
void wvpThread::requestCalibrationMode(const QVariantMap &map)
{
    emit waitingVisible(true);
    const uint8_t mode = requestByte(map, "calibrationMode");
    if (!isNfcLink) {
        if (reportSetFailure(session->wvp_set_calibration_mode(mode), tr("Calibration")))
            return;
        emit waitingVisible(false);
        return;
    }
    if (checkDevBeforeOpt() != 0)
        return;
    const QByteArray nfcPassword = map.value(QStringLiteral("password")).toString().toLatin1();
    // The password length is taken from the Latin-1 bytes and sent as 16 bits.
    const int result = session->nfc_set_calibration_mode(bytesOf(nfcPassword), uint16_t(nfcPassword.size()), mode);
    qDebug() << __LINE__ << "getInfo" << "calibration mode" << mode << result;
    if (result == NFC_RESULT_OK) {
        // The settle time runs before the indicator is hidden, so the page cannot go on early.
        waitMs(CALIBRATION_PAUSE_MS);
        emit waitingVisible(false);
    } else if (result == NFC_RESULT_BAD_PASSWORD) {
        // The window asks for the password again.
        emit commandError(result, CMD_ERROR_NFC_RESULT, QString());
    } else {
        emit commandError(result, CMD_ERROR_NFC_RESULT, tr("Calibration"));
    }
    session->pn532_deinit();
}
