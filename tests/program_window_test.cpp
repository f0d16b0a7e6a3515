// The pupil's program, run for real by python3 under the runner: a correct
// procedure becomes the film the replay plays; a refused move keeps the
// moves before it; an error leaves the board and the mode alone; "Arrêter",
// the wall clock and closing the view end the child; the window keeps
// answering while a program floods it; files that are not UTF-8 text are
// refused; the text is kept for the next run; the editor indents Python.

#include "board/board_view.h"
#include "board/disc_panel.h"
#include "film.h"
#include "graph/graph_view.h"
#include "private_settings.h"
#include "program/program_editor.h"
#include "program/program_process.h"
#include "program/program_window.h"
#include "replay/replay.h"
#include "state_graph.h"
#include "pupil_programs.h"
#include "window_driver.h"

#include <QDockWidget>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace {

const QString kNbsp(QChar(0x00A0));

const char *const kCorrect = kCorrectProgram;

// The first recursive call keeps the arguments in their order: its second
// move puts disc 2 on disc 1, at line 6.
const char *const kSwapped = R"(def hanoi(n, source, transit, but):
    if n == 1:
        deplace(source, but)
    else:
        hanoi(n - 1, source, transit, but)
        deplace(source, but)
        hanoi(n - 1, transit, source, but)


hanoi(N, 1, 2, 3)
)";

QString withNbsp(QString text)
{
    return text.replace(" :", kNbsp + ":");
}

class Program {
public:
    explicit Program(WindowDriver &w) : w_(w)
    {
        window = w.form->findChild<ProgramWindow *>("FenetreProgramme");
        if (!window)
            qFatal("no program window");
    }

