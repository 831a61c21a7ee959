#ifndef WVPGETTERS_H
#define WVPGETTERS_H

#include <cstdint>

class qwvp;

// The client's GET sub-commands with their output buffers at the sizes the worker gives
// them: each one decodes whatever answer the link delivers. arg is the channel, rule or
// index the command takes.
namespace WvpGetters {
int count();
void run(qwvp &link, int index, uint8_t arg);
}

#endif // WVPGETTERS_H
