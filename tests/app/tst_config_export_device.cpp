/*
 * Drives the window's Export action end to end against either a simulated serial device (a
 * SimDevice answering from a StatusProfile) or a simulated NFC reader and tag. Each test connects
 * with connectDevice or connectSensor and reads the pages the export needs with readPages.
 * runExport then presses Export, answers the save dialog and records its caption, filters,
 * preselected file and how many dialogs it answered. The checks cover the written file as
 * ConfigFileFormat reads it back, the Message texts collected in notices, the window state after
 * the export, and requestsReachTheDevice, which confirms that the export sent nothing and that the
 * link still serves one request.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "LeBytes.h"
#include "NfcImageFixture.h"
#include "SimLoraBlock.h"
#include "SimNfcReader.h"
#include "StatusProfile.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "Z9SimRecords.h"
#include "configfiles/ConfigExportPages.h"
#include "configfiles/ConfigFileFormat.h"
#include "wvpThread.h"
#include "RefereeTimeout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

using namespace Z9SimRecords;

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// earlier content instead of stopping the test here.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The configuration object of a written file, read as the import reads it.
QVariantMap objectOf(const QString &path)
{
    QVariantMap object;
    // The encoding is chosen from the path's suffix, so .json and .dat files are each read in
    // their own form. The result of the read is ignored, and a bad file shows up in the callers'
    // key comparisons.
    ConfigFileFormat::readConfigObject(fileBytes(path), ConfigFileFormat::encodingForPath(path), &object);
    return object;
}

// The text that each exported LoRaWAN key field must carry in place of the device's value.
const QString masked = QStringLiteral("**********");

// The Y6 settings: reporting interval 1200 s, collecting interval 600 s, threshold rule 1 with
// mode 2 (over 35.0 degrees) in the Y6 layout, auto report, calibration allowed with -0.5 degrees and 7 %.
const QMap<QString, QString> y6Settings{
    {"28", "b0040000"}, {"62", "01"}, {"63", "02"}, {"06", QString(224, QLatin1Char('0'))},
    {"64", "01c8ff2c010309"}, {"29", "58020000"}, {"5201", "02ecff5e0196005a00019001e2ff"},
    {"5202", "00000000005a0096000100000000"}, {"56", "0200"}, {"61", "01fbff000700"},
};

} // namespace

// The export run by the window against the simulated device over a pty, after the pages were
// read: the file it writes, what it leaves behind, and that the device sees nothing of it.
class tst_ConfigExportDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void cleanup();
    void exportedFile_data();
    void exportedFile();
    void failingExport_data();
    void failingExport();
    void noFamilyExportsNothing_data();
    void noFamilyExportsNothing();
    void unreadPagesWriteNothing_data();
    void unreadPagesWriteNothing();
    void exportLeavesNoTrace();
    void nfcExportLeavesNoTrace();

private:
    void connectDevice(const QString &name, const QString &profileName, const QString &edition = "0000");
    void connectSensor(const QString &name, const SimLoraBlock &block = SimLoraBlock::eu868(true));
    void readPages(const QString &name);
    // Presses Export and answers the save dialog with chosen (empty: cancel).
    void runExport(const QString &chosen);
    void requestsReachTheDevice();

    // connectDevice sets device and connectSensor sets reader, never both in one test. runExport
    // and requestsReachTheDevice branch on whichever of the two is set.
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<SimNfcReader> reader;
    std::unique_ptr<StatusProfile> profile;
    // Holds the text of every Message that the auto-answer closed, in order. Tests compare it as a
    // whole, so any unexpected message fails them.
    QStringList notices;
    std::unique_ptr<DialogAutoAnswer<Message>> messages;
    // caption, filters and selected hold what the last save dialog showed, filled inside
    // runExport's answer. dialogs is the number of save dialogs that answer handled.
    QString caption;
    QStringList filters;
    QString selected;
    int dialogs = 0;
};

// The simulators are destroyed only after the window is closed, so the window never outlives the
// ports it is connected to. notices and dialogs are reset here because the connect helpers do not
// clear them.
void tst_ConfigExportDevice::cleanup()
{
    messages.reset();
    closeWindow();
    profile.reset();
    device.reset();
    reader.reset();
    notices.clear();
    dialogs = 0;
}

void tst_ConfigExportDevice::connectDevice(const QString &name, const QString &profileName, const QString &edition)
{
    openWindow();
    // Each Message is recorded and then closed with whichever OK button is visible, so messages
    // raised during connect or export never block the test.
    messages = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        notices << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    device = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(profileName);
    QVERIFY(profile->isValid());
    if (name != profileName)
        profile->setAnswer(QStringLiteral("71"), QStringLiteral("t:") + name);
    // Firmware 3.00.
    profile->setAnswer(QStringLiteral("74"), QStringLiteral("t:0300"));
    // The edition answer matters to the export: exportedFile expects edition 0001 to give
    // channelModify false and an empty LoRaWAN channel section.
    profile->setAnswer(QStringLiteral("78"), QStringLiteral("t:") + edition);
    // Only Y6 devices get y6Settings. exportedFile checks them through the 1200 s reporting
    // interval in deviceSetting.
    if (ConfigFileFormat::familyOf(name) == ConfigFileFormat::Family::Y6) {
        for (auto it = y6Settings.cbegin(); it != y6Settings.cend(); ++it)
            profile->setAnswer(it.key(), it.value());
    }
    // All answers are set before the profile is installed and the LoRa block is served, so they
    // are in place when the window reads the device during connect.
    profile->install(*device);
    profile->writeConfig();
    // Every serial device serves the EU868 LoRa block, and readPages waits for its device EUI.
    SimLoraBlock::eu868(true).serve(*device);
    // Non-Z9 devices connect without the Z9 page answers. The two connect paths differ only in
    // answerPageSettings.
    if (ConfigFileFormat::familyOf(name) != ConfigFileFormat::Family::Z9) {
        connectThroughSerialDialog(device->portPath());
        // Waits in turn for the product name, the link flag and the waiting window to close,
        // allowing up to 15 s for each.
        QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, name, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
        return;
    }
    // The Z9 settings.
    answerPageSettings(*device);
    connectThroughSerialDialog(device->portPath());
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, name, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
}

// A sensor on the simulated reader and tag: the status read of the tag fills the Device
// Settings page, the LoRaWAN page reads the tag's LoRa block.
void tst_ConfigExportDevice::connectSensor(const QString &name, const SimLoraBlock &block)
{
    // Here the temporary directory and the window are created directly rather than through
    // openWindow. Exports are written into dir.
    dir = std::make_unique<TempAppDir>();
    messages = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        notices << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    reader = std::make_unique<SimNfcReader>();
    // The tag image is filled by byte offset. The name is padded to 8 bytes at 46, the part-number
    // area starts at 64 and the LoRa block goes at 768.
    NfcImageFixture image;
    image.putImage(0, "0000");
    image.putImage(46, NfcImageFixture::padded(name.toLatin1(), 8));
    QByteArray pnArea(64, '\0');
    // Offsets inside the part-number area are written as image offsets minus its start at 64. ZV
    // models carry PT100 further in, while other models carry their own name at the start, and
    // each puts E0 in a second place.
    if (name.startsWith("ZV")) {
        pnArea.replace(92 - 64, 5, "PT100");
        pnArea.replace(101 - 64, 2, "E0");
    } else {
        pnArea.replace(0, 5, name.toLatin1());
        pnArea.replace(77 - 64, 2, "E0");
    }
    image.putImage(64, pnArea);
    // The value 3600, stored little-endian, is the reporting interval exportedFile expects in a
    // sensor's deviceSetting section.
    image.putImage(450, LeBytes().u16(3600).data());
    image.putImage(448, LeBytes().u16(300).data());
    image.putImage(512, QByteArray(112, '\0'));
    // Rule 1: both limits, 30.0 and 10.0 degrees, 5 and 10 minutes; rule 2 off.
    image.putImage(384, LeBytes().u8(4).i16(300).i16(100).u16(300).u16(600).u8(1).i16(860).i16(500).data());
    image.putImage(398, QByteArray(14, '\0'));
    image.putImage(768, block.bytes);
    // The reader receives two areas: the first 128 bytes, then the 1024 bytes that start at 128.
    reader->setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    window = std::make_unique<zelkTool>();
    window->show();
    connectThroughNfcDialog(window.get(), reader->portPath());
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, name, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 20000);
    // For a sensor, the tag's status read is what marks Device Settings, so connect also waits for
    // that mark.
    QTRY_VERIFY_WITH_TIMEOUT(window->pagesReadForExport & ConfigExportPages::DeviceSetting, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);
}

void tst_ConfigExportDevice::readPages(const QString &name)
{
    // Reads exactly the pages each family needs. Z9 reads the General page, waiting for its report
    // interval and its first channel name. Every family other than None reads the LoRaWAN page,
    // and Y6 also reads Device Settings.
    if (ConfigFileFormat::familyOf(name) == ConfigFileFormat::Family::Z9) {
        widget<QPushButton>(window.get(), "general_btn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(widget<QLineEdit>(window.get(), "z9ReportInterval_lineedit")->text(), QString("600"),
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(window->z9ChannelNameEdits.value(0)->text(), QString("Flow"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    }
    if (ConfigFileFormat::familyOf(name) != ConfigFileFormat::Family::None) {
        widget<QPushButton>(window.get(), "lorawan_btn")->click();
        QTRY_COMPARE_WITH_TIMEOUT(widget<QLineEdit>(window.get(), "deviceEUI_lineedit")->text(),
                                  QString("70B3D57ED00001A2"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    }
    if (ConfigFileFormat::familyOf(name) == ConfigFileFormat::Family::Y6) {
        widget<QPushButton>(window.get(), "deviceSetting_btn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->pagesReadForExport & ConfigExportPages::DeviceSetting, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    }
    // Afterwards the window switches to upgrade_btn's page, so the export starts from a page that
    // is none of those just read.
    widget<QPushButton>(window.get(), "upgrade_btn")->click();
}

void tst_ConfigExportDevice::runExport(const QString &chosen)
{
    // The dialog is recorded as shown, before anything is changed, so selected holds the
    // preselected default file name. An empty chosen name rejects the dialog, which is how a
    // cancel is simulated.
    DialogAutoAnswer<QFileDialog> answer([&](QFileDialog *d) {
        caption = d->windowTitle();
        filters = d->nameFilters();
        selected = d->selectedFiles().value(0);
        if (chosen.isEmpty()) {
            d->reject();
            return;
        }
        // DontConfirmOverwrite lets failingExport choose a file that already exists without a
        // second confirmation dialog.
        d->setOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(chosen);
        // QFileDialog declares accept as protected, so it is called through QDialog. Virtual
        // dispatch still runs QFileDialog's own accept.
        static_cast<QDialog *>(d)->accept();
    });
    // The simulator logs are cleared first, so requestsReachTheDevice sees only frames sent after
    // the press. actionStatus is cleared too, so any Success text comes from this export.
    if (device)
        device->clearLog();
    if (reader)
        reader->clearLog();
    window->ui->actionStatus->clear();
    widget<QPushButton>(window.get(), "exportConfig_btn")->click();
    // The answer object lives only for this call, so its count is saved before it is destroyed.
    dialogs = answer.answered();
}

// Nothing of the export reached the device, and the next request reaches it once.
void tst_ConfigExportDevice::requestsReachTheDevice()
{
    QVERIFY(!window->waitingWnd->isVisible());
    // For a sensor, the reader must have seen no frame since runExport. A status read is then
    // requested, and it must produce exactly one getDevStatus and some reader frames.
    if (reader) {
        QCOMPARE(reader->frames(), QList<QByteArray>());
        QSignalSpy records(window->worker, &wvpThread::getDevStatus);
        emit window->accessDevice(ACCESS_READ_STATUS, QVariantList());
        QTRY_COMPARE_WITH_TIMEOUT(records.count(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);
        QVERIFY(!reader->frames().isEmpty());
        // The count is checked again after the waiting window closes, which catches a request sent
        // twice.
        QCOMPARE(records.count(), 1);
        return;
    }
    // For a serial device the log must be empty. One Z9 read of index 0 is then requested, and its
    // frame must appear exactly once after the link settles.
    QCOMPARE(device->frames(), QStringList());
    emit window->accessDevice(ACCESS_READ_Z9,
                              QVariantList{QVariantMap{{"readIndex", 0}, {"channelMudbusNum", 16}}});
    const QString reportRead = QStringLiteral("7e040600287e");
    QTRY_VERIFY_WITH_TIMEOUT(device->frames().contains(reportRead), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QCOMPARE(device->frames().count(reportRead), 1);
}

void tst_ConfigExportDevice::exportedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("profile");   // empty: a sensor on the reader and tag
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("KQ23Z9 json") << "KQ23Z9" << "KQ23Z9" << "0000" << "json";
    QTest::newRow("KQ23Z9 dat") << "KQ23Z9" << "KQ23Z9" << "0000" << "dat";
    QTest::newRow("KQ23Y6 json") << "KQ23Y6" << "KQ23Y6" << "0000" << "json";
    QTest::newRow("KQ23Y6 edition 0001 dat") << "KQ23Y6" << "KQ23Y6" << "0001" << "dat";
    // Rows with an empty profile connect through the NFC reader and tag instead of the serial
    // device.
    QTest::newRow("ZV610 json") << "ZV610" << "" << "0000" << "json";
    QTest::newRow("JH832 dat") << "JH832" << "" << "0000" << "dat";
    QTest::newRow("JH832 on US915, fixed plans, json") << "JH832 US915" << "" << "0000" << "json";
}

void tst_ConfigExportDevice::exportedFile()
{
    QFETCH(QString, name);
    QFETCH(QString, profile);
    QFETCH(QString, edition);
    QFETCH(QString, suffix);
    // A trailing " US915" in the row name selects the US915 tag block and is then removed, so
    // "JH832 US915" runs as JH832 with fixedPlans set.
    const bool fixedPlans = name.endsWith(" US915");
    if (fixedPlans)
        name.chop(6);
    if (profile.isEmpty())
        connectSensor(name, fixedPlans ? SimLoraBlock::us915(true) : SimLoraBlock::eu868(true));
    else
        connectDevice(name, profile, edition);
    // A failing QTRY or QVERIFY returns only from the helper it sits in, so the test must check
    // for failure and return here itself.
    if (QTest::currentTestFailed())
        return;
    readPages(name);
    if (QTest::currentTestFailed())
        return;
    // The suffix of the chosen path decides which form the export writes and which reader is
    // checked at the end of the test.
    const QString path = QDir(dir->path()).filePath(QStringLiteral("export.") + suffix);
    runExport(path);
    QCOMPARE(dialogs, 1);
    QCOMPARE(caption, QString("Save File"));
    QCOMPARE(filters, (QStringList{"File (*.json)", "File (*.dat)", "ALL (*.*)"}));
    // The dialog is preselected with the default name, built from the product name, the part
    // number and today's date.
    QCOMPARE(QFileInfo(selected).fileName(),
             ConfigFileFormat::defaultFileName(name, window->deviceInfo.pn, QDate::currentDate()));
    QCOMPARE(notices, QStringList());
    QCOMPARE(window->ui->actionStatus->text(), QString("Success"));
    // The export must leave the window on index 9, the page readPages left it on; a refusal would
    // move it to the refusing page instead.
    QCOMPARE(window->ui->stackedWidget->currentIndex(), 9);
    requestsReachTheDevice();

    // The file must hold exactly the family's sections plus deviceName and pn. QVariantMap keys
    // come out sorted, which is why the expected list is sorted.
    const QVariantMap object = objectOf(path);
    QStringList keys = ConfigFileFormat::sectionsOf(ConfigFileFormat::familyOf(name));
    keys << "deviceName" << "pn";
    keys.sort();
    QCOMPARE(object.keys(), keys);
    QCOMPARE(object.value("deviceName").toString(), name);
    QCOMPARE(object.value("pn").toString(), window->deviceInfo.pn);
    const QVariantMap apply = object.value("lorawan_apply").toMap();
    const QVariantMap basic = apply.value("loraBasic").toMap();
    // Each LoRaWAN key and address field is written as the mask, while appEui and networkId keep
    // their values.
    for (const char *key : {"devEui", "appKey", "devAddr", "networkSessionkey", "appSessionKey"})
        QCOMPARE(basic.value(key).toString(), masked);
    QCOMPARE(basic.value("appEui").toString(), QString("8899AABBCCDDEEFF"));
    QCOMPARE(basic.value("networkId").toString(), QString("001213"));
    // Advanced is never exported and its map is empty. Basic is always flagged, and Channel only
    // when the edition is not 0001.
    QCOMPARE(apply.value("loraAdvanced").toMap(), QVariantMap());
    QCOMPARE(apply.value("advancedModify").toBool(), false);
    QCOMPARE(apply.value("basicModify").toBool(), true);
    const bool withChannel = edition != "0001";
    QCOMPARE(apply.value("channelModify").toBool(), withChannel);
    // On US915 the channel section carries fixedFre, the plan name and the cm1 value; with edition
    // 0001 the section is empty.
    if (fixedPlans) {
        const QVariantMap channel = apply.value("loraChannel").toMap();
        QCOMPARE(channel.value("fixedFre").toBool(), true);
        QCOMPARE(channel.value("frequenceName").toString(), QString("US915"));
        QCOMPARE(channel.value("cm1").toString(), QString("ffff"));
    } else if (withChannel)
        QCOMPARE(apply.value("loraChannel").toMap().value("frequenceName").toString(), QString("EU868"));
    else
        QCOMPARE(apply.value("loraChannel").toMap(), QVariantMap());
    QCOMPARE(apply.value("isBackup").toString(), QString("toRecoveryBackup"));
    if (object.contains("23Z9_basic")) {
        const QVariantMap z9 = object.value("23Z9_basic").toMap();
        // Password fields are exported as empty strings, even though a device can have a password.
        for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
            QCOMPARE(z9.value(key), QVariant(QString()));
        QCOMPARE(z9.value("reportingInterval").toString(), QString("600"));
        // Compared as a QVariant holding the int 60, so the interval must be stored as a number,
        // not text.
        QCOMPARE(object.value("23Z9_ai").toMap().value("dataCollectInterval"), QVariant(60));
        const QVariantList channels = object.value("23Z9_serial").toMap().value("channelData").toList();
        QCOMPARE(channels.size(), 1);
        QCOMPARE(channels.at(0).toMap().value("name0").toString(), QString("Flow"));
    }
    if (object.contains("deviceSetting")) {
        const QVariantMap setting = object.value("deviceSetting").toMap();
        for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
            QCOMPARE(setting.value(key), QVariant(QString()));
        // The seconds the device holds: 1200 on the Y6, 3600 in the sensors' tags.
        const bool y6 = ConfigFileFormat::familyOf(name) == ConfigFileFormat::Family::Y6;
        QCOMPARE(setting.value("reportingInterval"), QVariant(y6 ? 1200 : 3600));
    }
    // The text form, read by Python: a top-level array of one object, and no whole number
    // written with a fraction.
    if (suffix == "json") {
        QProcess python;
        python.start("python3", {"-c",
                                 "import json,sys\n"
                                 "d=json.load(open(sys.argv[1]))\n"
                                 "assert isinstance(d,list) and len(d)==1 and isinstance(d[0],dict)\n"
                                 "fl=[]\n"
                                 "def walk(v,p):\n"
                                 "  if isinstance(v,dict):\n"
                                 "    [walk(x,p+'/'+k) for k,x in v.items()]\n"
                                 "  elif isinstance(v,list):\n"
                                 "    [walk(x,p) for x in v]\n"
                                 "  elif isinstance(v,float) and v.is_integer(): fl.append(p)\n"
                                 "walk(d,'')\n"
                                 "print(','.join(fl))\n",
                                 path});
        // python3 must be on the PATH. Any failed assertion makes the exit code nonzero, and the
        // printed list of paths to integral floats must be empty.
        QVERIFY(python.waitForFinished(refereeTimeoutMs));
        QCOMPARE(python.exitCode(), 0);
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray());
    } else {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QJsonDocument doc = QJsonDocument::fromBinaryData(fileBytes(path));
        QT_WARNING_POP
        QVERIFY(doc.isArray());
        QCOMPARE(doc.array().size(), 1);
    }
}

void tst_ConfigExportDevice::failingExport_data()
{
    QTest::addColumn<QString>("file");         // the chosen name, in the test's directory
    QTest::addColumn<QString>("field");        // a field made to fail its check, or none
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("page");             // where the window ends
    QTest::addColumn<int>("tab");              // on that page's tab widget, -1 none
    QTest::addColumn<QString>("notice");       // the message shown, empty when the save's own
    // An empty file name rejects the dialog, and no message is expected.
    QTest::newRow("cancelled") << "" << "" << "" << 9 << -1 << "";
    // An empty notice with a file chosen means the save shows its own message, so exactly one
    // message of any text is expected.
    QTest::newRow("AI save refuses") << "kept.json" << "z9AIPowerTime_lineedit" << "99999999" << 2 << 3 << "";
    QTest::newRow("Serial save refuses") << "kept.json" << "z9MaxRetryTimes_lineedit" << "9" << 2 << 1
                                         << "Max Retry Times Range：0-5.";
    QTest::newRow("LoRaWAN Basic refuses") << "kept.dat" << "appEUI_lineedit" << "12" << 3 << 0
                                           << "Please enter a 16 character App EUI.";
    // Only lowercase json and dat are accepted: txt and upper-case JSON both get the same message.
    QTest::newRow("unsupported suffix") << "export.txt" << "" << "" << 9 << -1
                                        << "Please choose a file name ending in json or dat.";
    QTest::newRow("upper-case suffix") << "export.JSON" << "" << "" << 9 << -1
                                       << "Please choose a file name ending in json or dat.";
    // The directory "missing" does not exist in the test directory, so the write itself fails.
    QTest::newRow("cannot be written") << "missing/export.json" << "" << "" << 9 << -1
                                       << "The configuration file cannot be written.";
}

void tst_ConfigExportDevice::failingExport()
{
    QFETCH(QString, file);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, page);
    QFETCH(int, tab);
    QFETCH(QString, notice);
    const QString name = QStringLiteral("KQ23Z9");
    connectDevice(name, name);
    if (QTest::currentTestFailed())
        return;
    readPages(name);
    if (QTest::currentTestFailed())
        return;
    const QString path = file.isEmpty() ? QString() : QDir(dir->path()).filePath(file);
    const QByteArray earlier("an earlier export\n");
    // An earlier file at the chosen path must survive a failed export byte for byte. The
    // unwritable path is skipped because its directory does not exist.
    if (!path.isEmpty() && !path.contains("missing")) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(earlier);
    }
    // The snapshot is taken after the earlier file is written, so the later comparison shows that
    // no new file appeared beside it.
    const QStringList filesBefore = QDir(dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    // A marker entry that the checks after the export look for, to tell whether the saves ran.
    window->exportConfigMap.insert("23Z9_ai", QVariantMap{{"by hand", 1}});
    if (!field.isEmpty())
        widget<QLineEdit>(window.get(), field)->setText(value);
    runExport(path);
    QCOMPARE(dialogs, 1);
    // The saves' own messages come up without waiting.
    if (!notice.isEmpty())
        QTRY_VERIFY2_WITH_TIMEOUT(notices.contains(notice), qPrintable(notices.join('|')), 5000);
    else if (file.isEmpty())
        QCOMPARE(notices, QStringList());
    else
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 5000);
    // On a refusal the window shows the refusing tab. Page 2 means General's stacked page 2 with
    // the given tab of tabWidget_4, and page 3 means the given tab of tabWidget_2.
    QCOMPARE(window->ui->stackedWidget->currentIndex(), page);
    if (page == 2) {
        QCOMPARE(window->ui->general_stackedWidget->currentIndex(), 2);
        QCOMPARE(window->ui->tabWidget_4->currentIndex(), tab);
    } else if (page == 3) {
        QCOMPARE(window->ui->tabWidget_2->currentIndex(), tab);
    }
    // No file written or touched, nothing left beside it.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), filesBefore);
    if (!path.isEmpty() && QFile::exists(path))
        QCOMPARE(fileBytes(path), earlier);
    // actionStatus was cleared by runExport, so no failure may leave Success in it.
    QVERIFY(window->ui->actionStatus->text() != QLatin1String("Success"));
    // Cancelled or refused before the saves: the map as it was; else the saves before the
    // refused one stored their sections.
    if (field.isEmpty())
        QCOMPARE(window->exportConfigMap.value("23Z9_ai").toMap(), (QVariantMap{{"by hand", 1}}));
    else
        QVERIFY(window->exportConfigMap.contains("23Z9_basic"));
    requestsReachTheDevice();
}

void tst_ConfigExportDevice::noFamilyExportsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("KQ2381") << "KQ2381";
    QTest::newRow("KQ4681") << "KQ4681";
}

// A file of a device of no family would hold its name and part number only: no backup at
// all. The user is told so before choosing a file, and nothing is written.
void tst_ConfigExportDevice::noFamilyExportsNothing()
{
    QFETCH(QString, name);
    connectDevice(name, name);
    if (QTest::currentTestFailed())
        return;
    // No page is read: the family check comes before the unread-pages check, so only the no-family
    // message appears.
    widget<QPushButton>(window.get(), "upgrade_btn")->click();
    window->exportConfigMap.insert("lorawan_basic", QVariantMap{{"by hand", 1}});
    const QString path = QDir(dir->path()).filePath("export.json");
    runExport(path);
    // No save dialog opens and no file is written. actionStatus stays empty and exportConfigMap
    // keeps only the marker.
    QCOMPARE(dialogs, 0);
    QCOMPARE(notices, QStringList{"The settings of this device cannot be exported to a configuration file."});
    QVERIFY(!QFile::exists(path));
    QCOMPARE(window->ui->actionStatus->text(), QString());
    QCOMPARE(window->exportConfigMap.keys(), QStringList{"lorawan_basic"});
    QCOMPARE(window->ui->stackedWidget->currentIndex(), 9);
    requestsReachTheDevice();
}

void tst_ConfigExportDevice::unreadPagesWriteNothing_data()
{
    QTest::addColumn<QString>("read");   // the page read before the export
    QTest::addColumn<QString>("notice");
    // The notice lists the unread pages one per line, in a fixed order with the General tabs
    // before the LoRaWAN tabs.
    QTest::newRow("nothing read") << ""
                                  << "Please read these pages from the device before exporting:\n"
                                     "General > Basic\nGeneral > AI\nGeneral > GPIO\nGeneral > Serial\n"
                                     "LoRaWAN > Basic\nLoRaWAN > Channel";
    QTest::newRow("Z9 pages only") << "general_btn"
                                   << "Please read these pages from the device before exporting:\n"
                                      "LoRaWAN > Basic\nLoRaWAN > Channel";
    QTest::newRow("LoRaWAN only") << "lorawan_btn"
                                  << "Please read these pages from the device before exporting:\n"
                                     "General > Basic\nGeneral > AI\nGeneral > GPIO\nGeneral > Serial";
}

void tst_ConfigExportDevice::unreadPagesWriteNothing()
{
    QFETCH(QString, read);
    QFETCH(QString, notice);
    const QString name = QStringLiteral("KQ23Z9");
    connectDevice(name, name);
    if (QTest::currentTestFailed())
        return;
    if (!read.isEmpty()) {
        widget<QPushButton>(window.get(), read)->click();
        // Waiting first for the waiting window to appear keeps the second wait from passing before
        // the read has even started.
        QTRY_VERIFY_WITH_TIMEOUT(window->waitingWnd->isVisible(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 20000);
    }
    widget<QPushButton>(window.get(), "upgrade_btn")->click();
    window->exportConfigMap.insert("lorawan_basic", QVariantMap{{"by hand", 1}});
    runExport(QDir(dir->path()).filePath("export.json"));
    QCOMPARE(dialogs, 0);
    QCOMPARE(notices, QStringList{notice});
    QVERIFY(!QFile::exists(QDir(dir->path()).filePath("export.json")));
    QCOMPARE(window->exportConfigMap.keys(), QStringList{"lorawan_basic"});
    QCOMPARE(window->ui->stackedWidget->currentIndex(), 9);
    requestsReachTheDevice();

    // Another device on the next connection: what the first one read counts no more.
    if (read.isEmpty()) {
        // Even with every page read, a new connection through the serial dialog clears the marks,
        // so the export lists all pages again.
        readPages(name);
        connectThroughSerialDialog(device->portPath());
        QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
        notices.clear();
        runExport(QDir(dir->path()).filePath("export.json"));
        QCOMPARE(dialogs, 0);
        QCOMPARE(notices, QStringList{notice});
    }
}

void tst_ConfigExportDevice::exportLeavesNoTrace()
{
    const QString name = QStringLiteral("KQ23Z9");
    connectDevice(name, name);
    if (QTest::currentTestFailed())
        return;
    readPages(name);
    if (QTest::currentTestFailed())
        return;
    // A password change typed on the Basic tab, and kept LoRaWAN writes waiting.
    widget<QCheckBox>(window.get(), "z9ChangePwd_cb")->click();
    widget<QLineEdit>(window.get(), "z9OldPwd_lineedit")->setText("123456");
    widget<QLineEdit>(window.get(), "z9NewPwd_lineedit")->setText("654321");
    widget<QLineEdit>(window.get(), "z9ReNewPwd_lineedit")->setText("654321");
    const QVariantMap keptBasic{{"kept", "basic"}};
    // Waiting LoRaWAN writes are set up: a basic map, a cleared channel map and an NFC settings
    // map. The export must leave each of them exactly as set.
    window->loraBasicMap = keptBasic;
    window->loraChannelMap.clear();
    window->nfcSettingMap = QVariantMap{{"kept", "setting"}};
    const QString path = QDir(dir->path()).filePath("export.json");
    runExport(path);
    QCOMPARE(notices, QStringList());
    QVERIFY(QFile::exists(path));
    QCOMPARE(window->loginPassword, QString("123456"));
    QVERIFY(!window->passwordChangePending);
    QCOMPARE(window->basicModify, false);
    QCOMPARE(window->channelModify, false);
    QCOMPARE(window->advancedModify, false);
    QCOMPARE(window->loraBasicMap, keptBasic);
    QCOMPARE(window->loraChannelMap, QVariantMap());
    QCOMPARE(window->nfcSettingMap, (QVariantMap{{"kept", "setting"}}));
    // The Write buttons must stay hidden, so the export's saves leave nothing offered for writing.
    for (const char *button : {"nfcGeneralWrite_btn", "loraApply_btn", "nfcWriteDevSetting_btn"})
        QVERIFY2(widget(window.get(), button)->isHidden(), button);
    const QVariantMap z9 = objectOf(path).value("23Z9_basic").toMap();
    QCOMPARE(z9.value("newPwd"), QVariant(QString()));
    requestsReachTheDevice();
}

// Over NFC the saves keep their writes for the Write buttons and set the LoRaWAN flags: the
// export takes all of it back, the password change typed on the Device Settings page too.
void tst_ConfigExportDevice::nfcExportLeavesNoTrace()
{
    connectSensor(QStringLiteral("JH832"));
    if (QTest::currentTestFailed())
        return;
    readPages(QStringLiteral("JH832"));
    if (QTest::currentTestFailed())
        return;
    // The Device Settings password change is typed directly on its page, with the old login
    // password set first.
    window->loginPassword = QStringLiteral("123456");
    window->onChannelChangePwd_cb_clicked(true);
    widget<QLineEdit>(window->ui->deviceSetting_stackedWidgetPage, "channelNewPwd_lineedit")->setText("654321");
    widget<QLineEdit>(window->ui->deviceSetting_stackedWidgetPage, "channelReNewPwd_lineedit")->setText("654321");
    // State before the export: the channel flag is set with a kept channel map and loraApply_btn
    // shown, while nfcSettingMap is empty and its button hidden. All of this must be unchanged
    // afterwards, and the basic flag and map must stay false and empty.
    window->channelModify = true;
    const QVariantMap keptChannel{{"kept", "channel"}};
    window->loraChannelMap = keptChannel;
    window->ui->loraApply_btn->show();
    window->nfcSettingMap.clear();
    QVERIFY(window->ui->nfcWriteDevSetting_btn->isHidden());
    // nfcGeneralWrite_btn's visibility is recorded as found and compared after the export.
    const bool generalWriteHidden = window->ui->nfcGeneralWrite_btn->isHidden();
    const QString path = QDir(dir->path()).filePath("export.json");
    runExport(path);
    QCOMPARE(notices, QStringList());
    QCOMPARE(window->ui->actionStatus->text(), QString("Success"));
    QCOMPARE(window->loginPassword, QString("123456"));
    QCOMPARE(window->basicModify, false);
    QCOMPARE(window->channelModify, true);
    QCOMPARE(window->advancedModify, false);
    QCOMPARE(window->loraBasicMap, QVariantMap());
    QCOMPARE(window->loraChannelMap, keptChannel);
    QCOMPARE(window->nfcSettingMap, QVariantMap());
    QVERIFY(!window->ui->loraApply_btn->isHidden());
    QVERIFY(window->ui->nfcWriteDevSetting_btn->isHidden());
    QCOMPARE(window->ui->nfcGeneralWrite_btn->isHidden(), generalWriteHidden);
    // newPwd is present in the file but empty, so the typed password is not exported.
    const QVariantMap setting = objectOf(path).value("deviceSetting").toMap();
    QVERIFY(setting.contains("newPwd"));
    QCOMPARE(setting.value("newPwd"), QVariant(QString()));
    requestsReachTheDevice();
}

QTEST_MAIN(tst_ConfigExportDevice)
#include "tst_config_export_device.moc"
