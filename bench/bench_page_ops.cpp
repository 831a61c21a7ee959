// What the window adds to the device's part of each page operation, as a user meets it.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_page_ops [--rounds N] [--ops-only]
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_page_ops
//
// Each round is a fresh process, built, styled and shown as main() does it, against a simulated
// KQ2381, KQ23Z9, KQ2383 or KQ2282 on a pty. Two seconds after the window is on screen (the
// user's pause before Connect), it is connected through its serial-port dialog; then every
// side-menu entry the device shows is clicked, every tab of a page with tabs, every Save button
// the page shows and the command table's Read from device, in that order ("fresh": the first
// time the window shows the page), then the same operations again ("again"). Clicks go through
// the window system, as a user's do.
//
// For each operation: the frames the device received; the wire time, from the first request to
// the last answer; the window time, from the click to the end of the last event the window's
// thread handled for a shown widget or window before it fell quiet (the overlay hidden, no event
// and no frame for 150 ms); the window-added time, the difference; and the CPU time of the
// window's thread meanwhile, which a loaded machine does not stretch as it stretches the
// hand-overs between the threads. Then the waiting overlay's show and hide alone: inside
// onWaitingVisible, and with the events that repaint it, in wall and in thread CPU time (under
// Xvfb most of the wall time is the X server's mapping and exposing). The worker's fixed pauses
// (the LoRa reload's seconds) are scaled to none after the first connect, so that what is left
// of an operation beyond its wire time is the window's. Last, start-up and idle as bench_startup
// prints them (--ops-only leaves them out).
//
// One operation under callgrind, counted from its click until the window falls quiet (one line):
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no
//       build/bench/bench_page_ops --child KQ23Z9 --profile "General/GPIO save (z9GPIOSave_btn)" fresh
// (--profile overlay: the overlay's shows and hides instead.)

#include "LogHandler.h"
#include "Message.h"
#include "PageAnswers.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "SimLoraBlock.h"
#include "StyleSheet.h"
#include "TempAppDir.h"
#include "WaitingWnd.h"
#include "zelktool.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <time.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
const char childSwitch[] = "--child";
const int quietMs = 150;
const int userPauseMs = 2000;
// The KQ2282 is the one of them whose window has an Application page.
const char *const devices[] = {"KQ2381", "KQ23Z9", "KQ2383", "KQ2282"};

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// CPU time of the calling thread: what the window's thread worked, however long it waited for
// a core on a loaded machine.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// ---- child side ---------------------------------------------------------------------------

// Times every event the main thread hands to a widget or a window: the window's own work.
class TimedApplication : public QApplication
{
public:
    TimedApplication(int &argc, char **argv)
        : QApplication(argc, argv)
    {
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const Clock::time_point start = Clock::now();
        // Asked before: the receiver may be gone once it has handled the event.
        const bool windowWork = receiver->isWidgetType() || receiver->isWindowType();
        // What a window that nobody sees is told is no update of the page, unless the event shows
        // it: a hidden page re-laid, or the hidden overlay losing the focus, which under Xvfb comes
        // 100 ms after the hide (Qt's xcb waits that long for a FocusIn that only a window manager
        // would send).
        const bool seen = windowWork && shown(receiver);
        const QPointer<QObject> alive = windowWork && !seen ? receiver : nullptr;
        const bool outermost = depth == 0;
        const double cpu0 = windowWork && outermost ? threadCpuMs() : 0;
        ++depth;
        if (event->type() == QEvent::Show && qobject_cast<Message *>(receiver)) {
            auto *message = static_cast<Message *>(receiver);
            const QLabel *text = message->findChild<QLabel *>(QStringLiteral("messageTips"));
            messages << (text ? text->text() : QStringLiteral("?"));
            QTimer::singleShot(0, message, &QWidget::close);
        }
        const bool overlayPaint = event->type() == QEvent::Paint && windowWork && receiver->isWidgetType()
                                  && qobject_cast<WaitingWnd *>(static_cast<QWidget *>(receiver)->window());
        const bool result = QApplication::notify(receiver, event);
        --depth;
        if (overlayPaint)
            ++overlayPaints;
        if (windowWork) {
            const Clock::time_point end = Clock::now();
            if (seen || (alive && shown(alive)))
                lastEnd = end;
            if (outermost) {
                busy += end - start;
                busyCpuMs += threadCpuMs() - cpu0;
            }
        }
        return result;
    }

