/*
 * Tests DeviceLayout, a journal that applies changes to widgets and undoes them on restore(). The
 * changes cover visibility, enabled state, text, position, stack page, combo items, tabs and
 * validators. Each test builds plain Qt widgets, drives changes through a DeviceLayout, checks the
 * changed state, then calls restore() and compares with the state from before. The helpers items()
 * and tabs() flatten a combo box or tab widget into string lists that QCOMPARE can match. The
 * tests expect only the state before the first change to a widget to be noted, and restore() to
 * leave the journal empty.
 */
#include "DeviceLayout.h"

#include "TempAppDir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Each item reads "text=data", with the data through QVariant::toString, so an item added without
// data reads "text=", as refilledFormLists expects.
QStringList items(const QComboBox &c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << QString("%1=%2").arg(c.itemText(i), c.itemData(i).toString());
    return out;
}

// Each tab reads text/tool tip/page object name, so a restored tab must come back with the same
// page and tip, not just its title.
QStringList tabs(const QTabWidget &t)
{
    QStringList out;
    for (int i = 0; i < t.count(); ++i)
        out << t.tabText(i) + "/" + t.tabToolTip(i) + "/" + t.widget(i)->objectName();
    return out;
}

} // namespace

// The journal of a device's page set-up: what it changes comes back exactly on restore.
class tst_DeviceLayout : public QObject
{
    Q_OBJECT
private slots:
    void widgetsComeBack();
    void hiddenPageWaitsForItsShow();
    void comboEdits();
    void unchangedListIsLeftAlone();
    void tabsComeBack();
    void validatorsAreReplaced();
    void refilledFormLists();

private:
    // A member, so it exists for the whole test object and every slot runs with it in place.
    TempAppDir dir;
};

void tst_DeviceLayout::widgetsComeBack()
{
    QWidget root;
    auto *shown = new QWidget(&root);
    auto *hidden = new QWidget(&root);
    hidden->hide();
    auto *stack = new QStackedWidget(&root);
    stack->addWidget(new QWidget);
    stack->addWidget(new QWidget);
    auto *edit = new QLineEdit("typed", &root);
    shown->move(10, 20);
    DeviceLayout layout;
    // shown starts visible, and hide, show, hide leaves it hidden; restore must still make it
    // visible, the state before the first call.
    layout.hide(shown);
    layout.show(shown);   // the first change is the one noted
    layout.hide(shown);
    // hidden was hidden beforehand, so restore must hide it again even though the journal showed
    // it.
    layout.show(hidden);
    layout.setEnabled(edit, false);
    layout.setText(edit, "1");
    layout.move(shown, QPoint(5, 6));
    // The stack starts on page 0, so restore must bring index 1 back to 0.
    layout.setCurrentIndex(stack, 1);
    QVERIFY(!layout.isEmpty());
    layout.restore();
    QVERIFY(!shown->isHidden());
    QVERIFY(hidden->isHidden());
    QVERIFY(edit->isEnabled());
    QCOMPARE(edit->text(), QString("typed"));
    QCOMPARE(shown->pos(), QPoint(10, 20));
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(layout.isEmpty());
}

// A widget on a hidden page that a device shows, or a restore shows again, is there when its
// page shows; the hidden page is not laid out before.
void tst_DeviceLayout::hiddenPageWaitsForItsShow()
{
    QWidget root;
    auto *page = new QWidget(&root);
    page->hide();
    auto *shownFrame = new QWidget(page);
    auto *hiddenFrame = new QWidget(page);
    for (QWidget *frame : {shownFrame, hiddenFrame}) {
        auto *rows = new QVBoxLayout(frame);
        rows->addWidget(new QLabel("row"));
    }
    // root is shown but page stays hidden, so the frames inside it are never laid out.
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    DeviceLayout layout;
    layout.show(shownFrame);
    layout.hide(hiddenFrame);
    // Showing a frame that sits on a hidden page must not force a layout pass: its layout geometry
    // stays empty.
    QVERIFY(shownFrame->layout()->geometry().isEmpty());
    layout.restore();
    // restore shows hiddenFrame again, still without laying out the hidden page.
    QVERIFY(shownFrame->layout()->geometry().isEmpty());
    page->show();
    QVERIFY(shownFrame->isVisible());
    QVERIFY(hiddenFrame->isVisible());
    // Only when the page itself shows do both frames become visible and get a real layout
    // geometry.
    QVERIFY(!shownFrame->layout()->geometry().isEmpty());
}

void tst_DeviceLayout::comboEdits()
{
    QComboBox combo;
    // item0..item4 carry data 0..4, and item3 is current, so the current item is among the ones
    // removed.
    for (int i = 0; i < 5; ++i)
        combo.addItem(QString("item%1").arg(i), i);
    combo.setCurrentIndex(3);
    const QStringList before = items(combo);
    QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    DeviceLayout layout;
    layout.removeItemByData(&combo, 3);   // the current item goes
    layout.removeItemByData(&combo, 3);   // nothing left to remove
    // Data 9 is absent, so fresh goes in at index 1; the next call finds data 9 and leaves "again"
    // out.
    layout.ensureItem(&combo, 1, "fresh", 9);
    layout.ensureItem(&combo, 1, "again", 9);
    // Data 2 already exists, so nothing is inserted.
    layout.ensureItem(&combo, 0, "present", 2);
    layout.setItemTextByData(&combo, 4, "renamed");
    layout.removeItemByText(&combo, "item0");
    layout.removeItemByText(&combo, "ITEM1");   // case counts
    // Index 99 lies past the end, so the item lands last.
    layout.insertMissingText(&combo, 99, "appended", 7);
    layout.insertMissingText(&combo, 0, "item1");
    // Index 10 is out of range; nothing happens.
    layout.removeItemAt(&combo, 10);
    // Trace: after removing 3 the list is item0,1,2,4; fresh goes in at 1; item4 is renamed; item0
    // goes; ITEM1 matches nothing, so fresh,item1,item2,renamed,appended remain.
    QCOMPARE(items(combo), (QStringList{"fresh=9", "item1=1", "item2=2", "renamed=4", "appended=7"}));
    QCOMPARE(changed.count(), 0);   // configuring is not a choice
    layout.restore();
    QCOMPARE(items(combo), before);
    QCOMPARE(combo.currentIndex(), 3);
    QCOMPARE(changed.count(), 0);
}

