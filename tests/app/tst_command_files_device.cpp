#include "zelktool.h"

#include "ui_zelktool.h"

#include "DialogAutoAnswer.h"
#include "Message.h"
#include "ShownWindowTest.h"
#include "SimCommandRules.h"
#include "SimDevice.h"
#include "SimRuleStore.h"
#include "StatusProfile.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// The "not wired yet" lines of the whole run; the first connection writes them.
QStringList unwired;
QtMessageHandler previousHandler = nullptr;

void noteUnwired(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("not wired yet")))
        unwired << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

// The rule SET frames a device received, whole, in order.
QByteArray ruleSetFrames(const SimDevice &device)
{
    QByteArray frames;
    for (const QString &hex : device.frames()) {
        const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
        if (bytes.size() > 5 && uint8_t(bytes[1]) == 0x05 && SimRuleStore::addressLength(uint8_t(bytes[4])) > 0)
            frames += bytes;
    }
    return frames;
}

int ruleHeaderSets(const SimDevice &device)
{
    int count = 0;
    for (const QByteArray &payload : device.setPayloads()) {
        if (!payload.isEmpty() && uint8_t(payload[0]) == 0x05)
            ++count;
    }
    return count;
}

// What the chunks of an SMS text file decode to, and the password of each line.
QByteArray smsFileFrames(const QString &path, QStringList *passwords)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = file.readAll().split('\n');
    QByteArray frames;
    for (const QByteArray &line : lines) {
        const QByteArray text = line.endsWith('\r') ? line.left(line.size() - 1) : line;
        if (text.isEmpty())
            continue;
        const int semicolon = text.indexOf(';');
        *passwords << QString::fromLatin1(text.left(semicolon));
        frames += QByteArray::fromBase64(text.mid(semicolon + 1));
    }
    return frames;
}

}

// The command files against simulated controllers over a pty: the commands read from one
// device saved as files without a rule frame sent, then opened on another device's
// connection and written there with exactly the frames the SMS text file carries.
class tst_CommandFilesDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedFilesCarryTheCommandsToAnotherDevice();
    void replySlotsAreWired();

private:
    QString rowText(int row) const { return window->commandModel->index(row, 1).data(Qt::EditRole).toString(); }
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int row = 0; row < 8; ++row)
            texts << rowText(row);
        return texts;
    }
    // A shown window connected to a simulated KQ2381 holding these rules.
    void connectTo(SimDevice &device, std::shared_ptr<SimRuleStore> rules);
    void readCommands();
    void answerFileDialog(const char *button, const QString &chosen);
    // The triggers and actions of the slots, without the units this computer adds.
    QVariantList commandsOnly() const;

    std::unique_ptr<StatusProfile> profile;
    std::unique_ptr<DialogAutoAnswer<Message>> messages;
    QStringList notices;
};

void tst_CommandFilesDevice::initTestCase()
{
    previousHandler = qInstallMessageHandler(noteUnwired);
}

void tst_CommandFilesDevice::init()
{
    openWindow();
    profile = std::make_unique<StatusProfile>(QStringLiteral("KQ2381"));
    QVERIFY(profile->isValid());
    profile->writeConfig();
    notices.clear();
    messages = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        notices << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
}

void tst_CommandFilesDevice::cleanup()
{
    window.reset();
    messages.reset();
    profile.reset();
    closeWindow();
}

