#include "zelktool.h"

#include "AccessType.h"
#include "configfiles/ConfigFileFormat.h"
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

const char sentinel[] = "WDM TKNKZAT JLZCNVTPKJTEAXQ";
const char *const maskedKeys[] = {"devEui", "appKey", "devAddr", "networkSessionkey", "appSessionKey"};

QVariantMap lorawanApply(const QString &deviceName)
{
    QVariantMap basic{{"deviceName", deviceName}, {"appEui", "70B3D57ED0001234"}, {"appPort", "10"},
                      {"workingMode", "0"}, {"joinType", "0"}, {"loraVersion", 2}, {"networkId", "000013"},
                      {"datarate", 5}, {"comfirmMode", "2"}, {"adrMode", "01"}, {"linkwanFreMode", 1}, {"txPower", 0}};
    for (const char *key : maskedKeys)
        basic.insert(QLatin1String(key), QStringLiteral("**********"));
    QVariantMap channel{{"channemMask", "00ff"}, {"frequenceName", "EU868"}, {"frequenceIndex", 1}, {"fixedFre", false}};
    for (int i = 0; i < 8; ++i)
        channel.insert(QStringLiteral("fre%1").arg(i), QString::number(868100000 + 200000 * i));
    return {{"basicModify", true}, {"loraBasic", basic}, {"channelModify", true}, {"loraChannel", channel},
            {"advancedModify", false}, {"loraAdvanced", QVariantMap()}, {"deviceName", deviceName},
            {"frequenceName", "EU868"}, {"frequenceIndex", 1}, {"isBackup", "toRecoveryBackup"}};
}

QVariantMap sent(QVariantMap apply)
{
    QVariantMap basic = apply.value("loraBasic").toMap();
    for (const char *key : maskedKeys)
        basic.insert(QLatin1String(key), QString::fromLatin1(sentinel));
    apply.insert("loraBasic", basic);
    return apply;
}

// A file as the export writes it for the device.
QVariantMap fileObject(const QString &productName, const QString &pn)
{
    QVariantMap object{{"deviceName", productName}, {"pn", pn}, {"lorawan_apply", lorawanApply(productName)}};
    switch (ConfigFileFormat::familyOf(productName)) {
    case ConfigFileFormat::Family::Z9:
        object.insert("23Z9_basic", QVariantMap{{"setType", "basic"}, {"oldPwd", ""}, {"newPwd", ""}, {"reNewPwd", ""},
                                                {"reportingInterval", "600"}, {"outEn1", 1}, {"keepPower", 2}});
        object.insert("23Z9_ai", QVariantMap{{"setType", "ai"}, {"ai1Enable", 1}, {"aiPowerTime", 500}});
        object.insert("23Z9_gpio", QVariantMap{{"setType", "gpio"}, {"gpio1Filter", true}});
        object.insert("23Z9_serial", QVariantMap{{"setType", "serial"}, {"serialType", "RS485"}, {"baudrate", "9600"},
                                                 {"channelData", QVariantList{QVariantMap{{"num", 1}, {"name0", "flow"}}}}});
        break;
    case ConfigFileFormat::Family::Y6:
    case ConfigFileFormat::Family::Sensor:
        object.insert("deviceSetting", QVariantMap{{"productpn", pn}, {"oldPwd", ""}, {"newPwd", ""}, {"reNewPwd", ""},
                                                   {"reportingInterval", 600}, {"thresholdGreater", 35},
                                                   {"thresholdContinue", "120"}, {"calibrationTempValue", 1.5}});
        break;
    case ConfigFileFormat::Family::None:
        break;
    }
    return object;
}

QByteArray jsonOf(const QVariantList &elements)
{
    return QJsonDocument(QJsonArray::fromVariantList(elements)).toJson();
}

QByteArray binaryOf(const QVariantList &elements)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QJsonDocument(QJsonArray::fromVariantList(elements)).toBinaryData();
    QT_WARNING_POP
}

using Sent = QList<QPair<int, QVariantMap>>;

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

private:
    QString write(const QString &name, const QByteArray &bytes);
    void setDevice(const QString &productName, const QString &pn, bool nfc);
    // Clicks Import; the messages shown and the requests sent.
    QStringList import();
    Sent requestsSent() const;

    std::unique_ptr<QSignalSpy> spy;
};

void tst_ConfigImport::init()
{
    openWindow();
    spy = std::make_unique<QSignalSpy>(window.get(), &zelkTool::accessDevice);
}

void tst_ConfigImport::cleanup()
{
    setOpenFileChooser(nullptr);
    spy.reset();
    closeWindow();
}

QString tst_ConfigImport::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->path() + '/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_ConfigImport::setDevice(const QString &productName, const QString &pn, bool nfc)
{
    window->deviceInfo.productName = productName;
    window->deviceInfo.pn = pn;
    window->isNfcLink = nfc;
}

