/*
 * Tests DeviceSettingForm, the widget tree of the Device Settings page, against fixed geometry,
 * widget counts, per-widget properties and its retranslate() pass. For each test, init() builds a
 * 941 by 511 QStackedWidget whose only page holds the form, and waits until it is exposed;
 * cleanup() deletes the form, the stack and the temporary app directory in that order. Data-driven
 * slots look widgets up by object name through widget<T>(). Two QTranslator subclasses show which
 * texts retranslate() looks up in the "DeviceSettingModel" context, and whether the Chinese
 * catalogue has all of them.
 */
#include "DeviceSettingForm.h"
#include "MyCombobox.h"
#include "TempAppDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// Marks every text of the form's context, so a test sees which texts went
// through the catalogue. "questionMark" stays as it is, like in the real one.
class MarkingTranslator : public QTranslator
{
public:
    // This translator loads no file, so isEmpty is overridden to present it as holding texts.
    bool isEmpty() const override { return false; }
    // For other contexts and for "questionMark" it returns a null QString, so lookup falls back to
    // the source text. Every other form text comes back wrapped in angle brackets, e.g. "Save"
    // becomes "<Save>".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "DeviceSettingModel") != 0 || qstrcmp(source, "questionMark") == 0)
            return QString();
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
};

// Serves a .ts catalogue's context "DeviceSettingModel" and notes every text
// the pass looked up that the catalogue lacks.
class CatalogueTranslator : public QTranslator
{
public:
    // Source text to translation, kept only for messages under the DeviceSettingModel context.
    QHash<QString, QString> texts;
    // Mutable because translate() is const yet must record lookups with no entry; a key is added
    // once per failed lookup, so it can repeat.
    mutable QStringList missing;

    // Walks the start elements of the .ts XML: each <name> sets the current context and each
    // <source> the current source. A <translation> under DeviceSettingModel stores the pair, which
    // relies on the source coming before its translation within a message.
    bool read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString context, source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && context == QLatin1String("DeviceSettingModel"))
                texts.insert(source, xml.readElementText());
        }
        // False when the XML is malformed; an unopenable file already returned false above.
        return !xml.hasError();
    }
    bool isEmpty() const override { return false; }
    // A key absent from texts is noted in missing, and value() then gives a null QString, so the
    // source text is shown.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "DeviceSettingModel") != 0)
            return QString();
        const QString key = QString::fromUtf8(source);
        if (!texts.contains(key))
            missing << key;
        return texts.value(key);
    }
};

// Labels in the form keep trailing blanks in their texts; this builds the n spaces their expected
// texts need.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Shared expected text of the PAR unit labels, written with Unicode escapes.
const QString parUnit = QStringLiteral("\u03bcmol\u00b7m\u207b\u00b2\u00b7s\u207b\u00b9");

// Texts only; item data is ignored.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
}

// Each slot gets a fresh stack, page and form from init(), so changes a test makes do not carry
// over.
class tst_DeviceSettingForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameOfTheForm();
    void widgetKindsFollowTheirRules();
    void maximumLengths_data();
    void maximumLengths();
    void passwordAndReadOnlyFields();
    void setValueSpinBoxes();
    void fixedSizes_data();
    void fixedSizes();
    void hidingDataFrames();
    void fixedTexts_data();
    void fixedTexts();
    void toolTips();
    void comboListsSurviveRepeatedPasses_data();
    void comboListsSurviveRepeatedPasses();
    void passResetsWhatItOwnsOnly();
    void passLooksUpInFormContext();
    void chineseCatalogueCoversTheForm();
    void tabFollowsCreationOrder_data();
    void tabFollowsCreationOrder();

private:
    // findChild searches the page recursively. A missing name is logged with its class, so a
    // renamed widget shows in the log before the caller's QVERIFY fails.
    template<typename T> T *widget(const char *name) const
    {
        T *w = page->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qWarning("no %s named %s", T::staticMetaObject.className(), name);
        return w;
    }

    // Raw pointers set up by init() and deleted by cleanup() around every slot.
    TempAppDir *appDir = nullptr;
    QStackedWidget *stack = nullptr;
    QWidget *page = nullptr;
    DeviceSettingForm *form = nullptr;
};

void tst_DeviceSettingForm::init()
{
    appDir = new TempAppDir;
    // As in the main form: a layout-less page 0 of a 941 by 511 stack.
    stack = new QStackedWidget;
    stack->resize(941, 511);
    page = new QWidget;
    page->setObjectName(QStringLiteral("deviceSetting_stackedWidgetPage"));
    stack->addWidget(page);
    // The form builds its widgets onto page, which the stack owns since addWidget.
    form = new DeviceSettingForm(page);
    // The visibility, geometry and focus checks need a shown, exposed window.
    stack->show();
    QVERIFY(QTest::qWaitForWindowExposed(stack));
}

