/*
 * Makes each connection and record type known to Qt's meta-object system under its own type name,
 * so the worker can hand these types across threads in queued signals. The ten calls share no
 * state, and their order does not matter.
 */
#include "RecordTypes.h"

void registerRecordTypes()
{
    qRegisterMetaType<SerialInfo>("SerialInfo");
    qRegisterMetaType<GET_DEVICE_INFO>("GET_DEVICE_INFO");
    qRegisterMetaType<GET_GENGERAL_INFO>("GET_GENGERAL_INFO");
    qRegisterMetaType<GET_APPLICATION_INFO>("GET_APPLICATION_INFO");
    qRegisterMetaType<GET_MUDBUS_GENGERAL_INFO>("GET_MUDBUS_GENGERAL_INFO");
    qRegisterMetaType<GET_CHANNEL_MUDBUS>("GET_CHANNEL_MUDBUS");
    qRegisterMetaType<GET_Z9_GENGERAL_INFO>("GET_Z9_GENGERAL_INFO");
    qRegisterMetaType<GET_LORA_GENGERAL_INFO>("GET_LORA_GENGERAL_INFO");
    qRegisterMetaType<GET_LORA_STATUS_INFO>("GET_LORA_STATUS_INFO");
    qRegisterMetaType<GET_DEVICE_SETTING_INFO>("GET_DEVICE_SETTING_INFO");
}
