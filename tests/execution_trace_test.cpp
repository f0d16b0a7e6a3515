/*
 * Checks the recorded run itself: the kind, call, code lines, calls in progress and move count at
 * its positions. The describe overloads turn one position into a line of text, so short runs and
 * chosen landmarks of longer ones are compared with written-out strings. The larger sizes are
 * checked up to NMAX against other sources, namely the film of moves, the chain of calls behind a
 * move and the list of call ranges. One trace object serves all the sizes within a test, each
 * record call replacing the run before.
 */
#include "call_chain.h"
#include "call_ranges.h"
#include "execution_trace.h"
#include "film.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using hanoi::CallsInProgress;
using hanoi::DISQUE;
using hanoi::ExecutionTrace;
using hanoi::HanoiCall;
using hanoi::Instruction;
using hanoi::TraceStep;

namespace {

// There is no default case, so a compiler that warns about switches can point out an enumerator
// added later; "?" is left for values outside the enumeration.
const char *kindName(Instruction kind)
{
    switch (kind) {
    case Instruction::None: return "None";
    case Instruction::Entry: return "Entry";
    case Instruction::Test: return "Test";
    case Instruction::FirstCall: return "FirstCall";
    case Instruction::Move: return "Move";
    case Instruction::SecondCall: return "SecondCall";
    case Instruction::End: return "End";
    }
    return "?";
}

std::string describe(const HanoiCall &c)
{
    return "h(" + std::to_string(c.n) + "," + std::to_string(c.source) + ","
           + std::to_string(c.transit) + "," + std::to_string(c.but) + ")";
}

// The pseudo-code line comes first, then the Python one: "7/5" is the first inner call in both
// listings.
std::string describe(const hanoi::CodeLines &l)
{
    return std::to_string(l.pseudoCode) + "/" + std::to_string(l.python);
}

// Plain lookup finds this operator inside this file, but the templates behind EXPECT_EQ would
// search namespace hanoi instead. That is why calls are compared with EXPECT_TRUE(a == b).
bool operator==(const HanoiCall &a, const HanoiCall &b)
{
    return a.n == b.n && a.source == b.source && a.transit == b.transit && a.but == b.but;
}

// One position as "kind call [-> callee] lines [move #k dDisc] | calls in
// progress with their lines | moves made".
std::string describe(const ExecutionTrace &trace, std::uint32_t p)
{
    // Position 0 has no call and no lines, so the parts that need them are left out and the text
    // is "None | | m0". moveOf and calleeOf are asked only at the kinds that have a move or a
    // callee.
    const TraceStep &s = trace.at(p);
    std::string text = kindName(s.kind);
    if (s.kind != Instruction::None)
        text += " " + describe(s.call);
    if (s.kind == Instruction::FirstCall || s.kind == Instruction::SecondCall)
        text += " -> " + describe(hanoi::calleeOf(s));
    if (s.kind != Instruction::None)
        text += " " + describe(hanoi::linesOf(s.kind, s.call.n));
    if (s.kind == Instruction::Move) {
        const hanoi::MVT m = hanoi::moveOf(s);
        text += " " + std::to_string(m.T1) + "->" + std::to_string(m.T2) + " #"
                + std::to_string(s.movesMade) + " d" + std::to_string(s.call.n);
    }
    text += " |";
    const CallsInProgress open = trace.callsInProgress(p);
    // Outermost call first. A waiting call shows the line of the call it made, so at position 4 of
    // two discs the outer one reads 7/5 and the inner one 1/1.
    for (int i = 0; i < open.count; ++i)
        text += (i ? " > " : " ") + describe(open.calls[i].call) + "@"
                + describe(open.calls[i].line);
    return text + " | m" + std::to_string(s.movesMade);
}

// A one-disc call takes 4 instructions: Entry, Test, Move, End. A larger one has 6 of its own plus
// two runs of the size below: 2 * 4 + 6 = 14, then 34, then 74, which is 5 * 2^n - 6.
std::uint32_t instructionsFor(DISQUE n) { return 5u * (1u << n) - 6; }

}  // namespace

