#ifndef SIMDEVICEWORKERTEST_H
#define SIMDEVICEWORKERTEST_H

#include <QScopedPointer>
#include <QStringList>
#include <QVariantMap>

#include "SimDevice.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"

// What a worker test against the simulated device starts from: its own application
// directory, the device and a worker with short waits. Test classes derive from it and call
// startWorker() from init() and stopWorker() from cleanup().
class SimDeviceWorkerTest
{
protected:
    void startWorker();
    void stopWorker();
    // Logs in over serial, then clears the device's frame log.
    void connectWorker();
    // connectWorker(), with the worker's product name set to productName.
    void connectAs(const QString &productName);
    // One request with one map; what the worker signalled meanwhile.
    QStringList request(int type, const QVariantMap &map) { return fixture->request(type, {map}); }

    QScopedPointer<SimDevice> device;
    QScopedPointer<WorkerFixture> fixture;

private:
    QScopedPointer<TempAppDir> appDir;
};

#endif // SIMDEVICEWORKERTEST_H
