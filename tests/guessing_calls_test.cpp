// Predicting the recursion: the pupil picks each recursive call's arguments
// in the execution window; and the move guessing game's score and keys.

#include "replay/replay.h"
#include "window_driver.h"

#include <QCheckBox>

namespace {

const QString kNbsp(QChar(0x00A0));
const QString kJoiner(QChar(0x2060));

QString plain(QString text)
{
    return text.replace(kNbsp, " ").remove(kJoiner);
}

}  // namespace

class GuessingCallsTest : public QObject {
    Q_OBJECT

    static const hanoi::TraceStep &step(const WindowDriver &w)
    {
        return w.form->replay().trace().at(w.form->replay().instruction());
    }
    static bool atCall(const WindowDriver &w)
    {
        return step(w).kind == hanoi::Instruction::FirstCall || step(w).kind == hanoi::Instruction::SecondCall;
    }
    static QString verdict(const WindowDriver &w) { return plain(w.find<QLabel>("LabelDevineAppel")->text()); }
    static QString says(const WindowDriver &w) { return plain(w.find<QLabel>("LabelEtape")->text()); }
    static QStringList picks()
    {
        return {"DevineAppel123", "DevineAppel132", "DevineAppel213", "DevineAppel231", "DevineAppel312",
                "DevineAppel321"};
    }
    // The pick naming the call the instruction is about to make.
    static QString rightPick(const WindowDriver &w)
    {
        const hanoi::HanoiCall c = hanoi::calleeOf(step(w));
        return QString("DevineAppel%1%2%3").arg(c.source).arg(c.transit).arg(c.but);
    }
    static void key(WindowDriver &w, Qt::Key k, const QString &text = {})
    {
        QWidget *focus = QApplication::focusWidget();
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(focus ? focus : w.form.get(), &down);
    }

private slots:
    // Three discs, every call guessed right: 6 / 6. The picks are usable at
    // the calls only, and shown only while the box is ticked.
    void everyCallGuessedRight()
    {
        WindowDriver w;
        w.openReplay(3);
        w.openExecutionWindow();
        auto *box = w.find<QCheckBox>("CaseDevineAppels");
        QVERIFY(!box->isChecked());
        QVERIFY(!w.button("DevineAppel123")->isVisible());
        box->click();
        int calls = 0;
        while (w.button("AvanceUneInstruction")->isEnabled()) {
            for (const QString &name : picks()) {
                QVERIFY(w.button(name)->isVisible());
                QCOMPARE(w.button(name)->isEnabled(), atCall(w));
            }
            if (atCall(w)) {
                ++calls;
                QVERIFY2(says(w).endsWith(QString("appelle hanoi(%1, ?, ?, ?).").arg(step(w).call.n - 1)),
                         qPrintable(says(w)));
                const std::uint32_t p = w.form->replay().instruction();
                const hanoi::HanoiCall callee = hanoi::calleeOf(step(w));
                w.button(rightPick(w))->click();
                QCOMPARE(w.form->replay().instruction(), p + 1);  // the call's entry
                QCOMPARE(verdict(w), QString("Bien vu : hanoi(%1, %2, %3, %4). Score : %5 / %5")
                                         .arg(callee.n)
                                         .arg(callee.source)
                                         .arg(callee.transit)
                                         .arg(callee.but)
                                         .arg(calls));
            } else {
                w.button("AvanceUneInstruction")->click();
                QCOMPARE(verdict(w), QString());  // moved by other means
            }
        }
        QCOMPARE(calls, 6);
    }

