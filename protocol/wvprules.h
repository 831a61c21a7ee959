#ifndef WVPRULES_H
#define WVPRULES_H

#include "wvpidentity.h"

#include <cstdint>

// Sub-commands of the controller's if-then rules. Rules are numbered 1 to 8 on the wire;
// conditions and actions 1 or 2 (Modbus conditions: the channel, 1 to 16).
enum WvpRuleCommand : uint8_t {
    WVP_CMD_RULE_HEADER = 0x05,
    WVP_CMD_RULE_CONDITION = 0x07,
    WVP_CMD_RULE_ACTION = 0x08,
    WVP_CMD_RULE_SMS_TEXT = 0x09,
    WVP_CMD_RULE_STATUS_TEXT = 0x0a,
    WVP_CMD_RULE_TIME = 0x0c,
    WVP_CMD_RULE_ANALOG_CONDITION = 0x2c,
    WVP_CMD_RULE_MODBUS_CONDITION = 0x31
};

struct WvpRuleHeader
{
    uint8_t ruleNumber = 0; // the caller's bookkeeping; the rule travels as an argument
    uint8_t enable = 0;     // 1: rule in use, 0: empty slot
    uint8_t reserved = 0;   // carried unchanged
    uint32_t ifMask = 0;
    uint32_t ifMask2 = 0;
    uint32_t thenMask = 0;
};

struct WvpRuleCondition
{
    uint32_t inputLevel = 0;
    uint32_t continueForSec = 0;
    uint32_t setLockTime = 0;
};

struct WvpRuleAction
{
    uint32_t level = 0;
    uint32_t delay = 0;
    uint32_t duration = 0;
    uint32_t durationWF = 0; // travels in the duration slot when level is 2
    uint32_t low = 0;
    uint32_t high = 0;
};

struct WvpRuleAnalogCondition
{
    uint32_t analogStatus = 0;
    uint32_t continueForSec = 0;
    uint32_t setLockTime = 0;
    float aboveValue = 0;
    float belowValue = 0;
};

struct WvpRuleModbusCondition
{
    uint32_t mudbusStatus = 0;
    uint32_t continueForSec = 0;
    uint32_t setLockTime = 0;
    float aboveValue = 0;
    float belowValue = 0;
};

// The time condition: minute and hour hold the time of day, dayOfWeek the day setting;
// second is 0 and the date fields are not used.
struct WvpRuleTime
{
    uint8_t enable = 0;
    WvpDateTime time;
};

#endif // WVPRULES_H