void tst_DeviceSettingForm::cleanup()
{
    // The form goes first, then the stack, which takes page and its children with it, then the app
    // directory; resetting the pointers leaves nothing dangling between tests.
    delete form;
    form = nullptr;
    delete stack;
    stack = nullptr;
    page = nullptr;
    delete appDir;
    appDir = nullptr;
}

void tst_DeviceSettingForm::frameOfTheForm()
{
    QCOMPARE(page->objectName(), QStringLiteral("deviceSetting_stackedWidgetPage"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(form->tabWidget->parentWidget(), page);
    // 951 wide, 10 more than the 941 stack, so the tab widget runs past the page's right edge.
    QCOMPARE(form->tabWidget->geometry(), QRect(0, 0, 951, 511));
    QCOMPARE(form->tabWidget->count(), 1);
    QCOMPARE(form->tabWidget->currentIndex(), 0);
    QCOMPARE(form->tabWidget->widget(0), form->tab_3);
    QCOMPARE(form->tabWidget->tabText(0), QStringLiteral("Basic"));

    QScrollArea *scroll = form->deviceSetting_ScrollArea;
    // 451 high, 60 less than the stack, leaving room for the tab bar.
    QCOMPARE(scroll->geometry(), QRect(0, 0, 941, 451));
    QVERIFY(scroll->widgetResizable());
    QCOMPARE(scroll->widget(), form->deviceSetting_scrollAreaWidget);
    QCOMPARE(form->deviceSetting_scrollAreaWidget->layout(), form->gridLayout_11);

    // The groups and the Save button in the middle column, top to bottom.
    const QList<QWidget *> column = {form->groupBox_2, form->cellularSetting_gb,
                                     form->dataCollectionSetting_gb, form->calibrationSetting_gb,
                                     form->alarmSetting_gb, form->thresholdSetting_gb,
                                     form->deviceSettingSave_btn};
    // Rows 0 to 6 of column 1 hold the six groups and then Save, and each must be visible.
    for (int row = 0; row < column.size(); ++row) {
        QLayoutItem *item = form->gridLayout_11->itemAtPosition(row, 1);
        QVERIFY(item);
        QCOMPARE(item->widget(), column.at(row));
        QVERIFY(column.at(row)->isVisible());
    }
    // Centred: the spacers of row 0 leave equal room on both sides.
    const QRect basic = form->groupBox_2->geometry();
    const int contentWidth = form->deviceSetting_scrollAreaWidget->width();
    // right() is left + width - 1, so the tolerance of 2 absorbs that and rounding: with left 100,
    // width 741 and content 941, right is 840, and 941 - 840 = 101 against 100 passes.
    QVERIFY(qAbs(basic.left() - (contentWidth - basic.right())) <= 2);

    // The style sheet draws the Save button by its property.
    QCOMPARE(form->deviceSettingSave_btn->property("ul_pushbutton"), QVariant(true));
    QCOMPARE(form->deviceSettingSave_btn->text(), QStringLiteral("Save"));
    QCOMPARE(form->deviceSettingSave_btn->width(), 70);
}

void tst_DeviceSettingForm::widgetKindsFollowTheirRules()
{
    QWidget *content = form->deviceSetting_scrollAreaWidget;

    const QList<QToolButton *> helps = content->findChildren<QToolButton *>();
    // 40 help buttons, each empty of text but with a tip, all marked by the tipType property the
    // style sheet uses.
    QCOMPARE(helps.size(), 40);
    for (QToolButton *help : helps) {
        QVERIFY2(help->text().isEmpty(), qPrintable(help->objectName()));
        QVERIFY2(!help->toolTip().isEmpty(), qPrintable(help->objectName()));
        QCOMPARE(help->property("tipType"), QVariant(QStringLiteral("questionMark")));
        QVERIFY(help->isEnabled());
        QCOMPARE(help->cursor().shape(), Qt::WhatsThisCursor);
    }

    const QList<QPushButton *> buttons = content->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 16);
    for (QPushButton *button : buttons)
        QVERIFY2(button->property("ul_pushbutton").toBool(), qPrintable(button->objectName()));

    const QList<QComboBox *> combos = content->findChildren<QComboBox *>();
    QCOMPARE(combos.size(), 8);
    for (QComboBox *combo : combos) {
        // Each list must be the MyCombobox subclass, not a plain QComboBox.
        QVERIFY2(dynamic_cast<MyCombobox *>(combo), qPrintable(combo->objectName()));
        QVERIFY(combo->objectName().endsWith(QLatin1String("_cbx")));
    }
    // These two lists start empty; passResetsWhatItOwnsOnly shows the pass keeps what is added to
    // them later.
    QCOMPARE(form->loraDeviceType_cbx->count(), 0);
    QCOMPARE(form->screenDisplayMode_cbx->count(), 0);

    const QList<QCheckBox *> boxes = content->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 46);
    for (QCheckBox *box : boxes) {
        QVERIFY2(!box->isChecked() && box->text().isEmpty() && box->isVisible(), qPrintable(box->objectName()));
        QVERIFY(box->objectName().endsWith(QLatin1String("_cb")));
    }

    int edits = 0;
    for (QLineEdit *edit : content->findChildren<QLineEdit *>()) {
        // A spin box owns an inner QLineEdit; those are skipped so that only the form's own 84
        // edits count.
        if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            continue;
        ++edits;
        QVERIFY2(edit->objectName().endsWith(QLatin1String("_lineedit")), qPrintable(edit->objectName()));
        // No validator at construction: validators are set on these edits later.
        QVERIFY2(edit->text().isEmpty() && edit->isEnabled() && edit->validator() == nullptr,
                 qPrintable(edit->objectName()));
    }
    QCOMPARE(edits, 84);

    int frames = 0;
    for (QFrame *frame : content->findChildren<QFrame *>()) {
        // Exact class match, so QFrame subclasses such as QLabel or QScrollArea are left out and
        // only plain frames count.
        if (frame->metaObject() != &QFrame::staticMetaObject)
            continue;
        ++frames;
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QVERIFY2(frame->isVisible(), qPrintable(frame->objectName()));
    }
    QCOMPARE(frames, 136);
}

