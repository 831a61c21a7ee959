// Device records as they arrive in answers, decoded into the worker's reply records: the
// sensor block, abnormal and threshold rules, the cloud configurations, the run-status
// and server texts, the Z9 channel values of a serial answer and of an NFC fetch.
#include "FuzzSupport.h"
#include "CloudRecords.h"
#include "GET_GENGERAL_INFO.h"
#include "ModbusValueText.h"
#include "SensorSettingsCodec.h"
#include "Z9ChannelValues.h"
#include "ZeroEndedText.h"

#include <QVariantMap>
#include <cstring>
#include <vector>

namespace {

// Fills record from the input, zeros where the input ends.
template <class T>
T recordFrom(const uint8_t *data, size_t size)
{
    // memset before memcpy zeroes every byte the input does not reach, padding included. For
    // example, a 3-byte body copied into an 8-byte record leaves bytes 3 to 7 at zero.
    T record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, data, qMin(size, sizeof record));
    return record;
}

// The rows the Z9 page sends: one per channel, numbers taken from the input.
QVariantList channelRows(const uint8_t *data, size_t size)
{
    QVariantList rows;
    // The row count is data[0] % 24, so 0 to 23 rows, and no rows for an empty input.
    const size_t count = size ? data[0] % 24 : 0;
    for (size_t k = 0; k < count; ++k) {
        // Row k is built from byte 1+k; once the input runs out, its byte is 0.
        const uint8_t b = 1 + k < size ? data[1 + k] : 0;
        QVariantMap row;
        row.insert(QStringLiteral("slaveid"), b);
        // Every field comes from the one byte b. For b = 45: addr 135, quantity 1, type 5, sign 1,
        // num 2.
        row.insert(QStringLiteral("addr"), b * 3);
        row.insert(QStringLiteral("quantity"), b & 3);
        row.insert(QStringLiteral("type"), b & 7);
        row.insert(QStringLiteral("sign"), (b >> 3) & 1);
        row.insert(QStringLiteral("index"), int(k));
        row.insert(QStringLiteral("num"), b >> 4);
        rows.append(row);
    }
    return rows;
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A selector byte and at least one body byte are needed, since case 4 reads body[0] directly.
    if (size < 2)
        return 0;
    const uint8_t selector = data[0];
    const uint8_t *body = data + 1;
    const size_t length = size - 1;

    // The low three bits pick the decoder. Higher bits pass flags: bit 3 in case 0 and the
    // default, selector >> 3 in cases 3, 4 and 6, and bits 4 to 6 in the default.
    switch (selector % 8) {
    case 0: {
        GET_DEVICE_SETTING_INFO info;
        decodeSensorBlock(recordFrom<WvpSensorCalibrationBlock>(body, length), selector & 8, info);
        break;
    }
    case 1: {
        ABNORMAL_SETTING out;
        const auto head = recordFrom<WvpAbnormalHead>(body, length);
        // skip is clamped to length, so body + skip and length - skip stay in range. When the body
        // is shorter than the head, the tail decodes as all zeros.
        const size_t skip = qMin(length, sizeof(WvpAbnormalHead));
        decodeAbnormal(head, recordFrom<WvpAbnormalTail>(body + skip, length - skip), out);
        break;
    }
    case 2: {
        THRESHOLD_SETTING threshold, alarm;
        const auto rule = recordFrom<WvpThresholdAlarm>(body, length);
        decodeThresholdRule(rule, threshold);
        decodeAlarmRule(rule, alarm);
        break;
    }
    case 3: {
        GET_GENGERAL_INFO r;
        // All four configuration decoders read the same body bytes, each as its own record type.
        fillTcpMembers(r, recordFrom<WvpTcpConfig>(body, length), selector >> 3);
        fillMqttMembers(r, recordFrom<WvpMqttConfig>(body, length));
        fillAliyunMembers(r, recordFrom<WvpAliyunConfig>(body, length));
        fillOneNetMembers(r, recordFrom<WvpOneNetConfig>(body, length));
        break;
    }
    case 4: {
        // The zero padding up to RUN_STATUS_LINK_BLOCK lets runStatusLinkTexts read a full block
        // whatever the input length.
        std::vector<uint8_t> block(RUN_STATUS_LINK_BLOCK, 0);
        std::memcpy(block.data(), body, qMin<size_t>(length, block.size()));
        QString link1, link2, server1, server2;
        runStatusLinkTexts(block.data(), selector >> 3, link1, link2);
        serverStatusTexts(body[0], server1, server2);
        deviceFieldText(reinterpret_cast<const char *>(body), int(length));
        zeroEndedText(reinterpret_cast<const char *>(body), int(length));
        break;
    }
    case 5: {
        const QVariantList rows = channelRows(body, length);
        // skip passes the count byte and the bytes the rows consumed. With 5 rows, the values
        // start at body + 6, clamped to length.
        const size_t skip = qMin<size_t>(length, 1 + size_t(rows.size()));
        z9ChannelValuesFromAnswer(rows, body + skip, int(length - skip));
        break;
    }
    case 6: {
        const QVariantList rows = channelRows(body, length);
        const size_t skip = qMin<size_t>(length, 1 + size_t(rows.size()));
        z9ChannelValuesFromFetch(rows, selector >> 3, body + skip, int(length - skip));
        break;
    }
    default: {
        uint32_t raw = 0;
        // raw takes up to four body bytes in native byte order; the rest stay zero.
        std::memcpy(&raw, body, qMin<size_t>(length, sizeof raw));
        // Bit 3 of the selector chooses 1 or 0, and bits 4 to 6 give a value from 0 to 7.
        modbusValueText(raw, selector & 8 ? 1 : 0, (selector >> 4) & 7);
        break;
    }
    }
    return 0;
}
