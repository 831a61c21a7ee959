/*
 * Tests FileCipher, an AES-128 ECB file cipher that reads its blocks and key in transposed byte
 * order. It is checked against hand-transposed FIPS-197 vectors and, when the tool is installed,
 * against the openssl command. Helpers write repeatable random files into a per-test TempAppDir
 * and call either the file-to-file or the file-to-buffer entry points. Buffers are pre-filled with
 * 0x55, so bytes the cipher left alone can be seen. Keys come from hex key text or from the
 * cipherKey setting in the app's configuration file.
 */
#include <QtTest>

#include "FileCipher.h"
#include "TempAppDir.h"
#include "RefereeTimeout.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

// The firmware file cipher: its byte order against FIPS-197 and the openssl tool, the
// key-text rule, zero padding, and the errors a caller sees instead of garbage.
class tst_FileCipher : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fipsBlockInFileOrder();
    void keyText_data();
    void keyText();
    void keyTextOnlyFirst17Count();
    void padding_data();
    void padding();
    void matchesOpensslOnTransposedBlocks();
    void errors_data();
    void errors();
    void bufferTooSmallLeavesBufferAlone();
    void builtInKeySetting_data();
    void builtInKeySetting();
    void builtInKey();

private:
    // Every file a test touches lives in the temporary app directory, which cleanup removes.
    QString path(const QString &name) const { return appDir->path() + QLatin1Char('/') + name; }
    QByteArray writeRandomFile(const QString &name, int size);
    QScopedPointer<TempAppDir> appDir;
};

namespace {

// Seventeen hex digits, the shortest accepted key text; the overlapping pairs give key bytes 01 12
// 23 up to ef f0.
const char kKeyText[] = "0123456789abcdef0";

QByteArray readFile(const QString &name)
{
    QFile f(name);
    // An unreadable file yields a marker that cannot equal any expected bytes, so the comparison
    // fails and shows a readable value.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &name, const QByteArray &data)
{
    QFile f(name);
    // A failing QVERIFY or QCOMPARE here returns only from this helper, but the failure is still
    // recorded for the calling test.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// Each 16-byte block seen as a 4 x 4 matrix, rows and columns swapped.
QByteArray transposeBlocks(const QByteArray &in)
{
    // Callers pass whole 16-byte blocks. Input byte 4 (row 1, column 0) lands at output position
    // 1.
    QByteArray out(in.size(), '\0');
    for (int b = 0; b < in.size(); b += 16) {
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j)
                out[b + 4 * i + j] = in[b + 4 * j + i];
        }
    }
    return out;
}

QByteArray cryptToBuffer(const QString &input, const char *keyText, int direction, int *result)
{
    // The buffer is exactly the padded size and filled with 0x55, so bytes the cipher leaves alone
    // stand out.
    QByteArray out(int(FileCipher::paddedSize(size_t(QFileInfo(input).size()))), '\x55');
    FileCipher cipher;
    *result = cipher.cryptFileToBufferWithKey(QFile::encodeName(input).constData(), keyText, direction,
                                             reinterpret_cast<uint8_t *>(out.data()), size_t(out.size()));
    return out;
}

// Messages caught while captureMessage is installed, later searched for traces of the key.
QStringList capturedMessages;
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages << message;
}

} // namespace

void tst_FileCipher::init()
{
    appDir.reset(new TempAppDir);
}

void tst_FileCipher::cleanup()
{
    appDir.reset();
}

QByteArray tst_FileCipher::writeRandomFile(const QString &name, int size)
{
    QByteArray data(size, '\0');
    // Seeded from the size, so a given size yields the same bytes on every run and a failing row
    // repeats.
    QRandomGenerator random(quint32(size) * 7919u + 1u);
    for (char &c : data)
        c = char(random.bounded(256));
    writeFile(path(name), data);
    return data;
}