    static bool shown(QObject *o)
    {
        return o->isWidgetType() ? static_cast<QWidget *>(o)->isVisible() : static_cast<QWindow *>(o)->isVisible();
    }

    Clock::time_point lastEnd = Clock::now();
    Clock::duration busy{};
    double busyCpuMs = 0;   // the same, in CPU time of the window's thread
    QStringList messages;
    int overlayPaints = 0;

private:
    int depth = 0;
};

// When the device received its frames, from its own thread.
struct WireClock
{
    std::atomic<int> frames{0};
    std::atomic<Clock::rep> first{0}, last{0};

    void reset()
    {
        frames = 0;
        first = 0;
        last = 0;
    }
    void note()
    {
        const Clock::rep now = Clock::now().time_since_epoch().count();
        Clock::rep none = 0;
        first.compare_exchange_strong(none, now);
        last = now;
        ++frames;
    }
    double wireMs() const
    {
        return frames ? std::chrono::duration<double, std::milli>(Clock::duration(last - first)).count() : 0;
    }
    Clock::time_point lastFrame() const { return Clock::time_point(Clock::duration(last.load())); }
};

// The simulated device of a model: status and page answers, every SET kept as the answer to
// the GET of its key, and any other GET answered with zeros rather than left to time out.
void setUpDevice(SimDevice &device, const QByteArray &model, WireClock &clock)
{
    for (int code = 0; code < 256; ++code)
        device.setGetAnswer(QByteArray(1, char(code)), QByteArray(255, '\0'));
    // LoRa blocks whose values the saves accept, so that a save is a save and not a refusal.
    if (model == "KQ23Z9") {
        SimLoraBlock::eu868(true).serve(device);
        PageAnswers::status(device, QStringLiteral("KQ23Z9"));
        PageAnswers::z9(device);
    } else if (model == "KQ2383") {
        SimLoraBlock::eu868(false).serve(device);
        PageAnswers::status(device, QStringLiteral("KQ2381"));
        PageAnswers::cloud(device);
        // The channel table's timing: 60 s between runs, 500 ms to answer, 3 retries.
        device.setGetAnswer(QByteArray::fromHex("30"), QByteArray::fromHex("3c00f4010300"));
        PageAnswers::modbusPorts(device);
        device.setGetAnswer(QByteArray::fromHex("71"), "2383");
        device.setGetAnswer(QByteArray::fromHex("6001"), QByteArray::fromHex("01002a000000"));
    } else if (model == "KQ2282") {
        PageAnswers::status(device, QStringLiteral("KQ2282-V38VH"));
        PageAnswers::application(device);
    } else {
        PageAnswers::status(device, QStringLiteral("KQ2381"));
        // Edition 0000 and firmware 3.00: the LoRaWAN page with all its tabs.
        device.setGetAnswer(QByteArray::fromHex("78"), "0000");
        device.setGetAnswer(QByteArray::fromHex("74"), "0300");
        PageAnswers::application(device);
        SimLoraBlock::eu868(false).serve(device);
        device.setGetAnswer(QByteArray::fromHex("28"), QByteArray::fromHex("2c010000"));
    }
    SimDevice *d = &device;
    device.setHandler([d, &clock](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        clock.note();
        if (type != 0x05 || payload.isEmpty())
            return std::nullopt;
        const uint8_t code = uint8_t(payload.at(0));
        if (code == 0x11) {
            d->setPassword(payload.mid(7, 6));
            return std::nullopt;
        }
        // Keys that carry an index (a port, a channel, an input) after the code.
        static const QByteArray indexed = QByteArray::fromHex("031f202f535460");
        const int keyLength = indexed.contains(char(code)) ? 2 : 1;
        d->setGetAnswer(payload.left(keyLength), payload.mid(keyLength));
        return std::nullopt;
    });
}

