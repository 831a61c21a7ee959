/*
 * Drives the zelkTool window through its General page (page_5) and its Application page, and
 * checks both what is sent to the device and what appears on screen. init opens a fresh, shown
 * window for each test row. cleanup drains any open message boxes and closes the window, so no
 * state carries over between rows. A typical test loads a device record, clicks a navigation
 * button, passes a reply structure straight to the matching receive slot, then edits widgets and
 * presses a save button. Outgoing requests are caught by a QSignalSpy on accessDevice: argument 0
 * is the access type and argument 1 is a list of parameter maps.
 */
#include "zelktool.h"

#include "ui_zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "OpenMessages.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "wvpThread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <type_traits>

namespace {

// The exact style sheet the window puts on a rejected entry. Tests compare it by full string
// equality, so any change to its spacing or colour in the window must be mirrored here.
const QString errorStyle = "border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'";

// The frames that the application mode shows or hides on page_5.
const QStringList modeFrames{
    "description_lineEdit_frame", "awsServerAddr_frame", "generalKeepAliveInterval_frame",
    "generalReportingIntl_frame", "dataPollInterval_frame", "awsCAFile_frame", "awsCliCerFile_frame",
    "awsCliKeyFile_frame", "tcpkeepAlive_frame", "mqtt_frame", "customHeartbeatCb_frame", "customHeartbeat_frame",
    "requireResponseCb_frame", "responseContent_frame", "tcpDestIpAddr_frame", "mqttUserCre_gb", "mqttTls_gb",
    "aliyun_frame", "azureMode_frame", "oneNetKeepAlive_frame", "oneNetProductID_frame", "oneNetKey_frame",
    "deviceName_frame", "cellularSetting_gb"};

// Builds a device-status record for load. Only the product name, part number and status byte vary
// between tests, and the fixed members make every record a linked device. Most tests keep status
// byte 19, while saveSent and one saveRefused row pass 18 to reach the rule that value selects.
GET_DEVICE_INFO record(const QString &name, const QString &pn = "A01-F400-0001", int statusByte = 19)
{
    // Members not set below keep whatever GET_DEVICE_INFO's default construction gives them.
    GET_DEVICE_INFO r;
    r.productName = name;
    r.pn = pn;
    r.serialNumber = "SN7";
    r.statusByte = statusByte;
    r.swver = "04.05";
    r.hwver = "1.1";
    r.applicationMode = 2;
    r.linkFlag = true;
    return r;
}

// Sets the record member of that name; false when there is none.
template <typename Record> bool setMember(Record &r, const QString &name, const QVariant &value)
{
    // Stays false when no member name matches, so a misspelled key in a render data row fails the
    // QVERIFY in render instead of being ignored.
    bool found = false;
    // forEachMember hands each member's name and a reference to it to the lambda, and the lambda
    // returns early for every name except the requested one.
    r.forEachMember([&](const char *member, auto &field) {
        using T = std::decay_t<decltype(field)>;
        if (name != QLatin1String(member))
            return;
        found = true;
        // The branch is chosen at compile time. A member of any other type is still reported as
        // found but is left unchanged.
        if constexpr (std::is_same_v<T, QString>)
            field = value.toString();
        else if constexpr (std::is_same_v<T, int>)
            field = value.toInt();
        else if constexpr (std::is_same_v<T, bool>)
            field = value.toBool();
    });
    return found;
}

} // namespace

// The General page of the cellular controllers and the Application page in the window: the
// reads their entries send, the rendering of replies, the mode rows, the saves and the reset.
class tst_GeneralPage : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Each _data slot fills a table, and QtTest runs the test of the same name once per row, with
    // init and cleanup around each run.
    void generalReads_data();
    void generalReads();
    void unitKeys();
    void render_data();
    void render();
    void counterReplyChangesNothing();
    void modeVisibility_data();
    void modeVisibility();
    void toggles();
    void saveRefused_data();
    void saveRefused();
    void saveSent();
    void refusedPasswordChange();
    void deviceChangeForgetsValues();
    void applicationRead();
    void applicationRender_data();
    void applicationRender();
    void applicationSave();
    void applicationPrefixRequired();
    void nfcWrite_data();
    void nfcWrite();

private:
    // The General and Application pages first: the device-setting form has widgets of the
    // same names (applicationMode_cbx, cellularSetting_gb).
    template <typename T = QWidget> T *w(const QString &name) const
    {
        // page_5 is searched first, then page_3, before the whole window. This makes a name shared
        // with the device-setting form, such as applicationMode_cbx, resolve to the widget on
        // these pages.
        for (QWidget *page : {static_cast<QWidget *>(window->ui->page_5), static_cast<QWidget *>(window->ui->page_3)})
            if (T *found = page->findChild<T *>(name))
                return found;
        // Fallback over the whole window, through the widget helper of ShownWindowTest.
        return widget<T>(window.get(), name);
    }
    // Delivers a record as if the device had reported it. The window derives flags from it, such
    // as device.modelVariantFlag and device.isDu4Series, which later checks rely on.
    void load(const GET_DEVICE_INFO &r) { window->onRecvDeviceStatus(r); }
    void openGeneral(const GET_GENGERAL_INFO &reply);
    void chooseMode(int mode);
    QStringList shownModeFrames() const;
};

void tst_GeneralPage::init()
{
    openWindow();
}

void tst_GeneralPage::cleanup()
{
    takeOpenMessages(window.get());
    closeWindow();
}

