// The worker's NFC operations: the reader and tag check that every NFC request runs first,
// the sensor clock, the power switch, the write of the edited configuration image and the
// check of the tag's model and frequency plan.

#include "wvpThread.h"

#include "AppDirectory.h"
#include "ZeroEndedText.h"
#include "qwvp.h"
#include "wvpThreadBusyGuard.h"
#include "wvpidentity.h"

#include <QDateTime>
#include <QDebug>
#include <QSettings>
#include <QStringList>
#include <QVariantMap>

namespace {

// A LoRaWAN value equal to this text leaves the device's setting as it is.
const char MASKED_VALUE[] = "WDM TKNKZAT JLZCNVTPKJTEAXQ";

// The LoRaWAN parameters 106 to 205: the frequency-plan code is the last of them.
const uint8_t PLAN_READ_INDEX = 106;
const uint8_t PLAN_READ_LENGTH = 100;

// The plan name of a device's frequency-plan code; empty for a code without a plan.
QString planName(int code)
{
    static const char *const names[] = {"CN470", "EU433", "AS923", "AU915", "EU868", "KR920",
                                        "IN865", "US915", nullptr, "CN779", "RU864"};
    if (code < 0 || code > 10 || !names[code])
        return QString();
    return QString::fromLatin1(names[code]);
}

// The plan names a device of this frequency-plan code may be matched with; empty when any
// name will do.
QStringList acceptedPlanNames(int code)
{
    switch (code) {
    case 4: case 6: case 10:
        return {QStringLiteral("EU868"), QStringLiteral("RU864"), QStringLiteral("IN865")};
    case 2: case 3: case 5: case 7:
        return {QStringLiteral("US915"), QStringLiteral("AU915"), QStringLiteral("AS923"), QStringLiteral("KR920")};
    case 1:
        return {QStringLiteral("EU433")};
    case 0:
        return {QStringLiteral("CN470")};
    default:
        return {};
    }
}

QString localTimeText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

const uint8_t *bytesOf(const QByteArray &a)
{
    return reinterpret_cast<const uint8_t *>(a.constData());
}

QByteArray passwordOf(const QVariantList &list)
{
    return list.value(0).toMap().value(QStringLiteral("password")).toString().toLatin1();
}

} // namespace

int wvpThread::checkDevBeforeOpt()
{
    const int reader = session->pn532_init();
    emit retConnect(CONNECT_STAGE_NFC_READER, reader);
    qDebug() << "checkDevBeforeOpt" << "reader" << reader;
    if (reader != 0)
        return reader;
    qDebug() << "checkDevBeforeOpt" << "tag";
    const int tag = session->pn532_list_target();
    emit retConnect(CONNECT_STAGE_NFC_TAG, tag);
    if (tag == 0)
        return 0;
    // The tag has left the field: the next one must be read before it is written.
    nfcImageFromTag = false;
    // No tag, no model: the loopback device falls back to the default layout.
    session->nfc_map_device_image(nfcDeviceImage.image(), QString());
    return tag;
}

int16_t wvpThread::zoneTenths(int offsetSeconds)
{
    // The cast truncates toward zero: +5:30 is 55, -3:30 is -35, +5:45 is 57.
    return int16_t(offsetSeconds / 3600.0 * 10);
}

int wvpThread::nfcSetDevTime(QVariantList list)
{
    if (list.isEmpty())
        return 0;
    const QDateTime now = QDateTime::currentDateTime();
    const int offset = now.offsetFromUtc();
    const uint32_t seconds = uint32_t(now.toSecsSinceEpoch());
    // Both links take the zone in tenths of an hour, so half-hour zones keep their half.
    const int16_t zone = zoneTenths(offset);
    int result;
    if (isNfcLink) {
        result = checkDevBeforeOpt();
        if (result != 0)
            return result;
        const QByteArray nfcPassword = passwordOf(list);
        result = session->nfc_set_device_time(bytesOf(nfcPassword), uint16_t(nfcPassword.size()), seconds, zone);
        session->pn532_deinit();
        // 0 is reported too: the window shows the time it set.
        emit commandError(result, CMD_ERROR_TIME_SYNC, QString());
    } else {
        qDebug() << "nfcSetDevTime" << "Set Time..." << offset << now.timeSpec()
                 << (now.isDaylightTime() ? "true" : "false");
        result = session->wvp_set_device_time(seconds, zone);
    }
    qDebug() << "nfcSetDevTime" << offset / 3600.0 * 10 << offset;
    emit waitingVisible(false);
    return result;
}

