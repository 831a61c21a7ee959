/*
 * Covers the pure helpers that number and order serial ports, and the SettingsFile functions that
 * read an INI file at a given path. loadSerialConfig uses the file's existence to decide whether
 * to show the dialog. A missing file gets three CloseTipAgain defaults written and no dialog,
 * while an existing file is only read. Files that SettingsFile writes are checked with Python's
 * configparser, run as a separate process, so a reader other than QSettings judges the format.
 */
#include "SerialPortOrder.h"
#include "SettingsFile.h"
#include "TempAppDir.h"
#include "RefereeTimeout.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

// Lets QList<SerialPortEntry> serve as the Ports data column that QFETCH reads.
Q_DECLARE_METATYPE(SerialPortEntry)

namespace {
using Ports = QList<SerialPortEntry>;

// Puts "/dev/" plus the name in the second field; an empty manufacturer marks a port that
// offeredSerialPorts drops.
SerialPortEntry port(const QString &name, const QString &manufacturer = QStringLiteral("Acme"))
{
    return {name, QStringLiteral("/dev/") + name, manufacturer};
}

QStringList names(const Ports &ports)
{
    QStringList list;
    for (const SerialPortEntry &p : ports)
        list.append(p.name);
    return list;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Python's configparser as an independent reader: prints "group/key=value" lines.
QStringList parseWithPython(const QString &path)
{
    // interpolation=None keeps % literal, and optionxform=str stops configparser from lowercasing
    // keys, so the printed keys keep the case the file holds.
    const char script[] =
        "import configparser, sys\n"
        "c = configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1])\n"
        "for s in c.sections():\n"
        "    for k, v in c[s].items():\n"
        "        print(s + '/' + k + '=' + v)\n";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // A timeout or a non-zero exit returns one line that matches no expected list, so the
    // comparing test fails instead of hanging.
    if (!python.waitForFinished(refereeTimeoutMs) || python.exitCode() != 0)
        return {QStringLiteral("python3 failed")};
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
}

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void portNumber_data();
    void portNumber();
    void portOrder_data();
    void portOrder();
    void firstStartWritesDefaults();
    void laterStartReadsFile();
    void pathKeysMatchAnyCase_data();
    void pathKeysMatchAnyCase();
    void deploymentValues();
};

void tst_SettingsFile::portNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("COM3") << "COM3" << 3;
    QTest::newRow("COM12") << "COM12" << 12;
    QTest::newRow("ttyUSB10") << "ttyUSB10" << 10;
    QTest::newRow("ttyS0") << "ttyS0" << 0;
    // Only trailing digits count: ttyACM has none and usb2serial has digits only inside, so both
    // give 0.
    QTest::newRow("no number") << "ttyACM" << 0;
    QTest::newRow("digits inside only") << "usb2serial" << 0;
    QTest::newRow("empty") << "" << 0;
    // A number too large for int also gives 0.
    QTest::newRow("huge") << "COM99999999999" << 0;
}

void tst_SettingsFile::portNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(::portNumber(name), number);
}

void tst_SettingsFile::portOrder_data()
{
    QTest::addColumn<Ports>("available");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("COM by number") << Ports{port("COM10"), port("COM3"), port("COM4")}
                                   << QStringList{"COM3", "COM4", "COM10"};
    QTest::newRow("ttyUSB by number") << Ports{port("ttyUSB10"), port("ttyUSB2"), port("ttyUSB1")}
                                      << QStringList{"ttyUSB1", "ttyUSB2", "ttyUSB10"};
    QTest::newRow("no manufacturer dropped") << Ports{port("COM5"), port("COM1", QString()), port("COM2")}
                                             << QStringList{"COM2", "COM5"};
    // ttyUSB1 and ttyACM1 both have number 1, so they keep their input order after ttyACM0.
    QTest::newRow("equal numbers keep order") << Ports{port("ttyUSB1"), port("ttyACM0"), port("ttyACM1")}
                                              << QStringList{"ttyACM0", "ttyUSB1", "ttyACM1"};
    QTest::newRow("none") << Ports{port("COM1", QString())} << QStringList{};
}

void tst_SettingsFile::portOrder()
{
    QFETCH(Ports, available);
    QFETCH(QStringList, expected);
    QCOMPARE(names(offeredSerialPorts(available)), expected);
}

