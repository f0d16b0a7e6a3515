// Thousands of random user actions on the window, checking after each one
// that the board, the disc widgets, the pages, the buttons and the graph of
// positions agree.
// Set PILORINE_TEST_SEED to replay a failing run.

#include "graph/graph_view.h"
#include "replay/replay.h"
#include "shortest_solution.h"
#include "state_graph.h"
#include "window_driver.h"

#include <QRandomGenerator>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>

namespace {

enum class Mode { Idle, Manual, Automatic };

// The move rule, written out here independently of the engine.
bool legal(const hanoi::Board &b, int from, int to)
{
    if (b.HAUTEUR[from] == 0)
        return false;
    return b.HAUTEUR[to] == 0 || b.PLANCHE[from][b.HAUTEUR[from]] < b.PLANCHE[to][b.HAUTEUR[to]];
}

const char *const kMoveButtons[] = {"ButtonMvt12", "ButtonMvt13", "ButtonMvt21",
                                    "ButtonMvt23", "ButtonMvt31", "ButtonMvt32"};

}  // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT

    WindowDriver *w = nullptr;
    Mode mode = Mode::Idle;

    // What the last pointer action found and left: the board and the count
    // before it, and whether, while a disc was carried, every other disc
    // stayed in place.
    bool pointerActed = false;
    hanoi::Board boardBefore;
    int madeBefore = 0;
    bool onlyTheCarriedDiscLeft = true;

    int movesMade() const
    {
        // "Coups joués : 5 (minimum : 15)", with no-break spaces before the colons.
        return w->find<QLabel>("LabelCoups")->text().replace(QChar(0x00A0), ' ').section(' ', 3, 3).toInt();
    }

    // A pointer action may make one legal move at the most, counted; only
    // in manual play; and leaves no disc in the air.
    void checkPointerOutcome()
    {
        if (!pointerActed)
            return;
        pointerActed = false;
        QVERIFY2(onlyTheCarriedDiscLeft, "a disc not carried left its place during a drag");
        QVERIFY(!w->find("DisqueEnMain")->isVisible());
        const hanoi::Board &b = w->board();
        if (b.HAUTEUR == boardBefore.HAUTEUR && b.PLANCHE == boardBefore.PLANCHE) {
            if (mode == Mode::Manual)
                QCOMPARE(movesMade(), madeBefore);
            return;
        }
        QCOMPARE(mode, Mode::Manual);
        int from = 0, to = 0;
        for (int t = 1; t <= 3; ++t) {
            if (b.HAUTEUR[t] == boardBefore.HAUTEUR[t] - 1)
                from = t;
            if (b.HAUTEUR[t] == boardBefore.HAUTEUR[t] + 1)
                to = t;
        }
        QVERIFY2(from && to, "the board changed by more than one move");
        QVERIFY(legal(boardBefore, from, to));
        hanoi::Board expected = boardBefore;
        expected.setObserver(nullptr);
        expected.FIGDEPLACE(from, to);
        QCOMPARE(b.PLANCHE, expected.PLANCHE);
        QCOMPARE(movesMade(), madeBefore + 1);
    }

    // The part of the client area the window shows (a small screen scrolls it).
    QRect visibleClient() const
    {
        auto *scroll = w->find<QScrollArea>("ClientScrollArea");
        QWidget *client = w->find("ClientArea");
        return QRect(client->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size())
            .intersected(client->rect());
    }

    static QPoint pointIn(QRandomGenerator &random, const QRect &r)
    {
        return {random.bounded(r.left(), r.right() + 1), random.bounded(r.top(), r.bottom() + 1)};
    }

    // A click, or a drag from the board (in a column, on a label, above
    // the board) to anywhere in view, sometimes broken off by Escape, a
    // second button or a tower key.
    QString pointerAction(QRandomGenerator &random)
    {
        const QRect visible = visibleClient();
        QRect board = visible.intersected(QRect(0, 60, 1200, 340));
        if (board.isEmpty())
            board = visible;
        boardBefore = w->board();
        madeBefore = mode == Mode::Manual ? movesMade() : 0;
        pointerActed = true;
        onlyTheCarriedDiscLeft = true;

        const QPoint from = pointIn(random, board);
        const int kind = random.bounded(4);
        if (kind == 0) {
            w->pointerClick(from);
            return QString("click at %1,%2").arg(from.x()).arg(from.y());
        }
        const QPoint to = pointIn(random, visible);
        QString what = QString("drag %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
        w->pointerPress(from);
        const int steps = random.bounded(1, 4);
        for (int step = 1; step <= steps; ++step) {
            w->pointerMove(from + (to - from) * step / steps);
            // While a disc is carried, its widget alone is hidden; the others
            // stand where the board has them.
            const hanoi::Board &b = w->board();
            int hidden = 0;
            for (int t = 1; t <= 3; ++t)
                for (int level = 1; level <= b.HAUTEUR[t]; ++level) {
                    QWidget *panel = w->find(QString("Panel%1").arg(b.PLANCHE[t][level]));
                    if (!panel->isVisible())
                        ++hidden;
                    else if (panel->pos() != QPoint(400 * t - 200 - panel->width() / 2, 350 - 25 * level))
                        onlyTheCarriedDiscLeft = false;
                }
            if (hidden != (w->find("DisqueEnMain")->isVisible() ? 1 : 0))
                onlyTheCarriedDiscLeft = false;
        }
        if (kind == 3) {
            QWidget *focus = QApplication::focusWidget();
            QWidget *target = focus ? focus : w->form.get();
            const int pick = random.bounded(mode == Mode::Manual ? 3 : 2);
            if (pick == 0) {
                QTest::keyClick(target, Qt::Key_Escape);
                what += ", Escape";
            } else if (pick == 1) {
                w->pointerPress(to, Qt::RightButton);
                w->pointerRelease(to, Qt::RightButton);
                what += ", second button";
            } else {
                const int tower = random.bounded(1, 4);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + tower, Qt::NoModifier, QString::number(tower));
                QApplication::sendEvent(target, &press);
                what += QString(", key %1").arg(tower);
            }
        }
        w->pointerRelease(to);
        return what;
    }

    void checkPages()
    {
        QTabWidget *notebook = w->notebook();
        QCOMPARE(notebook->isTabEnabled(0), mode == Mode::Manual);
        QCOMPARE(notebook->isTabEnabled(1), mode == Mode::Automatic);
        QCOMPARE(notebook->tabText(0), QString(mode == Mode::Manual ? "Mode manuel" : ""));
        QCOMPARE(notebook->tabText(1), QString(mode == Mode::Automatic ? "Mode automatique" : ""));
        for (int i = 2; i < 5; ++i)
            QVERIFY(notebook->isTabEnabled(i));
        QVERIFY(notebook->isTabEnabled(notebook->currentIndex()));
        // The board hears the pointer in manual play only.
        QCOMPARE(w->find("PlateauPointeur")->isVisible(), mode == Mode::Manual);
    }

    void checkMoveButtons()
    {
        const hanoi::Board &b = w->board();
        QVERIFY(w->find<QLabel>("LabelCoups")->text().startsWith("Coups jou"));
        for (const char *name : kMoveButtons) {
            const QString n(name);
            QCOMPARE(w->button(n)->isEnabled(), legal(b, n[9].digitValue(), n[10].digitValue()));
        }
    }

    void checkReplay()
    {
        const hanoi::Film &film = w->form->film();
        const quint32 k = film.PTMVT, total = film.NBMVT;
        QCOMPARE(total, (1u << w->board().N) - 1);
        QVERIFY(k <= total);
        QCOMPARE(w->button("ReculeUnMvt")->text(), QString(k == 0 ? "Début" : "Recule d'un mouvement"));
        QCOMPARE(w->button("ReculeUnMvt")->isEnabled(), k > 0);
        QCOMPARE(w->button("AvanceUnMvt")->text(), QString(k == total ? "Fin" : "Avance d'un mouvement"));
        QCOMPARE(w->button("AvanceUnMvt")->isEnabled(), k < total);
        QCOMPARE(w->button("AvanceUnAppel")->isEnabled(), k < total);
        QCOMPARE(w->button("ReculeUnAppel")->isEnabled(), k > 0);
        const bool guessing = w->find<QCheckBox>("CaseDevine")->isChecked();
        for (const char *name : {"Devine12", "Devine13", "Devine21", "Devine23", "Devine31", "Devine32"}) {
            const QString n(name);
            QCOMPARE(w->button(n)->isVisibleTo(w->find("PageAutomatic")), guessing);
            QCOMPARE(w->button(n)->isEnabled(), k < total && legal(w->board(), n[6].digitValue(), n[7].digitValue()));
        }
        QVERIFY(w->find<QLabel>("LabelMouvement")->text().startsWith(QString("Mouvement %1 / %2").arg(k).arg(total)));
        // The instruction the procedure stands at has made exactly those moves.
        const Replay &replay = w->form->replay();
        QCOMPARE(replay.trace().at(replay.instruction()).movesMade, k);

        // The board is the stack with the first k recorded moves played.
        hanoi::Board played;
        played.N = w->board().N;
        played.EMPILE();
        for (quint32 i = 1; i <= k; ++i) {
            QVERIFY(legal(played, film.FILM[i].T1, film.FILM[i].T2));
            played.FIGDEPLACE(film.FILM[i].T1, film.FILM[i].T2);
        }
        QCOMPARE(played.HAUTEUR, w->board().HAUTEUR);
        for (int t = 1; t <= 3; ++t)
            for (int level = 1; level <= played.HAUTEUR[t]; ++level)
                QCOMPARE(played.PLANCHE[t][level], w->board().PLANCHE[t][level]);
    }

    // While shown, once the action is over, the graph marks where the board
    // stands, the mode's paths and how far the goal is.
    void checkGraph()
    {
        QWidget *window = w->find("FenetreGraphe");
        if (!window->isVisible())
            return;
        QApplication::processEvents();
        const GraphMarks &marks = w->find<GraphView>("VueGraphe")->marks();
        QCOMPARE(marks.current, hanoi::indexOf(w->board()));
        QCOMPARE(marks.manual, mode == Mode::Manual);
        QCOMPARE(marks.automatic, mode == Mode::Automatic);
        if (mode == Mode::Automatic)
            QCOMPARE(marks.move, w->form->film().PTMVT);
        if (mode == Mode::Manual) {
            QVERIFY(marks.trail && marks.trailLength > 0);
            QCOMPARE((*marks.trail)[marks.trailLength - 1], marks.current);
        }
        const std::uint32_t left = hanoi::shortestSolution(w->board().N, hanoi::positionOf(w->board())).remaining;
        const QString distance = w->find<QLabel>("LabelPosition")->text();
        QVERIFY2(left == 0 ? distance == "Le but est atteint."
                           : distance.startsWith(QString("Au moins %1 mouvement").arg(left)),
                 qPrintable(distance));
    }

    QString act(QRandomGenerator &random)
    {
        const int roll = random.bounded(100);
        if (roll < 3) {
            w->menu("MenuModeManuel");
            mode = Mode::Manual;
            return "Mode manuel";
        }
        if (roll < 6) {
            w->menu("MenuModeAutomatic");
            mode = Mode::Automatic;
            return "Mode automatique";
        }
        if (roll < 8) {
            const int n = random.bounded(1, 10);
            w->pickCount(n);
            mode = Mode::Idle;
            return QString("count %1").arg(n);
        }
        if (roll < 20) {
            // The replay's keys, wherever the focus is: a move, a call, an
            // instruction.
            const int pick = random.bounded(6);
            const Qt::Key key = pick % 2 ? Qt::Key_Right : Qt::Key_Left;
            const Qt::KeyboardModifier modifiers[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : w->form.get(), key, modifiers[pick / 2]);
            return QString("%1%2").arg(QStringList{"", "Ctrl+", "Shift+"}[pick / 2]).arg(pick % 2 ? "Right" : "Left");
        }
        if (roll < 24) {
            // An item of the tree of calls, when its window is open.
            // (Made when the window is first opened.)
            auto *tree = w->form->findChild<QTreeWidget *>("ArbreAppels");
            if (!tree || !tree->isVisible())
                return "tree closed";
            QTreeWidgetItem *item = tree->topLevelItem(0);
            while (item && item->childCount() && random.bounded(3))
                item = item->child(random.bounded(item->childCount()));
            if (!item)
                return "empty tree";
            emit tree->itemActivated(item, 0);
            return "tree: " + item->text(0);
        }
        if (roll < 34) {
            // Tower keys, the hint's key, Escape, and the keys that would
            // change the number of discs in a closed drop-down (they must
            // not: the game under way would be lost).
            const int keys[] = {Qt::Key_1, Qt::Key_2,    Qt::Key_3,  Qt::Key_H,        Qt::Key_Escape, Qt::Key_Tab,
                                Qt::Key_5, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End};
            const char *const texts[] = {"1", "2", "3", "h", "", "\t", "5", "", "", "", ""};
            const int pick = random.bounded(int(std::size(keys)));
            QWidget *focus = QApplication::focusWidget();
            QKeyEvent press(QEvent::KeyPress, keys[pick], Qt::NoModifier, texts[pick]);
            QApplication::sendEvent(focus ? focus : w->form.get(), &press);
            return QString("key %1 in %2").arg(keys[pick]).arg(focus ? focus->objectName() : QString("the window"));
        }
        if (roll < 36) {
            auto *box = w->find<QCheckBox>("CaseDevine");
            if (!box->isVisible())
                return "guessing game out of sight";
            box->click();
            return QString("guessing game %1").arg(box->isChecked() ? "on" : "off");
        }
        if (roll < 40) {
            QTabBar *tabs = w->notebook()->tabBar();
            const int tab = random.bounded(5);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            return QString("tab %1").arg(tab);
        }
        if (roll < 41) {
            // On a screen smaller than the window the client area scrolls.
            auto *scroll = w->find<QScrollArea>("ClientScrollArea");
            for (QScrollBar *bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
                bar->setValue(random.bounded(bar->minimum(), bar->maximum() + 1));
            return QString("scrolled to %1,%2")
                .arg(scroll->horizontalScrollBar()->value())
                .arg(scroll->verticalScrollBar()->value());
        }
        if (roll < 52)
            return pointerAction(random);
        if (roll < 55) {
            // The graph of positions: G wherever the focus is, Escape in
            // the graph's window, or a click on one of its positions.
            QWidget *window = w->find("FenetreGraphe");
            const int pick = random.bounded(3);
            if (pick == 0) {
                QWidget *focus = QApplication::focusWidget();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, "g");
                QApplication::sendEvent(focus ? focus : w->form.get(), &press);
                return "G";
            }
            if (!window->isVisible())
                return "graph closed";
            auto *view = w->find<GraphView>("VueGraphe");
            if (pick == 1) {
                QApplication::setActiveWindow(window);
                view->setFocus();
                QTest::keyClick(view, Qt::Key_Escape);
                return "graph: Escape";
            }
            QApplication::processEvents();  // the graph catches up
            const std::uint32_t target = random.bounded(hanoi::pointCount(w->board().N));
            QTest::mouseClick(view, Qt::LeftButton, {}, view->pointAt(target).toPoint());
            return QString("graph: click on %1").arg(target);
        }
        // A click on any button of the page in view, usable or not.
        const QList<QPushButton *> buttons = w->notebook()->currentWidget()->findChildren<QPushButton *>();
        if (buttons.isEmpty())
            return "nothing to click";
        QPushButton *b = buttons[random.bounded(buttons.size())];
        QTest::mouseClick(b, Qt::LeftButton);
        return b->objectName();
    }

private slots:
    void thousandsOfRandomActions()
    {
        bool fromEnvironment = false;
        quint32 seed = qEnvironmentVariableIntValue("PILORINE_TEST_SEED", &fromEnvironment);
        if (!fromEnvironment)
            seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        WindowDriver driver;
        w = &driver;
        mode = Mode::Idle;

        QString last;
        for (int action = 0; action < 4000; ++action) {
            last = act(random);
            w->checkBoardInvariants();
            w->checkDiscWidgetsMatchBoard();
            checkPages();
            if (mode == Mode::Manual)
                checkMoveButtons();
            if (mode == Mode::Automatic)
                checkReplay();
            checkPointerOutcome();
            checkGraph();
            if (QTest::currentTestFailed()) {
                qWarning("failed after action %d (%s); replay with PILORINE_TEST_SEED=%u", action,
                         qPrintable(last), seed);
                return;
            }
        }
    }
};

QTEST_MAIN(RandomActionsTest)
#include "random_actions_test.moc"
