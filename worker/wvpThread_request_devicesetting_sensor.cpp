// The sensor branch of the Device Settings write: screen or collection interval, the
// data-collection and calibration block in the family's layout, the abnormal-value record
// of the remaining ZV sensors and the threshold rules.

#include "wvpThread.h"

#include "SensorSettingsCodec.h"
#include "qwvp.h"

#include <QDebug>

bool wvpThread::writeSensorSettings(const QVariantMap &map)
{
    const QString pn = map.value(QStringLiteral("productpn")).toString();
    if (containsAny(pn, {"JH830", "JH832"})) {
        if (reportSetFailure(session->wvp_set_screen_auto_sleep(requestByte(map, "screenAutoSleep")),
                             tr("Screen Smart Mode")))
            return false;
        if (reportSetFailure(session->wvp_set_screen_display_mode(requestByte(map, "screenDisplayMode")),
                             tr("Screen Display Mode")))
            return false;
    } else if (!editionFlag) {
        if (reportSetFailure(session->wvp_set_collect_interval(requestU32(map, "thresholdDataCollectInterval")),
                             tr("Data Collecting Interval")))
            return false;
    }

    qDebug() << __LINE__ << "getInfo" << "calibrationZVValue" << requestWord(map, "calibrationZVValue")
             << requestWord(map, "calibrationZVValue2");
    qDebug() << __LINE__ << "getInfo" << "calibrationTempValue" << requestWord(map, "calibrationTempValue")
             << requestWord(map, "calibrationTempValue2");
    qDebug() << __LINE__ << "getInfo" << "thresholdDataCollectInterval"
             << requestU32(map, "thresholdDataCollectInterval") << pn;
    qDebug() << __LINE__ << "getInfo" << "VKE" << (pn.contains(QLatin1String("VKE")) ? "true" : "false");

    const SensorFamily family = sensorFamilyOf(pn);
    const WvpSensorCalibrationBlock block = sensorBlockFromRequest(map, family, hasSegment(pn, "JH832"));
    if (family == SENSOR_FAMILY_OTHER) {
        WvpAbnormalHead head;
        WvpAbnormalTail tail;
        abnormalFromRequest(map, head, tail);
        if (reportSetFailure(session->wvp_set_abnormal_set(head, tail), tr("Abnormal Value Prevention")))
            return false;
    }
    if (reportSetFailure(session->wvp_set_threshold_block(block), tr("Calibration Settings")))
        return false;

    // The leakage and contact sensors and their kin have an alarm rule of their own.
    return writeThresholdRules(map, containsAny(pn, {"PNR", "VKE", "HQB", "FJT", "YT"}));
}
