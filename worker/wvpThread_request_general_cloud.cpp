/*
 * Writes the DU4 cloud block for requestWriteGeneral in three steps. The reporting interval comes
 * first, then the settings of the application mode named in the request, then the APN triple.
 * writeServerSection holds the per-mode part. Each method returns false after reporting a refused
 * record, and the general write stops on that.
 */
#include "wvpThread.h"

#include "ApplicationMode.h"
#include "CloudRecords.h"
#include "qwvp.h"

#include <QDebug>

// The cloud block of the general write (DU4 series): reporting interval, the section of
// the chosen application mode, APN. A record the device refuses is reported like any other
// setting: passing it over would tell the user the cloud settings were saved. The server
// section of each mode is shared with the Modbus-family write.

bool wvpThread::writeGeneralCloudBlock(const QVariantMap &map)
{
    if (reportSetFailure(session->wvp_set_reporting_interval(uint32_t(map.value("reportingInterval").toInt())),
                         tr("Reporting Interval")))
        return false;

    // Taken from the request rather than from applicationMode, so the new mode's settings are
    // written before requestWriteGeneral switches to it.
    const int mode = map.value("applicationMode").toInt();
    if (mode == APP_MODE_AWS) {
        if (reportSetFailure(session->wvp_set_keepalive_interval(uint32_t(map.value("keepAliveInterval").toInt())),
                             tr("Keep Alive Interval")))
            return false;
        const QByteArray addr = map.value("awsServerAddr").toString().toLatin1();
        // An empty address leaves the stored one in place.
        if (!addr.isEmpty() && reportSetFailure(session->wvp_set_server_addr(addr.constData()), tr("Server Address")))
            return false;
    } else {
        if (mode == APP_MODE_TCP)
            qDebug() << __LINE__ << "getInfo" << map.value("serverAddr1").toString()
                     << map.value("customHeartbeatMode").toInt();
        if (!writeServerSection(mode, map))
            return false;
    }

    // Each of the three fields is cut to WVP_APN_FIELD bytes.
    const QByteArray apn = map.value("apn").toString().toLatin1().left(WVP_APN_FIELD);
    const QByteArray user = map.value("apnUser").toString().toLatin1().left(WVP_APN_FIELD);
    const QByteArray pwd = map.value("apnPwd").toString().toLatin1().left(WVP_APN_FIELD);
    return !reportSetFailure(session->wvp_set_apn(apn.constData(), user.constData(), pwd.constData()), tr("APN"));
}

bool wvpThread::writeServerSection(int mode, const QVariantMap &map)
{
    if (mode == APP_MODE_TCP || mode == APP_MODE_UDP) {
        const WvpTcpConfig tcp = tcpConfigFromMap(map, configVersion);
        const QByteArray description = map.value("description").toString().toLocal8Bit();
        // The description write is unchecked, and only a refused TCP record stops the write.
        session->wvp_set_description(description.constData());
        return !reportSetFailure(session->wvp_set_tcp_config(tcp), tr("TCP"));
    }
    if (mode == APP_MODE_MQTT) {
        if (reportSetFailure(session->wvp_set_mqtt_config(mqttConfigFromMap(map)), tr("MQTT")))
            return false;
        const QByteArray description = map.value("description").toString().toLocal8Bit();
        session->wvp_set_description(description.constData());
        return true;
    }
    if (mode == APP_MODE_CLOUD)
        return !reportSetFailure(
            session->wvp_set_keepalive_interval(uint32_t(map.value("keepAliveInterval").toInt())),
            tr("Keep Alive Interval"));
    if (mode == APP_MODE_ALIYUN)
        return !reportSetFailure(session->wvp_set_aliyun_config(aliyunConfigFromMap(map)), tr("Aliyun"));
    if (mode == APP_MODE_ONENET)
        return !reportSetFailure(session->wvp_set_onenet_config(oneNetConfigFromMap(map)), tr("OneNET"));
    // Any other mode has no server section and counts as success.
    return true;
}
