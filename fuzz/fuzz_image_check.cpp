// A plain firmware image before any frame goes out: the header check of every layout the
// upgrade uses (header at 0 or 8, data from 16, 32 or 64), and the NFC image sizes.
#include "FuzzSupport.h"
#include "qwvp.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const uint32_t headers[] = {0, 8};
    static const uint32_t starts[] = {16, 32, 64};
    const uint32_t imageSize = uint32_t(size);
    for (uint32_t header : headers) {
        for (uint32_t start : starts) {
            const int result = qwvp::wvpCheckImage(data, imageSize, header, start);
            if (result != qwvp::WVP_IMAGE_OK && result != qwvp::WVP_IMAGE_TOO_SHORT
                && result != qwvp::WVP_IMAGE_CRC_MISMATCH)
                std::abort();
        }
    }
    // The model rules read the name and versions the device reported.
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), int(qMin<size_t>(size, 16)));
    qwvp::wvpImageProductIdLength(text, text.mid(4));
    qwvp::wvpImageChunkSize(text, text.mid(4));
    nfcImageSizeFor(text);
    nfcLoraOffsetFor(text);
    return 0;
}
