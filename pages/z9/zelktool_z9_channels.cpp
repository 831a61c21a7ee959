// The Z9 channel table's row lists. The status page rebuilds them for the row count of the
// connected device; the table's own wiring of the rows is not part of this yet.

#include "zelktool.h"

#include "ui_zelktool.h"

#include "DeviceLayout.h"

#include <QDebug>
#include <QFrame>

void zelkTool::z9modbusChannelInit()
{
    qDebug() << "z9modbusChannelInit";
    const int rows = device.channelMudbusNum < 16 ? 8 : (device.channelMudbusNum > 19 ? 20 : 16);
    z9ChannelFrames.clear();
    for (int n = 1; n <= 20; ++n) {
        QFrame *frame = ui->centralWidget->findChild<QFrame *>(QStringLiteral("z9Channel%1_frame").arg(n));
        if (n > rows) {
            // Rows beyond the device's count take part in nothing (until another device).
            pageLayout().hide(frame);
            pageLayout().setEnabled(frame, false);
            continue;
        }
        z9ChannelFrames.append(frame);
    }
}
