/*
 * Builds the dialog's port list: ports without a manufacturer text are dropped and the rest are
 * sorted by the number that ends their names.
 */
#include "SerialPortOrder.h"

#include <QRegularExpression>

#include <algorithm>

int portNumber(const QString &portName)
{
    static const QRegularExpression trailingDigits(QStringLiteral("([0-9]+)$"));
    const QRegularExpressionMatch match = trailingDigits.match(portName);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    // A digit run too long for int makes toInt fail and counts as 0, like a name with no digits.
    return ok ? number : 0;
}

QList<SerialPortEntry> offeredSerialPorts(const QList<SerialPortEntry> &available)
{
    QList<SerialPortEntry> ports;
    for (const SerialPortEntry &port : available) {
        if (!port.manufacturer.isEmpty())
            ports.append(port);
    }
    std::stable_sort(ports.begin(), ports.end(), [](const SerialPortEntry &a, const SerialPortEntry &b) {
        return portNumber(a.name) < portNumber(b.name);
    });
    return ports;
}
