/*
 * Fills a SimDevice's GET answers for whole pages: each setGetAnswer pairs the request bytes,
 * written in hex, with the bytes sent back. Fixed records are built field by field with LeBytes,
 * little-endian with NUL-padded texts, so their sizes come out exact; status() instead takes its
 * answers from a profile's JSON file.
 */
#include "PageAnswers.h"

#include "LeBytes.h"
#include "SimDevice.h"
#include "StatusProfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// QByteArray::fromHex skips characters that are not hex digits.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}
}

namespace PageAnswers {

void status(SimDevice &device, const QString &profile)
{
    // A profile that cannot be opened leaves the device's answers as they were.
    QFile file(StatusProfile::dataPath(profile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Only the object under "get" is used: each key is a request in hex and each value is its
    // answer.
    const QJsonObject gets = QJsonDocument::fromJson(file.readAll()).object().value("get").toObject();
    for (auto it = gets.begin(); it != gets.end(); ++it) {
        QJsonValue answer = it.value();
        // From a list of answers only the last entry is set.
        if (answer.isArray())
            answer = answer.toArray().last();
        // A text starting with "t:" is sent as the Latin-1 text after the prefix, and any other
        // text is read as hex: "t:OK" answers the bytes O and K, "0a01" answers 0x0A 0x01, and a
        // value that is not a string gives an empty answer.
        const QString text = answer.toString();
        device.setGetAnswer(QByteArray::fromHex(it.key().toLatin1()),
                            text.startsWith("t:") ? text.mid(2).toLatin1() : QByteArray::fromHex(text.toLatin1()));
    }
}

void application(SimDevice &device)
{
    // A 14-character text in a 16-byte field is followed by two NUL bytes; the empty texts below
    // are 16 NULs.
    device.setGetAnswer(hex("16"), LeBytes().text("#469*", 16).data());
    // u32(60) is the bytes 3C 00 00 00.
    device.setGetAnswer(hex("28"), LeBytes().u32(60).data());
    device.setGetAnswer(hex("1d"), hex("01"));
    device.setGetAnswer(hex("2001"), LeBytes().text("+8613800000001", 16).data());
    device.setGetAnswer(hex("2002"), LeBytes().text("", 16).data());
    device.setGetAnswer(hex("18"), hex("01"));
    device.setGetAnswer(hex("19"), hex("00"));
    device.setGetAnswer(hex("17"), LeBytes().u32(30).data());
    device.setGetAnswer(hex("1a"), hex("01"));
    device.setGetAnswer(hex("1c"), hex("01"));
    device.setGetAnswer(hex("1e"), hex("00"));
    device.setGetAnswer(hex("1f01"), LeBytes().text("+8613800000002", 16).data());
    for (const char *n : {"1f02", "1f03", "1f04", "1f05", "1f06"})
        device.setGetAnswer(hex(n), LeBytes().text("", 16).data());
}

void cloud(SimDevice &device)
{
    device.setGetAnswer(hex("2e"), LeBytes().u32(120).data());
    device.setGetAnswer(hex("28"), LeBytes().u32(600).data());
    // Three 31-byte text fields back to back, 93 bytes in all, with only the first one set.
    device.setGetAnswer(hex("33"), LeBytes().text("internet", 31).text("", 31).text("", 31).data());
    device.setGetAnswer(hex("25"), QByteArray(1, '\0'));
    device.setGetAnswer(hex("26"), QByteArray(1, '\0'));
    device.setGetAnswer(hex("27"), QByteArray(1, '\0'));
    device.setGetAnswer(hex("24"), LeBytes().text("", 255).data());
    device.setGetAnswer(hex("36"), LeBytes().text("pump house", 32).data());
    // The record is 274 bytes long, and the raw hex pieces go in as written rather than
    // byte-swapped like the u16 fields.
    device.setGetAnswer(hex("37"), LeBytes().u8(30).u8(1).u8(0).text("ping", 64).text("pong", 64).u8(0).u16(60)
                                       .u16(5000).u16(6000).raw(hex("0a000001")).raw(hex("0a000002"))
                                       .text("10.0.0.1", 64).text("10.0.0.2", 64).data());
    device.setGetAnswer(hex("38"), hex("01"));
    // The record is 176 bytes: two u8, four texts of 64, 33, 33 and 33 bytes, a u8, a u16 and two
    // u32.
    device.setGetAnswer(hex("35"), LeBytes().u8(0).u8(1).text("broker.example.net", 64).text("client-7", 33)
                                       .text("field", 33).text("secret", 33).u8(0).u16(1883).u32(30).u32(60).data());
    device.setGetAnswer(hex("7a"), LeBytes().u8(0).u16(90).text("", 32).text("", 64).data());
    device.setGetAnswer(hex("14"), LeBytes().text("", 8).data());
    device.setGetAnswer(hex("12"), hex("00"));
    device.setGetAnswer(hex("29"), LeBytes().u32(600).data());
    device.setGetAnswer(hex("13"), LeBytes().text("+8613800000000", 24).data());
    device.setGetAnswer(hex("1b"), hex("00"));
}

void z9(SimDevice &device)
{
    device.setGetAnswer(hex("28"), LeBytes().u32(600).data());
    device.setGetAnswer(hex("58"), hex("0100"));
    device.setGetAnswer(hex("5a"), hex("02"));
    device.setGetAnswer(hex("5301"), hex("0101000000"));
    device.setGetAnswer(hex("5302"), hex("0102010101"));
    device.setGetAnswer(hex("6001"), LeBytes().u8(0).u32(12).data());
    device.setGetAnswer(hex("6002"), LeBytes().u8(1).u32(300).data());
    device.setGetAnswer(hex("55"), LeBytes().u16(60).u16(1000).u8(1).data());
    device.setGetAnswer(hex("5401"), hex("0101"));
    device.setGetAnswer(hex("5402"), hex("0100"));
    // leftJustified pads the 10-byte record with NULs up to 65 bytes.
    device.setGetAnswer(hex("0301"), LeBytes().u32(9600).u8(8).u8(1).u8(2).u8(0).u8(0).u8(1).data().leftJustified(65, '\0'));
    device.setGetAnswer(hex("50d601"), hex("05"));
    device.setGetAnswer(hex("30"), LeBytes().u16(100).u16(200).u16(3).u16(30).u16(500).u8(1).u8(12).u8(1).data());
    device.setGetAnswer(hex("2f01"), LeBytes().u8(1).u8(7).u8(1).u8(2).u8(0).u8(0).u16(40).text("Flow", 16).data());
    device.setGetAnswer(hex("2f02"), LeBytes().u8(1).u8(8).u8(1).u8(5).u8(1).u8(0).u16(41).text("Level", 16).data());
    // Requests 0x2f 0x03 to 0x2f 0x14 each get 24 NUL bytes, the same size as the two records
    // above: six u8, one u16 and a 16-byte text.
    for (int n = 3; n <= 20; ++n)
        device.setGetAnswer(QByteArray(1, char(0x2f)) + char(n), QByteArray(24, '\0'));
}

void modbusPorts(SimDevice &device)
{
    device.setGetAnswer(hex("71"), "4683");
    device.setGetAnswer(hex("15"), hex("02"));
    // Each port record is 187 bytes; only protocol 0 fills the two texts and the second port,
    // otherwise they are empty and zero.
    auto port = [](uint32_t baud, unsigned stop, unsigned parity, unsigned protocol, const QByteArray &addr,
                   unsigned destPort, unsigned bridge, unsigned bridgePort) {
        return LeBytes().u32(baud).u8(8).u8(stop).u8(parity).u8(0).u8(0).u8(1).u8(protocol)
            .u16(60).u16(30).u16(5).u16(512).u16(100).text(protocol == 0 ? "reg-7" : "", 32)
            .text(addr, 64).u16(destPort).text(protocol == 0 ? "10.0.0.20" : "", 64).u16(protocol == 0 ? 6001 : 0)
            .u8(bridge).u8(bridgePort).data();
    };
    device.setGetAnswer(hex("0301"), port(19200, 2, 2, 0, "", 0, 1, 86));
    device.setGetAnswer(hex("0302"), port(115200, 1, 0, 0, "10.0.0.9", 6000, 0, 0));
    // 150 NUL bytes with only byte 71 set to 1.
    QByteArray run(150, '\0');
    run[71] = 1;
    device.setGetAnswer(hex("21"), run);
}

}
