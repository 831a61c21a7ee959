#ifndef SIMNFCREADER_H
#define SIMNFCREADER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "PtyPeer.h"

#include <deque>
#include <mutex>

// A simulated PN532 reader on the master side of a real pseudo-terminal, with an NTAG I2C
// tag in its field whose 64-byte SRAM (pages F0h-FFh) is the mailbox to a simulated sensor
// firmware. Frames are checked by their LCS and DCS, logged, and answered with the ACK
// frame and a response frame. The sensor side plays the NFC message protocol: it answers
// request headers, hands out read data block by block and collects write data.
class SimNfcReader
{
public:
    // How the reader delivers its answer to one command.
    struct Reply
    {
        enum Kind { Normal, Silent, NoAck, Split, Twice, BadChecksum } kind = Normal;
        int pieces = 2; // Split: number of writes
        int gapMs = 30; // Split, Twice: pause between writes
    };

    // One message the sensor received: its header and the data that followed.
    struct Message
    {
        uint8_t kind = 0;
        uint8_t command = 0;
        int32_t length = 0;
        QByteArray header;
        QByteArray data;
        int blocks = 0;
    };

    SimNfcReader();
    ~SimNfcReader();

    QString portPath() const { return line.path(); }

    // An absent reader never answers; without a tag the reader finds no target and every
    // exchange with the tag times out.
    void setReaderPresent(bool present);
    void setTagPresent(bool present);
    // The tag enters or leaves the field when the reader next releases it.
    void setTagPresentAfterRelease(bool present);
    // Answers to the coming reader commands, one each in order; then Normal.
    void pushReply(const Reply &reply);
    // The next count SRAM writes are refused by the tag (InCommunicateThru status 01).
    void refuseSramWrites(int count);
    // Status reads that show the SRAM still busy after each block written.
    void setBusyPolls(int polls);

    void setPassword(const QByteArray &password);
    // The reply data of read 5: live block (padded to 128), image, CRC-32, one byte, command byte.
    void setDeviceImage(const QByteArray &live, const QByteArray &image, bool corruptCrc = false);
    // What read 5 answers now; a write 1 the sensor accepted replaces all after the live block.
    QByteArray deviceImageBytes() const;
    void setReadData(uint8_t command, const QByteArray &data);
    // Status of the reply header to a command (else 0, or 3 for a wrong inline password).
    void setHeaderStatus(uint8_t command, uint8_t status);
    // Status of the final reply after a write's data.
    void setFinalStatus(uint8_t command, uint8_t status);
    // The write header reply echoes the length plus this.
    void setEchoOffset(int offset);

    QList<QByteArray> frames() const;      // every frame received, wake-up bytes included
    bool allChecksumsValid() const;
    // Reader commands other than InCommunicateThru ("reader 14") and message headers
    // ("request w4 32", "request r5 0"), in order.
    QStringList events() const;
    QList<Message> messages() const;
    QList<QByteArray> sramWrites() const;  // the 64 data bytes of every SRAM write accepted
    void clearLog();

    // Independent references for the tests.
    static QByteArray responseFrame(const QByteArray &codeAndData); // 00 00 FF LEN LCS D5 ... DCS 00
    static bool hostFrameValid(const QByteArray &frame);            // LCS, TFI D4, DCS, postamble
    static uint32_t imageCrc(const QByteArray &bytes);              // CRC-32 from 0, no inversion
    static QByteArray replyHeader(uint8_t status, int32_t length);

private:
    void receive(const QByteArray &bytes);
    void handleCommand(const QByteArray &frame, const QByteArray &body);
    QByteArray answer(const QByteArray &body);
    QByteArray communicateThru(const QByteArray &data);
    void sensorReceives(const QByteArray &block);
    void sendReply(const QByteArray &response, const Reply &how);
    void writeAll(const QByteArray &bytes);

    mutable std::mutex mutex;
    bool readerPresent = true;
    bool tagPresent = true;
    bool tagSelected = false;
    int tagAfterRelease = -1; // -1: stays as it is
    std::deque<Reply> replies;
    int refusedWrites = 0;
    int busyPolls = 0;
    int busyLeft = 0;
    QByteArray sram = QByteArray(64, '\0');
    std::deque<QByteArray> outbox;

    QByteArray password = "123456";
    QByteArray deviceImage;
    QHash<uint8_t, QByteArray> readData;
    QHash<uint8_t, uint8_t> headerStatus;
    QHash<uint8_t, uint8_t> finalStatus;
    int echoOffset = 0;
    int dataLeft = 0; // bytes of write data still expected

    QList<QByteArray> frameLog;
    bool checksumsValid = true;
    QStringList eventLog;
    QList<Message> messageLog;
    QList<QByteArray> writeLog;
    QByteArray rx;
    // Last, so that it goes first: its thread calls into the members above.
    PtyPeer line;
};

#endif // SIMNFCREADER_H
