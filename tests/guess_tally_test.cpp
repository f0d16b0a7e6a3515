#include "guess_tally.h"

#include <gtest/gtest.h>

using hanoi::ExecutionTrace;
using hanoi::GuessTally;
using hanoi::Instruction;

// Each item counts once per replay; a restart forgets what was judged.
TEST(GuessTally, CountsEachItemOncePerReplay)
{
    GuessTally tally;
    EXPECT_TRUE(tally.judge(3, true));
    EXPECT_FALSE(tally.judge(4, false));
    EXPECT_EQ(tally.right(), 1);
    EXPECT_EQ(tally.total(), 2);
    // Stepped back, guessed again: judged, not counted, either way.
    EXPECT_FALSE(tally.judge(3, false));
    EXPECT_TRUE(tally.judge(4, true));
    EXPECT_EQ(tally.right(), 1);
    EXPECT_EQ(tally.total(), 2);
    tally.restart();
    EXPECT_TRUE(tally.judge(3, true));
    EXPECT_EQ(tally.right(), 1);
    EXPECT_EQ(tally.total(), 1);
}

// At every call of three discs' run, exactly one of the six picks is right:
// the call's own (source, transit), whose third tower is its target.
TEST(GuessTally, OnePickPerCallIsRight)
{
    ExecutionTrace trace;
    trace.record(3);
    int calls = 0;
    for (std::uint32_t p = 0; p <= trace.count(); ++p) {
        const hanoi::TraceStep &step = trace.at(p);
        if (step.kind != Instruction::FirstCall && step.kind != Instruction::SecondCall)
            continue;
        ++calls;
        int right = 0;
        for (hanoi::TOUR s = 1; s <= 3; ++s)
            for (hanoi::TOUR t = 1; t <= 3; ++t) {
                if (s == t)
                    continue;
                const hanoi::CallGuess g = hanoi::judgeCallGuess(step, s, t);
                EXPECT_EQ(g.actual.n, step.call.n - 1);
                if (g.right) {
                    ++right;
                    EXPECT_EQ(hanoi::thirdTower(s, t), g.actual.but);
                    // The permutation of roles the lesson teaches.
                    if (step.kind == Instruction::FirstCall)
                        EXPECT_TRUE(s == step.call.source && t == step.call.but);
                    else
                        EXPECT_TRUE(s == step.call.transit && t == step.call.source);
                }
            }
        EXPECT_EQ(right, 1) << "position " << p;
    }
    EXPECT_EQ(calls, 6);  // two in each of the three calls of more than one disc
    // Elsewhere nothing is a call.
    EXPECT_FALSE(hanoi::judgeCallGuess(trace.at(1), 1, 2).right);
}