void tst_DeviceSettingForm::maximumLengths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("threshold over") << "thresholdTempGrater_lineedit" << 5;
    QTest::newRow("threshold below") << "thresholdSoilLess_lineedit" << 5;
    QTest::newRow("CO2 below") << "thresholdCo2Less_lineedit" << 4;
    QTest::newRow("threshold interval") << "thresholdH2SCollectInterval_lineedit" << 4;
    QTest::newRow("threshold duration") << "thresholdPARContinueTime_lineedit" << 4;
    QTest::newRow("threshold lock time") << "thresholdPARLockTime_lineedit" << 5;
    QTest::newRow("TVOC over") << "thresholdTVOCGrater_lineedit" << 5;
    QTest::newRow("alarm interval") << "alarmSettingLeakageReport_lineedit" << 4;
    QTest::newRow("alarm times") << "alarmSettingInvasionTimes_lineedit" << 4;
    QTest::newRow("calibration") << "calibrationSettingTemp_lineedit" << 6;
    QTest::newRow("calibration TVOC") << "calibrationSettingTVOC_lineedit" << 6;
    QTest::newRow("calibration conductivity") << "calibrationSettingConductivity_lineedit" << 8;
    QTest::newRow("calibration pressure") << "calibrationSettingPressure_lineedit" << 8;
    QTest::newRow("calibration H2S") << "calibrationSettingH2S_lineedit" << 8;
    QTest::newRow("calibration barometric") << "calibrationSettingBarometric_lineedit" << 8;
    QTest::newRow("outlier range") << "calibrationSettingDistanceAbnormalSetValue_lineedit" << 6;
    QTest::newRow("outlier value") << "calibrationSettingDistanceAbnormalFinnalValue_lineedit" << 6;
    QTest::newRow("reporting interval") << "loraReportingInterval_lineedit" << 32;
    QTest::newRow("response time") << "responseTime_lineedit" << 32;
    QTest::newRow("register time") << "registerTime_lineedit" << 32;
    QTest::newRow("temperature calibration") << "loraTempCaliVal_lineedit" << 6;
    QTest::newRow("old password") << "channelOldPwd_lineedit" << 6;
    QTest::newRow("confirm password") << "channelReNewPwd_lineedit" << 6;
}

void tst_DeviceSettingForm::maximumLengths()
{
    QFETCH(QString, name);
    QFETCH(int, maxLength);
    QLineEdit *edit = widget<QLineEdit>(name.toLatin1().constData());
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), maxLength);
    // Typing past the limit is refused.
    QTest::keyClicks(edit, QString(40, QLatin1Char('7')));
    QCOMPARE(edit->text().size(), maxLength);
}

void tst_DeviceSettingForm::passwordAndReadOnlyFields()
{
    for (QLineEdit *edit : {form->channelOldPwd_lineedit, form->channelNewPwd_lineedit,
                            form->channelReNewPwd_lineedit, form->cellularApnPwd_lineedit})
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
    // The APN password is both a password field and read-only; typing into any of these read-only
    // edits leaves it empty.
    for (QLineEdit *edit : {form->cellularApnValue_lineedit, form->cellularApnUser_lineedit,
                            form->cellularApnPwd_lineedit}) {
        QVERIFY(edit->isReadOnly());
        QTest::keyClicks(edit, QStringLiteral("internet"));
        QVERIFY(edit->text().isEmpty());
    }
    QCOMPARE(form->cellularApnUser_lineedit->echoMode(), QLineEdit::Normal);
    // The two outlier edits are capped at 50 pixels wide.
    QCOMPARE(form->calibrationSettingDistanceAbnormalSetValue_lineedit->maximumWidth(), 50);
    QCOMPARE(form->calibrationSettingDistanceAbnormalFinnalValue_lineedit->maximumWidth(), 50);
}

