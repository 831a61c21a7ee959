#include "commands/SmsTextPacker.h"
#include "RefereeTimeout.h"

#include <QProcess>
#include <QtTest>

namespace {

// A frame of the serial protocol of n bytes in all (5 at least): start, SET type, length,
// payload, end.
QByteArray frame(int n, int seed)
{
    Q_ASSERT(n >= 5);
    QByteArray bytes(n, '\0');
    bytes[0] = char(0x7e);
    bytes[1] = char(0x05);
    bytes[2] = char(n & 0xff);
    bytes[3] = char(n >> 8);
    for (int i = 4; i < n - 1; ++i)
        bytes[i] = char((seed * 37 + i * 11) & 0xff);
    bytes[n - 1] = char(0x7e);
    return bytes;
}

// The recorded text as the worker sends it (a line feed before each frame) or with the line
// feed after each frame.
QString recorded(const QList<QByteArray> &frames, bool feedBefore)
{
    QString text;
    for (const QByteArray &f : frames) {
        const QString hex = QString::fromLatin1(f.toHex());
        text += feedBefore ? QStringLiteral("\n") + hex : hex + QStringLiteral("\n");
    }
    return text;
}

// Python's strict Base64 decoder as the referee: one hex line per chunk line.
QStringList pythonDecoded(const QString &chunks)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import base64, sys\n"
                                 "for line in sys.stdin.read().split('\\n')[:-1]:\n"
                                 "    print(base64.b64decode(line, validate=True).hex())\n")});
    python.write(chunks.toLatin1());
    python.closeWriteChannel();
    if (!python.waitForFinished(refereeTimeoutMs) || python.exitCode() != 0)
        return {QStringLiteral("python failed: ") + QString::fromLocal8Bit(python.readAllStandardError())};
    return QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}

using Groups = QList<QList<int>>;
Q_DECLARE_METATYPE(Groups)

// The SMS text of a command write: whole frames packed into Base64 chunks of at most 126
// characters, a frame too long for that alone on its line.
class tst_SmsTextPacker : public QObject
{
    Q_OBJECT

private slots:
    void packing_data();
    void packing();
    void nothingRecorded_data();
    void nothingRecorded();
    void hexBytes_data();
    void hexBytes();
    void base64Encode();
};

void tst_SmsTextPacker::packing_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("lengths");   // characters of each line, its line feed not counted
    QTest::addColumn<Groups>("groups");        // the frames of each line
    QTest::newRow("one 10-byte frame") << QList<int>{10} << QList<int>{16} << Groups{{0}};
    QTest::newRow("three 40-byte frames") << QList<int>{40, 40, 40} << QList<int>{108, 56} << Groups{{0, 1}, {2}};
    QTest::newRow("100 bytes first") << QList<int>{100, 10, 10} << QList<int>{136, 28} << Groups{{0}, {1, 2}};
    QTest::newRow("100 bytes between") << QList<int>{10, 100, 10} << QList<int>{16, 136, 16} << Groups{{0}, {1}, {2}};
    QTest::newRow("100 bytes last") << QList<int>{10, 10, 100} << QList<int>{28, 136} << Groups{{0, 1}, {2}};
    QTest::newRow("93 bytes fill a chunk, one more starts the next")
        << QList<int>{60, 33, 5} << QList<int>{124, 8} << Groups{{0, 1}, {2}};
    QTest::newRow("94 bytes alone, then two small")
        << QList<int>{94, 46, 47} << QList<int>{128, 124} << Groups{{0}, {1, 2}};
}

void tst_SmsTextPacker::packing()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, lengths);
    QFETCH(Groups, groups);
    QList<QByteArray> frames;
    for (int i = 0; i < sizes.size(); ++i)
        frames << frame(sizes.at(i), i);

    const QString chunks = SmsTextPacker::pack(recorded(frames, true));
    QVERIFY(chunks.endsWith(QLatin1Char('\n')));
    const QStringList lines = chunks.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), lengths.size() + 1);
    QCOMPARE(lines.last(), QString());
    for (int i = 0; i < lengths.size(); ++i)
        QCOMPARE(lines.at(i).size(), lengths.at(i));

    const QStringList decoded = pythonDecoded(chunks);
    QCOMPARE(decoded.size(), groups.size());
    for (int i = 0; i < groups.size(); ++i) {
        QByteArray expected;
        for (int f : groups.at(i))
            expected += frames.at(f);
        QCOMPARE(decoded.at(i), QString::fromLatin1(expected.toHex()));
    }
    // Line feeds after the frames instead of before them give the same chunks.
    QCOMPARE(SmsTextPacker::pack(recorded(frames, false)), chunks);
}

void tst_SmsTextPacker::nothingRecorded_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty text") << QString();
    QTest::newRow("one line feed") << QStringLiteral("\n");
    QTest::newRow("line feeds only") << QStringLiteral("\n\n\n");
}

void tst_SmsTextPacker::nothingRecorded()
{
    QFETCH(QString, text);
    QCOMPARE(SmsTextPacker::pack(text), QString());
}

void tst_SmsTextPacker::hexBytes_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lower and upper case") << "7e05Ff" << QByteArray::fromHex("7e05ff");
    QTest::newRow("last single digit alone") << "7e5" << QByteArray::fromHex("7e05");
    QTest::newRow("no hexadecimal pair gives 0") << "zz7eg1" << QByteArray::fromHex("007e00");
    QTest::newRow("blank or sign in a pair gives 0") << " f+17e" << QByteArray::fromHex("00007e");
    QTest::newRow("empty") << "" << QByteArray();
}

void tst_SmsTextPacker::hexBytes()
{
    QFETCH(QString, hex);
    QFETCH(QByteArray, bytes);
    QCOMPARE(SmsTextPacker::hexBytes(hex), bytes);
}

void tst_SmsTextPacker::base64Encode()
{
    const QByteArray bytes = QByteArray::fromHex("fbff7e0001");
    QCOMPARE(SmsTextPacker::base64Encode(bytes, 5), QStringLiteral("+/9+AAE="));
    QCOMPARE(SmsTextPacker::base64Encode(bytes, 2), QStringLiteral("+/8="));
    QCOMPARE(SmsTextPacker::base64Encode(bytes, 0), QString());
    QCOMPARE(SmsTextPacker::base64Encode(QByteArray(), 0), QString());
}

QTEST_APPLESS_MAIN(tst_SmsTextPacker)
#include "tst_sms_text_packer.moc"
