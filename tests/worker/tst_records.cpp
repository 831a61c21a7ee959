/*
 * Checks two things for each record type the worker emits: that it survives a queued signal into
 * another thread unchanged, and that a default-built record holds only empty values. Both checks
 * walk a record through its forEachMember visitor. Filler writes a numbered value into every
 * member, and Flattener reads members back into a flat name-to-value map while counting them by
 * kind. checkDefaults compares those counts with the expected layouts. roundTrip fills a record,
 * emits it through a RecordSender signal to a RecordReceiver on its own QThread, and compares the
 * flattened maps. initTestCase must register the record types before any row runs.
 */
#include <QtTest>

#include "RecordTypes.h"

#include <QThread>

// The records that the worker sends to the window must cross a queued connection into
// another thread with every member intact.

namespace {

// Gives every member a value of its own, so that a member copied into the wrong place shows.
struct Filler
{
    // Shared across every member visited, whatever its type, so each value carries a new number;
    // if two members came before an int, that int gets 1003.
    int counter = 0;
    QString prefix;
    // The dotted path plus the running number, so members with equal names in different
    // sub-records still get different text.
    void operator()(const char *name, QString &v) { v = prefix + name + QString::number(++counter); }
    // Offset by 1000 so no filled int equals the default 0.
    void operator()(const char *, int &v) { v = 1000 + ++counter; }
    // Alternates with the counter: odd-numbered members are true, even-numbered ones stay at the
    // default false.
    void operator()(const char *, bool &v) { v = (++counter % 2) == 1; }
    void operator()(const char *name, QVariantList &v)
    {
        // The list holds a map with the counter and the member name, then the counter again, so
        // both list elements depend on the member.
        QVariantMap m;
        m.insert("num", ++counter);
        m.insert("name", QString(name));
        v = {m, QVariant(counter)};
    }
    // Anything else is a sub-record.
    template<class Sub>
    void operator()(const char *name, Sub &sub)
    {
        // The sub-record is walked with a dotted prefix, and the outer prefix is restored
        // afterwards, so nested names read "outer.inner" and later siblings are unaffected.
        const QString outer = prefix;
        prefix = outer + name + ".";
        sub.forEachMember(*this);
        prefix = outer;
    }
};

// Flattens a record into name -> value, sub-records as "outer.inner".
struct Flattener
{
    // Keyed by dotted path, so a nested member's key holds its sub-record's name.
    QVariantMap map;
    QString prefix;
    // Counts of "text", "int", "bool", "list" and "sub" over the whole tree, nested members
    // included.
    QMap<QString, int> kinds;
    // Counts only members visited while the prefix is empty, that is, the record's own members.
    int topLevel = 0;
    void operator()(const char *name, const QString &v) { add(name, v, "text"); }
    void operator()(const char *name, int v) { add(name, v, "int"); }
    void operator()(const char *name, bool v) { add(name, v, "bool"); }
    void operator()(const char *name, const QVariantList &v) { add(name, v, "list"); }
    template<class Sub>
    void operator()(const char *name, const Sub &sub)
    {
        const QString outer = prefix;
        prefix = outer + name + ".";
        sub.forEachMember(*this);
        prefix = outer;
        // This runs after the prefix is restored, so the sub-record counts once as "sub" and, when
        // it sits at the top, once toward topLevel; its inner members add nothing there.
        // GET_DEVICE_SETTING_INFO's 30 own texts and 18 sub-records give topLevel 48.
        kinds["sub"]++;
        topLevel += prefix.isEmpty();
    }
    void add(const char *name, const QVariant &v, const char *kind)
    {
        // A repeated path overwrites the earlier value while kinds still rises, so the map can
        // hold fewer entries than the counts add up to.
        map.insert(prefix + name, v);
        kinds[kind]++;
        topLevel += prefix.isEmpty();
    }
};

template<class T>
QVariantMap flatten(const T &r)
{
    Flattener f;
    r.forEachMember(f);
    return f.map;
}

} // namespace

// One signal per record type that is sent, so each roundTrip row picks its type through a signal
// pointer.
class RecordSender : public QObject
{
    Q_OBJECT
signals:
    void sendDeviceInfo(GET_DEVICE_INFO r);
    void sendGeneral(GET_GENGERAL_INFO r);
    void sendApplication(GET_APPLICATION_INFO r);
    void sendModbus(GET_MUDBUS_GENGERAL_INFO r);
    void sendChannels(GET_CHANNEL_MUDBUS r);
    void sendZ9(GET_Z9_GENGERAL_INFO r);
    void sendLora(GET_LORA_GENGERAL_INFO r);
    void sendLoraStatus(GET_LORA_STATUS_INFO r);
    void sendDeviceSetting(GET_DEVICE_SETTING_INFO r);
};

