/*
 * Runs device-setting read, write and calibration-mode requests through the worker, against a
 * simulated serial device and a simulated NFC reader, and checks both the bytes that reach the
 * device and the decoded results. Before each test, init starts the worker and primes one GET
 * answer per sub-command; cleanup stops the worker again. The helpers read the device's logs:
 * getCodes takes the sub-command of each GET frame, and setCodes and setPayload take the SET
 * payloads. Write tests compare those payloads against blocks built here by familyBlock, ruleBytes
 * and the constants below them. The NFC tests first load an image into the reader through
 * loadNfcImage, then inspect the reader's messages and events.
 */
#include <QSignalSpy>
#include <QtTest>

#include "AccessType.h"
#include "LeBytes.h"
#include "NfcImageFixture.h"
#include "RequestSignalLog.h"
#include "SimDeviceWorkerTest.h"
#include "SimNfcReader.h"
#include "wvpThread.h"

// The Device Settings read, write and calibration mode, over the serial link against the
// simulated device and over NFC against the simulated reader and the image in memory.
class tst_RequestDevicesetting : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readDecodes_data();
    void readDecodes();
    void readModelBranch_data();
    void readModelBranch();
    void writeSensorFamily_data();
    void writeSensorFamily();
    void writeRuleTimes_data();
    void writeRuleTimes();
    void writeControllers();
    void valveClassReload();
    void passwordChange_data();
    void passwordChange();
    void setFailureReported_data();
    void setFailureReported();
    void serialCalibration_data();
    void serialCalibration();
    void nfcCalibration_data();
    void nfcCalibration();
    void nfcCalibrationPausesBeforeHiding();
    void nfcReadWrite();
    void nfcWriteToTag_data();
    void nfcWriteToTag();

private:
    GET_DEVICE_SETTING_INFO readSettings();
    QStringList getCodes() const;  // the sub-command byte of each GET, hex
    QStringList setCodes() const;  // the sub-command byte of each SET, hex
    QByteArray setPayload(const QByteArray &prefix) const;
    void loadNfcImage(SimNfcReader &reader, NfcImageFixture &image);
};

using B = SimDevice::Behaviour;

