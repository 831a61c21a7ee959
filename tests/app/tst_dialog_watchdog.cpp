#include <QProcess>
#include <QtTest>

// The window fixtures' watchdog, seen from outside: the child program's tests that leave a
// modal dialog unanswered end failed, naming the dialog, instead of hanging; its test that
// answers every dialog passes.
class tst_DialogWatchdog : public QObject
{
    Q_OBJECT
private slots:
    void verdicts_data();
    void verdicts();
};

void tst_DialogWatchdog::verdicts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("failures");
    QTest::addColumn<QString>("expected");   // in the child's output
    QTest::newRow("Message") << "unansweredMessage" << 1
                             << "FAIL!  : tst_DialogWatchdogChild::unansweredMessage() A modal dialog stayed "
                                "unanswered: Message \"Message\", title \"Dialog\", text \"Attention | Unable to "
                                "activate NFC card reader\"";
    QTest::newRow("PasswordVerify") << "unansweredPassword" << 1
                                    << "FAIL!  : tst_DialogWatchdogChild::unansweredPassword() A modal dialog "
                                       "stayed unanswered: PasswordVerify \"PasswordVerify\"";
    QTest::newRow("QMessageBox") << "unansweredMessageBox" << 1
                                 << "FAIL!  : tst_DialogWatchdogChild::unansweredMessageBox() A modal dialog "
                                    "stayed unanswered: QMessageBox \"\", title \"Update\", text \"Download the new "
                                    "version?\"";
    QTest::newRow("QFileDialog") << "unansweredFileDialog" << 1
                                 << "FAIL!  : tst_DialogWatchdogChild::unansweredFileDialog() A modal dialog "
                                    "stayed unanswered: QFileDialog \"QFileDialog\", title \"Open File\"";
    QTest::newRow("answered") << "answeredDialogsPass" << 0 << "PASS   : tst_DialogWatchdogChild::answeredDialogsPass()";
}

void tst_DialogWatchdog::verdicts()
{
    QFETCH(QString, function);
    QFETCH(int, failures);
    QFETCH(QString, expected);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(DIALOG_WATCHDOG_CHILD), {function});
    // A hanging child would be killed here, long before ctest's limit.
    const bool finished = child.waitForFinished(60000);
    const QString output = QString::fromUtf8(child.readAll());
    if (!finished)
        child.kill();
    QVERIFY2(finished, qPrintable(output));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(output.contains(expected), qPrintable(output));
    // QTest's exit code is the number of failed tests.
    QCOMPARE(child.exitCode(), failures);
}

QTEST_GUILESS_MAIN(tst_DialogWatchdog)
#include "tst_dialog_watchdog.moc"
