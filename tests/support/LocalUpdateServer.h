#ifndef LOCALUPDATESERVER_H
#define LOCALUPDATESERVER_H

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The update service of the online update tests: a Python HTTPS server on 127.0.0.1 with a
// certificate made at start by the openssl command. Signed by the test CA (caFile(), which
// the test adds to its TLS configuration) or, as a rogue server, by a CA of its own. The
// same routes are served over plain HTTP on a second port.
class LocalUpdateServer
{
public:
    enum class Signer { TestCa, OtherCa };

    LocalUpdateServer();
    ~LocalUpdateServer();

    // Makes the certificates and starts the server; false when either fails.
    bool start(Signer signer = Signer::TestCa);
    QString caFile() const;                 // the test CA's certificate (PEM)
    QString host() const;                   // "127.0.0.1:<port>"
    QString url(const QString &path) const; // "https://127.0.0.1:<port>" + path
    QString plainUrl(const QString &path) const; // "http://127.0.0.1:<plain port>" + path

    // Answers by raw path (without the query); see update_server.py for the keys.
    void setRoutes(const QJsonObject &routes);
    // A file in the server's folder, for a bodyFile answer.
    QString writeFile(const QString &name, const QByteArray &content);

    struct Request
    {
        QString path;          // raw, with the query
        QJsonObject headers;
    };
    QList<Request> requests() const;
    void clearRequests();

private:
    bool makeCertificates(Signer signer);
    bool run(const QStringList &arguments);

    QTemporaryDir dir;
    QProcess server;
    int port = 0;
    int plainPort = 0;
};

#endif // LOCALUPDATESERVER_H
