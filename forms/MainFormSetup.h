#ifndef MAINFORMSETUP_H
#define MAINFORMSETUP_H

class QMainWindow;
class Ui_zelkTool;

// Builds the main form on the window (Ui_zelkTool::setupUi). The generated
// construction is one function of some thousands of statements; it is compiled
// here once, without optimisation, instead of in every file that builds the
// form. Callers include ui_zelktool.h only to reach the widgets.
void setupMainForm(Ui_zelkTool *ui, QMainWindow *window);

#endif // MAINFORMSETUP_H
