/*
 * Records the worker's request signals as short texts in one list that tests read back with
 * take(). Each lambda runs on the thread that emits the signal, so add() and take() share one
 * mutex. Tying every connection to the member context cuts the connections when the log is
 * destroyed.
 */
#include "RequestSignalLog.h"

#include "wvpThread.h"

RequestSignalLog::RequestSignalLog(wvpThread *w, ErrorText errorText)
{
    // Qt::DirectConnection runs each lambda on the emitting thread, so the order of events matches
    // the order of emission.
    QObject::connect(w, &wvpThread::waitingVisible, &context,
                     [this](bool v) { add(QString("waiting %1").arg(v ? 1 : 0)); }, Qt::DirectConnection);
    QObject::connect(w, &wvpThread::retConnect, &context,
                     [this](int r, int ok) { add(QString("stage %1 %2").arg(r).arg(ok)); }, Qt::DirectConnection);
    QObject::connect(w, &wvpThread::commandError, &context,
                     [this, errorText](int c, int t, QString d) {
                         const QString codes = QString("error %1 %2").arg(c).arg(t);
                         add(errorText == CodesOnly ? codes : codes + ' ' + d);
                     },
                     Qt::DirectConnection);
    QObject::connect(w, &wvpThread::upgradeProgress, &context,
                     [this](int p) { add(QString("progress %1").arg(p)); }, Qt::DirectConnection);
}

// Hands out what was logged and empties the log, so the next take() sees only later events.
QStringList RequestSignalLog::take()
{
    std::lock_guard<std::mutex> lock(mutex);
    const QStringList out = events;
    events.clear();
    return out;
}

void RequestSignalLog::add(const QString &event)
{
    std::lock_guard<std::mutex> lock(mutex);
    events << event;
}
