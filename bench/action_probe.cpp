// Repeats one kind of user action in the Pilorine window, with the repaint
// each causes, inside measuredActions(), so that callgrind can count the
// instructions of exactly that (--toggle-collect=measuredActions*).
//
//   action_probe KIND COUNT
//     empty    a click on a button whose handler does nothing, in the window
//     move     a manual move (disc 1 between towers 1 and 2)
//     guess    a (right) guess of the 9-disc replay's next move; COUNT < 511
//     jump     a jump by a whole call (alternating forward and back)
//     bigjump  a jump by the largest call of the 9-disc replay, from the
//              start over its first 255 moves and back
//     step     an automatic step (alternating forward and back)
//     replay9  COUNT is ignored: the 9-disc replay to its end and back,
//              1,022 steps (compare with 1,022 empty clicks)
//     show9    COUNT is ignored: the execution window shown for the first
//              time, with the 9-disc replay recorded
//     showempty  COUNT is ignored: an empty top-level window of the same
//              size shown, in the same process (compare with show9)
//     instruction  a step by instruction with the execution window shown
//              (alternating forward and back, as "step" does; compare with
//              empty clicks)
//     graphmove  a manual move with the graph of positions shown (compare
//              with move)
//     move9, graphmove9  the same with nine discs
//     graphstep  an automatic step with the graph of positions shown
//              (compare with step)
//     graph9   COUNT is ignored: the graph of positions shown for the first
//              time, with nine discs
//     graphempty  COUNT is ignored: an empty top-level window of the graph
//              window's size shown, in the same process (compare with graph9)
//     glideframe  one frame of a disc's glide, drawn (9 discs, the disc
//              going there and back along its path; compare with empty)
//     maxstep, maxglideframe  the same as step and glideframe in a window
//              as large as the screen's room, the board drawn larger
//              (compare with step and glideframe)
//     resize   the window from its designed size to 1920 x 1080 and back,
//              the board laid out at each (compare with empty)
//
//   action_probe program9 ROUNDS
//     prints, for each round, the wall time in ms from "Exécuter" to the
//     verdict of a correct 9-disc program of the pupil's, then the wall time
//     of the system's python3 running the same file untraced (with a
//     deplace that does nothing), one pair a line
//
//   action_probe play|still SECONDS
//     prints the processor time (user and system, in seconds) the program
//     used in SECONDS of wall time: playing the 9-disc solution at "Très
//     rapide", or the same window left still (its baseline)
//
//   action_probe rest-step|rest-paused|rest-manual 0
//     brings the window to rest (after a step, once its glide has landed;
//     playing, then paused; in manual mode after a move), prints "settled"
//     and waits for events forever: under strace, a program with no timer
//     waits in one poll() with no timeout

#include "board/board_view.h"
#include "platform/french.h"
#include "program/program_editor.h"
#include "program/program_window.h"
#include "window/iguhanoi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPixmapCache>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

void clickAndPaint(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Processor time used so far by this process, user and system, in seconds.
double processorSeconds()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

}  // namespace

// Not inlined: callgrind collects inside this function only.
__attribute__((noinline)) void measuredActions(int count, const std::function<void(int)> &action)
{
    for (int i = 0; i < count; ++i)
        action(i);
}

