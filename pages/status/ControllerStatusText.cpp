/*
 * Turns raw status strings from a controller into the texts and style sheets the Status page
 * shows, without touching a widget. Join status, device status, link values and valve state all
 * hinge on isPowered, and fall back to "-", "Off" or empty text when the power state is not the
 * integer 1. Model labels are assembled from the product name and the '-'-separated part number.
 */
#include "ControllerStatusText.h"

#include <QStringList>

namespace ControllerStatusText {

const char *const GREEN_STYLE = "font-size:13px;font-family:\"Arial\";color: rgb(0, 100, 0);";
const char *const RED_STYLE = "font-size:13px;font-family:\"Arial\";color: rgb(255, 0, 0);";

bool isPowered(const QString &powerState)
{
    bool ok = false;
    // A text that fails to parse leaves ok false, so only a value parsing to 1 counts; "2" or "on"
    // is not powered.
    return powerState.toInt(&ok) == 1 && ok;
}

QString loraModelLabel(const QString &productName, const QString &pn, bool isNfcLink, bool *tk)
{
    // Example: a product name containing Z9 with pn "A-B-0001-0001" gives "RU23-D9-A-TK-QF" and
    // sets *tk to true.
    const QStringList fields = pn.split(QLatin1Char('-'));
    const QString first = fields.value(0);
    if (productName.contains(QLatin1String("Z9"))) {
        QString text = QStringLiteral("RU23-D9-") + first;
        // *tk is written only when the part number has at least three fields and a pointer was
        // given.
        if (fields.size() >= 3) {
            const bool isTk = fields.at(2) == QLatin1String("0001");
            if (isTk)
                text += QStringLiteral("-TK");
            if (tk)
                *tk = isTk;
            if (fields.size() > 3 && fields.at(3) == QLatin1String("0001"))
                text += QStringLiteral("-QF");
        }
        return text;
    }
    if (productName.contains(QLatin1String("Y6")))
        return QStringLiteral("DI23-R6-") + first;
    // A KQ74 product or an NFC link keeps the whole part number; other products keep only its
    // first field.
    if (productName.startsWith(QLatin1String("KQ74")) || isNfcLink)
        return productName + QLatin1Char('-') + pn;
    return productName + QLatin1Char('-') + first;
}

QString registrationText(const QString &signalValue)
{
    bool ok = false;
    const int state = signalValue.toInt(&ok);
    if (!ok)
        return QString();
    switch (state) {
    case 0: return QStringLiteral("OFF");
    case 1: return QStringLiteral("Not registered on network");
    case 2: return QStringLiteral("Registered");
    default: return QString();
    }
}

QString powerButtonText(const QString &powerState)
{
    // A non-numeric state parses as 0 and so shows "Power On".
    return powerState.toInt() != 0 ? QStringLiteral("Power Off") : QStringLiteral("Power On");
}

StyledText joinStatus(const QString &powerState, const QString &joinState)
{
    if (!isPowered(powerState))
        return {QStringLiteral("-"), QString(), false};
    const bool joined = joinState.toInt() == 1;
    return {joined ? QStringLiteral("Activate") : QStringLiteral("De-Activate"),
            QLatin1String(joined ? GREEN_STYLE : RED_STYLE), true};
}

StyledText deviceStatus(const QString &powerState)
{
    const bool on = isPowered(powerState);
    return {on ? QStringLiteral("On") : QStringLiteral("Off"), QLatin1String(on ? GREEN_STYLE : RED_STYLE), true};
}

QString linkValue(const QString &powerState, const QString &value)
{
    return isPowered(powerState) ? value : QStringLiteral("-");
}

QString valveStatusText(const QString &powerState, const QString &valveState)
{
    if (!isPowered(powerState))
        return QString();
    return valveState.toInt() != 0 ? QStringLiteral("Open") : QStringLiteral("Close");
}

QString valveButtonText(const QString &valveState)
{
    // The button names the action opposite to the current valve state.
    return valveState.toInt() != 0 ? QStringLiteral("Close") : QStringLiteral("Open");
}

QString valveCounterText(const QString &counter)
{
    // Only the exact text "0" becomes "-"; "00" is shown as it is.
    return counter == QLatin1String("0") ? QStringLiteral("-") : counter;
}

} // namespace ControllerStatusText
