/*
 * Holds the widget-free steps of a configuration import. importerFor maps the product's family to
 * an importer, and readFile loads the file and hands its bytes to the format reader for its
 * ending. deviceNameMatches and partNumberMatches compare the file with the device, and requestsOf
 * turns the file's sections into write requests. requestsOf runs withMaskedKeysKept on the LoRaWAN
 * section itself. addNfcPassword must run on the finished list, because it chooses writeToFlash by
 * position in that list.
 */
#include "ConfigImportRules.h"

#include "AccessType.h"
#include "ConfigFileFormat.h"
#include "ConfigImportCheck.h"

#include <QFile>

namespace ConfigImportRules {

// Written as is, byte for byte, in place of every all-star loraBasic value, so its text must stay
// exactly what the LoRaWAN write compares against.
const char maskedSentinel[] = "WDM TKNKZAT JLZCNVTPKJTEAXQ";

namespace {

// Only a non-empty string of nothing but '*' counts: "****" is masked, while "**a*", "", a number
// or a map are not.
bool madeOfStars(const QVariant &value)
{
    if (value.userType() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    return !text.isEmpty() && text.count(QLatin1Char('*')) == text.size();
}

// A section missing from the file yields an empty map rather than a failure, so the request is
// still built.
Request sectionRequest(int type, const QVariantMap &object, const char *section)
{
    return {type, object.value(QLatin1String(section)).toMap()};
}

}

Importer importerFor(const QString &productName)
{
    // The Sensor family is served by the JhZv importer, and an unknown family gives None.
    switch (ConfigFileFormat::familyOf(productName)) {
    case ConfigFileFormat::Family::Z9:
        return Importer::Z9;
    case ConfigFileFormat::Family::Y6:
        return Importer::Y6;
    case ConfigFileFormat::Family::Sensor:
        return Importer::JhZv;
    case ConfigFileFormat::Family::None:
        break;
    }
    return Importer::None;
}

FileResult readFile(const QString &fieldText, QVariantMap *object)
{
    QFile file(fieldText.trimmed());
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::OpenFailed;
    const ConfigFileFormat::Encoding encoding = ConfigFileFormat::encodingForPath(fieldText);
    if (encoding == ConfigFileFormat::Encoding::Unsupported)
        return FileResult::Unreadable;
    // Not even read past what an export can be: a file need not tell its size beforehand.
    const QByteArray bytes = file.read(ConfigImportCheck::maxFileBytes + 1);
    if (bytes.size() > ConfigImportCheck::maxFileBytes)
        return FileResult::Unreadable;
    if (!ConfigFileFormat::readConfigObject(bytes, encoding, object))
        return FileResult::Unreadable;
    return FileResult::Read;
}

bool deviceNameMatches(const QVariantMap &object, const QString &productName)
{
    return object.value(QStringLiteral("deviceName")).toString().contains(productName);
}

bool partNumberMatches(const QString &filePn, const QString &devicePn)
{
    // With KeepEmptyParts and removeLast, "AB-12-X" and "AB-12-Y" both become ["AB","12"] and
    // match. Two part numbers without any '-' both leave empty lists and match too.
    QStringList file = filePn.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    QStringList own = devicePn.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    file.removeLast();
    own.removeLast();
    return file == own;
}

QVariantMap withMaskedKeysKept(QVariantMap apply)
{
    const QString basicKey = QStringLiteral("loraBasic");
    if (!apply.contains(basicKey))
        return apply;
    QVariantMap basic = apply.value(basicKey).toMap();
    for (auto it = basic.begin(); it != basic.end(); ++it) {
        if (madeOfStars(it.value()))
            it.value() = QString::fromLatin1(maskedSentinel);
    }
    apply.insert(basicKey, basic);
    return apply;
}

QList<Request> requestsOf(Importer importer, const QVariantMap &object)
{
    QList<Request> requests;
    switch (importer) {
    case Importer::Z9:
        // Z9 gives five requests in all, these four sections in this order and then the LoRaWAN
        // write. Y6 and JhZv give two.
        for (const char *section : {"23Z9_basic", "23Z9_ai", "23Z9_gpio", "23Z9_serial"})
            requests.append(sectionRequest(ACCESS_WRITE_Z9, object, section));
        break;
    case Importer::Y6:
    case Importer::JhZv:
        requests.append(sectionRequest(ACCESS_WRITE_DEVICE_SETTING, object, "deviceSetting"));
        break;
    case Importer::None:
        // None returns before the LoRaWAN write is appended, so its list stays empty.
        return requests;
    }
    requests.append({ACCESS_WRITE_LORAWAN,
                     withMaskedKeysKept(object.value(QStringLiteral("lorawan_apply")).toMap())});
    return requests;
}

void addNfcPassword(QList<Request> &requests, const QString &password)
{
    // Z9 section requests are skipped. writeToFlash is true only at the final index, which
    // requestsOf fills with the LoRaWAN write.
    for (int i = 0; i < requests.size(); ++i) {
        Request &request = requests[i];
        if (request.type != ACCESS_WRITE_DEVICE_SETTING && request.type != ACCESS_WRITE_LORAWAN)
            continue;
        request.map.insert(QStringLiteral("password"), password);
        request.map.insert(QStringLiteral("writeToFlash"), i == requests.size() - 1);
    }
}

}
