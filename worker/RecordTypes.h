#ifndef RECORDTYPES_H
#define RECORDTYPES_H

#include "GET_APPLICATION_INFO.h"
#include "GET_CHANNEL_MUDBUS.h"
#include "GET_DEVICE_INFO.h"
#include "GET_DEVICE_SETTING_INFO.h"
#include "GET_GENGERAL_INFO.h"
#include "GET_LORA_GENGERAL_INFO.h"
#include "GET_LORA_STATUS_INFO.h"
#include "GET_MUDBUS_GENGERAL_INFO.h"
#include "GET_Z9_GENGERAL_INFO.h"
#include "SerialInfo.h"

// Registers the connection parameters and every record under its own name, so that queued
// signals can carry them by value. Call before the first connection; calling again is harmless.
void registerRecordTypes();

#endif // RECORDTYPES_H
