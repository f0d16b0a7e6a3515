/*
 * Checks the step functions (over, out and their backward forms) and the queries about rows, call
 * states and outcomes, on recorded runs of the procedure. The helpers walk a trace one position at
 * a time to find reference answers, and the tests compare these with what the functions return.
 * Positions go from 0, before the outermost call, to trace.count(), that call's End. Recording
 * again replaces the run, so the loops finish with one size before they take the next. The table
 * for three discs holds literal positions, which keeps it independent of the helpers.
 */
#include "call_chain.h"
#include "call_ranges.h"
#include "execution_navigation.h"
#include "execution_trace.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using hanoi::CallState;
using hanoi::CurrentRow;
using hanoi::DISQUE;
using hanoi::ExecutionTrace;
using hanoi::Instruction;

namespace {

// Reference answers found by walking the trace, using only each step's kind
// and depth.

// The first End at `depth` after p.
std::uint32_t nextEnd(const ExecutionTrace &trace, std::uint32_t p, int depth)
{
    // Whatever runs inside a call lies deeper than the call, so the first End at its depth is the
    // one that closes it. With three discs, a search from 3 for depth 1 passes the End at 10,
    // which has depth 2, and stops at 17.
    for (std::uint32_t q = p + 1; q <= trace.count(); ++q)
        if (trace.at(q).kind == Instruction::End && trace.at(q).depth == depth)
            return q;
    ADD_FAILURE() << "no End at depth " << depth << " after " << p;
    // ADD_FAILURE does not leave the function, so a value is still needed. Position 0 precedes the
    // first instruction and cannot pass for an End.
    return 0;
}

// The last Entry at `depth` at or before p.
std::uint32_t previousEntry(const ExecutionTrace &trace, std::uint32_t p, int depth)
{
    // The search includes p, so an Entry answers for itself; to get the enclosing call's Entry,
    // pass p - 1.
    for (std::uint32_t q = p; q >= 1; --q)
        if (trace.at(q).kind == Instruction::Entry && trace.at(q).depth == depth)
            return q;
    ADD_FAILURE() << "no Entry at depth " << depth << " before " << p;
    return 0;
}

// The last instruction at `depth` before p, 0 when there is none.
std::uint32_t previousAtDepth(const ExecutionTrace &trace, std::uint32_t p, int depth)
{
    // p must be at least 1, since p - 1 is unsigned and would wrap. The caller below passes only
    // the positions of Ends.
    for (std::uint32_t q = p - 1; q >= 1; --q)
        if (trace.at(q).depth == depth)
            return q;
    return 0;
}

// After these two kinds the run goes one depth down, so stepping over them lands on the callee's
// End instead of p + 1.
bool makesACall(Instruction kind)
{
    return kind == Instruction::FirstCall || kind == Instruction::SecondCall;
}

// Equal arguments do not mean the same place in the run: with three discs, hanoi(1,1,2,3) is
// entered at 7 and again at 29.
bool sameCall(const hanoi::HanoiCall &a, const hanoi::HanoiCall &b)
{
    return a.n == b.n && a.source == b.source && a.transit == b.transit && a.but == b.but;
}

// Negative because 0 is a real target: stepping back over from position 1 gives 0.
constexpr int kNone = -1;

// Turns an empty result into kNone, so one comparison covers both outcomes and an empty optional
// is never read.
int orNone(std::optional<std::uint32_t> target) { return target ? int(*target) : kNone; }

}  // namespace

