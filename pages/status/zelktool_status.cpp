// The status reception: every status record of the connected device passes through here.
// It decides the device's family and variant, sets the window flags the other pages read,
// lays the pages out for that family and chains the read the shown page needs.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "CommandRuleCodec.h"
#include "DeviceSettingForm.h"
#include "status/DeviceCapabilities.h"
#include "DeviceLayout.h"
#include "status/ModelDetection.h"

#include <QDebug>
#include <QFrame>
#include <QStackedWidget>
#include <QVariantMap>

namespace {

// What the layout of the pages depends on; a record that differs in any of these is
// another device, whose layout starts again from the form as built.
QString layoutKeyOf(const GET_DEVICE_INFO &record, bool isNfcLink)
{
    // The six fields are joined with the ASCII unit separator, so neighbouring fields cannot run
    // together. For example, "A","BC" and "AB","C" give different keys unless a field itself
    // contains that character.
    return QStringList{record.productName, record.pn, record.oemCode, record.swver, record.hwver,
                       QString::fromLatin1(isNfcLink ? "nfc" : "serial")}
        .join(QChar(0x1f));
}

} // namespace

DeviceLayout &zelkTool::pageLayout()
{
    // The layout is created on first use and parented to the window, so Qt deletes it along with
    // the window.
    if (!deviceLayout)
        deviceLayout = new DeviceLayout(this);
    return *deviceLayout;
}

void zelkTool::resetDeviceLayout()
{
    // The form goes back to its built state first, then the device state is cleared, then each
    // registered page reset runs in the order it was registered.
    pageLayout().restore();
    layoutDeviceKey.clear();
    device = ModelState();
    for (const std::function<void()> &reset : pageResets)
        reset();
}

void zelkTool::registerPageReset(std::function<void()> reset)
{
    // Resets are only ever appended; each one runs on every later device change.
    pageResets.append(std::move(reset));
}

void zelkTool::languageApplied()
{
    pageLayout().formListsRefilled();
}

void zelkTool::onRecvDeviceStatus(GET_DEVICE_INFO info)
{
    // The key is never empty, because the five separators are always in it. So the first record
    // after a reset always counts as another device and restores the form before any set-up runs.
    const QString key = layoutKeyOf(info, isNfcLink);
    if (key != layoutDeviceKey) {
        resetDeviceLayout();
        layoutDeviceKey = key;
    }

    // The record is stored before detection because applyDeviceCapabilities and the list fillers
    // read the product name from deviceInfo, not from their argument.
    deviceInfo = info;
    qDebug() << "onRecvDeviceStatus" << info.productName << info.pn << info.pn2 << info.oemCode << info.swver
             << info.hwver << (info.linkFlag ? "true" : "false");

    // What the earlier records made of the device is where this one starts.
    ModelState state = device;
    // Detection works on a copy of the earlier state plus the index of the page now shown. It
    // writes its findings into that copy and into the returned decision.
    StatusDecision decision = detectModel(info, state, ui->stackedWidget->currentIndex());

    applyPartNumberWidgets(info, decision);

    // The record's decisions replace what the set-ups wrote meanwhile; the TK variant is
    // the renderer's own.
    state.isTkVariant = device.isTkVariant;
    device = state;
    // The previous availability is passed back in alongside the record's name and part number.
    rs232PowerAvailable = Z9Rules::rs232PowerAvailable(info.productName, info.pn, rs232PowerAvailable);
    qDebug() << "onRecvDeviceStatus" << "OEM VERSION:" << device.oemVersion;
    qDebug() << "onRecvDeviceStatus" << info.pn << info.pn.split(QLatin1Char('-')).size();

    // From here on, the set-ups and the renderer read the decision's record, not the incoming
    // info.
    GET_DEVICE_INFO &record = decision.record;
    // The sensor path selects the first setting page and notes the visibility of the widgets it
    // touches. It leaves before any controller set-up or chained read.
    if (decision.path == StatusDecision::Path::Sensor) {
        pageLayout().setCurrentIndex(ui->deviceSetting_stackedWidget, 0);
        noteSensorRendering();
        receiveNFCStatus(record);
        return;
    }

    setupControllerBase();
    // An upgrade-only device gets just the upgrade frame and an ended wait; no set-up beyond the
    // base runs and no read is chained.
    if (decision.path == StatusDecision::Path::UpgradeOnly) {
        pageLayout().show(ui->upgrade_frame);
        closePendingWait();
        return;
    }

    setupCloudFrameReset();
    // The series flags are independent, so several of these set-ups can run for one record. The
    // common set-up always follows them.
    if (decision.kq23Setup)
        setupKq23Series();
    if (decision.du4Setup)
        setupDu4Series(record);
    if (decision.loraWanSetup)
        setupLoraWanController(record);
    if (decision.reducedCellularSetup)
        setupReducedCellular();
    setupCommonController();

    using B = StatusDecision::BareCodes;
    using N = StatusDecision::NamedModel;
    // A bare-code match takes precedence: the named model is consulted only when bareCodes is
    // None.
    switch (decision.bareCodes) {
    case B::Ending82: setupEnding82(record); break;
    case B::Ending81: setupEnding81(record); break;
    case B::Ending83: setupEnding83(record); break;
    case B::None:
        switch (decision.named) {
        case N::Y6: setupY6(record); break;
        case N::Z9: setupZ9(record); break;
        case N::Kq73x: setupKq73xUi(record); break;
        case N::Kq74x: setupKq74x(record); break;
        case N::None: break;
        }
        break;
    }

    // The data-rate lists are filled only for devices whose capabilities report LoRaWAN.
    if (device.caps.hasLoraWan)
        fillDataRateLists();
    renderControllerStatus(record);
    fillNetworkTypeLists();
    sendChainedReads(decision);
}

