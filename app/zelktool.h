#ifndef ZELKTOOL_H
#define ZELKTOOL_H

#include "GET_DEVICE_INFO.h"
#include "PendingSlots.h"
#include "SerialInfo.h"
#include "SerialPortLister.h"
#include "status/ModelDetection.h"
#include "status/SensorLayout.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <functional>

class DeviceLayout;
class DeviceSettingForm;
class EmptyDelegate;
class FormTexts;
class PasswordVerify;
class QFrame;
class QLineEdit;
class QNetworkAccessManager;
class QPushButton;
class QThread;
class QTimer;
class SerialPortSetting;
class Ui_zelkTool;
class UpgradeWnd;
class WaitingWnd;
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

    // Connection lifecycle: the short result in the status line, cleared after a while
    void showActionStatus(const QString &text);
    // Test seam: how long a status-line result stays (default 3000 ms).
    void setActionStatusMs(int ms);
    // Status reception: a new connection starts from the form as built; a language switch
    // makes the refilled form lists the new starting point
    void resetDeviceLayout();
    void languageApplied();
    // Device-change reset: each page registers, once at construction, how to forget what it
    // keeps for one device (field texts, page members, kept maps); run by resetDeviceLayout
    void registerPageReset(std::function<void()> reset);

    // Status page: test seam for the period of the status refresh (default 15000 ms).
    void setRefreshIntervalMs(int ms);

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

    // Connection lifecycle
    void onSerialInfoSaveClicked(SerialInfo s);
    void closeSerialPort();
    void onRecvConnectRet(int ret, int ok);
    void onWaitingVisible(bool visible);
    void onActionStatusTimeout();
    void on_reconnectSerial_btn_clicked();
    void on_serialInfobtn_clicked();
    void on_relogin_btn_clicked();
    void onDealReadData(QByteArray data);

    // Command errors and the NFC password retry
    void onCommandError(int ret, int type, QString desc);

    // Status page: actions (read, refresh, time sync, power, valves)
    void on_status_btn_clicked();
    void onRefreshStatusPage();
    void on_nfcReadStatus_btn_clicked();
    void on_nfcDeviceTimeSync_btn_clicked();
    void on_nfcStatusPower_btn_clicked();
    void on_value1Status_btn_clicked();
    void on_value2Status_btn_clicked();
    void onOutputSwitched(int num, int value);

    // Status reception and model detection
    void onRecvDeviceStatus(GET_DEVICE_INFO info);

