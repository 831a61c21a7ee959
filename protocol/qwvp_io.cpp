/*
 * Reads and writes the device's inputs, outputs, analog channels, GPIO, counters, power, screen,
 * sensor, serial-port and Modbus settings. Each request is a command code, an optional index and
 * packed fields, sent through wvpGet or wvpSet. Answers land in zero-filled local buffers and are
 * decoded field by field with the wvpbytes helpers, so fields a short answer did not carry decode
 * as zero. Most set requests repeat the get answer's layout behind the code and index, so answer
 * offset k sits at request offset k + 1 or k + 2. Several layouts switch on productNameRaw, or on
 * answerLength read right after wvpGet.
 */
#include "qwvp.h"

#include "wvpbytes.h"
#include "wvpio.h"

#include <QDebug>
#include <cstring>

// Single values and small records are decoded from a zero-filled buffer of this size; a
// longer answer is cut to it.
enum { SMALL_ANSWER = 32, RECORD_ANSWER = 64, LARGE_ANSWER = 256 };

// Every small read goes through here, with the answer bounded by the 32-byte array.
static int getSmall(qwvp &link, const uint8_t *request, uint16_t requestLength, uint8_t (&answer)[SMALL_ANSWER])
{
    return link.wvpGet(answer, sizeof answer, request, requestLength);
}

static int getByte(qwvp &link, uint8_t code, uint8_t &value)
{
    // Only the first answer byte is taken; value keeps its old content on failure.
    const uint8_t request[] = {code};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(link, request, sizeof request, answer);
    if (result == WVP_RESULT_OK)
        value = answer[0];
    return result;
}

static int getU32(qwvp &link, uint8_t code, uint32_t &value)
{
    // The first four answer bytes are decoded by wvpGetU32; on failure value is left as it was.
    const uint8_t request[] = {code};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(link, request, sizeof request, answer);
    if (result == WVP_RESULT_OK)
        value = wvpGetU32(answer);
    return result;
}

static int getIndexedFloat(qwvp &link, uint8_t code, uint8_t n, float &value)
{
    // Request [code, n]. The float is the first four answer bytes, and value is set only on
    // success.
    const uint8_t request[] = {code, n};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(link, request, sizeof request, answer);
    if (result == WVP_RESULT_OK)
        value = wvpGetFloat(answer);
    return result;
}

static int setByte(qwvp &link, uint8_t code, uint8_t value)
{
    // Two-byte request: the code, then the value.
    const uint8_t request[] = {code, value};
    return link.wvpSet(request, sizeof request);
}

static int setU32(qwvp &link, uint8_t code, uint32_t value)
{
    // Five bytes: the code, then the value packed by wvpPutU32.
    uint8_t request[5] = {code};
    wvpPutU32(request + 1, value);
    return link.wvpSet(request, sizeof request);
}

static int setIndexedFloat(qwvp &link, uint8_t code, uint8_t n, float value)
{
    // Six bytes: the code, the index, then the float packed by wvpPutFloat.
    uint8_t request[6] = {code, n};
    wvpPutFloat(request + 2, value);
    return link.wvpSet(request, sizeof request);
}

// ---- Inputs, outputs and simple settings

int qwvp::wvp_get_input_state(uint8_t n, uint8_t &state)
{
    // Follows the getByte pattern with the index added; state keeps its value on failure.
    const uint8_t request[] = {WVP_CMD_INPUT_STATE, n};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result == WVP_RESULT_OK)
        state = answer[0];
    return result;
}

int qwvp::wvp_get_output_state(uint8_t n, uint8_t &state)
{
    const uint8_t request[] = {WVP_CMD_OUTPUT_STATE, n};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result == WVP_RESULT_OK)
        state = answer[0];
    return result;
}

int qwvp::wvp_set_output(uint8_t n, uint8_t state, uint32_t value)
{
    // Seven bytes: code, output number, state, then the four-byte value. The get side returns only
    // the state byte.
    uint8_t request[7] = {WVP_CMD_OUTPUT_STATE, n, state};
    wvpPutU32(request + 3, value);
    return wvpSet(request, sizeof request);
}

