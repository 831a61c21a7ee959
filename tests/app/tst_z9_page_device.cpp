/*
 * Tests drive the main window's Z9 settings page against two simulated devices and check what
 * reaches the device and what comes back onto the page. The serial test fills a status profile and
 * get-answers on a SimDevice, connects over its pty, and reads the whole page. It then does the
 * four tab saves, the counter, GPIO, AI and channel actions, and an RS232 switch that restarts the
 * device, matching each action to the SET payloads the device logged. The NFC test connects
 * through a SimNfcReader, collects a GPIO level with a password, and writes a changed image back
 * to the tag.
 */
#include "zelktool.h"

#include "DialogAutoAnswer.h"
#include "NfcImageFixture.h"
#include "PasswordVerify.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "SimulatedPortListing.h"
#include "StatusProfile.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "Z9SimRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Z9SimRecords;

// The Z9 page against the simulated device on a pty: the whole-page read, the four saves,
// the fetches and the actions reach the device as its sub-commands.
class tst_Z9PageDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    // Closes the window first, while the device and profile it was connected through still exist,
    // and then drops them so the next data row starts from a fresh device.
    void cleanup();
    void pageAgainstDevice_data();
    void pageAgainstDevice();
    void collectAndWriteThroughReader();

private:
    // Waits for a SET whose payload starts with prefix, among those after from.
    bool waitForSet(const QByteArray &prefix, int from, QByteArray *found = nullptr);
    // Tab indices used below: 0 Basic, 1 Serial, 2 GPIO, 3 AI.
    QTabWidget *tabs() const { return widget<QTabWidget>(window.get(), "tabWidget_4"); }
    // Switches to a tab the way a user click would, then waits until the waiting window is gone.
    void showTab(int index);

    // Created anew in each data row of pageAgainstDevice and released in cleanup; only
    // SimNfcReader, a local, serves the NFC test.
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<StatusProfile> profile;
};

void tst_Z9PageDevice::cleanup()
{
    closeWindow();
    profile.reset();
    device.reset();
}

// Polls the device's SET log for up to 15 s, checking entries from index from to the end. For
// example, with five SETs logged before a click, from is 5, so a matching SET from the page read
// or an earlier save cannot satisfy the wait.
bool tst_Z9PageDevice::waitForSet(const QByteArray &prefix, int from, QByteArray *found)
{
    return QTest::qWaitFor([&] {
        const QList<QByteArray> sets = device->setPayloads();
        for (int i = from; i < sets.size(); ++i) {
            if (sets.at(i).startsWith(prefix)) {
                if (found)
                    *found = sets.at(i);
                return true;
            }
        }
        return false;
    }, 15000);
}

void tst_Z9PageDevice::showTab(int index)
{
    tabs()->setCurrentIndex(index);
    // setCurrentIndex alone does not emit tabBarClicked, so the signal is emitted by hand to run
    // the window's click handling as well.
    emit tabs()->tabBarClicked(index);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
}

// Two rows: the profile is always the KQ23Z9 one, and only the product name reported by the device
// differs. RI731 also covers the fetch-all button.
void tst_Z9PageDevice::pageAgainstDevice_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("KQ23Z9, hardware 3.0") << "KQ23Z9";
    QTest::newRow("RI731") << "RI731";
}

