/*
 * Checks the CommandSlotList helpers that shape the eight command slots as QVariantMaps: the empty
 * slot list, the completion run before a device write, the merge of a device read with unit groups
 * kept in an INI config file, the overlay of a read onto stored slots, and the ten unit keys built
 * from a UnitChoice and written to a group. QtTest calls init before and cleanup after each test
 * function, so each one gets its own TempAppDir. Tests that use the config file write it first in
 * a closed scope, then call the helper, then compare the maps it returns or the group
 * configParserGroup reads back.
 */
#include "commands/CommandCodes.h"
#include "commands/CommandSlotList.h"

#include "AppDirectory.h"
#include "ConfigParserRead.h"
#include "TempAppDir.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

using Map = QVariantMap;

// Lets UnitChoice be a QTest data column, which unitKeys_data fills and unitKeys takes back with
// QFETCH.
Q_DECLARE_METATYPE(CommandSlotList::UnitChoice)

namespace {

// Expected value of each action or output entry that a helper adds to a slot lacking it: a default
// QVariantMap with no keys.
const Map none;

// The unit keys of a slot, as the command table keeps them.
const QStringList triggerUnitKeys{"inputContinueUnit",  "locktimeUnit",            "inputContinueAnalogUnit",
                                  "locktimeAnalogUnit", "inputContinueMudbusUnit", "locktimeMudbusUnit"};
// Together with the six trigger keys above, these make the ten keys that unitKeys returns and that
// a merged read fills in.
const QStringList outputUnitKeys{"outputDelayUnit1", "durationUnit1", "outputDelayUnit2", "durationUnit2"};

// The ten unit texts a read finds in an empty group.
Map emptyTriggerUnits(Map trigger)
{
    // The trigger arrives by value, so the caller's map is untouched; its own keys such as index
    // stay, and each trigger unit key is set to a null QString, the value a slot with no TimeCbx
    // group gets.
    for (const QString &key : triggerUnitKeys)
        trigger.insert(key, QString());
    return trigger;
}

// Expected outputmap of a slot with no TimeCbx group: the four output unit keys as null QStrings
// and nothing else.
Map emptyOutputUnits()
{
    Map units;
    for (const QString &key : outputUnitKeys)
        units.insert(key, QString());
    return units;
}

}

// The slot list as data: the write's completion, the read merged with the unit memory, and
// the unit memory itself.
class tst_CommandSlotList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eightEmptySlots();
    void completeForDeviceWrite_data();
    void completeForDeviceWrite();
    void readTakesTheRememberedUnits();
    void readCoversOnlyItsSlots_data();
    void readCoversOnlyItsSlots();
    void unitKeys_data();
    void unitKeys();
    void unitsReadBackByConfigParser();

private:
    // Temporary application directory for the running test function; created in init and destroyed
    // in cleanup.
    std::unique_ptr<TempAppDir> dir;
};

void tst_CommandSlotList::init()
{
    dir = std::make_unique<TempAppDir>();
}

void tst_CommandSlotList::cleanup()
{
    dir.reset();
}

// emptySlots must give exactly eight entries, each holding a QVariantMap rather than an invalid
// QVariant, and each map without keys.
void tst_CommandSlotList::eightEmptySlots()
{
    const QVariantList slotMaps = CommandSlotList::emptySlots();
    QCOMPARE(slotMaps.size(), 8);
    for (const QVariant &slot : slotMaps) {
        QCOMPARE(slot.userType(), int(QMetaType::QVariantMap));
        QVERIFY(slot.toMap().isEmpty());
    }
}

// Each row pairs one slot with the map completion must turn it into. In every row the structural
// keys if_cbx, then1_cbx to then3_cbx and outputmap are present afterwards, and both flags become
// bools.
void tst_CommandSlotList::completeForDeviceWrite_data()
{
    QTest::addColumn<Map>("slot");
    QTest::addColumn<Map>("completed");
    // 20000001 is above 2^24, so a float could not hold it exactly; the later comparison of
    // continueForSec shows the trigger's number comes through unchanged.
    const Map trigger{{"index", 3}, {"inputLevel", 1}, {"continueForSec", 20000001}};
    QTest::newRow("empty slot") << Map()
        << Map{{"if_cbx", none}, {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none}, {"outputmap", none},
               {"saveToDev", false}, {"isOnlyKqp", false}};
    QTest::newRow("deleted slot") << Map{{"saveToDev", true}}
        << Map{{"if_cbx", none}, {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none}, {"outputmap", none},
               {"saveToDev", true}, {"isOnlyKqp", false}};
    // A map entry is kept as given (if_cbx, outputmap), a non-map action such as the text x
    // becomes the empty map, the text true becomes bool true, and an isOnlyKqp of true still comes
    // out false.
    QTest::newRow("texts and stray values")
        << Map{{"if_cbx", trigger}, {"then1_cbx", "x"}, {"outputmap", Map{{"durationUnit1", "2"}}},
               {"saveToDev", "true"}, {"isOnlyKqp", true}}
        << Map{{"if_cbx", trigger}, {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none},
               {"outputmap", Map{{"durationUnit1", "2"}}}, {"saveToDev", true}, {"isOnlyKqp", false}};
}

