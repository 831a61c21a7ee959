/*
 * Converts a fixed-size device text field to a QString, stopping at its first zero byte.
 */
#include "ZeroEndedText.h"

#include <cstring>

QString zeroEndedText(const char *field, int size)
{
    const void *end = std::memchr(field, 0, size_t(size));
    const int length = end ? int(static_cast<const char *>(end) - field) : size;
    return QString::fromUtf8(field, length);
}
