/*
 * Runs the real main window against simulated devices: a SimDevice for serial links and a
 * SimNfcReader for NFC links. Each test primes the device with GET answers from a status profile
 * and the helpers below, connects through the serial dialog, opens a page, and checks the widgets,
 * the SET payloads the device logged, and the Message texts that init's answerer collects.
 * keepSets makes every SET the answer to the next GET of its key, so a save followed by a reopen
 * shows what was sent. init opens a fresh window per test and cleanup closes it, after checking
 * the log for typed passwords.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "AppDirectory.h"
#include "DialogAutoAnswer.h"
#include "LeBytes.h"
#include "Message.h"
#include "NfcImageFixture.h"
#include "PasswordVerify.h"
#include "SerialPortSetting.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "SimulatedPortListing.h"
#include "StatusProfile.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// The MQTT record (176 bytes): TLS, user credentials, broker, client ID, user, password,
// a spare byte, port, connect time-out, keep-alive.
QByteArray mqttRecord(const QByteArray &broker, const QByteArray &user, const QByteArray &password, unsigned port,
                      uint32_t keepAlive)
{
    // The field widths add up as 1 + 1 + 64 + 33 + 33 + 33 + 1 + 2 + 4 + 4 = 176; the connect
    // time-out is always 30 and the client ID always client-7, so only the arguments vary between
    // records.
    return LeBytes().u8(0).u8(1).text(broker, 64).text("client-7", 33).text(user, 33).text(password, 33).u8(0)
        .u16(port).u32(30).u32(keepAlive).data();
}

// A device that keeps what it is sent: every SET becomes the answer to the GET of its key
// (the sub-command, and the index for the numbered SMS rows). A password SET changes the
// login password unless the device refuses it.
void keepSets(SimDevice &device, bool refusePassword)
{
    SimDevice *d = &device;
    // The handler acts only on frames of type 0x05 with a payload. It returns a frame only to
    // refuse a password; otherwise it records the value and returns std::nullopt.
    device.setHandler([d, refusePassword](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type != 0x05 || payload.isEmpty())
            return std::nullopt;
        const uint8_t code = uint8_t(payload.at(0));
        if (code == 0x11) {
            if (refusePassword)
                return SimDevice::frame(0x85, QByteArray(1, char(1)));
            // Takes the six bytes at offset 7 of the payload as the new login password.
            d->setPassword(payload.mid(7, 6));
            return std::nullopt;
        }
        // Keys 0x1f and 0x20 carry an index byte, so for a payload 20 02 followed by a number, the
        // key is 20 02 and the rest becomes the stored answer.
        const int keyLength = (code == 0x1f || code == 0x20) ? 2 : 1;
        d->setGetAnswer(payload.left(keyLength), payload.mid(keyLength));
        return std::nullopt;
    });
}

// The status answers of a device model from its profile, as plain GET answers.
void answerStatus(SimDevice &device, const QString &profile)
{
    QFile file(StatusProfile::dataPath(profile));
    // On failure QVERIFY records the fail and returns from this helper only, so the caller carries
    // on with a device that lacks its status answers.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject gets = QJsonDocument::fromJson(file.readAll()).object().value("get").toObject();
    for (auto it = gets.begin(); it != gets.end(); ++it) {
        QJsonValue answer = it.value();
        // An array value gives only its last element as the answer.
        if (answer.isArray())
            answer = answer.toArray().last();
        const QString text = answer.toString();
        // The key is the sub-command in hex; a value prefixed t: is sent as its raw Latin-1 text,
        // so t:abc gives the bytes abc, while any other value is hex, so 0102 gives two bytes.
        device.setGetAnswer(QByteArray::fromHex(it.key().toLatin1()),
                            text.startsWith("t:") ? text.mid(2).toLatin1() : QByteArray::fromHex(text.toLatin1()));
    }
}

// The general settings of a DU4-series controller in MQTT mode.
void answerGeneral(SimDevice &device, const QByteArray &broker, const QByteArray &mqttPassword, bool withMqtt)
{
    device.setGetAnswer(hex("15"), hex("06"));
    device.setGetAnswer(hex("2e"), LeBytes().u32(120).data());
    device.setGetAnswer(hex("28"), LeBytes().u32(600).data());
    device.setGetAnswer(hex("33"), LeBytes().text("internet", 31).text("user", 31).text("apnsecret", 31).data());
    device.setGetAnswer(hex("25"), "-----BEGIN CERTIFICATE-----");
    device.setGetAnswer(hex("26"), QByteArray(1, '\0'));
    device.setGetAnswer(hex("27"), QByteArray(1, '\0'));
    device.setGetAnswer(hex("24"), LeBytes().text("", 255).data());
    device.setGetAnswer(hex("36"), LeBytes().text("pump house", 32).data());
    device.setGetAnswer(hex("38"), hex("01"));
    // Without the record no answer is set for key 35, so the pages get nothing to fill the MQTT
    // fields from.
    if (withMqtt)
        device.setGetAnswer(hex("35"), mqttRecord(broker, "bob", mqttPassword, 1883, 60));
    device.setGetAnswer(hex("7a"), LeBytes().u8(0).u16(90).text("P123", 32).text("K456", 64).data());
    device.setGetAnswer(hex("14"), LeBytes().text("1234", 8).data());
    device.setGetAnswer(hex("12"), hex("00"));
    device.setGetAnswer(hex("29"), LeBytes().u32(600).data());
    device.setGetAnswer(hex("13"), LeBytes().text("+8613800", 24).data());
    device.setGetAnswer(hex("1b"), hex("00"));
}

// Hex strings make the payloads comparable with QStringList::contains and readable in a failure
// message.
QStringList setPayloadsHex(const SimDevice &device)
{
    QStringList out;
    for (const QByteArray &p : device.setPayloads())
        out << QString::fromLatin1(p.toHex());
    return out;
}

} // namespace

// The General and Application pages against the simulated device over a pty: what the reads
// show, and the frames the saves put on the wire.
class tst_GeneralDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mqttSettingsRoundTrip();
    void refusedPasswordChange();
    void saveAfterLanguageToggle_data();
    void saveAfterLanguageToggle();
    void nextDeviceGetsNoValuesOfTheLast();
    void applicationRoundTrip();
    void nfcReadThroughReader();
    void nfcWriteThroughReader_data();
    void nfcWriteThroughReader();

private:
    void connectNfcWindow(SimNfcReader &reader);
    // The requests the sensor side received ("request r5 0", "request w1 1286").
    static QStringList requests(const SimNfcReader &reader);
    void connectWindow(SimDevice &device);
    void openGeneralAndWait();
    // The waiting window is shown while a request runs, so its visibility marks when a read or
    // save has finished.
    bool waiting() const { return window->waitingWnd->isVisible(); }
    template <typename T = QWidget> T *w(const QString &name) const { return widget<T>(window.get(), name); }
    QString logText() const;

    // Lives from init to cleanup; it is reset before the window closes so no dialog of the closing
    // window is answered.
    std::unique_ptr<DialogAutoAnswer<Message>> messages;
    QStringList messageTexts;
};

void tst_GeneralDevice::init()
{
    openWindow();
    messageTexts.clear();
    messages = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        messageTexts << DialogAnswer::labelText(m, "messageTips");
        // The close is queued so the dialog finishes showing first; with m as the context the call
        // is dropped if the dialog is already gone.
        QTimer::singleShot(0, m, [m] { m->close(); });
    });
}

void tst_GeneralDevice::cleanup()
{
    // No password of a run reaches its log.
    const QString log = logText();
    // These are all the passwords the tests type or the devices answer with; QVERIFY2 names the
    // one found.
    for (const char *secret : {"123456", "abcdef", "mqttpass", "apnsecret", "654321", "111111"})
        QVERIFY2(!log.contains(secret), secret);
    messages.reset();
    closeWindow();
}

QString tst_GeneralDevice::logText() const
{
    qInfo("flush");   // the log handler writes each line as it comes
    QString all;
    const QDir dir(AppDirectory::logDirectory());
    // Reads every file in the log directory, since the window may log to more than one.
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all;
}

void tst_GeneralDevice::connectWindow(SimDevice &device)
{
    connectThroughSerialDialog(device.portPath());
    // A product name means the status reads have answered; the waiting window can still be up
    // afterwards, hence the second wait.
    QTRY_VERIFY_WITH_TIMEOUT(!window->deviceInfo.productName.isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
}

void tst_GeneralDevice::openGeneralAndWait()
{
    w<QPushButton>("general_btn")->click();
    // The waiting window must already be up when click returns; if the read had not started, the
    // wait below would pass at once.
    QVERIFY(waiting());
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
}

void tst_GeneralDevice::mqttSettingsRoundTrip()
{
    SimDevice device;
    answerStatus(device, "KQ4681");
    answerGeneral(device, "broker.example.net", "mqttpass", true);
    keepSets(device, false);
    connectWindow(device);
    QCOMPARE(window->deviceInfo.productName, QString("KQ4681"));
    QVERIFY(window->device.isDu4Series);
    openGeneralAndWait();
    QCOMPARE(w<QComboBox>("cloudApplicationMode_cbx")->currentData().toInt(), 6);
    QCOMPARE(w<QLineEdit>("brokerAddr_lineEdit")->text(), QString("broker.example.net"));
    QCOMPARE(w<QLineEdit>("brokerPort_lineEdit")->text(), QString("1883"));
    QCOMPARE(w<QLineEdit>("mqttKeepAliveInterval_lineEdit")->text(), QString("60"));
    QCOMPARE(w<QLineEdit>("mattUserCrePwdlinEdit")->text(), QString("mqttpass"));
    QVERIFY(w("mqtt_frame")->isVisible());
    QVERIFY(!w("tcpDestIpAddr_frame")->isVisible());
    QVERIFY(!w<QLabel>("serverStatus1_label")->text().isEmpty());
    QVERIFY(messageTexts.isEmpty());

    // The spaces around the address test the trimming: the expected SET below carries the address
    // without them.
    w<QLineEdit>("brokerAddr_lineEdit")->setText(" mqtt.example.org ");
    w<QLineEdit>("brokerPort_lineEdit")->setText("8883");
    // Clearing the log leaves only the save's frames in setPayloads.
    device.clearLog();
    w<QPushButton>("generalSave_btn")->click();
    QVERIFY(waiting());
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QVERIFY2(messageTexts.isEmpty(), qPrintable(messageTexts.join('|')));
    // The expected SET is key 35 followed by the whole record with the new port and the unchanged
    // user, password and keep-alive.
    const QString mqttSet = QString::fromLatin1(
        (hex("35") + mqttRecord("mqtt.example.org", "bob", "mqttpass", 8883, 60)).toHex());
    QVERIFY2(setPayloadsHex(device).contains(mqttSet), qPrintable(setPayloadsHex(device).join('\n')));
    // What the device took is what the next read shows.
    openGeneralAndWait();
    QCOMPARE(w<QLineEdit>("brokerAddr_lineEdit")->text(), QString("mqtt.example.org"));
    QCOMPARE(w<QLineEdit>("brokerPort_lineEdit")->text(), QString("8883"));
}

// The pages select and send the device's values through their combo boxes' item data, which
// the toggle's pass takes away with the old items.
void tst_GeneralDevice::saveAfterLanguageToggle_data()
{
    QTest::addColumn<int>("toggles");
    QTest::newRow("to Chinese") << 1;
    QTest::newRow("to Chinese and back") << 2;
}

void tst_GeneralDevice::saveAfterLanguageToggle()
{
    QFETCH(int, toggles);
    // dir is the test's application directory; the window looks there for zh_CN.qm, copied from
    // the build's translations.
    QVERIFY(QDir(dir->path()).mkpath("translations"));
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/../app/translations/zh_CN.qm",
                        dir->path() + "/translations/zh_CN.qm"));
    SimDevice device;
    answerStatus(device, "KQ4681");
    answerGeneral(device, "broker.example.net", "mqttpass", true);
    // A non-default value for key 1b, so a save that fell back to a default after the toggle would
    // show in the payloads.
    device.setGetAnswer(hex("1b"), hex("04"));   // SMS in 8 bit
    keepSets(device, false);
    connectWindow(device);
    openGeneralAndWait();
    device.clearLog();
    w<QPushButton>("generalSave_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    const QStringList before = setPayloadsHex(device);
    QVERIFY2(before.contains("1b04"), qPrintable(before.join('\n')));

    QPushButton *toggle = w<QPushButton>("min_btn_2");
    for (int i = 0; i < toggles; ++i)
        toggle->click();
    openGeneralAndWait();
    device.clearLog();
    w<QPushButton>("generalSave_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    const QStringList after = setPayloadsHex(device);
    // An odd count leaves Chinese active, so the test switches back before the translator can
    // affect later tests.
    if (toggles % 2)
        toggle->click();   // the translator outlives the window
    QVERIFY2(messageTexts.isEmpty(), qPrintable(messageTexts.join('|')));
    // The whole list of SETs, in order, must match the save before the toggle.
    QCOMPARE(after, before);
}

void tst_GeneralDevice::refusedPasswordChange()
{
    SimDevice device;
    answerStatus(device, "KQ4681");
    answerGeneral(device, "broker.example.net", "mqttpass", true);
    keepSets(device, true);
    connectWindow(device);
    openGeneralAndWait();
    w<QCheckBox>("changePwd_cb")->click();
    w<QLineEdit>("oldPwd_lineEdit")->setText("123456");
    w<QLineEdit>("newPwd_lineEdit")->setText("abcdef");
    w<QLineEdit>("reNewPwd_lineEdit")->setText("abcdef");
    w<QPushButton>("generalSave_btn")->click();
    // The device's refusal must surface as exactly one message, Password Error.
    QTRY_COMPARE_WITH_TIMEOUT(messageTexts, QStringList{"Password Error"}, 15000);
    QTRY_VERIFY(!waiting());
    QCOMPARE(window->loginPassword, QString("123456"));
    // The next request logs in with the password the device kept.
    messageTexts.clear();
    // Clearing the field makes the check below prove that the reopen read the broker again and
    // logged in successfully.
    w<QLineEdit>("brokerAddr_lineEdit")->clear();
    openGeneralAndWait();
    QVERIFY(messageTexts.isEmpty());
    QCOMPARE(w<QLineEdit>("brokerAddr_lineEdit")->text(), QString("broker.example.net"));
}

void tst_GeneralDevice::nextDeviceGetsNoValuesOfTheLast()
{
    {
        // The first device lives only in this block; closeSerialPort runs before it is destroyed,
        // and the window remains for the second connection.
        SimDevice first;
        answerStatus(first, "KQ4681");
        answerGeneral(first, "first.example.net", "mqttpass", true);
        connectWindow(first);
        openGeneralAndWait();
        QCOMPARE(w<QLineEdit>("mattUserCrePwdlinEdit")->text(), QString("mqttpass"));
        window->closeSerialPort();
    }
    SimDevice second;
    answerStatus(second, "KQ4681");
    second.setGetAnswer(hex("72"), "SN4682");
    // The second device answers with no MQTT record, so any broker or password in its SETs must be
    // left over from the first.
    answerGeneral(second, QByteArray(), QByteArray(), false);
    keepSets(second, false);
    connectWindow(second);
    openGeneralAndWait();
    // Selecting the mode whose data is 6, the mode that showed mqtt_frame in
    // mqttSettingsRoundTrip, makes the save write MQTT settings.
    w<QComboBox>("cloudApplicationMode_cbx")->setCurrentIndex(
        w<QComboBox>("cloudApplicationMode_cbx")->findData(6));
    second.clearLog();
    w<QPushButton>("generalSave_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    const QByteArray sets = second.setPayloads().join('|');
    QVERIFY(!sets.isEmpty());
    QVERIFY(!sets.contains("mqttpass"));
    QVERIFY(!sets.contains("first.example.net"));
}

void tst_GeneralDevice::applicationRoundTrip()
{
    SimDevice device;
    answerStatus(device, "KQ2381");
    device.setGetAnswer(hex("15"), hex("00"));
    device.setGetAnswer(hex("16"), LeBytes().text("#469*", 16).data());
    device.setGetAnswer(hex("1d"), hex("01"));
    device.setGetAnswer(hex("2001"), LeBytes().text("+4911", 16).data());
    device.setGetAnswer(hex("2002"), LeBytes().text("", 16).data());
    device.setGetAnswer(hex("18"), hex("01"));
    device.setGetAnswer(hex("19"), hex("00"));
    device.setGetAnswer(hex("17"), LeBytes().u32(0).data());
    device.setGetAnswer(hex("1a"), hex("00"));
    device.setGetAnswer(hex("1c"), hex("00"));
    device.setGetAnswer(hex("1e"), hex("00"));
    device.setGetAnswer(hex("28"), LeBytes().u32(60).data());
    // Builds the keys 1f01 to 1f06 as text, e.g. i = 3 gives 1f03, which fromHex turns into the
    // bytes 1f 03; this only works for single-digit i.
    for (int i = 1; i <= 6; ++i)
        device.setGetAnswer(QByteArray::fromHex(QByteArray("1f0") + QByteArray::number(i)), LeBytes().text("", 16).data());
    keepSets(device, false);
    connectWindow(device);
    QVERIFY(window->device.caps.hasSms);
    QPushButton *open = w<QPushButton>("application_btn");
    open->click();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QVERIFY2(messageTexts.isEmpty(), qPrintable(messageTexts.join('|')));
    QCOMPARE(w<QComboBox>("applicationMode_cbx")->currentData().toInt(), 0);
    QCOMPARE(w<QLineEdit>("controlCenterNum1")->text(), QString("+4911"));
    QVERIFY(w<QCheckBox>("controllBySms_cb")->isChecked());
    QVERIFY(!w<QCheckBox>("ReportBySMS_cb")->isChecked());

    w<QLineEdit>("controlCenterNum2")->setText("+4922");
    w<QCheckBox>("ReportBySMS_cb")->click();
    w<QLineEdit>("reportNumber1")->setText("+4933");
    w<QComboBox>("contentFormat_cbx")->setCurrentIndex(1);
    w<QCheckBox>("anyChangeReport_cb")->setChecked(true);
    w<QPushButton>("applicationSave_btn")->click();
    QVERIFY(waiting());
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QVERIFY2(messageTexts.isEmpty(), qPrintable(messageTexts.join('|')));

    // Overwriting the fields and the format before reopening means the values checked below can
    // only come from the device's kept SETs.
    for (const char *name : {"controlCenterNum1", "controlCenterNum2", "reportNumber1"})
        w<QLineEdit>(name)->setText("x");
    w<QComboBox>("contentFormat_cbx")->setCurrentIndex(0);
    open->click();
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QCOMPARE(w<QLineEdit>("controlCenterNum1")->text(), QString("+4911"));
    QCOMPARE(w<QLineEdit>("controlCenterNum2")->text(), QString("+4922"));
    QVERIFY(w<QCheckBox>("ReportBySMS_cb")->isChecked());
    QVERIFY(w<QCheckBox>("anyChangeReport_cb")->isChecked());
    QCOMPARE(w<QLineEdit>("reportNumber1")->text(), QString("+4933"));
    QCOMPARE(w<QComboBox>("contentFormat_cbx")->currentIndex(), 1);
}

QStringList tst_GeneralDevice::requests(const SimNfcReader &reader)
{
    QStringList seen;
    for (const QString &e : reader.events())
        if (e.startsWith("request"))
            seen << e;
    return seen;
}

void tst_GeneralDevice::connectNfcWindow(SimNfcReader &reader)
{
    NfcImageFixture image;
    // The reader gets the first LiveSize bytes of the fixture image and the 1024 bytes after them.
    reader.setDeviceImage(image.bytes.left(NfcImageFixture::LiveSize), image.bytes.mid(NfcImageFixture::LiveSize, 1024));
    const QString path = reader.portPath();
    // The port must be listed before the dialog opens, so that serialPort_cbx offers it.
    listSimulatedPort(path);
    w<QPushButton>("serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *type = widget<QComboBox>(dialog, "type_cbx");
    type->setCurrentIndex(type->findText("NFC"));
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(path));
    widget<QPushButton>(dialog, "save_btn")->click();
    // Shortens the window's NFC waits so the reads below finish within the 15 s time-outs.
    ShownWindowTest::shortenNfcWaits(window.get());
    // The r5 0 request shows the connection reached the reader; the product name and the hidden
    // waiting window follow from its answer.
    QTRY_VERIFY_WITH_TIMEOUT(requests(reader).contains("request r5 0"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->deviceInfo.productName.isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QVERIFY(window->isNfcLink);
}

void tst_GeneralDevice::nfcReadThroughReader()
{
    SimNfcReader reader;
    connectNfcWindow(reader);
    reader.clearLog();
    w<QPushButton>("nfcReadGeneral_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!requests(reader).isEmpty() && !waiting(), 15000);
    // After clearLog the read must make exactly one request, r5 0.
    QCOMPARE(requests(reader), QStringList{"request r5 0"});
}

void tst_GeneralDevice::nfcWriteThroughReader_data()
{
    QTest::addColumn<QStringList>("typed");   // the passwords entered, in turn; "" closes the dialog
    QTest::addColumn<QStringList>("sent");    // the passwords of the image writes
    QTest::newRow("accepted") << QStringList{"654321"} << QStringList{"654321"};
    QTest::newRow("cancelled") << QStringList{""} << QStringList();
    QTest::newRow("wrong, then right") << QStringList{"111111", "654321"} << QStringList{"111111", "654321"};
}

void tst_GeneralDevice::nfcWriteThroughReader()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, sent);
    SimNfcReader reader;
    reader.setPassword("654321");
    connectNfcWindow(reader);
    reader.clearLog();
    QStringList left = typed;
    // Each time the password dialog appears, the handler takes the next typed password, or closes
    // the dialog when none is left or the password is empty.
    DialogAutoAnswer<PasswordVerify> answer([&left](PasswordVerify *d) {
        const QString password = left.isEmpty() ? QString() : left.takeFirst();
        if (password.isEmpty()) {
            DialogAnswer::clickVisible(d, {"close_btn"});
        } else {
            DialogAnswer::typeInto(d, "pwd_lineedit", password);
            DialogAnswer::clickVisible(d, {"enter_btn"});
        }
        // The window brings the same dialog back after a wrong password.
        QTimer::singleShot(50, d, [d] { d->setProperty("autoAnswered", false); });
    });
    QPushButton *write = w<QPushButton>("nfcGeneralWrite_btn");
    write->click();
    // All typed passwords must be used; in the wrong, then right row the dialog therefore has to
    // appear twice.
    QTRY_VERIFY_WITH_TIMEOUT(left.isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!waiting(), 15000);
    QStringList passwords;
    // The assignment keeps the last list read, and QTRY repeats it until it equals sent; messages
    // of kind 1 are skipped, and each other message gives the six header bytes at offset 15.
    QTRY_VERIFY_WITH_TIMEOUT((passwords = [&] {
                                 QStringList out;
                                 for (const SimNfcReader::Message &m : reader.messages())
                                     if (m.kind != 1)
                                         out << QString::fromLatin1(m.header.mid(15, 6));
                                 return out;
                             }()) == sent, 15000);
    // The write button is hidden only after a write went out, so it stays shown in the cancelled
    // row.
    QCOMPARE(write->isHidden(), !sent.isEmpty());
    if (!sent.isEmpty())
        QCOMPARE(window->passwordVerify->targetName, QString("nfcGeneralWrite_btn"));
}

QTEST_MAIN(tst_GeneralDevice)
#include "tst_general_device.moc"