namespace {

// Writes only the low byte of v, so a value above 255 or below 0 keeps its low eight bits.
void put8(QByteArray &b, int at, int v) { b[at] = char(v & 0xFF); }
// Little-endian: low byte first. A negative value lands as its two's complement, so -5 becomes fb
// ff and -400 becomes 70 fe.
void put16(QByteArray &b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

// The threshold block the read tests hold, written byte by byte from the block's table.
QByteArray readBlock()
{
    // The block is seven 16-byte groups starting at 0, 16, … 96. The tests read each group as:
    // byte 0 the collection flag, byte 1 (group 0 only) the unit, byte 2 the calibration enable,
    // bytes 4–5 the value and bytes 8–9 a second value. Groups 4 and 6 also carry an alarm level
    // in bytes 10–11 and an alarm flag in byte 12.
    QByteArray b(112, '\0');
    // Group 0 is read back as calibrationTemp: enable 1, value -5 → "-0.5" and value2 250 → "25".
    put8(b, 0, 1); put8(b, 1, 2); put8(b, 2, 1); put16(b, 4, -5); put16(b, 8, 250);
    put8(b, 16, 1); put8(b, 18, 1); put16(b, 20, 3);
    put8(b, 32, 1); put8(b, 34, 0); put16(b, 36, -12);
    put8(b, 48, 0); put8(b, 50, 0); put16(b, 52, 7);
    // 40000 fits only as an unsigned 16-bit value (40 9c); readDecodes expects it back as "40000",
    // not as a negative number.
    put8(b, 64, 1); put8(b, 66, 1); put16(b, 68, -40); put16(b, 74, 40000); put8(b, 76, 1);
    put8(b, 80, 1); put8(b, 82, 1); put16(b, 84, -15);
    put8(b, 96, 1); put8(b, 98, 1); put16(b, 100, 9); put16(b, 106, 600); put8(b, 108, 1);
    return b;
}

// Rule answers: mode, greater, less, continue s, lock s, enable, greater2, less2.
QByteArray ruleBytes(int mode, int greater, int less, int cont, int lock, int enable, int g2, int l2)
{
    // Each rule is 14 bytes: 1 + 2 + 2 + 2 + 2 + 1 + 2 + 2. That is why nfcReadWrite places rule 2
    // at 398, 14 bytes after rule 1 at 384.
    return LeBytes().u8(mode).i16(greater).i16(less).u16(cont).u16(lock).u8(enable).i16(g2).i16(l2).data();
}

// Abnormal record: enable, range (i16), value (u16), retry count, retry interval.
const QByteArray ABNORMAL_READ = LeBytes().u8(1).i16(-56).u16(300).u8(3).u8(9).data();

// The values are mostly distinct, so each byte of a written block names one key. For example, 27
// can only come from calibrationH2SEnable and 18 only from dataCollectionConductivity. Times are
// in minutes, as writeRuleTimes shows. calibrationTempValue is given as the string "-5" and still
// lands as fb ff.
QVariantMap writeRequest()
{
    return {
        {"reportingInterval", 3600}, {"tempUint", 2}, {"pressureUint", 3},
        {"screenAutoSleep", 1}, {"screenDisplayMode", 2}, {"thresholdDataCollectInterval", 600},
        {"dataCollectionTemp", 11}, {"dataCollectionHumi", 12}, {"dataCollectionActivity", 13},
        {"dataCollectionIllumi", 14}, {"dataCollectionCo2", 15}, {"dataCollectionBarometric", 16},
        {"dataCollectionTVOC", 17}, {"dataCollectionConductivity", 18},
        {"calibrationTempEnable", 21}, {"calibrationTempValue", "-5"}, {"calibrationTempValue2", 250},
        {"calibrationHumiEnable", 22}, {"calibrationHumiValue", -7},
        {"calibrationIllumiEnable", 23}, {"calibrationIllumiValue", 300},
        {"calibrationCo2Enable", 24}, {"calibrationCo2Value", -400},
        {"calibrationBarometricEnable", 25}, {"calibrationBarometricValue", 12},
        {"calibrationTVOCEnable", 26}, {"calibrationTVOCValue", 34},
        {"calibrationH2SEnable", 27}, {"calibrationH2SValue", 45},
        {"calibrationConductivityEnable", 28}, {"calibrationConductivityValue", 56},
        {"calibrationPressureEnable", 29}, {"calibrationPressureValue", -67},
        {"calibrationZVEnable", 30}, {"calibrationZVValue", 78}, {"calibrationZVValue2", 89},
        {"calibrationCo2AlarmEnable", 31}, {"calibrationCo2AlarmValue", 1500},
        {"calibrationTVOCAlarmEnable", 32}, {"calibrationTVOCAlarmValue", 600},
        {"abnormalEnable", 1}, {"abnormalRange", 200}, {"abnormalValue", 300},
        {"abnormalRetryCount", 3}, {"abnormalRetryInterval", 9},
        {"thresholdMode", 2}, {"thresholdEnable", 1}, {"thresholdContinue", 5}, {"thresholdLock", 10},
        {"thresholdGreater", 350}, {"thresholdLess", -20}, {"thresholdGreater2", 400}, {"thresholdLess2", -30},
        {"alarmMode", 1}, {"alarmEnable", 1}, {"alarmContinue", 5}, {"alarmLock", 2},
    };
}

// Group 0 with the temperature keys of writeRequest, collection byte given.
void putTemperature(QByteArray &b, int collection)
{
    // Group 0 with the temperature keys: unit 2 from tempUint, enable 21, value -5 and value2 250.
    put8(b, 0, collection); put8(b, 1, 2); put8(b, 2, 21); put16(b, 4, -5); put16(b, 8, 250);
}

// Each family string names one expected layout of the 112-byte block that the worker writes for a
// productpn; any unknown string falls through to the ZV layout at the end.
QByteArray familyBlock(const QString &family)
{
    QByteArray b(112, '\0');
    if (family == "air" || family == "air+alarms") {
        putTemperature(b, 11);
        put8(b, 16, 12); put8(b, 18, 22); put16(b, 20, -7);
        put8(b, 32, 13); put8(b, 34, 1); put16(b, 36, 0);
        put8(b, 48, 14); put8(b, 50, 23); put16(b, 52, 300);
        put8(b, 64, 15); put8(b, 66, 24); put16(b, 68, -400);
        put8(b, 80, 16); put8(b, 82, 25); put16(b, 84, 12);
        put8(b, 96, 17); put8(b, 98, 26); put16(b, 100, 34);
        // Only the alarm row writes the CO2 and TVOC alarm level and flag. The flag (31 or 32)
        // goes to byte 12 of the group and the level (1500 or 600) to bytes 10–11, matching how
        // readDecodes maps alarmEnable and alarmValue.
        if (family == "air+alarms") {
            put8(b, 76, 31); put16(b, 74, 1500); put8(b, 108, 32); put16(b, 106, 600);
        }
    } else if (family == "gas") {
        // Collection byte 1 rather than 11: the gas layout writes a plain on flag here, and H2S
        // (enable 27, value 45) goes in group 1.
        putTemperature(b, 1);
        put8(b, 16, 1); put8(b, 18, 27); put16(b, 20, 45);
    } else if (family == "soil") {
        putTemperature(b, 11);
        put8(b, 16, 12); put8(b, 18, 22); put16(b, 20, -7);
        put8(b, 32, 18); put8(b, 34, 28); put16(b, 36, 56);
    } else if (family == "light") {
        // The light layout puts the illumination keys in group 0 with collection 1, not
        // dataCollectionIllumi's 14.
        put8(b, 0, 1); put8(b, 1, 2); put8(b, 2, 23); put16(b, 4, 300);
    } else if (family == "pressure") {
        // Unit 3 here comes from pressureUint; the other layouts carry tempUint's 2 in byte 1.
        put8(b, 0, 1); put8(b, 1, 3); put8(b, 2, 29); put16(b, 4, -67);
    } else if (family == "temp+humi") {
        putTemperature(b, 1);
        put8(b, 16, 1); put8(b, 18, 22); put16(b, 20, -7);
    } else { // the remaining ZV sensors
        put8(b, 0, 1); put8(b, 1, 2); put8(b, 2, 30); put16(b, 4, 78); put16(b, 8, 89);
    }
    return b;
}

// Rule writes of writeRequest: 300 s and 600 s for rule 1; 5 s and 120 s for rule 2.
const QByteArray RULE1_WRITE = QByteArray::fromHex("5201") + ruleBytes(2, 350, -20, 300, 600, 1, 400, -30);
// Rule 2 takes alarmContinue 5 unchanged as 5 s, while alarmLock 2 min becomes 120 s.
const QByteArray RULE2_WRITE = QByteArray::fromHex("5202") + ruleBytes(1, 350, -20, 5, 120, 1, 400, -30);
// abnormalRange 200 and abnormalValue 300, each in its whole 16-bit field.
const QByteArray ABNORMAL_WRITE = QByteArray::fromHex("6401" "c800" "2c01" "03" "09");

} // namespace

// QtTest calls init before each test function and cleanup after it, so every test starts with a
// fresh worker and these answers.
void tst_RequestDevicesetting::init()
{
    startWorker();
    // Answers are keyed by the request bytes after the sub-command. Rules use two bytes (52 01, 52
    // 02) and the class read uses three (50 00 01), yet getCodes still reports each as its single
    // sub-command byte.
    device->setGetAnswer(QByteArray::fromHex("28"), LeBytes().u32(3600).data());
    device->setGetAnswer(QByteArray::fromHex("62"), QByteArray::fromHex("01"));
    device->setGetAnswer(QByteArray::fromHex("63"), QByteArray::fromHex("02"));
    device->setGetAnswer(QByteArray::fromHex("06"), readBlock());
    device->setGetAnswer(QByteArray::fromHex("64"), ABNORMAL_READ);
    device->setGetAnswer(QByteArray::fromHex("29"), LeBytes().u32(600).data());
    // 90 s and 150 s read back as threshold continue "1" and lock "2", since whole minutes are
    // truncated: 90/60 → 1 and 150/60 → 2.
    device->setGetAnswer(QByteArray::fromHex("5201"), ruleBytes(2, 350, -20, 90, 150, 1, 400, -30));
    // Rule 2 keeps its continue time in seconds ("90"), but its lock of 150 s still reads as "2".
    device->setGetAnswer(QByteArray::fromHex("5202"), ruleBytes(0, 0, 0, 90, 150, 1, 0, 0));
    // The answer 02 00 reads back as autoReport "1"; writeControllers shows the same pairing in
    // the other direction, where autoReport 1 is written as 56 02 00.
    device->setGetAnswer(QByteArray::fromHex("56"), QByteArray::fromHex("0200"));
    // The DI23 calibration answer, read as allow 1, temperature -5, an unchecked 0, and humidity
    // 7.
    device->setGetAnswer(QByteArray::fromHex("61"), LeBytes().u8(1).i16(-5).u8(0).i16(7).data());
    device->setGetAnswer(QByteArray::fromHex("5b"), QByteArray::fromHex("01"));
    device->setGetAnswer(QByteArray::fromHex("5d"), QByteArray::fromHex("02"));
    device->setGetAnswer(QByteArray::fromHex("5a"), QByteArray::fromHex("03"));
    device->setGetAnswer(QByteArray::fromHex("500001"), QByteArray::fromHex("02"));
    // u32 30 reads back as responseTime "30" on the valve models.
    device->setGetAnswer(QByteArray::fromHex("5c"), LeBytes().u32(30).data());
}

void tst_RequestDevicesetting::cleanup()
{
    stopWorker();
}

GET_DEVICE_SETTING_INFO tst_RequestDevicesetting::readSettings()
{
    // The spy must exist before the request starts, or the single emission would be missed.
    QSignalSpy records(fixture->worker(), &wvpThread::getDeviceSettingStatus);
    const QStringList events = request(ACCESS_READ_DEVICE_SETTING, QVariantMap());
    // QCOMPARE returns from the enclosing function on failure, which a value-returning function
    // cannot do. Wrapping it in an immediately called lambda records the failure and lets this
    // function still return.
    [&] { QCOMPARE(events, QStringList()); }();
    [&] { QCOMPARE(records.count(), 1); }();
    // The first argument of the first emission. The isEmpty guard returns a default record when
    // the signal never fired, so callers fail on their field comparisons rather than on an
    // out-of-range access.
    return records.isEmpty() ? GET_DEVICE_SETTING_INFO() : records.first().first().value<GET_DEVICE_SETTING_INFO>();
}

QStringList tst_RequestDevicesetting::getCodes() const
{
    QStringList out;
    // Frames are logged as hex text. Frames starting 7e 04 count as GETs, and characters 8–9 are
    // their fifth byte, which is the sub-command.
    for (const QString &f : device->frames())
        if (f.startsWith(QLatin1String("7e04")))
            out << f.mid(8, 2);
    return out;
}

QStringList tst_RequestDevicesetting::setCodes() const
{
    QStringList out;
    // Only the first byte is kept, so 52 01 and 52 02 both appear as "52".
    for (const QByteArray &p : device->setPayloads())
        out << QString::fromLatin1(p.left(1).toHex());
    return out;
}

// Returns the first SET payload that starts with prefix, or an empty array when none does, so a
// missing write fails the hex comparison with an empty value.
QByteArray tst_RequestDevicesetting::setPayload(const QByteArray &prefix) const
{
    for (const QByteArray &p : device->setPayloads())
        if (p.startsWith(prefix))
            return p;
    return QByteArray();
}

void tst_RequestDevicesetting::readDecodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("illumiCollection");
    QTest::addColumn<QString>("illumiEnable");
    QTest::addColumn<QString>("illumiValue");
    // The ZV sensors show group 0 in the illumination row, the JH models group 3.
    QTest::newRow("ZV610") << "ZV610" << "1" << "1" << "-5";
    // For JH832 the illumination row reads group 3 (bytes 48, 50 and 52–53): collection 0, enable
    // 0, value 7.
    QTest::newRow("JH832") << "JH832" << "0" << "0" << "7";
}

