// LoRaWAN settings requests: the read of the device's LoRa parameter block and its write
// (Basic, Advanced and Channel tabs, then reload, reboot or factory reset).

#include "wvpThread.h"

#include "AccessType.h"
#include "Conversions.h"
#include "LoraChannelEncoder.h"
#include "qwvp.h"
#include "wvpThreadBusyGuard.h"

#include <QDebug>
#include <cstring>

namespace {

// The sentinel text that isMasked treats as a hidden value.
const char MASKED_TEXT[] = "WDM TKNKZAT JLZCNVTPKJTEAXQ";
const int CONVERSION_BUFFER = 256;
// Larger than either block read: 106 bytes for the long first part, and 100 for the second part.
const int REPLY_BUFFER = 320;

// Offsets of the block's second part (S) and of the RS232 port, by layout.
const int LONG_SECOND_PART = 106;
// In the short layout the second part starts at 96. All of its fields are addressed relative to
// this start.
const int SHORT_SECOND_PART = 96;
const int SECOND_PART_LENGTH = 100;

// Little-endian: the bytes 01 02 00 00 give 0x0201, which is 513.
uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t le16(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Shown as signed, so FF FF FF FF becomes "-1".
QString signed32(const uint8_t *p)
{
    return QString::number(int32_t(le32(p)));
}

// Zero-padded lowercase hexadecimal, so 255 with 4 digits gives "00ff".
QString hexNumber(uint32_t value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

// A value shown masked by the window: the sentinel, or a text of asterisks only.
bool isMasked(const QString &text)
{
    if (text == QLatin1String(MASKED_TEXT))
        return true;
    // "***" counts as masked, while "" and "a*" do not.
    return !text.isEmpty() && text.count(QLatin1Char('*')) == text.size();
}

// Decimal text to the 32 bits the device keeps: negative numbers as two's complement,
// values up to 4294967295 unsigned; anything else (or no number) is 0.
uint32_t value32(const QVariant &value)
{
    // "-1" gives 0xFFFFFFFF, "4294967296" gives 0, and "abc" gives 0.
    bool ok = false;
    const qlonglong n = value.toString().trimmed().toLongLong(&ok, 10);
    if (!ok || n < qlonglong(INT32_MIN) || n > qlonglong(UINT32_MAX))
        return 0;
    return uint32_t(n);
}

} // namespace

// The state of one LoRaWAN write. longLayout and secondPart are fixed by the product. The tab
// writers set reload, restart and reset, and finishLoraWrite acts on the first that is set, in
// that order: reset, restart, reload. planChanged is passed on to nfcWriteFlash.
struct wvpThread::LoraWriteFlags
{
    bool longLayout = false;
    int secondPart = SHORT_SECOND_PART;
    bool reload = false;
    bool restart = false;
    bool reset = false;
    bool planChanged = false;
};

// Reads the first part (offset 0, length s) and the second part (offset s, 100 bytes), then the
// single items. A failure of either part reports the read error and returns without emitting and
// without hiding the indicator.
void wvpThread::requestReadLorawan(const QVariantMap &)
{
    GET_LORA_GENGERAL_INFO info;
    uint32_t interval = 0;
    session->wvp_get_reporting_interval(interval);
    info.reportingInterval = QString::number(int32_t(interval));

    const bool longLayout = LoraChannelEncoder::usesWideMask(productName);
    const int s = longLayout ? LONG_SECOND_PART : SHORT_SECOND_PART;
    uint8_t reply[REPLY_BUFFER] = {};

    if (session->wvp_get_lora_param(0, uint8_t(s), reply, sizeof reply) != WVP_RESULT_OK) {
        emit commandError(-1, CMD_ERROR_READ_ITEM, tr("Lora Information"));
        return;
    }
    info.workingMode = QString::number(reply[0]);
    info.joinType = QString::number(reply[1]);
    // The raw stored value is kept before the long layout inverts it for display. writeLoraBasic
    // compares against this stored form.
    loraJoinType = info.joinType;
    if (longLayout)
        info.joinType = QString::number(1 - info.joinType.toInt());
    info.adrMode = QString::number(reply[2]);
    // The network id is shown as 6 hex digits, so 0x13 becomes "000013".
    info.networkId = hexNumber(le32(reply + 3), 6);
    info.devAddr = hexNumber(le32(reply + 7), 8);
    info.devEui = bytesToHex(reply + 11, 8);
    info.appEui = bytesToHex(reply + 19, 8);
    info.networkSessionkey = bytesToHex(reply + 27, 16);
    info.appSessionKey = bytesToHex(reply + 43, 16);
    info.appKey = bytesToHex(reply + 59, 16);
    info.receiveDelay1 = signed32(reply + 75);
    info.receiveDelay2 = signed32(reply + 79);
    info.joinDelay1 = signed32(reply + 83);
    info.joinDelay2 = signed32(reply + 87);
    info.txPower = QString::number(reply[91]);
    info.appPort = QString::number(reply[92]);
    info.comfirmMode = QString::number(reply[93]);
    info.paramWord = hexNumber(le16(reply + 94), 4);
    qDebug() << __LINE__ << "getInfo" << info.paramWord << info.comfirmMode << info.appPort;
    // Cleared so that bytes the second read does not return show as zero.
    std::memset(reply, 0, sizeof reply);

    if (session->wvp_get_lora_param(uint8_t(s), SECOND_PART_LENGTH, reply, sizeof reply) != WVP_RESULT_OK) {
        emit commandError(-1, CMD_ERROR_READ_ITEM, tr("Lora Information"));
        return;
    }
    QString *frequencies[] = {&info.fre0, &info.fre1, &info.fre2, &info.fre3,
                              &info.fre4, &info.fre5, &info.fre6, &info.fre7};
    // The frequencies sit 5 bytes apart, and only the first 4 of each are decoded. Frequency 2 is
    // read at offset 10.
    for (int k = 0; k < 8; ++k)
        *frequencies[k] = signed32(reply + 5 * k);
    // The datarate is at offset 80 of the second part. writeLoraBasic writes it at secondPart +
    // 80.
    info.datarate = QString::number(reply[80]);

    // Single reads: each into its own zeroed buffer, so a failed one never shows bytes of
    // an earlier answer; its member then stays empty.
    auto readBytes = [this](int index, int length, uint8_t *out) {
        std::memset(out, 0, size_t(length));
        return session->wvp_get_lora_param(uint8_t(index), uint8_t(length), out, uint16_t(length)) == WVP_RESULT_OK;
    };
    auto readByte = [&](int index, QString &member) {
        uint8_t b = 0;
        if (readBytes(index, 1, &b))
            member = QString::number(b);
    };
    auto readMasks = [&](int index) {
        uint8_t words[10];
        if (!readBytes(index, sizeof words, words))
            return;
        QString *masks[] = {&info.channelMask1, &info.channelMask2, &info.channelMask3,
                            &info.channelMask4, &info.channelMask5};
        for (int k = 0; k < 5; ++k)
            *masks[k] = hexNumber(le16(words + 2 * k), 4);
    };

    readByte(215, info.linkwanFreMode);
    // Kept so that writeLoraBasic writes the frequency mode, and reloads, only when it changed.
    loraFreMode = info.linkwanFreMode;
    readByte(216, info.loraVersion);
    // The single reads used their own buffers, so reply still holds the second part decoded from
    // here on.
    info.rx2Fre = signed32(reply + 81);
    info.rx2Datarate = QString::number(reply[85]);
    info.dutyCycle = signed32(reply + 86);
    info.dutyCycleSwitch = QString::number(reply[90]);
    info.joinTrials = QString::number(reply[91]);
    info.retx = QString::number(reply[92]);
    info.actTimeout = signed32(reply + 93);
    info.reserved1 = QString::number(reply[97]);
    info.reserved2 = QString::number(reply[98]);
    info.frequenceIndex = QString::number(reply[99]);
    uint8_t counters[8];
    // Uplink then downlink, each little-endian and shown unsigned. writeLoraAdvanced writes them
    // at 248 and 252.
    if (readBytes(248, sizeof counters, counters)) {
        info.uplinkFrameCounter = QString::number(le32(counters));
        info.downlinkFrameCounter = QString::number(le32(counters + 4));
    }

    // In the long layout the RS232 port is at 214 and the masks at 96. In the short layout they
    // are at 204 and 205.
    if (longLayout) {
        readByte(214, info.rs232Port);
        readByte(218, info.rejoinMode);
        readByte(217, info.rejoinModeCount);
        uint8_t plan[2];
        if (readBytes(219, sizeof plan, plan)) {
            info.channelPlanSupport = QString::number(plan[0]);
            info.as923ChannelPlan = QString::number(plan[1]);
            // Kept for writeLoraChannel, which writes the plan byte only when it differs from this
            // value.
            loraChannelPlan = info.as923ChannelPlan;
            qDebug("-------------- %02x %02x \n", plan[0], plan[1]);
            qDebug("--343343------ %02x %02x \n", plan[0], plan[1]);
        }
        qDebug() << __LINE__ << "getInfo" << info.channelPlanSupport;
        readMasks(96);
    } else {
        readByte(204, info.rs232Port);
        readMasks(205);
        readByte(218, info.rejoinMode);
        readByte(217, info.rejoinModeCount);
    }

    emit waitingVisible(false);
    emit getLoraGengeralStatus(info);
}

// Hexadecimal text to bytes in text order, cut to the field (and to the 256-byte buffer).
void wvpThread::setLoraHex(const QString &text, uint8_t index, uint8_t length)
{
    // Zeroed, and only the first length bytes are sent, so a short text leaves zeros at the end of
    // the field.
    uint8_t buffer[CONVERSION_BUFFER] = {};
    stringToHex(text, buffer, sizeof buffer);
    session->wvp_set_lora_param(buffer, index, length);
}

// Hexadecimal text of a number to its four bytes, least significant first.
void wvpThread::setLoraHexReversed(const QString &text, uint8_t index)
{
    uint8_t buffer[CONVERSION_BUFFER] = {};
    // Only four bytes are sent, so a longer number keeps just its low 32 bits.
    hexToBytesReversed(text, buffer, sizeof buffer);
    session->wvp_set_lora_param(buffer, index, 4);
}

// Writes the Basic tab. Identifiers and keys are skipped when the window shows them masked, while
// the radio bytes are always written. It also sets deviceCmd in the request and the reload and
// restart flags.
void wvpThread::writeLoraBasic(const QVariantMap &basic, QVariantMap &request, LoraWriteFlags &flags)
{
    auto text = [&basic](const char *key) { return basic.value(QLatin1String(key)).toString(); };
    auto byteOf = [&basic](const char *key) { return uint8_t(basic.value(QLatin1String(key)).toInt()); };
    // Keys that may also arrive as asterisks with the real value somewhere inside.
    auto hidden = [&](const char *key, bool starsInside) {
        const QString t = text(key);
        return isMasked(t) || (starsInside && t.contains(QLatin1String("***")));
    };

    // devEui, appKey, devAddr and both session keys also count as hidden when they contain "***".
    if (!hidden("devEui", true))
        setLoraHex(text("devEui"), 11, 8);
    if (!hidden("appEui", false))
        setLoraHex(text("appEui"), 19, 8);
    if (!hidden("appPort", false))
        session->wvp_set_lora_param_byte(byteOf("appPort"), 92);
    if (!hidden("rs232Port", false))
        session->wvp_set_lora_param_byte(byteOf("rs232Port"), flags.longLayout ? 214 : 204);
    if (!hidden("workingMode", false))
        setLoraHex(text("workingMode"), 0, 1);
    if (!hidden("appKey", true))
        setLoraHex(text("appKey"), 59, 16);
    if (!hidden("networkId", false))
        setLoraHexReversed(text("networkId"), 3);
    if (!hidden("devAddr", true))
        setLoraHexReversed(text("devAddr"), 7);
    if (!hidden("networkSessionkey", true))
        setLoraHex(text("networkSessionkey"), 27, 16);
    if (!hidden("appSessionKey", true))
        setLoraHex(text("appSessionKey"), 43, 16);
    // Written on every Basic write, masked or not.
    session->wvp_set_lora_param_byte(byteOf("txPower"), 91);
    session->wvp_set_lora_param_byte(byteOf("adrMode"), 2);
    session->wvp_set_lora_param_byte(byteOf("comfirmMode"), 93);
    // The datarate lives in the second part: offset 176 in the short layout and 186 in the long
    // one.
    session->wvp_set_lora_param_byte(byteOf("datarate"), uint8_t(flags.secondPart + 80));
    session->wvp_set_lora_param_byte(byteOf("rejoinMode"), 218);
    session->wvp_set_lora_param_byte(byteOf("rejoinModeCount"), 217);
    setLoraHex(text("loraVersion"), 216, 1);

    const QString freMode = text("linkwanFreMode");
    // This step overwrites reload. The mode byte is sent only when it differs from the last value
    // read.
    if (freMode == loraFreMode) {
        flags.reload = false;
    } else {
        session->wvp_set_lora_param_byte(byteOf("linkwanFreMode"), 215);
        loraFreMode = freMode;
        flags.reload = true;
    }

    QString joinType;
    if (!hidden("joinType", false)) {
        if (flags.longLayout) {
            // The long layout stores the inverse, so a shown 1 is stored as 0.
            const int stored = 1 - basic.value(QStringLiteral("joinType")).toInt();
            joinType = QString::number(stored);
            session->wvp_set_lora_param_byte(uint8_t(stored), 1);
        } else {
            joinType = text("joinType");
            session->wvp_set_lora_param_byte(byteOf("joinType"), 1);
        }
    }
    request.insert(QStringLiteral("deviceCmd"), 0);
    // A masked join type leaves joinType empty. That counts as a change unless loraJoinType is
    // empty too.
    if (joinType == loraJoinType) {
        request.insert(QStringLiteral("deviceCmd"), 1);
        flags.restart = false;
        // Without NFC, an unchanged join type still triggers a reload.
        if (!isNfcLink)
            flags.reload = true;
    } else {
        loraJoinType = joinType;
        request.insert(QStringLiteral("deviceCmd"), 2);
        // Over NFC, a join change requests no reboot.
        flags.restart = !isNfcLink;
    }
}

// Writes the Advanced tab. The first-part items use fixed offsets, and the second-part items are
// relative to secondPart. Every Advanced write asks for a reload.
void wvpThread::writeLoraAdvanced(const QVariantMap &advanced, LoraWriteFlags &flags)
{
    auto word = [&advanced](const char *key) { return value32(advanced.value(QLatin1String(key))); };
    auto byteOf = [&advanced](const char *key) { return uint8_t(advanced.value(QLatin1String(key)).toInt()); };
    const int s = flags.secondPart;

    session->wvp_set_lora_param_u32(word("joinDelay1"), 83, 4);
    session->wvp_set_lora_param_u32(word("receiveDelay1"), 75, 4);
    session->wvp_set_lora_param_u32(word("receiveDelay2"), 79, 4);
    session->wvp_set_lora_param_byte(byteOf("txPower"), 91);
    // The window shows the RX2 frequency in hundreds of Hz; the device keeps Hz. Padded to
    // eight digits so that frequencies below 268.4 MHz keep their byte order too.
    const uint32_t rx2 = value32(advanced.value(QStringLiteral("rx2Fre")).toString() + QLatin1String("00"));
    // "8690000" becomes 869000000 Hz and is written as four bytes, least significant first.
    setLoraHexReversed(hexNumber(rx2, 8), uint8_t(s + 81));
    session->wvp_set_lora_param_byte(byteOf("rx2Datarate"), uint8_t(s + 85));
    session->wvp_set_lora_param_u32(word("dutyCycle"), uint8_t(s + 86), 4);
    session->wvp_set_lora_param_byte(byteOf("dutyCycleSwitch"), uint8_t(s + 90));
    session->wvp_set_lora_param_byte(byteOf("joinTrials"), uint8_t(s + 91));
    session->wvp_set_lora_param_byte(byteOf("retx"), uint8_t(s + 92));
    session->wvp_set_lora_param_u32(word("actTimeout"), uint8_t(s + 93), 4);
    session->wvp_set_lora_param_u32(word("uplinkFrameCounter"), 248, 4);
    session->wvp_set_lora_param_u32(word("downlinkFrameCounter"), 252, 4);
    flags.reload = true;
}

void wvpThread::writeLoraChannel(const QVariantList &list, QVariantMap &request, LoraWriteFlags &flags)
{
    const QVariantMap channel = request.value(QStringLiteral("loraChannel")).toMap();
    // Any channel write sets deviceCmd to 1, replacing the value set by the Basic tab.
    request.insert(QStringLiteral("deviceCmd"), 1);
    if (channel.value(QStringLiteral("fixedFre")).toBool())
        buildChannelEnableList(list);
    else
        buildChannelMask(list);

    const QString plan = channel.value(QStringLiteral("as923ChannelPlan")).toString();
    qDebug() << __LINE__ << "getInfo" << "as923ChannelPlan" << loraChannelPlan << plan;
    const int planValue = channel.value(QStringLiteral("as923ChannelPlan")).toInt();
    // A plan of -1 is never written.
    if (plan != loraChannelPlan && planValue != -1) {
        qDebug() << __LINE__ << "getInfo" << "as923ChannelPlan changed" << loraChannelPlan << plan;
        session->wvp_set_lora_param_byte(uint8_t(planValue), 220);
        flags.restart = true;
    }

    const QString name = channel.value(QStringLiteral("frequenceName")).toString();
    // A name that contains the first three characters of pnPrefix counts as unchanged: the write
    // only asks for a reload and skips the PN write.
    const bool unchanged = name.contains(pnPrefix.left(3));
    qDebug() << __LINE__ << "getInfo" << "loraChannel change " << request.value(QStringLiteral("isBackup")).toString()
             << pnPrefix << channel.value(QStringLiteral("frequenceIndex")).toInt() << name
             << (unchanged ? "true" : "false");
    if (unchanged) {
        flags.reload = true;
        flags.reset = false;
        flags.planChanged = false;
        return;
    }

    qDebug() << __LINE__ << "getInfo" << "frequenceName" << name;
    // At most 31 characters are sent.
    session->wvp_set_pn(name.left(31).toLatin1().constData());
    {
        // The thread is held busy for the 100 ms pause only.
        BusyGuard busy(*this);
        waitMs(100);
    }
    flags.planChanged = true;

    // The major version is the text before the first dot, so "1.5" gives 1.
    const int swMajor = swVersionText.section(QLatin1Char('.'), 0, 0).toInt();
    const double hw = hwVersionText.toDouble();
    const QString &n = productName;
    if (n.contains(QLatin1String("JH")) || n.contains(QLatin1String("ZV"))) {
        flags.reset = false;
        if (!isNfcLink)
            flags.restart = true;
    } else if (n.contains(QLatin1String("23Y6")) || n.contains(QLatin1String("23Z9"))) {
        // Software 1.x with hardware 1.5 gets a reset. Software 2.0 gets a restart instead.
        flags.reset = swMajor < 2 && hw < 2.0;
        if (!flags.reset)
            flags.restart = true;
    } else if (n.contains(QLatin1String("VO741")) || n.contains(QLatin1String("VU742"))
               || n.contains(QLatin1String("RI731")) || n.contains(QLatin1String("ZA732"))) {
        flags.reset = false;
        flags.restart = true;
    } else if (n.contains(QLatin1String("Z9"))) {
        flags.reset = hw < 3.0;
        if (!flags.reset)
            flags.restart = true;
    } else {
        // Every product not named above gets a factory reset.
        flags.reset = true;
    }
}

// Commits to flash first when over NFC with writeToFlash set. It then runs at most one of reset,
// restart or reload, in that priority, and hides the indicator at the end.
void wvpThread::finishLoraWrite(QVariantList &list, QVariantMap &request, const LoraWriteFlags &flags)
{
    qDebug() << __LINE__ << "getInfo" << "deviceCmd" << request.value(QStringLiteral("deviceCmd")).toInt()
             << (flags.reset ? "true" : "false") << (flags.restart ? "true" : "false");
    if (isNfcLink && request.value(QStringLiteral("writeToFlash")).toBool()) {
        // The list is rebuilt from the request, which now carries the deviceCmd that the tab
        // writers set.
        list = QVariantList{request};
        nfcWriteFlash(list, flags.planChanged);
    }
    if (flags.reset) {
        factoryReset(list, false);
    } else if (flags.restart) {
        // Over NFC a restart does nothing here.
        if (!isNfcLink) {
            // Requests taken in the pause run after it, not against a restarting device.
            BusyGuard busy(*this);
            session->wvp_send_reboot_request();
            waitMs(8000);
        }
    } else if (flags.reload) {
        BusyGuard busy(*this);
        session->wvp_set_lora_reload_config();
        waitMs(4000);
    }
    emit waitingVisible(false);
}

void wvpThread::requestWriteLorawan(const QVariantMap &map)
{
    // A copy, because the tab writers insert deviceCmd into it.
    QVariantMap request = map;
    emit waitingVisible(true);
    if (isNfcLink && request.value(QStringLiteral("writeToFlash")).toBool() && checkDevBeforeOpt() != 0) {
        session->pn532_deinit();
        emit waitingVisible(false);
        return;
    }

    const bool channelModify = request.value(QStringLiteral("channelModify")).toBool();
    const bool advancedModify = request.value(QStringLiteral("advancedModify")).toBool();
    const bool basicModify = request.value(QStringLiteral("basicModify")).toBool();
    qDebug() << __LINE__ << "getInfo" << (basicModify ? "true" : "false") << (advancedModify ? "true" : "false")
             << (channelModify ? "true" : "false");

    LoraWriteFlags flags;
    // Uses the same layout choice as the read.
    flags.longLayout = LoraChannelEncoder::usesWideMask(productName);
    flags.secondPart = flags.longLayout ? LONG_SECOND_PART : SHORT_SECOND_PART;

    if (basicModify)
        writeLoraBasic(request.value(QStringLiteral("loraBasic")).toMap(), request, flags);
    qDebug() << __LINE__ << "getInfo" << "deviceCmd" << request.value(QStringLiteral("deviceCmd")).toInt();
    if (advancedModify)
        writeLoraAdvanced(request.value(QStringLiteral("loraAdvanced")).toMap(), flags);

    // The channel writers read loraChannel from the list's first element themselves.
    QVariantList list{request};
    if (channelModify)
        writeLoraChannel(list, request, flags);
    finishLoraWrite(list, request, flags);
}
