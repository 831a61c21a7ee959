/*
 * Reads config.ini in INI format for the serial-port dialog and for deployment values set by hand.
 * loadSerialConfig combines the system's offered ports with the last chosen port and file paths;
 * on a first start it seeds the file instead. The other two readers open the file anew on each
 * call and give empty text for missing keys.
 */
#include "SettingsFile.h"

#include "SerialPortOrder.h"

#include <QFile>
#include <QSettings>

QString SettingsFile::readCaseInsensitive(const QSettings &settings, const QString &key)
{
    // The exact key is tried first, so it wins. Only then are the group's keys scanned, and the
    // first case-insensitive hit in childKeys order is taken.
    if (settings.contains(key))
        return settings.value(key).toString();
    const QStringList keys = settings.childKeys();
    for (const QString &candidate : keys) {
        if (candidate.compare(key, Qt::CaseInsensitive) == 0)
            return settings.value(candidate).toString();
    }
    return QString();
}

SettingsFile::SerialConfig SettingsFile::loadSerialConfig(const QString &configPath,
                                                          const QList<SerialPortEntry> &available)
{
    SerialConfig config;
    config.ports = offeredSerialPorts(available);

    // Existence is taken before anything is written, because the first-start branch creates the
    // file through sync.
    const bool exists = QFile::exists(configPath);
    QSettings settings(configPath, QSettings::IniFormat);
    if (exists) {
        settings.beginGroup(QStringLiteral("SerialPortInfo"));
        // Only the port name is trimmed; the file paths are returned as stored.
        config.portName = settings.value(QStringLiteral("portName")).toString().trimmed();
        settings.endGroup();

        settings.beginGroup(QStringLiteral("ImageFilePath"));
        config.imageFilePath = readCaseInsensitive(settings, QStringLiteral("imageFilePath"));
        config.ubootFilePath = readCaseInsensitive(settings, QStringLiteral("ubootFilePath"));
        config.caFilePath = readCaseInsensitive(settings, QStringLiteral("caFilePath"));
        config.cliCerFilePath = readCaseInsensitive(settings, QStringLiteral("cliCerFilePath"));
        config.cliKeyFilePath = readCaseInsensitive(settings, QStringLiteral("cliKeyFilePath"));
        settings.endGroup();
        config.showDialog = true;
    } else {
        settings.beginGroup(QStringLiteral("CloseTipAgain"));
        settings.setValue(QStringLiteral("again"), true);
        settings.setValue(QStringLiteral("deleteCommand"), true);
        settings.setValue(QStringLiteral("reset"), true);
        settings.endGroup();
        settings.sync();
    }
    return config;
}

QString SettingsFile::defaultDevicePassword(const QString &configPath)
{
    const QSettings settings(configPath, QSettings::IniFormat);
    return settings.value(QStringLiteral("Device/defaultPassword")).toString();
}

QStringList SettingsFile::updateHostNames(const QString &configPath)
{
    QSettings settings(configPath, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Update"));
    QStringList hosts;
    // The list always has three entries in this order, with empty strings for missing hosts.
    for (const char *key : {"chinaHost", "europeHost", "singaporeHost"})
        hosts.append(settings.value(QLatin1String(key)).toString().trimmed());
    return hosts;
}
