/*
 * Reads and writes the device's identity, clock, signal, password, run-status, sensor and cellular
 * records. Each call sends one command code through the shared field helpers and copies a
 * fixed-size answer into the caller's buffer. The product name, hardware version and software
 * version are also kept in productNameRaw, hardwareVersion and softwareVersion, which the image
 * and settings code branches on later. For that reason wvp_get_product_name and the two version
 * reads have to run before those calls. The three clock reads send the same command and differ
 * only in how many answer bytes they keep.
 */
#include "qwvp.h"

#include "wvpfieldio.h"

#include <QDateTime>
#include <QDebug>
#include <cstdio>
#include <cstring>

// Answer buffer sizes. Every buffer below starts zero-filled, so bytes the device does not send
// read as zero.
enum {
    PRODUCT_NAME_ANSWER = 320,
    PN_ANSWER = 32,        // the part numbers and the OEM code are read from 32 answer bytes
    RUN_STATUS_ANSWER = 256,
    X01_ANSWER = 64
};

// "%c%c.%c%c" of the four version characters; like the C text it stops at a NUL byte.
static QString versionText(const uint8_t *version)
{
    // Four version bytes '0','2','1','0' give "02.10". wvpImageProductIdLength later parses that
    // text as the number 2.1.
    const char text[6] = {char(version[0]), char(version[1]), '.', char(version[2]), char(version[3]), '\0'};
    return QString::fromLatin1(text);
}

// Part numbers and the OEM code: the answer text cut to the field, always NUL-terminated.
static int getCutText(qwvp &link, uint8_t code, char *out, uint16_t field)
{
    uint8_t answer[PN_ANSWER] = {};
    // On failure out is left as it was and no NUL is written.
    const int result = wvpGetField(link, {code}, answer, sizeof answer);
    if (result != WVP_RESULT_OK)
        return result;
    // At most field - 1 bytes are copied, so the NUL always fits. With a field of 16 and a
    // 20-character answer, 15 characters are kept. An answer with no NUL in its 32 bytes is
    // measured as 32.
    const size_t length = qMin(strnlen(reinterpret_cast<const char *>(answer), sizeof answer), size_t(field - 1));
    std::memcpy(out, answer, length);
    out[length] = '\0';
    return result;
}

int qwvp::wvp_get_config_version(uint8_t *version)
{
    // Only one byte of the answer is taken, however long the answer is.
    return wvpGetField(*this, {WVP_CMD_CONFIG_VERSION}, version, 1);
}

int qwvp::wvp_get_product_name(char *name)
{
    char answer[PRODUCT_NAME_ANSWER] = {};
    // The 320-byte answer area starts zeroed before the text is read into it.
    const int result = wvpGetText(*this, {WVP_CMD_PRODUCT_NAME}, answer, sizeof answer);
    if (result == WVP_RESULT_OK) {
        // Names without a family tag are the KQ controllers, reported without their prefix.
        static const char *const tags[] = {"ZV", "JH", "Z9", "RI731", "ZA732", "VO741", "VU742"};
        bool tagged = false;
        // A tag counts wherever it appears in the text, not only at its start.
        for (const char *tag : tags)
            tagged = tagged || std::strstr(answer, tag);
        // snprintf cuts the result to WVP_PRODUCT_NAME_FIELD bytes including the NUL. The added
        // two-character prefix can therefore push the last two characters of a long name off.
        if (tagged)
            std::snprintf(name, WVP_PRODUCT_NAME_FIELD, "%s", answer);
        else
            std::snprintf(name, WVP_PRODUCT_NAME_FIELD, "KQ%s", answer);
    }
    // Stored whatever the result, and without the added prefix. The chunk size, the product id
    // length, the threshold alarm layout and the Modbus config layout all test this raw text.
    productNameRaw = QString::fromLatin1(answer);
    qDebug() << "wvp_get_product_name" << productNameRaw;
    return result;
}

int qwvp::wvp_get_serial_number(char *text, uint16_t size)
{
    return wvpGetText(*this, {WVP_CMD_SERIAL_NUMBER}, text, size);
}

int qwvp::wvp_get_product_hwver(uint8_t *version)
{
    const int result = wvpGetField(*this, {WVP_CMD_PRODUCT_HWVER}, version, WVP_VERSION_FIELD);
    // Set whatever the result. wvpImageProductIdLength compares this text as a number.
    hardwareVersion = versionText(version);
    return result;
}

