/*
 * Drives the main window against a simulated serial device to test the Modbus channel table end to
 * end. init installs a status profile and canned answers for the table header and eight channel
 * records, points the port lister at the simulator's pty and builds the window. The test connects
 * through the port dialog and waits for the status read, then opens the Channel page, deletes a
 * row and saves. It checks each written payload, feeds the payloads back as answers and reads the
 * table again, and ends with one row's Fetch. A message handler keeps every debug line so the test
 * can look for slots that were never connected.
 */
#include "zelktool.h"

#include "DialogAutoAnswer.h"
#include "Message.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "SimDevice.h"
#include "StatusProfile.h"
#include "TempAppDir.h"
#include "UnansweredDialogWatchdog.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Every message text of the run, in order; the test scans it for a warning that a slot was not
// connected yet.
QStringList debugLines;
QtMessageHandler previousHandler = nullptr;
// Records the text, then hands the message on to the handler installed before, so normal output
// still appears.
void keepingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    debugLines << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

// Two bytes, low byte first: 300 (0x012C) gives 0x2C then 0x01. Only the low 16 bits of v are
// kept.
QByteArray le16(int v)
{
    QByteArray out(2, '\0');
    out[0] = char(v & 0xff);
    out[1] = char((v >> 8) & 0xff);
    return out;
}

// One channel as the device keeps it: enable, slave id, quantity, type, sign, decimal places,
// address (16 bits), name (16 bytes).
QByteArray channelRecord(int enable, int slave, int quantity, int type, int sign, int dp, int addr,
                         const QByteArray &name)
{
    QByteArray r;
    r += char(enable);
    r += char(slave);
    r += char(quantity);
    r += char(type);
    r += char(sign);
    r += char(dp);
    r += le16(addr);
    // Pads with zero bytes up to 16; a longer name is kept whole, so the record then grows past 24
    // bytes.
    r += name.leftJustified(16, '\0');
    return r;
}

}

// The Channel page of a Modbus-family controller against the simulated device on a pty.
class tst_ChannelTablesDevice : public QObject
{
    Q_OBJECT

private slots:
    // Installed once for the whole run and chained to the previous handler.
    void initTestCase() { previousHandler = qInstallMessageHandler(keepingHandler); }
    void init();
    void cleanup();
    void readDeleteSaveAndFetch();

private:
    // The name edits of the channel rows, one per row in row order.
    QList<QLineEdit *> names() const { return window->modbusChannelNameEdits; }

    UnansweredDialogWatchdog dialogWatchdog;
    // Created in init and destroyed in cleanup, so each test function gets a fresh directory,
    // device, profile and window.
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<StatusProfile> profile;
    std::unique_ptr<zelkTool> window;
};

void tst_ChannelTablesDevice::init()
{
    dir = std::make_unique<TempAppDir>();
    device = std::make_unique<SimDevice>();
    // The status read of a KQ2381 with the product code of a KQ4683.
    profile = std::make_unique<StatusProfile>(QStringLiteral("KQ2381"));
    QVERIFY(profile->isValid());
    profile->setAnswer(QStringLiteral("71"), QStringLiteral("t:4683"));
    profile->install(*device);
    profile->writeConfig();
    // The table header answer holds three 16-bit values; the page later shows the second one, 300,
    // as the maximum response time.
    device->setGetAnswer(QByteArray::fromHex("30"), le16(100) + le16(300) + le16(3));
    // Channel requests are 0x2f followed by the channel number; channels 1 to 3 are in use, each
    // with its own slave id, type and decimal places.
    device->setGetAnswer(QByteArray::fromHex("2f01"), channelRecord(1, 7, 2, 2, 0, 1, 100, "Flow"));
    device->setGetAnswer(QByteArray::fromHex("2f02"), channelRecord(1, 8, 1, 3, 1, 0, 200, "Level"));
    device->setGetAnswer(QByteArray::fromHex("2f03"), channelRecord(1, 9, 1, 6, 0, 2, 300, "Temp"));
    // Channels 4 to 8 answer with all-zero records, so they read as not in use.
    for (int n = 4; n <= 8; ++n)
        device->setGetAnswer(QByteArray(1, char(0x2f)) + char(n), channelRecord(0, 0, 0, 0, 0, 0, 0, ""));
    const QString path = device->portPath();
    // The port dialog then lists only the simulator's pty.
    setSerialPortLister([path] { return QList<SerialPortEntry>{{path, path, QStringLiteral("sim")}}; });
    // Built last, after the lister and the profile are in place.
    window = std::make_unique<zelkTool>();
}

void tst_ChannelTablesDevice::cleanup()
{
    // The reverse of init's order of creation.
    window.reset();
    setSerialPortLister(nullptr);
    profile.reset();
    device.reset();
    dir.reset();
}

