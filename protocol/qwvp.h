#ifndef QWVP_H
#define QWVP_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <cstdint>

#include "NfcDeviceImage.h"
#include "SerialPortLister.h"
#include "nfcprotocol.h"
#include "wvpcellular.h"
#include "wvpidentity.h"
#include "wvpframe.h"

class QSerialPort;
class QThread;
class MonitorSerialPort;
struct SerialInfo;

// The serial link object: owns the one serial port, the wvp frame layer and every
// protocol routine. Lives in the worker thread; all methods run there.
class qwvp : public QObject
{
    Q_OBJECT
public:
    qwvp();
    ~qwvp() override;

    // ---- Port and monitor
    bool initSerialPort(const SerialInfo &info);
    void monitor_enable();
    void auto_close_serialport();
    void auto_reopen_serialport();
    void close_serialport();
    void setAutoReopen(bool on) { autoReopen = on; }
    void setMode(int mode) { linkMode = mode; }
    QSerialPort *port() const { return serialPort; }
    MonitorSerialPort *monitor() const { return portMonitor; }

    // ---- Frame layer and transactions
    void wvp_send_pkt(const uint8_t *frame, uint16_t length);
    void wvpReadAnswer();
    int wvpHandleFrame(const uint8_t *data, uint16_t count);
    // The answer setters: each stores one answer type in the slot, as wvpHandleFrame does
    // for a frame of that type with this payload. A status answer without a payload takes
    // the end delimiter as its status, which is what that byte holds in such a frame.
    void wvpSetLoginAnswer(const uint8_t *payload, uint16_t length);  // 0x81
    void wvpSetRebootAnswer();                                        // 0x82
    void wvpSetImageAnswer(const uint8_t *payload, uint16_t length);  // 0x83
    void wvpSetGetAnswer(const uint8_t *payload, uint16_t length);    // 0x84, cut to answerData
    void wvpSetSetAnswer(const uint8_t *payload, uint16_t length);    // 0x85
    void wvpSetPingAnswer();                                          // 0x86
    void wvpSetFactoryResetAnswer();                                  // 0x87
    void wvpSetLoraReloadAnswer();                                    // 0x90
    // Virtual, like the two reader calls below, only so that a fuzz harness can stand in
    // for the port; nothing in the program overrides them.
    virtual int wvpWaitAnswer();
    // Test seam: bytes as if the port had delivered them, reassembled and handled as read.
    void wvpFeedBytes(const QByteArray &bytes) { reassembleReceived(bytes); }
    // Copies at most destSize bytes of the answer into dest; dest may be null when nothing is wanted.
    int wvpGet(uint8_t *dest, uint16_t destSize, const uint8_t *request, uint16_t requestLength);
    int wvpSet(const uint8_t *request, uint16_t requestLength);
    int wvpLogin(const uint8_t *password, uint16_t length);
    int wvpPing();
    int wvpFactoryReset();
    int wvp_send_reboot_request();
    int wvp_set_lora_reload_config();
    void setFrameRecording(bool on);
    QString takeRecordedFrames();
    void setDryRun(bool on) { dryRun = on; }
    bool wvpDeviceSideActive() const;
    int wvpWaitIfOnline();
    static void wvpSleep(int ms);

    // Test seam: how long a wait for an answer may run past readTimeout (default 12000 ms).
    void setAnswerGraceMs(int ms) { answerGraceMs = ms; }

