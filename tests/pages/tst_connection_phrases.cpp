/*
 * Table-driven tests for ConnectionPhrases, which turns a connection stage's result or a command
 * error code into the text the window shows. stage takes the stage constant, a result code,
 * whether the link is NFC and whether the serial page is showing. commandError takes an error
 * type, a return code and a description that some messages embed. An empty expected string means
 * that no text is shown for that case, as for unknown stages and types.
 */
#include <QtTest>

#include "ConnectionPhrases.h"
#include "WorkerCodes.h"

// What the window says for each connection stage's result and each command error.
class tst_ConnectionPhrases : public QObject
{
    Q_OBJECT
private slots:
    void stages_data();
    void stages();
    void commandErrors_data();
    void commandErrors();
};

// A result of 0 is success. Some successes still produce text, such as a serial login or an NFC
// image, and others produce none.
void tst_ConnectionPhrases::stages_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("ok");
    QTest::addColumn<bool>("nfc");
    QTest::addColumn<bool>("serialPage");
    QTest::addColumn<QString>("text");
    const QString none;
    QTest::newRow("port opened") << int(CONNECT_STAGE_PORT_OPEN) << 0 << false << true << none;
    QTest::newRow("port failed") << int(CONNECT_STAGE_PORT_OPEN) << 1 << false << true
                                 << "This serial port failed to open!";
    QTest::newRow("login") << int(CONNECT_STAGE_LOGIN) << 0 << false << true << " Serial port is connected.";
    // With nfc set, a successful login gives no text instead of the serial connected label.
    QTest::newRow("login over NFC") << int(CONNECT_STAGE_LOGIN) << 0 << true << true << none;
    QTest::newRow("wrong password") << int(CONNECT_STAGE_LOGIN) << 1 << false << true
                                    << "The password is wrong. Please enter it again.";
    // Result 2 is the case where the device does not answer; the row is checked with the serial
    // page flag off.
    QTest::newRow("no answer") << int(CONNECT_STAGE_LOGIN) << 2 << false << false
                               << "Device failed to connected.Please ensure that the device is on.";
    // Over NFC any failed login gives the approach prompt, even result 1, which on a serial link
    // means a wrong password.
    QTest::newRow("NFC login failed, even as 1") << int(CONNECT_STAGE_LOGIN) << 1 << true << true
                                                 << "Please Approach an Corvanet Sensor With NFC Tag";
    QTest::newRow("reader") << int(CONNECT_STAGE_NFC_READER) << 1 << true << false
                            << "Unable to activate NFC card reader";
    QTest::newRow("reader up") << int(CONNECT_STAGE_NFC_READER) << 0 << true << true << none;
    QTest::newRow("tag") << int(CONNECT_STAGE_NFC_TAG) << 2 << true << true
                         << "Please put the NFC antenna close to the NFC reader.";
    QTest::newRow("image") << int(CONNECT_STAGE_NFC_IMAGE) << 0 << true << false << " NFC is connected.";
    // The serial page's label has a leading blank, the message on other pages has none.
    QTest::newRow("image failed, serial page") << int(CONNECT_STAGE_NFC_IMAGE) << 1 << true << true
                                               << " Failed to acquire device information, please try again.";
    QTest::newRow("image failed, other page") << int(CONNECT_STAGE_NFC_IMAGE) << 1 << true << false
                                              << "Failed to acquire device information, please try again.";
    QTest::newRow("power") << int(CONNECT_STAGE_NFC_POWER) << 1 << true << false << none;
    // Stage values outside the constants give an empty string.
    QTest::newRow("unknown stage") << 9 << 1 << false << true << none;
}

void tst_ConnectionPhrases::stages()
{
    QFETCH(int, stage);
    QFETCH(int, ok);
    QFETCH(bool, nfc);
    QFETCH(bool, serialPage);
    QFETCH(QString, text);
    QCOMPARE(ConnectionPhrases::stage(stage, ok, nfc, serialPage), text);
}

