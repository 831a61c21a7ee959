// The cellular General page, the Modbus-family tabs and the Application page
// of the main form, as page code, the devices and the translation rely on them:
// length limits and masking, what starts disabled or read-only, the tool tips
// and texts that must match to the character, where the sections stand, the
// slots the form connects by name, and the Chinese catalogue of these pages.
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

#include "FormTexts.h"
#include "MyCombobox.h"
#include "ui_zelktool.h"
#include "MainFormFixture.h"
#include "MainFormSetup.h"

namespace {

// Stands in for the main window so that each slot following Qt's on_<objectName>_<signal> naming,
// which connectSlotsByName matches, appends a line to calls when the form's widgets fire; slots
// without a matching signal stay silent.
class SpyWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Each entry is the slot's tag plus, where the signal carries one, its argument, so a bool
    // true prints as 1 and an index as its number; the order of entries is the order the signals
    // fired.
    QStringList calls;

public slots:
    void on_generalSave_btn_clicked() { calls << "generalSave"; }
    void on_awsCAImportFile_btn_clicked() { calls << "awsCAImport"; }
    void on_changePwd_cb_clicked(bool on) { calls << QString("changePwd %1").arg(on); }
    void on_gpioCounterStart2_btn_clicked() { calls << "gpioCounterStart2"; }
    void on_applicationSave_btn_clicked() { calls << "applicationSave"; }
    void on_ReportBySMS_cb_clicked(bool on) { calls << QString("ReportBySMS %1").arg(on); }
    void on_tabWidget_3_tabBarClicked(int index) { calls << QString("tab %1").arg(index); }
    void on_rs232Protocol_cbx_currentIndexChanged(int index) { calls << QString("protocol %1").arg(index); }
    void on_rs485Enabel_cb_clicked(bool on) { calls << QString("rs485 %1").arg(on); }
};

using Form = MainFormFixture;

} // namespace

// Each slot builds a fresh fixture, so no test sees widget state, translators aside, left behind
// by another.
class tst_MainFormCellularModbusApp : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs every _data slot with the slot of the same name and runs that slot once per row
    // added there.
    void lengthLimits_data();
    void lengthLimits();
    void startingStates();
    void pageFilledCombosStayEmpty();
    void toolTips_data();
    void toolTips();
    void texts_data();
    void texts();
    void fixedTextsSurviveTheLanguage();
    void tabs();
    void sectionsStandInTheirCells();
    void applicationRows();
    void scrollAreasScrollVerticallyOnly();
    void slotsConnectedByName();
    void catalogueCoversThePages();
};

void tst_MainFormCellularModbusApp::lengthLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("masked");
    // Each row gives a line edit's object name, its expected maxLength and the masked flag for
    // checkLineEdit; 32767 is QLineEdit's default maxLength, so those rows expect that no limit
    // was set on that field.
    const struct { const char *name; int limit; bool masked; } rows[] = {
        // cellular General page
        {"description_lineEdit", 32, false}, {"pinNum_lineEdit", 8, true}, {"apnUser_lineEdit", 31, false},
        {"apnPwd_lineEdit", 31, true}, {"apn_lineEdit", 31, false}, {"msgCenterNum_lineEdit", 32, false},
        {"tcpkeepAlive_lineedit", 3, false}, {"cloudReportInterval_lineedit", 5, false},
        {"oldPwd_lineEdit", 6, true}, {"newPwd_lineEdit", 6, true}, {"reNewPwd_lineEdit", 6, true},
        {"brokerAddr_lineEdit", 63, false}, {"customContent_lineEdit", 63, false},
        {"responseContent_lineEdit", 63, false}, {"oneNetKeepAlive_lineEdit", 63, false},
        {"oneNetKey_lineEdit", 64, true}, {"aliyunDeviceSecret_lineEdit", 64, true},
        {"oneNetProductID_lineedit", 16, false}, {"aliyunProductKey_lineEdit", 16, false},
        {"serverPort1_lineedit", 5, false}, {"serverAddr2_lineedit", 32767, false},
        {"mattUserCreUsername_linEdit", 32, false}, {"mattUserCrePwdlinEdit", 32, true},
        {"osh_lineEdit", 32, false}, {"osl2_lineEdit", 32, false}, {"unit_lineEdit", 7, false}, {"unit2_lineEdit", 7, false},
        // Modbus Basic tab
        {"mudbusDescription_lineEdit", 32, false}, {"mudbusPinNum_lineEdit", 32767, true},
        {"mudbusAPNPwd_lineEdit", 31, true}, {"mudbusOldPwd_lineedit", 6, true}, {"mudbusReNewPwd_lineedit", 6, true},
        {"mudbusMqttUserCrePwdlinEdit", 32, true}, {"mudbusBrokerAddr_lineEdit", 255, false},
        {"modbusConnectStr_lineEdit", 255, true}, {"modbusAliyunDeviceSecret_lineEdit", 64, true},
        {"mudbusOneNetKey_lineEdit", 64, true}, {"mudbusProductID_lineedit", 16, false},
        {"mudbusServerPort2_lineedit", 5, false}, {"mudbusServerAddr1_lineedit", 32767, false},
        // RS485 and RS232 tabs
        {"rs485BridgePort_lineedit", 3, false}, {"rs232ListenPort_lineeedit", 5, false},
        {"rs232KeepAliveInterval_lineeedit", 120, false}, {"rs232KeppAliveRetryTimes_lineedit", 2, false},
        {"rs232PacketLength_lineedit", 4, false}, {"rs232SerialFrameInterval_lineedit", 5, false},
        {"rs232ReconnectInterval_lineedit", 2, false}, {"rs232RegisterString_lineedit", 63, false},
        {"rs232ServerPort1_lineedit", 63, false}, {"rs232ServerPort2_lineedit", 63, false},
        {"rs232ServerAddr1_lineedit", 32767, false},
        // Application page
        {"keepAliveInterval_lineedit", 4, false}, {"ussdPrefix_lineedit", 16, false}, {"ackTimeout_lineEdit", 2, false},
        {"maxRetries_lineEdit", 1, false}, {"controlCenterNum1", 16, false}, {"controlCenterNum2", 16, false},
        {"regularlyReport_lineedit", 4, false}, {"reportNumber1", 16, false}, {"reportNumber6", 16, false},
    };
    // The object name doubles as the row tag, so a failing row reports the field by name.
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.limit << r.masked;
}

