/*
 * Tests how the main window lays itself out when a single device status record arrives. Records
 * are built by record() or looked up by name in fixture(), whose static table is keyed by the same
 * names the data rows use. apply() delivers a record as a queued call of onRecvDeviceStatus and
 * runs the event loop once. state() captures the device flags and the visibility, enabled state,
 * combo lists, stack pages, tabs and validators of every named widget, so tests can compare
 * layouts across repeated records, device changes, resets and reconnects. A spy on accessDevice,
 * flattened by requests() into strings, checks the follow-up reads a record triggers.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "SerialPortSetting.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "wvpThread.h"
#include "WidgetByName.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Fills the fields every fixture shares: the link flag, one serial number, power on, application
// mode 6 and signal value 2. The caller supplies model, part number, OEM code and versions, and
// everything else keeps the struct's defaults.
GET_DEVICE_INFO record(const QString &name, const QString &pn, const QString &oem, const QString &sw,
                       const QString &hw)
{
    GET_DEVICE_INFO r;
    r.linkFlag = true;
    r.productName = name;
    r.pn = pn;
    r.oemCode = oem;
    r.swver = sw;
    r.hwver = hw;
    r.serialNumber = "SN0001";
    r.powerState = "1";
    r.applicationMode = 6;
    r.signalValue = "2";
    return r;
}

// The status records of the table, by row name.
GET_DEVICE_INFO fixture(const QString &row)
{
    // Built once, on the first call, and then shared by every test in the run.
    static const QMap<QString, GET_DEVICE_INFO> records = [] {
        QMap<QString, GET_DEVICE_INFO> m;
        m["KQ2381 full pn"] = record("KQ2381", "AB-1F-0000-X-0001-0080", "", "03.00", "1.1");
        m["KQ2381 empty pn"] = record("KQ2381", "", "", "02.50", "1.1");
        GET_DEVICE_INFO kq4683 = record("KQ4683", "A01-E000-0000-X", "", "04.05", "1.1");
        // The second row copies this record after statusByte is set, so it differs only in its
        // firmware version.
        kq4683.statusByte = 19;
        m["KQ4683"] = kq4683;
        kq4683.swver = "04.04";
        m["KQ4683 sw 4.04"] = kq4683;
        m["KQ23Z9 hw 2.0"] = record("KQ23Z9", "868-E0-0000", "", "02.01", "2.0");
        m["KQ23Z9 hw 2.1"] = record("KQ23Z9", "868-E0-0000", "", "02.01", "2.1");
        m["ZV610 EU868"] = record("ZV610", "1234-EU868-ABCD", "0001", "02.05", "1.0");
        m["ZV610 AS923"] = record("ZV610", "1234-AS923-ABCD", "0001", "02.05", "1.0");
        m["VO741"] = record("VO741", "915-E0-DI", "", "02.05", "1.1");
        m["KQ23Y6"] = record("KQ23Y6", "915-E0", "", "01.05", "1.1");
        m["RI731"] = record("RI731", "915-E0", "", "02.05", "1.1");
        // Every generic sensor row uses the same model name; only the part number, which is the
        // tag followed by "-E0", sets them apart.
        for (const char *tag : {"JV8", "RQ27", "KHR", "DMQ", "PAR", "CO2", "CO", "H2S", "NH3", "BNV31", "WKPD", "PM25",
                                "PT100", "WZN", "XB", "Y6", "GX", "PNR", "VKE", "HQB", "FJT", "YT"})
            m[QString("sensor %1").arg(tag)] = record("ZV610", QString("%1-E0").arg(tag), "", "02.05", "1.0");
        m["sensor JH830"] = record("JH830", "A1-E0", "", "02.05", "1.0");
        m["sensor JH832"] = record("JH832", "A1-E0", "", "02.05", "1.0");
        return m;
    }();
    // qFatal stops the whole run, so a data row whose name has no fixture fails at once instead of
    // testing a default record.
    if (!records.contains(row))
        qFatal("no fixture %s", qPrintable(row));
    return records.value(row);
}

// The order here fixes the order of visibleMenu's output and therefore of the expected menu lists.
const QStringList MENU{"status_frame",  "general_frame", "lorawan_frame",     "deviceSettings_frame",
                       "channel_frame", "setting_frame", "application_frame", "upgrade_frame"};

// Keeps the text before the first underscore, so "deviceSettings_frame" becomes "deviceSettings".
// isHidden reads the widget's own hidden flag whether or not its parents are shown.
QStringList visibleMenu(QWidget *w)
{
    QStringList out;
    for (const QString &name : MENU)
        if (!widget(w, name)->isHidden())
            out << name.section('_', 0, 0);
    return out;
}

// Items without data count as 0, because an invalid QVariant converts to 0.
QList<int> itemData(QComboBox *combo)
{
    QList<int> out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemData(i).toInt();
    return out;
}

// With withData each item becomes "text=data", for example "TCP=2", so both the label and the
// value behind it are compared.
QStringList itemTexts(QComboBox *combo, bool withData = false)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << (withData ? QString("%1=%2").arg(combo->itemText(i)).arg(combo->itemData(i).toInt())
                         : combo->itemText(i));
    return out;
}

// Each emission becomes "type:key=value,...", built from the first map only. QVariantMap iterates
// in key order, so the string is stable, for example "22:channelMudbusNum=16,closeWaitPage=false".
// An empty list gives just "28:".
QStringList requests(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy) {
        QStringList values;
        const QVariantList list = args.at(1).toList();
        if (!list.isEmpty()) {
            const QVariantMap map = list.first().toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                values << it.key() + "=" + it.value().toString();
        }
        out << QString("%1:%2").arg(args.at(0).toInt()).arg(values.join(','));
    }
    return out;
}

// Both ends are included, so range(0, 13, {2}) gives 0, 1 and 3 through 13, which is thirteen
// values.
QList<int> range(int from, int to, const QList<int> &without = {})
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        if (!without.contains(i))
            out << i;
    return out;
}

} // namespace

// The status reception: one status record in, the window laid out for the device's family.
class tst_StatusReception : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void records_data();
    void records();
    void deviceChange_data();
    void deviceChange();
    void chainedReads_data();
    void chainedReads();
    void capabilities();
    void serverAddressValidators();
    void regionShown();
    void freshConnection();
    void connectionStartsClean();
    void languageThenDevice();
    void z9Rows_data();
    void z9Rows();
    void quantityEdits();

private:
    void apply(const GET_DEVICE_INFO &r);
    QString flags() const;
    QStringList state() const;
};

void tst_StatusReception::init()
{
    openWindow();
}

void tst_StatusReception::cleanup()
{
    closeWindow();
}

// As the worker delivers it: a queued call of the slot, run by the event loop.
void tst_StatusReception::apply(const GET_DEVICE_INFO &r)
{
    // invokeMethod returns false if it cannot queue the call, for example when the argument type
    // is not registered, and that fails the test. The single processEvents then runs the queued
    // slot before apply returns.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "onRecvDeviceStatus", Qt::QueuedConnection,
                                      Q_ARG(GET_DEVICE_INFO, r)));
    QCoreApplication::processEvents();
}

QString tst_StatusReception::flags() const
{
    const zelkTool *w = window.get();
    // The bool fields come out as 1 or 0 through the int overload of arg. The modbus field is 1
    // only when both family flags are set, and oem prints the stored code as it is, empty
    // included.
    return QString("lora=%1 kq23=%2 du4=%3 modbus=%4 oem=%5 rows=%6 tk=%7")
        .arg(w->device.caps.hasLoraWan)
        .arg(w->device.isKq23Series)
        .arg(w->device.isDu4Series)
        .arg(w->device.modbusFamilyFlag1 && w->device.modbusFamilyFlag2)
        .arg(w->device.oemVersion)
        .arg(w->device.channelMudbusNum)
        .arg(w->device.isTkVariant);
}

// Everything a device's layout may change: visibility, enabled state, position, combo lists,
// stack pages, tabs, validators and the window flags (not the texts the renderers write).
QStringList tst_StatusReception::state() const
{
    // The first two entries hold the device flags, so a difference in flags shows up before the
    // per-widget lines.
    QStringList out{flags(),
                    QString("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                        .arg(window->device.caps.hasUssd)
                        .arg(window->device.caps.hasSms)
                        .arg(window->device.caps.hasData)
                        .arg(window->device.caps.hasAws)
                        .arg(window->device.caps.hasCloud)
                        .arg(window->device.caps.hasAzure)
                        .arg(window->device.isV38vhEdition)
                        .arg(window->device.modelVariantFlag)
                        .arg(window->device.actionProfile)};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Unnamed widgets and Qt's internal "qt_" children are skipped, so only the form's own
        // named widgets are compared.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        QString s = QString("%1 v%2 e%3").arg(w->objectName()).arg(!w->isHidden()).arg(w->isEnabled());
        if (w->objectName() == "applicationSave_btn")   // the one widget a set-up moves
            s += QString(" at %1,%2").arg(w->x()).arg(w->y());
        // Adds the combo's items with their data and the current index, so a rebuilt list or a
        // moved selection both change the snapshot.
        if (auto *c = qobject_cast<QComboBox *>(w))
            s += " [" + itemTexts(c, true).join('|') + "] @" + QString::number(c->currentIndex());
        if (auto *st = qobject_cast<QStackedWidget *>(w))
            s += " page " + QString::number(st->currentIndex());
        if (auto *t = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                s += " tab " + t->tabText(i);
        }
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            if (auto *v = qobject_cast<const QRegularExpressionValidator *>(e->validator()))
                s += " re " + v->regularExpression().pattern();
        }
        out << s;
    }
    return out;
}

// Each row's name is also the key that records() uses to look up its fixture, so a new row also
// needs a fixture entry under the same name.
void tst_StatusReception::records_data()
{
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("stacks");   // status_stackedWidget/general_stackedWidget, "-" not checked
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QList<int>>("conditions");
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<QStringList>("networks");
    QTest::addColumn<QStringList>("cloudModes");
    QTest::addColumn<int>("loraTabs");
    QTest::addColumn<QString>("pnLabel");
    QTest::addColumn<QString>("modelNow");   // "-": not checked
    QTest::addColumn<QString>("subType");
    QTest::addColumn<QStringList>("sent");

    const QStringList loraMenu{"status", "general", "lorawan", "setting", "upgrade"};
    const QStringList sensorMenu{"status", "lorawan", "deviceSettings", "upgrade"};
    const QStringList z9Menu{"status", "general", "lorawan", "upgrade"};
    // All fourteen conditions, 0 through 13, for the families that drop none.
    const QList<int> allConditions = range(0, 13);
    // The capability mask 0x1F has no data bit: the alarm action goes; the LoRaWAN set-up
    // takes the status message away.
    QTest::newRow("KQ2381 full pn") << loraMenu << "1/0" << "lora=1 kq23=1 du4=0 modbus=0 oem=0000 rows=8 tk=0"
                                    << range(0, 13, {2, 9, 10, 11}) << QList<int>{0, 2, 4, 5, 6} << QStringList()
                                    << QStringList() << 1 << "AB-1F-X-0001" << "KQ2381-AB" << "" << QStringList();
    // No part number: no capability text, so the alarm stays; old firmware counts no counters.
    QTest::newRow("KQ2381 empty pn") << loraMenu << "1/0" << "lora=1 kq23=1 du4=0 modbus=0 oem= rows=16 tk=0"
                                     << range(0, 13, {2, 9, 10, 11, 12, 13}) << QList<int>{0, 2, 3, 4, 5, 6}
                                     << QStringList() << QStringList() << 3 << "" << "KQ2381-" << ""
                                     << QStringList();
    QTest::newRow("KQ4683") << QStringList{"status", "general", "channel", "setting", "upgrade"} << "0/1"
                            << "lora=0 kq23=0 du4=1 modbus=1 oem=0000 rows=16 tk=0"
                            << QList<int>{0, 1, 2, 3, 8, 11, 12} << QList<int>{0, 3, 4, 6}
                            << QStringList{"Auto", "4G First", "4G Only", "3G First", "3G Only", "2G First", "2G Only"}
                            << QStringList{"TCP=2", "UDP=3", "MQTT=6", "OneNET=8"} << 3 << "A01-E000-X" << "KQ4683"
                            << "" << QStringList{"22:channelMudbusNum=16,closeWaitPage=false"};
    // Below 4.05 no OneNET; the reference "4.3" is 04.03 in the device's own digits, so 16 rows.
    QTest::newRow("KQ4683 sw 4.04") << QStringList{"status", "general", "channel", "setting", "upgrade"} << "0/1"
                                    << "lora=0 kq23=0 du4=1 modbus=1 oem=0000 rows=16 tk=0"
                                    << QList<int>{0, 1, 2, 3, 8, 11, 12} << QList<int>{0, 3, 4, 6}
                                    << QStringList{"Auto", "4G First", "4G Only", "3G First", "3G Only", "2G First",
                                                   "2G Only"}
                                    << QStringList{"TCP=2", "UDP=3", "MQTT=6"} << 3 << "A01-E000-X" << "KQ4683" << ""
                                    << QStringList{"22:channelMudbusNum=16,closeWaitPage=false"};
    QTest::newRow("KQ23Z9 hw 2.0") << z9Menu << "1/2" << "lora=1 kq23=1 du4=0 modbus=0 oem=0000 rows=8 tk=0"
                                   << range(0, 13, {2}) << QList<int>{0, 2, 4, 5, 6} << QStringList()
                                   << QStringList() << 2 << "868-E0" << "RU23-D9-868" << "" << QStringList();
    QTest::newRow("KQ23Z9 hw 2.1") << z9Menu << "1/2" << "lora=1 kq23=1 du4=0 modbus=0 oem=0000 rows=16 tk=0"
                                   << range(0, 13, {2}) << QList<int>{0, 2, 4, 5, 6} << QStringList()
                                   << QStringList() << 2 << "868-E0" << "RU23-D9-868" << "" << QStringList();
    // The OEM code 0001 takes the Channel and Advanced tabs; the cached part number is the device's.
    QTest::newRow("ZV610 EU868") << sensorMenu << "-" << "lora=1 kq23=0 du4=0 modbus=0 oem=0001 rows=8 tk=0"
                                 << allConditions << QList<int>{0, 1, 2, 4, 5, 6} << QStringList() << QStringList()
                                 << 1 << "" << "-" << "ZV610-868-ABCD" << QStringList{"28:"};
    // An AS923 sensor is 915 hardware.
    QTest::newRow("ZV610 AS923") << sensorMenu << "-" << "lora=1 kq23=0 du4=0 modbus=0 oem=0001 rows=8 tk=0"
                                 << allConditions << QList<int>{0, 1, 2, 4, 5, 6} << QStringList() << QStringList()
                                 << 1 << "" << "-" << "ZV610-915-ABCD" << QStringList{"28:"};
    // The fourth model character 4 offers the 2G list.
    QTest::newRow("VO741") << sensorMenu << "1/0" << "lora=1 kq23=0 du4=0 modbus=0 oem=0000 rows=8 tk=0"
                           << allConditions << QList<int>{0, 1, 2, 4, 5, 6} << QStringList{"2G"} << QStringList() << 2
                           << "915-E0-DI" << "VO741-915" << "" << QStringList{"28:"};
    QTest::newRow("KQ23Y6") << sensorMenu << "1/0" << "lora=1 kq23=1 du4=0 modbus=0 oem=0000 rows=16 tk=0"
                            << range(0, 13, {2}) << QList<int>{0, 2, 4, 5, 6} << QStringList() << QStringList() << 2
                            << "915-E0" << "DI23-R6-915" << "" << QStringList();
    QTest::newRow("RI731") << z9Menu << "1/2" << "lora=1 kq23=0 du4=0 modbus=0 oem=0000 rows=16 tk=1"
                           << allConditions << QList<int>{0, 1, 2, 4, 5, 6} << QStringList() << QStringList() << 2
                           << "915-E0" << "RI731-915" << "" << QStringList();
    // This loop must cover the same tags as the fixture table, plus the two models that start with
    // JH.
    for (const char *tag : {"JV8", "RQ27", "KHR", "DMQ", "PAR", "CO2", "CO", "H2S", "NH3", "BNV31", "WKPD", "PM25",
                            "PT100", "WZN", "XB", "JH830", "JH832", "Y6", "GX", "PNR", "VKE", "HQB", "FJT", "YT"}) {
        const QString t = tag;
        // The tags that start with JH are their own model name, so the expected subType is the tag
        // plus its part number. The rest combine the shared model name, the tag and "-E0".
        const QString subType = t.startsWith("JH") ? t + "-A1-E0" : "ZV610-" + t + "-E0";
        QTest::newRow(qPrintable("sensor " + t))
            << sensorMenu << "-" << "lora=1 kq23=0 du4=0 modbus=0 oem=0000 rows=8 tk=0" << allConditions
            << QList<int>{0, 1, 2, 4, 5, 6} << QStringList() << QStringList() << 2 << "" << "-" << subType
            << QStringList{"28:"};
    }
}

void tst_StatusReception::records()
{
    QFETCH(QStringList, menu);
    QFETCH(QString, stacks);
    QFETCH(QString, flags);
    QFETCH(QList<int>, conditions);
    QFETCH(QList<int>, actions);
    QFETCH(QStringList, networks);
    QFETCH(QStringList, cloudModes);
    QFETCH(int, loraTabs);
    QFETCH(QString, pnLabel);
    QFETCH(QString, modelNow);
    QFETCH(QString, subType);
    QFETCH(QStringList, sent);
    zelkTool *w = window.get();
    // The data tag picks the fixture, which is why row names and fixture keys have to match
    // exactly.
    const GET_DEVICE_INFO r = fixture(QTest::currentDataTag());

    QSignalSpy spy(w, &zelkTool::accessDevice);
    apply(r);
    QCOMPARE(visibleMenu(w), menu);
    // "-" skips the stack check for rows whose pages are not part of the expected result.
    if (stacks != "-") {
        QCOMPARE(QString("%1/%2")
                     .arg(widget<QStackedWidget>(w, "status_stackedWidget")->currentIndex())
                     .arg(widget<QStackedWidget>(w, "general_stackedWidget")->currentIndex()),
                 stacks);
    }
    QCOMPARE(widget<QStackedWidget>(w, "deviceSetting_stackedWidget")->currentIndex(), 0);
    QCOMPARE(this->flags(), flags);
    QCOMPARE(itemData(widget<QComboBox>(w, "if_cbx")), conditions);
    for (const char *then : {"then1_cbx", "then2_cbx", "then3_cbx"})
        QCOMPARE(itemData(widget<QComboBox>(w, then)), actions);
    QCOMPARE(itemTexts(widget<QComboBox>(w, "networkType_cbx")), networks);
    QCOMPARE(itemTexts(widget<QComboBox>(w, "mudbusNetworkType_cbx")), networks);
    QCOMPARE(itemTexts(widget<QComboBox>(w, "cloudApplicationMode_cbx"), true), cloudModes);
    QCOMPARE(widget<QTabWidget>(w, "tabWidget_2")->count(), loraTabs);
    QCOMPARE(widget<QLabel>(w, "pnValue_label_2")->text(), pnLabel);
    if (modelNow != "-")
        QCOMPARE(widget<QLabel>(w, "modelNameNow_label")->text(), modelNow);
    QCOMPARE(w->deviceInfo.subType, subType);
    // The part-number label may be shortened or left empty, but the cached record keeps the part
    // number exactly as sent.
    QCOMPARE(w->deviceInfo.pn, r.pn);   // the cache keeps what the device sent
    QCOMPARE(requests(spy), sent);

    // The same record again: nothing moves, no list is rebuilt, no combo reports a change.
    const QStringList once = state();
    int changes = 0;
    for (QComboBox *c : w->findChildren<QComboBox *>()) {
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [&changes] { ++changes; });
    }
    spy.clear();
    apply(r);
    QCOMPARE(state(), once);
    QCOMPARE(changes, 0);
    // The same record triggers the same follow-up reads each time it arrives.
    QCOMPARE(requests(spy), sent);
}

void tst_StatusReception::deviceChange_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Each pair runs in both directions where that matters, because leftovers can depend on which
    // layout came first.
    QTest::newRow("KQ2381 / KQ4683") << "KQ2381 full pn" << "KQ4683";
    QTest::newRow("KQ4683 / KQ2381") << "KQ4683" << "KQ2381 full pn";
    QTest::newRow("KQ23Z9 2.0 / 2.1") << "KQ23Z9 hw 2.0" << "KQ23Z9 hw 2.1";
    QTest::newRow("RI731 / VO741") << "RI731" << "VO741";
    QTest::newRow("VO741 / KQ23Y6") << "VO741" << "KQ23Y6";
    QTest::newRow("ZV610 / KQ4683") << "ZV610 EU868" << "KQ4683";
    QTest::newRow("KQ4683 / ZV610") << "KQ4683" << "ZV610 EU868";
    QTest::newRow("sensor CO2 / sensor H2S") << "sensor CO2" << "sensor H2S";
    QTest::newRow("KQ2381 / empty pn") << "KQ2381 full pn" << "KQ2381 empty pn";
}

// A, then B, then A again: A's layout, nothing of B's left over.
void tst_StatusReception::deviceChange()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    apply(fixture(a));
    const QStringList stateA = state();
    apply(fixture(b));
    QVERIFY(state() != stateA);
    apply(fixture(a));
    const QStringList again = state();
    // Compares line by line before comparing sizes, so a failure names the first widget that
    // differs instead of only reporting a count.
    for (int i = 0; i < qMin(again.size(), stateA.size()); ++i)
        QCOMPARE(again.at(i), stateA.at(i));
    QCOMPARE(again.size(), stateA.size());
}

void tst_StatusReception::chainedReads_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("waiting");
    // Page 3 is the LoRaWAN page and page 2 the general page. The sent list is the chain of reads
    // that the record sets off from that page, and waiting is whether the overlay is left showing.
    QTest::newRow("KQ2381 LoRaWAN page") << "KQ2381 full pn" << 3 << QStringList{"16:"} << true;
    QTest::newRow("KQ4683 LoRaWAN page") << "KQ4683" << 3
                                         << QStringList{"22:channelMudbusNum=16,closeWaitPage=false"} << false;
    // The row count is the one the RI731 set-up gives, on the very first record.
    QTest::newRow("RI731 general page") << "RI731" << 2 << QStringList{"13:channelMudbusNum=16,readIndex=-1"} << true;
    QTest::newRow("KQ23Z9 2.1 general page") << "KQ23Z9 hw 2.1" << 2
                                             << QStringList{"13:channelMudbusNum=16,readIndex=-1"} << true;
    QTest::newRow("KQ23Z9 2.0 general page") << "KQ23Z9 hw 2.0" << 2
                                             << QStringList{"13:channelMudbusNum=8,readIndex=-1"} << true;
    QTest::newRow("VO741 LoRaWAN page") << "VO741" << 3 << QStringList{"28:", "16:"} << true;
    QTest::newRow("KQ23Y6 general page") << "KQ23Y6" << 2 << QStringList() << false;
    QTest::newRow("sensor on LoRaWAN page") << "sensor CO2" << 3 << QStringList{"28:"} << false;
}

void tst_StatusReception::chainedReads()
{
    QFETCH(QString, row);
    QFETCH(int, page);
    QFETCH(QStringList, sent);
    QFETCH(bool, waiting);
    zelkTool *w = window.get();
    widget<QStackedWidget>(w, "stackedWidget")->setCurrentIndex(page);
    // A non-default index makes the reset to -1 visible whenever a "13:" read is sent.
    w->readIndex = 5;
    QSignalSpy spy(w, &zelkTool::accessDevice);
    apply(fixture(row));
    QCOMPARE(requests(spy), sent);
    if (sent.join(' ').contains("13:"))
        QCOMPARE(w->readIndex, -1);
    // The overlay stays up only when the chain leaves a read waiting for its answer.
    QCOMPARE(w->waitingWnd->isVisible(), waiting);
}

void tst_StatusReception::capabilities()
{
    zelkTool *w = window.get();
    QComboBox *cloud = widget<QComboBox>(w, "cloudApplicationMode_cbx");
    QComboBox *modbus = widget<QComboBox>(w, "mudbusApplicationMode_cbx");
    const QStringList smsRows{"smsCenterNum_label", "msgCenterNum_lineEdit", "smsCodeType_cbx", "smsCodeType_label"};
    // The second round delivers the same full-mask record again, to prove the lists are rebuilt
    // and not appended to.
    for (int round = 0; round < 2; ++round) {
        apply(record("KQ4581", "A-FFFF", "", "04.05", "1.1"));
        QVERIFY(w->device.caps.hasUssd && w->device.caps.hasSms && w->device.caps.hasData && w->device.caps.hasAws && w->device.caps.hasCloudUssd && w->device.caps.hasCloud && w->device.caps.hasAzure);
        for (const QString &row : smsRows)
            QVERIFY(!widget(w, row)->isHidden());
        QCOMPARE(itemTexts(cloud, true), (QStringList{"Corvanet Cloud=5", "AWS=4", "TCP=2", "UDP=3", "MQTT=6"}));
        QCOMPARE(itemTexts(modbus, true),
                 (QStringList{"Corvanet Cloud=5", "AWS=4", "Azure IoT Hub=9", "TCP=2", "UDP=3", "MQTT=6"}));
        // The rebuilt lists start with nothing selected.
        QCOMPARE(cloud->currentIndex(), -1);
        QCOMPARE(modbus->currentIndex(), -1);
        // Action 3 is offered when the mask has every bit set.
        QVERIFY(widget<QComboBox>(w, "then1_cbx")->findData(3) >= 0);
    }
    // Another device with the mask 0: its own lists, not the sum of both devices'.
    apply(record("KQ4681", "A-0", "", "04.05", "1.1"));
    QVERIFY(!w->device.caps.hasSms && !w->device.caps.hasAws && !w->device.caps.hasData);
    for (const QString &row : smsRows)
        QVERIFY(widget(w, row)->isHidden());
    // The cloud lists end up empty, not the sum of both devices' entries.
    QCOMPARE(cloud->count(), 0);
    QCOMPARE(modbus->count(), 0);
    for (const char *then : {"then1_cbx", "then2_cbx", "then3_cbx"})
        QCOMPARE(widget<QComboBox>(w, then)->findData(3), -1);
}

void tst_StatusReception::serverAddressValidators()
{
    zelkTool *w = window.get();
    QLineEdit *edit = widget<QLineEdit>(w, "serverAddr1_lineedit");
    GET_DEVICE_INFO r = record("KQ4481", "A01-E000", "", "04.05", "1.1");
    QString host = "iot.example.com";
    QString ip = "192.168.1.20";
    QString badIp = "192.168.1.256";
    int pos = 0;
    // The status byte alternates so that each switch of validator is checked in both directions.
    for (int statusByte : {19, 18, 19, 18}) {
        r.statusByte = statusByte;
        apply(r);
        QVERIFY(edit->validator());
        // Above 18 the edit accepts host names, and it also accepts the out-of-range address. At
        // 18 it accepts only well-formed addresses, while the valid address is accepted either
        // way.
        QCOMPARE(edit->validator()->validate(host, pos) == QValidator::Acceptable, statusByte > 18);
        QCOMPARE(edit->validator()->validate(ip, pos), QValidator::Acceptable);
        QCOMPARE(edit->validator()->validate(badIp, pos) == QValidator::Acceptable, statusByte > 18);
        // One validator per edit however many records arrive.
        QCOMPARE(edit->findChildren<QValidator *>().size(), 1);
    }
    // Two more deliveries of the same record must not add validators anywhere in the window.
    const int validators = w->findChildren<QValidator *>().size();
    apply(r);
    apply(r);
    QCOMPARE(w->findChildren<QValidator *>().size(), validators);
}

// The region of the part number is shown by its own band, never by another region's.
void tst_StatusReception::regionShown()
{
    zelkTool *w = window.get();
    // The band is the hardware's: AS923 devices are 915 hardware.
    apply(record("KQ23Z9", "AS923-E0-0001", "", "02.01", "2.0"));
    QCOMPARE(widget<QLabel>(w, "modelValue_label_2")->text(), QString("RU23-D9-915-TK"));
    QCOMPARE(w->deviceInfo.pn, QString("AS923-E0-0001"));
    apply(record("KQ23Z9", "EU868-E0-0001", "", "02.01", "2.0"));
    QCOMPARE(widget<QLabel>(w, "modelValue_label_2")->text(), QString("RU23-D9-868-TK"));
    // "US915" in the part-number label gives the four US data rates.
    apply(record("KQ2381", "US915-E0", "", "03.00", "1.1"));
    // Four data rates for the US915 label and six for AS923, so the list follows the region each
    // time.
    QCOMPARE(widget<QComboBox>(w, "datarate_cbx")->count(), 4);
    apply(record("KQ2381", "AS923-E0", "", "03.00", "1.1"));
    QCOMPARE(widget<QComboBox>(w, "datarate_cbx")->count(), 6);
}

// Resetting the layout after a record must restore exactly the state the window had before any
// record arrived.
void tst_StatusReception::freshConnection()
{
    zelkTool *w = window.get();
    const QStringList before = state();
    GET_DEVICE_INFO r = fixture("KQ4683");
    r.serialNumber.clear();   // the rendered device name is not part of the layout
    apply(r);
    QVERIFY(state() != before);
    w->resetDeviceLayout();
    QCOMPARE(state(), before);
}

// A language switch refills the form's lists; the next device starts from those, not from
// the lists of the earlier language.
void tst_StatusReception::languageThenDevice()
{
    // The test cannot run without the catalogue, so a failed load ends it here.
    installCatalogue();
    if (QTest::currentTestFailed())
        return;
    zelkTool *w = window.get();
    QComboBox *conditions = widget<QComboBox>(w, "if_cbx");
    apply(fixture("KQ4683"));
    // The toggle switches to Chinese, and the condition list must then hold the translated text.
    QVERIFY(QMetaObject::invokeMethod(w, "on_min_btn_2_clicked"));
    QVERIFY(conditions->findText("收到短信") >= 0);
    apply(fixture("KQ2381 full pn"));
    const bool chinese = conditions->findText("收到短信") >= 0;
    const bool english = conditions->findText("Received an message") >= 0;
    // The window is switched back before the checks, so a failing check does not return with it
    // still in Chinese.
    QVERIFY(QMetaObject::invokeMethod(w, "on_min_btn_2_clicked"));   // back to English
    QVERIFY(chinese);
    QVERIFY(!english);
}

// Through the real wiring: the worker's status signal lays the pages out, and the next
// connection starts from the form as built.
void tst_StatusReception::connectionStartsClean()
{
    zelkTool *w = window.get();
    QComboBox *conditions = widget<QComboBox>(w, "if_cbx");
    const QList<int> formConditions = itemData(conditions);
    // Selects the first link type and saves. With no port available the connection fails, which is
    // enough to start a new connection.
    const auto connectSerial = [w] {
        widget<QComboBox>(w->serialPortSetting, "type_cbx")->setCurrentIndex(0);
        widget<QPushButton>(w->serialPortSetting, "save_btn")->click();
    };
    connectSerial();
    QTRY_COMPARE(widget<QLabel>(w, "serialStatus_label")->text(), QString("This serial port failed to open!"));
    // Emits the worker's status signal directly, so the record goes through the real connection.
    emit w->worker->getDevStatus(fixture("KQ4683"));
    QCoreApplication::processEvents();
    QVERIFY(w->device.isDu4Series && w->device.modbusFamilyFlag1);
    QVERIFY(itemData(conditions) != formConditions);
    QCOMPARE(widget<QStackedWidget>(w, "general_stackedWidget")->currentIndex(), 1);

    // A second connection must clear the earlier device's flags, bring the row count back to 8,
    // and restore the form's condition list and first general page.
    connectSerial();
    QVERIFY(!w->device.isDu4Series && !w->device.modbusFamilyFlag1 && !w->device.caps.hasUssd);
    QCOMPARE(w->device.channelMudbusNum, 8);
    QCOMPARE(itemData(conditions), formConditions);
    QCOMPARE(widget<QStackedWidget>(w, "general_stackedWidget")->currentIndex(), 0);
}

void tst_StatusReception::z9Rows_data()
{
    // The row count comes from the model, hardware version and OEM code together: 8 for the plain
    // 2.0 board, 20 with OEM code 0002 on 2.0, 16 with that code on 2.1, and 16 for the other
    // model.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<QString>("hw");
    QTest::addColumn<int>("rows");
    QTest::newRow("KQ23Z9 hw 2.0") << "KQ23Z9" << "868-E0-0000" << "" << "2.0" << 8;
    QTest::newRow("KQ23Z9 edition 0002") << "KQ23Z9" << "868-E0-0000" << "0002" << "2.0" << 20;
    QTest::newRow("KQ23Z9 hw 2.1 edition 0002") << "KQ23Z9" << "868-E0-0000" << "0002" << "2.1" << 16;
    QTest::newRow("ZA732") << "ZA732" << "915-E0" << "" << "1.1" << 16;
}

void tst_StatusReception::z9Rows()
{
    QFETCH(QString, name);
    QFETCH(QString, pn);
    QFETCH(QString, oem);
    QFETCH(QString, hw);
    QFETCH(int, rows);
    zelkTool *w = window.get();
    apply(record(name, pn, oem, "02.01", hw));
    QCOMPARE(w->device.channelMudbusNum, rows);
    // The frame list holds exactly as many frames as rows, starting at channel 1.
    QCOMPARE(w->z9ChannelFrames.size(), rows);
    QCOMPARE(w->z9ChannelFrames.first()->objectName(), QString("z9Channel1_frame"));
    // Frames past the row count, up to 20, must be hidden and disabled; with 20 rows the loop
    // checks nothing.
    for (int n = rows + 1; n <= 20; ++n) {
        QWidget *frame = widget(w, QString("z9Channel%1_frame").arg(n));
        QVERIFY(frame->isHidden());
        QVERIFY(!frame->isEnabled());
    }
}

// A KQ2383 greys every quantity edit out with "1"; the next device gets them back as they were.
void tst_StatusReception::quantityEdits()
{
    zelkTool *w = window.get();
    QLineEdit *first = widget<QLineEdit>(w, "modbusChannelNum_lineedit");
    // A custom text makes it possible to check that the value is restored after the grey-out.
    first->setText("5");
    apply(record("KQ2383", "A01-0-0000", "", "03.00", "1.1"));
    // The edit list matches the row count the device set up, and it includes the first edit.
    QCOMPARE(w->modbusChannelQuantityEdits.size(), w->device.channelMudbusNum);
    QVERIFY(w->modbusChannelQuantityEdits.contains(first));
    // The edit's own state: rows out of use also disable their frames.
    for (QLineEdit *edit : w->modbusChannelQuantityEdits) {
        // WA_ForceDisabled is set only when the edit itself is disabled, not when it is greyed out
        // through a parent.
        QVERIFY(edit->testAttribute(Qt::WA_ForceDisabled));
        QCOMPARE(edit->text(), QString("1"));
    }
    apply(record("KQ4683", "A01-0-0000", "", "04.05", "1.1"));
    QCOMPARE(w->modbusChannelQuantityEdits.size(), 16);
    for (QLineEdit *edit : w->modbusChannelQuantityEdits)
        QVERIFY(!edit->testAttribute(Qt::WA_ForceDisabled));
    // The text typed before the grey-out comes back once the next device takes the edits back.
    QCOMPARE(first->text(), QString("5"));
    first->setText("9");
    // A later record for the same device leaves what the user typed and the edit's enabled state
    // alone.
    apply(record("KQ4683", "A01-0-0000", "", "04.05", "1.1"));
    QCOMPARE(first->text(), QString("9"));
    QVERIFY(!first->testAttribute(Qt::WA_ForceDisabled));
}

QTEST_MAIN(tst_StatusReception)
#include "tst_status_reception.moc"
