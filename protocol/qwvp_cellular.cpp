/*
 * Reads and writes the settings of a cellular device over a qwvp link, one request code per
 * setting. Each public method builds a request from the setting's code, plus extra key bytes where
 * a setting has several entries, and passes it to the shared helpers from wvpfieldio.h or straight
 * to the link's wvpGet. Single bytes, 32-bit values and config structs travel as their raw
 * in-memory bytes, and texts travel as fixed-width NUL-padded fields. Certificates are split into
 * numbered pieces on write and put back together piece by piece on read. The file keeps no state
 * of its own; the certificate reader reads the link's answerLength after each request.
 */
#include "qwvp.h"

#include "wvpfieldio.h"

#include <QByteArray>
#include <QDebug>
#include <cstring>

enum {
    CERT_ANSWER = 256,       // one piece is received into this many bytes
    // An APN record is three fields of WVP_APN_FIELD bytes back to back, in the order apn, user,
    // password, as wvp_get_apn and wvp_set_apn lay them out.
    APN_RECORD = 3 * WVP_APN_FIELD
};

// A one-byte setting read into an int, zero-extended.
static int getByteAsInt(qwvp &link, uint8_t code, int *value)
{
    uint8_t byte = 0;
    const int result = wvpGetField(link, {code}, &byte, 1);
    // *value is written only on success, so on failure the caller's int keeps its old contents.
    if (result == WVP_RESULT_OK)
        *value = byte;
    return result;
}

// One-byte settings are written as the low byte of the caller's value.
static int setByte(qwvp &link, uint8_t code, int value)
{
    // Only the low byte survives, so 300 is sent as 44 and -1 as 255.
    const uint8_t byte = uint8_t(value);
    return wvpSetBytes(link, {code}, &byte, 1);
}

// A fixed-width text cut to its field and padded with NULs.
static void putPaddedText(uint8_t *field, const char *text, uint16_t width)
{
    // Clearing first pads a short text with NULs, for example "abc" in width 8 gives three bytes
    // and five NULs. A null text leaves the whole field zeroed. A text of width or more bytes
    // fills the field with no terminator.
    std::memset(field, 0, width);
    if (text)
        std::memcpy(field, text, strnlen(text, width));
}

static int setCertificate(qwvp &link, uint8_t code, const uint8_t *data, uint16_t size, const char *name)
{
    // Piece numbers are one byte: more than 256 pieces cannot be addressed.
    if (size > WVP_CERT_MAX || (size && !data)) {
        qDebug() << name << "refused, size" << size;
        return WVP_RESULT_FAILED;
    }
    qDebug() << name << "size" << size;
    // With a size of two pieces plus 10 bytes, pieces 0 and 1 go out full and piece 2 carries the
    // last 10 bytes. A size that is an exact multiple sends no empty trailing piece.
    const uint16_t full = size / WVP_CERT_PIECE;
    for (uint16_t piece = 0; piece < full; ++piece) {
        const int result = wvpSetBytes(link, {code, uint8_t(piece)}, data + piece * WVP_CERT_PIECE, WVP_CERT_PIECE);
        // The first failed piece stops the upload, so the device may hold only the earlier pieces.
        if (result != WVP_RESULT_OK)
            return result;
    }
    const uint16_t rest = size % WVP_CERT_PIECE;
    if (rest == 0)
        return WVP_RESULT_OK;
    // The short last piece takes number full, right after the last full piece.
    return wvpSetBytes(link, {code, uint8_t(full)}, data + full * WVP_CERT_PIECE, rest);
}

