#ifndef GENERALMODEFRAMES_H
#define GENERALMODEFRAMES_H

#include <QList>
#include <QPair>
#include <QString>

// Which frames of the cellular General page an application mode and the device model show.
struct GeneralModeFrames
{
    // Object names with their visibility, applied in this order.
    QList<QPair<QString, bool>> steps;
    // TCP and UDP start with the heartbeat and response boxes unticked.
    bool resetsHeartbeat = false;
};

GeneralModeFrames generalModeFrames(int mode, const QString &productName, bool modelVariantFlag, bool hasLoraWan,
                                    bool isDu4Series);

#endif // GENERALMODEFRAMES_H