void tst_DeviceSettingForm::setValueSpinBoxes()
{
    const QList<QSpinBox *> boxes = form->deviceSetting_scrollAreaWidget->findChildren<QSpinBox *>();
    QCOMPARE(boxes.size(), 5);
    for (QSpinBox *box : {form->calibrationSettingTempAbnormalValue_sb, form->calibrationSettingSoilAbnormalValue_sb,
                          form->calibrationSettingLiquidAbnormalValue_sb, form->calibrationSettingPARAbnormalValue_sb,
                          form->calibrationSettingDistanceAbnormalValue_sb}) {
        QVERIFY(boxes.contains(box));
        QCOMPARE(box->value(), 10);
        // Stepping down from 10 stays at 10, so 10 is the minimum.
        box->stepDown();
        QCOMPARE(box->value(), 10);
        QList<int> offered = {box->value()};
        // Nine steps up note each new value. Going from 10 to 90 in steps of 10 takes eight steps,
        // so the ninth lands on the maximum and adds nothing.
        for (int i = 0; i < 9; ++i) {
            box->stepUp();
            if (box->value() != offered.last())
                offered << box->value();
        }
        QCOMPARE(offered, QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90}));
        // One more step stays at 90, confirming the maximum.
        box->stepUp();
        QCOMPARE(box->value(), 90);
    }
}

void tst_DeviceSettingForm::fixedSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // Title rows and Basic rows: fixed heights, whatever the group's width.
    QTest::newRow("basic title") << "widget_195" << -1 << 37;
    QTest::newRow("threshold title") << "widget_201" << -1 << 37;
    QTest::newRow("calibration title") << "widget_200" << -1 << 27;
    QTest::newRow("device type row") << "loraDeviceType_frame" << -1 << 30;
    QTest::newRow("solenoid row") << "solenoidWiringSwitch_frame" << -1 << 40;
    QTest::newRow("power supply row") << "devicePowerSupply_frame" << -1 << 40;
    QTest::newRow("intelligent report row") << "intelligentReport_frame" << -1 << 42;
    QTest::newRow("allow calibration row") << "loraAllowCalibration_frame" << -1 << 30;
    QTest::newRow("temperature calibration row") << "loraTempCalibration_frame" << -1 << 50;
    QTest::newRow("confirm password row") << "channelChangePwd_frame" << -1 << 30;
    // Name labels of fixed width.
    QTest::newRow("threshold name") << "thresholdSettingName_label" << 186 << -1;
    QTest::newRow("threshold illumination name") << "label_583" << 186 << -1;
    QTest::newRow("calibration name") << "calibrationSettingH2SName_lable" << 186 << -1;
    QTest::newRow("abnormal name") << "label_542" << 186 << -1;
    QTest::newRow("APN name") << "label_157" << 186 << -1;
    QTest::newRow("temperature unit name") << "label_404" << 155 << -1;
    QTest::newRow("pressure unit name") << "label_412" << 180 << -1;
}

void tst_DeviceSettingForm::fixedSizes()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QWidget *w = widget<QWidget>(name.toLatin1().constData());
    QVERIFY(w);
    // Only the dimensions given as 0 or more are compared.
    if (width >= 0)
        QCOMPARE(w->width(), width);
    if (height >= 0)
        QCOMPARE(w->height(), height);
}

void tst_DeviceSettingForm::hidingDataFrames()
{
    // Grid row 14 of the Basic Settings group stays empty.
    QVERIFY(!form->gridLayout_19->itemAtPosition(14, 0));

    // PAR keeps its Duration and Lock Time rows outside the data frame.
    form->thresholdSettingPARData_frame->hide();
    QVERIFY(!form->thresholdPARGrater_lineedit->isVisible());
    QVERIFY(!form->thresholdPARCollectInterval_lineedit->isVisible());
    QVERIFY(form->thresholdPARContinueTime_lineedit->isVisible());
    QVERIFY(form->thresholdPARLockTime_lineedit->isVisible());
    QVERIFY(form->thresholdSettingPAR_cb->isVisible());

    // Unlike PAR, temperature's data frame takes all five value rows with it, and its help button
    // adcTip_26 too.
    form->thresholdSettingTempData_frame->hide();
    const QList<QWidget *> tempRows = {form->thresholdTempGrater_lineedit, form->thresholdTempLess_lineedit,
                                       form->thresholdTempCollectInterval_lineedit, form->thresholdTempContinueTime_lineedit,
                                       form->thresholdTempLockTime_lineedit, form->adcTip_26};
    for (QWidget *w : tempRows)
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(form->thresholdSettingTemp_cb->isVisible());

    // Soil shows Lock Time above Duration.
    QVERIFY(form->thresholdSoilLockTime_frame->y() < form->thresholdSoilDuration_frame->y());

    // A calibration row hides as one; its data frame alone leaves the enable line.
    form->calibrationSettingTempData_frame->hide();
    QVERIFY(form->calibrationSettingTemp_cb->isVisible());
    QVERIFY(form->calibrationSettingTempAbnormal_cb->isVisible());
    // Hiding the outer row frame takes the enable check box and the abnormal spin box with it.
    form->calibrationSettingTemp_frame->hide();
    QVERIFY(!form->calibrationSettingTemp_cb->isVisible());
    QVERIFY(!form->calibrationSettingTempAbnormalValue_sb->isVisible());

    // The alarm data frame holds both value rows.
    form->alarmSettingLeakageData_frame->hide();
    QVERIFY(!form->alarmSettingLeakageTimes_lineedit->isVisible());
    QVERIFY(form->alarmSettingLeakage_cb->isVisible());
}

