// Each view follows the models it reads by itself: the mode changing alone,
// with neither the board nor the replay moving, reaches the graph of
// positions and the call marked on the board; whether the execution window
// is shown reaches the board alone too; and the board, told once per action,
// reaches the graph after a new count as after any move.

#include "graph/graph_view.h"
#include "replay/board_changes.h"
#include "replay/execution_shown.h"
#include "replay/play_mode.h"
#include "replay/replay.h"
#include "state_graph.h"
#include "window_driver.h"

#include <QSignalSpy>

namespace {

using Mode = PlayMode::Mode;

template <typename T>
T *model(const WindowDriver &w)
{
    T *m = w.form->findChild<T *>();
    if (!m)
        qFatal("the window has no such model");
    return m;
}

const GraphMarks &graphMarks(const WindowDriver &w)
{
    QApplication::processEvents();  // the graph catches up once the action is over
    return w.find<GraphView>("VueGraphe")->marks();
}

// The towers' roles and which of the four discs are framed.
QString callShown(const WindowDriver &w)
{
    QString shown;
    for (int t = 1; t <= 3; ++t)
        shown += w.find<QLabel>(QString("LabelRole%1").arg(t))->text() + ' ';
    for (int d = 1; d <= 4; ++d)
        shown += w.find(QString("Panel%1").arg(d))->property("framed").toBool() ? 'x' : '.';
    return shown;
}

}  // namespace

class ViewsFollowModelsTest : public QObject {
    Q_OBJECT

private slots:
    // The graph's marks and legend are those of the mode, whatever the
    // mode it was in before.
    void graphFollowsTheModeAlone()
    {
        WindowDriver w;
        w.pickCount(3);
        w.menu("MenuModeManuel");
        QWidget *graph = w.openGraphWindow();
        PlayMode *mode = model<PlayMode>(w);
        const struct {
            Mode mode;
            bool manual, automatic;
            const char *legendEnd;
        } cases[] = {
            {Mode::Automatic, false, true, "le mouvement en cours."},
            {Mode::Idle, false, false, "la position actuelle."},
            {Mode::Manual, true, false, "le plus court chemin jusqu'au but."},
            {Mode::Automatic, false, true, "le mouvement en cours."},
        };
        for (const auto &c : cases) {
            mode->set(c.mode);
            const GraphMarks &marks = graphMarks(w);
            QCOMPARE(marks.manual, c.manual);
            QCOMPARE(marks.automatic, c.automatic);
            QVERIFY2(graph->findChild<QLabel *>("LabelLegende")->accessibleName().endsWith(c.legendEnd),
                     c.legendEnd);
        }
    }

    // The call at work shows only in automatic mode, with the execution
    // window shown: each of the two, changing alone, shows or hides it.
    void callOnBoardFollowsTheModeAndTheExecutionWindowAlone()
    {
        WindowDriver w;
        w.openReplay(4);
        w.openExecutionWindow();
        for (int i = 0; i < 4; ++i)  // the entry of hanoi(3, 1, 3, 2)
            QVERIFY(w.clickIfUsable(w.button("AvanceUneInstruction")));
        const QString atWork("source but transit xxx.");
        const QString none("   ....");
        QCOMPARE(callShown(w), atWork);

        PlayMode *mode = model<PlayMode>(w);
        ExecutionShown *shown = model<ExecutionShown>(w);
        mode->set(Mode::Manual);
        QCOMPARE(callShown(w), none);
        mode->set(Mode::Automatic);
        QCOMPARE(callShown(w), atWork);
        shown->set(false);
        QCOMPARE(callShown(w), none);
        shown->set(true);
        QCOMPARE(callShown(w), atWork);
    }

    // A new count restacks every disc, and the board is told once, when
    // the stack is whole; each later action once more. After each, the
    // graph is that of the count and marks where the board stands.
    void boardTellsTheGraphOncePerActionAfterANewCount()
    {
        WindowDriver w;
        w.openGraphWindow();
        QSignalSpy told(model<BoardChanges>(w), &BoardChanges::changed);
        const auto check = [&](int count, const char *what) {
            QCOMPARE(told.count(), count);
            const GraphMarks &marks = graphMarks(w);
            QVERIFY2(marks.current == hanoi::indexOf(w.board()), what);
            QVERIFY2(w.find<QLabel>("LabelGraphe")->text().startsWith(
                         QString("%1 disques").arg(int(w.board().N))),
                     what);
        };
        w.pickCount(5);
        check(1, "new count");
        w.menu("MenuModeManuel");
        check(2, "restack");
        QVERIFY(w.clickIfUsable(w.button("ButtonMvt13")));
        check(3, "move");
        QCOMPARE(graphMarks(w).trailLength, std::size_t(2));
        w.pickCount(2);
        check(4, "new count, the game left");
        w.menu("MenuModeManuel");
        check(5, "restack after the new count");
        QVERIFY(w.clickIfUsable(w.button("ButtonMvt12")));
        check(6, "move after the new count");
        QCOMPARE(int(w.board().HAUTEUR[2]), 1);
        QCOMPARE(graphMarks(w).trailLength, std::size_t(2));
    }
};

QTEST_MAIN(ViewsFollowModelsTest)
#include "views_follow_models_test.moc"
