/*
 * Checks the Z9 actions (ACCESS_Z9_ACTION) on both links, the simulated serial device and the
 * simulated NFC reader, and the free function z9ChannelValuesFromFetch. That function turns a
 * fetched buffer into channel value maps. ActionLog puts the worker's answer codes from
 * RequestSignalLog and each getZ9GengeralStatus reply into one list in emission order, so one
 * string list covers a whole request. summary, valueRow and messageWords reduce replies, value
 * maps and reader messages to short strings the data rows spell out. init makes a fresh TempAppDir
 * and WorkerFixture for each test function, and cleanup drops the fixture before the directory it
 * may still write into.
 */
#include <QtTest>

#include "AccessType.h"
#include "LeBytes.h"
#include "RequestSignalLog.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "Z9ChannelValues.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <cstring>
#include <mutex>

// The Z9 page actions over NFC and the Modbus channel values on both links, against the
// simulated device and reader: the requests on the wire, the replies, the errors, and
// answers that are empty or cut short.
class tst_RequestZ9Fetch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void serialChannelValues_data();
    void serialChannelValues();
    void valueDecodingMatchesChannelTable_data();
    void valueDecodingMatchesChannelTable();
    void fetchWalk_data();
    void fetchWalk();
    void nfcChannelValues_data();
    void nfcChannelValues();
    void nfcActions_data();
    void nfcActions();
    void serialActionFailures_data();
    void serialActionFailures();

private:
    QScopedPointer<TempAppDir> appDir;
    QScopedPointer<WorkerFixture> fixture;
};

namespace {

// The worker's answers to one request in the order emitted, "reply" for each action reply,
// and the action replies.
class ActionLog
{
public:
    // The reply slot writes into the same log as the answer codes, so a reply's position among the
    // waiting, stage and error entries can be asserted.
    explicit ActionLog(wvpThread *w)
        : answers(w, RequestSignalLog::CodesOnly)
    {
        // DirectConnection records the reply in the emitting thread as it is sent, so the order
        // with the logged codes is kept.
        QObject::connect(w, &wvpThread::getZ9GengeralStatus, &context, [this](GET_Z9_GENGERAL_INFO r) {
            std::lock_guard<std::mutex> lock(mutex);
            answers.add("reply");
            replies << r;
        }, Qt::DirectConnection);
    }
    QStringList take() { return answers.take(); }
    QList<GET_Z9_GENGERAL_INFO> replies;

private:
    RequestSignalLog answers;
    // context is declared after answers and so is destroyed before it. The connection goes away
    // before the log the slot writes into.
    QObject context;
    std::mutex mutex;
};

// The filled members of an action reply that the NFC actions touch.
QString summary(const GET_Z9_GENGERAL_INFO &r)
{
    // Members are listed in a fixed order and empty strings are skipped. "gpio2Counter=42
    // gpio2CounterStart=1" therefore means exactly those two were filled.
    QStringList out;
    auto add = [&out](const char *name, const QString &value) {
        if (!value.isEmpty())
            out << QString("%1=%2").arg(name, value);
    };
    add("gpio1Status", r.gpio1Status);
    add("gpio2Status", r.gpio2Status);
    add("ai1Value", r.ai1Value);
    add("ai2Value", r.ai2Value);
    add("gpio2Counter", r.gpio2Counter);
    add("gpio2CounterStart", r.gpio2CounterStart);
    // Channel values are summed up as a count only; tests that need the maps compare them
    // directly.
    if (!r.channelValues.isEmpty())
        out << QString("values=%1").arg(r.channelValues.size());
    return out.join(' ');
}

// A result map in short: "0" for no value, else "type sign value"; index and num first.
QString valueRow(const QVariantMap &m)
{
    // Example: index 3, num 5, type 4, sign 0 and value "70000" give "3/5 4 0 70000". A
    // fetchPktLen of 0 gives "3/5 0". A missing fetchPktLen also reads as 0, while the -1 the NFC
    // collect sets does not.
    QString head = QString("%1/%2 ").arg(m.value("index").toInt()).arg(m.value("num").toInt());
    if (m.value("fetchPktLen").toInt() == 0)
        return head + "0";
    return head + QString("%1 %2 %3").arg(m.value("type").toInt()).arg(m.value("sign").toInt()).arg(m.value("value").toString());
}

uint32_t floatBits(float f)
{
    // memcpy copies the float's bits into an integer without breaking the aliasing rules. The
    // answer can then carry 12.5f as a plain 32-bit word, which the worker prints as "12.50".
    uint32_t word;
    std::memcpy(&word, &f, sizeof word);
    return word;
}

// Channel rows as the page sends them.
QVariantMap row(int index, int num, int slaveid, int addr, int quantity, int type, int sign)
{
    // Rows carry no per-position key suffix, unlike the channel table written in the other Z9
    // tests.
    return QVariantMap{{"index", index}, {"num", num}, {"slaveid", slaveid}, {"addr", addr},
                       {"quantity", quantity}, {"type", type}, {"sign", sign}};
}

// Same decoding as in the page tests: hex text to bytes, dropping the first four bytes and the
// last.
QByteArray payloadOf(const QString &hexFrame)
{
    return QByteArray::fromHex(hexFrame.toLatin1()).mid(4).chopped(1);
}

// Reader messages in short: "w17 2 1" is a write of command 17 with the arguments 2, 1.
QStringList messageWords(const SimNfcReader &reader)
{
    QStringList out;
    // Kind 1 is printed as a read and anything else as a write. Header bytes 21 and 22 are the two
    // arguments, printed as unsigned numbers.
    for (const SimNfcReader::Message &m : reader.messages())
        out << QString("%1%2 %3 %4").arg(m.kind == 1 ? 'r' : 'w').arg(m.command)
                   .arg(uint8_t(m.header.at(21))).arg(uint8_t(m.header.at(22)));
    return out;
}

} // namespace

