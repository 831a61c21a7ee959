#ifndef MODELDETECTION_H
#define MODELDETECTION_H

#include <QList>
#include <QString>
#include <QVariantList>

#include "DeviceCapabilities.h"
#include "GET_DEVICE_INFO.h"

// The window's model state that survives from one status record to the next: a flag that
// no rule touches keeps the value the previous record left.
struct ModelState
{
    DeviceCapabilities caps;   // caps.hasLoraWan is also set true by the model rules
    QString oemVersion;
    bool isV38vhEdition = false;
    bool isKq23Series = false;
    bool isDu4Series = false;
    bool modelVariantFlag = false;
    bool modbusFamilyFlag1 = false;
    bool modbusFamilyFlag2 = false;
    int actionProfile = 0;
    int statusAppMode = 0;
    int channelMudbusNum = 8;
    bool isTkVariant = false;   // set by the status rendering, not by the model rules

    bool operator==(const ModelState &o) const;
};

// A read the status reception chains behind itself.
struct ChainedRead
{
    int type = 0;          // AccessType
    QVariantList list;
    bool showsWaiting = false;
};

// What one status record decides, before any widget is touched.
struct StatusDecision
{
    enum class Path { Sensor, UpgradeOnly, Controller };
    enum class Z9Counter { Untouched, Remove, Ensure };
    enum class BareCodes { None, Ending82, Ending81, Ending83 };
    enum class NamedModel { None, Y6, Z9, Kq73x, Kq74x };

    GET_DEVICE_INFO record;     // the copy handed on (part number normalised / rebuilt)
    Path path = Path::Controller;

    // Part number
    bool pnEmpty = false;
    QString modelNameText;      // empty part number: the maintenance model label
    QString pnDisplay;          // pnValue_label_2, fields "0000"/"0080" left out
    QString capabilityText;     // null when the part number has no capability field
    int capabilityCalls = 0;    // one per part-number field
    Z9Counter z9Counter = Z9Counter::Untouched;
    bool showFreCN470 = false;  // also removes the "Advanced" and "Channel" tabs

    // Controller rules
    bool kq23Setup = false;
    bool du4Setup = false;
    bool loraWanSetup = false;
    bool reducedCellularSetup = false;
    BareCodes bareCodes = BareCodes::None;
    NamedModel named = NamedModel::None;
    bool modbusChannelRows = false;   // only the first Modbus channel row stays
    bool closesPendingWait = false;   // a pending waiting overlay is closed

    QList<ChainedRead> reads;
};

// The main stackedWidget's pages that chain a read.
constexpr int STATUS_PAGE_GENERAL = 2;
constexpr int STATUS_PAGE_LORAWAN = 3;

// Applies one status record to the model state and says what the window does with it.
// shownPage is the main stackedWidget's current index.
StatusDecision detectModel(const GET_DEVICE_INFO &record, ModelState &state, int shownPage);

// The part number with each region name, then each bare band number, rewritten to the band
// of its hardware: "EU868" -> "868", "AS923" -> "915", "864" -> "868", every occurrence.
QString normaliseRegion(const QString &pn);

// The worker's hardware version text "N.N" ("2.1", "1.36", "12.34") in hundredths
// (210, 136, 1234); -1 when the text is not such a version.
int hardwareHundredths(const QString &hwver);

#endif // MODELDETECTION_H
