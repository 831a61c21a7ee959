/*
 * Builds and tears down the directory, device and worker that worker tests use. Teardown runs in
 * reverse order, so the worker goes before the device it talks to.
 */
#include "SimDeviceWorkerTest.h"

#include "wvpThread.h"

#include <QtTest>

void SimDeviceWorkerTest::startWorker()
{
    appDir.reset(new TempAppDir);
    device.reset(new SimDevice);
    fixture.reset(new WorkerFixture);
    fixture->shortenWaits();
}

void SimDeviceWorkerTest::stopWorker()
{
    fixture.reset();
    device.reset();
    appDir.reset();
}

void SimDeviceWorkerTest::connectWorker()
{
    QCOMPARE(fixture->connectSerial(device->portPath()), 0);
    // Clearing after login leaves only the test's own frames in the log.
    device->clearLog();
}

void SimDeviceWorkerTest::connectAs(const QString &productName)
{
    connectWorker();
    wvpThread *w = fixture->worker();
    fixture->run([w, productName] { w->productName = productName; });
}
