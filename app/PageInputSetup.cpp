#include "PageInputSetup.h"

#include "SettingsFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVariantList>
#include <QWidget>

#include <initializer_list>

namespace {

// Item data by index in the user role; indexes the list does not have are ignored.
void setData(QWidget *root, const QString &name, const QVariantList &values)
{
    QComboBox *combo = root->findChild<QComboBox *>(name);
    if (!combo)
        return;
    for (int i = 0; i < values.size(); ++i)
        combo->setItemData(i, values.at(i), Qt::UserRole);
}

QVariantList indexes(int count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << i;
    return values;
}

// Each line edit gets a validator of its own.
void validate(QWidget *root, const QString &pattern, std::initializer_list<const char *> names)
{
    const QRegularExpression expression(pattern);
    for (const char *name : names) {
        if (QLineEdit *edit = root->findChild<QLineEdit *>(QLatin1String(name)))
            edit->setValidator(new QRegularExpressionValidator(expression, edit));
    }
}

const char digits[] = "^[0-9]+$";
const char decimal[] = "^[0-9]+([.]{1}[0-9]+){0,1}$";

}

namespace PageInputSetup {

void setCommandAndApplicationData(QWidget *root, const QString &configPath)
{
    setData(root, QStringLiteral("inputLevel_cbx"), indexes(5));
    // The command editor puts the data text of the output level into its descriptions.
    const QVariantList levels = {
        QCoreApplication::translate("zelkTool", "will be activate "),
        QCoreApplication::translate("zelkTool", "will be de-activate "),
        QCoreApplication::translate("zelkTool", "will change state"),
        QCoreApplication::translate("zelkTool", "will follow the input to change")};
    for (const char *name : {"level1_cbx", "level2_cbx", "level3_cbx"}) {
        if (QComboBox *combo = root->findChild<QComboBox *>(QLatin1String(name)))
            combo->setCurrentIndex(0);
        setData(root, QLatin1String(name), levels);
    }
    if (QWidget *frame = root->findChild<QWidget *>(QStringLiteral("upgradeBootloader_frame")))
        frame->hide();
    setData(root, QStringLiteral("if_cbx"), indexes(14));
    for (const char *name : {"then1_cbx", "then2_cbx", "then3_cbx"})
        setData(root, QLatin1String(name), indexes(7));
    // The SMS data coding scheme values of 7 bit, 8 bit and UCS2.
    setData(root, QStringLiteral("smsCodeType_cbx"), {0, 4, 8});
    setData(root, QStringLiteral("applicationMode_cbx"), {1, 0});
    setData(root, QStringLiteral("contentFormat_cbx"), {0, 1});
    setUpdateHostData(root, configPath);
}

void setUpdateHostData(QWidget *root, const QString &configPath)
{
    QVariantList hosts;
    for (const QString &host : SettingsFile::updateHostNames(configPath))
        hosts << host;
    setData(root, QStringLiteral("checkForUpdate_cbx"), hosts);
}

void setModbusData(QWidget *root)
{
    setData(root, QStringLiteral("mudbusStatus_cbx"), indexes(5));
    for (const char *prefix : {"rs485", "rs232"}) {
        const QString p = QLatin1String(prefix);
        setData(root, p + "Databit_cbx", {QStringLiteral("8")});
        setData(root, p + "Stopbit_cbx", {QStringLiteral("1"), QStringLiteral("2")});
        setData(root, p + "Parity_cbx", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    }
    setData(root, QStringLiteral("rs232Protocol_cbx"), indexes(4));
}

void setTimeUnitData(QWidget *root)
{
    for (const char *name : {"continueTime_cbx", "setLockoutTime_cbx", "continueTimeAnalog_cbx",
                             "setLockoutTimeAnalog_cbx", "continueTimeMudbus_cbx", "setLockoutTimeMudbus_cbx",
                             "delayTimeSec1_cbx", "durationSec1_cbx", "highLevelSec1_cbx", "lowLevelSec1_cbx",
                             "delayTimeSec2_cbx", "durationSec2_cbx", "highLevelSec2_cbx", "lowLevelSec2_cbx",
                             "delayTimeSec3_cbx", "durationSec3_cbx", "highLevelSec3_cbx", "lowLevelSec3_cbx"})
        setData(root, QLatin1String(name), {1000, 1, 60000});   // s, ms, min
}

void setValidators(QWidget *root)
{
    validate(root, QLatin1String(digits),
             {"modbusAliyunKeepAliveInterval_lineEdit", "keepAliveInterval_lineedit", "lockouttime_lineedit",
              "aliyunKeepAliveInterval_lineEdit", "mudbusHeartbeatInterval_lineEdit", "heartbeatInterval_lineEdit",
              "mqttKeepAliveInterval_lineEdit", "connectTimeout_lineEdit", "brokerPort_lineEdit",
              "serverPort2_lineedit", "serverPort1_lineedit", "rs232ReconnectInterval_lineedit",
              "rs232SerialFrameInterval_lineedit", "rs232PacketLength_lineedit", "rs232KeppAliveRetryTimes_lineedit",
              "rs232KeepAliveInterval_lineeedit", "ApplicationPort_lineedit", "ackTimeout_lineedit", "retx_lineedit",
              "joinTrials_lineedit", "receDelay2_lineedit", "receDelay1_lineedit", "txPower_lineedit",
              "durationWaveform3_lineedit", "lowLevelSec3_lineedit", "durationSec3_lineedit",
              "highLevelSec3_lineedit", "delayTimeSec3_lineedit", "durationWaveform2_lineedit",
              "lowLevelSec2_lineedit", "durationSec2_lineedit", "highLevelSec2_lineedit", "delayTimeSec2_lineedit",
              "durationWaveform1_lineedit", "lowLevelSec1_lineedit", "durationSec1_lineedit",
              "highLevelSec1_lineedit", "delayTimeSec1_lineedit", "lockouttimeMudbus_lineedit",
              "continuedSecMudbus_lineedit", "lockouttimeAnalog_lineedit", "continuedSecAnalog_lineedit",
              "continuedSec_lineedit"});
    // Characters that break the device's JSON and SMS texts.
    validate(root, QStringLiteral("^[^\"<>#'^%{}|!]*$"),
             {"mudbusResponseContent_lineEdit", "brokerAddr_lineEdit", "customContent_lineEdit",
              "mudbusCustomContent_lineEdit", "mudbusClientID_lineEdit", "mudbusAwsServerAddr_lineEdit",
              "mudbusDescription_lineEdit", "awsServerAddr_lineEdit", "description_lineEdit", "clientID_lineEdit",
              "responseContent_lineEdit"});
    validate(root, QStringLiteral("^[0-9a-fA-F ]+$"),
             {"appKey_lineEdit", "networkID_lineEdit", "appEUI_lineedit", "appSessionKey_lineEdit",
              "networkSessionKey_lineEdit", "devAddr_lineEdit", "deviceEUI_lineedit"});
    validate(root, QStringLiteral("^[0-9a-zA-Z ]+$"),
             {"deviceName_lineEdit", "aliyunClientID_lineEdit", "aliyunProductKey_lineEdit",
              "aliyunDeviceSecret_lineEdit", "modbusAliyunClientID_lineEdit", "modbusAliyunProductKey_lineEdit",
              "modbusAliyunDeviceSecret_lineEdit"});
    validate(root, QStringLiteral("^[0-9a-zA-Z. -]+$"), {"apn_lineEdit", "mudbusApn_lineEdit"});
    // Passwords: no Chinese characters, no hyphen, no space.
    validate(root, QStringLiteral("^[^\u4e00-\u9fa5- ]*$"),
             {"oldPwd_lineEdit", "newPwd_lineEdit", "reNewPwd_lineEdit", "mudbusOldPwd_lineedit",
              "mudbusNewPwd_lineedit", "mudbusReNewPwd_lineedit"});
    validate(root, QLatin1String(decimal), {"dutyCycle_lineedit"});
    validate(root, QLatin1String(digits), {"pinNum_lineEdit"});
    validate(root, QLatin1String(decimal),
             {"frequency7_lineedit", "frequency1_lineedit", "frequency6_lineedit", "frequency5_lineedit",
              "frequency4_lineedit", "frequency3_lineedit", "frequency2_lineedit", "frequency0_lineedit"});
}

void setPhoneValidators(QWidget *root)
{
    validate(root, QStringLiteral("^[0-9+]+$"),
             {"controlCenterNum1", "controlCenterNum2", "reportNumber1", "reportNumber2", "reportNumber3",
              "reportNumber4", "reportNumber5", "reportNumber6", "cloudKeepAliveInterval_lineedit",
              "cloudReportInterval_lineedit"});
}

}
