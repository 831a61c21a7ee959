/*
 * Defines the application-page record from one member list: the list macro applies its argument to
 * each kind and name pair, so members are added or reordered in the list alone.
 */
#ifndef GET_APPLICATION_INFO_H
#define GET_APPLICATION_INFO_H

#include <QMetaType>
#include <QString>

#include "RecordMembers.h"

// SMS control and reporting settings of the application page.
// Members in their fixed order: kind, name.
#define GET_APPLICATION_INFO_MEMBERS(X) \
    X(int, applicationMode) \
    X(QString, ussdPrefix) \
    X(int, keepAliveInterval) \
    X(bool, controlledBySMS) \
    X(QString, controlCenterNum1) \
    X(QString, controlCenterNum2) \
    X(bool, replyControlSucc) \
    X(bool, replyControlFail) \
    X(QString, regularlyReportTime) \
    X(bool, anyChangeReport) \
    X(bool, reportBySMS) \
    X(int, contentFormat) \
    X(QString, reportNum1) \
    X(QString, reportNum2) \
    X(QString, reportNum3) \
    X(QString, reportNum4) \
    X(QString, reportNum5) \
    X(QString, reportNum6) \
    X(QString, spare1) \
    X(QString, spare2) \
    X(QString, spare3)

struct GET_APPLICATION_INFO
{
    // The same list yields the declarations and feeds RECORD_OPERATIONS, so both follow one order.
    GET_APPLICATION_INFO_MEMBERS(RECORD_DECLARE_MEMBER)
    RECORD_OPERATIONS(GET_APPLICATION_INFO, GET_APPLICATION_INFO_MEMBERS)
};

Q_DECLARE_METATYPE(GET_APPLICATION_INFO)

#endif // GET_APPLICATION_INFO_H
