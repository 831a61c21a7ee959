// Status, clock, upgrade, reset, power, output switch and NFC image write requests.

#include "wvpThread.h"

#include "AppDirectory.h"
#include "ZeroEndedText.h"
#include "nfcprotocol.h"
#include "qwvp.h"
#include "wvpidentity.h"

#include <QDateTime>
#include <QDebug>
#include <QSettings>

namespace {

// Local wall-clock time as text, used only to stamp the debug lines around the NFC flash read.
QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The NFC blocks hold six password bytes: a longer password would run into the arguments.
QByteArray nfcPasswordOf(const QVariantMap &map)
{
    return map.value(QStringLiteral("password")).toString().toLatin1().left(NFC_PASSWORD_SIZE);
}

} // namespace

// Fills the status page. For any link type other than 1 the page is built at once. For type 1 the
// device image is first read over NFC, counted, mapped and used for the product name, and the page
// is built only when that read returned 0. The NFC reader is released at the end of that path.
void wvpThread::requestReadStatus(const QVariantMap &)
{
    if (linkType != 1) {
        GET_DEVICE_INFO gdi;
        gdi.linkFlag = true;
        getStatusPageData(gdi);
        return;
    }

    qDebug() << __LINE__ << "getInfo" << "before get flash" << nowText();
    // A non-zero check ends the request before the reader is used, so pn532_deinit is not called
    // on this path.
    if (checkDevBeforeOpt() != 0)
        return;
    const int result = session->nfc_get_device(nfcDeviceImage.bytes, sizeof nfcDeviceImage.bytes);
    // Records whether the image now held in nfcDeviceImage came from this tag read.
    nfcImageFromTag = result == 0;
    qDebug() << __LINE__ << "getInfo" << "after get flash" << result << nowText();
    {
        QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("WriteReadCount"));
        settings.setValue(QStringLiteral("ReadCount"), settings.value(QStringLiteral("ReadCount")).toInt() + 1);
        if (result != 0)
            settings.setValue(QStringLiteral("ReadFail"), settings.value(QStringLiteral("ReadFail")).toInt() + 1);
        settings.endGroup();
    }
    // The image is first mapped with no name so the product name can be read from it, then mapped
    // again below with that name.
    session->nfc_map_device_image(nfcDeviceImage.image(), QString());
    session->nfc_set_image_head(nfcDeviceImage.bytes);
    // Tells the window the NFC image stage finished with this result, whether or not it was 0.
    emit retConnect(CONNECT_STAGE_NFC_IMAGE, result);

    char name[WVP_PRODUCT_NAME_FIELD] = {};
    session->wvp_get_product_name(name);
    // A name taken from an image that failed its check belongs to no known device.
    productName = result == 0 ? zeroEndedText(name, sizeof name) : QString();
    session->nfc_map_device_image(nfcDeviceImage.image(), productName);
    char pn[WVP_PN_FIELD] = {};
    session->wvp_get_pn(pn);

    if (result == 0) {
        GET_DEVICE_INFO gdi;
        gdi.linkFlag = true;
        getStatusPageData(gdi);
    }
    session->pn532_deinit();
}

// Reads the product name and part number first so setSupportModel knows the model before the clock
// is set. The second dash-separated part of the part number is the mask; for example, "A-B2-C"
// gives "B2". With no dash, setSupportModel is not called.
void wvpThread::requestSyncTime(const QVariantList &list)
{
    char name[WVP_PRODUCT_NAME_FIELD] = {};
    session->wvp_get_product_name(name);
    productName = zeroEndedText(name, sizeof name);
    char pn[WVP_PN_FIELD] = {};
    session->wvp_get_pn(pn);
    const QString partNumber = zeroEndedText(pn, sizeof pn);
    qDebug() << __LINE__ << "getInfo" << partNumber;
    const QStringList parts = partNumber.split(QLatin1Char('-'));
    if (parts.size() >= 2) {
        QString mask = parts.at(1);
        setSupportModel(mask);
    }
    // As given: the connection's empty list leaves the clock alone.
    setDeviceTime(list, productName);
}

