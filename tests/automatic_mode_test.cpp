// Automatic mode: the recorded solution replayed with the two step buttons.

#include "window_driver.h"

namespace {

// What the step buttons read while they can step; at the two ends of the replay they read "Début"
// and "Fin" and are off.
const QString kRecule = "Recule d'un mouvement";
const QString kAvance = "Avance d'un mouvement";

}  // namespace

// Each test makes its own WindowDriver, so none inherits another's disc count, mode or place in
// the replay; a test that picks no count plays with four discs.
class AutomaticModeTest : public QObject {
    Q_OBJECT

    // Caption and enabled state of both step buttons, as "caption|on/off".
    static QString state(const QPushButton *b)
    {
        return b->text() + (b->isEnabled() ? "|on" : "|off");
    }
    static void checkStepButtons(const WindowDriver &w, const QString &recule, const QString &avance)
    {
        QCOMPARE(state(w.button("ReculeUnMvt")), recule);
        QCOMPARE(state(w.button("AvanceUnMvt")), avance);
    }
    // QVERIFY returns from the function it stands in: an unusable button ends the remaining
    // clicks, but the calling test runs on to its next check, already marked as failed.
    static void forward(WindowDriver &w, int clicks)
    {
        for (int i = 0; i < clicks; ++i)
            QVERIFY(w.clickIfUsable(w.button("AvanceUnMvt")));
    }
    static void back(WindowDriver &w, int clicks)
    {
        for (int i = 0; i < clicks; ++i)
            QVERIFY(w.clickIfUsable(w.button("ReculeUnMvt")));
    }

private slots:
    void stepButtonsFollowTheCursor_data()
    {
        QTest::addColumn<int>("discs");
        QTest::newRow("1 disc") << 1;
        QTest::newRow("4 discs") << 4;
        QTest::newRow("9 discs") << 9;
    }
    void stepButtonsFollowTheCursor()
    {
        QFETCH(int, discs);
        // Moving n discs takes 2^n - 1 moves: 1 for one disc, 15 for four, 511 for nine.
        const int moves = (1 << discs) - 1;
        WindowDriver w;
        w.pickCount(discs);
        w.menu("MenuModeAutomatic");

        QCOMPARE(w.currentPage(), QString("PageAutomatic"));
        QCOMPARE(w.notebook()->tabText(1), QString("Mode automatique"));
        // Tab 0 stays in the strip, disabled and without its caption, rather than being removed,
        // so the automatic page keeps index 1.
        QCOMPARE(w.notebook()->tabText(0), QString(""));
        QVERIFY(w.notebook()->isTabEnabled(1));
        QVERIFY(!w.notebook()->isTabEnabled(0));
        QCOMPARE(w.form->film().NBMVT, quint32(moves));
        checkStepButtons(w, "Début|off", kAvance + "|on");
        QVERIFY(!w.clickIfUsable(w.button("ReculeUnMvt")));

        if (moves > 1) {
            // Integer division leaves the odd move to the second half: with four discs, 7 moves
            // then 8, which together reach the end at 15.
            forward(w, moves / 2);
            checkStepButtons(w, kRecule + "|on", kAvance + "|on");
            w.checkDiscWidgetsMatchBoard();
            forward(w, moves - moves / 2);
        } else {
            forward(w, 1);
        }
        checkStepButtons(w, kRecule + "|on", "Fin|off");
        QCOMPARE(int(w.board().HAUTEUR[3]), discs);
        w.checkBoardInvariants();
        w.checkDiscWidgetsMatchBoard();
        QVERIFY(!w.clickIfUsable(w.button("AvanceUnMvt")));

        back(w, 1);
        // With a single move, one step back from the end is already the start; otherwise both
        // buttons are usable.
        checkStepButtons(w, moves > 1 ? kRecule + "|on" : "Début|off", kAvance + "|on");
        back(w, moves - 1);
        checkStepButtons(w, "Début|off", kAvance + "|on");
        QCOMPARE(int(w.board().HAUTEUR[1]), discs);
        w.checkDiscWidgetsMatchBoard();
    }

