/*
 * Drives the worker's LoRaWAN read and write requests against a simulated device, checking both
 * the decoded record and the exact SET payloads sent. init installs a handler that answers GET
 * (0x04) and SET (0x05) payloads of sub-command 0x50 from a shared 256-byte block, and edits that
 * block on SET, so a read sees whatever the test or an earlier write put there. Each test logs in
 * under a product name, whose layout places the second part of the block at 96 or 106. It then
 * issues a request and inspects the device log through setsTo and frameTypes. The last frame type,
 * 07, 02 or 10, shows whether a write ended in a reset, a reboot or a reload.
 */
#include <QSignalSpy>
#include <QtTest>

#include "AccessType.h"
#include "SimDeviceWorkerTest.h"
#include "wvpThread.h"

#include <memory>
#include <mutex>

// The LoRaWAN read and write against a simulated device that keeps a 256-byte LoRa
// parameter block: GETs of sub-command 0x50 answer from it, SETs edit it.
class tst_RequestLorawan : public QObject, private SimDeviceWorkerTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readDecodesBlock_data();
    void readDecodesBlock();
    void readFailsOnSecondPart();
    void basicWrite_data();
    void basicWrite();
    void maskedKeysAreNotWritten();
    void advancedWrite_data();
    void advancedWrite();
    void finishingStep_data();
    void finishingStep();

private:
    QStringList setsTo(int index) const; // hex of the data of each SET to that index
    QStringList frameTypes() const;

    // Shared by the test body and the device handler; the handler takes mutex for each payload it
    // serves, while the test writes bytes only before it makes a request.
    struct Block
    {
        std::mutex mutex;
        QByteArray bytes = QByteArray(256, '\0');
        // When set, a 100-byte GET starting at 96 or 106 gets an empty answer, so the second part
        // of a read never arrives and the first part still does.
        bool failSecondPart = false;
    };
    // The handler holds its own shared_ptr copy, so the block it edits stays alive as long as the
    // handler does, even after the next init replaces this member.
    std::shared_ptr<Block> block;
};

static const char SENTINEL[] = "WDM TKNKZAT JLZCNVTPKJTEAXQ";

void tst_RequestLorawan::init()
{
    startWorker();
    block = std::make_shared<Block>();
    // The lambda captures this copy rather than this, so it never reaches the block through the
    // test object.
    std::shared_ptr<Block> b = block;
    device->setHandler([b](uint8_t type, const QByteArray &p) -> std::optional<QByteArray> {
        // A payload is sub-command, start index and length, followed by the data for a SET;
        // anything shorter than three bytes or of another sub-command gets no answer from this
        // handler.
        if (p.size() < 3 || uint8_t(p[0]) != 0x50)
            return std::nullopt;
        std::lock_guard<std::mutex> lock(b->mutex);
        const int index = uint8_t(p[1]);
        const int length = uint8_t(p[2]);
        // Answers carry the request type with the high bit set: 0x04 is answered by 0x84 and 0x05
        // by 0x85.
        if (type == 0x04) {
            if (b->failSecondPart && (index == 96 || index == 106) && length == 100)
                return QByteArray(); // silent
            // mid clips at the end of the block, so a read that runs past byte 255 comes back
            // short instead of failing.
            return SimDevice::frame(0x84, b->bytes.mid(index, length));
        }
        if (type == 0x05) {
            const QByteArray data = p.mid(3, length);
            // Bytes that would land past index 255 are dropped, and a payload carrying fewer data
            // bytes than its length byte writes only the bytes it has.
            for (int i = 0; i < data.size() && index + i < 256; ++i)
                b->bytes[index + i] = data[i];
            // The single zero byte is the status returned for every accepted SET.
            return SimDevice::frame(0x85, QByteArray(1, '\0'));
        }
        return std::nullopt;
    });
    // The reporting interval comes from its own GET 0x28: 2c010000 is 0x012c = 300 little-endian,
    // which the read test expects as "300".
    device->setGetAnswer(QByteArray::fromHex("28"), QByteArray::fromHex("2c010000"));
}

void tst_RequestLorawan::cleanup()
{
    stopWorker();
}

