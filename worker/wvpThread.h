#ifndef WVPTHREAD_H
#define WVPTHREAD_H

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>

#include "FileCipher.h"
#include "NfcDeviceImage.h"
#include "RecordTypes.h"
#include "WorkerCodes.h"
#include "wvpio.h"

#include <QList>
#include <functional>
#include <memory>

class qwvp;

// The worker: lives in a thread of its own, owns the serial link object and runs every
// device operation there. The window reaches it only by queued signals.
class wvpThread : public QObject
{
    Q_OBJECT
public:
    wvpThread();
    ~wvpThread() override;

    // Pauses for ms milliseconds while the worker thread keeps handling its events, so a
    // queued request may run to its end inside the pause.
    void waitMs(int ms);
    // Test seam: every pause of waitMs is multiplied by scale (default 1.0).
    void setWaitScale(double scale) { waitScale = scale; }
    // Hands bytes to the link object's receive dispatcher as one frame, as it stands: a
    // block holding part of a frame, or more than one, is refused there. Nothing calls it.
    void feedReceivedBytes(const QByteArray &bytes);

    // Sets the six capability flags from the hexadecimal capability field of a part number;
    // on return mask holds the 16-character bit string.
    void setSupportModel(QString &mask);

    // The status read over the serial link: fills gdi and emits getDevStatus, or emits
    // commandError(-1, CMD_ERROR_READ_STATUS) when a GET that must answer does not.
    void getStatusPageData(GET_DEVICE_INFO gdi);

    // The Channel tab of a LoRaWAN write. Fixed-frequency plans: the six mask words cm1 to
    // cm6 in two SETs; always true. Eight-channel plans: the mask and channel table in one
    // SET; returns its result.
    bool buildChannelEnableList(QVariantList list);
    int buildChannelMask(QVariantList list);

    qwvp *session = nullptr;
    uint32_t imageSize = 0;
    QMutex progressMutex;
    QString productName;
    QString password;
    QString pnPrefix;
    bool hasAnalogInputs = false;
    bool isLoraDevice = false;
    bool isDu4Series = false;
    int ioCount = 0;
    bool editionFlag = false;
    bool isNfcLink = false;
    bool supportUssd = false;
    bool supportSms = false;
    bool supportData = false;
    bool supportCvussd = false;
    bool supportCvaws = false;
    bool supportAws = false;
    bool hasSerialPower = false;
    QString swVersionText;
    QString hwVersionText;
    int applicationMode = 0;
    int configVersion = 0;
    int linkType = 0;

signals:
    void retConnect(int ret, int ok);
    void getDevStatus(GET_DEVICE_INFO gdi);
    void getLoraStatus(GET_LORA_STATUS_INFO gdi);
    void getGengeralStatus(GET_GENGERAL_INFO gdi);
    void getLoraGengeralStatus(GET_LORA_GENGERAL_INFO gdi);
    void getMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO gdi);
    void getMudbusChannelStatus(GET_CHANNEL_MUDBUS gdi);
    void getApplicationStatus(GET_APPLICATION_INFO gdi);
    void getZ9GengeralStatus(GET_Z9_GENGERAL_INFO gdi);
    void getDeviceSettingStatus(GET_DEVICE_SETTING_INFO gdi);
    void enablePollingSerial(bool isEnable);
    void closeSerial();
    void reopenSerial();
    void getDevCommand(QVariantList list);
    void upgradeProgress(int progress);
    void waitingVisible(bool visible);
    void commandError(int count, int type, QString desc = QString());
    void sendSmsTxt(QString txt);
    // The device took the switch of output num to value (1 on / open, 0 off / closed).
    void outputSwitched(int num, int value);

public slots:
    // Connected to the worker thread's started(): creates the link object in that thread.
    void threadStart();
    void connectToDevice(SerialInfo s);
    // The request dispatcher: every window request enters here (see AccessType.h).
    void getInfo(int type, QVariantList commamdList);
    // Called from inside the image transfer with the bytes sent so far.
    void getImageProgress(uint32_t pktsize);

private:
    // Request dispatcher: entry and the requests that need nothing beyond it.
    int reloginBeforeRequest();
    void requestLogin();
    void requestReboot();

    // Request dispatcher: status, clock, upgrade, reset, power, output switch, NFC image write.
    void requestReadStatus(const QVariantMap &map);
    void requestSyncTime(const QVariantList &list);
    void requestUpgrade(const QVariantMap &map);
    void requestFactoryReset(const QVariantMap &map);
    void requestPower(const QVariantMap &map);
    void requestSwitchOutput(const QVariantMap &map);
    void requestNfcWriteImage(const QVariantMap &map);
    // Status, clock, upgrade, reset, power, output switch and NFC image write requests' state.