    void firstThreeMovesWithFourDiscs()
    {
        WindowDriver w;
        w.menu("MenuModeAutomatic");
        // Top left corners. A disc is 40 pixels wide times its number and 25 high, centred on its
        // tower: disc 1 at 580 has its centre at 600, disc 2 at 960 has its own at 1000. Disc 1
        // then lands on disc 2, so it stands 25 higher, at 300, and 980 + 20 is 1000 again.
        const QPoint disc1OnTower2(580, 325), disc2OnTower3(960, 325), disc1OnTower3(980, 300);
        forward(w, 1);
        QCOMPARE(w.find("Panel1")->pos(), disc1OnTower2);
        forward(w, 1);
        QCOMPARE(w.find("Panel2")->pos(), disc2OnTower3);
        forward(w, 1);
        QCOMPARE(w.find("Panel1")->pos(), disc1OnTower3);
        w.checkDiscWidgetsMatchBoard();
    }

    void manualModeInTheMiddleOfAReplay()
    {
        WindowDriver w;
        w.menu("MenuModeAutomatic");
        forward(w, 6);
        w.menu("MenuModeManuel");
        // The mode change undoes the six replayed moves: all four discs are on tower 1 again, not
        // where the replay left them.
        QCOMPARE(int(w.board().HAUTEUR[1]), 4);
        w.checkDiscWidgetsMatchBoard();
        QCOMPARE(w.currentPage(), QString("PageManuel"));
        QCOMPARE(w.notebook()->tabText(1), QString(""));
        QVERIFY(!w.notebook()->isTabEnabled(1));
        QVERIFY(!w.button("AvanceUnMvt")->isEnabled());  // its page is disabled
        QCOMPARE(w.form->film().PTMVT, 0u);
    }

    void newCountInTheMiddleOfAReplayThenAFreshFilm()
    {
        WindowDriver w;
        w.pickCount(5);
        w.menu("MenuModeAutomatic");
        // 20 of the 31 moves for five discs, so the replay is away from both ends when the count
        // changes.
        forward(w, 20);
        w.pickCount(3);
        // A new count leaves automatic mode: the rules are shown and the automatic tab is disabled
        // until the mode is chosen again, with a film of 7 moves for three discs.
        QCOMPARE(w.currentPage(), QString("PageRegles"));
        QVERIFY(!w.notebook()->isTabEnabled(1));
        QCOMPARE(int(w.board().HAUTEUR[1]), 3);

        w.menu("MenuModeAutomatic");
        QCOMPARE(w.form->film().NBMVT, 7u);
        QCOMPARE(w.form->film().PTMVT, 0u);
        checkStepButtons(w, "Début|off", kAvance + "|on");
        forward(w, 1);  // the 3-disc solution opens with 1 -> 3
        QCOMPARE(int(w.board().HAUTEUR[3]), 1);
        forward(w, 6);
        checkStepButtons(w, kRecule + "|on", "Fin|off");
        QCOMPARE(int(w.board().HAUTEUR[3]), 3);
    }

