// The graph of positions: its labels, the marks following the game however
// it changes, a click on a position one move away, the zoom and the pan, the
// tooltip, the keys, and where it opens.

#include "board_description.h"
#include "graph/graph_view.h"
#include "replay/replay.h"
#include "shortest_solution.h"
#include "speech/spoken_texts.h"
#include "state_graph.h"
#include "window_driver.h"

#include <QAccessible>
#include <QDockWidget>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <set>

namespace {

const QString kNbsp(QChar(0x00A0));

GraphView *view(const WindowDriver &w)
{
    return w.find<GraphView>("VueGraphe");
}

QString labelText(const WindowDriver &w, const char *name)
{
    return w.find<QLabel>(name)->text();
}

std::uint32_t position(const WindowDriver &w)
{
    return hanoi::indexOf(w.board());
}

// The announcement the last action made, once the action is over.
QString announced(const WindowDriver &w)
{
    QApplication::processEvents();
    return w.find("Annonces")->accessibleName();
}

// Every region painted on a widget.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    QRegion painted;
};

}  // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT

    // What the screen shows of the view, after however many partial
    // repaints, is what drawing all of it afresh gives.
    static void checkScreenIsAFreshDrawing(GraphView *v)
    {
        QApplication::processEvents();
        QApplication::processEvents();
        QWidget *window = v->window();
        const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
        const QImage shown = screen.copy(QRect(v->mapTo(window, QPoint(0, 0)), v->size()))
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), fresh.size());
        QVERIFY2(shown == fresh, "the view on screen differs from a fresh drawing of it");
    }