// The click comes first: it switches to the page and issues the read. Only then is the reply
// delivered, as the device would answer it.
void tst_GeneralPage::openGeneral(const GET_GENGERAL_INFO &reply)
{
    w<QPushButton>("general_btn")->click();
    window->onRecvGengeralStatus(reply);
}

void tst_GeneralPage::chooseMode(int mode)
{
    // The lookup is by item data rather than position, so mode numbers here are the combo's data
    // values and do not depend on item order. In the rows below, 2 is TCP and 6 is MQTT.
    QComboBox *modes = w<QComboBox>("cloudApplicationMode_cbx");
    const int index = modes->findData(mode);
    // If the current device does not offer the mode, findData gives -1. QVERIFY2 then records a
    // failure with the mode number and returns from this helper without touching the combo, while
    // the caller keeps running.
    QVERIFY2(index >= 0, qPrintable(QString::number(mode)));
    modes->setCurrentIndex(index);
}

QStringList tst_GeneralPage::shownModeFrames() const
{
    QStringList shown;
    for (const QString &name : modeFrames) {
        // isVisibleTo(page_5) asks whether the frame would show if page_5 were shown. A frame
        // hidden only because another stacked page is current still counts as shown.
        if (w(name)->isVisibleTo(window->ui->page_5))
            shown << name;
    }
    return shown;
}

void tst_GeneralPage::generalReads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("modbusFamily");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantList>("list");
    // For these names the read starts from index -1 and carries the channel count 16 that
    // generalReads sets on the device.
    const QVariantList z9{QVariantMap{{"readIndex", -1}, {"channelMudbusNum", 16}}};
    QTest::newRow("Z9") << "KQ23Z9" << false << int(ACCESS_READ_Z9) << z9;
    QTest::newRow("RI731") << "RI731" << false << int(ACCESS_READ_Z9) << z9;
    // With modbusFamily set, ZA732 still gets the Z9 read, so the name test takes precedence over
    // the family flag.
    QTest::newRow("ZA732 before the Modbus family") << "ZA732" << true << int(ACCESS_READ_Z9) << z9;
    QTest::newRow("Modbus family") << "KQ4683" << true << int(ACCESS_READ_MODBUS_GENERAL)
                                   << QVariantList{QVariantMap{{"readIndex", 1}}};
    // A plain cellular controller sends ACCESS_READ_GENERAL with an empty parameter list.
    QTest::newRow("cellular") << "KQ4681" << false << int(ACCESS_READ_GENERAL) << QVariantList();
}

