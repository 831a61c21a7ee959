/*
 * Tests the Message dialog on its own. Each test uses a TempAppDir whose config file holds the
 * CloseTipAgain keys. Modal runs are driven by whenOpen, which queues an action that finds the
 * visible Message once exec has started and presses keys or buttons on it. The tests cover which
 * buttons each mode shows, the OK text per type, how the do-not-show-again box is shown and
 * stored, and that only the title band drags the window.
 */
#include "Message.h"
#include "TempAppDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {
// Runs action on the Message that is open once the event loop runs again.
void whenOpen(std::function<void(Message *)> action)
{
    // The zero timeout defers the search until exec has entered its event loop and shown the
    // dialog. The first visible Message among the top-level widgets gets the action.
    QTimer::singleShot(0, [action] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (Message *m = qobject_cast<Message *>(w); m && m->isVisible()) {
                action(m);
                return;
            }
        }
        QFAIL("no message open");
    });
}

QPushButton *button(Message *m, const char *name)
{
    return m->findChild<QPushButton *>(QLatin1String(name));
}

QStringList visibleButtons(Message *m)
{
    QStringList names;
    for (const char *name : {"question_okBtn", "question_cancelBtn", "tip_okBtn"}) {
        // isHidden is checked rather than isVisible, because buttonModes reads the buttons before
        // the dialog is shown.
        if (!button(m, name)->isHidden())
            names.append(QLatin1String(name));
    }
    return names;
}

void writeKey(const QString &path, const QString &key, bool value)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("CloseTipAgain/") + key, value);
}

QVariant readKey(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("CloseTipAgain/") + key);
}
}

class tst_Message : public QObject
{
    Q_OBJECT

private slots:
    void buttonModes_data();
    void buttonModes();
    void okButtonText_data();
    void okButtonText();
    void confirmationRemembersAnswer_data();
    void confirmationRemembersAnswer();
    void checkBoxFollowsStoredKey_data();
    void checkBoxFollowsStoredKey();
    void noticeOkWritesNothing();
    void dragsByTitleBandOnly();
};

void tst_Message::buttonModes_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("visible");
    // Mode 0 shows the question pair and 1 the lone tip button. Another value such as 3 falls back
    // to the tip button, and 5 shows no button at all.
    QTest::newRow("OK and Cancel") << 0 << QStringList{"question_okBtn", "question_cancelBtn"};
    QTest::newRow("OK") << 1 << QStringList{"tip_okBtn"};
    QTest::newRow("other value is OK") << 3 << QStringList{"tip_okBtn"};
    QTest::newRow("none") << 5 << QStringList{};
}

void tst_Message::buttonModes()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, visible);
    TempAppDir dir;
    // The QPointer turns null once the dialog deletes itself after exec, which the last check
    // relies on.
    QPointer<Message> m = new Message(nullptr, "Attention", "text", MESSAGE_TYPE_NOTICE, buttons, false);
    QCOMPARE(visibleButtons(m), visible);
    QCOMPARE(int(m->windowFlags()), 0x803);
    QCOMPARE(m->windowModality(), Qt::WindowModal);
    QCOMPARE(m->findChild<QLabel *>("titleTips")->text(), QStringLiteral("Attention"));
    QCOMPARE(m->findChild<QLabel *>("messageTips")->text(), QStringLiteral("text"));
    QVERIFY(m->findChild<QFrame *>("displayAgain_frame")->isHidden());
    // Escape closes every mode with 0, and the dialog deletes itself.
    whenOpen([](Message *open) { QTest::keyClick(open, Qt::Key_Escape); });
    QCOMPARE(m->exec(), 0);
    QVERIFY(m.isNull());
}

void tst_Message::okButtonText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("confirm") << int(MESSAGE_TYPE_CONFIRM) << "Confirm";
    QTest::newRow("notice") << int(MESSAGE_TYPE_NOTICE) << "OK";
    QTest::newRow("close confirm") << int(MESSAGE_TYPE_CLOSE_CONFIRM) << "OK";
}

void tst_Message::okButtonText()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    TempAppDir dir;
    Message *m = new Message(nullptr, "t", "x", type, MESSAGE_BUTTONS_OK_CANCEL, false);
    QCOMPARE(button(m, "question_okBtn")->text(), text);
    QCOMPARE(button(m, "question_cancelBtn")->text(), QStringLiteral("Cancel"));
    delete m;
}

void tst_Message::confirmationRemembersAnswer_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVariant>("stored");
    // Each confirm type writes its own CloseTipAgain key. Ticking and OK stores false, OK alone
    // leaves true, and a ticked Cancel returns 0 and writes nothing. 'untouched' marks that the
    // stored true must remain.
    const struct { int type; const char *key; } types[] = {
        {MESSAGE_TYPE_CLOSE_CONFIRM, "again"},
        {MESSAGE_TYPE_DELETE_CONFIRM, "deleteCommand"},
        {MESSAGE_TYPE_RESET_CONFIRM, "reset"},
    };
    for (const auto &t : types) {
        QTest::addRow("%s: ticked OK", t.key) << t.type << t.key << "tick ok" << 1 << QVariant("false");
        QTest::addRow("%s: OK", t.key) << t.type << t.key << "ok" << 1 << QVariant("true");
        QTest::addRow("%s: Cancel", t.key) << t.type << t.key << "tick cancel" << 0 << QVariant("untouched");
    }
}

