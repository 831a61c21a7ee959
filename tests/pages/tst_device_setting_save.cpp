/*
 * Drives the Save logic of the Device Settings page without a window: checkValuePair,
 * checkSettings, the style reset list, settingsMap and exportSection. Helpers in the anonymous
 * namespace build an Input from a compact QVariantMap, so each table row describes a form by
 * widget names and values. The checks test expects checkSettings to stop at the first fault and
 * return its message together with the edits to mark, both empty when the form passes. The map
 * test checks the keys settingsMap writes, by value and by metatype, plus keys that must be
 * missing and a fixed set that must always be present.
 */
#include "devicesetting/DeviceSettingSave.h"

#include <QtTest>

using namespace DeviceSettingSave;

namespace {

// This sentence is appended to each pair-range message below, after the range text.
const QString pairSentence = QStringLiteral("And the first input value could not be equal to the second input value.");
// This message is expected when a continue time is neither 0 nor a whole multiple of the collect
// interval.
const QString multipleSentence = QStringLiteral("Invalid value! Valid: 0 or integer multiple of collecting interval.");
// This order message is expected when the collect interval frame is shown, and shortOrder when it
// is not.
const QString longOrder =
    QStringLiteral("Invalid value! Valid value: data collecting interval <= continue time <= lock time");
const QString shortOrder = QStringLiteral("Invalid value! Valid value: continue time <= lock time");

// A form as the save sees it, from a compact description: a text shows the edit with that
// text, a bool shows the check box ticked or not, an int selects a combo box's item (its
// data is the index), nothing shows a frame; a leading "-" keeps the widget hidden.
Input formOf(const QVariantMap &fields)
{
    // Each key adds or updates the one Field stored under its bare name, and fields not named in
    // the map keep Field's defaults.
    Input in;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        QString name = it.key();
        // A leading minus only marks the widget hidden; the name without it is the one the save
        // looks up.
        const bool hidden = name.startsWith(QLatin1Char('-'));
        if (hidden)
            name.remove(0, 1);
        Field &f = in.fields[name];
        f.visible = !hidden;
        const QVariant &v = it.value();
        // The QVariant type decides the widget kind, so callers must pass bool, int or string
        // literals exactly: 0 becomes an index, while "0" becomes a text.
        if (v.userType() == QMetaType::Bool) {
            f.checked = v.toBool();
        } else if (v.userType() == QMetaType::Int) {
            f.index = v.toInt();
            f.data = v.toInt();
            // Unit combos also get their item text. Index 0 is °C and any other index is °F. A
            // pressure index outside 0 to 2, such as -1, gives an empty text through
            // QStringList::value.
            if (name == QLatin1String("loraTempUnit_cbx"))
                f.text = f.index == 0 ? QString::fromUtf8("\u00b0C") : QString::fromUtf8("\u00b0F");
            else if (name == QLatin1String("pressureUnit_cbx"))
                f.text = QStringList{"kPa", "Bar", "MPa"}.value(f.index);
        } else if (v.isValid()) {
            f.text = v.toString();
        }
    }
    return in;
}

// A shown threshold row of quantity q with its values frame and the given edits.
QVariantMap row(const QString &q, const QVariantMap &edits, bool withInterval = false)
{
    // The values frame is always added. For example, row("Temp", {{"over", "801"}}) adds only
    // thresholdSettingTempData_frame and thresholdTempGrater_lineedit holding 801.
    QVariantMap m{{QStringLiteral("thresholdSetting%1Data_frame").arg(q), QVariant()}};
    if (withInterval) {
        m.insert(QStringLiteral("threshold%1CollectInterval_frame").arg(q), QVariant());
        // With the interval frame, the interval edit is always shown, and it is empty unless an
        // interval is given.
        m.insert(QStringLiteral("threshold%1CollectInterval_lineedit").arg(q), edits.value("interval", ""));
    }
    // Short keys map to the widget name parts, keeping the page's own spelling Grater; parts
    // missing from edits get no widget at all.
    const QPair<const char *, const char *> parts[] = {
        {"over", "Grater"}, {"below", "Less"}, {"continue", "ContinueTime"}, {"lock", "LockTime"}};
    for (const auto &part : parts) {
        if (edits.contains(QLatin1String(part.first)))
            m.insert(QStringLiteral("threshold%1%2_lineedit").arg(q, QLatin1String(part.second)),
                     edits.value(QLatin1String(part.first)));
    }
    // Without the frame, an interval that is still given is added as a hidden edit, so the save
    // sees its value but not a shown edit.
    if (!withInterval && edits.contains("interval"))
        m.insert(QStringLiteral("-threshold%1CollectInterval_lineedit").arg(q), edits.value("interval"));
    return m;
}

QVariantMap merged(QVariantMap a, const QVariantMap &b)
{
    // Keys of b replace those of a; a is taken by value, so neither argument changes.
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

QString edit(const QString &q, const char *part)
{
    // For example, edit("Temp", "Less") gives thresholdTempLess_lineedit.
    return QStringLiteral("threshold%1%2_lineedit").arg(q, QLatin1String(part));
}

} // namespace

// Registers Input so that a whole form can be a QTest column.
Q_DECLARE_METATYPE(Input)

// The Save of the Device Settings page without a window: the checks in their order with
// their messages and marked fields, checkValuePair, and the settings map per model.
class tst_DeviceSettingSave : public QObject
{
    Q_OBJECT

private slots:
    void valuePair_data();
    void valuePair();
    void checks_data();
    void checks();
    void styleResetList();
    void map_data();
    void map();
    void exportCopyDropsPasswords();

private:
    // Adds one checks row. pn, nfc and productName default to empty and false because most rows
    // need no identity.
    void addCheck(const char *name, const QString &subType, const QVariantMap &fields, const QStringList &marked,
                  const QString &message, const QString &pn = QString(), bool nfc = false,
                  const QString &productName = QString());
};

void tst_DeviceSettingSave::valuePair_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("passes");
    // Bounds 0 to 100 throughout.
    QTest::newRow("both empty") << "" << "" << false;
    // One value alone is enough when it lies in range.
    QTest::newRow("only first, in range") << "50" << "" << true;
    QTest::newRow("only second, in range") << "" << "100" << true;
    QTest::newRow("only first, out of range") << "101" << "" << false;
    QTest::newRow("equal values") << "40" << "40" << false;
    // Equality is numeric, so 40 and 40.0 also fail. The order of the two values does not matter,
    // as 10 and 60 pass.
    QTest::newRow("equal as numbers") << "40" << "40.0" << false;
    QTest::newRow("unordered pair in range") << "10" << "60" << true;
    QTest::newRow("one value out of range") << "10" << "-1" << false;
    QTest::newRow("bounds inclusive") << "100" << "0" << true;
}

void tst_DeviceSettingSave::valuePair()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, passes);
    // The bounds are passed as text with the maximum before the minimum, so both values must lie
    // within 0 to 100, ends included.
    QCOMPARE(checkValuePair(first, second, "100", "0"), passes);
}

