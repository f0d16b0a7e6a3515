// The move player on the automatic page: "Lecture" plays the solution one
// move per period, as "Avance d'un mouvement" would, on a clock the test
// moves by hand.

#include "replay/replay.h"
#include "replay/replay_player.h"
#include "private_settings.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

std::int64_t now = 0;  // the players' clock, in milliseconds

QString announced(const WindowDriver &w)
{
    QApplication::processEvents();
    return w.find("Annonces")->accessibleName();
}

const QStringList kSpeedNames{"Très lente", "Lente", "Normale", "Rapide", "Très rapide"};
const int kPeriods[] = {2000, 1000, 600, 300, 100};

}  // namespace

class MovePlayerTest : public QObject {
    Q_OBJECT

    PrivateSettings settings_;

    static ReplayPlayer *player(const WindowDriver &w)
    {
        auto *p = w.form->findChild<ReplayPlayer *>("LecteurMouvements");
        if (!p)
            qFatal("no move player");
        p->setClock([] { return now; });
        return p;
    }
    // The clock moves on, and the player's timer fires as it would.
    static void advance(ReplayPlayer *p, int ms)
    {
        now += ms;
        p->onDue();
    }
    static QString caption(const WindowDriver &w) { return w.button("BoutonLecture")->text(); }
    static std::uint32_t move(const WindowDriver &w) { return w.form->replay().move(); }
    static void key(WindowDriver &w, int k, Qt::KeyboardModifiers m = {})
    {
        QWidget *focus = QApplication::focusWidget();
        QKeyEvent down(QEvent::KeyPress, k, m);
        QApplication::sendEvent(focus ? focus : w.form.get(), &down);
    }

private slots:
    void initTestCase() { QVERIFY(settings_.use()); }
    void init() { settings_.clear(); }

    // At every speed: the first move at once, then one per period to the
    // end, where it stops on "Recommencer". Each move is said, short, only
    // where the period leaves the time to say it ("Très lente"); faster,
    // the start says that moves are not said, then only the end is.
    void playsOneMovePerPeriod_data()
    {
        QTest::addColumn<int>("speed");
        for (int s = 0; s < 5; ++s)
            QTest::newRow(qPrintable(kSpeedNames[s])) << s;
    }
    void playsOneMovePerPeriod()
    {
        QFETCH(int, speed);
        const int period = kPeriods[speed];
        // The solution for three discs, move by move: its disc, its towers.
        const int discs[] = {0, 1, 2, 1, 3, 1, 2, 1};
        const char *const towers[] = {"", "1 vers 3", "1 vers 2", "3 vers 2", "1 vers 3", "2 vers 1", "2 vers 3", "1 vers 3"};
        const bool eachMoveSaid = speed == 0;
        WindowDriver w;
        w.openReplay(3);
        ReplayPlayer *p = player(w);
        w.find<QComboBox>("ChoixVitesse")->setCurrentIndex(speed);
        QCOMPARE(caption(w), QString("Lecture"));
        QVERIFY(!p->timer()->isActive());

        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QCOMPARE(move(w), 1u);
        QCOMPARE(caption(w), QString("Pause"));
        const QString start = "Lecture, vitesse " + kSpeedNames[speed].toLower() + ".";
        QCOMPARE(announced(w), eachMoveSaid
                                   ? start + " 1 : disque 1, 1 vers 3."
                                   : start + " Les mouvements ne sont pas dits pendant la lecture ; P met en pause.");
        for (std::uint32_t k = 2; k <= 7; ++k) {
            QVERIFY(p->timer()->isActive());
            QCOMPARE(p->timer()->interval(), period);
            advance(p, period - 1);
            QCOMPARE(move(w), k - 1);
            advance(p, 1);
            QCOMPARE(move(w), k);
            w.checkDiscWidgetsMatchBoard();
            if (k < 7)
                QCOMPARE(announced(w), eachMoveSaid ? QString("%1 : disque %2, %3.").arg(k).arg(discs[k]).arg(towers[k])
                                                    : start + " Les mouvements ne sont pas dits pendant la lecture ; P met en pause.");
        }
        QCOMPARE(caption(w), QString("Recommencer"));
        QVERIFY(!p->timer()->isActive());
        QCOMPARE(int(w.board().HAUTEUR[3]), 3);
        const QString end = "Fin de la solution\u00a0: 7 mouvements.";
        QCOMPARE(announced(w), eachMoveSaid ? "7 : disque 1, 1 vers 3. " + end : end);
        advance(p, 10 * period);
        QCOMPARE(move(w), 7u);

        // Again from the start, which shows for a period before the first move.
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QCOMPARE(move(w), 0u);
        QCOMPARE(int(w.board().HAUTEUR[1]), 3);
        QCOMPARE(caption(w), QString("Pause"));
        advance(p, period - 1);
        QCOMPARE(move(w), 0u);
        advance(p, 1);
        QCOMPARE(move(w), 1u);

        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QCOMPARE(caption(w), QString("Lecture"));
        QVERIFY(!p->timer()->isActive());
        QCOMPARE(announced(w), QString("Pause au mouvement 1 sur 7."));
        advance(p, 10 * period);
        QCOMPARE(move(w), 1u);
    }

