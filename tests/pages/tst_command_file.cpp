/*
 * Tests the command file and the SMS text file. Each test function gets a fresh TempAppDir from
 * init, and path() places its files there. Most tests build a list of eight slot maps, save it
 * with CommandFile::write, and then check the result three ways: with a new QSettings, with
 * configParserGroup (the configparser view), and with CommandFile::read. Output time units follow
 * a separate route: writeOutputUnits puts them into TimeCbxN groups of the config file, and read
 * takes them back from there. The SMS tests check SmsTextFile's base name, its line layout,
 * writing, removal and frameRequest.
 */
#include "commands/CommandFile.h"
#include "commands/SmsTextFile.h"

#include "ConfigParserRead.h"
#include "TempAppDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QtTest>

using Map = QVariantMap;

namespace {

// The position in this list matches the position in slotKeys: slot part slotKeys[a] is saved to
// array arrayNames[a]. Index 0 is the trigger and 1 to 3 are actions, which is how the loops
// choose triggerKeys or actionKeys.
const QStringList arrayNames{"If_Action", "Then1_Action", "Then2_Action", "Then3_Action"};
// A slot map keeps its trigger and its three actions under these keys, next to "outputmap" and the
// flags, which never reach the command file.
const QStringList slotKeys{"if_cbx", "then1_cbx", "then2_cbx", "then3_cbx"};
// The keys of an element in writing order: 21 of a trigger, 8 of an action.
const QStringList triggerKeys{"index", "timeisDay", "timeisTime", "continueForSec", "setLockTime", "inputLevel",
                              "ussd", "continueForSecAnalog", "analogStatus", "counterNum", "continueForSecMudbus",
                              "mudbusStatus", "mudbusChannelStatus", "aboveValue", "belowValue", "inputContinueUnit",
                              "locktimeUnit", "inputContinueAnalogUnit", "locktimeAnalogUnit",
                              "inputContinueMudbusUnit", "locktimeMudbusUnit"};
const QStringList actionKeys{"index", "level", "delay", "durationWF", "duration", "high", "low", "ussd"};

// Every slot starts as an empty map. A test fills only the slots it needs, and each empty slot
// still becomes an element whose keys are all present with empty values.
QVariantList eightSlots()
{
    QVariantList slotMaps;
    for (int i = 0; i < 8; ++i)
        slotMaps << Map();
    return slotMaps;
}

// A list as the editor and a device read leave it: numbers, texts and the trigger units.
QVariantList exampleSlots()
{
    // Slots 0, 2 and 5 carry commands and the other five stay empty. Slot n becomes array element
    // n + 1 in the file, so slot 5 is read back under "6\index".
    QVariantList slotMaps = eightSlots();
    // Slot 0 mixes integers with a unit given as the text "0". It also carries outputmap and both
    // flags, which the file must leave out.
    slotMaps[0] = Map{{"if_cbx", Map{{"index", 3}, {"inputLevel", 3}, {"continueForSec", 0}, {"setLockTime", 30000},
                                     {"locktimeUnit", "0"}}},
                      {"then1_cbx", Map{{"index", 4}, {"level", 0}, {"delay", 5000}, {"duration", 10000}}},
                      {"then2_cbx", Map()}, {"then3_cbx", Map()},
                      {"outputmap", Map{{"outputDelayUnit1", "1"}, {"durationUnit1", 2}}},
                      {"saveToDev", true}, {"isOnlyKqp", true}};
    // A time trigger whose time is the text "07:30". Its then1 has only an index, so every other
    // action key is written empty.
    slotMaps[2] = Map{{"if_cbx", Map{{"index", 1}, {"timeisDay", 1}, {"timeisTime", "07:30"}}},
                      {"then1_cbx", Map{{"index", 6}}}};
    // The index is the text "9" rather than a number. The duration is a float that must be written
    // as "60000", and the ussd text has an at sign and a comma that must come back unchanged.
    slotMaps[5] = Map{{"if_cbx", Map{{"index", "9"}, {"analogStatus", 2}, {"belowValue", "4.00"},
                                     {"aboveValue", "20.00"}, {"continueForSecAnalog", 60000.0f},
                                     {"inputContinueAnalogUnit", 2}}},
                      {"then1_cbx", Map{{"index", 5}, {"level", 2}}},
                      {"then2_cbx", Map{{"index", 2}, {"ussd", "@pump on, now"}}}};
    return slotMaps;
}

// The open result is not checked. readAll on a file that is not open returns an empty array, so a
// missing file reads as no bytes.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Truncate makes a shorter text fully replace a longer file that is already there.
void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// An INI text with count If_Action elements of trigger code 2 and, unless skipped, the three
// Then arrays with action code 3 in every element.
QByteArray handWritten(int declared, int elements, const QString &skipArray = QString())
{
    // Example: handWritten(3, 3) gives "[If_Action]" with "1\index=2" to "3\index=2" and "size=3",
    // then each Then array with index 3. The declared count goes under size, so it can differ from
    // the number of elements written.
    QByteArray text;
    for (int a = 0; a < 4; ++a) {
        if (arrayNames.at(a) == skipArray)
            continue;
        text += "[" + arrayNames.at(a).toLatin1() + "]\n";
        for (int n = 1; n <= elements; ++n)
            text += QByteArray::number(n) + "\\index=" + (a == 0 ? "2" : "3") + "\n";
        text += "size=" + QByteArray::number(declared) + "\n";
    }
    return text;
}

}

