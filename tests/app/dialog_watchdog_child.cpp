#include "zelktool.h"

#include "DialogAutoAnswer.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "ShownWindowTest.h"
#include "UpgradeWnd.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

// Window tests that leave modal dialogs unanswered on purpose, with a short grace: each
// unanswered* function must end failed instead of hanging, answeredDialogsPass must pass.
// Not a test of its own: tst_dialog_watchdog runs it function by function and reads the verdicts.
class tst_DialogWatchdogChild : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init()
    {
        dialogWatchdog.setGraceMs(1500);
        openWindow();
    }
    void cleanup() { closeWindow(); }

    void unansweredMessage()
    {
        Message *message = new Message(window.get(), "Attention", "Unable to activate NFC card reader",
                                       MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
        message->exec();
    }
    void unansweredPassword() { PasswordVerify(window.get()).exec(); }
    void unansweredMessageBox() { QMessageBox::question(window.get(), "Update", "Download the new version?"); }
    void unansweredFileDialog() { QFileDialog::getOpenFileName(window.get(), "Open File"); }

    void answeredDialogsPass()
    {
        DialogAutoAnswer<Message> ok([](Message *m) { DialogAnswer::clickVisible(m, {"tip_okBtn"}); });
        for (int i = 0; i < 3; ++i) {
            Message *message = new Message(window.get(), "Attention", "Failed to write.", MESSAGE_TYPE_NOTICE,
                                           MESSAGE_BUTTONS_OK, false);
            message->exec();
        }
        QCOMPARE(ok.answered(), 3);
        // The same dialog, brought back after each answer, is timed afresh each time: four
        // showings of 600 ms outlast the grace together, none alone.
        PasswordVerify password(window.get());
        int shown = 0;
        DialogAutoAnswer<PasswordVerify> close([&shown](PasswordVerify *d) {
            QTimer::singleShot(600, d, [d] { d->reject(); });
            ++shown;
        });
        for (int i = 0; i < 4; ++i) {
            password.setProperty("autoAnswered", false);
            password.exec();
        }
        QCOMPARE(shown, 4);
        // A progress window asks nothing: the program closes it.
        UpgradeWnd progress(window.get());
        progress.show();
        QTest::qWait(2000);
        QVERIFY(progress.isVisible());
    }
};

QTEST_MAIN(tst_DialogWatchdogChild)
#include "dialog_watchdog_child.moc"
