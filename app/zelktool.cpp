/*
 * Runs the main window: the constructor builds the form, and buildSecondStage adds the dialogs,
 * timers, the worker with its thread, item data, validators and pages. A connection begins in
 * onSerialInfoSaveClicked, which links the worker's signals through wireConnection, starts the
 * thread and emits deviceType. The worker answers with stage results in onRecvConnectRet and
 * failures in onCommandError. These drive the waiting overlay, the timed status line and
 * closeWaitPending, and may end in showLostLink or, after a refused NFC password, in nfcReinputPwd
 * repeating the action that asked. closeSerialPort breaks the links and returns to the serial
 * page.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "RecordTypes.h"
#include "AppDirectory.h"
#include "ComboPopupDeferral.h"
#include "ConnectionPhrases.h"
#include "DeviceSettingForm.h"
#include "EmptyDelegate.h"
#include "FormTexts.h"
#include "MainFormSetup.h"
#include "Formatters.h"
#include "Message.h"
#include "PageInputSetup.h"
#include "PasswordVerify.h"
#include "SerialPortSetting.h"
#include "SettingsFile.h"
#include "StyleSheet.h"
#include "UpgradeWnd.h"
#include "WaitingWnd.h"
#include "wvpThread.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QThread>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

namespace {
// The pressed and released looks of the title-bar buttons differ only in background colour; only
// the left border is drawn.
const char pressedStyle[] = "QPushButton {border: 1px solid #e9e9e9;background-color: #9ba8b9; "
                            "border-top:none;border-bottom:none;border-right:none}";
const char releasedStyle[] = "QPushButton {border: 1px solid #e9e9e9;background-color: #ffffff; "
                             "border-top:none;border-bottom:none;border-right:none}";

// The translator of the second language; replaced at each language toggle.
QTranslator *currentTranslator = nullptr;

// Style and icon are always set together, so a press and its release swap both.
void setLook(QPushButton *button, const char *style, const char *icon)
{
    button->setStyleSheet(QLatin1String(style));
    button->setIcon(QIcon(QLatin1String(icon)));
}

// The highlighted side-menu entry differs from the others only by its dark background.
const char currentEntryStyle[] = "color: rgb(255, 255, 255);border:0px;background-color: #313a49;";
const char entryStyle[] = "color: rgb(255, 255, 255);border:0px;";

// blackLabel and redLabel differ only in colour; the serial status label switches between them to
// show progress or failure.
const char blackLabel[] = "color: rgb(0, 0, 0);font-size:16px;font-family:'Arial'";
const char redLabel[] = "color: rgb(255, 0, 0);font-size:16px;font-family:'Arial'";

}

// Builds the form, fixes the window at 1225 by 740 with no frame, hides every side-menu entry and
// shows stack page 0. It then hands over to buildSecondStage.
zelkTool::zelkTool(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_zelkTool)
{
    // Until the first show: no combo box of the form builds its popup for a change of style.
    comboPopupDeferral = std::make_unique<ComboPopupDeferral>();
    setupMainForm(ui, this);
    // FormTexts keeps the ui pointer, which is why the destructor deletes it before ui.
    formTexts = new FormTexts(ui);
    setFixedSize(1225, 740);
    // Without a frame the window has no title bar to drag, so moving it is left to mousePressEvent
    // and mouseMoveEvent.
    setWindowFlags(Qt::FramelessWindowHint);
    // The product title is not translated: the language toggle leaves it alone.
    ui->label_14->setText(QStringLiteral("   Rendivo V6.35"));

    // The side menu stays empty until the status page fills it.
    ui->application_frame->hide();
    ui->status_frame->hide();
    ui->general_frame->hide();
    ui->setting_frame->hide();
    ui->upgrade_frame->hide();
    ui->channel_frame->hide();
    ui->lorawan_frame->hide();
    ui->deviceSettings_frame->hide();
    ui->stackedWidget->setCurrentIndex(0);

    appDirPath = AppDirectory::path();
    networkTypeIndex = -1;

    buildSecondStage();
}

// The metatypes registered below must exist before the worker's first emit, and that emit cannot
// come before onSerialInfoSaveClicked starts the thread.
void zelkTool::buildSecondStage()
{
    // The sensor settings form fills the first page of the Device Settings stack.
    deviceSettingUi = new DeviceSettingForm(ui->deviceSetting_stackedWidgetPage);

    // A child of the window, so that it stays over it and goes with it.
    serialPortSetting = new SerialPortSetting(this);
    upgradeWnd = new UpgradeWnd;
    waitingWnd = new WaitingWnd;
    passwordVerify = new PasswordVerify;
    // The worker and its thread have no parent and live until the process ends; the thread is
    // started by the first connection and stopped by the destructor.
    workerThread = new QThread;
    worker = new wvpThread;
    // After moveToThread the worker's slots run in workerThread, so signals between it and the
    // window are queued and their arguments copied.
    worker->moveToThread(workerThread);
    // As a child of the window it is deleted with the window; its finished signal is connected to
    // onProcessFinished below.
    networkManager = new QNetworkAccessManager(this);

    connect(serialPortSetting, &SerialPortSetting::sendSerialInfo, this, &zelkTool::onSerialInfoSaveClicked);
    connect(waitingWnd, &WaitingWnd::mouseClickChanged, this, &zelkTool::onWaitingPosChanged);

    ui->serialInfobtn->show();
    // The static_cast calls give the braced list a single element type.
    for (QWidget *w : {static_cast<QWidget *>(ui->reconnect_frame), static_cast<QWidget *>(ui->loraApply_btn),
                       static_cast<QWidget *>(ui->reboot_btn), static_cast<QWidget *>(ui->label_84),
                       static_cast<QWidget *>(ui->azureMode_frame), static_cast<QWidget *>(ui->mudbusAzureMode_frame)})
        w->hide();
    setupLoraPage();

    emptyDelegate = new EmptyDelegate(this);
    // refreshTimer gets no interval here and only runs once started, for example with
    // refreshIntervalMs by connectPowerStep.
    refreshTimer = new QTimer(this);
    dtuExitTimer = new QTimer(this);
    connect(refreshTimer, &QTimer::timeout, this, &zelkTool::onRefreshStatusPage);
    actionStatusTimer = new QTimer(this);
    // Single-shot with 3 s by default: showActionStatus restarts it, and onActionStatusTimeout
    // then clears the line.
    actionStatusTimer->setSingleShot(true);
    actionStatusTimer->setInterval(3000);
    connect(actionStatusTimer, &QTimer::timeout, this, &zelkTool::onActionStatusTimeout);

    for (QComboBox *level : {ui->level1_cbx, ui->level2_cbx, ui->level3_cbx})
        level->setCurrentIndex(0);
    ui->upgradeBootloader_frame->hide();
    // Runs before setValidators and the page set-ups. on_min_btn_2_clicked calls it again after a
    // language change so that translated item data replace the old data.
    attachItemData();

    // The port frame follows the box only on user clicks, because setChecked does not emit
    // clicked.
    connect(ui->rs485Bridge_cb, &QCheckBox::clicked, ui->rs485BridgePort_frame, &QWidget::setVisible);

    // Sets isEnglish before any slot that reads it can run.
    hideLanguageButton();
    connect(dtuExitTimer, &QTimer::timeout, this, &zelkTool::onRs232DTUExitSlot);
    // The Modbus-family page and the cellular MQTT TLS group share the AWS certificate slots.
    using CertificateSlot = void (zelkTool::*)();
    // Each row lists the three buttons of one role across the three certificate groups, plus the
    // slot they share; for example, all three CA Select buttons run
    // on_awsCASelectFile_btn_clicked.
    const QList<QPair<QList<QPushButton *>, CertificateSlot>> certificateRows = {
        {{ui->mudbusAwsCASelectFile_btn, ui->mqttTlsCASelectFile_btn, ui->mudbusMqttTlsCASelectFile_btn},
         &zelkTool::on_awsCASelectFile_btn_clicked},
        {{ui->mudbusAwsCAImportFile_btn, ui->mqttTlsCAImportFile_btn, ui->mudbusMqttTlsCAImportFile_btn},
         &zelkTool::on_awsCAImportFile_btn_clicked},
        {{ui->mudbusAwsCADelFile_btn, ui->mqttTlsCADelFile_btn, ui->mudbusMqttTlsCADelFile_btn},
         &zelkTool::on_awsCADelFile_btn_clicked},
        {{ui->mudbusAwsCliCerSelectFile_btn, ui->mqttTlsCliCerSelectFile_btn, ui->mudbusMqttTlsCliCerSelectFile_btn},
         &zelkTool::on_awsCliCerSelectFile_btn_clicked},
        {{ui->mudbusAwsCliCerImportFile_btn, ui->mqttTlsCliCerImportFile_btn, ui->mudbusMqttTlsCliCerImportFile_btn},
         &zelkTool::on_awsCliCerImportFile_btn_clicked},
        {{ui->mudbusAwsCliCerDelFile_btn, ui->mqttTlsCliCerDelFile_btn, ui->mudbusMqttTlsCliCerDelFile_btn},
         &zelkTool::on_awsCliCerDelFile_btn_clicked},
        {{ui->mudbusAwsCliKeySelectFile_btn, ui->mqttTlsCliKeySelectFile_btn, ui->mudbusMqttTlsCliKeySelectFile_btn},
         &zelkTool::on_awsCliKeySelectFile_btn_clicked},
        {{ui->mudbusAwsCliKeyImportFile_btn, ui->mqttTlsCliKeyImportFile_btn, ui->mudbusMqttTlsCliKeyImportFile_btn},
         &zelkTool::on_awsCliKeyImportFile_btn_clicked},
        {{ui->mudbusAwsCliKeyDelFile_btn, ui->mqttTlsCliKeyDelFile_btn, ui->mudbusMqttTlsCliKeyDelFile_btn},
         &zelkTool::on_awsCliKeyDelFile_btn_clicked},
    };
    // Nine rows of three buttons make 27 connections. clicked carries a bool that the slots, which
    // take no arguments, ignore.
    for (const auto &row : certificateRows)
        for (QPushButton *button : row.first)
            connect(button, &QPushButton::clicked, this, row.second);
    connect(networkManager, &QNetworkAccessManager::finished, this, &zelkTool::onProcessFinished);
    for (QCheckBox *box : {ui->channel0_cb, ui->channel1_cb, ui->channel2_cb, ui->channel3_cb, ui->channel4_cb,
                           ui->channel5_cb, ui->channel6_cb, ui->channel7_cb})
        connect(box, &QCheckBox::clicked, this, &zelkTool::onCheckChannelAllClicked);
    for (QTextEdit *text : {ui->ifContain_textedit, ui->thenContent1_textedit, ui->thenContent2_textedit,
                            ui->thenContent3_textedit})
        connect(text, &QTextEdit::textChanged, this, &zelkTool::onTextEditTextChanged);
    PageInputSetup::setValidators(this);
    // The right-click menu, with its copy and paste entries, is turned off on the PIN and password
    // edits; keyboard shortcuts are not affected by this.
    for (QWidget *w : {ui->pinNum_lineEdit, ui->oldPwd_lineEdit, ui->newPwd_lineEdit, ui->reNewPwd_lineEdit,
                       ui->mudbusOldPwd_lineedit, ui->mudbusNewPwd_lineedit, ui->mudbusReNewPwd_lineedit})
        w->setContextMenuPolicy(Qt::NoContextMenu);
    PageInputSetup::setPhoneValidators(this);
    setupCommandPage();
    setupCommandFiles();
    setupCommandEditor();
    setupMaintenancePage();

    // The worker's signals carry these across threads by value.
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<GET_DEVICE_INFO>("GET_DEVICE_INFO");
    qRegisterMetaType<GET_GENGERAL_INFO>("GET_GENGERAL_INFO");
    qRegisterMetaType<GET_APPLICATION_INFO>("GET_APPLICATION_INFO");
    qRegisterMetaType<GET_LORA_GENGERAL_INFO>("GET_LORA_GENGERAL_INFO");
    qRegisterMetaType<GET_LORA_STATUS_INFO>("GET_LORA_STATUS_INFO");
    qRegisterMetaType<GET_MUDBUS_GENGERAL_INFO>("GET_MUDBUS_GENGERAL_INFO");
    qRegisterMetaType<GET_CHANNEL_MUDBUS>("GET_CHANNEL_MUDBUS");
    qRegisterMetaType<GET_Z9_GENGERAL_INFO>("GET_Z9_GENGERAL_INFO");
    qRegisterMetaType<GET_DEVICE_SETTING_INFO>("GET_DEVICE_SETTING_INFO");
    qRegisterMetaType<SerialInfo>("SerialInfo");

    setupGeneralPages();
    setupModbusPage();
    setupDeviceSettingPage();
    setupChannelTables();
    setupZ9Page();
    setupConfigExport();
    // Runs last, so the serial dialog, when the settings ask for it, is offered only once the rest
    // of the window has been built.
    loadSerialConfig();
}

// Runs at construction and again after each language toggle, so everything it calls has to work
// when repeated on an already filled form.
void zelkTool::attachItemData()
{
    // The update host list is taken from the config file each time this runs.
    PageInputSetup::setCommandAndApplicationData(this, AppDirectory::configFile());
    attachApplicationModeData();
    PageInputSetup::setModbusData(this);
    attachZ9SerialData();
    PageInputSetup::setTimeUnitData(this);
    attachChannelTypeData();
    attachDeviceSettingData();
}

// The image download is abandoned before the thread stops. Then quit and wait block until the
// worker's event loop has ended, so the worker is idle before the windows and form it reports to
// are deleted.
zelkTool::~zelkTool()
{
    abandonImageDownload();
    workerThread->quit();
    workerThread->wait();
    // Top-level windows of their own: a parent would centre them on the window and keep them
    // above it, so the window deletes them itself.
    delete upgradeWnd;
    delete waitingWnd;
    delete passwordVerify;
    delete formTexts;
    delete deviceSettingUi;
    delete ui;
}

// ---- Window chrome ----

void zelkTool::on_close_btn_pressed()
{
    setLook(ui->close_btn, pressedStyle, ":/new/image/20.png");
}

void zelkTool::on_close_btn_released()
{
    setLook(ui->close_btn, releasedStyle, ":/new/image/19.png");
}

void zelkTool::on_min_btn_pressed()
{
    setLook(ui->min_btn, pressedStyle, ":/new/image/22.png");
}

void zelkTool::on_min_btn_released()
{
    setLook(ui->min_btn, releasedStyle, ":/new/image/21.png");
}

void zelkTool::on_relogin_btn_pressed()
{
    setLook(ui->relogin_btn, pressedStyle, ":/new/image/relogin2.png");
}

void zelkTool::on_relogin_btn_released()
{
    setLook(ui->relogin_btn, releasedStyle, ":/new/image/relogin.png");
}

// The language button's icons depend on isEnglish, so its look follows the language being shown.
void zelkTool::on_min_btn_2_pressed()
{
    setLook(ui->min_btn_2, pressedStyle, isEnglish ? ":/new/image/26.png" : ":/new/image/25.png");
}

void zelkTool::on_min_btn_2_released()
{
    setLook(ui->min_btn_2, releasedStyle, isEnglish ? ":/new/image/23.png" : ":/new/image/24.png");
}

// Marks current and resets every other entry. setStyleSheetIfChanged skips entries that already
// have the right look, so a page change restyles only the old and the new current entry.
void zelkTool::markSideMenuEntry(QWidget *current)
{
    for (QWidget *entry : {ui->general_frame, ui->setting_frame, ui->status_frame, ui->upgrade_frame,
                           ui->application_frame, ui->channel_frame, ui->lorawan_frame, ui->deviceSettings_frame})
        setStyleSheetIfChanged(entry, QLatin1String(entry == current ? currentEntryStyle : entryStyle));
}

void zelkTool::hideLanguageButton()
{
    // With the button hidden, on_min_btn_2_clicked cannot be reached by a click on it.
    ui->min_btn_2->hide();
    isEnglish = true;
}

// Switches between the built-in English texts and the zh_CN translation. The old translator is
// always removed and deleted, and the new one is installed only when leaving English and the file
// loads. Every text and all item data are then refreshed.
void zelkTool::on_min_btn_2_clicked()
{
    if (currentTranslator) {
        QApplication::removeTranslator(currentTranslator);
        delete currentTranslator;
    }
    // A fresh translator is made even when switching back to English, where it stays uninstalled;
    // the next toggle deletes it.
    currentTranslator = new QTranslator;
    if (isEnglish) {
        isEnglish = false;
        // A fixed place of the installation: translations/ beside the executable.
        const QString file = AppDirectory::path() + QStringLiteral("/translations/zh_CN.qm");
        qDebug() << "language: loading" << file;
        // load returns false for a missing or unreadable file, and then nothing is installed.
        if (currentTranslator->load(file))
            QApplication::installTranslator(currentTranslator);
    } else {
        isEnglish = true;
    }
    // Runs after the translator change, so each retranslate reads its tr() texts through the
    // translators now installed.
    formTexts->retranslate(this);
    deviceSettingUi->retranslate();
    attachItemData();
    languageApplied();
    retranslateGpioCounters();
    retranslateStatusActions();
    retranslateMaintenancePage();
    retranslateZ9Page();
}

// A missing key or file reads as false, and then the window closes without asking.
void zelkTool::on_close_btn_clicked()
{
    bool ask = false;
    {
        // Scoped so that the QSettings object is gone before a dialog opens or the window closes.
        QSettings settings(configPath, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("CloseTipAgain"));
        ask = settings.value(QStringLiteral("again"), false).toBool();
        settings.endGroup();
    }
    if (!ask) {
        close();
        return;
    }
    Message *message = new Message(this, tr("Attention"),
                                   tr("Closing the rendivo will disconnect you from device.Are you sure you want to disconnect ?"),
                                   MESSAGE_TYPE_CLOSE_CONFIRM, MESSAGE_BUTTONS_OK_CANCEL, false);
    // An exec result of 1 is taken as confirmation; any other result leaves the window open.
    if (message->exec() == 1)
        close();
}

// A left press strictly inside the vertical band of ui->frame starts a drag. With the frame at y 0
// and height 40, a press at y 20 drags and one at y 0 does not. The offset is recorded on every
// press so that a drag keeps the grab point.
void zelkTool::mousePressEvent(QMouseEvent *event)
{
    const int y = event->pos().y();
    const int top = ui->frame->y();
    if (event->button() == Qt::LeftButton && y > top && y < top + ui->frame->height())
        dragging = true;
    dragOffset = event->globalPos() - pos();
}

void zelkTool::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    // Keeps the grabbed point under the cursor; windowPos remembers the spot so the waiting
    // overlay can be placed there.
    move(event->globalPos() - dragOffset);
    windowPos = pos();
}

void zelkTool::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

// The waiting overlay was dragged, and the window follows it to the same place.
void zelkTool::onWaitingPosChanged(QPoint position)
{
    move(position);
    windowPos = pos();
}

void zelkTool::demoCloseWnd()
{
    close();
}

// ---- Settings file and shared formatters ----

void zelkTool::loadSerialConfig()
{
    // configPath is also the file from which on_close_btn_clicked reads its CloseTipAgain setting.
    configPath = AppDirectory::configFile();
    const SettingsFile::SerialConfig config = SettingsFile::loadSerialConfig(configPath, listSerialPorts());
    // The stored file paths are taken over only when the settings say to show the dialog;
    // otherwise the previous paths stay.
    if (config.showDialog) {
        imageFilePath = config.imageFilePath;
        ubootFilePath = config.ubootFilePath;
        caFilePath = config.caFilePath;
        cliCerFilePath = config.cliCerFilePath;
        cliKeyFilePath = config.cliKeyFilePath;
    }
    serialPorts = config.ports;
    storedPortName = config.portName;
    // The dialog's port list is refreshed on every call, whether or not the dialog is shown
    // afterwards.
    serialPortSetting->setPortList(serialPorts, storedPortName);
    if (!config.showDialog)
        return;
    // Shown before the window, the dialog would end up under it where no window manager
    // keeps it on top.
    if (isVisible())
        showSerialPortDialog();
    else
        serialDialogAtShow = true;
}

// The first show drops comboPopupDeferral, which ends the deferral set up in the constructor. It
// then opens the serial dialog if loadSerialConfig postponed it.
void zelkTool::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    comboPopupDeferral.reset();
    if (!serialDialogAtShow)
        return;
    // Cleared before anything else, so a later show, such as after a restore from minimised, does
    // not open the dialog again.
    serialDialogAtShow = false;
    // After the window is mapped, from the event loop.
    QTimer::singleShot(0, this, &zelkTool::showSerialPortDialog);
}

// Each show and hide of an application-modal window (the waiting overlay at every request) tells
// this window it is blocked or free again, and a widget passes that on to each of its children:
// the whole form, several thousand widgets, none of which does anything with it. Qt keeps the
// input from a blocked window by itself.
bool zelkTool::event(QEvent *event)
{
    // Returning true marks both events as handled, so QMainWindow never passes them on.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        return true;
    return QMainWindow::event(event);
}

void zelkTool::showSerialPortDialog()
{
    // show, raise and activateWindow together bring the dialog to the front and give it the
    // keyboard.
    serialPortSetting->show();
    serialPortSetting->raise();
    serialPortSetting->activateWindow();
}

QString zelkTool::swVerJudge(const QString &a, const QString &b)
{
    return Formatters::swVerJudge(a, b);
}

QString zelkTool::formatMsValue(const QString &value, int unit)
{
    return Formatters::formatMsValue(value, unit);
}

// ---- Connection lifecycle ----

// The connections of one device connection, made at its start and broken at its end.
void zelkTool::wireConnection(bool make)
{
    // Old links are always broken first, so a repeated connect never calls a slot twice; with make
    // false, that is all this does.
    for (const QMetaObject::Connection &c : qAsConst(connectionLinks))
        disconnect(c);
    connectionLinks.clear();
    if (!make)
        return;
    // The started-to-threadStart link exists only from here on. threadStart therefore runs only
    // when the thread is started after this call; a connection made while the thread is already
    // running does not call it again.
    connectionLinks = {
        connect(this, &zelkTool::accessDevice, worker, &wvpThread::getInfo),
        connect(worker, &wvpThread::getDevStatus, this, &zelkTool::onRecvDeviceStatus),
        connect(worker, &wvpThread::commandError, this, &zelkTool::onCommandError),
        connect(worker, &wvpThread::retConnect, this, &zelkTool::onRecvConnectRet),
        connect(worker, &wvpThread::waitingVisible, this, &zelkTool::onWaitingVisible),
        connect(worker, &wvpThread::outputSwitched, this, &zelkTool::onOutputSwitched),
        connect(workerThread, &QThread::finished, worker, &QObject::deleteLater),
        connect(this, &zelkTool::deviceType, worker, &wvpThread::connectToDevice),
        connect(workerThread, &QThread::started, worker, &wvpThread::threadStart),
        connect(worker, &wvpThread::getGengeralStatus, this, &zelkTool::onRecvGengeralStatus),
        connect(worker, &wvpThread::getApplicationStatus, this, &zelkTool::onRecvApplicatonStatus),
        connect(worker, &wvpThread::getLoraGengeralStatus, this, &zelkTool::onRecvLoraGengeralStatus),
        connect(worker, &wvpThread::getMudbusChannelStatus, this, &zelkTool::onRecvMudbusChannelStatus),
        connect(worker, &wvpThread::getDeviceSettingStatus, this, &zelkTool::onRecvDeviceSettingStatus),
        connect(worker, &wvpThread::getDevCommand, this, &zelkTool::onRecvDeviceCommand),
        connect(worker, &wvpThread::upgradeProgress, this, &zelkTool::onUpgradePregressChanged),
        connect(worker, &wvpThread::sendSmsTxt, this, &zelkTool::onGetSmsTxt),
        connect(worker, &wvpThread::getZ9GengeralStatus, this, &zelkTool::onRecvZ9GengeralStatus),
        connect(worker, &wvpThread::getMudbusGengeralStatus, this, &zelkTool::onRecvMudbusGengeralStatus),
    };
}

// Closes a running connection, resets the form, shows the overlay, remakes the links and starts
// the thread if needed. Only then is deviceType emitted, so the worker's reports find their slots
// already connected.
void zelkTool::onSerialInfoSaveClicked(SerialInfo s)
{
    serialDialogAtShow = false;
    if (workerThread->isRunning())
        closeSerialPort();
    // A new connection starts from the form as built, whatever the last device made of it.
    resetDeviceLayout();
    linkType = s.type;
    isNfcLink = linkType == 1;
    for (QWidget *frame : {ui->nfcStatus_frame, ui->nfcLora_frame, ui->nfcLora_frame_2, ui->nfcLora_frame_3})
        frame->setVisible(isNfcLink);
    qDebug() << "onSerialInfoSaveClicked" << QThread::currentThreadId();
    onWaitingVisible(true);
    initCommandTable();
    ui->rs232ServerStatus1_label->clear();
    ui->rs232ServerStatus2_label->clear();
    ui->upgrade_btn->setEnabled(true);
    // Kept so that a CMD_ERROR_NFC_RESULT of 0 can put this password back into the prompt.
    loginPassword = s.password;
    wireConnection(true);
    // A second connection reuses the thread that is already running.
    if (!workerThread->isRunning())
        workerThread->start(QThread::InheritPriority);
    // Emitted after start: the queued signal is delivered once the worker's thread runs its event
    // loop.
    emit deviceType(s);
}

void zelkTool::closeSerialPort()
{
    // Only a running thread has live links to break; the page and the menu are reset either way.
    if (workerThread->isRunning())
        wireConnection(false);
    ui->stackedWidget->setCurrentIndex(0);
    for (QWidget *entry : {ui->application_frame, ui->status_frame, ui->general_frame, ui->setting_frame,
                           ui->upgrade_frame, ui->channel_frame, ui->lorawan_frame, ui->deviceSettings_frame})
        entry->hide();
    // Whatever ran over the ended connection is over: nothing may keep the window blocked.
    waitingWnd->hide();
    upgradeWnd->close();
}

// The end of a failed stage: the overlay goes, the periodic reads stop, the status line says so.
void zelkTool::connectionFailed(bool resetPending)
{
    // The image and power stages may have set closeWaitPending earlier, and a failure with
    // resetPending cancels it.
    if (resetPending)
        closeWaitPending = false;
    onWaitingVisible(false);
    z9ActionEnded();
    // An upgrade that stops at the reader or the tag reports no result of its own.
    upgradeWnd->close();
    // Both periodic timers stop, so no status read or DTU exit runs after a failure.
    refreshTimer->stop();
    dtuExitTimer->stop();
    showActionStatus(QStringLiteral("Fail"));
}

// A stage failure on the serial page is shown as its label, elsewhere in a message dialog.
void zelkTool::showConnectResult(const QString &text)
{
    // Page 0 is the serial page; there the label carries the failure and no dialog opens.
    if (ui->stackedWidget->currentIndex() == 0) {
        ui->serialStatus_label->setText(text);
        ui->serialStatus_label->setStyleSheet(QLatin1String(redLabel));
        return;
    }
    Message *message = new Message(this, tr("Attention"), text, MESSAGE_TYPE_RESULT, MESSAGE_BUTTONS_OK, false);
    message->exec();
}

// Handles the result of each connection stage, with ok 0 meaning success. A success moves on to
// the next request or sets closeWaitPending; a failure goes through connectionFailed, and on NFC
// stages also through showConnectResult. serialInfobtn is enabled again after every report.
void zelkTool::onRecvConnectRet(int ret, int ok)
{
    qDebug() << "onRecvConnectRet" << ret << ok;
    // Called before the stage handling, so it sees every report, whether it succeeded or failed.
    noteLoraWriteStage(ret, ok);
    const QVariantList none;
    // The phrase is worked out once, from the stage, the result, whether the link is NFC and
    // whether the serial page is showing.
    const QString phrase = ConnectionPhrases::stage(ret, ok, linkType == 1, ui->stackedWidget->currentIndex() == 0);
    switch (ret) {
    case CONNECT_STAGE_PORT_OPEN:
        if (ok == 0) {
            // On an NFC link, the port opening alone is not reported as success.
            if (linkType != 1)
                showActionStatus(QStringLiteral("Success"));
        } else {
            ui->serialStatus_label->setText(phrase);
            ui->serialStatus_label->setStyleSheet(QLatin1String(redLabel));
            connectionFailed(false);
        }
        break;
    case CONNECT_STAGE_LOGIN:
        if (ok == 0) {
            // On the NFC link the status is read at once. On the others the device clock is synced
            // first and the serial label shows the login phrase. The worker receives both requests
            // in the order they are emitted.
            if (linkType == 1) {
                emit accessDevice(ACCESS_READ_STATUS, none);
            } else {
                ui->serialStatus_label->setText(phrase);
                ui->serialStatus_label->setStyleSheet(QLatin1String(blackLabel));
                closeWaitPending = true;
                emit accessDevice(ACCESS_SYNC_TIME, none);
                emit accessDevice(ACCESS_READ_STATUS, none);
            }
        } else {
            qDebug() << "onRecvConnectRet" << "login failed";
            // closeSerialPort runs before the label is set, so the red failure text is what stays
            // on the serial page.
            closeSerialPort();
            ui->serialStatus_label->setText(phrase);
            ui->serialStatus_label->setStyleSheet(QLatin1String(redLabel));
            connectionFailed(false);
        }
        break;
    case CONNECT_STAGE_NFC_READER:
        if (ok != 0) {
            // The overlay goes first, so that it cannot cover the message.
            connectionFailed(false);
            showConnectResult(phrase);
        }
        break;
    case CONNECT_STAGE_NFC_TAG:
        if (ok == 0) {
            ui->templateModelHint_label->clear();
        } else {
            connectionFailed(false);
            showConnectResult(phrase);
        }
        break;
    case CONNECT_STAGE_NFC_IMAGE:
        if (ok == 0) {
            showActionStatus(QStringLiteral("Success"));
            ui->serialStatus_label->setText(phrase);
            ui->serialStatus_label->setStyleSheet(QLatin1String(blackLabel));
            closeWaitPending = true;
        } else {
            connectionFailed(true);
            showConnectResult(phrase);
        }
        break;
    case CONNECT_STAGE_NFC_POWER:
        if (ok == 0) {
            closeWaitPending = true;
            connectPowerStep();
        } else {
            connectionFailed(true);
        }
        break;
    default:
        // Any other stage only matters when it fails.
        if (ok != 0)
            connectionFailed(false);
        break;
    }
    ui->serialInfobtn->setEnabled(true);
}

// After a power switch through the tag: read the state again, or show the device as on.
void zelkTool::connectPowerStep()
{
    const QVariantList none;
    // Z9 and Y6 are matched anywhere in the product name.
    const bool z9OrY6 = deviceInfo.productName.contains(QLatin1String("Z9"))
                        || deviceInfo.productName.contains(QLatin1String("Y6"));
    // powerState is text: "1" gives 1, and any text that is not a number gives 0 and takes the
    // else branch.
    if (deviceInfo.powerState.toInt() == 1) {
        emit accessDevice(ACCESS_READ_STATUS, none);
    } else {
        if (z9OrY6)
            refreshTimer->start(refreshIntervalMs);
        // The tag took the power-on: the pages that read the power state see the device as
        // the state label shows it, until the next status read says otherwise.
        deviceInfo.powerState = QStringLiteral("1");
        showPowerAction(false);
        ui->nfcDevStatus_label->setText(tr("On"));
        ui->nfcDevStatus_label->setStyleSheet(
            QStringLiteral("font-size:13px;font-family:\"Arial\";color: rgb(0, 255, 0);"));
        onWaitingVisible(false);
    }
    // Z9 and Y6 get a status read in both branches, so when powerState was 1, two reads are
    // queued.
    if (z9OrY6)
        emit accessDevice(ACCESS_READ_STATUS, none);
}

// Showing the overlay also shows the window, so the overlay has something to sit on. The overlay
// moves to windowPos only once the window has been dragged, since (0, 0) counts as never moved.
void zelkTool::onWaitingVisible(bool visible)
{
    noteLoraWriteEnd(visible);
    if (!visible) {
        // A write that ends this way went through, a password change in it too.
        passwordChangePending = false;
        waitingWnd->hide();
        return;
    }
    show();
    waitingWnd->show();
    if (windowPos != QPoint(0, 0))
        waitingWnd->move(windowPos);
}

void zelkTool::showActionStatus(const QString &text)
{
    ui->actionStatus->setText(text);
    // Any text other than exactly "Success" is shown in red, including "Fail" and the translated
    // "Failed".
    if (text == QLatin1String("Success"))
        ui->actionStatus->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);font-size:12px;font-family:'Arial'"));
    else
        ui->actionStatus->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);font-size:12px;font-family:'Arial'"));
    // One timer for the line: a newer text gets its full time and is not cleared by the
    // timer of an older one.
    actionStatusTimer->start();
}

void zelkTool::setActionStatusMs(int ms)
{
    actionStatusTimer->setInterval(ms);
}

void zelkTool::onActionStatusTimeout()
{
    // Only the text is cleared; the colour style stays until the next status.
    ui->actionStatus->setText(QString());
}

// Swaps the lost-link panel back for the serial button, then rereads the settings, which may offer
// the dialog again.
void zelkTool::on_reconnectSerial_btn_clicked()
{
    ui->serialInfobtn->show();
    ui->reconnect_frame->hide();
    loadSerialConfig();
}

void zelkTool::on_serialInfobtn_clicked()
{
    // When the window is visible, loadSerialConfig may already show the dialog itself; it is then
    // shown again below with its title set.
    loadSerialConfig();
    // Opened here and now: the offer of the start is taken.
    serialDialogAtShow = false;
    serialPortSetting->setWindowTitle(tr("SerialPort Information"));
    serialPortSetting->show();
}

void zelkTool::on_relogin_btn_clicked()
{
    on_serialInfobtn_clicked();
}

void zelkTool::onDealReadData(QByteArray)
{
}

// ---- Command errors and the NFC password retry ----

void zelkTool::showNotice(const QString &text)
{
    Message *message = new Message(this, tr("Attention"), text, MESSAGE_TYPE_NOTICE, MESSAGE_BUTTONS_OK, false);
    message->exec();
}

// The device is gone: back to the serial page with the reconnect panel.
void zelkTool::showLostLink()
{
    // closeSerialPort runs first and shows page 0; the reconnect panel then replaces the serial
    // button there.
    closeSerialPort();
    ui->serialInfobtn->hide();
    ui->reconnect_frame->show();
    ui->serialStatus_label->setText(ConnectionPhrases::lostLink());
    ui->serialStatus_label->setStyleSheet(QLatin1String(redLabel));
}

// Every failure hides the overlay and settles the pending password and Z9 state. When ret is above
// 0 it shows Failed on the status line, and it shows a notice when ConnectionPhrases has one. Only
// after that is the error type handled.
void zelkTool::onCommandError(int ret, int type, QString desc)
{
    noteLoraWriteError(ret, type);   // before the password re-entry writes again
    waitingWnd->hide();
    settleNfcPasswordChange(ret, type);
    settlePasswordChange(type);
    z9ActionEnded();
    if (ret > 0)
        showActionStatus(tr("Failed"));
    const QString notice = ConnectionPhrases::commandError(type, ret, desc);
    // An empty notice means this error needs no dialog.
    if (!notice.isEmpty())
        showNotice(notice);
    switch (type) {
    case CMD_ERROR_READ_COMMANDS:
        showLostLink();
        break;
    case CMD_ERROR_DEVICE_CONNECT:
        showLostLink();
        // The listed entries get the plain entry style again, so none of them shows as current.
        for (QWidget *entry : {ui->application_frame, ui->setting_frame, ui->status_frame, ui->upgrade_frame,
                               ui->general_frame, ui->channel_frame})
            entry->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);border:0px;"));
        break;
    case CMD_ERROR_DISCONNECTED:
        showLostLink();   // which also closes an open upgrade window
        releaseDroppedGpioCounters();
        break;
    case CMD_ERROR_READ_STATUS:
        refreshTimer->stop();
        showLostLink();
        break;
    case CMD_ERROR_NFC_RESULT:
        // A result of 0 puts the login password back into the prompt. A result of 3 closes the
        // upgrade window and asks again. Any other value does nothing here.
        if (ret == 0) {
            passwordVerify->setPassword(loginPassword);
        } else if (ret == 3) {
            upgradeWnd->close();
            nfcReinputPwd();
        }
        break;
    case CMD_ERROR_TIME_SYNC:
        if (ret == 0) {
            // On success the label shows the computer's local time at the moment the result
            // arrived, not a time read from the device.
            ui->nfcDeviceTime_label->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        } else if (ret == 3) {
            upgradeWnd->close();
            nfcReinputPwd();
        }
        break;
    default:
        break;
    }
}

// Asks again for the NFC password for whichever action passwordVerify last named. A listed
// button's slot runs again, reset_btn is handled here, and a matching Z9 channel fetch button is
// clicked again; any other target only hides the prompt.
void zelkTool::nfcReinputPwd()
{
    const QString target = passwordVerify->targetName;
    qDebug() << "nfcReinputPwd" << target;
    // The buttons whose action asked for the NFC password, and the slot that runs it again
    // (it asks for the password itself and repeats its request).
    static const char *const retries[][2] = {
        {"nfcStatusPower_btn", "on_nfcStatusPower_btn_clicked"},
        {"loraApply_btn", "on_loraApply_btn_clicked"},
        {"nfcGeneralWrite_btn", "on_nfcGeneralWrite_btn_clicked"},
        {"upgradeFirmware_btn", "on_upgradeFirmware_btn_clicked"},
        {"reset_btn", nullptr},
        {"nfcDeviceTimeSync_btn", "on_nfcDeviceTimeSync_btn_clicked"},
        {"nfcWriteDevSetting_btn", "on_nfcWriteDevSetting_btn_clicked"},
        {"importConfig_btn", "on_importConfig_btn_clicked"},
        {"z9ChannelFetchAll_btn", "on_z9ChannelFetchAll_btn_clicked"},
        {"z9GPIOFetch2_btn", "on_z9GPIOFetch2_btn_clicked"},
        {"z9GPIOFetch1_btn", "on_z9GPIOFetch1_btn_clicked"},
        {"z9GPIOCounterStart2_btn", "on_z9GPIOCounterStart2_btn_clicked"},
        {"z9GPIOCounterStart1_btn", "on_z9GPIOCounterStart1_btn_clicked"},
        {"z9AIFetch2_btn", "on_z9AIFetch2_btn_clicked"},
        {"z9AIFetch1_btn", "on_z9AIFetch1_btn_clicked"},
        {"z9GPIOSwitch1_btn", "on_z9GPIOSwitch1_btn_clicked"},
        {"z9GPIOSwitch2_btn", "on_z9GPIOSwitch2_btn_clicked"},
        {"value1Status_btn", "on_value1Status_btn_clicked"},
        {"value2Status_btn", "on_value2Status_btn_clicked"},
    };
    const char *retrySlot = nullptr;
    bool isReset = false;
    for (const auto &retry : retries) {
        // Names are matched exactly, and the first row naming the target wins.
        if (target == QLatin1String(retry[0])) {
            retrySlot = retry[1];
            // The reset row's null slot is what tells isReset apart from a name that is not in the
            // table.
            isReset = !retrySlot;
            break;
        }
    }
    QPushButton *channelFetch = nullptr;
    // The channel fetch buttons are searched only when the table had no row for the target.
    if (!retrySlot && !isReset) {
        for (QPushButton *button : qAsConst(z9ChannelFetchButtons)) {
            if (button->objectName() == target) {
                channelFetch = button;
                break;
            }
        }
    }
    // A listed slot that the class does not have counts as no slot. indexOfSlot needs the full
    // signature, for example on_loraApply_btn_clicked().
    if (retrySlot && metaObject()->indexOfSlot(QByteArray(retrySlot) + "()") < 0)
        retrySlot = nullptr;
    if (!retrySlot && !isReset && !channelFetch) {
        // Nothing would take the new password: no dialog that swallows what is typed.
        qDebug() << "nfcReinputPwd" << "no action asked for the password";
        passwordVerify->hide();
        return;
    }

    // The prompt is shown without blocking here, while the reset branch below runs it modally with
    // exec.
    passwordVerify->shake();
    passwordVerify->show();
    if (retrySlot) {
        // DirectConnection runs the slot right away, inside this call.
        QMetaObject::invokeMethod(this, retrySlot, Qt::DirectConnection);
    } else if (isReset) {
        // reset_btn stays the target, so another refused password comes back to this branch.
        passwordVerify->setTargetName(ui->reset_btn->objectName());
        if (passwordVerify->exec() == 1) {
            onWaitingVisible(true);
            QVariantMap values;
            values.insert(QStringLiteral("password"), passwordVerify->password);
            emit accessDevice(ACCESS_FACTORY_RESET, QVariantList{values});
        }
    } else {
        // click emits clicked just as a user click would, running whatever that button is
        // connected to.
        channelFetch->click();
    }
}