void tst_RequestZ9Fetch::init()
{
    appDir.reset(new TempAppDir);
    fixture.reset(new WorkerFixture);
}

void tst_RequestZ9Fetch::cleanup()
{
    fixture.reset();
    appDir.reset();
}

void tst_RequestZ9Fetch::serialChannelValues_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("rows");
    // Each answer item is six bytes: sign, type, then the value as little-endian 32 bits.
    const QByteArray item0 = LeBytes().u8(1).u8(5).u32(floatBits(12.5f)).data();
    // Six 0xff bytes stand for a channel with no value and come back as a row with fetchPktLen 0.
    const QByteArray noValue(6, char(0xff));
    const QByteArray item2 = LeBytes().u8(0).u8(4).u32(70000).data();
    // 0xfffffffe with sign 1 and type 6 reads as -2, so type 6 is taken as 32 bits signed.
    const QByteArray item3 = LeBytes().u8(1).u8(6).u32(0xfffffffe).data();
    QTest::newRow("float, none, unsigned, signed 32")
        << item0 + noValue + item2 + item3
        << QStringList{"0/1 5 1 12.50", "1/2 0", "3/5 4 0 70000", "4/6 6 1 -2"};
    // Holding INT16 keeps 16 bits, the INT32 registers all 32.
    QTest::newRow("signed 16 and 32 bits")
        << LeBytes().u8(1).u8(3).u32(0x1ffff).u8(1).u8(4).u32(0xffff).u8(0).u8(3).u32(0xffff)
               .u8(1).u8(6).u32(0xffff63c0).data()
        << QStringList{"0/1 3 1 -1", "1/2 4 1 65535", "3/5 3 0 65535", "4/6 6 1 -40000"};
    // Two whole items and half of the third: the rows beyond have no value.
    QTest::newRow("short answer") << item0 + noValue + item2.left(3)
                                  << QStringList{"0/1 5 1 12.50", "1/2 0", "3/5 0", "4/6 0"};
    // An empty answer still yields one map per requested row, each marked as having no value.
    QTest::newRow("empty answer") << QByteArray() << QStringList{"0/1 0", "1/2 0", "3/5 0", "4/6 0"};
}

