#ifndef DEFERREDSTYLEPOLISH_H
#define DEFERREDSTYLEPOLISH_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <vector>

class QApplication;
class QWidget;

// Widgets that are hidden in their window when the application style sheet arrives take it
// when they are about to be shown. Until then they keep the looks of the plain style, which
// nobody sees; what Qt measures of them while they stay hidden it measures again once they are
// styled.
//
// The main form builds every page of the window, and most of its widgets lie on pages, tabs and
// frames that are hidden at the first show: styling them all at once was most of the start-up.
// A widget is styled with all the deferred widgets it holds, parents first, and all of them are
// polished before the first is told of the change; their combo boxes build no popup for it.
//
// Styled at their show, the first opening of a page took its styling, a good part of a second
// for the larger ones. So once a window is on screen, the deferred widgets it holds are styled
// in the time the program waits for the user, a few at a time and parents first, each slice
// short enough that a click waits for it no longer than for a repaint. While the waiting
// overlay is up the styling waits: a request's answers come one after another, and a slice
// between two of them delayed the rest of the request.
class DeferredStylePolish : public QObject
{
public:
    explicit DeferredStylePolish(QObject *parent);
    ~DeferredStylePolish() override;

    // Takes a polished widget out of the polished ones until it is about to be shown.
    void defer(QWidget *w);
    // Sets the application style sheet. Qt tells every widget of the change; a deferred one is
    // told when it is styled.
    void setApplicationStyleSheet(QApplication &app, const QString &sheet);
    int pendingCount() const { return pending.size(); }

    // Polishes each widget with its style, in the given order, then tells each of the change, as
    // a style sheet's re-polish does.
    static void polishAndTell(const std::vector<QWidget *> &widgets);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isPending(QWidget *w);
    void style(QWidget *w);
    void takeTree(QWidget *w, std::vector<QWidget *> &group);
    void take(QWidget *w, std::vector<QWidget *> &group);
    // Idle styling: the window's deferred widgets in tree order, then a slice at a time.
    void styleWhenIdle(QWidget *window);
    void queueTree(QWidget *w);
    void styleSlice();

    // A key may outlive its widget; the guard tells a reused address from the deferred widget.
    QHash<QWidget *, QPointer<QWidget>> pending;
    bool settingSheet = false;
    QSet<QWidget *> windowsSeen;          // windows whose idle styling is queued
    std::vector<QPointer<QWidget>> idleQueue;
    size_t idleNext = 0;
    QTimer idleTimer;
};

#endif // DEFERREDSTYLEPOLISH_H
