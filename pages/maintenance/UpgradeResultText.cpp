/*
 * Chooses, from the product name, which of two untranslated messages follows an accepted upgrade
 * image; only the longer one mentions the ACT and System lights.
 */
#include "UpgradeResultText.h"

#include <QtGlobal>

namespace UpgradeResultText {

bool takesShortAcceptedText(const QString &productName)
{
    // ZV and JH must open the name, while the tags may sit anywhere: "ABRI731C" takes the short
    // text, "XZV1" does not.
    if (productName.startsWith(QLatin1String("ZV")) || productName.startsWith(QLatin1String("JH")))
        return true;
    for (const char *tag : {"Y6", "Z9", "RI731", "ZA732", "VO741", "VU742"}) {
        if (productName.contains(QLatin1String(tag)))
            return true;
    }
    return false;
}

const char *acceptedText(const QString &productName)
{
    if (takesShortAcceptedText(productName))
        return QT_TRANSLATE_NOOP("zelkTool", "Validation successful! The file starts to programm into the device.");
    return QT_TRANSLATE_NOOP("zelkTool",
                             "Validation successful! The file starts to programm into the device.When the ACT "
                             "and System lights flicker out, the device upgrade is complete.  ");
}

}
