#ifndef Z9SAVECHECKS_H
#define Z9SAVECHECKS_H

#include "general/PageFields.h"

#include <QList>
#include <QString>

// The first check of a Z9 save that failed. message is the untranslated notice (null: every
// check passed); a range text with %1 and %2 takes 0 and bound.
struct Z9Fault
{
    const char *message = nullptr;
    QString marked;   // the edit drawn with the error style; empty: none
    int bound = -1;

    bool passed() const { return !message; }
};

// The field checks of the Basic, AI and Serial saves, in their order. The fields are read
// by object name; a check bound to visibility runs only while its field is on screen.
namespace Z9SaveChecks {

// aiBelowReport: the early Z9 firmware also wants the analog polling below the report interval.
Z9Fault basic(const PageFields &fields, bool aiBelowReport, bool changePassword);
Z9Fault ai(const PageFields &fields, int powerTimeBound);
Z9Fault serial(const PageFields &fields, int powerTimeBound);

// One channel row as the Serial save sees it; hidden fields are not checked.
struct ChannelRow
{
    bool idShown = false;
    QString id;
    PageField name;
    PageField slaveId;
    PageField addr;
    PageField quantity;
};
enum class RowField { Name, SlaveId, Addr, Quantity };
struct RowMark
{
    int row;
    RowField field;
};
// Every row is checked and every fault marked; code is the last fault's (-1: none).
struct ChannelRowFaults
{
    int code = -1;
    QList<RowMark> marked;

    bool passed() const { return code == -1; }
};
ChannelRowFaults channelRows(const QList<ChannelRow> &rows);
// The untranslated notice of a row fault; code 6 takes the channel count as %1.
const char *channelRowMessage(int code);

}

#endif // Z9SAVECHECKS_H
