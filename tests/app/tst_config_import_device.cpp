#include "zelktool.h"

#include "AccessType.h"
#include "configfiles/ConfigExportPages.h"
#include "configfiles/ConfigFileFormat.h"
#include "ConfigFileSections.h"
#include "DeviceSettingForm.h"
#include "DialogAutoAnswer.h"
#include "LeBytes.h"
#include "Message.h"
#include "NfcImageFixture.h"
#include "PasswordVerify.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "SimLoraBlock.h"
#include "SimNfcReader.h"
#include "StatusProfile.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "wvpThread.h"
#include "Z9SimRecords.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// Where the device keeps the five masked keys in its LoRa block.
const int maskedIndices[] = {11, 59, 7, 27, 43};

// The lines of two exported files that differ, as "line of a / line of b".
QStringList differingLines(const QByteArray &a, const QByteArray &b)
{
    QStringList differing;
    const QList<QByteArray> linesA = a.split('\n'), linesB = b.split('\n');
    for (int i = 0; i < qMax(linesA.size(), linesB.size()); ++i)
        if (linesA.value(i) != linesB.value(i))
            differing << QString::fromUtf8(linesA.value(i).trimmed() + " / " + linesB.value(i).trimmed());
    return differing;
}

QVariantMap z9File()
{
    QVariantMap sections = ConfigFileSections::z9Sections();
    // The device reads RS485; the file holds RS232: the serial write restarts the device.
    QVariantMap serial = sections.value("23Z9_serial").toMap();
    serial.insert("serialType", "RS232");
    sections.insert("23Z9_serial", serial);
    QVariantMap basic = ConfigFileSections::loraBasic("KQ23Z9");
    basic.insert("appEui", "0102030405060708");
    sections.insert("lorawan_basic", basic);
    ConfigFileFormat::storeLorawanApply(sections, false, "KQ23Z9", "EU868", 1);
    return sections;
}

}

namespace {

using namespace Z9SimRecords;

// What a device keeps: a SET replaces the answer of the GET of the same sub-command (and
// index), and the LoRa block takes the writes of sub-command 0x50.
struct LiveSettings
{
    std::mutex mutex;
    QHash<QByteArray, QByteArray> answers;
    QByteArray lora;

    std::optional<QByteArray> answer(uint8_t type, const QByteArray &p)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (p.size() >= 3 && uint8_t(p[0]) == 0x50 && (type == 0x04 || type == 0x05)) {
            const int index = uint8_t(p[1]);
            const int length = uint8_t(p[2]);
            if (type == 0x04)
                return SimDevice::frame(0x84, lora.mid(index, length).leftJustified(length, '\0'));
            const QByteArray data = p.mid(3, length);
            for (int i = 0; i < data.size() && index + i < lora.size(); ++i)
                lora[index + i] = data[i];
            return SimDevice::frame(0x85, QByteArray(1, '\0'));
        }
        if (type == 0x04) {
            if (answers.contains(p))
                return SimDevice::frame(0x84, answers.value(p));
            return std::nullopt;
        }
        if (type == 0x05) {
            for (int k : {2, 1}) {
                const QByteArray key = p.left(k);
                if (p.size() > k && answers.contains(key)) {
                    QByteArray kept = answers.value(key);
                    kept.replace(0, qMin(kept.size(), p.size() - k), p.mid(k, kept.size()));
                    answers.insert(key, kept);
                    break;
                }
            }
        }
        return std::nullopt;
    }
};

}

// The import against the simulated device on a pty and the simulated reader and tag: the
// requests reach the device one after another, the masked keys never, and over NFC the
// tag takes the file's settings with the password asked once per run.
class tst_ConfigImportDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void cleanup();
    void z9RequestsFollowTheRestart();
    void nfcRoundTrip_data();
    void nfcRoundTrip();
    void sensorThroughExportAndImport();
    void z9ThroughExportAndImport();
    void y6ThroughExportAndImport();
    void incompleteSensorFileSendsNothing_data();
    void incompleteSensorFileSendsNothing();
    void incompleteZ9FileSendsNothing();
    void fileWithoutPasswords_data();
    void fileWithoutPasswords();

