/*
 * Simulates a device on the peer's thread. Program bytes are buffered in receive, split into
 * 0x7E-bounded frames by their length field, logged, and answered by handleFrame. The answer comes
 * from a handler or the built-in rules and is shaped by the next queued Behaviour. Tests configure
 * the device and read its log from their own thread, so shared fields sit behind one mutex.
 */
#include "SimDevice.h"

#include <chrono>
#include <thread>

SimDevice::SimDevice()
{
    // From here on the peer's thread calls receive and lineHungUp.
    line.start([this](const QByteArray &bytes) { receive(bytes); }, [this] { lineHungUp(); });
}

SimDevice::~SimDevice()
{
    // Closing the line in the body stops the peer's thread before any member it calls into is
    // destroyed.
    kill();
}

void SimDevice::kill()
{
    line.close();
}

void SimDevice::setPassword(const QByteArray &value)
{
    std::lock_guard<std::mutex> lock(mutex);
    password = value;
}

void SimDevice::setGetAnswer(const QByteArray &requestPrefix, const QByteArray &answerPayload)
{
    std::lock_guard<std::mutex> lock(mutex);
    getAnswers.insert(requestPrefix, answerPayload);
}

void SimDevice::setSetStatus(uint8_t subCommand, uint8_t status)
{
    std::lock_guard<std::mutex> lock(mutex);
    setStatuses.insert(subCommand, status);
}

void SimDevice::setHandler(Handler value)
{
    std::lock_guard<std::mutex> lock(mutex);
    handler = std::move(value);
}

void SimDevice::pushBehaviour(const Behaviour &behaviour)
{
    std::lock_guard<std::mutex> lock(mutex);
    behaviours.push_back(behaviour);
}

void SimDevice::setDefaultBehaviour(const Behaviour &behaviour)
{
    std::lock_guard<std::mutex> lock(mutex);
    defaultBehaviour = behaviour;
}

// Assumes the port is open at the call, since lineOpen is set true: the first hang-up then logs
// "close".
void SimDevice::watchLine()
{
    std::lock_guard<std::mutex> lock(mutex);
    line.releaseSlave();
    lineWatched = true;
    lineOpen = true;
}

void SimDevice::sendRaw(const QByteArray &bytes)
{
    writeAll(bytes);
}

QStringList SimDevice::frames() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log;
}

QList<QByteArray> SimDevice::setPayloads() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return sets;
}

int SimDevice::frameCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return log.size();
}

// Counts every log entry, "open" and "close" included, and returns false if fewer than count exist
// when timeoutMs runs out.
bool SimDevice::waitForFrames(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex);
    return framesChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return log.size() >= count; });
}

void SimDevice::clearLog()
{
    std::lock_guard<std::mutex> lock(mutex);
    log.clear();
    sets.clear();
}

// Layout: 0x7E, type, little-endian total length counting both markers, payload, 0x7E; an empty
// payload of type 0x82 gives 7e 82 05 00 7e.
QByteArray SimDevice::frame(uint8_t type, const QByteArray &payload)
{
    const int total = payload.size() + 5;
    QByteArray out;
    out.append(char(0x7E));
    out.append(char(type));
    out.append(char(total & 0xFF));
    out.append(char((total >> 8) & 0xFF));
    out.append(payload);
    out.append(char(0x7E));
    return out;
}

void SimDevice::writeAll(const QByteArray &bytes)
{
    // Only writes the peer accepts raise writeCount.
    if (line.write(bytes))
        ++writes;
}

void SimDevice::drain()
{
    line.drain();
}

// With no one holding the slave side, a hang-up is the program's close.
void SimDevice::lineHungUp()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (lineWatched && lineOpen) {
        lineOpen = false;
        log.append(QStringLiteral("close"));
        framesChanged.notify_all();
    }
}

void SimDevice::receive(const QByteArray &bytes)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Bytes arriving after a logged close mean the program opened the port again.
        if (lineWatched && !lineOpen) {
            lineOpen = true;
            log.append(QStringLiteral("open"));
        }
    }
    rx.append(bytes);
    // Frames by their length field; resynchronise on garbage.
    for (;;) {
        const int start = rx.indexOf(char(0x7E));
        if (start < 0) {
            rx.clear();
            break;
        }
        // Drops anything before the start marker, so aa 7e 82 05 00 7e loses aa and yields one
        // five-byte frame.
        rx.remove(0, start);
        if (rx.size() < 4)
            break;
        const int length = uint8_t(rx[2]) | (uint8_t(rx[3]) << 8);
        // A length below the bare header and end marker cannot be a frame, so this 0x7E is dropped
        // and the search goes on.
        if (length < 5) {
            rx.remove(0, 1);
            continue;
        }
        if (rx.size() < length)
            break;
        // No end marker where the length points means a false start: one byte is dropped to
        // resynchronise.
        if (uint8_t(rx[length - 1]) != 0x7E) {
            rx.remove(0, 1);
            continue;
        }
        const QByteArray whole = rx.left(length);
        rx.remove(0, length);
        handleFrame(whole);
    }
}

