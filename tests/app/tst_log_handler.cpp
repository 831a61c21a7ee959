/*
 * Tests the installed handler `messageHandler`, which writes each message's text and a line feed
 * into a file named by the current minute under AppDirectory's log directory. initTestCase
 * installs the handler in a fresh temporary app directory and learns the stamp from the one file
 * the first message creates; later tests read that file through logFile and logText, and
 * cleanupTestCase restores the previous handler. Started with childSwitch, the same executable
 * runs as a child that only logs, so secondRunInSameMinuteAppends can check runs in separate
 * processes.
 */
#include "AppDirectory.h"
#include "LogHandler.h"
#include "TempAppDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// main checks argv[1] against this; in the child, argv[2] is the app directory and argv[3] onward
// are the messages.
const char childSwitch[] = "--log-child";

// Seconds are dropped, so 14:07:00 and 14:07:59 give the same stamp, ending in "14.07", the form
// of the log file's name before ".txt".
QString minuteStamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd hh.mm"));
}

// A missing file reads as an empty array, so a log that was never written compares as empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// One run of the program's logging in a process of its own: the given lines, then exit.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The directory is set before the handler is installed, so the child's first message lands
    // under the given path.
    AppDirectory::setPath(QString::fromLocal8Bit(argv[2]));
    qInstallMessageHandler(messageHandler);
    for (int i = 3; i < argc; ++i)
        qDebug().noquote() << QString::fromLocal8Bit(argv[i]);
    return 0;
}
}

class tst_LogHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textIsWrittenUnchanged_data();
    void textIsWrittenUnchanged();
    void threadsNeverInterleave();
    void deletedDirectoryIsRecreated();
    void secondRunInSameMinuteAppends();

private:
    QString logFile() const { return AppDirectory::logDirectory() + '/' + stamp + ".txt"; }
    QByteArray logText() const { return readAll(logFile()); }
    // The tests that clear the log rely on the handler creating the file again on the next
    // message.
    void clearLog() { QFile::remove(logFile()); }

    std::unique_ptr<TempAppDir> appDir;
    QtMessageHandler previous = nullptr;
    QString stamp;
};

void tst_LogHandler::initTestCase()
{
    appDir = std::make_unique<TempAppDir>();
    // TempAppDir starts with no log directory, so the first message must create both the directory
    // and the file.
    QVERIFY(!QDir(AppDirectory::logDirectory()).exists());
    const QDateTime before = QDateTime::currentDateTime();
    // The handler that was active before is kept for cleanupTestCase.
    previous = qInstallMessageHandler(messageHandler);
    qDebug("first message");
    const QDateTime after = QDateTime::currentDateTime();

    const QStringList files = QDir(AppDirectory::logDirectory()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    stamp = files.first().chopped(4);
    QVERIFY(files.first().endsWith(".txt"));
    // The message is logged between before and after, so the stamp must be one of their minutes
    // even if a minute boundary passes between them.
    QVERIFY2(stamp == minuteStamp(before) || stamp == minuteStamp(after), qPrintable(stamp));
    QCOMPARE(logText(), QByteArray("first message\n"));
}

void tst_LogHandler::cleanupTestCase()
{
    qInstallMessageHandler(previous);
}

void tst_LogHandler::textIsWrittenUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << "connect to COM3" << QByteArray("connect to COM3\n");
    QTest::newRow("percent sequences") << "%1 of %2 %s %d %%" << QByteArray("%1 of %2 %s %d %%\n");
    QTest::newRow("line feeds") << "a\nb\n\nc" << QByteArray("a\nb\n\nc\n");
    QTest::newRow("empty") << "" << QByteArray("\n");
    QTest::newRow("trailing blanks") << "  x  " << QByteArray("  x  \n");
}

void tst_LogHandler::textIsWrittenUnchanged()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    clearLog();
    // The expected bytes are the text plus one line feed: percent sequences and embedded line
    // feeds pass through unformatted, and an empty message still writes "\n".
    qDebug().noquote() << text;
    QCOMPARE(logText(), expected);
    // Warnings and criticals go the same way, without a level.
    qWarning().noquote() << text;
    QCOMPARE(logText(), expected + expected);
}

