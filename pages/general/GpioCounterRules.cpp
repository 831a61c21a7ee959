/*
 * Holds the pure rules behind the GPIO counter rows: whether a GPIO type change asks first and
 * with which text, the start or stop request value, and what one counter reply does to a row.
 * Nothing here touches widgets. The window passes in what it knows and applies the returned values
 * itself.
 */
#include "general/GpioCounterRules.h"

#include <QtGlobal>

GpioTypeQuestion gpioTypeQuestion(int stored, int newIndex)
{
    // Only a switch between the two known types asks. Stored 1 (counter) going to index 0 asks
    // about digital input, and stored 0 going to index 1 asks about the counter. Any other stored
    // value asks nothing.
    if (stored == 1 && newIndex == 0)
        return GpioTypeQuestion::DigitalInput;
    if (stored == 0 && newIndex == 1)
        return GpioTypeQuestion::Counter;
    return GpioTypeQuestion::None;
}

const char *gpioTypeQuestionText(GpioTypeQuestion question)
{
    switch (question) {
    case GpioTypeQuestion::DigitalInput:
        return QT_TRANSLATE_NOOP("zelkTool", "If the DI is selected, the related commands for setting the counter will "
                                             "be invalid and cleared, please confirm.");
    case GpioTypeQuestion::Counter:
        return QT_TRANSLATE_NOOP("zelkTool", "If the counter is selected, the related commands for setting DI will be "
                                             "invalid and cleared, please confirm.");
    case GpioTypeQuestion::None:
        break;
    }
    return nullptr;
}

int counterStartValue(bool running)
{
    return running ? 1 : 2;
}

CounterReplyOutcome counterReplyOutcome(int readType, bool failed, const QString &count, const QString &counting,
                                        bool wasRunning)
{
    CounterReplyOutcome out;
    out.running = wasRunning;
    // Other read types leave the row alone, and the row keeps its old running state.
    if (readType != 5 && readType != 6 && readType != 7)
        return out;
    out.touchesRow = true;
    out.failed = failed;
    if (failed)
        return out;
    if (readType == 6) {
        // A start or stop reads nothing back: the counter now does what was asked of it.
        out.running = !wasRunning;
        return out;
    }
    out.setsCount = true;
    out.count = count;
    // Counting "1" means running. Any other text means stopped, including text that does not
    // convert.
    out.running = counting.toInt() == 1;
    return out;
}
