// Runs the real window against a simulated device on a pty and saves PNGs: a later start
// (config.ini present), where the serial-port dialog comes up by itself over the window, the
// dialog, then the window after the dialog's Save has connected. Used by
// scripts/screenshot-window. Further views of a connected window go into the list at the end;
// the last three show the Modbus-family page's Basic, RS485 and RS232 tabs of a KQ4683.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTimer>

#include <functional>

#include "AppDirectory.h"
#include "OpenFileChooser.h"
#include "PageAnswers.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "SimDevice.h"
#include "SimLoraBlock.h"
#include "StatusProfile.h"
#include "StyleSheet.h"
#include "TempAppDir.h"
#include "WaitingWnd.h"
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

// The simulated controllers have no channel table: the notice of the channel read is
// closed as it comes, so that the page's own read can run.
void closeNoticesAsTheyCome(QWidget &window)
{
    if (window.findChild<QTimer *>(QStringLiteral("noticeCloser")))
        return;
    auto *closer = new QTimer(&window);
    closer->setObjectName(QStringLiteral("noticeCloser"));
    QObject::connect(closer, &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("Message"))
                w->close();
    });
    closer->start(50);
}

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// No picture of a page under the waiting overlay of a read still running.
void waitForReads()
{
    runUntil([] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<WaitingWnd *>(w))
                return false;
        return true;
    }, 30000);
}

// Connects the window through the serial-port dialog to the device.
bool connectTo(zelkTool &window, SimDevice &device)
{
    const QString port = device.portPath();
    setSerialPortLister([port] { return QList<SerialPortEntry>{{port, port, QStringLiteral("simulated")}}; });
    window.findChild<QPushButton *>(QStringLiteral("serialInfobtn"))->click();
    SerialPortSetting *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        dialog = dialog ? dialog : qobject_cast<SerialPortSetting *>(w);
    if (!dialog)
        return false;
    QComboBox *ports = dialog->findChild<QComboBox *>(QStringLiteral("serialPort_cbx"));
    ports->setCurrentIndex(ports->findText(port));
    dialog->findChild<QLineEdit *>(QStringLiteral("loginPwd_lineedit"))->setText(QStringLiteral("123456"));
    dialog->findChild<QPushButton *>(QStringLiteral("save_btn"))->click();
    dialog->hide();
    const int before = device.frameCount();
    if (!runUntil([&device, before] { return device.frameCount() >= before + 12; }, 10000))
        return false;
    // Its status read ends with the overlay gone: only then do the pages know the device.
    waitForReads();
    return true;
}

// Clicks a side-menu button and waits until the device has answered the page's read.
void openPage(zelkTool &window, SimDevice &device, const char *button)
{
    const int before = device.frameCount();
    window.findChild<QPushButton *>(QLatin1String(button))->click();
    runUntil([&device, before] { return device.frameCount() > before + 4; }, 5000);
    runUntil([] { return false; }, 1500);
}

bool save(QWidget *widget, const QDir &out, const char *file)
{
    waitForReads();
    runUntil([] { return false; }, 300);   // let the pictures and the style settle
    const bool ok = widget->grab().save(out.filePath(QLatin1String(file)));
    fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(out.filePath(QLatin1String(file))));
    return ok;
}

