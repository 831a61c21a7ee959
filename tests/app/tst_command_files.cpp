/*
 * Exercises saving the command slots to a pair of files and opening a command file, with the
 * window shown but not connected. A save asks the window for the frames of all eight slots through
 * accessDevice and waits for onGetSmsTxt, which tests call by hand, sometimes while the file
 * dialog is still open. It then writes an SMS text file of password;base64 chunk lines and an INI
 * command file beside it, and stores the time units in the config file. Opening a command file
 * replaces the eight slots and refills the table. The tests also cover cancelled dialogs, missing
 * answers, blocked paths and unreadable files, each reported through an auto-answered message box.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "commands/CommandFile.h"
#include "commands/SmsTextFile.h"
#include "wvpThread.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

using Map = QVariantMap;

namespace {

// Two recorded frames as the worker sends them, and their one chunk.
const QString recordedFrames = QStringLiteral("\n7e050a000501000000007e\n7e0506000c7e");
// The same hex as recordedFrames, joined without line breaks and base64-encoded: the single chunk
// a save must write.
const QString recordedChunk = QString::fromLatin1(QByteArray::fromHex("7e050a000501000000007e7e0506000c7e").toBase64());

QByteArray fileBytes(const QString &path)
{
    // An unopened file reads as empty, so a missing file compares as empty bytes.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Slots as a device read and the editor leave them: some marked, some not.
QVariantList someSlots()
{
    // Eight slots: slot 0 a full command with its time units under outputmap, slot 2 a short
    // marked command, slot 4 only a mark, the rest empty maps.
    QVariantList slotMaps;
    for (int i = 0; i < 8; ++i)
        slotMaps << Map();
    slotMaps[0] = Map{{"if_cbx", Map{{"index", 3}, {"inputLevel", 3}, {"continueForSec", 0}, {"setLockTime", 30000},
                                     {"locktimeUnit", "0"}}},
                      {"then1_cbx", Map{{"index", 4}, {"level", 0}, {"delay", 5000}, {"duration", 10000}}},
                      {"then2_cbx", Map()}, {"then3_cbx", Map()},
                      {"outputmap", Map{{"outputDelayUnit1", "1"}, {"durationUnit1", "2"}}}};
    slotMaps[2] = Map{{"if_cbx", Map{{"index", 8}}}, {"then1_cbx", Map{{"index", 3}}}, {"saveToDev", true},
                      {"isOnlyKqp", false}};
    slotMaps[4] = Map{{"saveToDev", true}};
    return slotMaps;
}

}

// "Save the command as File" and "Open a command File" in the window: the request for the
// frames, the two files side by side, the wait for this save's own SMS text, the failures
// it reports, and the command file loaded into the slots and the table.
class tst_CommandFiles : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveWritesBothFiles_data();
    void saveWritesBothFiles();
    void answerAfterTheDialogCloses();
    void noSmsText_data();
    void noSmsText();
    void withoutConnection();
    void cancelledSave();
    void failedWrites_data();
    void failedWrites();
    void openLoadsTheFile();
    void openFillsEightSlots_data();
    void openFillsEightSlots();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void cancelledOpen();
    void anotherDeviceForgetsTheSmsText();

private:
    QString path(const QString &name) const { return dir->path() + QLatin1Char('/') + name; }
    QString rowText(int row) const { return window->commandModel->index(row, 1).data(Qt::EditRole).toString(); }
    QString actionStatus() const { return widget<QLabel>(window.get(), "actionStatus")->text(); }
    // Clicks the button and answers its file dialog: first the action, then the file chosen
    // (an empty name cancels).
    void answerFileDialog(const char *button, const QString &chosen, const std::function<void()> &whileOpen = {})
    {
        // Records the dialog's caption, filters, start folder and whether the waiting overlay was
        // up before answering, so tests can check the state while the dialog is open.
        DialogAutoAnswer<QFileDialog> answer([&](QFileDialog *d) {
            caption = d->windowTitle();
            filters = d->nameFilters();
            startDirectory = d->directory().absolutePath();
            overlayAtDialog = window->waitingWnd->isVisible();
            if (whileOpen)
                whileOpen();
            if (chosen.isEmpty()) {
                d->reject();
                return;
            }
            // Without this, overwriting an existing file would raise a question that nothing
            // answers.
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(chosen);
            static_cast<QDialog *>(d)->accept();
        });
        widget<QPushButton>(window.get(), button)->click();
        // Exactly one file dialog must have appeared for the click.
        QCOMPARE(answer.answered(), 1);
    }

    std::unique_ptr<DialogAutoAnswer<Message>> messages;
    QStringList notices;
    QString caption;
    QStringList filters;
    QString startDirectory;
    bool overlayAtDialog = false;
};

void tst_CommandFiles::init()
{
    openWindow();
    // What a connection start does, and the connection's password.
    window->initCommandTable();
    // The password every line of the SMS text file starts with.
    window->loginPassword = QStringLiteral("123456");
    notices.clear();
    messages = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        // Notices are kept as "title: message", the form the tests compare.
        notices << DialogAnswer::labelText(m, "titleTips") + QStringLiteral(": ") + DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
}

void tst_CommandFiles::cleanup()
{
    messages.reset();
    closeWindow();
}

void tst_CommandFiles::saveWritesBothFiles_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("base");
    // Only a lower-case .txt ending is stripped to form the base; "set1.TXT" keeps its ending and
    // gets .txt and .dat added, and ".txt" inside a folder name is left alone.
    QTest::newRow("set1.txt") << "set1.txt" << "set1";
    QTest::newRow("set1 without suffix") << "set1" << "set1";
    QTest::newRow("set1.TXT keeps its ending") << "set1.TXT" << "set1.TXT";
    QTest::newRow(".txt in a folder name") << "a.txt/set1.txt" << "a.txt/set1";
}

void tst_CommandFiles::saveWritesBothFiles()
{
    QFETCH(QString, chosen);
    QFETCH(QString, base);
    // The folder for the last row must exist before the save.
    QDir(dir->path()).mkpath("a.txt");
    window->commandList = someSlots();
    // An answer of an earlier write: never the one this save writes.
    window->smsText = QStringLiteral("T0xE\n");
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    answerFileDialog("saveToFile_btn", path(chosen), [this] {
        // The reply arrives while the dialog is still open, before the file is chosen.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "onGetSmsTxt", Q_ARG(QString, recordedFrames)));
    });
    QCOMPARE(caption, QStringLiteral("Save File"));
    QCOMPARE(filters, QStringList{"File (*.txt)"});
    QCOMPARE(startDirectory, QDir::currentPath());
    QVERIFY(overlayAtDialog);

    // One request for the frames of all eight slots; the slots keep their own flags.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().at(0).toInt(), int(ACCESS_WRITE_COMMANDS));
    const QVariantList sent = requests.first().at(1).toList();
    QCOMPARE(sent.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Map slot = sent.at(i).toMap();
        // The keys come back sorted because QVariantMap orders them.
        QCOMPARE(slot.keys(), (QStringList{"if_cbx", "isOnlyKqp", "outputmap", "saveToDev", "then1_cbx", "then2_cbx",
                                           "then3_cbx"}));
        for (const char *key : {"if_cbx", "then1_cbx", "then2_cbx", "then3_cbx", "outputmap"}) {
            QCOMPARE(slot.value(key).userType(), int(QMetaType::QVariantMap));
            QCOMPARE(slot.value(key).toMap(), someSlots().at(i).toMap().value(key).toMap());
        }
        QCOMPARE(slot.value("saveToDev"), QVariant(true));
        // The copy sent to the worker is marked in all eight slots, while the window's own slots
        // stay as they were.
        QCOMPARE(slot.value("isOnlyKqp"), QVariant(true));
    }
    QCOMPARE(window->commandList, someSlots());

    // One line, "123456;" then the chunk, ended by two CRLF pairs.
    QCOMPARE(fileBytes(path(base + ".txt")), ("123456;" + recordedChunk + "\r\n\r\n").toLatin1());
    QSettings commandFile(path(base + ".dat"), QSettings::IniFormat);
    // The INI arrays count from 1, so slot 0's trigger index 3 is element 1 and slot 2's index 8
    // is element 3.
    QCOMPARE(commandFile.value("If_Action/size").toInt(), 8);
    QCOMPARE(commandFile.value("If_Action/1/index").toString(), QStringLiteral("3"));
    QCOMPARE(commandFile.value("If_Action/3/index").toString(), QStringLiteral("8"));
    QSettings config(dir->configFile(), QSettings::IniFormat);
    // The units in slot 0's outputmap go to the config file under TimeCbx0, and the empty slot 7
    // still gets the unit "0".
    QCOMPARE(config.value("TimeCbx0/outputDelayUnit1").toInt(), 1);
    QCOMPARE(config.value("TimeCbx0/durationUnit1").toInt(), 2);
    QCOMPARE(config.value("TimeCbx7/durationUnit2").toString(), QStringLiteral("0"));
    // Exactly the two files of the base name.
    const QStringList made = QDir(QFileInfo(path(base)).absolutePath()).entryList(QDir::Files);
    const QString name = QFileInfo(path(base)).fileName();
    // Only the .dat and .txt of the base name start with "set1"; no temporary or extra file is
    // left.
    QCOMPARE(made.filter(QRegularExpression("^set1")), (QStringList{name + ".dat", name + ".txt"}));

    QCOMPARE(actionStatus(), QStringLiteral("Success"));
    QVERIFY(!window->waitingWnd->isVisible());
    QVERIFY(notices.isEmpty());
}

void tst_CommandFiles::answerAfterTheDialogCloses()
{
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    window->smsText = QStringLiteral("T0xE\n");
    // The timer is started in the dialog and fires 30 ms later, after the dialog has closed, so
    // the save has to wait for the reply.
    QTimer late;
    late.setSingleShot(true);
    connect(&late, &QTimer::timeout, window.get(), [this] {
        QMetaObject::invokeMethod(window.get(), "onGetSmsTxt", Q_ARG(QString, recordedFrames));
    });
    // The answer comes once the dialog is gone, while the save waits for it.
    answerFileDialog("saveToFile_btn", path("late.txt"), [&late] { late.start(30); });
    QCOMPARE(requests.size(), 1);
    QCOMPARE(fileBytes(path("late.txt")), ("123456;" + recordedChunk + "\r\n\r\n").toLatin1());
    QCOMPARE(actionStatus(), QStringLiteral("Success"));
    QVERIFY(!window->waitingWnd->isVisible());
    QVERIFY(notices.isEmpty());
}

void tst_CommandFiles::noSmsText_data()
{
    QTest::addColumn<bool>("workerError");
    QTest::newRow("the worker reports an error") << true;
    QTest::newRow("no answer within the time-out") << false;
}

void tst_CommandFiles::noSmsText()
{
    QFETCH(bool, workerError);
    // The error ends the wait, long before this time-out.
    window->setSmsAnswerTimeoutMs(workerError ? 120000 : 100);
    // A file left from an earlier save must be gone afterwards rather than kept with other
    // commands.
    putFile(path("set1.txt"), "123456;b2xk\r\n\r\n");
    window->smsText = QStringLiteral("T0xE\n");
    window->commandList = someSlots();
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    answerFileDialog("saveToFile_btn", path("set1.txt"), [this, workerError] {
        if (workerError)
            emit window->worker->commandError(-1, CMD_ERROR_DISCONNECTED, QString());
    });
    QCOMPARE(requests.size(), 1);
    QTRY_COMPARE(notices, QStringList{"Attention: The device gave no SMS text: the file " + path("set1.txt") +
                                      " is not written."});
    // No SMS file at all rather than one of other commands; the command file is saved.
    QVERIFY(!QFile::exists(path("set1.txt")));
    QCOMPARE(QSettings(path("set1.dat"), QSettings::IniFormat).value("If_Action/size").toInt(), 8);
    QVERIFY(actionStatus() != QStringLiteral("Success"));
    QVERIFY(!window->waitingWnd->isVisible());
}

void tst_CommandFiles::withoutConnection()
{
    window->commandList = someSlots();
    answerFileDialog("saveToFile_btn", path("set1.txt"));
    // Without a connection no request is made, so the overlay never shows; the command file is
    // still written.
    QVERIFY(!overlayAtDialog);
    QTRY_COMPARE(notices, QStringList{"Attention: No device is connected: no SMS text file can be made."});
    QVERIFY(!QFile::exists(path("set1.txt")));
    QSettings commandFile(path("set1.dat"), QSettings::IniFormat);
    QCOMPARE(commandFile.value("If_Action/size").toInt(), 8);
    QCOMPARE(commandFile.value("Then1_Action/3/index").toString(), QStringLiteral("3"));
    QVERIFY(actionStatus() != QStringLiteral("Success"));
    QVERIFY(!window->waitingWnd->isVisible());
    QCOMPARE(window->commandList, someSlots());
}

void tst_CommandFiles::cancelledSave()
{
    {
        QSettings config(dir->configFile(), QSettings::IniFormat);
        // A changed unit, so the byte comparison below notices any rewrite of the config by the
        // cancelled save.
        config.setValue("TimeCbx0/outputDelayUnit1", 2);
    }
    const QByteArray configBefore = fileBytes(dir->configFile());
    window->commandList = someSlots();
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    answerFileDialog("saveToFile_btn", QString());
    // The request has gone; its answer still replaces the SMS text.
    QCOMPARE(requests.size(), 1);
    QVERIFY(QMetaObject::invokeMethod(window.get(), "onGetSmsTxt", Q_ARG(QString, recordedFrames)));
    QCOMPARE(window->smsText, recordedChunk + "\n");
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"config.ini"});
    QCOMPARE(fileBytes(dir->configFile()), configBefore);
    QCOMPARE(actionStatus(), QString());
    QVERIFY(notices.isEmpty());
    QCOMPARE(window->commandList, someSlots());
}

void tst_CommandFiles::failedWrites_data()
{
    // A folder at the target path makes the write of that one file fail.
    QTest::addColumn<QString>("blocked");   // a folder stands where this file goes
    QTest::newRow("the SMS text file") << "set1.txt";
    QTest::newRow("the command file") << "set1.dat";
}

void tst_CommandFiles::failedWrites()
{
    QFETCH(QString, blocked);
    QVERIFY(QDir(dir->path()).mkpath(blocked + "/inside"));
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    // A name without a suffix, from which both file names are derived.
    answerFileDialog("saveToFile_btn", path("set1"), [this] {
        QMetaObject::invokeMethod(window.get(), "onGetSmsTxt", Q_ARG(QString, recordedFrames));
    });
    QTRY_COMPARE(notices, QStringList{"Attention: The file " + path(blocked) + " could not be written."});
    QVERIFY(actionStatus() != QStringLiteral("Success"));
    // The other file is written all the same.
    const QString other = blocked.endsWith(".txt") ? "set1.dat" : "set1.txt";
    QVERIFY(QFileInfo(path(other)).isFile());
}

void tst_CommandFiles::openLoadsTheFile()
{
    {
        QSettings config(dir->configFile(), QSettings::IniFormat);
        config.setValue("TimeCbx0/outputDelayUnit1", 1);
        config.setValue("TimeCbx0/durationUnit1", 2);
    }
    QVERIFY(CommandFile::write(path("set1.dat"), someSlots()));
    // The expected slots come from the same reader with the same config, so the loaded values are
    // strings such as "3".
    const CommandFile::Loaded expected = CommandFile::read(path("set1.dat"), dir->configFile());
    window->showActionStatus(QString());
    answerFileDialog("openFromFile_btn", path("set1.dat"));
    QCOMPARE(caption, QStringLiteral("Open file"));
    QCOMPARE(filters.size(), 2);
    QCOMPARE(filters.first(), QStringLiteral("File (*.dat)"));
    QCOMPARE(startDirectory, QDir::currentPath());

    QCOMPARE(window->commandList, expected.slotMaps);
    for (int i = 0; i < 8; ++i) {
        const Map slot = window->commandList.at(i).toMap();
        QCOMPARE(slot.value("saveToDev"), QVariant(true));
        QVERIFY(!slot.contains("isOnlyKqp"));
    }
    QCOMPARE(window->commandList.at(0).toMap().value("if_cbx").toMap().value("index"), QVariant("3"));
    // Units from the config: 5000 with unit 1 is shown in ms, 10000 with unit 2 as 10000 / 60000 =
    // 0.166667 min, and the lock time 30000 as 30s.
    QCOMPARE(rowText(0), QStringLiteral("If digital input1 is active (high level triggered),\nthen output1 will be "
                                        "activate  in 5000ms and it will last for 0.166667min \nand it will not allowed "
                                        "to trigger again until 30s has elapsed."));
    QCOMPARE(rowText(2), QStringLiteral("If the device restarts  ,\nthen send an alarm "));
    for (int row : {1, 3, 4, 5, 6, 7})
        QCOMPARE(rowText(row), QString());
    QCOMPARE(actionStatus(), QStringLiteral("Success"));
    QVERIFY(notices.isEmpty());

    // The next "Save the command to Device" writes all eight slots.
    QSignalSpy requests(window.get(), &zelkTool::accessDevice);
    widget<QPushButton>(window.get(), "saveToDevice_btn")->click();
    QCOMPARE(requests.size(), 1);
    // Opening marks every slot, so the next device write sends all eight.
    for (const QVariant &slot : requests.first().at(1).toList())
        QCOMPARE(slot.toMap().value("saveToDev"), QVariant(true));
}

void tst_CommandFiles::openFillsEightSlots_data()
{
    QTest::addColumn<int>("elements");
    QTest::newRow("three elements") << 3;
    QTest::newRow("twelve elements") << 12;
}

void tst_CommandFiles::openFillsEightSlots()
{
    QFETCH(int, elements);
    // A hand-written INI with QSettings array keys such as 1\index.
    QByteArray text = "[If_Action]\n";
    for (int n = 1; n <= elements; ++n)
        text += QByteArray::number(n) + "\\index=8\n";
    text += "size=" + QByteArray::number(elements) + "\n[Then1_Action]\n";
    for (int n = 1; n <= elements; ++n)
        text += QByteArray::number(n) + "\\index=3\n";
    putFile(path("hand.dat"), text);
    // The old text must be cleared from rows the file does not fill.
    for (int row = 0; row < 8; ++row)
        window->commandModel->setData(window->commandModel->index(row, 1), QStringLiteral("old"), Qt::EditRole);
    answerFileDialog("openFromFile_btn", path("hand.dat"));
    QCOMPARE(window->commandList.size(), 8);
    for (int i = 0; i < 8; ++i) {
        // Three elements fill slots 0 to 2 and leave 3 to 7 empty and unmarked; twelve fill only
        // eight slots.
        const bool loaded = i < elements;
        QCOMPARE(window->commandList.at(i).toMap().value("saveToDev").toBool(), loaded);
        QCOMPARE(rowText(i), loaded ? QStringLiteral("If the device restarts  ,\nthen send an alarm ") : QString());
    }
}

void tst_CommandFiles::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QJsonObject config{{"deviceName", "KQ2381"}, {"pn", "KQ2381-0001"}, {"lorawan_apply", QJsonObject{{"x", 1}}}};
    // The binary JSON writer is deprecated, so its warning is silenced around the call.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QTest::newRow("configuration export") << QJsonDocument(QJsonArray{config}).toBinaryData();
    QT_WARNING_POP
    QTest::newRow("empty file") << QByteArray();
}

void tst_CommandFiles::badFileChangesNothing()
{
    QFETCH(QByteArray, text);
    putFile(path("config.dat"), text);
    window->commandList = someSlots();
    window->configCommandTableview(window->commandList);
    window->showActionStatus(QString());
    const QString shown = rowText(0);
    QVERIFY(!shown.isEmpty());
    answerFileDialog("openFromFile_btn", path("config.dat"));
    // Neither file fills any slot: the slots, the table and the status stay as they were.
    QTRY_COMPARE(notices, QStringList{"Attention: File error "});
    QCOMPARE(window->commandList, someSlots());
    QCOMPARE(rowText(0), shown);
    QCOMPARE(rowText(1), QString());
    QCOMPARE(actionStatus(), QString());
}

void tst_CommandFiles::cancelledOpen()
{
    window->commandList = someSlots();
    answerFileDialog("openFromFile_btn", QString());
    QCOMPARE(window->commandList, someSlots());
    QVERIFY(notices.isEmpty());
    QCOMPARE(actionStatus(), QString());
}

void tst_CommandFiles::anotherDeviceForgetsTheSmsText()
{
    // onGetSmsTxt keeps the chunk with a newline added, and resetDeviceLayout empties it, so a
    // file for another device cannot carry this chunk.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "onGetSmsTxt", Q_ARG(QString, recordedFrames)));
    QCOMPARE(window->smsText, recordedChunk + "\n");
    window->resetDeviceLayout();
    QCOMPARE(window->smsText, QString());
}

QTEST_MAIN(tst_CommandFiles)
#include "tst_command_files.moc"
