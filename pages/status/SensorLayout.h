#ifndef SENSORLAYOUT_H
#define SENSORLAYOUT_H

#include <QList>
#include <QString>

// Which rows a sensor's status list, the device-setting form and the LoRaWAN page show,
// decided from the sensor model text alone; the window applies the steps in order.
struct SensorLayout
{
    enum Form { MainForm, DeviceSettingForm };

    struct Visibility
    {
        Form form;
        QString object;
        bool visible;
        bool operator==(const Visibility &o) const
        {
            return form == o.form && object == o.object && visible == o.visible;
        }
    };
    struct Text
    {
        enum Kind { Caption, ToolTip };
        Form form;
        QString object;
        Kind kind;
        QString text;   // translated in the window's context before it is set
    };
    struct ComboItem
    {
        QString text;   // translated in the window's context
        int data;
    };

    QString tag;                   // the tag that decided; empty: no known model
    QList<Visibility> steps;
    QList<Text> texts;
    bool setsScreenModes = false;  // screenDisplayMode_cbx is cleared and refilled
    QList<ComboItem> screenModes;
    bool hasStatusText = false;    // sensorStatus_label, untranslated
    QString statusText;
    bool statusRed = false;

    bool shows(const QString &object) const;    // visible after all steps
    bool touches(const QString &object) const;
};

struct SensorLayoutInput
{
    QString modelText;     // the sensor model text
    QString swver;         // the received record's firmware version
    QString cachedSwver;   // the cached record's, for the screen-mode rule
    QString oemVersion;
    bool isV38vhEdition = false;
    bool isNfcLink = false;
    QString powerState;
    QString sensorValue9;  // leak state
    QString sensorValue10; // contact / drop state
};

// The tags in the order they are tested; the first one found decides.
const QStringList &sensorModelTags();
SensorLayout sensorLayoutFor(const SensorLayoutInput &in);

#endif // SENSORLAYOUT_H
