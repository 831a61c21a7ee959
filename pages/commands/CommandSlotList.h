#ifndef COMMANDSLOTLIST_H
#define COMMANDSLOTLIST_H

// The window's eight command slots as plain data: the empty list of a new connection, the
// completion before a device write, the read merged with the units that only this computer
// remembers, and the unit memory in config.ini (group "TimeCbx%1" per slot).

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace CommandSlotList {

// The six unit keys of the trigger map and the four of the output unit map, in the order
// they are read and written.
QStringList triggerUnitKeys();
QStringList outputUnitKeys();
QString unitGroup(int slot);

QVariantList emptySlots();

// Every slot completed in place for a device write: the five sub-maps present as maps,
// saveToDev a bool (false when missing), isOnlyKqp false.
void completeForDeviceWrite(QVariantList &slotMaps);

// The commands read from the device, each with its slot group's ten unit keys laid over it
// as texts (a missing key gives the empty text); nothing but the five sub-maps is kept.
QVariantList withRememberedUnits(const QVariantList &read, const QString &configPath);

// Slot i becomes read entry i for every i that both lists have.
void replaceCovered(QVariantList &slotMaps, const QVariantList &read);

// The unit combos of the editor as it saves: current indexes, and per action row its
// action code and the indexes of its delay and duration unit combos.
struct UnitChoice
{
    int inputContinue = 0;
    int locktime = 0;
    int inputContinueAnalog = 0;
    int locktimeAnalog = 0;
    int inputContinueModbus = 0;
    int locktimeModbus = 0;
    int actionCodes[3] = {0, 0, 0};
    int delayUnits[3] = {0, 0, 0};
    int durationUnits[3] = {0, 0, 0};
};

// The ten unit keys of a choice; each output takes the first row that drives it, 0 and 0
// when none does.
QVariantMap unitKeys(const UnitChoice &choice);
void writeUnits(const QString &configPath, int slot, const QVariantMap &keys);

}

#endif // COMMANDSLOTLIST_H