// Plain 32-bit values through the helpers above; no range is checked here.
int qwvp::wvp_get_reporting_interval(uint32_t &value) { return getU32(*this, WVP_CMD_REPORTING_INTERVAL, value); }
int qwvp::wvp_set_reporting_interval(uint32_t value) { return setU32(*this, WVP_CMD_REPORTING_INTERVAL, value); }
int qwvp::wvp_get_collect_interval(uint32_t &value) { return getU32(*this, WVP_CMD_COLLECT_INTERVAL, value); }
int qwvp::wvp_set_collect_interval(uint32_t value) { return setU32(*this, WVP_CMD_COLLECT_INTERVAL, value); }
int qwvp::wvp_get_response_time(uint32_t &value) { return getU32(*this, WVP_CMD_RESPONSE_TIME, value); }
int qwvp::wvp_set_response_time(uint32_t value) { return setU32(*this, WVP_CMD_RESPONSE_TIME, value); }

int qwvp::wvp_get_ai_upper_limit(uint8_t n, float &value)
{
    // n selects the analog channel, both for the upper limit here and for the lower limit and
    // value below.
    return getIndexedFloat(*this, WVP_CMD_AI_UPPER_LIMIT, n, value);
}

int qwvp::wvp_set_ai_upper_limit(uint8_t n, float value)
{
    return setIndexedFloat(*this, WVP_CMD_AI_UPPER_LIMIT, n, value);
}

int qwvp::wvp_get_ai_lower_limit(uint8_t n, float &value)
{
    return getIndexedFloat(*this, WVP_CMD_AI_LOWER_LIMIT, n, value);
}

int qwvp::wvp_set_ai_lower_limit(uint8_t n, float value)
{
    return setIndexedFloat(*this, WVP_CMD_AI_LOWER_LIMIT, n, value);
}

int qwvp::wvp_get_ai_value(uint8_t n, float &value)
{
    return getIndexedFloat(*this, WVP_CMD_AI_VALUE, n, value);
}

int qwvp::wvp_get_ai_reading(uint8_t n, float &value, float &milliamps)
{
    // Sends the same request as wvp_get_ai_value, but also decodes the second float at offset 4.
    const uint8_t request[] = {WVP_CMD_AI_VALUE, n};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result != WVP_RESULT_OK)
        return result;
    value = wvpGetFloat(answer);
    milliamps = wvpGetFloat(answer + 4);
    return WVP_RESULT_OK;
}

