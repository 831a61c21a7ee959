/*
 * Serves rule GETs (type 0x04) and SETs (type 0x05) for a simulated device from a map keyed by
 * address, under one mutex. An address is the sub-command code plus one or two further bytes, its
 * length given by addressLength. A SET stores the rest of its payload there and answers a 0x85
 * frame with status 0, or 1 when refused. A GET answers a 0x84 frame with the stored bytes, or
 * with zeros of the code's fixed length.
 */
#include "SimRuleStore.h"

#include "SimDevice.h"

// Answer lengths of the fixed-size records; texts answer what was stored.
static int answerLength(uint8_t code)
{
    switch (code) {
    case 0x05: return 14;
    case 0x07: return 9;
    case 0x08: return 17;
    case 0x0c: return 9;
    case 0x2c: return 17;
    case 0x31: return 17;
    default: return 0;
    }
}

int SimRuleStore::addressLength(uint8_t code)
{
    switch (code) {
    case 0x05: case 0x09: case 0x0a: case 0x0c: return 2;
    case 0x07: case 0x08: case 0x2c: case 0x31: return 3;
    default: return 0;
    }
}

std::optional<QByteArray> SimRuleStore::handle(uint8_t type, const QByteArray &payload)
{
    if (payload.isEmpty() || (type != 0x04 && type != 0x05))
        return std::nullopt;
    const uint8_t code = uint8_t(payload[0]);
    const int length = addressLength(code);
    if (length == 0 || payload.size() < length)
        return std::nullopt;
    const QByteArray address = payload.left(length);
    std::lock_guard<std::mutex> lock(mutex);
    if (type == 0x05) {
        const uint8_t rule = uint8_t(payload[1]);
        // A payload is at least two bytes long here, so byte 1 exists; the plain rule value
        // matches refuseSets(0, rule), refusing every SET for that rule.
        if (refused.contains(code << 8 | rule) || refused.contains(rule))
            return SimDevice::frame(0x85, QByteArray(1, char(1)));
        records.insert(address, payload.mid(length));
        return SimDevice::frame(0x85, QByteArray(1, char(0)));
    }
    // Counted before the silence check, so unanswered GETs count too.
    ++gets;
    // Matches the whole payload, so a GET with bytes beyond the address is still answered.
    if (silent.contains(payload))
        return QByteArray(); // nothing written: the request times out
    const auto found = records.constFind(address);
    if (found != records.constEnd())
        return SimDevice::frame(0x84, *found);
    // Codes 0x09 and 0x0a have no fixed length, so an unknown address of theirs answers an empty
    // payload.
    return SimDevice::frame(0x84, QByteArray(answerLength(code), '\0'));
}

void SimRuleStore::setRecord(const QByteArray &address, const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(mutex);
    records.insert(address, answer);
}

bool SimRuleStore::holds(const QByteArray &address) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return records.contains(address);
}

QByteArray SimRuleStore::record(const QByteArray &address) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return records.value(address);
}

void SimRuleStore::refuseSets(uint8_t code, uint8_t rule)
{
    std::lock_guard<std::mutex> lock(mutex);
    refused.insert(code << 8 | rule);
}

void SimRuleStore::silenceGet(const QByteArray &address)
{
    std::lock_guard<std::mutex> lock(mutex);
    silent.insert(address);
}

int SimRuleStore::getCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return gets;
}