void tst_DeviceLayout::unchangedListIsLeftAlone()
{
    QComboBox combo;
    combo.addItem("2G", 6);
    combo.addItem("Auto", 0);
    combo.setCurrentIndex(1);
    QSignalSpy removed(combo.model(), &QAbstractItemModel::rowsRemoved);
    DeviceLayout layout;
    // Texts and data match what is there, so no rows are removed, the choice stays and nothing is
    // noted.
    layout.setItems(&combo, {{"2G", 6}, {"Auto", 0}});
    QCOMPARE(removed.count(), 0);
    QCOMPARE(combo.currentIndex(), 1);
    QVERIFY(layout.isEmpty());   // nothing changed, nothing noted
    // The texts match but the data of Auto differs, so the list is replaced and noted; restore
    // brings data 0 back with index 1 still chosen.
    layout.setItems(&combo, {{"2G", 6}, {"Auto", 1}});   // same texts, other data
    QCOMPARE(items(combo), (QStringList{"2G=6", "Auto=1"}));
    layout.restore();
    QCOMPARE(items(combo), (QStringList{"2G=6", "Auto=0"}));
    QCOMPARE(combo.currentIndex(), 1);
}

void tst_DeviceLayout::tabsComeBack()
{
    QTabWidget tabWidget;
    for (const char *name : {"Basic", "Channel", "Advanced"}) {
        auto *page = new QWidget;
        page->setObjectName(QString(name).toLower());
        const int at = tabWidget.addTab(page, name);
        tabWidget.setTabToolTip(at, QString("tip %1").arg(name));
    }
    tabWidget.setCurrentIndex(1);
    const QStringList before = tabs(tabWidget);
    DeviceLayout layout;
    // Tab 2 is Advanced, not Channel, so it stays; index 5 does not exist.
    layout.removeTabIfText(&tabWidget, 2, "Channel");   // another text: stays
    layout.removeTabIfText(&tabWidget, 5, "Advanced");  // no such tab
    QCOMPARE(tabWidget.count(), 3);
    // Advanced goes first, then Channel at 1; the third call finds no tab 2.
    layout.removeTabIfText(&tabWidget, 2, "Advanced");
    layout.removeTabIfText(&tabWidget, 1, "Channel");
    layout.removeTabIfText(&tabWidget, 2, "Advanced");  // gone already
    QCOMPARE(tabs(tabWidget), (QStringList{"Basic/tip Basic/basic"}));
    layout.restore();
    // Each tab returns at its old place with its tool tip and its page, and the old current index
    // 1 comes back too.
    QCOMPARE(tabs(tabWidget), before);
    QCOMPARE(tabWidget.currentIndex(), 1);
}

void tst_DeviceLayout::validatorsAreReplaced()
{
    QLineEdit edit;
    auto *own = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), &edit);
    edit.setValidator(own);
    DeviceLayout layout;
    // The first replacement; own remains a child of the edit.
    layout.setValidator(&edit, "a+");
    QPointer<const QValidator> first = edit.validator();
    layout.setValidator(&edit, "b+");
    // The journal deletes a validator it set when it sets another.
    QVERIFY(!first);   // replaced ones are deleted
    QVERIFY(edit.validator() != own);
    // The two left are own and the current one; the deleted first one no longer counts.
    QCOMPARE(edit.findChildren<QValidator *>().size(), 2);   // the edit's own and the current one
    QPointer<const QValidator> last = edit.validator();
    layout.restore();
    // restore puts own back and deletes the last validator the journal made.
    QCOMPARE(edit.validator(), own);   // the edit's own validator is never deleted
    QVERIFY(!last);
    QCOMPARE(edit.findChildren<QValidator *>().size(), 1);
}

void tst_DeviceLayout::refilledFormLists()
{
    QComboBox formList;
    formList.addItems({"A", "B"});
    QComboBox codeList;   // filled by code only
    DeviceLayout layout;
    // formList's change is noted against items the form filled.
    layout.removeItemByText(&formList, "A");
    layout.insertMissingText(&codeList, 0, "TCP", 2);
    // The form's pass puts its list back in another language.
    formList.clear();
    formList.addItems({"甲", "乙"});
    // The journal is told the form lists were rebuilt, so restore leaves formList's new items as
    // they are. codeList's note still holds, so restore removes TCP from it.
    layout.formListsRefilled();
    layout.restore();
    QCOMPARE(items(formList), (QStringList{"甲=", "乙="}));
    QCOMPARE(codeList.count(), 0);
}

QTEST_MAIN(tst_DeviceLayout)
#include "tst_device_layout.moc"