void tst_RequestDevicesetting::readDecodes()
{
    QFETCH(QString, name);
    QFETCH(QString, illumiCollection);
    QFETCH(QString, illumiEnable);
    QFETCH(QString, illumiValue);
    connectAs(name);
    const GET_DEVICE_SETTING_INFO r = readSettings();
    // Eight GETs in this order for models with no extra branch; the two rules share code 52.
    QCOMPARE(getCodes(), (QStringList{"28", "62", "63", "06", "64", "29", "52", "52"}));
    QCOMPARE(r.reportingInterval, QString("3600"));
    QCOMPARE(r.screenAutoSleep, QString("1"));
    QCOMPARE(r.screenDisplayMode, QString("2"));
    QCOMPARE(r.dataCollectionTemp, QString("1"));
    QCOMPARE(r.tempUint, QString("2"));
    QCOMPARE(r.pressureUint, QString("2"));
    // -5 in b[4..5], each single-quantity row with its own factor.
    QCOMPARE(r.calibrationTemp.enable, QString("1"));
    QCOMPARE(r.calibrationTemp.value, QString("-0.5"));
    QCOMPARE(r.calibrationTemp.value2, QString("25"));
    QCOMPARE(r.calibrationPressure.value, QString("-5"));
    // The same raw -5 gives a different value per row: ÷1 for pressure, ×0.5 for soil, ÷100 for
    // liquid and ÷1000 for distance.
    QCOMPARE(r.calibrationSoil.value, QString("-2.5"));
    QCOMPARE(r.calibrationLiquid.value, QString("-0.05"));
    QCOMPARE(r.calibrationDistance.value, QString("-0.005"));
    QCOMPARE(r.calibrationPAR.value, QString("-0.5"));
    QCOMPARE(r.calibrationPAR.enable, QString("1"));
    QCOMPARE(r.dataCollectionHumi, QString("1"));
    // Group 1 raw value 3 × 0.5 = 1.5; H2S reads the same 3 ÷ 10 = 0.3.
    QCOMPARE(r.calibrationHumi.value, QString("1.5"));
    QCOMPARE(r.calibrationH2S.value, QString("0.3"));
    QCOMPARE(r.dataCollectionActivity, QString("1"));
    QCOMPARE(r.dataCollectionConductivity, QString("1"));
    QCOMPARE(r.calibrationConductivity.enable, QString("0"));
    // Group 2: enable byte 34 is 0 and the value -12 is taken undivided.
    QCOMPARE(r.calibrationConductivity.value, QString("-12"));
    QCOMPARE(r.dataCollectionIllumi, illumiCollection);
    QCOMPARE(r.calibrationIllumi.enable, illumiEnable);
    QCOMPARE(r.calibrationIllumi.value, illumiValue);
    QCOMPARE(r.dataCollectionCo2, QString("1"));
    QCOMPARE(r.calibrationCo2.value, QString("-40"));
    QCOMPARE(r.calibrationCo2.alarmEnable, QString("40000")); // the level, unsigned
    QCOMPARE(r.calibrationCo2.alarmValue, QString("1"));      // the on flag
    // Group 5 raw -15 ÷ 10 gives -1.5.
    QCOMPARE(r.calibrationBarometric.value, QString("-1.5"));
    QCOMPARE(r.calibrationTVOC.value, QString("9"));
    QCOMPARE(r.calibrationTVOC.alarmEnable, QString("600"));
    QCOMPARE(r.calibrationTVOC.alarmValue, QString("1"));
    // Fields that no shown row fills stay empty strings rather than "0".
    QCOMPARE(r.calibrationHumi.value2, QString());
    QCOMPARE(r.calibrationHumi.alarmEnable, QString());
    // The abnormal record: range field in value, the whole 16-bit value field in range.
    QCOMPARE(r.abnormal.enable, QString("1"));
    QCOMPARE(r.abnormal.value, QString("-56"));
    QCOMPARE(r.abnormal.range, QString("300"));
    QCOMPARE(r.abnormal.retryCount, QString("3"));
    QCOMPARE(r.abnormal.retryInterval, QString("9"));
    QCOMPARE(r.thresholdDataCollectInterval, QString("600"));
    // Rule 1 in minutes; rule 2's continue time undivided.
    QCOMPARE(r.threshold.mode, QString("2"));
    QCOMPARE(r.threshold.enable, QString("1"));
    QCOMPARE(r.threshold.greater, QString("350"));
    QCOMPARE(r.threshold.less, QString("-20"));
    QCOMPARE(r.threshold.greater2, QString("400"));
    QCOMPARE(r.threshold.less2, QString("-30"));
    // 90 s truncated to whole minutes gives 1.
    QCOMPARE(r.threshold.continueTime, QString("1"));
    QCOMPARE(r.threshold.lockTime, QString("2"));
    QCOMPARE(r.alarm.enable, QString("1"));
    QCOMPARE(r.alarm.continueTime, QString("90"));
    QCOMPARE(r.alarm.lockTime, QString("2"));
    QCOMPARE(r.alarm.mode, QString());
    QCOMPARE(r.alarm.greater, QString());
    QCOMPARE(r.autoReport, QString());
    QCOMPARE(r.workingMode, QString());
}

