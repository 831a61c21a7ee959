#include <QSerialPort>
#include <QtTest>

#include "SimLinkFixture.h"

// Faults of the serial image data transfer: a chunk that never left the PC must end the
// transfer, or the device receives an image with a hole in it and the call reports success.
class tst_ImageTransferFaults : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unsentChunkEndsTransfer_data();
    void unsentChunkEndsTransfer();
};

namespace {

QByteArray payloadOf(const QString &hexFrame)
{
    return QByteArray::fromHex(hexFrame.toLatin1()).mid(4).chopped(1);
}

} // namespace

void tst_ImageTransferFaults::init()
{
    QVERIFY(openSimLink());
    // Data chunks are never answered.
    device->setHandler([](uint8_t type, const QByteArray &) -> std::optional<QByteArray> {
        if (type == 0x03)
            return QByteArray();
        return std::nullopt;
    });
    link->setImageChunkPauseMs(0);
}

void tst_ImageTransferFaults::cleanup()
{
    closeSimLink();
}

void tst_ImageTransferFaults::unsentChunkEndsTransfer_data()
{
    // The port is lost while chunk n (from 1) is written and is back for the next one.
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("lostAt");
    QTest::newRow("second of three 128-byte chunks") << 3 << 2;
    QTest::newRow("first chunk") << 2 << 1;
    QTest::newRow("last chunk") << 4 << 4;
}

void tst_ImageTransferFaults::unsentChunkEndsTransfer()
{
    QFETCH(int, chunks);
    QFETCH(int, lostAt);
    // An empty product name gives 128-byte chunks.
    QByteArray image(chunks * 128, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 13 + 1);

    // With auto-reopen off the link's own close and reopen act.
    link->setAutoReopen(false);
    if (lostAt == 1)
        link->auto_close_serialport();
    connect(link.data(), &qwvp::getImageSize, this, [&](uint32_t sent) {
        const int chunk = int(sent / 128);
        if (chunk == lostAt - 1)
            link->auto_close_serialport();
        else if (chunk == lostAt)
            link->auto_reopen_serialport();
    });

    const int result =
        link->wvp_send_upgrade_image(reinterpret_cast<const uint8_t *>(image.constData()), uint32_t(image.size()));
    QVERIFY2(result != 0, "a chunk that was not written is reported as sent");

    auto received = [this] {
        QByteArray data;
        for (const QString &f : device->frames()) {
            if (f.mid(2, 2) == QLatin1String("03"))
                data += payloadOf(f);
        }
        return data.toHex();
    };
    // What the device got is the image's start, without a gap: nothing after the lost chunk.
    // The device thread may still be taking in the last chunks written.
    const QByteArray expected = image.left((lostAt - 1) * 128).toHex();
    QTRY_COMPARE_WITH_TIMEOUT(received(), expected, 5000);
    QVERIFY(!device->waitForFrames(device->frameCount() + 1, 300));
    QCOMPARE(received(), expected);
}

QTEST_GUILESS_MAIN(tst_ImageTransferFaults)
#include "tst_image_transfer_faults.moc"
