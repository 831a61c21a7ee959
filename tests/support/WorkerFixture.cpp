/*
 * Runs a wvpThread worker in a QThread of its own and drives it step by step from the test thread.
 * Each call is posted to the worker thread and waited for, so any work and any signals it emits
 * are finished when the call returns. The constructor starts the thread and waits until
 * threadStart has run. Both connect helpers list a simulated port before connecting, and the
 * destructor deletes the session inside the worker thread before it stops the thread.
 */
#include "WorkerFixture.h"

#include "RecordTypes.h"
#include "RequestSignalLog.h"
#include "SimulatedPortListing.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QSignalSpy>
#include <QtTest>

WorkerFixture::WorkerFixture()
    : w(new wvpThread)
{
    registerRecordTypes();
    w->moveToThread(&thread);
    QObject::connect(&thread, &QThread::started, w, &wvpThread::threadStart);
    thread.start();
    run([] {}); // threadStart has run before this returns
}

WorkerFixture::~WorkerFixture()
{
    // The link object and its port are torn down in the thread they belong to.
    run([this] {
        delete w->session;
        w->session = nullptr;
    });
    thread.quit();
    thread.wait();
    delete w;
    // Clears the simulated port listing that the connect helpers installed.
    setSerialPortLister(nullptr);
}

void WorkerFixture::run(const std::function<void()> &f)
{
    // A blocking queued call needs the caller on a thread other than the worker's; called from the
    // worker thread itself it would deadlock.
    QMetaObject::invokeMethod(w, f, Qt::BlockingQueuedConnection);
}

QStringList WorkerFixture::request(int type, const QVariantList &maps)
{
    RequestSignalLog log(w);
    run([this, type, maps] { w->getInfo(type, maps); });
    return log.take();
}

void WorkerFixture::shortenWaits()
{
    run([this] {
        w->session->readTimeout = 300;
        w->session->setAnswerGraceMs(200);
        w->setWaitScale(0.01);
    });
}

int WorkerFixture::connectSerial(const QString &port, const QByteArray &password)
{
    SerialInfo info;
    info.portName = port;
    info.password = QString::fromLatin1(password);
    listSimulatedPort(port);
    int login = -1;
    QObject context;
    // DirectConnection runs the lambda in the worker thread during connectToDevice, so login is
    // written before run returns; destroying context at the end of this function removes the
    // connection.
    QObject::connect(w, &wvpThread::retConnect, &context, [&login](int ret, int ok) {
        if (ret == CONNECT_STAGE_LOGIN)
            login = ok;
    }, Qt::DirectConnection);
    run([this, info] { w->connectToDevice(info); });
    return login;
}

void WorkerFixture::connectNfc(const QString &port)
{
    SerialInfo info;
    info.portName = port;
    info.type = 1;
    listSimulatedPort(port);
    run([this, info] {
        w->connectToDevice(info);
        w->session->setPn532WaitMs(150);
        w->session->setNfcPausePercent(0);
        w->setWaitScale(0.01);
    });
}
