#ifndef ZELKTOOL_H
#define ZELKTOOL_H

#include "SerialInfo.h"
#include "SerialPortLister.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QVariantList>

class DeviceSettingForm;
class FormTexts;
class QThread;
class Ui_zelkTool;
class wvpThread;

// The program's one window: a frameless, fixed-size main window over the main form. It owns
// almost all state of the user interface; the pages add their slots in pages/<family>/.
class zelkTool : public QMainWindow
{
    Q_OBJECT

public:
    explicit zelkTool(QWidget *parent = nullptr);
    ~zelkTool() override;

    // Settings file and shared formatters
    void loadSerialConfig();
    QString swVerJudge(const QString &a, const QString &b);
    QString formatMsValue(const QString &value, int unit);

signals:
    // Requests to the worker
    void accessDevice(int type, QVariantList list);
    void sendDataToMonitorSerial(QVariantList list);
    void deviceType(SerialInfo type);

protected:
    // Window chrome: dragging by the title bar
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    // Window chrome
    void on_close_btn_pressed();
    void on_close_btn_released();
    void on_min_btn_pressed();
    void on_min_btn_released();
    void on_relogin_btn_pressed();
    void on_relogin_btn_released();
    void on_min_btn_2_pressed();
    void on_min_btn_2_released();
    void on_close_btn_clicked();
    void on_min_btn_2_clicked();
    void onWaitingPosChanged(QPoint pos);
    void demoCloseWnd();

private:
    friend class tst_ZelkTool;

    // Window chrome
    void hideLanguageButton();

    // Construction and teardown
    bool dragging = false;
    Ui_zelkTool *ui = nullptr;
    FormTexts *formTexts = nullptr;   // the form's translation pass, run again by the language toggle
    DeviceSettingForm *deviceSettingUi = nullptr;  // the sensor settings form in the Device Settings page
    QThread *workerThread = nullptr;
    wvpThread *worker = nullptr;
    QString appDirPath;

    // Settings file and shared formatters
    QString configPath;
    QString imageFilePath;
    QString ubootFilePath;
    QString caFilePath;
    QString cliCerFilePath;
    QString cliKeyFilePath;
    QList<SerialPortEntry> serialPorts;   // offered in the serial-port dialog, in order
    QString storedPortName;               // the port the dialog selects

    // Window chrome
    bool isEnglish = true;
    QPoint windowPos;    // where the window was last dragged to
    QPoint dragOffset;   // pointer minus window position at the last press

    // Connection lifecycle
    bool closeWaitPending = false;
    bool isNfcLink = false;

    // Status page
    bool hasLoraWan = false;
    bool isDu4Series = false;
    bool isKq23Series = false;
    int channelMudbusNum = 8;

    // General page
    int networkTypeIndex = -1;

    // LoRaWAN page
    bool basicModify = false;
    bool channelModify = false;
    bool advancedModify = false;
};

#endif // ZELKTOOL_H
