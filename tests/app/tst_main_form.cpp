// The main form as the window code, the style sheet and the translation use it:
// construction order and defaults, the form's links, the names and classes that
// other code reaches, spacing-sensitive texts, the looks the style sheet gives,
// and the translation pass run again (language toggle).
#include <QtTest>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include "DeviceSettingForm.h"
#include "FormTexts.h"
#include "MainFormSetup.h"
#include "ui_zelktool.h"
#include "MainFormFixture.h"

namespace {

// Stands in for the window: slots named as the automatic connection expects,
// each counting its calls.
class SpyWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Call counts keyed by the sender's object name. QMap::operator[] inserts a zero entry on
    // first use, so a key exists only for a slot that actually ran, and isEmpty() means no slot
    // ran at all.
    QMap<QString, int> calls;

public slots:
    // Each slot name follows the on_<objectName>_<signal> pattern that
    // QMetaObject::connectSlotsByName matches. A renamed widget loses its connection without any
    // error, and its count then stays at zero.
    void on_stackedWidget_currentChanged(int) { ++calls["stackedWidget"]; }
    void on_status_stackedWidget_currentChanged(int) { ++calls["status_stackedWidget"]; }
    void on_general_stackedWidget_currentChanged(int) { ++calls["general_stackedWidget"]; }
    void on_deviceSetting_stackedWidget_currentChanged(int) { ++calls["deviceSetting_stackedWidget"]; }
    void on_tabWidget_5_currentChanged(int) { ++calls["tabWidget_5"]; }
    void on_status_btn_clicked() { ++calls["status_btn"]; }
    void on_upgrade_btn_clicked() { ++calls["upgrade_btn"]; }
    void on_nfcReadStatus_btn_clicked() { ++calls["nfcReadStatus_btn"]; }
    void on_reset_btn_clicked() { ++calls["reset_btn"]; }
};

// A catalogue without files: translates a few of the form's texts.
class FakeChinese : public QTranslator
{
public:
    // Answers only for the "zelkTool" context and the four source texts in the table. Any other
    // lookup returns a null QString, which QCoreApplication::translate treats as no translation,
    // so the source text is shown.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The context must match byte for byte. A form translated under another context name gets
        // nothing from this catalogue.
        if (QByteArray(context) != "zelkTool")
            return QString();
        // Built once, on the first call. Keys are matched by exact bytes, so "Serial information
        // >" must keep both spaces before the '>' to be found.
        static const QHash<QByteArray, QString> table = {
            {"Serial information  >", QStringLiteral("串口信息  >")},
            {"Status >", QStringLiteral("状态 >")},
            {"Open", QStringLiteral("打开")},
            {"Coil", QStringLiteral("线圈")},
        };
        // For a text missing from the table, value() returns a default-constructed, null QString.
        return table.value(sourceText);
    }
    // There is no loaded file behind this catalogue, so it reports itself as non-empty and Qt
    // treats it as a catalogue that holds translations.
    bool isEmpty() const override { return false; }
};

template <class T> T *child(QWidget *root, const char *name)
{
    return root->findChild<T *>(QString::fromLatin1(name));
}

// Everything the translation pass may touch, as text, for before/after comparisons.
// Construction leaves some combo boxes off their first item (no item, or a default
// index) while every pass makes the first item current, so a comparison with the
// built form leaves the current indices out.
QStringList formState(QMainWindow *window, bool withCurrentIndex = true)
{
    // Entries follow findChildren order, so two snapshots are equal only when every widget, its
    // text and the order of the widget tree all match.
    QStringList state;
    state << window->windowTitle();
    // Label entries take the form "name=text", for example "label_31=Status >".
    for (QLabel *l : window->findChildren<QLabel *>())
        state << l->objectName() + "=" + l->text();
    // Buttons also record their "tipType" property, so a pass that changes a button's look through
    // that property shows up in the snapshot. An unset property converts to an empty string.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        state << b->objectName() + "=" + b->text() + "|" + b->property("tipType").toString();
    // Each combo box gives one entry of its items, each written as "text#data". An item without
    // data gives "text#", so a pass that drops data set by page code changes the entry.
    for (QComboBox *c : window->findChildren<QComboBox *>()) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i) + "#" + c->itemData(i).toString();
        // The current index is appended as "@n" only on request. For example, items "a" and "b"
        // with index 1 give "name=a#,b#@1".
        state << c->objectName() + "=" + items.join(',')
                     + (withCurrentIndex ? "@" + QString::number(c->currentIndex()) : QString());
    }
    // The tab index is glued to the widget name: tab 0 of tabWidget_5 is keyed "tabWidget_50".
    for (QTabWidget *t : window->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            state << t->objectName() + QString::number(i) + "=" + t->tabText(i);
    return state;
}

} // namespace

// QTest runs the private slots in the order declared. Each *_data slot supplies rows to the slot
// of the same name without the suffix.
class tst_MainForm : public QObject
{
    Q_OBJECT
private slots:
    void objectName();
    void defaultIndicesAndPages();
    void noWindowSlotRunsDuringSetup();
    void sideMenuIconOpensThroughItsSlot();
    void links_data();
    void links();
    void linkedButtonsFollowDisabledTarget();
    void minimiseAndLogo();
    void namesAndClasses_data();
    void namesAndClasses();
    void serialPageStacking();
    void statusList();
    void texts_data();
    void texts();
    void actionButtonsCarryTheProperty();
    void styleSheetNamesExist();
    void styleSheetLooks();
    void passRestoresFormValues();
    void passTwiceEqualsOnce();
    void passRefillsComboLists();
    void languageSwitch();
    void catalogueIsBuilt();
    void comboLists_data();
    void comboLists();
};

void tst_MainForm::objectName()
{
    // An unnamed window shows that setup gives the window the form's object name, size and title.
    QMainWindow unnamed;
    Ui_zelkTool ui;
    setupMainForm(&ui, &unnamed);
    QCOMPARE(unnamed.objectName(), QString("zelkTool"));
    QCOMPARE(unnamed.size(), QSize(1222, 777));
    QCOMPARE(unnamed.windowTitle(), QString("zelkTool"));

    // A window named beforehand keeps its own name, so the naming done by setup depends on the
    // window having no name yet.
    QMainWindow named;
    named.setObjectName("mine");
    Ui_zelkTool ui2;
    setupMainForm(&ui2, &named);
    QCOMPARE(named.objectName(), QString("mine"));
}

