/*
 * Drives the Modbus-family page of the main window against a SimDevice reached through its pty
 * path, with a StatusProfile supplying the status answers that decide the product. Each test
 * registers get answers keyed by command bytes, connects through the serial dialog, and waits for
 * a product name and for the waiting overlay to hide. It then reads widgets or inspects the frames
 * and set payloads the simulator logged. init auto-closes every Message and records its text, and
 * cleanup scans the log files for unconnected-slot lines. Calling clearLog right before an action
 * keeps only that action's traffic in frames() and setPayloads().
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "AppDirectory.h"
#include "DialogAutoAnswer.h"
#include "LeBytes.h"
#include "Message.h"
#include "OpenFileChooser.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "StatusProfile.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Lets command keys and expected payloads be written as hex text, so "0301" becomes the two bytes
// 0x03 0x01.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// The port record of the long layout (configuration version above 18), 187 bytes.
QByteArray portRecord(uint32_t baud, unsigned stopbits, unsigned parity, unsigned protocol, unsigned keepAlive,
                      unsigned reconnect, unsigned retries, unsigned packet, unsigned frame, const QByteArray &reg,
                      const QByteArray &addr1, unsigned port1, unsigned bridge, unsigned bridgePort)
{
    // Offsets follow from the widths: baud at 0-3, data bits 4, stop bits 5, parity 6, the byte
    // written as 1 at 9, protocol 10, the five u16 fields from 11 to 20, reg at 21, addr1 at 53,
    // port1 at 117, a second 64-byte address at 119 and its port at 183, then bridge at 185 and
    // bridge port at 186. rs485SaveReachesPortRecord reads offsets 9, 185 and 186 back from the
    // saved copy.
    return LeBytes()
        .u32(baud).u8(8).u8(stopbits).u8(parity).u8(0).u8(0).u8(1).u8(protocol)
        .u16(keepAlive).u16(reconnect).u16(retries).u16(packet).u16(frame).text(reg, 32)
        .text(addr1, 64).u16(port1).text("", 64).u16(0).u8(bridge).u8(bridgePort)
        .data();
}

// A DU4-series controller in TCP mode: the answers of the Basic tab's reads.
void answerBasicTab(SimDevice &sim)
{
    // Each answer is keyed by its command bytes. tabsShowTheDevice checks several of these values
    // on screen: 600 here appears as the report interval, 4321 under 14 as the PIN, 60 under 29 as
    // the polling interval, and "internet" under 33 as the APN.
    sim.setGetAnswer(hex("2e"), LeBytes().u32(120).data());
    sim.setGetAnswer(hex("28"), LeBytes().u32(600).data());
    sim.setGetAnswer(hex("25"), QByteArray(1, '\0'));
    sim.setGetAnswer(hex("26"), QByteArray(1, '\0'));
    sim.setGetAnswer(hex("27"), QByteArray(1, '\0'));
    sim.setGetAnswer(hex("24"), LeBytes().text("", 255).data());
    sim.setGetAnswer(hex("36"), LeBytes().text("pump house", 32).data());
    // TCP client: keep-alive 25, custom heartbeat on, no response, heartbeat "hb" every 90 s,
    // ports 5000 and 0, the text addresses.
    sim.setGetAnswer(hex("37"), LeBytes().u8(25).u8(1).u8(0).text("hb", 64).text("", 64).u8(0).u16(90)
                                       .u16(5000).u16(0).zeros(8).text("10.0.0.1", 64).text("", 64).data());
    sim.setGetAnswer(hex("38"), hex("01"));
    sim.setGetAnswer(hex("35"), QByteArray(176, '\0'));
    sim.setGetAnswer(hex("7a"), LeBytes().u8(0).u16(90).text("P1", 32).text("K1", 64).data());
    sim.setGetAnswer(hex("12"), hex("00"));
    sim.setGetAnswer(hex("14"), LeBytes().text("4321", 8).data());
    sim.setGetAnswer(hex("33"), LeBytes().text("internet", 31).text("", 31).text("", 31).data());
    sim.setGetAnswer(hex("29"), LeBytes().u32(60).data());
}

} // namespace

// The Modbus-family page against the simulated device over a pty: the tabs as read, the
// saves and the counter as frames, and certificate files byte for byte.
class tst_ModbusDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabsShowTheDevice();
    void rs485SaveReachesPortRecord();
    void counterActions();
    void certificateRoundTrip();

private:
    // Installs the profile into sim, opens the pty through the serial dialog, and then waits up to
    // 15 s each for a product name and for the overlay to close.
    void connectWindow(SimDevice &sim, StatusProfile &profile);
    // The tests take the overlay's hiding as the sign that a read or a save has finished, so each
    // wait on it follows an action that raised it.
    bool waiting() const { return window->waitingWnd->isVisible(); }
    // Searches page_7 first so that a name resolves inside the Modbus-family page, and only then
    // searches the whole window through widget<T>.
    template <typename T = QWidget> T *w(const QString &name) const
    {
        if (T *found = window->ui->page_7->findChild<T *>(name))
            return found;
        return widget<T>(window.get(), name);
    }
    // Clicks a tab of tabWidget_3 the way a user would, then waits for the read that the click
    // starts to finish.
    void clickTab(int index);
    // The notices shown, but for the channel table's, which these devices do not simulate.
    QStringList otherMessages() const
    {
        QStringList texts = messageTexts;
        texts.removeAll("Read Channel failed.");
        return texts;
    }
    // Returns the text of every log file joined together, so cleanup can search it.
    QString logText() const;
    // Created in init and reset in cleanup, so every Message shown during a test is answered and
    // never blocks.
    std::unique_ptr<DialogAutoAnswer<Message>> messages;
    // Texts of the notices in the order shown; otherMessages reads from it.
    QStringList messageTexts;
};

void tst_ModbusDevice::init()
{
    // The texts are cleared for each test because messages is recreated and the list would
    // otherwise keep the previous test's notices.
    openWindow();
    messageTexts.clear();
    messages = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        messageTexts << DialogAnswer::labelText(m, "messageTips");
        // The close is queued to the next event-loop turn instead of running inside the callback.
        // Because m is the context object, the queued call is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, m, [m] { m->close(); });
    });
}

void tst_ModbusDevice::cleanup()
{
    // The page's slots are connected: no debug line says they are not.
    const QString log = logText();
    // The expected log line has the form not wired yet: "<slot>. Each listed slot must be absent
    // from the log, and the slot's name becomes the failure message.
    for (const char *slot : {"onRecvMudbusGengeralStatus", "onRs232DTUExitSlot", "on_awsCASelectFile_btn_clicked",
                             "on_awsCliKeyDelFile_btn_clicked", "on_awsCliCerImportFile_btn_clicked"})
        QVERIFY2(!log.contains(QString("not wired yet: \"%1").arg(slot)), slot);
    // The chooser hook and the message answerer are removed before the window closes, so the next
    // test starts without this test's lambdas.
    setOpenFileChooser(nullptr);
    messages.reset();
    closeWindow();
}

QString tst_ModbusDevice::logText() const
{
    // An info line is logged just before the files are read.
    qInfo("flush");
    QString all;
    const QDir dir(AppDirectory::logDirectory());
    // Files in the log directory that fail to open are skipped silently, so their text is simply
    // missing from the result.
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all;
}

void tst_ModbusDevice::connectWindow(SimDevice &sim, StatusProfile &profile)
{
    QVERIFY(profile.isValid());
    profile.install(sim);
    connectThroughSerialDialog(sim.portPath());
    // The product name is filled only after the status exchange completes. The overlay may still
    // be up for the first page read, hence the second wait.
    QTRY_VERIFY_WITH_TIMEOUT(!window->deviceInfo.productName.isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
}

void tst_ModbusDevice::clickTab(int index)
{
    QTabWidget *tabs = w<QTabWidget>("tabWidget_3");
    // The mouse click makes the tab bar emit its click signal, which starts the tab's read.
    // setCurrentIndex then makes sure the tab is current even if the click landed off the tab.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    tabs->setCurrentIndex(index);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
}

void tst_ModbusDevice::tabsShowTheDevice()
{
    SimDevice sim;
    // The profile starts as KQ4681, but its answer under 71 makes the window report KQ4683, as the
    // check right after connecting shows.
    StatusProfile profile("KQ4681");
    profile.setAnswer("71", "t:4683");
    profile.setAnswer("15", "02");   // TCP
    answerBasicTab(sim);
    // RS485 record at 19200 baud, where stop bits 2 and parity 2 must show as "2 bits" and "Even",
    // with the bridge on and port 86.
    sim.setGetAnswer(hex("0301"), portRecord(19200, 2, 2, 0, 0, 0, 0, 0, 0, "", "", 0, 1, 86));
    sim.setGetAnswer(hex("0302"), portRecord(115200, 1, 0, 0, 60, 30, 5, 512, 100, "reg-7", "10.0.0.9", 6000, 0, 0));
    // The run status is 150 zero bytes except byte 71, so only the first RS232 status label reads
    // Connected and the second reads Disconnected.
    QByteArray run(150, '\0');
    run[71] = 1;   // the first transparent link is up
    sim.setGetAnswer(hex("21"), run);
    connectWindow(sim, profile);
    QCOMPARE(window->deviceInfo.productName, QString("KQ4683"));

    // With the Basic tab current, the entry button starts a read at once, so the overlay is up
    // before the wait.
    w<QTabWidget>("tabWidget_3")->setCurrentIndex(0);
    w<QPushButton>("general_btn")->click();
    QVERIFY(waiting());
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QCOMPARE(w<QComboBox>("mudbusApplicationMode_cbx")->currentText(), QString("TCP"));
    QCOMPARE(w<QLineEdit>("mudbusReportInterval_lineedit")->text(), QString("600"));
    QCOMPARE(w<QLineEdit>("mudbusTcpkeepAlive_lineedit")->text(), QString("25"));
    QCOMPARE(w<QLineEdit>("mudbusDescription_lineEdit")->text(), QString("pump house"));
    QCOMPARE(w<QLineEdit>("mudbusServerAddr1_lineedit")->text(), QString("10.0.0.1"));
    QCOMPARE(w<QLineEdit>("mudbusServerPort1_lineedit")->text(), QString("5000"));
    QCOMPARE(w<QLabel>("mudbusServerStatus1_label")->text(), QString("Connected"));
    QCOMPARE(w<QLineEdit>("mudbusDataPollingInterval_lineedit")->text(), QString("60"));
    QCOMPARE(w<QLineEdit>("mudbusPinNum_lineEdit")->text(), QString("4321"));
    QCOMPARE(w<QLineEdit>("mudbusApn_lineEdit")->text(), QString("internet"));
    QVERIFY(w<QCheckBox>("mudbusCustomHeartbeat_cb")->isChecked());
    QCOMPARE(w<QLineEdit>("mudbusHeartbeatInterval_lineEdit")->text(), QString("90"));
    // The TCP destination frame is shown because the profile's answer under 15 puts the device in
    // TCP mode.
    QVERIFY(w("mudbusTcpDestIpAddr_frame")->isVisible());

    clickTab(1);
    QVERIFY(w<QCheckBox>("rs485Enabel_cb")->isChecked());
    QCOMPARE(w<QComboBox>("rs485BaudRate_cbx")->currentText(), QString("19200"));
    QCOMPARE(w<QComboBox>("rs485Stopbit_cbx")->currentText(), QString("2 bits"));
    QCOMPARE(w<QComboBox>("rs485Parity_cbx")->currentText(), QString("Even"));
    QVERIFY(w<QCheckBox>("rs485Bridge_cb")->isChecked());
    QCOMPARE(w<QLineEdit>("rs485BridgePort_lineedit")->text(), QString("86"));

    clickTab(2);
    // Opening the RS232 tab starts the link-state timer.
    QVERIFY(window->dtuExitTimer->isActive());
    QCOMPARE(w<QComboBox>("rs232BaudRate_cbx")->currentText(), QString("115200"));
    QCOMPARE(w<QComboBox>("rs232Protocol_cbx")->currentText(), QString("TCP"));
    QCOMPARE(w<QLineEdit>("rs232KeepAliveInterval_lineeedit")->text(), QString("60"));
    QCOMPARE(w<QLineEdit>("rs232KeppAliveRetryTimes_lineedit")->text(), QString("5"));
    QCOMPARE(w<QLineEdit>("rs232PacketLength_lineedit")->text(), QString("512"));
    QCOMPARE(w<QLineEdit>("rs232SerialFrameInterval_lineedit")->text(), QString("100"));
    QCOMPARE(w<QLineEdit>("rs232ReconnectInterval_lineedit")->text(), QString("30"));
    QCOMPARE(w<QLineEdit>("rs232RegisterString_lineedit")->text(), QString("reg-7"));
    QCOMPARE(w<QLineEdit>("rs232ServerAddr1_lineedit")->text(), QString("10.0.0.9"));
    QCOMPARE(w<QLineEdit>("rs232ServerPort1_lineedit")->text(), QString("6000"));
    QCOMPARE(w<QLabel>("rs232ServerStatus1_label")->text(), QString("Connected"));
    QCOMPARE(w<QLabel>("rs232ServerStatus2_label")->text(), QString("Disconnected"));

    // The link-state poll, as the timer runs it, reads the run status only.
    run[71] = 0;
    sim.setGetAnswer(hex("21"), run);
    // The log is cleared so the only frames seen come from the poll. The 10 ms interval makes the
    // timer fire almost at once, and the timer is stopped once the label flips so no later poll
    // runs.
    sim.clearLog();
    window->dtuExitTimer->setInterval(10);
    QTRY_COMPARE_WITH_TIMEOUT(w<QLabel>("rs232ServerStatus1_label")->text(), QString("Disconnected"), 15000);
    window->dtuExitTimer->stop();
    // The exact frame is compared as hex text against the raw frame log.
    QVERIFY(sim.frames().contains("7e040600217e"));
    // Any notice other than the filtered channel one fails the test and is listed in the failure
    // message.
    QVERIFY2(otherMessages().isEmpty(), qPrintable(otherMessages().join(" | ")));
}

void tst_ModbusDevice::rs485SaveReachesPortRecord()
{
    SimDevice sim;
    StatusProfile profile("KQ4681");
    profile.setAnswer("71", "t:4683");
    profile.setAnswer("15", "02");
    answerBasicTab(sim);
    // The bridge byte is 0, so the bridge box starts unticked and its port row is hidden.
    sim.setGetAnswer(hex("0301"), portRecord(9600, 1, 0, 0, 0, 0, 0, 0, 0, "", "", 0, 0, 0));
    connectWindow(sim, profile);
    // The RS485 tab is made current before the entry click, so the entry read fills it.
    w<QTabWidget>("tabWidget_3")->setCurrentIndex(1);
    w<QPushButton>("general_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QCheckBox *bridge = w<QCheckBox>("rs485Bridge_cb");
    QVERIFY(!bridge->isChecked());
    w<QComboBox>("rs485BaudRate_cbx")->setCurrentText("38400");
    bridge->click();   // shows the port row
    QVERIFY(w("rs485BridgePort_lineedit")->isVisible());
    w<QLineEdit>("rs485BridgePort_lineedit")->setText("86");
    // The log is cleared right before the save so setPayloads holds only the save's writes.
    sim.clearLog();
    w<QPushButton>("rs485Save_btn")->click();
    QVERIFY(waiting());
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    // Keeps the last payload that starts with 0301, so if the save were written more than once,
    // the final copy is the one checked.
    QByteArray set;
    for (const QByteArray &p : sim.setPayloads())
        if (p.startsWith(hex("0301")))
            set = p;
    // 189 is the two command bytes plus the 187-byte record.
    QCOMPARE(set.size(), 189);
    // baud rate, 8 data bits, 1 stop bit, no parity, enabled; the bridge and its port last.
    QCOMPARE(set.mid(2, 7), LeBytes().u32(38400).u8(8).u8(1).u8(0).data());
    // Record offset 9, the byte portRecord writes as 1, must still be 1 after the save. Offsets
    // 185 and 186 must carry the ticked bridge and port 86.
    QCOMPARE(int(uint8_t(set.at(2 + 9))), 1);
    QCOMPARE(int(uint8_t(set.at(2 + 185))), 1);
    QCOMPARE(int(uint8_t(set.at(2 + 186))), 86);
    QVERIFY2(otherMessages().isEmpty(), qPrintable(otherMessages().join(" | ")));
}

void tst_ModbusDevice::counterActions()
{
    SimDevice sim;
    // A KQ2381 profile with no answer under 15; the name becomes KQ2383.
    StatusProfile profile("KQ2381");
    profile.setAnswer("71", "t:2383");
    answerBasicTab(sim);
    // Counter 1: counter mode, stopped, 4242 counted.
    sim.setGetAnswer(hex("6001"), LeBytes().u8(1).u8(0).u32(4242).data());
    connectWindow(sim, profile);
    QCOMPARE(window->deviceInfo.productName, QString("KQ2383"));
    w<QPushButton>("general_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QPushButton *start = w<QPushButton>("mudbusGpioCounterStart_btn");
    QPushButton *refresh = w<QPushButton>("mudbusGpioCounterRefresh_btn");
    // The placeholder makes the later 4242 visible as a change made by the refresh.
    w<QLineEdit>("mudbusGpioCounter_lineedit")->setText("-");
    refresh->click();
    // Refresh stays disabled while its request is pending and is enabled again once the reply has
    // been rendered.
    QVERIFY(!refresh->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(w<QLineEdit>("mudbusGpioCounter_lineedit")->text(), QString("4242"), 15000);
    QVERIFY(refresh->isEnabled());
    QCOMPARE(start->text(), QString("Start"));
    sim.clearLog();
    start->click();
    // The button text flips only when the device has answered, so each click is waited on before
    // the next.
    QTRY_COMPARE_WITH_TIMEOUT(start->text(), QString("Stop"), 15000);
    start->click();
    QTRY_COMPARE_WITH_TIMEOUT(start->text(), QString("Start"), 15000);
    QList<QByteArray> counterSets;
    for (const QByteArray &p : sim.setPayloads())
        if (p.startsWith(hex("60")))
            counterSets << p;
    // Start and Stop must each write exactly once and in this order. The two payloads differ only
    // in their third byte, 02 then 01.
    QCOMPARE(counterSets, (QList<QByteArray>{hex("600102000000"), hex("600101000000")}));
    // Starting and stopping do not change the shown count.
    QCOMPARE(w<QLineEdit>("mudbusGpioCounter_lineedit")->text(), QString("4242"));
    QVERIFY2(otherMessages().isEmpty(), qPrintable(otherMessages().join(" | ")));
}

void tst_ModbusDevice::certificateRoundTrip()
{
    SimDevice sim;
    StatusProfile profile("KQ4681");
    profile.setAnswer("71", "t:4683");
    profile.setAnswer("15", "02");
    answerBasicTab(sim);
    connectWindow(sim, profile);
    QByteArray bytes;
    // Byte i is (i*31+7) mod 256, so neighbouring bytes always differ by 31. A shifted, repeated
    // or dropped chunk therefore makes cmp fail.
    for (int i = 0; i < 300; ++i)
        bytes.append(char(i * 31 + 7));
    const QString path = dir->path() + "/ca.pem";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The chooser hook returns the written file without showing a dialog, whatever caption, folder
    // or filter it is given.
    setOpenFileChooser([path](QWidget *, const QString &, const QString &, const QString &) { return path; });
    w<QPushButton>("mudbusAwsCASelectFile_btn")->click();
    QCOMPARE(w<QLineEdit>("mudbusAwsCAFile_lineEdit")->text(), path);
    sim.clearLog();
    w<QPushButton>("mudbusAwsCAImportFile_btn")->click();
    // The import is complete once three set payloads are logged, and the overlay is waited on
    // after that.
    QTRY_VERIFY_WITH_TIMEOUT(sim.setPayloads().size() == 3, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QByteArray received;
    // Drops the first two bytes of each 0x25 payload and joins the rest in send order, rebuilding
    // the file the device received.
    for (const QByteArray &p : sim.setPayloads())
        if (p.startsWith(hex("25")))
            received += p.mid(2);
    const QString receivedPath = dir->path() + "/received.pem";
    {
        QFile file(receivedPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(received);
    }
    // cmp exits with 0 only when the two files are byte-for-byte identical.
    QCOMPARE(QProcess::execute("cmp", {path, receivedPath}), 0);

    sim.clearLog();
    // The button is enabled directly, so the click reaches its slot whatever state the import left
    // it in.
    w<QPushButton>("mudbusMqttTlsCADelFile_btn")->setEnabled(true);
    w<QPushButton>("mudbusMqttTlsCADelFile_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(sim.setPayloads().size() == 1, 15000);
    // The delete writes 2500 followed by 128 zero bytes, 130 bytes in all. Deleting the CA through
    // the TLS row also affects the AWS row's CA, since both rows share the CA kind.
    QCOMPARE(sim.setPayloads().at(0), hex("2500") + QByteArray(128, '\0'));
    QVERIFY2(otherMessages().isEmpty(), qPrintable(otherMessages().join(" | ")));
}

QTEST_MAIN(tst_ModbusDevice)
#include "tst_modbus_device.moc"