void wvpThread::requestUpgrade(const QVariantMap &map)
{
    upgradeDevice(QVariantList{map});
}

void wvpThread::requestFactoryReset(const QVariantMap &map)
{
    factoryReset(QVariantList{map}, true);
    emit waitingVisible(false);
}

// NFC links go through nfcOnOffDevice. On other links the power state is sent and the thread waits
// 4 s after power on. After power off it waits 2 s, closes the port, waits 8 s and reopens it,
// with auto-reopen held off for the whole span. Either way retConnect reports success.
void wvpThread::requestPower(const QVariantMap &map)
{
    if (isNfcLink) {
        nfcOnOffDevice(QVariantList{map});
        return;
    }
    const int powerOn = map.value(QStringLiteral("powerOn")).toInt();
    // Power off goes out without an answer: the device is gone at once. The answer to power
    // on is not used either: the connection goes on whatever it says.
    const int result = session->wvp_set_power_state(uint8_t(powerOn));
    if (result != WVP_RESULT_OK)
        qDebug() << "requestPower" << powerOn << "answered" << result;
    if (powerOn != 0) {
        waitMs(4000);
    } else {
        session->setAutoReopen(false);
        waitMs(2000);
        session->auto_close_serialport();
        waitMs(8000);
        session->auto_reopen_serialport();
        session->setAutoReopen(true);
    }
    emit retConnect(CONNECT_STAGE_NFC_POWER, WVP_RESULT_OK);
}

void wvpThread::requestSwitchOutput(const QVariantMap &map)
{
    const int value = map.value(QStringLiteral("value")).toInt();
    const int num = map.value(QStringLiteral("num")).toInt();
    // The NFC reader is checked first. If the check fails, the reader is released and the waiting
    // indicator hidden, and no error is sent.
    if (isNfcLink) {
        if (checkDevBeforeOpt() != 0) {
            emit waitingVisible(false);
            session->pn532_deinit();
            return;
        }
        qDebug() << __LINE__ << "getInfo" << num << value;
        const QByteArray nfcPassword = nfcPasswordOf(map);
        // Only the first NFC_PASSWORD_SIZE password bytes go out, with their count, followed by
        // the output number and value.
        const int result = session->nfc_set_output_switch(reinterpret_cast<const uint8_t *>(nfcPassword.constData()),
                                                          uint16_t(nfcPassword.size()), uint8_t(num), uint8_t(value));
        session->pn532_deinit();
        emit waitingVisible(false);
        // 3 makes the window ask for the password again.
        if (result != 0)
            emit commandError(result, CMD_ERROR_NFC_RESULT, QString());
        else
            emit outputSwitched(uint8_t(num), uint8_t(value));
        return;
    }
    // On failure the error names the output; for example, num 2 gives "Output2".
    const int result = session->wvp_set_output(uint8_t(num), uint8_t(value), 0);
    emit waitingVisible(false);
    if (result != WVP_RESULT_OK)
        emit commandError(-1, CMD_ERROR_SET_ITEM, tr("Output%1").arg(uint8_t(num)));
    else
        emit outputSwitched(uint8_t(num), uint8_t(value));
}

// Writes the device image over NFC. The reader is checked first and is released on every path
// after that check.
void wvpThread::requestNfcWriteImage(const QVariantMap &map)
{
    if (checkDevBeforeOpt() != 0) {
        emit waitingVisible(false);
        session->pn532_deinit();
        return;
    }
    // The device command follows the last Z9 write, whatever the window sent.
    QVariantMap request = map;
    // serialTypeChanged is set by restartOnSerialTypeChange: 2 goes out after a serial write
    // changed the serial type, 0 otherwise.
    request.insert(QStringLiteral("deviceCmd"), serialTypeChanged ? 2 : 0);
    // On a link other than NFC nothing is written and only the waiting indicator is hidden.
    if (isNfcLink)
        nfcWriteFlash(QVariantList{request}, false);
    else
        emit waitingVisible(false);
    session->pn532_deinit();
}
