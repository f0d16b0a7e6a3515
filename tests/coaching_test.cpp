// Learning by doing: the move count and the hint in manual play, the
// guessing game in the replay, and playing from the keyboard.

#include "window_driver.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTabBar>

namespace {

const QString kNbsp(QChar(0x00A0));
const QString kJoiner(QChar(0x2060));

// The texts below are written with plain spaces where the window's have
// no-break ones.
QString shown(const QLabel *label)
{
    return label->text().replace(kNbsp, " ").remove(kJoiner);
}

}  // namespace

class CoachingTest : public QObject {
    Q_OBJECT

    static QString text(const WindowDriver &w, const char *label) { return shown(w.find<QLabel>(label)); }
    static void move(WindowDriver &w, const char *pair)
    {
        QVERIFY(w.clickIfUsable(w.button(QString("ButtonMvt") + pair)));
    }
    static void hint(WindowDriver &w) { QTest::mouseClick(w.button("BoutonIndice"), Qt::LeftButton); }

    // A key as the keyboard sends it to the control with the focus, and
    // what it made the window say once it is over.
    static void press(WindowDriver &w, int key, const QString &text, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus ? focus : w.form.get();
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &up);
        QApplication::processEvents();
    }
    // The last announcement, as a screen reader is given it.
    static QString announced(const WindowDriver &w) { return w.find("Annonces")->accessibleName(); }
    static QString heights(const WindowDriver &w)
    {
        const hanoi::Board &b = w.board();
        return QString("%1 %2 %3").arg(b.HAUTEUR[1]).arg(b.HAUTEUR[2]).arg(b.HAUTEUR[3]);
    }