// The command file and the SMS text file as plain data: the writer, read back by a fresh
// QSettings and by Python's configparser, the reader, and the SMS file's name and lines.
class tst_CommandFile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and cleanup after it, so no test sees the files
    // or config left by another.
    void init();
    void cleanup();
    void fourArraysOfEightElements();
    void oneCommandAsWritten();
    void valuesReadBackUnchanged_data();
    void valuesReadBackUnchanged();
    void savingOverAFileReplacesIt();
    void outputUnitsIntoTheUnitGroups();
    void writeFailures();
    void readBackWhatWasWritten();
    void readFills_data();
    void readFills();
    void badFilesRefused_data();
    void badFilesRefused();
    void smsBaseName_data();
    void smsBaseName();
    void smsFileLines_data();
    void smsFileLines();
    void smsFileReplaced();
    void frameRequestFlagsACopy();

private:
    // Every file a test makes or reads lives under the current TempAppDir.
    QString path(const QString &name) const { return dir->path() + QLatin1Char('/') + name; }
    // Owned here and replaced for each test function. cleanup releases it before the next init.
    std::unique_ptr<TempAppDir> dir;
};

void tst_CommandFile::init()
{
    dir = std::make_unique<TempAppDir>();
}

void tst_CommandFile::cleanup()
{
    dir.reset();
}

