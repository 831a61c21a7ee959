/*
 * Tests ChannelRowBinding, which moves rows between a ChannelRowModel and per-column lists of
 * widgets, shows or hides rows by how many are in use, and applies a register type's rule to the
 * sign box and the places field. RowTable builds four frames of widgets the way a page holds them,
 * with the places column optional. It hands them to the binding together with a separate widget
 * for row 1's own fields. rowFor gives every row distinct values, so any mix-up between rows or
 * columns shows. Each test sets up a model, calls one binding method, and checks the widgets or
 * the model read back.
 */
#include "ChannelRowBinding.h"

#include "TempAppDir.h"
#include "channels/ChannelRowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

namespace {

// The table holds fewer rows than the models below, which are reset to 8; only these four rows are
// written and checked.
constexpr int tableRows = 4;

// A table of row widgets as a page holds it: one list per column, the places column optional.
struct RowTable
{
    explicit RowTable(bool withPlaces)
    {
        for (int i = 0; i < tableRows; ++i) {
            auto *frame = new QFrame(&root);
            frame->setObjectName(QStringLiteral("frame%1").arg(i + 1));
            frames << frame;
            ids << new QComboBox(frame);
            names << new QLineEdit(frame);
            slaveIds << new QLineEdit(frame);
            addrs << new QLineEdit(frame);
            quantities << new QLineEdit(frame);
            auto *type = new QComboBox(frame);
            // These are placeholder texts, one per type code; rowsRoundTrip compares each combo's
            // currentData() with a type code, so the texts play no part.
            for (int item = 0; item < ChannelRowModel::typeCodes().size(); ++item)
                type->addItem(QStringLiteral("type %1").arg(item));
            ChannelRowBinding::prepareTypeCombo(type);
            types << type;
            signs << new QCheckBox(frame);
            // Without places this list stays empty, and binding passes nullptr instead.
            if (withPlaces)
                places << new QLineEdit(frame);
            values << new QLineEdit(frame);
        }
    }

    // Builds the binding from the column lists in the order its struct takes them, with
    // firstFields as row 1's own fields.
    ChannelRowBinding binding(ChannelRowBinding::FirstFrame first, bool withPlaces)
    {
        return ChannelRowBinding({frames, ids, names, slaveIds, addrs, quantities, types, signs,
                                  withPlaces ? &places : nullptr, values},
                                 &firstFields, first);
    }

    // Parent of every frame and of firstFields, so all the widgets go with the table.
    QWidget root;
    QWidget firstFields{&root};
    QList<QFrame *> frames;
    QList<QComboBox *> ids;
    QList<QLineEdit *> names, slaveIds, addrs, quantities, places, values;
    QList<QComboBox *> types;
    QList<QCheckBox *> signs;
};

// Row i gets values derived from i: row 0 has id 1, name T0, slave 10, address 100, quantity 1,
// sign off, places 0 and value 0.5. Rows alternate the sign and take type codes from index 2 on,
// so typeCodes() must hold at least six codes.
ChannelRowModel::Row rowFor(int i)
{
    ChannelRowModel::Row r;
    r.id = QString::number(i + 1);
    r.name = QStringLiteral("T%1").arg(i);
    r.slaveId = QString::number(10 + i);
    r.addr = QString::number(100 + i);
    r.quantity = QString::number(1 + i);
    r.typeCode = ChannelRowModel::typeCodes().at(2 + i);
    r.sign = i % 2 == 1;
    r.dp = QString::number(i);
    r.value = QStringLiteral("%1.5").arg(i);
    return r;
}

} // namespace

// The row binding both channel tables share: what goes between the widgets and the model, and
// the two places where the Modbus page and the Z9 table differ on purpose.
class tst_ChannelRowBinding : public QObject
{
    Q_OBJECT
private slots:
    void rowsRoundTrip_data();
    void rowsRoundTrip();
    void rowStates_data();
    void rowStates();
    void typeRuleOnPlaces_data();
    void typeRuleOnPlaces();
};

