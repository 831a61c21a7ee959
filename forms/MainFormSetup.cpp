/*
 * Runs the main form's generated setupUi on the window.
 */
#include "MainFormSetup.h"

#include "ui_zelktool.h"

void setupMainForm(Ui_zelkTool *ui, QMainWindow *window)
{
    ui->setupUi(window);
}