void tst_CommandFile::fourArraysOfEightElements()
{
    const QString file = path("set1.dat");
    // The list has eight slots, so each array must declare size 8, empty slots included.
    QVERIFY(CommandFile::write(file, exampleSlots()));

    QSettings settings(file, QSettings::IniFormat);
    // arrayNames is also alphabetical, so this checks which groups exist and not their order.
    // Their order in the file is checked with indexOf below.
    QCOMPARE(settings.childGroups(), arrayNames);
    for (int a = 0; a < 4; ++a) {
        const QStringList keys = a == 0 ? triggerKeys : actionKeys;
        QCOMPARE(settings.beginReadArray(arrayNames.at(a)), 8);
        for (int i = 0; i < 8; ++i) {
            settings.setArrayIndex(i);
            // Keys are sorted on both sides because the order they are listed in need not match
            // triggerKeys or actionKeys.
            QStringList written = settings.childKeys();
            written.sort();
            QStringList expected = keys;
            expected.sort();
            QCOMPARE(written, expected);
        }
        settings.endArray();

        // Python's reading: the count under size, element 1 for command ID 1, every value a text.
        const Map group = configParserGroup(file, arrayNames.at(a));
        QCOMPARE(group.value("size").toString(), QStringLiteral("8"));
        // One entry per key of each of the eight elements, plus size. That is 8 × 21 + 1 = 169 for
        // If_Action and 8 × 8 + 1 = 65 for a Then array.
        QCOMPARE(group.size(), 8 * keys.size() + 1);
        for (int n = 1; n <= 8; ++n) {
            for (const QString &key : keys)
                QVERIFY2(group.contains(QStringLiteral("%1\\%2").arg(n).arg(key)), qPrintable(key));
        }
    }
    const Map triggers = configParserGroup(file, "If_Action");
    // Slot 0 is element 1. The integer 3 reaches configparser as the text "3".
    QCOMPARE(triggers.value("1\\index").toString(), QStringLiteral("3"));
    QCOMPARE(triggers.value("1\\inputLevel").toString(), QStringLiteral("3"));
    QCOMPARE(triggers.value("1\\setLockTime").toString(), QStringLiteral("30000"));
    QCOMPARE(triggers.value("1\\locktimeUnit").toString(), QStringLiteral("0"));
    // Slot 2 is element 3.
    QCOMPARE(triggers.value("3\\timeisTime").toString(), QStringLiteral("07:30"));
    // Slot 5 is element 6. An index given as the text "9" is saved just like a number.
    QCOMPARE(triggers.value("6\\index").toString(), QStringLiteral("9"));
    // The float 60000.0f must appear as plain digits, with no decimal point or exponent.
    QCOMPARE(triggers.value("6\\continueForSecAnalog").toString(), QStringLiteral("60000"));
    QCOMPARE(triggers.value("6\\inputContinueAnalogUnit").toString(), QStringLiteral("2"));
    QCOMPARE(configParserGroup(file, "Then1_Action").value("1\\delay").toString(), QStringLiteral("5000"));
    // A slot without a command: every key there, every value empty.
    for (int a = 0; a < 4; ++a) {
        const Map group = configParserGroup(file, arrayNames.at(a));
        for (const QString &key : a == 0 ? triggerKeys : actionKeys)
            QCOMPARE(group.value(QStringLiteral("2\\") + key).toString(), QString());
    }
    // Sections in array order; the output units and the flags stay out of the file.
    const QByteArray text = fileBytes(file);
    // Starting at -1 means the first section must be found at all. Each later section must then
    // start after the one before it.
    int last = -1;
    for (const QString &name : arrayNames) {
        const int at = text.indexOf("[" + name.toLatin1() + "]");
        QVERIFY(at > last);
        last = at;
    }
    for (const char *absent : {"outputmap", "outputDelayUnit1", "durationUnit1", "saveToDev", "isOnlyKqp"})
        QVERIFY2(!text.contains(absent), absent);
}

// The whole file of a one-slot list, as the format and the settings library lay it out: every
// key of every array, sorted within its section, empty where the slot has no value.
void tst_CommandFile::oneCommandAsWritten()
{
    const QString file = path("one.dat");
    // A list of one slot, so each array declares size 1. The outputmap and saveToDev entries must
    // not appear in the text.
    const QVariantList slotMaps{Map{{"if_cbx", Map{{"index", 3}, {"inputLevel", 3}, {"continueForSec", 0},
                                                   {"setLockTime", 30000}, {"locktimeUnit", "0"}}},
                                    {"then1_cbx", Map{{"index", 4}, {"level", 0}, {"delay", 5000}, {"duration", 10000}}},
                                    {"outputmap", Map{{"durationUnit1", 2}}}, {"saveToDev", true}}};
    QVERIFY(CommandFile::write(file, slotMaps));
    // Then2 and Then3 are missing from the slot, yet each still gets an element with all eight
    // keys empty. size comes last because it sorts after the numbered keys.
    const QByteArray emptyAction = "1\\delay=\n1\\duration=\n1\\durationWF=\n1\\high=\n1\\index=\n1\\level=\n"
                                   "1\\low=\n1\\ussd=\nsize=1\n";
    // Sections are separated by a blank line. A zero value stays "0", as in continueForSec, while
    // a missing key becomes an empty value.
    QCOMPARE(fileBytes(file), "[If_Action]\n"
                              "1\\aboveValue=\n"
                              "1\\analogStatus=\n"
                              "1\\belowValue=\n"
                              "1\\continueForSec=0\n"
                              "1\\continueForSecAnalog=\n"
                              "1\\continueForSecMudbus=\n"
                              "1\\counterNum=\n"
                              "1\\index=3\n"
                              "1\\inputContinueAnalogUnit=\n"
                              "1\\inputContinueMudbusUnit=\n"
                              "1\\inputContinueUnit=\n"
                              "1\\inputLevel=3\n"
                              "1\\locktimeAnalogUnit=\n"
                              "1\\locktimeMudbusUnit=\n"
                              "1\\locktimeUnit=0\n"
                              "1\\mudbusChannelStatus=\n"
                              "1\\mudbusStatus=\n"
                              "1\\setLockTime=30000\n"
                              "1\\timeisDay=\n"
                              "1\\timeisTime=\n"
                              "1\\ussd=\n"
                              "size=1\n"
                              "\n[Then1_Action]\n"
                              "1\\delay=5000\n"
                              "1\\duration=10000\n"
                              "1\\durationWF=\n"
                              "1\\high=\n"
                              "1\\index=4\n"
                              "1\\level=0\n"
                              "1\\low=\n"
                              "1\\ussd=\n"
                              "size=1\n"
                              "\n[Then2_Action]\n"
                                  + emptyAction + "\n[Then3_Action]\n" + emptyAction);
}