int qwvp::wvp_get_ai_type(uint8_t n, uint8_t &aiEnable, uint8_t &aiType)
{
    const uint8_t request[] = {WVP_CMD_AI_TYPE, n};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result != WVP_RESULT_OK)
        return result;
    // Both outputs are written only on success.
    aiEnable = answer[0];
    aiType = answer[1];
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_ai_type(uint8_t n, uint8_t aiEnable, uint8_t aiType)
{
    // Four bytes: code, index, enable, type, in the order the two answer bytes come.
    const uint8_t request[] = {WVP_CMD_AI_TYPE, n, aiEnable, aiType};
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_ai_power(WvpAiPower &record)
{
    const uint8_t request[] = {WVP_CMD_AI_POWER};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result != WVP_RESULT_OK)
        return result;
    // Two 16-bit values at offsets 0 and 2, then the enable byte at 4. The six-byte set request is
    // the same layout behind the code.
    record.collectInterval = wvpGetU16(answer);
    record.aiPowerTime = wvpGetU16(answer + 2);
    record.aiPowerEnable = answer[4];
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_ai_power(const WvpAiPower &record)
{
    uint8_t request[6] = {WVP_CMD_AI_POWER};
    wvpPutU16(request + 1, record.collectInterval);
    wvpPutU16(request + 3, record.aiPowerTime);
    request[5] = record.aiPowerEnable;
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_gpio_config(uint8_t n, WvpGpioConfig &record)
{
    const uint8_t request[] = {WVP_CMD_GPIO_CONFIG, n};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result != WVP_RESULT_OK)
        return result;
    // Five bytes in order. wvp_set_gpio_config sends them back behind [code, n].
    record.gpioEnable = answer[0];
    record.gpioType = answer[1];
    record.gpioPull = answer[2];
    record.gpioKeepLastValue = answer[3];
    record.gpioFilter = answer[4];
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_gpio_config(uint8_t n, const WvpGpioConfig &record)
{
    const uint8_t request[] = {WVP_CMD_GPIO_CONFIG, n,
                               record.gpioEnable, record.gpioType, record.gpioPull,
                               record.gpioKeepLastValue, record.gpioFilter};
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_counter(uint8_t n, uint8_t &enable, uint8_t &start, uint32_t &count)
{
    const uint8_t request[] = {WVP_CMD_COUNTER, n};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result != WVP_RESULT_OK)
        return result;
    // In this reading the layout is enable, start, then the count at offset 2.
    enable = answer[0];
    start = answer[1];
    count = wvpGetU32(answer + 2);
    return WVP_RESULT_OK;
}

int qwvp::wvp_get_counter_value(uint8_t n, uint32_t &count, uint8_t &state)
{
    const uint8_t request[] = {WVP_CMD_COUNTER, n};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result != WVP_RESULT_OK)
        return result;
    // Same command as wvp_get_counter, but read as state at 0 and count at 1.
    state = answer[0];
    count = wvpGetU32(answer + 1);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_counter(uint8_t n, uint32_t value)
{
    uint8_t request[6] = {WVP_CMD_COUNTER, n};
    // The set carries only the count, placed at request offset 2 behind [code, n].
    wvpPutU32(request + 2, value);
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_auto_report(uint8_t &on)
{
    const uint8_t request[] = {WVP_CMD_AUTO_REPORT};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    // Unlike the other reads, a failure reports "off".
    on = (result == WVP_RESULT_OK && (answer[0] || answer[1])) ? 1 : 0;
    return result;
}

int qwvp::wvp_set_auto_report(uint8_t on)
{
    uint8_t request[3] = {WVP_CMD_AUTO_REPORT};
    // Any non-zero on is written as the 16-bit value 2, and off as 0.
    wvpPutU16(request + 1, on ? 2 : 0);
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_output_enable(uint8_t &outEn1, uint8_t &outEn2)
{
    const uint8_t request[] = {WVP_CMD_OUTPUT_ENABLE};
    uint8_t answer[SMALL_ANSWER] = {};
    const int result = getSmall(*this, request, sizeof request, answer);
    if (result != WVP_RESULT_OK)
        return result;
    outEn1 = answer[0];
    outEn2 = answer[1];
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_output_enable(uint8_t outEn1, uint8_t outEn2)
{
    // Three bytes, with the two enables in the order the answer gives them.
    const uint8_t request[] = {WVP_CMD_OUTPUT_ENABLE, outEn1, outEn2};
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_power_state(uint8_t &on) { return getByte(*this, WVP_CMD_POWER_STATE, on); }

int qwvp::wvp_set_power_state(uint8_t on)
{
    // Any non-zero value goes through the normal set and waits for its answer.
    if (on)
        return setByte(*this, WVP_CMD_POWER_STATE, on);
    // The device powers down at once and never answers.
    const uint8_t frame[] = {WVP_FRAME_DELIMITER, WVP_FRAME_SET, 0x07, 0x00,
                             WVP_CMD_POWER_STATE, 0x00, WVP_FRAME_DELIMITER};
    // The answer slot is cleared and the frame written directly, with no wait for a reply. OK is
    // returned whatever happens to the frame.
    clearAnswerSlot();
    wvp_send_pkt(frame, sizeof frame);
    return WVP_RESULT_OK;
}

// Power mode, screen and calibration-mode settings are single bytes handled through getByte and
// setByte.
int qwvp::wvp_get_power_mode(uint8_t &value) { return getByte(*this, WVP_CMD_POWER_MODE, value); }
int qwvp::wvp_set_power_mode(uint8_t value) { return setByte(*this, WVP_CMD_POWER_MODE, value); }

// The answer fills the caller's one-byte area and nothing past it.
int qwvp::wvp_get_solenoid_wiring(uint8_t &value)
{
    const uint8_t request[] = {WVP_CMD_SOLENOID_WIRING};
    const int result = wvpGet(&value, 1, request, sizeof request);
    qDebug().noquote() << QString::asprintf("====================power= %d\n", value);
    return result;
}

int qwvp::wvp_set_solenoid_wiring(uint8_t value) { return setByte(*this, WVP_CMD_SOLENOID_WIRING, value); }

int qwvp::wvp_get_data_reporting(uint8_t &value)
{
    const uint8_t request[] = {WVP_CMD_DATA_REPORTING};
    // As with the solenoid wiring, at most one byte lands in value.
    return wvpGet(&value, 1, request, sizeof request);
}

int qwvp::wvp_set_data_reporting(uint8_t value) { return setByte(*this, WVP_CMD_DATA_REPORTING, value); }
int qwvp::wvp_get_screen_auto_sleep(uint8_t &value) { return getByte(*this, WVP_CMD_SCREEN_AUTO_SLEEP, value); }
int qwvp::wvp_set_screen_auto_sleep(uint8_t value) { return setByte(*this, WVP_CMD_SCREEN_AUTO_SLEEP, value); }
int qwvp::wvp_get_screen_display_mode(uint8_t &value) { return getByte(*this, WVP_CMD_SCREEN_DISPLAY_MODE, value); }
int qwvp::wvp_set_screen_display_mode(uint8_t value) { return setByte(*this, WVP_CMD_SCREEN_DISPLAY_MODE, value); }
int qwvp::wvp_get_calibration_mode(uint8_t &mode) { return getByte(*this, WVP_CMD_CALIBRATION_MODE, mode); }
int qwvp::wvp_set_calibration_mode(uint8_t mode) { return setByte(*this, WVP_CMD_CALIBRATION_MODE, mode); }

// ---- Sensor settings

int qwvp::wvp_get_calibration(uint8_t &tempEnable, int16_t &temperature, uint8_t &humiEnable, int16_t &humidity)
{
    const uint8_t request[] = {WVP_CMD_CALIBRATION};
    uint8_t answer[RECORD_ANSWER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    // Offsets 0, 1, 3 and 4 hold the enable byte, the signed temperature, the enable byte and the
    // signed humidity. The seven-byte set request repeats them after the code.
    tempEnable = answer[0];
    temperature = wvpGetI16(answer + 1);
    humiEnable = answer[3];
    humidity = wvpGetI16(answer + 4);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_calibration(uint8_t tempEnable, int16_t temperature, uint8_t humiEnable, int16_t humidity)
{
    uint8_t request[7] = {WVP_CMD_CALIBRATION, tempEnable};
    // Signed values are packed through a uint16_t cast, so -5 goes out as 0xFFFB and reads back as
    // -5 through wvpGetI16.
    wvpPutU16(request + 2, uint16_t(temperature));
    request[4] = humiEnable;
    wvpPutU16(request + 5, uint16_t(humidity));
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_abnormal_set(WvpAbnormalHead &head, WvpAbnormalTail &tail)
{
    const uint8_t request[] = {WVP_CMD_ABNORMAL_SET};
    uint8_t answer[LARGE_ANSWER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    // One value is split over the two records: its low byte at offset 3 goes to head, its high
    // byte at offset 4 to tail.
    head.abnormalEnable = answer[0];
    head.abnormalRange = wvpGetI16(answer + 1);
    head.abnormalValueLow = answer[3];
    tail.abnormalValueHigh = answer[4];
    tail.abnormalRetryCount = answer[5];
    tail.abnormalRetryInterval = answer[6];
    // Logs both bytes and their combined value; low 16 and high 2 give 528.
    qDebug() << "wvp_get_abnormal_set"
             << QString::asprintf("%d %d %d  %d", answer[3], answer[4], answer[4] * 256,
                                  answer[4] * 256 + answer[3]);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_abnormal_set(const WvpAbnormalHead &head, const WvpAbnormalTail &tail)
{
    // Eight bytes, with answer offset k placed at request offset k + 1.
    uint8_t request[8] = {WVP_CMD_ABNORMAL_SET, head.abnormalEnable};
    wvpPutU16(request + 2, uint16_t(head.abnormalRange));
    request[4] = head.abnormalValueLow;
    request[5] = tail.abnormalValueHigh;
    request[6] = tail.abnormalRetryCount;
    request[7] = tail.abnormalRetryInterval;
    qDebug() << "wvp_set_abnormal_set"
             << QString::asprintf("%d %d %d", head.abnormalValueLow, tail.abnormalValueHigh, 4);
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_get_threshold_block(WvpSensorCalibrationBlock &block)
{
    const uint8_t request[] = {WVP_CMD_THRESHOLD_BLOCK};
    uint8_t answer[LARGE_ANSWER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    // Each group takes WVP_SENSOR_GROUP_SIZE bytes, with fields at offsets 0-3, 4, 6, 8, 10 and
    // 12. The reserved bytes are copied through, so a read followed by a set returns them
    // unchanged.
    for (int i = 0; i < WVP_SENSOR_GROUPS; ++i) {
        const uint8_t *p = answer + i * WVP_SENSOR_GROUP_SIZE;
        WvpSensorGroup &g = block.groups[i];
        g.dataCollection = p[0];
        g.tempUnit = p[1];
        g.calibrationEnable = p[2];
        g.reserved3 = p[3];
        g.calibrationValue = wvpGetI16(p + 4);
        std::memcpy(g.reserved6, p + 6, sizeof g.reserved6);
        g.calibrationValue2 = wvpGetI16(p + 8);
        g.alarmValue = wvpGetU16(p + 10);
        g.alarmEnable = p[12];
        std::memcpy(g.reserved13, p + 13, sizeof g.reserved13);
    }
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_threshold_block(const WvpSensorCalibrationBlock &block)
{
    // One code byte, then the whole block, with groups packed at the read's offsets shifted by
    // that byte.
    uint8_t request[1 + WVP_SENSOR_BLOCK_SIZE] = {WVP_CMD_THRESHOLD_BLOCK};
    for (int i = 0; i < WVP_SENSOR_GROUPS; ++i) {
        uint8_t *p = request + 1 + i * WVP_SENSOR_GROUP_SIZE;
        const WvpSensorGroup &g = block.groups[i];
        p[0] = g.dataCollection;
        p[1] = g.tempUnit;
        p[2] = g.calibrationEnable;
        p[3] = g.reserved3;
        wvpPutU16(p + 4, uint16_t(g.calibrationValue));
        std::memcpy(p + 6, g.reserved6, sizeof g.reserved6);
        wvpPutU16(p + 8, uint16_t(g.calibrationValue2));
        wvpPutU16(p + 10, g.alarmValue);
        p[12] = g.alarmEnable;
        std::memcpy(p + 13, g.reserved13, sizeof g.reserved13);
    }
    return wvpSet(request, sizeof request);
}

// The "Y6" sensors swap the two limits and the two times and know no second limits.
int qwvp::wvp_get_threshold_alarm(uint8_t n, WvpThresholdAlarm &record)
{
    const uint8_t request[] = {WVP_CMD_THRESHOLD_ALARM, n};
    uint8_t answer[LARGE_ANSWER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    // If productNameRaw has not been read, every device is handled as a model other than Y6.
    const bool y6 = productNameRaw.contains(QLatin1String("Y6"));
    record.thresholdMode = answer[0];
    // Y6 answers carry less at 1, greater at 3, lock at 5 and continue at 7; other models swap
    // each pair. The enable byte and the second limits are read in both cases.
    record.thresholdGreater = wvpGetI16(answer + (y6 ? 3 : 1));
    record.thresholdLess = wvpGetI16(answer + (y6 ? 1 : 3));
    record.thresholdContinue = wvpGetU16(answer + (y6 ? 7 : 5));
    record.thresholdLock = wvpGetU16(answer + (y6 ? 5 : 7));
    record.thresholdEnable = answer[9];
    record.thresholdGreater2 = wvpGetI16(answer + 10);
    record.thresholdLess2 = wvpGetI16(answer + 12);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_threshold_alarm(uint8_t n, const WvpThresholdAlarm &record)
{
    qDebug().noquote() << QString::asprintf("set kq23y6 alarm :::::: %d\n", record.thresholdEnable);
    const bool y6 = productNameRaw.contains(QLatin1String("Y6"));
    // Mode goes at request offset 2, and answer offset k maps to request offset k + 2.
    uint8_t request[16] = {WVP_CMD_THRESHOLD_ALARM, n, uint8_t(record.thresholdMode)};
    if (y6) {
        wvpPutU16(request + 3, uint16_t(record.thresholdLess));
        wvpPutU16(request + 5, uint16_t(record.thresholdGreater));
        wvpPutU16(request + 7, record.thresholdLock);
        wvpPutU16(request + 9, record.thresholdContinue);
        // Y6 requests stop after eleven bytes, with no enable byte and no second limits.
        return wvpSet(request, 11);
    }
    wvpPutU16(request + 3, uint16_t(record.thresholdGreater));
    wvpPutU16(request + 5, uint16_t(record.thresholdLess));
    wvpPutU16(request + 7, record.thresholdContinue);
    wvpPutU16(request + 9, record.thresholdLock);
    request[11] = record.thresholdEnable;
    wvpPutU16(request + 12, uint16_t(record.thresholdGreater2));
    wvpPutU16(request + 14, uint16_t(record.thresholdLess2));
    return wvpSet(request, sizeof request);
}

// ---- Serial ports

// Offsets in the answer; the SET carries [code, port] in front.
enum {
    // The fixed part runs from the baud rate at 0 to the 32-byte register text at 21-52, so the
    // server fields start at 53.
    UART_FIXED_END = 53,
    UART_TEXT = 64,
    UART_REGISTER = 32,
    UART_LONG_MIN = 118 // answers this long or longer carry the servers as texts
};

int qwvp::wvp_get_uartcfg(WvpUartConfig &record, uint8_t port)
{
    const uint8_t request[] = {WVP_CMD_UARTCFG, port};
    // The answer area is the full request-buffer size, zero-filled.
    uint8_t answer[WVP_REQUEST_BUFFER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    record.baudrate = wvpGetU32(answer);
    record.databits = answer[4];
    record.stopbits = answer[5];
    record.parity = answer[6];
    record.reserved = answer[7];
    record.serialMode = answer[8];
    record.serialEnable = answer[9];
    record.protocol = answer[10];
    record.keepAliveInterval = wvpGetU16(answer + 11);
    record.reconnectInterval = wvpGetU16(answer + 13);
    record.keppAliveRetryTimes = wvpGetU16(answer + 15);
    record.packetLength = wvpGetU16(answer + 17);
    record.frameInterval = wvpGetU16(answer + 19);
    std::memcpy(record.registerString, answer + 21, UART_REGISTER);
    // registerString needs room for 33 bytes: the 32 copied bytes plus this NUL.
    record.registerString[UART_REGISTER] = '\0';
    // Only the server fields of the layout that came are filled; the others keep their values.
    const uint8_t *p = answer + UART_FIXED_END;
    // Answers of 118 bytes or more are read in the long layout, with two 64-byte server texts.
    // Shorter ones use the short layout, with two four-byte addresses and their ports.
    if (answerLength >= UART_LONG_MIN) {
        std::memcpy(record.serverAddr1, p, UART_TEXT);
        record.serverAddr1[UART_TEXT] = '\0';
        // Port 1 follows the first text at offset 64. The second text is at 66, port 2 at 130, and
        // the bridge bytes at 132 and 133.
        record.serverPort1 = wvpGetU16(p + 64);
        std::memcpy(record.serverAddr2, p + 66, UART_TEXT);
        record.serverAddr2[UART_TEXT] = '\0';
        record.serverPort2 = wvpGetU16(p + 130);
        record.bridgeLoraWanEnable = p[132];
        record.bridgeLoraWanPort = p[133];
    } else {
        std::memcpy(record.serverIp1, p, 4);
        record.serverPort1 = wvpGetU16(p + 4);
        std::memcpy(record.serverIp2, p + 6, 4);
        record.serverPort2 = wvpGetU16(p + 10);
    }
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_uartcfg(const WvpUartConfig &record, uint8_t port, bool longLayout)
{
    qDebug() << "wvp_set_uartcfg" << longLayout;
    // [code, port] come before the record, so every answer offset k appears at request offset k +
    // 2.
    uint8_t request[WVP_REQUEST_BUFFER] = {WVP_CMD_UARTCFG, port};
    uint8_t *a = request + 2;
    wvpPutU32(a, record.baudrate);
    a[4] = record.databits;
    a[5] = record.stopbits;
    a[6] = record.parity;
    a[7] = record.reserved;
    a[8] = record.serialMode;
    a[9] = record.serialEnable;
    a[10] = uint8_t(record.protocol);
    wvpPutU16(a + 11, record.keepAliveInterval);
    wvpPutU16(a + 13, record.reconnectInterval);
    wvpPutU16(a + 15, record.keppAliveRetryTimes);
    wvpPutU16(a + 17, record.packetLength);
    wvpPutU16(a + 19, record.frameInterval);
    std::memcpy(a + 21, record.registerString, UART_REGISTER);
    uint8_t *p = a + UART_FIXED_END;
    // The caller chooses the layout; nothing here compares it with the length the device answered
    // with.
    if (longLayout) {
        std::memcpy(p, record.serverAddr1, UART_TEXT);
        wvpPutU16(p + 64, record.serverPort1);
        std::memcpy(p + 66, record.serverAddr2, UART_TEXT);
        wvpPutU16(p + 130, record.serverPort2);
        p[132] = record.bridgeLoraWanEnable;
        p[133] = record.bridgeLoraWanPort;
        return wvpSet(request, 2 + WVP_UARTCFG_LONG);
    }
    std::memcpy(p, record.serverIp1, 4);
    wvpPutU16(p + 4, record.serverPort1);
    std::memcpy(p + 6, record.serverIp2, 4);
    wvpPutU16(p + 10, record.serverPort2);
    return wvpSet(request, 2 + WVP_UARTCFG_SHORT);
}

// ---- Modbus master

// The models with serial power and an RS485 bridge carry the whole settings record.
static bool hasLongModbusConfig(const QString &productName)
{
    static const char *const models[] = {"Z9", "RI731", "ZA732", "VO741", "VU742"};
    for (const char *model : models) {
        if (productName.contains(QLatin1String(model)))
            return true;
    }
    return false;
}

int qwvp::wvp_get_modbus_config(WvpModbusConfig &record)
{
    // The code alone is sent. The first three 16-bit values of the answer are read for every
    // model.
    const uint8_t request[] = {WVP_CMD_MODBUS_CONFIG};
    uint8_t answer[RECORD_ANSWER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    record.executionInterval = wvpGetU16(answer);
    record.maxRespTime = wvpGetU16(answer + 2);
    record.maxRetryTime = wvpGetU16(answer + 4);
    // Other models get only the first three values; the rest of the record keeps what it held.
    if (hasLongModbusConfig(productNameRaw)) {
        record.dataCollectInterval = wvpGetU16(answer + 6);
        record.serialPowerTime = wvpGetU16(answer + 8);
        record.serialRs485BridgeEnable = answer[10];
        record.serialRs485BridgePort = answer[11];
        record.serialPower = answer[12];
    }
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_modbus_config(const WvpModbusConfig &record)
{
    // Sized for the long record; short models send only its first part.
    uint8_t request[1 + WVP_MODBUS_CONFIG_LONG] = {WVP_CMD_MODBUS_CONFIG};
    wvpPutU16(request + 1, record.executionInterval);
    wvpPutU16(request + 3, record.maxRespTime);
    wvpPutU16(request + 5, record.maxRetryTime);
    if (!hasLongModbusConfig(productNameRaw))
        return wvpSet(request, 1 + WVP_MODBUS_CONFIG_SHORT);
    wvpPutU16(request + 7, record.dataCollectInterval);
    wvpPutU16(request + 9, record.serialPowerTime);
    request[11] = record.serialRs485BridgeEnable;
    request[12] = record.serialRs485BridgePort;
    request[13] = record.serialPower;
    return wvpSet(request, sizeof request);
}

// The channel name follows the eight fixed answer bytes and takes at most 16 bytes.
enum { MODBUS_NAME = 16, MODBUS_NAME_OFFSET = 8 };

int qwvp::wvp_get_modbus_channel(WvpModbusChannel &record, uint8_t channel)
{
    const uint8_t request[] = {WVP_CMD_MODBUS_CHANNEL, channel};
    uint8_t answer[RECORD_ANSWER] = {};
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    // An answer that stops before the name is no channel record (the name length would
    // go negative): refused, the record stays as it was.
    if (answerLength < MODBUS_NAME_OFFSET) {
        qDebug() << "wvp_get_modbus_channel" << "short answer" << answerLength;
        return WVP_RESULT_FAILED;
    }
    record.enable = answer[0];
    record.slaveid = answer[1];
    record.quantity = answer[2];
    record.type = answer[3];
    record.sign = answer[4];
    record.dp = answer[5];
    record.addr = wvpGetU16(answer + 6);
    std::memset(record.name, 0, sizeof record.name);
    // The name length is answerLength - 8, capped at 16: a 20-byte answer gives 12 name bytes and
    // a 30-byte one gives 16. The memset leaves the rest zero.
    std::memcpy(record.name, answer + MODBUS_NAME_OFFSET, qMin<int>(answerLength - MODBUS_NAME_OFFSET, MODBUS_NAME));
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_modbus_channel(const WvpModbusChannel &record, uint8_t channel)
{
    // 26 bytes: code, channel, six fixed bytes, the address at 8 and the name from 10. The tail is
    // zero-filled.
    uint8_t request[2 + MODBUS_NAME_OFFSET + MODBUS_NAME] = {WVP_CMD_MODBUS_CHANNEL, channel,
                                                             record.enable, record.slaveid, record.quantity,
                                                             record.type, record.sign, record.dp};
    wvpPutU16(request + 8, record.addr);
    // At most 15 characters and a NUL; a longer name is cut.
    std::memcpy(request + 10, record.name, qstrnlen(record.name, MODBUS_NAME - 1));
    return wvpSet(request, sizeof request);
}

static void putModbusItem(uint8_t *p, const WvpModbusChannel &channel)
{
    // Item order differs from the channel record: type, slave id, address, quantity, sign.
    p[0] = channel.type;
    p[1] = channel.slaveid;
    wvpPutU16(p + 2, channel.addr);
    p[4] = channel.quantity;
    p[5] = channel.sign;
}

// Value answers go to the caller whole, cut to the caller's buffer.
static int getModbusAnswer(qwvp &link, const uint8_t *request, uint16_t requestLength, uint8_t *buffer,
                           uint16_t size, uint16_t &length)
{
    const int result = link.wvpGet(buffer, size, request, requestLength);
    if (result == WVP_RESULT_OK)
        length = qMin(link.answerLength, size);
    return result;
}

int qwvp::wvp_get_modbus_values(uint8_t n, const WvpModbusChannel *channels, uint8_t *buffer, uint16_t size,
                                uint16_t &length)
{
    // n is checked before it sizes the request. Zero channels with a null pointer pass and send a
    // two-byte request.
    if (n > WVP_MODBUS_VALUES_MAX || (n && !channels)) {
        qDebug() << "wvp_get_modbus_values" << "too many channels" << n;
        return WVP_RESULT_FAILED;
    }
    uint8_t request[2 + WVP_MODBUS_ITEM_SIZE * WVP_MODBUS_VALUES_MAX] = {WVP_CMD_MODBUS_VALUE, n};
    for (int i = 0; i < n; ++i)
        putModbusItem(request + 2 + WVP_MODBUS_ITEM_SIZE * i, channels[i]);
    // Collecting many channels takes the device longer than any other answer.
    readTimeout = 25000;
    const int result = getModbusAnswer(*this, request, uint16_t(2 + WVP_MODBUS_ITEM_SIZE * n), buffer, size, length);
    // Set back to 12000 afterwards, whatever it held before the call.
    readTimeout = 12000;
    return result;
}

int qwvp::wvp_get_modbus_value(uint8_t channel, uint8_t *buffer, uint16_t size, uint16_t &length)
{
    const uint8_t request[] = {WVP_CMD_MODBUS_VALUE, channel};
    // Same work as getModbusAnswer, with the answer length also logged.
    const int result = wvpGet(buffer, size, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    qDebug().noquote() << QString::asprintf("wvp_get_modbus_value  size ....%d\n ", answerLength);
    length = qMin(answerLength, size);
    return WVP_RESULT_OK;
}

int qwvp::wvp_get_modbus_item(uint8_t n, const WvpModbusChannel &channel, uint8_t *buffer, uint16_t size,
                              uint16_t &length)
{
    // A single-item request: code, n, then the item bytes from putModbusItem.
    uint8_t request[2 + WVP_MODBUS_ITEM_SIZE] = {WVP_CMD_MODBUS_VALUE, n};
    putModbusItem(request + 2, channel);
    return getModbusAnswer(*this, request, sizeof request, buffer, size, length);
}
