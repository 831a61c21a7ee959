/*
 * Turns the window's command slots into device rule writes, one rule per slot, numbered from 1 in
 * slot order. writeCommandRule keeps one WvpRuleHeader for the rule and passes it by reference to
 * writeCommandTrigger and writeCommandAction, which write their own records and set the header's
 * mask bits. The header is sent only after those writes, so it carries the bits they collected. A
 * failure at any rule stops the whole request and reports that rule's number.
 */
#include "wvpThread.h"

#include "CommandRuleCodec.h"
#include "qwvp.h"
#include "wvprules.h"

#include <QDebug>
#include <cstring>

// The if-then command write: every slot marked for writing becomes the rule's trigger
// sub-commands, its action sub-commands and last its header. Every frame is recorded, so
// the same request also yields the SMS text of the commands (dry run: nothing is written).

void wvpThread::requestWriteCommands(const QVariantList &slotMaps)
{
    qDebug() << __LINE__ << "getInfo" << tr("开始设置Command");
    session->setFrameRecording(true);
    for (int i = 0; i < slotMaps.size(); ++i) {
        // Slot i is rule i + 1, so the first slot is rule 1.
        const uint8_t rule = uint8_t(i + 1);
        const QVariantMap slot = slotMaps.at(i).toMap();
        // Dry run follows each slot's isOnlyKqp flag and is set before the saveToDev check, so a
        // skipped slot still sets it.
        session->setDryRun(slot.value("isOnlyKqp").toBool());
        if (!slot.value("saveToDev").toBool())
            continue;
        // On failure the recorded frames are taken and dropped so none reach the SMS text, and dry
        // run is cleared before the error names the failing rule.
        if (writeCommandRule(rule, slot) != WVP_RESULT_OK) {
            session->takeRecordedFrames();
            session->setDryRun(false);
            qDebug() << __LINE__ << "getInfo" << "command write failed at rule" << rule;
            emit commandError(-1, CMD_ERROR_SET_COMMAND, QString::number(rule));
            return;
        }
    }
    // Collects the frames recorded across all written slots; dry run is switched off so that later
    // requests write for real.
    const QString frames = session->takeRecordedFrames();
    session->setDryRun(false);
    qDebug() << __LINE__ << "getInfo" << tr("结束设置Command");
    emit sendSmsTxt(frames);
    emit waitingVisible(false);
}

// Returns the first non-OK result of the trigger or action writes without sending the header; only
// a fully written rule gets its header with enable set.
int wvpThread::writeCommandRule(uint8_t rule, const QVariantMap &slot)
{
    WvpRuleHeader header;
    header.ruleNumber = rule;
    const QVariantMap trigger = slot.value("if_cbx").toMap();
    // A slot with no trigger writes a header holding only the rule number and writes none of its
    // actions.
    if (trigger.value("index").toInt() == TRIGGER_NONE)
        return session->wvp_set_rule_header(rule, header);

    int result = writeCommandTrigger(rule, trigger, header);
    // The check at the top of each pass stops before the next action once one has failed; the
    // check after the loop catches a failure of the third.
    for (const char *key : {"then1_cbx", "then2_cbx", "then3_cbx"}) {
        if (result != WVP_RESULT_OK)
            return result;
        result = writeCommandAction(rule, slot.value(QLatin1String(key)).toMap(), header);
    }
    if (result != WVP_RESULT_OK)
        return result;
    header.enable = 1;
    return session->wvp_set_rule_header(rule, header);
}

// Texts go out as Latin-1; statusText picks the status-text record used by message actions,
// otherwise the SMS-text record used by the message trigger.
static int sendRuleText(qwvp *session, uint8_t rule, const QString &text, bool statusText)
{
    const QByteArray latin1 = text.toLatin1();
    return statusText ? session->wvp_set_rule_status_text(rule, latin1.constData())
                      : session->wvp_set_rule_sms_text(rule, latin1.constData());
}