// Every position of the run for one and two discs. The trace first holds a
// longer run, as when the program records a smaller tower after a larger one.
TEST(ExecutionTrace, WholeRunForOneAndTwoDiscs)
{
    const std::vector<std::string> one = {
        "None | | m0",
        "Entry h(1,1,2,3) 1/1 | h(1,1,2,3)@1/1 | m0",
        "Test h(1,1,2,3) 3/2 | h(1,1,2,3)@3/2 | m0",
        "Move h(1,1,2,3) 4/3 1->3 #1 d1 | h(1,1,2,3)@4/3 | m1",
        "End h(1,1,2,3) 11/3 | h(1,1,2,3)@11/3 | m1",
    };
    const std::vector<std::string> two = {
        "None | | m0",
        "Entry h(2,1,2,3) 1/1 | h(2,1,2,3)@1/1 | m0",
        "Test h(2,1,2,3) 3/2 | h(2,1,2,3)@3/2 | m0",
        "FirstCall h(2,1,2,3) -> h(1,1,3,2) 7/5 | h(2,1,2,3)@7/5 | m0",
        "Entry h(1,1,3,2) 1/1 | h(2,1,2,3)@7/5 > h(1,1,3,2)@1/1 | m0",
        "Test h(1,1,3,2) 3/2 | h(2,1,2,3)@7/5 > h(1,1,3,2)@3/2 | m0",
        "Move h(1,1,3,2) 4/3 1->2 #1 d1 | h(2,1,2,3)@7/5 > h(1,1,3,2)@4/3 | m1",
        "End h(1,1,3,2) 11/3 | h(2,1,2,3)@7/5 > h(1,1,3,2)@11/3 | m1",
        "Move h(2,1,2,3) 8/6 1->3 #2 d2 | h(2,1,2,3)@8/6 | m2",
        "SecondCall h(2,1,2,3) -> h(1,2,1,3) 9/7 | h(2,1,2,3)@9/7 | m2",
        "Entry h(1,2,1,3) 1/1 | h(2,1,2,3)@9/7 > h(1,2,1,3)@1/1 | m2",
        "Test h(1,2,1,3) 3/2 | h(2,1,2,3)@9/7 > h(1,2,1,3)@3/2 | m2",
        "Move h(1,2,1,3) 4/3 2->3 #3 d1 | h(2,1,2,3)@9/7 > h(1,2,1,3)@4/3 | m3",
        "End h(1,2,1,3) 11/3 | h(2,1,2,3)@9/7 > h(1,2,1,3)@11/3 | m3",
        "End h(2,1,2,3) 11/7 | h(2,1,2,3)@11/7 | m3",
    };
    ExecutionTrace trace;
    // A trace with nothing recorded still has position 0 to read.
    EXPECT_EQ(trace.count(), 0u);
    EXPECT_EQ(describe(trace, 0), "None | | m0");
    for (DISQUE n : {1, 2}) {
        const std::vector<std::string> &expected = n == 1 ? one : two;
        trace.record(9);
        trace.record(n);
        // The extra string is for position 0. The sizes must agree before expected is indexed by
        // p.
        ASSERT_EQ(trace.count() + 1, expected.size());
        for (std::uint32_t p = 0; p <= trace.count(); ++p)
            EXPECT_EQ(describe(trace, p), expected[p]) << "n=" << int(n) << " p=" << p;
    }
}

