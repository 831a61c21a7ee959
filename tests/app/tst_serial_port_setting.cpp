/*
 * Drives the serial-port settings dialog through its combo boxes, line edit and save button, after
 * giving it a port list with setPortList. The port list and the type combo depend on each other.
 * Choosing NFC after loading shortens the list so it ends at the first port whose description
 * marks the reader. A stored port that is a reader switches the type to NFC on load. Saving hides
 * the dialog and emits sendSerialInfo once, with the shown serial fields for General or fixed
 * values and the configured default password for NFC, and it writes the SerialPortInfo group
 * without the password.
 */
#include "SerialPortSetting.h"
#include "TempAppDir.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>


namespace {
// The description that marks a port as the reader; every other port gets a plain description.
const QString reader = QStringLiteral("USB-SERIAL Reader");

// Builds one entry per name, in the given order, with the name in the first two fields and an
// empty third; names that are also in readers get the reader description.
QList<SerialPortEntry> ports(const QStringList &names, const QStringList &readers)
{
    QList<SerialPortEntry> list;
    for (const QString &name : names) {
        SerialPortEntry entry{name, name, QString()};
        entry.description = readers.contains(name) ? reader : QStringLiteral("Communications Port");
        list.append(entry);
    }
    return list;
}

QComboBox *combo(SerialPortSetting *d, const char *name)
{
    return d->findChild<QComboBox *>(QLatin1String(name));
}

// Collects every item text so that a whole list can be compared in one QCOMPARE.
QStringList items(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}
}

class tst_SerialPortSetting : public QObject
{
    Q_OBJECT

private slots:
    // Registering SerialInfo lets QSignalSpy record the sendSerialInfo argument, and lets save
    // read it back with value<SerialInfo>().
    void initTestCase() { qRegisterMetaType<SerialInfo>("SerialInfo"); }
    void initialItems();
    void portList_data();
    void portList();
    void choosingNfcShortensList_data();
    void choosingNfcShortensList();
    void save_data();
    void save();
    void passwordFieldRefuses_data();
    void passwordFieldRefuses();
    void languageChangeReturnsToGeneral();
};

void tst_SerialPortSetting::initialItems()
{
    TempAppDir dir;
    SerialPortSetting d;
    QCOMPARE(int(d.windowFlags()), 0x81B);
    QCOMPARE(items(combo(&d, "type_cbx")), (QStringList{"General", "NFC"}));
    QCOMPARE(items(combo(&d, "baudRate_cbx")), (QStringList{"115200", "57600", "9600"}));
    // Parity items carry data that differs from their index: index 1 holds 2 and index 2 holds 3,
    // which is the value save sends when index 2 is chosen.
    QCOMPARE(combo(&d, "parityBit_cbx")->itemData(1).toInt(), 2);
    QCOMPARE(combo(&d, "parityBit_cbx")->itemData(2).toInt(), 3);
    for (const char *name : {"type_cbx", "baudRate_cbx", "dataBit_cbx", "parityBit_cbx", "stopBit_cbx"})
        QCOMPARE(combo(&d, name)->currentIndex(), 0);
}

void tst_SerialPortSetting::portList_data()
{
    QTest::addColumn<bool>("nfcChosen");
    QTest::addColumn<QStringList>("readers");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("type");
    const QStringList all{"COM3", "COM5", "COM7"};
    // Row fields in order: whether NFC is chosen before loading, the reader ports, the stored
    // port, then the expected list, selection and type.
    QTest::newRow("plain stored port") << false << QStringList{"COM5"} << "COM3" << all << "COM3" << 0;
    // A stored port that is not in the list leaves nothing selected, with index -1 and empty text.
    QTest::newRow("stored port missing") << false << QStringList{} << "COM9" << all << "" << 0;
    // With NFC already chosen, the loader lists all three ports instead of shortening the list.
    QTest::newRow("NFC already chosen lists every port") << true << QStringList{"COM5", "COM7"} << "COM7" << all << "COM7" << 1;
    // COM5 is a reader, so loading it as the stored port flips the type to NFC and hides the
    // serial frame.
    QTest::newRow("stored reader switches to NFC") << false << QStringList{"COM5", "COM7"} << "COM5" << all << "COM5" << 1;
    // The stored reader is not the first reader: the type switch must not drop it.
    QTest::newRow("stored second reader kept") << false << QStringList{"COM3", "COM5"} << "COM5" << all << "COM5" << 1;
}