void wvpThread::nfcOnOffDevice(QVariantList list)
{
    if (deferWhileBusy([this, list] { nfcOnOffDevice(list); }))
        return;
    BusyGuard busy(*this);

    if (checkDevBeforeOpt() != 0)
        return;
    const QByteArray nfcPassword = passwordOf(list);
    const bool powerOn = list.value(0).toMap().value(QStringLiteral("powerOn")).toBool();
    const int result = powerOn
                           ? session->nfc_set_power_on(bytesOf(nfcPassword), uint16_t(nfcPassword.size()),
                                                       nfcDeviceImage.bytes, sizeof nfcDeviceImage.bytes)
                           : session->nfc_set_power_off(bytesOf(nfcPassword), uint16_t(nfcPassword.size()),
                                                        nfcDeviceImage.bytes, sizeof nfcDeviceImage.bytes);
    qDebug() << "nfcOnOffDevice" << (powerOn ? "true" : "false") << result;
    waitMs(7000);
    session->pn532_deinit();
    emit retConnect(CONNECT_STAGE_NFC_POWER, result);
    if (result != NFC_RESULT_OK)
        emit commandError(result, CMD_ERROR_NFC_RESULT, QString());
}

void wvpThread::nfcWriteFlash(QVariantList list, bool checkLoraPlan)
{
    if (deferWhileBusy([this, list, checkLoraPlan] { nfcWriteFlash(list, checkLoraPlan); }))
        return;
    BusyGuard busy(*this);

    if (!nfcImageFromTag) {
        // A zeroed, damaged or other tag's image would overwrite the sensor's identity and
        // password: refused before anything reaches the reader.
        qDebug() << "nfcWriteFlash" << "no checked image of this tag, write refused";
        emit commandError(NFC_RESULT_FAILED, CMD_ERROR_NFC_RESULT, QString());
        session->pn532_deinit();
        return;
    }
    const QVariantMap request = list.value(0).toMap();
    const QByteArray nfcPassword = request.value(QStringLiteral("password")).toString().toLatin1();
    const bool longLayout = nfcImageIsLong(productName);
    const uint16_t crcOffset = longLayout ? NFC_IMAGE_SIZE_LONG - NFC_IMAGE_SIZE_SHORT : 0;
    const uint16_t shortening = longLayout ? 0 : NFC_IMAGE_SIZE_LONG - NFC_IMAGE_SIZE_SHORT;
    const uint8_t deviceCmd = uint8_t(request.value(QStringLiteral("deviceCmd")).toInt() & 0xFF);
    nfcDeviceImage.image()[NFC_IMAGE_COMMAND_BYTE] = deviceCmd;

    if (checkLoraPlan) {
        const QVariantMap loraBasic = request.value(QStringLiteral("loraBasic")).toMap();
        uint8_t parameters[PLAN_READ_LENGTH] = {};
        session->wvp_get_lora_param(PLAN_READ_INDEX, PLAN_READ_LENGTH, parameters, sizeof parameters);
        const int planCode = parameters[PLAN_READ_LENGTH - 1];
        qDebug() << "nfcWriteFlash" << "before set flash" << localTimeText();
        const QString devicePlan = planName(planCode);
        if (!devicePlan.isEmpty() && request.value(QStringLiteral("frequenceName")).toString() != devicePlan) {
            // The page's plan is not the device's: the write goes out all the same, later.
            qDebug() << "nfcWriteFlash" << "plan mismatch" << planCode;
            waitMs(1000);
        } else {
            const QString joinType = loraBasic.value(QStringLiteral("joinType")).toString();
            // The device codes OTAA as 1 and ABP as 0, the page the other way round.
            const QString joinText = joinType == QLatin1String(MASKED_VALUE)
                                         ? QString()
                                         : QString::number(1 - loraBasic.value(QStringLiteral("joinType")).toInt());
            if (lastJoinType != joinText)
                lastJoinType = joinText;
        }
    }

    const int result = session->nfc_set_device(nfcDeviceImage.bytes, sizeof nfcDeviceImage.bytes,
                                               NFC_IMAGE_SEND_SIZE_LONG, bytesOf(nfcPassword),
                                               uint16_t(nfcPassword.size()), crcOffset, shortening);
    qDebug() << "nfcWriteFlash" << result << deviceCmd;
    if (result == NFC_RESULT_OK) {
        waitMs(1000);
        qDebug() << "nfcWriteFlash" << 0 << "after set flash" << localTimeText();
    }

    {
        QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("WriteReadCount"));
        settings.setValue(QStringLiteral("WriteCount"), settings.value(QStringLiteral("WriteCount")).toInt() + 1);
        if (result != NFC_RESULT_OK)
            settings.setValue(QStringLiteral("WriteFail"), settings.value(QStringLiteral("WriteFail")).toInt() + 1);
        else
            emit waitingVisible(false);
        settings.endGroup();
    }
    // 3 makes the window ask for the password again; every other value is a failed write.
    if (result != NFC_RESULT_OK)
        emit commandError(result, CMD_ERROR_NFC_RESULT, QString());
    session->pn532_deinit();
}

