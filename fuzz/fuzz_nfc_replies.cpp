// Replies of the PN532 reader and the tag during the NFC commands: each read of the port
// takes the next chunk of the input (cut to the room the link offers).
#include "FuzzSupport.h"
#include "qwvp.h"

#include <cstdlib>
#include <cstring>

namespace {

// FedReader runs the real NFC command methods of qwvp against the fuzz input. Outgoing frames are
// dropped, and each read of the port is answered with the next chunk.
class FedReader : public qwvp
{
public:
    explicit FedReader(FuzzSupport::Chunks &chunks) : chunks(chunks) { setNfcPausePercent(0); }

    // Outgoing frames are discarded, because only the replies come from the input.
    void pn532_write(const uint8_t *, uint16_t) override {}

    void pn532_read_once(uint8_t *dest, uint16_t room, uint16_t &count) override
    {
        // count is zeroed first, so an early return reports that no bytes were read.
        count = 0;
        // With no room or no chunks left, the read delivers nothing, as a silent port would.
        if (room == 0 || chunks.atEnd())
            return;
        // left(room) cuts a long chunk so memcpy never writes past dest. For example, a 300-byte
        // chunk with room 255 delivers 255 bytes.
        const QByteArray chunk = chunks.next().left(room);
        std::memcpy(dest, chunk.constData(), size_t(chunk.size()));
        count = uint16_t(chunk.size());
    }

private:
    FuzzSupport::Chunks &chunks;
};

const uint8_t password[] = {'1', '2', '3', '4', '5', '6'};

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // data[0] picks the command and data[1] is its argument. The rest of the input feeds the
    // reads.
    if (size < 2)
        return 0;
    FuzzSupport::Chunks chunks(data + 2, size - 2);
    FedReader reader(chunks);
    const uint8_t arg = data[1];
    static NFC_DEVICE_IMAGE image;
    // The static image is refilled on every run, so writes from an earlier command do not carry
    // over.
    std::memset(image.bytes, 0x5A, sizeof image.bytes);
    // A firmware image as the upgrade hands it over: header, then data.
    static uint8_t firmware[4096];
    for (size_t i = 0; i < sizeof firmware; ++i)
        firmware[i] = uint8_t(i);

    // The remainder selects one of sixteen cases. Value 15 falls to the default, which
    // deinitialises the reader.
    switch (data[0] % 16) {
    case 0:
        reader.pn532_init();
        break;
    case 1:
        reader.pn532_list_target();
        break;
    case 2:
        reader.nfc_get_device(image.bytes, sizeof image.bytes);
        break;
    case 3: {
        uint8_t buffer[512];
        uint16_t received = 0;
        // The argument byte is passed whole, and its top nibble as the second value. For example,
        // arg 0x37 passes 0x37 and 3.
        reader.nfc_get_fetch(buffer, sizeof buffer, arg, uint8_t(arg >> 4), &received);
        // A reported length beyond the 512-byte buffer is turned into a crash the fuzzer records.
        if (received > sizeof buffer)
            std::abort();
        break;
    }
    case 4: {
        uint8_t buffer[256];
        uint16_t received = 0;
        reader.nfc_get_counter(arg, buffer, sizeof buffer, &received);
        if (received > sizeof buffer)
            std::abort();
        break;
    }
    case 5:
        // The low bit of arg decides which of the last two arguments gets the long-minus-short
        // image size difference and which gets 0.
        reader.nfc_set_device(image.bytes, sizeof image.bytes, NFC_IMAGE_SEND_SIZE_LONG, password, sizeof password,
                              arg & 1 ? 0 : NFC_IMAGE_SIZE_LONG - NFC_IMAGE_SIZE_SHORT,
                              arg & 1 ? NFC_IMAGE_SIZE_LONG - NFC_IMAGE_SIZE_SHORT : 0);
        break;
    case 6:
        reader.nfc_set_power_on(password, sizeof password, image.bytes, sizeof image.bytes);
        break;
    case 7:
        reader.nfc_set_power_off(password, sizeof password, image.bytes, sizeof image.bytes);
        break;
    case 8:
        // Bit 1 of arg decides whether the product name is set or left empty.
        reader.productNameRaw = arg & 2 ? QStringLiteral("23Z9") : QString();
        // The worker passes the header's start and the size of the whole file.
        reader.nfc_set_upgrade_request(firmware + (arg & 1 ? 8 : 0), sizeof firmware,
                                       password, sizeof password, arg & 1, arg & 1 ? 8 : 0);
        break;
    case 9:
        reader.nfc_set_factory_reset(password, sizeof password);
        break;
    case 10:
        reader.nfc_set_password(password, sizeof password, password, sizeof password);
        break;
    case 11:
        reader.nfc_set_device_time(password, sizeof password, 0x5F000000u, 80);
        break;
    case 12:
        reader.nfc_set_calibration_mode(password, sizeof password, arg);
        break;
    case 13:
        reader.nfc_get_collect_request(password, sizeof password, arg, uint8_t(arg >> 4));
        break;
    case 14:
        reader.nfc_set_gpio_switch(password, sizeof password, arg, uint8_t(arg >> 4));
        break;
    default:
        reader.pn532_deinit();
        break;
    }
    return 0;
}