    // ---- Identity, clock and status sub-commands
    // Outputs are written only on success; fixed-width text fields are those of wvpidentity.h.
    int wvp_get_config_version(uint8_t *version);
    int wvp_get_product_name(char *name);                       // WVP_PRODUCT_NAME_FIELD bytes
    int wvp_get_serial_number(char *text, uint16_t size);
    int wvp_get_product_hwver(uint8_t *version);                // WVP_VERSION_FIELD bytes
    int wvp_get_product_swver(uint8_t *version);
    int wvp_get_pn(char *pn);                                   // WVP_PN_FIELD bytes
    int wvp_get_pn3(char *pn);
    int wvp_get_oem_code(char *code);                           // WVP_OEM_CODE_FIELD bytes
    int wvp_set_pn(const char *text);
    int wvp_get_device_time(WvpDateTime *time);
    int wvp_get_device_timestamp(uint32_t *seconds, int16_t *zone);
    int wvp_get_device_seconds(uint32_t *seconds);
    int wvp_set_device_time_fields(const WvpDateTime &time);
    int wvp_set_device_time(uint32_t seconds, int16_t zone);   // zone in tenths of an hour
    int wvp_set_device_time_now();
    int wvp_get_signal_level(int *level);
    int wvp_get_signal_strength(uint8_t *asu);
    int wvp_set_password(const char *oldPassword, const char *newPassword);
    int wvp_get_run_status(uint8_t *block, uint16_t size, uint8_t *length);
    int wvp_get_run_status_block(uint8_t *block);               // WVP_RUN_STATUS_BLOCK bytes
    int wvp_get_run_status_words(uint8_t *block);
    int wvp_get_run_status_part(uint8_t index, uint8_t length, uint8_t *out, uint16_t size);
    int wvp_get_server_status(uint8_t *status);
    int wvp_get_sensor_data(WvpSensorData *data);
    int wvp_get_sensor_data4(WvpSensorData4 *data);
    int wvp_get_sensor_data2(WvpSensorData2 *data);
    int wvp_get_cellular_status(WvpCellularStatus *status);
    int wvp_set_cellular_status(const WvpCellularStatus &status);
    int wvp_get_x01();
    int wvp_set_x01();

    // ---- Cellular, SMS and cloud sub-commands
    // Texts in are NUL-terminated 8-bit texts; fixed-width fields are those of wvpcellular.h.
    int wvp_get_network_type(int *value);
    int wvp_set_network_type(int value);
    int wvp_get_sms_center(char *text);                         // WVP_SMS_CENTER_FIELD bytes
    int wvp_set_sms_center(const char *text);
    int wvp_get_pin_code(char *text);                           // WVP_PIN_CODE_FIELD bytes
    int wvp_set_pin_code(const char *text);
    int wvp_get_application_mode(int *value);
    int wvp_set_application_mode(int value);
    int wvp_get_ussd_prefix(char *text);                        // WVP_USSD_PREFIX_FIELD bytes
    int wvp_set_ussd_prefix(const char *text);
    int wvp_get_report_time(uint32_t *value);
    int wvp_set_report_time(uint32_t value);
    int wvp_get_reply_control_succ(uint8_t *value);
    int wvp_set_reply_control_succ(int value);
    int wvp_get_reply_control_fail(uint8_t *value);
    int wvp_set_reply_control_fail(int value);
    int wvp_get_any_change_report(uint8_t *value);
    int wvp_set_any_change_report(int value);
    int wvp_get_sms_code_type(int *value);
    int wvp_set_sms_code_type(int value);
    int wvp_get_report_by_sms(uint8_t *value);
    int wvp_set_report_by_sms(int value);
    int wvp_get_controlled_by_sms(uint8_t *value);
    int wvp_set_controlled_by_sms(int value);
    int wvp_get_content_format(int *value);
    int wvp_set_content_format(int value);
    int wvp_get_report_number(uint8_t index, char *text);       // WVP_PHONE_NUMBER_FIELD bytes
    int wvp_set_report_number(uint8_t index, const char *text);
    int wvp_get_control_center_number(uint8_t index, char *text);
    int wvp_set_control_center_number(uint8_t index, const char *text);
    int wvp_get_server_addr(char *text, uint16_t size);
    int wvp_set_server_addr(const char *text);
    int wvp_get_keepalive_interval(uint32_t *value);
    int wvp_set_keepalive_interval(uint32_t value);
    int wvp_get_description(char *text);                        // WVP_DESCRIPTION_FIELD bytes
    int wvp_set_description(const char *text);
    int wvp_get_apn(char *apn, char *user, char *password);     // WVP_APN_FIELD bytes each
    int wvp_set_apn(const char *apn, const char *user, const char *password);
    int wvp_get_mqtt_config(WvpMqttConfig *config);
    int wvp_set_mqtt_config(const WvpMqttConfig &config);
    int wvp_get_tcp_config(WvpTcpConfig *config);
    int wvp_set_tcp_config(const WvpTcpConfig &config);
    int wvp_get_aliyun_config(WvpAliyunConfig *config);
    int wvp_set_aliyun_config(const WvpAliyunConfig &config);
    int wvp_get_onenet_config(WvpOneNetConfig *config);
    int wvp_set_onenet_config(const WvpOneNetConfig &config);
    // Certificates and the key travel in pieces of WVP_CERT_PIECE bytes, at most WVP_CERT_MAX.
    int wvp_set_ca_cert(const uint8_t *data, uint16_t size);
    int wvp_set_client_cert(const uint8_t *data, uint16_t size);
    int wvp_set_client_key(const uint8_t *data, uint16_t size);
    int wvp_get_ca_cert(uint8_t *out, uint16_t maxSize);
    int wvp_get_client_cert(uint8_t *out, uint16_t maxSize);
    int wvp_get_client_key(uint8_t *out, uint16_t maxSize);
    int wvp_get_x22(uint8_t *out, uint16_t size);
    int wvp_get_x23(uint8_t *out, uint16_t size);
    int wvp_set_x23(const char *text);
    int wvp_get_apn_text(char *apn);                            // WVP_APN_FIELD bytes
    int wvp_set_apn_text(const char *apn);
    int wvp_get_x34(uint8_t *first, uint8_t *second, uint32_t *value);
    int wvp_set_x34(uint8_t first, uint8_t second, uint32_t value);
    int wvp_get_x40(char *text);                                // WVP_X40_FIELD bytes
    int wvp_set_x40(const char *text);
    int wvp_get_x41(char *text);                                // WVP_X41_FIELD bytes
    int wvp_set_x41(const char *text);
    int wvp_get_x42(char *text);                                // WVP_X41_FIELD bytes
    int wvp_set_x42(const char *text);
    int wvp_get_x43(uint8_t *value);
    int wvp_set_x43(uint8_t value);
    int wvp_get_x44(uint8_t *value);
    int wvp_set_x44(uint8_t value);
    int wvp_get_x45(uint8_t *record);                           // WVP_X45_RECORD bytes
    int wvp_set_x45(const uint8_t *record);

