#ifndef SIMLINKFIXTURE_H
#define SIMLINKFIXTURE_H

#include <QMetaType>
#include <QScopedPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include "SimDevice.h"
#include "TempAppDir.h"
#include "qwvp.h"

// One call on the link, as data tables and dry runs take it; returns the call's result.
using LinkCall = std::function<int(qwvp &)>;
// One read on the link into a caller's buffer; returns the read's result.
using BufferCall = std::function<int(qwvp &, uint8_t *)>;
Q_DECLARE_METATYPE(LinkCall)
Q_DECLARE_METATYPE(BufferCall)

// A link on a simulated device's pty in a temporary application directory, with short
// waits: a silent device is given up after 300 + 200 ms instead of about 24 s. A test class
// derives from it and calls openSimLink() from init() and closeSimLink() from cleanup().
class SimLinkFixture
{
protected:
    // A fresh application directory, device and link, the link opened on the device's
    // pty; returns whether the port opened.
    bool openSimLink();
    // The application directory and a link that is not opened yet, for tests that start
    // in loopback mode; openOnDevice() puts them on the line later.
    void createLink();
    // A fresh device, and the link opened on its pty; returns whether the port opened.
    bool openOnDevice();
    void closeSimLink();

    // Runs the call as a dry run with frame recording; returns the frames it recorded, or
    // "result N" when it did not return expectedResult.
    QString dryRun(const LinkCall &call, int expectedResult = 0);
    // Answers the sub-command's GET with the longest payload a frame carries, no NUL in it,
    // and checks that the read into width bytes succeeds, writes nothing past them and, when
    // it has a field, fills it.
    void checkOversizedAnswer(int code, int width, const BufferCall &call);

    QScopedPointer<TempAppDir> appDir;
    QScopedPointer<SimDevice> device;
    QScopedPointer<qwvp> link;
};

#endif // SIMLINKFIXTURE_H
