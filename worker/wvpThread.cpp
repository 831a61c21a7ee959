#include "wvpThread.h"

#include "qwvp.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

wvpThread::wvpThread()
    : QObject(nullptr)
{
    qDebug() << "wvpThread" << QThread::currentThreadId();
}

wvpThread::~wvpThread()
{
    delete session;
}

void wvpThread::threadStart()
{
    // Created here, the link object and its port belong to the worker thread.
    session = new qwvp;
    connect(session, &qwvp::getImageSize, this, &wvpThread::getImageProgress);
}

void wvpThread::connectToDevice(SerialInfo s)
{
    // A new connection waits until a running upgrade, reset or image write is done with the link.
    if (deferWhileBusy([this, s] { connectToDevice(s); }))
        return;
    nfcImageFromTag = false;
    if (!session->initSerialPort(s)) {
        emit retConnect(CONNECT_STAGE_PORT_OPEN, WVP_RESULT_TIMEOUT);
        return;
    }
    emit retConnect(CONNECT_STAGE_PORT_OPEN, WVP_RESULT_OK);
    linkType = s.type;
    if (s.type == 1) {
        // The reader is woken by each NFC operation; nothing goes on the line now.
        session->setMode(WVP_MODE_LOOPBACK);
        isNfcLink = true;
        emit retConnect(CONNECT_STAGE_LOGIN, WVP_RESULT_OK);
        return;
    }
    password = s.password;
    isNfcLink = false;
    session->setMode(WVP_MODE_SERIAL);
    const QByteArray latin1 = password.toLatin1();
    qDebug() << "connectToDevice" << "login, password length" << latin1.size();
    const int result = session->wvpLogin(reinterpret_cast<const uint8_t *>(latin1.constData()),
                                         uint16_t(latin1.size()));
    emit retConnect(CONNECT_STAGE_LOGIN, result);
}

void wvpThread::getImageProgress(uint32_t pktsize)
{
    QMutexLocker lock(&progressMutex);
    // No image size, no meaningful percent; 64 bits so that large images do not overflow.
    if (imageSize == 0)
        return;
    const uint64_t percent = uint64_t(pktsize) * 100u / imageSize;
    if (percent >= 4 && percent <= 98)
        emit upgradeProgress(int(percent));
}

void wvpThread::waitMs(int ms)
{
    // The devices need the whole pause: a coarse timer may fire up to 5 % early, so the
    // timer is precise and the clock decides when the pause is over.
    const qint64 total = qMax<qint64>(0, qint64(ms * waitScale));
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    qint64 left = total;
    do {
        QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        left = total - clock.elapsed();
    } while (left > 0);
}

void wvpThread::feedReceivedBytes(const QByteArray &bytes)
{
    // A lock of this call alone: it keeps no other caller out.
    QMutex mutex;
    QMutexLocker lock(&mutex);
    // Longer blocks are refused by the dispatcher anyway; the cut only keeps the count in range.
    session->wvpHandleFrame(reinterpret_cast<const uint8_t *>(bytes.constData()),
                            uint16_t(qMin(bytes.size(), 0xFFFF)));
}

void wvpThread::setSupportModel(QString &mask)
{
    bool ok = false;
    int value = mask.toInt(&ok, 16);
    if (!ok)
        value = 0;
    // A negative value is written as a sign and its magnitude, not in two's complement.
    QString bits = QString::number(qAbs(qint64(value)), 2);
    if (value < 0)
        bits.prepend(QLatin1Char('-'));
    while (bits.size() < 16)
        bits.prepend(QLatin1Char('0'));
    mask = bits;

    struct Flag { bool *member; const char *label; };
    const Flag flags[] = {{&supportUssd, "ussd:"}, {&supportSms, "sms:"},       {&supportData, "data:"},
                          {&supportAws, "aws:"},   {&supportCvussd, "cvussd:"}, {&supportCvaws, "cvaws:"}};
    for (int i = 0; i < 6; ++i) {
        *flags[i].member = bits.at(i) == QLatin1Char('1');
        qDebug() << "setSupportModel" << flags[i].label << (*flags[i].member ? "true" : "false");
    }
}