TEST(ExecutionTrace, LandmarksOfThreeAndFourDiscs)
{
    struct Case {
        DISQUE n;
        std::uint32_t p;
        const char *expected;
    };
    // For four discs the positions follow from the 34 instructions of a three-disc call. Three
    // instructions come before the first one, so it ends at 3 + 34 = 37; the move is at 38, the
    // second call at 39, its End at 39 + 34 = 73 and the outermost End at 74.
    const Case cases[] = {
        // The first return, then the caller's own move and its end.
        {3, 10, "End h(1,1,2,3) 11/3 | h(3,1,2,3)@7/5 > h(2,1,3,2)@7/5 > h(1,1,2,3)@11/3 | m1"},
        {3, 11, "Move h(2,1,3,2) 8/6 1->2 #2 d2 | h(3,1,2,3)@7/5 > h(2,1,3,2)@8/6 | m2"},
        {3, 17, "End h(2,1,3,2) 11/7 | h(3,1,2,3)@7/5 > h(2,1,3,2)@11/7 | m3"},
        {3, 18, "Move h(3,1,2,3) 8/6 1->3 #4 d3 | h(3,1,2,3)@8/6 | m4"},
        {3, 34, "End h(3,1,2,3) 11/7 | h(3,1,2,3)@11/7 | m7"},
        // The deepest point, the middle move and the way into the second half.
        {4, 12, "Move h(1,1,3,2) 4/3 1->2 #1 d1 | h(4,1,2,3)@7/5 > h(3,1,3,2)@7/5 > "
                "h(2,1,2,3)@7/5 > h(1,1,3,2)@4/3 | m1"},
        {4, 37, "End h(3,1,3,2) 11/7 | h(4,1,2,3)@7/5 > h(3,1,3,2)@11/7 | m7"},
        {4, 38, "Move h(4,1,2,3) 8/6 1->3 #8 d4 | h(4,1,2,3)@8/6 | m8"},
        {4, 39, "SecondCall h(4,1,2,3) -> h(3,2,1,3) 9/7 | h(4,1,2,3)@9/7 | m8"},
        {4, 40, "Entry h(3,2,1,3) 1/1 | h(4,1,2,3)@9/7 > h(3,2,1,3)@1/1 | m8"},
        {4, 73, "End h(3,2,1,3) 11/7 | h(4,1,2,3)@9/7 > h(3,2,1,3)@11/7 | m15"},
        {4, 74, "End h(4,1,2,3) 11/7 | h(4,1,2,3)@11/7 | m15"},
    };
    ExecutionTrace trace;
    for (const Case &c : cases) {
        // The cases are grouped by size, so the run is recorded again only when the size changes.
        if (trace.discs() != c.n)
            trace.record(c.n);
        EXPECT_EQ(describe(trace, c.p), c.expected) << "n=" << int(c.n) << " p=" << c.p;
    }
}

