#ifndef MONITORSERIALPORT_H
#define MONITORSERIALPORT_H

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantList>

class QTimer;

// Watches, once a second in a thread of its own, whether the opened port is still present.
class MonitorSerialPort : public QObject
{
    Q_OBJECT
public:
    MonitorSerialPort();
    ~MonitorSerialPort() override;

    // Test seam: the presence check period (default 1000 ms); takes effect at monitorSerialStart.
    void setCheckInterval(int ms) { checkIntervalMs = ms; }

signals:
    void notifySerialChange(bool isDisappear);

public slots:
    void monitorSerialStart();
    void receiveDataFromMain(QVariantList list);

private slots:
    void onCheckSerialExistSlot();

private:
    QTimer *checkTimer = nullptr;
    QMutex mutex;
    QString watchedName;
    QString watchedManufacturer;
    bool portAbsent = false;
    int checkIntervalMs = 1000;
};

#endif // MONITORSERIALPORT_H
