#ifndef REFEREETIMEOUT_H
#define REFEREETIMEOUT_H

// How long a referee program of the tests (python3, openssl, a child test program) may take.
// Generous: a saturated machine starts a process slowly, and a run that passes never waits
// for the bound.
constexpr int refereeTimeoutMs = 120000;

#endif // REFEREETIMEOUT_H
