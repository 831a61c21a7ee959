#ifndef SIMDEVICE_H
#define SIMDEVICE_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "PtyPeer.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

// A simulated wvp device on the master side of a real pseudo-terminal. The program under
// test opens portPath() with QSerialPort. Frames are reassembled from the byte stream,
// logged as hex, and answered from a per-test script.
class SimDevice
{
public:
    // How the device answers one request.
    struct Behaviour
    {
        enum Kind { Answer, Silent, Refuse, Twice, Split } kind = Answer;
        int delayMs = 0;    // before the answer starts
        int pieces = 1;     // Split: number of writes
        int gapMs = 0;      // Split, Twice: pause between writes
    };

    // The bytes to answer a request with (a whole frame, or anything), or nothing for the defaults.
    using Handler = std::function<std::optional<QByteArray>(uint8_t type, const QByteArray &payload)>;

    SimDevice();
    ~SimDevice();

    QString portPath() const { return line.path(); }

    void setPassword(const QByteArray &password);
    // GET answers are found by the longest key that the request payload starts with.
    void setGetAnswer(const QByteArray &requestPrefix, const QByteArray &answerPayload);
    void setSetStatus(uint8_t subCommand, uint8_t status);
    void setHandler(Handler handler);
    // Behaviours are used one per request in order; then the default applies.
    void pushBehaviour(const Behaviour &behaviour);
    void setDefaultBehaviour(const Behaviour &behaviour);

    // Gives up the device's own hold on the line, so that the program's close of the port
    // shows: from then on the frame log holds "close" when the program closed the port and
    // "open" before the first frame after it opened it again. Call it once the port is open.
    void watchLine();

    void sendRaw(const QByteArray &bytes);
    // Closes the master side: the peer is gone.
    void kill();

    QStringList frames() const;            // every frame received, lower-case hex
    QList<QByteArray> setPayloads() const; // payloads of the SET frames received
    int frameCount() const;
    int writeCount() const { return writes; }   // answers (and raw bytes) written so far
    bool waitForFrames(int count, int timeoutMs) const;
    // Returns once every byte the program wrote to the line before the call has been read
    // and handled: after it, a frame missing from the log was not sent.
    void drain();
    void clearLog();

    static QByteArray frame(uint8_t type, const QByteArray &payload);

private:
    void receive(const QByteArray &bytes);
    void lineHungUp();
    void handleFrame(const QByteArray &frame);
    std::optional<QByteArray> defaultAnswer(uint8_t type, const QByteArray &payload);
    void writeAll(const QByteArray &bytes);

    std::atomic<int> writes{0};

    mutable std::mutex mutex;
    mutable std::condition_variable framesChanged;
    QByteArray password = "123456";
    QHash<QByteArray, QByteArray> getAnswers;
    QHash<uint8_t, uint8_t> setStatuses;
    Handler handler;
    std::deque<Behaviour> behaviours;
    Behaviour defaultBehaviour;
    QStringList log;
    QList<QByteArray> sets;
    QByteArray rx;
    bool lineWatched = false;
    bool lineOpen = true;
    // Last, so that it goes first: its thread calls into the members above.
    PtyPeer line;
};

#endif // SIMDEVICE_H
