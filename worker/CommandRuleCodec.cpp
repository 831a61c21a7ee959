/*
 * Maps the rule editor's codes to the device's rule header fields and back, keeping no state.
 * Triggers are built as bits in two words by inputLevelBits and modbusChannelBits, and
 * triggerKindOf reverses them by comparing whole word values. Output levels and millisecond values
 * are translated one value at a time.
 */
#include "CommandRuleCodec.h"

#include <cmath>

const char STATUS_MESSAGE_MARKER[] = "@status message@";

namespace {

// Input 1's bit per level; input 2's bit is five places higher.
uint32_t input1Bit(int level)
{
    switch (level) {
    case INPUT_LEVEL_RISING: return 0x2;
    case INPUT_LEVEL_FALLING: return 0x1;
    case INPUT_LEVEL_CHANGE: return 0x10;
    case INPUT_LEVEL_HIGH: return 0x4;
    case INPUT_LEVEL_LOW: return 0x8;
    default: return 0;
    }
}

bool isInputValue(uint32_t word, int shift)
{
    for (const uint32_t bit : {0x1u, 0x2u, 0x4u, 0x8u, 0x10u})
        if (word == bit << shift)
            return true;
    return false;
}

// Both inputs must be at the same level: rising is 0x2 | 0x40 = 0x42, while mixed levels such as
// 0x1 | 0x40 match nothing.
bool isBothInputsValue(uint32_t word)
{
    for (const uint32_t bit : {0x1u, 0x2u, 0x4u, 0x8u, 0x10u})
        if (word == (bit | bit << 5))
            return true;
    return false;
}

uint32_t cutToU32(double value)
{
    // Outside this range llround has no defined result.
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18)
        return 0;
    // Going through uint64_t keeps the low 32 bits, so -1.0 gives 4294967295.
    return uint32_t(uint64_t(std::llround(value)));
}

} // namespace

uint32_t inputLevelBits(int input, int level)
{
    const uint32_t bit = input1Bit(level);
    switch (input) {
    case 1: return bit;
    case 2: return bit << 5;
    default: return bit | bit << 5;
    }
}

uint32_t modbusChannelBits(int channel)
{
    if (channel < 1 || channel > 16)
        return 0;
    // Channels 1 to 8 take bits 16 to 23, and channels 9 to 16 reuse those bits plus the bank-2
    // bit: channel 10 gives 0x20000 | 0x4000000 = 0x4020000.
    const uint32_t bit = 0x10000u << ((channel - 1) % 8);
    return channel > 8 ? (bit | TRIGGER_BIT_CHANNEL_BANK2) : bit;
}

int modbusChannelOf(uint32_t triggerMask2)
{
    for (int channel = 1; channel <= 16; ++channel)
        if (triggerMask2 == modbusChannelBits(channel))
            return channel;
    return 0;
}

int triggerKindOf(uint32_t triggerMask, uint32_t triggerMask2, int &channel)
{
    // The order of checks matters. A channel in triggerMask2 is tested before the counters, so a
    // counter bit alongside a channel decodes as a channel. The both-inputs pattern means DI1 or
    // DI2 in triggerMask, but DI1 and DI2 in triggerMask2.
    channel = 0;
    if (triggerMask == TRIGGER_BIT_TIME)
        return TRIGGER_TIME;
    if (triggerMask == TRIGGER_BIT_MESSAGE)
        return TRIGGER_MESSAGE;
    if (isInputValue(triggerMask, 0))
        return TRIGGER_DI1;
    if (isInputValue(triggerMask, 5))
        return TRIGGER_DI2;
    if (isBothInputsValue(triggerMask))
        return TRIGGER_DI1_OR_DI2;
    if (triggerMask == TRIGGER_BIT_WEAK_SIGNAL)
        return TRIGGER_WEAK_SIGNAL;
    if (triggerMask == TRIGGER_BIT_RESTART)
        return TRIGGER_RESTART;
    if (triggerMask == TRIGGER_BIT_ANALOG1)
        return TRIGGER_ANALOG1;
    if (triggerMask == TRIGGER_BIT_ANALOG2)
        return TRIGGER_ANALOG2;
    channel = modbusChannelOf(triggerMask2);
    if (channel)
        return TRIGGER_CHANNEL;
    if (triggerMask == TRIGGER_BIT_COUNTER1)
        return TRIGGER_COUNTER1;
    if (triggerMask == TRIGGER_BIT_COUNTER2)
        return TRIGGER_COUNTER2;
    if (isBothInputsValue(triggerMask2))
        return TRIGGER_DI1_AND_DI2;
    return -1;
}

uint8_t deviceOutputLevel(int level)
{
    // Editor level 1 falls to the default and is sent as code 0, which editorOutputLevel reads
    // back as 1.
    switch (level) {
    case 0: return 1;
    case 2: return 4;
    case 3: return 3;
    default: return 0;
    }
}

int editorOutputLevel(uint32_t deviceCode)
{
    switch (deviceCode) {
    case 1: return 0;
    case 0: return 1;
    case 4: return 2;
    case 3: return 3;
    default: return -1;
    }
}

uint32_t wholeMilliseconds(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return cutToU32(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qlonglong whole = value.toLongLong(&ok);
        if (ok)
            return uint32_t(uint64_t(whole));
        const double number = value.toDouble(&ok);
        return ok ? cutToU32(number) : 0;
    }
    default:
        return uint32_t(value.toULongLong());
    }
}

QString thresholdText(float value)
{
    // QString::number ignores the locale, so 12.5 always gives "12.50".
    return QString::number(double(value), 'f', 2);
}
