#include "SimCommandRules.h"

#include "LeBytes.h"
#include "SimRuleStore.h"

#include <cstring>

namespace {

QByteArray address(int code, int rule, int part = -1)
{
    QByteArray a;
    a.append(char(code)).append(char(rule));
    if (part >= 0)
        a.append(char(part));
    return a;
}

QByteArray f32(float value)
{
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

QByteArray header(uint32_t triggers, uint32_t triggers2, uint32_t actions)
{
    return LeBytes().u8(1).u8(0).u32(triggers).u32(triggers2).u32(actions).data();
}

QByteArray outputRecord(int deviceLevel, uint32_t delay, uint32_t duration)
{
    return LeBytes().u8(deviceLevel).u32(delay).u32(duration).u32(0).u32(0).data();
}

}

void seedExampleRules(SimRuleStore &rules)
{
    // 1: input 1 high, lock-out 30 s; output 1 activated after 5 s for 10 s.
    rules.setRecord(address(0x05, 1), header(0x4, 0, 0x1));
    rules.setRecord(address(0x07, 1, 1), LeBytes().u8(3).u32(0).u32(30000).data());
    rules.setRecord(address(0x08, 1, 1), outputRecord(1, 5000, 10000));
    // 3: every Monday at 07:30; restart.
    rules.setRecord(address(0x05, 3), header(0x800, 0, 0x8));
    rules.setRecord(address(0x0c, 3), LeBytes().u8(1).u8(0).u8(30).u8(7).u8(1).u8(1).u16(2026).u8(1).data());
    // 4: a message that holds "open"; alarm.
    rules.setRecord(address(0x05, 4), header(0x400, 0, 0x10));
    rules.setRecord(address(0x09, 4), "open");
    // 5: counter 2 reaches 100; status message.
    rules.setRecord(address(0x05, 5), header(0x2000000, 0, 0x4));
    rules.setRecord(address(0x07, 5, 2), LeBytes().u8(5).u32(100).u32(0).data());
    rules.setRecord(address(0x0a, 5), "@status message@");
    // 6: analog 1 within 4 to 20 for a minute; output 2 changes state.
    rules.setRecord(address(0x05, 6), header(0x4000, 0, 0x2));
    rules.setRecord(address(0x2c, 6, 1), LeBytes().u8(2).u32(0).u32(60000).raw(f32(20.0f)).raw(f32(4.0f)).data());
    rules.setRecord(address(0x08, 6, 2), outputRecord(4, 0, 0));
    // 8: restart; output 1 de-activated after 20 000 001 ms for 50 min, and an alarm.
    rules.setRecord(address(0x05, 8), header(0x2000, 0, 0x11));
    rules.setRecord(address(0x08, 8, 1), outputRecord(0, 20000001, 3000000));
}

