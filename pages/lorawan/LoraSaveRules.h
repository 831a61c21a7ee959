#ifndef LORASAVERULES_H
#define LORASAVERULES_H

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// What the LoRaWAN tab saves make of the typed texts: frequencies in whole units, the channel
// masks of both channel pages, the enabled-index text of the fixed plans, the plan-change
// warning and the masked keys.
namespace LoraSaveRules {

// A frequency typed in MHz as whole hertz text, computed from the decimal text (never in single
// precision, never with an exponent): "868.1" -> "868100000"; not a number -> "000".
QString frequencyHertz(const QString &megahertzText);
// A frequency typed in MHz as whole units of 100 Hz: "869.525" -> 8695250; not a number -> 0.
int frequencyHundredHertz(const QString &megahertzText);

// The eight-channel mask of rows 0 to 7: "00" and lower-case hexadecimal without leading zeros.
QString eightChannelMask(const QVector<bool> &rows);
// One mask word as four lower-case hexadecimal digits.
QString maskWordText(quint16 word);

// The enabled-index text of a fixed-frequency plan, read against the plan name shown.
struct FixedIndexResult
{
    enum Fault { None, NoChannel, Hints, Limit71, Limit95 } fault = None;
    QVector<quint16> words = QVector<quint16>(6, 0);   // channels 0 to 95, word 0 first
    QSet<int> channels;                                 // the indices the text named
    int itemCount = 0;                                  // items after the comma split
};
FixedIndexResult parseFixedChannelIndex(const QString &text, const QString &planName);
// The notice of a fault (untranslated source text, context "zelkTool"); null for None.
const char *fixedIndexMessage(FixedIndexResult::Fault fault);

// Whether a plan change warns that the module resets, by model and firmware.
bool planChangeWarns(const QString &productName, const QString &swver, const QString &hwver);

// A key or address field showing the key mask (any text holding "***").
bool isMaskedKeyText(const QString &text);
// What the worker leaves unwritten: the device keeps its own value.
QString maskedValueSentinel();
// The text the configuration export holds in place of keys and EUIs.
QString exportKeyMask();

}

#endif // LORASAVERULES_H
