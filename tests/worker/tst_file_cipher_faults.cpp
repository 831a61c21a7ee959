#include <QtTest>

#include "FileCipher.h"
#include "TempAppDir.h"

#include <csignal>
#include <sys/resource.h>

// Faults of the file cipher's file output: a write that fails part-way must not leave a cut
// file where a good one was, nor destroy the input when it is enciphered in place.
class tst_FileCipherFaults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void failedWriteKeepsExistingFile_data();
    void failedWriteKeepsExistingFile();

private:
    QString path(const QString &name) const { return appDir->path() + QLatin1Char('/') + name; }
    QScopedPointer<TempAppDir> appDir;
};

namespace {

const char kKeyText[] = "000102030405060708090a0b0c0d0e0f";

QByteArray pattern(int size, int seed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 31 + seed) % 256);
    return out;
}

bool writeFile(const QString &name, const QByteArray &data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files written by this process may not grow beyond limit bytes while it lives: the disk is
// "full" for them. Writes past the limit fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = limit;
        active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    bool isActive() const { return active; }

private:
    rlimit saved{};
    bool active = false;
};

} // namespace

void tst_FileCipherFaults::init()
{
    appDir.reset(new TempAppDir);
}

void tst_FileCipherFaults::cleanup()
{
    appDir.reset();
}

void tst_FileCipherFaults::failedWriteKeepsExistingFile_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("an earlier output") << false;
    QTest::newRow("the input itself") << true;
}

void tst_FileCipherFaults::failedWriteKeepsExistingFile()
{
    QFETCH(bool, inPlace);
    const QByteArray input = pattern(8192, 1);
    const QByteArray earlier = pattern(2048, 7);
    QVERIFY(writeFile(path("in.bin"), input));
    const QString output = inPlace ? path("in.bin") : path("out.bin");
    if (!inPlace)
        QVERIFY(writeFile(output, earlier));
    const QByteArray before = readFile(output);

    FileCipher cipher;
    int result = FileCipher::Ok;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.isActive());
        result = cipher.cryptFileWithKey(QFile::encodeName(path("in.bin")).constData(),
                                         QFile::encodeName(output).constData(), kKeyText, 1);
    }
    QCOMPARE(result, int(FileCipher::OutputUnwritable));
    const QByteArray after = readFile(output);
    QCOMPARE(after.size(), before.size());
    QVERIFY2(after == before, "the file that was there is damaged");
    // Nothing half-written is left beside it either.
    QStringList files = QDir(appDir->path()).entryList(QDir::Files);
    files.removeAll(QStringLiteral("config.ini"));
    const QStringList expected = inPlace ? QStringList{"in.bin"} : QStringList{"in.bin", "out.bin"};
    QCOMPARE(files, expected);
}

QTEST_GUILESS_MAIN(tst_FileCipherFaults)
#include "tst_file_cipher_faults.moc"
