#ifndef WVPLORA_H
#define WVPLORA_H

#include <cstdint>

// The LoRaWAN parameter area, read and written by byte offset and length (one byte each).
enum WvpLoraCommand : uint8_t {
    WVP_CMD_LORA_PARAM = 0x50
};

enum { WVP_LORA_PARAM_MAX = 255 };

#endif // WVPLORA_H