void tst_GeneralPage::generalReads()
{
    QFETCH(QString, name);
    QFETCH(bool, modbusFamily);
    QFETCH(int, type);
    QFETCH(QVariantList, list);
    // State is set directly rather than through load, so each row isolates the product name and
    // the family flag.
    window->deviceInfo.productName = name;
    window->device.modbusFamilyFlag1 = modbusFamily;
    window->device.channelMudbusNum = 16;
    // Starting at 3 makes the reset to -1 for the Z9 reads observable.
    window->readIndex = 3;
    w<QTabWidget>("tabWidget_3")->setCurrentIndex(1);
    // Both timers run before the click so the test can see that opening the page stops them.
    window->refreshTimer->start(15000);
    window->dtuExitTimer->start(15000);
    // The spy is created just before the click, so only the read sent by opening the page is
    // counted.
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("general_btn")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), type);
    QCOMPARE(spy.at(0).at(1).toList(), list);
    QVERIFY(window->waitingWnd->isVisible());
    QVERIFY(!window->refreshTimer->isActive() && !window->dtuExitTimer->isActive());
    // The stacked widget's index 2 holds the General page.
    QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), 2);
    // The chosen navigation entry gets the dark background, and each of the seven other entries
    // gets the plain style.
    QCOMPARE(w("general_frame")->styleSheet(), QString("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
    for (const char *entry : {"setting_frame", "status_frame", "upgrade_frame", "application_frame", "channel_frame",
                              "lorawan_frame", "deviceSettings_frame"})
        QCOMPARE(w(entry)->styleSheet(), QString("color: rgb(255, 255, 255);border:0px;"));
    if (type == ACCESS_READ_Z9)
        QCOMPARE(window->readIndex, -1);
    if (type == ACCESS_READ_MODBUS_GENERAL)
        QCOMPARE(window->mudbusReadIndex, 1);
}

void tst_GeneralPage::unitKeys()
{
    {
        // Scoped so that the QSettings object is destroyed, and its value written to the ini file,
        // before load makes the window read it.
        QSettings settings(window->configPath, QSettings::IniFormat);
        settings.setValue("AiUnit/ASN7", "V");
    }
    load(record("KQ4682"));
    // KQ4682 must set modelVariantFlag, which is the precondition for the unit edits being shown.
    QVERIFY(window->device.modelVariantFlag);
    w<QPushButton>("general_btn")->click();
    QVERIFY(w("unit_lineEdit")->isVisible());
    QCOMPARE(w<QLineEdit>("unit_lineEdit")->text(), QString("V"));
    // The second unit has no stored value in this test and is expected to show mA.
    QCOMPARE(w<QLineEdit>("unit2_lineEdit")->text(), QString("mA"));
}

void tst_GeneralPage::render_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantMap>("reply");   // record members by name
    QTest::addColumn<QVariantMap>("expected");   // widget name -> text, or "<name>:style"/":index"/":visible"

    // The two style sheets differ only in colour. Only the exact text Connected gives green, so
    // case and a trailing space both matter, as the three red rows show.
    const QString green = "color: green;font-size:13px;font-family:'Arial'";
    const QString red = "color: red;font-size:13px;font-family:'Arial'";
    QTest::newRow("Connected is green") << "KQ4681" << QVariantMap{{"serverStatus1", "Connected"}}
                                        << QVariantMap{{"serverStatus1_label:style", green}};
    for (const char *state : {"connected", "Connected ", "Disconnected"})
        QTest::addRow("'%s' is red", state) << "KQ4681" << QVariantMap{{"serverStatus2", state}}
                                            << QVariantMap{{"serverStatus2_label:style", red}};
    // The keep-alive interval is parsed as a number: 0030 shows as 30, and the unparsable abc
    // shows as 0.
    QTest::newRow("keep-alive 0030") << "KQ4681" << QVariantMap{{"keepAliveInterval", "0030"}}
                                     << QVariantMap{{"cloudKeepAliveInterval_lineedit", "30"}};
    QTest::newRow("keep-alive abc") << "KQ4681" << QVariantMap{{"keepAliveInterval", "abc"}}
                                    << QVariantMap{{"cloudKeepAliveInterval_lineedit", "0"}};
    // On the KQ2381 the reporting interval is copied as text, leading zeros included.
    QTest::newRow("LoRaWAN reporting 0030 stays") << "KQ2381" << QVariantMap{{"reportingInterval", "0030"}}
                                                  << QVariantMap{{"cloudReportInterval_lineedit", "0030"}};
    // Mode 0 leaves the combo with no selection (index -1). Modes 1 and 9 leave it on data 6,
    // where render's chooseMode(6) put it.
    QTest::newRow("mode 0: no item") << "KQ4681" << QVariantMap{{"applicationMode", 0}}
                                     << QVariantMap{{"cloudApplicationMode_cbx:index", -1}};
    QTest::newRow("mode 1 leaves the combo") << "KQ4681" << QVariantMap{{"applicationMode", 1}}
                                             << QVariantMap{{"cloudApplicationMode_cbx:data", 6}};
    QTest::newRow("mode 9 leaves the combo") << "KQ4681" << QVariantMap{{"applicationMode", 9}}
                                             << QVariantMap{{"cloudApplicationMode_cbx:data", 6}};
    // AWS mode 4 enables the AWS CA row and leaves the MQTT TLS CA row disabled.
    QTest::newRow("AWS shows its address") << "KQ4681" << QVariantMap{{"applicationMode", 4}, {"awsServerAddr", "a.b"}}
                                           << QVariantMap{{"awsServerAddr_lineEdit", "a.b"},
                                                          {"awsCAFile_frame:enabled", true},
                                                          {"mqttTlsCAFile_frame:enabled", false}};
    QTest::newRow("TLS on in MQTT") << "KQ4681" << QVariantMap{{"applicationMode", 6}, {"mqttTlsEnable", "1"}}
                                    << QVariantMap{{"mqttTlsCAFile_frame:enabled", true}};
    // The TLS flag checks its box in TCP mode too, but the MQTT TLS CA row is enabled only in MQTT
    // mode 6.
    QTest::newRow("TLS on in TCP") << "KQ4681" << QVariantMap{{"applicationMode", 2}, {"mqttTlsEnable", "1"}}
                                   << QVariantMap{{"mqttTlsCAFile_frame:enabled", false},
                                                  {"mqttTlsEnable_cb:checked", true}};
    // On the KQ2381 both counter rows are filled. The second row's start flag 1 shows Stop, and
    // gpioType_cbx moves to index 1.
    QTest::newRow("second GPIO row on 2381")
        << "KQ2381"
        << QVariantMap{{"gpioCounter1Enable", "1"}, {"gpioCounter", "42"}, {"gpioCounter2Enable", "1"},
                       {"gpioCounter2", "7"}, {"gpioCounterStart2", "1"}}
        << QVariantMap{{"gpioCounter_lineedit", "42"}, {"gpioCounter2_lineedit", "7"},
                       {"gpioCounterStart2_btn", "Stop"}, {"gpioType_cbx:index", 1}};
    // On the KQ2383 the second row is not written and keeps the text old typed by render. The
    // disabled first counter shows 0 rather than 42, and its button shows Start.
    QTest::newRow("no second GPIO row on 2383")
        << "KQ2383" << QVariantMap{{"gpioCounter1Enable", "0"}, {"gpioCounter", "42"}, {"gpioCounter2Enable", "1"},
                                   {"gpioCounter2", "7"}}
        << QVariantMap{{"gpioCounter_lineedit", "0"}, {"gpioCounter2_lineedit", "old"}, {"gpioCounterStart_btn", "Start"}};
}

