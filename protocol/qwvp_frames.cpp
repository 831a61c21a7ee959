/*
 * Sends protocol frames and matches each answer to the request that caused it. A transaction
 * builds a frame, clears the single answer slot, sends the frame with wvp_send_pkt, and then
 * wvpWaitAnswer reads input through wvpReadAnswer and reassembleReceived until wvpHandleFrame
 * fills the slot through one of the wvpSet...Answer methods. Requests arriving from the line are
 * passed to wvpHandleDeviceRequest instead. In loopback mode a sent frame goes straight to
 * wvpHandleFrame, and neither loopback nor dry run waits. The answer slot and pendingAnswerType
 * are shared, so exchanges must not overlap.
 */
#include "qwvp.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>
#include <cstring>

// This must run before sending, so that a leftover answer is not taken for the new one.
void qwvp::clearAnswerSlot()
{
    answerType = 0;
    answerStatus = 0;
    answerReady = false;
    std::memset(answerData, 0, sizeof answerData);
    answerLength = 0;
}

void qwvp::wvp_send_pkt(const uint8_t *frame, uint16_t length)
{
    // In loopback the frame is neither recorded nor sent, and the pending answer type stays
    // unchanged.
    if (linkMode == WVP_MODE_LOOPBACK) {
        wvpHandleFrame(frame, length);
        return;
    }
    // Frames are recorded even in dry run, before the send is skipped.
    if (frameRecording)
        recordedFrames += QLatin1Char('\n') + wvpBytesToHexString(frame, length);
    if (dryRun)
        return;

    const uint8_t type = length > 1 ? frame[1] : 0;
    const bool isRequest = !(type & WVP_FRAME_ANSWER);
    const bool sensitive = wvpFrameIsSensitive(frame, length);
    if (isRequest) {
        // The expected answer type is what reassembleReceived compares against. Sending an answer
        // frame leaves it unchanged.
        pendingAnswerType = type | WVP_FRAME_ANSWER;
        pendingSensitive = sensitive;
    }
    qDebug().noquote() << "Write" << wvpFrameDump(frame, length, sensitive);

    if (!serialPort->isOpen()) {
        qDebug() << "wvp_send_pkt" << "SerialPort CLOSED";
        // sendFailed makes wvpWaitAnswer return at once instead of waiting out its limit.
        sendFailed = true;
        return;
    }
    if (isRequest) {
        // Whatever is still in the input belongs to an earlier exchange, also what the
        // driver holds and the port has not read in yet.
        sendFailed = false;
        serialPort->clear(QSerialPort::Input);
        rxBuffer.clear();
    }
    // A short write, or no confirmation within 3 s, marks the send as failed.
    if (serialPort->write(reinterpret_cast<const char *>(frame), length) != length
        || !serialPort->waitForBytesWritten(3000)) {
        qDebug() << "wvp_send_pkt" << "write failed" << serialPort->errorString();
        sendFailed = true;
    }
}

void qwvp::wvpReadAnswer()
{
    if (!serialPort->isOpen())
        return;
    const QByteArray block = serialPort->readAll();
    if (block.isEmpty())
        return;
    // A login request from the line carries a password as well.
    const bool redact = pendingSensitive || block.contains(QByteArray("\x7e\x01", 2));
    qDebug().noquote() << "Read" << wvpFrameDump(reinterpret_cast<const uint8_t *>(block.constData()),
                                                 uint16_t(qMin(block.size(), 0xFFFF)), redact);
    reassembleReceived(block);
}

