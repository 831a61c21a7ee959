#ifndef SHOWNWINDOWTEST_H
#define SHOWNWINDOWTEST_H

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "BuiltCatalogue.h"
#include "SerialPortSetting.h"
#include "SimulatedPortListing.h"
#include "TempAppDir.h"
#include "UnansweredDialogWatchdog.h"
#include "WidgetByName.h"
#include "qwvp.h"
#include "wvpThread.h"
#include "zelktool.h"

// What a test of the whole window starts from: its own application directory and the window,
// shown, and a modal dialog that the test leaves unanswered fails it. Test classes derive from it
// and call openWindow() from init() and closeWindow() from cleanup(). Header only, for the
// widget tests (the support library itself has no widgets).
class ShownWindowTest
{
public:
    // Connects a shown window to the simulated reader on `port` through its own dialog, NFC
    // chosen, the port listed as a USB-serial reader, and shortens the worker's NFC waits. The port
    // stays listed: the caller clears the lister once the window is gone. Open to test classes
    // that keep their own window.
    static void connectThroughNfcDialog(zelkTool *window, const QString &port)
    {
        listSimulatedPort(port, QStringLiteral("USB-SERIAL Reader"));
        widget<QPushButton>(window, "serialInfobtn")->click();
        SerialPortSetting *dialog = window->serialPortSetting;
        widget<QComboBox>(dialog, "type_cbx")->setCurrentIndex(1);
        QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
        ports->setCurrentIndex(ports->findText(port));
        QCOMPARE(ports->currentText(), port);
        widget<QPushButton>(dialog, "save_btn")->click();
        shortenNfcWaits(window);
    }
    // Shortens the worker's waits on the reader and the tag.
    static void shortenNfcWaits(zelkTool *window)
    {
        wvpThread *worker = window->worker;
        QMetaObject::invokeMethod(worker, [worker] {
            worker->session->setPn532WaitMs(150);
            worker->session->setNfcPausePercent(0);
            worker->setWaitScale(0.01);
        }, Qt::BlockingQueuedConnection);
    }

    // Scales the worker's fixed pauses (0: none), for a connected window.
    static void scaleWorkerWaits(zelkTool *window, double scale)
    {
        wvpThread *worker = window->worker;
        QMetaObject::invokeMethod(worker, [worker, scale] { worker->setWaitScale(scale); },
                                  Qt::BlockingQueuedConnection);
    }

protected:
    void openWindow()
    {
        dir = std::make_unique<TempAppDir>();
        window = std::make_unique<zelkTool>();
        window->show();
    }
    // Puts the built catalogue where the language toggle loads it from: translations/ beside
    // the program. A failure fails the test; the caller returns on QTest::currentTestFailed().
    void installCatalogue()
    {
        QVERIFY(QFile::exists(builtCatalogue()));
        QVERIFY(QDir(dir->path()).mkpath("translations"));
        QVERIFY(QFile::copy(builtCatalogue(), dir->path() + "/translations/zh_CN.qm"));
    }
    // Connects the shown window to the serial port through its own dialog, as a user does,
    // with the password "123456", and shortens the worker's waits. Returns after Save; the
    // port stays listed until closeWindow().
    void connectThroughSerialDialog(const QString &port)
    {
        listSimulatedPort(port);
        widget<QPushButton>(window.get(), "serialInfobtn")->click();
        SerialPortSetting *dialog = window->serialPortSetting;
        QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
        ports->setCurrentIndex(ports->findText(port));
        widget<QLineEdit>(dialog, "loginPwd_lineedit")->setText("123456");
        widget<QPushButton>(dialog, "save_btn")->click();
        wvpThread *worker = window->worker;
        QMetaObject::invokeMethod(worker, [worker] {
            worker->session->readTimeout = 300;
            worker->session->setAnswerGraceMs(200);
            worker->session->setImageChunkPauseMs(0);
            worker->setWaitScale(0.01);
        }, Qt::BlockingQueuedConnection);
    }
    void closeWindow()
    {
        window.reset();
        // Kept while connected: the worker's port monitor lists the ports during a restart, and
        // a pty is in no system list, so it would count as unplugged and be closed.
        setSerialPortLister(nullptr);
        dir.reset();
    }

    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<zelkTool> window;
};

#endif // SHOWNWINDOWTEST_H