bool wvpThread::nfcMatchDevice(const QVariantList &list)
{
    if (!isNfcLink)
        return true;
    qDebug() << "nfcMatchDevice" << "before match flash" << localTimeText();
    if (checkDevBeforeOpt() != 0)
        return false;
    const int read = session->nfc_get_device(nfcDeviceImage.bytes, sizeof nfcDeviceImage.bytes);
    // The buffer now holds this read: only a checked one may go back to a tag.
    nfcImageFromTag = read == NFC_RESULT_OK;
    // The read leaves the loopback device on the default layout; the plan code is in the
    // LoRa section of this image's own model.
    session->nfc_map_device_image(nfcDeviceImage.image(), session->productNameRaw);

    char name[WVP_PRODUCT_NAME_FIELD] = {};
    session->wvp_get_product_name(name);
    char pn[WVP_PN_FIELD] = {};
    session->wvp_get_pn(pn);
    const QString model = zeroEndedText(name, sizeof name) + zeroEndedText(pn, sizeof pn);
    uint8_t parameters[PLAN_READ_LENGTH] = {};
    session->wvp_get_lora_param(PLAN_READ_INDEX, PLAN_READ_LENGTH, parameters, sizeof parameters);
    const int planCode = parameters[PLAN_READ_LENGTH - 1];

    const QVariantMap request = list.value(0).toMap();
    const QString deviceName = request.value(QStringLiteral("deviceName")).toString();
    const QString frequenceName = request.value(QStringLiteral("frequenceName")).toString();
    qDebug() << "nfcMatchDevice" << model << deviceName << planCode << frequenceName;
    const QStringList plans = acceptedPlanNames(planCode);
    if ((!plans.isEmpty() && !plans.contains(frequenceName)) || deviceName != model) {
        // Count 9: the window shows the text given here.
        emit commandError(9, CMD_ERROR_NFC_RESULT, tr("Failed.Unmatched device model or LoRa frequency."));
        return false;
    }
    // A blocking sleep, not waitMs: no queued request runs inside it.
    blockMs(1500);
    qDebug() << "nfcMatchDevice" << "after match flash" << localTimeText();
    return true;
}
