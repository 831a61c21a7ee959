/*
 * Serves the Z9 page with full reads by tab, single actions and writes by section. requestReadZ9
 * fills a GET_Z9_GENGERAL_INFO for the tabs named by readIndex and emits it with replyMarker 0.
 * requestZ9Action runs one numbered action and emits its result with marker 9999 and the action's
 * readType. requestWriteZ9 routes on setType to the basic, AI, GPIO or serial writer. The serial
 * read stores the device's serial mode in lastSerialType; the serial write compares against it to
 * decide whether to reboot and log in again, setting serialTypeChanged for the NFC image write.
 */
#include "wvpThread.h"
#include "qwvp.h"
#include "wvpio.h"
#include "wvpThreadBusyGuard.h"

#include <QDebug>
#include <QStringList>

#include <cstring>

// Z9 page requests (also used by the RI731 and ZA732 controllers).

namespace {

// Tab indexes as sent in readIndex. requestReadZ9 reads in the order basic, GPIO, analog, serial,
// not in this numbering.
enum Z9Tab { Z9_TAB_BASIC = 0, Z9_TAB_SERIAL = 1, Z9_TAB_GPIO = 2, Z9_TAB_ANALOG = 3 };

// Z9_RS232_PORT_PARAM is the LoRa parameter index used both to read and to write the RS232 port
// choice. Z9_SERIAL_PORT is the single UART, and the two mode values go in
// WvpUartConfig::serialMode.
enum { Z9_RS232_PORT_PARAM = 214, Z9_SERIAL_PORT = 1, Z9_SERIAL_RS232 = 1, Z9_SERIAL_RS485 = 0 };

// Z9_ACTION_REPLY marks replies to actions and to GPIO writes, against 0 for full reads. Types 4
// and 5 are the channel-value read and the counter refresh.
enum { Z9_ACTION_REPLY = 9999, Z9_READ_TYPE_MODBUS_VALUES = 4, Z9_READ_TYPE_REFRESH = 5 };

bool readsTab(const QVariant &readIndex, int tab)
{
    // A missing index reads nothing; -1 reads every tab.
    if (!readIndex.isValid())
        return false;
    return readIndex == QVariant(tab) || readIndex == QVariant(-1);
}

// Keeps the low 8 bits; for example, 300 becomes 44. A missing key gives 0.
uint8_t byteOf(const QVariantMap &map, const QString &key)
{
    return uint8_t(map.value(key).toInt());
}

// Keeps the low 16 bits; for example, 70000 becomes 4464. A missing key gives 0.
uint16_t wordOf(const QVariantMap &map, const QString &key)
{
    return uint16_t(map.value(key).toInt());
}

// Builds one GPIO record from keys named prefix plus field; for example, prefix gpio1 reads
// gpio1Enable, gpio1Type and so on.
WvpGpioConfig gpioConfigFrom(const QVariantMap &map, const QString &prefix)
{
    WvpGpioConfig config;
    config.gpioEnable = byteOf(map, prefix + "Enable");
    config.gpioType = byteOf(map, prefix + "Type");
    config.gpioPull = byteOf(map, prefix + "Pull");
    // Keeping the last value only means something for type 2.
    if (config.gpioType == 2)
        config.gpioKeepLastValue = byteOf(map, prefix + "KeepLastValue");
    config.gpioFilter = byteOf(map, prefix + "Filter");
    return config;
}

// Reads counter n's value and counting state into the two strings. The value is shown signed, so
// values above 2147483647 appear negative.
void readCounter(qwvp &link, uint8_t n, QString &count, QString &state)
{
    uint32_t value = 0;
    uint8_t counting = 0;
    link.wvp_get_counter_value(n, value, counting);
    count = QString::number(int32_t(value));
    state = QString::number(counting);
}

// Action types that reach the device are 0 to 7, 9 and 10. Type 8 and any other type get a bare
// reply.
bool isZ9Action(int readType)
{
    return (readType >= 0 && readType <= 7) || readType == 9 || readType == 10;
}

} // namespace

