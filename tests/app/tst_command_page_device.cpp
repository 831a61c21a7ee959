/*
 * Runs the command page against SimDevice, a simulated controller reached through a serial port
 * path; its answers come from a SimRuleStore seeded with example rules and otherwise from a
 * StatusProfile for KQ2381. For every test, init builds a fresh config directory, device, profile
 * and window, connects through the serial dialog, shortens the worker's timeouts and waits until
 * the link is up and the waiting window has closed. cleanup releases them again, window first.
 * Message dialogs are answered automatically and their texts are collected in notices. A message
 * handler installed once for the whole run records "not wired yet" lines so the last test can
 * check the reply slots.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "DialogAutoAnswer.h"
#include "Message.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "ShownWindowTest.h"
#include "SimDevice.h"
#include "SimCommandRules.h"
#include "SimRuleStore.h"
#include "SimulatedPortListing.h"
#include "StatusProfile.h"
#include "UnansweredDialogWatchdog.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "qwvp.h"
#include "wvpThread.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// Rule address bytes: a code byte, the rule byte and an optional part byte; a part of -1 leaves
// the third byte out.
QByteArray address(int code, int rule, int part = -1)
{
    QByteArray a;
    a.append(char(code)).append(char(rule));
    if (part >= 0)
        a.append(char(part));
    return a;
}

// The "not wired yet" lines of the whole run; the first connection writes them.
QStringList unwired;
// The handler in place before noteUnwired, so other messages still reach it.
QtMessageHandler previousHandler = nullptr;

// Every message is passed on after it is recorded, so test output is unchanged.
void noteUnwired(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("not wired yet")))
        unwired << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// Rule sub-commands among the SETs the device received.
int ruleSets(const SimDevice &device)
{
    // Counts SET payloads whose first byte SimRuleStore gives a nonzero address length; empty
    // payloads are skipped.
    int count = 0;
    for (const QByteArray &payload : device.setPayloads()) {
        if (!payload.isEmpty() && SimRuleStore::addressLength(uint8_t(payload[0])) > 0)
            ++count;
    }
    return count;
}

}

// The command page against a simulated controller over a pty: the eight rules read into
// the table, a write that sends nothing unmarked, and a read that fails.
class tst_CommandPageDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readShowsTheRules();
    void readFailureShowsTheLostLink();
    void replySlotsAreWired();

private:
    QString rowText(int row) const { return window->commandModel->index(row, 1).data(Qt::EditRole).toString(); }
    void readCommands();

    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<StatusProfile> profile;
    // Shared because the device handler lambda holds its own copy of the store.
    std::shared_ptr<SimRuleStore> rules;
    std::unique_ptr<zelkTool> window;
    QStringList notices;
    std::unique_ptr<DialogAutoAnswer<Message>> answer;
};

void tst_CommandPageDevice::initTestCase()
{
    // Installed once for the run, so lines from every connection accumulate in the global list.
    previousHandler = qInstallMessageHandler(noteUnwired);
}

void tst_CommandPageDevice::init()
{
    dir = std::make_unique<TempAppDir>();
    device = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(QStringLiteral("KQ2381"));
    // An invalid profile ends init with a failure before anything is written.
    QVERIFY(profile->isValid());
    profile->writeConfig();
    rules = std::make_shared<SimRuleStore>();
    seedExampleRules(*rules);
    std::shared_ptr<SimRuleStore> store = rules;
    const SimDevice::Handler status = profile->handler();
    // The store answers first; when it returns no answer the status profile's handler replies.
    device->setHandler([store, status](uint8_t type, const QByteArray &payload) {
        std::optional<QByteArray> answer = store->handle(type, payload);
        return answer ? answer : status(type, payload);
    });
    {
        // The units remembered for slot 7 (rule 8).
        QSettings settings(dir->configFile(), QSettings::IniFormat);
        // Slot 7 is rule 8, whose delay and duration must show in these units in
        // readShowsTheRules.
        settings.setValue("TimeCbx7/outputDelayUnit1", 1);
        settings.setValue("TimeCbx7/durationUnit1", 2);
    }
    notices.clear();
    // Each Message shown records its messageTips label, then whichever OK button is visible is
    // clicked.
    answer = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        notices << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });

    const QString path = device->portPath();
    // The path is listed so the serial dialog offers it in serialPort_cbx.
    listSimulatedPort(path);
    window = std::make_unique<zelkTool>();
    window->show();
    widget<QPushButton>(window.get(), "serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(path));
    widget<QLineEdit>(dialog, "loginPwd_lineedit")->setText("123456");
    widget<QPushButton>(dialog, "save_btn")->click();
    wvpThread *worker = window->worker;
    // BlockingQueuedConnection runs the lambda in the worker's thread and waits for it, so the
    // short timeouts are set before the test goes on.
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->readTimeout = 300;
        worker->session->setAnswerGraceMs(200);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window.get(), "serialStatus_label")->text(),
                              QString(" Serial port is connected."), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(device->frameCount() >= 5 + profile->frames(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(widget(window.get(), "setting_frame")->isVisible(), 10000);
}

void tst_CommandPageDevice::cleanup()
{
    // The window goes first, before the port lister is cleared and the device it talks to is
    // destroyed.
    window.reset();
    setSerialPortLister(nullptr);
    answer.reset();
    device.reset();
    profile.reset();
    rules.reset();
    dir.reset();
}

void tst_CommandPageDevice::readCommands()
{
    widget<QPushButton>(window.get(), "setting_btn")->click();
    QCOMPARE(widget(window.get(), "stackedWidget")->property("currentIndex").toInt(), 6);
    widget<QPushButton>(window.get(), "readFromDevice_btn")->click();
    QVERIFY(window->waitingWnd->isVisible());
}

void tst_CommandPageDevice::readShowsTheRules()
{
    // A fresh connection: eight empty rows.
    for (int row = 0; row < 8; ++row)
        QCOMPARE(rowText(row), QString());
    readCommands();
    // Row 7 is the last rule, so its text means the whole read has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!rowText(7).isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    // This model names the time trigger "Time(local time)" and lacks the counter 2 and analog
    // triggers and the status message: their words are empty.
    const QStringList expected{
        "If digital input1 is active (high level triggered),\nthen output1 will be activate  in 5s and it will last "
        "for 10s \nand it will not allowed to trigger again until 30s has elapsed.",
        "",
        "If time(local time) is monday at 07:30,\nthen restart the device ",
        "If received an message ,\nthen send an alarm ",
        "If  >= 100,\nthen  ",
        "If the value of the  within 4.00 to 20.00 for longer than 60s,\nthen output2 will change state",
        "",
        "If the device restarts  ,\nthen output1 will be de-activate  in 20000001ms and it will last for 50min.\nand "
        "send an alarm"};
    for (int row = 0; row < 8; ++row)
        QCOMPARE(rowText(row), expected.at(row));
    QCOMPARE(widget<QLabel>(window.get(), "actionStatus")->text(), QStringLiteral("Success"));

    // Nothing read is marked: the write right after sends no rule.
    device->clearLog();
    widget<QPushButton>(window.get(), "saveToDevice_btn")->click();
    QVERIFY(window->waitingWnd->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    // No rule SET reached the device and no dialog appeared.
    QCOMPARE(ruleSets(*device), 0);
    QVERIFY(notices.isEmpty());
}

void tst_CommandPageDevice::readFailureShowsTheLostLink()
{
    readCommands();
    QTRY_VERIFY_WITH_TIMEOUT(!rowText(7).isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    const QString shown = rowText(0);

    // The store stops answering the GET for this rule address, so the next read fails.
    rules->silenceGet(address(0x05, 4));
    widget<QPushButton>(window.get(), "readFromDevice_btn")->click();
    // The failure shows one message, then the reconnect frame, a hidden serial button and a red
    // status line.
    QTRY_COMPARE_WITH_TIMEOUT(notices, QStringList{"Read command failed."}, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(widget(window.get(), "reconnect_frame")->isVisible(), 5000);
    QVERIFY(!window->waitingWnd->isVisible());
    QVERIFY(widget(window.get(), "serialInfobtn")->isHidden());
    QLabel *status = widget<QLabel>(window.get(), "serialStatus_label");
    QCOMPARE(status->text(), QStringLiteral("The device is disconnected from the computer. Please reconnect."));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);font-size:16px;font-family:'Arial'"));
    // The table keeps what it showed.
    QCOMPARE(rowText(0), shown);
}

// Runs after the connections of the earlier tests; it fails if any recorded line names
// onRecvDeviceCommand or initCommandTable, and shows that line as the failure message.
void tst_CommandPageDevice::replySlotsAreWired()
{
    for (const QString &line : qAsConst(unwired)) {
        QVERIFY2(!line.contains(QLatin1String("onRecvDeviceCommand")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("initCommandTable")), qPrintable(line));
    }
}

QTEST_MAIN(tst_CommandPageDevice)
#include "tst_command_page_device.moc"
