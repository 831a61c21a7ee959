#include "MonitorSerialPort.h"

#include "SerialPortLister.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

MonitorSerialPort::MonitorSerialPort() : QObject(nullptr) {}

MonitorSerialPort::~MonitorSerialPort()
{
    delete checkTimer;
}

void MonitorSerialPort::monitorSerialStart()
{
    portAbsent = false;
    checkTimer = new QTimer;
    qDebug() << "monitorSerialStart" << "port monitor started" << QThread::currentThreadId();
    connect(checkTimer, &QTimer::timeout, this, &MonitorSerialPort::onCheckSerialExistSlot);
    // The timer belongs to this thread: it must go before the thread ends.
    connect(QThread::currentThread(), &QThread::finished, this, [this] {
        delete checkTimer;
        checkTimer = nullptr;
    }, Qt::DirectConnection);
    checkTimer->start(checkIntervalMs);
}

void MonitorSerialPort::receiveDataFromMain(QVariantList list)
{
    const QVariantMap map = list.isEmpty() ? QVariantMap() : list.first().toMap();
    QMutexLocker lock(&mutex);
    watchedManufacturer = map.value("manufacturer").toString();
    watchedName = map.value("name").toString();
}

void MonitorSerialPort::onCheckSerialExistSlot()
{
    QMutexLocker lock(&mutex);
    // Name and manufacturer are tested apart, as adapters of one maker may swap names.
    // A port without a manufacturer text (ptys, some adapters) is present by its name alone.
    bool nameListed = false;
    bool manufacturerListed = watchedManufacturer.isEmpty();
    for (const SerialPortEntry &entry : listSerialPorts()) {
        if (entry.matches(watchedName))
            nameListed = true;
        if (!entry.manufacturer.isEmpty() && entry.manufacturer == watchedManufacturer)
            manufacturerListed = true;
    }
    const bool present = nameListed && manufacturerListed;
    if (!present) {
        qDebug() << "onCheckSerialExistSlot" << watchedName << watchedManufacturer << portAbsent
                 << QThread::currentThreadId();
        if (!portAbsent) {
            portAbsent = true;
            emit notifySerialChange(true);
        }
    } else if (portAbsent) {
        portAbsent = false;
        emit notifySerialChange(false);
    }
}