// Runs one action and answers with a reply record that carries the counter number, the 9999 marker
// and the action type, so the window can tell which action it answers. The waiting indicator is
// turned on here. NFC links hand the whole list to runZ9NfcAction, and a false return ends the
// request without any reply.
void wvpThread::requestZ9Action(const QVariantList &list)
{
    emit waitingVisible(true);
    const QVariantMap map = list.isEmpty() ? QVariantMap() : list.first().toMap();
    const int readType = map.value("readType").toInt();
    GET_Z9_GENGERAL_INFO info;
    if (isZ9Action(readType)) {
        if (isNfcLink) {
            if (!runZ9NfcAction(list, readType, info))
                return;
        } else {
            runZ9SerialAction(list, readType, info);
        }
    }
    info.counterNum = map.value("counterNum").toInt();
    info.replyMarker = Z9_ACTION_REPLY;
    info.readType = readType;
    emit getZ9GengeralStatus(info);
}

// Serial-link actions, one per readType: 0 and 1 read output 1 and 2, 2 and 3 read analog input 1
// and 2, 4 reads channel values, 5 reads the chosen counter, 6 sets its start, 7 clears it and
// reads it back, and 9 and 10 switch output 1 and 2. Counter results always land in the gpio2
// fields; counterNum in the reply tells which counter they belong to.
void wvpThread::runZ9SerialAction(const QVariantList &list, int readType, GET_Z9_GENGERAL_INFO &info)
{
    qwvp &link = *session;
    const QVariantMap map = list.isEmpty() ? QVariantMap() : list.first().toMap();
    const uint8_t counter = uint8_t(map.value("counterNum").toInt());
    // A write the device did not take is reported; the reply still follows.
    auto reportSet = [this](int result) {
        if (result != WVP_RESULT_OK)
            emit commandError(-1, CMD_ERROR_SET_ITEM, QString());
    };
    switch (readType) {
    case 0:
    case 1: {
        uint8_t state = 0;
        // readType 0 reads output 1 and readType 1 reads output 2.
        link.wvp_get_output_state(uint8_t(readType + 1), state);
        (readType == 0 ? info.gpio1Status : info.gpio2Status) = QString::number(state);
        break;
    }
    case 2:
    case 3: {
        float value = 0;
        // readType 2 reads input 1 and 3 reads input 2. The value is printed with two decimals;
        // for example, 4.5 becomes "4.50".
        link.wvp_get_ai_value(uint8_t(readType - 1), value);
        (readType == 2 ? info.ai1Value : info.ai2Value) = QString::asprintf("%.2f", double(value));
        break;
    }
    case Z9_READ_TYPE_MODBUS_VALUES:
        readZ9ChannelValues(list, info);
        break;
    case Z9_READ_TYPE_REFRESH:
        readCounter(link, counter, info.gpio2Counter, info.gpio2CounterStart);
        break;
    case 6:
        // Sets the counter's start value from "start". Nothing is read back for this type.
        reportSet(link.wvp_set_counter(counter, uint32_t(map.value("start").toInt())));
        break;
    case 7:
        reportSet(link.wvp_set_counter(counter, 0));
        readCounter(link, counter, info.gpio2Counter, info.gpio2CounterStart);
        break;
    case 9:
        reportSet(link.wvp_set_output(1, byteOf(map, "gpio1Switch"), 0));
        break;
    case 10:
        reportSet(link.wvp_set_output(2, byteOf(map, "gpio2Switch"), 0));
        break;
    default:
        break;
    }
}

