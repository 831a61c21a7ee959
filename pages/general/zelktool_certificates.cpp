// The certificate rows of the General and Modbus-family pages: one set of slots serves the
// four groups, whose rows of one kind move together.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "OpenFileChooser.h"
#include "general/CertificateFiles.h"

#include <QDebug>

namespace {

// A certificate widget's object name is a group, then the kind's row part, then a suffix. A group
// without that widget is skipped, because findChild returns null.
const char *const certificateGroups[] = {"aws", "mqttTls", "mudbusAws", "mudbusMqttTls"};

template <typename T> T *groupWidget(const QObject *window, const char *group, CertificateKind kind, const char *suffix)
{
    // findChild searches the whole window recursively for the joined name.
    return window->findChild<T *>(QLatin1String(group) + QLatin1String(certificateKind(kind).rowPart)
                                  + QLatin1String(suffix));
}

} // namespace

void zelkTool::selectCertificateFile(int kindIndex)
{
    const CertificateKind kind = CertificateKind(kindIndex);
    const CertificateKindInfo &info = certificateKind(kind);
    // kindIndex indexes this array and certificateSelected, so it must be 0 to 2, in the order of
    // these three folders.
    const QString *folders[] = {&caFilePath, &cliCerFilePath, &cliKeyFilePath};
    const QString path = chooseOpenFile(this, tr(info.caption), *folders[kindIndex], tr(info.filter));
    if (path.isEmpty()) {
        // Cancelling clears the selection flag, so a later import sends nothing. The rows keep the
        // path they showed before.
        certificateSelected[kindIndex] = false;
        return;
    }
    // The chosen file's location is kept in the config for this kind, for the next chooser.
    storeCertificateFolder(configPath, kind, path);
    // The same path goes into every group's row, and each group's import button is enabled.
    for (const char *group : certificateGroups) {
        if (QLineEdit *edit = groupWidget<QLineEdit>(this, group, kind, "File_lineEdit"))
            edit->setText(path);
        if (QPushButton *import = groupWidget<QPushButton>(this, group, kind, "ImportFile_btn"))
            import->setEnabled(true);
    }
    certificateSelected[kindIndex] = true;
}

void zelkTool::importCertificateFile(int kindIndex)
{
    const CertificateKind kind = CertificateKind(kindIndex);
    // Every group's edit holds the chosen path; the General page's AWS edit is the one read.
    const QLineEdit *source = groupWidget<QLineEdit>(this, "aws", kind, "File_lineEdit");
    const QVariantMap map = certificateImportMap(kind, source ? source->text() : QString());
    qDebug() << "certificate import" << certificateKind(kind).fileType << certificateSelected[kindIndex];
    // The import is sent only when a file was chosen since the last import or cancel. The buttons
    // are updated and the flag is cleared either way.
    if (certificateSelected[kindIndex])
        emit accessDevice(ACCESS_CERTIFICATE, QVariantList{map});
    for (const char *group : certificateGroups) {
        if (QPushButton *remove = groupWidget<QPushButton>(this, group, kind, "DelFile_btn"))
            remove->setEnabled(true);
        if (QPushButton *import = groupWidget<QPushButton>(this, group, kind, "ImportFile_btn"))
            import->setEnabled(false);
    }
    // Clearing the flag means a second import click sends nothing until a new file is chosen.
    certificateSelected[kindIndex] = false;
}

void zelkTool::deleteCertificateFile(int kindIndex)
{
    const CertificateKind kind = CertificateKind(kindIndex);
    qDebug() << "certificate delete" << certificateKind(kind).fileType;
    // The delete is sent without any check. Every group's row is then disabled and emptied.
    emit accessDevice(ACCESS_CERTIFICATE, QVariantList{certificateDeleteMap(kind)});
    for (const char *group : certificateGroups) {
        for (const char *button : {"ImportFile_btn", "DelFile_btn"}) {
            if (QPushButton *b = groupWidget<QPushButton>(this, group, kind, button))
                b->setEnabled(false);
        }
        if (QLineEdit *edit = groupWidget<QLineEdit>(this, group, kind, "File_lineEdit"))
            edit->clear();
    }
}

void zelkTool::on_awsCASelectFile_btn_clicked()
{
    // Each AWS button passes its kind to the shared handler, so every group's row of that kind
    // changes together.
    selectCertificateFile(int(CertificateKind::Ca));
}

void zelkTool::on_awsCAImportFile_btn_clicked()
{
    importCertificateFile(int(CertificateKind::Ca));
}

void zelkTool::on_awsCADelFile_btn_clicked()
{
    deleteCertificateFile(int(CertificateKind::Ca));
}

void zelkTool::on_awsCliCerSelectFile_btn_clicked()
{
    selectCertificateFile(int(CertificateKind::ClientCertificate));
}

void zelkTool::on_awsCliCerImportFile_btn_clicked()
{
    importCertificateFile(int(CertificateKind::ClientCertificate));
}

void zelkTool::on_awsCliCerDelFile_btn_clicked()
{
    deleteCertificateFile(int(CertificateKind::ClientCertificate));
}

void zelkTool::on_awsCliKeySelectFile_btn_clicked()
{
    selectCertificateFile(int(CertificateKind::ClientKey));
}

void zelkTool::on_awsCliKeyImportFile_btn_clicked()
{
    importCertificateFile(int(CertificateKind::ClientKey));
}

void zelkTool::on_awsCliKeyDelFile_btn_clicked()
{
    deleteCertificateFile(int(CertificateKind::ClientKey));
}
