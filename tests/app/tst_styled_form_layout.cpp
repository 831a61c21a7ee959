/*
 * Opens the main window under the program's style sheet before each test, brings one group box
 * onto the screen through the main stack, the General stack and the Z9 tabs, and checks that every
 * visible widget in the group's layout starts below the title rectangle the style reports for it.
 */
#include "zelktool.h"

#include "ShownWindowTest.h"
#include "StyleSheet.h"
#include "WidgetByName.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QStackedWidget>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QtTest>

// The shown window under the program's style sheet: a group's title reads clear of the
// widgets laid out under it.
class tst_StyledFormLayout : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void groupTitleClear_data();
    void groupTitleClear();
};

void tst_StyledFormLayout::initTestCase()
{
    // Applied once, before init opens any window, so each window is built under the sheet.
    applyApplicationStyleSheet(*qApp);
}

void tst_StyledFormLayout::init()
{
    openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_StyledFormLayout::cleanup()
{
    closeWindow();
}

void tst_StyledFormLayout::groupTitleClear_data()
{
    QTest::addColumn<int>("page");          // of the main stack
    QTest::addColumn<int>("generalPage");   // of the General stack
    QTest::addColumn<int>("tab");           // of the Z9 tabs
    QTest::addColumn<QString>("group");
    // Main page 2, General page 2 and tab 1 put the Channel Settings group of the Z9 serial tab on
    // screen.
    QTest::newRow("Z9 Serial: Channel Settings") << 2 << 2 << 1 << "z9ChannelSet_gb";
}

void tst_StyledFormLayout::groupTitleClear()
{
    QFETCH(int, page);
    QFETCH(int, generalPage);
    QFETCH(int, tab);
    QFETCH(QString, group);
    widget<QStackedWidget>(window.get(), "stackedWidget")->setCurrentIndex(page);
    widget<QStackedWidget>(window.get(), "general_stackedWidget")->setCurrentIndex(generalPage);
    widget<QTabWidget>(window.get(), "tabWidget_4")->setCurrentIndex(tab);
    auto *box = widget<QGroupBox>(window.get(), group);
    // QTRY waits until the page switches have actually made the box visible.
    QTRY_VERIFY(box->isVisible());
    QCoreApplication::processEvents();
    // The option is filled as a group box with a frame and a label would be, so subControlRect
    // returns the title rectangle as the current sheet lays it out.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    QVERIFY(!title.isEmpty());
    // Items without a widget and hidden widgets are skipped; every other widget's top must lie
    // strictly below the title's bottom edge, and the message names the widget and both numbers.
    for (int i = 0; i < box->layout()->count(); ++i) {
        QWidget *w = box->layout()->itemAt(i)->widget();
        if (!w || !w->isVisible())
            continue;
        QVERIFY2(w->geometry().top() > title.bottom(),
                 qPrintable(QString("%1 at %2, title to %3").arg(w->objectName()).arg(w->geometry().top())
                                .arg(title.bottom())));
    }
}

QTEST_MAIN(tst_StyledFormLayout)
#include "tst_styled_form_layout.moc"