private:
    // A KQ23Y6 on a pty whose settings and LoRa block change with the SETs it takes.
    void connectY6(const QHash<QByteArray, QByteArray> &settings, const QByteArray &appEui);
    void readY6Pages(const QByteArray &appEui);
    struct Z9Values
    {
        int report, powerMode, aiPowerTime, baud, channelSlave;
        QByteArray gpio1, appEui, appKey;
        QString channelName;
    };
    // A KQ23Z9 on a pty whose settings and LoRa block change with the SETs it takes.
    void connectZ9(const Z9Values &values);
    void readZ9Pages(const Z9Values &values);
    // A `model` on a pty with the status answers given, whose settings and LoRa block are `live`.
    void connectLive(const QString &model, const QMap<QString, QString> &statusAnswers,
                     const std::shared_ptr<LiveSettings> &live);
    // A JH832 on its own simulated reader: the tag's settings and LoRa block as given.
    void connectSensor(SimNfcReader &reader, int reportingSeconds, int overTenths, const SimLoraBlock &block);
    void readSensorPages();
    QByteArray exportTo(const QString &path);
    // The overlay closed and the worker done with what the import asked of it.
    void waitForTheImportsEnd();
    // No SET of the simulated device reached a masked key of its LoRa block.
    void verifyNoMaskedKeySet();
    void serialRoundTrip(const std::function<void(int)> &connect, const std::function<void(int)> &read,
                         int requests, const std::function<bool()> &importEnded);
    void connectNfc(SimNfcReader &reader);
    DeviceSettingForm *ds() { return window->deviceSettingUi; }
    // Clicks Import with the file at path in the field: the messages shown.
    QStringList importFile(const QString &path, int *passwordDialogs);

    std::unique_ptr<SimDevice> sim;
    std::unique_ptr<StatusProfile> profile;
};

void tst_ConfigImportDevice::cleanup()
{
    closeWindow();
    profile.reset();
    sim.reset();
}

