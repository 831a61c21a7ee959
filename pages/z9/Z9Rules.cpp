/*
 * Derives the Z9 page's power-time bounds and whether RS232 power is available, from the product
 * name, the hardware version and the part number. For analog power, RI731 and ZA732 get 10000. Z9
 * boards get 5000 below hardware 2.1 and 10000 from 2.1 on, and other models get 5000.
 */
#include "Z9Rules.h"

#include <QStringList>

int Z9Model::aiPowerTimeBound() const
{
    if (isRi731() || isZa732())
        return 10000;
    // The Z9 boards from 2.1 on take the longer time, as their serial output does.
    if (isZ9())
        return serialPowerTimeBound();
    return 5000;
}

int Z9Model::serialPowerTimeBound() const
{
    return isZ9() && hardware() < 2.1 ? 5000 : 10000;
}

namespace Z9Rules {

bool rs232PowerAvailable(const QString &productName, const QString &partNumber, bool current)
{
    if (productName.contains(QLatin1String("RI731")))
        return true;
    if (productName.contains(QLatin1String("ZA732")))
        return false;
    // For example, "A-B-0001" splits into three fields and powers RS232. A Z9 part number with
    // fewer than three fields keeps current.
    const QStringList fields = partNumber.split(QLatin1Char('-'));
    if (!productName.contains(QLatin1String("Z9")) || fields.size() < 3)
        return current;
    return fields.at(2) == QLatin1String("0001");
}

QString serialTypeName(int index)
{
    switch (index) {
    case 0: return QStringLiteral("RS485 (Modbus Master)");
    case 1: return QStringLiteral("RS232");
    default: return QString();
    }
}

}
