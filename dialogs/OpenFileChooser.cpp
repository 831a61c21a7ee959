/*
 * Routes every open-file request through a replaceable chooser held in a function-local static.
 * While none is set, QFileDialog answers.
 */
#include "OpenFileChooser.h"

#include <QFileDialog>

namespace {

OpenFileChooserFunction &currentChooser()
{
    static OpenFileChooserFunction chooser;
    return chooser;
}

} // namespace

QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    // An empty std::function tests false, so setting nullptr falls back to the dialog.
    if (currentChooser())
        return currentChooser()(parent, caption, folder, filter);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void setOpenFileChooser(OpenFileChooserFunction chooser)
{
    currentChooser() = std::move(chooser);
}
