/*
 * Checks an imported configuration object against what the family's export writes, stopping at the
 * first fault. shortfall runs the family check first: z9Sections for Z9, or deviceSetting for Y6
 * and JhZv. It then runs lorawanApply for every family. Each check fetches a section with
 * sectionOf and tests keys with missingKey or keyFault against a mask of accepted Kind bits
 * derived from each QVariant's type. fault formats every report as "section/key: what". Password
 * keys are optional but must be texts. The deviceSetting keys come from the map the device-setting
 * save built, so that check follows the connected model.
 */
#include "ConfigImportCheck.h"

#include <QHash>
#include <QVariantList>

#include <utility>

#include <initializer_list>

namespace ConfigImportCheck {

namespace {

using ConfigImportRules::Importer;

// The kinds of JSON value, as the reader hands them back.
enum Kind : unsigned { Text = 1, Number = 2, Bool = 4, Object = 8, Array = 16 };

// Pairs a key name with a bit mask of the kinds accepted for it. For example, Number | Text
// accepts either a number or a text.
struct Key
{
    const char *name;
    unsigned kinds;
};

// Integer and floating-point types of any width count as one kind, Number. Any other type, such as
// a JSON null, gets 0, which matches no mask.
unsigned kindOf(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return Text;
    case QMetaType::Bool:
        return Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return Number;
    case QMetaType::QVariantMap:
        return Object;
    case QMetaType::QVariantList:
        return Array;
    default:
        return 0;
    }
}

const char *kindName(unsigned kinds)
{
    // Any mask that is not a single kind falls to the default, which is why Number | Text reads
    // "number or text".
    switch (kinds) {
    case Text:
        return "text";
    case Number:
        return "number";
    case Bool:
        return "true or false";
    case Object:
        return "object";
    case Array:
        return "array";
    default:
        return "number or text";
    }
}

QString fault(const QString &where, const QString &key, const char *what)
{
    // For example, ("23Z9_ai", "ai1type", "number") gives "23Z9_ai/ai1type: number".
    return where + QLatin1Char('/') + key + QLatin1String(": ") + QLatin1String(what);
}

// Empty when the map holds the key as one of the kinds.
QString keyFault(const QVariantMap &map, const QString &where, const QString &key, unsigned kinds)
{
    // A missing key is reported apart from a key of the wrong kind. The bitwise test lets a mask
    // with several bits accept any of its kinds.
    if (!map.contains(key))
        return fault(where, key, "missing");
    if (!(kindOf(map.value(key)) & kinds))
        return fault(where, key, kindName(kinds));
    return QString();
}

// The export stores no device password; a file may hold the keys empty or leave them out,
// and a missing one changes no password. Where the file holds one, it must be a text.
const char *const passwordKeys[] = {"oldPwd", "newPwd", "reNewPwd"};

bool isPasswordKey(const QString &key)
{
    // The comparison is exact and case-sensitive.
    for (const char *name : passwordKeys) {
        if (key == QLatin1String(name))
            return true;
    }
    return false;
}

QString passwordFault(const QVariantMap &map, const QString &where)
{
    // Absent keys pass, and the first present key that is not a text is reported. For example,
    // newPwd holding 0 gives "23Z9_basic/newPwd: text".
    for (const char *name : passwordKeys) {
        const QString key = QLatin1String(name);
        if (map.contains(key) && kindOf(map.value(key)) != Text)
            return fault(where, key, kindName(Text));
    }
    return QString();
}

// The first key of the list that the map lacks or holds as another kind.
QString missingKey(const QVariantMap &map, const QString &where, std::initializer_list<Key> keys)
{
    // The order of the list decides which fault is reported when several keys are wrong.
    for (const Key &key : keys) {
        const QString missing = keyFault(map, where, QLatin1String(key.name), key.kinds);
        if (!missing.isEmpty())
            return missing;
    }
    return QString();
}

// A section of the file: present, an object, and one of ours (the worker tells the Z9
// sections apart by setType alone).
QString sectionOf(const QVariantMap &object, const char *section, const char *setType, QVariantMap *map)
{
    // The map is filled before the setType test, but the caller uses it only when the result is
    // empty. A null setType skips the test.
    const QString name = QLatin1String(section);
    if (!object.contains(name))
        return name + QLatin1String(": missing");
    if (kindOf(object.value(name)) != Object)
        return name + QLatin1String(": not an object");
    *map = object.value(name).toMap();
    // A missing setType compares as an invalid QVariant and fails. The report names the expected
    // value, for example "23Z9_ai/setType: ai".
    if (setType && map->value(QStringLiteral("setType")) != QVariant(QString::fromLatin1(setType)))
        return fault(name, QStringLiteral("setType"), setType);
    return QString();
}

QString z9ChannelRows(const QVariantList &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        // For example, row 2 reports under "23Z9_serial/channelData/2".
        const QString where = QStringLiteral("23Z9_serial/channelData/%1").arg(i);
        if (kindOf(rows.at(i)) != Object)
            return where + QLatin1String(": not an object");
        const QVariantMap row = rows.at(i).toMap();
        // Only "num" is unsuffixed. The other keys carry the row index, so row 2 must hold
        // "name2", "slaveid2", "addr2", and so on.
        QString missing = missingKey(row, where, {{"num", Number}});
        // A row read from the device carries its numbers as numbers, an edited row as texts.
        const QString k = QString::number(i);
        const std::pair<const char *, unsigned> keys[] = {{"name", Text},          {"slaveid", Number | Text},
                                                          {"addr", Number | Text}, {"quantity", Number | Text},
                                                          {"type", Number},        {"sign", Number | Text},
                                                          {"value", Text}};
        // Once a fault is found the remaining keys are skipped, so the first fault in the listed
        // order is the one returned.
        for (const auto &key : keys) {
            if (missing.isEmpty())
                missing = keyFault(row, where, QLatin1String(key.first) + k, key.second);
        }
        if (!missing.isEmpty())
            return missing;
    }
    return QString();
}