void tst_RequestDevicesetting::readModelBranch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("extraGets");
    // The row name differs from the device name; the branch below picks the DI23 expectations by
    // the "Y6" in the name.
    QTest::newRow("DI23-R6") << "KQ23Y6" << QStringList{"56", "61"};
    QTest::newRow("VO741") << "VO741" << QStringList{"5b", "5d", "5a", "50", "5c"};
    QTest::newRow("VU742") << "KQVU742" << QStringList{"5b", "5d", "5a", "50", "5c"};
}

void tst_RequestDevicesetting::readModelBranch()
{
    QFETCH(QString, name);
    QFETCH(QStringList, extraGets);
    connectAs(name);
    const GET_DEVICE_SETTING_INFO r = readSettings();
    // Model-specific GETs come after the common eight, in the order listed by the rows.
    QCOMPARE(getCodes(), QStringList({"28", "62", "63", "06", "64", "29", "52", "52"}) + extraGets);
    QString loraClass;
    wvpThread *w = fixture->worker();
    // loraClass is a worker field, so it is read through fixture->run, in the same way
    // writeSensorFamily sets editionFlag.
    fixture->run([&] { loraClass = w->loraClass; });
    if (name.contains("Y6")) {
        QCOMPARE(r.autoReport, QString("1"));
        QCOMPARE(r.allowCalibration, QString("1"));
        QCOMPARE(r.tempCalibration, QString("-5"));
        QCOMPARE(r.humiCalibration, QString("7"));
        QCOMPARE(r.workingMode, QString());
        QCOMPARE(loraClass, QString());
    } else {
        QCOMPARE(r.solenoidWiringSwitch, QString("1"));
        QCOMPARE(r.dataReporting, QString("2"));
        QCOMPARE(r.devicePowerSupply, QString("3"));
        QCOMPARE(r.workingMode, QString("2"));
        // The class read (50 00 01 → 02) sets both workingMode and the worker's loraClass.
        QCOMPARE(loraClass, QString("2"));
        QCOMPARE(r.responseTime, QString("30"));
        QCOMPARE(r.autoReport, QString());
    }
}

void tst_RequestDevicesetting::writeSensorFamily_data()
{
    QTest::addColumn<QString>("productpn");
    QTest::addColumn<bool>("aliyun");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("sets");
    // The shared set order for rows without screen settings, abnormal record or rule 2.
    const QStringList interval{"28", "29", "06", "52"};
    QTest::newRow("JH832: screen, alarms") << "JH832" << false << "air+alarms"
                                           << QStringList{"28", "62", "63", "06", "52"};
    QTest::newRow("JH830: screen, no alarms") << "LW-JH830" << false << "air"
                                              << QStringList{"28", "62", "63", "06", "52"};
    // "X-CO2" and "A-CO-B" match through a dash-separated part, while "XCO-1" below does not and
    // falls to the ZV layout.
    QTest::newRow("CO2 segment") << "X-CO2" << false << "air" << interval;
    QTest::newRow("CO segment: gas") << "A-CO-B" << false << "gas" << interval;
    QTest::newRow("BNV31") << "BNV31-1" << false << "soil" << interval;
    QTest::newRow("WZN") << "WZN" << false << "light" << interval;
    QTest::newRow("XB: pressure unit") << "XB" << false << "pressure" << interval;
    QTest::newRow("PNR: rule 2") << "PNR" << false << "temp+humi" << QStringList{"28", "29", "06", "52", "52"};
    QTest::newRow("YT: ZV layout, abnormal, rule 2")
        << "ZV-YT" << false << "other" << QStringList{"28", "29", "64", "06", "52", "52"};
    QTest::newRow("XCO-1: no segment matches") << "XCO-1" << false << "other"
                                               << QStringList{"28", "29", "64", "06", "52"};
    QTest::newRow("empty") << "" << false << "other" << QStringList{"28", "29", "64", "06", "52"};
    // With editionFlag set, the collect interval 29 is left out and the rest keeps its order.
    QTest::newRow("Aliyun edition: no interval") << "" << true << "other" << QStringList{"28", "64", "06", "52"};
}

