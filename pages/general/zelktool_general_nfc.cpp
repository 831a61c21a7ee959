// The NFC row of the General page: Write sends the worker's configuration image, as the
// pages' saves changed it, back to the tag; Read is the status page's NFC read.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "PasswordVerify.h"

void zelkTool::on_nfcGeneralWrite_btn_clicked()
{
    if (!askNfcPassword(ui->nfcGeneralWrite_btn))
        return;
    QVariantMap values;
    values.insert(QStringLiteral("password"), passwordVerify->password);
    values.insert(QStringLiteral("writeToFlash"), true);
    onWaitingVisible(true);
    emit accessDevice(ACCESS_NFC_WRITE_IMAGE, QVariantList{values});
    ui->nfcGeneralWrite_btn->hide();
}

// The form links the button to the status page's Read, which does the work.
void zelkTool::on_nfcReadGeneral_btn_clicked()
{
}