// desc is embedded in the message for set-command, item, channel and certificate errors, and
// ignored for the other types shown.
void tst_ConnectionPhrases::commandErrors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ret");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("text");
    const QString none;
    // The description is inserted after ID, so desc 3 gives ID 3 fail to set command.
    QTest::newRow("command write") << int(CMD_ERROR_SET_COMMAND) << -1 << "3" << "ID 3 fail to set command.";
    QTest::newRow("command read") << int(CMD_ERROR_READ_COMMANDS) << -1 << "" << "Read command failed.";
    QTest::newRow("device connect") << int(CMD_ERROR_DEVICE_CONNECT) << 1 << "" << "Device failed to connected.";
    QTest::newRow("disconnected") << int(CMD_ERROR_DISCONNECTED) << -1 << "" << none;
    QTest::newRow("set item") << int(CMD_ERROR_SET_ITEM) << -1 << "APN" << "Set APN failed.";
    QTest::newRow("password") << int(CMD_ERROR_PASSWORD) << 1 << "" << "Password Error";
    QTest::newRow("read item") << int(CMD_ERROR_READ_ITEM) << -1 << "Output2" << "Read Output2 failed.";
    QTest::newRow("set application") << int(CMD_ERROR_SET_APPLICATION) << -1 << "" << "Set Application failed.";
    // Read application and read failed share the same text.
    QTest::newRow("read application") << int(CMD_ERROR_READ_APPLICATION) << -1 << "" << "Failed to read.";
    QTest::newRow("read failed") << int(CMD_ERROR_READ_FAILED) << -1 << "" << "Failed to read.";
    QTest::newRow("set channel") << int(CMD_ERROR_SET_CHANNEL) << -1 << "Channel 2" << "Channel 2 failed.";
    QTest::newRow("read channel") << int(CMD_ERROR_READ_CHANNEL) << -1 << "Channel 1" << "Channel 1 failed.";
    QTest::newRow("certificate") << int(CMD_ERROR_CERTIFICATE) << -1 << "CA" << "CA failed.";
    QTest::newRow("read status") << int(CMD_ERROR_READ_STATUS) << -1 << "" << none;
    // NFC results: 0 and 3 give no text, 1 gives a fixed failure text, 9 returns desc itself as
    // the message, and another code such as 4 gives none.
    QTest::newRow("NFC written") << int(CMD_ERROR_NFC_RESULT) << 0 << "" << none;
    QTest::newRow("NFC write failed") << int(CMD_ERROR_NFC_RESULT) << 1 << "" << "Failed to write.";
    QTest::newRow("NFC password refused") << int(CMD_ERROR_NFC_RESULT) << 3 << "" << none;
    QTest::newRow("NFC says why") << int(CMD_ERROR_NFC_RESULT) << 9 << "Card busy" << "Card busy";
    QTest::newRow("NFC other result") << int(CMD_ERROR_NFC_RESULT) << 4 << "x" << none;
    // Time sync also gives no text for 0 and 3, and for 1 it gives the failure text with the
    // antenna hint.
    QTest::newRow("time synced") << int(CMD_ERROR_TIME_SYNC) << 0 << "" << none;
    QTest::newRow("time sync password") << int(CMD_ERROR_TIME_SYNC) << 3 << "" << none;
    QTest::newRow("time sync failed") << int(CMD_ERROR_TIME_SYNC) << 1 << ""
                                      << "Time sync failed. Please put the NFC antenna close to the NFC reader.";
    // An unknown error type gives an empty string whatever the return code and description are.
    QTest::newRow("unknown type") << 99 << 1 << "x" << none;
}

void tst_ConnectionPhrases::commandErrors()
{
    QFETCH(int, type);
    QFETCH(int, ret);
    QFETCH(QString, desc);
    QFETCH(QString, text);
    QCOMPARE(ConnectionPhrases::commandError(type, ret, desc), text);
}

QTEST_MAIN(tst_ConnectionPhrases)
#include "tst_connection_phrases.moc"
