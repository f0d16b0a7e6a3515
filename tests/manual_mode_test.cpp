// Manual play and the choice of the number of discs, through the real widgets.

#include "window_driver.h"

#include <QRandomGenerator>

namespace {

// Source tower, then target tower. The digits complete a "ButtonMvt" name and, through m[0] - '0',
// give the tower numbers for MVTPOSSIBLE. enabledMoves() reports in this order, so expected
// strings must list their moves in it too.
const char *const kMoves[] = {"12", "13", "21", "23", "31", "32"};

// The move buttons a user can press now, as "12 13 ...".
QString enabledMoves(const WindowDriver &w)
{
    QStringList enabled;
    for (const char *m : kMoves)
        if (w.button(QString("ButtonMvt") + m)->isEnabled())
            enabled << m;
    return enabled.join(' ');
}

}  // namespace

// Each test builds its own WindowDriver, so no game carries over from one to the next. A new
// window starts with four discs, which the tests that pick no count rely on.
class ManualModeTest : public QObject {
    Q_OBJECT

private slots:
    void commandRestacksAndOpensTheManualPage()
    {
        WindowDriver w;
        w.menu("MenuModeManuel");
        QCOMPARE(w.currentPage(), QString("PageManuel"));
        QCOMPARE(w.notebook()->tabText(0), QString("Mode manuel"));
        QCOMPARE(w.notebook()->tabText(1), QString(""));
        QVERIFY(w.notebook()->isTabEnabled(0));
        QVERIFY(!w.notebook()->isTabEnabled(1));
        QCOMPARE(enabledMoves(w), QString("12 13"));
        w.checkDiscWidgetsMatchBoard();

        // Playing, then choosing the command again, starts over.
        w.clickIfUsable(w.button("ButtonMvt13"));
        // Two discs have now left tower 1, so finding 4 there after the command proves a restack.
        w.clickIfUsable(w.button("ButtonMvt12"));
        w.menu("MenuModeManuel");
        QCOMPARE(int(w.board().HAUTEUR[1]), 4);
        QCOMPARE(enabledMoves(w), QString("12 13"));
        w.checkDiscWidgetsMatchBoard();
    }

    // Each step is "move:enabled moves after it".
    void enabledButtonsFollowTheRule_data()
    {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("one disc there and back") << 1 << QStringList{"13:31 32", "31:12 13"};
        QTest::newRow("one disc round the towers")
            << 1 << QStringList{"12:21 23", "23:31 32", "32:21 23", "21:12 13"};
        QTest::newRow("two discs, small one aside")
            << 2 << QStringList{"12:13 21 23"};
        // Traced: 12 puts disc 1 on tower 2, 13 puts disc 2 on tower 3, 23 completes the pile
        // there. 31 then takes disc 1 back to tower 1, and 13 32 stay open because it may go onto
        // disc 2 or the empty tower.
        QTest::newRow("two discs solved, play goes on")
            << 2 << QStringList{"12:13 21 23", "13:21 23 31", "23:31 32", "31:12 13 32"};
        QTest::newRow("three discs, every tower busy")
            << 3 << QStringList{"13:12 31 32", "12:21 31 32", "32:13 21 23"};
        QTest::newRow("nine discs, first moves")
            << 9 << QStringList{"12:13 21 23", "13:21 23 31", "21:12 13 32"};
    }
    void enabledButtonsFollowTheRule()
    {
        QFETCH(int, discs);
        QFETCH(QStringList, steps);
        WindowDriver w;
        // The count comes first: picking one returns to PageRegles and disables the tabs, so the
        // command has to open the manual page afterwards.
        w.pickCount(discs);
        w.menu("MenuModeManuel");
        for (const QString &step : steps) {
            const QString move = step.section(':', 0, 0);
            QVERIFY2(w.clickIfUsable(w.button("ButtonMvt" + move)), qPrintable(step));
            QCOMPARE(enabledMoves(w), step.section(':', 1));
            w.checkDiscWidgetsMatchBoard();
        }
    }

