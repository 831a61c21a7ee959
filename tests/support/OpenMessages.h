#ifndef OPENMESSAGES_H
#define OPENMESSAGES_H

#include "DialogAutoAnswer.h"
#include "Message.h"

#include <QStringList>

// The texts of the window's message dialogs that are on screen, closing them. Header only, for
// the widget tests.
inline QStringList takeOpenMessages(QWidget *window)
{
    QStringList texts;
    for (Message *m : window->findChildren<Message *>()) {
        if (!m->isVisible())
            continue;
        texts << DialogAnswer::labelText(m, "messageTips");
        m->close();
    }
    return texts;
}

#endif // OPENMESSAGES_H
