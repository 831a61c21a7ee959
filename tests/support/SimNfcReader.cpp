/*
 * Simulates a PN532 reader on a pty, with a tag and a sensor firmware behind it, for the link
 * tests. Bytes from the link arrive on the pty thread in receive(), which cuts host frames with
 * parseHostFrame and passes each good one to handleCommand. Under the mutex, handleCommand logs
 * the frame, takes the next scripted Reply and builds the answer through answer(),
 * communicateThru() and sensorReceives(). It then writes that answer outside the lock in the way
 * the Reply asks. The sensor queues its reply blocks in outbox, which the host drains by SRAM
 * reads, and the test setters and log getters share the mutex with the pty thread.
 */
#include "SimNfcReader.h"

#include <chrono>
#include <thread>

namespace {

const QByteArray ACK_FRAME = QByteArray::fromHex("0000ff00ff00");
const QByteArray TAG_UID = QByteArray::fromHex("04a1b2c3d4e580");

enum class Parse { Incomplete, Bad, Good };

// One host frame from the front of bytes: preamble bytes (the wake-up included) up to the
// start code 00 FF, LEN, LCS, LEN bytes from the TFI on, DCS, postamble.
Parse parseHostFrame(const QByteArray &bytes, int &consumed, QByteArray &body)
{
    // The first 00 FF is taken as the start code, so any wake-up or preamble bytes before it stay
    // in the consumed frame and appear in the frame log.
    const int start = bytes.indexOf(QByteArray("\x00\xff", 2));
    if (start < 0 || bytes.size() < start + 4)
        return Parse::Incomplete;
    const uint8_t len = uint8_t(bytes[start + 2]);
    const uint8_t lcs = uint8_t(bytes[start + 3]);
    // A length byte plus its checksum must wrap to zero, e.g. LEN 02 with LCS FE.
    if (uint8_t(len + lcs) != 0) {
        // Only the start code, LEN and LCS are dropped, so that scanning resumes right after them
        // on the next call.
        consumed = start + 4;
        return Parse::Bad;
    }
    // Frame end is start code (2), LEN, LCS, LEN body bytes, DCS and postamble; for body D4 14
    // that is start + 8.
    const int need = start + 4 + len + 2;
    if (bytes.size() < need)
        return Parse::Incomplete;
    consumed = need;
    body = bytes.mid(start + 4, len);
    // The sum starts from the DCS byte and adds the body, so it is zero mod 256 only for a
    // matching DCS (body D4 14 needs DCS 18).
    uint8_t sum = uint8_t(bytes[start + 4 + len]);
    for (char c : body)
        sum = uint8_t(sum + uint8_t(c));
    // A frame needs at least TFI and command code, host TFI D4, a good DCS and a zero postamble;
    // the bytes are consumed whether or not this passes.
    if (len < 2 || uint8_t(body[0]) != 0xD4 || sum != 0 || bytes[need - 1] != '\0')
        return Parse::Bad;
    return Parse::Good;
}

void putU32(QByteArray &bytes, int at, uint32_t value)
{
    // Little-endian: byte at holds the lowest eight bits.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(uint8_t(value >> (8 * i)));
}

uint32_t getU32(const QByteArray &bytes, int at)
{
    // Reads from the top byte down, so bytes 4d 3c 2b 1a give 0x1a2b3c4d, the inverse of putU32.
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes[at + i]);
    return value;
}

bool carriesPassword(uint8_t command)
{
    // Write requests of commands 6 and 8 are accepted without comparing the inline password.
    return command != 8 && command != 6;
}

} // namespace

SimNfcReader::SimNfcReader()
{
    // The callback runs on the pty's own thread; rx is touched only by receive, which is why it is
    // not under the mutex.
    line.start([this](const QByteArray &bytes) { receive(bytes); });
}

SimNfcReader::~SimNfcReader()
{
    // Closing first stops the pty thread before any member it calls into is destroyed.
    line.close();
}

void SimNfcReader::setReaderPresent(bool present)
{
    std::lock_guard<std::mutex> lock(mutex);
    readerPresent = present;
}

void SimNfcReader::setTagPresent(bool present)
{
    std::lock_guard<std::mutex> lock(mutex);
    tagPresent = present;
}

void SimNfcReader::setTagPresentAfterRelease(bool present)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Kept as 1 or 0 until the next release applies it; -1 means no pending change.
    tagAfterRelease = present ? 1 : 0;
}

void SimNfcReader::pushReply(const Reply &reply)
{
    std::lock_guard<std::mutex> lock(mutex);
    replies.push_back(reply);
}

