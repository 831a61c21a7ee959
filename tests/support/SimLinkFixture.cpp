/*
 * Sets up a qwvp link on a fresh simulated device in a temporary directory, and provides dry-run
 * and oversized-answer checks on that link.
 */
#include "SimLinkFixture.h"

#include "GuardedBuffer.h"
#include "SerialInfo.h"

#include <QtTest>

bool SimLinkFixture::openSimLink()
{
    createLink();
    return openOnDevice();
}

void SimLinkFixture::createLink()
{
    appDir.reset(new TempAppDir);
    link.reset(new qwvp);
}

bool SimLinkFixture::openOnDevice()
{
    // Resetting destroys any earlier device, closing its master side before the new pty is used.
    device.reset(new SimDevice);
    SerialInfo info;
    info.portName = device->portPath();
    if (!link->initSerialPort(info))
        return false;
    link->readTimeout = 300;
    link->setAnswerGraceMs(200);
    return true;
}

void SimLinkFixture::closeSimLink()
{
    link.reset();
    device.reset();
    appDir.reset();
}

QString SimLinkFixture::dryRun(const LinkCall &call, int expectedResult)
{
    // Dry run is switched off again after the call, but frame recording stays on.
    link->setDryRun(true);
    link->setFrameRecording(true);
    const int result = call(*link);
    link->setDryRun(false);
    const QString frames = link->takeRecordedFrames();
    // A wrong result comes back as "result N", so a comparison of frames fails and shows it.
    if (result != expectedResult)
        return QString("result %1").arg(result);
    return frames;
}

void SimLinkFixture::checkOversizedAnswer(int code, int width, const BufferCall &call)
{
    // A one-byte key matches every GET whose payload starts with code.
    device->setGetAnswer(QByteArray(1, char(code)), QByteArray(WVP_PAYLOAD_MAX, 'Z'));
    GuardedBuffer out(width);
    QCOMPARE(call(*link, out.data()), 0);
    QVERIFY(out.intact());
    // Width 0 means the read has no field, so only the guard bytes are checked.
    QVERIFY(width == 0 || out.field().contains('Z'));
}
