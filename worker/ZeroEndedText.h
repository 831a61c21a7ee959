#ifndef ZEROENDEDTEXT_H
#define ZEROENDEDTEXT_H

#include <QString>

// A text field read back from the device: UTF-8 up to its first zero byte or the field's end.
QString zeroEndedText(const char *field, int size);

#endif // ZEROENDEDTEXT_H
