/*
 * Checks the Z9 page requests the worker sends to the simulated serial device: the page read, the
 * basic and serial writes, and the counter actions. It compares the frames the device logged and
 * the Z9 replies the worker emitted. Each test scripts the device's GET answers and calls prepare,
 * which connects, sets the worker's product name and password and empties the device log. The test
 * then runs one getInfo call through the fixture. payloads picks logged frames by their second
 * byte and strips the frame bytes around the payload, so expectations are bare payloads. z9Replies
 * collects the getZ9GengeralStatus replies emitted during that single call.
 */
#include <QtTest>

#include "AccessType.h"
#include "SimDevice.h"
#include "TempAppDir.h"
#include "WorkerFixture.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <mutex>

// The Z9 page requests against the simulated device: the order of the page read, the
// channel table write and the restart after a change of serial type.
class tst_RequestZ9 : public QObject
{
    Q_OBJECT
private slots:
    // Each test function gets its own TempAppDir, so no settings or files written by one test
    // reach the next; cleanup drops it before the next init makes a new one.
    void init() { appDir.reset(new TempAppDir); }
    void cleanup() { appDir.reset(); }
    void readWholePage();
    void writeRs485ChannelTable();
    void basicPasswordChange_data();
    void basicPasswordChange();
    void serialTypeRestart_data();
    void serialTypeRestart();
    void counterActions_data();
    void counterActions();

private:
    QScopedPointer<TempAppDir> appDir;
};

namespace {

// The logged frame is hex text. After decoding, the first four bytes and the last byte are dropped
// and the rest is returned. A frame shorter than five bytes yields an empty array.
QByteArray payloadOf(const QString &hexFrame)
{
    return QByteArray::fromHex(hexFrame.toLatin1()).mid(4).chopped(1);
}

// Characters 2 and 3 of the hex text are the frame's second byte. The tests compare it with "04"
// for GET, "05" for SET, "01" for the login and "02" for the restart.
QString typeOf(const QString &hexFrame)
{
    return hexFrame.mid(2, 2);
}

// Payloads of the frames of one type ("04" GET, "05" SET), in order.
QList<QByteArray> payloads(const SimDevice &device, const QString &type)
{
    QList<QByteArray> out;
    for (const QString &f : device.frames()) {
        if (typeOf(f) == type)
            out << payloadOf(f);
    }
    return out;
}

// Shared setup for every test in this file. The serial connect must report 0, or the QCOMPARE ends
// this helper early.
void prepare(WorkerFixture &fixture, SimDevice &device, const QString &product)
{
    QCOMPARE(fixture.connectSerial(device.portPath()), 0);
    // Shortened waits keep the restart and retry pauses from slowing the run.
    fixture.shortenWaits();
    wvpThread *w = fixture.worker();
    fixture.run([&] {
        // As the status read leaves them: the worker's name and the link's.
        w->productName = product;
        // Both product names are set because the worker and the link each hold their own copy. The
        // Z9 write paths choose behaviour by product, as the RI731 restart rows show.
        w->session->productNameRaw = product;
        w->password = "123456";
    });
    // The log is emptied last, so the connect traffic never shows up in a test's payload lists.
    // The first frame a test sees is the request's own re-login.
    device.clearLog();
}

// Runs one request with map; the Z9 page replies the worker sent.
QList<GET_Z9_GENGERAL_INFO> z9Replies(WorkerFixture &fixture, int type, const QVariantMap &map)
{
    // Returns every reply emitted while the single getInfo call ran, usually one.
    wvpThread *w = fixture.worker();
    QList<GET_Z9_GENGERAL_INFO> replies;
    // The slot runs in whatever thread emits, so the list is guarded by a mutex rather than
    // relying on a queued connection.
    std::mutex mutex;
    // The local context object owns the connection. It is destroyed on return, which disconnects
    // the lambda before the captured locals go out of scope.
    QObject context;
    QObject::connect(w, &wvpThread::getZ9GengeralStatus, &context, [&](GET_Z9_GENGERAL_INFO r) {
        std::lock_guard<std::mutex> lock(mutex);
        replies << r;
    }, Qt::DirectConnection);
    fixture.run([w, type, map] { w->getInfo(type, {map}); });
    // The lock is taken again before returning so that no append is still in progress when the
    // list is copied.
    std::lock_guard<std::mutex> lock(mutex);
    return replies;
}

} // namespace