    // ---- Rule sub-commands
    // Records in wvprules.h. Rules 1 to 8; outputs are written only on success.
    int wvp_get_rule_header(uint8_t rule, struct WvpRuleHeader &header);
    int wvp_set_rule_header(uint8_t rule, const struct WvpRuleHeader &header);
    int wvp_get_rule_condition(uint8_t rule, uint8_t condition, struct WvpRuleCondition &record);
    int wvp_set_rule_condition(uint8_t rule, uint8_t condition, const struct WvpRuleCondition &record);
    int wvp_get_rule_action(uint8_t rule, uint8_t action, struct WvpRuleAction &record);
    int wvp_set_rule_action(uint8_t rule, uint8_t action, const struct WvpRuleAction &record);
    int wvp_get_rule_analog_condition(uint8_t rule, uint8_t condition, struct WvpRuleAnalogCondition &record);
    int wvp_set_rule_analog_condition(uint8_t rule, uint8_t condition, const struct WvpRuleAnalogCondition &record);
    int wvp_get_rule_modbus_condition(struct WvpRuleModbusCondition &record, uint8_t rule, uint8_t condition);
    int wvp_set_rule_modbus_condition(const struct WvpRuleModbusCondition &record, uint8_t rule, uint8_t condition);
    int wvp_get_rule_time(uint8_t rule, struct WvpRuleTime &record);
    int wvp_set_rule_time(uint8_t rule, const struct WvpRuleTime &record);
    // Texts: the answer is cut to size - 1 bytes and always NUL-terminated; a text longer
    // than 253 characters does not fit the payload's length byte: refused (1), nothing sent.
    int wvp_get_rule_sms_text(uint8_t rule, char *buffer, uint16_t size);
    int wvp_set_rule_sms_text(uint8_t rule, const char *text);
    int wvp_get_rule_status_text(uint8_t rule, char *buffer, uint16_t size);
    int wvp_set_rule_status_text(uint8_t rule, const char *text);