void tst_FileCipher::fipsBlockInFileOrder()
{
    // FIPS-197 appendix C.1 key, plaintext and ciphertext, each transposed by hand.
    const QByteArray key = QByteArray::fromHex("0004080c0105090d02060a0e03070b0f");
    const QByteArray plain = QByteArray::fromHex("004488cc115599dd2266aaee3377bbff");
    const QByteArray expected = QByteArray::fromHex("696ad870c47bcdb4e004b7c5d830805a");
    QByteArray block = plain;
    auto *k = reinterpret_cast<const uint8_t *>(key.constData());
    // Direction 1 enciphers and 0 deciphers; running the same block both ways must give the
    // plaintext back.
    QCOMPARE(FileCipher::cryptBlock(k, reinterpret_cast<uint8_t *>(block.data()), 1), int(FileCipher::Ok));
    QCOMPARE(block.toHex(), expected.toHex());
    QCOMPARE(FileCipher::cryptBlock(k, reinterpret_cast<uint8_t *>(block.data()), 0), int(FileCipher::Ok));
    QCOMPARE(block.toHex(), plain.toHex());
}

void tst_FileCipher::keyText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("key");
    // Key byte n from the overlapping digit pair n, n + 1.
    const QByteArray key = QByteArray::fromHex("0112233445566778899aabbccddeeff0");
    QTest::newRow("lower case") << QByteArray(kKeyText) << int(FileCipher::Ok) << key;
    QTest::newRow("upper case") << QByteArray("0123456789ABCDEF0") << int(FileCipher::Ok) << key;
    // Only the first 17 digits count, so 32 digits give the same key as 17.
    QTest::newRow("32 digits") << QByteArray("0123456789abcdef0123456789abcdef") << int(FileCipher::Ok) << key;
    // Every overlapping pair is ff, so every key byte is ff.
    QTest::newRow("all f") << QByteArray("fffffffffffffffff") << int(FileCipher::Ok) << QByteArray(16, '\xff');
    QTest::newRow("empty") << QByteArray("") << int(FileCipher::BadKeyText) << QByteArray();
    // Sixteen overlapping pairs need 17 digits, and 16 characters are one short.
    QTest::newRow("16 characters") << QByteArray("0123456789abcdef") << int(FileCipher::BadKeyText) << QByteArray();
    QTest::newRow("17th not hex") << QByteArray("0123456789abcdefg") << int(FileCipher::BadKeyText) << QByteArray();
    // A blank among the first 17 characters refuses the text, even though hex digits follow it.
    QTest::newRow("blank inside") << QByteArray("01234567 9abcdef01") << int(FileCipher::BadKeyText) << QByteArray();
}

void tst_FileCipher::keyText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, result);
    QFETCH(QByteArray, key);
    QByteArray out(16, '\0');
    QCOMPARE(FileCipher::keyFromText(text.constData(), reinterpret_cast<uint8_t *>(out.data())), result);
    if (result == FileCipher::Ok)
        QCOMPARE(out.toHex(), key.toHex());

    // A refused key text writes no output file.
    writeRandomFile("in.bin", 40);
    FileCipher cipher;
    const QString output = path("out.bin");
    const int fileResult = cipher.cryptFileWithKey(QFile::encodeName(path("in.bin")).constData(),
                                                   QFile::encodeName(output).constData(), text.constData(), 1);
    QCOMPARE(fileResult, result);
    // The output file exists exactly when the key text was accepted.
    QCOMPARE(QFile::exists(output), result == FileCipher::Ok);
    // A null key text also gives BadKeyText.
    QCOMPARE(FileCipher::keyFromText(nullptr, reinterpret_cast<uint8_t *>(out.data())), int(FileCipher::BadKeyText));
}

void tst_FileCipher::keyTextOnlyFirst17Count()
{
    writeRandomFile("in.bin", 100);
    int first = -1, second = -1, third = -1;
    // The first two texts differ only after character 17 and must give the same output; the third
    // differs at character 17 itself and must not.
    const QByteArray a = cryptToBuffer(path("in.bin"), "0123456789abcdef0000", 1, &first);
    const QByteArray b = cryptToBuffer(path("in.bin"), "0123456789abcdef0fff", 1, &second);
    const QByteArray c = cryptToBuffer(path("in.bin"), "0123456789abcdef1000", 1, &third);
    QCOMPARE(first, int(FileCipher::Ok));
    QCOMPARE(second, int(FileCipher::Ok));
    QCOMPARE(third, int(FileCipher::Ok));
    QCOMPARE(a, b);
    QVERIFY(a != c);
}

