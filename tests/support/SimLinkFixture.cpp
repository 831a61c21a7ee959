#include "SimLinkFixture.h"

#include "SerialInfo.h"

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
    link->setDryRun(true);
    link->setFrameRecording(true);
    const int result = call(*link);
    link->setDryRun(false);
    const QString frames = link->takeRecordedFrames();
    if (result != expectedResult)
        return QString("result %1").arg(result);
    return frames;
}