// Keeps only SET payloads of sub-command 0x50 whose index byte matches, and drops their three
// header bytes, so the list holds one entry per write. For example, a devAddr write at 7 gives
// {"78563412"}. An empty list means nothing was written there.
QStringList tst_RequestLorawan::setsTo(int index) const
{
    QStringList out;
    for (const QByteArray &p : device->setPayloads())
        if (p.size() >= 3 && uint8_t(p[0]) == 0x50 && uint8_t(p[1]) == index)
            out << QString::fromLatin1(p.mid(3).toHex());
    return out;
}

// The device logs frames as hex text. For entries that begin with the 7e start byte, the next two
// characters are the frame type, so a login frame "7e01…" yields "01". Entries such as "open" or
// "close" are skipped.
QStringList tst_RequestLorawan::frameTypes() const
{
    QStringList out;
    for (const QString &f : device->frames())
        if (f.startsWith(QLatin1String("7e")))
            out << f.mid(2, 2);
    return out;
}

void tst_RequestLorawan::readDecodesBlock_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("s");      // start of the second part
    QTest::addColumn<int>("rs232");  // RS232 port index
    QTest::addColumn<int>("masks");  // index of the five mask words
    QTest::addColumn<QString>("joinType");
    // Long layout: the second part starts at 106, and the five mask words sit at 96, between the
    // two parts. Short layout: the second part starts at 96, the RS232 port is at 204 and the
    // masks follow directly at 205.
    QTest::newRow("ZV, long layout") << "ZV610" << 106 << 214 << 96 << "0";
    QTest::newRow("KQ2381, short layout") << "KQ2381" << 96 << 204 << 205 << "1";
}