    void randomPlayKeepsBoardAndWidgetsInStep()
    {
        // Drawn apart from the generator so that the warning below can print it; the same seed
        // gives the same counts and clicks.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        WindowDriver w;
        for (int game = 0; game < 6; ++game) {
            // The upper bound is exclusive: 1 to 9 discs.
            const int discs = random.bounded(1, 10);
            w.pickCount(discs);
            w.menu("MenuModeManuel");
            for (int click = 0; click < 120; ++click) {
                QList<QPushButton *> usable;
                for (const char *m : kMoves)
                    if (w.button(QString("ButtonMvt") + m)->isEnabled())
                        usable << w.button(QString("ButtonMvt") + m);
                // Disc 1 is on top of its tower and fits on both others, so at least two moves
                // exist in any position. An empty list would also leave bounded() no range to draw
                // from.
                QVERIFY(!usable.isEmpty());
                w.clickIfUsable(usable[random.bounded(usable.size())]);

                w.checkBoardInvariants();
                w.checkDiscWidgetsMatchBoard();
                for (const char *m : kMoves)
                    QCOMPARE(w.button(QString("ButtonMvt") + m)->isEnabled(),
                             w.board().MVTPOSSIBLE(m[0] - '0', m[1] - '0'));
                // A QtTest check that fails inside a called function returns only from that
                // function, so the loop has to ask for itself and stop.
                if (QTest::currentTestFailed())
                    qWarning("random play failed with seed %u, %d discs, click %d", seed, discs, click);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    void pickingACountStacksThatManyDiscs()
    {
        WindowDriver w;
        // Rises and falls alternate, so discs get both shown and hidden, and no count equals the
        // one before it. The list must end with 5 for the geometry check after the loop.
        for (int n : {1, 9, 2, 8, 3, 7, 4, 6, 5}) {
            w.menu("MenuModeManuel");
            w.clickIfUsable(w.button("ButtonMvt13"));
            w.pickCount(n);
            QCOMPARE(int(w.board().N), n);
            QCOMPARE(int(w.board().HAUTEUR[1]), n);
            // Level 1 is the bottom and holds the largest disc: with n = 4, level 1 holds disc 4
            // and level 4 holds disc 1.
            for (int level = 1; level <= n; ++level)
                QCOMPARE(int(w.board().PLANCHE[1][level]), n + 1 - level);
            w.checkDiscWidgetsMatchBoard();
            QCOMPARE(w.currentPage(), QString("PageRegles"));
            QCOMPARE(w.notebook()->tabText(0), QString(""));
            QVERIFY(!w.notebook()->isTabEnabled(0));
            QVERIFY(!w.notebook()->isTabEnabled(1));
        }
        // With five discs, disc 1 lies on four others of 25 pixels each, hence 100 above the
        // bottom row at y = 325.
        QCOMPARE(w.find("Panel1")->geometry(), QRect(180, 325, 40, 25).translated(0, -100));
    }

    void pickingTheCountAlreadyShownRestacks()
    {
        WindowDriver w;
        w.menu("MenuModeManuel");
        w.clickIfUsable(w.button("ButtonMvt12"));
        w.clickIfUsable(w.button("ButtonMvt13"));
        QCOMPARE(int(w.board().HAUTEUR[1]), 2);
        // The index stays the same here, so the restack cannot depend on a change of index.
        w.pickCount(4);
        QCOMPARE(int(w.board().HAUTEUR[1]), 4);
        w.checkDiscWidgetsMatchBoard();
        QCOMPARE(w.currentPage(), QString("PageRegles"));
        QVERIFY(!w.notebook()->isTabEnabled(0));
    }

    void settingTheCountFromCodeChangesNothingElse()
    {
        WindowDriver w;
        w.menu("MenuModeManuel");
        w.clickIfUsable(w.button("ButtonMvt13"));
        const auto heights = w.board().HAUTEUR;
        // Index 8 is the ninth entry, nine discs. setCurrentIndex() does not emit activated(), the
        // signal of a user's pick, so the game must go on with four.
        w.count()->setCurrentIndex(8);
        QCOMPARE(int(w.board().N), 4);
        QCOMPARE(w.board().HAUTEUR, heights);
        QCOMPARE(w.currentPage(), QString("PageManuel"));
        QVERIFY(!w.find("Panel9")->isVisible());
        QCOMPARE(enabledMoves(w), QString("12 31 32"));
    }

    void hiddenDiscsKeepTheirPlace()
    {
        WindowDriver w;
        w.menu("MenuModeManuel");
        // Discs 1 and 2 end up on tower 3, which frees tower 2 for disc 3.
        for (const char *m : {"12", "13", "23", "12"})  // disc 3 ends alone on tower 2
            QVERIFY(w.clickIfUsable(w.button(QString("ButtonMvt") + m)));
        const QPoint disc3(540, 325);
        QCOMPARE(w.find("Panel3")->pos(), disc3);

        // Disc 3 is now out of the game; its panel must be hidden where it stood, not moved back
        // to tower 1.
        w.pickCount(2);
        QVERIFY(!w.find("Panel3")->isVisible());
        QCOMPARE(w.find("Panel3")->pos(), disc3);
        w.menu("MenuModeManuel");  // dresses the discs again, moves no hidden one
        QCOMPARE(w.find("Panel3")->pos(), disc3);
        QCOMPARE(w.find("Panel3")->size(), QSize(120, 25));
        w.checkDiscWidgetsMatchBoard();
    }
};

QTEST_MAIN(ManualModeTest)
#include "manual_mode_test.moc"