// Looked up once: a walk of every widget at each look would be work of the benchmark's own in
// the window's thread.
bool overlayShown()
{
    static QPointer<QWidget> overlay;
    if (!overlay) {
        for (QWidget *w : QApplication::topLevelWidgets())
            overlay = overlay ? overlay : qobject_cast<WaitingWnd *>(w);
    }
    return overlay && overlay->isVisible();
}

// Runs the event loop until the window has fallen quiet (or capMs have passed).
bool settle(TimedApplication &app, const WireClock &wire, Clock::time_point since, bool overlayGone = true,
            int capMs = 15000)
{
    QEventLoop loop;
    QTimer tick;
    bool quiet = false;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const Clock::time_point now = Clock::now();
        const bool frameQuiet = !wire.frames || msBetween(wire.lastFrame(), now) >= quietMs;
        quiet = !(overlayGone && overlayShown()) && msBetween(std::max(app.lastEnd, since), now) >= quietMs && frameQuiet;
        if (quiet || msBetween(since, now) > capMs)
            loop.quit();
    });
    tick.start(5);
    loop.exec();
    return quiet;
}

void pauseFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void runUntil(const std::function<bool()> &done, int capMs)
{
    QEventLoop loop;
    QTimer tick;
    const Clock::time_point start = Clock::now();
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || msBetween(start, Clock::now()) > capMs)
            loop.quit();
    });
    tick.start(1);
    loop.exec();
}

// A left click where a user's lands: through the window system, into the widget's window.
void clickAt(QWidget *w, QPoint pos)
{
    QWidget *top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, pos));
}

void click(QWidget *w)
{
    clickAt(w, w->rect().center());
}

struct Step
{
    QString name;
    std::function<bool()> click;     // false: nothing to click this time
    std::function<bool()> prepare;   // what comes before the click, untimed
};

class Round
{
public:
    Round(TimedApplication &app, zelkTool &window, SimDevice &device, WireClock &wire)
        : app(app), window(window), device(device), wire(wire)
    {
    }

    // The one operation to count instructions of, by name and pass; the round ends after it.
    void profileOnly(const QString &name, const QString &pass)
    {
        profiledName = name;
        profiledPass = pass;
    }
    bool profileDone() const { return profiled; }

    // One operation: a line "op NAME\tPASS\tframes\twire\twindow\tbusy\tmessages".
    void measure(const Step &step, const char *pass)
    {
        if (profiled)
            return;
        const bool profiling = step.name == profiledName && profiledPass == QLatin1String(pass);
        if (step.prepare && !step.prepare())
            return;
        settle(app, wire, Clock::now());
        wire.reset();
        app.messages.clear();
        const Clock::time_point start = Clock::now();
        const double cpu0 = threadCpuMs();
        app.lastEnd = start;
        if (profiling)
            CALLGRIND_START_INSTRUMENTATION;
        if (!step.click())
            return;
        const bool quiet = settle(app, wire, start);
        if (profiling) {
            CALLGRIND_STOP_INSTRUMENTATION;
            profiled = true;
        }
        const double windowMs = msBetween(start, app.lastEnd);
        const double busyMs = threadCpuMs() - cpu0;
        std::printf("op %s\t%s\t%d\t%.3f\t%.3f\t%.3f\t%s%s\n", qPrintable(step.name), pass, wire.frames.load(),
                    wire.wireMs(), windowMs, busyMs, quiet ? "" : "[never quiet] ",
                    qPrintable(app.messages.join(QStringLiteral(" | ")).simplified()));
        std::fflush(stdout);
    }

