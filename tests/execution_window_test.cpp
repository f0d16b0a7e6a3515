// The execution window: the procedure run instruction by instruction, bound
// to the replay of the main window.

#include "execution/execution_window.h"
#include "replay/replay.h"
#include "speech/spoken_texts.h"
#include "window_driver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBoundaryFinder>
#include <QTreeWidget>

namespace {

const QString kNbsp(QChar(0x00A0));
const QString kJoiner(QChar(0x2060));

}  // namespace

class ExecutionWindowTest : public QObject {
    Q_OBJECT

    static std::uint32_t instruction(const WindowDriver &w) { return w.form->replay().instruction(); }
    static QString step(const WindowDriver &w) { return w.find<QLabel>("LabelEtape")->text().replace(kNbsp, " ").remove(kJoiner); }
    static QStringList rows(const WindowDriver &w, const char *list)
    {
        QStringList texts;
        auto *l = w.find<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i)
            texts << l->item(i)->text();
        return texts;
    }
    // The listing's row at work, as a screen reader finds it: the row that
    // says it is running ("en cours") or returning ("retour"); -1: none.
    static int codeRow(const WindowDriver &w)
    {
        auto *code = w.find<QListWidget>("ListeCode");
        for (int i = 0; i < code->count(); ++i) {
            const QString said = code->item(i)->data(Qt::AccessibleTextRole).toString();
            if (said.contains(", en cours") || said.contains(", retour"))
                return i;
        }
        return -1;
    }
    static QString treeRow(const WindowDriver &w)
    {
        const QTreeWidgetItem *item = w.find<QTreeWidget>("ArbreAppels")->currentItem();
        const char *ticks[] = {" [ ]", " [~]", " [x]"};
        return item->text(0).replace(kNbsp, " ") + ticks[item->checkState(0)];
    }
    static QString roles(const WindowDriver &w)
    {
        QStringList r;
        for (int t = 1; t <= 3; ++t)
            r << w.find<QLabel>(QString("LabelRole%1").arg(t))->text();
        return r.join(' ');
    }
    static QString framed(const WindowDriver &w)
    {
        QString f;
        for (int d = 1; d <= w.board().N; ++d)
            f += w.form->findChild<QWidget *>(QString("Panel%1").arg(d))->property("framed").toBool() ? 'x' : '.';
        return f;
    }
    static void goTo(WindowDriver &w, std::uint32_t p)
    {
        while (instruction(w) < p)
            w.button("AvanceUneInstruction")->click();
        while (instruction(w) > p)
            w.button("ReculeUneInstruction")->click();
    }

