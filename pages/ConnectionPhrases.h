#ifndef CONNECTIONPHRASES_H
#define CONNECTIONPHRASES_H

#include <QString>

// The window's texts for the result of each connection stage and for each command error,
// translated in the window's context ("zelkTool") when looked up.
namespace ConnectionPhrases {

// What the serial page's status label or a message says about a stage's result (ok 0 is
// success, 1 a wrong password at the login); empty when the result is not put into words.
QString stage(int stage, int ok, bool nfcLink, bool onSerialPage);
// The notice for a command error; empty when the error shows no notice.
QString commandError(int type, int ret, const QString &desc);
// The serial page's text when the device is gone.
QString lostLink();

}

#endif // CONNECTIONPHRASES_H