void tst_RequestZ9::readWholePage()
{
    SimDevice device;
    // Answers written from the record layouts, little-endian.
    device.setGetAnswer(QByteArray::fromHex("28"), QByteArray::fromHex("20fd0000"));     // 64800
    device.setGetAnswer(QByteArray::fromHex("58"), QByteArray::fromHex("0100"));
    device.setGetAnswer(QByteArray::fromHex("5a"), QByteArray::fromHex("01"));
    device.setGetAnswer(QByteArray::fromHex("5301"), QByteArray::fromHex("0102000103"));
    device.setGetAnswer(QByteArray::fromHex("5302"), QByteArray::fromHex("0000010000"));
    device.setGetAnswer(QByteArray::fromHex("6001"), QByteArray::fromHex("0178563412"));
    device.setGetAnswer(QByteArray::fromHex("6002"), QByteArray::fromHex("00ffffffff"));
    device.setGetAnswer(QByteArray::fromHex("55"), QByteArray::fromHex("3c000a0001"));
    device.setGetAnswer(QByteArray::fromHex("5401"), QByteArray::fromHex("0102"));
    device.setGetAnswer(QByteArray::fromHex("5402"), QByteArray::fromHex("0003"));
    // UART record: 9600 as four little-endian bytes, then data bits 8, stop bits 1 and parity 0.
    // Byte 8 is the serial type and byte 9 the enable. The asserts later read them as serialType 0
    // and serialEnable 1.
    QByteArray uart = QByteArray::fromHex("80250000" "08" "01" "00" "00" "00" "01");
    // The record is padded with zeros to 65 bytes, the length the write test also expects after
    // the two-byte key.
    uart.append(QByteArray(65 - uart.size(), '\0'));
    device.setGetAnswer(QByteArray::fromHex("0301"), uart);
    device.setGetAnswer(QByteArray::fromHex("50d601"), QByteArray::fromHex("02"));
    device.setGetAnswer(QByteArray::fromHex("30"), QByteArray::fromHex("0a001400030005000600010207"));
    // Channel record: enable, slave id, quantity, type, sign, a zero byte, the address as
    // little-endian 16 bits, then a 16-byte name. That is 24 bytes after the two-byte key, the
    // same layout the write test sends.
    QByteArray ch1 = QByteArray::fromHex("01" "05" "02" "04" "01" "00" "3412");
    ch1.append("ABCDEFGHIJKLMNOP"); // fills the field, no zero byte
    device.setGetAnswer(QByteArray::fromHex("2f01"), ch1);
    // Channel 2's enable byte is 0, so it must not appear in channelData. The reply keeps channels
    // 1 and 3 only.
    QByteArray ch2 = QByteArray::fromHex("00" "01" "01" "01" "00" "00" "0000");
    ch2.append(QByteArray(16, '\0'));
    device.setGetAnswer(QByteArray::fromHex("2f02"), ch2);
    QByteArray ch3 = QByteArray::fromHex("01" "07" "02" "05" "01" "00" "ffff");
    ch3.append(QByteArray("t1\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16));
    device.setGetAnswer(QByteArray::fromHex("2f03"), ch3);

    WorkerFixture fixture;
    // channelMudbusNum 3 makes the read walk channels 1 to 3, which is why exactly three 2f GETs
    // are expected.
    prepare(fixture, device, "KQ23Z9");
    const QList<GET_Z9_GENGERAL_INFO> replies =
        z9Replies(fixture, ACCESS_READ_Z9, {{"readIndex", -1}, {"channelMudbusNum", 3}});

    // The LoRa parameter GET names its index and length.
    const QList<QByteArray> expected{
        QByteArray::fromHex("28"),   QByteArray::fromHex("58"),   QByteArray::fromHex("5a"),
        QByteArray::fromHex("5301"), QByteArray::fromHex("5302"), QByteArray::fromHex("6001"),
        QByteArray::fromHex("6002"), QByteArray::fromHex("55"),   QByteArray::fromHex("5401"),
        QByteArray::fromHex("5402"), QByteArray::fromHex("0301"), QByteArray::fromHex("50d601"),
        QByteArray::fromHex("30"),   QByteArray::fromHex("2f01"), QByteArray::fromHex("2f02"),
        QByteArray::fromHex("2f03")};
    // Besides the values, the read order is part of the contract: sixteen GETs, the channel reads
    // last.
    QCOMPARE(payloads(device, "04"), expected);

    QCOMPARE(replies.size(), 1);
    const GET_Z9_GENGERAL_INFO &r = replies.first();
    // replyMarker 0 marks a whole-page read; the action replies in counterActions carry 9999
    // instead.
    QCOMPARE(r.replyMarker, 0);
    QCOMPARE(r.reportingInterval, QString("64800"));
    QCOMPARE(r.outEn1, QString("1"));
    QCOMPARE(r.keepPower, QString("1"));
    QCOMPARE(r.gpio1Type, 2);
    QCOMPARE(r.gpio1Filter, 3);
    QCOMPARE(r.gpio1Counter, QString::number(0x12345678));
    QCOMPARE(r.gpio1CounterStart, QString("1"));
    // ffffffff reads back as "-1", so the counter is decoded as a signed 32-bit value.
    QCOMPARE(r.gpio2Counter, QString("-1"));
    QCOMPARE(r.aiDataCollectInterval, QString("60"));
    QCOMPARE(r.aiPowerTime, QString("10"));
    QCOMPARE(r.ai2type, 3);
    QCOMPARE(r.baudrate, 9600);
    QCOMPARE(r.serialType, 0);
    QCOMPARE(r.serialEnable, 1);
    QCOMPARE(r.rs232Port, QString("2"));
    QCOMPARE(r.executionInterval, QString("10"));
    QCOMPARE(r.serialPowerTime, QString("6"));
    QCOMPARE(r.serialRs485BridgePort, QString("2"));
    QCOMPARE(r.serialPower, 7);
    // Keys of the kept channels are suffixed by their position in channelData, not by channel
    // number. Channel 3 is the second entry and so uses name1, addr1 and type1.
    QCOMPARE(r.channelData.size(), 2);
    const QVariantMap first = r.channelData.at(0).toMap();
    QCOMPARE(first.value("num").toInt(), 1);
    // The name filled all 16 bytes with no zero byte and still comes back whole, without running
    // into following data.
    QCOMPARE(first.value("name0").toString(), QString("ABCDEFGHIJKLMNOP"));
    QCOMPARE(first.value("addr0").toInt(), 0x1234);
    QCOMPARE(first.value("slaveid0").toInt(), 5);
    const QVariantMap second = r.channelData.at(1).toMap();
    QCOMPARE(second.value("num").toInt(), 3);
    QCOMPARE(second.value("name1").toString(), QString("t1"));
    // ffff as an address reads 65535, so addresses are unsigned, unlike the counter.
    QCOMPARE(second.value("addr1").toInt(), 65535);
    QCOMPARE(second.value("type1").toInt(), 5);
}

void tst_RequestZ9::writeRs485ChannelTable()
{
    SimDevice device;
    WorkerFixture fixture;
    prepare(fixture, device, "KQ23Z9");
    wvpThread *w = fixture.worker();
    // Last type 0 with an RS485 request means the serial type does not change, so no restart may
    // follow.
    fixture.run([&] { w->lastSerialType = 0; });
    // Per-channel keys carry the channel's position in channelData: ch2 uses the 0 suffix and ch5
    // the 1 suffix.
    QVariantMap ch2{{"num", 2}, {"slaveid0", 3}, {"addr0", 0x0102}, {"quantity0", 2}, {"type0", 4}, {"sign0", 1},
                    {"name0", "pump"}};
    // A 20-character name is longer than the 16-byte field. The expected SET keeps 15 characters
    // and a zero byte, so written names always end in zero.
    QVariantMap ch5{{"num", 5}, {"slaveid1", 9}, {"addr1", 0x10}, {"quantity1", 1}, {"type1", 1}, {"sign1", 0},
                    {"name1", "ABCDEFGHIJKLMNOPQRST"}};
    const QVariantList request{QVariantMap{{"setType", "serial"}, {"serialType", "RS485"}, {"serialEnable", 1},
                                           {"baudrate", 9600}, {"databits", 8}, {"stopbits", 1}, {"parity", 0},
                                           {"executionInterval", 10}, {"maxRespTime", 20}, {"maxRetryTime", 3},
                                           {"dataCollectInterval", 5}, {"serialPowerTime", 6},
                                           {"serialRs485BridgeEnable", 1}, {"serialRs485BridgePort", 2},
                                           {"serialPower", 7}, {"channelMudbusNum", 8},
                                           {"channelData", QVariantList{ch2, ch5}}}};
    fixture.run([&] { w->getInfo(ACCESS_WRITE_Z9, request); });

    const QList<QByteArray> sets = payloads(device, "05");
    // Ten SETs: the UART record, the 0x30 record, the two given channels in request order, then
    // the six remaining channels of channelMudbusNum 8 written as empty.
    QCOMPARE(sets.size(), 10);
    QByteArray port = QByteArray::fromHex("0301" "80250000" "08" "01" "00" "00" "00" "01" "00");
    QCOMPARE(sets.at(0).size(), 2 + 65);
    // Only the first 13 bytes are compared, which covers the key, the port settings, serial type
    // 0, enable 1 and a zero at offset 10. The padding is left out. The serialPower of 7 goes into
    // the 0x30 record, not this one.
    QCOMPARE(sets.at(0).left(port.size()), port);
    // The 0x30 record holds five little-endian 16-bit values (10, 20, 3, 5, 6), then bridge enable
    // 1, bridge port 2 and serial power 7.
    QCOMPARE(sets.at(1), QByteArray::fromHex("30" "0a00" "1400" "0300" "0500" "0600" "01" "02" "07"));
    QByteArray pump = QByteArray::fromHex("2f02" "01" "03" "02" "04" "01" "00" "0201");
    pump.append(QByteArray("pump", 4)).append(QByteArray(12, '\0'));
    QCOMPARE(sets.at(2), pump);
    QByteArray long5 = QByteArray::fromHex("2f05" "01" "09" "01" "01" "00" "00" "1000");
    long5.append("ABCDEFGHIJKLMNO").append('\0');
    QCOMPARE(sets.at(3), long5);
    // Channels not named in channelData are cleared: key 2f, the channel number, then 24 zero
    // bytes.
    const QList<int> unused{1, 3, 4, 6, 7, 8};
    for (int i = 0; i < unused.size(); ++i) {
        QByteArray off = QByteArray::fromHex("2f");
        off.append(char(unused.at(i))).append(QByteArray(24, '\0'));
        QCOMPARE(sets.at(4 + i), off);
    }
    for (const QString &f : device.frames())
        QVERIFY2(typeOf(f) != "02", "no restart for an unchanged serial type");
    bool changed = true;
    // serialTypeChanged is read through fixture.run like every other worker member, so it is read
    // the same way the write set it.
    fixture.run([&] { changed = w->serialTypeChanged; });
    QVERIFY(!changed);
}

void tst_RequestZ9::basicPasswordChange_data()
{
    QTest::addColumn<QString>("oldPwd");
    QTest::addColumn<QString>("newPwd");
    QTest::addColumn<QByteArray>("passwordSet"); // the password SET's payload, empty when none goes out
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("nextLogin");   // what the next request's login sends
    // With no old password the password SET is skipped, but the basic settings are still written
    // and the login stays 123456.
    QTest::newRow("no change") << "" << "abcdef" << QByteArray() << false << QByteArray("123456");
    // An empty new password stops the whole write: no SET at all and one commandError.
    QTest::newRow("empty new password") << "123456" << "" << QByteArray() << true << QByteArray("123456");
    // The password SET is the byte 0x11, the six old characters, then the six new ones.
    QTest::newRow("good change") << "123456" << "abcdef" << QByteArray("\x11" "123456" "abcdef") << false
                                 << QByteArray("abcdef");
    // The device holds the six bytes it was sent; a longer text must not become the login.
    QTest::newRow("longer new text") << "123456" << "abcdefgh" << QByteArray("\x11" "123456" "abcdef") << false
                                     << QByteArray("abcdef");
}

void tst_RequestZ9::basicPasswordChange()
{
    QFETCH(QString, oldPwd);
    QFETCH(QString, newPwd);
    QFETCH(QByteArray, passwordSet);
    QFETCH(bool, refused);
    QFETCH(QByteArray, nextLogin);
    SimDevice device;
    SimDevice *d = &device;
    // The handler makes the simulated device take the new password from the SET. That is bytes 7
    // to 12, after the 0x11 byte and the six old characters, so the next login shows what the
    // device really holds.
    device.setHandler([d](uint8_t type, const QByteArray &payload) -> std::optional<QByteArray> {
        if (type == 0x05 && payload.startsWith('\x11'))
            d->setPassword(payload.mid(7, 6));
        return std::nullopt;
    });
    WorkerFixture fixture;
    prepare(fixture, device, "KQ23Z9");
    wvpThread *w = fixture.worker();
    QSignalSpy errors(w, &wvpThread::commandError);
    QSignalSpy waiting(w, &wvpThread::waitingVisible);
    // reNewPwd equals newPwd in every row, so only the empty and long passwords are refused or
    // trimmed here.
    const QVariantMap basic{{"setType", "basic"}, {"oldPwd", oldPwd}, {"newPwd", newPwd}, {"reNewPwd", newPwd},
                            {"outEn1", 1}, {"outEn2", 0}, {"reportingInterval", 600}, {"keepPower", 1}};
    fixture.run([&] { w->getInfo(ACCESS_WRITE_Z9, {basic}); });

    QList<QByteArray> expected;
    if (!passwordSet.isEmpty())
        expected << passwordSet;
    // Basic settings follow the password SET: 58 with outEn1 1 and outEn2 0, 28 with 600 as
    // little-endian 32 bits (0x258), and 5a with keepPower 1.
    if (!refused)
        expected << QByteArray::fromHex("580100") << QByteArray::fromHex("2858020000") << QByteArray::fromHex("5a01");
    QCOMPARE(payloads(device, "05"), expected);
    QCOMPARE(errors.count(), refused ? 1 : 0);
    if (refused) {
        // The refusal is reported as -1, CMD_ERROR_PASSWORD and an empty text.
        QCOMPARE(errors.first().at(0).toInt(), -1);
        QCOMPARE(errors.first().at(1).toInt(), int(CMD_ERROR_PASSWORD));
        QCOMPARE(errors.first().at(2).toString(), QString());
    }
    // waitingVisible fires once for an accepted write and never for a refused one.
    QCOMPARE(waiting.count(), refused ? 0 : 1);

    // A second request with setType "none" sends nothing but its re-login. Its payload shows which
    // password the worker kept after the first request.
    device.clearLog();
    fixture.run([&] { w->getInfo(ACCESS_WRITE_Z9, {QVariantMap{{"setType", "none"}}}); });
    QCOMPARE(payloads(device, "01"), QList<QByteArray>{nextLogin});
}

void tst_RequestZ9::serialTypeRestart_data()
{
    QTest::addColumn<int>("lastType");
    QTest::addColumn<QString>("serialType");
    QTest::addColumn<QString>("wire"); // L login, S set, R reboot
    // The request's own re-login comes first.
    QTest::newRow("0 to RS232") << 0 << "RS232" << "L S S R L";
    // The serial type is unchanged, so there are two SETs and no restart.
    QTest::newRow("RS232 kept") << 1 << "RS232" << "L S S";
    // RS485 has no port SET, so one SET comes before the restart.
    QTest::newRow("1 to RS485") << 1 << "RS485" << "L S R L";
}

void tst_RequestZ9::serialTypeRestart()
{
    QFETCH(int, lastType);
    QFETCH(QString, serialType);
    QFETCH(QString, wire);
    SimDevice device;
    WorkerFixture fixture;
    prepare(fixture, device, "RI731");
    wvpThread *w = fixture.worker();
    // lastSerialType stands for what the device held before. The restart decision compares the
    // requested type with it.
    fixture.run([&] { w->lastSerialType = uint8_t(lastType); });
    // channelMudbusNum 0 leaves out the channel SETs, so the wire words show only the port, UART
    // and restart frames.
    const QVariantList request{QVariantMap{{"setType", "serial"}, {"serialType", serialType}, {"serialEnable", 0},
                                           {"rs232Port", 3}, {"serialPower", true}, {"channelMudbusNum", 0}}};
    fixture.run([&] { w->getInfo(ACCESS_WRITE_Z9, request); });

    QStringList words;
    for (const QString &f : device.frames()) {
        const QString t = typeOf(f);
        words << (t == "02" ? "R" : t == "01" ? "L" : t == "05" ? "S" : t);
    }
    QCOMPARE(words.join(' '), wire);
    const QList<QByteArray> sets = payloads(device, "05");
    const bool rs232 = serialType.contains("232");
    if (rs232) {
        // The RS232 port SET is key 50d601 followed by the rs232Port value 3.
        QCOMPARE(sets.at(0), QByteArray::fromHex("50d60103"));
        // The RI731 powers its RS232 port: serial type 1, serial power 1.
        QCOMPARE(sets.at(1).mid(2 + 8, 3), QByteArray::fromHex("010001"));
    }
    bool changed = false;
    // 9 matches neither expected value, so the final QCOMPARE fails if the lambda never ran.
    uint8_t last = 9;
    fixture.run([&] {
        changed = w->serialTypeChanged;
        last = w->lastSerialType;
    });
    QCOMPARE(changed, wire.contains('R'));
    // After the request lastSerialType follows the new type, 1 for RS232 and 0 for RS485, whether
    // or not a restart happened.
    QCOMPARE(int(last), rs232 ? 1 : 0);
}

void tst_RequestZ9::counterActions_data()
{
    QTest::addColumn<int>("readType");
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("get");
    QTest::addColumn<QString>("counter");
    // Counter 2 answers: counting state 1, count 300.
    QTest::newRow("stop") << 6 << QByteArray::fromHex("600201000000") << QByteArray() << QString();
    // Clear (readType 7) sends a start value of 0, then reads counter 2 to report the cleared
    // state.
    QTest::newRow("clear") << 7 << QByteArray::fromHex("600200000000") << QByteArray::fromHex("6002") << "300";
    // Refresh (readType 5) only reads.
    QTest::newRow("refresh") << 5 << QByteArray() << QByteArray::fromHex("6002") << "300";
}

void tst_RequestZ9::counterActions()
{
    QFETCH(int, readType);
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, get);
    QFETCH(QString, counter);
    SimDevice device;
    // 012c010000 is state 1 followed by 300 as little-endian 32 bits (0x12c).
    device.setGetAnswer(QByteArray::fromHex("6002"), QByteArray::fromHex("012c010000"));
    WorkerFixture fixture;
    prepare(fixture, device, "ZA732");
    const QList<GET_Z9_GENGERAL_INFO> replies =
        z9Replies(fixture, ACCESS_Z9_ACTION, {{"readType", readType}, {"counterNum", 2}, {"start", 1}});

    // An empty column means no frame of that type may appear at all.
    QCOMPARE(payloads(device, "05"), set.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{set});
    QCOMPARE(payloads(device, "04"), get.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{get});
    QCOMPARE(replies.size(), 1);
    // Action replies carry 9999, and readType and counterNum are echoed so the page can tell which
    // action answered.
    QCOMPARE(replies.first().replyMarker, 9999);
    QCOMPARE(replies.first().readType, readType);
    QCOMPARE(replies.first().counterNum, 2);
    QCOMPARE(replies.first().gpio2Counter, counter);
    // The counting state is filled only when the counter was read, so stop leaves both counter
    // fields empty.
    QCOMPARE(replies.first().gpio2CounterStart, counter.isEmpty() ? QString() : QString("1"));
}

QTEST_GUILESS_MAIN(tst_RequestZ9)
#include "tst_request_z9.moc"
