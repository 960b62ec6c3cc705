#include "shell/ProgramEnd.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

void endProgram() {
    // Each window still does what it does on closing (the pin library keeps its frame, a pin
    // joins the closed ones); Qt's own quit would stop here at the first window that refuses
    // (the library only hides, an editor still saving waits), and the program would live on.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.append(window);
    }
    // Closing one window may delete another.
    for (const QPointer<QWidget>& window : windows) {
        if (window && window->isVisible())
            window->close();
    }
    // Unlike quit(), exit() asks nobody: the running loop and any dialog's loop inside it end.
    QCoreApplication::exit(0);
}
