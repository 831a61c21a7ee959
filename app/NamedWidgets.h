#ifndef NAMEDWIDGETS_H
#define NAMEDWIDGETS_H

#include <QMultiHash>
#include <QObject>
#include <QString>

// The named objects under a root, gathered in one walk of its tree. Each findChild by name
// walks the tree anew, and a table of channel rows asks for hundreds of names: a whole window
// walked hundreds of times was most of a connect. find<T>(name) answers what
// root->findChild<T *>(name) answered when the walk was made.
class NamedWidgets
{
public:
    explicit NamedWidgets(const QObject *root);

    template <typename T> T *find(const QString &name) const
    {
        for (auto it = named.constFind(name); it != named.cend() && it.key() == name; ++it) {
            if (T *t = qobject_cast<T *>(it.value()))
                return t;
        }
        return nullptr;
    }

private:
    void gather(const QObject *parent, QObjectList &order);

    // A name's objects come out of it in the order in which findChild meets them.
    QMultiHash<QString, QObject *> named;
};

#endif // NAMEDWIDGETS_H