void tst_MainFormCellularModbusApp::lengthLimits()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(bool, masked);
    // A new fixture per row keeps text typed or state changed in one row from reaching the next.
    Form().checkLineEdit(name, limit, masked);
}

void tst_MainFormCellularModbusApp::startingStates()
{
    // Built and never shown, so these checks read the states the form sets up at construction.
    Form f;
    // Certificate rows offer Browse only.
    for (const char *prefix : {"awsCA", "awsCliCer", "awsCliKey", "mqttTlsCA", "mqttTlsCliCer", "mqttTlsCliKey",
                                  "mudbusAwsCA", "mudbusAwsCliCer", "mudbusAwsCliKey", "mudbusMqttTlsCA",
                                  "mudbusMqttTlsCliCer", "mudbusMqttTlsCliKey"}) {
        // The prefixes are plain ASCII literals, so Latin-1 conversion gives the exact object-name
        // stem.
        const QString p = QString::fromLatin1(prefix);
        QVERIFY2(f.get<QPushButton>(p + "SelectFile_btn")->isEnabled(), prefix);
        // Import and delete start disabled while Browse is enabled; a disabled push button ignores
        // click(), which is why the slot test enables the import button before clicking it.
        QVERIFY2(!f.get<QPushButton>(p + "ImportFile_btn")->isEnabled(), prefix);
        QVERIFY2(!f.get<QPushButton>(p + "DelFile_btn")->isEnabled(), prefix);
        // The path field starts blank.
        QVERIFY(f.get<QLineEdit>(p + "File_lineEdit")->text().isEmpty());
    }
    // The two Modbus Browse buttons have different width caps, 50 and 45, so each is checked on
    // its own.
    QCOMPARE(f.ui.mudbusAwsCASelectFile_btn->maximumWidth(), 50);
    QCOMPARE(f.ui.mudbusMqttTlsCASelectFile_btn->maximumWidth(), 45);

    // The two TLS version fields show a fixed TLSv1.2 and are disabled, unlike the read-only
    // fields below.
    for (QLineEdit *tls : {f.ui.deviceName_lineEdit_2, f.ui.deviceName_lineEdit_3}) {
        QCOMPARE(tls->text(), QString("TLSv1.2"));
        QVERIFY(!tls->isEnabled());
    }
    for (QLineEdit *readOnly : {f.ui.deviceName_lineEdit, f.ui.gpioCounter_lineedit, f.ui.gpioCounter2_lineedit,
                                f.ui.mudbusDeviceName_lineEdit, f.ui.mudbusGpioCounter_lineedit}) {
        // Both conditions must hold: these fields refuse edits but stay enabled, so they do not
        // take the disabled look.
        QVERIFY2(readOnly->isReadOnly() && readOnly->isEnabled(), qPrintable(readOnly->objectName()));
    }
    QVERIFY(!f.ui.inpuSettingCounterVal_lineedit->isEnabled());
    // Three of the question-mark buttons start disabled while cellularTip_10 and cellularTip_2
    // stay enabled; toolTips still reads the tool tips of all five.
    for (QToolButton *b : {f.ui.cellularTip_15, f.ui.cellularTip_14, f.ui.cellularTip_12})
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(f.ui.cellularTip_10->isEnabled());
    QVERIFY(f.ui.cellularTip_2->isEnabled());

    // Check boxes: all off but the confirmation of a successful setting.
    for (QWidget *page : {static_cast<QWidget *>(f.ui.page_5), static_cast<QWidget *>(f.ui.page_7),
                          static_cast<QWidget *>(f.ui.page_3)})
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            // The equality checks both ways in one line: replyControlSucc_cb must be checked, and
            // every other box on the three pages must be unchecked.
            QVERIFY2(box->isChecked() == (box == f.ui.replyControlSucc_cb), qPrintable(box->objectName()));
            // The check boxes carry no caption of their own.
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        }
    // The result mark of the input counter takes its picture by the property.
    QCOMPARE(f.ui.inputSettingCounterCheck_btn->property("tipType").toString(), QString("SuccFail"));
}

