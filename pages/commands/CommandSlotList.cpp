/*
 * Builds and reshapes the window's list of command slot maps, and keeps each slot's time units in
 * config.ini. emptySlots gives the starting list, and completeForDeviceWrite normalises every map
 * before it goes to the device. withRememberedUnits rebuilds the maps read from the device with
 * the units stored in each slot's "TimeCbx" group, and replaceCovered lays the result over the
 * window's list. unitKeys turns the editor's combo choice into the ten unit keys that writeUnits
 * stores as integers in those same groups; withRememberedUnits later reads them back as texts.
 */
#include "CommandSlotList.h"

#include "CommandCodes.h"

#include <QDebug>
#include <QSettings>

namespace CommandSlotList {

QStringList triggerUnitKeys()
{
    return {QStringLiteral("inputContinueUnit"),       QStringLiteral("locktimeUnit"),
            QStringLiteral("inputContinueAnalogUnit"), QStringLiteral("locktimeAnalogUnit"),
            QStringLiteral("inputContinueMudbusUnit"), QStringLiteral("locktimeMudbusUnit")};
}

QStringList outputUnitKeys()
{
    return {QStringLiteral("outputDelayUnit1"), QStringLiteral("durationUnit1"), QStringLiteral("outputDelayUnit2"),
            QStringLiteral("durationUnit2")};
}

// Slot 3 gives "TimeCbx3". withRememberedUnits passes the zero-based list index, so a slot number
// given to writeUnits only meets the same group if it uses that numbering.
QString unitGroup(int slot)
{
    return QStringLiteral("TimeCbx%1").arg(slot);
}

QVariantList emptySlots()
{
    QVariantList slotMaps;
    // The list holds COMMAND_SLOT_COUNT empty maps, and every later index in this namespace refers
    // to that order.
    for (int i = 0; i < COMMAND_SLOT_COUNT; ++i)
        slotMaps.append(QVariantMap());
    return slotMaps;
}

void completeForDeviceWrite(QVariantList &slotMaps)
{
    // A missing or non-map sub-key becomes an empty map through toMap, so all five keys exist
    // afterwards. A missing saveToDev becomes false through toBool. isOnlyKqp is forced to false
    // here, where SmsTextFile::frameRequest sets it to true.
    for (int i = 0; i < slotMaps.size(); ++i) {
        QVariantMap command = slotMaps.at(i).toMap();
        for (const char *key : {"if_cbx", "then1_cbx", "then2_cbx", "then3_cbx", "outputmap"})
            command.insert(QLatin1String(key), command.value(QLatin1String(key)).toMap());
        const bool save = command.value(QStringLiteral("saveToDev")).toBool();
        command.insert(QStringLiteral("saveToDev"), save);
        qDebug() << "on_saveToDevice_btn_clicked" << i << save;
        command.insert(QStringLiteral("isOnlyKqp"), false);
        slotMaps[i] = command;
    }
}

// Each entry is rebuilt from scratch, so any key other than the five sub-maps is dropped. An
// absent settings key yields an invalid QVariant whose text is empty. Entry j is tied to group
// unitGroup(j) by its position in the list alone.
QVariantList withRememberedUnits(const QVariantList &read, const QString &configPath)
{
    QVariantList merged;
    QSettings settings(configPath, QSettings::IniFormat);
    for (int j = 0; j < read.size(); ++j) {
        const QVariantMap entry = read.at(j).toMap();
        QVariantMap trigger = entry.value(QStringLiteral("if_cbx")).toMap();
        QVariantMap outputUnits;
        // Each beginGroup is paired with the endGroup below in the same iteration; otherwise the
        // next slot's group would be nested inside this one.
        settings.beginGroup(unitGroup(j));
        QStringList seen;
        for (const QString &key : triggerUnitKeys()) {
            // These unit keys overwrite whatever the device put into the trigger map under the
            // same names.
            trigger.insert(key, settings.value(key).toString());
            seen << trigger.value(key).toString();
        }
        for (const QString &key : outputUnitKeys()) {
            outputUnits.insert(key, settings.value(key).toString());
            seen << outputUnits.value(key).toString();
        }
        qDebug() << "onRecvDeviceCommand" << unitGroup(j) << seen;
        settings.endGroup();
        QVariantMap command;
        command.insert(QStringLiteral("if_cbx"), trigger);
        for (const char *key : {"then1_cbx", "then2_cbx", "then3_cbx"})
            command.insert(QLatin1String(key), entry.value(QLatin1String(key)).toMap());
        // The output unit map comes only from config.ini, never from the device's own outputmap.
        command.insert(QStringLiteral("outputmap"), outputUnits);
        merged.append(command);
    }
    return merged;
}

void replaceCovered(QVariantList &slotMaps, const QVariantList &read)
{
    // When the lengths differ, only the common prefix is copied. For example, 8 slots and 5 read
    // entries replace slots 0 to 4 and leave 5 to 7 unchanged, and read entries past the last slot
    // are ignored.
    for (int i = 0; i < slotMaps.size() && i < read.size(); ++i)
        slotMaps[i] = read.at(i);
}

QVariantMap unitKeys(const UnitChoice &choice)
{
    QVariantMap keys;
    keys.insert(QStringLiteral("inputContinueUnit"), choice.inputContinue);
    keys.insert(QStringLiteral("locktimeUnit"), choice.locktime);
    keys.insert(QStringLiteral("inputContinueAnalogUnit"), choice.inputContinueAnalog);
    keys.insert(QStringLiteral("locktimeAnalogUnit"), choice.locktimeAnalog);
    keys.insert(QStringLiteral("inputContinueMudbusUnit"), choice.inputContinueModbus);
    keys.insert(QStringLiteral("locktimeMudbusUnit"), choice.locktimeModbus);
    // Each output number is paired with its two config keys, so one loop fills both outputs.
    const struct {
        int code;
        const char *delayKey;
        const char *durationKey;
    } outputs[] = {{ACTION_OUTPUT1, "outputDelayUnit1", "durationUnit1"},
                   {ACTION_OUTPUT2, "outputDelayUnit2", "durationUnit2"}};
    for (const auto &output : outputs) {
        int delay = 0;
        int duration = 0;
        // Only the first row whose action code matches is used. For example, codes
        // {ACTION_OUTPUT2, ACTION_OUTPUT1, ACTION_OUTPUT1} take output 1's units from row 1 and
        // output 2's from row 0, and row 2 is ignored.
        for (int row = 0; row < 3; ++row) {
            if (choice.actionCodes[row] == output.code) {
                delay = choice.delayUnits[row];
                duration = choice.durationUnits[row];
                break;
            }
        }
        keys.insert(QLatin1String(output.delayKey), delay);
        keys.insert(QLatin1String(output.durationKey), duration);
    }
    return keys;
}

void writeUnits(const QString &configPath, int slot, const QVariantMap &keys)
{
    QSettings settings(configPath, QSettings::IniFormat);
    settings.beginGroup(unitGroup(slot));
    for (auto it = keys.begin(); it != keys.end(); ++it)
        settings.setValue(it.key(), it.value().toInt());
    settings.endGroup();
}

}
