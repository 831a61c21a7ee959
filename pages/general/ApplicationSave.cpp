/*
 * Checks and converts the Application page's Save input. checkApplicationSave tests its rules in a
 * fixed order and returns the first one that fails as a RuleFault, or an empty RuleFault when
 * every rule passes. applicationSaveMap turns the same input into the key/value map for the
 * device. The map builder does no checking of its own, so each value goes out as typed, trimmed or
 * scaled.
 */
#include "general/ApplicationSave.h"

#include "ApplicationMode.h"

namespace {

// A fault marks one field at most. With focusAndTop, that same field also gets the focus and the
// page scrolls to the top. The message stays an untranslated "zelkTool" text.
RuleFault fault(int rule, const char *message, const QString &marked = {}, bool focusAndTop = false)
{
    RuleFault f;
    f.rule = rule;
    f.message = message;
    if (!marked.isEmpty())
        f.marked = QStringList{marked};
    if (focusAndTop) {
        f.focus = marked;
        f.scrollToTop = true;
    }
    return f;
}

} // namespace

RuleFault checkApplicationSave(const ApplicationSaveInput &in)
{
    const PageFields &f = in.fields;
    // With no current item the mode equals neither 0 nor 1.
    const bool sms = in.modeChosen && in.mode == APP_MODE_SMS;
    const bool ussd = in.modeChosen && in.mode == APP_MODE_USSD;
    // Rule 1: in SMS mode, at least one of control-by-SMS or report-by-SMS must be on, unless
    // modelVariantFlag is set.
    if (sms && !in.modelVariantFlag && !in.controlBySms && !in.reportBySms)
        return fault(1, QT_TRANSLATE_NOOP("zelkTool", "Failed to save. This configuration carries the risk of leaving "
                                                      "the device out of control."));
    const QString prefix = QStringLiteral("ussdPrefix_lineedit");
    // Rule 2 carries no message; it only marks and focuses the prefix field. trimmed() makes a
    // prefix of spaces count as empty.
    if (ussd && f.trimmed(prefix).isEmpty())
        return fault(2, nullptr, prefix, true);
    const QString ackTimeout = QStringLiteral("ackTimeout_lineEdit");
    // Rules 3 and 4 apply only in USSD mode and only to shown fields. For example, an ack timeout
    // of 4 fails, while 5 and 30 pass.
    if (ussd && f.visible(ackTimeout) && (f.value(ackTimeout) < 5 || f.value(ackTimeout) > 30))
        return fault(3, QT_TRANSLATE_NOOP("zelkTool", "Range：5-30."), ackTimeout, true);
    const QString retries = QStringLiteral("maxRetries_lineEdit");
    if (ussd && f.visible(retries) && (f.value(retries) < 1 || f.value(retries) > 5))
        return fault(4, QT_TRANSLATE_NOOP("zelkTool", "Range：1-5."), retries, true);
    // Either of the two control centre numbers is enough. Because the numbers are trimmed, a
    // number of spaces counts as missing.
    if (in.controlBySms && f.trimmed(QStringLiteral("controlCenterNum1")).isEmpty()
        && f.trimmed(QStringLiteral("controlCenterNum2")).isEmpty())
        return fault(5, QT_TRANSLATE_NOOP("zelkTool", "Please enter a control center number at least."));
    if (in.reportBySms) {
        bool any = false;
        // Any one filled number among reportNumber1 to reportNumber6 satisfies rule 6.
        for (int i = 1; i <= 6; ++i)
            any = any || !f.trimmed(QStringLiteral("reportNumber%1").arg(i)).isEmpty();
        if (!any)
            return fault(6, QT_TRANSLATE_NOOP("zelkTool", "Failed to save, please enter at least one phone number "
                                                          "for SMS receives."));
    }
    const QString interval = QStringLiteral("regularlyReport_lineedit");
    // Rule 7 runs in every mode, not only SMS or USSD. For example, 1400 passes and 1401 fails.
    if (f.visible(interval) && (f.value(interval) < 1 || f.value(interval) > regularReportLimit))
        return fault(7, QT_TRANSLATE_NOOP("zelkTool", "Failed to save. Valid value: 1 - 1400."), interval);
    return {};
}

QVariantMap applicationSaveMap(const ApplicationSaveInput &in)
{
    const PageFields &f = in.fields;
    QVariantMap map;
    // When no mode is chosen, applicationMode is written as 0.
    map.insert(QStringLiteral("applicationMode"), in.modeChosen ? in.mode : 0);
    map.insert(QStringLiteral("ussdPrefix"), f.trimmed(QStringLiteral("ussdPrefix_lineedit")));
    map.insert(QStringLiteral("keepAliveInterval"), f.trimmed(QStringLiteral("keepAliveInterval_lineedit")));
    // ackEnable goes out as the string "1" or "0", while the other flags go out as ints.
    map.insert(QStringLiteral("ackEnable"), in.ackRequest ? QStringLiteral("1") : QStringLiteral("0"));
    // The edit's value is multiplied by 1000, so 10 in the edit is sent as 10000.
    map.insert(QStringLiteral("ackTimeout"), f.value(QStringLiteral("ackTimeout_lineEdit")) * 1000);
    map.insert(QStringLiteral("ackRetry"), f.trimmed(QStringLiteral("maxRetries_lineEdit")));
    map.insert(QStringLiteral("ControlledBySMS"), int(in.controlBySms));
    map.insert(QStringLiteral("ControlCenterNum1"), f.trimmed(QStringLiteral("controlCenterNum1")));
    map.insert(QStringLiteral("ControlCenterNum2"), f.trimmed(QStringLiteral("controlCenterNum2")));
    map.insert(QStringLiteral("replyControlSucc"), int(in.replyControlSucc));
    map.insert(QStringLiteral("replyControlFail"), int(in.replyControlFail));
    map.insert(QStringLiteral("regularlyReport"), int(in.regularlyReport));
    // When regular reporting is off, the time is sent as 0 whatever the edit holds.
    map.insert(QStringLiteral("regularlyReportTime"),
               in.regularlyReport ? f.value(QStringLiteral("regularlyReport_lineedit")) : 0);
    map.insert(QStringLiteral("anyChangeReport"), int(in.anyChangeReport));
    map.insert(QStringLiteral("reportBySMS"), int(in.reportBySms));
    // When reporting by SMS is off, contentFormat and the six reportNum keys are left out of the
    // map altogether.
    if (in.reportBySms) {
        map.insert(QStringLiteral("contentFormat"), in.contentFormat);
        for (int i = 1; i <= 6; ++i)
            map.insert(QStringLiteral("reportNum%1").arg(i), f.trimmed(QStringLiteral("reportNumber%1").arg(i)));
    }
    return map;
}
