#ifndef CONFIGIMPORTCHECK_H
#define CONFIGIMPORTCHECK_H

#include "configfiles/ConfigImportRules.h"

#include <QString>
#include <QVariantMap>

// Whether a configuration file holds everything the family's export writes, with the kinds
// the export gives the values. A section or key that is missing, or of another kind, would
// reach the device as a zero: such a file is refused before anything is sent.
namespace ConfigImportCheck {

// Larger than any file the export writes; a larger file is not read at all.
constexpr qint64 maxFileBytes = 1024 * 1024;

// The first shortfall of the file's object for the importer, as "section/key: what" for the
// log; empty when the file is complete. The Z9 sections and "lorawan_apply" are the same for
// every device of the family; the keys of "deviceSetting" depend on the sensor model, so the
// map the device-setting save builds for the connected device is the one it must hold.
QString shortfall(ConfigImportRules::Importer importer, const QVariantMap &object,
                  const QVariantMap &deviceSettingExport);

}

#endif // CONFIGIMPORTCHECK_H