void tst_MainForm::defaultIndicesAndPages()
{
    MainFormFixture f;

    // Page code switches pages by these indices.
    const QStringList pages = {"serial_page", "status_page", "page_2", "page_10", "page_13",
                               "page_8", "setting_page", "page", "page_3", "upgrade_page"};
    // The count is compared first, so an added or removed page fails here rather than as a
    // misleading name mismatch further down.
    QCOMPARE(f.ui.stackedWidget->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(f.ui.stackedWidget->widget(i)->objectName(), pages[i]);

    // The built form opens on page_2, which is index 2 of the list above, not on the first page.
    QCOMPARE(f.ui.stackedWidget->currentWidget(), f.ui.page_2);
    QCOMPARE(f.ui.status_stackedWidget->count(), 2);
    QCOMPARE(f.ui.status_stackedWidget->widget(0), f.ui.widget_197);
    QCOMPARE(f.ui.status_stackedWidget->currentWidget(), f.ui.widget_198);
    QCOMPARE(f.ui.general_stackedWidget->count(), 3);
    QCOMPARE(f.ui.general_stackedWidget->widget(1)->objectName(), QString("page_7"));
    QCOMPARE(f.ui.general_stackedWidget->widget(2)->objectName(), QString("page_12"));
    QCOMPARE(f.ui.general_stackedWidget->currentWidget(), f.ui.page_5);
    QCOMPARE(f.ui.deviceSetting_stackedWidget->count(), 2);
    QCOMPARE(f.ui.deviceSetting_stackedWidget->widget(1), f.ui.deviceSettingZV610_stackedWidgetPage);
    QCOMPARE(f.ui.deviceSetting_stackedWidget->currentWidget(), f.ui.deviceSetting_stackedWidgetPage);
    QCOMPARE(f.ui.tabWidget_5->currentIndex(), 0);

    // The device-setting form is built into an empty first page.
    QVERIFY(f.ui.deviceSetting_stackedWidgetPage->children().isEmpty());
    // QWidget::setLayout refuses a widget that already has a layout, so this page must come out of
    // setup without one.
    QVERIFY(f.ui.deviceSetting_stackedWidgetPage->layout() == nullptr);

    QCOMPARE(f.window.centralWidget(), f.ui.centralWidget);
    QCOMPARE(f.window.menuBar(), f.ui.menuBar);
    // The menu bar is installed on the window but carries no actions.
    QVERIFY(f.ui.menuBar->actions().isEmpty());

    // Stacking from the bottom: the separator covers the stack, the logo is on top.
    const QObjectList order = f.ui.centralWidget->children();
    QStringList names;
    // The names are collected into one list, so a failure prints the whole stacking order at once.
    for (QObject *o : order)
        names << o->objectName();
    QCOMPARE(names, QStringList({"meun_frame", "frame_6", "frame", "stackedWidget", "line_2", "logo_btn"}));
}

void tst_MainForm::noWindowSlotRunsDuringSetup()
{
    MainFormOn<SpyWindow> f;
    // Empty counts mean that setting the defaults during setup fired none of the connected slots.
    // The failure message lists the ones that did run.
    QVERIFY2(f.window.calls.isEmpty(), qPrintable(f.window.calls.keys().join(',')));

    // ...yet they are connected once the form is built.
    f.ui.stackedWidget->setCurrentIndex(0);
    f.ui.status_stackedWidget->setCurrentIndex(0);
    f.ui.general_stackedWidget->setCurrentIndex(1);
    f.ui.deviceSetting_stackedWidget->setCurrentIndex(1);
    f.ui.tabWidget_5->setCurrentIndex(1);
    // An exact count of 1 also catches a connection made twice, which would show as 2.
    for (const char *name : {"stackedWidget", "status_stackedWidget", "general_stackedWidget",
                             "deviceSetting_stackedWidget", "tabWidget_5"})
        QCOMPARE(f.window.calls.value(name), 1);
}

void tst_MainForm::sideMenuIconOpensThroughItsSlot()
{
    MainFormOn<SpyWindow> f;
    QVERIFY(f.showPage());

    // The caption labels beside the side-menu icons must not reach the button slots. Only a click
    // on the buttons themselves counts.
    QTest::mouseClick(f.ui.status_label, Qt::LeftButton);
    QTest::mouseClick(f.ui.upgrade_label, Qt::LeftButton);
    QCOMPARE(f.window.calls.value("status_btn"), 0);
    QCOMPARE(f.window.calls.value("upgrade_btn"), 0);
    QTest::mouseClick(f.ui.status_btn, Qt::LeftButton);
    QTest::mouseClick(f.ui.upgrade_btn, Qt::LeftButton);
    QCOMPARE(f.window.calls.value("status_btn"), 1);
    QCOMPARE(f.window.calls.value("upgrade_btn"), 1);
}

void tst_MainForm::links_data()
{
    // Each row gives the page to show, a button whose click is forwarded, and the button that
    // receives the forwarded click.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("target");
    QTest::newRow("LoRaWAN Read") << "page_10" << "nfcReadLora_btn" << "nfcReadStatus_btn";
    QTest::newRow("Device Settings Read") << "page_13" << "nfcReadDevSetting_btn" << "nfcReadStatus_btn";
    QTest::newRow("General Read") << "page_2" << "nfcReadGeneral_btn" << "nfcReadStatus_btn";
    QTest::newRow("second reset") << "upgrade_page" << "reset_btn_2" << "reset_btn";
}

void tst_MainForm::links()
{
    QFETCH(QString, page);
    QFETCH(QString, sender);
    QFETCH(QString, target);
    MainFormOn<SpyWindow> f;
    // The sender's page is made current so the button is on screen and the simulated click lands
    // on it.
    f.ui.stackedWidget->setCurrentWidget(f.window.findChild<QWidget *>(page));
    QVERIFY(f.showPage());

    auto *from = f.window.findChild<QPushButton *>(sender);
    auto *to = f.window.findChild<QPushButton *>(target);
    QVERIFY(from && to);
    // Spying on the target proves that forwarding emits the target's own clicked signal. The
    // window slot then runs through the target's automatic connection.
    QSignalSpy clicks(to, &QAbstractButton::clicked);
    QTest::mouseClick(from, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // The counts are keyed by the target's object name, matching the keys in SpyWindow.
    QCOMPARE(f.window.calls.value(target), 1);
}

void tst_MainForm::linkedButtonsFollowDisabledTarget()
{
    MainFormOn<SpyWindow> f;
    // Only the targets are disabled, while the senders stay enabled. Zero counts therefore show
    // that forwarding respects the target's enabled state instead of emitting clicked directly.
    f.ui.nfcReadStatus_btn->setEnabled(false);
    f.ui.reset_btn->setEnabled(false);
    QSignalSpy reads(f.ui.nfcReadStatus_btn, &QAbstractButton::clicked);
    QSignalSpy resets(f.ui.reset_btn, &QAbstractButton::clicked);
    f.ui.nfcReadLora_btn->click();
    f.ui.nfcReadDevSetting_btn->click();
    f.ui.nfcReadGeneral_btn->click();
    f.ui.reset_btn_2->click();
    QCOMPARE(reads.count(), 0);
    QCOMPARE(resets.count(), 0);
    // No window slot ran at all, so disabling a target stops the whole chain.
    QVERIFY(f.window.calls.isEmpty());
}

void tst_MainForm::minimiseAndLogo()
{
    MainFormFixture f;
    QVERIFY(f.showPage());
    // The logo is a disabled button, so a mouse click on it emits nothing.
    QVERIFY(!f.ui.logo_btn->isEnabled());
    QSignalSpy logo(f.ui.logo_btn, &QAbstractButton::clicked);
    QTest::mouseClick(f.ui.logo_btn, Qt::LeftButton);
    QCOMPARE(logo.count(), 0);

    QTest::mouseClick(f.ui.min_btn, Qt::LeftButton);
    // The state is tested as a flag, because the window state may combine WindowMinimized with
    // other bits.
    QVERIFY(f.window.windowState() & Qt::WindowMinimized);
}

void tst_MainForm::namesAndClasses_data()
{
    // Objects that code, the style sheet or the other pages reach by name.
    QTest::addColumn<QString>("name");
    // Each row gives the object name, the exact class name and the object name of the direct
    // parent widget.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    // loraStatusWidgetContents sits in a QScrollArea's viewport, which Qt names
    // qt_scrollarea_viewport, so that name is its expected parent.
    const char *rows[][3] = {
        {"serialInfoTitleBar_frame", "QFrame", "serial_page"},
        {"statusTitleBar_frame", "QFrame", "status_page"},
        {"gengeralTitleBar_frame", "QFrame", "page_2"},
        {"lorawanTitleBar_frame", "QFrame", "page_10"},
        {"deviceSettingTitleBar_frame", "QFrame", "page_13"},
        {"channelTitleBar_frame", "QFrame", "page_8"},
        {"settingTitleBar_frame", "QFrame", "setting_page"},
        {"settingEditTitleBar_frame", "QFrame", "page"},
        {"applicatonTitleBar_frame", "QFrame", "page_3"},
        {"upgradeTitleBar_frame", "QFrame", "upgrade_page"},
        {"serialInfobtn", "QPushButton", "serial_page"},
        {"serialStatus_label", "QLabel", "serial_page"},
        {"reconnect_frame", "QFrame", "serial_page"},
        {"serialInfobtn2", "QPushButton", "reconnect_frame"},
        {"reconnectSerial_btn", "QPushButton", "reconnect_frame"},
        {"nfcStatus_frame", "QFrame", "statusTitleBar_frame"},
        {"nfcReadStatus_btn", "QPushButton", "nfcStatus_frame"},
        {"nfcStatusPower_btn", "QPushButton", "nfcStatus_frame"},
        {"nfcLora_frame_3", "QFrame", "gengeralTitleBar_frame"},
        {"nfcGeneralWrite_btn", "QPushButton", "nfcLora_frame_3"},
        {"nfcLora_frame", "QFrame", "lorawanTitleBar_frame"},
        {"loraApply_btn", "QPushButton", "nfcLora_frame"},
        {"nfcLora_frame_2", "QFrame", "deviceSettingTitleBar_frame"},
        {"nfcWriteDevSetting_btn", "QPushButton", "nfcLora_frame_2"},
        {"templateModelHint_label", "QLabel", "deviceSettingTitleBar_frame"},
        {"loraStatus_scrollArea", "QScrollArea", "widget_198"},
        {"loraStatusWidgetContents", "QWidget", "qt_scrollarea_viewport"},
        {"scrollArea_4", "QScrollArea", "widget_197"},
        {"modelValue_label", "QLabel", "layoutWidget_21"},
        {"channelNameStatus_label", "QLabel", "layoutWidget_21"},
        {"joinStatus_label", "QLabel", "frame_47"},
        {"nfcDevStatus_label", "QLabel", "nfcDevStatus_frame"},
        {"h2sName_label", "QLabel", "h2s_frame"},
        {"value1Status_btn", "QPushButton", "value1Status_frame"},
        {"value2Status_label", "QLabel", "value2Status_frame"},
        {"nfcDeviceTimeSync_btn", "QPushButton", "nfcDeviceTime_frame"},
        {"actionStatus", "QLabel", "frame_6"},
        {"swver", "QLabel", "layoutWidget7"},
        {"hwver", "QLabel", "layoutWidget8"},
        {"label_14", "QLabel", "frame"},
        {"min_btn_2", "QPushButton", "frame"},
        {"relogin_btn", "QPushButton", "frame"},
        {"status_btn", "QPushButton", "status_frame"},
        {"general_btn", "QPushButton", "general_frame"},
        {"lorawan_btn", "QPushButton", "lorawan_frame"},
        {"deviceSetting_btn", "QPushButton", "deviceSettings_frame"},
        {"channel_btn", "QPushButton", "channel_frame"},
        {"setting_btn", "QPushButton", "setting_frame"},
        {"application_btn", "QPushButton", "application_frame"},
        {"upgrade_btn", "QPushButton", "upgrade_frame"},
        {"status_frame", "QFrame", "meun_frame"},
        {"reset_btn", "QPushButton", "templateReset_tab"},
        {"reset_btn_2", "QPushButton", "updateReset_frame"},
    };
    // Rows are tagged by object name, so a failure names the widget concerned.
    for (const auto &r : rows)
        QTest::newRow(r[0]) << r[0] << r[1] << r[2];
}

void tst_MainForm::namesAndClasses()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    MainFormFixture f;
    // findChildren searches at any depth. Requiring exactly one match catches duplicate names,
    // where findChild would quietly return just one of them.
    const QList<QWidget *> found = f.window.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    // The class name is compared for equality, not through inherits(), so a subclass or promoted
    // widget fails this check.
    QCOMPARE(QString(found.first()->metaObject()->className()), className);
    QVERIFY(found.first()->parentWidget());
    // parentWidget() is the direct parent, so wrapping a widget in an extra frame breaks this
    // check even when its name and class are unchanged.
    QCOMPARE(found.first()->parentWidget()->objectName(), parentName);
}

void tst_MainForm::serialPageStacking()
{
    MainFormFixture f;
    // The page is the coordinate root for every position compared below.
    QWidget *page = f.ui.serial_page;
    // Both start visible; the f.window shows one of them at a time.
    QVERIFY(!f.ui.serialInfobtn->isHidden());
    QVERIFY(!f.ui.reconnect_frame->isHidden());

    // The picture of the reconnect panel lies exactly under the big button.
    QCOMPARE(QRect(f.ui.serialInfobtn2->mapTo(page, QPoint(0, 0)), f.ui.serialInfobtn2->size()),
             f.ui.serialInfobtn->geometry());
    const QPoint buttonCentre = f.ui.serialInfobtn->geometry().center();
    // childAt returns the topmost child at a point, so the big button must lie above the reconnect
    // panel at its centre.
    QCOMPARE(page->childAt(buttonCentre), f.ui.serialInfobtn);
    // The status line is on top of the panel, and the Connect button below it stays reachable.
    QCOMPARE(page->childAt(QPoint(490, 355)), f.ui.serialStatus_label);
    const QPoint connect = f.ui.reconnectSerial_btn->mapTo(page, f.ui.reconnectSerial_btn->rect().center());
    QCOMPARE(page->childAt(connect), f.ui.reconnectSerial_btn);
    // Both values are in page coordinates. The strict comparison means the status label ends above
    // the Connect button's first row, so the two never overlap.
    QVERIFY(f.ui.serialStatus_label->geometry().bottom() < f.ui.reconnectSerial_btn->mapTo(page, QPoint(0, 0)).y());
    QCOMPARE(f.ui.serialStatus_label->alignment(), Qt::AlignCenter);
}

void tst_MainForm::statusList()
{
    MainFormFixture f;

    // 49 rows in their order, then the spacer that keeps them at the top.
    QVBoxLayout *list = f.ui.verticalLayout_7;
    // The 50 items are 49 row frames followed by the trailing spacer.
    QCOMPARE(list->count(), 50);
    QCOMPARE(list->itemAt(0)->widget(), f.ui.frame_73);
    QCOMPARE(list->itemAt(16)->widget(), f.ui.h2s_frame);
    QCOMPARE(list->itemAt(30)->widget(), f.ui.value1Status_frame);
    QCOMPARE(list->itemAt(48)->widget(), f.ui.nfcDeviceTime_frame);
    QVERIFY(list->itemAt(49)->spacerItem());
    // Each row is a frame whose layout holds at least two items, and item 1 is its value label,
    // which starts empty. Failures name the frame or label concerned.
    for (int i = 0; i < 49; ++i) {
        auto *frame = qobject_cast<QFrame *>(list->itemAt(i)->widget());
        QVERIFY(frame);
        QVERIFY2(frame->layout() && frame->layout()->count() >= 2, qPrintable(frame->objectName()));
        auto *value = qobject_cast<QLabel *>(frame->layout()->itemAt(1)->widget());
        QVERIFY(value);
        QVERIFY2(value->text().isEmpty(), qPrintable(value->objectName()));
    }
    // Some readings start disabled, and the style sheet greys disabled readings out, as checked
    // further down.
    QVERIFY(!f.ui.co2_label->isEnabled());
    QVERIFY(!f.ui.conductivity_label->isEnabled());
    QVERIFY(f.ui.tvoc_label->isEnabled());

    // Valve rows: caption, state, switch button, filler.
    QCOMPARE(f.ui.horizontalLayout_309->itemAt(2)->widget(), f.ui.value1Status_btn);
    QCOMPARE(f.ui.horizontalLayout_310->itemAt(3)->widget(), f.ui.label_158);
    // Equal minimum and maximum sizes fix the switch button at 75 by 23 whatever the layout
    // offers.
    QCOMPARE(f.ui.value1Status_btn->minimumSize(), QSize(75, 23));
    QCOMPARE(f.ui.value1Status_btn->maximumSize(), QSize(75, 23));

    // With every row shown the list scrolls vertically only.
    QVERIFY(f.showPage(f.ui.status_page));
    // A positive scroll-bar maximum means the shown rows are taller than the viewport.
    QVERIFY(f.ui.loraStatus_scrollArea->verticalScrollBar()->maximum() > 0);
    QCOMPARE(f.ui.loraStatus_scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The controller grid: thirteen caption/value rows.
    QCOMPARE(f.ui.gridLayout->rowCount(), 13);
    // Captions sit in column 0 and values in column 1. Row 12 is the last of the thirteen rows.
    QCOMPARE(f.ui.gridLayout->itemAtPosition(8, 0)->widget(), f.ui.channelName_label);
    QCOMPARE(f.ui.gridLayout->itemAtPosition(12, 1)->widget(), f.ui.outputStatus_label);
}

void tst_MainForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Texts are compared exactly, including leading and trailing spaces, and an empty row means
    // the text must be empty after setup.
    const char *rows[][2] = {
        {"label_16", "Serial information  >"},
        {"reconnectSerial_btn", "Connect.."},
        {"serialInfobtn", "Serial Port Settings"},
        {"serialStatus_label", "Connecting to device, please wait..."},
        {"label_14", "   Corvanet Rendivo "},
        {"label_47", "Firmware Version:"},
        {"label_50", "Hardware Version"},
        {"label_98", "Settings >"},
        {"nfcWriteDevSetting_btn", "Write"},
        {"nfcReadDevSetting_btn", "Read"},
        {"label_31", "Status >"},
        {"nfcReadStatus_btn", "Read"},
        {"label_34", "General >"},
        {"nfcGeneralWrite_btn", "Write"},
        {"nfcReadGeneral_btn", "Read"},
        {"nfcStatusPower_btn", "Power On"},
        {"label_20", "Partnumber:"},
        {"label_85", "PN:"},
        {"channelName_label", "Channel Name:"},
        {"channelName_label_2", "Channel Name"},
        {"label_411", "Counter Value"},
        {"label_435", "Distance / Level:"},
        {"label_366", "Activity Level (PIR):"},
        {"h2sName_label", "H2S:"},
        {"value1Status_btn", "Open"},
        {"value2Status_btn", "Open"},
        {"nfcDeviceTimeSync_btn", "Sync"},
        {"status_label", "Status"},
        {"general_label", "General"},
        {"lorawan_label", "LoRaWAN Settings"},
        {"deviceSetting_label", "Device Settings"},
        {"channel_label_2", "Channel"},
        {"command_label", "Command"},
        {"application_label", "Application"},
        {"upgrade_label", "Maintenance"},
        {"actionStatus", ""},
        {"templateModelHint_label", ""},
        {"general_btn", ""},
        {"serialInfobtn2", ""},
    };
    // The texts are read as UTF-8.
    for (const auto &r : rows)
        QTest::newRow(r[0]) << r[0] << QString::fromUtf8(r[1]);
}

void tst_MainForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    MainFormFixture f;
    // findChild on QObject covers labels and buttons alike, and both are read through the same
    // "text" property.
    QObject *o = f.window.findChild<QObject *>(name);
    QVERIFY(o);
    QCOMPARE(o->property("text").toString(), text);
}

