/*
 * Tests ChannelRowModel, the table of channel rows for the Modbus and Z9 families, as a plain
 * object with no widgets. The cases cover the row count a channel count gives, the type codes,
 * each type's rule for the sign and decimal-place controls, deleting and adding rows, the ids each
 * row may choose, filling rows from a device read, and which names fit the device. Most cases
 * start from tableOf, which runs the order a read takes: reset, tag the rows, setEntries,
 * setInUse, fill, collect. After remove, add or a row edit, a case runs fill and then collect
 * before it checks rows or entries; deletedIndex is expected to return to -1 only after that pair.
 */
#include "channels/ChannelRowModel.h"

#include <QVariantMap>
#include <QtTest>

using Family = ChannelRowModel::Family;
// Registers Family as a metatype so that it can be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(ChannelRowModel::Family)

namespace {

// Builds the object name of a row's Delete button, counting rows from 1; for example, Z9 row 3
// gives "z9ChannelDel3_btn". tableOf stores this name as each row's frameId, and remove is handed
// the same name, so the remove cases expect it to resolve to row pressed - 1.
QString deleteButton(Family family, int row)
{
    return family == ChannelRowModel::Modbus ? QStringLiteral("modbusChannelDel%1_btn").arg(row)
                                             : QStringLiteral("z9ChannelDel%1_btn").arg(row);
}

// A table as a device read leaves it: channel ids, names "ch<id>", numbers as ints.
ChannelRowModel tableOf(Family family, int channelMudbusNum, const QList<int> &ids)
{
    ChannelRowModel model(family);
    // reset sizes the rows from the channel count (see rowCount_data) and leaves no row in use.
    model.reset(channelMudbusNum);
    // The frameId travels back out as each entry's "frameid", which the remove test checks after
    // rows shift.
    for (int i = 0; i < model.rowCount(); ++i)
        model.row(i).frameId = deleteButton(family, i + 1);
    QVariantList read;
    // Entry k holds channel ids.at(k), and its field keys come from key(field, k), so a suffix
    // follows the entry's position, not the channel id.
    for (int k = 0; k < ids.size(); ++k) {
        const int id = ids.at(k);
        QVariantMap entry{{"num", id}};
        // Every field is derived from the id so that channels differ in all fields; id 7 gives
        // slaveid 70, addr 40007, quantity 8, type 7, sign 1 and dp 1.
        entry.insert(ChannelRowModel::key("name", k), QStringLiteral("ch%1").arg(id));
        entry.insert(ChannelRowModel::key("slaveid", k), id * 10);
        entry.insert(ChannelRowModel::key("addr", k), 40000 + id);
        entry.insert(ChannelRowModel::key("quantity", k), id % 9 + 1);
        entry.insert(ChannelRowModel::key("type", k), id % 12);
        entry.insert(ChannelRowModel::key("sign", k), id % 2);
        entry.insert(ChannelRowModel::key("dp", k), id % 6);
        entry.insert(ChannelRowModel::key("value", k), QString());
        read.append(entry);
    }
    // setInUse marks the first ids.size() rows as taken. fill copies the entries into those rows
    // and collect writes the rows back as entries, so the table returns with the same data in both
    // forms.
    model.setEntries(read);
    model.setInUse(ids.size());
    model.fill();
    model.collect();
    return model;
}

// Only rows below inUse are read, in row order, so text left in a free row never shows up here.
QStringList names(const ChannelRowModel &model)
{
    QStringList out;
    for (int i = 0; i < model.inUse(); ++i)
        out << model.row(i).name;
    return out;
}

}

class tst_ChannelRowModel : public QObject
{
    Q_OBJECT

private slots:
    void rowCount_data();
    void rowCount();
    void typeCodes();
    void typeRule_data();
    void typeRule();
    void remove_data();
    void remove();
    void removeOnlyChannelThenAdd_data();
    void removeOnlyChannelThenAdd();
    void addWhenFull();
    void idChoices_data();
    void idChoices();
    void fillFromRead_data();
    void fillFromRead();
    void emptyTableCollectsNothing_data();
    void emptyTableCollectsNothing();
    void nameFitsDevice_data();
    void nameFitsDevice();
};

