#include "wvpThread.h"
#include "AccessType.h"

// Modbus channel table requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestWriteModbusChannels(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_WRITE_MODBUS_CHANNELS);
}

void wvpThread::requestReadModbusChannels(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_MODBUS_CHANNELS);
}

void wvpThread::requestFetchModbusChannel(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_FETCH_MODBUS_CHANNEL);
}
