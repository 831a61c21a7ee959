/*
 * Lists the window's connections that are still made by name, one PendingSlot row each.
 * pendingSlotCount follows the array's size, so a row can be added or removed without any other
 * edit. Each row gives the kind of sender, the form widget's object name for FormWidget rows, the
 * SIGNAL and SLOT strings, and whether the connection is made when the window is built or again
 * for each device connection. Connections made by name are checked only at run time: a misspelt
 * signature makes connect fail with a warning instead of stopping the build. The 27 certificate
 * rows send each of nine slots from three button groups.
 */
#include "PendingSlots.h"

#include <QObject>

// One row per connection; remove a row when its slot is added (and connect it by pointer).
const PendingSlot pendingSlots[] = {
    // General page
    {PendingSlot::DtuExitTimer, nullptr, SIGNAL(timeout()), SLOT(onRs232DTUExitSlot()), PendingSlot::AtConstruction},
    {PendingSlot::Worker, nullptr, SIGNAL(getMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO)),
     SLOT(onRecvMudbusGengeralStatus(GET_MUDBUS_GENGERAL_INFO)), PendingSlot::PerConnection},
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
};

// Worked out at compile time from the array: with the 29 rows above it is 29, and it follows the
// table as rows are removed.
const int pendingSlotCount = int(sizeof(pendingSlots) / sizeof(pendingSlots[0]));
