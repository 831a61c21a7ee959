/*
 * Answers the device side of GET and SET sub-commands by mapping each code to fixed byte ranges of
 * the image at nfcImage, or of the live block at nfcLiveBlock. read_device_params copies the
 * requested range into the caller's answer buffer and returns the byte count, where 0 means no
 * answer. write_device_params copies request data into the image and returns WVP_RESULT_OK or
 * WVP_RESULT_FAILED. Serial-port settings are scattered over a block through span tables used in
 * both directions, so one table change keeps GET and SET in step. Part-number texts are built from
 * zero-terminated pieces of the image.
 */
#include "qwvp.h"
#include "wvpidentity.h"
#include "wvpio.h"
#include "wvplora.h"

#include <QByteArray>
#include <QDebug>
#include <cstdio>
#include <cstring>

// The sub-command map of the device side: which bytes of the NFC image (or of its live
// block) a GET answers and a SET changes. Answers and data use the same layouts as the
// sub-commands on the serial line. Every SET checks that its data is all there and that it
// stays inside the image; a refused SET changes nothing.

namespace {

// Serial-port blocks: port 0 at 158, ports 1 and 2 share the one at 228.
const int uartBlockPort0 = 158;
// Because ports 1 and 2 resolve to this one block, a SET on port 1 also changes what a GET on port
// 2 answers, and the other way round.
const int uartBlockPort12 = 228;
// This is 53 fixed bytes, plus 6 for server 1 (value bytes 53-58), plus 6 for server 2 (59-64). A
// GET always answers exactly this many bytes.
const int uartValueLength = 65;        // the short layout, the only one the image keeps

// One contiguous run: count bytes at offset value of the serial value correspond to count bytes at
// offset block of the port block.
struct UartSpan
{
    int value;
    int block;
    int count;
};
// Value bytes 0-52 (always written by a SET).
const UartSpan uartFixedSpans[] = {{0, 0, 10}, {10, 12, 1}, {11, 16, 10}, {21, 168, 32}};
// Server 1 maps value bytes 53-56 to block bytes 26-29 (address) and value bytes 57-58 to block
// bytes 36-37 (port). Server 2 does the same from value bytes 59-64 into block bytes 31-34 and
// 38-39.
const UartSpan uartServer1Spans[] = {{53, 26, 4}, {57, 36, 2}};
const UartSpan uartServer2Spans[] = {{59, 31, 4}, {63, 38, 2}};
// This is the sum of the fixed span counts, 10 + 1 + 10 + 32. A SET whose value is shorter than
// this is refused.
const int uartFixedLength = 53;
// A short-layout SET carries server 1 only once its value reaches byte 59.
const int uartServer1End = 59;
// Long layout: server texts of 64 bytes, each followed by its port.
const int uartLongServer1Text = 53;
const int uartLongServer1Port = 117;
const int uartLongServer2Text = 119;
const int uartLongServer2Port = 183;
const int uartServerTextLength = 64;
// These are the same block offsets that the server span tables use, so both layouts land in the
// same bytes.
const int uartBlockServer1Addr = 26;
const int uartBlockServer1Port = 36;
const int uartBlockServer2Addr = 31;
const int uartBlockServer2Port = 38;

// Channel records start at image offset 546, with 24 bytes each: 8 fixed bytes, then a 16-byte
// name. For example, channel 3 starts at 546 + 24 * 2 = 594.
const int modbusChannelRecords = 546;
const int modbusChannelRecordSize = 24;
const int modbusChannelFixed = 8;
const int modbusChannelNameSize = 16;
const int modbusChannelCount = 16;

const int configVersion = 19;
// A collect-interval SET whose little-endian value is below this is refused.
const int minCollectInterval = 60;

// Region names of the LoRa plan, searched in this order; the position is the index.
const char *const loraRegions[] = {"CN470", "EU433", "AS923", "AU915", "EU868", "KR920",
                                   "IN865", "US915", "US915_HYBRID", "CN779", "RU864"};

// Every port other than 0 maps to the shared block, so callers check that the port is at most 2
// beforehand.
int uartBlockOf(uint8_t port)
{
    return port == 0 ? uartBlockPort0 : uartBlockPort12;
}

// count is the number of spans, not bytes; each span is copied from value into block.
void spansToBlock(uint8_t *block, const uint8_t *value, const UartSpan *spans, int count)
{
    for (int i = 0; i < count; ++i)
        std::memcpy(block + spans[i].block, value + spans[i].value, size_t(spans[i].count));
}

// This is the inverse of spansToBlock, filling value from block with the same span table.
void spansFromBlock(const uint8_t *block, uint8_t *value, const UartSpan *spans, int count)
{
    for (int i = 0; i < count; ++i)
        std::memcpy(value + spans[i].value, block + spans[i].block, size_t(spans[i].count));
}

// A dotted IPv4 text ("192.168.1.10") into its four numbers, first number first.
bool parseIpv4(const uint8_t *text, int size, uint8_t out[4])
{
    // Only bytes before the first zero count, up to size. A 64-byte text with no zero is read
    // whole.
    const QByteArray s(reinterpret_cast<const char *>(text), int(strnlen(reinterpret_cast<const char *>(text), size_t(size))));
    // Exactly four parts are needed: "1.2.3" gives three and "1.2.3.4.5" gives five, and both are
    // refused.
    const QList<QByteArray> parts = s.split('.');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QByteArray &part = parts[i];
        // An empty part, as in "1..2.3", is refused, and so is any part longer than three digits,
        // even "0001".
        if (part.isEmpty() || part.size() > 3)
            return false;
        // Only digits pass, so signs and spaces are refused before toInt sees them.
        for (char c : part) {
            if (c < '0' || c > '9')
                return false;
        }
        const int number = part.toInt();
        // "256" passes the digit check but is refused here.
        if (number > 255)
            return false;
        // out is filled as each part passes, so on false it may be partly written. Callers use it
        // only when the result is true.
        out[i] = uint8_t(number);
    }
    return true;
}