void tst_CommandFilesDevice::connectTo(SimDevice &device, std::shared_ptr<SimRuleStore> rules)
{
    profile->rewind();
    const SimDevice::Handler status = profile->handler();
    device.setHandler([rules, status](uint8_t type, const QByteArray &payload) {
        std::optional<QByteArray> answer = rules->handle(type, payload);
        return answer ? answer : status(type, payload);
    });
    connectThroughSerialDialog(device.portPath());
    QTRY_COMPARE_WITH_TIMEOUT(widget<QLabel>(window.get(), "serialStatus_label")->text(),
                              QString(" Serial port is connected."), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(widget(window.get(), "setting_frame")->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
    widget<QPushButton>(window.get(), "setting_btn")->click();
    QCOMPARE(widget(window.get(), "stackedWidget")->property("currentIndex").toInt(), 6);
}

void tst_CommandFilesDevice::readCommands()
{
    for (int row = 0; row < 8; ++row)
        window->commandModel->setData(window->commandModel->index(row, 1), QStringLiteral("unread"), Qt::EditRole);
    widget<QPushButton>(window.get(), "readFromDevice_btn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(rowText(7) != QStringLiteral("unread"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
}

void tst_CommandFilesDevice::answerFileDialog(const char *button, const QString &chosen)
{
    DialogAutoAnswer<QFileDialog> answer([&](QFileDialog *d) {
        d->selectFile(chosen);
        static_cast<QDialog *>(d)->accept();
    });
    widget<QPushButton>(window.get(), button)->click();
    QCOMPARE(answer.answered(), 1);
}

QVariantList tst_CommandFilesDevice::commandsOnly() const
{
    QVariantList commands;
    for (const QVariant &slot : window->commandList) {
        const QVariantMap command = slot.toMap();
        QVariantMap kept;
        for (const char *key : {"if_cbx", "then1_cbx", "then2_cbx", "then3_cbx"})
            kept.insert(QLatin1String(key), command.value(QLatin1String(key)));
        commands << kept;
    }
    return commands;
}

void tst_CommandFilesDevice::savedFilesCarryTheCommandsToAnotherDevice()
{
    const QString base = dir->path() + QStringLiteral("/set1");
    QStringList textsRead;
    QVariantList commandsRead;
    {
        SimDevice first;
        auto rules = std::make_shared<SimRuleStore>();
        seedExampleRules(*rules);
        connectTo(first, rules);
        readCommands();
        textsRead = rowTexts();
        commandsRead = commandsOnly();
        QVERIFY(!textsRead.at(0).isEmpty());
        QCOMPARE(textsRead.at(1), QString());

        // Saved as files: the frames are only built, nothing reaches the device's rules.
        first.clearLog();
        answerFileDialog("saveToFile_btn", base + QStringLiteral(".txt"));
        QCOMPARE(widget<QLabel>(window.get(), "actionStatus")->text(), QStringLiteral("Success"));
        QVERIFY(!window->waitingWnd->isVisible());
        QVERIFY(QFile::exists(base + QStringLiteral(".txt")));
        QVERIFY(QFile::exists(base + QStringLiteral(".dat")));
        QCOMPARE(ruleSetFrames(first), QByteArray());

        // The slots were not marked by the save: a write now sends no rule.
        first.clearLog();
        widget<QPushButton>(window.get(), "saveToDevice_btn")->click();
        QVERIFY(window->waitingWnd->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 10000);
        QVERIFY(first.frameCount() > 0);
        QCOMPARE(ruleSetFrames(first), QByteArray());
        window.reset();
    }

    // Another device on a fresh connection, its rules all empty.
    SimDevice second;
    auto emptyRules = std::make_shared<SimRuleStore>();
    window = std::make_unique<zelkTool>();
    window->show();
    connectTo(second, emptyRules);
    answerFileDialog("openFromFile_btn", base + QStringLiteral(".dat"));
    QCOMPARE(rowTexts(), textsRead);
    QCOMPARE(commandsOnly().size(), 8);

    second.clearLog();
    widget<QPushButton>(window.get(), "saveToDevice_btn")->click();
    // The overlay may not be up yet when the click returns: wait for the frames themselves.
    QTRY_COMPARE_WITH_TIMEOUT(ruleHeaderSets(second), 8, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    QVERIFY(notices.isEmpty());
    // What the device received is exactly what the SMS text file carries.
    QStringList passwords;
    const QByteArray smsFrames = smsFileFrames(base + QStringLiteral(".txt"), &passwords);
    QVERIFY(!smsFrames.isEmpty());
    QCOMPARE(ruleSetFrames(second).toHex(), smsFrames.toHex());
    QVERIFY(passwords.size() > 1);
    for (const QString &password : passwords)
        QCOMPARE(password, QStringLiteral("123456"));

    // Read back: the same commands.
    readCommands();
    QCOMPARE(rowTexts(), textsRead);
    QCOMPARE(commandsOnly(), commandsRead);
}

void tst_CommandFilesDevice::replySlotsAreWired()
{
    for (const QString &line : qAsConst(unwired))
        QVERIFY2(!line.contains(QLatin1String("onGetSmsTxt")), qPrintable(line));
}

QTEST_MAIN(tst_CommandFilesDevice)
#include "tst_command_files_device.moc"
