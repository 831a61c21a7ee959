/*
 * Records the state each widget had before the first change a device set-up makes to it, and puts
 * every recorded widget back in restore(). Each setter records first and then changes the widget;
 * the note methods only record, for callers that change the widget themselves. There is one hash
 * for each kind of state, keyed by widget pointer, so a widget's first record wins and later
 * changes never overwrite it. Combo and tab edits record only when they will really change
 * something. restore() empties every hash, so isEmpty() holds until the next change.
 */
#include "DeviceLayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

DeviceLayout::DeviceLayout(QObject *parent) : QObject(parent)
{
}

void DeviceLayout::noteVisibility(QWidget *w)
{
    // Only the first call records, so the value kept is the one from before any change in this
    // set-up.
    if (!visibility.contains(w))
        visibility.insert(w, !w->isHidden());
}

void DeviceLayout::setVisible(QWidget *w, bool visible)
{
    noteVisibility(w);
    setShown(w, visible);
}

void DeviceLayout::setShown(QWidget *w, bool visible)
{
    // The only call dropped is a show of a widget that isHidden() reports as not hidden; every
    // hide is passed on.
    if (visible && !w->isHidden())
        return;
    w->setVisible(visible);
}

void DeviceLayout::setEnabled(QWidget *w, bool on)
{
    if (!enabled.contains(w))
        enabled.insert(w, w->isEnabled());
    w->setEnabled(on);
}

void DeviceLayout::move(QWidget *w, const QPoint &pos)
{
    if (!positions.contains(w))
        positions.insert(w, w->pos());
    w->move(pos);
}

void DeviceLayout::setText(QLineEdit *edit, const QString &text)
{
    if (!texts.contains(edit))
        texts.insert(edit, edit->text());
    // A text equal to the current one is not set again.
    if (edit->text() != text)
        edit->setText(text);
}

void DeviceLayout::setCurrentIndex(QStackedWidget *stack, int index)
{
    if (!stackIndexes.contains(stack))
        stackIndexes.insert(stack, stack->currentIndex());
    stack->setCurrentIndex(index);
}

void DeviceLayout::setValidator(QLineEdit *edit, const QString &pattern)
{
    const QValidator *old = edit->validator();
    // The first call keeps the edit's own validator as the baseline; that validator may be null.
    if (!validators.contains(edit))
        validators.insert(edit, old);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    // On the first call, old is the baseline and is kept. On the second call, old is the validator
    // the first call made; it differs from the baseline, so it is deleted. A null old is never
    // deleted.
    if (old && old != validators.value(edit))
        delete old;
}

QList<DeviceLayout::Item> DeviceLayout::itemsOf(const QComboBox *combo)
{
    QList<Item> items;
    for (int i = 0; i < combo->count(); ++i)
        items.append({combo->itemText(i), combo->itemData(i)});
    return items;
}

void DeviceLayout::noteCombo(QComboBox *combo)
{
    if (!combos.contains(combo))
        combos.insert(combo, {itemsOf(combo), combo->currentIndex()});
}

void DeviceLayout::removeItemByData(QComboBox *combo, int data)
{
    const int at = combo->findData(data);
    // A missing item returns before noting, so a combo that is never changed gets no record.
    if (at < 0)
        return;
    noteCombo(combo);
    const QSignalBlocker block(combo);
    combo->removeItem(at);
}

void DeviceLayout::ensureItem(QComboBox *combo, int index, const QString &text, int data)
{
    // Presence is judged by the integer data alone, so an item with the same text but different
    // data does not stop the insert.
    if (combo->findData(data) >= 0)
        return;
    noteCombo(combo);
    const QSignalBlocker block(combo);
    combo->insertItem(index, text, data);
}

void DeviceLayout::setItemTextByData(QComboBox *combo, int data, const QString &text)
{
    const int at = combo->findData(data);
    // An item whose text already matches is neither changed nor noted.
    if (at < 0 || combo->itemText(at) == text)
        return;
    noteCombo(combo);
    const QSignalBlocker block(combo);
    combo->setItemText(at, text);
}

void DeviceLayout::removeItemByText(QComboBox *combo, const QString &text)
{
    const int at = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0)
        return;
    noteCombo(combo);
    const QSignalBlocker block(combo);
    combo->removeItem(at);
}

void DeviceLayout::removeItemAt(QComboBox *combo, int index)
{
    if (index < 0 || index >= combo->count())
        return;
    noteCombo(combo);
    const QSignalBlocker block(combo);
    combo->removeItem(index);
}

void DeviceLayout::insertMissingText(QComboBox *combo, int index, const QString &text, const QVariant &data)
{
    if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    noteCombo(combo);
    const QSignalBlocker block(combo);
    combo->insertItem(index, text, data);
}

