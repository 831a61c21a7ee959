#include <QtTest>

#include "SimDeviceWorkerTest.h"
#include "StatusProfile.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QSignalSpy>
#include <ctime>

// The status read against simulated device models on a pty. Expected records are in
// tests/data/status, written from the device's answer layouts.
class tst_StatusRead : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void profiles_data();
    void profiles();
    void mustAnswerTimeOuts_data();
    void mustAnswerTimeOuts();
    void failedConfigVersionReadsOn();
    void flagsDoNotCarryOverToTheNextDevice();
    void shortRunStatusPart();
    void clockThatIsNoDate();
    void du4ClockCountsInUtc();

private:
    struct Outcome
    {
        QList<GET_DEVICE_INFO> records;
        QList<QList<QVariant>> errors;
    };
    // Logs in, then runs one status read the way the status request does.
    Outcome readStatus();
    QVariant workerMember(const QString &name);
};

namespace {
struct Flattener
{
    QVariantMap map;
    void operator()(const char *name, const QString &v) { map.insert(name, v); }
    void operator()(const char *name, int v) { map.insert(name, v); }
    void operator()(const char *name, bool v) { map.insert(name, v); }
};
}

void tst_StatusRead::init()
{
    startWorker();
}

void tst_StatusRead::cleanup()
{
    stopWorker();
}

tst_StatusRead::Outcome tst_StatusRead::readStatus()
{
    Outcome outcome;
    wvpThread *w = fixture->worker();
    if (fixture->connectSerial(device->portPath()) != 0) {
        qWarning("login failed");
        return outcome;
    }
    device->clearLog();
    QSignalSpy records(w, &wvpThread::getDevStatus);
    QSignalSpy errors(w, SIGNAL(commandError(int, int, QString)));
    fixture->run([w] {
        GET_DEVICE_INFO gdi;
        gdi.linkFlag = true;
        w->getStatusPageData(gdi);
    });
    for (const QList<QVariant> &args : records)
        outcome.records << args.at(0).value<GET_DEVICE_INFO>();
    for (const QList<QVariant> &args : errors)
        outcome.errors << args;
    return outcome;
}

QVariant tst_StatusRead::workerMember(const QString &name)
{
    QVariant v;
    wvpThread *w = fixture->worker();
    fixture->run([&] {
        const QHash<QString, QVariant> members = {
            {"productName", w->productName}, {"pnPrefix", w->pnPrefix}, {"isLoraDevice", w->isLoraDevice},
            {"isDu4Series", w->isDu4Series}, {"hasAnalogInputs", w->hasAnalogInputs}, {"ioCount", w->ioCount},
            {"editionFlag", w->editionFlag}, {"hasSerialPower", w->hasSerialPower},
            {"supportUssd", w->supportUssd}, {"supportSms", w->supportSms}, {"supportData", w->supportData},
            {"supportAws", w->supportAws}, {"supportCvussd", w->supportCvussd}, {"supportCvaws", w->supportCvaws},
            {"swVersionText", w->swVersionText}, {"hwVersionText", w->hwVersionText},
            {"applicationMode", w->applicationMode}, {"configVersion", w->configVersion}};
        v = members.value(name);
    });
    return v;
}

void tst_StatusRead::profiles_data()
{
    QTest::addColumn<QString>("profile");
    for (const char *p : {"KQ2381", "KQ23Y6", "KQ23Z9", "JH830", "VO741", "KQ2282-V38VH"})
        QTest::newRow(p) << QString(p);
}

void tst_StatusRead::profiles()
{
    QFETCH(QString, profile);
    StatusProfile model(profile);
    QVERIFY2(model.isValid(), qPrintable(StatusProfile::dataPath(profile)));
    model.install(*device);
    model.writeConfig();

    const Outcome outcome = readStatus();
    QCOMPARE(outcome.errors.size(), 0);
    QCOMPARE(outcome.records.size(), 1);

    // Every member is what the profile says; all others, the spares among them, stay empty.
    Flattener got;
    outcome.records.first().forEachMember(got);
    const QVariantMap expected = model.record();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(got.map.contains(it.key()), qPrintable("no member " + it.key()));
    for (auto it = got.map.cbegin(); it != got.map.cend(); ++it) {
        const QVariant want = expected.value(it.key(), QVariant(it.value().userType(), nullptr));
        QVERIFY2(it.value() == want || it.value().toString() == want.toString(),
                 qPrintable(QString("%1: got \"%2\", want \"%3\"").arg(it.key(), it.value().toString(),
                                                                         want.toString())));
    }

    const QVariantMap members = model.workerMembers();
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        QVERIFY2(workerMember(it.key()) == it.value() || workerMember(it.key()).toString() == it.value().toString(),
                 qPrintable(QString("%1: got %2").arg(it.key(), workerMember(it.key()).toString())));
    QCOMPARE(device->frameCount(), model.frames());
    bool monitorRunning = false;
    fixture->run([&] { monitorRunning = fixture->worker()->session->monitorThread->isRunning(); });
    QCOMPARE(monitorRunning, model.monitor());
}

void tst_StatusRead::mustAnswerTimeOuts_data()
{
    QTest::addColumn<QString>("silentPrefix");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<int>("frames");
    QTest::newRow("product name") << "71" << "" << 1;
    QTest::newRow("signal strength") << "0e" << "KQ2381" << 12;
    QTest::newRow("second input") << "0f02" << "KQ2381" << 14;
    QTest::newRow("run status part") << "21051e" << "KQ2381" << 18;
}

