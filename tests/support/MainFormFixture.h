#ifndef MAINFORMFIXTURE_H
#define MAINFORMFIXTURE_H

#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>
#include <QtTest>

#include "MainFormSetup.h"

// The main form built on a bare window, its widgets found by name. Header only, for the
// widget tests; they include the form's ui_zelktool.h before it (the support library itself
// has no widgets and generates no forms).
struct MainFormFixture
{
    QMainWindow window;
    Ui_zelkTool ui;

    MainFormFixture() { setupMainForm(&ui, &window); }

    template <class T> T *get(const QString &name)
    {
        T *w = window.findChild<T *>(name);
        if (!w)
            qWarning("missing %s", qPrintable(name));
        return w;
    }

    // The named line edit starts empty with its length limit and echo mode, and typing
    // stops at the limit.
    void checkLineEdit(const QString &name, int limit, bool masked)
    {
        QLineEdit *edit = get<QLineEdit>(name);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), limit);
        QCOMPARE(edit->echoMode(), masked ? QLineEdit::Password : QLineEdit::Normal);
        QVERIFY(edit->text().isEmpty());
        checkTypingStopsAtLimit(edit, limit);
    }

    // Typing past the limit into the emptied edit leaves limit characters. Read-only edits
    // and limits too long to type (300 and more) are passed over.
    static void checkTypingStopsAtLimit(QLineEdit *edit, int limit)
    {
        if (edit->isReadOnly() || limit >= 300)
            return;
        edit->clear();
        QTest::keyClicks(edit, QString(limit + 1, QLatin1Char('7')));
        QCOMPARE(edit->text().size(), limit);
    }
};

// A rich text as the form keeps it: each paragraph in <p>, in the empty head and body uic writes.
inline QString html(const QStringList &paragraphs)
{
    QString body;
    for (const QString &p : paragraphs)
        body += "<p>" + p + "</p>";
    return "<html><head/><body>" + body + "</body></html>";
}

#endif // MAINFORMFIXTURE_H
