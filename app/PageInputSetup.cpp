/*
 * Fills the form's combo boxes with user-role item data and gives its line edits
 * regular-expression validators, finding each widget by object name under the root it is given.
 * The name lists below serve both jobs: the set-up functions walk them, and names() flattens them
 * together with the class each widget must have. Combo boxes are looked up with findChild one name
 * at a time. The validator functions first gather every line edit into a hash in a single walk.
 * Every miss is reported under the label PageInputSetup and then skipped.
 */
#include "PageInputSetup.h"

#include "MissingName.h"
#include "SettingsFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVariantList>
#include <QWidget>

#include <initializer_list>

namespace {

// The pointer comes back unchanged, so a caller can wrap any lookup in this and still test the
// result for null.
template <class T>
T *reportedIfMissing(T *found, const QString &name)
{
    if (!found)
        reportMissingName("PageInputSetup", name);
    return found;
}

template <class T>
T *widget(QWidget *root, const QString &name)
{
    // findChild searches recursively, so a widget anywhere under root can match; the first one it
    // meets is the one used.
    return reportedIfMissing(root->findChild<T *>(name), name);
}

// Item data by index in the user role; indexes the list does not have are ignored.
void setData(QWidget *root, const QString &name, const QVariantList &values)
{
    QComboBox *combo = widget<QComboBox>(root, name);
    if (!combo)
        return;
    // Items beyond values.size() keep whatever data they had: three values on a five-item box
    // leave items 3 and 4 untouched.
    for (int i = 0; i < values.size(); ++i)
        combo->setItemData(i, values.at(i), Qt::UserRole);
}

// The identity list 0 to count-1, so each item's data equals its index: indexes(4) gives 0, 1, 2,
// 3.
QVariantList indexes(int count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << i;
    return values;
}

using Names = std::initializer_list<const char *>;
using LineEdits = QHash<QString, QLineEdit *>;

// The first line edit of each name in the order in which findChild searches: a parent's
// children before the children of each of them.
void collectLineEdits(const QObject *parent, LineEdits &byName)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children) {
        // Only QLineEdit children are recorded. A widget of another class that has the same name
        // and comes earlier in the order therefore does not hide the edit, just as
        // findChild<QLineEdit *> would skip it.
        if (auto *edit = qobject_cast<QLineEdit *>(child)) {
            if (!byName.contains(edit->objectName()))
                byName.insert(edit->objectName(), edit);
        }
    }
    // The recursion runs only after the whole sibling pass, and that is what puts shallower edits
    // ahead of deeper ones.
    for (QObject *child : children)
        collectLineEdits(child, byName);
}

LineEdits lineEditsOf(const QWidget *root)
{
    LineEdits byName;
    collectLineEdits(root, byName);
    return byName;
}

// Each line edit gets a validator of its own. The edits are looked up in one walk of the form
// instead of one walk for each of about a hundred names.
void validate(const LineEdits &byName, const QString &pattern, Names names)
{
    // The expression is compiled once for the whole group; each validator stores its own copy.
    const QRegularExpression expression(pattern);
    for (const char *name : names) {
        // The validator is parented to its edit, so it is deleted together with the edit.
        if (QLineEdit *edit = reportedIfMissing(byName.value(QLatin1String(name)), QLatin1String(name)))
            edit->setValidator(new QRegularExpressionValidator(expression, edit));
    }
}

// Acceptable only as one or more digits. "42" passes and "4.2" is refused as it is typed; an empty
// edit does not count as acceptable input.
const char digits[] = "^[0-9]+$";
// Digits with at most one fractional part. "12" and "12.5" match; "12." can be typed on the way to
// "12.5" but is not acceptable; ".5" is refused from its first character.
const char decimal[] = "^[0-9]+([.]{1}[0-9]+){0,1}$";

// The names each set-up looks up; names() lists them all.
const Names levelCombos = {"level1_cbx", "level2_cbx", "level3_cbx"};
const Names thenCombos = {"then1_cbx", "then2_cbx", "then3_cbx"};
const Names commandCombos = {"inputLevel_cbx",   "if_cbx",           "smsCodeType_cbx",
                             "applicationMode_cbx", "contentFormat_cbx", "checkForUpdate_cbx"};
// These literal names must agree with the prefix-plus-suffix names that setModbusData builds for
// rs485 and rs232. Otherwise names() and the set-up would look up different widgets.
const Names serialPortCombos = {"mudbusStatus_cbx",   "rs485Databit_cbx", "rs485Stopbit_cbx", "rs485Parity_cbx",
                                "rs232Databit_cbx",   "rs232Stopbit_cbx", "rs232Parity_cbx",
                                "rs232Protocol_cbx"};