void tst_RequestLorawan::readDecodesBlock()
{
    QFETCH(QString, name);
    QFETCH(int, s);
    QFETCH(int, rs232);
    QFETCH(int, masks);
    QFETCH(QString, joinType);
    {
        // Written by hand from the block's layout table.
        QByteArray &b = block->bytes;
        // put decodes the hex text and overwrites as many bytes at the offset as the text encodes.
        auto put = [&b](int at, const QByteArray &hex) { b.replace(at, hex.size() / 2, QByteArray::fromHex(hex)); };
        // Multi-byte values are stored low byte first: 131200 reads back as networkId 001213, and
        // 78563412 reads back as devAddr 12345678.
        put(0, "02" "01" "01" "131200" "00" "78563412");
        put(11, "0011223344556677");
        put(19, "8899aabbccddeeff");
        put(27, "000102030405060708090a0b0c0d0e0f");
        put(43, "101112131415161718191a1b1c1d1e1f");
        put(59, "20ee726e5a98049db51f056a61babc5e");
        // Four 32-bit delays start at 75: e8030000 = 1000, d0070000 = 2000, 88130000 = 5000 and
        // 70170000 = 6000.
        put(75, "e8030000" "d0070000" "88130000" "70170000");
        put(91, "10" "55" "01" "ff00");
        // The first four bytes are fre0 little-endian, 0x33be27a0 = 868100000; the four zero bytes
        // after the next one give fre1 = 0.
        put(s, "a027be3350" "00000000" "00");
        // The fields from s+80 are datarate, rx2Fre (0x33d2e168 = 869458280), rx2Datarate,
        // dutyCycle (16), dutyCycleSwitch, joinTrials, retx, actTimeout (2000), two reserved bytes
        // (0xaa = 170, 0xbb = 187) and the frequency index. The write tests use these same
        // offsets.
        put(s + 80, "05" "68e1d233" "03" "10000000" "01" "08" "03" "d0070000" "aa" "bb" "07");
        put(rs232, "21");
        // Each two-byte mask word is reported byte-swapped: ff00 reads as 00ff and 00f0 reads as
        // f000.
        put(masks, "ff00" "0100" "0200" "0300" "00f0");
        // From 215 the bytes are linkwanFreMode, loraVersion, rejoinModeCount and rejoinMode, then
        // channel-plan support and the AS923 plan, which only the long layout reports.
        put(215, "01" "03" "09" "01" "01" "02");
        // The counters are decoded unsigned: 00000080 is 0x80000000 = 2147483648, and 2a000000 is
        // 42.
        put(248, "00000080" "2a000000");
    }
    connectAs(name);
    QSignalSpy records(fixture->worker(), &wvpThread::getLoraGengeralStatus);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    request(ACCESS_READ_LORAWAN, QVariantMap());
    QCOMPARE(errors.count(), 0);
    QCOMPARE(records.count(), 1);
    const GET_LORA_GENGERAL_INFO r = records.first().first().value<GET_LORA_GENGERAL_INFO>();
    const bool isLong = s == 106;
    QCOMPARE(r.reportingInterval, QString("300"));
    QCOMPARE(r.workingMode, QString("2"));
    // The same 01 byte at index 1 reads as join type "0" on the long layout and "1" on the short
    // one, while the worker stores "1" for both, as checked below.
    QCOMPARE(r.joinType, joinType);
    QCOMPARE(r.adrMode, QString("1"));
    QCOMPARE(r.networkId, QString("001213"));
    QCOMPARE(r.devAddr, QString("12345678"));
    QCOMPARE(r.devEui, QString("0011223344556677"));
    QCOMPARE(r.appEui, QString("8899aabbccddeeff"));
    QCOMPARE(r.networkSessionkey, QString("000102030405060708090a0b0c0d0e0f"));
    QCOMPARE(r.appSessionKey, QString("101112131415161718191a1b1c1d1e1f"));
    QCOMPARE(r.appKey, QString("20ee726e5a98049db51f056a61babc5e"));
    QCOMPARE(r.receiveDelay1, QString("1000"));
    QCOMPARE(r.receiveDelay2, QString("2000"));
    QCOMPARE(r.joinDelay1, QString("5000"));
    QCOMPARE(r.joinDelay2, QString("6000"));
    QCOMPARE(r.txPower, QString("16"));
    QCOMPARE(r.appPort, QString("85"));
    QCOMPARE(r.comfirmMode, QString("1"));
    QCOMPARE(r.paramWord, QString("00ff"));
    QCOMPARE(r.fre0, QString("868100000"));
    QCOMPARE(r.fre1, QString("0"));
    QCOMPARE(r.datarate, QString("5"));
    QCOMPARE(r.rx2Fre, QString("869458280"));
    QCOMPARE(r.rx2Datarate, QString("3"));
    QCOMPARE(r.dutyCycle, QString("16"));
    QCOMPARE(r.dutyCycleSwitch, QString("1"));
    QCOMPARE(r.joinTrials, QString("8"));
    QCOMPARE(r.retx, QString("3"));
    QCOMPARE(r.actTimeout, QString("2000"));
    QCOMPARE(r.reserved1, QString("170"));
    QCOMPARE(r.reserved2, QString("187"));
    QCOMPARE(r.frequenceIndex, QString("7"));
    QCOMPARE(r.rs232Port, QString("33"));
    QCOMPARE(r.linkwanFreMode, QString("1"));
    QCOMPARE(r.loraVersion, QString("3"));
    QCOMPARE(r.rejoinModeCount, QString("9"));
    QCOMPARE(r.rejoinMode, QString("1"));
    QCOMPARE(r.channelMask1, QString("00ff"));
    QCOMPARE(r.channelMask2, QString("0001"));
    QCOMPARE(r.channelMask5, QString("f000"));
    QCOMPARE(r.uplinkFrameCounter, QString("2147483648"));
    QCOMPARE(r.downlinkFrameCounter, QString("42"));
    QCOMPARE(r.channelPlanSupport, isLong ? QString("1") : QString());
    QCOMPARE(r.as923ChannelPlan, isLong ? QString("2") : QString());
    // Neither layout fills spare1 or defaultsMarker from the block.
    QVERIFY(r.spare1.isEmpty() && r.defaultsMarker.isEmpty());
    QString joinStored, freMode, plan;
    wvpThread *w = fixture->worker();
    fixture->run([&] { joinStored = w->loraJoinType; freMode = w->loraFreMode; plan = w->loraChannelPlan; });
    QCOMPARE(joinStored, QString("1"));
    QCOMPARE(freMode, QString("1"));
    QCOMPARE(plan, isLong ? QString("2") : QString());
}

