// The configuration import of the maintenance page: a file written by the export is checked
// against the connected device and replayed onto it as the pages' own write requests.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "Message.h"
#include "OpenFileChooser.h"
#include "PasswordVerify.h"
#include "configfiles/ConfigImportCheck.h"

#include <QDebug>
#include <QLineEdit>

using namespace ConfigImportRules;

void zelkTool::on_importConfigBrowse_btn_clicked()
{
    const QString path = chooseOpenFile(this, tr("Open file"), QStringLiteral("./"),
                                        tr("File (*.json);; File (*.dat);; ALL (*.*)"));
    if (!path.isEmpty())
        ui->importConfigFile_lineEdit->setText(path);
}

void zelkTool::on_importConfig_btn_clicked()
{
    // A refusal of the password reported while the import already waits in the dialog: the
    // waiting import takes the new password, a second one would send everything twice.
    if (importPasswordOpen) {
        qDebug() << "on_importConfig_btn_clicked" << "already waiting for the password";
        return;
    }
    QVariantMap object;
    const FileResult read = readFile(ui->importConfigFile_lineEdit->text(), &object);
    if (read == FileResult::OpenFailed) {
        Message *message = new Message(this, tr("Attention"), tr("Config file open failed"), MESSAGE_TYPE_RESULT,
                                       MESSAGE_BUTTONS_OK, false);
        message->exec();
        return;
    }
    qDebug() << "on_importConfig_btn_clicked";
    bool accepted = false;
    if (read == FileResult::Read) {
        const QVariantList list{object};
        switch (importerFor(deviceInfo.productName)) {
        case Importer::Z9:
            accepted = importConfigZ9(list);
            break;
        case Importer::Y6:
            accepted = importY6(list);
            break;
        case Importer::JhZv:
            accepted = importJH_ZV(list);
            break;
        case Importer::None:
            break;
        }
    }
    if (accepted)
        return;
    Message *message = new Message(this, tr("Attention"), tr("Failed Import!"), MESSAGE_TYPE_NOTICE,
                                   MESSAGE_BUTTONS_OK, false);
    message->exec();
}

bool zelkTool::importConfigZ9(QVariantList list)
{
    const QVariantMap object = list.value(0).toMap();
    if (!deviceNameMatches(object, deviceInfo.productName))
        return false;
    return sendImport(Importer::Z9, object);
}

bool zelkTool::importY6(QVariantList list)
{
    const QVariantMap object = list.value(0).toMap();
    if (!deviceNameMatches(object, deviceInfo.productName))
        return false;
    qDebug() << "importY6"
             << object.value(QStringLiteral("deviceSetting")).toMap().value(QStringLiteral("thresholdGreater")).toString();
    return sendImport(Importer::Y6, object);
}

bool zelkTool::importJH_ZV(QVariantList list)
{
    const QVariantMap object = list.value(0).toMap();
    const QString filePn = object.value(QStringLiteral("pn")).toString();
    qDebug() << "importJH_ZV" << object.value(QStringLiteral("deviceName")).toString() << deviceInfo.productName
             << filePn << deviceInfo.pn;
    if (!deviceNameMatches(object, deviceInfo.productName))
        return false;
    if (!partNumberMatches(filePn, deviceInfo.pn))
        return false;
    if (!isNfcLink) {
        qDebug() << "importJH_ZV"
                 << object.value(QStringLiteral("lorawan_apply")).toMap().value(QStringLiteral("isBackup")).toString();
    }
    return sendImport(Importer::JhZv, object);
}

// Every importer ends here once the file suits the device. Over NFC the requests only edit
// the worker's image of the tag, so each import asks the password and writes the image at
// its last request; the dialog's target name brings a refused password back to the import.
bool zelkTool::sendImport(Importer importer, const QVariantMap &object)
{
    // What the file lacks would reach the device as zeros: refused before anything is sent.
    const QVariantMap settingsExport =
        importer == Importer::Z9 ? QVariantMap() : DeviceSettingSave::settingsMap(readDeviceSettingForm(true));
    const QString shortfall = ConfigImportCheck::shortfall(importer, object, settingsExport);
    if (!shortfall.isEmpty()) {
        qDebug() << "sendImport" << "the file lacks what the export writes:" << shortfall;
        return false;
    }
    QList<Request> requests = requestsOf(importer, object);
    if (isNfcLink) {
        passwordVerify->setTargetName(ui->importConfig_btn->objectName());
        importPasswordOpen = true;
        const int answer = passwordVerify->exec();
        importPasswordOpen = false;
        if (answer != 1)
            return true;
        addNfcPassword(requests, passwordVerify->password);
    }
    for (const Request &request : qAsConst(requests))
        emit accessDevice(request.type, QVariantList{request.map});
    return true;
}
