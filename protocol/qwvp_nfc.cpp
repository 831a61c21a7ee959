/*
 * Drives NFC exchanges with the tag through the PN532 calls: every request is one header block,
 * built by nfcBuildRequest, followed by any data blocks, and every reply starts with a header
 * block checked against the two magic words and the version byte. nfc_read_request sends the
 * header and collects the announced data block by block. send_write_param_request_nfc sends the
 * header, waits for the tag to echo the announced length, streams the data and then waits for a
 * final acknowledge. Both report transport failure as 1, and the pauses between steps are part of
 * the exchange.
 */
#include "qwvp.h"

#include "AppDirectory.h"

#include <QDebug>
#include <QSettings>
#include <cstdio>
#include <cstring>

namespace {

void putU32(uint8_t *at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(value >> (8 * i));
}

uint32_t getU32(const uint8_t *at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// Magic words are read little-endian, as putU32 writes them, so a header built here passes this
// check.
bool replyHeaderValid(const uint8_t *block)
{
    return getU32(block) == NFC_MSG_MAGIC1 && getU32(block + 4) == NFC_MSG_MAGIC2
           && block[8] == NFC_MSG_VERSION;
}

void trace(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void traceBuffer(const char *title, const uint8_t *bytes, int count)
{
    std::printf("%s", title);
    for (int i = 0; i < count; ++i)
        std::printf("%02x", bytes[i]);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

// Clears the whole block first, so any argument bytes the caller does not set go out as zero. A
// password longer than NFC_PASSWORD_SIZE is cut to that size, and a null password leaves its field
// zeroed.
void qwvp::nfcBuildRequest(uint8_t *block, uint8_t kind, uint8_t command, int32_t length,
                           const uint8_t *password, uint16_t passwordLength)
{
    std::memset(block, 0, NFC_BLOCK_SIZE);
    putU32(block, NFC_MSG_MAGIC1);
    putU32(block + 4, NFC_MSG_MAGIC2);
    block[8] = NFC_MSG_VERSION;
    block[9] = kind;
    block[NFC_HEADER_COMMAND] = command;
    putU32(block + NFC_HEADER_LENGTH, uint32_t(length));
    if (password)
        std::memcpy(block + NFC_HEADER_PASSWORD, password, qMin<uint16_t>(passwordLength, NFC_PASSWORD_SIZE));
}

// Yields the announced length for an OK reply, -2 for a password refusal and -1 for a bad header
// or any other status. A caller can therefore compare the result directly with the length it
// announced.
int qwvp::nfc_check_reply(const uint8_t *block)
{
    if (!replyHeaderValid(block))
        return -1;
    if (block[NFC_REPLY_STATUS] == NFC_STATUS_OK)
        return int32_t(getU32(block + NFC_REPLY_LENGTH));
    if (block[NFC_REPLY_STATUS] == NFC_STATUS_BAD_PASSWORD)
        return -2;
    return -1;
}

// Reads the config file on every call, so a change takes effect on the next write. A missing,
// non-numeric, zero or negative value falls back to NFC_LAST_ACK_DEFAULT_MS.
int qwvp::nfcLastAckPauseMs()
{
    const QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
    bool ok = false;
    const int ms = settings.value(QStringLiteral("NFCDelay/recvLastAck")).toString().toInt(&ok);
    return ok && ms > 0 ? ms : NFC_LAST_ACK_DEFAULT_MS;
}

// Returns 1 only when the PN532 transfer fails. Otherwise the outcome lies in length: the data
// size, 0, or one of the sentinels NFC_LENGTH_BAD_REPLY and NFC_LENGTH_BAD_PASSWORD. If a later
// data block fails, length keeps the value the caller passed in.
int qwvp::nfc_read_request(const uint8_t *request, uint8_t *output, uint16_t outputSize, uint16_t &length)
{
    uint8_t reply[NFC_BLOCK_SIZE] = {};
    if (pn532_send_data(request, NFC_BLOCK_SIZE) != 0 || pn532_recv_data(reply, NFC_BLOCK_SIZE) != 0) {
        nfcPause(300);
        return 1;
    }
    trace("start recv flash");
    const int32_t announced = int32_t(getU32(reply + NFC_REPLY_LENGTH));
    const uint8_t status = reply[NFC_REPLY_STATUS];
    int result = 0;
    if (!replyHeaderValid(reply) || (status != NFC_STATUS_OK && status != NFC_STATUS_BAD_PASSWORD)) {
        length = NFC_LENGTH_BAD_REPLY;
    } else if (status == NFC_STATUS_BAD_PASSWORD) {
        length = NFC_LENGTH_BAD_PASSWORD;
    } else if (announced == 0) {
        length = 0;
    } else if (announced < 0 || announced > outputSize || announced >= NFC_LENGTH_BAD_PASSWORD) {
        // A length the caller's buffer cannot take (or no length at all) is a bad reply.
        qDebug() << "nfc_read_request" << "announced length refused" << announced << outputSize;
        length = NFC_LENGTH_BAD_REPLY;
    } else {
        // Rounds up. An announced length of two blocks plus one byte reads three blocks and takes
        // one byte from the last.
        const int blocks = (announced + NFC_BLOCK_SIZE - 1) / NFC_BLOCK_SIZE;
        std::printf("===recv_len = %d, recv_num = %d\n", announced, blocks);
        // The device image carries the device password: it is not dumped.
        const bool image = request[NFC_HEADER_COMMAND] == NFC_READ_DEVICE
                           || request[NFC_HEADER_COMMAND] == NFC_READ_IMAGE;
        // at counts data bytes from the start of the reply data, so this is the password's
        // position within the returned image.
        const int secretStart = NFC_IMAGE_OFFSET + NFC_IMG_PASSWORD;
        for (int k = 0; k < blocks && result == 0; ++k) {
            uint8_t block[NFC_BLOCK_SIZE] = {};
            if (pn532_recv_data(block, NFC_BLOCK_SIZE) != 0) {
                result = 1;
                break;
            }
            for (int i = 0; i < NFC_BLOCK_SIZE; ++i) {
                const int at = k * NFC_BLOCK_SIZE + i;
                if (image && at >= secretStart && at < secretStart + NFC_PASSWORD_SIZE)
                    std::printf("**");
                else
                    std::printf("%02x", block[i]);
            }
            std::printf("\n");
            const int take = qMin<int>(NFC_BLOCK_SIZE, announced - k * NFC_BLOCK_SIZE);
            std::memcpy(output + k * NFC_BLOCK_SIZE, block, size_t(take));
        }
        std::fflush(stdout);
        if (result == 0)
            length = uint16_t(announced);
    }
    nfcPause(300);
    return result;
}

// The announced length in the request header decides how many data bytes are sent from data. A
// request announcing zero ends after the echo and never waits for the final acknowledge.
int qwvp::send_write_param_request_nfc(const uint8_t *request, const uint8_t *data)
{
    const int32_t length = int32_t(getU32(request + NFC_HEADER_LENGTH));
    const int lastAckMs = nfcLastAckPauseMs();
    qDebug() << "send_write_param_request_nfc" << lastAckMs;
    if (length < 0 || (length > 0 && !data))
        return 1;

    if (pn532_send_data(request, NFC_BLOCK_SIZE) != 0)
        return 1;
    trace("after send connect data");
    nfcPause(10);
    uint8_t reply[NFC_BLOCK_SIZE + 1] = {};
    if (pn532_recv_data(reply, NFC_BLOCK_SIZE) != 0)
        return 1;
    trace("after recv connect data");

    const int check = nfc_check_reply(reply);
    // The tag must echo exactly the announced length before any data goes out.
    if (check != length) {
        if (check == -1)
            return 1;
        if (reply[NFC_REPLY_STATUS] == NFC_STATUS_BAD_PASSWORD)
            return NFC_RESULT_BAD_PASSWORD;
        qDebug() << "send_write_param_request_nfc" << "length not echoed" << check << length;
        return NFC_RESULT_LENGTH_MISMATCH;
    }

    nfcPause(200);
    std::printf("recv_buf1 send_num=%d  len=%d\n", length / NFC_BLOCK_SIZE, length);
    std::fflush(stdout);
    const int blocks = (length + NFC_BLOCK_SIZE - 1) / NFC_BLOCK_SIZE;
    if (blocks == 0) {
        std::printf("NFC_SUCCESS \r\n");
        std::fflush(stdout);
        return 0;
    }

    nfcPause(10);
    uint32_t sent = 0;
    for (int i = 0; i < blocks; ++i) {
        // Also pauses before the first block, then again before every 32nd block.
        if (i % 32 == 0)
            nfcPause(50);
        // Counts whole blocks, so the total reported for a partial last block is rounded up to a
        // block.
        if (nfcReportProgress) {
            sent += NFC_BLOCK_SIZE;
            emit getImageSize(sent);
        }
        const int chunk = qMin<int>(NFC_BLOCK_SIZE, length - i * NFC_BLOCK_SIZE);
        if (pn532_send_data(data + i * NFC_BLOCK_SIZE, uint16_t(chunk)) != 0)
            return 1;
    }

    trace("recv_buf2 ");
    // The tag needs time to take in the data before it acknowledges. The wait is configurable
    // through NFCDelay/recvLastAck.
    nfcPause(lastAckMs);
    trace("recv_buf2.... ");
    std::memset(reply, 0, sizeof reply);
    if (pn532_recv_data(reply, NFC_BLOCK_SIZE) != 0) {
        traceBuffer("pn532_recv_data < 0 :  ", reply, sizeof reply);
        return 1;
    }
    trace("recv_buf3 ");
    if (replyHeaderValid(reply) && reply[NFC_REPLY_STATUS] == NFC_STATUS_OK
        && int32_t(getU32(reply + NFC_REPLY_LENGTH)) >= 0) {
        std::printf("NFC_SUCCESS \r\n");
        std::fflush(stdout);
        return 0;
    }
    traceBuffer("deal_with_nfc_ack < 0 :  ", reply, sizeof reply);
    return 1;
}
