/*
 * Runs the test update service. start() first uses the openssl command in a temporary folder to
 * make two self-signed CAs and a server certificate signed by one of them. It then runs
 * update_server.py, giving it the certificate, the key, the routes file and the request log from
 * that folder. The script prints two port numbers on its standard output, HTTPS first and plain
 * second, and host(), url() and plainUrl() build their addresses from these. Tests reach the
 * script only through files: setRoutes() and writeFile() write into the folder, and requests()
 * reads the log back one JSON object per line.
 */
#include "LocalUpdateServer.h"
#include "RefereeTimeout.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

namespace {

// An openssl req configuration whose common name is left as %1 and filled in for each CA; the v3
// section marks the certificate as a CA that may sign others.
const char caConfig[] = "[req]\ndistinguished_name = dn\nprompt = no\nx509_extensions = v3\n"
                        "[dn]\nCN = %1\n"
                        "[v3]\nbasicConstraints = critical,CA:TRUE\nkeyUsage = critical,keyCertSign,cRLSign\n"
                        "subjectKeyIdentifier = hash\n";
const char serverExtensions[] = "basicConstraints = CA:FALSE\nsubjectAltName = IP:127.0.0.1\n"
                                "extendedKeyUsage = serverAuth\n";

// True only when the file opens and every byte is written; a write-only QFile is truncated, so
// each call replaces the whole content.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}

LocalUpdateServer::LocalUpdateServer() = default;

LocalUpdateServer::~LocalUpdateServer()
{
    // The server runs until it is killed; waiting lets the process end before the member folder
    // holding its files is destroyed after this body.
    if (server.state() != QProcess::NotRunning) {
        server.kill();
        server.waitForFinished(5000);
    }
}

// Runs one openssl command in the folder, so the relative file names in arguments are placed
// there; a failed start, a timeout or a non-zero exit logs openssl's error output and returns
// false.
bool LocalUpdateServer::run(const QStringList &arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(dir.path());
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(refereeTimeoutMs) || openssl.exitCode() != 0) {
        qWarning() << "openssl" << arguments << openssl.readAllStandardError();
        return false;
    }
    return true;
}

bool LocalUpdateServer::makeCertificates(Signer signer)
{
    const QString ec = QStringLiteral("ec");
    // Each key is a new P-256 elliptic-curve key written without a passphrase.
    const QStringList key{QStringLiteral("-newkey"), ec, QStringLiteral("-pkeyopt"),
                          QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The test CA, and for a rogue server a second CA that signs its certificate instead.
    for (const QString &name : {QStringLiteral("ca"), QStringLiteral("other")}) {
        // Both CAs are made whichever one signs, and only their common names differ; each gets
        // name.key and name.pem, valid for two days.
        const QByteArray config = QByteArray(caConfig).replace("%1", name == QLatin1String("ca") ? "Rendivo Test CA"
                                                                                                 : "Unknown CA");
        if (!writeText(dir.filePath(name + ".cnf"), config))
            return false;
        if (!run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + key
                 + QStringList{QStringLiteral("-keyout"), name + ".key", QStringLiteral("-out"), name + ".pem",
                               QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-config"), name + ".cnf"}))
            return false;
    }
    if (!writeText(dir.filePath(QStringLiteral("server.ext")), serverExtensions))
        return false;
    const QString signerName = signer == Signer::TestCa ? QStringLiteral("ca") : QStringLiteral("other");
    return run(QStringList{QStringLiteral("req")} + key
               + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                             QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")})
           && run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                   QStringLiteral("-CA"), signerName + ".pem", QStringLiteral("-CAkey"), signerName + ".key",
                   QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});
}

bool LocalUpdateServer::start(Signer signer)
{
    if (!dir.isValid() || !makeCertificates(signer))
        return false;
    // The routes file and an empty request log exist before the script is given their paths.
    setRoutes(QJsonObject());
    clearRequests();
    // The script's error output goes to the test's own stderr, while standard output stays
    // readable here for the port numbers.
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("python3"),
                 {QStringLiteral(RENDIVO_TEST_DATA "/../support/update_server.py"), dir.filePath(QStringLiteral("server.pem")),
                  dir.filePath(QStringLiteral("server.key")), dir.filePath(QStringLiteral("routes.json")),
                  dir.filePath(QStringLiteral("requests.log"))});
    if (!server.waitForStarted(10000))
        return false;
    // Waits up to ten seconds for each chunk until a whole line is there; returns 0 when none
    // comes, and toInt also gives 0 for a line that is not a number.
    auto nextPort = [this] {
        while (!server.canReadLine()) {
            if (!server.waitForReadyRead(10000))
                return 0;
        }
        return server.readLine().trimmed().toInt();
    };
    port = nextPort();
    // The plain port is read only after a valid HTTPS port, and start succeeds only when both are
    // above zero.
    plainPort = port > 0 ? nextPort() : 0;
    return port > 0 && plainPort > 0;
}

QString LocalUpdateServer::caFile() const
{
    return dir.filePath(QStringLiteral("ca.pem"));
}

QString LocalUpdateServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

QString LocalUpdateServer::url(const QString &path) const
{
    return QStringLiteral("https://") + host() + path;
}

QString LocalUpdateServer::plainUrl(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(plainPort) + path;
}

void LocalUpdateServer::setRoutes(const QJsonObject &routes)
{
    // Rewrites the whole routes file on each call, as indented JSON.
    writeText(dir.filePath(QStringLiteral("routes.json")), QJsonDocument(routes).toJson());
}

QString LocalUpdateServer::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    // The full path to put in a route, or an empty string when the write failed.
    return writeText(path, content) ? path : QString();
}

QList<LocalUpdateServer::Request> LocalUpdateServer::requests() const
{
    QFile file(dir.filePath(QStringLiteral("requests.log")));
    QList<Request> out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    // A line that does not parse still yields a Request, with an empty path and no headers.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        out.append({object.value(QLatin1String("path")).toString(), object.value(QLatin1String("headers")).toObject()});
    }
    return out;
}

void LocalUpdateServer::clearRequests()
{
    // Truncates the log, so requests() returns an empty list until the server logs again.
    writeText(dir.filePath(QStringLiteral("requests.log")), QByteArray());
}