// Eighteen boxes, all given the same three unit values by setTimeUnitData, so each must list its
// units in the same item order.
const Names timeUnitCombos = {"continueTime_cbx",       "setLockoutTime_cbx",  "continueTimeAnalog_cbx",
                              "setLockoutTimeAnalog_cbx", "continueTimeMudbus_cbx", "setLockoutTimeMudbus_cbx",
                              "delayTimeSec1_cbx",      "durationSec1_cbx",    "highLevelSec1_cbx",
                              "lowLevelSec1_cbx",       "delayTimeSec2_cbx",   "durationSec2_cbx",
                              "highLevelSec2_cbx",      "lowLevelSec2_cbx",    "delayTimeSec3_cbx",
                              "durationSec3_cbx",       "highLevelSec3_cbx",   "lowLevelSec3_cbx"};
const Names digitEdits = {
    "modbusAliyunKeepAliveInterval_lineEdit", "keepAliveInterval_lineedit", "lockouttime_lineedit",
    "aliyunKeepAliveInterval_lineEdit", "mudbusHeartbeatInterval_lineEdit", "heartbeatInterval_lineEdit",
    "mqttKeepAliveInterval_lineEdit", "connectTimeout_lineEdit", "brokerPort_lineEdit",
    "serverPort2_lineedit", "serverPort1_lineedit", "rs232ReconnectInterval_lineedit",
    "rs232SerialFrameInterval_lineedit", "rs232PacketLength_lineedit", "rs232KeppAliveRetryTimes_lineedit",
    "rs232KeepAliveInterval_lineeedit", "ApplicationPort_lineedit", "ackTimeout_lineedit", "retx_lineedit",
    "joinTrials_lineedit", "receDelay2_lineedit", "receDelay1_lineedit", "txPower_lineedit",
    "durationWaveform3_lineedit", "lowLevelSec3_lineedit", "durationSec3_lineedit",
    "highLevelSec3_lineedit", "delayTimeSec3_lineedit", "durationWaveform2_lineedit",
    "lowLevelSec2_lineedit", "durationSec2_lineedit", "highLevelSec2_lineedit", "delayTimeSec2_lineedit",
    "durationWaveform1_lineedit", "lowLevelSec1_lineedit", "durationSec1_lineedit",
    "highLevelSec1_lineedit", "delayTimeSec1_lineedit", "lockouttimeMudbus_lineedit",
    "continuedSecMudbus_lineedit", "lockouttimeAnalog_lineedit", "continuedSecAnalog_lineedit",
    "continuedSec_lineedit"};
const Names freeTextEdits = {"mudbusResponseContent_lineEdit", "brokerAddr_lineEdit", "customContent_lineEdit",
                             "mudbusCustomContent_lineEdit", "mudbusClientID_lineEdit",
                             "mudbusAwsServerAddr_lineEdit", "mudbusDescription_lineEdit", "awsServerAddr_lineEdit",
                             "description_lineEdit", "clientID_lineEdit", "responseContent_lineEdit"};
const Names hexKeyEdits = {"appKey_lineEdit", "networkID_lineEdit", "appEUI_lineedit", "appSessionKey_lineEdit",
                           "networkSessionKey_lineEdit", "devAddr_lineEdit", "deviceEUI_lineedit"};
const Names nameEdits = {"deviceName_lineEdit", "aliyunClientID_lineEdit", "aliyunProductKey_lineEdit",
                         "aliyunDeviceSecret_lineEdit", "modbusAliyunClientID_lineEdit",
                         "modbusAliyunProductKey_lineEdit", "modbusAliyunDeviceSecret_lineEdit"};
const Names apnEdits = {"apn_lineEdit", "mudbusApn_lineEdit"};
const Names passwordEdits = {"oldPwd_lineEdit", "newPwd_lineEdit", "reNewPwd_lineEdit", "mudbusOldPwd_lineedit",
                             "mudbusNewPwd_lineedit", "mudbusReNewPwd_lineedit"};
const Names dutyCycleEdits = {"dutyCycle_lineedit"};
const Names pinEdits = {"pinNum_lineEdit"};
const Names frequencyEdits = {"frequency7_lineedit", "frequency1_lineedit", "frequency6_lineedit",
                              "frequency5_lineedit", "frequency4_lineedit", "frequency3_lineedit",
                              "frequency2_lineedit", "frequency0_lineedit"};
// Kept apart from the other edit groups because setPhoneValidators applies it on its own. The two
// cloud interval edits share the digits-and-plus pattern with the phone numbers.
const Names phoneEdits = {"controlCenterNum1", "controlCenterNum2", "reportNumber1", "reportNumber2",
                          "reportNumber3", "reportNumber4", "reportNumber5", "reportNumber6",
                          "cloudKeepAliveInterval_lineedit", "cloudReportInterval_lineedit"};

}

