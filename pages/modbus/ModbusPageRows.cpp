/*
 * Name tables for the Modbus and RS-232 settings pages: every function returns object names of
 * form rows. modbusModeRows is one fixed list of Modbus row names. modbusModeRowsFor picks, for
 * one application mode, the names in shown and hiddenAfter and whether resetsHeartbeat is set. Two
 * further fixed lists name rows for LoRa. rs232ProtocolRows pairs a fixed shown list with the rows
 * a protocol number hides. Some choices also turn on the fourth character of the product name.
 */
#include "modbus/ModbusPageRows.h"

#include "ApplicationMode.h"

namespace {

bool fourthCharacter(const QString &name, char c)
{
    // Index 3, so "ABC7X" matches '7'; a name shorter than four characters matches nothing.
    return name.size() >= 4 && name.at(3) == QLatin1Char(c);
}

} // namespace

const QStringList &modbusModeRows()
{
    // Built once on the first call and returned by reference, so every caller shares the same
    // list.
    static const QStringList rows{
        "mudbusDescription_lineEdit_frame", "mudbusAwsServerAddr_frame", "mudbusBasic1_frame",
        "mudbusReporting_frame", "mudbusAwsCAFile_frame", "mudbusAwsCliCerFile_frame", "mudbusAwsCliKeyFile_frame",
        "mudbusTcpkeepAlive_frame", "modbusMqttBrokerAddr_frame", "modbusMqttPort_frame", "modbusMqttClientId_frame",
        "modbusMqttConnectTimeout_frame", "modbusMqttKeepAliveInterval_frame", "mudbusCustomHeartbeatCb_frame",
        "mudbusCustomHeartbeat_frame", "mudbusRequireResponseCb_frame", "mudbusResponseContent_frame",
        "mudbusTcpDestIpAddr_frame", "mudbusMqttUserCre_gb", "mudbusMqttTls_gb", "frame_34", "mudbusAzureMode_frame",
        "modbusAliyun_frame", "modbusConnectStr_frame", "mudbusOneNetKeepAlive_frame", "mudbusOneNetProductID_frame",
        "mudbusOneNetKey_frame"};
    return rows;
}

ModbusModeRows modbusModeRowsFor(int mode, const QString &productName)
{
    ModbusModeRows r;
    // An unknown mode returns r as default-constructed; each known case assigns shown outright.
    switch (mode) {
    case APP_MODE_TCP:
        r.shown = QStringList{"mudbusDescription_lineEdit_frame", "mudbusTcpkeepAlive_frame",
                              "mudbusCustomHeartbeatCb_frame", "mudbusTcpDestIpAddr_frame", "mudbusReporting_frame",
                              "frame_34"};
        // resetsHeartbeat is set only for TCP and UDP.
        r.resetsHeartbeat = true;
        // For a name such as "ABC7..." the keep-alive row appears in both shown and hiddenAfter.
        if (fourthCharacter(productName, '7'))
            r.hiddenAfter << QStringLiteral("mudbusTcpkeepAlive_frame");
        break;
    case APP_MODE_UDP:
        r.shown = QStringList{"mudbusDescription_lineEdit_frame", "mudbusCustomHeartbeatCb_frame",
                              "mudbusTcpDestIpAddr_frame", "mudbusReporting_frame", "frame_34"};
        r.resetsHeartbeat = true;
        break;
    case APP_MODE_AWS:
        r.shown = QStringList{"mudbusDescription_lineEdit_frame", "mudbusBasic1_frame", "mudbusReporting_frame",
                              "mudbusAwsServerAddr_frame", "mudbusAwsCAFile_frame", "mudbusAwsCliCerFile_frame",
                              "mudbusAwsCliKeyFile_frame", "frame_34"};
        break;
    case APP_MODE_CLOUD:
        r.shown = QStringList{"mudbusBasic1_frame"};
        break;
    case APP_MODE_MQTT:
        r.shown = QStringList{"mudbusDescription_lineEdit_frame", "modbusMqttBrokerAddr_frame", "modbusMqttPort_frame",
                              "modbusMqttClientId_frame", "modbusMqttConnectTimeout_frame",
                              "modbusMqttKeepAliveInterval_frame", "mudbusMqttUserCre_gb", "mudbusMqttTls_gb",
                              "mudbusReporting_frame", "frame_34"};
        break;
    case APP_MODE_ALIYUN:
        r.shown = QStringList{"mudbusDescription_lineEdit_frame", "mudbusReporting_frame", "frame_34",
                              "modbusAliyun_frame"};
        break;
    case APP_MODE_ONENET:
        r.shown = QStringList{"mudbusOneNetKeepAlive_frame", "mudbusOneNetProductID_frame", "mudbusOneNetKey_frame",
                              "mudbusReporting_frame", "frame_34"};
        // OneNet is the only mode that assigns hiddenAfter outright, and its three server status
        // labels are not in modbusModeRows.
        r.hiddenAfter = QStringList{"mudbusCustomHeartbeat_frame", "mudbusRequireResponseCb_frame",
                                    "mudbusResponseContent_frame", "mudbusServerStatusTitle_label",
                                    "mudbusServerStatus1_label", "mudbusServerStatus2_label"};
        break;
    default:
        break;
    }
    return r;
}