void tst_SettingsFile::firstStartWritesDefaults()
{
    TempAppDir dir;
    QVERIFY(!QFile::exists(dir.configFile()));
    const SettingsFile::SerialConfig config =
        SettingsFile::loadSerialConfig(dir.configFile(), {port("COM4"), port("COM3")});
    // On first start there is no dialog and no chosen port, and the ports are offered in number
    // order.
    QVERIFY(!config.showDialog);
    QVERIFY(config.portName.isEmpty());
    QCOMPARE(names(config.ports), (QStringList{"COM3", "COM4"}));

    QVERIFY(QFile::exists(dir.configFile()));
    // Only the three CloseTipAgain keys are written, all set to true.
    QCOMPARE(parseWithPython(dir.configFile()),
             (QStringList{"CloseTipAgain/again=true", "CloseTipAgain/deleteCommand=true",
                          "CloseTipAgain/reset=true"}));

    // The next start finds the file and shows the dialog; the file is left as it was.
    QVERIFY(SettingsFile::loadSerialConfig(dir.configFile(), {}).showDialog);
    // The file still has three entries after the second load, so a later start writes nothing.
    QCOMPARE(parseWithPython(dir.configFile()).size(), 3);
}

void tst_SettingsFile::laterStartReadsFile()
{
    TempAppDir dir;
    writeFile(dir.configFile(),
              "[SerialPortInfo]\nportName=\"  COM7 \"\nbaudrate=9600\n"
              "[ImageFilePath]\nimageFilePath=/fw/a.bin\ncaFilePath=/c/ca.pem\n"
              "cliCerFilePath=/c/cli.pem\ncliKeyFilePath=/c/cli.key\n");
    const SettingsFile::SerialConfig config = SettingsFile::loadSerialConfig(dir.configFile(), {});
    QVERIFY(config.showDialog);
    // Surrounding quotes and blanks are stripped from the stored port name.
    QCOMPARE(config.portName, QStringLiteral("COM7"));
    QCOMPARE(config.imageFilePath, QStringLiteral("/fw/a.bin"));
    // A key missing from the file gives an empty path.
    QCOMPARE(config.ubootFilePath, QString());
    QCOMPARE(config.caFilePath, QStringLiteral("/c/ca.pem"));
    QCOMPARE(config.cliCerFilePath, QStringLiteral("/c/cli.pem"));
    QCOMPARE(config.cliKeyFilePath, QStringLiteral("/c/cli.key"));
    // Nothing is written on a later start: no CloseTipAgain appears.
    QVERIFY(!QSettings(dir.configFile(), QSettings::IniFormat).childGroups().contains("CloseTipAgain"));
}

void tst_SettingsFile::pathKeysMatchAnyCase_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("written by the browse button") << QByteArray("[ImageFilePath]\nUbootFilePath=/u/boot.bin\n")
                                                  << "/u/boot.bin";
    QTest::newRow("exact name") << QByteArray("[ImageFilePath]\nubootFilePath=/u/exact.bin\n") << "/u/exact.bin";
    // The exact-case key wins over the differently cased UBOOTFILEPATH written before it.
    QTest::newRow("exact wins") << QByteArray("[ImageFilePath]\nUBOOTFILEPATH=/u/b.bin\nubootFilePath=/u/a.bin\n")
                                << "/u/a.bin";
    // Only the ImageFilePath group is searched.
    QTest::newRow("other group ignored") << QByteArray("[Other]\nUbootFilePath=/u/x.bin\n") << "";
}

void tst_SettingsFile::pathKeysMatchAnyCase()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    TempAppDir dir;
    writeFile(dir.configFile(), content);
    QCOMPARE(SettingsFile::loadSerialConfig(dir.configFile(), {}).ubootFilePath, expected);
}

void tst_SettingsFile::deploymentValues()
{
    TempAppDir dir;
    // With no file, the password is empty and the three host names are empty strings.
    QVERIFY(SettingsFile::defaultDevicePassword(dir.configFile()).isEmpty());
    QCOMPARE(SettingsFile::updateHostNames(dir.configFile()), QStringList({"", "", ""}));
    writeFile(dir.configFile(),
              "[Device]\ndefaultPassword=Xy12ab\n"
              "[Update]\nchinaHost=cn.example.net\neuropeHost=eu.example.net\nsingaporeHost=sg.example.net\n");
    QCOMPARE(SettingsFile::defaultDevicePassword(dir.configFile()), QStringLiteral("Xy12ab"));
    // Hosts come back in china, europe, singapore order.
    QCOMPARE(SettingsFile::updateHostNames(dir.configFile()),
             QStringList({"cn.example.net", "eu.example.net", "sg.example.net"}));
}

// GUILESS because none of these helpers need widgets.
QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settings_file.moc"