void tst_CommandFile::valuesReadBackUnchanged_data()
{
    QTest::addColumn<QString>("slotKey");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plainInIni");   // stored without quotes or escapes, so Python reads the text too
    QTest::newRow("index 3 as a number") << "if_cbx" << "index" << QVariant(3) << "3" << true;
    QTest::newRow("index 3 as a text") << "if_cbx" << "index" << QVariant("3") << "3" << true;
    // The float 3000000 must come out as seven plain digits, not in exponent form.
    QTest::newRow("float duration") << "then1_cbx" << "duration" << QVariant(3000000.0f) << "3000000" << true;
    // A double with eight significant digits must keep all of them.
    QTest::newRow("double duration") << "then1_cbx" << "delay" << QVariant(20000001.0) << "20000001" << true;
    QTest::newRow("unsigned duration") << "if_cbx" << "continueForSec" << QVariant(3000000u) << "3000000" << true;
    QTest::newRow("fraction kept") << "if_cbx" << "aboveValue" << QVariant(12.5) << "12.5" << true;
    // Given as text, "4.00" keeps its trailing zeros and is not turned into a number.
    QTest::newRow("limit as text") << "if_cbx" << "belowValue" << QVariant("4.00") << "4.00" << true;
    // The rows marked false are checked only through the settings library and the reader, because
    // their text is stored quoted or escaped.
    QTest::newRow("at sign first") << "then2_cbx" << "ussd" << QVariant("@status message@") << "@status message@" << false;
    QTest::newRow("comma") << "then1_cbx" << "ussd" << QVariant("pump on, valve off") << "pump on, valve off" << false;
    QTest::newRow("semicolon") << "then3_cbx" << "ussd" << QVariant("a;b") << "a;b" << false;
    QTest::newRow("equals sign") << "if_cbx" << "ussd" << QVariant("level=high") << "level=high" << false;
    QTest::newRow("blanks at both ends") << "then1_cbx" << "ussd" << QVariant("  alarm  ") << "  alarm  " << false;
    QTest::newRow("backslash and quote") << "then1_cbx" << "ussd" << QVariant("a\\b \"c\"") << "a\\b \"c\"" << false;
}

void tst_CommandFile::valuesReadBackUnchanged()
{
    QFETCH(QString, slotKey);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QFETCH(bool, plainInIni);
    QVariantList slotMaps = eightSlots();
    // Slot 4 is used so the value sits in element 5, away from the first element.
    slotMaps[4] = Map{{slotKey, Map{{key, value}}}};
    const QString file = path("values.dat");
    QVERIFY(CommandFile::write(file, slotMaps));
    const QString array = arrayNames.at(slotKeys.indexOf(slotKey));
    // With slashes, the settings library can reach element 5 directly without beginReadArray.
    // configparser sees the same entry as "5\key".
    const QString element = QStringLiteral("%1/5/%2").arg(array, key);
    const QVariant read = QSettings(file, QSettings::IniFormat).value(element);
    // Whatever type goes in, the value comes back as a QString.
    QCOMPARE(read.userType(), int(QMetaType::QString));
    QCOMPARE(read.toString(), text);
    if (plainInIni)
        QCOMPARE(configParserGroup(file, array).value(QStringLiteral("5\\") + key).toString(), text);
    // And through the reader.
    const CommandFile::Loaded loaded = CommandFile::read(file, dir->configFile());
    QVERIFY(loaded.ok);
    // The reader also returns the text form, so QVariant(3) written comes back as QVariant("3").
    QCOMPARE(loaded.slotMaps.at(4).toMap().value(slotKey).toMap().value(key), QVariant(text));
}

