#ifndef CERTIFICATEFILES_H
#define CERTIFICATEFILES_H

#include <QString>
#include <QVariantMap>

// The three files a TLS cloud connection needs on the device, as the certificate rows of the
// General and Modbus-family pages offer them.
enum class CertificateKind { Ca, ClientCertificate, ClientKey };

struct CertificateKindInfo
{
    const char *rowPart;     // the part of the row's object names: "CA", "CliCer", "CliKey"
    const char *fileType;    // the request's "fileType"
    const char *pathKey;     // the request's path key and the config.ini key
    const char *caption;     // untranslated dialog caption and filter (context "zelkTool")
    const char *filter;
};

const CertificateKindInfo &certificateKind(CertificateKind kind);

// The folder of a chosen file: the path up to its last "/", without it.
QString certificateFolder(const QString &path);

// Request maps of the certificate request: an import names the file, a delete does not.
QVariantMap certificateImportMap(CertificateKind kind, const QString &path);
QVariantMap certificateDeleteMap(CertificateKind kind);

// The kind's start folder is kept in config.ini, group "ImageFilePath".
void storeCertificateFolder(const QString &configPath, CertificateKind kind, const QString &chosenPath);

#endif // CERTIFICATEFILES_H