void tst_ChannelTablesDevice::readDeleteSaveAndFetch()
{
    // Opens the port dialog, picks the pty, enters the password and saves, which starts the
    // connection.
    widget<QPushButton>(window.get(), "serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(device->portPath()));
    widget<QLineEdit>(dialog, "loginPwd_lineedit")->setText(QStringLiteral("123456"));
    widget<QPushButton>(dialog, "save_btn")->click();
    wvpThread *worker = window->worker;
    // Runs on the worker's thread and waits for it to finish; shorter timeouts and a 0.01 wait
    // scale keep the run fast.
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->readTimeout = 300;
        worker->session->setAnswerGraceMs(200);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
    // The product name comes from the profile's answer, so this proves the status read went
    // through.
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceInfo.productName, QStringLiteral("KQ4683"), 15000);
    // The connection wired the table's answer slot.
    for (const QString &line : qAsConst(debugLines))
        QVERIFY2(!(line.contains("not wired yet") && line.contains("onRecvMudbusChannelStatus")), qPrintable(line));
    // Eight channel slots, matching the eight channel answers set in init.
    QCOMPARE(window->device.channelMudbusNum, 8);
    // The status page's own read of the table comes first.
    QTRY_COMPARE_WITH_TIMEOUT(window->modbusChannelRows.inUse(), 3, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);

    // Opening the page reads the table again and shows it.
    names().at(2)->setText(QStringLiteral("edited"));
    widget<QPushButton>(window.get(), "channel_btn")->click();
    // Page 5 of the stack is the Channel page.
    QCOMPARE(widget<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 5);
    QTRY_COMPARE_WITH_TIMEOUT(names().at(2)->text(), QStringLiteral("Temp"), 15000);
    QCOMPARE(names().at(0)->text(), QStringLiteral("Flow"));
    // Row 2 shows its channel number as the ID, not its slave id 8.
    QCOMPARE(window->modbusChannelIdCbxs.at(1)->currentText(), QStringLiteral("2"));
    QCOMPARE(window->modbusChannelTypeCbxs.at(2)->currentText(), QStringLiteral("Input Register(INT32)"));
    QCOMPARE(window->modbusChannelDpEdits.at(2)->text(), QStringLiteral("2"));
    QCOMPARE(widget<QLineEdit>(window.get(), "maxRespTime_lineedit")->text(), QStringLiteral("300"));
    // Frames of rows in use are shown; rows from 4 on, built from the all-zero records, stay
    // hidden.
    QVERIFY(!window->modbusChannelFrames.at(2)->isHidden());
    QVERIFY(window->modbusChannelFrames.at(3)->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);

    // Delete channel 2 and save: channels 1 and 3 in use, the others written not in use.
    {
        // Answers the confirmation with OK; answered() being 1 proves exactly one question was
        // asked.
        DialogAutoAnswer<Message> ok([](Message *m) { DialogAnswer::clickVisible(m, {"question_okBtn"}); });
        window->modbusChannelDelBtns.at(1)->click();
        QCOMPARE(ok.answered(), 1);
    }
    QVERIFY(window->modbusChannelFrames.at(2)->isHidden());
    const int setsBefore = device->setPayloads().size();
    widget<QPushButton>(window.get(), "modbusChannelSave_btn")->click();
    // Save writes nine payloads: the header, then one per channel slot.
    QTRY_COMPARE_WITH_TIMEOUT(device->setPayloads().size(), setsBefore + 9, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    const QList<QByteArray> sets = device->setPayloads().mid(setsBefore);
    // Each payload is the request key followed by the data the device answers with, so the header
    // goes back unchanged.
    QCOMPARE(sets.at(0), QByteArray::fromHex("30") + le16(100) + le16(300) + le16(3));
    // Rows in use come first, in row order: channel 1, then channel 3 keeping its own number.
    QCOMPARE(sets.at(1), QByteArray::fromHex("2f01") + channelRecord(1, 7, 2, 2, 0, 1, 100, "Flow"));
    QCOMPARE(sets.at(2), QByteArray::fromHex("2f03") + channelRecord(1, 9, 1, 6, 0, 2, 300, "Temp"));
    QStringList freed;
    for (const QByteArray &set : sets.mid(3)) {
        // Byte 1 of each remaining payload is the channel number and byte 2 the record's enable
        // byte.
        QVERIFY2(set.startsWith(char(0x2f)), set.toHex().constData());
        QCOMPARE(int(set.at(2)), 0);   // not in use
        freed << QString::number(int(set.at(1)));
    }
    // The deleted channel 2 comes first, ahead of the never-used 4 to 8.
    QCOMPARE(freed, QStringList({"2", "4", "5", "6", "7", "8"}));

    // The device keeps what was written; a re-read shows two rows.
    for (const QByteArray &set : sets.mid(1))
        device->setGetAnswer(set.left(2), set.mid(2));
    widget<QPushButton>(window.get(), "channel_btn")->click();
    // Only two rows are in use now, so channel 3 moves up to row 2 and shows ID 3.
    QTRY_COMPARE_WITH_TIMEOUT(window->modbusChannelRows.inUse(), 2, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(names().at(1)->text(), QStringLiteral("Temp"), 15000);
    QCOMPARE(window->modbusChannelIdCbxs.at(1)->currentText(), QStringLiteral("3"));
    QVERIFY(window->modbusChannelFrames.at(2)->isHidden());
    QCOMPARE(window->modbusChannelList.size(), 2);

    // A row's Fetch shows the device's reading of that channel.
    device->setGetAnswer(QByteArray::fromHex("5703"), QByteArray::fromHex("00020001") + QByteArray::fromHex("2a000000"));
    // Row 2 now holds channel 3, so its Fetch sends that key.
    window->modbusChannelFetchBtns.at(1)->click();
    QTRY_COMPARE_WITH_TIMEOUT(window->modbusChannelValueEdits.at(1)->text(), QStringLiteral("42"), 15000);
    // A finished fetch enables the row's flag button and starts its animation.
    QVERIFY(window->modbusChannelFetchFlagBtns.at(1)->isEnabled());
    QCOMPARE(window->modbusChannelFetchAnimations.at(1)->state(), QAbstractAnimation::Running);
}

QTEST_MAIN(tst_ChannelTablesDevice)
#include "tst_channel_tables_device.moc"
