#ifndef PAGEFIELDS_H
#define PAGEFIELDS_H

#include <QHash>
#include <QString>
#include <QStringList>

// What a Save slot reads of one line edit: its text and whether the user can see and use it.
struct PageField
{
    QString text;
    bool visible = false;
    bool enabled = true;
    bool acceptable = true;   // the edit's validator takes the text as complete
};

// The line edits of a page, by object name. A name that was not read is a hidden empty edit.
struct PageFields
{
    QHash<QString, PageField> edits;

    PageField field(const QString &name) const { return edits.value(name); }
    QString text(const QString &name) const { return edits.value(name).text; }
    QString trimmed(const QString &name) const { return edits.value(name).text.trimmed(); }
    bool visible(const QString &name) const { return edits.value(name).visible; }
    // The text as a decimal integer; what does not convert reads as 0.
    int value(const QString &name) const { return edits.value(name).text.toInt(); }
};

// The first rule of a Save that failed. rule 0: every rule passed. message is the untranslated
// text (null: the rule shows no message); marked fields get the error style, focus the focus.
struct RuleFault
{
    int rule = 0;
    const char *message = nullptr;
    QStringList marked;
    QString focus;
    bool scrollToTop = false;

    bool passed() const { return rule == 0; }
};

#endif // PAGEFIELDS_H
