#ifndef SMSTEXTFILE_H
#define SMSTEXTFILE_H

// The SMS text file beside a command file: one line per SMS, the login password, ";" and
// one Base64 chunk, every line ended by CR LF, closed by one empty line.

#include <QByteArray>
#include <QString>
#include <QVariantList>

namespace SmsTextFile {

// The copy of the slots that asks the worker for the frames of all eight commands without
// writing any: every slot with its five sub-maps, saveToDev and isOnlyKqp true. The window's
// own slots keep their flags.
QVariantList frameRequest(const QVariantList &slotMaps);

// The base name of the two files from the name the save dialog gave: only a trailing ".txt"
// is removed, compared case-sensitively.
QString baseName(const QString &chosen);

// The file's bytes for the chunks (each followed by "\n") and the password, in the system's
// 8-bit encoding; CR LF on every platform.
QByteArray fileBytes(const QString &chunks, const QString &password);

// Replaces the file at path with the bytes. False when the old file could not be removed or
// the new one not be opened or written whole.
bool write(const QString &path, const QByteArray &bytes);

// Removes a file left at path by an earlier save; true when none is left.
bool removeOld(const QString &path);

}

#endif // SMSTEXTFILE_H