// The Modbus cases give 16 rows only for a count of 16 and 8 rows for anything else, even 20. The
// Z9 cases step down to 8, 16 or 20, so 15 gives 8 while 17 and 19 give 16.
void tst_ChannelRowModel::rowCount_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("rows");
    QTest::newRow("Modbus 8") << ChannelRowModel::Modbus << 8 << 8;
    QTest::newRow("Modbus 16") << ChannelRowModel::Modbus << 16 << 16;
    QTest::newRow("Modbus 20 is not 16") << ChannelRowModel::Modbus << 20 << 8;
    QTest::newRow("Z9 8") << ChannelRowModel::Z9 << 8 << 8;
    QTest::newRow("Z9 15") << ChannelRowModel::Z9 << 15 << 8;
    QTest::newRow("Z9 16") << ChannelRowModel::Z9 << 16 << 16;
    QTest::newRow("Z9 17 gives 16") << ChannelRowModel::Z9 << 17 << 16;
    QTest::newRow("Z9 19") << ChannelRowModel::Z9 << 19 << 16;
    QTest::newRow("Z9 20") << ChannelRowModel::Z9 << 20 << 20;
}

void tst_ChannelRowModel::rowCount()
{
    QFETCH(Family, family);
    QFETCH(int, num);
    QFETCH(int, rows);
    ChannelRowModel model(family);
    model.reset(num);
    QCOMPARE(model.rowCount(), rows);
    // A fresh reset leaves no row in use, whatever the count.
    QCOMPARE(model.inUse(), 0);
    // The ids run up to the channel count, not the row count.
    QCOMPARE(model.idChoices(0).size(), num);
    // Ids are offered as decimal texts starting at "1". With Z9 19, row 0 sees 19 choices although
    // the table has only 16 rows.
    QCOMPARE(model.idChoices(0).first(), QString("1"));
    QCOMPARE(model.idChoices(0).last(), QString::number(num));
}

// The list is in combo order: item i carries typeCodes()[i], so items 3 and 4 carry codes 6 and 7
// and code 3 sits at item 5.
void tst_ChannelRowModel::typeCodes()
{
    // Items 10 and 11 ("Holding Register(INT32 with upper/lower 16 bits)") carry 10 and 11.
    QCOMPARE(ChannelRowModel::typeCodes(), QVector<int>({0, 1, 2, 6, 7, 3, 4, 5, 8, 9, 10, 11}));
}

// For each family and code the case gives whether the sign box is enabled, what becomes of its
// tick, and what becomes of the decimal places. Codes 0 and 1 disable the sign and untick it, and
// codes 5 and 7 disable it and tick it. Integer codes such as 2 and 11 enable the sign and keep
// the tick. Only Modbus changes the places: they are cleared for codes 0 and 1 and enabled for
// integer codes, while every Z9 case keeps them.
void tst_ChannelRowModel::typeRule_data()
{
    using R = ChannelRowModel::TypeRule;
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("signEnabled");
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("places");
    QTest::newRow("Modbus Coil") << ChannelRowModel::Modbus << 0 << false << int(R::Unchecked) << int(R::PlacesCleared);
    QTest::newRow("Modbus Discrete") << ChannelRowModel::Modbus << 1 << false << int(R::Unchecked) << int(R::PlacesCleared);
    QTest::newRow("Modbus Holding Float") << ChannelRowModel::Modbus << 5 << false << int(R::Checked) << int(R::PlacesKeep);
    QTest::newRow("Modbus Input Float") << ChannelRowModel::Modbus << 7 << false << int(R::Checked) << int(R::PlacesKeep);
    QTest::newRow("Modbus Input INT16") << ChannelRowModel::Modbus << 2 << true << int(R::Keep) << int(R::PlacesEnabled);
    QTest::newRow("Modbus code 11") << ChannelRowModel::Modbus << 11 << true << int(R::Keep) << int(R::PlacesEnabled);
    QTest::newRow("Z9 Coil") << ChannelRowModel::Z9 << 0 << false << int(R::Unchecked) << int(R::PlacesKeep);
    QTest::newRow("Z9 Holding Float") << ChannelRowModel::Z9 << 5 << false << int(R::Checked) << int(R::PlacesKeep);
    QTest::newRow("Z9 Input INT16 keeps the tick") << ChannelRowModel::Z9 << 2 << true << int(R::Keep) << int(R::PlacesKeep);
}