    // The move label and the chain of calls, stepping both ways.
    void replayShowsTheMoveAndItsCalls_data()
    {
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("calls");
        QTest::newRow("1 disc, start") << 1 << 0 << "Mouvement 0 / 1" << "";
        QTest::newRow("1 disc, end")
            << 1 << 1 << "Mouvement 1 / 1\u00A0: disque 1, Tour 1 --> Tour 3"
            << "hanoi(1, 1, 2, 3) → deplace(1, 3)";
        // Down to the first move, each deeper call swaps its last two arguments, so an even count
        // sends the smallest disc to tower 2 first and an odd one to tower 3.
        QTest::newRow("4 discs, first move")
            << 4 << 1 << "Mouvement 1 / 15\u00A0: disque 1, Tour 1 --> Tour 2"
            << "hanoi(4, 1, 2, 3) → hanoi(3, 1, 3, 2) → hanoi(2, 1, 2, 3) → hanoi(1, 1, 3, 2) → "
               "deplace(1, 2)";
        // Seven moves take the three smaller discs away, so move 8 is the largest disc's, made by
        // the outermost call itself: the shortest chain.
        QTest::newRow("4 discs, middle move")
            << 4 << 8 << "Mouvement 8 / 15\u00A0: disque 4, Tour 1 --> Tour 3"
            << "hanoi(4, 1, 2, 3) → deplace(1, 3)";
        // Down to the last move, each deeper call swaps its second and third arguments instead,
        // and the target stays tower 3.
        QTest::newRow("4 discs, last move")
            << 4 << 15 << "Mouvement 15 / 15\u00A0: disque 1, Tour 2 --> Tour 3"
            << "hanoi(4, 1, 2, 3) → hanoi(3, 2, 1, 3) → hanoi(2, 1, 2, 3) → hanoi(1, 2, 1, 3) → "
               "deplace(2, 3)";
        QTest::newRow("9 discs, deepest chain")
            << 9 << 1 << "Mouvement 1 / 511\u00A0: disque 1, Tour 1 --> Tour 3"
            << "hanoi(9, 1, 2, 3) → hanoi(8, 1, 3, 2) → hanoi(7, 1, 2, 3) → hanoi(6, 1, 3, 2) → "
               "hanoi(5, 1, 2, 3) → hanoi(4, 1, 3, 2) → hanoi(3, 1, 2, 3) → hanoi(2, 1, 3, 2) → "
               "hanoi(1, 1, 2, 3) → deplace(1, 3)";
        QTest::newRow("9 discs, last move")
            << 9 << 511 << "Mouvement 511 / 511\u00A0: disque 1, Tour 1 --> Tour 3"
            << "hanoi(9, 1, 2, 3) → hanoi(8, 2, 1, 3) → hanoi(7, 1, 2, 3) → hanoi(6, 2, 1, 3) → "
               "hanoi(5, 1, 2, 3) → hanoi(4, 2, 1, 3) → hanoi(3, 1, 2, 3) → hanoi(2, 2, 1, 3) → "
               "hanoi(1, 1, 2, 3) → deplace(1, 3)";
    }
    void replayShowsTheMoveAndItsCalls()
    {
        QFETCH(int, discs);
        QFETCH(int, step);
        QFETCH(QString, move);
        QFETCH(QString, calls);
        const int moves = (1 << discs) - 1;
        WindowDriver w;
        w.pickCount(discs);
        w.menu("MenuModeAutomatic");
        auto *moveLabel = w.find<QLabel>("LabelMouvement");
        auto *callsLabel = w.find<QLabel>("LabelAppels");

        // The chain reads with plain spaces; the no-break ones inside a call
        // only keep it on one row.
        const auto chainShown = [&] { return callsLabel->text().replace(QChar(0x00A0), ' '); };

        // Forward to the step, then to the end and back to it.
        forward(w, step);
        QCOMPARE(moveLabel->text(), move);
        QCOMPARE(chainShown(), calls);
        // Coming back from the end must give the same texts as going forward. In the rows for a
        // last move both counts are 0, and the texts are only read again.
        forward(w, moves - step);
        back(w, moves - step);
        QCOMPARE(moveLabel->text(), move);
        QCOMPARE(chainShown(), calls);
        w.checkDiscWidgetsMatchBoard();

        // The chain fits its label, which stays inside the page, clear of the buttons.
        const QRect page = w.find("PageAutomatic")->rect();
        for (const QLabel *label : {moveLabel, callsLabel}) {
            QVERIFY(label->isVisible());
            QVERIFY(page.contains(label->geometry()));
            QVERIFY(!label->geometry().intersects(w.button("ReculeUnMvt")->geometry()));
            QVERIFY(!label->geometry().intersects(w.button("AvanceUnMvt")->geometry()));
        }
        // The height the chain needs once wrapped at the label's width: were it more than the
        // label's, the last rows would be cut off.
        QVERIFY(callsLabel->heightForWidth(callsLabel->width()) <= callsLabel->height());
    }

    void automaticModeAgainStartsOver()
    {
        WindowDriver w;
        w.menu("MenuModeAutomatic");
        // All 15 moves, so the mode is chosen again from the very end, where forward is off.
        forward(w, 15);
        w.menu("MenuModeAutomatic");
        checkStepButtons(w, "Début|off", kAvance + "|on");
        QCOMPARE(int(w.board().HAUTEUR[1]), 4);
        w.checkDiscWidgetsMatchBoard();
    }
};

QTEST_MAIN(AutomaticModeTest)
#include "automatic_mode_test.moc"
