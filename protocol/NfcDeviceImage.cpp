/*
 * Picks the NFC image layout from a product name: a name holding any listed model tag gets N =
 * 1280 and L = 1024, every other name gets 1024 and 768.
 */
#include "NfcDeviceImage.h"

bool nfcImageIsLong(const QString &productName)
{
    static const char *const tags[] = {"Z9", "RI731", "ZA732", "VO741", "VU742"};
    for (const char *tag : tags) {
        // A substring match, so a tag anywhere in the name counts.
        if (productName.contains(QLatin1String(tag)))
            return true;
    }
    return false;
}

int nfcImageSizeFor(const QString &productName)
{
    return nfcImageIsLong(productName) ? NFC_IMAGE_SIZE_LONG : NFC_IMAGE_SIZE_SHORT;
}

int nfcLoraOffsetFor(const QString &productName)
{
    return nfcImageIsLong(productName) ? NFC_LORA_OFFSET_LONG : NFC_LORA_OFFSET_SHORT;
}
