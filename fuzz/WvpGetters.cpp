/*
 * Holds a fixed table of calls to the client's GET decoders. Each call has output buffers sized
 * for it and derives channel, index or length values from one argument byte. The table is built
 * once and shared. count gives its size. run picks an entry by index modulo that size, so any int
 * index reaches some entry.
 */
#include "WvpGetters.h"

#include "qwvp.h"
#include "wvpcellular.h"
#include "wvpidentity.h"
#include "wvpio.h"
#include "wvplora.h"
#include "wvprules.h"

#include <functional>
#include <vector>

namespace {

using Getter = std::function<void(qwvp &, uint8_t)>;

// A function-local static: built on the first call, then the same vector is returned every time.
const std::vector<Getter> &getters()
{
    // Each entry takes the link and the argument byte a. 1 + a % n keeps a length from 1 to n, so
    // it is never zero and never larger than the buffer it describes. For a = 58, 1 + a % 255 is
    // 59. a & 15 and a >> 4 split the byte into low and high nibbles, so 0x3A gives 10 and 3. a +
    // 64 runs from 64 to 319, below the 320-byte buffer. a * 40 runs from 0 to 10200. The
    // certificate buffers are static, so those WVP_CERT_MAX arrays are not on the stack.
    static const std::vector<Getter> table = {
        [](qwvp &l, uint8_t) { uint8_t v[4]; l.wvp_get_config_version(v); },
        [](qwvp &l, uint8_t) { char t[WVP_PRODUCT_NAME_FIELD]; l.wvp_get_product_name(t); },
        [](qwvp &l, uint8_t a) { char t[64]; l.wvp_get_serial_number(t, uint16_t(1 + a % sizeof t)); },
        [](qwvp &l, uint8_t) { uint8_t v[WVP_VERSION_FIELD]; l.wvp_get_product_hwver(v); },
        [](qwvp &l, uint8_t) { uint8_t v[WVP_VERSION_FIELD]; l.wvp_get_product_swver(v); },
        [](qwvp &l, uint8_t) { char t[WVP_PN_FIELD]; l.wvp_get_pn(t); },
        [](qwvp &l, uint8_t) { char t[WVP_PN_FIELD]; l.wvp_get_pn3(t); },
        [](qwvp &l, uint8_t) { char t[WVP_OEM_CODE_FIELD]; l.wvp_get_oem_code(t); },
        [](qwvp &l, uint8_t) { WvpDateTime t; l.wvp_get_device_time(&t); },
        [](qwvp &l, uint8_t) { uint32_t s; int16_t z; l.wvp_get_device_timestamp(&s, &z); },
        [](qwvp &l, uint8_t) { int v; l.wvp_get_signal_level(&v); },
        [](qwvp &l, uint8_t) { uint8_t v; l.wvp_get_signal_strength(&v); },
        [](qwvp &l, uint8_t a) { uint8_t b[320]; uint8_t n; l.wvp_get_run_status(b, uint16_t(a + 64), &n); },
        [](qwvp &l, uint8_t) { uint8_t b[WVP_RUN_STATUS_BLOCK]; l.wvp_get_run_status_block(b); },
        [](qwvp &l, uint8_t) { uint8_t b[WVP_RUN_STATUS_BLOCK]; l.wvp_get_run_status_words(b); },
        [](qwvp &l, uint8_t a) { uint8_t b[64]; l.wvp_get_run_status_part(a, uint8_t(a >> 2), b, sizeof b); },
        [](qwvp &l, uint8_t) { uint8_t v; l.wvp_get_server_status(&v); },
        [](qwvp &l, uint8_t) { WvpSensorData d; l.wvp_get_sensor_data(&d); },
        [](qwvp &l, uint8_t) { WvpSensorData4 d; l.wvp_get_sensor_data4(&d); },
        [](qwvp &l, uint8_t) { WvpSensorData2 d; l.wvp_get_sensor_data2(&d); },
        [](qwvp &l, uint8_t) { WvpCellularStatus s; l.wvp_get_cellular_status(&s); },
        [](qwvp &l, uint8_t) { char t[WVP_SMS_CENTER_FIELD]; l.wvp_get_sms_center(t); },
        [](qwvp &l, uint8_t) { char t[WVP_PIN_CODE_FIELD]; l.wvp_get_pin_code(t); },
        [](qwvp &l, uint8_t) { char t[WVP_USSD_PREFIX_FIELD]; l.wvp_get_ussd_prefix(t); },
        [](qwvp &l, uint8_t) { uint32_t v; l.wvp_get_report_time(&v); },
        [](qwvp &l, uint8_t a) { char t[WVP_PHONE_NUMBER_FIELD]; l.wvp_get_report_number(a, t); },
        [](qwvp &l, uint8_t a) { char t[WVP_PHONE_NUMBER_FIELD]; l.wvp_get_control_center_number(a, t); },
        [](qwvp &l, uint8_t a) { char t[256]; l.wvp_get_server_addr(t, uint16_t(1 + a % 255)); },
        [](qwvp &l, uint8_t) { char t[WVP_DESCRIPTION_FIELD]; l.wvp_get_description(t); },
        [](qwvp &l, uint8_t) {
            // Three WVP_APN_FIELD buffers, one for each output of wvp_get_apn.
            char a[WVP_APN_FIELD], u[WVP_APN_FIELD], p[WVP_APN_FIELD];
            l.wvp_get_apn(a, u, p);
        },
        [](qwvp &l, uint8_t) { WvpMqttConfig c; l.wvp_get_mqtt_config(&c); },
        [](qwvp &l, uint8_t) { WvpTcpConfig c; l.wvp_get_tcp_config(&c); },
        [](qwvp &l, uint8_t) { WvpAliyunConfig c; l.wvp_get_aliyun_config(&c); },
        [](qwvp &l, uint8_t) { WvpOneNetConfig c; l.wvp_get_onenet_config(&c); },
        [](qwvp &l, uint8_t a) { static uint8_t b[WVP_CERT_MAX]; l.wvp_get_ca_cert(b, uint16_t(a * 40)); },
        [](qwvp &l, uint8_t a) { static uint8_t b[WVP_CERT_MAX]; l.wvp_get_client_key(b, uint16_t(a * 40)); },
        [](qwvp &l, uint8_t a) { uint8_t b[256]; l.wvp_get_x22(b, uint16_t(1 + a % 255)); },
        [](qwvp &l, uint8_t a) { uint8_t b[256]; l.wvp_get_x23(b, uint16_t(1 + a % 255)); },
        [](qwvp &l, uint8_t) { char t[WVP_APN_FIELD]; l.wvp_get_apn_text(t); },
        [](qwvp &l, uint8_t) { uint8_t f, s; uint32_t v; l.wvp_get_x34(&f, &s, &v); },
        [](qwvp &l, uint8_t) { char t[WVP_X40_FIELD]; l.wvp_get_x40(t); },
        [](qwvp &l, uint8_t) { char t[WVP_X41_FIELD]; l.wvp_get_x41(t); },
        [](qwvp &l, uint8_t) { char t[WVP_X41_FIELD]; l.wvp_get_x42(t); },
        [](qwvp &l, uint8_t) { uint8_t r[WVP_X45_RECORD]; l.wvp_get_x45(r); },
        [](qwvp &l, uint8_t a) { WvpRuleHeader h; l.wvp_get_rule_header(a, h); },
        [](qwvp &l, uint8_t a) { WvpRuleCondition r; l.wvp_get_rule_condition(a & 15, a >> 4, r); },
        [](qwvp &l, uint8_t a) { WvpRuleAction r; l.wvp_get_rule_action(a & 15, a >> 4, r); },
        [](qwvp &l, uint8_t a) { WvpRuleAnalogCondition r; l.wvp_get_rule_analog_condition(a & 15, a >> 4, r); },
        [](qwvp &l, uint8_t a) { WvpRuleModbusCondition r; l.wvp_get_rule_modbus_condition(r, a & 15, a >> 4); },
        [](qwvp &l, uint8_t a) { WvpRuleTime r; l.wvp_get_rule_time(a, r); },
        [](qwvp &l, uint8_t a) { char t[256]; l.wvp_get_rule_sms_text(a & 15, t, uint16_t(1 + a % 255)); },
        [](qwvp &l, uint8_t a) { char t[256]; l.wvp_get_rule_status_text(a & 15, t, uint16_t(1 + a % 255)); },
        [](qwvp &l, uint8_t a) { uint8_t s; l.wvp_get_input_state(a, s); },
        [](qwvp &l, uint8_t a) { uint8_t s; l.wvp_get_output_state(a, s); },
        [](qwvp &l, uint8_t a) { float v, m; l.wvp_get_ai_reading(a, v, m); },
        [](qwvp &l, uint8_t a) { float v; l.wvp_get_ai_upper_limit(a, v); },
        [](qwvp &l, uint8_t a) { uint8_t e, t; l.wvp_get_ai_type(a, e, t); },
        [](qwvp &l, uint8_t) { WvpAiPower p; l.wvp_get_ai_power(p); },
        [](qwvp &l, uint8_t a) { WvpGpioConfig g; l.wvp_get_gpio_config(a, g); },
        [](qwvp &l, uint8_t a) { uint8_t e, s; uint32_t c; l.wvp_get_counter(a, e, s, c); },
        [](qwvp &l, uint8_t a) { uint32_t c; uint8_t s; l.wvp_get_counter_value(a, c, s); },
        [](qwvp &l, uint8_t) { uint8_t a, b; l.wvp_get_output_enable(a, b); },
        [](qwvp &l, uint8_t) { uint8_t t, h; int16_t x, y; l.wvp_get_calibration(t, x, h, y); },
        [](qwvp &l, uint8_t) { WvpAbnormalHead h; WvpAbnormalTail t; l.wvp_get_abnormal_set(h, t); },
        [](qwvp &l, uint8_t) { WvpSensorCalibrationBlock b; l.wvp_get_threshold_block(b); },
        [](qwvp &l, uint8_t a) { WvpThresholdAlarm r; l.wvp_get_threshold_alarm(a, r); },
        [](qwvp &l, uint8_t a) { WvpUartConfig u; l.wvp_get_uartcfg(u, a); },
        [](qwvp &l, uint8_t) { WvpModbusConfig c; l.wvp_get_modbus_config(c); },
        [](qwvp &l, uint8_t a) { WvpModbusChannel c; l.wvp_get_modbus_channel(c, a); },
        [](qwvp &l, uint8_t a) {
            // The channel count passed below, a % (WVP_MODBUS_VALUES_MAX + 2), runs from 0 to MAX
            // + 1, so it never exceeds this array's length.
            WvpModbusChannel channels[WVP_MODBUS_VALUES_MAX + 2] = {};
            // The length passed with this buffer is uint16_t(a), from 0 to 255, so it stays within
            // its 300 bytes.
            uint8_t b[300];
            // Zeroed, so the count holds a defined value before the call.
            uint16_t n = 0;
            // One byte sets both the count and the length: a = 200 gives length 200 and count 200
            // % (MAX + 2).
            l.wvp_get_modbus_values(uint8_t(a % (WVP_MODBUS_VALUES_MAX + 2)), channels, b, uint16_t(a), n);
        },
        [](qwvp &l, uint8_t a) { uint8_t b[300]; uint16_t n = 0; l.wvp_get_modbus_value(a, b, uint16_t(a), n); },
        [](qwvp &l, uint8_t a) {
            // A zeroed channel record goes in, and the byte a itself is the item index.
            WvpModbusChannel c = {};
            uint8_t b[300];
            uint16_t n = 0;
            // Here sizeof b passes the full 300 bytes as the length, where the neighbouring
            // entries pass a.
            l.wvp_get_modbus_item(a, c, b, sizeof b, n);
        },
        [](qwvp &l, uint8_t a) { uint8_t b[256]; l.wvp_get_lora_param(a, uint8_t(a * 3), b, uint16_t(a)); },
        [](qwvp &l, uint8_t a) { uint8_t b[256]; l.wvp_get_lora_param_copy(b, a, uint8_t(a * 5)); },
    };
    // Returns a reference, so callers share the one static table.
    return table;
}

}

namespace WvpGetters {

// The entry count is fixed once the table exists. The NFC target loops from 0 to count - 1 to run
// each decoder once.
int count()
{
    return int(getters().size());
}

// The index wraps: with N entries, index N runs entry 0 again. A negative index is first converted
// to size_t, then taken modulo N.
void run(qwvp &link, int index, uint8_t arg)
{
    getters()[size_t(index) % getters().size()](link, arg);
}

}