void tst_CommandFile::savingOverAFileReplacesIt()
{
    const QString file = path("set1.dat");
    // The old file has an element 9, a key the format does not use, and a section of its own. None
    // of them may survive the save.
    putFile(file, "[If_Action]\n9\\index=5\n9\\extra=1\nsize=9\n[Old]\nkept=1\n");
    // The settings library has the old file in its cache as well.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("Old/kept").toString(), QStringLiteral("1"));
    // The write must replace the content and not merge with the old data. Otherwise "Old/kept" or
    // element 9 would still be there.
    QVERIFY(CommandFile::write(file, exampleSlots()));
    QSettings settings(file, QSettings::IniFormat);
    QCOMPARE(settings.childGroups(), arrayNames);
    // configParserGroup gives an empty map for a section that is not in the file.
    QCOMPARE(configParserGroup(file, "Old"), Map());
    const Map triggers = configParserGroup(file, "If_Action");
    QCOMPARE(triggers.value("size").toString(), QStringLiteral("8"));
    // size drops to 8 and the old element 9 is gone with all its keys.
    QVERIFY(!triggers.contains("9\\index"));
    QVERIFY(!triggers.contains("9\\extra"));
}

void tst_CommandFile::outputUnitsIntoTheUnitGroups()
{
    {
        // The block scope ends this QSettings and writes its values to disk before
        // writeOutputUnits opens the same file.
        QSettings config(dir->configFile(), QSettings::IniFormat);
        // The six trigger unit keys are preset to 2 and must still read "2" afterwards, so
        // writeOutputUnits leaves them alone.
        for (const char *key : {"inputContinueUnit", "locktimeUnit", "inputContinueAnalogUnit", "locktimeAnalogUnit",
                                   "inputContinueMudbusUnit", "locktimeMudbusUnit"})
            config.setValue(QStringLiteral("TimeCbx0/") + QLatin1String(key), 2);
        // This is overwritten by slot 0's outputmap value "1".
        config.setValue("TimeCbx0/outputDelayUnit1", 2);
        config.setValue("SerialPortInfo/portName", "ttyS3");
    }
    QVariantList slotMaps = exampleSlots();
    // Traced through TimeCbx3: "x" gives 0, the text "2" gives 2, the integer 1 gives 1, and the
    // missing durationUnit2 gives 0.
    slotMaps[3] = Map{{"outputmap", Map{{"outputDelayUnit1", "x"}, {"durationUnit1", "2"}, {"outputDelayUnit2", 1}}}};
    QVERIFY(CommandFile::writeOutputUnits(dir->configFile(), slotMaps));
    const Map group0 = configParserGroup(dir->configFile(), "TimeCbx0");
    // Slot 0's durationUnit1, the integer 2, is saved as "2". Both unit-2 keys are missing from
    // its outputmap and are written as "0".
    QCOMPARE(group0, (Map{{"inputContinueUnit", "2"}, {"locktimeUnit", "2"}, {"inputContinueAnalogUnit", "2"},
                          {"locktimeAnalogUnit", "2"}, {"inputContinueMudbusUnit", "2"}, {"locktimeMudbusUnit", "2"},
                          {"outputDelayUnit1", "1"}, {"durationUnit1", "2"}, {"outputDelayUnit2", "0"},
                          {"durationUnit2", "0"}}));
    QCOMPARE(configParserGroup(dir->configFile(), "TimeCbx3"),
             (Map{{"outputDelayUnit1", "0"}, {"durationUnit1", "2"}, {"outputDelayUnit2", "1"}, {"durationUnit2", "0"}}));
    // A slot without units, and a group of its own for each of the eight.
    QCOMPARE(configParserGroup(dir->configFile(), "TimeCbx7"),
             (Map{{"outputDelayUnit1", "0"}, {"durationUnit1", "0"}, {"outputDelayUnit2", "0"}, {"durationUnit2", "0"}}));
    // Groups outside TimeCbx0 to TimeCbx7 are left as they were.
    QCOMPARE(configParserGroup(dir->configFile(), "SerialPortInfo").value("portName").toString(), QStringLiteral("ttyS3"));
}

