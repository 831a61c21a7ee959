#ifndef GENERALSAVE_H
#define GENERALSAVE_H

#include "general/PageFields.h"

#include <QString>
#include <QVariantMap>

// The General page of the cellular controllers as its Save reads it: the line edits by object
// name, the combos and check boxes, and what the window knows of the device.
struct GeneralSaveInput
{
    PageFields fields;
    bool modeChosen = true;          // cloudApplicationMode_cbx has a current item
    bool modeRowVisible = false;     // cloudMode_frame is shown
    int mode = 0;                    // its item data
    bool keepAliveRowVisible = false;   // generalKeepAliveInterval_frame is shown
    bool changePwdChecked = false;
    int networkType = 0;             // item data of networkType_cbx
    int smsCodeType = 0;             // item data of smsCodeType_cbx
    QString aliyunQoS;               // current text of aliyunQoS_cbx
    int gpioTypeIndex = 0;
    int gpioType2Index = 0;
    bool customHeartbeatShownChecked = false;
    bool requireResponseShownChecked = false;
    bool mqttTlsChecked = false;
    bool mqttUserCreChecked = false;

    QString productName;
    int statusByte = 0;              // the device's configuration version
    bool isV38vhEdition = false;
    bool modelVariantFlag = false;
};

struct GeneralSaveCheck
{
    RuleFault fault;
    QString newLoginPassword;   // set when the password change passed its rules
};

// The page's rules in their order; the first that fails ends the check.
GeneralSaveCheck checkGeneralSave(const GeneralSaveInput &in);

// The map of the general write, every key on every save.
QVariantMap generalSaveMap(const GeneralSaveInput &in);

// The scale values, added only for the models with analog scales.
void addAnalogScales(QVariantMap &map, const PageFields &fields);

// The unit of each analog input, kept per device in config.ini (group "AiUnit").
struct AnalogUnits
{
    QString unit1;
    QString unit2;
};
AnalogUnits loadAnalogUnits(const QString &configPath, const QString &serialNumber);
// An empty unit leaves its stored key as it was.
void storeAnalogUnits(const QString &configPath, const QString &serialNumber, const AnalogUnits &units);

#endif // GENERALSAVE_H