// A correct program of the pupil's, run from the window against the same
// file run untraced by python3, in turns.
int timeProgram(TForm1 &form, int rounds)
{
    static const char *const kProgram = "def hanoi(n, source, transit, but):\n"
                                        "    if n > 0:\n"
                                        "        hanoi(n - 1, source, but, transit)\n"
                                        "        deplace(source, but)\n"
                                        "        hanoi(n - 1, transit, source, but)\n"
                                        "\n"
                                        "hanoi(N, 1, 2, 3)\n";
    form.findChild<QComboBox *>("NbDisques")->setCurrentIndex(8);
    form.NbDisquesChange();
    form.findChild<QPushButton *>("BoutonProgramme")->click();
    auto *program = form.findChild<ProgramWindow *>("FenetreProgramme");
    if (!program || !QTest::qWaitFor([program] { return program->editor() != nullptr; }, 5000))
        return 1;
    program->editor()->setPlainText(QString::fromUtf8(kProgram));
    QTemporaryDir dir;
    QFile untraced(dir.filePath("hanoi.py"));
    if (!dir.isValid() || !untraced.open(QIODevice::WriteOnly))
        return 1;
    untraced.write(QByteArray("N = 9\n\ndef deplace(source, but):\n    pass\n\n") + kProgram);
    untraced.close();
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        program->run();
        if (!QTest::qWaitFor([program] { return !program->running(); }, 30000))
            return 1;
        const double traced = clock.nsecsElapsed() / 1e6;
        const QString verdict = program->findChild<QLabel *>("LabelProgramme")->text();
        if (!verdict.startsWith(QString::fromUtf8("R\u00e9ussi"))) {
            std::fprintf(stderr, "verdict: %s\n", qPrintable(verdict));
            return 1;
        }
        QProcess python;
        clock.restart();
        python.start("python3", {"-I", untraced.fileName()});
        if (!python.waitForFinished(30000) || python.exitCode() != 0)
            return 1;
        std::printf("%.3f %.3f\n", traced, clock.nsecsElapsed() / 1e6);
    }
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s empty|move|guess|jump|bigjump|step|replay9|show9|showempty|instruction|graphmove|move9|"
                     "graphmove9|graphstep|graph9|graphempty|glideframe|maxstep|maxglideframe|resize COUNT\n"
                     "       %s program9 ROUNDS\n"
                     "       %s play|still SECONDS\n"
                     "       %s rest-step|rest-paused|rest-manual 0\n",
                     argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    const char *kind = argv[1];
    int count = std::atoi(argv[2]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    installQtFrenchTranslation(app);
    TForm1 form;
    // Drawn like every button of the window.
    auto *empty = new QPushButton("Rien", form.findChild<QWidget *>("ClientArea"));
    empty->setStyle(form.findChild<QPushButton *>("ButtonMvt12")->style());
    empty->setGeometry(20, 20, 80, 25);
    QObject::connect(empty, &QPushButton::clicked, [] {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // Each button looked up once: a lookup is the probe's work, not the
    // program's.
    std::map<std::string, QPushButton *> buttons;
    const auto button = [&form, &buttons](const char *name) {
        QPushButton *&found = buttons[name];
        if (!found)
            found = form.findChild<QPushButton *>(name);
        return found;
    };
    const auto discs = [&form](int n) {
        form.findChild<QComboBox *>("NbDisques")->setCurrentIndex(n - 1);
        form.NbDisquesChange();
    };
    const auto showGraph = [&form, &button]() {
        clickAndPaint(button("BoutonGraphe"));
        QWidget *graph = form.findChild<QWidget *>("FenetreGraphe");
        const bool shown = QTest::qWaitForWindowExposed(graph);
        // The pupil plays on in the main window.
        QApplication::setActiveWindow(&form);
        QCoreApplication::processEvents();
        return shown && QTest::qWaitForWindowActive(&form);
    };

    // The window as large as the screen's room, as maximised: the board
    // drawn at the scale that room gives (a window manager may not be there
    // to maximise it).
    const auto maximise = [&form]() {
        BoardView *board = form.findChild<BoardView *>("ClientArea");
        form.showMaximized();
        QTest::qWait(50);
        if (board->scale() <= 1) {
            const QRect room = form.screen()->availableGeometry();
            const QSize frame = form.frameGeometry().size() - form.size();
            form.setGeometry(QRect(room.topLeft() + (form.geometry().topLeft() - form.frameGeometry().topLeft()),
                                   room.size() - frame));
            QTest::qWait(50);
        }
        QCoreApplication::processEvents();
        std::fprintf(stderr, "board at %.3f, %dx%d\n", board->scale(), board->width(), board->height());
        return board->scale() > 1;
    };
    const bool larger = !std::strncmp(kind, "max", 3);
    if (larger)
        kind += 3;

    if (!std::strcmp(kind, "program9"))
        return timeProgram(form, count);

    std::function<void(int)> action;
    if (larger && !maximise())
        return 1;
    if (!std::strcmp(kind, "empty")) {
        action = [&](int) { clickAndPaint(empty); };
    } else if (!std::strcmp(kind, "move") || !std::strcmp(kind, "graphmove") || !std::strcmp(kind, "move9")
               || !std::strcmp(kind, "graphmove9")) {
        if (std::strchr(kind, '9'))
            discs(9);
        form.MenuModeManuelClick();
        if (!std::strncmp(kind, "graph", 5) && !showGraph())
            return 1;
        // Disc 1 to and fro: the move the hint asks for, then back.
        const bool odd = std::strchr(kind, '9') != nullptr;
        const char *there = odd ? "ButtonMvt13" : "ButtonMvt12";
        const char *back = odd ? "ButtonMvt31" : "ButtonMvt21";
        action = [&, there, back](int i) { clickAndPaint(button(i % 2 ? back : there)); };
    } else if (!std::strcmp(kind, "step") || !std::strcmp(kind, "guess") || !std::strcmp(kind, "jump")
               || !std::strcmp(kind, "graphstep")) {
        discs(9);
        form.MenuModeAutomaticClick();
        clickAndPaint(button("AvanceUnMvt"));  // away from the start
        if (!std::strcmp(kind, "graphstep") && !showGraph())
            return 1;
        if (!std::strcmp(kind, "step") || !std::strcmp(kind, "graphstep")) {
            action = [&](int i) { clickAndPaint(button(i % 2 ? "ReculeUnMvt" : "AvanceUnMvt")); };
        } else if (!std::strcmp(kind, "jump")) {
            action = [&](int i) { clickAndPaint(button(i % 2 ? "ReculeUnAppel" : "AvanceUnAppel")); };
        } else {
            form.findChild<QCheckBox *>("CaseDevine")->click();
            // Each guess the right one, so the replay goes on (511 moves).
            action = [&](int) {
                const hanoi::MVT next = form.film().FILM[form.film().PTMVT + 1];
                clickAndPaint(button(qPrintable(QString("Devine%1%2").arg(next.T1).arg(next.T2))));
            };
        }
    } else if (!std::strcmp(kind, "bigjump")) {
        discs(9);
        form.MenuModeAutomaticClick();
        // The replay must stand where this action says it goes.
        clickAndPaint(button("AvanceUnAppel"));
        const std::uint32_t there = form.film().PTMVT;
        clickAndPaint(button("ReculeUnAppel"));
        if (there != 255 || form.film().PTMVT != 0) {
            std::fprintf(stderr, "the largest call's jump went to move %u, then %u\n", unsigned(there),
                         unsigned(form.film().PTMVT));
            return 1;
        }
        action = [&](int i) { clickAndPaint(button(i % 2 ? "ReculeUnAppel" : "AvanceUnAppel")); };
    } else if (!std::strcmp(kind, "replay9")) {
        discs(9);
        form.MenuModeAutomaticClick();
        count = 2 * 511;
        action = [&](int i) { clickAndPaint(button(i < 511 ? "AvanceUnMvt" : "ReculeUnMvt")); };
    } else if (!std::strcmp(kind, "show9") || !std::strcmp(kind, "showempty") || !std::strcmp(kind, "graph9")
               || !std::strcmp(kind, "graphempty")) {
        // A second window shown for the first time, or an empty one of its
        // size.
        discs(9);
        form.MenuModeAutomaticClick();
        const bool graph = !std::strncmp(kind, "graph", 5);
        QWidget *window = form.findChild<QWidget *>(graph ? "FenetreGraphe" : "FenetreAppels");
        QWidget *shown = window;
        if (std::strstr(kind, "empty")) {
            if (graph) {
                // As large as the graph window opens on this screen.
                window->show();
                QCoreApplication::processEvents();
                window->hide();
            }
            shown = new QWidget(&form, Qt::Window);
            shown->resize(window->size());
        }
        count = 1;
        action = [shown](int) {
            shown->show();
            if (!QTest::qWaitForWindowExposed(shown))
                std::fputs("the window did not show\n", stderr);
            QCoreApplication::processEvents();
        };
    } else if (!std::strcmp(kind, "instruction")) {
        discs(9);
        form.MenuModeAutomaticClick();
        clickAndPaint(button("BoutonArbre"));
        if (!QTest::qWaitForWindowExposed(form.findChild<QWidget *>("FenetreAppels")))
            return 1;
        clickAndPaint(button("AvanceUneInstruction"));  // away from the start
        action = [&](int i) { clickAndPaint(button(i % 2 ? "ReculeUneInstruction" : "AvanceUneInstruction")); };
    } else if (!std::strcmp(kind, "glideframe")) {
        discs(9);
        form.MenuModeAutomaticClick();
        clickAndPaint(button("AvanceUnMvt"));
        // The glide held still: each action draws the next frame, and no
        // frame of the animation's own timer slips in.
        QVariantAnimation *glide = form.findChild<BoardView *>("ClientArea")->glideAnimation();
        if (glide->state() != QAbstractAnimation::Running)
            return 1;
        glide->pause();
        // To and fro along the path, a 19th of it a frame.
        action = [glide](int i) {
            const int k = i % 36;
            glide->setCurrentTime(glide->duration() * (k < 18 ? k + 1 : 35 - k) / 19);
            QCoreApplication::processEvents();
        };
    } else if (!std::strcmp(kind, "resize")) {
        const QSize designed = form.size();
        const QSize large(1920, 1080 - (form.frameGeometry().height() - form.height()));
        action = [&form, designed, large](int i) {
            form.resize(i % 2 ? designed : large);
            QCoreApplication::processEvents();
        };
    } else if (!std::strcmp(kind, "play") || !std::strcmp(kind, "still")) {
        discs(9);
        form.MenuModeAutomaticClick();
        form.findChild<QComboBox *>("ChoixVitesse")->setCurrentIndex(4);  // "Très rapide"
        QCoreApplication::processEvents();
        const double before = processorSeconds();
        if (!std::strcmp(kind, "play"))
            clickAndPaint(button("BoutonLecture"));
        QTimer::singleShot(count * 1000, &app, &QCoreApplication::quit);
        app.exec();
        std::printf("%.4f\n", processorSeconds() - before);
        return 0;
    } else if (!std::strncmp(kind, "rest-", 5)) {
        discs(9);
        if (!std::strcmp(kind, "rest-manual")) {
            form.MenuModeManuelClick();
            clickAndPaint(button("ButtonMvt13"));
        } else {
            form.MenuModeAutomaticClick();
            if (!std::strcmp(kind, "rest-step")) {
                clickAndPaint(button("AvanceUnMvt"));
            } else {
                clickAndPaint(button("BoutonLecture"));
                QTest::qWait(700);
                clickAndPaint(button("BoutonLecture"));  // Pause
            }
        }
        QTest::qWait(600);  // the last glide lands
        // Qt's pixmap cache, where the style keeps what it drew, wakes every
        // 30 s while it holds anything: emptied, so that what is left to
        // wake the program is its own.
        QPixmapCache::clear();
        std::fputs("settled\n", stdout);
        std::fflush(stdout);
        return app.exec();
    } else {
        std::fprintf(stderr, "unknown action %s\n", kind);
        return 2;
    }
    QCoreApplication::processEvents();
    measuredActions(count, action);
    std::printf("%d\n", count);
    return 0;
}