void tst_RequestZ9Fetch::serialChannelValues()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, rows);
    SimDevice device;
    device.setGetAnswer(QByteArray::fromHex("57"), answer);
    QCOMPARE(fixture->connectSerial(device.portPath()), 0);
    fixture->shortenWaits();
    device.clearLog();
    wvpThread *w = fixture->worker();
    ActionLog log(w);
    // readType and counterNum ride on the first row only; the others are plain channel rows.
    QVariantMap first = row(0, 1, 1, 0x0102, 2, 5, 1);
    first.insert("readType", 4);
    first.insert("counterNum", 0);
    // Every element is a row: the slave id and address are cut to their fields.
    const QVariantList request{first, row(1, 2, 2, 0x10, 1, 3, 1), row(3, 5, 3, 0x1234, 2, 4, 0),
                               row(4, 6, 0x104, 0x10020, 1, 6, 1)};
    fixture->run([&] { w->getInfo(ACCESS_Z9_ACTION, request); });

    const QStringList frames = device.frames();
    // No SET goes out for a value read, only the login and one GET.
    QCOMPARE(frames.size(), 2); // the re-login, then the value request
    // 57, the row count 4, then per row: type, slave id, address as little-endian 16 bits,
    // quantity and sign. The last row shows the cut: slave id 0x104 becomes 04 and address 0x10020
    // becomes 2000.
    QCOMPARE(payloadOf(frames.at(1)),
             QByteArray::fromHex("5704" "050102010201" "030210000101" "040334120200" "060420000101"));
    // A serial value read emits waitingVisible(1) and then the reply, with no stage entries, which
    // only the NFC rows show.
    QCOMPARE(log.take(), (QStringList{"waiting 1", "reply"}));
    const GET_Z9_GENGERAL_INFO &r = log.replies.first();
    QCOMPARE(r.replyMarker, 9999);
    QCOMPARE(r.readType, 4);
    QStringList got;
    for (const QVariant &v : r.channelValues)
        got << valueRow(v.toMap());
    QCOMPARE(got, rows);
}

void tst_RequestZ9Fetch::valueDecodingMatchesChannelTable_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("raw");
    QTest::addColumn<QString>("text");
    // Both pages must agree on every row. A decoding change made in one place fails here rather
    // than showing two numbers for one register.
    QTest::newRow("Holding INT32 negative") << 1 << 4 << 0xffffffffu << "-1";
    // 0xffff63c0 as a signed 32-bit value is -40000, beyond the range of 16 bits.
    QTest::newRow("Input INT32 beyond 16 bits") << 1 << 6 << 0xffff63c0u << "-40000";
    QTest::newRow("Holding INT32 positive") << 1 << 4 << 0x0000ffffu << "65535";
    // Type 2 keeps the low 16 bits: 0x1ffff becomes 0xffff, which is -1 when signed.
    QTest::newRow("Input INT16") << 1 << 2 << 0x0001ffffu << "-1";
    // 0x0000fffe with sign 1 and type 8 must read as -2 on both pages.
    QTest::newRow("INT32 with upper 16 bits") << 1 << 8 << 0x0000fffeu << "-2";
    QTest::newRow("unsigned") << 0 << 4 << 0x0000ffffu << "65535";
}

