/*
 * Each wait feeds one input chunk when no answer is ready.
 */
#include "FedLink.h"

int FedLink::wvpWaitAnswer()
{
    if (!answerReady && !chunks.atEnd())
        wvpFeedBytes(chunks.next());
    return answerReady ? answerStatus : int(WVP_RESULT_TIMEOUT);
}
