/*
 * Tests the window's config-file import with no device attached. Each test writes a file into the
 * test folder, puts its path in the import field and sets the device's name, part number and link
 * kind directly on the window. It then clicks Import and compares two things: the messages that
 * auto-answered dialogs showed, and the accessDevice signals the spy caught. init attaches a fresh
 * spy to each newly opened window, and cleanup tears it down before closing, so counts never carry
 * over between tests. Files are built in the export's shape, encoded as JSON text or Qt binary
 * JSON, and varied by changing a single key path.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "configfiles/ConfigFileFormat.h"
#include "ConfigFileSections.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "OpenFileChooser.h"
#include "PasswordVerify.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "WorkerCodes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The expected LoRaWAN request holds this text under every key of maskedKeys, whatever the file
// held there, so a request that forwards the file's own keys fails the comparison.
const char sentinel[] = "WDM TKNKZAT JLZCNVTPKJTEAXQ";
// The five loraBasic keys that sent() overwrites in the expected request.
const char *const maskedKeys[] = {"devEui", "appKey", "devAddr", "networkSessionkey", "appSessionKey"};

// Returns the lorawan_apply section as the test expects the window to send it. Example: a
// loraBasic of {"devEui":"01", "appEui":"02"} becomes one holding appEui "02" and all five masked
// keys set to sentinel. Keys the file lacked are added too, because insert adds missing keys.
QVariantMap sent(QVariantMap apply)
{
    // A missing or non-map loraBasic converts to an empty map, so the result still carries the
    // five sentinel keys.
    QVariantMap basic = apply.value("loraBasic").toMap();
    for (const char *key : maskedKeys)
        basic.insert(QLatin1String(key), QString::fromLatin1(sentinel));
    apply.insert("loraBasic", basic);
    return apply;
}

// A file as the export writes it for the device.
QVariantMap fileObject(const QString &productName, const QString &pn)
{
    // Every family's file carries the name, the part number and lorawan_apply; the rows of "device
    // of no family" rely on getting only these.
    QVariantMap object{{"deviceName", productName},
                       {"pn", pn},
                       {"lorawan_apply", ConfigFileSections::lorawanApply(productName, true)}};
    // The product's family decides the extra sections. A Z9 file gets the Z9 sections at the top
    // level; Y6 and Sensor files get deviceSetting; files of no family get nothing more.
    switch (ConfigFileFormat::familyOf(productName)) {
    case ConfigFileFormat::Family::Z9:
        // toStdMap gives a std::map so structured bindings can be used; each section lands as its
        // own top-level key.
        for (auto [key, value] : ConfigFileSections::z9Sections().toStdMap())
            object.insert(key, value);
        break;
    case ConfigFileFormat::Family::Y6:
    case ConfigFileFormat::Family::Sensor: {
        QVariantMap setting = ConfigFileSections::deviceSetting(pn);
        // 35 is the value refusalWhileRerunWaits expects from its first file, against 40 in its
        // second.
        setting.insert("thresholdGreater", 35);
        object.insert("deviceSetting", setting);
        break;
    }
    case ConfigFileFormat::Family::None:
        break;
    }
    return object;
}

// Indented JSON text of a top-level array; the text starts with '[', which incompleteFile uses to
// choose the .json ending.
QByteArray jsonOf(const QVariantList &elements)
{
    return QJsonDocument(QJsonArray::fromVariantList(elements)).toJson();
}

// Qt's deprecated binary JSON form, built with the deprecation warning silenced; the rows expect
// it accepted only under the .dat ending.
QByteArray binaryOf(const QVariantList &elements)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QJsonDocument(QJsonArray::fromVariantList(elements)).toBinaryData();
    QT_WARNING_POP
}

using Sent = QList<QPair<int, QVariantMap>>;

// The object with the value at path ("section/key/...") replaced, or removed when value is
// not valid.
QVariantMap changed(QVariantMap object, const QStringList &path, const QVariant &value)
{
    // path must hold at least one key; first() on an empty list is not defined.
    const QString key = path.first();
    if (path.size() == 1) {
        if (value.isValid())
            object.insert(key, value);
        else
            object.remove(key);
        return object;
    }
    // A missing or non-map intermediate becomes an empty map. Example: changed({}, {"a","b"}, 1)
    // gives {"a":{"b":1}}. Removing "deviceSetting/reportingInterval" keeps the other
    // deviceSetting keys untouched.
    object.insert(key, changed(object.value(key).toMap(), path.mid(1), value));
    return object;
}

}

// The import slot on the window: what the user sees for each kind of file, and the exact
// requests it sends; without a device (the requests are taken from the window's signal).
class tst_ConfigImport : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void browse_data();
    void browse();
    void fileAndDevice_data();
    void fileAndDevice();
    void requests_data();
    void requests();
    void refusalWhileRerunWaits();
    void incompleteFile_data();
    void incompleteFile();
    void oversizedFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    void setDevice(const QString &productName, const QString &pn, bool nfc);
    // Clicks Import; the messages shown and the requests sent.
    QStringList import();
    Sent requestsSent() const;

    // Each recorded emission holds the access type as an int at index 0 and a QVariantList at
    // index 1; it is recreated per test by init.
    std::unique_ptr<QSignalSpy> spy;
};

void tst_ConfigImport::init()
{
    openWindow();
    // Created after openWindow, so it counts only the requests that this test's window sends.
    spy = std::make_unique<QSignalSpy>(window.get(), &zelkTool::accessDevice);
}

void tst_ConfigImport::cleanup()
{
    // The chooser set in browse captures that test's locals by reference, so it must be cleared
    // before they go out of scope.
    setOpenFileChooser(nullptr);
    // The spy is connected to the window, so it is dropped before the window closes.
    spy.reset();
    closeWindow();
}

QString tst_ConfigImport::write(const QString &name, const QByteArray &bytes)
{
    // dir is the test folder; a file of the same name is overwritten. A short write aborts the
    // run, so no test proceeds on a partial file.
    const QString path = dir->path() + '/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_ConfigImport::setDevice(const QString &productName, const QString &pn, bool nfc)
{
    // Set directly, with no status read; an empty productName and pn stand for a window that has
    // not read the device yet.
    window->deviceInfo.productName = productName;
    window->deviceInfo.pn = pn;
    window->isNfcLink = nfc;
}

QStringList tst_ConfigImport::import()
{
    QStringList messages;
    // Each Message shown during the click is recorded and closed with OK; the answerer exists only
    // until this method returns.
    DialogAutoAnswer<Message> answer([&messages](Message *m) {
        // Recorded as "text | title", the form used by the expected rows, e.g. "Failed Import! |
        // Attention".
        messages << DialogAnswer::labelText(m, "messageTips") + " | " + DialogAnswer::labelText(m, "titleTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    widget<QPushButton>(window.get(), "importConfig_btn")->click();
    return messages;
}

Sent tst_ConfigImport::requestsSent() const
{
    Sent out;
    for (const QList<QVariant> &signal : qAsConst(*spy)) {
        const QVariantList list = signal.at(1).toList();
        // A request must carry exactly one map. Any other list is recorded as {"list size": n}; a
        // two-element list, for example, gives {"list size": 2}, so the comparison fails instead
        // of silently dropping the extra element.
        out.append({signal.at(0).toInt(), list.size() == 1 ? list.first().toMap() : QVariantMap{{"list size", list.size()}}});
    }
    return out;
}

void tst_ConfigImport::browse_data()
{
    // chosen is what the chooser returns, with empty meaning cancelled; field is the text expected
    // in the path field afterwards.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("field");
    QTest::newRow("a file chosen") << "/data/KQ23Z9-A_2026-12-15.json" << "/data/KQ23Z9-A_2026-12-15.json";
    QTest::newRow("cancelled: the field keeps its text") << "" << "typed by hand.dat";
}

void tst_ConfigImport::browse()
{
    QFETCH(QString, chosen);
    QFETCH(QString, field);
    QStringList asked;
    // Records the parent, caption, start folder and filter of each call, so a second call would
    // lengthen the list and fail the comparison.
    setOpenFileChooser([&](QWidget *parent, const QString &caption, const QString &folder, const QString &filter) {
        asked << QString(parent == window.get() ? "window" : "other") << caption << folder << filter;
        return chosen;
    });
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText("typed by hand.dat");
    widget<QPushButton>(window.get(), "importConfigBrowse_btn")->click();
    QCOMPARE(asked, (QStringList{"window", "Open file", "./", "File (*.json);; File (*.dat);; ALL (*.*)"}));
    QCOMPARE(widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->text(), field);
    // Browsing alone never sends a request.
    QCOMPARE(spy->count(), 0);
}

void tst_ConfigImport::fileAndDevice_data()
{
    QTest::addColumn<QString>("fileName");   // empty: nothing written
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");      // %1: the written file, or the folder
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("message");    // empty: none
    // Requests counts two for a non-Z9 file (deviceSetting and LoRaWAN) and five for a Z9 file
    // (four Z9 sections and LoRaWAN).
    QTest::addColumn<int>("requests");

    const QString openFailed = "Config file open failed | Attention";
    const QString failed = "Failed Import! | Attention";
    const QVariantList jh{fileObject("JH832", "JH832-EU-01")};
    const QVariantList z9{fileObject("KQ23Z9", "KQ23Z9-EU-01")};
    // A missing file reports that it failed to open, not that its ending was refused, because the
    // file is opened before the ending is checked.
    QTest::newRow("missing file of another ending: opened before the ending is tested")
        << "" << QByteArray() << "%1/none.txt" << "JH832" << "JH832-EU-01" << openFailed << 0;
    QTest::newRow("missing json") << "" << QByteArray() << "%1/none.json" << "JH832" << "JH832-EU-01" << openFailed << 0;
    QTest::newRow("empty path") << "" << QByteArray() << "" << "JH832" << "JH832-EU-01" << openFailed << 0;
    QTest::newRow("trailing blanks: opens, fails the ending")
        << "a.json" << jsonOf(jh) << "%1   " << "JH832" << "JH832-EU-01" << failed << 0;
    QTest::newRow("leading blanks") << "a.json" << jsonOf(jh) << "  %1" << "JH832" << "JH832-EU-01" << "" << 2;
    QTest::newRow("upper-case JSON") << "a.JSON" << jsonOf(jh) << "%1" << "JH832" << "JH832-EU-01" << failed << 0;
    QTest::newRow("binary named json") << "a.json" << binaryOf(jh) << "%1" << "JH832" << "JH832-EU-01" << failed << 0;
    QTest::newRow("text named dat") << "a.dat" << jsonOf(jh) << "%1" << "JH832" << "JH832-EU-01" << failed << 0;
    QTest::newRow("binary dat") << "a.dat" << binaryOf(jh) << "%1" << "JH832" << "JH832-EU-01" << "" << 2;
    QTest::newRow("object at the top")
        << "a.json" << QJsonDocument(QJsonObject::fromVariantMap(jh.first().toMap())).toJson() << "%1" << "JH832"
        << "JH832-EU-01" << failed << 0;
    QTest::newRow("empty array") << "a.json" << QByteArray("[]") << "%1" << "JH832" << "JH832-EU-01" << failed << 0;
    QTest::newRow("first element not an object")
        << "a.json" << jsonOf({"JH832", jh.first()}) << "%1" << "JH832" << "JH832-EU-01" << failed << 0;
    // Only the first array element is read: the same file passes on a JH832 device here and fails
    // on a KQ23Z9 device in the next row.
    QTest::newRow("only the first element is used")
        << "a.json" << jsonOf({jh.first(), z9.first()}) << "%1" << "JH832" << "JH832-EU-01" << "" << 2;
    QTest::newRow("only the first element is used: a Z9 second element does not help")
        << "a.json" << jsonOf({jh.first(), z9.first()}) << "%1" << "KQ23Z9" << "KQ23Z9-EU-01" << failed << 0;
    QTest::newRow("ZV file on a Z9 controller")
        << "a.json" << jsonOf({fileObject("ZV610", "ZV610-EU-01")}) << "%1" << "KQ23Z9" << "KQ23Z9-EU-01" << failed << 0;
    QTest::newRow("Z9 file on a Z9 controller") << "a.json" << jsonOf(z9) << "%1" << "KQ23Z9" << "KQ23Z9-EU-01" << "" << 5;
    // deviceName "KQ23Y6-PRO" contains the device's product name "KQ23Y6", and the row expects it
    // to be accepted.
    QVariantMap longer = fileObject("KQ23Y6", "KQ23Y6-EU-01");
    longer.insert("deviceName", "KQ23Y6-PRO");
    QTest::newRow("longer deviceName holding the product name")
        << "a.json" << jsonOf({longer}) << "%1" << "KQ23Y6" << "KQ23Y6-EU-01" << "" << 2;
    // The pn "JH832-EU-02" against the device's "JH832-EU-01" is accepted, while "JH832-EU" in the
    // next row is refused.
    QTest::newRow("part numbers A-B-C and A-B-D")
        << "a.json" << jsonOf({fileObject("JH832", "JH832-EU-02")}) << "%1" << "JH832" << "JH832-EU-01" << "" << 2;
    QTest::newRow("part numbers A-B and A-B-C")
        << "a.json" << jsonOf({fileObject("JH832", "JH832-EU")}) << "%1" << "JH832" << "JH832-EU-01" << failed << 0;
    QTest::newRow("no status read yet") << "a.json" << jsonOf(jh) << "%1" << "" << "" << failed << 0;
    QTest::newRow("device of no family")
        << "a.json" << jsonOf({fileObject("KQ2381", "KQ2381-EU")}) << "%1" << "KQ2381" << "KQ2381-EU" << failed << 0;
}

void tst_ConfigImport::fileAndDevice()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(QString, productName);
    QFETCH(QString, pn);
    QFETCH(QString, message);
    QFETCH(int, requests);

    // With no file written, %1 becomes the test folder, so "%1/none.json" names a missing file
    // inside it.
    const QString path = fileName.isEmpty() ? dir->path() : write(fileName, bytes);
    // %1 is filled in only when the pattern holds it, so the "empty path" row leaves the field
    // empty.
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(field.contains("%1") ? field.arg(path) : field);
    setDevice(productName, pn, false);
    QCOMPARE(import(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(spy->count(), requests);
    // The path field keeps its text.
    QCOMPARE(widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->text(),
             field.contains("%1") ? field.arg(path) : field);
}

void tst_ConfigImport::requests_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<QString>("password");   // typed into the dialog; empty: the dialog is closed
    QTest::addColumn<int>("dialogs");
    // Each model gets a serial row, which shows no dialog, and an NFC row, which shows one dialog
    // answered with 246810.
    for (const char *name : {"KQ23Z9", "RI731", "KQ23Y6", "VO741", "JH832", "ZV610"}) {
        QTest::addRow("%s serial", name) << name << false << "" << 0;
        QTest::addRow("%s NFC", name) << name << true << "246810" << 1;
    }
    QTest::newRow("JH832 NFC, dialog closed: nothing sent") << "JH832" << true << "" << 1;
    QTest::newRow("KQ23Z9 NFC, dialog closed: nothing sent") << "KQ23Z9" << true << "" << 1;
}

void tst_ConfigImport::requests()
{
    QFETCH(QString, productName);
    QFETCH(bool, nfc);
    QFETCH(QString, password);
    QFETCH(int, dialogs);

    const QString pn = productName + "-EU-01";
    QVariantMap object = fileObject(productName, pn);
    // The NFC file sets writeToFlash the other way round from the expected requests: true for
    // deviceSetting and false for lorawan_apply, while the expectation is false and true. Only a
    // window that replaces these values, and replaces password "000000" with the typed one,
    // passes.
    if (nfc) {
        // A file holding the keys the NFC step sets: replaced, never sent as they stand.
        for (const char *section : {"deviceSetting", "lorawan_apply"}) {
            if (!object.contains(section))
                continue;
            QVariantMap map = object.value(section).toMap();
            map.insert("password", "000000");
            map.insert("writeToFlash", QString(section) == "deviceSetting");
            object.insert(section, map);
        }
    }
    const QString path = write("cfg.json", jsonOf({object}));
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(path);
    setDevice(productName, pn, nfc);

    // An empty password closes the dialog instead of confirming it.
    DialogAutoAnswer<PasswordVerify> answer([&password](PasswordVerify *d) {
        if (password.isEmpty()) {
            DialogAnswer::clickVisible(d, {"close_btn"});
            return;
        }
        DialogAnswer::typeInto(d, "pwd_lineedit", password);
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    QCOMPARE(import(), QStringList());
    QCOMPARE(answer.answered(), dialogs);
    if (dialogs == 1)
        QCOMPARE(window->passwordVerify->targetName, QString("importConfig_btn"));

    Sent expected;
    // A closed NFC dialog leaves expected empty: nothing may be sent.
    if (!nfc || !password.isEmpty()) {
        // The request order is fixed, because got and expected are compared index by index.
        const QStringList sections = ConfigFileFormat::familyOf(productName) == ConfigFileFormat::Family::Z9
                                         ? QStringList{"23Z9_basic", "23Z9_ai", "23Z9_gpio", "23Z9_serial", "lorawan_apply"}
                                         : QStringList{"deviceSetting", "lorawan_apply"};
        for (const QString &section : sections) {
            QVariantMap map = object.value(section).toMap();
            int type = ACCESS_WRITE_Z9;
            if (section == "deviceSetting")
                type = ACCESS_WRITE_DEVICE_SETTING;
            if (section == "lorawan_apply") {
                type = ACCESS_WRITE_LORAWAN;
                map = sent(map);
            }
            // NFC replaces the password and writeToFlash only in deviceSetting and LoRaWAN
            // requests. Example: JH832 over NFC typed 246810 gives deviceSetting {password 246810,
            // writeToFlash false} and LoRaWAN {password 246810, writeToFlash true}.
            if (nfc && type != ACCESS_WRITE_Z9) {
                map.insert("password", password);
                map.insert("writeToFlash", type == ACCESS_WRITE_LORAWAN);
            }
            expected.append({type, map});
        }
    }
    const Sent got = requestsSent();
    // The sizes are compared first so that the index loop stays in range.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got.at(i).first, expected.at(i).first);
        QCOMPARE(got.at(i).second, expected.at(i).second);
    }
    // No overlay of its own: the worker shows it per request.
    QVERIFY(!window->waitingWnd->isVisible());
}

// The worker refuses the password of an NFC import; the window runs the import again from
// the path field, and a second refusal reported while that run waits in the dialog starts
// nothing more: the waiting run sends once, with the password typed then.
void tst_ConfigImport::refusalWhileRerunWaits()
{
    // The first file holds thresholdGreater 35; the second sets 40, so each request shows which
    // file it came from.
    const QString first = write("first.json", jsonOf({fileObject("JH832", "JH832-EU-01")}));
    QVariantMap other = fileObject("JH832", "JH832-EU-01");
    QVariantMap setting = other.value("deviceSetting").toMap();
    setting.insert("thresholdGreater", 40);
    other.insert("deviceSetting", setting);
    const QString second = write("second.json", jsonOf({other}));
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(first);
    setDevice("JH832", "JH832-EU-01", true);

    QStringList messages;
    DialogAutoAnswer<Message> notices([&messages](Message *m) {
        messages << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    // shown counts the dialog's showings; the second showing is the re-run's.
    int shown = 0;
    DialogAutoAnswer<PasswordVerify> answer([&](PasswordVerify *d) {
        ++shown;
        // This refusal arrives while the re-run's dialog is up; it must start no third run, which
        // shown == 2 later confirms.
        if (shown == 2) {
            // Refused again while this run waits for the password.
            window->onCommandError(3, CMD_ERROR_NFC_RESULT, QString());
        }
        // The first run sends 111111 and the re-run sends 135790.
        DialogAnswer::typeInto(d, "pwd_lineedit", shown == 1 ? "111111" : "135790");
        DialogAnswer::clickVisible(d, {"enter_btn"});
        // Clearing the property after 50 ms lets the same dialog object be answered again when it
        // is shown next.
        QTimer::singleShot(50, d, [d] { d->setProperty("autoAnswered", false); });
    });
    // A second import would run the open dialog again; the dialog itself refuses that only
    // with a warning, so the warnings are watched.
    static QStringList warnings;
    // Static because a lambda without captures, as a QtMessageHandler must be, can reach only
    // statics.
    warnings.clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg)
            warnings << text;
        // Each message is passed on to the previous handler, so the log still shows it.
        previous(type, context, text);
    });
    widget<QPushButton>(window.get(), "importConfig_btn")->click();
    // The first run sends its two requests before any refusal.
    QCOMPARE(spy->count(), 2);
    // The path field is read again by the re-run.
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(second);
    // The first refusal starts the re-run, which shows the dialog a second time.
    window->onCommandError(3, CMD_ERROR_NFC_RESULT, QString());
    // Polled, because the re-run's requests may arrive only after queued events.
    QTRY_COMPARE(spy->count(), 4);
    QCOMPARE(shown, 2);

    const Sent got = requestsSent();
    QCOMPARE(got.size(), 4);
    QStringList passwords;
    for (const auto &request : got)
        passwords << request.second.value("password").toString();
    // Two requests per run, each carrying its own run's password: four in all, so the second
    // refusal started nothing extra.
    QCOMPARE(passwords, (QStringList{"111111", "111111", "135790", "135790"}));
    QCOMPARE(got.at(0).second.value("thresholdGreater").toInt(), 35);
    QCOMPARE(got.at(2).second.value("thresholdGreater").toInt(), 40);
    QCOMPARE(got.at(3).first, int(ACCESS_WRITE_LORAWAN));
    QCOMPARE(got.at(3).second.value("writeToFlash"), QVariant(true));
    QVERIFY(!window->importPasswordOpen);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // this handler installed.
    qInstallMessageHandler(previous);
    // An exec warning would mean a second run tried to open the dialog while it was already open.
    QCOMPARE(warnings.filter("exec"), QStringList());
}

void tst_ConfigImport::incompleteFile_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");   // invalid: the key or section is removed
    // A default QVariant is not valid, so changed() removes the key or section.
    const QVariant removed;
    QTest::newRow("ZV610 NFC: no deviceSetting") << "ZV610" << true << "deviceSetting" << removed;
    QTest::newRow("ZV610 NFC: deviceSetting not an object") << "ZV610" << true << "deviceSetting" << QVariant(5);
    QTest::newRow("ZV610 NFC: deviceSetting a list")
        << "ZV610" << true << "deviceSetting" << QVariant(QVariantList{1});
    QTest::newRow("ZV610 NFC: no reporting interval")
        << "ZV610" << true << "deviceSetting/reportingInterval" << removed;
    QTest::newRow("ZV610 NFC: no abnormal retries")
        << "ZV610" << true << "deviceSetting/abnormalRetryCount" << removed;
    QTest::newRow("ZV610 NFC: reporting interval as text")
        << "ZV610" << true << "deviceSetting/reportingInterval" << QVariant("600");
    QTest::newRow("JH832 serial: calibration value as text")
        << "JH832" << false << "deviceSetting/calibrationTempValue" << QVariant("1.5");
    QTest::newRow("JH832 serial: collection as a number")
        << "JH832" << false << "deviceSetting/dataCollectionTemp" << QVariant(1);
    // A JSON null where the export writes a value.
    QTest::newRow("JH832 serial: a null") << "JH832" << false << "deviceSetting/thresholdMode" << QVariant::fromValue(nullptr);
    QTest::newRow("KQ23Y6: no lorawan_apply") << "KQ23Y6" << false << "lorawan_apply" << removed;
    QTest::newRow("KQ23Y6: no DevEUI") << "KQ23Y6" << false << "lorawan_apply/loraBasic/devEui" << removed;
    QTest::newRow("VO741 NFC: no AppEUI") << "VO741" << true << "lorawan_apply/loraBasic/appEui" << removed;
    QTest::newRow("JH832 NFC: loraBasic holds appPort only")
        << "JH832" << true << "lorawan_apply/loraBasic" << QVariant(QVariantMap{{"appPort", "10"}});
    QTest::newRow("JH832 serial: channel save without a mask")
        << "JH832" << false << "lorawan_apply/loraChannel/channemMask" << removed;
    // The whole loraChannel is replaced by the fixed plan minus its cm3 key.
    QTest::newRow("JH832 serial: fixed plan without its third word")
        << "JH832" << false << "lorawan_apply/loraChannel"
        << QVariant(changed(ConfigFileSections::fixedChannels(), {"cm3"}, QVariant()));
    QTest::newRow("JH832 serial: channelModify as text")
        << "JH832" << false << "lorawan_apply/channelModify" << QVariant("true");
    QTest::newRow("KQ23Z9: no AI section") << "KQ23Z9" << false << "23Z9_ai" << removed;
    QTest::newRow("KQ23Z9: basic section of another type")
        << "KQ23Z9" << false << "23Z9_basic/setType" << QVariant("serial");
    QTest::newRow("KQ23Z9: no keep-power") << "KQ23Z9" << false << "23Z9_basic/keepPower" << removed;
    // Left out they change no password; held, they are texts.
    QTest::newRow("KQ23Z9: new password as a number") << "KQ23Z9" << false << "23Z9_basic/newPwd" << QVariant(123456);
    QTest::newRow("JH832 serial: old password as a number")
        << "JH832" << false << "deviceSetting/oldPwd" << QVariant(123456);
    QTest::newRow("RI731: filter as a number") << "RI731" << false << "23Z9_gpio/gpio1Filter" << QVariant(1);
    QTest::newRow("KQ23Z9: channel rows not a list")
        << "KQ23Z9" << false << "23Z9_serial/channelData" << QVariant(QVariantMap());
    // The first channelData row of the Z9 sections, with addr0 removed below.
    QVariantMap row = ConfigFileSections::z9Sections()
                          .value("23Z9_serial").toMap().value("channelData").toList().value(0).toMap();
    row.remove("addr0");
    QTest::newRow("KQ23Z9: a channel row without its address")
        << "KQ23Z9" << false << "23Z9_serial/channelData" << QVariant(QVariantList{row});
    QTest::newRow("KQ23Z9 NFC: no serial section") << "KQ23Z9" << true << "23Z9_serial" << removed;
}

// A file that lacks what the export writes, or holds it as another kind, would write zeros:
// refused as a file that does not suit, before the password dialog and any request.
void tst_ConfigImport::incompleteFile()
{
    QFETCH(QString, productName);
    QFETCH(bool, nfc);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    const QString pn = productName + "-EU-01";
    const QVariantMap complete = fileObject(productName, pn);
    const QVariantMap object = changed(complete, path.split('/'), value);
    // Ensures the row really altered the file; removing a key the file never held would test
    // nothing.
    QVERIFY(jsonOf({object}) != jsonOf({complete}));
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(write("cfg.json", jsonOf({object})));
    setDevice(productName, pn, nfc);
    // Ready to type a password, so answered() == 0 proves the refusal came before any dialog.
    DialogAutoAnswer<PasswordVerify> answer([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "246810");
        DialogAnswer::clickVisible(d, {"enter_btn"});
        // The window keeps its password dialog: answered again at its next showing.
        QTimer::singleShot(50, d, [d] { d->setProperty("autoAnswered", false); });
    });
    QCOMPARE(import(), QStringList{"Failed Import! | Attention"});
    QCOMPARE(answer.answered(), 0);
    QCOMPARE(spy->count(), 0);
    // The complete file is taken, in both encodings.
    for (const QByteArray &bytes : {jsonOf({complete}), binaryOf({complete})}) {
        spy->clear();
        // Indented JSON text starts with '[', so only the binary form is saved as .dat.
        const bool text = bytes.startsWith('[');
        widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(write(text ? "ok.json" : "ok.dat", bytes));
        QCOMPARE(import(), QStringList());
        // Five requests for Z9, two otherwise, for both encodings of the complete file.
        QCOMPARE(spy->count(), ConfigFileFormat::familyOf(productName) == ConfigFileFormat::Family::Z9 ? 5 : 2);
    }
}

// Larger than any export: not read at all, even when it holds a whole file.
void tst_ConfigImport::oversizedFile()
{
    QVariantMap object = fileObject("JH832", "JH832-EU-01");
    // About 1 MiB of padding makes the file larger than the window accepts, even though every
    // needed key is present.
    object.insert("padding", QString(1024 * 1024, QLatin1Char('x')));
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(write("big.json", jsonOf({object})));
    setDevice("JH832", "JH832-EU-01", false);
    QCOMPARE(import(), QStringList{"Failed Import! | Attention"});
    QCOMPARE(spy->count(), 0);
    // With 1,000,000 characters of padding the file is accepted, so the size limit lies between
    // these two totals.
    object.insert("padding", QString(1000 * 1000, QLatin1Char('x')));
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(write("big.json", jsonOf({object})));
    QCOMPARE(import(), QStringList());
    // The two JH832 requests: deviceSetting and LoRaWAN.
    QCOMPARE(spy->count(), 2);
}

QTEST_MAIN(tst_ConfigImport)
#include "tst_config_import.moc"