private slots:
    // Its button sits in the strip above the board, in every mode, as wide
    // as its caption.
    void buttonAboveTheBoard()
    {
        WindowDriver w;
        QPushButton *b = w.button("BoutonGraphe");
        QCOMPARE(b->text(), QString("Graphe des positions"));
        QCOMPARE(b->pos(), QPoint(16, 68));
        QCOMPARE(b->height(), 25);
        QVERIFY(b->width() >= b->sizeHint().width());
        QVERIFY(b->geometry().bottom() < 100 && b->geometry().right() < 600);
        for (const char *mode : {"MenuModeManuel", "MenuModeAutomatic"}) {
            w.menu(mode);
            QVERIFY2(b->isVisible() && b->isEnabled(), mode);
        }
        QVERIFY(w.openGraphWindow()->isVisible());
    }

    // The graph's size for the disc count, and how far the goal is from the
    // start, with a no-break space before the colon and between thousands.
    void labelsForEachCount_data()
    {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("distance");
        QTest::newRow("1") << 1 << "1 disque" + kNbsp + ": 3 positions, 3 mouvements possibles entre elles."
                           << "Au moins 1 mouvement jusqu'au but.";
        QTest::newRow("3") << 3 << "3 disques" + kNbsp + ": 27 positions, 39 mouvements possibles entre elles."
                           << "Au moins 7 mouvements jusqu'au but.";
        QTest::newRow("9") << 9
                           << "9 disques" + kNbsp + ": 19" + kNbsp + "683 positions, 29" + kNbsp
                                  + "523 mouvements possibles entre elles."
                           << "Au moins 511 mouvements jusqu'au but.";
    }
    void labelsForEachCount()
    {
        QFETCH(int, discs);
        QFETCH(QString, size);
        QFETCH(QString, distance);
        WindowDriver w;
        w.openGraphWindow();
        w.pickCount(discs);
        QApplication::processEvents();
        QCOMPARE(labelText(w, "LabelGraphe"), size);
        QCOMPARE(labelText(w, "LabelPosition"), distance);
        QCOMPARE(view(w)->accessibleDescription(),
                 "Position actuelle" + kNbsp + ": " + QString::fromStdString(hanoi::boardDescription(w.board())) + ' '
                     + distance);
    }

    // The names on the picture stay inside a fitted view and apart, on one
    // row each where there is room, else on two: from a small screen's
    // window to a wide one.
    void namesInsideTheView_data()
    {
        QTest::addColumn<int>("width");  // 0: the narrowest the view goes
        QTest::addColumn<int>("rows");   // of each sub-triangle's name; 0: either
        QTest::newRow("wide") << 640 << 1;
        QTest::newRow("240 pixels") << 240 << 0;
        QTest::newRow("narrowest") << 0 << 0;
    }
    void namesInsideTheView()
    {
        QFETCH(int, width);
        QFETCH(int, rows);
        const hanoi::StateGraph graph(4);
        GraphView view(nullptr);
        view.resize(std::max(width, view.minimumWidth()), width == 640 ? 560 : 230);
        view.setGraph(&graph);
        const std::vector<GraphLabel> labels = view.labels();
        QString all;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            all += labels[i].text + '|';
            QVERIFY2(QRectF(view.rect()).contains(labels[i].rect), qPrintable(labels[i].text));
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].rect.intersects(labels[j].rect),
                         qPrintable(labels[i].text + " / " + labels[j].text));
        }
        if (rows)
            QCOMPARE(int(labels.size()), 2 + 3 * rows);
        else
            QVERIFY(labels.size() == 5 || labels.size() == 8);
        QVERIFY(all.startsWith(QString::fromUtf8("départ|but|disque 4")));
        for (const char *tower : {"Tour 1", "Tour 2", "Tour 3"})
            QVERIFY2(all.contains(tower), tower);
    }

    // "départ" and "but" stand beside their corners, clear of the current
    // position's mark when it is there (largest with few discs), and whole
    // inside the fitted view; at any corner the mark is whole and no name
    // covers it: tall, wide and low, the narrowest, and with a large font.
    void cornerNamesClearOfTheMark_data()
    {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QSize>("size");     // width 0: the narrowest the view goes
        QTest::addColumn<int>("pointSize");  // 0: the usual font
        for (int discs : {1, 2, 4, 9}) {
            QTest::addRow("%d discs, tall", discs) << discs << QSize(360, 530) << 0;
            QTest::addRow("%d discs, wide and low", discs) << discs << QSize(900, 260) << 0;
            QTest::addRow("%d discs, narrowest", discs) << discs << QSize(0, 230) << 0;
        }
        QTest::newRow("1 disc, narrowest, large font") << 1 << QSize(0, 300) << 20;
        QTest::newRow("4 discs, narrowest, large font") << 4 << QSize(0, 300) << 20;
    }
    void cornerNamesClearOfTheMark()
    {
        QFETCH(int, discs);
        QFETCH(QSize, size);
        QFETCH(int, pointSize);
        const hanoi::StateGraph graph{hanoi::DISQUE(discs)};
        GraphView view(nullptr);
        if (pointSize) {
            QFont font = view.font();
            font.setPointSize(pointSize);
            view.setFont(font);
        }
        view.resize(std::max(size.width(), view.minimumWidth()), std::max(size.height(), view.minimumHeight()));
        view.setGraph(&graph);
        const auto show = [](const QRectF &r) {
            return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        const double row = QFontMetricsF(view.font()).height();
        const struct {
            QString name;
            std::uint32_t corner;
        } corners[] = {{QString::fromUtf8("départ"), 0}, {"but", hanoi::fullTowerIndex(hanoi::DISQUE(discs), 3)}};
        for (const auto &c : corners) {
            GraphMarks marks;
            marks.current = c.corner;
            view.setMarks(marks);
            const std::vector<GraphLabel> labels = view.labels();
            const auto label = std::find_if(labels.begin(), labels.end(),
                                            [&](const GraphLabel &l) { return l.text == c.name; });
            QVERIFY2(label != labels.end(), qPrintable(c.name));
            const QRectF mark = view.currentMark();
            QVERIFY2(QRectF(view.rect()).contains(label->rect), qPrintable(c.name + ' ' + show(label->rect)));
            QVERIFY2(!label->rect.intersects(mark),
                     qPrintable(c.name + ' ' + show(label->rect) + " on the mark " + show(mark)));
            // Beside its corner: the name's nearest edge a row or so away.
            const QPointF at = view.pointAt(c.corner);
            const double dx = std::max({label->rect.left() - at.x(), at.x() - label->rect.right(), 0.0});
            const double dy = std::max({label->rect.top() - at.y(), at.y() - label->rect.bottom(), 0.0});
            QVERIFY2(std::hypot(dx, dy) < 2 * row, qPrintable(c.name + ' ' + show(label->rect)));
        }
        // At each of the three corners the mark is whole in the view, and
        // no other name covers it either.
        for (hanoi::TOUR t = 1; t <= 3; ++t) {
            GraphMarks marks;
            marks.current = hanoi::fullTowerIndex(hanoi::DISQUE(discs), t);
            view.setMarks(marks);
            QVERIFY2(QRectF(view.rect()).contains(view.currentMark()),
                     qPrintable(QString("Tour %1: the mark ").arg(t) + show(view.currentMark())));
            for (const GraphLabel &label : view.labels())
                QVERIFY2(!label.rect.intersects(view.currentMark()),
                         qPrintable(QString("Tour %1: ").arg(t) + label.text + ' ' + show(label.rect) + " on the mark "
                                    + show(view.currentMark())));
        }
    }

    // By hand, the distance is the hint's count after every move, the
    // wrong ones too, down to the goal.
    void distanceIsTheHintsCount()
    {
        WindowDriver w;
        w.pickCount(3);
        w.menu("MenuModeManuel");
        w.openGraphWindow();
        const auto left = [&] { return hanoi::shortestSolution(3, hanoi::positionOf(w.board())).remaining; };
        const auto check = [&](std::uint32_t left) {
            QApplication::processEvents();
            QTest::mouseClick(w.button("BoutonIndice"), Qt::LeftButton);
            const QString hint = labelText(w, "LabelIndice");
            if (left == 0) {
                QCOMPARE(labelText(w, "LabelPosition"), QString("Le but est atteint."));
                QVERIFY2(hint.contains("il ne reste aucun mouvement"), qPrintable(hint));
            } else if (left == 1) {
                QCOMPARE(labelText(w, "LabelPosition"), QString("Au moins 1 mouvement jusqu'au but."));
                QVERIFY2(hint.endsWith("Il reste 1 mouvement au minimum."), qPrintable(hint));
            } else {
                QCOMPARE(labelText(w, "LabelPosition"), QString("Au moins %1 mouvements jusqu'au but.").arg(left));
                QVERIFY2(hint.endsWith(QString("Il reste %1 mouvements au minimum.").arg(left)), qPrintable(hint));
            }
        };
        // Two moves away from the shortest way, then the hint's moves: the
        // hint puts the main window's focus on its move's button.
        for (const char *move : {"ButtonMvt12", "ButtonMvt23", "ButtonMvt31"}) {
            QVERIFY(w.clickIfUsable(w.button(move)));
            check(left());
        }
        for (;;) {
            check(left());
            if (QTest::currentTestFailed() || left() == 0)
                break;
            auto *hinted = qobject_cast<QPushButton *>(w.form->focusWidget());
            QVERIFY(hinted);
            QVERIFY(w.clickIfUsable(hinted));
        }
        QCOMPARE(w.board().HAUTEUR[3], 3);
    }

    // Whatever changes the board, the mark follows: moves by button, by
    // keys and by a click on the graph; the restack of "Mode manuel"; the
    // replay's steps, jumps and instructions; a new count. By hand the
    // pupil's path and the hint's are drawn, in the replay the solution and
    // its move. What shows on screen is always a fresh drawing.
    void marksFollowMovesAndJumps()
    {
        WindowDriver w;
        w.activate();
        w.pickCount(3);
        w.menu("MenuModeManuel");
        w.openGraphWindow();
        GraphView *v = view(w);
        std::vector<std::uint32_t> trail{position(w)};
        const auto checkManual = [&](const char *what) {
            QApplication::processEvents();
            const GraphMarks &m = v->marks();
            QVERIFY2(m.manual && !m.automatic, what);
            QCOMPARE(m.current, position(w));
            QVERIFY(m.trail);
            QCOMPARE(std::vector<std::uint32_t>(m.trail->begin(), m.trail->begin() + m.trailLength), trail);
            // Drawn: each move of this game once, and nothing else.
            std::set<std::pair<std::uint32_t, std::uint32_t>> played, drawn;
            for (std::size_t i = 0; i + 1 < trail.size(); ++i)
                played.insert(std::minmax(trail[i], trail[i + 1]));
            for (const hanoi::Segment &s : v->trailSegments())
                QVERIFY2(drawn.insert({s.a, s.b}).second, what);
            QCOMPARE(drawn, played);
            QCOMPARE(m.ahead, hanoi::hintPath(3, position(w)));
        };
        checkManual("start");
        QVERIFY(w.clickIfUsable(w.button("ButtonMvt13")));
        trail.push_back(position(w));
        checkManual("button");
        QApplication::setActiveWindow(w.form.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(int(w.board().HAUTEUR[2]), 1);
        trail.push_back(position(w));
        checkManual("keys");
        const std::uint32_t back = trail[trail.size() - 2];  // disc 2 back onto tower 1
        QTest::mouseClick(v, Qt::LeftButton, {}, v->pointAt(back).toPoint());
        QCOMPARE(position(w), back);
        trail.push_back(back);
        checkManual("click");
        checkScreenIsAFreshDrawing(v);
        // A restack and more moves than the last game had, all before the
        // graph catches up: it draws the new game only.
        w.find<QAction>("MenuModeManuel")->trigger();
        trail = {position(w)};
        for (const char *move : {"ButtonMvt12", "ButtonMvt13", "ButtonMvt23", "ButtonMvt12", "ButtonMvt31"}) {
            w.button(move)->click();
            trail.push_back(position(w));
        }
        checkManual("restack and moves");
        checkScreenIsAFreshDrawing(v);
        w.menu("MenuModeManuel");
        trail = {position(w)};
        checkManual("restack");
        checkScreenIsAFreshDrawing(v);

        // The replay, with four discs, the window open all along.
        w.openReplay(4);
        const hanoi::StateGraph graph(4);
        const auto checkReplay = [&](const char *what) {
            QApplication::processEvents();
            const GraphMarks &m = v->marks();
            QVERIFY2(m.automatic && !m.manual, what);
            QCOMPARE(m.move, w.form->replay().move());
            QCOMPARE(m.current, position(w));
            QCOMPARE(m.current, graph.solutionPath()[m.move]);
        };
        checkReplay("start");
        QCOMPARE(labelText(w, "LabelGraphe").left(9), QString("4 disques"));
        for (const char *action : {"AvanceUnMvt", "AvanceUnMvt", "AvanceUnAppel", "AvanceUnAppel", "ReculeUnMvt",
                                   "ReculeUnAppel"}) {
            QVERIFY(w.clickIfUsable(w.button(action)));
            checkReplay(action);
        }
        checkScreenIsAFreshDrawing(v);
        QWidget *execution = w.openExecutionWindow();
        const std::uint32_t k = w.form->replay().move();
        while (w.form->replay().move() == k)
            QVERIFY(w.clickIfUsable(w.button("AvanceUneInstruction")));
        checkReplay("instruction");
        execution->hide();
        checkScreenIsAFreshDrawing(v);
    }

    // A move with the window open repaints only the marks it changed.
    void aMoveRepaintsOnlyItsMarks()
    {
        WindowDriver w;
        w.pickCount(9);
        w.menu("MenuModeManuel");
        w.openGraphWindow();
        GraphView *v = view(w);
        // The focus on the button first: the view, docked in the window,
        // draws itself anew when it loses the focus.
        w.button("ButtonMvt13")->setFocus();
        checkScreenIsAFreshDrawing(v);
        PaintRecorder recorder(v);
        QVERIFY(w.clickIfUsable(w.button("ButtonMvt13")));  // the hint's first move with nine discs
        QTRY_VERIFY(!recorder.painted.isEmpty());
        QApplication::processEvents();
        const QRect painted = recorder.painted.boundingRect();
        QVERIFY2(painted.width() * painted.height() * 20 < v->width() * v->height(),
                 qPrintable(QString("%1 x %2").arg(painted.width()).arg(painted.height())));
        checkScreenIsAFreshDrawing(v);
        // Off the shortest way, the hint's path is drawn anew where it changed.
        QVERIFY(w.clickIfUsable(w.button("ButtonMvt32")));
        checkScreenIsAFreshDrawing(v);
    }

    // By hand, a click on a position one move away makes that move through
    // the move's button (its count and announcement); a click anywhere else,
    // or during the replay, changes nothing.
    void clickingANeighbourMakesTheMove()
    {
        WindowDriver w;
        w.pickCount(3);
        w.menu("MenuModeManuel");
        w.openGraphWindow();
        GraphView *v = view(w);
        const auto click = [&](std::uint32_t index) {
            QTest::mouseClick(v, Qt::LeftButton, {}, v->pointAt(index).toPoint());
            QApplication::processEvents();
        };
        const std::uint32_t start = position(w);
        click(hanoi::fullTowerIndex(3, 3));
        click(start);
        QCOMPARE(position(w), start);
        QCOMPARE(labelText(w, "LabelCoups"), "Coups jou\u00e9s" + kNbsp + ": 0 (minimum" + kNbsp + ": 7)");

        hanoi::Position disc1OnThree = hanoi::positionOf(w.board());
        disc1OnThree[1] = 3;
        click(hanoi::indexOf(3, disc1OnThree));
        QCOMPARE(position(w), hanoi::indexOf(3, disc1OnThree));
        QCOMPARE(labelText(w, "LabelCoups"), "Coups jou\u00e9s" + kNbsp + ": 1 (minimum" + kNbsp + ": 7)");
        QCOMPARE(announced(w), QString("Disque 1, Tour 1 vers Tour 3. Coups jou\u00e9s : 1, minimum : 7."));
        w.checkDiscWidgetsMatchBoard();

        w.menu("MenuModeAutomatic");
        QApplication::processEvents();
        click(hanoi::indexOf(3, disc1OnThree));
        QCOMPARE(w.form->replay().move(), 0u);
        QCOMPARE(position(w), start);
    }

    // Pointing at a position tells it, and its distance to the goal.
    void tooltipTellsThePosition()
    {
        WindowDriver w;
        w.pickCount(3);
        w.openGraphWindow();
        GraphView *v = view(w);
        const struct {
            std::vector<int> towers;  // of discs 1..3
            const char *text;
        } cases[] = {
            {{3, 3, 3},
             "Tour 1\u00a0: vide. Tour 2\u00a0: vide. Tour 3\u00a0: disques 3, 2, 1.\n"
             "Le but est atteint."},
            {{2, 1, 1},
             "Tour 1\u00a0: disques 3, 2. Tour 2\u00a0: disque 1. Tour 3\u00a0: vide.\n"
             "Au moins 7 mouvements jusqu'au but."},
            {{1, 3, 3},
             "Tour 1\u00a0: disque 1. Tour 2\u00a0: vide. Tour 3\u00a0: disques 3, 2.\n"
             "Au moins 1 mouvement jusqu'au but."},
        };
        for (const auto &c : cases) {
            hanoi::Position p{};
            for (int d = 1; d <= 3; ++d)
                p[d] = hanoi::TOUR(c.towers[d - 1]);
            const QPoint at = v->pointAt(hanoi::indexOf(3, p)).toPoint() + QPoint(2, 1);
            QHelpEvent help(QEvent::ToolTip, at, v->mapToGlobal(at));
            QApplication::sendEvent(v, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QString::fromUtf8(c.text));
        }
        const QPoint empty(4, v->height() / 2);  // left of the triangle
        QHelpEvent help(QEvent::ToolTip, empty, v->mapToGlobal(empty));
        QApplication::sendEvent(v, &help);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The wheel zooms at the pointer, a drag pans, "Ajuster" fits; the
    // picture is drawn again once a zoom ends.
    void wheelZoomsAtThePointerAndDragPans()
    {
        WindowDriver w;
        w.pickCount(6);
        w.openGraphWindow();
        GraphView *v = view(w);
        QTRY_VERIFY(v->settled());
        const std::uint32_t target = 200;
        const QPointF at = v->pointAt(target);
        QWheelEvent wheel(at, v->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &wheel);
        QCOMPARE(v->viewport().zoom(), 1.5625);
        QVERIFY(std::abs(v->pointAt(target).x() - at.x()) < 1e-6 && std::abs(v->pointAt(target).y() - at.y()) < 1e-6);
        QVERIFY(!v->settled());
        QTRY_VERIFY(v->settled());
        checkScreenIsAFreshDrawing(v);

        const QPoint from = at.toPoint(), to = from + QPoint(-30, -20);
        const auto send = [v](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent e(type, p, v->mapToGlobal(p), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(v, &e);
        };
        const std::uint32_t before = position(w);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + QPoint(-15, -10), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(v->pointAt(target).toPoint(), to);
        QCOMPARE(position(w), before);
        checkScreenIsAFreshDrawing(v);

        QTest::mouseClick(w.button("BoutonAjuster"), Qt::LeftButton);
        QCOMPARE(v->viewport().zoom(), 1.0);
        QTRY_VERIFY(v->settled());
        checkScreenIsAFreshDrawing(v);
    }

    // G opens the window from the main window; there + and − zoom around
    // the current position, Alt and the arrows pan, 0 fits, each saying
    // what it did, T says the board
    // and how far the goal is, the tower keys play, Escape closes it and
    // Ctrl+Q quits.
    void keys()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        key(Qt::Key_G);
        QWidget *window = w.find("FenetreGraphe");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        GraphView *v = view(w);
        QCOMPARE(QApplication::focusWidget(), v);
        QCOMPARE(window->windowTitle(), "Pilorine " + QString(QChar(0x2014)) + " graphe des positions");

        // Each says what it did.
        key(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(announced(w), QString::fromUtf8("Vue entière : rien à déplacer."));
        const QPointF current = v->pointAt(position(w));
        key(Qt::Key_Plus);
        QCOMPARE(announced(w), QString("Zoom 1,3 fois."));
        key(Qt::Key_Plus);
        QCOMPARE(v->viewport().zoom(), 1.5625);
        QCOMPARE(announced(w), QString("Zoom 1,6 fois."));
        key(Qt::Key_Minus);
        QCOMPARE(v->viewport().zoom(), 1.25);
        QVERIFY((v->pointAt(position(w)) - current).manhattanLength() < 1e-6);  // around the current position
        // Alt and the arrows look further away, as a drag does.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Plus);
        QCOMPARE(announced(w), QString("Zoom 2,4 fois."));
        const QPointF zoomed = v->pointAt(position(w));
        key(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(v->pointAt(position(w)).y(), zoomed.y() - v->height() / 4);
        QCOMPARE(announced(w), QString::fromUtf8("Vue déplacée vers le bas."));
        key(Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(v->pointAt(position(w)).x(), zoomed.x() + v->width() / 4);
        QCOMPARE(announced(w), QString::fromUtf8("Vue déplacée vers la gauche."));
        key(Qt::Key_Up, Qt::AltModifier);
        key(Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(v->pointAt(position(w)), zoomed);
        QCOMPARE(announced(w), QString::fromUtf8("Vue déplacée vers la droite."));
        // The start is the top corner: the view goes no higher.
        for (int i = 0; i < 8; ++i)
            key(Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(announced(w), QString::fromUtf8("Déjà en haut du graphe."));
        while (v->viewport().zoom() < v->viewport().maxZoom())
            key(Qt::Key_Plus);
        key(Qt::Key_Plus);
        QCOMPARE(announced(w), "Zoom au plus fort : " + QString::number(std::round(v->viewport().maxZoom() * 10) / 10)
                                                          .replace('.', ',') + " fois.");
        key(Qt::Key_0);
        QCOMPARE(v->viewport().zoom(), 1.0);
        QCOMPARE(announced(w), QString::fromUtf8("Vue entière."));
        QTRY_VERIFY(v->settled());

        key(Qt::Key_T);
        QCOMPARE(announced(w), QString("Tour 1 : disques 4, 3, 2, 1. Tour 2 : vide. Tour 3 : vide. "
                                       "Au moins 15 mouvements jusqu'au but."));
        key(Qt::Key_1);
        key(Qt::Key_2);
        QCOMPARE(int(w.board().HAUTEUR[2]), 1);
        QApplication::processEvents();
        QCOMPARE(labelText(w, "LabelPosition"), QString("Au moins 14 mouvements jusqu'au but."));

        key(Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(w.form->isVisible());
        w.activate();
        key(Qt::Key_G);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.form->isVisible());
    }

    // On the graph, ↓ and ↑ read the current position's neighbours round
    // and round, ringing the one read, and Enter plays it through its
    // move's button, by hand only; elsewhere in the window ↓ reads nothing,
    // and → still steps the replay.
    void neighboursFromTheKeyboard()
    {
        WindowDriver w;
        w.activate();
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        const auto openGraph = [&] {
            QWidget *window = w.openGraphWindow();
            QApplication::setActiveWindow(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
            view(w)->setFocus();
        };
        openGraph();
        key(Qt::Key_Return);  // before any mode
        QCOMPARE(announced(w), QString::fromUtf8("Aucune partie en cours : Entrée ne joue qu'en mode manuel."));

        w.activate();
        w.menu("MenuModeManuel");
        openGraph();
        const QString first = QString::fromUtf8(
            "Voisin 1 sur 2 : disque 1, Tour 1 vers Tour 2 ; Tour 1 : disques 4, 3, 2. Tour 2 : disque 1. "
            "Tour 3 : vide. 14 mouvements jusqu'au but, plus près du but.");
        const QString second = QString::fromUtf8(
            "Voisin 2 sur 2 : disque 1, Tour 1 vers Tour 3 ; Tour 1 : disques 4, 3, 2. Tour 2 : vide. "
            "Tour 3 : disque 1. 15 mouvements jusqu'au but, ni plus près ni plus loin.");
        key(Qt::Key_Return);
        QCOMPARE(announced(w), QString("Choisissez d'abord un voisin avec Haut ou Bas."));
        key(Qt::Key_Down);
        QCOMPARE(announced(w), first);
        QCOMPARE(view(w)->chosen(), std::optional<std::uint32_t>(1));  // ringed: disc 1 on Tour 2
        key(Qt::Key_Down);
        QCOMPARE(announced(w), second);
        key(Qt::Key_Down);
        QCOMPARE(announced(w), first);
        key(Qt::Key_Up);
        QCOMPARE(announced(w), second);
        QCOMPARE(view(w)->chosen(), std::optional<std::uint32_t>(2));
        checkScreenIsAFreshDrawing(view(w));
        key(Qt::Key_Enter);  // the keypad's
        QCOMPARE(int(w.board().HAUTEUR[3]), 1);
        QApplication::processEvents();
        QVERIFY(!view(w)->chosen());
        checkScreenIsAFreshDrawing(view(w));
        QCOMPARE(announced(w), QString::fromUtf8("Disque 1, Tour 1 vers Tour 3. Coups joués : 1, minimum : 15."));
        QCOMPARE(labelText(w, "LabelCoups"), "Coups jou\u00e9s" + kNbsp + ": 1 (minimum" + kNbsp + ": 15)");
        // From the new position: its neighbours, from the last one up.
        key(Qt::Key_Return);
        QCOMPARE(announced(w), QString("Choisissez d'abord un voisin avec Haut ou Bas."));
        key(Qt::Key_Up);
        QCOMPARE(announced(w), QString::fromUtf8(
                                   "Voisin 3 sur 3 : disque 1, Tour 3 vers Tour 2 ; Tour 1 : disques 4, 3, 2. "
                                   "Tour 2 : disque 1. Tour 3 : vide. 14 mouvements jusqu'au but, plus près du but."));
        key(Qt::Key_Up);
        QCOMPARE(announced(w), QString::fromUtf8(
                                   "Voisin 2 sur 3 : disque 1, Tour 3 vers Tour 1 ; Tour 1 : disques 4, 3, 2, 1. "
                                   "Tour 2 : vide. Tour 3 : vide. 15 mouvements jusqu'au but, ni plus près ni plus loin."));
        key(Qt::Key_Up);
        QCOMPARE(announced(w), QString::fromUtf8(
                                   "Voisin 1 sur 3 : disque 2, Tour 1 vers Tour 2 ; Tour 1 : disques 4, 3. "
                                   "Tour 2 : disque 2. Tour 3 : disque 1. 15 mouvements jusqu'au but, ni plus près ni plus loin."));
        key(Qt::Key_Return);
        QCOMPARE(int(w.board().HAUTEUR[2]), 1);
        QCOMPARE(labelText(w, "LabelCoups"), "Coups jou\u00e9s" + kNbsp + ": 2 (minimum" + kNbsp + ": 15)");
        // Disc 1 onto Tour 1, nearer; from there, back is further.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(int(w.board().HAUTEUR[1]), 3);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(announced(w), QString::fromUtf8(
                                   "Voisin 2 sur 3 : disque 1, Tour 1 vers Tour 3 ; Tour 1 : disques 4, 3. "
                                   "Tour 2 : disque 2. Tour 3 : disque 1. 15 mouvements jusqu'au but, plus loin du but."));
        // On the window's button, ↓ reads nothing.
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.find("BoutonAjuster"));
        const QString before = announced(w);
        key(Qt::Key_Down);
        QCOMPARE(announced(w), before);

        // In the replay, ↓ reads, Enter says why it plays nothing, → steps.
        w.activate();
        w.menu("MenuModeAutomatic");
        openGraph();
        key(Qt::Key_Down);
        QCOMPARE(announced(w), first);
        key(Qt::Key_Return);
        QCOMPARE(announced(w), QString::fromUtf8("Mode automatique : Entrée ne joue qu'en mode manuel."));
        QCOMPARE(w.form->replay().move(), 0u);
        QCOMPARE(position(w), 0u);
        key(Qt::Key_Right);
        QCOMPARE(w.form->replay().move(), 1u);
    }

    // The view is the window's focused control as soon as the window
    // shows, before it is active or its contents laid out: the platform may
    // activate it at any moment (with no window manager and a screen reader,
    // activated in between, the window had no focused control and the
    // graph's keys did nothing).
    void viewFocusedOnceShown()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        QTest::mouseClick(w.button("BoutonGraphe"), Qt::LeftButton);
        GraphView *v = view(w);
        QVERIFY(v->isVisible());
        QCOMPARE(v->window()->focusWidget(), v);
        QWidget *window = w.find("FenetreGraphe");
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), v);
        QTest::keyClick(v, Qt::Key_Down);
        QVERIFY2(announced(w).startsWith("Voisin 1 sur 2"), qPrintable(announced(w)));
    }

    // The window stays open across counts and modes, drawn for the count
    // in play; it tells a screen reader what it shows.
    void staysOpenAndSaysWhatItShows()
    {
        WindowDriver w;
        QWidget *window = w.openGraphWindow();
        w.pickCount(5);
        QApplication::processEvents();
        QVERIFY(window->isVisible());
        QCOMPARE(labelText(w, "LabelGraphe"),
                 "5 disques" + kNbsp + ": 243 positions, 363 mouvements possibles entre elles.");
        QCOMPARE(view(w)->marks().current, 0u);
        w.menu("MenuModeManuel");
        QApplication::processEvents();
        QVERIFY(window->isVisible());
        QCOMPARE(w.find("LabelLegende")->accessibleName(),
                 "Point rouge" + kNbsp + ": la position actuelle" + kNbsp + "; trait violet" + kNbsp
                     + ": vos mouvements" + kNbsp + "; trait vert" + kNbsp
                     + ": le plus court chemin jusqu'au but.");
        w.menu("MenuModeAutomatic");
        QApplication::processEvents();
        QVERIFY(window->isVisible());
        QVERIFY(w.find("LabelLegende")->accessibleName().contains("trait orange" + kNbsp
                                                                  + ": la solution r\u00e9cursive"));
        // A panel named by its title, in its dock.
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Grouping);
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), window->windowTitle());
        QCOMPARE(window->accessibleDescription(),
                 labelText(w, "LabelGraphe") + ' ' + w.find("LabelLegende")->accessibleName());
        for (QWidget *c : window->findChildren<QWidget *>())
            if (c->focusPolicy() != Qt::NoFocus)
                QVERIFY2(!QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name).isEmpty(),
                         qPrintable(c->objectName()));
        QCOMPARE(view(w)->accessibleName(), QString("Graphe des positions"));
    }

    // Floated by its title's button, it goes where it covers none of the
    // board and stays on the screen, as large as the room allows; it keeps
    // the place the pupil gives it, and docks back. (Run on several
    // screens.)
    void floatsWhereItCoversNothing()
    {
        WindowDriver w;
        w.openReplay(3);
        QWidget *window = w.openGraphWindow();
        auto *dock = w.find<QDockWidget>("DockGraphe");
        QCOMPARE(window->parentWidget(), dock);
        QWidget *client = w.find("ClientArea");
        const auto boardShown = [client] {
            return QRect(client->mapToGlobal(QPoint(0, 0)), client->size())
                   & QRect(client->parentWidget()->mapToGlobal(QPoint(0, 0)), client->parentWidget()->size());
        };
        dock->setFloating(true);
        QTRY_VERIFY(dock->isWindow() && dock->isVisible());
        QApplication::processEvents();
        const QRect available = dock->screen()->availableGeometry();
        QTRY_VERIFY(available.contains(dock->frameGeometry()));
        const QRect board = boardShown();
        // Where the screen has room beside the window's board.
        const int least = dock->minimumSizeHint().width() + dock->frameGeometry().width() - dock->width();
        const bool room = std::max(available.right() - board.right(), board.left() - available.left()) >= least;
        if (room)
            QVERIFY2(!dock->frameGeometry().intersects(board),
                     qPrintable(QString("%1,%2 %3x%4").arg(dock->x()).arg(dock->y()).arg(dock->width()).arg(dock->height())));
        // Its keys work there as docked.
        QApplication::setActiveWindow(dock);
        QVERIFY(QTest::qWaitForWindowActive(dock));
        view(w)->setFocus();
        QTest::keyClick(view(w), Qt::Key_Plus);
        QCOMPARE(announced(w), QString("Zoom 1,3 fois."));
        // Moved by the pupil, still on the screen.
        dock->move(dock->pos() + QPoint(dock->frameGeometry().center().x() > available.center().x() ? -10 : 10, 0));
        const QRect kept = dock->geometry();
        window->hide();
        QVERIFY(!dock->isVisible());
        w.openGraphWindow();
        QCOMPARE(dock->geometry(), kept);
        dock->setFloating(false);
        QTRY_VERIFY(!dock->isWindow());
        QCOMPARE(window->window(), w.form.get());
    }
};

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
