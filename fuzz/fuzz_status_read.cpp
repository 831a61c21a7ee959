// The worker's status read on whatever the device answers: each GET of the read takes the
// next chunk of the input as the bytes the port delivered, and the model, the flags and
// the texts are decoded from them.
#include "FedLink.h"
#include "FuzzSupport.h"
#include "wvpThread.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Chunks chunks(data, size);
    // A new link for every input: no half frame of the last one is left in its buffer.
    wvpThread worker;
    worker.session = new FedLink(chunks);
    GET_DEVICE_INFO gdi;
    gdi.linkFlag = true;
    worker.getStatusPageData(gdi);
    return 0;
}
