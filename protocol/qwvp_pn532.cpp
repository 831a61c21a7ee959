/*
 * Drives a PN532 reader over the serial port to check for a tag and to move blocks to and from the
 * tag's SRAM. Each command goes out through pn532_write. pn532_read gathers the reply until
 * replyComplete judges it whole, and pn532_parse_frame validates the frame and turns it into
 * member flags: reader active, tag present, SRAM writable, data ready, write accepted, received
 * block. Callers clear the flag they wait on before sending and test it after parsing, so a result
 * rests only on the reply just read. Every pause goes through nfcPause, which can record the
 * requested durations and scales them by nfcPausePercent.
 */
#include "qwvp.h"

#include <QDebug>
#include <QSerialPort>
#include <cstdio>
#include <cstring>

namespace {

// The reader's acknowledge frame, which may lead the buffer ahead of the response frame; both
// replyComplete and pn532_parse_frame step over it when it comes first.
const uint8_t PN532_ACK[6] = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00};

// A reply is complete once the response frame after the optional ACK is whole by its LEN.
// While no frame header can be read, the expected total sizes decide.
bool replyComplete(const uint8_t *buffer, uint16_t total)
{
    uint16_t at = 0;
    if (total >= 6 && std::memcmp(buffer, PN532_ACK, 6) == 0)
        at = 6;
    // A response header is the 00 00 FF preamble plus LEN and LCS, so 5 bytes must be in before
    // LEN can be trusted.
    if (total >= at + 5 && buffer[at] == 0x00 && buffer[at + 1] == 0x00 && buffer[at + 2] == 0xFF) {
        const uint8_t len = buffer[at + 3];
        const bool isAck = len == 0x00 && buffer[at + 4] == 0xFF;
        // LEN plus LCS must wrap to zero, e.g. LEN 0x04 with LCS 0xFC. The frame is then whole
        // after 5 header bytes, LEN bytes of TFI, code and data, and DCS plus postamble: with no
        // ACK and LEN 4 that is 11 bytes.
        if (!isAck && uint8_t(len + buffer[at + 4]) == 0)
            return total >= at + 5 + len + 2;
    }
    // Reached when no valid response header is readable yet, or only a second ACK is there; only
    // an exact match with one of the listed totals counts as complete.
    for (uint8_t size : PN532_REPLY_SIZES) {
        if (total == size)
            return true;
    }
    return false;
}

} // namespace

bool qwvp::pn532ReplyComplete(const uint8_t *buffer, uint16_t total)
{
    return replyComplete(buffer, total);
}

void qwvp::nfcPause(int ms)
{
    if (nfcPauseRecording)
        nfcPauses.append(ms);
    // The product is taken in qint64 so ms times percent cannot overflow int. For example, 1500 ms
    // at 50 percent sleeps 750 ms, and a result of 0 skips the sleep, but the unscaled value is
    // still recorded.
    const int scaled = int(qint64(ms) * nfcPausePercent / 100);
    if (scaled > 0)
        wvpSleep(scaled);
}

void qwvp::setNfcPauseRecording(bool on)
{
    nfcPauseRecording = on;
    // The list is cleared whether recording is switched on or off, so each recording starts empty.
    nfcPauses.clear();
}

QVector<int> qwvp::takeNfcPauses()
{
    QVector<int> taken;
    // Swapping hands over the recorded pauses and leaves the member empty while recording goes on.
    taken.swap(nfcPauses);
    return taken;
}

void qwvp::pn532_write(const uint8_t *bytes, uint16_t count)
{
    nfcPause(5);
    // With the port closed nothing is sent, and the following read returns nothing either.
    if (!serialPort->isOpen())
        return;
    // A reply that came too late for the previous command must not open this one's.
    serialPort->clear(QSerialPort::Input);
    serialPort->write(reinterpret_cast<const char *>(bytes), count);
    serialPort->waitForBytesWritten(3000);
}

void qwvp::pn532_read_once(uint8_t *dest, uint16_t room, uint16_t &count)
{
    count = 0;
    if (!serialPort->isOpen() || room == 0)
        return;
    // Waits up to pn532WaitMs only when nothing is buffered yet; a timeout leaves count at 0.
    if (serialPort->bytesAvailable() == 0)
        serialPort->waitForReadyRead(pn532WaitMs);
    const qint64 n = serialPort->read(reinterpret_cast<char *>(dest), room);
    if (n > 0)
        count = uint16_t(n);
}

