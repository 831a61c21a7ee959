// The device image a sensor hands over by NFC, as the worker decodes it: the image is
// mapped for the product its name field gives, then every GET sub-command is served from
// it through the loopback link, then the remaining chunks go to the device side as GET
// and SET payloads.
#include "FuzzSupport.h"
#include "WvpGetters.h"
#include "qwvp.h"
#include "wvpidentity.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    FuzzSupport::Chunks chunks(data + 1, size - 1);
    static NFC_DEVICE_IMAGE image;
    std::memset(image.bytes, 0, sizeof image.bytes);
    const QByteArray imageBytes = chunks.next().left(NFC_IMAGE_BUFFER_SIZE);
    std::memcpy(image.bytes, imageBytes.constData(), size_t(imageBytes.size()));

    qwvp link;
    link.setMode(WVP_MODE_LOOPBACK);
    // As the status read does: map, take the name from the image, map again for it.
    link.nfc_map_device_image(image.image(), QString());
    link.nfc_set_image_head(image.bytes);
    char name[WVP_PRODUCT_NAME_FIELD] = {};
    link.wvp_get_product_name(name);
    const QString productName = QString::fromUtf8(name, int(strnlen(name, sizeof name)));
    link.nfc_map_device_image(image.image(), productName);
    link.productNameRaw = productName;

    const uint8_t arg = data[0];
    for (int i = 0; i < WvpGetters::count(); ++i)
        WvpGetters::run(link, i, arg);

    while (!chunks.atEnd()) {
        const QByteArray chunk = chunks.next();
        if (chunk.isEmpty())
            continue;
        const auto *payload = reinterpret_cast<const uint8_t *>(chunk.constData()) + 1;
        const uint16_t length = uint16_t(qMin(chunk.size() - 1, 0xFFFF));
        if (chunk[0] & 1) {
            link.write_device_params(payload, length);
        } else {
            uint8_t answer[WVP_PAYLOAD_MAX];
            const int n = link.read_device_params(payload, length, answer, sizeof answer);
            if (n < 0 || n > int(sizeof answer))
                std::abort();
        }
    }
    return 0;
}
