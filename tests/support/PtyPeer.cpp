#include "PtyPeer.h"

#include <QFile>
#include <QLockFile>

#include <cerrno>
#include <poll.h>
#include <signal.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {
const char WAKE_STOP = 's';
const char WAKE_DRAIN = 'd';

// Whether a live process holds a serial port's lock on the device: "/dev/pts/4" is locked as
// "LCK..pts_4" in one of the lock directories of the serial-port library. The lock of a program
// that has died is stale: the library takes it over.
bool portLockHeld(const QString &devicePath)
{
    QString name = devicePath.mid(devicePath.startsWith(QLatin1String("/dev/")) ? 5 : 0);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const char *dir : {"/var/lock", "/run/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
                            "/tmp", "/var/tmp", "/var/lock/lockdev"}) {
        const QString path = QLatin1String(dir) + QLatin1String("/LCK..") + name;
        if (::access(QFile::encodeName(path).constData(), F_OK) != 0)
            continue;
        // A lock that does not tell its owner yet is being written.
        qint64 pid = 0;
        QString host, application;
        if (!QLockFile(path).getLockInfo(&pid, &host, &application) || pid <= 0)
            return true;
        if (::kill(pid_t(pid), 0) == 0 || errno == EPERM)
            return true;
    }
    return false;
}
}

PtyPeer::PtyPeer()
{
    // The lowest free pty number is handed out, and a port's number is free again the moment the
    // port closes, a little before its lock file goes. With test programs side by side, a new
    // pty could still carry the lock of the port closed just before, and the program's open of
    // it would fail. Such a pty is held aside, so that the next one has another number.
    std::vector<std::pair<int, int>> aside;
    for (;;) {
        if (openpty(&masterFd, &slaveFd, nullptr, nullptr, nullptr) != 0)
            qFatal("PtyPeer: openpty failed");
        if (aside.size() >= 32 || !portLockHeld(QString::fromLocal8Bit(ttyname(slaveFd))))
            break;
        aside.emplace_back(masterFd, slaveFd);
    }
    for (const auto &fds : aside) {
        ::close(fds.first);
        ::close(fds.second);
    }
    termios tio {};
    tcgetattr(slaveFd, &tio);
    cfmakeraw(&tio);
    tcsetattr(slaveFd, TCSANOW, &tio);
    slavePath = QString::fromLocal8Bit(ttyname(slaveFd));
    if (pipe(wakePipe) != 0)
        qFatal("PtyPeer: pipe failed");
}

PtyPeer::~PtyPeer()
{
    close();
    releaseSlave();
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
}

void PtyPeer::start(Receiver onReceived, HangUp onHungUp)
{
    received = std::move(onReceived);
    hungUp = std::move(onHungUp);
    thread = std::thread([this] { run(); });
}

void PtyPeer::close()
{
    if (thread.joinable()) {
        stopping = true;
        (void)::write(wakePipe[1], &WAKE_STOP, 1);
        thread.join();
    }
    std::lock_guard<std::mutex> lock(writeMutex);
    if (masterFd >= 0) {
        ::close(masterFd);
        masterFd = -1;
    }
}

void PtyPeer::releaseSlave()
{
    std::lock_guard<std::mutex> lock(writeMutex);
    if (slaveFd >= 0) {
        ::close(slaveFd);
        slaveFd = -1;
    }
}

bool PtyPeer::write(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(writeMutex);
    if (masterFd < 0)
        return false;
    int done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(masterFd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += int(n);
    }
    return true;
}

void PtyPeer::drain()
{
    std::unique_lock<std::mutex> lock(drainMutex);
    if (!thread.joinable() || stopping)
        return;
    const int ticket = ++drainsAsked;
    (void)::write(wakePipe[1], &WAKE_DRAIN, 1);
    drained.wait(lock, [&] { return drainsDone >= ticket; });
}

// A poll or read of the master side first pushes through what the slave side has written:
// what is not readable now was written after the drain was asked for.
void PtyPeer::receiveAvailable()
{
    char buffer[4096];
    for (;;) {
        pollfd now = {masterFd, POLLIN, 0};
        if (poll(&now, 1, 0) <= 0 || !(now.revents & POLLIN))
            return;
        const ssize_t n = ::read(masterFd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        received(QByteArray(buffer, int(n)));
    }
}

void PtyPeer::run()
{
    char buffer[4096];
    while (!stopping) {
        pollfd fds[2] = {{masterFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents) {
            char wake[64];
            (void)::read(wakePipe[0], wake, sizeof wake);
            if (stopping)
                break;
            int asked;
            {
                std::lock_guard<std::mutex> lock(drainMutex);
                asked = drainsAsked;
            }
            receiveAvailable();
            {
                std::lock_guard<std::mutex> lock(drainMutex);
                drainsDone = asked;
            }
            drained.notify_all();
            continue;
        }
        if ((fds[0].revents & POLLHUP) && hungUp)
            hungUp();
        if (!(fds[0].revents & POLLIN)) {
            // No one has the slave side open: avoid spinning on POLLHUP.
            if (fds[0].revents & POLLHUP)
                ::usleep(2000);
            continue;
        }
        const ssize_t n = ::read(masterFd, buffer, sizeof buffer);
        if (n <= 0) {
            ::usleep(2000);
            continue;
        }
        received(QByteArray(buffer, int(n)));
    }
    // Nothing is read any more: no one waits for it.
    {
        std::lock_guard<std::mutex> lock(drainMutex);
        drainsDone = drainsAsked;
    }
    drained.notify_all();
}
