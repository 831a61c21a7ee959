#include "zelktool.h"

#include "NfcImageFixture.h"
#include "SerialPortLister.h"
#include "SerialPortSetting.h"
#include "SimDevice.h"
#include "SimNfcReader.h"
#include "StatusProfile.h"
#include "TempAppDir.h"
#include "WaitingWnd.h"
#include "wvpThread.h"
#include "WidgetByName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

QByteArray le(quint32 value, int size)
{
    QByteArray out;
    for (int i = 0; i < size; ++i)
        out.append(char(value >> (8 * i) & 0xff));
    return out;
}

// The device's 256-byte LoRa parameter block, written by hand from its layout table: the
// second part starts at 106 in the long layout (ZV, JH, ...) and at 96 in the short one.
struct LoraBlock
{
    QByteArray bytes = QByteArray(256, '\0');
    bool longLayout = false;

    void put(int at, const QByteArray &value) { bytes.replace(at, value.size(), value); }
    int second() const { return longLayout ? 106 : 96; }

    static LoraBlock eu868(bool longLayout)
    {
        LoraBlock b;
        b.longLayout = longLayout;
        b.put(0, QByteArray::fromHex("00"));                    // class A
        b.put(1, QByteArray::fromHex(longLayout ? "01" : "00"));  // OTAA as each layout stores it
        b.put(2, QByteArray::fromHex("00"));                    // ADR off
        b.put(3, le(0x001213, 4));
        b.put(7, le(0x26011bda, 4));
        b.put(11, QByteArray::fromHex("70b3d57ed00001a2"));
        b.put(19, QByteArray::fromHex("8899aabbccddeeff"));
        b.put(27, QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
        b.put(43, QByteArray::fromHex("101112131415161718191a1b1c1d1e1f"));
        b.put(59, QByteArray::fromHex("202122232425262728292a2b2c2d2e2f"));
        b.put(75, le(1000, 4));
        b.put(79, le(2000, 4));
        b.put(83, le(5000, 4));
        b.put(87, le(6000, 4));
        b.put(91, QByteArray(1, char(3)));    // TX power index
        b.put(92, QByteArray(1, char(85)));   // application port
        b.put(93, QByteArray(1, char(2)));    // regular uplinks confirmed
        b.put(94, le(0x001f, 2));             // channels 0 to 4
        b.put(longLayout ? 96 : 205, QByteArray(10, '\0'));
        const quint32 frequencies[] = {868100000, 868300000, 868500000, 867100000, 867300000, 0, 0, 0};
        const int s = b.second();
        for (int k = 0; k < 8; ++k) {
            b.put(s + 5 * k, le(frequencies[k], 4));
            b.put(s + 5 * k + 4, QByteArray(1, char(0x50)));
        }
        b.put(s + 80, QByteArray(1, char(3)));       // data rate
        b.put(s + 81, le(869525000, 4));             // RX2 frequency
        b.put(s + 85, QByteArray(1, char(2)));       // RX2 data rate
        b.put(s + 86, le(16, 4));
        b.put(s + 90, QByteArray(1, char(1)));
        b.put(s + 91, QByteArray(1, char(8)));
        b.put(s + 92, QByteArray(1, char(3)));
        b.put(s + 93, le(2000, 4));
        b.put(s + 99, QByteArray(1, char(4)));       // EU868
        b.put(longLayout ? 214 : 204, QByteArray(1, char(33)));
        b.put(215, QByteArray(1, char(1)));
        b.put(216, QByteArray(1, char(3)));          // V1.1.0
        b.put(217, QByteArray(1, char(9)));          // rejoin count
        b.put(218, QByteArray(1, char(1)));          // rejoin on
        b.put(248, le(1234, 4));
        b.put(252, le(42, 4));
        return b;
    }

    // Every read of the block: sub-command 0x50, index, length.
    void serve(SimDevice &device) const
    {
        for (int index = 0; index < 256; ++index) {
            for (int length : {1, 2, 8, 10, 96, 100, 106}) {
                QByteArray request = QByteArray::fromHex("50");
                request.append(char(index));
                request.append(char(length));
                device.setGetAnswer(request, bytes.mid(index, length).leftJustified(length, '\0'));
            }
        }
    }
};

}

// The LoRaWAN page against a simulated device over a pty: the window connects, reads the
// status, then the page reads the device's LoRa block and shows it per model.
class tst_LorawanDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pageReads_data();
    void pageReads();
    void nfcPageReads();

private:
    void connectTo(const QString &profileName, const QMap<QString, QString> &answers, const LoraBlock &block);
    template <typename T = QWidget> T *w(const QString &name) { return widget<T>(window.get(), name); }

    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<StatusProfile> profile;
    std::unique_ptr<zelkTool> window;
};

void tst_LorawanDevice::init()
{
    dir = std::make_unique<TempAppDir>();
    device = std::make_unique<SimDevice>();
}