void tst_GeneralPage::render()
{
    QFETCH(QString, name);
    QFETCH(QVariantMap, reply);
    QFETCH(QVariantMap, expected);
    load(record(name));
    // Typed before the reply, so a row can tell an edit the reply never wrote from one it did.
    w<QLineEdit>("gpioCounter2_lineedit")->setText("old");
    // The device was last in MQTT mode.
    if (window->device.isDu4Series)
        chooseMode(6);
    GET_GENGERAL_INFO info;
    // Mode 6 is the default, so rows that omit applicationMode render MQTT. A row's own value
    // overrides it in the loop below.
    info.applicationMode = 6;
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        QVERIFY(setMember(info, it.key(), it.value()));
    }
    openGeneral(info);
    // Receiving the reply must close the waiting window that openGeneral's click opened.
    QVERIFY(!window->waitingWnd->isVisible());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // A key splits into a widget name and an optional check kind. For example,
        // serverStatus1_label:style compares the style sheet, while a bare name compares the line
        // edit's text or, for anything else, the button's text.
        const QStringList parts = it.key().split(':');
        QWidget *target = w(parts.at(0));
        // value(1) returns an empty string when the key has no colon, and an empty kind falls
        // through to the text comparisons.
        const QString what = parts.value(1);
        if (what == "style")
            QCOMPARE(target->styleSheet(), it.value().toString());
        else if (what == "index")
            QCOMPARE(qobject_cast<QComboBox *>(target)->currentIndex(), it.value().toInt());
        else if (what == "data")
            QCOMPARE(qobject_cast<QComboBox *>(target)->currentData().toInt(), it.value().toInt());
        else if (what == "enabled")
            QCOMPARE(target->isEnabled(), it.value().toBool());
        else if (what == "checked")
            QCOMPARE(qobject_cast<QAbstractButton *>(target)->isChecked(), it.value().toBool());
        else if (auto *edit = qobject_cast<QLineEdit *>(target))
            QCOMPARE(edit->text(), it.value().toString());
        else
            QCOMPARE(qobject_cast<QAbstractButton *>(target)->text(), it.value().toString());
    }
}

void tst_GeneralPage::counterReplyChangesNothing()
{
    load(record("KQ2381"));
    GET_GENGERAL_INFO counter;
    // A reply with replyMarker 9999 and filled-in values must leave the edits as they were typed.
    // The checks below expect 600 and 3 to survive.
    counter.replyMarker = 9999;
    counter.gpioCounter = "5";
    counter.gpioCounter1Enable = "1";
    counter.reportingInterval = "77";
    w<QLineEdit>("cloudReportInterval_lineedit")->setText("600");
    w<QLineEdit>("gpioCounter_lineedit")->setText("3");
    window->onRecvGengeralStatus(counter);
    QCOMPARE(w<QLineEdit>("cloudReportInterval_lineedit")->text(), QString("600"));
    QCOMPARE(w<QLineEdit>("gpioCounter_lineedit")->text(), QString("3"));
}

void tst_GeneralPage::modeVisibility_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("shown");
    // Expected indent of reportingIntercal_label: 30 where the mode rows are shown, 9 on the
    // LoRaWAN controller.
    QTest::addColumn<int>("indent");
    const QStringList tcp{"description_lineEdit_frame", "generalReportingIntl_frame", "tcpkeepAlive_frame",
                          "customHeartbeatCb_frame", "tcpDestIpAddr_frame", "cellularSetting_gb"};
    // The KQ4781 in TCP mode shows the same rows as the KQ4681, except the TCP keep-alive row.
    QStringList tcp47 = tcp;
    tcp47.removeAll("tcpkeepAlive_frame");
    QTest::newRow("TCP on KQ4681") << "KQ4681" << 2 << tcp << 30;
    QTest::newRow("TCP on KQ4781") << "KQ4781" << 2 << tcp47 << 30;
    QTest::newRow("MQTT on KQ4681") << "KQ4681" << 6
                                    << QStringList{"description_lineEdit_frame", "generalReportingIntl_frame",
                                                   "mqtt_frame", "mqttUserCre_gb", "mqttTls_gb",
                                                   "cellularSetting_gb"}
                                    << 30;
    QTest::newRow("Aliyun with scales") << "KQ4782" << 7
                                        << QStringList{"description_lineEdit_frame", "generalReportingIntl_frame",
                                                       "aliyun_frame", "cellularSetting_gb"}
                                        << 30;
    // Mode -1 marks a device without a mode row.
    QTest::newRow("LoRaWAN controller, no mode row") << "KQ2381" << -1
                                                     << QStringList{"generalReportingIntl_frame"} << 9;
}

void tst_GeneralPage::modeVisibility()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(QStringList, shown);
    QFETCH(int, indent);
    load(record(name));
    w<QPushButton>("general_btn")->click();
    GET_GENGERAL_INFO info;
    // A negative row mode is sent to the device as 0, and chooseMode is skipped because there is
    // no mode combo to set.
    info.applicationMode = mode < 0 ? 0 : mode;
    window->onRecvGengeralStatus(info);
    if (mode >= 0)
        chooseMode(mode);
    QStringList got = shownModeFrames();
    // deviceName_frame keeps the form's state on a DU4-series device: leave it out.
    got.removeAll("deviceName_frame");
    // Both lists are sorted, so the order of modeFrames and of the expected list does not matter.
    got.sort();
    shown.sort();
    QCOMPARE(got, shown);
    QCOMPARE(w<QLabel>("reportingIntercal_label")->indent(), indent);
}