void tst_LogHandler::threadsNeverInterleave()
{
    clearLog();
    const int perThread = 1000;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back(QThread::create([t] {
            for (int i = 0; i < perThread; ++i) {
                // Every third message spans two lines; every fifth carries percent sequences.
                QString text = QStringLiteral("T%1 M%2").arg(t).arg(i);
                if (i % 5 == 0)
                    text += QStringLiteral(" %1 %2%");
                if (i % 3 == 0)
                    text += QStringLiteral("\ncontinued T%1 M%2").arg(t).arg(i);
                qDebug().noquote() << text;
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(30000));

    const QByteArray content = logText();
    QVERIFY(!content.contains('\r'));
    QVERIFY(content.endsWith('\n'));
    QList<QByteArray> lines = content.split('\n');
    lines.removeLast(); // after the final line feed
    int next[3] = {0, 0, 0};
    // next[t] is the index expected next from thread t, so each thread's messages must appear in
    // order and a continuation line must directly follow its first line; for i = 15 that is "T1
    // M15 %1 %2%" then "continued T1 M15".
    for (int n = 0; n < lines.size(); ++n) {
        const QByteArray &line = lines.at(n);
        QVERIFY2(line.startsWith('T'), line.constData());
        const int t = line.mid(1, 1).toInt();
        const int i = next[t];
        QByteArray expected = "T" + QByteArray::number(t) + " M" + QByteArray::number(i);
        if (i % 5 == 0)
            expected += " %1 %2%";
        QCOMPARE(line, expected);
        if (i % 3 == 0) {
            QVERIFY(n + 1 < lines.size());
            QCOMPARE(lines.at(++n), "continued T" + QByteArray::number(t) + " M" + QByteArray::number(i));
        }
        ++next[t];
    }
    // Each thread's count reaching perThread shows no message was lost.
    for (int t = 0; t < 3; ++t)
        QCOMPARE(next[t], perThread);
}

void tst_LogHandler::deletedDirectoryIsRecreated()
{
    qDebug("before removal");
    // The whole log directory goes between two messages, so the handler must create it again for
    // the second.
    QVERIFY(QDir(AppDirectory::logDirectory()).removeRecursively());
    qDebug("after removal");
    QCOMPARE(logText(), QByteArray("after removal\n"));
}

void tst_LogHandler::secondRunInSameMinuteAppends()
{
    QTemporaryDir runDir;
    const QString logDirectory = runDir.path() + "/log";
    const QString program = QCoreApplication::applicationFilePath();
    // Two runs straddle a minute boundary at most once; try again in that case.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QDir(logDirectory).removeRecursively();
        const QDateTime before = QDateTime::currentDateTime();
        for (const QString &line : {QStringLiteral("run one"), QStringLiteral("run two")}) {
            QProcess child;
            // The child gets the switch, the app directory, and two messages, the second with a
            // percent sequence and a line feed.
            child.start(program, {childSwitch, runDir.path(), line, line + " %1\nend"});
            QVERIFY(child.waitForFinished(20000));
            QCOMPARE(child.exitCode(), 0);
            // The echo is on standard error, once per message.
            QCOMPARE(child.readAllStandardError().count(line.toLatin1()), 2);
        }
        const QDateTime after = QDateTime::currentDateTime();
        // Runs in different minutes write different files, so that attempt proves nothing and is
        // repeated.
        if (minuteStamp(before) != minuteStamp(after))
            continue;
        const QStringList files = QDir(logDirectory).entryList(QDir::Files);
        QCOMPARE(files, QStringList(minuteStamp(before) + ".txt"));
        QCOMPARE(readAll(logDirectory + '/' + files.first()),
                 QByteArray("run one\nrun one %1\nend\nrun two\nrun two %1\nend\n"));
        return;
    }
    QFAIL("no two runs within one minute");
}

int main(int argc, char **argv)
{
    // Child mode needs the switch and a directory; otherwise the tests run, with the one
    // QCoreApplication created here.
    if (argc >= 3 && qstrcmp(argv[1], childSwitch) == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_LogHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_log_handler.moc"
