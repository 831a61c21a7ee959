#ifndef CONFIGIMPORTRULES_H
#define CONFIGIMPORTRULES_H

#include <QList>
#include <QString>
#include <QVariantMap>

// What the import of a configuration file checks and sends: the file read from the path
// field, the tests that the file suits the connected device, and the write requests that
// replay its sections, in the order the device must take them.
namespace ConfigImportRules {

// The value the LoRaWAN write takes as "keep the device's own": a masked key of a file is
// never written as a setting.
extern const char maskedSentinel[];

enum class Importer { None, Z9, Y6, JhZv };

enum class FileResult { Read, OpenFailed, Unreadable };

struct Request
{
    int type;
    QVariantMap map;
};

// By the product name, the same tests the file's family is chosen by.
Importer importerFor(const QString &productName);

// Opens the trimmed path; the untrimmed text chooses the reader ("json" text, "dat" binary).
// OpenFailed before anything else; Unreadable for another ending, a file larger than any
// export, bytes not of the encoding, or a top level that is not an array whose first
// element is an object.
FileResult readFile(const QString &fieldText, QVariantMap *object);

// The file's deviceName holds the connected device's product name.
bool deviceNameMatches(const QVariantMap &object, const QString &productName);

// Equal pieces before the last "-" of each part number.
bool partNumberMatches(const QString &filePn, const QString &devicePn);

// "lorawan_apply" with every loraBasic value made of "*" only replaced by the sentinel.
QVariantMap withMaskedKeysKept(QVariantMap apply);

// The importer's requests in order, the settings sections first and the LoRaWAN write last.
// Nothing but the masked keys is changed.
QList<Request> requestsOf(Importer importer, const QVariantMap &object);

// Over NFC the worker edits its image of the tag and writes it once, at the request that
// asks for it: the settings and LoRaWAN requests carry the password, only the last one
// writeToFlash true.
void addNfcPassword(QList<Request> &requests, const QString &password);

}

#endif // CONFIGIMPORTRULES_H
