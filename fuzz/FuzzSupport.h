#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a quiet process with an application directory of its
// own, and the chunked input format of the targets that stand in for a port.
namespace FuzzSupport {

// Drops the debug log and the stdout traces (they would only slow the run) and points
// the application directory at a fresh temporary directory. Call once per process.
void quietProcess();
// The temporary application directory (config.ini is written there).
QString appDirectory();
// Replaces the file at path with the bytes; aborts when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

// Input after a leading selector byte: chunks of a little-endian u16 length and as many
// bytes (a short last chunk is taken as it is). Each read of the port takes one chunk.
class Chunks
{
public:
    Chunks(const uint8_t *data, size_t size) : at(data), end(data + size) {}
    bool atEnd() const { return at >= end; }
    QByteArray next();

private:
    const uint8_t *at;
    const uint8_t *end;
};

}

#endif // FUZZSUPPORT_H