void tst_MainForm::actionButtonsCarryTheProperty()
{
    MainFormFixture f;
    // Every push button of the pages is an action button, except the two
    // picture buttons of the serial page; the chrome's buttons are not.
    for (QPushButton *b : f.ui.stackedWidget->findChildren<QPushButton *>()) {
        const bool expected = b != f.ui.serialInfobtn && b != f.ui.serialInfobtn2;
        // An unset property converts to false, so it only matches for the two picture buttons.
        QVERIFY2(b->property("ul_pushbutton").toBool() == expected, qPrintable(b->objectName()));
    }
    // In the title frame and the side menu, the property must not be set at all, not even to
    // false.
    for (QWidget *chrome : {static_cast<QWidget *>(f.ui.frame), static_cast<QWidget *>(f.ui.meun_frame)})
        for (QPushButton *b : chrome->findChildren<QPushButton *>())
            QVERIFY2(!b->property("ul_pushbutton").isValid(), qPrintable(b->objectName()));
    // The logo button is a direct child of the central widget, outside both chrome frames, so it
    // is checked on its own.
    QVERIFY(!f.ui.logo_btn->property("ul_pushbutton").isValid());
}

void tst_MainForm::styleSheetNamesExist()
{
    // Every object the style sheet names exists in the window, the device-setting form
    // built into its page, with the class the rule selects.
    QFile qss(":/new/image/rendivoElement.qss");
    // The sheet is read from the application's resources.
    QVERIFY(qss.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(qss.readAll());
    MainFormFixture f;
    // Parented to the page, the form's widgets become descendants of the window, which is where
    // findChild searches.
    DeviceSettingForm deviceSettings(f.ui.deviceSetting_stackedWidgetPage);
    // Group 1 captures the class and group 2 the object name. For example, "QLabel#co2_label"
    // gives "QLabel" and "co2_label"; \b stops a match starting in the middle of a word.
    QRegularExpression selector("\\b(Q[A-Za-z]+)#([A-Za-z0-9_]+)");
    // Each of these names has to appear in the sheet at least once as a selector.
    QStringList required = {"stackedWidget", "loraStatus_scrollArea", "loraStatusWidgetContents",
                            "joinStatus_label", "nfcDevStatus_label", "co2_label", "tvoc_label",
                            "temperature_label", "humidity_label", "activity_label", "luminance_label",
                            "barometric_label", "serialInfoTitleBar_frame", "statusTitleBar_frame",
                            "gengeralTitleBar_frame", "lorawanTitleBar_frame", "channelTitleBar_frame",
                            "settingTitleBar_frame", "settingEditTitleBar_frame", "applicatonTitleBar_frame",
                            "upgradeTitleBar_frame", "deviceSettingTitleBar_frame"};
    QStringList absent;
    auto it = selector.globalMatch(sheet);
    while (it.hasNext()) {
        const auto m = it.next();
        QWidget *w = f.window.findChild<QWidget *>(m.captured(2));
        // Missing names are collected instead of failing at the first one, so a single run reports
        // all of them.
        if (!w) {
            absent << m.captured(2);
            continue;
        }
        // removeAll clears every copy, so a name selected several times is only removed once.
        required.removeAll(m.captured(2));
        // inherits() accepts subclasses, so a rule written for QFrame matches a QLabel, since
        // QLabel inherits QFrame.
        QVERIFY2(w->inherits(m.captured(1).toLatin1()), qPrintable(m.captured(0)));
    }
    QVERIFY2(required.isEmpty(), qPrintable(required.join(',')));
    QVERIFY2(absent.isEmpty(), qPrintable(absent.join(',')));
}

void tst_MainForm::styleSheetLooks()
{
    QFile qss(":/new/image/rendivoElement.qss");
    QVERIFY(qss.open(QIODevice::ReadOnly));
    // The sheet is installed on the whole application before the form is built, so every widget is
    // polished with it from the start. It is removed again at the end.
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
    MainFormFixture f;
    QVERIFY(f.showPage(f.ui.status_page));

    // Action buttons: blue while enabled, grey while disabled (sampled off the text).
    auto ground = [](QWidget *w) { return w->grab().toImage().pixelColor(6, w->height() / 2); };
    QCOMPARE(ground(f.ui.nfcReadStatus_btn), QColor(94, 154, 234));
    f.ui.nfcReadStatus_btn->setEnabled(false);
    QCOMPARE(ground(f.ui.nfcReadStatus_btn), QColor(117, 117, 117));

    // Label colours: black, green status labels, grey disabled readings.
    f.ui.label_39->ensurePolished();
    QCOMPARE(f.ui.label_39->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
    f.ui.joinStatus_label->ensurePolished();
    QCOMPARE(f.ui.joinStatus_label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 255, 0));
    f.ui.co2_label->ensurePolished();
    // co2_label starts disabled, so the colour is read from the Disabled group.
    QCOMPARE(f.ui.co2_label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(130, 130, 130));

    // The pictures of the result marks follow the enabled state.
    QToolButton mark;
    mark.setProperty("tipType", "SuccFail");
    mark.resize(20, 20);
    mark.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mark));
    const QColor on = mark.grab().toImage().pixelColor(10, 3);
    mark.setEnabled(false);
    const QColor off = mark.grab().toImage().pixelColor(10, 3);
    // Only which channel dominates is compared, not exact colours, so antialiasing in the pictures
    // does not matter. The sample point is near the top centre.
    QVERIFY2(on.green() > on.red() && off.red() > off.green(),
             qPrintable(on.name() + " " + off.name()));
    QToolButton help;
    help.setProperty("tipType", "questionMark");
    help.resize(20, 20);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QColor tip = help.grab().toImage().pixelColor(10, 2);
    // Blue must exceed red by more than 60, not merely be the larger channel.
    QVERIFY2(tip.blue() > tip.red() + 60, qPrintable(tip.name()));

    // Line edits: grey ground while disabled, blue border while focused.
    QLineEdit edit;
    edit.resize(120, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Keyboard focus needs an active window, so the test activates it, waits for it, then polls
    // until focus arrives.
    edit.activateWindow();
    edit.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QTRY_VERIFY(edit.hasFocus());
    // x = 0 is the outer edge, where the focus border is drawn, while x = 60 further down lies
    // inside the field.
    QCOMPARE(edit.grab().toImage().pixelColor(0, 15), QColor(94, 154, 234));
    edit.setEnabled(false);
    QCOMPARE(edit.grab().toImage().pixelColor(60, 15), QColor(240, 240, 240));
    qApp->setStyleSheet(QString());
}