void tst_DeviceSettingForm::fixedTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Units that the page rewrites or that sit beside fields, set at construction.
    QTest::newRow("threshold temperature over") << "thresholdTemGraterUnit_label" << QStringLiteral("\u00b0C");
    // Trailing blanks are part of the expected text; QCOMPARE matches it exactly.
    QTest::newRow("threshold temperature below") << "thresholdTemLessUnit_label" << QStringLiteral("\u00b0C") + blanks(2);
    QTest::newRow("threshold pressure over") << "label_323" << QStringLiteral("kPa") + blanks(2);
    QTest::newRow("threshold PAR over") << "label_310" << parUnit;
    QTest::newRow("threshold PAR below") << "label_311" << parUnit;
    QTest::newRow("threshold H2S interval") << "label_661" << QStringLiteral("s") + blanks(4);
    QTest::newRow("threshold liquid below") << "label_306" << QStringLiteral("m") + blanks(4);
    QTest::newRow("calibration temperature") << "calibrationSettingTempUnit_label_1" << QStringLiteral("\u00b0C");
    QTest::newRow("calibration temperature input") << "calibrationSettingTempUnit_label2" << QStringLiteral("\u00b0C");
    QTest::newRow("calibration PAR") << "label_526" << parUnit;
    QTest::newRow("abnormal PAR") << "calibrationSettingTempUnit_label_8" << parUnit;
    QTest::newRow("calibration barometric") << "label_471" << "hPa";
    QTest::newRow("outlier sign") << "label_654" << QStringLiteral("\u00b1");
    QTest::newRow("outlier value unit") << "label_2" << "mm";
    QTest::newRow("reporting interval") << "label_422" << "min";
    QTest::newRow("response time") << "label_423" << QStringLiteral("s") + blanks(2);
    QTest::newRow("alarm interval") << "label_637" << QStringLiteral("min") + blanks(2);
    // Empty at construction; passResetsWhatItOwnsOnly shows the pass empties it again after the
    // page writes to it.
    QTest::newRow("alarm times") << "label_639" << "";
    // Captions whose blanks and line breaks are part of the text.
    QTest::newRow("solenoid") << "label_483" << "Solenoid Valve Wiring\nSwitch";
    QTest::newRow("intelligent report") << "label_322" << "Temperature Intelligent \nReport";
    QTest::newRow("change password") << "label_445" << QStringLiteral("Change Password") + blanks(9);
    QTest::newRow("new password") << "label_104" << QStringLiteral("New Password") + blanks(14);
    QTest::newRow("outlier range") << "label_653" << QStringLiteral("Outlier Range") + blanks(13);
    QTest::newRow("set value") << "label_657" << QStringLiteral("Set Value") + blanks(14);
    QTest::newRow("illumination") << "label_583" << " Illumination";
    QTest::newRow("temperature below") << "label_478" << QStringLiteral("Below") + blanks(3);
    QTest::newRow("interval") << "label_546" << "Data Collecting Interval ";
    // Sample value shown at construction; the pass puts this same text back (see
    // passResetsWhatItOwnsOnly).
    QTest::newRow("sample current") << "loraTempCaliCurrent_label" << QStringLiteral("Current value:28.08\u00b0C");
    QTest::newRow("sample final") << "loraTempCaliFinal_label" << QStringLiteral("Final value:28.08C(82.4\u00b0F)");
    QTest::newRow("Y6 unit") << "label_407" << QStringLiteral("\u00b0C");
    QTest::newRow("raw value") << "calibrationSettingPARCRV_label" << "";
}

void tst_DeviceSettingForm::fixedTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QLabel *label = widget<QLabel>(name.toLatin1().constData());
    QVERIFY(label);
    // An exact comparison, so blanks, line breaks and escaped unit signs must all match.
    QCOMPARE(label->text(), text);
}

