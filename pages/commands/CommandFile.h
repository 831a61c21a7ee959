#ifndef COMMANDFILE_H
#define COMMANDFILE_H

// The command file: an INI file (".dat") with the arrays If_Action and Then1_Action to
// Then3_Action, one element per command slot and every value a text, and the output time
// units that stay on this computer in config.ini (group "TimeCbx%1" per slot).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace CommandFile {

// The keys of an If_Action element (21) and of a Then element (8), in writing order.
QStringList triggerKeys();
QStringList actionKeys();

// The text a value is stored as. Durations are whole milliseconds and stay digits even when
// held as floating-point numbers ("3000000", never "3e+06").
QString valueText(const QVariant &value);

// Writes the command file anew from the slots: nothing of an older file at that path
// survives. False when the old file could not be removed or the new one not be committed.
bool write(const QString &path, const QVariantList &slotMaps);

// The four output unit keys of every slot into its "TimeCbx%1" group of config.ini, as
// integers; the other keys and groups stay. False when config.ini could not be committed.
bool writeOutputUnits(const QString &configPath, const QVariantList &slotMaps);

struct Loaded
{
    bool ok = false;           // the file declares at least one If_Action element
    QVariantList slotMaps;     // always the eight slots when ok
};

// The slots of a command file: element i becomes slot i with its texts, saveToDev true and
// the output units of config.ini; slots the file lacks are empty, elements past the eighth
// are not read.
Loaded read(const QString &path, const QString &configPath);

}

#endif // COMMANDFILE_H