void tst_GeneralPage::toggles()
{
    load(record("KQ4681"));
    GET_GENGERAL_INFO info;
    info.applicationMode = 2;
    info.customHeartbeatMode = "1";
    info.requireResponse = "1";
    openGeneral(info);
    QCheckBox *heartbeat = w<QCheckBox>("customHeartbeat_cb");
    QCheckBox *response = w<QCheckBox>("requireResponse_cb");
    // Reply flags of "1" check both boxes and show the response content frame.
    QVERIFY(heartbeat->isChecked() && response->isChecked());
    QVERIFY(w("responseContent_frame")->isVisible());

    // Every toggle and mode change empties the password edits.
    auto typePasswords = [this] {
        for (const char *name : {"oldPwd_lineEdit", "newPwd_lineEdit", "reNewPwd_lineEdit"})
            w<QLineEdit>(name)->setText("abcdef");
    };
    auto passwordsEmpty = [this] {
        for (const char *name : {"oldPwd_lineEdit", "newPwd_lineEdit", "reNewPwd_lineEdit"})
            if (!w<QLineEdit>(name)->text().isEmpty())
                return false;
        return true;
    };
    w<QCheckBox>("changePwd_cb")->click();
    QVERIFY(w("changePwd_frame")->isVisible());
    typePasswords();
    // A real mouse press at x 5, half height, runs the same handlers a user's click would.
    QTest::mouseClick(heartbeat, Qt::LeftButton, {}, QPoint(5, heartbeat->height() / 2));
    QVERIFY(!heartbeat->isChecked());
    // Unchecking the heartbeat also unchecks the response box and hides its content.
    QVERIFY(!response->isChecked());
    QVERIFY(!w("responseContent_frame")->isVisible());
    QVERIFY(passwordsEmpty());
    typePasswords();
    QTest::mouseClick(heartbeat, Qt::LeftButton, {}, QPoint(5, heartbeat->height() / 2));
    QVERIFY(passwordsEmpty());
    typePasswords();
    QTest::mouseClick(response, Qt::LeftButton, {}, QPoint(5, response->height() / 2));
    QVERIFY(response->isChecked());
    QVERIFY(passwordsEmpty());
    typePasswords();
    chooseMode(3);
    QVERIFY(passwordsEmpty());
    // UDP without a response: the status column goes.
    QVERIFY(!w("serverStatus1_label")->isVisible());

    // The stored mode is TCP: a TLS click in the MQTT view changes no row.
    chooseMode(6);
    // Read after the switch to the MQTT view. Two TLS clicks return the box to its starting state,
    // and the row must not change after either click.
    const bool before = w("mqttTlsCAFile_frame")->isEnabled();
    QCheckBox *tls = w<QCheckBox>("mqttTlsEnable_cb");
    QTest::mouseClick(tls, Qt::LeftButton, {}, QPoint(5, tls->height() / 2));
    QCOMPARE(w("mqttTlsCAFile_frame")->isEnabled(), before);
    QTest::mouseClick(tls, Qt::LeftButton, {}, QPoint(5, tls->height() / 2));
    QCOMPARE(w("mqttTlsCAFile_frame")->isEnabled(), before);

    QCheckBox *user = w<QCheckBox>("mqttUserCreEnable_cb");
    // Whatever the starting state, one click flips it, and both credential rows must follow the
    // new state.
    const bool userOn = user->isChecked();
    QTest::mouseClick(user, Qt::LeftButton, {}, QPoint(5, user->height() / 2));
    QCOMPARE(w("mattUserCreUsername_frame")->isEnabled(), !userOn);
    QCOMPARE(w("mattUserCrePwd_frame")->isEnabled(), !userOn);
}