    // ---- I/O, serial, Modbus and sensor sub-commands
    // Records in wvpio.h. Model-dependent layouts test productNameRaw.
    int wvp_get_input_state(uint8_t n, uint8_t &state);
    int wvp_get_output_state(uint8_t n, uint8_t &state);
    int wvp_set_output(uint8_t n, uint8_t state, uint32_t value);
    int wvp_get_reporting_interval(uint32_t &value);
    int wvp_set_reporting_interval(uint32_t value);
    int wvp_get_collect_interval(uint32_t &value);
    int wvp_set_collect_interval(uint32_t value);
    int wvp_get_ai_upper_limit(uint8_t n, float &value);
    int wvp_set_ai_upper_limit(uint8_t n, float value);
    int wvp_get_ai_lower_limit(uint8_t n, float &value);
    int wvp_set_ai_lower_limit(uint8_t n, float value);
    int wvp_get_ai_value(uint8_t n, float &value);
    int wvp_get_ai_reading(uint8_t n, float &value, float &milliamps);
    int wvp_get_ai_type(uint8_t n, uint8_t &aiEnable, uint8_t &aiType);
    int wvp_set_ai_type(uint8_t n, uint8_t aiEnable, uint8_t aiType);
    int wvp_get_ai_power(struct WvpAiPower &record);
    int wvp_set_ai_power(const struct WvpAiPower &record);
    int wvp_get_gpio_config(uint8_t n, struct WvpGpioConfig &record);
    int wvp_set_gpio_config(uint8_t n, const struct WvpGpioConfig &record);
    // Two readings of the same counter answer: [mode, state, count] and [state, count].
    int wvp_get_counter(uint8_t n, uint8_t &enable, uint8_t &start, uint32_t &count);
    int wvp_get_counter_value(uint8_t n, uint32_t &count, uint8_t &state);
    int wvp_set_counter(uint8_t n, uint32_t value);
    int wvp_get_auto_report(uint8_t &on);
    int wvp_set_auto_report(uint8_t on);
    int wvp_get_output_enable(uint8_t &outEn1, uint8_t &outEn2);
    int wvp_set_output_enable(uint8_t outEn1, uint8_t outEn2);
    int wvp_get_power_state(uint8_t &on);
    // Off is written without waiting: the device switches itself off.
    int wvp_set_power_state(uint8_t on);
    int wvp_get_power_mode(uint8_t &value);
    int wvp_set_power_mode(uint8_t value);
    int wvp_get_solenoid_wiring(uint8_t &value);
    int wvp_set_solenoid_wiring(uint8_t value);
    int wvp_get_response_time(uint32_t &value);
    int wvp_set_response_time(uint32_t value);
    int wvp_get_data_reporting(uint8_t &value);
    int wvp_set_data_reporting(uint8_t value);
    int wvp_get_screen_auto_sleep(uint8_t &value);
    int wvp_set_screen_auto_sleep(uint8_t value);
    int wvp_get_screen_display_mode(uint8_t &value);
    int wvp_set_screen_display_mode(uint8_t value);
    int wvp_get_calibration_mode(uint8_t &mode);
    int wvp_set_calibration_mode(uint8_t mode);
    int wvp_get_calibration(uint8_t &tempEnable, int16_t &temperature, uint8_t &humiEnable, int16_t &humidity);
    int wvp_set_calibration(uint8_t tempEnable, int16_t temperature, uint8_t humiEnable, int16_t humidity);
    int wvp_get_abnormal_set(struct WvpAbnormalHead &head, struct WvpAbnormalTail &tail);
    int wvp_set_abnormal_set(const struct WvpAbnormalHead &head, const struct WvpAbnormalTail &tail);
    int wvp_get_threshold_block(struct WvpSensorCalibrationBlock &block);
    int wvp_set_threshold_block(const struct WvpSensorCalibrationBlock &block);
    int wvp_get_threshold_alarm(uint8_t n, struct WvpThresholdAlarm &record);
    int wvp_set_threshold_alarm(uint8_t n, const struct WvpThresholdAlarm &record);
    int wvp_get_uartcfg(struct WvpUartConfig &record, uint8_t port);
    int wvp_set_uartcfg(const struct WvpUartConfig &record, uint8_t port, bool longLayout);
    int wvp_get_modbus_config(struct WvpModbusConfig &record);
    int wvp_set_modbus_config(const struct WvpModbusConfig &record);
    int wvp_get_modbus_channel(struct WvpModbusChannel &record, uint8_t channel);
    int wvp_set_modbus_channel(const struct WvpModbusChannel &record, uint8_t channel);
    // Value answers are cut to size; length receives the number of bytes copied. More
    // than WVP_MODBUS_VALUES_MAX channels are refused (1) without a request.
    int wvp_get_modbus_values(uint8_t n, const struct WvpModbusChannel *channels, uint8_t *buffer,
                              uint16_t size, uint16_t &length);
    int wvp_get_modbus_value(uint8_t channel, uint8_t *buffer, uint16_t size, uint16_t &length);
    int wvp_get_modbus_item(uint8_t n, const struct WvpModbusChannel &channel, uint8_t *buffer, uint16_t size,
                            uint16_t &length);