// A GET that must answer and times out ends the read with one error and no record.
void tst_StatusRead::mustAnswerTimeOuts()
{
    QFETCH(QString, silentPrefix);
    QFETCH(QString, productName);
    QFETCH(int, frames);
    StatusProfile model("KQ2381");
    model.setAnswer(silentPrefix, QJsonValue::Null);
    model.install(*device);

    const Outcome outcome = readStatus();
    QCOMPARE(outcome.records.size(), 0);
    QCOMPARE(outcome.errors.size(), 1);
    QCOMPARE(outcome.errors.first(), (QList<QVariant>{-1, int(CMD_ERROR_READ_STATUS), QString()}));
    QCOMPARE(workerMember("productName").toString(), productName);
    QCOMPARE(device->frameCount(), frames);
}

void tst_StatusRead::failedConfigVersionReadsOn()
{
    StatusProfile model("KQ2381");
    model.setAnswer("70", QJsonValue::Null);
    model.install(*device);
    const Outcome outcome = readStatus();
    QCOMPARE(outcome.errors.size(), 0);
    QCOMPARE(outcome.records.size(), 1);
    QCOMPARE(outcome.records.first().statusByte, 0);
    QCOMPARE(outcome.records.first().runStatus14, QString("1234"));
    QCOMPARE(workerMember("configVersion").toInt(), 0);
}

// A second device on the same worker starts from a clean model, not from the first one's.
void tst_StatusRead::flagsDoNotCarryOverToTheNextDevice()
{
    StatusProfile first("KQ2381");
    first.install(*device);
    QCOMPARE(readStatus().records.size(), 1);
    QCOMPARE(workerMember("isLoraDevice").toBool(), true);
    QCOMPARE(workerMember("supportUssd").toBool(), true);

    // A controller whose name sets no flag, with a part number without capability field.
    StatusProfile second("KQ2282-V38VH");
    second.setAnswer("71", "t:9999");
    second.setAnswer("75", "t:A06");
    second.install(*device);
    const Outcome outcome = readStatus();
    QCOMPARE(outcome.records.size(), 1);
    const GET_DEVICE_INFO &gdi = outcome.records.first();
    QCOMPARE(gdi.productName, QString("KQ9999"));
    QCOMPARE(gdi.subType, QString("KQ9999-A06"));
    QCOMPARE(gdi.devEui, QString());
    QCOMPARE(gdi.inputStatus, QString());
    QCOMPARE(gdi.signalValue2, QString("10asu(-93dbm)"));
    for (const char *flag : {"isLoraDevice", "hasAnalogInputs", "editionFlag", "hasSerialPower", "supportUssd",
                             "supportSms", "supportData"})
        QVERIFY2(!workerMember(flag).toBool(), flag);
    QCOMPARE(workerMember("ioCount").toInt(), 0);
    QCOMPARE(workerMember("pnPrefix").toString(), QString("A06"));
    // Name, serial, config, OEM, part numbers, versions, mode, clock, two signal GETs.
    QCOMPARE(device->frameCount(), 12);
}

// A run-status part that ends early: the items beyond it keep the values of the steps before.
void tst_StatusRead::shortRunStatusPart()
{
    StatusProfile model("KQ2381");
    QFile file(StatusProfile::dataPath("KQ2381"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString part = QJsonDocument::fromJson(file.readAll()).object().value("get").toObject()
                             .value("21051e").toString();
    model.setAnswer("21051e", part.left(2 * 30));
    model.install(*device);
    const Outcome outcome = readStatus();
    QCOMPARE(outcome.records.size(), 1);
    const GET_DEVICE_INFO &gdi = outcome.records.first();
    QCOMPARE(gdi.runStatus12, QString("7"));   // byte 26, inside
    QCOMPARE(gdi.runStatus13, QString());      // bytes 27-30, one past the end
    QCOMPARE(gdi.runStatus14, QString());
    QCOMPARE(gdi.inputStatus, QString("High /Low ")); // from the input GETs: 1 and 0
    QCOMPARE(gdi.outputStatus, QString("Low /Low "));
    QCOMPARE(gdi.deviceTime2, QString("2024-01-02 00:00:00"));
}

// A device clock that forms no valid date gives an empty date, a space and no weekday.
void tst_StatusRead::clockThatIsNoDate()
{
    StatusProfile model("KQ2381");
    model.setAnswer("0b", QJsonArray{"0000000000000000", "0000000000000000"});
    model.install(*device);
    const Outcome outcome = readStatus();
    QCOMPARE(outcome.records.size(), 1);
    QCOMPARE(outcome.records.first().deviceTime, QString(" "));
    QCOMPARE(outcome.records.first().deviceTime2, QString("1970-01-01 00:00:00"));
}

// A DU4-series device (third character 4) keeps UTC; the PC shows its own local time,
// here a zone eight hours ahead of UTC, with the weekday of the local date.
void tst_StatusRead::du4ClockCountsInUtc()
{
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "UTC-8");
    tzset();
    StatusProfile model("KQ2282-V38VH");
    model.setAnswer("71", "t:4100");
    // 2024-01-01 20:00:00, weekday byte 1 (not used).
    model.setAnswer("0b", QJsonArray{"0000140101e80701"});
    model.install(*device);
    const Outcome outcome = readStatus();
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
    QCOMPARE(outcome.records.size(), 1);
    QCOMPARE(outcome.records.first().deviceTime, QString("2024-01-02 04:00:00 Tuesday"));
    QCOMPARE(workerMember("isDu4Series").toBool(), true);
}

QTEST_GUILESS_MAIN(tst_StatusRead)
#include "tst_status_read.moc"
