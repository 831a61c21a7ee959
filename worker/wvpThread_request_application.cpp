// Application page (SMS control and reporting) and certificate requests.

#include "wvpThread.h"

#include "ZeroEndedText.h"
#include "qwvp.h"
#include "wvpcellular.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <algorithm>
#include <iterator>

namespace {

// Application mode codes that decide which mode-specific setting a write sends: 1 takes the USSD
// prefix, 5 the keep-alive interval, and any other mode neither.
enum {
    APP_MODE_USSD = 1,
    APP_MODE_CLOUD = 5,
    // The path travels as an 8-bit text of at most this many bytes.
    CERT_PATH_MAX = 511,
    // One-byte piece numbers and a 16-bit length: larger files cannot be sent whole.
    CERT_FILE_MAX = 32767
};

// A missing key or a non-text value gives an empty byte array, so the device is then given an
// empty text.
QByteArray latin1Of(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toString().toLatin1();
}

// A missing key or a value that does not convert gives 0.
int intOf(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toInt();
}

} // namespace

// Reads the application page into one GET_APPLICATION_INFO and emits it only when every checked
// read answered WVP_RESULT_OK; the map argument is not used.
void wvpThread::requestReadApplication(const QVariantMap &)
{
    GET_APPLICATION_INFO gai;
    int mode = 0;
    // The mode is read first: without it nothing else is read and the window is told the page read
    // failed.
    if (session->wvp_get_application_mode(&mode) != WVP_RESULT_OK) {
        emit commandError(-1, CMD_ERROR_READ_APPLICATION, QString());
        return;
    }
    gai.applicationMode = mode;

    bool ok = true;
    // Folds each checked result into ok; once one read fails, the later if (ok) blocks are
    // skipped, so nothing more is asked of the device.
    auto tested = [&ok](int result) { ok = ok && result == WVP_RESULT_OK; };
    if (supportUssd) {
        char text[WVP_PHONE_NUMBER_FIELD] = {};
        uint8_t flag = 0;
        uint32_t u32 = 0;
        int i32 = 0;
        char prefix[WVP_USSD_PREFIX_FIELD] = {};
        tested(session->wvp_get_ussd_prefix(prefix));
        gai.ussdPrefix = zeroEndedText(prefix, sizeof prefix);
        if (ok) {
            tested(session->wvp_get_reporting_interval(u32));
            gai.keepAliveInterval = int(u32);
        }
        if (ok) {
            tested(session->wvp_get_controlled_by_sms(&flag));
            gai.controlledBySMS = flag != 0;
        }
        if (ok) {
            session->wvp_get_control_center_number(1, text);
            gai.controlCenterNum1 = zeroEndedText(text, sizeof text);
            // The buffer is cleared between numbers so a shorter second number does not keep the
            // tail of the first when zeroEndedText reads up to sizeof text.
            std::fill(std::begin(text), std::end(text), 0);
            tested(session->wvp_get_control_center_number(2, text));
            gai.controlCenterNum2 = zeroEndedText(text, sizeof text);
        }
        if (ok) {
            flag = 0;
            tested(session->wvp_get_reply_control_succ(&flag));
            gai.replyControlSucc = flag != 0;
        }
        if (ok) {
            flag = 0;
            tested(session->wvp_get_reply_control_fail(&flag));
            gai.replyControlFail = flag != 0;
        }
        if (ok) {
            u32 = 0;
            tested(session->wvp_get_report_time(&u32));
            // The unsigned seconds are shown as signed decimal text, for example 3600 becomes
            // "3600".
            gai.regularlyReportTime = QString::asprintf("%d", int(u32));
        }
        if (ok) {
            flag = 0;
            tested(session->wvp_get_any_change_report(&flag));
            gai.anyChangeReport = flag != 0;
        }
        if (ok) {
            flag = 0;
            tested(session->wvp_get_report_by_sms(&flag));
            gai.reportBySMS = flag != 0;
        }
        if (ok) {
            tested(session->wvp_get_content_format(&i32));
            gai.contentFormat = i32;
        }
        if (ok) {
            QString *numbers[] = {&gai.reportNum1, &gai.reportNum2, &gai.reportNum3,
                                  &gai.reportNum4, &gai.reportNum5, &gai.reportNum6};
            // Device report numbers are 1-based: n = 0 asks for report number 1 and fills
            // reportNum1.
            for (int n = 0; n < 6; ++n) {
                std::fill(std::begin(text), std::end(text), 0);
                session->wvp_get_report_number(uint8_t(n + 1), text);
                *numbers[n] = zeroEndedText(text, sizeof text);
            }
        }
    }
    // With both USSD and CVAWS support the report time is read a second time and this value
    // replaces the first.
    if (ok && supportCvaws) {
        uint32_t reportTime = 0;
        tested(session->wvp_get_report_time(&reportTime));
        gai.regularlyReportTime = QString::asprintf("%d", int(reportTime));
    }
    // Any failed checked read drops the whole page: no partial getApplicationStatus is emitted.
    if (!ok) {
        emit commandError(-1, CMD_ERROR_READ_ITEM, QString());
        return;
    }
    emit getApplicationStatus(gai);
}