// One register, two pages: the channel table fetch and the Z9 values show the same number.
void tst_RequestZ9Fetch::valueDecodingMatchesChannelTable()
{
    QFETCH(int, sign);
    QFETCH(int, type);
    QFETCH(uint, raw);
    QFETCH(QString, text);
    SimDevice device;
    // No decimal places, one value.
    device.setGetAnswer(QByteArray::fromHex("5703"), LeBytes().u8(sign).u8(type).u8(0).u8(1).u32(raw).data());
    // The Z9 answer has no decimals or count bytes, just sign, type and the 32-bit value.
    device.setGetAnswer(QByteArray::fromHex("5701"), LeBytes().u8(sign).u8(type).u32(raw).data());
    QCOMPARE(fixture->connectSerial(device.portPath()), 0);
    fixture->shortenWaits();
    wvpThread *w = fixture->worker();
    QSignalSpy table(w, &wvpThread::getMudbusChannelStatus);
    ActionLog log(w);
    fixture->run([&] {
        // Both requests run in one fixture.run, one after the other on the same connection.
        w->getInfo(ACCESS_FETCH_MODBUS_CHANNEL, {QVariantMap{{"readType", 2}, {"name", 3}, {"index", 0}}});
        w->getInfo(ACCESS_Z9_ACTION, {QVariantMap{{"readType", 4}, {"type", type}, {"sign", sign}, {"num", 1}}});
    });
    QCOMPARE(table.count(), 1);
    // The channel table reply arrives as a GET_CHANNEL_MUDBUS value in the signal's first
    // argument.
    QCOMPARE(table.at(0).at(0).value<GET_CHANNEL_MUDBUS>().value, text);
    QCOMPARE(log.replies.size(), 1);
    QCOMPARE(log.replies.first().channelValues.value(0).toMap().value("value").toString(), text);
}

void tst_RequestZ9Fetch::fetchWalk_data()
{
    // The fetched bytes, then bytes of the same buffer that the reply did not fill: they
    // look like entries, so a walk that read past the data would take them.
    QTest::addColumn<QByteArray>("fetched");
    QTest::addColumn<QStringList>("rows");
    // The buffer after the fetched bytes is built from entries of the same form, so an overrun
    // would change rows that must stay unchanged.
    const QByteArray example = QByteArray::fromHex("ff1509" "ff0e08153412" "ff0e0a20ffffffff" "abcd" "ff150b");
    QTest::newRow("example") << example
                             << QStringList{"2/7 0", "1/7 5 0 4660", "3/7 0 1 -1", "unchanged", "4/7 0"};
    QTest::newRow("empty") << QByteArray()
                           << QStringList{"unchanged", "unchanged", "unchanged", "unchanged", "unchanged"};
    QTest::newRow("cut inside a value") << QByteArray::fromHex("ff1509" "ff0e081534")
                                        << QStringList{"2/7 0", "unchanged", "unchanged", "unchanged", "unchanged"};
    QTest::newRow("cut inside a tag") << QByteArray::fromHex("ff1509" "ff")
                                      << QStringList{"2/7 0", "unchanged", "unchanged", "unchanged", "unchanged"};
    // A cut inside the first entry leaves every row as the page sent it.
    QTest::newRow("cut inside a header") << QByteArray::fromHex("ff0e08")
                                         << QStringList{"unchanged", "unchanged", "unchanged", "unchanged", "unchanged"};
    // Seven value bytes: four are read, the walk moves on by eleven.
    QTest::newRow("value longer than four bytes") << QByteArray::fromHex("ff0e0839" "01000000aaaaaa" "ff150a")
                                                  << QStringList{"1/7 1 0 1", "3/7 0", "unchanged", "unchanged",
                                                                 "unchanged"};
}

void tst_RequestZ9Fetch::fetchWalk()
{
    QFETCH(QByteArray, fetched);
    QFETCH(QStringList, rows);
    // Decoy entries follow the fetched bytes in the same buffer. Only fetched.size() is passed as
    // the length, so any read past it would show up as a changed row.
    const QByteArray buffer = fetched + QByteArray::fromHex("ff0e0a20" "05000000" "ff150c" "ff150d" "ff150e");
    const QVariantList page{QVariantMap{{"sign", 0}, {"slaveid", 9}}, QVariantMap{{"sign", 0}, {"slaveid", 9}},
                            QVariantMap{{"sign", 1}, {"slaveid", 9}}, QVariantMap{{"sign", 0}, {"slaveid", 9}},
                            QVariantMap{{"sign", 0}, {"slaveid", 9}}};
    // 7 is the num written into every map the walk fills, which is why all rows read "k/7".
    const QVariantList values = z9ChannelValuesFromFetch(
        page, 7, reinterpret_cast<const uint8_t *>(buffer.constData()), fetched.size());
    // The result always has one map per page row, even when nothing was fetched.
    QCOMPARE(values.size(), page.size());
    QStringList got;
    for (int k = 0; k < values.size(); ++k) {
        const QVariantMap m = values.at(k).toMap();
        // The page's own keys stay in every map.
        QCOMPARE(m.value("slaveid").toInt(), 9);
        // A map equal to the page's map means the walk never reached that row.
        got << (m == page.at(k).toMap() ? QString("unchanged") : valueRow(m));
    }
    QCOMPARE(got, rows);
}