void DeviceLayout::setItems(QComboBox *combo, const QList<Item> &items)
{
    const QList<Item> now = itemsOf(combo);
    bool same = now.size() == items.size();
    // The lists match only when their sizes agree and every position has equal text and equal
    // QVariant data.
    for (int i = 0; same && i < items.size(); ++i)
        same = now.at(i).text == items.at(i).text && now.at(i).data == items.at(i).data;
    if (same)
        return;
    noteCombo(combo);
    const QSignalBlocker block(combo);
    combo->clear();
    for (const Item &item : items)
        combo->addItem(item.text, item.data);
}

void DeviceLayout::noteTabs(QTabWidget *tabs)
{
    if (tabWidgets.contains(tabs))
        return;
    TabState state;
    for (int i = 0; i < tabs->count(); ++i)
        state.pages.append({tabs->widget(i), tabs->tabText(i), tabs->tabIcon(i), tabs->tabToolTip(i)});
    state.current = tabs->currentIndex();
    tabWidgets.insert(tabs, state);
}

void DeviceLayout::removeTabIfText(QTabWidget *tabs, int index, const QString &text)
{
    // A tab at index whose text differs is left in place, and an index out of range does nothing.
    if (index < 0 || index >= tabs->count() || tabs->tabText(index) != text)
        return;
    removeTab(tabs, index);
}

void DeviceLayout::removeTab(QTabWidget *tabs, int index)
{
    if (index < 0 || index >= tabs->count())
        return;
    noteTabs(tabs);
    const QSignalBlocker block(tabs);
    tabs->removeTab(index);
}

void DeviceLayout::formListsRefilled()
{
    // Records whose noted list is empty are kept. Every other record is erased along with its
    // noted current index, so restore() neither rebuilds that combo nor sets its index.
    for (auto it = combos.begin(); it != combos.end();) {
        if (it->items.isEmpty())
            ++it;
        else
            it = combos.erase(it);
    }
}

bool DeviceLayout::isEmpty() const
{
    return visibility.isEmpty() && enabled.isEmpty() && positions.isEmpty() && texts.isEmpty()
        && stackIndexes.isEmpty() && validators.isEmpty() && combos.isEmpty() && tabWidgets.isEmpty();
}

void DeviceLayout::restore()
{
    for (auto it = combos.cbegin(); it != combos.cend(); ++it) {
        QComboBox *combo = it.key();
        const QSignalBlocker block(combo);
        const QList<Item> now = itemsOf(combo);
        bool same = now.size() == it->items.size();
        for (int i = 0; same && i < now.size(); ++i)
            same = now.at(i).text == it->items.at(i).text && now.at(i).data == it->items.at(i).data;
        // A combo is rebuilt only when its list differs from the noted one, but its noted current
        // index is always set again.
        if (!same) {
            combo->clear();
            for (const Item &item : it->items)
                combo->addItem(item.text, item.data);
        }
        combo->setCurrentIndex(it->current);
    }
    for (auto it = tabWidgets.cbegin(); it != tabWidgets.cend(); ++it) {
        QTabWidget *tabs = it.key();
        const QSignalBlocker block(tabs);
        // Every tab is taken off, and the noted pages are added back in their noted order.
        while (tabs->count() > 0)
            tabs->removeTab(0);
        for (const TabPage &p : it->pages) {
            // A page deleted since it was noted is skipped. The pages after it then move down one
            // index, so the noted current index may point at a different page.
            if (!p.page)
                continue;
            const int at = tabs->addTab(p.page, p.icon, p.text);
            tabs->setTabToolTip(at, p.toolTip);
        }
        tabs->setCurrentIndex(it->current);
    }
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (it.key()->text() != it.value())
            it.key()->setText(it.value());
    for (auto it = validators.cbegin(); it != validators.cend(); ++it) {
        const QValidator *current = it.key()->validator();
        it.key()->setValidator(it.value());
        // The current validator is deleted only when it is not the baseline. After a setValidator
        // call, it is the one that call created with the edit as its parent.
        if (current != it.value())
            delete current;
    }
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        it.key()->move(it.value());
    for (auto it = enabled.cbegin(); it != enabled.cend(); ++it)
        it.key()->setEnabled(it.value());
    for (auto it = visibility.cbegin(); it != visibility.cend(); ++it)
        setShown(it.key(), it.value());
    for (auto it = stackIndexes.cbegin(); it != stackIndexes.cend(); ++it)
        it.key()->setCurrentIndex(it.value());
    // Every record is dropped, so isEmpty() is true until the next change is noted.
    visibility.clear();
    enabled.clear();
    positions.clear();
    texts.clear();
    stackIndexes.clear();
    validators.clear();
    combos.clear();
    tabWidgets.clear();
}
