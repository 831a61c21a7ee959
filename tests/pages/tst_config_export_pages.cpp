/*
 * Data-driven tests, run without a GUI, for two export rules: which config pages must be read
 * before an export can go ahead, and whether a target path can be written. The page rows build a
 * read mask by OR-ing z9PagesOfRead and loraPagesOfRead. They then compare missing(pagesOf(family,
 * withChannelSave(family, edition)), mask) against an expected page list, order included. The
 * writable rows each get a fresh temporary directory and may seed a file there. They check
 * checkWritable's result and also require that the directory listing and any earlier file's bytes
 * stay unchanged.
 */
#include "configfiles/ConfigExportPages.h"
#include "configfiles/ConfigFileFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ConfigExportPages;
using ConfigFileFormat::Family;
using PageList = QList<Page>;

// Family and Page must be registered meta types before they, and QList<Page>, can serve as QTest
// data columns.
Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(ConfigExportPages::Page)

// Which pages an export needs read first, and what a path lets it write, without a window.
class tst_ConfigExportPages : public QObject
{
    Q_OBJECT

private slots:
    void neededPages_data();
    void neededPages();
    void readsMarkTheirTabs_data();
    void readsMarkTheirTabs();
    void checkWritable_data();
    void checkWritable();
};

void tst_ConfigExportPages::neededPages_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<QString>("edition");
    QTest::addColumn<unsigned>("read");
    QTest::addColumn<PageList>("missing");
    // QCOMPARE on lists checks order, so expected lists keep this order with pages removed; in the
    // Serial-tab row, dropping Z9Serial and LoraBasic leaves Z9Basic, Z9Ai, Z9Gpio, LoraChannel.
    const PageList z9{Z9Basic, Z9Ai, Z9Gpio, Z9Serial, LoraBasic, LoraChannel};
    QTest::newRow("Z9, nothing read") << Family::Z9 << "0000" << 0u << z9;
    // The Z9 export runs the channel save whatever the edition.
    QTest::newRow("Z9 edition 0001, nothing read") << Family::Z9 << "0001" << 0u << z9;
    // Read index -1 stands for the whole page, so OR-ing both masks marks every Z9 and LoRaWAN
    // page and nothing is left missing.
    QTest::newRow("Z9, whole page read") << Family::Z9 << "0000" << (z9PagesOfRead(-1) | loraPagesOfRead(-1))
                                         << PageList();
    QTest::newRow("Z9, Serial tab and LoRaWAN Basic read")
        << Family::Z9 << "0000" << (z9PagesOfRead(1) | loraPagesOfRead(0))
        << PageList{Z9Basic, Z9Ai, Z9Gpio, LoraChannel};
    // A read mask can also be a Page value cast to unsigned: with only LoraBasic read, a Y6 export
    // still lacks the channel and device-setting pages.
    QTest::newRow("Y6") << Family::Y6 << "0000" << unsigned(LoraBasic)
                        << PageList{LoraChannel, DeviceSetting};
    // Unlike Z9, Y6 and sensor exports with edition 0001 drop the channel save, so LoraChannel is
    // not required.
    QTest::newRow("Y6 edition 0001: no channel") << Family::Y6 << "0001" << 0u
                                                 << PageList{LoraBasic, DeviceSetting};
    QTest::newRow("sensor, all read") << Family::Sensor << "0000" << (loraPagesOfRead(-1) | DeviceSetting)
                                      << PageList();
    // Bits from Z9 reads sit in the same mask but satisfy none of the sensor family's pages.
    QTest::newRow("sensor edition 0001, Z9 marks do not count")
        << Family::Sensor << "0001" << z9PagesOfRead(-1) << PageList{LoraBasic, DeviceSetting};
    // A family with no pages needs nothing, so an empty read mask still leaves the list empty.
    QTest::newRow("no family") << Family::None << "0000" << 0u << PageList();
}

void tst_ConfigExportPages::neededPages()
{
    QFETCH(Family, family);
    QFETCH(QString, edition);
    QFETCH(unsigned, read);
    QFETCH(PageList, missing);
    QCOMPARE(ConfigExportPages::missing(pagesOf(family, withChannelSave(family, edition)), read), missing);
    // pageName must give a non-empty name for every page that can be reported as missing.
    for (Page page : missing)
        QVERIFY(!QByteArray(pageName(page)).isEmpty());
}

void tst_ConfigExportPages::readsMarkTheirTabs_data()
{
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<unsigned>("z9");
    QTest::addColumn<unsigned>("lora");
    QTest::newRow("whole page") << -1 << unsigned(Z9Basic | Z9Ai | Z9Gpio | Z9Serial) << unsigned(LoraBasic | LoraChannel);
    QTest::newRow("tab 0") << 0 << unsigned(Z9Basic) << unsigned(LoraBasic);
    QTest::newRow("tab 1") << 1 << unsigned(Z9Serial) << unsigned(LoraChannel);
    QTest::newRow("tab 2") << 2 << unsigned(Z9Gpio) << 0u;   // the LoRaWAN Advanced tab: not exported
    QTest::newRow("tab 3") << 3 << unsigned(Z9Ai) << 0u;
}

void tst_ConfigExportPages::readsMarkTheirTabs()
{
    QFETCH(int, readIndex);
    QFETCH(unsigned, z9);
    QFETCH(unsigned, lora);
    QCOMPARE(z9PagesOfRead(readIndex), z9);
    QCOMPARE(loraPagesOfRead(readIndex), lora);
}

void tst_ConfigExportPages::checkWritable_data()
{
    QTest::addColumn<QString>("name");     // inside a fresh directory
    QTest::addColumn<bool>("existing");    // a file of that name is there first
    QTest::addColumn<int>("result");
    using R = ConfigFileFormat::WriteResult;
    QTest::newRow("new json") << "a.json" << false << int(R::Written);
    QTest::newRow("existing dat") << "a.dat" << true << int(R::Written);
    QTest::newRow("other suffix") << "a.txt" << true << int(R::UnsupportedSuffix);
    QTest::newRow("missing directory") << "none/a.json" << false << int(R::CannotWrite);
    // checkWritable below creates a directory under exactly this name, so the path exists but is
    // not a file.
    QTest::newRow("a directory of that name") << "dir.json" << false << int(R::CannotWrite);
}

void tst_ConfigExportPages::checkWritable()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(int, result);
    // A new directory per row keeps one row's files from affecting another.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    const QByteArray earlier("earlier");
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    if (name == QLatin1String("dir.json"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    // The listing taken before the call is the baseline. checkWritable must neither leave a probe
    // file nor remove anything, and the missing-directory row also shows it does not create the
    // "none" directory.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The enum is cast to int to match the int column the rows were stored in.
    QCOMPARE(int(ConfigFileFormat::checkWritable(path)), result);
    // Nothing created, nothing left behind, an earlier file untouched.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
}

QTEST_GUILESS_MAIN(tst_ConfigExportPages)
#include "tst_config_export_pages.moc"