void tst_MainFormCellularModbusApp::pageFilledCombosStayEmpty()
{
    Form f;
    // These four start with no items from the form itself, and each must also be a MyCombobox.
    for (QComboBox *c : {f.ui.cloudApplicationMode_cbx, f.ui.networkType_cbx, f.ui.mudbusApplicationMode_cbx,
                         f.ui.mudbusNetworkType_cbx})
        QVERIFY2(c->count() == 0 && dynamic_cast<MyCombobox *>(c), qPrintable(c->objectName()));
    // The two QoS lists are plain combo boxes; the others ignore the wheel.
    QCOMPARE(QString(f.ui.aliyunQoS_cbx->metaObject()->className()), QString("QComboBox"));
    // The class name is compared exactly, so a MyCombobox or any other subclass would fail here,
    // while the dynamic_cast below accepts MyCombobox and its subclasses.
    QCOMPARE(QString(f.ui.modbusAliyunQoS_cbx->metaObject()->className()), QString("QComboBox"));
    // The ui members differ in static type, so each is cast to QComboBox to give the braced list a
    // single element type.
    for (QComboBox *c : {static_cast<QComboBox *>(f.ui.applicationMode_cbx), static_cast<QComboBox *>(f.ui.rs232Protocol_cbx),
                         static_cast<QComboBox *>(f.ui.smsCodeType_cbx), static_cast<QComboBox *>(f.ui.gpioType2_cbx)})
        QVERIFY2(dynamic_cast<MyCombobox *>(c), qPrintable(c->objectName()));
    // Item counts the form fixes at construction, for example four protocol entries, so
    // rs232Protocol_cbx index 2 in the slot test exists.
    QCOMPARE(f.ui.rs232Protocol_cbx->count(), 4);
    QCOMPARE(f.ui.rs485Stopbit_cbx->count(), 2);
    QCOMPARE(f.ui.rs232Parity_cbx->count(), 3);
    QCOMPARE(f.ui.rs232Databit_cbx->count(), 1);
}

