/*
 * Tests the main window class zelkTool as it is built, shown, dragged, closed and torn down, each
 * test inside a fresh temporary application directory that init creates and cleanup removes. Tests
 * build the window locally, drive it through widgets found by object name, synthesized mouse
 * events and slots invoked by name, then read back its public fields, widget state and the INI
 * config file. The close-button test answers the confirmation dialog by queuing a callback with
 * whenMessageOpen before it clicks. For the end-of-program check, main runs this same executable a
 * second time with childSwitch, runWindowChild shows a real window with its worker thread running
 * and closes it, and the parent test inspects the child's exit and output.
 */
#include "zelktool.h"
#include "ui_zelktool.h"

#include "AppDirectory.h"
#include "EmptyDelegate.h"
#include "LogHandler.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "TempAppDir.h"
#include "UnansweredDialogWatchdog.h"
#include "UpgradeWnd.h"
#include "WaitingWnd.h"
#include "wvpThread.h"
#include "WidgetByName.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {
// Argument that makes main run runWindowChild instead of the test suite;
// programEndsWithoutThreadWarning passes it first, with the temporary directory path as the second
// argument.
const char childSwitch[] = "--window-child";

// Truncate drops any earlier content, so the file holds exactly the given bytes. A failed open
// records a test failure and returns from this helper only, not from the calling test.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Gives an empty array whenever the path cannot be opened, so a missing file reads the same as an
// empty one and a search for a substring in it finds nothing.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs action on the open Message once the event loop runs again.
void whenMessageOpen(std::function<void(Message *)> action)
{
    // A zero-delay timer fires only when an event loop next runs; because closeButton checks the
    // result right after the click, that loop has to be one started during the click while the
    // dialog is up.
    QTimer::singleShot(0, [action] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Only the first visible Message gets the action; if none is visible when the timer
            // fires, the action never runs and the caller's flag stays false.
            if (Message *m = qobject_cast<Message *>(w); m && m->isVisible()) {
                action(m);
                return;
            }
        }
    });
}

