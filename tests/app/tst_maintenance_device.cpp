/*
 * Drives the main zelkTool window through firmware upgrades and factory resets against a simulated
 * serial device and a simulated NFC reader, then checks what the window showed and what the device
 * received. Each test builds a fresh temporary app directory and window through connectWindow or
 * connectNfcWindow. It then auto-answers the message and password dialogs, clicks the page's
 * buttons and waits for the result. Images are built in memory, enciphered to a file by
 * encipheredImage and picked by path in the browse field. A message handler installed in
 * initTestCase collects "not wired yet:" debug lines from every test, which progressSlotsAreWired
 * checks at the end; cleanup closes the window between tests.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "FileCipher.h"
#include "Message.h"
#include "NfcImageFixture.h"
#include "PasswordVerify.h"
#include "SerialPortSetting.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "SimulatedPortListing.h"
#include "StatusProfile.h"
#include "UpgradeWnd.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <zlib.h>

namespace {

// Stored in each test's config under Upgrade/cipherKey before the window is built.
const char cipherKey[] = "RendivoTestKey16";
// Length of the image payload in bytes; an NFC upgrade's final write carries exactly this many
// ("request w4 3200").
const int dataSize = 3200;
// Text a sensor upgrade reports; the serial upgrade shows a longer message that starts with the
// same sentence.
const char acceptedShort[] = "Validation successful! The file starts to programm into the device.";

// Debug lines gathered across all tests, kept in a global so they survive until the last test
// reads them.
QStringList wiringGaps;
// The handler that was installed before ours; every message is still passed on to it.
QtMessageHandler testLogger = nullptr;

void noteWiringGaps(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Only debug-level messages with that exact prefix are kept, stored whole so a test can filter
    // them by slot name.
    if (type == QtDebugMsg && text.startsWith(QLatin1String("not wired yet:")))
        wiringGaps << text;
    // Forwarding keeps the usual test output for every message, noted or not.
    testLogger(type, context, text);
}

QByteArray le32(uint32_t v)
{
    QByteArray out(4, '\0');
    // Little-endian: byte i holds bits 8i to 8i+7, so 0x01020304 becomes the bytes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out[i] = char(uint8_t(v >> (8 * i)));
    return out;
}

QByteArray imageData()
{
    QByteArray data(dataSize, '\0');
    // Each byte is (i*7+3) % 251 + 1, so it lies in 1..251 and is never zero; byte 0 is 4, byte 1
    // is 11, byte 2 is 18.
    for (int i = 0; i < dataSize; ++i)
        data[i] = char((i * 7 + 3) % 251 + 1);
    return data;
}

QByteArray crcOf(const QByteArray &data)
{
    // zlib's crc32 seeded with 0 over the whole buffer, stored little-endian through le32.
    return le32(uint32_t(crc32(0L, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))));
}

// A 16-byte header image: CRC-32 of the data, model, hardware and software version, data.
QByteArray plainImage()
{
    // The CRC covers only the data, not the 12 bytes after it; with 3200 data bytes the image is
    // 3216 bytes long.
    return crcOf(imageData()) + QByteArray("KQ23") + QByteArray("0100") + QByteArray("0104") + imageData();
}

// A sensor image with the same-image marker: marker, CRC-32, model, versions, part number, data.
QByteArray sensorImage()
{
    // The header is 8 marker bytes, 4 CRC, 8 name, 4 and 4 version, 32 part number and 4 zero
    // bytes, 64 in all; nfcUpgrade expects the 56 bytes after the marker to reach the sensor as
    // one write.
    return QByteArray::fromHex("2143658778563412") + crcOf(imageData()) + NfcImageFixture::padded("JH830", 8)
           + QByteArray("0100") + QByteArray("0104") + QByteArray(32, 'P') + QByteArray(4, '\0') + imageData();
}

// The message requests the sensor took ("request w4 56"), in order.
QStringList requestsOf(const SimNfcReader &reader)
{
    QStringList seen;
    for (const QString &e : reader.events())
        if (e.startsWith(QLatin1String("request")))
            seen << e;
    return seen;
}

// The password in the header of every write message of that command and length the sensor took.
QStringList writePasswords(const SimNfcReader &reader, uint8_t command, int32_t length)
{
    QStringList out;
    // Messages of kind 1 are skipped; from each other message with the given command and length,
    // the six header bytes from offset 15 are read as Latin-1, which is where the password is
    // expected.
    for (const SimNfcReader::Message &m : reader.messages())
        if (m.kind != 1 && m.command == command && m.length == length)
            out << QString::fromLatin1(m.header.mid(15, 6));
    return out;
}

// The device takes the transfer's begin, header and end marker; chunks go unanswered.
void answerImageFrames(SimDevice &device)
{
    // The flag lives in a shared_ptr because the lambda is not mutable and is stored by copy, so
    // every copy shares the one flag.
    device.setHandler([headerSeen = std::make_shared<bool>(false)](uint8_t type, const QByteArray &payload)
                          -> std::optional<QByteArray> {
        // Only frames of type 0x03 are handled here; for any other type the handler returns no
        // value.
        if (type != 0x03)
            return std::nullopt;
        // A begin marker resets the flag, so the first frame after it counts as the header.
        if (payload == "corvanet image begin@") {
            *headerSeen = false;
        } else if (payload != "corvanet image end@") {
            // Once the header is seen, every further non-end frame is a chunk and gets an empty
            // reply.
            if (*headerSeen)
                return QByteArray();
            *headerSeen = true;
        }
        // Begin, header and end are each answered with a 0x83 frame carrying one zero byte.
        return SimDevice::frame(0x83, QByteArray(1, '\0'));
    });
}

} // namespace

// The maintenance page against the simulated device on a pseudo-terminal: a firmware upgrade
// from a file and a factory reset over the serial link, seen in the window.
class tst_MaintenanceDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    // Installs the message handler once, before any test runs.
    void initTestCase();
    void cleanup();
    void serialUpgrade();
    void serialReset();
    void nfcUpgrade_data();
    void nfcUpgrade();
    void nfcReset_data();
    void nfcReset();
    // Declared last because Qt Test runs private slots in declaration order, and this check reads
    // what all earlier tests logged.
    void progressSlotsAreWired();

private:
    // Builds a temp dir, config and window, connects through the serial dialog and waits until the
    // upgrade frame is shown.
    void connectWindow(SimDevice &device, const StatusProfile &profile);
    // Same for the NFC link, with the reader's image and password set up first.
    void connectNfcWindow(SimNfcReader &reader);
    // Returns once the worker has finished its request and the window has taken what it sent.
    void settleWorker();
    // Returns the path of the enciphered file, or an empty string if writing or enciphering
    // failed.
    QString encipheredImage(const QString &name, const QByteArray &plain = plainImage());
};

// What the password dialog showed each time it came, and the window behind it.
struct PasswordTurn
{
    // Whether the wrong-password label was visible when the dialog appeared, meaning a previous
    // password was refused.
    bool markedWrong = false;
    // Whether the upgrade window was open while the password was asked.
    bool upgradeOpen = false;
    // The dialog's targetName, which the tests expect to be the object name of the button that
    // started the action.
    QString target;
};

// Types the passwords in turn into the window's one password dialog; "" closes it.
class PasswordAnswers
{
public:
    // Passwords are taken from the front of left; once it is empty, each further dialog is closed
    // instead.
    explicit PasswordAnswers(const QStringList &typed, UpgradeWnd *upgrade)
        : left(typed)
        , answer([this, upgrade](PasswordVerify *d) {
            PasswordTurn turn;
            // Read as the dialog appears, before anything is typed, so it reflects the previous
            // attempt.
            turn.markedWrong = d->findChild<QLabel *>(QStringLiteral("wrongPwd_label"))->isVisible();
            turn.upgradeOpen = upgrade->isVisible();
            turn.target = d->targetName;
            turns << turn;
            const QString password = left.isEmpty() ? QString() : left.takeFirst();
            if (password.isEmpty()) {
                DialogAnswer::clickVisible(d, {"close_btn"});
            } else {
                DialogAnswer::typeInto(d, "pwd_lineedit", password);
                DialogAnswer::clickVisible(d, {"enter_btn"});
            }
            // The window brings the same dialog back after a refused password.
            d->setProperty("autoAnswered", false);
        })
    {
    }

    // Passwords not yet typed; tests check it is empty to know every one was used.
    QStringList left;
    // One entry per appearance of the dialog, in order.
    QList<PasswordTurn> turns;

private:
    // Declared after the lists so it is destroyed before them, and its callback cannot reach them
    // once they are gone.
    DialogAutoAnswer<PasswordVerify> answer;
};

void tst_MaintenanceDevice::initTestCase()
{
    // The previous handler is kept so noteWiringGaps can forward to it.
    testLogger = qInstallMessageHandler(noteWiringGaps);
}

void tst_MaintenanceDevice::cleanup()
{
    // Closing after each test lets the next one build its own window on a fresh temp dir.
    closeWindow();
}

void tst_MaintenanceDevice::connectWindow(SimDevice &device, const StatusProfile &profile)
{
    // A new temporary app dir per test keeps configs from carrying over between tests.
    dir = std::make_unique<TempAppDir>();
    // The config is written before the window exists, so it is in place when the window is
    // constructed.
    profile.writeConfig();
    QSettings(dir->configFile(), QSettings::IniFormat).setValue("Upgrade/cipherKey", QString::fromLatin1(cipherKey));
    window = std::make_unique<zelkTool>();
    window->show();
    connectThroughSerialDialog(device.portPath());
    QLabel *serialStatus = widget<QLabel>(window.get(), "serialStatus_label");
    QTRY_COMPARE_WITH_TIMEOUT(serialStatus->text(), QString(" Serial port is connected."), 10000);
    // Waits until the device has received at least 5 frames plus the profile's own count.
    QTRY_VERIFY_WITH_TIMEOUT(device.frameCount() >= 5 + profile.frames(), 10000);
    // The waiting overlay closing marks the end of the connect sequence.
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!widget(window.get(), "upgrade_frame")->isHidden(), 5000);
}

void tst_MaintenanceDevice::connectNfcWindow(SimNfcReader &reader)
{
    NfcImageFixture image;
    // A name longer than four characters lives in the long-name field.
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded("JH830", 8));
    // The first LiveSize bytes are the live image; the following 1024 bytes are passed as the
    // second part.
    reader.setDeviceImage(image.bytes.left(NfcImageFixture::LiveSize),
                          image.bytes.mid(NfcImageFixture::LiveSize, 1024));
    // The password the simulated sensor accepts; the "right" rows in both data tables type the
    // same one.
    reader.setPassword("654321");
    dir = std::make_unique<TempAppDir>();
    QSettings(dir->configFile(), QSettings::IniFormat).setValue("Upgrade/cipherKey", QString::fromLatin1(cipherKey));
    window = std::make_unique<zelkTool>();
    window->show();
    const QString path = reader.portPath();
    // The reader's port is listed so the serial dialog's combo box can offer it.
    listSimulatedPort(path);
    widget<QPushButton>(window.get(), "serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *type = widget<QComboBox>(dialog, "type_cbx");
    type->setCurrentIndex(type->findText("NFC"));
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(path));
    widget<QPushButton>(dialog, "save_btn")->click();
    ShownWindowTest::shortenNfcWaits(window.get());
    // The r5 0 request shows the window has begun reading the sensor; the product name must then
    // come from the long-name field set above.
    QTRY_VERIFY_WITH_TIMEOUT(requestsOf(reader).contains("request r5 0"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QString("JH830"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    // isNfcLink confirms the window took the NFC path, not the serial one.
    QVERIFY(window->isNfcLink);
    QVERIFY(!widget(window.get(), "upgrade_frame")->isHidden());
}

void tst_MaintenanceDevice::settleWorker()
{
    // A blocking queued call to an empty lambda returns only once the worker's thread has handled
    // every event queued before it; the worker must live in another thread, since a blocking
    // queued call into the caller's own thread deadlocks.
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    // Then whatever the worker posted back to the main thread is delivered and processed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString tst_MaintenanceDevice::encipheredImage(const QString &name, const QByteArray &plain)
{
    // The plain image goes to a fixed name in the temp dir, so a second call overwrites it.
    const QString plainPath = dir->path() + "/plain.bin";
    const QString path = dir->path() + "/" + name;
    QFile file(plainPath);
    // A failed open or a short write returns an empty path, which the callers' QVERIFY catches.
    if (!file.open(QIODevice::WriteOnly) || file.write(plain) != plain.size())
        return QString();
    file.close();
    FileCipher cipher;
    // Any result other than FileCipher::Ok also yields an empty path.
    return cipher.cryptFile(1, plainPath, path) == FileCipher::Ok ? path : QString();
}

void tst_MaintenanceDevice::serialUpgrade()
{
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    QVERIFY(profile.isValid());
    profile.install(device);
    connectWindow(device, profile);
    // The QTRY macros only return from connectWindow itself, so the test has to stop here on its
    // own after a failure there.
    if (QTest::currentTestFailed())
        return;
    const QString image = encipheredImage("KQ2381.0001.C.200.bin");
    QVERIFY(!image.isEmpty());
    answerImageFrames(device);
    // Cleared after connecting, so the frames checked at the end belong to the upgrade only.
    device.clearLog();

    QTest::mouseClick(widget<QPushButton>(window.get(), "upgrade_btn"), Qt::LeftButton);
    // The path is padded with spaces on both sides, and the upgrade is still expected to succeed.
    widget<QLineEdit>(window.get(), "browse_lineedit")->setText(" " + image + " ");
    QProgressBar *bar = widget<QProgressBar>(window->upgradeWnd, "bar1");
    // The bar's value before the upgrade decides whether its first reported change is a drop to 0.
    const int start = bar->value();
    QSignalSpy shownValues(bar, &QProgressBar::valueChanged);
    QStringList shown;
    QList<bool> openWhileShown;
    UpgradeWnd *upgrade = window->upgradeWnd;
    // Each message is recorded together with whether the upgrade window was still open, then
    // acknowledged.
    DialogAutoAnswer<Message> answer([&](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        openWhileShown << upgrade->isVisible();
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    widget<QPushButton>(window.get(), "upgradeFirmware_btn")->click();
    QVERIFY(upgrade->isVisible());
    // The message box marks the end of the upgrade; the checks below run once it has come.
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);

    QCOMPARE(shown, QStringList{"Validation successful! The file starts to programm into the device.When the ACT and "
                                "System lights flicker out, the device upgrade is complete.  "});
    QCOMPARE(openWhileShown, QList<bool>{false});
    QList<int> values;
    for (const QList<QVariant> &args : shownValues)
        values << args.at(0).toInt();
    // valueChanged fires only on a real change, so the reset to 0 is seen only when the bar
    // started elsewhere; it is checked and dropped so values begins with 2.
    if (start != 0)
        QCOMPARE(values.value(0), 0);
    if (start != 0)
        values.removeFirst();
    // 2 and 3 before the transfer, its percents, 99 when handed over, then 100 and back to 0.
    QCOMPARE(values.mid(0, 2), (QList<int>{2, 3}));
    QCOMPARE(values.mid(values.size() - 3), (QList<int>{99, 100, 0}));
    // The transfer's percents lie between the two leading and three trailing values; values
    // {2,3,40,80,99,100,0} leave {40,80}.
    const QList<int> percents = values.mid(2, values.size() - 5);
    QVERIFY(!percents.isEmpty());
    for (int i = 0; i < percents.size(); ++i) {
        QVERIFY2(percents.at(i) >= 4 && percents.at(i) <= 98, qPrintable(QString::number(percents.at(i))));
        // The percents must rise strictly and never repeat.
        QVERIFY(i == 0 || percents.at(i) > percents.at(i - 1));
    }
    QVERIFY(!upgrade->isVisible());
    // The connection is over: the serial page shows the device as gone.
    QCOMPARE(widget<QLabel>(window.get(), "serialStatus_label")->text(),
             QString("The device is disconnected from the computer. Please reconnect."));
    QVERIFY(!widget(window.get(), "reconnect_frame")->isHidden());
    QVERIFY(widget(window.get(), "serialInfobtn")->isHidden());
    QVERIFY(widget(window.get(), "upgrade_frame")->isHidden());
    QStringList payloads;
    for (const QString &f : device.frames()) {
        // Only frames whose hex starts with 7e03 are kept; after decoding, the first four bytes
        // and the last one are dropped to leave the payload text.
        if (f.startsWith("7e03"))
            payloads << QString::fromLatin1(QByteArray::fromHex(f.toLatin1()).mid(4).chopped(1));
    }
    // Begin, header, the chunks (the last one reports no percent of its own), end.
    QCOMPARE(payloads.size(), 4 + percents.size());
    QCOMPARE(payloads.first(), QString("corvanet image begin@"));
    QCOMPARE(payloads.last(), QString("corvanet image end@"));
}

void tst_MaintenanceDevice::serialReset()
{
    SimDevice device;
    StatusProfile profile(QStringLiteral("KQ2381"));
    profile.install(device);
    connectWindow(device, profile);
    if (QTest::currentTestFailed())
        return;
    QStringList shown;
    // Both buttons are listed so the one handler confirms the reset question and acknowledges the
    // result.
    DialogAutoAnswer<Message> answer([&](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    // A unit stored in the config before the reset; the test expects it to be gone afterwards.
    QSettings(dir->configFile(), QSettings::IniFormat).setValue("AiUnit/ASN0001", "mA");
    device.clearLog();
    profile.rewind();
    QTest::mouseClick(widget<QPushButton>(window.get(), "upgrade_btn"), Qt::LeftButton);
    widget<QPushButton>(window.get(), "reset_btn")->click();
    // Only messages containing "Reset" count, so the confirmation question does not.
    QTRY_COMPARE_WITH_TIMEOUT(shown.filter("Reset").size(), 1, 30000);
    QCOMPARE(shown.filter("Reset"), QStringList{"Reset successfully!"});
    // The reset frame went out and the device was logged in to again after it.
    const QStringList frames = device.frames();
    // The first frame starting with 7e07 is taken as the reset, and a 7e01 frame must follow it.
    const int reset = frames.indexOf(QRegularExpression("^7e07.*"));
    QVERIFY(reset >= 0);
    QVERIFY(QStringList(frames.mid(reset + 1)).indexOf(QRegularExpression("^7e01.*")) >= 0);
    // The reset cleared the stored unit, and the serial link is connected again at the end.
    QCOMPARE(QSettings(dir->configFile(), QSettings::IniFormat).value("AiUnit/ASN0001").toString(), QString());
    QCOMPARE(widget<QLabel>(window.get(), "serialStatus_label")->text(), QString(" Serial port is connected."));
}

void tst_MaintenanceDevice::nfcUpgrade_data()
{
    QTest::addColumn<QStringList>("typed");   // the passwords entered, in turn
    QTest::newRow("right at once") << QStringList{"654321"};
    // The second row makes the sensor refuse a password first, so the dialog has to come back with
    // its wrong-password mark.
    QTest::newRow("wrong, then right") << QStringList{"111111", "654321"};
}

void tst_MaintenanceDevice::nfcUpgrade()
{
    QFETCH(QStringList, typed);
    SimNfcReader reader;
    connectNfcWindow(reader);
    if (QTest::currentTestFailed())
        return;
    const QByteArray plain = sensorImage();
    const QString image = encipheredImage("JH830.0001.C.100.bin", plain);
    QVERIFY(!image.isEmpty());
    reader.clearLog();

    QTest::mouseClick(widget<QPushButton>(window.get(), "upgrade_btn"), Qt::LeftButton);
    // Unlike the serial test, the path is set without padding.
    widget<QLineEdit>(window.get(), "browse_lineedit")->setText(image);
    UpgradeWnd *upgrade = window->upgradeWnd;
    QProgressBar *bar = widget<QProgressBar>(upgrade, "bar1");
    // Set to 50 before the spy starts, so the window's reset to 0 always shows up as a change.
    bar->setValue(50);
    QSignalSpy shownValues(bar, &QProgressBar::valueChanged);
    // Each accessDevice emission carries the access type and a one-element list holding a map of
    // the request's arguments.
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    QStringList shown;
    QList<bool> openWhileShown;
    DialogAutoAnswer<Message> answer([&](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        openWhileShown << upgrade->isVisible();
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    PasswordAnswers passwords(typed, upgrade);
    widget<QPushButton>(window.get(), "upgradeFirmware_btn")->click();
    QVERIFY(upgrade->isVisible());
    // On the NFC link the upgrade window asks for the device to be held near the reader.
    QCOMPARE(widget<QLabel>(upgrade, "label")->text(),
             QString("Upgrading. Please keep the device close to the NFC reader during the upgrade, the device will "
                     "restart automatically when the upgrade is complete."));
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 20000);

    // Each password went to the sensor with the image's request; a refused one was asked again.
    QCOMPARE(passwords.turns.size(), typed.size());
    QVERIFY(passwords.left.isEmpty());
    for (int i = 0; i < typed.size(); ++i) {
        QCOMPARE(passwords.turns.at(i).target, QString("upgradeFirmware_btn"));
        // Only attempts after the first should show the wrong-password label, since every earlier
        // password was wrong.
        QCOMPARE(passwords.turns.at(i).markedWrong, i > 0);
        // The password is asked before the upgrade window opens.
        QCOMPARE(passwords.turns.at(i).upgradeOpen, false);
        QCOMPARE(requests.at(i).at(0).toInt(), int(ACCESS_UPGRADE));
        QCOMPARE(requests.at(i).at(1).toList(),
                 (QVariantList{QVariantMap{{"imageName", image}, {"password", typed.at(i)}}}));
    }
    QCOMPARE(requests.count(), typed.size());
    // The password in each 56-byte header write must match what was typed, in order.
    QCOMPARE(writePasswords(reader, 4, 56), typed);
    QStringList expected;
    // Each attempt sends a w8 12 request and then the w4 56 header; only the last, accepted one
    // also writes the data. With two passwords this gives w8 12, w4 56, w8 12, w4 56, w4 3200.
    for (int i = 0; i + 1 < typed.size(); ++i)
        expected << "request w8 12" << "request w4 56";
    expected << "request w8 12" << "request w4 56" << QString("request w4 %1").arg(dataSize);
    QCOMPARE(requestsOf(reader), expected);
    // The sensor took the header after the marker and the whole image data.
    const QList<SimNfcReader::Message> messages = reader.messages();
    // The header write carries plain.mid(8, 56): the 64-byte header without its 8 marker bytes.
    QCOMPARE(messages.at(messages.size() - 2).data, plain.mid(8, 56));
    QCOMPARE(messages.last().data, imageData());

    // A sensor gets the short text; the connection is over and the serial page says so.
    QCOMPARE(shown, QStringList{acceptedShort});
    QCOMPARE(openWhileShown, QList<bool>{false});
    QVERIFY(!upgrade->isVisible());
    QList<int> values;
    for (const QList<QVariant> &args : shownValues)
        values << args.at(0).toInt();
    // Every attempt starts at 0 and reports the password step; the last one runs to the end.
    QCOMPARE(values.mid(0, 2), (QList<int>{0, 1}));
    // The search starts before the final 0, so it finds the 0 that opened the last attempt; with
    // {0,1,0,1,40,99,100,0} it gives 2.
    const int last = values.lastIndexOf(0, values.size() - 2);
    QCOMPARE(values.mid(last, 2), (QList<int>{0, 1}));
    // Percents are at least 4, so each 1 stands for one attempt's password step.
    QCOMPARE(values.count(1), typed.size());
    QCOMPARE(values.mid(values.size() - 3), (QList<int>{99, 100, 0}));
    // Skips the attempt's 0 and 1 and the trailing 99, 100, 0; in the example above, mid(4, 1)
    // leaves {40}.
    const QList<int> percents = values.mid(last + 2, values.size() - last - 5);
    QVERIFY(!percents.isEmpty());
    for (int i = 0; i < percents.size(); ++i) {
        QVERIFY2(percents.at(i) >= 4 && percents.at(i) <= 98, qPrintable(QString::number(percents.at(i))));
        QVERIFY(i == 0 || percents.at(i) > percents.at(i - 1));
    }
    QCOMPARE(widget<QLabel>(window.get(), "serialStatus_label")->text(),
             QString("The device is disconnected from the computer. Please reconnect."));
    QVERIFY(!widget(window.get(), "reconnect_frame")->isHidden());
    QVERIFY(widget(window.get(), "upgrade_frame")->isHidden());
    QCOMPARE(widget<QPushButton>(window.get(), "checkForUpdate_btn")->text(), QString("Up to date"));
}

void tst_MaintenanceDevice::nfcReset_data()
{
    QTest::addColumn<QStringList>("typed");   // the passwords entered, in turn
    QTest::newRow("right at once") << QStringList{"654321"};
    QTest::newRow("wrong, then right") << QStringList{"111111", "654321"};
}

void tst_MaintenanceDevice::nfcReset()
{
    QFETCH(QStringList, typed);
    SimNfcReader reader;
    connectNfcWindow(reader);
    if (QTest::currentTestFailed())
        return;
    {
        // Scoped so the settings are written out when the object is destroyed, before the reset
        // starts.
        QSettings settings(dir->configFile(), QSettings::IniFormat);
        settings.setValue("CloseTipAgain/reset", true);
        // Unlike after a serial reset, this unit is expected to stay in place.
        settings.setValue("AiUnit/ASN0001", "mA");
    }
    reader.clearLog();
    QStringList shown;
    DialogAutoAnswer<Message> answer([&](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"question_okBtn", "tip_okBtn"});
    });
    PasswordAnswers passwords(typed, window->upgradeWnd);
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    QTest::mouseClick(widget<QPushButton>(window.get(), "upgrade_btn"), Qt::LeftButton);
    widget<QPushButton>(window.get(), "reset_btn")->click();
    // The window waits for the sensor behind its overlay.
    QVERIFY(window->waitingWnd->isVisible());
    // Done once every password has been used and the sensor has taken one reset write per
    // password.
    QTRY_VERIFY_WITH_TIMEOUT(passwords.left.isEmpty() && writePasswords(reader, 7, 0).size() == typed.size(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);

    // The question came once; each password went to the sensor with the reset.
    QCOMPARE(shown, QStringList{"This operation will reset the device to the factory default, please backup and save "
                                "the configuration before running the reset."});
    QCOMPARE(writePasswords(reader, 7, 0), typed);
    QCOMPARE(requests.count(), typed.size());
    for (int i = 0; i < typed.size(); ++i) {
        QCOMPARE(passwords.turns.at(i).target, QString("reset_btn"));
        QCOMPARE(passwords.turns.at(i).markedWrong, i > 0);
        QCOMPARE(requests.at(i).at(0).toInt(), int(ACCESS_FACTORY_RESET));
        QCOMPARE(requests.at(i).at(1).toList(), (QVariantList{QVariantMap{{"password", typed.at(i)}}}));
    }
    QStringList resets;
    // One w7 0 request per attempt, and nothing else, is expected from the sensor.
    for (int i = 0; i < typed.size(); ++i)
        resets << "request w7 0";
    QCOMPARE(requestsOf(reader), resets);
    // An NFC reset reports no result: no message, the connection and the stored units stay.
    settleWorker();
    QCOMPARE(shown.size(), 1);
    // The upgrade frame stays visible, so the connection is kept.
    QVERIFY(!widget(window.get(), "upgrade_frame")->isHidden());
    QCOMPARE(QSettings(dir->configFile(), QSettings::IniFormat).value("AiUnit/ASN0001").toString(), QString("mA"));
}

// Passes when no noted debug line mentions either slot name; it depends on all earlier tests
// having run with the handler installed.
void tst_MaintenanceDevice::progressSlotsAreWired()
{
    // Run last: every window of this program has made its connections by now.
    for (const char *slot : {"onUpgradePregressChanged", "onProcessFinished"})
        QCOMPARE(wiringGaps.filter(QLatin1String(slot)), QStringList());
}

QTEST_MAIN(tst_MaintenanceDevice)
#include "tst_maintenance_device.moc"