void tst_RequestZ9Fetch::nfcChannelValues_data()
{
    QTest::addColumn<bool>("collect");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("rows");
    // Every NFC action starts with waitingVisible(1) and stages 2 and 3.
    const QStringList tag{"waiting 1", "stage 2 0", "stage 3 0"};
    // Collect writes command 14 with header bytes 2 and 6.
    QTest::newRow("collect") << true << "123456" << QStringList{"w14 2 6"} << tag + QStringList{"reply"}
                             << QStringList{"collect"};
    // A password the tag refuses ends the request with error 3, 14 and no reply.
    QTest::newRow("collect, wrong password") << true << "654321" << QStringList{"w14 2 6"}
                                             << tag + QStringList{"error 3 14"} << QStringList();
    // Fetch reads command 6 instead and decodes the same entry data as the fetchWalk example, with
    // num 6.
    QTest::newRow("fetch") << false << "123456" << QStringList{"r6 2 6"} << tag + QStringList{"reply"}
                           << QStringList{"2/6 0", "1/6 5 0 4660", "3/6 0 1 -1"};
}

void tst_RequestZ9Fetch::nfcChannelValues()
{
    QFETCH(bool, collect);
    QFETCH(QString, password);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, events);
    QFETCH(QStringList, rows);
    SimNfcReader reader;
    // setReadData(6, …) is what a read of command 6 returns, the same entries as fetchWalk's
    // example.
    reader.setReadData(6, QByteArray::fromHex("ff1509" "ff0e08153412" "ff0e0a20ffffffff"));
    fixture->connectNfc(reader.portPath());
    wvpThread *w = fixture->worker();
    ActionLog log(w);
    QVariantMap first = row(0, 6, 1, 2, 1, 3, 0);
    first.insert("readType", 4);
    first.insert("collect", collect);
    first.insert("password", password);
    // Only the first row carries readType, collect and password.
    const QVariantList request{first, row(1, 6, 1, 3, 1, 5, 0), row(2, 6, 1, 4, 1, 0, 1)};
    fixture->run([&] { w->getInfo(ACCESS_Z9_ACTION, request); });

    QCOMPARE(messageWords(reader), messages);
    // Header bytes 15 to 20 carry the password on the collect write and stay zero on the fetch
    // read.
    QCOMPARE(reader.messages().first().header.mid(15, 6), collect ? password.toLatin1() : QByteArray(6, '\0'));
    QCOMPARE(log.take(), events);
    // The reader is released in every case.
    QVERIFY(reader.events().contains("reader 52"));
    if (rows.isEmpty()) {
        QVERIFY(log.replies.isEmpty());
        return;
    }
    const GET_Z9_GENGERAL_INFO &r = log.replies.first();
    QCOMPARE(r.replyMarker, 9999);
    QCOMPARE(r.readType, 4);
    if (collect) {
        // A successful collect replies with the first row alone and fetchPktLen -1, not with
        // values.
        QVariantMap expected = first;
        expected.insert("fetchPktLen", -1);
        QCOMPARE(r.channelValues, QVariantList{expected});
        return;
    }
    QStringList got;
    for (const QVariant &v : r.channelValues)
        got << valueRow(v.toMap());
    QCOMPARE(got, rows);
}

