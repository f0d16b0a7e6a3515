// A pupil's program as the window follows it, from what the runner wrote
// for real programs (tests/data/program_runs, recorded with
// tools/record_program_runs.py) and from single lines.
#include "film.h"
#include "french_numbers.h"
#include "json_value.h"
#include "program_navigation.h"
#include "program_run.h"
#include "program_verdict.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using hanoi::MVT;
using hanoi::ProgramRun;
using hanoi::ProgramStep;

namespace {

// Feeds a recorded run, line by line; every line must be the runner's.
void feed(ProgramRun &run, const std::string &name)
{
    std::ifstream file(std::string(PILORINE_PROGRAM_RUNS_DIR) + "/" + name + ".jsonl");
    // ASSERT_TRUE returns from feed alone, so after a file that does not open the calling test
    // goes on with a run that has read nothing. That is why the tests check sizes or kinds before
    // they index into the steps.
    ASSERT_TRUE(file) << name;
    std::string line;
    int count = 0;
    while (std::getline(file, line)) {
        EXPECT_TRUE(run.readLine(line)) << name << ": " << line;
        ++count;
    }
    // A file that opens but holds no line would otherwise pass, since the loop would check
    // nothing.
    EXPECT_GT(count, 0);
}

// The reference moves for n discs, taken from the film that the program itself records. Moves in
// FILM are numbered from 1, so slot 0 is skipped: for n = 3, NBMVT is 7 and slots 1 to 7 are
// copied, which puts move k at index k - 1 of the result.
std::vector<MVT> solution(hanoi::DISQUE n)
{
    hanoi::Film film;
    film.record(n);
    return std::vector<MVT>(film.FILM.begin() + 1, film.FILM.begin() + 1 + film.NBMVT);
}

// Compares the towers alone. From the same starting board the same tower pairs move the same
// discs, so a disc number would add nothing.
bool sameMoves(const std::vector<MVT> &a, const std::vector<MVT> &b)
{
    // This must come before the loop, which indexes b with the size of a.
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].T1 != b[k].T1 || a[k].T2 != b[k].T2)
            return false;
    return true;
}

// A run of n discs whose first and last line is endLine. With no step or move before it, the board
// is still the starting one, all discs on Tour 1, and the end lines given here must agree with
// that. The checks are EXPECT because the ASSERT macros need a function that returns void.
ProgramRun endedWith(const std::string &endLine, hanoi::DISQUE n = 3)
{
    ProgramRun run(n);
    EXPECT_TRUE(run.readLine(endLine)) << endLine;
    EXPECT_TRUE(run.finished());
    return run;
}

}  // namespace