void tst_MainFormCellularModbusApp::toolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    // Rows that share a text build it once; the cellularTip row alone spells out its whole markup.
    const QString domain = html({"If you want to enter a domain name, the Rendivo version needs to be above 4.26 and the "
                                 "device software version is above 2.9."});
    const QString mode = html({"To make the changes of application mode take effect, the module will automatically restart."});
    const QString scale = html({"Osh = High limit of the scale for the scaled output value",
                                "Osl = Low limit of the scale for the scaled output value"});
    QTest::newRow("cellularTip") << "cellularTip"
        << "<html><head/><body><p>Network Type:</p><p>Choose the types of cellular network for Internet access "
           "priority.</p><p>SMS Center Number:</p><p>An SMS center is responsible for forwarding the SMS message "
           "towards the destination, different regions may have different numbers.</p><p>PIN Code:</p><p>Please "
           "enter a PIN code for locking your SIM card, the length is 4 - 8.</p></body></html>";
    // The domain-name text is shared by the three buttons that startingStates finds disabled.
    QTest::newRow("cellularTip_15") << "cellularTip_15" << domain;
    QTest::newRow("cellularTip_14") << "cellularTip_14" << domain;
    QTest::newRow("cellularTip_12") << "cellularTip_12" << domain;
    QTest::newRow("cellularTip_10") << "cellularTip_10" << mode;
    QTest::newRow("cellularTip_9") << "cellularTip_9" << mode;
    QTest::newRow("adcTip") << "adcTip" << scale;
    QTest::newRow("adcTip_2") << "adcTip_2" << scale;
    // The comparison is exact to the character, so the double blank and every spelling in this
    // text are part of what must match.
    QTest::newRow("toolButton_2") << "toolButton_2"
        << html({"Enable this mode to collect data from slave devices and then send it to Network Server via LoRaWAN. "
                 "This mode  also has the capability to change the behaviour of the ModBus device by writing into its registres."});
    QTest::newRow("toolButton") << "toolButton"
        << html({"Eenter the LoRaWAN frame port for transparent transmission between device and Network Server."});
    QTest::newRow("cellularTip_2") << "cellularTip_2"
        << html({"Please enter the USSD prefix when using the USSD service. E.g. #469*.",
                 "Message will be failed to send without the prefix."});
    QTest::newRow("cellularTip_3") << "cellularTip_3"
        << html({"Normal: ", "The content of SMS reports is in general format. Such as De-Active/Active.", "KQP: ",
                 "The content of SMS reports is in binary format. Such as 7e0611000000000000000000000000007e"});
}

void tst_MainFormCellularModbusApp::toolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    Form f;
    // The QVERIFY stops the row before any dereference if the lookup yields null.
    auto *b = f.get<QToolButton>(name);
    QVERIFY(b);
    QCOMPARE(b->toolTip(), tip);
    // The button shows no text; tipType is set to questionMark on it, and the WhatsThis cursor is
    // expected on hover.
    QVERIFY(b->text().isEmpty());
    QCOMPARE(b->property("tipType").toString(), QString("questionMark"));
    QCOMPARE(b->cursor().shape(), Qt::WhatsThisCursor);
}

void tst_MainFormCellularModbusApp::texts_data()
{
    // Texts that are compared, sent or carry blanks that are part of them.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    // Each row holds an object name, the Qt property to read and the exact expected value;
    // trailing blanks count, so "Client Key " differs from "Client Key".
    const char *rows[][3] = {
        {"label_266", "text", "Client Certificate "}, {"label_224", "text", "Client Certificate "},
        {"label_267", "text", "Client Key "}, {"label_225", "text", "Client Key "},
        {"label_246", "text", "Response Content "}, {"label_257", "text", "Response Content "},
        {"label_271", "text", "Client Certificate "}, {"label_272", "text", "Client Key "},
        {"label_227", "text", "Client Certificate File"}, {"label_229", "text", "Client Key File"},
        {"pinNum_label", "text", "PIN Code              "},
        {"mudbusChangePwd_label", "text", "Change Password       "},
        {"label_132", "text", "New Password               "}, {"label_133", "text", "Confirm Password     "},
        {"label_134", "text", "Old Password"}, {"label_29", "text", "Change Password"},
        {"label_79", "text", "keep last value when power off"},
        {"description_lineEdit", "placeholderText", "This is a KQ for ... "},
        {"mudbusDescription_lineEdit", "placeholderText", "This is a KQ for ... "},
        {"ussdPrefix_lineedit", "placeholderText", "#469*"},
        {"controlDevice_gb", "title", "Device Control Settings "},
        {"basicSettingApp_gb", "title", "Basic Settings"}, {"reportStatus_gb", "title", "Device Report Settings"},
        {"basicSetting_gb", "title", ""}, {"mqttTls_gb", "title", ""}, {"mudbusMqttTls_gb", "title", "TLS"},
        {"label_64", "text", "Receive SMS Command as Well"}, {"label_74", "text", "Report by SMS as well"},
        {"label_69", "text", "Control Center Number1"}, {"label_41", "text", "Number 1"},
        {"label_55", "text", "Application >"},
        {"gpioCounterStart_btn", "text", "Start"}, {"gpioCounterStart2_btn", "text", "Start"},
        {"mudbusGpioCounterStart_btn", "text", "Start"}, {"inputSettingCounterStart_btn", "text", "Start"},
        {"serverStatus1_label", "text", ""}, {"mudbusServerStatus2_label", "text", ""},
        {"rs232ServerStatus1_label", "text", ""}, {"label_211", "text", ""}, {"label_226", "text", ""},
        // Fixed texts of the construction.
        {"label_173", "text", "s"}, {"label_233", "text", "min"}, {"label_388", "text", "s"},
        {"label_235", "text", "min"}, {"label_396", "text", "s"}, {"label_192", "text", "min"},
        {"label_193", "text", "byte"}, {"label_194", "text", "ms"}, {"label_202", "text", "s"},
        {"label_206", "text", "s"}, {"label_62", "text", "min"},
    };
    // The tag joins name and property, so rows on the same object stay distinct; the expected text
    // is taken as UTF-8.
    for (const auto &r : rows)
        QTest::newRow(QByteArray(r[0]) + "." + r[1]) << r[0] << r[1] << QString::fromUtf8(r[2]);
}