void SimNfcReader::refuseSramWrites(int count)
{
    std::lock_guard<std::mutex> lock(mutex);
    refusedWrites = count;
}

void SimNfcReader::setBusyPolls(int polls)
{
    std::lock_guard<std::mutex> lock(mutex);
    busyPolls = polls;
}

void SimNfcReader::setPassword(const QByteArray &value)
{
    std::lock_guard<std::mutex> lock(mutex);
    password = value;
}

void SimNfcReader::setDeviceImage(const QByteArray &live, const QByteArray &image, bool corruptCrc)
{
    // The live block is cut or zero-padded to exactly 128 bytes; a 1000-byte image then gives 128
    // + 1000 + 6 = 1134 bytes, served as 18 blocks of 64.
    QByteArray reply = live.left(128).leftJustified(128, '\0');
    reply += image;
    QByteArray trailer(6, '\0');
    // The CRC fills the first four trailer bytes little-endian and the last two stay zero;
    // corruptCrc flips bit 16, the low bit of the third trailer byte.
    putU32(trailer, 0, imageCrc(image) ^ (corruptCrc ? 0x00010000u : 0u));
    reply += trailer;
    std::lock_guard<std::mutex> lock(mutex);
    deviceImage = reply;
}

QByteArray SimNfcReader::deviceImageBytes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return deviceImage;
}

void SimNfcReader::setReadData(uint8_t command, const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(mutex);
    readData.insert(command, data);
}

void SimNfcReader::setHeaderStatus(uint8_t command, uint8_t status)
{
    std::lock_guard<std::mutex> lock(mutex);
    headerStatus.insert(command, status);
}

void SimNfcReader::setFinalStatus(uint8_t command, uint8_t status)
{
    std::lock_guard<std::mutex> lock(mutex);
    finalStatus.insert(command, status);
}

void SimNfcReader::setEchoOffset(int offset)
{
    std::lock_guard<std::mutex> lock(mutex);
    echoOffset = offset;
}

QList<QByteArray> SimNfcReader::frames() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return frameLog;
}

bool SimNfcReader::allChecksumsValid() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return checksumsValid;
}

QStringList SimNfcReader::events() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return eventLog;
}

QList<SimNfcReader::Message> SimNfcReader::messages() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return messageLog;
}

QList<QByteArray> SimNfcReader::sramWrites() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return writeLog;
}

void SimNfcReader::clearLog()
{
    std::lock_guard<std::mutex> lock(mutex);
    frameLog.clear();
    eventLog.clear();
    messageLog.clear();
    writeLog.clear();
    checksumsValid = true;
}

QByteArray SimNfcReader::responseFrame(const QByteArray &codeAndData)
{
    // The reader's TFI D5 comes first and is counted in LEN and in the data checksum; for code 15
    // the frame is 00 00 FF 02 FE D5 15 16 00.
    const QByteArray body = QByteArray(1, char(0xD5)) + codeAndData;
    uint8_t sum = 0;
    for (char c : body)
        sum = uint8_t(sum + uint8_t(c));
    QByteArray frame = QByteArray::fromHex("0000ff");
    frame.append(char(uint8_t(body.size())));
    frame.append(char(uint8_t(-body.size())));
    frame += body;
    frame.append(char(uint8_t(-sum)));
    frame.append('\0');
    return frame;
}

bool SimNfcReader::hostFrameValid(const QByteArray &frame)
{
    int consumed = 0;
    QByteArray body;
    // Bytes after the frame make it invalid, while bytes before the start code do not.
    return parseHostFrame(frame, consumed, body) == Parse::Good && consumed == frame.size();
}

