// The language toggle: the passes of both forms put the form lists back and the window gives
// the combo boxes the item data they had from construction, in either language.
#include "zelktool.h"

#include "ui_zelktool.h"

#include "MainFormFixture.h"
#include "ShownWindowTest.h"
#include "WidgetByName.h"

#include <QComboBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// A combo box's items with every role they carry, one line per item.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList lines;
    const QAbstractItemModel *model = combo->model();
    for (int i = 0; i < combo->count(); ++i) {
        const QModelIndex index = model->index(i, combo->modelColumn(), combo->rootModelIndex());
        const QMap<int, QVariant> roles = model->itemData(index);
        QStringList values;
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            values << QStringLiteral("%1=%2:%3").arg(it.key()).arg(QLatin1String(it.value().typeName()),
                                                                    it.value().toString());
        lines << values.join(QLatin1Char(' '));
    }
    return lines;
}

QVariantList userDataOf(const QComboBox *combo)
{
    QVariantList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i, Qt::UserRole);
    return data;
}

using Snapshot = QMap<QString, QStringList>;

// The pass leaves the LoRaWAN version list to the page, but refilling the join types runs the
// page's join-type handler, which fills it for OTAA, now current: versions by number.
const QStringList otaaVersions = {"0=QString:V1.0.2 256=int:1", "0=QString:V1.0.3 256=int:2",
                                  "0=QString:V1.1.0 256=int:3"};

}

class tst_LanguageToggle : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void twoTogglesGiveConstructionsItems_data();
    void twoTogglesGiveConstructionsItems();
    void chineseKeepsConstructionsData();
    void fetchAllKeepsItsFormText();

private:
    // Each combo box of the window by object name; the device-setting form's under its own
    // prefix, as it has names of the main form's too.
    QMap<QString, QComboBox *> combos() const;
    void openWindowWithCatalogue();
    void toggle()
    {
        widget<QPushButton>(window.get(), "min_btn_2")->click();
        chinese = !chinese;
    }
    void backToEnglish();

    bool chinese = false;
    Snapshot built;
    Snapshot toggledTwice;
};

QMap<QString, QComboBox *> tst_LanguageToggle::combos() const
{
    QMap<QString, QComboBox *> byName;
    const QWidget *settingsPage = widget(window.get(), "deviceSetting_stackedWidgetPage");
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        QString name = combo->objectName();
        if (settingsPage->isAncestorOf(combo))
            name.prepend(QLatin1String("DeviceSettingModel/"));
        while (byName.contains(name))
            name += QLatin1Char('+');
        byName.insert(name, combo);
    }
    return byName;
}

void tst_LanguageToggle::openWindowWithCatalogue()
{
    openWindow();
    installCatalogue();
}

// The translator outlives the window: the next window starts in English.
void tst_LanguageToggle::backToEnglish()
{
    if (window && chinese)
        toggle();
    closeWindow();
}

void tst_LanguageToggle::initTestCase()
{
    openWindowWithCatalogue();
    const QMap<QString, QComboBox *> all = combos();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        built.insert(it.key(), itemsOf(it.value()));
    toggle();   // Chinese
    QVERIFY(widget<QComboBox>(window.get(), "level1_cbx")->itemText(0) != QLatin1String("will be activate"));
    toggle();   // English again
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        toggledTwice.insert(it.key(), itemsOf(it.value()));
    closeWindow();
}

void tst_LanguageToggle::cleanup()
{
    backToEnglish();
}

void tst_LanguageToggle::twoTogglesGiveConstructionsItems_data()
{
    QTest::addColumn<QString>("name");
    QVERIFY(built.size() > 170);
    for (auto it = built.cbegin(); it != built.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void tst_LanguageToggle::twoTogglesGiveConstructionsItems()
{
    QFETCH(QString, name);
    QCOMPARE(toggledTwice.value(name), name == "loraVersion_cbx" ? otaaVersions : built.value(name));
}

void tst_LanguageToggle::chineseKeepsConstructionsData()
{
    openWindowWithCatalogue();
    QMap<QString, QVariantList> before;
    const QMap<QString, QComboBox *> all = combos();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        before.insert(it.key(), userDataOf(it.value()));
    toggle();

    // The output levels carry the texts the editor writes into its descriptions: in Chinese
    // the catalogue's.
    QTranslator catalogue;
    QVERIFY(catalogue.load(builtCatalogue()));
    QVariantList levels;
    for (const char *phrase : {"will be activate ", "will be de-activate ", "will change state",
                               "will follow the input to change"}) {
        const QString chinese = catalogue.translate("zelkTool", phrase);
        QVERIFY2(!chinese.isEmpty() && chinese != QLatin1String(phrase), phrase);
        levels << chinese;
    }
    for (const char *level : {"level1_cbx", "level2_cbx", "level3_cbx"})
        before.insert(QLatin1String(level), levels);
    before.insert("loraVersion_cbx", {1, 2, 3});

    QStringList differ;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (userDataOf(it.value()) != before.value(it.key()))
            differ << it.key();
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1String(", "))));
    QCOMPARE(widget<QComboBox>(window.get(), "smsCodeType_cbx")->findData(4), 1);
}

void tst_LanguageToggle::fetchAllKeepsItsFormText()
{
    openWindowWithCatalogue();
    QPushButton *fetchAll = widget<QPushButton>(window.get(), "z9ChannelFetchAll_btn");
    QTranslator catalogue;
    QVERIFY(catalogue.load(builtCatalogue()));
    toggle();
    QCOMPARE(fetchAll->text(), catalogue.translate("zelkTool", "Fetch All"));
    toggle();
    QCOMPARE(fetchAll->text(), QString("Fetch All"));
    QCOMPARE(widget<QPushButton>(window.get(), "z9AIFetch1_btn")->text(), QString("Fetch"));
}

QTEST_MAIN(tst_LanguageToggle)
#include "tst_language_toggle.moc"
