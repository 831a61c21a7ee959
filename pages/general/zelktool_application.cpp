// The Application page: control and reports by SMS and USSD. Its groups are placed by
// absolute geometry, so the SMS layout and the toggles move them and fit the scroll content.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "ApplicationMode.h"
#include "general/ApplicationSave.h"
#include "general/EditStyles.h"
#include "StyleSheet.h"

#include <QDebug>
#include <QTimer>

namespace {

// This is the space between stacked groups, and also the space left below the Save button when the
// content is sized.
constexpr int groupGap = 30;
constexpr int smsBasicGroupHeight = 81;
// This is the report group's full height with the SMS frame shown; the hidden-frame height is
// derived from it.
constexpr int reportGroupHeight = 381;

} // namespace

void zelkTool::fitApplicationContent()
{
    QWidget *content = ui->scrollAreaWidgetContents;
    const QPushButton *save = ui->applicationSave_btn;
    // The scroll content is made to end one gap below Save, so the scroll range follows the groups
    // as they move. For example, a button at y 900 with height 30 gives a content height of 960.
    content->setGeometry(content->x(), content->y(), content->width(), save->y() + save->height() + groupGap);
}

void zelkTool::scrollApplicationToTop()
{
    QWidget *content = ui->scrollAreaWidgetContents;
    const QSize size = content->size();
    // The content is moved to y 0. Toggling widgetResizable makes the scroll area lay out its
    // widget again. Because the resizable pass may resize the content, the saved size is applied
    // once more at the end.
    content->setGeometry(content->x(), 0, size.width(), size.height());
    ui->scrollArea->setWidgetResizable(true);
    ui->scrollArea->setWidgetResizable(false);
    content->setGeometry(content->x(), 0, size.width(), size.height());
}

void zelkTool::on_application_btn_clicked()
{
    refreshTimer->stop();
    dtuExitTimer->stop();
    ui->stackedWidget->setCurrentIndex(8);
    markSideMenuEntry(ui->application_frame);
    onWaitingVisible(true);
    // The waiting overlay goes up before the read is sent, and onRecvApplicatonStatus takes it
    // down.
    emit accessDevice(ACCESS_READ_APPLICATION, QVariantList());
}

void zelkTool::on_applicationMode_cbx_currentIndexChanged(int index)
{
    qDebug() << 283 << "on_applicationMode_cbx_currentIndexChanged" << index;
    // The index argument is ignored and the mode comes from the current item's data. This lets
    // direct calls with any index act on whatever the combo now shows.
    const int mode = ui->applicationMode_cbx->currentData().toInt();
    // In USSD mode the prefix row is shown and the acknowledgement rows are hidden. The groups'
    // geometry is left where it is.
    if (mode == APP_MODE_USSD) {
        ui->keepAliveInterval_frame->hide();
        ui->ussdPrefix_frame->show();
        ui->regularlyReport_cb->setEnabled(true);
        ui->ackRequest_frame->hide();
        ui->ackTimeout_frame->hide();
        ui->maxRetries_frame->hide();
    } else if (device.caps.hasUssd || device.caps.hasSms) {
        ui->keepAliveInterval_frame->hide();
        ui->ussdPrefix_frame->hide();
        ui->controllBySms_cb->setCheckState(Qt::Checked);
        ui->regularlyReport_cb->setEnabled(true);
        on_controllBySms_cb_clicked(true);
        ui->ReportBySMS_cb->setCheckState(Qt::Checked);
        on_ReportBySMS_cb_clicked(true);
        QGroupBox *basic = ui->basicSettingApp_gb;
        basic->setGeometry(basic->x(), basic->y(), basic->width(), smsBasicGroupHeight);
        QGroupBox *control = ui->controlDevice_gb;
        // bottom() is the last pixel row, so bottom() + 1 + gap leaves exactly 30 clear pixels.
        // For example, basic at y 10 with height 81 has bottom 90, so control lands at y 121.
        control->move(control->x(), basic->geometry().bottom() + 1 + groupGap);
        QGroupBox *report = ui->reportStatus_gb;
        report->move(report->x(), control->geometry().bottom() + 1 + groupGap);
    }
    // The content is refitted whichever branch ran, including when neither did.
    fitApplicationContent();
}

