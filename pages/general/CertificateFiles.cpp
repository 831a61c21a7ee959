/*
 * Ties each certificate kind to its fixed names, caption and filter, and from these builds the
 * import and delete request maps and the start folder kept in config.ini. The table is indexed by
 * the enum's int value, so its rows must keep the enum's order: Ca, ClientCertificate, ClientKey.
 */
#include "general/CertificateFiles.h"

#include <QSettings>
#include <QtGlobal>

namespace {

const CertificateKindInfo kinds[] = {
    {"CA", "CA", "caFilePath", QT_TRANSLATE_NOOP("zelkTool", "choise CA file"),
     QT_TRANSLATE_NOOP("zelkTool", "File (*.pem *.crt);; File(*.*)")},
    {"CliCer", "Client Certificate", "cliCerFilePath", QT_TRANSLATE_NOOP("zelkTool", "Choise CA File"),
     QT_TRANSLATE_NOOP("zelkTool", "File (*.crt);; File(*.*)")},
    {"CliKey", "Client Key", "cliKeyFilePath", QT_TRANSLATE_NOOP("zelkTool", "Choise Key File"),
     QT_TRANSLATE_NOOP("zelkTool", "File (*.key);; File(*.*)")},
};

} // namespace

const CertificateKindInfo &certificateKind(CertificateKind kind)
{
    // kind must be one of the three enumerators, because its int value is used directly as the row
    // index.
    return kinds[int(kind)];
}

QString certificateFolder(const QString &path)
{
    // For example, "/home/u/ca.pem" gives "/home/u". A path with no "/" gives lastIndexOf -1, and
    // left(-1) then returns the whole path.
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

QVariantMap certificateImportMap(CertificateKind kind, const QString &path)
{
    const CertificateKindInfo &info = certificateKind(kind);
    QVariantMap map;
    map.insert(QStringLiteral("fileType"), QLatin1String(info.fileType));
    map.insert(QStringLiteral("delete"), false);
    // The trimmed path is stored under the kind's own key, for example "caFilePath" for the CA
    // row.
    map.insert(QLatin1String(info.pathKey), path.trimmed());
    return map;
}

QVariantMap certificateDeleteMap(CertificateKind kind)
{
    QVariantMap map;
    map.insert(QStringLiteral("fileType"), QLatin1String(certificateKind(kind).fileType));
    map.insert(QStringLiteral("delete"), true);
    return map;
}

void storeCertificateFolder(const QString &configPath, CertificateKind kind, const QString &chosenPath)
{
    QSettings settings(configPath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("ImageFilePath"));
    settings.setValue(QLatin1String(certificateKind(kind).pathKey), certificateFolder(chosenPath));
    settings.endGroup();
}