void tst_MainForm::passRestoresFormValues()
{
    MainFormFixture f;
    // The texts object is built from the form after setup, before any page code changes the form.
    FormTexts texts(&f.ui);

    // Page code writes into the form...
    f.ui.serialStatus_label->setText("Login failed");
    f.ui.actionStatus->setText("Success");
    f.ui.h2sName_label->setText("CO:");
    f.ui.value1Status_label->setText("Open");
    f.ui.value1Status_btn->setText("Close");
    f.ui.nfcStatusPower_btn->setText("Power Off");
    f.ui.modelValue_label_2->setText("KQ23Z9");
    f.ui.swver->setText("1.2.3");
    f.ui.label_14->setText("   Corvanet Rendivo V1.0");
    f.ui.stackedWidget->setCurrentIndex(1);

    texts.retranslate(&f.window);

    // ...the pass puts its own texts back and leaves the rest alone.
    QCOMPARE(f.ui.serialStatus_label->text(), QString("Connecting to device, please wait..."));
    QCOMPARE(f.ui.actionStatus->text(), QString());
    QCOMPARE(f.ui.h2sName_label->text(), QString("H2S:"));
    QCOMPARE(f.ui.value1Status_label->text(), QString());
    QCOMPARE(f.ui.value1Status_btn->text(), QString("Open"));
    QCOMPARE(f.ui.nfcStatusPower_btn->text(), QString("Power On"));
    QCOMPARE(f.ui.modelValue_label_2->text(), QString("KQ23Z9"));
    QCOMPARE(f.ui.swver->text(), QString("1.2.3"));
    QCOMPARE(f.ui.label_14->text(), QString("   Corvanet Rendivo V1.0"));
    QCOMPARE(f.ui.stackedWidget->currentIndex(), 1);
}

