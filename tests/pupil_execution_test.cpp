// A pupil's program, run for real by python3 under the runner, in the
// execution window: their lines as the listing, each traced event a step
// through the replay, the board after a deplace line, their calls in
// progress, step over and out of their calls, the call guessing game off;
// "Mode automatique" gives the procedure back.

#include "execution/execution_window.h"
#include "private_settings.h"
#include "program/program_editor.h"
#include "program/program_process.h"
#include "program/program_window.h"
#include "replay/replay.h"
#include "pupil_programs.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QListWidget>
#include <QTreeWidget>

namespace {

const char *const kCorrect = kCorrectProgram;

QString plain(QString text)
{
    return text.replace(QChar(0x00A0), ' ');
}

QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(list->item(i)->text());
    return texts;
}

QString said(const QListWidget *list, int row)
{
    return plain(list->item(row)->data(Qt::AccessibleTextRole).toString());
}

}  // namespace

class PupilExecutionTest : public QObject {
    Q_OBJECT

    PrivateSettings settings_;

    const Replay &replay(WindowDriver &w) const { return w.form->replay(); }
    void forward(WindowDriver &w) const { w.button("AvanceUneInstruction")->click(); }

private slots:
    void initTestCase()
    {
        QVERIFY(settings_.use());
        if (ProgramProcess::findPython().isEmpty())
            QSKIP("python3 is not installed");
    }

    void thePupilsProgramStepByStep()
    {
        WindowDriver w;
        w.pickCount(3);
        auto *program = w.form->findChild<ProgramWindow *>("FenetreProgramme");
        QTest::mouseClick(w.button("BoutonProgramme"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(program));
        program->editor()->setPlainText(kCorrect);
        QTest::mouseClick(program->findChild<QPushButton *>("BoutonExecuterProgramme"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([program] { return !program->running(); }, 20000));
        QCOMPARE(replay(w).moveCount(), 7u);

        auto *window = static_cast<ExecutionWindow *>(w.openExecutionWindow());
        QVERIFY(window->windowTitle().endsWith("mon programme"));
        QCOMPARE(w.form->findChild<QDockWidget *>("DockAppels")->windowTitle(), window->windowTitle());
        auto *code = w.find<QListWidget>("ListeCode");
        auto *stack = w.find<QListWidget>("PileAppels");
        auto *step = w.find<QLabel>("LabelEtape");
        QCOMPARE(rows(code), QString(kCorrect).split('\n'));
        QCOMPARE(code->accessibleName(), QString("Mon programme"));
        // Neither the language nor the call guessing game are theirs.
        QVERIFY(!w.find<QComboBox>("ChoixLangage")->isEnabled());
        QVERIFY(!w.find<QComboBox>("ChoixLangage")->isVisible());
        QVERIFY(!w.find<QCheckBox>("CaseDevineAppels")->isEnabled());

        // The first step: the def line about to run, at module level.
        QCOMPARE(replay(w).instruction(), 0u);
        forward(w);
        QVERIFY(said(code, 0).startsWith("ligne 1, en cours : def hanoi"));
        QCOMPARE(stack->count(), 0);
        forward(w);  // line 10
        forward(w);  // the call of hanoi(3, ...): its def line
        QCOMPARE(plain(step->text()), QString("Ligne 1 : appel de hanoi(n = 3, source = 1, transit = 2, but = 3)."));
        QCOMPARE(rows(stack), QStringList{"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 1"});
        forward(w);  // line 2
        forward(w);  // line 5, about to call hanoi(2, ...)
        QVERIFY(said(code, 4).startsWith("ligne 5, en cours"));
        const std::uint32_t line5 = replay(w).instruction();

        // Over hanoi(2, ...): its return, its three moves made.
        window->stepOver(true);
        QCOMPARE(replay(w).move(), 3u);
        QCOMPARE(rows(stack), (QStringList{"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 5",
                                           "hanoi(n = 2, source = 1, transit = 3, but = 2), ligne 7"}));
        QVERIFY(said(code, 6).startsWith("ligne 7, retour"));
        window->stepOver(false);
        QCOMPARE(replay(w).instruction(), line5);
        QCOMPARE(replay(w).move(), 0u);

        // Into the calls down to the first deplace: the board after its move.
        while (replay(w).move() == 0)
            forward(w);
        QCOMPARE(plain(step->text()), QString("Ligne 3 : deplace(1, 3) : disque 1, Tour 1 --> Tour 3."));
        QCOMPARE(int(w.board().HAUTEUR[3]), 1);
        QCOMPARE(int(w.board().top(3)), 1);
        QVERIFY(said(code, 2).startsWith("ligne 3, en cours"));
        QCOMPARE(rows(stack), (QStringList{"hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 5",
                                           "hanoi(n = 2, source = 1, transit = 3, but = 2), ligne 5",
                                           "hanoi(n = 1, source = 1, transit = 2, but = 3), ligne 3"}));
        QCOMPARE(plain(w.find<QTreeWidget>("ArbreAppels")->currentItem()->text(0)),
                 QString("Ligne 3, Mouvement 1 : deplace(1, 3), disque 1"));
        // The next step: the return of hanoi(1, ...), from line 3, marked as such.
        forward(w);
        QVERIFY(said(code, 2).startsWith("ligne 3, retour"));
        QCOMPARE(plain(step->text()), QString("Ligne 3 : retour de hanoi(n = 1, source = 1, transit = 2, but = 3)."));
        // Out of hanoi(2, ...) from there: its return.
        forward(w);
        QPushButton *out = w.button("BoutonRetour");
        QVERIFY(out->isEnabled());
        out->click();
        QCOMPARE(replay(w).move(), 3u);
        QCOMPARE(stack->count(), 2);
        // End: the last step, all the discs on tower 3; the automatic page follows.
        window->goToEnd(true);
        QCOMPARE(int(w.board().HAUTEUR[3]), 3);
        QCOMPARE(w.button("AvanceUnMvt")->text(), QString("Fin"));
        QVERIFY(!w.button("AvanceUneInstruction")->isEnabled());

        // The instruction player plays their steps, from the start.
        window->goToEnd(false);
        QCOMPARE(replay(w).instruction(), 0u);
        w.button("BoutonLectureInstructions")->click();
        QTRY_VERIFY_WITH_TIMEOUT(replay(w).instruction() >= 2, 5000);
        w.button("BoutonLectureInstructions")->click();
        QCOMPARE(w.button("BoutonLectureInstructions")->text(), QString("Lecture"));

        // "Mode automatique": the procedure's own listing again.
        w.menu("MenuModeAutomatic");
        QVERIFY(!replay(w).pupilFilm());
        QVERIFY(rows(code).join('\n').contains("hanoi"));
        QVERIFY(rows(code) != QString(kCorrect).split('\n'));
        QCOMPARE(code->accessibleName(), QString("Procédure hanoi"));
        QVERIFY(window->windowTitle().endsWith("de hanoi"));
        QVERIFY(w.find<QCheckBox>("CaseDevineAppels")->isEnabled());
        QVERIFY(w.find<QComboBox>("ChoixLangage")->isEnabled());
        QVERIFY(w.find<QComboBox>("ChoixLangage")->isVisible());
        QCOMPARE(w.find<QTreeWidget>("ArbreAppels")->topLevelItem(0)->text(0), QString("hanoi(3, 1, 2, 3)"));
    }
};

QTEST_MAIN(PupilExecutionTest)
#include "pupil_execution_test.moc"
