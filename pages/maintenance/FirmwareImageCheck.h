#ifndef FIRMWAREIMAGECHECK_H
#define FIRMWAREIMAGECHECK_H

#include <QString>

// Whether a firmware image file suits the connected device, decided from the file's name and
// the device's last status record, before anything is sent. Texts are returned untranslated
// (source texts of the zelkTool context).
namespace FirmwareImageCheck {

// The file name: the path after its last "/" (only "/" separates folders), or the whole path.
QString imageFileName(const QString &path);

// Field n (from 1) of a file name split at "."; a field the name does not have is empty.
QString imageField(const QString &fileName, int n);

// A label or field text read as a decimal number; a text that is not one reads as 0.
double numberOf(const QString &text);

// What the checks read from the device.
struct Device
{
    QString productName;
    QString hwver;          // the hardware version label's text; empty before any status record
    QString swver;          // the software version label's text
    QString oemVersion;     // the edition code ("0000", "0001", "0002")
    bool du4Series = false; // the status page's DU4 series rule (third character "4")
};

// The refusal text for the image at path (the trimmed path), or nullptr when it passes. An
// empty path is the caller's own complaint and is not judged here.
const char *refusal(const QString &path, const Device &device);

}

#endif // FIRMWAREIMAGECHECK_H
