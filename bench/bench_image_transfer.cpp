// Sends a 256 KiB firmware image over a pty to the simulated device with no pause between
// chunks and prints the throughput and the CPU time the sending side spent.
#include "SerialInfo.h"
#include "SimDevice.h"
#include "TempAppDir.h"
#include "qwvp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Debug lines go nowhere: the log file is not part of what is measured.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

int run(const char *product, const QByteArray &image)
{
    SimDevice device;
    qwvp link;
    SerialInfo info;
    info.portName = device.portPath();
    if (!link.initSerialPort(info)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(info.portName));
        return 1;
    }
    link.productNameRaw = QString::fromLatin1(product);
    link.setImageChunkPauseMs(0);
    const int chunk = qwvp::wvpImageChunkSize(link.productNameRaw, link.softwareVersion);
    const int chunks = (image.size() + chunk - 1) / chunk;
    const int frames = chunks + chunks / 30; // a ping after every 30th chunk

    const double threadBefore = cpuSeconds(RUSAGE_THREAD);
    const double processBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer clock;
    clock.start();
    const int result = link.wvp_send_upgrade_image(reinterpret_cast<const uint8_t *>(image.constData()),
                                                   uint32_t(image.size()));
    const bool arrived = device.waitForFrames(frames, 30000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const double threadCpu = cpuSeconds(RUSAGE_THREAD) - threadBefore;
    const double processCpu = cpuSeconds(RUSAGE_SELF) - processBefore;

    std::printf("product %-5s chunk %4d bytes: %d chunks, %d pings, result %d%s\n", product, chunk, chunks,
                chunks / 30, result, arrived ? "" : " (frames missing)");
    std::printf("  %.3f s wall, %.0f bytes/s, sender thread CPU %.3f s, process CPU %.3f s (with device)\n",
                seconds, double(image.size()) / seconds, threadCpu, processCpu);
    return result == 0 && arrived ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TempAppDir appDir;
    qInstallMessageHandler(dropMessage);
    QByteArray image(256 * 1024, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 131 + 7) & 0xFF);
    std::printf("image transfer of %d bytes, pause 0 ms\n", image.size());
    int failures = run("2381", image);
    failures += run("4681", image);
    return failures ? 1 : 0;
}