class RecordReceiver : public QObject
{
    Q_OBJECT
public:
    // The last record delivered, wrapped as a QVariant; it stays invalid until the slot has run.
    QVariant received;
    QThread *thread = nullptr;
public slots:
    // One overload per record type; roundTrip chooses among them with a typed member pointer.
    void take(GET_DEVICE_INFO r) { keep(QVariant::fromValue(r)); }
    void take(GET_GENGERAL_INFO r) { keep(QVariant::fromValue(r)); }
    void take(GET_APPLICATION_INFO r) { keep(QVariant::fromValue(r)); }
    void take(GET_MUDBUS_GENGERAL_INFO r) { keep(QVariant::fromValue(r)); }
    void take(GET_CHANNEL_MUDBUS r) { keep(QVariant::fromValue(r)); }
    void take(GET_Z9_GENGERAL_INFO r) { keep(QVariant::fromValue(r)); }
    void take(GET_LORA_GENGERAL_INFO r) { keep(QVariant::fromValue(r)); }
    void take(GET_LORA_STATUS_INFO r) { keep(QVariant::fromValue(r)); }
    void take(GET_DEVICE_SETTING_INFO r) { keep(QVariant::fromValue(r)); }

private:
    void keep(const QVariant &v)
    {
        // Recorded so the test can check that the queued slot ran on the receiver's thread and not
        // the sender's.
        thread = QThread::currentThread();
        received = v;
    }
};

class tst_Records : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultsAreEmpty_data();
    void defaultsAreEmpty();
    void queuedDeliveryKeepsEveryMember_data();
    void queuedDeliveryKeepsEveryMember();

private:
    template<class T>
    void checkDefaults(int members, int texts, int ints, int bools, int lists, int subs);
    template<class T>
    void roundTrip(void (RecordSender::*signal)(T));
};

void tst_Records::initTestCase()
{
    // Queued connections copy arguments through the meta-type system, and QVariant::value needs
    // the types known, so this must run before every row.
    registerRecordTypes();
}

template<class T>
void tst_Records::checkDefaults(int members, int texts, int ints, int bools, int lists, int subs)
{
    const T r;
    Flattener f;
    r.forEachMember(f);
    QCOMPARE(f.kinds.value("text"), texts);
    QCOMPARE(f.kinds.value("int"), ints);
    QCOMPARE(f.kinds.value("bool"), bools);
    QCOMPARE(f.kinds.value("list"), lists);
    QCOMPARE(f.kinds.value("sub"), subs);
    QCOMPARE(f.topLevel, members);
    // Every flattened value must be one of the four kinds and at its empty value; a member of any
    // other type also fails, and its path is printed.
    for (auto it = f.map.cbegin(); it != f.map.cend(); ++it) {
        const QVariant &v = it.value();
        const bool empty = (v.userType() == QMetaType::QString && v.toString().isEmpty())
                           || (v.userType() == QMetaType::Int && v.toInt() == 0)
                           || (v.userType() == QMetaType::Bool && !v.toBool())
                           || (v.userType() == QMetaType::QVariantList && v.toList().isEmpty());
        QVERIFY2(empty, qPrintable(it.key()));
    }
}

void tst_Records::defaultsAreEmpty_data()
{
    QTest::addColumn<QString>("record");
    // Twelve names; the last three are only checked here, and none of the sender's signals carries
    // them.
    for (const char *name : {"GET_DEVICE_INFO", "GET_GENGERAL_INFO", "GET_APPLICATION_INFO",
                             "GET_MUDBUS_GENGERAL_INFO", "GET_CHANNEL_MUDBUS", "GET_Z9_GENGERAL_INFO",
                             "GET_LORA_GENGERAL_INFO", "GET_LORA_STATUS_INFO", "GET_DEVICE_SETTING_INFO",
                             "CALIBRATION_SETTING", "ABNORMAL_SETTING", "THRESHOLD_SETTING"})
        QTest::newRow(name) << QString(name);
}

