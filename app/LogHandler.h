#ifndef LOGHANDLER_H
#define LOGHANDLER_H

#include <QtGlobal>

class QMessageLogContext;
class QString;

// Qt message handler of the whole program: echoes every message on standard error and
// appends it, as one line, to log/<yyyy-MM-dd hh.mm>.txt in the application directory. The
// file name is fixed by the first message of the run.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

#endif // LOGHANDLER_H
