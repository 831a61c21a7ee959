/*
 * Reads and writes an alarm rule's header, conditions, actions, time and texts, each with one GET
 * or SET exchange. A getter sends the sub-command, rule and index bytes, takes the answer into a
 * zero-filled buffer and unpacks fields at fixed little-endian offsets. A setter packs the same
 * fields after the addressing bytes and sends them in one request. A failed GET returns its result
 * with the record untouched, and an answer shorter than the record reads as zeros past its end.
 */
#include "qwvp.h"

#include "wvpbytes.h"
#include "wvpfieldio.h"
#include "wvprules.h"

// Fixed-size rule answers are 9 to 17 bytes; anything past this buffer is ignored.
enum { RULE_ANSWER_BUFFER = 32, RULE_MODBUS_ANSWER_BUFFER = 64 };

int qwvp::wvp_get_rule_header(uint8_t rule, WvpRuleHeader &header)
{
    const uint8_t request[] = {WVP_CMD_RULE_HEADER, rule};
    uint8_t answer[RULE_ANSWER_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    // The answer is enable and reserved bytes, then three 32-bit masks at 2, 6 and 10, 14 bytes in
    // all; bytes 2 to 5 of 01 00 00 00 give ifMask 1.
    header.enable = answer[0];
    header.reserved = answer[1];
    header.ifMask = wvpGetU32(answer + 2);
    header.ifMask2 = wvpGetU32(answer + 6);
    header.thenMask = wvpGetU32(answer + 10);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_header(uint8_t rule, const WvpRuleHeader &header)
{
    // The answer layout shifted by the two addressing bytes: masks at 4, 8 and 12, 16 bytes in
    // all.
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
    // Nine bytes: the level, then continue time at 1 and lock time at 5.
    record.inputLevel = answer[0];
    record.continueForSec = wvpGetU32(answer + 1);
    record.setLockTime = wvpGetU32(answer + 5);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_condition(uint8_t rule, uint8_t condition, const WvpRuleCondition &record)
{
    // inputLevel is cut to one byte, and the two times follow at 4 and 8, 12 bytes in all.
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
    // The thresholds sit at 9 and 13, so the answer is 17 bytes.
    record.low = wvpGetU32(answer + 9);
    record.high = wvpGetU32(answer + 13);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_action(uint8_t rule, uint8_t action, const WvpRuleAction &record)
{
    uint8_t request[20] = {WVP_CMD_RULE_ACTION, rule, action, uint8_t(record.level)};
    wvpPutU32(request + 4, record.delay);
    // The same level-2 choice as the GET decides which duration fills bytes 8 to 11.
    wvpPutU32(request + 8, record.level == 2 ? record.durationWF : record.duration);
    wvpPutU32(request + 12, record.low);
    wvpPutU32(request + 16, record.high);
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_rule_time(uint8_t rule, WvpRuleTime &record)
{
    const uint8_t request[] = {WVP_CMD_RULE_TIME, rule};
    uint8_t answer[RULE_ANSWER_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    record.enable = answer[0];
    record.time.second = answer[1];
    record.time.minute = answer[2];
    record.time.hour = answer[3];
    record.time.day = answer[4];
    record.time.month = answer[5];
    // The year is the only 16-bit field, at bytes 6 and 7; day of week follows at 8.
    record.time.year = wvpGetU16(answer + 6);
    record.time.dayOfWeek = answer[8];
    return WVP_RESULT_OK;
}

// The SET always enables the condition, whatever the record's enable holds.
int qwvp::wvp_set_rule_time(uint8_t rule, const WvpRuleTime &record)
{
    // The enable byte is fixed at 1; the time fields follow in GET order, with the year at 8 and 9
    // and day of week last, 11 bytes in all.
    uint8_t request[11] = {WVP_CMD_RULE_TIME, rule, 1,
                           record.time.second, record.time.minute, record.time.hour,
                           record.time.day, record.time.month};
    wvpPutU16(request + 8, record.time.year);
    request[10] = record.time.dayOfWeek;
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
    // Thresholds are 32-bit float bit patterns at 9 and 13.
    record.aboveValue = wvpGetFloat(answer + 9);
    record.belowValue = wvpGetFloat(answer + 13);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_analog_condition(uint8_t rule, uint8_t condition, const WvpRuleAnalogCondition &record)
{
    // The SET keeps the answer's order, lock time before continue time.
    uint8_t request[20] = {WVP_CMD_RULE_ANALOG_CONDITION, rule, condition, uint8_t(record.analogStatus)};
    wvpPutU32(request + 4, record.setLockTime);
    wvpPutU32(request + 8, record.continueForSec);
    wvpPutFloat(request + 12, record.aboveValue);
    wvpPutFloat(request + 16, record.belowValue);
    return wvpSet(request, sizeof request);
}

// Unlike the other getters, this one takes the record first and uses the larger 64-byte buffer.
int qwvp::wvp_get_rule_modbus_condition(WvpRuleModbusCondition &record, uint8_t rule, uint8_t condition)
{
    const uint8_t request[] = {WVP_CMD_RULE_MODBUS_CONDITION, rule, condition};
    uint8_t answer[RULE_MODBUS_ANSWER_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    record.mudbusStatus = answer[0];
    record.continueForSec = wvpGetU32(answer + 1);
    // Here continue time comes before lock time, the reverse of the analog condition.
    record.setLockTime = wvpGetU32(answer + 5);
    record.aboveValue = wvpGetFloat(answer + 9);
    record.belowValue = wvpGetFloat(answer + 13);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_rule_modbus_condition(const WvpRuleModbusCondition &record, uint8_t rule, uint8_t condition)
{
    // Same order as the GET: status, continue time, lock time, then the above and below floats.
    uint8_t request[20] = {WVP_CMD_RULE_MODBUS_CONDITION, rule, condition, uint8_t(record.mudbusStatus)};
    wvpPutU32(request + 4, record.continueForSec);
    wvpPutU32(request + 8, record.setLockTime);
    wvpPutFloat(request + 12, record.aboveValue);
    wvpPutFloat(request + 16, record.belowValue);
    return wvpSet(request, sizeof request);
}

// Texts: the caller reads them NUL-terminated; a text whose payload length would not fit
// its length byte is refused.
int qwvp::wvp_get_rule_sms_text(uint8_t rule, char *buffer, uint16_t size)
{
    return wvpGetText(*this, {WVP_CMD_RULE_SMS_TEXT, rule}, buffer, size);
}

int qwvp::wvp_set_rule_sms_text(uint8_t rule, const char *text)
{
    // With the two head bytes, a text of more than 253 characters exceeds 255 and is refused.
    return wvpSetText(*this, {WVP_CMD_RULE_SMS_TEXT, rule}, text);
}

int qwvp::wvp_get_rule_status_text(uint8_t rule, char *buffer, uint16_t size)
{
    return wvpGetText(*this, {WVP_CMD_RULE_STATUS_TEXT, rule}, buffer, size);
}

int qwvp::wvp_set_rule_status_text(uint8_t rule, const char *text)
{
    return wvpSetText(*this, {WVP_CMD_RULE_STATUS_TEXT, rule}, text);
}
