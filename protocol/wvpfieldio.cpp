/*
 * Implements the GET and SET building blocks on a qwvp link. GETs go through a zero-filled scratch
 * area of WVP_PAYLOAD_MAX bytes and reach the caller only on success. SETs join head and data into
 * one payload for wvpSet, and the text writers measure the text and refuse payloads past 255 bytes
 * before anything is sent.
 */
#include "wvpfieldio.h"

#include "qwvp.h"

#include <QDebug>
#include <cstring>

enum { TEXT_PAYLOAD_MAX = 255 };  // the text writes count their payload in one byte

int wvpGetField(qwvp &link, std::initializer_list<uint8_t> request, void *out, uint16_t width)
{
    uint8_t scratch[WVP_PAYLOAD_MAX] = {};
    // A width wider than the scratch area fails before any exchange.
    if (width > sizeof scratch)
        return WVP_RESULT_FAILED;
    const int result = link.wvpGet(scratch, width, request.begin(), uint16_t(request.size()));
    if (result == WVP_RESULT_OK)
        std::memcpy(out, scratch, width);
    return result;
}

int wvpGetText(qwvp &link, std::initializer_list<uint8_t> request, char *out, uint16_t size)
{
    if (size == 0)
        return WVP_RESULT_FAILED;
    uint8_t scratch[WVP_PAYLOAD_MAX] = {};
    const int result = link.wvpGet(scratch, sizeof scratch, request.begin(), uint16_t(request.size()));
    if (result != WVP_RESULT_OK)
        return result;
    // An answer of 40 bytes into a 16-byte buffer keeps 15 bytes and puts the NUL at index 15.
    const uint16_t kept = qMin<uint16_t>(qMin<uint16_t>(link.answerLength, sizeof scratch), uint16_t(size - 1));
    std::memcpy(out, scratch, kept);
    out[kept] = '\0';
    return result;
}

int wvpSetBytes(qwvp &link, std::initializer_list<uint8_t> head, const void *data, uint16_t length)
{
    uint8_t payload[WVP_REQUEST_BUFFER] = {};
    // Checked before anything is copied, so an oversized request is refused with nothing sent.
    if (head.size() + length > WVP_PAYLOAD_MAX)
        return WVP_RESULT_FAILED;
    std::memcpy(payload, head.begin(), head.size());
    if (length)
        std::memcpy(payload + head.size(), data, length);
    return link.wvpSet(payload, uint16_t(head.size() + length));
}

static int setTextOf(qwvp &link, std::initializer_list<uint8_t> head, const char *text, size_t length)
{
    if (head.size() + length > TEXT_PAYLOAD_MAX) {
        qDebug() << "text write refused, too long:" << length << "characters";
        return WVP_RESULT_FAILED;
    }
    return wvpSetBytes(link, head, text, uint16_t(length));
}

int wvpSetText(qwvp &link, std::initializer_list<uint8_t> head, const char *text)
{
    return setTextOf(link, head, text, text ? std::strlen(text) : 0);
}

int wvpSetCutText(qwvp &link, std::initializer_list<uint8_t> head, const char *text, uint16_t limit)
{
    // strnlen stops at limit even when the text has no terminator within it.
    return setTextOf(link, head, text, text ? strnlen(text, limit) : 0);
}