void tst_ChannelRowModel::typeRule()
{
    QFETCH(Family, family);
    QFETCH(int, code);
    QFETCH(bool, signEnabled);
    QFETCH(int, tick);
    QFETCH(int, places);
    const ChannelRowModel::TypeRule rule = ChannelRowModel::typeRule(family, code);
    QCOMPARE(rule.signEnabled, signEnabled);
    QCOMPARE(int(rule.signTick), tick);
    QCOMPARE(int(rule.places), places);
}

// ids lists the channels read, in row order, and left lists the names still in use after the
// press, which shows the rows behind the pressed one moving up; for example, Z9 {7, 2, 3, 4} with
// row 1 pressed leaves ch2, ch3 and ch4.
void tst_ChannelRowModel::remove_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("pressed");   // the row whose Delete button is pressed, from 1
    QTest::addColumn<QStringList>("left");
    QTest::newRow("Modbus three, row 2") << ChannelRowModel::Modbus << QList<int>{1, 2, 3} << 2
                                         << QStringList{"ch1", "ch3"};
    QTest::newRow("Modbus three, last row") << ChannelRowModel::Modbus << QList<int>{4, 5, 6} << 3
                                            << QStringList{"ch4", "ch5"};
    QTest::newRow("Z9 four, row 2") << ChannelRowModel::Z9 << QList<int>{1, 2, 3, 4} << 2
                                    << QStringList{"ch1", "ch3", "ch4"};
    QTest::newRow("Z9 four, row 1") << ChannelRowModel::Z9 << QList<int>{7, 2, 3, 4} << 1
                                    << QStringList{"ch2", "ch3", "ch4"};
}

void tst_ChannelRowModel::remove()
{
    QFETCH(Family, family);
    QFETCH(QList<int>, ids);
    QFETCH(int, pressed);
    QFETCH(QStringList, left);
    ChannelRowModel model = tableOf(family, 8, ids);
    // A copy taken before the press supplies the expected values for each shifted entry.
    const ChannelRowModel before = model;
    // remove at once lowers inUse by one and records the pressed row, counted from 0, as
    // deletedIndex; the rows and entries are checked only after the following fill and collect.
    model.remove(deleteButton(family, pressed));
    QCOMPARE(model.inUse(), ids.size() - 1);
    QCOMPARE(model.deletedIndex(), pressed - 1);
    model.fill();
    model.collect();
    QCOMPARE(model.deletedIndex(), -1);
    QCOMPARE(names(model), left);
    const QVariantList entries = model.entries();
    QCOMPARE(entries.size(), ids.size() - 1);
    for (int k = 0; k < entries.size(); ++k) {
        const QVariantMap entry = entries.at(k).toMap();
        QCOMPARE(entry.value("frameid").toString(), deleteButton(family, k + 1));
        // Every field of the channel behind moved up with it, under the new suffix.
        const ChannelRowModel::Row &was = before.row(k < pressed - 1 ? k : k + 1);
        QCOMPARE(entry.value("num").toInt(), was.id.toInt());
        QCOMPARE(entry.value(ChannelRowModel::key("name", k)).toString(), was.name);
        QCOMPARE(entry.value(ChannelRowModel::key("slaveid", k)).toString(), was.slaveId);
        QCOMPARE(entry.value(ChannelRowModel::key("addr", k)).toString(), was.addr);
        QCOMPARE(entry.value(ChannelRowModel::key("quantity", k)).toString(), was.quantity);
        QCOMPARE(entry.value(ChannelRowModel::key("type", k)).toInt(), was.typeCode);
        // The sign is collected as the text "1" or "0", and the row holds it as a bool.
        QCOMPARE(entry.value(ChannelRowModel::key("sign", k)).toString(), was.sign ? "1" : "0");
        // The decimal-place key is written only for Modbus; a Z9 entry lacks it, so its value
        // reads back as an empty string.
        QCOMPARE(entry.contains(ChannelRowModel::key("dp", k)), family == ChannelRowModel::Modbus);
        QCOMPARE(entry.value(ChannelRowModel::key("dp", k)).toString(), family == ChannelRowModel::Modbus ? was.dp : QString());
    }
    // The freed row is cleared by the fill.
    const ChannelRowModel::Row &freed = model.row(ids.size() - 1);
    QVERIFY(freed.id.isEmpty() && freed.name.isEmpty() && freed.slaveId.isEmpty() && freed.addr.isEmpty());
    // A cleared row gets type code 2 and an unticked sign, not code 0.
    QCOMPARE(freed.typeCode, 2);
    QVERIFY(!freed.sign);
}

