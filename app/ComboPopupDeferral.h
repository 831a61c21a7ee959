#ifndef COMBOPOPUPDEFERRAL_H
#define COMBOPOPUPDEFERRAL_H

#include <QObject>

// While it lives, a combo box that has never been shown and has neither popup nor line edit
// takes a change of style or font without building its popup.
//
// Qt answers each such change by building the popup (a frame, a list view, its scroll bars and
// scrollers) only to hand the view the new style's delegate or the new font. The main form has
// about 180 combo boxes, and their popups were a third of its widgets, built and styled at
// start-up for lists nobody has opened yet. A popup built later, at its first opening, takes
// the delegate, font and palette of its combo box as they are then; the combo box itself is
// told of the change as Qt tells it, minus the popup.
class ComboPopupDeferral : public QObject
{
public:
    ComboPopupDeferral();
    ~ComboPopupDeferral() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif // COMBOPOPUPDEFERRAL_H