int qwvp::wvp_get_product_swver(uint8_t *version)
{
    const int result = wvpGetField(*this, {WVP_CMD_PRODUCT_SWVER}, version, WVP_VERSION_FIELD);
    // wvpImageChunkSize reads this text: a blank version keeps names starting with '4' on small
    // chunks.
    softwareVersion = versionText(version);
    qDebug() << "wvp_get_product_swver" << "000000000 " << softwareVersion;
    return result;
}

int qwvp::wvp_get_pn(char *pn)
{
    const int result = getCutText(*this, WVP_CMD_PN, pn, WVP_PN_FIELD);
    // Kept as the text up to the first NUL, never more than WVP_PN_FIELD characters.
    partNumber = QString::fromLatin1(pn, int(strnlen(pn, WVP_PN_FIELD)));
    qDebug().noquote() << "pn---" << partNumber;
    return result;
}

int qwvp::wvp_get_pn3(char *pn)
{
    const int result = getCutText(*this, WVP_CMD_PN3, pn, WVP_PN_FIELD);
    qDebug().noquote() << "pn3---" << QString::fromLatin1(pn, int(strnlen(pn, WVP_PN_FIELD)));
    return result;
}

int qwvp::wvp_get_oem_code(char *code)
{
    const int result = getCutText(*this, WVP_CMD_OEM_CODE, code, WVP_OEM_CODE_FIELD);
    qDebug().noquote() << "oem---" << QString::fromLatin1(code, int(strnlen(code, WVP_OEM_CODE_FIELD)));
    return result;
}

int qwvp::wvp_set_pn(const char *text)
{
    // The text goes out through wvpSetCutText with WVP_PN_WRITE_MAX as its bound, which is a
    // different bound from the WVP_PN_FIELD used when reading.
    return wvpSetCutText(*this, {WVP_CMD_PN}, text, WVP_PN_WRITE_MAX);
}

int qwvp::wvp_get_device_time(WvpDateTime *time)
{
    // This clock read takes sizeof(WvpDateTime) bytes of the shared clock answer.
    return wvpGetField(*this, {WVP_CMD_DEVICE_TIME}, time, sizeof *time);
}

int qwvp::wvp_get_device_timestamp(uint32_t *seconds, int16_t *zone)
{
    uint8_t answer[6] = {};
    const int result = wvpGetField(*this, {WVP_CMD_DEVICE_TIME}, answer, sizeof answer);
    if (result == WVP_RESULT_OK) {
        // Bytes 0-3 hold the seconds and bytes 4-5 the zone, copied in host byte order. On failure
        // both outputs keep their values.
        std::memcpy(seconds, answer, 4);
        std::memcpy(zone, answer + 4, 2);
    }
    return result;
}

int qwvp::wvp_get_device_seconds(uint32_t *seconds)
{
    // Takes only the first four answer bytes, which are the seconds part of the six-byte form.
    return wvpGetField(*this, {WVP_CMD_DEVICE_TIME}, seconds, sizeof *seconds);
}

int qwvp::wvp_set_device_time_fields(const WvpDateTime &time)
{
    // The record's bytes go out exactly as they lie in memory.
    return wvpSetBytes(*this, {WVP_CMD_DEVICE_TIME}, &time, sizeof time);
}

int qwvp::wvp_set_device_time(uint32_t seconds, int16_t zone)
{
    qDebug("....wvp_set_device_time : %d  %d", int(seconds), int(zone));
    uint8_t data[6];
    // Uses the same six-byte layout that wvp_get_device_timestamp reads back.
    std::memcpy(data, &seconds, 4);
    std::memcpy(data + 4, &zone, 2);
    return wvpSetBytes(*this, {WVP_CMD_DEVICE_TIME}, data, sizeof data);
}

int qwvp::wvp_set_device_time_now()
{
    const uint32_t seconds = uint32_t(QDateTime::currentSecsSinceEpoch());
    // Only the four seconds bytes go out, with no zone. The value is the PC clock cut to 32 bits.
    return wvpSetBytes(*this, {WVP_CMD_DEVICE_TIME}, &seconds, sizeof seconds);
}

int qwvp::wvp_get_signal_level(int *level)
{
    uint8_t value = 0;
    const int result = wvpGetField(*this, {WVP_CMD_SIGNAL_LEVEL}, &value, 1);
    // level is written only on success, widened from the single answer byte.
    if (result == WVP_RESULT_OK)
        *level = value;
    return result;
}

