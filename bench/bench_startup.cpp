// Start-up to the first shown main window, as the program does it: application, log handler,
// style sheet, window. Each run is a fresh process; the first run is a warm-up.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_startup
//   xvfb-run -a build/bench/bench_startup

#include "AppDirectory.h"
#include "LogHandler.h"
#include "StyleSheet.h"
#include "TempAppDir.h"
#include "zelktool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const char childSwitch[] = "--startup-child";
const int runs = 10;

int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppDirectory::setPath(QString::fromLocal8Bit(argv[2]));
    qInstallMessageHandler(messageHandler);
    applyApplicationStyleSheet(app);
    zelkTool window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return 0;
}
}

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], childSwitch) == 0)
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    TempAppDir dir;
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {childSwitch, dir.path()});
        QByteArray out;
        while (!out.contains("shown") && child.waitForReadyRead(30000))
            out += child.readAllStandardOutput();
        const double ms = timer.nsecsElapsed() / 1e6;
        child.waitForFinished(30000);
        if (!out.contains("shown")) {
            std::fprintf(stderr, "run %d: the window was not shown\n", run);
            return 1;
        }
        if (run == 0) {
            std::printf("warm-up: %.1f ms\n", ms);
            continue;
        }
        times.push_back(ms);
        std::printf("run %2d: %.1f ms\n", run, ms);
    }
    std::sort(times.begin(), times.end());
    const double median = (times[runs / 2 - 1] + times[runs / 2]) / 2;
    std::printf("start-up to first shown window, median of %d warm runs: %.1f ms (min %.1f, max %.1f)\n",
                runs, median, times.front(), times.back());
    return 0;
}
