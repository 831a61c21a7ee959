#include "wvpThread.h"
#include "AccessType.h"

// Sensor device-setting requests: not carried out by this build yet; the window is told it failed.

void wvpThread::requestReadDeviceSetting(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_READ_DEVICE_SETTING);
}

void wvpThread::requestWriteDeviceSetting(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_WRITE_DEVICE_SETTING);
}

void wvpThread::requestCalibrationMode(const QVariantMap &)
{
    refuseUnsupportedRequest(ACCESS_CALIBRATION_MODE);
}