void tst_MainFormCellularModbusApp::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, text);
    Form f;
    // findChild searches all descendants of the window recursively, so the name needs no path to
    // its page or tab.
    QObject *o = f.window.findChild<QObject *>(name);
    QVERIFY(o);
    // Reading the property by name lets one row check text, placeholderText or title whatever the
    // widget's class is.
    QCOMPARE(o->property(property.toLatin1()).toString(), text);
}

void tst_MainFormCellularModbusApp::fixedTextsSurviveTheLanguage()
{
    // A second pass under the catalogue translates captions and lists but
    // keeps units, the protocol, typed values and what code compares or sends.
    Form f;
    // The text helper wraps the same ui before any translator is installed, and retranslate is
    // later called with the window.
    FormTexts texts(&f.ui);
    // A typed value set before the pass shows whether retranslate leaves field contents alone.
    f.ui.rs232KeepAliveInterval_lineeedit->setText("30");
    QTranslator chinese;
    // Loading and installing both return false on failure, which ends the test before the pass
    // runs on English texts.
    QVERIFY(chinese.load(builtCatalogue()));
    QVERIFY(qApp->installTranslator(&chinese));
    texts.retranslate(&f.window);
    // Only inequality is checked, so the test proves a caption changed without pinning the Chinese
    // wording.
    QVERIFY(f.ui.label_177->text() != "Application Mode");
    QVERIFY(f.ui.tabWidget_3->tabText(0) != "Basic");
    QCOMPARE(f.ui.label_192->text(), QString("min"));
    QCOMPARE(f.ui.label_206->text(), QString("s"));
    QCOMPARE(f.ui.deviceName_lineEdit_2->text(), QString("TLSv1.2"));
    QCOMPARE(f.ui.rs232KeepAliveInterval_lineeedit->text(), QString("30"));
    // List items that are numbers or QoS levels come through unchanged, for example 115200 at
    // index 7 and 2 at index 2.
    QCOMPARE(f.ui.rs485BaudRate_cbx->itemText(7), QString("115200"));
    QCOMPARE(f.ui.aliyunQoS_cbx->itemText(2), QString("2"));
    QCOMPARE(f.ui.ussdPrefix_lineedit->placeholderText(), QString("#469*"));
    // After the pass, index 1 of the application mode list must read as empty.
    QCOMPARE(f.ui.applicationMode_cbx->itemText(1), QString());
    QCOMPARE(f.ui.cellularTip->property("tipType").toString(), QString("questionMark"));
    QCOMPARE(f.ui.inputSettingCounterCheck_btn->property("tipType").toString(), QString("SuccFail"));
    // Removing the translator before the local goes out of scope and retranslating again must
    // restore the English caption, showing the pass can be undone.
    qApp->removeTranslator(&chinese);
    texts.retranslate(&f.window);
    QCOMPARE(f.ui.label_177->text(), QString("Application Mode"));
}

void tst_MainFormCellularModbusApp::tabs()
{
    Form f;
    QTabWidget *tabs = f.ui.tabWidget_3;
    // The tab widget lives on page_7, index 1 of general_stackedWidget, with page_5 at index 0;
    // the scroll test picks these pages by exactly those indexes.
    QCOMPARE(tabs->parentWidget(), f.ui.page_7);
    QCOMPARE(f.ui.general_stackedWidget->indexOf(f.ui.page_5), 0);
    QCOMPARE(f.ui.general_stackedWidget->indexOf(f.ui.page_7), 1);
    // Geometry and sizes are compared exactly, so any move or resize in the form breaks these
    // checks.
    QCOMPARE(tabs->geometry(), QRect(20, 30, 921, 511));
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->widget(0), f.ui.modbusBasicTab);
    QCOMPARE(tabs->widget(1), f.ui.modbus485Tab);
    QCOMPARE(tabs->widget(2), f.ui.modbus232Tab);
    QCOMPARE(tabs->tabText(0), QString("Basic"));
    QCOMPARE(tabs->tabText(1), QString("RS485"));
    QCOMPARE(tabs->tabText(2), QString("RS232"));
    // Basic is the tab shown at start.
    QCOMPARE(tabs->currentIndex(), 0);

    // The Save buttons keep their places in their frames.
    QCOMPARE(f.ui.rs485Save_btn->geometry(), QRect(250, 10, 70, 20));
    // The two Save buttons differ by one pixel in x.
    QCOMPARE(f.ui.rs232Save_btn->geometry(), QRect(251, 10, 70, 20));
    QCOMPARE(f.ui.rs485BaudRate_cbx->minimumWidth(), 157);
    QCOMPARE(f.ui.rs485BaudRate_cbx->maximumWidth(), 157);
    QCOMPARE(f.ui.modbusConnectStr_lineEdit->geometry(), QRect(207, 5, 146, 20));
}