void tst_CommandSlotList::completeForDeviceWrite()
{
    QFETCH(Map, slot);
    QFETCH(Map, completed);
    // Two copies of one slot show that completion works in place on every entry of the list, not
    // only the first.
    QVariantList slotMaps{slot, slot};
    CommandSlotList::completeForDeviceWrite(slotMaps);
    for (const QVariant &done : slotMaps) {
        QCOMPARE(done.toMap(), completed);
        // The stored type of each flag is checked as well, so a value that merely compares equal
        // to a bool does not pass.
        QCOMPARE(done.toMap().value("saveToDev").userType(), int(QMetaType::Bool));
        QCOMPARE(done.toMap().value("isOnlyKqp").userType(), int(QMetaType::Bool));
    }
    // Durations stay whole milliseconds.
    QCOMPARE(slotMaps.first().toMap().value("if_cbx").toMap().value("continueForSec"),
             completed.value("if_cbx").toMap().value("continueForSec"));
}

void tst_CommandSlotList::readTakesTheRememberedUnits()
{
    // Slots 1 and 6 remember every unit, slot 5 all but locktimeMudbusUnit, the others nothing.
    {
        QFile config(AppDirectory::configFile());
        QVERIFY(config.open(QIODevice::WriteOnly));
        // Written as raw INI text inside its own scope, so the file is closed before the merge
        // reads it; TimeCbx5 has nine of the ten keys and lacks locktimeMudbusUnit.
        config.write("[TimeCbx1]\n"
                     "inputContinueUnit=1\nlocktimeUnit=2\ninputContinueAnalogUnit=0\nlocktimeAnalogUnit=1\n"
                     "inputContinueMudbusUnit=2\nlocktimeMudbusUnit=0\n"
                     "outputDelayUnit1=1\ndurationUnit1=2\noutputDelayUnit2=0\ndurationUnit2=1\n"
                     "\n[TimeCbx5]\n"
                     "inputContinueUnit=2\nlocktimeUnit=2\ninputContinueAnalogUnit=2\nlocktimeAnalogUnit=2\n"
                     "inputContinueMudbusUnit=2\n"
                     "outputDelayUnit1=2\ndurationUnit1=2\noutputDelayUnit2=2\ndurationUnit2=2\n"
                     "\n[TimeCbx6]\n"
                     "inputContinueUnit=0\nlocktimeUnit=1\ninputContinueAnalogUnit=2\nlocktimeAnalogUnit=0\n"
                     "inputContinueMudbusUnit=1\nlocktimeMudbusUnit=2\n"
                     "outputDelayUnit1=0\ndurationUnit1=1\noutputDelayUnit2=2\ndurationUnit2=0\n");
    }
    QVariantList read;
    // The rule's trigger and action carry unsigned numbers; the last check of the test shows the
    // then1 delay 3000000u comes back as the same QVariant after the merge.
    const Map rule{{"if_cbx", Map{{"index", 11}, {"continueForSecMudbus", 120000u}}},
                   {"then1_cbx", Map{{"index", 4}, {"delay", 3000000u}}}, {"then2_cbx", none}, {"then3_cbx", none}};
    // Entries 1 and 6, the device's empty rules 2 and 7, carry only trigger index 0; every other
    // entry carries the full rule.
    for (int n = 1; n <= 8; ++n)
        read << (n == 2 || n == 7 ? Map{{"if_cbx", Map{{"index", 0}}}} : rule);
    // List position i takes its units from group TimeCbx<i>: entry 1 reads TimeCbx1, entry 5 reads
    // TimeCbx5, entry 6 reads TimeCbx6, and entries 0, 2, 3, 4 and 7 find no group. Units come
    // back as texts, so 1 becomes "1", and an entry with only a trigger still gets all three
    // actions as empty maps plus an outputmap of units.
    const QVariantList merged = CommandSlotList::withRememberedUnits(read, AppDirectory::configFile());
    QCOMPARE(merged.size(), 8);

    // Rules 2 and 7 are empty on the device; their units come from their groups.
    QCOMPARE(merged.at(1).toMap(),
             (Map{{"if_cbx", Map{{"index", 0}, {"inputContinueUnit", "1"}, {"locktimeUnit", "2"},
                                 {"inputContinueAnalogUnit", "0"}, {"locktimeAnalogUnit", "1"},
                                 {"inputContinueMudbusUnit", "2"}, {"locktimeMudbusUnit", "0"}}},
                  {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none},
                  {"outputmap", Map{{"outputDelayUnit1", "1"}, {"durationUnit1", "2"}, {"outputDelayUnit2", "0"},
                                    {"durationUnit2", "1"}}}}));
    QCOMPARE(merged.at(6).toMap(),
             (Map{{"if_cbx", Map{{"index", 0}, {"inputContinueUnit", "0"}, {"locktimeUnit", "1"},
                                 {"inputContinueAnalogUnit", "2"}, {"locktimeAnalogUnit", "0"},
                                 {"inputContinueMudbusUnit", "1"}, {"locktimeMudbusUnit", "2"}}},
                  {"then1_cbx", none}, {"then2_cbx", none}, {"then3_cbx", none},
                  {"outputmap", Map{{"outputDelayUnit1", "0"}, {"durationUnit1", "1"}, {"outputDelayUnit2", "2"},
                                    {"durationUnit2", "0"}}}}));
    // No group: every unit is the empty text.
    QCOMPARE(merged.at(3).toMap().value("if_cbx").toMap(), emptyTriggerUnits(rule.value("if_cbx").toMap()));
    QCOMPARE(merged.at(3).toMap().value("outputmap").toMap(), emptyOutputUnits());
    // A key the group lacks is empty, the others come from the group.
    const Map slot5 = merged.at(5).toMap().value("if_cbx").toMap();
    // A key missing from a group that exists reads as the empty text, just as when the whole group
    // is absent.
    QCOMPARE(slot5.value("locktimeMudbusUnit").toString(), QString());
    QCOMPARE(slot5.value("inputContinueMudbusUnit").toString(), QStringLiteral("2"));
    // The merge adds neither write flag; in these tests only completeForDeviceWrite puts them in.
    for (const QVariant &entry : merged) {
        QVERIFY(!entry.toMap().contains("saveToDev"));
        QVERIFY(!entry.toMap().contains("isOnlyKqp"));
    }
    QCOMPARE(merged.at(0).toMap().value("then1_cbx").toMap().value("delay"), QVariant(3000000u));
}