QString z9Sections(const QVariantMap &object)
{
    QVariantMap map;
    // The sections are checked in the order basic, ai, gpio, serial, then the serial rows, and the
    // first fault ends the check.
    QString missing = sectionOf(object, "23Z9_basic", "basic", &map);
    if (missing.isEmpty())
        missing = missingKey(map, QStringLiteral("23Z9_basic"),
                             {{"deviecId", Text}, {"description", Text}, {"reportingInterval", Text},
                              {"outEn1", Number}, {"outEn2", Number}, {"keepPower", Number}});
    if (missing.isEmpty())
        missing = passwordFault(map, QStringLiteral("23Z9_basic"));
    if (!missing.isEmpty())
        return missing;
    missing = sectionOf(object, "23Z9_ai", "ai", &map);
    if (missing.isEmpty())
        missing = missingKey(map, QStringLiteral("23Z9_ai"),
                             {{"ai1Enable", Number}, {"ai2Enable", Number}, {"ai1type", Number}, {"ai2type", Number},
                              {"dataCollectInterval", Number}, {"aiPowerTime", Number}, {"aiPowerEnable", Number}});
    if (!missing.isEmpty())
        return missing;
    missing = sectionOf(object, "23Z9_gpio", "gpio", &map);
    if (missing.isEmpty())
        missing = missingKey(map, QStringLiteral("23Z9_gpio"),
                             {{"gpio1Enable", Number}, {"gpio2Enable", Number}, {"gpio1Type", Number},
                              {"gpio2Type", Number}, {"gpio1Pull", Number}, {"gpio2Pull", Number},
                              {"gpio1Filter", Bool}, {"gpio2Filter", Bool}, {"gpio1KeepLastValue", Bool},
                              {"gpio2KeepLastValue", Bool}});
    if (!missing.isEmpty())
        return missing;
    missing = sectionOf(object, "23Z9_serial", "serial", &map);
    if (missing.isEmpty())
        missing = missingKey(map, QStringLiteral("23Z9_serial"),
                             {{"serialEnable", Number}, {"serialType", Text}, {"baudrate", Text}, {"databits", Text},
                              {"stopbits", Text}, {"parity", Text}, {"dataCollectInterval", Number},
                              {"executionInterval", Number}, {"maxRespTime", Number}, {"maxRetryTime", Number},
                              {"serialPower", Bool}, {"serialPowerTime", Number}, {"serialRs485BridgeEnable", Number},
                              {"serialRs485BridgePort", Text}, {"rs232Port", Text}, {"channelMudbusNum", Number},
                              {"channelData", Array}});
    if (!missing.isEmpty())
        return missing;
    // channelData has already passed as an Array, so toList gives the rows themselves.
    return z9ChannelRows(map.value(QStringLiteral("channelData")).toList());
}

