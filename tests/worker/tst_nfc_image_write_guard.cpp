#include <QtTest>

#include "AccessType.h"
#include "NfcImageFixture.h"
#include "SimNfcReader.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "wvpThread.h"

// The image write back to the tag (request 31) against the simulated reader and sensor: the
// worker's image may only go to a tag it was read from, checked, in this connection. After a
// refused read, a read that failed its CRC or no read at all, the sensor keeps its own image.
class tst_NfcImageWriteGuard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writeFollowsRead_data();
    void writeFollowsRead();

private:
    QScopedPointer<TempAppDir> appDir;
    QScopedPointer<WorkerFixture> fixture;
};

namespace {

bool hasWrite(const SimNfcReader &reader)
{
    for (const QString &e : reader.events())
        if (e.startsWith(QLatin1String("request w1")))
            return true;
    return false;
}

} // namespace

void tst_NfcImageWriteGuard::init()
{
    appDir.reset(new TempAppDir);
    fixture.reset(new WorkerFixture);
}

void tst_NfcImageWriteGuard::cleanup()
{
    fixture.reset();
    appDir.reset();
}

void tst_NfcImageWriteGuard::writeFollowsRead_data()
{
    QTest::addColumn<bool>("firstTagRead");  // a good read of another tag came first
    QTest::addColumn<QString>("lastRead");   // the read of the tag that is written: none, refused, crc, good
    QTest::addColumn<bool>("written");
    QTest::newRow("no read in this connection") << false << "none" << false;
    QTest::newRow("read refused") << false << "refused" << false;
    QTest::newRow("read with a CRC mismatch") << false << "crc" << false;
    QTest::newRow("second tag refused after a good read") << true << "refused" << false;
    QTest::newRow("second tag with a CRC mismatch after a good read") << true << "crc" << false;
    QTest::newRow("good read") << false << "good" << true;
    QTest::newRow("second tag read well") << true << "good" << true;
}

void tst_NfcImageWriteGuard::writeFollowsRead()
{
    QFETCH(bool, firstTagRead);
    QFETCH(QString, lastRead);
    QFETCH(bool, written);
    SimNfcReader reader;
    NfcImageFixture first;
    NfcImageFixture second;
    second.putImage(24, QByteArray("SECOND-TAG-SERIAL"));
    reader.setDeviceImage(first.bytes.left(128), first.bytes.mid(128, 1024));
    fixture->connectNfc(reader.portPath());
    if (firstTagRead)
        QVERIFY(fixture->request(ACCESS_READ_STATUS, {QVariantMap()}).contains("stage 4 0"));

    if (lastRead != QLatin1String("none")) {
        reader.setDeviceImage(second.bytes.left(128), second.bytes.mid(128, 1024), lastRead == QLatin1String("crc"));
        if (lastRead == QLatin1String("refused"))
            reader.setHeaderStatus(5, 3);
        const QString stage = QStringLiteral("stage 4 %1").arg(lastRead == QLatin1String("good") ? 0 : 1);
        QVERIFY(fixture->request(ACCESS_READ_STATUS, {QVariantMap()}).contains(stage));
    }
    const QByteArray before = reader.deviceImageBytes();
    reader.clearLog();

    const QStringList events = fixture->request(ACCESS_NFC_WRITE_IMAGE, {QVariantMap{{"password", "123456"}}});
    if (!written) {
        QCOMPARE(events, (QStringList{"stage 2 0", "stage 3 0", "error 1 14 "}));
        QVERIFY(!hasWrite(reader));
        QCOMPARE(reader.deviceImageBytes().toHex(), before.toHex());
        return;
    }
    QCOMPARE(events, (QStringList{"stage 2 0", "stage 3 0", "waiting 0"}));
    QVERIFY(hasWrite(reader));
    // The tag now holds the image it gave, with a fresh CRC and the command byte 0.
    const QByteArray body = second.bytes.mid(128, 1024);
    const QByteArray after = reader.deviceImageBytes();
    QCOMPARE(after.mid(128, 1024).toHex(), body.toHex());
    QCOMPARE(after.mid(128 + 1024, 4).toHex(), before.mid(128 + 1024, 4).toHex());
    QCOMPARE(uint8_t(after.at(128 + 1029)), uint8_t(0));
}

QTEST_GUILESS_MAIN(tst_NfcImageWriteGuard)
#include "tst_nfc_image_write_guard.moc"
