#include "wvpThread.h"
#include "AccessType.h"

// Modbus-family general page requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestWriteModbusGeneral(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_WRITE_MODBUS_GENERAL);
}

void wvpThread::requestReadModbusGeneral(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_MODBUS_GENERAL);
}

void wvpThread::requestReadRs232Status(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_RS232_STATUS);
}
