#ifndef REQUESTSIGNALLOG_H
#define REQUESTSIGNALLOG_H

#include <QObject>
#include <QStringList>
#include <mutex>

class wvpThread;

// The worker's answers to a request as short texts, in the order emitted:
// "waiting 0", "stage 5 0", "error -1 3 desc" ("error -1 3" with CodesOnly), "progress 40".
class RequestSignalLog
{
public:
    enum ErrorText { WithDescription, CodesOnly };
    explicit RequestSignalLog(wvpThread *worker, ErrorText errorText = WithDescription);
    QStringList take();
    // An event of the test's own, in order with the worker's (any thread).
    void add(const QString &event);

private:
    QObject context;
    std::mutex mutex;
    QStringList events;
};

#endif // REQUESTSIGNALLOG_H
