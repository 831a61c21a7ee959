// Modbus channel table requests: read the table, write it, fetch one channel's value.

#include "wvpThread.h"

#include "ModbusValueText.h"
#include "ZeroEndedText.h"
#include "qwvp.h"
#include "wvpbytes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Limits of the channel table and of the single-value answer; FETCH_VALUES_MAX works out to (128 -
// 4) / 4 = 31 four-byte values after the header.
enum {
    CHANNEL_NUMBER_MAX = 255,   // channel numbers travel in one byte
    CHANNEL_NAME_FIELD = 16,
    FETCH_ANSWER_SIZE = 128,
    FETCH_HEADER = 4,           // sign, type, decimal places, count
    FETCH_VALUES_MAX = (FETCH_ANSWER_SIZE - FETCH_HEADER) / 4
};

// A missing or non-numeric key reads as 0, so an absent count means no channels and absent fields
// become zero.
int intOf(const QVariantMap &map, const QString &key)
{
    return map.value(key).toInt();
}

} // namespace

// Reads the channels one by one and hands the enabled ones, together with the polling settings, to
// the window in a single status signal marked 0.
void wvpThread::requestReadModbusChannels(const QVariantMap &map)
{
    GET_CHANNEL_MUDBUS gcm;
    // A config read that succeeds is also kept in channelTableConfig, so a later table write can
    // send its other fields back unchanged.
    WvpModbusConfig config;
    // Not tested: a failed read shows zeros and the channels are still read.
    if (session->wvp_get_modbus_config(config) == WVP_RESULT_OK)
        channelTableConfig = config;
    gcm.executionInterval = config.executionInterval;
    gcm.maxRespTime = config.maxRespTime;
    gcm.maxRetryTime = config.maxRetryTime;

    QVariantList channels;
    int k = 0;
    // Reads channels 1 to min(channelMudbusNum, 255); for a count of 3 that is channels 1, 2 and
    // 3. One failed read ends the request with an error and no table.
    for (int i = 1; i - 1 < intOf(map, QStringLiteral("channelMudbusNum")) && i <= CHANNEL_NUMBER_MAX; ++i) {
        WvpModbusChannel channel;
        if (session->wvp_get_modbus_channel(channel, uint8_t(i)) != WVP_RESULT_OK) {
            emit commandError(-1, CMD_ERROR_READ_CHANNEL, QCoreApplication::translate("wvpThread", "Read Channel"));
            return;
        }
        // Disabled channels are left out, so k counts only the enabled ones: with channels 1 and 3
        // enabled, channel 3's keys end in 1 and its num holds 3.
        if (channel.enable == 0)
            continue;
        const QString name = zeroEndedText(channel.name, CHANNEL_NAME_FIELD);
        qDebug() << __LINE__ << "getInfo" << name << i << k;
        // Each field key carries the entry's position as a suffix, while num, unsuffixed, keeps
        // the device channel number that the write side needs.
        const QString suffix = QString::number(k);
        QVariantMap entry;
        entry.insert(QStringLiteral("name") + suffix, name);
        entry.insert(QStringLiteral("slaveid") + suffix, int(channel.slaveid));
        entry.insert(QStringLiteral("addr") + suffix, int(channel.addr));
        entry.insert(QStringLiteral("quantity") + suffix, int(channel.quantity));
        entry.insert(QStringLiteral("type") + suffix, int(channel.type));
        entry.insert(QStringLiteral("sign") + suffix, int(channel.sign));
        entry.insert(QStringLiteral("dp") + suffix, int(channel.dp));
        entry.insert(QStringLiteral("value") + suffix, QString());
        entry.insert(QStringLiteral("num"), i);
        channels.append(entry);
        ++k;
    }
    gcm.channelData = channels;
    // Marker 0 tells this table reply apart from the single-value reply of
    // requestFetchModbusChannel, which uses 9999 on the same signal.
    gcm.replyMarker = 0;
    emit getMudbusChannelStatus(gcm);
    if (map.value(QStringLiteral("closeWaitPage")).toBool())
        emit waitingVisible(false);
}