void tst_ChannelRowModel::removeOnlyChannelThenAdd_data()
{
    QTest::addColumn<Family>("family");
    QTest::newRow("Modbus") << ChannelRowModel::Modbus;
    QTest::newRow("Z9") << ChannelRowModel::Z9;
}

void tst_ChannelRowModel::removeOnlyChannelThenAdd()
{
    QFETCH(Family, family);
    ChannelRowModel model = tableOf(family, 8, {5});
    // The quantity is edited after the read (which gave 5 % 9 + 1 = 6) and collected, so the row
    // holds "3" when it is deleted.
    model.row(0).quantity = QStringLiteral("3");
    model.collect();
    model.remove(deleteButton(family, 1));
    model.fill();
    model.collect();
    QCOMPARE(model.inUse(), 0);
    // Deleting the only row in use leaves no entries at all.
    QVERIFY(model.entries().isEmpty());
    // add succeeds on an empty table and puts one row back in use.
    QVERIFY(model.add());
    model.collect();
    model.fill();
    model.collect();
    QCOMPARE(model.inUse(), 1);
    const ChannelRowModel::Row &row = model.row(0);
    QVERIFY(row.id.isEmpty() && row.name.isEmpty() && row.slaveId.isEmpty() && row.addr.isEmpty());
    QCOMPARE(row.typeCode, 2);
    // The new row keeps the quantity its edit last held.
    QCOMPARE(row.quantity, QString("3"));
    QCOMPARE(model.entries().size(), 1);
    // A row with an empty id is collected as num 0.
    QCOMPARE(model.entries().first().toMap().value("num").toInt(), 0);
}

// All 8 rows of a Z9 table with 8 channels are in use, so add refuses and inUse stays at 8.
void tst_ChannelRowModel::addWhenFull()
{
    ChannelRowModel model = tableOf(ChannelRowModel::Z9, 8, {1, 2, 3, 4, 5, 6, 7, 8});
    QVERIFY(!model.add());
    QCOMPARE(model.inUse(), 8);
}

void tst_ChannelRowModel::idChoices_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("num");
    QTest::newRow("Modbus 8") << ChannelRowModel::Modbus << 8;
    QTest::newRow("Modbus 16") << ChannelRowModel::Modbus << 16;
    QTest::newRow("Z9 20") << ChannelRowModel::Z9 << 20;
}

void tst_ChannelRowModel::idChoices()
{
    QFETCH(Family, family);
    QFETCH(int, num);
    // Rows 0 and 1 hold ids 3 and 1, and the add puts row 2 in use; an id held by a row in use is
    // offered to that row alone, so row 2 sees num - 2 choices.
    ChannelRowModel model = tableOf(family, num, {3, 1});
    model.add();
    QVERIFY(model.idChoices(0).contains("3"));
    for (int row = 1; row < model.rowCount(); ++row)
        QVERIFY2(!model.idChoices(row).contains("3"), qPrintable(QString::number(row)));
    QVERIFY(!model.idChoices(0).contains("1"));
    QCOMPARE(model.idChoices(2).size(), num - 2);
    // A free row's stale id blocks nothing.
    model.row(5).id = QStringLiteral("7");
    QVERIFY(model.idChoices(0).contains("7"));
    // Clearing row 0's id frees 3 for every other row at once, and collect then writes row 0 as
    // num 0.
    model.row(0).id.clear();
    for (int row = 1; row < model.rowCount(); ++row)
        QVERIFY(model.idChoices(row).contains("3"));
    model.collect();
    QCOMPARE(model.entries().first().toMap().value("num").toInt(), 0);
}

