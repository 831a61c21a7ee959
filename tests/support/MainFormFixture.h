#ifndef MAINFORMFIXTURE_H
#define MAINFORMFIXTURE_H

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>
#include <QtTest>

#include "BuiltCatalogue.h"
#include "MainFormSetup.h"

// The main form built on a bare window, its widgets found by name. Header only, for the
// widget tests; they include the form's ui_zelktool.h before it (the support library itself
// has no widgets and generates no forms). MainFormOn<W> builds it on a window of type W, such
// as a stand-in whose slots count what the form connects to them by name.
template <class Window>
struct MainFormOn
{
    Window window;
    Ui_zelkTool ui;

    MainFormOn() { setupMainForm(&ui, &window); }

    // Shows the window at the form's size with page current (if given); false if it never
    // comes on screen.
    bool showPage(QWidget *page = nullptr)
    {
        if (page)
            ui.stackedWidget->setCurrentWidget(page);
        window.resize(1222, 777);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    template <class T> T *get(const QString &name)
    {
        T *w = window.template findChild<T *>(name);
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

using MainFormFixture = MainFormOn<QMainWindow>;

// A rich text as the form keeps it: each paragraph in <p>, in the empty head and body uic writes.
inline QString html(const QStringList &paragraphs)
{
    QString body;
    for (const QString &p : paragraphs)
        body += "<p>" + p + "</p>";
    return "<html><head/><body>" + body + "</body></html>";
}

#endif // MAINFORMFIXTURE_H