int qwvp::pn532_read(uint8_t *buffer, uint16_t *collected)
{
    // Zero-filling keeps bytes past a short reply from looking like a header to replyComplete.
    std::memset(buffer, 0, PN532_REPLY_BUFFER);
    uint16_t total = 0;
    int result = PN532_RESULT_INCOMPLETE;
    // Each try reads into the space after what was gathered, so a reply split over several reads
    // is reassembled. If no try completes it, the result stays PN532_RESULT_INCOMPLETE, but
    // collected still reports the partial byte count.
    for (int i = 0; i < PN532_READ_TRIES; ++i) {
        uint16_t n = 0;
        pn532_read_once(buffer + total, uint16_t(PN532_REPLY_BUFFER - total), n);
        total = uint16_t(total + n);
        if (replyComplete(buffer, total)) {
            result = 0;
            break;
        }
    }
    if (collected)
        *collected = total;
    return result;
}

void qwvp::pn532_parse_frame(const uint8_t *buffer, uint16_t length)
{
    if (length < 3 || buffer[0] != 0x00 || buffer[1] != 0x00)
        return;
    uint16_t at = 0;
    // A leading ACK must be followed directly by a response preamble; without one, the frame at
    // offset 0 must itself be the preamble.
    if (length >= 6 && std::memcmp(buffer, PN532_ACK, 6) == 0) {
        if (length < 9 || buffer[6] != 0x00 || buffer[7] != 0x00 || buffer[8] != 0xFF)
            return;
        at = 6;
    } else if (buffer[2] != 0xFF) {
        return;
    }
    if (length < at + 5)
        return;
    const uint8_t len = buffer[at + 3];
    // The LEN checksum must hold, and LEN must cover at least TFI and the response code.
    if (uint8_t(len + buffer[at + 4]) != 0 || len < 2)
        return;
    // TFI, code, data and DCS must all lie inside what was collected.
    if (length < at + 5 + len + 1)
        return;
    const uint8_t *body = buffer + at + 5;
    if (body[0] != PN532_TFI_READER)
        return;
    uint8_t sum = 0;
    // i runs from TFI through index len, which is DCS, and TFI, code, data and DCS must sum to
    // zero mod 256.
    for (int i = 0; i <= len; ++i)
        sum = uint8_t(sum + body[i]);
    if (sum != 0)
        return;

    switch (body[1]) {
    case PN532_RSP_SAM_CONFIG:
        nfcReaderActive = true;
        break;
    case PN532_RSP_IN_LIST_PASSIVE_TARGET:
        // A reply reporting no target is not a tag.
        nfcTagPresent = len >= 3 && body[2] > 0;
        break;
    case PN532_RSP_IN_RELEASE:
        nfcReaderActive = false;
        break;
    case PN532_RSP_IN_COMMUNICATE_THRU:
        // Passes only the data after TFI and code: LEN counts those two, so the data is len - 2
        // bytes.
        pn532_parse_thru(body + 2, uint16_t(len - 2));
        break;
    default:
        break;
    }
}

void qwvp::pn532_parse_thru(const uint8_t *data, uint16_t length)
{
    // The first byte is the status byte; only status 0 is taken further.
    if (length < 1 || data[0] != 0x00)
        return;
    const uint16_t count = uint16_t(length - 1);
    const uint8_t *bytes = data + 1;
    // A block-sized answer is taken as SRAM contents and is tested before the register case, so it
    // is never read as a status answer.
    if (count == NFC_BLOCK_SIZE) {
        std::memcpy(nfcRxBuffer, bytes, NFC_BLOCK_SIZE);
        nfcRxLength = NFC_BLOCK_SIZE;
    } else if (count >= 3) {
        // The third byte is read as the NS register. Flags are only ever set here; callers clear
        // them before polling.
        const uint8_t nsReg = bytes[2];
        if ((nsReg & NTAG_NS_REG_WRITABLE) == NTAG_NS_REG_WRITABLE)
            nfcSramWritable = true;
        if ((nsReg & NTAG_NS_REG_DATA_READY) == NTAG_NS_REG_DATA_READY)
            nfcSramDataReady = true;
    } else if (count == 0 || (count == 1 && bytes[0] == NTAG_ACK)) {
        nfcSramWriteAccepted = true;
    }
}

void qwvp::ntag_poll_session()
{
    uint8_t reply[PN532_REPLY_BUFFER];
    uint16_t collected = 0;
    pn532_write(PN532_READ_NS_REG, sizeof PN532_READ_NS_REG);
    // An incomplete reply is not parsed, so the flags stay as the caller left them.
    if (pn532_read(reply, &collected) == 0)
        pn532_parse_frame(reply, collected);
}