// For every size: the length of the run, its moves against the recorded film
// and the board's count of moves, and the calls in progress at each move
// against the chain of calls behind it.
TEST(ExecutionTrace, MovesAndCallsMatchTheFilmForEverySize)
{
    ExecutionTrace trace;
    for (DISQUE n = 1; n <= hanoi::NMAX; ++n) {
        trace.record(n);
        hanoi::Film film;
        film.record(n);
        ASSERT_EQ(trace.count(), instructionsFor(n)) << "n=" << int(n);
        // No moves made corresponds to the position before the run.
        EXPECT_EQ(trace.positionOfMove(0), 0u);

        // Counted here from the Move steps alone, so movesMade and positionOfMove are checked
        // against an independent number.
        std::uint32_t k = 0;
        for (std::uint32_t p = 1; p <= trace.count(); ++p) {
            const TraceStep &s = trace.at(p);
            const std::uint32_t before = trace.at(p - 1).movesMade;
            if (s.kind != Instruction::Move) {
                ASSERT_EQ(s.movesMade, before) << "n=" << int(n) << " p=" << p;
                continue;
            }
            ++k;
            ASSERT_EQ(s.movesMade, k) << "n=" << int(n) << " p=" << p;
            ASSERT_EQ(trace.positionOfMove(k), p);
            // Guards the film accesses below, which are indexed from 1 like the moves.
            ASSERT_LE(k, film.NBMVT);
            EXPECT_EQ(hanoi::moveOf(s).T1, film.FILM[k].T1);
            EXPECT_EQ(hanoi::moveOf(s).T2, film.FILM[k].T2);

            const hanoi::CallChain chain = hanoi::callChainOf(n, k);
            // A call moves the largest of its own discs, so its n is also the number of the disc
            // moved.
            EXPECT_EQ(s.call.n, chain.disc);
            const CallsInProgress open = trace.callsInProgress(p);
            ASSERT_EQ(open.count, chain.depth) << "n=" << int(n) << " k=" << k;
            for (int i = 0; i < open.count; ++i) {
                const HanoiCall &c = chain.calls[i];
                EXPECT_TRUE(open.calls[i].call == c) << "n=" << int(n) << " k=" << k << " i=" << i;
                // An outer call waits on whichever of its two calls leads on.
                int pseudo = c.n == 1 ? 4 : 8, python = c.n == 1 ? 3 : 6;
                // The innermost call stands at its own move, the others at a call. At move 3 of
                // three discs the lines are 7 for h(3,1,2,3), 9 for h(2,1,3,2) and 4 for
                // h(1,3,1,2).
                if (i + 1 < open.count) {
                    // The first inner call swaps transit and but: h(3,1,2,3) calls h(2,1,3,2). The
                    // second starts from transit instead of source, so the two cannot be confused.
                    const HanoiCall first{DISQUE(c.n - 1), c.source, c.but, c.transit};
                    const bool inFirst = chain.calls[i + 1] == first;
                    pseudo = inFirst ? 7 : 9;
                    python = inFirst ? 5 : 7;
                }
                EXPECT_EQ(open.calls[i].line.pseudoCode, pseudo) << "n=" << int(n) << " k=" << k;
                EXPECT_EQ(open.calls[i].line.python, python) << "n=" << int(n) << " k=" << k;
            }
        }
        // Together with the checks in the loop, this shows that the run neither lacks a move of
        // the film nor adds one.
        EXPECT_EQ(k, film.NBMVT);
        EXPECT_EQ(trace.at(trace.count()).kind, Instruction::End);
        // A call is still in progress at its own End, so the outermost one remains.
        EXPECT_EQ(trace.callsInProgress(trace.count()).count, 1);
    }
}

// Going to a call's entry from its range: the Entry of that very call, at its
// depth, with the moves before its first one made.
TEST(ExecutionTrace, EntryOfEveryCall)
{
    ExecutionTrace trace;
    for (DISQUE n = 1; n <= hanoi::NMAX; ++n) {
        trace.record(n);
        // Position 0 is never an Entry, so the first comparison holds too.
        std::uint32_t previous = 0;
        for (const hanoi::CallRange &r : hanoi::callRanges(n)) {
            const std::uint32_t p = trace.entryOf(r);
            const TraceStep &s = trace.at(p);
            ASSERT_EQ(s.kind, Instruction::Entry) << "n=" << int(n) << " p=" << p;
            EXPECT_TRUE(s.call == r.call) << "n=" << int(n) << " p=" << p;
            EXPECT_EQ(s.depth, r.depth);
            // Tells apart calls with equal arguments and depth. With three discs, h(1,1,2,3) is
            // entered at 7 with no move made and at 29 with six; the other checks on the step
            // would accept either position for both.
            EXPECT_EQ(s.movesMade, r.first - 1);
            const CallsInProgress open = trace.callsInProgress(p);
            // Depth counts from 0, so a call at depth 2 is the third in progress.
            ASSERT_EQ(open.count, r.depth + 1);
            EXPECT_TRUE(open.calls[r.depth].call == r.call);
            // callRanges lists the calls in the order the run enters them.
            EXPECT_GT(p, previous);
            previous = p;
        }
    }
}
