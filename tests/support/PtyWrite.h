#ifndef PTYWRITE_H
#define PTYWRITE_H

#include <QByteArray>

#include <unistd.h>

// Writes all of bytes to the master side of a simulator's pty; a short write
// is retried, a failed one (the program closed its side) ends it.
inline void writeAllToPty(int fd, const QByteArray &bytes)
{
    int done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += int(n);
    }
}

#endif // PTYWRITE_H
