#include "wvpThread.h"
#include "AccessType.h"

// Status, clock, upgrade, reset, power, output switch and NFC image write requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestReadStatus(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_STATUS);
}

void wvpThread::requestSyncTime(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_SYNC_TIME);
}

void wvpThread::requestUpgrade(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_UPGRADE);
}

void wvpThread::requestFactoryReset(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_FACTORY_RESET);
}

void wvpThread::requestPower(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_POWER);
}

void wvpThread::requestSwitchOutput(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_SWITCH_OUTPUT);
}

void wvpThread::requestNfcWriteImage(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_NFC_WRITE_IMAGE);
}
