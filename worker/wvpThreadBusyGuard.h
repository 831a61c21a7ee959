#ifndef WVPTHREADBUSYGUARD_H
#define WVPTHREADBUSYGUARD_H

#include "wvpThread.h"

// Marks the worker busy for the life of an operation that must not be interleaved. Calls
// deferred meanwhile are queued to the worker, in their order, once the last guard ends.
class wvpThread::BusyGuard
{
public:
    explicit BusyGuard(wvpThread &worker);
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    wvpThread &w;
};

#endif // WVPTHREADBUSYGUARD_H
