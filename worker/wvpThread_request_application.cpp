#include "wvpThread.h"
#include "AccessType.h"

// Application page and certificate requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestWriteApplication(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_WRITE_APPLICATION);
}

void wvpThread::requestReadApplication(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_APPLICATION);
}

void wvpThread::requestCertificate(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_CERTIFICATE);
}
