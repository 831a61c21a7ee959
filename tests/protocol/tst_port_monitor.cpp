#include <QtTest>

#include "MonitorSerialPort.h"
#include "SerialInfo.h"
#include "SerialPortLister.h"
#include "SimDevice.h"
#include "TempAppDir.h"
#include "qwvp.h"

#include <QSerialPort>
#include <QThread>

// The presence watcher with a faked system port list.
class tst_PortMonitor : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void presence_data();
    void presence();
    void vanishAndReturnBetweenChecks();
    void linkClosesAndReopensPort();

private:
    // The monitor thread reads the fake list while the test changes it.
    QMutex portsMutex;
    QList<SerialPortEntry> fake;
    QHash<QThread *, int> listings; // reads of the list, by the thread that read it
    void setPorts(const QList<SerialPortEntry> &list)
    {
        QMutexLocker lock(&portsMutex);
        fake = list;
    }
    void fakePorts()
    {
        listings.clear();
        setSerialPortLister([this] {
            QMutexLocker lock(&portsMutex);
            ++listings[QThread::currentThread()];
            return fake;
        });
    }
    int listingsBy(QThread *thread)
    {
        QMutexLocker lock(&portsMutex);
        return listings.value(thread);
    }
    // Waits until the monitor has run count more checks of its own and the window has
    // received whatever they reported.
    bool waitForChecks(MonitorSerialPort *monitor, int count)
    {
        QThread *thread = monitor->thread();
        const int target = listingsBy(thread) + count;
        if (!QTest::qWaitFor([&] { return listingsBy(thread) >= target; }))
            return false;
        if (thread != QThread::currentThread()) {
            // A round trip through the monitor's thread: what it emitted is queued here by now.
            QMetaObject::invokeMethod(monitor, [] {}, Qt::BlockingQueuedConnection);
            QCoreApplication::processEvents();
        }
        return true;
    }
    static void check(MonitorSerialPort &monitor)
    {
        QMetaObject::invokeMethod(&monitor, "onCheckSerialExistSlot", Qt::DirectConnection);
    }
};

void tst_PortMonitor::cleanup()
{
    setSerialPortLister(nullptr);
}

void tst_PortMonitor::presence_data()
{
    QTest::addColumn<QString>("watchedName");
    QTest::addColumn<QString>("watchedMaker");
    QTest::addColumn<QStringList>("listed");  // "name|maker" per port
    QTest::addColumn<int>("notifications");
    QTest::newRow("present") << "ttyUSB0" << "Acme" << QStringList{"ttyUSB0|Acme"} << 0;
    QTest::newRow("gone") << "ttyUSB0" << "Acme" << QStringList{"ttyUSB1|Zenith"} << 1;
    QTest::newRow("no manufacturer is present by name") << "ttyUSB0" << "" << QStringList{"ttyUSB0|"} << 0;
    QTest::newRow("pty by location") << "/dev/pts/7" << "" << QStringList{"/dev/pts/7|"} << 0;
    QTest::newRow("name and maker tested apart") << "ttyUSB0" << "Acme"
                                                 << QStringList{"ttyUSB0|Zenith", "ttyUSB3|Acme"} << 0;
    QTest::newRow("maker gone") << "ttyUSB0" << "Acme" << QStringList{"ttyUSB0|Zenith"} << 1;
    QTest::newRow("empty name is absent") << "" << "" << QStringList{"ttyUSB0|Acme"} << 1;
}

void tst_PortMonitor::presence()
{
    QFETCH(QString, watchedName);
    QFETCH(QString, watchedMaker);
    QFETCH(QStringList, listed);
    QList<SerialPortEntry> ports;
    for (const QString &entry : listed) {
        const QStringList parts = entry.split('|');
        ports.append({parts[0], parts[0], parts[1]});
    }
    setPorts(ports);
    fakePorts();
    MonitorSerialPort monitor;
    QSignalSpy spy(&monitor, &MonitorSerialPort::notifySerialChange);
    QVariantMap map{{"name", watchedName}, {"manufacturer", watchedMaker}};
    monitor.receiveDataFromMain(QVariantList() << map);
    // Repeated checks of one state report a change once, or not at all.
    check(monitor);
    check(monitor);
    check(monitor);
    QTEST(int(spy.count()), "notifications");
    if (spy.count())
        QCOMPARE(spy.first().first().toBool(), true);
}

void tst_PortMonitor::vanishAndReturnBetweenChecks()
{
    setPorts({{"ttyUSB0", "/dev/ttyUSB0", "Acme"}});
    fakePorts();
    MonitorSerialPort monitor;
    monitor.setCheckInterval(10);
    QSignalSpy spy(&monitor, &MonitorSerialPort::notifySerialChange);
    monitor.receiveDataFromMain(QVariantList() << QVariantMap{{"name", "ttyUSB0"}, {"manufacturer", "Acme"}});
    monitor.monitorSerialStart();
    QVERIFY(waitForChecks(&monitor, 2));
    // Gone and back between two timer checks: nothing to report.
    setPorts({});
    setPorts({{"ttyUSB0", "/dev/ttyUSB0", "Acme"}});
    QVERIFY(waitForChecks(&monitor, 2));
    QCOMPARE(spy.count(), 0);
    setPorts({});
    QTRY_COMPARE(spy.count(), 1);
    setPorts({{"ttyUSB0", "/dev/ttyUSB0", "Acme"}});
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).first().toBool(), false);
}

void tst_PortMonitor::linkClosesAndReopensPort()
{
    TempAppDir appDir;
    SimDevice device;
    setPorts({{device.portPath(), device.portPath(), QString()}});
    fakePorts();
    qwvp link;
    link.monitor()->setCheckInterval(50);
    SerialInfo info;
    info.portName = device.portPath();
    QVERIFY(link.initSerialPort(info));
    link.monitor_enable();
    QVERIFY(waitForChecks(link.monitor(), 2));
    QVERIFY2(link.port()->isOpen(), "a pty has no manufacturer and is still present");

    setPorts({});
    QTRY_VERIFY(!link.port()->isOpen());
    setPorts({{device.portPath(), device.portPath(), QString()}});
    QTRY_VERIFY(link.port()->isOpen());

    // With autoReopen off the notifications change nothing.
    link.setAutoReopen(false);
    int reported = 0;
    QObject context;
    connect(link.monitor(), &MonitorSerialPort::notifySerialChange, &context, [&reported] { ++reported; });
    setPorts({});
    // Delivered after the link's own slot, which was connected first.
    QTRY_COMPARE(reported, 1);
    QVERIFY(link.port()->isOpen());
    link.auto_close_serialport();
    QVERIFY(!link.port()->isOpen());
    link.auto_reopen_serialport();
    QVERIFY(link.port()->isOpen());
}

QTEST_GUILESS_MAIN(tst_PortMonitor)
#include "tst_port_monitor.moc"
