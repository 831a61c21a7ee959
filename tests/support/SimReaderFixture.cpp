/*
 * Builds and tears down a temporary application directory, a simulated reader and a link opened on
 * its pty; teardown runs in reverse order.
 */
#include "SimReaderFixture.h"

#include "SerialInfo.h"

bool SimReaderFixture::openReaderLink()
{
    appDir.reset(new TempAppDir);
    reader.reset(new SimNfcReader);
    link.reset(new qwvp);
    SerialInfo info;
    info.portName = reader->portPath();
    if (!link->initSerialPort(info))
        return false;
    link->setPn532WaitMs(150);
    link->setNfcPausePercent(0);
    return true;
}

void SimReaderFixture::closeReaderLink()
{
    link.reset();
    reader.reset();
    appDir.reset();
}