void qwvp::reassembleReceived(const QByteArray &bytes)
{
    // The buffer persists across calls, so a frame split over several reads is joined here.
    rxBuffer.append(bytes);
    // Frames are delimited by their length field; 0x7E may occur inside. On a bad
    // length or end byte, drop one byte and look for the next start.
    for (;;) {
        // With no start byte in the buffer, every byte is useless and is discarded.
        const int start = rxBuffer.indexOf(char(WVP_FRAME_DELIMITER));
        if (start < 0) {
            rxBuffer.clear();
            return;
        }
        if (start > 0)
            rxBuffer.remove(0, start);
        if (rxBuffer.size() < 4)
            return;
        const auto *p = reinterpret_cast<const uint8_t *>(rxBuffer.constData());
        // The little-endian length counts the whole frame including both delimiters: 05 00 means
        // an empty payload.
        const int length = p[2] | (p[3] << 8);
        if (length < 5 || length > WVP_FRAME_MAX) {
            rxBuffer.remove(0, 1);
            continue;
        }
        // The frame is incomplete; the rest arrives in a later call.
        if (rxBuffer.size() < length)
            return;
        if (p[length - 1] != WVP_FRAME_DELIMITER) {
            rxBuffer.remove(0, 1);
            continue;
        }
        // The frame is copied out because p points into rxBuffer, which remove changes before the
        // handler runs.
        const QByteArray frame = rxBuffer.left(length);
        rxBuffer.remove(0, length);
        wvpHandleFrame(reinterpret_cast<const uint8_t *>(frame.constData()), uint16_t(length));
        // Returning leaves any later bytes in rxBuffer for the next read. A pendingAnswerType of 0
        // accepts any answer.
        if (answerReady) {
            // Only the answer to the request just sent ends the wait; a stray one is dropped.
            if (pendingAnswerType == 0 || answerType == pendingAnswerType)
                return;
            answerReady = false;
        }
    }
}

int qwvp::wvpHandleFrame(const uint8_t *data, uint16_t count)
{
    // The smallest frame is 5 bytes: start, type, a two-byte length and end.
    if (count < 5)
        return WVP_RESULT_BAD_LENGTH;
    if (data[0] != WVP_FRAME_DELIMITER || data[count - 1] != WVP_FRAME_DELIMITER)
        return WVP_RESULT_BAD_FRAME;
    const uint16_t length = uint16_t(data[2] | (data[3] << 8));
    if (length != count || count > WVP_FRAME_MAX)
        return WVP_RESULT_BAD_LENGTH;

    const uint8_t type = data[1];
    const uint8_t *payload = data + 4;
    const uint16_t payloadLength = uint16_t(length - 5);
    switch (type) {
    case WVP_FRAME_LOGIN:
    case WVP_FRAME_REBOOT:
    case WVP_FRAME_IMAGE:
    case WVP_FRAME_GET:
    case WVP_FRAME_SET:
    case WVP_FRAME_PING:
    case WVP_FRAME_FACTORY_RESET:
        // Requests from the line are served by the device side; the result is OK whatever that
        // handler does.
        wvpHandleDeviceRequest(type, payload, payloadLength);
        return WVP_RESULT_OK;
    case WVP_FRAME_LOGIN | WVP_FRAME_ANSWER:
        wvpSetLoginAnswer(payload, payloadLength);
        return WVP_RESULT_OK;
    case WVP_FRAME_REBOOT | WVP_FRAME_ANSWER:
        wvpSetRebootAnswer();
        return WVP_RESULT_OK;
    case WVP_FRAME_IMAGE | WVP_FRAME_ANSWER:
        wvpSetImageAnswer(payload, payloadLength);
        return WVP_RESULT_OK;
    case WVP_FRAME_GET | WVP_FRAME_ANSWER:
        wvpSetGetAnswer(payload, payloadLength);
        return WVP_RESULT_OK;
    case WVP_FRAME_SET | WVP_FRAME_ANSWER:
        wvpSetSetAnswer(payload, payloadLength);
        return WVP_RESULT_OK;
    case WVP_FRAME_PING | WVP_FRAME_ANSWER:
        wvpSetPingAnswer();
        return WVP_RESULT_OK;
    case WVP_FRAME_FACTORY_RESET | WVP_FRAME_ANSWER:
        wvpSetFactoryResetAnswer();
        return WVP_RESULT_OK;
    case WVP_FRAME_LORA_RELOAD | WVP_FRAME_ANSWER:
        wvpSetLoraReloadAnswer();
        return WVP_RESULT_OK;
    // Dropped frames are accepted silently.
    case WVP_FRAME_DROPPED:
        return WVP_RESULT_OK;
    default:
        return WVP_RESULT_BAD_TYPE;
    }
}

void qwvp::storeStatusAnswer(uint8_t type, const uint8_t *payload, uint16_t length)
{
    answerType = type;
    // Without a payload the status byte position holds the end delimiter: a refusal.
    answerStatus = length ? int(payload[0]) : int(WVP_FRAME_DELIMITER);
    answerReady = true;
}

