#include "zelktool.h"

#include "ui_zelktool.h"

#include "AppDirectory.h"
#include "DeviceSettingForm.h"
#include "FormTexts.h"
#include "MainFormSetup.h"
#include "Formatters.h"
#include "Message.h"
#include "SettingsFile.h"
#include "wvpThread.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QSettings>
#include <QThread>
#include <QTranslator>

namespace {
const char pressedStyle[] = "QPushButton {border: 1px solid #e9e9e9;background-color: #9ba8b9; "
                            "border-top:none;border-bottom:none;border-right:none}";
const char releasedStyle[] = "QPushButton {border: 1px solid #e9e9e9;background-color: #ffffff; "
                             "border-top:none;border-bottom:none;border-right:none}";

// The translator of the second language; replaced at each language toggle.
QTranslator *currentTranslator = nullptr;

void setLook(QPushButton *button, const char *style, const char *icon)
{
    button->setStyleSheet(QLatin1String(style));
    button->setIcon(QIcon(QLatin1String(icon)));
}
}

zelkTool::zelkTool(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_zelkTool)
{
    setupMainForm(ui, this);
    formTexts = new FormTexts(ui);
    // The sensor settings form fills the first page of the Device Settings stack.
    deviceSettingUi = new DeviceSettingForm(ui->deviceSetting_stackedWidgetPage);
    setFixedSize(1225, 740);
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

    // The worker and its thread have no parent and live until the process ends; the thread is
    // started by the first connection and stopped by the destructor.
    workerThread = new QThread;
    worker = new wvpThread;
    worker->moveToThread(workerThread);

    hideLanguageButton();
    loadSerialConfig();
}

zelkTool::~zelkTool()
{
    workerThread->quit();
    workerThread->wait();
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

void zelkTool::on_min_btn_2_pressed()
{
    setLook(ui->min_btn_2, pressedStyle, isEnglish ? ":/new/image/26.png" : ":/new/image/25.png");
}

void zelkTool::on_min_btn_2_released()
{
    setLook(ui->min_btn_2, releasedStyle, isEnglish ? ":/new/image/23.png" : ":/new/image/24.png");
}

void zelkTool::hideLanguageButton()
{
    ui->min_btn_2->hide();
    isEnglish = true;
}

void zelkTool::on_min_btn_2_clicked()
{
    if (currentTranslator) {
        QApplication::removeTranslator(currentTranslator);
        delete currentTranslator;
    }
    currentTranslator = new QTranslator;
    if (isEnglish) {
        isEnglish = false;
        // A fixed place of the installation: translations/ beside the executable.
        const QString file = AppDirectory::path() + QStringLiteral("/translations/zh_CN.qm");
        qDebug() << "language: loading" << file;
        if (currentTranslator->load(file))
            QApplication::installTranslator(currentTranslator);
    } else {
        isEnglish = true;
    }
    formTexts->retranslate(this);
    deviceSettingUi->retranslate();
}

void zelkTool::on_close_btn_clicked()
{
    bool ask = false;
    {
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
    if (message->exec() == 1)
        close();
}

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
    move(event->globalPos() - dragOffset);
    windowPos = pos();
}

void zelkTool::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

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
    configPath = AppDirectory::configFile();
    const SettingsFile::SerialConfig config = SettingsFile::loadSerialConfig(configPath, listSerialPorts());
    if (config.showDialog) {
        imageFilePath = config.imageFilePath;
        ubootFilePath = config.ubootFilePath;
        caFilePath = config.caFilePath;
        cliCerFilePath = config.cliCerFilePath;
        cliKeyFilePath = config.cliKeyFilePath;
    }
    serialPorts = config.ports;
    storedPortName = config.portName;
}

QString zelkTool::swVerJudge(const QString &a, const QString &b)
{
    return Formatters::swVerJudge(a, b);
}

QString zelkTool::formatMsValue(const QString &value, int unit)
{
    return Formatters::formatMsValue(value, unit);
}