// The run for three discs, indented by depth:
//
//  0                (before the outermost call)
//  1  Entry         hanoi(3,1,2,3)
//  2  Test
//  3  FirstCall
//  4    Entry       hanoi(2,1,3,2)
//  5    Test
//  6    FirstCall
//  7      Entry     hanoi(1,1,2,3)
//  8      Test
//  9      Move      move 1
// 10      End
// 11    Move        move 2
// 12    SecondCall
// 13      Entry     hanoi(1,3,1,2)
// 14      Test
// 15      Move      move 3
// 16      End
// 17    End
// 18  Move          move 4
// 19  SecondCall
// 20    Entry       hanoi(2,2,1,3)
// 21    Test
// 22    FirstCall
// 23      Entry     hanoi(1,2,3,1)
// 24      Test
// 25      Move      move 5
// 26      End
// 27    Move        move 6
// 28    SecondCall
// 29      Entry     hanoi(1,1,2,3)
// 30      Test
// 31      Move      move 7
// 32      End
// 33    End
// 34  End
TEST(ExecutionNavigation, stepsFromChosenInstantsOfThreeDiscs)
{
    ExecutionTrace trace;
    trace.record(3);
    // The literal positions below hold only for a run of this length, so a different count ends
    // the test here.
    ASSERT_EQ(trace.count(), 34u);

    struct Case {
        std::uint32_t p;
        int over, out, overBack, outBack;
    };
    // Positions 9 and 10 show how an End differs. From the Move at 9, over and out both give 10.
    // From the End at 10, over gives 11, out gives 17, the caller's End, back over gives 6, the
    // FirstCall that started the call, and back out gives 7, its own Entry.
    const Case cases[] = {
        {0, 34, kNone, kNone, kNone},
        {1, 2, 34, 0, kNone},
        {2, 3, 34, 1, 1},
        {3, 17, 34, 2, 1},
        {4, 5, 17, 3, 1},
        {6, 10, 17, 5, 4},
        {7, 8, 10, 6, 4},
        {9, 10, 10, 8, 7},
        {10, 11, 17, 6, 7},
        {11, 12, 17, 10, 4},
        {12, 16, 17, 11, 4},
        {16, 17, 17, 12, 13},
        {17, 18, 34, 3, 4},
        {18, 19, 34, 17, 1},
        {19, 33, 34, 18, 1},
        {20, 21, 33, 19, 1},
        {23, 24, 26, 22, 20},
        {32, 33, 33, 28, 29},
        {33, 34, 34, 19, 20},
        {34, kNone, kNone, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(orNone(hanoi::stepOver(trace, c.p)), c.over);
        EXPECT_EQ(orNone(hanoi::stepOut(trace, c.p)), c.out);
        EXPECT_EQ(orNone(hanoi::stepOverBack(trace, c.p)), c.overBack);
        EXPECT_EQ(orNone(hanoi::stepOutBack(trace, c.p)), c.outBack);
    }
    // 35 is one past the last position, and the backward steps are expected to give no target for
    // it.
    EXPECT_FALSE(hanoi::stepOverBack(trace, 35));
    EXPECT_FALSE(hanoi::stepOutBack(trace, 35));
}

// Only calls, position 0 and Ends are paired, because the inverse does not hold everywhere: from
// the Move at 9 of three discs, stepping over gives 10, but stepping back over from 10 gives 6.
TEST(ExecutionNavigation, stepOverBackUndoesStepOver)
{
    ExecutionTrace trace;
    for (DISQUE n = 1; n <= 6; ++n) {
        trace.record(n);
        for (std::uint32_t p = 0; p <= trace.count(); ++p) {
            SCOPED_TRACE(testing::Message() << "n=" << int(n) << " p=" << p);
            const Instruction kind = trace.at(p).kind;
            if (p == 0 || makesACall(kind)) {
                const auto end = hanoi::stepOver(trace, p);
                // ASSERT leaves the test on an empty result, so the dereference below is not
                // reached without a value.
                ASSERT_TRUE(end);
                EXPECT_EQ(orNone(hanoi::stepOverBack(trace, *end)), int(p));
            }
            if (kind == Instruction::End) {
                // For the outermost End the caller found is position 0, and stepping over 0 gives
                // that End again.
                const auto caller = hanoi::stepOverBack(trace, p);
                ASSERT_TRUE(caller);
                EXPECT_EQ(orNone(hanoi::stepOver(trace, *caller)), int(p));
            }
        }
    }
}

// Each step against the instruction the walk through the trace finds.
TEST(ExecutionNavigation, stepsLandWhereTheRunSaysForOneToSixDiscs)
{
    ExecutionTrace trace;
    for (DISQUE n = 1; n <= 6; ++n) {
        trace.record(n);
        const std::uint32_t last = trace.count();
        for (std::uint32_t p = 0; p <= last; ++p) {
            SCOPED_TRACE(testing::Message() << "n=" << int(n) << " p=" << p);
            const hanoi::TraceStep &step = trace.at(p);
            const int depth = step.depth;
            const bool atEnd = step.kind == Instruction::End;

            const auto over = hanoi::stepOver(trace, p);
            if (p == last) {
                EXPECT_FALSE(over);
            } else {
                ASSERT_TRUE(over);
                EXPECT_GT(*over, p);
                EXPECT_LE(*over, last);
                if (p == 0)
                    EXPECT_EQ(*over, last);
                else if (makesACall(step.kind))  // the callee's End
                    EXPECT_EQ(*over, nextEnd(trace, p, depth + 1));
                else
                    EXPECT_EQ(*over, p + 1);
            }

            const auto out = hanoi::stepOut(trace, p);
            if (p == 0 || p == last) {
                EXPECT_FALSE(out);
            } else {
                ASSERT_TRUE(out);
                EXPECT_GT(*out, p);
                EXPECT_LE(*out, last);
                // The depth searched for below cannot be -1: the only End at depth 0 is the last
                // position, already handled above.
                EXPECT_EQ(trace.at(*out).kind, Instruction::End);
                // Its own call's End, or from an End the caller's.
                EXPECT_EQ(*out, nextEnd(trace, p, atEnd ? depth - 1 : depth));
            }

            const auto overBack = hanoi::stepOverBack(trace, p);
            if (p == 0) {
                EXPECT_FALSE(overBack);
            } else {
                ASSERT_TRUE(overBack);
                EXPECT_LT(*overBack, p);
                if (!atEnd) {
                    EXPECT_EQ(*overBack, p - 1);
                } else if (depth == 0) {
                    EXPECT_EQ(*overBack, 0u);
                } else {
                    // Between a call and its End nothing runs at the caller's depth, so the last
                    // instruction found there is the call itself: from 17, at depth 1, it is 3.
                    EXPECT_EQ(*overBack, previousAtDepth(trace, p, depth - 1));
                    EXPECT_TRUE(makesACall(trace.at(*overBack).kind));
                }
            }

            const auto outBack = hanoi::stepOutBack(trace, p);
            // Position 1 is the outermost Entry, which has no caller to go back to.
            if (p <= 1) {
                EXPECT_FALSE(outBack);
            } else {
                ASSERT_TRUE(outBack);
                EXPECT_LT(*outBack, p);
                EXPECT_GE(*outBack, 1u);
                // An Entry goes back to its caller's Entry, other instructions to their own
                // call's. With three discs, 13 gives 4, and so does 12, because the Entry at 7
                // lies deeper.
                if (step.kind == Instruction::Entry)
                    EXPECT_EQ(*outBack, previousEntry(trace, p - 1, depth - 1));
                else
                    EXPECT_EQ(*outBack, previousEntry(trace, p, depth));
            }
        }
    }
}

TEST(ExecutionNavigation, noDiscsLeavesNowhereToGo)
{
    const ExecutionTrace trace;  // position 0 only
    EXPECT_FALSE(hanoi::stepOver(trace, 0));
    EXPECT_FALSE(hanoi::stepOut(trace, 0));
    EXPECT_FALSE(hanoi::stepOverBack(trace, 0));
    EXPECT_FALSE(hanoi::stepOutBack(trace, 0));
    // Once a run is recorded, position 0 shows the outermost call's row; without one there is no
    // row to show.
    EXPECT_EQ(hanoi::currentRowAt(trace, 0).kind, CurrentRow::Kind::None);
}

// Each call's row against its Entry and End as the walk finds them, and the
// calls under way against the trace's own list of calls in progress.
TEST(ExecutionNavigation, callRowsFollowEntryAndEnd)
{
    ExecutionTrace trace;
    for (DISQUE n = 1; n <= 6; ++n) {
        trace.record(n);
        EXPECT_EQ(hanoi::instructionsOfCall(n), trace.count());
        const std::vector<hanoi::CallRange> calls = hanoi::callRanges(n);
        // Both stay parallel to calls, so one index gives a call, its Entry and its End.
        std::vector<std::uint32_t> entries, ends;
        for (const hanoi::CallRange &c : calls) {
            const std::uint32_t entry = trace.entryOf(c);
            entries.push_back(entry);
            ends.push_back(nextEnd(trace, entry, c.depth));
            EXPECT_EQ(hanoi::endOfCall(trace, entry), ends.back());
        }
        for (std::uint32_t p = 0; p <= trace.count(); ++p) {
            SCOPED_TRACE(testing::Message() << "n=" << int(n) << " p=" << p);
            // The calls come in the order they are entered, so those in progress collect outermost
            // first, as in open.calls, and can be compared depth by depth.
            std::vector<hanoi::HanoiCall> underWay;
            for (std::size_t i = 0; i < calls.size(); ++i) {
                // Both bounds count as in progress: with three discs, hanoi(2,1,3,2) is NotStarted
                // up to 3, InProgress from 4 to 17 and Done from 18.
                const CallState expected = p < entries[i]  ? CallState::NotStarted
                                           : p <= ends[i] ? CallState::InProgress
                                                          : CallState::Done;
                const CallState state = hanoi::callStateAt(trace, calls[i], p);
                EXPECT_EQ(state, expected) << "call " << i;
                EXPECT_EQ(hanoi::callStateAt(trace, entries[i], p), state);
                // The arguments stay known after the call has returned.
                EXPECT_EQ(hanoi::argumentsKnownAt(entries[i], p), state != CallState::NotStarted);
                if (state == CallState::InProgress)
                    underWay.push_back(calls[i].call);
            }
            const hanoi::CallsInProgress open = trace.callsInProgress(p);
            ASSERT_EQ(underWay.size(), open.count);
            for (std::size_t d = 0; d < underWay.size(); ++d)
                EXPECT_TRUE(sameCall(underWay[d], open.calls[d].call)) << "depth " << d;
        }
    }
}

TEST(ExecutionNavigation, movesAreDoneFromTheirMoveInstruction)
{
    ExecutionTrace trace;
    trace.record(3);
    // Three discs take 2^3 - 1 = 7 moves. Move 4 counts as done at its own Move instruction, 18,
    // while at 17 only three are done.
    for (std::uint32_t p = 0; p <= trace.count(); ++p)
        for (std::uint32_t k = 1; k <= 7; ++k)
            EXPECT_EQ(hanoi::moveDoneAt(trace, k, p), k <= trace.at(p).movesMade)
                << "p=" << p << " k=" << k;
}

// Every position up to the largest tower, against a table from each call's
// Entry to its place in the tree.
TEST(ExecutionNavigation, currentRowIsTheMoveOrTheCallExecuting)
{
    ExecutionTrace trace;
    for (DISQUE n = 1; n <= hanoi::NMAX; ++n) {
        trace.record(n);
        const std::vector<hanoi::CallRange> calls = hanoi::callRanges(n);
        // Keyed by position, since calls with equal arguments recur. The at() below throws if a
        // step names an Entry that is not listed, which fails the test.
        std::map<std::uint32_t, std::uint32_t> indexOfEntry;
        for (std::uint32_t i = 0; i < calls.size(); ++i)
            indexOfEntry[trace.entryOf(calls[i])] = i;

        for (std::uint32_t p = 0; p <= trace.count(); ++p) {
            SCOPED_TRACE(testing::Message() << "n=" << int(n) << " p=" << p);
            const hanoi::TraceStep &step = trace.at(p);
            const CurrentRow row = hanoi::currentRowAt(trace, p);
            if (step.kind == Instruction::Move) {
                EXPECT_EQ(row.kind, CurrentRow::Kind::Move);
                // A Move row is numbered from 1 by its move, a Call row from 0 by its place in
                // callRanges, so index has to be read together with kind.
                EXPECT_EQ(row.index, step.movesMade);
                EXPECT_EQ(trace.positionOfMove(row.index), p);
                continue;
            }
            ASSERT_EQ(row.kind, CurrentRow::Kind::Call);
            if (p == 0) {
                // Before the start the outermost call's row is current although the call is not
                // yet in progress, so the state check below does not apply.
                EXPECT_EQ(row.index, 0u);
                continue;
            }
            EXPECT_EQ(row.index, indexOfEntry.at(step.entry));
            ASSERT_LT(row.index, calls.size());
            EXPECT_EQ(hanoi::callStateAt(trace, calls[row.index], p), CallState::InProgress);
        }
    }
}

TEST(ExecutionNavigation, aCallLeavesItsDiscsOnItsTarget)
{
    struct Case {
        hanoi::HanoiCall call;
        hanoi::DISQUE last;
        hanoi::TOUR tower;
    };
    // The expected tower is the call's last argument, a different one in each case. With one disc,
    // firstDisc and lastDisc are both 1.
    const Case cases[] = {
        {{3, 1, 2, 3}, 3, 3},
        {{2, 1, 3, 2}, 2, 2},
        {{1, 2, 3, 1}, 1, 1},
    };
    for (const Case &c : cases) {
        const hanoi::CallOutcome outcome = hanoi::outcomeOf(c.call);
        EXPECT_EQ(outcome.firstDisc, 1);
        EXPECT_EQ(outcome.lastDisc, c.last);
        EXPECT_EQ(outcome.tower, c.tower);
    }
}