    // A wrong pick names the call and the rule; a call guessed again after
    // stepping back is judged but not counted; a new replay starts the score
    // again; unticking hides the game and shows the arguments again.
    void wrongPicksRepeatsAndRestarts()
    {
        WindowDriver w;
        w.openReplay(3);
        QWidget *window = w.openExecutionWindow();
        w.find<QCheckBox>("CaseDevineAppels")->click();
        for (int i = 0; i < 3; ++i)
            w.button("AvanceUneInstruction")->click();
        QCOMPARE(says(w), QString("hanoi(3, 1, 2, 3) appelle hanoi(2, ?, ?, ?)."));
        w.button("DevineAppel123")->click();
        QCOMPARE(verdict(w), QString("Non : c'était hanoi(2, 1, 3, 2), c'est-à-dire "
                                     "hanoi(n-1, source, but, transit). Score : 0 / 1"));
        w.button("ReculeUneInstruction")->click();
        QCOMPARE(verdict(w), QString());
        w.button("DevineAppel132")->click();
        QCOMPARE(verdict(w), QString("Bien vu : hanoi(2, 1, 3, 2). Score : 0 / 1"));

        // The second call of hanoi(3, 1, 2, 3), wrongly.
        while (!(atCall(w) && step(w).kind == hanoi::Instruction::SecondCall && step(w).depth == 0))
            w.button("AvanceUneInstruction")->click();
        w.button("DevineAppel123")->click();
        QCOMPARE(verdict(w), QString("Non : c'était hanoi(2, 2, 1, 3), c'est-à-dire "
                                     "hanoi(n-1, transit, source, but). Score : 0 / 2"));

        // Unticked: no picks, no verdict, the arguments shown.
        w.button("ReculeUneInstruction")->click();
        w.find<QCheckBox>("CaseDevineAppels")->click();
        QVERIFY(!w.button("DevineAppel213")->isVisible());
        QCOMPARE(says(w), QString("hanoi(3, 1, 2, 3) appelle hanoi(2, 2, 1, 3)."));
        w.find<QCheckBox>("CaseDevineAppels")->click();
        QCOMPARE(says(w), QString("hanoi(3, 1, 2, 3) appelle hanoi(2, ?, ?, ?)."));

        // The box's state outlives the window and the replay; the score does
        // not outlive the replay.
        window->hide();
        w.menu("MenuModeAutomatic");
        w.openExecutionWindow();
        QVERIFY(w.find<QCheckBox>("CaseDevineAppels")->isChecked());
        for (int i = 0; i < 3; ++i)
            w.button("AvanceUneInstruction")->click();
        w.button("DevineAppel132")->click();
        QCOMPARE(verdict(w), QString("Bien vu : hanoi(2, 1, 3, 2). Score : 1 / 1"));
    }

    // Two different tower keys pick (source, transit); the first shows in the
    // instruction line; a repeated key is ignored; Escape forgets the first
    // (and closes the window only when nothing is typed); digits do nothing
    // away from a call.
    void keys()
    {
        WindowDriver w;
        w.openReplay(3);
        QWidget *window = w.openExecutionWindow();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        w.find<QCheckBox>("CaseDevineAppels")->click();
        w.find("ListeCode")->setFocus();
        key(w, Qt::Key_1, "1");  // at position 0: nothing
        QCOMPARE(w.form->replay().instruction(), 0u);
        for (int i = 0; i < 3; ++i)
            w.button("AvanceUneInstruction")->click();
        key(w, Qt::Key_2, "2");
        QCOMPARE(says(w), QString("hanoi(3, 1, 2, 3) appelle hanoi(2, 2, ?, ?)."));
        key(w, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(says(w), QString("hanoi(3, 1, 2, 3) appelle hanoi(2, ?, ?, ?)."));
        key(w, Qt::Key_1, "1");
        key(w, Qt::Key_1, "1");  // the same tower again: ignored
        QCOMPARE(says(w), QString("hanoi(3, 1, 2, 3) appelle hanoi(2, 1, ?, ?)."));
        key(w, Qt::Key_3, "3");
        QCOMPARE(verdict(w), QString("Bien vu : hanoi(2, 1, 3, 2). Score : 1 / 1"));
        QCOMPARE(says(w), QString("Appel de hanoi(2, 1, 3, 2)."));
        key(w, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // The move game counts each move once per replay, forgets its verdict
    // when the replay moves otherwise, and takes two tower keys.
    void moveGameOncePerMoveAndKeys()
    {
        WindowDriver w;
        w.activate();
        w.openReplay(2);
        w.find<QCheckBox>("CaseDevine")->click();
        const auto devine = [&] { return plain(w.find<QLabel>("LabelDevine")->text()); };
        w.button("Devine13")->click();  // move 1 is 1 -> 2
        QCOMPARE(devine(), QString("Non : c'était le disque 1, Tour 1 --> Tour 2. Score : 0 / 1"));
        w.button("ReculeUnMvt")->click();
        QCOMPARE(devine(), QString());
        w.button("Devine12")->click();
        QCOMPARE(devine(), QString("Bien vu : disque 1, Tour 1 --> Tour 2. Score : 0 / 1"));
        // Keys: 1 then 3, move 2.
        w.button("AvanceUnMvt")->setFocus();
        key(w, Qt::Key_1, "1");
        key(w, Qt::Key_3, "3");
        QCOMPARE(w.form->film().PTMVT, 2u);
        QCOMPARE(devine(), QString("Bien vu : disque 2, Tour 1 --> Tour 3. Score : 1 / 2"));
        // Unticked, digits do nothing.
        w.find<QCheckBox>("CaseDevine")->click();
        key(w, Qt::Key_2, "2");
        key(w, Qt::Key_3, "3");
        QCOMPARE(w.form->film().PTMVT, 2u);
        w.menu("MenuModeAutomatic");
        w.find<QCheckBox>("CaseDevine")->click();
        w.button("Devine12")->click();
        QCOMPARE(devine(), QString("Bien vu : disque 1, Tour 1 --> Tour 2. Score : 1 / 1"));
    }
};

QTEST_MAIN(GuessingCallsTest)
#include "guessing_calls_test.moc"
