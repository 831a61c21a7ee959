// The maintenance page's online update: one button asks the regional service for newer
// firmware, downloads it into the application directory and, pressed again, hands the
// verified image to the upgrade.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "PasswordVerify.h"
#include "UpgradeWnd.h"
#include "maintenance/OnlineUpdate.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

using OnlineUpdate::RowState;
using OnlineUpdate::Tip;

void zelkTool::setUpdateRow(RowState state, Tip tip)
{
    updateRowState = state;
    updateTip = tip;
    showUpdateRow();
}

// The row's texts are drawn from its state, so a language switch cannot change what a press does.
void zelkTool::showUpdateRow()
{
    ui->checkForUpdate_btn->setText(tr(OnlineUpdate::buttonText(updateRowState)));
    ui->checkForUpdate_btn->setEnabled(updateRowState == RowState::ReadyToQuery
                                       || updateRowState == RowState::ImageReady);
    switch (updateTip) {
    case Tip::Empty:
        ui->checkUpdateTip_label->clear();
        break;
    case Tip::UpToDate:
        ui->checkUpdateTip_label->setText(tr("Your device is up to date."));
        break;
    case Tip::NewVersion:
        ui->checkUpdateTip_label->setText(
            tr("New Version Available: %1").arg(updateInfo.value(QStringLiteral("version")).toString()));
        break;
    }
}

// Another device: what was found or downloaded for the last one is dropped.
void zelkTool::resetMaintenancePage()
{
    if (QNetworkReply *query = updateQueryReply) {
        updateQueryReply = nullptr;
        query->abort();
    }
    abandonImageDownload();
    updateImageName.clear();
    updateInfo.clear();
    updateProductName.clear();
    updateSerialNumber.clear();
    setUpdateRow(RowState::ReadyToQuery, Tip::Empty);
}

void zelkTool::prepareUpdateRequest(QNetworkRequest &request) const
{
    request.setTransferTimeout(updateTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
}

void zelkTool::on_checkForUpdate_btn_clicked()
{
    if (updateRowState == RowState::ImageReady) {
        flashDownloadedImage();
        return;
    }
    if (updateRowState != RowState::ReadyToQuery)
        return;
    const QString host = ui->checkForUpdate_cbx->currentData(Qt::UserRole).toString();
    const QUrl url = OnlineUpdate::queryUrl(host, deviceInfo.serialNumber, deviceInfo.swver, deviceInfo.hwver,
                                            deviceInfo.productName);
    qDebug() << "FOTA url:" << url.toString(QUrl::FullyEncoded);
    updateProductName = deviceInfo.productName;
    updateSerialNumber = deviceInfo.serialNumber;
    setUpdateRow(RowState::Querying, updateTip);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    prepareUpdateRequest(request);
    updateQueryReply = networkManager->get(request);
}

void zelkTool::onProcessFinished(QNetworkReply *reply)
{
    // The image download ends through its own slots.
    if (reply == downloadReply)
        return;
    reply->deleteLater();
    if (reply != updateQueryReply)
        return;   // a query given up when another device came
    updateQueryReply = nullptr;
    onWaitingVisible(false);
    const QByteArray body = reply->readAll();
    qDebug() << "onProcessFinished" << body;

    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "onProcessFinished" << reply->errorString();
        switch (OnlineUpdate::classifyErrorBody(body)) {
        case OnlineUpdate::ErrorReply::UpToDate:
            setUpdateRow(RowState::ReadyToQuery, Tip::UpToDate);
            break;
        case OnlineUpdate::ErrorReply::DownloadFailed:
            setUpdateRow(RowState::ReadyToQuery, updateTip);
            showMaintenanceResult(tr("Image download failed"));
            break;
        case OnlineUpdate::ErrorReply::NetworkError:
            setUpdateRow(RowState::ReadyToQuery, updateTip);
            showMaintenanceResult(tr("Network connection error!"));
            break;
        }
        return;
    }
    QVariantMap info;
    if (!OnlineUpdate::parseReply(body, &info)) {
        setUpdateRow(RowState::ReadyToQuery, updateTip);
        return;
    }
    updateInfo = info;
    switch (OnlineUpdate::compareVersions(updateInfo.value(QStringLiteral("version")).toString(),
                                          ui->firmwareVerNow_label->text())) {
    case OnlineUpdate::Version::Incomparable:
        setUpdateRow(RowState::ReadyToQuery, updateTip);
        break;
    case OnlineUpdate::Version::NotNewer:
        setUpdateRow(RowState::ReadyToQuery, Tip::UpToDate);
        break;
    case OnlineUpdate::Version::Newer:
        startImageDownload();
        break;
    }
}