void sendMouse(QWidget *window, QEvent::Type type, Qt::MouseButton button, const QPoint &local)
{
    // A release reports the buttons still held after it, which is none; press and move report the
    // given button as held, which is what the window's drag code sees through buttons().
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position is derived from the local one, so a drag offset computed from global
    // coordinates matches window.mapToGlobal(press) in the tests.
    QMouseEvent event(type, local, window->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

}

// Test suite for the window's first stage: fixed shape, config file on first and later starts,
// teardown of the thread and owned objects, the close prompt, title-bar dragging, the waiting
// overlay, pressed looks and the language toggle.
class tst_ZelkTool : public QObject
{
    Q_OBJECT

public:
    // Static so that main can call it before any QTest machinery runs; it is the whole program of
    // the child process.
    static int runWindowChild(int argc, char **argv);

private slots:
    void init();
    void cleanup();
    void firstStageShape();
    void firstStartWritesCloseTips();
    void laterStartReadsPaths();
    void teardownStopsWorkerThread();
    void teardownDeletesWhatTheWindowMade();
    void programEndsWithoutThreadWarning();
    void closeButton_data();
    void closeButton();
    void titleBarDrag_data();
    void titleBarDrag();
    void rightPressRecordsOffsetOnly();
    void overlayMovesWindow();
    void overlayBlocksClicks();
    void pressedLooks_data();
    void pressedLooks();
    void languageToggle();

private:
    UnansweredDialogWatchdog dialogWatchdog;
    // Recreated for every test, so each test starts with no config file; firstStartWritesCloseTips
    // depends on that.
    std::unique_ptr<TempAppDir> dir;
};

void tst_ZelkTool::init()
{
    // The window's configPath points into this directory (checked in firstStageShape), so a window
    // sees only the files the current test wrote.
    dir = std::make_unique<TempAppDir>();
}

void tst_ZelkTool::cleanup()
{
    // Windows in these tests are locals and are already destroyed here, so removing the directory
    // cannot pull files from under a live window.
    dir.reset();
}

void tst_ZelkTool::firstStageShape()
{
    zelkTool window;
    // Size, minimum and maximum all equal 1225 by 740, so the window cannot be resized.
    QCOMPARE(window.size(), QSize(1225, 740));
    QCOMPARE(window.minimumSize(), QSize(1225, 740));
    QCOMPARE(window.maximumSize(), QSize(1225, 740));
    // Masking off the window-type bits compares only the hint flags, which must be exactly the
    // frameless hint and nothing else.
    QCOMPARE(window.windowFlags() & ~Qt::WindowType_Mask, Qt::WindowFlags(Qt::FramelessWindowHint));
    QCOMPARE(widget<QLabel>(&window, "label_14")->text(), QStringLiteral("   Rendivo V6.35"));
    QCOMPARE(widget<QStackedWidget>(&window, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(widget<QStackedWidget>(&window, "stackedWidget")->currentWidget(), widget(&window, "serial_page"));
    // The sensor settings form is built into the first page of the Device Settings stack.
    QVERIFY(widget(&window, "deviceSetting_stackedWidgetPage")->findChild<QTabWidget *>("tabWidget"));
    // Every navigation frame starts hidden; the sidebar appears only after a connection.
    for (const char *entry : {"application_frame", "status_frame", "general_frame", "setting_frame",
                              "upgrade_frame", "channel_frame", "lorawan_frame", "deviceSettings_frame"})
        QVERIFY2(widget(&window, entry)->isHidden(), entry);
    QVERIFY(widget<QPushButton>(&window, "min_btn_2")->isHidden());
    QVERIFY(window.isEnglish);
    // The constructor creates the worker thread but does not start it.
    QVERIFY(!window.workerThread->isRunning());
    QCOMPARE(window.device.channelMudbusNum, 8);
    QCOMPARE(window.networkTypeIndex, -1);
    QCOMPARE(window.configPath, dir->configFile());
}

void tst_ZelkTool::firstStartWritesCloseTips()
{
    // Holds because init gave this test an empty directory.
    QVERIFY(!QFile::exists(dir->configFile()));
    {
        // The window is destroyed at the end of this block, before the file is read, so whatever
        // it writes at construction or teardown is on disk by then.
        zelkTool window;
        // No dialog of its own is up before the window is shown.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
    QSettings reader(dir->configFile(), QSettings::IniFormat);
    // The first start writes one group with three keys, each set to true, and no other group.
    QCOMPARE(reader.childGroups(), QStringList{"CloseTipAgain"});
    reader.beginGroup("CloseTipAgain");
    QCOMPARE(reader.childKeys(), (QStringList{"again", "deleteCommand", "reset"}));
    for (const QString &key : reader.childKeys())
        QCOMPARE(reader.value(key).toString(), QStringLiteral("true"));
    // Lower-casing catches the word in any capitalisation.
    QVERIFY(!readFile(dir->configFile()).toLower().contains("password"));
}

void tst_ZelkTool::laterStartReadsPaths()
{
    // The port name is stored quoted with surrounding spaces; the window must read it trimmed, as
    // the third comparison below shows.
    const QByteArray content = "[ImageFilePath]\nimageFilePath=/fw/app.bin\nUbootFilePath=/fw/uboot.bin\n"
                               "[SerialPortInfo]\nportName=\" COM7 \"\n"
                               "[Device]\ndefaultPassword=Zq93rk\n";
    writeFile(dir->configFile(), content);
    zelkTool window;
    QCOMPARE(window.imageFilePath, QStringLiteral("/fw/app.bin"));
    QCOMPARE(window.ubootFilePath, QStringLiteral("/fw/uboot.bin"));
    QCOMPARE(window.storedPortName, QStringLiteral("COM7"));
    // A later start writes nothing, and the password is not logged.
    QCOMPARE(readFile(dir->configFile()), content);
    QVERIFY(!readFile(AppDirectory::logDirectory()).contains("Zq93rk"));
    // Each file in the log directory is searched for the stored password.
    for (const QString &file : QDir(AppDirectory::logDirectory()).entryList(QDir::Files))
        QVERIFY(!readFile(AppDirectory::logDirectory() + '/' + file).contains("Zq93rk"));
}

void tst_ZelkTool::teardownStopsWorkerThread()
{
    auto window = std::make_unique<zelkTool>();
    // The thread has no parent (see the connection tests), so this pointer stays valid after the
    // window is gone.
    QThread *thread = window->workerThread;
    QCOMPARE(window->worker->thread(), thread);
    thread->start();
    QVERIFY(thread->isRunning());
    // isFinished right after the destructor returns shows the destructor waited for the thread
    // instead of leaving it running.
    window.reset();
    QVERIFY(thread->isFinished());
}

void tst_ZelkTool::teardownDeletesWhatTheWindowMade()
{
    auto window = std::make_unique<zelkTool>();
    // QPointer becomes null when its object is deleted; the three windows have no parent, so only
    // the window's destructor can delete them.
    const QList<QPointer<QObject>> made{window->upgradeWnd,    window->waitingWnd,   window->passwordVerify,
                                        window->emptyDelegate, window->refreshTimer, window->dtuExitTimer};
    window.reset();
    for (const QPointer<QObject> &object : made)
        QVERIFY(object.isNull());
}

void tst_ZelkTool::programEndsWithoutThreadWarning()
{
    // With again=false the close button closes without asking (see the again false row of
    // closeButton), so the child ends on its own.
    writeFile(dir->configFile(), "[CloseTipAgain]\nagain=false\n");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {childSwitch, dir->path()});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray err = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The child prints this only after its window's scope has ended, so it shows the destructor
    // returned; stderr is attached to help read a failure.
    QVERIFY2(child.readAllStandardOutput().contains("window destroyed"), err.constData());
    // Qt prints this warning when a QThread object is destroyed while its thread still runs.
    QVERIFY2(!err.contains("QThread: Destroyed while thread is still running"), err.constData());
    // The link object was built and torn down in the worker thread.
    QVERIFY2(err.contains("~qwvp"), err.constData());
}

// answer is empty when no dialog should appear; otherwise it ends with ok or cancel for the button
// to press, and a tick prefix ticks the do-not-ask box first. stored is the again value
// afterwards, empty when the key is absent.
void tst_ZelkTool::closeButton_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no file") << QByteArray() << "" << true << "";
    QTest::newRow("again false") << QByteArray("[CloseTipAgain]\nagain=false\n") << "" << true << "false";
    QTest::newRow("again true, Cancel") << QByteArray("[CloseTipAgain]\nagain=true\n") << "cancel" << false << "true";
    QTest::newRow("again true, OK") << QByteArray("[CloseTipAgain]\nagain=true\n") << "ok" << true << "true";
    QTest::newRow("again true, ticked OK") << QByteArray("[CloseTipAgain]\nagain=true\n") << "tick ok" << true << "false";
}

void tst_ZelkTool::closeButton()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(QString, stored);
    zelkTool window;
    // The window's own first start wrote defaults; put the case's file in their place.
    QFile::remove(dir->configFile());
    // An empty row leaves no file at all, the no file case.
    if (!content.isEmpty())
        writeFile(dir->configFile(), content);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool asked = false;
    whenMessageOpen([&](Message *m) {
        asked = true;
        QCOMPARE(m->findChild<QLabel *>("titleTips")->text(), QStringLiteral("Attention"));
        QCOMPARE(m->findChild<QLabel *>("messageTips")->text(),
                 QStringLiteral("Closing the rendivo will disconnect you from device.Are you sure you want to disconnect ?"));
        if (answer.startsWith("tick"))
            m->findChild<QCheckBox *>("displayAgain_cb")->click();
        // Rows ending in ok press OK; the cancel row presses Cancel.
        m->findChild<QPushButton *>(answer.endsWith("ok") ? "question_okBtn" : "question_cancelBtn")->click();
    });
    QTest::mouseClick(widget(&window, "close_btn"), Qt::LeftButton);
    // The dialog appears only when again is true; a missing file or again=false closes straight
    // away.
    QCOMPARE(asked, !answer.isEmpty());
    QCOMPARE(window.isVisible(), !closed);
    // Only a ticked OK writes false, so later closes stop asking; plain OK and Cancel leave true.
    QCOMPARE(QSettings(dir->configFile(), QSettings::IniFormat).value("CloseTipAgain/again").toString(), stored);
}

// The drag zone spans y from 1 to 79 inclusive across the full width; y 0, y 80 and the page area
// below do not drag.
void tst_ZelkTool::titleBarDrag_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("drags");
    QTest::newRow("y 1") << QPoint(600, 1) << true;
    QTest::newRow("y 79") << QPoint(600, 79) << true;
    QTest::newRow("left edge") << QPoint(5, 40) << true;
    QTest::newRow("right edge") << QPoint(1220, 40) << true;
    QTest::newRow("y 0") << QPoint(600, 0) << false;
    QTest::newRow("y 80") << QPoint(600, 80) << false;
    QTest::newRow("page") << QPoint(600, 400) << false;
}

