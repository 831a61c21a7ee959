// A PN532 reader reply as collected from the port: the completeness test, the frame
// parser with its InCommunicateThru payloads, and the NFC message header check.
#include "FuzzSupport.h"
#include "qwvp.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The link collects at most one reply buffer.
    uint8_t buffer[PN532_REPLY_BUFFER] = {};
    const uint16_t length = uint16_t(qMin<size_t>(size, sizeof buffer));
    std::memcpy(buffer, data, length);

    static qwvp link;
    link.nfcRxLength = 0;
    for (uint16_t n = 0; n <= length; ++n)
        qwvp::pn532ReplyComplete(buffer, n);
    link.pn532_parse_frame(buffer, length);
    if (link.nfcRxLength != 0 && link.nfcRxLength != NFC_BLOCK_SIZE)
        std::abort();

    uint8_t block[NFC_BLOCK_SIZE] = {};
    std::memcpy(block, data, qMin<size_t>(size, sizeof block));
    qwvp::nfc_check_reply(block);
    return 0;
}
