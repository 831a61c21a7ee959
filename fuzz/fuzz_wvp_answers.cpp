// Answers from the line to the client's GET sub-commands: each wait for an answer takes
// the next chunk of the input as the bytes the port delivered.
#include "FuzzSupport.h"
#include "WvpGetters.h"
#include "qwvp.h"

namespace {

// Stands in for the port: the request goes nowhere, the answer is the next chunk.
class FedLink : public qwvp
{
public:
    explicit FedLink(FuzzSupport::Chunks &chunks) : chunks(chunks) {}

    int wvpWaitAnswer() override
    {
        if (!answerReady && !chunks.atEnd())
            wvpFeedBytes(chunks.next());
        return answerReady ? answerStatus : int(WVP_RESULT_TIMEOUT);
    }

private:
    FuzzSupport::Chunks &chunks;
};

}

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