void tst_FileCipher::padding_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("padded");
    // The size is rounded up to whole 16-byte blocks: 1000 is 62 blocks plus 8 bytes, so 63
    // blocks, or 1008. An empty file stays empty.
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one byte") << 1 << 16;
    QTest::newRow("one block") << 16 << 16;
    QTest::newRow("1000 bytes") << 1000 << 1008;
    QTest::newRow("1024 bytes") << 1024 << 1024;
}

void tst_FileCipher::padding()
{
    QFETCH(int, size);
    QFETCH(int, padded);
    const QByteArray plain = writeRandomFile("plain.bin", size);
    FileCipher cipher;
    const QByteArray in = QFile::encodeName(path("plain.bin"));
    const QByteArray enc = QFile::encodeName(path("enc.bin"));
    const QByteArray dec = QFile::encodeName(path("dec.bin"));
    QCOMPARE(cipher.cryptFileWithKey(in.constData(), enc.constData(), kKeyText, 1), int(FileCipher::Ok));
    const QByteArray enciphered = readFile(path("enc.bin"));
    QCOMPARE(enciphered.size(), padded);
    // An empty file has no first block to compare.
    if (size > 0)
        QVERIFY(enciphered.left(16) != plain.left(16));
    QCOMPARE(cipher.cryptFileWithKey(enc.constData(), dec.constData(), kKeyText, 0), int(FileCipher::Ok));
    // Deciphering removes nothing: the padding zeros stay.
    QCOMPARE(readFile(path("dec.bin")), plain + QByteArray(padded - size, '\0'));

    int result = -1;
    // Deciphering into a buffer must give the same bytes as deciphering into a file.
    QCOMPARE(cryptToBuffer(path("enc.bin"), kKeyText, 0, &result), plain + QByteArray(padded - size, '\0'));
    QCOMPARE(result, int(FileCipher::Ok));
}

void tst_FileCipher::matchesOpensslOnTransposedBlocks()
{
    const QString openssl = QStandardPaths::findExecutable("openssl");
    // Without the tool, the test is skipped rather than failed.
    if (openssl.isEmpty())
        QSKIP("the openssl tool is not installed");
    const QByteArray plain = writeRandomFile("plain.bin", 64);
    int result = -1;
    const QByteArray ours = cryptToBuffer(path("plain.bin"), kKeyText, 1, &result);
    QCOMPARE(result, int(FileCipher::Ok));

    // Key bytes 01 12 23 .. ef f0 of kKeyText, transposed by hand.
    const QString transposedKey = "014589cd12569ade2367abef3478bcf0";
    const QString plainKey = "0112233445566778899aabbccddeeff0";
    // Runs openssl over one file; a failed start, a timeout or a non-zero exit yields a marker
    // that cannot match.
    auto runOpenssl = [&](const QByteArray &input, const QString &key) {
        writeFile(path("ossl-in.bin"), input);
        QProcess tool;
        tool.start(openssl, {"enc", "-aes-128-ecb", "-nopad", "-K", key, "-in", path("ossl-in.bin"), "-out",
                             path("ossl-out.bin")});
        if (!tool.waitForFinished(refereeTimeoutMs) || tool.exitCode() != 0)
            return QByteArray("<openssl failed>");
        return readFile(path("ossl-out.bin"));
    };
    // With the plaintext transposed on the way in, the key given transposed and the result
    // transposed back, standard AES must equal FileCipher's output.
    QCOMPARE(transposeBlocks(runOpenssl(transposeBlocks(plain), transposedKey)).toHex(), ours.toHex());
    // Plain AES over the same key bytes, without the file order, is something else.
    const QByteArray standard = runOpenssl(plain, plainKey);
    QCOMPARE(standard.size(), 64);
    QVERIFY(standard != ours);
}

