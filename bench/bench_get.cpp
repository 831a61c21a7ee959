// 1000 GET transactions against the simulated device over a pty: round-trip median and
// 99th percentile, and the host thread's own CPU time per transaction.
#include "SerialInfo.h"
#include "SimDevice.h"
#include "TempAppDir.h"
#include "qwvp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

// Adds user and system time of the calling thread only, in ms: seconds times 1e3 plus microseconds
// over 1e3, so 1 s and 250000 µs give 1250 ms.
static double threadCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Drops all Qt log messages so that logging is not part of the measured time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TempAppDir appDir;
    SimDevice device;
    device.setGetAnswer(QByteArray::fromHex("01"), QByteArray("KQ2381-EU-0001-V38VH"));
    qwvp link;
    SerialInfo info;
    info.portName = device.portPath();
    if (!link.initSerialPort(info)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(info.portName));
        return 1;
    }
    const int count = 1000;
    std::vector<double> roundTrips;
    roundTrips.reserve(count);
    uint8_t dest[WVP_PAYLOAD_MAX];
    const uint8_t request[] = {0x01};
    int failures = 0;
    // Thread CPU leaves out the simulated device's own thread, so the figure is the host side
    // alone.
    const double cpuBefore = threadCpuMs();
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        // The comparison yields 0 or 1, so any nonzero return from wvpGet counts once as a
        // failure.
        failures += link.wvpGet(dest, sizeof dest, request, sizeof request) != 0;
        roundTrips.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double wallMs = total.nsecsElapsed() / 1e6;
    const double cpuMs = threadCpuMs() - cpuBefore;
    std::sort(roundTrips.begin(), roundTrips.end());
    std::printf("GET transactions: %d, failures: %d\n", count, failures);
    // After sorting, index 500 of 1000 is the upper middle value, and index 990 serves as p99.
    std::printf("round trip median: %.3f ms\n", roundTrips[count / 2]);
    std::printf("round trip p99:    %.3f ms\n", roundTrips[count * 99 / 100]);
    std::printf("wall total:        %.1f ms\n", wallMs);
    std::printf("host CPU per transaction: %.3f ms\n", cpuMs / count);
    return failures ? 1 : 0;
}
