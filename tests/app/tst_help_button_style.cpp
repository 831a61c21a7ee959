/*
 * Checks that the application style sheet styles the shown window's help buttons, which are the
 * tool buttons under a named content widget whose tipType property reads questionMark. The sheet
 * is applied once. Each data row then opens a fresh window, waits for it to be exposed and closes
 * it afterwards, so clicks made in one row cannot carry into the next. A row names the content
 * widget, the exact help-button count, and whether min_btn_2 is clicked twice first.
 */
#include "zelktool.h"

#include "DeviceSettingForm.h"
#include "ShownWindowTest.h"
#include "StyleSheet.h"
#include "WidgetByName.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// The help buttons of the shown window take the style sheet's rule for their tipType: the
// rule marks every button it styles, whichever page holds it.
class tst_HelpButtonStyle : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpButtonsStyled_data();
    void helpButtonsStyled();
};

void tst_HelpButtonStyle::initTestCase()
{
    applyApplicationStyleSheet(*qApp);
}

void tst_HelpButtonStyle::init()
{
    openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_HelpButtonStyle::cleanup()
{
    closeWindow();
}

void tst_HelpButtonStyle::helpButtonsStyled_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("toggled");  // after the language toggle there and back
    QTest::newRow("Device Settings") << "deviceSetting_scrollAreaWidget" << 40 << false;
    QTest::newRow("Device Settings, language toggled") << "deviceSetting_scrollAreaWidget" << 40 << true;
    QTest::newRow("General") << "scrollAreaWidgetContents_2" << 0 << false;
}

void tst_HelpButtonStyle::helpButtonsStyled()
{
    QFETCH(QString, content);
    QFETCH(int, count);
    QFETCH(bool, toggled);
    if (toggled) {
        widget<QPushButton>(window.get(), "min_btn_2")->click();
        widget<QPushButton>(window.get(), "min_btn_2")->click();
    }
    QList<QToolButton *> helps;
    for (QToolButton *b : widget(window.get(), content)->findChildren<QToolButton *>())
        if (b->property("tipType").toString() == QLatin1String("questionMark"))
            helps << b;
    // A count of 0 skips the exact comparison and leaves only the check that at least one help
    // button was found.
    if (count)
        QCOMPARE(helps.size(), count);
    QVERIFY(!helps.isEmpty());
    for (QToolButton *help : qAsConst(helps)) {
        // Polishing now applies the sheet to the button, so WA_StyleSheetTarget shows whether a
        // rule matched it. The failure message names the button.
        help->ensurePolished();
        QVERIFY2(help->testAttribute(Qt::WA_StyleSheetTarget), qPrintable(help->objectName()));
    }
}

QTEST_MAIN(tst_HelpButtonStyle)
#include "tst_help_button_style.moc"
