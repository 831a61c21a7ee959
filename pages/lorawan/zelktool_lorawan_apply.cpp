// The Write button of the LoRaWAN page on an NFC link: every tab saved since the last write
// goes to the tag in one request, with the device password. What the worker could not write
// stays pending, so that the next Write (or the password re-entry) sends it again.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DeviceSettingForm.h"
#include "PasswordVerify.h"
#include "wvpThread.h"

#include <QDebug>
#include <QMetaMethod>

// The shell's slots for the worker's stage, error and overlay signals hand each to the
// observers below first, so that an outcome is judged before the shell acts on it (the
// password re-entry runs the Write again).
void zelkTool::setupLoraSaves()
{
    registerPageReset([this] {
        loraBasicMap.clear();
        loraChannelMap.clear();
        loraAdvancedMap.clear();
        for (const char *section : {"lorawan_basic", "lorawan_channel", "lorawan_advance"})
            exportConfigMap.remove(QLatin1String(section));
        loraWriteInFlight = false;
        loraWriteEndsToSkip = 0;
    });
}

void zelkTool::on_loraApply_btn_clicked()
{
    qDebug() << "on_loraApply_btn_clicked" << (basicModify ? "true" : "false") << (channelModify ? "true" : "false")
             << (advancedModify ? "true" : "false");
    QVariantMap request;
    request.insert(QStringLiteral("basicModify"), basicModify);
    if (basicModify)
        request.insert(QStringLiteral("loraBasic"), loraBasicMap);
    request.insert(QStringLiteral("channelModify"), channelModify);
    if (channelModify)
        request.insert(QStringLiteral("loraChannel"), loraChannelMap);
    request.insert(QStringLiteral("advancedModify"), advancedModify);
    if (advancedModify)
        request.insert(QStringLiteral("loraAdvanced"), loraAdvancedMap);
    request.insert(QStringLiteral("deviceName"), deviceSettingUi->loraDeviceType_cbx->currentText().trimmed());
    request.insert(QStringLiteral("frequenceName"), ui->supportFre_cbx->currentText().trimmed());
    request.insert(QStringLiteral("frequenceIndex"), ui->supportFre_cbx->currentIndex());

    passwordVerify->setTargetName(ui->loraApply_btn->objectName());
    if (passwordVerify->exec() != 1)
        return;
    request.insert(QStringLiteral("password"), passwordVerify->password);
    request.insert(QStringLiteral("writeToFlash"), true);

    loraWriteInFlight = true;
    onWaitingVisible(true);
    emit accessDevice(ACCESS_WRITE_LORAWAN, QVariantList{request});
}

// A missing reader or tag ends the write before anything is written.
void zelkTool::noteLoraWriteStage(int stage, int ok)
{
    if (loraWriteInFlight && ok != 0 && (stage == CONNECT_STAGE_NFC_READER || stage == CONNECT_STAGE_NFC_TAG))
        loraWriteFailed();
}

// The tag refused the image (a wrong password too): nothing of it was written.
void zelkTool::noteLoraWriteError(int count, int type)
{
    if (loraWriteInFlight && type == CMD_ERROR_NFC_RESULT && count != 0)
        loraWriteFailed();
}

void zelkTool::loraWriteFailed()
{
    qDebug() << "on_loraApply_btn_clicked" << "write failed, saved tabs kept";
    loraWriteInFlight = false;
    // The failed request still ends with its own overlay signal; it says nothing of a retry.
    ++loraWriteEndsToSkip;
}

// The worker hides the overlay once the image is on the tag and again at the request's end;
// its waits let a following Write run in between, so every request's last signal is owed and
// skipped, and the first signal that is not owed tells the Write in flight went through.
void zelkTool::noteLoraWriteEnd(bool visible)
{
    // Only the worker's own overlay signal: the window also hides the overlay itself.
    if (visible || sender() != worker
        || senderSignalIndex() != QMetaMethod::fromSignal(&wvpThread::waitingVisible).methodIndex())
        return;
    if (loraWriteEndsToSkip > 0) {
        --loraWriteEndsToSkip;
        return;
    }
    if (!loraWriteInFlight)
        return;
    loraWriteInFlight = false;
    // The request still ends with its own overlay signal, after its waits.
    ++loraWriteEndsToSkip;
    ui->loraApply_btn->hide();
    basicModify = false;
    channelModify = false;
    advancedModify = false;
}
