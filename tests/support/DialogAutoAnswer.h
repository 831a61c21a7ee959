#ifndef DIALOGAUTOANSWER_H
#define DIALOGAUTOANSWER_H

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers dialogs of type T while it lives: each dialog that comes on screen is handed to the
// action once, from inside the event loop that the dialog's exec() runs. Header only, for the
// widget tests (the support library itself has no widgets).
template <typename T>
class DialogAutoAnswer
{
public:
    explicit DialogAutoAnswer(std::function<void(T *)> action)
        : action(std::move(action))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    int answered() const { return count; }

private:
    void poll()
    {
        // An action may run an event loop (a slot of the window that opens another dialog), in
        // which widgets further down the list can be deleted: each is looked at through a guard.
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows << w;
        for (const QPointer<QWidget> &w : qAsConst(windows)) {
            T *dialog = qobject_cast<T *>(w.data());
            if (!dialog || !dialog->isVisible() || dialog->property(mark).toBool())
                continue;
            dialog->setProperty(mark, true);
            ++count;
            action(dialog);
        }
    }

    static constexpr const char *mark = "autoAnswered";
    std::function<void(T *)> action;
    QTimer timer;
    int count = 0;
};

namespace DialogAnswer {

// Clicks the first visible button among names (the dialog's own object names).
inline bool clickVisible(QWidget *dialog, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        QAbstractButton *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
        if (button && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

inline QString labelText(QWidget *dialog, const char *name)
{
    QLabel *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

inline void typeInto(QWidget *dialog, const char *name, const QString &text)
{
    if (QLineEdit *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(text);
}

}

#endif // DIALOGAUTOANSWER_H