TEST(ProgramRunTest, aCorrectProgramIsTheSolutionWithItsSteps)
{
    ProgramRun run(3);
    feed(run, "correct");
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.ending(), ProgramRun::Ending::Done);
    EXPECT_TRUE(run.solved());
    // The moves are compared one by one, since another sequence could also end with the discs on
    // Tour 3.
    EXPECT_TRUE(sameMoves(run.moves(), solution(3)));
    EXPECT_EQ(run.verdict(), "R\u00e9ussi\u00a0: les 3 disques sont sur Tour 3 en 7 mouvements, le minimum.");
    EXPECT_EQ(run.faultLine(), 0);
    EXPECT_EQ(run.pythonLine(), "");
    // Taking the output also empties it, so the second call finds nothing: a caller can append
    // what it takes without showing a text twice.
    EXPECT_EQ(run.takeOutput(), "fini\n");
    EXPECT_EQ(run.takeOutput(), "");
    // There is one line number per move, and all seven come from the single deplace line, 5,
    // whatever the depth of the call that ran it.
    EXPECT_EQ(run.moveLines(), std::vector<int>(7, 5));

    const auto &steps = run.steps();
    // The module's lines are steps, its own call is not.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, ProgramStep::Kind::Line);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[0].function, "");
    EXPECT_EQ(steps[0].depth, 0);
    EXPECT_EQ(steps[1].line, 9);
    const ProgramStep &first = steps[2];
    EXPECT_EQ(first.kind, ProgramStep::Kind::Call);
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.function, "hanoi");
    EXPECT_EQ(first.depth, 1);
    ASSERT_EQ(first.arguments.size(), 4u);
    EXPECT_EQ(first.arguments[0].name, "n");
    EXPECT_EQ(first.arguments[0].value, "3");
    EXPECT_EQ(first.arguments[3].name, "but");
    EXPECT_EQ(first.arguments[3].value, "3");

    int calls = 0, returns = 0;
    std::size_t movingLines = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ProgramStep &s = steps[i];
        // A comparison gives 0 or 1, so each sum counts the steps of its kind.
        calls += s.kind == ProgramStep::Kind::Call;
        returns += s.kind == ProgramStep::Kind::Return;
        if (s.movesAfter != s.movesBefore) {
            // Only the line of deplace moves a disc, one at a time.
            EXPECT_EQ(s.kind, ProgramStep::Kind::Line);
            EXPECT_EQ(s.line, 5);
            EXPECT_EQ(s.movesAfter, s.movesBefore + 1);
            ++movingLines;
        }
        if (i > 0) {
            // The step counts form a chain without gaps: each step starts at the number of moves
            // where the one before it stopped. A move credited to no step, or to two, would break
            // the chain.
            EXPECT_EQ(s.movesBefore, steps[i - 1].movesAfter);
        }
        // The calls in progress end with the function at work, one per level.
        const std::vector<int> open = run.callsInProgress(i);
        // A call step and a return step both still count their own call as in progress. The first
        // call of hanoi has depth 1 and one open call, and so has its return; module lines have
        // depth 0 and an empty list, hence the guard before back().
        EXPECT_EQ(static_cast<int>(open.size()), s.depth) << i;
        if (!open.empty()) {
            EXPECT_EQ(open.back(), s.call);
        }
    }
    // For n = 3 that is 1 call with n = 3, 2 with n = 2, 4 with n = 1 and 8 with n = 0. The run
    // ended normally, so there are as many returns.
    EXPECT_EQ(calls, 15);  // 2^(n+1) - 1: the calls with n = 0 included
    EXPECT_EQ(returns, 15);
    EXPECT_EQ(movingLines, 7u);
    // moveSteps leads from a move to the index of the step that made it. Index k stands for move k
    // + 1, and as a step makes one move at most here, that step must end with exactly k + 1 moves
    // made.
    ASSERT_EQ(run.moveSteps().size(), 7u);
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_EQ(steps[run.moveSteps()[k]].movesAfter, k + 1);
    EXPECT_EQ(steps.back().kind, ProgramStep::Kind::Line);
    EXPECT_EQ(steps.back().line, 10);  // print("fini")
}

// Checks the contents of the open calls, where the test before checks their number. At the first
// move hanoi(0, ...) has been called and has returned, so it must not be in the list, which stops
// at the call with n = 1.
TEST(ProgramRunTest, theInnermostCallsInProgressAtTheFirstMove)
{
    ProgramRun run(3);
    feed(run, "correct");
    const auto &steps = run.steps();
    std::size_t firstMove = 0;
    // movesAfter stays 0 until the step that makes the first move. The bound keeps the search
    // inside the steps if no step moved a disc, and the assertion after it reports that case.
    while (firstMove < steps.size() && steps[firstMove].movesAfter == 0)
        ++firstMove;
    ASSERT_LT(firstMove, steps.size());
    const std::vector<int> open = run.callsInProgress(firstMove);
    ASSERT_EQ(open.size(), 3u);
    // hanoi(3, 1, 2, 3) -> hanoi(2, 1, 3, 2) -> hanoi(1, 1, 2, 3)
    const std::vector<std::vector<std::string>> expected{{"3", "1", "2", "3"}, {"2", "1", "3", "2"}, {"1", "1", "2", "3"}};
    // The list runs from the outermost call to the innermost and holds indexes of call steps, so
    // the arguments are read from the steps. Between one level and the next transit and but change
    // places: 2, 3 becomes 3, 2 and then 2, 3 again.
    for (std::size_t level = 0; level < open.size(); ++level) {
        const ProgramStep &call = steps[static_cast<std::size_t>(open[level])];
        ASSERT_EQ(call.arguments.size(), 4u);
        for (std::size_t a = 0; a < 4; ++a)
            EXPECT_EQ(call.arguments[a].value, expected[level][a]) << level << ' ' << a;
    }
}