void tst_SerialPortSetting::portList()
{
    QFETCH(bool, nfcChosen);
    QFETCH(QStringList, readers);
    QFETCH(QString, stored);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);
    QFETCH(int, type);
    TempAppDir dir;
    SerialPortSetting d;
    // Shown first, since isVisible on the frame stays false while the dialog itself is hidden.
    d.show();
    if (nfcChosen)
        combo(&d, "type_cbx")->setCurrentIndex(1);
    d.setPortList(ports({"COM3", "COM5", "COM7"}, readers), stored);
    QComboBox *portBox = combo(&d, "serialPort_cbx");
    QCOMPARE(items(portBox), listed);
    QCOMPARE(portBox->currentText(), selected);
    // Index -1 for the missing port; otherwise the position in the list, for example 2 for COM7.
    QCOMPARE(portBox->currentIndex(), selected.isEmpty() ? -1 : listed.indexOf(selected));
    QCOMPARE(combo(&d, "type_cbx")->currentIndex(), type);
    QCOMPARE(d.findChild<QFrame *>("serial_frame")->isVisible(), type == 0);
}

void tst_SerialPortSetting::choosingNfcShortensList_data()
{
    QTest::addColumn<QStringList>("readers");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");
    // With readers COM5 and COM7, the list stops at and includes COM5, the first reader, which is
    // also selected.
    QTest::newRow("up to the first reader") << QStringList{"COM5", "COM7"} << QStringList{"COM3", "COM5"} << "COM5";
    QTest::newRow("no reader: every port, first chosen") << QStringList{} << QStringList{"COM3", "COM5", "COM7"} << "COM3";
}

void tst_SerialPortSetting::choosingNfcShortensList()
{
    QFETCH(QStringList, readers);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);
    TempAppDir dir;
    SerialPortSetting d;
    d.show();
    d.setPortList(ports({"COM3", "COM5", "COM7"}, readers), "COM3");
    // Choosing NFC after loading is what shortens the list, unlike the portList rows where NFC is
    // chosen before loading.
    combo(&d, "type_cbx")->setCurrentIndex(1);
    QCOMPARE(items(combo(&d, "serialPort_cbx")), listed);
    QCOMPARE(combo(&d, "serialPort_cbx")->currentText(), selected);
    QVERIFY(!d.findChild<QFrame *>("serial_frame")->isVisible());
    // Back to General: the shortened list stays until the loader runs again.
    combo(&d, "type_cbx")->setCurrentIndex(0);
    QCOMPARE(items(combo(&d, "serialPort_cbx")), listed);
    QVERIFY(d.findChild<QFrame *>("serial_frame")->isVisible());
}

void tst_SerialPortSetting::save_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<QString>("password");
    // The serial fields show 9600, 7, Odd and 2.
    QTest::newRow("General sends the fields") << 0 << 9600 << 7 << 3 << 2 << "ab12#";
    // NFC ignores the fields and the typed "ab12#", and sends 115200, 8, 0, 1 with the cfg123
    // default written below.
    QTest::newRow("NFC sends fixed values and the default password") << 1 << 115200 << 8 << 0 << 1 << "cfg123";
}

