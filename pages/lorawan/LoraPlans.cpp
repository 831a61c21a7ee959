/*
 * Holds the fixed tables of the LoRaWAN frequency plans, keyed by the plan index the header lists.
 * For each plan it gives the range, the combo family and the default channels, its factory-default
 * record, its TX power steps and data rates, and the note and sub-band table of the
 * fixed-frequency plans 0, 3 and 7. Every function is a lookup on its arguments alone, and unknown
 * indices give an empty or unknown result. Both plan and defaultsRecord apply the AS923 channel
 * plan, and both take only the value 1 as the second channel pair.
 */
#include "lorawan/LoraPlans.h"

#include <QCoreApplication>

namespace LoraPlans {

// Copied into every record that defaultsRecord builds, whether or not a plan name matched.
const char defaultsMarker[] = "ZZZZZZ";

namespace {

// Powers in dBm of each step, index 0 first.
QStringList powersOf(int planIndex)
{
    // Builds count texts starting at the power from. The power holds for the first flat steps and
    // then drops 2 dBm per step; with flat 1 it drops after every step. Example: steps(22, 15, 5)
    // gives 22 five times, then 20, 18 and so on down to 2 at index 14.
    auto steps = [](double from, int count, int flat) {
        QStringList powers;
        double p = from;
        for (int i = 0; i < count; ++i) {
            // QString::number prints six significant digits, so the float drift from repeated
            // subtraction from 19.15 still prints as 17.15, 15.15 and so on.
            powers << QString::number(p);
            // The drop follows the push, so step i+1 is the first lower one once i+1 reaches flat.
            if (i + 1 >= flat)
                p -= 2;
        }
        return powers;
    };
    // Shared cases give the same list. Plans 2, 4 and 10 each get eight steps from 16 dBm, and
    // plans 3 and 7 get fifteen steps from 22 dBm.
    switch (planIndex) {
    case 0: return steps(19.15, 8, 1);
    case 1: return steps(12.15, 6, 1);
    case 2:
    case 4:
    case 10: return steps(16, 8, 1);
    case 3:
    case 7: return steps(22, 15, 5);
    case 5: return steps(14, 8, 1);
    case 6: return steps(22, 11, 5);
    // Indices 8, 9 and unknown plans get no steps, which leaves txPowerTexts empty.
    default: return {};
    }
}

}

Plan plan(int planIndex, int as923ChannelPlan)
{
    Plan p;
    // Set first and kept by every listed case; the default case returns a fresh Plan whose known
    // stays false.
    p.known = true;
    switch (planIndex) {
    case 0:
        // Page 1 is set only for plans 0, 3 and 7, the same set isFixedFrequencyPlan tests; these
        // plans also get no defaultFrequencies.
        p.page = 1;
        p.family = QStringList{"CN470"};
        p.minMhz = 470.3f;
        p.maxMhz = 489.3f;
        break;
    case 1:
        p.family = QStringList{"EU433"};
        p.minMhz = 433.175f;
        p.maxMhz = 434.665f;
        p.defaultFrequencies = QStringList{"433.175", "433.375", "433.575"};
        break;
    case 2:
        p.family = QStringList{"AS923", "AU915", "US915", "KR920"};
        p.minMhz = 915.0f;
        p.maxMhz = 928.0f;
        p.defaultFrequencies = QStringList{"923.2", "923.4"};
        // Channel plan 1 adds a second pair, so AS923 then fixes four default channels: 923.2,
        // 923.4, 921.4 and 921.6.
        if (as923ChannelPlan == 1)
            p.defaultFrequencies << QStringLiteral("921.4") << QStringLiteral("921.6");
        break;
    case 3:
        p.page = 1;
        p.family = QStringList{"AU915", "US915", "AS923", "KR920"};
        p.minMhz = 915.2f;
        p.maxMhz = 927.1f;
        break;
    case 4:
        p.family = QStringList{"EU868", "IN865", "RU864"};
        p.minMhz = 863.0f;
        p.maxMhz = 870.0f;
        p.defaultFrequencies = QStringList{"868.1", "868.3", "868.5"};
        break;
    case 5:
        p.family = QStringList{"KR920", "AU915", "US915", "AS923"};
        p.minMhz = 920.9f;
        p.maxMhz = 923.3f;
        p.defaultFrequencies = QStringList{"922.1", "922.3", "922.5"};
        break;
    case 6:
        p.family = QStringList{"IN865", "RU864", "EU868"};
        p.minMhz = 865.0f;
        p.maxMhz = 867.0f;
        p.defaultFrequencies = QStringList{"865.0625", "865.4025", "865.985"};
        break;
    case 7:
        p.page = 1;
        p.family = QStringList{"US915", "AU915", "AS923", "KR920"};
        p.minMhz = 902.3f;
        p.maxMhz = 914.2f;
        break;
    case 10:
        p.family = QStringList{"RU864", "EU868", "IN865"};
        p.minMhz = 864.0f;
        p.maxMhz = 870.0f;
        p.defaultFrequencies = QStringList{"868.9", "869.1"};
        break;
    default:
        // Returning Plan() rather than p drops the known flag set above.
        return Plan();
    }
    return p;
}

QStringList as923ChannelFrequencies(int as923ChannelPlan)
{
    // Only channel plan 1 replaces the pair; 0 and any other value keep the table's.
    if (as923ChannelPlan == 1)
        return QStringList{"9214000000", "9216000000"};
    return {};
}

GET_LORA_GENGERAL_INFO defaultsRecord(const QString &planName, int as923ChannelPlan)
{
    // One row per plan name; the words fill paramWord and channel masks 1 to 5, in that order.
    struct Defaults
    {
        const char *name;
        const char *index;
        const char *words[6];
        const char *frequencies[3];
    };
    // Shorter initializer lists leave the remaining words and frequencies as null pointers, which
    // QLatin1String turns into empty texts. RU864, for instance, ends with an empty fre2 and empty
    // words after the first.
    static const Defaults table[] = {
        {"EU868", "4", {"0007"}, {"8681000000", "8683000000", "8685000000"}},
        {"IN865", "6", {"0007"}, {"8650625000", "8654025000", "8659850000"}},
        {"RU864", "10", {"0003"}, {"8689000000", "8691000000"}},
        {"US915", "7", {"FFFF", "FFFF", "FFFF", "FFFF", "00FF", "0000"}, {}},
        {"AU915", "3", {"FFFF", "FFFF", "FFFF", "FFFF", "00FF", "0000"}, {}},
        {"AS923", "2", {"0003"}, {"9232000000", "9234000000"}},
        {"KR920", "5", {"0007"}, {"9221000000", "9223000000", "9225000000"}},
        {"EU433", "1", {"0007"}, {"4331750000", "4333750000", "4335750000"}},
        {"CN470", "0", {"FFFF", "FFFF", "FFFF", "FFFF", "FFFF", "FFFF"}, {}},
    };
    GET_LORA_GENGERAL_INFO r;
    r.defaultsMarker = QLatin1String(defaultsMarker);
    // A linear scan by exact, case-sensitive name, where the first match fills the record and ends
    // the loop. A name with no row leaves every field except the marker at its default.
    for (const Defaults &d : table) {
        if (planName != QLatin1String(d.name))
            continue;
        r.frequenceIndex = QLatin1String(d.index);
        // Pointers to the six fields let one loop copy the row's words in order.
        QString *words[] = {&r.paramWord, &r.channelMask1, &r.channelMask2,
                            &r.channelMask3, &r.channelMask4, &r.channelMask5};
        for (int k = 0; k < 6; ++k)
            *words[k] = QLatin1String(d.words[k]);
        r.fre0 = QLatin1String(d.frequencies[0]);
        r.fre1 = QLatin1String(d.frequencies[1]);
        r.fre2 = QLatin1String(d.frequencies[2]);
        // For AS923 the channel plan may overwrite fre0 and fre1; fre2 stays empty either way.
        if (planName == QLatin1String("AS923")) {
            const QStringList pair = as923ChannelFrequencies(as923ChannelPlan);
            // Only a full pair is used, so channel plan 0 keeps the table's 9232000000 and
            // 9234000000.
            if (pair.size() == 2) {
                r.fre0 = pair.at(0);
                r.fre1 = pair.at(1);
            }
        }
        break;
    }
    return r;
}

QStringList txPowerTexts(int planIndex)
{
    QStringList texts;
    // Item i of the result is TX power step i; the texts follow powersOf one to one.
    const QStringList powers = powersOf(planIndex);
    for (int i = 0; i < powers.size(); ++i)
        texts << QStringLiteral("TXPower%1-%2 dBm").arg(i).arg(powers.at(i));
    // The one step of the US915 list written without the blank.
    if (planIndex == 7)
        texts[4] = QStringLiteral("TXPower4-22dBm");
    return texts;
}

// Each item pairs the shown text with the data rate number that the combo items carry as data,
// highest rate first.
DataRates fullDataRates()
{
    return {{"SF7-DR5", 5}, {"SF8-DR4", 4}, {"SF9-DR3", 3}, {"SF10-DR2", 2}, {"SF11-DR1", 1}, {"SF12-DR0", 0}};
}

DataRates shortDataRates()
{
    // The first four items, SF7-DR5 to SF10-DR2.
    return fullDataRates().mid(0, 4);
}

DataRates fixedDataRates(const QString &planShown, const QList<int> &channels)
{
    // Two flags record which kinds of channel are enabled. An empty channel list sets neither
    // flag, and that does not count as only-wide.
    bool narrow = false;
    bool wide = false;
    for (int channel : channels) {
        if (channel <= 63)
            narrow = true;
        else
            wide = true;
    }
    // Only-wide holds when every enabled channel is 64 or above; a mix of both kinds gets the
    // narrow list.
    const bool onlyWide = wide && !narrow;
    // US915 numbers its rates differently. The narrow list runs SF7-DR3 to SF10-DR0, and only 500
    // kHz channels leave just SF8-DR4.
    if (planShown == QLatin1String("US915")) {
        if (onlyWide)
            return {{"SF8-DR4", 4}};
        return {{"SF7-DR3", 3}, {"SF8-DR2", 2}, {"SF9-DR1", 1}, {"SF10-DR0", 0}};
    }
    // AU915 keeps the common numbering: SF8-DR6 for only-wide channels, otherwise the short list.
    if (planShown == QLatin1String("AU915"))
        return onlyWide ? DataRates{{"SF8-DR6", 6}} : shortDataRates();
    // Any other plan name, including CN470, gets all six rates.
    return fullDataRates();
}

bool isFixedFrequencyPlan(int planIndex)
{
    // Matches the plans for which plan() sets page 1 and for which fixedNote and fixedGroups have
    // entries.
    return planIndex == 0 || planIndex == 3 || planIndex == 7;
}

const char *fixedNote(int planIndex)
{
    // The texts are only marked for translation under context zelkTool, so callers translate the
    // returned source text themselves.
    switch (planIndex) {
    case 7:
        return QT_TRANSLATE_NOOP("zelkTool",
                                 "Note: \n64 channels numbered 0 to 63 utilizing LoRa 125 kHz BW starting at 902.3 MHz "
                                 "and incrementing linearly by 0.2 MHz to 914.9\n8 channels numbered 64 to 71 utilizing "
                                 "LoRa 500 kHz BW starting at 903.0 MHz and incrementing linearly by 1.6 MHz to 914.2");
    case 3:
        return QT_TRANSLATE_NOOP("zelkTool",
                                 "Note: \n64 channels numbered 0 to 63 utilizing LoRa 125 kHz BW starting at 915.2 MHz "
                                 "and incrementing linearly by 0.2 MHz to 927.8\n8 channels numbered 64 to 71 utilizing "
                                 "LoRa 500 kHz BW starting at 915.9 MHz and incrementing linearly by 1.6 MHz to 927.1");
    case 0:
        return QT_TRANSLATE_NOOP("zelkTool",
                                 "Note: \n80 channels numbered 0 to 79 utilizing LoRa 125 kHz BW starting at 470.3 MHz "
                                 "and incrementing linearly by 0.2 MHz to 486.1\n16 channels numbered 80 to 95 utilizing "
                                 "LoRa 125 kHz BW starting at 486.3 MHz and incrementing linearly by 0.2 MHz to 489.3");
    default:
        // Other plans get an empty string literal, never null.
        return "";
    }
}

QVariantMap fixedGroups(int planIndex)
{
    struct Group
    {
        const char *range;
        const char *spacing;
        const char *bandwidth;
    };
    // Filled per plan; each entry becomes the three map keys of its 1-based group number.
    QList<Group> groups;
    QString index5;
    switch (planIndex) {
    case 7:
        groups = {{"902.3 - 905.3", "0.2", "125"}, {"905.5 - 908.5", "0.2", "125"}, {"908.7 - 911.7", "0.2", "125"},
                  {"911.9 - 914.9", "0.2", "125"}, {"903.0 - 914.2", "1.6", "500"}};
        // fixIndex5 is the index range shown with the fifth group: the 500 kHz channels 64 to 71
        // for plans 7 and 3.
        index5 = QStringLiteral("64 - 71");
        break;
    case 3:
        groups = {{"915.2 - 918.2", "0.2", "125"}, {"918.4 - 921.4", "0.2", "125"}, {"921.6 - 924.6", "0.2", "125"},
                  {"924.8 - 927.8", "0.2", "125"}, {"915.9 - 927.1", "1.6", "500"}};
        index5 = QStringLiteral("64 - 71");
        break;
    case 0:
        groups = {{"470.3 - 473.3", "0.2", "125"}, {"473.5 - 476.5", "0.2", "125"}, {"476.7 - 479.7", "0.2", "125"},
                  {" 479.9 - 482.9", "0.2", "125"}, {"483.1 - 486.1", "0.2", "125"}, {"486.3 - 489.3", "0.2", "125"}};
        index5 = QStringLiteral("64 - 79");
        break;
    default:
        // Non-fixed plans return an empty map, with no fixIndex5 key.
        return {};
    }
    QVariantMap map;
    // Example: for plan 7, group n = 4 fills fixFre5 with 903.0 - 914.2, fixInt5 with 1.6 and
    // fixBW5 with 500. Plan 0 also fills fixFre6, fixInt6 and fixBW6.
    for (int n = 0; n < groups.size(); ++n) {
        const QString digit = QString::number(n + 1);
        map.insert(QStringLiteral("fixFre") + digit, QLatin1String(groups.at(n).range));
        map.insert(QStringLiteral("fixInt") + digit, QLatin1String(groups.at(n).spacing));
        map.insert(QStringLiteral("fixBW") + digit, QLatin1String(groups.at(n).bandwidth));
    }
    map.insert(QStringLiteral("fixIndex5"), index5);
    return map;
}

bool fixedHasSixthGroup(int planIndex)
{
    // True only for plan 0, the one plan whose fixedGroups has six groups.
    return planIndex == 0;
}

}
