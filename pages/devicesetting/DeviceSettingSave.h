#ifndef DEVICESETTINGSAVE_H
#define DEVICESETTINGSAVE_H

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The Save of the Device Settings page without widgets: the form read into a plain record,
// the field checks in their fixed order (the first fault ends the save) and the settings
// map that goes to the device and into the configuration export.
namespace DeviceSettingSave {

// One widget of the form by object name, as the save sees it.
struct Field
{
    QString text;          // line edits and labels; combo boxes: the current text
    bool visible = false;  // QWidget::isVisible() at the moment of the save
    bool checked = false;  // check boxes
    int index = -1;        // combo boxes: the current index
    int data = 0;          // combo boxes: the current item's data; spin boxes: the value
};

struct Input
{
    QHash<QString, Field> fields;   // the device-setting form and the main form's supportFre_cbx
    QString productName;            // the cached status record
    QString subType;
    QString pn;
    bool nfcLink = false;
    bool v38vhEdition = false;
    QString abnormalRetryCount;     // kept from the last settings read
    QString abnormalRetryInterval;
    // The pressure fields as the device holds them, in kPa ("calibration", "thresholdGrater",
    // "thresholdLess"): the shown Bar and MPa forms keep two and three digits only.
    QVariantMap pressureKpa;
    // Interval edits filled by the last read: the text they showed and the device's seconds.
    QHash<QString, QPair<QString, int>> loadedSeconds;

    Field field(const QString &name) const { return fields.value(name); }
    QString text(const QString &name) const { return fields.value(name).text; }
    bool visible(const QString &name) const { return fields.value(name).visible; }
    bool checked(const QString &name) const { return fields.value(name).checked; }
};

// The first failed check: the fields to mark (in order) and the message. The password
// checks mark no field.
struct Fault
{
    QStringList marked;
    QString message;
    bool failed() const { return !message.isEmpty(); }
};

// A threshold row's over and below values against its bounds (all texts, read as numbers):
// two empty values fail; one value must lie within min and max; two must also differ.
bool checkValuePair(QString first, QString second, QString max, QString min);

// Every check of the save in order; an empty fault when all pass.
Fault checkSettings(const Input &in);

// The map of the settings write, in the device's units.
QVariantMap settingsMap(const Input &in);
// The configuration-export copy: the same map without the typed passwords.
QVariantMap exportSection(QVariantMap map);

// An interval edit in device seconds: the loaded seconds while the edit shows what the read
// put there, else the text (minutes, or seconds with factor 1) converted exactly.
int secondsOf(const Input &in, const QString &edit, int factor);

// The line edits every save first returns to the normal style, in order.
const QStringList &styleResetList();
extern const char normalEditStyle[];
extern const char faultEditStyle[];

} // namespace DeviceSettingSave

#endif // DEVICESETTINGSAVE_H