int wvpThread::writeCommandTrigger(uint8_t rule, const QVariantMap &trigger, WvpRuleHeader &header)
{
    const int code = trigger.value("index").toInt();
    // Both trigger words are cleared first, so only the bits of the chosen kind remain in the
    // header.
    header.ifMask = 0;
    header.ifMask2 = 0;
    switch (code) {
    case TRIGGER_TIME: {
        header.ifMask = TRIGGER_BIT_TIME;
        // timeisTime is HH:MM; for 07:30 the parts give hour 7 and minute 30, and a missing part
        // reads as 0.
        const QStringList parts = trigger.value("timeisTime").toString().split(QLatin1Char(':'));
        WvpRuleTime time;
        time.enable = 1;
        time.time.hour = uint8_t(parts.value(0).toInt(nullptr, 10));
        time.time.minute = uint8_t(parts.value(1).toInt(nullptr, 10));
        time.time.dayOfWeek = uint8_t(trigger.value("timeisDay").toInt());
        return session->wvp_set_rule_time(rule, time);
    }
    case TRIGGER_WEAK_SIGNAL:
        header.ifMask = TRIGGER_BIT_WEAK_SIGNAL;
        return WVP_RESULT_OK;
    case TRIGGER_RESTART:
        header.ifMask = TRIGGER_BIT_RESTART;
        return WVP_RESULT_OK;
    case TRIGGER_DI1:
    case TRIGGER_DI2:
    case TRIGGER_DI1_OR_DI2:
    case TRIGGER_DI1_AND_DI2: {
        const int level = trigger.value("inputLevel").toInt();
        WvpRuleCondition condition;
        condition.inputLevel = uint32_t(level);
        // The level triggers have no duration of their own.
        condition.continueForSec = (level == INPUT_LEVEL_HIGH || level == INPUT_LEVEL_LOW)
                                       ? 0 : wholeMilliseconds(trigger.value("continueForSec"));
        condition.setLockTime = wholeMilliseconds(trigger.value("setLockTime"));
        // A single input marks its own bits and writes its own condition. The OR form marks input
        // 0's bits in ifMask and the AND form in ifMask2; both send the same condition to inputs 1
        // and 2, the second only if the first succeeded.
        if (code == TRIGGER_DI1 || code == TRIGGER_DI2) {
            const int input = code == TRIGGER_DI1 ? 1 : 2;
            header.ifMask = inputLevelBits(input, level);
            return session->wvp_set_rule_condition(rule, uint8_t(input), condition);
        }
        if (code == TRIGGER_DI1_OR_DI2)
            header.ifMask = inputLevelBits(0, level);
        else
            header.ifMask2 = inputLevelBits(0, level);
        const int first = session->wvp_set_rule_condition(rule, 1, condition);
        return first != WVP_RESULT_OK ? first : session->wvp_set_rule_condition(rule, 2, condition);
    }
    case TRIGGER_MESSAGE:
        header.ifMask = TRIGGER_BIT_MESSAGE;
        return sendRuleText(session, rule, trigger.value("ussd").toString(), false);
    case TRIGGER_ANALOG1:
    case TRIGGER_ANALOG2: {
        WvpRuleAnalogCondition condition;
        condition.analogStatus = uint32_t(trigger.value("analogStatus").toInt());
        // analogStatus 0 keeps only the above value, 1 only the below value and 2 both; any other
        // status sends both as 0.
        const bool above = condition.analogStatus == 0 || condition.analogStatus == 2;
        const bool below = condition.analogStatus == 1 || condition.analogStatus == 2;
        condition.aboveValue = above ? trigger.value("aboveValue").toFloat() : 0.0f;
        condition.belowValue = below ? trigger.value("belowValue").toFloat() : 0.0f;
        condition.continueForSec = wholeMilliseconds(trigger.value("continueForSecAnalog"));
        condition.setLockTime = wholeMilliseconds(trigger.value("setLockTime"));
        const uint8_t input = code == TRIGGER_ANALOG1 ? 1 : 2;
        header.ifMask = input == 1 ? TRIGGER_BIT_ANALOG1 : TRIGGER_BIT_ANALOG2;
        return session->wvp_set_rule_analog_condition(rule, input, condition);
    }
    case TRIGGER_CHANNEL: {
        WvpRuleModbusCondition condition;
        condition.mudbusStatus = uint32_t(trigger.value("mudbusStatus").toInt());
        // For channels the codes shift: 2 means above, 3 below and 4 both; other statuses send
        // both thresholds as 0.
        const bool above = condition.mudbusStatus == 2 || condition.mudbusStatus == 4;
        const bool below = condition.mudbusStatus == 3 || condition.mudbusStatus == 4;
        condition.aboveValue = above ? trigger.value("aboveValue").toFloat() : 0.0f;
        condition.belowValue = below ? trigger.value("belowValue").toFloat() : 0.0f;
        condition.continueForSec = wholeMilliseconds(trigger.value("continueForSecMudbus"));
        condition.setLockTime = wholeMilliseconds(trigger.value("setLockTime"));
        const int channel = trigger.value("mudbusChannelStatus").toInt();
        header.ifMask2 = modbusChannelBits(channel);
        // This call takes the condition first and the channel as its own byte, unlike the other
        // condition writes.
        return session->wvp_set_rule_modbus_condition(condition, rule, uint8_t(channel));
    }
    case TRIGGER_COUNTER1:
    case TRIGGER_COUNTER2: {
        WvpRuleCondition condition;
        // A counter trigger stores its count in the duration field under a fixed level code.
        condition.inputLevel = COUNTER_CONDITION_LEVEL;
        condition.continueForSec = wholeMilliseconds(trigger.value("counterNum"));
        const uint8_t counter = code == TRIGGER_COUNTER1 ? 1 : 2;
        header.ifMask = counter == 1 ? TRIGGER_BIT_COUNTER1 : TRIGGER_BIT_COUNTER2;
        return session->wvp_set_rule_condition(rule, counter, condition);
    }
    // Unknown codes leave both masks zero and write nothing.
    default:
        return WVP_RESULT_OK;
    }
}