// Writes the polling settings, then each entry of channelData, then switches off every channel
// number up to channelMudbusNum that no entry claimed. The first failed channel write ends the
// request with one error.
void wvpThread::requestWriteModbusChannels(const QVariantMap &map)
{
    // Fields beyond the three polling values go back as the last table read found them.
    WvpModbusConfig config = channelTableConfig;
    config.executionInterval = uint16_t(intOf(map, QStringLiteral("executionInterval")));
    config.maxRespTime = uint16_t(intOf(map, QStringLiteral("maxRespTime")));
    config.maxRetryTime = uint16_t(intOf(map, QStringLiteral("maxRetryTime")));
    session->wvp_set_modbus_config(config);

    const int n = intOf(map, QStringLiteral("channelMudbusNum"));
    qDebug() << __LINE__ << "getInfo" << n;
    const QVariantList channels = map.value(QStringLiteral("channelData")).toList();
    QStringList remaining;
    // remaining holds the numbers 1 to min(n, 255) as strings; for n 4 and entries with num 1 and
    // 3, channels 2 and 4 are switched off afterwards.
    for (int i = 1; i <= std::min(n, int(CHANNEL_NUMBER_MAX)); ++i)
        remaining << QString::number(i);

    auto failed = [this] {
        emit commandError(-1, CMD_ERROR_SET_CHANNEL, QCoreApplication::translate("wvpThread", "Set Channel"));
    };
    WvpModbusChannel last;
    for (int j = 0; j < channels.size(); ++j) {
        const QVariantMap entry = channels.at(j).toMap();
        // The suffix is the entry's list position, matching the k suffix that the table read
        // produced.
        const QString suffix = QString::number(j);
        const int num = intOf(entry, QStringLiteral("num"));
        const QString name = entry.value(QStringLiteral("name") + suffix).toString();
        qDebug().noquote() << __LINE__ << "getInfo" << remaining.size() << name << num;
        remaining.removeOne(QString::number(num));

        WvpModbusChannel channel;
        channel.enable = 1;
        const QByteArray latin1 = name.toLatin1();
        // The name goes in as Latin-1 and is cut to the 16-byte field, so a 20-character name
        // keeps only its first 16 bytes.
        std::memcpy(channel.name, latin1.constData(), size_t(std::min(latin1.size(), int(CHANNEL_NAME_FIELD))));
        channel.slaveid = uint8_t(intOf(entry, QStringLiteral("slaveid") + suffix));
        channel.addr = uint16_t(intOf(entry, QStringLiteral("addr") + suffix));
        channel.quantity = uint8_t(intOf(entry, QStringLiteral("quantity") + suffix));
        channel.type = uint8_t(intOf(entry, QStringLiteral("type") + suffix));
        channel.sign = uint8_t(intOf(entry, QStringLiteral("sign") + suffix));
        channel.dp = uint8_t(intOf(entry, QStringLiteral("dp") + suffix));
        if (session->wvp_set_modbus_channel(channel, uint8_t(num)) != WVP_RESULT_OK)
            return failed();
        last = channel;
    }
    // Every other channel number is switched off.
    WvpModbusChannel off = last;
    off.enable = 0;
    for (const QString &number : qAsConst(remaining)) {
        if (session->wvp_set_modbus_channel(off, uint8_t(number.toInt())) != WVP_RESULT_OK)
            return failed();
    }
    emit waitingVisible(false);
}

// Fetches the live values of one channel when readType is 2; any other type only echoes readType
// back with marker 9999 and no value.
void wvpThread::requestFetchModbusChannel(const QVariantMap &map)
{
    GET_CHANNEL_MUDBUS gcm;
    const int readType = intOf(map, QStringLiteral("readType"));
    if (readType == 2) {
        uint8_t answer[FETCH_ANSWER_SIZE] = {};
        uint16_t length = 0;
        // Not tested: no answer leaves the length at 0, which means no value.
        session->wvp_get_modbus_value(uint8_t(intOf(map, QStringLiteral("name"))), answer, sizeof answer, length);
        gcm.index = intOf(map, QStringLiteral("index"));
        if (length == 0) {
            gcm.fetchOk = 0;
        } else {
            // The answer starts with four bytes (sign, type, decimal places and value count),
            // followed by the four-byte values.
            const int sign = answer[0];
            const int type = answer[1];
            const int decimalPlace = answer[2];
            const int quantity = answer[3];
            gcm.sign = QString::asprintf("%d", sign);
            gcm.type = QString::asprintf("%d", type);
            gcm.decimalPlace = QString::asprintf("%d", decimalPlace);
            gcm.quantity = QString::asprintf("%d", quantity);
            // fetchOk holds the answer length, so any nonzero value means a reading arrived.
            gcm.fetchOk = length;
            // Only the values the answer really holds are read.
            const int present = std::min({quantity, int(FETCH_VALUES_MAX),
                                          std::max(0, (int(length) - FETCH_HEADER) / 4)});
            // Each raw value is divided by 10 to the power of the decimal places: with dp 2, a raw
            // text of 1234 becomes 12.34, printed with up to six significant digits.
            const double divisor = std::pow(10.0, decimalPlace);
            QString value;
            // With quantity 5 but length 12, only (12 - 4) / 4 = 2 values are read, and they are
            // joined by commas.
            for (int v = 0; v < present; ++v) {
                const uint32_t word = wvpGetU32(answer + FETCH_HEADER + 4 * v);
                const double number = modbusValueText(word, sign, type).toDouble() / divisor;
                value += QString::number(number, 'g', 6) + QLatin1Char(',');
            }
            // Drops the trailing comma; when no values are present, the text stays empty.
            value.chop(1);
            gcm.value = value;
        }
    }
    gcm.replyMarker = 9999;
    gcm.readType = readType;
    emit getMudbusChannelStatus(gcm);
}
