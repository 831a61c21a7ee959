#include <QtTest>

#include "qwvp.h"

// The receive dispatcher and the frame builder, without a port.
class tst_Frame : public QObject
{
    Q_OBJECT
private slots:
    void handleFrame_data();
    void handleFrame();
    void buildFrame_data();
    void buildFrame();
    void hexConversions();
};

static QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

void tst_Frame::handleFrame_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("empty GET answer") << hex("7e8405007e") << 0 << true << 0x84 << 0 << QByteArray();
    QTest::newRow("request type is routed, slot untouched") << hex("7e0405007e") << 0 << false << 0 << 0 << QByteArray();
    QTest::newRow("7E inside payload") << hex("7e8408007e017e7e") << 0 << true << 0x84 << 0 << hex("7e017e");
    // Length 0x7E: a 126-byte frame whose length field itself holds the delimiter.
    QByteArray inLength = hex("7e847e00") + QByteArray(121, 'a') + hex("7e");
    QTest::newRow("7E inside length field") << inLength << 0 << true << 0x84 << 0 << QByteArray(121, 'a');
    QByteArray max = hex("7e843f01") + QByteArray(314, char(0x11)) + hex("7e");
    QTest::newRow("319 bytes accepted") << max << 0 << true << 0x84 << 0 << QByteArray(314, char(0x11));
    QByteArray over = hex("7e844001") + QByteArray(315, char(0x11)) + hex("7e");
    QTest::newRow("320 bytes rejected") << over << 3 << false << 0 << 0 << QByteArray();
    QTest::newRow("wrong end byte") << hex("7e8506000000") << 2 << false << 0 << 0 << QByteArray();
    QTest::newRow("wrong start byte") << hex("008506000000") << 2 << false << 0 << 0 << QByteArray();
    QTest::newRow("too short") << hex("7e857e") << 3 << false << 0 << 0 << QByteArray();
    QTest::newRow("length field disagrees") << hex("7e8507000000007e") << 3 << false << 0 << 0 << QByteArray();
    QTest::newRow("F6 dropped") << hex("7ef605007e") << 0 << false << 0 << 0 << QByteArray();
    QTest::newRow("unknown type") << hex("7e9905007e") << 4 << false << 0 << 0 << QByteArray();
    QTest::newRow("SET refused") << hex("7e850600017e") << 0 << true << 0x85 << 1 << QByteArray();
    QTest::newRow("SET answer without status reads the delimiter") << hex("7e8505007e") << 0 << true << 0x85 << 0x7e << QByteArray();
    QTest::newRow("ping answer") << hex("7e8605007e") << 0 << true << 0x86 << 0 << QByteArray();
    QTest::newRow("reload answer") << hex("7e9005007e") << 0 << true << 0x90 << 0 << QByteArray();
}

void tst_Frame::handleFrame()
{
    QFETCH(QByteArray, block);
    qwvp link;
    const int result = link.wvpHandleFrame(reinterpret_cast<const uint8_t *>(block.constData()),
                                           uint16_t(block.size()));
    QTEST(result, "result");
    QTEST(link.answerReady, "ready");
    QTEST(link.answerType, "type");
    QTEST(link.answerStatus, "status");
    QFETCH(QByteArray, data);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(link.answerData), link.answerLength), data);
}

void tst_Frame::buildFrame_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("empty GET") << QByteArray() << 0x04 << hex("7e0405007e");
    QTest::newRow("ping") << QByteArray() << 0x06 << hex("7e0605007e");
    QTest::newRow("login") << QByteArray("123456") << 0x01 << hex("7e010b003132333435367e");
    QTest::newRow("SET with 7E") << hex("0b7e") << 0x05 << hex("7e0507000b7e7e");
}

void tst_Frame::buildFrame()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, type);
    uint8_t out[WVP_REQUEST_BUFFER] = {};
    const uint16_t length = wvpBuildFrame(payload.isEmpty() ? nullptr : reinterpret_cast<const uint8_t *>(payload.constData()),
                                          uint16_t(payload.size()), out, uint8_t(type));
    QTEST(QByteArray(reinterpret_cast<const char *>(out), length), "frame");
}

void tst_Frame::hexConversions()
{
    uint8_t bytes[3] = {};
    QCOMPARE(wvpHexToBytes("0aFf7E", bytes, 3), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(bytes), 3), hex("0aff7e"));
    QCOMPARE(wvpHexToBytes("0g", bytes, 1), 1);
    QCOMPARE(wvpBytesToHexString(bytes, 3), QString("0aff7e"));
    const uint8_t login[] = {0x7e, 0x01, 0x0b, 0x00, '1', '2', '3', '4', '5', '6', 0x7e};
    QVERIFY(wvpFrameIsSensitive(login, sizeof login));
    QVERIFY(!wvpFrameDump(login, sizeof login, true).contains("313233"));
}

QTEST_GUILESS_MAIN(tst_Frame)
#include "tst_frame.moc"