void zelkTool::on_controllBySms_cb_clicked(bool checked)
{
    ui->ctrlCenterNum_frame->setVisible(checked);
    ui->replyControlSucc_cb->setChecked(checked);
    // The fail reply is always cleared here. Because of this, a reload must set both reply boxes
    // after calling this slot, as onRecvApplicatonStatus does.
    ui->replyControlFail_cb->setChecked(false);
    fitApplicationContent();
}

void zelkTool::on_regularlyReport_cb_clicked(bool checked)
{
    ui->reportInterval_frame->setVisible(checked);
}

void zelkTool::on_ReportBySMS_cb_clicked(bool checked)
{
    ui->reportBySMS_frame->setVisible(checked);
    QGroupBox *report = ui->reportStatus_gb;
    // With the SMS frame shown the group is 381 high. Otherwise the frame's height comes off; for
    // example, a 150-high frame leaves 231.
    const int height = checked ? reportGroupHeight : reportGroupHeight - ui->reportBySMS_frame->height();
    report->setGeometry(report->x(), report->y(), report->width(), height);
    ui->regularlyReport_cb->setEnabled(true);
    fitApplicationContent();
}

void zelkTool::on_ackRequest_cb_clicked(bool checked)
{
    // The acknowledgement rows only react in USSD mode with an item chosen. In any other mode the
    // click changes nothing.
    if (ui->applicationMode_cbx->currentIndex() < 0 || ui->applicationMode_cbx->currentData().toInt() != APP_MODE_USSD)
        return;
    ui->ackTimeout_frame->setVisible(checked);
    ui->maxRetries_frame->setVisible(checked);
    fitApplicationContent();
}

void zelkTool::onRecvApplicatonStatus(GET_APPLICATION_INFO get_device_info)
{
    const GET_APPLICATION_INFO &info = get_device_info;
    ui->applicationMode_cbx->setCurrentIndex(0);
    const int index = ui->applicationMode_cbx->findData(info.applicationMode);
    // findData returns -1 for a code the combo lacks, which leaves no item selected. The slot is
    // then called directly, so the rows follow even if the index did not change.
    ui->applicationMode_cbx->setCurrentIndex(index);
    on_applicationMode_cbx_currentIndexChanged(index);

    auto renderRegularReport = [this, &info] {
        // A report time of exactly "0" means regular reports are off. The text still goes into the
        // edit either way.
        const bool off = info.regularlyReportTime == QLatin1String("0");
        ui->regularlyReport_cb->setChecked(!off);
        ui->reportInterval_frame->setVisible(!off);
        ui->regularlyReport_lineedit->setText(info.regularlyReportTime);
    };
    // Only SMS or USSD devices fill these fields. Cloud-only devices get just the regular report
    // below.
    if (device.caps.hasUssd || device.caps.hasSms) {
        ui->ussdPrefix_lineedit->setText(info.ussdPrefix);
        ui->controllBySms_cb->setCheckState(info.controlledBySMS ? Qt::Checked : Qt::Unchecked);
        on_controllBySms_cb_clicked(info.controlledBySMS);
        ui->controlCenterNum1->setText(info.controlCenterNum1);
        ui->controlCenterNum2->setText(info.controlCenterNum2);
        ui->replyControlSucc_cb->setChecked(info.replyControlSucc);
        ui->replyControlFail_cb->setChecked(info.replyControlFail);
        renderRegularReport();
        ui->anyChangeReport_cb->setChecked(info.anyChangeReport);
        ui->keepAliveInterval_lineedit->setText(QString::number(info.keepAliveInterval));
        ui->ReportBySMS_cb->setChecked(info.reportBySMS);
        on_ReportBySMS_cb_clicked(info.reportBySMS);
        ui->contentFormat_cbx->setCurrentIndex(ui->contentFormat_cbx->findData(info.contentFormat));
        const QString *numbers[] = {&info.reportNum1, &info.reportNum2, &info.reportNum3,
                                    &info.reportNum4, &info.reportNum5, &info.reportNum6};
        QLineEdit *edits[] = {ui->reportNumber1, ui->reportNumber2, ui->reportNumber3,
                              ui->reportNumber4, ui->reportNumber5, ui->reportNumber6};
        // The six numbers are matched to the six edits by position.
        for (int i = 0; i < 6; ++i)
            edits[i]->setText(*numbers[i]);
    }
    // A device with both capabilities renders the regular report twice, with the same result each
    // time.
    if (device.caps.hasCloud)
        renderRegularReport();
    onWaitingVisible(false);
}