    // A step, a jump, an instruction, a guess, Home or End while playing
    // pauses first, then acts once; where it paused is said, then what the
    // command did, in one announcement.
    void commandsPauseThenActOnce_data()
    {
        QTest::addColumn<std::function<void(WindowDriver &)>>("command");
        QTest::addColumn<std::uint32_t>("moveAfter");
        QTest::addColumn<QString>("said");
        const auto click = [](const char *name) {
            return std::function<void(WindowDriver &)>(
                [name](WindowDriver &w) { QTest::mouseClick(w.button(name), Qt::LeftButton); });
        };
        const auto press = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            return std::function<void(WindowDriver &)>([k, m](WindowDriver &w) { key(w, k, m); });
        };
        // Playing 15 moves, paused at move 2.
        const QString paused = "Pause au mouvement 2 sur 15. ";
        QTest::newRow("next move") << click("AvanceUnMvt") << 3u
                                   << paused + "Mouvement 3 sur 15 : disque 1, Tour 2 vers Tour 3";
        QTest::newRow("previous move") << click("ReculeUnMvt") << 1u
                                       << paused + "Mouvement 1 sur 15 : disque 1, Tour 1 vers Tour 2";
        QTest::newRow("next call") << click("AvanceUnAppel") << 3u
                                   << paused + "Mouvement 3 sur 15 : disque 1, Tour 2 vers Tour 3. hanoi de 1, 2, 1, 3 : "
                                               "disque 1, Tour 2 vers Tour 3, en 1 mouvement";
        QTest::newRow("previous call") << click("ReculeUnAppel") << 1u
                                       << paused + "Mouvement 1 sur 15 : disque 1, Tour 1 vers Tour 2. Annulé : "
                                                   "deplace(1, 3), disque 2, Tour 1 vers Tour 3, en 1 mouvement";
        QTest::newRow("next instruction") << press(Qt::Key_Right, Qt::ShiftModifier) << 2u
                                          << paused + "Ligne 9, hanoi de n moins 1, transit, source, but : hanoi de 2, "
                                                      "1, 2, 3 appelle hanoi de 1, 2, 1, 3.";
        QTest::newRow("guess") << std::function<void(WindowDriver &)>([](WindowDriver &w) {
            w.find<QCheckBox>("CaseDevine")->click();
            QTest::mouseClick(w.button("Devine23"), Qt::LeftButton);
        }) << 3u << paused + "Bien vu : disque 1, Tour 2 vers Tour 3. Score : 1 sur 1";
        QTest::newRow("Home") << press(Qt::Key_Home) << 0u << paused + "Début : aucun mouvement joué sur 15.";
        QTest::newRow("End") << press(Qt::Key_End) << 15u << paused + "Fin : mouvement 15 sur 15.";
    }
    void commandsPauseThenActOnce()
    {
        QFETCH(std::function<void(WindowDriver &)>, command);
        QFETCH(std::uint32_t, moveAfter);
        QFETCH(QString, said);
        WindowDriver w;
        w.activate();
        w.openReplay(4);
        ReplayPlayer *p = player(w);
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        advance(p, 600);
        QCOMPARE(move(w), 2u);

        command(w);
        QCOMPARE(move(w), moveAfter);
        QCOMPARE(caption(w), QString("Lecture"));
        QVERIFY(!p->running());
        QVERIFY(!p->timer()->isActive());
        QCOMPARE(announced(w), said);
        advance(p, 5000);
        QCOMPARE(move(w), moveAfter);
    }

    // A disc-count pick or either mode stops playing: nothing is due, the
    // controls show only in automatic mode, and a new replay starts afresh.
    void countOrModeStops_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("disc count") << "count" << false;
        QTest::newRow("manual mode") << "MenuModeManuel" << false;
        QTest::newRow("automatic mode") << "MenuModeAutomatic" << true;
    }
    void countOrModeStops()
    {
        QFETCH(QString, action);
        QFETCH(bool, automatic);
        WindowDriver w;
        QVERIFY(!w.button("BoutonLecture")->isVisible());
        w.openReplay(3);
        ReplayPlayer *p = player(w);
        QVERIFY(w.button("BoutonLecture")->isVisible());
        QVERIFY(w.find("ChoixVitesse")->isVisible());
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QVERIFY(p->timer()->isActive());

        if (action == "count")
            w.pickCount(3);
        else
            w.menu(qPrintable(action));
        QVERIFY(!p->running());
        QVERIFY(!p->timer()->isActive());
        QCOMPARE(w.button("BoutonLecture")->isVisible(), automatic);
        QCOMPARE(w.find("ChoixVitesse")->isVisible(), automatic);
        QCOMPARE(caption(w), QString("Lecture"));
        const std::uint32_t stoppedAt = move(w);
        advance(p, 5000);
        QCOMPARE(move(w), stoppedAt);
    }

    // With the guessing game on, playing stops before each move, asks for
    // it aloud and on the page, and goes on a period after the pupil's
    // answer; unticking the game goes on at once.
    void waitsForEachGuess()
    {
        WindowDriver w;
        w.openReplay(3);
        ReplayPlayer *p = player(w);
        w.find<QCheckBox>("CaseDevine")->click();
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QCOMPARE(move(w), 0u);
        QCOMPARE(caption(w), QString("Pause"));
        QVERIFY(!p->timer()->isActive());
        QCOMPARE(announced(w), QString("Lecture, vitesse normale. \u00c0 toi\u00a0: devine le mouvement 1."));
        auto *asked = w.find<QLabel>("LabelBloc");
        QCOMPARE(asked->text(), QString("\u00c0 toi\u00a0: devine le mouvement 1."));
        advance(p, 5000);
        QCOMPARE(move(w), 0u);

        QTest::mouseClick(w.button("Devine12"), Qt::LeftButton);  // wrong: 1 --> 3
        QCOMPARE(move(w), 1u);
        QVERIFY(p->running());
        QVERIFY(announced(w).startsWith("Non : "));
        QCOMPARE(asked->text(), QString());
        QVERIFY(p->timer()->isActive());
        advance(p, 600);
        QCOMPARE(move(w), 1u);  // waiting again, the verdict kept beside
        QVERIFY(!p->timer()->isActive());
        QCOMPARE(asked->text(), QString("\u00c0 toi\u00a0: devine le mouvement 2."));
        QVERIFY(w.find<QLabel>("LabelDevine")->text().startsWith("Non\u00a0: "));
        QVERIFY(asked->isVisible());

        // Paused, it no longer waits: the question goes.
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QCOMPARE(asked->text(), QString());
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        QCOMPARE(asked->text(), QString("\u00c0 toi\u00a0: devine le mouvement 2."));

        w.find<QCheckBox>("CaseDevine")->click();
        QVERIFY(p->timer()->isActive());
        QCOMPARE(p->timer()->interval(), 0);
        advance(p, 0);
        QCOMPARE(move(w), 2u);
        QCOMPARE(caption(w), QString("Pause"));
    }

    // P plays and pauses, as the media keys do; + and -, on the keypad too,
    // change the speed within the list's ends, and the speed is kept for
    // the next start. Nothing plays outside automatic mode.
    void keysPlayAndChangeSpeed()
    {
        {
            WindowDriver w;
            w.activate();
            ReplayPlayer *p = player(w);
            w.menu("MenuModeManuel");
            key(w, Qt::Key_P);
            QVERIFY(!p->running());

            w.menu("MenuModeAutomatic");
            key(w, Qt::Key_P);
            QVERIFY(p->running());
            QCOMPARE(move(w), 1u);
            key(w, Qt::Key_P);
            QVERIFY(!p->running());
            key(w, Qt::Key_MediaTogglePlayPause);
            QVERIFY(p->running());
            QCOMPARE(move(w), 2u);
            key(w, Qt::Key_MediaTogglePlayPause);
            QVERIFY(!p->running());

            auto *speed = w.find<QComboBox>("ChoixVitesse");
            key(w, Qt::Key_Plus);
            QCOMPARE(speed->currentText(), QString("Rapide"));
            QCOMPARE(announced(w), QString("Rapide\u00a0: 0,3 seconde par mouvement."));
            key(w, Qt::Key_Plus, Qt::KeypadModifier);
            key(w, Qt::Key_Plus, Qt::ShiftModifier);
            QCOMPARE(speed->currentText(), QString("Très rapide"));
            QCOMPARE(p->speed(), 4);
            for (int i = 0; i < 6; ++i)
                key(w, Qt::Key_Minus, i % 2 ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(speed->currentText(), QString("Très lente"));
            key(w, Qt::Key_Plus);
        }
        WindowDriver again;
        QCOMPARE(again.find<QComboBox>("ChoixVitesse")->currentText(), QString("Lente"));
        QCOMPARE(player(again)->speed(), 1);
    }

    // A speed change while playing keeps the time of the last move: the next
    // comes one new period after it.
    void speedChangeKeepsTheLastMovesTime()
    {
        WindowDriver w;
        w.openReplay(3);
        ReplayPlayer *p = player(w);
        QTest::mouseClick(w.button("BoutonLecture"), Qt::LeftButton);
        advance(p, 600);
        QCOMPARE(move(w), 2u);
        advance(p, 200);
        w.find<QComboBox>("ChoixVitesse")->setCurrentIndex(0);  // 2 s
        QCOMPARE(p->timer()->interval(), 1800);
        advance(p, 1799);
        QCOMPARE(move(w), 2u);
        advance(p, 1);
        QCOMPARE(move(w), 3u);
    }

    // The execution window's player: an instruction per period at the main
    // window's speed, to the end of the procedure; P plays and pauses it
    // there; a step pauses it first; closing the window stops it.
    void instructionPlayer()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(2);
        QWidget *window = w.openExecutionWindow();
        auto *p = w.form->findChild<ReplayPlayer *>("LecteurInstructions");
        QVERIFY(p);
        p->setClock([] { return now; });
        w.find<QComboBox>("ChoixVitesse")->setCurrentIndex(3);  // 0,3 s
        QPushButton *play = w.button("BoutonLectureInstructions");
        QCOMPARE(play->text(), QString("Lecture"));

        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(w.form->replay().instruction(), 1u);
        QCOMPARE(play->text(), QString("Pause"));
        QVERIFY(!w.form->findChild<ReplayPlayer *>("LecteurMouvements")->running());
        const std::uint32_t count = w.form->replay().trace().count();
        for (std::uint32_t i = 2; i <= count; ++i) {
            QCOMPARE(p->timer()->interval(), 300);
            advance(p, 299);
            QCOMPARE(w.form->replay().instruction(), i - 1);
            advance(p, 1);
            QCOMPARE(w.form->replay().instruction(), i);
        }
        QCOMPARE(move(w), 3u);
        QVERIFY(!p->running());
        QVERIFY(!p->timer()->isActive());
        QCOMPARE(play->text(), QString("Lecture"));

        // P in the execution window: from the start again, then a pause.
        key(w, Qt::Key_P);
        QVERIFY(p->running());
        QCOMPARE(w.form->replay().instruction(), 0u);
        advance(p, 300);
        QCOMPARE(w.form->replay().instruction(), 1u);
        key(w, Qt::Key_P);
        QVERIFY(!p->running());
        QCOMPARE(announced(w), QString("Pause au mouvement 0 sur 3."));

        // A step while playing: paused first, one instruction.
        key(w, Qt::Key_P);
        QCOMPARE(w.form->replay().instruction(), 2u);
        QTest::mouseClick(w.button("AvanceUneInstruction"), Qt::LeftButton);
        QCOMPARE(w.form->replay().instruction(), 3u);
        QVERIFY(!p->running());
        advance(p, 3000);
        QCOMPARE(w.form->replay().instruction(), 3u);

        // Closing the window stops it.
        key(w, Qt::Key_P);
        QVERIFY(p->running());
        window->hide();
        QVERIFY(!p->running());
        QVERIFY(!p->timer()->isActive());
    }

    // The instruction player's start is said whole: with its first step at
    // the speed that leaves time to say steps, else with the sentence that
    // they are not said. Its steps are said with the focus in the call tree
    // too, whose row at work then moves silently (a screen reader would read
    // the row instead of the step).
    void instructionPlayerSaysItsStart_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("start");
        QTest::newRow("Très lente") << 0
                                    << "Lecture des instructions, vitesse très lente. Ligne 1, procédure hanoi : "
                                       "Appel de hanoi de 2, 1, 2, 3.";
        QTest::newRow("Normale") << 2
                                 << "Lecture des instructions, vitesse normale. Les instructions ne sont pas dites "
                                    "pendant la lecture ; P met en pause.";
    }
    void instructionPlayerSaysItsStart()
    {
        QFETCH(int, speed);
        QFETCH(QString, start);
        WindowDriver w;
        w.activate();
        w.openReplay(2);
        w.find<QComboBox>("ChoixVitesse")->setCurrentIndex(speed);
        w.openActiveExecutionWindow();
        auto *p = w.form->findChild<ReplayPlayer *>("LecteurInstructions");
        p->setClock([] { return now; });
        auto *tree = w.find<QTreeWidget>("ArbreAppels");
        tree->setFocus();
        QCOMPARE(QApplication::focusWidget(), tree);
        QApplication::processEvents();  // coming in, the tree says its row
        QSignalSpy rowMoved(tree->selectionModel(), &QItemSelectionModel::currentChanged);

        key(w, Qt::Key_P);
        QVERIFY(p->running());
        QCOMPARE(announced(w), start);
        advance(p, kPeriods[speed]);
        QCOMPARE(w.form->replay().instruction(), 2u);
        QCOMPARE(announced(w), speed == 0 ? QString("Ligne 3, si n = 1 alors : n = 2, la condition est fausse.") : start);
        // On into the first call it makes, and its move: the row at work moves.
        const QTreeWidgetItem *first = tree->currentItem();
        for (int i = 0; i < 4; ++i)
            advance(p, kPeriods[speed]);
        QCOMPARE(w.form->replay().instruction(), 6u);
        QVERIFY(tree->currentItem() != first);
        QCOMPARE(rowMoved.count(), 0);

        // P in the tree pauses, the focus kept there.
        key(w, Qt::Key_P);
        QVERIFY(!p->running());
        QCOMPARE(QApplication::focusWidget(), tree);
    }

    // With the call game on, the instruction player stops at each call and
    // goes on a period after the pupil's pick.
    void instructionPlayerWaitsForEachCall()
    {
        WindowDriver w;
        w.openReplay(2);
        w.openExecutionWindow();
        auto *p = w.form->findChild<ReplayPlayer *>("LecteurInstructions");
        p->setClock([] { return now; });
        w.find<QCheckBox>("CaseDevineAppels")->click();
        QTest::mouseClick(w.button("BoutonLectureInstructions"), Qt::LeftButton);
        // The outermost call's arguments are given: it is entered at once;
        // the first call it makes is to guess.
        QCOMPARE(w.form->replay().instruction(), 1u);
        std::uint32_t at = 1;
        for (; at < 20 && w.form->replay().trace().at(at + 1).kind != hanoi::Instruction::Entry; ++at) {
            advance(p, 600);
            QCOMPARE(w.form->replay().instruction(), at + 1);
        }
        advance(p, 600);  // the call is due: it waits
        QCOMPARE(w.form->replay().instruction(), at);
        QVERIFY(p->running());
        QVERIFY(!p->timer()->isActive());
        advance(p, 5000);
        QCOMPARE(w.form->replay().instruction(), at);

        QPushButton *pick = nullptr;
        for (QPushButton *b : w.form->findChildren<QPushButton *>())
            if (b->objectName().startsWith("DevineAppel") && b->isEnabled())
                pick = b;
        QVERIFY(pick);
        QTest::mouseClick(pick, Qt::LeftButton);
        QCOMPARE(w.form->replay().instruction(), at + 1);
        QVERIFY(p->running());
        QVERIFY(p->timer()->isActive());
        advance(p, 599);
        QCOMPARE(w.form->replay().instruction(), at + 1);
        advance(p, 1);
        QCOMPARE(w.form->replay().instruction(), at + 2);
    }

    // The stored speed, whatever the file holds: a missing, broken or
    // out-of-range one gives "Normale".
    void storedSpeedOrTheDefault_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no file") << QByteArray() << "Normale";
        QTest::newRow("kept") << QByteArray("[lecture]\nvitesse=4\n") << "Très rapide";
        QTest::newRow("out of range") << QByteArray("[lecture]\nvitesse=9\n") << "Normale";
        QTest::newRow("negative") << QByteArray("[lecture]\nvitesse=-1\n") << "Normale";
        QTest::newRow("words") << QByteArray("[lecture]\nvitesse=rapide\n") << "Normale";
        QTest::newRow("garbage") << QByteArray("\x00\xff[[[=\n\x01vitesse", 16) << "Normale";
    }
    void storedSpeedOrTheDefault()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        if (!file.isEmpty()) {
            QVERIFY(settings_.write(file));
        }
        WindowDriver w;
        QCOMPARE(w.find<QComboBox>("ChoixVitesse")->currentText(), shown);
        QCOMPARE(player(w)->speed(), int(kSpeedNames.indexOf(shown)));
    }

    // Each speed tells a screen reader its period.
    void speedsDescribeTheirPeriod()
    {
        WindowDriver w;
        auto *speed = w.find<QComboBox>("ChoixVitesse");
        QCOMPARE(speed->accessibleName(), QString("Vitesse"));
        QStringList periods;
        for (int i = 0; i < speed->count(); ++i)
            periods << speed->itemData(i, Qt::AccessibleDescriptionRole).toString();
        QCOMPARE(periods, QStringList({"2 secondes par mouvement", "1 seconde par mouvement",
                                       "0,6 seconde par mouvement", "0,3 seconde par mouvement",
                                       "0,1 seconde par mouvement"}));
        QCOMPARE(speed->currentText(), QString("Normale"));
    }
};

QTEST_MAIN(MovePlayerTest)
#include "move_player_test.moc"
