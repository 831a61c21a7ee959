#ifndef LORAPLANS_H
#define LORAPLANS_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "GET_LORA_GENGERAL_INFO.h"

// The frequency plans of the LoRaWAN page, by plan index (the record's frequenceIndex):
// 0 CN470, 1 EU433, 2 AS923, 3 AU915, 4 EU868, 5 KR920, 6 IN865, 7 US915, 10 RU864.
namespace LoraPlans {

// The marker of a record built from plan defaults.
extern const char defaultsMarker[];

struct Plan
{
    bool known = false;        // 8, 9 and indices outside 0 to 10 have no entry
    int page = 0;              // 0 the eight-channel rows, 1 the fixed-frequency page
    QStringList family;        // what the plan combos offer, the plan itself first
    float minMhz = 0;
    float maxMhz = 0;
    QStringList defaultFrequencies;   // MHz texts of the channels the plan fixes
};

// The plan with the AS923 channel plan (0 "AS923-1", 1 "AS923-2") applied for index 2.
Plan plan(int planIndex, int as923ChannelPlan);
// The two first channels that an AS923 channel plan puts in place of the record's, as the
// record's digit texts; empty for a channel plan that keeps them.
QStringList as923ChannelFrequencies(int as923ChannelPlan);

// The record of factory defaults of a plan name (exact, case-sensitive); any other name
// gives a record that carries only the marker.
GET_LORA_GENGERAL_INFO defaultsRecord(const QString &planName, int as923ChannelPlan);

// The TX power steps of a plan, index 0 the highest power; empty for 8, 9 and unknown plans.
QStringList txPowerTexts(int planIndex);

struct DataRate
{
    QString text;
    int value;
};
using DataRates = QList<DataRate>;
// "SF7-DR5" to "SF12-DR0", and its first four items.
DataRates fullDataRates();
DataRates shortDataRates();
// The data rates of the fixed-frequency page for the plan that its combo shows and the
// enabled channels (0 to 63 are 125 kHz channels, 64 and above 500 kHz channels).
DataRates fixedDataRates(const QString &planShown, const QList<int> &channels);

// Whether the plan index is one of the fixed-frequency plans with a note and sub-bands.
bool isFixedFrequencyPlan(int planIndex);
// The note of a fixed-frequency plan (untranslated source text, context "zelkTool").
const char *fixedNote(int planIndex);
// The sub-band table of a fixed-frequency plan (keys fixFre1, fixInt1, fixBW1, ...,
// fixIndex5) and whether it has a sixth group.
QVariantMap fixedGroups(int planIndex);
bool fixedHasSixthGroup(int planIndex);

}

#endif // LORAPLANS_H
