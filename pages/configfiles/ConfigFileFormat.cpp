/*
 * Builds the configuration file on export and reads it back on import. On export,
 * storeLorawanApply folds the stored LoRaWAN sections into one "lorawan_apply" map. buildDocument
 * then keeps the sections of the family that familyOf derives from the product name and blanks
 * their password keys. writeFile picks the encoding by path suffix and replaces the file through
 * QSaveFile. On import, readConfigObject parses the bytes and passes the first array element
 * through readValue, so whole numbers return as the integers the saves stored. checkWritable
 * applies writeFile's rules without changing the target.
 */
#include "ConfigFileFormat.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>
#include <QVariantList>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace ConfigFileFormat {

namespace {

// A plain case-sensitive substring test where the first matching tag wins. For example, "XRI731-A"
// matches "RI731".
bool containsAny(const QString &name, std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        if (name.contains(QLatin1String(tag)))
            return true;
    }
    return false;
}

// The map is taken by value, so the caller's export map keeps its passwords. The three keys are
// set even when the section lacked them.
QVariantMap withEmptyPasswords(QVariantMap section)
{
    for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
        section.insert(QLatin1String(key), QString());
    return section;
}

// Beyond 2^53 a double no longer holds every whole number exactly.
constexpr double exactWholeLimit = 9007199254740992.0;

// The saves put ints in their maps; a whole number read back is one again where it fits.
QVariant narrowed(qint64 whole)
{
    // For example, 3000000000 is above the int maximum 2147483647 and stays a qint64.
    if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
        return static_cast<int>(whole);
    return whole;
}

}

Family familyOf(const QString &productName)
{
    // The test order decides ties: a name containing both "Z9" and "JH" is Z9.
    if (containsAny(productName, {"Z9", "RI731", "ZA732"}))
        return Family::Z9;
    if (containsAny(productName, {"Y6", "VO741", "VU742"}))
        return Family::Y6;
    if (containsAny(productName, {"JH", "ZV"}))
        return Family::Sensor;
    return Family::None;
}

QStringList sectionsOf(Family family)
{
    switch (family) {
    case Family::Z9:
        return {QStringLiteral("23Z9_basic"), QStringLiteral("23Z9_ai"), QStringLiteral("23Z9_gpio"),
                QStringLiteral("23Z9_serial"), QStringLiteral("lorawan_apply")};
    case Family::Y6:
    case Family::Sensor:
        return {QStringLiteral("lorawan_apply"), QStringLiteral("deviceSetting")};
    case Family::None:
        break;
    }
    return {};
}

QString defaultFileName(const QString &productName, const QString &pn, const QDate &date)
{
    QString name = productName;
    // For example, product "RI731" with pn "868" gives "RI731-868_" followed by the date, and pn
    // "-868" gives the same. The slashes are removed after joining, so they vanish from every
    // part.
    if (!pn.startsWith(QLatin1Char('-')))
        name += QLatin1Char('-');
    name += pn + QLatin1Char('_') + date.toString(QStringLiteral("yyyy-MM-dd"));
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1Char('\\'));
    return name;
}

void storeLorawanApply(QVariantMap &exportMap, bool withChannel, const QString &deviceName,
                       const QString &frequenceName, int frequenceIndex)
{
    QVariantMap apply;
    apply.insert(QStringLiteral("basicModify"), true);
    // If the map has no "lorawan_basic", toMap yields an empty map, and loraBasic is stored empty.
    apply.insert(QStringLiteral("loraBasic"), exportMap.value(QStringLiteral("lorawan_basic")).toMap());
    apply.insert(QStringLiteral("channelModify"), withChannel);
    // Without the channel save the stored Channel section is a stale one: never carried.
    apply.insert(QStringLiteral("loraChannel"),
                 withChannel ? exportMap.value(QStringLiteral("lorawan_channel")).toMap() : QVariantMap());
    apply.insert(QStringLiteral("advancedModify"), false);
    apply.insert(QStringLiteral("loraAdvanced"), QVariantMap());
    apply.insert(QStringLiteral("deviceName"), deviceName);
    apply.insert(QStringLiteral("frequenceName"), frequenceName);
    apply.insert(QStringLiteral("frequenceIndex"), frequenceIndex);
    apply.insert(QStringLiteral("isBackup"), QStringLiteral("toRecoveryBackup"));
    exportMap.insert(QStringLiteral("lorawan_apply"), apply);
    // The raw sections are gone after this, so a second call would find no "lorawan_basic" and
    // store an empty loraBasic.
    for (const char *section : {"lorawan_basic", "lorawan_channel", "lorawan_advance"})
        exportMap.remove(QLatin1String(section));
}