void SimDevice::handleFrame(const QByteArray &whole)
{
    const uint8_t type = uint8_t(whole[1]);
    // The payload lies between the four header bytes and the end marker.
    const QByteArray payload = whole.mid(4, whole.size() - 5);
    Behaviour behaviour;
    Handler custom;
    {
        std::lock_guard<std::mutex> lock(mutex);
        log.append(QString::fromLatin1(whole.toHex()));
        if (type == 0x05)
            sets.append(payload);
        // Each request uses up one queued behaviour, even a Silent one or one that finds no
        // answer.
        if (!behaviours.empty()) {
            behaviour = behaviours.front();
            behaviours.pop_front();
        } else {
            behaviour = defaultBehaviour;
        }
        custom = handler;
    }
    framesChanged.notify_all();

    if (behaviour.kind == Behaviour::Silent)
        return;
    // The handler and defaultAnswer run with the lock released, because defaultAnswer takes the
    // same non-recursive mutex and a handler may call the device's setters.
    std::optional<QByteArray> answer;
    if (custom)
        answer = custom(type, payload);
    if (!answer)
        answer = defaultAnswer(type, payload);
    if (!answer)
        return;
    // Refuse needs an answer first. 0x03 has no default, so it is refused only when a handler
    // answers it.
    if (behaviour.kind == Behaviour::Refuse) {
        if (type == 0x01 || type == 0x03 || type == 0x05)
            answer = frame(uint8_t(type | 0x80), QByteArray(1, char(1)));
        else
            return;
    }
    if (behaviour.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(behaviour.delayMs));
    if (behaviour.kind == Behaviour::Split && behaviour.pieces > 1) {
        const int size = answer->size();
        // Each piece is ceil(size / pieces) bytes, so a 9-byte answer split into 4 goes out as
        // three writes of 3 bytes.
        const int step = (size + behaviour.pieces - 1) / behaviour.pieces;
        for (int at = 0; at < size; at += step) {
            if (at > 0 && behaviour.gapMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(behaviour.gapMs));
            writeAll(answer->mid(at, step));
        }
        return;
    }
    writeAll(*answer);
    if (behaviour.kind == Behaviour::Twice) {
        if (behaviour.gapMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(behaviour.gapMs));
        writeAll(*answer);
    }
}

// The device's own rules, from the frame type table. A custom handler may return a whole
// answer frame for any request; a missing GET answer leaves the device silent.
std::optional<QByteArray> SimDevice::defaultAnswer(uint8_t type, const QByteArray &payload)
{
    std::lock_guard<std::mutex> lock(mutex);
    switch (type) {
    case 0x01:
        // Status 0 when the payload equals the password, else 1.
        return frame(0x81, QByteArray(1, char(payload == password ? 0 : 1)));
    case 0x02:
        return frame(0x82, QByteArray());
    case 0x04: {
        int best = -1;
        QByteArray found;
        for (auto it = getAnswers.constBegin(); it != getAnswers.constEnd(); ++it) {
            // The longest matching key wins: with keys 50 and 50 01 0a, a payload 50 01 0a 00 gets
            // the second key's answer.
            if (payload.startsWith(it.key()) && it.key().size() > best) {
                best = it.key().size();
                found = it.value();
            }
        }
        if (best < 0)
            return std::nullopt;
        return frame(0x84, found);
    }
    case 0x05: {
        // The status comes from the first payload byte's entry and is 0 when none was set.
        const uint8_t code = payload.isEmpty() ? 0 : uint8_t(payload[0]);
        return frame(0x85, QByteArray(1, char(setStatuses.value(code, 0))));
    }
    case 0x06:
        return frame(0x86, QByteArray());
    case 0x07:
        return frame(0x87, QByteArray());
    case 0x10:
        return frame(0x90, QByteArray());
    default:
        return std::nullopt;
    }
}
