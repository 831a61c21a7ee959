#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include "SerialPortLister.h"

#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

// config.ini beside the executable: the groups the window shell owns and reads.
namespace SettingsFile {

// Reads key of the settings' current group, matching the key name without regard to letter
// case (the bootloader path is written as UbootFilePath and read as ubootFilePath). An exact
// match wins over a case-insensitive one.
QString readCaseInsensitive(const QSettings &settings, const QString &key);

// What loadSerialConfig takes from the file and the system for the serial-port dialog.
struct SerialConfig
{
    QList<SerialPortEntry> ports;   // offered ports in dialog order
    QString portName;               // SerialPortInfo/portName, trimmed
    QString imageFilePath;          // ImageFilePath group, last chosen files
    QString ubootFilePath;
    QString caFilePath;
    QString cliCerFilePath;
    QString cliKeyFilePath;
    bool showDialog = false;        // the file existed: the dialog is shown at once
};

// Reads the file at configPath. On the very first start (no file) writes CloseTipAgain with
// again, deleteCommand and reset all true, which creates the file; the dialog is not shown then.
SerialConfig loadSerialConfig(const QString &configPath, const QList<SerialPortEntry> &available);

// Deployment values that are set by hand in config.ini; missing keys read as empty.
QString defaultDevicePassword(const QString &configPath);   // Device/defaultPassword
QStringList updateHostNames(const QString &configPath);     // Update/chinaHost, europeHost, singaporeHost

}

#endif // SETTINGSFILE_H
