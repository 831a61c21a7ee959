#include "PtyPeer.h"

#include <QFileInfo>
#include <QLockFile>
#include <QtTest>

// The simulated devices' ptys: none is handed out while its number still carries the lock of
// a port, as it does for a moment after that port's close with test programs side by side; the
// program's open of such a pty fails ("Permission error while locking the device").
class tst_PtyPeer : public QObject
{
    Q_OBJECT
private slots:
    void skipsANumberStillLocked();
};

void tst_PtyPeer::skipsANumberStillLocked()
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
    // Refused only when a port in another program holds that number already, which is as good.
    const bool ours = lock.tryLock(0);
    QVERIFY(ours || QFileInfo::exists(dir + QLatin1String("/LCK..") + name) || !QFileInfo::exists(path));

    // The lowest free number comes first: the locked one, unless it is passed over.
    PtyPeer peer;
    QVERIFY2(peer.path() != path, qPrintable(path));
}

QTEST_MAIN(tst_PtyPeer)
#include "tst_pty_peer.moc"