void tst_DeviceSettingForm::toolTips()
{
    // The rich tool tips store their blanks as non-breaking spaces.
    const QString nbsp(QChar(0x00a0));
    const auto rich = [](const QString &inner) {
        return QStringLiteral("<html><head/><body>") + inner + QStringLiteral("</body></html>");
    };

    QString smartReport = QStringLiteral("<p>When the temperature has increased or decreased by more than "
                                         "2\u2103 (35.6\u2109),<br/>the device will automatically report "
                                         "the latest  temperature.</p>");
    // Every plain space of the expected paragraph becomes a non-breaking space before it is
    // wrapped in the HTML frame, including the double space before "temperature".
    smartReport.replace(QLatin1Char(' '), nbsp);
    QCOMPARE(form->adcTip_9->toolTip(), rich(smartReport));

    QString abnormal = QStringLiteral("<p>Explanation of Abnormal Value Calculation: Setting value=| A -B | / C * "
                                      "100%.\uff08 A=current measured value; B=previous measured value; C=maximum "
                                      "range;\uff09If the current measured value exceeds the set value after "
                                      "calculation by the previous formula, it is abnormal. It needs to be "
                                      "remeasured.</p>");
    abnormal.replace(QLatin1Char(' '), nbsp);
    // Five abnormal-value help buttons carry the same text.
    for (QToolButton *help : {form->cellularTip_33, form->cellularTip_21, form->cellularTip_19,
                              form->cellularTip_23, form->cellularTip_18})
        QCOMPARE(help->toolTip(), rich(abnormal));

    // Only fragments are checked here, each with a quirk of its text: a non-breaking space, a
    // stray space, a double full stop, HTML quote entities.
    QVERIFY(form->cellularTip_31->toolTip().contains(QStringLiteral("previous value\u00a0 that will")));
    QVERIFY(form->adcTip_7->toolTip().contains(QStringLiteral("the value of \u00b0C. </p>")));
    QVERIFY(form->adcTip_26->toolTip().contains(QStringLiteral("reported immediately..</p>")));
    QVERIFY(form->adcTip_33->toolTip().contains(QStringLiteral("&quot;Lockout Time&quot; for 10s")));
    // A plain text, not rich text.
    QCOMPARE(form->adcTip_4->toolTip(), QStringLiteral("When disabled, the device will no longer collect the data."));

    // Duration and Lock Time help buttons share their texts across the blocks.
    QCOMPARE(form->adcTip_41->toolTip(), form->adcTip_26->toolTip());
    QCOMPARE(form->adcTip_40->toolTip(), form->adcTip_33->toolTip());
    // The Duration and Lock Time texts differ from each other.
    QVERIFY(form->adcTip_41->toolTip() != form->adcTip_40->toolTip());

    // The calibration group's help buttons show their tips without a time limit.
    QCOMPARE(form->cellularTip_24->toolTipDuration(), 0);
    // Fixed size policy keeps the help button from stretching in its row.
    QCOMPARE(form->cellularTip_24->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

void tst_DeviceSettingForm::comboListsSurviveRepeatedPasses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("temperature unit") << "loraTempUnit_cbx" << QStringList{QStringLiteral("\u00b0C"), QStringLiteral("\u00b0F")};
    QTest::newRow("pressure unit") << "pressureUnit_cbx" << QStringList{"kPa", "Bar", "MPa"};
    QTest::newRow("application mode") << "applicationMode_cbx" << QStringList{"CTWing"};
    QTest::newRow("power supply") << "devicePowerSupply_cbx"
                                  << QStringList{"Return to previous working state", "Device On,Valve Off", "Device On,Valve On"};
    QTest::newRow("class type") << "classType_cbx" << QStringList{"Class A", "Class C"};
    QTest::newRow("data reporting") << "dataReporting_cbx" << QStringList{"All", "Valve1 &Water Meter1", "Valve2 &Water Meter2"};
}

void tst_DeviceSettingForm::comboListsSurviveRepeatedPasses()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QComboBox *combo = widget<QComboBox>(name.toLatin1().constData());
    QVERIFY(combo);
    QCOMPARE(itemsOf(combo), items);
    QCOMPARE(combo->currentIndex(), 0);

    // What the page code may have done in between: another item, another choice.
    combo->addItem(QStringLiteral("added at run time"));
    combo->setCurrentIndex(combo->count() - 1);
    // Two passes in a row: a refill that appended would show duplicates after the second, and one
    // that kept the extra item would fail too.
    form->retranslate();
    form->retranslate();
    QCOMPARE(itemsOf(combo), items);
    QCOMPARE(combo->currentIndex(), 0);
    // The pass leaves the lists in the Arial family.
    QCOMPARE(combo->font().family(), QStringLiteral("Arial"));
}

