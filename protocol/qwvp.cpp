/*
 * Opens and closes the link's serial port and ties it to a presence monitor running in a thread of
 * its own. monitor_enable hands the monitor the listed name and manufacturer of the port that
 * initSerialPort opened. With autoReopen set, the monitor's reports close and reopen the port;
 * with it clear, auto_close_serialport and auto_reopen_serialport do. Read and resource errors
 * close the port one event-loop turn later, unless it was opened again in the meantime.
 */
#include "qwvp.h"

#include "MonitorSerialPort.h"
#include "SerialInfo.h"

#include <QDebug>
#include <QSerialPort>
#include <QThread>
#include <QVariantMap>
#include <cstring>

qwvp::qwvp()
    : QObject(nullptr),
      serialPort(new QSerialPort),
      readTimeout(12000),
      monitorThread(new QThread),
      portMonitor(new MonitorSerialPort),
      autoReopen(true),
      deviceLoggedIn(false),
      answerType(0),
      answerStatus(0),
      answerReady(false),
      answerLength(0),
      linkMode(WVP_MODE_SERIAL),
      frameRecording(false),
      dryRun(false)
{
    std::memset(answerData, 0, sizeof answerData);
    // Once the monitor is moved to its thread, signals to it are queued. monitorSerialStart runs
    // in that thread on start, so the timer it creates lives there.
    connect(this, &qwvp::sendDataToMonitorSerial, portMonitor, &MonitorSerialPort::receiveDataFromMain);
    connect(portMonitor, &MonitorSerialPort::notifySerialChange, this, &qwvp::onSerialStatusChangeFromMonitor);
    connect(monitorThread, &QThread::started, portMonitor, &MonitorSerialPort::monitorSerialStart);
    portMonitor->moveToThread(monitorThread);
    // A vanished peer makes the port report ReadError again and again while it stays open.
    connect(serialPort, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        onPortError(int(e));
    });
}

qwvp::~qwvp()
{
    qDebug() << "~qwvp" << "xigou..qwvp";
    if (serialPort->isOpen())
        serialPort->close();
    delete serialPort;
    // The monitor thread is stopped before portMonitor is deleted, so the monitor's finished
    // handler deletes its timer in that thread first.
    if (monitorThread->isRunning()) {
        monitorThread->quit();
        monitorThread->wait();
    }
    delete portMonitor;
    delete monitorThread;
}

bool qwvp::initSerialPort(const SerialInfo &info)
{
    serialPort->setPortName(info.portName);
    serialPort->setBaudRate(info.baudRate);
    serialPort->setDataBits(QSerialPort::DataBits(info.dataBits));
    serialPort->setParity(QSerialPort::Parity(info.parity));
    serialPort->setStopBits(QSerialPort::StopBits(info.stopBits));
    qDebug() << "initSerialPort" << (serialPort->isOpen() ? "true" : "false") << info.portName
             << serialPort->portName();
    // The settings are applied before the close. The close, the rxBuffer clear and the login reset
    // drop any half frame and login of the old connection.
    if (serialPort->isOpen())
        serialPort->close();
    rxBuffer.clear();
    deviceLoggedIn = false;
    if (!openPort()) {
        qDebug() << "initSerialPort" << serialPort->errorString() << int(serialPort->error());
        return false;
    }
    bool listed = false;
    // The opened port is looked up by name or device path, so the monitor can watch its listed
    // name and manufacturer.
    for (const SerialPortEntry &entry : listSerialPorts()) {
        if (entry.matches(info.portName)) {
            serialPortInfo = entry;
            listed = true;
            break;
        }
    }
    // A port the system does not list (a pty) is still watched by the name it was opened with.
    if (!listed)
        serialPortInfo = SerialPortEntry{info.portName, info.portName, QString()};
    return true;
}

void qwvp::monitor_enable()
{
    qDebug() << "monitor_enable" << "open montitor sereial";
    // On a thread already running, start does nothing, and the name and manufacturer sent below
    // simply replace the watched pair.
    monitorThread->start();
    QVariantMap map;
    map.insert("name", serialPortInfo.name);
    map.insert("manufacturer", serialPortInfo.manufacturer);
    emit sendDataToMonitorSerial(QVariantList() << map);
}

void qwvp::onSerialStatusChangeFromMonitor(bool isDisappear)
{
    qDebug() << "onSerialStatusChangeFromMonitor" << autoReopen << isDisappear << QThread::currentThreadId();
    if (!autoReopen)
        return;
    if (isDisappear) {
        qDebug() << "onSerialStatusChangeFromMonitor" << "open" << serialPort->isOpen();
        if (serialPort->isOpen()) {
            qDebug() << "Serial close !!!!!";
            serialPort->close();
        }
    } else {
        // Returning presence reopens only a closed port. Unlike auto_reopen_serialport, rxBuffer
        // is not cleared here.
        if (serialPort->isOpen() || openPort())
            qDebug() << "Serial reopen success";
        else
            qDebug() << "Serial reopen fail" << int(serialPort->error());
    }
}

void qwvp::auto_close_serialport()
{
    if (!autoReopen) {
        qDebug() << "auto_close_serialport";
        if (serialPort->isOpen())
            serialPort->close();
    }
    qDebug() << "auto_close_serialport" << serialPort->isOpen();
}

void qwvp::auto_reopen_serialport()
{
    if (autoReopen)
        return;
    qDebug() << "auto_reopen_serialport";
    if (serialPort->isOpen())
        return;
    rxBuffer.clear();
    if (openPort())
        qDebug() << "Serial reopen success";
    else
        qDebug() << "auto_reopen_serialport" << "Serial reopen fail" << int(serialPort->error());
}

void qwvp::close_serialport()
{
    if (serialPort->isOpen())
        serialPort->close();
    // A peer's device-side login ends with the link.
    deviceLoggedIn = false;
    qDebug() << "close_serialport" << serialPort->isOpen();
}

void qwvp::onPortError(int error)
{
    // Only resource and read errors lead to a close; every other error is ignored here.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    // Closing from inside QSerialPort's own notification is unsafe: close on the next turn,
    // unless a new connection has opened the port again by then.
    const int failedOpening = portOpenings;
    QMetaObject::invokeMethod(this, [this, failedOpening] {
        if (failedOpening == portOpenings)
            closeFailedPort();
    }, Qt::QueuedConnection);
    sendFailed = true;
}

void qwvp::closeFailedPort()
{
    if (serialPort->isOpen()) {
        qDebug() << "qwvp" << "port failed, closing" << serialPort->errorString();
        serialPort->close();
    }
}

bool qwvp::openPort()
{
    // Counted before the open, so even a failed attempt cancels close requests queued earlier.
    ++portOpenings;
    return serialPort->open(QIODevice::ReadWrite);
}
