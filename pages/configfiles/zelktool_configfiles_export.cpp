// The configuration export: the pages' own saves run in a row while the requests go nowhere,
// each leaving its section in exportConfigMap, and the sections are written as one file.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "DeviceSettingForm.h"
#include "WaitingWnd.h"
#include "configfiles/ConfigExportPages.h"
#include "configfiles/ConfigFileFormat.h"
#include "wvpThread.h"

#include <QComboBox>
#include <QDate>
#include <QDebug>
#include <QFileDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>

namespace {

// Runs its action when the scope ends, on every return path.
class OnScopeEnd
{
public:
    // Holds the action until destruction. The restore lambda below depends on this to undo the
    // export's side effects on early returns as well as on success.
    explicit OnScopeEnd(std::function<void()> action)
        : action(std::move(action))
    {
    }
    // Runs the action exactly once. A throwing action would escape a destructor, so restore
    // actions should not throw.
    ~OnScopeEnd() { action(); }
    // Copying is deleted because a copy would run the same action a second time.
    OnScopeEnd(const OnScopeEnd &) = delete;
    OnScopeEnd &operator=(const OnScopeEnd &) = delete;

private:
    std::function<void()> action;
};

}

// Each page reset clears the read-pages mask, so an export after a new connection demands fresh
// reads.
void zelkTool::setupConfigExport()
{
    registerPageReset([this] { pagesReadForExport = 0; });
    connect(ui->exportConfig_btn, &QPushButton::clicked, this, &zelkTool::on_exportConfig_btn_clicked);
}

// Bits only accumulate here. The mask is cleared only by the reset registered in
// setupConfigExport.
void zelkTool::notePagesRead(unsigned pages)
{
    pagesReadForExport |= pages;
}