void tst_DeviceSettingSave::addCheck(const char *name, const QString &subType, const QVariantMap &fields,
                                     const QStringList &marked, const QString &message, const QString &pn, bool nfc,
                                     const QString &productName)
{
    // formOf builds the widgets, and the identity fields are set afterwards because the map cannot
    // carry them.
    Input in = formOf(fields);
    in.subType = subType;
    in.pn = pn;
    in.nfcLink = nfc;
    in.productName = productName;
    QTest::newRow(name) << in << marked << message;
}

// Each row gives the form, the edits expected to be marked in order, and the message. An empty
// list and an empty message mean the form passes every check.
void tst_DeviceSettingSave::checks_data()
{
    QTest::addColumn<Input>("in");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("message");
    const QString ri = "loraReportingInterval_lineedit";
    const QString rt = "responseTime_lineedit";
    const QVariantMap none;

    // Reporting interval and response time
    addCheck("reporting 0 other device", "ZV610-E0", {{ri, "0"}}, {ri}, "Valid Range: 1-1080.");
    // Ordinary sub-types accept 1 to 1080, and empty or non-numeric text fails just as 0 does.
    addCheck("reporting empty", "ZV610-E0", {{ri, ""}}, {ri}, "Valid Range: 1-1080.");
    addCheck("reporting letters", "ZV610-E0", {{ri, "ab"}}, {ri}, "Valid Range: 1-1080.");
    addCheck("reporting 1 and 1080 pass", "ZV610-E0", {{ri, "1080"}}, {}, "");
    addCheck("reporting 1081", "ZV610-E0", {{ri, "1081"}}, {ri}, "Valid Range: 1-1080.");
    // A CO2 sub-type or a JH832 sub-type raises the minimum to 2.
    addCheck("reporting 1 on CO2", "JH830-CO2", {{ri, "1"}}, {ri}, "Valid Range: 2-1080.");
    addCheck("reporting 1 on JH832", "JH832-E0", {{ri, "1"}}, {ri}, "Valid Range: 2-1080.");
    // The Y6 product name caps the interval at 30, but the next row shows that a CO2 sub-type on
    // Y6 passes 31.
    addCheck("reporting 31 on Y6", "KQ23Y6-P3", {{ri, "31"}}, {ri}, "Valid Range: 1-30.", {}, false, "KQ23Y6");
    addCheck("reporting 31 on Y6 with CO2", "KQ23Y6-CO2", {{ri, "31"}}, {}, "", {}, false, "KQ23Y6");
    // Hidden edits are skipped, whatever they hold.
    addCheck("reporting hidden", "ZV610-E0", {{"-" + ri, "0"}}, {}, "");
    // Response time accepts 10 to 6000, both ends included.
    addCheck("response 9", "", {{rt, "9"}}, {rt}, "Valid Range: 10-6000.");
    addCheck("response 10", "", {{rt, "10"}}, {}, "");
    addCheck("response 6000", "", {{rt, "6000"}}, {}, "");
    addCheck("response 6001", "", {{rt, "6001"}}, {rt}, "Valid Range: 10-6000.");
    addCheck("response hidden", "", {{"-" + rt, "6001"}}, {}, "");

    // Password change
    const QVariantMap pwd{{"channelChangePwd_cb", true}};
    // Password faults mark no edit. On a non-NFC link, the old password must have six characters
    // before anything else is checked.
    addCheck("old password short on serial", "",
             merged(pwd, {{"channelOldPwd_lineedit", "12345"}, {"channelNewPwd_lineedit", "abcdef"},
                          {"channelReNewPwd_lineedit", "abcdef"}}),
             {}, "Please enter a 6-character password.");
    // Over NFC, the old password is not checked at all.
    addCheck("old password not checked on NFC", "",
             merged(pwd, {{"channelOldPwd_lineedit", ""}, {"channelNewPwd_lineedit", "abcdef"},
                          {"channelReNewPwd_lineedit", "abcdef"}}),
             {}, "", {}, true);
    // The mismatch is reported before any length check, so abc against abcd gives the mismatch
    // message.
    addCheck("mismatch on NFC", "",
             merged(pwd, {{"channelNewPwd_lineedit", "abc"}, {"channelReNewPwd_lineedit", "abcd"}}), {},
             "New Password and Confirm Password do not match.", {}, true);
    addCheck("mismatch after old", "",
             merged(pwd, {{"channelOldPwd_lineedit", "123456"}, {"channelNewPwd_lineedit", "abcdef"},
                          {"channelReNewPwd_lineedit", "abcdeg"}}),
             {}, "New Password and Confirm Password do not match.");
    // New passwords that match still need six characters.
    addCheck("new password of 5", "",
             merged(pwd, {{"channelOldPwd_lineedit", "123456"}, {"channelNewPwd_lineedit", "abcde"},
                          {"channelReNewPwd_lineedit", "abcde"}}),
             {}, "Please enter a 6-character password.");
    // With the change box unticked, the password edits are not checked.
    addCheck("box unticked checks nothing", "",
             {{"channelChangePwd_cb", false}, {"channelNewPwd_lineedit", "x"}}, {}, "");

    // Calibration ranges
    const QString ct = "calibrationSettingTemp_lineedit";
    // GX sub-types limit the temperature offset to -100..100 and others to -3276..3276. These
    // messages use a full-width colon, which the exact compare requires.
    addCheck("temperature offset 150 on GX", "ZV610-GX", {{ct, "150"}}, {ct},
             QString::fromUtf8("Temperature Valid Range：-100-100."));
    addCheck("temperature offset 150 elsewhere", "ZV610-E0", {{ct, "150"}}, {}, "");
    addCheck("temperature offset 3277", "ZV610-E0", {{ct, "3277"}}, {ct},
             QString::fromUtf8("Temperature Valid Range：-3276-3276."));
    const QString cp = "calibrationSettingPressure_lineedit";
    // The pressure offset range follows the unit combo: kPa allows at least ±1600, Bar ±16 and MPa
    // ±1.
    addCheck("pressure 1.5 kPa", "", {{cp, "1.5"}, {"pressureUnit_cbx", 0}}, {}, "");
    addCheck("pressure 1.5 Bar", "", {{cp, "1.5"}, {"pressureUnit_cbx", 1}}, {}, "");
    addCheck("pressure 1.5 MPa", "", {{cp, "1.5"}, {"pressureUnit_cbx", 2}}, {cp},
             QString::fromUtf8("Pressure Valid Range：-1-1."));
    addCheck("pressure -1600 kPa", "", {{cp, "-1600"}, {"pressureUnit_cbx", 0}}, {}, "");
    addCheck("pressure 17 Bar", "", {{cp, "17"}, {"pressureUnit_cbx", 1}}, {cp},
             QString::fromUtf8("Pressure Valid Range：-16-16."));
    const QString cc = "calibrationSettingConductivity_lineedit";
    // A decimal conductivity offset reads as 0 and so passes, while the integer 20001 is out of
    // range.
    addCheck("conductivity 20000.5 reads 0", "", {{cc, "20000.5"}}, {}, "");
    addCheck("conductivity 20001", "", {{cc, "20001"}}, {cc}, QString::fromUtf8("Conductivity Valid Range：-20000-20000."));
    const QString sv = "calibrationSettingDistanceAbnormalSetValue_lineedit";
    const QString fv = "calibrationSettingDistanceAbnormalFinnalValue_lineedit";
    // This check needs the set-value frame to be shown. The final-value range in the message comes
    // from the pn code, and both the set and final edits are marked.
    addCheck("distance set value 0.05 N6P1", "", {{"calibrationSettingDistanceAbnormalSetValue2_frame", QVariant()}, {sv, "0.05"}},
             {sv, fv}, QString::fromUtf8("Set value range：0.1%~100%, Final value range: 10mm~10000mm"), "ZV620-N6P1");
    addCheck("distance set value empty N2P7", "", {{"calibrationSettingDistanceAbnormalSetValue2_frame", QVariant()}, {sv, ""}},
             {sv, fv}, QString::fromUtf8("Set value range：0.1%~100%, Final value range: 5mm~5000mm"), "ZV620-N2P7");
    // Without a pn, 0.1 passes, so the lower bound of the set value is inclusive.
    addCheck("distance set value 0.1 passes", "", {{"calibrationSettingDistanceAbnormalSetValue2_frame", QVariant()}, {sv, "0.1"}},
             {}, "");
    const QString ch = "calibrationSettingH2S_lineedit";
    // The H2S offset range follows the gas tag in the sub-type: NH3 allows ±200 and CO2 ±2000, and
    // the H2S tag lets 300 pass.
    addCheck("H2S offset 300 on NH3", "ZV650-NH3", {{ch, "300"}}, {ch}, QString::fromUtf8("Valid Range：-200-200."));
    addCheck("H2S offset 300 on H2S", "ZV650-H2S", {{ch, "300"}}, {}, "");
    addCheck("H2S offset 2001 on CO2", "ZV650-CO2", {{ch, "2001"}}, {ch}, QString::fromUtf8("Valid Range：-2000-2000."));
    addCheck("hidden calibration row", "ZV610-GX", {{"-" + ct, "150"}}, {}, "");
    // LoRa calibration values are checked only while the allow box is ticked, with temperature
    // within ±70 and humidity within ±90.
    addCheck("LoRa temperature 71", "",
             {{"loraAllowCalibration_cb", true}, {"loraTempCaliVal_lineedit", "71.0"}}, {"loraTempCaliVal_lineedit"},
             "Valid Range: -70-70.");
    addCheck("LoRa humidity -91", "",
             {{"loraAllowCalibration_cb", true}, {"loraHumiCaliVal_lineedit", "-91"}}, {"loraHumiCaliVal_lineedit"},
             "Valid Range: -90-90.");
    addCheck("LoRa calibration unticked", "",
             {{"loraAllowCalibration_cb", false}, {"loraTempCaliVal_lineedit", "99.0"}}, {}, "");

    // Temperature and humidity thresholds
    const QString tl = edit("Temp", "Less"), tg = edit("Temp", "Grater");
    const QString ti = edit("Temp", "CollectInterval"), tc = edit("Temp", "ContinueTime"), tk = edit("Temp", "LockTime");
    const QVariantMap celsius{{"loraTempUnit_cbx", 0}}, fahrenheit{{"loraTempUnit_cbx", 1}};
    // Temperature pairs mark less before greater and add pairSentence after the range in the
    // selected unit; PT100 allows -200 to 800 °C.
    addCheck("PT100 in Celsius", "ZV610-PT100-E0", merged(celsius, row("Temp", {{"over", "801"}, {"below", ""}})),
             {tl, tg}, "Valid Range: -200-800 \u00b0C. " + pairSentence);
    addCheck("PT100 800 passes", "ZV610-PT100-E0", merged(celsius, row("Temp", {{"over", "800"}, {"below", "-200"}})),
             {}, "");
    addCheck("GX 70 passes", "ZV610-GX", merged(celsius, row("Temp", {{"over", "70"}, {"below", ""}})), {}, "");
    addCheck("GX 71 fails", "ZV610-GX", merged(celsius, row("Temp", {{"over", "71"}, {"below", ""}})), {tl, tg},
             "Valid Range: -40-70 \u00b0C. " + pairSentence);
    // GX allows -40 to 70 °C, which in Fahrenheit is -40 to 158 °F, both ends included.
    addCheck("GX 158 F passes", "ZV610-GX", merged(fahrenheit, row("Temp", {{"over", "158"}, {"below", "-40"}})), {},
             "");
    addCheck("GX -41 F fails", "ZV610-GX", merged(fahrenheit, row("Temp", {{"over", ""}, {"below", "-41"}})), {tl, tg},
             "Valid Range: -40-158 \u00b0F. " + pairSentence);
    // JH sub-types allow -4 to 158 °F.
    addCheck("JH in Fahrenheit", "JH830-E0", merged(fahrenheit, row("Temp", {{"over", "159"}})), {tl, tg},
             "Valid Range: -4-158 \u00b0F. " + pairSentence);
    // Two empty limits are a fault and are reported with the same pair message.
    addCheck("both empty", "ZV610-PT100", merged(celsius, row("Temp", {{"over", ""}, {"below", ""}})), {tl, tg},
             "Valid Range: -200-800 \u00b0C. " + pairSentence);
    addCheck("equal pair", "ZV610-GX", merged(celsius, row("Temp", {{"over", "25"}, {"below", "25"}})), {tl, tg},
             "Valid Range: -40-70 \u00b0C. " + pairSentence);
    // A sub-type without bounds leaves both numbers out of the message, and any value fails.
    addCheck("no bounds for the sub-type", "ZV610-E0", merged(celsius, row("Temp", {{"over", "1"}})), {tl, tg},
             "Valid Range: - \u00b0C. " + pairSentence);
    // The limits are compared after conversion to Celsius: 300.1 and 300 °F are expected to count
    // as equal, while 301 and 300 °F are not.
    addCheck("Fahrenheit limits equal in Celsius", "ZV610-PT100",
             merged(fahrenheit, row("Temp", {{"over", "300.1"}, {"below", "300"}})), {tl, tg},
             "Valid Range: -328-1472 \u00b0F. " + pairSentence);
    addCheck("Fahrenheit limits apart in Celsius", "ZV610-PT100",
             merged(fahrenheit, row("Temp", {{"over", "301"}, {"below", "300"}})), {}, "");
    // With the frame shown, the collect interval must lie within 1 to 30.
    addCheck("interval 0", "ZV610-GX", merged(celsius, row("Temp", {{"over", "30"}, {"interval", "0"}}, true)), {ti},
             "Valid Range: 1-30.");
    addCheck("interval 31", "ZV610-GX", merged(celsius, row("Temp", {{"over", "30"}, {"interval", "31"}}, true)),
             {ti}, "Valid Range: 1-30.");
    // A continue time must be 0 or a whole multiple of the interval. Here 15 with 10 fails, and
    // continue is marked before interval.
    addCheck("interval 10 continue 15", "ZV610-GX",
             merged(celsius, row("Temp", {{"over", "30"}, {"interval", "10"}, {"continue", "15"}, {"lock", "30"}}, true)),
             {tc, ti}, multipleSentence);
    // A loaded interval of 1.5 fails the multiple check even though 3 is twice 1.5; with it, only
    // a continue time of 0 passes.
    addCheck("loaded interval 1.5 with a continue time", "ZV610-GX",
             merged(celsius, row("Temp", {{"over", "30"}, {"interval", "1.5"}, {"continue", "3"}, {"lock", "6"}}, true)),
             {tc, ti}, multipleSentence);
    addCheck("loaded interval 1.5 with continue 0", "ZV610-GX",
             merged(celsius, row("Temp", {{"over", "30"}, {"interval", "1.5"}, {"continue", "0"}, {"lock", "6"}}, true)),
             {}, "");
    // The rule interval ≤ continue ≤ lock must hold, or all three edits are marked. The next row,
    // 20, 20, 10, fails only because lock is below continue.
    addCheck("interval 10 continue 20 lock 15", "ZV610-GX",
             merged(celsius, row("Temp", {{"over", "30"}, {"interval", "10"}, {"continue", "20"}, {"lock", "15"}}, true)),
             {ti, tc, tk}, longOrder);
    addCheck("interval 20 continue 20 lock 10", "ZV610-GX",
             merged(celsius, row("Temp", {{"over", "30"}, {"interval", "20"}, {"continue", "20"}, {"lock", "10"}}, true)),
             {ti, tc, tk}, longOrder);
    // A lock time of 0 skips the order check, even though continue exceeds interval here.
    addCheck("continue 30 lock 0 skips the order", "ZV610-GX",
             merged(celsius, row("Temp", {{"over", "30"}, {"interval", "10"}, {"continue", "30"}, {"lock", "0"}}, true)),
             {}, "");
    // Without the interval frame, the message names only continue ≤ lock, yet the hidden interval
    // edit is still marked with the other two.
    addCheck("no interval frame: short message", "ZV610-GX",
             merged(celsius, row("Temp", {{"over", "30"}, {"interval", "9"}, {"continue", "5"}, {"lock", "3"}})),
             {ti, tc, tk}, shortOrder);
    // A hidden values frame skips the whole row, even with an over value of 999.
    addCheck("hidden temperature values", "ZV610-GX", {{"-thresholdSettingTempData_frame", QVariant()}, {tg, "999"}},
             {}, "");
    const QString hl = edit("Humi", "Less"), hg = edit("Humi", "Grater");
    // Humidity limits are 0 to 100%, and a single value is checked alone.
    addCheck("humidity 101", "", row("Humi", {{"over", "101"}}), {hl, hg}, "Valid Range: 0-100%. " + pairSentence);
    addCheck("humidity -1", "", row("Humi", {{"below", "-1"}}), {hl, hg}, "Valid Range: 0-100%. " + pairSentence);

    // Soil, liquid level, distance
    const QString sl = edit("Soil", "Less"), sg = edit("Soil", "Grater");
    // Soil allows 0 to 100 inclusive, so 100.5 fails.
    addCheck("soil 100 and 0", "", row("Soil", {{"over", "100"}, {"below", "0"}}), {}, "");
    addCheck("soil 100.5", "", row("Soil", {{"over", "100.5"}}), {sl, sg}, "Valid Range: 0-100%. " + pairSentence);
    // The multiple check applies without a lock time too, because 12 is not a multiple of 5.
    addCheck("soil interval 5 continue 12", "",
             row("Soil", {{"over", "40"}, {"interval", "5"}, {"continue", "12"}}, true),
             {edit("Soil", "ContinueTime"), edit("Soil", "CollectInterval")}, multipleSentence);
    const QString ll = edit("Liquid", "Less"), lg = edit("Liquid", "Grater");
    // The liquid range comes from the code in the pn: Q1E6 gives 0 to 3 m and Q9E4 gives 0 to 50
    // m. A pn without such a code leaves the maximum blank, so any value fails.
    addCheck("liquid Q1E6", "", row("Liquid", {{"over", "4"}}), {ll, lg}, "Valid Range: 0-3 m. " + pairSentence,
             "ZV630-Q1E6");
    addCheck("liquid Q9E4 50", "", row("Liquid", {{"over", "50"}}), {}, "", "ZV630-Q9E4");
    addCheck("liquid Q9E4 50.1", "", row("Liquid", {{"over", "50.1"}}), {ll, lg},
             "Valid Range: 0-50 m. " + pairSentence, "ZV630-Q9E4");
    addCheck("liquid without code", "", row("Liquid", {{"over", "1"}}), {ll, lg}, "Valid Range: 0- m. " + pairSentence,
             "ZV630-E0");
    const QString dl = edit("Distance", "Less"), dg = edit("Distance", "Grater");
    // Distance marks greater before less, unlike the other rows. N2P7 allows 0.3 to 5 m and N6P1
    // 0.5 to 10 m, with the minimum included.
    addCheck("distance N2P7 below 0.2", "", row("Distance", {{"below", "0.2"}}), {dg, dl},
             "Valid Range: 0.3-5 m. " + pairSentence, "ZV620-N2P7");
    addCheck("distance N6P1 below 0.4", "", row("Distance", {{"below", "0.4"}}), {dg, dl},
             "Valid Range: 0.5-10 m. " + pairSentence, "ZV620-N6P1");
    addCheck("distance N6P1 0.5", "", row("Distance", {{"below", "0.5"}}), {}, "", "ZV620-N6P1");

    // PAR, CO2, H2S, conductivity, pressure, illumination, TVOC
    addCheck("PAR 4000 and 0", "", row("PAR", {{"over", "4000"}, {"below", "0"}}), {}, "");
    // PAR allows 0 to 4000.
    addCheck("PAR 4001", "", row("PAR", {{"over", "4001"}}), {edit("PAR", "Less"), edit("PAR", "Grater")},
             "Valid Range: 0-4000. " + pairSentence);
    // The long order message applies here because lock 8 is below continue 10.
    addCheck("PAR interval 5 continue 10 lock 8", "",
             row("PAR", {{"over", "1"}, {"interval", "5"}, {"continue", "10"}, {"lock", "8"}}, true),
             {edit("PAR", "CollectInterval"), edit("PAR", "ContinueTime"), edit("PAR", "LockTime")}, longOrder);
    const QString co2g = edit("Co2", "Grater");
    // With the below edit hidden, the over value is checked alone against 401..5000. Only the over
    // edit is marked, and the message ends after the range without pairSentence.
    addCheck("CO2 400 with the below hidden", "",
             {{"thresholdSettingCo2Data_frame", QVariant()}, {co2g, "400"}, {"-" + edit("Co2", "Less"), ""}}, {co2g},
             "Valid Range: 401-5000. ");
    addCheck("CO2 401 with the below hidden", "",
             {{"thresholdSettingCo2Data_frame", QVariant()}, {co2g, "401"}, {"-" + edit("Co2", "Less"), ""}}, {}, "");
    // With both edits shown, 400 fails the pair check and both edits are marked.
    addCheck("CO2 pair 400", "", row("Co2", {{"over", "400"}, {"below", "600"}}),
             {edit("Co2", "Less"), co2g}, "Valid Range: 401-5000. " + pairSentence);
    // CO2 intervals start at 2.
    addCheck("CO2 interval 1", "", row("Co2", {{"over", "500"}, {"below", "", }, {"interval", "1"}}, true),
             {edit("Co2", "CollectInterval")}, "Valid Range: 2-30.");
    // A typed interval of 2.5 fails the multiple check with continue 5, just as the loaded 1.5 did
    // for temperature.
    addCheck("CO2 typed interval 2.5", "",
             row("Co2", {{"over", "500"}, {"below", ""}, {"interval", "2.5"}, {"continue", "5"}}, true),
             {edit("Co2", "ContinueTime"), edit("Co2", "CollectInterval")}, multipleSentence);
    const QString h2si = edit("H2S", "CollectInterval");
    // H2S intervals lie within 30 to 1800, both ends included.
    addCheck("H2S interval 29", "ZV650-H2S", row("H2S", {{"over", "10"}, {"interval", "29"}}, true), {h2si},
             "Valid Range: 30-1800.");
    addCheck("H2S interval 30", "ZV650-H2S", row("H2S", {{"over", "10"}, {"interval", "30"}}, true), {}, "");
    addCheck("H2S interval 1800", "ZV650-H2S", row("H2S", {{"over", "10"}, {"interval", "1800"}}, true), {}, "");
    addCheck("H2S interval 1801", "ZV650-H2S", row("H2S", {{"over", "10"}, {"interval", "1801"}}, true), {h2si},
             "Valid Range: 30-1800.");
    // H2S limits follow the gas tag: NH3 allows up to 200 and CO2 accepts 2000, while without a
    // tag the maximum is blank.
    addCheck("H2S 250 on NH3", "ZV650-NH3", row("H2S", {{"over", "250"}}), {edit("H2S", "Less"), edit("H2S", "Grater")},
             "Valid Range: 0-200. " + pairSentence);
    addCheck("H2S 2000 on CO2", "ZV650-CO2", row("H2S", {{"over", "2000"}}), {}, "");
    addCheck("H2S without a tag", "ZV650-E0", row("H2S", {{"over", "1"}}), {edit("H2S", "Less"), edit("H2S", "Grater")},
             "Valid Range: 0-. " + pairSentence);
    // Conductivity uses the multiple rule, so 12 fails with interval 5 while 15 passes.
    addCheck("conductivity interval 5 continue 12", "",
             row("Conductivity", {{"over", "100"}, {"interval", "5"}, {"continue", "12"}}, true),
             {edit("Conductivity", "ContinueTime"), edit("Conductivity", "CollectInterval")}, multipleSentence);
    addCheck("conductivity interval 5 continue 15", "",
             row("Conductivity", {{"over", "100"}, {"interval", "5"}, {"continue", "15"}}, true), {}, "");
    // Pressure limits follow the unit. In Bar, 17 fails against 0..16, with no full stop before
    // pairSentence; in kPa it passes.
    addCheck("pressure 17 in Bar", "", merged(row("Pressure", {{"over", "17"}}), {{"pressureUnit_cbx", 1}}),
             {edit("Pressure", "Less"), edit("Pressure", "Grater")}, "Valid Range: 0-16 " + pairSentence);
    addCheck("pressure 17 in kPa", "", merged(row("Pressure", {{"over", "17"}}), {{"pressureUnit_cbx", 0}}), {}, "");
    // Illumination allows 0 to 32767.
    addCheck("illumination 32768", "", row("Illumination", {{"over", "32768"}}),
             {edit("Illumination", "Less"), edit("Illumination", "Grater")}, "Valid Range: 0-32767. " + pairSentence);
    const QString tv = edit("TVOC", "Grater");
    // TVOC has one edit, which is checked and marked alone against 0..1000 without pairSentence. A
    // decimal value reads as 0 and passes.
    addCheck("TVOC 1000", "", {{"thresholdSettingTVOCData_frame", QVariant()}, {tv, "1000"}}, {}, "");
    addCheck("TVOC 1001", "", {{"thresholdSettingTVOCData_frame", QVariant()}, {tv, "1001"}}, {tv},
             "Valid Range: 0-1000. ");
    addCheck("TVOC -1", "", {{"thresholdSettingTVOCData_frame", QVariant()}, {tv, "-1"}}, {tv}, "Valid Range: 0-1000. ");
    addCheck("TVOC 12.5 reads 0", "", {{"thresholdSettingTVOCData_frame", QVariant()}, {tv, "12.5"}}, {}, "");

    // Timing ranges and alarms
    addCheck("temperature continue 31", "ZV610-GX",
             merged(celsius, row("Temp", {{"over", "30"}, {"continue", "31"}, {"lock", "0"}})), {tc},
             QString::fromUtf8("Continue Time: Valid Range：0-30."));
    // Continue and lock times are limited to 0..30 for temperature and soil, and each is reported
    // alone with its label.
    addCheck("soil lock 31", "", row("Soil", {{"over", "30"}, {"continue", "0"}, {"lock", "31"}}),
             {edit("Soil", "LockTime")}, QString::fromUtf8("Lock Time: Valid Range：0-30."));
    // Humidity continue times have no such range.
    addCheck("humidity continue 31 not ranged", "", row("Humi", {{"over", "30"}, {"continue", "31"}, {"lock", "0"}}),
             {}, "");
    // Both alarm rows share the same rules: reports lie within 1..60 and times within 2..1000, and
    // a hidden frame skips the row.
    for (const char *alarm : {"Leakage", "Invasion"}) {
        const QString a = QLatin1String(alarm);
        const QString report = QStringLiteral("alarmSetting%1Report_lineedit").arg(a);
        const QString times = QStringLiteral("alarmSetting%1Times_lineedit").arg(a);
        const QString frame = QStringLiteral("alarmSetting%1Data_frame").arg(a);
        const struct
        {
            const char *label;
            const char *report;
            const char *times;
            bool reportFails;
            bool timesFails;
        } cases[] = {{"report 0", "0", "2", true, false},     {"report 61", "61", "2", true, false},
                     {"report 1 times 2", "1", "2", false, false}, {"report 60 times 1000", "60", "1000", false, false},
                     {"times 1", "30", "1", false, true},     {"times 1001", "30", "1001", false, true}};
        for (const auto &c : cases) {
            // Prefixing the alarm name keeps the tags unique across both loop passes.
            const QByteArray label = a.toLatin1() + " " + c.label;
            addCheck(label.constData(), "", {{frame, QVariant()}, {report, c.report}, {times, c.times}},
                     c.reportFails ? QStringList{report} : c.timesFails ? QStringList{times} : QStringList{},
                     c.reportFails ? "Valid Range: 1-60." : c.timesFails ? "Valid Range: 2-1000." : "");
        }
        addCheck(QByteArray(a.toLatin1() + " hidden").constData(), "",
                 {{"-" + frame, QVariant()}, {report, "0"}, {times, "0"}}, {}, "");
    }

    // Order: the first fault wins.
    addCheck("reporting before the thresholds", "ZV610-GX",
             merged(merged(celsius, row("Temp", {{"over", "99"}})), {{ri, "0"}}), {ri}, "Valid Range: 1-1080.");
    // Both of these rows hold a temperature over 99, which is outside the GX range, yet only the
    // earlier fault is reported: first the reporting interval, then here the calibration offset.
    addCheck("calibration before the thresholds", "ZV610-GX",
             merged(merged(celsius, row("Temp", {{"over", "99"}})), {{ct, "101"}}), {ct},
             QString::fromUtf8("Temperature Valid Range：-100-100."));
}

