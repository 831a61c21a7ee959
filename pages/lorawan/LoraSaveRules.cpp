/*
 * Turns the texts typed on the LoRaWAN tab into the forms a save writes. MHz texts become hertz or
 * 100 Hz counts, and channel rows and index lists become hexadecimal mask words. It also tells
 * whether a plan change warns and whether a field shows the key mask. No function keeps state;
 * parseFixedChannelIndex reports its first fault in the result, and fixedIndexMessage turns that
 * fault into the notice text.
 */
#include "lorawan/LoraSaveRules.h"

#include <QtGlobal>

#include <climits>

namespace LoraSaveRules {

namespace {

// Tenths of a kilohertz: exact for every text of at most four decimals.
qint64 tenKilohertzUnits(const QString &megahertzText)
{
    // Empty, non-numeric, zero and negative texts all give 0, which both callers pass on.
    bool ok = false;
    const double value = megahertzText.toDouble(&ok);
    if (!ok || value <= 0)
        return 0;
    // Rounding the double product removes the binary drift: 868.1 gives exactly 8681000 units.
    return qRound64(value * 10000.0);
}

bool decimalOf(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

// A channel index of the text: a decimal number, or a part that holds "ALL", which reads as
// 0 and enables every channel anyway. Any other text is refused, so that a typing slip
// never enables channel 0 unasked.
bool channelIndexOf(const QString &text, int *value)
{
    // A number is taken as it reads, even above the plan limit, which take() checks later.
    if (decimalOf(text, value))
        return true;
    *value = 0;
    // The test ignores case, so "all" and "xALLx" both pass, with the value 0.
    return text.toUpper().contains(QLatin1String("ALL"));
}

bool containsAny(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *part : parts) {
        if (text.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

}

QString frequencyHertz(const QString &megahertzText)
{
    // Appending two zeros turns 100 Hz units into hertz: 868.1 gives 8681000 and then 868100000,
    // and a failed parse gives 0 and so 000.
    return QString::number(tenKilohertzUnits(megahertzText)) + QLatin1String("00");
}

int frequencyHundredHertz(const QString &megahertzText)
{
    const qint64 units = tenKilohertzUnits(megahertzText);
    // Counts above INT_MAX, past about 214748 MHz, give 0 rather than a wrapped int.
    return units > qint64(INT_MAX) ? 0 : int(units);
}

QString eightChannelMask(const QVector<bool> &rows)
{
    int mask = 0;
    // Rows past index 7 are ignored, and row r sets bit r. Rows 0 to 2 checked give 7 and the text
    // 007; all eight give 00ff.
    for (int row = 0; row < rows.size() && row < 8; ++row) {
        if (rows.at(row))
            mask |= 1 << row;
    }
    return QLatin1String("00") + QString::number(mask, 16);
}

QString maskWordText(quint16 word)
{
    // Zero-padded to width 4: the word 0x00ff gives 00ff, and 0 gives 0000.
    return QStringLiteral("%1").arg(word, 4, 16, QLatin1Char('0'));
}

FixedIndexResult parseFixedChannelIndex(const QString &text, const QString &planName)
{
    FixedIndexResult r;
    QString prepared = text;
    // The full-width comma U+FF0C counts as a plain comma, so both separators split items.
    prepared.replace(QChar(0xFF0C), QLatin1Char(','));
    // Empty parts are kept, so itemCount counts every comma: "1,,2" gives 3.
    const QStringList items = prepared.split(QLatin1Char(','), Qt::KeepEmptyParts);
    r.itemCount = items.size();

    int limit = -1;
    FixedIndexResult::Fault limitFault = FixedIndexResult::None;
    // The limit follows a substring of the plan name. Other plans have no limit, and only bits 0
    // to 95 can be set for them.
    if (planName.contains(QLatin1String("US915")) || planName.contains(QLatin1String("AU915"))) {
        limit = 71;
        limitFault = FixedIndexResult::Limit71;
    } else if (planName.contains(QLatin1String("CN470"))) {
        limit = 95;
        limitFault = FixedIndexResult::Limit95;
    }
    // take rejects an index above the plan limit and records the plan's fault. The caller then
    // returns at once, with the words still all zero.
    auto take = [&](int index) {
        if (limit >= 0 && index > limit) {
            r.fault = limitFault;
            return false;
        }
        r.channels.insert(index);
        return true;
    };

    for (const QString &item : items) {
        // An item that is exactly ALL ends the walk. Items after it are not read, and the ALL
        // check below sets every word.
        if (item.toUpper() == QLatin1String("ALL"))
            break;
        // An empty item names no channel: "1,,2" and a trailing comma enable 1 and 2 only.
        if (item.isEmpty())
            continue;
        if (item.contains(QLatin1Char('-'))) {
            // "3-5" splits into two ends; "3-5-7" or "-5" fails with Hints.
            const QStringList ends = item.split(QLatin1Char('-'));
            int start = 0;
            int end = 0;
            // Both ends must be indices: "-5" must not enable channel 0 unasked.
            if (ends.size() != 2 || !channelIndexOf(ends.at(0), &start) || !channelIndexOf(ends.at(1), &end)) {
                r.fault = FixedIndexResult::Hints;
                return r;
            }
            // Without a plan limit nothing above channel 95 sets a bit: the walk stops there.
            const int last = limit >= 0 ? end : qMin(end, 95);
            // A start above the end walks nothing, so "9-3" names no channel.
            for (int index = start; index <= last; ++index) {
                if (!take(index))
                    return r;
            }
        } else {
            int index = 0;
            if (!channelIndexOf(item, &index)) {
                r.fault = FixedIndexResult::Hints;
                return r;
            }
            if (!take(index))
                return r;
        }
    }

    // Channel c sets bit c % 16 of word c / 16, so channel 17 sets bit 1 of word 1. Indices
    // outside 0 to 95, named when there is no limit, set no bit.
    for (int index : qAsConst(r.channels)) {
        if (index >= 0 && index <= 95)
            r.words[index / 16] |= quint16(1u << (index % 16));
    }
    // ALL anywhere in the text, even inside a range end, enables all 96 channels whatever else was
    // named.
    if (prepared.toUpper().contains(QLatin1String("ALL")))
        r.words.fill(0xffff);
    bool any = false;
    for (quint16 word : qAsConst(r.words))
        any = any || word != 0;
    // Checked after the ALL fill, so only a text that names no settable channel gets NoChannel.
    if (!any)
        r.fault = FixedIndexResult::NoChannel;
    return r;
}

const char *fixedIndexMessage(FixedIndexResult::Fault fault)
{
    switch (fault) {
    case FixedIndexResult::NoChannel:
        return QT_TRANSLATE_NOOP("zelkTool", "Please enable at least one channel.");
    case FixedIndexResult::Hints:
        return QT_TRANSLATE_NOOP("zelkTool", "Please enter the enabled channel index according to the hints.");
    case FixedIndexResult::Limit71:
        return QT_TRANSLATE_NOOP("zelkTool", "Only allows values in the range 0-71.");
    case FixedIndexResult::Limit95:
        return QT_TRANSLATE_NOOP("zelkTool", "Only allows values in the range 0-95.");
    case FixedIndexResult::None:
        break;
    }
    // None, and any value outside the enum, give null.
    return nullptr;
}

bool planChangeWarns(const QString &productName, const QString &swver, const QString &hwver)
{
    // Names holding ZV or JH never warn. This check comes first, so a name that also holds a model
    // from the next list does not warn.
    if (containsAny(productName, {"ZV", "JH"}))
        return false;
    if (containsAny(productName, {"Y6", "Z9", "RI731", "ZA732"})) {
        // The major software number is the text before the first dot: 2.1.0 gives 2, and so no
        // warning.
        if (swver.section(QLatin1Char('.'), 0, 0).toInt() >= 2)
            return false;
        bool ok = false;
        const double hardware = hwver.toDouble(&ok);
        // Below software 2, the warning is skipped only for a hardware text that reads as at least
        // 2.0; an unreadable version warns.
        return !(ok && hardware >= 2.0);
    }
    // Any other model warns.
    return true;
}

bool isMaskedKeyText(const QString &text)
{
    return text.contains(QLatin1String("***"));
}

QString maskedValueSentinel()
{
    return QStringLiteral("WDM TKNKZAT JLZCNVTPKJTEAXQ");
}

QString exportKeyMask()
{
    // Ten asterisks, which isMaskedKeyText also recognises because the text holds ***.
    return QString(10, QLatin1Char('*'));
}

}