const QStringList &modbusLoraHiddenBasicRows()
{
    // Besides AWS and basic rows, this list names mudbusNetType_frame, MudbusPinCode_frame and the
    // three APN rows, none of which modbusModeRows contains.
    static const QStringList rows{"mudbusAwsServerAddr_frame", "mudbusBasic1_frame",     "mudbusAwsCAFile_frame",
                                  "mudbusAwsCliCerFile_frame", "mudbusAwsCliKeyFile_frame", "mudbusNetType_frame",
                                  "MudbusPinCode_frame",       "mudbusApn_frame",        "mudbusAPNPwd_frame",
                                  "mudbusAPNUser_frame"};
    return rows;
}

const QStringList &modbusLoraHiddenRs232Rows()
{
    // These are the same five rows that protocol 3 hides in rs232ProtocolRows.
    static const QStringList rows{"rs232KeepAliveInterval_frame", "rs232KeepAliveRetryTimes_frame",
                                  "reconnectionInterval_frame", "rs232RegisterString_frame", "destIpAddr_frame"};
    return rows;
}

Rs232ProtocolRows rs232ProtocolRows(int protocol, const QString &productName)
{
    Rs232ProtocolRows r;
    // shown holds the same eight rows for every protocol; only hidden varies.
    r.shown = QStringList{"rs232ListenPort_frame",        "rs232KeepAliveInterval_frame", "rs232KeepAliveRetryTimes_frame",
                          "rs232PacketLen_frame",         "rs232SerialFrame_frame",       "reconnectionInterval_frame",
                          "rs232RegisterString_frame",    "destIpAddr_frame"};
    switch (protocol) {
    case 0:
        r.hidden = QStringList{"rs232ListenPort_frame"};
        break;
    case 1:
        r.hidden = QStringList{"rs232ListenPort_frame", "rs232KeepAliveInterval_frame", "rs232KeepAliveRetryTimes_frame",
                               "reconnectionInterval_frame"};
        break;
    case 2:
        r.hidden = QStringList{"reconnectionInterval_frame", "rs232RegisterString_frame", "destIpAddr_frame"};
        // Example: protocol 2 with "ABC4..." hides reconnectionInterval, rs232RegisterString,
        // destIpAddr and rs232KeepAliveRetryTimes, while rs232ListenPort_frame stays visible.
        if (fourthCharacter(productName, '4'))
            r.hidden << QStringLiteral("rs232KeepAliveRetryTimes_frame");
        break;
    case 3:
        r.hidden = QStringList{"rs232KeepAliveInterval_frame", "rs232KeepAliveRetryTimes_frame",
                               "reconnectionInterval_frame", "rs232RegisterString_frame", "destIpAddr_frame"};
        break;
    default:
        // Any protocol other than 0 to 3 hides nothing.
        break;
    }
    return r;
}
