/*
 * Runs the command editor against a simulated controller reached through a serial pty, with every
 * dialog answered automatically. init connects, opens the command page and waits for the eight
 * commands to be read, and each test then edits or deletes one row in the table. writeAndWait
 * clears the device log before the save, so rulesWritten sees only the rule SETs of that save. The
 * rule store is checked for the encoded values, and readAndWait reads everything back. Each test
 * checks that exactly one rule reached the device and that no message box was shown.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "DialogAutoAnswer.h"
#include "LeBytes.h"
#include "Message.h"
#include "ShownWindowTest.h"
#include "SimCommandRules.h"
#include "SimDevice.h"
#include "SimRuleStore.h"
#include "StatusProfile.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Builds a rule-store key from its bytes: the code, the rule number and, only when part is not
// negative, a third byte, so address(0x08, 3, 1) gives three bytes and address(0x05, 3) gives two.
QByteArray address(int code, int rule, int part = -1)
{
    QByteArray a;
    a.append(char(code)).append(char(rule));
    if (part >= 0)
        a.append(char(part));
    return a;
}

// The rules that the device's rule SETs named.
QSet<int> rulesWritten(const SimDevice &sim)
{
    // A SET counts as a rule SET only when the store knows its first byte as an address code; the
    // size check keeps payload[1] in range.
    QSet<int> written;
    for (const QByteArray &payload : sim.setPayloads()) {
        if (payload.size() > 1 && SimRuleStore::addressLength(uint8_t(payload[0])) > 0)
            written.insert(uint8_t(payload[1]));
    }
    return written;
}

uint32_t u32At(const QByteArray &bytes, int at)
{
    // Copies four raw bytes in the host's byte order, and returns 0 when fewer than at + 4 bytes
    // exist.
    uint32_t value = 0;
    if (bytes.size() >= at + 4)
        std::memcpy(&value, bytes.constData() + at, 4);
    return value;
}

}

// The editor against a simulated KQ2381 over a pty: the commands read when the page opens,
// one edited and one deleted, and only those written.
class tst_CommandEditorDevice : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editedCommandReachesTheDevice();
    void deletedCommandIsWrittenEmpty();

private:
    Ui_zelkTool *ui() const { return window->ui; }
    QString rowText(int row) const { return window->commandModel->index(row, 1).data().toString(); }
    void click(int row, int column) { emit ui()->tableView->clicked(window->commandModel->index(row, column)); }
    // The device log is cleared first, so the checks that follow see only this save's frames; the
    // overlay must be up at once after the click, and its closing marks the end of the write.
    void writeAndWait()
    {
        sim->clearLog();
        widget<QPushButton>(window.get(), "saveToDevice_btn")->click();
        QVERIFY(window->waitingWnd->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
    }
    // Blanking a row the read will fill lets the wait tell fresh text apart from what the table
    // already showed.
    void readAndWait(int filledRow)
    {
        window->commandModel->setData(window->commandModel->index(filledRow, 1), QString());
        widget<QPushButton>(window.get(), "readFromDevice_btn")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!rowText(filledRow).isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    }

    // sim, profile and the store together make the simulated device; the store is shared because
    // the device handler holds its own copy.
    std::unique_ptr<SimDevice> sim;
    std::unique_ptr<StatusProfile> profile;
    std::shared_ptr<SimRuleStore> rules;
    std::unique_ptr<DialogAutoAnswer<Message>> answer;
    // The text of every message box shown, so a test can require that none appeared.
    QStringList notices;
};

void tst_CommandEditorDevice::init()
{
    openWindow();
    sim = std::make_unique<SimDevice>();
    profile = std::make_unique<StatusProfile>(QStringLiteral("KQ2381"));
    QVERIFY(profile->isValid());
    profile->writeConfig();
    rules = std::make_shared<SimRuleStore>();
    seedExampleRules(*rules);
    std::shared_ptr<SimRuleStore> store = rules;
    const SimDevice::Handler status = profile->handler();
    // The rule store answers first, and the status profile answers whatever the store leaves
    // unanswered.
    sim->setHandler([store, status](uint8_t type, const QByteArray &payload) {
        std::optional<QByteArray> reply = store->handle(type, payload);
        return reply ? reply : status(type, payload);
    });
    notices.clear();
    // OK buttons are clicked, so confirmation questions, such as the delete question, never block
    // the test.
    answer = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        notices << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
    connectThroughSerialDialog(sim->portPath());
    QTRY_VERIFY_WITH_TIMEOUT(widget(window.get(), "setting_frame")->isVisible(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    // The first opening of the page reads the commands.
    widget<QPushButton>(window.get(), "setting_btn")->click();
    QCOMPARE(ui()->stackedWidget->currentIndex(), 6);
    // Row 7 is the last of the eight rows, so text there means the read has finished; row 2 then
    // shows that the seeded example rules arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!rowText(7).isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    QCOMPARE(rowText(2), QString("If time(local time) is monday at 07:30,\nthen restart the device "));
}

void tst_CommandEditorDevice::cleanup()
{
    // The window is closed while the auto-answer and the simulated port still exist.
    closeWindow();
    answer.reset();
    sim.reset();
    profile.reset();
    rules.reset();
}

void tst_CommandEditorDevice::editedCommandReachesTheDevice()
{
    // Command 3: the restart becomes output 1 after a 50-minute delay.
    click(2, 2);
    QCOMPARE(ui()->stackedWidget->currentIndex(), 7);
    QCOMPARE(ui()->settingEditTitle_label->text(), QString("Configuration for command NO.3"));
    QCOMPARE(ui()->timeisTime_tde->time(), QTime(7, 30));
    QCOMPARE(ui()->timeisDay_cbx->currentIndex(), 1);
    // The item whose data is 4 is the one the row text calls output1.
    ui()->then1_cbx->setCurrentIndex(ui()->then1_cbx->findData(4));
    ui()->delayTimeSec1_lineedit->setText("50");
    // Index 2 of the unit box is the unit that reads back as "min".
    ui()->delayTimeSec1_cbx->setCurrentIndex(2);
    QTest::mouseClick(ui()->settingEditSave_btn, Qt::LeftButton);
    QCOMPARE(ui()->stackedWidget->currentIndex(), 6);
    QVERIFY(rowText(2).contains("output1 will be activate  in 50min"));

    writeAndWait();
    // Only the edited command is written, not all eight.
    QCOMPARE(rulesWritten(*sim), QSet<int>{3});
    const QByteArray output = rules->record(address(0x08, 3, 1));
    // The stored value is 3000000 = 50 × 60 × 1000, the 50 minutes counted in milliseconds.
    QCOMPARE(u32At(output, 1), uint32_t(3000000));
    QCOMPARE(u32At(rules->record(address(0x05, 3)), 10), uint32_t(0x1));   // the action word: output 1

    // Read back: the delay shows in the unit it was typed in.
    readAndWait(2);
    click(2, 2);
    QCOMPARE(ui()->then1_cbx->currentData().toInt(), 4);
    QCOMPARE(ui()->delayTimeSec1_lineedit->text(), QString("50"));
    QCOMPARE(ui()->delayTimeSec1_cbx->currentText(), QString("min"));
    QVERIFY2(notices.isEmpty(), qPrintable(notices.join(QLatin1Char('|'))));
}

void tst_CommandEditorDevice::deletedCommandIsWrittenEmpty()
{
    QVERIFY(!rowText(4).isEmpty());
    // Column 3 deletes the row after the confirmation question, which the auto-answer accepts.
    click(4, 3);
    QCOMPARE(notices, QStringList{"Do you really want to delete this command?"});
    notices.clear();
    QCOMPARE(rowText(4), QString());
    writeAndWait();
    // Row 4 is command 5, and only that empty rule is written.
    QCOMPARE(rulesWritten(*sim), QSet<int>{5});
    // Row 4 stays empty after the read, so row 0 is the row blanked and watched instead.
    readAndWait(0);
    QCOMPARE(rowText(4), QString());
    QVERIFY(!rowText(3).isEmpty());
    QVERIFY2(notices.isEmpty(), qPrintable(notices.join(QLatin1Char('|'))));
}

QTEST_MAIN(tst_CommandEditorDevice)
#include "tst_command_editor_device.moc"
