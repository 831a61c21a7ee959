#ifndef WIDGETBYNAME_H
#define WIDGETBYNAME_H

#include <QObject>
#include <QString>

// The child of root with that object name and type; a missing one ends the test program, as
// a form that lost a widget cannot be tested further. Header only, for the widget tests.
template <typename T = QWidget>
T *widget(QObject *root, const QString &name)
{
    T *w = root->findChild<T *>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

#endif // WIDGETBYNAME_H
