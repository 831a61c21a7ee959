#ifndef ZELKTOOL_H
#define ZELKTOOL_H

#include "GET_APPLICATION_INFO.h"
#include "GET_CHANNEL_MUDBUS.h"
#include "GET_DEVICE_INFO.h"
#include "GET_GENGERAL_INFO.h"
#include "GET_LORA_GENGERAL_INFO.h"
#include "GET_MUDBUS_GENGERAL_INFO.h"
#include "GET_DEVICE_SETTING_INFO.h"
#include "SerialInfo.h"
#include "SerialPortLister.h"
#include "maintenance/OnlineUpdate.h"
#include "channels/ChannelRowModel.h"
#include "status/SensorLayout.h"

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

class DeviceLayout;
class DeviceSettingForm;
class EmptyDelegate;
class FormTexts;
class PasswordVerify;
class QCheckBox;
class QFile;
class QNetworkReply;
class QNetworkRequest;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QAbstractButton;
struct GeneralSaveInput;
struct RuleFault;
class QParallelAnimationGroup;
class QRegExpValidator;
class QToolButton;
class QNetworkAccessManager;
class QPushButton;
class QThread;
class QTimer;
class SerialPortSetting;
struct StatusDecision;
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

    // Maintenance page: test seam for the time-out of the update query and the image download
    // (default 30000 ms).
    void setUpdateTimeoutMs(int ms);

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
    void on_z9ChangePwd_cb_clicked(bool checked);   // the Z9 basic page's; filled there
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

    // Window chrome
    void hideLanguageButton();

    // Connection lifecycle
    struct Link
    {
        QObject *sender;
        const char *signal;
        QObject *receiver;
        const char *slot;
    };
    QVector<Link> connectionWiring();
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

    // Status page
    GET_DEVICE_INFO deviceInfo;   // the last status record
    QString oemVersion;
    bool isV38vhEdition = false;
    bool hasLoraWan = false;
    bool isDu4Series = false;
    bool isKq23Series = false;
    int channelMudbusNum = 8;

    // Status reception and model detection: what the last record made of the device
    bool hasUssd = false;
    bool hasSms = false;
    bool hasData = false;
    bool hasAws = false;
    bool hasCloudUssd = false;
    bool hasCloud = false;
    bool hasAzure = false;
    bool modelVariantFlag = false;
    bool modbusFamilyFlag1 = false;
    bool modbusFamilyFlag2 = false;
    int actionProfile = 0;
    int statusAppMode = 0;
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
    bool isTkVariant = false;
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
    void setGeneralEntryStyles(QWidget *current);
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
    QFile *downloadFile = nullptr;             // the image being written, owned here
    bool downloadWriteFailed = false;
    QString updateImageName;                   // the verified image's name in the application directory
    QString updateProductName;                 // the device the update was found for
    QString updateSerialNumber;
    int updateTimeoutMs = 30000;
    // Modbus channel page and Z9 channel table
    void setupChannelTables();
    void releaseModbusChannelRows();
    void releaseZ9ChannelRows();
    void fillModbusChannelRows();
    void modbusChannelAddDelChange();
    void readModbusChannelRows();
    void writeModbusChannelRows();
    void writeModbusChannelIds();
    void applyModbusChannelRowStates();
    void wireModbusChannelRow(int row, bool make);
    void rebuildMudbusChannelTriggers(bool noteNames);
    void setupCheckMarkAnimations();
    void fillZ9ChannelRows();
    void z9ChannelAddDelChange();
    void readZ9ChannelRows();
    void writeZ9ChannelRows();
    void writeZ9ChannelIds();
    void applyZ9ChannelRowStates();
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
};

#endif // ZELKTOOL_H
