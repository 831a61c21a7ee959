/*
 * Works out, for an application mode and the device model, an ordered list of frame visibility
 * steps for the General page. Every mode-dependent frame is hidden first, then the chosen mode's
 * frames are shown, and the model rules come last. Because steps apply in order, a later step for
 * the same name overrides an earlier one. No widget is touched here; the result only lists the
 * steps and the resetsHeartbeat flag.
 */
#include "general/GeneralModeFrames.h"

#include "ApplicationMode.h"

#include <QStringList>

GeneralModeFrames generalModeFrames(int mode, const QString &productName, bool modelVariantFlag, bool hasLoraWan,
                                    bool isDu4Series)
{
    GeneralModeFrames out;
    auto set = [&out](const QStringList &names, bool visible) {
        for (const QString &name : names)
            out.steps.append({name, visible});
    };
    set({"description_lineEdit_frame", "awsServerAddr_frame", "generalKeepAliveInterval_frame",
         "generalReportingIntl_frame", "dataPollInterval_frame", "awsCAFile_frame", "awsCliCerFile_frame",
         "awsCliKeyFile_frame", "tcpkeepAlive_frame", "mqtt_frame", "customHeartbeatCb_frame",
         "customHeartbeat_frame", "requireResponseCb_frame", "responseContent_frame", "tcpDestIpAddr_frame",
         "mqttUserCre_gb", "mqttTls_gb", "aliyun_frame", "azureMode_frame", "oneNetKeepAlive_frame",
         "oneNetProductID_frame", "oneNetKey_frame"},
        false);
    switch (mode) {
    case APP_MODE_TCP:
        set({"description_lineEdit_frame", "tcpkeepAlive_frame", "customHeartbeatCb_frame", "tcpDestIpAddr_frame",
             "generalReportingIntl_frame"},
            true);
        break;
    case APP_MODE_UDP:
        set({"description_lineEdit_frame", "customHeartbeatCb_frame", "tcpDestIpAddr_frame",
             "generalReportingIntl_frame"},
            true);
        break;
    case APP_MODE_AWS:
        set({"description_lineEdit_frame", "generalKeepAliveInterval_frame", "generalReportingIntl_frame",
             "awsServerAddr_frame", "awsCAFile_frame", "awsCliCerFile_frame", "awsCliKeyFile_frame"},
            true);
        break;
    case APP_MODE_CLOUD:
        set({"generalKeepAliveInterval_frame"}, true);
        break;
    case APP_MODE_MQTT:
        set({"description_lineEdit_frame", "mqtt_frame", "mqttUserCre_gb", "mqttTls_gb", "generalReportingIntl_frame"},
            true);
        break;
    case APP_MODE_ALIYUN:
        set({"description_lineEdit_frame", "generalReportingIntl_frame", "dataPollInterval_frame", "aliyun_frame"}, true);
        break;
    case APP_MODE_ONENET:
        set({"oneNetKeepAlive_frame", "oneNetProductID_frame", "oneNetKey_frame"}, true);
        break;
    default:
        break;
    }
    if (mode == APP_MODE_TCP || mode == APP_MODE_UDP) {
        out.resetsHeartbeat = true;
        // The 47xx controllers have no TCP keep-alive of their own.
        if (productName.size() > 3 && productName.at(3) == QLatin1Char('7'))
            set({"tcpkeepAlive_frame"}, false);
    }
    if (modelVariantFlag)
        set({"dataPollInterval_frame"}, false);
    // With LoRaWAN, the reporting interval frame is shown even in modes that hid it, such as cloud
    // or OneNET. The poll interval frame and cellularSetting_gb are hidden.
    if (hasLoraWan) {
        set({"deviceName_frame"}, false);
        set({"generalReportingIntl_frame"}, true);
        set({"dataPollInterval_frame", "cellularSetting_gb"}, false);
    }
    // No step ever shows deviceName_frame. When isDu4Series is true and there is no LoRaWAN, no
    // step names it at all, so it keeps whatever visibility it had before.
    if (!(isDu4Series && !hasLoraWan))
        set({"deviceName_frame"}, false);
    return out;
}
