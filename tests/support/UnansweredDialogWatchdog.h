#ifndef UNANSWEREDDIALOGWATCHDOG_H
#define UNANSWEREDDIALOGWATCHDOG_H

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

// Fails the running test when a modal dialog stays on screen longer than the grace time, and
// closes it, so that the test goes on to its own checks instead of hanging in the dialog's
// event loop until ctest kills it. Dialogs the test answers (DialogAutoAnswer polls every
// 5 ms) are gone long before. Each showing of a dialog gets its own grace: one that a wrong
// password brings back is timed afresh. A modal dialog without a button (the upgrade's
// progress window) asks nothing: the program closes it, and it is left alone. A member of the
// window fixtures, living as long as the test object. Header only, for the widget tests.
class UnansweredDialogWatchdog : public QObject
{
public:
    UnansweredDialogWatchdog() { qApp->installEventFilter(this); }
    ~UnansweredDialogWatchdog() override { qApp->removeEventFilter(this); }

    // How long an unanswered modal dialog may stay (default 5000 ms).
    void setGraceMs(int ms) { graceMs = ms; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QDialog *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isWindow())
                watch(dialog);
        }
        return false;
    }

private:
    // The class, object name, title and texts of a dialog, as a failure names it.
    static QString describe(const QDialog *dialog)
    {
        QStringList texts;
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        }
        return QStringLiteral("%1 \"%2\", title \"%3\", text \"%4\"")
            .arg(QLatin1String(dialog->metaObject()->className()), dialog->objectName(), dialog->windowTitle(),
                 texts.join(QStringLiteral(" | ")));
    }

    void watch(QDialog *dialog)
    {
        const int showing = dialog->property(showingKey).toInt() + 1;
        dialog->setProperty(showingKey, showing);
        QPointer<QDialog> shown(dialog);
        QTimer::singleShot(graceMs, this, [shown, showing] {
            if (shown && shown->isVisible() && shown->isModal() && shown->property(showingKey).toInt() == showing
                && asksAnswer(shown))
                closeAndFail(shown);
        });
    }

    static bool asksAnswer(const QDialog *dialog)
    {
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->isVisible())
                return true;
        }
        return false;
    }

    static void closeAndFail(QPointer<QDialog> dialog)
    {
        const QString failure = QStringLiteral("A modal dialog stayed unanswered: ") + describe(dialog);
        dialog->reject();
        if (dialog && dialog->isVisible())
            dialog->hide();
        QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
    }

    static constexpr const char *showingKey = "watchdogShowing";
    int graceMs = 5000;
};

#endif // UNANSWEREDDIALOGWATCHDOG_H
