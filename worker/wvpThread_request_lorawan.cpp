#include "wvpThread.h"
#include "AccessType.h"

// LoRaWAN settings requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestWriteLorawan(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_WRITE_LORAWAN);
}

void wvpThread::requestReadLorawan(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_LORAWAN);
}
