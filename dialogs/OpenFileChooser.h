#ifndef OPENFILECHOOSER_H
#define OPENFILECHOOSER_H

#include <QString>

#include <functional>

class QWidget;

// The window's open-file dialog: a file to read, chosen by the user; empty when cancelled.
// Tests replace the chooser to answer without a dialog (nullptr restores the dialog).
using OpenFileChooserFunction =
    std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;

QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
void setOpenFileChooser(OpenFileChooserFunction chooser);

#endif // OPENFILECHOOSER_H