void zelkTool::on_applicationSave_btn_clicked()
{
    ApplicationSaveInput in;
    // Only these edits are read, each keyed by its object name. The rules' marked and focus names
    // refer back to these keys.
    const QList<QLineEdit *> edits{ui->ussdPrefix_lineedit, ui->keepAliveInterval_lineedit, ui->ackTimeout_lineEdit,
                                   ui->maxRetries_lineEdit, ui->controlCenterNum1, ui->controlCenterNum2,
                                   ui->regularlyReport_lineedit, ui->reportNumber1, ui->reportNumber2,
                                   ui->reportNumber3, ui->reportNumber4, ui->reportNumber5, ui->reportNumber6};
    for (QLineEdit *edit : edits) {
        PageField field;
        field.text = edit->text();
        field.visible = edit->isVisible();
        field.enabled = edit->isEnabled();
        in.fields.edits.insert(edit->objectName(), field);
    }
    // When no item is chosen, currentData is invalid and the mode reads as 0; modeChosen records
    // that case.
    in.modeChosen = ui->applicationMode_cbx->currentIndex() >= 0;
    in.mode = ui->applicationMode_cbx->currentData().toInt();
    in.modelVariantFlag = device.modelVariantFlag;
    in.controlBySms = ui->controllBySms_cb->isChecked();
    in.reportBySms = ui->ReportBySMS_cb->isChecked();
    in.ackRequest = ui->ackRequest_cb->isChecked();
    in.replyControlSucc = ui->replyControlSucc_cb->isChecked();
    in.replyControlFail = ui->replyControlFail_cb->isChecked();
    in.regularlyReport = ui->regularlyReport_cb->isChecked();
    in.anyChangeReport = ui->anyChangeReport_cb->isChecked();
    in.contentFormat = ui->contentFormat_cbx->currentData().toInt();

    const RuleFault fault = checkApplicationSave(in);
    if (!fault.passed()) {
        // Marked and focused names are looked up on page_3, and a name with no widget there is
        // skipped. A failed rule sends nothing.
        for (const QString &name : fault.marked) {
            if (QWidget *w = ui->page_3->findChild<QWidget *>(name))
                w->setStyleSheet(QLatin1String(errorEditStyle));
        }
        if (fault.message)
            showAttention(fault.message);
        if (!fault.focus.isEmpty()) {
            if (QWidget *w = ui->page_3->findChild<QWidget *>(fault.focus))
                w->setFocus(Qt::OtherFocusReason);
        }
        if (fault.scrollToTop)
            scrollApplicationToTop();
        return;
    }
    onWaitingVisible(true);
    // Only these four edits are set back to the normal style after the rules pass.
    for (QLineEdit *edit : {ui->ussdPrefix_lineedit, ui->regularlyReport_lineedit, ui->ackTimeout_lineEdit,
                            ui->maxRetries_lineEdit})
        setStyleSheetIfChanged(edit, QLatin1String(normalEditStyle));
    // The whole save map goes as the single element of the request list.
    emit accessDevice(ACCESS_WRITE_APPLICATION, QVariantList{applicationSaveMap(in)});
}