// Sends the mode first; a refused mode stops the write before any other setting reaches the
// device.
void wvpThread::requestWriteApplication(const QVariantMap &map)
{
    const int mode = intOf(map, "applicationMode");
    if (session->wvp_set_application_mode(mode) != WVP_RESULT_OK) {
        emit commandError(-1, CMD_ERROR_SET_APPLICATION, QString());
        return;
    }
    // Only the mode-specific setting is checked: mode 1 with a refused prefix reports
    // CMD_ERROR_SET_APPLICATION and sends nothing more.
    if (supportUssd || supportSms) {
        int modeResult = WVP_RESULT_OK;
        if (mode == APP_MODE_USSD)
            modeResult = session->wvp_set_ussd_prefix(latin1Of(map, "ussdPrefix").constData());
        else if (mode == APP_MODE_CLOUD)
            modeResult = session->wvp_set_reporting_interval(uint32_t(intOf(map, "keepAliveInterval")));
        if (modeResult != WVP_RESULT_OK) {
            emit commandError(-1, CMD_ERROR_SET_APPLICATION, QString());
            return;
        }
        // From here on a refused setting is neither reported nor stops the write.
        const int controlledBySms = intOf(map, "ControlledBySMS");
        session->wvp_set_controlled_by_sms(controlledBySms);
        // The control centre numbers are sent only when SMS control is on; with it off the device
        // keeps the numbers it had.
        if (controlledBySms != 0) {
            session->wvp_set_control_center_number(1, latin1Of(map, "ControlCenterNum1").constData());
            session->wvp_set_control_center_number(2, latin1Of(map, "ControlCenterNum2").constData());
        }
        session->wvp_set_reply_control_succ(intOf(map, "replyControlSucc"));
        session->wvp_set_reply_control_fail(intOf(map, "replyControlFail"));
        session->wvp_set_report_time(uint32_t(intOf(map, "regularlyReportTime")));
        session->wvp_set_any_change_report(intOf(map, "anyChangeReport"));
        const int reportBySms = intOf(map, "reportBySMS");
        session->wvp_set_report_by_sms(reportBySms);
        // The content format and the six report numbers likewise go out only when SMS reporting is
        // on, numbered 1 to 6.
        if (reportBySms != 0) {
            session->wvp_set_content_format(intOf(map, "contentFormat"));
            static const char *const keys[] = {"reportNum1", "reportNum2", "reportNum3",
                                               "reportNum4", "reportNum5", "reportNum6"};
            for (int n = 0; n < 6; ++n)
                session->wvp_set_report_number(uint8_t(n + 1), latin1Of(map, keys[n]).constData());
        }
    }
    // A device with CVAWS support takes the report time here too, so with USSD or SMS support as
    // well the same value is sent twice.
    if (supportCvaws)
        session->wvp_set_report_time(uint32_t(intOf(map, "regularlyReportTime")));
    // Only the paths that reach the end clear the waiting state here; the error paths above report
    // by commandError instead.
    emit waitingVisible(false);
}

void wvpThread::requestCertificate(const QVariantMap &map)
{
    // fileType must match one of three texts exactly; any other type has no path key and, unless
    // deleting, fails as a file open.
    emit waitingVisible(true);
    const QString fileType = map.value(QStringLiteral("fileType")).toString();
    const bool isCa = fileType == QLatin1String("CA");
    const bool isClientCert = fileType == QLatin1String("Client Certificate");
    const bool isClientKey = fileType == QLatin1String("Client Key");
    // Every file problem is reported the same way, as a failed open of the named file type.
    auto fileError = [this, &fileType] {
        emit commandError(-1, CMD_ERROR_CERTIFICATE,
                          QCoreApplication::translate("wvpThread", "%1 File Open").arg(fileType));
    };

    QByteArray data;
    if (map.value(QStringLiteral("delete")).toBool()) {
        // A delete sends WVP_CERT_PIECE zero bytes in place of a file; with an unknown type no SET
        // runs and the request ends without an error.
        data = QByteArray(WVP_CERT_PIECE, '\0');
    } else {
        const char *pathKey = isCa ? "caFilePath" : isClientCert ? "cliCerFilePath" : isClientKey ? "cliKeyFilePath" : nullptr;
        const QString path = pathKey ? map.value(QLatin1String(pathKey)).toString() : QString();
        // A cut path would name another file; a larger file cannot travel whole.
        if (path.toLocal8Bit().size() > CERT_PATH_MAX) {
            qDebug() << __LINE__ << "getInfo" << "certificate path too long" << path.toLocal8Bit().size();
            fileError();
            return;
        }
        QFile file(path);
        // An empty path, from an unknown type or an unset key, fails before any open is tried.
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            fileError();
            return;
        }
        const qint64 size = file.size();
        // Files up to 32767 bytes are taken, so the length fits the 16-bit field below; an empty
        // file passes and is sent with length 0.
        if (size > CERT_FILE_MAX) {
            qDebug() << __LINE__ << "getInfo" << "certificate file too large" << size;
            fileError();
            return;
        }
        data = file.read(size);
        // A short read is refused rather than sending part of a certificate.
        if (data.size() != size) {
            qDebug() << __LINE__ << "getInfo" << "certificate file unreadable" << data.size() << size;
            fileError();
            return;
        }
    }

    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(data.constData());
    const uint16_t length = uint16_t(data.size());
    int result = WVP_RESULT_OK;
    // At most one of the three SETs runs, picked by the same type flags as the path key.
    if (isCa)
        result = session->wvp_set_ca_cert(bytes, length);
    else if (isClientCert)
        result = session->wvp_set_client_cert(bytes, length);
    else if (isClientKey)
        result = session->wvp_set_client_key(bytes, length);
    // A refused SET is reported as a failed update of that file type; the waiting state is cleared
    // either way.
    if (result != WVP_RESULT_OK)
        emit commandError(-1, CMD_ERROR_CERTIFICATE,
                          QCoreApplication::translate("wvpThread", "%1 Update").arg(fileType));
    emit waitingVisible(false);
}