public:
    // Set by a Z9 write that changed the device's serial type; the NFC image write then
    // asks the device to restart its serial port (device command 2).
    bool serialTypeChanged = false;
private:

    // Request dispatcher: application page and certificates.
    void requestWriteApplication(const QVariantMap &map);
    void requestReadApplication(const QVariantMap &map);
    void requestCertificate(const QVariantMap &map);

    // Request dispatcher: Modbus channel table.
    void requestWriteModbusChannels(const QVariantMap &map);
    void requestReadModbusChannels(const QVariantMap &map);
    void requestFetchModbusChannel(const QVariantMap &map);
    // Modbus channel table requests' state: the polling settings of the last table read,
    // whose further fields the table write sends back unchanged.
    WvpModbusConfig channelTableConfig;

    // Request dispatcher: general page.
    void requestWriteGeneral(const QVariantMap &map);
    void requestReadGeneral(const QVariantMap &map);
    void requestGpioCounter(const QVariantMap &map);
    void requestReadServerStatus(const QVariantMap &map);
    // General page helpers. Each returns false after it has reported the failure.
    bool writeGeneralCloudBlock(const QVariantMap &map);
    // The server section of an application mode other than AWS (the cellular and the
    // Modbus-family writes share it); false once the device refused a record.
    bool writeServerSection(int mode, const QVariantMap &map);
    bool changePassword(const QVariantMap &map);
    bool reportSetFailure(int result, const QString &item);
    bool reloginAfterModeChange();

    // Request dispatcher: Modbus-family general page.
    void requestWriteModbusGeneral(const QVariantMap &map);
    void requestReadModbusGeneral(const QVariantMap &map);
    void requestReadRs232Status(const QVariantMap &map);
    // Modbus-family general page helpers.
    bool readModbusBasicTab(GET_MUDBUS_GENGERAL_INFO &r);
    void writeModbusBasicTab(const QVariantMap &map);
    bool writeModbusCloudBlock(const QVariantMap &map);
    void writeModbusPort(int readIndex, const QVariantMap &map);

    // Request dispatcher: if-then commands. The write takes one slot map per rule.
    void requestWriteCommands(const QVariantList &slotMaps);
    void requestReadCommands(const QVariantMap &map);
    // If-then commands: one rule's sub-commands; each returns 0 or the failed SET's or GET's result.
    int writeCommandRule(uint8_t rule, const QVariantMap &slot);
    int writeCommandTrigger(uint8_t rule, const QVariantMap &trigger, struct WvpRuleHeader &header);
    int writeCommandAction(uint8_t rule, const QVariantMap &action, struct WvpRuleHeader &header);
    int readCommandTrigger(uint8_t rule, const struct WvpRuleHeader &header, QVariantMap &trigger);
    int readCommandActions(uint8_t rule, const struct WvpRuleHeader &header, QVariantMap &command);
    int readCommandAction(uint8_t rule, uint32_t actionBit, QVariantMap &action);

    // Request dispatcher: LoRaWAN settings.
    void requestWriteLorawan(const QVariantMap &map);
    void requestReadLorawan(const QVariantMap &map);
    // LoRaWAN settings: the write's sections and the decision flags they leave.
    struct LoraWriteFlags;
    void writeLoraBasic(const QVariantMap &basic, QVariantMap &request, LoraWriteFlags &flags);
    void writeLoraAdvanced(const QVariantMap &advanced, LoraWriteFlags &flags);
    void writeLoraChannel(const QVariantList &list, QVariantMap &request, LoraWriteFlags &flags);
    void finishLoraWrite(QVariantList &list, QVariantMap &request, const LoraWriteFlags &flags);
    void setLoraHex(const QString &text, uint8_t index, uint8_t length);
    void setLoraHexReversed(const QString &text, uint8_t index);
public:
    // LoRaWAN settings: the join type, CN470 mode and AS923 plan bytes last read or written.
    QString loraJoinType;
    QString loraFreMode;
    QString loraChannelPlan;
private:

    // Request dispatcher: sensor device settings.
    void requestReadDeviceSetting(const QVariantMap &map);
    void requestWriteDeviceSetting(const QVariantMap &map);
    void requestCalibrationMode(const QVariantMap &map);
    // Device settings: the write's steps; each returns false after it has reported a failure.
    bool writeDeviceSettings(const QVariantMap &map);
    bool changeDevicePassword(const QVariantMap &map);
    bool writeDi23Settings(const QVariantMap &map);
    bool writeValveSettings(const QVariantMap &map);
    bool writeSensorSettings(const QVariantMap &map);
    // Rule 1 from the threshold keys, then, when asked, rule 2 from the alarm keys.
    bool writeThresholdRules(const QVariantMap &map, bool withAlarmRule);
public:
    // Device settings: the LoRaWAN class of the valve controllers as last read or written;
    // a write of another class makes the device reload its LoRaWAN settings.
    QString loraClass;