void tst_MainFormCellularModbusApp::sectionsStandInTheirCells()
{
    Form f;
    const QList<QWidget *> column = {f.ui.basicSetting_gb, f.ui.mqttUserCre_gb, f.ui.mqttTls_gb,
                                     f.ui.cellularSetting_gb, f.ui.inputSetting_gb, f.ui.adcSetting_gb,
                                     f.ui.adcSetting_gb_2, f.ui.gpioSetting_gb, f.ui.generalSave_btn};
    // Column 1 of gridLayout_17 holds the sections top to bottom in rows 0 to 8, with the Save
    // button last.
    for (int row = 0; row < column.size(); ++row)
        QCOMPARE(f.ui.gridLayout_17->itemAtPosition(row, 1)->widget(), column[row]);
    // Row 9 below the Save button holds a spacer, not a widget.
    QVERIFY(f.ui.gridLayout_17->itemAtPosition(9, 1)->spacerItem());
    // The count includes every layout item, spacers too; the last of the 25, index 24, is the
    // change-password frame.
    QCOMPARE(f.ui.verticalLayout_15->count(), 25);
    QCOMPARE(f.ui.verticalLayout_15->itemAt(24)->widget(), f.ui.changePwd_frame);
    // The change-password form shows the old password first.
    QCOMPARE(f.ui.formLayout->itemAt(0, QFormLayout::FieldRole)->widget(), f.ui.oldPwd_lineEdit);
    // The cellular form: heading row, then ... APN user, APN password, APN last.
    QCOMPARE(f.ui.formLayout_4->itemAt(0, QFormLayout::LabelRole)->widget(), f.ui.widget);
    // itemAt(row, role) reads the form layout by row, so the PIN field sits in row 4 and the APN
    // field in row 7.
    QCOMPARE(f.ui.formLayout_4->itemAt(4, QFormLayout::FieldRole)->widget(), f.ui.pinNum_lineEdit);
    QCOMPARE(f.ui.formLayout_4->itemAt(7, QFormLayout::FieldRole)->widget(), f.ui.apn_lineEdit);
    // GPIO: interface 1 above interface 2.
    QCOMPARE(f.ui.gridLayout_19->itemAtPosition(1, 0)->widget(), f.ui.gpioType_frame);
    QCOMPARE(f.ui.gridLayout_19->itemAtPosition(3, 0)->widget(), f.ui.gpioType2_frame);

    // The Modbus Basic tab repeats the same pattern in gridLayout_16, rows 0 to 5, again ending
    // with its Save button.
    const QList<QWidget *> modbus = {f.ui.mudbusBasicSetting_gb, f.ui.mudbusMqttUserCre_gb, f.ui.mudbusMqttTls_gb,
                                     f.ui.mudbusCellularSetting_gb, f.ui.mudbusGpioSetting_gb, f.ui.mudbusBasicSave_btn};
    for (int row = 0; row < modbus.size(); ++row)
        QCOMPARE(f.ui.gridLayout_16->itemAtPosition(row, 1)->widget(), modbus[row]);
    QCOMPARE(f.ui.verticalLayout_8->count(), 29);
    // In gridLayout_13, the keep-alive interval frame stands in row 7 and the destination address
    // frame in row 13.
    QCOMPARE(f.ui.gridLayout_13->itemAtPosition(13, 0)->widget(), f.ui.destIpAddr_frame);
    QCOMPARE(f.ui.gridLayout_13->itemAtPosition(7, 0)->widget(), f.ui.rs232KeepAliveInterval_frame);
    QCOMPARE(f.ui.gridLayout_9->itemAtPosition(0, 0)->widget(), f.ui.frame_68);
    QCOMPARE(f.ui.gridLayout_9->itemAtPosition(7, 0)->widget(), f.ui.frame_102);

    // Size limits of the sections.
    QCOMPARE(f.ui.inputSetting_gb->maximumWidth(), 528);
    QCOMPARE(f.ui.cellularSetting_gb->maximumHeight(), 224);
    QCOMPARE(f.ui.adcSetting_gb->maximumHeight(), 132);
    QCOMPARE(f.ui.gpioSetting_gb->maximumHeight(), 171);
    QCOMPARE(f.ui.mudbusGpioSetting_gb->maximumHeight(), 171);
}