void tst_DeviceSettingForm::passResetsWhatItOwnsOnly()
{
    // Each line below changes a different kind of state; the checks after the pass split them into
    // what it resets and what it keeps.
    form->pressureUnit_cbx->setCurrentText(QStringLiteral("MPa"));
    form->screenDisplayMode_cbx->addItems({QStringLiteral("Mode 1"), QStringLiteral("Mode 2")});
    form->screenDisplayMode_cbx->setCurrentIndex(1);
    form->loraDeviceType_cbx->addItem(QStringLiteral("Valve"));
    form->calibrationSettingTempCRV_label->setText(QStringLiteral("21.5"));
    form->calibrationSettingTempFV_label->setText(QStringLiteral("21.7"));
    form->calibrationSettingDistanceAbnormalMax_label->setText(QStringLiteral("10"));
    form->label_639->setText(QStringLiteral("times"));
    form->loraTempCaliCurrent_label->setText(QStringLiteral("Current value:20.00\u00b0C"));
    form->thresholdTemGraterUnit_label->setText(QStringLiteral("\u00b0F"));
    form->thresholdTempGrater_lineedit->setText(QStringLiteral("35"));
    form->calibrationSettingSoil_lineedit->setText(QStringLiteral("1.5"));
    form->calibrationSettingPARAbnormalValue_sb->setValue(50);
    form->thresholdSettingCo2_cb->setChecked(true);
    form->thresholdSettingH2S_frame->hide();

    form->retranslate();

    // Unit lists the pass fills are rebuilt and reset to their first item, so MPa falls back to
    // kPa.
    QCOMPARE(form->pressureUnit_cbx->currentText(), QStringLiteral("kPa"));
    // Lists the pass does not fill keep their items and the choice made.
    QCOMPARE(itemsOf(form->screenDisplayMode_cbx), QStringList({"Mode 1", "Mode 2"}));
    QCOMPARE(form->screenDisplayMode_cbx->currentIndex(), 1);
    QCOMPARE(itemsOf(form->loraDeviceType_cbx), QStringList({"Valve"}));
    // The raw and final value labels, the distance maximum and the times label come back empty.
    QVERIFY(form->calibrationSettingTempCRV_label->text().isEmpty());
    QVERIFY(form->calibrationSettingTempFV_label->text().isEmpty());
    QVERIFY(form->calibrationSettingDistanceAbnormalMax_label->text().isEmpty());
    QVERIFY(form->label_639->text().isEmpty());
    // The calibration sample goes back to its construction text.
    QCOMPARE(form->loraTempCaliCurrent_label->text(), QStringLiteral("Current value:28.08\u00b0C"));
    // Construction texts, fields and states are the page's from now on.
    QCOMPARE(form->thresholdTemGraterUnit_label->text(), QStringLiteral("\u00b0F"));
    QCOMPARE(form->thresholdTempGrater_lineedit->text(), QStringLiteral("35"));
    QCOMPARE(form->calibrationSettingSoil_lineedit->text(), QStringLiteral("1.5"));
    QCOMPARE(form->calibrationSettingPARAbnormalValue_sb->value(), 50);
    QVERIFY(form->thresholdSettingCo2_cb->isChecked());
    QVERIFY(!form->thresholdSettingH2S_frame->isVisible());
    // The tab text and window title come back unchanged.
    QCOMPARE(form->tabWidget->tabText(0), QStringLiteral("Basic"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));
}

void tst_DeviceSettingForm::passLooksUpInFormContext()
{
    MarkingTranslator translator;
    // Installed before the pass, so every lookup of retranslate() goes through the marking
    // translator.
    QCoreApplication::installTranslator(&translator);
    form->retranslate();

    QCOMPARE(form->label_424->text(), QStringLiteral("<Basic Settings>"));
    QCOMPARE(form->label_474->text(), QStringLiteral("<Threshold Settings>"));
    QCOMPARE(form->deviceSettingSave_btn->text(), QStringLiteral("<Save>"));
    QCOMPARE(form->tabWidget->tabText(0), QStringLiteral("<Basic>"));
    QCOMPARE(itemsOf(form->pressureUnit_cbx), QStringList({"<kPa>", "<Bar>", "<MPa>"}));
    QCOMPARE(form->adcTip_4->toolTip(), QStringLiteral("<When disabled, the device will no longer collect the data.>"));
    // MarkingTranslator gives "questionMark" back unchanged, so the property keeps the plain value
    // the style sheet matches.
    QCOMPARE(form->adcTip_4->property("tipType"), QVariant(QStringLiteral("questionMark")));
    // Fixed texts of the construction are not looked up.
    QCOMPARE(form->label_422->text(), QStringLiteral("min"));
    QCOMPARE(form->label_310->text(), parUnit);
    // Still empty: the pass does not fill this label.
    QVERIFY(form->label_639->text().isEmpty());

    // Once the translator is removed, a second pass restores the source texts, so nothing from the
    // first pass is kept.
    QCoreApplication::removeTranslator(&translator);
    form->retranslate();
    QCOMPARE(form->label_424->text(), QStringLiteral("Basic Settings"));
    QCOMPARE(itemsOf(form->pressureUnit_cbx), QStringList({"kPa", "Bar", "MPa"}));
    QCOMPARE(form->tabWidget->tabText(0), QStringLiteral("Basic"));
}

