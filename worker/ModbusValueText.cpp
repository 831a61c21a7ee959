/*
 * Formats one raw 32-bit Modbus register value as text. The sign flag and register type decide
 * whether the bits are read as unsigned, float, signed 32-bit or signed 16-bit.
 */
#include "ModbusValueText.h"

#include <QDebug>
#include <cstring>

namespace {

enum {
    TYPE_HOLDING_INT32 = 4,
    TYPE_HOLDING_FLOAT = 5,
    TYPE_INPUT_INT32 = 6,
    TYPE_INPUT_FLOAT = 7
};

} // namespace

QString modbusValueText(uint32_t raw, int sign, int type)
{
    if (sign != 1)
        return QString::asprintf("%u", raw);
    if (type == TYPE_HOLDING_FLOAT || type == TYPE_INPUT_FLOAT) {
        float number;
        // The 32 bits are reinterpreted as a float, not converted, so 0x3F800000 gives "1.00".
        std::memcpy(&number, &raw, sizeof number);
        return QString::asprintf("%.2f", double(number));
    }
    // Raw 0xFFFF gives "65535" for type 4 but "-1" for type 0.
    const QString text = (type == TYPE_HOLDING_INT32 || type == TYPE_INPUT_INT32)
                             ? QString::asprintf("%d", int32_t(raw))
                             : QString::asprintf("%hd", int16_t(raw & 0xffff));
    qDebug() << __LINE__ << "getInfo" << text;
    return text;
}