void tst_MainFormCellularModbusApp::applicationRows()
{
    Form f;
    // The Application page is index 8 of the outer stacked widget.
    QCOMPARE(f.ui.stackedWidget->indexOf(f.ui.page_3), 8);
    QCOMPARE(f.ui.verticalLayout_10->itemAt(0)->widget(), f.ui.basicSettingApp_gb);
    QCOMPARE(f.ui.verticalLayout_10->itemAt(3)->widget(), f.ui.applicationSave_btn);
    // Report numbers 1 to 6 stand top to bottom, 30 pixels apart.
    for (int n = 1; n <= 6; ++n) {
        // Each report number sits in its own holder widget inside reportBySMS_frame, and the y
        // position is read from that holder: number 1 at 10 + 30 × 1 = 40, number 6 at 10 + 30 × 6
        // = 190.
        auto *edit = f.get<QLineEdit>(QString("reportNumber%1").arg(n));
        QCOMPARE(edit->parentWidget()->parentWidget(), f.ui.reportBySMS_frame);
        QCOMPARE(edit->parentWidget()->y(), 10 + 30 * n);
    }
    // The control center fields are placed directly, 40 pixels apart, at 12 and 52.
    QCOMPARE(f.ui.controlCenterNum1->y(), 12);
    QCOMPARE(f.ui.controlCenterNum2->y(), 52);
    QCOMPARE(f.ui.regularlyReport_lineedit->parentWidget(), f.ui.reportInterval_frame);
    // With no input mask, only the maxLength rows in lengthLimits, 4 and 16 here, bound what these
    // fields accept.
    QVERIFY(f.ui.keepAliveInterval_lineedit->inputMask().isEmpty());
    QVERIFY(f.ui.ussdPrefix_lineedit->inputMask().isEmpty());
}

