/*
 * Reads the device's eight if-then rules back into the command maps used by the window's table,
 * with the same keys the command write reads. requestReadCommands fetches each rule header. A
 * disabled rule yields a map holding only a no-trigger entry. An enabled rule has its trigger
 * decoded by readCommandTrigger and its action bits spread over the three slots by
 * readCommandActions and readCommandAction.
 */
#include "wvpThread.h"

#include "CommandRuleCodec.h"
#include "Conversions.h"
#include "qwvp.h"
#include "wvprules.h"

#include <QDebug>
#include <cstring>

// The if-then command read: the eight rules as the command maps of the window's table.
// Any failed read ends the request with one error and no partial list.

namespace {

enum { RULE_TEXT_BUFFER = 320 };

// A rule text read into a zero-filled buffer, up to its first zero byte.
int readRuleText(qwvp *session, uint8_t rule, bool statusText, QString &text)
{
    // strnlen stops at the buffer size, so a text that fills all 320 bytes with no zero byte is
    // taken whole at 320 bytes.
    char buffer[RULE_TEXT_BUFFER] = {};
    const int result = statusText ? session->wvp_get_rule_status_text(rule, buffer, sizeof buffer)
                                  : session->wvp_get_rule_sms_text(rule, buffer, sizeof buffer);
    if (result != WVP_RESULT_OK)
        return result;
    text = bytesToString(reinterpret_cast<const uint8_t *>(buffer), int(strnlen(buffer, sizeof buffer)));
    return WVP_RESULT_OK;
}

// Times the read writes itself are plain integers; device numbers keep their unsigned type.
QVariant deviceNumber(uint32_t value)
{
    // For example, 0 becomes an int 0 and 5000 becomes a uint 5000.
    return value == 0 ? QVariant(0) : QVariant(uint(value));
}

} // namespace

void wvpThread::requestReadCommands(const QVariantMap &)
{
    // A command write for SMS text only may have left the link in dry run.
    session->setDryRun(false);
    QVariantList commands;
    // Rules are numbered 1 to 8 on the device; the list keeps that order, so entry 0 is rule 1.
    for (int n = 1; n <= 8; ++n) {
        const uint8_t rule = uint8_t(n);
        QVariantMap command;
        QVariantMap trigger;
        WvpRuleHeader header;
        int result = session->wvp_get_rule_header(rule, header);
        // A disabled rule gets only if_cbx with TRIGGER_NONE and no action slots; a failed header
        // read skips this and falls through to the error below.
        if (result == WVP_RESULT_OK && header.enable == 0) {
            trigger.insert("index", TRIGGER_NONE);
            command.insert("if_cbx", trigger);
            commands.append(command);
            continue;
        }
        if (result == WVP_RESULT_OK) {
            qDebug() << __LINE__ << "getInfo" << "Read Commmand num: " << n - 1 << header.ifMask << header.ifMask2
                     << header.thenMask << header.enable << 16384;
            result = readCommandTrigger(rule, header, trigger);
        }
        // Each step runs only if the one before it succeeded, so result holds the first failure.
        if (result == WVP_RESULT_OK)
            result = readCommandActions(rule, header, command);
        if (result != WVP_RESULT_OK) {
            qDebug() << __LINE__ << "getInfo" << "command read failed at rule" << n << result;
            emit commandError(-1, CMD_ERROR_READ_COMMANDS, QString());
            return;
        }
        // The trigger goes in last, after readCommandActions has filled the three slot keys.
        command.insert("if_cbx", trigger);
        commands.append(command);
    }
    emit getDevCommand(commands);
}

