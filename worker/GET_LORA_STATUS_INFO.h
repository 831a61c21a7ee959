#ifndef GET_LORA_STATUS_INFO_H
#define GET_LORA_STATUS_INFO_H

#include <QMetaType>
#include <QString>

#include "RecordMembers.h"

// A LoRaWAN status record that the worker declares for its signal; nothing fills it.
// Members in their fixed order: kind, name.
#define GET_LORA_STATUS_INFO_MEMBERS(X) \
    X(QString, spare1) \
    X(QString, spare2) \
    X(QString, spare3) \
    X(QString, spare4) \
    X(QString, spare5) \
    X(QString, spare6) \
    X(QString, spare7) \
    X(QString, spare8) \
    X(QString, spare9) \
    X(QString, spare10) \
    X(QString, spare11) \
    X(QString, spare12) \
    X(QString, spare13) \
    X(QString, spare14) \
    X(QString, spare15) \
    X(QString, spare16) \
    X(QString, spare17) \
    X(QString, spare18) \
    X(QString, spare19)

struct GET_LORA_STATUS_INFO
{
    GET_LORA_STATUS_INFO_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_LORA_STATUS_INFO, GET_LORA_STATUS_INFO_MEMBERS)
};

Q_DECLARE_METATYPE(GET_LORA_STATUS_INFO)

#endif // GET_LORA_STATUS_INFO_H
