#ifndef CONTROLLERSTATUSTEXT_H
#define CONTROLLERSTATUSTEXT_H

#include <QString>

// Texts the Status page shows for a controller, decided without a widget. Texts the
// window translates are returned untranslated (source texts of the zelkTool context).
namespace ControllerStatusText {

extern const char *const GREEN_STYLE;
extern const char *const RED_STYLE;

// Only a power state that reads as the integer 1 counts as powered.
bool isPowered(const QString &powerState);

// The LoRaWAN model label; tk is set to the RU23-D9 TK variant answer when the rule
// decides it and left alone otherwise.
QString loraModelLabel(const QString &productName, const QString &pn, bool isNfcLink, bool *tk);

// gsmStatus_label: "OFF", "Not registered on network", "Registered"; null leaves it.
QString registrationText(const QString &signalValue);

// nfcStatusPower_btn: "Power Off" unless the state reads as 0.
QString powerButtonText(const QString &powerState);

struct StyledText
{
    QString text;
    QString styleSheet;
    bool translate;   // the text is a source text of the zelkTool context
};
StyledText joinStatus(const QString &powerState, const QString &joinState);
StyledText deviceStatus(const QString &powerState);

// A link-status value, or "-" when not powered.
QString linkValue(const QString &powerState, const QString &value);

// Valve rows: the state label (empty when not powered), the button's action, the counter.
QString valveStatusText(const QString &powerState, const QString &valveState);
QString valveButtonText(const QString &valveState);
QString valveCounterText(const QString &counter);

} // namespace ControllerStatusText

#endif // CONTROLLERSTATUSTEXT_H
