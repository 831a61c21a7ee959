/*
 * Checks what three widget subclasses add over their Qt bases, driving them with events sent
 * straight to the widget. The drag dialog must be a frameless tool window that follows the pointer
 * only while the left button is held. The combo box must swallow wheel events yet keep its keys.
 * The line edit must select all its text when it gains focus or gets a left click, and on nothing
 * else. WheelCatcher, sendMouse and sendWheel supply a parent that counts wheel events passed up
 * to it, plus synchronous mouse and wheel input.
 */
#include "DragDialog.h"
#include "MyCombobox.h"
#include "MyLineedit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

namespace {
// Counts the wheel events that travel on from a child.
class WheelCatcher : public QWidget
{
public:
    // Counts wheel events that reached this widget; a child that lets its wheel event through
    // raises it.
    int wheels = 0;

protected:
    // Accepting ends the event's way here, so each event that arrives is counted once.
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
};

// The local position is mapped from the global one, so a dialog that has already moved still gets
// the right local point; sendEvent delivers at once, so the position can be read right after the
// call.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &global)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Sends a vertical wheel of delta at local point 5,5 with no buttons and no phase; 120 is one
// wheel step.
void sendWheel(QWidget *widget, int delta)
{
    const QPoint at(5, 5);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}
}

class tst_WidgetSubclasses : public QObject
{
    Q_OBJECT

private slots:
    void dragDialogIsFramelessTool();
    void dragDialogMovesWithLeftButtonOnly();
    void comboBoxIgnoresWheel_data();
    void comboBoxIgnoresWheel();
    void comboBoxKeysStillWork();
    void lineEditSelectsAllOnFocus();
    void lineEditSelectsAllOnLeftClick();
    void lineEditIgnoresOtherButtons();
};

void tst_WidgetSubclasses::dragDialogIsFramelessTool()
{
    DragDialog dialog;
    // The flags are compared as a raw integer, so any flag added or missing fails the test.
    QCOMPARE(int(dialog.windowFlags()), 0x80B);
    QCOMPARE(dialog.metaObject()->className(), "DragDialog");
    // The two subclasses report their base's class name, so they have no meta-object of their own,
    // unlike DragDialog.
    QCOMPARE(MyCombobox().metaObject()->className(), "QComboBox");
    QCOMPARE(MyLineedit().metaObject()->className(), "QLineEdit");
}

void tst_WidgetSubclasses::dragDialogMovesWithLeftButtonOnly()
{
    DragDialog dialog;
    dialog.resize(200, 100);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();

    // A right press records the offset but starts no drag.
    sendMouse(&dialog, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, start + QPoint(50, 50));
    sendMouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, start + QPoint(90, 90));
    QCOMPARE(dialog.pos(), start);
    sendMouse(&dialog, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, start + QPoint(90, 90));

    // A left press anywhere on the dialog drags it by the pointer's way.
    sendMouse(&dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, start + QPoint(180, 90));
    sendMouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, start + QPoint(210, 60));
    // The pointer moved (30, -30) from the press point, and the dialog must move by exactly that
    // amount.
    QCOMPARE(dialog.pos(), start + QPoint(30, -30));
    sendMouse(&dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, start + QPoint(210, 60));

    // After the release moves do nothing.
    sendMouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, start + QPoint(300, 300));
    QCOMPARE(dialog.pos(), start + QPoint(30, -30));
}

void tst_WidgetSubclasses::comboBoxIgnoresWheel_data()
{
    QTest::addColumn<int>("delta");
    QTest::newRow("down") << -120;
    QTest::newRow("up") << 120;
}

void tst_WidgetSubclasses::comboBoxIgnoresWheel()
{
    QFETCH(int, delta);
    WheelCatcher parent;
    MyCombobox *combo = new MyCombobox(&parent);
    combo->addItems({"a", "b", "c"});
    combo->setCurrentIndex(1);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The box must swallow the wheel: its index stays 1 and its parent counts nothing.
    sendWheel(combo, delta);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(parent.wheels, 0);

    // A plain combo box in the same place does react: the test really reaches the box.
    QComboBox *plain = new QComboBox(&parent);
    plain->addItems({"a", "b", "c"});
    plain->setCurrentIndex(1);
    // Shown explicitly because it was added after its parent was already shown.
    plain->show();
    sendWheel(plain, delta);
    QVERIFY(plain->currentIndex() != 1);
}

void tst_WidgetSubclasses::comboBoxKeysStillWork()
{
    MyCombobox combo;
    combo.addItems({"a", "b", "c"});
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // Down and Up must still step the selection from 0 to 1 and back.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentIndex(), 1);
    QTest::keyClick(&combo, Qt::Key_Up);
    QCOMPARE(combo.currentIndex(), 0);
}

void tst_WidgetSubclasses::lineEditSelectsAllOnFocus()
{
    QWidget window;
    QLineEdit *before = new QLineEdit(&window);
    MyLineedit *edit = new MyLineedit(&window);
    edit->move(0, 40);
    edit->setText("123456");
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QVERIFY(before->hasFocus());
    QVERIFY(!edit->hasSelectedText());

    // Tab moves focus from the plain edit to MyLineedit; the select-all comes after the focus
    // event, so QTRY waits for it.
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(edit->hasFocus());
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("123456"));
}

void tst_WidgetSubclasses::lineEditSelectsAllOnLeftClick()
{
    MyLineedit edit;
    edit.setText("abcdef");
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QTRY_VERIFY(edit.hasSelectedText()); // the select-all of the focus, run after its event
    // Moving the cursor drops the selection the focus made, so only the click can select all
    // again.
    edit.setCursorPosition(2);
    QVERIFY(!edit.hasSelectedText());

    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, edit.height() / 2));
    QCOMPARE(edit.selectedText(), QStringLiteral("abcdef"));
}

void tst_WidgetSubclasses::lineEditIgnoresOtherButtons()
{
    MyLineedit edit;
    edit.setText("abcdef");
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QTRY_VERIFY(edit.hasSelectedText()); // the select-all of the focus, run after its event
    edit.setCursorPosition(2);

    const QPoint at(10, edit.height() / 2);
    // Only a middle release is sent; the selection must stay empty.
    sendMouse(&edit, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, edit.mapToGlobal(at));
    QVERIFY(!edit.hasSelectedText());
}

QTEST_MAIN(tst_WidgetSubclasses)
#include "tst_widget_subclasses.moc"
