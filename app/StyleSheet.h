#ifndef STYLESHEET_H
#define STYLESHEET_H

class QApplication;

// Applies the application style sheet from the resource tree to every window of the program;
// without the resource the program runs unstyled.
void applyApplicationStyleSheet(QApplication &app);

#endif // STYLESHEET_H