void tst_FileCipher::errors_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("result");
    QTest::newRow("missing input") << "missing.bin" << "out.bin" << int(FileCipher::InputUnreadable);
    // A directory cannot be read as a file, so it fails the same way a missing file does.
    QTest::newRow("directory input") << "dir" << "out.bin" << int(FileCipher::InputUnreadable);
    // The output's directory is not created by the cipher, so the write fails.
    QTest::newRow("output in missing directory") << "in.bin" << "nowhere/out.bin" << int(FileCipher::OutputUnwritable);
}

void tst_FileCipher::errors()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, result);
    writeRandomFile("in.bin", 33);
    // Made in every row, so that the directory-input row has its directory.
    QVERIFY(QDir(appDir->path()).mkpath("dir"));
    FileCipher cipher;
    QCOMPARE(cipher.cryptFileWithKey(QFile::encodeName(path(input)).constData(),
                                     QFile::encodeName(path(output)).constData(), kKeyText, 1),
             result);
    // For unreadable input, the buffer call must fail the same way, and no output file may be left
    // behind.
    if (result == FileCipher::InputUnreadable) {
        uint8_t buffer[64] = {};
        QCOMPARE(cipher.cryptFileToBufferWithKey(QFile::encodeName(path(input)).constData(), kKeyText, 0, buffer,
                                                 sizeof buffer),
                 result);
        QVERIFY(!QFile::exists(path(output)));
    }
}

void tst_FileCipher::bufferTooSmallLeavesBufferAlone()
{
    writeRandomFile("in.bin", 1000);
    // 1000 bytes pad to 1008, so a 1007-byte buffer is one byte short, and the call must refuse
    // before writing anything.
    QByteArray buffer(1007, '\x55');
    FileCipher cipher;
    QCOMPARE(cipher.cryptFileToBufferWithKey(QFile::encodeName(path("in.bin")).constData(), kKeyText, 0,
                                             reinterpret_cast<uint8_t *>(buffer.data()), size_t(buffer.size())),
             int(FileCipher::BufferTooSmall));
    QCOMPARE(buffer, QByteArray(1007, '\x55'));
}

void tst_FileCipher::builtInKeySetting_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("keyText");
    // Each character's code in lower-case hexadecimal, joined.
    QTest::newRow("16 characters") << QByteArray("[Upgrade]\ncipherKey=Rendivo-Test-Key\n") << int(FileCipher::Ok)
                                   << QByteArray("52656e6469766f2d546573742d4b6579");
    QTest::newRow("quoted comma") << QByteArray("[Upgrade]\ncipherKey=\"Rendivo,Test-Key\"\n") << int(FileCipher::Ok)
                                  << QByteArray("52656e6469766f2c546573742d4b6579");
    QTest::newRow("missing file") << QByteArray() << int(FileCipher::NoBuiltInKey) << QByteArray();
    QTest::newRow("other group") << QByteArray("[SerialPortInfo]\ncipherKey=Rendivo-Test-Key\n")
                                 << int(FileCipher::NoBuiltInKey) << QByteArray();
    // An empty value counts as no key rather than a bad one.
    QTest::newRow("empty") << QByteArray("[Upgrade]\ncipherKey=\n") << int(FileCipher::NoBuiltInKey) << QByteArray();
    // A value must be exactly 16 characters, which give 32 hex digits; 15 is refused.
    QTest::newRow("15 characters") << QByteArray("[Upgrade]\ncipherKey=Rendivo-TestKey\n")
                                   << int(FileCipher::BadKeyText) << QByteArray();
    // A value already written as hex digits is refused, not used as key text.
    QTest::newRow("key text instead of characters")
        << QByteArray("[Upgrade]\ncipherKey=52656e6469766f2d546573742d4b6579\n") << int(FileCipher::BadKeyText)
        << QByteArray();
    // Unquoted, QSettings reads the comma as a list separator, so the value is not one
    // 16-character string.
    QTest::newRow("unquoted comma") << QByteArray("[Upgrade]\ncipherKey=Rendivo,Test-Key\n")
                                    << int(FileCipher::BadKeyText) << QByteArray();
    // A character outside ASCII is refused.
    QTest::newRow("not ASCII") << QByteArray("[Upgrade]\ncipherKey=Rendivo-Test-K\xc3\xa9y\n")
                               << int(FileCipher::BadKeyText) << QByteArray();
}

