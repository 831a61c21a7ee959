#include "LogHandler.h"

#include "AppDirectory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {
QMutex logMutex;           // held for the whole handler: lines never interleave
QString runStamp;          // "yyyy-MM-dd hh.mm" of the run's first message
bool stampTaken = false;
}

void messageHandler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&logMutex);

    // The echo goes straight to standard error, so it cannot come back through this handler
    // and reach the file a second time.
    const QByteArray echo = text.toLocal8Bit();
    std::fwrite(echo.constData(), 1, size_t(echo.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);

    const QString directory = AppDirectory::logDirectory();
    QDir().mkpath(directory);

    if (!stampTaken) {
        runStamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm"));
        stampTaken = true;
    }

    // Opened in binary mode: the line ends in a line feed alone on every platform.
    QFile file(directory + QLatin1Char('/') + runStamp + QStringLiteral(".txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream out(&file);
    out << text << '\n';
    out.flush();
    file.close();
}