void tst_RequestDevicesetting::writeSensorFamily()
{
    QFETCH(QString, productpn);
    QFETCH(bool, aliyun);
    QFETCH(QString, family);
    QFETCH(QStringList, sets);
    // The device is always ZV610 here; only productpn decides the layout and which SETs are sent.
    connectAs("ZV610");
    wvpThread *w = fixture->worker();
    fixture->run([w, aliyun] { w->editionFlag = aliyun; });
    QVariantMap map = writeRequest();
    map.insert("productpn", productpn);
    QCOMPARE(request(ACCESS_WRITE_DEVICE_SETTING, map), (QStringList{"waiting 1", "waiting 0"}));
    QCOMPARE(setCodes(), sets);
    // 3600 = 0x0e10 as a little-endian u32 gives 10 0e 00 00.
    QCOMPARE(setPayload(QByteArray::fromHex("28")).toHex(), QByteArray("28100e0000"));
    QCOMPARE(setPayload(QByteArray::fromHex("06")).toHex(), (QByteArray::fromHex("06") + familyBlock(family)).toHex());
    QCOMPARE(setPayload(QByteArray::fromHex("5201")).toHex(), RULE1_WRITE.toHex());
    // Optional writes are checked only when the row expects their code; a missing one would
    // otherwise compare against an empty payload.
    if (sets.count("52") == 2)
        QCOMPARE(setPayload(QByteArray::fromHex("5202")).toHex(), RULE2_WRITE.toHex());
    if (sets.contains("64"))
        QCOMPARE(setPayload(QByteArray::fromHex("64")).toHex(), ABNORMAL_WRITE.toHex());
    if (sets.contains("62")) {
        QCOMPARE(setPayload(QByteArray::fromHex("62")).toHex(), QByteArray("6201"));
        QCOMPARE(setPayload(QByteArray::fromHex("63")).toHex(), QByteArray("6302"));
    }
    if (sets.contains("29"))
        QCOMPARE(setPayload(QByteArray::fromHex("29")).toHex(), QByteArray("2958020000"));
}

void tst_RequestDevicesetting::writeRuleTimes_data()
{
    QTest::addColumn<int>("minutes");      // thresholdContinue, thresholdLock and alarmLock
    QTest::addColumn<int>("alarmContinue");
    QTest::addColumn<int>("seconds");      // the 16-bit fields they become
    QTest::addColumn<int>("alarmSeconds");
    // 5 min × 60 = 300 s; alarmContinue passes through unchanged.
    QTest::newRow("minutes to seconds") << 5 << 5 << 300 << 5;
    // 1092 × 60 = 65520, the last multiple of 60 below 65535.
    QTest::newRow("last whole minute of the field") << 1092 << 65535 << 65520 << 65535;
    // 1093 x 60 = 65580 would wrap to 44 seconds.
    QTest::newRow("beyond the field: its largest value") << 1093 << 0 << 65535 << 0;
    // Far beyond the field, the value still clamps to 65535.
    QTest::newRow("far beyond") << 100000000 << 0 << 65535 << 0;
    // Negative minutes give 0; alarmContinue 0 stays 0.
    QTest::newRow("negative: none") << -1 << 0 << 0 << 0;
}

void tst_RequestDevicesetting::writeRuleTimes()
{
    QFETCH(int, minutes);
    QFETCH(int, alarmContinue);
    QFETCH(int, seconds);
    QFETCH(int, alarmSeconds);
    connectAs("ZV610");
    QVariantMap map = writeRequest();
    // PNR is used because its rows write both rules.
    map.insert("productpn", "PNR");
    map.insert("thresholdContinue", minutes);
    map.insert("thresholdLock", minutes);
    map.insert("alarmLock", minutes);
    map.insert("alarmContinue", alarmContinue);
    request(ACCESS_WRITE_DEVICE_SETTING, map);
    QCOMPARE(setPayload(QByteArray::fromHex("5201")).toHex(),
             (QByteArray::fromHex("5201") + ruleBytes(2, 350, -20, seconds, seconds, 1, 400, -30)).toHex());
    QCOMPARE(setPayload(QByteArray::fromHex("5202")).toHex(),
             (QByteArray::fromHex("5202") + ruleBytes(1, 350, -20, alarmSeconds, seconds, 1, 400, -30)).toHex());
}

void tst_RequestDevicesetting::writeControllers()
{
    // DI23-R6: auto report 256 is off (low byte 0); the calibration carries the allow flag twice.
    connectAs("KQ23Y6");
    QVariantMap map = writeRequest();
    map.insert("autoReport", 256);
    map.insert("allowCalibration", 1);
    map.insert("tempCalibration", -5);
    // 0x10007 keeps only its low 16 bits, 07 00, in the 61 payload.
    map.insert("humiCalibration", 0x10007);
    QCOMPARE(request(ACCESS_WRITE_DEVICE_SETTING, map), (QStringList{"waiting 1", "waiting 0"}));
    QCOMPARE(setCodes(), (QStringList{"28", "56", "61", "52"}));
    QCOMPARE(setPayload(QByteArray::fromHex("56")).toHex(), QByteArray("560000"));
    // 61 | 01 allow | fb ff temperature -5 | 01 allow again | 07 00 humidity.
    QCOMPARE(setPayload(QByteArray::fromHex("61")).toHex(), QByteArray("6101fbff010700"));
    QCOMPARE(setPayload(QByteArray::fromHex("5201")).toHex(), RULE1_WRITE.toHex());
    map.insert("autoReport", 1);
    // Clearing the log makes setPayload below find the second request's 56 payload, not the first
    // one.
    device->clearLog();
    request(ACCESS_WRITE_DEVICE_SETTING, map);
    QCOMPARE(setPayload(QByteArray::fromHex("56")).toHex(), QByteArray("560200"));
}

