// Answers from the line to the client's GET sub-commands: each wait for an answer takes
// the next chunk of the input as the bytes the port delivered.
#include "FedLink.h"
#include "FuzzSupport.h"
#include "WvpGetters.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    static const char *const names[] = {"", "23Z9", "RI731", "JH830", "ZV23", "VO741", "Y6", "KQ23"};
    FuzzSupport::Chunks chunks(data + 3, size - 3);
    FedLink link(chunks);
    link.productNameRaw = QString::fromLatin1(names[data[1] & 7]);
    WvpGetters::run(link, data[0], data[2]);
    return 0;
}