    Step connectStep()
    {
        SerialPortSetting *dialog = window.findChild<SerialPortSetting *>();
        auto open = [this, dialog] {
            // A connected window offers the dialog again through its title bar.
            QPushButton *serial = widget<QPushButton>("serialInfobtn");
            click(serial->isVisible() ? serial : widget<QPushButton>("relogin_btn"));
            if (!QTest::qWaitForWindowExposed(dialog))
                return false;
            auto *ports = dialog->findChild<QComboBox *>(QStringLiteral("serialPort_cbx"));
            ports->setCurrentIndex(ports->findText(device.portPath()));
            dialog->findChild<QLineEdit *>(QStringLiteral("loginPwd_lineedit"))->setText(QStringLiteral("123456"));
            return true;
        };
        return {QStringLiteral("connect + status read"),
                [dialog] {
                    click(dialog->findChild<QPushButton *>(QStringLiteral("save_btn")));
                    return true;
                },
                open};
    }

    // The operations the connected window offers, found as a user finds them; each is run once
    // as it is found.
    std::vector<Step> discover()
    {
        std::vector<Step> steps;
        auto run = [this, &steps](Step step) {
            measure(step, "fresh");
            steps.push_back(std::move(step));
        };
        const char *const entries[][3] = {
            {"status_btn", "status_frame", "Status"},
            {"general_btn", "general_frame", "General"},
            {"application_btn", "application_frame", "Application"},
            {"lorawan_btn", "lorawan_frame", "LoRaWAN"},
            {"channel_btn", "channel_frame", "Channel"},
            {"setting_btn", "setting_frame", "Command"},
            {"deviceSetting_btn", "deviceSettings_frame", "Device Settings"},
            {"upgrade_btn", "upgrade_frame", "Maintenance"},
        };
        auto *stack = widget<QStackedWidget>("stackedWidget");
        for (const auto &entry : entries) {
            QPushButton *button = widget<QPushButton>(entry[0]);
            if (!widget<QWidget>(entry[1])->isVisible() || !button->isVisible())
                continue;
            const QString page = QLatin1String(entry[2]);
            run({page + QStringLiteral(" read"), [button] { return clickIfShown(button); }, {}});
            QWidget *current = stack->currentWidget();
            QTabWidget *tabs = nullptr;
            for (QTabWidget *t : current->findChildren<QTabWidget *>())
                tabs = tabs ? tabs : (t->isVisible() ? t : nullptr);
            const int tabCount = tabs ? tabs->count() : 1;
            for (int i = 0; i < tabCount; ++i) {
                QString where = page;
                if (tabs) {
                    where += QLatin1Char('/') + tabs->tabText(i);
                    QTabBar *bar = tabs->tabBar();
                    run({where + QStringLiteral(" read"), [bar, i] {
                             if (!bar->isVisible() || i >= bar->count())
                                 return false;
                             clickAt(bar, bar->tabRect(i).center());
                             return true;
                         }, {}});
                }
                QWidget *area = tabs ? tabs->widget(i) : current;
                for (QPushButton *b : area->findChildren<QPushButton *>()) {
                    const QString name = b->objectName();
                    if (!b->isVisible() || !b->isEnabled() || name == QLatin1String("saveToFile_btn"))
                        continue;
                    // Scrolled into view first, as a user does.
                    auto reach = [b] {
                        for (QWidget *p = b->parentWidget(); p; p = p->parentWidget())
                            if (auto *scroll = qobject_cast<QScrollArea *>(p))
                                scroll->ensureWidgetVisible(b);
                        return true;
                    };
                    if (name.contains(QLatin1String("Save")) || name == QLatin1String("saveToDevice_btn"))
                        run({where + QStringLiteral(" save (") + name + QLatin1Char(')'),
                             [b] { return clickIfShown(b); }, reach});
                    else if (name == QLatin1String("readFromDevice_btn"))
                        run({where + QStringLiteral(" Read from device"), [b] { return clickIfShown(b); }, reach});
                }
            }
        }
        return steps;
    }