// A zero-terminated piece of at most size bytes.
QByteArray piece(const uint8_t *image, int at, int size)
{
    // The piece stops at the first zero or after size bytes, so a field filled to its end yields
    // size bytes with no terminator.
    const char *p = reinterpret_cast<const char *>(image + at);
    return QByteArray(p, int(strnlen(p, size_t(size))));
}

uint16_t low16(const uint8_t *live, int at)
{
    // The value is little-endian: bytes 0x2C, 0x01 give 300.
    return uint16_t(live[at] | live[at + 1] << 8);
}

int putText(const QByteArray &text, int maxLength, uint8_t *answer, uint16_t answerSize)
{
    // The length is the least of the text size, maxLength and answerSize. Longer text is cut, not
    // refused, and no zero is appended.
    const int length = qMin(qMin(text.size(), maxLength), int(answerSize));
    std::memcpy(answer, text.constData(), size_t(length));
    return length;
}

} // namespace

// payload[0] is the sub-command and the rest are its arguments. The result is the number of answer
// bytes, or 0 for an unknown code, a missing or out-of-range argument, or an answer that would not
// fit.
int qwvp::read_device_params(const uint8_t *payload, uint16_t length, uint8_t *answer, uint16_t answerSize)
{
    // Answers up to 16 bytes are written without a size check of their own.
    if (!nfcImage || !payload || length < 1 || answerSize < 16)
        return 0;
    const uint8_t *m = nfcImage;
    const uint8_t *live = nfcLiveBlock;
    const uint8_t code = payload[0];
    const uint8_t *arg = payload + 1;
    // argLength may be 0. indexArg then returns -1, which every index check below rejects.
    const int argLength = length - 1;
    // Fixed spans of the image or of the live block.
    auto image = [&](int at, int count) {
        // The lambda returns 0 rather than a partial answer when the range does not fit the answer
        // buffer.
        if (count > answerSize)
            return 0;
        std::memcpy(answer, m + at, size_t(count));
        return count;
    };
    auto fromLive = [&](int at, int count) {
        // The live block may be absent; sub-commands served from it then answer nothing.
        if (!live || count > answerSize)
            return 0;
        std::memcpy(answer, live + at, size_t(count));
        return count;
    };
    // Writing one byte here relies on the 16-byte minimum checked on entry.
    auto byteAnswer = [&](uint8_t value) {
        answer[0] = value;
        return 1;
    };
    auto indexArg = [&]() { return argLength >= 1 ? int(arg[0]) : -1; };

    switch (code) {
    case 0x02: // WVP_CMD_X02
        return image(148, 1);
    case WVP_CMD_UARTCFG: {
        const int port = indexArg();
        // The answer must hold the full 65 bytes, which the 16-byte entry check alone does not
        // ensure.
        if (port < 0 || port > 2 || answerSize < uartValueLength)
            return 0;
        const uint8_t *block = m + uartBlockOf(uint8_t(port));
        qDebug("uartcfg.app.enable = %d  %%", block[9]);
        // The value is filled in span-table order. The answer is always the short layout, even
        // though a SET also accepts the long one.
        spansFromBlock(block, answer, uartFixedSpans, 4);
        spansFromBlock(block, answer, uartServer1Spans, 2);
        spansFromBlock(block, answer, uartServer2Spans, 2);
        return uartValueLength;
    }
    case WVP_CMD_THRESHOLD_BLOCK:
        return image(NFC_IMG_THRESHOLD_BLOCK, NFC_IMG_THRESHOLD_BLOCK_SIZE);
    case WVP_CMD_DEVICE_TIME:
        return fromLive(NFC_LIVE_DEVICE_TIME, 4);
    case WVP_CMD_SIGNAL_LEVEL:
        qDebug() << "read_device_params" << "signal level byte" << m[1000];
        // Any value other than 2 is answered as 1.
        return byteAnswer(m[1000] == 2 ? 2 : 1);
    case WVP_CMD_SIGNAL_STRENGTH:
        return image(943, 1);
    case WVP_CMD_RUN_STATUS: // the whole block, whatever part is asked for
        return fromLive(NFC_LIVE_RUN_STATUS, NFC_LIVE_RUN_STATUS_SIZE);
    case WVP_CMD_REPORTING_INTERVAL:
        return image(450, 2);
    case WVP_CMD_COLLECT_INTERVAL:
        return image(448, 2);
    case WVP_CMD_MODBUS_CHANNEL: {
        const int channel = indexArg();
        if (channel < 1 || channel > modbusChannelCount)
            return 0;
        const int record = modbusChannelRecords + modbusChannelRecordSize * (channel - 1);
        // The name is read only up to its first zero, so the answer length varies: a name "FLOW"
        // gives 8 + 4 = 12 bytes.
        const QByteArray name = piece(m, record + modbusChannelFixed, modbusChannelNameSize);
        if (modbusChannelFixed + name.size() > answerSize)
            return 0;
        std::memcpy(answer, m + record, modbusChannelFixed);
        std::memcpy(answer + modbusChannelFixed, name.constData(), size_t(name.size()));
        return modbusChannelFixed + name.size();
    }
    case WVP_CMD_MODBUS_CONFIG:
        qDebug() << "read_device_params" << "modbus config" << 13 << "bytes of" << NFC_IMG_THRESHOLD_BLOCK_SIZE;
        return image(532, 13);
    case WVP_CMD_LORA_PARAM: { // index and length inside the LoRa section
        if (argLength < 2)
            return 0;
        const int index = arg[0];
        const int count = arg[1];
        // Both the LoRa section size and the image size bound the range. For example, index 10
        // with count 8 needs a section of at least 18 bytes.
        if (index + count > NFC_LORA_SECTION_SIZE || nfcLoraOffset + index + count > nfcImageSize)
            return 0;
        return image(nfcLoraOffset + index, count);
    }
    case WVP_CMD_SENSOR_DATA: {
        if (!live)
            return 0;
        static const char *const pairedModels[] = {"JH830", "JH832"};
        static const char *const pairedParts[] = {"Y6", "GX", "FJT", "PNR", "VKE", "HQB"};
        // swapped becomes true when the product name contains one of the model tags or the part
        // number contains one of the part tags.
        bool swapped = false;
        for (const char *tag : pairedModels)
            swapped = swapped || productNameRaw.contains(QLatin1String(tag));
        for (const char *tag : pairedParts)
            swapped = swapped || partNumber.contains(QLatin1String(tag));
        // CO2 part numbers also get the seven-value form, but in plain order unless they are
        // swapped as well.
        if (swapped || partNumber.contains(QLatin1String("CO2"))) {
            // Seven 16-bit values; these models keep the last two the other way round.
            const int order[2][7] = {{36, 40, 44, 48, 52, 56, 60}, {36, 40, 44, 48, 52, 60, 56}};
            for (int i = 0; i < 7; ++i) {
                const uint16_t v = low16(live, order[swapped ? 1 : 0][i]);
                answer[2 * i] = uint8_t(v);
                answer[2 * i + 1] = uint8_t(v >> 8);
            }
            return 14;
        }
        // All other products get 16 raw bytes of the live sensor values.
        return fromLive(NFC_LIVE_SENSOR_VALUES, 16);
    }
    case WVP_CMD_THRESHOLD_ALARM: {
        const int n = indexArg();
        if (n != 1 && n != 2)
            return 0;
        // Alarm 1 reads bytes 384-397 and alarm 2 reads 398-411.
        return image(384 + 14 * (n - 1), 14);
    }
    case WVP_CMD_GPIO_CONFIG: {
        const int n = indexArg();
        if (n != 1 && n != 2)
            return 0;
        // GPIO 1 reads bytes 512-516 and GPIO 2 reads 517-521, right before the AI power bytes at
        // 522.
        return image(512 + 5 * (n - 1), 5);
    }
    case WVP_CMD_AI_TYPE: {
        const int n = indexArg();
        if (n != 1 && n != 2)
            return 0;
        // AI type 1 reads bytes 528-529 and AI type 2 reads 530-531, right before the Modbus
        // config at 532.
        return image(528 + 2 * (n - 1), 2);
    }
    case WVP_CMD_AI_POWER:
        return image(522, 5);
    case WVP_CMD_OUTPUT_ENABLE:
        // Byte 452 is also what SCREEN_AUTO_SLEEP reads, so a SET of either changes the other's
        // answer. Bytes 460 and 454/456 are shared the same way below.
        return image(452, 2);
    case WVP_CMD_POWER_STATE:
        return fromLive(NFC_LIVE_POWER_STATE, 1);
    case WVP_CMD_POWER_MODE:
        return image(454, 1);
    case WVP_CMD_SOLENOID_WIRING:
        return image(456, 1);
    case WVP_CMD_RESPONSE_TIME:
        return image(460, 2);
    case WVP_CMD_DATA_REPORTING:
        return image(464, 1);
    case WVP_CMD_SCREEN_AUTO_SLEEP:
        return image(452, 1);
    case WVP_CMD_SCREEN_DISPLAY_MODE:
        return image(460, 1);
    case WVP_CMD_ABNORMAL_SET: {
        // These bytes overlap POWER_MODE (454), SOLENOID_WIRING (456) and the second RESPONSE_TIME
        // byte (461).
        static const int at[] = {454, 456, 457, 458, 461, 462, 463};
        for (int i = 0; i < 7; ++i)
            answer[i] = m[at[i]];
        return 7;
    }
    case WVP_CMD_CONFIG_VERSION: // the long serial-port layout is understood
        return byteAnswer(configVersion);
    case WVP_CMD_PRODUCT_NAME:
        // When the short name field reads "0000", the long name field is answered instead.
        if (std::memcmp(m + NFC_IMG_PRODUCT_NAME, "0000", NFC_IMG_PRODUCT_NAME_SIZE) == 0)
            return image(NFC_IMG_LONG_PRODUCT_NAME, NFC_IMG_LONG_PRODUCT_NAME_SIZE);
        return image(NFC_IMG_PRODUCT_NAME, NFC_IMG_PRODUCT_NAME_SIZE);
    case WVP_CMD_SERIAL_NUMBER:
        return image(NFC_IMG_SERIAL_NUMBER, NFC_IMG_SERIAL_NUMBER_SIZE);
    case WVP_CMD_PRODUCT_HWVER:
        return image(NFC_IMG_HW_VERSION, NFC_IMG_HW_VERSION_SIZE);
    case WVP_CMD_PRODUCT_SWVER:
        return image(NFC_IMG_SW_VERSION, NFC_IMG_SW_VERSION_SIZE);
    case WVP_CMD_PN: {
        QByteArray text;
        // In layout 1, four 9-byte pieces are joined with '-', skipping empty ones, and the result
        // is cut to 41 bytes: pieces "AB", "", "CD", "" give "AB-CD".
        if (m[NFC_IMG_PN_LAYOUT] == 1) {
            for (int at : {77, 86, 95, 104}) {
                const QByteArray p = piece(m, at, 9);
                if (!p.isEmpty())
                    text += (text.isEmpty() ? QByteArray() : QByteArray("-")) + p;
            }
            return putText(text, 41, answer, answerSize);
        }
        // For these products, the piece at 92 leads and the pieces at 101, 110 and 119 each follow
        // with a '-', even when the lead piece is empty. The band is appended as "-" + band + "M".
        if (productNameRaw.contains(QLatin1String("ZV")) || productNameRaw.startsWith(QLatin1String("KQ7"))) {
            text = piece(m, 92, 9);
            for (int at : {101, 110, 119}) {
                const QByteArray p = piece(m, at, 9);
                if (!p.isEmpty())
                    text += "-" + p;
            }
            const QByteArray band = piece(m, 72, 5);
            if (!band.isEmpty())
                text += "-" + band + "M";
            return putText(text, 25, answer, answerSize);
        }
        // The default form is a 3-byte prefix at 69, then the band and "M", then '-' and 5 bytes
        // from 64, then the pieces at 77, 82 and 87. For example, "AB", "868" and "12345" give
        // "AB868M-12345". The PN SET writes the prefix and band bytes read here.
        text = piece(m, 69, 3);
        const QByteArray band = piece(m, 72, 5);
        if (!band.isEmpty())
            text += band + "M";
        // The dash is added only when something precedes it, so an empty prefix and band make the
        // text start with the piece at 64.
        text += (text.isEmpty() ? QByteArray() : QByteArray("-")) + piece(m, 64, 5);
        for (int at : {77, 82, 87}) {
            const QByteArray p = piece(m, at, 5);
            if (!p.isEmpty())
                text += (text.isEmpty() ? QByteArray() : QByteArray("-")) + p;
        }
        return putText(text, 25, answer, answerSize);
    }
    case WVP_CMD_PN3: {
        QByteArray text;
        // This has the same joining rule as the PN layout-1 form, over the pieces at 113, 122, 131
        // and 140, cut to 34 bytes.
        if (m[NFC_IMG_PN_LAYOUT] == 1) {
            for (int at : {113, 122, 131, 140}) {
                const QByteArray p = piece(m, at, 9);
                if (!p.isEmpty())
                    text += (text.isEmpty() ? QByteArray() : QByteArray("-")) + p;
            }
            return putText(text, 34, answer, answerSize);
        }
        // These are the same three 9-byte pieces that the ZV/KQ7 PN form appends after its lead
        // piece.
        text = piece(m, 101, 9);
        for (int at : {110, 119}) {
            const QByteArray p = piece(m, at, 9);
            if (!p.isEmpty())
                text += "-" + p;
        }
        return putText(text, 25, answer, answerSize);
    }
    case WVP_CMD_OEM_CODE: {
        // A part number containing V38VH takes the four bytes at 72; every other part number takes
        // them at 87.
        const QByteArray oem = piece(m, partNumber.contains(QLatin1String("V38VH")) ? 72 : 87, 4);
        qDebug("===device oem:%s", oem.constData());
        return putText(oem, 4, answer, answerSize);
    }
    case WVP_CMD_CELLULAR_STATUS:
        return image(NFC_IMG_CELLULAR_STATUS, NFC_IMG_CELLULAR_STATUS_SIZE);
    default:
        // An unknown code gives no answer.
        return 0;
    }
}

