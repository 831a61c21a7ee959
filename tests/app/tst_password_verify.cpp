/*
 * Checks the password dialog through its child widgets, which it finds by object name, and writes
 * a settings file before each dialog is built. A dialog reads its default password from the
 * Device/defaultPassword key when it is constructed. It refuses fewer than six characters once
 * blanks are trimmed, and answers a refused entry by shaking with a "Wrong Password" line. The
 * tests also cover the result codes the dialog finishes with, the keys that must not close it, and
 * the refill that follows a language change.
 */
#include "PasswordVerify.h"
#include "TempAppDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>
#include <QPropertyAnimation>
#include <QSignalSpy>

namespace {
// Must run before the PasswordVerify is built, because the constructor is where the default is
// read and put in the field.
void setDefaultPassword(const TempAppDir &dir, const QString &value)
{
    QSettings settings(dir.configFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Device/defaultPassword"), value);
}

QLineEdit *field(PasswordVerify *d)
{
    return d->findChild<QLineEdit *>(QStringLiteral("pwd_lineedit"));
}

QLabel *wrongLabel(PasswordVerify *d)
{
    return d->findChild<QLabel *>(QStringLiteral("wrongPwd_label"));
}
}

class tst_PasswordVerify : public QObject
{
    Q_OBJECT

private slots:
    void defaultPasswordComesFromSettings();
    void entryRules_data();
    void entryRules();
    void escapeKeepsDialogOpen();
    void closeButtonEndsWithZero();
    void shakeShowsWrongPasswordAndMoves();
    void languageChangeRefillsDefault();
    void setPasswordShowsTrimmed();
};

void tst_PasswordVerify::defaultPasswordComesFromSettings()
{
    TempAppDir dir;
    setDefaultPassword(dir, "ab12cd");
    PasswordVerify d;
    // The stored member and the visible field both carry the configured value straight after
    // construction.
    QCOMPARE(d.password, QStringLiteral("ab12cd"));
    QCOMPARE(field(&d)->text(), QStringLiteral("ab12cd"));
    QCOMPARE(int(d.windowFlags()), 0x803);
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    QVERIFY(wrongLabel(&d)->isHidden());

    // This second directory has no password written, so the dialog starts with an empty member and
    // an empty field.
    TempAppDir empty;
    PasswordVerify none;
    QVERIFY(none.password.isEmpty());
    QVERIFY(field(&none)->text().isEmpty());
}

void tst_PasswordVerify::entryRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<int>("result");      // -1: still open
    QTest::addColumn<QString>("password");
    // Five characters are refused, so the dialog stays open and the stored password keeps the
    // configured "old000".
    QTest::newRow("five characters, Return") << "12345" << false << -1 << "old000";
    QTest::newRow("six characters, Return") << "123456" << false << 1 << "123456";
    QTest::newRow("six characters, Enter button") << "abcdef" << true << 1 << "abcdef";
    // The blank is trimmed before the length check, so " 12345" counts as five and is refused like
    // "12345".
    QTest::newRow("five and a leading blank") << " 12345" << false << -1 << "old000";
    QTest::newRow("five and a trailing blank") << "12345 " << true << -1 << "old000";
    QTest::newRow("empty") << "" << true << -1 << "old000";
}

void tst_PasswordVerify::entryRules()
{
    QFETCH(QString, typed);
    QFETCH(bool, byButton);
    QFETCH(int, result);
    QFETCH(QString, password);
    TempAppDir dir;
    setDefaultPassword(dir, "old000");
    PasswordVerify d;
    d.setTargetName("nfcDeviceTimeSync_btn");
    QCOMPARE(d.targetName, QStringLiteral("nfcDeviceTimeSync_btn"));
    // Starts at -1, the "still open" value of the result column, so a row that expects no finish
    // passes only if finished never fires.
    int finished = -1;
    connect(&d, &QDialog::finished, [&finished](int r) { finished = r; });
    d.show();
    QLineEdit *edit = field(&d);
    // setText only fills the field; the check runs on the Return key or the enter button below.
    edit->setText(typed);
    if (byButton)
        d.findChild<QPushButton *>("enter_btn")->click();
    else
        QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(finished, result);
    // The dialog is hidden exactly when it has finished.
    QCOMPARE(d.isVisible(), result == -1);
    // A refused entry leaves password untouched, while an accepted one replaces it with what was
    // typed.
    QCOMPARE(d.password, password);
}

void tst_PasswordVerify::escapeKeepsDialogOpen()
{
    TempAppDir dir;
    PasswordVerify d;
    d.show();
    // Neither Escape nor a Return on the still-empty field closes the dialog.
    QTest::keyClick(&d, Qt::Key_Escape);
    QTest::keyClick(&d, Qt::Key_Return);
    QVERIFY(d.isVisible());
}

void tst_PasswordVerify::closeButtonEndsWithZero()
{
    TempAppDir dir;
    PasswordVerify d;
    // Queued with a zero delay so the click runs inside exec's event loop; a click made before
    // exec would leave exec waiting.
    QTimer::singleShot(0, [&d] { d.findChild<QPushButton *>("close_btn")->click(); });
    QCOMPARE(d.exec(), 0);
    QVERIFY(wrongLabel(&d)->isHidden());
}

void tst_PasswordVerify::shakeShowsWrongPasswordAndMoves()
{
    TempAppDir dir;
    setDefaultPassword(dir, "123456");
    PasswordVerify d;
    d.show();
    d.move(200, 150);
    QCOMPARE(d.pos(), QPoint(200, 150));
    // The field is cleared and the label shown at once; only the move is animated.
    d.shake();
    QVERIFY(!wrongLabel(&d)->isHidden());
    QCOMPARE(wrongLabel(&d)->text(), QStringLiteral("Wrong Password"));
    QVERIFY(field(&d)->text().isEmpty());
    // The animation starts at its end value too: wait for it to stop, not for the position.
    auto *animation = d.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QSignalSpy stopped(animation, &QAbstractAnimation::finished);
    QVERIFY(stopped.wait(5000));
    // Each shake ends three pixels up and left of where it started: 200,150 becomes 197,147, and
    // the second shake gives 194,144.
    QCOMPARE(d.pos(), QPoint(197, 147));
    d.shake();
    QVERIFY(stopped.wait(5000));
    QCOMPARE(d.pos(), QPoint(194, 144));
    // An accepted password hides the line again.
    field(&d)->setText("654321");
    QTest::keyClick(field(&d), Qt::Key_Return);
    QVERIFY(wrongLabel(&d)->isHidden());
}

void tst_PasswordVerify::languageChangeRefillsDefault()
{
    TempAppDir dir;
    setDefaultPassword(dir, "zz9999");
    PasswordVerify d;
    field(&d)->setText("abc");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&d, &change);
    // A language change discards the typed "abc" and restores the configured default.
    QCOMPARE(field(&d)->text(), QStringLiteral("zz9999"));
    QCOMPARE(d.findChild<QLabel *>("titleTips")->text(), QStringLiteral("  Verify Password"));
}

void tst_PasswordVerify::setPasswordShowsTrimmed()
{
    TempAppDir dir;
    PasswordVerify d;
    d.setPassword(" 12345 ");
    // setPassword stores the string untouched but shows it trimmed in the field.
    QCOMPARE(d.password, QStringLiteral(" 12345 "));
    QCOMPARE(field(&d)->text(), QStringLiteral("12345"));
}

QTEST_MAIN(tst_PasswordVerify)
#include "tst_password_verify.moc"
