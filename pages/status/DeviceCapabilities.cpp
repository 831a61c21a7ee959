/*
 * Derives a controller's capabilities from its part number and turns them into the application
 * modes its combos offer. textFromPartNumber writes the part number's second field as binary text,
 * and fromText reads flags from fixed positions of that text. modes then lists Cloud, AWS, Azure,
 * TCP, UDP, MQTT and Aliyun in that order as the flags and product name allow, with Azure only for
 * the Modbus-family combo; appendMissing merges such a list into a combo.
 */
#include "DeviceCapabilities.h"

#include <QStringList>

DeviceCapabilities DeviceCapabilities::fromText(const QString &text)
{
    // Position 0 is the first character, the mask's most significant bit; for pn "X-8000" the text
    // is "1000000000000000" and only hasUssd is set. Position 7 is not read.
    auto bit = [&text](int i) { return i < text.size() && text.at(i) == QLatin1Char('1'); };
    DeviceCapabilities c;
    c.hasUssd = bit(0);
    c.hasSms = bit(1);
    c.hasData = bit(2);
    c.hasAws = bit(3);
    c.hasCloudUssd = bit(4);
    c.hasCloud = bit(5);
    c.hasAzure = bit(6);
    c.hasLoraWan = bit(8);
    return c;
}

QString DeviceCapabilities::textFromPartNumber(const QString &pn)
{
    const QStringList parts = pn.split(QLatin1Char('-'));
    if (pn.isEmpty() || parts.size() < 2)
        return QString();
    bool ok = false;
    // A second field that is not hexadecimal gives sixteen zeros; a value above 16 bits is not
    // truncated, so its text is longer than 16 digits.
    const qulonglong mask = parts.at(1).toULongLong(&ok, 16);
    return QString::number(ok ? mask : 0, 2).rightJustified(16, QLatin1Char('0'));
}

QList<ApplicationModeItem> DeviceCapabilities::modes(const QString &productName, bool withAzure) const
{
    QList<ApplicationModeItem> items;
    if (hasCloud)
        items.append({QStringLiteral("Corvanet Cloud"), APP_MODE_CLOUD});
    if (hasAws)
        items.append({QStringLiteral("AWS"), APP_MODE_AWS});
    if (withAzure && hasAzure)
        items.append({QStringLiteral("Azure IoT Hub"), APP_MODE_AZURE});
    if (hasData) {
        items.append({QStringLiteral("TCP"), APP_MODE_TCP});
        items.append({QStringLiteral("UDP"), APP_MODE_UDP});
        items.append({QStringLiteral("MQTT"), APP_MODE_MQTT});
    }
    // The 47xx controllers also reach the Aliyun cloud, whatever their mask says.
    if (productName.size() > 3 && productName.at(3) == QLatin1Char('7'))
        items.append({QStringLiteral("Aliyun"), APP_MODE_ALIYUN});
    return items;
}

QList<ApplicationModeItem> DeviceCapabilities::cloudComboModes(const QString &productName) const
{
    return modes(productName, false);
}

QList<ApplicationModeItem> DeviceCapabilities::modbusComboModes(const QString &productName) const
{
    return modes(productName, true);
}

void DeviceCapabilities::appendMissing(QList<ApplicationModeItem> &combo, const QList<ApplicationModeItem> &offered)
{
    for (const ApplicationModeItem &item : offered) {
        bool present = false;
        // Presence is decided by text alone, so an item already in the combo with other data is
        // neither replaced nor duplicated.
        for (const ApplicationModeItem &have : combo)
            present = present || have.text == item.text;
        if (!present)
            combo.append(item);
    }
}

QString DeviceCapabilities::logLine() const
{
    const QList<bool> flags{hasUssd, hasSms, hasData, hasAws, hasCloudUssd, hasCloud, hasLoraWan};
    QStringList words;
    for (bool f : flags)
        words << QString::fromLatin1(f ? "true" : "false");
    return words.join(QLatin1Char(' '));
}