void tst_ZelkTool::titleBarDrag()
{
    QFETCH(QPoint, press);
    QFETCH(bool, drags);
    zelkTool window;
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken after showing, because the window system may place the window away from (100, 100).
    const QPoint start = window.pos();

    sendMouse(&window, QEvent::MouseButtonPress, Qt::LeftButton, press);
    // The offset is recorded on every press, inside the zone or not. For example a window at (100,
    // 100) pressed at (600, 1) gives a global point of (700, 101) and an offset of (600, 1).
    QCOMPARE(window.dragOffset, window.mapToGlobal(press) - start);
    sendMouse(&window, QEvent::MouseMove, Qt::LeftButton, press + QPoint(40, 25));
    // Moving the mouse by (40, 25) with the offset above gives a global point of (740, 126) minus
    // (600, 1), that is start plus (40, 25).
    const QPoint expected = drags ? start + QPoint(40, 25) : start;
    QCOMPARE(window.pos(), expected);
    // windowPos keeps its initial (0, 0) when no drag took place.
    QCOMPARE(window.windowPos, drags ? expected : QPoint(0, 0));
    sendMouse(&window, QEvent::MouseButtonRelease, Qt::LeftButton, press);
    QVERIFY(!window.dragging);
    // After release a move, even a large one, must not move the window.
    sendMouse(&window, QEvent::MouseMove, Qt::NoButton, press + QPoint(90, 90));
    QCOMPARE(window.pos(), expected);
}

