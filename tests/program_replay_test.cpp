// A pupil's run replayed step by step: its positions, the board at each,
// the calls in progress and the steps over and out of their calls.
#include "program_replay.h"
#include "program_run.h"
#include "replay_cursor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using hanoi::ExecutionTrace;
using hanoi::ProgramRun;
using hanoi::ProgramStep;
using hanoi::ReplayCursor;

namespace {

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string fileText(const std::string &name)
{
    std::ifstream file(std::string(PILORINE_PROGRAM_RUNS_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The correct program for 3 discs, as the runner reported it.
struct CorrectRun : ::testing::Test {
    void SetUp() override
    {
        std::istringstream events(fileText("correct.jsonl"));
        for (std::string line; std::getline(events, line);)
            ASSERT_TRUE(run.readLine(line)) << line;
        ASSERT_TRUE(run.solved());
        cursor.recordProgram(3, run.moves(), run.steps(), linesOf(fileText("correct.py")));
        board.N = 3;
        board.EMPILE();
    }
    const ExecutionTrace &trace() const { return cursor.trace(); }
    const ProgramStep &stepAt(std::uint32_t p) const
    {
        return trace().programSteps()[static_cast<std::size_t>(trace().programStepAt(p))];
    }

    ProgramRun run{3};
    ReplayCursor cursor;
    hanoi::Board board;
};

}  // namespace

TEST_F(CorrectRun, EachStepIsAPositionAndEachDeplaceLineShowsItsMove)
{
    ASSERT_TRUE(trace().hasProgram());
    EXPECT_TRUE(trace().movesOnly());
    EXPECT_EQ(trace().count(), run.steps().size());  // one move at most per step here
    EXPECT_EQ(trace().programStepAt(0), -1);
    EXPECT_EQ(cursor.film().NBMVT, 7u);
    for (std::uint32_t k = 1; k <= 7; ++k) {
        const std::uint32_t p = trace().positionOfMove(k);
        EXPECT_EQ(trace().programStepAt(p), static_cast<int>(run.moveSteps()[k - 1])) << k;
        EXPECT_EQ(stepAt(p).line, 5) << k;
        EXPECT_EQ(trace().at(p).movesMade, k);
        EXPECT_EQ(trace().at(p - 1).movesMade, k - 1);
    }
    // Standing at the first deplace line: disc 1 is on tower 3 already.
    ASSERT_TRUE(cursor.goToInstruction(trace().positionOfMove(1), board));
    EXPECT_EQ(board.HAUTEUR[3], 1);
    EXPECT_EQ(board.top(3), 1);
    ASSERT_TRUE(cursor.goToInstruction(trace().positionOfMove(1) - 1, board));
    EXPECT_EQ(board.HAUTEUR[1], 3);
    ASSERT_TRUE(cursor.goToInstruction(trace().count(), board));
    EXPECT_EQ(board.HAUTEUR[3], 3);
}

TEST_F(CorrectRun, CallsInProgressInnermostLastWithTheLinesTheyStandAt)
{
    const std::uint32_t p = trace().positionOfMove(1);
    const std::vector<hanoi::ProgramFrame> frames = hanoi::programFrames(trace().programSteps(), std::size_t(trace().programStepAt(p)));
    std::vector<std::string> texts;
    for (const hanoi::ProgramFrame &f : frames)
        texts.push_back(hanoi::programCallText(trace().programSteps()[std::size_t(f.call)], f.line));
    const std::vector<std::string> expected = {
        "hanoi(n = 3, source = 1, transit = 2, but = 3), ligne 4",
        "hanoi(n = 2, source = 1, transit = 3, but = 2), ligne 4",
        "hanoi(n = 1, source = 1, transit = 2, but = 3), ligne 5",
    };
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(hanoi::programFrames(trace().programSteps(), 0).empty());  // module level
}

TEST_F(CorrectRun, WhatEachKindOfPositionSays)
{
    // Positions 1..: line 2 (def), line 9, the call, line 3, line 4, ...
    EXPECT_EQ(hanoi::programPositionText(trace(), 0), "");
    EXPECT_EQ(hanoi::programPositionText(trace(), 2), "Ligne 9\u00a0: hanoi(N, 1, 2, 3)");
    EXPECT_EQ(hanoi::programPositionText(trace(), 3),
              "Ligne 2\u00a0: appel de hanoi(n = 3, source = 1, transit = 2, but = 3).");
    EXPECT_EQ(hanoi::programPositionText(trace(), trace().positionOfMove(1)),
              "Ligne 5\u00a0: deplace(1, 3)\u00a0: disque 1, Tour 1 --> Tour 3.");
    EXPECT_EQ(hanoi::programPositionText(trace(), trace().positionOfMove(2)),
              "Ligne 5\u00a0: deplace(1, 2)\u00a0: disque 2, Tour 1 --> Tour 2.");
    const std::uint32_t firstReturn = trace().positionOfMove(1) - 1;
    EXPECT_EQ(stepAt(firstReturn).kind, ProgramStep::Kind::Return);
    EXPECT_EQ(hanoi::programPositionText(trace(), firstReturn),
              "Ligne 3\u00a0: retour de hanoi(n = 0, source = 1, transit = 3, but = 2).");
}

TEST_F(CorrectRun, StepOverAndOutWorkOnTheCallsAndComeBack)
{
    // At line 4 of hanoi(3, ...), about to call hanoi(2, ...).
    const std::uint32_t line4 = 5;
    ASSERT_EQ(stepAt(line4).line, 4);
    ASSERT_EQ(stepAt(line4).depth, 1);
    const std::uint32_t over = *hanoi::programPositionOver(trace(), line4, true);
    EXPECT_EQ(stepAt(over).kind, ProgramStep::Kind::Return);
    EXPECT_EQ(stepAt(over).depth, 2);
    EXPECT_EQ(trace().at(over).movesMade, 3u);  // hanoi(2, ...) made its three moves
    EXPECT_EQ(*hanoi::programPositionOver(trace(), over, false), line4);
    // The next step over from there: the deplace line of hanoi(3, ...).
    EXPECT_EQ(*hanoi::programPositionOver(trace(), over, true), trace().positionOfMove(4));

    // Out of hanoi(1, ...) at its move: its return, back to its call.
    const std::uint32_t move1 = trace().positionOfMove(1);
    const std::uint32_t out = *hanoi::programPositionOut(trace(), move1, true);
    EXPECT_EQ(stepAt(out).kind, ProgramStep::Kind::Return);
    EXPECT_EQ(stepAt(out).call, stepAt(move1).call);
    EXPECT_EQ(stepAt(*hanoi::programPositionOut(trace(), move1, false)).kind, ProgramStep::Kind::Call);

    // The ends: from the start, over to the first step, out to the end;
    // back from the first step to the start; nothing beyond the last.
    EXPECT_EQ(*hanoi::programPositionOver(trace(), 0, true), 1u);
    EXPECT_EQ(*hanoi::programPositionOut(trace(), 0, true), trace().count());
    EXPECT_EQ(*hanoi::programPositionOver(trace(), 1, false), 0u);
    EXPECT_EQ(*hanoi::programPositionOut(trace(), 1, false), 0u);
    EXPECT_FALSE(hanoi::programPositionOver(trace(), trace().count(), true));
    EXPECT_FALSE(hanoi::programPositionOut(trace(), trace().count(), true));
    EXPECT_FALSE(hanoi::programPositionOver(trace(), 0, false));
}

// A line that moves two discs; calls made one after the other.
TEST(ProgramReplay, ALineOfTwoMovesIsTwoPositions)
{
    const std::vector<std::string> events = {
        R"({"e":"line","l":1,"f":"","d":0,"m":0})",
        R"({"e":"call","l":1,"f":"f","d":1,"m":0,"a":[["k","1"]]})",
        R"({"e":"line","l":2,"f":"f","d":1,"m":0})",
        R"({"e":"move","l":2,"k":1,"disc":1,"s":1,"t":3})",
        R"({"e":"move","l":2,"k":2,"disc":2,"s":1,"t":2})",
        R"({"e":"return","l":2,"f":"f","d":1,"m":2})",
        R"({"e":"line","l":4,"f":"","d":0,"m":2})",
        R"({"e":"call","l":1,"f":"f","d":1,"m":2,"a":[["k","2"]]})",
        R"({"e":"return","l":1,"f":"f","d":1,"m":2})",
        R"({"e":"call","l":5,"f":"g","d":1,"m":2,"a":[]})",
        R"({"e":"line","l":6,"f":"g","d":1,"m":2})",
        R"({"e":"end","how":"done"})",
    };
    ProgramRun run(2);
    for (const std::string &e : events)
        ASSERT_TRUE(run.readLine(e)) << e;
    ReplayCursor cursor;
    cursor.recordProgram(2, run.moves(), run.steps(), {"def f(k):", "    deplace(1, 3); deplace(1, 2)"});
    const ExecutionTrace &trace = cursor.trace();
    ASSERT_EQ(trace.count(), run.steps().size() + 1);
    EXPECT_EQ(trace.positionOfMove(2), trace.positionOfMove(1) + 1);
    EXPECT_EQ(trace.programStepAt(trace.positionOfMove(1)), trace.programStepAt(trace.positionOfMove(2)));
    // Over and back go through both moves of the line.
    EXPECT_EQ(*hanoi::programPositionOver(trace, trace.positionOfMove(1), true), trace.positionOfMove(2));
    EXPECT_EQ(*hanoi::programPositionOver(trace, trace.positionOfMove(2), false), trace.positionOfMove(1));
    EXPECT_EQ(hanoi::programPositionText(trace, trace.positionOfMove(2)),
              "Ligne 2\u00a0: deplace(1, 2)\u00a0: disque 2, Tour 1 --> Tour 2.");
    // Within g, called after f(2) returned: g alone is in progress.
    const std::vector<hanoi::ProgramFrame> frames = hanoi::programFrames(run.steps(), run.steps().size() - 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].line, 6);
    const std::vector<hanoi::ProgramFrame> atCall = hanoi::programFrames(run.steps(), run.steps().size() - 2);
    ASSERT_EQ(atCall.size(), 1u);
    EXPECT_EQ(hanoi::programCallSignature(run.steps()[std::size_t(atCall[0].call)]), "g()");
}

// A film is cut at its capacity inside the step that made its last move.
TEST(ProgramReplay, AFilmCutAtItsCapacityEndsWithTheStepOfItsLastMove)
{
    ProgramRun run(2);
    ASSERT_TRUE(run.readLine(R"({"e":"line","l":1,"f":"","d":0,"m":0})"));
    for (std::uint32_t k = 1; k <= hanoi::FILM_CAPACITY + 1; ++k)
        ASSERT_TRUE(run.readLine(k % 2 ? R"({"e":"move","l":1,"s":1,"t":2})" : R"({"e":"move","l":1,"s":2,"t":1})"));
    ASSERT_TRUE(run.readLine(R"({"e":"line","l":2,"f":"","d":0,"m":0})"));
    ReplayCursor cursor;
    cursor.recordProgram(2, run.moves(), run.steps(), {"x", "y"});
    EXPECT_EQ(cursor.film().NBMVT, hanoi::FILM_CAPACITY);
    EXPECT_EQ(cursor.trace().count(), hanoi::FILM_CAPACITY);
    EXPECT_EQ(cursor.trace().programSteps().size(), 1u);
    EXPECT_EQ(cursor.trace().at(cursor.trace().count()).movesMade, hanoi::FILM_CAPACITY);
}
