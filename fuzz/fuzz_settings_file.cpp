// config.ini as a field engineer may leave it: everything the program reads from it (the
// serial-port dialog's groups, the deployment values, the cipher key, the pauses).
#include "FuzzSupport.h"
#include "AppDirectory.h"
#include "FileCipher.h"
#include "SettingsFile.h"
#include "qwvp.h"

#include <QSettings>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = AppDirectory::configFile();
    FuzzSupport::writeFile(path, QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const QList<SerialPortEntry> available = {SerialPortEntry{QStringLiteral("ttyS0"), QStringLiteral("ttyS0"),
                                                              QStringLiteral("Serial")}};
    SettingsFile::loadSerialConfig(path, available);
    SettingsFile::defaultDevicePassword(path);
    SettingsFile::updateHostNames(path);
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("ImageFilePath"));
        SettingsFile::readCaseInsensitive(settings, QStringLiteral("ubootFilePath"));
    }
    QByteArray keyText;
    if (FileCipher::builtInKeyText(keyText) == FileCipher::Ok) {
        uint8_t key[16];
        FileCipher::keyFromText(keyText.constData(), key);
    }
    qwvp::wvpUpgradeWaitMs();
    qwvp::nfcLastAckPauseMs();
    return 0;
}
