/*
 * Drives the zelkTool window's Modbus channel table and its Z9 channel table through Qt Test,
 * checking rows, widget states, the stored channel lists, fault marks, notices and the requests
 * the window emits. Before each test, init opens a fresh window, attaches a spy to accessDevice
 * and clears the captured log lines; cleanup closes leftover notices and the window. A message
 * handler installed once records every log line, so a test can count how many collection passes a
 * step ran by their leading word. The helpers modbusTable and z9Table build a table first:
 * modbusTable sets the product and channel count, runs the init and feeds a read reply, while
 * z9Table fills rows by clicking add.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "Message.h"
#include "PasswordVerify.h"
#include "ShownWindowTest.h"
#include "WaitingWnd.h"
#include "WidgetByName.h"
#include "channels/ChannelFaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Counts the debug lines that start with a word (the collections), passing all lines on.
QtMessageHandler previousHandler = nullptr;
// Holds every message text since the last clear(). init and several tests clear it right before
// the step under test, so each count covers only that step.
QStringList debugLines;
// Records the text before chaining, and chains only when an earlier handler existed, so normal log
// output keeps flowing. All message types land in the list, not only debug.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    debugLines << text;
    if (previousHandler)
        previousHandler(type, context, text);
}
// Matches the prefix case-sensitively over the captured lines. For example, the lines
// "modbusChannelGetData x" and "other" with the word "modbusChannelGetData" give 1.
int linesStartingWith(const QString &word)
{
    int n = 0;
    // qAsConst keeps the range loop from detaching the shared list.
    for (const QString &line : qAsConst(debugLines))
        n += line.startsWith(word) ? 1 : 0;
    return n;
}

// The texts of the notices on screen, closed after reading.
QStringList takeNotices()
{
    // Looks only at visible top-level Message widgets, in the order QApplication returns them.
    // Each one read is closed, so a later call does not see it again.
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        Message *m = qobject_cast<Message *>(w);
        if (!m || !m->isVisible())
            continue;
        // The notice text is read from the child named "messageTips".
        texts << DialogAnswer::labelText(m, "messageTips");
        m->close();
    }
    return texts;
}

// Wraps the shared fault style as a QString, so a widget counts as marked only when its
// styleSheet() equals this text exactly.
QString faultStyle()
{
    return QLatin1String(ChannelFaults::faultStyle);
}

// One table read of the device, channels "name", slave id, address, quantity, type code.
struct Channel
{
    // num is written under the plain key "num". Every other field gets the row index as a suffix
    // when tableRead builds the reply.
    int num;
    QString name;
    int slave;
    int addr;
    int quantity;
    int type;
};

// Builds a whole-table read reply with interval 100, response time 300 and 3 retries. Each channel
// k becomes one map whose keys carry k, with sign 0, dp 1 and an empty value. For example, Level,
// second in threeChannels, gives "name1"="Level", "slaveid1"=8, "addr1"=200, "quantity1"=1,
// "type1"=3 and "num"=2.
GET_CHANNEL_MUDBUS tableRead(const QList<Channel> &channels)
{
    GET_CHANNEL_MUDBUS r;
    // Marker 0 here, against the 9999 that renderFetch sets on its single-row answers.
    r.replyMarker = 0;
    r.executionInterval = 100;
    r.maxRespTime = 300;
    r.maxRetryTime = 3;
    for (int k = 0; k < channels.size(); ++k) {
        const Channel &c = channels.at(k);
        const QString s = QString::number(k);
        // The "num" key is the only one without the row suffix.
        r.channelData.append(QVariantMap{{"num", c.num},           {"name" + s, c.name},     {"slaveid" + s, c.slave},
                                         {"addr" + s, c.addr},     {"quantity" + s, c.quantity}, {"type" + s, c.type},
                                         {"sign" + s, 0},          {"dp" + s, 1},            {"value" + s, QString()}});
    }
    return r;
}

// Three rows with ids 1 to 3 and type codes 2, 3 and 6. renderThreeChannels shows code 6 displayed
// as "Input Register(INT32)".
const QList<Channel> threeChannels{{1, "Flow", 7, 100, 2, 2}, {2, "Level", 8, 200, 1, 3}, {3, "Temp", 9, 300, 1, 6}};

}

// ShownWindowTest supplies openWindow, closeWindow and the window pointer used in init.
class tst_ChannelTables : public QObject, private ShownWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modbusRows_data();
    void modbusRows();
    void renderThreeChannels();
    void emptyReadClearsTriggers();
    void deleteRowTwo();
    void deleteOnlyChannelThenAdd();
    void idOfferedOnce();
    void typeRules_data();
    void typeRules();
    void quantityRule2383_data();
    void quantityRule2383();
    void oneCollectionPerKeystroke();
    void initTwice();
    void openPageAndFetchRequests();
    void cloudModeKeepsPage();
    void save_data();
    void save();
    void saveSendsTable();
    void renderFetch_data();
    void renderFetch();
    void deviceChangeForgetsTable();

    void z9Rows_data();
    void z9Rows();
    void z9Fetch_data();
    void z9Fetch();
    void z9FetchKeepsLaterMarks();
    void z9FetchAll();
    void z9FetchAllNfc();
    void z9FetchAllEmptyTable();
    void z9EmptyTableCollectsNothing();
    void z9Relayout();
    void z9InitTwice();

private:
    // By default it builds an 8-channel KQ4683 table. quantityRule2383 changes the product and
    // modbusRows changes the count.
    void modbusTable(const QList<Channel> &channels, const QString &product = QStringLiteral("KQ4683"),
                     int num = 8);
    // A Z9 table with rows 1..count in use, each with id, name, slave id, address and quantity.
    void z9Table(int count, int num = 8);
    // Re-created in each init and deleted in cleanup. Each recorded emission holds the access type
    // as argument 0 and a list of maps as argument 1.
    QSignalSpy *requests = nullptr;
    // Borrowed from the window that ShownWindowTest owns; set in init and not deleted here.
    zelkTool *w = nullptr;
};

void tst_ChannelTables::initTestCase()
{
    // Installed once for the whole run. The returned handler is kept so countingHandler can pass
    // lines on.
    previousHandler = qInstallMessageHandler(countingHandler);
}

void tst_ChannelTables::init()
{
    // The window must exist before the spy can attach to its accessDevice signal.
    openWindow();
    w = window.get();
    requests = new QSignalSpy(w, &zelkTool::accessDevice);
    // Cleared after opening, so lines logged while the window is built never count toward a test.
    debugLines.clear();
}

void tst_ChannelTables::cleanup()
{
    // Closes notices a test left open before the window goes, so none leaks into the next test's
    // takeNotices.
    takeNotices();
    delete requests;
    requests = nullptr;
    closeWindow();
}

void tst_ChannelTables::modbusTable(const QList<Channel> &channels, const QString &product, int num)
{
    // Product and count are set before the init runs. The read reply then goes straight into the
    // status slot, with no device involved.
    w->deviceInfo.productName = product;
    w->device.channelMudbusNum = num;
    w->modbusChannelInit();
    // The reply fills the rows that modbusChannelInit has just built.
    w->onRecvMudbusChannelStatus(tableRead(channels));
}

void tst_ChannelTables::z9Table(int count, int num)
{
    // Every Z9 table uses product RI731.
    w->deviceInfo.productName = QStringLiteral("RI731");
    w->device.channelMudbusNum = num;
    w->z9modbusChannelInit();
    // Each click goes to row 1's add button and brings the next free row into use. For example,
    // z9Table(3) clicks twice.
    for (int i = 1; i < count; ++i)
        w->z9ChannelAddBtns.at(0)->click();
    for (int i = 0; i < count; ++i) {
        // Row i gets id i+1 by its text. If that id is not offered, findText gives -1 and the row
        // is left without an id.
        w->z9ChannelIdCbxs.at(i)->setCurrentIndex(w->z9ChannelIdCbxs.at(i)->findText(QString::number(i + 1)));
        w->z9ChannelNameEdits.at(i)->setText(QStringLiteral("ch%1").arg(i + 1));
        w->z9ChannelSlaveIdEdits.at(i)->setText(QStringLiteral("1"));
        w->z9ChannelAddrEdits.at(i)->setText(QStringLiteral("100"));
        w->z9ChannelQuantityEdits.at(i)->setText(QStringLiteral("1"));
    }
}

void tst_ChannelTables::modbusRows_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("rows");
    // Both counts build exactly as many row frames as channels.
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("16") << 16 << 16;
}

void tst_ChannelTables::modbusRows()
{
    QFETCH(int, num);
    QFETCH(int, rows);
    // One used row with id 1, so the other rows' id lists leave out 1.
    modbusTable({{1, "a", 1, 1, 1, 2}}, QStringLiteral("KQ4683"), num);
    QCOMPARE(w->modbusChannelFrames.size(), rows);
    QCOMPARE(w->modbusChannelFetchAnimations.size(), rows);
    QCOMPARE(w->modbusChannelNameEdits.size(), rows);
    for (int n = rows + 1; n <= 16; ++n)
        QVERIFY(widget(w, QString("modbusChannel%1_frame").arg(n))->isHidden());
    // Row 2 offers the ids that row 1 does not hold. For num 8 that is "2" to "8": 7 items, with
    // "8" at index 6.
    QComboBox *second = w->modbusChannelIdCbxs.at(1);
    QCOMPARE(second->count(), num - 1);
    QCOMPARE(second->itemText(num - 2), QString::number(num));
    // Row 10 (where there is one) offers codes 10 and 11 like every row.
    QComboBox *type = w->modbusChannelTypeCbxs.at(rows - 1);
    // Item data equals the index at positions 10 and 11 in the last row's type list.
    QCOMPARE(type->itemData(10).toInt(), 10);
    QCOMPARE(type->itemData(11).toInt(), 11);
    QCOMPARE(type->itemText(10), QString("Holding Register(INT32 with upper 16 bits)"));
}

void tst_ChannelTables::renderThreeChannels()
{
    // threeChannels on the default 8-row table.
    modbusTable(threeChannels);
    QCOMPARE(w->modbusChannelRows.inUse(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w->modbusChannelNameEdits.at(i)->text(), threeChannels.at(i).name);
        QCOMPARE(w->modbusChannelIdCbxs.at(i)->currentText(), QString::number(threeChannels.at(i).num));
        QVERIFY(!w->modbusChannelDelBtns.at(i)->isHidden());
        // Only the last row in use, here the third, shows its add button; every used row shows
        // delete.
        QCOMPARE(w->modbusChannelAddBtns.at(i)->isHidden(), i != 2);
    }
    QCOMPARE(w->modbusChannelDpEdits.at(0)->text(), QString("1"));
    QCOMPARE(w->modbusChannelTypeCbxs.at(2)->currentText(), QString("Input Register(INT32)"));
    QVERIFY(w->modbusChannelFrames.at(3)->isHidden());
    // The trigger list gets one item per channel, with text "name(num)" and the num as a string as
    // its data. Level therefore gives "Level(2)" with data "2".
    QComboBox *triggers = widget<QComboBox>(w, "mudbusChannelStatus_cbx");
    // Three channels give three trigger items.
    QCOMPARE(triggers->count(), 3);
    QCOMPARE(triggers->itemText(1), QString("Level(2)"));
    QCOMPARE(triggers->itemData(1).toString(), QString("2"));
    QCOMPARE(widget<QLabel>(w, "channelNameStatus_label")->text(), QString("Flow,Level,Temp"));
    QCOMPARE(widget<QLabel>(w, "actionStatus")->text(), QString("Success"));
    QCOMPARE(widget<QLineEdit>(w, "executionInterval_lineedit")->text(), QString("100"));
    QCOMPARE(widget<QLineEdit>(w, "maxRetryTimes_lineedit")->text(), QString("3"));
}

// A device without channels leaves neither rows nor triggers of the one before.
void tst_ChannelTables::emptyReadClearsTriggers()
{
    modbusTable(threeChannels);
    // Cleared first so the test can see that an empty read writes no "Success" of its own.
    widget<QLabel>(w, "actionStatus")->clear();
    // Set so the test can see that the empty read resets the pending close of the waiting page.
    w->closeWaitPending = true;
    w->onRecvMudbusChannelStatus(tableRead({}));
    QCOMPARE(widget<QComboBox>(w, "mudbusChannelStatus_cbx")->count(), 0);
    QCOMPARE(widget<QLabel>(w, "channelNameStatus_label")->text(), QString());
    QCOMPARE(widget<QLabel>(w, "channelNameStatus_label_2")->text(), QString());
    QVERIFY(widget(w, "mudbusbusChannelData1_widget")->isHidden());
    QVERIFY(!w->modbusChannelAddBtns.at(0)->isHidden());
    QVERIFY(!w->modbusChannelDelBtns.at(0)->isHidden());
    QVERIFY(w->modbusChannelFrames.at(1)->isHidden());
    QCOMPARE(w->modbusChannelNameEdits.at(0)->text(), QString());
    // The emptied row 1 falls back to type code 2. Its id list offers all 8 ids with none chosen.
    QCOMPARE(w->modbusChannelTypeCbxs.at(0)->currentData().toInt(), 2);
    QCOMPARE(w->modbusChannelIdCbxs.at(0)->count(), 8);
    QCOMPARE(w->modbusChannelIdCbxs.at(0)->currentIndex(), -1);
    QVERIFY(w->modbusChannelList.isEmpty());
    QVERIFY(!w->closeWaitPending);
    QCOMPARE(widget<QLabel>(w, "actionStatus")->text(), QString());
    // A read with channels brings row 1's fields back.
    w->onRecvMudbusChannelStatus(tableRead({{4, "Back", 1, 1, 1, 2}}));
    // Row 1's data widget, hidden by the empty read, comes back with the new name.
    QVERIFY(!widget(w, "mudbusbusChannelData1_widget")->isHidden());
    QCOMPARE(w->modbusChannelNameEdits.at(0)->text(), QString("Back"));
}

void tst_ChannelTables::deleteRowTwo()
{
    modbusTable(threeChannels);
    {
        // A cancelled delete changes nothing.
        DialogAutoAnswer<Message> cancel([](Message *m) { DialogAnswer::clickVisible(m, {"question_cancelBtn"}); });
        // The cancel answerer lives only inside the braces, so it is gone before the OK answerer
        // below is installed.
        w->modbusChannelDelBtns.at(0)->click();
        QCOMPARE(cancel.answered(), 1);
        QCOMPARE(w->modbusChannelList.size(), 3);
        QVERIFY(!w->modbusChannelFrames.at(2)->isHidden());
    }
    // Every Message shown from here on is answered with OK.
    DialogAutoAnswer<Message> ok([](Message *m) { DialogAnswer::clickVisible(m, {"question_okBtn"}); });
    w->modbusChannelDelBtns.at(1)->click();
    QCOMPARE(ok.answered(), 1);
    QCOMPARE(w->modbusChannelList.size(), 2);
    const QVariantMap first = w->modbusChannelList.at(0).toMap();
    const QVariantMap second = w->modbusChannelList.at(1).toMap();
    // After deleting row 2, the list is renumbered. Temp moves from index 2 to 1, its keys take
    // suffix 1 and its frameid names the second delete button, while its num stays 3.
    QCOMPARE(first.value("frameid").toString(), QString("modbusChannelDel1_btn"));
    QCOMPARE(second.value("frameid").toString(), QString("modbusChannelDel2_btn"));
    QCOMPARE(first.value("name0").toString(), QString("Flow"));
    QCOMPARE(second.value("name1").toString(), QString("Temp"));
    QCOMPARE(second.value("num").toInt(), 3);
    QCOMPARE(second.value("type1").toInt(), 6);
    // No key with the old suffix 2 is left behind.
    QVERIFY(!second.contains("name2"));
    QVERIFY(w->modbusChannelFrames.at(2)->isHidden());
    // The freed third frame is both hidden and disabled, and the add button moves to row 2.
    QVERIFY(!w->modbusChannelFrames.at(2)->isEnabled());
    QVERIFY(!w->modbusChannelAddBtns.at(1)->isHidden());
}

void tst_ChannelTables::deleteOnlyChannelThenAdd()
{
    modbusTable({{5, "Only", 1, 1, 1, 2}});
    DialogAutoAnswer<Message> ok([](Message *m) { DialogAnswer::clickVisible(m, {"question_okBtn"}); });
    w->modbusChannelDelBtns.at(0)->click();
    // Deleting the only row empties the list, yet row 1 keeps its add and delete buttons with only
    // its data part hidden.
    QVERIFY(w->modbusChannelList.isEmpty());
    QVERIFY(widget(w, "mudbusbusChannelData1_widget")->isHidden());
    QVERIFY(!w->modbusChannelAddBtns.at(0)->isHidden());
    QVERIFY(!w->modbusChannelDelBtns.at(0)->isHidden());
    // Adding again gives one blank row: no name, no id and the type "Input Register(INT16)".
    w->modbusChannelAddBtns.at(0)->click();
    QVERIFY(!widget(w, "mudbusbusChannelData1_widget")->isHidden());
    QCOMPARE(w->modbusChannelList.size(), 1);
    QCOMPARE(w->modbusChannelNameEdits.at(0)->text(), QString());
    QCOMPARE(w->modbusChannelIdCbxs.at(0)->currentIndex(), -1);
    QCOMPARE(w->modbusChannelTypeCbxs.at(0)->currentText(), QString("Input Register(INT16)"));
}

void tst_ChannelTables::idOfferedOnce()
{
    // Row 1 holds id 3 and row 2 holds id 1.
    modbusTable({{3, "Three", 1, 1, 1, 2}, {1, "One", 1, 1, 1, 2}});
    // While row 1 holds 3, no other row's combo offers "3".
    for (int i = 1; i < w->modbusChannelIdCbxs.size(); ++i)
        QCOMPARE(w->modbusChannelIdCbxs.at(i)->findText("3"), -1);
    // Clearing row 1's id returns "3" to every other row's list.
    w->modbusChannelIdCbxs.at(0)->setCurrentIndex(-1);
    for (int i = 1; i < w->modbusChannelIdCbxs.size(); ++i)
        QVERIFY(w->modbusChannelIdCbxs.at(i)->findText("3") >= 0);
    // A row without an id is stored with num 0.
    QCOMPARE(w->modbusChannelList.first().toMap().value("num").toInt(), 0);
}

void tst_ChannelTables::typeRules_data()
{
    QTest::addColumn<bool>("z9");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("signEnabled");
    QTest::addColumn<bool>("signChecked");
    QTest::addColumn<bool>("placesEnabled");
    QTest::addColumn<QString>("places");
    // Each row gives the state expected after switching to the named type. For Modbus rows, Coil
    // disables and unticks the sign and disables and empties the places field.
    QTest::newRow("Coil") << false << "Coil" << false << false << false << "";
    QTest::newRow("Holding Register(Float)") << false << "Holding Register(Float)" << false << true << true << "2";
    QTest::newRow("Input Register(INT16)") << false << "Input Register(INT16)" << true << true << true << "2";
    // For Z9 rows only the sign is checked; the places columns go unread there.
    QTest::newRow("Z9 Coil") << true << "Coil" << false << false << true << "";
    QTest::newRow("Z9 Input Register(INT16) keeps the tick") << true << "Input Register(INT16)" << true << true << true << "";
    QTest::newRow("Z9 Holding Register(Float)") << true << "Holding Register(Float)" << false << true << true << "";
}

void tst_ChannelTables::typeRules()
{
    QFETCH(bool, z9);
    QFETCH(QString, type);
    QFETCH(bool, signEnabled);
    QFETCH(bool, signChecked);
    QFETCH(bool, placesEnabled);
    QFETCH(QString, places);
    QComboBox *combo;
    QCheckBox *sign;
    // The Z9 row starts from INT32 with the sign ticked. The Modbus row starts from type code 6
    // with the sign ticked and 2 places.
    if (z9) {
        z9Table(1);
        combo = w->z9ChannelTypeCbxs.at(0);
        sign = w->z9ChannelSignCbs.at(0);
        combo->setCurrentIndex(combo->findText("Input Register(INT32)"));
        sign->setChecked(true);
    } else {
        modbusTable({{1, "a", 1, 1, 1, 6}});
        combo = w->modbusChannelTypeCbxs.at(0);
        sign = w->modbusChannelSignCbs.at(0);
        sign->setChecked(true);
        w->modbusChannelDpEdits.at(0)->setText("2");
    }
    // Switching the type applies the rules; the asserts that follow read the result.
    combo->setCurrentIndex(combo->findText(type));
    QCOMPARE(sign->isEnabled(), signEnabled);
    QCOMPARE(sign->isChecked(), signChecked);
    if (!z9) {
        QCOMPARE(w->modbusChannelDpEdits.at(0)->isEnabled(), placesEnabled);
        QCOMPARE(w->modbusChannelDpEdits.at(0)->text(), places);
        QCOMPARE(w->modbusChannelList.first().toMap().value("sign0").toString(), QString(signChecked ? "1" : "0"));
    } else {
        // Both tables store the sign as the string "1" or "0" under "sign0".
        QCOMPARE(w->z9ChannelData.first().toMap().value("sign0").toString(), QString(signChecked ? "1" : "0"));
    }
}

void tst_ChannelTables::quantityRule2383_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("quantity");
    // On KQ2383, INT32 disables the quantity and forces it to "1". INT16 on KQ2383, or INT32 on
    // KQ4683, keeps the typed 4 and leaves the field enabled.
    QTest::newRow("2383 INT32") << "KQ2383" << "Holding Register(INT32)" << false << "1";
    QTest::newRow("2383 INT16") << "KQ2383" << "Holding Register(INT16)" << true << "4";
    QTest::newRow("4683 INT32") << "KQ4683" << "Holding Register(INT32)" << true << "4";
}

void tst_ChannelTables::quantityRule2383()
{
    QFETCH(QString, product);
    QFETCH(QString, type);
    QFETCH(bool, enabled);
    QFETCH(QString, quantity);
    // Starts from type code 0 with quantity 4, so the forced "1" can be told apart.
    modbusTable({{1, "a", 1, 1, 4, 0}}, product);
    QLineEdit *edit = w->modbusChannelQuantityEdits.at(0);
    // Cleared after the table is built, so only the type change's collection is counted.
    debugLines.clear();
    QComboBox *combo = w->modbusChannelTypeCbxs.at(0);
    combo->setCurrentIndex(combo->findText(type));
    QCOMPARE(edit->isEnabled(), enabled);
    QCOMPARE(edit->text(), quantity);
    QCOMPARE(w->modbusChannelList.first().toMap().value("quantity0").toString(), quantity);
    // The rule's own text runs no second collection: one from the type change, none nested.
    QCOMPARE(linesStartingWith("modbusChannelGetData"), 1);
}

void tst_ChannelTables::oneCollectionPerKeystroke()
{
    // The table is built before the clear, so only the keystroke counts.
    modbusTable(threeChannels);
    debugLines.clear();
    QLineEdit *name = w->modbusChannelNameEdits.at(1);
    name->setFocus();
    // The focused field gets one typed x, so "Level" becomes "Levelx" in both the edit and the
    // stored list.
    QTest::keyClick(name, Qt::Key_X);
    QCOMPARE(linesStartingWith("modbusChannelGetData"), 1);
    QCOMPARE(w->modbusChannelList.at(1).toMap().value("name1").toString(), QString("Levelx"));
    debugLines.clear();
    // The Z9 table is built after the Modbus one on the same window.
    z9Table(2);
    // The Z9 build's own collections are dropped before its keystroke. The y makes "ch2" into
    // "ch2y".
    debugLines.clear();
    QTest::keyClick(w->z9ChannelNameEdits.at(1), Qt::Key_Y);
    QCOMPARE(linesStartingWith("onZ9ChannelGetData"), 1);
    QCOMPARE(w->z9ChannelData.at(1).toMap().value("name1").toString(), QString("ch2y"));
}

void tst_ChannelTables::initTwice()
{
    modbusTable(threeChannels);
    // QPointer turns null once the old animation group is deleted.
    QPointer<QParallelAnimationGroup> old = w->modbusChannelFetchAnimations.first();
    // Running the init again deletes the old animation groups, builds 8 fresh ones and puts one
    // row in use.
    w->modbusChannelInit();
    w->modbusChannelInit();
    QVERIFY(old.isNull());
    QCOMPARE(w->modbusChannelFetchAnimations.size(), 8);
    QCOMPARE(w->modbusChannelRows.inUse(), 1);
    QVERIFY(w->modbusChannelFrames.at(1)->isHidden());
    // The child count taken here shows that a third init leaves no extra objects behind.
    const QList<QObject *> children = w->findChildren<QObject *>();
    w->modbusChannelInit();
    QCOMPARE(w->findChildren<QObject *>().size(), children.size());
    debugLines.clear();
    // One keystroke still gives exactly one collection after repeated inits, so edit handlers are
    // not doubled.
    QTest::keyClick(w->modbusChannelNameEdits.at(0), Qt::Key_Z);
    QCOMPARE(linesStartingWith("modbusChannelGetData"), 1);
    w->modbusChannelAddBtns.at(0)->click();
    QCOMPARE(w->modbusChannelRows.inUse(), 2);
    QVERIFY(!w->modbusChannelFrames.at(1)->isHidden());
    QVERIFY(w->modbusChannelFrames.at(2)->isHidden());
    // Row 1's fetch sends one request after the rebuild.
    w->modbusChannelFetchBtns.at(0)->click();
    QCOMPARE(requests->count(), 1);
}

void tst_ChannelTables::openPageAndFetchRequests()
{
    w->deviceInfo.productName = QStringLiteral("KQ4683");
    w->device.channelMudbusNum = 16;
    // Opening the channel page shows stack page 5, sets the channel count label and the frame
    // styles, and emits one read request.
    widget<QPushButton>(w, "channel_btn")->click();
    QCOMPARE(widget<QStackedWidget>(w, "stackedWidget")->currentIndex(), 5);
    QCOMPARE(widget<QLabel>(w, "upTo8Channels_label_3")->text(), QString("Up to 16 channels"));
    QCOMPARE(widget(w, "channel_frame")->styleSheet(),
             QString("color: rgb(255, 255, 255);border:0px;background-color: #313a49;"));
    QCOMPARE(widget(w, "status_frame")->styleSheet(), QString("color: rgb(255, 255, 255);border:0px;"));
    // That request carries the read type and one map: closeWaitPage true and the channel count 16.
    QCOMPARE(requests->count(), 1);
    QCOMPARE(requests->at(0).at(0).toInt(), int(ACCESS_READ_MODBUS_CHANNELS));
    const QVariantMap read{{"closeWaitPage", true}, {"channelMudbusNum", 16}};
    QCOMPARE(requests->at(0).at(1).toList(), QVariantList{read});
    w->onRecvMudbusChannelStatus(tableRead(threeChannels));
    requests->clear();
    // The button at index 1 fetches with index 2, so the index is the row's 1-based number.
    // readType is 2, and the name is "2" here.
    w->modbusChannelFetchBtns.at(1)->click();
    QCOMPARE(requests->count(), 1);
    QCOMPARE(requests->at(0).at(0).toInt(), int(ACCESS_FETCH_MODBUS_CHANNEL));
    const QVariantMap fetch{{"readType", 2}, {"index", 2}, {"name", "2"}};
    QCOMPARE(requests->at(0).at(1).toList(), QVariantList{fetch});
}

void tst_ChannelTables::cloudModeKeepsPage()
{
    // A Du4-series device with app mode 5 blocks the page.
    w->device.isDu4Series = true;
    w->device.statusAppMode = 5;
    widget<QPushButton>(w, "channel_btn")->click();
    // Only the cloud notice appears, the stack stays on page 0 and no request goes out.
    QCOMPARE(takeNotices(), QStringList{"You have enabled Cloud Mode, now you can only configure your device on IoT Cloud."});
    QCOMPARE(widget<QStackedWidget>(w, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(requests->count(), 0);
}

void tst_ChannelTables::save_data()
{
    // Field edits as "row.field" -> text (rows from 0); fields: id, name, slave, addr, quantity, dp, type.
    QTest::addColumn<QString>("execution");
    QTest::addColumn<QVariantMap>("edits");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("marked");
    // Each row lists the edits to make, the one notice expected (empty for none) and the widgets
    // expected to carry the fault style. An interval of 700 lies outside 0-600.
    QTest::newRow("execution interval 700") << "700" << QVariantMap{{"0.name", ""}} << "Valid Range：0-600."
                                            << QStringList{"executionInterval_lineedit"};
    // Two faults are both marked, but only the last one's message is shown. Row 1 widgets have no
    // number in their names, as in "modbusChannelName_lineedit".
    QTest::newRow("name and slave id: the last fault speaks")
        << "100" << QVariantMap{{"0.name", ""}, {"1.slave", "300"}} << "Valid Range：0-255."
        << QStringList{"modbusChannelName_lineedit", "modbusChannelSlaveID2_lineedit"};
    // Address 65535 and a missing id are both marked. The id range shown is 1-8 for the 8-channel
    // table.
    QTest::newRow("no id as the last fault")
        << "100" << QVariantMap{{"0.addr", "65535"}, {"2.id", ""}} << "Valid Range：1-8."
        << QStringList{"modbusChannelAddr_lineedt", "modbusChannelId3_cbx"};
    // A Coil row with its places emptied saves without a notice.
    QTest::newRow("Coil with empty places") << "100" << QVariantMap{{"1.type", "Coil"}} << "" << QStringList();
    QTest::newRow("quantity 0") << "100" << QVariantMap{{"2.quantity", "0"}} << "Valid Range：1-9."
                                << QStringList{"modbusChannelNum3_lineedit"};
    // Places go 0-5, so 6 fails.
    QTest::newRow("places 6") << "100" << QVariantMap{{"0.dp", "6"}} << "Valid Range：0-5."
                              << QStringList{"modbusChannelDp_lineedit"};
    // Both name rows give the same notice and mark only that row's name field.
    QTest::newRow("a name Latin-1 cannot carry")
        << "100" << QVariantMap{{"1.name", QString::fromUtf8("流量")}}
        << "Only 0-9, a-z, A-Z, Chinese characters, hyphen (-), uderscore (_) and blanks are allowed."
        << QStringList{"modbusChannelName2_lineedit"};
    QTest::newRow("a name longer than the field")
        << "100" << QVariantMap{{"1.name", "ABCDEFGHIJKLMNOP"}}
        << "Only 0-9, a-z, A-Z, Chinese characters, hyphen (-), uderscore (_) and blanks are allowed."
        << QStringList{"modbusChannelName2_lineedit"};
    // A leading plus is accepted, so the save goes out.
    QTest::newRow("+12 counts as 12") << "100" << QVariantMap{{"0.slave", "+12"}} << "" << QStringList();
}

void tst_ChannelTables::save()
{
    QFETCH(QString, execution);
    QFETCH(QVariantMap, edits);
    QFETCH(QString, message);
    QFETCH(QStringList, marked);
    modbusTable(threeChannels);
    // Names the form would keep out while typing still reach the check when set by code.
    for (QLineEdit *e : w->modbusChannelNameEdits) {
        // Without the validator and the 8-character limit removed, setText could not place these
        // names.
        e->setValidator(nullptr);
        e->setMaxLength(32);
    }
    // The interval is set before the edits for every row.
    widget<QLineEdit>(w, "executionInterval_lineedit")->setText(execution);
    // QVariantMap iterates in key order, so "0.addr" is applied before "2.id".
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it) {
        // "1.slave" splits into row 1, the second row, and field "slave".
        const int row = it.key().section('.', 0, 0).toInt();
        const QString field = it.key().section('.', 1);
        const QString text = it.value().toString();
        if (field == "id")
            w->modbusChannelIdCbxs.at(row)->setCurrentIndex(w->modbusChannelIdCbxs.at(row)->findText(text));
        else if (field == "type")
            w->modbusChannelTypeCbxs.at(row)->setCurrentIndex(w->modbusChannelTypeCbxs.at(row)->findText(text));
        else if (field == "name")
            w->modbusChannelNameEdits.at(row)->setText(text);
        else if (field == "slave")
            w->modbusChannelSlaveIdEdits.at(row)->setText(text);
        else if (field == "addr")
            w->modbusChannelAddrEdits.at(row)->setText(text);
        else if (field == "quantity")
            w->modbusChannelQuantityEdits.at(row)->setText(text);
        else if (field == "dp")
            w->modbusChannelDpEdits.at(row)->setText(text);
    }
    // Saving validates every field, marks the faults and shows at most one notice.
    widget<QPushButton>(w, "modbusChannelSave_btn")->click();
    QCOMPARE(takeNotices(), message.isEmpty() ? QStringList() : QStringList{message});
    QStringList gotMarked;
    // Marks are read from every child widget whose style equals the fault style.
    for (QWidget *field : w->findChildren<QWidget *>()) {
        if (field->styleSheet() == faultStyle())
            gotMarked << field->objectName();
    }
    // Both lists are sorted so the order of findChildren does not matter.
    gotMarked.sort();
    marked.sort();
    QCOMPARE(gotMarked, marked);
    // A request goes out only when no notice was shown.
    QCOMPARE(requests->count(), message.isEmpty() ? 1 : 0);
}

void tst_ChannelTables::saveSendsTable()
{
    modbusTable(threeChannels);
    // The spaces around 500 are trimmed in the sent value.
    widget<QLineEdit>(w, "maxRespTime_lineedit")->setText(" 500 ");
    widget<QPushButton>(w, "modbusChannelSave_btn")->click();
    QCOMPARE(requests->count(), 1);
    QCOMPARE(requests->at(0).at(0).toInt(), int(ACCESS_WRITE_MODBUS_CHANNELS));
    const QVariantList list = requests->at(0).at(1).toList();
    QCOMPARE(list.size(), 1);
    const QVariantMap sent = list.first().toMap();
    const QStringList keys{"channelData", "channelMudbusNum", "executionInterval", "maxRespTime", "maxRetryTime"};
    // The keys come back sorted, so this fixes both the exact key set and its order.
    QCOMPARE(sent.keys(), keys);
    // The channel count is sent as an int, while the interval and the times are sent as strings.
    QCOMPARE(sent.value("channelMudbusNum").toInt(), 8);
    QCOMPARE(sent.value("executionInterval").toString(), QString("100"));
    QCOMPARE(sent.value("maxRespTime").toString(), QString("500"));
    QCOMPARE(sent.value("maxRetryTime").toString(), QString("3"));
    const QVariantList channels = sent.value("channelData").toList();
    QCOMPARE(channels.size(), 3);
    const QVariantMap third = channels.at(2).toMap();
    // In each channel map, num and type stay ints while the other fields become strings. frameid
    // names that row's delete button.
    const QVariantMap expected{{"num", 3},      {"name2", "Temp"}, {"slaveid2", "9"}, {"addr2", "300"},
                               {"quantity2", "1"}, {"type2", 6},   {"sign2", "0"},   {"dp2", "1"},
                               {"value2", ""},    {"frameid", "modbusChannelDel3_btn"}};
    QCOMPARE(third, expected);
    // Saving keeps the three trigger items and shows the waiting window.
    QCOMPARE(widget<QComboBox>(w, "mudbusChannelStatus_cbx")->count(), 3);
    QVERIFY(w->waitingWnd->isVisible());
}

void tst_ChannelTables::renderFetch_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("readType");
    QTest::addColumn<int>("fetchOk");
    QTest::addColumn<bool>("changes");
    QTest::newRow("row 2 read") << 2 << 2 << 1 << true;
    QTest::newRow("row 2 failed") << 2 << 2 << 0 << true;
    QTest::newRow("index past the rows") << 9 << 2 << 1 << false;
    QTest::newRow("index 0") << 0 << 2 << 1 << false;
    QTest::newRow("not a value fetch") << 2 << 1 << 1 << false;
}

void tst_ChannelTables::renderFetch()
{
    QFETCH(int, index);
    QFETCH(int, readType);
    QFETCH(int, fetchOk);
    QFETCH(bool, changes);
    modbusTable(threeChannels);
    w->modbusChannelValueEdits.at(1)->setText("old");
    // A single-row answer, unlike the whole-table reply that tableRead builds.
    GET_CHANNEL_MUDBUS answer;
    answer.replyMarker = 9999;
    answer.readType = readType;
    answer.index = index;
    answer.fetchOk = fetchOk;
    // Type "5" is shown as "Holding Register(Float)", which disables the sign field while it stays
    // ticked.
    answer.type = QStringLiteral("5");
    answer.sign = QStringLiteral("1");
    answer.value = QStringLiteral("23.5");
    answer.quantity = QStringLiteral("2");
    answer.decimalPlace = QStringLiteral("1");
    w->onRecvMudbusChannelStatus(answer);
    // Records whether any fetch animation started at all.
    bool running = false;
    for (QParallelAnimationGroup *g : w->modbusChannelFetchAnimations)
        running = running || g->state() == QAbstractAnimation::Running;
    // Index 0, index 9 on an 8-row table, or a readType other than 2 change nothing and start no
    // animation.
    if (!changes) {
        QCOMPARE(w->modbusChannelValueEdits.at(1)->text(), QString("old"));
        QVERIFY(!running);
        return;
    }
    QCOMPARE(w->modbusChannelFetchAnimations.at(1)->state(), QAbstractAnimation::Running);
    // Row 2's flag button is enabled only for a successful fetch.
    QCOMPARE(w->modbusChannelFetchFlagBtns.at(1)->isEnabled(), fetchOk != 0);
    if (fetchOk) {
        QCOMPARE(w->modbusChannelTypeCbxs.at(1)->currentText(), QString("Holding Register(Float)"));
        QVERIFY(w->modbusChannelSignCbs.at(1)->isChecked());
        QVERIFY(!w->modbusChannelSignCbs.at(1)->isEnabled());
        QCOMPARE(w->modbusChannelValueEdits.at(1)->text(), QString("23.5"));
        QCOMPARE(w->modbusChannelList.at(1).toMap().value("value1").toString(), QString("23.5"));
        QCOMPARE(w->modbusChannelList.at(1).toMap().value("sign1").toString(), QString("1"));
    } else {
        // A failed fetch clears the value and keeps the row's own type, code 3, shown as "Holding
        // Register(INT16)".
        QCOMPARE(w->modbusChannelValueEdits.at(1)->text(), QString());
        QCOMPARE(w->modbusChannelTypeCbxs.at(1)->currentText(), QString("Holding Register(INT16)"));
    }
    // A second answer while the mark shows lets it run on.
    w->onRecvMudbusChannelStatus(answer);
    // The repeated answer arrives while the mark still shows.
    QCOMPARE(w->modbusChannelFetchAnimations.at(1)->state(), QAbstractAnimation::Running);
}

void tst_ChannelTables::deviceChangeForgetsTable()
{
    modbusTable(threeChannels);
    z9Table(2);
    // Resetting the layout empties both tables' lists, frames and animations, drops the trigger
    // items and clears the text fields, the interval included.
    w->resetDeviceLayout();
    QVERIFY(w->modbusChannelList.isEmpty());
    QVERIFY(w->modbusChannelFrames.isEmpty());
    QVERIFY(w->modbusChannelFetchAnimations.isEmpty());
    QCOMPARE(w->modbusChannelRows.rowCount(), 0);
    QVERIFY(w->z9ChannelData.isEmpty());
    QVERIFY(w->z9ChannelFrames.isEmpty());
    QCOMPARE(widget<QComboBox>(w, "mudbusChannelStatus_cbx")->count(), 0);
    QCOMPARE(widget<QLineEdit>(w, "modbusChannelName2_lineedit")->text(), QString());
    QCOMPARE(widget<QLineEdit>(w, "z9ChannelName2_lineedit")->text(), QString());
    QCOMPARE(widget<QLineEdit>(w, "executionInterval_lineedit")->text(), QString());
}

void tst_ChannelTables::z9Rows_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("rows");
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("16") << 16 << 16;
    // 17 yields 16 rows, while 20 yields 20.
    QTest::newRow("17 gives 16") << 17 << 16;
    QTest::newRow("20") << 20 << 20;
}

void tst_ChannelTables::z9Rows()
{
    QFETCH(int, num);
    QFETCH(int, rows);
    z9Table(1, num);
    QCOMPARE(w->z9ChannelFrames.size(), rows);
    QCOMPARE(w->z9ChannelCheckAnimations.size(), rows);
    QCOMPARE(w->z9ChannelFetchButtons.size(), rows);
    // Row 2's id list has num-1 items even when the row count differs, so 17 gives 16.
    QCOMPARE(w->z9ChannelIdCbxs.at(1)->count(), num - 1);
    for (int n = rows + 1; n <= 20; ++n)
        QVERIFY(widget(w, QString("z9Channel%1_frame").arg(n))->isHidden());
    QCOMPARE(w->z9ChannelFetchButtons.first()->text(), QString("Fetch"));
    // The GPIO, AI and counter check groups exist; the GPIO group holds one animation.
    QVERIFY(w->z9Gpio1CheckGroup && w->z9Ai2CheckGroup && w->z9Counter1CheckGroup);
    QCOMPARE(w->z9Gpio1CheckGroup->animationCount(), 1);
}

void tst_ChannelTables::z9Fetch_data()
{
    // Row 3 of three is pressed; edits of that row.
    QTest::addColumn<int>("num");
    QTest::addColumn<QVariantMap>("edits");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("marked");
    // The id notice reads 1-8 for 8, 16 and 20 rows alike, and a missing id marks nothing.
    const QString idMessage = QString::fromUtf8("Channel ID Valid Range：1-8.");
    // Row 3 of three is the one fetched. Each row lists its edit, the notice and the one widget
    // expected to be marked.
    QTest::newRow("no id, 8 rows") << 8 << QVariantMap{{"id", ""}} << idMessage << "";
    QTest::newRow("no id, 16 rows") << 16 << QVariantMap{{"id", ""}} << idMessage << "";
    QTest::newRow("no id, 20 rows") << 20 << QVariantMap{{"id", ""}} << idMessage << "";
    const QString names = "Only 0-9, a-z, A-Z, Chinese characters, hyphen (-), uderscore (_) and blanks are allowed.";
    QTest::newRow("empty name") << 8 << QVariantMap{{"name", ""}} << names << "z9ChannelName3_lineedit";
    QTest::newRow("CJK name") << 8 << QVariantMap{{"name", QString::fromUtf8("温度")}} << names << "z9ChannelName3_lineedit";
    // Slave ids go 0-255; empty or 256 fails.
    QTest::newRow("slave 255") << 8 << QVariantMap{{"slave", "255"}} << "" << "";
    QTest::newRow("slave 256") << 8 << QVariantMap{{"slave", "256"}} << "Valid Range：0-255." << "z9ChannelSlaveID3_lineedit";
    QTest::newRow("slave +12") << 8 << QVariantMap{{"slave", "+12"}} << "" << "";
    QTest::newRow("slave empty") << 8 << QVariantMap{{"slave", ""}} << "Valid Range：0-255." << "z9ChannelSlaveID3_lineedit";
    QTest::newRow("address 65534") << 8 << QVariantMap{{"addr", "65534"}} << "" << "";
    // Addresses go up to 65534; quantities go 1-9.
    QTest::newRow("address 65535") << 8 << QVariantMap{{"addr", "65535"}} << "Valid Range：0-65534." << "z9ChannelAddr3_lineedt";
    QTest::newRow("quantity 1") << 8 << QVariantMap{{"quantity", "1"}} << "" << "";
    QTest::newRow("quantity 9") << 8 << QVariantMap{{"quantity", "9"}} << "" << "";
    QTest::newRow("quantity 0") << 8 << QVariantMap{{"quantity", "0"}} << "Valid Range：1-9." << "z9ChannelNum3_lineedit";
}

void tst_ChannelTables::z9Fetch()
{
    QFETCH(int, num);
    QFETCH(QVariantMap, edits);
    QFETCH(QString, message);
    QFETCH(QString, marked);
    z9Table(3, num);
    // The name validator is removed, and the quantity is made editable and limited to 2
    // characters, so the test texts can be set.
    w->z9ChannelNameEdits.at(2)->setValidator(nullptr);
    w->z9ChannelQuantityEdits.at(2)->setReadOnly(false);
    w->z9ChannelQuantityEdits.at(2)->setMaxLength(2);
    // Row 3 holds id 7.
    w->z9ChannelIdCbxs.at(2)->setCurrentIndex(w->z9ChannelIdCbxs.at(2)->findText("7"));
    // Each listed edit is applied to row 3 only; "id" clears the id.
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it) {
        const QString text = it.value().toString();
        if (it.key() == "id")
            w->z9ChannelIdCbxs.at(2)->setCurrentIndex(-1);
        else if (it.key() == "name")
            w->z9ChannelNameEdits.at(2)->setText(text);
        else if (it.key() == "slave")
            w->z9ChannelSlaveIdEdits.at(2)->setText(text);
        else if (it.key() == "addr")
            w->z9ChannelAddrEdits.at(2)->setText(text);
        else if (it.key() == "quantity")
            w->z9ChannelQuantityEdits.at(2)->setText(text);
    }
    // Row 3's fetch button validates only that row before sending.
    w->z9ChannelFetchButtons.at(2)->click();
    QCOMPARE(takeNotices(), message.isEmpty() ? QStringList() : QStringList{message});
    QStringList gotMarked;
    for (QWidget *field : w->findChildren<QWidget *>()) {
        if (field->styleSheet() == faultStyle())
            gotMarked << field->objectName();
    }
    // At most one widget carries the fault style after a fetch.
    QCOMPARE(gotMarked, marked.isEmpty() ? QStringList() : QStringList{marked});
    if (!message.isEmpty()) {
        QCOMPARE(requests->count(), 0);
        return;
    }
    QCOMPARE(requests->count(), 1);
    QCOMPARE(requests->at(0).at(0).toInt(), int(ACCESS_Z9_ACTION));
    const QVariantList list = requests->at(0).at(1).toList();
    QCOMPARE(list.size(), 1);
    const QVariantMap sent = list.first().toMap();
    // The Z9 fetch sends readType 4 with the 0-based index 2 for row 3, the id as the string "7",
    // the fields as typed (so "+12" goes out as is), type code 2 and collect false.
    QVariantMap expected{{"readType", 4}, {"index", 2}, {"num", "7"},
                         {"slaveid", w->z9ChannelSlaveIdEdits.at(2)->text()},
                         {"addr", w->z9ChannelAddrEdits.at(2)->text()},
                         {"quantity", w->z9ChannelQuantityEdits.at(2)->text()},
                         {"type", 2}, {"sign", "0"}, {"value", ""}, {"frameid", "z9ChannelDel3_btn"}, {"collect", false}};
    QCOMPARE(sent, expected);
}

void tst_ChannelTables::z9FetchKeepsLaterMarks()
{
    z9Table(5);
    // Slave 999 fails on row 5 and marks it.
    w->z9ChannelSlaveIdEdits.at(4)->setText("999");
    w->z9ChannelFetchButtons.at(4)->click();
    QCOMPARE(w->z9ChannelSlaveIdEdits.at(4)->styleSheet(), faultStyle());
    // A mark set by hand on row 2's address.
    w->z9ChannelAddrEdits.at(1)->setStyleSheet(faultStyle());
    w->z9ChannelAddrEdits.at(3)->setText("70000");
    w->z9ChannelFetchButtons.at(3)->click();
    QCOMPARE(w->z9ChannelAddrEdits.at(3)->styleSheet(), faultStyle());
    QCOMPARE(w->z9ChannelSlaveIdEdits.at(4)->styleSheet(), faultStyle());
    // Fetching row 4 marks its own address and keeps row 5's mark, but clears the hand-set mark on
    // row 2.
    QVERIFY(w->z9ChannelAddrEdits.at(1)->styleSheet() != faultStyle());
    // No notices are taken between the two fetches, so both are still open.
    QCOMPARE(takeNotices().size(), 2);
}

void tst_ChannelTables::z9FetchAll()
{
    z9Table(3);
    // Tab 1 of tabWidget_4 is selected before pressing fetch-all.
    widget<QTabWidget>(w, "tabWidget_4")->setCurrentIndex(1);
    widget<QPushButton>(w, "z9ChannelFetchAll_btn")->click();
    QCOMPARE(takeNotices(), QStringList());
    QCOMPARE(requests->count(), 1);
    const QVariantList list = requests->at(0).at(1).toList();
    QCOMPARE(list.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QVariantMap m = list.at(i).toMap();
        // Fetch-all sends every row as an int num 0 with its 0-based index and collect false,
        // whatever ids the rows hold.
        QCOMPARE(m.value("num").type(), QVariant::Int);
        QCOMPARE(m.value("num").toInt(), 0);
        QCOMPARE(m.value("index").toInt(), i);
        QCOMPARE(m.value("collect").toBool(), false);
        QVERIFY(!m.contains("password"));
    }
    // A failure stops before anything is sent.
    requests->clear();
    // An empty quantity in row 2 fails, so fetch-all shows the 1-9 notice and sends nothing.
    w->z9ChannelQuantityEdits.at(1)->setText("");
    widget<QPushButton>(w, "z9ChannelFetchAll_btn")->click();
    QCOMPARE(takeNotices(), QStringList{"Valid Range：1-9."});
    QCOMPARE(requests->count(), 0);
}

void tst_ChannelTables::z9FetchAllNfc()
{
    // With the NFC link, fetch-all reads "Collect" and asks for a password first.
    w->isNfcLink = true;
    z9Table(3);
    QCOMPARE(widget<QPushButton>(w, "z9ChannelFetchAll_btn")->text(), QString("Collect"));
    // Types the password and presses enter in each PasswordVerify shown.
    DialogAutoAnswer<PasswordVerify> accept([](PasswordVerify *d) {
        DialogAnswer::typeInto(d, "pwd_lineedit", "654321");
        DialogAnswer::clickVisible(d, {"enter_btn"});
    });
    widget<QPushButton>(w, "z9ChannelFetchAll_btn")->click();
    QCOMPARE(accept.answered(), 1);
    QCOMPARE(requests->count(), 1);
    const QVariantList list = requests->at(0).at(1).toList();
    QCOMPARE(list.size(), 3);
    // The password rides only on the first map, and collect is true.
    QCOMPARE(list.at(0).toMap().value("password").toString(), QString("654321"));
    QVERIFY(!list.at(1).toMap().contains("password"));
    QVERIFY(!list.at(2).toMap().contains("password"));
    QCOMPARE(list.at(0).toMap().value("collect").toBool(), true);
    // targetName records which button asked for the password.
    QCOMPARE(w->passwordVerify->targetName, QString("z9ChannelFetchAll_btn"));
    // A row's own Collect asks too and sends its one map.
    requests->clear();
    // Clearing the flag lets the helper answer the same dialog object a second time.
    w->passwordVerify->setProperty("autoAnswered", false);   // the one dialog, asked again
    w->z9ChannelFetchButtons.at(1)->click();
    QCOMPARE(accept.answered(), 2);
    // The row's own button sends its map with the password, and targetName becomes
    // "z9ChannelFetch2_btn".
    QCOMPARE(requests->at(0).at(1).toList().first().toMap().value("password").toString(), QString("654321"));
    QCOMPARE(w->passwordVerify->targetName, QString("z9ChannelFetch2_btn"));
}

void tst_ChannelTables::z9FetchAllEmptyTable()
{
    z9Table(1);
    // Deleting the only row hides its data frame.
    w->z9ChannelDelBtns.at(0)->click();
    QVERIFY(widget(w, "z9ChannelData1_frame")->isHidden());
    widget<QPushButton>(w, "z9ChannelFetchAll_btn")->click();
    QCOMPARE(takeNotices(), QStringList{QString::fromUtf8("Channel ID Valid Range：1-8.")});
    // Fetch-all on the empty table shows the id notice, marks row 1's id combo and sends nothing.
    QCOMPARE(w->z9ChannelIdCbxs.at(0)->styleSheet(), faultStyle());
    QCOMPARE(requests->count(), 0);
}

void tst_ChannelTables::z9EmptyTableCollectsNothing()
{
    z9Table(2);
    // Deleting from the bottom up leaves no rows in use.
    w->z9ChannelDelBtns.at(1)->click();
    w->z9ChannelDelBtns.at(0)->click();
    QVERIFY(w->z9ChannelData.isEmpty());
    // The serial box enables every frame: free rows still stay out of the list.
    QCheckBox *serial = widget<QCheckBox>(w, "z9SerialEnable_cb");
    // The box may start either way; the second click, if needed, leaves it checked.
    serial->click();
    if (!serial->isChecked())
        serial->click();
    // Once checked, the box enables even frame 4.
    QVERIFY(w->z9ChannelFrames.at(3)->isEnabled());
    // Refilling from an empty table still collects no rows.
    w->fillZ9ChannelRows();
    QVERIFY(w->z9ChannelData.isEmpty());
    w->z9ChannelAddBtns.at(0)->click();
    // An added row is stored with num 0 and type code 2.
    QCOMPARE(w->z9ChannelData.size(), 1);
    QCOMPARE(w->z9ChannelData.first().toMap().value("num").toInt(), 0);
    QCOMPARE(w->z9ChannelData.first().toMap().value("type0").toInt(), 2);
}

void tst_ChannelTables::z9Relayout()
{
    // These pages and the tab are made current so the Z9 frames are actually visible and laid out.
    widget<QStackedWidget>(w, "stackedWidget")->setCurrentIndex(2);
    widget<QStackedWidget>(w, "general_stackedWidget")->setCurrentIndex(2);
    widget<QTabWidget>(w, "tabWidget_4")->setCurrentIndex(1);
    z9Table(3);
    QVERIFY(w->z9ChannelFrames.at(2)->isVisible());
    QWidget *content = widget(w, "z9Serial_scrollAreaWidget");
    // y is where the group box sits inside the scroll content.
    const int y = widget(w, "z9ChannelSet_gb")->mapTo(content, QPoint(0, 0)).y();
    // Three rows give y+289, and only the third row shows its add button.
    QCOMPARE(content->height(), y + 289);
    QVERIFY(!w->z9ChannelAddBtns.at(2)->isHidden());
    QVERIFY(w->z9ChannelAddBtns.at(1)->isHidden());
    // The only row deleted: row 1 still counts as shown.
    w->z9ChannelDelBtns.at(0)->click();
    // Each press deletes row 1 and the rest move up, so three presses empty the table.
    w->z9ChannelDelBtns.at(0)->click();
    w->z9ChannelDelBtns.at(0)->click();
    // With row 1 still counted as shown, the height is y+187. The drop of 289-187 = 102 is 51 for
    // each of the two rows gone.
    QCOMPARE(content->height(), y + 51 + 136);
    // The emptied row 1 shows its add button.
    QVERIFY(!w->z9ChannelAddBtns.at(0)->isHidden());
}

void tst_ChannelTables::z9InitTwice()
{
    z9Table(2);
    // Both pointers go null once the init deletes the row and GPIO groups.
    QPointer<QParallelAnimationGroup> old = w->z9ChannelCheckAnimations.first();
    QPointer<QParallelAnimationGroup> oldGpio = w->z9Gpio1CheckGroup;
    w->z9modbusChannelInit();
    w->z9modbusChannelInit();
    // The old row and GPIO groups are deleted by the second init.
    QVERIFY(old.isNull() && oldGpio.isNull());
    const int objects = w->findChildren<QObject *>().size();
    w->z9modbusChannelInit();
    // A third init leaves the object count unchanged.
    QCOMPARE(w->findChildren<QObject *>().size(), objects);
    w->z9ChannelAddBtns.at(0)->click();
    // After the rebuild one click puts two rows in use, and frame 3 stays hidden.
    QCOMPARE(w->z9ChannelRows.inUse(), 2);
    QVERIFY(w->z9ChannelFrames.at(2)->isHidden());
    debugLines.clear();
    QTest::keyClick(w->z9ChannelNameEdits.at(0), Qt::Key_A);
    QCOMPARE(linesStartingWith("onZ9ChannelGetData"), 1);
    // The rebuilt check animation can start and run.
    w->z9ChannelCheckAnimations.first()->start();
    QCOMPARE(w->z9ChannelCheckAnimations.first()->state(), QAbstractAnimation::Running);
}

// QTEST_MAIN supplies main with an application object. The .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(tst_ChannelTables)
#include "tst_channel_tables.moc"
