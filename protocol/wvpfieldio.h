#ifndef WVPFIELDIO_H
#define WVPFIELDIO_H

#include <cstdint>
#include <initializer_list>

class qwvp;

// Building blocks of the sub-command operations: one GET or SET each.

// GET of the request bytes. The answer lands in a zero-filled scratch area, so a short answer
// leaves the rest of the field zero and a long one is cut to `width`; on success the `width`
// bytes are copied to out, on failure out is untouched.
int wvpGetField(qwvp &link, std::initializer_list<uint8_t> request, void *out, uint16_t width);

// GET of a text into a caller's buffer of `size` bytes: at most size - 1 answer bytes and a
// NUL, written only on success.
int wvpGetText(qwvp &link, std::initializer_list<uint8_t> request, char *out, uint16_t size);

// SET of the head bytes followed by `length` data bytes.
int wvpSetBytes(qwvp &link, std::initializer_list<uint8_t> head, const void *data, uint16_t length);

// SET of the head bytes followed by the text's characters, no terminator. The payload length
// travels in one byte: a text that does not fit is refused (nothing sent, result 1).
int wvpSetText(qwvp &link, std::initializer_list<uint8_t> head, const char *text);

// As wvpSetText, the text first cut to at most `limit` characters.
int wvpSetCutText(qwvp &link, std::initializer_list<uint8_t> head, const char *text, uint16_t limit);

#endif // WVPFIELDIO_H