// Reads the tabs matched by readIndex into one record and emits it with marker 0. A failed AI or
// channel read emits an error and returns with no record. Analog is read before serial, so an AI
// failure on a read of all tabs also skips the serial tab.
void wvpThread::requestReadZ9(const QVariantMap &map)
{
    qwvp &link = *session;
    GET_Z9_GENGERAL_INFO info;
    const QVariant readIndex = map.value("readIndex");

    if (readsTab(readIndex, Z9_TAB_BASIC)) {
        uint32_t interval = 0;
        link.wvp_get_reporting_interval(interval);
        info.reportingInterval = QString::number(int32_t(interval));
        uint8_t outEn1 = 0;
        uint8_t outEn2 = 0;
        link.wvp_get_output_enable(outEn1, outEn2);
        info.outEn1 = QString::number(outEn1);
        info.outEn2 = QString::number(outEn2);
        uint8_t powerMode = 0;
        link.wvp_get_power_mode(powerMode);
        info.keepPower = QString::number(powerMode);
    }

    if (readsTab(readIndex, Z9_TAB_GPIO)) {
        WvpGpioConfig gpio1;
        link.wvp_get_gpio_config(1, gpio1);
        info.gpio1Enable = gpio1.gpioEnable;
        info.gpio1Type = gpio1.gpioType;
        info.gpio1Pull = gpio1.gpioPull;
        info.gpio1KeepLastValue = gpio1.gpioKeepLastValue;
        info.gpio1Filter = gpio1.gpioFilter;
        WvpGpioConfig gpio2;
        link.wvp_get_gpio_config(2, gpio2);
        info.gpio2Enable = gpio2.gpioEnable;
        info.gpio2Type = gpio2.gpioType;
        info.gpio2Pull = gpio2.gpioPull;
        info.gpio2KeepLastValue = gpio2.gpioKeepLastValue;
        info.gpio2Filter = gpio2.gpioFilter;
        readCounter(link, 1, info.gpio1Counter, info.gpio1CounterStart);
        readCounter(link, 2, info.gpio2Counter, info.gpio2CounterStart);
    }

    if (readsTab(readIndex, Z9_TAB_ANALOG)) {
        WvpAiPower power;
        if (link.wvp_get_ai_power(power) != WVP_RESULT_OK) {
            emit commandError(-1, CMD_ERROR_READ_STATUS, tr("Read AI"));
            return;
        }
        info.aiDataCollectInterval = QString::number(power.collectInterval);
        info.aiPowerTime = QString::number(power.aiPowerTime);
        info.aiPowerEnable = power.aiPowerEnable;
        uint8_t enable = 0;
        uint8_t type = 0;
        if (link.wvp_get_ai_type(1, enable, type) != WVP_RESULT_OK) {
            emit commandError(-1, CMD_ERROR_READ_STATUS, tr("Read AI"));
            return;
        }
        info.ai1Enable = enable;
        info.ai1type = type;
        enable = 0;
        type = 0;
        if (link.wvp_get_ai_type(2, enable, type) != WVP_RESULT_OK) {
            emit commandError(-1, CMD_ERROR_READ_STATUS, tr("Read AI"));
            return;
        }
        info.ai2Enable = enable;
        info.ai2type = type;
    }

    if (readsTab(readIndex, Z9_TAB_SERIAL)) {
        WvpUartConfig port;
        link.wvp_get_uartcfg(port, Z9_SERIAL_PORT);
        info.baudrate = int(port.baudrate);
        info.databits = port.databits;
        info.stopbits = port.stopbits;
        info.parity = port.parity;
        info.serialEnable = port.serialEnable;
        info.serialType = port.serialMode;
        // Remembered so writeZ9Serial can tell whether a new serial type needs a restart.
        lastSerialType = port.serialMode;

        uint8_t rs232Port[1] = {};
        // One byte is read for the RS232 port choice.
        link.wvp_get_lora_param(Z9_RS232_PORT_PARAM, 1, rs232Port, sizeof rs232Port);
        info.rs232Port = QString::number(rs232Port[0]);

        WvpModbusConfig modbus;
        link.wvp_get_modbus_config(modbus);
        info.executionInterval = QString::number(modbus.executionInterval);
        info.maxRespTime = QString::number(modbus.maxRespTime);
        info.maxRetryTime = QString::number(modbus.maxRetryTime);
        info.serialDataCollectInterval = QString::number(modbus.dataCollectInterval);
        info.serialPowerTime = QString::number(modbus.serialPowerTime);
        info.serialRs485BridgeEnable = modbus.serialRs485BridgeEnable;
        info.serialRs485BridgePort = QString::number(modbus.serialRs485BridgePort);
        // In RS232 mode the power flag is kept in the port record's protocol field, where
        // writeZ9Serial stores it for the RI731. In RS485 mode it comes from the Modbus config.
        info.serialPower = port.serialMode == Z9_SERIAL_RS232 ? int(port.protocol) : modbus.serialPower;

        QVariantList channels;
        // Channel slots 1 to channelMudbusNum are asked for one by one, and disabled ones are
        // skipped.
        const int count = map.value("channelMudbusNum").toInt();
        for (int number = 1; number <= count; ++number) {
            WvpModbusChannel channel;
            if (link.wvp_get_modbus_channel(channel, uint8_t(number)) != WVP_RESULT_OK) {
                emit commandError(-1, CMD_ERROR_READ_CHANNEL, tr("Read Channel"));
                return;
            }
            if (channel.enable == 0)
                continue;
            // Rows are keyed by their place in the list, not by slot. With slots 1 and 3 enabled,
            // the rows are name0 with num 1 and name1 with num 3; num keeps the slot for the write
            // back.
            const QString k = QString::number(channels.size());
            QVariantMap row;
            // The name field need not end with a zero byte: bounded by its 16 bytes.
            row.insert("name" + k, QString::fromUtf8(channel.name, int(qstrnlen(channel.name, 16))));
            row.insert("slaveid" + k, int(channel.slaveid));
            row.insert("addr" + k, int(channel.addr));
            row.insert("quantity" + k, int(channel.quantity));
            row.insert("type" + k, int(channel.type));
            row.insert("sign" + k, int(channel.sign));
            // The value is left empty in a full read.
            row.insert("value" + k, QString());
            row.insert("num", number);
            channels.append(row);
        }
        info.channelData = channels;
    }

    info.replyMarker = 0;
    emit getZ9GengeralStatus(info);
}

