#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Every picture the window names must be in the resource tree: a missing one
// draws nothing and nothing else tells. The names are gathered from the sources
// as they stand, so a newly named picture is checked without touching this test.
class tst_ResourceImages : public QObject
{
    Q_OBJECT

private slots:
    void referencedResourceLoads_data();
    void referencedResourceLoads();
    void pressedLookMatchesReleased_data();
    void pressedLookMatchesReleased();
    void waitingAnimationPlays();
};

static const QString prefix = QStringLiteral(":/new/image/");

static QSet<QString> referencedNames()
{
    static QSet<QString> names;
    if (!names.isEmpty())
        return names;
    // A name starts with a letter or digit and carries an extension, so prose
    // such as ":/new/image/..." is no match.
    const QRegularExpression reference(QStringLiteral(":/new/image/([A-Za-z0-9_][A-Za-z0-9_-]*\\.[A-Za-z0-9]+)"));
    const QStringList filters{"*.cpp", "*.h", "*.ui", "*.ui.part", "*.ui.in", "*.qss"};
    for (const char *dir : {"app", "dialogs", "forms", "pages", "resources"}) {
        QDirIterator it(QStringLiteral(RENDIVO_SOURCE_DIR "/") + dir, filters, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            auto matches = reference.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext())
                names.insert(matches.next().captured(1));
        }
    }
    return names;
}

void tst_ResourceImages::referencedResourceLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    // Sizes the drawing code relies on; a picture named here that the scan does
    // not find means the scan itself went wrong.
    const QHash<QString, QSize> fixed{
        {"1.png", QSize(354, 34)},
        {"2.png", QSize(354, 34)},
        {"waiting.gif", QSize(32, 32)},
    };
    const QSet<QString> names = referencedNames();
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        QVERIFY2(names.contains(it.key()), qPrintable(it.key() + " not found among the references"));

    QStringList sorted = names.values();
    sorted.sort();
    for (const QString &name : sorted)
        QTest::newRow(qPrintable(name)) << name << fixed.value(name);
}

void tst_ResourceImages::referencedResourceLoads()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = prefix + name;
    QVERIFY2(QFile::exists(path), qPrintable(path + " is not in the resource tree"));
    if (name.endsWith(QLatin1String(".qss")))
        return;
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " does not load as a picture"));
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

void tst_ResourceImages::pressedLookMatchesReleased_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("released");
    QTest::newRow("close") << "20.png" << "19.png";
    QTest::newRow("minimise") << "22.png" << "21.png";
    QTest::newRow("log in again") << "relogin2.png" << "relogin.png";
    QTest::newRow("language, English") << "26.png" << "23.png";
    QTest::newRow("language, Chinese") << "25.png" << "24.png";
}

// The buttons keep one icon size for both looks, so a pressed picture of
// another size would be squeezed; and the two looks must differ to show the press.
void tst_ResourceImages::pressedLookMatchesReleased()
{
    QFETCH(QString, pressed);
    QFETCH(QString, released);
    const QImage down(prefix + pressed);
    const QImage up(prefix + released);
    QVERIFY(!down.isNull());
    QVERIFY(!up.isNull());
    QCOMPARE(down.size(), up.size());
    QVERIFY(down.convertToFormat(QImage::Format_ARGB32) != up.convertToFormat(QImage::Format_ARGB32));
}

void tst_ResourceImages::waitingAnimationPlays()
{
    QMovie movie(prefix + QStringLiteral("waiting.gif"));
    QVERIFY(movie.isValid());
    QVERIFY(movie.frameCount() > 1);
    QCOMPARE(movie.loopCount(), -1); // loops for as long as the overlay shows
    QVERIFY(movie.jumpToFrame(0));
    const QImage first = movie.currentImage();
    QVERIFY(movie.jumpToNextFrame());
    const QImage second = movie.currentImage();
    QCOMPARE(first.size(), QSize(32, 32));
    QCOMPARE(second.size(), QSize(32, 32));
    QVERIFY(first != second);
}

QTEST_MAIN(tst_ResourceImages)
#include "tst_resource_images.moc"