void tst_Message::confirmationRemembersAnswer()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(QVariant, stored);
    TempAppDir dir;
    // The key starts true, and a marker key is added next to it, so a write to the wrong key would
    // show on the marker.
    writeKey(dir.configFile(), key, true);
    QSettings(dir.configFile(), QSettings::IniFormat).setValue("CloseTipAgain/marker", "untouched");

    Message *m = new Message(nullptr, "Attention", "question?", type, MESSAGE_BUTTONS_OK_CANCEL, false);
    QVERIFY(!m->findChild<QFrame *>("displayAgain_frame")->isHidden());
    whenOpen([action](Message *open) {
        if (action.startsWith("tick"))
            open->findChild<QCheckBox *>("displayAgain_cb")->click();
        button(open, action.endsWith("ok") ? "question_okBtn" : "question_cancelBtn")->click();
    });
    QCOMPARE(m->exec(), result);
    const QVariant value = readKey(dir.configFile(), key);
    if (stored == QVariant("untouched"))
        QCOMPARE(value.toString(), QStringLiteral("true"));
    else
        QCOMPARE(value.toString(), stored.toString());
    // Only the type's own key is written.
    QCOMPARE(readKey(dir.configFile(), "marker").toString(), QStringLiteral("untouched"));
}

void tst_Message::checkBoxFollowsStoredKey_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("visible");
    // In the first four rows the stored key decides whether the box frame shows, whatever flag is
    // passed; a missing key hides it. In the last two rows the flag decides, whatever the file
    // holds.
    QTest::newRow("again true") << 2 << QByteArray("[CloseTipAgain]\nagain=true\n") << false << true;
    QTest::newRow("again false") << 2 << QByteArray("[CloseTipAgain]\nagain=false\n") << true << false;
    QTest::newRow("again missing") << 2 << QByteArray() << true << false;
    QTest::newRow("reset true") << 4 << QByteArray("[CloseTipAgain]\nreset=true\n") << false << true;
    QTest::newRow("notice keeps flag") << 1 << QByteArray("[CloseTipAgain]\nagain=true\n") << true << true;
    QTest::newRow("result keeps flag") << 0 << QByteArray("[CloseTipAgain]\nagain=true\n") << false << false;
}

void tst_Message::checkBoxFollowsStoredKey()
{
    QFETCH(int, type);
    QFETCH(QByteArray, content);
    QFETCH(bool, flag);
    QFETCH(bool, visible);
    TempAppDir dir;
    // An empty row writes no file, which tests a missing key.
    if (!content.isEmpty()) {
        QFile file(dir.configFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    Message *m = new Message(nullptr, "t", "x", type, MESSAGE_BUTTONS_OK_CANCEL, flag);
    QCOMPARE(!m->findChild<QFrame *>("displayAgain_frame")->isHidden(), visible);
    delete m;
}

void tst_Message::noticeOkWritesNothing()
{
    TempAppDir dir;
    Message *m = new Message(nullptr, "t", "x", MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
    whenOpen([](Message *open) { button(open, "tip_okBtn")->click(); });
    // The notice's lone OK returns 0, and the OK of an OK/Cancel pair returns 1. Neither writes a
    // config file for a notice.
    QCOMPARE(m->exec(), 0);
    Message *pair = new Message(nullptr, "t", "x", MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK_CANCEL, false);
    whenOpen([](Message *open) { button(open, "question_okBtn")->click(); });
    QCOMPARE(pair->exec(), 1);
    QVERIFY(!QFile::exists(dir.configFile()));
}

void tst_Message::dragsByTitleBandOnly()
{
    TempAppDir dir;
    Message *m = new Message(nullptr, "t", "x", MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
    m->move(200, 200);
    m->show();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    auto send = [m](QEvent::Type type, Qt::MouseButton b, QPoint local) {
        // Press and move carry the held button in the buttons mask, while a release carries none.
        QMouseEvent e(type, local, m->mapToGlobal(local), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b),
                      Qt::NoModifier);
        QApplication::sendEvent(m, &e);
    };
    const QPoint start = m->pos();
    // The message area does not drag (y 2 and 37 lie on the band's edges).
    for (int y : {2, 37, 100}) {
        send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(300, y));
        send(QEvent::MouseMove, Qt::LeftButton, QPoint(320, y + 10));
        send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(320, y + 10));
        QCOMPARE(m->pos(), start);
    }
    // A press at y 20 lies inside the band. Moving to (330, 5) is an offset of 330-300 = 30 and
    // 5-20 = -15, and the window moves by exactly that offset.
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(300, 20));
    send(QEvent::MouseMove, Qt::LeftButton, QPoint(330, 5));
    QCOMPARE(m->pos(), start + QPoint(30, -15));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(300, 20));
    delete m;
}

QTEST_MAIN(tst_Message)
#include "tst_message.moc"