uint32_t SimNfcReader::imageCrc(const QByteArray &bytes)
{
    // Bit by bit over the reflected polynomial, register started from 0, no final inversion.
    uint32_t crc = 0;
    for (char c : bytes) {
        crc ^= uint8_t(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc;
}

QByteArray SimNfcReader::replyHeader(uint8_t status, int32_t length)
{
    QByteArray block(64, '\0');
    // Two fixed magic words, a 1 at byte 8, status at byte 9 and the length little-endian at bytes
    // 10 to 13; the rest of the 64 bytes stay zero.
    putU32(block, 0, 0x1a2b3c4d);
    putU32(block, 4, 0x12345678);
    block[8] = 1;
    block[9] = char(status);
    putU32(block, 10, uint32_t(length));
    return block;
}

void SimNfcReader::writeAll(const QByteArray &bytes)
{
    line.write(bytes);
}

void SimNfcReader::receive(const QByteArray &bytes)
{
    // A chunk may hold part of a frame or several frames; the loop handles every complete one and
    // keeps the rest for the next chunk.
    rx.append(bytes);
    for (;;) {
        int consumed = 0;
        QByteArray body;
        const Parse parsed = parseHostFrame(rx, consumed, body);
        if (parsed == Parse::Incomplete)
            break;
        const QByteArray frame = rx.left(consumed);
        rx.remove(0, consumed);
        // A bad frame gets no answer at all, not even an ACK, and it clears the checksum flag
        // until clearLog.
        if (parsed == Parse::Bad) {
            std::lock_guard<std::mutex> lock(mutex);
            frameLog.append(frame);
            checksumsValid = false;
            continue;
        }
        handleCommand(frame, body);
    }
}

void SimNfcReader::handleCommand(const QByteArray &frame, const QByteArray &body)
{
    QByteArray response;
    Reply how;
    {
        std::lock_guard<std::mutex> lock(mutex);
        frameLog.append(frame);
        const uint8_t code = uint8_t(body[1]);
        if (code != 0x42)
            eventLog.append(QStringLiteral("reader %1").arg(code, 2, 16, QLatin1Char('0')));
        // An absent reader still logs the frame and event but leaves the scripted replies
        // untouched for later commands.
        if (!readerPresent)
            return;
        if (!replies.empty()) {
            how = replies.front();
            replies.pop_front();
        }
        // The answer is built even for a Silent reply, so selection, SRAM writes and sensor state
        // change as if it had been sent.
        response = answer(body);
    }
    switch (how.kind) {
    case Reply::Silent:
        return;
    case Reply::NoAck:
        writeAll(response);
        return;
    case Reply::Split: {
        const QByteArray all = ACK_FRAME + response;
        // Rounds up, e.g. a 6-byte ACK plus a 9-byte response in 2 pieces gives writes of 8 and 7
        // bytes; pieces must not be zero.
        const int step = (all.size() + how.pieces - 1) / how.pieces;
        for (int at = 0; at < all.size(); at += step) {
            if (at > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(how.gapMs));
            writeAll(all.mid(at, step));
        }
        return;
    }
    case Reply::Twice:
        writeAll(ACK_FRAME + response);
        std::this_thread::sleep_for(std::chrono::milliseconds(how.gapMs));
        writeAll(ACK_FRAME + response);
        return;
    case Reply::BadChecksum: {
        QByteArray broken = ACK_FRAME + response;
        // The byte before the postamble is the response's DCS, so its low bit is flipped.
        broken[broken.size() - 2] = char(broken[broken.size() - 2] ^ 0x01);
        writeAll(broken);
        return;
    }
    case Reply::Normal:
        writeAll(ACK_FRAME + response);
        return;
    }
}

// The reader's side: called with the lock held.
QByteArray SimNfcReader::answer(const QByteArray &body)
{
    const uint8_t code = uint8_t(body[1]);
    switch (code) {
    case 0x14:
        // This and the default case answer with the command code plus one and no further data.
        return responseFrame(QByteArray(1, char(0x15)));
    case 0x4A:
        if (!tagPresent)
            return responseFrame(QByteArray::fromHex("4b00"));
        tagSelected = true;
        return responseFrame(QByteArray::fromHex("4b0101004400") + char(TAG_UID.size()) + TAG_UID);
    case 0x52:
        tagSelected = false;
        // A pending presence change applies once, at this release, and is then dropped.
        if (tagAfterRelease >= 0) {
            tagPresent = tagAfterRelease == 1;
            tagAfterRelease = -1;
        }
        return responseFrame(QByteArray::fromHex("5300"));
    case 0x42:
        return responseFrame(QByteArray(1, char(0x43)) + communicateThru(body.mid(2)));
    default:
        return responseFrame(QByteArray(1, char(code + 1)));
    }
}

// The tag's side of InCommunicateThru: status byte, then the tag's answer.
QByteArray SimNfcReader::communicateThru(const QByteArray &data)
{
    const QByteArray timeout(1, char(0x01));
    // The status 01 alone stands for a timeout; an exchange needs a command byte plus first and
    // last page.
    if (!tagPresent || !tagSelected || data.size() < 3)
        return timeout;
    const uint8_t command = uint8_t(data[0]);
    const uint8_t first = uint8_t(data[1]);
    const uint8_t last = uint8_t(data[2]);
    if (command == 0x3A && first == 0xED && last == 0xED) {
        // NS_REG: RF field present (bit 0), SRAM locked to the RF side (bit 5), data for
        // the reader (bit 3). While the sensor takes a block, the SRAM belongs to I2C (bit 6).
        uint8_t nsReg;
        // After each accepted write, busyPolls status reads report the busy value before the
        // mailbox shows as free or as holding data.
        if (busyLeft > 0) {
            --busyLeft;
            nsReg = 0x41;
        } else {
            // 0x29 tells the host a reply block is waiting in outbox, 0x21 that the mailbox is
            // empty.
            nsReg = outbox.empty() ? 0x21 : 0x29;
        }
        QByteArray page(4, '\0');
        page[0] = 0x01;
        page[2] = char(nsReg);
        return QByteArray(1, '\0') + page;
    }
    if (command == 0x3A && first == 0xF0 && last == 0xFF) {
        // Each read pops the next queued block; with none left it returns the SRAM as it stands,
        // often the host's own last write.
        if (!outbox.empty()) {
            sram = outbox.front();
            outbox.pop_front();
        }
        return QByteArray(1, '\0') + sram;
    }
    // Only a full 64-byte write of the whole SRAM is accepted; any other write times out.
    if (command == 0xA6 && first == 0xF0 && last == 0xFF && data.size() == 3 + 64) {
        // A refused write leaves the SRAM, the write log and the sensor untouched.
        if (refusedWrites > 0) {
            --refusedWrites;
            return timeout;
        }
        sram = data.mid(3);
        writeLog.append(sram);
        busyLeft = busyPolls;
        sensorReceives(sram);
        return QByteArray(1, '\0');
    }
    return timeout;
}

// The sensor firmware: a block the reader put into the SRAM. Called with the lock held.
void SimNfcReader::sensorReceives(const QByteArray &block)
{
    // While a write's data is still expected, every block is data for the last logged message, not
    // a header.
    if (dataLeft > 0) {
        Message &message = messageLog.last();
        // The last block may be partly used, e.g. a 100-byte write takes 64 bytes, then 36 of the
        // next block.
        const int take = qMin(64, dataLeft);
        message.data += block.left(take);
        ++message.blocks;
        dataLeft -= take;
        // Only after the last data byte does the sensor queue its final reply header, with the
        // scripted final status and length 0.
        if (dataLeft == 0) {
            const uint8_t status = finalStatus.value(message.command, 0);
            outbox.push_back(replyHeader(status, 0));
            // The sensor takes a configuration image it accepted as its own.
            if (message.command == 1 && status == 0)
                deviceImage = deviceImage.left(128).leftJustified(128, '\0') + message.data;
        }
        return;
    }
    // A block that is neither expected data nor a valid header queues nothing, so the host sees no
    // new reply.
    if (getU32(block, 0) != 0x1a2b3c4d || getU32(block, 4) != 0x12345678 || block[8] != 1) {
        eventLog.append(QStringLiteral("garbage"));
        return;
    }
    // A new header drops any reply blocks the host never read.
    outbox.clear();
    Message message;
    message.kind = uint8_t(block[9]);
    message.command = uint8_t(block[10]);
    message.length = int32_t(getU32(block, 11));
    message.header = block;
    messageLog.append(message);
    eventLog.append(QStringLiteral("request %1%2 %3")
                        .arg(message.kind == 1 ? 'r' : 'w')
                        .arg(message.command)
                        .arg(message.length));

    // Kind 1 is a read; every other kind is handled as a write.
    if (message.kind == 1) {
        const uint8_t status = headerStatus.value(message.command, 0);
        if (status != 0) {
            outbox.push_back(replyHeader(status, 0));
            return;
        }
        // An unset command reads as empty data: a header with length 0 and no blocks follow.
        const QByteArray data = message.command == 5 ? deviceImage : readData.value(message.command);
        outbox.push_back(replyHeader(0, data.size()));
        // Data goes out in zero-padded 64-byte blocks behind the header, e.g. 130 bytes as three
        // blocks.
        for (int at = 0; at < data.size(); at += 64)
            outbox.push_back(data.mid(at, 64).leftJustified(64, '\0'));
        return;
    }
    uint8_t status = 0;
    // A scripted header status overrides the password check; bytes 15 to 20 are compared with the
    // password cut or padded to six bytes, so "1234" must arrive as 1234 followed by two zeros.
    if (headerStatus.contains(message.command))
        status = headerStatus.value(message.command);
    else if (carriesPassword(message.command) && block.mid(15, 6) != password.leftJustified(6, '\0', true))
        status = 3;
    // The echoed length is reported only with status 0; a refused write answers length 0.
    const int32_t echo = message.length + echoOffset;
    outbox.push_back(replyHeader(status, status == 0 ? echo : 0));
    // Data blocks are collected only when the echo matches, i.e. a zero echo offset; otherwise
    // later blocks are parsed as headers.
    if (status == 0 && echo == message.length && message.length > 0)
        dataLeft = message.length;
}
