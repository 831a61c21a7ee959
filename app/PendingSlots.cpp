#include "PendingSlots.h"

#include <QObject>

// One row per connection; remove a row when its slot is added (and connect it by pointer).
const PendingSlot pendingSlots[] = {
    // General page
    {PendingSlot::NetworkManager, nullptr, SIGNAL(finished(QNetworkReply*)), SLOT(onProcessFinished(QNetworkReply*)),
     PendingSlot::AtConstruction},
    {PendingSlot::DtuExitTimer, nullptr, SIGNAL(timeout()), SLOT(onRs232DTUExitSlot()), PendingSlot::AtConstruction},
    {PendingSlot::Worker, nullptr, SIGNAL(getGengeralStatus(GET_GENGERAL_INFO)),
     SLOT(onRecvGengeralStatus(GET_GENGERAL_INFO)), PendingSlot::PerConnection},
    {PendingSlot::Worker, nullptr, SIGNAL(getMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO)),
     SLOT(onRecvMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO)), PendingSlot::PerConnection},
    {PendingSlot::Worker, nullptr, SIGNAL(getZ9GengeralStatus(GET_Z9_GENGERAL_INFO)),
     SLOT(onRecvZ9GengeralStatus(GET_Z9_GENGERAL_INFO)), PendingSlot::PerConnection},
    {PendingSlot::Worker, nullptr, SIGNAL(sendSmsTxt(QString)), SLOT(onGetSmsTxt(QString)),
     PendingSlot::PerConnection},
    // The certificate rows of the cellular AWS, MQTT TLS and Modbus MQTT TLS groups
    {PendingSlot::FormWidget, "mudbusAwsCASelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCASelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusAwsCAImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCAImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusAwsCADelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCADelFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusAwsCliCerSelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerSelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusAwsCliCerImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusAwsCliCerDelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerDelFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusAwsCliKeySelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeySelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusAwsCliKeyImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeyImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusAwsCliKeyDelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeyDelFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCASelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCASelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCAImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCAImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCADelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCADelFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCliCerSelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerSelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCliCerImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCliCerDelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerDelFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCliKeySelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeySelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCliKeyImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeyImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mqttTlsCliKeyDelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeyDelFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCASelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCASelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCAImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCAImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCADelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCADelFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCliCerSelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerSelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCliCerImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCliCerDelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliCerDelFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCliKeySelectFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeySelectFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCliKeyImportFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeyImportFile_btn_clicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "mudbusMqttTlsCliKeyDelFile_btn", SIGNAL(clicked(bool)), SLOT(on_awsCliKeyDelFile_btn_clicked()), PendingSlot::AtConstruction},
    // LoRaWAN page
    {PendingSlot::Worker, nullptr, SIGNAL(getLoraGengeralStatus(GET_LORA_GENGERAL_INFO)),
     SLOT(onRecvLoraGengeralStatus(GET_LORA_GENGERAL_INFO)), PendingSlot::PerConnection},
    // Channel tables
    {PendingSlot::FormWidget, "channel0_cb", SIGNAL(clicked(bool)), SLOT(onCheckChannelAllClicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "channel1_cb", SIGNAL(clicked(bool)), SLOT(onCheckChannelAllClicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "channel2_cb", SIGNAL(clicked(bool)), SLOT(onCheckChannelAllClicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "channel3_cb", SIGNAL(clicked(bool)), SLOT(onCheckChannelAllClicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "channel4_cb", SIGNAL(clicked(bool)), SLOT(onCheckChannelAllClicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "channel5_cb", SIGNAL(clicked(bool)), SLOT(onCheckChannelAllClicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "channel6_cb", SIGNAL(clicked(bool)), SLOT(onCheckChannelAllClicked()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "channel7_cb", SIGNAL(clicked(bool)), SLOT(onCheckChannelAllClicked()), PendingSlot::AtConstruction},
    {PendingSlot::Worker, nullptr, SIGNAL(getMudbusChannelStatus(GET_CHANNEL_MUDBUS)),
     SLOT(onRecvMudbusChannelStatus(GET_CHANNEL_MUDBUS)), PendingSlot::PerConnection},
    // Device settings page
    {PendingSlot::Worker, nullptr, SIGNAL(getDeviceSettingStatus(GET_DEVICE_SETTING_INFO)),
     SLOT(onRecvDeviceSettingStatus(GET_DEVICE_SETTING_INFO)), PendingSlot::PerConnection},
    // Command table and command editor
    {PendingSlot::FormWidget, "ifContain_textedit", SIGNAL(textChanged()), SLOT(onTextEditTextChanged()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "thenContent1_textedit", SIGNAL(textChanged()), SLOT(onTextEditTextChanged()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "thenContent2_textedit", SIGNAL(textChanged()), SLOT(onTextEditTextChanged()), PendingSlot::AtConstruction},
    {PendingSlot::FormWidget, "thenContent3_textedit", SIGNAL(textChanged()), SLOT(onTextEditTextChanged()), PendingSlot::AtConstruction},
    {PendingSlot::Worker, nullptr, SIGNAL(getDevCommand(QVariantList)), SLOT(onRecvDeviceCommand(QVariantList)),
     PendingSlot::PerConnection},
    // Application page
    {PendingSlot::Worker, nullptr, SIGNAL(getApplicationStatus(GET_APPLICATION_INFO)),
     SLOT(onRecvApplicatonStatus(GET_APPLICATION_INFO)), PendingSlot::PerConnection},
    // Maintenance page
    {PendingSlot::Worker, nullptr, SIGNAL(upgradeProgress(int)), SLOT(onUpgradePregressChanged(int)),
     PendingSlot::PerConnection},
};

const int pendingSlotCount = int(sizeof(pendingSlots) / sizeof(pendingSlots[0]));
