#ifndef SHOWNWINDOWTEST_H
#define SHOWNWINDOWTEST_H

#include <memory>

#include "TempAppDir.h"
#include "zelktool.h"

// What a test of the whole window starts from: its own application directory and the window,
// shown. Test classes derive from it and call openWindow() from init() and closeWindow() from
// cleanup(). Header only, for the widget tests (the support library itself has no widgets).
class ShownWindowTest
{
protected:
    void openWindow()
    {
        dir = std::make_unique<TempAppDir>();
        window = std::make_unique<zelkTool>();
        window->show();
    }
    void closeWindow()
    {
        window.reset();
        dir.reset();
    }

    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<zelkTool> window;
};

#endif // SHOWNWINDOWTEST_H