TEST(ProgramRunTest, theTextsOfTheStackAndOfAMove)
{
    ProgramRun run(3);
    feed(run, "refused");
    // The refused run's one move: disc 1 from Tour 1 to Tour 3, at line 6,
    // three calls deep.
    ASSERT_EQ(run.moveDiscs(), std::vector<hanoi::DISQUE>{1});
    // Moves, their lines and their discs are parallel lists, so index 0 in all three is the same
    // move.
    EXPECT_EQ(hanoi::programMoveText(run.moveLines()[0], run.moves()[0], run.moveDiscs()[0]),
              "Ligne 6\u00a0: deplace(1, 3)\u00a0: disque 1, Tour 1 --> Tour 3.");
    const auto &steps = run.steps();
    std::size_t moving = 0;
    // This search has no bound of its own: it relies on the assertion above that the run made one
    // move.
    while (steps[moving].movesAfter == 0)
        ++moving;
    const std::vector<int> open = run.callsInProgress(moving);
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(hanoi::programCallText(steps[static_cast<std::size_t>(open[0])], 4),
              "hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 4");
    EXPECT_EQ(hanoi::programCallText(steps[static_cast<std::size_t>(open[2])], steps[moving].line),
              "hanoi(n = 1, source = 1, transit = 2, but = 3), ligne 6");
}

TEST(ProgramNavigationTest, overAndOutOfThePupilsCalls)
{
    ProgramRun run(3);
    feed(run, "correct");
    const auto &steps = run.steps();
    const std::size_t last = steps.size() - 1;
    // 0: line 2 (def), 1: line 9, 2: call hanoi(3, ...), 3: line 3, 4: line 4,
    // 5: call hanoi(2, ...).
    ASSERT_EQ(steps[2].kind, ProgramStep::Kind::Call);
    ASSERT_EQ(steps[5].kind, ProgramStep::Kind::Call);
    ASSERT_EQ(steps[5].depth, 2);
    // On a call step, returned is the index of the matching return step, which gives the jumps
    // below their targets without a search through the depths.
    const std::size_t outer = static_cast<std::size_t>(steps[2].returned);
    const std::size_t inner = static_cast<std::size_t>(steps[5].returned);
    ASSERT_EQ(steps[outer].kind, ProgramStep::Kind::Return);
    EXPECT_EQ(steps[outer].depth, 1);
    EXPECT_EQ(outer + 1, last);  // then print("fini")
    EXPECT_EQ(steps[inner].depth, 2);

    using hanoi::programStepOut;
    using hanoi::programStepOutBack;
    using hanoi::programStepOver;
    using hanoi::programStepOverBack;
    // Over looks at the next step. If that is a call, as after steps 1 and 4, it lands on the
    // return of that call; otherwise, as after step 3, it goes one step on. From the last step
    // there is nowhere to go, and the result is empty.
    EXPECT_EQ(programStepOver(steps, 1), outer);  // the line that calls hanoi(3, ...)
    EXPECT_EQ(programStepOver(steps, 4), inner);
    EXPECT_EQ(programStepOver(steps, 3), 4u);
    EXPECT_EQ(programStepOver(steps, last), std::nullopt);
    // Out goes to the return of the function at work. Standing on that return already, as at
    // inner, it goes to the return of the caller instead, and at module level, where nothing
    // returns, to the last step.
    EXPECT_EQ(programStepOut(steps, 3), outer);
    EXPECT_EQ(programStepOut(steps, inner), outer);
    EXPECT_EQ(programStepOut(steps, 0), last);
    // Back from a return goes to the step before its call: the call is step 2, so the result is 1.
    // From an ordinary line it goes one step back.
    EXPECT_EQ(programStepOverBack(steps, outer), 1u);
    EXPECT_EQ(programStepOverBack(steps, 4), 3u);
    EXPECT_EQ(programStepOverBack(steps, 0), std::nullopt);
    // Out and back goes to the call of the function at work. From step 5, itself a call, it goes
    // on to the call of its caller, step 2, and from step 2, called by the module, to the first
    // step.
    EXPECT_EQ(programStepOutBack(steps, 4), 2u);
    EXPECT_EQ(programStepOutBack(steps, 5), 2u);
    EXPECT_EQ(programStepOutBack(steps, 2), 0u);
    // Back over undoes over, wherever over jumps a call.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const auto over = programStepOver(steps, i);
        ASSERT_TRUE(over);
        if (steps[i + 1].kind == ProgramStep::Kind::Call) {
            EXPECT_EQ(programStepOverBack(steps, *over), i) << i;
        }
    }

    // A recursion that never returned ends at the last step.
    ProgramRun endless(3, hanoi::ProgramLimits{10000, 200000, 10, 256, 6});
    feed(endless, "endless");
    const auto &deep = endless.steps();
    // The calls here have no return step to aim at, so both jumps fall back to the last step
    // recorded.
    EXPECT_EQ(programStepOut(deep, 3), deep.size() - 1);
    EXPECT_EQ(programStepOver(deep, 1), deep.size() - 1);
}

