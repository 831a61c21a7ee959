#ifndef MODBUSSAVE_H
#define MODBUSSAVE_H

#include "general/PageFields.h"

#include <QString>
#include <QVariantMap>

// The normal look of the Modbus-family page's line edits, restored before each Save checks
// its fields (the General page's own normal style is a different text).
constexpr char modbusNormalEditStyle[] =
    "QLineEdit\n{\n\tbackground-color:#ffffff;\n\tborder: 1px solid #a1a1a1;font-size:13px;font-family:'Arial'\n}\n\n"
    "QLineEdit:hover\n{\n\tborder: 1px solid rgb(58, 65, 70);\n}\nQLineEdit:focus\n{\n\t border: 1px solid rgb(94, "
    "154, 234);\n}";

// The Basic tab as its Save reads it.
struct ModbusBasicInput
{
    PageFields fields;
    bool changePwdChecked = false;
    int mode = 0;                 // item data of mudbusApplicationMode_cbx (0: none chosen)
    int networkType = 0;          // item data of mudbusNetworkType_cbx
    QString aliyunQoS;            // current text of modbusAliyunQoS_cbx
    int gpioTypeIndex = 0;        // current index of mudbusGpioType_cbx
    bool customHeartbeatShownChecked = false;
    bool requireResponseShownChecked = false;
    bool mqttTlsChecked = false;
    bool mqttUserCreChecked = false;
    QString productName;
    int statusByte = 0;           // the device's configuration version
    bool v38vhEdition = false;   // the edition code V38VH: the Aliyun fields are checked
};

struct ModbusBasicCheck
{
    RuleFault fault;
    QString newLoginPassword;     // set when a password change passed its checks
};

// The Basic tab's line edits, the first ones those that step 1 gives the normal style.
extern const char *const modbusBasicEdits[];
extern const int modbusBasicEditCount;
extern const int modbusBasicStyledEdits;

ModbusBasicCheck checkModbusBasicSave(const ModbusBasicInput &in);
QVariantMap modbusBasicSaveMap(const ModbusBasicInput &in);

// The RS485 tab.
struct Rs485Input
{
    PageField bridgePort;         // rs485BridgePort_lineedit
    bool enabled = false;
    QString baudrate;             // current item texts and data
    QString databits;
    QString stopbits;
    QString parity;
    bool bridgeEnabled = false;
};

RuleFault checkRs485Save(const Rs485Input &in);
QVariantMap rs485SaveMap(const Rs485Input &in);

// The RS232 tab.
struct Rs232Input
{
    PageFields fields;
    bool enabled = false;
    int protocolIndex = 0;        // current index of rs232Protocol_cbx
    int protocol = 0;             // its item data
    QString baudrate;
    QString databits;
    QString stopbits;
    QString parity;
    bool destinationsShown = false;   // destIpAddr_frame is visible
    int statusByte = 0;
};

extern const char *const rs232Edits[];
extern const int rs232EditCount;
extern const int rs232StyledEdits;

RuleFault checkRs232Save(const Rs232Input &in);
QVariantMap rs232SaveMap(const Rs232Input &in);

#endif // MODBUSSAVE_H