// What the screen shows where the widget stands: windows over it included.
bool saveScreen(QWidget *widget, const QDir &out, const char *file)
{
    waitForReads();
    runUntil([] { return false; }, 300);
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    const QPixmap shot = widget->screen()->grabWindow(0, at.x(), at.y(), widget->width(), widget->height());
    const bool ok = shot.save(out.filePath(QLatin1String(file)));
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
    // A fresh application directory and a KQ2381 that answers the login, clock and status.
    TempAppDir dir;
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    // Edition 0000 (0001 would leave the LoRaWAN page its Basic tab only) and firmware 3.00.
    profile.setAnswer(QStringLiteral("78"), QStringLiteral("t:0000"));
    profile.setAnswer(QStringLiteral("74"), QStringLiteral("t:0300"));
    profile.install(device);
    PageAnswers::application(device);
    // A DU4-series controller for the cloud views of the General page.
    SimDevice cloud;
    PageAnswers::status(cloud, QStringLiteral("KQ4681"));
    PageAnswers::cloud(cloud);
    // A Z9 controller for the Z9 page's tabs.
    SimDevice z9;
    PageAnswers::status(z9, QStringLiteral("KQ23Z9"));
    PageAnswers::z9(z9);
    // A Modbus-family controller of the DU4 series (KQ4683) in TCP mode, with its two ports.
    SimDevice modbus;
    PageAnswers::status(modbus, QStringLiteral("KQ4681"));
    PageAnswers::cloud(modbus);
    PageAnswers::modbusPorts(modbus);
    SimLoraBlock::eu868(false).serve(device);
    device.setGetAnswer(QByteArray::fromHex("28"), QByteArray::fromHex("2c010000"));   // reporting interval
    const QString port = device.portPath();
    setSerialPortLister([port] { return QList<SerialPortEntry>{{port, port, QStringLiteral("simulated")}}; });

    // A later start: config.ini is there, so the dialog is offered at once.
    QSettings(AppDirectory::configFile(), QSettings::IniFormat).setValue(QStringLiteral("SerialPortInfo/portName"), port);
    // Built, styled and shown in the program's own order.
    zelkTool window;
    applyApplicationStyleSheet(app);
    window.show();
    SerialPortSetting *dialog = window.findChild<SerialPortSetting *>();
    if (!dialog || !runUntil([dialog] { return dialog->isVisible() && dialog->isActiveWindow(); }, 5000)) {
        fprintf(stderr, "serial-port dialog not shown over the window\n");
        return 1;
    }
    fprintf(stderr, "dialog visible, active, child of the window: %s\n",
            dialog->parentWidget() == &window ? "yes" : "no");
    int failures = saveScreen(&window, out, "second_start.png") ? 0 : 1;
    QComboBox *ports = dialog->findChild<QComboBox *>(QStringLiteral("serialPort_cbx"));
    ports->setCurrentIndex(ports->findText(port));
    dialog->findChild<QLineEdit *>(QStringLiteral("loginPwd_lineedit"))->setText(QStringLiteral("123456"));
    failures += save(dialog, out, "serial_port_dialog.png") ? 0 : 1;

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
        // The LoRaWAN page: its entry reads the device's LoRa block.
        {"window_lorawan_basic_otaa.png", [&window] {
             window.findChild<QPushButton *>(QStringLiteral("lorawan_btn"))->click();
             QLineEdit *eui = window.findChild<QLineEdit *>(QStringLiteral("deviceEUI_lineedit"));
             runUntil([eui] { return !eui->text().isEmpty(); }, 30000);
         }},
        {"window_lorawan_basic_abp.png", [&window] {
             window.findChild<QComboBox *>(QStringLiteral("joinType_cbx"))->setCurrentIndex(1);
         }},
        {"window_lorawan_channel_eu868.png", [&window] {
             window.findChild<QComboBox *>(QStringLiteral("joinType_cbx"))->setCurrentIndex(0);
             window.findChild<QTabWidget *>(QStringLiteral("tabWidget_2"))->setCurrentIndex(1);
         }},
        {"window_lorawan_channel_us915.png", [&window, &device] {
             // The device moved to US915: a click on the Channel tab reads it again.
             SimLoraBlock::us915(false).serve(device);
             emit window.findChild<QTabWidget *>(QStringLiteral("tabWidget_2"))->tabBarClicked(1);
             QStackedWidget *pages = window.findChild<QStackedWidget *>(QStringLiteral("loraChannel_stackedWidget"));
             runUntil([pages] { return pages->currentIndex() == 1; }, 30000);
         }},
        {"window_lorawan_advanced.png", [&window] {
             window.findChild<QTabWidget *>(QStringLiteral("tabWidget_2"))->setCurrentIndex(2);
         }},
        {"window_device_settings.png", [&window] {
             // The Device Settings page with its help buttons, as the real window draws it.
             auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
             stack->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("page_13")));
             runUntil([] { return false; }, 500);
         }},
        {"window_general.png", [&window] {
             auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
             stack->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("page_2")));
             runUntil([] { return false; }, 500);
         }},
        // The command editor, opened from the table's Edit column: a digital-input command
        // with two output actions, then a channel trigger.
        {"command_editor_digital_input.png", [&window] {
             auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
             stack->setCurrentIndex(6);
             auto *table = window.findChild<QTableView *>(QStringLiteral("tableView"));
             emit table->clicked(table->model()->index(0, 2));
             auto select = [&window](const char *name, int code) {
                 QComboBox *combo = window.findChild<QComboBox *>(QLatin1String(name));
                 combo->setCurrentIndex(combo->findData(code));
             };
             select("if_cbx", 3);
             select("inputLevel_cbx", 1);
             window.findChild<QLineEdit *>(QStringLiteral("continuedSec_lineedit"))->setText(QStringLiteral("5"));
             window.findChild<QCheckBox *>(QStringLiteral("setLockouTime_cb"))->setChecked(true);
             window.findChild<QLineEdit *>(QStringLiteral("lockouttime_lineedit"))->setText(QStringLiteral("30"));
             select("then1_cbx", 4);
             window.findChild<QLineEdit *>(QStringLiteral("delayTimeSec1_lineedit"))->setText(QStringLiteral("2"));
             window.findChild<QLineEdit *>(QStringLiteral("durationSec1_lineedit"))->setText(QStringLiteral("10"));
             window.findChild<QToolButton *>(QStringLiteral("thenAdd1_btn"))->click();
             select("then2_cbx", 5);
             window.findChild<QComboBox *>(QStringLiteral("level2_cbx"))->setCurrentIndex(1);
             window.findChild<QComboBox *>(QStringLiteral("durationSec2_cbx"))->setCurrentIndex(2);
             window.findChild<QLineEdit *>(QStringLiteral("durationSec2_lineedit"))->setText(QStringLiteral("3"));
         }},
        {"command_editor_channel.png", [&window] {
             auto *table = window.findChild<QTableView *>(QStringLiteral("tableView"));
             emit table->clicked(table->model()->index(1, 2));
             QComboBox *channels = window.findChild<QComboBox *>(QStringLiteral("mudbusChannelStatus_cbx"));
             channels->addItem(QStringLiteral("flow(1)"), QStringLiteral("1"));
             channels->addItem(QStringLiteral("level(3)"), QStringLiteral("3"));
             // This model has no channel trigger; the picture offers it as a Modbus controller does.
             QComboBox *trigger = window.findChild<QComboBox *>(QStringLiteral("if_cbx"));
             if (trigger->findData(11) < 0)
                 trigger->addItem(QStringLiteral("Channel"), 11);
             trigger->setCurrentIndex(trigger->findData(11));
             channels->setCurrentIndex(1);
             QComboBox *condition = window.findChild<QComboBox *>(QStringLiteral("mudbusStatus_cbx"));
             condition->setCurrentIndex(condition->findData(4));
             window.findChild<QLineEdit *>(QStringLiteral("mudbusWithMa1_lineedit"))->setText(QStringLiteral("10"));
             window.findChild<QLineEdit *>(QStringLiteral("mudbusWithMa2_lineedit"))->setText(QStringLiteral("80"));
             window.findChild<QLineEdit *>(QStringLiteral("continuedSecMudbus_lineedit"))->setText(QStringLiteral("60"));
             QComboBox *action = window.findChild<QComboBox *>(QStringLiteral("then1_cbx"));
             action->setCurrentIndex(action->findData(6));
         }},
        {"application_ussd.png", [&window, &device] {
             window.findChild<QPushButton *>(QStringLiteral("settingEditCancel_btn"))->click();
             device.setHandler(nullptr);
             PageAnswers::status(device, QStringLiteral("KQ2381"));
             device.setGetAnswer(hex("15"), hex("01"));
             openPage(window, device, "application_btn");
         }},
        {"application_sms.png", [&window, &device] {
             device.setGetAnswer(hex("15"), hex("00"));
             openPage(window, device, "application_btn");
         }},
        {"general_tcp.png", [&window, &cloud] {
             cloud.setGetAnswer(hex("15"), hex("02"));
             connectTo(window, cloud);
             openPage(window, cloud, "general_btn");
         }},
        {"general_mqtt.png", [&window, &cloud] {
             cloud.setGetAnswer(hex("15"), hex("06"));
             openPage(window, cloud, "general_btn");
         }},
        // The Z9 page: the General entry reads all four tabs.
        {"z9_basic.png", [&window, &z9] {
             closeNoticesAsTheyCome(window);
             connectTo(window, z9);
             // The read of the four tabs ends with "Success" on the status line.
             QLabel *status = window.findChild<QLabel *>(QStringLiteral("actionStatus"));
             status->clear();
             openPage(window, z9, "general_btn");
             runUntil([status] { return status->text() == QLatin1String("Success"); }, 30000);
             window.findChild<QTabWidget *>(QStringLiteral("tabWidget_4"))->setCurrentIndex(0);
         }},
        {"z9_serial.png", [&window] {
             window.findChild<QTabWidget *>(QStringLiteral("tabWidget_4"))->setCurrentIndex(1);
         }},
        {"z9_gpio.png", [&window] {
             window.findChild<QTabWidget *>(QStringLiteral("tabWidget_4"))->setCurrentIndex(2);
         }},
        {"z9_ai.png", [&window] {
             window.findChild<QTabWidget *>(QStringLiteral("tabWidget_4"))->setCurrentIndex(3);
         }},
        // The Backup and Reset tab of the maintenance page, a configuration file chosen.
        {"backup_reset_tab.png", [&window] {
             window.findChild<QPushButton *>(QStringLiteral("upgrade_btn"))->click();
             auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget_5"));
             tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("templateReset_tab")));
             setOpenFileChooser([](QWidget *, const QString &, const QString &, const QString &) {
                 return QStringLiteral("/home/engineer/configs/KQ23Z9-KQ23Z9-EU868_2026-12-15.json");
             });
             window.findChild<QPushButton *>(QStringLiteral("importConfigBrowse_btn"))->click();
             setOpenFileChooser(nullptr);
         }},
        {"modbus_basic.png", [&window, &modbus] {
             closeNoticesAsTheyCome(window);
             connectTo(window, modbus);
             // The status read has made the General entry the Modbus-family page's.
             auto *general = window.findChild<QStackedWidget *>(QStringLiteral("general_stackedWidget"));
             QFrame *entry = window.findChild<QFrame *>(QStringLiteral("general_frame"));
             runUntil([general, entry] { return general->currentIndex() == 1 && entry->isVisible(); }, 15000);
             runUntil([] { return false; }, 2000);
             window.findChild<QTabWidget *>(QStringLiteral("tabWidget_3"))->setCurrentIndex(0);
             window.findChild<QPushButton *>(QStringLiteral("general_btn"))->click();
             QLineEdit *report = window.findChild<QLineEdit *>(QStringLiteral("mudbusReportInterval_lineedit"));
             runUntil([report] { return !report->text().isEmpty(); }, 60000);
             runUntil([] { return false; }, 1000);
         }},
        {"modbus_rs485.png", [&window, &modbus] {
             auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget_3"));
             const int before = modbus.frameCount();
             tabs->setCurrentIndex(1);
             emit tabs->tabBarClicked(1);
             runUntil([&modbus, before] { return modbus.frameCount() >= before + 2; }, 5000);
             runUntil([] { return false; }, 1000);
         }},
        {"modbus_rs232.png", [&window, &modbus] {
             auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget_3"));
             const int before = modbus.frameCount();
             tabs->setCurrentIndex(2);
             emit tabs->tabBarClicked(2);
             runUntil([&modbus, before] { return modbus.frameCount() >= before + 3; }, 5000);
             runUntil([] { return false; }, 1000);
         }},
    };
    for (const View &v : views) {
        v.show();
        failures += saveScreen(&window, out, v.file) ? 0 : 1;
    }
    setSerialPortLister(nullptr);
    return failures ? 1 : 0;
}