TEST(ProgramRunTest, recordedFaultsAreSaidWhereTheyHappen)
{
    // moves counts what was done before the end. A refused move is not among them, so a run with 1
    // move has a verdict that speaks of mouvement 2. A line of 0 means that there is no fault to
    // point at, as for detour.
    struct Case {
        const char *name;
        ProgramRun::Ending ending;
        std::size_t moves;
        int line;
        std::string verdict;
        std::string python;
    };
    const Case cases[] = {
        {"refused", ProgramRun::Ending::Refused, 1, 6,
         "Ligne 6, mouvement 2\u00a0: deplace(1, 3) est impossible\u00a0: le disque 2 ne peut pas \u00eatre pos\u00e9 sur "
         "le disque 1.",
         ""},
        {"swapped", ProgramRun::Ending::Refused, 1, 4,
         "Ligne 4, mouvement 2\u00a0: deplace(1, 3) est impossible\u00a0: le disque 2 ne peut pas \u00eatre pos\u00e9 sur "
         "le disque 1.",
         ""},
        {"misspelt", ProgramRun::Ending::Error, 0, 3,
         "Ligne 3\u00a0: le nom \u00ab\u00a0hanoy\u00a0\u00bb n'est pas d\u00e9fini.", "NameError: name 'hanoy' is not defined"},
        {"colon", ProgramRun::Ending::Error, 0, 1,
         "Ligne 1\u00a0: il manque \u00ab\u00a0:\u00a0\u00bb \u00e0 la fin de la ligne.", "SyntaxError: expected ':'"},
        {"endless", ProgramRun::Ending::Limit, 0, 2,
         "La r\u00e9cursion ne s'arr\u00eate pas\u00a0: hanoi s'est appel\u00e9e 6 fois sans revenir. Le cas de base "
         "est-il atteint\u00a0? L'appel est \u00e0 la ligne 2.",
         ""},
        {"detour", ProgramRun::Ending::Done, 5, 0,
         "R\u00e9ussi en 5 mouvements\u00a0: les 2 disques sont sur Tour 3, mais le minimum est 3\u00a0; le mouvement 2 "
         "(ligne 2) est le premier qui s'\u00e9loigne du but.",
         ""},
    };
    for (const Case &c : cases) {
        // The run must have as many discs as the recorded program, because the moves are checked
        // against its board; detour was recorded with 2. The run for endless keeps the default
        // limits, and its verdict still says 6, so that number comes from the recording.
        ProgramRun run(std::string(c.name) == "detour" ? 2 : 3);
        feed(run, c.name);
        EXPECT_TRUE(run.finished()) << c.name;
        EXPECT_EQ(run.ending(), c.ending) << c.name;
        EXPECT_EQ(run.moves().size(), c.moves) << c.name;
        EXPECT_EQ(run.faultLine(), c.line) << c.name;
        EXPECT_EQ(run.verdict(), c.verdict) << c.name;
        EXPECT_EQ(run.pythonLine(), c.python) << c.name;
        // A run may count as solved only if it ended normally; this fails for a run that is solved
        // with any other ending.
        EXPECT_FALSE(run.solved() && c.ending != ProgramRun::Ending::Done) << c.name;
        // Python points after "def hanoi(n, source, transit, but)".
        EXPECT_EQ(run.faultColumn(), std::string(c.name) == "colon" ? 35 : 0) << c.name;
    }
}