int qwvp::wvp_get_signal_strength(uint8_t *asu)
{
    return wvpGetField(*this, {WVP_CMD_SIGNAL_STRENGTH}, asu, 1);
}

int qwvp::wvp_set_password(const char *oldPassword, const char *newPassword)
{
    // Six bytes each, whatever the callers' texts hold: a shorter text is padded with NULs.
    uint8_t data[2 * WVP_PASSWORD_LENGTH] = {};
    // A null pointer leaves its half all zeros. A longer text is cut to six characters, so
    // "1234567" sends "123456".
    if (oldPassword)
        std::memcpy(data, oldPassword, strnlen(oldPassword, WVP_PASSWORD_LENGTH));
    if (newPassword)
        std::memcpy(data + WVP_PASSWORD_LENGTH, newPassword, strnlen(newPassword, WVP_PASSWORD_LENGTH));
    return wvpSetBytes(*this, {WVP_CMD_PASSWORD}, data, sizeof data);
}

int qwvp::wvp_get_run_status(uint8_t *block, uint16_t size, uint8_t *length)
{
    uint8_t answer[RUN_STATUS_ANSWER] = {};
    const uint8_t request[] = {WVP_CMD_RUN_STATUS};
    // wvpGet is called directly because the member answerLength it leaves behind is checked below.
    const int result = wvpGet(answer, sizeof answer, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    // The length is reported in one byte: a longer block cannot be told and is refused.
    if (answerLength > 0xFF) {
        qDebug() << "wvp_get_run_status" << "answer too long:" << answerLength;
        return WVP_RESULT_FAILED;
    }
    // Copies the smaller of the answer length and the caller's size. A 40-byte answer into a
    // 32-byte block keeps 32 bytes, and length reports 32.
    const uint8_t kept = uint8_t(qMin<uint16_t>(answerLength, size));
    std::memcpy(block, answer, kept);
    *length = kept;
    return result;
}

int qwvp::wvp_get_run_status_block(uint8_t *block)
{
    // Reads a fixed WVP_RUN_STATUS_BLOCK bytes, without the length check done by
    // wvp_get_run_status.
    return wvpGetField(*this, {WVP_CMD_RUN_STATUS}, block, WVP_RUN_STATUS_BLOCK);
}

int qwvp::wvp_get_run_status_words(uint8_t *block)
{
    return wvp_get_run_status_block(block);
}

int qwvp::wvp_get_run_status_part(uint8_t index, uint8_t length, uint8_t *out, uint16_t size)
{
    // index and length travel in the request. The answer goes straight into out, bounded by size.
    const uint8_t request[] = {WVP_CMD_RUN_STATUS, index, length};
    return wvpGet(out, size, request, sizeof request);
}

int qwvp::wvp_get_server_status(uint8_t *status)
{
    return wvpGetField(*this, {WVP_CMD_SERVER_STATUS}, status, 1);
}

int qwvp::wvp_get_sensor_data(WvpSensorData *data)
{
    // The three sensor reads send the same command and keep as many answer bytes as their record
    // type holds.
    return wvpGetField(*this, {WVP_CMD_SENSOR_DATA}, data, sizeof *data);
}

int qwvp::wvp_get_sensor_data4(WvpSensorData4 *data)
{
    return wvpGetField(*this, {WVP_CMD_SENSOR_DATA}, data, sizeof *data);
}

int qwvp::wvp_get_sensor_data2(WvpSensorData2 *data)
{
    return wvpGetField(*this, {WVP_CMD_SENSOR_DATA}, data, sizeof *data);
}

int qwvp::wvp_get_cellular_status(WvpCellularStatus *status)
{
    return wvpGetField(*this, {WVP_CMD_CELLULAR_STATUS}, status, sizeof *status);
}

int qwvp::wvp_set_cellular_status(const WvpCellularStatus &status)
{
    // Sends the raw bytes of the record, the same count that wvp_get_cellular_status reads.
    return wvpSetBytes(*this, {WVP_CMD_CELLULAR_STATUS}, &status, sizeof status);
}

int qwvp::wvp_get_x01()
{
    uint8_t answer[X01_ANSWER] = {};
    // The answer is read and discarded; only the result is returned.
    return wvpGetField(*this, {WVP_CMD_X01}, answer, sizeof answer);
}

int qwvp::wvp_set_x01()
{
    // The command code goes out with no data bytes.
    return wvpSetBytes(*this, {WVP_CMD_X01}, nullptr, 0);
}
