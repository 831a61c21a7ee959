#ifndef Z9RULES_H
#define Z9RULES_H

#include <QString>

// What the Z9 page decides from the connected model: the product name's tags and the
// hardware version, read from the last status record.
struct Z9Model
{
    QString productName;
    QString hwver;

    bool isZ9() const { return productName.contains(QLatin1String("Z9")); }
    bool isKq7() const { return productName.startsWith(QLatin1String("KQ7")); }
    bool isRi731() const { return productName.contains(QLatin1String("RI731")); }
    bool isZa732() const { return productName.contains(QLatin1String("ZA732")); }
    // A version that is no number counts as 0.
    double hardware() const { return hwver.toDouble(); }

    // GPIO 1 offers no counter on the early Z9 boards.
    bool gpio1WithoutCounter() const { return isZ9() && hardware() < 3.0; }
    // The "None" pull item of a GPIO in counter mode.
    bool offersNonePull() const { return (isZ9() && hardware() >= 3.0) || isKq7(); }
    // GPIO 2's filter and keep-last rows in counter mode.
    bool gpio2CounterOptionsShown() const { return !(isZ9() && hardware() < 2.0); }
    // The power output times are sent as typed, whatever the power box shows, and the
    // power boxes are rendered from the enable flags rather than from the times.
    bool powerTimeAlwaysKept() const { return isRi731() || isZa732() || (isZ9() && hardware() >= 3.0); }
    // Upper bound of the analog power output time before collecting.
    int aiPowerTimeBound() const;
    // Upper bound of the serial power output time.
    int serialPowerTimeBound() const;
    // The power time the request carries: the field's value, or 0 while the box is off.
    int powerTimeValue(int fieldValue, bool powerChecked) const
    {
        return powerTimeAlwaysKept() || powerChecked ? fieldValue : 0;
    }
};

namespace Z9Rules {

// Whether the serial port can power its RS232 peer, from a status record's product name
// and part number; current when the record does not tell.
bool rs232PowerAvailable(const QString &productName, const QString &partNumber, bool current);

// The untranslated names of the serial types, which the worker tests for "232".
QString serialTypeName(int index);
inline bool isRs232(int index) { return index == 1; }

}

#endif // Z9RULES_H
