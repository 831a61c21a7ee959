#ifndef CONFIGFILESECTIONS_H
#define CONFIGFILESECTIONS_H

#include <QString>
#include <QVariantMap>

// Configuration file sections written out by hand with every key the export writes and the
// kind it gives each value, for tests that make files of their own.
namespace ConfigFileSections {

// The LoRaWAN Basic map as exported: the five keys masked.
QVariantMap loraBasic(const QString &deviceName);
// The Channel map of the eight-channel save (EU868) or of the fixed-plan save (US915).
QVariantMap eightChannels();
QVariantMap fixedChannels();
// "lorawan_apply" holding the Basic map and, when withChannel, the eight-channel map.
QVariantMap lorawanApply(const QString &deviceName, bool withChannel);

// "23Z9_basic", "23Z9_ai", "23Z9_gpio" and "23Z9_serial" with one channel row.
QVariantMap z9Sections();

// "deviceSetting" with every key the save writes for any sensor model: the threshold,
// abnormal-value, alarm and second calibration keys included.
QVariantMap deviceSetting(const QString &productPn);

}

#endif // CONFIGFILESECTIONS_H