// Reads pieces until one holds a NUL or is shorter than the one before, or maxSize is reached.
// Only a complete read reaches the caller: a failed piece leaves out untouched.
static int getCertificate(qwvp &link, uint8_t code, uint8_t *out, uint16_t maxSize, const char *name)
{
    // A zero maxSize returns OK without any request and leaves out untouched.
    if (maxSize == 0)
        return WVP_RESULT_OK;
    uint8_t answer[CERT_ANSWER] = {};  // zeroed once: a shorter piece leaves the last one's tail behind
    QByteArray collected;
    for (int piece = 0; piece <= 0xFF; ++piece) {  // piece numbers are one byte: 256 at most
        const uint8_t request[] = {code, uint8_t(piece)};
        const int result = link.wvpGet(answer, sizeof answer, request, sizeof request);
        if (result != WVP_RESULT_OK) {
            qDebug() << name << "piece" << piece << "failed";
            return result;
        }
        // answerLength comes from the link and is clamped to the buffer, so a reported length
        // above 256 appends only 256 bytes.
        const int length = qMin<int>(link.answerLength, sizeof answer);
        collected.append(reinterpret_cast<const char *>(answer), length);
        // The loop stops when the text length found in the buffer differs from the received
        // length. That happens when the piece holds a NUL before its end, or when it is shorter
        // and the previous piece's leftover tail makes the string run past it.
        if (strnlen(reinterpret_cast<const char *>(answer), sizeof answer) != size_t(length))
            break;
        // With maxSize equal to two pieces, the loop stops after piece 1 because 2 *
        // WVP_CERT_PIECE >= maxSize, so no request is made past what out can hold.
        if ((piece + 1) * WVP_CERT_PIECE >= maxSize)
            break;
    }
    const int kept = qMin<int>(collected.size(), maxSize);
    // Exactly kept bytes are copied and the rest of out keeps its previous contents. The result is
    // not NUL-terminated by this code.
    std::memcpy(out, collected.constData(), size_t(kept));
    qDebug() << name << "bytes" << kept;
    return WVP_RESULT_OK;
}

int qwvp::wvp_get_network_type(int *value)
{
    return getByteAsInt(*this, WVP_CMD_NETWORK_TYPE, value);
}

int qwvp::wvp_set_network_type(int value)
{
    return setByte(*this, WVP_CMD_NETWORK_TYPE, value);
}

int qwvp::wvp_get_sms_center(char *text)
{
    return wvpGetField(*this, {WVP_CMD_SMS_CENTER}, text, WVP_SMS_CENTER_FIELD);
}

int qwvp::wvp_set_sms_center(const char *text)
{
    return wvpSetText(*this, {WVP_CMD_SMS_CENTER}, text);
}

int qwvp::wvp_get_pin_code(char *text)
{
    return wvpGetField(*this, {WVP_CMD_PIN_CODE}, text, WVP_PIN_CODE_FIELD);
}

int qwvp::wvp_set_pin_code(const char *text)
{
    return wvpSetText(*this, {WVP_CMD_PIN_CODE}, text);
}

int qwvp::wvp_get_application_mode(int *value)
{
    return getByteAsInt(*this, WVP_CMD_APPLICATION_MODE, value);
}

int qwvp::wvp_set_application_mode(int value)
{
    return setByte(*this, WVP_CMD_APPLICATION_MODE, value);
}

int qwvp::wvp_get_ussd_prefix(char *text)
{
    return wvpGetField(*this, {WVP_CMD_USSD_PREFIX}, text, WVP_USSD_PREFIX_FIELD);
}

int qwvp::wvp_set_ussd_prefix(const char *text)
{
    return wvpSetText(*this, {WVP_CMD_USSD_PREFIX}, text);
}

// The 32-bit value is received as four raw bytes in host memory order.
int qwvp::wvp_get_report_time(uint32_t *value)
{
    return wvpGetField(*this, {WVP_CMD_REPORT_TIME}, value, sizeof *value);
}

int qwvp::wvp_set_report_time(uint32_t value)
{
    // The value's bytes are sent as they lie in memory, so the byte order on the wire is the
    // host's.
    return wvpSetBytes(*this, {WVP_CMD_REPORT_TIME}, &value, sizeof value);
}

int qwvp::wvp_get_reply_control_succ(uint8_t *value)
{
    return wvpGetField(*this, {WVP_CMD_REPLY_CONTROL_SUCC}, value, 1);
}

int qwvp::wvp_set_reply_control_succ(int value)
{
    return setByte(*this, WVP_CMD_REPLY_CONTROL_SUCC, value);
}

int qwvp::wvp_get_reply_control_fail(uint8_t *value)
{
    return wvpGetField(*this, {WVP_CMD_REPLY_CONTROL_FAIL}, value, 1);
}

