#include "ComboPopupDeferral.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QStyle>

// The combo box's cached size hints and the popup it may have are kept in its private part.
#include <QtWidgets/private/qcombobox_p.h>

ComboPopupDeferral::ComboPopupDeferral()
{
    qApp->installEventFilter(this);
}

ComboPopupDeferral::~ComboPopupDeferral()
{
    qApp->removeEventFilter(this);
}

bool ComboPopupDeferral::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::StyleChange && type != QEvent::FontChange) || !watched->isWidgetType())
        return false;
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo)
        return false;
    auto *d = static_cast<QComboBoxPrivate *>(QObjectPrivate::get(combo));
    if (d->container || d->lineEdit || d->shownOnce)
        return false;
    // What the combo box does with the change when it has neither popup nor line edit.
    d->sizeHint = QSize();
    if (type == QEvent::StyleChange) {
        d->minimumSizeHint = QSize();
        d->setLayoutItemMargins(QStyle::SE_ComboBoxLayoutItem);
    }
    // And what every widget does with it.
    combo->update();
    combo->updateGeometry();
    return true;
}
