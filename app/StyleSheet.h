#ifndef STYLESHEET_H
#define STYLESHEET_H

class QApplication;
class QString;
class QWidget;

// Applies the application style sheet from the resource tree to every window of the program;
// without the resource the program runs unstyled.
void applyApplicationStyleSheet(QApplication &app);

// Gives the widget its own style sheet unless it has that one already: each setting re-polishes
// the widget and all it holds, though the same sheet changes nothing.
void setStyleSheetIfChanged(QWidget *w, const QString &sheet);

#endif // STYLESHEET_H
