/*
 * Turns one device-info record into a StatusDecision for the Status page and updates the caller's
 * ModelState in place. detectModel applies the part number first (capabilities, OEM edition,
 * display text), then picks the sensor, upgrade-only or controller path. Controllers go through
 * character-position rules, model-code groups and the read chain in that order, since each later
 * step reads state the earlier ones set. The decision is built fresh for each record, but
 * ModelState fields that a step does not set keep their values from earlier records.
 */
#include "ModelDetection.h"

#include <QDebug>
#include <QStringList>
#include <QVariantMap>

#include "AccessType.h"
#include "Formatters.h"

// DeviceCapabilities has no equality operator, so each of its flags is compared here along with
// every ModelState field.
bool ModelState::operator==(const ModelState &o) const
{
    const DeviceCapabilities &a = caps, &b = o.caps;
    return a.hasUssd == b.hasUssd && a.hasSms == b.hasSms && a.hasData == b.hasData && a.hasAws == b.hasAws
        && a.hasCloudUssd == b.hasCloudUssd && a.hasCloud == b.hasCloud && a.hasAzure == b.hasAzure
        && a.hasLoraWan == b.hasLoraWan && oemVersion == o.oemVersion && isV38vhEdition == o.isV38vhEdition
        && isKq23Series == o.isKq23Series && isDu4Series == o.isDu4Series && modelVariantFlag == o.modelVariantFlag
        && modbusFamilyFlag1 == o.modbusFamilyFlag1 && modbusFamilyFlag2 == o.modbusFamilyFlag2
        && actionProfile == o.actionProfile && statusAppMode == o.statusAppMode && isTkVariant == o.isTkVariant
        && channelMudbusNum == o.channelMudbusNum;
}

QString normaliseRegion(const QString &pn)
{
    // The band names the hardware variant that serves a region, so AS923 and KR920 devices
    // are 915 hardware; the bare numbers are rewritten after the names.
    static const char *const rewrites[][2] = {
        {"EU868", "868"}, {"US915", "915"}, {"AU915", "915"}, {"CN470", "470"}, {"AS923", "915"},
        {"KR920", "915"}, {"EU433", "433"}, {"IN865", "868"}, {"RU864", "868"},
        {"864", "868"},   {"865", "868"},   {"923", "915"},   {"920", "915"}};
    QString out = pn;
    // Rewrites run over the whole text in table order; if the bare "923" rule came first, "AS923"
    // would become "AS915" and miss its named rule.
    for (const auto &rewrite : rewrites)
        out.replace(QLatin1String(rewrite[0]), QLatin1String(rewrite[1]));
    return out;
}

// Examples: "1.36" gives 136, "2.1" gives 210 and "2" gives 200; an empty text, three fields, a
// major above 99 or a three-digit minor gives -1.
int hardwareHundredths(const QString &hwver)
{
    const QStringList parts = hwver.split(QLatin1Char('.'));
    if (parts.size() > 2 || parts.first().isEmpty())
        return -1;
    bool okMajor = false;
    const int major = parts.first().toInt(&okMajor);
    if (!okMajor || major < 0 || major > 99)
        return -1;
    if (parts.size() == 1)
        return major * 100;
    // The minor digits are hundredths with a trailing zero left out: "2.1" is 2.10.
    const QString minor = parts.at(1);
    bool okMinor = false;
    const int value = minor.toInt(&okMinor);
    if (!okMinor || value < 0 || minor.size() > 2 || minor.isEmpty())
        return -1;
    return major * 100 + (minor.size() == 1 ? value * 10 : value);
}

