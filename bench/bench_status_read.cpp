// The full status read of a KQ2381 against the simulated device over a pty: wall time of
// one read and the frames it sends, over a number of reads.
#include "SerialPortLister.h"
#include "SimDevice.h"
#include "StatusProfile.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "wvpThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

// Every log message is dropped, so the timed reads print nothing but the summary lines.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TempAppDir appDir;
    SimDevice device;
    StatusProfile model(QStringLiteral("KQ2381"));
    // A profile that did not load ends the run with code 1 before the device or worker is used.
    if (!model.isValid()) {
        std::fprintf(stderr, "no profile at %s\n", qPrintable(StatusProfile::dataPath("KQ2381")));
        return 1;
    }
    model.install(device);
    WorkerFixture fixture;
    if (fixture.connectSerial(device.portPath()) != 0) {
        std::fprintf(stderr, "login failed on %s\n", qPrintable(device.portPath()));
        return 1;
    }
    wvpThread *w = fixture.worker();
    int records = 0, errors = 0;
    // Direct connections run these counters in whichever thread emits, with no event loop needed
    // to deliver them.
    QObject::connect(w, &wvpThread::getDevStatus, w, [&records] { ++records; }, Qt::DirectConnection);
    QObject::connect(w, &wvpThread::commandError, w, [&errors] { ++errors; }, Qt::DirectConnection);

    const int reads = 50;
    std::vector<double> wall;
    std::vector<int> frames;
    for (int i = 0; i < reads; ++i) {
        // Each read starts from a rewound profile and an empty frame log, so frameCount counts
        // only the frames of this read.
        model.rewind();
        device.clearLog();
        QElapsedTimer clock;
        clock.start();
        fixture.run([w] {
            GET_DEVICE_INFO gdi;
            gdi.linkFlag = true;
            w->getStatusPageData(gdi);
        });
        wall.push_back(clock.nsecsElapsed() / 1e6);
        frames.push_back(device.frameCount());
    }
    // Only the wall times are sorted: with 50 reads the median printed is wall[25], while
    // frames.front() is the first read's count, shown beside min and max.
    std::sort(wall.begin(), wall.end());
    std::printf("KQ2381 status reads: %d, records: %d, errors: %d\n", reads, records, errors);
    std::printf("frames sent per read: %d (min %d, max %d)\n", frames.front(),
                *std::min_element(frames.begin(), frames.end()), *std::max_element(frames.begin(), frames.end()));
    std::printf("wall per read median: %.2f ms, min %.2f ms, max %.2f ms\n", wall[reads / 2], wall.front(),
                wall.back());
    // Exit code 0 only when the records counted equal the reads and no command error was reported.
    return (records == reads && errors == 0) ? 0 : 1;
}