void tst_ZelkTool::rightPressRecordsOffsetOnly()
{
    zelkTool window;
    window.move(50, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.pos();
    sendMouse(&window, QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 40));
    // A right press records the offset but never starts a drag.
    QVERIFY(!window.dragging);
    QCOMPARE(window.dragOffset, window.mapToGlobal(QPoint(300, 40)) - start);
    sendMouse(&window, QEvent::MouseMove, Qt::RightButton, QPoint(350, 70));
    QCOMPARE(window.pos(), start);
    QCOMPARE(window.windowPos, QPoint(0, 0));
}

void tst_ZelkTool::overlayMovesWindow()
{
    zelkTool window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Invoked by name through the meta-object, the way a connected signal reaches the slot; the
    // window moves to the point and records it in windowPos.
    QVERIFY(QMetaObject::invokeMethod(&window, "onWaitingPosChanged", Q_ARG(QPoint, QPoint(140, 90))));
    QCOMPARE(window.pos(), QPoint(140, 90));
    QCOMPARE(window.windowPos, QPoint(140, 90));
}

// While the waiting overlay is up, a user's click on a page button reaches nothing; once it is
// gone, the same click opens the page.
void tst_ZelkTool::overlayBlocksClicks()
{
    zelkTool window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The general button sits inside this frame, which starts hidden; without showing it the click
    // could not reach the button at all.
    window.ui->general_frame->show();
    QPushButton *general = widget<QPushButton>(&window, "general_btn");
    auto *pages = widget<QStackedWidget>(&window, "stackedWidget");
    auto click = [&] {
        // The click goes to the window handle at the button's position in window coordinates, so
        // it is delivered to whatever widget is topmost there, the overlay when it is visible.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, general->mapTo(&window, general->rect().center()));
        QCoreApplication::processEvents();
    };

    QVERIFY(QMetaObject::invokeMethod(&window, "onWaitingVisible", Q_ARG(bool, true)));
    QVERIFY(window.waitingWnd->isVisible());
    click();
    QCOMPARE(pages->currentIndex(), 0);

    QVERIFY(QMetaObject::invokeMethod(&window, "onWaitingVisible", Q_ARG(bool, false)));
    QVERIFY(!window.waitingWnd->isVisible());
    click();
    // Page index 2 is the one the general button opens.
    QCOMPARE(pages->currentIndex(), 2);
}