TEST(ProgramRunTest, theOtherRefusals)
{
    // Each line is the first thing a run of 3 discs reads, so each refusal must hold on the
    // starting board: in the last case Tour 2 is indeed empty. The arguments come as Python writes
    // them, which keeps the quotes of '1' and the decimal of 3.0 in the verdict.
    struct Case {
        const char *line;
        const char *verdict;
    };
    const Case cases[] = {
        {R"({"e":"end","how":"refused","l":1,"k":1,"a":["0","3"],"why":"range"})",
         "Ligne 1, mouvement 1\u00a0: deplace(0, 3) est impossible\u00a0: les tours sont num\u00e9rot\u00e9es de 1 \u00e0 3."},
        {R"({"e":"end","how":"refused","l":2,"k":1,"a":["2","2"],"why":"same"})",
         "Ligne 2, mouvement 1\u00a0: deplace(2, 2) est impossible\u00a0: le disque partirait et arriverait sur la "
         "m\u00eame tour."},
        {R"({"e":"end","how":"refused","l":3,"k":1,"a":["'1'","3.0"],"why":"type"})",
         "Ligne 3, mouvement 1\u00a0: deplace('1', 3.0) est impossible\u00a0: les tours sont des nombres entiers."},
        {R"({"e":"end","how":"refused","l":4,"k":1,"a":["2","3"],"why":"empty"})",
         "Ligne 4, mouvement 1\u00a0: deplace(2, 3) est impossible\u00a0: Tour 2 est vide."},
    };
    for (const Case &c : cases) {
        const ProgramRun run = endedWith(c.line);
        EXPECT_EQ(run.ending(), ProgramRun::Ending::Refused);
        EXPECT_EQ(run.verdict(), c.verdict);
    }
    // A refusal the board does not share is not the runner's word.
    ProgramRun run(3);
    // At the start Tour 3 is empty, so disc 1 can go there and the reason given contradicts the
    // board. The line is rejected whole and the run stays open.
    EXPECT_FALSE(run.readLine(R"({"e":"end","how":"refused","l":1,"k":1,"a":["1","3"],"why":"larger"})"));
    EXPECT_FALSE(run.finished());
}

TEST(ProgramRunTest, pythonErrorsInFrench)
{
    struct Case {
        const char *line;
        const char *verdict;
    };
    const Case cases[] = {
        {R"({"e":"end","how":"error","kind":"IndentationError","l":2,"py":"IndentationError: expected an indented block after function definition on line 1","detail":{"msg":"expected an indented block after function definition on line 1","col":1}})",
         "Ligne 2\u00a0: il manque un bloc indent\u00e9 apr\u00e8s la ligne 1."},
        {R"({"e":"end","how":"error","kind":"IndentationError","l":2,"py":"IndentationError: unexpected indent","detail":{"msg":"unexpected indent","col":4}})",
         "Ligne 2\u00a0: cette ligne est indent\u00e9e alors qu'aucun bloc ne commence."},
        {R"({"e":"end","how":"error","kind":"TypeError","l":1,"py":"TypeError: deplace() takes 2 positional arguments but 3 were given","detail":{"fn":"deplace","want":2,"given":3,"params":["source","but"]}})",
         "Ligne 1\u00a0: deplace attend 2 arguments (source, but), 3 donn\u00e9s."},
        {R"({"e":"end","how":"error","kind":"TypeError","l":1,"py":"TypeError: deplace() missing 1 required positional argument: 'but'","detail":{"fn":"deplace","want":2,"given":1,"params":["source","but"]}})",
         "Ligne 1\u00a0: deplace attend 2 arguments (source, but), 1 donn\u00e9."},
        {R"({"e":"end","how":"error","kind":"TypeError","l":3,"py":"TypeError: f() takes 1 positional argument but 0 were given","detail":{"fn":"f","want":1,"given":0,"params":["n"]}})",
         "Ligne 3\u00a0: f attend 1 argument (n), aucun donn\u00e9."},
        {R"({"e":"end","how":"error","kind":"UnboundLocalError","l":2,"py":"UnboundLocalError: cannot access local variable 'x' where it is not associated with a value","detail":{"name":"x"}})",
         "Ligne 2\u00a0: la variable locale \u00ab\u00a0x\u00a0\u00bb est utilis\u00e9e avant d'avoir re\u00e7u une valeur."},
        {R"({"e":"end","how":"error","kind":"ZeroDivisionError","l":7,"py":"ZeroDivisionError: division by zero"})",
         "Ligne 7\u00a0: division par z\u00e9ro."},
        {R"({"e":"end","how":"error","kind":"SyntaxError","l":0,"py":"SyntaxError: source code string cannot contain null bytes","detail":{"msg":"source code string cannot contain null bytes","col":0}})",
         "Le programme contient un caract\u00e8re nul."},
        {R"({"e":"end","how":"error","kind":"SomethingNew","l":5,"py":"SomethingNew: ?"})",
         "Ligne 5\u00a0: une erreur Python s'est produite (SomethingNew)."},
    };
    for (const Case &c : cases) {
        const ProgramRun run = endedWith(c.line);
        EXPECT_EQ(run.ending(), ProgramRun::Ending::Error);
        EXPECT_EQ(run.verdict(), c.verdict) << c.line;
        // The expected Python text and line are read from the same JSON, so the table does not
        // state them twice. The Python message must come through unchanged beside the French one.
        const auto parsed = hanoi::parseJson(c.line);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(run.pythonLine(), parsed->stringAt("py"));
        EXPECT_EQ(run.faultLine(), parsed->integerAt("l"));
    }
}