void tst_RequestZ9Fetch::nfcActions_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QByteArray>("fetchData");
    QTest::addColumn<QByteArray>("counterData");
    QTest::addColumn<int>("writeStatus"); // a write command's header status, -1 for none
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("released");
    const QStringList tag{"waiting 1", "stage 2 0", "stage 3 0"};
    const QStringList replied = tag + QStringList{"reply"};
    const QStringList refused = tag + QStringList{"error 3 14"};
    const QByteArray none;
    // Every row is sent with password 123456 unless it names another.
    auto rt = [](int readType, const QVariantMap &more = QVariantMap()) {
        QVariantMap m = more;
        m.insert("readType", readType);
        if (!m.contains("password"))
            m.insert("password", "123456");
        return m;
    };

    // A GPIO 1 collect writes command 14 with arguments 3 and 1.
    QTest::newRow("GPIO 1 collect") << rt(0, {{"collect", true}}) << none << none << -1 << QStringList{"w14 3 1"}
                                    << replied << "values=1" << true;
    QTest::newRow("GPIO 2 collect, wrong password") << rt(1, {{"collect", true}, {"password", "654321"}}) << none
                                                    << none << -1 << QStringList{"w14 3 2"} << refused << "" << true;
    // With status 1 on the write, collect reports error 1, 14 and still replies.
    QTest::newRow("analog 2 collect fails") << rt(3, {{"collect", true}}) << none << none << 1
                                            << QStringList{"w14 1 2"} << tag + QStringList{"error 1 14", "reply"}
                                            << "values=1" << true;
    // GPIO 2 fetch reads command 6 with arguments 3 and 2, and only a matching block fills
    // gpio2Status.
    QTest::newRow("GPIO 2 fetch") << rt(1) << QByteArray::fromHex("040001") << none << -1 << QStringList{"r6 3 2"}
                                  << replied << "gpio2Status=1" << true;
    // A block that belongs to GPIO 1 fills nothing, but the reply is still sent.
    QTest::newRow("GPIO 2 fetch, block of GPIO 1") << rt(1) << QByteArray::fromHex("030001") << none << -1
                                                   << QStringList{"r6 3 2"} << replied << "" << true;
    // Analog values are shown as the raw reading divided by 100: 7 gives 0.07, 65535 gives 655.35
    // and 1250 gives 12.5.
    QTest::newRow("analog 1 fetch 7") << rt(2) << QByteArray::fromHex("05000700") << none << -1
                                      << QStringList{"r6 1 1"} << replied << "ai1Value=0.07" << true;
    QTest::newRow("analog 1 fetch 65535") << rt(2) << QByteArray::fromHex("0500ffff") << none << -1
                                          << QStringList{"r6 1 1"} << replied << "ai1Value=655.35" << true;
    QTest::newRow("analog 2 fetch 1250") << rt(3) << QByteArray::fromHex("0600e204") << none << -1
                                         << QStringList{"r6 1 2"} << replied << "ai2Value=12.5" << true;
    // A block one byte short gives no value, as does an empty reply.
    QTest::newRow("analog 2 fetch, block cut short") << rt(3) << QByteArray::fromHex("0600e2") << none << -1
                                                     << QStringList{"r6 1 2"} << replied << "" << true;
    QTest::newRow("analog 1 fetch, empty reply") << rt(2) << none << none << -1 << QStringList{"r6 1 1"} << replied
                                                 << "" << true;
    // Refresh reads command 6 for the count and command 8 for the counting state. Here that gives
    // count 42 and state 1.
    QTest::newRow("counter 1 refresh") << rt(5, {{"counterNum", 1}}) << QByteArray::fromHex("03c82a")
                                       << QByteArray::fromHex("01") << -1 << QStringList{"r6 3 1", "r8 1 0"}
                                       << replied << "gpio2Counter=42 gpio2CounterStart=1" << true;
    // A block too short to hold a count fills neither counter field.
    QTest::newRow("counter 2 refresh, nothing read") << rt(5, {{"counterNum", 2}}) << QByteArray::fromHex("03")
                                                     << none << -1 << QStringList{"r6 3 2", "r8 2 0"} << replied
                                                     << "" << true;
    QTest::newRow("counter start") << rt(6, {{"counterNum", 2}, {"start", 2}}) << none << none << -1
                                   << QStringList{"w17 2 2"} << replied << "" << true;
    // A refused stop still replies, while a refused clear replies with nothing.
    QTest::newRow("counter stop, wrong password")
        << rt(6, {{"counterNum", 1}, {"start", 1}, {"password", "654321"}}) << none << none << -1
        << QStringList{"w17 1 1"} << refused + QStringList{"reply"} << "" << true;
    QTest::newRow("counter clear") << rt(7, {{"counterNum", 1}}) << QByteArray::fromHex("04c807")
                                   << QByteArray::fromHex("00") << -1 << QStringList{"w17 1 0", "r6 3 1", "r8 1 0"}
                                   << replied << "gpio2Counter=7 gpio2CounterStart=0" << true;
    QTest::newRow("counter clear, wrong password") << rt(7, {{"counterNum", 1}, {"password", "654321"}}) << none
                                                   << none << -1 << QStringList{"w17 1 0"} << refused << "" << true;
    // A clear whose write reports status 1 logs error 1, 14, still reads the counter and replies
    // with what it found.
    QTest::newRow("counter clear fails") << rt(7, {{"counterNum", 1}}) << QByteArray::fromHex("03c809")
                                         << QByteArray::fromHex("01") << 1
                                         << QStringList{"w17 1 0", "r6 3 1", "r8 1 0"}
                                         << tag + QStringList{"error 1 14", "reply"}
                                         << "gpio2Counter=9 gpio2CounterStart=1" << true;
    // gpio1Switch 0x101 goes out as argument 1, only its low byte, and a switch leaves the reader
    // unreleased.
    QTest::newRow("GPIO 1 switch") << rt(9, {{"gpio1Switch", 0x101}}) << none << none << -1
                                   << QStringList{"w15 1 1"} << replied << "" << false;
    QTest::newRow("GPIO 2 switch, wrong password") << rt(10, {{"gpio2Switch", 1}, {"password", "654321"}}) << none
                                                   << none << -1 << QStringList{"w15 2 1"} << refused << "" << true;
    QTest::newRow("GPIO 2 switch fails") << rt(10, {{"gpio2Switch", 1}}) << none << none << 1
                                         << QStringList{"w15 2 1"} << tag + QStringList{"error 1 14", "reply"} << ""
                                         << false;
    // readType 8 sends nothing to the reader and replies at once, without the stage entries.
    QTest::newRow("no action") << rt(8) << none << none << -1 << QStringList() << QStringList{"waiting 1", "reply"}
                               << "" << false;
}

