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

#include "LeBytes.h"
#include "NfcImageFixture.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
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

// A sensor's tag as the simulated reader holds it: both temperature limits (30.0 and 10.0),
// the temperature row collected and calibrated, and the given threshold block.
void loadSensorTag(SimNfcReader &reader, const QByteArray &product, const QByteArray &pn, QByteArray block)
{
    NfcImageFixture image;
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded(product, 8));
    image.putImage(64, NfcImageFixture::padded(pn, 64));
    image.putImage(450, LeBytes().u16(3600).data());
    image.putImage(448, LeBytes().u16(600).data());
    image.putImage(384, LeBytes().u8(4).i16(300).i16(100).u16(300).u16(600).u8(1).i16(860).i16(500).data());
    image.putImage(398, QByteArray(14, '\0'));
    block.replace(0, 3, QByteArray::fromHex("010001"));
    block.replace(4, 2, LeBytes().i16(-5).data());
    image.putImage(512, block);
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
}

// Connects the window through the serial-port dialog to the reader and opens Device Settings.
bool openSensorPage(zelkTool &window, SimNfcReader &reader)
{
    const QString port = reader.portPath();
    setSerialPortLister([port] { return QList<SerialPortEntry>{{port, QStringLiteral("USB-SERIAL CH340"), QStringLiteral("simulated")}}; });
    window.findChild<QPushButton *>(QStringLiteral("serialInfobtn"))->click();
    SerialPortSetting *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        dialog = dialog ? dialog : qobject_cast<SerialPortSetting *>(w);
    if (!dialog)
        return false;
    dialog->findChild<QComboBox *>(QStringLiteral("type_cbx"))->setCurrentIndex(1);
    QComboBox *ports = dialog->findChild<QComboBox *>(QStringLiteral("serialPort_cbx"));
    ports->setCurrentIndex(ports->findText(port));
    dialog->findChild<QPushButton *>(QStringLiteral("save_btn"))->click();
    dialog->hide();
    QLineEdit *over = window.findChild<QLineEdit *>(QStringLiteral("thresholdTempGrater_lineedit"));
    if (!runUntil([over] { return over->text() == QLatin1String("30"); }, 30000)) {
        fprintf(stderr, "the tag's settings did not arrive\n");
        return false;
    }
    window.findChild<QPushButton *>(QStringLiteral("deviceSetting_btn"))->click();
    return true;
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
    };
    for (const View &v : views) {
        v.show();
        failures += save(&window, out, v.file) ? 0 : 1;
    }

    // The Device Settings page of two sensors read through the NFC reader: a JH832 with its
    // CO2 alarm on, and a ZV610 with a PT100 probe, its threshold and calibration rows open.
    {
        SimNfcReader reader;
        QByteArray block(112, '\0');
        block.replace(74, 3, LeBytes().u16(1500).u8(1).data());
        loadSensorTag(reader, "JH832", "JH832-E0", block);
        failures += openSensorPage(window, reader) && save(&window, out, "device_settings_jh832.png") ? 0 : 1;
    }
    {
        SimNfcReader reader;
        QByteArray block(112, '\0');
        block.replace(8, 2, LeBytes().i16(250).data());
        loadSensorTag(reader, "ZV610", "PT100-E0", block);
        failures += openSensorPage(window, reader) && save(&window, out, "device_settings_zv610.png") ? 0 : 1;
    }
    setSerialPortLister(nullptr);
    return failures ? 1 : 0;
}
