#ifndef NAMEDWIDGETS_H
#define NAMEDWIDGETS_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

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
        for (QObject *o : named.value(name)) {
            if (T *t = qobject_cast<T *>(o))
                return t;
        }
        return nullptr;
    }

private:
    void gather(const QObject *parent);

    // Per name, its objects in the order in which findChild meets them.
    QHash<QString, QVector<QObject *>> named;
};

#endif // NAMEDWIDGETS_H
