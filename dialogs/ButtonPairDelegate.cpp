/*
 * Paints a push button into each served cell from state kept per model index, and turns presses
 * and releases inside it into a sunken look and a call to the subclass. paint creates a cell's
 * state on its first paint and refreshes its rectangle; editorEvent acts only on cells already
 * painted.
 */
#include "ButtonPairDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Pixels kept clear on each side: a 100×30 cell at (0,0) gets a button at (4,4) sized 92×22.
const int buttonInset = 4;

// Presses sink the button they land in, releases inside it raise it again.
bool pressOrReleaseInside(QEvent *event, QStyleOptionButton &button)
{
    // Only presses and releases reach here, so the cast holds; a point outside the rectangle
    // leaves the state unchanged.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (!button.rect.contains(mouse->pos()))
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        button.state |= QStyle::State_Sunken;
        return false;
    }
    // A release inside counts even when the press landed outside the button.
    button.state &= ~QStyle::State_Sunken;
    return true;
}
}

ButtonPairDelegate::ButtonPairDelegate(const QString &firstText, QObject *parent)
    : QStyledItemDelegate(parent)
    , firstText(firstText)
{
}

QRect ButtonPairDelegate::firstButtonRect(const QRect &cell)
{
    return cell.adjusted(buttonInset, buttonInset, -buttonInset, -buttonInset);
}

void ButtonPairDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // paint is const, which is why the map is mutable; a new cell gets an enabled button with
    // firstText and an enabled second option.
    auto found = buttons.find(index);
    if (found == buttons.end()) {
        ButtonPair pair;
        pair.first.text = firstText;
        pair.first.state |= QStyle::State_Enabled;
        pair.second.text = QStringLiteral("Y");
        pair.second.state |= QStyle::State_Enabled;
        found = buttons.insert(index, pair);
    }
    QStyleOptionButton &button = found->first;
    button.rect = firstButtonRect(option.rect);
    button.palette = option.palette;
    button.fontMetrics = option.fontMetrics;
    button.direction = option.direction;

    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
}

bool ButtonPairDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    // Other events also return true, so the view never handles them for this cell.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return true;
    const auto found = buttons.find(index);
    // A cell not painted yet has no state, so a click on it is swallowed with no effect.
    if (found == buttons.end())
        return true;
    // The view may have scrolled since the last paint.
    found->first.rect = firstButtonRect(option.rect);
    if (pressOrReleaseInside(event, found->first))
        firstButtonReleased(found->first, index);
    // The second button is never drawn: its rectangle stays empty.
    pressOrReleaseInside(event, found->second);
    return true;
}