QStringList tst_ConfigImport::import()
{
    QStringList messages;
    DialogAutoAnswer<Message> answer([&messages](Message *m) {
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
        out.append({signal.at(0).toInt(), list.size() == 1 ? list.first().toMap() : QVariantMap{{"list size", list.size()}}});
    }
    return out;
}

void tst_ConfigImport::browse_data()
{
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
    setOpenFileChooser([&](QWidget *parent, const QString &caption, const QString &folder, const QString &filter) {
        asked << QString(parent == window.get() ? "window" : "other") << caption << folder << filter;
        return chosen;
    });
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText("typed by hand.dat");
    widget<QPushButton>(window.get(), "importConfigBrowse_btn")->click();
    QCOMPARE(asked, (QStringList{"window", "Open file", "./", "File (*.json);; File (*.dat);; ALL (*.*)"}));
    QCOMPARE(widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->text(), field);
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
    QTest::addColumn<int>("requests");

    const QString openFailed = "Config file open failed | Attention";
    const QString failed = "Failed Import! | Attention";
    const QVariantList jh{fileObject("JH832", "JH832-EU-01")};
    const QVariantList z9{fileObject("KQ23Z9", "KQ23Z9-EU-01")};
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
    QTest::newRow("only the first element is used")
        << "a.json" << jsonOf({jh.first(), z9.first()}) << "%1" << "JH832" << "JH832-EU-01" << "" << 2;
    QTest::newRow("only the first element is used: a Z9 second element does not help")
        << "a.json" << jsonOf({jh.first(), z9.first()}) << "%1" << "KQ23Z9" << "KQ23Z9-EU-01" << failed << 0;
    QTest::newRow("ZV file on a Z9 controller")
        << "a.json" << jsonOf({fileObject("ZV610", "ZV610-EU-01")}) << "%1" << "KQ23Z9" << "KQ23Z9-EU-01" << failed << 0;
    QTest::newRow("Z9 file on a Z9 controller") << "a.json" << jsonOf(z9) << "%1" << "KQ23Z9" << "KQ23Z9-EU-01" << "" << 5;
    QVariantMap longer = fileObject("KQ23Y6", "KQ23Y6-EU-01");
    longer.insert("deviceName", "KQ23Y6-PRO");
    QTest::newRow("longer deviceName holding the product name")
        << "a.json" << jsonOf({longer}) << "%1" << "KQ23Y6" << "KQ23Y6-EU-01" << "" << 2;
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

    const QString path = fileName.isEmpty() ? dir->path() : write(fileName, bytes);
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
    if (!nfc || !password.isEmpty()) {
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
            if (nfc && type != ACCESS_WRITE_Z9) {
                map.insert("password", password);
                map.insert("writeToFlash", type == ACCESS_WRITE_LORAWAN);
            }
            expected.append({type, map});
        }
    }
    const Sent got = requestsSent();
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
    int shown = 0;
    DialogAutoAnswer<PasswordVerify> answer([&](PasswordVerify *d) {
        ++shown;
        if (shown == 2) {
            // Refused again while this run waits for the password.
            window->onCommandError(3, CMD_ERROR_NFC_RESULT, QString());
        }
        DialogAnswer::typeInto(d, "pwd_lineedit", shown == 1 ? "111111" : "135790");
        DialogAnswer::clickVisible(d, {"enter_btn"});
        QTimer::singleShot(50, d, [d] { d->setProperty("autoAnswered", false); });
    });
    // A second import would run the open dialog again; the dialog itself refuses that only
    // with a warning, so the warnings are watched.
    static QStringList warnings;
    warnings.clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg)
            warnings << text;
        previous(type, context, text);
    });
    widget<QPushButton>(window.get(), "importConfig_btn")->click();
    QCOMPARE(spy->count(), 2);
    // The path field is read again by the re-run.
    widget<QLineEdit>(window.get(), "importConfigFile_lineEdit")->setText(second);
    window->onCommandError(3, CMD_ERROR_NFC_RESULT, QString());
    QTRY_COMPARE(spy->count(), 4);
    QCOMPARE(shown, 2);

    const Sent got = requestsSent();
    QCOMPARE(got.size(), 4);
    QStringList passwords;
    for (const auto &request : got)
        passwords << request.second.value("password").toString();
    QCOMPARE(passwords, (QStringList{"111111", "111111", "135790", "135790"}));
    QCOMPARE(got.at(0).second.value("thresholdGreater").toInt(), 35);
    QCOMPARE(got.at(2).second.value("thresholdGreater").toInt(), 40);
    QCOMPARE(got.at(3).first, int(ACCESS_WRITE_LORAWAN));
    QCOMPARE(got.at(3).second.value("writeToFlash"), QVariant(true));
    QVERIFY(!window->importPasswordOpen);
    qInstallMessageHandler(previous);
    QCOMPARE(warnings.filter("exec"), QStringList());
}

QTEST_MAIN(tst_ConfigImport)
#include "tst_config_import.moc"