// Each case gives a read list, the number of rows marked in use, and the ids and decimal places
// that fill leaves in those rows. Ids become texts. An id above the count of 8, or 0, is dropped,
// and a repeated id goes only to the first row. Rows in use with no entry stay empty. The dp key
// carries the entry's position (dp0, dp1), and int values come out as texts.
void tst_ChannelRowModel::fillFromRead_data()
{
    QTest::addColumn<QVariantList>("read");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("dps");
    QTest::newRow("decimal places as numbers")
        << QVariantList{QVariantMap{{"num", 2}, {"dp0", 3}}, QVariantMap{{"num", 5}, {"dp1", 0}}} << 2
        << QStringList{"2", "5"} << QStringList{"3", "0"};
    QTest::newRow("an id twice: the later row gets none")
        << QVariantList{QVariantMap{{"num", 4}}, QVariantMap{{"num", 4}}} << 2 << QStringList{"4", ""}
        << QStringList{"", ""};
    QTest::newRow("ids beyond the count and 0")
        << QVariantList{QVariantMap{{"num", 9}}, QVariantMap{{"num", 0}}} << 2 << QStringList{"", ""}
        << QStringList{"", ""};
    QTest::newRow("more rows in use than entries")
        << QVariantList{QVariantMap{{"num", 1}, {"dp0", 2}}} << 3 << QStringList{"1", "", ""}
        << QStringList{"2", "", ""};
}

void tst_ChannelRowModel::fillFromRead()
{
    QFETCH(QVariantList, read);
    QFETCH(int, inUse);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, dps);
    // A Modbus table with 8 channels, so ids 1 to 8 are valid.
    ChannelRowModel model(ChannelRowModel::Modbus);
    model.reset(8);
    model.setEntries(read);
    model.setInUse(inUse);
    model.fill();
    QStringList gotIds, gotDps;
    for (int i = 0; i < inUse; ++i) {
        gotIds << model.row(i).id;
        gotDps << model.row(i).dp;
    }
    QCOMPARE(gotIds, ids);
    QCOMPARE(gotDps, dps);
    // A missing type reads as code 0.
    QCOMPARE(model.row(0).typeCode, 0);
}

void tst_ChannelRowModel::emptyTableCollectsNothing_data()
{
    QTest::addColumn<Family>("family");
    QTest::newRow("Modbus") << ChannelRowModel::Modbus;
    QTest::newRow("Z9") << ChannelRowModel::Z9;
}

void tst_ChannelRowModel::emptyTableCollectsNothing()
{
    QFETCH(Family, family);
    ChannelRowModel model(family);
    model.reset(8);
    // With no row in use, collect returns no entries even though row 0 holds text, and the next
    // fill clears that text.
    model.row(0).name = QStringLiteral("left over");
    QVERIFY(model.collect().isEmpty());
    model.fill();
    QVERIFY(model.row(0).name.isEmpty());
}

// The Modbus cases accept at most 15 bytes and Latin-1 letters such as é, while Z9 takes 16 bytes;
// CJK text fits neither family.
void tst_ChannelRowModel::nameFitsDevice_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");
    QTest::newRow("Modbus Latin") << ChannelRowModel::Modbus << "Tank-1_a, b" << true;
    QTest::newRow("Modbus 15 bytes") << ChannelRowModel::Modbus << "ABCDEFGHIJKLMNO" << true;
    QTest::newRow("Modbus 16 bytes") << ChannelRowModel::Modbus << "ABCDEFGHIJKLMNOP" << false;
    QTest::newRow("Modbus CJK") << ChannelRowModel::Modbus << QString::fromUtf8("流量") << false;
    QTest::newRow("Modbus Latin-1 accent") << ChannelRowModel::Modbus << QString::fromUtf8("Débit") << true;
    QTest::newRow("Z9 16 bytes") << ChannelRowModel::Z9 << "ABCDEFGHIJKLMNOP" << true;
    QTest::newRow("Z9 CJK") << ChannelRowModel::Z9 << QString::fromUtf8("温度1") << false;
}

void tst_ChannelRowModel::nameFitsDevice()
{
    QFETCH(Family, family);
    QFETCH(QString, name);
    QFETCH(bool, fits);
    QCOMPARE(ChannelRowModel::nameFitsDevice(family, name), fits);
}

// The model tests run without any application object.
QTEST_APPLESS_MAIN(tst_ChannelRowModel)
#include "tst_channel_row_model.moc"