void tst_MainForm::passTwiceEqualsOnce()
{
    MainFormFixture f;
    FormTexts texts(&f.ui);
    // Combo indices are left out here, because construction and a pass set them differently.
    const QStringList built = formState(&f.window, false);
    texts.retranslate(&f.window);
    const QStringList once = formState(&f.window);
    texts.retranslate(&f.window);
    // A second pass reproduces the first one exactly, current indices included.
    QCOMPARE(formState(&f.window), once);
    // Apart from combo indices, a pass restores the form exactly as setup built it.
    QCOMPARE(formState(&f.window, false), built);
}

void tst_MainForm::passRefillsComboLists()
{
    // A form list as the pages carry them: put in by setupUi through uic's
    // addItem/setItemText, then changed by page code.
    MainFormFixture f;
    // Both boxes exist, with the contents shown, when FormTexts is constructed: the first one with
    // four items and the second one still empty.
    auto *combo = new QComboBox(f.ui.page_5);
    combo->addItems({"Coil", "Discrete", "", "Input Register(INT16)"});
    auto *pageFilled = new QComboBox(f.ui.page_5);   // no form list: left to page code
    FormTexts texts(&f.ui);

    // After these edits the first box holds "300", "Coil", "", "Input Register(INT16)". The data 7
    // stays on "Coil", now at index 1, and the current index is 2, the empty item.
    combo->setItemData(0, 7);
    combo->removeItem(1);
    combo->insertItem(0, "300");
    combo->setCurrentIndex(2);
    pageFilled->addItems({"EU868", "US915"});
    pageFilled->setCurrentIndex(1);

    // The spy is attached after the edits, so it counts only signals emitted by the pass.
    QSignalSpy changes(combo, qOverload<int>(&QComboBox::currentIndexChanged));
    texts.retranslate(&f.window);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, QStringList({"Coil", "Discrete", "", "Input Register(INT16)"}));
    // The pass rebuilds the items, so data set by page code is gone as well.
    QVERIFY(!combo->itemData(0).isValid());
    QCOMPARE(combo->currentIndex(), 0);
    // Emptied, then filled: no current item, then the first one.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toInt(), -1);
    QCOMPARE(changes.at(1).at(0).toInt(), 0);

    // The box that was empty at construction keeps its two items and its chosen index.
    QCOMPARE(pageFilled->count(), 2);
    QCOMPARE(pageFilled->currentIndex(), 1);
}

