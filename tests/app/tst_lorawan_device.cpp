/*
 * Drives the main window's LoRaWAN page against simulated devices and checks what each tab shows.
 * connectTo sets up a StatusProfile with per-test answers and a SimLoraBlock on the SimDevice,
 * lists the sim's port, opens the window, saves the port through the serial dialog, shortens the
 * worker's waits and waits for the link. pageReads checks the Basic, Channel and Advanced tabs per
 * model, then a second read from a click on the Channel tab; nfcPageReads repeats the main checks
 * over a simulated NFC reader. pageSlotsAreWired checks the log lines collectNotWired gathered
 * since initTestCase, and init and cleanup give each test a fresh directory and device.
 */
#include "zelktool.h"

#include "NfcImageFixture.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "SimLoraBlock.h"
#include "SimNfcReader.h"
#include "SimulatedPortListing.h"
#include "StatusProfile.h"
#include "TempAppDir.h"
#include "UnansweredDialogWatchdog.h"
#include "WaitingWnd.h"
#include "qwvp.h"
#include "wvpThread.h"
#include "WidgetByName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>


// The LoRaWAN page against a simulated device over a pty: the window connects, reads the
// status, then the page reads the device's LoRa block and shows it per model.
class tst_LorawanDevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageReads_data();
    void pageReads();
    void nfcPageReads();
    void pageSlotsAreWired();

private:
    void connectTo(const QString &profileName, const QMap<QString, QString> &answers, const SimLoraBlock &block);
    // Shortens a lookup by object name on the current window.
    template <typename T = QWidget> T *w(const QString &name) { return widget<T>(window.get(), name); }

    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<SimDevice> sim;
    std::unique_ptr<StatusProfile> profile;
    std::unique_ptr<zelkTool> window;
};

namespace {
// Filled by collectNotWired for the whole run and read only by pageSlotsAreWired, after the
// earlier tests have built and connected windows.
QStringList notWiredLines;
QtMessageHandler previousHandler = nullptr;
// Keeps each "not wired yet" line, then passes every message on so the usual output continues.
void collectNotWired(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("not wired yet")))
        notWiredLines << text;
    if (previousHandler)
        previousHandler(type, context, text);
}
}

// The window's name-based wiring reports each slot it finds missing once per run, at the
// first window's construction and connection: collected from the start.
void tst_LorawanDevice::initTestCase()
{
    previousHandler = qInstallMessageHandler(collectNotWired);
}

void tst_LorawanDevice::init()
{
    dir = std::make_unique<TempAppDir>();
    sim = std::make_unique<SimDevice>();
}

void tst_LorawanDevice::cleanup()
{
    // The window goes first, while the profile, simulated device and directory it uses still
    // exist.
    window.reset();
    setSerialPortLister(nullptr);
    profile.reset();
    sim.reset();
    dir.reset();
}

void tst_LorawanDevice::connectTo(const QString &profileName, const QMap<QString, QString> &answers,
                                  const SimLoraBlock &block)
{
    profile = std::make_unique<StatusProfile>(profileName);
    QVERIFY(profile->isValid());
    // The answers override the profile's replies key by key.
    for (auto it = answers.constBegin(); it != answers.constEnd(); ++it)
        profile->setAnswer(it.key(), it.value());
    profile->install(*sim);
    profile->writeConfig();
    // The block is served before the window exists, so the first read after connecting finds it.
    block.serve(*sim);
    const QString path = sim->portPath();
    // The sim's path must be listed before the dialog is filled, or findText returns -1 and no
    // port is chosen.
    listSimulatedPort(path);
    window = std::make_unique<zelkTool>();
    window->show();
    w<QPushButton>("serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(path));
    widget<QLineEdit>(dialog, "loginPwd_lineedit")->setText(QStringLiteral("123456"));
    widget<QPushButton>(dialog, "save_btn")->click();
    wvpThread *worker = window->worker;
    // Runs in the worker's thread and blocks until done, so the shorter timeouts and the 0.01 wait
    // scale apply before the link wait below.
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->readTimeout = 300;
        worker->session->setAnswerGraceMs(200);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 15000);
}

void tst_LorawanDevice::pageReads_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("longLayout");
    QTest::addColumn<bool>("masked");
    // A sensor with the long layout: rule B2 masks its keys.
    QTest::newRow("ZV610") << "JH830" << "ZV610" << true << true;
    // A controller with LoRaWAN and firmware 3.00: rule A1 shows them.
    QTest::newRow("KQ2381 3.00") << "KQ2381" << "KQ2381" << false << false;
}