void tst_Z9PageDevice::pageAgainstDevice()
{
    QFETCH(QString, name);
    openWindow();
    device = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(QStringLiteral("KQ23Z9"));
    QVERIFY(profile->isValid());
    // The row's name becomes the answer to 71, and the window shows it as productName once
    // connected.
    profile->setAnswer(QStringLiteral("71"), QStringLiteral("t:") + name);
    // The counters as the Z9 reads take them: the counting state, then the count.
    profile->setAnswer(QStringLiteral("6001"), QString::fromLatin1((QByteArray::fromHex("00") + le32(12)).toHex()));
    // GPIO 2 is counting with 300, so the page shows 300 and its Start button reads Stop. GPIO 1
    // is stopped at 12.
    profile->setAnswer(QStringLiteral("6002"), QString::fromLatin1((QByteArray::fromHex("01") + le32(300)).toHex()));
    profile->install(*device);
    profile->writeConfig();
    // The page's settings as the device keeps them.
    answerPageSettings(*device);
    // GPIO 1 reads 01, which the fetch shows as High.
    device->setGetAnswer(QByteArray::fromHex("1001"), QByteArray::fromHex("01"));
    // Shown on the AI tab as "5.00 V".
    device->setGetAnswer(QByteArray::fromHex("2d01"), QByteArray::fromHex("0000a040"));   // 5.0
    // One channel value: sign, type, the raw value.
    device->setGetAnswer(QByteArray::fromHex("5701"), QByteArray::fromHex("0002") + le32(42));

    connectThroughSerialDialog(device->portPath());
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, name, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    // The General entry opens the page and reads all of it; the reply fills the four tabs.
    widget<QPushButton>(window.get(), "general_btn")->click();
    QCOMPARE(widget<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 2);
    QCOMPARE(widget<QStackedWidget>(window.get(), "general_stackedWidget")->currentIndex(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLineEdit>(window.get(), "z9ReportInterval_lineedit")->text(), QString("600"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(window->z9ChannelNameEdits.value(0)->text(), QString("Flow"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    auto edit = [this](const char *n) { return widget<QLineEdit>(window.get(), n)->text(); };
    auto combo = [this](const char *n) { return widget<QComboBox>(window.get(), n); };
    QVERIFY(widget<QCheckBox>(window.get(), "outEn1_cb")->isChecked());
    QCOMPARE(combo("z9keepPower_cbx")->currentIndex(), 2);
    QCOMPARE(combo("z9GPIOType1_cbx")->currentIndex(), 1);
    QCOMPARE(combo("z9GPIOType2_cbx")->currentIndex(), 2);
    QCOMPARE(edit("z9GPIOCounterKeepLast2_lineedit"), QString("300"));
    QCOMPARE(widget<QPushButton>(window.get(), "z9GPIOCounterStart2_btn")->text(), QString("Stop"));
    QCOMPARE(edit("z9AIDataPolInterval_lineedit"), QString("60"));
    QCOMPARE(edit("z9AIPowerTime_lineedit"), QString("1000"));
    QVERIFY(widget<QCheckBox>(window.get(), "z9AIPower_cb")->isChecked());
    QCOMPARE(combo("z9AIInput1Type_cbx")->currentIndex(), 1);
    QCOMPARE(combo("z9SerialBaudRate_cbx")->currentText(), QString("9600"));
    QCOMPARE(combo("z9SerialParity_cbx")->currentIndex(), 2);
    QCOMPARE(combo("z9SerialType_cbx")->currentIndex(), 0);
    QCOMPARE(edit("z9SerialFrameInterval_lineedit"), QString("100"));
    QCOMPARE(edit("z9RS232Port_lineedit"), QString("5"));
    QCOMPARE(window->z9ChannelSlaveIdEdits.at(0)->text(), QString("7"));

    // Basic save: the reporting interval reaches the device.
    showTab(0);
    widget<QLineEdit>(window.get(), "z9ReportInterval_lineedit")->setText("900");
    // Only SETs logged after this point count for the save below.
    int from = device->setPayloads().size();
    widget<QPushButton>(window.get(), "z9BasicSave_btn")->click();
    QVERIFY(waitForSet(QByteArray::fromHex("28") + le32(900), from));
    QVERIFY(waitForSet(QByteArray::fromHex("5a02"), from));
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    // AI save.
    showTab(3);
    widget<QLineEdit>(window.get(), "z9AIPowerTime_lineedit")->setText("2000");
    from = device->setPayloads().size();
    widget<QPushButton>(window.get(), "z9AISave_btn")->click();
    // The poll interval 60 read from the device, the power time just typed, then 01 for the
    // checked power box.
    QVERIFY(waitForSet(QByteArray::fromHex("55") + le16(60) + le16(2000) + QByteArray::fromHex("01"), from));
    QVERIFY(waitForSet(QByteArray::fromHex("54010101"), from));
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    // GPIO save: GPIO 2 a counter with pull up, filter and keep-last.
    showTab(2);
    from = device->setPayloads().size();
    widget<QPushButton>(window.get(), "z9GPIOSave_btn")->click();
    QVERIFY(waitForSet(QByteArray::fromHex("5301") + QByteArray::fromHex("0101"), from));
    QVERIFY(waitForSet(QByteArray::fromHex("5302") + QByteArray::fromHex("0102010101"), from));
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    // Counter actions.
    from = device->setPayloads().size();
    widget<QPushButton>(window.get(), "z9GPIOCounterStart1_btn")->click();
    // Starting counter 1 sends 6001 with 2. The button then reads Stop, and a refresh shows the 12
    // from the profile.
    QVERIFY(waitForSet(QByteArray::fromHex("6001") + le32(2), from));
    QTRY_VERIFY_WITH_TIMEOUT(widget(window.get(), "z9GPIOCounterStart1_btn")->isEnabled(), 15000);
    QCOMPARE(widget<QPushButton>(window.get(), "z9GPIOCounterStart1_btn")->text(), QString("Stop"));
    widget<QPushButton>(window.get(), "z9GPIOCounterRefresh1_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(widget(window.get(), "z9GPIOCounterRefresh1_btn")->isEnabled(), 15000);
    QCOMPARE(edit("z9GPIOCounterKeepLast1_lineedit"), QString("12"));
    from = device->setPayloads().size();
    widget<QPushButton>(window.get(), "z9GPIOCounterClear1_btn")->click();
    // Clearing sends 6001 with 0.
    QVERIFY(waitForSet(QByteArray::fromHex("6001") + le32(0), from));
    QTRY_VERIFY_WITH_TIMEOUT(widget(window.get(), "z9GPIOCounterClear1_btn")->isEnabled(), 15000);

    // GPIO 1 read, then a switch to the other level.
    widget<QPushButton>(window.get(), "z9GPIOFetch1_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(edit("z9GPIOStatus1_lineedit"), QString("High"), 15000);
    from = device->setPayloads().size();
    widget<QPushButton>(window.get(), "z9GPIOSwitch1_btn")->click();
    // Switching from High sends 100100, and the status then reads Low.
    QVERIFY(waitForSet(QByteArray::fromHex("100100"), from));
    QTRY_COMPARE_WITH_TIMEOUT(edit("z9GPIOStatus1_lineedit"), QString("Low"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    // Analog input 1.
    showTab(3);
    widget<QPushButton>(window.get(), "z9AIFetch1_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(edit("z9AIStatus1_lineedit"), QString("5.00 V"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    // Serial tab: one row's value, and every row's on a RI731.
    showTab(1);
    QTRY_COMPARE_WITH_TIMEOUT(window->z9ChannelNameEdits.at(0)->text(), QString("Flow"), 15000);
    window->z9ChannelFetchButtons.at(0)->click();
    QTRY_COMPARE_WITH_TIMEOUT(window->z9ChannelValueEdits.at(0)->text(), QString("42"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    if (name == "RI731") {
        // Clearing first means the 42 seen after the click can only come from the fetch-all.
        window->z9ChannelValueEdits.at(0)->clear();
        QPushButton *all = widget<QPushButton>(window.get(), "z9ChannelFetchAll_btn");
        QVERIFY(all->isVisible());
        all->click();
        QTRY_COMPARE_WITH_TIMEOUT(window->z9ChannelValueEdits.at(0)->text(), QString("42"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    }

    // RS485 save: the port, the Modbus settings and the channel table.
    widget<QLineEdit>(window.get(), "z9SerialDataPollInterval_lineedit")->setText("30");
    from = device->setPayloads().size();
    widget<QPushButton>(window.get(), "modbusChannelSave_btn_2")->click();
    // Three SETs from one save: the port block at 9600, the frame values 100, 200 and 3, and
    // 2f0101.
    QVERIFY(waitForSet(QByteArray::fromHex("0301") + le32(9600), from));
    QVERIFY(waitForSet(QByteArray::fromHex("30") + le16(100) + le16(200) + le16(3), from));
    QVERIFY(waitForSet(QByteArray::fromHex("2f0101"), from));
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    // RS232: the device restarts and the window logs in again; a read shows RS232.
    combo("z9SerialType_cbx")->setCurrentIndex(1);
    // The frame log is emptied so the kinds below come only from the RS232 save and what follows
    // it.
    device->clearLog();
    QPushButton *save232 = widget<QPushButton>(window.get(), "z9Rs232Save_btn");
    QVERIFY(save232->isVisible());
    save232->click();
    QTRY_VERIFY_WITH_TIMEOUT(device->frameCount() >= 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);
    QStringList kinds;
    // Two characters from offset 2 of each frame serve as its kind. The checks below need a 02
    // frame followed later by a 01 frame, the restart and then the new login.
    for (const QString &f : device->frames())
        kinds << f.mid(2, 2);
    const int reboot = kinds.indexOf("02");
    QVERIFY2(reboot >= 0, qPrintable(kinds.join(' ')));
    QVERIFY2(kinds.indexOf("01", reboot) > reboot, qPrintable(kinds.join(' ')));
    QByteArray port;
    QVERIFY(waitForSet(QByteArray::fromHex("0301"), 0, &port));
    // Skips the two prefix bytes and takes byte 8 of the port block, which must be 1 after the
    // RS232 save.
    QCOMPARE(int(port.at(2 + 8)), 1);
    // The device now reports RS232. The combo is set back to 0 locally, so the re-read on showing
    // the tab must bring it back to 1 and hide the channel group.
    device->setGetAnswer(QByteArray::fromHex("0301"), uartBlock(9600, 1));
    combo("z9SerialType_cbx")->setCurrentIndex(0);
    showTab(1);
    QCOMPARE(combo("z9SerialType_cbx")->currentIndex(), 1);
    QVERIFY(widget(window.get(), "z9ChannelSet_gb")->isHidden());
}

void tst_Z9PageDevice::collectAndWriteThroughReader()
{
    openWindow();
    SimNfcReader reader;
    reader.setPassword("654321");
    NfcImageFixture image;
    // The name the window is expected to report contains Z9.
    image.putImage(0, "23Z9");   // read as "KQ23Z9"
    // A Z9 image is 1280 bytes.
    reader.setDeviceImage(image.bytes.left(NfcImageFixture::LiveSize), image.bytes.mid(NfcImageFixture::LiveSize).leftJustified(1280, '\0', true));
    // The collected level of GPIO 1: its tag, then the level in byte 2.
    reader.setReadData(6, QByteArray::fromHex("030001").leftJustified(64, '\0'));
    const QString path = reader.portPath();
    // Makes the reader's port appear in the serial dialog's port list before the dialog is opened.
    listSimulatedPort(path);
    widget<QPushButton>(window.get(), "serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *type = widget<QComboBox>(dialog, "type_cbx");
    type->setCurrentIndex(type->findText("NFC"));
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(path));
    widget<QPushButton>(dialog, "save_btn")->click();
    // Called right after the save starts the NFC link, so the window's NFC waits are short for the
    // rest of the test.
    ShownWindowTest::shortenNfcWaits(window.get());
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.productName.contains("Z9"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QVERIFY(window->isNfcLink);

    widget<QPushButton>(window.get(), "general_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    tabs()->setCurrentIndex(2);
    QPushButton *fetch = widget<QPushButton>(window.get(), "z9GPIOFetch1_btn");
    // On an NFC link the fetch button first reads Collect. The first click collects and leaves it
    // reading Fetch, and the second click fetches and sets it back to Collect.
    QCOMPARE(fetch->text(), QString("Collect"));
    // Answers each PasswordVerify with the reader's password and clicks enter. The autoAnswered
    // property is cleared again after 50 ms.
    DialogAutoAnswer<PasswordVerify> accept([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
        DialogAnswer::clickVisible(d, {"enter_btn"});
        QTimer::singleShot(50, d, [d] { d->setProperty("autoAnswered", false); });
    });
    reader.clearLog();
    fetch->click();
    QTRY_COMPARE_WITH_TIMEOUT(fetch->text(), QString("Fetch"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    bool collected = false;
    for (const SimNfcReader::Message &m : reader.messages())
        collected |= m.kind == 2 && m.header.mid(15, 6) == "654321";
    QVERIFY(collected);
    fetch->click();
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLineEdit>(window.get(), "z9GPIOStatus1_lineedit")->text(), QString("High"), 15000);
    QCOMPARE(fetch->text(), QString("Collect"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    // A Basic save changes the image the worker holds; the General page's Write puts it on the tag.
    tabs()->setCurrentIndex(0);
    // Taken before the save so the later wait can tell when the write has reached the tag.
    const QByteArray before = reader.deviceImageBytes();
    widget<QLineEdit>(window.get(), "z9ReportInterval_lineedit")->setText("4321");
    widget<QLineEdit>(window.get(), "z9AIDataPolInterval_lineedit")->setText("10");
    // Calls the save slot directly and needs it to return true. The change goes into the image the
    // worker holds, not onto the tag.
    QVERIFY(window->on_z9BasicSave_btn_clicked());
    QPushButton *write = widget<QPushButton>(window.get(), "nfcGeneralWrite_btn");
    QTRY_VERIFY_WITH_TIMEOUT(write->isVisible(), 15000);
    write->click();
    QTRY_VERIFY_WITH_TIMEOUT(reader.deviceImageBytes() != before, 20000);
    // The image keeps the interval in 16 bits.
    QVERIFY(!before.contains(le16(4321)));
    QVERIFY(reader.deviceImageBytes().contains(le16(4321)));
}

// Runs every private slot as a test, with pageAgainstDevice once per data row and cleanup after
// each.
QTEST_MAIN(tst_Z9PageDevice)
#include "tst_z9_page_device.moc"