void tst_MainForm::languageSwitch()
{
    MainFormFixture f;
    auto *combo = new QComboBox(f.ui.page_5);
    combo->addItems({"Coil", "Discrete"});
    FormTexts texts(&f.ui);
    // The state a pass without a catalogue leaves, which the toggle back restores.
    texts.retranslate(&f.window);
    const QStringList english = formState(&f.window);

    FakeChinese chinese;
    // installTranslator returns true once the catalogue is added to the application.
    QVERIFY(qApp->installTranslator(&chinese));
    texts.retranslate(&f.window);
    QCOMPARE(f.ui.label_16->text(), QString::fromUtf8("串口信息  >"));
    QCOMPARE(f.ui.label_31->text(), QString::fromUtf8("状态 >"));
    QCOMPARE(f.ui.value2Status_btn->text(), QString::fromUtf8("打开"));
    // Only "Coil" has a table entry, so "Discrete" keeps its source text.
    QCOMPARE(combo->itemText(0), QString::fromUtf8("线圈"));
    QCOMPARE(combo->itemText(1), QString("Discrete"));
    // Untranslated construction texts stay.
    QCOMPARE(f.ui.label_14->text(), QString("   Corvanet Rendivo "));
    // After a translated pass, every tool button on the pages still carries one of the four
    // tipType values the style sheet draws.
    for (QToolButton *b : f.ui.stackedWidget->findChildren<QToolButton *>()) {
        if (qobject_cast<QTabBar *>(b->parentWidget()))
            continue;   // the tab bars' own scroll buttons
        QVERIFY2(QStringList({"questionMark", "SuccFail", "Add", "Delete"}).contains(b->property("tipType").toString()),
                 qPrintable(b->objectName()));
    }

    qApp->removeTranslator(&chinese);
    texts.retranslate(&f.window);
    // With the catalogue removed, one more pass returns every text, item and current index to the
    // snapshot taken without a catalogue.
    QCOMPARE(formState(&f.window), english);
}