    // The overlay shown and hidden through the window's own slot, on the connected window.
    void overlay(int times)
    {
        const bool profiling = profiledName == QLatin1String("overlay");
        if (profiling)
            CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < times; ++i) {
            double slotMs = 0, afterMs = 0, cpuMs = 0;
            for (bool visible : {true, false}) {
                const int paints = app.overlayPaints;
                const Clock::time_point a = Clock::now();
                const double cpu0 = threadCpuMs();
                QMetaObject::invokeMethod(&window, "onWaitingVisible", Qt::DirectConnection, Q_ARG(bool, visible));
                slotMs += msBetween(a, Clock::now());
                cpuMs += threadCpuMs() - cpu0;
                const double busyCpu0 = app.busyCpuMs;
                // The events the slot sent itself are in its own time. Shown, the overlay counts
                // up to its first paint: what follows is its animation.
                const Clock::duration busy0 = app.busy;
                if (visible)
                    runUntil([this, paints] { return app.overlayPaints > paints; }, 2000);
                else
                    settleEvents();
                afterMs += std::chrono::duration<double, std::milli>(app.busy - busy0).count();
                cpuMs += app.busyCpuMs - busyCpu0;
            }
            std::printf("overlay\t%.3f\t%.3f\t%.3f\n", slotMs, slotMs + afterMs, cpuMs);
        }
        if (profiling) {
            CALLGRIND_STOP_INSTRUMENTATION;
            profiled = true;
        }
        std::fflush(stdout);
    }

private:
    template <typename T> T *widget(const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }
    static bool clickIfShown(QWidget *w)
    {
        if (!w->isVisible())
            return false;
        click(w);
        return true;
    }
    void settleEvents()
    {
        WireClock none;
        settle(app, none, Clock::now(), false);
    }

    TimedApplication &app;
    zelkTool &window;
    SimDevice &device;
    WireClock &wire;
    QString profiledName, profiledPass;
    bool profiled = false;
};

int runChild(int argc, char **argv)
{
    TimedApplication app(argc, argv);
    // No blinking cursor: its repaints would count as the work of whatever operation they follow.
    QApplication::setCursorFlashTime(0);
    const QByteArray model = argv[2];
    TempAppDir dir;
    WireClock wire;
    SimDevice device;
    setUpDevice(device, model, wire);
    const QString port = device.portPath();
    setSerialPortLister([port] { return QList<SerialPortEntry>{{port, port, QStringLiteral("simulated")}}; });

    qInstallMessageHandler(messageHandler);
    zelkTool window;
    applyApplicationStyleSheet(app);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    pauseFor(userPauseMs);

    Round round(app, window, device, wire);
    const int profileAt = QCoreApplication::arguments().indexOf(QStringLiteral("--profile"));
    if (profileAt > 0)
        round.profileOnly(QCoreApplication::arguments().value(profileAt + 1), QCoreApplication::arguments().value(profileAt + 2));
    const Step connect = round.connectStep();
    round.measure(connect, "fresh");
    ShownWindowTest::scaleWorkerWaits(&window, 0);
    const std::vector<Step> steps = round.discover();
    round.measure(connect, "again");
    for (const Step &step : steps)
        round.measure(step, "again");
    if (!round.profileDone())
        round.overlay(5);
    setSerialPortLister(nullptr);
    return profileAt > 0 && !round.profileDone() ? 1 : 0;
}

// ---- parent side --------------------------------------------------------------------------

struct Spread
{
    double median = 0, max = 0;
};

Spread spreadOf(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back()};
}

struct Samples
{
    std::vector<double> frames, wire, window, added, busy;
    QStringList notes;
};

QString spread(const std::vector<double> &v, int precision)
{
    const Spread s = spreadOf(v);
    return QStringLiteral("%1 (%2)").arg(s.median, 0, 'f', precision).arg(s.max, 0, 'f', precision);
}

