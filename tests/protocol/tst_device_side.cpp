/*
 * Tests the link's device-side request handlers through SimLinkFixture, in two ways. In loopback,
 * exchange passes one built frame to wvp_send_pkt and reads back the answer fields the link sets.
 * On the simulated line, fromLine writes frames as the device, and device->frames() lists what the
 * link wrote back, as hex. init builds a fresh link and zeroes deviceImage before each test, and
 * cleanup closes the link, so no image or login carries over. Answers depend on three things:
 * whether an image is attached, whether a login succeeded, and, for type 0x03, where the image
 * receiver stands between header, data and end text.
 */
#include <QtTest>

#include "NfcImageFixture.h"
#include "SerialInfo.h"
#include "SimLinkFixture.h"

#include <cstring>

// The device-side request handlers: when they answer, in loopback mode and on the line,
// the firmware image receiver, and requests that come before any image.
class tst_DeviceSide : public QObject, private SimLinkFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loopbackAnswers_data();
    void loopbackAnswers();
    void imageReceiverRefusesThenEndsWithCrcFailure();
    void imageReceiverEndsWithVersion();
    void lineRequestsBeforeAnyImage();
    void lineLoginServesTheImage();
    void lineLoginForgottenWhenLinkCloses();

private:
    // One frame into the link; the answer slot tells what came back.
    QByteArray exchange(uint8_t type, const QByteArray &payload);
    void attachFixture();
    void openLine();
    // Feeds the frames to the link from the line; a closing 0x86 ends the link's wait.
    void fromLine(const QByteArray &frames);
    QByteArray imageBytes(int at, int count) const;

    // The buffer attachFixture hands to the link. Tests read it back to see what requests wrote
    // into the image.
    NFC_DEVICE_IMAGE deviceImage;
};

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray upgradeHeader(uint32_t crc, const QByteArray &product, const QByteArray &hardware, const QByteArray &version)
{
    // Four-byte CRC first, then product and hardware as given, then the version padded to four
    // bytes.
    return NfcImageFixture::u32(crc) + product + hardware + NfcImageFixture::padded(version, 4);
}

// Filled by captureLog only while it is installed as the Qt message handler. The test clears it
// before installing.
QStringList capturedLog;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

} // namespace

void tst_DeviceSide::init()
{
    createLink();
    std::memset(deviceImage.bytes, 0, sizeof deviceImage.bytes);
}

void tst_DeviceSide::cleanup()
{
    closeSimLink();
}

QByteArray tst_DeviceSide::exchange(uint8_t type, const QByteArray &payload)
{
    uint8_t frame[WVP_REQUEST_BUFFER] = {};
    const uint16_t length = wvpBuildFrame(reinterpret_cast<const uint8_t *>(payload.constData()),
                                          uint16_t(payload.size()), frame, type);
    // Resetting the answer fields first keeps values from an earlier exchange from reading as an
    // answer to this frame.
    link->answerReady = false;
    link->answerType = 0;
    link->answerStatus = 0;
    link->wvp_send_pkt(frame, length);
    if (!link->answerReady)
        return "none";
    QByteArray answer(1, char(link->answerType));
    // Only the 0x81, 0x83 and 0x85 answers carry a status byte, 0 for accepted and 1 for refused
    // in these tests. Other answers are compared by type alone.
    if (link->answerType == 0x81 || link->answerType == 0x83 || link->answerType == 0x85)
        answer.append(char(link->answerStatus));
    return answer;
}

void tst_DeviceSide::attachFixture()
{
    const NfcImageFixture fixture;
    // The link works on this test's own copy of the fixture, so writes can be read back through
    // imageBytes.
    std::memcpy(deviceImage.bytes, fixture.bytes.constData(), sizeof deviceImage.bytes);
    link->nfcAttachImageBuffer(&deviceImage);
}

QByteArray tst_DeviceSide::imageBytes(int at, int count) const
{
    // Offsets are into image(), not bytes. In these tests offset 32 holds the version, and offset
    // 448 holds the value a SET of 0x29 writes.
    return QByteArray(reinterpret_cast<const char *>(deviceImage.image() + at), count);
}

void tst_DeviceSide::openLine()
{
    QVERIFY(openOnDevice());
}

