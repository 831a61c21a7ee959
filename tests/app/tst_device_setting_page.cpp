/*
 * Drives the main window's device-settings form through its widgets with no device attached, and
 * checks how the window's slots respond. init opens a fresh window for each test, and cleanup
 * deletes any Message boxes before closing it, so messagesShown only sees boxes raised by the
 * current test. A test usually sets the device fields with sensor(), makes the page current with
 * showPage(), and shows the target's parents with reveal(), because hidden rows are skipped by
 * some slots and key or mouse input needs a visible target. Input arrives as synthetic keystrokes
 * through type() or clicks through click(), so validators and clicked-slots run as they would for
 * a user. setText is used where only the textChanged handlers should fire.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DeviceSettingForm.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "ShownWindowTest.h"
#include "WidgetByName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// The Device Settings page in the shown window without a device: its set-up, the side-menu
// entry, the check-box rules, the calibration rows and the units, driven through the widgets.
class tst_DeviceSettingPage : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validators_data();
    void validators();
    void passwordEditsHaveNoContextMenu();
    void startsHidden();
    void frameFollowsBoxBeforeTheSlot_data();
    void frameFollowsBoxBeforeTheSlot();
    void classTypeShowsResponseTime();
    void entry_data();
    void entry();
    void changePasswordRows_data();
    void changePasswordRows();

    void refusals_data();
    void refusals();
    void refusalOfAnotherQuantity();
    void hiddenCollectionRowsRefuseNothing();
    void collectionUntick_data();
    void collectionUntick();
    void calibrationBoxZeroesItsValue();
    void firmwareRule_data();
    void firmwareRule();

    void finalValue_data();
    void finalValue();
    void calibrationButtonZeroes();
    void loraRows_data();
    void loraRows();
    void outlierPair_data();
    void outlierPair();
    void pressureUnits_data();
    void pressureUnits();
    void typedPressureSurvivesUnitChanges();
    void temperatureUnits();
    void typedTemperatureOffsetIsConverted();

private:
    // Form object whose members are the page's widgets. Tests reach them by member name here, or
    // by object name through dsw().
    DeviceSettingForm *ds() { return window->deviceSettingUi; }
    QWidget *form() { return window->ui->deviceSetting_stackedWidgetPage; }
    // Looks up a child of the page by object name and type, so data rows can name widgets as
    // strings. The type defaults to QWidget when only visibility is checked.
    template<typename T = QWidget> T *dsw(const QString &name) { return widget<T>(form(), name); }
    // The page current, so that the form's widgets are visible.
    void showPage()
    {
        // Index 4 of the main stack is the page that the side-menu device-settings button opens,
        // as entry() checks. Index 0 of the inner stack holds the form. With both current, the
        // form's widgets can become visible.
        window->ui->stackedWidget->setCurrentIndex(4);
        window->ui->deviceSetting_stackedWidget->setCurrentIndex(0);
    }
    void sensor(const QString &product, const QString &subType = QString(), const QString &swver = "01.00")
    {
        window->deviceInfo.productName = product;
        window->deviceInfo.subType = subType;
        window->deviceInfo.swver = swver;
        // Marks the sensor as powered, which lets calibration edits write their result into the
        // status readings. finalValue() passes "0" here to see the status left alone.
        window->deviceInfo.powerState = "1";
    }
    // Shows w and every parent up to the form.
    void reveal(QWidget *w)
    {
        // Stops at the page, which showPage() makes current. A widget is visible only if every
        // ancestor is, so isVisible() checks and slots that skip hidden rows need the whole chain
        // shown.
        for (; w && w != form(); w = w->parentWidget())
            w->show();
    }
    // Clicks near the left edge, where the indicator is, rather than at the centre that QTest uses
    // by default. On a wide box the centre can fall outside the part that toggles, and then
    // clicked would not be emitted.
    void click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2)); }
    QStringList messagesShown();
    // Types text key by key, also characters that have no key code.
    static void type(QWidget *w, const QString &text)
    {
        for (const QChar c : text) {
            // A key code of 0 with the character as its text still makes QLineEdit insert it and
            // run its validator on each keystroke, which setText() would skip. A refused character
            // is simply dropped, and the validators() rows rely on that.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }
};

void tst_DeviceSettingPage::init()
{
    // Each test gets a new window, so widget state set by one test does not carry over to the
    // next.
    openWindow();
}

void tst_DeviceSettingPage::cleanup()
{
    // Message boxes are top-level widgets, so they are deleted here rather than left to the
    // window's close. Left alive, a visible box would show up in the next test's messagesShown().
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Message *>(w))
            delete w;
    }
    closeWindow();
}

// Returns one "title|message" string per visible Message box, read from its titleTips and
// messageTips labels, so a test can compare all shown boxes in a single QCOMPARE. Hidden boxes are
// skipped.
QStringList tst_DeviceSettingPage::messagesShown()
{
    QStringList out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Message *>(w) && w->isVisible())
            out << DialogAnswer::labelText(w, "titleTips") + "|" + DialogAnswer::labelText(w, "messageTips");
    }
    return out;
}

void tst_DeviceSettingPage::validators_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("acceptable");
    // Each row types a string into one edit and gives the text the validator lets through and
    // whether the result is acceptable input. For example, "-12.55" in the temperature calibration
    // keeps "-12.5" because a second decimal is refused.
    QTest::newRow("temp one decimal") << "calibrationSettingTemp_lineedit" << "-12.5" << "-12.5" << true;
    QTest::newRow("temp second decimal refused") << "calibrationSettingTemp_lineedit" << "-12.55" << "-12.5" << true;
    QTest::newRow("distance three decimals") << "calibrationSettingDistance_lineedit" << "1.2345" << "1.234" << true;
    // The point is refused and the digits after it still go in, so "12.5" becomes "125". The
    // collection-interval row below works the same way.
    QTest::newRow("CO2 no decimal") << "calibrationSettingCo2_lineedit" << "12.5" << "125" << true;
    QTest::newRow("humi offset -12") << "loraHumiCaliVal_lineedit" << "-12" << "-12" << true;
    QTest::newRow("humi offset 1-2") << "loraHumiCaliVal_lineedit" << "1-2" << "1-2" << true;
    QTest::newRow("humi offset refuses a point") << "loraHumiCaliVal_lineedit" << "." << "" << false;
    QTest::newRow("temp offset -5.0") << "loraTempCaliVal_lineedit" << "-5.0" << "-5.0" << true;
    // "-5" is kept but not acceptable, so the validator treats it as an intermediate value that
    // still needs its decimal.
    QTest::newRow("temp offset needs its decimal") << "loraTempCaliVal_lineedit" << "-5" << "-5" << false;
    QTest::newRow("threshold interval whole") << "thresholdTempCollectInterval_lineedit" << "1.5" << "15" << true;
    QTest::newRow("soil level two decimals") << "thresholdSoilGrater_lineedit" << "1.234" << "1.23" << true;
    QTest::newRow("H2S calibration free") << "calibrationSettingH2S_lineedit" << "a.b" << "a.b" << true;
    // Password edits drop non-Latin characters, spaces and minus signs one at a time and keep the
    // rest in order, so "1-2 3" becomes "123".
    QTest::newRow("old password") << "channelOldPwd_lineedit" << QString::fromUtf8("a\u4e2d b-c") << "abc" << true;
    QTest::newRow("new password") << "channelNewPwd_lineedit" << QString::fromUtf8("\u9fa5x y") << "xy" << true;
    QTest::newRow("confirm password") << "channelReNewPwd_lineedit" << "1-2 3" << "123" << true;
}

void tst_DeviceSettingPage::validators()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, acceptable);
    showPage();
    QLineEdit *line = dsw<QLineEdit>(edit);
    reveal(line);
    // Cleared first so the row's text is typed into an empty field and the kept text is exactly
    // what survived.
    line->clear();
    type(line, typed);
    QCOMPARE(line->text(), kept);
    QCOMPARE(line->hasAcceptableInput(), acceptable);
}

void tst_DeviceSettingPage::passwordEditsHaveNoContextMenu()
{
    // Checked on the form object directly; no page needs to be shown to read a policy.
    for (QLineEdit *edit : {ds()->channelOldPwd_lineedit, ds()->channelNewPwd_lineedit, ds()->channelReNewPwd_lineedit})
        QCOMPARE(edit->contextMenuPolicy(), Qt::NoContextMenu);
}

void tst_DeviceSettingPage::startsHidden()
{
    QVERIFY(window->ui->nfcWriteDevSetting_btn->isHidden());
    // Thirteen calibration quantities, each with a button that is hidden when the window opens.
    QCOMPARE(window->calibrationButtons.size(), 13);
    for (QPushButton *button : window->calibrationButtons)
        QVERIFY2(button->isHidden(), qPrintable(button->objectName()));
    // Row i of every list is the same quantity.
    QCOMPARE(window->calibrationCheckBoxes.at(5)->objectName(), QStringLiteral("calibrationSettingTvoc_cb"));
    QCOMPARE(window->calibrationEdits.at(5)->objectName(), QStringLiteral("calibrationSettingTVOC_lineedit"));
    // Pressure is index 11 and H2S is 12 in the raw and final label lists, the same order as the
    // check boxes and edits.
    QCOMPARE(window->calibrationRawLabels.at(11)->objectName(), QStringLiteral("calibrationSettingPressureCRV_label"));
    QCOMPARE(window->calibrationFinalLabels.at(12)->objectName(), QStringLiteral("calibrationSettingH2SFV_label"));
    QComboBox *reporting = ds()->dataReporting_cbx;
    QComboBox *power = ds()->devicePowerSupply_cbx;
    // Combo items carry data that need not equal their index: the power-supply item with data 3
    // sits at index 1. Code reading the choice must therefore use itemData rather than the index.
    QCOMPARE(reporting->itemData(2), QVariant(2));
    QCOMPARE(power->findData(3), 1);
}

void tst_DeviceSettingPage::frameFollowsBoxBeforeTheSlot_data()
{
    QTest::addColumn<bool>("collected");
    QTest::addColumn<bool>("frameShown");
    QTest::newRow("collected: the frame opens") << true << true;
    // The slot takes back what the link did: run the other way round, the frame would stay.
    QTest::newRow("not collected: the slot closes it again") << false << false;
}

void tst_DeviceSettingPage::frameFollowsBoxBeforeTheSlot()
{
    QFETCH(bool, collected);
    QFETCH(bool, frameShown);
    sensor("ZV620");
    showPage();
    reveal(ds()->dataCollectionTemp_frame);
    ds()->dataCollectionTemp_cb->setChecked(collected);
    reveal(ds()->thresholdSettingTemp_cb);
    // Hidden first, so that if the frame is shown afterwards, it was the click that opened it.
    ds()->thresholdSettingTempData_frame->hide();
    // The click toggles the box, whose link shows the frame before the clicked slot runs. With
    // collection off, the slot then unticks the box and hides the frame again.
    click(ds()->thresholdSettingTemp_cb);
    QCOMPARE(!ds()->thresholdSettingTempData_frame->isHidden(), frameShown);
    QCOMPARE(ds()->thresholdSettingTemp_cb->isChecked(), frameShown);
}

void tst_DeviceSettingPage::classTypeShowsResponseTime()
{
    // No page needs to be shown: isHidden() reflects the explicit hide or show that the combo's
    // handler makes, whether or not the window is visible.
    ds()->classType_cbx->setCurrentIndex(1);
    QVERIFY(ds()->responseTime_frame->isHidden());
    ds()->classType_cbx->setCurrentIndex(0);
    QVERIFY(!ds()->responseTime_frame->isHidden());
}

void tst_DeviceSettingPage::entry_data()
{
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QList<int>>("requests");
    // Each row gives the link type, the product and the request types expected from accessDevice,
    // in order. An NFC link sends none, and only one product also reads the settings after the
    // status.
    QTest::newRow("NFC: nothing read") << true << "KQ23Y6" << QList<int>{};
    QTest::newRow("serial sensor: the status read") << false << "ZV610" << QList<int>{ACCESS_READ_STATUS};
    QTest::newRow("serial Y6: status, then the settings")
        << false << "KQ23Y6" << QList<int>{ACCESS_READ_STATUS, ACCESS_READ_DEVICE_SETTING};
}

void tst_DeviceSettingPage::entry()
{
    QFETCH(bool, nfc);
    QFETCH(QString, product);
    QFETCH(QList<int>, requests);
    window->isNfcLink = nfc;
    window->deviceInfo.productName = product;
    // State the entry must undo: a running refresh timer, plus a ticked password box with text and
    // its row shown.
    window->refreshTimer->start(100000);
    ds()->channelChangePwd_cb->setChecked(true);
    ds()->channelChangePwd_frame->show();
    ds()->channelNewPwd_lineedit->setText("123456");
    // Records each accessDevice emission. Its first argument is the request type and its second a
    // parameter list, which must be empty for these reads.
    QSignalSpy sent(window.get(), &zelkTool::accessDevice);
    window->ui->deviceSetting_btn->click();
    QCOMPARE(window->ui->stackedWidget->currentIndex(), 4);
    QVERIFY(!window->refreshTimer->isActive());
    // The side-menu entry gets the highlighted background, while the status entry keeps the plain
    // style without one.
    QCOMPARE(window->ui->deviceSettings_frame->styleSheet(),
             QStringLiteral("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
    QCOMPARE(window->ui->status_frame->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);border:0px;"));
    QList<int> types;
    for (const QList<QVariant> &request : sent) {
        types << request.at(0).toInt();
        QCOMPARE(request.at(1).toList(), QVariantList());
    }
    QCOMPARE(types, requests);
    QVERIFY(!ds()->channelChangePwd_cb->isChecked());
    QVERIFY(ds()->channelNewPwd_lineedit->text().isEmpty());
    // All three password rows are hidden again on entry, not only the one shown above.
    for (QWidget *row : {ds()->channelChangePwd_frame, ds()->channelChangePwd_frame_2, ds()->channelChangePwd_frame_3})
        QVERIFY(row->isHidden());
}

void tst_DeviceSettingPage::changePasswordRows_data()
{
    QTest::addColumn<bool>("nfc");
    // frame_2 is the old-password row, which an NFC link does not show.
    QTest::newRow("serial: three rows") << false;
    QTest::newRow("NFC: no old password") << true;
}

void tst_DeviceSettingPage::changePasswordRows()
{
    QFETCH(bool, nfc);
    window->isNfcLink = nfc;
    showPage();
    reveal(ds()->channelChangePwd_cb);
    click(ds()->channelChangePwd_cb);
    QVERIFY(ds()->channelChangePwd_cb->isChecked());
    QVERIFY(!ds()->channelChangePwd_frame->isHidden());
    QVERIFY(!ds()->channelChangePwd_frame_3->isHidden());
    // Ticking opens the password rows, but frame_2 follows the link type, so it stays hidden
    // exactly when nfc is true.
    QCOMPARE(ds()->channelChangePwd_frame_2->isHidden(), nfc);
}

void tst_DeviceSettingPage::refusals_data()
{
    QTest::addColumn<QString>("collectFrame");
    QTest::addColumn<QString>("collectBox");
    QTest::addColumn<QString>("dependentBox");
    QTest::addColumn<QString>("dependentFrame");
    QTest::addColumn<QString>("rowFrame");
    // Each row names the collection frame and box that a setting depends on, then the dependent
    // box and its data frame. The last two rows share one combined temperature-humidity collection
    // box.
    QTest::newRow("CO2 threshold") << "dataCollectionCo2_frame" << "dataCollectionCo2_cb" << "thresholdSettingCo2_cb"
                                   << "thresholdSettingCo2Data_frame" << "thresholdSettingCo2_frame";
    QTest::newRow("TVOC threshold") << "dataCollectionTVOC_frame" << "dataCollectionTVOC_cb" << "thresholdSettingTVOC_cb"
                                    << "thresholdSettingTVOCData_frame" << "thresholdSettingTVOC_frame";
    QTest::newRow("illumination calibration") << "dataCollectionIllumi_frame" << "dataCollectionIllumi_cb"
                                              << "calibrationSettingIllumi_cb" << "calibrationSettingIllumiData_frame"
                                              << "calibrationSettingIllumi_frame";
    QTest::newRow("humidity calibration, combined row")
        << "dataCollectionTempHumi_frame" << "dataCollectionTempHumi_cb" << "calibrationSettingHumi_cb"
        << "calibrationSettingHumiData_frame" << "calibrationSettingHumi_frame";
    QTest::newRow("temperature calibration, combined row")
        << "dataCollectionTempHumi_frame" << "dataCollectionTempHumi_cb" << "calibrationSettingTemp_cb"
        << "calibrationSettingTempData_frame" << "calibrationSettingTemp_frame";
}

void tst_DeviceSettingPage::refusals()
{
    QFETCH(QString, collectFrame);
    QFETCH(QString, collectBox);
    QFETCH(QString, dependentBox);
    QFETCH(QString, dependentFrame);
    QFETCH(QString, rowFrame);
    // Set first so the slots run their product rules. With collection off, ticking the dependent
    // box must then be refused.
    sensor("JH832");
    showPage();
    // The collection frame must be visible, since hidden collection rows refuse nothing, as
    // hiddenCollectionRowsRefuseNothing shows.
    reveal(dsw(collectFrame));
    dsw<QCheckBox>(collectBox)->setChecked(false);
    QCheckBox *dependent = dsw<QCheckBox>(dependentBox);
    reveal(dependent);
    QVERIFY(dependent->isVisible());
    click(dependent);
    // QTRY_COMPARE processes events and retries until the text matches or its timeout passes, so a
    // box shown after the click returns is still seen.
    QTRY_COMPARE(messagesShown(), QStringList{"Attention|Please enable the collection of this data first."});
    QVERIFY(!dependent->isChecked());
    QVERIFY(dsw(dependentFrame)->isHidden());
    Q_UNUSED(rowFrame)
}

void tst_DeviceSettingPage::refusalOfAnotherQuantity()
{
    sensor("ZV620");
    showPage();
    reveal(ds()->dataCollectionTemp_frame);
    ds()->dataCollectionTemp_cb->setChecked(false);
    // The temperature threshold is ticked while its collection is off, and then a different box is
    // clicked. This shows the slot checks every threshold row, not just the clicked one.
    ds()->thresholdSettingTemp_cb->setChecked(true);
    ds()->thresholdSettingTempData_frame->show();
    reveal(ds()->thresholdSettingSoil_cb);
    // Shown beforehand so the test can tell whether the slot reached the sub-row rules that set
    // this frame's visibility.
    ds()->thresholdCo2Duration_frame->show();
    click(ds()->thresholdSettingSoil_cb);
    // Exactly one refusal, for the temperature row, while the clicked soil row stays ticked with
    // its data frame shown.
    QTRY_COMPARE(messagesShown().size(), 1);
    QVERIFY(!ds()->thresholdSettingTemp_cb->isChecked());
    QVERIFY(ds()->thresholdSettingTempData_frame->isHidden());
    QVERIFY(ds()->thresholdSettingSoil_cb->isChecked());
    QVERIFY(!ds()->thresholdSettingSoilData_frame->isHidden());
    // The refusal ends the slot before the sub-row rules.
    QVERIFY(!ds()->thresholdCo2Duration_frame->isHidden());
}

void tst_DeviceSettingPage::hiddenCollectionRowsRefuseNothing()
{
    sensor("ZV620");
    // Another page is current: no form widget is visible.
    window->ui->stackedWidget->setCurrentIndex(1);
    // The row is shown, but its page is not current, so isVisible() is false and the slot leaves
    // the ticked CO2 threshold alone.
    ds()->dataCollectionCo2_frame->show();
    ds()->dataCollectionCo2_cb->setChecked(false);
    ds()->thresholdSettingCo2_cb->setChecked(true);
    ds()->thresholdSettingCo2Data_frame->show();
    // Called directly because a box on a page that is not current cannot be clicked.
    window->onThresholdSettingCbClicked();
    QVERIFY(ds()->thresholdSettingCo2_cb->isChecked());
    QVERIFY(messagesShown().isEmpty());
}

void tst_DeviceSettingPage::collectionUntick_data()
{
    QTest::addColumn<QString>("collectBox");
    QTest::addColumn<QStringList>("unticked");
    QTest::addColumn<QStringList>("closed");
    QTest::addColumn<QStringList>("kept");
    // Each row names a collection box, the boxes unticking it must clear, the data frames it must
    // close, and frames whose visibility it must leave as they were. For TVOC the threshold box is
    // cleared but its frame stays.
    QTest::newRow("TVOC: threshold frame keeps its visibility")
        << "dataCollectionTVOC_cb" << QStringList{"calibrationSettingTvoc_cb", "thresholdSettingTVOC_cb"}
        << QStringList{"calibrationSettingTVOCData_frame"} << QStringList{"thresholdSettingTVOCData_frame"};
    QTest::newRow("temperature and humidity as one")
        << "dataCollectionTempHumi_cb" << QStringList{"calibrationSettingTemp_cb", "calibrationSettingHumi_cb"}
        << QStringList{"calibrationSettingTempData_frame", "calibrationSettingHumiData_frame"}
        << QStringList{"thresholdSettingTempData_frame"};
    QTest::newRow("CO2") << "dataCollectionCo2_cb" << QStringList{"calibrationSettingCo2_cb", "thresholdSettingCo2_cb"}
                         << QStringList{"calibrationSettingCo2Data_frame", "thresholdSettingCo2Data_frame"}
                         << QStringList{"thresholdSettingTempData_frame"};
}

void tst_DeviceSettingPage::collectionUntick()
{
    QFETCH(QString, collectBox);
    QFETCH(QStringList, unticked);
    QFETCH(QStringList, closed);
    QFETCH(QStringList, kept);
    showPage();
    // findChildren matches the expression against object names, so every collection box, then
    // every threshold and calibration box, is ticked. setChecked emits no clicked, so no refusal
    // runs during this set-up.
    for (QCheckBox *box : form()->findChildren<QCheckBox *>(QRegularExpression("^dataCollection")))
        box->setChecked(true);
    for (QCheckBox *box : form()->findChildren<QCheckBox *>(QRegularExpression("^(threshold|calibration)Setting")))
        box->setChecked(true);
    for (const QString &frame : closed + kept)
        dsw(frame)->show();
    QCheckBox *box = dsw<QCheckBox>(collectBox);
    reveal(box);
    click(box);
    QVERIFY(!box->isChecked());
    for (const QString &name : unticked)
        QVERIFY2(!dsw<QCheckBox>(name)->isChecked(), qPrintable(name));
    for (const QString &frame : closed)
        QVERIFY2(dsw(frame)->isHidden(), qPrintable(frame));
    for (const QString &frame : kept)
        QVERIFY2(!dsw(frame)->isHidden(), qPrintable(frame));
    // The temperature threshold box stays ticked in every row, including the combined
    // temperature-humidity one.
    QVERIFY(ds()->thresholdSettingTemp_cb->isChecked());
    // Ticking it again changes nothing else.
    click(box);
    for (const QString &name : unticked)
        QVERIFY(!dsw<QCheckBox>(name)->isChecked());
}

void tst_DeviceSettingPage::calibrationBoxZeroesItsValue()
{
    sensor("ZV620");
    showPage();
    QCheckBox *box = ds()->calibrationSettingSoil_cb;
    reveal(box);
    ds()->calibrationSettingSoil_lineedit->setText("1.25");
    // Ticked with setChecked first so that the click unticks it. The clicked handler then resets
    // the offset to "0" and hides the calibration button.
    box->setChecked(true);
    click(box);   // unticked
    QVERIFY(!box->isChecked());
    QCOMPARE(ds()->calibrationSettingSoil_lineedit->text(), QStringLiteral("0"));
    QVERIFY(ds()->calibrationSettingSoil_btn->isHidden());
}

void tst_DeviceSettingPage::firmwareRule_data()
{
    QTest::addColumn<QString>("swver");
    QTest::addColumn<bool>("timesShown");
    // The version string as sensor() stores it: 01.30 shows the duration and lock-time rows, and
    // 02.00 hides them.
    QTest::newRow("1.3") << "01.30" << true;
    QTest::newRow("2.0") << "02.00" << false;
}

void tst_DeviceSettingPage::firmwareRule()
{
    QFETCH(QString, swver);
    QFETCH(bool, timesShown);
    sensor("ZV610", "PT100", swver);
    // Called without showing the page; the frames' isHidden() reflects the slot's explicit show
    // and hide calls.
    window->onThresholdSettingCbClicked();
    for (QWidget *frame : {ds()->thresholdHumiDuration_frame, ds()->thresholdSoilLockTime_frame,
                           ds()->thresholdDistanceDuration_frame, ds()->thresholdLiquidLockTime_frame,
                           ds()->thresholdPARDuration_frame})
        QCOMPARE(!frame->isHidden(), timesShown);
    // For this sub-type, the temperature duration and lock-time rows are hidden and its collection
    // interval is shown, whatever the firmware.
    QVERIFY(ds()->thresholdTempDuration_frame->isHidden());
    QVERIFY(ds()->thresholdTempLockTime_frame->isHidden());
    QVERIFY(!ds()->thresholdTempCollectInterval_frame->isHidden());
}

void tst_DeviceSettingPage::finalValue_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("status");
    // Final equals raw plus offset: 23.5 + -1.2 = 22.3, which the status shows with °C when the
    // sensor is on. A lone "-" counts as 0, leaving 23.5. With the sensor off, the final label
    // still changes but the status does not.
    QTest::newRow("sensor on") << "1" << "23.5" << "-1.2" << "22.3" << QString::fromUtf8("22.3\u00b0C");
    QTest::newRow("lone minus") << "1" << "23.5" << "-" << "23.5" << QString::fromUtf8("23.5\u00b0C");
    QTest::newRow("sensor off: status untouched") << "0" << "23.5" << "-1.2" << "22.3" << "before";
    // 9876543 + 0 prints as 9.87654e+06, the six-significant-digit form of QString::number's
    // default format.
    QTest::newRow("six digits") << "1" << "9876543" << "0" << "9.87654e+06" << QString::fromUtf8("9.87654e+06\u00b0C");
}

void tst_DeviceSettingPage::finalValue()
{
    QFETCH(QString, power);
    QFETCH(QString, raw);
    QFETCH(QString, typed);
    QFETCH(QString, final);
    QFETCH(QString, status);
    sensor("ZV610");
    window->deviceInfo.powerState = power;
    showPage();
    window->ui->temperature_label->setText("before");
    ds()->calibrationSettingTempCRV_label->setText(raw);
    QLineEdit *edit = ds()->calibrationSettingTemp_lineedit;
    reveal(edit);
    edit->clear();
    // Typed key by key, so the final label is recomputed on each keystroke and the last result is
    // checked.
    type(edit, typed);
    QCOMPARE(ds()->calibrationSettingTempFV_label->text(), final);
    QCOMPARE(window->ui->temperature_label->text(), status);
    // H2S has no status reading.
    ds()->calibrationSettingH2SCRV_label->setText("1");
    // setText emits textChanged, so the final label follows as 1 + 2 = 3 without typing, and the
    // status label keeps the temperature result.
    ds()->calibrationSettingH2S_lineedit->setText("2");
    QCOMPARE(ds()->calibrationSettingH2SFV_label->text(), QStringLiteral("3"));
    QCOMPARE(window->ui->temperature_label->text(), status);
}

void tst_DeviceSettingPage::calibrationButtonZeroes()
{
    sensor("ZV620");
    window->ui->pressure_label->clear();
    ds()->calibrationSettingPressureCRV_label->setText("12.7");
    QPushButton *button = ds()->calibrationSettingPressure_btn;
    button->show();
    // The button writes the negated raw value into the offset, so the final value becomes 12.7 +
    // -12.7 = 0 and the status shows it with its unit.
    button->click();
    QCOMPARE(ds()->calibrationSettingPressure_lineedit->text(), QStringLiteral("-12.7"));
    QCOMPARE(ds()->calibrationSettingPressureFV_label->text(), QStringLiteral("0"));
    QCOMPARE(window->ui->pressure_label->text(), QStringLiteral("0kPa"));
}

void tst_DeviceSettingPage::loraRows_data()
{
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("final");
    // The reading is parsed out of the current label's text: 25.5 °C + 1.5 = 27 °C, also shown as
    // 80.6 °F (27 × 1.8 + 32). For humidity, 45% + 3 = 48%. Text with no reading leaves the final
    // label empty.
    QTest::newRow("temperature") << true << QString::fromUtf8("Current raw value:25.5\u00b0C(77.9\u00b0F)") << "1.5"
                                 << QString::fromUtf8("Final value:27\u00b0C(80.6\u00b0F)");
    QTest::newRow("humidity") << false << "Current raw value:45%" << "3" << "Final value:48%";
    QTest::newRow("no reading clears") << false << "Current raw value" << "3" << "";
}

void tst_DeviceSettingPage::loraRows()
{
    QFETCH(bool, temperature);
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(QString, final);
    QLabel *currentLabel = temperature ? ds()->loraTempCaliCurrent_label : ds()->loraHumiCaliCurrent_label;
    QLabel *finalLabel = temperature ? ds()->loraTempCaliFinal_label : ds()->loraHumiCaliFinal_label;
    QLineEdit *edit = temperature ? ds()->loraTempCaliVal_lineedit : ds()->loraHumiCaliVal_lineedit;
    currentLabel->setText(current);
    // Set beforehand so the check proves that the edit's change rewrote it.
    finalLabel->setText("old");
    // setText emits textChanged, which recomputes the final label from the current label.
    edit->setText(typed);
    QCOMPARE(finalLabel->text(), final);

    // The allowing box opens both rows, except on a Z9.
    sensor("KQ23Y6");
    // The slot takes the box state as its argument, so it can be called without a click.
    window->onLoraAllowCalibration_cb_clicked(false);
    QVERIFY(ds()->loraTempCalibration_frame->isHidden());
    QVERIFY(ds()->loraHumiCalibration_frame->isHidden());
    sensor("KQ23Z9");
    window->onLoraAllowCalibration_cb_clicked(true);
    QVERIFY(ds()->loraTempCalibration_frame->isHidden());
}

void tst_DeviceSettingPage::outlierPair_data()
{
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typedValue");
    QTest::addColumn<QString>("rateBack");
    // The rows fit value = maximum × rate × 10 and rate = value / (maximum × 10): 5 and 50 give
    // 2500, and 1250 typed back gives 25. A zero or empty maximum gives 0 and leaves the rate
    // empty.
    QTest::newRow("5 m") << "5" << "50" << "2500" << "1250" << "25";
    QTest::newRow("zero maximum") << "0" << "50" << "0" << "1250" << "";
    QTest::newRow("empty maximum") << "" << "50" << "0" << "1250" << "";
}

void tst_DeviceSettingPage::outlierPair()
{
    QFETCH(QString, maximum);
    QFETCH(QString, rate);
    QFETCH(QString, value);
    QFETCH(QString, typedValue);
    QFETCH(QString, rateBack);
    QLineEdit *rateEdit = ds()->calibrationSettingDistanceAbnormalSetValue_lineedit;
    QLineEdit *valueEdit = ds()->calibrationSettingDistanceAbnormalFinnalValue_lineedit;
    ds()->calibrationSettingDistanceAbnormalMax_label->setText(maximum);
    rateEdit->setText(rate);
    QCOMPARE(valueEdit->text(), value);
    QCOMPARE(rateEdit->text(), rate);   // not written back
    valueEdit->setText(typedValue);
    // Writing the value updates the rate, while the value edit keeps what was typed.
    QCOMPARE(rateEdit->text(), rateBack);
    QCOMPARE(valueEdit->text(), typedValue);
}

void tst_DeviceSettingPage::pressureUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("shown");   // raw, calibration, over, below, reading, unit label
    // 101.3 kPa shows as 1 Bar or 0.101 MPa. Thresholds of 500 and 50 kPa become 5 and 0.5 Bar, or
    // 0.5 and 0.05 MPa, and the calibration 0 stays 0.
    QTest::newRow("Bar") << 1 << QStringList{"1", "0", "5", "0.5", "1 Bar", "Bar"};
    QTest::newRow("MPa") << 2 << QStringList{"0.101", "0", "0.5", "0.05", "0.101 MPa", "MPa"};
}

void tst_DeviceSettingPage::pressureUnits()
{
    QFETCH(int, unit);
    QFETCH(QStringList, shown);
    sensor("ZV620");
    // pressureValues holds the kilopascal values that the displays are converted from, so
    // switching back to index 0 restores them as they were.
    window->pressureValues = {{"value", "101.3"}, {"calibration", "0"}, {"thresholdGrater", "500"},
                              {"thresholdLess", "50"}};
    ds()->calibrationSettingPressure_lineedit->setText("0");
    QComboBox *units = ds()->pressureUnit_cbx;
    // Per the data rows, index 1 is Bar and 2 is MPa; index 0, checked below, shows kilopascals.
    units->setCurrentIndex(unit);
    const QStringList now{ds()->calibrationSettingPressureCRV_label->text(),
                          ds()->calibrationSettingPressure_lineedit->text(), ds()->thresholdPressureGrater_lineedit->text(),
                          ds()->thresholdPressureLess_lineedit->text(), window->ui->pressure_label->text(),
                          ds()->label_321->text()};
    QCOMPARE(now, shown);
    units->setCurrentIndex(0);
    QCOMPARE(ds()->thresholdPressureGrater_lineedit->text(), QStringLiteral("500"));
    QCOMPARE(ds()->thresholdPressureLess_lineedit->text(), QStringLiteral("50"));
    QCOMPARE(window->ui->pressure_label->text(), QStringLiteral("101.3 kPa"));
    // No current item: only the labels change.
    units->setCurrentIndex(-1);
    QCOMPARE(ds()->label_624->text(), QString());
    QCOMPARE(ds()->thresholdPressureGrater_lineedit->text(), QStringLiteral("500"));
}

void tst_DeviceSettingPage::typedPressureSurvivesUnitChanges()
{
    sensor("ZV620");
    showPage();
    window->pressureValues = {{"value", "101.3"}, {"calibration", "0"}, {"thresholdGrater", "1234"},
                              {"thresholdLess", "50"}};
    QLineEdit *edit = ds()->calibrationSettingPressure_lineedit;
    reveal(edit);
    QComboBox *units = ds()->pressureUnit_cbx;
    units->setCurrentIndex(0);
    edit->clear();
    type(edit, "7");
    units->setCurrentIndex(1);
    // 7 kPa typed shows as 0.07 in Bar, and is kept as 7 so it comes back unchanged in
    // kilopascals.
    QCOMPARE(edit->text(), QStringLiteral("0.07"));
    QCOMPARE(ds()->thresholdPressureGrater_lineedit->text(), QStringLiteral("12"));
    units->setCurrentIndex(0);
    QCOMPARE(edit->text(), QStringLiteral("7"));
    // The shortened form of a device value leaves the kept value as it was.
    QCOMPARE(ds()->thresholdPressureGrater_lineedit->text(), QStringLiteral("1234"));
    QCOMPARE(window->pressureValues.value("calibration").toString(), QStringLiteral("7"));
    // Typed in Bar, kept in kilopascals.
    units->setCurrentIndex(1);
    QLineEdit *over = ds()->thresholdPressureGrater_lineedit;
    reveal(over);
    // selectAll makes the typed 3 replace the shown text, and 3 Bar is kept as 300 kPa.
    over->selectAll();
    type(over, "3");
    QCOMPARE(window->pressureValues.value("thresholdGrater").toString(), QStringLiteral("300"));
}

void tst_DeviceSettingPage::temperatureUnits()
{
    sensor("ZV610");
    // temperatureValues keeps one offset per unit, and the edit shows the one for the current
    // unit: 5 in °F and 1.5 in °C.
    window->temperatureValues = {{"calibrationC", 1.5}, {"calibrationF", 5.0}};
    ds()->calibrationSettingTempFV_label->setText("25");
    ds()->calibrationSettingTempCRV_label->setText("23.5");
    ds()->thresholdTempGrater_lineedit->setText("30");
    ds()->thresholdTempLess_lineedit->clear();
    // A final value of 25 °C becomes 77 °F (25 × 1.8 + 32), raw 23.5 becomes 74.3, and threshold
    // 30 becomes 86. An empty threshold stays empty.
    ds()->loraTempUnit_cbx->setCurrentIndex(1);
    // The final value is converted, not recomputed from the new offset (23.5 °C + 5 would be 79.3).
    QCOMPARE(ds()->calibrationSettingTempFV_label->text(), QStringLiteral("77"));
    QCOMPARE(ds()->calibrationSettingTempCRV_label->text(), QStringLiteral("74.3"));
    QCOMPARE(ds()->thresholdTempGrater_lineedit->text(), QStringLiteral("86"));
    QCOMPARE(ds()->thresholdTempLess_lineedit->text(), QString());
    QCOMPARE(ds()->calibrationSettingTemp_lineedit->text(), QStringLiteral("5"));
    QCOMPARE(ds()->thresholdTemGraterUnit_label->text(), QString::fromUtf8("\u00b0F"));
    QCOMPARE(window->ui->temperature_label->text(), QString::fromUtf8("77\u00b0F"));
    ds()->loraTempUnit_cbx->setCurrentIndex(0);
    QCOMPARE(ds()->calibrationSettingTempFV_label->text(), QStringLiteral("25"));
    QCOMPARE(ds()->calibrationSettingTempCRV_label->text(), QStringLiteral("23.5"));
    QCOMPARE(ds()->thresholdTempGrater_lineedit->text(), QStringLiteral("30"));
    QCOMPARE(ds()->calibrationSettingTemp_lineedit->text(), QStringLiteral("1.5"));
    QCOMPARE(ds()->calibrationSettingTempUnit_label_1->text(), QString::fromUtf8("\u00b0C"));
    // After the change, typing recomputes the final value again.
    ds()->calibrationSettingTemp_lineedit->setText("2");
    // 23.5 + 2 = 25.5, computed from the restored raw value in °C.
    QCOMPARE(ds()->calibrationSettingTempFV_label->text(), QStringLiteral("25.5"));
    // A sensor that is off shows no reading.
    window->deviceInfo.powerState = "0";
    ds()->loraTempUnit_cbx->setCurrentIndex(1);
    QCOMPARE(window->ui->temperature_label->text(), QStringLiteral("-"));
}

void tst_DeviceSettingPage::typedTemperatureOffsetIsConverted()
{
    sensor("ZV610");
    showPage();
    // The preset 0.9 °F is replaced after typing, which shows the typed offset is stored for both
    // units.
    window->temperatureValues = {{"calibrationC", 0.5}, {"calibrationF", 0.9}};
    QLineEdit *edit = ds()->calibrationSettingTemp_lineedit;
    reveal(edit);
    ds()->loraTempUnit_cbx->setCurrentIndex(0);
    edit->clear();
    type(edit, "1.5");
    ds()->loraTempUnit_cbx->setCurrentIndex(1);
    // An offset is a difference, so converting it uses only the factor: 1.5 °C × 1.8 = 2.7 °F,
    // with none of the 32 that readings get.
    QCOMPARE(edit->text(), QStringLiteral("2.7"));
    ds()->loraTempUnit_cbx->setCurrentIndex(0);
    QCOMPARE(edit->text(), QStringLiteral("1.5"));
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot as a test,
// with each _data slot feeding its rows.
QTEST_MAIN(tst_DeviceSettingPage)
#include "tst_device_setting_page.moc"
