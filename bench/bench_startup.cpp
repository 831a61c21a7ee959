// Start-up and idle cost of the program, each figure from fresh processes.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_startup          start-up and memory
//   xvfb-run -a build/bench/bench_startup
//   QT_QPA_PLATFORM=offscreen build/bench/bench_startup --idle   wake-ups and CPU while waiting
//
// Start-up: exec to the first shown main window, as the program does it (application, log
// handler, style sheet, window), over 10 runs after a warm-up, against a baseline built here: a
// QMainWindow holding 3,000 labels and line edits with the program's style sheet applied the
// same way. Runs of the two alternate so that a drift of the machine's speed hits both. The
// resident memory of each is read 2 s after its window was shown.
//
// Idle: the main thread's wake-ups (context switches) and CPU time, over 30 s with no device
// and over 60 s connected to the simulated device, read from /proc, and the timer events and
// queued calls that the window received meanwhile, by receiver.

#include "AppDirectory.h"
#include "LogHandler.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "SimDevice.h"
#include "StatusProfile.h"
#include "StyleSheet.h"
#include "zelktool.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {
const char childSwitch[] = "--child";
const int runs = 10;

// ---- child side ---------------------------------------------------------------------------

void announce(const char *word)
{
    std::printf("%s\n", word);
    std::fflush(stdout);
}

// Holds the process until the parent closes its standard input.
void waitForParent()
{
    char c;
    while (::read(0, &c, 1) > 0) {
    }
}

// With --idle, what wakes the main thread once the window is shown: each timer event and each
// queued call, by its receiver (a timer by the object that owns it), a line on standard output.
class WakeTrace : public QObject
{
public:
    WakeTrace() { clock.start(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const char *kind = event->type() == QEvent::Timer      ? "timer"
                           : event->type() == QEvent::MetaCall ? "queued call"
                                                               : nullptr;
        if (kind) {
            const QObject *owner = qobject_cast<QTimer *>(watched) && watched->parent() ? watched->parent() : watched;
            std::printf("wake %lld %s (%s)\n", clock.elapsed(), owner->metaObject()->className(), kind);
        }
        return false;
    }

private:
    QElapsedTimer clock;
};

bool traceWakes = false;

// Says the window is shown, then runs the event loop until the parent closes standard input.
int showAndHold(QApplication &app)
{
    announce("shown");
    WakeTrace trace;
    if (traceWakes)
        app.installEventFilter(&trace);
    QThread *waiter = QThread::create([] { waitForParent(); });
    QObject::connect(waiter, &QThread::finished, &app, &QCoreApplication::quit);
    waiter->start();
    const int ret = app.exec();
    waiter->wait();
    return ret;
}

int runProgram(QApplication &app)
{
    // As main does it: the window is built before the style sheet is applied.
    qInstallMessageHandler(messageHandler);
    zelkTool window;
    applyApplicationStyleSheet(app);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    return showAndHold(app);
}

int runBaseline(QApplication &app)
{
    applyApplicationStyleSheet(app);
    QMainWindow window;
    // Placed by geometry, as the main form places its widgets.
    auto *central = new QWidget;
    for (int i = 0; i < 1500; ++i) {
        const int x = (i % 12) * 100, y = (i / 12) * 6 % 720;
        (new QLabel(QStringLiteral("Label %1").arg(i), central))->setGeometry(x, y, 40, 20);
        (new QLineEdit(QString::number(i), central))->setGeometry(x + 45, y, 50, 20);
    }
    window.setCentralWidget(central);
    window.setFixedSize(1225, 740);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    return showAndHold(app);
}

// The window connected to a simulated KQ2381 through its own serial-port dialog, left alone.
int runConnected(QApplication &app)
{
    qInstallMessageHandler(messageHandler);
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    profile.install(device);
    const QString port = device.portPath();
    setSerialPortLister([port] { return QList<SerialPortEntry>{{port, port, QStringLiteral("simulated")}}; });
    zelkTool window;
    applyApplicationStyleSheet(app);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.findChild<QPushButton *>(QStringLiteral("serialInfobtn"))->click();
    SerialPortSetting *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        dialog = dialog ? dialog : qobject_cast<SerialPortSetting *>(w);
    if (!dialog)
        return 1;
    auto *ports = dialog->findChild<QComboBox *>(QStringLiteral("serialPort_cbx"));
    ports->setCurrentIndex(ports->findText(port));
    dialog->findChild<QLineEdit *>(QStringLiteral("loginPwd_lineedit"))->setText(QStringLiteral("123456"));
    dialog->findChild<QPushButton *>(QStringLiteral("save_btn"))->click();
    dialog->hide();
    auto *status = window.findChild<QLabel *>(QStringLiteral("serialStatus_label"));
    if (!QTest::qWaitFor([status] { return status->text() == QLatin1String(" Serial port is connected."); }, 10000))
        return 1;
    QTest::qWaitFor([&device] { return device.frameCount() >= 6; }, 5000);
    const int ret = showAndHold(app);
    setSerialPortLister(nullptr);
    return ret;
}

int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppDirectory::setPath(QString::fromLocal8Bit(argv[3]));
    QByteArray mode = argv[2];
    if (mode.endsWith("-traced")) {
        traceWakes = true;
        mode.chop(qstrlen("-traced"));
    }
    if (mode == "program")
        return runProgram(app);
    if (mode == "baseline")
        return runBaseline(app);
    if (mode == "connected")
        return runConnected(app);
    return 2;
}