private slots:
    void moveCountAndHints()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        QCOMPARE(text(w, "LabelCoups"), QString("Coups joués : 0 (minimum : 15)"));
        QCOMPARE(text(w, "LabelIndice"), QString());
        hint(w);
        QCOMPARE(text(w, "LabelIndice"),
                 QString("Indice : Tour 1 --> Tour 2 (disque 1). Pour amener le disque 4 sur Tour 3, il faut "
                         "d'abord mettre les disques 1 à 3 sur Tour 2 ; pour le disque 3 sur Tour 2, d'abord les "
                         "disques 1 et 2 sur Tour 3 ; pour le disque 2 sur Tour 3, d'abord le disque 1 sur Tour 2. "
                         "Il reste 15 mouvements au minimum."));
        // A move is never broken across rows, nor a colon or a semicolon
        // put at the start of one.
        const QString raw = w.find<QLabel>("LabelIndice")->text();
        QVERIFY(raw.startsWith("Indice" + kNbsp + ": Tour" + kNbsp + "1" + kNbsp + "--" + kJoiner + ">" + kNbsp + "Tour" + kNbsp + "2 "));
        QCOMPARE(raw.count(kNbsp + ";"), 2);
        QCOMPARE(QApplication::focusWidget(), w.button("ButtonMvt12"));
        for (const char *pair : {"13", "12", "31", "12", "13"})
            move(w, pair);
        QCOMPARE(text(w, "LabelCoups"), QString("Coups joués : 5 (minimum : 15)"));
        QCOMPARE(text(w, "LabelIndice"), QString());  // emptied by the move
        w.menu("MenuModeManuel");
        QCOMPARE(text(w, "LabelCoups"), QString("Coups joués : 0 (minimum : 15)"));

        // Two discs, all the way: D = 2 before d, then d = D, one move left,
        // solved.
        w.pickCount(2);
        w.menu("MenuModeManuel");
        const struct {
            const char *before;  // move made before asking
            const char *shown;   // on the hint's line after that move
            const char *says;
            const char *button;  // focused by the hint
        } steps[] = {
            {nullptr, "",
             "Indice : Tour 1 --> Tour 2 (disque 1). Pour amener le disque 2 sur Tour 3, il faut d'abord "
             "mettre le disque 1 sur Tour 2. Il reste 3 mouvements au minimum.",
             "ButtonMvt12"},
            {"12", "", "Indice : Tour 1 --> Tour 3 (disque 2). Il reste 2 mouvements au minimum.", "ButtonMvt13"},
            {"13", "", "Indice : Tour 2 --> Tour 3 (disque 1). Il reste 1 mouvement au minimum.", "ButtonMvt23"},
            {"23", "Bravo : la tour est sur Tour 3 en 3 coups, le minimum.",
             "Le but est atteint : il ne reste aucun mouvement.", nullptr},
        };
        for (const auto &step : steps) {
            if (step.before) {
                move(w, step.before);
                QCOMPARE(text(w, "LabelIndice"), QString(step.shown));  // no hint unasked
            }
            hint(w);
            QCOMPARE(text(w, "LabelIndice"), QString(step.says));
            if (step.button)
                QCOMPARE(QApplication::focusWidget(), w.button(step.button));
        }
        QCOMPARE(text(w, "LabelCoups"), QString("Coups joués : 3 (minimum : 3)"));
    }

    // The move that puts the whole tower on Tour 3, whichever way it comes,
    // says on the hint's line that the game is won, and in how many moves
    // against the minimum; the announcement of the move says it too. Play
    // goes on, and the next move empties the line.
    void aWonGameSaysSo_data()
    {
        QTest::addColumn<int>("discs");
        QTest::addColumn<QStringList>("moves");  // "undo": Ctrl+Z
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("said");
        const QString least1 = "Bravo : la tour est sur Tour 3 en 1 coup, le minimum.";
        QTest::newRow("one disc, in the least moves")
            << 1 << QStringList{"13"} << least1 << "Disque 1, Tour 1 vers Tour 3. Coups joués : 1, minimum : 1. " + least1;
        QTest::newRow("one disc, the long way")
            << 1 << QStringList{"12", "23"} << "Bravo : la tour est sur Tour 3 en 2 coups ; le minimum est 1."
            << "Disque 1, Tour 2 vers Tour 3. Coups joués : 2, minimum : 1. Bravo : la tour est sur Tour 3 en 2 "
               "coups ; le minimum est 1.";
        QTest::newRow("two discs, in the least moves")
            << 2 << QStringList{"12", "13", "23"} << "Bravo : la tour est sur Tour 3 en 3 coups, le minimum."
            << "Disque 1, Tour 2 vers Tour 3. Coups joués : 3, minimum : 3. Bravo : la tour est sur Tour 3 en 3 "
               "coups, le minimum.";
        QTest::newRow("the whole tower on Tour 2 is no win")
            << 1 << QStringList{"12"} << "" << "Disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 1.";
        QTest::newRow("play goes on after the win")
            << 1 << QStringList{"13", "31"} << "" << "Disque 1, Tour 3 vers Tour 1. Coups joués : 2, minimum : 1.";
        QTest::newRow("back on Tour 3 by taking a move back")
            << 1 << QStringList{"13", "31", "undo"} << least1
            << "Mouvement annulé : disque 1, Tour 1 vers Tour 3. Coups joués : 1, minimum : 1. " + least1;
    }
    void aWonGameSaysSo()
    {
        QFETCH(int, discs);
        QFETCH(QStringList, moves);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        WindowDriver w;
        w.activate();
        w.pickCount(discs);
        w.menu("MenuModeManuel");
        for (const QString &m : moves) {
            if (m == "undo")
                press(w, Qt::Key_Z, "\x1a", Qt::ControlModifier);
            else
                move(w, qPrintable(m));
            QApplication::processEvents();  // as between two actions
        }
        QCOMPARE(text(w, "LabelIndice"), shown);
        QCOMPARE(announced(w), said);
        // French typography: a no-break space before the colon and the
        // semicolon.
        const QString raw = w.find<QLabel>("LabelIndice")->text();
        QCOMPARE(raw.count(" :") + raw.count(" ;"), 0);
        QCOMPARE(raw.count(kNbsp + ":") + raw.count(kNbsp + ";"), shown.count(" :") + shown.count(" ;"));
        if (w.board().HAUTEUR[3] == discs) {
            // Play goes on from Tour 3.
            QVERIFY(w.button("ButtonMvt31")->isEnabled());
            QVERIFY(w.button("ButtonMvt32")->isEnabled());
        }
    }

    void guessingTheNextMove()
    {
        WindowDriver w, stepping;
        for (WindowDriver *d : {&w, &stepping}) {
            d->pickCount(3);
            d->menu("MenuModeAutomatic");
        }
        auto *box = w.find<QCheckBox>("CaseDevine");
        QVERIFY(!box->isChecked());
        QVERIFY(!w.button("Devine13")->isVisible());
        box->click();
        QVERIFY(w.button("Devine13")->isVisible());
        QVERIFY(w.find<QLabel>("LabelDevine")->isVisible());
        QStringList usable;
        for (const char *g : {"12", "13", "21", "23", "31", "32"})
            if (w.button(QString("Devine") + g)->isEnabled())
                usable << g;
        QCOMPARE(usable, QStringList({"12", "13"}));

        // The 3-disc film opens 1 -> 3, 1 -> 2.
        QTest::mouseClick(w.button("Devine13"), Qt::LeftButton);
        QTest::mouseClick(stepping.button("AvanceUnMvt"), Qt::LeftButton);
        QCOMPARE(text(w, "LabelDevine"), QString("Bien vu : disque 1, Tour 1 --> Tour 3. Score : 1 / 1"));
        QCOMPARE(w.replayState(), stepping.replayState());
        QTest::mouseClick(w.button("Devine32"), Qt::LeftButton);
        QTest::mouseClick(stepping.button("AvanceUnMvt"), Qt::LeftButton);
        QCOMPARE(text(w, "LabelDevine"), QString("Non : c'était le disque 2, Tour 1 --> Tour 2. Score : 1 / 2"));
        QCOMPARE(w.replayState(), stepping.replayState());

        // Steps with the step buttons are not guesses.
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QTest::mouseClick(w.button("ReculeUnMvt"), Qt::LeftButton);
        // Unticking hides the game and keeps the score.
        box->click();
        QVERIFY(!w.button("Devine13")->isVisible());
        QVERIFY(!w.find<QLabel>("LabelDevine")->isVisible());
        box->click();
        QTest::mouseClick(w.button("Devine32"), Qt::LeftButton);  // move 3 is 3 -> 2
        QCOMPARE(text(w, "LabelDevine"), QString("Bien vu : disque 1, Tour 3 --> Tour 2. Score : 2 / 3"));

        // At the end no guess can be made; a new recording starts afresh.
        while (w.clickIfUsable(w.button("AvanceUnMvt"))) {
        }
        for (const char *g : {"12", "13", "21", "23", "31", "32"})
            QVERIFY(!w.button(QString("Devine") + g)->isEnabled());
        w.menu("MenuModeAutomatic");
        QCOMPARE(text(w, "LabelDevine"), QString());
        QTest::mouseClick(w.button("Devine12"), Qt::LeftButton);
        QCOMPARE(text(w, "LabelDevine"), QString("Non : c'était le disque 1, Tour 1 --> Tour 3. Score : 0 / 1"));
    }

    // Tower keys: source then target, whatever the focus on the page.
    void playingFromTheKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("modifiers");
        QTest::addColumn<QString>("heights");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("said");  // by the last key
        const QString move12 = "Disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 15.";
        const QString move13 = "Disque 1, Tour 1 vers Tour 3. Coups joués : 1, minimum : 15.";
        QTest::newRow("1 then 2") << QList<int>{Qt::Key_1, Qt::Key_2} << QStringList{"1", "2"} << QList<int>{0, 0}
                                  << "3 1 0" << "" << move12;
        QTest::newRow("French keyboard: & then \"")
            << QList<int>{Qt::Key_Ampersand, Qt::Key_QuoteDbl} << QStringList{"&", "\""} << QList<int>{0, 0}
            << "3 0 1" << "" << move13;
        QTest::newRow("French keyboard: & then é")
            << QList<int>{Qt::Key_Ampersand, Qt::Key_Eacute} << QStringList{"&", "é"} << QList<int>{0, 0}
            << "3 1 0" << "" << move12;
        QTest::newRow("keypad 1 then 3") << QList<int>{Qt::Key_1, Qt::Key_3} << QStringList{"1", "3"}
                                         << QList<int>{Qt::KeypadModifier, Qt::KeypadModifier} << "3 0 1" << ""
                                         << move13;
        QTest::newRow("2 then 1: no disc on tower 2")
            << QList<int>{Qt::Key_2, Qt::Key_1} << QStringList{"2", "1"} << QList<int>{0, 0} << "4 0 0" << ""
            << "Impossible : Tour 2 est vide.";
        QTest::newRow("source waiting") << QList<int>{Qt::Key_1} << QStringList{"1"} << QList<int>{0} << "4 0 0"
                                        << "Tour 1 --> ?" << "Tour 1, puis ?";
        QTest::newRow("1 twice is no move") << QList<int>{Qt::Key_1, Qt::Key_1} << QStringList{"1", "1"}
                                            << QList<int>{0, 0} << "4 0 0" << "" << "Tour 1, puis ?";
        QTest::newRow("Shift alone forgets nothing")
            << QList<int>{Qt::Key_1, Qt::Key_Shift, Qt::Key_3} << QStringList{"1", "", "3"} << QList<int>{0, 0, 0}
            << "3 0 1" << "" << move13;
        QTest::newRow("Escape forgets the source")
            << QList<int>{Qt::Key_1, Qt::Key_Escape, Qt::Key_3} << QStringList{"1", "", "3"} << QList<int>{0, 0, 0}
            << "4 0 0" << "Tour 3 --> ?" << "Tour 3, puis ?";
        QTest::newRow("Ctrl+1 is no tower") << QList<int>{Qt::Key_1, Qt::Key_2} << QStringList{"1", "2"}
                                            << QList<int>{Qt::ControlModifier, 0} << "4 0 0" << "Tour 2 --> ?"
                                            << "Tour 2, puis ?";
    }
    void playingFromTheKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, modifiers);
        QFETCH(QString, heights);
        QFETCH(QString, pending);
        QFETCH(QString, said);
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        for (int i = 0; i < keys.size(); ++i)
            press(w, keys[i], texts[i], Qt::KeyboardModifiers(modifiers[i]));
        QCOMPARE(CoachingTest::heights(w), heights);
        QCOMPARE(text(w, "LabelSource"), pending);
        QCOMPARE(announced(w), said);
        w.checkDiscWidgetsMatchBoard();
    }

    // The guessing game from the keyboard, with three discs (the film opens
    // 1 -> 3, 1 -> 2): the first tower is shown and said until the second
    // comes; a step forgets it; a guess the rules forbid says why and plays
    // nothing.
    void guessingFromTheKeyboard_data()
    {
        QTest::addColumn<QStringList>("actions");  // tower keys, "Escape", or "step" (the step button)
        QTest::addColumn<QString>("shown");        // the verdict's line
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("move");  // where the replay stands
        const QString none;
        QTest::newRow("first tower waiting") << QStringList{"1"} << "Tour 1 --> ?" << "Tour 1, puis ?" << 0;
        QTest::newRow("right guess") << QStringList{"1", "3"} << "Bien vu : disque 1, Tour 1 --> Tour 3. Score : 1 / 1"
                                     << "Bien vu : disque 1, Tour 1 vers Tour 3. Score : 1 sur 1" << 1;
        QTest::newRow("wrong guess") << QStringList{"1", "2"}
                                     << "Non : c'était le disque 1, Tour 1 --> Tour 3. Score : 0 / 1"
                                     << "Non : c'était le disque 1, Tour 1 vers Tour 3. Score : 0 sur 1" << 1;
        QTest::newRow("a step forgets the first tower")
            << QStringList{"1", "step", "3"} << "Tour 3 --> ?" << "Tour 3, puis ?" << 1;
        QTest::newRow("Escape forgets the first tower")
            << QStringList{"1", "Escape", "3"} << "Tour 3 --> ?" << "Tour 3, puis ?" << 0;
        QTest::newRow("from an empty tower") << QStringList{"2", "1"} << "Impossible : Tour 2 est vide."
                                             << "Impossible : Tour 2 est vide." << 0;
        QTest::newRow("onto a smaller disc") << QStringList{"step", "1", "3"}
                                             << "Impossible : le disque 2 ne peut pas être posé sur le disque 1."
                                             << "Impossible : le disque 2 ne peut pas être posé sur le disque 1."
                                             << 1;
        QTest::newRow("the same tower twice") << QStringList{"1", "1"} << none << "Tour 1, puis ?" << 0;
    }
    void guessingFromTheKeyboard()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        QFETCH(int, move);
        WindowDriver w;
        w.activate();
        w.openReplay(3);
        w.find<QCheckBox>("CaseDevine")->click();
        w.button("AvanceUnMvt")->setFocus();
        for (const QString &a : actions) {
            if (a == "step")
                QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
            else if (a == "Escape")
                press(w, Qt::Key_Escape, {});
            else
                press(w, Qt::Key_1 + a.toInt() - 1, a);
        }
        QCOMPARE(text(w, "LabelDevine"), shown);
        QCOMPARE(announced(w), said);
        QCOMPARE(int(w.form->film().PTMVT), move);
    }

    void hintKeyAndAGameFromTheKeyboard()
    {
        WindowDriver w;
        w.activate();
        w.pickCount(3);
        w.menu("MenuModeManuel");
        press(w, Qt::Key_H, "h");
        QVERIFY(text(w, "LabelIndice").startsWith("Indice : Tour 1 --> Tour 3 (disque 1)."));
        // The whole game, each move as two keys.
        for (const char *pair : {"13", "12", "32", "13", "21", "23", "13"}) {
            press(w, Qt::Key_1 + (pair[0] - '1'), QString(pair[0]));
            press(w, Qt::Key_1 + (pair[1] - '1'), QString(pair[1]));
        }
        QCOMPARE(heights(w), QString("0 0 3"));
        QCOMPARE(text(w, "LabelCoups"), QString("Coups joués : 7 (minimum : 7)"));
        // A move the rules forbid says why.
        press(w, Qt::Key_1, "1");
        press(w, Qt::Key_2, "2");
        QCOMPARE(text(w, "LabelIndice"), QString("Impossible : Tour 1 est vide."));
        press(w, Qt::Key_3, "3");
        press(w, Qt::Key_2, "2");
        QCOMPARE(heights(w), QString("0 1 2"));
        press(w, Qt::Key_3, "3");
        press(w, Qt::Key_2, "2");
        QCOMPARE(text(w, "LabelIndice"), QString("Impossible : le disque 2 ne peut pas être posé sur le disque 1."));
        QCOMPARE(heights(w), QString("0 1 2"));
        QCOMPARE(text(w, "LabelCoups"), QString("Coups joués : 8 (minimum : 7)"));
    }

    // Ctrl+Z takes the last move back, Ctrl+Shift+Z and Ctrl+Y play it
    // again, each as a move of its button: the buttons follow, the count is
    // that of the game as it now stands, and each is said. A new move drops
    // what could be played again; a new game or a new count empties both.
    void takingMovesBackAndPlayingThemAgain_data()
    {
        QTest::addColumn<QStringList>("actions");  // moves, "^Z", "^+Z", "^Y", "new", "count"
        QTest::addColumn<QString>("heights");
        QTest::addColumn<int>("made");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("usable");  // the move buttons enabled, "*" when not shown
        const QString redo12 = "Mouvement rejoué : disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 15.";
        QTest::newRow("a move taken back")
            << QStringList{"12", "^Z"} << "4 0 0" << 0
            << "Mouvement annulé : disque 1, Tour 2 vers Tour 1. Coups joués : 0, minimum : 15." << "12 13";
        QTest::newRow("played again by Ctrl+Shift+Z")
            << QStringList{"12", "^Z", "^+Z"} << "3 1 0" << 1 << redo12 << "13 21 23";
        QTest::newRow("two taken back, one played again by Ctrl+Y")
            << QStringList{"12", "13", "^Z", "^Z", "^Y"} << "3 1 0" << 1 << redo12 << "13 21 23";
        QTest::newRow("nothing to take back") << QStringList{"^Z"} << "4 0 0" << 0 << "Rien à annuler." << "12 13";
        QTest::newRow("all taken back") << QStringList{"12", "^Z", "^Z"} << "4 0 0" << 0 << "Rien à annuler."
                                        << "12 13";
        QTest::newRow("nothing to play again") << QStringList{"12", "^+Z"} << "3 1 0" << 1 << "Rien à rejouer."
                                               << "13 21 23";
        QTest::newRow("a new move drops what could be played again")
            << QStringList{"12", "13", "^Z", "23", "^Y"} << "3 0 1" << 2 << "Rien à rejouer." << "12 31 32";
        QTest::newRow("the reverse move by hand is a move of its own")
            << QStringList{"12", "21", "^Z"} << "3 1 0" << 1
            << "Mouvement annulé : disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 15." << "13 21 23";
        QTest::newRow("a new game has nothing to play again")
            << QStringList{"12", "^Z", "new", "^Y"} << "4 0 0" << 0 << "Rien à rejouer." << "12 13";
        QTest::newRow("a new game has nothing to take back")
            << QStringList{"12", "new", "^Z"} << "4 0 0" << 0 << "Rien à annuler." << "12 13";
        // No game by hand after a count is picked: the keys do nothing.
        QTest::newRow("a new count")
            << QStringList{"12", "count", "^Z"} << "4 0 0" << 0
            << "Disque 1, Tour 1 vers Tour 2. Coups joués : 1, minimum : 15." << "*";
    }
    void takingMovesBackAndPlayingThemAgain()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, heights);
        QFETCH(int, made);
        QFETCH(QString, said);
        QFETCH(QString, usable);
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        for (const QString &a : actions) {
            if (a == "^Z")
                press(w, Qt::Key_Z, "\x1a", Qt::ControlModifier);
            else if (a == "^+Z")
                press(w, Qt::Key_Z, "\x1a", Qt::ControlModifier | Qt::ShiftModifier);
            else if (a == "^Y")
                press(w, Qt::Key_Y, "\x19", Qt::ControlModifier);
            else if (a == "new")
                w.menu("MenuModeManuel");
            else if (a == "count")
                w.pickCount(4);
            else
                move(w, qPrintable(a));
            QApplication::processEvents();
        }
        QCOMPARE(CoachingTest::heights(w), heights);
        QCOMPARE(text(w, "LabelCoups"), QString("Coups joués : %1 (minimum : 15)").arg(made));
        QCOMPARE(announced(w), said);
        if (usable != "*") {
            QStringList enabled;
            for (const char *m : {"12", "13", "21", "23", "31", "32"})
                if (w.button(QString("ButtonMvt") + m)->isEnabled())
                    enabled << m;
            QCOMPARE(enabled.join(' '), usable);
        }
        w.checkDiscWidgetsMatchBoard();
    }

    // In the replay Ctrl+Z and Ctrl+Y step nothing and say nothing.
    void historyKeysOnlyInManualMode()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeAutomatic");
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QApplication::processEvents();
        const QString before = announced(w);
        QVERIFY(!before.isEmpty());
        press(w, Qt::Key_Z, "\x1a", Qt::ControlModifier);
        press(w, Qt::Key_Y, "\x19", Qt::ControlModifier);
        QCOMPARE(int(w.form->film().PTMVT), 1);
        QCOMPARE(announced(w), before);
    }

    // H while another page is shown gives the hint but leaves the focus in
    // sight: Space then plays no move from a button no one sees. Tower keys
    // there make their move without pressing its unseen button.
    void hintAndKeysWhileAnotherPageIsShown()
    {
        WindowDriver w;
        w.activate();
        QTest::keyClick(w.form.get(), Qt::Key_M, Qt::AltModifier);
        QTabBar *tabs = w.notebook()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(w.notebook()->indexOf(w.find("PageRegles"))).center());
        QCOMPARE(w.currentPage(), QString("PageRegles"));
        QTest::mouseClick(w.count(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(w.count()->view()->window()));
        QTest::keyClick(w.count()->view(), Qt::Key_Escape);
        QTRY_VERIFY(!w.count()->view()->isVisible());

        press(w, Qt::Key_H, "h");
        QVERIFY(text(w, "LabelIndice").startsWith("Indice : Tour 1 --> Tour 2 (disque 1)."));
        QVERIFY(announced(w).startsWith("Indice : Tour 1 vers Tour 2 (disque 1)."));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
        press(w, Qt::Key_Space, " ");
        w.count()->hidePopup();  // Space opens the drop-down, which kept the focus
        QCOMPARE(heights(w), QString("4 0 0"));
        QCOMPARE(text(w, "LabelCoups"), QString("Coups joués : 0 (minimum : 15)"));

        QSignalSpy pressed(w.button("ButtonMvt12"), &QPushButton::clicked);
        press(w, Qt::Key_1, "1");
        press(w, Qt::Key_2, "2");
        QCOMPARE(heights(w), QString("3 1 0"));
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(w.currentPage(), QString("PageRegles"));
        QVERIFY(QApplication::focusWidget()->isVisible());
    }

    // Tab visits every usable control of a page in reading order.
    void tabOrderFollowsReading()
    {
        WindowDriver w;
        w.activate();
        w.menu("MenuModeManuel");
        const auto visit = [&](int count) {
            QStringList names;
            for (int i = 0; i < count; ++i) {
                names << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return names;
        };
        QCOMPARE(visit(3), QStringList({"ButtonMvt12", "ButtonMvt13", "BoutonIndice"}));
        w.menu("MenuModeAutomatic");
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        w.find<QCheckBox>("CaseDevine")->click();
        w.button("ReculeUnAppel")->setFocus();
        QCOMPARE(visit(8), QStringList({"ReculeUnAppel", "AvanceUnAppel", "BoutonArbre", "ReculeUnMvt",
                                        "AvanceUnMvt", "CaseDevine", "Devine13", "Devine21"}));
    }
};

QTEST_MAIN(CoachingTest)
#include "coaching_test.moc"