namespace PageInputSetup {

QList<NamedWidget> names()
{
    QList<NamedWidget> all;
    const auto add = [&all](const char *className, Names names) {
        for (const char *name : names)
            all.append({className, QLatin1String(name)});
    };
    // Combo groups come first and line-edit groups after, each in its declared order, so a name
    // that sat in two groups would be listed twice.
    for (Names combos : {levelCombos, thenCombos, commandCombos, serialPortCombos, timeUnitCombos})
        add("QComboBox", combos);
    for (Names edits : {digitEdits, freeTextEdits, hexKeyEdits, nameEdits, apnEdits, passwordEdits, dutyCycleEdits,
                        pinEdits, frequencyEdits, phoneEdits})
        add("QLineEdit", edits);
    return all;
}

void setCommandAndApplicationData(QWidget *root, const QString &configPath)
{
    setData(root, QStringLiteral("inputLevel_cbx"), indexes(5));
    // The command editor puts the data text of the output level into its descriptions.
    const QVariantList levels = {
        QCoreApplication::translate("zelkTool", "will be activate "),
        QCoreApplication::translate("zelkTool", "will be de-activate "),
        QCoreApplication::translate("zelkTool", "will change state"),
        QCoreApplication::translate("zelkTool", "will follow the input to change")};
    // The three level boxes share the same four texts, translated at call time. attachItemData
    // runs this again after a language toggle, which replaces the texts with the new language's.
    for (const char *name : levelCombos)
        setData(root, QLatin1String(name), levels);
    setData(root, QStringLiteral("if_cbx"), indexes(14));
    for (const char *name : thenCombos)
        setData(root, QLatin1String(name), indexes(7));
    // The SMS data coding scheme values of 7 bit, 8 bit and UCS2.
    setData(root, QStringLiteral("smsCodeType_cbx"), {0, 4, 8});
    // The first item carries 1 and the second 0, so here an item's data is not its index.
    setData(root, QStringLiteral("applicationMode_cbx"), {1, 0});
    setData(root, QStringLiteral("contentFormat_cbx"), {0, 1});
    QVariantList hosts;
    // Hosts go to items in the order updateHostNames returns them, and the list is read from
    // configPath on each call.
    for (const QString &host : SettingsFile::updateHostNames(configPath))
        hosts << host;
    setData(root, QStringLiteral("checkForUpdate_cbx"), hosts);
}

void setModbusData(QWidget *root)
{
    setData(root, QStringLiteral("mudbusStatus_cbx"), indexes(5));
    // Builds names such as rs485Databit_cbx and rs232Parity_cbx from the two prefixes. The data
    // are strings, so a reader of the user role gets text like "2", not a number.
    for (const char *prefix : {"rs485", "rs232"}) {
        const QString p = QLatin1String(prefix);
        setData(root, p + "Databit_cbx", {QStringLiteral("8")});
        setData(root, p + "Stopbit_cbx", {QStringLiteral("1"), QStringLiteral("2")});
        setData(root, p + "Parity_cbx", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    }
    // Only the rs232 prefix has a protocol box here: four items carrying 0 to 3.
    setData(root, QStringLiteral("rs232Protocol_cbx"), indexes(4));
}

void setTimeUnitData(QWidget *root)
{
    // The milliseconds of each unit fit only if every box lists its items as seconds,
    // milliseconds, minutes; for example, item 2 carries 60000.
    for (const char *name : timeUnitCombos)
        setData(root, QLatin1String(name), {1000, 1, 60000});   // s, ms, min
}

void setValidators(QWidget *root)
{
    // One walk of the whole window serves all nine validator groups below.
    const LineEdits edits = lineEditsOf(root);
    validate(edits, QLatin1String(digits), digitEdits);
    // Characters that break the device's JSON and SMS texts.
    validate(edits, QStringLiteral("^[^\"<>#'^%{}|!]*$"), freeTextEdits);
    // Hex digits and spaces, at least one character: "0A 1B" passes, while "0G" is refused at the
    // G.
    validate(edits, QStringLiteral("^[0-9a-fA-F ]+$"), hexKeyEdits);
    // Letters, digits and spaces only: an underscore or a dot is refused.
    validate(edits, QStringLiteral("^[0-9a-zA-Z ]+$"), nameEdits);
    // Like the name pattern, plus dots and hyphens, so "a.b-c" passes.
    validate(edits, QStringLiteral("^[0-9a-zA-Z. -]+$"), apnEdits);
    // Passwords: no Chinese characters, no hyphen, no space.
    validate(edits, QStringLiteral("^[^\u4e00-\u9fa5- ]*$"), passwordEdits);
    // The duty cycle and the eight frequency edits share the decimal pattern.
    validate(edits, QLatin1String(decimal), dutyCycleEdits);
    validate(edits, QLatin1String(digits), pinEdits);
    validate(edits, QLatin1String(decimal), frequencyEdits);
}

void setPhoneValidators(QWidget *root)
{
    // Makes its own walk of the window, separate from the one in setValidators, so calling both
    // walks the form twice.
    validate(lineEditsOf(root), QStringLiteral("^[0-9+]+$"), phoneEdits);
}

}
