/*
 * Decides how the LoRaWAN Basic tab follows the product name, firmware, hardware version, sub-type
 * and OEM edition. basicTabRule picks exactly one rule and its effects by checks in a fixed order,
 * and versionItems with versionSelected fill the version box. showsSpreadingFactor decides the
 * data-rate row, and keyMask gives the text that hides keys. Firmware comparisons go through the
 * caller's VersionJudge, while other version numbers are read as plain decimals; nothing keeps
 * state between calls.
 */
#include "lorawan/LoraModelRules.h"

#include <QStringList>

namespace LoraModelRules {

namespace {

bool containsAny(const QString &text, const QStringList &parts)
{
    for (const QString &part : parts) {
        if (text.contains(part))
            return true;
    }
    return false;
}

// Unparsable text counts as 0.0, so "V2.1" or "1.2.3" is treated as older than any positive
// threshold.
double numberOf(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

}

Effect basicTabRule(const Device &device, const VersionJudge &judge)
{
    const QString &name = device.productName;
    const QString &fw = device.swver;
    // Only an exact ">" or "<" counts. A firmware equal to the threshold matches neither, so
    // above("2.99") excludes 2.99 itself.
    auto above = [&](const char *v) { return judge(fw, QLatin1String(v)) == QLatin1String(">"); };
    auto below = [&](const char *v) { return judge(fw, QLatin1String(v)) == QLatin1String("<"); };

    Effect e;
    // OEM edition 0001 wins over every model and firmware check below.
    if (device.oemVersion == QLatin1String("0001")) {
        e.rule = Rule::E;
        e.rejoin = Effect::HideBoth;
        e.dataRateRow = Effect::Hide;
        return e;
    }
    // Models without any of these name parts take an A rule. A1 applies only to names starting
    // with KQ23 whose firmware is above 2.99; A2 stops the count row from following the rejoin
    // box.
    if (!containsAny(name, {"JH", "ZV", "Z9", "KQ7"})) {
        if (above("2.99") && name.startsWith(QLatin1String("KQ23"))) {
            e.rule = Rule::A1;
            e.rejoin = Effect::FollowJoinType;
            e.fillsRejoinCount = true;
        } else {
            e.rule = Rule::A2;
            e.rejoin = Effect::HideModeOnly;
            e.countFollowsBox = false;
        }
        return e;
    }
    // The remaining models all mask keys and follow the join type, and the first matching check
    // below picks B1 to B4. B4 alone hides both rejoin rows and does not fill the count.
    e.masksKeys = true;
    e.rejoin = Effect::FollowJoinType;
    e.fillsRejoinCount = true;
    // A ZV620 qualifies for B1 between 1.15 and 2.0 exclusive, or above 2.20. Firmware 2.10 falls
    // through to the later checks.
    if (name.contains(QLatin1String("ZV620")) && ((above("1.15") && below("2.0")) || above("2.20"))) {
        e.rule = Rule::B1;
    } else if ((name.contains(QLatin1String("JH83")) && above("1.23"))
               || containsAny(name, {"ZV610", "Z9", "RI731", "ZA732", "VO741", "VU742"})) {
        e.rule = Rule::B2;
        e.dataRateRow = Effect::Show;
    } else if (containsAny(device.subType, {"H2S", "NH3", "CO"})) {
        e.rule = Rule::B3;
    } else {
        e.rule = Rule::B4;
        e.rejoin = Effect::HideBoth;
        e.fillsRejoinCount = false;
    }
    return e;
}

QList<VersionItem> versionItems(int joinIndex, const QString &productName, const QString &swver)
{
    // The item values differ by join type: under ABP V1.0.3 carries 3, under OTAA it carries 2 and
    // V1.1.0 carries 3.
    if (joinIndex != 0)
        return {{"V1.0.2", 1}, {"V1.0.3", 3}};
    QList<VersionItem> items{{"V1.0.2", 1}, {"V1.0.3", 2}, {"V1.1.0", 3}};
    // For names containing 2381, 2382 or 2383, firmware below 3.0 removes V1.1.0 at index 2;
    // unreadable firmware counts as 0.
    if (containsAny(productName, {"2381", "2382", "2383"}) && numberOf(swver) < 3.0)
        items.removeAt(2);
    return items;
}

int versionSelected(int joinIndex)
{
    // OTAA selects V1.0.2, the first item; ABP selects V1.0.3, the second.
    return joinIndex == 0 ? 0 : 1;
}

bool showsSpreadingFactor(const QString &productName, const QString &hwver, const QString &oemVersion, bool adrOn)
{
    if (oemVersion == QLatin1String("0001"))
        return false;
    // A Z9 name counts only with hardware below 2.0, and ADR being on hides the row for every
    // model.
    const bool applies = containsAny(productName, {"Y6", "ZV610"})
                         || (productName.contains(QLatin1String("Z9")) && numberOf(hwver) < 2.0);
    return applies && !adrOn;
}

QString keyMask()
{
    // The mask is always 32 asterisks, whatever the length of the hidden key.
    return QString(32, QLatin1Char('*'));
}

}