int qwvp::wvp_set_reply_control_fail(int value)
{
    return setByte(*this, WVP_CMD_REPLY_CONTROL_FAIL, value);
}

int qwvp::wvp_get_any_change_report(uint8_t *value)
{
    return wvpGetField(*this, {WVP_CMD_ANY_CHANGE_REPORT}, value, 1);
}

int qwvp::wvp_set_any_change_report(int value)
{
    return setByte(*this, WVP_CMD_ANY_CHANGE_REPORT, value);
}

int qwvp::wvp_get_sms_code_type(int *value)
{
    return getByteAsInt(*this, WVP_CMD_SMS_CODE_TYPE, value);
}

int qwvp::wvp_set_sms_code_type(int value)
{
    return setByte(*this, WVP_CMD_SMS_CODE_TYPE, value);
}

int qwvp::wvp_get_report_by_sms(uint8_t *value)
{
    return wvpGetField(*this, {WVP_CMD_REPORT_BY_SMS}, value, 1);
}

int qwvp::wvp_set_report_by_sms(int value)
{
    return setByte(*this, WVP_CMD_REPORT_BY_SMS, value);
}

int qwvp::wvp_get_controlled_by_sms(uint8_t *value)
{
    return wvpGetField(*this, {WVP_CMD_CONTROLLED_BY_SMS}, value, 1);
}

int qwvp::wvp_set_controlled_by_sms(int value)
{
    return setByte(*this, WVP_CMD_CONTROLLED_BY_SMS, value);
}

int qwvp::wvp_get_content_format(int *value)
{
    return getByteAsInt(*this, WVP_CMD_CONTENT_FORMAT, value);
}

int qwvp::wvp_set_content_format(int value)
{
    return setByte(*this, WVP_CMD_CONTENT_FORMAT, value);
}

// index becomes the second request byte and picks which stored number is read.
int qwvp::wvp_get_report_number(uint8_t index, char *text)
{
    return wvpGetField(*this, {WVP_CMD_REPORT_NUMBER, index}, text, WVP_PHONE_NUMBER_FIELD);
}

int qwvp::wvp_set_report_number(uint8_t index, const char *text)
{
    return wvpSetText(*this, {WVP_CMD_REPORT_NUMBER, index}, text);
}

int qwvp::wvp_get_control_center_number(uint8_t index, char *text)
{
    return wvpGetField(*this, {WVP_CMD_CONTROL_CENTER_NUMBER, index}, text, WVP_PHONE_NUMBER_FIELD);
}

int qwvp::wvp_set_control_center_number(uint8_t index, const char *text)
{
    return wvpSetText(*this, {WVP_CMD_CONTROL_CENTER_NUMBER, index}, text);
}

int qwvp::wvp_get_server_addr(char *text, uint16_t size)
{
    // Unlike the fixed-width getters, this one passes the caller's buffer size to wvpGetText.
    return wvpGetText(*this, {WVP_CMD_SERVER_ADDR}, text, size);
}

int qwvp::wvp_set_server_addr(const char *text)
{
    return wvpSetText(*this, {WVP_CMD_SERVER_ADDR}, text);
}

int qwvp::wvp_get_keepalive_interval(uint32_t *value)
{
    return wvpGetField(*this, {WVP_CMD_KEEPALIVE_INTERVAL}, value, sizeof *value);
}

int qwvp::wvp_set_keepalive_interval(uint32_t value)
{
    return wvpSetBytes(*this, {WVP_CMD_KEEPALIVE_INTERVAL}, &value, sizeof value);
}

int qwvp::wvp_get_description(char *text)
{
    return wvpGetField(*this, {WVP_CMD_DESCRIPTION}, text, WVP_DESCRIPTION_FIELD);
}

int qwvp::wvp_set_description(const char *text)
{
    // Unlike wvp_set_sms_center, the field width is passed along, so the helper is given the limit
    // of the description field.
    return wvpSetCutText(*this, {WVP_CMD_DESCRIPTION}, text, WVP_DESCRIPTION_FIELD);
}