// The order matters: refuse unknown families, refuse unread pages, ask for and test the path, cut
// the worker, run the page saves, then write the file. Every refusal before the saves leaves the
// device state untouched.
void zelkTool::on_exportConfig_btn_clicked()
{
    using namespace ConfigFileFormat;
    const QString productName = deviceInfo.productName;
    const QString pn = deviceInfo.pn;
    const Family family = familyOf(productName);
    // withChannel decides both which pages must have been read and whether the LoRaWAN channel tab
    // is saved for Y6 and Sensor.
    const bool withChannel = ConfigExportPages::withChannelSave(family, device.oemVersion);

    // A file of no family's sections is no backup: nothing could ever be imported from it.
    if (family == Family::None) {
        qDebug() << "on_exportConfig_btn_clicked" << "no configuration to export for" << productName;
        showNotice(tr("The settings of this device cannot be exported to a configuration file."));
        return;
    }

    // Only what this connection read from the device may go into its file.
    const QList<ConfigExportPages::Page> unread =
        ConfigExportPages::missing(ConfigExportPages::pagesOf(family, withChannel), pagesReadForExport);
    if (!unread.isEmpty()) {
        QStringList names;
        for (ConfigExportPages::Page page : unread)
            names << tr(ConfigExportPages::pageName(page));
        qDebug() << "on_exportConfig_btn_clicked" << "pages not read" << names;
        showNotice(tr("Please read these pages from the device before exporting:") + QLatin1Char('\n')
                   + names.join(QLatin1Char('\n')));
        return;
    }

    const QString defaultName = defaultFileName(productName, pn, QDate::currentDate());
    qDebug() << "on_exportConfig_btn_clicked" << defaultName;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save File"),
                                                      QStringLiteral("./") + defaultName,
                                                      tr("File (*.json);; File (*.dat);; ALL (*.*)"));
    qDebug() << "on_exportConfig_btn_clicked" << path;
    if (path.isEmpty())
        return;
    // The path is tested before any save runs, so a bad suffix or an unwritable location costs no
    // page switching.
    switch (checkWritable(path)) {
    case WriteResult::UnsupportedSuffix:
        showNotice(tr("Please choose a file name ending in json or dat."));
        return;
    case WriteResult::CannotWrite:
        qDebug() << "Error:" << "file open error";
        showNotice(tr("The configuration file cannot be written."));
        return;
    case WriteResult::Written:
        break;
    }

    // Cleared so that sections from an earlier export never leak into this file.
    exportConfigMap.clear();
    // The saves below write nothing to the device, and leave nothing of theirs behind but
    // their sections: the connection's password, the kept LoRaWAN and NFC writes with their
    // flags and Write buttons are put back whatever the outcome.
    const bool requestsCut = worker && disconnect(this, &zelkTool::accessDevice, worker, &wvpThread::getInfo);
    const QString keptPassword = loginPassword;
    const QString keptPasswordBefore = passwordBeforeChange;
    const bool keptChangePending = passwordChangePending;
    const QString keptDialogPassword = dialogPasswordBeforeChange;
    // The saves may change these flags, maps and passwords as if a write were pending; the copies
    // let restore put them back.
    const bool keptModify[3] = {basicModify, channelModify, advancedModify};
    const QVariantMap keptLora[3] = {loraBasicMap, loraChannelMap, loraAdvancedMap};
    const QVariantMap keptNfcSetting = nfcSettingMap;
    QPushButton *const writeButtons[3] = {ui->nfcGeneralWrite_btn, ui->loraApply_btn, ui->nfcWriteDevSetting_btn};
    bool writeButtonHidden[3];
    for (int i = 0; i < 3; ++i)
        writeButtonHidden[i] = writeButtons[i]->isHidden();
    // Declared after the copies it captures by reference, so it is destroyed, and runs, before
    // they go out of scope.
    const OnScopeEnd restore([&] {
        if (requestsCut) {
            // The new handle goes into the first invalid slot of connectionLinks, or is appended,
            // so the list stays bounded across repeated exports.
            const QMetaObject::Connection link = connect(this, &zelkTool::accessDevice, worker, &wvpThread::getInfo);
            // The connection's list keeps its handles, so that the end of the connection cuts this one.
            bool replaced = false;
            for (QMetaObject::Connection &kept : connectionLinks) {
                if (!kept) {
                    kept = link;
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                connectionLinks.append(link);
        }
        // Hides any waiting window a save may have opened, even when a save refused its fields.
        onWaitingVisible(false);
        loginPassword = keptPassword;
        passwordBeforeChange = keptPasswordBefore;
        passwordChangePending = keptChangePending;
        dialogPasswordBeforeChange = keptDialogPassword;
        basicModify = keptModify[0];
        channelModify = keptModify[1];
        advancedModify = keptModify[2];
        loraBasicMap = keptLora[0];
        loraChannelMap = keptLora[1];
        loraAdvancedMap = keptLora[2];
        nfcSettingMap = keptNfcSetting;
        for (int i = 0; i < 3; ++i)
            writeButtons[i]->setHidden(writeButtonHidden[i]);
    });

    bool saved = true;
    if (family == Family::Z9) {
        // Each save with its tab in view, so that a refused field is seen where it is.
        const std::pair<int, bool (zelkTool::*)()> z9Saves[] = {
            {0, &zelkTool::on_z9BasicSave_btn_clicked},
            {3, &zelkTool::on_z9AISave_btn_clicked},
            {2, &zelkTool::on_z9GPIOSave_btn_clicked},
            {1, &zelkTool::on_modbusChannelSave_btn_2_clicked},
        };
        for (const auto &save : z9Saves) {
            ui->stackedWidget->setCurrentIndex(2);
            ui->general_stackedWidget->setCurrentIndex(2);
            ui->tabWidget_4->setCurrentIndex(save.first);
            // Calls the member function through the pointer stored in the table.
            saved = (this->*save.second)();
            if (!saved)
                break;
        }
        // Z9 always saves both the basic and channel LoRaWAN tabs, whatever withChannel says.
        saved = saved && exportLorawanApply(true, true);
    } else if (family == Family::Y6 || family == Family::Sensor) {
        ui->stackedWidget->setCurrentIndex(3);
        // For Y6 and Sensor the LoRaWAN section is saved before the device settings. A refusal
        // there skips the settings save.
        saved = exportLorawanApply(true, withChannel);
        if (saved) {
            ui->stackedWidget->setCurrentIndex(4);
            saved = onDeviceSettingSave_btn_clicked();
        }
    }
    // A refusal returns before deviceName and pn are added and before writeFile, and restore then
    // puts the kept state back.
    if (!saved) {
        qDebug() << "on_exportConfig_btn_clicked" << "a save refused its fields, nothing written";
        return;
    }

    ui->stackedWidget->setCurrentIndex(9);
    // Added after the saves, so no save can overwrite them. Import checks deviceName against the
    // product name, and pn for the JhZv importer.
    exportConfigMap.insert(QStringLiteral("deviceName"), productName);
    exportConfigMap.insert(QStringLiteral("pn"), pn);
    if (writeFile(path, buildDocument(exportConfigMap, productName, pn)) != WriteResult::Written) {
        qDebug() << "Error:" << "file open error";
        showNotice(tr("The configuration file cannot be written."));
        return;
    }
    showActionStatus(QStringLiteral("Success"));
}

bool zelkTool::exportLorawanApply(bool withBasic, bool withChannel)
{
    if (withBasic) {
        ui->stackedWidget->setCurrentIndex(3);
        ui->tabWidget_2->setCurrentIndex(0);
        if (!on_generalBasicSave_btn_clicked())
            return false;
    }
    if (withChannel) {
        // The channel layout is read before the page switches, then reselected, so the save that
        // runs matches what the user last viewed: index 1 runs the fixed-frequency save, anything
        // else the general one.
        const bool fixedPlans = ui->loraChannel_stackedWidget->currentIndex() == 1;
        ui->stackedWidget->setCurrentIndex(3);
        ui->tabWidget_2->setCurrentIndex(1);
        ui->loraChannel_stackedWidget->setCurrentIndex(fixedPlans ? 1 : 0);
        if (!(fixedPlans ? on_fixedFreSave_btn_clicked() : on_generalChannelSave_btn_clicked()))
            return false;
    }
    // Runs only after the chosen saves succeeded. The device type and frequency plan text are
    // trimmed before they are stored with the section.
    ConfigFileFormat::storeLorawanApply(exportConfigMap, withChannel,
                                        deviceSettingUi->loraDeviceType_cbx->currentText().trimmed(),
                                        ui->supportFre_cbx->currentText().trimmed(), ui->supportFre_cbx->currentIndex());
    return true;
}
