#ifndef SERIALPORTSETTING_H
#define SERIALPORTSETTING_H

#include "SerialInfo.h"
#include "SerialPortLister.h"

#include <QDialog>
#include <QList>
#include <QPoint>

namespace Ui {
class SerialPortSetting;
}

// Chooses how the device is reached (plain serial line or NFC reader), the port and the
// serial parameters; Save stores them in config.ini and hands them to the window.
class SerialPortSetting : public QDialog
{
    Q_OBJECT

public:
    explicit SerialPortSetting(QWidget *parent = nullptr);
    ~SerialPortSetting() override;

    void setPortList(const QList<SerialPortEntry> &ports, const QString &storedPortName);

signals:
    void sendSerialInfo(SerialInfo s);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_save_btn_clicked();
    void on_type_cbx_currentIndexChanged(int index);
    void changeEvent(QEvent *e) override;

private:
    Ui::SerialPortSetting *ui;
    QList<SerialPortEntry> portList;   // last list handed over, rebuilt from on a type change
    bool dragging = false;
    QPoint dragOffset;
};

#endif // SERIALPORTSETTING_H
