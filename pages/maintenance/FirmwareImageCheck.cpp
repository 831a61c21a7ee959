/*
 * Refuses a firmware image by comparing its file name with the connected device's status record.
 * The name after the last "/" is split at dots: field 4 is read as the version, field 2 as the
 * edition. Three model families get version rules, and edition 0001 needs a matching field.
 */
#include "FirmwareImageCheck.h"

#include <QStringList>
#include <QtGlobal>

namespace FirmwareImageCheck {

QString imageFileName(const QString &path)
{
    // When there is no "/", lastIndexOf gives -1, so the whole path is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString imageField(const QString &fileName, int n)
{
    return fileName.split(QLatin1Char('.')).value(n - 1);
}

double numberOf(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

namespace {

int imageVersion(const QString &fileName)
{
    bool ok = false;
    // A missing or non-numeric field 4 reads as 0.
    const int value = imageField(fileName, 4).toInt(&ok, 10);
    return ok ? value : 0;
}

bool isHardwareGenerationModel(const QString &productName)
{
    for (const char *code : {"2381", "2382", "2383"}) {
        if (productName.contains(QLatin1String(code)))
            return true;
    }
    return false;
}

}

const char *refusal(const QString &path, const Device &device)
{
    // Before the first status record nothing is known of the device: every image passes.
    if (device.hwver.isEmpty())
        return nullptr;
    const QString name = imageFileName(path);
    const int version = imageVersion(name);
    if (isHardwareGenerationModel(device.productName)) {
        const double hardware = numberOf(device.hwver);
        // Version 300 on hardware 2.5 is refused, as is 299 on 3.0.
        if (version > 299 && hardware < 3.0)
            return QT_TRANSLATE_NOOP("zelkTool", "This firmware can only be burned to the hardware V3.0 version.");
        if (version <= 299 && hardware >= 3.0)
            return QT_TRANSLATE_NOOP("zelkTool", "This firmware can only be burned to hardware versions below V3.0.");
    } else if (device.du4Series) {
        if (version > 401 && numberOf(device.swver) < 3.0)
            return QT_TRANSLATE_NOOP("zelkTool", "This firmware can only be burned to software version above v3.0");
    }
    // Checked after the model rules, so a model refusal comes first.
    if (device.oemVersion == QLatin1String("0001") && imageField(name, 2) != QLatin1String("0001"))
        return QT_TRANSLATE_NOOP("zelkTool", "The device only supports Linkwan version upgrade.");
    return nullptr;
}

}
