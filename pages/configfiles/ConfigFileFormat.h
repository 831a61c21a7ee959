#ifndef CONFIGFILEFORMAT_H
#define CONFIGFILEFORMAT_H

#include <QByteArray>
#include <QDate>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The configuration file: one JSON array holding one object with deviceName, pn and the
// sections of the device's family, as indented JSON text (".json") or Qt binary JSON
// (".dat"). Stored files rely on this layout; the export builds it, the import reads it.
namespace ConfigFileFormat {

enum class Family { None, Z9, Y6, Sensor };

enum class Encoding { Unsupported, JsonText, Binary };

enum class WriteResult { Written, UnsupportedSuffix, CannotWrite };

// Case-sensitive product-name tests, the first match deciding: Z9 ("Z9", "RI731", "ZA732"),
// Y6 ("Y6", "VO741", "VU742"), sensor ("JH", "ZV"); anything else has no sections.
Family familyOf(const QString &productName);

// The sections a file of the family carries, in the order the export builds them.
QStringList sectionsOf(Family family);

// "<product>-<pn>_<yyyy-MM-dd>" with every "/" and "\" removed; a part number that begins
// with "-" follows the product name directly.
QString defaultFileName(const QString &productName, const QString &pn, const QDate &date);

// The LoRaWAN write of the file, built from the Basic, Channel and Advanced sections the
// saves stored: Advanced is never carried. The three sections are removed from the map and
// "lorawan_apply" is stored in their place.
void storeLorawanApply(QVariantMap &exportMap, bool withChannel, const QString &deviceName,
                       const QString &frequenceName, int frequenceIndex);

// The document of one export: the family's sections present in the map (no others),
// deviceName and pn, and the password keys of "23Z9_basic" and "deviceSetting" empty.
QJsonDocument buildDocument(const QVariantMap &exportMap, const QString &productName, const QString &pn);

// Chosen by the end of the whole path, case-sensitive, without the dot: "json" then "dat".
Encoding encodingForPath(const QString &path);

// The bytes of the document in the encoding; empty for Unsupported.
QByteArray encode(const QJsonDocument &doc, Encoding encoding);

// Replaces the file in one step (an earlier file stays untouched when anything fails).
WriteResult writeFile(const QString &path, const QJsonDocument &doc);

// What writeFile would meet at path, found without touching the file or leaving anything
// behind: Written when the suffix is known and the file can be replaced.
WriteResult checkWritable(const QString &path);

// The configuration object of a file's bytes: false (and map untouched) when the bytes are
// not of the encoding, or the top level is not an array whose first element is an object.
// Only the first element is used. Numbers come back as readValue gives them.
bool readConfigObject(const QByteArray &bytes, Encoding encoding, QVariantMap *object);

// A number the reader hands back as floating point or as a 64-bit integer, that holds a
// whole value, comes back as that integer (4.0 -> 4), an int where it fits, through nested
// maps and lists; everything else is unchanged.
QVariant readValue(const QVariant &value);

}

#endif // CONFIGFILEFORMAT_H
