/*
 * Prepares a fuzz process and splits its input: log messages are dropped, stdout goes to
 * /dev/null, and the application directory becomes one temporary directory. Any failed setup or
 * file write aborts.
 */
#include "FuzzSupport.h"

#include "AppDirectory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

QTemporaryDir &directory()
{
    // Static, so the directory is made on first use and every later call shares it.
    static QTemporaryDir dir;
    return dir;
}

}

namespace FuzzSupport {

void quietProcess()
{
    qInstallMessageHandler(dropMessage);
    // libFuzzer reports on stderr; the NFC layer traces on stdout.
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    if (!directory().isValid())
        std::abort();
    AppDirectory::setPath(directory().path());
}

QString appDirectory()
{
    return directory().path();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Unbuffered: a buffer allocated and dropped on every input only slows the run.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        || file.write(bytes) != bytes.size())
        std::abort();
}

QByteArray Chunks::next()
{
    // Fewer than two bytes cannot hold a length, so what is left is returned as the last chunk.
    if (end - at < 2) {
        const QByteArray rest(reinterpret_cast<const char *>(at), int(end - at));
        at = end;
        return rest;
    }
    // Little-endian: bytes 0x05 0x01 give 261, and with only 10 bytes after them, take is 10.
    const size_t length = size_t(at[0] | (at[1] << 8));
    at += 2;
    const size_t take = qMin(length, size_t(end - at));
    const QByteArray chunk(reinterpret_cast<const char *>(at), int(take));
    at += take;
    return chunk;
}

}