TEST(ProgramRunTest, limitsAndStops)
{
    // The number shown is the count of the end line, in French grouping, with the unit that
    // belongs to what. The line number appears in the verdict for depth alone, where it points at
    // the recursive call; for moves and time it is sent but not said.
    struct Case {
        const char *line;
        const char *verdict;
    };
    const Case cases[] = {
        {R"({"e":"end","how":"limit","what":"moves","count":10000,"l":2})", "Arr\u00eat\u00e9 apr\u00e8s 10\u00a0000 mouvements."},
        {R"({"e":"end","how":"limit","what":"steps","count":200000,"l":0})", "Arr\u00eat\u00e9 apr\u00e8s 200\u00a0000 \u00e9tapes."},
        {R"({"e":"end","how":"limit","what":"time","count":10,"l":2})", "Arr\u00eat\u00e9 apr\u00e8s 10\u00a0s."},
        {R"({"e":"end","how":"limit","what":"memory","count":256,"l":0})",
         "Arr\u00eat\u00e9\u00a0: le programme a d\u00e9pass\u00e9 256\u00a0Mio de m\u00e9moire."},
        {R"({"e":"end","how":"limit","what":"depth","f":"hanoi","count":1000,"l":5})",
         "La r\u00e9cursion ne s'arr\u00eate pas\u00a0: hanoi s'est appel\u00e9e 1\u00a0000 fois sans revenir. Le cas de base "
         "est-il atteint\u00a0? L'appel est \u00e0 la ligne 5."},
    };
    for (const Case &c : cases) {
        const ProgramRun run = endedWith(c.line);
        EXPECT_EQ(run.ending(), ProgramRun::Ending::Limit);
        EXPECT_EQ(run.verdict(), c.verdict);
    }

    ProgramRun pressed(3);
    pressed.stop(ProgramRun::Stop::Button);
    EXPECT_EQ(pressed.verdict(), "Arr\u00eat\u00e9.");
    EXPECT_EQ(pressed.ending(), ProgramRun::Ending::Stopped);
    // Nothing after the end counts, not even a later end.
    EXPECT_FALSE(pressed.readLine(R"({"e":"move","l":1,"k":1,"disc":1,"s":1,"t":3})"));
    // The end of the process also reaches a run that was stopped. The first ending stands, so the
    // verdict must not turn into a crash.
    pressed.childEnded(0, false);
    EXPECT_EQ(pressed.verdict(), "Arr\u00eat\u00e9.");
    EXPECT_TRUE(pressed.moves().empty());

    // A stop for time has no end line to give a count, so the 3 seconds come from the limits of
    // the run.
    ProgramRun late(3, hanoi::ProgramLimits{10000, 200000, 3, 256, 1000});
    late.stop(ProgramRun::Stop::Time);
    EXPECT_EQ(late.verdict(), "Arr\u00eat\u00e9 apr\u00e8s 3\u00a0s.");

    ProgramRun crashed(3);
    ASSERT_TRUE(crashed.readLine(R"({"e":"line","l":1,"f":"","d":0,"m":0})"));
    ASSERT_TRUE(crashed.readLine(R"({"e":"move","l":1,"k":1,"disc":1,"s":1,"t":3})"));
    // The process ends here with no end line read and no stop asked for, and that makes it a
    // crash. The move made before stays, so the window can still show how far the program came.
    crashed.childEnded(-1, true);
    EXPECT_EQ(crashed.ending(), ProgramRun::Ending::Crashed);
    EXPECT_EQ(crashed.moves().size(), 1u);
    EXPECT_FALSE(crashed.verdict().empty());
}