// Returns WVP_RESULT_OK or WVP_RESULT_FAILED. An out-of-range index (a port above 2, a channel
// outside 1-16, an n other than 1 or 2) or a cellular size mismatch is answered OK while nothing
// is written.
int qwvp::write_device_params(const uint8_t *payload, uint16_t length)
{
    const int refused = WVP_RESULT_FAILED;
    const int done = WVP_RESULT_OK;
    if (!nfcImage || !payload || length < 1)
        return refused;
    uint8_t *m = nfcImage;
    const uint8_t code = payload[0];
    const uint8_t *d = payload + 1;
    const int dataLength = length - 1;
    // Data bytes 0 to count - 1 into the image at `at`, when they are all there.
    auto store = [&](int at, int count) {
        // Bytes beyond count are ignored; too few bytes refuse the SET without writing.
        if (dataLength < count)
            return refused;
        std::memcpy(m + at, d, size_t(count));
        return done;
    };

    switch (code) {
    case 0x02: // WVP_CMD_X02
        return store(148, 1);
    case WVP_CMD_UARTCFG: {
        if (dataLength < 1)
            return refused;
        const uint8_t port = d[0];
        // A port above 2 is answered as done with the image untouched.
        if (port > 2)
            return done;
        const uint8_t *value = d + 1;
        const int valueLength = dataLength - 1;
        if (valueLength < uartFixedLength)
            return refused;
        uint8_t *block = m + uartBlockOf(port);
        qDebug("uartcfg.app.enable11 = %d", block[9]);
        qDebug("uartcfg.app.enable22 = %d", value[9]);
        if (port != 0)
            qDebug() << "write_device_params" << "uart port" << port;
        spansToBlock(block, value, uartFixedSpans, 4);
        // Block bytes 13-15 lie between the spans ending at 12 and starting at 16, and every
        // accepted SET clears them.
        std::memset(block + 13, 0, 3);
        // Any value longer than 65 bytes is taken as the long layout. A value of 66-118 bytes
        // writes only the fixed bytes, 119 bytes adds server 1, and 185 bytes adds both servers.
        if (valueLength > uartValueLength) {
            // The long layout carries the servers as texts; the block keeps IPv4 numbers
            // and ports only. A text that is no dotted IPv4 leaves the stored address as is.
            uint8_t address[4];
            if (valueLength >= uartLongServer1Port + 2) {
                if (parseIpv4(value + uartLongServer1Text, uartServerTextLength, address))
                    std::memcpy(block + uartBlockServer1Addr, address, 4);
                // The port is written even when the address text was refused.
                std::memcpy(block + uartBlockServer1Port, value + uartLongServer1Port, 2);
            }
            if (valueLength >= uartLongServer2Port + 2) {
                if (parseIpv4(value + uartLongServer2Text, uartServerTextLength, address))
                    std::memcpy(block + uartBlockServer2Addr, address, 4);
                std::memcpy(block + uartBlockServer2Port, value + uartLongServer2Port, 2);
            }
            return done;
        }
        // In the short layout, 59-64 value bytes carry server 1 only, and 65 bytes carry both
        // servers.
        if (valueLength >= uartServer1End)
            spansToBlock(block, value, uartServer1Spans, 2);
        if (valueLength >= uartValueLength)
            spansToBlock(block, value, uartServer2Spans, 2);
        return done;
    }
    case WVP_CMD_THRESHOLD_BLOCK: {
        // The length is checked before store so that the before/after logging happens only for
        // accepted data. This is also why store's result is not needed.
        if (dataLength < NFC_IMG_THRESHOLD_BLOCK_SIZE)
            return refused;
        qDebug() << "write_device_params" << "collection before"
                 << wvpBytesToHexString(m + NFC_IMG_THRESHOLD_BLOCK, 4);
        store(NFC_IMG_THRESHOLD_BLOCK, NFC_IMG_THRESHOLD_BLOCK_SIZE);
        qDebug() << "write_device_params" << "collection after"
                 << wvpBytesToHexString(m + NFC_IMG_THRESHOLD_BLOCK, 4);
        return done;
    }
    case WVP_CMD_PASSWORD: // old password, then the new one
        if (dataLength < 12)
            return refused;
        // Only the bytes from data byte 6 onward, the new password, are stored.
        std::memcpy(m + NFC_IMG_PASSWORD, d + 6, NFC_IMG_PASSWORD_SIZE);
        return done;
    case WVP_CMD_REPORTING_INTERVAL:
        return store(450, 2);
    case WVP_CMD_COLLECT_INTERVAL: {
        // The value is little-endian: 0x3C, 0x00 (60) is accepted, and 0x3B, 0x00 (59) is refused.
        if (dataLength < 2 || (d[0] | d[1] << 8) < minCollectInterval)
            return refused;
        return store(448, 2);
    }
    case WVP_CMD_MODBUS_CHANNEL: {
        if (dataLength < 1)
            return refused;
        const int channel = d[0];
        // A channel outside 1-16 is answered as done with the image untouched.
        if (channel < 1 || channel > modbusChannelCount)
            return done;
        if (dataLength < 1 + modbusChannelFixed)
            return refused;
        const int record = modbusChannelRecords + modbusChannelRecordSize * (channel - 1);
        if (record + modbusChannelRecordSize > nfcImageSize)
            return refused;
        // The name is whatever follows the 8 fixed bytes, at most 16 bytes. Zeroing the field
        // first ends a shorter name with zeros, which is where the GET's piece stops reading.
        const int nameLength = qMin(dataLength - 1 - modbusChannelFixed, modbusChannelNameSize);
        std::memcpy(m + record, d + 1, modbusChannelFixed);
        std::memset(m + record + modbusChannelFixed, 0, modbusChannelNameSize);
        std::memcpy(m + record + modbusChannelFixed, d + 1 + modbusChannelFixed, size_t(nameLength));
        return done;
    }
    case WVP_CMD_MODBUS_CONFIG: // 13 bytes, or the first 6 on the smaller models
        if (dataLength < 6)
            return refused;
        // Between 6 and 13 bytes are written at 532; data past 13 bytes is ignored.
        std::memcpy(m + 532, d, size_t(qMin(dataLength, 13)));
        return done;
    case WVP_CMD_LORA_PARAM: {
        if (dataLength < 2)
            return refused;
        const int index = d[0];
        const int count = d[1];
        // The data must hold the index, the count and count bytes, and the range must fit both the
        // section and the image.
        if (dataLength < 2 + count || index + count > NFC_LORA_SECTION_SIZE
            || nfcLoraOffset + index + count > nfcImageSize)
            return refused;
        std::memcpy(m + nfcLoraOffset + index, d + 2, size_t(count));
        return done;
    }
    case WVP_CMD_THRESHOLD_ALARM:
    case WVP_CMD_GPIO_CONFIG:
    case WVP_CMD_AI_TYPE: {
        if (dataLength < 1)
            return refused;
        const int n = d[0];
        if (n != 1 && n != 2)
            return done;
        // Size and base are the same ranges that the matching GET cases read.
        const int size = code == WVP_CMD_THRESHOLD_ALARM ? 14 : code == WVP_CMD_GPIO_CONFIG ? 5 : 2;
        const int base = code == WVP_CMD_THRESHOLD_ALARM ? 384 : code == WVP_CMD_GPIO_CONFIG ? 512 : 528;
        if (dataLength < 1 + size)
            return refused;
        std::memcpy(m + base + size * (n - 1), d + 1, size_t(size));
        return done;
    }
    case WVP_CMD_AI_POWER:
        return store(522, 5);
    case WVP_CMD_OUTPUT_ENABLE:
        return store(452, 2);
    case WVP_CMD_POWER_MODE:
        // Byte 454 is also the first ABNORMAL_SET byte.
        return store(454, 1);
    case WVP_CMD_SOLENOID_WIRING:
        return store(456, 1);
    case WVP_CMD_RESPONSE_TIME: // the two bytes its GET reads; 462-463 are abnormal-value settings
        return store(460, 2);
    case WVP_CMD_DATA_REPORTING:
        return store(464, 1);
    case WVP_CMD_SCREEN_AUTO_SLEEP:
        return store(452, 1);
    case WVP_CMD_SCREEN_DISPLAY_MODE:
        return store(460, 1);
    case WVP_CMD_ABNORMAL_SET: // the tail only when all of it is there
        if (dataLength < 4)
            return refused;
        // The first four data bytes go to the same offsets that POWER_MODE and SOLENOID_WIRING
        // use, so this SET overwrites them.
        m[454] = d[0];
        m[456] = d[1];
        m[457] = d[2];
        m[458] = d[3];
        if (dataLength >= 7) {
            m[461] = d[4];
            m[462] = d[5];
            m[463] = d[6];
        }
        return done;
    case WVP_CMD_PN: { // also chooses the LoRa region
        if (dataLength < 5)
            return refused;
        // The data is wrapped without copying; the wrapper is used only inside this case.
        const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(d), dataLength);
        // The first region in table order whose name occurs in the data sets the region index.
        // When no region name occurs, the stored index stays as it was.
        for (int i = 0; i < int(sizeof loraRegions / sizeof loraRegions[0]); ++i) {
            if (text.contains(loraRegions[i])) {
                m[nfcLoraOffset + NFC_LORA_REGION_INDEX] = uint8_t(i);
                break;
            }
        }
        // Data bytes 0-1 go to 69-70 and bytes 2-4 go to 72-74: the prefix and band fields read by
        // the default PN GET form. Byte 71 is left as it was.
        m[69] = d[0];
        m[70] = d[1];
        m[72] = d[2];
        m[73] = d[3];
        m[74] = d[4];
        return done;
    }
    case WVP_CMD_CELLULAR_STATUS:
        // A size mismatch is answered as done with nothing stored.
        if (dataLength != NFC_IMG_CELLULAR_STATUS_SIZE)
            return done;
        std::printf("into write NB-IoT\n");
        // Only data bytes 1-2 are stored, at field bytes 1-2; field byte 0 keeps its value.
        std::memcpy(m + NFC_IMG_CELLULAR_STATUS + 1, d + 1, 2);
        return done;
    default:
        // An unknown code is refused.
        return refused;
    }
}