private:

    // Request dispatcher: Z9 pages.
    void requestZ9Action(const QVariantList &list);
    void requestReadZ9(const QVariantMap &map);
    void requestWriteZ9(const QVariantMap &map);
    // Z9 pages: the sections of the settings write.
    void writeZ9Basic(const QVariantMap &map);
    void writeZ9Ai(const QVariantMap &map);
    void writeZ9Gpio(const QVariantMap &map);
    void writeZ9Serial(const QVariantMap &map);
    // Restarts the device and logs in again when the serial type written differs from the
    // one last read or written.
    void restartOnSerialTypeChange(uint8_t serialType);
    // Z9 pages: the forms of one page action. The list holds the request's maps (the
    // channel rows for the Modbus values); each fills info. The NFC form returns false
    // when the action ends without a reply.
    void runZ9SerialAction(const QVariantList &list, int readType, GET_Z9_GENGERAL_INFO &info);
    bool runZ9NfcAction(const QVariantList &list, int readType, GET_Z9_GENGERAL_INFO &info);
    void readZ9ChannelValues(const QVariantList &rows, GET_Z9_GENGERAL_INFO &info);
public:
    // Z9 pages: serial type last read or written (1 RS232, 0 RS485); the serial write
    // compares against it and sets serialTypeChanged.
    uint8_t lastSerialType = 0;
private:

    double waitScale = 1.0;

    // Firmware upgrade, factory reset, device time and NFC operations
public:
    // Reads, deciphers and sends the image file of the request's imageName; reports by upgradeProgress.
    void upgradeDevice(QVariantList list);
    // Resets the device; report asks for RESET_RESULT_OK at the end of a serial reset.
    void factoryReset(QVariantList list, bool report);
    // Sets the device clock from the PC's clock; returns the result of what was sent (0 when
    // nothing had to be sent). The time synchronisation request does not look at it.
    int setDeviceTime(QVariantList list, QString productName);
    // Wakes the reader and looks for the tag, reporting both stages by retConnect: 0 when the
    // tag is there, else the failing step's result.
    int checkDevBeforeOpt();
    // The sensor clock in seconds and zone, by NFC or by the serial SET; returns the write's
    // result, or 1 when the reader or tag check failed.
    int nfcSetDevTime(QVariantList list);
    void nfcOnOffDevice(QVariantList list);
    // Writes the worker's device image back to the tag in one NFC write.
    void nfcWriteFlash(QVariantList list, bool checkLoraPlan);
    // Reads the tag's image again and checks the model (product name and part number) against
    // deviceName and its frequency plan against frequenceName; a mismatch is reported by
    // commandError. True when they match or when the link is not NFC.
    bool nfcMatchDevice(const QVariantList &list);
    // The PC's offset from UTC in tenths of an hour, truncated toward zero (+5:30 is 55).
    static int16_t zoneTenths(int offsetSeconds);

    // True while an upgrade, reset, power switch, image write or a restart or reload runs.
    bool deviceBusy() const { return busyDepth > 0; }
    // While the device is busy, keeps call to run when the operation has ended and returns
    // true; otherwise returns false and the caller goes on at once.
    bool deferWhileBusy(std::function<void()> call);

    std::unique_ptr<FileCipher> imageCipher;
    QString lastJoinType;
    NFC_DEVICE_IMAGE nfcDeviceImage;
    // The buffer holds what a CRC-checked read of the tag in the field gave in this
    // connection; nothing else may be written back to a tag.
    bool nfcImageFromTag = false;

private:
    class BusyGuard;
    // A blocking pause, scaled as waitMs is: nothing else runs in the worker thread meanwhile.
    void blockMs(int ms);
    void sendImageBySerial(const uint8_t *image, uint32_t size, uint32_t dataStart, uint32_t headerOffset,
                           uint32_t hwverAt, int imagever);
    void sendImageByNfc(const uint8_t *image, uint32_t size, uint32_t headerOffset, int imagever,
                        const QByteArray &nfcPassword);

    int busyDepth = 0;
    QList<std::function<void()>> deferredCalls;
};

// Result codes of the firmware upgrade and the factory reset carried by upgradeProgress,
// besides the percent values 0 to 100.
enum UpgradeResult {
    UPGRADE_RESULT_UNKNOWN_ERROR = -1,
    UPGRADE_RESULT_ACCEPTED = -2,
    UPGRADE_RESULT_IMAGE_UNAVAILABLE = -3,
    UPGRADE_RESULT_NO_SPACE = -4,
    UPGRADE_RESULT_IMAGE_REJECTED = -5,
    RESET_RESULT_OK = -6,
    RESET_RESULT_FAILED = -7,
    UPGRADE_RESULT_NFC_PASSWORD_FAILED = -8
};

#endif // WVPTHREAD_H