// Only the first fault is compared: its message text and the marked edits in their order.
void tst_DeviceSettingSave::checks()
{
    QFETCH(Input, in);
    QFETCH(QStringList, marked);
    QFETCH(QString, message);
    const Fault fault = checkSettings(in);
    QCOMPARE(fault.message, message);
    QCOMPARE(fault.marked, marked);
}

// The reset list must hold 77 names with no repeats, at fixed positions from the reporting
// interval through the invasion alarm times. The length of the style text is pinned as well.
void tst_DeviceSettingSave::styleResetList()
{
    const QStringList &list = DeviceSettingSave::styleResetList();
    QCOMPARE(list.size(), 77);
    QCOMPARE(list.toSet().size(), 77);
    QCOMPARE(list.first(), QString("loraReportingInterval_lineedit"));
    QCOMPARE(list.at(2), QString("calibrationSettingTemp_lineedit"));
    QCOMPARE(list.at(15), QString("thresholdTempGrater_lineedit"));
    QCOMPARE(list.last(), QString("alarmSettingInvasionTimes_lineedit"));
    QCOMPARE(int(qstrlen(normalEditStyle)), 218);
}

using Expected = QVariantMap;

// Each row describes a form, the keys settingsMap must produce with both their value and their
// metatype, and the keys it must leave out.
void tst_DeviceSettingSave::map_data()
{
    QTest::addColumn<Input>("in");
    QTest::addColumn<Expected>("expected");   // key -> value with its type
    QTest::addColumn<QStringList>("absent");
    // Each Input gets its product name plus -E0 as the sub-type, and fixed retry strings that
    // settingsMap copies unchanged.
    auto add = [](const char *name, const QVariantMap &fields, const Expected &expected, const QStringList &absent,
                  const QString &productName = QString()) {
        Input in = formOf(fields);
        in.productName = productName;
        in.subType = productName + "-E0";
        in.abnormalRetryCount = "3";
        in.abnormalRetryInterval = "5";
        QTest::newRow(name) << in << expected << absent;
    };
    const QString ri = "loraReportingInterval_lineedit";
    // Reporting minutes are stored as integer seconds: 30 gives 1800, 1.5 gives exactly 90 and
    // empty text gives 0.
    add("reporting 30", {{ri, "30"}}, {{"reportingInterval", 1800}}, {});
    add("reporting empty", {{ri, ""}}, {{"reportingInterval", 0}}, {});
    add("decimal minutes exactly", {{ri, "1.5"}}, {{"reportingInterval", 90}}, {});
    // A Fahrenheit offset is stored twice. The first copy is in Celsius tenths to four significant
    // digits, -2.5 × 5 / 9 × 10 = -13.89; the second is in Fahrenheit tenths, -25.
    add("°F offset -2.5", {{"calibrationSettingTemp_lineedit", "-2.5"}, {"loraTempUnit_cbx", 1}},
        {{"calibrationTempValue", -13.89}, {"calibrationTempValue2", -25.0}}, {});
    add("°F offset 1", {{"calibrationSettingTemp_lineedit", "1"}, {"loraTempUnit_cbx", 1}},
        {{"calibrationTempValue", 5.556}, {"calibrationTempValue2", 10.0}}, {});
    // A Celsius offset of 1.5 gives 15 in Celsius tenths and 1.5 × 9 / 5 × 10 = 27 in Fahrenheit
    // tenths.
    add("°C offset 1.5", {{"calibrationSettingTemp_lineedit", "1.5"}, {"loraTempUnit_cbx", 0}},
        {{"calibrationTempValue", 15.0}, {"calibrationTempValue2", 27.0}}, {});
    // A Bar offset becomes a kPa double, 0.5 × 100 = 50, while a kPa offset stays the typed
    // string. With no unit selected, the offset key is absent and pressureUint is -1.
    add("Bar offset 0.5", {{"calibrationSettingPressure_lineedit", "0.5"}, {"pressureUnit_cbx", 1}},
        {{"calibrationPressureValue", 50.0}}, {});
    add("kPa offset as typed", {{"calibrationSettingPressure_lineedit", "12"}, {"pressureUnit_cbx", 0}},
        {{"calibrationPressureValue", QString("12")}}, {});
    add("no pressure unit", {{"calibrationSettingPressure_lineedit", "12"}, {"pressureUnit_cbx", -1}},
        {{"pressureUint", -1}}, {"calibrationPressureValue"});
    // Without the abnormal frame no abnormal keys appear, but the retry count and interval strings
    // still do.
    add("no abnormal frame", {{"-calibrationSettingTempAbnormal_frame", QVariant()}},
        {{"abnormalRetryCount", QString("3")}, {"abnormalRetryInterval", QString("5")}},
        {"abnormalEnable", "abnormalRange", "abnormalValue"});
    // The hidden but ticked box still saves abnormalEnable as true. The maximum label 120 gives
    // abnormalRange 12.0, and the spin box gives the int 55.
    add("temperature abnormal row",
        {{"calibrationSettingTempAbnormal_frame", QVariant()}, {"-calibrationSettingTempAbnormal_cb", true},
         {"calibrationSettingTempAbnormalMax_label", "120"}, {"calibrationSettingTempAbnormalValue_sb", 55}},
        {{"abnormalEnable", true}, {"abnormalRange", 12.0}, {"abnormalValue", 55}}, {});
    // For distance, the maximum label 12 gives 120.0. With the set value hidden, the spin box
    // value is saved as the double 30.0.
    add("distance abnormal, set value hidden",
        {{"calibrationSettingDistanceAbnormal_frame", QVariant()}, {"calibrationSettingDistanceAbnormalMax_label", "12"},
         {"calibrationSettingDistanceAbnormalValue_sb", 30},
         {"-calibrationSettingDistanceAbnormalSetValue_lineedit", "5.5"}},
        {{"abnormalRange", 120.0}, {"abnormalValue", 30.0}}, {});
    // A shown set value replaces the spin box value, so 5.5 gives 55.0.
    add("distance abnormal, set value shown",
        {{"calibrationSettingDistanceAbnormal_frame", QVariant()}, {"calibrationSettingDistanceAbnormalValue_sb", 30},
         {"calibrationSettingDistanceAbnormalSetValue_lineedit", "5.5"}},
        {{"abnormalValue", 55.0}}, {});
    // The combined row ticks both temperature and humidity collection even though the temperature
    // box is unticked. A ticked but hidden box saves false.
    add("collection: combined row", {{"dataCollectionTemp_cb", false}, {"dataCollectionTempHumi_cb", true}},
        {{"dataCollectionTemp", true}, {"dataCollectionHumi", true}}, {});
    add("collection: ticked but hidden", {{"-dataCollectionCo2_cb", true}}, {{"dataCollectionCo2", false}}, {});
    // With the temperature and soil calibration rows both shown, the ZV keys take the soil box,
    // the soil offset of 2.5 as 5.0, and 27.0, which is the figure the 1.5 °C offset gives in
    // Fahrenheit tenths.
    add("second calibration row: soil",
        {{"calibrationSettingTemp_frame", QVariant()}, {"calibrationSettingTemp_cb", true},
         {"calibrationSettingTemp_lineedit", "1.5"}, {"loraTempUnit_cbx", 0}, {"calibrationSettingSoil_frame", QVariant()},
         {"calibrationSettingSoil_cb", false}, {"calibrationSettingSoil_lineedit", "2.5"}},
        {{"calibrationZVEnable", false}, {"calibrationZVValue", 5.0}, {"calibrationZVValue2", 27.0}}, {});
    // Class index 1 and no selection both give working mode 2, while index 0 gives 0.
    add("class C", {{"classType_cbx", 1}}, {{"workingMode", QString("2")}}, {});
    add("class A", {{"classType_cbx", 0}}, {{"workingMode", QString("0")}}, {});
    add("no class", {{"classType_cbx", -1}}, {{"workingMode", QString("2")}}, {});
    // List combos save their item data, and no selection (-1) saves 0.
    add("valve lists", {{"dataReporting_cbx", 2}, {"devicePowerSupply_cbx", 1}, {"screenDisplayMode_cbx", -1}},
        {{"dataReporting", 2}, {"devicePowerSupply", 1}, {"screenDisplayMode", 0}}, {});

    // Threshold rows
    auto shownRow = [](const QString &q, bool on, const QString &over, const QString &below) {
        return QVariantMap{{QStringLiteral("thresholdSetting%1_frame").arg(q), QVariant()},
                           {QStringLiteral("thresholdSetting%1_cb").arg(q), on},
                           {edit(q, "Grater"), over},
                           {edit(q, "Less"), below}};
    };
    // Soil values are doubled and stored as text, so 10.5 gives 21 and an empty less gives empty
    // text. The unused second limits are int 0, mode 2 means over only, and the 10-minute
    // reporting interval becomes 600 seconds.
    add("soil 10.5", merged(shownRow("Soil", true, "10.5", ""), {{ri, "10"}}),
        {{"thresholdGreater", QString("21")}, {"thresholdLess", QString("")}, {"thresholdGreater2", 0},
         {"thresholdLess2", 0}, {"thresholdMode", 2}, {"thresholdDataCollectInterval", 600}},
        {});
    // Liquid values are stored in hundredths, so 0.35 becomes 35, and two limits give mode 4.
    add("liquid 0.35", shownRow("Liquid", true, "0.35", "0.1"),
        {{"thresholdGreater", QString("35")}, {"thresholdLess", QString("10")}, {"thresholdMode", 4}}, {});
    // Distance values are stored in thousandths, and this row writes no second limits.
    add("distance 1.234", shownRow("Distance", true, "1.234", ""), {{"thresholdGreater", QString("1234")}},
        {"thresholdGreater2", "thresholdLess2"});
    // Temperature limits are doubles in Celsius tenths, with a second copy in Fahrenheit tenths:
    // 25 °C gives 250 and 770, and so does 77 °F. An empty limit stays a null string.
    add("25 °C", merged(shownRow("Temp", true, "25", ""), {{"loraTempUnit_cbx", 0}}),
        {{"thresholdGreater", 250.0}, {"thresholdGreater2", 770.0}, {"thresholdLess", QString()},
         {"thresholdLess2", QString()}, {"thresholdMode", 2}},
        {});
    add("77 °F", merged(shownRow("Temp", true, "77", ""), {{"loraTempUnit_cbx", 1}}),
        {{"thresholdGreater", 250.0}, {"thresholdGreater2", 770.0}}, {});
    // 100 °F is 37.78 °C, stored as 377.8, and 1000 in Fahrenheit tenths; a below limit alone
    // gives mode 1.
    add("100 °F", merged(shownRow("Temp", true, "", "100"), {{"loraTempUnit_cbx", 1}}),
        {{"thresholdLess", 377.8}, {"thresholdLess2", 1000.0}, {"thresholdGreater", QString()}, {"thresholdMode", 1}},
        {});
    // Pressure limits are stored in kPa as text: 1.5 Bar becomes 150 and 0.2 MPa becomes 200,
    // while kPa text is kept as typed.
    add("pressure 1.5 Bar", merged(shownRow("Pressure", true, "1.5", ""), {{"pressureUnit_cbx", 1}}),
        {{"thresholdGreater", QString("150")}}, {});
    add("pressure 0.2 MPa", merged(shownRow("Pressure", true, "0.2", ""), {{"pressureUnit_cbx", 2}}),
        {{"thresholdGreater", QString("200")}}, {});
    add("pressure kPa as typed", merged(shownRow("Pressure", true, "12.5", ""), {{"pressureUnit_cbx", 0}}),
        {{"thresholdGreater", QString("12.5")}}, {});
    // An over limit lower than the below limit gives mode 3 with the values stored exchanged, so
    // greater holds the 30 °C below limit as 300 and greater2 holds its Fahrenheit form 860.
    add("mode 3 exchanged", merged(shownRow("Temp", true, "10", "30"), {{"loraTempUnit_cbx", 0}}),
        {{"thresholdMode", 3}, {"thresholdGreater", 300.0}, {"thresholdLess", 100.0}, {"thresholdGreater2", 860.0},
         {"thresholdLess2", 500.0}},
        {});
    // Mode 3 writes doubles, with soil values doubled and second limits 0.0, while mode 4 keeps
    // the text form. The test checks the type as well as the value.
    add("mode 3 without second values", shownRow("Soil", true, "10", "30"),
        {{"thresholdMode", 3}, {"thresholdGreater", 60.0}, {"thresholdLess", 20.0}, {"thresholdGreater2", 0.0},
         {"thresholdLess2", 0.0}},
        {});
    add("mode 4", shownRow("Soil", true, "30", "10"),
        {{"thresholdMode", 4}, {"thresholdGreater", QString("60")}, {"thresholdLess", QString("20")}}, {});
    add("mode 1", shownRow("Conductivity", true, "", "5"), {{"thresholdMode", 1}, {"thresholdLess", QString("5")}}, {});
    // An unticked box disables the row and gives mode 0.
    add("box off gives mode 0", shownRow("Soil", false, "30", "10"), {{"thresholdEnable", false}, {"thresholdMode", 0}},
        {});
    // With no row shown, mode 0 is written but the enable, limit and interval keys are not.
    add("no threshold row", {}, {{"thresholdMode", 0}},
        {"thresholdEnable", "thresholdGreater", "thresholdLess", "thresholdDataCollectInterval"});
    // A hidden collect interval is ignored in favour of the reporting interval, 10 minutes as 600
    // seconds. PAR values are stored in tenths.
    add("hidden interval takes the reporting interval",
        merged(shownRow("PAR", true, "1", ""), {{ri, "10"}, {"-thresholdPARCollectInterval_lineedit", "3"}}),
        {{"thresholdDataCollectInterval", 600}, {"thresholdGreater", QString("10")}}, {});
    // A shown H2S interval is stored as typed without the minutes-to-seconds conversion, with int
    // 0 for continue and lock.
    add("H2S 300 s",
        merged(shownRow("H2S", true, "1", ""), {{"thresholdH2SCollectInterval_lineedit", "300"}, {ri, "10"}}),
        {{"thresholdDataCollectInterval", 300}, {"thresholdContinue", 0}, {"thresholdLock", 0},
         {"thresholdGreater", QString("10")}},
        {});
    // When hidden, the H2S interval falls back to the reporting interval like the others.
    add("H2S hidden interval in seconds too",
        merged(shownRow("H2S", true, "1", ""), {{"-thresholdH2SCollectInterval_lineedit", "300"}, {ri, "10"}}),
        {{"thresholdDataCollectInterval", 600}}, {});
    // On JH832 the CO2 row is saved as a calibration alarm instead of a threshold, leaving mode 0.
    // Other products save it as a threshold without scaling.
    add("JH832 CO2 row", shownRow("Co2", true, "1500", ""),
        {{"calibrationCo2AlarmEnable", true}, {"calibrationCo2AlarmValue", QString("1500")}, {"thresholdMode", 0}},
        {"thresholdEnable", "thresholdGreater"}, "JH832");
    add("other CO2 row", shownRow("Co2", true, "1500", ""),
        {{"thresholdEnable", true}, {"thresholdGreater", QString("1500")}, {"thresholdMode", 2}},
        {"calibrationCo2AlarmEnable"}, "JH830");
    // The TVOC row is saved as a calibration alarm, with its enable taken from the box.
    add("TVOC row", shownRow("TVOC", false, "600", ""),
        {{"calibrationTVOCAlarmEnable", false}, {"calibrationTVOCAlarmValue", QString("600")}}, {"thresholdEnable"});
    // With leakage unticked and invasion ticked, the invasion times and report go to alarmContinue
    // and alarmLock as text, and the remaining alarm keys are int 0.
    add("both alarm rows",
        {{"alarmSettingLeakage_frame", QVariant()}, {"alarmSettingLeakage_cb", false},
         {"alarmSettingLeakageTimes_lineedit", "3"}, {"alarmSettingLeakageReport_lineedit", "4"},
         {"alarmSettingInvasion_frame", QVariant()}, {"alarmSettingInvasion_cb", true},
         {"alarmSettingInvasionTimes_lineedit", "7"}, {"alarmSettingInvasionReport_lineedit", "8"}},
        {{"alarmEnable", true}, {"alarmContinue", QString("7")}, {"alarmLock", QString("8")}, {"alarmMode", 0},
         {"alarmGreater", 0}, {"alarmLess", 0}, {"alarmDataCollectInterval", 0}},
        {});
    // frequenceIndex takes the band combo's data and productpn takes the sub-type, while the shown
    // register time is not saved.
    add("identity keys",
        {{"loraDeviceType_cbx", 0}, {"supportFre_cbx", 4}, {"registerTime_lineedit", " 12 "}},
        {{"frequenceIndex", 4}, {"special", 0}, {"productpn", QString("ZV610-E0")}}, {"registerTime"}, "ZV610");
}