void tst_GeneralPage::saveRefused_data()
{
    QTest::addColumn<int>("statusByte");
    QTest::addColumn<QVariantMap>("texts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("focus");
    // An empty focus column means focus is not checked for that row.
    QTest::newRow("empty heartbeat") << 19 << QVariantMap{{"heartbeatInterval_lineEdit", ""}}
                                     << "Valid Range：1-3600." << QStringList{"heartbeatInterval_lineEdit"} << QString();
    QTest::newRow("reporting 9") << 19 << QVariantMap{{"cloudReportInterval_lineedit", "9"}}
                                 << "Report Interval Range：10-64800." << QStringList{"cloudReportInterval_lineedit"}
                                 << "cloudReportInterval_lineedit";
    // A PIN containing a space is refused with a message but without marking any edit.
    QTest::newRow("PIN 1 2") << 19 << QVariantMap{{"pinNum_lineEdit", "1 2"}} << "Please enter a valid PIN code."
                             << QStringList() << QString();
    // With status byte 18 the server address rule applies, and a three-part address is refused and
    // marked.
    QTest::newRow("unfinished address at version 18")
        << 18 << QVariantMap{{"serverAddr1_lineedit", "10.0.0"}} << "Invalid value."
        << QStringList{"serverAddr1_lineedit"} << QString();
}

void tst_GeneralPage::saveRefused()
{
    QFETCH(int, statusByte);
    QFETCH(QVariantMap, texts);
    QFETCH(QString, message);
    QFETCH(QStringList, marked);
    QFETCH(QString, focus);
    load(record("KQ4681", "A01-F400-0001", statusByte));
    // Reply values that pass every rule, so each row's single bad entry is the only cause of
    // refusal.
    GET_GENGERAL_INFO info;
    info.applicationMode = 2;
    info.reportingInterval = "300";
    info.heartbeatInterval = "60";
    info.tcpKeepAlive = "30";
    info.customHeartbeatMode = "1";
    openGeneral(info);
    // A mark of an earlier press goes on the next one.
    w<QLineEdit>("osh_lineEdit")->setStyleSheet(errorStyle);
    for (auto it = texts.begin(); it != texts.end(); ++it)
        w<QLineEdit>(it.key())->setText(it.value().toString());
    // Saved so the test can show that a refused save leaves the login password unchanged.
    const QString password = window->loginPassword;
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("generalSave_btn")->click();
    QCOMPARE(spy.count(), 0);
    // Exactly one message box, carrying the row's text.
    QCOMPARE(takeOpenMessages(window.get()), QStringList{message});
    for (const QString &name : marked)
        QCOMPARE(w(name)->styleSheet(), errorStyle);
    // The earlier mark on osh_lineEdit is replaced by the normal style, even though this press is
    // refused for another entry.
    QVERIFY(w("osh_lineEdit")->styleSheet().startsWith("QLineEdit{background-color: #ffffff;"));
    if (!focus.isEmpty())
        QCOMPARE(window->focusWidget(), w(focus));
    QCOMPARE(window->loginPassword, password);
}

void tst_GeneralPage::saveSent()
{
    load(record("KQ4681", "A01-F400-0001", 18));
    GET_GENGERAL_INFO info;
    info.applicationMode = 6;
    info.reportingInterval = "300";
    info.brokerAddr = "broker.example";
    info.mqttUserCre = "1";
    info.mqttUsername = "bob";
    info.mqttPwd = "secret";
    info.mqttTlsEnable = "1";
    info.caFilePath = "ca";
    openGeneral(info);
    window->loginPassword = "123456";
    w<QCheckBox>("changePwd_cb")->click();
    w<QLineEdit>("oldPwd_lineEdit")->setText("123456");
    w<QLineEdit>("newPwd_lineEdit")->setText("abcdef");
    w<QLineEdit>("reNewPwd_lineEdit")->setText("abcdef");
    // Disabled here so the check at the end shows that the save enabled it again.
    w<QPushButton>("awsCADelFile_btn")->setEnabled(false);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("generalSave_btn")->click();
    // No message box: every rule passes with these values.
    QCOMPARE(takeOpenMessages(window.get()), QStringList());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_WRITE_GENERAL));
    // The write carries one map of named values, taken from argument 1 of the signal.
    const QVariantMap map = spy.at(0).at(1).toList().value(0).toMap();
    QCOMPARE(map.value("applicationMode"), QVariant(6));
    QCOMPARE(map.value("brokerAddr"), QVariant("broker.example"));
    // Check-box values go out as bool: mqttUserCre "1" becomes true, and the never-set
    // customHeartbeatMode goes out as false.
    QCOMPARE(map.value("mqttUserCre"), QVariant(true));
    QCOMPARE(map.value("mqttPwd"), QVariant("secret"));
    QCOMPARE(map.value("oldPwd"), QVariant("123456"));
    QCOMPARE(map.value("reNewPwd"), QVariant("abcdef"));
    // serverAddr1, empty in the reply, is sent as 0.0.0.0.
    QCOMPARE(map.value("serverAddr1"), QVariant("0.0.0.0"));
    QCOMPARE(map.value("customHeartbeatMode"), QVariant(false));
    QVERIFY(!map.contains("osh"));
    // Right after sending, before any answer, the window adopts the new mode and the new password.
    QCOMPARE(window->applicationMode, 6);
    QCOMPARE(window->device.statusAppMode, 6);
    QCOMPARE(window->loginPassword, QString("abcdef"));
    QVERIFY(window->waitingWnd->isVisible());
    QVERIFY(w("mqttTlsCAFile_frame")->isEnabled());
    QVERIFY(!w("awsCAFile_frame")->isEnabled());
    // Enabled itself; the AWS row around it is disabled in MQTT mode.
    QVERIFY(w("awsCADelFile_btn")->isEnabledTo(w("awsCAFile_frame")));
    QVERIFY(w("mqttTlsCADelFile_btn")->isEnabledTo(w("mqttTlsCAFile_frame")));
}

void tst_GeneralPage::refusedPasswordChange()
{
    load(record("KQ4681"));
    GET_GENGERAL_INFO info;
    info.applicationMode = 2;
    info.reportingInterval = "300";
    openGeneral(info);
    window->loginPassword = "123456";
    w<QCheckBox>("changePwd_cb")->click();
    w<QLineEdit>("oldPwd_lineEdit")->setText("123456");
    w<QLineEdit>("newPwd_lineEdit")->setText("abcdef");
    w<QLineEdit>("reNewPwd_lineEdit")->setText("abcdef");
    // A later rule that fails keeps the connection's password.
    w<QLineEdit>("pinNum_lineEdit")->setText("12");
    w<QPushButton>("generalSave_btn")->click();
    // The PIN of 12 fails after the password fields were accepted, and loginPassword is still the
    // old value.
    QCOMPARE(window->loginPassword, QString("123456"));
    takeOpenMessages(window.get());
    w<QLineEdit>("pinNum_lineEdit")->setText("");
    // The password edits are typed again, and with an empty PIN the second save is expected to go
    // through.
    w<QLineEdit>("oldPwd_lineEdit")->setText("123456");
    w<QLineEdit>("newPwd_lineEdit")->setText("abcdef");
    w<QLineEdit>("reNewPwd_lineEdit")->setText("abcdef");
    w<QPushButton>("generalSave_btn")->click();
    // The new password is adopted as soon as the write is sent.
    QCOMPARE(window->loginPassword, QString("abcdef"));
    // Queued so that it runs inside the event loop of any message box that the error handler
    // opens, letting onCommandError return.
    QTimer::singleShot(0, [this] { takeOpenMessages(window.get()); });
    window->onCommandError(-1, 5 /* CMD_ERROR_PASSWORD */, QString());
    // A password error after a change restores the previous password.
    QCOMPARE(window->loginPassword, QString("123456"));
}