// The language button uses a different icon pair for each language, so it has a row per value of
// isEnglish.
void tst_ZelkTool::pressedLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("pressedIcon");
    QTest::addColumn<QString>("releasedIcon");
    QTest::newRow("close") << "close_btn" << true << ":/new/image/20.png" << ":/new/image/19.png";
    QTest::newRow("minimise") << "min_btn" << true << ":/new/image/22.png" << ":/new/image/21.png";
    QTest::newRow("relogin") << "relogin_btn" << true << ":/new/image/relogin2.png" << ":/new/image/relogin.png";
    QTest::newRow("language, English") << "min_btn_2" << true << ":/new/image/26.png" << ":/new/image/23.png";
    QTest::newRow("language, Chinese") << "min_btn_2" << false << ":/new/image/25.png" << ":/new/image/24.png";
}

void tst_ZelkTool::pressedLooks()
{
    QFETCH(QString, name);
    QFETCH(bool, english);
    QFETCH(QString, pressedIcon);
    QFETCH(QString, releasedIcon);
    zelkTool window;
    // Set before the signals fire, so the slots choose the icon pair for that language.
    window.isEnglish = english;
    // Looked up inside the title frame only, so a button of the same name elsewhere is not picked.
    QPushButton *button = widget(&window, "frame")->findChild<QPushButton *>(name);
    QVERIFY(button);
    // The signals alone: a click would also run the buttons' actions.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // setDown makes the button draw as pressed, matching what a real press would show.
    button->setDown(true);
    QVERIFY(QMetaObject::invokeMethod(button, "pressed"));
    // Pressed gives the grey-blue background; released, below, goes back to white, with the same
    // borders both times.
    QCOMPARE(button->styleSheet(), QStringLiteral("QPushButton {border: 1px solid #e9e9e9;background-color: #9ba8b9; "
                                                  "border-top:none;border-bottom:none;border-right:none}"));
    // Icons are compared only when the resource exists in this build, as 32 pixel images.
    if (QFile::exists(pressedIcon))
        QCOMPARE(button->icon().pixmap(32).toImage(), QIcon(pressedIcon).pixmap(32).toImage());
    QVERIFY(QMetaObject::invokeMethod(button, "released"));
    QCOMPARE(button->styleSheet(), QStringLiteral("QPushButton {border: 1px solid #e9e9e9;background-color: #ffffff; "
                                                  "border-top:none;border-bottom:none;border-right:none}"));
    if (QFile::exists(releasedIcon))
        QCOMPARE(button->icon().pixmap(32).toImage(), QIcon(releasedIcon).pixmap(32).toImage());
    // Only the signals fired, so even the close button's row leaves the window open.
    QVERIFY(window.isVisible());
}