// Each expected key must be present with the same metatype. Doubles are compared within 1e-9 and
// other values exactly.
void tst_DeviceSettingSave::map()
{
    QFETCH(Input, in);
    QFETCH(Expected, expected);
    QFETCH(QStringList, absent);
    const QVariantMap map = settingsMap(in);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(map.contains(it.key()), qPrintable(it.key()));
        const QVariant got = map.value(it.key());
        QVERIFY2(got.userType() == it.value().userType(),
                 qPrintable(it.key() + ": " + QMetaType::typeName(got.userType())));
        if (got.userType() == QMetaType::Double)
            QVERIFY2(qAbs(got.toDouble() - it.value().toDouble()) < 1e-9, qPrintable(it.key() + " " + got.toString()));
        else
            QCOMPARE(got, it.value());
    }
    // The listed keys must be absent, and after that a fixed set of keys must exist for any form.
    for (const QString &key : absent)
        QVERIFY2(!map.contains(key), qPrintable(key));
    // Always there, whatever the form shows.
    for (const char *key : {"productpn", "oldPwd", "newPwd", "reNewPwd", "autoReport", "reportingInterval", "tempUint",
                            "pressureUint", "screenAutoSleep", "abnormalRetryCount", "abnormalRetryInterval",
                            "allowCalibration", "workingMode", "responseTime", "deviceName", "frequenceName",
                            "frequenceIndex", "special"})
        QVERIFY2(map.contains(QLatin1String(key)), key);
}

// settingsMap keeps the typed passwords, while exportSection returns a copy of the same size with
// the three password keys blanked to empty strings.
void tst_DeviceSettingSave::exportCopyDropsPasswords()
{
    Input in = formOf({{"channelChangePwd_cb", true}, {"channelOldPwd_lineedit", "123456"},
                       {"channelNewPwd_lineedit", "abcdef"}, {"channelReNewPwd_lineedit", "abcdef"}});
    const QVariantMap map = settingsMap(in);
    QCOMPARE(map.value("oldPwd").toString(), QString("123456"));
    QCOMPARE(map.value("newPwd").toString(), QString("abcdef"));
    QCOMPARE(map.value("reNewPwd").toString(), QString("abcdef"));
    const QVariantMap copy = exportSection(map);
    for (const char *key : {"oldPwd", "newPwd", "reNewPwd"})
        QCOMPARE(copy.value(key), QVariant(QString()));
    QCOMPARE(copy.size(), map.size());
}

// QTEST_APPLESS_MAIN creates no application object, so nothing here may rely on one. The moc
// include is needed for the Q_OBJECT class in this .cpp file.
QTEST_APPLESS_MAIN(tst_DeviceSettingSave)
#include "tst_device_setting_save.moc"
