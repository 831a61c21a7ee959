// Runs the real window against a simulated device on a pty and saves PNGs: the serial-port
// dialog, then the window after the dialog's Save has connected. Used by
// scripts/screenshot-window. Further views of a connected window go into the list at the end.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "SimDevice.h"
#include "StatusProfile.h"
#include "TempAppDir.h"
#include "zelktool.h"

namespace {

// Lets the event loop run until done() holds or ms have passed.
bool runUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool save(QWidget *widget, const QDir &out, const char *file)
{
    runUntil([] { return false; }, 300);   // let the pictures and the style settle
    const bool ok = widget->grab().save(out.filePath(QLatin1String(file)));
    fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(out.filePath(QLatin1String(file))));
    return ok;
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QFile qss(":/new/image/rendivoElement.qss");
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromLatin1(qss.readAll()));

    // A fresh application directory and a KQ2381 that answers the login, clock and status.
    TempAppDir dir;
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    profile.install(device);
    const QString port = device.portPath();
    setSerialPortLister([port] { return QList<SerialPortEntry>{{port, port, QStringLiteral("simulated")}}; });

    zelkTool window;
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("serialInfobtn"))->click();
    SerialPortSetting *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        dialog = dialog ? dialog : qobject_cast<SerialPortSetting *>(w);
    if (!dialog || !dialog->isVisible()) {
        fprintf(stderr, "serial-port dialog not shown\n");
        return 1;
    }
    QComboBox *ports = dialog->findChild<QComboBox *>(QStringLiteral("serialPort_cbx"));
    ports->setCurrentIndex(ports->findText(port));
    dialog->findChild<QLineEdit *>(QStringLiteral("loginPwd_lineedit"))->setText(QStringLiteral("123456"));
    int failures = save(dialog, out, "serial_port_dialog.png") ? 0 : 1;

    dialog->findChild<QPushButton *>(QStringLiteral("save_btn"))->click();
    dialog->hide();
    QLabel *status = window.findChild<QLabel *>(QStringLiteral("serialStatus_label"));
    if (!runUntil([status] { return status->text() == QLatin1String(" Serial port is connected."); }, 10000)) {
        fprintf(stderr, "no connection: %s\n", qPrintable(status->text()));
        return 1;
    }
    // The status read that the connection sent has its answers by now.
    runUntil([&device] { return device.frameCount() >= 6; }, 5000);

    // Views of the connected window: a file name and how to get there.
    struct View { const char *file; std::function<void()> show; };
    const View views[] = {
        {"window_connected.png", [] {}},
        {"window_status.png", [&window, &device] {
             // The Status entry reads the device again; the page shows what it answered.
             const int before = device.frameCount();
             window.findChild<QPushButton *>(QStringLiteral("status_btn"))->click();
             runUntil([&device, before] { return device.frameCount() >= before + 6; }, 5000);
             runUntil([] { return false; }, 1000);
         }},
        {"window_modbus_channels.png", [&window, &device] {
             // The Channel entry reads the device's Modbus channel table: three channels.
             device.setGetAnswer(QByteArray::fromHex("30"), QByteArray::fromHex("6400" "2c01" "0300"));
             const char *const channels[] = {"0107020200016400", "010801030100c800", "0109010600022c01"};
             const char *const names[] = {"Flow", "Level", "Temp"};
             for (int n = 1; n <= 16; ++n) {
                 QByteArray record = n <= 3 ? QByteArray::fromHex(channels[n - 1]) : QByteArray(8, '\0');
                 record += QByteArray(n <= 3 ? names[n - 1] : "").leftJustified(16, '\0');
                 device.setGetAnswer(QByteArray(1, char(0x2f)) + char(n), record);
             }
             window.findChild<QPushButton *>(QStringLiteral("channel_btn"))->click();
             QLineEdit *third = window.findChild<QLineEdit *>(QStringLiteral("modbusChannelName3_lineedit"));
             runUntil([third] { return third->text() == QLatin1String("Temp"); }, 20000);
             runUntil([] { return false; }, 1000);
         }},
    };
    for (const View &v : views) {
        v.show();
        failures += save(&window, out, v.file) ? 0 : 1;
    }
    setSerialPortLister(nullptr);
    return failures ? 1 : 0;
}