TEST(ProgramRunTest, whatIsNotTheRunnersIsIgnored)
{
    ProgramRun run(2);
    // A move belongs to the step at work, and before the first step there is none to credit it to.
    EXPECT_FALSE(run.readLine(R"({"e":"move","l":1,"k":1,"disc":1,"s":1,"t":3})"));  // before any step
    ASSERT_TRUE(run.readLine(R"({"e":"line","l":1,"f":"","d":0,"m":0})"));
    // The rejected lines are of three sorts: text that is not a whole JSON object, objects with an
    // unknown event or limit, and moves that the board contradicts. The disc may be left out of a
    // move, but when it is given it must be the one on top.
    for (const char *line : {"", "not json", "{\"e\":\"line\"", "[1,2]", R"({"e":"unknown"})",
                             R"({"e":"move","l":1,"k":1,"disc":2,"s":1,"t":3})",  // disc 1 is on top
                             R"({"e":"move","l":1,"k":1,"disc":1,"s":1,"t":4})",
                             R"({"e":"end","how":"limit","what":"patience","count":1})"})
        EXPECT_FALSE(run.readLine(line)) << line;
    EXPECT_FALSE(run.finished());
    EXPECT_TRUE(run.moves().empty());
    // The step read before the bad lines is still the only one: a rejected line leaves no trace in
    // the run.
    EXPECT_EQ(run.steps().size(), 1u);
}

TEST(ProgramRunTest, outputKeepsWhatWasPrintedAndSaysWhatWasLeftOut)
{
    ProgramRun run(1);
    // In a raw string the escapes reach the JSON reader as they are. The two halves of the
    // surrogate pair must be joined into one character, U+1F600, before it is written as UTF-8.
    ASSERT_TRUE(run.readLine(R"({"e":"out","text":"d\u00e9but \"\ud83d\ude00\"\n"})"));
    EXPECT_EQ(run.takeOutput(), "d\u00e9but \"\U0001F600\"\n");
    // Half a pair stands for no character and has no valid UTF-8 form, so U+FFFD takes its place
    // and the text around it is kept.
    ASSERT_TRUE(run.readLine(R"({"e":"out","text":"a\ud800b"})"));  // a lone surrogate
    EXPECT_EQ(run.takeOutput(), "a\uFFFDb");
    // The notice stands before the text of the same event: the characters left out came earlier
    // than the ones kept.
    ASSERT_TRUE(run.readLine(R"({"e":"out","text":"fin\n","skipped":12345})"));
    EXPECT_EQ(run.takeOutput(), "[\u2026 12\u00a0345 caract\u00e8res non montr\u00e9s \u2026]\nfin\n");
}

