#ifndef DEVICECAPABILITIES_H
#define DEVICECAPABILITIES_H

#include <QList>
#include <QString>

#include "ApplicationMode.h"

struct ApplicationModeItem
{
    QString text;
    int data = 0;
    bool operator==(const ApplicationModeItem &o) const { return text == o.text && data == o.data; }
};

// The transports and services a controller supports, from the capability mask of its
// part number (written as 16 binary digits, most significant bit first).
struct DeviceCapabilities
{
    bool hasUssd = false;
    bool hasSms = false;
    bool hasData = false;
    bool hasAws = false;
    bool hasCloudUssd = false;
    bool hasCloud = false;
    bool hasAzure = false;
    bool hasLoraWan = false;

    // A text shorter than 16 characters reads its missing positions as "0".
    static DeviceCapabilities fromText(const QString &text);
    // The capability text of a part number: its second "-" field read as hexadecimal,
    // in binary, left-padded to 16 digits. Null when the part number has no second field.
    static QString textFromPartNumber(const QString &pn);

    // The application modes offered, in the order they are appended, for the cellular
    // General page combo or for the Modbus-family combo.
    QList<ApplicationModeItem> cloudComboModes(const QString &productName) const;
    QList<ApplicationModeItem> modbusComboModes(const QString &productName) const;
    // Appends each offered item whose text the combo lacks; present items stay put.
    static void appendMissing(QList<ApplicationModeItem> &combo, const QList<ApplicationModeItem> &offered);

    bool removesAlarmAction() const { return !hasData; }
    bool showsSmsRows() const { return hasSms; }
    // "true"/"false" for ussd, sms, data, aws, cloud-ussd, cloud, lorawan.
    QString logLine() const;

private:
    QList<ApplicationModeItem> modes(const QString &productName, bool withAzure) const;
};

#endif // DEVICECAPABILITIES_H
