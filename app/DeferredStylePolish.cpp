#include "DeferredStylePolish.h"

#include "ComboPopupDeferral.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>

// Qt polishes a widget once, and marks it so in its private part before it sends the polish.
#include <QtWidgets/private/qwidget_p.h>

DeferredStylePolish::DeferredStylePolish(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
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
    if (isPending(w)) {
        pending.remove(w);
        // Marked as Qt marks it, so that Qt's own polish of the tree passes it by.
        QWidgetPrivate::get(w)->polished = w->metaObject();
        group.push_back(w);
    }
    for (QObject *child : w->children()) {
        if (child->isWidgetType())
            takeTree(static_cast<QWidget *>(child), group);
    }
}