void tst_ZelkTool::languageToggle()
{
    // A catalogue in the fixed place beside the executable, compiled by the toolkit's lrelease.
    const QString lrelease = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lrelease";
    // Skipped rather than failed, since the catalogue cannot be built without the tool.
    if (!QFile::exists(lrelease))
        QSKIP("lrelease is not installed");
    QDir(dir->path()).mkdir("translations");
    const QString ts = dir->path() + "/zh_CN.ts";
    // A one-message catalogue in the zelkTool context, so window.tr can show whether it was
    // loaded.
    writeFile(ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"zh_CN\">\n"
                  "<context><name>zelkTool</name><message><source>Attention</source>"
                  "<translation>\xe6\xb3\xa8\xe6\x84\x8f</translation></message></context>\n</TS>\n");
    QProcess compile;
    compile.start(lrelease, {ts, "-qm", dir->path() + "/translations/zh_CN.qm"});
    QVERIFY(compile.waitForFinished(30000));
    QCOMPARE(compile.exitCode(), 0);

    zelkTool window;
    // Before the toggle no catalogue is loaded and the source text comes back.
    QCOMPARE(window.tr("Attention"), QStringLiteral("Attention"));
    widget<QPushButton>(&window, "min_btn_2")->click();  // hidden, but still the toggle
    QVERIFY(!window.isEnglish);
    QCOMPARE(window.tr("Attention"), QString::fromUtf8("\xe6\xb3\xa8\xe6\x84\x8f"));
    // The version label is the same in both languages.
    QCOMPARE(widget<QLabel>(&window, "label_14")->text(), QStringLiteral("   Rendivo V6.35"));
    widget<QPushButton>(&window, "min_btn_2")->click();
    QVERIFY(window.isEnglish);
    QCOMPARE(window.tr("Attention"), QStringLiteral("Attention"));
    QCOMPARE(widget<QLabel>(&window, "label_14")->text(), QStringLiteral("   Rendivo V6.35"));

    // Without a catalogue the toggle changes direction but shows English both ways.
    QFile::remove(dir->path() + "/translations/zh_CN.qm");
    widget<QPushButton>(&window, "min_btn_2")->click();
    QVERIFY(!window.isEnglish);
    // With the file gone the switch to Chinese loads nothing, so tr returns the source text.
    QCOMPARE(window.tr("Attention"), QStringLiteral("Attention"));
    widget<QPushButton>(&window, "min_btn_2")->click();
    QVERIFY(window.isEnglish);
}

// The program's start and end in a process of its own: the window is shown, its worker thread
// runs, and the close button (not asking) ends the event loop.
int tst_ZelkTool::runWindowChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The parent passes its temporary directory, so the child reads the again=false file the
    // parent wrote and closes without asking.
    AppDirectory::setPath(QString::fromLocal8Bit(argv[2]));
    qInstallMessageHandler(messageHandler);
    int code = 0;
    {
        zelkTool window;
        // As a connection does: the worker builds its link object (and the port monitor's
        // thread) when its thread starts, and is deleted when the thread finishes.
        connect(window.workerThread, SIGNAL(finished()), window.worker, SLOT(deleteLater()));
        connect(window.workerThread, SIGNAL(started()), window.worker, SLOT(threadStart()));
        // Started after both connections exist, so started cannot fire before threadStart is
        // connected.
        window.workerThread->start();
        window.show();
        // The delay lets the event loop start and the window appear before the close button is
        // clicked.
        QTimer::singleShot(50, &window, [&window] {
            window.findChild<QPushButton *>("close_btn")->click();
        });
        code = app.exec();
    }
    // Reached only after the window's destructor has returned, which the parent checks on stdout.
    fprintf(stdout, "window destroyed\n");
    return code;
}

// A hand-written main instead of QTEST_MAIN lets the same executable run as the child; three
// arguments are needed because runWindowChild reads the second one as a path.
int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], childSwitch) == 0)
        return tst_ZelkTool::runWindowChild(argc, argv);
    QApplication app(argc, argv);
    tst_ZelkTool test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zelktool.moc"