int qwvp::wvp_get_apn(char *apn, char *user, char *password)
{
    uint8_t answer[APN_RECORD] = {};
    // On failure none of the three outputs is written. On success each output receives exactly
    // WVP_APN_FIELD bytes, so every buffer must hold at least that many.
    const int result = wvpGetField(*this, {WVP_CMD_APN}, answer, sizeof answer);
    if (result == WVP_RESULT_OK) {
        std::memcpy(apn, answer, WVP_APN_FIELD);
        std::memcpy(user, answer + WVP_APN_FIELD, WVP_APN_FIELD);
        std::memcpy(password, answer + 2 * WVP_APN_FIELD, WVP_APN_FIELD);
    }
    return result;
}

int qwvp::wvp_set_apn(const char *apn, const char *user, const char *password)
{
    uint8_t record[APN_RECORD];
    // Each part is padded to its own field, so a long apn cannot spill into the user field.
    putPaddedText(record, apn, WVP_APN_FIELD);
    putPaddedText(record + WVP_APN_FIELD, user, WVP_APN_FIELD);
    putPaddedText(record + 2 * WVP_APN_FIELD, password, WVP_APN_FIELD);
    return wvpSetBytes(*this, {WVP_CMD_APN}, record, sizeof record);
}

int qwvp::wvp_get_mqtt_config(WvpMqttConfig *config)
{
    // The struct is filled byte for byte, so its in-memory layout must match the device's record.
    return wvpGetField(*this, {WVP_CMD_MQTT_CONFIG}, config, sizeof *config);
}

int qwvp::wvp_set_mqtt_config(const WvpMqttConfig &config)
{
    qDebug() << "wvp_set_mqtt_config" << int(sizeof config + 1) << int(sizeof config);
    return wvpSetBytes(*this, {WVP_CMD_MQTT_CONFIG}, &config, sizeof config);
}

int qwvp::wvp_get_tcp_config(WvpTcpConfig *config)
{
    return wvpGetField(*this, {WVP_CMD_TCP_CONFIG}, config, sizeof *config);
}

int qwvp::wvp_set_tcp_config(const WvpTcpConfig &config)
{
    return wvpSetBytes(*this, {WVP_CMD_TCP_CONFIG}, &config, sizeof config);
}

int qwvp::wvp_get_aliyun_config(WvpAliyunConfig *config)
{
    return wvpGetField(*this, {WVP_CMD_ALIYUN_CONFIG}, config, sizeof *config);
}

int qwvp::wvp_set_aliyun_config(const WvpAliyunConfig &config)
{
    return wvpSetBytes(*this, {WVP_CMD_ALIYUN_CONFIG}, &config, sizeof config);
}

int qwvp::wvp_get_onenet_config(WvpOneNetConfig *config)
{
    return wvpGetField(*this, {WVP_CMD_ONENET_CONFIG}, config, sizeof *config);
}

int qwvp::wvp_set_onenet_config(const WvpOneNetConfig &config)
{
    return wvpSetBytes(*this, {WVP_CMD_ONENET_CONFIG}, &config, sizeof config);
}

int qwvp::wvp_set_ca_cert(const uint8_t *data, uint16_t size)
{
    return setCertificate(*this, WVP_CMD_CA_CERT, data, size, "wvp_set_ca_cert");
}

int qwvp::wvp_set_client_cert(const uint8_t *data, uint16_t size)
{
    return setCertificate(*this, WVP_CMD_CLIENT_CERT, data, size, "wvp_set_client_cert");
}

int qwvp::wvp_set_client_key(const uint8_t *data, uint16_t size)
{
    return setCertificate(*this, WVP_CMD_CLIENT_KEY, data, size, "wvp_set_client_key");
}

int qwvp::wvp_get_ca_cert(uint8_t *out, uint16_t maxSize)
{
    return getCertificate(*this, WVP_CMD_CA_CERT, out, maxSize, "wvp_get_ca_cert");
}

int qwvp::wvp_get_client_cert(uint8_t *out, uint16_t maxSize)
{
    return getCertificate(*this, WVP_CMD_CLIENT_CERT, out, maxSize, "wvp_get_client_cert");
}

int qwvp::wvp_get_client_key(uint8_t *out, uint16_t maxSize)
{
    return getCertificate(*this, WVP_CMD_CLIENT_KEY, out, maxSize, "wvp_get_client_key");
}