private:
    friend class tst_ZelkTool;
    friend class tst_ZelkToolConnection;
    friend class tst_ZelkToolDevice;
    friend class tst_StatusReception;
    friend class tst_StatusRender;
    friend class tst_StatusActions;

    // Construction: the dialogs, the worker, timers and the page widgets' data
    void buildSecondStage();

    // Window chrome
    void hideLanguageButton();

    // Connection lifecycle
    QObject *pendingSender(const PendingSlot &pending) const;
    void linkPending(PendingSlot::When when, bool make);
    void wireConnection(bool make);
    void connectionFailed(bool resetPending);
    void showConnectResult(const QString &text);
    void connectPowerStep();

    // Command errors and the NFC password retry
    void showNotice(const QString &text);
    void showLostLink();
    void nfcReinputPwd();

    // Status reception and model detection
    void applyDeviceCapabilities(const QString &capabilities);
    void applyPartNumberWidgets(const GET_DEVICE_INFO &record, const StatusDecision &decision);
    void fillNetworkTypeLists();
    void sendChainedReads(const StatusDecision &decision);
    void closePendingWait();
    void noteSensorRendering();
    DeviceLayout &pageLayout();

    // Modbus channel page and Z9 channel table: the row lists for the device's row count
    void modbusChannelInit();
    void z9modbusChannelInit();

    // Per-family page configuration
    void setupControllerBase();
    void setupCloudFrameReset();
    void setupKq23Series();
    void setupDu4Series(const GET_DEVICE_INFO &record);
    void setupLoraWanController(const GET_DEVICE_INFO &record);
    void setupReducedCellular();
    void setupCommonController();
    void setupEnding82(const GET_DEVICE_INFO &record);
    void setupEnding81(const GET_DEVICE_INFO &record);
    void setupEnding83(const GET_DEVICE_INFO &record);
    void setupY6(GET_DEVICE_INFO &record);
    void setupZ9(GET_DEVICE_INFO &record);
    void setupKq74x(const GET_DEVICE_INFO &record);
    void setupKq73xUi(GET_DEVICE_INFO record);
    void finishZ9FamilySetup(const GET_DEVICE_INFO &record);
    void fillDataRateLists();
    void removeConditionItems(const QList<int> &codes);
    void removeActionItems(int code);
    void removeLoraTabIfText(int index, const char *source);

    // Construction and teardown
    bool dragging = false;
    Ui_zelkTool *ui = nullptr;
    FormTexts *formTexts = nullptr;   // the form's translation pass, run again by the language toggle
    DeviceSettingForm *deviceSettingUi = nullptr;  // the sensor settings form in the Device Settings page
    SerialPortSetting *serialPortSetting = nullptr;
    UpgradeWnd *upgradeWnd = nullptr;
    WaitingWnd *waitingWnd = nullptr;
    QThread *workerThread = nullptr;
    wvpThread *worker = nullptr;
    EmptyDelegate *emptyDelegate = nullptr;
    QTimer *refreshTimer = nullptr;
    QTimer *dtuExitTimer = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
    PasswordVerify *passwordVerify = nullptr;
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
    int linkType = 0;           // SerialInfo type of the current connection
    QString loginPassword;      // the password of the current connection
    QTimer *actionStatusTimer = nullptr;
    QVector<QMetaObject::Connection> connectionLinks;   // the connections of the current connection

    // Status page
    GET_DEVICE_INFO deviceInfo;   // the last status record
    // What the status records made of the device: its capabilities and the model decisions
    ModelState device;

    // Status reception and model detection
    int readIndex = -1;
    DeviceLayout *deviceLayout = nullptr;   // what the set-ups changed, taken back for the next device
    QString layoutDeviceKey;                // the device the current layout was made for
    QVector<std::function<void()>> pageResets;   // registered by the pages, run in order

    // Status page: controller and sensor status rendering
    void renderControllerStatus(const GET_DEVICE_INFO &record);
    void renderAnalogInputs(const GET_DEVICE_INFO &record);
    void renderValveRows(const GET_DEVICE_INFO &record);
    void renderZ9Counter(const GET_DEVICE_INFO &record);
    void receiveNFCStatus(GET_DEVICE_INFO gdi);
    void applySensorLayout(const SensorLayout &layout);
    void showPowerAction(bool turnsOn);
    void showValve(int row, bool open, bool known);
    void retranslateStatusActions();
    QWidget *formWidget(SensorLayout::Form form, const QString &name) const;
    bool powerButtonTurnsOn = true;      // what the power button does: true powers the device on
    bool valveOpen[2] = {false, false};  // the valves as the device last reported or accepted them
    bool valveShown[2] = {false, false}; // the state label shows it (the device was powered)

    // Status page: actions
    bool askNfcPassword(QPushButton *asking);
    void switchValve(int row);
    int refreshIntervalMs = 15000;

    // Device-setting page
    QVariantMap temperatureValues;   // "valueC": the temperature reading in degrees Celsius
    QVariantMap pressureValues;      // "value": the pressure reading in kPa

    // General page
    int networkTypeIndex = -1;

    // Z9 pages
    QList<QPushButton *> z9ChannelFetchButtons;

    // Modbus channel page and Z9 channel table: the rows in use, row 1 first
    QList<QFrame *> modbusChannelFrames;
    QList<QLineEdit *> modbusChannelQuantityEdits;
    QList<QFrame *> z9ChannelFrames;

    // LoRaWAN page
    bool basicModify = false;
    bool channelModify = false;
    bool advancedModify = false;
};

#endif // ZELKTOOL_H