int qwvp::pn532_send_data(const uint8_t *block, uint16_t length)
{
    if (!block)
        return 1;
    uint8_t frame[PN532_WRITE_SRAM_FRAME] = {};
    std::memcpy(frame, PN532_WRITE_SRAM_HEAD, sizeof PN532_WRITE_SRAM_HEAD);
    // A block shorter than NFC_BLOCK_SIZE leaves the rest of the frame zero.
    std::memcpy(frame + sizeof PN532_WRITE_SRAM_HEAD, block, qMin<uint16_t>(length, NFC_BLOCK_SIZE));
    uint8_t sum = 0;
    // DCS goes into the second-last byte as the two's complement of the sum from index 5, the byte
    // after preamble, LEN and LCS, through the data; the last byte stays 0 as postamble.
    for (int i = 5; i < PN532_WRITE_SRAM_FRAME - 2; ++i)
        sum = uint8_t(sum + frame[i]);
    frame[PN532_WRITE_SRAM_FRAME - 2] = uint8_t(-sum);

    // Polls the NS register up to PN532_BLOCK_TRIES times with a 1 ms pause between polls, and
    // writes only once the tag reports its SRAM writable.
    for (int tries = 0; tries < PN532_BLOCK_TRIES; ++tries) {
        ntag_poll_session();
        if (nfcSramWritable) {
            // Both flags are cleared before writing, so only this write's reply can set
            // nfcSramWriteAccepted.
            nfcSramWritable = false;
            nfcSramWriteAccepted = false;
            pn532_write(frame, PN532_WRITE_SRAM_FRAME);
            uint8_t reply[PN532_REPLY_BUFFER];
            uint16_t collected = 0;
            if (pn532_read(reply, &collected) != 0)
                return 1;
            pn532_parse_frame(reply, collected);
            // A write the tag refused did not reach the sensor.
            if (!nfcSramWriteAccepted) {
                qDebug() << "pn532_send_data" << "write refused by the tag";
                return 1;
            }
            return 0;
        }
        nfcPause(1);
    }
    return 1;
}

int qwvp::pn532_recv_data(uint8_t *dest, uint16_t length)
{
    int tries = 0;
    if (dest) {
        // A data-ready flag left by an earlier poll must not start a read.
        nfcSramDataReady = false;
        for (; tries < PN532_BLOCK_TRIES; ++tries) {
            ntag_poll_session();
            if (nfcSramDataReady) {
                nfcSramDataReady = false;
                // Only the reply to this read may deliver the block; a 64-byte answer to a
                // status poll is not the SRAM contents.
                nfcRxLength = 0;
                pn532_write(PN532_READ_SRAM, sizeof PN532_READ_SRAM);
                uint8_t reply[PN532_REPLY_BUFFER];
                uint16_t collected = 0;
                if (pn532_read(reply, &collected) != 0) {
                    qDebug() << 589 << "pn532_recv_data" << tries;
                    return 1;
                }
                pn532_parse_frame(reply, collected);
                if (nfcRxLength == NFC_BLOCK_SIZE) {
                    // At most one block is copied, fewer when length is smaller, and the stored
                    // block is marked consumed.
                    std::memcpy(dest, nfcRxBuffer, qMin<uint16_t>(length, NFC_BLOCK_SIZE));
                    nfcRxLength = 0;
                    qDebug() << 601 << "pn532_recv_data" << tries;
                    return 0;
                }
            }
            nfcPause(1);
        }
    }
    qDebug() << 610 << "pn532_recv_data" << tries;
    return 1;
}

int qwvp::pn532_init()
{
    uint8_t reply[PN532_REPLY_BUFFER];
    uint16_t collected = 0;
    // Only this reply may show the reader active, not one of an earlier activation.
    nfcReaderActive = false;
    pn532_write(PN532_WAKEUP_SAM_CONFIG, sizeof PN532_WAKEUP_SAM_CONFIG);
    if (pn532_read(reply, &collected) != 0)
        return 1;
    pn532_parse_frame(reply, collected);
    return nfcReaderActive ? 0 : 1;
}

int qwvp::pn532_list_target()
{
    uint8_t reply[PN532_REPLY_BUFFER];
    uint16_t collected = 0;
    nfcTagPresent = false;
    pn532_write(PN532_IN_LIST_PASSIVE_TARGET, sizeof PN532_IN_LIST_PASSIVE_TARGET);
    if (pn532_read(reply, &collected) == 0)
        pn532_parse_frame(reply, collected);
    if (nfcTagPresent) {
        // A tag was found: the scaled pause of 1500 ms comes before returning success.
        nfcPause(1500);
        return 0;
    }
    // With no tag, the reader is released; the release result is not passed on and 1 is returned.
    pn532_deinit();
    return 1;
}

int qwvp::pn532_deinit()
{
    std::printf("pn532_deinit\n");
    std::fflush(stdout);
    uint8_t reply[PN532_REPLY_BUFFER];
    uint16_t collected = 0;
    pn532_write(PN532_IN_RELEASE, sizeof PN532_IN_RELEASE);
    if (pn532_read(reply, &collected) != 0)
        return 1;
    pn532_parse_frame(reply, collected);
    nfcPause(1000);
    // Returns 0 whenever nfcReaderActive is false after parsing, which includes a reader never
    // marked active.
    return nfcReaderActive ? 1 : 0;
}
