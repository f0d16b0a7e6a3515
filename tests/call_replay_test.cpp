// The replay by whole calls, what it says it did, the tree of calls in its
// own window, and the arrow keys.

#include "replay/replay.h"
#include "window_driver.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

const QString kNbsp(QChar(0x00A0));
const QString kJoiner(QChar(0x2060));

int itemCount(QTreeWidgetItem *item)
{
    int count = 1;
    for (int i = 0; i < item->childCount(); ++i)
        count += itemCount(item->child(i));
    return count;
}

}  // namespace

class CallReplayTest : public QObject {
    Q_OBJECT

    static quint32 cursor(const WindowDriver &w) { return w.form->film().PTMVT; }
    static QString bloc(const WindowDriver &w) { return w.find<QLabel>("LabelBloc")->text(); }
    // The same with plain spaces.
    static QString plainBloc(const WindowDriver &w) { return bloc(w).replace(kNbsp, " ").remove(kJoiner); }
    static QTreeWidget *openTree(WindowDriver &w)
    {
        w.openExecutionWindow();
        return w.find<QTreeWidget>("ArbreAppels");
    }

private slots:
    // A jump ends exactly where as many single steps would: board, discs,
    // labels and buttons, compared with a second window stepping one move at
    // a time.
    void jumpsEndAsSingleStepsWould()
    {
        for (int discs : {1, 4, 6}) {
            WindowDriver jumping, stepping;
            jumping.openReplay(discs);
            stepping.openReplay(discs);
            const auto follow = [&](const char *stepButton) {
                while (cursor(stepping) != cursor(jumping))
                    QVERIFY(stepping.clickIfUsable(stepping.button(stepButton)));
                QCOMPARE(jumping.replayState(), stepping.replayState());
            };
            int jumps = 0;
            while (jumping.clickIfUsable(jumping.button("AvanceUnAppel"))) {
                follow("AvanceUnMvt");
                ++jumps;
            }
            QCOMPARE(cursor(jumping), (1u << discs) - 1);
            QVERIFY(jumps <= 2 * discs);
            while (jumping.clickIfUsable(jumping.button("ReculeUnAppel")))
                follow("ReculeUnMvt");
            QCOMPARE(cursor(jumping), 0u);
        }
    }

    void blockSaysWhatTheJumpDid()
    {
        WindowDriver w;
        w.openReplay(4);
        QCOMPARE(bloc(w), QString());
        QTest::mouseClick(w.button("AvanceUnAppel"), Qt::LeftButton);
        QCOMPARE(cursor(w), 7u);
        QCOMPARE(w.find<QLabel>("LabelMouvement")->text(), "Mouvement 7 / 15" + kNbsp + ": disque 1, Tour 1 --> Tour 2");
        // No-break spaces before the colon and inside the move.
        QCOMPARE(bloc(w), "hanoi(3, 1, 3, 2)" + kNbsp + ": disques 1 à 3, Tour" + kNbsp + "1" + kNbsp + "--" + kJoiner + ">" + kNbsp
                              + "Tour" + kNbsp + "2, en 3 + 1 + 3 = 7 mouvements");
        QTest::mouseClick(w.button("AvanceUnAppel"), Qt::LeftButton);
        QCOMPARE(plainBloc(w), "deplace(1, 3) : disque 4, Tour 1 --> Tour 3, en 1 mouvement");
        QTest::mouseClick(w.button("ReculeUnAppel"), Qt::LeftButton);
        QCOMPARE(plainBloc(w), "Annulé : deplace(1, 3), disque 4, Tour 1 --> Tour 3, en 1 mouvement");
        QCOMPARE(cursor(w), 7u);
        QTest::mouseClick(w.button("ReculeUnAppel"), Qt::LeftButton);
        QCOMPARE(cursor(w), 0u);
        QCOMPARE(plainBloc(w), "Annulé : hanoi(3, 1, 3, 2), disques 1 à 3, Tour 1 --> Tour 2, en 3 + 1 + 3 = 7 mouvements");

        // A one-disc call, then a single step, which empties the line.
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QTest::mouseClick(w.button("AvanceUnAppel"), Qt::LeftButton);
        QCOMPARE(cursor(w), 3u);
        QCOMPARE(plainBloc(w), "hanoi(1, 2, 1, 3) : disque 1, Tour 2 --> Tour 3, en 1 mouvement");
        QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QCOMPARE(bloc(w), QString());
        // Two discs are "1 et 2".
        w.openReplay(3);
        QTest::mouseClick(w.button("AvanceUnAppel"), Qt::LeftButton);
        QCOMPARE(plainBloc(w), "hanoi(2, 1, 3, 2) : disques 1 et 2, Tour 1 --> Tour 2, en 1 + 1 + 1 = 3 mouvements");

        // A new recording and a page change empty it too.
        QTest::mouseClick(w.button("AvanceUnAppel"), Qt::LeftButton);
        QVERIFY(!bloc(w).isEmpty());
        w.menu("MenuModeAutomatic");
        QCOMPARE(bloc(w), QString());
    }