TEST(ProgramRunTest, theRequestCarriesTheTextWhole)
{
    // The text mixes what an encoder could damage: quotes, a backslash followed by t, a real tab,
    // accents, a control character and both kinds of line end. The space after \x01 ends that
    // escape, which would otherwise take in any hexadecimal digits that follow.
    const std::string source = "print(\"a\\tb\")\n\t# \u00e9\u00e8 \x01 \u00ab\u00a0x\u00a0\u00bb\r\n";
    const std::string request = hanoi::programRequest(4, source, hanoi::ProgramLimits{12, 34, 5, 67, 89});
    // The request is a single line, so the line ends of the source must travel escaped.
    EXPECT_EQ(request.find('\n'), std::string::npos);
    const auto parsed = hanoi::parseJson(request);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->stringAt("source"), source);
    EXPECT_EQ(parsed->integerAt("n"), 4);
    // Five different numbers are used so that two limits exchanged on the way would show.
    EXPECT_EQ(parsed->integerAt("moves"), 12);
    EXPECT_EQ(parsed->integerAt("steps"), 34);
    EXPECT_EQ(parsed->integerAt("seconds"), 5);
    EXPECT_EQ(parsed->integerAt("mebibytes"), 67);
    EXPECT_EQ(parsed->integerAt("depth"), 89);
}

TEST(ProgramVerdictTest, theEndCheckedAgainstThePuzzle)
{
    using V = std::vector<MVT>;
    // The cases cross the two questions the verdict answers, whether all discs are on Tour 3 and
    // whether the moves were the fewest, with the wording for one disc or several. One disc needs
    // 1 move, so going through Tour 2 succeeds in 2, and move 1 is blamed for bringing it no
    // nearer.
    struct Case {
        hanoi::DISQUE n;
        V moves;
        const char *verdict;
    };
    const Case cases[] = {
        {3, solution(3), "R\u00e9ussi\u00a0: les 3 disques sont sur Tour 3 en 7 mouvements, le minimum."},
        {1, V{{1, 3}}, "R\u00e9ussi\u00a0: le disque est sur Tour 3 en 1 mouvement, le minimum."},
        {1, V{{1, 2}, {2, 3}},
         "R\u00e9ussi en 2 mouvements\u00a0: le disque est sur Tour 3, mais le minimum est 1\u00a0; le mouvement 1 (ligne 1) "
         "est le premier qui s'\u00e9loigne du but."},
        {3, V{{1, 3}}, "Termin\u00e9 apr\u00e8s 1 mouvement\u00a0: les 3 disques ne sont pas tous sur Tour 3."},
        {1, V{{1, 2}, {2, 1}}, "Termin\u00e9 apr\u00e8s 2 mouvements\u00a0: le disque n'est pas sur Tour 3."},
        {3, V{}, "Termin\u00e9 sans aucun mouvement\u00a0: hanoi a-t-elle \u00e9t\u00e9 appel\u00e9e\u00a0?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hanoi::finishedVerdict(c.n, c.moves, std::vector<int>(c.moves.size(), 1)), c.verdict);
}

TEST(ProgramVerdictTest, theFirstMoveAwayFromTheGoal)
{
    using V = std::vector<MVT>;
    // The result is a move number counted from 1, so 0 is free to mean that every move came nearer
    // to the goal.
    EXPECT_EQ(hanoi::firstMoveAwayFromGoal(4, solution(4)), 0u);
    // Two discs start 3 moves from the goal. Move 1 leaves 2, but move 2 puts the small disc on
    // Tour 3 while the large one is still on Tour 1, which leaves 3 again, so the answer is 2.
    EXPECT_EQ(hanoi::firstMoveAwayFromGoal(2, V{{1, 2}, {2, 3}, {3, 2}, {1, 3}, {2, 3}}), 2u);
    // The small disc first to the wrong tower: no nearer to the goal.
    EXPECT_EQ(hanoi::firstMoveAwayFromGoal(2, V{{1, 3}, {3, 2}, {1, 3}, {2, 3}}), 1u);
    // Away and back: the move back is nearer, the first one counts.
    V wander = solution(3);
    wander.insert(wander.begin() + 3, {MVT{1, 2}, MVT{2, 1}});
    EXPECT_EQ(hanoi::firstMoveAwayFromGoal(3, wander), 4u);
}

TEST(FrenchNumberTest, thousandsApart)
{
    const std::pair<long long, const char *> cases[] = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1\u00a0000"}, {10000, "10\u00a0000"},
        {200000, "200\u00a0000"}, {1234567, "1\u00a0234\u00a0567"}, {-4500, "-4\u00a0500"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(hanoi::frenchNumber(value), text);
}