void tst_RequestLorawan::readFailsOnSecondPart()
{
    // Only the 100-byte GET for the second part goes unanswered; the first part is still served
    // normally.
    block->failSecondPart = true;
    connectAs("KQ2381");
    QSignalSpy records(fixture->worker(), &wvpThread::getLoraGengeralStatus);
    QSignalSpy errors(fixture->worker(), &wvpThread::commandError);
    QSignalSpy waiting(fixture->worker(), &wvpThread::waitingVisible);
    request(ACCESS_READ_LORAWAN, QVariantMap());
    // A lost second part ends the read with a single error and no record, and the waiting
    // indicator is never signalled.
    QCOMPARE(records.count(), 0);
    QCOMPARE(waiting.count(), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).toInt(), -1);
    QCOMPARE(errors.first().at(1).toInt(), int(CMD_ERROR_READ_ITEM));
    QCOMPARE(errors.first().at(2).toString(), QString("Lora Information"));
}

// Wraps Basic-tab values in the map shape the write request takes, with basicModify switched on so
// those values are written.
static QVariantMap basicRequest(const QVariantMap &basic)
{
    QVariantMap m;
    m.insert("basicModify", true);
    m.insert("loraBasic", basic);
    return m;
}

void tst_RequestLorawan::basicWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rs232");
    QTest::addColumn<int>("datarate");
    QTest::addColumn<QString>("joinByte");
    // The datarate index is s+80 for each layout (106 + 80 = 186, 96 + 80 = 176). Join type "0" is
    // written as 01 on the long layout and 00 on the short one, mirroring how the read decodes
    // that byte.
    QTest::newRow("long layout") << "KQ23Z9" << 214 << 186 << "01";
    QTest::newRow("short layout") << "KQ2381" << 204 << 176 << "00";
}

void tst_RequestLorawan::basicWrite()
{
    QFETCH(QString, name);
    QFETCH(int, rs232);
    QFETCH(int, datarate);
    QFETCH(QString, joinByte);
    connectAs(name);
    QVariantMap b;
    b.insert("devEui", "0011223344556677");
    b.insert("networkId", "131200");
    b.insert("devAddr", "12345678");
    b.insert("rs232Port", "33");
    b.insert("datarate", "5");
    b.insert("joinType", "0");
    b.insert("linkwanFreMode", "1");
    b.insert("loraVersion", "3");
    request(ACCESS_WRITE_LORAWAN, basicRequest(b));
    QCOMPARE(setsTo(11), QStringList{"0011223344556677"});
    // The networkId text 131200 goes out reversed as 00 12 13, plus a fourth zero byte, starting
    // at 3.
    QCOMPARE(setsTo(3), QStringList{"00121300"});
    QCOMPARE(setsTo(7), QStringList{"78563412"});
    QCOMPARE(setsTo(rs232), QStringList{"21"});
    QCOMPARE(setsTo(datarate), QStringList{"05"});
    QCOMPARE(setsTo(1), QStringList{joinByte});
    QCOMPARE(setsTo(215), QStringList{"01"});
    QCOMPARE(setsTo(216), QStringList{"03"});
    QCOMPARE(setsTo(92), QStringList{"00"}); // missing appPort is written as 0
    // A new join type: the device is rebooted.
    QCOMPARE(frameTypes().count("02"), 1);

    // The same join type and CN470 mode again: no 215, a reload instead of a reboot.
    device->clearLog();
    request(ACCESS_WRITE_LORAWAN, basicRequest(b));
    QCOMPARE(setsTo(215), QStringList());
    QCOMPARE(frameTypes().count("02"), 0);
    QCOMPARE(frameTypes().count("10"), 1);
}

