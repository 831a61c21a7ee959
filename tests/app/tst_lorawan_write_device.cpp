/*
 * Drives the LoRaWAN page of the zelkTool window against simulated ZV610 sensors and checks what
 * reaches the device. Over serial, a SimDevice answers status queries from a JH830 StatusProfile.
 * It also serves block reads and writes from a LiveBlock shared with the test, so each Basic,
 * Channel and Advanced save is checked both in the logged set payloads and in the block. Over NFC,
 * a SimNfcReader holds a tag image: saves only mark tabs modified, and Apply writes them after a
 * password dialog filled by DialogAutoAnswer. Each test connects, then calls openPage to wait
 * until every LoRaWAN read asked is rendered, before editing fields.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "NfcImageFixture.h"
#include "PasswordVerify.h"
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
#include "WidgetByName.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <mutex>

namespace {

// The device's LoRa block: reads answer from it, writes change it.
struct LiveBlock
{
    // Held by read() on the test thread and by the simulated device's handler for every block read
    // or write.
    std::mutex mutex;
    QByteArray bytes;
    // Ranges past the end come back shorter, as QByteArray::mid gives them.
    QByteArray read(int at, int count)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return bytes.mid(at, count);
    }
};

// Four-byte little-endian hex of the value, as set payloads carry it: 1500 (0x05DC) gives
// "dc050000".
QString hexLe(quint32 value)
{
    return QString::fromLatin1(SimLoraBlock::le(value, 4).toHex());
}

}

// The LoRaWAN saves and the Write against a simulated ZV610 sensor: over a pty as a serial
// device, and through the simulated reader and tag over NFC.
class tst_LorawanWriteDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void serialSaves();
    void nfcWrite_data();
    void nfcWrite();
    void nfcWriteWithoutTag();

private:
    // Finds a child of the window by object name.
    template <typename T = QWidget> T *w(const QString &name) { return widget<T>(window.get(), name); }
    void connectSerial();
    void connectNfc(SimNfcReader &reader);
    void watchReads();
    void openPage();
    void editChannels();
    QStringList setsTo(int index) const;
    QStringList frameTypes() const;
    // The waiting window's visibility is taken as the sign that a device access is still running.
    bool waiting() const { return window->waitingWnd->isVisible(); }

    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<SimDevice> sim;
    std::unique_ptr<StatusProfile> profile;
    // Shared with the device handler's lambda, which keeps its own copy of the pointer.
    std::shared_ptr<LiveBlock> block;
    std::unique_ptr<zelkTool> window;
    std::unique_ptr<QSignalSpy> requests;   // the window's requests
    std::unique_ptr<QSignalSpy> renders;    // the worker's LoRaWAN records
};

void tst_LorawanWriteDevice::init()
{
    dir = std::make_unique<TempAppDir>();
}

// The spies and window go before the port listing, profile, simulated device and temporary
// directory they were built on.
void tst_LorawanWriteDevice::cleanup()
{
    requests.reset();
    renders.reset();
    window.reset();
    setSerialPortLister(nullptr);
    profile.reset();
    sim.reset();
    dir.reset();
}

void tst_LorawanWriteDevice::connectSerial()
{
    sim = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>("JH830");
    QVERIFY(profile->isValid());
    // Key "71" gives the product name checked at the end of connectSerial.
    for (const auto &answer : {std::make_pair("71", "t:ZV610"), std::make_pair("74", "t:0300"),
                               std::make_pair("75", "t:EU868-0000"), std::make_pair("77", "t:P3-ZV610"),
                               std::make_pair("78", "t:0000")})
        profile->setAnswer(answer.first, answer.second);
    profile->writeConfig();
    block = std::make_shared<LiveBlock>();
    block->bytes = SimLoraBlock::eu868(true).bytes;
    std::shared_ptr<LiveBlock> b = block;
    const SimDevice::Handler status = profile->handler();
    // Payloads starting 0x50 with type 0x04 (read) or 0x05 (write) address the LoRa block, with
    // offset in byte 1 and length in byte 2. Every other request goes to the status profile.
    sim->setHandler([b, status](uint8_t type, const QByteArray &p) -> std::optional<QByteArray> {
        if (p.size() >= 3 && uint8_t(p[0]) == 0x50 && (type == 0x04 || type == 0x05)) {
            std::lock_guard<std::mutex> lock(b->mutex);
            const int index = uint8_t(p[1]);
            const int length = uint8_t(p[2]);
            if (type == 0x04)
                return SimDevice::frame(0x84, b->bytes.mid(index, length).leftJustified(length, '\0'));
            const QByteArray data = p.mid(3, length);
            // A write copies only the data actually sent, and nothing at offset 256 or beyond.
            for (int i = 0; i < data.size() && index + i < 256; ++i)
                b->bytes[index + i] = data[i];
            return SimDevice::frame(0x85, QByteArray(1, '\0'));
        }
        return status(type, p);
    });
    const QString path = sim->portPath();
    listSimulatedPort(path);
    window = std::make_unique<zelkTool>();
    // Spies are set before show() so the first reads the window asks for are counted too.
    watchReads();
    window->show();
    w<QPushButton>("serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(path));
    widget<QLineEdit>(dialog, "loginPwd_lineedit")->setText(QStringLiteral("123456"));
    widget<QPushButton>(dialog, "save_btn")->click();
    wvpThread *worker = window->worker;
    // Runs on the worker's thread and returns only once done, so the short timeouts and wait scale
    // apply before the link is awaited.
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->readTimeout = 300;
        worker->session->setAnswerGraceMs(200);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 15000);
    QCOMPARE(window->deviceInfo.productName, QString("ZV610"));
}

void tst_LorawanWriteDevice::connectNfc(SimNfcReader &reader)
{
    NfcImageFixture image;
    // The EU868 block sits at offset 768. The reader gets the first LiveSize bytes as the live
    // part and the next 1024 as the device image.
    image.putImage(768, SimLoraBlock::eu868(true).bytes);
    reader.setDeviceImage(image.bytes.left(NfcImageFixture::LiveSize), image.bytes.mid(NfcImageFixture::LiveSize, 1024));
    listSimulatedPort(reader.portPath());
    window = std::make_unique<zelkTool>();
    watchReads();
    window->show();
    SerialInfo info;
    info.portName = reader.portPath();
    info.type = 1;
    window->onSerialInfoSaveClicked(info);
    ShownWindowTest::shortenNfcWaits(window.get());
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 20000);
    // The link flag alone is not enough: the connection's reads must also have finished.
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 20000);
    QVERIFY(window->isNfcLink);
}

void tst_LorawanWriteDevice::watchReads()
{
    // Each request's first argument is the access type, which openPage counts.
    requests = std::make_unique<QSignalSpy>(window.get(), &zelkTool::accessDevice);
    renders = std::make_unique<QSignalSpy>(window->worker, &wvpThread::getLoraGengeralStatus);
}

// The page read, and every other LoRaWAN read asked so far answered: a late answer would
// render over the saves' fields.
void tst_LorawanWriteDevice::openPage()
{
    w<QPushButton>("lorawan_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(w<QLineEdit>("deviceEUI_lineedit")->text(), QString("70B3D57ED00001A2"), 20000);
    // One rendered record is expected per ACCESS_READ_LORAWAN request seen so far.
    auto loraReads = [this] {
        int count = 0;
        for (const QList<QVariant> &r : qAsConst(*requests))
            count += r.at(0).toInt() == int(ACCESS_READ_LORAWAN) ? 1 : 0;
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(renders->count(), loraReads(), 20000);
    // The last record is on its way to the window once the worker is back in its loop.
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    // Delivers the record the worker queued before it returned, so the page is final before fields
    // are edited.
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 20000);
    // The App Key is shown masked, never as read.
    QCOMPARE(w<QLineEdit>("appKey_lineEdit")->text(), QString(32, '*'));
}

// Row 3 at 868.7 MHz, row 4 off: channels 0 to 3.
void tst_LorawanWriteDevice::editChannels()
{
    // Tab 1 holds the channel table. The region must be EU868 for these rows to mean 868 MHz
    // channels.
    w<QTabWidget>("tabWidget_2")->setCurrentIndex(1);
    QCOMPARE(w<QComboBox>("supportFre_cbx")->currentText(), QString("EU868"));
    w<QLineEdit>("frequency3_lineedit")->setText("868.7");
    w<QCheckBox>("channel4_cb")->setChecked(false);
}

// Hex of the data after the three-byte header, for each logged set at that block offset, in send
// order. For example, the App EUI save at offset 19 gives "0102030405060708".
QStringList tst_LorawanWriteDevice::setsTo(int index) const
{
    QStringList out;
    for (const QByteArray &p : sim->setPayloads())
        if (p.size() >= 3 && uint8_t(p[0]) == 0x50 && uint8_t(p[1]) == index)
            out << QString::fromLatin1(p.mid(3).toHex());
    return out;
}

// Frames are logged as hex, and the two characters after the leading "7e" are the frame type.
QStringList tst_LorawanWriteDevice::frameTypes() const
{
    QStringList out;
    for (const QString &f : sim->frames())
        if (f.startsWith(QLatin1String("7e")))
            out << f.mid(2, 2);
    return out;
}

void tst_LorawanWriteDevice::serialSaves()
{
    connectSerial();
    // A failed QVERIFY inside connectSerial only leaves that helper, so the test stops here
    // itself.
    if (QTest::currentTestFailed())
        return;
    openPage();
    // The first 75 bytes cover every key and address offset checked after the Basic save.
    const QByteArray keysBefore = block->read(0, 75);

    // Basic: the masked keys and address stay the device's own.
    sim->clearLog();
    w<QTabWidget>("tabWidget_2")->setCurrentIndex(0);
    w<QLineEdit>("appEUI_lineedit")->setText("0102030405060708");
    w<QPushButton>("generalBasicSave_btn")->click();
    // Over serial a save goes straight to the device, so the waiting window shows at once.
    QVERIFY(waiting());
    QTRY_COMPARE_WITH_TIMEOUT(setsTo(19), QStringList{"0102030405060708"}, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    // Offsets 59, 7, 27 and 43 must get no set at all. The block bytes at 59, 7 and 27 must also
    // be unchanged.
    for (int index : {59, 7, 27, 43})
        QVERIFY2(setsTo(index).isEmpty(), qPrintable(QString::number(index)));
    QCOMPARE(block->read(59, 16), keysBefore.mid(59, 16));
    QCOMPARE(block->read(7, 4), keysBefore.mid(7, 4));
    QCOMPARE(block->read(27, 32), keysBefore.mid(27, 32));
    // A serial save leaves nothing pending for Apply.
    QVERIFY(!window->basicModify);

    // Channel: the frequencies in whole hertz, the mask word of channels 0 to 3.
    sim->clearLog();
    editChannels();
    w<QPushButton>("generalChannelSave_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(setsTo(94).size(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    const QString channels = setsTo(94).first();
    // Channels 0 to 3 set bits 0 to 3, giving mask 0x000f, which is "0f00" little-endian.
    QVERIFY2(channels.startsWith("0f00"), qPrintable(channels));
    // 868.7 MHz is 868700000 Hz, which is 0x33C74F60, or "604fc733" little-endian.
    QVERIFY2(channels.contains(hexLe(868700000)), qPrintable(channels));
    // 868100000 belongs to a row left as read, so the whole table is rewritten, not only the
    // edited row.
    QVERIFY(channels.contains(hexLe(868100000)));
    QCOMPARE(block->read(94, 2), QByteArray::fromHex("0f00"));

    // Advanced: written, then the device reloads its LoRaWAN settings.
    sim->clearLog();
    w<QTabWidget>("tabWidget_2")->setCurrentIndex(2);
    w<QLineEdit>("receDelay1_lineedit")->setText("1500");
    w<QPushButton>("generalJTNSave_btn")->click();
    // Frame type 10 is the reload that follows the advanced writes.
    QTRY_VERIFY_WITH_TIMEOUT(frameTypes().contains("10"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QCOMPARE(setsTo(75), QStringList{hexLe(1500)});
    // The advanced save also writes 869525000 at offset 187.
    QCOMPARE(setsTo(106 + 81), QStringList{hexLe(869525000)});
    QCOMPARE(frameTypes().filter("05").size() > 0, true);
    // The reload must come after every write, as the last frame.
    QCOMPARE(frameTypes().last(), QString("10"));
    QCOMPARE(block->read(75, 4), SimLoraBlock::le(1500, 4));
}

void tst_LorawanWriteDevice::nfcWrite_data()
{
    // Each row lists the passwords typed into successive password dialogs, against the reader's
    // password 654321.
    QTest::addColumn<QStringList>("typed");   // the passwords entered, in turn
    QTest::newRow("right password") << QStringList{"654321"};
    QTest::newRow("wrong, then right") << QStringList{"111111", "654321"};
}

void tst_LorawanWriteDevice::nfcWrite()
{
    QFETCH(QStringList, typed);
    SimNfcReader reader;
    reader.setPassword("654321");
    connectNfc(reader);
    if (QTest::currentTestFailed())
        return;
    openPage();

    w<QTabWidget>("tabWidget_2")->setCurrentIndex(0);
    w<QLineEdit>("appEUI_lineedit")->setText("0102030405060708");
    w<QPushButton>("generalBasicSave_btn")->click();
    editChannels();
    w<QPushButton>("generalChannelSave_btn")->click();
    // Over NFC a save does not touch the device: no waiting window, Apply shown, and only the
    // saved tabs flagged.
    QVERIFY(!waiting());
    QVERIFY(w("loraApply_btn")->isVisible());
    QVERIFY(window->basicModify && window->channelModify && !window->advancedModify);

    reader.clearLog();
    QStringList left = typed;
    // Types the next password, or closes the dialog once none are left. Clearing autoAnswered
    // after 50 ms lets the same dialog be answered again when it comes back.
    DialogAutoAnswer<PasswordVerify> answer([&left](PasswordVerify *d) {
        if (left.isEmpty()) {
            DialogAnswer::clickVisible(d, {"close_btn"});
            return;
        }
        DialogAnswer::typeInto(d, "pwd_lineedit", left.takeFirst());
        DialogAnswer::clickVisible(d, {"enter_btn"});
        // The window brings the same dialog back after a wrong password.
        QTimer::singleShot(50, d, [d] { d->setProperty("autoAnswered", false); });
    });
    w<QPushButton>("loraApply_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(left.isEmpty(), 20000);
    // Both flags clear only after a successful write, which also hides Apply.
    QTRY_VERIFY_WITH_TIMEOUT(!window->basicModify && !window->channelModify, 30000);
    QVERIFY(w("loraApply_btn")->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 20000);
    QStringList passwords;
    // Messages of any kind other than 1 carry the password in header bytes 15 to 20. Matching
    // typed proves one attempt per password, in order.
    for (const SimNfcReader::Message &m : reader.messages())
        if (m.kind != 1)
            passwords << QString::fromLatin1(m.header.mid(15, 6));
    QCOMPARE(passwords, typed);

    // On the tag now: the new App EUI and channel table.
    const QByteArray tag = reader.deviceImageBytes();
    QVERIFY(tag.contains(QByteArray::fromHex("0102030405060708")));
    QVERIFY(tag.contains(SimLoraBlock::le(868700000, 4)));

    // A new read of the tag shows them.
    w<QLineEdit>("appEUI_lineedit")->clear();
    w<QPushButton>("nfcReadStatus_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 20000);
    w<QPushButton>("lorawan_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(w<QLineEdit>("appEUI_lineedit")->text(), QString("0102030405060708"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 20000);
    QCOMPARE(w<QLineEdit>("frequency3_lineedit")->text(), QString("868.7"));
    QVERIFY(!w<QCheckBox>("channel4_cb")->isChecked());
    window.reset();   // before the reader goes
}

void tst_LorawanWriteDevice::nfcWriteWithoutTag()
{
    SimNfcReader reader;
    reader.setPassword("654321");
    connectNfc(reader);
    if (QTest::currentTestFailed())
        return;
    openPage();
    w<QTabWidget>("tabWidget_2")->setCurrentIndex(0);
    w<QLineEdit>("appEUI_lineedit")->setText("0102030405060708");
    w<QPushButton>("generalBasicSave_btn")->click();
    // Snapshot of the tag after the save, which must not change before Apply succeeds.
    const QByteArray before = reader.deviceImageBytes();

    reader.setTagPresent(false);
    reader.clearLog();
    QStringList notices;
    DialogAutoAnswer<Message> closeNotice([&notices](Message *m) {
        notices << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    // Always the right password, so any refusal comes from the missing tag.
    DialogAutoAnswer<PasswordVerify> answer([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
        DialogAnswer::clickVisible(d, {"enter_btn"});
        QTimer::singleShot(50, d, [d] { d->setProperty("autoAnswered", false); });
    });
    w<QPushButton>("loraApply_btn")->click();
    // The write attempt has ended even though no tag answered.
    QTRY_VERIFY_WITH_TIMEOUT(!window->loraWriteInFlight, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 20000);
    // With no tag, nothing reached it.
    QVERIFY(reader.messages().isEmpty());
    QCOMPARE(notices, QStringList{"Please put the NFC antenna close to the NFC reader."});
    QCOMPARE(reader.deviceImageBytes(), before);
    QVERIFY(w("loraApply_btn")->isVisible());
    QVERIFY(window->basicModify);

    // Back in the field, the tag must be read before it is written: the refused write keeps
    // the saved tab too.
    QTRY_COMPARE_WITH_TIMEOUT(window->loraWriteEndsToSkip, 0, 20000);
    reader.setTagPresent(true);
    notices.clear();
    w<QPushButton>("loraApply_btn")->click();
    // Even with the tag back, the write is refused until the tag is read again, and the image
    // stays unchanged.
    QTRY_COMPARE_WITH_TIMEOUT(notices, QStringList{"Failed to write."}, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(window->loraWriteEndsToSkip, 0, 20000);
    QVERIFY(window->basicModify);
    QVERIFY(w("loraApply_btn")->isVisible());
    QCOMPARE(reader.deviceImageBytes(), before);
    window.reset();
}

QTEST_MAIN(tst_LorawanWriteDevice)
#include "tst_lorawan_write_device.moc"
