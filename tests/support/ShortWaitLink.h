#ifndef SHORTWAITLINK_H
#define SHORTWAITLINK_H

#include <QString>

class qwvp;

// Opens the link on the simulated device's pty with short waits: a silent device is given
// up after 300 + 200 ms instead of about 24 s. Returns whether the port opened.
bool openLinkWithShortWaits(qwvp &link, const QString &portPath);

#endif // SHORTWAITLINK_H
