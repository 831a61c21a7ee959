/*
 * Reads one section of a configuration file with Python's configparser and returns it as a map,
 * giving tests a second reader to compare against.
 */
#include "ConfigParserRead.h"
#include "RefereeTimeout.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

QVariantMap configParserGroup(const QString &path, const QString &group)
{
    // Turning interpolation off keeps percent signs literal, and optionxform=str keeps the case of
    // keys.
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "c = configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1])\n"
        "print(json.dumps(dict(c[sys.argv[2]]) if c.has_section(sys.argv[2]) else {}))\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, group});
    // A timeout, a failed start or a nonzero exit yields a map whose only key is error, holding
    // stderr. A missing section yields an empty map.
    if (!python.waitForFinished(refereeTimeoutMs) || python.exitCode() != 0)
        return QVariantMap{{QStringLiteral("error"), QString::fromLocal8Bit(python.readAllStandardError())}};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).toVariant().toMap();
}