private slots:
    // Through three discs by instruction, forward then back: what the step
    // says on screen and to a screen reader, the listing's line, the calls in
    // progress, the tree's current row and its tick, and the board.
    void stepsByInstructionBothWays()
    {
        WindowDriver w;
        w.openReplay(3);
        QWidget *window = w.openExecutionWindow();
        QSignalSpy said(window, SIGNAL(said(QString)));
        QCOMPARE(window->windowTitle(), "Pilorine " + QString(QChar(0x2014)) + " exécution de hanoi");
        QCOMPARE(rows(w, "ListeCode").size(), 11);
        QCOMPARE(rows(w, "ListeCode")[6], QString("            hanoi(n-1, source, but, transit) ;"));
        const struct {
            std::uint32_t p;
            const char *says;
            int line;  // of the pseudo-code, 0 for none
            QStringList calls;
            const char *tree;    // the current row and its tick
            const char *spoken;  // what a step there says aloud
        } table[] = {
            {0, "Avant l'appel hanoi(3, 1, 2, 3).", 0, {}, "hanoi(3, 1, 2, 3) [ ]",
             "Avant l'appel hanoi de 3, 1, 2, 3."},
            {1, "Appel de hanoi(3, 1, 2, 3).", 1, {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 1"},
             "hanoi(3, 1, 2, 3) [~]", "Ligne 1, procédure hanoi : Appel de hanoi de 3, 1, 2, 3."},
            {2, "n = 3 : la condition n = 1 est fausse.", 3, {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 3"},
             "hanoi(3, 1, 2, 3) [~]", "Ligne 3, si n = 1 alors : n = 3, la condition est fausse."},
            {3, "hanoi(3, 1, 2, 3) appelle hanoi(2, 1, 3, 2).", 7,
             {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 7"}, "hanoi(3, 1, 2, 3) [~]",
             "Ligne 7, hanoi de n moins 1, source, but, transit : hanoi de 3, 1, 2, 3 appelle hanoi de 2, 1, 3, 2."},
            {4, "Appel de hanoi(2, 1, 3, 2).", 1,
             {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 7",
              "hanoi(n = 2, source = 1, transit = 3, but = 2), ligne 1"},
             "hanoi(2, 1, 3, 2) [~]", "Ligne 1, procédure hanoi : Appel de hanoi de 2, 1, 3, 2."},
            {8, "n = 1 : la condition n = 1 est vraie.", 3, {}, "hanoi(1, 1, 2, 3) [~]",
             "Ligne 3, si n = 1 alors : n = 1, la condition est vraie."},
            {9, "deplace(1, 3) : disque 1, Tour 1 --> Tour 3 (mouvement 1 / 7).", 4, {},
             "Mouvement 1 : deplace(1, 3), disque 1 [x]",
             "Ligne 4, deplace(source, but) : disque 1, Tour 1 vers Tour 3, mouvement 1 sur 7."},
            {10, "Fin de hanoi(1, 1, 2, 3) : le disque 1 est sur Tour 3 ; retour dans hanoi(2, 1, 3, 2).", 11,
             {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 7",
              "hanoi(n = 2, source = 1, transit = 3, but = 2), ligne 7",
              "hanoi(n = 1, source = 1, transit = 2, but = 3), ligne 11"},
             "hanoi(1, 1, 2, 3) [~]",
             "Ligne 11, retour : Fin de hanoi de 1, 1, 2, 3 : le disque 1 est sur Tour 3 ; retour dans hanoi de 2, 1, 3, 2."},
            {11, "deplace(1, 2) : disque 2, Tour 1 --> Tour 2 (mouvement 2 / 7).", 8, {},
             "Mouvement 2 : deplace(1, 2), disque 2 [x]",
             "Ligne 8, deplace(source, but) : disque 2, Tour 1 vers Tour 2, mouvement 2 sur 7."},
            {12, "hanoi(2, 1, 3, 2) appelle hanoi(1, 3, 1, 2).", 9, {}, "hanoi(2, 1, 3, 2) [~]", nullptr},
            {17, "Fin de hanoi(2, 1, 3, 2) : les disques 1 et 2 sont sur Tour 2 ; retour dans hanoi(3, 1, 2, 3).", 11,
             {}, "hanoi(2, 1, 3, 2) [~]", nullptr},
            {18, "deplace(1, 3) : disque 3, Tour 1 --> Tour 3 (mouvement 4 / 7).", 8, {},
             "Mouvement 4 : deplace(1, 3), disque 3 [x]", nullptr},
            {34, "Fin de hanoi(3, 1, 2, 3) : les disques 1 à 3 sont sur Tour 3 ; fin de la solution.", 11,
             {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 11"}, "hanoi(3, 1, 2, 3) [~]",
             "Ligne 11, retour : Fin de hanoi de 3, 1, 2, 3 : les disques 1 à 3 sont sur Tour 3 ; fin de la "
             "solution."},
        };
        // The tree ticks a call only once it has returned.
        goTo(w, 17);
        QCOMPARE(w.find<QTreeWidget>("ArbreAppels")->topLevelItem(0)->child(0)->checkState(0), Qt::PartiallyChecked);
        goTo(w, 18);
        QCOMPARE(w.find<QTreeWidget>("ArbreAppels")->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
        goTo(w, 0);
        // Forward, one instruction at a time, keeping what each showed.
        QStringList shown;
        const auto state = [&] {
            return QStringList{step(w), QString::number(codeRow(w)), rows(w, "PileAppels").join('|'),
                               w.replayState()}
                .join('\n');
        };
        shown << state();
        QVERIFY(!w.button("ReculeUneInstruction")->isEnabled());
        while (w.button("AvanceUneInstruction")->isEnabled()) {
            w.button("AvanceUneInstruction")->click();
            shown << state();
        }
        QCOMPARE(instruction(w), 34u);  // 5 * 2^3 - 6
        QCOMPARE(w.form->film().PTMVT, 7u);
        for (const auto &row : table) {
            // Stepped into, backward (forward into the last).
            const bool last = row.p == w.form->replay().trace().count();
            goTo(w, last ? row.p - 1 : row.p + 1);
            said.clear();
            w.button(last ? "AvanceUneInstruction" : "ReculeUneInstruction")->click();
            QCOMPARE(step(w), QString(row.says));
            QCOMPARE(codeRow(w), row.line - 1);
            if (!row.calls.isEmpty())
                QCOMPARE(rows(w, "PileAppels"), row.calls);
            QCOMPARE(treeRow(w), QString(row.tree));
            if (row.spoken) {
                QCOMPARE(said.size(), 1);
                QCOMPARE(spokenText(said.front().front().toString()), QString(row.spoken));
            }
            // The main window is what stepping there move by move leaves.
            WindowDriver stepped;
            stepped.openReplay(3);
            for (std::uint32_t k = 0; k < w.form->replay().trace().at(row.p).movesMade; ++k)
                stepped.button("AvanceUnMvt")->click();
            QCOMPARE(w.replayState(), stepped.replayState());
        }
        // Back, the same states in reverse.
        goTo(w, 33);
        w.button("AvanceUneInstruction")->click();
        for (int p = 34; p >= 0; --p) {
            QCOMPARE(state(), shown[p]);
            if (p > 0)
                w.button("ReculeUneInstruction")->click();
        }
        QVERIFY(!w.button("ReculeUneInstruction")->isEnabled());

        // In Python: seven lines, and the lines of that listing.
        auto *language = w.find<QComboBox>("ChoixLangage");
        language->setCurrentIndex(language->findText("Python"));
        QCOMPARE(rows(w, "ListeCode"),
                 QStringList({"def hanoi(n, source, transit, but):", "    if n == 1:", "        deplace(source, but)",
                              "    else:", "        hanoi(n - 1, source, but, transit)",
                              "        deplace(source, but)", "        hanoi(n - 1, transit, source, but)"}));
        QCOMPARE(codeRow(w), -1);
        // In Python's notation, on screen and aloud.
        const struct {
            std::uint32_t p;
            const char *says, *spoken;
        } python[] = {
            {2, "n = 3 : la condition n == 1 est fausse.", "Ligne 2, if n égale 1 : n = 3, la condition est fausse."},
            {3, "hanoi(3, 1, 2, 3) appelle hanoi(2, 1, 3, 2).",
             "Ligne 5, hanoi de n moins 1, source, but, transit : hanoi de 3, 1, 2, 3 appelle hanoi de 2, 1, 3, 2."},
            {10, "Fin de hanoi(1, 1, 2, 3) : le disque 1 est sur Tour 3 ; retour dans hanoi(2, 1, 3, 2).",
             "Ligne 3, retour : Fin de hanoi de 1, 1, 2, 3 : le disque 1 est sur Tour 3 ; retour dans hanoi de 2, 1, 3, "
             "2."},
        };
        for (const auto &row : python) {
            goTo(w, row.p + 1);
            said.clear();
            w.button("ReculeUneInstruction")->click();
            QCOMPARE(step(w), QString(row.says));
            QCOMPARE(spokenText(said.front().front().toString()), QString(row.spoken));
        }
        goTo(w, 10);  // the end of hanoi(1, 1, 2, 3): its last line was 3, marked as a return
        QCOMPARE(codeRow(w), 2);
        QVERIFY(w.find<QListWidget>("ListeCode")->item(2)->data(Qt::AccessibleTextRole).toString().startsWith(
            "ligne 3, retour"));
        QCOMPARE(rows(w, "PileAppels"),
                 QStringList({"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 5",
                              "hanoi(n = 2, source = 1, transit = 3, but = 2), ligne 5",
                              "hanoi(n = 1, source = 1, transit = 2, but = 3), ligne 3"}));
        goTo(w, 11);
        QCOMPARE(codeRow(w), 5);
        goTo(w, 34);
        QCOMPARE(codeRow(w), 6);
    }

    // From every instruction of four discs, a move step or a call jump, either
    // way, lands where the main window's own steps do, on the instruction of
    // the move it then stands at.
    void movesAndJumpsFromEveryInstruction()
    {
        WindowDriver reference;
        reference.openReplay(4);
        const hanoi::ExecutionTrace &trace = reference.form->replay().trace();
        const char *const actions[] = {"AvanceUnMvt", "ReculeUnMvt", "AvanceUnAppel", "ReculeUnAppel"};
        // What each action leaves from each move, in the main window.
        QHash<QString, QString> expected;
        for (std::uint32_t k = 0; k <= 15; ++k)
            for (const char *action : actions) {
                reference.menu("MenuModeAutomatic");
                for (std::uint32_t j = 0; j < k; ++j)
                    reference.button("AvanceUnMvt")->click();
                reference.clickIfUsable(reference.button(action));
                expected[QString("%1 %2").arg(action).arg(k)] =
                    reference.replayState() + reference.find<QLabel>("LabelBloc")->text();
            }

        WindowDriver w;
        w.openReplay(4);
        w.openExecutionWindow();
        for (std::uint32_t p = 0; p <= trace.count(); ++p)
            for (const char *action : actions) {
                w.menu("MenuModeAutomatic");
                goTo(w, p);
                const std::uint32_t k = trace.at(p).movesMade;
                w.clickIfUsable(w.button(action));
                QCOMPARE(w.replayState() + w.find<QLabel>("LabelBloc")->text(),
                         expected[QString("%1 %2").arg(action).arg(k)]);
                if (instruction(w) != p)
                    QCOMPARE(instruction(w), trace.positionOfMove(w.form->film().PTMVT));
            }
    }

    // While the window shows a call at work: the towers' roles and its
    // discs framed in orange; nothing at position 0 or with the window
    // hidden. A call chosen in the tree goes to its entry.
    void rolesAndFramedDiscs()
    {
        WindowDriver w;
        w.openReplay(4);
        QWidget *window = w.openExecutionWindow();
        QCOMPARE(roles(w), QString("  "));
        QCOMPARE(framed(w), QString("...."));

        goTo(w, 4);  // the entry of hanoi(3, 1, 3, 2)
        QCOMPARE(roles(w), QString("source but transit"));
        QCOMPARE(framed(w), QString("xxx."));
        auto *disc1 = w.find("Panel1");
        const QImage disc = disc1->grab().toImage();
        QCOMPARE(disc.pixelColor(disc1->width() / 2, 2), QColor(0xE0, 0x70, 0x00));
        QCOMPARE(disc.pixelColor(disc1->width() / 2, disc1->height() / 2 - 6), QColor(0, 0, 128));

        // hanoi(2, 3, 1, 2), chosen in the tree: the board before its first
        // move, Tour 1 "transit", Tour 2 "but", Tour 3 "source".
        auto *tree = w.find<QTreeWidget>("ArbreAppels");
        WindowDriver::openEveryBranch(tree);
        const QList<QTreeWidgetItem *> found = tree->findItems("hanoi(2, 3, 1, 2)", Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        emit tree->itemActivated(found.front(), 0);
        QCOMPARE(step(w), QString("Appel de hanoi(2, 3, 1, 2)."));
        QCOMPARE(w.form->film().PTMVT, 4u);
        QCOMPARE(roles(w), QString("transit but source"));
        QCOMPARE(framed(w), QString("xx.."));

        // The end of the first call: still the innermost, every disc framed.
        goTo(w, w.form->replay().trace().count());
        QCOMPARE(roles(w), QString("source transit but"));
        QCOMPARE(framed(w), QString("xxxx"));

        window->hide();
        QCOMPARE(roles(w), QString("  "));
        QCOMPARE(framed(w), QString("...."));
        w.openExecutionWindow();
        QCOMPARE(roles(w), QString("source transit but"));
        w.menu("MenuModeManuel");
        QVERIFY(!window->isVisible());
        QCOMPARE(framed(w), QString("...."));
    }

    // Shift+arrows step by instruction on the automatic page and anywhere in
    // the execution window; there the plain and Ctrl arrows step and jump as
    // in the main window, except in the tree, which they browse. Escape
    // closes the window, Ctrl+Q quits.
    void keys()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(3);
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(instruction(w), 2u);
        key(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(instruction(w), 1u);

        QWidget *window = w.openActiveExecutionWindow();
        auto *code = w.find<QListWidget>("ListeCode");
        code->setFocus();
        QCOMPARE(code->currentRow(), 0);  // the pupil's cursor starts on the line at work
        key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(instruction(w), 2u);
        key(Qt::Key_Right);
        QCOMPARE(w.form->film().PTMVT, 1u);
        QCOMPARE(instruction(w), 9u);
        key(Qt::Key_Right, Qt::ShiftModifier);  // "Fin de hanoi(1, 1, 2, 3)"
        key(Qt::Key_Left, Qt::ControlModifier);  // back to where it was called
        QCOMPARE(instruction(w), 6u);
        key(Qt::Key_Right, Qt::ControlModifier);  // over the whole call
        QCOMPARE(instruction(w), 10u);
        key(Qt::Key_Right, Qt::ControlModifier);  // one instruction
        QCOMPARE(instruction(w), 11u);
        QCOMPARE(w.form->film().PTMVT, 2u);
        QCOMPARE(codeRow(w), 7);
        key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);  // out of hanoi(2, 1, 3, 2)
        QCOMPARE(instruction(w), 17u);
        QCOMPARE(w.form->film().PTMVT, 3u);
        key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);  // back to its entry
        QCOMPARE(instruction(w), 4u);
        w.button("BoutonRetour")->click();
        QCOMPARE(instruction(w), 17u);
        const int running = codeRow(w);
        key(Qt::Key_Down);  // the pupil reads on; the line at work stays
        QCOMPARE(code->currentRow(), 1);
        QCOMPARE(codeRow(w), running);

        auto *tree = w.find<QTreeWidget>("ArbreAppels");
        tree->setFocus();
        QTreeWidgetItem *before = tree->currentItem();
        key(Qt::Key_Left);
        key(Qt::Key_Up);
        QCOMPARE(instruction(w), 17u);
        QVERIFY(tree->currentItem() != before);
        const std::uint32_t p = instruction(w);
        key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(instruction(w), p + 1);

        key(Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QVERIFY(w.form->isVisible());
        // Closed, it takes no keys, even sent to the control that had its
        // focus: a new count leaves no replay to step.
        w.pickCount(5);
        const std::uint32_t closed = instruction(w);
        QApplication::setActiveWindow(window);  // as a closing popup can leave it
        code->setFocus();
        QCOMPARE(QApplication::focusWidget(), code);
        QTest::keyClick(code, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(code, Qt::Key_Left);
        QCOMPARE(instruction(w), closed);
        w.checkBoardInvariants();
        w.menu("MenuModeAutomatic");
        w.openExecutionWindow();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.form->isVisible());
    }

    // Hidden by a disc-count pick, the execution window hears no more keys,
    // even if the platform gives it the focus back.
    void aHiddenWindowTakesNoKeys()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(3);
        QWidget *window = w.openActiveExecutionWindow();
        w.pickCount(1);
        QVERIFY(!window->isVisible());
        QApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w.form.get(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(focus ? focus : w.form.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(int(w.board().HAUTEUR[1]), 1);
        QCOMPARE(w.form->replay().instruction(), 0u);
        w.checkDiscWidgetsMatchBoard();
    }

    // The tree follows the replay: the current move's branch open, the
    // branches it opened for earlier moves closed again, those the pupil
    // opened left open; and no row is ever cut off.
    void treeFollowsTheReplay()
    {
        WindowDriver w;
        w.openReplay(4);
        QWidget *window = w.openExecutionWindow();
        auto *tree = w.find<QTreeWidget>("ArbreAppels");
        QTreeWidgetItem *top = tree->topLevelItem(0);
        w.button("AvanceUnMvt")->click();
        QTreeWidgetItem *firstHalf = top->child(0), *secondHalf = top->child(2);
        QVERIFY(firstHalf->isExpanded());
        secondHalf->setExpanded(true);  // the pupil's
        for (int i = 0; i < 7; ++i)
            w.button("AvanceUnMvt")->click();
        QCOMPARE(tree->currentItem(), top->child(1));  // move 8, the largest disc
        QVERIFY(!firstHalf->isExpanded());
        QVERIFY(secondHalf->isExpanded());

        w.openReplay(9);
        w.openExecutionWindow();
        tree = w.find<QTreeWidget>("ArbreAppels");
        window->resize(500, 400);
        w.button("AvanceUnAppel")->click();
        w.button("AvanceUnAppel")->click();  // move 256
        QApplication::processEvents();
        const QRect current = tree->visualItemRect(tree->currentItem());
        QVERIFY(current.width() >= tree->fontMetrics().horizontalAdvance(tree->currentItem()->text(0)));
        QVERIFY(tree->horizontalScrollBar()->maximum() > 0);
    }

    // The return mark, in the cell after the line number, on the running
    // line while it returns, and on no other line, nor at another step.
    void returnMarkOnlyOnAReturn()
    {
        WindowDriver w;
        w.openReplay(3);
        w.openExecutionWindow();
        auto *code = w.find<QListWidget>("ListeCode");
        const QFontMetrics metrics(code->font());
        const int cell = metrics.averageCharWidth();
        const int markLeft = metrics.horizontalAdvance(" 00");
        // Rows whose mark cell has ink, as "ligne k" numbers from 1.
        const auto marked = [&] {
            QApplication::processEvents();
            const QImage shot = code->viewport()->grab().toImage();
            QList<int> lines;
            for (int r = 0; r < code->count(); ++r) {
                const QRect row = code->visualItemRect(code->item(r));
                if (!shot.rect().contains(row))
                    continue;  // not in view
                const QColor paper = shot.pixelColor(row.left() + 1, row.top() + 1);
                bool ink = false;
                for (int x = row.left() + markLeft; x < row.left() + markLeft + cell && !ink; ++x)
                    for (int y = row.top(); y <= row.bottom() && !ink; ++y)
                        ink = qAbs(qGray(shot.pixel(x, y)) - qGray(paper.rgb())) > 60;
                if (ink)
                    lines << r + 1;
            }
            return lines;
        };
        const hanoi::ExecutionTrace &trace = w.form->replay().trace();
        std::uint32_t end = 1;
        while (trace.at(end).kind != hanoi::Instruction::End)
            ++end;
        goTo(w, end - 1);
        QCOMPARE(marked(), QList<int>{});
        goTo(w, end);
        QCOMPARE(marked(), QList<int>{codeRow(w) + 1});
        goTo(w, end + 1);
        QCOMPARE(marked(), QList<int>{});
    }

    // No step text breaks a row inside a move, a call or "k / T", in either
    // language.
    void stepTextsKeepTheirPiecesWhole()
    {
        WindowDriver w;
        w.openReplay(3);
        w.openExecutionWindow();
        static const QRegularExpression whole(
            QStringLiteral("Tour\u00a0\\d\u00a0--\u2060>\u00a0Tour\u00a0\\d|hanoi\\([^)]*\\)|\\d+\u00a0/\u00a0\\d+"));
        for (int language = 0; language < 2; ++language) {
            w.find<QComboBox>("ChoixLangage")->setCurrentIndex(language);
            const std::uint32_t end = w.form->replay().trace().count();
            for (std::uint32_t p = 0; p <= end; ++p) {
                goTo(w, p);
                const QString text = w.find<QLabel>("LabelEtape")->text();
                QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
                for (auto it = whole.globalMatch(text); it.hasNext();) {
                    const QRegularExpressionMatch piece = it.next();
                    breaks.setPosition(piece.capturedStart());
                    QVERIFY2(breaks.toNextBoundary() >= piece.capturedEnd(), qPrintable(text));
                }
                QVERIFY2(!text.contains("-->") && !text.contains(" / ") && !text.contains("hanoi( "),
                         qPrintable(text));
            }
        }
    }

    // The arrows on the closed "Langage" list change the listing and say
    // the language chosen; at either end they change and say nothing.
    void languageChangedByArrowsIsSaid()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(3);
        QWidget *window = w.openActiveExecutionWindow();
        auto *language = w.find<QComboBox>("ChoixLangage");
        language->setFocus();
        QSignalSpy said(window, SIGNAL(said(QString)));
        const struct {
            Qt::Key key;
            const char *said;  // nullptr: nothing
            const char *firstRow;
        } steps[] = {
            {Qt::Key_Down, "Langage : Python.", "def hanoi(n, source, transit, but):"},
            {Qt::Key_Down, nullptr, "def hanoi(n, source, transit, but):"},
            {Qt::Key_Up, "Langage : Pseudo-code.", "proc\u00e9dure hanoi(n"},
            {Qt::Key_Up, nullptr, "proc\u00e9dure hanoi(n"},
        };
        for (const auto &step : steps) {
            said.clear();
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), language);
            QVERIFY(!language->view()->isVisible());
            if (step.said) {
                QCOMPARE(said.size(), 1);
                QCOMPARE(w.find("Annonces")->accessibleName(), QString(step.said));
            } else {
                QCOMPARE(said.size(), 0);
            }
            const QString first = rows(w, "ListeCode").front();
            QVERIFY2(first.startsWith(QString::fromUtf8(step.firstRow)), qPrintable(first));
        }
    }

    // A row wider than its list scrolls it sideways rather than be cut: the
    // listing's longest line and the longest call in progress can be
    // scrolled to, in either language.
    void longRowsScrollSideways()
    {
        WindowDriver w;
        w.openReplay(4);
        w.openExecutionWindow();
        goTo(w, 12);
        for (const char *name : {"ListeCode", "PileAppels"})
            w.find<QListWidget>(name)->setMaximumWidth(240);  // as in a narrow window
        for (int language = 0; language < 2; ++language) {
            w.find<QComboBox>("ChoixLangage")->setCurrentIndex(language);
            QApplication::processEvents();
            for (const char *name : {"ListeCode", "PileAppels"}) {
                auto *list = w.find<QListWidget>(name);
                const QFontMetrics metrics(list->font());
                int widest = 0;
                for (int i = 0; i < list->count(); ++i)
                    widest = std::max(widest, metrics.horizontalAdvance(list->item(i)->text()));
                const int reach = list->horizontalScrollBar()->maximum() + list->viewport()->width();
                QVERIFY2(widest > list->viewport()->width(), name);  // too wide to be seen whole
                QVERIFY2(reach >= widest, qPrintable(QString("%1: %2 < %3").arg(name).arg(reach).arg(widest)));
            }
        }
    }

    // The running line, the running call and the tree's current row stay in
    // view: after a step, when the window is made smaller, and when it is
    // shown again at a late instruction.
    void runningRowsStayInView()
    {
        WindowDriver w;
        w.openReplay(4);
        QWidget *window = w.openExecutionWindow();
        auto *code = w.find<QListWidget>("ListeCode");
        auto *stack = w.find<QListWidget>("PileAppels");
        auto *tree = w.find<QTreeWidget>("ArbreAppels");
        const auto shown = [](QAbstractItemView *view, const QModelIndex &index) {
            const QRect row = view->visualRect(index), seen = view->viewport()->rect();
            return row.isValid() && row.top() >= seen.top() && row.bottom() <= seen.bottom();
        };
        const auto check = [&](const char *when) {
            QApplication::processEvents();
            const int line = codeRow(w);
            QVERIFY2(line >= 0, when);
            QVERIFY2(shown(code, code->model()->index(line, 0)), when);
            QVERIFY2(shown(stack, stack->model()->index(stack->count() - 1, 0)), when);
            QVERIFY2(shown(tree, tree->currentIndex()), when);
        };
        // The last return of the first half: line 11, four calls deep.
        std::uint32_t late = 0;
        const hanoi::ExecutionTrace &trace = w.form->replay().trace();
        while (trace.at(late).kind != hanoi::Instruction::End || trace.callsInProgress(late).count < 4)
            ++late;
        goTo(w, late);
        check("after the steps");
        window->resize(window->width(), window->minimumSizeHint().height());
        check("made smaller");
        window->hide();
        window->resize(window->width(), window->height() + 40);
        w.button("AvanceUneInstruction")->click();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        check("shown again");
    }

    // Opened, the window's focus is on the next step, where the replay's
    // keys work: three instructions, over the call made there, one more.
    void focusStartsOnTheNextStep()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(4);
        w.openActiveExecutionWindow();
        QCOMPARE(QApplication::focusWidget(), w.button("AvanceUneInstruction"));
        for (const auto &[k, m] : {std::pair{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier},
                                   {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ControlModifier},
                                   {Qt::Key_Right, Qt::ShiftModifier}})
            QTest::keyClick(QApplication::focusWidget(), k, m);
        QCOMPARE(instruction(w), 38u);  // the move of disc 4
    }

    // Opened by its button with Space, the window may become active before
    // the events queued by its showing are handled (so it goes under a
    // screen reader, which holds each key back): the focus still lands on
    // the next step, and the keys work there.
    void openedByItsButtonBeforeItsEventsTheKeysWork()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(4);
        QPushButton *open = w.button("BoutonArbre");
        open->setFocus();
        QTest::keyClick(open, Qt::Key_Space);
        QWidget *window = w.find("FenetreAppels");
        QVERIFY(window->isVisible());
        QApplication::setActiveWindow(window);  // nothing handled in between
        QPushButton *next = w.button("AvanceUneInstruction");
        QCOMPARE(QApplication::focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(instruction(w), 1u);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.button("BoutonRetour"));
    }

    // Stepping over and out of calls, from every instruction of three discs:
    // the button is usable exactly where a step out is possible, and each
    // step back undoes the step forward.
    void stepOverAndOutAreUndone()
    {
        WindowDriver w;
        w.openReplay(3);
        auto *window = static_cast<ExecutionWindow *>(w.openExecutionWindow());
        const hanoi::ExecutionTrace &trace = w.form->replay().trace();
        for (std::uint32_t p = 0; p <= trace.count(); ++p) {
            goTo(w, p);
            QCOMPARE(w.button("BoutonRetour")->isEnabled(), p > 0 && p < trace.count());
            const hanoi::Instruction kind = trace.at(p).kind;
            if (p == 0 || kind == hanoi::Instruction::FirstCall || kind == hanoi::Instruction::SecondCall) {
                window->stepOver(true);
                QCOMPARE(trace.at(instruction(w)).kind, hanoi::Instruction::End);
                window->stepOver(false);
                QCOMPARE(instruction(w), p);
            }
        }
    }
};

QTEST_MAIN(ExecutionWindowTest)
#include "execution_window_test.moc"
