/*
 * Carries out the Save slots' shared work on one settings page. read and both restyle overloads
 * build one NamedWidgets table per call, so a long list of names costs a single walk of the page;
 * focus uses one findChild. read keys each found edit's text, visibility, enabled state and
 * validator acceptance by its name. enableDeletesIfNamed only ever turns buttons on.
 */
#include "PageEditFields.h"

#include "MissingName.h"
#include "NamedWidgets.h"
#include "StyleSheet.h"

#include <QLineEdit>
#include <QPushButton>

namespace PageEditFields {

PageFields read(const QWidget *page, const char *const *names, int count, const char *pageLabel)
{
    PageFields fields;
    const NamedWidgets named(page);
    for (int i = 0; i < count; ++i) {
        // A missing name leaves no entry in edits, so the result can hold fewer entries than
        // count.
        const QLineEdit *edit = named.find<QLineEdit>(QLatin1String(names[i]));
        if (!edit) {
            reportMissingName(pageLabel, QLatin1String(names[i]));
            continue;
        }
        PageField field;
        field.text = edit->text();
        field.visible = edit->isVisible();
        field.enabled = edit->isEnabled();
        field.acceptable = edit->hasAcceptableInput();
        fields.edits.insert(QLatin1String(names[i]), field);
    }
    return fields;
}

void restyle(const QWidget *page, const char *const *names, int count, const char *style)
{
    const NamedWidgets named(page);
    for (int i = 0; i < count; ++i) {
        if (QWidget *w = named.find<QWidget>(QLatin1String(names[i])))
            setStyleSheetIfChanged(w, QLatin1String(style));
    }
}

void restyle(const QWidget *page, const QStringList &names, const char *style)
{
    const NamedWidgets named(page);
    for (const QString &name : names) {
        if (QWidget *w = named.find<QWidget>(name))
            setStyleSheetIfChanged(w, QLatin1String(style));
    }
}

void focus(const QWidget *page, const QString &name)
{
    if (name.isEmpty())
        return;
    if (QWidget *w = page->findChild<QWidget *>(name))
        w->setFocus(Qt::OtherFocusReason);
}

void enableDeletesIfNamed(const QLineEdit *a, const QLineEdit *b, QPushButton *x, QPushButton *y)
{
    // This only switches the buttons on: when both edits are empty the buttons keep whatever state
    // they had before.
    if (!a->text().isEmpty() || !b->text().isEmpty()) {
        x->setEnabled(true);
        y->setEnabled(true);
    }
}

}
