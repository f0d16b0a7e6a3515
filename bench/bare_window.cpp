// The baseline of the start-up measurements: a bare QMainWindow with a menu
// bar of three commands and Pilorine's 1200 x 687 client area, nothing else.
// Quits after its first paint.

#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Pilorine");
    for (const char *command : {"Quitter", "Mode manuel", "Mode automatique"})
        window.menuBar()->addAction(command);
    window.setCentralWidget(new QWidget);
    window.resize(1200, 687 + window.menuBar()->sizeHint().height());
    new QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