void tst_RequestZ9Fetch::nfcActions()
{
    QFETCH(QVariantMap, map);
    QFETCH(QByteArray, fetchData);
    QFETCH(QByteArray, counterData);
    QFETCH(int, writeStatus);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, events);
    QFETCH(QString, reply);
    QFETCH(bool, released);
    SimNfcReader reader;
    reader.setReadData(6, fetchData);
    reader.setReadData(8, counterData);
    // One status covers the write commands 14, 15 and 17, so a row never has to name which write
    // it applies to.
    if (writeStatus >= 0) {
        for (uint8_t command : {14, 15, 17})
            reader.setHeaderStatus(command, uint8_t(writeStatus));
    }
    fixture->connectNfc(reader.portPath());
    wvpThread *w = fixture->worker();
    ActionLog log(w);
    // counterNum is filled with 0 when the row leaves it out, so the reply's echoed counterNum can
    // always be compared.
    map.insert("counterNum", map.value("counterNum", 0));
    fixture->run([&] { w->getInfo(ACCESS_Z9_ACTION, {map}); });

    QCOMPARE(messageWords(reader), messages);
    // Every write carries the row's password in header bytes 15 to 20; reads are not checked here.
    for (const SimNfcReader::Message &m : reader.messages()) {
        if (m.kind != 1)
            QCOMPARE(m.header.mid(15, 6), map.value("password").toString().toLatin1());
    }
    QCOMPARE(log.take(), events);
    // "reader 52" in the reader's events marks the release; the switch rows and readType 8 leave
    // it out.
    QCOMPARE(reader.events().contains("reader 52"), released);
    // When no "reply" is among the events, no reply may have been emitted at all.
    if (!events.contains("reply")) {
        QVERIFY(log.replies.isEmpty());
        return;
    }
    QCOMPARE(log.replies.size(), 1);
    const GET_Z9_GENGERAL_INFO &r = log.replies.first();
    QCOMPARE(r.replyMarker, 9999);
    QCOMPARE(r.readType, map.value("readType").toInt());
    QCOMPARE(r.counterNum, map.value("counterNum").toInt());
    QCOMPARE(summary(r), reply);
    // After a collect, channelValues is the request map itself, unchanged.
    if (reply == "values=1")
        QCOMPARE(r.channelValues, QVariantList{map});
}

