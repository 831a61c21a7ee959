#ifndef GPIOCOUNTERRULES_H
#define GPIOCOUNTERRULES_H

#include <QString>

// The GPIO type question: a change away from the type the device holds asks first.
enum class GpioTypeQuestion { None, DigitalInput, Counter };

// stored: the type the device holds as far as the window knows (0 digital input, 1 counter,
// anything else: not known yet, nothing is asked).
GpioTypeQuestion gpioTypeQuestion(int stored, int newIndex);
// The untranslated question text (context "zelkTool"); null for None.
const char *gpioTypeQuestionText(GpioTypeQuestion question);

// The counter's start/stop request value: 2 starts a stopped counter, 1 stops a running one.
int counterStartValue(bool running);

// What one counter reply does to a counter's row on one page.
struct CounterReplyOutcome
{
    bool touchesRow = false;   // refresh, clear or start/stop: the buttons come back
    bool failed = false;       // the exchange failed: count and state are kept
    bool setsCount = false;
    QString count;
    bool running = false;      // the state the row shows afterwards
};

// readType 5 refresh, 6 start or stop, 7 clear; wasRunning: the row's state before the reply.
CounterReplyOutcome counterReplyOutcome(int readType, bool failed, const QString &count, const QString &counting,
                                        bool wasRunning);

#endif // GPIOCOUNTERRULES_H