void tst_LorawanDevice::pageReads()
{
    QFETCH(QString, profile);
    QFETCH(QString, name);
    QFETCH(bool, longLayout);
    QFETCH(bool, masked);
    // Edition 0000 (0001 would hide the Channel and Advanced tabs), firmware 3.00.
    QMap<QString, QString> answers{{"74", "t:0300"}, {"78", "t:0000"}};
    // For ZV610 these answers replace the JH830 profile's model replies, so productName reads
    // ZV610.
    if (name == "ZV610") {
        answers.insert("71", "t:ZV610");
        answers.insert("75", "t:ZV610-0000");
        answers.insert("77", "t:P3-ZV610");
    }
    // The layout shows in the read request checked below, whose one differing byte is 6a for the
    // long layout and 60 for the other.
    SimLoraBlock block = SimLoraBlock::eu868(longLayout);
    connectTo(profile, answers, block);
    // A failed QVERIFY returns only from connectTo, so the test stops here itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->deviceInfo.productName, name);
    QCOMPARE(window->deviceInfo.swver, QString("03.00"));

    // Cleared so frames() holds only the page's own read request.
    sim->clearLog();
    w<QPushButton>("lorawan_btn")->click();
    QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), 3);
    QLineEdit *devEui = w<QLineEdit>("deviceEUI_lineedit");
    QTRY_COMPARE_WITH_TIMEOUT(devEui->text(), QString("70B3D57ED00001A2"), 15000);
    // The read is asynchronous; the waiting window closing marks its end before the remaining
    // fields are checked.
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    QVERIFY(sim->frames().join(' ').contains("7e0408005000" + QString(longLayout ? "6a" : "60") + "7e"));

    // Basic
    QCOMPARE(w<QLineEdit>("appEUI_lineedit")->text(), QString("8899AABBCCDDEEFF"));
    QCOMPARE(w<QLineEdit>("ApplicationPort_lineedit")->text(), QString("85"));
    QCOMPARE(w<QLineEdit>("loraRs232Port_lineedit")->text(), QString("33"));
    QCOMPARE(w<QComboBox>("joinType_cbx")->currentIndex(), 0);
    QCOMPARE(window->loraJoinType, 0);
    QCOMPARE(w<QComboBox>("loraVersion_cbx")->currentText(), QString("V1.1.0"));
    QCOMPARE(w<QComboBox>("txPower_cbx")->currentText(), QString("TXPower3-10 dBm"));
    QCOMPARE(w<QComboBox>("datarate_cbx")->currentText(), QString("SF9-DR3"));
    QVERIFY(w<QCheckBox>("loraRegularConfirmed_cb")->isChecked());
    QVERIFY(!w<QCheckBox>("loraAlarmConfirm_cb")->isChecked());
    QVERIFY(w<QCheckBox>("loraRejoinMode_cb")->isChecked());
    QVERIFY(!w("loraRejoinMode_frame")->isHidden());
    QCOMPARE(w<QLineEdit>("loraRejoinModeCount_lineedt")->text(), QString("9"));
    // Masked fields keep the length of the hex text: 32 asterisks for the key, 8 for the address.
    const QString key = masked ? QString(32, '*') : QString("202122232425262728292a2b2c2d2e2f");
    QCOMPARE(w<QLineEdit>("appKey_lineEdit")->text(), key);
    QCOMPARE(w<QLineEdit>("devAddr_lineEdit")->text(), masked ? QString(8, '*') : QString("26011bda"));
    QCOMPARE(w<QLineEdit>("networkID_lineEdit")->text(), QString("001213"));
    if (masked)
        QVERIFY(!w("datarate_frame")->isHidden());

    // Channel
    QCOMPARE(w<QComboBox>("supportFre_cbx")->currentText(), QString("EU868"));
    QCOMPARE(w<QStackedWidget>("loraChannel_stackedWidget")->currentIndex(), 0);
    const QStringList texts{"868.1", "868.3", "868.5", "867.1", "867.3", "0", "0", "0"};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(w<QLineEdit>(QString("frequency%1_lineedit").arg(i))->text(), texts.at(i));
        QCOMPARE(w<QCheckBox>(QString("channel%1_cb").arg(i))->isChecked(), i < 5);
    }
    QVERIFY(!w<QCheckBox>("channel0_cb")->isEnabled());
    QVERIFY(w<QLineEdit>("frequency3_lineedit")->isEnabled());

    // Advanced
    QCOMPARE(w<QLineEdit>("rx2ChannelFreq_lineedit")->text(), QString("869.525"));
    QCOMPARE(w<QComboBox>("rx2Datarate_cbx")->currentIndex(), 2);
    QCOMPARE(w<QLineEdit>("receDelay1_lineedit")->text(), QString("1000"));
    QCOMPARE(w<QLineEdit>("uplinkFrameCounter_lineEdit")->text(), QString("1234"));

    // A click on the Channel tab reads again and renders that tab only.
    SimLoraBlock changed = block;
    // put overwrites bytes at a block offset and leaves the rest, so only these three changes
    // differ from the first read.
    changed.put(11, QByteArray::fromHex("0102030405060708"));
    changed.put(94, SimLoraBlock::le(0x0003, 2));
    changed.put(changed.second() + 81, SimLoraBlock::le(923200000, 4));
    changed.serve(*sim);
    sim->clearLog();
    QTabBar *bar = w<QTabWidget>("tabWidget_2")->findChild<QTabBar *>();
    // The click goes through the tab bar at tab 1's centre, as a user's would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(window->loraReadIndex, 1);
    // channel3 turning off shows the changed block has been read and rendered.
    QTRY_VERIFY_WITH_TIMEOUT(!w<QCheckBox>("channel3_cb")->isChecked(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    // DevEUI and the RX2 frequency keep the first read's values, showing that only the Channel tab
    // was rendered again.
    QCOMPARE(devEui->text(), QString("70B3D57ED00001A2"));
    QCOMPARE(w<QLineEdit>("rx2ChannelFreq_lineedit")->text(), QString("869.525"));
    QVERIFY(w<QCheckBox>("channel1_cb")->isChecked());
    // The Basic tab's TX power survives the plan lists' refill.
    QCOMPARE(w<QComboBox>("txPower_cbx")->currentText(), QString("TXPower3-10 dBm"));
}

// The same reads over NFC: the reader's tag holds a sensor's image, whose LoRa section (image
// byte 768 on) is what the page shows.
void tst_LorawanDevice::nfcPageReads()
{
    // Both live on the stack, which is why the window is reset at the end before they are
    // destroyed.
    SimNfcReader reader;
    NfcImageFixture image;
    const SimLoraBlock block = SimLoraBlock::eu868(true);
    image.putImage(768, block.bytes);
    // The reader gets the image's first 128 bytes and the following 1024 as two parts.
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    listSimulatedPort(reader.portPath());
    window = std::make_unique<zelkTool>();
    window->show();
    SerialInfo info;
    info.portName = reader.portPath();
    info.type = 1;
    // The save handler is called directly with the reader's port, without the serial dialog.
    window->onSerialInfoSaveClicked(info);
    // The NFC waits are shortened right after the connection starts, before the link wait.
    ShownWindowTest::shortenNfcWaits(window.get());
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 20000);
    QVERIFY2(window->deviceInfo.productName.startsWith("ZV61"), qPrintable(window->deviceInfo.productName));

    w<QPushButton>("lorawan_btn")->click();
    QLineEdit *devEui = w<QLineEdit>("deviceEUI_lineedit");
    QTRY_COMPARE_WITH_TIMEOUT(devEui->text(), QString("70B3D57ED00001A2"), 20000);
    QCOMPARE(w<QLineEdit>("appEUI_lineedit")->text(), QString("8899AABBCCDDEEFF"));
    QCOMPARE(w<QComboBox>("joinType_cbx")->currentIndex(), 0);
    // A ZV sensor's keys are masked.
    QCOMPARE(w<QLineEdit>("appKey_lineEdit")->text(), QString(32, '*'));
    QCOMPARE(w<QLineEdit>("networkID_lineEdit")->text(), QString("001213"));
    QCOMPARE(w<QComboBox>("supportFre_cbx")->currentText(), QString("EU868"));
    QCOMPARE(w<QLineEdit>("frequency3_lineedit")->text(), QString("867.1"));
    QVERIFY(w<QCheckBox>("channel4_cb")->isChecked());
    QVERIFY(!w<QCheckBox>("channel5_cb")->isChecked());
    QCOMPARE(w<QLineEdit>("rx2ChannelFreq_lineedit")->text(), QString("869.525"));
    QCOMPARE(w<QComboBox>("txPower_cbx")->currentText(), QString("TXPower3-10 dBm"));
    window.reset();   // before the reader goes
}

void tst_LorawanDevice::pageSlotsAreWired()
{
    // With no collected lines this passes; each line must name none of the page's slots.
    for (const QString &line : qAsConst(notWiredLines)) {
        for (const char *slot : {"onRecvLoraGengeralStatus", "onCheckChannelAllClicked", "setupLoraPage",
                                 "on_generalChannelSave_btn_clicked", "on_fixedFreSave_btn_clicked",
                                 "on_generalBasicSave_btn_clicked", "on_generalJTNSave_btn_clicked",
                                 "on_loraApply_btn_clicked"})
            QVERIFY2(!line.contains(QLatin1String(slot)), qPrintable(line));
    }
}

QTEST_MAIN(tst_LorawanDevice)
#include "tst_lorawan_device.moc"
