/*
 * Table-driven Qt tests for two string helpers. swVerJudge compares two version texts and returns
 * ">", "<", "=" or "false". formatMsValue turns a millisecond count into seconds or minutes text.
 * Each _data slot lists named rows, and its paired slot fetches the columns and compares one
 * call's result. QTEST_APPLESS_MAIN runs them without creating an application object.
 */
#include "Formatters.h"

#include <QtTest>

class tst_Formatters : public QObject
{
    Q_OBJECT

private slots:
    void swVerJudge_data();
    void swVerJudge();
    void formatMsValue_data();
    void formatMsValue();
};

void tst_Formatters::swVerJudge_data()
{
    // The rows show that parts compare as numbers (2.10 beats 2.9, 02.010 beats 2.9) and that only
    // the first two dot-separated parts count. A text without two parts gives "false", and "V2.1"
    // loses to "2.0" because "V2" reads as 0.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");
    QTest::newRow("numbers, not text") << "2.10" << "2.9" << ">";
    QTest::newRow("third part ignored") << "2.0.5" << "2.0" << "=";
    QTest::newRow("a has one part") << "2" << "2.0" << "false";
    QTest::newRow("b has one part") << "2.0" << "2" << "false";
    QTest::newRow("empty") << "" << "2.0" << "false";
    QTest::newRow("prefix reads as 0") << "V2.1" << "2.0" << "<";
    QTest::newRow("major decides") << "3.0" << "2.99" << ">";
    QTest::newRow("major older") << "1.99" << "2.0" << "<";
    QTest::newRow("minor older") << "2.5" << "2.99" << "<";
    QTest::newRow("equal") << "2.99" << "2.99" << "=";
    QTest::newRow("empty parts kept") << "2." << "2.0" << "=";
    QTest::newRow("leading zero") << "02.010" << "2.9" << ">";
}

void tst_Formatters::swVerJudge()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    QCOMPARE(Formatters::swVerJudge(a, b), expected);
}

void tst_Formatters::formatMsValue_data()
{
    // Unit 0 divides by 1000 and unit 2 by 60000, so 90000 gives 1.5 and 2345678 gives 39.0946.
    // Six significant digits are kept, so 2345.678 prints as 2345.68 and 3000000 as 3e+06. Unit 1,
    // zero, negative, fractional and empty values come back unchanged, while units 3 and -1 give
    // an empty string.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("seconds") << "1500" << 0 << "1.5";
    QTest::newRow("seconds, six digits") << "2345678" << 0 << "2345.68";
    QTest::newRow("minutes, six digits") << "2345678" << 2 << "39.0946";
    QTest::newRow("minutes") << "90000" << 2 << "1.5";
    QTest::newRow("whole seconds") << "60000" << 0 << "60";
    QTest::newRow("milliseconds unchanged") << "1500" << 1 << "1500";
    QTest::newRow("zero unchanged") << "0" << 0 << "0";
    QTest::newRow("negative unchanged") << "-5" << 0 << "-5";
    QTest::newRow("fraction unchanged") << "1.5" << 0 << "1.5";
    QTest::newRow("empty unchanged") << "" << 2 << "";
    QTest::newRow("unknown unit") << "1500" << 3 << "";
    QTest::newRow("negative unit") << "1500" << -1 << "";
    QTest::newRow("beyond 32 bits") << "3000000000" << 0 << "3e+06";
    QTest::newRow("exponent form") << "1234567890" << 2 << "20576.1";
    QTest::newRow("50 minutes") << "3000000" << 2 << "50";
    QTest::newRow("20000001 ms unchanged") << "20000001" << 1 << "20000001";
}

void tst_Formatters::formatMsValue()
{
    QFETCH(QString, value);
    QFETCH(int, unit);
    QFETCH(QString, expected);
    QCOMPARE(Formatters::formatMsValue(value, unit), expected);
}

QTEST_APPLESS_MAIN(tst_Formatters)
#include "tst_formatters.moc"
