// The status read over the serial link: identity, versions, clock and signal for every
// device, then the model's inputs, outputs, LoRaWAN run status, sensor data and cellular state.

#include "wvpThread.h"

#include "AppDirectory.h"
#include "Conversions.h"
#include "qwvp.h"
#include "wvpidentity.h"

#include <QDateTime>
#include <QDebug>
#include <QSettings>
#include <QStringList>
#include <QtEndian>
#include <cstring>

namespace {

// This value marks a word the device could not read; the helpers below show it as "error" instead
// of a number.
constexpr uint16_t INVALID_WORD = 65535;

// A text field of an answer ends at its first NUL, or at the end of the field.
QString fieldText(const char *field, int size)
{
    // strnlen stops at the field size, so a field without a NUL still yields at most size
    // characters.
    return QString::fromLatin1(field, int(strnlen(field, size_t(size))));
}

QString general(double v) { return QString::number(v, 'g', 6); }
QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

QString plainWord(uint16_t w) { return w == INVALID_WORD ? QStringLiteral("error") : QString::number(w); }
QString plainWord32(uint32_t q) { return q == INVALID_WORD ? QStringLiteral("error") : QString::number(q); }
QString scaledWord32(uint32_t q, double factor)
{
    return q == INVALID_WORD ? QStringLiteral("error") : general(q * factor);
}

QString signalText(uint8_t asu)
{
    // dBm is 2·asu − 113, so asu 20 gives "20asu(-73dbm)".
    return QStringLiteral("%1asu(%2dbm)").arg(asu).arg(2 * int(asu) - 113);
}

QString temperatureText(double celsius)
{
    const QString c = general(celsius);
    // Fahrenheit is computed from the already rounded Celsius text, so 25.3 gives "25.3°C (77.54
    // °F)".
    return QStringLiteral("%1°C (%2 °F)").arg(c, general(c.toDouble() * 9 / 5 + 32));
}

QString levelWords(QString s)
{
    // Every 0 and 1 anywhere in the text is replaced, so this suits only texts made of
    // single-digit states.
    return s.replace(QLatin1String("0"), QLatin1String("Low")).replace(QLatin1String("1"), QLatin1String("High"));
}

// "0 /1 /" style working texts: the last character goes, then 0 and 1 become words.
QString levelText(QString s)
{
    // For "0 /1 /" the chop leaves "0 /1 ", and the result is "Low /High ".
    s.chop(1);
    return levelWords(s);
}

// The device time from its seconds count and its zone in tenths of an hour (+8 h is 80):
// the zone moves the time, and the date with it across midnight.
QString zonedTime(uint32_t seconds, int16_t zone)
{
    // Each tenth of an hour is 360 s. Zone 80 adds 28800 s, so 20:00 UTC shows as 04:00 on the
    // next day.
    return QDateTime::fromSecsSinceEpoch(qint64(seconds) + qint64(zone) * 360, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString weekdayName(const QDate &date)
{
    static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    // dayOfWeek runs from 1 for Monday to 7, hence the − 1. An invalid date, such as one from an
    // unparsable device clock, gives an empty name.
    return date.isValid() ? QString::fromLatin1(names[date.dayOfWeek() - 1]) : QString();
}

bool containsAny(const QString &text, std::initializer_list<const char *> tags)
{
    for (const char *tag : tags)
        if (text.contains(QLatin1String(tag)))
            return true;
    return false;
}

QChar charAt(const QString &s, int position) // positions count from 1
{
    // Past the end a null QChar comes back, which matches none of the digits the callers test for.
    return position <= s.size() ? s.at(position - 1) : QChar();
}

// Run-status items of the whole block, layouts B and W: they differ only in bytes 2 and 3.
void decodeRunStatusBlock(const uint8_t *b, bool layoutW, GET_DEVICE_INFO &gdi)
{
    // Byte 0 is shown as a percentage only up to 100; above that the text is empty.
    gdi.runStatusText = b[0] <= 100 ? QString::number(b[0]) + QLatin1Char('%') : QString();
    gdi.runStatus01 = QString::number(int8_t(b[layoutW ? 3 : 2]));
    gdi.runStatus02 = QString::number(qFromLittleEndian<int16_t>(b + 4));
    gdi.runStatus03 = QString::number(b[1]);
    gdi.runStatus13 = QString::number(qFromLittleEndian<uint32_t>(b + 8));
    gdi.runStatus14 = QString::number(qFromLittleEndian<uint32_t>(b + 12));
    // The word at byte 18 becomes four lowercase hex digits (0x00ab gives "00ab"), but only when
    // the word at byte 16 is at least 1. Otherwise runStatusY6 keeps its text.
    if (qFromLittleEndian<uint16_t>(b + 16) >= 1)
        gdi.runStatusY6 = QStringLiteral("%1").arg(qFromLittleEndian<uint16_t>(b + 18), 4, 16, QLatin1Char('0'));
    if (layoutW)
        gdi.powerState = QString::number(b[2]);
}

// Sensor words of forms A (the JH830/JH832 and probe sub-models) and B (CO2).
void decodeSensorWords(const uint8_t *bytes, bool formA, GET_DEVICE_INFO &gdi)
{
    // Seven little-endian words are read from byte 0. Form B uses words 0, 1, 4 and 5 and returns
    // early; form A also uses words 2, 3 and 6.
    uint16_t w[7];
    for (int i = 0; i < 7; ++i)
        w[i] = qFromLittleEndian<uint16_t>(bytes + 2 * i);
    const int16_t s0 = int16_t(w[0]);
    // Word 0 is signed: 0xFF9C is −100, shown as −10 here, −1 in hundredths and −0.1 in
    // thousandths.
    gdi.sensorValue1 = general(s0 / 10.0);
    gdi.sensorValue2 = general(int16_t(w[1]) * 0.5);
    gdi.sensorValue7 = plainWord(w[4]);
    gdi.sensorValue13 = w[5] == INVALID_WORD ? QStringLiteral("error") : general(w[5] / 10.0);
    if (!formA)
        return;
    gdi.sensorValue5 = plainWord(w[2]);
    gdi.sensorValue6 = plainWord(w[3]);
    gdi.sensorValue8 = plainWord(w[2]);
    gdi.sensorValue9 = plainWord(w[2]);
    gdi.sensorValue10 = plainWord(w[3]);
    gdi.sensorValue11 = QString::number(s0);
    gdi.sensorValue12 = plainWord(w[6]);
    gdi.sensorValue14 = general(s0 / 100.0);
    gdi.sensorValue15 = general(s0 / 1000.0);
    gdi.sensorValue17 = general(s0 / 10.0);
    gdi.sensorValue18 = general(s0 * 0.5);
}

// Sensor words of form C: four 32-bit words, "error" tested on the whole word.
void decodeSensorQuads(const uint32_t *q, GET_DEVICE_INFO &gdi)
{
    // Each value tests the whole 32-bit word before scaling. Word 0 feeds most values at different
    // scales, word 1 is scaled by 0.5 or 0.1, and word 2 is shown plain.
    gdi.sensorValue1 = scaledWord32(q[0], 0.1);
    gdi.sensorValue2 = scaledWord32(q[1], 0.5);
    gdi.sensorValue5 = plainWord32(q[2]);
    gdi.sensorValue6 = plainWord32(q[0]);
    gdi.sensorValue8 = plainWord32(q[2]);
    gdi.sensorValue11 = plainWord32(q[0]);
    gdi.sensorValue14 = scaledWord32(q[0], 0.01);
    gdi.sensorValue15 = scaledWord32(q[0], 0.001);
    gdi.sensorValue16 = scaledWord32(q[1], 0.1);
    gdi.sensorValue17 = scaledWord32(q[0], 0.1);
    gdi.sensorValue18 = scaledWord32(q[0], 0.5);
}

// Layout P bit texts of the digital lines; bytes above 3 have none.
bool linesText(uint8_t byte, int ioCount, bool outputs, QString *text)
{
    // Only bits 0 and 1 are shown. A byte of 4 or more leaves text untouched and returns false, so
    // the caller keeps its earlier status.
    if (byte > 3)
        return false;
    const QString one = QString::number(byte & 1);
    const QString two = QString::number((byte >> 1) & 1);
    // With four I/O lines both bits appear as "b0/b1"; otherwise only bit 0 appears.
    if (ioCount == 4)
        *text = one + QLatin1Char('/') + two;
    else
        *text = one;
    // levelText later chops this trailing slash: byte 2 with four lines gives "0/1/", then
    // "Low/High".
    if (outputs)
        *text += QLatin1Char('/');
    return true;
}

} // namespace

void wvpThread::getStatusPageData(GET_DEVICE_INFO gdi)
{
    // Logs the failing step and sends one read-status error. Each checked read below returns
    // through this, so no status is emitted after such a failure.
    auto fail = [this](const char *step) {
        qDebug() << "getStatusPageData" << step << "failed";
        emit commandError(-1, CMD_ERROR_READ_STATUS, QString());
    };

    // Every read starts from a clean model: nothing carries over from another device.
    isDu4Series = isLoraDevice = hasAnalogInputs = editionFlag = hasSerialPower = false;
    // ioCount 0 means no digital lines are read unless characters 5 and 6 of the name set it again
    // below.
    ioCount = 0;
    supportUssd = supportSms = supportData = supportAws = supportCvussd = supportCvaws = false;

    // 1. Product name, kept also when its GET fails.
    char name[WVP_PRODUCT_NAME_FIELD + 1] = {};
    const int nameResult = session->wvp_get_product_name(name);
    productName = fieldText(name, WVP_PRODUCT_NAME_FIELD);
    if (nameResult != WVP_RESULT_OK)
        return fail("product name");
    gdi.productName = productName;

    // 2. Model flags from the name.
    if (containsAny(productName, {"ZV", "JH", "RI731", "ZA732", "VO741", "VU742", "Z9"}))
        isLoraDevice = true;
    // Positions count from 1. For a name whose characters 3 to 6 are "2381", c3 '2' clears
    // isDu4Series, c4 '3' marks LoRa, and c56 "81" gives no analog inputs and four I/O lines.
    const QChar c3 = charAt(productName, 3), c4 = charAt(productName, 4), c5 = charAt(productName, 5);
    const QString c56 = productName.mid(4, 2);
    if (c3 == QLatin1Char('2'))
        isDu4Series = false;
    else if (c3 == QLatin1Char('4'))
        isDu4Series = true;
    if (c4 == QLatin1Char('3'))
        isLoraDevice = true;
    if (c5 == QLatin1Char('1') || c56 == QLatin1String("81"))
        hasAnalogInputs = false;
    else if (c5 == QLatin1Char('2') || c56 == QLatin1String("82"))
        hasAnalogInputs = true;
    // Other pairs leave ioCount at 0.
    if (c56 == QLatin1String("81"))
        ioCount = 4;
    else if (c56 == QLatin1String("82") || c56 == QLatin1String("83"))
        ioCount = 2;
    // These prefixes override the series taken from character 3.
    if (productName.startsWith(QLatin1String("ZV610")))
        isDu4Series = true;
    else if (productName.startsWith(QLatin1String("JH83")))
        isDu4Series = false;
    qDebug() << "getStatusPageData" << productName << "lora" << isLoraDevice << "du4" << isDu4Series
             << "analog" << hasAnalogInputs << "io" << ioCount;

    // 3. Serial number.
    char serial[WVP_REQUEST_BUFFER] = {};
    if (session->wvp_get_serial_number(serial, sizeof serial) != WVP_RESULT_OK)
        return fail("serial number");
    gdi.serialNumber = fieldText(serial, sizeof serial);

    // 4. Configuration version (may fail: then 0).
    uint8_t version = 0;
    session->wvp_get_config_version(&version);
    configVersion = version;
    gdi.statusByte = version;

    // 5. OEM code.
    char oem[WVP_OEM_CODE_FIELD] = {};
    if (session->wvp_get_oem_code(oem) != WVP_RESULT_OK)
        return fail("oem code");
    gdi.oemCode = fieldText(oem, sizeof oem);

    // 6. Part number and what its fields say.
    char pnField[WVP_PN_FIELD] = {};
    if (session->wvp_get_pn(pnField) != WVP_RESULT_OK)
        return fail("part number");
    gdi.pn = fieldText(pnField, sizeof pnField);
    const QStringList fields = gdi.pn.split(QLatin1Char('-'));
    // split yields at least one field, so at(0) exists even for an empty part number.
    pnPrefix = fields.at(0);
    if (fields.size() >= 2) {
        QString mask = fields.at(1);
        setSupportModel(mask);
    }
    // Only a third field of exactly "0001" sets serial power here; the RI731 check below sets it
    // regardless.
    if (fields.size() > 2)
        hasSerialPower = fields.at(2) == QLatin1String("0001");
    editionFlag = gdi.pn.contains(QLatin1String("V38VH"));
    if (productName.contains(QLatin1String("RI731")))
        hasSerialPower = true;
    // A dash is inserted unless the part number starts with one: name "X" and part number "A-B"
    // give "X-A-B".
    gdi.subType = gdi.productName + (gdi.pn.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("-")) + gdi.pn;

    // 7. Second part number.
    char pn2[WVP_PN_FIELD] = {};
    if (session->wvp_get_pn3(pn2) != WVP_RESULT_OK)
        return fail("second part number");
    gdi.pn2 = fieldText(pn2, sizeof pn2);

    // 8. Software version "%c%c.%c%c".
    uint8_t sw[WVP_VERSION_FIELD] = {};
    if (session->wvp_get_product_swver(sw) != WVP_RESULT_OK)
        return fail("software version");
    // Four ASCII bytes such as '0','1','2','3' become "01.23"; no zero is dropped here.
    gdi.swver = QString(QChar(sw[0])) + QChar(sw[1]) + QLatin1Char('.') + QChar(sw[2]) + QChar(sw[3]);
    swVersionText = gdi.swver;

    // 9. Hardware version: 0300 is 3.0, 0110 is 1.1, 1234 is 12.34.
    uint8_t hw[WVP_VERSION_FIELD] = {};
    if (session->wvp_get_product_hwver(hw) != WVP_RESULT_OK)
        return fail("hardware version");
    // The major is hw[0..1] with a leading zero dropped. The minor is hw[2..3] with a trailing
    // zero dropped.
    const QString major = hw[0] == '0' ? QString(QChar(hw[1])) : QString(QChar(hw[0])) + QChar(hw[1]);
    const QString minor = hw[3] == '0' ? QString(QChar(hw[2])) : QString(QChar(hw[2])) + QChar(hw[3]);
    gdi.hwver = major + QLatin1Char('.') + minor;
    hwVersionText = gdi.hwver;

    // 10. Application mode.
    int mode = 0;
    if (session->wvp_get_application_mode(&mode) != WVP_RESULT_OK)
        return fail("application mode");
    gdi.applicationMode = mode;
    applicationMode = mode;

    // 11. Device clock; the DU4 series counts in UTC.
    WvpDateTime clock;
    if (session->wvp_get_device_time(&clock) != WVP_RESULT_OK)
        return fail("device time");
    // The fields are formatted and parsed back, so an impossible date such as month 0 gives an
    // invalid QDateTime, an empty time text and an empty weekday.
    const QString clockText = QStringLiteral("%1-%2-%3 %4:%5:%6")
                                  .arg(clock.year)
                                  .arg(clock.month, 2, 10, QLatin1Char('0'))
                                  .arg(clock.day, 2, 10, QLatin1Char('0'))
                                  .arg(clock.hour, 2, 10, QLatin1Char('0'))
                                  .arg(clock.minute, 2, 10, QLatin1Char('0'))
                                  .arg(clock.second, 2, 10, QLatin1Char('0'));
    QDateTime deviceClock = QDateTime::fromString(clockText, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // For the DU4 series the fields are read as UTC and shown in local time; other devices are
    // shown as received.
    if (isDu4Series && deviceClock.isValid())
        deviceClock = QDateTime(deviceClock.date(), deviceClock.time(), Qt::UTC).toLocalTime();
    gdi.deviceTime = QStringLiteral("%1 %2").arg(deviceClock.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                                 weekdayName(deviceClock.date()));

    // 12, 13. Signal level and strength.
    int level = 0;
    if (session->wvp_get_signal_level(&level) != WVP_RESULT_OK)
        return fail("signal level");
    gdi.signalValue = QString::number(level);
    uint8_t asu = 0;
    if (session->wvp_get_signal_strength(&asu) != WVP_RESULT_OK)
        return fail("signal strength");
    gdi.signalValue2 = signalText(asu);

    // 14. Digital inputs.
    const int lines = ioCount == 4 ? 2 : ioCount == 2 ? 1 : 0;
    // ioCount 4 reads two lines, 2 reads one, and anything else reads none. s then holds text such
    // as "1 /0 /".
    QString s;
    for (int n = 1; n <= lines; ++n) {
        uint8_t state = 0;
        if (session->wvp_get_input_state(uint8_t(n), state) != WVP_RESULT_OK)
            return fail("input state");
        s += QString::number(state) + QStringLiteral(" /");
    }

    // 15. Analog inputs, with the units the window keeps per serial number.
    if (hasAnalogInputs && !containsAny(productName, {"Z9", "RI731", "ZA732"})) {
        // Units come from the application's INI file, group AiUnit, keys "A" and "B" followed by
        // the serial number.
        QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("AiUnit"));
        const QString units[2] = {settings.value(QStringLiteral("A") + gdi.serialNumber).toString(),
                                  settings.value(QStringLiteral("B") + gdi.serialNumber).toString()};
        QString *status[2] = {&gdi.analog1Status, &gdi.analog2Status};
        for (int n = 1; n <= 2; ++n) {
            float value = 0, milliamps = 0;
            if (session->wvp_get_ai_reading(uint8_t(n), value, milliamps) != WVP_RESULT_OK)
                return fail("analog value");
            // Without a unit only the current is shown, as "12.00mA". With unit "bar" and value 4
            // the text reads "4.00bar(12.00mA)".
            const QString &unit = units[n - 1];
            *status[n - 1] = unit.isEmpty() ? twoDecimals(milliamps) + QStringLiteral("mA")
                                            : QStringLiteral("%1%3(%2mA)").arg(twoDecimals(value),
                                                                               twoDecimals(milliamps), unit);
        }
        // Upper limits go to analogReading1 and 3 and lower limits to 2 and 4, for inputs 1 and 2
        // in turn.
        float limit = 0;
        if (session->wvp_get_ai_lower_limit(1, limit) != WVP_RESULT_OK)
            return fail("analog lower limit");
        gdi.analogReading2 = twoDecimals(limit);
        if (session->wvp_get_ai_lower_limit(2, limit) != WVP_RESULT_OK)
            return fail("analog lower limit");
        gdi.analogReading4 = twoDecimals(limit);
        if (session->wvp_get_ai_upper_limit(1, limit) != WVP_RESULT_OK)
            return fail("analog upper limit");
        gdi.analogReading1 = twoDecimals(limit);
        if (session->wvp_get_ai_upper_limit(2, limit) != WVP_RESULT_OK)
            return fail("analog upper limit");
        gdi.analogReading3 = twoDecimals(limit);
    }

    // 16, 17. Input text; the outputs go into the working text.
    gdi.inputStatus = levelText(s);
    // s is cleared only after the input text was taken from it, then reused for the outputs.
    s.clear();
    for (int n = 1; n <= lines; ++n) {
        uint8_t state = 0;
        if (session->wvp_get_output_state(uint8_t(n), state) != WVP_RESULT_OK)
            return fail("output state");
        s += QString::number(state) + QStringLiteral(" /");
    }

    // 18. Valve controllers: zoned clock and four sensor words.
    if (containsAny(productName, {"VO741", "VU742"})) {
        isLoraDevice = true;
        uint32_t seconds = 0;
        int16_t zone = 0;
        // Results of the reads from here through the LoRaWAN step are not checked, except the
        // layout P run status.
        session->wvp_get_device_timestamp(&seconds, &zone);
        gdi.deviceTime2 = zonedTime(seconds, zone);
        WvpSensorData4 quads;
        session->wvp_get_sensor_data4(&quads);
        gdi.sensorValue19 = plainWord32(quads.word[0]);
        gdi.sensorValue21 = plainWord32(quads.word[1]);
        gdi.sensorValue20 = plainWord32(quads.word[2]);
        gdi.sensorValue22 = plainWord32(quads.word[3]);
    }

    // 19. LoRaWAN tail.
    if (isLoraDevice) {
        uint8_t eui[8] = {};
        session->wvp_get_lora_param(11, 8, eui, sizeof eui);
        gdi.devEui = bytesToHex(eui, sizeof eui);
        // hwVersionText from step 9 decides the Z9 layout: "2.1" is below 3.0 and takes layout B,
        // while "3.0" takes layout W.
        const double hwNumber = hwVersionText.toDouble();
        const bool hasZ9 = productName.contains(QLatin1String("Z9"));

        // The 2381, 2382 and 2383 models take layout P and skip both layout B and layout W.
        if (containsAny(productName, {"2381", "2382", "2383"})) {
            // Layout P: the part of the run-status block from index 5. Only what the answer
            // holds is read; bytes it does not reach leave their members as they are.
            uint8_t part[WVP_REQUEST_BUFFER] = {};
            if (session->wvp_get_run_status_part(5, 30, part, sizeof part) != WVP_RESULT_OK)
                return fail("run status");
            // The reported length is clamped to the buffer, and has() checks each item's offset
            // plus width against it. With length 20, the items at 17 and beyond keep their text.
            const int length = qMin<int>(session->answerLength, sizeof part);
            auto has = [length](int offset, int width) { return offset + width <= length; };
            QString *byteItems[] = {&gdi.runStatus03, &gdi.runStatus04, &gdi.runStatus05, &gdi.runStatus06};
            if (has(5, 1)) gdi.runStatus01 = QString::number(int8_t(part[5]));
            if (has(6, 2)) gdi.runStatus02 = QString::number(qFromLittleEndian<int16_t>(part + 6));
            for (int i = 0; i < 4; ++i)
                if (has(8 + i, 1))
                    *byteItems[i] = QString::number(part[8 + i]);
            if (has(12, 4)) gdi.runStatus07 = QString::number(qFromLittleEndian<int32_t>(part + 12));
            if (has(16, 1)) gdi.runStatus08 = QString::number(int8_t(part[16]));
            if (has(17, 4)) gdi.runStatus09 = QString::number(qFromLittleEndian<int32_t>(part + 17));
            if (has(21, 4)) gdi.runStatus10 = QString::number(qFromLittleEndian<int32_t>(part + 21));
            if (has(25, 1)) gdi.runStatus11 = QString::number(part[25]);
            if (has(26, 1)) gdi.runStatus12 = QString::number(part[26]);
            if (has(27, 4)) gdi.runStatus13 = QString::number(qFromLittleEndian<uint32_t>(part + 27));
            if (has(31, 4)) gdi.runStatus14 = QString::number(qFromLittleEndian<uint32_t>(part + 31));
            // Layout P always reports power state 1.
            gdi.powerState = QStringLiteral("1");

            uint32_t seconds = 0;
            int16_t zone = 0;
            session->wvp_get_device_timestamp(&seconds, &zone);
            gdi.deviceTime2 = zonedTime(seconds, zone);

            QString text;
            // Byte 35 holds the inputs and byte 36 the outputs. Each replaces the text from steps
            // 14 and 16 only when present and at most 3.
            if (has(35, 1) && linesText(part[35], ioCount, false, &text))
                gdi.inputStatus = levelWords(text);
            if (has(36, 1) && linesText(part[36], ioCount, true, &text))
                s = text;
        } else {
            // This condition and the next are not exclusive; when a name meets both, both blocks
            // run and the later one overwrites shared fields.
            if (productName.contains(QLatin1String("23Y6")) || (hasZ9 && hwNumber < 3.0)) {
                uint8_t block[WVP_RUN_STATUS_BLOCK] = {};
                session->wvp_get_run_status_block(block);
                decodeRunStatusBlock(block, false, gdi);
                uint8_t power = 0;
                session->wvp_get_power_state(power);
                gdi.powerState = QString::number(power);
                WvpSensorData2 pair;
                session->wvp_get_sensor_data2(&pair);
                // The pair is read as bytes: percent values in bytes 0 and 4 at half a unit,
                // temperatures in signed words at bytes 2 and 6 in tenths.
                const uint8_t *b = reinterpret_cast<const uint8_t *>(pair.word);
                gdi.sensorValue1 = temperatureText(qFromLittleEndian<int16_t>(b + 2) / 10.0);
                gdi.sensorValue3 = temperatureText(qFromLittleEndian<int16_t>(b + 6) / 10.0);
                gdi.sensorValue2 = general(b[0] * 0.5) + QLatin1Char('%');
                gdi.sensorValue4 = general(b[4] * 0.5) + QLatin1Char('%');
                if (productName.contains(QLatin1String("23Z9"))) {
                    uint8_t enable = 0, start = 0;
                    uint32_t count = 0;
                    // Only counter 2 is read for 23Z9, and its enable and start values are
                    // discarded.
                    session->wvp_get_counter(2, enable, start, count);
                    gdi.gpioCounter2 = QString::number(count);
                }
            }
            if (productName.startsWith(QLatin1String("JH")) || productName.startsWith(QLatin1String("ZV"))
                || containsAny(productName, {"RI731", "ZA732", "VO741", "VU742"}) || (hasZ9 && hwNumber >= 3.0)) {
                uint8_t block[WVP_RUN_STATUS_BLOCK] = {};
                session->wvp_get_run_status_block(block);
                decodeRunStatusBlock(block, true, gdi);
                uint32_t seconds = 0;
                int16_t zone = 0;
                session->wvp_get_device_timestamp(&seconds, &zone);
                gdi.deviceTime2 = zonedTime(seconds, zone);
                if (containsAny(productName, {"RI731", "ZA732"}) || (hasZ9 && hwNumber >= 3.0)) {
                    uint8_t enable = 0, start = 0;
                    uint32_t count1 = 0, count2 = 0;
                    session->wvp_get_counter(1, enable, start, count1);
                    session->wvp_get_counter(2, enable, start, count2);
                    gdi.gpioCounter1 = QString::number(count1);
                    gdi.gpioCounter2 = QString::number(count2);
                }
                // The name or part number tags choose form A. A part number with CO2 takes form B,
                // and any other takes the 32-bit form C.
                const bool formA = containsAny(gdi.productName, {"JH830", "JH832"})
                                   || containsAny(gdi.pn, {"Y6", "GX", "FJT", "PNR", "VKE", "HQB", "YT"});
                if (formA || gdi.pn.contains(QLatin1String("CO2"))) {
                    WvpSensorData words;
                    session->wvp_get_sensor_data(&words);
                    decodeSensorWords(reinterpret_cast<const uint8_t *>(&words), formA, gdi);
                } else {
                    WvpSensorData4 quads;
                    session->wvp_get_sensor_data4(&quads);
                    decodeSensorQuads(quads.word, gdi);
                }
            }
        }
    }

    // 20. Output text.
    gdi.outputStatus = levelText(s);

    // 21. Cellular status replaces the signal values of steps 12 and 13.
    if (editionFlag) {
        // This runs only when the part number contains V38VH. The cellular text fields end at
        // their first NUL or their own width.
        WvpCellularStatus cellular;
        session->wvp_get_cellular_status(&cellular);
        gdi.cellularState = QString::number(cellular.state);
        gdi.cellularValue = QString::number(cellular.value);
        gdi.cellularText1 = fieldText(cellular.text1, sizeof cellular.text1);
        gdi.cellularText2 = fieldText(cellular.text2, sizeof cellular.text2);
        gdi.cellularText3 = fieldText(cellular.text3, sizeof cellular.text3);
        gdi.imei = fieldText(cellular.imei, sizeof cellular.imei);
        gdi.imsi = fieldText(cellular.imsi, sizeof cellular.imsi);
        gdi.iccid = fieldText(cellular.iccid, sizeof cellular.iccid);
        gdi.signalValue = QString::number(cellular.signalLevel);
        gdi.signalValue2 = signalText(cellular.signalStrength);
    }

    // 22. Devices that may vanish from the bus get the port monitor.
    if (QString(gdi.hwver.left(1)).toInt() > 1
        || containsAny(productName, {"23Y6", "23Z9", "JH", "ZV", "RI731", "ZA732", "VO741", "VU742"}))
        session->monitor_enable();

    // 23.
    emit getDevStatus(gdi);
}
