#include "qwvp.h"

#include "wvpbytes.h"
#include "wvpfieldio.h"
#include "wvplora.h"

#include <QDebug>
#include <cstring>

// The GET frame of [0x50, index, length] is 7E 04 08 00 50 index length 7E; the whole
// answer is handed over, whatever length asked for, cut to the caller's buffer.
int qwvp::wvp_get_lora_param(uint8_t index, uint8_t length, uint8_t *buffer, uint16_t size)
{
    const uint8_t request[] = {WVP_CMD_LORA_PARAM, index, length};
    return wvpGet(buffer, size, request, sizeof request);
}

int qwvp::wvp_get_lora_param_copy(uint8_t *buffer, uint8_t index, uint8_t length)
{
    const uint8_t request[] = {WVP_CMD_LORA_PARAM, index, length};
    const int result = wvpGet(nullptr, 0, request, sizeof request);
    if (result != WVP_RESULT_OK)
        return result;
    // Exactly length bytes; past a short answer they read as the cleared slot's zeros.
    std::memcpy(buffer, answerData, length);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_lora_param_byte(uint8_t value, uint8_t index)
{
    const uint8_t request[] = {WVP_CMD_LORA_PARAM, index, 1, value};
    return wvpSet(request, sizeof request);
}

int qwvp::wvp_set_lora_param(const uint8_t *data, uint8_t index, uint16_t length)
{
    // The length travels in one byte; a longer block would be announced wrongly.
    if (length > WVP_LORA_PARAM_MAX || (length && !data)) {
        qDebug() << "wvp_set_lora_param" << "length does not fit" << length;
        return WVP_RESULT_FAILED;
    }
    return wvpSetBytes(*this, {WVP_CMD_LORA_PARAM, index, uint8_t(length)}, data, length);
}

int qwvp::wvp_set_lora_param_bytes(const uint8_t *data, uint8_t index, uint8_t length)
{
    return wvp_set_lora_param(data, index, length);
}

// Four value bytes go out whatever the length byte says.
int qwvp::wvp_set_lora_param_u32(uint32_t value, uint8_t index, uint8_t length)
{
    uint8_t request[7] = {WVP_CMD_LORA_PARAM, index, length};
    wvpPutU32(request + 3, value);
    return wvpSet(request, sizeof request);
}
