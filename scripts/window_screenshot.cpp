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
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
#include "LeBytes.h"
#include "OpenFileChooser.h"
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

// The status answers of a device model from its profile, as plain GET answers that later
// answers can replace.
void answerStatus(SimDevice &device, const QString &name)
{
    QFile file(StatusProfile::dataPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject gets = QJsonDocument::fromJson(file.readAll()).object().value("get").toObject();
    for (auto it = gets.begin(); it != gets.end(); ++it) {
        QJsonValue answer = it.value();
        if (answer.isArray())
            answer = answer.toArray().last();
        const QString text = answer.toString();
        device.setGetAnswer(QByteArray::fromHex(it.key().toLatin1()),
                            text.startsWith("t:") ? text.mid(2).toLatin1() : QByteArray::fromHex(text.toLatin1()));
    }
}

// The Application page's settings of a controller with SMS control and reports.
void answerApplication(SimDevice &device)
{
    device.setGetAnswer(hex("16"), LeBytes().text("#469*", 16).data());
    device.setGetAnswer(hex("28"), LeBytes().u32(60).data());
    device.setGetAnswer(hex("1d"), hex("01"));
    device.setGetAnswer(hex("2001"), LeBytes().text("+8613800000001", 16).data());
    device.setGetAnswer(hex("2002"), LeBytes().text("", 16).data());
    device.setGetAnswer(hex("18"), hex("01"));
    device.setGetAnswer(hex("19"), hex("00"));
    device.setGetAnswer(hex("17"), LeBytes().u32(30).data());
    device.setGetAnswer(hex("1a"), hex("01"));
    device.setGetAnswer(hex("1c"), hex("01"));
    device.setGetAnswer(hex("1e"), hex("00"));
    device.setGetAnswer(hex("1f01"), LeBytes().text("+8613800000002", 16).data());
    for (const char *n : {"1f02", "1f03", "1f04", "1f05", "1f06"})
        device.setGetAnswer(hex(n), LeBytes().text("", 16).data());
}

// The cloud settings of a DU4-series controller (KQ4681): TCP servers and an MQTT broker.
void answerGeneral(SimDevice &device)
{
    device.setGetAnswer(hex("2e"), LeBytes().u32(120).data());
    device.setGetAnswer(hex("28"), LeBytes().u32(600).data());
    device.setGetAnswer(hex("33"), LeBytes().text("internet", 31).text("", 31).text("", 31).data());
    device.setGetAnswer(hex("25"), QByteArray(1, '\0'));
    device.setGetAnswer(hex("26"), QByteArray(1, '\0'));
    device.setGetAnswer(hex("27"), QByteArray(1, '\0'));
    device.setGetAnswer(hex("24"), LeBytes().text("", 255).data());
    device.setGetAnswer(hex("36"), LeBytes().text("pump house", 32).data());
    device.setGetAnswer(hex("37"), LeBytes().u8(30).u8(1).u8(0).text("ping", 64).text("pong", 64).u8(0).u16(60)
                                       .u16(5000).u16(6000).raw(hex("0a000001")).raw(hex("0a000002"))
                                       .text("10.0.0.1", 64).text("10.0.0.2", 64).data());
    device.setGetAnswer(hex("38"), hex("01"));
    device.setGetAnswer(hex("35"), LeBytes().u8(0).u8(1).text("broker.example.net", 64).text("client-7", 33)
                                       .text("field", 33).text("secret", 33).u8(0).u16(1883).u32(30).u32(60).data());
    device.setGetAnswer(hex("7a"), LeBytes().u8(0).u16(90).text("", 32).text("", 64).data());
    device.setGetAnswer(hex("14"), LeBytes().text("", 8).data());
    device.setGetAnswer(hex("12"), hex("00"));
    device.setGetAnswer(hex("29"), LeBytes().u32(600).data());
    device.setGetAnswer(hex("13"), LeBytes().text("+8613800000000", 24).data());
    device.setGetAnswer(hex("1b"), hex("00"));
}

// The Z9 page's settings of a KQ23Z9 (hardware 3.0): an output and a counter, an analog
// input in volts, RS485 with two channels.
void answerZ9(SimDevice &device)
{
    device.setGetAnswer(hex("28"), LeBytes().u32(600).data());
    device.setGetAnswer(hex("58"), hex("0100"));
    device.setGetAnswer(hex("5a"), hex("02"));
    device.setGetAnswer(hex("5301"), hex("0101000000"));
    device.setGetAnswer(hex("5302"), hex("0102010101"));
    device.setGetAnswer(hex("6001"), LeBytes().u8(0).u32(12).data());
    device.setGetAnswer(hex("6002"), LeBytes().u8(1).u32(300).data());
    device.setGetAnswer(hex("55"), LeBytes().u16(60).u16(1000).u8(1).data());
    device.setGetAnswer(hex("5401"), hex("0101"));
    device.setGetAnswer(hex("5402"), hex("0100"));
    device.setGetAnswer(hex("0301"), LeBytes().u32(9600).u8(8).u8(1).u8(2).u8(0).u8(0).u8(1).data().leftJustified(65, '\0'));
    device.setGetAnswer(hex("50d601"), hex("05"));
    device.setGetAnswer(hex("30"), LeBytes().u16(100).u16(200).u16(3).u16(30).u16(500).u8(1).u8(12).u8(1).data());
    device.setGetAnswer(hex("2f01"), LeBytes().u8(1).u8(7).u8(1).u8(2).u8(0).u8(0).u16(40).text("Flow", 16).data());
    device.setGetAnswer(hex("2f02"), LeBytes().u8(1).u8(8).u8(1).u8(5).u8(1).u8(0).u16(41).text("Level", 16).data());
    for (int n = 3; n <= 20; ++n)
        device.setGetAnswer(QByteArray(1, char(0x2f)) + char(n), QByteArray(24, '\0'));
}

// A KQ4683 in TCP mode: the RS485 port with its LoRaWAN bridge, the RS232 port in
// transparent TCP mode with its first link up (configuration version 19, long port records).
void answerModbusPorts(SimDevice &device)
{
    device.setGetAnswer(hex("71"), "4683");
    device.setGetAnswer(hex("15"), hex("02"));
    auto port = [](uint32_t baud, unsigned stop, unsigned parity, unsigned protocol, const QByteArray &addr,
                   unsigned destPort, unsigned bridge, unsigned bridgePort) {
        return LeBytes().u32(baud).u8(8).u8(stop).u8(parity).u8(0).u8(0).u8(1).u8(protocol)
            .u16(60).u16(30).u16(5).u16(512).u16(100).text(protocol == 0 ? "reg-7" : "", 32)
            .text(addr, 64).u16(destPort).text(protocol == 0 ? "10.0.0.20" : "", 64).u16(protocol == 0 ? 6001 : 0)
            .u8(bridge).u8(bridgePort).data();
    };
    device.setGetAnswer(hex("0301"), port(19200, 2, 2, 0, "", 0, 1, 86));
    device.setGetAnswer(hex("0302"), port(115200, 1, 0, 0, "10.0.0.9", 6000, 0, 0));
    QByteArray run(150, '\0');
    run[71] = 1;
    device.setGetAnswer(hex("21"), run);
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
    return runUntil([&device, before] { return device.frameCount() >= before + 12; }, 10000);
}

// Clicks a side-menu button and waits until the device has answered the page's read.
void openPage(zelkTool &window, SimDevice &device, const char *button)
{
    const int before = device.frameCount();
    window.findChild<QPushButton *>(QLatin1String(button))->click();
    runUntil([&device, before] { return device.frameCount() > before + 4; }, 5000);
    runUntil([] { return false; }, 1500);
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
    answerApplication(device);
    // A DU4-series controller for the cloud views of the General page.
    SimDevice cloud;
    answerStatus(cloud, QStringLiteral("KQ4681"));
    answerGeneral(cloud);
    // A Z9 controller for the Z9 page's tabs.
    SimDevice z9;
    answerStatus(z9, QStringLiteral("KQ23Z9"));
    answerZ9(z9);
    // A Modbus-family controller of the DU4 series (KQ4683) in TCP mode, with its two ports.
    SimDevice modbus;
    answerStatus(modbus, QStringLiteral("KQ4681"));
    answerGeneral(modbus);
    answerModbusPorts(modbus);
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
             answerStatus(device, QStringLiteral("KQ2381"));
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