void tst_GeneralPage::deviceChangeForgetsValues()
{
    load(record("KQ4681"));
    GET_GENGERAL_INFO info;
    info.applicationMode = 6;
    info.networkType = 0;
    info.mqttPwd = "secret";
    info.aliyunDeviceSecret = "alisecret";
    info.apnPwd = "apnsecret";
    info.mqttUserCre = "1";
    openGeneral(info);
    // Set to 1 so that the reset to -1 on the next load is observable.
    window->gpioTypeIndex = window->gpioType2Index = 1;
    QCOMPARE(w<QLineEdit>("mattUserCrePwdlinEdit")->text(), QString("secret"));
    // Loading a different device clears the stored secrets, the credential box and the cached
    // indices.
    load(record("KQ4781"));
    for (const char *name : {"mattUserCrePwdlinEdit", "aliyunDeviceSecret_lineEdit", "apnPwd_lineEdit"})
        QCOMPARE(w<QLineEdit>(name)->text(), QString());
    QVERIFY(!w<QCheckBox>("mqttUserCreEnable_cb")->isChecked());
    QCOMPARE(window->applicationMode, 0);
    QCOMPARE(window->networkTypeIndex, -1);
    QCOMPARE(window->gpioTypeIndex, -1);   // not known for the next device
    QCOMPARE(window->gpioType2Index, -1);
}

void tst_GeneralPage::applicationRead()
{
    window->refreshTimer->start(15000);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("application_btn")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_READ_APPLICATION));
    QCOMPARE(spy.at(0).at(1).toList(), QVariantList());
    // The stacked widget's index 8 holds the Application page.
    QCOMPARE(w<QStackedWidget>("stackedWidget")->currentIndex(), 8);
    QVERIFY(!window->refreshTimer->isActive());
    QVERIFY(window->waitingWnd->isVisible());
    QCOMPARE(w("application_frame")->styleSheet(),
             QString("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
    // Choosing Application removes the highlight from the General entry.
    QCOMPARE(w("general_frame")->styleSheet(), QString("color: rgb(255, 255, 255);border:0px;"));
}

void tst_GeneralPage::applicationRender_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("smsLayout");
    // index is the expected applicationMode_cbx index: mode 1 gives 0, mode 0 gives 1, and mode 5
    // selects nothing. smsLayout is false only for USSD, the one layout that shows the prefix row.
    QTest::newRow("USSD") << 1 << "30" << 0 << false;
    QTest::newRow("SMS") << 0 << "30" << 1 << true;
    QTest::newRow("a cloud mode") << 5 << "30" << -1 << true;
    // A period of "0" unchecks regular reports and hides the interval frame.
    QTest::newRow("periodic reports off") << 0 << "0" << 1 << true;
}

void tst_GeneralPage::applicationRender()
{
    QFETCH(int, mode);
    QFETCH(QString, period);
    QFETCH(int, index);
    QFETCH(bool, smsLayout);
    load(record("KQ2381", "A01-E000-0001"));
    // The KQ2381 with part number A01-E000-0001 must report SMS capability, the precondition for
    // this page's SMS rows.
    QVERIFY(window->device.caps.hasSms);
    w<QPushButton>("application_btn")->click();
    GET_APPLICATION_INFO info;
    info.applicationMode = mode;
    info.ussdPrefix = "#469*";
    info.controlledBySMS = true;
    info.controlCenterNum1 = "+4911";
    info.replyControlSucc = false;
    info.replyControlFail = true;
    info.regularlyReportTime = period;
    info.reportBySMS = false;
    info.contentFormat = 1;
    info.reportNum3 = "+4933";
    info.keepAliveInterval = 60;
    window->onRecvApplicatonStatus(info);
    QVERIFY(!window->waitingWnd->isVisible());
    QCOMPARE(w<QComboBox>("applicationMode_cbx")->currentIndex(), index);
    QCOMPARE(w<QLineEdit>("ussdPrefix_lineedit")->text(), QString("#469*"));
    QVERIFY(!w<QCheckBox>("replyControlSucc_cb")->isChecked());
    QVERIFY(w<QCheckBox>("replyControlFail_cb")->isChecked());
    QCOMPARE(w<QCheckBox>("regularlyReport_cb")->isChecked(), period != "0");
    QCOMPARE(w("reportInterval_frame")->isVisible(), period != "0");
    QCOMPARE(w<QLineEdit>("regularlyReport_lineedit")->text(), period);
    QCOMPARE(w<QLineEdit>("reportNumber3")->text(), QString("+4933"));
    QVERIFY(!w("reportBySMS_frame")->isVisible());
    QCOMPARE(w("ussdPrefix_frame")->isVisible(), !smsLayout);
    QWidget *basic = w("basicSettingApp_gb");
    QWidget *control = w("controlDevice_gb");
    QWidget *report = w("reportStatus_gb");
    // The report box is 381 pixels tall minus the hidden reportBySMS frame.
    QCOMPARE(report->height(), 381 - w("reportBySMS_frame")->height());
    if (smsLayout) {
        // In the SMS layout the basic box is 81 pixels tall, and the group boxes stack with
        // 30-pixel gaps.
        QCOMPARE(basic->height(), 81);
        QCOMPARE(control->y(), basic->y() + basic->height() + 30);
        QCOMPARE(report->y(), control->y() + control->height() + 30);
    }
    QWidget *save = w("applicationSave_btn");
    // The content ends 30 pixels below the save button, so the scroll range reaches it in every
    // layout.
    QCOMPARE(w("scrollAreaWidgetContents")->height(), save->y() + save->height() + 30);
}

