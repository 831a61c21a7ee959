// The names that code looks up in the forms at run time: every one is in the built form
// with the class the code needs, and a missing one is reported, never passed over quietly.
#include <QtTest>
#include <QComboBox>
#include <QStackedWidget>

#include "ui_zelktool.h"
#include "DeviceSettingForm.h"
#include "MainFormFixture.h"
#include "PageInputSetup.h"
#include "TempAppDir.h"
#include "status/SensorLayout.h"

// Each test finds names in the widgets a MainFormFixture builds, and dir gives the config path
// that setCommandAndApplicationData is handed.
class tst_FormNames : public QObject
{
    Q_OBJECT
private slots:
    void pageInputNamesAreInTheForm();
    void missingPageInputNameIsReported();
    void sensorLayoutNamesAreInTheForms_data();
    void sensorLayoutNamesAreInTheForms();

private:
    TempAppDir dir;
};

void tst_FormNames::pageInputNamesAreInTheForm()
{
    MainFormFixture f;
    const QList<PageInputSetup::NamedWidget> names = PageInputSetup::names();
    // A lower bound on the name count, so that an empty or cut-down list cannot pass the loop
    // below without checking anything.
    QVERIFY(names.size() > 100);
    QStringList wrong;
    for (const PageInputSetup::NamedWidget &n : names) {
        const QList<QWidget *> found = f.window.findChildren<QWidget *>(n.name);
        // A name must match exactly one widget of the needed class; a duplicate name fails here as
        // well as a missing one.
        if (found.size() != 1 || !found.first()->inherits(n.className))
            wrong << QString("%1 (%2, found %3)").arg(n.name, QLatin1String(n.className)).arg(found.size());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

void tst_FormNames::missingPageInputNameIsReported()
{
    MainFormFixture f;
    // Deleting the combo box removes the name from the window's tree, so the lookup in
    // setCommandAndApplicationData must fail and log.
    delete f.window.findChild<QComboBox *>("if_cbx");
    // The critical message must appear; QTest fails the test if an ignored message is never
    // emitted.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("PageInputSetup no widget named \"if_cbx\""));
    PageInputSetup::setCommandAndApplicationData(&f.window, dir.path() + "/config.ini");
    // The others still got their data.
    QCOMPARE(f.ui.then1_cbx->itemData(6), QVariant(6));
}

void tst_FormNames::sensorLayoutNamesAreInTheForms_data()
{
    QTest::addColumn<QString>("tag");
    // One row per known model tag, plus a tag no model matches, so the layout's fallback path is
    // checked too.
    for (const QString &tag : sensorModelTags())
        QTest::newRow(qPrintable(tag)) << tag;
    QTest::newRow("no known model") << QString("XX00");
}

void tst_FormNames::sensorLayoutNamesAreInTheForms()
{
    QFETCH(QString, tag);
    MainFormFixture f;
    DeviceSettingForm settings(f.ui.deviceSetting_stackedWidgetPage);
    QWidget *settingsPage = f.ui.deviceSetting_stackedWidgetPage;
    // Names for the device-setting form are looked for only inside its page; all others must exist
    // somewhere outside that page, so a same-named widget on the wrong form does not count.
    const auto exists = [&](SensorLayout::Form form, const QString &name) {
        if (form == SensorLayout::DeviceSettingForm)
            return settingsPage->findChild<QWidget *>(name) != nullptr;
        for (QWidget *w : f.window.findChildren<QWidget *>(name))
            if (!settingsPage->isAncestorOf(w))
                return true;
        return false;
    };
    QStringList missing;
    int names = 0;
    // Two link kinds, two editions and two power states give eight inputs per tag, each of which
    // may pick different steps and texts.
    for (bool nfc : {false, true}) {
        for (bool v38 : {false, true}) {
            for (const char *power : {"0", "1"}) {
                SensorLayoutInput in;
                // With a tag AB12 the model text is RUAB12-01.
                in.modelText = "RU" + tag + "-01";
                in.swver = "V1.0.9";
                in.cachedSwver = "V1.0.9";
                in.isNfcLink = nfc;
                in.isV38vhEdition = v38;
                in.powerState = power;
                in.sensorValue9 = "1";
                in.sensorValue10 = "1";
                const SensorLayout layout = sensorLayoutFor(in);
                for (const SensorLayout::Visibility &v : layout.steps) {
                    ++names;
                    if (!exists(v.form, v.object))
                        missing << v.object;
                }
                for (const SensorLayout::Text &t : layout.texts) {
                    ++names;
                    if (!exists(t.form, t.object))
                        missing << t.object;
                }
            }
        }
    }
    // The same name often fails for several of the eight inputs, so each is reported once.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    if (tag != "XX00")
        QVERIFY(names > 0);
}

QTEST_MAIN(tst_FormNames)
#include "tst_form_names.moc"