int wvpThread::readCommandTrigger(uint8_t rule, const WvpRuleHeader &header, QVariantMap &trigger)
{
    int channel = 0;
    // triggerKindOf maps the two mask words to one trigger kind and, for a channel trigger, sets
    // channel to its number.
    const int kind = triggerKindOf(header.ifMask, header.ifMask2, channel);
    switch (kind) {
    case TRIGGER_TIME: {
        WvpRuleTime time;
        const int result = session->wvp_get_rule_time(rule, time);
        if (result != WVP_RESULT_OK)
            return result;
        // A time record with enable cleared leaves index unset; the break then adds only the zero
        // lock time and duration.
        if (time.enable) {
            trigger.insert("index", TRIGGER_TIME);
            trigger.insert("timeisTime", QString::asprintf("%02d:%02d", time.time.hour, time.time.minute));
            trigger.insert("timeisDay", int(time.time.dayOfWeek));
        }
        break;
    }
    case TRIGGER_MESSAGE: {
        QString text;
        const int result = readRuleText(session, rule, false, text);
        if (result != WVP_RESULT_OK)
            return result;
        trigger.insert("index", TRIGGER_MESSAGE);
        trigger.insert("ussd", text);
        break;
    }
    case TRIGGER_WEAK_SIGNAL:
    case TRIGGER_RESTART:
        trigger.insert("index", kind);
        break;
    case TRIGGER_DI1:
    case TRIGGER_DI2:
    case TRIGGER_DI1_OR_DI2:
    case TRIGGER_DI1_AND_DI2: {
        WvpRuleCondition condition;
        // The OR and AND forms were written with the same condition on both inputs, so input 1 is
        // read for them; only DI2 reads input 2.
        const int result = session->wvp_get_rule_condition(rule, kind == TRIGGER_DI2 ? 2 : 1, condition);
        if (result != WVP_RESULT_OK)
            return result;
        qDebug() << __LINE__ << "getInfo" << "input level" << condition.inputLevel;
        trigger.insert("index", kind);
        trigger.insert("inputLevel", int(condition.inputLevel));
        trigger.insert("continueForSec", deviceNumber(condition.continueForSec));
        trigger.insert("setLockTime", deviceNumber(condition.setLockTime));
        // Condition kinds return here and so skip the zero defaults at the end.
        return WVP_RESULT_OK;
    }
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2: {
        WvpRuleAnalogCondition condition;
        const int result = session->wvp_get_rule_analog_condition(rule, kind == TRIGGER_ANALOG1 ? 1 : 2, condition);
        if (result != WVP_RESULT_OK)
            return result;
        qDebug() << __LINE__ << "getInfo" << "analog condition" << condition.setLockTime << condition.continueForSec
                 << condition.aboveValue << condition.belowValue;
        trigger.insert("index", kind);
        trigger.insert("analogStatus", int(condition.analogStatus));
        trigger.insert("aboveValue", thresholdText(condition.aboveValue));
        trigger.insert("belowValue", thresholdText(condition.belowValue));
        trigger.insert("continueForSecAnalog", deviceNumber(condition.continueForSec));
        trigger.insert("setLockTime", deviceNumber(condition.setLockTime));
        return WVP_RESULT_OK;
    }
    case TRIGGER_CHANNEL: {
        WvpRuleModbusCondition condition;
        const int result = session->wvp_get_rule_modbus_condition(condition, rule, uint8_t(channel));
        if (result != WVP_RESULT_OK)
            return result;
        trigger.insert("index", TRIGGER_CHANNEL);
        trigger.insert("mudbusChannelStatus", channel);
        trigger.insert("mudbusStatus", int(condition.mudbusStatus));
        trigger.insert("aboveValue", thresholdText(condition.aboveValue));
        trigger.insert("belowValue", thresholdText(condition.belowValue));
        trigger.insert("continueForSecMudbus", deviceNumber(condition.continueForSec));
        trigger.insert("setLockTime", deviceNumber(condition.setLockTime));
        return WVP_RESULT_OK;
    }
    case TRIGGER_COUNTER1:
    case TRIGGER_COUNTER2: {
        WvpRuleCondition condition;
        const int result = session->wvp_get_rule_condition(rule, kind == TRIGGER_COUNTER1 ? 1 : 2, condition);
        if (result != WVP_RESULT_OK)
            return result;
        trigger.insert("index", kind);
        trigger.insert("counterNum", deviceNumber(condition.continueForSec));
        return WVP_RESULT_OK;
    }
    default:
        break;
    }
    // Kinds without a condition of their own, and words that match no kind.
    trigger.insert("setLockTime", 0);
    trigger.insert("continueForSec", 0);
    return WVP_RESULT_OK;
}

