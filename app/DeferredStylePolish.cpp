#include "DeferredStylePolish.h"

#include "ComboPopupDeferral.h"
#include "WaitingWnd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QStyle>
#include <QWidget>
#include <QWindow>

// Qt polishes a widget once, and marks it so in its private part before it sends the polish.
#include <QtWidgets/private/qwidget_p.h>

namespace {
// After a window's first paint, before its idle styling starts; no user clicks that soon.
const int idleDelayMs = 100;
// The longest slice of idle styling, and the widgets styled between two looks at the clock.
const int sliceMs = 4;
const size_t batch = 16;
// How often a held idle styling looks whether the window waits for the user again.
const int heldLookMs = 50;

// The waiting overlay on top: a request is in flight and the window waits for its answers,
// not for the user.
bool requestInFlight()
{
    return qobject_cast<WaitingWnd *>(QApplication::activeModalWidget()) != nullptr;
}
}

DeferredStylePolish::DeferredStylePolish(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
    idleTimer.setInterval(0);
    connect(&idleTimer, &QTimer::timeout, this, &DeferredStylePolish::styleSlice);
}

DeferredStylePolish::~DeferredStylePolish()
{
    // Deleted with the application object, after it has stopped being the instance.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void DeferredStylePolish::defer(QWidget *w)
{
    w->setAttribute(Qt::WA_WState_Polished, false);
    // Unmarked, so that Qt polishes it again when it is shown.
    QWidgetPrivate::get(w)->polished = nullptr;
    pending.insert(w, w);
}

void DeferredStylePolish::setApplicationStyleSheet(QApplication &app, const QString &sheet)
{
    settingSheet = true;
    app.setStyleSheet(sheet);
    settingSheet = false;
}

void DeferredStylePolish::polishAndTell(const std::vector<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        w->setAttribute(Qt::WA_WState_Polished, true);
        w->style()->polish(w);
    }
    QEvent change(QEvent::StyleChange);
    for (QWidget *w : widgets)
        QCoreApplication::sendEvent(w, &change);
}

bool DeferredStylePolish::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose && watched->isWindowType() && static_cast<QWindow *>(watched)->isExposed()) {
        if (QWidget *top = QWidget::find(static_cast<QWindow *>(watched)->winId()))
            styleWhenIdle(top);
        return false;
    }
    if (type != QEvent::Polish && type != QEvent::PolishRequest
        && !(settingSheet && type == QEvent::StyleChange))
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (!isPending(w))
        return false;
    // Qt polishes a widget that is about to be shown once its parent is visible, and walks into
    // hidden ones when it polishes their parents or measures them: those stay deferred.
    if (type == QEvent::Polish) {
        if (w->parentWidget() && !w->parentWidget()->isVisible())
            QWidgetPrivate::get(w)->polished = nullptr;
        else
            style(w);
    }
    return true;
}

bool DeferredStylePolish::isPending(QWidget *w)
{
    const auto it = pending.constFind(w);
    if (it == pending.constEnd())
        return false;
    if (it->isNull()) {
        pending.erase(it);
        return false;
    }
    return true;
}

void DeferredStylePolish::style(QWidget *w)
{
    QWidget *top = w;
    while (top->parentWidget() && isPending(top->parentWidget()))
        top = top->parentWidget();
    std::vector<QWidget *> group;
    takeTree(top, group);
    ComboPopupDeferral combos;
    polishAndTell(group);
}

// In tree order, so that parents come before their children.
void DeferredStylePolish::takeTree(QWidget *w, std::vector<QWidget *> &group)
{
    take(w, group);
    for (QObject *child : w->children()) {
        if (child->isWidgetType())
            takeTree(static_cast<QWidget *>(child), group);
    }
}

void DeferredStylePolish::take(QWidget *w, std::vector<QWidget *> &group)
{
    if (!isPending(w))
        return;
    pending.remove(w);
    // Marked as Qt marks it, so that Qt's own polish of the tree passes it by.
    QWidgetPrivate::get(w)->polished = w->metaObject();
    group.push_back(w);
}

// Once per window, at its first exposure: it has been painted by then.
void DeferredStylePolish::styleWhenIdle(QWidget *window)
{
    if (windowsSeen.contains(window))
        return;
    windowsSeen.insert(window);
    QPointer<QWidget> guard(window);
    QTimer::singleShot(idleDelayMs, this, [this, guard] {
        if (!guard)
            return;
        queueTree(guard);
        idleTimer.start();
    });
}

void DeferredStylePolish::queueTree(QWidget *w)
{
    if (isPending(w))
        idleQueue.emplace_back(w);
    for (QObject *child : w->children()) {
        if (child->isWidgetType())
            queueTree(static_cast<QWidget *>(child));
    }
}

// Batches of the queue, each polished before any is told, until the slice is used up. Widgets
// styled meanwhile by their show, or gone, are passed over.
void DeferredStylePolish::styleSlice()
{
    // The answers of a request go first: a slice between two of them delayed the next.
    if (requestInFlight()) {
        idleTimer.start(heldLookMs);
        return;
    }
    if (idleTimer.interval() != 0)
        idleTimer.start(0);
    QElapsedTimer clock;
    clock.start();
    ComboPopupDeferral combos;
    while (idleNext < idleQueue.size() && clock.elapsed() < sliceMs) {
        std::vector<QWidget *> group;
        for (; idleNext < idleQueue.size() && group.size() < batch; ++idleNext) {
            if (QWidget *w = idleQueue[idleNext])
                take(w, group);
        }
        polishAndTell(group);
    }
    if (idleNext < idleQueue.size())
        return;
    idleTimer.stop();
    idleQueue.clear();
    idleNext = 0;
    if (pending.isEmpty())
        deleteLater();
}