namespace {

// position is 1-based: charAt("KQ23", 3, '2') is true, and a name shorter than position gives
// false.
bool charAt(const QString &name, int position, char c)
{
    return name.size() >= position && name.at(position - 1) == QLatin1Char(c);
}

bool containsAny(const QString &name, const QStringList &tags)
{
    for (const QString &t : tags)
        if (name.contains(t))
            return true;
    return false;
}

bool isSensorName(const QString &name)
{
    return name.contains(QLatin1String("ZV")) || name.contains(QLatin1String("JH"));
}

void applyPartNumber(const GET_DEVICE_INFO &record, ModelState &state, StatusDecision &d)
{
    const QString &pn = record.pn;
    // An empty part number only sets pnEmpty and a model name of the product name plus "-";
    // capabilities and oemVersion keep their earlier values.
    if (pn.isEmpty()) {
        d.pnEmpty = true;
        d.modelNameText = record.productName + (pn.startsWith(QLatin1Char('-')) ? pn : QLatin1Char('-') + pn);
        return;
    }
    state.oemVersion = QStringLiteral("0000");
    const QStringList parts = pn.split(QLatin1Char('-'));
    const int n = parts.size();
    QString display;
    // Each pass recomputes the capabilities and the edition with the same result, so
    // capabilityCalls ends at the field count, for example 3 for "A-8000-0000".
    for (int i = 0; i < n; ++i) {
        if (n > 1) {
            d.capabilityText = DeviceCapabilities::textFromPartNumber(pn);
            // fromText replaces caps whole, so a hasLoraWan set for an earlier record is cleared
            // until a later rule sets it again.
            state.caps = DeviceCapabilities::fromText(d.capabilityText);
            ++d.capabilityCalls;
        }
        if (n > 2 && record.productName.contains(QLatin1String("Z9")))
            d.z9Counter = parts.at(2) == QLatin1String("0000") ? StatusDecision::Z9Counter::Remove
                                                               : StatusDecision::Z9Counter::Ensure;
        if (n < 5) {
            state.oemVersion = QStringLiteral("0000");
        } else if (parts.at(4) == QLatin1String("0001")) {
            d.showFreCN470 = true;
            state.oemVersion = QStringLiteral("0001");
        } else if (parts.at(4) == QLatin1String("0002")) {
            state.oemVersion = QStringLiteral("0002");
        } else {
            state.oemVersion = QStringLiteral("0000");
        }
        qDebug() << "onRecvDeviceStatus" << parts.at(i);
        // Fields "0000" and "0080" are left out of the display: "A-8000-0000-0080-0001" shows as
        // "A-8000-0001".
        if (parts.at(i) != QLatin1String("0000") && parts.at(i) != QLatin1String("0080"))
            display += parts.at(i) + QLatin1Char('-');
    }
    if (display.endsWith(QLatin1Char('-')))
        display.chop(1);
    d.pnDisplay = display;

    // The OEM code overrides the edition of the part number.
    if (record.oemCode == QLatin1String("0001")) {
        state.oemVersion = QStringLiteral("0001");
        d.showFreCN470 = true;
    } else if (record.oemCode == QLatin1String("0002")) {
        state.oemVersion = QStringLiteral("0002");
    } else {
        state.oemVersion = QStringLiteral("0000");
    }
}

// Fields of exactly four ASCII digits are dropped: "ZV10-0001-EU868" becomes "ZV10-EU868"; if
// every field is dropped, the result is empty.
QString rebuiltSensorPartNumber(const QString &pn)
{
    QString out;
    for (const QString &part : pn.split(QLatin1Char('-'))) {
        bool allDigits = part.size() == 4;
        for (QChar c : part)
            allDigits = allDigits && c.isDigit() && c.unicode() < 128;
        qDebug() << "onRecvDeviceStatus" << part;
        if (!allDigits)
            out += part + QLatin1Char('-');
    }
    out.chop(1);
    return out;
}

void applyCharacterRules(const GET_DEVICE_INFO &record, ModelState &state, StatusDecision &d)
{
    const QString &name = record.productName;
    // A third character other than '2' or '4' leaves both series flags as an earlier record set
    // them.
    if (charAt(name, 3, '2')) {
        state.isDu4Series = false;
        state.isKq23Series = true;
        d.kq23Setup = true;
    } else if (charAt(name, 3, '4')) {
        state.isDu4Series = true;
        state.isKq23Series = false;
        state.statusAppMode = record.applicationMode;
        d.du4Setup = true;
    }
    if (name.startsWith(QLatin1String("KQ23")) || name.startsWith(QLatin1String("KQ74"))) {
        state.caps.hasLoraWan = true;
        d.loraWanSetup = true;
        // A swVerJudge result of ">" against "2.99" gives 8 channels, and any other result gives
        // 16.
        state.channelMudbusNum = Formatters::swVerJudge(record.swver, QStringLiteral("2.99")) == QLatin1String(">") ? 8 : 16;
    }
    // This can only turn the edition flag on; detectModel has already reset it from the part
    // number.
    if (charAt(name, 4, '7')) {
        state.isV38vhEdition = true;
        d.reducedCellularSetup = true;
    }
    // Example: "KQ2383" has '8' fifth and '3' sixth, so the variant flag is false, actionProfile
    // is 2 and the Modbus-family flags below are set; actionProfile is touched only when the fifth
    // character is '8'.
    if (charAt(name, 5, '1')) {
        state.modelVariantFlag = false;
    } else if (charAt(name, 5, '2')) {
        state.modelVariantFlag = true;
    } else if (charAt(name, 5, '8')) {
        if (charAt(name, 6, '1')) {
            state.modelVariantFlag = false;
            state.actionProfile = 4;
        } else if (charAt(name, 6, '2')) {
            state.modelVariantFlag = true;
            state.actionProfile = 2;
        } else if (charAt(name, 6, '3')) {
            state.modelVariantFlag = false;
            state.actionProfile = 2;
        }
    }
    // Decided per record: a flag left from an earlier Modbus-family device would send
    // the next controller's reads to the Modbus channel table.
    const bool modbusFamily = charAt(name, 5, '8') && charAt(name, 6, '3');
    state.modbusFamilyFlag1 = modbusFamily;
    state.modbusFamilyFlag2 = modbusFamily;
}

void applyModelGroups(const GET_DEVICE_INFO &record, ModelState &state, StatusDecision &d)
{
    const QString &name = record.productName;
    using B = StatusDecision::BareCodes;
    using N = StatusDecision::NamedModel;
    // Groups are tried in order and only the first match applies; a code matches anywhere in the
    // name.
    if (containsAny(name, {"4482", "4582", "4682", "2382", "4782"})) {
        d.bareCodes = B::Ending82;
    } else if (containsAny(name, {"2481", "2581", "2681", "4481", "4581", "4681", "2381", "4781"})) {
        d.bareCodes = B::Ending81;
        if (name.contains(QLatin1String("2381")))
            state.caps.hasLoraWan = true;
    } else if (containsAny(name, {"4483", "4583", "4683", "2383", "4783"})) {
        d.bareCodes = B::Ending83;
        // Example: "KQ4483" has '4' fourth, so a judge of ">" or "=" against "4.3" gives 16
        // channels, else 8; "KQ2383" keeps the count set by the character rules.
        if (!charAt(name, 4, '3')) {
            const QString j = Formatters::swVerJudge(record.swver, QStringLiteral("4.3"));
            state.channelMudbusNum = (j == QLatin1String(">") || j == QLatin1String("=")) ? 16 : 8;
        }
    } else if (name.contains(QLatin1String("Y6"))) {
        d.named = N::Y6;
    } else if (name.contains(QLatin1String("Z9"))) {
        // Z9 hardware at 2.10 or newer is handled as Kq73x; an unreadable hwver gives -1 and stays
        // Z9, with 20 channels for edition "0002" and 8 otherwise.
        d.named = hardwareHundredths(record.hwver) >= 210 ? N::Kq73x : N::Z9;
        if (d.named == N::Z9)
            state.channelMudbusNum = state.oemVersion == QLatin1String("0002") ? 20 : 8;
    } else if (containsAny(name, {"RI731", "ZA732"})) {
        state.caps.hasLoraWan = true;
        d.named = N::Kq73x;
    } else if (containsAny(name, {"VO741", "VU742"})) {
        state.caps.hasLoraWan = true;
        d.named = N::Kq74x;
    }
}

void chainReads(const GET_DEVICE_INFO &record, const ModelState &state, StatusDecision &d, int shownPage)
{
    const QString &name = record.productName;
    // Only Modbus-family names outside the named models get the channel-table read; every other
    // controller closes the pending wait instead.
    if ((state.modbusFamilyFlag1 || state.modbusFamilyFlag2)
        && !containsAny(name, {"Y6", "Z9", "RI731", "ZA732", "VO741", "VU742"})) {
        qDebug() << "onRecvDeviceStatus" << "ONLY 23XX and 4XXX goto";
        d.modbusChannelRows = true;
        const QVariantMap values{{QStringLiteral("closeWaitPage"), false},
                                 {QStringLiteral("channelMudbusNum"), state.channelMudbusNum}};
        d.reads.append({ACCESS_READ_MODBUS_CHANNELS, QVariantList{values}, false});
    } else {
        d.closesPendingWait = true;
    }
    // The LoRaWAN read is chained only while the LoRaWAN page is the one shown.
    if (state.caps.hasLoraWan && shownPage == STATUS_PAGE_LORAWAN)
        d.reads.append({ACCESS_READ_LORAWAN, QVariantList(), true});
    // Hardware newer than 1.36 holds the Z9 settings block.
    if (shownPage == STATUS_PAGE_GENERAL
        && (containsAny(name, {"RI731", "ZA732"})
            || (name.contains(QLatin1String("Z9")) && hardwareHundredths(record.hwver) > 136))) {
        // For a Z9 name, an unreadable hwver gives -1, so no Z9 read is chained.
        const QVariantMap values{{QStringLiteral("readIndex"), -1},
                                 {QStringLiteral("channelMudbusNum"), state.channelMudbusNum}};
        d.reads.append({ACCESS_READ_Z9, QVariantList{values}, true});
    }
}

} // namespace

