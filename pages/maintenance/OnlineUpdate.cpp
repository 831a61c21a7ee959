/*
 * Stateless helpers behind the maintenance page's online update. The caller builds the query
 * address with queryUrl, reads a failed reply with classifyErrorBody or a good one with
 * parseReply, and weighs the returned version with compareVersions. Before downloading, it derives
 * a file name with localImageName and vets it with mayStoreImageAs. After downloading, checkMd5
 * verifies the file and storeImage moves it into place. buttonText maps the row state to its
 * button's source text.
 */
#include "OnlineUpdate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrlQuery>

namespace OnlineUpdate {

namespace {

QString encoded(const QString &value)
{
    // Everything but letters, digits, "-", ".", "_" and "~" is escaped, e.g. "A/1 2" becomes
    // "A%2F1%202".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

int partOf(const QStringList &parts, int i)
{
    bool ok = false;
    const int value = parts.at(i).toInt(&ok, 10);
    return ok ? value : 0;
}

}

QUrl queryUrl(const QString &host, const QString &serialNumber, const QString &firmware, const QString &hardware,
              const QString &deviceType)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(host);
    // StrictMode reads the %XX sequences as escapes, so a "/" in the serial number stays %2F and
    // adds no path segment.
    url.setPath(QStringLiteral("/v1/things/") + encoded(serialNumber) + QStringLiteral("/firmware"),
                QUrl::StrictMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("firmware"), encoded(firmware));
    query.addQueryItem(QStringLiteral("hardware"), encoded(hardware));
    query.addQueryItem(QStringLiteral("deviceType"), encoded(deviceType));
    url.setQuery(query);
    return url;
}

bool parseReply(const QByteArray &body, QVariantMap *info)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    // A valid document whose top level is an array yields an empty object here, so every key takes
    // its empty value and the function still returns true.
    const QJsonObject object = document.object();
    auto text = [&object](const char *key) {
        const QJsonValue value = object.value(QLatin1String(key));
        return value.isString() ? value.toString() : QString();
    };
    info->insert(QStringLiteral("url"), text("url"));
    // A missing size stores 0, and the completeness test in onHttpFinished (written < size) then
    // accepts a download of any length.
    info->insert(QStringLiteral("size"), object.value(QLatin1String("size")).toInt(0));
    info->insert(QStringLiteral("md5"), text("md5"));
    info->insert(QStringLiteral("version"), text("version"));
    info->insert(QStringLiteral("filename"), text("filename"));
    return true;
}

// Example: server "v1.10.3" against device "1.9" gives [1,10,3] and [1,9]; 1 equals 1 and 10 > 9,
// so the result is Newer. Parts compare as numbers and the third part is ignored. Only the server
// loses its "v", so a device "V1.2" reads major 0.
Version compareVersions(const QString &server, const QString &device)
{
    QString serverText = server;
    serverText.remove(QLatin1Char('v'));
    const QStringList serverParts = serverText.split(QLatin1Char('.'));
    const QStringList deviceParts = device.split(QLatin1Char('.'));
    if (serverParts.size() < 2 || deviceParts.size() < 2)
        return Version::Incomparable;
    const int s0 = partOf(serverParts, 0), s1 = partOf(serverParts, 1);
    const int d0 = partOf(deviceParts, 0), d1 = partOf(deviceParts, 1);
    return (s0 > d0 || (s0 == d0 && s1 > d1)) ? Version::Newer : Version::NotNewer;
}

ErrorReply classifyErrorBody(const QByteArray &body)
{
    // This marker is checked first, so a body carrying both markers counts as up to date; an empty
    // or unknown body is a network error.
    if (body.contains("VERSION_ILLEGAL"))
        return ErrorReply::UpToDate;
    if (body.contains("Error downloading"))
        return ErrorReply::DownloadFailed;
    return ErrorReply::NetworkError;
}

QString localImageName(const QString &url)
{
    const QString path = QUrl(url, QUrl::TolerantMode).path(QUrl::FullyEncoded);
    const QString name = QUrl::fromPercentEncoding(path.section(QLatin1Char('/'), -1).toLatin1());
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || c.unicode() == 0x7f)
            return QString();
    }
    return name;
}

bool mayStoreImageAs(const QString &directory, const QString &name)
{
    if (name.compare(QLatin1String("config.ini"), Qt::CaseInsensitive) == 0)
        return false;
    const QFileInfo target(QDir(directory).filePath(name));
    if (!target.exists() && !target.isSymLink())
        return true;
    // So "fw.bin" may replace an earlier regular file of that name, while an existing "app.exe", a
    // directory named "x.bin" or a dangling symlink is refused.
    return target.isFile() && name.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive);
}

bool storeImage(const QString &partPath, const QString &directory, const QString &name)
{
    const QString target = QDir(directory).filePath(name);
    if (!mayStoreImageAs(directory, name)) {
        QFile::remove(partPath);
        return false;
    }
    // An earlier image steps aside first and comes back if the new one cannot take its place.
    QString earlier;
    const QFileInfo standing(target);
    if (standing.exists() || standing.isSymLink()) {
        earlier = partPath + QStringLiteral(".earlier");
        // QFile::rename does not overwrite an existing target, so the earlier image is moved aside
        // before the new one takes its name.
        if (!QFile::rename(target, earlier)) {
            QFile::remove(partPath);
            return false;
        }
    }
    if (!QFile::rename(partPath, target)) {
        if (!earlier.isEmpty())
            QFile::rename(earlier, target);
        QFile::remove(partPath);
        return false;
    }
    if (!earlier.isEmpty())
        QFile::remove(earlier);
    return true;
}

Md5Result checkMd5(const QString &path, const QString &expected)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QFile file(path);
    bool read = false;
    if (file.open(QIODevice::ReadOnly))
        read = hash.addData(&file);
    Md5Result result;
    result.digest = read ? QString::fromLatin1(hash.result().toHex())
                         : QString::fromLatin1(QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5).toHex());
    // An empty expected never matches, since a digest is always 32 characters; an unreadable file
    // never matches, even against the empty-content digest.
    result.match = read && result.digest == expected.toLower();
    return result;
}

const char *buttonText(RowState state)
{
    // Only ImageReady reads "Upgrade Now"; Querying and Downloading also read "Up to date", and
    // showUpdateRow disables the button in those states.
    return state == RowState::ImageReady ? QT_TRANSLATE_NOOP("zelkTool", "Upgrade Now")
                                         : QT_TRANSLATE_NOOP("zelkTool", "Up to date");
}

}
