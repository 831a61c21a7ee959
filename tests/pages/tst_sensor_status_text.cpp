/*
 * Tests the two model text helpers. sensorModelText joins a prefix and a dash-separated part
 * number and drops each field that is exactly "0000". modelLabelWithoutPn removes every "-"+pn2
 * from a model text, and returns a null string when pn2 is empty or absent.
 */
#include <QtTest>

#include "status/SensorStatusText.h"

using namespace SensorStatusText;

// The sensor model text that every later model test keys on, and the model row.
class tst_SensorStatusText : public QObject
{
    Q_OBJECT
private slots:
    void modelText_data();
    void modelText();
    void modelLabel_data();
    void modelLabel();
};

// Only an exact "0000" field drops: "2A1B-0000-C3" gives "P-2A1B-C3", while "0080" and "00000"
// stay, and empty fields are kept.
void tst_SensorStatusText::modelText_data()
{
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("text");
    QTest::newRow("0000 left out") << "2A1B-0000-C3" << "P-2A1B-C3";
    QTest::newRow("empty part number") << "" << "P-";
    QTest::newRow("empty field kept") << "2A1B--C3" << "P-2A1B--C3";
    QTest::newRow("trailing 0000") << "2A1B-0000" << "P-2A1B";
    QTest::newRow("only 0000") << "0000" << "P-";
    QTest::newRow("0080 kept") << "0080-X" << "P-0080-X";
    QTest::newRow("00000 kept") << "00000" << "P-00000";
}

void tst_SensorStatusText::modelText()
{
    QFETCH(QString, pn);
    QFETCH(QString, text);
    QCOMPARE(sensorModelText("P", pn), text);
}

// "PX7" contains X7 without a dash, so it comes back unchanged and not null.
void tst_SensorStatusText::modelLabel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("pn2");
    QTest::addColumn<QString>("label");
    QTest::newRow("pn2 taken out") << "P-X7" << "X7" << "P";
    QTest::newRow("every occurrence") << "P-X7-Q-X7" << "X7" << "P-Q";
    QTest::newRow("empty pn2 keeps") << "P-X7" << "" << QString();
    QTest::newRow("pn2 elsewhere keeps") << "P-A" << "B" << QString();
    QTest::newRow("no dash before it") << "PX7" << "X7" << "PX7";
    QTest::newRow("case-sensitive") << "P-x7" << "X7" << QString();
}

void tst_SensorStatusText::modelLabel()
{
    QFETCH(QString, model);
    QFETCH(QString, pn2);
    QFETCH(QString, label);
    const QString shown = modelLabelWithoutPn(model, pn2);
    // Null-ness is compared on its own line because QString equality treats null and empty strings
    // as equal.
    QCOMPARE(shown.isNull(), label.isNull());
    QCOMPARE(shown, label);
}

QTEST_APPLESS_MAIN(tst_SensorStatusText)
#include "tst_sensor_status_text.moc"
