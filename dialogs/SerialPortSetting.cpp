/*
 * setPortList keeps the handed list in portList and selects the stored port. It switches quietly
 * to NFC when that port is a reader. Choosing NFC later rebuilds the port list from portList. Save
 * writes the combos to the SerialPortInfo group and emits a SerialInfo, which uses fixed line
 * values and the default password for NFC.
 */
#include "SerialPortSetting.h"
#include "ui_SerialPortSetting.h"

#include "AppDirectory.h"
#include "SettingsFile.h"

#include <QEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QSignalBlocker>

namespace {
bool isNfcReader(const SerialPortEntry &port)
{
    // A reader is recognised only by a description containing USB-SERIAL, compared
    // case-sensitively.
    return port.description.contains(QLatin1String("USB-SERIAL"));
}
}

SerialPortSetting::SerialPortSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SerialPortSetting)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowFlags(0x81B));
    dragging = false;

    ui->loginPwd_lineedit->setContextMenuPolicy(Qt::NoContextMenu);
    // The validator rejects any character in the range written in the pattern, the hyphen and the
    // space.
    ui->loginPwd_lineedit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[^\u4e00-\u9fa5- ]*$")), ui->loginPwd_lineedit));

    // Each item's data holds the value that is saved and sent; the shown text is only a label.
    ui->parityBit_cbx->addItem(tr("None"), 0);
    ui->parityBit_cbx->addItem(tr("Even"), 2);
    ui->parityBit_cbx->addItem(tr("Odd"), 3);
    ui->baudRate_cbx->addItem(tr("115200"), 115200);
    ui->baudRate_cbx->addItem(tr("57600"), 57600);
    ui->baudRate_cbx->addItem(tr("9600"), 9600);
    ui->dataBit_cbx->addItem(tr("8"), 8);
    ui->dataBit_cbx->addItem(tr("7"), 7);
    ui->dataBit_cbx->addItem(tr("5"), 5);
    ui->stopBit_cbx->addItem(tr("1"), 1);
    ui->stopBit_cbx->addItem(tr("2"), 2);

    ui->loginPwd_lineedit->setFocus();
}

SerialPortSetting::~SerialPortSetting()
{
    delete ui;
}

void SerialPortSetting::setPortList(const QList<SerialPortEntry> &ports, const QString &storedPortName)
{
    portList = ports;
    ui->serialPort_cbx->clear();
    bool storedIsReader = false;
    for (const SerialPortEntry &port : ports) {
        ui->serialPort_cbx->addItem(port.name);
        if (port.name == storedPortName && isNfcReader(port))
            storedIsReader = true;
    }
    // A stored reader port switches the type to NFC without the type handler's rebuild,
    // which would cut the list short and could drop the stored port itself.
    if (storedIsReader && ui->type_cbx->currentIndex() != 1) {
        const QSignalBlocker blocker(ui->type_cbx);
        ui->type_cbx->setCurrentIndex(1);
        ui->serial_frame->hide();
    }
    // The match is exact and case-sensitive. A stored name not in the list gives -1, which leaves
    // no port selected.
    ui->serialPort_cbx->setCurrentIndex(ui->serialPort_cbx->findText(storedPortName, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void SerialPortSetting::on_type_cbx_currentIndexChanged(int index)
{
    if (index == 0) {
        // Type 0 only shows the parameters again; the port list is not refilled.
        ui->serial_frame->show();
    } else if (index == 1) {
        // Ports are added in list order up to and including the first reader, which is selected.
        // With no reader, every port is added and the first stays selected.
        ui->serialPort_cbx->clear();
        for (const SerialPortEntry &port : qAsConst(portList)) {
            ui->serialPort_cbx->addItem(port.name);
            if (isNfcReader(port)) {
                ui->serialPort_cbx->setCurrentIndex(ui->serialPort_cbx->count() - 1);
                break;
            }
        }
        ui->serial_frame->hide();
    }
}

void SerialPortSetting::on_save_btn_clicked()
{
    SerialInfo info;
    info.portName = ui->serialPort_cbx->currentText().trimmed();
    info.type = ui->type_cbx->currentIndex();
    // NFC is decided by the visible type text, checked case-insensitively, not by the index.
    if (ui->type_cbx->currentText().toUpper().contains(QLatin1String("NFC"))) {
        info.baudRate = 115200;
        info.dataBits = 8;
        info.parity = 0;
        info.stopBits = 1;
        info.password = SettingsFile::defaultDevicePassword(AppDirectory::configFile());
    } else {
        info.baudRate = ui->baudRate_cbx->currentData().toInt();
        info.dataBits = ui->dataBit_cbx->currentData().toInt();
        info.parity = ui->parityBit_cbx->currentData().toInt();
        info.stopBits = ui->stopBit_cbx->currentData().toInt();
        info.password = ui->loginPwd_lineedit->text();
    }

    QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("SerialPortInfo"));
    // The file gets the combos' own values in both modes. Only the emitted info carries the fixed
    // NFC values, and the password is not written.
    settings.setValue(QStringLiteral("baudrate"), ui->baudRate_cbx->currentData());
    settings.setValue(QStringLiteral("parity"), ui->parityBit_cbx->currentData());
    settings.setValue(QStringLiteral("databits"), ui->dataBit_cbx->currentData());
    settings.setValue(QStringLiteral("stopbits"), ui->stopBit_cbx->currentData());
    settings.setValue(QStringLiteral("portName"), ui->serialPort_cbx->currentText());
    settings.setValue(QStringLiteral("type"), ui->type_cbx->currentIndex());
    settings.endGroup();

    emit sendSerialInfo(info);
}

void SerialPortSetting::mousePressEvent(QMouseEvent *event)
{
    const QRect band = ui->label_8->geometry();
    if (event->button() == Qt::LeftButton && event->pos().y() > band.y()
        && event->pos().y() < band.y() + band.height())
        dragging = true;
    // The offset is taken on every press, but only a left press inside label_8's vertical band
    // arms the drag. The dialog then sits at the pointer minus this offset.
    dragOffset = event->globalPos() - pos();
}

void SerialPortSetting::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging)
        move(event->globalPos() - dragOffset);
}

void SerialPortSetting::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void SerialPortSetting::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The translation pass refills the type list, which returns it to "General".
        ui->type_cbx->setCurrentIndex(0);
    }
}
