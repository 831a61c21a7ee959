#ifndef APPLICATIONSAVE_H
#define APPLICATIONSAVE_H

#include "general/PageFields.h"

#include <QVariantMap>

// The Application page as its Save reads it.
struct ApplicationSaveInput
{
    PageFields fields;
    bool modeChosen = true;   // applicationMode_cbx has a current item
    int mode = 0;             // its item data
    bool modelVariantFlag = false;
    bool controlBySms = false;
    bool reportBySms = false;
    bool ackRequest = false;
    bool replyControlSucc = false;
    bool replyControlFail = false;
    bool regularlyReport = false;
    bool anyChangeReport = false;
    int contentFormat = 0;    // item data of contentFormat_cbx
};

// The upper bound of the regular report interval, the one its message names.
constexpr int regularReportLimit = 1400;

RuleFault checkApplicationSave(const ApplicationSaveInput &in);
QVariantMap applicationSaveMap(const ApplicationSaveInput &in);

#endif // APPLICATIONSAVE_H