void tst_CommandFile::writeFailures()
{
    // A folder where a file should be can neither be removed nor written over.
    QVERIFY(QDir(dir->path()).mkpath("set1.dat/inside"));
    QVERIFY(!CommandFile::write(path("set1.dat"), exampleSlots()));
    QVERIFY(QDir(dir->path()).mkpath("settings.ini/inside"));
    QVERIFY(!CommandFile::writeOutputUnits(path("settings.ini"), exampleSlots()));
    QVERIFY(QDir(dir->path()).mkpath("set3.txt/inside"));
    QVERIFY(!SmsTextFile::write(path("set3.txt"), "x"));
    QVERIFY(!SmsTextFile::removeOld(path("set3.txt")));
    // The parent folder does not exist. The write fails, and no folder or file is created.
    QVERIFY(!SmsTextFile::write(path("missing/set3.txt"), "x"));
    QVERIFY(!QFile::exists(path("missing/set3.txt")));
    // Removing a file that is not there counts as success.
    QVERIFY(SmsTextFile::removeOld(path("nothing.txt")));
}

void tst_CommandFile::readBackWhatWasWritten()
{
    {
        // The block scope saves these units to disk before CommandFile::read opens the config
        // file.
        QSettings config(dir->configFile(), QSettings::IniFormat);
        config.setValue("TimeCbx0/outputDelayUnit1", 1);
        config.setValue("TimeCbx0/durationUnit1", 2);
        // A unit that is not a number, under slot 5's group, must be read as 0.
        config.setValue("TimeCbx5/durationUnit2", "x");
    }
    const QString file = path("set1.dat");
    const QVariantList written = exampleSlots();
    QVERIFY(CommandFile::write(file, written));
    const CommandFile::Loaded loaded = CommandFile::read(file, dir->configFile());
    QVERIFY(loaded.ok);
    // The reader always returns eight slots, as the file declares size 8.
    QCOMPARE(loaded.slotMaps.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Map slot = loaded.slotMaps.at(i).toMap();
        // Every slot, empty ones included, gets the four parts, outputmap and saveToDev. isOnlyKqp
        // was in slot 0's source but does not come back.
        QCOMPARE(slot.keys(), (QStringList{"if_cbx", "outputmap", "saveToDev", "then1_cbx", "then2_cbx", "then3_cbx"}));
        QCOMPARE(slot.value("saveToDev"), QVariant(true));
        const Map source = written.at(i).toMap();
        for (int a = 0; a < 4; ++a) {
            const Map part = slot.value(slotKeys.at(a)).toMap();
            const QStringList keys = a == 0 ? triggerKeys : actionKeys;
            QCOMPARE(part.size(), keys.size());
            for (const QString &key : keys) {
                QCOMPARE(part.value(key).userType(), int(QMetaType::QString));
                // Each expected text is worked out from the source value, so keys missing from the
                // source compare against valueText of an invalid QVariant.
                QCOMPARE(part.value(key).toString(),
                         CommandFile::valueText(source.value(slotKeys.at(a)).toMap().value(key)));
            }
        }
    }
    // The integer index 3 in the source comes back as the text "3".
    QCOMPARE(loaded.slotMaps.at(0).toMap().value("if_cbx").toMap().value("index"), QVariant("3"));
    QCOMPARE(loaded.slotMaps.at(5).toMap().value("then2_cbx").toMap().value("ussd"), QVariant("@pump on, now"));
    // The output units come from this computer's config.ini, as integers.
    QCOMPARE(loaded.slotMaps.at(0).toMap().value("outputmap").toMap(),
             (Map{{"outputDelayUnit1", 1}, {"durationUnit1", 2}, {"outputDelayUnit2", 0}, {"durationUnit2", 0}}));
    // TimeCbx5 holds only durationUnit2 = "x", and every unit of slot 5 ends up as 0.
    QCOMPARE(loaded.slotMaps.at(5).toMap().value("outputmap").toMap(),
             (Map{{"outputDelayUnit1", 0}, {"durationUnit1", 0}, {"outputDelayUnit2", 0}, {"durationUnit2", 0}}));
}

void tst_CommandFile::readFills_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("loadedSlots");
    QTest::addColumn<int>("writtenElements");
    QTest::addColumn<QString>("emptyArray");   // a Then array that gives empty texts, or "all"
    // size 3 loads three slots, and slots 3 to 7 stay empty maps.
    QTest::newRow("three elements") << handWritten(3, 3) << 3 << 3 << "";
    // Twelve declared and written, but only the first eight elements become slots.
    QTest::newRow("twelve elements") << handWritten(12, 12) << 8 << 8 << "";
    // size 8 loads eight slots. Elements 3 to 8 are not in the file, so their slots get empty
    // texts, apart from saveToDev.
    QTest::newRow("size says 8, two written") << handWritten(8, 2) << 8 << 2 << "";
    QTest::newRow("no Then2_Action") << handWritten(8, 8, "Then2_Action") << 8 << 8 << "Then2_Action";
    // A file with only If_Action. Every action of the one slot is read with empty texts.
    QTest::newRow("element without inputLevel, no Then arrays")
        << QByteArray("[If_Action]\n1\\index=3\nsize=1\n") << 1 << 1 << "all";
}