void tst_GeneralPage::applicationSave()
{
    load(record("KQ2381", "A01-E000-0001"));
    w<QPushButton>("application_btn")->click();
    GET_APPLICATION_INFO info;
    info.applicationMode = 0;
    info.controlledBySMS = true;
    info.controlCenterNum1 = "+4911";
    info.regularlyReportTime = "0";
    info.reportBySMS = false;
    window->onRecvApplicatonStatus(info);
    // Without control and reports the device would be out of reach.
    w<QCheckBox>("controllBySms_cb")->click();
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("applicationSave_btn")->click();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(takeOpenMessages(window.get()),
             QStringList{"Failed to save. This configuration carries the risk of leaving the device out of control."});
    // Control is turned back on and periodic reports are enabled with 1401, one over the 1 to 1400
    // range.
    w<QCheckBox>("controllBySms_cb")->click();
    w<QCheckBox>("regularlyReport_cb")->click();
    w<QLineEdit>("regularlyReport_lineedit")->setText("1401");
    w<QPushButton>("applicationSave_btn")->click();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(takeOpenMessages(window.get()), QStringList{"Failed to save. Valid value: 1 - 1400."});
    QCOMPARE(w("regularlyReport_lineedit")->styleSheet(), errorStyle);
    // The upper bound 1400 itself is accepted.
    w<QLineEdit>("regularlyReport_lineedit")->setText("1400");
    w<QPushButton>("applicationSave_btn")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_WRITE_APPLICATION));
    const QVariantMap map = spy.at(0).at(1).toList().value(0).toMap();
    QCOMPARE(map.value("applicationMode"), QVariant(0));
    // The SMS control flag goes out as the integer 1, and the report period is converted from text
    // to 1400.
    QCOMPARE(map.value("ControlledBySMS"), QVariant(1));
    QCOMPARE(map.value("ControlCenterNum1"), QVariant("+4911"));
    QCOMPARE(map.value("regularlyReportTime"), QVariant(1400));
    // contentFormat is left out of this write.
    QVERIFY(!map.contains("contentFormat"));
    // A successful save puts the normal QLineEdit style back on the period edit that was marked
    // before.
    QVERIFY(w("regularlyReport_lineedit")->styleSheet().startsWith("QLineEdit{"));
    QVERIFY(window->waitingWnd->isVisible());
}

void tst_GeneralPage::applicationPrefixRequired()
{
    load(record("KQ2381", "A01-E000-0001"));
    GET_APPLICATION_INFO info;
    info.applicationMode = 1;
    info.regularlyReportTime = "0";
    // The same reply is delivered before and after opening the page, leaving the USSD prefix empty
    // in both cases.
    window->onRecvApplicatonStatus(info);
    w<QPushButton>("application_btn")->click();
    window->onRecvApplicatonStatus(info);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    w<QPushButton>("applicationSave_btn")->click();
    QCOMPARE(spy.count(), 0);
    // An empty USSD prefix is refused without a message box. The edit is marked and focused, and
    // the content is scrolled back to the top.
    QCOMPARE(takeOpenMessages(window.get()), QStringList());
    QCOMPARE(w("ussdPrefix_lineedit")->styleSheet(), errorStyle);
    QCOMPARE(window->focusWidget(), w("ussdPrefix_lineedit"));
    QCOMPARE(w("scrollAreaWidgetContents")->y(), 0);
}

void tst_GeneralPage::nfcWrite_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_GeneralPage::nfcWrite()
{
    QFETCH(bool, accept);
    window->isNfcLink = true;
    // Answers the PasswordVerify dialog when it appears: it either types 654321 and presses enter,
    // or closes the dialog.
    DialogAutoAnswer<PasswordVerify> answer([accept](PasswordVerify *d) {
        if (accept) {
            DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
            DialogAnswer::clickVisible(d, {"enter_btn"});
        } else {
            DialogAnswer::clickVisible(d, {"close_btn"});
        }
    });
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    QPushButton *write = w<QPushButton>("nfcGeneralWrite_btn");
    write->click();
    // The dialog records which button asked for the password.
    QCOMPARE(window->passwordVerify->targetName, QString("nfcGeneralWrite_btn"));
    if (!accept) {
        QCOMPARE(spy.count(), 0);
        // On cancel the write button stays shown, nothing is sent and no waiting window opens.
        QVERIFY(!write->isHidden());
        QVERIFY(!window->waitingWnd->isVisible());
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_NFC_WRITE_IMAGE));
    // The typed password is sent along with writeToFlash set to true.
    const QVariantMap sent{{"password", "654321"}, {"writeToFlash", true}};
    QCOMPARE(spy.at(0).at(1).toList(), QVariantList{sent});
    // The write button is hidden while the waiting window covers the transfer.
    QVERIFY(write->isHidden());
    QVERIFY(window->waitingWnd->isVisible());
}

// Generates main, which creates the application object and runs every private slot in declaration
// order.
QTEST_MAIN(tst_GeneralPage)
#include "tst_general_page.moc"
