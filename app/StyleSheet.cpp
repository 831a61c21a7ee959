#include "StyleSheet.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QStyle>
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
    // that pass, each is polished here once, parents first, and then told of the change as the
    // style sheet's own re-polish does; all polishes come before the first of them is told, since
    // a widget's answer to the change may read the new looks of the others.
    std::vector<std::pair<int, QWidget *>> polished;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->testAttribute(Qt::WA_WState_Polished)) {
            polished.emplace_back(depthOf(w), w);
            w->setAttribute(Qt::WA_WState_Polished, false);
        }
    }
    // Latin-1 text up to the first zero byte.
    app.setStyleSheet(QString::fromLatin1(bytes.constData()));

    std::stable_sort(polished.begin(), polished.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &entry : polished) {
        QWidget *w = entry.second;
        w->setAttribute(Qt::WA_WState_Polished, true);
        w->style()->polish(w);
    }
    QEvent change(QEvent::StyleChange);
    for (const auto &entry : polished)
        QCoreApplication::sendEvent(entry.second, &change);
}