void tst_MainFormCellularModbusApp::scrollAreasScrollVerticallyOnly()
{
    Form f;
    // These checks need real geometry, so the page must be shown first, and the test stops if
    // showPage reports failure.
    QVERIFY(f.showPage());
    // A tab of -1 means the cellular General view, index 0 of general_stackedWidget; zero or more
    // selects page_7 at index 1 and that tab of tabWidget_3.
    struct Page { QWidget *page; int tab; QScrollArea *area; };
    const Page pages[] = {
        {f.ui.page_2, -1, f.ui.scrollArea_2}, {f.ui.page_3, -1, f.ui.scrollArea},
        {f.ui.page_2, 0, f.ui.serialBasic_scrollArea}, {f.ui.page_2, 2, f.ui.serialRs232_scrollArea},
    };
    for (const Page &p : pages) {
        f.ui.stackedWidget->setCurrentWidget(p.page);
        f.ui.general_stackedWidget->setCurrentIndex(p.tab < 0 ? 0 : 1);
        if (p.tab >= 0)
            f.ui.tabWidget_3->setCurrentIndex(p.tab);
        // Pending layout and resize events are processed so that scroll bar ranges reflect the
        // newly shown page before they are read.
        QApplication::processEvents();
        QCOMPARE(p.area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A maximum above zero means the content is taller than the viewport, so the page really
        // scrolls vertically.
        QVERIFY2(p.area->verticalScrollBar()->maximum() > 0, qPrintable(p.area->objectName()));
    }
    // The cellular content follows the scroll area's width; the Application
    // content keeps its fixed size.
    QCOMPARE(f.ui.scrollAreaWidgetContents->size(), QSize(929, 1000));
    // The cellular view is shown again so that its content width can be compared with the viewport
    // it now fills.
    f.ui.stackedWidget->setCurrentWidget(f.ui.page_2);
    f.ui.general_stackedWidget->setCurrentIndex(0);
    QApplication::processEvents();
    QCOMPARE(f.ui.scrollAreaWidgetContents_2->width(), f.ui.scrollArea_2->viewport()->width());
}

void tst_MainFormCellularModbusApp::slotsConnectedByName()
{
    // MainFormOn puts the form on a SpyWindow, so the slots named after its widgets record into
    // f.window.calls.
    MainFormOn<SpyWindow> f;
    QVERIFY(f.window.calls.isEmpty());
    f.ui.generalSave_btn->click();
    f.ui.awsCAImportFile_btn->setEnabled(true);
    // The import button starts disabled and a disabled button ignores click(), so it is enabled
    // first.
    f.ui.awsCAImportFile_btn->click();
    // Both boxes start unchecked, so clicking each sends clicked(true), recorded as 1.
    f.ui.changePwd_cb->click();
    f.ui.gpioCounterStart2_btn->click();
    f.ui.applicationSave_btn->click();
    f.ui.ReportBySMS_cb->click();
    f.ui.rs485Enabel_cb->click();
    // The index moves from its current value to 2 of 4 items, which emits currentIndexChanged(2);
    // setting the same index again would emit nothing.
    f.ui.rs232Protocol_cbx->setCurrentIndex(2);
    // The TLS certificate buttons are wired by the f.window, not by name.
    f.ui.mqttTlsCASelectFile_btn->click();
    // SpyWindow has no slots named for these buttons, so the expected list holds no entries for
    // them.
    f.ui.mudbusAwsCASelectFile_btn->click();
    QCOMPARE(f.window.calls, QStringList({"generalSave", "awsCAImport", "changePwd 1", "gpioCounterStart2",
                                        "applicationSave", "ReportBySMS 1", "rs485 1", "protocol 2"}));
}

void tst_MainFormCellularModbusApp::catalogueCoversThePages()
{
    // Every caption, title, tool tip and list item these pages look up has a
    // Chinese text, except the values code compares or sends as they stand.
    QTranslator chinese;
    // The translator is loaded but never installed, so the form keeps its English texts and those
    // serve as the source strings looked up below.
    QVERIFY(chinese.load(builtCatalogue()));
    Form f;
    // Values that code compares or sends as they stand are exempt from the check.
    const QSet<QString> kept = {"TLS", "QoS", "SAS", "Certificates(X.509)", "7 BIT", "8 BIT", "UCS2", "USSD",
                                "KQP", "TCP", "UDP", "RS485", "RS232", "APN", "#469*", "Osh", "Osl"};
    QStringList missing;
    // QTranslator::translate returns an empty string when the context "zelkTool" has no entry for
    // the source, which counts as missing.
    auto check = [&](const QString &source) {
        if (source.isEmpty() || kept.contains(source))
            return;
        if (chinese.translate("zelkTool", source.toUtf8().constData()).isEmpty())
            missing << source;
    };
    for (QWidget *page : {static_cast<QWidget *>(f.ui.page_5), static_cast<QWidget *>(f.ui.page_7),
                          static_cast<QWidget *>(f.ui.page_3)}) {
        // Labels of three characters or fewer, such as "s", "ms" and "min", are skipped by length,
        // and "byte" has four characters, so it is excluded by name.
        for (QLabel *l : page->findChildren<QLabel *>())
            if (l->text() != "byte" && l->text().size() > 3)   // unit labels are fixed texts
                check(l->text());
        // QAbstractButton covers push, tool and check buttons alike; an empty text or tool tip is
        // skipped inside check.
        for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
            check(b->text());
            check(b->toolTip());
        }
        for (QGroupBox *g : page->findChildren<QGroupBox *>())
            check(g->title());
        for (QLineEdit *e : page->findChildren<QLineEdit *>())
            check(e->placeholderText());
        // toInt() returns 0 for text that is not a whole number, so "115200" is skipped, "0" is
        // skipped by the second test, and "7 BIT" reaches check, where the kept set passes it.
        for (QComboBox *c : page->findChildren<QComboBox *>())
            for (int i = 0; i < c->count(); ++i)
                if (c->itemText(i).toInt() == 0 && c->itemText(i) != "0")   // numbers are sent as they stand
                    check(c->itemText(i));
    }
    // Tab captions belong to the tab bar rather than to any child widget, so they are checked
    // separately.
    for (int i = 0; i < 3; ++i)
        check(f.ui.tabWidget_3->tabText(i));
    // The same text can appear several times, such as "Start" on four buttons, so duplicates are
    // dropped before the list is reported.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(" | ")));
    // The reverse check: these numbers, the TLS version and the units must have no entry at all,
    // which keeps them unchanged under the catalogue.
    for (const char *same : {"1200", "115200", "TLSv1.2", "s", "min"})
        QVERIFY2(chinese.translate("zelkTool", same).isEmpty(), same);
}

// QTEST_MAIN supplies main and the application object that qApp and the widgets require; the moc
// include is needed because both Q_OBJECT classes are declared in this file.
QTEST_MAIN(tst_MainFormCellularModbusApp)
#include "tst_main_form_cellular_modbus_app.moc"