void tst_RequestDevicesetting::valveClassReload()
{
    connectAs("VO741");
    // Counts logged frames whose hex begins 7e 10; the test reads each of these as one class
    // reload.
    auto reloads = [this] { return device->frames().filter(QRegularExpression("^7e10")).size(); };
    QVariantMap map = writeRequest();
    // 0x101 is written as its low byte, 01.
    map.insert("solenoidWiringSwitch", 0x101);
    map.insert("dataReporting", 2);
    map.insert("devicePowerSupply", 3);
    map.insert("workingMode", "10");
    map.insert("responseTime", 30);
    QCOMPARE(request(ACCESS_WRITE_DEVICE_SETTING, map), (QStringList{"waiting 1", "waiting 0"}));
    QCOMPARE(setCodes(), (QStringList{"28", "5b", "5d", "5a", "50", "5c"}));
    QCOMPARE(setPayload(QByteArray::fromHex("5b")).toHex(), QByteArray("5b01"));
    QCOMPARE(setPayload(QByteArray::fromHex("5d")).toHex(), QByteArray("5d02"));
    QCOMPARE(setPayload(QByteArray::fromHex("5a")).toHex(), QByteArray("5a03"));
    // The class byte 0x10 follows the bytes 50 00 01 that the read of the class uses as its key.
    QCOMPARE(setPayload(QByteArray::fromHex("50")).toHex(), QByteArray("50000110")); // "10" is hexadecimal
    // 30 as a u32 gives 1e 00 00 00.
    QCOMPARE(setPayload(QByteArray::fromHex("5c")).toHex(), QByteArray("5c1e000000"));
    QCOMPARE(reloads(), 1);
    QString loraClass;
    wvpThread *w = fixture->worker();
    fixture->run([&] { loraClass = w->loraClass; });
    // After the write, loraClass holds the string as given, "10".
    QCOMPARE(loraClass, QString("10"));
    // The same class again: no reload.
    device->clearLog();
    request(ACCESS_WRITE_DEVICE_SETTING, map);
    QCOMPARE(reloads(), 0);
    // A read of class 2 and a write of "2": no reload either.
    readSettings();
    device->clearLog();
    map.insert("workingMode", "2");
    request(ACCESS_WRITE_DEVICE_SETTING, map);
    QCOMPARE(reloads(), 0);
}

void tst_RequestDevicesetting::passwordChange_data()
{
    QTest::addColumn<QString>("newPwd");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("nextLogin");
    QTest::newRow("no new password: no change") << "" << 0 << QStringList{"waiting 1", "waiting 0"}
                                                << QStringList{"28", "29", "64", "06", "52"} << "123456";
    QTest::newRow("changed") << "654321" << 0 << QStringList{"waiting 1", "waiting 0"}
                             << QStringList{"11", "28", "29", "64", "06", "52"} << "654321";
    // A refused 11 ends the request at once with "error -1 5 "; no other SET is sent.
    QTest::newRow("refused: nothing more") << "654321" << 1 << QStringList{"waiting 1", "error -1 5 "}
                                           << QStringList{"11"} << "123456";
}

void tst_RequestDevicesetting::passwordChange()
{
    QFETCH(QString, newPwd);
    QFETCH(int, status);
    QFETCH(QStringList, events);
    QFETCH(QStringList, sets);
    QFETCH(QString, nextLogin);
    // The status must be set before connectAs, so it is in place when the request sends 11.
    device->setSetStatus(0x11, uint8_t(status));
    connectAs("ZV610");
    QVariantMap map = writeRequest();
    map.insert("oldPwd", "123456");
    map.insert("newPwd", newPwd);
    QCOMPARE(request(ACCESS_WRITE_DEVICE_SETTING, map), events);
    QCOMPARE(setCodes(), sets);
    if (sets.first() == "11")
        QCOMPARE(device->setPayloads().first(), QByteArray("\x11" "123456") + newPwd.toLatin1());
    // The device then accepts only nextLogin. The first frame of the next read must be the login
    // frame carrying it, which shows whether the worker switched to the new password.
    device->setPassword(nextLogin.toLatin1());
    device->clearLog();
    readSettings();
    QCOMPARE(device->frames().first(), QString::fromLatin1(SimDevice::frame(0x01, nextLogin.toLatin1()).toHex()));
}

void tst_RequestDevicesetting::setFailureReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("productpn");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("sets");
    QTest::newRow("reporting interval") << "ZV610" << "PNR" << 0x28 << "Reporting Interval" << QStringList{"28"};
    QTest::newRow("collect interval") << "ZV610" << "PNR" << 0x29 << "Data Collecting Interval"
                                      << QStringList{"28", "29"};
    QTest::newRow("screen") << "JH832" << "JH832" << 0x62 << "Screen Smart Mode" << QStringList{"28", "62"};
    QTest::newRow("abnormal") << "ZV610" << "" << 0x64 << "Abnormal Value Prevention"
                              << QStringList{"28", "29", "64"};
    QTest::newRow("block") << "ZV610" << "PNR" << 0x06 << "Calibration Settings" << QStringList{"28", "29", "06"};
    QTest::newRow("rule") << "ZV610" << "PNR" << 0x52 << "Threshold Settings" << QStringList{"28", "29", "06", "52"};
    QTest::newRow("DI23 calibration") << "KQ23Y6" << "" << 0x61 << "Calibration Settings"
                                      << QStringList{"28", "56", "61"};
    QTest::newRow("valve class") << "VO741" << "" << 0x50 << "Class Type"
                                 << QStringList{"28", "5b", "5d", "5a", "50"};
}

