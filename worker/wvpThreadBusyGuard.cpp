// The busy state of the worker: the pauses of an upgrade, a reset, a power switch, an image
// write, and a write's restart or reload of the device run the worker's event loop; a
// request taken meanwhile must not move the link, the answer slot, the password or the image
// from under the operation, nor reach a device that is restarting.

#include "wvpThreadBusyGuard.h"

#include <QDebug>

wvpThread::BusyGuard::BusyGuard(wvpThread &worker)
    : w(worker)
{
    ++w.busyDepth;
}

wvpThread::BusyGuard::~BusyGuard()
{
    if (--w.busyDepth > 0)
        return;
    const QList<std::function<void()>> calls = std::move(w.deferredCalls);
    w.deferredCalls.clear();
    for (const std::function<void()> &call : calls)
        QMetaObject::invokeMethod(&w, call, Qt::QueuedConnection);
}

bool wvpThread::deferWhileBusy(std::function<void()> call)
{
    if (busyDepth == 0)
        return false;
    qDebug() << "deferWhileBusy" << "device busy, request kept for later";
    deferredCalls.append(std::move(call));
    return true;
}
