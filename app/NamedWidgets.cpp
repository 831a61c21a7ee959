#include "NamedWidgets.h"

NamedWidgets::NamedWidgets(const QObject *root)
{
    QObjectList order;
    gather(root, order);
    named.reserve(order.size());
    // The hash hands out the last one inserted under a name first.
    for (int i = order.size() - 1; i >= 0; --i)
        named.insert(order.at(i)->objectName(), order.at(i));
}

// findChild's order: a parent's own children before any of their children.
void NamedWidgets::gather(const QObject *parent, QObjectList &order)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children) {
        if (!child->objectName().isEmpty())
            order.append(child);
    }
    for (QObject *child : children)
        gather(child, order);
}