    void open()
    {
        QTest::mouseClick(w_.button("BoutonProgramme"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    ProgramEditor *editor() const { return window->editor(); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(name); }
    QString verdict() const { return window->findChild<QLabel *>("LabelProgramme")->text(); }
    QPlainTextEdit *output() const { return window->findChild<QPlainTextEdit *>("SortieProgramme"); }

    // Runs `source` as "Exécuter" does and waits for its verdict.
    bool run(const QString &source)
    {
        editor()->setPlainText(source);
        QTest::mouseClick(button("BoutonExecuterProgramme"), Qt::LeftButton);
        if (!window->running() && window->process()->run() == nullptr)
            return false;
        return QTest::qWaitFor([this] { return !window->running(); }, 20000);
    }

    ProgramWindow *window = nullptr;

private:
    WindowDriver &w_;
};

// French typography's no-break spaces (before ":", inside « » and large
// numbers) as plain ones.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x00A0), ' ').replace(QChar(0x202F), ' ');
}

QString movementLabel(const WindowDriver &w)
{
    return w.find<QLabel>("LabelMouvement")->text();
}

bool processGone(qint64 pid)
{
#ifdef Q_OS_LINUX
    // A zombie waits for its parent to read its end: gone enough.
    QFile status(QString("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray stat = status.readAll();
    const int close = stat.lastIndexOf(')');
    return close > 0 && stat.mid(close + 2, 1) == "Z";
#else
    Q_UNUSED(pid);
    return true;
#endif
}

}  // namespace

class ProgramWindowTest : public QObject {
    Q_OBJECT

    PrivateSettings settings_;

private slots:
    void initTestCase()
    {
        QVERIFY(settings_.use());
        if (ProgramProcess::findPython().isEmpty())
            QSKIP("python3 is not installed");
    }
    void init() { settings_.clear(); }

    // E opens the view, titled as designed, with the frame to complete.
    void opensWithTheFrame()
    {
        WindowDriver w;
        w.activate();
        Program p(w);
        QVERIFY(!p.window->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
        QVERIFY(QTest::qWaitForWindowExposed(p.window));
        QCOMPARE(p.window->windowTitle(), QString("Pilorine — mon programme"));
        const QString text = p.editor()->toPlainText();
        QVERIFY(text.contains("def hanoi(n, source, transit, but):\n"));
        QVERIFY(text.contains("\n    pass\n"));
        QVERIFY(text.contains("\nhanoi(N, 1, 2, 3)\n"));
        QCOMPARE(p.button("BoutonExecuterProgramme")->text(), QString("Exécuter"));
        QVERIFY(!p.button("BoutonArreterProgramme")->isEnabled());
        // The frame runs, does nothing, and says so; the board is left alone.
        QVERIFY(p.run(p.editor()->toPlainText()));
        QVERIFY(p.verdict().startsWith("Terminé sans aucun mouvement"));
        QCOMPARE(w.notebook()->currentWidget()->objectName(), QString("PageRegles"));
    }

    // n = 1 .. 4: the moves are the solution's, they become the film at
    // its start, and the replay's controls play it as the solution.
    void correctProgramBecomesTheFilm()
    {
        WindowDriver w;
        Program p(w);
        p.open();
        for (int n = 1; n <= 4; ++n) {
            w.pickCount(n);
            QVERIFY(p.run(kCorrect));
            QVERIFY2(p.verdict().startsWith("Réussi"), qPrintable(p.verdict()));
            hanoi::Film solution;
            solution.record(hanoi::DISQUE(n));
            const Replay &replay = w.form->replay();
            QVERIFY(replay.pupilFilm());
            QCOMPARE(replay.moveCount(), solution.NBMVT);
            for (std::uint32_t k = 1; k <= solution.NBMVT; ++k) {
                QCOMPARE(replay.film().FILM[k].T1, solution.FILM[k].T1);
                QCOMPARE(replay.film().FILM[k].T2, solution.FILM[k].T2);
            }
            QCOMPARE(w.notebook()->currentWidget()->objectName(), QString("PageAutomatic"));
            QCOMPARE(replay.move(), 0u);
            QCOMPARE(int(w.board().HAUTEUR[1]), n);
            QCOMPARE(w.button("ReculeUnMvt")->text(), QString("Début"));
            QVERIFY(!w.button("ReculeUnMvt")->isEnabled());
            QCOMPARE(movementLabel(w), QString("Mouvement 0 / %1").arg(solution.NBMVT));
        }
        // Four discs: the first move, then to the end and back.
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QCOMPARE(movementLabel(w), withNbsp("Mouvement 1 / 15 : disque 1, Tour 1 --> Tour 2"));
        // The step glides its disc, as the solution's do.
        auto *board = dynamic_cast<BoardView *>(w.find("ClientArea"));
        QVERIFY(board);
        QCOMPARE(board->glidingDisc(), w.find<DiscPanel>("Panel1"));
        board->landGlide();
        w.checkDiscWidgetsMatchBoard();
        QCOMPARE(w.button("ReculeUnMvt")->text(), QString("Recule d'un mouvement"));
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QCOMPARE(movementLabel(w), withNbsp("Mouvement 2 / 15 : disque 2, Tour 1 --> Tour 3"));
        // The graph draws the path the program took, as far as the replay stands.
        QTest::mouseClick(w.button("BoutonGraphe"), Qt::LeftButton);
        GraphView *graph = w.find<GraphView>("VueGraphe");
        QTRY_COMPARE(graph->marks().trailLength, std::size_t(3));
        QVERIFY(graph->marks().manual);
        QVERIFY(!graph->marks().automatic);
        QCOMPARE((*graph->marks().trail)[2], hanoi::indexOf(w.board()));
        QVERIFY(w.find("LabelLegende")->accessibleName().contains("les mouvements de votre programme"));
        w.find("FenetreGraphe")->hide();
        // The jumps by the solution's calls are off; the execution window
        // shows the pupil's own program.
        QVERIFY(!w.button("AvanceUnAppel")->isEnabled());
        QVERIFY(w.button("BoutonArbre")->isEnabled());
        QVERIFY(w.find<QLabel>("LabelAppels")->text().isEmpty());
        w.activate();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(w.button("AvanceUnMvt")->text(), QString("Fin"));
        QCOMPARE(int(w.board().HAUTEUR[3]), 4);
        QTest::mouseClick(w.button("ReculeUnMvt"), Qt::LeftButton);
        QCOMPARE(movementLabel(w), withNbsp("Mouvement 14 / 15 : disque 2, Tour 1 --> Tour 3"));
        QVERIFY(w.button("AvanceUnMvt")->isEnabled());
        // The player plays the pupil's film too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.form->replay().move() >= 1, 5000);
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);

        // "Mode automatique" records the recursive solution again.
        w.menu("MenuModeAutomatic");
        QVERIFY(!w.form->replay().pupilFilm());
        QVERIFY(w.button("BoutonArbre")->isEnabled());
        QCOMPARE(movementLabel(w), QString("Mouvement 0 / 15"));
    }

    // A refused move stops the run: the verdict names the line and the
    // move, the film keeps the moves before it, F8 goes to the line.
    void refusedMoveKeepsTheMovesBefore()
    {
        WindowDriver w;
        Program p(w);
        p.open();
        w.pickCount(3);
        QVERIFY(p.run(kSwapped));
        QCOMPARE(p.verdict().section('\n', 0, 0),
                 withNbsp("Ligne 6, mouvement 2 : deplace(1, 3) est impossible : le disque 2 ne peut pas être "
                          "posé sur le disque 1."));
        QCOMPARE(w.form->replay().moveCount(), 1u);
        QCOMPARE(w.notebook()->currentWidget()->objectName(), QString("PageAutomatic"));
        QCOMPARE(p.editor()->faultLine(), 6);
        p.editor()->moveCursor(QTextCursor::Start);
        QApplication::setActiveWindow(p.window);
        QVERIFY(QTest::qWaitForWindowActive(p.window));
        QTest::keyClick(p.editor(), Qt::Key_F8);
        QCOMPARE(p.editor()->textCursor().blockNumber() + 1, 6);
        QCOMPARE(p.editor()->textCursor().positionInBlock(), 8);  // at the code, past its indentation
        QApplication::processEvents();
        // Said with plain spaces, as every announcement is.
        QCOMPARE(w.find("Annonces")->accessibleName(), QString("Ligne 6 : deplace(source, but)"));
        // Editing the text takes the mark off.
        p.editor()->insertPlainText("x");
        QCOMPARE(p.editor()->faultLine(), 0);
    }

    // Each kind of fault and each limit, as the window shows it: the
    // verdict, the line marked, and the film of the moves made before it
    // (none: the board and the mode stay as they were).
    void faultsAndLimits_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("verdict");  // the verdict's start
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("moves");  // in the film, -1 for none made
        QTest::newRow("indentation") << "def hanoi(n, source, transit, but):\npass\n"
                                     << "Ligne 2 :" << 2 << -1;
        QTest::newRow("unknown name") << "hanoy(N, 1, 2, 3)\n"
                                      << "Ligne 1 : le nom « hanoy » n'est pas défini" << 1 << -1;
        QTest::newRow("arguments") << "deplace(1, 2)\ndeplace(1, 2, 3)\n"
                                   << "Ligne 2 : deplace attend 2 arguments (source, but), 3 donnés" << 2 << 1;
        QTest::newRow("tower") << "deplace(1, 2)\ndeplace(1, 4)\n"
                               << "Ligne 2, mouvement 2 : deplace(1, 4) est impossible : les tours sont numérotées "
                                  "de 1 à 3."
                               << 2 << 1;
        QTest::newRow("recursion") << "def hanoi(n, source, transit, but):\n    hanoi(n - 1, source, but, transit)\n"
                                      "\nhanoi(N, 1, 2, 3)\n"
                                   << "La récursion ne s'arrête pas : hanoi s'est appelée 1 000 fois sans revenir."
                                   << 2 << -1;
        QTest::newRow("moves") << "while True:\n    deplace(1, 2)\n    deplace(2, 1)\n"
                               << "Arrêté après 10 000 mouvements." << 0 << 10000;
        QTest::newRow("steps") << "i = 0\nwhile True:\n    i += 1\n"
                               << "Arrêté après 200 000 étapes." << 0 << -1;
        QTest::newRow("memory") << "x = bytearray(1024 * 1024 * 1024)\n"
                                << "Arrêté : le programme a dépassé 256 Mio de mémoire." << 0 << -1;
    }
    void faultsAndLimits()
    {
        QFETCH(QString, source);
        QFETCH(QString, verdict);
        QFETCH(int, line);
        QFETCH(int, moves);
        WindowDriver w;
        Program p(w);
        p.open();
        QVERIFY(p.run(source));
        QVERIFY2(plainSpaces(p.verdict()).startsWith(verdict), qPrintable(p.verdict()));
        if (line)
            QCOMPARE(p.editor()->faultLine(), line);
        if (moves < 0) {
            QCOMPARE(w.notebook()->currentWidget()->objectName(), QString("PageRegles"));
            QVERIFY(!w.form->replay().pupilFilm());
            return;
        }
        QVERIFY(w.form->replay().pupilFilm());
        QCOMPARE(w.form->replay().moveCount(), std::uint32_t(moves));
        // The longest film plays to its end: disc 1 back and forth, home
        // again. F6 takes the focus from the view to the page.
        w.activate();
        QVERIFY(p.window->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY2(w.form->centralWidget()->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QCOMPARE(w.button("AvanceUnMvt")->text(), QString("Fin"));
        QCOMPARE(int(w.board().HAUTEUR[1]), moves % 2 ? 3 : 4);
        QVERIFY(movementLabel(w).startsWith(QString("Mouvement %1 / %1").arg(moves) + kNbsp + ':'));
    }

    // A syntax error makes no move: the game by hand under way, its mode
    // and its board, stay as they were.
    void errorLeavesTheGameAlone()
    {
        WindowDriver w;
        Program p(w);
        w.menu("MenuModeManuel");
        QTest::mouseClick(w.button("ButtonMvt12"), Qt::LeftButton);
        const hanoi::Board before = w.board();
        p.open();
        QVERIFY(p.run("def hanoi(n, source, transit, but)\n    pass\n\nhanoi(N, 1, 2, 3)\n"));
        QVERIFY2(p.verdict().startsWith("Ligne 1"), qPrintable(p.verdict()));
        QCOMPARE(p.editor()->faultLine(), 1);
        // F8: the cursor where Python points, past the ")" that wants its ":".
        QVERIFY(p.editor()->goToFaultLine());
        QCOMPARE(p.editor()->textCursor().blockNumber(), 0);
        QCOMPARE(p.editor()->textCursor().positionInBlock(), 34);
        QCOMPARE(w.notebook()->currentWidget()->objectName(), QString("PageManuel"));
        QCOMPARE(w.board().HAUTEUR, before.HAUTEUR);
        QCOMPARE(w.board().PLANCHE, before.PLANCHE);
        QVERIFY(!w.form->replay().pupilFilm());
    }

    // An endless loop: "Exécuter" off and "Arrêter" on while it runs;
    // "Arrêter" ends it and its child within a second. The wall clock ends
    // a program that only sleeps; closing the view ends it too.
    void endlessProgramsAreStopped()
    {
        WindowDriver w;
        Program p(w);
        p.open();
        // Each turn of the loop is long, in C: the run is still under way
        // after 300 ms on a fast machine, far from the limit on steps.
        p.editor()->setPlainText("while True:\n    sum(range(100000))\n");
        QTest::mouseClick(p.button("BoutonExecuterProgramme"), Qt::LeftButton);
        QVERIFY(p.window->running());
        QCOMPARE(p.verdict(), QString("Exécution…"));
        QApplication::processEvents();
        QCOMPARE(w.find("Annonces")->accessibleName(), QString("Exécution…"));
        QVERIFY(!p.button("BoutonExecuterProgramme")->isEnabled());
        QVERIFY(p.button("BoutonArreterProgramme")->isEnabled());
        QTest::qWait(300);
        QVERIFY(p.window->running());
        const qint64 pid = p.window->process()->processId();
        QVERIFY(pid > 0);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(p.button("BoutonArreterProgramme"), Qt::LeftButton);
        QVERIFY(!p.window->running());
        QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), 1000);
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(p.verdict(), QString("Arrêté."));
        QVERIFY(p.button("BoutonExecuterProgramme")->isEnabled());
        QVERIFY(!p.button("BoutonArreterProgramme")->isEnabled());
        QCOMPARE(w.notebook()->currentWidget()->objectName(), QString("PageRegles"));

        p.window->process()->setWallLimitMs(400);
        clock.restart();
        QVERIFY(p.run("import time\ntime.sleep(30)\n"));
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY2(p.verdict().startsWith("Arrêté après"), qPrintable(p.verdict()));

        p.window->process()->setWallLimitMs(0);
        p.editor()->setPlainText("while True:\n    sum(range(100000))\n");
        QTest::mouseClick(p.button("BoutonExecuterProgramme"), Qt::LeftButton);
        const qint64 closed = p.window->process()->processId();
        QVERIFY(closed > 0);
        // Docked, the view is closed by its dock's title button.
        QVERIFY(p.window->dock());
        p.window->dock()->close();
        QVERIFY(!p.window->running());
        QTRY_VERIFY_WITH_TIMEOUT(processGone(closed), 1000);
    }

    // A program that prints without end until the runner's step limit
    // stops it: the window's event loop never stalls for 100 ms meanwhile,
    // and the output keeps its last 1,000 lines.
    void windowAnswersWhileAProgramRuns()
    {
        WindowDriver w;
        Program p(w);
        p.open();
        p.editor()->setPlainText("i = 0\nwhile True:\n    i += 1\n    print(i)\n");
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QTimer tick;
        tick.setInterval(5);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        tick.start();
        QTest::mouseClick(p.button("BoutonExecuterProgramme"), Qt::LeftButton);
        QVERIFY(p.window->running());
        QVERIFY(QTest::qWaitFor([&] { return !p.window->running(); }, 20000));
        tick.stop();
        QVERIFY2(longest < 100, qPrintable(QString("longest stall %1 ms").arg(longest)));
        QVERIFY2(clock.elapsed() > 200, "the program ended too soon to measure anything");
        QVERIFY2(p.verdict().startsWith("Arrêté"), qPrintable(p.verdict()));
        QVERIFY(p.output()->blockCount() <= 1001);
        QVERIFY(p.output()->blockCount() >= 900);
        // The last number printed is there, the first ones are not.
        QVERIFY(!p.output()->toPlainText().startsWith("1\n2\n"));
    }

    // Files: UTF-8 text opens, with one undo step back; bytes that are not
    // UTF-8, a missing file are refused with a sentence and the text stays.
    // The text is kept for the next run of Pilorine.
    void filesAndTheKeptText()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto write = [&](const char *name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write("bon.py", "print('déjà')\n");
        write("latin1.py", "print('d\xe9j\xe0')\n");
        {
            WindowDriver w;
            Program p(w);
            p.open();
            p.editor()->setPlainText("# le mien\n");
            QVERIFY(!p.window->openFile(dir.filePath("latin1.py")));
            QCOMPARE(p.editor()->toPlainText(), QString("# le mien\n"));
            QVERIFY2(p.verdict().contains("UTF-8"), qPrintable(p.verdict()));
            QVERIFY(p.verdict().contains(QString("«") + kNbsp + "latin1.py" + kNbsp + "»"));
            QVERIFY(!p.window->openFile(dir.filePath("absent.py")));
            QCOMPARE(p.editor()->toPlainText(), QString("# le mien\n"));
            QVERIFY(p.verdict().contains("ne peut pas être lu"));

            QVERIFY(p.window->openFile(dir.filePath("bon.py")));
            QCOMPARE(p.editor()->toPlainText(), QString("print('déjà')\n"));
            p.editor()->undo();
            QCOMPARE(p.editor()->toPlainText(), QString("# le mien\n"));
            p.editor()->redo();
            QVERIFY(p.window->saveFile(dir.filePath("copie.py")));
            QFile copy(dir.filePath("copie.py"));
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), QByteArray("print('déjà')\n"));
            QVERIFY(p.run(p.editor()->toPlainText()));
            QCOMPARE(p.output()->toPlainText(), QString("déjà\n"));
        }
        WindowDriver again;
        Program p(again);
        QCOMPARE(p.editor()->toPlainText(), QString("print('déjà')\n"));
    }

