#ifndef UPGRADERESULTTEXT_H
#define UPGRADERESULTTEXT_H

#include <QString>

// Texts of the upgrade and reset results that depend on the device, decided without a widget.
// Returned untranslated (source texts of the zelkTool context).
namespace UpgradeResultText {

// The sensors and the small controllers restart on their own: they get the short text; every
// other name (the Modbus-family controllers, an empty name) the one that names the lights.
bool takesShortAcceptedText(const QString &productName);

// The message after the device accepted the image.
const char *acceptedText(const QString &productName);

}

#endif // UPGRADERESULTTEXT_H
