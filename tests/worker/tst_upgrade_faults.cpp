#include <QtTest>

#include "FileCipher.h"
#include "SimDevice.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <zlib.h>

// Faults of the serial firmware upgrade that a field engineer would not see: an image that
// left the PC with a chunk missing must not end in "accepted".
class tst_UpgradeFaults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lostChunkIsNoSuccess();

private:
    QScopedPointer<TempAppDir> appDir;
};

namespace {

const char TEST_KEY[] = "RendivoTestKey16";
const QByteArray BEGIN("corvanet image begin@");
const QByteArray END("corvanet image end@");

QByteArray le32(uint32_t v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(uint8_t(v >> (8 * i)));
    return out;
}

QByteArray payloadOf(const QString &hexFrame)
{
    return QByteArray::fromHex(hexFrame.toLatin1()).mid(4).chopped(1);
}

} // namespace

void tst_UpgradeFaults::init()
{
    appDir.reset(new TempAppDir);
    QSettings(appDir->configFile(), QSettings::IniFormat)
        .setValue(QStringLiteral("Upgrade/cipherKey"), QString::fromLatin1(TEST_KEY));
}

void tst_UpgradeFaults::cleanup()
{
    appDir.reset();
}

void tst_UpgradeFaults::lostChunkIsNoSuccess()
{
    // A lenient device: it answers begin, header and end marker with 0 whatever came between.
    SimDevice device;
    device.setHandler([](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type != 0x03)
            return std::nullopt;
        if (payload.size() == 128)
            return QByteArray(); // chunks are not answered
        return SimDevice::frame(0x83, QByteArray(1, '\0'));
    });
    WorkerFixture fixture;
    QCOMPARE(fixture.connectSerial(device.portPath()), 0);
    fixture.shortenWaits();
    wvpThread *w = fixture.worker();
    fixture.run([&] {
        w->productName = QStringLiteral("KQ7301");
        w->hwVersionText = QStringLiteral("3.0");
        w->session->productNameRaw = QStringLiteral("KQ7301");
        w->session->softwareVersion = QStringLiteral("01.02");
        w->session->setImageChunkPauseMs(0);
    });

    // 16-byte header (crc32, product id, hwver, swver), then three 128-byte chunks.
    QByteArray data(3 * 128, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + 3);
    const QByteArray plain =
        le32(uint32_t(crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))))
        + QByteArray("KQ73") + QByteArray("0300") + QByteArray("0102") + data;
    const QString plainPath = appDir->path() + QStringLiteral("/plain.bin");
    const QString path = appDir->path() + QStringLiteral("/fw.bin");
    {
        QFile file(plainPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(plain), qint64(plain.size()));
    }
    FileCipher cipher;
    QCOMPARE(cipher.cryptFile(1, plainPath, path), int(FileCipher::Ok));

    // The line drops while the second chunk is written and is back for the third.
    QObject context;
    connect(w->session, &qwvp::getImageSize, &context, [w](uint32_t sent) {
        if (sent == 128)
            w->session->port()->close();
        else if (sent == 256)
            w->session->port()->open(QIODevice::ReadWrite);
    }, Qt::DirectConnection);
    device.clearLog();

    QSignalSpy progress(w, &wvpThread::upgradeProgress);
    fixture.run([&] { w->upgradeDevice(QVariantList{QVariantMap{{QStringLiteral("imageName"), path}}}); });

    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), int(UPGRADE_RESULT_IMAGE_UNAVAILABLE));
    for (const QList<QVariant> &args : progress)
        QVERIFY(args.at(0).toInt() != UPGRADE_RESULT_ACCEPTED);
    // Neither the chunk after the hole nor the end marker went out. The device thread may
    // still be taking in the first chunk when the upgrade returns.
    bool endSent = false;
    auto sentChunks = [&] {
        QByteArray chunks;
        endSent = false;
        for (const QString &f : device.frames()) {
            const QByteArray payload = payloadOf(f);
            if (payload.size() == 128)
                chunks += payload;
            endSent = endSent || payload == END;
        }
        return chunks.toHex();
    };
    QTRY_COMPARE_WITH_TIMEOUT(sentChunks(), data.left(128).toHex(), 5000);
    QVERIFY(!device.waitForFrames(device.frameCount() + 1, 300));
    QCOMPARE(sentChunks(), data.left(128).toHex());
    QVERIFY(!endSent);
}

QTEST_GUILESS_MAIN(tst_UpgradeFaults)
#include "tst_upgrade_faults.moc"