// An answer without payload always has status 0, which wvpWaitAnswer reports as success.
void qwvp::storeEmptyAnswer(uint8_t type)
{
    answerType = type;
    answerStatus = 0;
    answerReady = true;
}

void qwvp::wvpSetLoginAnswer(const uint8_t *payload, uint16_t length)
{
    storeStatusAnswer(WVP_FRAME_LOGIN | WVP_FRAME_ANSWER, payload, length);
}

void qwvp::wvpSetRebootAnswer()
{
    storeEmptyAnswer(WVP_FRAME_REBOOT | WVP_FRAME_ANSWER);
}

void qwvp::wvpSetImageAnswer(const uint8_t *payload, uint16_t length)
{
    storeStatusAnswer(WVP_FRAME_IMAGE | WVP_FRAME_ANSWER, payload, length);
}

void qwvp::wvpSetGetAnswer(const uint8_t *payload, uint16_t length)
{
    // The status stays as the slot was cleared: a GET answer carries data, not a status.
    answerLength = qMin<uint16_t>(length, sizeof answerData);
    answerType = WVP_FRAME_GET | WVP_FRAME_ANSWER;
    answerReady = true;
    // A zero-length GET answer still marks the slot as ready.
    if (answerLength)
        std::memcpy(answerData, payload, answerLength);
}

void qwvp::wvpSetSetAnswer(const uint8_t *payload, uint16_t length)
{
    storeStatusAnswer(WVP_FRAME_SET | WVP_FRAME_ANSWER, payload, length);
}

void qwvp::wvpSetPingAnswer()
{
    storeEmptyAnswer(WVP_FRAME_PING | WVP_FRAME_ANSWER);
}

void qwvp::wvpSetFactoryResetAnswer()
{
    storeEmptyAnswer(WVP_FRAME_FACTORY_RESET | WVP_FRAME_ANSWER);
}

void qwvp::wvpSetLoraReloadAnswer()
{
    storeEmptyAnswer(WVP_FRAME_LORA_RELOAD | WVP_FRAME_ANSWER);
}

int qwvp::wvpWaitAnswer()
{
    // Waits on data, not on a clock: the answer is taken as soon as its end byte is in.
    // The bound stays that of the device's protocol: readTimeout plus the poll window.
    QElapsedTimer clock;
    clock.start();
    // The limit counts from the start of this call: for example, readTimeout 1000 with a grace of
    // 200 gives 1200 ms.
    const qint64 limit = qint64(readTimeout) + answerGraceMs;
    // The first read picks up bytes that are already waiting, before any blocking wait.
    wvpReadAnswer();
    for (;;) {
        if (answerReady)
            return answerStatus;
        if (sendFailed || !serialPort->isOpen())
            return WVP_RESULT_TIMEOUT;
        const qint64 left = limit - clock.elapsed();
        if (left <= 0)
            return WVP_RESULT_TIMEOUT;
        // The error is cleared so that error() after the wait reflects only this wait.
        serialPort->clearError();
        if (!serialPort->waitForReadyRead(int(left))) {
            const auto error = serialPort->error();
            // A read or resource error closes the port, so later calls fail fast on isOpen.
            if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError) {
                closeFailedPort();
                return WVP_RESULT_TIMEOUT;
            }
            if (error != QSerialPort::TimeoutError && error != QSerialPort::NoError)
                return WVP_RESULT_TIMEOUT;
            // A timeout with nothing available loops; the limit check at the top then ends the
            // wait.
            if (!serialPort->bytesAvailable())
                continue;
        }
        wvpReadAnswer();
    }
}

int qwvp::runTransaction(uint8_t type, const uint8_t *payload, uint16_t length)
{
    uint8_t frame[WVP_REQUEST_BUFFER] = {};
    // The payload plus 5 framing bytes must fit the request buffer.
    if (length > WVP_REQUEST_BUFFER - 5)
        return WVP_RESULT_FAILED;
    const uint16_t frameLength = wvpBuildFrame(payload, length, frame, type);
    clearAnswerSlot();
    wvp_send_pkt(frame, frameLength);
    // Without a real line no answer is awaited, so the result is OK.
    if (linkMode == WVP_MODE_LOOPBACK || dryRun)
        return WVP_RESULT_OK;
    return wvpWaitAnswer();
}

