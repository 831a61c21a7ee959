/*
 * Runs the Z9 page's NFC actions and reads Modbus channel values for that page. runZ9NfcAction
 * takes the password, counter number and collect flag from the first map. It then either sends a
 * write command or fetches a block and decodes it into the info structure. Only the write result
 * decides the error signals, the return value and whether the reader is released. The helpers in
 * the anonymous namespace turn a failed fetch or read into an empty result, so callers test sizes
 * instead of result codes.
 */
#include "wvpThread.h"

#include "Z9ChannelValues.h"
#include "nfcprotocol.h"
#include "qwvp.h"
#include "wvpio.h"

#include <QDebug>
#include <QVector>

// Z9 page actions over NFC, and the Modbus channel values on either link.

namespace {

// These kind codes go to the fetch and collect commands. A GPIO counter block is fetched with the
// GPIO kind and the counter number as its item.
enum {
    NFC_KIND_ANALOG = 1,
    NFC_KIND_MODBUS = 2,
    NFC_KIND_GPIO = 3,
    FETCH_ROOM = 256,        // what one fetch may bring
    ITEM_BLOCK = 64,         // a GPIO, analog or counter item: only its first block counts
    MODBUS_ANSWER_ROOM = 128,
    COUNTER_TAG_LOW = 0xC803,
    COUNTER_TAG_HIGH = 0xC804
};

enum Z9ActionType {
    Z9_GPIO1_LEVEL = 0,
    Z9_GPIO2_LEVEL = 1,
    Z9_AI1_VALUE = 2,
    Z9_AI2_VALUE = 3,
    Z9_MODBUS_VALUES = 4,
    Z9_COUNTER_REFRESH = 5,
    Z9_COUNTER_START_STOP = 6,
    Z9_COUNTER_CLEAR = 7,
    Z9_GPIO1_SWITCH = 9,
    Z9_GPIO2_SWITCH = 10
};

// The bytes one fetch brought, cut to room; empty when it failed.
QByteArray fetch(qwvp &link, uint8_t kind, uint8_t item, int room)
{
    // The buffer is zeroed so a short answer leaves no stale bytes behind its end.
    uint8_t buffer[FETCH_ROOM] = {};
    uint16_t received = 0;
    if (link.nfc_get_fetch(buffer, sizeof buffer, kind, item, &received) != NFC_RESULT_OK)
        received = 0;
    // The length is the smaller of what arrived and room. With ITEM_BLOCK a 200-byte answer yields
    // 64 bytes, and a failure yields an empty array that each caller's size test rejects.
    return QByteArray(reinterpret_cast<const char *>(buffer), qMin(int(received), room));
}

int byteAt(const QByteArray &block, int at)
{
    return uint8_t(block.at(at));
}

int wordAt(const QByteArray &block, int at)
{
    // The word is little-endian: bytes 0x34, 0x12 give 0x1234, which is 4660. The caller must keep
    // at + 1 inside the block.
    return byteAt(block, at) | byteAt(block, at + 1) << 8;
}

// The count of a fetched GPIO counter block; empty when the block is none.
QString fetchedCount(const QByteArray &block)
{
    // Three bytes are needed: a two-byte tag, then the count in byte 2, so counts run from 0 to
    // 255.
    if (block.size() < 3)
        return QString();
    const int tag = wordAt(block, 0);
    if (tag != COUNTER_TAG_LOW && tag != COUNTER_TAG_HIGH)
        return QString();
    return QString::number(byteAt(block, 2));
}

// The counting state from the counter read; empty when the read brought nothing.
QString countingState(qwvp &link, uint8_t counter)
{
    uint8_t buffer[FETCH_ROOM] = {};
    uint16_t received = 0;
    if (link.nfc_get_counter(counter, buffer, sizeof buffer, &received) != NFC_RESULT_OK || received == 0)
        return QString();
    return QString::number(buffer[0]);
}

} // namespace

void wvpThread::readZ9ChannelValues(const QVariantList &rows, GET_Z9_GENGERAL_INFO &info)
{
    // Each row becomes an enabled channel, and missing keys read as 0. rows is passed on below in
    // the same order as the channels.
    QVector<WvpModbusChannel> items;
    for (const QVariant &element : rows) {
        const QVariantMap row = element.toMap();
        WvpModbusChannel channel;
        channel.enable = 1;
        channel.slaveid = uint8_t(row.value(QStringLiteral("slaveid")).toInt());
        channel.quantity = uint8_t(row.value(QStringLiteral("quantity")).toInt());
        channel.type = uint8_t(row.value(QStringLiteral("type")).toInt());
        channel.sign = uint8_t(row.value(QStringLiteral("sign")).toInt());
        channel.addr = uint16_t(row.value(QStringLiteral("addr")).toInt());
        items.append(channel);
    }
    uint8_t answer[MODBUS_ANSWER_ROOM] = {};
    uint16_t length = 0;
    // Not tested: a failed request leaves the length 0 and every row without value.
    session->wvp_get_modbus_values(uint8_t(items.size()), items.constData(), answer, sizeof answer, length);
    // The reported length is clamped to the answer buffer before decoding, so a length above 128
    // cannot reach past it.
    info.channelValues = z9ChannelValuesFromAnswer(rows, answer, qMin(int(length), int(sizeof answer)));
}