QJsonDocument buildDocument(const QVariantMap &exportMap, const QString &productName, const QString &pn)
{
    QVariantMap object;
    // A missing section is skipped, not stored as null. For family None no section is taken, and
    // the document still gets deviceName and pn. The object's keys end up sorted by name, whatever
    // order sectionsOf gives.
    for (const QString &section : sectionsOf(familyOf(productName))) {
        if (!exportMap.contains(section))
            continue;
        QVariant value = exportMap.value(section);
        if (section == QLatin1String("23Z9_basic") || section == QLatin1String("deviceSetting"))
            value = withEmptyPasswords(value.toMap());
        object.insert(section, value);
    }
    object.insert(QStringLiteral("deviceName"), productName);
    object.insert(QStringLiteral("pn"), pn);
    // The object is wrapped in a one-element array because readConfigObject accepts only an array
    // whose first element is an object.
    return QJsonDocument(QJsonArray::fromVariantList(QVariantList{object}));
}

Encoding encodingForPath(const QString &path)
{
    // The test uses the bare suffix without a dot, so "a.json" and "ajson" both give JsonText,
    // while "a.JSON" gives Unsupported.
    if (path.endsWith(QLatin1String("json")))
        return Encoding::JsonText;
    if (path.endsWith(QLatin1String("dat")))
        return Encoding::Binary;
    return Encoding::Unsupported;
}

QByteArray encode(const QJsonDocument &doc, Encoding encoding)
{
    switch (encoding) {
    case Encoding::JsonText:
        // toJson with no argument produces the indented form.
        return doc.toJson();
    case Encoding::Binary:
        // The binary form is deprecated in Qt 5.15, but stored files use it.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        return doc.toBinaryData();
        QT_WARNING_POP
    case Encoding::Unsupported:
        break;
    }
    return QByteArray();
}

WriteResult writeFile(const QString &path, const QJsonDocument &doc)
{
    const Encoding encoding = encodingForPath(path);
    if (encoding == Encoding::Unsupported)
        return WriteResult::UnsupportedSuffix;
    // Unsupported has already returned, so bytes is the real encoding here.
    const QByteArray bytes = encode(doc, encoding);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and renames it over the target only on commit. A failed
    // open, a short write or a failed commit leaves the earlier file as it was, and the temporary
    // is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return WriteResult::CannotWrite;
    return WriteResult::Written;
}

WriteResult checkWritable(const QString &path)
{
    if (encodingForPath(path) == Encoding::Unsupported)
        return WriteResult::UnsupportedSuffix;
    // An opened save file is a temporary beside the target; cancelled, it is removed.
    QSaveFile file(path);
    // This fails, for example, when the directory does not allow creating the temporary file.
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::CannotWrite;
    file.cancelWriting();
    return WriteResult::Written;
}

bool readConfigObject(const QByteArray &bytes, Encoding encoding, QVariantMap *object)
{
    QJsonDocument doc;
    // The output map is written only on success, so every false return leaves it untouched.
    if (encoding == Encoding::JsonText) {
        QJsonParseError error;
        doc = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
            return false;
    } else if (encoding == Encoding::Binary) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        doc = QJsonDocument::fromBinaryData(bytes);
        QT_WARNING_POP
    } else {
        return false;
    }
    if (!doc.isArray())
        return false;
    const QJsonArray array = doc.array();
    // Only the first element is used, and any further elements are ignored.
    if (array.isEmpty() || !array.first().isObject())
        return false;
    *object = readValue(array.first().toObject().toVariantMap()).toMap();
    return true;
}

// Worked cases: 4.0 becomes int 4; 4.5 stays a double; 1e16 is above 2^53 and stays a double; NaN
// and infinity stay unchanged; LongLong 7 becomes int 7.
QVariant readValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        // Nested maps and lists are rebuilt element by element, so numbers at any depth are
        // narrowed.
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = readValue(it.value());
        return map;
    }
    case QMetaType::QVariantList: {
        QVariantList list = value.toList();
        for (QVariant &element : list)
            element = readValue(element);
        return list;
    }
    case QMetaType::LongLong:
        return narrowed(value.toLongLong());
    case QMetaType::Double: {
        const double d = value.toDouble();
        // trunc(d) == d tests for a whole value. The 2^53 bound keeps the cast inside the qint64
        // range and keeps only values the double held exactly.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= exactWholeLimit)
            return narrowed(static_cast<qint64>(d));
        return value;
    }
    default:
        return value;
    }
}

}