void tst_RequestLorawan::maskedKeysAreNotWritten()
{
    connectAs("KQ2381");
    QVariantMap b;
    b.insert("devEui", SENTINEL);
    b.insert("appEui", "****************");
    b.insert("appKey", "0011***");
    b.insert("devAddr", "********");
    b.insert("networkSessionkey", "*");
    b.insert("appSessionKey", SENTINEL);
    b.insert("networkId", SENTINEL);
    b.insert("joinType", SENTINEL);
    request(ACCESS_WRITE_LORAWAN, basicRequest(b));
    // These are the indices of devEui, appEui, appKey, devAddr, networkSessionkey, appSessionKey,
    // networkId and joinType; a value containing '*', or the sentinel text, must produce no SET at
    // all.
    for (int index : {11, 19, 59, 7, 27, 43, 3, 1})
        QVERIFY2(setsTo(index).isEmpty(), qPrintable(QString::number(index)));
    QCOMPARE(setsTo(91), QStringList{"00"}); // unmasked keys still go out
    // The block on the device is also left untouched at the devEui slot.
    QCOMPARE(block->bytes.mid(11, 8), QByteArray(8, '\0'));
}

void tst_RequestLorawan::advancedWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("s");
    QTest::newRow("long layout") << "JH830" << 106;
    QTest::newRow("short layout") << "KQ2381" << 96;
}

void tst_RequestLorawan::advancedWrite()
{
    QFETCH(QString, name);
    QFETCH(int, s);
    connectAs(name);
    QVariantMap a;
    // joinDelay1 lands at 83, the third of the four delays at 75, and 5000 is written as 88130000.
    a.insert("joinDelay1", "5000");
    // rx2Fre is given in units of 100 Hz: 8695250 × 100 = 869525000 = 0x33d3e608, which is written
    // low byte first.
    a.insert("rx2Fre", "8695250");
    a.insert("rx2Datarate", "3");
    a.insert("dutyCycleSwitch", "1");
    // -1 is written as the 32-bit pattern ffffffff, the same bytes as the largest uplink counter,
    // 4294967295.
    a.insert("actTimeout", "-1");
    a.insert("uplinkFrameCounter", "4294967295");
    // 2147483648 is 0x80000000, so only the top byte is set: 00000080 at 252.
    a.insert("downlinkFrameCounter", "2147483648");
    QVariantMap m;
    m.insert("advancedModify", true);
    m.insert("loraAdvanced", a);
    request(ACCESS_WRITE_LORAWAN, m);
    QCOMPARE(setsTo(83), QStringList{"88130000"});
    QCOMPARE(setsTo(s + 81), QStringList{"08e6d333"}); // 869525000 Hz
    QCOMPARE(setsTo(s + 85), QStringList{"03"});
    QCOMPARE(setsTo(s + 90), QStringList{"01"});
    QCOMPARE(setsTo(s + 93), QStringList{"ffffffff"});
    QCOMPARE(setsTo(248), QStringList{"ffffffff"});
    QCOMPARE(setsTo(252), QStringList{"00000080"});
    QCOMPARE(setsTo(s + 80), QStringList()); // the data rate is a Basic value
    // An advanced write ends with one reload frame and no reboot.
    QCOMPARE(frameTypes().count("10"), 1);

    // Below 268.4 MHz the hexadecimal text is short: the bytes still come out low first.
    device->clearLog();
    a.insert("rx2Fre", "1000000"); // 100 MHz = 0x05f5e100
    m.insert("loraAdvanced", a);
    request(ACCESS_WRITE_LORAWAN, m);
    QCOMPARE(setsTo(s + 81), QStringList{"00e1f505"});
}