void tst_RequestDevicesetting::setFailureReported()
{
    QFETCH(QString, name);
    QFETCH(QString, productpn);
    QFETCH(int, code);
    QFETCH(QString, item);
    QFETCH(QStringList, sets);
    // Only this code is refused; every SET before it succeeds, so sets lists the order up to and
    // including the refused write.
    device->setSetStatus(uint8_t(code), 1);
    connectAs(name);
    QVariantMap map = writeRequest();
    map.insert("productpn", productpn);
    // workingMode "2" is inserted in every row. In the valve row the refused 50 write must still
    // send no reload frame.
    map.insert("workingMode", "2");
    // A failed write ends the request with its report and no "done".
    QCOMPARE(request(ACCESS_WRITE_DEVICE_SETTING, map), (QStringList{"waiting 1", "error -1 4 " + item}));
    QCOMPARE(setCodes(), sets);
    // A refused write ends the request before any class reload.
    QCOMPARE(device->frames().filter(QRegularExpression("^7e10")).size(), 0);
}

void tst_RequestDevicesetting::serialCalibration_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("accepted") << 0 << QStringList{"waiting 1", "waiting 0"};
    QTest::newRow("refused") << 1 << QStringList{"waiting 1", "error -1 4 Calibration"};
}

void tst_RequestDevicesetting::serialCalibration()
{
    QFETCH(int, status);
    QFETCH(QStringList, events);
    device->setSetStatus(0x65, uint8_t(status));
    connectAs("ZV610");
    // 259 = 0x103, and only its low byte 03 is sent.
    QCOMPARE(request(ACCESS_CALIBRATION_MODE, {{"calibrationMode", 259}}), events);
    QCOMPARE(device->setPayloads(), QList<QByteArray>{QByteArray::fromHex("6503")});
}

// Selects which reader setup and request each nfcCalibration row uses.
enum NfcCalibrationCase { NfcAccepted, NfcWrongPassword, NfcFailed, NfcNoTag, NfcNoPassword };

void tst_RequestDevicesetting::nfcCalibration_data()
{
    QTest::addColumn<int>("nfcCase");
    QTest::addColumn<QStringList>("events");
    // Tag search stages that all cases with a tag share; "stage 3 1" in the no-tag row marks the
    // search failing.
    const QStringList found{"waiting 1", "stage 2 0", "stage 3 0"};
    QTest::newRow("0: done") << int(NfcAccepted) << found + QStringList{"waiting 0"};
    QTest::newRow("no password: sent empty") << int(NfcNoPassword) << found + QStringList{"error 3 14 "};
    QTest::newRow("3: password asked again") << int(NfcWrongPassword) << found + QStringList{"error 3 14 "};
    QTest::newRow("1: failure of its own") << int(NfcFailed) << found + QStringList{"error 1 14 Calibration"};
    QTest::newRow("no tag: nothing sent") << int(NfcNoTag) << QStringList{"waiting 1", "stage 2 0", "stage 3 1"};
}