void zelkTool::startImageDownload()
{
    const QString url = updateInfo.value(QStringLiteral("url")).toString();
    const QUrl address(url, QUrl::TolerantMode);
    const QString name = OnlineUpdate::localImageName(url);
    // Over http or https: the image is kept only when it matches the MD5 the HTTPS reply
    // gave. A name that could leave the application directory, or that config.ini or
    // another file the program keeps already has, is refused before any file is opened.
    const bool web = address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
    if (name.isEmpty() || !web || !OnlineUpdate::mayStoreImageAs(appDirPath, name)) {
        qDebug() << "startImageDownload" << "refused" << url;
        setUpdateRow(RowState::ReadyToQuery, updateTip);
        showMaintenanceResult(tr("Image download failed"));
        return;
    }
    // The image arrives in a file of its own and takes its name only once it is whole and
    // verified, so a failed download leaves an earlier file of that name as it was.
    downloadFile = new QTemporaryFile(appDirPath + QStringLiteral("/.image-download-XXXXXX"));
    qDebug() << "startImageDownload" << name;
    if (!downloadFile->open()) {
        qDebug() << "file open error";
        delete downloadFile;
        downloadFile = nullptr;
        setUpdateRow(RowState::ReadyToQuery, updateTip);
        return;
    }
    updateImageName = name;
    downloadWriteFailed = false;
    QNetworkRequest request(address);
    prepareUpdateRequest(request);
    setUpdateRow(RowState::Downloading, updateTip);
    downloadReply = networkManager->get(request);
    connect(downloadReply, &QNetworkReply::readyRead, this, &zelkTool::onHttpReadyRead);
    connect(downloadReply, &QNetworkReply::finished, this, &zelkTool::onHttpFinished);
}

void zelkTool::onHttpReadyRead()
{
    if (!downloadFile || !downloadReply || downloadWriteFailed)
        return;
    const QByteArray piece = downloadReply->readAll();
    if (downloadFile->write(piece) != piece.size()) {
        qDebug() << "onHttpReadyRead" << "write error" << downloadFile->errorString();
        downloadWriteFailed = true;
        downloadReply->abort();
    }
}

// Drops a download without a word (another device came): no file is left of it.
void zelkTool::abandonImageDownload()
{
    if (QNetworkReply *reply = downloadReply) {
        downloadReply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (downloadFile) {
        downloadFile->close();
        downloadFile->remove();
        delete downloadFile;
        downloadFile = nullptr;
    }
}

void zelkTool::onHttpFinished()
{
    qDebug() << "onHttpFinished" << "finish....";
    QNetworkReply *reply = downloadReply;
    if (!reply || !downloadFile)
        return;
    onHttpReadyRead();
    downloadReply = nullptr;
    reply->deleteLater();
    const bool received = reply->error() == QNetworkReply::NoError;
    if (!received)
        qDebug() << "onHttpFinished" << reply->errorString();
    const bool flushed = downloadFile->flush();
    const qint64 written = downloadFile->size();
    downloadFile->close();
    const QString partPath = downloadFile->fileName();
    // From here the download's file is removed by name, or moved to its place.
    downloadFile->setAutoRemove(false);
    delete downloadFile;
    downloadFile = nullptr;

    // Only a whole image is kept: a cut or failed transfer leaves no file behind.
    const qint64 size = updateInfo.value(QStringLiteral("size")).toLongLong();
    if (!received || downloadWriteFailed || !flushed || written < size) {
        qDebug() << "onHttpFinished" << "incomplete" << written << "of" << size;
        QFile::remove(partPath);
        updateImageName.clear();
        setUpdateRow(RowState::ReadyToQuery, updateTip);
        showMaintenanceResult(tr("Image download failed"));
        return;
    }
    const OnlineUpdate::Md5Result md5 =
        OnlineUpdate::checkMd5(partPath, updateInfo.value(QStringLiteral("md5")).toString());
    qDebug() << "onHttpFinished" << "md5" << md5.digest;
    if (!md5.match) {
        QFile::remove(partPath);
        updateImageName.clear();
        setUpdateRow(RowState::ReadyToQuery, Tip::Empty);
        showMaintenanceResult(tr("%2 MD5 verification failed! %1")
                                  .arg(md5.digest, updateInfo.value(QStringLiteral("filename")).toString()));
        return;
    }
    if (!OnlineUpdate::storeImage(partPath, appDirPath, updateImageName)) {
        qDebug() << "onHttpFinished" << "not stored as" << updateImageName;
        updateImageName.clear();
        setUpdateRow(RowState::ReadyToQuery, updateTip);
        showMaintenanceResult(tr("Image download failed"));
        return;
    }
    setUpdateRow(RowState::ImageReady, Tip::NewVersion);
}

void zelkTool::flashDownloadedImage()
{
    // The image was found for one device: it goes to no other.
    if (deviceInfo.productName != updateProductName || deviceInfo.serialNumber != updateSerialNumber) {
        qDebug() << "on_checkForUpdate_btn_clicked" << "another device is connected";
        setUpdateRow(RowState::ReadyToQuery, Tip::Empty);
        return;
    }
    const QString path = appDirPath + QLatin1Char('/') + updateImageName;
    const OnlineUpdate::Md5Result md5 = OnlineUpdate::checkMd5(path, updateInfo.value(QStringLiteral("md5")).toString());
    qDebug() << "on_checkForUpdate_btn_clicked" << "md5" << md5.digest;
    if (updateImageName.isEmpty() || !md5.match) {
        upgradeWnd->hide();
        if (!updateImageName.isEmpty())
            QFile::remove(path);
        updateImageName.clear();
        setUpdateRow(RowState::ReadyToQuery, Tip::Empty);
        showMaintenanceResult(tr("%2 MD5 verification failed! %1")
                                  .arg(md5.digest, updateInfo.value(QStringLiteral("filename")).toString()));
        return;
    }
    QVariantMap request;
    if (isNfcLink && !askNfcUpgradePassword(&request))
        return;
    request.insert(QStringLiteral("imageName"), path);
    qDebug() << "on_checkForUpdate_btn_clicked" << updateInfo.value(QStringLiteral("filename")).toString() + ".bin";
    emit accessDevice(ACCESS_UPGRADE, QVariantList{request});
    upgradeWnd->show();
}