void tst_CommandFile::readFills()
{
    QFETCH(QByteArray, text);
    QFETCH(int, loadedSlots);
    QFETCH(int, writtenElements);
    QFETCH(QString, emptyArray);
    const QString file = path("hand.dat");
    putFile(file, text);
    const CommandFile::Loaded loaded = CommandFile::read(file, dir->configFile());
    QVERIFY(loaded.ok);
    QCOMPARE(loaded.slotMaps.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Map slot = loaded.slotMaps.at(i).toMap();
        // The number of slots loaded is the declared size capped at 8. The slots after it stay as
        // empty maps while the list keeps eight entries.
        if (i >= loadedSlots) {
            // The slots the file does not fill stay empty, as a new connection leaves them.
            QCOMPARE(slot, Map());
            continue;
        }
        const bool written = i < writtenElements;
        // A slot built from the file always gets saveToDev = true, even when its element is
        // missing, and never gets isOnlyKqp.
        QCOMPARE(slot.value("saveToDev"), QVariant(true));
        QVERIFY(!slot.contains("isOnlyKqp"));
        const Map trigger = slot.value("if_cbx").toMap();
        // All 21 trigger keys are present whatever the file holds. Keys missing from the file read
        // as empty texts, like inputLevel here.
        QCOMPARE(trigger.size(), 21);
        QCOMPARE(trigger.value("index").toString().isEmpty(), !written);
        QCOMPARE(trigger.value("inputLevel"), QVariant(QString()));
        for (int a = 1; a < 4; ++a) {
            const Map action = slot.value(slotKeys.at(a)).toMap();
            QCOMPARE(action.size(), 8);
            const bool empty = !written || emptyArray == "all" || arrayNames.at(a) == emptyArray;
            // handWritten gives every action index 3, so "3" is expected only where the element
            // exists and its array is in the file.
            QCOMPARE(action.value("index"), QVariant(empty ? QString() : QStringLiteral("3")));
            QCOMPARE(action.value("ussd"), QVariant(QString()));
        }
    }
}

void tst_CommandFile::badFilesRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("exists");
    // A JSON array holding one configuration object, saved in Qt's binary JSON form. Its API is
    // deprecated, so the warning is turned off around the call.
    QJsonObject config{{"deviceName", "KQ2381"}, {"pn", "KQ2381-0001"}, {"lorawan_apply", QJsonObject{{"x", 1}}}};
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QByteArray binaryJson = QJsonDocument(QJsonArray{config}).toBinaryData();
    QT_WARNING_POP
    QTest::newRow("configuration export (binary JSON)") << binaryJson << true;
    // Same empty bytes as the next row. exists decides whether an empty file is written or no file
    // at all.
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("text without If_Action") << QByteArray("[Then1_Action]\n1\\index=3\nsize=1\n") << true;
    // size must be a positive number. Zero, a negative count, a word, or a missing size are all
    // refused even though element 1 is there.
    QTest::newRow("size 0") << QByteArray("[If_Action]\n1\\index=3\nsize=0\n") << true;
    QTest::newRow("size -2") << QByteArray("[If_Action]\n1\\index=3\nsize=-2\n") << true;
    QTest::newRow("size no number") << QByteArray("[If_Action]\n1\\index=3\nsize=eight\n") << true;
    QTest::newRow("elements without size") << QByteArray("[If_Action]\n1\\index=3\n") << true;
}

void tst_CommandFile::badFilesRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, exists);
    const QString file = path("bad.dat");
    if (exists)
        putFile(file, text);
    const CommandFile::Loaded loaded = CommandFile::read(file, dir->configFile());
    // A refused file gives an empty list, not eight empty slots as readFills gets.
    QVERIFY(!loaded.ok);
    QVERIFY(loaded.slotMaps.isEmpty());
    // Reading leaves the file as it was, and makes none.
    QCOMPARE(QFile::exists(file), exists);
    if (exists)
        QCOMPARE(fileBytes(file), text);
}

