#ifndef FEDLINK_H
#define FEDLINK_H

#include "FuzzSupport.h"
#include "qwvp.h"

// Stands in for the port: a request goes nowhere, and each wait for an answer takes the
// next chunk of the input as the bytes the port delivered.
class FedLink : public qwvp
{
public:
    explicit FedLink(FuzzSupport::Chunks &chunks) : chunks(chunks) {}

    int wvpWaitAnswer() override;

private:
    FuzzSupport::Chunks &chunks;
};

#endif // FEDLINK_H
