// The firmware upgrade: the image file is deciphered, the layout of its header is chosen
// from the connected model and the file's first bytes, and the image goes to the device as
// image frames on the serial link or as the NFC upgrade command.

#include "wvpThread.h"

#include "qwvp.h"
#include "wvpThreadBusyGuard.h"

#include <QDebug>
#include <QFile>
#include <QThread>
#include <QVariantMap>
#include <new>
#include <vector>

namespace {

// The same-image marker: the u32 values 0x87654321 and 0x12345678 at the start of the file.
const uint32_t SAME_IMAGE_MARKER_FIRST = 0x87654321u;
const uint32_t SAME_IMAGE_MARKER_SECOND = 0x12345678u;
// Beyond this no buffer is obtained: sizes travel as 32-bit counts and the cipher's limit.
const qint64 IMAGE_SIZE_LIMIT = 0x7FFFFFF0;

uint32_t le32(const uint8_t *at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// The models whose images carry the 32- or 64-byte header.
bool isListedModel(const QString &productName, const QString &hwVersionText)
{
    static const char *const tags[] = {"JH", "ZV", "RI731", "ZA732", "VO741", "VU742"};
    for (const char *tag : tags) {
        if (productName.contains(QLatin1String(tag)))
            return true;
    }
    if (!productName.contains(QLatin1String("23Z9")))
        return false;
    bool ok = false;
    const double hardware = hwVersionText.toDouble(&ok);
    return ok && hardware >= 2.1;
}

struct ImageLayout
{
    uint32_t dataStart = 16;    // serial link: the image data from this byte on
    uint32_t headerOffset = 0;  // the header's crc32 field
    uint32_t hwverAt = 8;       // hwver relative to the header offset; swver follows it
    int imagever = 0;           // 1: the header carries pn, and the NFC command the long header
};

} // namespace

void wvpThread::upgradeDevice(QVariantList list)
{
    if (deferWhileBusy([this, list] { upgradeDevice(list); }))
        return;
    BusyGuard busy(*this);

    const QVariantMap request = list.value(0).toMap();
    const QString imageName = request.value(QStringLiteral("imageName")).toString();
    QFile file(imageName);
    if (imageName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "upgradeDevice" << "cannot open" << imageName;
        emit upgradeProgress(UPGRADE_RESULT_IMAGE_REJECTED);
        return;
    }
    const qint64 fileSize = file.size();
    file.close();

    std::vector<uint8_t> buffer;
    if (fileSize > IMAGE_SIZE_LIMIT) {
        emit upgradeProgress(UPGRADE_RESULT_NO_SPACE);
        return;
    }
    try {
        buffer.resize(FileCipher::paddedSize(size_t(fileSize)));
    } catch (const std::bad_alloc &) {
        emit upgradeProgress(UPGRADE_RESULT_NO_SPACE);
        return;
    }
    const uint32_t size = uint32_t(fileSize);
    qDebug() << "upgradeDevice" << "image size :" << size << "hwver: " << hwVersionText.toDouble();

    imageCipher.reset(new FileCipher);
    const int deciphered = imageCipher->cryptFileToBuffer(0, imageName, buffer.data(), buffer.size());
    if (deciphered != FileCipher::Ok) {
        // Without the built-in key (config.ini Upgrade/cipherKey) no image can be read.
        qDebug() << "upgradeDevice" << "image not deciphered" << deciphered;
        emit upgradeProgress(UPGRADE_RESULT_IMAGE_REJECTED);
        return;
    }
    const uint8_t *image = buffer.data();

    ImageLayout layout;
    if (isListedModel(productName, hwVersionText)) {
        layout.hwverAt = 12;
        layout.dataStart = 32;
        if (size >= 8) {
            qDebug() << "upgradeDevice" << QByteArray(reinterpret_cast<const char *>(image), 8).toHex();
            if (le32(image) == SAME_IMAGE_MARKER_FIRST && le32(image + 4) == SAME_IMAGE_MARKER_SECOND) {
                qDebug() << "upgradeDevice" << "Same Image Flag ";
                layout.dataStart = 64;
                layout.headerOffset = 8;
                layout.imagever = 1;
            }
        }
    }
    qDebug() << "upgradeDevice" << "offset pos: " << layout.dataStart << layout.headerOffset;

    // Nothing goes to the device unless the whole header is there and its CRC matches the
    // data, as the device will cut them: a wrong key or a damaged file stops here.
    const uint32_t checkedFrom = isNfcLink ? (layout.imagever ? 64u : 32u) : layout.dataStart;
    if (qwvp::wvpCheckImage(image, size, layout.headerOffset, checkedFrom) != qwvp::WVP_IMAGE_OK) {
        emit upgradeProgress(UPGRADE_RESULT_IMAGE_REJECTED);
        return;
    }

    emit upgradeProgress(0);
    session->setAutoReopen(false);
    if (!isNfcLink) {
        sendImageBySerial(image, size, layout.dataStart, layout.headerOffset, layout.hwverAt, layout.imagever);
    } else {
        const QByteArray nfcPassword = request.value(QStringLiteral("password")).toString().toLatin1();
        sendImageByNfc(image, size, layout.headerOffset, layout.imagever, nfcPassword);
    }
    session->setAutoReopen(true);
}

void wvpThread::sendImageBySerial(const uint8_t *image, uint32_t size, uint32_t dataStart, uint32_t headerOffset,
                                  uint32_t hwverAt, int imagever)
{
    if (session->wvp_send_image_begin() != WVP_RESULT_OK) {
        emit upgradeProgress(UPGRADE_RESULT_UNKNOWN_ERROR);
        return;
    }
    emit upgradeProgress(2);

    // The device restarts into its loader: the port is let go meanwhile.
    session->auto_close_serialport();
    waitMs(7000);
    session->auto_reopen_serialport();
    session->setAutoReopen(true);

    const uint8_t *header = image + headerOffset;
    qDebug() << "upgradeDevice" << "hwver at" << hwverAt << "swver at" << hwverAt + 4;
    if (session->wvp_upgrade_check(le32(header), header + 4, header + hwverAt, header + hwverAt + 4,
                                   imagever ? header + 20 : nullptr, imagever)
        != WVP_RESULT_OK) {
        emit upgradeProgress(UPGRADE_RESULT_IMAGE_UNAVAILABLE);
        return;
    }
    emit upgradeProgress(3);

    imageSize = size - dataStart;
    if (session->wvp_send_upgrade_image(image + dataStart, imageSize) != WVP_RESULT_OK) {
        emit upgradeProgress(UPGRADE_RESULT_IMAGE_UNAVAILABLE);
        return;
    }
    emit upgradeProgress(99);
    waitMs(1000);
    if (session->wvp_send_image_end() != WVP_RESULT_OK) {
        emit upgradeProgress(UPGRADE_RESULT_IMAGE_UNAVAILABLE);
        return;
    }
    waitMs(9000);
    emit upgradeProgress(UPGRADE_RESULT_ACCEPTED);
}

void wvpThread::blockMs(int ms)
{
    const int scaled = int(ms * waitScale);
    if (scaled > 0)
        QThread::msleep(ulong(scaled));
}

void wvpThread::sendImageByNfc(const uint8_t *image, uint32_t size, uint32_t headerOffset, int imagever,
                               const QByteArray &nfcPassword)
{
    imageSize = size;
    if (checkDevBeforeOpt() != 0)
        return;
    const auto *password = reinterpret_cast<const uint8_t *>(nfcPassword.constData());
    const uint16_t passwordLength = uint16_t(nfcPassword.size());
    const int passwordResult = session->nfc_set_password(password, passwordLength, password, passwordLength);
    if (passwordResult != NFC_RESULT_OK) {
        emit upgradeProgress(UPGRADE_RESULT_NFC_PASSWORD_FAILED);
        // A refused password is not sent along with the image: the window asks for it again.
        if (passwordResult == NFC_RESULT_BAD_PASSWORD) {
            emit commandError(NFC_RESULT_BAD_PASSWORD, CMD_ERROR_NFC_RESULT, QString());
            session->pn532_deinit();
            return;
        }
    }
    emit upgradeProgress(1);
    blockMs(2000);

    const int result = session->nfc_set_upgrade_request(image + headerOffset, size, password, passwordLength,
                                                        imagever != 0, uint16_t(headerOffset));
    qDebug() << "upgradeDevice" << "nfc upgrade result" << result;
    switch (result) {
    case NFC_RESULT_OK:
        emit upgradeProgress(99);
        emit upgradeProgress(UPGRADE_RESULT_ACCEPTED);
        break;
    case NFC_RESULT_BAD_PASSWORD:
        // The window closes the progress window and asks for the password again.
        emit commandError(NFC_RESULT_BAD_PASSWORD, CMD_ERROR_NFC_RESULT, QString());
        break;
    default:
        // 1 and every other failure: the upgrade did not happen, and the window must know.
        emit upgradeProgress(UPGRADE_RESULT_IMAGE_UNAVAILABLE);
        break;
    }
    session->pn532_deinit();
}