bool wvpThread::runZ9NfcAction(const QVariantList &list, int readType, GET_Z9_GENGERAL_INFO &info)
{
    // A failed device check returns false before any command is sent and without releasing the
    // reader.
    if (checkDevBeforeOpt() != 0)
        return false;
    qwvp &link = *session;
    const QVariantMap map = list.isEmpty() ? QVariantMap() : list.first().toMap();
    const QByteArray secret = map.value(QStringLiteral("password")).toString().toLatin1();
    const uint8_t *password = reinterpret_cast<const uint8_t *>(secret.constData());
    const uint16_t passwordLength = uint16_t(secret.size());
    const uint8_t counter = uint8_t(map.value(QStringLiteral("counterNum")).toInt());
    const bool collect = map.value(QStringLiteral("collect")).toBool();
    // The result of the action's write command; reads are not examined.
    int written = NFC_RESULT_OK;

    switch (readType) {
    case Z9_GPIO1_LEVEL:
    case Z9_GPIO2_LEVEL:
    case Z9_AI1_VALUE:
    case Z9_AI2_VALUE: {
        // Codes 0 and 1 are GPIO, 2 and 3 are analog, and n is the line number: 0→1, 1→2 for GPIO
        // and 2→1, 3→2 for analog.
        const bool gpio = readType <= Z9_GPIO2_LEVEL;
        const uint8_t kind = gpio ? NFC_KIND_GPIO : NFC_KIND_ANALOG;
        const int n = gpio ? readType + 1 : readType - 1;
        if (collect) {
            written = link.nfc_get_collect_request(password, passwordLength, kind, uint8_t(n));
            // Unless the password was refused, the input map becomes the single channel value,
            // whatever other result came back.
            if (written != NFC_RESULT_BAD_PASSWORD)
                info.channelValues = QVariantList{map};
            break;
        }
        const QByteArray block = fetch(link, kind, uint8_t(n), ITEM_BLOCK);
        // A block is taken only if its first byte matches the item: 3 for GPIO1, 4 for GPIO2, 5
        // and 6 for the analog inputs. Otherwise the fields keep their previous text.
        if (gpio && block.size() >= 3 && byteAt(block, 0) == 2 + n)
            (n == 1 ? info.gpio1Status : info.gpio2Status) = QString::number(byteAt(block, 2));
        // The analog value is the word at byte 2 in hundredths, so 4660 gives "46.6".
        if (!gpio && block.size() >= 4 && byteAt(block, 0) == 4 + n)
            (n == 1 ? info.ai1Value : info.ai2Value) = QString::number(wordAt(block, 2) / 100.0, 'g', 6);
        break;
    }
    case Z9_MODBUS_VALUES: {
        const int num = map.value(QStringLiteral("num")).toInt();
        if (collect) {
            written = link.nfc_get_collect_request(password, passwordLength, NFC_KIND_MODBUS, uint8_t(num));
            if (written != NFC_RESULT_BAD_PASSWORD) {
                QVariantMap first = map;
                // The Modbus collect answer carries fetchPktLen -1 in its map, which the GPIO and
                // analog collect answer does not.
                first.insert(QStringLiteral("fetchPktLen"), -1);
                info.channelValues = QVariantList{first};
            }
            break;
        }
        const QByteArray data = fetch(link, NFC_KIND_MODBUS, uint8_t(num), FETCH_ROOM);
        info.channelValues = z9ChannelValuesFromFetch(list, num, reinterpret_cast<const uint8_t *>(data.constData()),
                                                      data.size());
        break;
    }
    case Z9_COUNTER_REFRESH:
        info.gpio2Counter = fetchedCount(fetch(link, NFC_KIND_GPIO, counter, ITEM_BLOCK));
        // The count fetch and the counting-state read are 500 ms apart. An empty string in either
        // field means that read failed.
        blockMs(500);
        info.gpio2CounterStart = countingState(link, counter);
        break;
    case Z9_COUNTER_START_STOP:
        written = link.nfc_set_counter(password, passwordLength, counter,
                                       uint8_t(map.value(QStringLiteral("start")).toInt()));
        break;
    case Z9_COUNTER_CLEAR:
        written = link.nfc_set_counter(password, passwordLength, counter, 0);
        // After a refused password nothing is read back, so the shown count and state stay as they
        // were.
        if (written == NFC_RESULT_BAD_PASSWORD)
            break;
        blockMs(500);
        info.gpio2Counter = fetchedCount(fetch(link, NFC_KIND_GPIO, counter, ITEM_BLOCK));
        blockMs(500);
        info.gpio2CounterStart = countingState(link, counter);
        break;
    case Z9_GPIO1_SWITCH:
    case Z9_GPIO2_SWITCH: {
        const bool first = readType == Z9_GPIO1_SWITCH;
        const uint8_t level = uint8_t(map.value(first ? QStringLiteral("gpio1Switch") : QStringLiteral("gpio2Switch")).toInt());
        written = link.nfc_set_gpio_switch(password, passwordLength, first ? 1 : 2, level);
        break;
    }
    default:
        break;
    }

    // Reads never change written, so a failed fetch raises no error signal here.
    if (written == NFC_RESULT_BAD_PASSWORD) {
        // 3 makes the window ask for the password again; a counter start or stop still answers.
        emit commandError(written, CMD_ERROR_NFC_RESULT, QString());
        link.pn532_deinit();
        return readType == Z9_COUNTER_START_STOP;
    }
    if (written != NFC_RESULT_OK) {
        qDebug() << __LINE__ << "getInfo" << "nfc write failed" << readType << written;
        emit commandError(written, CMD_ERROR_NFC_RESULT, QString());
    }
    // The output switches keep the tag selected.
    if (readType != Z9_GPIO1_SWITCH && readType != Z9_GPIO2_SWITCH)
        link.pn532_deinit();
    return true;
}
