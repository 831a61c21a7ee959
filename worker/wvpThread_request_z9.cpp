#include "wvpThread.h"
#include "AccessType.h"

// Z9 page requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestZ9Action(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_Z9_ACTION);
}

void wvpThread::requestReadZ9(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_Z9);
}

void wvpThread::requestWriteZ9(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_WRITE_Z9);
}