void tst_DeviceSettingForm::chineseCatalogueCoversTheForm()
{
    CatalogueTranslator catalogue;
    // RENDIVO_TEST_DATA is a path macro set at build time; the catalogue lies two levels above it
    // under resources/translations.
    QVERIFY(catalogue.read(QStringLiteral(RENDIVO_TEST_DATA "/../../resources/translations/zh_CN.ts")));
    QCoreApplication::installTranslator(&catalogue);
    form->retranslate();
    // Removed right after the pass and before any QCOMPARE can return early, so a failure here
    // does not leave the catalogue installed for later tests.
    QCoreApplication::removeTranslator(&catalogue);

    // Every text the pass looked up must be in the catalogue; the list shows each key that was
    // not.
    QCOMPARE(catalogue.missing, QStringList());
    QCOMPARE(form->label_424->text(), QStringLiteral("\u57fa\u672c\u8bbe\u7f6e"));
    // Translated, the pressure unit list still has its three items.
    QCOMPARE(form->pressureUnit_cbx->count(), 3);
    // The style sheet matches the untranslated value.
    for (QToolButton *help : form->deviceSetting_scrollAreaWidget->findChildren<QToolButton *>())
        QCOMPARE(help->property("tipType"), QVariant(QStringLiteral("questionMark")));
    // Every catalogue entry must carry a non-empty translation; the failure names the source text.
    for (auto it = catalogue.texts.cbegin(); it != catalogue.texts.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
}

void tst_DeviceSettingForm::tabFollowsCreationOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    // Groups in creation order: alarm, Basic Settings, threshold, calibration,
    // data collection, Save, cellular.
    QTest::newRow("alarm to basic") << "alarmSettingInvasionTimes_lineedit" << "screenAutoSleep_cb";
    QTest::newRow("basic rows") << "channelChangePwd_cb" << "adcTip_16";
    QTest::newRow("basic to threshold") << "dataReporting_cbx" << "thresholdSettingSoil_cb";
    QTest::newRow("threshold to calibration") << "thresholdTVOCGrater_lineedit" << "calibrationSettingDistance_cb";
    QTest::newRow("calibration to data collection") << "calibrationSettingPressure_btn" << "dataCollectionConductivity_cb";
    QTest::newRow("data collection to save") << "dataCollectionTempHumi_cb" << "deviceSettingSave_btn";
    QTest::newRow("save to cellular") << "deviceSettingSave_btn" << "cellularApnValue_lineedit";
    // Inside blocks.
    QTest::newRow("check box before help") << "screenAutoSleep_cb" << "adcTip_8";
    QTest::newRow("leakage fields first") << "alarmSettingLeakageTimes_lineedit" << "alarmSettingLeakage_cb";
    QTest::newRow("invasion check box first") << "alarmSettingInvasion_cb" << "alarmSettingInvasionReport_lineedit";
    QTest::newRow("soil below before over") << "thresholdSettingSoil_cb" << "thresholdSoilLess_lineedit";
    QTest::newRow("soil over then lock time") << "thresholdSoilGrater_lineedit" << "adcTip_34";
    QTest::newRow("PAR edits before check box") << "thresholdPARGrater_lineedit" << "thresholdSettingPAR_cb";
    QTest::newRow("PAR check box then duration") << "thresholdSettingPAR_cb" << "adcTip_41";
    QTest::newRow("calibration edit before button") << "calibrationSettingTemp_lineedit" << "calibrationSettingTemp_btn";
    QTest::newRow("distance button first") << "calibrationSettingDistance_btn" << "calibrationSettingDistance_lineedit";
    QTest::newRow("abnormal help then spin box") << "cellularTip_18" << "calibrationSettingTempAbnormalValue_sb";
    QTest::newRow("CO2 edit then manual calibration") << "calibrationSettingCo2_lineedit" << "calibrationSettingCo2MC_btn";
}

void tst_DeviceSettingForm::tabFollowsCreationOrder()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QWidget *start = widget<QWidget>(from.toLatin1().constData());
    QWidget *target = widget<QWidget>(to.toLatin1().constData());
    QVERIFY(start && target);
    // Keyboard focus and Tab only move within the active window, hence the activation and the
    // wait.
    stack->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(stack));
    // TabFocusReason, as if the focus had arrived by Tab.
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    // A single Tab from start must land on target, the next widget in the focus chain.
    QTest::keyClick(start, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
}

QTEST_MAIN(tst_DeviceSettingForm)
#include "tst_device_setting_form.moc"