// Read lengths of zero, below, equal to and above the eight slots.
void tst_CommandSlotList::readCoversOnlyItsSlots_data()
{
    QTest::addColumn<int>("readSize");
    QTest::newRow("empty read") << 0;
    QTest::newRow("five entries") << 5;
    QTest::newRow("eight entries") << 8;
    QTest::newRow("ten entries") << 10;
}

// Eight stored slots are tagged with their position; replaceCovered must swap in read entry i for
// each i below both readSize and 8 and keep the rest. With five entries, slots 0 to 4 become the
// read maps and 5 to 7 keep saveToDev and kept; ten entries still leave eight slots, with read
// entries 8 and 9 unused; an empty read changes nothing.
void tst_CommandSlotList::readCoversOnlyItsSlots()
{
    QFETCH(int, readSize);
    QVariantList slotMaps;
    for (int i = 0; i < 8; ++i)
        slotMaps << Map{{"saveToDev", true}, {"kept", i}};
    QVariantList read;
    for (int i = 0; i < readSize; ++i)
        read << Map{{"if_cbx", Map{{"index", 2}}}, {"read", i}};
    CommandSlotList::replaceCovered(slotMaps, read);
    QCOMPARE(slotMaps.size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(slotMaps.at(i).toMap(), i < readSize ? read.at(i).toMap() : (Map{{"saveToDev", true}, {"kept", i}}));
}

void tst_CommandSlotList::unitKeys_data()
{
    QTest::addColumn<CommandSlotList::UnitChoice>("choice");
    QTest::addColumn<Map>("keys");
    // First row: only action index 2 is an output, ACTION_OUTPUT2, so outputDelayUnit2 and
    // durationUnit2 take delayUnits[2] = 2 and durationUnits[2] = 0, the output 1 keys are 0, and
    // the six trigger units pass through as set. The keys come back as ints, where a file read
    // gives texts.
    CommandSlotList::UnitChoice c;
    c.inputContinue = 1;
    c.locktime = 2;
    c.inputContinueAnalog = 2;
    c.locktimeAnalog = 1;
    c.inputContinueModbus = 2;
    c.locktimeModbus = 1;
    c.actionCodes[0] = ACTION_ALARM;
    c.actionCodes[2] = ACTION_OUTPUT2;
    for (int row = 0; row < 3; ++row) {
        c.delayUnits[row] = row;
        c.durationUnits[row] = 2 - row;
    }
    QTest::newRow("only output action in row 3, on output 2")
        << c << Map{{"inputContinueUnit", 1}, {"locktimeUnit", 2}, {"inputContinueAnalogUnit", 2},
                    {"locktimeAnalogUnit", 1}, {"inputContinueMudbusUnit", 2}, {"locktimeMudbusUnit", 1},
                    {"outputDelayUnit1", 0}, {"durationUnit1", 0}, {"outputDelayUnit2", 2}, {"durationUnit2", 0}};
    // The second row edits the same choice: index 0 is output 2 and index 1 output 1, so output 2
    // takes delay 0 and duration 2 from index 0, output 1 takes 1 and 1 from index 1, and the
    // restart at index 2 adds nothing.
    c.actionCodes[1] = ACTION_OUTPUT1;
    c.actionCodes[2] = ACTION_RESTART;
    c.actionCodes[0] = ACTION_OUTPUT2;
    QTest::newRow("output 2 in row 1, output 1 in row 2")
        << c << Map{{"inputContinueUnit", 1}, {"locktimeUnit", 2}, {"inputContinueAnalogUnit", 2},
                    {"locktimeAnalogUnit", 1}, {"inputContinueMudbusUnit", 2}, {"locktimeMudbusUnit", 1},
                    {"outputDelayUnit1", 1}, {"durationUnit1", 1}, {"outputDelayUnit2", 0}, {"durationUnit2", 2}};
    // A fresh choice whose only action is a status message: all ten keys are 0, and the units of 2
    // set at index 0 are not used because no row is an output.
    CommandSlotList::UnitChoice neither;
    neither.actionCodes[0] = ACTION_STATUS_MESSAGE;
    neither.delayUnits[0] = neither.durationUnits[0] = 2;
    QTest::newRow("no output action: zeros")
        << neither << Map{{"inputContinueUnit", 0}, {"locktimeUnit", 0}, {"inputContinueAnalogUnit", 0},
                          {"locktimeAnalogUnit", 0}, {"inputContinueMudbusUnit", 0}, {"locktimeMudbusUnit", 0},
                          {"outputDelayUnit1", 0}, {"durationUnit1", 0}, {"outputDelayUnit2", 0}, {"durationUnit2", 0}};
}

void tst_CommandSlotList::unitKeys()
{
    QFETCH(CommandSlotList::UnitChoice, choice);
    QFETCH(Map, keys);
    QCOMPARE(CommandSlotList::unitKeys(choice), keys);
}

// The QSettings scope ends before writeUnits, so its two keys are on disk first. writeUnits(path,
// 3, ...) must write all ten keys into TimeCbx3 beside the unrelated key other, and must leave
// TimeCbx4 with only its own durationUnit1.
void tst_CommandSlotList::unitsReadBackByConfigParser()
{
    const QString path = AppDirectory::configFile();
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("TimeCbx3/other", "kept");
        settings.setValue("TimeCbx4/durationUnit1", 2);
    }
    // Only index 2 is set, as output 2 with delay unit 2 and duration unit 1, plus the Mudbus
    // input unit 2; the expected group shows these as outputDelayUnit2 "2", durationUnit2 "1" and
    // inputContinueMudbusUnit "2", and every other unit as "0".
    CommandSlotList::UnitChoice c;
    c.actionCodes[2] = ACTION_OUTPUT2;
    c.delayUnits[2] = 2;
    c.durationUnits[2] = 1;
    c.inputContinueModbus = 2;
    CommandSlotList::writeUnits(path, 3, CommandSlotList::unitKeys(c));
    // configParserGroup reads every value back as text.
    QCOMPARE(configParserGroup(path, "TimeCbx3"),
             (Map{{"inputContinueUnit", "0"}, {"locktimeUnit", "0"}, {"inputContinueAnalogUnit", "0"},
                  {"locktimeAnalogUnit", "0"}, {"inputContinueMudbusUnit", "2"}, {"locktimeMudbusUnit", "0"},
                  {"outputDelayUnit1", "0"}, {"durationUnit1", "0"}, {"outputDelayUnit2", "2"},
                  {"durationUnit2", "1"}, {"other", "kept"}}));
    QCOMPARE(configParserGroup(path, "TimeCbx4"), (Map{{"durationUnit1", "2"}}));
}

// Runs the suite under a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(tst_CommandSlotList)
#include "tst_command_slot_list.moc"
