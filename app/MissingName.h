#ifndef MISSINGNAME_H
#define MISSINGNAME_H

class QString;

// A widget that code looks up by object name is not in the form: a debug build stops here,
// a release build logs it as critical. Names are the form's interface, never optional.
void reportMissingName(const char *lookup, const QString &name);

#endif // MISSINGNAME_H
