#include "qwvp.h"

// Device-side handlers for request frames. Until a device image is loaded there is
// nothing to serve from, so requests are left unanswered.
void qwvp::wvpHandleDeviceRequest(uint8_t type, const uint8_t *payload, uint16_t length)
{
    Q_UNUSED(type)
    Q_UNUSED(payload)
    Q_UNUSED(length)
}