void tst_LorawanDevice::cleanup()
{
    window.reset();
    setSerialPortLister(nullptr);
    profile.reset();
    device.reset();
    dir.reset();
}

void tst_LorawanDevice::connectTo(const QString &profileName, const QMap<QString, QString> &answers,
                                  const LoraBlock &block)
{
    profile = std::make_unique<StatusProfile>(profileName);
    QVERIFY(profile->isValid());
    for (auto it = answers.constBegin(); it != answers.constEnd(); ++it)
        profile->setAnswer(it.key(), it.value());
    profile->install(*device);
    profile->writeConfig();
    block.serve(*device);
    const QString path = device->portPath();
    setSerialPortLister([path] { return QList<SerialPortEntry>{{path, path, QStringLiteral("sim")}}; });
    window = std::make_unique<zelkTool>();
    window->show();
    w<QPushButton>("serialInfobtn")->click();
    SerialPortSetting *dialog = window->serialPortSetting;
    QComboBox *ports = widget<QComboBox>(dialog, "serialPort_cbx");
    ports->setCurrentIndex(ports->findText(path));
    widget<QLineEdit>(dialog, "loginPwd_lineedit")->setText(QStringLiteral("123456"));
    widget<QPushButton>(dialog, "save_btn")->click();
    wvpThread *worker = window->worker;
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->readTimeout = 300;
        worker->session->setAnswerGraceMs(200);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);
}

void tst_LorawanDevice::pageReads_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("longLayout");
    QTest::addColumn<bool>("masked");
    // A sensor with the long layout: rule B2 masks its keys.
    QTest::newRow("ZV610") << "JH830" << "ZV610" << true << true;
    // A controller with LoRaWAN and firmware 3.00: rule A1 shows them.
    QTest::newRow("KQ2381 3.00") << "KQ2381" << "KQ2381" << false << false;
}

