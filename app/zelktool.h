#ifndef ZELKTOOL_H
#define ZELKTOOL_H

#include "GET_APPLICATION_INFO.h"
#include "GET_CHANNEL_MUDBUS.h"
#include "GET_DEVICE_INFO.h"
#include "GET_GENGERAL_INFO.h"
#include "GET_LORA_GENGERAL_INFO.h"
#include "GET_MUDBUS_GENGERAL_INFO.h"
#include "GET_DEVICE_SETTING_INFO.h"
#include "GET_Z9_GENGERAL_INFO.h"
#include "SerialInfo.h"
#include "SerialPortLister.h"
#include "maintenance/OnlineUpdate.h"
#include "channels/ChannelRowModel.h"
#include "status/ModelDetection.h"
#include "devicesetting/DeviceSettingSave.h"
#include "status/SensorLayout.h"
#include "z9/Z9ReplyText.h"
#include "z9/Z9Rules.h"
#include "configfiles/ConfigImportRules.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QMainWindow>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class ChannelRowBinding;
class ComboPopupDeferral;
class DeviceLayout;
class DeviceSettingForm;
class EmptyDelegate;
class FormTexts;
class PasswordVerify;
class QCheckBox;
class QTemporaryFile;
class QNetworkReply;
class QNetworkRequest;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTextEdit;
class QTime;
class QAbstractButton;
struct GeneralSaveInput;
struct Z9Fault;
struct RuleFault;
class QParallelAnimationGroup;
class QRegExpValidator;
class QToolButton;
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
    // Status page: the model texts on screen with other family prefixes (KQ -> NC, JH and
    // ZV -> NB); nothing of the window calls it.
    void replaceFamilyPrefixes();

    // Maintenance page: test seam for the time-out of the update query and the image download
    // (default 30000 ms).
    void setUpdateTimeoutMs(int ms);
    // Command files: test seam for how long a save waits for the SMS text of its request
    // (default 30000 ms).
    void setSmsAnswerTimeoutMs(int ms);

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
    // Start: the serial-port dialog offered at start comes up once the window is on screen
    void showEvent(QShowEvent *event) override;
    // Blocking by the waiting overlay
    bool event(QEvent *event) override;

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

    // General and Application pages (and the NFC write of the general settings)
    void on_general_btn_clicked();
    void onRecvGengeralStatus(GET_GENGERAL_INFO get_device_info);
    void on_cloudApplicationMode_cbx_currentIndexChanged(int index);
    void on_changePwd_cb_clicked(bool checked);
    void on_requireResponse_cb_clicked(bool checked);
    void on_customHeartbeat_cb_clicked(bool checked);
    void on_mqttUserCreEnable_cb_clicked(bool checked);
    void on_mqttTlsEnable_cb_clicked(bool checked);
    void on_azureMode_cbx_currentIndexChanged(int index);
    void on_generalSave_btn_clicked();
    void on_application_btn_clicked();
    void onRecvApplicatonStatus(GET_APPLICATION_INFO get_device_info);
    void on_applicationMode_cbx_currentIndexChanged(int index);
    void on_controllBySms_cb_clicked(bool checked);
    void on_regularlyReport_cb_clicked(bool checked);
    void on_ReportBySMS_cb_clicked(bool checked);
    void on_ackRequest_cb_clicked(bool checked);
    void on_applicationSave_btn_clicked();
    void on_nfcGeneralWrite_btn_clicked();
    void on_nfcReadGeneral_btn_clicked();
    void on_z9ChangePwd_cb_clicked(bool checked);
    // LoRaWAN page: reads, rendering, Basic tab controls, plans and channel boxes
    void on_lorawan_btn_clicked();
    void on_tabWidget_2_tabBarClicked(int index);
    void onRecvLoraGengeralStatus(GET_LORA_GENGERAL_INFO get_device_info);
    void on_joinType_cbx_currentIndexChanged(int index);
    void on_adrMode_cb_clicked(bool checked);
    void on_supportFre_cbx_currentIndexChanged(const QString &planName);
    void on_supportFre2_cbx_currentIndexChanged(const QString &planName);
    void on_channelPlan_cbx_currentIndexChanged(int index);
    void on_channelAll_cb_clicked(bool checked);
    void onCheckChannelAllClicked();
    // Device-setting page: entry, loading, check boxes, calibration rows and units
    void on_deviceSetting_btn_clicked();
    void onChannelChangePwd_cb_clicked(bool checked);
    void onClassType_cbx_currentIndexChanged(int index);
    void onLoraDeviceType_cbx_currentIndexChanged(QString text);
    void onRecvDeviceSettingStatus(GET_DEVICE_SETTING_INFO get_device_info);
    void onDataCollectionSettingCbClicekd();
    void onThresholdSettingCbClicked();
    void onCalibrationSettingCbClicked();
    void onCalibrationSettingLineeditChanged();
    void onCalibrationSettingBtnClicked();
    void onLoraAllowCalibration_cb_clicked(bool checked);
    void onLoraTempCaliVal_lineedit_textChanged(QString text);
    void onLoraHumiCaliVal_lineedit_textChanged(QString text);
    void onCalibrationSettingDistanceAbnormalSetValue_lineedit_textChanged(QString text);
    void onCalibrationSettingDistanceAbnormalFinnalValue_lineedit_textChanged(QString text);
    void onPressureUnit_cbx_currentIndexChanged(int index);
    void onLoraTempUnit_cbx_activated(int index);
    void onKeptFieldEdited();
    // Command page: the side-menu entry, the read and the write of the command list
    void on_setting_btn_clicked();
    void on_readFromDevice_btn_clicked();
    void onRecvDeviceCommand(QVariantList dev_device_info);
    void on_saveToDevice_btn_clicked();
    // Maintenance page: upgrade from a file, progress and results, factory reset, online update
    void on_upgrade_btn_clicked();
    void on_brows_btn_clicked();
    void on_upgradeFirmware_btn_clicked();
    void on_browsUboot_btn_clicked();
    void on_upgradeUboot_btn_clicked();
    void on_reboot_btn_clicked();
    void onUpgradePregressChanged(int progress);
    void on_reset_btn_clicked();
    void on_checkForUpdate_btn_clicked();
    void onProcessFinished(QNetworkReply *reply);
    void onHttpReadyRead();
    void onHttpFinished();
    // Modbus channel page and Z9 channel table
    void modbusChannelGetData();
    void onModbusChannelTypeCbxChange();
    void onModbusChannelAddBtnClicked();
    void onModBusChannelDelBtnClicked();
    void onModbusChannelFetchClicked();
    void on_channel_btn_clicked();
    void onRecvMudbusChannelStatus(GET_CHANNEL_MUDBUS gdi);
    void on_modbusChannelSave_btn_clicked();
    void onZ9ChannelTypeCbxChange();
    void onZ9ChannelAddBtnClicked();
    void onZ9ChannelDelBtnClicked();
    void onZ9ChannelGetData();
    void onZ9ChannelFetchClicked();
    void on_z9ChannelFetchAll_btn_clicked();
    // Device-setting page: the save, the NFC write and the CO2 calibration
    bool onDeviceSettingSave_btn_clicked();
    void on_nfcWriteDevSetting_btn_clicked();
    void onCalibrationSettingCo2MC_btn_clicked();
    void onCalibrationSettingCo2FCR_btn_clicked();
    // Command files: the SMS text of the command list, saving and opening command files
    void onGetSmsTxt(QString txt);
    void on_saveToFile_btn_clicked();
    void saveSettingCommand(QString filename);
    void on_openFromFile_btn_clicked();
    // Command editor: trigger conditions, action rows, channel conditions, save and the table's Edit and Delete
    void on_if_cbx_currentIndexChanged(int index);
    void on_inputLevel_cbx_currentIndexChanged(int index);
    void on_analogStatus_cbx_currentIndexChanged(int index);
    void on_mudbusStatus_cbx_currentIndexChanged(int index);
    void on_mudbusChannelStatus_cbx_currentIndexChanged(int index);
    void on_setLockouTime_cb_stateChanged(int state);
    void on_setLockouTimeAnalog_cb_stateChanged(int state);
    void on_setLockouTimeMudbus_cb_clicked(bool checked);
    void on_timeisDay_cbx_currentIndexChanged(const QString &dayText);
    void on_timeisTime_tde_timeChanged(const QTime &time);
    void on_then1_cbx_currentIndexChanged(int index);
    void on_then2_cbx_currentIndexChanged(int index);
    void on_then3_cbx_currentIndexChanged(int index);
    void on_level1_cbx_currentIndexChanged(int index);
    void on_level2_cbx_currentIndexChanged(int index);
    void on_level3_cbx_currentIndexChanged(int index);
    void on_thenAdd1_btn_clicked();
    void on_thenAdd2_btn_clicked();
    void on_thenDel2_btn_clicked();
    void on_thenDel3_btn_clicked();
    void onTextEditTextChanged();
    void on_settingEditSave_btn_clicked();
    void on_settingEditCancel_btn_clicked();
    void on_tableView_clicked(const QModelIndex &index);
    // Z9 page: field logic, reads and rendering, the four saves and the single actions
    void on_z9AIPower_cb_clicked();
    void on_z9GPIOType1_cbx_currentIndexChanged(int index);
    void on_z9GPIOType2_cbx_currentIndexChanged(int index);
    void on_z9SerialType_cbx_currentIndexChanged(int index);
    void on_z9SerialPower_cb_clicked(bool checked);
    void on_z9SerialEnable_cb_clicked(bool checked);
    void on_tabWidget_4_tabBarClicked(int index);
    void onRecvZ9GengeralStatus(GET_Z9_GENGERAL_INFO get_device_info);
    bool on_z9BasicSave_btn_clicked();
    bool on_z9AISave_btn_clicked();
    bool on_z9GPIOSave_btn_clicked();
    bool on_modbusChannelSave_btn_2_clicked();
    void on_z9Rs232Save_btn_clicked();
    void on_z9GPIOFetch1_btn_clicked();
    void on_z9GPIOFetch2_btn_clicked();
    void on_z9AIFetch1_btn_clicked();
    void on_z9AIFetch2_btn_clicked();
    void on_z9GPIOCounterRefresh1_btn_clicked();
    void on_z9GPIOCounterRefresh2_btn_clicked();
    void on_z9GPIOCounterStart1_btn_clicked();
    void on_z9GPIOCounterStart2_btn_clicked();
    void on_z9GPIOCounterClear1_btn_clicked();
    void on_z9GPIOCounterClear2_btn_clicked();
    void on_z9GPIOSwitch1_btn_clicked();
    void on_z9GPIOSwitch2_btn_clicked();
    // LoRaWAN page: tab saves and the NFC write
    bool on_generalChannelSave_btn_clicked();
    bool on_fixedFreSave_btn_clicked();
    bool on_generalBasicSave_btn_clicked();
    bool on_generalJTNSave_btn_clicked();
    void on_loraApply_btn_clicked();
    // Modbus-family page, GPIO types and counters of both pages, certificate files
    void on_tabWidget_3_tabBarClicked(int index);
    void onRs232DTUExitSlot();
    void onRecvMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO info);
    void on_rs485Enabel_cb_clicked(bool checked);
    void on_rs232Enable_cb_clicked(bool checked);
    void on_mudbusChangePwd_cb_clicked(bool checked);
    void on_mudbusRequireResponse_cb_clicked(bool checked);
    void on_mudbusCustomHeartbeat_cb_clicked(bool checked);
    void on_mudbusApplicationMode_cbx_currentIndexChanged(int index);
    void on_rs232Protocol_cbx_currentIndexChanged(int index);
    void on_mudbusMqttUserCreEnable_cb_clicked(bool checked);
    void on_mudbusMqttTlsEnable_cb_clicked(bool checked);
    void on_mudbusGpioType_cbx_currentIndexChanged(int index);
    void on_mudbusAzureMode_cbx_currentIndexChanged(int index);
    void on_mudbusGpioCounterRefresh_btn_clicked();
    void on_mudbusGpioCounterStart_btn_clicked();
    void on_mudbusGpioCounterClear_btn_clicked();
    void on_mudbusBasicSave_btn_clicked();
    void on_rs485Save_btn_clicked();
    void on_rs232Save_btn_clicked();
    void on_gpioType_cbx_currentIndexChanged(int index);
    void on_gpioType2_cbx_currentIndexChanged(int index);
    void on_gpioCounterRefresh_btn_clicked();
    void on_gpioCounterStart_btn_clicked();
    void on_gpioCounterClear_btn_clicked();
    void on_gpioCounterRefresh2_btn_clicked();
    void on_gpioCounterStart2_btn_clicked();
    void on_gpioCounterClear2_btn_clicked();
    void on_awsCASelectFile_btn_clicked();
    void on_awsCAImportFile_btn_clicked();
    void on_awsCADelFile_btn_clicked();
    void on_awsCliCerSelectFile_btn_clicked();
    void on_awsCliCerImportFile_btn_clicked();
    void on_awsCliCerDelFile_btn_clicked();
    void on_awsCliKeySelectFile_btn_clicked();
    void on_awsCliKeyImportFile_btn_clicked();
    void on_awsCliKeyDelFile_btn_clicked();
    // Configuration import: the file choice and the import
    void on_importConfigBrowse_btn_clicked();
    void on_importConfig_btn_clicked();