void tst_RequestLorawan::finishingStep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<bool>("planChanged");
    QTest::addColumn<QString>("step"); // "07" reset, "02" reboot, "10" reload, "" none
    QTest::addColumn<bool>("reported");
    // The finishing step depends on the model and its versions. KQ23Y6 resets below software
    // 02.00, KQ29Z9 resets with hardware 2.5 and reboots with 3.0, and an unlisted model resets.
    // An unchanged plan reloads in every row. No row expects a set-item error.
    QTest::newRow("ZV, plan changed") << "ZV610" << "01.00" << "1.0" << true << "02" << false;
    QTest::newRow("JH, plan changed") << "JH830" << "01.00" << "1.0" << true << "02" << false;
    QTest::newRow("23Y6 old, plan changed") << "KQ23Y6" << "01.05" << "1.0" << true << "07" << false;
    QTest::newRow("23Y6 sw 2, plan changed") << "KQ23Y6" << "02.00" << "1.0" << true << "02" << false;
    QTest::newRow("23Z9 hw 2, plan changed") << "KQ23Z9" << "01.05" << "2.0" << true << "02" << false;
    QTest::newRow("VO741, plan changed") << "VO741" << "01.00" << "1.0" << true << "02" << false;
    QTest::newRow("RI731, plan changed") << "RI731" << "01.00" << "1.0" << true << "02" << false;
    QTest::newRow("Z9 hw 2.5, plan changed") << "KQ29Z9" << "03.00" << "2.5" << true << "07" << false;
    QTest::newRow("Z9 hw 3.0, plan changed") << "KQ29Z9" << "03.00" << "3.0" << true << "02" << false;
    QTest::newRow("unknown model, plan changed") << "KQ2381" << "01.00" << "1.0" << true << "07" << false;
    QTest::newRow("ZV, plan unchanged") << "ZV610" << "01.00" << "1.0" << false << "10" << false;
    QTest::newRow("unknown model, plan unchanged") << "KQ2381" << "01.00" << "1.0" << false << "10" << false;
}

void tst_RequestLorawan::finishingStep()
{
    QFETCH(QString, name);
    QFETCH(QString, swver);
    QFETCH(QString, hwver);
    QFETCH(bool, planChanged);
    QFETCH(QString, step);
    QFETCH(bool, reported);
    connectAs(name);
    wvpThread *w = fixture->worker();
    fixture->run([&] {
        w->swVersionText = swver;
        w->hwVersionText = hwver;
        // The stored prefix is EU868, so only the AS923 name counts as a plan change.
        w->pnPrefix = "EU868";
        w->loraChannelPlan = "0";
    });
    QVariantMap c;
    c.insert("fixedFre", false);
    c.insert("channemMask", "0007");
    // An AS923 plan of "-1" leaves index 220 unwritten, as checked below.
    c.insert("as923ChannelPlan", "-1");
    c.insert("frequenceName", planChanged ? "AS923" : "EU868");
    QVariantMap m;
    m.insert("channelModify", true);
    m.insert("loraChannel", c);
    QSignalSpy errors(w, &wvpThread::commandError);
    QSignalSpy waiting(w, &wvpThread::waitingVisible);
    request(ACCESS_WRITE_LORAWAN, m);

    // The channel mask goes out exactly once, at 94, in every row.
    QCOMPARE(setsTo(94).size(), 1);
    QCOMPARE(setsTo(220), QStringList());
    QList<QByteArray> pn;
    // SETs of type 0x75 carry the new frequency-plan name; one is sent only when the plan has
    // changed.
    for (const QByteArray &p : device->setPayloads())
        if (!p.isEmpty() && uint8_t(p[0]) == 0x75)
            pn << p.mid(1);
    QCOMPARE(pn.size(), planChanged ? 1 : 0);
    if (planChanged)
        QVERIFY(pn.first().startsWith("AS923"));

    // The last of the finishing frames: factory reset, reboot or reload (a reset is followed
    // by the login after it, so the finishing frames are looked for by type).
    const QStringList types = frameTypes();
    QStringList finishing;
    for (const QString &t : types)
        if (t == "07" || t == "02" || t == "10")
            finishing << t;
    QCOMPARE(finishing, step.isEmpty() ? QStringList() : QStringList{step});
    bool sawSetItem = false;
    for (const QList<QVariant> &e : errors)
        sawSetItem = sawSetItem || e.at(1).toInt() == int(CMD_ERROR_SET_ITEM);
    QCOMPARE(sawSetItem, reported);
    // The waiting indicator is switched off at the end, whatever the finishing step was.
    QVERIFY(!waiting.isEmpty());
    QCOMPARE(waiting.last().first().toBool(), false);
}

QTEST_GUILESS_MAIN(tst_RequestLorawan)
#include "tst_request_lorawan.moc"
