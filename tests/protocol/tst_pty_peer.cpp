#include "PtyPeer.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSerialPort>
#include <QtTest>

// The simulated devices' ptys: a port opens on each, even when the pty's number was a port's
// a moment ago and that port's lock file is still there, as it is with test programs running
// side by side.
class tst_PtyPeer : public QObject
{
    Q_OBJECT
private slots:
    void opensWhileAnEarlierPortsLockRemains();
};

void tst_PtyPeer::opensWhileAnEarlierPortsLockRemains()
{
    QString path;
    {
        PtyPeer earlier;
        path = earlier.path();
    }
    QVERIFY(path.startsWith(QLatin1String("/dev/")));
    // The lock of a port on that number, held by a live process, as in the moment between a
    // port's close and the removal of its lock file.
    QString name = path.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    // The serial-port library keeps its locks in the first of these it may write to.
    QString dir;
    for (const char *candidate : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp"}) {
        const QFileInfo info{QString::fromLatin1(candidate)};
        if (info.isDir() && info.isReadable() && info.isWritable()) {
            dir = QLatin1String(candidate);
            break;
        }
    }
    QVERIFY(!dir.isEmpty());
    QLockFile lock(dir + QLatin1String("/LCK..") + name);
    QVERIFY(lock.tryLock(0));

    PtyPeer peer;
    QSerialPort port(peer.path());
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(peer.path() + QLatin1String(": ") + port.errorString()));
    port.close();
}

QTEST_MAIN(tst_PtyPeer)
#include "tst_pty_peer.moc"