void tst_SerialPortSetting::save()
{
    QFETCH(int, type);
    QFETCH(int, baudRate);
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(QString, password);
    TempAppDir dir;
    // The default password is written before construction so that NFC has it to send.
    QSettings(dir.configFile(), QSettings::IniFormat).setValue("Device/defaultPassword", "cfg123");
    SerialPortSetting d;
    d.setPortList(ports({"COM3", "COM5"}, {}), "COM5");
    d.show();
    // Baud index 2 is 9600, data-bit index 1 is 7, parity index 2 carries 3 and stop-bit index 1
    // is 2.
    combo(&d, "baudRate_cbx")->setCurrentIndex(2);
    combo(&d, "dataBit_cbx")->setCurrentIndex(1);
    combo(&d, "parityBit_cbx")->setCurrentIndex(2);
    combo(&d, "stopBit_cbx")->setCurrentIndex(1);
    d.findChild<QLineEdit *>("loginPwd_lineedit")->setText("ab12#");
    if (type == 1) {
        combo(&d, "type_cbx")->setCurrentIndex(1);   // no reader: every port, the first chosen
        // Index 1 in the full list is COM5, so both rows send and store the same port.
        combo(&d, "serialPort_cbx")->setCurrentIndex(1);
    }
    QSignalSpy spy(&d, &SerialPortSetting::sendSerialInfo);
    d.findChild<QPushButton *>("save_btn")->click();
    // Saving hides the dialog as well as emitting the signal.
    QVERIFY(!d.isVisible());
    QCOMPARE(spy.count(), 1);
    const SerialInfo info = spy.at(0).at(0).value<SerialInfo>();
    QCOMPARE(info.portName, QStringLiteral("COM5"));
    QCOMPARE(info.type, type);
    QCOMPARE(info.baudRate, baudRate);
    QCOMPARE(info.dataBits, dataBits);
    QCOMPARE(info.parity, parity);
    QCOMPARE(info.stopBits, stopBits);
    QCOMPARE(info.password, password);

    // The file always gets what the serial fields show, and never the password.
    QSettings file(dir.configFile(), QSettings::IniFormat);
    file.beginGroup("SerialPortInfo");
    QCOMPARE(file.value("baudrate").toInt(), 9600);
    QCOMPARE(file.value("databits").toInt(), 7);
    QCOMPARE(file.value("parity").toInt(), 3);
    QCOMPARE(file.value("stopbits").toInt(), 2);
    QCOMPARE(file.value("portName").toString(), QStringLiteral("COM5"));
    QCOMPARE(file.value("type").toInt(), type);
    // The count pins the group to exactly the six keys checked above.
    QCOMPARE(file.childKeys().size(), 6);
}

void tst_SerialPortSetting::passwordFieldRefuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // ! and # are accepted, while the hyphen in a later row is refused.
    QTest::newRow("letters, digits, punctuation") << "aB3!#" << "aB3!#";
    // A refused character is dropped and the rest are still inserted, so "ab cd" keeps "abcd".
    QTest::newRow("space refused") << "ab cd" << "abcd";
    QTest::newRow("hyphen refused") << "ab-cd" << "abcd";
    QTest::newRow("ideograph refused") << QString::fromUtf8("ab\u4e2dcd") << "abcd";
    // Input stops at six characters, so the seventh and eighth inserts are refused.
    QTest::newRow("at most six") << "12345678" << "123456";
}

void tst_SerialPortSetting::passwordFieldRefuses()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    TempAppDir dir;
    SerialPortSetting d;
    d.show();
    auto *edit = d.findChild<QLineEdit *>("loginPwd_lineedit");
    for (const QChar c : typed)
        edit->insert(QString(c));   // through the validator, as typing does
    QCOMPARE(edit->text(), kept);
}

void tst_SerialPortSetting::languageChangeReturnsToGeneral()
{
    TempAppDir dir;
    SerialPortSetting d;
    d.show();
    d.setPortList(ports({"COM3"}, {}), "COM3");
    combo(&d, "type_cbx")->setCurrentIndex(1);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&d, &change);
    // A language change resets the type to General and shows the serial frame, but keeps the
    // loaded port list.
    QCOMPARE(combo(&d, "type_cbx")->currentIndex(), 0);
    QVERIFY(d.findChild<QFrame *>("serial_frame")->isVisible());
    QCOMPARE(items(combo(&d, "serialPort_cbx")), QStringList{"COM3"});
}

QTEST_MAIN(tst_SerialPortSetting)
#include "tst_serial_port_setting.moc"