int qwvp::wvpGet(uint8_t *dest, uint16_t destSize, const uint8_t *request, uint16_t requestLength)
{
    // After the exchange, at most destSize bytes of whatever the slot holds are copied. When no
    // answer arrived, answerLength is 0 and nothing is copied.
    const bool waited = !(linkMode == WVP_MODE_LOOPBACK || dryRun);
    const int result = runTransaction(WVP_FRAME_GET, request, requestLength);
    if (waited && result != WVP_RESULT_OK)
        return WVP_RESULT_FAILED;
    if (dest)
        std::memcpy(dest, answerData, qMin(answerLength, destSize));
    return WVP_RESULT_OK;
}

int qwvp::wvpSet(const uint8_t *request, uint16_t requestLength)
{
    // Any nonzero answer status or timeout becomes WVP_RESULT_FAILED.
    return runTransaction(WVP_FRAME_SET, request, requestLength) == WVP_RESULT_OK ? WVP_RESULT_OK
                                                                                 : WVP_RESULT_FAILED;
}

int qwvp::wvpLogin(const uint8_t *password, uint16_t length)
{
    // The login frame is built in 64 bytes: at most 59 password bytes fit.
    if (length > WVP_LOGIN_BUFFER - 5)
        return WVP_RESULT_FAILED;
    // Unlike the other requests, login returns the raw status or timeout unchanged.
    return runTransaction(WVP_FRAME_LOGIN, password, length);
}

int qwvp::wvpPing()
{
    // Clearing dryRun makes a ping always go out and wait for its answer.
    dryRun = false;
    return runTransaction(WVP_FRAME_PING, nullptr, 0) == WVP_RESULT_OK ? WVP_RESULT_OK : WVP_RESULT_FAILED;
}

int qwvp::wvpFactoryReset()
{
    return runTransaction(WVP_FRAME_FACTORY_RESET, nullptr, 0) == WVP_RESULT_OK ? WVP_RESULT_OK
                                                                                 : WVP_RESULT_FAILED;
}

int qwvp::wvp_send_reboot_request()
{
    qDebug() << "wvp_send_reboot_request" << "#################" << "Chong qi";
    uint8_t frame[WVP_REQUEST_BUFFER] = {};
    // Reboot is sent without waiting; a later answer lands in the slot when input is next read.
    const uint16_t length = wvpBuildFrame(nullptr, 0, frame, WVP_FRAME_REBOOT);
    clearAnswerSlot();
    wvp_send_pkt(frame, length);
    return WVP_RESULT_OK;
}

int qwvp::wvp_set_lora_reload_config()
{
    qDebug() << "wvp_set_lora_reload_config" << "#################" << "reload lora";
    uint8_t frame[WVP_REQUEST_BUFFER] = {};
    const uint16_t length = wvpBuildFrame(nullptr, 0, frame, WVP_FRAME_LORA_RELOAD);
    clearAnswerSlot();
    wvp_send_pkt(frame, length);
    return WVP_RESULT_OK;
}

void qwvp::setFrameRecording(bool on)
{
    // Switching on starts a fresh record; switching off keeps what was recorded.
    frameRecording = on;
    if (on)
        recordedFrames.clear();
}

QString qwvp::takeRecordedFrames()
{
    // Taking the record also stops recording; the text stays until recording is switched on again.
    frameRecording = false;
    return recordedFrames;
}

bool qwvp::wvpDeviceSideActive() const
{
    // This is true in every mode other than serial, and in serial mode only after the device side
    // has logged in.
    return linkMode != WVP_MODE_SERIAL || deviceLoggedIn;
}

int qwvp::wvpWaitIfOnline()
{
    // This follows the same rule as runTransaction: no wait in loopback or dry run.
    if (linkMode == WVP_MODE_LOOPBACK || dryRun)
        return WVP_RESULT_OK;
    return wvpWaitAnswer();
}

void qwvp::wvpSleep(int ms)
{
    // This blocks the calling thread, including any serial reads that thread would do.
    QThread::msleep(ms);
}
