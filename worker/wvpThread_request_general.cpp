#include "wvpThread.h"
#include "AccessType.h"

// General page requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestWriteGeneral(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_WRITE_GENERAL);
}

void wvpThread::requestReadGeneral(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_GENERAL);
}

void wvpThread::requestGpioCounter(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_GPIO_COUNTER);
}

void wvpThread::requestReadServerStatus(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_SERVER_STATUS);
}
