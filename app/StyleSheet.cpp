#include "StyleSheet.h"

#include "DeferredStylePolish.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
int depthOf(const QWidget *w)
{
    int depth = 0;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        ++depth;
    return depth;
}
}

void setStyleSheetIfChanged(QWidget *w, const QString &sheet)
{
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

void applyApplicationStyleSheet(QApplication &app)
{
    QFile file(QStringLiteral(":/new/image/rendivoElement.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();

    // Widgets built before the sheet arrives have been polished by the plain style. Setting the
    // sheet re-polishes each of them, and each widget under a widget with a style sheet of its own
    // once more for every such ancestor: several thousand polishes of the main form. Taken out of
    // that pass, those shown with their window are polished here once, parents first, and then
    // told of the change as the style sheet's own re-polish does; all polishes come before the
    // first of them is told, since a widget's answer to the change may read the new looks of the
    // others. The hidden ones are styled in the same way when they are about to be shown.
    auto *deferral = new DeferredStylePolish(&app);
    std::vector<std::pair<int, QWidget *>> shown;
    for (QWidget *w : QApplication::allWidgets()) {
        if (!w->testAttribute(Qt::WA_WState_Polished))
            continue;
        if (w->isWindow() || w->isVisibleTo(w->window())) {
            shown.emplace_back(depthOf(w), w);
            w->setAttribute(Qt::WA_WState_Polished, false);
        } else {
            deferral->defer(w);
        }
    }
    // Latin-1 text up to the first zero byte.
    deferral->setApplicationStyleSheet(app, QString::fromLatin1(bytes.constData()));
    if (deferral->pendingCount() == 0)
        delete deferral;

    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<QWidget *> parentsFirst;
    parentsFirst.reserve(shown.size());
    for (const auto &entry : shown)
        parentsFirst.push_back(entry.second);
    DeferredStylePolish::polishAndTell(parentsFirst);
}
