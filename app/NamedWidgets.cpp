#include "NamedWidgets.h"

NamedWidgets::NamedWidgets(const QObject *root)
{
    gather(root);
}

// findChild's order: a parent's own children before any of their children.
void NamedWidgets::gather(const QObject *parent)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children) {
        const QString name = child->objectName();
        if (!name.isEmpty())
            named[name].append(child);
    }
    for (QObject *child : children)
        gather(child);
}