QString loraChannel(const QVariantMap &channel)
{
    const QString where = QStringLiteral("lorawan_apply/loraChannel");
    QString missing = missingKey(channel, where, {{"fixedFre", Bool}, {"frequenceName", Text}, {"frequenceIndex", Number}});
    if (!missing.isEmpty())
        return missing;
    // fixedFre picks which key set is required: cm1 to cm6 when true, or fre0 to fre7 with the
    // mask and channel plan when false. The other set is not checked.
    if (channel.value(QStringLiteral("fixedFre")).toBool())
        return missingKey(channel, where,
                          {{"cm1", Text}, {"cm2", Text}, {"cm3", Text}, {"cm4", Text}, {"cm5", Text}, {"cm6", Text}});
    return missingKey(channel, where,
                      {{"fre0", Text}, {"fre1", Text}, {"fre2", Text}, {"fre3", Text}, {"fre4", Text}, {"fre5", Text},
                       {"fre6", Text}, {"fre7", Text}, {"channemMask", Text}, {"as923ChannelPlan", Number}});
}

QString lorawanApply(const QVariantMap &object)
{
    QVariantMap apply;
    // lorawan_apply carries no setType, so only its presence and its object kind are checked.
    QString missing = sectionOf(object, "lorawan_apply", nullptr, &apply);
    if (missing.isEmpty())
        missing = missingKey(apply, QStringLiteral("lorawan_apply"),
                             {{"basicModify", Bool}, {"loraBasic", Object}, {"channelModify", Bool},
                              {"loraChannel", Object}, {"advancedModify", Bool}, {"loraAdvanced", Object},
                              {"deviceName", Text}, {"frequenceName", Text}, {"frequenceIndex", Number},
                              {"isBackup", Text}});
    // loraBasic has already passed as an Object, so toMap gives its contents.
    if (missing.isEmpty())
        missing = missingKey(apply.value(QStringLiteral("loraBasic")).toMap(), QStringLiteral("lorawan_apply/loraBasic"),
                             {{"deviceName", Text}, {"devEui", Text}, {"appEui", Text}, {"appPort", Text},
                              {"rs232Port", Text}, {"workingMode", Text}, {"joinType", Text}, {"loraVersion", Number},
                              {"appKey", Text}, {"networkId", Text}, {"devAddr", Text}, {"networkSessionkey", Text},
                              {"appSessionKey", Text}, {"datarate", Number}, {"comfirmMode", Text},
                              {"rejoinMode", Text}, {"rejoinModeCount", Text}, {"adrMode", Text},
                              {"linkwanFreMode", Number}, {"txPower", Number}});
    // Without the channel save the export carries an empty channel map, which the write skips.
    if (missing.isEmpty() && apply.value(QStringLiteral("channelModify")).toBool())
        missing = loraChannel(apply.value(QStringLiteral("loraChannel")).toMap());
    return missing;
}

