/*
 * Drives the main window's maintenance page with no device attached, through the ShownWindowTest
 * fixture, which opens a fresh window before each test row and closes it after. Tests write device
 * fields and form widgets directly. Before any click that would open a Message, PasswordVerify or
 * QFileDialog, they install an auto-answer guard for it. A QSignalSpy on accessDevice then shows
 * whether an upgrade or factory-reset request goes out, and with which arguments. Progress values
 * and result codes are fed straight into the window's slots, and the page, labels, upgrade window
 * and stored settings are compared after each one.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "ReceiverCount.h"
#include "ShownWindowTest.h"
#include "UpgradeWnd.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "wvpThread.h"
#include "RefereeTimeout.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

// These texts are compared character for character with the upgrade window's label and the message
// boxes, so they must match the window's own strings exactly.
const char serialText[] = "Upgrading, please do not power off the device, after the upgrading has completed, the "
                          "device will automactically restart.";
const char nfcText[] = "Upgrading. Please keep the device close to the NFC reader during the upgrade, the device "
                       "will restart automatically when the upgrade is complete.";
const char shortAccepted[] = "Validation successful! The file starts to programm into the device.";
const char longAccepted[] = "Validation successful! The file starts to programm into the device.When the ACT and "
                            "System lights flicker out, the device upgrade is complete.  ";
const char disconnected[] = "The device is disconnected from the computer. Please reconnect.";

// Sets how recordMessages closes each message. Cancel answers through the Cancel button or a
// notice's OK button. Every other value answers through an OK button. TickAndOk first ticks the
// do-not-show-again box.
enum class Answer { None, Ok, Cancel, TickAndOk };

// A key of config.ini as Python's configparser reads it back (keys kept in their case);
// "<none>" when the key is absent.
QString readBack(const QString &configFile, const QString &group, const QString &key)
{
    QProcess python;
    python.start("python3", {"-c",
                             "import configparser,sys\n"
                             "c=configparser.RawConfigParser()\nc.optionxform=str\nc.read(sys.argv[1])\n"
                             "v=c.get(sys.argv[2],sys.argv[3],fallback=None)\n"
                             "print('<none>' if v is None else '='+v)",
                             configFile, group, key});
    // Waits at most refereeTimeoutMs milliseconds for the interpreter to finish.
    python.waitForFinished(refereeTimeoutMs);
    const QString out = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    return out == "<none>" ? out : out.mid(1);
}

} // namespace

// The maintenance page in a window without a device: opening it, the image file checks and
// the upgrade request, the rendering of every progress value and result, and the reset.
class tst_MaintenancePage : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    // Qt runs init and cleanup around every data row, so each row starts from a newly opened
    // window and no state carries over.
    void init();
    void cleanup();
    void pageOpens();
    void hiddenRowsCarryNoAction_data();
    void hiddenRowsCarryNoAction();
    void browse_data();
    void browse();
    void fileChecks_data();
    void fileChecks();
    void nfcPassword_data();
    void nfcPassword();
    void results_data();
    void results();
    void resetClearsAnalogUnits_data();
    void resetClearsAnalogUnits();
    void readerOrTagFailureClosesWindow_data();
    void readerOrTagFailureClosesWindow();
    void resetButton_data();
    void resetButton();

private:
    // Records the text of every message while the guard lives and closes it.
    std::unique_ptr<DialogAutoAnswer<Message>> recordMessages(QStringList *texts, Answer answer = Answer::Ok,
                                                              QList<bool> *windowOpen = nullptr);
    // Answers each PasswordVerify. When accept is true it types 654321 and presses enter, which is
    // the password the tests later expect in the request arguments; otherwise it presses the close
    // button.
    std::unique_ptr<DialogAutoAnswer<PasswordVerify>> answerPassword(bool accept);
    // Writes the device fields the file checks vary: product name, the hwver and swver labels, the
    // OEM version and the DU4 flag.
    void setDevice(const QString &product, const QString &hwver, const QString &swver, const QString &oem, bool du4);
    // These are the progress bar and label inside the upgrade window, looked up by object name.
    QProgressBar *bar() const { return widget<QProgressBar>(window->upgradeWnd, "bar1"); }
    QString windowText() const { return widget<QLabel>(window->upgradeWnd, "label")->text(); }
};

void tst_MaintenancePage::init()
{
    openWindow();
}

void tst_MaintenancePage::cleanup()
{
    closeWindow();
}

std::unique_ptr<DialogAutoAnswer<Message>> tst_MaintenancePage::recordMessages(QStringList *texts, Answer answer,
                                                                               QList<bool> *windowOpen)
{
    // The upgrade window pointer is captured by value, so the lambda keeps checking that same
    // window for as long as the guard lives.
    UpgradeWnd *upgrade = window->upgradeWnd;
    return std::make_unique<DialogAutoAnswer<Message>>([=](Message *m) {
        *texts << DialogAnswer::labelText(m, "messageTips");
        // For each message, records whether the upgrade window was still visible when the message
        // appeared. results uses this to tell a message shown over the open window from one shown
        // after it closed.
        if (windowOpen)
            *windowOpen << upgrade->isVisible();
        if (answer == Answer::TickAndOk)
            widget<QCheckBox>(m, "displayAgain_cb")->setChecked(true);
        if (answer == Answer::Cancel)
            DialogAnswer::clickVisible(m, {"question_cancelBtn", "tip_okBtn"});
        else
            DialogAnswer::clickVisible(m, {"tip_okBtn", "question_okBtn"});
    });
}

std::unique_ptr<DialogAutoAnswer<PasswordVerify>> tst_MaintenancePage::answerPassword(bool accept)
{
    return std::make_unique<DialogAutoAnswer<PasswordVerify>>([accept](PasswordVerify *d) {
        if (accept) {
            DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
            DialogAnswer::clickVisible(d, {"enter_btn"});
        } else {
            DialogAnswer::clickVisible(d, {"close_btn"});
        }
    });
}

void tst_MaintenancePage::setDevice(const QString &product, const QString &hwver, const QString &swver,
                                    const QString &oem, bool du4)
{
    window->deviceInfo.productName = product;
    widget<QLabel>(window.get(), "hwver")->setText(hwver);
    widget<QLabel>(window.get(), "swver")->setText(swver);
    window->device.oemVersion = oem;
    window->device.isDu4Series = du4;
}

void tst_MaintenancePage::pageOpens()
{
    // Both timers are started first, so the test can see that opening the maintenance page stops
    // them.
    window->refreshTimer->start(15000);
    window->dtuExitTimer->start(15000);
    widget(window.get(), "upgrade_frame")->show();
    QTest::mouseClick(widget<QPushButton>(window.get(), "upgrade_btn"), Qt::LeftButton);
    // Clicking the upgrade entry is expected to switch the stack to index 9, the same page index
    // that results sets up by hand.
    QCOMPARE(widget<QStackedWidget>(window.get(), "stackedWidget")->currentIndex(), 9);
    QVERIFY(!window->refreshTimer->isActive());
    QVERIFY(!window->dtuExitTimer->isActive());
    // The upgrade entry gets the highlighted background, and each of the seven other navigation
    // frames gets the plain style without a background.
    QCOMPARE(widget(window.get(), "upgrade_frame")->styleSheet(),
             QString("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
    for (const char *entry : {"status_frame", "setting_frame", "application_frame", "general_frame", "channel_frame",
                              "lorawan_frame", "deviceSettings_frame"})
        QCOMPARE(widget(window.get(), entry)->styleSheet(), QString("color: rgb(255, 255, 255);border:0px;"));
}

void tst_MaintenancePage::hiddenRowsCarryNoAction_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("bootloader browse") << "browsUboot_btn";
    QTest::newRow("bootloader upgrade") << "upgradeUboot_btn";
    QTest::newRow("reboot") << "reboot_btn";
}

// The bootloader and reboot rows stay hidden; the form still connects their buttons to the
// window's slots, which do nothing.
void tst_MaintenancePage::hiddenRowsCarryNoAction()
{
    QFETCH(QString, button);
    QPushButton *pushButton = widget<QPushButton>(window.get(), button);
    // The slot exists under its auto-connect name, and clicked has exactly one receiver. So the
    // checks below test a slot that really runs on the click, not a button left unconnected.
    QVERIFY(window->metaObject()->indexOfSlot(qPrintable("on_" + button + "_clicked()")) >= 0);
    QCOMPARE(ReceiverCount::of(pushButton, SIGNAL(clicked(bool))), 1);
    QVERIFY(!widget(window.get(), "upgradeBootloader_frame")->isVisible());

    widget<QLineEdit>(window.get(), "browseUboot_lineedit")->setText("kept");
    // Removing the config file and setting up a KQ2381 at hardware 03.00 means any browse or
    // upgrade path would leave a trace: a file dialog, a message, an accessDevice signal, a new
    // config file or a changed line edit.
    QFile(dir->configFile()).remove();
    setDevice("KQ2381", "03.00", "", "", false);
    QSignalSpy sent(window.get(), &zelkTool::accessDevice);
    DialogAutoAnswer<QFileDialog> files([](QFileDialog *d) { d->reject(); });
    QStringList texts;
    auto messages = recordMessages(&texts, Answer::Ok);
    pushButton->click();
    // Lets any queued dialog or deferred work run before the counters are read.
    QCoreApplication::processEvents();
    QCOMPARE(files.answered(), 0);
    QCOMPARE(texts, QStringList());
    QCOMPARE(sent.count(), 0);
    QVERIFY(!QFile::exists(dir->configFile()));
    QCOMPARE(widget<QLineEdit>(window.get(), "browseUboot_lineedit")->text(), QString("kept"));
    QVERIFY(!window->upgradeWnd->isVisible());
}

void tst_MaintenancePage::browse_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("file chosen") << true;
    QTest::newRow("dialog cancelled") << false;
}

void tst_MaintenancePage::browse()
{
    QFETCH(bool, choose);
    // The image is placed in a subdirectory, because a chosen file is expected to store that
    // directory, not the file path, under ImageFilePath/imageFilePath.
    QDir(dir->path()).mkpath("images.v2");
    const QString file = dir->path() + "/images.v2/KQ2381.0001.C.300.bin";
    QFile(file).open(QIODevice::WriteOnly);
    widget<QLineEdit>(window.get(), "browse_lineedit")->setText("old");
    widget<QLabel>(window.get(), "updateStatus_label")->setText("Please choose image");
    QString caption;
    DialogAutoAnswer<QFileDialog> answer([&](QFileDialog *d) {
        caption = d->windowTitle();
        if (choose) {
            d->selectFile(file);
            static_cast<QDialog *>(d)->accept();
        } else {
            d->reject();
        }
    });
    widget<QPushButton>(window.get(), "brows_btn")->click();
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(caption, QString("choise Image file"));
    // Read after the click. A cancelled dialog must leave the key unset (an empty string here),
    // while a chosen file stores its directory.
    const QString stored = QSettings(dir->configFile(), QSettings::IniFormat).value("ImageFilePath/imageFilePath").toString();
    QCOMPARE(widget<QLineEdit>(window.get(), "browse_lineedit")->text(), choose ? file : QString("old"));
    // Choosing a file clears the 'Please choose image' status, and cancelling leaves both the line
    // edit and the status as they were.
    QCOMPARE(widget<QLabel>(window.get(), "updateStatus_label")->text(), choose ? QString() : QString("Please choose image"));
    QCOMPARE(stored, choose ? dir->path() + "/images.v2" : QString());
}

void tst_MaintenancePage::fileChecks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<QString>("oem");
    QTest::addColumn<bool>("du4");
    QTest::addColumn<QString>("message");   // empty: the request goes out
    // For KQ2381 the image number is compared with the hardware version: 02.00 takes 299 but
    // refuses 300, and 03.00 takes 300 but refuses 299. A name with no number, such as A.B.C.bin,
    // counts as version 0 and is refused on 03.00.
    const QString v3 = "This firmware can only be burned to the hardware V3.0 version.";
    const QString below = "This firmware can only be burned to hardware versions below V3.0.";
    // A path of blanks trims to empty and stops at the status label. An empty product name means
    // there is no status record, so no version check applies.
    QTest::newRow("blanks only") << "   " << "KQ2381" << "02.00" << "" << "" << false << "";
    QTest::newRow("no status record: passes") << "/f/A.B.C.300.bin" << "" << "" << "" << "" << false << "";
    QTest::newRow("KQ2381 hw 02.00: 300 refused") << "/f/A.B.C.300.bin" << "KQ2381" << "02.00" << "" << "" << false << v3;
    QTest::newRow("KQ2381 hw 02.00: 299 passes, trimmed") << "  /f/A.B.C.299.bin " << "KQ2381" << "02.00" << "" << "" << false << "";
    QTest::newRow("KQ2381 hw 03.00: 300 passes") << "/f/A.B.C.300.bin" << "KQ2381" << "03.00" << "" << "" << false << "";
    QTest::newRow("KQ2381 hw 03.00: 299 refused") << "/f/A.B.C.299.bin" << "KQ2381" << "03.00" << "" << "" << false << below;
    QTest::newRow("KQ2381 hw 03.00: A.B.C.bin is version 0") << "/f/A.B.C.bin" << "KQ2381" << "03.00" << "" << "" << false << below;
    // DU4 rows compare the image number with the software version instead: at 02.50 the 402 image
    // is refused, and at 03.00 it passes.
    QTest::newRow("KQ4681 sw 02.50: 402 refused") << "/f/A.B.C.402.bin" << "KQ4681" << "1.0" << "02.50" << "" << true
                                                  << "This firmware can only be burned to software version above v3.0";
    QTest::newRow("KQ4683 sw 03.00: 402 passes") << "/f/A.B.C.402.bin" << "KQ4683" << "1.0" << "03.00" << "" << true << "";
    QTest::newRow("edition 0001: 0000 image refused") << "/f/A.0000.C.D.bin" << "KQ7301" << "1.0" << "" << "0001" << false
                                                      << "The device only supports Linkwan version upgrade.";
}

void tst_MaintenancePage::fileChecks()
{
    QFETCH(QString, path);
    QFETCH(QString, product);
    QFETCH(QString, hwver);
    QFETCH(QString, swver);
    QFETCH(QString, oem);
    QFETCH(bool, du4);
    QFETCH(QString, message);
    setDevice(product, hwver, swver, oem, du4);
    widget<QLineEdit>(window.get(), "browse_lineedit")->setText(path);
    QLabel *status = widget<QLabel>(window.get(), "updateStatus_label");
    // The sentinel style 'x' shows whether the status label's style was touched. A refused image
    // leaves it as it is, a blank path turns it red, and a sent request sets the plain font.
    status->setStyleSheet("x");
    QStringList shown;
    auto answer = recordMessages(&shown);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    QTest::mouseClick(widget<QPushButton>(window.get(), "upgradeFirmware_btn"), Qt::LeftButton);

    if (path.trimmed().isEmpty()) {
        QCOMPARE(status->text(), QString("Please choose image"));
        QCOMPARE(status->styleSheet(), QString("color: rgb(255, 0, 0);font-size:13px;font-family:'Arial'"));
        QCOMPARE(shown, QStringList());
    } else if (!message.isEmpty()) {
        QCOMPARE(shown, QStringList{message});
        QCOMPARE(status->styleSheet(), QString("x"));
    }
    // Both failure paths end here, with no request and no upgrade window.
    if (!message.isEmpty() || path.trimmed().isEmpty()) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(!window->upgradeWnd->isVisible());
        return;
    }
    QCOMPARE(shown, QStringList());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_UPGRADE));
    // The request carries a single map whose imageName is the trimmed path, so the blanks around
    // the trimmed row's path are gone.
    QCOMPARE(spy.at(0).at(1).toList(), (QVariantList{QVariantMap{{"imageName", path.trimmed()}}}));
    QVERIFY(window->upgradeWnd->isVisible());
    // A serial link shows serialText in the upgrade window and leaves the waiting overlay hidden.
    QCOMPARE(windowText(), QString(serialText));
    QCOMPARE(status->styleSheet(), QString("font-size:13px;font-family:'Arial'"));
    QVERIFY(!window->waitingWnd->isVisible());
}

void tst_MaintenancePage::nfcPassword_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("password given") << true;
    QTest::newRow("dialog closed") << false;
}

void tst_MaintenancePage::nfcPassword()
{
    QFETCH(bool, accept);
    // With isNfcLink set, the upgrade click goes through the password dialog before any request is
    // sent.
    window->isNfcLink = true;
    setDevice("JH830", "1.0", "1.0", "", false);
    widget<QLineEdit>(window.get(), "browse_lineedit")->setText("/f/JH830.0001.C.1.bin");
    auto answer = answerPassword(accept);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    widget<QPushButton>(window.get(), "upgradeFirmware_btn")->click();
    // The dialog records which button asked for it, and the NFC text is already in the upgrade
    // window. Both hold even when the dialog is closed without a password.
    QCOMPARE(window->passwordVerify->targetName, QString("upgradeFirmware_btn"));
    QCOMPARE(windowText(), QString(nfcText));
    if (!accept) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(!window->upgradeWnd->isVisible());
        return;
    }
    QCOMPARE(spy.count(), 1);
    // On an NFC link the request map also carries the password that answerPassword typed.
    QCOMPARE(spy.at(0).at(1).toList(),
             (QVariantList{QVariantMap{{"imageName", "/f/JH830.0001.C.1.bin"}, {"password", "654321"}}}));
    QVERIFY(window->upgradeWnd->isVisible());
}

void tst_MaintenancePage::results_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("startOpen");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("openDuringMessage");
    QTest::addColumn<bool>("openAfter");
    QTest::addColumn<int>("barAfter");
    QTest::addColumn<bool>("ends");           // the connection is ended
    QTest::addColumn<bool>("disconnectedShown");
    QTest::addColumn<bool>("rowReset");       // the online row is back to "Up to date", tip empty
    // Every row starts from bar 50, page 9, a connected serial label and an online row offering
    // v9.9, then feeds one value. The value 37 moves the bar without opening the window, and 140
    // leaves the bar at 50. Negative values are result codes.
    QTest::newRow("37 moves the bar only") << 37 << "KQ2381" << true << "" << false << true << 37 << false << false << false;
    QTest::newRow("37 does not open the window") << 37 << "KQ2381" << false << "" << false << false << 37 << false << false << false;
    QTest::newRow("out of range: bar kept") << 140 << "KQ2381" << true << "" << false << true << 50 << false << false << false;
    QTest::newRow("-1") << -1 << "KQ2381" << true << "Sorry,update failure:unknow error!" << false << false << 50 << false << false << false;
    // -2 is the accepted result. Its text depends on the product (RI731 gets the short text,
    // KQ2381 or an empty name the long one), and it sets the bar to 0, ends the connection, shows
    // the disconnected state and resets the online row.
    QTest::newRow("-2 RI731: short text") << -2 << "RI731" << true << shortAccepted << false << false << 0 << true << true << true;
    QTest::newRow("-2 KQ2381: long text") << -2 << "KQ2381" << true << longAccepted << false << false << 0 << true << true << true;
    QTest::newRow("-2 empty name: long text") << -2 << "" << true << longAccepted << false << false << 0 << true << true << true;
    // -3 shows its message while the upgrade window is still visible and ends the connection. -1,
    // -4 and -5 close the window before their message and keep the connection.
    QTest::newRow("-3: message in front of the open window")
        << -3 << "KQ2381" << true << "Sorry,update failure:the image file is not available!" << true << false << 50
        << true << true << false;
    QTest::newRow("-4") << -4 << "KQ2381" << true << "Sorry,update failure:Insufficient space,please clear the data."
                        << false << false << 50 << false << false << false;
    QTest::newRow("-5") << -5 << "KQ2381" << true << "Sorry,update failure:the image file is not available!" << false
                        << false << 50 << false << false << false;
    // -6 keeps both the window and the connection but resets the online row, while -7 ends the
    // connection and closes the window.
    QTest::newRow("-6 keeps the connection and the window") << -6 << "KQ2381" << true << "Reset successfully!" << true
                                                            << true << 50 << false << false << true;
    // Ending the connection closes whatever window ran over it.
    QTest::newRow("-7 ends the connection") << -7 << "KQ2381" << false << "Fail to reset!" << false << false << 50 << true
                                            << false << true;
    // -8 opens the upgrade window with the bar at 0 and hides the waiting overlay that the setup
    // made visible.
    QTest::newRow("-8 opens the window at 0") << -8 << "KQ2381" << false << "" << false << true << 0 << false << false << false;
}

void tst_MaintenancePage::results()
{
    QFETCH(int, value);
    QFETCH(QString, product);
    QFETCH(bool, startOpen);
    QFETCH(QString, message);
    QFETCH(bool, openDuringMessage);
    QFETCH(bool, openAfter);
    QFETCH(int, barAfter);
    QFETCH(bool, ends);
    QFETCH(bool, disconnectedShown);
    QFETCH(bool, rowReset);
    window->deviceInfo.productName = product;
    window->deviceInfo.serialNumber = "SN7";
    QStackedWidget *pages = widget<QStackedWidget>(window.get(), "stackedWidget");
    pages->setCurrentIndex(9);
    widget(window.get(), "upgrade_frame")->show();
    QLabel *serialStatus = widget<QLabel>(window.get(), "serialStatus_label");
    serialStatus->setText("connected");
    // The bar is set to 50 first, so rows can tell a moved bar from a kept one.
    window->upgradeWnd->onProgressChanged(50);
    if (startOpen)
        window->upgradeWnd->show();
    // The waiting overlay is made visible here so the -8 row can check that it is hidden again.
    window->onWaitingVisible(true);
    window->updateInfo.insert("version", "v9.9");
    // The online row is put into the image-ready state with the new-version tip for v9.9. rowReset
    // rows then expect 'Up to date' with an empty tip.
    window->setUpdateRow(OnlineUpdate::RowState::ImageReady, OnlineUpdate::Tip::NewVersion);

    QStringList shown;
    QList<bool> openWhileShown;
    auto answer = recordMessages(&shown, Answer::Ok, &openWhileShown);
    window->onUpgradePregressChanged(value);

    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(openWhileShown, QList<bool>{openDuringMessage});
    QCOMPARE(window->upgradeWnd->isVisible(), openAfter);
    QCOMPARE(bar()->value(), barAfter);
    // Ending the connection returns the stack to page 0 and hides the upgrade entry frame.
    QCOMPARE(pages->currentIndex(), ends ? 0 : 9);
    QCOMPARE(widget(window.get(), "upgrade_frame")->isHidden(), ends);
    // The disconnected state swaps serialInfobtn for reconnect_frame and writes the disconnected
    // text in red into the serial status label.
    QCOMPARE(widget(window.get(), "reconnect_frame")->isHidden(), !disconnectedShown);
    QCOMPARE(widget(window.get(), "serialInfobtn")->isHidden(), disconnectedShown);
    QCOMPARE(serialStatus->text(), disconnectedShown ? QString(disconnected) : QString("connected"));
    if (disconnectedShown)
        QCOMPARE(serialStatus->styleSheet(), QString("color: rgb(255, 0, 0);font-size:13px;font-family:'Arial'"));
    QCOMPARE(widget<QPushButton>(window.get(), "checkForUpdate_btn")->text(),
             rowReset ? QString("Up to date") : QString("Upgrade Now"));
    QCOMPARE(widget<QLabel>(window.get(), "checkUpdateTip_label")->text(),
             rowReset ? QString() : QString("New Version Available: v9.9"));
    if (value == -8)
        QVERIFY(!window->waitingWnd->isVisible());
}

void tst_MaintenancePage::resetClearsAnalogUnits_data()
{
    QTest::addColumn<QString>("serial");
    QTest::newRow("serial number") << "SN7";
    QTest::newRow("empty serial number") << "";
}

void tst_MaintenancePage::resetClearsAnalogUnits()
{
    QFETCH(QString, serial);
    {
        // The settings live in their own block, so they are written to the file and released
        // before the window reads it.
        QSettings settings(dir->configFile(), QSettings::IniFormat);
        settings.setValue("AiUnit/A" + serial, "mA");
        settings.setValue("AiUnit/B" + serial, "V");
        // AOTHER belongs to neither tested serial and must keep its value. With an empty serial,
        // the cleared keys are plain A and B.
        settings.setValue("AiUnit/AOTHER", "bar");
    }
    window->deviceInfo.serialNumber = serial;
    QStringList shown;
    auto answer = recordMessages(&shown);
    // The reset-success result is fed directly, with no click and no request.
    window->onUpgradePregressChanged(RESET_RESULT_OK);
    QCOMPARE(shown, QStringList{"Reset successfully!"});
    QCOMPARE(readBack(dir->configFile(), "AiUnit", "A" + serial), QString(""));
    QCOMPARE(readBack(dir->configFile(), "AiUnit", "B" + serial), QString(""));
    QCOMPARE(readBack(dir->configFile(), "AiUnit", "AOTHER"), QString("bar"));
}

void tst_MaintenancePage::readerOrTagFailureClosesWindow_data()
{
    QTest::addColumn<int>("stage");
    QTest::newRow("no reader") << int(CONNECT_STAGE_NFC_READER);
    QTest::newRow("no tag") << int(CONNECT_STAGE_NFC_TAG);
}

void tst_MaintenancePage::readerOrTagFailureClosesWindow()
{
    // The worker stops an NFC upgrade at the reader or the tag with no result code of its own.
    QFETCH(int, stage);
    window->isNfcLink = true;
    window->linkType = 1;
    window->upgradeWnd->show();
    QStringList shown;
    auto answer = recordMessages(&shown);
    // Feeding only the connect result for the reader or tag stage must close the upgrade window
    // opened above.
    window->onRecvConnectRet(stage, 1);
    QVERIFY(!window->upgradeWnd->isVisible());
}

void tst_MaintenancePage::resetButton_data()
{
    QTest::addColumn<QString>("ask");   // CloseTipAgain/reset; empty: the key is missing
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("askAfter");
    // A missing or false CloseTipAgain/reset key sends the reset at once. A true key asks first,
    // and only OK or TickAndOk sends, with TickAndOk storing false. NFC rows leave the key missing
    // and send only when a password is given.
    QTest::newRow("key missing: no question") << "" << int(Answer::None) << false << false << true << 0 << "";
    QTest::newRow("false: no question") << "false" << int(Answer::None) << false << false << true << 0 << "false";
    QTest::newRow("asked, OK") << "true" << int(Answer::Ok) << false << false << true << 1 << "true";
    QTest::newRow("asked, Cancel") << "true" << int(Answer::Cancel) << false << false << false << 1 << "true";
    QTest::newRow("box ticked stops the question") << "true" << int(Answer::TickAndOk) << false << false << true << 1 << "false";
    QTest::newRow("NFC, password given") << "" << int(Answer::None) << true << true << true << 0 << "";
    QTest::newRow("NFC, dialog closed") << "" << int(Answer::None) << true << false << false << 0 << "";
}

void tst_MaintenancePage::resetButton()
{
    QFETCH(QString, ask);
    QFETCH(int, answer);
    QFETCH(bool, nfc);
    QFETCH(bool, password);
    QFETCH(bool, sent);
    QFETCH(int, questions);
    QFETCH(QString, askAfter);
    {
        QSettings settings(dir->configFile(), QSettings::IniFormat);
        // An empty row removes the key, so the missing case is tested rather than an empty value.
        if (ask.isEmpty())
            settings.remove("CloseTipAgain/reset");
        else
            settings.setValue("CloseTipAgain/reset", ask == "true");
    }
    window->isNfcLink = nfc;
    QStringList shown;
    auto messages = recordMessages(&shown, Answer(answer));
    auto passwords = nfc ? answerPassword(password) : nullptr;
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    widget<QPushButton>(window.get(), "reset_btn")->click();

    QCOMPARE(shown.size(), questions);
    if (questions)
        QCOMPARE(shown.at(0), QString("This operation will reset the device to the factory default, please backup and "
                                      "save the configuration before running the reset."));
    QCOMPARE(spy.count(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_FACTORY_RESET));
        // An NFC reset carries the password map, while a serial reset sends an empty list.
        QCOMPARE(spy.at(0).at(1).toList(), (nfc ? QVariantList{QVariantMap{{"password", "654321"}}} : QVariantList()));
    }
    // Only an NFC reset shows the overlay at once; the worker shows it for a serial one.
    QCOMPARE(window->waitingWnd->isVisible(), nfc && sent);
    if (nfc)
        QCOMPARE(window->passwordVerify->targetName, QString("reset_btn"));
    const QVariant stored = QSettings(dir->configFile(), QSettings::IniFormat).value("CloseTipAgain/reset");
    // An invalid value maps to an empty string, so a missing key compares equal to an empty
    // askAfter.
    QCOMPARE(stored.isValid() ? stored.toString() : QString(), askAfter);

    // Once the box was ticked, the next reset is sent without a question.
    if (answer == int(Answer::TickAndOk)) {
        shown.clear();
        spy.clear();
        // The second reset uses reset_btn_2 while the same messages guard is still installed, so
        // any question it raised would be recorded in shown.
        widget<QPushButton>(window.get(), "reset_btn_2")->click();
        QCOMPARE(shown, QStringList());
        QCOMPARE(spy.count(), 1);
    }
}

QTEST_MAIN(tst_MaintenancePage)
#include "tst_maintenance_page.moc"
