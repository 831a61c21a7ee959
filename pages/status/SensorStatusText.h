#ifndef SENSORSTATUSTEXT_H
#define SENSORSTATUSTEXT_H

#include <QList>
#include <QString>

#include "GET_DEVICE_INFO.h"

// Texts the Status page shows for a sensor, decided without a widget. Texts the window
// translates are returned untranslated (source texts of the zelkTool context).
namespace SensorStatusText {

// The product name, "-" and every part-number field but "0000": the key of every later
// sensor model test.
QString sensorModelText(const QString &productName, const QString &pn);

// The model row: "-" + pn2 taken out of the model text wherever it occurs; null when the
// row keeps the model text (pn2 empty or not in it).
QString modelLabelWithoutPn(const QString &modelText, const QString &pn2);

struct LabelText
{
    const char *object;
    QString text;
    bool translate = false;   // the text is a source text of the zelkTool context
    bool keep = false;        // the label keeps what it shows
};

// The reading rows in the order they are written: "-" while the device is not powered,
// except the cellular identities.
QList<LabelText> readingTexts(const GET_DEVICE_INFO &record);

// The current readings of the device-setting form's calibration rows: empty while not
// powered and for a reading the device marks "error".
QList<LabelText> calibrationTexts(const GET_DEVICE_INFO &record);

} // namespace SensorStatusText

#endif // SENSORSTATUSTEXT_H