int qwvp::wvp_get_x22(uint8_t *out, uint16_t size)
{
    const uint8_t request[] = {WVP_CMD_X22};
    // The size is capped at CERT_ANSWER, so asking for 1000 bytes reads at most 256.
    return wvpGet(out, qMin<uint16_t>(size, CERT_ANSWER), request, sizeof request);
}

int qwvp::wvp_get_x23(uint8_t *out, uint16_t size)
{
    const uint8_t request[] = {WVP_CMD_X23};
    return wvpGet(out, qMin<uint16_t>(size, CERT_ANSWER), request, sizeof request);
}

int qwvp::wvp_set_x23(const char *text)
{
    return wvpSetText(*this, {WVP_CMD_X23}, text);
}

int qwvp::wvp_get_apn_text(char *apn)
{
    // This reads through the same code as wvp_get_apn but asks for only one field's worth of
    // bytes.
    return wvpGetField(*this, {WVP_CMD_APN}, apn, WVP_APN_FIELD);
}

int qwvp::wvp_set_apn_text(const char *apn)
{
    uint8_t field[WVP_APN_FIELD];
    putPaddedText(field, apn, WVP_APN_FIELD);
    // Only the single padded apn field is sent under the code that wvp_set_apn uses for the full
    // three-field record.
    return wvpSetBytes(*this, {WVP_CMD_APN}, field, sizeof field);
}

int qwvp::wvp_get_x34(uint8_t *first, uint8_t *second, uint32_t *value)
{
    // The answer is laid out as first byte, second byte, then four bytes of value in host memory
    // order.
    uint8_t answer[6] = {};
    const int result = wvpGetField(*this, {WVP_CMD_X34}, answer, sizeof answer);
    if (result == WVP_RESULT_OK) {
        *first = answer[0];
        *second = answer[1];
        std::memcpy(value, answer + 2, 4);
    }
    return result;
}

int qwvp::wvp_set_x34(uint8_t first, uint8_t second, uint32_t value)
{
    uint8_t data[4];
    std::memcpy(data, &value, 4);
    // first and second go into the request key rather than the payload, so only the four value
    // bytes are sent as data.
    return wvpSetBytes(*this, {WVP_CMD_X34, first, second}, data, sizeof data);
}

int qwvp::wvp_get_x40(char *text)
{
    return wvpGetField(*this, {WVP_CMD_X40}, text, WVP_X40_FIELD);
}

int qwvp::wvp_set_x40(const char *text)
{
    return wvpSetCutText(*this, {WVP_CMD_X40}, text, WVP_X40_FIELD);
}

int qwvp::wvp_get_x41(char *text)
{
    return wvpGetField(*this, {WVP_CMD_X41}, text, WVP_X41_FIELD);
}

int qwvp::wvp_set_x41(const char *text)
{
    return wvpSetCutText(*this, {WVP_CMD_X41}, text, WVP_X41_FIELD);
}

int qwvp::wvp_get_x42(char *text)
{
    return wvpGetField(*this, {WVP_CMD_X42}, text, WVP_X41_FIELD);
}

int qwvp::wvp_set_x42(const char *text)
{
    return wvpSetCutText(*this, {WVP_CMD_X42}, text, WVP_X41_FIELD);
}

int qwvp::wvp_get_x43(uint8_t *value)
{
    return wvpGetField(*this, {WVP_CMD_X43}, value, 1);
}

int qwvp::wvp_set_x43(uint8_t value)
{
    return wvpSetBytes(*this, {WVP_CMD_X43}, &value, 1);
}

int qwvp::wvp_get_x44(uint8_t *value)
{
    return wvpGetField(*this, {WVP_CMD_X44}, value, 1);
}

int qwvp::wvp_set_x44(uint8_t value)
{
    return wvpSetBytes(*this, {WVP_CMD_X44}, &value, 1);
}

int qwvp::wvp_get_x45(uint8_t *record)
{
    // The record is copied raw, and the caller's buffer must hold WVP_X45_RECORD bytes.
    return wvpGetField(*this, {WVP_CMD_X45}, record, WVP_X45_RECORD);
}

int qwvp::wvp_set_x45(const uint8_t *record)
{
    return wvpSetBytes(*this, {WVP_CMD_X45}, record, WVP_X45_RECORD);
}