void tst_FileCipher::builtInKeySetting()
{
    QFETCH(QByteArray, ini);
    // An empty ini column means no configuration file is written, which is the missing-file row.
    if (!ini.isEmpty())
        writeFile(appDir->configFile(), ini);
    // keyText starts out non-empty, so the rows expecting an empty result show that a failure
    // clears it.
    QByteArray keyText("stale");
    QTEST(FileCipher::builtInKeyText(keyText), "result");
    QTEST(keyText, "keyText");

    // A key that cannot be used stops the file operations before anything is written.
    writeRandomFile("in.bin", 100);
    QByteArray out(112, '\x55');
    FileCipher cipher;
    // With direction 0 and no key argument, the call uses the built-in key and must return the
    // same result as builtInKeyText.
    QTEST(cipher.cryptFileToBuffer(0, path("in.bin"), reinterpret_cast<uint8_t *>(out.data()), size_t(out.size())),
          "result");
    QFETCH(int, result);
    if (result != FileCipher::Ok) {
        QCOMPARE(out, QByteArray(112, '\x55'));
        QCOMPARE(cipher.cryptFile(1, path("in.bin"), path("out.bin")), result);
        QVERIFY(!QFile::exists(path("out.bin")));
    }
}

void tst_FileCipher::builtInKey()
{
    {
        // QSettings lives in a block so that it is destroyed, writing the file, before
        // builtInKeyText reads it.
        QSettings settings(appDir->configFile(), QSettings::IniFormat);
        settings.setValue("Upgrade/cipherKey", "Rendivo-Test-Key");
    }
    QByteArray keyText;
    QCOMPARE(FileCipher::builtInKeyText(keyText), int(FileCipher::Ok));
    QCOMPARE(keyText, QByteArray("52656e6469766f2d546573742d4b6579"));

    writeRandomFile("in.bin", 100);
    int result = -1;
    // The expected bytes come from the key-text call given the text that builtInKeyText returned;
    // the built-in path below must match them.
    const QByteArray expected = cryptToBuffer(path("in.bin"), "52656e6469766f2d546573742d4b6579", 0, &result);
    QCOMPARE(result, int(FileCipher::Ok));

    capturedMessages.clear();
    // The previous handler is put back before any check that could return early, so a failure
    // cannot leave the capture installed.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    QByteArray out(112, '\0');
    FileCipher cipher;
    result = cipher.cryptFileToBuffer(0, path("in.bin"), reinterpret_cast<uint8_t *>(out.data()), size_t(out.size()));
    const int fileResult = cipher.cryptFile(1, path("in.bin"), path("out.bin"));
    // A missing input with a zero-sized buffer takes an error path, whose messages are checked as
    // well.
    const int missing = cipher.cryptFileToBuffer(0, path("missing.bin"), reinterpret_cast<uint8_t *>(out.data()), 0);
    qInstallMessageHandler(previous);
    QCOMPARE(result, int(FileCipher::Ok));
    QCOMPARE(out, expected);
    QCOMPARE(fileResult, int(FileCipher::Ok));
    QCOMPARE(missing, int(FileCipher::InputUnreadable));
    for (const QString &line : qAsConst(capturedMessages)) {
        // Neither the setting's value nor the start of its key text may appear in any message.
        QVERIFY2(!line.contains("Rendivo-Test-Key") && !line.contains("52656e64"), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(tst_FileCipher)
#include "tst_file_cipher.moc"