// Actions OR their bits into thenMask, so the three slots add up; a slot whose code is unknown or
// empty adds nothing and still succeeds.
int wvpThread::writeCommandAction(uint8_t rule, const QVariantMap &action, WvpRuleHeader &header)
{
    const int code = action.value("index").toInt();
    switch (code) {
    case ACTION_STATUS_MESSAGE:
        header.thenMask |= ACTION_BIT_MESSAGE;
        // The status message is written as the marker text, which the read side looks for to tell
        // it from a custom message; both message kinds share ACTION_BIT_MESSAGE and the rule's one
        // status-text record.
        return sendRuleText(session, rule, QLatin1String(STATUS_MESSAGE_MARKER), true);
    case ACTION_CUSTOM_MESSAGE:
        header.thenMask |= ACTION_BIT_MESSAGE;
        return sendRuleText(session, rule, action.value("ussd").toString(), true);
    case ACTION_ALARM:
        header.thenMask |= ACTION_BIT_ALARM;
        return WVP_RESULT_OK;
    case ACTION_RESTART:
        header.thenMask |= ACTION_BIT_RESTART;
        return WVP_RESULT_OK;
    case ACTION_OUTPUT1:
    case ACTION_OUTPUT2: {
        const uint8_t output = code == ACTION_OUTPUT1 ? 1 : 2;
        // Each output has its own bit and its own action record, keyed by output number 1 or 2.
        header.thenMask |= output == 1 ? ACTION_BIT_OUTPUT1 : ACTION_BIT_OUTPUT2;
        WvpRuleAction record;
        record.level = deviceOutputLevel(action.value("level").toInt());
        record.delay = wholeMilliseconds(action.value("delay"));
        record.duration = wholeMilliseconds(action.value("duration"));
        record.durationWF = wholeMilliseconds(action.value("durationWF"));
        record.low = wholeMilliseconds(action.value("low"));
        record.high = wholeMilliseconds(action.value("high"));
        return session->wvp_set_rule_action(rule, output, record);
    }
    default:
        return WVP_RESULT_OK;
    }
}