void tst_LorawanDevice::pageReads()
{
    QFETCH(QString, profile);
    QFETCH(QString, name);
    QFETCH(bool, longLayout);
    QFETCH(bool, masked);
    QMap<QString, QString> answers{{"74", "t:0300"}};
    if (name == "ZV610") {
        answers.insert("71", "t:ZV610");
        answers.insert("75", "t:ZV610-0000");
        answers.insert("77", "t:P3-ZV610");
    }
    LoraBlock block = LoraBlock::eu868(longLayout);
    connectTo(profile, answers, block);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->deviceInfo.productName, name);
    QCOMPARE(window->deviceInfo.swver, QString("03.00"));

    device->clearLog();
    w<QPushButton>("lorawan_btn")->click();
    QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), 3);
    QLineEdit *devEui = w<QLineEdit>("deviceEUI_lineedit");
    QTRY_COMPARE_WITH_TIMEOUT(devEui->text(), QString("70B3D57ED00001A2"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    QVERIFY(device->frames().join(' ').contains("7e0408005000" + QString(longLayout ? "6a" : "60") + "7e"));

    // Basic
    QCOMPARE(w<QLineEdit>("appEUI_lineedit")->text(), QString("8899AABBCCDDEEFF"));
    QCOMPARE(w<QLineEdit>("ApplicationPort_lineedit")->text(), QString("85"));
    QCOMPARE(w<QLineEdit>("loraRs232Port_lineedit")->text(), QString("33"));
    QCOMPARE(w<QComboBox>("joinType_cbx")->currentIndex(), 0);
    QCOMPARE(window->loraJoinType, 0);
    QCOMPARE(w<QComboBox>("loraVersion_cbx")->currentText(), QString("V1.1.0"));
    QCOMPARE(w<QComboBox>("txPower_cbx")->currentText(), QString("TXPower3-10 dBm"));
    QCOMPARE(w<QComboBox>("datarate_cbx")->currentText(), QString("SF9-DR3"));
    QVERIFY(w<QCheckBox>("loraRegularConfirmed_cb")->isChecked());
    QVERIFY(!w<QCheckBox>("loraAlarmConfirm_cb")->isChecked());
    QVERIFY(w<QCheckBox>("loraRejoinMode_cb")->isChecked());
    QVERIFY(!w("loraRejoinMode_frame")->isHidden());
    QCOMPARE(w<QLineEdit>("loraRejoinModeCount_lineedt")->text(), QString("9"));
    const QString key = masked ? QString(32, '*') : QString("202122232425262728292a2b2c2d2e2f");
    QCOMPARE(w<QLineEdit>("appKey_lineEdit")->text(), key);
    QCOMPARE(w<QLineEdit>("devAddr_lineEdit")->text(), masked ? QString(8, '*') : QString("26011bda"));
    QCOMPARE(w<QLineEdit>("networkID_lineEdit")->text(), QString("001213"));
    if (masked)
        QVERIFY(!w("datarate_frame")->isHidden());

    // Channel
    QCOMPARE(w<QComboBox>("supportFre_cbx")->currentText(), QString("EU868"));
    QCOMPARE(w<QStackedWidget>("loraChannel_stackedWidget")->currentIndex(), 0);
    const QStringList texts{"868.1", "868.3", "868.5", "867.1", "867.3", "0", "0", "0"};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(w<QLineEdit>(QString("frequency%1_lineedit").arg(i))->text(), texts.at(i));
        QCOMPARE(w<QCheckBox>(QString("channel%1_cb").arg(i))->isChecked(), i < 5);
    }
    QVERIFY(!w<QCheckBox>("channel0_cb")->isEnabled());
    QVERIFY(w<QLineEdit>("frequency3_lineedit")->isEnabled());

    // Advanced
    QCOMPARE(w<QLineEdit>("rx2ChannelFreq_lineedit")->text(), QString("869.525"));
    QCOMPARE(w<QComboBox>("rx2Datarate_cbx")->currentIndex(), 2);
    QCOMPARE(w<QLineEdit>("receDelay1_lineedit")->text(), QString("1000"));
    QCOMPARE(w<QLineEdit>("uplinkFrameCounter_lineEdit")->text(), QString("1234"));

    // A click on the Channel tab reads again and renders that tab only.
    LoraBlock changed = block;
    changed.put(11, QByteArray::fromHex("0102030405060708"));
    changed.put(94, le(0x0003, 2));
    changed.put(changed.second() + 81, le(923200000, 4));
    changed.serve(*device);
    device->clearLog();
    QTabBar *bar = w<QTabWidget>("tabWidget_2")->findChild<QTabBar *>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(window->loraReadIndex, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!w<QCheckBox>("channel3_cb")->isChecked(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 5000);
    QCOMPARE(devEui->text(), QString("70B3D57ED00001A2"));
    QCOMPARE(w<QLineEdit>("rx2ChannelFreq_lineedit")->text(), QString("869.525"));
    QVERIFY(w<QCheckBox>("channel1_cb")->isChecked());
    // The Basic tab's TX power survives the plan lists' refill.
    QCOMPARE(w<QComboBox>("txPower_cbx")->currentText(), QString("TXPower3-10 dBm"));
}

// The same reads over NFC: the reader's tag holds a sensor's image, whose LoRa section (image
// byte 768 on) is what the page shows.
void tst_LorawanDevice::nfcPageReads()
{
    SimNfcReader reader;
    NfcImageFixture image;
    const LoraBlock block = LoraBlock::eu868(true);
    image.putImage(768, block.bytes);
    reader.setDeviceImage(image.bytes.left(128), image.bytes.mid(128, 1024));
    window = std::make_unique<zelkTool>();
    window->show();
    SerialInfo info;
    info.portName = reader.portPath();
    info.type = 1;
    window->onSerialInfoSaveClicked(info);
    wvpThread *worker = window->worker;
    QMetaObject::invokeMethod(worker, [worker] {
        worker->session->setPn532WaitMs(150);
        worker->session->setNfcPausePercent(0);
        worker->setWaitScale(0.01);
    }, Qt::BlockingQueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceInfo.linkFlag, 20000);
    QVERIFY2(window->deviceInfo.productName.startsWith("ZV61"), qPrintable(window->deviceInfo.productName));
    QTRY_VERIFY_WITH_TIMEOUT(!window->waitingWnd->isVisible(), 15000);

    w<QPushButton>("lorawan_btn")->click();
    QLineEdit *devEui = w<QLineEdit>("deviceEUI_lineedit");
    QTRY_COMPARE_WITH_TIMEOUT(devEui->text(), QString("70B3D57ED00001A2"), 20000);
    QCOMPARE(w<QLineEdit>("appEUI_lineedit")->text(), QString("8899AABBCCDDEEFF"));
    QCOMPARE(w<QComboBox>("joinType_cbx")->currentIndex(), 0);
    // A ZV sensor's keys are masked.
    QCOMPARE(w<QLineEdit>("appKey_lineEdit")->text(), QString(32, '*'));
    QCOMPARE(w<QLineEdit>("networkID_lineEdit")->text(), QString("001213"));
    QCOMPARE(w<QComboBox>("supportFre_cbx")->currentText(), QString("EU868"));
    QCOMPARE(w<QLineEdit>("frequency3_lineedit")->text(), QString("867.1"));
    QVERIFY(w<QCheckBox>("channel4_cb")->isChecked());
    QVERIFY(!w<QCheckBox>("channel5_cb")->isChecked());
    QCOMPARE(w<QLineEdit>("rx2ChannelFreq_lineedit")->text(), QString("869.525"));
    QCOMPARE(w<QComboBox>("txPower_cbx")->currentText(), QString("TXPower3-10 dBm"));
    window.reset();   // before the reader goes
}

QTEST_MAIN(tst_LorawanDevice)
#include "tst_lorawan_device.moc"
