/*
 * Drives the if-then rule requests through the worker against a SimRuleStore, which keeps written
 * records and answers reads from them. write() calls getInfo(3, slots) and collects the SMS texts,
 * errors and waiting flags the worker emits; read() calls getInfo(4) and collects the rule lists.
 * Each slot map holds a trigger in if_cbx and up to three actions, while saveToDev and isOnlyKqp
 * (dry run) decide what is sent. The tests cover the exact payloads per trigger and action kind, a
 * refused SET or overlong text ending the write, a rule read back in the window's form, and the
 * handling of odd answers on read.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <cstring>

#include "LeBytes.h"
#include "SimDeviceWorkerTest.h"
#include "SimRuleStore.h"
#include "qwvp.h"
#include "wvpThread.h"

// The if-then command requests against a simulated controller that keeps its rules:
// the write's frames on the wire and in the SMS text, its failure rule, and the read.
class tst_RequestCommands : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dryRunTextEqualsDeviceFrames();
    void wirePayloads_data();
    void wirePayloads();
    void failureEndsTheWrite_data();
    void failureEndsTheWrite();
    void textTooLongIsRefused_data();
    void textTooLongIsRefused();
    void roundTrip_data();
    void roundTrip();
    void readTriggerKinds_data();
    void readTriggerKinds();
    void readActionSlots_data();
    void readActionSlots();
    void readFailures_data();
    void readFailures();
    void readAfterDryRunReachesTheDevice();
    void longAnswersAreBounded();

private:
    // Holds the signals in emission order: SMS texts, commandError arguments as code, type and
    // detail, and each waitingVisible value.
    struct WriteReply { QStringList texts; QList<QVariantList> errors; QList<bool> waiting; };
    WriteReply write(const QVariantList &slotMaps);
    struct ReadReply { QList<QVariantList> lists; QList<QVariantList> errors; };
    ReadReply read();
    // Created in init and dropped in cleanup, so no stored rule or refusal carries over between
    // tests.
    QSharedPointer<SimRuleStore> store;
};

using Map = QVariantMap;

static QByteArray f32(float value)
{
    // Copies the float's bytes in memory order, the form the expected payloads use.
    QByteArray bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

static QByteArray addr(int code, int rule, int part = -1)
{
    // A store key made of the sub-command code and the rule number, plus a part byte for records
    // that have several parts, such as output action 1.
    QByteArray a;
    a.append(char(code)).append(char(rule));
    if (part >= 0)
        a.append(char(part));
    return a;
}

static Map slot(const Map &trigger, const QList<Map> &actions = {}, bool dryRun = false)
{
    // saveToDev is always true here, so a slot that is skipped must be built by hand. Actions past
    // the third are dropped.
    Map m{{"saveToDev", true}, {"isOnlyKqp", dryRun}, {"if_cbx", trigger}};
    const char *keys[] = {"then1_cbx", "then2_cbx", "then3_cbx"};
    for (int i = 0; i < actions.size() && i < 3; ++i)
        m.insert(keys[i], actions.at(i));
    return m;
}

// Values compared as the window reads them: numbers by their decimal text, floats marked,
// so a time that travels as a float ("3e+06") never matches a whole number.
static QVariant canon(const QVariant &v)
{
    // Nested maps are converted key by key, so a whole slot map can be compared in one go.
    if (v.userType() == QMetaType::QVariantMap) {
        Map out;
        const Map in = v.toMap();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), canon(it.value()));
        return out;
    }
    if (v.userType() == QMetaType::Double || v.userType() == QMetaType::Float)
        return QStringLiteral("float ") + v.toString();
    return v.toString();
}

static QByteArray json(const QVariant &v)
{
    // Compact JSON text makes the QCOMPAREs below compare and print whole maps as strings.
    return QJsonDocument(QJsonObject::fromVariantMap(canon(v).toMap())).toJson(QJsonDocument::Compact);
}

void tst_RequestCommands::init()
{
    startWorker();
    store.reset(new SimRuleStore);
    SimRuleStore *rules = store.data();
    // The lambda holds a raw pointer to the store, which is why cleanup stops the worker before it
    // resets the store.
    device->setHandler([rules](uint8_t type, const QByteArray &payload) { return rules->handle(type, payload); });
    connectWorker();
}

void tst_RequestCommands::cleanup()
{
    stopWorker();
    store.reset();
}

tst_RequestCommands::WriteReply tst_RequestCommands::write(const QVariantList &slotMaps)
{
    WriteReply reply;
    wvpThread *w = fixture->worker();
    // The connections belong to this local object and are removed when it is destroyed at return,
    // so a later call never appends to a finished reply.
    QObject context;
    // Direct connections run the lambdas in the emitting thread, filling reply while the request
    // runs.
    connect(w, &wvpThread::sendSmsTxt, &context, [&](const QString &t) { reply.texts << t; }, Qt::DirectConnection);
    connect(w, &wvpThread::commandError, &context,
            [&](int c, int t, const QString &d) { reply.errors << QVariantList{c, t, d}; }, Qt::DirectConnection);
    connect(w, &wvpThread::waitingVisible, &context, [&](bool v) {
        QVERIFY(!reply.texts.isEmpty()); // the text comes first
        reply.waiting << v;
    }, Qt::DirectConnection);
    // Request code 3 is the rule write.
    fixture->run([w, slotMaps] { w->getInfo(3, slotMaps); });
    return reply;
}

tst_RequestCommands::ReadReply tst_RequestCommands::read()
{
    ReadReply reply;
    wvpThread *w = fixture->worker();
    QObject context;
    connect(w, &wvpThread::getDevCommand, &context, [&](const QVariantList &l) { reply.lists << l; },
            Qt::DirectConnection);
    connect(w, &wvpThread::commandError, &context,
            [&](int c, int t, const QString &d) { reply.errors << QVariantList{c, t, d}; }, Qt::DirectConnection);
    // Any waitingVisible during a read fails the test.
    connect(w, &wvpThread::waitingVisible, &context, [] { QFAIL("the read hides no overlay"); }, Qt::DirectConnection);
    // Request code 4 is the rule read and takes no slot list.
    fixture->run([w] { w->getInfo(4, {}); });
    return reply;
}

// Frames of the rule sub-commands (GET 04, SET 05) in the device's log.
static QStringList ruleFrames(const SimDevice &device)
{
    QStringList out;
    for (const QString &f : device.frames())
        if (f.mid(2, 2) == "05" || f.mid(2, 2) == "04")
            out << f;
    return out;
}

static QVariantList eightSlots(bool dryRun)
{
    return {
        slot(Map{{"index", 1}, {"timeisTime", "07:30"}, {"timeisDay", 8}}, {Map{{"index", 1}}}, dryRun),
        slot(Map{{"index", 3}, {"inputLevel", 0}, {"continueForSec", 5000}, {"setLockTime", 60000}},
             {Map{{"index", 4}, {"level", 0}, {"delay", 3000000.0}, {"duration", 1000}}}, dryRun),
        slot(Map{{"index", 7}, {"ussd", "open"}}, {Map{{"index", 2}, {"ussd", "done"}}, Map{{"index", 6}}}, dryRun),
        Map{{"saveToDev", false}, {"isOnlyKqp", dryRun}, {"if_cbx", Map{{"index", 2}}}},
        slot(Map{{"index", 9}, {"analogStatus", 2}, {"aboveValue", 12.5}, {"belowValue", 3.0}}, {Map{{"index", 3}}},
             dryRun),
        slot(Map{{"index", 11}, {"mudbusChannelStatus", 9}, {"mudbusStatus", 4}, {"aboveValue", 1.5}}, {}, dryRun),
        slot(Map{{"index", 13}, {"counterNum", 100}}, {Map{{"index", 5}, {"level", 2}}}, dryRun),
        Map{{"saveToDev", true}, {"isOnlyKqp", dryRun}},
    };
}

void tst_RequestCommands::dryRunTextEqualsDeviceFrames()
{
    // A dry run emits one text beginning with a newline and a single waitingVisible(false), and no
    // rule frame reaches the device.
    const WriteReply dry = write(eightSlots(true));
    QCOMPARE(dry.errors.size(), 0);
    QCOMPARE(dry.texts.size(), 1);
    QCOMPARE(dry.waiting, QList<bool>{false});
    QVERIFY(ruleFrames(*device).isEmpty());
    QVERIFY(dry.texts.first().startsWith('\n'));

    const WriteReply real = write(eightSlots(false));
    QCOMPARE(real.errors.size(), 0);
    const QStringList onWire = ruleFrames(*device);
    // The text lines after the leading newline are exactly the hex frames the real write puts on
    // the wire, in order, and the real write emits the same text.
    QCOMPARE(dry.texts.first().split('\n').mid(1), onWire);
    QCOMPARE(real.texts, dry.texts);
    // The passed-over slot 4 sends nothing; the empty slot 8 sends its header alone.
    for (const QString &f : onWire)
        QVERIFY2(f.mid(10, 2) != "04", qPrintable(f));
    // Slot 8 sends a header for rule 8 with third byte 0 instead of 1 and every mask zero.
    QCOMPARE(onWire.last(), QStringLiteral("7e051500050800") + QString(26, '0') + "7e");
    bool recording = true, dryRun = true;
    wvpThread *w = fixture->worker();
    // Both session flags are cleared once the write ends, so the next request is neither recorded
    // nor a dry run.
    fixture->run([&] { recording = w->session->frameRecording; dryRun = w->session->dryRun; });
    QVERIFY(!recording);
    QVERIFY(!dryRun);
}

void tst_RequestCommands::wirePayloads_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<Map>("slotMap");
    QTest::addColumn<QList<QByteArray>>("payloads");
    auto header = [](int rule, uint32_t m1, uint32_t m2, uint32_t a) {
        // A header is code 5, the rule, 1, 0, then trigger masks m1 and m2 and action mask a as
        // 32-bit words.
        return LeBytes().u8(5).u8(rule).u8(1).u8(0).u32(m1).u32(m2).u32(a).data();
    };
    QTest::newRow("time 07:30 every day, rule 2")
        << 2 << slot(Map{{"index", 1}, {"timeisTime", "07:30"}, {"timeisDay", 0}})
        << QList<QByteArray>{QByteArray::fromHex("0c0201001e070000000000"), header(2, 0x800, 0, 0)};
    QTest::newRow("Modbus channel 9 within")
        << 1 << slot(Map{{"index", 11}, {"mudbusChannelStatus", 9}, {"mudbusStatus", 4}, {"aboveValue", 1.5},
                         {"belowValue", "0.25"}, {"continueForSecMudbus", 2000}, {"setLockTime", 7}})
        << QList<QByteArray>{LeBytes().u8(0x31).u8(1).u8(9).u8(4).u32(2000).u32(7).raw(f32(1.5f)).raw(f32(0.25f)).data(),
                             header(1, 0, 0x4010000, 0)};
    QTest::newRow("Modbus true sends no thresholds")
        << 1 << slot(Map{{"index", 11}, {"mudbusChannelStatus", 16}, {"mudbusStatus", 1}, {"aboveValue", 1.5},
                         {"belowValue", 2.5}})
        << QList<QByteArray>{LeBytes().u8(0x31).u8(1).u8(16).u8(1).zeros(16).data(), header(1, 0, 0x4800000, 0)};
    QTest::newRow("analog above: lock time first")
        << 3 << slot(Map{{"index", 10}, {"analogStatus", 0}, {"aboveValue", 4.0}, {"belowValue", 9.0},
                         {"setLockTime", 5}, {"continueForSecAnalog", 60}})
        << QList<QByteArray>{LeBytes().u8(0x2c).u8(3).u8(2).u8(0).u32(5).u32(60).raw(f32(4.0f)).zeros(4).data(),
                             header(3, 0x8000, 0, 0)};
    QTest::newRow("input 1 high level drops the duration")
        << 1 << slot(Map{{"index", 3}, {"inputLevel", 3}, {"continueForSec", 5000}, {"setLockTime", 100}})
        << QList<QByteArray>{QByteArray::fromHex("070101030000000064000000"), header(1, 0x4, 0, 0)};
    QTest::newRow("inputs 1 and 2 falling")
        << 4 << slot(Map{{"index", 6}, {"inputLevel", 1}, {"continueForSec", 5000}})
        << QList<QByteArray>{QByteArray::fromHex("070401018813000000000000"),
                             QByteArray::fromHex("070402018813000000000000"), header(4, 0, 0x21, 0)};
    QTest::newRow("counter 2 at 100, then status message and output 1 for 50 min")
        << 2 << slot(Map{{"index", 13}, {"counterNum", 100}},
                     {Map{{"index", 1}}, Map{{"index", 4}, {"level", 2}, {"delay", 3000000.0f}, {"duration", "3e+06"},
                                             {"low", 250.0}, {"high", 750}}})
        << QList<QByteArray>{QByteArray::fromHex("070202056400000000000000"),
                             QByteArray("\x0a\x02", 2) + "@status message@",
                             LeBytes().u8(8).u8(2).u8(1).u8(4).u32(3000000).u32(3000000).u32(250).u32(750).data(),
                             header(2, 0x2000000, 0, 0x5)};
    QTest::newRow("trigger code 20: actions only")
        << 8 << slot(Map{{"index", 20}}, {Map{{"index", 3}}, Map{{"index", 6}}})
        << QList<QByteArray>{header(8, 0, 0, 0x18)};
    QTest::newRow("253-character message fits")
        << 1 << slot(Map{{"index", 7}, {"ussd", QString(253, 'x')}})
        << QList<QByteArray>{QByteArray("\x09\x01", 2) + QByteArray(253, 'x'), header(1, 0x400, 0, 0)};
}

void tst_RequestCommands::wirePayloads()
{
    QFETCH(int, rule);
    QFETCH(Map, slotMap);
    QFETCH(QList<QByteArray>, payloads);
    QVariantList slotMaps;
    // Earlier slots are maps without saveToDev that send nothing, so the log holds only the tested
    // rule's payloads.
    for (int i = 1; i < rule; ++i)
        slotMaps << Map();
    slotMaps << slotMap;
    const WriteReply reply = write(slotMaps);
    QCOMPARE(reply.errors.size(), 0);
    QCOMPARE(device->setPayloads(), payloads);
}

void tst_RequestCommands::failureEndsTheWrite_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Map>("slotMap");
    QTest::newRow("header") << 0x05 << slot(Map{{"index", 2}});
    QTest::newRow("empty header") << 0x05 << Map{{"saveToDev", true}};
    QTest::newRow("analog condition") << 0x2c << slot(Map{{"index", 9}, {"analogStatus", 1}});
    QTest::newRow("Modbus condition") << 0x31 << slot(Map{{"index", 11}, {"mudbusChannelStatus", 3}});
    QTest::newRow("custom message") << 0x0a << slot(Map{{"index", 8}}, {Map{{"index", 2}, {"ussd", "hi"}}});
    QTest::newRow("time") << 0x0c << slot(Map{{"index", 1}, {"timeisTime", "12:00"}});
    QTest::newRow("input condition") << 0x07 << slot(Map{{"index", 5}, {"inputLevel", 2}});
    QTest::newRow("output action") << 0x08 << slot(Map{{"index", 2}}, {Map{{"index", 5}, {"level", 1}}});
}

void tst_RequestCommands::failureEndsTheWrite()
{
    QFETCH(int, code);
    QFETCH(Map, slotMap);
    // SETs with this code for rule 5 are refused.
    store->refuseSets(uint8_t(code), 5);
    const WriteReply reply = write(QVariantList{slotMap, slotMap, slotMap, slotMap, slotMap, slotMap, slotMap, slotMap});
    // One error whose detail names rule 5; no SMS text and no waiting change follow.
    QCOMPARE(reply.errors, (QList<QVariantList>{{-1, 0, "5"}}));
    QVERIFY(reply.texts.isEmpty());
    QVERIFY(reply.waiting.isEmpty());
    for (int rule = 1; rule <= 8; ++rule)
        QCOMPARE(store->holds(addr(5, rule)), rule < 5);
    for (const QByteArray &p : device->setPayloads())
        QVERIFY2(uint8_t(p[1]) <= 5, p.toHex().constData());
    // The refused SET is the last one sent.
    QCOMPARE(uint8_t(device->setPayloads().last()[0]), uint8_t(code));
    bool recording = true, dryRun = true;
    wvpThread *w = fixture->worker();
    fixture->run([&] { recording = w->session->frameRecording; dryRun = w->session->dryRun; });
    QVERIFY(!recording);
    QVERIFY(!dryRun);
}

void tst_RequestCommands::textTooLongIsRefused_data()
{
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<Map>("slotMap");
    QTest::newRow("message trigger") << false << slot(Map{{"index", 7}, {"ussd", QString(254, 'a')}});
    // Even a dry run, which sends nothing, refuses overlong text.
    QTest::newRow("message trigger, dry run") << true << slot(Map{{"index", 7}, {"ussd", QString(300, 'a')}}, {}, true);
    QTest::newRow("custom message") << false << slot(Map{{"index", 2}}, {Map{{"index", 2}, {"ussd", QString(254, 'b')}}});
}

void tst_RequestCommands::textTooLongIsRefused()
{
    QFETCH(bool, dryRun);
    QFETCH(Map, slotMap);
    // Rule 1 sends its header, then rule 2's text is refused before any of its frames go out, so
    // the error names rule "2".
    const WriteReply reply = write(QVariantList{slot(Map{{"index", 2}}, {}, dryRun), slotMap});
    QCOMPARE(reply.errors, (QList<QVariantList>{{-1, 0, "2"}}));
    QVERIFY(reply.texts.isEmpty());
    QCOMPARE(device->setPayloads().size(), dryRun ? 0 : 1);
}

void tst_RequestCommands::roundTrip_data()
{
    QTest::addColumn<Map>("slotMap");
    QTest::addColumn<Map>("expected");
    QTest::addColumn<QString>("notCarried");
    const Map none;
    // setLockTime 9 reads back as 0.
    QTest::newRow("time") << slot(Map{{"index", 1}, {"timeisTime", "07:05"}, {"timeisDay", 9}, {"setLockTime", 9}})
        << Map{{"if_cbx", Map{{"index", 1}, {"timeisTime", "07:05"}, {"timeisDay", 9}, {"setLockTime", 0},
                              {"continueForSec", 0}}}, {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none}}
        << "a time trigger has no lock-out time";
    // Actions read back in mask order, not in the order they were given.
    QTest::newRow("weak signal, alarm and restart")
        << slot(Map{{"index", 2}}, {Map{{"index", 3}}, Map{{"index", 6}}})
        << Map{{"if_cbx", Map{{"index", 2}, {"setLockTime", 0}, {"continueForSec", 0}}},
               {"then1_cbx", Map{{"index", 6}}}, {"then2_cbx", Map{{"index", 3}}}, {"then3_cbx", none}}
        << "action order: mask 0x18 reads restart before alarm";
    // The 5000.0 duration and the float delay read back as integers, and the non-ASCII message
    // text survives.
    QTest::newRow("input 2 rising, output 2 and custom message, level 0, 50 min delay")
        << slot(Map{{"index", 4}, {"inputLevel", 0}, {"continueForSec", 5000.0}, {"setLockTime", 60000}},
                {Map{{"index", 2}, {"ussd", "caf\u00e9"}},
                 Map{{"index", 5}, {"level", 0}, {"delay", 3000000.0f}, {"duration", 1000}, {"high", 5}}})
        << Map{{"if_cbx", Map{{"index", 4}, {"inputLevel", 0}, {"continueForSec", 5000}, {"setLockTime", 60000}}},
               {"then1_cbx", Map{{"index", 5}, {"level", 0}, {"delay", 3000000}, {"duration", 1000}, {"high", 5},
                                 {"low", 0}, {"durationWF", 0}}},
               {"then2_cbx", Map{{"index", 2}, {"ussd", "caf\u00e9"}}}, {"then3_cbx", none}}
        << "action order: mask 0x6 reads output 2 before the message";
    QTest::newRow("inputs 1 or 2 changing, output 1 level 1 with low time")
        << slot(Map{{"index", 5}, {"inputLevel", 2}, {"continueForSec", 10}},
                {Map{{"index", 4}, {"level", 1}, {"low", 40}, {"durationWF", 77}}})
        << Map{{"if_cbx", Map{{"index", 5}, {"inputLevel", 2}, {"continueForSec", 10}, {"setLockTime", 0}}},
               {"then1_cbx", Map{{"index", 4}, {"level", 1}, {"delay", 0}, {"duration", 0}, {"high", 0},
                                 {"low", 40}, {"durationWF", 0}}},
               {"then2_cbx", none}, {"then3_cbx", none}}
        << "durationWF: only level code 2 carries it, and no level yields that code";
    // With inputLevel 4, continueForSec 10 reads back as 0.
    QTest::newRow("inputs 1 and 2 low, output 2 level 2, status message")
        << slot(Map{{"index", 6}, {"inputLevel", 4}, {"continueForSec", 10}},
                {Map{{"index", 1}}, Map{{"index", 5}, {"level", 2}, {"duration", 20}}})
        << Map{{"if_cbx", Map{{"index", 6}, {"inputLevel", 4}, {"continueForSec", 0}, {"setLockTime", 0}}},
               {"then1_cbx", Map{{"index", 5}, {"level", 2}, {"delay", 0}, {"duration", 20}, {"high", 0},
                                 {"low", 0}, {"durationWF", 0}}},
               {"then2_cbx", Map{{"index", 1}, {"ussd", "@status message@"}}}, {"then3_cbx", none}}
        << "the duration of level triggers; the status message reads back with its marker text";
    QTest::newRow("message, output 1 level 3")
        << slot(Map{{"index", 7}, {"ussd", "go"}}, {Map{{"index", 4}, {"level", 3}}})
        << Map{{"if_cbx", Map{{"index", 7}, {"ussd", "go"}, {"setLockTime", 0}, {"continueForSec", 0}}},
               {"then1_cbx", Map{{"index", 4}, {"level", 3}, {"delay", 0}, {"duration", 0}, {"high", 0},
                                 {"low", 0}, {"durationWF", 0}}},
               {"then2_cbx", none}, {"then3_cbx", none}}
        << "";
    QTest::newRow("restart") << slot(Map{{"index", 8}})
        << Map{{"if_cbx", Map{{"index", 8}, {"setLockTime", 0}, {"continueForSec", 0}}},
               {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none}} << "";
    // Status 1 keeps only the below threshold; thresholds read back as two-decimal texts.
    QTest::newRow("analog 1 below")
        << slot(Map{{"index", 9}, {"analogStatus", 1}, {"aboveValue", 7.0}, {"belowValue", 12.5},
                    {"continueForSecAnalog", 3000000.0}, {"setLockTime", 2}})
        << Map{{"if_cbx", Map{{"index", 9}, {"analogStatus", 1}, {"aboveValue", "0.00"}, {"belowValue", "12.50"},
                              {"continueForSecAnalog", 3000000}, {"setLockTime", 2}}},
               {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none}}
        << "the threshold the status does not use; thresholds come back as two-decimal texts";
    QTest::newRow("analog 2 within")
        << slot(Map{{"index", 10}, {"analogStatus", 2}, {"aboveValue", 1.0}, {"belowValue", 3.0}})
        << Map{{"if_cbx", Map{{"index", 10}, {"analogStatus", 2}, {"aboveValue", "1.00"}, {"belowValue", "3.00"},
                              {"continueForSecAnalog", 0}, {"setLockTime", 0}}},
               {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none}} << "";
    QTest::newRow("Modbus channel 12 above")
        << slot(Map{{"index", 11}, {"mudbusChannelStatus", 12}, {"mudbusStatus", 2}, {"aboveValue", 2.25},
                    {"continueForSecMudbus", 600000}, {"setLockTime", 30}})
        << Map{{"if_cbx", Map{{"index", 11}, {"mudbusChannelStatus", 12}, {"mudbusStatus", 2}, {"aboveValue", "2.25"},
                              {"belowValue", "0.00"}, {"continueForSecMudbus", 600000}, {"setLockTime", 30}}},
               {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none}} << "";
    // A counter trigger reads back with no lock or duration keys.
    QTest::newRow("counter 1") << slot(Map{{"index", 12}, {"counterNum", 42}, {"setLockTime", 5}})
        << Map{{"if_cbx", Map{{"index", 12}, {"counterNum", 42}}},
               {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none}}
        << "a counter trigger has no lock-out time";
    QTest::newRow("empty rule") << Map{{"saveToDev", true}} << Map{{"if_cbx", Map{{"index", 0}}}} << "";
}

void tst_RequestCommands::roundTrip()
{
    QFETCH(Map, slotMap);
    QFETCH(Map, expected);
    QFETCH(QString, notCarried);
    // Rule 3 is written after two empty slots; the read returns all eight rules, and only rule 3
    // and the unwritten rule 1 are compared.
    const WriteReply written = write(QVariantList{Map(), Map(), slotMap});
    QCOMPARE(written.errors.size(), 0);
    const ReadReply reply = read();
    QCOMPARE(reply.errors.size(), 0);
    QCOMPARE(reply.lists.size(), 1);
    QCOMPARE(reply.lists.first().size(), 8);
    QCOMPARE(json(reply.lists.first().at(2)), json(expected));
    QCOMPARE(json(reply.lists.first().at(0)), json(Map{{"if_cbx", Map{{"index", 0}}}}));
    if (!notCarried.isEmpty())
        qDebug("not carried by the protocol: %s", qPrintable(notCarried));
}

void tst_RequestCommands::readTriggerKinds_data()
{
    QTest::addColumn<uint>("mask1");
    QTest::addColumn<uint>("mask2");
    QTest::addColumn<Map>("trigger");
    const Map zeros{{"setLockTime", 0}, {"continueForSec", 0}};
    // Two bits in the first mask give no trigger, only zeroed lock and duration.
    QTest::newRow("two trigger bits") << 0x801u << 0u << zeros;
    QTest::newRow("both words 0") << 0u << 0u << zeros;
    QTest::newRow("bank bit alone") << 0u << 0x4000000u << zeros;
    // Channel bits in the second mask start at 0x10000 for channel 1, so 0x800000 is channel 8.
    QTest::newRow("channel 8") << 0u << 0x800000u
        << Map{{"index", 11}, {"mudbusChannelStatus", 8}, {"mudbusStatus", 0}, {"aboveValue", "0.00"},
               {"belowValue", "0.00"}, {"continueForSecMudbus", 0}, {"setLockTime", 0}};
    // A channel bit in the second mask wins over 0x1000000 in the first.
    QTest::newRow("channel wins over counter") << 0x1000000u << 0x10000u
        << Map{{"index", 11}, {"mudbusChannelStatus", 1}, {"mudbusStatus", 0}, {"aboveValue", "0.00"},
               {"belowValue", "0.00"}, {"continueForSecMudbus", 0}, {"setLockTime", 0}};
    // 0x800 in the first mask together with a channel bit and 0x4000000 gives no trigger.
    QTest::newRow("time disabled") << 0x800u << 0x4010000u << zeros;
}

void tst_RequestCommands::readTriggerKinds()
{
    QFETCH(uint, mask1);
    QFETCH(uint, mask2);
    QFETCH(Map, trigger);
    // Only rule 1 gets a header; rules 2 to 8 stay empty in the store.
    store->setRecord(addr(5, 1), LeBytes().u8(1).u8(0).u32(mask1).u32(mask2).u32(0).data());
    const ReadReply reply = read();
    QCOMPARE(reply.lists.size(), 1);
    QCOMPARE(json(reply.lists.first().at(0).toMap().value("if_cbx")), json(trigger));
}

void tst_RequestCommands::readActionSlots_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<QVariantList>("kinds");
    QTest::addColumn<int>("reads");
    QTest::newRow("0") << 0u << QVariantList{-1, -1, -1} << 0;
    // 0x1F sets five bits but only three slots exist: output 1, output 2 and a custom message.
    QTest::newRow("0x1F") << 0x1Fu << QVariantList{4, 5, 2} << 3;
    // 0x18 gives restart and alarm, neither of which needs an extra GET.
    QTest::newRow("0x18") << 0x18u << QVariantList{6, 3, -1} << 0;
    QTest::newRow("0x20") << 0x20u << QVariantList{-1, -1, -1} << 0;
    QTest::newRow("0x6") << 0x6u << QVariantList{5, 1, -1} << 2;
}

void tst_RequestCommands::readActionSlots()
{
    QFETCH(uint, mask);
    QFETCH(QVariantList, kinds);
    QFETCH(int, reads);
    // Restart trigger: no trigger read.
    store->setRecord(addr(5, 1), LeBytes().u8(1).u8(0).u32(0x2000).u32(0).u32(mask).data());
    // The marker in lower case, even after an 'x', reads as a status message (kind 1), while the
    // upper-case text reads as a custom message (kind 2).
    store->setRecord(addr(0x0a, 1), mask == 0x6 ? "x@status message@" : "@STATUS MESSAGE@");
    // Output part 1 holds level code 2, delay 1, duration 2, low 0 and high 4.
    store->setRecord(addr(8, 1, 1), LeBytes().u8(2).u32(1).u32(2).u32(0).u32(4).data());
    const ReadReply reply = read();
    QCOMPARE(reply.lists.size(), 1);
    // Eight header GETs, plus one for each output or message action read.
    QCOMPARE(store->getCount(), 8 + reads);
    const Map command = reply.lists.first().at(0).toMap();
    const char *keys[] = {"then1_cbx", "then2_cbx", "then3_cbx"};
    for (int i = 0; i < 3; ++i) {
        const Map action = command.value(keys[i]).toMap();
        QCOMPARE(action.value("index", -1).toInt(), kinds.at(i).toInt());
        if (action.value("index") == 4) // level code 2 has no editor level; low 0 clears durationWF
            QCOMPARE(json(action), json(Map{{"index", 4}, {"delay", 1}, {"duration", 0}, {"high", 4},
                                            {"low", 0}, {"durationWF", 0}}));
    }
}

void tst_RequestCommands::readFailures_data()
{
    QTest::addColumn<QByteArray>("silent");
    QTest::addColumn<int>("reads");
    QTest::newRow("last read of rule 8") << addr(0x0a, 8) << 7 + 1 + 1 + 3; // headers, condition, two outputs, text
    QTest::newRow("header of rule 1") << addr(5, 1) << 1;
}

void tst_RequestCommands::readFailures()
{
    QFETCH(QByteArray, silent);
    QFETCH(int, reads);
    // Rule 8 has trigger mask 0x4 and action mask 0x7.
    store->setRecord(addr(5, 8), LeBytes().u8(1).u8(0).u32(0x4).u32(0).u32(0x7).data());
    store->silenceGet(silent);
    const ReadReply reply = read();
    QVERIFY(reply.lists.isEmpty());
    // A failed read emits no list and reports -1, 1 with an empty detail.
    QCOMPARE(reply.errors, (QList<QVariantList>{{-1, 1, ""}}));
    // Reading stops at the first silent answer: silencing rule 1's header leaves a single GET.
    QCOMPARE(store->getCount(), reads);
}

void tst_RequestCommands::readAfterDryRunReachesTheDevice()
{
    QCOMPARE(write(QVariantList{slot(Map{{"index", 2}}, {}, true)}).texts.size(), 1);
    const ReadReply reply = read();
    QCOMPARE(reply.lists.size(), 1);
    // Eight header GETs show that the dry run left nothing that keeps the read from the device.
    QCOMPARE(store->getCount(), 8);
}

void tst_RequestCommands::longAnswersAreBounded()
{
    // A header answer past its 14 bytes and a message text that fills a whole answer.
    store->setRecord(addr(5, 1), LeBytes().u8(1).u8(0).u32(0x400).u32(0).u32(0).raw(QByteArray(26, '\x7f')).data());
    QByteArray text(314, 'z');
    // Byte 0xE9 reads back as U+00E9, one character per byte, so all 314 bytes survive.
    text[0] = char(0xE9);
    store->setRecord(addr(9, 1), text);
    const ReadReply reply = read();
    QCOMPARE(reply.lists.size(), 1);
    const Map trigger = reply.lists.first().at(0).toMap().value("if_cbx").toMap();
    QCOMPARE(trigger.value("index").toInt(), 7);
    const QString ussd = trigger.value("ussd").toString();
    QCOMPARE(ussd.size(), 314);
    QCOMPARE(ussd.at(0), QChar(0xE9));
}

QTEST_GUILESS_MAIN(tst_RequestCommands)
#include "tst_request_commands.moc"
