/*
 * Validates the Z9 page's fields before a save, reading them by object name through PageFields.
 * Each of basic, ai and serial checks its rules in a fixed order and returns the first fault. A
 * fault carries an untranslated message, the field to mark and, for range messages with
 * placeholders, the upper bound. An empty Z9Fault means every check passed. channelRows instead
 * checks every row, collects every bad field, and gives one code that channelRowMessage turns into
 * text.
 */
#include "Z9SaveChecks.h"

#include "channels/ChannelFaults.h"

namespace {

const char reportEdit[] = "z9ReportInterval_lineedit";
const char aiPollEdit[] = "z9AIDataPolInterval_lineedit";

Z9Fault fault(const char *message, const QString &marked = QString(), int bound = -1)
{
    Z9Fault f;
    f.message = message;
    f.marked = marked;
    f.bound = bound;
    return f;
}

// Both bounds are inclusive: with 30-64800, both 30 and 64800 pass, while 29 fails.
bool outside(int value, int low, int high)
{
    return value < low || value > high;
}

}

namespace Z9SaveChecks {

Z9Fault basic(const PageFields &f, bool aiBelowReport, bool changePassword)
{
    const int report = f.value(reportEdit);
    // The report interval is checked before anything else, so an out-of-range interval hides any
    // password fault.
    if (outside(report, 30, 64800))
        return fault("Report Interval Range：30-64800.", reportEdit);
    // The poll interval must be strictly less than the report interval: a poll of 60 against a
    // report of 60 fails.
    if (aiBelowReport && f.value(aiPollEdit) >= report)
        return fault("The AI data polling interval should be less than the reporting interval.", aiPollEdit);
    // The checks run in order: old length, then match, then new length. Two new passwords that
    // differ are reported before a wrong new length.
    if (changePassword) {
        // Lengths as typed, blanks included.
        if (f.text("z9OldPwd_lineedit").size() != 6)
            return fault("Please enter a 6-character password.");
        if (f.text("z9ReNewPwd_lineedit") != f.text("z9NewPwd_lineedit"))
            return fault("New Password and Confirm Password do not match.");
        if (f.text("z9NewPwd_lineedit").size() != 6)
            return fault("Please enter a 6-character password.");
    }
    return Z9Fault();
}

Z9Fault ai(const PageFields &f, int powerTimeBound)
{
    // A hidden poll field skips both of its checks. The power time is always checked.
    if (f.visible(aiPollEdit)) {
        const int poll = f.value(aiPollEdit);
        if (outside(poll, 5, 3600))
            return fault("Data Polling Interval Range：5-3600.", aiPollEdit);
        if (poll >= f.value(reportEdit))
            return fault("The data polling interval should be less than the reporting interval.", aiPollEdit);
    }
    const char power[] = "z9AIPowerTime_lineedit";
    if (outside(f.value(power), 0, powerTimeBound))
        return fault("Power Output Time Before Collect Range：%1-%2.", power, powerTimeBound);
    return Z9Fault();
}

Z9Fault serial(const PageFields &f, int powerTimeBound)
{
    const char poll[] = "z9SerialDataPollInterval_lineedit";
    if (f.visible(poll)) {
        // Unlike the AI poll, a serial poll of 0 passes here.
        if (outside(f.value(poll), 0, 86400))
            return fault("Data Polling Interval Range：0-86400.", poll);
        if (f.value(poll) >= f.value(reportEdit))
            return fault("The data polling interval should be less than the reporting interval.", poll);
    }
    struct Range
    {
        const char *edit;
        int low;
        int high;
        const char *message;
    };
    // The device's own wording, misspelling included.
    const Range ranges[] = {
        {"z9SerialFrameInterval_lineedit", 10, 1000, "Execution Interva Range：10-1000."},
        {"z9MaxRespTime_lineedit", 10, 1000, "Max Resp Time Range：10-1000."},
        {"z9MaxRetryTimes_lineedit", 0, 5, "Max Retry Times Range：0-5."},
    };
    // The first visible field out of range wins, in the order frame interval, response time,
    // retries.
    for (const Range &r : ranges) {
        if (f.visible(r.edit) && outside(f.value(r.edit), r.low, r.high))
            return fault(r.message, r.edit);
    }
    const char power[] = "z9SerialPowerTime_lineedit";
    if (f.visible(power) && outside(f.value(power), 0, powerTimeBound))
        return fault("Power Output Time Range：%1-%2.", power, powerTimeBound);
    const char port[] = "z9Rs485BridgePort_lineedit";
    const int p = f.value(port);
    // The port is read even when hidden, but checked only when visible. For example, 85 fails,
    // while 84 and 86 pass.
    if (f.visible(port) && (outside(p, 2, 223) || p == 85))
        return fault("Port Range: 2-84,86-223.", port);
    return Z9Fault();
}

// Every row is checked and each bad field is marked. The code is overwritten on each failure, so
// it ends as the last failure in row order. For example, an empty name in row 0 and a slave ID of
// 300 in row 1 give code 2 with two marks. Code 6 marks no field.
ChannelRowFaults channelRows(const QList<ChannelRow> &rows)
{
    ChannelRowFaults out;
    // Empty text counts as wrong. A text toInt cannot read becomes 0, which passes the slave and
    // address checks but fails the quantity's lower bound of 1.
    auto emptyOr = [](const PageField &f, bool wrong) { return f.text.isEmpty() || wrong; };
    for (int i = 0; i < rows.size(); ++i) {
        const ChannelRow &r = rows.at(i);
        if (r.idShown && r.id.isEmpty())
            out.code = 6;
        if (r.name.visible && r.name.text.isEmpty()) {
            out.code = 1;
            out.marked.append({i, RowField::Name});
        }
        if (r.slaveId.visible && emptyOr(r.slaveId, r.slaveId.text.toInt() > 255)) {
            out.code = 2;
            out.marked.append({i, RowField::SlaveId});
        }
        if (r.addr.visible && emptyOr(r.addr, r.addr.text.toInt() > 65534)) {
            out.code = 3;
            out.marked.append({i, RowField::Addr});
        }
        const int q = r.quantity.text.toInt();
        if (r.quantity.visible && emptyOr(r.quantity, q < 1 || q > 9)) {
            out.code = 4;
            out.marked.append({i, RowField::Quantity});
        }
    }
    return out;
}

// Code 0 and any code not listed here return nullptr.
const char *channelRowMessage(int code)
{
    switch (code) {
    case 1: return ChannelFaults::nameMessage;
    case 2: return "Valid Range：0-255.";
    case 3: return "Valid Range：0-65534.";
    case 4: return "Valid Range：1-9.";
    case 6: return "Valid Range：1-%1.";
    default: return nullptr;
    }
}

}