void tst_RequestZ9Fetch::serialActionFailures_data()
{
    QTest::addColumn<int>("readType");
    QTest::addColumn<QByteArray>("devicePassword");
    QTest::addColumn<int>("setStatus"); // of the action's SET, -1 for accepted
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("sets");
    // The re-login with a password the device does not take ends the request at once.
    QTest::newRow("counter start, wrong password") << 6 << QByteArray("654321") << -1
                                                   << QStringList{"waiting 0", "error -1 3"} << QStringList();
    QTest::newRow("GPIO 1 switch, wrong password") << 9 << QByteArray("654321") << -1
                                                   << QStringList{"waiting 0", "error -1 3"} << QStringList();
    // A SET answered with status 1 gives error -1, 4. The reply still follows.
    QTest::newRow("counter start refused") << 6 << QByteArray("123456") << 1
                                           << QStringList{"waiting 1", "error -1 4", "reply"}
                                           << QStringList{"600102000000"};
    // The GPIO 2 switch SET is 10, 02, the switch value 1, then four zero bytes.
    QTest::newRow("GPIO 2 switch refused") << 10 << QByteArray("123456") << 1
                                           << QStringList{"waiting 1", "error -1 4", "reply"}
                                           << QStringList{"10020100000000"};
    QTest::newRow("GPIO 2 switch") << 10 << QByteArray("123456") << -1 << QStringList{"waiting 1", "reply"}
                                   << QStringList{"10020100000000"};
}

void tst_RequestZ9Fetch::serialActionFailures()
{
    QFETCH(int, readType);
    QFETCH(QByteArray, devicePassword);
    QFETCH(int, setStatus);
    QFETCH(QStringList, events);
    QFETCH(QStringList, sets);
    SimDevice device;
    QCOMPARE(fixture->connectSerial(device.portPath()), 0);
    fixture->shortenWaits();
    // The device's password decides whether the request's re-login with 123456 succeeds.
    device.setPassword(devicePassword);
    if (setStatus >= 0) {
        // The status is set for both the counter key 0x60 and the switch key 0x10, so one row
        // column covers either action.
        device.setSetStatus(0x60, uint8_t(setStatus));
        device.setSetStatus(0x10, uint8_t(setStatus));
    }
    device.clearLog();
    wvpThread *w = fixture->worker();
    ActionLog log(w);
    // The map holds the fields of every action; which SET goes out depends on readType alone, as
    // the sets column shows.
    const QVariantMap map{{"readType", readType}, {"counterNum", 1}, {"start", 2}, {"gpio2Switch", 1},
                          {"gpio1Switch", 1}};
    fixture->run([&] { w->getInfo(ACCESS_Z9_ACTION, {map}); });
    QCOMPARE(log.take(), events);
    QStringList got;
    // setPayloads gives the SETs the device received; the test compares them in hex text.
    for (const QByteArray &p : device.setPayloads())
        got << QString::fromLatin1(p.toHex());
    QCOMPARE(got, sets);
    if (events.contains("reply"))
        QCOMPARE(log.replies.first().readType, readType);
}

QTEST_GUILESS_MAIN(tst_RequestZ9Fetch)
#include "tst_request_z9_fetch.moc"
