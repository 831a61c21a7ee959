#ifndef LORAMODELRULES_H
#define LORAMODELRULES_H

#include <QList>
#include <QString>

#include <functional>

// How the Basic tab of the LoRaWAN page follows the device's edition, model and firmware.
namespace LoraModelRules {

// Compares two dotted versions: ">" newer, "<" older, anything else neither.
using VersionJudge = std::function<QString(const QString &, const QString &)>;

struct Device
{
    QString productName;
    QString swver;
    QString subType;
    QString oemVersion;
};

enum class Rule { E, A1, A2, B1, B2, B3, B4 };

struct Effect
{
    Rule rule = Rule::A2;
    // FollowJoinType: the rejoin row under OTAA only, its count row when the box is checked;
    // HideBoth: neither row; HideModeOnly: the rejoin row hidden, the count row left alone.
    enum Rejoin { FollowJoinType, HideBoth, HideModeOnly } rejoin = HideModeOnly;
    bool fillsRejoinCount = false;
    bool masksKeys = false;
    // The spreading-factor row: left as it is, shown or hidden.
    enum DataRateRow { Leave, Show, Hide } dataRateRow = Leave;
    // Whether a click on the rejoin box shows and hides the count row.
    bool countFollowsBox = true;
};

// The first rule that applies, with what it does.
Effect basicTabRule(const Device &device, const VersionJudge &judge);

struct VersionItem
{
    QString text;
    int value;
};
// The LoRaWAN versions offered for a join-type index (0 OTAA, anything else ABP) and the
// index selected after filling.
QList<VersionItem> versionItems(int joinIndex, const QString &productName, const QString &swver);
int versionSelected(int joinIndex);

// Whether the spreading-factor choice (the fixed data rate with ADR off) shows.
bool showsSpreadingFactor(const QString &productName, const QString &hwver, const QString &oemVersion,
                          bool adrOn);

// The key mask that replaces hidden keys.
QString keyMask();

}

#endif // LORAMODELRULES_H