    // ---- LoRaWAN parameter sub-command
    // Offsets and lengths are one byte each (wvplora.h). Answers are cut to size.
    int wvp_get_lora_param(uint8_t index, uint8_t length, uint8_t *buffer, uint16_t size);
    int wvp_set_lora_param_byte(uint8_t value, uint8_t index);
    // A length above WVP_LORA_PARAM_MAX does not fit its length byte: refused (1).
    int wvp_set_lora_param(const uint8_t *data, uint8_t index, uint16_t length);
    int wvp_set_lora_param_u32(uint32_t value, uint8_t index, uint8_t length);
    int wvp_get_lora_param_copy(uint8_t *buffer, uint8_t index, uint8_t length);
    int wvp_set_lora_param_bytes(const uint8_t *data, uint8_t index, uint8_t length);

    // ---- Serial firmware image transfer
    int wvp_send_image_begin();
    // productid: 8 readable bytes; hwver, swver: 4 bytes; pn: 32 bytes, read only when imagever != 0.
    int wvp_upgrade_check(uint32_t crc32, const uint8_t *productid, const uint8_t *hwver, const uint8_t *swver,
                          const uint8_t *pn, int imagever);
    // 0 when every chunk went out, 1 when three liveness checks in a row failed.
    int wvp_send_upgrade_image(const uint8_t *data, uint32_t datasize);
    int wvp_send_image_end();
    // Model rules of the transfer, tested on the name and versions the device reported.
    static int wvpImageProductIdLength(const QString &productName, const QString &hardwareVersion);
    static int wvpImageChunkSize(const QString &productName, const QString &softwareVersion);
    // config.ini SerialPortInfo/upgradeWait, read anew on each call: 400 ms when absent, 0 or not a number.
    static int wvpUpgradeWaitMs();
    // Checks a plain image before any frame goes out: the whole header must be in the image, and
    // the u32 at headerOffset must be the CRC-32 of the data from dataStart on.
    enum WvpImageCheck { WVP_IMAGE_OK = 0, WVP_IMAGE_TOO_SHORT = 1, WVP_IMAGE_CRC_MISMATCH = 2 };
    static int wvpCheckImage(const uint8_t *image, uint32_t imageSize, uint32_t headerOffset, uint32_t dataStart);
    // Test seam: the pause after each chunk in ms instead of upgradeWait; negative restores the setting.
    void setImageChunkPauseMs(int ms) { imageChunkPauseMs = ms; }
    int imageChunkPauseMs = -1;

    // ---- PN532 reader link
    virtual void pn532_write(const uint8_t *bytes, uint16_t count);
    // One wait for input and one read of at most room bytes.
    virtual void pn532_read_once(uint8_t *dest, uint16_t room, uint16_t &count);
    // Whether the total bytes collected in buffer make a whole reply (ACK and response).
    static bool pn532ReplyComplete(const uint8_t *buffer, uint16_t total);
    // Collects one reply into buffer (PN532_REPLY_BUFFER bytes): 0 when complete, else 2.
    int pn532_read(uint8_t *buffer, uint16_t *collected = nullptr);
    void pn532_parse_frame(const uint8_t *buffer, uint16_t length);
    void pn532_parse_thru(const uint8_t *data, uint16_t length);
    void ntag_poll_session();
    int pn532_send_data(const uint8_t *block, uint16_t length);
    int pn532_recv_data(uint8_t *dest, uint16_t length);
    int pn532_init();
    int pn532_list_target();
    int pn532_deinit();
    // Every NFC pause goes through here.
    void nfcPause(int ms);

    // Test seams: the wait for each piece of a reader reply (default 3000 ms); NFC pauses
    // run at percent/100 of their length; the nominal lengths can be recorded.
    void setPn532WaitMs(int ms) { pn532WaitMs = ms; }
    void setNfcPausePercent(int percent) { nfcPausePercent = percent; }
    void setNfcPauseRecording(bool on);
    QVector<int> takeNfcPauses();