void tst_ChannelRowBinding::rowsRoundTrip_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("withPlaces");
    QTest::addColumn<int>("inUse");
    // Z9 is tested without a places column and Modbus with one; the in-use counts cover none, some
    // and all of the four rows.
    QTest::newRow("Modbus, two rows in use") << int(ChannelRowModel::Modbus) << true << 2;
    QTest::newRow("Modbus, every row in use") << int(ChannelRowModel::Modbus) << true << tableRows;
    QTest::newRow("Z9, two rows in use") << int(ChannelRowModel::Z9) << false << 2;
    QTest::newRow("Z9, no row in use") << int(ChannelRowModel::Z9) << false << 0;
}

// Written rows read back unchanged; the id combos offer only ids no other row in use holds;
// a table without places leaves the model's places alone.
void tst_ChannelRowBinding::rowsRoundTrip()
{
    QFETCH(int, family);
    QFETCH(bool, withPlaces);
    QFETCH(int, inUse);
    TempAppDir dir;
    RowTable table(withPlaces);
    const ChannelRowBinding binding = table.binding(ChannelRowBinding::FirstFrameAsIs, withPlaces);

    ChannelRowModel written{ChannelRowModel::Family(family)};
    written.reset(8);
    written.setInUse(inUse);
    for (int i = 0; i < tableRows; ++i)
        written.row(i) = rowFor(i);
    binding.writeRows(written);

    for (int i = 0; i < tableRows; ++i) {
        QCOMPARE(table.names.at(i)->text(), rowFor(i).name);
        QCOMPARE(table.types.at(i)->currentData().toInt(), rowFor(i).typeCode);
        QCOMPARE(table.values.at(i)->text(), rowFor(i).value);
        if (withPlaces)
            QCOMPARE(table.places.at(i)->text(), rowFor(i).dp);
        // Rows past the in-use count show no id.
        QCOMPARE(table.ids.at(i)->currentText(), i < inUse ? rowFor(i).id : QString());
        QStringList offered;
        for (int item = 0; item < table.ids.at(i)->count(); ++item)
            offered << table.ids.at(i)->itemText(item);
        // The offered ids must be exactly the model's idChoices for that row; with two in use, row
        // 0 must not offer id 2, which row 1 holds.
        QCOMPARE(offered, written.idChoices(i));
        for (int other = 0; other < inUse; ++other) {
            if (other != i)
                QVERIFY2(!offered.contains(rowFor(other).id), qPrintable(offered.join(',')));
        }
    }

    ChannelRowModel read{ChannelRowModel::Family(family)};
    read.reset(8);
    read.setInUse(inUse);
    // Places are preset so that a table without a places column can be shown to leave them
    // untouched.
    for (int i = 0; i < tableRows; ++i)
        read.row(i).dp = QStringLiteral("kept");
    binding.readRows(read);
    for (int i = 0; i < tableRows; ++i) {
        const ChannelRowModel::Row &r = read.row(i);
        const ChannelRowModel::Row w = rowFor(i);
        // Ids of rows not in use read back empty, as they were shown.
        QCOMPARE(r.id, i < inUse ? w.id : QString());
        QCOMPARE(r.name, w.name);
        QCOMPARE(r.slaveId, w.slaveId);
        QCOMPARE(r.addr, w.addr);
        QCOMPARE(r.quantity, w.quantity);
        QCOMPARE(r.typeCode, w.typeCode);
        QCOMPARE(r.sign, w.sign);
        QCOMPARE(r.value, w.value);
        QCOMPARE(r.dp, withPlaces ? w.dp : QStringLiteral("kept"));
    }
}

void tst_ChannelRowBinding::rowStates_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("inUse");
    QTest::newRow("row 1 shown, none in use") << int(ChannelRowBinding::FirstFrameShown) << 0;
    QTest::newRow("row 1 shown, three in use") << int(ChannelRowBinding::FirstFrameShown) << 3;
    QTest::newRow("row 1 as is, none in use") << int(ChannelRowBinding::FirstFrameAsIs) << 0;
    QTest::newRow("row 1 as is, three in use") << int(ChannelRowBinding::FirstFrameAsIs) << 3;
}

