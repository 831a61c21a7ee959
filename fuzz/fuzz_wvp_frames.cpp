// Bytes from the serial line: frame reassembly and the handling of every frame type, as
// the client sees answers and as the device side serves requests (loopback or logged in).
#include "FuzzSupport.h"
#include "qwvp.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const names[] = {"", "23Z9", "RI731", "JH830", "ZV23", "VO741", "Y6", "KQ23"};
    const uint8_t mode = data[0];

    static NFC_DEVICE_IMAGE image;
    for (size_t i = 0; i < sizeof image.bytes; ++i)
        image.bytes[i] = uint8_t(i * 7 + 3);

    qwvp link;
    link.setMode(mode & 1 ? WVP_MODE_LOOPBACK : WVP_MODE_SERIAL);
    if (mode & 2) {
        link.nfcAttachImageBuffer(&image);
        link.nfc_map_device_image(image.image(), QString::fromLatin1(names[(mode >> 2) & 7]));
    }
    link.deviceLoggedIn = mode & 0x20;

    FuzzSupport::Chunks chunks(data + 1, size - 1);
    while (!chunks.atEnd()) {
        const QByteArray chunk = chunks.next();
        link.wvpFeedBytes(chunk);
        if (link.answerLength > WVP_PAYLOAD_MAX)
            std::abort();
    }
    // The same bytes as one frame handed over whole.
    const size_t whole = qMin<size_t>(size - 1, 0xFFFF);
    link.wvpHandleFrame(data + 1, uint16_t(whole));
    return 0;
}
