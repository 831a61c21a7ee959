#include "zelktool.h"

#include "AccessType.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "SimDevice.h"
#include "StatusProfile.h"
#include "TempAppDir.h"
#include "UnansweredDialogWatchdog.h"
#include "WaitingWnd.h"
#include "qwvp.h"
#include "wvpThread.h"
#include "WidgetByName.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Notes what the window had received when the waiting overlay first went away.
class OverlayHideWatch : public QObject
{
public:
    // productName: the window's record of the connected device.
    OverlayHideWatch(QWidget *overlay, const QString *productName) : productName(productName)
    {
        overlay->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !hidden) {
            hidden = true;
            productNameAtHide = *productName;
        }
        return false;
    }
    bool hidden = false;
    QString productNameAtHide;

private:
    const QString *productName;
};

}

// The window with its real worker against a simulated device on a pty: the serial-port
// dialog's Save connects, logs in, sets the clock and reads the status.
class tst_ZelkToolDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveConnectsAndReads();
    void wrongPassword();
    void vanishedDevice();
    void lateDeviceKeepsOverlay();

private:
    // Opens the dialog by the serial information button, types the password and saves.
    void saveWithPassword(const QString &password);
    QLabel *statusLabel() { return widget<QLabel>(window.get(), "serialStatus_label"); }

    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<StatusProfile> profile;
    std::unique_ptr<zelkTool> window;
};

void tst_ZelkToolDevice::init()
{
    dir = std::make_unique<TempAppDir>();
    device = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(QStringLiteral("KQ2381"));
    QVERIFY(profile->isValid());
    profile->install(*device);
    profile->writeConfig();
    const QString path = device->portPath();
    setSerialPortLister([path] { return QList<SerialPortEntry>{{path, path, QStringLiteral("sim")}}; });
    window = std::make_unique<zelkTool>();
}

void tst_ZelkToolDevice::cleanup()
{
    window.reset();
    setSerialPortLister(nullptr);
    profile.reset();
    device.reset();
    dir.reset();
}

void tst_ZelkToolDevice::saveWithPassword(const QString &password)
{
    widget<QPushButton>(window.get(), "serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QVERIFY(dialog->isVisible());
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(device->portPath()));
    QCOMPARE(ports->currentText(), device->portPath());
    widget<QLineEdit>(dialog, "loginPwd_lineedit")->setText(password);
    widget<QPushButton>(dialog, "save_btn")->click();
    // Short serial waits for what follows the login (a dead line is given up after 0.5 s).
    wvpThread *worker = window->worker;
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->readTimeout = 300;
        worker->session->setAnswerGraceMs(200);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
}

void tst_ZelkToolDevice::saveConnectsAndReads()
{
    saveWithPassword(QStringLiteral("123456"));
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel()->text(), QStringLiteral(" Serial port is connected."), 10000);
    QCOMPARE(statusLabel()->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);font-size:16px;font-family:'Arial'"));
    QVERIFY(window->closeWaitPending);

    // The login, then each request logs in again before its frames: product name and part
    // number of the clock request, then the status GETs. The connection's clock request has an
    // empty list, so this model's clock (seconds and zone) is not set.
    const int statusFrames = profile->frames();
    QVERIFY(statusFrames > 0);
    QTRY_VERIFY_WITH_TIMEOUT(device->frameCount() >= 5 + statusFrames, 10000);
    const QStringList frames = device->frames();
    const QString login = "7e010b00" + hex("123456") + "7e";
    QCOMPARE(frames.value(0), login);
    QCOMPARE(frames.value(1), login);
    QCOMPARE(frames.value(2), QStringLiteral("7e040600717e"));
    QCOMPARE(frames.value(3), QStringLiteral("7e040600757e"));
    QCOMPARE(frames.value(4), login);
    QCOMPARE(frames.filter(QRegularExpression("^7e05....0b")), QStringList());
    const QStringList status = frames.mid(5, statusFrames);
    QCOMPARE(status.size(), statusFrames);
    for (const QString &frame : status)
        QVERIFY2(frame.startsWith("7e04"), qPrintable(frame));
    QCOMPARE(status.first(), QStringLiteral("7e040600717e"));
    // The status record reaches the status page, which takes the overlay away. The overlay may
    // not be up yet when the frames are in, so wait for the record first.
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QStringLiteral("KQ2381"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
}

void tst_ZelkToolDevice::wrongPassword()
{
    saveWithPassword(QStringLiteral("999999"));
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel()->text(), QStringLiteral("The password is wrong. Please enter it again."),
                              10000);
    QCOMPARE(statusLabel()->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);font-size:16px;font-family:'Arial'"));
    QCOMPARE(widget<QLabel>(window.get(), "actionStatus")->text(), QStringLiteral("Fail"));
    QVERIFY(!window->waitingWnd->isVisible());
    QCOMPARE(device->frames().value(0), "7e010b00" + hex("999999") + "7e");
    QCOMPARE(device->frameCount(), 1);
}

void tst_ZelkToolDevice::vanishedDevice()
{
    saveWithPassword(QStringLiteral("123456"));
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel()->text(), QStringLiteral(" Serial port is connected."), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(device->frameCount() >= 5 + profile->frames(), 10000);
    device->kill();
    // The next read of a page finds the device gone.
    emit window->accessDevice(ACCESS_READ_STATUS, QVariantList());
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel()->text(),
                              QStringLiteral("The device is disconnected from the computer. Please reconnect."), 15000);
    QVERIFY(widget(window.get(), "serialInfobtn")->isHidden());
    QVERIFY(!widget(window.get(), "reconnect_frame")->isHidden());
    QVERIFY(!window->waitingWnd->isVisible());
    QCOMPARE(widget<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 0);
}

// A device that answers every frame late: the overlay stays up through the whole status
// read and goes only with the status record.
void tst_ZelkToolDevice::lateDeviceKeepsOverlay()
{
    SimDevice::Behaviour late;
    late.delayMs = 600;
    device->setDefaultBehaviour(late);
    OverlayHideWatch watch(window->waitingWnd, &window->deviceInfo.productName);
    saveWithPassword(QStringLiteral("123456"));
    wvpThread *worker = window->worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->session->readTimeout = 1500; },
                              Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(window->waitingWnd->isVisible(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QStringLiteral("KQ2381"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    QVERIFY(watch.hidden);
    QCOMPARE(watch.productNameAtHide, QStringLiteral("KQ2381"));
    QVERIFY(!widget(window.get(), "status_frame")->isHidden());
}

QTEST_MAIN(tst_ZelkToolDevice)
#include "tst_zelktool_device.moc"
