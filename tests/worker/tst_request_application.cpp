/*
 * Drives application-settings and certificate requests through the worker against a simulated
 * device, then checks the reply list and the SET payloads the device logged. init starts and
 * connects the worker and cleanup stops it, so each test and each data row sees a fresh device
 * log. writeFile stages input files in a temporary directory, and the certificate tests pass them
 * by path. setCodes reduces the SET log to a line of first-byte codes, so a whole write sequence
 * can be compared in one string.
 */
#include <QtTest>

#include "AccessType.h"
#include "SimDeviceWorkerTest.h"
#include "wvpThread.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// Application page and certificate requests against the simulated device.
class tst_RequestApplication : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readWithoutFlags();
    void writeSequence_data();
    void writeSequence();
    void certificatePieces_data();
    void certificatePieces();
    void certificateDelete();
    void certificateRefused();
    void certificateFileErrors_data();
    void certificateFileErrors();

private:
    // Only warns when the file cannot be written and still returns the path, so such a failure
    // shows up in the request's reply rather than here.
    QString writeFile(const QString &name, const QByteArray &bytes);
    // The sub-command code of every SET payload.
    QString setCodes() const;

    // Lives as long as the test object, so every row shares it and a later row writing ca.pem
    // overwrites the earlier file.
    QTemporaryDir files;
};

using B = SimDevice::Behaviour;

void tst_RequestApplication::init()
{
    startWorker();
    connectWorker();
}

void tst_RequestApplication::cleanup()
{
    stopWorker();
}

QString tst_RequestApplication::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = files.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

QString tst_RequestApplication::setCodes() const
{
    QStringList codes;
    // Takes only the first payload byte, hex-encoded, so "15 17" means two SETs with sub-commands
    // 0x15 and 0x17, in send order.
    for (const QByteArray &p : device->setPayloads())
        codes << p.left(1).toHex();
    return codes.join(' ');
}

void tst_RequestApplication::readWithoutFlags()
{
    // GET 0x15 is answered with four bytes. The first byte, 5, becomes applicationMode and every
    // other field keeps its default, which the equality check below relies on.
    device->setGetAnswer(QByteArray::fromHex("15"), QByteArray::fromHex("05000000"));
    wvpThread *w = fixture->worker();
    QSignalSpy records(w, &wvpThread::getApplicationStatus);
    // An empty reply list means the read produced no waiting entry and no error entry.
    QCOMPARE(request(ACCESS_READ_APPLICATION, QVariantMap()), QStringList());
    QCOMPARE(records.count(), 1);
    GET_APPLICATION_INFO expected;
    expected.applicationMode = 5;
    QVERIFY(records.at(0).at(0).value<GET_APPLICATION_INFO>() == expected);
    // Login and the one GET.
    QCOMPARE(device->frameCount(), 2);
}

void tst_RequestApplication::writeSequence_data()
{
    QTest::addColumn<bool>("ussd");
    QTest::addColumn<bool>("cvaws");
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QString>("codes");
    // 0x15 always comes first. The cvaws flag alone adds only 0x17, while the ussd flag adds a
    // longer run whose codes depend on applicationMode and the SMS keys.
    QTest::newRow("no flags") << false << false << QVariantMap{{"applicationMode", 5}} << "15";
    QTest::newRow("cvaws only") << false << true << QVariantMap{{"applicationMode", 5}} << "15 17";
    QTest::newRow("cloud mode, no SMS control or report")
        << true << false << QVariantMap{{"applicationMode", 5}, {"keepAliveInterval", 60}}
        << "15 28 1d 18 19 17 1a 1c";
    // In USSD mode 0x16 appears where cloud mode sends 0x28, and SMS control and report add 0x20
    // twice, 0x1e once and 0x1f six times.
    QTest::newRow("USSD mode, control and report by SMS")
        << true << false
        << QVariantMap{{"applicationMode", 1}, {"ussdPrefix", "*100#"}, {"ControlledBySMS", 1}, {"reportBySMS", 1}}
        << "15 16 1d 20 20 18 19 17 1a 1c 1e 1f 1f 1f 1f 1f 1f";
}

void tst_RequestApplication::writeSequence()
{
    QFETCH(bool, ussd);
    QFETCH(bool, cvaws);
    QFETCH(QVariantMap, map);
    QFETCH(QString, codes);
    wvpThread *w = fixture->worker();
    fixture->run([&] {
        w->supportUssd = ussd;
        w->supportCvaws = cvaws;
    });
    // A refused report number does not stop the write.
    device->setSetStatus(0x1f, 1);
    // The reply is just "waiting 0" with no error entry, although every 0x1f SET answered status
    // 1.
    QCOMPARE(request(ACCESS_WRITE_APPLICATION, map), QStringList{"waiting 0"});
    QCOMPARE(setCodes(), codes);
}