void tst_MainForm::catalogueIsBuilt()
{
    // lrelease puts the catalogue beside the program: build/app/translations.
    const QString qm = builtCatalogue();
    QTranslator catalogue;
    // load() returns false when the file is missing or unreadable, and the message shows the path
    // that was tried.
    QVERIFY2(catalogue.load(qm), qPrintable(qm));
    // The double space before '>' must survive into the catalogue key. The second lookup checks a
    // trailing space in the same way.
    QCOMPARE(catalogue.translate("zelkTool", "Serial information  >"), QString::fromUtf8("串口信息  >"));
    QCOMPARE(catalogue.translate("zelkTool", "The device restarts "), QString::fromUtf8("设备重启 "));
    // Values that code compares or sends have no entry, so they never change.
    for (const char *kept : {"H2S:", "EU868", "Class A", "7 BIT", "s", "1200"})
        QVERIFY2(catalogue.translate("zelkTool", kept).isEmpty(), kept);
}

void tst_MainForm::comboLists_data()
{
    // The form's combo-box lists, checked on every combo box that the form has
    // built so far: item texts as code compares and sends them, and the item
    // that is current once the form is built (-1: none).
    QTest::addColumn<QStringList>("combos");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");

    // Both ends are inclusive. For example, ("z9ChannelId%1_cbx", 1, 20) gives z9ChannelId1_cbx
    // through z9ChannelId20_cbx, which is 20 names.
    auto numbered = [](const QString &pattern, int from, int to) {
        QStringList names;
        for (int i = from; i <= to; ++i)
            names << pattern.arg(i);
        return names;
    };
    const QStringList baud = {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
    const QStringList ids = {"1", "2", "3", "4", "5", "6", "7", "8"};
    const QStringList registers = {"Coil", "Discrete", "Input Register(INT16)", "Input Register(INT32)",
        "Input Register(Float)", "Holding Register(INT16)", "Holding Register(INT32)", "Holding Register(Float)",
        "Input Register(INT32 with upper 16 bits)", "Input Register(INT32 with lower 16 bits)",
        "Holding Register(INT32 with upper 16 bits)", "Holding Register(INT32 with lower 16 bits)"};
    const QStringList channelRates = {"0-SF12BW125", "1-SF11BW125", "2-SF10BW125", "3-SF9BW125", "4-SF8BW125",
                                      "5-SF7BW125"};
    const QStringList rates = {"0-SF12", "1-SF11", "2-SF10", "3-SF9", "4-SF8", "5-SF7"};
    // TX_Power_0 through TX_Power_14 makes 15 items.
    QStringList txPower;
    for (int i = 0; i <= 14; ++i)
        txPower << QString("TX_Power_%1").arg(i);
    const QStringList plans = {"EU868", "IN865", "RU864", "US915", "AU915", "AS923", "KR920", "EU433", "CN470"};
    const QStringList units = {"s", "ms", "min"};

    // All combo boxes in one row share the same item list and the same current index after setup.
    auto row = [](const char *name, const QStringList &combos, const QStringList &items, int current) {
        QTest::newRow(name) << combos << items << current;
    };
    row("authentication mode", {"azureMode_cbx", "mudbusAzureMode_cbx"}, {"SAS", "Certificates(X.509)"}, 0);
    row("QoS", {"aliyunQoS_cbx", "modbusAliyunQoS_cbx"}, {"0", "1", "2"}, 0);
    row("SMS encoding", {"smsCodeType_cbx"}, {"7 BIT", "8 BIT", "UCS2"}, 0);
    row("application mode", {"applicationMode_cbx"}, {"USSD", ""}, 0);
    row("SMS format", {"contentFormat_cbx"}, {"Normal", "KQP"}, 0);
    row("update server", {"checkForUpdate_cbx"}, {"Beijing Server", "Frankfurt Server", "Singapore Server"}, 0);
    row("input setting type", {"inputSettingType_cbx"}, {"Digital Input", "Pulse Counte"}, 0);
    row("GPIO 1 type", {"gpioType_cbx", "mudbusGpioType_cbx"}, {"Digital Input1", "Counter1"}, 0);
    row("GPIO 2 type", {"gpioType2_cbx"}, {"Digital Input2", "Counter2"}, 0);
    row("Z9 GPIO 1 type", {"z9GPIOType1_cbx"}, {"Digital Input1", "Digital Output1", "Counter"}, 0);
    row("Z9 GPIO 2 type", {"z9GPIOType2_cbx"}, {"Digital Input2", "Digital Output2", "Counter"}, 0);
    row("pull mode", {"z9GPIOPower1_cbx", "z9GPIOPower2_cbx"}, {"Pull Down", "Pull Up"}, 0);
    row("analog signal type", {"z9AIInput1Type_cbx", "z9AIInput2Type_cbx"}, {"4-20 mA", "0-10 V"}, 0);
    row("power-on state", {"z9keepPower_cbx"}, {"Power off", "Power on", "Last working status"}, 0);
    row("baud rate", {"rs485BaudRate_cbx", "rs232BaudRate_cbx", "z9SerialBaudRate_cbx"}, baud, 0);
    row("data bit", {"rs485Databit_cbx", "rs232Databit_cbx", "z9SerialDatabit_cbx"}, {"8 bits"}, 0);
    row("parity", {"rs485Parity_cbx", "rs232Parity_cbx", "z9SerialParity_cbx"}, {"None", "Odd", "Even"}, 0);
    row("stop bit", {"rs485Stopbit_cbx", "rs232Stopbit_cbx", "z9SerialStopbit_cbx"}, {"1 bits", "2 bits"}, 0);
    row("transparent protocol", {"rs232Protocol_cbx"}, {"TCP", "UDP", "TCP Server", "UDP Server"}, 0);
    row("serial type", {"z9SerialType_cbx"}, {"RS485 (Modbus Master)", "RS232"}, 0);
    // A current index of -1 means these boxes are built with no item selected.
    row("Z9 channel ID", numbered("z9ChannelId%1_cbx", 1, 20), ids, -1);
    row("channel ID row 1", {"modbusChannelId_cbx"}, ids, 0);
    row("channel ID rows 2-16", numbered("modbusChannelId%1_cbx", 2, 16), ids, -1);
    row("Z9 register type", numbered("z9ChannelType%1_cbx", 1, 20), registers, 0);
    // Index 2 of the register list is "Input Register(INT16)".
    row("register type row 1", {"modbusChannelType_cbx"}, registers, 2);
    // Every row holds all twelve types: the page selects a row's type by its code.
    row("register type rows 2-16", numbered("modbusChannelType%1_cbx", 2, 16), registers, 2);
    row("join type", {"joinType_cbx"}, {"OTAA", "ABP"}, 0);
    row("LoRaWAN class", {"loraWorkingMode_cbx"}, {"Class A", "Class C"}, 0);
    row("spreading factor", {"adrSpr_cbx"}, {"SF7", "SF8", "SF9", "SF10", "SF11", "SF12"}, 0);
    // Index 2 of the rates is "2-SF10".
    row("data rate", {"datarate_cbx"}, rates, 2);
    row("RX2 data rate", {"rx2Datarate_cbx"}, rates, 0);
    // The eight boxes maxDatarate0 to maxDatarate7 start at index 5, which is "5-SF7BW125".
    row("channel max data rate", numbered("maxDatarate%1_cbx", 0, 7), channelRates, 5);
    // operator<< appends fixedLoraChannelDatarate_cbx to the eight minimum-rate boxes, giving nine
    // boxes for this row.
    row("channel min data rate", numbered("minDatarate%1_cbx", 0, 7) << "fixedLoraChannelDatarate_cbx",
        channelRates, 0);
    row("TX power", {"txPower_cbx"}, txPower, 0);
    row("frequency plan", {"supportFre_cbx", "supportFre2_cbx"}, plans, 0);
    row("AS923 channel plan", {"channelPlan_cbx"}, {"AS923-1", "AS923-2"}, 0);
    row("CN470 mode", {"freCN470_cbx"}, {QString::fromUtf8("CN470同频"), QString::fromUtf8("CN470异频")}, 0);
    row("trigger", {"if_cbx"}, {"", "Time(0 time zone)", "The signal is weak", "Digital Input1", "Digital Input2",
        "Digital Input1 or Digital Input2", "Digital Input1 and Digital Input2", "Received an message",
        "The device restarts ", "Analog1", "Analog2", "Channel", "Counter1", "Counter2"}, 0);
    row("action", {"then1_cbx", "then2_cbx", "then3_cbx"}, {"", "Send a status message", "Send a custom message",
        "Send an alarm", "Output1", "Output2", "Restart the device"}, 0);
    row("output behaviour", {"level1_cbx", "level2_cbx", "level3_cbx"}, {"will be activate", "will be de-activate",
        "will change state", "will follow the input to change"}, 0);
    row("input level", {"inputLevel_cbx"}, {"goes active (rising edge-triggered)",
        "goes inactive (falling edge-triggered)", "changes state(trigger on rising or falling edge)",
        "is active (high level triggered)", "is inactive (low level triggered)"}, 0);
    row("analog condition", {"analogStatus_cbx"}, {"above", "below", "within"}, 0);
    row("channel condition", {"mudbusStatus_cbx"}, {"false", "true", "above", "below", "within"}, 0);
    row("day", {"timeisDay_cbx"}, {"Every Day", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
        "Sunday", "Weekday", "Weekend"}, 0);
    row("time unit", {"delayTimeSec1_cbx", "delayTimeSec2_cbx", "delayTimeSec3_cbx", "durationSec1_cbx",
        "durationSec2_cbx", "durationSec3_cbx", "lowLevelSec1_cbx", "lowLevelSec2_cbx", "lowLevelSec3_cbx",
        "highLevelSec1_cbx", "highLevelSec2_cbx", "highLevelSec3_cbx", "continueTime_cbx", "setLockoutTime_cbx",
        "continueTimeAnalog_cbx", "setLockoutTimeAnalog_cbx", "continueTimeMudbus_cbx", "setLockoutTimeMudbus_cbx"},
        units, 0);
}

void tst_MainForm::comboLists()
{
    QFETCH(QStringList, combos);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    MainFormFixture f;
    FormTexts texts(&f.ui);
    int checked = 0;
    // Round 0 checks the built form, then runs a pass. Round 1 checks the form after that pass,
    // then runs another one, which nothing checks afterwards.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString &name : combos) {
            auto *combo = f.window.findChild<QComboBox *>(name);
            // QVERIFY2 returns from the test function, so a missing box ends the row at once.
            QVERIFY2(combo, qPrintable(name + " is not in the form"));
            ++checked;
            QStringList actual;
            for (int i = 0; i < combo->count(); ++i)
                actual << combo->itemText(i);
            QCOMPARE(actual, items);
            // After a second pass every list starts again at its first item.
            QCOMPARE(combo->currentIndex(), pass == 0 ? current : 0);
        }
        texts.retranslate(&f.window);
    }
    // Each name is counted once per round. For example, the three "baud rate" boxes give 6.
    QCOMPARE(checked, 2 * combos.size());
}

// Provides main(), which creates the application object the widgets need and then runs each
// private slot.
QTEST_MAIN(tst_MainForm)
#include "tst_main_form.moc"