// Member counts and kinds as the records are laid out; all start empty, 0 or false.
void tst_Records::defaultsAreEmpty()
{
    QFETCH(QString, record);
    // Arguments are top-level members, texts, ints, bools, lists and sub-records; for
    // GET_CHANNEL_MUDBUS, 6 + 14 + 0 + 1 = 21 members.
    if (record == "GET_DEVICE_INFO") checkDefaults<GET_DEVICE_INFO>(89, 86, 2, 1, 0, 0);
    else if (record == "GET_GENGERAL_INFO") checkDefaults<GET_GENGERAL_INFO>(65, 56, 7, 2, 0, 0);
    else if (record == "GET_APPLICATION_INFO") checkDefaults<GET_APPLICATION_INFO>(21, 13, 3, 5, 0, 0);
    else if (record == "GET_MUDBUS_GENGERAL_INFO") checkDefaults<GET_MUDBUS_GENGERAL_INFO>(81, 56, 24, 1, 0, 0);
    else if (record == "GET_CHANNEL_MUDBUS") checkDefaults<GET_CHANNEL_MUDBUS>(21, 6, 14, 0, 1, 0);
    else if (record == "GET_Z9_GENGERAL_INFO") checkDefaults<GET_Z9_GENGERAL_INFO>(62, 27, 33, 0, 2, 0);
    else if (record == "GET_LORA_GENGERAL_INFO") checkDefaults<GET_LORA_GENGERAL_INFO>(64, 64, 0, 0, 0, 0);
    else if (record == "GET_LORA_STATUS_INFO") checkDefaults<GET_LORA_STATUS_INFO>(19, 19, 0, 0, 0, 0);
    // 30 texts of its own and 18 sub-records: 129 texts in all.
    else if (record == "GET_DEVICE_SETTING_INFO") checkDefaults<GET_DEVICE_SETTING_INFO>(48, 129, 0, 0, 0, 18);
    else if (record == "CALIBRATION_SETTING") checkDefaults<CALIBRATION_SETTING>(5, 5, 0, 0, 0, 0);
    else if (record == "ABNORMAL_SETTING") checkDefaults<ABNORMAL_SETTING>(5, 5, 0, 0, 0, 0);
    else if (record == "THRESHOLD_SETTING") checkDefaults<THRESHOLD_SETTING>(8, 8, 0, 0, 0, 0);
    else QFAIL("unknown record");
}

template<class T>
void tst_Records::roundTrip(void (RecordSender::*signal)(T))
{
    T sent;
    Filler filler;
    sent.forEachMember(filler);
    // A record still equal to its default would make the comparisons below pass even if delivery
    // dropped every member.
    QVERIFY(sent != T());

    QThread thread;
    RecordReceiver receiver;
    // Moved before the thread starts, so the queued slot runs in that thread's event loop.
    receiver.moveToThread(&thread);
    thread.start();
    RecordSender sender;
    // The typed pointer selects the take overload for T, which a plain &RecordReceiver::take could
    // not name.
    void (RecordReceiver::*slot)(T) = &RecordReceiver::take;
    QVERIFY(connect(&sender, signal, &receiver, slot, Qt::QueuedConnection));
    (sender.*signal)(sent);
    // Spins the test thread's event loop and polls until the slot has stored the record, or the
    // wait times out.
    QTRY_VERIFY(receiver.received.isValid());
    // The thread is stopped and joined before receiver.thread and receiver.received are read.
    thread.quit();
    thread.wait();

    QCOMPARE(receiver.thread, &thread);
    QCOMPARE(receiver.received.userType(), qMetaTypeId<T>());
    const T got = receiver.received.value<T>();
    const QVariantMap want = flatten(sent);
    const QVariantMap have = flatten(got);
    // Keys are compared first, so a lost or extra member shows as a key difference; each value is
    // then checked with its path printed, and operator== checks the whole record last.
    QCOMPARE(have.keys(), want.keys());
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        QVERIFY2(have.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(got == sent);
}

void tst_Records::queuedDeliveryKeepsEveryMember_data()
{
    QTest::addColumn<QString>("record");
    for (const char *name : {"GET_DEVICE_INFO", "GET_GENGERAL_INFO", "GET_APPLICATION_INFO",
                             "GET_MUDBUS_GENGERAL_INFO", "GET_CHANNEL_MUDBUS", "GET_Z9_GENGERAL_INFO",
                             "GET_LORA_GENGERAL_INFO", "GET_LORA_STATUS_INFO", "GET_DEVICE_SETTING_INFO"})
        QTest::newRow(name) << QString(name);
}

void tst_Records::queuedDeliveryKeepsEveryMember()
{
    QFETCH(QString, record);
    // T is deduced from the signal's parameter, so each branch runs a full round trip for that
    // record type.
    if (record == "GET_DEVICE_INFO") roundTrip(&RecordSender::sendDeviceInfo);
    else if (record == "GET_GENGERAL_INFO") roundTrip(&RecordSender::sendGeneral);
    else if (record == "GET_APPLICATION_INFO") roundTrip(&RecordSender::sendApplication);
    else if (record == "GET_MUDBUS_GENGERAL_INFO") roundTrip(&RecordSender::sendModbus);
    else if (record == "GET_CHANNEL_MUDBUS") roundTrip(&RecordSender::sendChannels);
    else if (record == "GET_Z9_GENGERAL_INFO") roundTrip(&RecordSender::sendZ9);
    else if (record == "GET_LORA_GENGERAL_INFO") roundTrip(&RecordSender::sendLora);
    else if (record == "GET_LORA_STATUS_INFO") roundTrip(&RecordSender::sendLoraStatus);
    else if (record == "GET_DEVICE_SETTING_INFO") roundTrip(&RecordSender::sendDeviceSetting);
    else QFAIL("unknown record");
}

QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