void tst_DeviceSide::fromLine(const QByteArray &frames)
{
    link->answerReady = false;
    device->sendRaw(frames + SimDevice::frame(0x86, QByteArray()));
    QCOMPARE(link->wvpWaitAnswer(), 0);
    QCOMPARE(link->answerType, 0x86);
}

void tst_DeviceSide::loopbackAnswers_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("ping, no image") << false << 0x06 << QByteArray() << hex("86");
    QTest::newRow("reboot, no image") << false << 0x02 << QByteArray() << hex("82");
    QTest::newRow("factory reset, no image") << false << 0x07 << QByteArray() << hex("87");
    QTest::newRow("login, no image: refused") << false << 0x01 << QByteArray("123456") << hex("8101");
    QTest::newRow("SET, no image: refused") << false << 0x05 << hex("293c00") << hex("8501");
    QTest::newRow("image header, no image: refused") << false << 0x03 << upgradeHeader(0, "ZV61", "H1.0", "V2")
                                                     << hex("8301");
    QTest::newRow("factory reset") << true << 0x07 << QByteArray() << hex("87");
    QTest::newRow("ping") << true << 0x06 << QByteArray() << hex("86");
    QTest::newRow("login, image password") << true << 0x01 << QByteArray("123456") << hex("8100");
    QTest::newRow("login, short password") << true << 0x01 << QByteArray("12345") << hex("8101");
    QTest::newRow("SET output state: never answered") << true << 0x05 << hex("1001") << QByteArray("none");
    QTest::newRow("SET unserved") << true << 0x05 << hex("9901") << hex("8501");
}

void tst_DeviceSide::loopbackAnswers()
{
    QFETCH(bool, withImage);
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    link->setMode(WVP_MODE_LOOPBACK);
    if (withImage)
        attachFixture();
    // Snapshotting the whole buffer shows that no loopback request in the table writes to the
    // image, factory reset included.
    const QByteArray before(reinterpret_cast<const char *>(deviceImage.bytes), sizeof deviceImage.bytes);
    QTEST(exchange(uint8_t(type), payload), "answer");
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(deviceImage.bytes), sizeof deviceImage.bytes), before);
}

void tst_DeviceSide::imageReceiverRefusesThenEndsWithCrcFailure()
{
    link->setMode(WVP_MODE_LOOPBACK);
    attachFixture();
    QCOMPARE(exchange(0x03, upgradeHeader(0, "ZV61", "H2.0", "V2.0")), hex("8301")); // other hardware
    QCOMPARE(exchange(0x03, upgradeHeader(0, "ZV6", "H1.0", "V2.0").left(10)), hex("8301")); // short
    // Text sent before any header has been accepted gets no answer at all.
    QCOMPARE(exchange(0x03, QByteArray("corvanet image begin@")), QByteArray("none"));
    // Matching product and hardware: accepted whatever the CRC.
    QCOMPARE(exchange(0x03, upgradeHeader(0x12345678, "ZV61", "H1.0", "V2.0")), hex("8300"));
    // Once a header is accepted, further 0x03 frames get no answer, even one shaped like a header
    // or an end text with an extra byte. Only the exact end text closes the transfer.
    QCOMPARE(exchange(0x03, QByteArray(200, 'd')), QByteArray("none"));
    QCOMPARE(exchange(0x03, upgradeHeader(0, "ZV61", "H1.0", "V2.0")), QByteArray("none"));
    QCOMPARE(exchange(0x03, QByteArray("corvanet image end@!")), QByteArray("none"));
    QCOMPARE(exchange(0x03, QByteArray("corvanet image end@")), hex("8301"));
    // The transfer closes refused, and offset 32 still holds the fixture's version, so the refused
    // image did not overwrite it.
    QCOMPARE(imageBytes(32, 4), QByteArray("V1.2"));
}

void tst_DeviceSide::imageReceiverEndsWithVersion()
{
    link->setMode(WVP_MODE_LOOPBACK);
    attachFixture();
    QCOMPARE(exchange(0x03, upgradeHeader(0, "ZV61", "H1.0", "V3")), hex("8300"));
    QCOMPARE(exchange(0x03, QByteArray(100, 'd')), QByteArray("none"));
    QCOMPARE(exchange(0x03, QByteArray("corvanet image end@")), hex("8300"));
    // An accepted end writes the header's version at offset 32, zero-padded to four bytes.
    QCOMPARE(imageBytes(32, 4), QByteArray("V3\0\0", 4));
}