void zelkTool::applyPartNumberWidgets(const GET_DEVICE_INFO &record, const StatusDecision &decision)
{
    // With no part number, only the version labels and the upgrade frame are set; capabilities and
    // the frequency frame are left untouched.
    if (decision.pnEmpty) {
        ui->modelNameNow_label->setText(decision.modelNameText);
        ui->firmwareVerNow_label->setText(record.swver);
        ui->swver->setText(record.swver);
        ui->hardwareVerNow_label->setText(record.hwver);
        ui->hwver->setText(record.hwver);
        pageLayout().show(ui->upgrade_frame);
        return;
    }
    // The CN470 frame is hidden for every device with a part number and shown again only when the
    // decision asks for it.
    pageLayout().hide(ui->freCN470_frame);
    // The count may be zero. Each call applies the same text, so the last call's capabilities are
    // the ones kept.
    for (int i = 0; i < decision.capabilityCalls; ++i)
        applyDeviceCapabilities(decision.capabilityText);
    if (decision.z9Counter == StatusDecision::Z9Counter::Remove) {
        pageLayout().hide(ui->loraWorkingMode_frame);
        pageLayout().removeItemAt(ui->z9GPIOType2_cbx, 2);
        pageLayout().hide(ui->z9GPIOCounterKeepLast2_frame);
        pageLayout().hide(ui->counterValue_frame);
    } else if (decision.z9Counter == StatusDecision::Z9Counter::Ensure) {
        // "Counter" goes at the end of the list when the list lacks it.
        pageLayout().insertMissingText(ui->z9GPIOType2_cbx, ui->z9GPIOType2_cbx->count(), QStringLiteral("Counter"));
    }
    if (decision.showFreCN470) {
        pageLayout().show(ui->freCN470_frame);
        // Tab 2 is removed before tab 1, so index 1 still names the same tab after the first
        // removal. Each tab goes only if its text matches the translated source.
        removeLoraTabIfText(2, "Advanced");
        removeLoraTabIfText(1, "Channel");
    }
    ui->pnValue_label_2->setText(decision.pnDisplay);
}

void zelkTool::applyDeviceCapabilities(const QString &capabilities)
{
    const DeviceCapabilities caps = DeviceCapabilities::fromText(capabilities);
    device.caps = caps;
    for (QWidget *w : {static_cast<QWidget *>(ui->smsCenterNum_label), static_cast<QWidget *>(ui->msgCenterNum_lineEdit),
                       static_cast<QWidget *>(ui->smsCodeType_cbx), static_cast<QWidget *>(ui->smsCodeType_label)})
        pageLayout().setVisible(w, caps.showsSmsRows());

    const QString &name = deviceInfo.productName;
    for (const ApplicationModeItem &item : caps.cloudComboModes(name))
        pageLayout().insertMissingText(ui->cloudApplicationMode_cbx, ui->cloudApplicationMode_cbx->count(), item.text,
                                        item.data);
    for (const ApplicationModeItem &item : caps.modbusComboModes(name))
        pageLayout().insertMissingText(ui->mudbusApplicationMode_cbx, ui->mudbusApplicationMode_cbx->count(),
                                        item.text, item.data);
    if (caps.removesAlarmAction())
        removeActionItems(ACTION_ALARM);
    // Clearing the selection leaves neither mode combo pointing at a just-inserted item until a
    // device value is shown.
    ui->cloudApplicationMode_cbx->setCurrentIndex(-1);
    ui->mudbusApplicationMode_cbx->setCurrentIndex(-1);
    qDebug().noquote() << caps.logLine();
}

void zelkTool::fillNetworkTypeLists()
{
    QList<DeviceLayout::Item> items;
    const QString &name = deviceInfo.productName;
    // A name shorter than four characters yields a null character that matches no branch, so both
    // lists end up empty. Names starting "KQ74" also always get an empty list.
    const QChar fourth = name.size() > 3 ? name.at(3) : QChar();
    if (!name.startsWith(QLatin1String("KQ74"))) {
        if (fourth == QLatin1Char('4')) {
            items = {{tr("2G"), 6}};
        } else if (fourth == QLatin1Char('5')) {
            items = {{tr("Auto"), 0}, {tr("3G First"), 3}, {tr("3G Only"), 4}, {tr("2G First"), 5}, {tr("2G Only"), 6}};
        } else if (fourth == QLatin1Char('6')) {
            items = {{tr("Auto"), 0},     {tr("4G First"), 1}, {tr("4G Only"), 2}, {tr("3G First"), 3},
                     {tr("3G Only"), 4}, {tr("2G First"), 5}, {tr("2G Only"), 6}};
        }
    }
    // The lists are rebuilt only when they change, so a refresh does not disturb a choice.
    pageLayout().setItems(ui->networkType_cbx, items);
    pageLayout().setItems(ui->mudbusNetworkType_cbx, items);
    // The stored index is a position in the list, not a network code. For example, with the
    // five-entry list, index 1 is "3G First", whose code is 3.
    if (networkTypeIndex != -1) {
        ui->networkType_cbx->setCurrentIndex(networkTypeIndex);
        ui->mudbusNetworkType_cbx->setCurrentIndex(networkTypeIndex);
    }
}

