/*
 * Turns connection-stage results and command errors into translated window texts by scanning two
 * constant tables in order, where the first matching row wins. This makes a row's position its
 * precedence. stage() matches the stage number, the result code and the link or page scope.
 * commandError() matches the error type and the return code, with anyRet as a wildcard, and a row
 * with a null text means no notice is shown. Every text is marked with QT_TRANSLATE_NOOP in the
 * same context it is later translated in.
 */
#include "ConnectionPhrases.h"

#include "WorkerCodes.h"

#include <QCoreApplication>

namespace {

// This must equal the context used in the QT_TRANSLATE_NOOP markers, or translate() finds no entry
// and returns the source text.
const char context[] = "zelkTool";

enum Result { Success, WrongPassword, Failure };
enum Scope { Any, SerialLink, NfcLink, SerialPage, OtherPage };

// One stage text: the stage number, which result codes it covers, where it applies, and the
// untranslated source text.
struct StageRow
{
    int stage;
    Result result;
    Scope scope;
    const char *text;
};

// The first row that matches speaks: the specific rows come before the general ones.
const StageRow stageRows[] = {
    {CONNECT_STAGE_PORT_OPEN, Failure, Any, QT_TRANSLATE_NOOP("zelkTool", "This serial port failed to open!")},
    {CONNECT_STAGE_LOGIN, Success, SerialLink, QT_TRANSLATE_NOOP("zelkTool", " Serial port is connected.")},
    {CONNECT_STAGE_LOGIN, Failure, NfcLink, QT_TRANSLATE_NOOP("zelkTool", "Please Approach an Corvanet Sensor With NFC Tag")},
    {CONNECT_STAGE_LOGIN, WrongPassword, SerialLink,
     QT_TRANSLATE_NOOP("zelkTool", "The password is wrong. Please enter it again.")},
    {CONNECT_STAGE_LOGIN, Failure, SerialLink,
     QT_TRANSLATE_NOOP("zelkTool", "Device failed to connected.Please ensure that the device is on.")},
    {CONNECT_STAGE_NFC_READER, Failure, Any, QT_TRANSLATE_NOOP("zelkTool", "Unable to activate NFC card reader")},
    {CONNECT_STAGE_NFC_TAG, Failure, Any,
     QT_TRANSLATE_NOOP("zelkTool", "Please put the NFC antenna close to the NFC reader.")},
    {CONNECT_STAGE_NFC_IMAGE, Success, Any, QT_TRANSLATE_NOOP("zelkTool", " NFC is connected.")},
    {CONNECT_STAGE_NFC_IMAGE, Failure, SerialPage,
     QT_TRANSLATE_NOOP("zelkTool", " Failed to acquire device information, please try again.")},
    {CONNECT_STAGE_NFC_IMAGE, Failure, OtherPage,
     QT_TRANSLATE_NOOP("zelkTool", "Failed to acquire device information, please try again.")},
};

// A row holding this ret matches every return code of its type.
constexpr int anyRet = -1000;

struct ErrorRow
{
    int type;
    int ret;            // anyRet: every count
    const char *text;   // %1 is the error's description
};

const ErrorRow errorRows[] = {
    {CMD_ERROR_SET_COMMAND, anyRet, QT_TRANSLATE_NOOP("zelkTool", "ID %1 fail to set command.")},
    {CMD_ERROR_READ_COMMANDS, anyRet, QT_TRANSLATE_NOOP("zelkTool", "Read command failed.")},
    {CMD_ERROR_DEVICE_CONNECT, anyRet, QT_TRANSLATE_NOOP("zelkTool", "Device failed to connected.")},
    {CMD_ERROR_SET_ITEM, anyRet, QT_TRANSLATE_NOOP("zelkTool", "Set %1 failed.")},
    {CMD_ERROR_PASSWORD, anyRet, QT_TRANSLATE_NOOP("zelkTool", "Password Error")},
    {CMD_ERROR_READ_ITEM, anyRet, QT_TRANSLATE_NOOP("zelkTool", "Read %1 failed.")},
    {CMD_ERROR_SET_APPLICATION, anyRet, QT_TRANSLATE_NOOP("zelkTool", "Set Application failed.")},
    {CMD_ERROR_READ_APPLICATION, anyRet, QT_TRANSLATE_NOOP("zelkTool", "Failed to read.")},
    {CMD_ERROR_READ_FAILED, anyRet, QT_TRANSLATE_NOOP("zelkTool", "Failed to read.")},
    {CMD_ERROR_SET_CHANNEL, anyRet, QT_TRANSLATE_NOOP("zelkTool", "%1 failed.")},
    {CMD_ERROR_READ_CHANNEL, anyRet, QT_TRANSLATE_NOOP("zelkTool", "%1 failed.")},
    {CMD_ERROR_CERTIFICATE, anyRet, QT_TRANSLATE_NOOP("zelkTool", "%1 failed.")},
    {CMD_ERROR_NFC_RESULT, 1, QT_TRANSLATE_NOOP("zelkTool", "Failed to write.")},
    {CMD_ERROR_NFC_RESULT, 9, "%1"},
    // 0 is the success of the sync and 3 a refused password: neither is a notice.
    {CMD_ERROR_TIME_SYNC, 0, nullptr},
    {CMD_ERROR_TIME_SYNC, 3, nullptr},
    {CMD_ERROR_TIME_SYNC, anyRet,
     QT_TRANSLATE_NOOP("zelkTool", "Time sync failed. Please put the NFC antenna close to the NFC reader.")},
};

bool inScope(Scope scope, bool nfcLink, bool onSerialPage)
{
    switch (scope) {
    case Any: return true;
    case SerialLink: return !nfcLink;
    case NfcLink: return nfcLink;
    case SerialPage: return onSerialPage;
    case OtherPage: return !onSerialPage;
    }
    // This is reached only for a value outside the enum.
    return false;
}

bool matches(Result result, int ok)
{
    switch (result) {
    case Success: return ok == 0;
    case WrongPassword: return ok == 1;
    // Failure matches every nonzero ok, including 1. A WrongPassword row must therefore come
    // before the Failure row of the same stage and scope. At the serial login, ok 1 gives the
    // password text, and ok 2 gives the connection text.
    case Failure: return ok != 0;
    }
    return false;
}

}

namespace ConnectionPhrases {

QString stage(int stage, int ok, bool nfcLink, bool onSerialPage)
{
    for (const StageRow &row : stageRows) {
        if (row.stage == stage && matches(row.result, ok) && inScope(row.scope, nfcLink, onSerialPage))
            return QCoreApplication::translate(context, row.text);
    }
    return QString();
}

QString commandError(int type, int ret, const QString &desc)
{
    for (const ErrorRow &row : errorRows) {
        // A row is skipped when its type differs, or when it names a specific ret that differs
        // from the caller's.
        if (row.type != type || (row.ret != anyRet && row.ret != ret))
            continue;
        // A null text ends the search with an empty result, so a later anyRet row of the same type
        // is never reached.
        if (!row.text)
            return QString();
        const QString text = QCoreApplication::translate(context, row.text);
        // Only texts containing %1 take desc. The NFC row for ret 9 is just "%1", so it returns
        // desc itself.
        return text.contains(QLatin1String("%1")) ? text.arg(desc) : text;
    }
    return QString();
}

QString lostLink()
{
    return QCoreApplication::translate(context, "The device is disconnected from the computer. Please reconnect.");
}

}
