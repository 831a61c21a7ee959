#ifndef MODBUSVALUETEXT_H
#define MODBUSVALUETEXT_H

#include <QString>
#include <cstdint>

// The text of one raw Modbus value as the channel's sign flag and register type describe
// it. With the sign flag 1: the float types (5, 7) as "%.2f", the 32-bit integer types
// (4, 6) as a signed 32-bit number, every other type as the signed low 16 bits. Without
// it: the unsigned 32-bit number. The channel table fetch and the Z9 channel values both
// decode through here, so one register shows the same number on both pages.
QString modbusValueText(uint32_t raw, int sign, int type);

#endif // MODBUSVALUETEXT_H