void zelkTool::fillDataRateLists()
{
    QList<DeviceLayout::Item> items;
    // The US915 test reads the part-number label written earlier in the same record. Items carry
    // no data, so only text and position matter.
    const QStringList texts = ui->pnValue_label_2->text().contains(QLatin1String("US915"))
        ? QStringList{"0-SF10", "1-SF9", "2-SF8", "3-SF7"}
        : QStringList{"0-SF12", "1-SF11", "2-SF10", "3-SF9", "4-SF8", "5-SF7"};
    for (const QString &t : texts)
        items.append({t, QVariant()});
    pageLayout().setItems(ui->datarate_cbx, items);
    pageLayout().setItems(ui->rx2Datarate_cbx, items);
}

void zelkTool::noteSensorRendering()
{
    // The sensor renderer sets these widgets itself; noting them first lets the next
    // device take the sensor's layout back like any set-up's.
    for (QWidget *root : std::initializer_list<QWidget *>{ui->status_page, ui->meun_frame,
                                                            ui->deviceSetting_stackedWidgetPage}) {
        // findChildren searches recursively, so every descendant of each root is noted, except
        // pages owned directly by a stack.
        for (QWidget *w : root->findChildren<QWidget *>()) {
            // Pages of stacks and tabs show and hide with their stack's current index.
            if (!qobject_cast<QStackedWidget *>(w->parentWidget()))
                pageLayout().noteVisibility(w);
        }
    }
    for (QWidget *w : std::initializer_list<QWidget *>{ui->nfcLora_frame, ui->nfcLora_frame_2, ui->nfcLora_frame_3,
                                                         ui->loraVersion_frame, ui->txPower_frame,
                                                         ui->updateReset_frame})
        pageLayout().noteVisibility(w);
    pageLayout().noteCombo(deviceSettingUi->loraDeviceType_cbx);
    pageLayout().noteCombo(deviceSettingUi->screenDisplayMode_cbx);
    pageLayout().noteTabs(ui->tabWidget_2);
}

void zelkTool::closePendingWait()
{
    // The guard makes the wait close at most once for each time it was marked pending.
    if (!closeWaitPending)
        return;
    closeWaitPending = false;
    onWaitingVisible(false);
}

void zelkTool::sendChainedReads(const StatusDecision &decision)
{
    if (decision.modbusChannelRows) {
        // Every channel frame but the first is hidden and disabled before modbusChannelInit runs.
        for (int i = 1; i < modbusChannelFrames.size(); ++i) {
            pageLayout().hide(modbusChannelFrames.at(i));
            pageLayout().setEnabled(modbusChannelFrames.at(i), false);
        }
        modbusChannelInit();
    }
    if (decision.closesPendingWait)
        closePendingWait();
    // Each read is a copy, so the edits below leave the decision unchanged.
    for (ChainedRead read : decision.reads) {
        // The row count as the set-ups left it, which may differ from the detector's guess.
        if (!read.list.isEmpty()) {
            // Only the first map survives: the list becomes that single map. Its row count is
            // replaced only when the key was already there.
            QVariantMap values = read.list.first().toMap();
            if (values.contains(QStringLiteral("channelMudbusNum")))
                values.insert(QStringLiteral("channelMudbusNum"), device.channelMudbusNum);
            read.list = QVariantList{values};
        }
        // readIndex is reset to -1 before a Z9 read is sent.
        if (read.type == ACCESS_READ_Z9)
            readIndex = -1;
        // The wait indicator is shown before the request is emitted, so a fast reply still finds
        // it visible.
        if (read.showsWaiting)
            onWaitingVisible(true);
        emit accessDevice(read.type, read.list);
    }
}

void zelkTool::removeLoraTabIfText(int index, const char *source)
{
    pageLayout().removeTabIfText(ui->tabWidget_2, index, tr(source));
}

void zelkTool::removeConditionItems(const QList<int> &codes)
{
    for (int code : codes)
        pageLayout().removeItemByData(ui->if_cbx, code);
}

void zelkTool::removeActionItems(int code)
{
    // The same action code is removed from all three action combos.
    pageLayout().removeItemByData(ui->then1_cbx, code);
    pageLayout().removeItemByData(ui->then2_cbx, code);
    pageLayout().removeItemByData(ui->then3_cbx, code);
}