// Routes on setType. An unknown type writes nothing and only hides the waiting indicator.
void wvpThread::requestWriteZ9(const QVariantMap &map)
{
    const QString setType = map.value("setType").toString();
    if (setType == QLatin1String("basic"))
        writeZ9Basic(map);
    else if (setType == QLatin1String("ai"))
        writeZ9Ai(map);
    else if (setType == QLatin1String("gpio"))
        writeZ9Gpio(map);
    else if (setType == QLatin1String("serial"))
        writeZ9Serial(map);
    else
        emit waitingVisible(false);
}

void wvpThread::writeZ9Basic(const QVariantMap &map)
{
    qwvp &link = *session;
    // The same change as the General page's: an empty new password is refused, and the
    // six bytes sent are what the next login sends.
    if (!changePassword(map))
        return;
    // The three basic items are set without checking their results.
    link.wvp_set_output_enable(byteOf(map, "outEn1"), byteOf(map, "outEn2"));
    link.wvp_set_reporting_interval(uint32_t(map.value("reportingInterval").toInt()));
    link.wvp_set_power_mode(byteOf(map, "keepPower"));
    emit waitingVisible(false);
}

void wvpThread::writeZ9Ai(const QVariantMap &map)
{
    qwvp &link = *session;
    WvpAiPower power;
    // The interval and power time are cut to 16 bits and the enable flag to 8 bits.
    power.collectInterval = wordOf(map, "dataCollectInterval");
    power.aiPowerTime = wordOf(map, "aiPowerTime");
    power.aiPowerEnable = byteOf(map, "aiPowerEnable");
    link.wvp_set_ai_power(power);
    link.wvp_set_ai_type(1, byteOf(map, "ai1Enable"), byteOf(map, "ai1type"));
    link.wvp_set_ai_type(2, byteOf(map, "ai2Enable"), byteOf(map, "ai2type"));
    emit waitingVisible(false);
}

void wvpThread::writeZ9Gpio(const QVariantMap &map)
{
    qwvp &link = *session;
    link.wvp_set_gpio_config(1, gpioConfigFrom(map, "gpio1"));
    link.wvp_set_gpio_config(2, gpioConfigFrom(map, "gpio2"));
    // After the GPIO write both counters are read back and sent as a counter-refresh action reply
    // (marker 9999, type 5), so the window handles it like a refresh.
    GET_Z9_GENGERAL_INFO info;
    readCounter(link, 1, info.gpio1Counter, info.gpio1CounterStart);
    readCounter(link, 2, info.gpio2Counter, info.gpio2CounterStart);
    info.replyMarker = Z9_ACTION_REPLY;
    info.readType = Z9_READ_TYPE_REFRESH;
    emit getZ9GengeralStatus(info);
    emit waitingVisible(false);
}

