#ifndef REQUESTSIGNALLOG_H
#define REQUESTSIGNALLOG_H

#include <QObject>
#include <QStringList>
#include <mutex>

class wvpThread;

// The worker's answers to a request as short texts, in the order emitted:
// "waiting 0", "stage 5 0", "error -1 3 desc", "progress 40".
class RequestSignalLog
{
public:
    explicit RequestSignalLog(wvpThread *worker);
    QStringList take();

private:
    void add(const QString &event);
    QObject context;
    std::mutex mutex;
    QStringList events;
};

#endif // REQUESTSIGNALLOG_H