// The kinds the device-setting save gives its keys; a key of a quantity whose value may be
// an empty field is a number or a text.
unsigned deviceSettingKinds(const QString &key, const QVariant &exported)
{
    // The static table is built once, on the first call. The language guarantees that this
    // initialisation runs only once even if several threads make the first call.
    static const QHash<QString, unsigned> kinds = [] {
        QHash<QString, unsigned> k;
        for (const char *name :
             {"productpn", "autoReport", "allowCalibration", "workingMode",
              "calibrationIllumiValue", "calibrationCo2Value", "calibrationConductivityValue", "calibrationTVOCValue",
              "calibrationCo2AlarmValue", "calibrationTVOCAlarmValue", "humiCalibration", "abnormalRetryCount",
              "abnormalRetryInterval", "alarmContinue", "alarmLock", "responseTime", "registerTime", "deviceName",
              "frequenceName"})
            k.insert(QLatin1String(name), Text);
        for (const char *name :
             {"reportingInterval", "tempUint", "pressureUint", "screenDisplayMode", "dataReporting",
              "devicePowerSupply", "calibrationTempValue", "calibrationTempValue2", "calibrationHumiValue",
              "calibrationH2SValue", "calibrationBarometricValue", "calibrationEMValue", "calibrationEMValue2",
              "calibrationZVValue", "calibrationZVValue2", "tempCalibration", "abnormalRange", "abnormalValue",
              "thresholdMode", "thresholdDataCollectInterval", "alarmMode", "alarmGreater", "alarmLess",
              "alarmDataCollectInterval", "frequenceIndex", "special"})
            k.insert(QLatin1String(name), Number);
        for (const char *name :
             {"screenAutoSleep", "dataCollectionTemp", "dataCollectionHumi", "dataCollectionActivity",
              "dataCollectionIllumi", "dataCollectionCo2", "dataCollectionConductivity", "dataCollectionTVOC",
              "dataCollectionBarometric", "calibrationTempEnable", "calibrationHumiEnable", "calibrationIllumiEnable",
              "calibrationCo2Enable", "calibrationConductivityEnable", "calibrationH2SEnable",
              "calibrationPressureEnable", "calibrationTVOCEnable", "calibrationBarometricEnable",
              "calibrationEMEnable", "calibrationCo2AlarmEnable", "calibrationTVOCAlarmEnable", "calibrationZVEnable",
              "abnormalEnable", "thresholdEnable", "alarmEnable", "solenoidWiringSwitch"})
            k.insert(QLatin1String(name), Bool);
        for (const char *name : {"calibrationPressureValue", "thresholdContinue", "thresholdLock", "thresholdGreater",
                                 "thresholdLess", "thresholdGreater2", "thresholdLess2"})
            k.insert(QLatin1String(name), Number | Text);
        return k;
    }();
    // The table takes precedence over the exported value. A key not in the table must match the
    // kind of the exported value, so an exported int requires a number and an exported QString
    // requires a text.
    return kinds.value(key, kindOf(exported));
}

QString deviceSetting(const QVariantMap &object, const QVariantMap &exported)
{
    QVariantMap setting;
    const QString missing = sectionOf(object, "deviceSetting", nullptr, &setting);
    if (!missing.isEmpty())
        return missing;
    const QString where = QStringLiteral("deviceSetting");
    // The loop walks the exported map, not the file. Extra keys in the file are ignored, and an
    // empty export leaves only the password test.
    for (auto it = exported.cbegin(); it != exported.cend(); ++it) {
        // The password keys are skipped here and tested only by passwordFault below, so they may
        // be absent from the file.
        if (isPasswordKey(it.key()))
            continue;
        const QString missing = keyFault(setting, where, it.key(), deviceSettingKinds(it.key(), it.value()));
        if (!missing.isEmpty())
            return missing;
    }
    return passwordFault(setting, where);
}

}

QString shortfall(Importer importer, const QVariantMap &object, const QVariantMap &deviceSettingExport)
{
    QString missing;
    // Importer::None returns at once and never reaches the LoRaWAN check.
    switch (importer) {
    case Importer::Z9:
        missing = z9Sections(object);
        break;
    case Importer::Y6:
    case Importer::JhZv:
        missing = deviceSetting(object, deviceSettingExport);
        break;
    case Importer::None:
        return QStringLiteral("no family");
    }
    // "lorawan_apply" is checked only after the family's own sections pass, so a file with faults
    // in both reports only the family fault.
    return missing.isEmpty() ? lorawanApply(object) : missing;
}

}