int wvpThread::readCommandActions(uint8_t rule, const WvpRuleHeader &header, QVariantMap &command)
{
    // The device keeps a set of action bits; the window's slots follow the bits' order.
    static const char *const slotKeys[] = {"then1_cbx", "then2_cbx", "then3_cbx"};
    QVariantMap actions[3];
    int filled = 0;
    // Bits are visited from ACTION_BIT_OUTPUT1 upward by doubling until ACTION_BIT_ALARM, and at
    // most three are taken. With only the output-2 bit and the alarm bit set, then1 holds output
    // 2, then2 the alarm and then3 stays empty.
    for (uint32_t bit = ACTION_BIT_OUTPUT1; bit <= ACTION_BIT_ALARM && filled < 3; bit <<= 1) {
        if (!(header.thenMask & bit))
            continue;
        const int result = readCommandAction(rule, bit, actions[filled]);
        if (result != WVP_RESULT_OK)
            return result;
        ++filled;
        if (filled == 1)
            qDebug() << __LINE__ << "getInfo" << "action bits" << (header.thenMask & 0xF);
        // header.thenMask > bit * 2 - 1 is true when any bit above the current one is set.
        if (filled <= 2)
            qDebug() << __LINE__ << "getInfo" << "action slot" << filled << "free for later kinds:"
                     << (header.thenMask > bit * 2 - 1 ? "true" : "false");
    }
    // All three slot keys are inserted every time, with empty maps for the unused slots.
    for (int i = 0; i < 3; ++i)
        command.insert(QLatin1String(slotKeys[i]), actions[i]);
    return WVP_RESULT_OK;
}

int wvpThread::readCommandAction(uint8_t rule, uint32_t actionBit, QVariantMap &action)
{
    switch (actionBit) {
    case ACTION_BIT_OUTPUT1:
    case ACTION_BIT_OUTPUT2: {
        const uint8_t output = actionBit == ACTION_BIT_OUTPUT1 ? 1 : 2;
        WvpRuleAction record;
        const int result = session->wvp_get_rule_action(rule, output, record);
        if (result != WVP_RESULT_OK)
            return result;
        qDebug() << __LINE__ << "getInfo" << "output" << output << "level code" << record.level;
        action.insert("index", output == 1 ? ACTION_OUTPUT1 : ACTION_OUTPUT2);
        // A negative result leaves the level key out of the map.
        const int level = editorOutputLevel(record.level);
        if (level >= 0)
            action.insert("level", level);
        action.insert("delay", deviceNumber(record.delay));
        action.insert("duration", deviceNumber(record.duration));
        action.insert("high", deviceNumber(record.high));
        // The answer's one duration field: durationWF has no device value unless low is set.
        action.insert("low", record.low ? deviceNumber(record.low) : QVariant(0));
        action.insert("durationWF", record.low ? deviceNumber(record.durationWF) : QVariant(0));
        return WVP_RESULT_OK;
    }
    case ACTION_BIT_MESSAGE: {
        QString text;
        const int result = readRuleText(session, rule, true, text);
        if (result != WVP_RESULT_OK)
            return result;
        // Any text that contains the status marker reads back as a status message, even with other
        // text around it; the full text is kept in ussd either way.
        const bool status = text.contains(QLatin1String(STATUS_MESSAGE_MARKER));
        action.insert("index", status ? ACTION_STATUS_MESSAGE : ACTION_CUSTOM_MESSAGE);
        action.insert("ussd", text);
        return WVP_RESULT_OK;
    }
    case ACTION_BIT_RESTART:
        action.insert("index", ACTION_RESTART);
        return WVP_RESULT_OK;
    // Within the bit range readCommandActions walks, every bit other than the two outputs, the
    // message and restart maps to the alarm action.
    default:
        action.insert("index", ACTION_ALARM);
        return WVP_RESULT_OK;
    }
}
