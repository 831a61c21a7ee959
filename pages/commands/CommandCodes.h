#ifndef COMMANDCODES_H
#define COMMANDCODES_H

// The codes of a command map beyond the trigger, action and input-level codes that the
// worker shares (CommandRuleCodec.h): units, output levels, analog and Modbus conditions.

#include "CommandRuleCodec.h"

// A unit key holds the unit's position in the editor's unit combos, never its factor.
enum CommandTimeUnit {
    TIME_UNIT_S = 0,
    TIME_UNIT_MS = 1,
    TIME_UNIT_MIN = 2
};

enum CommandOutputLevel {
    OUTPUT_LEVEL_ACTIVATE = 0,
    OUTPUT_LEVEL_DEACTIVATE = 1,
    OUTPUT_LEVEL_CHANGE = 2,
    OUTPUT_LEVEL_FOLLOW_INPUT = 3
};

enum CommandAnalogStatus {
    ANALOG_STATUS_ABOVE = 0,
    ANALOG_STATUS_BELOW = 1,
    ANALOG_STATUS_WITHIN = 2
};

enum CommandModbusStatus {
    MODBUS_STATUS_FALSE = 0,
    MODBUS_STATUS_TRUE = 1,
    MODBUS_STATUS_ABOVE = 2,
    MODBUS_STATUS_BELOW = 3,
    MODBUS_STATUS_WITHIN = 4
};

// The device keeps rules 1 to 8; slot n holds rule n + 1.
constexpr int COMMAND_SLOT_COUNT = 8;

#endif // COMMANDCODES_H