private:
    friend class ShownWindowTest;
    friend class tst_ZelkTool;
    friend class tst_ZelkToolConnection;
    friend class tst_ZelkToolDevice;
    friend class tst_StatusReception;
    friend class tst_StatusRender;
    friend class tst_StatusActions;
    friend class tst_DeviceSettingPage;
    friend class tst_DeviceSettingLoad;
    friend class tst_DeviceSettingDevice;
    friend class tst_ChannelTables;
    friend class tst_ChannelTablesDevice;

    // Construction: the dialogs, the worker, timers and the page widgets' data
    void buildSecondStage();
    // The item data of the combo boxes that the pages select and send by it; the language
    // toggle gives it again, as its passes take it away with the items.
    void attachItemData();

    // Window chrome; the side-menu entry of the page shown stands out
    void hideLanguageButton();
    void markSideMenuEntry(QWidget *current);

    // Connection lifecycle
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
    std::unique_ptr<ComboPopupDeferral> comboPopupDeferral;   // until the first show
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

    // Device-setting page: set-up, rows and kept device values
    void setupDeviceSettingPage();
    void attachDeviceSettingData();
    template<typename T> T *dsWidget(const QString &name) const
    {
        return qobject_cast<T *>(formWidget(SensorLayout::DeviceSettingForm, name));
    }
    template<typename T> T *mainWidget(const QString &name) const
    {
        return qobject_cast<T *>(formWidget(SensorLayout::MainForm, name));
    }
    bool sensorIsOn() const;
    bool refuseUncollected(bool forCalibration);
    void writeCalibrationEdit(QLineEdit *edit, const QString &text, bool withFinalValue);
    void showPressureFields(int unit);
    void keepTypedValue(QLineEdit *edit);
    void snapshotDeviceSettingForm();
    void resetDeviceSettingForm();
    QList<QCheckBox *> calibrationCheckBoxes;
    QList<QLineEdit *> calibrationEdits;
    QList<QPushButton *> calibrationButtons;
    QList<QLabel *> calibrationRawLabels;
    QList<QLabel *> calibrationFinalLabels;
    QString abnormalRetryCount;         // carried from the last load to the next save
    QString abnormalRetryInterval;
    struct DeviceSettingFormState;
    std::shared_ptr<DeviceSettingFormState> deviceSettingBuilt;   // the form as built, for the next device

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

    // Start: the serial-port dialog, over the window and reachable by keyboard
    void showSerialPortDialog();
    bool serialDialogAtShow = false;   // offered at start, before the window was shown
    // General and Application pages
    friend class tst_GeneralPage;
    friend class tst_GeneralDevice;
    void setupGeneralPages();
    void attachApplicationModeData();
    void resetGeneralPages();
    void renderCloudSettings(const GET_GENGERAL_INFO &info);
    void renderLoraWanGpio(const GET_GENGERAL_INFO &info);
    void setMqttTlsFilesEnabled(bool enabled);
    GeneralSaveInput readGeneralPage() const;
    void markFaultFields(const QStringList &names, const QString &focus);
    void showAttention(const char *message);
    void fitApplicationContent();
    void scrollApplicationToTop();
    void settlePasswordChange(int errorType);
    int applicationMode = 0;
    int gpioTypeIndex = -1;            // GPIO 1's type as the device holds it; -1 not known yet
    int gpioType2Index = -1;
    int mudbusReadIndex = 0;           // the Modbus-family page's tab; read by its reply slot
    QString passwordBeforeChange;      // taken back when the device refuses the change
    bool passwordChangePending = false;
    struct PageWidgetState
    {
        QWidget *widget;
        bool hidden;
        bool disabled;
        QRect geometry;
    };
    QList<QPair<QLineEdit *, QString>> generalFieldDefaults;   // the texts the form starts with
    QList<QPair<QAbstractButton *, bool>> generalCheckDefaults;
    QList<PageWidgetState> generalWidgetDefaults;   // what the mode rows and toggles change
    int reportingLabelIndent = 0;
    QString cloudModeComboStyle;       // the mode combo's own style, put back over an error mark
    friend class tst_LorawanPage;
    friend class tst_LorawanDevice;
    void setupLoraPage();
    void forgetLoraDevice();
    void renderLoraBasic(const GET_LORA_GENGERAL_INFO &record);
    void applyLoraBasicRule(const GET_LORA_GENGERAL_INFO &record);
    void renderLoraAdvanced(const GET_LORA_GENGERAL_INFO &record);
    void renderLoraChannel(const GET_LORA_GENGERAL_INFO &record);
    void showRejoinCount();
    void applyLoraPlan(const QString &planName);
    void fillTxPowerList(int planIndex);
    void setLoraChannelData(GET_LORA_GENGERAL_INFO record);
    void renderFixedChannels(const GET_LORA_GENGERAL_INFO &record);
    void fillFixedFrequencyGroups(const QVariantMap &groups, bool showSixth);
    int loraReadIndex = -1;           // the tab the pending read concerns, -1 the whole page
    int loraJoinType = 0;             // the join type last rendered: 0 OTAA, 1 ABP
    int channelPlanSupportValue = 0;  // 85: the device offers the AS923 channel plans
    float channelFreMin = 0;          // the channel limits of the plan shown, MHz
    float channelFreMax = 0;
    QStringList defaultChannelFrequencies;   // the MHz texts of the channels the plan fixes
    bool rejoinCountFollowsBox = true;       // a click on the rejoin box shows its count row
    QList<QCheckBox *> loraChannelChecks;    // the eight-channel rows, row 0 first
    QList<QLineEdit *> loraChannelFrequencyEdits;
    // Command page: the eight command slots and their table
    friend class tst_CommandPage;
    friend class tst_CommandPageDevice;
    void setupCommandPage();
    void initCommandTable();
    void configCommandTableview(const QVariantList &list);
    void saveCommandUnits(int slot);
    QVariantList commandList;
    class QStandardItemModel *commandModel = nullptr;
    class PictureDelegate *editPictureDelegate = nullptr;
    class PictureDelegate *deletePictureDelegate = nullptr;
    // Maintenance page
    friend class tst_MaintenancePage;
    friend class tst_OnlineUpdate;
    friend class tst_MaintenanceDevice;
    void setupMaintenancePage();
    void retranslateMaintenancePage();
    void resetMaintenancePage();
    void showMaintenanceResult(const QString &text);
    void showDisconnectedDisplay();
    bool askNfcUpgradePassword(QVariantMap *request);
    void prepareUpdateRequest(QNetworkRequest &request) const;
    void setUpdateRow(OnlineUpdate::RowState state, OnlineUpdate::Tip tip);
    void showUpdateRow();
    void startImageDownload();
    void abandonImageDownload();
    void flashDownloadedImage();
    OnlineUpdate::RowState updateRowState = OnlineUpdate::RowState::ReadyToQuery;
    OnlineUpdate::Tip updateTip = OnlineUpdate::Tip::Empty;
    QVariantMap updateInfo;                    // the last parsed reply of the update service
    QNetworkReply *updateQueryReply = nullptr; // the query in flight; null when none runs
    QNetworkReply *downloadReply = nullptr;    // the image download in flight
    QTemporaryFile *downloadFile = nullptr;    // the download being written, owned here
    bool downloadWriteFailed = false;
    QString updateImageName;                   // the verified image's name in the application directory
    QString updateProductName;                 // the device the update was found for
    QString updateSerialNumber;
    int updateTimeoutMs = 30000;
    // Modbus channel page and Z9 channel table
    void setupChannelTables();
    void attachChannelTypeData();
    void releaseModbusChannelRows();
    void releaseZ9ChannelRows();
    void fillModbusChannelRows();
    void modbusChannelAddDelChange();
    void wireModbusChannelRow(int row, bool make);
    void rebuildMudbusChannelTriggers(bool noteNames);
    void setupCheckMarkAnimations();
    void fillZ9ChannelRows();
    void z9ChannelAddDelChange();
    void wireZ9ChannelRow(int row, bool make);
    QVariantMap z9ChannelFetchMap(int row) const;
    QList<QToolButton *> modbusChannelAddBtns;
    QList<QToolButton *> modbusChannelDelBtns;
    QList<QComboBox *> modbusChannelIdCbxs;
    QList<QLineEdit *> modbusChannelNameEdits;
    QList<QLineEdit *> modbusChannelSlaveIdEdits;
    QList<QLineEdit *> modbusChannelAddrEdits;
    QList<QComboBox *> modbusChannelTypeCbxs;
    QList<QCheckBox *> modbusChannelSignCbs;
    QList<QLineEdit *> modbusChannelDpEdits;
    QList<QLineEdit *> modbusChannelValueEdits;
    QList<QToolButton *> modbusChannelFetchFlagBtns;
    QList<QPushButton *> modbusChannelFetchBtns;
    QList<QParallelAnimationGroup *> modbusChannelFetchAnimations;
    ChannelRowModel modbusChannelRows{ChannelRowModel::Modbus};   // rows in use, the list and its deleted entry
    QVariantList modbusChannelList;   // the stored channel list, as the last collection or read left it
    QMutex modbusChannelListMutex;
    bool modbusChannelTriggersHeld = false;   // the fill or a collection is writing the rows
    QList<QComboBox *> z9ChannelIdCbxs;
    QList<QLineEdit *> z9ChannelNameEdits;
    QList<QLineEdit *> z9ChannelSlaveIdEdits;
    QList<QLineEdit *> z9ChannelAddrEdits;
    QList<QLineEdit *> z9ChannelQuantityEdits;
    QList<QComboBox *> z9ChannelTypeCbxs;
    QList<QCheckBox *> z9ChannelSignCbs;
    QList<QLineEdit *> z9ChannelValueEdits;
    QList<QToolButton *> z9ChannelCheckBtns;
    QList<QParallelAnimationGroup *> z9ChannelCheckAnimations;
    QList<QToolButton *> z9ChannelDelBtns;
    QList<QToolButton *> z9ChannelAddBtns;
    ChannelRowModel z9ChannelRows{ChannelRowModel::Z9};
    QVariantList z9ChannelData;
    QMutex z9ChannelDataMutex;
    bool z9ChannelTriggersHeld = false;
    QParallelAnimationGroup *z9Gpio1CheckGroup = nullptr;
    QParallelAnimationGroup *z9Gpio2CheckGroup = nullptr;
    QParallelAnimationGroup *z9Counter1CheckGroup = nullptr;
    QParallelAnimationGroup *z9Counter2CheckGroup = nullptr;
    QParallelAnimationGroup *z9Ai1CheckGroup = nullptr;
    QParallelAnimationGroup *z9Ai2CheckGroup = nullptr;
    QRegExpValidator *channelNameValidator = nullptr;     // shared by every name edit of both tables
    QRegExpValidator *channelNumberValidator = nullptr;   // slave ids, addresses, quantities, places
    // Device-setting page: the save, the NFC write and the CO2 calibration
    friend class tst_DeviceSettingWrite;
    friend class tst_DeviceSettingWriteDevice;
    // asOnItsPage: each field's visibility as it would be with the page shown, whatever page
    // is; what the save would write for the connected model, asked while another page shows.
    DeviceSettingSave::Input readDeviceSettingForm(bool asOnItsPage = false) const;
    void startCo2Calibration(int mode);
    void settleNfcPasswordChange(int ret, int type);
    QVariantMap nfcSettingMap;                        // the write that waits for the NFC write button
    QMap<QString, QVariant> exportConfigMap;          // sections of the configuration export
    QHash<QString, QPair<QString, int>> loadedSeconds;   // interval edits as the last read filled them
    QString dialogPasswordBeforeChange;               // the NFC dialog's password before a change went out
    // Command files: the SMS text of the last answer and the wait of a save for its own
    friend class tst_CommandFiles;
    friend class tst_CommandFilesDevice;
    void setupCommandFiles();
    enum class SmsAnswer { None, Awaited, Arrived, Failed, NoConnection };
    QString smsText;                       // the chunks of the last SMS text, each followed by "\n"
    SmsAnswer smsAnswer = SmsAnswer::None; // what became of the SMS text the running save asked for
    class QEventLoop *smsAnswerLoop = nullptr;
    QMetaObject::Connection smsErrorWatch;
    int smsAnswerTimeoutMs = 30000;
    // Command editor
    friend class tst_CommandEditor;
    friend class tst_CommandEditorDevice;
    void setupCommandEditor();
    void resetCommandEditor();
    void removeThenCbxMsg(int row);
    void insertThenCbxMsg(int row);
    void initThenCbx();
    void resetCommandEditStyles();
    void refillInputLevels();
    void setActionHandlersConnected(bool connected);
    void actionRowChanged(int row);
    void applyFollowInput(int row);
    void placeRowButtons(int row, int page);
    void showLevelFrames(int row, int level);
    void refreshTimeHint();
    void loadCommandIntoEditor(const QVariantMap &slot);
    void loadActionRow(int row, const struct CommandEditorLoad &load);
    void deleteCommand(int row);
    bool checkCommandFields();
    struct CommandEditorState readCommandEditor() const;
    struct CommandEditorValues readCommandText() const;
    // The widgets of one "then" row and of one lock-out row, for the readers and the loader.
    struct ActionRowWidgets
    {
        QComboBox *action, *level;
        QLineEdit *delay;
        QComboBox *delayUnit;
        QLineEdit *duration;
        QComboBox *durationUnit;
        QLineEdit *high;
        QComboBox *highUnit;
        QLineEdit *low;
        QComboBox *lowUnit;
        QLineEdit *counter;
        QTextEdit *message;
    };
    struct LockOutWidgets
    {
        QCheckBox *box;
        QLineEdit *time;
        QComboBox *unit;
    };
    ActionRowWidgets actionRowWidgets(int row) const;
    LockOutWidgets lockOutWidgets(int index) const;
    int editCommandIndex = 0;         // the slot open in the editor; set by the table's Edit
    bool firstCommandPageOpen = true; // the next opening of the command page reads the commands
    bool filteringMessage = false;    // the message filter is rewriting a text
    int outputVariant = 0;            // OUTPUT_VARIANT_TWO: the device has a second output
    QString osh1, osl1, osh2, osl2;   // analog limits as the general page last read them
    // Z9 page: set-up, rendering, saves, actions and what one device leaves on it
    friend class tst_Z9Page;
    friend class tst_Z9PageDevice;
    void setupZ9Page();
    void attachZ9SerialData();
    void resetZ9Page();
    void retranslateZ9Page();
    Z9Model z9Model() const;
    QString z9SerialTypeName() const;
    void renderZ9Action(const GET_Z9_GENGERAL_INFO &info);
    void renderZ9ChannelValues(const QVariantList &values);
    void renderZ9Basic(const GET_Z9_GENGERAL_INFO &info);
    void renderZ9Gpio(const GET_Z9_GENGERAL_INFO &info);
    void renderZ9Ai(const GET_Z9_GENGERAL_INFO &info);
    void renderZ9Serial(const GET_Z9_GENGERAL_INFO &info);
    bool z9Collects(const QPushButton *fetch) const;
    void setZ9Collects(QPushButton *fetch, bool collect);
    void toggleZ9FetchStep(QPushButton *fetch);
    void showZ9Level(int output, Z9ReplyText::Level level);
    void showZ9Counter(int counter, bool running);
    void setZ9CounterButtonsEnabled(int counter, bool enabled);
    void z9ActionEnded();
    void sendZ9Fetch(QPushButton *fetch, int readType);
    void sendZ9CounterAction(int counter, int readType, QPushButton *asking);
    void sendZ9Switch(int output);
    void showZ9Notice(const QString &text);
    bool refuseZ9Save(const Z9Fault &fault);
    void resetZ9EditStyles(std::initializer_list<QLineEdit *> edits);
    bool finishZ9Save(const QString &section, const QVariantMap &map, const QVariantMap &stored);
    bool rs232PowerAvailable = false;                 // the serial port can power an RS232 peer
    QHash<const QPushButton *, bool> z9CollectSteps;  // fetch buttons whose next click collects
    bool z9CounterRunning[2] = {false, false};
    Z9ReplyText::Level z9OutputLevel[2] = {Z9ReplyText::Level::Unknown, Z9ReplyText::Level::Unknown};
    bool z9CounterPending[2] = {false, false};   // sent, buttons locked until the reply
    bool z9CounterFailed[2] = {false, false};    // the worker reported a failure meanwhile
    bool z9SwitchPending[2] = {false, false};
    bool z9SwitchFailed[2] = {false, false};
    QList<PageWidgetState> z9WidgetDefaults;     // the page's rows as the form builds them
    QList<QPair<QLineEdit *, QString>> z9FieldDefaults;
    QList<QPair<QAbstractButton *, bool>> z9CheckDefaults;
    QList<QPair<QComboBox *, int>> z9ComboDefaults;
    // LoRaWAN page: tab saves and the NFC write
    friend class tst_LorawanSaves;
    friend class tst_LorawanWriteDevice;
    void setupLoraSaves();
    void showLoraNotice(const QString &text);
    void refuseLoraField(QWidget *field, const QString &text);
    bool confirmLoraPlanChange(QComboBox *planBox);
    void handOverLoraTab(const QString &flag, const QString &mapKey, const QVariantMap &map);
    void noteLoraWriteStage(int stage, int ok);
    void noteLoraWriteError(int count, int type);
    void noteLoraWriteEnd(bool visible);
    void loraWriteFailed();
    QVariantMap loraBasicMap;      // the last map of each tab's save, for the NFC write
    QVariantMap loraChannelMap;
    QVariantMap loraAdvancedMap;
    bool loraWriteInFlight = false;   // a Write went out and its outcome is not known yet
    int loraWriteEndsToSkip = 0;      // overlay ends still due from failed Writes
    // Modbus-family page, GPIO types and counters of both pages, certificate files
    friend class tst_ModbusPage;
    friend class tst_ModbusDevice;
    enum GpioCounterRow { GeneralCounter1, GeneralCounter2, ModbusCounter1, GpioCounterRowCount };
    struct GpioCounterWidgets
    {
        QLineEdit *count;
        QPushButton *start, *refresh, *clear;
    };
    void setupModbusPage();
    void resetModbusPage();
    void renderModbusBasic(const GET_MUDBUS_GENGERAL_INFO &info);
    void renderModbusRs485(const GET_MUDBUS_GENGERAL_INFO &info);
    void renderModbusRs232(const GET_MUDBUS_GENGERAL_INFO &info);
    void hideModbusRows(const QStringList &names);
    void setMudbusMqttTlsFilesEnabled(bool on);
    void markModbusFault(const RuleFault &fault);
    void askGpioType(QComboBox *combo, QFrame *counterFrame, int stored, int index, const char *slot);
    GpioCounterWidgets gpioCounterWidgets(GpioCounterRow row) const;
    void sendGpioCounter(GpioCounterRow row, int readType);
    void renderGpioCounterReply(const GET_GENGERAL_INFO &info);
    void showGpioCounterRunning(GpioCounterRow row, bool running);
    void retranslateGpioCounters();
    void releaseDroppedGpioCounters();
    void selectCertificateFile(int kind);
    void importCertificateFile(int kind);
    void deleteCertificateFile(int kind);
    bool gpioCounterRunning[GpioCounterRowCount] = {false, false, false};   // as the device last reported
    bool gpioCounterPending[GpioCounterRowCount] = {false, false, false};   // its buttons wait for a reply
    bool certificateSelected[3] = {false, false, false};   // a file was chosen since the last import
    QList<PageWidgetState> modbusWidgetDefaults;   // page_7 as built: rows, texts, boxes
    QList<QPair<QLineEdit *, QString>> modbusFieldDefaults;
    QList<QPair<QAbstractButton *, bool>> modbusCheckDefaults;
    int modbusReportingLabelIndent = 0;
    // Configuration files: the export through the pages' saves
    friend class tst_ConfigExport;
    friend class tst_ConfigExportDevice;
    void setupConfigExport();
    void on_exportConfig_btn_clicked();
    bool exportLorawanApply(bool withBasic, bool withChannel);
    void notePagesRead(unsigned pages);
    unsigned pagesReadForExport = 0;   // the exported pages read from this device in this connection
    // Configuration import: the three importers and the NFC password step
    friend class tst_ConfigImport;
    friend class tst_ConfigImportDevice;
    bool importConfigZ9(QVariantList list);
    bool importY6(QVariantList list);
    bool importJH_ZV(QVariantList list);
    bool sendImport(ConfigImportRules::Importer importer, const QVariantMap &object);
    bool importPasswordOpen = false;   // an import waits in the password dialog
    // Shared by the pages: the channel tables' row bindings, the start of a password change
    ChannelRowBinding modbusChannelBinding() const;
    ChannelRowBinding z9ChannelBinding() const;
    void beginLoginPasswordChange(const QString &newPassword);
};

#endif // ZELKTOOL_H
