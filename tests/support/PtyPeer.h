#ifndef PTYPEER_H
#define PTYPEER_H

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The simulators' end of a real pseudo-terminal. The program under test opens path() with
// QSerialPort; a thread of the peer's own reads what the program writes and hands it on in
// order. The line is raw, both ways.
class PtyPeer
{
public:
    using Receiver = std::function<void(const QByteArray &bytes)>;
    using HangUp = std::function<void()>;

    PtyPeer();
    ~PtyPeer();

    QString path() const { return slavePath; }

    // Starts the thread: received gets the bytes as they come; hungUp is called whenever no
    // one holds the slave side open (again and again while that lasts).
    void start(Receiver received, HangUp hungUp = {});
    // Ends the thread and closes the master side: the program sees its peer gone. The owner
    // calls it before its own members go, as the thread calls into them.
    void close();
    // Gives up the peer's own hold on the slave side, so that the program's close of the
    // port shows as a hang-up.
    void releaseSlave();
    // Writes all of bytes, from any thread. False once closed; a write the program's side
    // refuses ends early.
    bool write(const QByteArray &bytes);
    // Returns once every byte the program wrote before the call has been handed to the
    // receiver and the receiver has returned.
    void drain();

private:
    void run();
    void receiveAvailable();

    int masterFd = -1;
    int slaveFd = -1;
    int wakePipe[2] = {-1, -1};
    QString slavePath;
    Receiver received;
    HangUp hungUp;
    std::thread thread;
    std::atomic<bool> stopping{false};

    std::mutex writeMutex; // one writer at a time; close waits for it
    std::mutex drainMutex;
    std::condition_variable drained;
    int drainsAsked = 0;
    int drainsDone = 0;
};

#endif // PTYPEER_H
