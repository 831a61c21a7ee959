#ifndef QWVP_H
#define QWVP_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <cstdint>

#include "SerialPortLister.h"
#include "wvpframe.h"

class QSerialPort;
class QThread;
class MonitorSerialPort;
struct SerialInfo;

// The serial link object: owns the one serial port, the wvp frame layer and every
// protocol routine. Lives in the worker thread; all methods run there.
class qwvp : public QObject
{
    Q_OBJECT
public:
    qwvp();
    ~qwvp() override;

    // ---- Port and monitor
    bool initSerialPort(const SerialInfo &info);
    void monitor_enable();
    void auto_close_serialport();
    void auto_reopen_serialport();
    void close_serialport();
    void setAutoReopen(bool on) { autoReopen = on; }
    void setMode(int mode) { linkMode = mode; }
    QSerialPort *port() const { return serialPort; }
    MonitorSerialPort *monitor() const { return portMonitor; }

    // ---- Frame layer and transactions
    void wvp_send_pkt(const uint8_t *frame, uint16_t length);
    void wvpReadAnswer();
    int wvpHandleFrame(const uint8_t *data, uint16_t count);
    int wvpWaitAnswer();
    // Copies at most destSize bytes of the answer into dest; dest may be null when nothing is wanted.
    int wvpGet(uint8_t *dest, uint16_t destSize, const uint8_t *request, uint16_t requestLength);
    int wvpSet(const uint8_t *request, uint16_t requestLength);
    int wvpLogin(const uint8_t *password, uint16_t length);
    int wvpPing();
    int wvpFactoryReset();
    int wvp_send_reboot_request();
    int wvp_set_lora_reload_config();
    void setFrameRecording(bool on);
    QString takeRecordedFrames();
    void setDryRun(bool on) { dryRun = on; }
    bool wvpDeviceSideActive() const;
    int wvpWaitIfOnline();
    static void wvpSleep(int ms);

    // Test seam: how long a wait for an answer may run past readTimeout (default 12000 ms).
    void setAnswerGraceMs(int ms) { answerGraceMs = ms; }

    // ---- Identity, clock and status sub-commands

    // ---- Cellular, SMS and cloud sub-commands

    // ---- Rule sub-commands

    // ---- I/O, serial, Modbus and sensor sub-commands

    // ---- LoRaWAN parameter sub-command

    // ---- Serial firmware image transfer
    int wvp_send_image_begin();
    // productid: 8 readable bytes; hwver, swver: 4 bytes; pn: 32 bytes, read only when imagever != 0.
    int wvp_upgrade_check(uint32_t crc32, const uint8_t *productid, const uint8_t *hwver, const uint8_t *swver,
                          const uint8_t *pn, int imagever);
    // 0 when every chunk went out, 1 when three liveness checks in a row failed.
    int wvp_send_upgrade_image(const uint8_t *data, uint32_t datasize);
    int wvp_send_image_end();
    // Model rules of the transfer, tested on the name and versions the device reported.
    static int wvpImageProductIdLength(const QString &productName, const QString &hardwareVersion);
    static int wvpImageChunkSize(const QString &productName, const QString &softwareVersion);
    // config.ini SerialPortInfo/upgradeWait, read anew on each call: 400 ms when absent, 0 or not a number.
    static int wvpUpgradeWaitMs();
    // Checks a plain image before any frame goes out: the whole header must be in the image, and
    // the u32 at headerOffset must be the CRC-32 of the data from dataStart on.
    enum WvpImageCheck { WVP_IMAGE_OK = 0, WVP_IMAGE_TOO_SHORT = 1, WVP_IMAGE_CRC_MISMATCH = 2 };
    static int wvpCheckImage(const uint8_t *image, uint32_t imageSize, uint32_t headerOffset, uint32_t dataStart);
    // Test seam: the pause after each chunk in ms instead of upgradeWait; negative restores the setting.
    void setImageChunkPauseMs(int ms) { imageChunkPauseMs = ms; }
    int imageChunkPauseMs = -1;

    // ---- PN532 reader link

    // ---- NFC message protocol and commands

    // ---- Device side: request handlers used in loopback and on the line
    void wvpHandleDeviceRequest(uint8_t type, const uint8_t *payload, uint16_t length);

signals:
    void getImageSize(uint32_t pktsize);
    void sendDataToMonitorSerial(QVariantList list);
    void cmdExecFailed(int type);

private slots:
    void onSerialStatusChangeFromMonitor(bool isDisappear);

public:
    QSerialPort *serialPort;
    SerialPortEntry serialPortInfo;
    int readTimeout;
    QThread *monitorThread;
    MonitorSerialPort *portMonitor;
    bool autoReopen;
    bool deviceLoggedIn;

    // The answer slot: the last answer received since it was cleared.
    int answerType;
    int answerStatus;
    bool answerReady;
    uint8_t answerData[WVP_PAYLOAD_MAX];
    uint16_t answerLength;

    int linkMode;
    bool frameRecording;
    bool dryRun;
    QString recordedFrames;

    QString softwareVersion;
    QString hardwareVersion;
    QString productNameRaw;
    QString partNumber;

    // ---- NFC reader state

    // ---- NFC image pointers

private:
    void clearAnswerSlot();
    // Reassembles whatever the port delivered into frames and handles each one.
    void feedReceivedBytes(const QByteArray &bytes);
    void onPortError(int error);
    void closeFailedPort();
    int runTransaction(uint8_t type, const uint8_t *payload, uint16_t length);

    QByteArray rxBuffer;          // bytes of a frame not yet complete
    int pendingAnswerType = 0;    // answer type the last request expects, 0 for none
    bool pendingSensitive = false; // the last request carried or asks for a secret
    bool sendFailed = false;      // the last frame could not be written
    int answerGraceMs = 12000;
};

#endif // QWVP_H