    // ---- NFC message protocol and commands
    // A request header block (NFC_BLOCK_SIZE bytes): magics, version, kind, command, length
    // and at most NFC_PASSWORD_SIZE password bytes (password may be null).
    static void nfcBuildRequest(uint8_t *block, uint8_t kind, uint8_t command, int32_t length,
                                const uint8_t *password, uint16_t passwordLength);
    // The reply's length for status 0, -2 for a refused password, -1 for anything else.
    static int nfc_check_reply(const uint8_t *block);
    // The pause before the final reply of a write: config.ini NFCDelay/recvLastAck, else 1500 ms.
    static int nfcLastAckPauseMs();
    int nfc_read_request(const uint8_t *request, uint8_t *output, uint16_t outputSize, uint16_t &length);
    int send_write_param_request_nfc(const uint8_t *request, const uint8_t *data);

    // The image commands take the worker's whole buffer: the live block, then the image.
    int nfc_get_device(uint8_t *buffer, uint16_t bufferSize);
    int nfc_set_device(uint8_t *buffer, uint16_t bufferSize, uint16_t total, const uint8_t *password,
                       uint16_t passwordLength, uint16_t crcOffset, uint16_t shortening);
    // received (may be null): the bytes the reply put into buffer, 0 after a failure.
    int nfc_get_fetch(uint8_t *buffer, uint16_t bufferSize, uint8_t first, uint8_t second,
                      uint16_t *received = nullptr);
    int nfc_get_counter(uint8_t counter, uint8_t *buffer, uint16_t bufferSize, uint16_t *received = nullptr);
    // On success the power byte of the image in buffer (may be null) follows.
    int nfc_set_power_on(const uint8_t *password, uint16_t passwordLength, uint8_t *buffer, uint16_t bufferSize);
    int nfc_set_power_off(const uint8_t *password, uint16_t passwordLength, uint8_t *buffer, uint16_t bufferSize);
    int nfc_set_upgrade_request(const uint8_t *image, uint32_t size, const uint8_t *password,
                                uint16_t passwordLength, bool longHeader, uint16_t skip);
    int nfc_set_factory_reset(const uint8_t *password, uint16_t passwordLength);
    int nfc_set_password(const uint8_t *oldPassword, uint16_t oldLength, const uint8_t *newPassword,
                         uint16_t newLength);
    int nfc_set_device_time(const uint8_t *password, uint16_t passwordLength, uint32_t seconds, int16_t zone);
    int nfc_set_calibration_mode(const uint8_t *password, uint16_t passwordLength, uint8_t mode);
    int nfc_get_collect_request(const uint8_t *password, uint16_t passwordLength, uint8_t first, uint8_t second);
    int nfc_set_gpio_switch(const uint8_t *password, uint16_t passwordLength, uint8_t first, uint8_t second);
    int nfc_set_counter(const uint8_t *password, uint16_t passwordLength, uint8_t first, uint8_t second);
    int nfc_set_output_switch(const uint8_t *password, uint16_t passwordLength, uint8_t first, uint8_t second);
    // Reads 1 and 3: the reply data into buffer, at most bufferSize bytes (a longer reply is
    // refused); received as for nfc_get_fetch.
    int nfc_get_read_1(uint8_t *buffer, uint16_t bufferSize, uint16_t *received = nullptr);
    int nfc_get_read_3(uint8_t *buffer, uint16_t bufferSize, uint16_t *received = nullptr);
    // Read 2: the live block and image into buffer, checked against the CRC-32 stored at
    // image byte 1280; 0 only when they match.
    int nfc_get_image(uint8_t *buffer, uint16_t bufferSize);
    // Writes with a header only: 4 and 6 with nothing inline, 10 and 11 with the password.
    int nfc_set_upgrade_bare();
    int nfc_set_write_6();
    int nfc_set_write_10(const uint8_t *password, uint16_t passwordLength);
    int nfc_set_write_11(const uint8_t *password, uint16_t passwordLength);
    // Write 9: the password inline, then NFC_WRITE_9_DATA_SIZE bytes of data.
    int nfc_set_write_9(const uint8_t *password, uint16_t passwordLength, const uint8_t *data);

