/*
 * Saves the command slots to an INI command file and reads them back, with each slot's output
 * units kept in a separate config file. write lays each slot's trigger map and three action maps
 * out as four settings arrays, one element per slot, and writes every listed key as text.
 * writeOutputUnits stores each slot's outputmap in that slot's config group. read takes the slot
 * count from If_Action, capped at COMMAND_SLOT_COUNT, and rebuilds those slots from texts and
 * config units over a list of empty slots.
 */
#include "CommandFile.h"

#include "CommandCodes.h"
#include "CommandSlotList.h"

#include <QFile>
#include <QSettings>
#include <QVariantMap>
#include <QVector>
#include <cmath>

namespace CommandFile {

namespace {

// Ties a settings array to the slot map key it holds; trigger chooses the trigger key list over
// the action key list.
struct ArrayLayout
{
    const char *array;
    const char *slotKey;
    bool trigger;
};

// read walks exactly four entries by position in two loops, so this table and those loops must
// stay the same size.
const ArrayLayout arrays[] = {{"If_Action", "if_cbx", true},
                              {"Then1_Action", "then1_cbx", false},
                              {"Then2_Action", "then2_cbx", false},
                              {"Then3_Action", "then3_cbx", false}};

QStringList keysOf(const ArrayLayout &layout)
{
    return layout.trigger ? triggerKeys() : actionKeys();
}

}

QStringList triggerKeys()
{
    // Only the keys listed here reach the file; any other key in a trigger map is dropped on write
    // and never read back.
    return QStringList{QStringLiteral("index"),          QStringLiteral("timeisDay"),
                       QStringLiteral("timeisTime"),     QStringLiteral("continueForSec"),
                       QStringLiteral("setLockTime"),    QStringLiteral("inputLevel"),
                       QStringLiteral("ussd"),           QStringLiteral("continueForSecAnalog"),
                       QStringLiteral("analogStatus"),   QStringLiteral("counterNum"),
                       QStringLiteral("continueForSecMudbus"), QStringLiteral("mudbusStatus"),
                       QStringLiteral("mudbusChannelStatus"),  QStringLiteral("aboveValue"),
                       QStringLiteral("belowValue")}
           + CommandSlotList::triggerUnitKeys();
}

QStringList actionKeys()
{
    return {QStringLiteral("index"),    QStringLiteral("level"), QStringLiteral("delay"),
            QStringLiteral("durationWF"), QStringLiteral("duration"), QStringLiteral("high"),
            QStringLiteral("low"),      QStringLiteral("ussd")};
}

QString valueText(const QVariant &value)
{
    const int type = value.userType();
    // Example: 3000.0 writes as "3000" rather than in a decimal or exponent form; 1.5, or any
    // value at or past 2^53, falls through to toString.
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double number = value.toDouble();
        // Whole numbers within the exact range of a double print as their digits.
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9007199254740992.0)
            return QString::number(qlonglong(number));
    }
    // An absent key gives an invalid variant and so an empty text.
    return value.toString();
}

bool write(const QString &path, const QVariantList &slotMaps)
{
    // If the old file cannot be removed, nothing is written and the call fails.
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    QSettings file(path, QSettings::IniFormat);
    // Nothing the settings library may still hold of an earlier file at this path survives.
    file.clear();
    for (const ArrayLayout &layout : arrays) {
        const QStringList keys = keysOf(layout);
        file.beginWriteArray(QLatin1String(layout.array));
        for (int i = 0; i < slotMaps.size(); ++i) {
            const QVariantMap part = slotMaps.at(i).toMap().value(QLatin1String(layout.slotKey)).toMap();
            file.setArrayIndex(i);
            for (const QString &key : keys)
                file.setValue(key, valueText(part.value(key)));
        }
        file.endArray();
    }
    // sync pushes the values to disk so that status reports a write error; the exists check
    // catches a file that was never created.
    file.sync();
    return file.status() == QSettings::NoError && QFile::exists(path);
}

bool writeOutputUnits(const QString &configPath, const QVariantList &slotMaps)
{
    // The config file is not cleared, so its other groups and keys survive.
    QSettings config(configPath, QSettings::IniFormat);
    for (int i = 0; i < slotMaps.size(); ++i) {
        const QVariantMap units = slotMaps.at(i).toMap().value(QStringLiteral("outputmap")).toMap();
        config.beginGroup(CommandSlotList::unitGroup(i));
        for (const QString &key : CommandSlotList::outputUnitKeys())
            config.setValue(key, units.value(key).toInt());
        config.endGroup();
    }
    config.sync();
    return config.status() == QSettings::NoError;
}

Loaded read(const QString &path, const QString &configPath)
{
    Loaded loaded;
    QSettings file(path, QSettings::IniFormat);
    // The array is opened only to learn its size. An absent or empty file declares 0, and the
    // function returns before ok is set.
    const int declared = file.beginReadArray(QStringLiteral("If_Action"));
    file.endArray();
    if (declared < 1)
        return loaded;
    // Example: a file that declares 12 slots loads only the first 8.
    const int count = qMin(declared, int(COMMAND_SLOT_COUNT));

    QVector<QVariantMap> parts[4];
    for (int a = 0; a < 4; ++a) {
        const QStringList keys = keysOf(arrays[a]);
        // Every array is read for the count of If_Action, whatever it declares itself.
        file.beginReadArray(QLatin1String(arrays[a].array));
        for (int i = 0; i < count; ++i) {
            file.setArrayIndex(i);
            QVariantMap part;
            for (const QString &key : keys)
                part.insert(key, file.value(key, QString()).toString());
            parts[a].append(part);
        }
        file.endArray();
    }

    QSettings config(configPath, QSettings::IniFormat);
    loaded.slotMaps = CommandSlotList::emptySlots();
    // Slots past count keep the empty slots' content.
    for (int i = 0; i < count; ++i) {
        QVariantMap units;
        config.beginGroup(CommandSlotList::unitGroup(i));
        for (const QString &key : CommandSlotList::outputUnitKeys())
            units.insert(key, config.value(key, QString()).toInt());
        config.endGroup();
        QVariantMap command;
        for (int a = 0; a < 4; ++a)
            command.insert(QLatin1String(arrays[a].slotKey), parts[a].at(i));
        command.insert(QStringLiteral("outputmap"), units);
        command.insert(QStringLiteral("saveToDev"), true);
        loaded.slotMaps[i] = command;
    }
    loaded.ok = true;
    return loaded;
}

}