void tst_DeviceSide::lineRequestsBeforeAnyImage()
{
    openLine();
    // Messages logged while the batch is handled are captured, so the loop at the end can search
    // them.
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    // Every request type, broken frames among them, before any image was read.
    QByteArray frames;
    frames += SimDevice::frame(0x01, "123456");
    frames += SimDevice::frame(0x01, QByteArray());
    frames += SimDevice::frame(0x04, hex("71"));
    frames += SimDevice::frame(0x04, hex("500010"));
    frames += SimDevice::frame(0x04, QByteArray());
    frames += SimDevice::frame(0x05, hex("501004a1b2c3d4"));
    frames += SimDevice::frame(0x05, QByteArray());
    frames += SimDevice::frame(0x03, upgradeHeader(0, "ZV61", "H1.0", "V2"));
    frames += SimDevice::frame(0x02, QByteArray());
    frames += SimDevice::frame(0x07, QByteArray());
    frames += hex("7e0405");                       // cut short
    frames += SimDevice::frame(0x06, QByteArray());
    fromLine(frames);
    qInstallMessageHandler(previous);
    // Only the logins (refused: no password to compare with) and the ping are answered.
    QVERIFY(device->waitForFrames(3, 2000));
    // Pinging after the wait appends the link's own 0x06 request as the fourth frame. The exact
    // list therefore also proves nothing else was written before it.
    QCOMPARE(link->wvpPing(), 0);
    QCOMPARE(device->frames(), QStringList({"7e810600017e", "7e810600017e", "7e8605007e", "7e0605007e"}));
    QVERIFY(!link->deviceLoggedIn);
    // The search string is the login payload written as hex, and no captured message may contain
    // it.
    for (const QString &line : capturedLog)
        QVERIFY2(!line.contains("313233343536"), qPrintable(line));
}

void tst_DeviceSide::lineLoginServesTheImage()
{
    openLine();
    attachFixture();
    // A wrong password: nothing but the login is answered.
    fromLine(SimDevice::frame(0x01, "000000") + SimDevice::frame(0x04, hex("71")));
    // The 0x71 read sent after the wrong password gets no answer. Only the refused login does.
    QVERIFY(device->waitForFrames(1, 2000));
    QVERIFY(!link->deviceLoggedIn);
    fromLine(SimDevice::frame(0x01, "123456") + SimDevice::frame(0x04, hex("71")) + SimDevice::frame(0x05, hex("293c00"))
             + SimDevice::frame(0x04, hex("29")) + SimDevice::frame(0x05, hex("1001"))
             + SimDevice::frame(0x07, QByteArray()));
    // Six frames: the earlier refusal, then the accepted login, the 0x71 read, the SET of 0x29,
    // the read back of 0x29 and the factory reset. The SET of 0x10 stays unanswered.
    QVERIFY(device->waitForFrames(6, 2000));
    QVERIFY(link->deviceLoggedIn);
    QCOMPARE(device->frames(), QStringList({"7e810600017e", "7e810600007e", "7ee993af2c306bb830", "7e850600007e",
                                            "7e8407003c007e", "7e8705007e"}));
    QCOMPARE(imageBytes(448, 2), hex("3c00"));
}

void tst_DeviceSide::lineLoginForgottenWhenLinkCloses()
{
    openLine();
    attachFixture();
    fromLine(SimDevice::frame(0x01, "123456"));
    QVERIFY(link->deviceLoggedIn);
    link->close_serialport();
    QVERIFY(!link->deviceLoggedIn);

    SerialInfo info;
    info.portName = device->portPath();
    QVERIFY(link->initSerialPort(info));
    device->clearLog();
    // After reopening on the same device path, the read and SET that need a login are dropped.
    // Only the link's ping frame is logged.
    fromLine(SimDevice::frame(0x04, hex("71")) + SimDevice::frame(0x05, hex("293c00")));
    QCOMPARE(link->wvpPing(), 0);
    QCOMPARE(device->frames(), QStringList({"7e0605007e"}));

    // A new image read forgets a login as well.
    fromLine(SimDevice::frame(0x01, "123456"));
    QVERIFY(link->deviceLoggedIn);
    // Attaching the same buffer again also clears the login.
    link->nfcAttachImageBuffer(&deviceImage);
    QVERIFY(!link->deviceLoggedIn);
}

QTEST_GUILESS_MAIN(tst_DeviceSide)
#include "tst_device_side.moc"
