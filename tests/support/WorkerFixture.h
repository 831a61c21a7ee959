#ifndef WORKERFIXTURE_H
#define WORKERFIXTURE_H

#include <QStringList>
#include <QThread>
#include <QVariantList>
#include <functional>

#include "SerialInfo.h"

class wvpThread;

// A worker in a thread of its own, as the window sets it up: the thread's started() runs
// threadStart, so the link object lives in the worker thread.
class WorkerFixture
{
public:
    WorkerFixture();
    ~WorkerFixture();

    wvpThread *worker() const { return w; }
    // Runs f in the worker thread and returns when it is done.
    void run(const std::function<void()> &f);
    // Runs one request (getInfo with maps) in the worker thread; returns what the worker
    // signalled meanwhile, as RequestSignalLog writes it.
    QStringList request(int type, const QVariantList &maps);
    // Short serial waits (a silent device is given up after 300 + 200 ms) and pauses at 1 %.
    void shortenWaits();
    // Opens the port and logs in (serial) as connectToDevice does; returns the login result.
    // Both connects list the port as present until the fixture is gone.
    int connectSerial(const QString &port, const QByteArray &password = "123456");
    // Opens the reader's port as an NFC connection does, with reader waits of 150 ms, NFC
    // pauses left out and the worker's pauses at 1 %.
    void connectNfc(const QString &port);

private:
    QThread thread;
    wvpThread *w;
};

#endif // WORKERFIXTURE_H