// ---- parent side --------------------------------------------------------------------------

// Each child starts in an application directory of its own, as at a first start.
struct Child
{
    QTemporaryDir dir;
    QProcess process;
    double shownMs = -1;

    bool start(const QString &mode)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(QCoreApplication::applicationFilePath(), {childSwitch, mode, dir.path()});
        QByteArray out;
        while (!out.contains("shown") && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        shownMs = timer.nsecsElapsed() / 1e6;
        return out.contains("shown");
    }
    void stop()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // A field of /proc/<pid>/status, in its own unit.
    long long status(const char *field) const { return statusOf(QStringLiteral("/proc/%1/status"), field); }
    long long mainThreadStatus(const char *field) const
    {
        return statusOf(QStringLiteral("/proc/%1/task/%1/status"), field);
    }
    long long statusOf(const QString &pattern, const char *field) const
    {
        QFile f(pattern.arg(process.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }
    // The main thread's user plus system time in clock ticks.
    long long mainThreadTicks() const
    {
        QFile f(QStringLiteral("/proc/%1/task/%1/stat").arg(process.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = f.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLongLong() + fields.value(12).toLongLong();   // utime, stime
    }
};

struct Spread
{
    double median, min, max;
};

Spread spreadOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

void pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QThread::msleep(20);
}

int startupFigures()
{
    std::vector<double> program, baseline, programRss, baselineRss;
    for (int run = 0; run <= runs; ++run) {
        for (const QString &mode : {QStringLiteral("program"), QStringLiteral("baseline")}) {
            Child child;
            if (!child.start(mode)) {
                std::fprintf(stderr, "%s run %d: the window was not shown\n", qPrintable(mode), run);
                return 1;
            }
            pause(2000);
            const double rssMb = child.status("VmRSS:") / 1024.0;
            child.stop();
            if (run == 0)
                continue;   // warm-up
            (mode == QLatin1String("program") ? program : baseline).push_back(child.shownMs);
            (mode == QLatin1String("program") ? programRss : baselineRss).push_back(rssMb);
        }
    }
    const Spread p = spreadOf(program), b = spreadOf(baseline);
    const Spread pm = spreadOf(programRss), bm = spreadOf(baselineRss);
    std::printf("start-up to first shown window, %d runs each after a warm-up:\n", runs);
    std::printf("  program:  median %.1f ms (min %.1f, max %.1f)\n", p.median, p.min, p.max);
    std::printf("  baseline: median %.1f ms (min %.1f, max %.1f)  [3,000 labels and line edits, same style sheet]\n",
                b.median, b.min, b.max);
    std::printf("  ratio program/baseline: %.2f\n", p.median / b.median);
    std::printf("resident memory 2 s after start:\n");
    std::printf("  program:  median %.1f MB (min %.1f, max %.1f)\n", pm.median, pm.min, pm.max);
    std::printf("  baseline: median %.1f MB (min %.1f, max %.1f)\n", bm.median, bm.min, bm.max);
    std::printf("  ratio program/baseline: %.2f\n", pm.median / bm.median);
    return 0;
}

int idleFigure(const QString &mode, int seconds, const char *what)
{
    Child child;
    if (!child.start(mode + QLatin1String("-traced"))) {
        std::fprintf(stderr, "%s: the window was not shown\n", what);
        return 1;
    }
    pause(1000);   // let start-up work settle
    const long long switches0 = child.mainThreadStatus("voluntary_ctxt_switches:")
                              + child.mainThreadStatus("nonvoluntary_ctxt_switches:");
    const long long ticks0 = child.mainThreadTicks();
    pause(seconds * 1000);
    const long long switches1 = child.mainThreadStatus("voluntary_ctxt_switches:")
                              + child.mainThreadStatus("nonvoluntary_ctxt_switches:");
    const long long ticks1 = child.mainThreadTicks();
    child.stop();
    const double hz = double(sysconf(_SC_CLK_TCK));
    const double cpuPerMinute = (ticks1 - ticks0) / hz * 60.0 / seconds;
    std::printf("%s, over %d s: main thread %.2f wake-ups a second (%lld in all), %.3f CPU s a minute\n", what,
                seconds, double(switches1 - switches0) / seconds, switches1 - switches0, cpuPerMinute);

    // The child's trace, counted over the same span.
    QMap<QByteArray, int> causes;
    for (const QByteArray &line : child.process.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("wake "))
            continue;
        const int space = line.indexOf(' ', 5);
        const long long ms = line.mid(5, space - 5).toLongLong();
        if (ms >= 1000 && ms < 1000 + seconds * 1000LL)
            ++causes[line.mid(space + 1)];
    }
    std::printf("  events that woke it:%s\n", causes.isEmpty() ? " none" : "");
    for (auto it = causes.cbegin(); it != causes.cend(); ++it)
        std::printf("    %d x %s\n", it.value(), it.key().constData());
    return 0;
}
}

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], childSwitch) == 0)
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--idle") == 0) {
        if (idleFigure(QStringLiteral("program"), 30, "idle, no device"))
            return 1;
        return idleFigure(QStringLiteral("connected"), 60, "connected to the simulated KQ2381");
    }
    return startupFigures();
}
