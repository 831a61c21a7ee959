// The Modbus channel page's row lists. The status page rebuilds them for the row count of the
// connected device; the page's own wiring of the rows is not part of this yet.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "DeviceLayout.h"

#include <QFrame>
#include <QLineEdit>

void zelkTool::modbusChannelInit()
{
    // Row 1 carries no number in the names of most of its widgets.
    const int rows = device.channelMudbusNum == 16 ? 16 : 8;
    modbusChannelFrames.clear();
    modbusChannelQuantityEdits.clear();
    for (int n = 1; n <= 16; ++n) {
        const QString suffix = n == 1 ? QString() : QString::number(n);
        QFrame *frame = ui->centralWidget->findChild<QFrame *>(QStringLiteral("modbusChannel%1_frame").arg(n));
        QLineEdit *quantity =
            ui->centralWidget->findChild<QLineEdit *>(QStringLiteral("modbusChannelNum%1_lineedit").arg(suffix));
        if (n > rows) {
            // Rows beyond the device's count take part in nothing (until another device).
            pageLayout().hide(frame);
            pageLayout().setEnabled(frame, false);
            continue;
        }
        modbusChannelFrames.append(frame);
        modbusChannelQuantityEdits.append(quantity);
    }
}
