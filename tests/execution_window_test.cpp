// The execution window: the procedure run instruction by instruction, bound
// to the replay of the main window.

#include "replay/replay.h"
#include "window_driver.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

const QString kNbsp(QChar(0x00A0));

}  // namespace

class ExecutionWindowTest : public QObject {
    Q_OBJECT

    static std::uint32_t instruction(const WindowDriver &w) { return w.form->replay().instruction(); }
    static QString step(const WindowDriver &w) { return w.find<QLabel>("LabelEtape")->text().replace(kNbsp, " "); }
    static QStringList rows(const WindowDriver &w, const char *list)
    {
        QStringList texts;
        auto *l = w.find<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i)
            texts << l->item(i)->text();
        return texts;
    }
    static int codeRow(const WindowDriver &w)
    {
        auto *code = w.find<QListWidget>("ListeCode");
        return code->selectedItems().isEmpty() ? -1 : code->currentRow();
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
    // says, the listing's line, the calls in progress and the board.
    void stepsByInstructionBothWays()
    {
        WindowDriver w;
        w.openReplay(3);
        w.openExecutionWindow();
        QCOMPARE(w.find("FenetreAppels")->windowTitle(), "Pilorine " + QString(QChar(0x2014)) + " exécution de hanoi");
        QCOMPARE(rows(w, "ListeCode").size(), 11);
        QCOMPARE(rows(w, "ListeCode")[6], QString("            hanoi(n-1, source, but, transit) ;"));
        const struct {
            std::uint32_t p;
            const char *says;
            int line;       // of the pseudo-code, 0 for none
            QStringList calls;
        } table[] = {
            {0, "Avant l'appel hanoi(3, 1, 2, 3).", 0, {}},
            {1, "Appel de hanoi(3, 1, 2, 3).", 1, {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 1"}},
            {2, "n = 3 : la condition n = 1 est fausse.", 3, {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 3"}},
            {3, "hanoi(3, 1, 2, 3) appelle hanoi(2, 1, 3, 2).", 7,
             {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 7"}},
            {4, "Appel de hanoi(2, 1, 3, 2).", 1,
             {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 7",
              "hanoi(n = 2, source = 1, transit = 3, but = 2), ligne 1"}},
            {8, "n = 1 : la condition n = 1 est vraie.", 3, {}},
            {9, "deplace(1, 3) : disque 1, Tour 1 --> Tour 3 (mouvement 1 / 7).", 4, {}},
            {10, "Fin de hanoi(1, 1, 2, 3) : retour dans hanoi(2, 1, 3, 2).", 11,
             {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 7",
              "hanoi(n = 2, source = 1, transit = 3, but = 2), ligne 7",
              "hanoi(n = 1, source = 1, transit = 2, but = 3), ligne 11"}},
            {11, "deplace(1, 2) : disque 2, Tour 1 --> Tour 2 (mouvement 2 / 7).", 8, {}},
            {34, "Fin de hanoi(3, 1, 2, 3) : les 3 disques sont sur Tour 3.", 11,
             {"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 11"}},
        };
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
            goTo(w, row.p);
            QCOMPARE(step(w), QString(row.says));
            QCOMPARE(codeRow(w), row.line - 1);
            if (!row.calls.isEmpty())
                QCOMPARE(rows(w, "PileAppels"), row.calls);
            QCOMPARE(w.find<QListWidget>("PileAppels")->currentRow(), rows(w, "PileAppels").size() - 1);
            // The main window is what stepping there move by move leaves.
            WindowDriver stepped;
            stepped.openReplay(3);
            for (std::uint32_t k = 0; k < w.form->replay().trace().at(row.p).movesMade; ++k)
                stepped.button("AvanceUnMvt")->click();
            QCOMPARE(w.replayState(), stepped.replayState());
        }
        // Back, the same states in reverse.
        goTo(w, 34);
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
        goTo(w, 10);  // the end of hanoi(1, 1, 2, 3): its last line was 3
        QCOMPARE(codeRow(w), 2);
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

        QWidget *window = w.openExecutionWindow();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *code = w.find<QListWidget>("ListeCode");
        code->setFocus();
        key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(instruction(w), 2u);
        key(Qt::Key_Right);
        QCOMPARE(w.form->film().PTMVT, 1u);
        QCOMPARE(instruction(w), 9u);
        key(Qt::Key_Right, Qt::ControlModifier);  // no call starts at move 2: that move
        QCOMPARE(w.form->film().PTMVT, 2u);
        QCOMPARE(codeRow(w), 7);
        key(Qt::Key_Right, Qt::ControlModifier);  // hanoi(1, 3, 1, 2)
        QCOMPARE(w.form->film().PTMVT, 3u);
        key(Qt::Key_Down);  // the listing's row stays the replay's
        QCOMPARE(codeRow(w), 3);

        auto *tree = w.find<QTreeWidget>("ArbreAppels");
        tree->setFocus();
        QTreeWidgetItem *before = tree->currentItem();
        key(Qt::Key_Left);
        key(Qt::Key_Up);
        QCOMPARE(w.form->film().PTMVT, 3u);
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

    // Beside the main window where the screen has room, else against its
    // right edge; never off the screen; its place kept when reopened.
    void placedOnTheScreen()
    {
        WindowDriver w;
        w.openReplay(2);
        QWidget *window = w.openExecutionWindow();
        const QRect available = window->screen()->availableGeometry();
        QTRY_VERIFY(available.contains(window->frameGeometry()));
        const QRect main = w.form->frameGeometry();
        if (main.right() + window->frameGeometry().width() < available.right())
            QCOMPARE(window->frameGeometry().left(), main.right() + 1);
        else
            QCOMPARE(window->frameGeometry().right(), available.right());
        window->move(window->pos() - QPoint(10, 0));
        const QRect kept = window->geometry();
        window->hide();
        w.openExecutionWindow();
        QCOMPARE(window->geometry(), kept);
    }
};

QTEST_MAIN(ExecutionWindowTest)
#include "execution_window_test.moc"