void tst_RequestDevicesetting::nfcCalibration()
{
    QFETCH(int, nfcCase);
    QFETCH(QStringList, events);
    SimNfcReader reader;
    if (nfcCase == NfcWrongPassword)
        reader.setPassword("654321");
    else if (nfcCase == NfcFailed)
        reader.setHeaderStatus(13, 1);
    else if (nfcCase == NfcNoTag)
        reader.setTagPresent(false);
    // The log is cleared after connecting, so the checks below see only this request's traffic.
    fixture->connectNfc(reader.portPath());
    reader.clearLog();
    QVariantMap map{{"calibrationMode", 259}};
    // In the NfcNoPassword row the map has no "password" key at all.
    if (nfcCase != NfcNoPassword)
        map.insert("password", "123456");
    QCOMPARE(request(ACCESS_CALIBRATION_MODE, map), events);
    const QList<SimNfcReader::Message> messages = reader.messages();
    if (nfcCase == NfcNoTag) {
        QCOMPARE(messages.size(), 0);
        // Only the tag search's own release: the request adds none.
        QCOMPARE(reader.events(), (QStringList{"reader 14", "reader 4a", "reader 52"}));
        return;
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(int(messages.at(0).command), 13);
    // Header bytes 15–20 carry the six-byte password, or six zero bytes when none was given.
    QCOMPARE(messages.at(0).header.mid(15, 6), nfcCase == NfcNoPassword ? QByteArray(6, '\0') : QByteArray("123456"));
    // Header byte 21 is the mode's low byte: 259 → 3.
    QCOMPARE(uint8_t(messages.at(0).header.at(21)), uint8_t(3));
    // In every case with a tag, the reader's last event is the release "reader 52".
    QCOMPARE(reader.events().last(), QStringLiteral("reader 52"));
}

// The overlay is hidden only after the pause: a request queued meanwhile runs inside it,
// and the reader is released after it.
void tst_RequestDevicesetting::nfcCalibrationPausesBeforeHiding()
{
    SimNfcReader reader;
    fixture->connectNfc(reader.portPath());
    reader.clearLog();
    wvpThread *w = fixture->worker();
    RequestSignalLog log(w);
    QStringList readerAtHide;
    // The connection's context lives only in this function, so the connection is dropped when the
    // function returns and the lambda's references to locals can't be used later.
    QObject context;
    QObject::connect(w, &wvpThread::waitingVisible, &context, [&](bool visible) {
        // Snapshots the reader log at the moment the overlay is hidden.
        if (!visible)
            readerAtHide = reader.events();
    }, Qt::DirectConnection);
    fixture->run([w] {
        // The login is queued first but can only run after this call returns, which is during
        // calibration's pause.
        QMetaObject::invokeMethod(w, [w] { w->getInfo(ACCESS_LOGIN, {QVariantMap()}); }, Qt::QueuedConnection);
        w->getInfo(ACCESS_CALIBRATION_MODE, {QVariantMap{{"calibrationMode", 3}, {"password", "123456"}}});
    });
    // "stage 1 0" from the queued login falls between the calibration stages and "waiting 0", so
    // the login runs before the overlay is hidden.
    QCOMPARE(log.take(), (QStringList{"waiting 1", "stage 2 0", "stage 3 0", "stage 1 0", "waiting 0"}));
    // The release has not happened when the overlay is hidden; it comes later.
    QVERIFY(!readerAtHide.contains("reader 52"));
    QCOMPARE(reader.events().last(), QStringLiteral("reader 52"));
}

void tst_RequestDevicesetting::loadNfcImage(SimNfcReader &reader, NfcImageFixture &image)
{
    // The first 128 bytes and the next 1024 bytes of the image are handed to the reader as two
    // separate parts.
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    fixture->connectNfc(reader.portPath());
    wvpThread *w = fixture->worker();
    QSignalSpy status(w, &wvpThread::getDevStatus);
    // Reading status loads the image into the worker; the product name check confirms which model
    // it was read as.
    request(ACCESS_READ_STATUS, QVariantMap());
    QCOMPARE(status.count(), 1);
    QString name;
    fixture->run([&] { name = w->productName; });
    QVERIFY2(name.contains("ZV"), qPrintable(name));
    // Clears the load traffic so callers can assert that a write touches the reader not at all.
    reader.clearLog();
}

// Over NFC the read answers from the image in memory, and a write without writeToFlash
// edits that image without touching the tag; the next read shows the edits.
void tst_RequestDevicesetting::nfcReadWrite()
{
    SimNfcReader reader;
    NfcImageFixture image;
    // Offsets in the image are absolute: interval at 450, collect interval at 448, block at 512
    // and rules at 384 and 398.
    image.putImage(450, LeBytes().u16(3600).data());
    image.putImage(448, LeBytes().u16(600).data());
    image.putImage(512, readBlock());
    image.putImage(384, ruleBytes(2, 350, -20, 90, 150, 1, 400, -30));
    image.putImage(398, ruleBytes(0, 0, 0, 90, 150, 1, 0, 0));
    // The abnormal record's seven bytes are not contiguous in the image, so each byte of
    // ABNORMAL_READ is placed at its own offset.
    const int abnormalAt[] = {454, 456, 457, 458, 461, 462, 463};
    for (int i = 0; i < 7; ++i)
        image.putImage(abnormalAt[i], ABNORMAL_READ.mid(i, 1));
    loadNfcImage(reader, image);

    GET_DEVICE_SETTING_INFO r = readSettings();
    QCOMPARE(r.reportingInterval, QString("3600"));
    QCOMPARE(r.thresholdDataCollectInterval, QString("600"));
    QCOMPARE(r.calibrationTemp.value, QString("-0.5"));
    QCOMPARE(r.calibrationCo2.alarmEnable, QString("40000"));
    QCOMPARE(r.abnormal.value, QString("-56"));
    QCOMPARE(r.abnormal.range, QString("300"));
    QCOMPARE(r.threshold.continueTime, QString("1"));
    QCOMPARE(r.alarm.continueTime, QString("90"));

    QVariantMap map = writeRequest();
    map.insert("productpn", "PNR");
    map.insert("calibrationTempValue", 123);
    QCOMPARE(request(ACCESS_WRITE_DEVICE_SETTING, map), (QStringList{"waiting 1", "waiting 0"}));
    // Without writeToFlash nothing reaches the reader: no message and no event.
    QCOMPARE(reader.messages().size(), 0);
    QCOMPARE(reader.events(), QStringList());
    QByteArray kept;
    wvpThread *w = fixture->worker();
    // 240 bytes from 384 cover both rules (384–411) and the block (512–623), since 384 + 240 = 624
    // = 512 + 112.
    fixture->run([&] { kept = QByteArray(reinterpret_cast<const char *>(w->nfcDeviceImage.image() + 384), 240); });
    QByteArray block = familyBlock("temp+humi");
    // PNR writes the temp+humi layout, and calibrationTempValue 123 replaces -5 in bytes 4–5.
    put16(block, 4, 123);
    QCOMPARE(kept.mid(512 - 384, 112).toHex(), block.toHex());
    // The rules are stored without their two-byte 52 0n prefix.
    QCOMPARE(kept.mid(0, 14).toHex(), RULE1_WRITE.mid(2).toHex());
    QCOMPARE(kept.mid(14, 14).toHex(), RULE2_WRITE.mid(2).toHex());

    r = readSettings();
    // The next read decodes the edited image: 123 ÷ 10 → "12.3" and group 1's -7 × 0.5 → "-3.5".
    QCOMPARE(r.calibrationTemp.value, QString("12.3"));
    QCOMPARE(r.calibrationHumi.value, QString("-3.5"));
    // 300 s ÷ 60 → 5. Rule 2's continue time is still 5 s, taken undivided, and its lock is 120 s
    // ÷ 60 → 2.
    QCOMPARE(r.threshold.continueTime, QString("5"));
    QCOMPARE(r.alarm.continueTime, QString("5"));
    QCOMPARE(r.alarm.lockTime, QString("2"));
    // The reporting interval keeps its earlier value.
    QCOMPARE(r.reportingInterval, QString("3600"));
}

void tst_RequestDevicesetting::nfcWriteToTag_data()
{
    QTest::addColumn<bool>("tag");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("written to the tag")
        << true << QStringList{"waiting 1", "stage 2 0", "stage 3 0", "waiting 0"};
    // Without a tag, the request stops at the failed search stage with no "waiting 0".
    QTest::newRow("no tag: nothing written") << false << QStringList{"waiting 1", "stage 2 0", "stage 3 1"};
}

void tst_RequestDevicesetting::nfcWriteToTag()
{
    QFETCH(bool, tag);
    QFETCH(QStringList, events);
    SimNfcReader reader;
    NfcImageFixture image;
    loadNfcImage(reader, image);
    reader.setTagPresent(tag);
    QVariantMap map = writeRequest();
    // XB selects the pressure layout, so the check at 732 can compare against
    // familyBlock("pressure").
    map.insert("productpn", "XB");
    // writeToFlash asks for the edited image to go to the tag, which needs the tag password.
    map.insert("writeToFlash", true);
    map.insert("password", "123456");
    QCOMPARE(request(ACCESS_WRITE_DEVICE_SETTING, map), events);
    const QList<SimNfcReader::Message> messages = reader.messages();
    QCOMPARE(messages.size(), tag ? 1 : 0);
    if (tag)
        QCOMPARE(messages.at(0).data.mid(512, 112).toHex(), familyBlock("pressure").toHex());
    // The reader is released both when the write succeeds and when no tag is found.
    QCOMPARE(reader.events().last(), QStringLiteral("reader 52"));
}

QTEST_GUILESS_MAIN(tst_RequestDevicesetting)
#include "tst_request_devicesetting.moc"