// Rows in use shown and enabled, the others hidden and disabled; row 1's frame is brought back
// only where the table asks for it, row 1's fields follow whether any row is in use.
void tst_ChannelRowBinding::rowStates()
{
    QFETCH(int, first);
    QFETCH(int, inUse);
    TempAppDir dir;
    RowTable table(true);
    // Row 1's frame as a switched-off table leaves it; the other rows as the form builds them.
    table.frames.first()->setEnabled(false);
    table.frames.first()->hide();
    ChannelRowModel model(ChannelRowModel::Modbus);
    model.reset(8);
    model.setInUse(inUse);

    table.binding(ChannelRowBinding::FirstFrame(first), true).applyRowStates(model);

    // Rows 2 to 4 follow the in-use count: with three in use, the second and third frames are
    // shown and enabled, and the fourth is hidden and disabled.
    for (int i = 1; i < tableRows; ++i) {
        QCOMPARE(!table.frames.at(i)->isHidden(), i < inUse);
        QCOMPARE(table.frames.at(i)->isEnabled(), i < inUse);
    }
    // Row 1's frame depends only on the FirstFrame choice: left as is, it stays hidden and
    // disabled even with three rows in use.
    const bool shown = first == ChannelRowBinding::FirstFrameShown;
    QCOMPARE(!table.frames.first()->isHidden(), shown);
    QCOMPARE(table.frames.first()->isEnabled(), shown);
    QCOMPARE(!table.firstFields.isHidden(), inUse > 0);
    QCOMPARE(table.firstFields.isEnabled(), inUse > 0);
}

void tst_ChannelRowBinding::typeRuleOnPlaces_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("signEnabled");
    QTest::addColumn<bool>("signChecked");
    QTest::addColumn<bool>("placesEnabled");
    QTest::addColumn<QString>("placesText");
    // The sign box starts ticked and the places disabled holding "2".
    QTest::newRow("Modbus, bit: places cleared") << int(ChannelRowModel::Modbus) << 0 << false << false << false << QString();
    QTest::newRow("Modbus, INT16: places back") << int(ChannelRowModel::Modbus) << 2 << true << true << true << "2";
    QTest::newRow("Modbus, signed type: ticked") << int(ChannelRowModel::Modbus) << 5 << false << true << false << "2";
    // Z9 matches the Modbus sign results for the same codes, while its places keep their disabled
    // state and text.
    QTest::newRow("Z9, bit: sign only") << int(ChannelRowModel::Z9) << 0 << false << false << false << "2";
    QTest::newRow("Z9, INT16: sign only") << int(ChannelRowModel::Z9) << 2 << true << true << false << "2";
}

// A register type's rule reaches the sign box always and the places only where there are any.
void tst_ChannelRowBinding::typeRuleOnPlaces()
{
    QFETCH(int, family);
    QFETCH(int, code);
    QFETCH(bool, signEnabled);
    QFETCH(bool, signChecked);
    QFETCH(bool, placesEnabled);
    QFETCH(QString, placesText);
    TempAppDir dir;
    QWidget root;
    auto *sign = new QCheckBox(&root);
    auto *places = new QLineEdit(&root);
    sign->setChecked(true);
    places->setText(QStringLiteral("2"));
    places->setEnabled(false);
    const bool z9 = family == ChannelRowModel::Z9;

    // Z9 passes nullptr for the places, so the rule can reach only the sign box.
    ChannelRowBinding::applyTypeRule(ChannelRowModel::typeRule(ChannelRowModel::Family(family), code), sign,
                                     z9 ? nullptr : places);

    QCOMPARE(sign->isEnabled(), signEnabled);
    QCOMPARE(sign->isChecked(), signChecked);
    QCOMPARE(places->isEnabled(), placesEnabled);
    QCOMPARE(places->text(), placesText);
}

QTEST_MAIN(tst_ChannelRowBinding)
#include "tst_channel_row_binding.moc"
