#include "wvpThread.h"
#include "AccessType.h"

// If-then command requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestWriteCommands(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_WRITE_COMMANDS);
}

void wvpThread::requestReadCommands(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_COMMANDS);
}
