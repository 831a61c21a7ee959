/*
 * Drives the LoRaWAN tabs of the main window with no device attached. Each test delivers a device
 * record through showDevice, edits widgets by object name and calls a save slot directly or
 * through its button. It then checks the messages opened, the fields marked red, the maps the
 * window keeps (loraBasicMap, loraChannelMap, loraAdvancedMap, exportConfigMap) and what a
 * QSignalSpy on accessDevice caught. Question and password dialogs are answered by
 * DialogAutoAnswer handlers, which are created before the slot that opens the dialog. On a serial
 * link a save sends its request at once; on an NFC link saves only set flags, the Write button
 * sends them together, and the worker's signals decide when the flags clear.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "DeviceSettingForm.h"
#include "DialogAutoAnswer.h"
#include "LoraRecords.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "OpenMessages.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "wvpThread.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The value the Basic map is expected to hold for a key or address whose field contains asterisks,
// as the masked rows and the "12***" row show; basicExportHidesKeys also finds it for the keys a
// masked device renders.
const QString sentinel = "WDM TKNKZAT JLZCNVTPKJTEAXQ";
// Prefix of every range message; each row appends its own range, with a trailing full stop on some
// ranges (the ports' "1 - 223.") and none on others (the channels' "863 - 870"), because the texts
// are compared exactly.
const QString outOfRange = "The value you entered is out of the valid range.Valid Range: ";

// A record of an EU868 device with its keys shown (rule A1 of a KQ2381 with firmware 3.00).
GET_LORA_GENGERAL_INFO eu868Record()
{
    // Starts from the shared EU868 record and changes only the uplink counter, which
    // advancedSave's "as rendered" row reads back as "1234".
    GET_LORA_GENGERAL_INFO r = eu868LoraRecord();
    r.uplinkFrameCounter = "1234";
    return r;
}

// Returns the map carried by the i-th accessDevice emission: argument 0 is the access type,
// argument 1 is a list whose first element is the request map. An empty list makes value(0) an
// invalid variant, so the result is then an empty map.
QVariantMap requestMap(const QSignalSpy &spy, int i = 0)
{
    return spy.at(i).at(1).toList().value(0).toMap();
}

// With None the handler still clicks Cancel if a question appears, since only Accept picks the OK
// button; rows using None also expect no question to be counted.
enum class Answer { None, Accept, Decline };

} // namespace

// Registers Answer with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Answer)

// The LoRaWAN tab saves and the Write button in the window, without a device: the checks in
// order, the maps they keep and send, the plan-change question and what the Write keeps.
class tst_LorawanSaves : public QObject, private ShownWindowTest
{
    Q_OBJECT
private slots:
    // QtTest calls init before and cleanup after every row of every data-driven test, so each row
    // opens and closes the window once.
    void init();
    void cleanup();
    // Each _data slot fills the table that its same-named test reads with QFETCH; column names and
    // types must match on both sides.
    void channelSave_data();
    void channelSave();
    void planChangeQuestion_data();
    void planChangeQuestion();
    // as923ChannelPlan, basicDataRateSource and basicExportHidesKeys take no data table and run
    // once each.
    void as923ChannelPlan();
    void fixedPlanSave_data();
    void fixedPlanSave();
    void basicSave_data();
    void basicSave();
    void basicDataRateSource();
    void basicExportHidesKeys();
    void advancedSave_data();
    void advancedSave();
    void handOver_data();
    void handOver();
    void applyRequest_data();
    void applyRequest();
    void applyKeepsWhatWasNotWritten_data();
    void applyKeepsWhatWasNotWritten();

private:
    // Finds a child of the window by object name, cast to T; callers that dereference the result
    // without a check rely on the name existing in the form.
    template <typename T = QWidget> T *w(const QString &name) { return widget<T>(window.get(), name); }
    void showDevice(const QString &name, const QString &swver, const QString &hwver,
                    const GET_LORA_GENGERAL_INFO &record, int tab);
    // apply sets widgets from "name=value" strings (format above its definition); runSave picks a
    // save slot by tab number.
    void apply(const QStringList &edits);
    bool runSave(int tab);
    // The returned handler answers the plan-change question; planChangeQuestion holds it in a
    // local across the save so it is in place when the question opens.
    std::unique_ptr<DialogAutoAnswer<Message>> answerQuestion(Answer answer, int *asked);
};

void tst_LorawanSaves::init()
{
    openWindow();
}

void tst_LorawanSaves::cleanup()
{
    closeWindow();
}

// A device whose page shows record on the given tab, as after a read.
void tst_LorawanSaves::showDevice(const QString &name, const QString &swver, const QString &hwver,
                                  const GET_LORA_GENGERAL_INFO &record, int tab)
{
    // The identity fields varied by planChangeQuestion: with the same record, the name, software
    // and hardware versions alone decide whether the plan-change question appears.
    window->deviceInfo.productName = name;
    window->deviceInfo.swver = swver;
    window->deviceInfo.hwver = hwver;
    // Marks the device as linked although no real connection exists.
    window->deviceInfo.linkFlag = true;
    window->device.oemVersion = "0000";
    // The type combo gets one item, the name with a space on each side.
    QComboBox *type = window->deviceSettingUi->loraDeviceType_cbx;
    type->clear();
    type->addItem(" " + name + " ");
    // Page 3 of stackedWidget holds the LoRaWAN tabs; tabWidget_2 then shows Basic at 0, Channel
    // at 1 and Advanced at 2.
    w<QStackedWidget>("stackedWidget")->setCurrentIndex(3);
    w<QTabWidget>("tabWidget_2")->setCurrentIndex(tab);
    // loraReadIndex goes to -1 before the record is delivered, the same state applyRequest sets
    // before its re-read, so the slot renders the record onto the page.
    window->loraReadIndex = -1;
    window->onRecvLoraGengeralStatus(record);
}

// "name=value": a line edit's text, a check box's state (1/0), a combo's index, or
// "name=hide"/"name=show" for any widget.
void tst_LorawanSaves::apply(const QStringList &edits)
{
    // Edits run in list order, so "x=" followed by "x=hide" first empties a field and then hides
    // it.
    for (const QString &edit : edits) {
        // section('=', 1) keeps everything after the first '=', so "name=" yields an empty value
        // and values may themselves contain '='.
        const QString name = edit.section('=', 0, 0);
        const QString value = edit.section('=', 1);
        QWidget *target = w(name);
        QVERIFY2(target, qPrintable(name));
        // hide/show is tested before the widget type, so it works on frames as well as inputs; any
        // other value on a widget that is not a line edit, check box or combo fails the test.
        if (value == "hide" || value == "show")
            target->setVisible(value == "show");
        else if (auto *line = qobject_cast<QLineEdit *>(target))
            line->setText(value);
        else if (auto *box = qobject_cast<QCheckBox *>(target))
            box->setChecked(value == "1");
        else if (auto *combo = qobject_cast<QComboBox *>(target))
            combo->setCurrentIndex(value.toInt());
        else
            QFAIL(qPrintable("no value for " + name));
    }
}

bool tst_LorawanSaves::runSave(int tab)
{
    // Tab numbers follow tabWidget_2's order; 3, and any larger value, selects the fixed-plan
    // save, whose page is the second page of the Channel tab's loraChannel_stackedWidget.
    switch (tab) {
    case 0:
        return window->on_generalBasicSave_btn_clicked();
    case 1:
        return window->on_generalChannelSave_btn_clicked();
    case 2:
        return window->on_generalJTNSave_btn_clicked();
    default:
        return window->on_fixedFreSave_btn_clicked();
    }
}

std::unique_ptr<DialogAutoAnswer<Message>> tst_LorawanSaves::answerQuestion(Answer answer, int *asked)
{
    return std::make_unique<DialogAutoAnswer<Message>>([answer, asked](Message *m) {
        // Only the question has a visible Cancel.
        if (!m->findChild<QPushButton *>("question_cancelBtn")->isVisible())
            return;
        // Only questions are counted, so callers can tell whether a save asked at all, not just
        // how it was answered.
        ++*asked;
        // The question's text is fixed; any other Message with a visible Cancel fails here rather
        // than being answered.
        QCOMPARE(DialogAnswer::labelText(m, "messageTips"),
                 QString::fromUtf8("To make changes of frequency take effect，the module will automatically reset."));
        // Decline and None both click Cancel.
        DialogAnswer::clickVisible(m, {answer == Answer::Accept ? "question_okBtn" : "question_cancelBtn"});
    });
}

void tst_LorawanSaves::channelSave_data()
{
    QTest::addColumn<QString>("plan");           // the record's plan index
    QTest::addColumn<QString>("checks");         // rows 0 to 7: c checked, u not
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");        // empty: saved
    // Expected mask: "00" followed by the unpadded hex of the checked rows' bits, e.g. rows 0-4
    // give 0x1f as "001f", rows 0-3 give "00f", row 4 alone gives "0010".
    QTest::addColumn<QString>("mask");
    // Expected hertz for every row, checked or not: the text in MHz times 10^6 as a string, e.g.
    // "868.1" to "868100000"; empty or non-numeric text gives "000".
    QTest::addColumn<QStringList>("hertz");
    // The eight EU868 default frequencies, entered as text in MHz, with their hertz values below.
    const QStringList eu{"868.1", "868.3", "868.5", "867.1", "867.3", "867.5", "867.7", "867.9"};
    const QStringList euHertz{"868100000", "868300000", "868500000", "867100000",
                              "867300000", "867500000", "867700000", "867900000"};
    // All texts are valid, yet with no box checked the save still refuses.
    QTest::newRow("no box checked") << "4" << "uuuuuuuu" << eu << "Please enable at least one channel." << ""
                                    << QStringList();
    // An empty checked row fails the range check; there is no separate empty-field message for
    // channels.
    QTest::newRow("checked row empty") << "4" << "ccccuuuu" << QStringList{"868.1", "868.3", "868.5", "", "", "", "", ""}
                                       << outOfRange + "863 - 870" << "" << QStringList();
    // 863 and 870 are accepted, so both bounds are inclusive; the unchecked "abc" row is never
    // checked and goes out as "000".
    QTest::newRow("863 and 870") << "4" << "cccccuuu"
                                 << QStringList{"868.1", "868.3", "868.5", "863", "870", "", "abc", "867.9"} << ""
                                 << "001f"
                                 << QStringList{"868100000", "868300000", "868500000", "863000000", "870000000",
                                                "000", "000", "867900000"};
    // Just above the upper bound is rejected.
    QTest::newRow("870.0001") << "4" << "ccccuuuu" << QStringList{"868.1", "868.3", "868.5", "870.0001", "", "", "", ""}
                              << outOfRange + "863 - 870" << "" << QStringList();
    // Plan 5 has its own range, 920.9 - 923.3; the third checked row, 924, is outside it.
    QTest::newRow("KR920 range") << "5" << "cccuuuuu" << QStringList{"922.1", "922.3", "924", "", "", "", "", ""}
                                 << outOfRange + "920.9 - 923.3" << "" << QStringList();
    // The repeat check compares text: "868.1" and "868.10" both pass, although both become
    // 868100000.
    QTest::newRow("868.1 and 868.10") << "4" << "ccccuuuu"
                                      << QStringList{"868.1", "868.3", "868.5", "868.10", "", "", "", ""} << "" << "00f"
                                      << QStringList{"868100000", "868300000", "868500000", "868100000", "000", "000",
                                                     "000", "000"};
    // 900 is out of range and 867.5 appears twice, yet only the range message shows, so the range
    // check runs before the repeat check.
    QTest::newRow("range before repeat") << "4" << "cccccccc"
                                         << QStringList{"868.1", "868.3", "900", "867.1", "867.3", "867.5", "867.5",
                                                        "867.9"}
                                         << outOfRange + "863 - 870" << "" << QStringList();
    QTest::newRow("repeat") << "4" << "cccccccc"
                            << QStringList{"868.1", "868.3", "868.5", "867.1", "867.3", "867.5", "867.5", "867.9"}
                            << "The values you entered cannot be repeated." << "" << QStringList();
    // Unchecked rows are not checked for repeats; rows 5 and 6 hold the same value and both are
    // still sent.
    QTest::newRow("unchecked rows repeat") << "4" << "cccuuuuu"
                                           << QStringList{"868.1", "868.3", "868.5", "", "", "867.5", "867.5", ""}
                                           << "" << "007"
                                           << QStringList{"868100000", "868300000", "868500000", "000", "000",
                                                          "867500000", "867500000", "000"};
    QTest::newRow("row 4 only") << "4" << "uuuucuuu" << eu << "" << "0010" << euHertz;
    QTest::newRow("all eight") << "4" << "cccccccc" << eu << "" << "00ff" << euHertz;
    // Plan 1 takes four decimals: "434.0625" becomes 434062500 exactly.
    QTest::newRow("EU433 four decimals") << "1" << "ccccuuuu"
                                         << QStringList{"433.175", "433.375", "433.575", "434.0625", "", "", "", ""}
                                         << "" << "00f"
                                         << QStringList{"433175000", "433375000", "433575000", "434062500", "000",
                                                        "000", "000", "000"};
}

void tst_LorawanSaves::channelSave()
{
    QFETCH(QString, plan);
    QFETCH(QString, checks);
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    GET_LORA_GENGERAL_INFO record = eu868Record();
    // The row's plan index replaces the record's, which picks the range that is checked.
    record.frequenceIndex = plan;
    showDevice("KQ2381", "03.00", "1.0", record, 1);
    // One character of checks per row: 'c' checks the box, anything else clears it.
    for (int i = 0; i < 8; ++i) {
        w<QCheckBox>(QString("channel%1_cb").arg(i))->setChecked(checks.at(i) == 'c');
        w<QLineEdit>(QString("frequency%1_lineedit").arg(i))->setText(texts.at(i));
    }
    // The spy starts after showDevice, so it counts only what the save emits.
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    const bool saved = window->on_generalChannelSave_btn_clicked();
    // takeOpenMessages returns the texts of the messages opened since the last call; a failed save
    // must open exactly one.
    QCOMPARE(takeOpenMessages(window.get()), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(saved, message.isEmpty());
    // A refused save keeps nothing: no request, an empty channel map and no export entry.
    if (!saved) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(window->loraChannelMap.isEmpty());
        QVERIFY(!window->exportConfigMap.contains("lorawan_channel"));
        return;
    }
    QFETCH(QString, mask);
    QFETCH(QStringList, hertz);
    QVariantMap expected;
    for (int i = 0; i < 8; ++i)
        expected.insert(QString("fre%1").arg(i), hertz.at(i));
    expected.insert("channemMask", mask);
    // The name is the combo's item 0 and the index is 0 even for plan "4", so frequenceIndex is
    // the combo position, not the record's plan number.
    expected.insert("frequenceName", w<QComboBox>("supportFre_cbx")->itemText(0));
    expected.insert("frequenceIndex", 0);
    expected.insert("as923ChannelPlan", -1);
    expected.insert("fixedFre", false);
    // The same map is kept, exported and sent, with only channelModify true.
    QCOMPARE(window->loraChannelMap, expected);
    QCOMPARE(window->exportConfigMap.value("lorawan_channel").toMap(), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toInt(), int(ACCESS_WRITE_LORAWAN));
    QCOMPARE(requestMap(spy), (QVariantMap{{"basicModify", false}, {"channelModify", true}, {"advancedModify", false},
                                           {"loraChannel", expected}}));
}

void tst_LorawanSaves::planChangeQuestion_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("swver");
    QTest::addColumn<QString>("hwver");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    // Every case runs once for the eight-channel page and once for the fixed-plan page.
    for (bool fixed : {false, true}) {
        const char *page = fixed ? "fixed plan: " : "eight channels: ";
        // The 01.10 firmware rows are asked, and the answer alone decides whether the save goes
        // ahead.
        QTest::newRow(qPrintable(QString(page) + "Y6 01.10 accepted"))
            << fixed << "KQ23Y6" << "01.10" << "1.0" << Answer::Accept << true << true;
        QTest::newRow(qPrintable(QString(page) + "Y6 01.10 declined"))
            << fixed << "KQ23Y6" << "01.10" << "1.0" << Answer::Decline << true << false;
        // Firmware 02.00 on the same name is saved without a question.
        QTest::newRow(qPrintable(QString(page) + "Y6 02.00")) << fixed << "KQ23Y6" << "02.00" << "1.0" << Answer::None
                                                               << false << true;
        QTest::newRow(qPrintable(QString(page) + "ZV610")) << fixed << "ZV610" << "01.00" << "1.0" << Answer::None
                                                            << false << true;
        // The 3.0 hardware row is asked too; declining it cancels the save.
        QTest::newRow(qPrintable(QString(page) + "KQ2381 declined"))
            << fixed << "KQ2381" << "03.00" << "3.0" << Answer::Decline << true << false;
    }
}

void tst_LorawanSaves::planChangeQuestion()
{
    QFETCH(bool, fixed);
    QFETCH(QString, name);
    QFETCH(QString, swver);
    QFETCH(QString, hwver);
    QFETCH(Answer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    GET_LORA_GENGERAL_INFO record = eu868Record();
    if (fixed) {
        // Plan "7" with paramWord "ffff" brings up the fixed-plan page, as in fixedPlanSave.
        record.frequenceIndex = "7";
        record.paramWord = "ffff";
    }
    showDevice(name, swver, hwver, record, 1);
    QComboBox *plans = w<QComboBox>(fixed ? "supportFre2_cbx" : "supportFre_cbx");
    // At least two plans are needed so that index 1 is a real change from the rendered 0.
    QVERIFY(plans->count() > 1);
    plans->setCurrentIndex(1);
    const QString chosen = plans->currentText();
    if (fixed)
        w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit")->setText("0-7");
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    int questions = 0;
    // The handler must exist before the save, which opens the question.
    auto answering = answerQuestion(answer, &questions);
    QCOMPARE(runSave(fixed ? 3 : 1), saved);
    QCOMPARE(questions, asked ? 1 : 0);
    QCOMPARE(takeOpenMessages(window.get()), QStringList());
    QCOMPARE(spy.count(), saved ? 1 : 0);
    // A declined question puts the combo back to index 0; an accepted or unasked save keeps 1.
    QCOMPARE(plans->currentIndex(), saved ? 1 : 0);
    if (saved) {
        QCOMPARE(window->loraChannelMap.value("frequenceName").toString(), chosen);
        // frequenceIndex follows the combo position chosen, here 1.
        QCOMPARE(window->loraChannelMap.value("frequenceIndex").toInt(), 1);
    } else {
        // A declined change keeps neither a channel map nor any export entry.
        QVERIFY(window->loraChannelMap.isEmpty());
        QVERIFY(window->exportConfigMap.isEmpty());
    }
}

void tst_LorawanSaves::as923ChannelPlan()
{
    GET_LORA_GENGERAL_INFO record = eu868Record();
    record.frequenceIndex = "2";
    // With this channel-plan support value on plan 2, the AS923 plan combo is shown.
    record.channelPlanSupport = "85";
    showDevice("ZV610", "01.00", "1.0", record, 1);
    QVERIFY(w("channelPlan_frame")->isVisible());
    w<QComboBox>("channelPlan_cbx")->setCurrentIndex(1);
    QCOMPARE(w<QComboBox>("channelPlan_cbx")->currentText(), QString("AS923-2"));
    QVERIFY(window->on_generalChannelSave_btn_clicked());
    QCOMPARE(window->loraChannelMap.value("as923ChannelPlan"), QVariant(1));
    // The plan name stays "AS923"; the sub-plan goes separately as as923ChannelPlan, the combo
    // index 1.
    QCOMPARE(window->loraChannelMap.value("frequenceName").toString(), QString("AS923"));

    // Once the frame is hidden the combo is ignored and -1 is sent.
    w("channelPlan_frame")->hide();
    QVERIFY(window->on_generalChannelSave_btn_clicked());
    QCOMPARE(window->loraChannelMap.value("as923ChannelPlan"), QVariant(-1));
}

void tst_LorawanSaves::fixedPlanSave_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Expected words cm1 to cm6: channel n sets bit n%16 of word n/16, e.g. "0-71" fills the first
    // four words, sets bits 0-7 of the fifth ("00ff") and leaves the sixth at "0000".
    QTest::addColumn<QStringList>("words");
    QTest::newRow("ALL") << "7" << "ALL" << "" << QStringList{"ffff", "ffff", "ffff", "ffff", "ffff", "ffff"};
    QTest::newRow("US915 0-71") << "7" << "0-71" << ""
                                << QStringList{"ffff", "ffff", "ffff", "ffff", "00ff", "0000"};
    // 8-15 sets the high byte of cm1 ("ff00"); 65 is bit 1 of cm5 ("0002").
    QTest::newRow("8-15,65") << "7" << "8-15,65" << ""
                             << QStringList{"ff00", "0000", "0000", "0000", "0002", "0000"};
    // Plan 3 allows 0-71, while plan 0 accepts 72 (bit 8 of cm5, "0100") and rejects 96 with its
    // own limit, 0-95.
    QTest::newRow("AU915 72") << "3" << "72" << "Only allows values in the range 0-71." << QStringList();
    QTest::newRow("CN470 72") << "0" << "72" << "" << QStringList{"0000", "0000", "0000", "0000", "0100", "0000"};
    QTest::newRow("CN470 96") << "0" << "96" << "Only allows values in the range 0-95." << QStringList();
    // More than one dash, a dangling dash and letters all get the hint message.
    QTest::newRow("1-2-3") << "7" << "1-2-3" << "Please enter the enabled channel index according to the hints."
                           << QStringList();
    QTest::newRow("5-") << "7" << "5-" << "Please enter the enabled channel index according to the hints."
                        << QStringList();
    QTest::newRow("la") << "7" << "la" << "Please enter the enabled channel index according to the hints."
                        << QStringList();
    // "ALL" inside a range, at either end, enables every channel.
    QTest::newRow("1-ALL") << "7" << "1-ALL" << "" << QStringList{"ffff", "ffff", "ffff", "ffff", "ffff", "ffff"};
    QTest::newRow("ALL-3") << "7" << "ALL-3" << "" << QStringList{"ffff", "ffff", "ffff", "ffff", "ffff", "ffff"};
    // A reversed range enables nothing and so reaches the "at least one channel" check.
    QTest::newRow("5-3") << "7" << "5-3" << "Please enable at least one channel." << QStringList();
    // An empty item between commas is skipped: channels 1 and 2 give 0x0006.
    QTest::newRow("1,,2") << "7" << "1,,2" << "" << QStringList{"0006", "0000", "0000", "0000", "0000", "0000"};
    QTest::newRow("empty") << "7" << "" << "Please enable at least one channel." << QStringList();
}

void tst_LorawanSaves::fixedPlanSave()
{
    QFETCH(QString, plan);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QStringList, words);
    GET_LORA_GENGERAL_INFO record = eu868Record();
    record.frequenceIndex = plan;
    record.paramWord = "ffff";
    showDevice("KQ2381", "03.00", "3.0", record, 1);
    // The fixed-plan record brings up the second page of the channel stack.
    QCOMPARE(w<QStackedWidget>("loraChannel_stackedWidget")->currentIndex(), 1);
    w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit")->setText(text);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    const bool saved = window->on_fixedFreSave_btn_clicked();
    QCOMPARE(takeOpenMessages(window.get()), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(saved, message.isEmpty());
    // The save leaves the typed text untouched whether it succeeds or not.
    QCOMPARE(w<QLineEdit>("fixedLoraChannelEnableIndex_lineedit")->text(), text);
    if (!saved) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(window->loraChannelMap.isEmpty());
        return;
    }
    QVariantMap expected;
    for (int k = 0; k < 6; ++k)
        expected.insert(QString("cm%1").arg(k + 1), words.at(k));
    // The fixed-plan map has no as923ChannelPlan key and carries fixedFre true; name and index
    // come from supportFre2_cbx.
    expected.insert("frequenceName", w<QComboBox>("supportFre2_cbx")->itemText(0));
    expected.insert("frequenceIndex", 0);
    expected.insert("fixedFre", true);
    QCOMPARE(window->loraChannelMap, expected);
    QCOMPARE(window->exportConfigMap.value("lorawan_channel").toMap(), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(requestMap(spy), (QVariantMap{{"basicModify", false}, {"channelModify", true}, {"advancedModify", false},
                                           {"loraChannel", expected}}));
}

void tst_LorawanSaves::basicSave_data()
{
    QTest::addColumn<QString>("joinType");     // of the record: 0 OTAA, 1 ABP
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("message");      // empty: saved
    // Names marked red, in the order basicSave scans them, not the order of the edits.
    QTest::addColumn<QStringList>("marked");
    // Only these keys are compared; the test also checks the map's size.
    QTest::addColumn<QVariantMap>("values");   // part of the Basic map
    const QStringList none;
    const QVariantMap any;
    // Fifteen characters fail the sixteen-character device EUI check.
    QTest::newRow("device EUI short") << "0" << QStringList{"deviceEUI_lineedit=70B3D57ED00001A"}
                                      << "Please enter a 16 character device EUI."
                                      << QStringList{"deviceEUI_lineedit"} << any;
    QTest::newRow("App EUI short") << "0" << QStringList{"appEUI_lineedit=8899"}
                                   << "Please enter a 16 character App EUI." << QStringList{"appEUI_lineedit"} << any;
    // A hidden App EUI is not length-checked, but its text is still saved.
    QTest::newRow("hidden App EUI not checked")
        << "0" << QStringList{"appEUI_lineedit=8899", "loraAppEui_frame=hide"} << "" << none
        << QVariantMap{{"appEui", "8899"}};
    // Both ports share the rules: 0 and 224 are out of 1 - 223 and an empty field is "Invalid
    // value.".
    for (const char *port : {"ApplicationPort_lineedit", "loraRs232Port_lineedit"}) {
        const QString p(port);
        QTest::newRow(qPrintable(p + " 0")) << "0" << QStringList{p + "=0"}
                                            << outOfRange + "1 - 223." << QStringList{p} << any;
        QTest::newRow(qPrintable(p + " 224")) << "0" << QStringList{p + "=224"}
                                              << outOfRange + "1 - 223." << QStringList{p} << any;
        QTest::newRow(qPrintable(p + " empty")) << "0" << QStringList{p + "="} << "Invalid value." << QStringList{p}
                                                << any;
    }
    QTest::newRow("ports 1 and 223") << "0" << QStringList{"ApplicationPort_lineedit=1", "loraRs232Port_lineedit=223"}
                                     << "" << none << QVariantMap{{"appPort", "1"}, {"rs232Port", "223"}};
    // Non-numeric text gives the range message, not "Invalid value.".
    QTest::newRow("RS232 port not a number") << "0" << QStringList{"loraRs232Port_lineedit=ab"}
                                             << outOfRange + "1 - 223." << QStringList{"loraRs232Port_lineedit"} << any;
    // The rejoin count's message has no out-of-range prefix.
    QTest::newRow("rejoin count 3") << "0" << QStringList{"loraRejoinModeCount_lineedt=3"} << "Valid Range: 4 - 32."
                                    << QStringList{"loraRejoinModeCount_lineedt"} << any;
    // A count of 4 saves with rejoinMode "1".
    QTest::newRow("rejoin count 4") << "0" << QStringList{"loraRejoinModeCount_lineedt=4"} << "" << none
                                    << QVariantMap{{"rejoinModeCount", "4"}, {"rejoinMode", "1"}};
    QTest::newRow("rejoin count 32") << "0" << QStringList{"loraRejoinModeCount_lineedt=32"} << "" << none
                                     << QVariantMap{{"rejoinModeCount", "32"}};
    QTest::newRow("rejoin count 33") << "0" << QStringList{"loraRejoinModeCount_lineedt=33"} << "Valid Range: 4 - 32."
                                     << QStringList{"loraRejoinModeCount_lineedt"} << any;
    // A hidden, empty rejoin count passes and is saved as "".
    QTest::newRow("rejoin count hidden, empty")
        << "0" << QStringList{"loraRejoinModeCount_lineedt=", "loraRejoinModeCount_frame=hide"} << "" << none
        << QVariantMap{{"rejoinModeCount", ""}};
    // Two empty ABP fields open one message but mark both.
    QTest::newRow("ABP two empty") << "1" << QStringList{"devAddr_lineEdit=", "appSessionKey_lineEdit="}
                                   << "Invalid value." << QStringList{"devAddr_lineEdit", "appSessionKey_lineEdit"} << any;
    // Any asterisk in the address makes it the sentinel and skips the length check, though "12***"
    // has only five characters.
    QTest::newRow("ABP address 12***") << "1" << QStringList{"devAddr_lineEdit=12***"} << "" << none
                                       << QVariantMap{{"devAddr", sentinel}, {"joinType", "1"}};
    // Five digits fail the eight-character address check.
    QTest::newRow("ABP address five digits") << "1" << QStringList{"devAddr_lineEdit=12345"}
                                             << "Please enter a 8 character device address."
                                             << QStringList{"devAddr_lineEdit"} << any;
    // The message texts are compared exactly, spelling included.
    QTest::newRow("ABP network key short") << "1" << QStringList{"networkSessionKey_lineEdit=0011"}
                                           << "Please enter a 32 character netnwork session key."
                                           << QStringList{"networkSessionKey_lineEdit"} << any;
    QTest::newRow("ABP application key short") << "1" << QStringList{"appSessionKey_lineEdit=0011"}
                                               << "Please enter a 32 character application session key."
                                               << QStringList{"appSessionKey_lineEdit"} << any;
    // With every ABP key masked, all three go as the sentinel while networkId and appKey keep
    // their rendered values.
    QTest::newRow("ABP masked keys") << "1"
                                     << QStringList{"devAddr_lineEdit=" + QString(8, '*'),
                                                    "networkSessionKey_lineEdit=" + QString(32, '*'),
                                                    "appSessionKey_lineEdit=" + QString(32, '*')}
                                     << "" << none
                                     << QVariantMap{{"devAddr", sentinel}, {"networkSessionkey", sentinel},
                                                    {"appSessionKey", sentinel}, {"networkId", "001213"},
                                                    {"appKey", "20ee726e5a98049db51f056a61babc5e"}};
    // Unedited ABP fields from the record hold real values, which go out unchanged.
    QTest::newRow("ABP real keys") << "1" << QStringList() << "" << none
                                   << QVariantMap{{"devAddr", "12345678"},
                                                  {"networkSessionkey", "000102030405060708090a0b0c0d0e0f"}};
    // An empty application key opens a message but no field is marked.
    QTest::newRow("OTAA key empty") << "0" << QStringList{"appKey_lineEdit="} << "Invalid value." << none << any;
    QTest::newRow("OTAA key short") << "0" << QStringList{"appKey_lineEdit=2021"}
                                    << "Please enter a 32 character application key."
                                    << QStringList{"appKey_lineEdit"} << any;
    QTest::newRow("OTAA key masked") << "0" << QStringList{"appKey_lineEdit=" + QString(32, '*')} << "" << none
                                     << QVariantMap{{"appKey", sentinel}, {"joinType", "0"}};
    // The checks of the join type that goes out, not of the last render.
    QTest::newRow("rendered ABP, switched to OTAA, short key")
        << "1" << QStringList{"joinType_cbx=0", "appKey_lineEdit=2021"} << "Please enter a 32 character application key."
        << QStringList{"appKey_lineEdit"} << any;
    QTest::newRow("rendered OTAA, switched to ABP, empty address")
        << "0" << QStringList{"joinType_cbx=1", "devAddr_lineEdit="} << "Invalid value."
        << QStringList{"devAddr_lineEdit"} << any;
    // comfirmMode fits alarm confirmation as 1 plus regular as 2: both give "3", alarm alone "1",
    // neither "0"; the record renders "2".
    QTest::newRow("both confirmed") << "0" << QStringList{"loraRegularConfirmed_cb=1", "loraAlarmConfirm_cb=1"} << ""
                                    << none << QVariantMap{{"comfirmMode", "3"}};
    QTest::newRow("alarm confirmed") << "0" << QStringList{"loraRegularConfirmed_cb=0", "loraAlarmConfirm_cb=1"} << ""
                                     << none << QVariantMap{{"comfirmMode", "1"}};
    QTest::newRow("none confirmed") << "0" << QStringList{"loraRegularConfirmed_cb=0", "loraAlarmConfirm_cb=0"} << ""
                                    << none << QVariantMap{{"comfirmMode", "0"}};
    // ADR checked gives "01"; working-mode index 1 gives "2"; CN470 mode index 1 gives the int 2
    // where the render gives 1; an unchecked rejoin gives "0".
    QTest::newRow("ADR, class C, other CN470 mode")
        << "0" << QStringList{"adrMode_cb=1", "loraWorkingMode_cbx=1", "freCN470_cbx=1", "loraRejoinMode_cb=0"} << ""
        << none
        << QVariantMap{{"adrMode", "01"}, {"workingMode", "2"}, {"linkwanFreMode", 2}, {"rejoinMode", "0"}};
    // The full set of values the record renders, saved without edits.
    QTest::newRow("as rendered")
        << "0" << QStringList() << "" << none
        << QVariantMap{{"deviceName", "KQ2381"}, {"devEui", "70B3D57ED00001A2"}, {"appEui", "8899AABBCCDDEEFF"},
                       {"appPort", "85"}, {"rs232Port", "33"}, {"workingMode", "0"}, {"joinType", "0"},
                       {"loraVersion", 2}, {"appKey", "20ee726e5a98049db51f056a61babc5e"}, {"networkId", "001213"},
                       {"comfirmMode", "2"}, {"rejoinMode", "1"}, {"rejoinModeCount", "5"}, {"adrMode", "00"},
                       {"linkwanFreMode", 1}, {"txPower", 3}, {"datarate", 3}};
}

void tst_LorawanSaves::basicSave()
{
    QFETCH(QString, joinType);
    QFETCH(QStringList, edits);
    QFETCH(QString, message);
    QFETCH(QStringList, marked);
    QFETCH(QVariantMap, values);
    GET_LORA_GENGERAL_INFO record = eu868Record();
    record.joinType = joinType;
    showDevice("KQ2381", "03.00", "1.0", record, 0);
    // A mark left by an earlier save goes.
    w("appEUI_lineedit")->setStyleSheet("border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'");
    apply(edits);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    const bool saved = window->on_generalBasicSave_btn_clicked();
    // At most one message, even when several fields fail.
    QCOMPARE(takeOpenMessages(window.get()), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(saved, message.isEmpty());
    QStringList red;
    // Fixed scan order; the marked column of each row must list names in this order.
    for (const char *name : {"deviceEUI_lineedit", "appEUI_lineedit", "ApplicationPort_lineedit",
                             "loraRs232Port_lineedit", "appKey_lineEdit", "devAddr_lineEdit", "networkID_lineEdit",
                             "networkSessionKey_lineEdit", "appSessionKey_lineEdit", "loraRejoinModeCount_lineedt"}) {
        if (w(name)->styleSheet().contains("rgb(225,0,0)"))
            red << name;
    }
    QCOMPARE(red, marked);
    if (!saved) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(window->loraBasicMap.isEmpty());
        QVERIFY(!window->exportConfigMap.contains("lorawan_basic"));
        return;
    }
    // Each comparison prints key=value so a failure names the key; values are compared as strings
    // here, and only linkwanFreMode's type is checked below.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        QCOMPARE(qPrintable(it.key() + "=" + window->loraBasicMap.value(it.key()).toString()),
                 qPrintable(it.key() + "=" + it.value().toString()));
    QCOMPARE(window->loraBasicMap.value("linkwanFreMode").type(), QVariant::Int);
    // The Basic map holds exactly 20 keys.
    QCOMPARE(window->loraBasicMap.size(), 20);
    QCOMPARE(spy.count(), 1);
    // The request carries the kept map with only basicModify true.
    QCOMPARE(requestMap(spy), (QVariantMap{{"basicModify", true}, {"channelModify", false}, {"advancedModify", false},
                                           {"loraBasic", window->loraBasicMap}}));
}

void tst_LorawanSaves::basicDataRateSource()
{
    showDevice("ZV610", "01.00", "1.0", eu868Record(), 0);
    QComboBox *datarate = w<QComboBox>("datarate_cbx");
    QComboBox *adrSpr = w<QComboBox>("adrSpr_cbx");
    datarate->setCurrentIndex(1);
    adrSpr->setCurrentIndex(4);
    // The two combos hold different data, so the saved value shows which one was read.
    QVERIFY(datarate->currentData() != adrSpr->currentData());
    QVERIFY(w("datarate_frame")->isVisible());
    QVERIFY(window->on_generalBasicSave_btn_clicked());
    // With the datarate frame visible, the datarate combo is used.
    QCOMPARE(window->loraBasicMap.value("datarate"), QVariant(datarate->currentData().toInt()));
    w("datarate_frame")->hide();
    QVERIFY(window->on_generalBasicSave_btn_clicked());
    // With the frame hidden, the ADR combo is used instead.
    QCOMPARE(window->loraBasicMap.value("datarate"), QVariant(adrSpr->currentData().toInt()));
}

void tst_LorawanSaves::basicExportHidesKeys()
{
    // A masked device: the map says "keep", the export never holds a key or EUI.
    showDevice("ZV610", "01.00", "1.0", eu868Record(), 0);
    // The masked device renders the application key as 32 asterisks.
    QCOMPARE(w<QLineEdit>("appKey_lineEdit")->text(), QString(32, '*'));
    QVERIFY(window->on_generalBasicSave_btn_clicked());
    const QVariantMap exported = window->exportConfigMap.value("lorawan_basic").toMap();
    // The export holds ten asterisks for each of the five keys.
    for (const char *key : {"devEui", "appKey", "devAddr", "networkSessionkey", "appSessionKey"})
        QCOMPARE(exported.value(key).toString(), QString("**********"));
    // The kept map holds the real device EUI and the sentinel for the masked key and address.
    QCOMPARE(window->loraBasicMap.value("devEui").toString(), QString("70B3D57ED00001A2"));
    QCOMPARE(window->loraBasicMap.value("appKey").toString(), sentinel);
    QCOMPARE(window->loraBasicMap.value("devAddr").toString(), sentinel);
    // Apart from the five keys, the export and the kept map are identical.
    QVariantMap rest = exported;
    QVariantMap restBasic = window->loraBasicMap;
    for (const char *key : {"devEui", "appKey", "devAddr", "networkSessionkey", "appSessionKey"}) {
        rest.remove(key);
        restBasic.remove(key);
    }
    QCOMPARE(rest, restBasic);
}

void tst_LorawanSaves::advancedSave_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QVariantMap>("values");
    const QStringList none;
    const QVariantMap any;
    // The upper bounds 15 and 255 are accepted.
    QTest::newRow("TX power 15, join trials 255")
        << QStringList{"txPower_lineedit=15", "joinTrials_lineedit=255"} << none << none
        << QVariantMap{{"txPower", "15"}, {"joinTrials", "255"}};
    QTest::newRow("TX power 16") << QStringList{"txPower_lineedit=16"} << QStringList{outOfRange + "0 - 15."}
                                 << QStringList{"txPower_lineedit"} << any;
    QTest::newRow("join trials 256") << QStringList{"joinTrials_lineedit=256"} << QStringList{outOfRange + "0 - 255."}
                                     << QStringList{"joinTrials_lineedit"} << any;
    QTest::newRow("receive delays 3600000")
        << QStringList{"receDelay1_lineedit=3600000", "receDelay2_lineedit=3600000"} << none << none
        << QVariantMap{{"receiveDelay1", "3600000"}, {"receiveDelay2", "3600000"}};
    QTest::newRow("receive delay 1 3600001") << QStringList{"receDelay1_lineedit=3600001"}
                                             << QStringList{outOfRange + "0 - 3600000."}
                                             << QStringList{"receDelay1_lineedit"} << any;
    QTest::newRow("receive delay 2 3600001") << QStringList{"receDelay2_lineedit=3600001"}
                                             << QStringList{outOfRange + "0 - 3600000."}
                                             << QStringList{"receDelay2_lineedit"} << any;
    // Two empty fields give two messages and two marks, while TX power 99 gets neither, so no
    // range message appears once an empty field is found.
    QTest::newRow("two empty") << QStringList{"joinDelay_lineedit=", "dutyCycle_lineedit=", "txPower_lineedit=99"}
                               << QStringList{"Invalid value.", "Invalid value."}
                               << QStringList{"joinDelay_lineedit", "dutyCycle_lineedit"} << any;
    // A hidden empty field is still checked and marked, unlike the Basic tab's hidden fields.
    QTest::newRow("hidden field empty") << QStringList{"retx_lineedit=", "retx_lineedit=hide"}
                                        << QStringList{"Invalid value."} << QStringList{"retx_lineedit"} << any;
    // An empty uplink counter becomes the int 0; " 42 " is trimmed to the string "42".
    QTest::newRow("frame counters") << QStringList{"uplinkFrameCounter_lineEdit=", "downlinkFrameCounter_lineEdit= 42 "}
                                    << none << none
                                    << QVariantMap{{"uplinkFrameCounter", 0}, {"downlinkFrameCounter", "42"}};
    // RX2 text in MHz is sent as an int times 10^4: 869.525 gives 8695250; the switch gives "01"
    // and datarate index 4 the int 4.
    QTest::newRow("RX2 and duty cycle")
        << QStringList{"rx2ChannelFreq_lineedit=869.525", "dutyCycleSwitch_cb=1", "rx2Datarate_cbx=4",
                       "dutyCycle_lineedit=2.5"}
        << none << none
        << QVariantMap{{"rx2Fre", 8695250}, {"dutyCycleSwitch", "01"}, {"rx2Datarate", 4}, {"dutyCycle", "2.5"}};
    // Non-numeric RX2 text gives 0; the switch off gives "00".
    QTest::newRow("RX2 not a number, switch off") << QStringList{"rx2ChannelFreq_lineedit=abc", "dutyCycleSwitch_cb=0"}
                                                  << none << none << QVariantMap{{"rx2Fre", 0}, {"dutyCycleSwitch", "00"}};
    // The rendered values, including the uplink counter "1234" set in eu868Record.
    QTest::newRow("as rendered") << QStringList() << none << none
                                 << QVariantMap{{"uplinkFrameCounter", "1234"}, {"downlinkFrameCounter", "42"},
                                                {"txPower", "3"}, {"joinDelay1", "5000"}, {"receiveDelay1", "1000"},
                                                {"receiveDelay2", "2000"}, {"joinTrials", "8"}, {"retx", "3"},
                                                {"rx2Datarate", 3}, {"rx2Fre", 8695250}, {"actTimeout", "2000"},
                                                {"dutyCycleSwitch", "01"}, {"dutyCycle", "16"}};
}

void tst_LorawanSaves::advancedSave()
{
    QFETCH(QStringList, edits);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, marked);
    QFETCH(QVariantMap, values);
    showDevice("KQ2381", "03.00", "1.0", eu868Record(), 2);
    apply(edits);
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    const bool saved = window->on_generalJTNSave_btn_clicked();
    // The Advanced tab opens one message per failing field, compared as a list in order.
    QCOMPARE(takeOpenMessages(window.get()), messages);
    QCOMPARE(saved, messages.isEmpty());
    QStringList red;
    for (const char *name : {"txPower_lineedit", "joinDelay_lineedit", "receDelay1_lineedit", "receDelay2_lineedit",
                             "joinTrials_lineedit", "retx_lineedit", "rx2ChannelFreq_lineedit", "ackTimeout_lineedit",
                             "dutyCycle_lineedit"}) {
        if (w(name)->styleSheet().contains("rgb(225,0,0)"))
            red << name;
    }
    QCOMPARE(red, marked);
    if (!saved) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(window->loraAdvancedMap.isEmpty());
        return;
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QCOMPARE(qPrintable(it.key() + "=" + window->loraAdvancedMap.value(it.key()).toString()),
                 qPrintable(it.key() + "=" + it.value().toString()));
        // Types are compared too, so the int 8695250 and the string "8695250" differ.
        QCOMPARE(window->loraAdvancedMap.value(it.key()).type(), it.value().type());
    }
    // The Advanced map holds exactly 13 keys.
    QCOMPARE(window->loraAdvancedMap.size(), 13);
    // The export under "lorawan_advance" equals the kept map; unlike the Basic export, nothing in
    // it is masked.
    QCOMPARE(window->exportConfigMap.value("lorawan_advance").toMap(), window->loraAdvancedMap);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(requestMap(spy), (QVariantMap{{"basicModify", false}, {"channelModify", false}, {"advancedModify", true},
                                           {"loraAdvanced", window->loraAdvancedMap}}));
}

void tst_LorawanSaves::handOver_data()
{
    QTest::addColumn<int>("tab");   // 3: the fixed-plan page
    QTest::addColumn<bool>("nfc");
    // Every tab runs on both links.
    for (bool nfc : {false, true}) {
        const QString link = nfc ? "NFC, " : "serial, ";
        QTest::newRow(qPrintable(link + "Basic")) << 0 << nfc;
        QTest::newRow(qPrintable(link + "Channel")) << 1 << nfc;
        QTest::newRow(qPrintable(link + "Advanced")) << 2 << nfc;
        QTest::newRow(qPrintable(link + "fixed plan")) << 3 << nfc;
    }
}

// Serial: one request 15 per save, with only its own flag; NFC: kept for the Write button.
void tst_LorawanSaves::handOver()
{
    QFETCH(int, tab);
    QFETCH(bool, nfc);
    // The NFC flag and the NFC frame are set together, as the page would show them.
    window->isNfcLink = nfc;
    w("nfcLora_frame")->setVisible(nfc);
    GET_LORA_GENGERAL_INFO record = eu868Record();
    // On this device plan "7" alone brings up the fixed-plan page, which sits on Channel tab 1.
    if (tab == 3)
        record.frequenceIndex = "7";
    showDevice("ZV610", "01.00", "1.0", record, tab == 3 ? 1 : tab);
    // The Write button stays hidden until a save on an NFC link.
    QVERIFY(w("loraApply_btn")->isHidden());
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    // Through the buttons: each reaches its save.
    const char *buttons[] = {"generalBasicSave_btn", "generalChannelSave_btn", "generalJTNSave_btn", "fixedFreSave_btn"};
    QVERIFY(w<QPushButton>(buttons[tab])->isVisible());
    // The click goes through the button's connection, which shows it reaches the same save.
    w<QPushButton>(buttons[tab])->click();
    QCOMPARE(takeOpenMessages(window.get()), QStringList());
    const char *flag = tab == 0 ? "basicModify" : tab == 2 ? "advancedModify" : "channelModify";
    // The flags are set only on NFC, and only the one for the tab saved.
    QCOMPARE(window->basicModify, nfc && tab == 0);
    QCOMPARE(window->channelModify, nfc && (tab == 1 || tab == 3));
    QCOMPARE(window->advancedModify, nfc && tab == 2);
    QCOMPARE(w("loraApply_btn")->isVisible(), nfc);
    // On NFC nothing is sent and the waiting window stays hidden.
    if (nfc) {
        QCOMPARE(spy.count(), 0);
        QVERIFY(!window->waitingWnd->isVisible());
        return;
    }
    QCOMPARE(spy.count(), 1);
    const QVariantMap sent = requestMap(spy);
    // A serial request sets only its own flag; its four entries are the three flags plus the tab's
    // map.
    for (const char *name : {"basicModify", "channelModify", "advancedModify"})
        QCOMPARE(sent.value(name), QVariant(qstrcmp(name, flag) == 0));
    QCOMPARE(sent.size(), 4);
    // The waiting window is shown while a serial request runs.
    QVERIFY(window->waitingWnd->isVisible());
}

void tst_LorawanSaves::applyRequest_data()
{
    QTest::addColumn<QString>("saves");       // b Basic, c Channel, a Advanced, r a re-read of the tabs
    QTest::addColumn<bool>("passwordGiven");
    QTest::newRow("only Channel") << "c" << true;
    // Saved in this order: Basic, Advanced, then a re-read, then Channel.
    QTest::newRow("Basic, Advanced, re-read, Channel") << "bacr" << true;
    QTest::newRow("dialog closed") << "ba" << false;
    QTest::newRow("nothing saved") << "" << true;
}

void tst_LorawanSaves::applyRequest()
{
    QFETCH(QString, saves);
    QFETCH(bool, passwordGiven);
    window->isNfcLink = true;
    w("nfcLora_frame")->show();
    showDevice("ZV610", "01.00", "1.0", eu868Record(), 0);
    // Only the first two characters are read here, and only Basic and Advanced run in this loop,
    // both while tab 0 is shown; Channel runs after any re-read, on its own tab.
    for (QChar step : saves.left(2)) {
        if (step == 'b' || step == 'a')
            QVERIFY(runSave(step == 'b' ? 0 : 2));
    }
    if (saves.contains('r')) {
        // A tab click reads again: the button goes, the saved tabs stay.
        window->loraReadIndex = -1;
        // The re-read record differs in App EUI and receive delay 1, so a shown field reveals
        // whether the page was redrawn.
        GET_LORA_GENGERAL_INFO changed = eu868Record();
        changed.appEui = "0000000000000000";
        changed.receiveDelay1 = "7";
        window->onRecvLoraGengeralStatus(changed);
        QVERIFY(w("loraApply_btn")->isHidden());
        QVERIFY(window->basicModify && window->advancedModify);
        // App EUI still shows the saved value, not the re-read zeros.
        QCOMPARE(w<QLineEdit>("appEUI_lineedit")->text(), QString("8899AABBCCDDEEFF"));
    }
    if (saves.contains('c')) {
        // The Channel tab is shown before its save.
        w<QTabWidget>("tabWidget_2")->setCurrentIndex(1);
        QVERIFY(runSave(1));
    }
    const bool basic = saves.contains('b');
    const bool channel = saves.contains('c');
    const bool advanced = saves.contains('a');
    // The Write button shows exactly when something was saved.
    QCOMPARE(w("loraApply_btn")->isVisible(), !saves.isEmpty());

    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    // Types the password and confirms, or closes the dialog, depending on the row.
    DialogAutoAnswer<PasswordVerify> answer([passwordGiven](PasswordVerify *d) {
        if (passwordGiven) {
            DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
            DialogAnswer::clickVisible(d, {"enter_btn"});
        } else {
            DialogAnswer::clickVisible(d, {"close_btn"});
        }
    });
    window->on_loraApply_btn_clicked();
    // The Write opens exactly one password dialog.
    QCOMPARE(answer.answered(), 1);
    // The dialog records which button asked for it.
    QCOMPARE(window->passwordVerify->targetName, QString("loraApply_btn"));
    // Nothing is forgotten until the worker says the image is written.
    QCOMPARE(window->basicModify, basic);
    QCOMPARE(window->channelModify, channel);
    QCOMPARE(window->advancedModify, advanced);
    QCOMPARE(w("loraApply_btn")->isVisible(), !saves.isEmpty());
    if (!passwordGiven) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toInt(), int(ACCESS_WRITE_LORAWAN));
    // The request carries the three flags, device name, plan name and index, the password and
    // writeToFlash, plus the maps of only the saved tabs.
    QVariantMap expected{{"basicModify", basic}, {"channelModify", channel}, {"advancedModify", advanced},
                         {"deviceName", "ZV610"}, {"frequenceName", "EU868"}, {"frequenceIndex", 0},
                         {"password", "654321"}, {"writeToFlash", true}};
    if (basic)
        expected.insert("loraBasic", window->loraBasicMap);
    if (channel)
        expected.insert("loraChannel", window->loraChannelMap);
    if (advanced)
        expected.insert("loraAdvanced", window->loraAdvancedMap);
    QCOMPARE(requestMap(spy), expected);
    // The waiting window stays up while the Write runs.
    QVERIFY(window->waitingWnd->isVisible());
}

void tst_LorawanSaves::applyKeepsWhatWasNotWritten_data()
{
    // The outcome selects which worker signals are emitted below.
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("written");
    QTest::newRow("written") << "done" << true;
    QTest::newRow("no reader") << "reader" << false;
    QTest::newRow("no tag") << "tag" << false;
    QTest::newRow("write failed") << "failed" << false;
    QTest::newRow("wrong password") << "password" << false;
}

// The worker's signals as a Write ends, through the shell's slots as a connection wires them,
// and what the page then keeps.
void tst_LorawanSaves::applyKeepsWhatWasNotWritten()
{
    QFETCH(QString, outcome);
    QFETCH(bool, written);
    window->isNfcLink = true;
    w("nfcLora_frame")->show();
    showDevice("ZV610", "01.00", "1.0", eu868Record(), 0);
    // Basic is saved on NFC, so its flag and map wait for the Write.
    QVERIFY(runSave(0));
    const QVariantMap basic = window->loraBasicMap;
    wvpThread *worker = window->worker;
    zelkTool *shell = window.get();
    // The test wires the worker to the shell's slots itself, so the emits below reach them.
    connect(worker, &wvpThread::retConnect, shell, &zelkTool::onRecvConnectRet);
    connect(worker, &wvpThread::commandError, shell, &zelkTool::onCommandError);
    connect(worker, &wvpThread::waitingVisible, shell, &zelkTool::onWaitingVisible);
    QStringList notices;
    // Each notice's text is recorded and the notice is closed with its OK button.
    DialogAutoAnswer<Message> closeNotice([&notices](Message *m) {
        notices << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
    DialogAutoAnswer<PasswordVerify> answer([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
        DialogAnswer::clickVisible(d, {"enter_btn"});
        // Clears the dialog's autoAnswered property 20 ms later; the password row needs the dialog
        // answered a second time when the shell asks again.
        QTimer::singleShot(20, d, [d] { d->setProperty("autoAnswered", false); });
    });
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    window->on_loraApply_btn_clicked();
    QCOMPARE(spy.count(), 1);

    // Marks the start of the Write's request.
    emit worker->waitingVisible(true);
    if (outcome == "reader") {
        // Status 1 at the reader stage is the reader failure.
        emit worker->retConnect(CONNECT_STAGE_NFC_READER, 1);
    } else {
        emit worker->retConnect(CONNECT_STAGE_NFC_READER, 0);
        // The tag stage fails with 1 only in the "tag" row.
        emit worker->retConnect(CONNECT_STAGE_NFC_TAG, outcome == "tag" ? 1 : 0);
        if (outcome == "failed")
            emit worker->commandError(1, CMD_ERROR_NFC_RESULT, QString());
        if (outcome == "password")   // the shell asks again and the Write goes out again
            emit worker->commandError(3, CMD_ERROR_NFC_RESULT, QString());
    }
    // The written case emits two ends; every other outcome emits one.
    if (written)
        emit worker->waitingVisible(false);   // the image is on the tag
    emit worker->waitingVisible(false);       // the request's end
    const QStringList expectedNotices = outcome == "reader" ? QStringList{"Unable to activate NFC card reader"}
                                        : outcome == "tag" ? QStringList{"Please put the NFC antenna close to the NFC reader."}
                                        : outcome == "failed" ? QStringList{"Failed to write."}
                                                              : QStringList();
    QCOMPARE(notices, expectedNotices);
    // The flag clears and the button hides only when written; the kept map is unchanged either
    // way.
    QCOMPARE(window->basicModify, !written);
    QCOMPARE(w("loraApply_btn")->isVisible(), !written);
    QCOMPARE(window->loraBasicMap, basic);
    if (written)
        return;

    // The next Write (the password re-entry's, or the user's) sends the same tab again, and
    // this time it goes through.
    if (outcome != "password")
        window->on_loraApply_btn_clicked();
    // The second request again carries the Basic tab with the same map.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(requestMap(spy, 1).value("basicModify"), QVariant(true));
    QCOMPARE(requestMap(spy, 1).value("loraBasic").toMap(), basic);
    QVERIFY(window->basicModify);
    // This round's start and end clear the flag and hide the button.
    emit worker->waitingVisible(true);
    emit worker->waitingVisible(false);
    QVERIFY(!window->basicModify);
    QVERIFY(w("loraApply_btn")->isHidden());
    QCOMPARE(window->loraBasicMap, basic);
    // Its end, and the window's own hiding of the overlay, change nothing more.
    emit worker->waitingVisible(false);
    window->onWaitingVisible(false);
    QCOMPARE(window->loraWriteEndsToSkip, 0);
}

// QTEST_MAIN builds the application and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_LorawanSaves)
#include "tst_lorawan_saves.moc"