    // ---- Device side: request handlers used in loopback and on the line
    void wvpHandleDeviceRequest(uint8_t type, const uint8_t *payload, uint16_t length);
    // Points the device side at the worker's buffer: live block, image, default layout
    // (L = 768). Null detaches it. Like the two below, it forgets a device-side login.
    void nfcAttachImageBuffer(NFC_DEVICE_IMAGE *buffer);
    void nfc_set_image_head(uint8_t *buffer);
    // image must be byte NFC_IMAGE_OFFSET of an NFC_DEVICE_IMAGE; the name chooses L and N.
    void nfc_map_device_image(uint8_t *image, const QString &productName);
    void device_login_handler(const uint8_t *payload, uint16_t length);
    void device_reboot_handler(const uint8_t *payload, uint16_t length);
    void device_image_handler(const uint8_t *payload, uint16_t length);
    void device_get_handler(const uint8_t *payload, uint16_t length);
    void device_set_handler(const uint8_t *payload, uint16_t length);
    void device_ping_handler(const uint8_t *payload, uint16_t length);
    void device_reset_handler(const uint8_t *payload, uint16_t length);
    // GET payload (code, arguments) -> answer length, 0 when not served.
    int read_device_params(const uint8_t *payload, uint16_t length, uint8_t *answer, uint16_t answerSize);
    // SET payload (code, data) -> 0 done, 1 refused (nothing changed).
    int write_device_params(const uint8_t *payload, uint16_t length);

signals:
    void getImageSize(uint32_t pktsize);
    void sendDataToMonitorSerial(QVariantList list);
    void cmdExecFailed(int type);

private slots:
    void onSerialStatusChangeFromMonitor(bool isDisappear);

public:
    QSerialPort *serialPort;
    SerialPortEntry serialPortInfo;
    int readTimeout;
    QThread *monitorThread;
    MonitorSerialPort *portMonitor;
    bool autoReopen;
    bool deviceLoggedIn;

    // The answer slot: the last answer received since it was cleared.
    int answerType;
    int answerStatus;
    bool answerReady;
    uint8_t answerData[WVP_PAYLOAD_MAX];
    uint16_t answerLength;

    int linkMode;
    bool frameRecording;
    bool dryRun;
    QString recordedFrames;

    QString softwareVersion;
    QString hardwareVersion;
    QString productNameRaw;
    QString partNumber;

    // ---- NFC reader state
    bool nfcReaderActive = false;
    bool nfcTagPresent = false;
    uint8_t nfcRxBuffer[64] = {};
    uint8_t nfcRxLength = 0;
    bool nfcSramWritable = false;
    bool nfcSramDataReady = false;
    bool nfcReportProgress = false;
    bool nfcSramWriteAccepted = false; // the reply to the last SRAM write carried the tag's ACK
    int pn532WaitMs = PN532_WAIT_MS;
    int nfcPausePercent = 100;
    bool nfcPauseRecording = false;
    QVector<int> nfcPauses;

    // ---- NFC image pointers
    // Not set until an image is read: the device side serves nothing without them.
    uint8_t *nfcLiveBlock = nullptr;              // buffer byte 0
    uint8_t *nfcImage = nullptr;                  // image byte 0
    int nfcLoraOffset = NFC_LORA_OFFSET_SHORT;    // L
    int nfcImageSize = NFC_IMAGE_SIZE_SHORT;      // N: indexed access stays below it
    // Firmware image receiver of the device side; the link object lives as long as the
    // program, so this state is never reset.
    int deviceImageState = 1;
    uint32_t deviceImageCrc = 0;
    uint8_t deviceImageVersion[NFC_IMG_SW_VERSION_SIZE] = {};

private:
    void clearAnswerSlot();
    void storeStatusAnswer(uint8_t type, const uint8_t *payload, uint16_t length);
    void storeEmptyAnswer(uint8_t type);
    // Reassembles whatever the port delivered into frames and handles each one.
    void reassembleReceived(const QByteArray &bytes);
    void onPortError(int error);
    void closeFailedPort();
    bool openPort();
    int runTransaction(uint8_t type, const uint8_t *payload, uint16_t length);

    QByteArray rxBuffer;          // bytes of a frame not yet complete
    int pendingAnswerType = 0;    // answer type the last request expects, 0 for none
    bool pendingSensitive = false; // the last request carried or asks for a secret
    bool sendFailed = false;      // the last frame could not be written
    int portOpenings = 0;         // opens so far: a failure closes the port only if none came since
    int answerGraceMs = 12000;
};

#endif // QWVP_H