void tst_CommandFile::smsBaseName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("base");
    // Only a lowercase ".txt" at the very end of the name is removed, and only once. Uppercase
    // suffixes and folder names stay as they are.
    QTest::newRow("set1.txt") << "/home/eng/set1.txt" << "/home/eng/set1";
    QTest::newRow("set1") << "/home/eng/set1" << "/home/eng/set1";
    QTest::newRow("set1.TXT kept") << "/home/eng/set1.TXT" << "/home/eng/set1.TXT";
    QTest::newRow(".txt in a folder name kept") << "/home/eng/a.txt/set1" << "/home/eng/a.txt/set1";
    QTest::newRow("only the trailing .txt") << "/home/eng/a.txt/set1.txt.txt" << "/home/eng/a.txt/set1.txt";
}

void tst_CommandFile::smsBaseName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, base);
    QCOMPARE(SmsTextFile::baseName(chosen), base);
}

void tst_CommandFile::smsFileLines_data()
{
    QTest::addColumn<QString>("chunks");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("bytes");
    // Each chunk line becomes the password, a semicolon, the chunk and CRLF. One extra CRLF ends
    // the file, so three chunks give four lines.
    QTest::newRow("three chunks") << "fgUK\nfgUL\nfgUM\n" << "123456"
                                  << QByteArray("123456;fgUK\r\n123456;fgUL\r\n123456;fgUM\r\n\r\n");
    // With no chunks, only the final empty CRLF line is left.
    QTest::newRow("no chunks") << "" << "123456" << QByteArray("\r\n");
    // An empty password still keeps the semicolon at the start of each line.
    QTest::newRow("empty password") << "fgUK\nfgUL\n" << "" << QByteArray(";fgUK\r\n;fgUL\r\n\r\n");
}

void tst_CommandFile::smsFileLines()
{
    QFETCH(QString, chunks);
    QFETCH(QString, password);
    QFETCH(QByteArray, bytes);
    QCOMPARE(SmsTextFile::fileBytes(chunks, password), bytes);
    const QString file = path("set1.txt");
    // write saves the given bytes unchanged, with no conversion of CRLF.
    QVERIFY(SmsTextFile::write(file, bytes));
    QCOMPARE(fileBytes(file), bytes);
}

void tst_CommandFile::smsFileReplaced()
{
    const QString file = path("set1.txt");
    // The old content is longer than the new, so any tail left after the write would show in the
    // comparison.
    putFile(file, "old line 1\r\nold line 2 that is longer\r\n\r\n");
    QVERIFY(SmsTextFile::write(file, "new\r\n\r\n"));
    QCOMPARE(fileBytes(file), QByteArray("new\r\n\r\n"));
    // removeOld deletes a file that exists and reports success.
    QVERIFY(SmsTextFile::removeOld(file));
    QVERIFY(!QFile::exists(file));
}

void tst_CommandFile::frameRequestFlagsACopy()
{
    const QVariantList slotMaps = exampleSlots();
    // frameRequest returns a new list. The comparison with a freshly built exampleSlots shows the
    // input is left unchanged.
    const QVariantList request = SmsTextFile::frameRequest(slotMaps);
    QCOMPARE(slotMaps, exampleSlots());
    QCOMPARE(request.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const Map slot = request.at(i).toMap();
        // Every slot in the request, the empty ones included, has all four parts, outputmap and
        // both flags.
        QCOMPARE(slot.keys(), (QStringList{"if_cbx", "isOnlyKqp", "outputmap", "saveToDev", "then1_cbx", "then2_cbx",
                                           "then3_cbx"}));
        for (const char *key : {"if_cbx", "then1_cbx", "then2_cbx", "then3_cbx", "outputmap"}) {
            // Each part is a QVariantMap, an empty one where the source slot has none, and its
            // content equals the source part.
            QCOMPARE(slot.value(key).userType(), int(QMetaType::QVariantMap));
            QCOMPARE(slot.value(key).toMap(), slotMaps.at(i).toMap().value(key).toMap());
        }
        // Both flags are set to true in every slot, not only in slot 0 where exampleSlots already
        // has them.
        QCOMPARE(slot.value("saveToDev"), QVariant(true));
        QCOMPARE(slot.value("isOnlyKqp"), QVariant(true));
    }
}

// Runs the tests with a core application and no GUI. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_CommandFile)
#include "tst_command_file.moc"