StatusDecision detectModel(const GET_DEVICE_INFO &record, ModelState &state, int shownPage)
{
    StatusDecision d;
    // The decision holds a copy of the record, so the pn rewrites below leave the caller's record
    // alone while the rules still read the original.
    d.record = record;
    applyPartNumber(record, state, d);
    qDebug() << "onRecvDeviceStatus" << "OEM VERSION:" << state.oemVersion;
    // This is set from the part number on every record, before the character rules, which can only
    // turn it on.
    state.isV38vhEdition = record.pn.contains(QLatin1String("V38VH"));

    const QString &name = record.productName;
    if (isSensorName(name)) {
        d.path = StatusDecision::Path::Sensor;
        // Sensors return before the character and group rules, so series, Modbus-family and
        // channel state keep whatever an earlier record left.
        if (state.oemVersion != QLatin1String("0000"))
            d.record.pn = rebuiltSensorPartNumber(d.record.pn);
        d.record.pn = normaliseRegion(d.record.pn);
        state.caps.hasLoraWan = true;
        return d;
    }

    d.record.pn = normaliseRegion(d.record.pn);
    // Names of two characters or fewer, or names containing KQ0000, take only the upgrade path.
    if (name.size() <= 2 || name.contains(QLatin1String("KQ0000"))) {
        d.path = StatusDecision::Path::UpgradeOnly;
        d.closesPendingWait = true;
        return d;
    }
    d.path = StatusDecision::Path::Controller;
    applyCharacterRules(record, state, d);
    applyModelGroups(record, state, d);
    chainReads(record, state, d, shownPage);
    return d;
}