// Writes the single serial port, with the map's serialType text deciding RS232 or RS485. RS232
// writes the port choice and the port record, with the power flag in protocol only on the RI731.
// RS485 writes the port record, the Modbus config when the port is enabled, then every channel
// slot. A failed channel set returns before the restart check and before the waiting indicator is
// hidden.
void wvpThread::writeZ9Serial(const QVariantMap &map)
{
    qwvp &link = *session;
    WvpUartConfig port;
    port.baudrate = uint32_t(map.value("baudrate").toInt());
    port.databits = byteOf(map, "databits");
    port.stopbits = byteOf(map, "stopbits");
    port.parity = byteOf(map, "parity");
    port.serialEnable = byteOf(map, "serialEnable");
    // protocol stays 0 unless the RI731 case sets it.
    port.protocol = 0;

    if (map.value("serialType").toString().contains(QLatin1String("232"))) {
        link.wvp_set_lora_param_byte(byteOf(map, "rs232Port"), Z9_RS232_PORT_PARAM);
        port.serialMode = Z9_SERIAL_RS232;
        // Only the RI731 powers its RS232 port.
        if (productName.contains(QLatin1String("RI731")))
            port.protocol = map.value("serialPower").toBool() ? 1 : 0;
        link.wvp_set_uartcfg(port, Z9_SERIAL_PORT, false);
    } else {
        port.serialMode = Z9_SERIAL_RS485;
        link.wvp_set_uartcfg(port, Z9_SERIAL_PORT, false);
        if (port.serialEnable != 0) {
            WvpModbusConfig modbus;
            modbus.executionInterval = wordOf(map, "executionInterval");
            modbus.maxRespTime = wordOf(map, "maxRespTime");
            modbus.maxRetryTime = wordOf(map, "maxRetryTime");
            modbus.dataCollectInterval = wordOf(map, "dataCollectInterval");
            modbus.serialPowerTime = wordOf(map, "serialPowerTime");
            modbus.serialRs485BridgeEnable = byteOf(map, "serialRs485BridgeEnable");
            modbus.serialRs485BridgePort = byteOf(map, "serialRs485BridgePort");
            modbus.serialPower = byteOf(map, "serialPower");
            link.wvp_set_modbus_config(modbus);
        }

        // Starts as every slot number from 1 to channelMudbusNum, as text, and each row below
        // removes its own. For example, 4 slots with rows for 1 and 3 leave 2 and 4.
        QStringList pending;
        const int slotCount = map.value("channelMudbusNum").toInt();
        for (int number = 1; number <= slotCount; ++number)
            pending.append(QString::number(number));

        const QVariantList channels = map.value("channelData").toList();
        for (int i = 0; i < channels.size(); ++i) {
            const QVariantMap row = channels.at(i).toMap();
            const QString k = QString::number(i);
            pending.removeAll(row.value("num").toString());
            WvpModbusChannel channel;
            // Every row the window sends is written as enabled.
            channel.enable = 1;
            channel.slaveid = byteOf(row, "slaveid" + k);
            channel.quantity = byteOf(row, "quantity" + k);
            channel.type = byteOf(row, "type" + k);
            channel.sign = byteOf(row, "sign" + k);
            channel.addr = wordOf(row, "addr" + k);
            const QByteArray name = row.value("name" + k).toString().toLatin1();
            // At most 16 name bytes are copied, so a 16-byte name has no zero byte; the read side
            // bounds the name by the same 16 bytes.
            std::memcpy(channel.name, name.constData(), size_t(qMin(name.size(), 16)));
            // Written to the slot in the row's num, not to its place in the list.
            if (link.wvp_set_modbus_channel(channel, byteOf(row, "num")) != WVP_RESULT_OK) {
                emit commandError(-1, CMD_ERROR_SET_CHANNEL, tr("Set Channel"));
                return;
            }
        }
        // The slots no row names are marked as not in use.
        for (const QString &number : qAsConst(pending)) {
            const WvpModbusChannel unused;
            if (link.wvp_set_modbus_channel(unused, uint8_t(number.toInt())) != WVP_RESULT_OK) {
                emit commandError(-1, CMD_ERROR_SET_CHANNEL, tr("Set Channel"));
                return;
            }
        }
    }

    // Runs for both serial types, after all writes have gone out.
    restartOnSerialTypeChange(port.serialMode);
    emit waitingVisible(false);
}

// Compares the serial mode just written with the one last read or written. An unchanged mode
// clears serialTypeChanged. A changed mode is stored, the flag is set, the device is rebooted, and
// after 8 s the thread logs in again with the stored password. A failed login is reported as a
// connect error.
void wvpThread::restartOnSerialTypeChange(uint8_t serialType)
{
    if (serialType == lastSerialType) {
        serialTypeChanged = false;
        return;
    }
    serialTypeChanged = true;
    lastSerialType = serialType;
    // A request taken in the pause would meet the device restarting and before the login.
    BusyGuard busy(*this);
    session->wvp_send_reboot_request();
    waitMs(8000);
    // Latin-1 bytes of the stored password. The length passed is the QString length, which is one
    // byte per character here.
    const QByteArray secret = password.toLatin1();
    if (session->wvpLogin(reinterpret_cast<const uint8_t *>(secret.constData()), uint16_t(password.size()))
        != WVP_RESULT_OK)
        emit commandError(-1, CMD_ERROR_DEVICE_CONNECT, QString());
}
