// Pilorine: the Tower of Hanoi and its recursive solution, for the classroom.

#include "platform/application_setup.h"
#include "window/iguhanoi.h"

#include <QApplication>

#ifdef PILORINE_QUIT_AFTER_FIRST_PAINT  // the start-up benchmark's build
#include "first_paint.h"
#endif

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt ends the program with an abort (and a core dump) and English advice to
// reinstall when it cannot open a display. While the application starts,
// that fatal message becomes a plain one and exit status 1.
void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, message);
        return;
    }
    std::fputs("Pilorine ne peut pas ouvrir sa fenêtre\u00A0: aucun écran n'a pu être ouvert.\n"
               "Pilorine cannot open its window: no display could be opened.\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char *argv[])
{
    // The program takes no options. Hand Qt only the program's name, or it
    // would obey the user's -reverse, -style and the like.
    char fallbackName[] = "pilorine";
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    qtHandler = qInstallMessageHandler(startupMessage);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(qtHandler);
    setUpApplication(app);

    TForm1 form;
#ifdef PILORINE_QUIT_AFTER_FIRST_PAINT
    new QuitAfterFirstPaint(&form);
#endif
    form.show();
    app.exec();
    return 0;
}
