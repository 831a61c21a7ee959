#ifndef COMMANDRULECODEC_H
#define COMMANDRULECODEC_H

#include <QString>
#include <QVariant>
#include <cstdint>

// The codes and bit tables shared by the command write and the command read. Plain
// functions: the window's codes on one side, the device's rule fields on the other.

enum CommandTrigger {
    TRIGGER_NONE = 0,
    TRIGGER_TIME = 1,
    TRIGGER_WEAK_SIGNAL = 2,
    TRIGGER_DI1 = 3,
    TRIGGER_DI2 = 4,
    TRIGGER_DI1_OR_DI2 = 5,
    TRIGGER_DI1_AND_DI2 = 6,
    TRIGGER_MESSAGE = 7,
    TRIGGER_RESTART = 8,
    TRIGGER_ANALOG1 = 9,
    TRIGGER_ANALOG2 = 10,
    TRIGGER_CHANNEL = 11,
    TRIGGER_COUNTER1 = 12,
    TRIGGER_COUNTER2 = 13
};

enum CommandAction {
    ACTION_NONE = 0,
    ACTION_STATUS_MESSAGE = 1,
    ACTION_CUSTOM_MESSAGE = 2,
    ACTION_ALARM = 3,
    ACTION_OUTPUT1 = 4,
    ACTION_OUTPUT2 = 5,
    ACTION_RESTART = 6
};

enum CommandInputLevel {
    INPUT_LEVEL_RISING = 0,
    INPUT_LEVEL_FALLING = 1,
    INPUT_LEVEL_CHANGE = 2,
    INPUT_LEVEL_HIGH = 3,
    INPUT_LEVEL_LOW = 4
};

// Bits of the header's trigger words and action word.
enum : uint32_t {
    TRIGGER_BIT_MESSAGE = 0x400,
    TRIGGER_BIT_TIME = 0x800,
    TRIGGER_BIT_WEAK_SIGNAL = 0x1000,
    TRIGGER_BIT_RESTART = 0x2000,
    TRIGGER_BIT_ANALOG1 = 0x4000,
    TRIGGER_BIT_ANALOG2 = 0x8000,
    TRIGGER_BIT_COUNTER1 = 0x1000000,
    TRIGGER_BIT_COUNTER2 = 0x2000000,
    TRIGGER_BIT_CHANNEL_BANK2 = 0x4000000,
    ACTION_BIT_OUTPUT1 = 0x1,
    ACTION_BIT_OUTPUT2 = 0x2,
    ACTION_BIT_MESSAGE = 0x4,
    ACTION_BIT_RESTART = 0x8,
    ACTION_BIT_ALARM = 0x10
};

// The condition level that marks a counter condition.
constexpr uint8_t COUNTER_CONDITION_LEVEL = 5;
// The rule text that tells a status message from a custom one.
extern const char STATUS_MESSAGE_MARKER[];

// The trigger bit of an input level for input 1 or 2 (0 for a level without a bit);
// both inputs' bits together for input 0.
uint32_t inputLevelBits(int input, int level);
// The triggerMask2 bits of Modbus channel 1 to 16; 0 for any other channel.
uint32_t modbusChannelBits(int channel);
// The channel whose bits triggerMask2 is exactly, else 0.
int modbusChannelOf(uint32_t triggerMask2);
// The trigger kind that the two header words stand for (compared as whole values), or
// -1 for none; channel receives the Modbus channel of TRIGGER_CHANNEL.
int triggerKindOf(uint32_t triggerMask, uint32_t triggerMask2, int &channel);

// The editor's output level (0 to 3) as the device's level code; any other level is
// sent as "de-activated" (code 0).
uint8_t deviceOutputLevel(int level);
// The editor's output level of a device level code, or -1 when it has none.
int editorOutputLevel(uint32_t deviceCode);

// A time or count of a request map as whole milliseconds: integers as they are (cut to
// 32 bits), floats and numeric texts (also "3e+06") rounded; anything else 0.
uint32_t wholeMilliseconds(const QVariant &value);

// A threshold of the read direction: "%.2f", point as decimal separator.
QString thresholdText(float value);

#endif // COMMANDRULECODEC_H