    // Without Python, "Exécuter" says why and is off; the rest works.
    void withoutPython()
    {
        WindowDriver w;
        Program p(w);
        p.open();
        // A Python that cannot start: the run ends there, and says so.
        p.window->process()->usePython("/nonexistent/python3");
        QVERIFY(p.run("deplace(1, 2)\n"));
        QVERIFY(!p.verdict().isEmpty());
        QVERIFY(p.verdict() != QString("Exécution…"));
        QVERIFY(p.button("BoutonExecuterProgramme")->isEnabled());
        QVERIFY(!w.form->replay().pupilFilm());

        p.window->process()->usePython({});
        p.window->run();
        QApplication::processEvents();
        QCOMPARE(w.find("Annonces")->accessibleName().left(24), QString("Python 3 est nécessaire "));
        QVERIFY(!p.window->running());
        QCOMPARE(p.button("BoutonExecuterProgramme")->text(), QString("Python 3 est nécessaire…"));
        QVERIFY(!p.button("BoutonExecuterProgramme")->isEnabled());
        w.menu("MenuModeAutomatic");
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QCOMPARE(w.form->replay().move(), 1u);
    }

    // Tab and Shift+Tab by 4 spaces, Enter keeps the indentation and adds
    // a step after ":", each one step of undo.
    void editorIndentsPython()
    {
        WindowDriver w;
        Program p(w);
        p.open();
        ProgramEditor *e = p.editor();
        e->setPlainText("");
        e->setFocus();
        QTest::keyClicks(e, "def f(x):");
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, "if x:");
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, "pass");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(e->toPlainText(), QString("def f(x):\n    if x:\n        pass\n        "));
        QTest::keyClick(e, Qt::Key_Backtab);
        QTest::keyClicks(e, "y");
        QCOMPARE(e->toPlainText().section('\n', 3), QString("    y"));
        // Three lines selected: each one step in, then out again.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(e->toPlainText(), QString("    def f(x):\n        if x:\n            pass\n        y"));
        QTest::keyClick(e, Qt::Key_Backtab);
        QCOMPARE(e->toPlainText(), QString("def f(x):\n    if x:\n        pass\n    y"));
        e->undo();
        QCOMPARE(e->toPlainText(), QString("    def f(x):\n        if x:\n            pass\n        y"));
        QVERIFY(e->lineNumberWidth() > 0);
    }

    // Python's colours: a keyword, a string with "#" in it, and the comment
    // after it, each in a colour of its own; the code between them plain.
    void editorColoursPython()
    {
        WindowDriver w;
        Program p(w);
        p.open();
        ProgramEditor *e = p.editor();
        const QString line = "if x: print('#1')  # fin";
        e->setPlainText(line);
        const QTextBlock block = e->document()->firstBlock();
        const auto colourAt = [&](int column) {
            for (const QTextLayout::FormatRange &r : block.layout()->formats())
                if (column >= r.start && column < r.start + r.length)
                    return r.format.foreground().color();
            return QColor();
        };
        const QColor keyword = colourAt(int(line.indexOf("if")));
        const QColor string = colourAt(int(line.indexOf("'#1'")) + 1);
        const QColor comment = colourAt(int(line.indexOf("# fin")));
        QVERIFY(keyword.isValid() && string.isValid() && comment.isValid());
        QVERIFY(keyword != string && string != comment && keyword != comment);
        QCOMPARE(colourAt(int(line.indexOf("'#1'")) + 1), colourAt(int(line.indexOf("'#1'")) + 3));
        QVERIFY(!colourAt(int(line.indexOf("x"))).isValid());
    }
};

QTEST_MAIN(ProgramWindowTest)
#include "program_window_test.moc"
