// Pilorine: the Tower of Hanoi and its recursive solution, for the classroom.

#include "french.h"
#include "iguhanoi.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program takes no options. Hand Qt only the program's name, or it
    // would obey the user's -reverse, -style and the like.
    char fallbackName[] = "pilorine";
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    installQtFrenchTranslation(app);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("org.example.pilorine.Pilorine");

    TForm1 form;
    form.show();
    app.exec();
    return 0;
}
