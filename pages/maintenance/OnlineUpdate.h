#ifndef ONLINEUPDATE_H
#define ONLINEUPDATE_H

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// The online update check without a widget or a network: the query address, the service's
// reply, the version comparison, the local name of a downloaded image and its MD5 check.
// Texts are returned untranslated (source texts of the zelkTool context).
namespace OnlineUpdate {

// The firmware query of one device at host ("name" or "name:port"). Every value is
// percent-encoded, so none can change the path or the query.
QUrl queryUrl(const QString &host, const QString &serialNumber, const QString &firmware, const QString &hardware,
              const QString &deviceType);

// The five keys of a parsed reply (url, size, md5, version, filename); a key that is absent
// or of another JSON type takes its empty value. False when the body is no JSON document.
bool parseReply(const QByteArray &body, QVariantMap *info);

enum class Version { Incomparable, NotNewer, Newer };
// The service's version (every lower-case "v" removed) against the device's shown version,
// on their first two "."-separated parts read as decimal integers (anything else reads 0).
// Incomparable when either has fewer than two parts.
Version compareVersions(const QString &server, const QString &device);

enum class ErrorReply { UpToDate, DownloadFailed, NetworkError };
// What a reply that reports an error means, by the marker texts in its body.
ErrorReply classifyErrorBody(const QByteArray &body);

// The name under which the image at url is kept in the application directory: the last
// segment of the url's path, decoded. Empty when that cannot name a file of that directory
// (empty, "." or "..", a "/" or "\" after decoding, control characters).
QString localImageName(const QString &url);

// Whether a downloaded image may be kept as name in directory: never as the settings file
// (config.ini, in any letter case), and where an entry of that name exists only when it is
// an image file (".bin") itself, an earlier download of that name.
bool mayStoreImageAs(const QString &directory, const QString &name);

// Moves the verified download at partPath to name in directory, replacing only an earlier
// image of that name. False when the name is not free for an image or the move fails; the
// download is then removed and whatever stood under that name is unchanged.
bool storeImage(const QString &partPath, const QString &directory, const QString &name);

struct Md5Result
{
    bool match = false;
    QString digest;   // 32 lower-case hexadecimal characters
};
// The MD5 of the file at path, read piece by piece, against expected (either letter case).
// A file that cannot be read has the digest of empty content and matches nothing.
Md5Result checkMd5(const QString &path, const QString &expected);

// The online update row: the button's meaning is this state, not its text.
enum class RowState { ReadyToQuery, Querying, Downloading, ImageReady };
const char *buttonText(RowState state);

// What the row's tip says.
enum class Tip { Empty, UpToDate, NewVersion };

}

#endif // ONLINEUPDATE_H