int runDevice(const char *model, int rounds, std::vector<double> &overlaySlot, std::vector<double> &overlayAll,
              std::vector<double> &overlayCpu)
{
    QList<QString> order;
    QMap<QString, Samples> ops;
    for (int r = 0; r < rounds; ++r) {
        // The window's debug lines go to its log; standard error only when the round fails.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {childSwitch, QLatin1String(model)});
        if (!child.waitForFinished(300000) || child.exitCode() != 0) {
            std::fprintf(stderr, "%s round %d failed:\n%s\n", model, r, child.readAllStandardError().right(4000).constData());
            return 1;
        }
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split('\t');
            if (line.startsWith("overlay") && f.size() >= 3) {
                overlaySlot.push_back(f[1].toDouble());
                overlayAll.push_back(f[2].toDouble());
                overlayCpu.push_back(f.value(3).toDouble());
                continue;
            }
            if (!line.startsWith("op ") || f.size() < 7)
                continue;
            const QString key = QString::fromUtf8(f[0].mid(3)) + QLatin1Char('\t') + QString::fromUtf8(f[1]);
            if (!ops.contains(key))
                order << key;
            Samples &s = ops[key];
            s.frames.push_back(f[2].toDouble());
            s.wire.push_back(f[3].toDouble());
            s.window.push_back(f[4].toDouble());
            s.added.push_back(f[4].toDouble() - f[3].toDouble());
            s.busy.push_back(f[5].toDouble());
            if (!f[6].trimmed().isEmpty() && !s.notes.contains(QString::fromUtf8(f[6])))
                s.notes << QString::fromUtf8(f[6]);
        }
    }
    std::printf("\n%s, %d rounds: median (max), ms\n", model, rounds);
    std::printf("  %-46s %-6s %6s %15s %17s %17s %15s\n", "operation", "pass", "frames", "wire", "window",
                "window-added", "thread CPU");
    // Fresh ones first, in the order they were met, then the same again.
    for (const char *pass : {"fresh", "again"}) {
        for (const QString &key : qAsConst(order)) {
            const QStringList parts = key.split(QLatin1Char('\t'));
            if (parts.value(1) != QLatin1String(pass))
                continue;
            const Samples &s = ops[key];
            std::printf("  %-46s %-6s %6s %15s %17s %17s %15s\n", qPrintable(parts.value(0)), pass,
                        qPrintable(QString::number(spreadOf(s.frames).median)), qPrintable(spread(s.wire, 1)),
                        qPrintable(spread(s.window, 1)), qPrintable(spread(s.added, 1)), qPrintable(spread(s.busy, 1)));
            for (const QString &note : s.notes)
                std::printf("      note: %s\n", qPrintable(note));
        }
    }
    std::fflush(stdout);
    return 0;
}

int forward(const QStringList &arguments)
{
    const QString startup = QFileInfo(QCoreApplication::applicationFilePath()).dir().filePath(QStringLiteral("bench_startup"));
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(startup, arguments);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed\n", qPrintable(startup), qPrintable(arguments.join(' ')));
        return 1;
    }
    return 0;
}
}

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], childSwitch) == 0)
        return runChild(argc, argv);

    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--rounds"));
    const int rounds = at > 0 ? args.value(at + 1).toInt() : 20;
    std::printf("platform: %s\n", qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM",
                                                                   qEnvironmentVariableIsSet("DISPLAY") ? QStringLiteral("xcb") : QString())));
    std::vector<double> overlaySlot, overlayAll, overlayCpu;
    for (const char *model : devices) {
        if (runDevice(model, std::max(1, rounds), overlaySlot, overlayAll, overlayCpu))
            return 1;
    }
    std::printf("\nwaiting overlay, show + hide on a connected window, %zu times: median (max), ms\n", overlaySlot.size());
    std::printf("  inside onWaitingVisible:     %s\n", qPrintable(spread(overlaySlot, 2)));
    std::printf("  with the events that follow: %s\n", qPrintable(spread(overlayAll, 2)));
    std::printf("  the same in thread CPU:      %s\n", qPrintable(spread(overlayCpu, 2)));
    std::fflush(stdout);
    if (args.contains(QStringLiteral("--ops-only")))
        return 0;
    std::printf("\n");
    std::fflush(stdout);
    if (forward({}))
        return 1;
    return forward({QStringLiteral("--idle")});
}
