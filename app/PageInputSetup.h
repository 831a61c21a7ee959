#ifndef PAGEINPUTSETUP_H
#define PAGEINPUTSETUP_H

#include <QList>
#include <QString>

class QWidget;

// The data behind the page widgets that the pages send to the device: item data of the combo
// boxes and the input validators of the line edits. Widgets are found by object name under
// root; a name the form does not carry is reported (reportMissingName) and passed over.
namespace PageInputSetup {

struct NamedWidget
{
    const char *className;   // the class the set-up needs the widget to be
    QString name;
};
// Every object name the set-up functions look up.
QList<NamedWidget> names();

// inputLevel_cbx, level1-3_cbx (the output level texts in the language installed now),
// if_cbx, then1-3_cbx, smsCodeType_cbx, applicationMode_cbx, contentFormat_cbx and
// checkForUpdate_cbx (update server host names from configPath).
void setCommandAndApplicationData(QWidget *root, const QString &configPath);
// mudbusStatus_cbx and the data, stop and parity bits and protocol of the RS485 and RS232 tabs.
void setModbusData(QWidget *root);
// The eighteen time-unit combo boxes: the unit's length in milliseconds.
void setTimeUnitData(QWidget *root);
// The validator groups of the settings pages (digits, free text, hex keys, names, APNs,
// passwords, duty cycle, PIN, frequencies).
void setValidators(QWidget *root);
// Phone numbers and the cloud intervals: digits and plus signs.
void setPhoneValidators(QWidget *root);

}

#endif // PAGEINPUTSETUP_H