void tst_RequestApplication::certificatePieces_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("pieceSizes");
    // Pieces hold at most 128 bytes: 300 = 128 + 128 + 44. A 256-byte file gives no empty third
    // piece, and an empty file sends no SET at all.
    QTest::newRow("300 bytes") << 300 << QList<int>{128, 128, 44};
    QTest::newRow("256 bytes") << 256 << QList<int>{128, 128};
    QTest::newRow("100 bytes") << 100 << QList<int>{100};
    QTest::newRow("empty") << 0 << QList<int>();
}

void tst_RequestApplication::certificatePieces()
{
    QFETCH(int, size);
    QFETCH(QList<int>, pieceSizes);
    QByteArray bytes;
    // The byte values follow i*37+11 truncated to char, so a piece that is shifted or out of order
    // fails the reassembly compare.
    for (int i = 0; i < size; ++i)
        bytes.append(char(i * 37 + 11));
    const QString path = writeFile("ca.pem", bytes);
    // cliKeyFilePath names no file, yet the reply has no error, so only the file of the requested
    // fileType is opened.
    QCOMPARE(request(ACCESS_CERTIFICATE, {{"fileType", "CA"}, {"caFilePath", path}, {"cliKeyFilePath", "/nonexistent"}}),
             (QStringList{"waiting 1", "waiting 0"}));
    const QList<QByteArray> sets = device->setPayloads();
    QCOMPARE(sets.size(), pieceSizes.size());
    QByteArray reassembled;
    for (int i = 0; i < sets.size(); ++i) {
        // Each piece is 0x25, then its zero-based index, then the data.
        QCOMPARE(uint8_t(sets.at(i).at(0)), uint8_t(0x25));
        QCOMPARE(int(uint8_t(sets.at(i).at(1))), i);
        QCOMPARE(sets.at(i).size() - 2, pieceSizes.at(i));
        reassembled += sets.at(i).mid(2);
    }
    QCOMPARE(reassembled, bytes);
}

void tst_RequestApplication::certificateDelete()
{
    QCOMPARE(request(ACCESS_CERTIFICATE, {{"fileType", "Client Key"}, {"delete", true}, {"cliKeyFilePath", "/nonexistent"}}),
             (QStringList{"waiting 1", "waiting 0"}));
    // A delete opens no file and sends one 0x27 SET with index 0 and 128 zero bytes.
    QCOMPARE(device->setPayloads(), QList<QByteArray>{QByteArray::fromHex("2700") + QByteArray(128, '\0')});
}

void tst_RequestApplication::certificateRefused()
{
    device->setSetStatus(0x26, 1);
    const QString path = writeFile("client.pem", QByteArray(300, 'c'));
    // The error entry, code 12 with the type name and "Update", comes between the two waiting
    // entries.
    QCOMPARE(request(ACCESS_CERTIFICATE, {{"fileType", "Client Certificate"}, {"cliCerFilePath", path}}),
             (QStringList{"waiting 1", "error -1 12 Client Certificate Update", "waiting 0"}));
    // The first refused piece stops the rest.
    QCOMPARE(device->setPayloads().size(), 1);
}

void tst_RequestApplication::certificateFileErrors_data()
{
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    // Every row expects the same "File Open" error named after fileType and no SET. The rows are a
    // missing file, 32 KiB of data, a path over 511 bytes, a directory, and an unknown fileType
    // even with a readable file.
    QTest::newRow("missing file") << "CA" << "missing.pem" << "error -1 12 CA File Open";
    QTest::newRow("32 KiB") << "CA" << "big" << "error -1 12 CA File Open";
    QTest::newRow("path over 511 bytes") << "CA" << "long" << "error -1 12 CA File Open";
    QTest::newRow("directory") << "CA" << "dir" << "error -1 12 CA File Open";
    QTest::newRow("unknown kind") << "Other" << "ok" << "error -1 12 Other File Open";
}

void tst_RequestApplication::certificateFileErrors()
{
    QFETCH(QString, fileType);
    QFETCH(QString, path);
    QFETCH(QString, error);
    QString file = files.filePath(path);
    if (path == "big")
        file = writeFile("big.pem", QByteArray(32768, 'b'));
    else if (path == "ok")
        file = writeFile("ok.pem", QByteArray(10, 'o'));
    else if (path == "dir")
        file = files.path();
    else if (path == "long")
        // Cut to 511 bytes, this path would still name an existing file: it must not be opened.
        file = writeFile("long.pem", "x") + QString(600, '/');
    // No "waiting 0" follows the error, unlike a successful upload.
    QCOMPARE(request(ACCESS_CERTIFICATE, {{"fileType", fileType}, {"caFilePath", file}}),
             (QStringList{"waiting 1", error}));
    QCOMPARE(device->setPayloads().size(), 0);
}

QTEST_GUILESS_MAIN(tst_RequestApplication)
#include "tst_request_application.moc"
