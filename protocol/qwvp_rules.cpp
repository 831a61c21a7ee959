#include "qwvp.h"

#include "wvpbytes.h"
#include "wvprules.h"

#include <QDebug>
#include <cstring>

// Fixed-size rule answers are 9 to 17 bytes; anything past this buffer is ignored.
enum { RULE_ANSWER_BUFFER = 32, RULE_MODBUS_ANSWER_BUFFER = 64 };

int qwvp::wvp_get_rule_header(uint8_t rule, WvpRuleHeader &header)
{
    const uint8_t request[] = {WVP_CMD_RULE_HEADER, rule};
    uint8_t answer[RULE_ANSWER_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    header.enable = answer[0];
    header.reserved = answer[1];
    header.ifMask = wvpGetU32(answer + 2);
    header.ifMask2 = wvpGetU32(answer + 6);
    header.thenMask = wvpGetU32(answer + 10);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_header(uint8_t rule, const WvpRuleHeader &header)
{
    uint8_t request[16] = {WVP_CMD_RULE_HEADER, rule, header.enable, header.reserved};
    wvpPutU32(request + 4, header.ifMask);
    wvpPutU32(request + 8, header.ifMask2);
    wvpPutU32(request + 12, header.thenMask);
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_rule_condition(uint8_t rule, uint8_t condition, WvpRuleCondition &record)
{
    const uint8_t request[] = {WVP_CMD_RULE_CONDITION, rule, condition};
    uint8_t answer[RULE_ANSWER_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    record.inputLevel = answer[0];
    record.continueForSec = wvpGetU32(answer + 1);
    record.setLockTime = wvpGetU32(answer + 5);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_condition(uint8_t rule, uint8_t condition, const WvpRuleCondition &record)
{
    uint8_t request[12] = {WVP_CMD_RULE_CONDITION, rule, condition, uint8_t(record.inputLevel)};
    wvpPutU32(request + 4, record.continueForSec);
    wvpPutU32(request + 8, record.setLockTime);
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_rule_action(uint8_t rule, uint8_t action, WvpRuleAction &record)
{
    const uint8_t request[] = {WVP_CMD_RULE_ACTION, rule, action};
    uint8_t answer[RULE_ANSWER_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    record.level = answer[0];
    record.delay = wvpGetU32(answer + 1);
    // One wire slot for two fields: level 2 names the other one; the other keeps its value.
    if (record.level == 2)
        record.durationWF = wvpGetU32(answer + 5);
    else
        record.duration = wvpGetU32(answer + 5);
    record.low = wvpGetU32(answer + 9);
    record.high = wvpGetU32(answer + 13);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_action(uint8_t rule, uint8_t action, const WvpRuleAction &record)
{
    uint8_t request[20] = {WVP_CMD_RULE_ACTION, rule, action, uint8_t(record.level)};
    wvpPutU32(request + 4, record.delay);
    wvpPutU32(request + 8, record.level == 2 ? record.durationWF : record.duration);
    wvpPutU32(request + 12, record.low);
    wvpPutU32(request + 16, record.high);
    return wvpSet(request, sizeof request);
}

// The analog condition carries the lock time before the continue time.
int qwvp::wvp_get_rule_analog_condition(uint8_t rule, uint8_t condition, WvpRuleAnalogCondition &record)
{
    const uint8_t request[] = {WVP_CMD_RULE_ANALOG_CONDITION, rule, condition};
    uint8_t answer[RULE_ANSWER_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    record.analogStatus = answer[0];
    record.setLockTime = wvpGetU32(answer + 1);
    record.continueForSec = wvpGetU32(answer + 5);
    record.aboveValue = wvpGetFloat(answer + 9);
    record.belowValue = wvpGetFloat(answer + 13);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_analog_condition(uint8_t rule, uint8_t condition, const WvpRuleAnalogCondition &record)
{
    uint8_t request[20] = {WVP_CMD_RULE_ANALOG_CONDITION, rule, condition, uint8_t(record.analogStatus)};
    wvpPutU32(request + 4, record.setLockTime);
    wvpPutU32(request + 8, record.continueForSec);
    wvpPutFloat(request + 12, record.aboveValue);
    wvpPutFloat(request + 16, record.belowValue);
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_rule_modbus_condition(WvpRuleModbusCondition &record, uint8_t rule, uint8_t condition)
{
    const uint8_t request[] = {WVP_CMD_RULE_MODBUS_CONDITION, rule, condition};
    uint8_t answer[RULE_MODBUS_ANSWER_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    record.mudbusStatus = answer[0];
    record.continueForSec = wvpGetU32(answer + 1);
    record.setLockTime = wvpGetU32(answer + 5);
    record.aboveValue = wvpGetFloat(answer + 9);
    record.belowValue = wvpGetFloat(answer + 13);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_modbus_condition(const WvpRuleModbusCondition &record, uint8_t rule, uint8_t condition)
{
    uint8_t request[20] = {WVP_CMD_RULE_MODBUS_CONDITION, rule, condition, uint8_t(record.mudbusStatus)};
    wvpPutU32(request + 4, record.continueForSec);
    wvpPutU32(request + 8, record.setLockTime);
    wvpPutFloat(request + 12, record.aboveValue);
    wvpPutFloat(request + 16, record.belowValue);
    return wvpSet(request, sizeof request);
}

// The caller reads the text as NUL-terminated: keep room for the terminator.
static int getRuleText(qwvp &link, uint8_t code, uint8_t rule, char *buffer, uint16_t size)
{
    if (!buffer || size == 0)
        return WVP_RESULT_FAILED;
    const uint8_t request[] = {code, rule};
    const int result = link.wvpGet(reinterpret_cast<uint8_t *>(buffer), uint16_t(size - 1), request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    buffer[qMin<uint16_t>(link.answerLength, uint16_t(size - 1))] = '\0';
    return WVP_RESULT_OK;
}

// The payload length travels in one byte: a longer text would wrap it, so it is refused.
static int setRuleText(qwvp &link, uint8_t code, uint8_t rule, const char *text)
{
    const size_t length = text ? std::strlen(text) : 0;
    if (!text || length > WVP_RULE_TEXT_MAX) {
        qDebug() << "setRuleText" << "text too long" << length;
        return WVP_RESULT_FAILED;
    }
    uint8_t request[WVP_REQUEST_BUFFER] = {code, rule};
    std::memcpy(request + 2, text, length);
    return link.wvpSet(request, uint16_t(length + 2));
}

int qwvp::wvp_get_rule_sms_text(uint8_t rule, char *buffer, uint16_t size)
{
    return getRuleText(*this, WVP_CMD_RULE_SMS_TEXT, rule, buffer, size);
}

int qwvp::wvp_set_rule_sms_text(uint8_t rule, const char *text)
{
    return setRuleText(*this, WVP_CMD_RULE_SMS_TEXT, rule, text);
}

int qwvp::wvp_get_rule_status_text(uint8_t rule, char *buffer, uint16_t size)
{
    return getRuleText(*this, WVP_CMD_RULE_STATUS_TEXT, rule, buffer, size);
}

int qwvp::wvp_set_rule_status_text(uint8_t rule, const char *text)
{
    return setRuleText(*this, WVP_CMD_RULE_STATUS_TEXT, rule, text);
}
