/*
 * Opens a qwvp link on the given port and shortens its waits only if the port opened.
 */
#include "ShortWaitLink.h"

#include "SerialInfo.h"
#include "qwvp.h"

bool openLinkWithShortWaits(qwvp &link, const QString &portPath)
{
    SerialInfo info;
    info.portName = portPath;
    if (!link.initSerialPort(info))
        return false;
    link.readTimeout = 300;
    link.setAnswerGraceMs(200);
    return true;
}