void tst_ConfigImportDevice::z9RequestsFollowTheRestart()
{
    openWindow();
    sim = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(QStringLiteral("KQ23Z9"));
    QVERIFY(profile->isValid());
    profile->writeConfig();
    // A request that reaches the worker while the device restarts (as the status refresh
    // may): it must wait for the restart and the new login too.
    zelkTool *shown = window.get();
    auto restarted = std::make_shared<std::atomic<bool>>(false);
    const SimDevice::Handler status = profile->handler();
    sim->setHandler([status, shown, restarted](uint8_t type, const QByteArray &p) {
        if (type == 0x02 && !restarted->exchange(true)) {
            QMetaObject::invokeMethod(shown, [shown] { emit shown->accessDevice(ACCESS_READ_LORAWAN, QVariantList()); },
                                      Qt::QueuedConnection);
        }
        return status(type, p);
    });
    connectThroughSerialDialog(sim->portPath());
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QString("KQ23Z9"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    // Nothing else in flight: the status read's chained reads are answered.
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    const QString path = dir->path() + "/KQ23Z9.json";
    QCOMPARE(ConfigFileFormat::writeFile(path, ConfigFileFormat::buildDocument(z9File(), "KQ23Z9", window->deviceInfo.pn)),
             ConfigFileFormat::WriteResult::Written);
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(path);
    sim->clearLog();
    QStringList messages;
    DialogAutoAnswer<Message> closer([&messages](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    QSignalSpy sent(window.get(), &zelkTool::accessDevice);
    widget<QPushButton>(window.get(), "importConfig_btn")->click();
    QCOMPARE(sent.count(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(restarted->load(), 20000);
    // The LoRaWAN write is the last: it sets the App EUI, then restarts or reloads the device.
    auto loraSet = [this](int index) {
        for (const QByteArray &p : sim->setPayloads())
            if (p.size() >= 2 && uint8_t(p[0]) == 0x50 && uint8_t(p[1]) == index)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(loraSet(19), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 6, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    QCOMPARE(messages, QStringList());

    // Frame kinds in order, each SET with its payload.
    QStringList kinds;
    QList<QByteArray> payloads;
    const QList<QByteArray> sets = sim->setPayloads();
    int nextSet = 0;
    for (const QString &f : sim->frames()) {
        kinds << f.mid(2, 2);
        payloads << (f.mid(2, 2) == "05" && nextSet < sets.size() ? sets.at(nextSet++) : QByteArray());
    }
    const QString log = kinds.join(' ');
    // Every request's own frames in the order of the file, the serial type's restart first.
    auto firstSet = [&](const QByteArray &prefix) {
        for (int i = 0; i < payloads.size(); ++i)
            if (payloads.at(i).startsWith(prefix))
                return i;
        return -1;
    };
    const int basic = firstSet(QByteArray::fromHex("28"));
    const int ai = firstSet(QByteArray::fromHex("55"));
    const int gpio = firstSet(QByteArray::fromHex("5301"));
    const int uart = firstSet(QByteArray::fromHex("0301"));
    const int reboot = kinds.indexOf("02");
    const int appEui = firstSet(QByteArray::fromHex("5013"));
    QVERIFY2(basic >= 0 && basic < ai && ai < gpio && gpio < uart && uart < reboot && reboot < appEui, qPrintable(log));
    // After the restart: the new login, then the next request's own login; nothing of the
    // import's LoRaWAN write nor of the request taken meanwhile inside the pause.
    QCOMPARE(kinds.mid(reboot + 1, 2), (QStringList{"01", "01"}));
    for (int i = 0; i < reboot; ++i)
        QVERIFY2(!payloads.at(i).startsWith(QByteArray::fromHex("5013")), qPrintable(log));
    QCOMPARE(payloads.at(uart).at(2 + 8), char(1));   // RS232
    // No SET reaches the masked keys.
    for (const QByteArray &p : sets)
        for (int index : maskedIndices)
            QVERIFY2(!(p.size() >= 2 && uint8_t(p[0]) == 0x50 && uint8_t(p[1]) == index),
                     qPrintable(QString::fromLatin1(p.toHex())));
    QVERIFY(sets.contains(QByteArray::fromHex("28") + LeBytes().u32(900).data()));
}

void tst_ConfigImportDevice::connectNfc(SimNfcReader &reader)
{
    openWindow();
    connectThroughNfcDialog(window.get(), reader.portPath());
}

void tst_ConfigImportDevice::nfcRoundTrip_data()
{
    QTest::addColumn<QStringList>("typed");   // the passwords entered, in turn
    QTest::newRow("right password") << QStringList{"135790"};
    QTest::newRow("wrong, then right: run again from the path field") << QStringList{"111111", "135790"};
}

void tst_ConfigImportDevice::nfcRoundTrip()
{
    QFETCH(QStringList, typed);
    SimNfcReader reader;
    reader.setPassword("135790");
    NfcImageFixture image;
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded("JH832", 8));
    QByteArray pnArea(64, '\0');
    pnArea.replace(0, 5, "JH832");
    pnArea.replace(77 - 64, 2, "E0");
    image.putImage(64, pnArea);
    image.putImage(450, LeBytes().u16(150).data());
    image.putImage(448, LeBytes().u16(90).data());
    QByteArray block(112, '\0');
    block.replace(74, 3, LeBytes().u16(1500).u8(1).data());
    block.replace(106, 3, LeBytes().u16(600).u8(0).data());
    block[34] = 1;
    image.putImage(512, block);
    image.putImage(32, "0120");
    image.putImage(452, LeBytes().u8(1).data());
    image.putImage(460, LeBytes().u8(2).data());
    image.putImage(454, LeBytes().u8(1).data());
    image.putImage(456, LeBytes().i16(12).u8(55).data());
    image.putImage(461, LeBytes().u8(0).u8(3).u8(5).data());
    // Rule 1: over 30.0 and below 10.0 degrees, continue 0, lock 10 min.
    image.putImage(384, LeBytes().u8(4).i16(300).i16(100).u16(0).u16(600).u8(1).i16(860).i16(500).data());
    image.putImage(398, QByteArray(14, '\0'));
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    connectNfc(reader);
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QString("JH832"), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(ds()->thresholdTempGrater_lineedit->text(), QString("30"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QVERIFY(window->isNfcLink);
    widget<QPushButton>(window.get(), "deviceSetting_btn")->click();

    // The files: the page's settings with the over value changed, as the save stores them,
    // and the LoRaWAN write with the masked keys; a second file with another over value.
    auto fileWithOver = [this](const QString &over, const QString &name) {
        ds()->thresholdTempGrater_lineedit->setText(over);
        if (!window->onDeviceSettingSave_btn_clicked())
            return QString();
        QVariantMap sections = window->exportConfigMap;
        QVariantMap basic = ConfigFileSections::loraBasic("JH832");
        basic.insert("appEui", "0102030405060708");
        sections.insert("lorawan_basic", basic);
        ConfigFileFormat::storeLorawanApply(sections, false, "JH832", "EU868", 1);
        const QString path = dir->path() + '/' + name;
        if (ConfigFileFormat::writeFile(path, ConfigFileFormat::buildDocument(sections, "JH832", window->deviceInfo.pn))
            != ConfigFileFormat::WriteResult::Written)
            return QString();
        return path;
    };
    const QString first = fileWithOver("31", "first.json");
    const QString second = fileWithOver("32", "second.json");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    ds()->thresholdTempGrater_lineedit->setText("30");
    QLineEdit *field = widget<QLineEdit>(window.get(), "importConfigFile_lineEdit");
    field->setText(typed.size() == 1 ? second : first);
    const QByteArray before = reader.deviceImageBytes();
    const QByteArray keysBefore = before.mid(NfcImageFixture::image(768), 75);

    reader.clearLog();
    QStringList left = typed;
    QStringList messages;
    DialogAutoAnswer<Message> closer([&messages](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    DialogAutoAnswer<PasswordVerify> answer([&](PasswordVerify *d) {
        if (left.isEmpty()) {
            DialogAnswer::clickVisible(d, {"close_btn"});
            return;
        }
        DialogAnswer::typeInto(d, "pwd_lineedit", left.takeFirst());
        DialogAnswer::clickVisible(d, {"enter_btn"});
        // The run after a refusal reads the path field anew.
        field->setText(second);
        QTimer::singleShot(50, d, [d] { d->setProperty("autoAnswered", false); });
    });
    widget<QPushButton>(window.get(), "importConfig_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(left.isEmpty(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(reader.deviceImageBytes().mid(NfcImageFixture::image(384 + 1), 2),
                              LeBytes().i16(320).data(), 30000);
    waitForTheImportsEnd();
    QCOMPARE(answer.answered(), typed.size());

    // One image write per password typed, each with it.
    QStringList passwords;
    for (const SimNfcReader::Message &m : reader.messages())
        if (m.kind != 1)
            passwords << QString::fromLatin1(m.header.mid(15, 6));
    QCOMPARE(passwords, typed);
    const QByteArray after = reader.deviceImageBytes();
    QVERIFY(after.contains(QByteArray::fromHex("0102030405060708")));
    // The masked keys stay the tag's own.
    QCOMPARE(after.mid(NfcImageFixture::image(768), 75).mid(11, 8), keysBefore.mid(11, 8));
    QCOMPARE(after.mid(NfcImageFixture::image(768), 75).mid(27, 48), keysBefore.mid(27, 48));
    window.reset();   // before the reader goes
}

void tst_ConfigImportDevice::connectSensor(SimNfcReader &reader, int reportingSeconds, int overTenths,
                                           const SimLoraBlock &block)
{
    reader.setPassword("135790");
    NfcImageFixture image;
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded("JH832", 8));
    // The part number begins with the frequency plan the sensor is built for.
    QByteArray pnArea(64, '\0');
    pnArea.replace(0, 5, "EU868");
    pnArea.replace(77 - 64, 2, "E0");
    image.putImage(64, pnArea);
    image.putImage(450, LeBytes().u16(uint16_t(reportingSeconds)).data());
    image.putImage(448, LeBytes().u16(300).data());
    image.putImage(512, QByteArray(112, '\0'));
    image.putImage(384, LeBytes().u8(4).i16(int16_t(overTenths)).i16(100).u16(300).u16(600).u8(1).i16(860).i16(500).data());
    image.putImage(398, QByteArray(14, '\0'));
    image.putImage(768, block.bytes);
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    connectNfc(reader);
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QString("JH832"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);
}

void tst_ConfigImportDevice::readSensorPages()
{
    QLineEdit *devEui = widget<QLineEdit>(window.get(), "deviceEUI_lineedit");
    devEui->clear();
    widget<QPushButton>(window.get(), "lorawan_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!devEui->text().isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);
    widget<QPushButton>(window.get(), "upgrade_btn")->click();
}

QByteArray tst_ConfigImportDevice::exportTo(const QString &path)
{
    DialogAutoAnswer<QFileDialog> answer([&path](QFileDialog *d) {
        d->setOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(path);
        static_cast<QDialog *>(d)->accept();
    });
    widget<QPushButton>(window.get(), "exportConfig_btn")->click();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_ConfigImportDevice::waitForTheImportsEnd()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 30000);
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
}

void tst_ConfigImportDevice::verifyNoMaskedKeySet()
{
    for (const QByteArray &p : sim->setPayloads())
        for (int index : maskedIndices)
            QVERIFY(!(p.size() >= 2 && uint8_t(p[0]) == 0x50 && uint8_t(p[1]) == index));
}

// A sensor's settings go from one JH832 to another through a file: exported from A, imported
// into B over NFC; B's tag then holds A's settings but its own keys, and B exports A's file.
void tst_ConfigImportDevice::sensorThroughExportAndImport()
{
    QStringList messages;
    DialogAutoAnswer<Message> closer([&messages](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    // The files outlive A's application directory.
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString fileA = files.filePath("JH832-A.json");
    const QString fileB = files.filePath("JH832-B.json");
    QByteArray exportedA;
    {
        SimNfcReader readerA;
        connectSensor(readerA, 3600, 300, SimLoraBlock::eu868(true));
        if (QTest::currentTestFailed())
            return;
        readSensorPages();
        exportedA = exportTo(fileA);
        window.reset();
    }
    QVERIFY2(!exportedA.isEmpty(), qPrintable(messages.join('\n')));
    closeWindow();

    // B: another reporting interval, over value, App EUI and App key.
    SimLoraBlock blockB = SimLoraBlock::eu868(true);
    blockB.put(19, QByteArray::fromHex("1122334455667788"));
    blockB.put(59, QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    SimNfcReader readerB;
    connectSensor(readerB, 7200, 350, blockB);
    if (QTest::currentTestFailed())
        return;
    readSensorPages();
    const QByteArray keysB = readerB.deviceImageBytes().mid(NfcImageFixture::image(768), 75);
    const QByteArray exportedB0 = exportTo(fileB);
    QVERIFY(!exportedB0.isEmpty() && exportedB0 != exportedA);

    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(fileA);
    DialogAutoAnswer<PasswordVerify> password([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "135790");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    readerB.clearLog();
    widget<QPushButton>(window.get(), "importConfig_btn")->click();
    QCOMPARE(password.answered(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!readerB.sramWrites().isEmpty(), 30000);
    waitForTheImportsEnd();
    const QByteArray tag = readerB.deviceImageBytes();
    QCOMPARE(tag.mid(NfcImageFixture::image(384 + 1), 2), LeBytes().i16(300).data());
    QCOMPARE(tag.mid(NfcImageFixture::image(768) + 19, 8), SimLoraBlock::eu868(true).bytes.mid(19, 8));
    // The masked keys stay B's own.
    const QByteArray keysAfter = tag.mid(NfcImageFixture::image(768), 75);
    for (const auto &key : {qMakePair(11, 8), qMakePair(59, 16), qMakePair(7, 4), qMakePair(27, 16), qMakePair(43, 16)})
        QCOMPARE(keysAfter.mid(key.first, key.second).toHex(), keysB.mid(key.first, key.second).toHex());

    // Read again, B exports the file A exported. The read ends with the settings record; the
    // overlay may not be up yet when the click returns.
    QSignalSpy settingsRead(window->worker, &wvpThread::getDeviceSettingStatus);
    widget<QPushButton>(window.get(), "nfcReadStatus_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(settingsRead.count() > 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);
    readSensorPages();
    const QByteArray exportedB = exportTo(fileB);
    const QStringList differing = differingLines(exportedA, exportedB);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String("; "))));
    QCOMPARE(messages, QStringList());
    window.reset();
}

void tst_ConfigImportDevice::connectZ9(const Z9Values &values)
{
    auto live = std::make_shared<LiveSettings>();
    SimLoraBlock block = SimLoraBlock::eu868(true);
    block.put(19, values.appEui);
    block.put(59, values.appKey);
    live->lora = block.bytes;
    live->answers = {
        {QByteArray::fromHex("28"), LeBytes().u32(uint32_t(values.report)).data()},
        {QByteArray::fromHex("58"), QByteArray::fromHex("0100")},
        {QByteArray::fromHex("5a"), QByteArray(1, char(values.powerMode))},
        {QByteArray::fromHex("5301"), values.gpio1},
        {QByteArray::fromHex("5302"), QByteArray::fromHex("0102010101")},
        {QByteArray::fromHex("55"), le16(60) + le16(values.aiPowerTime) + QByteArray::fromHex("01")},
        {QByteArray::fromHex("5401"), QByteArray::fromHex("0101")},
        {QByteArray::fromHex("5402"), QByteArray::fromHex("0000")},
        {QByteArray::fromHex("0301"), uartBlock(uint32_t(values.baud), 0)},
        {QByteArray::fromHex("30"), le16(100) + le16(200) + le16(3) + le16(30) + le16(500) + QByteArray::fromHex("000001")},
        {QByteArray::fromHex("2f01"), channelRecord(1, values.channelSlave, 2, 40, values.channelName.toLatin1())},
    };
    for (int n = 2; n <= 16; ++n)
        live->answers.insert(QByteArray(1, char(0x2f)) + char(n), channelRecord(0, 0, 0, 0, ""));
    connectLive(QStringLiteral("KQ23Z9"), {{"74", "t:0300"}}, live);
}

void tst_ConfigImportDevice::readZ9Pages(const Z9Values &values)
{
    QLineEdit *report = widget<QLineEdit>(window.get(), "z9ReportInterval_lineedit");
    report->clear();
    widget<QPushButton>(window.get(), "general_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(report->text(), QString::number(values.report), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(window->z9ChannelNameEdits.value(0)->text(), values.channelName, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QLineEdit *appEui = widget<QLineEdit>(window.get(), "appEUI_lineedit");
    appEui->clear();
    widget<QPushButton>(window.get(), "lorawan_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(appEui->text(), QString::fromLatin1(values.appEui.toHex()).toUpper(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    widget<QPushButton>(window.get(), "upgrade_btn")->click();
}

// Device A's settings carried to device B of the same model through a file over the serial
// line: A exports, B (other settings) imports A's file, and B, read again, exports A's file.
// connect and read take 0 for A and 1 for B; read(0) waits for A's values. importEnded holds
// once the import's last write has reached the device.
void tst_ConfigImportDevice::serialRoundTrip(const std::function<void(int)> &connect,
                                             const std::function<void(int)> &read, int requests,
                                             const std::function<bool()> &importEnded)
{
    QStringList messages;
    DialogAutoAnswer<Message> closer([&messages](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    QTemporaryDir files;
    QVERIFY(files.isValid());
    connect(0);
    if (QTest::currentTestFailed())
        return;
    read(0);
    const QByteArray exportedA = exportTo(files.filePath("A.json"));
    QVERIFY2(!exportedA.isEmpty(), qPrintable(messages.join('\n')));
    // The controllers' files go back in the binary form, the sensor's in the text form.
    QVERIFY(!exportTo(files.filePath("A.dat")).isEmpty());
    closeWindow();
    profile.reset();
    sim.reset();

    connect(1);
    if (QTest::currentTestFailed())
        return;
    read(1);
    const QByteArray exportedB0 = exportTo(files.filePath("B0.json"));
    QVERIFY(!exportedB0.isEmpty() && exportedB0 != exportedA);
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(files.filePath("A.dat"));
    QSignalSpy sent(window.get(), &zelkTool::accessDevice);
    widget<QPushButton>(window.get(), "importConfig_btn")->click();
    QCOMPARE(sent.count(), requests);
    QTRY_VERIFY_WITH_TIMEOUT(importEnded(), 30000);
    waitForTheImportsEnd();
    verifyNoMaskedKeySet();

    read(0);
    const QByteArray exportedB = exportTo(files.filePath("B.json"));
    const QStringList differing = differingLines(exportedA, exportedB);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String("; "))));
    QCOMPARE(messages, QStringList());
}

// A Z9 controller's settings carried to another through a file over the serial line.
void tst_ConfigImportDevice::z9ThroughExportAndImport()
{
    const Z9Values values[2] = {
        {600, 2, 1000, 9600, 7, QByteArray::fromHex("0101000000"), QByteArray::fromHex("70B3D57ED0001234"),
         QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"), "Flow"},
        {900, 1, 2000, 19200, 9, QByteArray::fromHex("0100010001"), QByteArray::fromHex("1122334455667788"),
         QByteArray::fromHex("f0e0d0c0b0a090807060504030201000"), "Level"}};
    // Four Z9 writes and the LoRaWAN write, which ends with a restart: then the worker is idle.
    serialRoundTrip([this, &values](int side) { connectZ9(values[side]); },
                    [this, &values](int side) { readZ9Pages(values[side]); }, 5,
                    [this] { return sim->frames().count() > 0 && sim->frames().last().mid(2, 2) == "02"; });
}

void tst_ConfigImportDevice::connectY6(const QHash<QByteArray, QByteArray> &settings, const QByteArray &appEui)
{
    auto live = std::make_shared<LiveSettings>();
    SimLoraBlock block = SimLoraBlock::eu868(true);
    block.put(19, appEui);
    live->lora = block.bytes;
    live->answers = settings;
    connectLive(QStringLiteral("KQ23Y6"), {{"74", "t:0300"}, {"78", "t:0000"}}, live);
}

void tst_ConfigImportDevice::connectLive(const QString &model, const QMap<QString, QString> &statusAnswers,
                                         const std::shared_ptr<LiveSettings> &live)
{
    openWindow();
    sim = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(model);
    QVERIFY(profile->isValid());
    for (auto it = statusAnswers.cbegin(); it != statusAnswers.cend(); ++it)
        profile->setAnswer(it.key(), it.value());
    profile->writeConfig();
    const SimDevice::Handler status = profile->handler();
    sim->setHandler([live, status](uint8_t type, const QByteArray &p) -> std::optional<QByteArray> {
        if (std::optional<QByteArray> kept = live->answer(type, p))
            return kept;
        return status(type, p);
    });
    connectThroughSerialDialog(sim->portPath());
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, model, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
}

void tst_ConfigImportDevice::readY6Pages(const QByteArray &appEui)
{
    QLineEdit *eui = widget<QLineEdit>(window.get(), "appEUI_lineedit");
    eui->clear();
    widget<QPushButton>(window.get(), "lorawan_btn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(eui->text(), QString::fromLatin1(appEui.toHex()).toUpper(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QSignalSpy read(window->worker, &wvpThread::getDeviceSettingStatus);
    widget<QPushButton>(window.get(), "deviceSetting_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(read.count() > 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(window->pagesReadForExport & ConfigExportPages::DeviceSetting, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    widget<QPushButton>(window.get(), "upgrade_btn")->click();
}

// A Y6 controller's settings carried to another through a file over the serial line.
void tst_ConfigImportDevice::y6ThroughExportAndImport()
{
    // Reporting every 1200 s, collecting every 600 s, rule 1 over 35.0 degrees, auto report,
    // calibration allowed with -0.5 degrees and 7 %.
    QHash<QByteArray, QByteArray> a{
        {QByteArray::fromHex("28"), QByteArray::fromHex("b0040000")}, {QByteArray::fromHex("62"), QByteArray::fromHex("01")},
        {QByteArray::fromHex("63"), QByteArray::fromHex("02")}, {QByteArray::fromHex("06"), QByteArray(112, '\0')},
        {QByteArray::fromHex("64"), QByteArray::fromHex("01c8ff2c010309")}, {QByteArray::fromHex("29"), QByteArray::fromHex("58020000")},
        {QByteArray::fromHex("5201"), QByteArray::fromHex("02ecff5e0196005a00019001e2ff")},
        {QByteArray::fromHex("5202"), QByteArray::fromHex("00000000005a0096000100000000")},
        {QByteArray::fromHex("56"), QByteArray::fromHex("0200")}, {QByteArray::fromHex("61"), QByteArray::fromHex("01fbff000700")}};
    // B: every 1500 s, collecting every 900 s, over 40.0 degrees, no auto report.
    QHash<QByteArray, QByteArray> b = a;
    b.insert(QByteArray::fromHex("28"), QByteArray::fromHex("dc050000"));
    b.insert(QByteArray::fromHex("29"), QByteArray::fromHex("84030000"));
    b.insert(QByteArray::fromHex("62"), QByteArray::fromHex("00"));
    b.insert(QByteArray::fromHex("5201"), QByteArray::fromHex("02ecff900196005a00019001e2ff"));
    const QByteArray euiA = QByteArray::fromHex("70B3D57ED0001234");
    const QByteArray euiB = QByteArray::fromHex("1122334455667788");
    const QHash<QByteArray, QByteArray> settingsOf[2] = {a, b};
    const QByteArray euiOf[2] = {euiA, euiB};
    // The device-setting write and the LoRaWAN write, until A's App EUI reaches the device.
    serialRoundTrip([this, &settingsOf, &euiOf](int side) { connectY6(settingsOf[side], euiOf[side]); },
                    [this, &euiOf](int side) { readY6Pages(euiOf[side]); }, 2,
                    [this, &euiA] { return sim->setPayloads().contains(QByteArray::fromHex("501308") + euiA); });
}

QStringList tst_ConfigImportDevice::importFile(const QString &path, int *passwordDialogs)
{
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(path);
    QStringList messages;
    DialogAutoAnswer<Message> closer([&messages](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    DialogAutoAnswer<PasswordVerify> password([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "135790");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    widget<QPushButton>(window.get(), "importConfig_btn")->click();
    *passwordDialogs = password.answered();
    return messages;
}

void tst_ConfigImportDevice::incompleteSensorFileSendsNothing_data()
{
    QTest::addColumn<QStringList>("removed");   // "section/key" or "section"
    QTest::newRow("no deviceSetting") << QStringList{"deviceSetting"};
    QTest::newRow("no reporting interval") << QStringList{"deviceSetting/reportingInterval"};
    QTest::newRow("no calibration value") << QStringList{"deviceSetting/calibrationTempValue"};
    // The JH832 shows its temperature threshold: its rule is part of what the save writes.
    QTest::newRow("no threshold rule")
        << QStringList{"deviceSetting/thresholdEnable", "deviceSetting/thresholdGreater", "deviceSetting/thresholdLess",
                       "deviceSetting/thresholdContinue", "deviceSetting/thresholdLock"};
    QTest::newRow("no DevEUI and AppEUI") << QStringList{"lorawan_apply/loraBasic/devEui", "lorawan_apply/loraBasic/appEui"};
    QTest::newRow("no lorawan_apply") << QStringList{"lorawan_apply"};
}

// A JH832 on the reader: a file that lacks what its export writes never reaches the tag: no
// password dialog, no message to the reader, the tag's image as it was.
void tst_ConfigImportDevice::incompleteSensorFileSendsNothing()
{
    QFETCH(QStringList, removed);
    SimNfcReader reader;
    connectSensor(reader, 3600, 300, SimLoraBlock::eu868(true));
    if (QTest::currentTestFailed())
        return;
    readSensorPages();
    const QString path = dir->path() + "/JH832.json";
    QVERIFY(!exportTo(path).isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVariantMap object;
    QVERIFY(ConfigFileFormat::readConfigObject(file.readAll(), ConfigFileFormat::Encoding::JsonText, &object));
    file.close();
    for (const QString &entry : removed) {
        const QStringList keys = entry.split('/');
        if (keys.size() == 1) {
            object.remove(keys.at(0));
            continue;
        }
        QVariantMap section = object.value(keys.at(0)).toMap();
        if (keys.size() == 2) {
            QVERIFY2(section.remove(keys.at(1)) == 1, qPrintable(entry));
        } else {
            QVariantMap inner = section.value(keys.at(1)).toMap();
            QVERIFY2(inner.remove(keys.at(2)) == 1, qPrintable(entry));
            section.insert(keys.at(1), inner);
        }
        object.insert(keys.at(0), section);
    }
    const QString incomplete = dir->path() + "/incomplete.json";
    QCOMPARE(ConfigFileFormat::writeFile(incomplete, QJsonDocument(QJsonArray::fromVariantList({object}))),
             ConfigFileFormat::WriteResult::Written);

    const QByteArray before = reader.deviceImageBytes();
    reader.clearLog();
    int dialogs = 0;
    QCOMPARE(importFile(incomplete, &dialogs), QStringList{"Failed Import!"});
    QCOMPARE(dialogs, 0);
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
    QCOMPARE(reader.frames(), QList<QByteArray>());
    QCOMPARE(reader.deviceImageBytes(), before);

    // The file as exported goes through.
    QCOMPARE(importFile(path, &dialogs), QStringList());
    QCOMPARE(dialogs, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!reader.sramWrites().isEmpty(), 30000);
    waitForTheImportsEnd();
    window.reset();   // before the reader goes
}

// A Z9 file whose LoRaWAN section holds only the application port: nothing reaches the
// device, neither the Z9 settings before it.
void tst_ConfigImportDevice::incompleteZ9FileSendsNothing()
{
    openWindow();
    sim = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(QStringLiteral("KQ23Z9"));
    QVERIFY(profile->isValid());
    profile->writeConfig();
    profile->install(*sim);
    connectThroughSerialDialog(sim->portPath());
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QString("KQ23Z9"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    QVariantMap sections = z9File();
    QVariantMap apply = sections.value("lorawan_apply").toMap();
    apply.insert("loraBasic", QVariantMap{{"appPort", "12"}});
    sections.insert("lorawan_apply", apply);
    const QString path = dir->path() + "/KQ23Z9.json";
    QCOMPARE(ConfigFileFormat::writeFile(path, ConfigFileFormat::buildDocument(sections, "KQ23Z9", window->deviceInfo.pn)),
             ConfigFileFormat::WriteResult::Written);
    sim->clearLog();
    int dialogs = 0;
    QCOMPARE(importFile(path, &dialogs), QStringList{"Failed Import!"});
    QCOMPARE(dialogs, 0);
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
    QCOMPARE(sim->setPayloads(), QList<QByteArray>());
}

void tst_ConfigImportDevice::fileWithoutPasswords_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("leftOut");      // the password keys left out, else held empty
    QTest::addColumn<QByteArray>("interval"); // the reporting interval SET the section makes
    const QByteArray z9 = QByteArray::fromHex("28") + LeBytes().u32(900).data();
    const QByteArray y6 = QByteArray::fromHex("28") + LeBytes().u32(600).data();
    QTest::newRow("KQ23Z9, passwords left out") << "KQ23Z9" << "23Z9_basic" << true << z9;
    QTest::newRow("KQ23Z9, passwords empty") << "KQ23Z9" << "23Z9_basic" << false << z9;
    QTest::newRow("KQ23Y6, passwords left out") << "KQ23Y6" << "deviceSetting" << true << y6;
    QTest::newRow("KQ23Y6, passwords empty") << "KQ23Y6" << "deviceSetting" << false << y6;
}

// The export stores no password: a file that leaves the password keys out imports as one
// that holds them empty, and neither changes the device's password.
void tst_ConfigImportDevice::fileWithoutPasswords()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(bool, leftOut);
    QFETCH(QByteArray, interval);
    auto live = std::make_shared<LiveSettings>();
    live->lora = SimLoraBlock::eu868(true).bytes;
    connectLive(model, {{"74", "t:0300"}, {"78", "t:0000"}}, live);
    if (QTest::currentTestFailed())
        return;
    QMetaObject::invokeMethod(window->worker, [] {}, Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    QVariantMap sections = model.contains("Z9") ? ConfigFileSections::z9Sections()
                                                : QVariantMap{{"deviceSetting", ConfigFileSections::deviceSetting(
                                                                                    window->deviceInfo.pn)}};
    sections.insert("lorawan_apply", ConfigFileSections::lorawanApply(model, false));
    if (leftOut) {
        QVariantMap map = sections.value(section).toMap();
        for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
            QCOMPARE(map.remove(key), 1);
        sections.insert(section, map);
    }
    // Written by hand: the export always writes the three keys.
    sections.insert("deviceName", model);
    sections.insert("pn", window->deviceInfo.pn);
    const QString path = dir->path() + "/" + model + ".json";
    QCOMPARE(ConfigFileFormat::writeFile(path, QJsonDocument(QJsonArray::fromVariantList({sections}))),
             ConfigFileFormat::WriteResult::Written);
    sim->clearLog();
    QSignalSpy sent(window.get(), &zelkTool::accessDevice);
    int dialogs = 0;
    QCOMPARE(importFile(path, &dialogs), QStringList());
    QCOMPARE(sent.count(), model.contains("Z9") ? 5 : 2);
    // The LoRaWAN write comes last: its App EUI reaching the device ends the settings.
    const QByteArray appEui = QByteArray::fromHex("501308") + QByteArray::fromHex("70B3D57ED0001234");
    QTRY_VERIFY_WITH_TIMEOUT(sim->setPayloads().contains(appEui), 30000);
    waitForTheImportsEnd();

    const QList<QByteArray> sets = sim->setPayloads();
    QVERIFY(sets.contains(interval));
    for (const QByteArray &set : sets)
        QVERIFY2(!set.startsWith('\x11'), qPrintable(QString::fromLatin1(set.toHex())));
    // Every request logged in with the password the device still holds.
    int logins = 0;
    for (const QString &f : sim->frames()) {
        if (f.mid(2, 2) != "01")
            continue;
        ++logins;
        QCOMPARE(QByteArray::fromHex(f.toLatin1()).mid(4).chopped(1), QByteArray("123456"));
    }
    QVERIFY(logins >= sent.count());
}

QTEST_MAIN(tst_ConfigImportDevice)
#include "tst_config_import_device.moc"