    void treeShowsEveryCallAndWhatIsDone()
    {
        WindowDriver w;
        w.openReplay(1);
        QTreeWidget *tree = openTree(w);
        QCOMPARE(w.find("FenetreAppels")->windowTitle(), "Pilorine " + QString(QChar(0x2014)) + " exécution de hanoi");
        QCOMPARE(w.button("BoutonArbre")->text(), QString("Exécution pas à pas"));
        QCOMPARE(tree->topLevelItemCount(), 1);
        WindowDriver::openEveryBranch(tree);
        QCOMPARE(itemCount(tree->topLevelItem(0)), 2);

        w.openReplay(9);
        QTreeWidget *big = openTree(w);
        WindowDriver::openEveryBranch(big);
        QCOMPARE(itemCount(big->topLevelItem(0)), 1022);

        w.openReplay(3);
        tree = openTree(w);
        QTreeWidgetItem *top = tree->topLevelItem(0);
        QCOMPARE(top->text(0), QString("hanoi(3, 1, 2, 3)"));
        QStringList children;
        for (int i = 0; i < top->childCount(); ++i)
            children << top->child(i)->text(0);
        QCOMPARE(children, QStringList({"hanoi(2, 1, 3, 2)", "Mouvement 4" + kNbsp + ": deplace(1, 3), disque 3",
                                        "hanoi(2, 2, 1, 3)"}));
        QCOMPARE(tree->currentItem(), top);

        // Three steps: the first half's three moves done, the first half
        // still at work (it has not returned yet).
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(w.button("AvanceUnMvt"), Qt::LeftButton);
        QCOMPARE(top->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(top->child(0)->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(top->child(1)->checkState(0), Qt::Unchecked);
        QCOMPARE(top->child(2)->checkState(0), Qt::Unchecked);
        QCOMPARE(tree->currentItem()->text(0), "Mouvement 3" + kNbsp + ": deplace(3, 2), disque 1");
        QVERIFY(tree->currentItem()->parent()->isExpanded());
        // The pupil cannot tick a box.
        QVERIFY(!(tree->currentItem()->flags() & Qt::ItemIsUserCheckable));

        // Activating a move takes the replay there, as steps do; a call, to
        // its entry, the board as it stood before the call's first move.
        emit tree->itemActivated(top->child(1), 0);
        QCOMPARE(cursor(w), 4u);
        WindowDriver stepped;
        stepped.openReplay(3);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(stepped.button("AvanceUnMvt"), Qt::LeftButton);
        QCOMPARE(w.replayState(), stepped.replayState());

        tree->setCurrentItem(top->child(2));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(cursor(w), 4u);
        QCOMPARE(w.form->replay().trace().at(w.form->replay().instruction()).kind, hanoi::Instruction::Entry);
        QCOMPARE(w.form->replay().trace().at(w.form->replay().instruction()).call.source, 2);
        QCOMPARE(top->child(1)->checkState(0), Qt::Checked);
        QCOMPARE(top->child(2)->checkState(0), Qt::PartiallyChecked);  // entered
        QCOMPARE(bloc(w), QString());

        // Leaving automatic mode hides the window.
        w.menu("MenuModeManuel");
        QVERIFY(!w.find("FenetreAppels")->isVisible());
    }

    // The arrows do what the buttons do, and nothing when the button is
    // disabled or the focus is in a text box.
    void arrowKeys()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(3);
        QCOMPARE(QApplication::focusWidget(), w.button("AvanceUnMvt"));
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        key(Qt::Key_Left);
        QCOMPARE(cursor(w), 0u);
        key(Qt::Key_Right);
        QCOMPARE(cursor(w), 1u);
        key(Qt::Key_Left);
        QCOMPARE(cursor(w), 0u);
        key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(cursor(w), 3u);
        key(Qt::Key_Right, Qt::ControlModifier);
        key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(cursor(w), 7u);
        key(Qt::Key_Right);
        key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(cursor(w), 7u);
        key(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(cursor(w), 4u);

        auto *lesson = w.find<QPlainTextEdit>("MemoRecursivite");
        w.notebook()->setCurrentWidget(w.find("PageRecursivite"));
        lesson->setFocus();
        key(Qt::Key_Right);
        key(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(cursor(w), 4u);
    }

    void quitEndsTheProgramWithTheTreeOpen()
    {
        WindowDriver w;
        w.openReplay(4);
        openTree(w);
        // The event loop ends, as the program's would; if it did not, the
        // watchdog would end it with 99.
        QTimer::singleShot(0, w.form.get(), [&w] { w.menu("MenuQuitter"); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        const int status = QApplication::exec();
        watchdog.stop();
        QCOMPARE(status, 0);
        QVERIFY(!w.form->isVisible());
        QVERIFY(!w.find("FenetreAppels")->isVisible());
    }
};

QTEST_MAIN(CallReplayTest)
#include "call_replay_test.moc"
